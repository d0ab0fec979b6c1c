// Manage Tables: the table list box, its keys and the three commands.
#include "frmManageTables.h"
#include "ui_frmManageTables.h"

#include "CDatabaseSchema.h"
#include "CRowListPart.h"
#include "CTable.h"
#include "modDialogControls.h"
#include "modManageDialogRules.h"
#include "modUtilitiesForms.h"


// Connects the table list box to the shared row handling by filling a FrameRows with functions for
// loading, adding, editing and removing tables. The lambdas work on the document current at the
// time of the call, and LoadFirst starts the first fill through Rows(), which leads to
// LoadTableList.
frmManageTables::frmManageTables(QWidget* parent)
    : CManageDialogFrame(enuManageDialog::Tables, QStringLiteral("frmManageTables"), parent),
      m_ui(std::make_unique<Ui::frmManageTables>())
{
    m_ui->setupUi(this);
    MakeHintLabel(m_ui->lblDisplayedMessage);
    SetUpFrame(m_ui->btnOK, m_ui->btnCancel);
    FrameRows rows;
    rows.list = m_ui->lstTables;
    rows.kind = managedialogs::FrameList::Tables;
    rows.noun = QStringLiteral("Table");
    rows.editSelectsID = true;
    rows.fill = [this] { LoadTableList(); };
    rows.add = [this] {
        QString name;
        int32_t tableID = 0;
        // The new table's ID is asked for only if AddTable succeeds; otherwise 0 is returned.
        if (m_clsDatabaseSchema->AddTable(false))
            m_clsDatabaseSchema->GetNewTableInformation(name, tableID);
        return tableID;
    };
    rows.edit = [this](int32_t tableID) {
        QString name;
        return m_clsDatabaseSchema->EditTable(tableID, name);
    };
    rows.remove = [this](int32_t tableID) {
        bool confirm = true;
        return m_clsDatabaseSchema->DeleteTable(tableID, confirm, true, true);
    };
    // The lambdas hold this, so they may be called only while the dialog exists.
    SetUpRows(std::move(rows));
}

frmManageTables::~frmManageTables() = default;

QListWidget* frmManageTables::List() const
{
    return m_ui->lstTables;
}

void frmManageTables::LoadFirst()
{
    Rows().Refill(false);
}

void frmManageTables::LoadTableList()
{
    try {
        // Positions run from 1 up to and including the count; a position without a table is
        // skipped.
        for (int32_t position = 1; position <= m_clsDatabaseSchema->lngTableCount(); ++position) {
            if (const CTable* table = m_clsDatabaseSchema->clsTable(position))
                Rows().AddRow({managedialogs::MarkedText(table->strTableName(), table->blnDisplay())},
                              table->lngTableID(), table->strTableName());
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadTableList"));
    }
}
