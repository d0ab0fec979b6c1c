// The Before/After Scripts editor driven headless: its page model, keys,
// Paste Insert, layout and syntax check, and the document's command around
// it.

#include "frmEditBeforeAfterScripts.h"

#include "IDatabaseSyntaxCheck.h"
#include "ctlSQLTextBox.h"
#include "modGraphicsValues.h"
#include "sql/GenerationDialogsTestFixture.h"
#include "support/FakeDatabaseSyntaxCheck.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>

namespace {

// Operates the before and after script editor through its real widgets, typing and clicking as a
// user would. ScriptControls finds the widgets by object name, Type and PlaceCaret work on the
// text boxes, and the fixture's Open builds and shows an editor on the document's scripts. Most
// tests then act on the form and read the pages back from its boxes or through GetFormValues. The
// last test lets the document open the editor itself, to check when the edited pages reach the
// document. Pages count from 1, while the page lists count from index 0.
struct ScriptControls {
    explicit ScriptControls(const QWidget& form)
        : tabScripts(form.findChild<QTabWidget*>(QStringLiteral("tabScripts"))),
          fraScripts_0(form.findChild<QGroupBox*>(QStringLiteral("fraScripts_0"))),
          fraScripts_1(form.findChild<QGroupBox*>(QStringLiteral("fraScripts_1"))),
          cmbBeforeScriptPages(form.findChild<QComboBox*>(QStringLiteral("cmbBeforeScriptPages"))),
          cmbAfterScriptPages(form.findChild<QComboBox*>(QStringLiteral("cmbAfterScriptPages"))),
          cmbTableInserts(form.findChild<QComboBox*>(QStringLiteral("cmbTableInserts"))),
          btnInsert(form.findChild<QPushButton*>(QStringLiteral("btnInsert"))),
          btnBeforeScriptPageUp(form.findChild<QPushButton*>(QStringLiteral("btnBeforeScriptPageUp"))),
          btnBeforeScriptPageDown(form.findChild<QPushButton*>(QStringLiteral("btnBeforeScriptPageDown"))),
          btnAfterScriptPageDown(form.findChild<QPushButton*>(QStringLiteral("btnAfterScriptPageDown"))),
          btnValidateBeforeScriptSyntax(form.findChild<QPushButton*>(QStringLiteral("btnValidateBeforeScriptSyntax"))),
          btnValidateAfterScriptSyntax(form.findChild<QPushButton*>(QStringLiteral("btnValidateAfterScriptSyntax"))),
          btnOK(form.findChild<QPushButton*>(QStringLiteral("btnOK"))),
          btnCancel(form.findChild<QPushButton*>(QStringLiteral("btnCancel")))
    {
    }
    // The pointers belong to the form, so a ScriptControls must not be used after its form is
    // destroyed, which the next call of Open does.
    QTabWidget* tabScripts;
    QGroupBox* fraScripts_0;
    QGroupBox* fraScripts_1;
    QComboBox* cmbBeforeScriptPages;
    QComboBox* cmbAfterScriptPages;
    QComboBox* cmbTableInserts;
    QPushButton* btnInsert;
    QPushButton* btnBeforeScriptPageUp;
    QPushButton* btnBeforeScriptPageDown;
    QPushButton* btnAfterScriptPageDown;
    QPushButton* btnValidateBeforeScriptSyntax;
    QPushButton* btnValidateAfterScriptSyntax;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// The document's dialogs with the real script editor.
class RealScriptEditor : public HeadlessDocumentDialogs {
public:
    // A new editor is built for each request and its ownership passes to the caller.
    std::unique_ptr<IEditBeforeAfterScriptsDialog> NewEditBeforeAfterScripts() override
    {
        return std::make_unique<frmEditBeforeAfterScripts>();
    }
};

// The text goes in at the caret, which is at the start of a newly opened page. Typing x into the
// first page therefore gives xPRINT 'b1'.
void Type(ctlSQLTextBox* box, const QString& text)
{
    box->hWnd()->setFocus();
    QTest::keyClicks(box->hWnd(), text);
}

// Selects from start to end, or only places the caret when both are equal. Positions are those of
// the text document, where a line break counts as one character even though Text returns it as
// two.
void PlaceCaret(ctlSQLTextBox* box, int start, int end)
{
    QTextCursor cursor = box->hWnd()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    box->hWnd()->setTextCursor(cursor);
}

} // namespace

class EditBeforeAfterScriptsTest : public GenerationDialogsTest {
protected:
    void SetUp() override
    {
        GenerationDialogsTest::SetUp();
        InstallDatabaseSyntaxCheck(&syntaxCheck);
        // Page 2 is left empty between pages 1 and 3, so the tests can tell pages kept in place
        // from pages moved up.
        dbs->setStrBeforeScript(1, QStringLiteral("PRINT 'b1'"));
        dbs->setStrBeforeScript(3, QStringLiteral("PRINT 'b3'"));
        dbs->setStrAfterScript(1, QStringLiteral("PRINT 'a1'"));
    }
    void TearDown() override
    {
        // The editor works on the document and may use the syntax check, so it goes first, before
        // either is taken away.
        dialog.reset();
        InstallDatabaseSyntaxCheck(nullptr);
        GenerationDialogsTest::TearDown();
    }
    // Opens a new editor and destroys the one before it, so references from an earlier call become
    // invalid. The form is shown without blocking, and the test goes on working with it directly.
    frmEditBeforeAfterScripts& Open(bool before = true)
    {
        dialog = std::make_unique<frmEditBeforeAfterScripts>();
        dialog->SetFormValues(dbs.get(), before);
        ShowAndActivate(*dialog);
        return *dialog;
    }
    // GetFormValues always fills both lists; this picks one. It can be called while the editor is
    // open and reads the current state.
    QStringList Pages(bool before) const
    {
        QStringList beforePages;
        QStringList afterPages;
        dialog->GetFormValues(beforePages, afterPages);
        return before ? beforePages : afterPages;
    }

    testsupport::FakeDatabaseSyntaxCheck syntaxCheck;
    std::unique_ptr<frmEditBeforeAfterScripts> dialog;
};

TEST_F(EditBeforeAfterScriptsTest, PagesSwitchKeepTheirTextsAndCountChanges)
{
    // Each row runs its act on a new editor, and dirty states whether the form must then report a
    // change. The expectations run before OK is clicked, while the boxes can still be read.
    struct Case {
        const char* name;
        std::function<void(frmEditBeforeAfterScripts&, const ScriptControls&)> act;
        bool dirty;
        std::function<void(frmEditBeforeAfterScripts&, const ScriptControls&)> expect;
    };
    const Case cases[] = {
        {"page up on page 1 beeps",
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) { c.btnBeforeScriptPageUp->click(); }, false,
         [this](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             EXPECT_EQ(ui().beepCount, 1);
             EXPECT_EQ(c.cmbBeforeScriptPages->currentIndex(), 0);
         }},
        {"page down on page 10 beeps",
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             // Index 9 is page 10, the last one, so the next click has nowhere to go and must beep
             // without moving.
             c.cmbBeforeScriptPages->setCurrentIndex(9);
             c.btnBeforeScriptPageDown->click();
         },
         false,
         [this](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             EXPECT_EQ(ui().beepCount, 1);
             EXPECT_EQ(c.cmbBeforeScriptPages->currentIndex(), 9);
         }},
        {"choosing the page shown keeps the undo history",
         [](frmEditBeforeAfterScripts& f, const ScriptControls& c) {
             Type(f.rtbBeforeScript(), QStringLiteral("x"));
             // Page 1 is already shown, so choosing it must not reload the box; a reload would
             // drop the undo history.
             c.cmbBeforeScriptPages->setCurrentIndex(0);
         },
         true,
         [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
             EXPECT_GT(f.rtbBeforeScript()->lngUndoPointCount(), 0);
         }},
        {"a page edited, left and shown again keeps its text, with no undo history",
         [](frmEditBeforeAfterScripts& f, const ScriptControls& c) {
             Type(f.rtbBeforeScript(), QStringLiteral("x"));
             c.btnBeforeScriptPageDown->click();
             // Page 2 has no script, so an empty box shows that page 1 was really put away.
             EXPECT_EQ(f.rtbBeforeScript()->Text(), QString());
             c.btnBeforeScriptPageUp->click();
         },
         true,
         [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
             EXPECT_EQ(f.rtbBeforeScript()->Text(), QStringLiteral("xPRINT 'b1'"));
             EXPECT_EQ(f.rtbBeforeScript()->lngUndoPointCount(), 0);
             // Showing a page again resets the box's own flag, so the form has to remember the
             // change separately. That is why this row still expects the form to be dirty.
             EXPECT_FALSE(f.rtbBeforeScript()->blnDirty());
         }},
        {"leaving pages unedited records no change",
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             c.cmbBeforeScriptPages->setCurrentIndex(2);
             c.cmbAfterScriptPages->setCurrentIndex(5);
         },
         false,
         [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
             EXPECT_EQ(f.rtbBeforeScript()->Text(), QStringLiteral("PRINT 'b3'"));
         }},
        {"an undone edit still counts",
         [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
             Type(f.rtbBeforeScript(), QStringLiteral("x"));
             // Undo brings the old text back but does not take the change back, so the form stays
             // dirty.
             QTest::keyClick(f.rtbBeforeScript()->hWnd(), Qt::Key_Z, Qt::ControlModifier);
         },
         true,
         [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
             EXPECT_EQ(f.rtbBeforeScript()->Text(), QStringLiteral("PRINT 'b1'"));
         }},
        {"switching tabs stores nothing and loses nothing",
         [](frmEditBeforeAfterScripts& f, const ScriptControls& c) {
             Type(f.rtbBeforeScript(), QStringLiteral("x"));
             c.tabScripts->setCurrentIndex(1);
             // Only the frame of the visible tab is enabled; the hidden one is disabled so that
             // its controls cannot take keys or focus.
             EXPECT_FALSE(c.fraScripts_0->isEnabled());
             EXPECT_TRUE(c.fraScripts_1->isEnabled());
             c.tabScripts->setCurrentIndex(0);
         },
         true,
         [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
             EXPECT_EQ(f.rtbBeforeScript()->Text(), QStringLiteral("xPRINT 'b1'"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().Clear();
        frmEditBeforeAfterScripts& form = Open();
        const ScriptControls controls(form);
        c.act(form, controls);
        EXPECT_EQ(form.blnDirty(), c.dirty);
        c.expect(form, controls);
        controls.btnOK->click();
        // OK without a change gives 2, the same result as Cancel, so a caller has nothing to
        // store.
        EXPECT_EQ(form.GetResult(), c.dirty ? 1 : 2);
    }
}

TEST_F(EditBeforeAfterScriptsTest, GetFormValuesHandsBackEveryPageInPlaceWithTheShownPagesFromTheirBoxes)
{
    frmEditBeforeAfterScripts& form = Open();
    const ScriptControls c(form);
    c.cmbBeforeScriptPages->setCurrentIndex(1);
    Type(form.rtbBeforeScript(), QStringLiteral("page two"));
    c.tabScripts->setCurrentIndex(1);
    Type(form.rtbAfterScript(), QStringLiteral("-- "));
    // Both pages are read while they are still shown and not yet put away, so their texts must
    // come from the boxes and not from the stored pages.
    const QStringList before = Pages(true);
    const QStringList after = Pages(false);
    // Ten pages and an unused slot 0 make 11 entries, so a page number serves directly as the
    // index.
    ASSERT_EQ(before.size(), 11);
    ASSERT_EQ(after.size(), 11);
    EXPECT_EQ(before[1], QStringLiteral("PRINT 'b1'"));
    EXPECT_EQ(before[2], QStringLiteral("page two"));
    EXPECT_EQ(before[3], QStringLiteral("PRINT 'b3'"));
    EXPECT_EQ(before[4], QString());
    EXPECT_EQ(after[1], QStringLiteral("-- PRINT 'a1'"));
}

TEST_F(EditBeforeAfterScriptsTest, CancelAsksOnlyAfterAChangeAndTheAfterTabOpensWhenAsked)
{
    frmEditBeforeAfterScripts& form = Open();
    const ScriptControls c(form);
    ui().Clear();
    // Nothing was edited, so Cancel closes at once without a question.
    c.btnCancel->click();
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_FALSE(form.isVisible());

    for (const int answer : {vbNo, vbYes}) {
        frmEditBeforeAfterScripts& changed = Open();
        Type(changed.rtbBeforeScript(), QStringLiteral("x"));
        ui().Clear();
        ui().queuedAnswers = {answer};
        // Closing the window must ask the same question as the Cancel button. No keeps the editor
        // open, Yes closes it.
        changed.close();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Before/After Scripts?"));
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?"));
        EXPECT_EQ(changed.isVisible(), answer == vbNo);
        EXPECT_EQ(changed.rtbBeforeScript()->Text(), QStringLiteral("xPRINT 'b1'"));
        // The result is 2 even while the editor is still open, so only a successful OK can turn it
        // into 1.
        EXPECT_EQ(changed.GetResult(), 2);
    }

    frmEditBeforeAfterScripts& after = Open(false);
    const ScriptControls a(after);
    EXPECT_EQ(a.tabScripts->currentIndex(), 1);
    EXPECT_FALSE(a.fraScripts_0->isEnabled());
    EXPECT_TRUE(a.fraScripts_1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), after.rtbAfterScript()->hWnd());
    EXPECT_EQ(after.rtbBeforeScript()->Text(), QStringLiteral("PRINT 'b1'"));
    // The document has no tables in this test, so there is nothing to insert and the button is
    // disabled. The shortcut must respect that too: it beeps and leaves the text alone.
    EXPECT_EQ(a.cmbTableInserts->count(), 0);
    EXPECT_FALSE(a.btnInsert->isEnabled());
    ui().Clear();
    QTest::keyClick(after.rtbAfterScript()->hWnd(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(ui().beepCount, 1);
    EXPECT_EQ(after.rtbAfterScript()->Text(), QStringLiteral("PRINT 'a1'"));
}

TEST_F(EditBeforeAfterScriptsTest, KeysActByTabFocusAndExactModifiers)
{
    // The tables are added in reverse order. The rows below rely on the list sorting them, with
    // Alpha selected first and Beta after it.
    AddTable(QStringLiteral("Beta"), {{QStringLiteral("B"), QStringLiteral("int")}});
    AddTable(QStringLiteral("Alpha"), {{QStringLiteral("A"), QStringLiteral("int")}});
    // Each row opens the given tab, puts the focus where its function says and sends one key. The
    // modifiers have to match exactly, so Alt+Shift+PageDown must not act like Alt+PageDown.
    struct Case {
        const char* name;
        int tab;
        std::function<QWidget*(frmEditBeforeAfterScripts&, const ScriptControls&)> focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void(frmEditBeforeAfterScripts&, const ScriptControls&)> expect;
        int beeps;
    };
    const auto before = [](frmEditBeforeAfterScripts& f, const ScriptControls&) -> QWidget* {
        return f.rtbBeforeScript()->hWnd();
    };
    const auto after = [](frmEditBeforeAfterScripts& f, const ScriptControls&) -> QWidget* {
        return f.rtbAfterScript()->hWnd();
    };
    const auto list = [](frmEditBeforeAfterScripts&, const ScriptControls& c) -> QWidget* {
        return c.cmbTableInserts;
    };
    // Alpha is the table selected at the start, so its statement shows that the key pasted the
    // current choice.
    const auto pasted = [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
        EXPECT_TRUE(f.rtbAfterScript()->Text().contains(QStringLiteral("INSERT INTO Alpha")));
    };
    const Case cases[] = {
        {"Alt+PageDown, before tab", 0, before, Qt::Key_PageDown, Qt::AltModifier,
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             // Only the page list of the visible tab may move; the other one stays on its page.
             EXPECT_EQ(c.cmbBeforeScriptPages->currentIndex(), 1);
             EXPECT_EQ(c.cmbAfterScriptPages->currentIndex(), 0);
         },
         0},
        {"Alt+PageUp on page 1 beeps", 0, before, Qt::Key_PageUp, Qt::AltModifier,
         [](frmEditBeforeAfterScripts&, const ScriptControls&) {}, 1},
        {"Alt+Shift+PageDown is not handled", 0, before, Qt::Key_PageDown, Qt::AltModifier | Qt::ShiftModifier,
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             EXPECT_EQ(c.cmbBeforeScriptPages->currentIndex(), 0);
         },
         0},
        {"Alt+PageDown, after tab, focus in the list", 1, list, Qt::Key_PageDown, Qt::AltModifier,
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             // The focus is in the table list here, so the page keys depend on the visible tab and
             // not on the text box having the focus.
             EXPECT_EQ(c.cmbAfterScriptPages->currentIndex(), 1);
             EXPECT_EQ(c.cmbBeforeScriptPages->currentIndex(), 0);
         },
         0},
        {"Alt+I pastes on the after tab", 1, after, Qt::Key_I, Qt::AltModifier, pasted, 0},
        {"Alt+I on the before tab pastes nothing", 0, before, Qt::Key_I, Qt::AltModifier,
         [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
             EXPECT_EQ(f.rtbAfterScript()->Text(), QStringLiteral("PRINT 'a1'"));
         },
         0},
        {"Alt+Down moves down the table list", 1, list, Qt::Key_Down, Qt::AltModifier,
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             EXPECT_EQ(c.cmbTableInserts->currentText(), QStringLiteral("Beta"));
         },
         0},
        {"Alt+Up on the first table does nothing and never beeps", 1, list, Qt::Key_Up, Qt::AltModifier,
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             EXPECT_EQ(c.cmbTableInserts->currentText(), QStringLiteral("Alpha"));
         },
         0},
        {"Enter in the table list pastes", 1, list, Qt::Key_Return, Qt::NoModifier, pasted, 0},
        {"Shift+Enter in the table list pastes", 1, list, Qt::Key_Return, Qt::ShiftModifier, pasted, 0},
        {"Ctrl+Enter in the table list pastes", 1, list, Qt::Key_Return, Qt::ControlModifier, pasted, 0},
        {"Alt+Enter in the table list maximizes instead", 1, list, Qt::Key_Return, Qt::AltModifier,
         [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
             // Alt+Enter must reach the form and not the list, otherwise it would paste a
             // statement as the other Enter keys do.
             EXPECT_TRUE(f.isMaximized());
             EXPECT_EQ(f.rtbAfterScript()->Text(), QStringLiteral("PRINT 'a1'"));
         },
         0},
        {"Ctrl+Tab leaves the before box forward", 0, before, Qt::Key_Tab, Qt::ControlModifier,
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             EXPECT_EQ(QApplication::focusWidget(), c.btnValidateBeforeScriptSyntax);
             EXPECT_EQ(c.tabScripts->currentIndex(), 0);
         },
         0},
        {"Ctrl+Tab leaves the after box for the table list", 1, after, Qt::Key_Tab, Qt::ControlModifier,
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             EXPECT_EQ(QApplication::focusWidget(), c.cmbTableInserts);
             EXPECT_EQ(c.tabScripts->currentIndex(), 1);
         },
         0},
        {"Shift+Tab leaves the before box backward without un-indenting", 0, before, Qt::Key_Backtab,
         Qt::ShiftModifier,
         [](frmEditBeforeAfterScripts& f, const ScriptControls& c) {
             // The text is compared as well, because Shift+Tab inside the box could also be taken
             // as a command to un-indent.
             EXPECT_EQ(QApplication::focusWidget(), c.btnBeforeScriptPageDown);
             EXPECT_EQ(f.rtbBeforeScript()->Text(), QStringLiteral("PRINT 'b1'"));
         },
         0},
        {"Ctrl+Shift+Tab leaves the after box backward", 1, after, Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier,
         [](frmEditBeforeAfterScripts&, const ScriptControls& c) {
             EXPECT_EQ(QApplication::focusWidget(), c.btnAfterScriptPageDown);
         },
         0},
        {"plain Tab indents", 0, before, Qt::Key_Tab, Qt::NoModifier,
         [](frmEditBeforeAfterScripts& f, const ScriptControls&) {
             // Only the fact of a change is checked, not the width of the indent, and the focus
             // must stay in the box.
             EXPECT_NE(f.rtbBeforeScript()->Text(), QStringLiteral("PRINT 'b1'"));
             EXPECT_EQ(QApplication::focusWidget(), f.rtbBeforeScript()->hWnd());
         },
         0},
        {"Ctrl+S checks the visible page", 1, list, Qt::Key_S, Qt::ControlModifier,
         [this](frmEditBeforeAfterScripts&, const ScriptControls&) {
             // The after tab is visible and the focus is in its table list, so the check has to
             // pick the page by tab and send its text once.
             EXPECT_EQ(syntaxCheck.texts, QStringList({QStringLiteral("PRINT 'a1'")}));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        syntaxCheck.texts.clear();
        frmEditBeforeAfterScripts& form = Open(c.tab == 0);
        const ScriptControls controls(form);
        QWidget* target = c.focus(form, controls);
        target->setFocus();
        QApplication::processEvents();
        // Opening the form and moving the focus may leave messages or beeps behind. Clearing them
        // here means the count below belongs to the one key.
        ui().Clear();
        QTest::keyClick(target, c.key, c.modifiers);
        QApplication::processEvents();
        c.expect(form, controls);
        EXPECT_EQ(ui().beepCount, c.beeps);
    }
}

TEST_F(EditBeforeAfterScriptsTest, PasteInsertPutsTheStatementOnLinesOfItsOwn)
{
    CTable* table = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("int")},
                                                        {QStringLiteral("Placed"), QStringLiteral("datetime")}});
    const QString statement = QStringLiteral("INSERT INTO Orders( OrderID, Placed )\r\nVALUES( , )");
    // The new line breaks depend on what surrounds the caret. In ab at position 1 there is text on
    // both sides, so a break goes before and after the statement; at position 2 only before it, at
    // 0 only after it, and in an empty box none is added. For the selection from 1 to 5 the break
    // counts as one character, so bc, the break and d are replaced, leaving a and ef.
    const struct {
        const char* name;
        QString text;
        int start, end;
        QString result;
    } cases[] = {
        {"an empty box", QString(), 0, 0, statement},
        {"the end of a line", QStringLiteral("ab"), 2, 2, QStringLiteral("ab\r\n") + statement},
        {"the middle of a line", QStringLiteral("ab"), 1, 1, QStringLiteral("a\r\n") + statement + QStringLiteral("\r\nb")},
        {"the start of a line", QStringLiteral("ab"), 0, 0, statement + QStringLiteral("\r\nab")},
        {"a selection over lines", QStringLiteral("abc\r\ndef"), 1, 5,
         QStringLiteral("a\r\n") + statement + QStringLiteral("\r\nef")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The script is stored before Open, because the editor takes its pages from the document
        // when it is set up.
        dbs->setStrAfterScript(1, c.text);
        frmEditBeforeAfterScripts& form = Open(false);
        const ScriptControls controls(form);
        // Each list entry carries its table's ID as data, and the only table is selected without
        // any action.
        ASSERT_EQ(controls.cmbTableInserts->currentData().toInt(), table->lngTableID());
        PlaceCaret(form.rtbAfterScript(), c.start, c.end);
        controls.btnInsert->click();
        EXPECT_EQ(form.rtbAfterScript()->Text().toStdString(), c.result.toStdString());
        EXPECT_TRUE(form.blnDirty());
    }
}

TEST_F(EditBeforeAfterScriptsTest, PasteInsertOfATableWithoutValueColumns)
{
    // A timestamp column is filled by the server, and the identity column added below gets its
    // number from it. Neither can be given a value, so both are left out of the statement.
    CTable* table = AddTable(QStringLiteral("Log"), {{QStringLiteral("Stamp"), QStringLiteral("timestamp")}});
    udtColumnProperties identity = Column(QStringLiteral("LogID"), QStringLiteral("int"));
    identity.blnIdentity = true;
    table->AddColumnSilently(identity, QString(), false, false);
    dbs->setStrAfterScript(1, QString());
    frmEditBeforeAfterScripts& form = Open(false);
    ScriptControls(form).btnInsert->click();
    // With no columns left the statement keeps its frame: two blanks in the first pair of brackets
    // and one in the second.
    EXPECT_EQ(form.rtbAfterScript()->Text(), QStringLiteral("INSERT INTO Log(  )\r\nVALUES( )"));
}

TEST_F(EditBeforeAfterScriptsTest, SyntaxCheckSendsOnlyTheVisiblePageUntrimmedAndWarnsAboutAnEmptyOne)
{
    dbs->setStrAfterScript(1, QString());
    frmEditBeforeAfterScripts& form = Open();
    const ScriptControls c(form);
    // The blanks typed in front must arrive at the check unchanged, since a trimmed text would no
    // longer match the page the user sees.
    Type(form.rtbBeforeScript(), QStringLiteral("  "));
    c.btnValidateBeforeScriptSyntax->click();
    EXPECT_EQ(syntaxCheck.texts, QStringList({QStringLiteral("  PRINT 'b1'")}));
    // The form has to be usable again after the check, and likewise after the warning further
    // down.
    EXPECT_TRUE(form.isEnabled());

    ui().Clear();
    c.tabScripts->setCurrentIndex(1);
    // A page holding only white space counts as empty, so the warning appears and nothing is sent.
    Type(form.rtbAfterScript(), QStringLiteral(" \t"));
    c.btnValidateAfterScriptSyntax->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("There must be After Script SQL to validate syntax."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Validate SQL Syntax Error"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);
    // The one text is still the Before page from the first check.
    EXPECT_EQ(syntaxCheck.texts.size(), 1);
    EXPECT_TRUE(form.isEnabled());

    // Open reads the scripts again, so the document is changed first. It also replaces the earlier
    // form, and the references above must not be used from here on.
    dbs->setStrBeforeScript(1, QString());
    dbs->setStrBeforeScript(3, QString());
    frmEditBeforeAfterScripts& emptyBefore = Open();
    ui().Clear();
    // Called directly, the check again follows the visible tab, which shows in the warning naming
    // the Before Script.
    emptyBefore.ValidateSQLSyntax();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("There must be Before Script SQL to validate syntax."));
}

TEST_F(EditBeforeAfterScriptsTest, MinimumSizeHoldsAndTheBoxesTakeTheRoom)
{
    frmEditBeforeAfterScripts& form = Open();
    // The sizes are in twips, 1440 to the inch. At 15 twips a pixel the minimum would be 400 by
    // 346 pixels and the preferred size 592 by 533.
    const QSize minimum(TwipsToPixels(6000, TwipsPerPixelX()), TwipsToPixels(5190, TwipsPerPixelY()));
    // At least the minimum, wider where the boxes' status bars need it.
    EXPECT_GE(form.minimumWidth(), minimum.width());
    EXPECT_EQ(form.minimumHeight(), minimum.height());
    EXPECT_EQ(form.sizeHint(), QSize(TwipsToPixels(8880, TwipsPerPixelX()), TwipsToPixels(7995, TwipsPerPixelY()))
                                   .expandedTo(form.minimumSize()));
    // A size far below the minimum is requested, and the form must stop at its limit.
    form.resize(10, 10);
    EXPECT_GE(form.width(), minimum.width());
    EXPECT_GE(form.height(), minimum.height());
    // The base width uses the form's real minimum, which can be larger than the constant. Starting
    // above it keeps the limit from swallowing part of the growth measured next.
    form.resize(form.minimumWidth() + 100, minimum.height() + 100);
    QApplication::processEvents();
    const QSize box = form.rtbBeforeScript()->size();
    form.resize(form.minimumWidth() + 300, minimum.height() + 250);
    QApplication::processEvents();
    // The form grew by 200 in width and 150 in height between the two sizes, and the text box must
    // take all of it while the other controls keep their size.
    EXPECT_EQ(form.rtbBeforeScript()->width(), box.width() + 200);
    EXPECT_EQ(form.rtbBeforeScript()->height(), box.height() + 150);
}

TEST_F(EditBeforeAfterScriptsTest, TheCommandTakesThePagesOnlyAfterOKWithAChange)
{
    RealScriptEditor real;
    // The document now opens the real editor. The pointer refers to a local object, so the
    // fixture's dialogs are put back at the end, before that object is destroyed.
    InstallDocumentDialogs(&real);
    const struct {
        const char* name;
        bool edit;
        bool ok;
        bool changed;
    } cases[] = {{"OK after an edit", true, true, true},
                 {"OK without a change", false, true, false},
                 {"Cancel after an edit", true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three pages are reset for each row, because a row that is accepted changes them in
        // the document.
        dbs->setStrBeforeScript(1, QStringLiteral("PRINT 'b1'"));
        dbs->setStrBeforeScript(2, QString());
        dbs->setStrBeforeScript(3, QStringLiteral("PRINT 'b3'"));
        dbs->setBlnDirty(false);
        // This must be registered before the command runs, since the command blocks until the
        // editor closes.
        WhenModalLoaded<frmEditBeforeAfterScripts>([&c](frmEditBeforeAfterScripts& form) {
            if (c.edit)
                form.rtbBeforeScript()->setSelText(QStringLiteral("-- new\r\n"));
            // The Yes is needed only where Cancel follows an edit; after OK it stays unused.
            HeadlessUI().queuedAnswers = {vbYes};
            (c.ok ? ScriptControls(form).btnOK : ScriptControls(form).btnCancel)->click();
        });
        // The command returns true only when OK and an edit come together; in the other two rows
        // the document's script must be as before.
        EXPECT_EQ(dbs->EditBeforeAfterScripts(true), c.changed);
        EXPECT_EQ(dbs->strBeforeScript(1), c.changed ? QStringLiteral("-- new\r\nPRINT 'b1'") : QStringLiteral("PRINT 'b1'"));
        if (c.changed) {
            // Page 2 was empty, so on storing, the text of page 3 moves up into it. GetFormValues
            // still had the gap, so the moving up happens in the command and not in the editor.
            EXPECT_EQ(dbs->strBeforeScript(2), QStringLiteral("PRINT 'b3'"));   // compacted
    }
    InstallDocumentDialogs(&documentDialogs);
        }
}
