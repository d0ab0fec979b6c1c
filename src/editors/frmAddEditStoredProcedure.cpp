// The stored-procedure editor: its form, its look-ups of the procedure and
// the wizard.

#include "frmAddEditStoredProcedure.h"
#include "ui_frmAddEditStoredProcedure.h"

#include "CDatabaseSchema.h"
#include "CStoredProcedure.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "frmStoredProcedureWizard.h"
#include "modInputCodes.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QScopeGuard>

using textconstants::CRLF;

frmAddEditStoredProcedure::frmAddEditStoredProcedure(QWidget* parent)
    : CCodeTextEditorForm(
          {QStringLiteral("frmAddEditStoredProcedure"), CreateSQLProcedure, QStringLiteral("Stored Procedure"), 8880,
           7185}, parent),
      m_ui(std::make_unique<Ui::frmAddEditStoredProcedure>()),
      m_lngWizardColumnIDs(NewLongArray())
{
    m_ui->setupUi(this);
    Ui::frmAddEditStoredProcedure& ui = *m_ui;
    SetUpCodeTextEditor(ui.fraSQL, ui.laySQL, 0, ui.btnValidateSyntax, ui.btnOK, ui.btnCancel, ui.lblMaximize);
    setTabOrder(ui.btnWizard, rtbSQL());
    setTabOrder(rtbSQL(), ui.btnValidateSyntax);
    // The Wizard menu is never shown; its item's shortcut acts all the same.
    m_mnuWizardGenerate = new QAction(QStringLiteral("&Generate"), this);
    m_mnuWizardGenerate->setObjectName(QStringLiteral("mnuWizardGenerate"));
    m_mnuWizardGenerate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_mnuWizardGenerate->setShortcutContext(Qt::WindowShortcut);
    addAction(m_mnuWizardGenerate);
    connect(m_mnuWizardGenerate, &QAction::triggered, this, [this] { GenerateStoredProcedure(false); });
    connect(ui.btnWizard, &QPushButton::clicked, this, [this] { GenerateStoredProcedure(false); });
}

frmAddEditStoredProcedure::~frmAddEditStoredProcedure() = default;

void frmAddEditStoredProcedure::SetFormValues(bool add, CDatabaseSchema* document, int32_t storedProcedureID,
                                              int32_t tableID)
{
    SetCodeObjectValues(add, document, storedProcedureID);
    if (m_blnFormValuesSet)
        m_lngWizardTableID = tableID;
}

bool frmAddEditStoredProcedure::IsValidObjectID(const CDatabaseSchema& document, int32_t objectID) const
{
    return document.IsValidStoredProcedureID(objectID);
}

bool frmAddEditStoredProcedure::ReadStoredText(QString& text) const
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            RaiseObjectNotSet();
        const int32_t index = m_dbsSourceDatabaseSchema->GetStoredProcedureIndexFromID(m_lngObjectID);
        const CStoredProcedure* procedure = index > 0 ? m_dbsSourceDatabaseSchema->clsStoredProcedure(index) : nullptr;
        if (procedure == nullptr)
            RaiseObjectNotSet();
        text = procedure->udtStoredProcedureProperties().strStoredProcedureSQL;
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("clsStoredProcedure::Get"));
        return false;
    }
}

QWidget* frmAddEditStoredProcedure::BackTabTarget() const
{
    return m_ui->btnWizard;
}

bool frmAddEditStoredProcedure::WouldConsumeExtraKey(int key, int16_t shift) const
{
    return key == Qt::Key_W && shift == vbCtrlMask;
}

bool frmAddEditStoredProcedure::Form_KeyDown(int key, int16_t shift)
{
    if (key == Qt::Key_W && shift == vbCtrlMask) {
        GenerateStoredProcedure(false);
        return true;
    }
    return CCodeTextEditorForm::Form_KeyDown(key, shift);
}

void frmAddEditStoredProcedure::AfterFirstActivation()
{
    if (m_lngWizardTableID > 0)
        GenerateStoredProcedure(true);
}

void frmAddEditStoredProcedure::GenerateStoredProcedure(bool selectDefaultIDColumns)
{
    if (m_wizard != nullptr)
        return;
    try {
        rtbSQL()->CloseDialog();
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        auto wizard = std::make_unique<frmStoredProcedureWizard>(this);
        m_wizard = wizard.get();
        const auto gone = qScopeGuard([this] { m_wizard = nullptr; });
        wizard->SetFormValues(m_dbsSourceDatabaseSchema, m_lngObjectID, m_lngWizardTableID, m_lngWizardColumnIDs,
                              m_lngWizardOption, selectDefaultIDColumns);
        wizard->ShowModal();
        UserInterface().ProcessEvents();
        if (wizard->GetResult() == 1) {
            QString text;
            int32_t tableID = m_lngWizardTableID;
            int32_t option = m_lngWizardOption;
            std::vector<int32_t> columns = NewLongArray();
            wizard->GetFormValues(tableID, columns, option, text);
            m_lngWizardTableID = tableID;
            m_lngWizardColumnIDs = columns;
            m_lngWizardOption = option;
            SetGeneratedSQLText(text);
            setDirty(true);
            UpdateNameInCaption();
        }
    } catch (...) {
        LogFailure(QStringLiteral("GenerateStoredProcedure"));
    }
}

void frmAddEditStoredProcedure::SetGeneratedSQLText(const QString& text)
{
    try {
        if (text.isEmpty())
            return;
        const QString previous = rtbSQL()->Text();
        if (previous.isEmpty())
            rtbSQL()->ChangeText(text);
        else
            rtbSQL()->ChangeText(text + CRLF + CRLF + QStringLiteral("/*") + CRLF + previous + CRLF + QStringLiteral("*/"));
    } catch (...) {
        LogFailure(QStringLiteral("SetGeneratedSQLText"));
    }
}
