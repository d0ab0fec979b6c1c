// The index dialog driven headless on the key fixture's real document: the
// protocol, the keyboard map as one table, the column commands on a
// three-column fixture, the picker's left-out positions, refused columns,
// sort directions, the table and type rules, the non-clustered limit, the
// enabling table and the openers.

#include "CIndex.h"
#include "CListView.h"
#include "CRowListPart.h"
#include "CTableDialogs.h"
#include "frmAddEditIndex.h"
#include "modKeyEditorRules.h"
#include "modInputCodes.h"
#include "model/KeyTestFixture.h"
#include "support/FakeTableDialogs.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using keyeditor::IndexCommand;
using textconstants::CRLF;

// Customers (CustomerID key, Code, Notes Text) and Orders (OrderID key,
// CustomerID, Code), plus Wide (A, B, C, D Integer); the pickers are the
// scripted ones, answering the position the test names.
class IndexDialogTest : public KeyTest {
protected:
    // Adds a table of four Integer columns, giving the column commands room to insert without
    // meeting the type rules. Prompts recorded during setup are dropped at the end.
    void SetUp() override
    {
        KeyTest::SetUp();
        wide = AddTable(QStringLiteral("Wide"));
        for (const char* name : {"A", "B", "C", "D"})
            Append(wide, Column(QString::fromLatin1(name), QStringLiteral("Integer")));
        InstallTableDialogs(&tableDialogs);
        // The lambda reads pick when the picker is called, not when it is installed. A test
        // therefore sets pick just before a command: the 1-based position of a column in the
        // table, or 0 to cancel.
        tableDialogs.onPickColumn = [this](const testsupport::FakeTableDialogs::PickCall&) { return pick; };
        dbs->setBlnSchemaDisplayApplicationWarnings(false);
        ui().Clear();
    }
    void TearDown() override
    {
        dialog.reset();
        // The installed pointer refers to a member of this fixture, so it is taken out while that
        // member still exists, and after the dialog that may use it is gone.
        InstallTableDialogs(nullptr);
        KeyTest::TearDown();
    }
    // Appends an index to the document and returns a borrowed pointer to it; the document is the
    // owner. With a null table the index gets neither a parent nor columns, and the names passed
    // are ignored.
    CIndex* NewIndex(CTable* table, const QStringList& columns)
    {
        auto made = std::make_unique<CIndex>();
        // Taken before the unique_ptr is moved into the document, since made is empty after that.
        CIndex* index = made.get();
        index->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(made));
        if (table != nullptr) {
            EXPECT_TRUE(index->SetParentTable(table->lngTableID()));
            for (const QString& name : columns)
                EXPECT_TRUE(index->AddColumn(table->lngTableID(), name, 0));
        }
        return index;
    }
    // Passes the dialog only the id of an index that is already in the document. The commands
    // change that index directly, which is why tests can read their effect through Names(index)
    // while the dialog is still open.
    frmAddEditIndex& Open(CIndex* index, bool add = false)
    {
        index->setBlnBeingEdited(true);
        dialog = std::make_unique<frmAddEditIndex>();
        dialog->SetFormValues(add, dbs.get(), index->lngIndexID());
        dialog->show();
        Settle();
        return *dialog;
    }
    // Lists the columns in index order and marks those with sort order 1 by a trailing "-", so
    // "A,B-" means that only B has it.
    static QString Names(const CIndex* index)
    {
        QStringList names;
        for (const udtIndexColumn& column : index->IndexColumns())
            names.append(column.strColumnName + (column.lngSortOrder == 1 ? QStringLiteral("-") : QString()));
        return names.join(QStringLiteral(","));
    }
    // Gives the selected row counted from 1, or 0 when nothing is selected, in the same numbering
    // as SelectRow and the dialog's commands.
    int32_t Selected() const
    {
        const QList<QTreeWidgetItem*> items = dialog->lvwColumns->selectedItems();
        return items.isEmpty() ? 0 : dialog->lvwColumns->indexOfTopLevelItem(items.first()) + 1;
    }
    void SelectRow(int32_t row)
    {
        // Clears the old selection first, so that the row made current next is the only one
        // selected.
        dialog->lvwColumns->clearSelection();
        dialog->lvwColumns->setCurrentItem(dialog->lvwColumns->topLevelItem(row - 1));
    }
    QString LastPrompt() { return ui().messageBoxes.empty() ? QString() : ui().messageBoxes.back().prompt; }

    testsupport::FakeTableDialogs tableDialogs;
    int32_t pick = 0;
    CTable* wide = nullptr;
    std::unique_ptr<frmAddEditIndex> dialog;
};

TEST_F(IndexDialogTest, OKAndCancelFollowTheProtocol)
{
    CIndex* index = NewIndex(wide, {QStringLiteral("A")});
    const struct {
        const char* what;
        bool change;
        int how;   // 0 OK, 1 Cancel, 2 close box
        int answer;
        bool closed;
        int result;
    } cases[] = {
        {"OK unchanged", false, 0, 0, true, 1},
        {"Cancel unchanged", false, 1, 0, true, 2},
        {"Cancel changed, No", true, 1, vbNo, false, 2},
        {"close box changed, Yes", true, 2, vbYes, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(index);
        EXPECT_FALSE(dialog->cmbTables->isEnabled());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Index: ") + dialog->GetNewIndexName());
        ui().Clear();
        if (c.change) {
            // Calls the tick handler directly for row 1, which changes the sort order and makes
            // the dialog dirty.
            dialog->lvwColumns_ItemCheck(1, true);
            ui().queuedAnswers.push_back(c.answer);
        }
        if (c.how == 0)
            dialog->btnOK->click();
        else if (c.how == 1)
            dialog->btnCancel->click();
        else
            dialog->close();
        EXPECT_EQ(!dialog->isVisible(), c.closed);
        EXPECT_EQ(dialog->GetResult(), c.result);
        // The flag stays set after Cancel, whether the dialog closed or not.
        EXPECT_EQ(dialog->blnDirty(), c.change);
        EXPECT_EQ(ui().messageBoxes.size(), c.change ? 1u : 0u);
        dialog.reset();
        dialog.reset();
        // The tick went into the document's own index, so column 1 is written back before the next
        // case opens on the same index.
        ASSERT_TRUE(index->SetColumnProperties(1, {QStringLiteral("A"), 0, 1}));
    }
}

TEST_F(IndexDialogTest, TheColumnCommandsOnThreeColumns)
{
    CIndex* index = NewIndex(wide, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Open(index);
    struct Case {
        const char* what;
        int32_t select;
        IndexCommand command;
        int32_t pick;
        QString columns;
        int32_t selected;
    };
    // The cases form one chain: each starts from the columns the previous one left, so they cannot
    // be reordered or removed singly. From A,B,C, moving row 1 to the bottom gives B,C,A, and
    // moving row 3 up from there gives B,A,C. Picks are positions in Wide, so 4 is D and 2 is B.
    // In the last case the pick is cancelled and the columns stay, but the selection has gone to
    // the last row.
    const Case cases[] = {
        {"move to bottom", 1, IndexCommand::MoveToBottom, 0, QStringLiteral("B,C,A"), 3},
        {"move up", 3, IndexCommand::MoveUp, 0, QStringLiteral("B,A,C"), 2},
        {"move up at the top changes nothing", 1, IndexCommand::MoveUp, 0, QStringLiteral("B,A,C"), 1},
        {"move down", 1, IndexCommand::MoveDown, 0, QStringLiteral("A,B,C"), 2},
        {"move to top", 3, IndexCommand::MoveToTop, 0, QStringLiteral("C,A,B"), 1},
        {"insert before row 2", 2, IndexCommand::InsertBefore, 4, QStringLiteral("C,D,A,B"), 2},
        {"delete row 2", 2, IndexCommand::Delete, 0, QStringLiteral("C,A,B"), 2},
        {"delete the last row", 3, IndexCommand::Delete, 0, QStringLiteral("C,A"), 2},
        {"insert after row 1", 1, IndexCommand::InsertAfter, 2, QStringLiteral("C,B,A"), 2},
        {"add to the top", 2, IndexCommand::AddToTop, 4, QStringLiteral("D,C,B,A"), 1},
        {"picker cancelled", 2, IndexCommand::AddToEnd, 0, QStringLiteral("D,C,B,A"), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pick = c.pick;
        SelectRow(c.select);
        // Runs the command itself, leaving out the keys and buttons, whose mapping has its own
        // test.
        dialog->Columns().Run(c.command);
        EXPECT_EQ(Names(index), c.columns);
        EXPECT_EQ(Selected(), c.selected);
        QStringList rows;
        for (int i = 0; i < dialog->lvwColumns->topLevelItemCount(); ++i)
            rows.append(dialog->lvwColumns->topLevelItem(i)->text(0));
        // The list is compared with the same string as the index, because a command has to change
        // both and keep them in the same order.
        EXPECT_EQ(rows.join(QStringLiteral(",")), c.columns);
    }
    EXPECT_TRUE(dialog->blnDirty());
    // The picker was never offered the columns already in the index.
    const std::vector<int32_t> last = tableDialogs.pickCalls.back().leaveOut;
    // The last call is the cancelled one, made when the index held D, C, B and A. Their positions
    // in Wide are 4, 3, 2 and 1, in index order. The first entry of the list is skipped and not
    // compared.
    EXPECT_EQ(std::vector<int32_t>(last.begin() + 1, last.end()), (std::vector<int32_t>{4, 3, 2, 1}));
    EXPECT_FALSE(tableDialogs.pickCalls.back().showReferencedEnabled);
}

TEST_F(IndexDialogTest, TheKeyMapAndTheTwoButtonsShiftStates)
{
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        IndexCommand command;
    };
    // Includes combinations that must do nothing: Shift+Delete, Ctrl+Alt+Up and the plain letter
    // and arrow keys, which the list needs for itself.
    const Case cases[] = {
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, IndexCommand::AddToEnd},
        {"Ctrl+Shift+A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, IndexCommand::AddToTop},
        {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, IndexCommand::InsertAfter},
        {"Ctrl+Shift+I", Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier, IndexCommand::InsertBefore},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, IndexCommand::InsertAfter},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, IndexCommand::InsertBefore},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, IndexCommand::InsertAfter},
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, IndexCommand::Delete},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, IndexCommand::Delete},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, IndexCommand::None},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, IndexCommand::MoveToTop},
        {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, IndexCommand::MoveUp},
        {"Ctrl+Alt+Up", Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier, IndexCommand::None},
        {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, IndexCommand::MoveDown},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, IndexCommand::MoveToBottom},
        {"A alone", Qt::Key_A, Qt::NoModifier, IndexCommand::None},
        {"Down alone", Qt::Key_Down, Qt::NoModifier, IndexCommand::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needs no dialog. The Qt key and modifiers are first turned into the key code and shift
        // state that the mapping function takes.
        EXPECT_EQ(keyeditor::IndexListKeyCommand(VirtualKeyCode(c.key), ShiftState(c.modifiers)), c.command);
    }
    // Shift is 1 and Ctrl with Shift is 3. The two buttons treat them in opposite ways: Add goes
    // to the top with Shift alone and to the end with both, while Insert goes before the row with
    // both and after it with Shift alone.
    EXPECT_EQ(keyeditor::IndexAddClickCommand(1), IndexCommand::AddToTop);
    EXPECT_EQ(keyeditor::IndexAddClickCommand(3), IndexCommand::AddToEnd);
    EXPECT_EQ(keyeditor::IndexInsertClickCommand(3), IndexCommand::InsertBefore);
    EXPECT_EQ(keyeditor::IndexInsertClickCommand(1), IndexCommand::InsertAfter);

    // On the real dialog: keys in the list run their command; the buttons
    // read the shift state recorded at the last key press.
    CIndex* index = NewIndex(wide, {QStringLiteral("A"), QStringLiteral("B")});
    Open(index);
    dialog->lvwColumns->setFocus();
    SelectRow(2);
    // A full path from the key to the document: row 2 of A,B moves to the top and gives B,A.
    QTest::keyClick(dialog->lvwColumns, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Names(index), QStringLiteral("B,A"));
    pick = 3;
    // Sends a press without its release. QTest::keyClick would send both, and the recorded shift
    // state would be back at 0 before the button is clicked.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(dialog->lvwColumns, &event);
    };
    press(Qt::Key_Shift, Qt::NoModifier);
    // The event carried no modifiers, so the state comes from the Shift key itself being pressed.
    EXPECT_EQ(dialog->Columns().intShift(), 1);
    QTest::mouseClick(dialog->btnAdd, Qt::LeftButton, Qt::ShiftModifier);
    // Pick 3 is column C. With Shift recorded, Add puts it at the top of B,A.
    EXPECT_EQ(Names(index), QStringLiteral("C,B,A"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    // The mouse click may have moved the focus away from the list, so the release goes to
    // whichever widget has it now, or to the dialog if none has.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), &release);
    // The release event still carries the Shift modifier, and the state must drop to 0 all the
    // same.
    EXPECT_EQ(dialog->Columns().intShift(), 0);
    pick = 4;
    SelectRow(2);
    dialog->lvwColumns->setFocus();
    press(Qt::Key_Control, Qt::NoModifier);
    // The second press reports Ctrl as already held, so the recorded state becomes 3.
    press(Qt::Key_Shift, Qt::ControlModifier);
    EXPECT_EQ(dialog->Columns().intShift(), 3);
    QTest::mouseClick(dialog->btnInsertColumn, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    // Pick 4 is column D, inserted before the selected row 2 of C,B,A.
    EXPECT_EQ(Names(index), QStringLiteral("C,D,B,A"));
}

TEST_F(IndexDialogTest, RefusedColumnsLeaveListSelectionAndChangedFlagAlone)
{
    // Notes is a Text column; a user type stored as text is refused too.
    CIndex* index = NewIndex(customers, {QStringLiteral("CustomerID")});
    Open(index);
    SelectRow(1);
    // The third column of Customers is Notes, whose Text type an index does not accept.
    pick = 3;
    dialog->Columns().Run(IndexCommand::InsertAfter);
    EXPECT_EQ(Names(index), QStringLiteral("CustomerID"));
    EXPECT_EQ(Selected(), 1);
    // The refusal must leave no mark: with the flag set, a later Cancel would ask about a change
    // that never happened.
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_FALSE(ui().messageBoxes.empty());
    // Without a table: the insert message and nothing else.
    CIndex* bare = NewIndex(nullptr, {});
    Open(bare, true);
    ui().Clear();
    dialog->Columns().Insert(true);
    EXPECT_EQ(LastPrompt(), QStringLiteral("You must select a parent Table before you can insert a column."));
    // An index without columns has no row to select, so removing only prompts.
    dialog->Columns().Remove();
    EXPECT_EQ(LastPrompt(), QStringLiteral("You must select a column to delete"));
}

TEST_F(IndexDialogTest, SortDirectionByTickAndDoubleClick)
{
    CIndex* index = NewIndex(wide, {QStringLiteral("A"), QStringLiteral("B")});
    Open(index);
    // Set on the item and not through the handler, so the item's own change signal has to carry
    // the tick to the index.
    dialog->lvwColumns->topLevelItem(1)->setCheckState(0, Qt::Checked);   // as a user's tick
    EXPECT_EQ(Names(index), QStringLiteral("A,B-"));
    EXPECT_TRUE(dialog->blnDirty());
    SelectRow(2);
    // Reverses the sort order of the selected row. B was ticked above, so it goes back, and the
    // tick in the list must follow.
    dialog->lvwColumns_DblClick();
    EXPECT_EQ(Names(index), QStringLiteral("A,B"));
    EXPECT_EQ(dialog->lvwColumns->topLevelItem(1)->checkState(0), Qt::Unchecked);
}

TEST_F(IndexDialogTest, ANewIndexChoosesItsTableAndTheTypeRulesAsk)
{
    CIndex* index = NewIndex(nullptr, {});
    Open(index, true);
    EXPECT_TRUE(dialog->cmbTables->isEnabled());
    EXPECT_EQ(dialog->cmbTables->currentIndex(), -1);
    // Columns and type both depend on the table, so their controls stay disabled until one is
    // chosen.
    EXPECT_FALSE(dialog->btnAdd->isEnabled());
    EXPECT_FALSE(dialog->optIndexType0->isEnabled());
    // The table list keeps the document's order.
    EXPECT_EQ(dialog->cmbTables->itemText(0), QStringLiteral("Customers"));
    EXPECT_EQ(dialog->cmbTables->itemText(2), QStringLiteral("Wide"));
    dialog->btnOK->click();
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                QStringLiteral(" - You must select a Table") + CRLF +
                                QStringLiteral(" - You must select at least one column") + CRLF);
    // The table ids are stored as item data, so the entry is found by id and not by its position
    // or text.
    const int entry = dialog->cmbTables->findData(customers->lngTableID());
    dialog->cmbTables->setCurrentIndex(entry);
    // Qt sends activated() only for a user's choice, so the test sends it to start the handler
    // that gives the index its table.
    Q_EMIT dialog->cmbTables->activated(entry);
    EXPECT_EQ(index->lngParentTableID(), customers->lngTableID());
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_TRUE(dialog->optIndexType0->isEnabled());
    EXPECT_TRUE(dialog->btnAdd->isEnabled());
    pick = 2;
    dialog->Columns().Run(IndexCommand::AddToEnd);
    ASSERT_EQ(Names(index), QStringLiteral("Code"));
    // Customers' primary key is clustered: Clustered asks "Continue?".
    for (int answer : {vbNo, vbYes}) {
        ui().Clear();
        ui().queuedAnswers.push_back(answer);
        dialog->optIndexType0->click();
        ASSERT_FALSE(ui().messageBoxes.empty());
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Continue?"));
        EXPECT_EQ(index->enuIndexType(), answer == vbYes ? 0 : 1);
        // On No the option button has to go back too, or the dialog would show a type the index
        // does not have.
        EXPECT_EQ(dialog->optIndexType0->isChecked(), answer == vbYes);
    }
    // Yes also has an effect outside the index: the primary key of Customers is now non-clustered,
    // which makes room for the clustered index.
    EXPECT_EQ(customers->udtTableProperties().udtPrimaryKey.enuIndexType, 1);
}

TEST_F(IndexDialogTest, AClusteredIndexMovedToATableWithAClusteredKeyIsRefused)
{
    CIndex* index = NewIndex(nullptr, {});
    Open(index, true);
    int entry = dialog->cmbTables->findData(wide->lngTableID());
    dialog->cmbTables->setCurrentIndex(entry);
    Q_EMIT dialog->cmbTables->activated(entry);
    ui().queuedAnswers.push_back(vbYes);   // Wide's key is made non-clustered
    dialog->optIndexType0->click();
    ASSERT_EQ(index->enuIndexType(), 0);
    entry = dialog->cmbTables->findData(orders->lngTableID());
    dialog->cmbTables->setCurrentIndex(entry);
    Q_EMIT dialog->cmbTables->activated(entry);
    // Moving to Orders keeps the clustered type. The conflict with the clustered key of Orders is
    // reported only at OK.
    ASSERT_EQ(index->enuIndexType(), 0);
    pick = 2;
    // Adds a column so that the clustered conflict is the only error left in the prompt compared
    // below.
    dialog->Columns().Run(IndexCommand::AddToEnd);
    ui().Clear();
    dialog->btnOK->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                QStringLiteral(" - The Table already has a Clustered Index") + CRLF);
    // Making the index non-clustered removes the conflict, and the same dialog then accepts OK.
    dialog->optIndexType1->click();
    dialog->btnOK->click();
    EXPECT_EQ(dialog->GetResult(), 1) << qPrintable(LastPrompt());
}

TEST_F(IndexDialogTest, TheNonClusteredLimitAtOKAtTheBoundary)
{
    // 49 other non-clustered indexes on Wide: this one is the 50th and passes;
    // one more makes it the 51st.
    for (int i = 0; i < 48; ++i)
        NewIndex(wide, {QStringLiteral("A")});
    CIndex* index = NewIndex(wide, {QStringLiteral("B")});
    CIndex* extra = NewIndex(wide, {QStringLiteral("C")});
    (void)extra;
    Open(index);
    dialog->btnOK->click();
    EXPECT_EQ(dialog->GetResult(), 1);
    NewIndex(wide, {QStringLiteral("D")});
    // The same index that passed a moment ago is opened again. Only the number of indexes on the
    // table has changed, from 50 to 51.
    Open(index);
    ui().Clear();
    dialog->btnOK->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(LastPrompt().contains(QStringLiteral(" - Maximum Non-Clustered Index limit reached")));
}

TEST_F(IndexDialogTest, TheEnablingTable)
{
    struct Case {
        bool table;
        int32_t rows;
        int32_t selected;
        keyeditor::IndexButtons buttons;
    };
    // The first two flags need only a table, and the third needs a selected row as well. The
    // fourth and fifth need a row above the selected one, the last two a row below it. With 3
    // rows, row 1 therefore lacks the fourth and fifth, row 3 lacks the last two, and row 2 has
    // all seven.
    const Case cases[] = {
        {false, 0, 0, {false, false, false, false, false, false, false}},
        {true, 0, 0, {true, true, false, false, false, false, false}},
        {true, 1, 1, {true, true, true, false, false, false, false}},
        {true, 3, 1, {true, true, true, false, false, true, true}},
        {true, 3, 2, {true, true, true, true, true, true, true}},
        {true, 3, 3, {true, true, true, true, true, false, false}},
        {true, 3, 0, {true, true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " " << c.rows << " " << c.selected);
        EXPECT_EQ(keyeditor::IndexColumnButtons(c.table, c.rows, c.selected), c.buttons);
    }
}

TEST_F(IndexDialogTest, CancelAfterAChangeRestoresTheDocumentThroughEditIndex)
{
    CTableDialogs real;
    // Replaces the scripted pickers of the fixture, so that EditIndex opens the real dialog.
    InstallTableDialogs(&real);
    CIndex* index = NewIndex(wide, {QStringLiteral("A"), QStringLiteral("B")});
    // Kept because the index is looked up by id again after the edit.
    const int32_t id = index->lngIndexID();
    // EditIndex blocks in the dialog's modal loop, so these steps are queued before the call. The
    // inner timer delays them by one more pass of the event loop, when the form is expected to be
    // the active modal widget.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = dynamic_cast<frmAddEditIndex*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->lvwColumns->setCurrentItem(form->lvwColumns->topLevelItem(1));
            // Moves B above A in the document itself. Without this the final check would pass even
            // if nothing were restored.
            form->Columns().Move(IndexCommand::MoveToTop);
            ui().queuedAnswers.push_back(vbYes);
            form->btnCancel_Click();
        });
    });
    QString name;
    EXPECT_FALSE(dbs->EditIndex(id, name));
    // Looked up anew by id and not through the earlier pointer, so the check does not depend on
    // the same object surviving the restore.
    EXPECT_EQ(Names(dbs->clsIndex(dbs->GetIndexIndexFromID(id))), QStringLiteral("A,B"));
}

} // namespace
