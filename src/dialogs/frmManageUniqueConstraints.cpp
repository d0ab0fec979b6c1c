// Manage Unique Constraints: the constraint list box, its keys and the three commands.
#include "frmManageUniqueConstraints.h"
#include "ui_frmManageUniqueConstraints.h"

#include "CDatabaseSchema.h"
#include "CRowListPart.h"
#include "CUniqueConstraint.h"
#include "modManageDialogRules.h"
#include "modUtilitiesForms.h"


// Connects the shared frame dialog to unique constraints. The constructor creates the widgets and
// describes the list to the base in a FrameRows record, whose callbacks capture this and reach the
// document through m_clsDatabaseSchema, so that member must be set before one of them runs.
// LoadFirst starts the filling, and LoadUniqueConstraintList, handed over as the fill callback,
// adds the rows.
frmManageUniqueConstraints::frmManageUniqueConstraints(QWidget* parent)
    : CManageDialogFrame(enuManageDialog::UniqueConstraints, QStringLiteral("frmManageUniqueConstraints"), parent),
      m_ui(std::make_unique<Ui::frmManageUniqueConstraints>())
{
    m_ui->setupUi(this);
    SetUpFrame(m_ui->btnOK, m_ui->btnCancel);
    FrameRows rows;
    rows.list = m_ui->lstUniqueConstraints;
    rows.kind = managedialogs::FrameList::UniqueConstraints;
    rows.noun = QStringLiteral("UniqueConstraint");
    rows.fill = [this] { LoadUniqueConstraintList(); };
    rows.add = [this] {
        QString name;
        int32_t constraintID = 0;
        // The new constraint is looked up only after a successful add; otherwise the id stays 0.
        if (m_clsDatabaseSchema->AddUniqueConstraint(0))
            m_clsDatabaseSchema->GetNewUniqueConstraintInformation(name, constraintID);
        return constraintID;
    };
    rows.edit = [this](int32_t constraintID) {
        QString name;
        return m_clsDatabaseSchema->EditUniqueConstraint(constraintID, name);
    };
    rows.remove = [this](int32_t constraintID) {
        bool confirm = true;
        return m_clsDatabaseSchema->DeleteUniqueConstraint(constraintID, confirm, true);
    };
    SetUpRows(std::move(rows));
}

// Needs the complete Ui type, so it cannot be defaulted in the header.
frmManageUniqueConstraints::~frmManageUniqueConstraints() = default;

QListWidget* frmManageUniqueConstraints::List() const
{
    return m_ui->lstUniqueConstraints;
}

void frmManageUniqueConstraints::LoadFirst()
{
    Rows().Refill(false);
}

void frmManageUniqueConstraints::LoadUniqueConstraintList()
{
    try {
        // Positions are 1-based and include the count; a position without a constraint is skipped
        // rather than ending the fill.
        for (int32_t position = 1; position <= m_clsDatabaseSchema->lngUniqueConstraintCount(); ++position) {
            if (const CUniqueConstraint* constraint = m_clsDatabaseSchema->clsUniqueConstraint(position))
                Rows().AddRow({constraint->strUniqueConstraintName()}, constraint->lngUniqueConstraintID());
        }
    } catch (...) {
        // An exception ends the loop and is logged here, so it does not reach the caller of the
        // fill callback.
        LogFailure(QStringLiteral("LoadUniqueConstraintList"));
    }
}
