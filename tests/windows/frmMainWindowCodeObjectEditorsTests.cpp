// The code-object editors reached through the document window with the real
// factory installed: Insert Function, Stored Procedure and Trigger open the
// real dialogs; OK records one undo step that Undo takes back, Cancel none.

#include "FrameTestFixture.h"
#include "WindowTestFixture.h"

#include "CCodeObjectDialogs.h"
#include "CFunction.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "TestSupport.h"
#include "support/FakeClock.h"
#include "ctlSQLTextBox.h"
#include "frmAddEditFunction.h"
#include "frmAddEditStoredProcedure.h"
#include "frmAddEditTrigger.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace CodeObjectEditorsThroughWindowTests_ {

using windowtest::WindowTest;

// Fixture for tests that open a modal dialog and answer it. The opening call blocks until the
// dialog closes, so a test arms WhenOpen first, then calls the window, and checks the document
// only after that call returns. Armed the other way round, the dialog would wait with nobody to
// close it.
class CodeObjectEditorWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InstallCodeObjectDialogs(&codeObjectDialogs);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, which dies with the test.
        // Clearing it here keeps the next test from reaching a destroyed factory, and leaves no
        // factory installed for tests that expect none.
        InstallCodeObjectDialogs(nullptr);
        WindowTest::TearDown();
    }
    // Answers the modal dialog of type Form once it has loaded.
    template <typename Form>
    void WhenOpen(std::function<void(Form&)> answer)
    {
        // The window is the timer's parent, so a poll whose dialog never appeared is destroyed
        // with the window.
        auto* poll = new QTimer(window.get());
        poll->setInterval(5);
        // The handler holds its own copy of answer because WhenOpen returns before the timer first
        // fires. Locals that an answer captures by reference must still live until the dialog has
        // closed.
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            // The cast gives null both when no modal widget is up and when it is of another type.
            // In either case, or while the controls are still loading, the timer simply tries
            // again 5 ms later.
            auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
            if (form == nullptr || !form->blnControlsLoaded())
                return;
            // Stopped before answering, because the answer may itself run an event loop in which
            // another tick would answer the form twice. deleteLater is used since the timer is
            // still delivering its own signal here.
            poll->stop();
            poll->deleteLater();
            answer(*form);
        });
        poll->start();
    }
    // Sends a real left click to the button with that object name. The name must belong to a
    // QPushButton somewhere below the form.
    static void Click(QWidget* form, const char* name)
    {
        QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // Puts a table straight into the document without a dialog and returns its ID, which the
    // trigger tests use to choose the parent.
    int32_t AddTable(const QString& name)
    {
        auto table = std::make_unique<CTable>();
        // Taken before the move below, since the unique_ptr is empty afterwards while the table is
        // still needed.
        CTable* added = table.get();
        added->SetDatabaseSchema(&document(), document().lngNewSchemaObjectIndex(), true);
        document().Append(std::move(table));
        udtTableProperties record = added->udtTableProperties();
        record.strRootName = name;
        added->setUdtTableProperties(record);
        // Registered only after the properties are written back, so the lookup receives the new
        // name.
        document().AddToNameLookup(added->lngTableID(), added->strTableName(), QString());
        return added->lngTableID();
    }

    CCodeObjectDialogs codeObjectDialogs;
};

// Counts are compared with undoBefore rather than with zero, so the test doesn't depend on what
// set-up recorded. The expected run is +0 after Cancel, +1 after the function and +2 after the
// procedure.
TEST_F(CodeObjectEditorWindowTest, InsertFunctionAndProcedureRecordOneUndoStepEach)
{
    const int32_t undoBefore = window->lngUndoCount();
    // Cancelled: nothing recorded, nothing added.
    WhenOpen<frmAddEditFunction>([](frmAddEditFunction& form) { Click(&form, "btnCancel"); });
    window->InsertFunction();
    EXPECT_EQ(document().lngFunctionCount(), 0);
    EXPECT_EQ(window->lngUndoCount(), undoBefore);

    const QString functionText = QStringLiteral("CREATE FUNCTION usfAnswer() RETURNS Int AS BEGIN RETURN 42 END");
    WhenOpen<frmAddEditFunction>([&](frmAddEditFunction& form) {
        form.rtbSQL()->ChangeText(functionText);
        Click(&form, "btnOK");
    });
    window->InsertFunction();
    ASSERT_EQ(document().lngFunctionCount(), 1);
    // The answer sets only the SQL text, so the name usfAnswer has to come out of the CREATE
    // FUNCTION statement.
    EXPECT_EQ(document().clsFunction(1)->strFunctionName(), QStringLiteral("usfAnswer"));
    EXPECT_EQ(document().clsFunction(1)->udtFunctionProperties().strFunctionSQL, functionText);
    EXPECT_EQ(window->lngUndoCount(), undoBefore + 1);

    const QString procedureText = QStringLiteral("CREATE PROCEDURE uspAnswer\r\nAS\r\nSELECT 42");
    WhenOpen<frmAddEditStoredProcedure>([&](frmAddEditStoredProcedure& form) {
        form.rtbSQL()->ChangeText(procedureText);
        Click(&form, "btnOK");
    });
    window->InsertStoredProcedure(false);
    ASSERT_EQ(document().lngStoredProcedureCount(), 1);
    EXPECT_EQ(document().clsStoredProcedure(1)->strStoredProcedureName(), QStringLiteral("uspAnswer"));
    EXPECT_EQ(window->lngUndoCount(), undoBefore + 2);

    // Undo runs backwards: the first call removes the procedure, added last, and the second
    // removes the function.
    window->Undo();
    EXPECT_EQ(document().lngStoredProcedureCount(), 0);
    window->Undo();
    EXPECT_EQ(document().lngFunctionCount(), 0);
}

TEST_F(CodeObjectEditorWindowTest, InsertTriggerOpensTheLiveEditor)
{
    const int32_t tableID = AddTable(QStringLiteral("Customers"));
    // Read after AddTable, so that only the trigger can account for the +1 below.
    const int32_t undoBefore = window->lngUndoCount();
    WhenOpen<frmAddEditTrigger>([&](frmAddEditTrigger& form) {
        auto* list = form.findChild<QComboBox*>(QStringLiteral("cmbTablesAndViews"));
        // The entry is found by the table ID stored as its item data, not by its displayed text.
        list->setCurrentIndex(list->findData(tableID));
        form.rtbSQL()->ChangeText(QStringLiteral("PRINT 'audit'"));
        Click(&form, "btnOK");
    });
    window->InsertTrigger(false);
    ASSERT_EQ(document().lngTriggerCount(), 1);
    const CTrigger* trigger = document().clsTrigger(1);
    EXPECT_EQ(trigger->lngParentTableID(), tableID);
    EXPECT_EQ(trigger->udtTriggerProperties().strTriggerSQL, QStringLiteral("PRINT 'audit'"));
    EXPECT_EQ(window->lngUndoCount(), undoBefore + 1);
    // Once OK has closed the editor, the trigger must no longer be marked as being edited.
    EXPECT_FALSE(trigger->blnBeingEdited());
    window->Undo();
    EXPECT_EQ(document().lngTriggerCount(), 0);
}

TEST_F(CodeObjectEditorWindowTest, WhatTheEditorsWroteIsSavedAndReadBackAndACancelChangesNoByte)
{
    // Two saves compare alike only when they fall in the same second.
    const testsupport::ScopedFakeClock clock;
    const int32_t tableID = AddTable(QStringLiteral("Orders"));
    WhenOpen<frmAddEditTrigger>([&](frmAddEditTrigger& form) {
        auto* list = form.findChild<QComboBox*>(QStringLiteral("cmbTablesAndViews"));
        list->setCurrentIndex(list->findData(tableID));
        form.rtbSQL()->ChangeText(QStringLiteral("PRINT 'changed'"));
        Click(&form, "btnOK");
    });
    window->InsertTrigger(false);
    WhenOpen<frmAddEditFunction>([&](frmAddEditFunction& form) {
        form.rtbSQL()->ChangeText(QStringLiteral("CREATE FUNCTION dbo.usfOne() RETURNS Int AS BEGIN RETURN 1 END"));
        Click(&form, "btnOK");
    });
    window->InsertFunction();
    WhenOpen<frmAddEditStoredProcedure>([&](frmAddEditStoredProcedure& form) {
        // The CR LF breaks and the SQL comment line are there to show that multi-line text
        // survives saving and loading.
        form.rtbSQL()->ChangeText(QStringLiteral("CREATE PROCEDURE uspOne\r\nAS\r\n-- one\r\nSELECT 1"));
        Click(&form, "btnOK");
    });
    window->InsertStoredProcedure(false);
    ASSERT_EQ(document().lngTriggerCount(), 1);
    ASSERT_EQ(document().lngFunctionCount(), 1);
    ASSERT_EQ(document().lngStoredProcedureCount(), 1);

    const QString path = testsupport::HomeFolder() + QStringLiteral("/CodeObjectEditors.xtwr");
    // The save call takes no path, so the document must be given one first.
    document().setStrPathAndFileName(path);
    ASSERT_TRUE(document().SaveDatabaseSchemaToFile(true));
    // These bytes are the reference for the second save, made after the three cancelled edits.
    const QByteArray saved = testsupport::ReadFile(path);
    // A separate schema, so the comparisons test what was read from the file and not the objects
    // still in memory.
    CDatabaseSchema reopened;
    ASSERT_TRUE(reopened.LoadDatabaseSchemaFromFile(path));
    ASSERT_EQ(reopened.lngTriggerCount(), 1);
    EXPECT_EQ(reopened.clsTrigger(1)->udtTriggerProperties(), document().clsTrigger(1)->udtTriggerProperties());
    EXPECT_EQ(reopened.clsFunction(1)->udtFunctionProperties(), document().clsFunction(1)->udtFunctionProperties());
    EXPECT_EQ(reopened.clsStoredProcedure(1)->udtStoredProcedureProperties(),
              document().clsStoredProcedure(1)->udtStoredProcedureProperties());

    // A cancelled edit of each: no undo step, the same bytes.
    const int32_t undoBefore = window->lngUndoCount();
    const int32_t functionID = document().clsFunction(1)->lngFunctionID();
    const int32_t procedureID = document().clsStoredProcedure(1)->lngStoredProcedureID();
    const int32_t triggerID = document().clsTrigger(1)->lngTriggerID();
    // One Yes is queued for each of the three edits below, which all change the text before
    // clicking Cancel.
    HeadlessUI().queuedAnswers = {vbYes, vbYes, vbYes};
    WhenOpen<frmAddEditFunction>([](frmAddEditFunction& form) {
        form.rtbSQL()->ChangeText(QStringLiteral("CREATE FUNCTION usfOther() RETURNS Int AS BEGIN RETURN 2 END"));
        Click(&form, "btnCancel");
    });
    // Run as a window command and not directly on the document, so the undo count checked at the
    // end covers a command whose edit was cancelled.
    window->RunCommand("EditFunction", udtCommandFrame{}, [&] {
        QString name;
        return document().EditFunction(functionID, name);
    });
    WhenOpen<frmAddEditStoredProcedure>([](frmAddEditStoredProcedure& form) {
        form.rtbSQL()->ChangeText(QStringLiteral("CREATE PROCEDURE uspOther AS SELECT 2"));
        Click(&form, "btnCancel");
    });
    window->RunCommand("EditStoredProcedure", udtCommandFrame{}, [&] {
        QString name;
        return document().EditStoredProcedure(procedureID, name);
    });
    WhenOpen<frmAddEditTrigger>([](frmAddEditTrigger& form) {
        form.rtbSQL()->ChangeText(QStringLiteral("PRINT 'cancelled'"));
        // Changes an option as well as the text, so Cancel has to discard both.
        form.optFor()->button(1)->click();
        Click(&form, "btnCancel");
    });
    window->RunCommand("EditTrigger", udtCommandFrame{}, [&] {
        QString name;
        return document().EditTrigger(triggerID, name);
    });
    EXPECT_EQ(window->lngUndoCount(), undoBefore);
    // Writes to the same path again, so any cancelled change that had leaked into the document
    // would show up in the byte comparison.
    ASSERT_TRUE(document().SaveDatabaseSchemaToFile(true));
    EXPECT_EQ(testsupport::ReadFile(path), saved);
    QFile::remove(path);
}

// The three Insert items and the toolbar button follow the installed factory.
class CodeObjectMenuTest : public frametest::FrameTest {};

TEST_F(CodeObjectMenuTest, TheInsertItemsFollowTheFactory)
{
    OpenWindow();
    const char* items[] = {"mnuInsertTrigger", "mnuInsertStoredProcedure", "mnuInsertFunction"};
    // The menu state is worked out when this is called, so the test repeats it after each change
    // of factory. This first pass relies on no factory being installed yet.
    frame->ConfigureStandardMenuOptions();
    for (const char* item : items)
        EXPECT_FALSE(frame->IsItemDialogAvailable(QString::fromLatin1(item))) << item;
    EXPECT_FALSE(frame->StandardButton(18)->isEnabled());
    CCodeObjectDialogs dialogs;
    InstallCodeObjectDialogs(&dialogs);
    frame->ConfigureStandardMenuOptions();
    for (const char* item : items) {
        EXPECT_TRUE(frame->IsItemDialogAvailable(QString::fromLatin1(item))) << item;
        EXPECT_TRUE(frame->MenuItem(QString::fromLatin1(item))->isEnabled()) << item;
    }
    EXPECT_TRUE(frame->StandardButton(18)->isEnabled());
    // The factory is a local variable, so it is uninstalled before it goes out of scope, and the
    // menu is then brought back in line.
    InstallCodeObjectDialogs(nullptr);
    frame->ConfigureStandardMenuOptions();
}

} // namespace CodeObjectEditorsThroughWindowTests_
