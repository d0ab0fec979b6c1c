// The dialog base on a small form: first activation and reactivation, ending
// by hiding, the Cancel path and its question, the owner, the refusal box;
// then the shared pieces: typing limit, key filter, focus tracking and the
// busy state giving the focus back, and a click whose press ran into a busy
// LostFocus handler.

#include "CBusyCursor.h"
#include "CDialogForm.h"
#include "modDialogControls.h"
#include "modUtilitiesForms.h"

#include "TestSupport.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <stdexcept>

namespace {

// A form with two boxes and the two buttons whose hooks count their calls and whose behaviour is
// steered through public fields. Tests set the fields, give the values, show the form and then
// read the counters.
class SmallDialogForm : public CDialogForm {
public:
    SmallDialogForm() : CDialogForm(QStringLiteral("frmSmall"))
    {
        setWindowTitle(QStringLiteral("Small Thing"));
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("&OK"), this);
        cancel = new QPushButton(QStringLiteral("&Cancel"), this);
        // Qt makes buttons in a dialog auto-default, and Enter would then press one of them.
        // Switched off, Enter reaches OK only where a test makes it the default button.
        ok->setAutoDefault(false);
        cancel->setAutoDefault(false);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        WireOKCancel(ok, cancel);
    }
    // Opens the base's note that new inputs were given; each such note entitles the form to one
    // more first activation.
    void Give() { NoteFormValuesGiven(); }
    bool ValidData() override
    {
        // The count tells how often OK got as far as validation, which the form's result alone
        // would not show when OK ran twice.
        ++validations;
        return valid;
    }

    int activations = 0;
    int validations = 0;
    bool valid = true;
    bool endInActivation = false;
    // Runs inside the activation, before the check for ending the form, so a test can look at the
    // form while it is shown modally and hide it from there.
    std::function<void()> duringActivation;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

protected:
    void Form_Activate() override
    {
        ++activations;
        if (duringActivation)
            duringActivation();
        if (endInActivation) {
            // The result is set before the hiding, since hiding is what ends the modal show and
            // lets the caller read it.
            SetResult(2);
            HideForm();
        }
    }
};

class DialogFormTest : public UiTest {
protected:
    void SetUp() override { ui().Clear(); }
    void TearDown() override { ui().Clear(); }

    // Values are given before the show so that the first activation is due; Settle then runs it,
    // as it is queued. Tests therefore start with one activation already counted.
    void Open(SmallDialogForm& form)
    {
        form.Give();
        form.show();
        Settle();
    }
};

TEST_F(DialogFormTest, FirstActivationRunsOnceQueuedAfterTheShow)
{
    SmallDialogForm form;
    form.Give();
    form.show();
    // The caller may still be inside show() with its own work to finish, so the count may rise
    // only once events run.
    EXPECT_EQ(form.activations, 0);   // queued, not run inside the show
    Settle();
    EXPECT_EQ(form.activations, 1);
    form.hide();
    form.show();
    Settle();
    EXPECT_EQ(form.activations, 1);   // a second show is no first activation
    // Given while the form is still visible: the note alone starts nothing, the next show picks it
    // up.
    form.Give();
    form.hide();
    form.show();
    Settle();
    EXPECT_EQ(form.activations, 2);   // new inputs, new first activation
}

TEST_F(DialogFormTest, ADialogEndingItselfInItsActivationEndsTheModalShow)
{
    SmallDialogForm form;
    form.endInActivation = true;
    form.Give();
    // If the activation did not end the dialog, this call would not come back, as no user is there
    // to close it.
    form.ShowDialogModal();   // returns: the activation hid the dialog
    EXPECT_EQ(form.activations, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.GetResult(), 2);
}

TEST_F(DialogFormTest, ReactivationOnlyAfterAnotherDialogOfTheProgramCloses)
{
    SmallDialogForm form;
    Open(form);
    ASSERT_EQ(form.activations, 1);
    form.activateWindow();
    Settle();
    // Reactivation is told by window activation, so on a platform that gives none the rest would
    // prove nothing and the test is skipped.
    if (QApplication::activeWindow() != &form)
        GTEST_SKIP() << "the platform does not activate windows";
    // A sub-dialog opens and closes: one reactivation.
    {
        QDialog sub(&form);
        sub.show();
        sub.activateWindow();
        Settle();
        // The sub-dialog is hidden before the form is activated again, so that it counts as closed
        // when the activation comes back.
        sub.hide();
        form.activateWindow();
        Settle();
    }
    // One from the opening and one for the closed sub-dialog.
    EXPECT_EQ(form.activations, 2);
    // A plain window (no dialog) taking the activation is none.
    QWidget other;
    other.show();
    other.activateWindow();
    Settle();
    form.activateWindow();
    Settle();
    // Still 2: the form lost and regained the activation just as before, but the other window was
    // a plain QWidget.
    EXPECT_EQ(form.activations, 2);
}

TEST_F(DialogFormTest, OKAndTheCancelPath)
{
    enum How { OK, CancelButton, CloseBox, Escape };
    struct Case {
        const char* what;
        How how;
        bool dirty;
        bool valid;
        int answer;   // to the Cancel question, 0 when none is asked
        bool hidden;
        int32_t result;
    };
    // Result 2 also stands in the rows where the form stays open, so it does not tell that the
    // form was cancelled; only a passing OK makes it 1. That is why each row states hidden and
    // result separately.
    const Case cases[] = {
        {"OK passing", OK, false, true, 0, true, 1},
        {"OK refused by ValidData", OK, true, false, 0, false, 2},
        {"Cancel unchanged", CancelButton, false, true, 0, true, 2},
        {"Cancel changed, Yes", CancelButton, true, true, vbYes, true, 2},
        {"Cancel changed, No", CancelButton, true, true, vbNo, false, 2},
        {"close box changed, No", CloseBox, true, true, vbNo, false, 2},
        {"close box changed, Yes", CloseBox, true, true, vbYes, true, 2},
        {"Escape without dialog keys", Escape, true, true, 0, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        SmallDialogForm form;
        Open(form);
        // Set after opening, so that nothing done during the first activation can change the state
        // the row asks for.
        form.setBlnDirty(c.dirty);
        form.valid = c.valid;
        // The answer has to wait in the queue before the click, because the question is asked and
        // answered inside it.
        if (c.answer != 0)
            ui().queuedAnswers.push_back(c.answer);
        switch (c.how) {
        case OK:
            form.ok->click();
            break;
        case CancelButton:
            form.cancel->click();
            break;
        case CloseBox:
            // close() takes the way of the title bar's close box, which asks the same question as
            // the Cancel button.
            form.close();
            break;
        case Escape:
            QTest::keyClick(form.first, Qt::Key_Escape);
            break;
        }
        EXPECT_EQ(!form.isVisible(), c.hidden);
        EXPECT_EQ(form.GetResult(), c.result);
        if (c.answer != 0) {
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            // The name in the question is the form's window title, "Small Thing".
            EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Small Thing?"));
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?"));
            // The second button, No, is the default, so pressing Enter without reading keeps the
            // dialog and its changes.
            EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        } else {
            // No question may come up in the rows without an answer, such as OK, an unchanged
            // Cancel or an ignored Escape.
            EXPECT_TRUE(ui().messageBoxes.empty());
        }
    }
}

TEST_F(DialogFormTest, EscapeAndEnterFollowTheFormsChoiceOfKeys)
{
    enum Keys { None, Both, EscapeOnly };
    struct Case {
        const char* what;
        Keys keys;
        Qt::Key key;
        bool hidden;
        int32_t result;
    };
    const Case cases[] = {
        {"no keys: Escape", None, Qt::Key_Escape, false, 2},
        {"no keys: Enter", None, Qt::Key_Return, false, 2},
        {"both: Escape cancels", Both, Qt::Key_Escape, true, 2},
        {"both: Enter presses the default button", Both, Qt::Key_Return, true, 1},
        {"Escape alone: Escape cancels", EscapeOnly, Qt::Key_Escape, true, 2},
        {"Escape alone: Enter does nothing", EscapeOnly, Qt::Key_Return, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        SmallDialogForm form;
        // Enter needs two things: the form's consent through SetDialogKeys and a default button.
        // Only the rows with both keys get the default button.
        form.ok->setDefault(c.keys == Both);
        if (c.keys == Both)
            form.SetDialogKeys(true);
        else if (c.keys == EscapeOnly)
            form.SetDialogKeys(true, false);
        Open(form);
        // An unchanged form cancels without the question, so Escape closes it directly and no
        // answer has to be queued.
        form.setBlnDirty(false);
        // The key is sent to a text box, as when the user is typing, and has to find its way from
        // there to the dialog.
        QTest::keyClick(form.first, c.key);
        EXPECT_EQ(!form.isVisible(), c.hidden);
        EXPECT_EQ(form.GetResult(), c.result);
        // One validation in the Enter row shows that the key went through OK and ValidData and did
        // not just close the form.
        EXPECT_EQ(form.validations, c.result == 1 ? 1 : 0);
        EXPECT_TRUE(ui().messageBoxes.empty());
    }
}

TEST_F(DialogFormTest, ABusyOwnerLeavesTheDialogEnabledAndCentredOnIt)
{
    QMainWindow owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    // Going busy disables the owner, and Qt passes a disabled state on to children. The dialog
    // becomes a child of this owner, so it has to be enabled in its own right or the user could
    // not answer it.
    SetBusyCursor(&owner, true);
    SmallDialogForm form;
    form.Give();
    bool enabledWhileShown = false;
    QPoint centre;
    // Enabled state and position are read while the dialog is up; hiding it from here ends the
    // modal show below.
    form.duringActivation = [&] {
        enabledWhileShown = form.isEnabled();
        centre = form.frameGeometry().center();
        form.HideForm();
    };
    form.ShowDialogModal();
    // The form was built without a parent, so the owner was found by the show itself.
    EXPECT_EQ(form.parentWidget(), &owner);
    EXPECT_TRUE(enabledWhileShown);
    // Two pixels are allowed, because halving odd widths and heights rounds.
    EXPECT_LE((centre - owner.frameGeometry().center()).manhattanLength(), 2);
    SetBusyCursor(&owner, false);
}

TEST_F(DialogFormTest, AFixedSizeDialogShowsNoMaximiseButtonAResizableOneKeepsIt)
{
    struct Case {
        const char* what;
        bool fixedLayout;
        Qt::WindowFlags flags;    // none: the platform's default set
        bool maximise;
        bool close;
    };
    // The shown flags depend on the layout as well as on the request: the same request for a
    // maximise button is dropped for the fixed form and kept for the resizable one. A close box
    // missing from the request stays missing.
    const Case cases[] = {
        {"fixed, default buttons", true, {}, false, true},
        {"fixed, asks for maximise", true,
         Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
             | Qt::WindowCloseButtonHint,
         false, true},
        {"fixed, without a close box", true, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, false, false},
        {"resizable, asks for maximise", false,
         Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
             | Qt::WindowCloseButtonHint,
         true, true},
    };
    for (const Case& c : cases) {
        SmallDialogForm form;
        // Empty flags mean that the row leaves the window flags as the constructor made them.
        if (c.flags != Qt::WindowFlags())
            form.setWindowFlags(c.flags);
        // This size constraint is what makes the form a fixed-size one; it has to be in place
        // before the show, which settles the buttons.
        if (c.fixedLayout)
            form.layout()->setSizeConstraint(QLayout::SetFixedSize);
        form.Give();
        Qt::WindowFlags shown;
        form.duringActivation = [&] {
            // Taken during the show, when the final set of flags is in force.
            shown = form.windowFlags();
            form.HideForm();
        };
        form.ShowDialogModal();
        EXPECT_EQ(bool(shown & Qt::WindowMaximizeButtonHint), c.maximise) << c.what;
        // A fixed-size form may show no minimise button either; the resizable row is not held to
        // this.
        EXPECT_FALSE(c.fixedLayout && (shown & Qt::WindowMinimizeButtonHint)) << c.what;
        EXPECT_EQ(bool(shown & Qt::WindowCloseButtonHint), c.close) << c.what;
        EXPECT_TRUE(shown & Qt::WindowTitleHint) << c.what;
        // The window manager draws only the buttons named.
        EXPECT_TRUE(!c.fixedLayout || (shown & Qt::CustomizeWindowHint)) << c.what;
    }
}

TEST_F(DialogFormTest, TheBusyFlagRefusesASecondTaker)
{
    SmallDialogForm form;
    EXPECT_TRUE(form.SetFormEvent(true, true));
    // The flag is already taken, so the second taker gets false. The second argument decides about
    // the beep: silent here, one beep in the next refusal.
    EXPECT_FALSE(form.SetFormEvent(true, false));
    EXPECT_EQ(ui().beepCount, 0);
    EXPECT_FALSE(form.SetFormEvent(true, true));
    EXPECT_EQ(ui().beepCount, 1);
    EXPECT_TRUE(form.GetFormEvent());
    // Giving the flag back succeeds and makes it free for the next taker.
    EXPECT_TRUE(form.SetFormEvent(false, false));
    EXPECT_FALSE(form.GetFormEvent());
    form.setControlsLoaded(true);
    form.SetFormEvent(true, false);
    // Clears both guards at once, the event flag and the note that the controls are loaded, each
    // of which was set just above.
    form.ResetGuardFlags();
    EXPECT_FALSE(form.blnControlsLoaded());
    EXPECT_FALSE(form.GetFormEvent());
}

TEST_F(DialogFormTest, TheTrapLogsAFailureAsTheFormsProcedureAndGivesTheBusyStateBack)
{
    SmallDialogForm form;
    Open(form);
    bool busyInside = false;
    // The true asks for the busy state around the step. The exception must not leave Trapped: it
    // becomes a message box, and the form is enabled again although the step did not finish.
    form.Trapped("Step", true, [&] {
        busyInside = !form.isEnabled();
        throw std::runtime_error("broken");
    });
    EXPECT_TRUE(busyInside);
    EXPECT_TRUE(form.isEnabled());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    // The box names the form by the name given to the constructor and the step by the first
    // argument.
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("frmSmall::Step().  Error#")));
    // A step with an answer: the answer it gives, or the failed one.
    EXPECT_EQ(form.TrappedValue("Value", 0, [] { return 7; }), 7);
    // The second argument is the answer for a failed step, so -1 comes back here, while the step
    // before returned its own 7.
    EXPECT_EQ(form.TrappedValue("Value", -1, []() -> int { throw std::runtime_error("broken"); }), -1);
    // Only the failing step added a box to the first one.
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_TRUE(ui().messageBoxes[1].prompt.startsWith(QStringLiteral("frmSmall::Value().  Error#")));
    form.hide();
}

TEST_F(DialogFormTest, ANestingBusyStateEndsAtTheLastFalseOrAtEndBusy)
{
    SmallDialogForm form;
    Open(form);
    // Without nesting one False ends the busy state.
    form.SetBusy(true);
    // Without nesting the second True adds no level, so the single False that follows is enough.
    form.SetBusy(true);
    form.SetBusy(false);
    EXPECT_TRUE(form.isEnabled());
    form.SetBusyNests(true);
    form.SetBusy(true);
    // Nested inside the state already on: Trapped goes from one level to two and back to one, so
    // the form stays disabled until the caller's own False.
    form.Trapped("Step", true, [] {});
    EXPECT_FALSE(form.isEnabled());
    EXPECT_TRUE(form.IsBusy());
    form.SetBusy(false);
    EXPECT_TRUE(form.isEnabled());
    // An extra False changes nothing; EndBusy gives back every level.
    form.SetBusy(false);
    // The extra False must not be kept as a debt, or the next True would be swallowed by it.
    EXPECT_FALSE(form.IsBusy());
    for (int level = 0; level < 3; ++level)
        form.SetBusy(true);
    // One call ends all three levels, where SetBusy(false) would have to be called three times.
    form.EndBusy();
    EXPECT_FALSE(form.IsBusy());
    EXPECT_TRUE(form.isEnabled());
    form.hide();
}

TEST_F(DialogFormTest, TheRefusalBoxNamesKindAndVerb)
{
    struct Case {
        const char* kind;
        const char* verb;
        const char* text;
        const char* title;
    };
    // The article follows the sound, not the letter: "an Index" but "a Unique Constraint". The
    // verb is put in lower case in the prompt and kept as given in the title.
    const Case cases[] = {
        {"Unique Constraint", "Edit", "You must select a Unique Constraint to edit.", "Edit Unique Constraint Error"},
        {"Index", "Delete", "You must select an Index to delete.", "Delete Index Error"},
        {"Foreign Key", "Delete", "You must select a Foreign Key to delete.", "Delete Foreign Key Error"},
    };
    SmallDialogForm form;
    for (const Case& c : cases) {
        ui().Clear();
        form.RefuseWithoutSelection(QString::fromLatin1(c.kind), QString::fromLatin1(c.verb));
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QString::fromLatin1(c.text));
        EXPECT_EQ(ui().messageBoxes[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);
    }
    EXPECT_EQ(CDialogForm::QuestionIconPixmap().size(), QSize(32, 32));
}

// ---- shared pieces -------------------------------------------------------------------

TEST_F(DialogFormTest, TheTypingLimitBoundsTypingAndPastingButNotTheProgram)
{
    struct Case {
        const char* what;
        QString start;      // set by code
        int cursor;         // where the user acts
        QString insert;     // typed or pasted
        QString expected;
    };
    const QString longText = QStringLiteral("abcdefghij");   // 10, limit 6
    // With a limit of 6, "abcd" has room for two more, so "XYZ" pasted at 2 goes in as "XY" and
    // gives "abXYcd". The text behind the cursor is not pushed out. The stored text of 10 is
    // already over the limit: it takes nothing more, but is not shortened either.
    const Case cases[] = {
        {"typed within the limit", QStringLiteral("abc"), 3, QStringLiteral("d"), QStringLiteral("abcd")},
        {"typed at the limit", QStringLiteral("abcdef"), 6, QStringLiteral("g"), QStringLiteral("abcdef")},
        {"paste cut to fit", QStringLiteral("abcd"), 2, QStringLiteral("XYZ"), QStringLiteral("abXYcd")},
        {"longer stored text kept", longText, 10, QStringLiteral("k"), longText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit box;
        CTypingLimit::Apply(&box, 6);
        box.setText(c.start);
        EXPECT_EQ(box.text(), c.start);   // the program's text is never cut
        box.setCursorPosition(c.cursor);
        box.insert(c.insert);             // the user's edit
        EXPECT_EQ(box.text(), c.expected);
    }
    // Typing on at the limit, key after key, adds nothing.
    {
        QLineEdit full;
        CTypingLimit::Apply(&full, 6);
        full.setText(QStringLiteral("abcdef"));
        full.setFocus();
        full.end(false);
        // Real key events, unlike the insert above, so the whole typing path is covered.
        QTest::keyClicks(&full, QStringLiteral("ghi"));
        EXPECT_EQ(full.text(), QStringLiteral("abcdef"));
    }
    // Deleting from a longer stored text works.
    QLineEdit box;
    CTypingLimit::Apply(&box, 6);
    box.setText(longText);
    box.setCursorPosition(10);
    // The result, 9 characters, is still over the limit of 6. An edit that shortens the text has
    // to pass all the same, or the user could not work such a text down.
    box.backspace();
    EXPECT_EQ(box.text(), QStringLiteral("abcdefghi"));
    // A selection replaced by a longer paste keeps only what fits.
    int cursor = 0;
    bool refused = false;
    // The edit replaced "bc" by "XYZW". The kept parts "a" and "def" take 4 of the 6, so two of
    // the new characters fit: "aXYdef". The cursor ends behind them at 3, and the edit does not
    // count as refused because part of it went in.
    EXPECT_EQ(CTypingLimit::Bounded(QStringLiteral("abcdef"), QStringLiteral("aXYZWdef"), 6, cursor, refused),
              QStringLiteral("aXYdef"));
    EXPECT_FALSE(refused);
    EXPECT_EQ(cursor, 3);
}

TEST_F(DialogFormTest, TheKeyFilterJudgesTypedCharactersOnly)
{
    struct Case {
        const char* what;
        bool letters;
        bool digits;
        QString typed;
        QString expected;
        int beeps;
    };
    // Each refused character beeps once and the typing goes on after it: "7x8" leaves "78" with
    // one beep. The underscore counts as a letter here.
    const Case cases[] = {
        {"letters and underscore", true, false, QStringLiteral("aZ_"), QStringLiteral("aZ_"), 0},
        {"a digit in a letters box", true, false, QStringLiteral("a1"), QStringLiteral("a"), 1},
        {"digits box", false, true, QStringLiteral("7x8"), QStringLiteral("78"), 1},
        {"blank and punctuation", true, true, QStringLiteral("a b-c"), QStringLiteral("abc"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        QLineEdit box;
        InstallKeyFilter(&box, c.letters, c.digits, true);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text(), c.expected);
        EXPECT_EQ(ui().beepCount, c.beeps);
    }
    // Pasted text passes; the object's setter cleans it.
    QLineEdit box;
    InstallKeyFilter(&box, true, false, true);
    // insert() sends no key events, so the filter does not see the blank and the digit that it
    // would refuse when typed.
    box.insert(QStringLiteral("a b1"));
    EXPECT_EQ(box.text(), QStringLiteral("a b1"));
}

TEST_F(DialogFormTest, FocusHandlersRunOnMovesInsideTheDialogOnly)
{
    SmallDialogForm form;
    CFocusTracker tracker(&form);
    QStringList events;
    // The handlers write into one list, so the order of lost and got can be checked, not just
    // their number.
    tracker.OnGotFocus(form.first, [&] { events.append(QStringLiteral("got first")); });
    tracker.OnLostFocus(form.first, [&] { events.append(QStringLiteral("lost first")); });
    tracker.OnGotFocus(form.second, [&] { events.append(QStringLiteral("got second")); });
    tracker.SelectAllOnFocus(form.second);
    form.second->setText(QStringLiteral("text"));
    Open(form);
    form.activateWindow();
    Settle();
    if (QApplication::activeWindow() != &form)
        GTEST_SKIP() << "the platform does not activate windows";
    form.first->setFocus();
    Settle();
    // Opening the form and setting the focus may already have run handlers; only what the next
    // step causes is to be counted.
    events.clear();
    // Tab to the second box: lost, got, and its text selected.
    QTest::keyClick(form.first, Qt::Key_Tab);
    Settle();
    // The box being left is told first, so its handler can finish its work before the next box's
    // handler starts.
    EXPECT_EQ(events, (QStringList{QStringLiteral("lost first"), QStringLiteral("got second")}));
    EXPECT_EQ(form.second->selectedText(), QStringLiteral("text"));
    // Another window takes the activation and gives it back: nothing.
    events.clear();
    {
        // The block's end destroys the sub-dialog, and with it the activation is free to return to
        // the form.
        QDialog sub(&form);
        sub.show();
        sub.activateWindow();
        Settle();
    }
    form.activateWindow();
    Settle();
    EXPECT_TRUE(events.isEmpty()) << events.join(QStringLiteral(", ")).toStdString();
    // The busy state takes the focus widget and gives it back quietly.
    form.first->setFocus();
    Settle();
    events.clear();
    // Disabling the form makes Qt drop the focus widget. To the handlers that must not look like
    // the user leaving the box, or a LostFocus check would run every time work starts.
    SetBusyCursor(&form, true);
    EXPECT_EQ(form.focusWidget(), nullptr);
    SetBusyCursor(&form, false);
    Settle();
    EXPECT_EQ(form.focusWidget(), form.first);
    EXPECT_TRUE(events.isEmpty()) << events.join(QStringLiteral(", ")).toStdString();
}

// A press on OK moves the focus from a box whose LostFocus handler goes busy
// and runs pending events. When the release comes in while the dialog is
// busy (during that work, or after it while the busy state lasts), OK runs
// once after the work and after the busy state is over if the release was
// over OK, and nothing runs if it was elsewhere; a release after the work
// and the busy state is an ordinary click. OK is never left pressed.
TEST_F(DialogFormTest, APressThatMovesTheFocusIntoABusyHandlerKeepsItsClick)
{
    // One row says when the button is let go, where, and whether the handler leaves the busy state
    // on for the test to end later; the events are then expected in that order.
    struct ReleaseCase {
        const char* name;
        bool duringWork;
        bool overOK;
        bool busyLeftOn;
        QStringList events;
    };
    const QString lost = QStringLiteral("lost");
    const QString ok = QStringLiteral("OK");
    const ReleaseCase cases[] = {
        {"released over OK", true, true, false, {lost, ok}},
        {"released elsewhere", true, false, false, {lost}},
        {"released over OK, busy state ended later", true, true, true, {lost, ok}},
        {"released over OK after the work", false, true, false, {lost, ok}},
        {"released over OK after the work, still busy", false, true, true, {lost, ok}},
        {"released elsewhere after the work, still busy", false, false, true, {lost}},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDialogForm form;
        CFocusTracker tracker(&form);
        QStringList events;
        QWindow* window = nullptr;
        QPoint releaseAt;
        // The window and the release point are captured by reference and filled in further down,
        // before the press that makes this handler run.
        tracker.OnLostFocus(form.first, [&] {
            // The form is disabled here in the middle of the press on OK, so Qt alone would not
            // deliver the release to the button as a click.
            SetBusyCursor(&form, true);
            // The user lets go while the work runs.
            if (c.duringWork)
                QTimer::singleShot(0, &form, [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, releaseAt); });
            // The queued release has to come in before the busy state ends; two passes also let
            // through whatever the first one queued.
            QApplication::processEvents();
            QApplication::processEvents();
            if (!c.busyLeftOn)
                SetBusyCursor(&form, false);
            // The click waits for the handler to end.
            QApplication::processEvents();
            // Noted at the very end of the handler, so "OK" after "lost" proves that the click
            // waited for all of it, including the last pass of events.
            events.append(lost);
        });
        QObject::connect(form.ok, &QPushButton::clicked, &form, [&] { events.append(ok); });
        Open(form);
        form.activateWindow();
        Settle();
        if (QApplication::activeWindow() != &form)
            GTEST_SKIP() << "the platform does not activate windows";
        form.first->setFocus();
        Settle();
        // The native window exists only once the form has been shown, so it is fetched after Open.
        window = form.windowHandle();
        ASSERT_NE(window, nullptr);
        const auto inWindow = [&](QWidget* control) {
            return window->mapFromGlobal(control->mapToGlobal(control->rect().center()));
        };
        // The second text box serves as the place elsewhere.
        releaseAt = inWindow(c.overOK ? static_cast<QWidget*>(form.ok) : form.second);
        // The press goes to the window and not to the button, so that Qt itself finds the widget
        // under it and moves the focus, as with a real mouse.
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(form.ok));
        Settle();
        // In these rows the handler is over, but with busyLeftOn the form is still disabled when
        // the release arrives.
        if (!c.duringWork)
            QTest::mouseRelease(window, Qt::LeftButton, {}, releaseAt);
        if (c.busyLeftOn) {
            Settle();
            // Everything pending has run, yet OK must still be waiting, because the busy state
            // lasts.
            EXPECT_EQ(events, QStringList{lost});
            SetBusyCursor(&form, false);
        }
        Settle();
        EXPECT_EQ(events, c.events) << events.join(QStringLiteral(", ")).toStdString();
        // OK passes validation and hides the form, so one validation goes with a hidden form and
        // none with a visible one.
        EXPECT_EQ(form.validations, c.overOK ? 1 : 0);
        EXPECT_EQ(form.isVisible(), !c.overOK);
        EXPECT_FALSE(form.ok->isDown());
        // Nothing more comes later.
        Settle();
        // Checked again after another round of events: a kept click that ran a second time would
        // show here.
        EXPECT_EQ(form.validations, c.overOK ? 1 : 0);
    }
}

TEST_F(DialogFormTest, TheBusyStateGivesTheFocusWidgetBack)
{
    SmallDialogForm form;
    Open(form);
    form.second->setFocus();
    Settle();
    ASSERT_EQ(form.focusWidget(), form.second);
    SetBusyCursor(&form, true);
    SetBusyCursor(&form, false);
    EXPECT_EQ(form.focusWidget(), form.second);
    {
        // The inner block ends while the cursor object is still busy; its destruction alone has to
        // enable the form and return the focus.
        CBusyCursor busy;
        busy.Initialize(&form);
        busy.SetBusyCursor(true);
        EXPECT_FALSE(form.isEnabled());
    }
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(form.focusWidget(), form.second);
}

} // namespace
