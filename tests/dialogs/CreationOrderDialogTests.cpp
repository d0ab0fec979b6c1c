// The creation-order design over views, triggers, foreign keys, stored
// procedures and functions: where a new object lands, the four moves, the
// renumbering the document does, the sort switches, the keys and the
// remembered shift state.

#include "ManageDialogTestFixture.h"

#include "modInputCodes.h"

#include <QTest>

namespace {

using checkconstrainteditor::ListCommand;

// Runs the same scenarios over five manage dialogs whose objects have a creation order. A scenario
// opens the dialog in one of its two sort orders, acts through Rows(), the buttons or keys, and
// compares the ID sequence read from the document before and after. Objects are followed by ID
// because a move changes their positions and may renumber them. New objects come from scripted
// editors, so ScriptAdd has to run before an Insert or Add that should succeed; without it the
// editor counts as cancelled. The closing tests cover what differs between kinds: the selection
// after a sort switch and the renumbering of keys and triggers.
const enuManageDialog kCreationOrderDialogs[] = {enuManageDialog::Views, enuManageDialog::Triggers,
                                                 enuManageDialog::ForeignKeys, enuManageDialog::StoredProcedures,
                                                 enuManageDialog::Functions};

// The IDs of the kind's objects in creation order.
std::vector<int32_t> CreationOrderIDs(const CDatabaseSchema& document, enuManageDialog kind)
{
    // Stays empty for a kind without a case below, so a comparison of sizes exposes a forgotten
    // kind.
    std::vector<int32_t> ids;
    switch (kind) {
    case enuManageDialog::Views:
        // The document's collections count from 1, so the loop includes the count itself, while
        // the vector it fills counts from 0.
        for (int32_t i = 1; i <= document.lngViewCount(); ++i)
            ids.push_back(document.clsView(i)->lngViewID());
        break;
    case enuManageDialog::Triggers:
        for (int32_t i = 1; i <= document.lngTriggerCount(); ++i)
            ids.push_back(document.clsTrigger(i)->lngTriggerID());
        break;
    case enuManageDialog::ForeignKeys:
        for (int32_t i = 1; i <= document.lngForeignKeyCount(); ++i)
            ids.push_back(document.clsForeignKey(i)->lngForeignKeyID());
        break;
    case enuManageDialog::StoredProcedures:
        for (int32_t i = 1; i <= document.lngStoredProcedureCount(); ++i)
            ids.push_back(document.clsStoredProcedure(i)->lngStoredProcedureID());
        break;
    case enuManageDialog::Functions:
        for (int32_t i = 1; i <= document.lngFunctionCount(); ++i)
            ids.push_back(document.clsFunction(i)->lngFunctionID());
        break;
    default:
        break;
    }
    return ids;
}

// GoogleTest builds a new fixture object for each test and parameter, so the name counter restarts
// at 0 each time, but it runs on across the cases looped over inside one test.
class CreationOrderDialogTest : public ManageDialogTest, public ::testing::WithParamInterface<enuManageDialog> {
protected:
    // The kind's editor confirms a new object with a fresh name.
    void ScriptAdd(enuManageDialog kind)
    {
        // Counted up first, so names run New1, New2 and so on and two additions in one test do not
        // clash.
        const QString n = QString::number(++added);
        switch (kind) {
        case enuManageDialog::Views:
            // A result of 1 stands for OK in the editor.
            viewDialogs.addEditView.result = 1;
            viewDialogs.addEditView.rootName = QStringLiteral("New") + n;
            break;
        case enuManageDialog::Triggers:
            codeDialogs.addEditTrigger.result = 1;
            // Triggers get a parent table and foreign keys a pair of tables; neither is given a
            // name here.
            codeDialogs.addEditTrigger.parentID = customers->lngTableID();
            break;
        case enuManageDialog::ForeignKeys:
            dialogs.foreignKey.result = 1;
            dialogs.foreignKey.childTableID = customers->lngTableID();
            dialogs.foreignKey.parentTableID = orders->lngTableID();
            break;
        case enuManageDialog::StoredProcedures:
            codeDialogs.addEditStoredProcedure.result = 1;
            // Procedures and functions carry their name inside the SQL text, so the number goes
            // there and not into a field of its own.
            codeDialogs.addEditStoredProcedure.text = QStringLiteral("CREATE PROCEDURE pNew") + n +
                                                      QStringLiteral(" AS SELECT 1");
            break;
        case enuManageDialog::Functions:
            codeDialogs.addEditFunction.result = 1;
            codeDialogs.addEditFunction.text = QStringLiteral("CREATE FUNCTION fNew") + n +
                                               QStringLiteral("() RETURNS INT AS BEGIN RETURN 1 END");
            break;
        default:
            break;
        }
    }
    int added = 0;
};

TEST_P(CreationOrderDialogTest, WhereANewObjectLands)
{
    const enuManageDialog kind = GetParam();
    enum class Action { InsertAfter, InsertBefore, Add, AddToTop };
    struct Case {
        const char* name;
        bool creationOrder;
        int selected;   // 0: none
        Action action;
    };
    const Case cases[] = {
        {"insert after the second", true, 2, Action::InsertAfter},
        {"insert before the second", true, 2, Action::InsertBefore},
        {"insert with none selected", true, 0, Action::InsertAfter},
        {"insert before with none selected", true, 0, Action::InsertBefore},
        {"add to the end", true, 2, Action::Add},
        {"add to the top", true, 2, Action::AddToTop},
        {"add to the end, alphabetical", false, 1, Action::Add},
        {"add to the top, alphabetical", false, 1, Action::AddToTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCreationOrderDialog& form = OpenCreationOrder(kind, c.creationOrder);
        // Read again in each case, so the expected positions hold whether or not objects added by
        // earlier cases are still there.
        const std::vector<int32_t> before = CreationOrderIDs(*dbs, kind);
        const int32_t n = static_cast<int32_t>(before.size());
        if (c.selected > 0)
            Select(c.selected);
        else
            ClearSelection();
        // Gives the 1-based creation position of an ID, which need not be its row: in alphabetical
        // order the row shown last may be the first one created.
        const auto positionOf = [&](int32_t id) {
            return static_cast<int32_t>(std::find(before.begin(), before.end(), id) - before.begin()) + 1;
        };
        int32_t expected = 0;
        // The three IDs are taken before the command, since adding an object changes both the
        // selection and the rows.
        const int32_t selectedID = form.Rows().SelectedID();
        const int32_t lastShownID = form.Rows().RowID(form.List()->ItemCount());
        const int32_t firstShownID = form.Rows().RowID(1);
        ScriptAdd(kind);
        switch (c.action) {
        case Action::InsertAfter:
            // With three objects and the second selected, the new one becomes number 3; with none
            // selected it goes to the end as number 4.
            expected = c.selected > 0 ? positionOf(selectedID) + 1 : n + 1;
            EXPECT_TRUE(form.Rows().Insert(true));
            break;
        case Action::InsertBefore:
            // Inserting before the second takes over position 2 and pushes the old second to 3.
            // Without a selection there is no row to go before, so the end is used here too.
            expected = c.selected > 0 ? positionOf(selectedID) : n + 1;
            EXPECT_TRUE(form.Rows().Insert(false));
            break;
        case Action::Add:
            // "End" means after the row shown last. If that row is object 1 of 3 in alphabetical
            // order, the new object lands at 2 and not at 4.
            expected = positionOf(lastShownID) + 1;
            form.Rows().Add(true);
            break;
        case Action::AddToTop:
            // The new object takes the position of the row shown first, which is 1 in creation
            // order but can be any position in alphabetical order.
            expected = positionOf(firstShownID);
            form.Rows().Add(false);
            break;
        }
        const std::vector<int32_t> after = CreationOrderIDs(*dbs, kind);
        // Exactly one more object is asserted before the search, so the one ID missing from the
        // old sequence is the new one and the index below stays in range.
        ASSERT_EQ(static_cast<int32_t>(after.size()), n + 1);
        int32_t newID = 0;
        for (const int32_t id : after)
            if (std::find(before.begin(), before.end(), id) == before.end())
                newID = id;
        EXPECT_EQ(after[static_cast<size_t>(expected - 1)], newID);
        // The selection must move to the new object, wherever the current sort order shows it.
        EXPECT_EQ(form.Rows().SelectedID(), newID);
        EXPECT_TRUE(form.blnDirty());
    }
}

TEST_P(CreationOrderDialogTest, AnEmptyListAndACancelledEditor)
{
    const enuManageDialog kind = GetParam();
    CCreationOrderDialog& form = OpenCreationOrder(kind);
    // The last of three rows is chosen so that a selection falling back to the first row would be
    // noticed.
    Select(3);
    const int32_t top = GetListViewTopIndex(form.List());
    // Cancelled: nothing added, the selection back, the flag untouched.
    form.Rows().Add(true);
    EXPECT_EQ(CreationOrderIDs(*dbs, kind).size(), 3u);
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(GetListViewTopIndex(form.List()), top);
    EXPECT_FALSE(form.blnDirty());
    EXPECT_FALSE(form.Rows().Insert(true));
    EXPECT_EQ(Selected(), 3);
    // The enabling in creation order at the last row, then alphabetical.
    EXPECT_EQ(form.Enabling(), (checkconstrainteditor::ListEnabling{true, true, true, true, true, false, false}));
    EXPECT_TRUE(Child("btnEdit")->isEnabled());
    // optSort_0 is the alphabetical order and optSort_1 the creation order. Sorted by name, a
    // row's neighbours say nothing about creation order, so inserting next to it is not offered.
    Child<QRadioButton>("optSort_0")->setChecked(true);
    EXPECT_FALSE(form.Enabling().insert);
    EXPECT_FALSE(form.Enabling().moveUp);
}

TEST_P(CreationOrderDialogTest, TheFourMoves)
{
    const enuManageDialog kind = GetParam();
    struct Case {
        ListCommand move;
        int from;
        // Entry i names the old index of the object that ends up at i: for A, B, C the order {2,
        // 0, 1} reads C, A, B.
        std::vector<int> order;   // indexes into the order before
        int selected;
    };
    // The expected row follows the moved object: the third moved to the top is then selected in
    // row 1, the first moved to the bottom in row 3.
    const Case cases[] = {
        {ListCommand::MoveToTop, 3, {2, 0, 1}, 1},
        {ListCommand::MoveUp, 2, {1, 0, 2}, 1},
        {ListCommand::MoveDown, 1, {1, 0, 2}, 2},
        {ListCommand::MoveToBottom, 1, {1, 2, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.move));
        CCreationOrderDialog& form = OpenCreationOrder(kind);
        // Taken afresh for each case, so a move is judged against the order it started from and
        // not against the original one.
        const std::vector<int32_t> before = CreationOrderIDs(*dbs, kind);
        Select(c.from);
        form.Rows().Move(c.move);
        const std::vector<int32_t> after = CreationOrderIDs(*dbs, kind);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(after[i], before[static_cast<size_t>(c.order[i])]) << i;
        EXPECT_EQ(Selected(), c.selected);
        // Row and ID are checked separately, because a right row number alone could still belong
        // to the wrong object after the refill.
        EXPECT_EQ(form.Rows().SelectedID(), after[static_cast<size_t>(c.selected - 1)]);
        EXPECT_TRUE(form.blnDirty());
        if (c.move == ListCommand::MoveToTop) {
            // Moving to the top must also scroll the list there, or the selected row could lie out
            // of view.
            EXPECT_EQ(GetListViewTopIndex(form.List()), 1);
        }
    }
}

TEST_P(CreationOrderDialogTest, KeysAndTheRememberedShiftState)
{
    const enuManageDialog kind = GetParam();
    CCreationOrderDialog& form = OpenCreationOrder(kind, false);
    QWidget* list = form.List();
    Select(2);
    const std::vector<int32_t> before = CreationOrderIDs(*dbs, kind);
    // Alphabetical: Ctrl+Up moves nothing, the Insert key does nothing but
    // is consumed, Ctrl+I is not.
    EXPECT_FALSE(form.HandleKeyDown(Qt::Key_Up, vbCtrlMask, true));
    EXPECT_TRUE(form.HandleKeyDown(Qt::Key_Insert, 0, false));
    EXPECT_FALSE(form.HandleKeyDown(Qt::Key_I, vbCtrlMask, false));
    // The same key again as a real event to the list, to cover the route from the widget to the
    // handler.
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(CreationOrderIDs(*dbs, kind), before);
    // Creation order, the list focused: Ctrl+Down moves, Ctrl+Shift+Down not.
    Child<QRadioButton>("optSort_1")->setChecked(true);
    Select(1);
    list->setFocus();
    // The additional Shift must keep this from counting as the move command.
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(CreationOrderIDs(*dbs, kind), before);
    // Selected again so that the next key starts from row 1, whatever the list itself did with the
    // previous one.
    Select(1);
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    // The object that was first is now second, so it moved by a single place.
    EXPECT_EQ(CreationOrderIDs(*dbs, kind)[1], before[0]);
    // Ctrl+E with a cancelled editor and Ctrl+Shift+E change nothing.
    EXPECT_FALSE(form.HandleKeyDown(Qt::Key_E, vbCtrlMask | vbShiftMask, false));

    // Shift held while clicking Add adds to the top; another key pressed and
    // released meanwhile clears the state, so the click adds to the end.
    ScriptAdd(kind);
    // Pressed without a release, so Shift stays held in the dialog's memory until a later key
    // event changes it.
    QTest::keyPress(list, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(form.Rows().intShift(), vbShiftMask);
    // click() carries no modifier keys, so adding to the top can only come from the remembered
    // state.
    Child("btnAdd")->click();
    EXPECT_EQ(form.Rows().SelectedID(), CreationOrderIDs(*dbs, kind).front());
    // Both F5 events still report Shift as down, yet the release sets the remembered state to 0.
    QTest::keyPress(list, Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyRelease(list, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(form.Rows().intShift(), 0);
    ScriptAdd(kind);
    Child("btnAdd")->click();
    EXPECT_EQ(form.Rows().SelectedID(), CreationOrderIDs(*dbs, kind).back());
    QTest::keyRelease(list, Qt::Key_Shift);
    EXPECT_EQ(form.Rows().intShift(), 0);
}

INSTANTIATE_TEST_SUITE_P(FiveDialogs, CreationOrderDialogTest, ::testing::ValuesIn(kCreationOrderDialogs),
                         [](const ::testing::TestParamInfo<enuManageDialog>& info) {
                             // Drops the nine letters of "frmManage", so frmManageViews gives the
                             // suffix Views. GoogleTest accepts only letters, digits and
                             // underscores in these names and needs each to be different.
                             return ManageDialogFormName(info.param).mid(9).toStdString();
                         });

TEST_F(ManageDialogTest, SortSwitchesKeepThePositionInViewsAndSelectTheFirstRowElsewhere)
{
    for (const enuManageDialog kind : {enuManageDialog::Views, enuManageDialog::Triggers,
                                       enuManageDialog::ForeignKeys, enuManageDialog::StoredProcedures}) {
        SCOPED_TRACE(ManageDialogFormName(kind).toStdString());
        CCreationOrderDialog& form = OpenCreationOrder(kind, false);
        Select(3);
        Child<QRadioButton>("optSort_1")->setChecked(true);
        // The way into creation order is checked by row number and the way back by object ID; the
        // other kinds go to row 1 both times.
        EXPECT_EQ(Selected(), kind == enuManageDialog::Views ? 3 : 1);
        // The header image of the first column belongs to the alphabetical sort: index 0 there, -1
        // in creation order.
        EXPECT_EQ(form.List()->Header()->ColumnImage(0), -1);
        Select(2);
        const int32_t id = form.Rows().SelectedID();
        Child<QRadioButton>("optSort_0")->setChecked(true);
        if (kind == enuManageDialog::Views)
            EXPECT_EQ(form.Rows().SelectedID(), id);
        else
            EXPECT_EQ(Selected(), 1);
        EXPECT_EQ(form.List()->Header()->ColumnImage(0), 0);
        // Changing the sort order only changes the view, so it must not make Cancel ask.
        EXPECT_FALSE(form.blnDirty());
    }
}

TEST_F(ManageDialogTest, MovesAndDeletesRenumberForeignKeysAndTriggers)
{
    // The second key between Orders and Customers to the top: numbers 1 and 2 swap.
    CCreationOrderDialog& keysForm = OpenCreationOrder(enuManageDialog::ForeignKeys);
    // Held before the move, since the number shown for the key is about to change and only the ID
    // still identifies it.
    const int32_t secondID = keys[1]->lngForeignKeyID();
    Select(2);
    keysForm.Rows().Move(ListCommand::MoveToTop);
    EXPECT_EQ(dbs->clsForeignKey(1)->lngForeignKeyID(), secondID);
    // The number follows the position: the moved key turns from 2 into 1 and the one it passed
    // from 1 into 2.
    EXPECT_EQ(dbs->clsForeignKey(1)->lngReferenceCount(), 1);
    EXPECT_EQ(dbs->clsForeignKey(2)->lngReferenceCount(), 2);
    // Both rows must show the new numbers, including that of the key that was not itself moved.
    EXPECT_EQ(keysForm.List()->Item(1)->text(2), QStringLiteral("1"));
    EXPECT_EQ(keysForm.List()->Item(2)->text(2), QStringLiteral("2"));
    // Deleting the first of the two gives the other number 1.
    Select(1);
    // Remove asks for confirmation, so the answer has to be queued first.
    ui().queuedAnswers.push_back(vbYes);
    keysForm.Rows().Remove();
    EXPECT_EQ(dbs->clsForeignKey(1)->lngReferenceCount(), 1);
    EXPECT_EQ(Selected(), 1);

    // Triggers of Orders are numbered in creation order: a move keeps the
    // names by position.
    CCreationOrderDialog& triggersForm = OpenCreationOrder(enuManageDialog::Triggers);
    const QString first = dbs->clsTrigger(1)->strTriggerName();
    const QString second = dbs->clsTrigger(2)->strTriggerName();
    const int32_t secondTrigger = dbs->clsTrigger(2)->lngTriggerID();
    Select(2);
    triggersForm.Rows().Move(ListCommand::MoveUp);
    EXPECT_EQ(dbs->clsTrigger(1)->lngTriggerID(), secondTrigger);
    // The names stay with the positions while the IDs swap: if trigger 2 moves up, it takes over
    // the first name and the old first trigger gets the second. With equal names there would be
    // nothing to tell apart.
    if (first != second) {
        EXPECT_EQ(dbs->clsTrigger(1)->strTriggerName(), first);
        EXPECT_EQ(dbs->clsTrigger(2)->strTriggerName(), second);
        EXPECT_EQ(triggersForm.List()->Item(1)->text(0), first);
    }
}

} // namespace
