// The shared behaviour of the stored-procedure and function editors.

#include "CCodeTextEditorForm.h"

#include "CDatabaseSchema.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modGraphicsValues.h"
#include "modInputCodes.h"
#include "modSQLEditorHost.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

using textconstants::CRLF;

namespace {

// Runs a dialog in which the SQL box is the only source of the object's name: the caption and the
// name checks parse the CREATE text afresh each time, so no separate name has to be kept in step.
// SetUpCodeTextEditor has to run before the form activates, because loading writes into the box it
// creates. Activation loads the stored text first and only then marks the controls loaded and the
// form unchanged. Edits flow back through the box's Change signal to the caption, and callers read
// the result with GetCodeText.
constexpr int32_t kCodeTextMinimumTwips = 6000;

} // namespace

// The look-up given to the base class calls a pure virtual, so it can run only once the subclass
// is constructed. The base arguments read kind rather than m_kind, which is not yet initialised at
// that point.
CCodeTextEditorForm::CCodeTextEditorForm(const CodeTextEditorKind& kind, QWidget* parent)
    : CLiveEditorForm(
          kind.formName, kind.objectWord,
          [this](const CDatabaseSchema& document, int32_t id) { return IsValidObjectID(document, id); }, parent),
      m_kind(kind)
{
    SetBusyNests(true);
}

CCodeTextEditorForm::~CCodeTextEditorForm() = default;

void CCodeTextEditorForm::SetUpCodeTextEditor(QWidget* frame, QBoxLayout* layout, int index, QPushButton* validate,
                                              QPushButton* ok, QPushButton* cancel, QLabel* maximize)
{
    setObjectName(m_kind.formName);
    SetFrame(Frame::Resizable);
    SetOwnedByMainWindow(true);
    m_btnValidateSyntax = validate;
    m_rtbSQL = AddSQLBodyBox(*this, frame, layout, index);
    MakeHintLabel(maximize);
    SetValidateSyntaxIcon(validate);
    // No default button: Enter stays a line break in the text.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // A push button in a QDialog starts out auto-default and would take Enter while focused,
        // so both flags are cleared. Only buttons that already exist are reached: a subclass has
        // to create its buttons before this call.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    HandleGetMinMaxInfoEvent(this, kCodeTextMinimumTwips, kCodeTextMinimumTwips);
    WireOKCancel(ok, cancel);
    SetDialogKeys(true);
    connect(validate, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    // The connection has to be direct: rtbSQL_KeyDown clears the key through the reference, and
    // the box sees that only if the slot runs before the signal returns.
    connect(m_rtbSQL, &ctlSQLTextBox::KeyDown, this, [this](int& key, int& shift) { rtbSQL_KeyDown(key, shift); },
            Qt::DirectConnection);
    connect(m_rtbSQL, &ctlSQLTextBox::Change, this, [this] { UpdateNameInCaption(); }, Qt::DirectConnection);
    // The first callback runs a key, the second only tells whether it would be consumed. A
    // subclass that handles more keys in Form_KeyDown has to answer for them in
    // WouldConsumeExtraKey as well.
    m_keys = PreviewSQLHostWindowKeys(
        *this, [this](int key, int16_t shift) { return Form_KeyDown(key, shift); },
        [this](int key, int16_t shift) { return WouldConsumeExtraKey(key, shift); });
}

QSize CCodeTextEditorForm::sizeHint() const
{
    // The larger width and the larger height are taken separately: a layout hint of 500 x 300
    // pixels and a kind size of 400 x 350 give 500 x 350.
    return CDialogForm::sizeHint().expandedTo(
        QSize(TwipsToPixels(m_kind.widthTwips, TwipsPerPixelX()), TwipsToPixels(m_kind.heightTwips, TwipsPerPixelY())));
}

bool CCodeTextEditorForm::WouldConsumeExtraKey(int, int16_t) const
{
    return false;
}

void CCodeTextEditorForm::SetCodeObjectValues(bool add, CDatabaseSchema* document, int32_t objectID)
{
    SetLiveEditorValues(add, document, objectID);
}

// Answers an empty string until the box exists, so the caption can be built before the form is set
// up.
QString CCodeTextEditorForm::GetCodeText() const
{
    return m_rtbSQL != nullptr ? m_rtbSQL->Text() : QString();
}

void CCodeTextEditorForm::Form_Activate()
{
    try {
        if (ActivationStops())
            return;
        repaint();
        LoadFormControls();
        // LoadFormControls hides the form when the stored object is missing; a hidden form must
        // not go on to be marked loaded or run the subclass's first-activation step.
        if (!isVisible())
            return;
        setControlsLoaded(true);
        // Cleared after loading, so that only what changes from here on counts as an edit.
        setDirty(false);
        AfterFirstActivation();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        EndBusy();
    }
}

void CCodeTextEditorForm::LoadFormControls()
{
    try {
        SetBusy(true);
        // The guard ends the busy state on every way out, including the early return for a missing
        // object and an exception.
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        // The result starts as cancelled, so a form that closes without reaching OK is not taken
        // for an accepted one.
        SetResult(2);
        UpdateNameInCaption();
        QString text;
        if (!ReadStoredText(text)) {
            SetResult(2);
            HideForm();
            return;
        }
        m_rtbSQL->setMaxLength(64000);
        m_rtbSQL->setText(text);
        // Writing the text raises no Change: the caption follows it here.
        UpdateNameInCaption();
        m_rtbSQL->hWnd()->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

// Owner "dbo" and name "GetTotal" give "Edit Function dbo.GetTotal"; without an owner the dot goes
// too. Text with no readable name leaves just the words and a trailing space.
QString CCodeTextEditorForm::CodeTextCaption(const QString& objectWord, bool add, const QString& createText,
                                             int32_t createKind)
{
    QString owner;
    const QString name = ExtractNameFromCreateSQL(createText, createKind, owner);
    const QString shown = owner.isEmpty() ? name : owner + QStringLiteral(".") + name;
    return (add ? QStringLiteral("Add ") : QStringLiteral("Edit ")) + objectWord + QStringLiteral(" ") + shown;
}

void CCodeTextEditorForm::UpdateNameInCaption()
{
    try {
        setWindowTitle(CodeTextCaption(m_kind.objectWord, m_blnAdd, GetCodeText(), m_kind.createKind));
    } catch (...) {
        LogFailure(QStringLiteral("UpdateNameInCaption"));
    }
}

// Each check appends its own line instead of returning, so one pass can report several problems.
// Only the bare name is checked; the owner read from the text is not used. A name such as
// "2Totals" that is not taken adds just the last line and answers false.
bool CCodeTextEditorForm::ValidName(QString& problems)
{
    try {
        QString owner;
        const QString name = ExtractNameFromCreateSQL(GetCodeText(), m_kind.createKind, owner);
        bool valid = true;
        // Without a document uniqueness cannot be established, so the name is refused.
        if (m_dbsSourceDatabaseSchema == nullptr || m_dbsSourceDatabaseSchema->IsDuplicateObjectName(name, m_lngObjectID)) {
            problems += QStringLiteral(" - ") + m_kind.objectWord + QStringLiteral(" name must be unique") + CRLF;
            valid = false;
        }
        if (name.isEmpty()) {
            problems += QStringLiteral(" - ") + m_kind.objectWord + QStringLiteral(" name must not be blank") + CRLF;
            valid = false;
        }
        // The emptiness test has to come first, since at(0) is not allowed on an empty string.
        if (!name.isEmpty() && name.at(0).isDigit()) {
            problems += QStringLiteral(" - ") + m_kind.objectWord + QStringLiteral(" name must not start with a number") +
                        CRLF;
            valid = false;
        }
        return valid;
    } catch (...) {
        LogFailure(QStringLiteral("ValidName"));
        // A name whose check failed part-way counts as invalid, so it cannot be accepted
        // unchecked.
        return false;
    }
}

bool CCodeTextEditorForm::ValidData()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        QString problems;
        return PassOrShowCorrections(ValidName(problems), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

bool CCodeTextEditorForm::CanIValidateSyntax()
{
    try {
        if (!SuperTrim(GetCodeText()).isEmpty())
            return true;
        MsgBox(QStringLiteral("There must be ") + m_kind.objectWord + QStringLiteral(" SQL to validate syntax."),
               vbOKOnly | vbExclamation, QStringLiteral("Validate SQL Syntax Error"));
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void CCodeTextEditorForm::ValidateSQLSyntax()
{
    try {
        m_rtbSQL->CloseDialog();
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        // The text is tested before the document, so the message about missing SQL appears even
        // when there is no document.
        if (!CanIValidateSyntax() || m_dbsSourceDatabaseSchema == nullptr)
            return;
        m_dbsSourceDatabaseSchema->ValidateSyntax(GetCodeText());
    } catch (...) {
        LogFailure(QStringLiteral("ValidateSQLSyntax"));
    }
}

void CCodeTextEditorForm::btnOK_Click()
{
    try {
        m_rtbSQL->CloseDialog();
        CDialogForm::btnOK_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void CCodeTextEditorForm::btnCancel_Click()
{
    try {
        m_rtbSQL->CloseDialog();
        CDialogForm::btnCancel_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
        // Should the normal cancel path throw, the form still closes as cancelled instead of
        // leaving the user stuck in it.
        SetResult(2);
        HideForm();
    }
}

// An override that adds keys has to pass the others on to this method, or the syntax-check key
// stops working.
bool CCodeTextEditorForm::Form_KeyDown(int key, int16_t shift)
{
    return RunSQLHostWindowKey(*this, key, shift, [this] { ValidateSQLSyntax(); });
}

void CCodeTextEditorForm::rtbSQL_KeyDown(int& keyCode, int& shift)
{
    // Qt reports Shift+Tab as Key_Backtab, so both codes are accepted.
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    // The masks are compared whole: Ctrl alone moves forward, Ctrl+Shift moves back, and plain Tab
    // or Ctrl+Alt+Tab keeps its key for the box.
    if (shift == vbCtrlMask) {
        keyCode = 0;
        SetObjectFocus(m_btnValidateSyntax);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        SetObjectFocus(BackTabTarget());
    }
}
