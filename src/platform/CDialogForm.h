#pragma once
// The base of every dialog of the program: the dialog protocol that the
// openers rely on, written once.
//
// - It answers the dialog interface (IDialog, the virtual base of every
//   I<X>Dialog) once: ShowModal shows it modally, GetResult is the result
//   (2 until OK succeeds) and blnDirty the one changed flag, which the
//   opener and the Cancel path both read: the form's own flag or what a
//   registered source (a SQL text box's changes) reports.
// - The loaded flag (blnControlsLoaded) and the busy flag (SetFormEvent /
//   GetFormEvent) that keep handlers from acting while the controls load or
//   while another command runs; ResetGuardFlags clears both.
// - The first activation: Form_Activate runs once, queued after the first
//   show that follows NoteFormValuesGiven (so it runs inside the modal loop,
//   where a dialog may end itself by hiding), and later only when the dialog
//   is active again after another dialog of the program closed (never after
//   a message box or another application, never while it runs).
// - Ending the modal loop by hiding (HideForm); the object lives on until
//   the opener has read its answers.
// - Owner: the active modal dialog when there is one (or the main window
//   when the form asks for it), else the main window; centred on it, and
//   enabled explicitly when shown, because a busy owner is disabled.
// - OK and Cancel: WireOKCancel connects the buttons; OK runs ValidData
//   (result 1 and hide when it passes); Cancel, the close box and Alt+F4
//   take the Cancel path, which asks "Cancel " + caption + "?" when the
//   dialog changed something. Which keys reach OK and Cancel is the form's
//   choice (SetDialogKeys, the two keys apart): without it Enter and Escape
//   do nothing here.
// - The "You must select a ..." refusal box and the question icon.
// - F1 opens the dialog's help topic (DisplayFormHelp with its form name).
// - The failure trap of the form's procedures and of its parts' (Trapped):
//   one catch, logged as formName::procedure, with the busy state if asked.

#include "IDialog.h"

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;

class CDialogForm : public QDialog, public virtual IDialog {
    Q_OBJECT
public:
    // formName names the form in log entries ("frmAddEditTable").
    explicit CDialogForm(const QString& formName, QWidget* parent = nullptr);
    ~CDialogForm() override;

    const QString& FormName() const { return m_formName; }

    // ---- the protocol ----
    // Shows the dialog modally (ShowDialogModal); a form whose answers are
    // set in its show overrides it.
    void ShowModal() override { ShowDialogModal(); }
    int32_t GetResult() const override { return m_lngResult; }
    void SetResult(int32_t result) { m_lngResult = result; }
    // The form's own flag, or any registered source that reports a change.
    bool blnDirty() const override;
    void setBlnDirty(bool value) { m_blnDirty = value; }
    // The flag as the handlers set it: stored only once the controls are
    // loaded.
    void setDirty(bool value)
    {
        if (m_blnControlsLoaded)
            m_blnDirty = value;
    }
    // A further source of the changed flag (a SQL text box's own flag),
    // asked at each read of blnDirty; a source that fails counts as clean
    // and is logged as formName::blnDirty::Get.
    void AddDirtySource(std::function<bool()> source) { m_dirtySources.push_back(std::move(source)); }

    // Shows the dialog modally: owner, no maximise or minimise button when it
    // has one size, centring, enabled, then the modal loop until the dialog
    // hides itself. A failure is logged.
    void ShowDialogModal();
    // Ends the modal loop by hiding; nothing is destroyed.
    void HideForm();
    // The inputs were given: the next show queues the first activation.
    void NoteFormValuesGiven();

    // ---- guard flags ----
    bool blnControlsLoaded() const { return m_blnControlsLoaded; }
    void setControlsLoaded(bool value) { m_blnControlsLoaded = value; }
    // Wanted True: takes the busy flag and answers True, or answers False
    // (with a beep when asked) while it is taken. Wanted False: gives it back.
    bool SetFormEvent(bool wanted, bool beepOnRefusal);
    bool GetFormEvent() const { return m_blnFormEvent; }
    // The loaded and busy flags back to False.
    void ResetGuardFlags();
    // The busy state while a command runs: the busy cursor over the dialog
    // (a form that hands back the focus overrides it). Nesting: the cursor
    // from the first True to the last False; EndBusy gives it back whole.
    virtual void SetBusy(bool busy);
    void SetBusyNests(bool on) { m_busyNests = on; }
    void EndBusy();
    bool IsBusy() const { return m_busyDepth > 0; }
    // Runs step as a procedure of the form: a failure is logged as
    // formName::procedure and ends the step there. withBusy runs it under
    // the busy state, given back on every way out.
    void Trapped(const char* procedure, bool withBusy, const std::function<void()>& step);
    // The same for a step with an answer: failed when it fails.
    template <typename Step>
    auto TrappedValue(const char* procedure, decltype(std::declval<Step&>()()) failed, Step&& step)
        -> decltype(step())
    {
        try {
            return step();
        } catch (...) {
            LogFailure(QString::fromLatin1(procedure));
            return failed;
        }
    }

    // ---- OK and Cancel ----
    // OK runs btnOK_Click, Cancel btnCancel_Click (either may be null).
    void WireOKCancel(QAbstractButton* ok, QAbstractButton* cancel);
    // Escape takes the Cancel path and Enter presses the default button,
    // as a standard dialog does. Off by default: the form maps its keys.
    void SetDialogKeys(bool on) { SetDialogKeys(on, on); }
    // The two keys apart: a dialog with a cancel button but no default
    // button keeps Escape and leaves Enter to the control that has the focus.
    void SetDialogKeys(bool escapeCancels, bool enterPressesDefault)
    {
        m_escapeCancels = escapeCancels;
        m_enterPressesDefault = enterPressesDefault;
    }
    // The window's frame: a title with its menu and the close box, and
    // Fixed: of one size; FixedLayout: of the size its layout gives it;
    // Resizable: with a maximise box too.
    enum class Frame { Fixed, FixedLayout, Resizable };
    void SetFrame(Frame frame);
    // OK answers 1 only when the dialog changed something, else 2.
    void SetOKAnswersChanged(bool on) { m_okAnswersChanged = on; }
    // The owner is the main window even while another dialog is modal.
    void SetOwnedByMainWindow(bool on) { m_ownedByMainWindow = on; }
    // Alt+Enter of the resizable dialogs: maximised, or back to normal from
    // maximised, minimised or full screen.
    void ToggleMaximized();

    // A step that runs first when OK or Cancel is pressed (the commit of a
    // name box still being edited); False stops that OK or Cancel.
    void AddEndingStep(std::function<bool()> step) { m_endingSteps.push_back(std::move(step)); }
    // The Cancel path: the ending steps, then the question when the dialog
    // changed something (answered No: the dialog stays), then result 2 and
    // hide.
    virtual void btnCancel_Click();
    // OK: the ending steps, then when ValidData passes, result 1 (or, with
    // SetOKAnswersChanged, 2 while nothing changed) and hide.
    virtual void btnOK_Click();
    virtual bool ValidData() { return true; }
    // The question Cancel asks on a changed dialog; True to go on. Yes/No,
    // question icon, No the default; pending events run after the answer.
    bool ConfirmCancel();

    // ---- shared boxes and pictures ----
    // A message box (IUserInterface's MsgBox), the form repainted after it;
    // answers the button pressed.
    int MsgBoxRepainted(const QString& prompt, int buttons, const QString& title);
    // The problems OK found, in the correction box titled with the caption
    // and " Error" (exclamation, OK); the form is repainted.
    void ShowCorrections(const QString& problems);
    // True when valid; else the problems in the correction box, and False.
    bool PassOrShowCorrections(bool valid, const QString& problems);
    // "You must select a(n) <kind> to <verb>." titled "<Verb> <kind> Error"
    // (exclamation, OK); the form is repainted. verb is "Edit" or "Delete"...
    // A form whose text has its own article ("an Rule") passes it.
    void RefuseWithoutSelection(const QString& kind, const QString& verb, const QString& article = QString());
    static QString SelectionRefusalText(const QString& kind, const QString& verb, const QString& article = QString());
    // The standard question picture, 32 x 32.
    static QPixmap QuestionIconPixmap();

    // The window a dialog of the program is owned by: the active modal
    // dialog (unless mainWindowOnly), else the main window; null when none.
    static QWidget* DialogOwner(bool mainWindowOnly);

protected:
    // Runs on the first activation and on reactivation after another
    // dialog of the program closed.
    virtual void Form_Activate() {}
    // The question of the Cancel path and its title.
    virtual QString CancelPrompt() const;
    virtual QString CancelTitle() const;

    // Logs a failure of the procedure as formName::procedure.
    void LogFailure(const QString& procedure) const;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;

private:
    void DropMaximiseWhenFixed();
    void QueueActivation();
    bool RunEndingSteps();
    void RunActivation();

    QString m_formName;
    int32_t m_lngResult = 2;
    bool m_blnDirty = false;
    std::vector<std::function<bool()>> m_dirtySources;
    std::vector<std::function<bool()>> m_endingSteps;
    bool m_blnControlsLoaded = false;
    bool m_blnFormEvent = false;
    bool m_busyNests = false;
    int m_busyDepth = 0;
    bool m_escapeCancels = false;
    bool m_enterPressesDefault = false;
    bool m_ownedByMainWindow = false;
    bool m_okAnswersChanged = false;
    bool m_activationPending = true;
    bool m_activationQueued = false;
    bool m_firstActivationDone = false;
    bool m_inActivation = false;
    // What took the activation from the dialog last: a dialog of the
    // program (not a message box) whose closing reactivates this one.
    QPointer<QWidget> m_deactivatedBy;
    bool m_deactivatedByDialog = false;
};
