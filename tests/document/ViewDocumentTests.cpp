// The document's views: lookups, the view name test, snapshots and in-place
// restores, the changed flag and name index, and what the document carries
// when a view's name or one of its columns changes or goes.

#include "support/FakeBoxRenderer.h"
#include "model/ViewTestFixture.h"

#include "modApplicationSettings.h"

using ViewDocumentTest = ViewTest;

namespace {

using textconstants::CRLF;

} // namespace

// Positions count from 1, so 0 doubles as the answer for not found. The last argument of
// GetViewFromName is the ID of a view to leave out of the search, with 0 leaving none out. Letter
// case does not matter: SALES and sales both find Sales.
TEST_F(ViewDocumentTest, LookupsByPositionIdAndNameReportOnlyOutsideLoading)
{
    CView* sales = AddView(QStringLiteral("Sales"));
    CView* other = AddView(QStringLiteral("Other"));
    EXPECT_EQ(dbs->lngViewCount(), 2);
    EXPECT_EQ(dbs->clsView(dbs->GetViewIndexFromID(other->lngViewID())), other);
    EXPECT_TRUE(dbs->IsValidViewID(sales->lngViewID()));
    EXPECT_FALSE(dbs->IsValidViewID(0));
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("SALES"), false, 0), sales);
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("sales"), true, 0), sales);
    // Messages from building the views are dropped here, so the checks below see just what the
    // lookups themselves report.
    ui().messageBoxes.clear();
    EXPECT_EQ(dbs->clsView(0), nullptr);
    EXPECT_TRUE(ShownMessages().isEmpty()) << "position 0 is no failure";

    // Sales is the sole view of that name, and its own ID is left out, so the search ends empty
    // and reports it. The message therefore appears although a view called Sales exists.
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("Sales"), false, sales->lngViewID()), nullptr);
    EXPECT_EQ(dbs->GetViewIndexFromID(999), 0);
    EXPECT_EQ(ShownMessages(),
              (QStringList{QStringLiteral("CDatabaseSchema::GetViewFromName().  Error.") + CRLF
                               + QStringLiteral("View Not Found: Sales"),
                           QStringLiteral("CDatabaseSchema::GetViewIndexFromID().  Error.") + CRLF
                               + QStringLiteral("View ID Not Found: 999")}));
    ui().messageBoxes.clear();
    // The return values are the same during a load, 0 and nullptr. Just the message is held back,
    // so a caller that runs in a load has to test the result itself.
    dbs->setBlnLoadingSchema(true);
    EXPECT_EQ(dbs->GetViewIndexFromID(999), 0);
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("Missing"), true, 0), nullptr);
    dbs->setBlnLoadingSchema(false);
    EXPECT_TRUE(ShownMessages().isEmpty());
}

// The document answers name lookups from maps, and three events can make a map entry stale: a
// rename, a restore and a removal. Each is tried after the first lookup has built the maps, as a
// map built later would hold the right names anyway.
TEST_F(ViewDocumentTest, LookupByNameFollowsRenamesRemovalsAndRestores)
{
    CView* sales = AddView(QStringLiteral("Sales"));
    CView* other = AddView(QStringLiteral("Other"));
    ASSERT_EQ(dbs->GetViewFromName(QStringLiteral("Sales"), true, 0), sales);   // the maps are built here
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();

    // The record is a copy, so the new root name takes effect when setUdtViewProperties writes it
    // back and not before.
    udtViewProperties record = sales->udtViewProperties();
    record.strRootName = QStringLiteral("Revenue");
    sales->setUdtViewProperties(record);
    // Here the new name is entered in the index under the view's ID. The rename of the other view
    // further down leaves this call out on purpose.
    dbs->AddToNameLookup(sales->lngViewID(), sales->strViewName(), QString());
    ui().messageBoxes.clear();
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("revenue"), true, 0), sales);
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("Revenue"), false, 0), sales);
    // The entry under the old name must not answer any more, even though the view it led to still
    // exists under its new one.
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("Sales"), true, 0), nullptr);

    // A rename the document was not told of is still found.
    record = other->udtViewProperties();
    record.strRootName = QStringLiteral("Quiet");
    other->setUdtViewProperties(record);
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("Quiet"), true, 0), other);

    // The snapshot was taken before both renames, so position 1 is Sales again and position 2 is
    // Other, while the maps last knew them as Revenue and Quiet.
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("Sales"), true, 0), dbs->clsView(1));
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("Other"), false, 0), dbs->clsView(2));
    // RemoveAt hands the view over to the caller. Holding it in a local keeps the object alive to
    // the end of the test, so a stale map entry would show as a wrong answer in the next lookup
    // and not as a read of freed memory.
    const std::unique_ptr<CView> removed = dbs->RemoveAt<CView>(1);
    ui().messageBoxes.clear();
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("Sales"), true, 0), nullptr);
    EXPECT_EQ(ShownMessages().size(), 1);
    ui().messageBoxes.clear();
}

// The rules are tried as pairs of a root and the name built from it, with one view called Taken
// already in the document.
TEST_F(ViewDocumentTest, ViewNameTestAsATable)
{
    AddView(QStringLiteral("Taken"));
    // The root and the built name are judged as two inputs. The root 1Sales fails when the built
    // name is 1Sales too, but passes when it is built as v1Sales, so the first character is tested
    // on the built name.
    struct Case {
        QString root;
        QString built;
        bool valid;
    };
    // The rows fix the limits: 128 characters pass and 129 fail, an empty root fails even with vw
    // as its built name, a space fails inside the name and at its end, and TAKEN collides with
    // Taken because letter case is ignored.
    const std::vector<Case> cases = {
        {QStringLiteral("Sales"), QStringLiteral("vSales"), true},
        {QString(), QStringLiteral("vw"), false},
        {QStringLiteral("x"), QString(129, QLatin1Char('x')), false},
        {QStringLiteral("x"), QString(128, QLatin1Char('x')), true},
        {QStringLiteral("1Sales"), QStringLiteral("1Sales"), false},
        {QStringLiteral("1Sales"), QStringLiteral("v1Sales"), true},
        {QStringLiteral("Sales Data"), QStringLiteral("Sales Data"), false},
        {QStringLiteral("Sales"), QStringLiteral("Sales "), false},
        {QStringLiteral("taken"), QStringLiteral("TAKEN"), false},
    };
    // No view has the ID 0, so none is exempted from the duplicate test.
    for (const Case& c : cases)
        EXPECT_EQ(dbs->IsValidTableViewName(0, c.root, c.built), c.valid) << c.built.toStdString();
}

// One snapshot is restored twice here, after different changes, so the first restore must leave it
// fit for use again. Object addresses are compared along with values, because callers hold on to
// views and columns across a restore.
TEST_F(ViewDocumentTest, SnapshotsHoldEqualViewsAndRestoresRefillTheSameObjects)
{
    CView* view = AddView(QStringLiteral("Snap"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
    ASSERT_TRUE(Compute(view, QStringLiteral("o.OrderID * 2"), QStringLiteral("Twice")));
    dbs->SetSelectedView(view->lngViewID(), true, false, false, false);
    const CViewColumn* firstColumn = view->clsColumn(1);

    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_EQ(snapshot->lngViewCount(), 1);
    const CView* copy = snapshot->clsView(1);
    // The copy is a separate object that shares the ID with the live view. Its parent, and that of
    // its columns, must be the snapshot; a column still bound to the live document would tie the
    // snapshot to later changes there.
    EXPECT_NE(copy, view);
    EXPECT_EQ(copy->lngViewID(), view->lngViewID());
    EXPECT_EQ(copy->dbsParent(), snapshot.get());
    EXPECT_EQ(copy->udtViewProperties(), view->udtViewProperties());
    EXPECT_EQ(copy->udtFromObject(1), view->udtFromObject(1));
    EXPECT_EQ(ViewColumnNames(copy), ViewColumnNames(view));
    EXPECT_NE(copy->clsColumn(1), firstColumn);
    EXPECT_EQ(copy->clsColumn(1)->dbsParent(), snapshot.get());
    EXPECT_EQ(snapshot->lngSelectedViewCount(), 1);

    // Changes after the snapshot go; the objects stay.
    view->setDisplayBuffer(std::make_unique<testsupport::FakeBoxSurface>());
    udtViewProperties record = view->udtViewProperties();
    record.strDescription = QStringLiteral("changed");
    view->setUdtViewProperties(record);
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    // This view has no counterpart in the snapshot, so the restore must drop it and its entry in
    // the name index.
    AddView(QStringLiteral("Later"));
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    ASSERT_EQ(dbs->lngViewCount(), 1);
    EXPECT_EQ(dbs->clsView(1), view);
    EXPECT_EQ(view->clsColumn(1), firstColumn) << "columns are refilled in place";
    EXPECT_EQ(view->udtViewProperties().strDescription, QString());
    EXPECT_EQ(Aliases(view), QStringList{QStringLiteral("o")});
    // The description and the list of sources differed before this restore, the columns did not,
    // and the buffer stays. The restore below is the opposite case, where a column name differs
    // and the buffer goes.
    EXPECT_NE(view->displayBuffer(), nullptr) << "a box drawn alike keeps its buffer";
    EXPECT_TRUE(dbs->IsViewSelected(view->lngViewID()));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Later"), 0)) << "the name index is rebuilt";

    // A column name change frees the buffer on restore.
    udtViewColumnProperties column = view->clsColumn(2)->udtColumnProperties();
    column.strColumnName = QStringLiteral("Double");
    // UpdateColumn finds the column by its present name, Twice, and takes the new name from the
    // record.
    ASSERT_TRUE(view->UpdateColumn(QStringLiteral("Twice"), column));
    // The buffer is set after the rename. If it is gone at the end, the restore freed it and not
    // UpdateColumn.
    view->setDisplayBuffer(std::make_unique<testsupport::FakeBoxSurface>());
    // The third argument is true here, on the snapshot's last use. The restore above, after which
    // the snapshot is needed again, passes false.
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    EXPECT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("Code"), QStringLiteral("Twice")}));
    EXPECT_EQ(view->displayBuffer(), nullptr);
}

// A restore that brings a view back to more columns than it holds (or than
// it ever held) adds them after the columns both hold, which stay where they
// are: one of them may be running its own rename when the document is put
// back. Fewer columns drop from the end the same way.
TEST_F(ViewDocumentTest, ARestoreToMoreOrFewerColumnsKeepsTheColumnsBothHoldInPlace)
{
    CView* view = AddView(QStringLiteral("Growing"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
    const CViewColumn* first = view->clsColumn(1);
    std::unique_ptr<CDatabaseSchema> wide = dbs->TakeSnapshot();
    // The snapshot is widened and not the document. The live view has held one column up to now,
    // so the restore must create the other sixty itself.
    CView* wideView = wide->clsView(1);
    // Code stays at position 1 and Sum1 to Sum60 follow at positions 2 to 61, which gives the 61
    // names checked below.
    for (int32_t c = 1; c <= 60; ++c)
        ASSERT_TRUE(Compute(wideView, QStringLiteral("o.OrderID + ") + QString::number(c),
                            QStringLiteral("Sum") + QString::number(c)));
    const QStringList wideNames = ViewColumnNames(wideView);
    ASSERT_EQ(wideNames.size(), 61);

    dbs->RestoreDatabaseSchema(wide.get(), true, false, false, false);
    ASSERT_EQ(view->lngColumnCount(), 61);
    EXPECT_EQ(view->clsColumn(1), first) << "the column both held stayed";
    EXPECT_EQ(ViewColumnNames(view), wideNames);
    // A column made during the restore takes its values from the snapshot but must belong to the
    // live document and the live view.
    EXPECT_EQ(view->clsColumn(61)->dbsParent(), dbs.get());
    EXPECT_EQ(view->clsColumn(61)->lngViewID(), view->lngViewID());
    // Position 30 holds Sum29, since each sum sits one place behind its number. It is the last
    // column to survive the narrowing below.
    const CViewColumn* thirtieth = view->clsColumn(30);

    std::unique_ptr<CDatabaseSchema> narrow = dbs->TakeSnapshot();
    // Deleting Sum60 down to Sum30 takes 31 of the 61 columns away from the end, so 30 remain:
    // Code and Sum1 to Sum29.
    for (int32_t c = 60; c >= 30; --c)
        ASSERT_TRUE(narrow->clsView(1)->DeleteColumn(QStringLiteral("Sum") + QString::number(c), false));
    dbs->RestoreDatabaseSchema(narrow.get(), true, true, false, false);
    ASSERT_EQ(view->lngColumnCount(), 30);
    EXPECT_EQ(view->clsColumn(1), first);
    EXPECT_EQ(view->clsColumn(30), thirtieth);
    EXPECT_EQ(ViewColumnNames(view), wideNames.mid(0, 30));
}

// A snapshot put back with nothing changed in between keeps the document's
// view column objects. A view changed afterwards leaves the snapshots (a
// snapshot of the snapshot too) as they were taken, bound to their own
// documents, and the restore puts the view back.
TEST_F(ViewDocumentTest, ASnapshotKeepsItsViewColumnsWhileTheDocumentChanges)
{
    // The steps below need at least three columns in this view, one of them named Code: the first
    // is moved to position 3 and Code is deleted later.
    CView* view = AddOrdersView(QStringLiteral("Waited"));
    ASSERT_NE(view, nullptr);
    CView* other = AddView(QStringLiteral("Other"));
    ASSERT_TRUE(AddSource(other, customers, QStringLiteral("c")));
    ASSERT_TRUE(Pick(other, QStringLiteral("c"), QStringLiteral("CustomerID")));
    const QStringList names = ViewColumnNames(view);
    // The addresses are noted before the snapshot is taken, with the column at position i stored
    // at index i - 1.
    std::vector<const CViewColumn*> objects;
    for (int32_t i = 1; i <= view->lngColumnCount(); ++i)
        objects.push_back(view->clsColumn(i));

    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    for (int32_t i = 1; i <= view->lngColumnCount(); ++i)
        EXPECT_EQ(view->clsColumn(i), objects[size_t(i - 1)]);
    // This snapshot is taken from the first one and not from the document, so three documents now
    // hold equal columns and a change to one of them must not show in the others.
    std::unique_ptr<CDatabaseSchema> second = snapshot->TakeSnapshot();

    // A move changes nothing but the order. If a snapshot shared its list of columns with the live
    // view, its names would come out in the new order.
    ASSERT_TRUE(view->MoveColumn(1, 3));
    EXPECT_EQ(ViewColumnNames(snapshot->clsView(1)), names);
    EXPECT_EQ(ViewColumnNames(second->clsView(1)), names);
    EXPECT_EQ(snapshot->clsView(1)->clsColumn(1)->dbsParent(), snapshot.get());
    EXPECT_EQ(second->clsView(1)->clsColumn(1)->dbsParent(), second.get());
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    EXPECT_EQ(ViewColumnNames(view), names);
    // The first snapshot is freed before the next change. The second was taken from it and must
    // not depend on anything it owned.
    snapshot.reset();
    ASSERT_TRUE(view->DeleteColumn(QStringLiteral("Code"), false));
    EXPECT_EQ(ViewColumnNames(second->clsView(1)), names);
    EXPECT_EQ(ViewColumnNames(second->clsView(2)), ViewColumnNames(other));
}

// Views take part in three things the document keeps: a changed flag gathered from its parts, the
// index of names in use, and an option taken over from the application when a document is made.
TEST_F(ViewDocumentTest, ViewsCountInTheChangedFlagTheNameIndexAndTheOptions)
{
    CView* view = AddView(QStringLiteral("Flagged"));
    dbs->setBlnDirty(false);
    EXPECT_FALSE(view->blnDirty()) << "writing False clears the views' flags";
    EXPECT_FALSE(dbs->blnDirty());
    // Moving the view's box is enough. The document was told nothing directly, yet it answers
    // changed because one of its views has changed.
    view->setLngLeft(10);
    EXPECT_TRUE(dbs->blnDirty());
    dbs->BuildNameLookup();
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("FLAGGED"), 0));
    // The second argument exempts the object with that ID, so a view's own name does not count as
    // a duplicate of itself.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Flagged"), view->lngViewID()));

    // The setting is global and outlives the test, so it is put back at the end. The checks in
    // between are EXPECT and not ASSERT, which would leave the test early and skip that.
    const bool saved = blnGlobalDisplayApplicationWarnings();
    setBlnGlobalDisplayApplicationWarnings(false);
    CDatabaseSchema quiet;
    EXPECT_FALSE(quiet.blnSchemaDisplayApplicationWarnings());
    setBlnGlobalDisplayApplicationWarnings(true);
    CDatabaseSchema shown;
    EXPECT_TRUE(shown.blnSchemaDisplayApplicationWarnings());
    // The global setting is true at this moment and the snapshot still answers False, so the
    // option comes from the document copied and not from the application.
    std::unique_ptr<CDatabaseSchema> snapshot = quiet.TakeSnapshot();
    EXPECT_FALSE(snapshot->blnSchemaDisplayApplicationWarnings());
    setBlnGlobalDisplayApplicationWarnings(saved);
}

TEST_F(ViewDocumentTest, ForeignKeysJoinTablesEitherWayRound)
{
    CTable* lonely = AddTable(QStringLiteral("Lonely"));
    // One key is made from orders to customers and the pair is then asked for in both orders. The
    // table without keys shows that the answer can also be False.
    SilentKey(orders, customers);
    EXPECT_TRUE(dbs->AreTablesReferencedByForeignKey(orders->lngTableID(), customers->lngTableID()));
    EXPECT_TRUE(dbs->AreTablesReferencedByForeignKey(customers->lngTableID(), orders->lngTableID()));
    EXPECT_FALSE(dbs->AreTablesReferencedByForeignKey(orders->lngTableID(), lonely->lngTableID()));
}

TEST_F(ViewDocumentTest, ViewsBuiltOnARenamedViewFollowIt)
{
    CView* base = AddView(QStringLiteral("Base"));
    // Added without a name, this view is free to take its root from its first source. The views
    // named in these tests keep the name they were given.
    CView* dependent = AddView();
    ASSERT_TRUE(AddSource(dependent, base, QStringLiteral("b")));
    // Named after its source, numbered: the root is the custom-named view's.
    EXPECT_EQ(dependent->udtViewProperties().strRootName, QStringLiteral("Base_1"));
    udtViewProperties record = base->udtViewProperties();
    record.strRootName = QStringLiteral("Renamed");
    // Writing the base view's record is the whole rename. The dependent's source name, its own
    // root and its index entry follow from this call; Base_1 becomes Renamed_1, numbered because
    // the base holds Renamed itself.
    base->setUdtViewProperties(record);
    EXPECT_EQ(dependent->udtFromObject(1).strObjectRootName, QStringLiteral("Renamed"));
    EXPECT_EQ(dependent->udtViewProperties().strRootName, QStringLiteral("Renamed_1"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(dependent->strViewName(), 0)) << "its new name is in the index";
}

// A view being edited tells the document none of its new names. A pass
// renaming every view still sees the root it derives there, and numbers the
// same root derived by a view after it.
TEST_F(ViewDocumentTest, ARenamePassSeesTheRootAViewBeingEditedTakes)
{
    // The order of the three matters: one view stands before the edited one and one after it, and
    // the last two draw on the same table, so they compete for the root Orders.
    CView* before = AddView();
    ASSERT_TRUE(AddSource(before, customers, QStringLiteral("c")));
    CView* edited = AddView();
    ASSERT_TRUE(AddSource(edited, orders, QStringLiteral("o")));
    CView* after = AddView();
    ASSERT_TRUE(AddSource(after, orders, QStringLiteral("o")));
    ASSERT_EQ(edited->strRootName(), QStringLiteral("Orders"));
    ASSERT_EQ(after->strRootName(), QStringLiteral("Orders_1"));
    udtViewProperties record = edited->udtViewProperties();
    record.strRootName = QStringLiteral("Zed");
    // This frees the root Orders while the view behind still carries Orders_1. The view has no
    // custom name, so the pass below derives Orders for it again.
    edited->setUdtViewProperties(record);
    ASSERT_EQ(edited->strRootName(), QStringLiteral("Zed"));
    edited->setBlnBeingEdited(true);

    dbs->UpdateAllReferenceNames(false, false, true);
    EXPECT_EQ(before->strRootName(), QStringLiteral("Customers"));
    EXPECT_EQ(edited->strRootName(), QStringLiteral("Orders"));
    // If the pass missed that the edited view had just taken Orders, this view would find the root
    // free and both would end up with it.
    EXPECT_EQ(after->strRootName(), QStringLiteral("Orders_1"));
    EXPECT_EQ(dbs->GetViewFromName(QStringLiteral("Orders"), false, after->lngViewID()), edited);
    edited->setBlnBeingEdited(false);
}

// A column of one view can be the source of columns in another, so renames and deletes have to
// travel. The dependent view uses the base in two ways: as a picked column and inside an
// expression.
TEST_F(ViewDocumentTest, ColumnDeletesAndRenamesRippleThroughViewsBuiltOnTheView)
{
    CView* base = AddView(QStringLiteral("Base"));
    ASSERT_TRUE(AddSource(base, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(base, QStringLiteral("o"), QStringLiteral("Code")));
    ASSERT_TRUE(Pick(base, QStringLiteral("o"), QStringLiteral("OrderID")));
    CView* dependent = AddView(QStringLiteral("Dependent"));
    ASSERT_TRUE(AddSource(dependent, base, QStringLiteral("b")));
    ASSERT_TRUE(Pick(dependent, QStringLiteral("b"), QStringLiteral("Code")));
    ASSERT_TRUE(Compute(dependent, QStringLiteral("b.Code + b.OrderID"), QStringLiteral("Both")));

    // A rename reaches the other view's references and derived names.
    udtViewColumnProperties record = base->clsColumn(1)->udtColumnProperties();
    record.strColumnName = QStringLiteral("Number");
    // The custom flag lets the base column stay Number although the table column it reads is still
    // Code. The dependent's picked column has no custom name set here and takes over the new one.
    record.blnUseCustomName = true;
    ASSERT_TRUE(base->UpdateColumn(QStringLiteral("Code"), record));
    EXPECT_EQ(ViewColumnNames(base), (QStringList{QStringLiteral("Number"), QStringLiteral("OrderID")}));
    EXPECT_EQ(ViewColumnNames(dependent), (QStringList{QStringLiteral("Number"), QStringLiteral("Both")}));
    // The reference inside the expression is rewritten, from b.Code to b.Number, while the column
    // keeps its own name Both.
    EXPECT_EQ(dependent->clsColumn(2)->strComputedValue(), QStringLiteral("b.Number + b.OrderID"));

    // A delete the user has to confirm is refused (the confirmation answers
    // No) and changes nothing.
    EXPECT_FALSE(base->DeleteColumn(QStringLiteral("Number"), true));
    EXPECT_EQ(base->lngColumnCount(), 2);
    EXPECT_EQ(dependent->lngColumnCount(), 2);

    // Without confirmation the uses go with it.
    EXPECT_TRUE(base->DeleteColumn(QStringLiteral("Number"), false));
    EXPECT_EQ(ViewColumnNames(base), QStringList{QStringLiteral("OrderID")});
    // The picked column had no other reference and goes. Both also reads b.OrderID, so it stays
    // with that one reference left.
    EXPECT_EQ(ViewColumnNames(dependent), QStringList{QStringLiteral("Both")});
    EXPECT_EQ(References(dependent->clsColumn(1)), QStringLiteral("b.OrderID"));

    // A view left without columns leaves the document.
    window.calls.clear();
    // The ID is read now because the view leaves the document in the next step and its pointer
    // must not be used after that.
    const int32_t dependentID = dependent->lngViewID();
    EXPECT_TRUE(base->DeleteColumn(QStringLiteral("OrderID"), false));
    // The one view left is the base. It has lost its last column too, but by a direct delete; what
    // removes a view is losing its last column through the view it is built on.
    EXPECT_EQ(dbs->lngViewCount(), 1);
    EXPECT_FALSE(dbs->IsValidViewID(dependentID));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Dependent"), 0));
    ASSERT_EQ(window.calls.size(), 1u);
    EXPECT_EQ(window.calls.front().kind, 15);
}

namespace {

// A window whose explorer puts the document back from a snapshot the first
// time a node is renamed: a restore that runs while the renamed view's own
// operation is still on the stack.
class RestoringWindow : public coretest::StandInWindow {
public:
    // The explorer is told of a new name while the view is still in the middle of its rename,
    // which makes this call a place where a restore can interrupt that work.
    bool UpdateSchemaExplorerObjectName(int32_t kind, int32_t id, const QString& name, bool select) override
    {
        if (document && snapshot) {
            // The pointer is cleared before the restore starts. A further report, from the restore
            // itself or from a later step of the rename, then finds it null and goes straight to
            // the base class.
            CDatabaseSchema* target = document;
            document = nullptr;
            target->RestoreDatabaseSchema(snapshot, true, false, false, false);
        }
        return coretest::StandInWindow::UpdateSchemaExplorerObjectName(kind, id, name, select);
    }
    // Not owned. It also marks whether the restore is still to come: set means pending, null means
    // it has run.
    CDatabaseSchema* document = nullptr;
    // Not owned; the snapshot has to outlive the renames reported to this window.
    CDatabaseSchema* snapshot = nullptr;
};

} // namespace

TEST_F(ViewDocumentTest, ARestoreWhileAViewRenamesItselfKeepsTheViewAndItsColumnsAlive)
{
    CView* view = AddView(QStringLiteral("Running"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
    AddView(QStringLiteral("Taken"));
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    // This object is OrderID at position 2 of two. Deleting Code moves it to position 1, and the
    // restore then refills it there as Code, so the same object is expected at position 1 below
    // under another name.
    const CViewColumn* column = view->clsColumn(2);
    ASSERT_TRUE(view->DeleteColumn(QStringLiteral("Code"), false));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("CustomerID")));

    RestoringWindow restoring;
    restoring.document = dbs.get();
    restoring.snapshot = snapshot.get();
    dbs->setFrmTarget(&restoring);
    // The taken name is numbered step by step, each step reported.
    udtViewProperties record = view->udtViewProperties();
    record.strRootName = QStringLiteral("Taken");
    view->setUdtViewProperties(record);
    dbs->setFrmTarget(&window);

    EXPECT_EQ(restoring.document, nullptr) << "the restore ran";
    ASSERT_EQ(dbs->lngViewCount(), 2);
    EXPECT_EQ(dbs->clsView(1), view);
    EXPECT_EQ(view->lngColumnCount(), 2);
    EXPECT_EQ(view->clsColumn(1), column) << "the column objects stayed";
    EXPECT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("Code"), QStringLiteral("OrderID")}));
}

TEST_F(ViewDocumentTest, PastedViewsFollowSourcesThatHadToTakeAnotherName)
{
    // A view of a snapshot copy (where pasted objects live) whose source is
    // known by its root name only.
    std::unique_ptr<CDatabaseSchema> pasted = dbs->TakeSnapshot();
    CView* view = AddView(QStringLiteral("Pasted"), pasted.get());
    const int32_t ordersID = orders->lngTableID();
    ASSERT_TRUE(view->AddFromObjectSilently(ordersID, 11, QStringLiteral("o"), QString()));
    view->UpdateFromObjectRootName(ordersID, QStringLiteral("Orders"), QString(), 11);
    // With the ID set to 0 the source is left with nothing but its name, the state in which the
    // paste calls below have to match it.
    view->UpdateFromObjectID(1, 0);
    ASSERT_EQ(view->udtFromObject(1).strObjectRootName, QStringLiteral("Orders"));

    view->UpdatePasteFromObjectRootName(QStringLiteral("orders"), QStringLiteral(" Orders_1 "), 15);
    EXPECT_EQ(view->udtFromObject(1).strObjectRootName, QStringLiteral("Orders")) << "another kind";
    view->UpdatePasteFromObjectRootName(QStringLiteral("orders"), QStringLiteral(" Orders_1 "), 11);
    // The old name is matched without regard to letter case and the new one is trimmed, so orders
    // finds Orders and the spaces around Orders_1 are gone.
    EXPECT_EQ(view->udtFromObject(1).strObjectRootName, QStringLiteral("Orders_1"));
    EXPECT_EQ(view->udtFromObject(1).lngObjectID, 0);

    // The same call on a live document's view changes nothing.
    CView* live = AddView(QStringLiteral("Live"));
    ASSERT_TRUE(AddSource(live, orders, QStringLiteral("o")));
    // The live view is given the matching root name first. The paste call after it then changes
    // nothing because of the document the view belongs to, and not for want of a match.
    live->UpdateFromObjectRootName(ordersID, QStringLiteral("Orders"), QString(), 11);
    live->UpdatePasteFromObjectRootName(QStringLiteral("Orders"), QStringLiteral("Other"), 11);
    EXPECT_EQ(live->udtFromObject(1).strObjectRootName, QStringLiteral("Orders"));

    // An unresolved source is bound by its old root name.
    view->UpdateFromObjectRootName(ordersID, QStringLiteral("Renamed"), QStringLiteral("ORDERS_1"), 11);
    // The source had the ID 0 and the name Orders_1, which matches ORDERS_1. It receives the
    // table's ID and its new name in one step.
    EXPECT_EQ(view->udtFromObject(1).lngObjectID, ordersID);
    EXPECT_EQ(view->udtFromObject(1).strObjectRootName, QStringLiteral("Renamed"));
}

TEST_F(ViewDocumentTest, DeletingTheLastKeyBetweenTwoTablesBreaksTheirJoinInEveryView)
{
    CForeignKey* first = SilentKey(orders, customers);
    CForeignKey* second = SilentKey(orders, customers);
    CTable* lonely = AddTable(QStringLiteral("Lonely"));
    // Lists the parent alias of each source in order. An empty entry is a source joined to
    // nothing, such as the first one.
    const auto parentAliases = [](const CView* view) {
        QStringList parents;
        for (int32_t i = 1; i <= view->lngFromObjectCount(); ++i)
            parents.append(view->udtFromObject(i).strParentTableAlias);
        return parents;
    };
    CView* joined = AddView(QStringLiteral("Joined"));
    ASSERT_TRUE(AddSource(joined, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(joined, orders, QStringLiteral("o"), QStringLiteral("c")));
    // This view joins orders twice under different aliases and holds an unrelated table as well,
    // so the break has to reach both joins and leave the fourth source alone.
    CView* twice = AddView(QStringLiteral("Twice"));
    ASSERT_TRUE(AddSource(twice, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(twice, orders, QStringLiteral("o1"), QStringLiteral("c")));
    ASSERT_TRUE(AddSource(twice, orders, QStringLiteral("o2"), QStringLiteral("c")));
    ASSERT_TRUE(AddSource(twice, lonely, QStringLiteral("l")));

    // One of two keys between the tables goes: every join still rests on the other.
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteForeignKey(second->lngForeignKeyID(), confirm, true, true));
    EXPECT_EQ(parentAliases(joined), (QStringList{"", "c"}));
    EXPECT_EQ(parentAliases(twice), (QStringList{"", "c", "c", ""}));

    // The last one goes: both views lose the join, nothing else changes.
    confirm = false;
    ASSERT_TRUE(dbs->DeleteForeignKey(first->lngForeignKeyID(), confirm, true, true));
    EXPECT_EQ(dbs->lngForeignKeyCount(), 0);
    EXPECT_EQ(parentAliases(joined), (QStringList{"", ""}));
    EXPECT_EQ(parentAliases(twice), (QStringList{"", "", "", ""}));
    // Breaking a join clears the parent alias and removes no source: the counts are still 2 and 4.
    EXPECT_EQ(joined->lngFromObjectCount(), 2);
    EXPECT_EQ(twice->lngFromObjectCount(), 4);
}
