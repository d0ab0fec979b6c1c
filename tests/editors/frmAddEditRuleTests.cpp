// The rule editor driven headless on a real document: protocol, caption,
// the live writes of name, owner and condition, OK's checks, Cancel, the
// syntax check, the keys and the layout.

#include "frmAddEditRule.h"

#include "IDatabaseSyntaxCheck.h"
#include "ctlSQLTextBox.h"
#include "modInputCodes.h"
#include "model/RuleTypeTestFixture.h"
#include "support/FakeDatabaseSyntaxCheck.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using textconstants::CRLF;

// Finds the editor's controls by object name. The pointers don't own the controls and are good
// only while that form lives, and a name that matches no child gives null.
struct RuleEditorControls {
    explicit RuleEditorControls(const QWidget* form)
        : txtRuleName(form->findChild<QLineEdit*>(QStringLiteral("txtRuleName"))),
          txtOwner(form->findChild<QLineEdit*>(QStringLiteral("txtOwner"))),
          btnValidateSyntax(form->findChild<QPushButton*>(QStringLiteral("btnValidateSyntax"))),
          btnOK(form->findChild<QPushButton*>(QStringLiteral("btnOK"))),
          btnCancel(form->findChild<QPushButton*>(QStringLiteral("btnCancel")))
    {
    }
    QLineEdit* txtRuleName;
    QLineEdit* txtOwner;
    QPushButton* btnValidateSyntax;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// The real rule editor behind the seam.
class RealRuleEditor : public HeadlessObjectDialogs {
public:
    // Hands out a fresh, hidden editor on each call, and the caller owns it. The insert test
    // installs this so that AddRule opens the real form.
    std::unique_ptr<IAddEditRuleDialog> NewAddEditRule() override { return std::make_unique<frmAddEditRule>(); }
};

// Keeps one rule, Positive, and at most one open editor per test. Tests open the editor through
// Open, act on its controls through Form and Surface, then compare the rule with what the boxes
// show.
class RuleEditorTest : public RuleTypeTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because NewRule and the recorder behind ui() belong
        // to it. Clearing the recorder last leaves each test with nothing recorded during set-up.
        RuleTypeTest::SetUp();
        positive = NewRule(QStringLiteral("Positive"));
        ui().Clear();
    }
    void TearDown() override
    {
        // The editor goes before the base tear-down, since it was given a raw pointer to the
        // document. The syntax check is then reset to null because the tests install one that
        // lives on their own stack.
        dialog.reset();
        InstallDatabaseSyntaxCheck(nullptr);
        RuleTypeTest::TearDown();
    }
    // Replaces any earlier editor with a new one for the rule. The values must be set before the
    // form opens, and the rule is passed by its ID, not by pointer. Control pointers fetched
    // before this call belong to the old form, so fetch them again through Form.
    frmAddEditRule& Open(CRule* rule, bool add = false)
    {
        dialog = std::make_unique<frmAddEditRule>();
        dialog->SetFormValues(add, dbs.get(), rule->lngRuleID());
        OpenDialog(*dialog);
        return *dialog;
    }
    RuleEditorControls Form() const { return RuleEditorControls(dialog.get()); }
    // The inner text widget of the SQL box. Focus and simulated keys must go here, while text and
    // menu commands go through rtbSQL itself.
    QPlainTextEdit* Surface() const { return dialog->rtbSQL()->hWnd(); }

    CRule* positive = nullptr;
    std::unique_ptr<frmAddEditRule> dialog;
};

// The owner is written to the rule at each change of the box, with no focus change needed. The
// caption follows the raw box text while the rule gets a cleaned copy: "my-own er" stays in box
// and caption but is stored as "myowner". An owner of spaces counts as none, so the caption has no
// dot.
TEST_F(RuleEditorTest, CaptionAndOwnerFollowTheBoxes)
{
    struct Case {
        const char* what;
        bool add;
        QString owner;        // pasted into the owner box
        QString caption;
        QString storedOwner;
    };
    const Case cases[] = {
        {"add, no owner", true, QString(), QStringLiteral("Add Rule Positive"), QString()},
        {"edit with owner", false, QStringLiteral("dbo"), QStringLiteral("Edit Rule dbo.Positive"), QStringLiteral("dbo")},
        {"owner of spaces", false, QStringLiteral("   "), QStringLiteral("Edit Rule Positive"), QString()},
        {"dropped characters", false, QStringLiteral("my-own er"), QStringLiteral("Edit Rule my-own er.Positive"),
         QStringLiteral("myowner")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one rule, so the owner stored by the previous case has to go before the
        // next form loads it.
        positive->setStrRuleOwner(QString());
        Open(positive, c.add);
        // Loading fills the boxes, which must not count as a change by the user.
        EXPECT_FALSE(dialog->blnDirty());
        // Setting the text directly sends no key events, so characters the key filter would refuse
        // still arrive, as they do with a paste.
        Form().txtOwner->setText(c.owner);
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        EXPECT_EQ(positive->strRuleOwner(), c.storedOwner);
        EXPECT_EQ(Form().txtOwner->text(), c.owner);
    }
}

// A length limit on the box would cut 200 characters while loading, and the live write would then
// shorten the stored owner. The checks before and after OK rule out both.
TEST_F(RuleEditorTest, ALongOwnerLoadsWholeAndStaysWhole)
{
    const QString owner(200, QLatin1Char('o'));
    positive->setStrRuleOwner(owner);
    Open(positive);
    EXPECT_EQ(Form().txtOwner->text(), owner);
    EXPECT_EQ(positive->strRuleOwner(), owner);
    EXPECT_FALSE(dialog->blnDirty());
    dialog->btnOK_Click();
    EXPECT_EQ(positive->strRuleOwner(), owner);
}

// Unlike the owner, the name waits for the focus to leave the box. "1Limit" is then stored as
// "Limit", yet the box keeps the typed text so that OK can still report the leading digit.
TEST_F(RuleEditorTest, TheNameIsWrittenAtFocusOutRepairedWhileTheBoxKeepsTheText)
{
    Open(positive);
    Form().txtRuleName->setFocus();
    Form().txtRuleName->setText(QStringLiteral("1Limit"));
    // Typing changes only the caption.
    EXPECT_EQ(positive->strRuleName(), QStringLiteral("Positive"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Rule 1Limit"));
    EXPECT_TRUE(dialog->blnDirty());
    // Moving the focus to the owner box is what triggers the write of the name.
    Form().txtOwner->setFocus();
    Settle();
    EXPECT_EQ(positive->strRuleName(), QStringLiteral("Limit"));
    EXPECT_EQ(Form().txtRuleName->text(), QStringLiteral("1Limit"));
    // OK refuses the leading digit the box still shows; the rule keeps the repair.
    dialog->btnOK_Click();
    EXPECT_EQ(positive->strRuleName(), QStringLiteral("Limit"));
}

// Covers three ways of changing the condition: typing, pasting from the menu and undoing from the
// menu. The first two reach the rule at once; for the undo, only the state after OK is checked.
TEST_F(RuleEditorTest, TheConditionIsWhatTheEditorShows)
{
    Open(positive);
    Surface()->setFocus();
    Surface()->selectAll();
    QTest::keyClicks(Surface(), QStringLiteral("@v < 10"));
    EXPECT_EQ(positive->strRuleSQL(), QStringLiteral("@v < 10"));
    // Pasted through the clipboard from the editor's menu: no key release.
    QApplication::clipboard()->setText(QStringLiteral(" AND @v > 1"));
    // The paste lands at the cursor, so it is moved to the end to make the new text follow "@v <
    // 10".
    Surface()->moveCursor(QTextCursor::End);
    dialog->rtbSQL()->EvaluateRightClickResult(SQLMenuPaste);
    EXPECT_EQ(positive->strRuleSQL(), QStringLiteral("@v < 10 AND @v > 1"));
    // Undone from the menu: no Change either; OK keeps what the editor shows.
    dialog->rtbSQL()->EvaluateRightClickResult(SQLMenuUndo);
    ASSERT_EQ(dialog->rtbSQL()->Text(), QStringLiteral("@v < 10"));
    dialog->btnOK_Click();
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_EQ(positive->strRuleSQL(), QStringLiteral("@v < 10"));
}

// Each case puts a name and a condition into a fresh form and presses OK. An accepted case closes
// with result 1 and no message; a refused one stays open and lists every problem in a single
// message.
TEST_F(RuleEditorTest, OKChecksAsATable)
{
    // These two supply the names to clash with. Rules and tables share one set of names, compared
    // without regard to case, so "taken" and "ORDERS" are both refused.
    NewRule(QStringLiteral("Taken"));
    AddTable(QStringLiteral("Orders"));
    const QString heading = QStringLiteral("Please correct the following error(s):") + CRLF + CRLF;
    struct Case {
        const char* what;
        QString name;
        QString condition;
        QString lines;      // empty: accepted
        // Where a row leaves this out, the stored name is not checked. The leading digit row sets
        // it to show that a refused OK still leaves the repaired "Limit" in the rule.
        QString stored;     // the rule's name afterwards
    };
    const Case cases[] = {
        {"valid", QStringLiteral("Limit"), QStringLiteral("@v > 0"), QString(), QStringLiteral("Limit")},
        {"blank", QString(), QStringLiteral("@v > 0"),
         QStringLiteral(" - Rule Root Name must not be blank") + CRLF + QStringLiteral(" - Rule name must be unique") + CRLF},
        {"another rule", QStringLiteral("taken"), QStringLiteral("@v > 0"),
         QStringLiteral(" - Rule name must be unique") + CRLF},
        {"a table in another case", QStringLiteral("ORDERS"), QStringLiteral("@v > 0"),
         QStringLiteral(" - Rule name must be unique") + CRLF},
        {"leading digit", QStringLiteral("2Limit"), QStringLiteral("@v > 0"),
         QStringLiteral(" - Rule name must not start with a number") + CRLF, QStringLiteral("Limit")},
        {"no condition", QStringLiteral("Limit"), QStringLiteral("   "),
         QStringLiteral(" - Rule must have AS SQL defined") + CRLF},
        {"several", QStringLiteral("3"), QString(),
         QStringLiteral(" - Rule name must not start with a number") + CRLF + QStringLiteral(" - Rule must have AS SQL defined") +
             CRLF},
        {"pasted blanks and hyphens", QStringLiteral("my rule-two"), QStringLiteral("@v > 0"), QString(),
         QStringLiteral("myruletwo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases write to the rule even when OK refuses, so name and condition are put back
        // before the form loads them.
        positive->setStrRuleName(QStringLiteral("Positive"));
        positive->setStrRuleSQL(QStringLiteral("@v > 0"));
        Open(positive);
        ui().Clear();
        // The focus is not moved after this, so OK itself has to write the name. That is how "my
        // rule-two" ends up stored as "myruletwo".
        Form().txtRuleName->setText(c.name);
        dialog->rtbSQL()->setText(c.condition);
        dialog->btnOK_Click();
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            EXPECT_EQ(dialog->GetResult(), 1);
            EXPECT_FALSE(dialog->isVisible());
        } else {
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            EXPECT_EQ(ui().messageBoxes[0].prompt, heading + c.lines);
            // The title is built from the caption as it stands, so "2Limit" in the box gives "Edit
            // Rule 2Limit Error".
            EXPECT_EQ(ui().messageBoxes[0].title, dialog->windowTitle() + QStringLiteral(" Error"));
            EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);
            EXPECT_TRUE(dialog->isVisible());
            // 2 is the result of a form that was not accepted, the same value that Cancel leaves.
            EXPECT_EQ(dialog->GetResult(), 2);
            EXPECT_EQ(Form().txtRuleName->text(), c.name);
        }
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(positive->strRuleName(), c.stored);
        }
    }
}

TEST_F(RuleEditorTest, CancelEscapeAndTheCloseBoxAskOnlyAfterAChange)
{
    struct Case {
        const char* what;
        // Each way of leaving is a callable, so that all of them run through the same checks.
        std::function<void(frmAddEditRule&)> end;
    };
    const Case cases[] = {
        {"Cancel", [](frmAddEditRule& form) { form.btnCancel_Click(); }},
        {"Escape", [](frmAddEditRule& form) { QTest::keyClick(RuleEditorControls(&form).txtOwner, Qt::Key_Escape); }},
        {"close box", [](frmAddEditRule& form) { form.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a change: no question.
        Open(positive);
        ui().Clear();
        c.end(*dialog);
        EXPECT_TRUE(ui().messageBoxes.empty());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->GetResult(), 2);
        // After one: the question with the caption; No keeps everything.
        Open(positive);
        Form().txtRuleName->setText(QStringLiteral("Other"));
        Surface()->setFocus();
        QTest::keyClicks(Surface(), QStringLiteral(" OR @v IS NULL"));
        // Taken before the attempt to leave, so that the comparison afterwards shows that
        // answering No lost nothing of the typed condition.
        const QString text = dialog->rtbSQL()->Text();
        ui().Clear();
        // The answer must be queued before the form is ended, as the question is asked and
        // answered within that call.
        ui().queuedAnswers.push_back(vbNo);
        c.end(*dialog);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit Rule Other?"));
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Form().txtRuleName->text(), QStringLiteral("Other"));
        EXPECT_EQ(dialog->rtbSQL()->Text(), text);
        // The name was written when the focus moved to the SQL box, and the condition as it was
        // typed. Both go back to their starting values, or the next case would load the edited
        // rule.
        positive->setStrRuleName(QStringLiteral("Positive"));
        positive->setStrRuleSQL(QStringLiteral("@value > 0"));
    }
}

// Return has two meanings, depending on the focus. In the SQL box it must reach the text and not
// trigger OK; in the name box it accepts the form.
TEST_F(RuleEditorTest, EnterPressesOKFromTheBoxesAndBreaksTheLineInTheEditor)
{
    Open(positive);
    Surface()->setFocus();
    Surface()->moveCursor(QTextCursor::End);
    QTest::keyClick(Surface(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    // Either line break character will do, because the test is about the break and not about how
    // the text encodes it.
    EXPECT_TRUE(dialog->rtbSQL()->Text().contains(QLatin1Char('\n')) ||
                dialog->rtbSQL()->Text().contains(QLatin1Char('\r')));
    Form().txtRuleName->setFocus();
    QTest::keyClick(Form().txtRuleName, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
}

// The text handed over is built from the stored rule, not from the boxes. The owner shows up
// because it is written live, giving "CREATE RULE dbo.Positive" as the first line.
TEST_F(RuleEditorTest, SyntaxCheckHandsOverTheRulesCreateText)
{
    testsupport::FakeDatabaseSyntaxCheck check;
    InstallDatabaseSyntaxCheck(&check);
    struct Case {
        const char* what;
        QString owner;
        QString text;
    };
    const Case cases[] = {
        {"without owner", QString(), QStringLiteral("CREATE RULE Positive") + CRLF + QStringLiteral("AS") + CRLF +
                                         QStringLiteral("@value > 0")},
        {"with owner", QStringLiteral("dbo"), QStringLiteral("CREATE RULE dbo.Positive") + CRLF + QStringLiteral("AS") +
                                                  CRLF + QStringLiteral("@value > 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case so that the count of one proves a single hand-over per click.
        check.texts.clear();
        Open(positive);
        Form().txtOwner->setText(c.owner);
        Form().btnValidateSyntax->click();
        ASSERT_EQ(check.texts.size(), 1);
        EXPECT_EQ(check.texts[0], c.text);
        // The form must be usable again once the check has returned.
        EXPECT_TRUE(dialog->isEnabled());
    }
    // Ctrl+S with the focus still in the name box: the stored name is used.
    check.texts.clear();
    // The last case left "dbo" in the rule, which would make the text start with "CREATE RULE
    // dbo.Positive".
    positive->setStrRuleOwner(QString());
    Open(positive);
    Form().txtRuleName->setFocus();
    Form().txtRuleName->setText(QStringLiteral("Typed"));
    // The shortcut leaves the focus where it is, so "Typed" has not been written yet and the text
    // still names Positive.
    QTest::keyClick(Form().txtRuleName, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(check.texts.size(), 1);
    EXPECT_TRUE(check.texts[0].startsWith(QStringLiteral("CREATE RULE Positive") + CRLF));
    EXPECT_EQ(Form().txtRuleName->text(), QStringLiteral("Typed"));
}

// A missing name or condition stops the check with one message listing what is needed. A condition
// of only blanks and line breaks counts as missing.
TEST_F(RuleEditorTest, SyntaxCheckPreconditionsHandNothingOver)
{
    testsupport::FakeDatabaseSyntaxCheck check;
    InstallDatabaseSyntaxCheck(&check);
    CRule* unnamed = NewRule();
    struct Case {
        const char* what;
        CRule* rule;
        QString condition;
        QString problems;
    };
    const Case cases[] = {
        {"no name", unnamed, QStringLiteral("@v > 0"), QStringLiteral(" - There must be a name for this Rule.")},
        {"no condition", positive, QStringLiteral(" \r\n "), QStringLiteral(" - There must be Rule SQL.")},
        {"both", unnamed, QString(),
         QStringLiteral(" - There must be a name for this Rule.") + CRLF + QStringLiteral(" - There must be Rule SQL.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.rule);
        dialog->rtbSQL()->setText(c.condition);
        ui().Clear();
        dialog->ValidateSQLSyntax();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("To validate SQL syntax:") + CRLF + SuperTrim(c.problems));
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Validate SQL Syntax Error"));
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);
        // The list is not cleared between cases, so being empty here also covers the cases before.
        EXPECT_TRUE(check.texts.isEmpty());
        EXPECT_TRUE(dialog->isEnabled());
    }
}

// The filter works on keys, not on text. A refused character costs one beep and leaves the box
// unchanged, while shortcuts and cursor keys must get through.
TEST_F(RuleEditorTest, KeyFilterAndFocusKeys)
{
    Open(positive);
    struct Case {
        const char* what;
        QString typed;
        QString shown;
        int beeps;
    };
    const Case cases[] = {
        {"letters, digits, underscore", QStringLiteral("aZ9_"), QStringLiteral("aZ9_"), 0},
        {"blank", QStringLiteral(" "), QString(), 1},
        {"hyphen", QStringLiteral("-"), QString(), 1},
    };
    for (QLineEdit* box : {Form().txtRuleName, Form().txtOwner}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            box->setFocus();
            box->clear();
            // The beep counter runs on across cases, so each one compares against its own starting
            // value.
            const int beeps = ui().beepCount;
            // Real key events are needed here, because setText would go round the filter.
            QTest::keyClicks(box, c.typed);
            EXPECT_EQ(box->text(), c.shown);
            EXPECT_EQ(ui().beepCount - beeps, c.beeps);
        }
        // Ctrl+V pastes what the filter would refuse; arrows and Home pass.
        box->clear();
        QApplication::clipboard()->setText(QStringLiteral("a-b"));
        const int beeps = ui().beepCount;
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Right);
        EXPECT_EQ(box->text(), QStringLiteral("a-b"));
        // The paste leaves the cursor at 3, Home takes it to 0 and Right to 1, so this one value
        // shows that both keys worked.
        EXPECT_EQ(box->cursorPosition(), 1);
        EXPECT_EQ(ui().beepCount, beeps);
    }
    // Ctrl+Tab and Ctrl+Shift+Tab leave the editor.
    struct Move {
        Qt::KeyboardModifiers modifiers;
        const char* focused;
    };
    for (const Move& m : {Move{Qt::ControlModifier, "btnValidateSyntax"},
                          Move{Qt::ControlModifier | Qt::ShiftModifier, "txtOwner"}}) {
        SCOPED_TRACE(m.focused);
        Surface()->setFocus();
        const QString before = dialog->rtbSQL()->Text();
        // The signal's handler may change the key, so it is passed as a variable. Setting it to 0
        // marks the key as used, which keeps a tab character out of the condition.
        int key = Qt::Key_Tab;
        int shift = ShiftState(m.modifiers);
        Q_EMIT dialog->rtbSQL()->KeyDown(key, shift);
        EXPECT_EQ(key, 0);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(m.focused));
        EXPECT_EQ(dialog->rtbSQL()->Text(), before);
    }
}

// Covers resizing, the minimum size, the centred buttons and the maximize key. The lower bound of
// 6000 / 15 comes to 400 pixels each way.
TEST_F(RuleEditorTest, LayoutMinimumAndAltEnter)
{
    Open(positive);
    const QSize minimum = dialog->minimumSize();
    EXPECT_GE(minimum.width(), 6000 / 15);
    EXPECT_GE(minimum.height(), 6000 / 15);
    dialog->resize(minimum);
    Settle();
    const QSize small = dialog->rtbSQL()->size();
    dialog->resize(minimum + QSize(300, 200));
    Settle();
    // The form grew by 300 by 200, and the SQL box must take nearly all of it: at least 250 in
    // width and 150 in height.
    EXPECT_GE(dialog->rtbSQL()->height(), small.height() + 150);
    EXPECT_GE(dialog->rtbSQL()->width(), small.width() + 250);
    const QRect ok = Form().btnOK->geometry();
    const QRect cancel = Form().btnCancel->geometry();
    EXPECT_EQ(ok.top(), cancel.top());
    // Compares the middle of the OK and Cancel pair with the middle of the form, allowing 8 pixels
    // for rounding and margins.
    EXPECT_LE(std::abs((ok.left() + cancel.right()) / 2 - dialog->width() / 2), 8);
    // Far below the minimum, so the form has to stop at its minimum size.
    dialog->resize(10, 10);
    EXPECT_GE(dialog->width(), minimum.width());
    EXPECT_GE(dialog->height(), minimum.height());
    // The hint is a smaller grey label.
    const auto* hint = dialog->findChild<QLabel*>(QStringLiteral("lblMaximize"));
    ASSERT_NE(hint, nullptr);
    EXPECT_LT(hint->font().pointSizeF(), QApplication::font().pointSizeF());
    // Alt+Enter toggles maximized and back, typing nothing.
    Surface()->setFocus();
    const QString before = dialog->rtbSQL()->Text();
    QTest::keyClick(Surface(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
    QTest::keyClick(Surface(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(dialog->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(dialog->rtbSQL()->Text(), before);
}

// Runs AddRule with the real form. OK must leave exactly one more rule, holding the entered
// values, and Cancel must leave the count as it was.
TEST_F(RuleEditorTest, InsertRuleThroughTheRealEditorIsOneAddAndCancelRemovesIt)
{
    RealRuleEditor editors;
    InstallObjectDialogs(&editors);
    struct Case {
        const char* what;
        bool ok;
    };
    for (const Case& c : {Case{"OK", true}, Case{"Cancel", false}}) {
        SCOPED_TRACE(c.what);
        const int32_t before = dbs->lngRuleCount();
        // AddRule blocks while its form is open, so the form has to be driven from a timer that
        // fires inside that wait. The second timer puts the work off to a later pass of the event
        // loop, giving the form time to become the active modal window. Capturing by reference
        // works because AddRule has not returned when this runs.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                auto* form = qobject_cast<frmAddEditRule*>(QApplication::activeModalWidget());
                ASSERT_NE(form, nullptr);
                // Only the first nine characters are compared, as the rest is the name the new
                // rule was given.
                EXPECT_EQ(form->windowTitle().left(9), QStringLiteral("Add Rule "));
                RuleEditorControls(form).txtRuleName->setText(QStringLiteral("Limit"));
                form->rtbSQL()->setText(QStringLiteral("@v BETWEEN 1 AND 9"));
                // Both boxes were changed, so Cancel will ask, and this answers yes. The OK case
                // asks nothing.
                ui().queuedAnswers.push_back(vbYes);
                if (c.ok)
                    form->btnOK_Click();
                else
                    form->btnCancel_Click();
            });
        });
        EXPECT_EQ(dbs->AddRule(), c.ok);
        EXPECT_EQ(dbs->lngRuleCount(), before + (c.ok ? 1 : 0));
        if (c.ok) {
            // Rules are counted from 1, so the count is also the index of the newest rule.
            CRule* added = dbs->clsRule(dbs->lngRuleCount());
            EXPECT_EQ(added->strRuleName(), QStringLiteral("Limit"));
            EXPECT_EQ(added->strRuleSQL(), QStringLiteral("@v BETWEEN 1 AND 9"));
            // The mark for a rule being edited must be gone once the form has closed.
            EXPECT_FALSE(added->blnBeingEdited());
        }
        ui().Clear();
    }
}

} // namespace
