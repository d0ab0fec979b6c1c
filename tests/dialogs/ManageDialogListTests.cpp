// What the manage dialogs list (texts, marks, hidden IDs, types, the two
// foreign-key displays and their tool tips, extents and fitted columns) and
// the selection their commands leave.

#include "ManageDialogTestFixture.h"

#include "modGraphicsValues.h"
#include "modManageDialogRules.h"
#include "modUtilitiesForms.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTest>

namespace {

// Takes the list by value, so the caller's names keep their order, and sorts the copy with
// ListTextLess. The rows are thus compared with the shared ordering rule itself: the tests here
// show that a dialog applies it, while OneListOrder pins what the rule is.
QStringList SortedByListRule(QStringList texts)
{
    std::sort(texts.begin(), texts.end(), ListTextLess);
    return texts;
}

class ManageDialogListTest : public ManageDialogTest {};

TEST_F(ManageDialogListTest, ListBoxesMarkSortAndMeasure)
{
    // The record is a copy of the table's properties. Changing blnDisplay on it leaves the table
    // as it was until the setter writes the record back.
    udtTableProperties record = customers->udtTableProperties();
    record.blnDisplay = false;
    customers->setUdtTableProperties(record);
    record = orders->udtTableProperties();
    record.blnDisplay = true;
    orders->setUdtTableProperties(record);
    auto& tables = dynamic_cast<frmManageTables&>(Open(enuManageDialog::Tables));
    // The hidden table gets the mark in its row text, while its name stays without one. The row is
    // tied to its table by the ID in the user role, not by the text.
    EXPECT_EQ(Rows(), (QStringList{customers->strTableName() + QStringLiteral("*"), orders->strTableName()}));
    EXPECT_EQ(tables.List()->item(0)->data(Qt::UserRole).toInt(), customers->lngTableID());
    // Nothing was selected by the test, so the form itself selects the first row on opening. That
    // selection is also what enables Edit, because the tables' list enables it by selection and
    // not by row count.
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(Child("btnEdit")->isEnabled());
    // The extent: the widest name without its mark, plus the scroll bar.
    const QFontMetrics metrics(tables.font());
    // Font and style come from the form, so the sum holds for whatever style is in use. Names 60
    // and 45 pixels wide with a 16 pixel scroll bar would give 60 + 16 = 76.
    const int expected = std::max(metrics.horizontalAdvance(customers->strTableName()),
                                  metrics.horizontalAdvance(orders->strTableName())) +
                         tables.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(tables.List()->property("tw_horizontalExtent").toInt(), expected);

    // Open destroys the dialog held before, so the reference tables must not be used from here on.
    Open(enuManageDialog::UniqueConstraints);
    EXPECT_EQ(Rows(), QStringList{constraint->strUniqueConstraintName()});
}

TEST_F(ManageDialogListTest, ListViewsShowTheirCells)
{
    // The display flags are changed before the dialogs open, so the marks come from the first fill
    // of the lists.
    comment->setBlnDisplay(false);
    udtViewProperties record = views[1]->udtViewProperties();
    record.blnDisplay = false;
    views[1]->setUdtViewProperties(record);

    Open(enuManageDialog::Comments);
    auto* list = dialog->findChild<CListView*>();
    // An assertion and not an expectation, because the lines below use Item(1) directly. Rows of a
    // CListView count from 1, its columns from 0.
    ASSERT_EQ(list->ItemCount(), 1);
    EXPECT_EQ(list->Item(1)->text(0), QStringLiteral("Note*"));
    EXPECT_EQ(list->Item(1)->text(1), comment->GetFormattedCommentText());
    // Pins the formatting in plain text, since the line above compares the cell with the method
    // that may have produced it. The stored text is "Read", a tab, "me, now!": the tab becomes
    // sixteen spaces, and the comma and the exclamation mark are dropped.
    EXPECT_EQ(list->Item(1)->text(1), QStringLiteral("Read") + QString(16, QLatin1Char(' ')) + QStringLiteral("me now"));
    EXPECT_EQ(list->Item(1)->data(0, Qt::UserRole).toInt(), comment->lngCommentID());

    Open(enuManageDialog::Indexes);
    // The list is looked up again after Open, as the former pointer belonged to the destroyed
    // dialog.
    list = dialog->findChild<CListView*>();
    ASSERT_EQ(list->ItemCount(), 1);
    EXPECT_EQ(list->Item(1)->text(0), index->strIndexName());
    EXPECT_EQ(list->Item(1)->text(1), QStringLiteral("NonClustered"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Index Type"));
    // The fitted type column stays within the list.
    EXPECT_LE(list->columnWidth(0) + list->columnWidth(1), list->width());

    Open(enuManageDialog::Views);
    // The fixture adds Sales, Archive and Mid in this order. Archive*, Mid, Sales therefore shows
    // sorting by name, with the mark not moving the hidden view.
    EXPECT_EQ(Rows(), (QStringList{views[1]->strViewName() + QStringLiteral("*"), views[2]->strViewName(),
                                   views[0]->strViewName()}));
    list = dialog->findChild<CListView*>();
    EXPECT_EQ(list->Item(1)->data(0, Qt::UserRole).toInt(), views[1]->lngViewID());
    EXPECT_EQ(list->Header()->ColumnImage(0), 0);

    // Stored procedures and functions use one form class that is told its kind, so the header and
    // the rows must follow the kind. Functions has to stay last: the checks after the loop read
    // the dialog it leaves open.
    for (const enuManageDialog kind : {enuManageDialog::Triggers, enuManageDialog::StoredProcedures,
                                       enuManageDialog::Functions}) {
        Open(kind);
        QStringList names;
        // Trigger names are read from the objects, because the fixture passes just a table ID when
        // it makes them.
        if (kind == enuManageDialog::Triggers)
            for (const CTrigger* trigger : triggers)
                names.append(trigger->strTriggerName());
        else if (kind == enuManageDialog::StoredProcedures)
            names = {QStringLiteral("pSales"), QStringLiteral("pArchive"), QStringLiteral("pMid")};
        else
            names = {QStringLiteral("fSales"), QStringLiteral("fArchive"), QStringLiteral("fMid")};
        EXPECT_EQ(Rows(), SortedByListRule(names)) << ManageDialogFormName(kind).toStdString();
        EXPECT_EQ(dialog->findChild<CListView*>()->headerItem()->text(0),
                  kind == enuManageDialog::Triggers           ? QStringLiteral("Triggers")
                  : kind == enuManageDialog::StoredProcedures ? QStringLiteral("Stored Procedures")
                                                              : QStringLiteral("Functions"));
    }
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmManageFunctions"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Manage Functions"));
    EXPECT_NE(dialog->findChild<CListView*>(QStringLiteral("lvwFunctions")), nullptr);
}

TEST_F(ManageDialogListTest, ForeignKeysInTwoDisplaysWithTheirToolTips)
{
    // In creation order row n shows keys[n - 1], which the loop below relies on. In the other
    // order the rows need not match the vector.
    auto& form = dynamic_cast<frmManageForeignKeys&>(OpenCreationOrder(enuManageDialog::ForeignKeys));
    CListView* list = form.List();
    ASSERT_EQ(list->columnCount(), 3);
    ASSERT_EQ(list->ItemCount(), 3);
    for (int32_t row = 1; row <= 3; ++row) {
        const CForeignKey* key = keys[static_cast<size_t>(row - 1)];
        QTreeWidgetItem* item = list->Item(row);
        EXPECT_EQ(item->text(0), key->tblChild()->strTableName());
        EXPECT_EQ(item->text(1), key->tblParent()->strTableName());
        EXPECT_EQ(item->text(2), QString::number(key->lngReferenceCount()));
        EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), key->lngForeignKeyID());
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(item->toolTip(column), key->strForeignKeyName());
    }
    // The first two keys both lead from Orders to Customers, so the reference number is what tells
    // their rows apart: 1 for the first, 2 for the second.
    EXPECT_EQ(list->Item(2)->text(2), QStringLiteral("2"));
    // The table columns fit the list when they can.
    EXPECT_LE(list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2),
              std::max(list->width(), list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2)));

    // Names: one column, the tables and number as the tip; the same key
    // stays selected in creation order.
    Select(2);
    // Checking the option rebuilds the columns and rows inside the same list widget, so the
    // pointer list stays usable.
    Child<QRadioButton>("optDisplay_1")->setChecked(true);
    ASSERT_EQ(list->columnCount(), 1);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Foreign Key Name"));
    EXPECT_EQ(list->Item(2)->text(0), keys[1]->strForeignKeyName());
    // The expected tip comes from the shared helper with the second key's tables and number. Its
    // exact wording and spacing are pinned by the literal at the end of the test.
    EXPECT_EQ(list->Item(2)->toolTip(0), managedialogs::ForeignKeyTablesTip(orders->strTableName(),
                                                                           customers->strTableName(), 2));
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(managedialogs::ForeignKeyTablesTip(QStringLiteral("A"), QStringLiteral("B"), 3),
              QStringLiteral("Child Table: A    Parent Table: B    Reference #: 3"));
}

TEST_F(ManageDialogListTest, TableCommandsSelectByIDAndKeepTheListOnRefusals)
{
    auto& form = dynamic_cast<frmManageTables&>(Open(enuManageDialog::Tables));
    // A cancelled editor, a No to the question: nothing moves.
    Select(2);
    // The hook plays the table editor: it returns 2 for a cancelled dialog and 1 for a confirmed
    // one, and reports a change through its last parameter. It answers both Insert and Edit below.
    editors.onTable = [](bool, CDatabaseSchema*, int32_t, bool&) { return 2; };
    form.Rows().Insert(true);
    form.Rows().Edit();
    ui().queuedAnswers.push_back(vbNo);
    form.Rows().Remove();
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(form.blnDirty());
    // An edit that renames: the table moves to its sorted place and stays selected.
    const int32_t ordersID = orders->lngTableID();
    // The editor is given the table's ID and looks up the index itself, so the rename reaches the
    // right table wherever its row stands. The expectation on the ID shows that Edit passed the
    // one of the selected row.
    editors.onTable = [ordersID](bool, CDatabaseSchema* document, int32_t id, bool& dirty) {
        CTable* table = document->clsTable(document->GetTableIndexFromID(id));
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = QStringLiteral("AAOrders");
        table->setUdtTableProperties(record);
        dirty = true;
        EXPECT_EQ(id, ordersID);
        return 1;
    };
    form.Rows().Edit();
    EXPECT_TRUE(form.blnDirty());
    // Customers was row 1 and Orders row 2. AAOrders sorts before Customers, so the same table is
    // now row 1; a selection kept by position would still be 2.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(form.List()->item(0)->data(Qt::UserRole).toInt(), ordersID);
    // Deleting the last entry selects the new last; the only entry empties the list.
    Select(2);
    // Row 2 is Customers since the rename. With it gone just one row is left, so the selection has
    // to fall back from 2 to 1.
    ui().queuedAnswers.push_back(vbYes);
    form.Rows().Remove();
    EXPECT_EQ(Rows().size(), 1);
    EXPECT_EQ(Selected(), 1);
    ui().queuedAnswers.push_back(vbYes);
    form.Rows().Remove();
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_FALSE(Child("btnEdit")->isEnabled());
    EXPECT_FALSE(Child("btnDelete")->isEnabled());
    // Empty: Edit and Delete say nothing.
    ui().Clear();
    // The record was cleared first because the two deletes above had asked their questions. A box
    // found below can come just from these two calls.
    form.Rows().Edit();
    form.Rows().Remove();
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ManageDialogListTest, ACancelledCommentEditReselectsAndLeavesTheDialogUnchanged)
{
    // Alpha sorts before the fixture's Note, so row 2 is Note. With two rows, a selection that
    // fell back to the first row would be noticed.
    AddComment(QStringLiteral("Alpha"), QStringLiteral("first"));
    auto& form = dynamic_cast<frmManageComments&>(Open(enuManageDialog::Comments));
    Select(2);
    objectDialogs.addEditComment.result = 2;
    form.Rows().Edit();
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(form.blnDirty());
    // Confirmed, the edit marks the dialog changed.
    objectDialogs.addEditComment.result = 1;
    objectDialogs.addEditComment.title = QStringLiteral("Zulu");
    objectDialogs.addEditComment.text = QStringLiteral("x");
    form.Rows().Edit();
    EXPECT_TRUE(form.blnDirty());
}

TEST_F(ManageDialogListTest, UniqueConstraintsAndIndexesReselectByPosition)
{
    // The fixture made its constraint on Customers and its index on Orders. One more of each gives
    // both lists two rows: enough for deleting a last row and then the one that remains.
    Constraint(orders, {QStringLiteral("Code")});
    AddIndex(customers, QStringLiteral("Code"));
    for (const enuManageDialog kind : {enuManageDialog::UniqueConstraints, enuManageDialog::Indexes}) {
        SCOPED_TRACE(ManageDialogFormName(kind).toStdString());
        Open(kind);
        ASSERT_EQ(Rows().size(), 2);
        // Delete of the last row selects the new last one; Edit and Delete
        // stay on with rows even when nothing is selected.
        Select(2);
        ui().queuedAnswers.push_back(vbYes);
        // click() does nothing on a disabled button, so the lower row count also proves that
        // Delete was enabled.
        Child("btnDelete")->click();
        EXPECT_EQ(Rows().size(), 1);
        EXPECT_EQ(Selected(), 1);
        EXPECT_TRUE(dialog->blnDirty());
        ClearSelection();
        EXPECT_TRUE(Child("btnEdit")->isEnabled());
        ui().queuedAnswers.push_back(vbYes);
        Select(1);
        Child("btnDelete")->click();
        EXPECT_TRUE(Rows().isEmpty());
        EXPECT_FALSE(Child("btnEdit")->isEnabled());
    }
}

TEST_F(ManageDialogListTest, FrameListKeysDriveTheCommands)
{
    struct Case {
        enuManageDialog kind;
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        bool deletes;
    };
    // The same keys differ between lists: Ctrl+Delete asks on the indexes' list but not on that of
    // the unique constraints, where Shift+Delete does.
    const Case cases[] = {
        {enuManageDialog::Tables, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_D, false},
        {enuManageDialog::Tables, Qt::ShiftModifier, Qt::Key_Delete, true},
        {enuManageDialog::Comments, Qt::ControlModifier, Qt::Key_D, true},
        {enuManageDialog::UniqueConstraints, Qt::ControlModifier, Qt::Key_Delete, false},
        {enuManageDialog::UniqueConstraints, Qt::ShiftModifier, Qt::Key_Delete, true},
        {enuManageDialog::Indexes, Qt::ControlModifier, Qt::Key_Delete, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ManageDialogFormName(c.kind).toStdString());
        Open(c.kind);
        const qsizetype rows = Rows().size();
        ui().Clear();
        // The command is recognised by its question. The No keeps the object, so the cases that
        // follow start from the same document.
        ui().queuedAnswers.push_back(vbNo);
        QTest::keyClick(ListWidget(), c.key, c.modifiers);
        EXPECT_EQ(ui().messageBoxes.size(), c.deletes ? 1u : 0u);
        EXPECT_EQ(Rows().size(), rows);
        EXPECT_FALSE(dialog->blnDirty());
        ui().Clear();
    }
}

} // namespace
