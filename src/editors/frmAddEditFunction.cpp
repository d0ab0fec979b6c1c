// The function editor: its form and its look-ups of the function.

#include "frmAddEditFunction.h"
#include "ui_frmAddEditFunction.h"

#include "CDatabaseSchema.h"
#include "CFunction.h"
#include "ctlSQLTextBox.h"
#include "modSQLUtilities.h"
#include "modWriteLogUtilities.h"

frmAddEditFunction::frmAddEditFunction(QWidget* parent)
    : CCodeTextEditorForm({QStringLiteral("frmAddEditFunction"), CreateSQLFunction, QStringLiteral("Function"), 8880, 7140}, parent),
      m_ui(std::make_unique<Ui::frmAddEditFunction>())
{
    m_ui->setupUi(this);
    Ui::frmAddEditFunction& ui = *m_ui;
    SetUpCodeTextEditor(ui.fraSQL, ui.laySQL, 0, ui.btnValidateSyntax, ui.btnOK, ui.btnCancel, ui.lblMaximize);
    setTabOrder(rtbSQL(), ui.btnValidateSyntax);
}

frmAddEditFunction::~frmAddEditFunction() = default;

void frmAddEditFunction::SetFormValues(bool add, CDatabaseSchema* document, int32_t functionID)
{
    SetCodeObjectValues(add, document, functionID);
}

bool frmAddEditFunction::IsValidObjectID(const CDatabaseSchema& document, int32_t objectID) const
{
    return document.IsValidFunctionID(objectID);
}

bool frmAddEditFunction::ReadStoredText(QString& text) const
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            RaiseObjectNotSet();
        const int32_t index = m_dbsSourceDatabaseSchema->GetFunctionIndexFromID(m_lngObjectID);
        const CFunction* function = index > 0 ? m_dbsSourceDatabaseSchema->clsFunction(index) : nullptr;
        if (function == nullptr)
            RaiseObjectNotSet();
        text = function->udtFunctionProperties().strFunctionSQL;
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("clsFunction::Get"));
        return false;
    }
}

QWidget* frmAddEditFunction::BackTabTarget() const
{
    return m_ui->btnCancel;
}
