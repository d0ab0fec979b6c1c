// The rule editor: lifecycle, name and owner boxes, the condition, OK,
// Cancel, the syntax check and the keys.

#include "frmAddEditRule.h"
#include "ui_frmAddEditRule.h"

#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CRule.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modCheckConstraintEditorRules.h"
#include "modDialogControls.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modRuleTypeEditorRules.h"
#include "modSQLEditorHost.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>

using namespace ruletypeeditor;

namespace {

constexpr int32_t kRuleMinimumTwips = 6000;
constexpr int kRuleNameLimit = 128;

// The SQL editor's stored settings in this dialog.
SQLTextBoxSettings RuleSQLBoxSettings()
{
    return {{QStringLiteral("FontSize"), 9.75}};
}

} // namespace

frmAddEditRule::frmAddEditRule(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditRule"), QStringLiteral("Rule"),
                      [](const CDatabaseSchema& document, int32_t id) { return document.IsValidRuleID(id); }, parent),
      m_ui(std::make_unique<Ui::frmAddEditRule>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmAddEditRule"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_rtbSQL = new ctlSQLTextBox(RuleSQLBoxSettings(), m_ui->fraAs);
    AddDirtySource([this] { return m_rtbSQL->blnDirty(); });
    m_rtbSQL->setObjectName(QStringLiteral("rtbSQL"));
    m_ui->layAs->insertWidget(0, m_rtbSQL, 1);
    setTabOrder(m_ui->txtOwner, m_rtbSQL);
    setTabOrder(m_rtbSQL, m_ui->btnValidateSyntax);
    MakeHintLabel(m_ui->lblMaximize);
    m_ui->btnValidateSyntax->setIcon(IconRegistryIcon(QStringLiteral("ValidateSyntax")));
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

    connect(m_rtbSQL, &ctlSQLTextBox::KeyDown, this, [this](int& key, int& shift) { rtbSQL_KeyDown(key, shift); },
            Qt::DirectConnection);
    connect(m_rtbSQL, &ctlSQLTextBox::KeyUp, this,
            [this](int&, int&) {
                if (blnControlsLoaded())
                    SetRuleSQL();
            },
            Qt::DirectConnection);
    // Pastes, drops and cuts from the editor's menu reach the rule at once.
    connect(m_rtbSQL, &ctlSQLTextBox::Change, this,
            [this] {
                if (blnControlsLoaded())
                    SetRuleSQL();
            },
            Qt::DirectConnection);

    m_keys = new CKeyPreview(
        this, [this](QKeyEvent* event) { return Form_KeyDown(event->key(), event->modifiers()); },
        [](const QKeyEvent* event) {
            const int16_t shift = ShiftState(event->modifiers());
            return ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && shift == vbAltMask) ||
                   (event->key() == Qt::Key_S && shift == vbCtrlMask);
        });
}

// ---- the protocol ----------------------------------------------------------------

void frmAddEditRule::SetFormValues(bool add, CDatabaseSchema* document, int32_t ruleID)
{
    SetLiveEditorValues(add, document, ruleID);
}

void frmAddEditRule::setDirty(bool value)
{
    if (!blnControlsLoaded())
        return;
    setBlnDirty(value);
}

CRule* frmAddEditRule::clsRule()
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            RaiseObjectNotSet();
        const int32_t index = m_dbsSourceDatabaseSchema->GetRuleIndexFromID(m_lngObjectID);
        CRule* rule = index > 0 ? m_dbsSourceDatabaseSchema->clsRule(index) : nullptr;
        if (rule == nullptr)
            RaiseObjectNotSet();
        return rule;
    } catch (...) {
        LogFailure(QStringLiteral("clsRule::Get"));
        SetResult(2);
        HideForm();
        return nullptr;
    }
}

void frmAddEditRule::SetBusy(bool busy)
{
    SetBusyCursor(this, busy);
}

void frmAddEditRule::Form_Activate()
{
    try {
        if (EndBadStart())
            return;
        if (blnControlsLoaded())
            return;
        repaint();
        LoadFormControls();
        SetResult(2);
        setControlsLoaded(true);
        setDirty(false);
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
        if (RuleProblemLines(name, duplicate, rule->strRuleSQL(), problems))
            return true;
        ShowCorrections(problems);
        return false;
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
        if (problems.isEmpty())
            return true;
        MsgBox(checkconstrainteditor::SyntaxCheckBoxText(problems), vbOKOnly | vbExclamation,
               QStringLiteral("Validate SQL Syntax Error"));
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void frmAddEditRule::ValidateSQLSyntax()
{
    try {
        m_rtbSQL->CloseDialog();
        if (blnControlsLoaded())
            SetRuleSQL();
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
        m_rtbSQL->CloseDialog();
        if (blnControlsLoaded())
            SetRuleSQL();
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

bool frmAddEditRule::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    try {
        const int16_t shift = ShiftState(modifiers);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask) {
            ToggleMaximized();
            return true;
        }
        if (key == Qt::Key_S && shift == vbCtrlMask) {
            ValidateSQLSyntax();
            return true;
        }
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}
