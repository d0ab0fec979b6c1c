// The rule editor: lifecycle, name and owner boxes, the condition, OK,
// Cancel, the syntax check and the keys.

#include "frmAddEditRule.h"
#include "ui_frmAddEditRule.h"

#include "CDatabaseSchema.h"
#include "CRule.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modInputCodes.h"
#include "modRuleTypeEditorRules.h"
#include "modSQLEditorHost.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QPlainTextEdit>
#include <QScopeGuard>

using namespace ruletypeeditor;

namespace {

constexpr int32_t kRuleMinimumTwips = 6000;
constexpr int kRuleNameLimit = 128;

} // namespace

frmAddEditRule::frmAddEditRule(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditRule"), QStringLiteral("Rule"),
                      &CDatabaseSchema::IsValidRuleID, parent),
      m_ui(std::make_unique<Ui::frmAddEditRule>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::Resizable);
    m_rtbSQL = AddSQLBodyBox(*this, m_ui->fraAs, m_ui->layAs, 0);
    setTabOrder(m_ui->txtOwner, m_rtbSQL);
    setTabOrder(m_rtbSQL, m_ui->btnValidateSyntax);
    MakeHintLabel(m_ui->lblMaximize);
    SetValidateSyntaxIcon(m_ui->btnValidateSyntax, false);
    HandleGetMinMaxInfoEvent(this, kRuleMinimumTwips, kRuleMinimumTwips);
    KeepSQLStatusBarWhole(this, m_rtbSQL);
    WireControls();
    Clear();
}

frmAddEditRule::~frmAddEditRule()
{
    Clear();
}

void frmAddEditRule::Clear()
{
    ClearLiveEditorValues();
    setControlsLoaded(false);
    SetResult(2);
}

void frmAddEditRule::WireControls()
{
    Ui::frmAddEditRule& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    for (QLineEdit* box : {ui.txtRuleName, ui.txtOwner}) {
        InstallKeyFilter(box, true, true, true);
        CTypingLimit::Apply(box, kRuleNameLimit);
    }
    connect(ui.txtRuleName, &QLineEdit::textChanged, this, [this] { txtRuleName_Change(); });
    connect(ui.txtOwner, &QLineEdit::textChanged, this, [this] { txtOwner_Change(); });
    m_focus = new CFocusTracker(this);
    m_focus->SelectAllOnFocus(ui.txtRuleName);
    m_focus->SelectAllOnFocus(ui.txtOwner);
    m_focus->OnLostFocus(ui.txtRuleName, [this] { txtRuleName_LostFocus(); });
    connect(ui.btnValidateSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    WireSQLBodyBox(*this, m_rtbSQL, [this](int& key, int& shift) { rtbSQL_KeyDown(key, shift); },
                   [this] { SetRuleSQL(); });
    m_keys = PreviewSQLHostWindowKeys(*this, [this](int key, int16_t shift) { return Form_KeyDown(key, shift); });
}

// ---- the protocol ----------------------------------------------------------------

void frmAddEditRule::SetFormValues(bool add, CDatabaseSchema* document, int32_t ruleID)
{
    SetLiveEditorValues(add, document, ruleID);
}

CRule* frmAddEditRule::clsRule()
{
    return LiveObject(QStringLiteral("clsRule::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetRuleIndexFromID, &CDatabaseSchema::clsRule);
}

void frmAddEditRule::Form_Activate()
{
    try {
        RunFirstActivation([this] { LoadFormControls(); });
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusy(false);
    }
}

void frmAddEditRule::LoadFormControls()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        LoadRuleProperties();
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void frmAddEditRule::LoadRuleProperties()
{
    try {
        LoadRuleName();
        CRule* rule = clsRule();
        if (rule == nullptr)
            return;
        m_rtbSQL->setMaxLength(64000);
        m_rtbSQL->setText(rule->strRuleSQL());
    } catch (...) {
        LogFailure(QStringLiteral("LoadRuleProperties"));
    }
}

void frmAddEditRule::LoadRuleName()
{
    try {
        CRule* rule = clsRule();
        if (rule == nullptr)
            return;
        const QString name = rule->strRuleName();
        const QString owner = rule->strRuleOwner();
        m_ui->txtRuleName->setText(name);
        m_ui->txtOwner->setText(owner);
        UpdateRuleNameInCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadRuleName"));
    }
}

// ---- name and owner -----------------------------------------------------------------

void frmAddEditRule::UpdateRuleNameInCaption()
{
    try {
        setWindowTitle(RuleCaption(m_blnAdd, m_ui->txtOwner->text(), m_ui->txtRuleName->text()));
    } catch (...) {
        LogFailure(QStringLiteral("UpdateRuleNameInCaption"));
    }
}

void frmAddEditRule::txtRuleName_Change()
{
    try {
        if (blnControlsLoaded())
            setDirty(true);
        UpdateRuleNameInCaption();
    } catch (...) {
        LogFailure(QStringLiteral("txtRuleName_Change"));
    }
}

void frmAddEditRule::txtRuleName_LostFocus()
{
    if (!blnControlsLoaded())
        return;
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        QLineEdit* box = m_ui->txtRuleName;
        const QString trimmed = TrimBlanks(box->text());
        if (trimmed != box->text())
            box->setText(trimmed);
        if (CRule* rule = clsRule()) {
            if (!IsSameText(trimmed, rule->strRuleName(), 0)) {
                rule->setStrRuleName(trimmed);
                setDirty(true);
            }
        }
        UpdateRuleNameInCaption();
    } catch (...) {
        LogFailure(QStringLiteral("txtRuleName_LostFocus"));
    }
}

void frmAddEditRule::txtOwner_Change()
{
    try {
        // Before the first activation too: the rule takes the trimmed owner.
        if (m_blnFormValuesSet) {
            if (CRule* rule = clsRule())
                rule->setStrRuleOwner(TrimBlanks(m_ui->txtOwner->text()));
        }
        UpdateRuleNameInCaption();
        setDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("txtOwner_Change"));
    }
}

// ---- the condition --------------------------------------------------------------------

void frmAddEditRule::SetRuleSQL()
{
    try {
        CRule* rule = clsRule();
        if (rule == nullptr)
            return;
        const QString text = TrimBlanks(m_rtbSQL->Text());
        if (IsSameText(text, rule->strRuleSQL(), 0))
            return;
        rule->setStrRuleSQL(text);
        setDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("SetRuleSQL"));
    }
}

void frmAddEditRule::rtbSQL_KeyDown(int& keyCode, int& shift)
{
    try {
        if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
            return;
        if (shift == vbCtrlMask) {
            keyCode = 0;
            SetObjectFocus(m_ui->btnValidateSyntax);
        } else if (shift == (vbCtrlMask | vbShiftMask)) {
            keyCode = 0;
            SetObjectFocus(m_ui->txtOwner);
        }
    } catch (...) {
        LogFailure(QStringLiteral("rtbSQL_KeyDown"));
    }
}

// ---- validation and the syntax check ---------------------------------------------------

bool frmAddEditRule::ValidData()
{
    try {
        CRule* rule = clsRule();
        if (rule == nullptr)
            return false;
        const QString name = TrimBlanks(m_ui->txtRuleName->text());
        if (!IsSameText(name, rule->strRuleName(), 0))
            rule->setStrRuleName(name);
        QString problems;
        const bool duplicate = m_dbsSourceDatabaseSchema->IsDuplicateObjectName(name, m_lngObjectID);
        if ((rule = clsRule()) == nullptr)
            return false;
        return PassOrShowCorrections(RuleProblemLines(name, duplicate, rule->strRuleSQL(), problems), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

bool frmAddEditRule::CanIValidateSyntax()
{
    try {
        CRule* rule = clsRule();
        if (rule == nullptr)
            return false;
        const QString problems = RuleSyntaxProblems(rule->strRuleName(), m_rtbSQL->Text());
        return SyntaxCheckMayRun(problems);
    } catch (...) {
        LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void frmAddEditRule::ValidateSQLSyntax()
{
    try {
        CloseAndStoreSQLBody(*this, m_rtbSQL, [this] { SetRuleSQL(); });
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (!CanIValidateSyntax())
            return;
        if (CRule* rule = clsRule())
            m_dbsSourceDatabaseSchema->ValidateSyntax(rule->GenerateSQL());
    } catch (...) {
        LogFailure(QStringLiteral("ValidateSQLSyntax"));
    }
}

// ---- ending and keys ---------------------------------------------------------------------

void frmAddEditRule::btnOK_Click()
{
    try {
        CloseAndStoreSQLBody(*this, m_rtbSQL, [this] { SetRuleSQL(); });
        CDialogForm::btnOK_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmAddEditRule::btnCancel_Click()
{
    try {
        m_rtbSQL->CloseDialog();
        CDialogForm::btnCancel_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

bool frmAddEditRule::Form_KeyDown(int key, int16_t shift)
{
    return RunSQLHostWindowKey(*this, key, shift, [this] { ValidateSQLSyntax(); });
}
