// The stored-procedure and function editors driven headless on a real
// document: the caption read out of the text, the name checks, the wizard
// and its merge, the syntax check, Cancel, the keys and long texts.

#include "frmAddEditFunction.h"
#include "frmAddEditStoredProcedure.h"
#include "frmStoredProcedureWizard.h"

#include "CListView.h"
#include "CodeTextEditorTestFixture.h"
#include "ctlSQLTextBox.h"
#include "modSQLUtilities.h"

#include <QComboBox>
#include <QAction>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using textconstants::CRLF;

// Drives the stored-procedure and function editors through their public calls, synthetic clicks
// and key presses, then compares captions, message boxes, results and texts. A test makes a
// procedure or function, opens an editor on it with the helpers here, changes the text and reads
// back what the editor did. Message boxes are answered from a queue that must be filled before the
// step that raises them, and texts sent for a syntax check are collected in syntax. The wizard
// runs modally, so its answer has to be scheduled before the call or click that opens it. At most
// one editor of each kind exists at a time, and opening another destroys the one before.
class ProcedureEditorTest : public CodeTextEditorTest {
protected:
    // The editors were given the raw dbs pointer, so they are destroyed before the base fixture
    // tears down. Left to the member destructors, they would outlive that step.
    void TearDown() override
    {
        procedureEditor.reset();
        functionEditor.reset();
        CodeTextEditorTest::TearDown();
    }
    // Values are set before the window is shown, so the editor appears with its text loaded.
    // Assigning the new editor destroys the previous one, which makes any pointer taken from it,
    // such as its text surface, invalid. With tableID left at 0 no wizard opens by itself; a test
    // that passes a table must schedule its answer before show() and so cannot use this helper.
    frmAddEditStoredProcedure& OpenProcedure(CStoredProcedure* procedure, bool add = false, int32_t tableID = 0)
    {
        procedureEditor = std::make_unique<frmAddEditStoredProcedure>();
        procedureEditor->SetFormValues(add, dbs.get(), procedure->lngStoredProcedureID(), tableID);
        procedureEditor->show();
        Settle();
        return *procedureEditor;
    }
    frmAddEditFunction& OpenFunction(CFunction* function, bool add = false)
    {
        functionEditor = std::make_unique<frmAddEditFunction>();
        functionEditor->SetFormValues(add, dbs.get(), function->lngFunctionID());
        functionEditor->show();
        Settle();
        return *functionEditor;
    }
    // Runs the answer on the wizard once it has loaded, inside its modal loop.
    void WhenWizardOpens(std::function<void(frmStoredProcedureWizard&)> answer)
    {
        // The timer is a child of the editor, so an editor must already exist here, and a poll
        // that never finds a wizard ends with it. A timer is used because the call that opens the
        // wizard does not return until the wizard closes, while timers still fire inside that
        // nested loop.
        auto* poll = new QTimer(procedureEditor.get());
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, answer] {
            frmStoredProcedureWizard* wizard = procedureEditor ? procedureEditor->Wizard() : nullptr;
            // Being visible is not enough: until the form reports itself activated, its controls
            // may not be filled yet. Returning here simply waits for the next 5 ms tick.
            if (wizard == nullptr || !wizard->isVisible() || !wizard->blnFormActivated())
                return;
            // Stopped before the answer runs, since the answer can process events and a further
            // tick would run it a second time.
            poll->stop();
            // Deletion is deferred because this code runs inside the timer's own signal; deleting
            // it at once would destroy the running lambda together with the answer it holds.
            poll->deleteLater();
            answer(*wizard);
        });
        poll->start();
    }
    static void PressOK(frmStoredProcedureWizard& wizard)
    {
        QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    }
    static void PressCancel(frmStoredProcedureWizard& wizard)
    {
        QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    }
    static QStringList Ticked(const frmStoredProcedureWizard& wizard)
    {
        QStringList names;
        // The list counts its rows from 1, so the last valid row is ItemCount() itself. An empty
        // list gives no names.
        for (int32_t row = 1; row <= wizard.lvwColumns()->ItemCount(); ++row) {
            if (wizard.lvwColumns()->Item(row)->checkState(0) == Qt::Checked)
                names.append(wizard.lvwColumns()->Item(row)->text(0));
        }
        return names;
    }
    QPlainTextEdit* ProcedureSurface() const { return procedureEditor->rtbSQL()->hWnd(); }

    std::unique_ptr<frmAddEditStoredProcedure> procedureEditor;
    std::unique_ptr<frmAddEditFunction> functionEditor;
};

// ---- stored-procedure editor ---------------------------------------------------------------

TEST_F(ProcedureEditorTest, TheCaptionComesFromTheText)
{
    struct Case {
        const char* what;
        QString text;
        QString shown;
    };
    // The cases run one after another in the same editor, so each caption must replace the one
    // before. The third expects the name to vanish, leaving the caption's trailing space. A
    // leading digit is still shown here, because that rule is applied only on OK.
    const Case cases[] = {
        {"brackets and owner", QStringLiteral("CREATE PROC [dbo].[1Orders] AS SELECT 1"), QStringLiteral("dbo.1Orders")},
        {"any letter case", QStringLiteral("create procedure Sales.uspFind as select 1"), QStringLiteral("Sales.uspFind")},
        {"a name only in a comment", QStringLiteral("/* CREATE PROCEDURE uspHidden */ SELECT 1"), QString()},
        {"no owner", QStringLiteral("CREATE PROCEDURE uspPlain AS SELECT 1"), QStringLiteral("uspPlain")},
    };
    CStoredProcedure* procedure = NewProcedure(QStringLiteral("CREATE PROCEDURE uspLoaded AS SELECT 1"));
    OpenProcedure(procedure);
    EXPECT_EQ(procedureEditor->windowTitle(), QStringLiteral("Edit Stored Procedure uspLoaded"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        procedureEditor->rtbSQL()->ChangeText(c.text);
        EXPECT_EQ(procedureEditor->windowTitle(), QStringLiteral("Edit Stored Procedure ") + c.shown);
    }
}

TEST_F(ProcedureEditorTest, ValidDataLines)
{
    // Exists only as a name to collide with; the editor is opened on the other procedure.
    NewProcedure(QStringLiteral("CREATE PROCEDURE uspOther AS SELECT 1"));
    CStoredProcedure* own = NewProcedure(QStringLiteral("CREATE PROCEDURE uspMine AS SELECT 1"));
    struct Case {
        const char* what;
        QString text;
        QStringList lines;
    };
    // The lines are listed in the order the editor reports them, with the uniqueness line before
    // the blank-name line. Names are compared without regard to letter case and against tables as
    // well as procedures. The last case shows that a procedure does not count as a duplicate of
    // itself.
    const Case cases[] = {
        {"empty text", QString(),
         {QStringLiteral(" - Stored Procedure name must be unique"),
          QStringLiteral(" - Stored Procedure name must not be blank")}},
        {"leading digit", QStringLiteral("CREATE PROC [dbo].[1Orders] AS SELECT 1"),
         {QStringLiteral(" - Stored Procedure name must not start with a number")}},
        {"a table's name in other letters", QStringLiteral("CREATE PROCEDURE ITEMS AS SELECT 1"),
         {QStringLiteral(" - Stored Procedure name must be unique")}},
        {"another procedure's name", QStringLiteral("CREATE PROCEDURE usPOTHER AS SELECT 1"),
         {QStringLiteral(" - Stored Procedure name must be unique")}},
        {"its own name", QStringLiteral("CREATE PROCEDURE uspMine AS SELECT 2"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh editor, so a result or a closed window from one case cannot carry
        // over to the next.
        OpenProcedure(own);
        procedureEditor->rtbSQL()->ChangeText(c.text);
        // Emptied just before OK, so the count below covers this press alone.
        ui().Clear();
        procedureEditor->btnOK_Click();
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            EXPECT_EQ(procedureEditor->GetResult(), 1);
            EXPECT_EQ(procedureEditor->GetFormValues(), c.text);
            continue;
        }
        // Asserted rather than expected, because the next lines read element 0.
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        // The prompt is the heading, an empty line, then each error ending in CRLF. For two errors
        // that is heading, CRLF, CRLF, first, CRLF, second, CRLF.
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                                   c.lines.join(CRLF) + CRLF);
        EXPECT_EQ(ui().messageBoxes[0].title, procedureEditor->windowTitle() + QStringLiteral(" Error"));
        EXPECT_TRUE(procedureEditor->isVisible());
        // A refused OK leaves the result at 2, the same value a cancelled editor reports; an
        // accepted one gives 1.
        EXPECT_EQ(procedureEditor->GetResult(), 2);
    }
}

TEST_F(ProcedureEditorTest, ANewProcedureForATableOpensTheWizardAtOnce)
{
    CStoredProcedure* procedure = NewProcedure();
    // Built by hand because the poll timer needs the editor as its parent before show() brings up
    // the wizard.
    procedureEditor = std::make_unique<frmAddEditStoredProcedure>();
    procedureEditor->SetFormValues(true, dbs.get(), procedure->lngStoredProcedureID(), lines->lngTableID());
    QStringList ticked;
    WhenWizardOpens([&](frmStoredProcedureWizard& wizard) {
        ticked = Ticked(wizard);
        PressCancel(wizard);
    });
    procedureEditor->show();
    // The wizard opens from the event loop after show(), so this waits up to 20 times 10 ms and
    // stops as soon as the answer has recorded the ticked columns.
    for (int i = 0; i < 20 && ticked.isEmpty(); ++i)
        QTest::qWait(10);
    Settle();
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("LineID"), QStringLiteral("OrderNo")}));
    // Cancelling the wizard leaves the editor as it was opened: no text, not dirty, no name in the
    // caption.
    EXPECT_EQ(procedureEditor->rtbSQL()->Text(), QString());
    EXPECT_FALSE(procedureEditor->blnDirty());
    EXPECT_EQ(procedureEditor->windowTitle(), QStringLiteral("Add Stored Procedure "));
    // Cancelled: the next run comes with the table, nothing ticked, Add.
    WhenWizardOpens([&](frmStoredProcedureWizard& wizard) {
        ticked = Ticked(wizard);
        // Packs table and option id into the first entry, giving "Lines0". A ticked column would
        // follow as a second entry, so the single comparison below also proves that none is
        // ticked.
        ticked.prepend(wizard.cmbTables()->currentText() + QString::number(wizard.optWizardOptions()->checkedId()));
        PressCancel(wizard);
    });
    // Returns only after the wizard has closed, so ticked is already filled on the next line.
    procedureEditor->GenerateStoredProcedure(false);
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("Lines0")}));
}

TEST_F(ProcedureEditorTest, TheWizardsTextGoesInAsOneUndoStep)
{
    CStoredProcedure* procedure = NewProcedure();
    OpenProcedure(procedure, true, 0);
    // Into an empty editor, through the button.
    WhenWizardOpens([&](frmStoredProcedureWizard& wizard) {
        // The table is found by the ID stored with its entry, so its place in the list does not
        // matter.
        const int entry = wizard.cmbTables()->findData(lines->lngTableID());
        wizard.cmbTables()->setCurrentIndex(entry);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to make the wizard react.
        Q_EMIT wizard.cmbTables()->activated(entry);
        wizard.optWizardOptions()->button(2)->click();
        // Done after table and kind are chosen, since those choices decide which rows there are
        // and which are ticked. Row 1 stays ticked, which is why the editor later remembers
        // Positions({1}).
        wizard.lvwColumns()->Item(2)->setCheckState(0, Qt::Unchecked);
        PressOK(wizard);
    });
    procedureEditor->findChild<QPushButton*>(QStringLiteral("btnWizard"))->click();
    const QString generated = procedureEditor->rtbSQL()->Text();
    EXPECT_TRUE(generated.startsWith(QStringLiteral("CREATE PROCEDURE ")));
    QString owner;
    // The generated name is parsed out of the text instead of being spelled out, and only its
    // "DeleteLines" part is fixed. The caption must then show the same parsed name.
    const QString name = ExtractNameFromCreateSQL(generated, CreateSQLProcedure, owner);
    EXPECT_TRUE(name.contains(QStringLiteral("DeleteLines")));
    EXPECT_EQ(procedureEditor->windowTitle(), QStringLiteral("Add Stored Procedure ") + name);
    EXPECT_TRUE(procedureEditor->blnDirty());
    EXPECT_EQ(procedureEditor->lngWizardTableID(), lines->lngTableID());
    EXPECT_EQ(procedureEditor->lngWizardOption(), 2);
    EXPECT_EQ(procedureEditor->lngWizardColumnIDs(), Positions({1}));

    // Into a filled editor with Ctrl+W: the earlier text kept in a comment;
    // the remembered table, kind and positions come back.
    procedureEditor->rtbSQL()->ChangeText(QStringLiteral("-- mine"));
    QString seen;
    WhenWizardOpens([&](frmStoredProcedureWizard& wizard) {
        // Joins table, option id and ticked columns into one string: "Lines", "2" and "LineID"
        // give "Lines2LineID".
        seen = wizard.cmbTables()->currentText() + QString::number(wizard.optWizardOptions()->checkedId()) +
               Ticked(wizard).join(QLatin1Char(','));
        PressOK(wizard);
    });
    ProcedureSurface()->setFocus();
    QTest::keyClick(ProcedureSurface(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(seen, QStringLiteral("Lines2LineID"));
    // The same choices generate the same text again. It goes in front, followed by an empty line
    // and the earlier text between comment marks, so the caption is read from the new procedure.
    EXPECT_EQ(procedureEditor->rtbSQL()->Text(),
              generated + CRLF + CRLF + QStringLiteral("/*") + CRLF + QStringLiteral("-- mine") + CRLF + QStringLiteral("*/"));
    EXPECT_EQ(procedureEditor->windowTitle(), QStringLiteral("Add Stored Procedure ") + name);
    // One Undo takes the merge back.
    QTest::keyClick(ProcedureSurface(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(procedureEditor->rtbSQL()->Text(), QStringLiteral("-- mine"));

    // Ctrl+G opens it too; cancelled, nothing changes.
    seen.clear();
    WhenWizardOpens([&](frmStoredProcedureWizard& wizard) {
        seen = QStringLiteral("opened");
        wizard.optWizardOptions()->button(0)->click();
        // Queued before Cancel is pressed, because a question about the changed option would be
        // raised and answered inside that click.
        HeadlessUI().queuedAnswers.push_back(vbYes);
        PressCancel(wizard);
    });
    // The key is the shortcut of the menu action, and Qt matches a shortcut only in the active
    // window. The modal wizard had taken the activation, so it is restored and waited for before
    // the key is sent.
    procedureEditor->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(procedureEditor.get()));
    ProcedureSurface()->setFocus();
    QTest::keyClick(ProcedureSurface(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(seen, QStringLiteral("opened"));
    EXPECT_EQ(procedureEditor->rtbSQL()->Text(), QStringLiteral("-- mine"));
    // Option 0 was clicked in the wizard, yet 2 is still remembered: only a wizard closed with OK
    // updates the remembered choices.
    EXPECT_EQ(procedureEditor->lngWizardOption(), 2);
}

TEST_F(ProcedureEditorTest, SyntaxCheckAndLongTexts)
{
    CStoredProcedure* procedure = NewProcedure(QStringLiteral("CREATE PROCEDURE uspLong AS SELECT 1"));
    OpenProcedure(procedure);
    procedureEditor->rtbSQL()->ChangeText(QStringLiteral("  \r\n\t "));
    procedureEditor->ValidateSQLSyntax();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("There must be Stored Procedure SQL to validate syntax."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Validate SQL Syntax Error"));
    // Text made of nothing but spaces, tabs and line breaks counts as empty and is not sent for
    // checking.
    EXPECT_TRUE(syntax.texts.isEmpty());
    const QString untrimmed = QStringLiteral("  CREATE PROCEDURE uspLong AS SELECT 2\r\n");
    procedureEditor->rtbSQL()->ChangeText(untrimmed);
    ProcedureSurface()->setFocus();
    QTest::keyClick(ProcedureSurface(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(syntax.texts.size(), 1);
    // Trimming decides only whether there is something to check; the text itself is sent with its
    // leading spaces and final line break.
    EXPECT_EQ(syntax.texts[0], untrimmed);

    // 70,000 characters: loaded, kept and handed back whole.
    const QString longText = QStringLiteral("CREATE PROCEDURE uspLong AS\r\n") + QString(70000, QLatin1Char('x'));
    // The SQL is the third property. Its length is above 65,535, so a 16-bit length anywhere on
    // the way would cut it short.
    procedure->setUdtStoredProcedureProperties({QString(), QString(), longText});
    // Reopened because the text is loaded when the form values are set, so the open editor would
    // not show the new property.
    OpenProcedure(procedure);
    EXPECT_EQ(procedureEditor->rtbSQL()->Text(), longText);
    procedureEditor->btnOK_Click();
    EXPECT_EQ(procedureEditor->GetResult(), 1);
    EXPECT_EQ(procedureEditor->GetFormValues(), longText);
}

TEST_F(ProcedureEditorTest, CancelCloseBoxEnterAndKeys)
{
    CStoredProcedure* procedure = NewProcedure(QStringLiteral("CREATE PROCEDURE uspKeys AS SELECT 1"));
    OpenProcedure(procedure);
    // With unchanged text the window closes without asking, so no answer is queued.
    procedureEditor->close();
    EXPECT_FALSE(procedureEditor->isVisible());
    EXPECT_TRUE(ui().messageBoxes.empty());

    OpenProcedure(procedure);
    ProcedureSurface()->setFocus();
    // The cursor goes to the end so that Return appends its line break there, giving exactly the
    // text expected below. It also makes the text dirty, which the questions that follow depend
    // on.
    ProcedureSurface()->moveCursor(QTextCursor::End);
    QTest::keyClick(ProcedureSurface(), Qt::Key_Return);
    EXPECT_TRUE(procedureEditor->isVisible());
    EXPECT_EQ(procedureEditor->rtbSQL()->Text(), QStringLiteral("CREATE PROCEDURE uspKeys AS SELECT 1") + CRLF);
    // The first answer, No, keeps the editor open after Escape. The later Yes lets the close box
    // through, and the result is then 2.
    ui().queuedAnswers.push_back(vbNo);
    QTest::keyClick(ProcedureSurface(), Qt::Key_Escape);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit Stored Procedure uspKeys?"));
    EXPECT_TRUE(procedureEditor->isVisible());
    ui().queuedAnswers.push_back(vbYes);
    procedureEditor->close();
    EXPECT_FALSE(procedureEditor->isVisible());
    EXPECT_EQ(procedureEditor->GetResult(), 2);

    OpenProcedure(procedure);
    ProcedureSurface()->setFocus();
    QTest::keyClick(ProcedureSurface(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), procedureEditor->findChild<QPushButton*>(QStringLiteral("btnValidateSyntax")));
    ProcedureSurface()->setFocus();
    // Qt reports Shift+Tab as Key_Backtab, so the backward step is sent as that key with both
    // modifiers held.
    QTest::keyClick(ProcedureSurface(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), procedureEditor->findChild<QPushButton*>(QStringLiteral("btnWizard")));
    // A default or auto-default button could be pressed by Return in a dialog, while here Return
    // belongs to the text.
    for (QPushButton* button : procedureEditor->findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->objectName().toStdString();
    // There are 1440 twips to the inch, so 6000 twips at 96 dpi are 6000 / 1440 * 96 = 400 pixels.
    EXPECT_GE(procedureEditor->minimumWidth(), 400);
    EXPECT_GE(procedureEditor->minimumHeight(), 400);
    EXPECT_EQ(procedureEditor->mnuWizardGenerate()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
}

// ---- function editor -------------------------------------------------------------------------

TEST_F(ProcedureEditorTest, FunctionEditorNamesAndChecks)
{
    // The whole statement sits inside a comment, so the editor must find no name in it. The
    // caption stays without one, and OK reports the name as blank.
    const QString example = QStringLiteral("/* EXAMPLE\r\nCREATE FUNCTION usfSomeFunction()\r\nRETURNS VarChar(50)\r\n"
                                           "AS\r\nBEGIN\r\n\tReturn 'Hello World'\r\nEND\r\n*/");
    NewFunction(QStringLiteral("CREATE FUNCTION usfOther() RETURNS Int AS BEGIN RETURN 1 END"));
    CFunction* function = NewFunction();
    function->setUdtFunctionProperties({QString(), QString(), example});
    OpenFunction(function, true);
    EXPECT_EQ(functionEditor->windowTitle(), QStringLiteral("Add Function "));
    struct Case {
        const char* what;
        QString text;
        QStringList lines;
    };
    // The last case differs from usfOther in letter case and carries an owner, and it still counts
    // as a duplicate.
    const Case cases[] = {
        {"the example alone", example,
         {QStringLiteral(" - Function name must be unique"), QStringLiteral(" - Function name must not be blank")}},
        {"a duplicate starting with a digit", QStringLiteral("CREATE FUNCTION [1x]() RETURNS Int AS BEGIN RETURN 1 END"),
         {QStringLiteral(" - Function name must not start with a number")}},
        {"another function's name", QStringLiteral("create function dbo.USFOTHER() returns int as begin return 1 end"),
         {QStringLiteral(" - Function name must be unique")}},
    };
    // One editor serves all cases, because each of them is refused and leaves the window open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        functionEditor->rtbSQL()->ChangeText(c.text);
        ui().Clear();
        functionEditor->btnOK_Click();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                                   c.lines.join(CRLF) + CRLF);
        EXPECT_TRUE(functionEditor->isVisible());
    }
    EXPECT_EQ(functionEditor->windowTitle(), QStringLiteral("Add Function dbo.USFOTHER"));
    // The syntax check: a blank text warns, a comment alone goes to the server.
    ui().Clear();
    functionEditor->rtbSQL()->ChangeText(QStringLiteral(" \r\n"));
    functionEditor->ValidateSQLSyntax();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("There must be Function SQL to validate syntax."));
    functionEditor->rtbSQL()->ChangeText(QStringLiteral("-- only a comment"));
    functionEditor->ValidateSQLSyntax();
    // A count of 1 also proves that the blank text before it was never sent.
    ASSERT_EQ(syntax.texts.size(), 1);
    EXPECT_EQ(syntax.texts[0], QStringLiteral("-- only a comment"));
    // A name of its own passes.
    functionEditor->rtbSQL()->ChangeText(QStringLiteral("CREATE FUNCTION usfMine() RETURNS Int AS BEGIN RETURN 1 END"));
    // The same editor that refused the earlier texts now accepts this one, so a refusal leaves
    // nothing behind that blocks a later OK.
    functionEditor->btnOK_Click();
    EXPECT_EQ(functionEditor->GetResult(), 1);
    EXPECT_EQ(functionEditor->GetFormValues(),
              QStringLiteral("CREATE FUNCTION usfMine() RETURNS Int AS BEGIN RETURN 1 END"));
}

TEST_F(ProcedureEditorTest, FunctionEditorKeysCancelAndSize)
{
    CFunction* function = NewFunction(QStringLiteral("CREATE FUNCTION usfKeys() RETURNS Int AS BEGIN RETURN 1 END"));
    OpenFunction(function);
    EXPECT_EQ(functionEditor->windowTitle(), QStringLiteral("Edit Function usfKeys"));
    QPlainTextEdit* surface = functionEditor->rtbSQL()->hWnd();
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // Stepping backward from the text lands on Cancel here, whereas in the stored-procedure editor
    // it lands on the wizard button.
    EXPECT_EQ(QApplication::focusWidget(), functionEditor->findChild<QPushButton*>(QStringLiteral("btnCancel")));
    functionEditor->btnCancel_Click();
    EXPECT_FALSE(functionEditor->isVisible());
    EXPECT_TRUE(ui().messageBoxes.empty());

    OpenFunction(function);
    // Fetched again because OpenFunction has just destroyed the editor that owned the earlier
    // surface.
    surface = functionEditor->rtbSQL()->hWnd();
    surface->setFocus();
    // One typed character is enough to make closing ask. The queued No then keeps the window open
    // for the key checks below.
    QTest::keyClicks(surface, QStringLiteral("x"));
    ui().queuedAnswers.push_back(vbNo);
    functionEditor->close();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(functionEditor->isVisible());
    surface->setFocus();
    // Alt+Return switches between maximized and normal, so sending it twice checks both
    // directions.
    QTest::keyClick(surface, Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(functionEditor->windowState() & Qt::WindowMaximized);
    QTest::keyClick(surface, Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(functionEditor->windowState() & Qt::WindowMaximized);
    // At least 6000 x 6000 twips (400 pixels at 96 dpi); OK left of Cancel.
    EXPECT_GE(functionEditor->minimumWidth(), 400);
    EXPECT_GE(functionEditor->minimumHeight(), 400);
    EXPECT_LT(functionEditor->findChild<QPushButton*>(QStringLiteral("btnOK"))->x(),
              functionEditor->findChild<QPushButton*>(QStringLiteral("btnCancel"))->x());
}

} // namespace
