// Snapshots of the whole document: what a snapshot holds stays as taken
// while the document changes, a restore brings every part back (objects of
// every kind, properties, permission templates, naming convention, counter,
// selections, target), the choice between keeping boxes in place and full
// copies, the name index rebuilt under the restored convention, and the
// remembered password that no copy ever holds.

#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "document/DocumentDigest.h"
#include "document/DocumentTestFixture.h"
#include "support/FakeClock.h"
#include "support/FakeBoxRenderer.h"

#include <functional>

using documenttest::Digest;

// Fills a document, records its state, takes a copy with TakeSnapshot, changes the document and
// has RestoreDatabaseSchema put the copy back. Whole documents are compared as text through
// Digest, while pointers taken beforehand tell an object or box kept in place from a replaced one.
// The name index is state of its own: the changes are reported to it with AddToNameLookup or
// BuildNameLookup, so that a restore meets an index that no longer fits. Tests that go on using
// the snapshot after a restore pass false as the third argument. The last test restores nothing
// and sets TakeSnapshot against CopyDatabaseSchema.
TEST_F(DocumentTest, SnapshotStaysAsTakenAndARestoreBringsEveryPartBack)
{
    // The pointers in made are read again after the restore, for orders, customers and the view,
    // so those objects have to outlive it.
    const EveryKind made = AddEveryKind();
    dbs->setStrPathAndFileName(QStringLiteral("/docs/sales.xtwr"));
    dbs->setStrDatabaseSchemaName(QStringLiteral("Sales"));
    dbs->setStrDatabaseSchemaDescription(QStringLiteral("Orders\r\nand customers"));
    dbs->setStrBeforeScript(1, QStringLiteral("PRINT 'before'"));
    dbs->setStrAfterScript(2, QStringLiteral("PRINT 'after'"));
    dbs->SetDatabaseTarget({1, false, QStringLiteral("srv"), QStringLiteral("sales"), QStringLiteral("sa"), false});
    udtPageSetup page = dbs->GetPageSetup();
    page.strPrintHeader = QStringLiteral("<Filename>");
    dbs->SetPageSetup(page);
    dbs->setLngWidthInPages(3);
    dbs->setBlnSchemaMakeIdentityColumn(true);
    dbs->setBlnLockSchemaFormatting(true);
    dbs->clsNamingConvention()->setStrFilename(QStringLiteral("Sales.xnc"));
    dbs->SetSelectedTable(made.orders->lngTableID(), true, true, false, false);
    dbs->SetSelectedView(made.view->lngViewID(), true, false, false, false);
    dbs->setLngLastHitTableID(made.orders->lngTableID());
    // Cleared after the last setup step, so the document counts as unchanged at the moment of the
    // snapshot. The check after the restore expects that state again, although many edits come in
    // between.
    dbs->setBlnDirty(false);

    const QString before = Digest(*dbs);
    // GetCurrentNewSchemaObjectIndex reads the counter without moving it, so taking the value here
    // does not disturb the digest recorded just before.
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(Digest(*snapshot), before);
    EXPECT_TRUE(snapshot->blnCopy());
    EXPECT_EQ(snapshot->NameLookup()->lngObjectNameCount(), 0) << "a snapshot builds no name index";
    EXPECT_FALSE(snapshot->blnDirty());

    // A change to every kind, the properties, the permissions, the
    // convention, the counter, the selection and the target.
    udtTableProperties table = made.customers->udtTableProperties();
    table.strRootName = QStringLiteral("Clients");
    table.lngLeft = 500;
    made.customers->setUdtTableProperties(table);
    // The new name is reported to the index by hand. Without this entry "Clients" would not be
    // known there, and the later check that it is gone would show nothing.
    dbs->AddToNameLookup(made.customers->lngTableID(), made.customers->strTableName(),
                         made.customers->strTablePrimaryKeyName());
    AddTable(QStringLiteral("Extra"));
    bool confirm = false;
    EXPECT_TRUE(dbs->DeleteForeignKey(made.key->lngForeignKeyID(), confirm, false, false));
    bool confirmConstraint = false;
    EXPECT_TRUE(dbs->DeleteUniqueConstraint(made.constraint->lngUniqueConstraintID(), confirmConstraint, false));
    EXPECT_TRUE(dbs->DeleteIndex(made.index->lngIndexID(), false));
    // Positions count from 1. These kinds are taken out of their lists directly and the object
    // returned is then cleared, with no delete command like those used for the key, the constraint
    // and the index.
    dbs->RemoveAt<CTrigger>(1)->Clear();
    dbs->RemoveAt<CRule>(1)->Clear();
    dbs->RemoveAt<CType>(1)->Clear();
    dbs->RemoveAt<CCheckConstraint>(1)->Clear();
    dbs->RemoveAt<CComment>(1)->Clear();
    udtViewProperties view = made.view->udtViewProperties();
    view.strRootName = QStringLiteral("ClientView");
    made.view->setUdtViewProperties(view);
    made.procedure->setUdtStoredProcedureProperties(
        {QStringLiteral("GetOrders"), QString(), QStringLiteral("CREATE PROCEDURE GetOrders\r\nAS\r\nSELECT 2")});
    made.function->setUdtFunctionProperties(
        {QStringLiteral("OrderCount"), QString(),
         QStringLiteral("CREATE FUNCTION OrderCount()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 2 END")});
    dbs->setStrDatabaseSchemaName(QStringLiteral("Other"));
    dbs->setStrBeforeScript(1, QStringLiteral("PRINT 'changed'"));
    udtObjectAppearance appearance = dbs->udtSchemaTableAppearance();
    appearance.sngFontSize += 2;
    dbs->setUdtSchemaTableAppearance(appearance);
    // This record was read before the width in pages was set to 3, so it still carries the earlier
    // width. Writing it back therefore hands over an old width besides the new footer, and the
    // restore has to bring back both.
    page.strPrintFooter = QStringLiteral("changed");
    dbs->SetPageSetup(page);
    dbs->setBlnSchemaMakeIdentityColumn(false);
    dbs->setBlnLockSchemaFormatting(false);
    dbs->SetDatabaseTarget({1, true, QStringLiteral("other"), QString(), QString(), false});
    // Clearing the templates and marking them dirty are two separate changes: the digest covers
    // what the templates hold, and the flag is checked on its own after the restore.
    dbs->clsDatabaseSchemaPermissions()->Clear();
    dbs->clsDatabaseSchemaPermissions()->setBlnDirty(true);
    dbs->clsNamingConvention()->setStrFilename(QStringLiteral("Other.xnc"));
    dbs->strVersion().setStrMajor(QStringLiteral("7"));
    // The selection is turned round: Orders was selected at the snapshot and Customers was not,
    // and here it is the other way about. Both answers must flip back, so a selection merely
    // emptied or merely added to would fail.
    DocumentSelection::DeselectAllTables(*dbs, false);
    dbs->SetSelectedTable(made.customers->lngTableID(), true, false, false, false);
    DocumentSelection::DeselectAllViews(*dbs, false);
    // Called for its effect, with the result dropped: it hands out a new index and so moves the
    // counter past the recorded value.
    dbs->lngNewSchemaObjectIndex();
    dbs->setStrPathAndFileName(QStringLiteral("/docs/renamed.xtwr"));
    EXPECT_EQ(Digest(*snapshot), before) << "the snapshot shares nothing with the document";

    // The fourth argument decides whether the database target comes back, as the password test
    // below shows by passing restoreTarget there. It has to be true here, because the target was
    // changed to "other" and the restored document must match the recorded digest.
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    EXPECT_EQ(Digest(*dbs), before);
    EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
    EXPECT_EQ(dbs->strPathAndFileName(), QStringLiteral("/docs/renamed.xtwr")) << "the file stays the document's";
    // The setup never touches the version, so "1" is the value the document had from the start,
    // put back over the "7" set above.
    EXPECT_EQ(dbs->strVersion().strMajor(), QStringLiteral("1"));
    EXPECT_TRUE(dbs->IsTableSelected(made.orders->lngTableID()));
    EXPECT_FALSE(dbs->IsTableSelected(made.customers->lngTableID()));
    EXPECT_TRUE(dbs->IsViewSelected(made.view->lngViewID()));
    EXPECT_FALSE(dbs->blnDirty()) << "the snapshot read unchanged";
    EXPECT_FALSE(dbs->clsDatabaseSchemaPermissions()->blnDirty());
    // The name index holds the restored names.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("customers"), 0));
    // The ID 0 stands for no object, so a name counts as a duplicate whichever object holds it.
    // That turns the question into a plain test of whether the index knows the name.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("CustomerView"), 0));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Clients"), 0));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Extra"), 0));
    // The snapshot is emptied.
    EXPECT_EQ(snapshot->lngTableCount(), 0);
    // After such a restore the snapshot has lost its copy flag and its permission templates along
    // with its tables, so a pointer to those templates must not be kept across the call.
    EXPECT_FALSE(snapshot->blnCopy());
    EXPECT_EQ(snapshot->clsDatabaseSchemaPermissions(), nullptr);
}

// Each case takes a snapshot, makes one change, restores, and compares the address of the rendered
// box with the one held before. The same address means the box was kept; the two flags of a case
// state this for tables and views apart, since a change of one kind's appearance leaves the other
// kind's boxes good.
TEST_F(DocumentTest, RestoreKeepsBoxesInPlaceUnlessTheConventionFileOrTheKindsAppearanceChanged)
{
    testsupport::FakeBoxRenderer renderer;
    renderer.boxHeight = 80;
    renderer.boxWidth = 160;
    InstallBoxRenderer(&renderer);
    const EveryKind made = AddEveryKind();
    dbs->clsNamingConvention()->setStrFilename(QStringLiteral("Sales.xnc"));

    // The changes work from the current state of the document, such as 1 added to the font size,
    // and rely on the previous case having been restored in full.
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool tableBoxKept;
        bool viewBoxKept;
    };
    // The last case changes "Sales.xnc" to "SALES.xnc" and expects both boxes to go, so the file
    // names are compared with regard to letter case.
    const std::vector<Case> cases = {
        {"a table moved", [&] { made.customers->setLngLeft(made.customers->lngLeft() + 100); }, true, true},
        {"table font size",
         [&] {
             udtObjectAppearance a = dbs->udtSchemaTableAppearance();
             a.sngFontSize += 1;
             dbs->setUdtSchemaTableAppearance(a);
         },
         false, true},
        {"table optional marks",
         [&] {
             udtObjectAppearance a = dbs->udtSchemaTableAppearance();
             a.blnDisplayOptional = !a.blnDisplayOptional;
             dbs->setUdtSchemaTableAppearance(a);
         },
         false, true},
        {"view optional marks only",
         [&] {
             // The same mark that costs a table its box leaves a view's box in place, so this
             // field counts for tables alone when the choice is made.
             udtObjectAppearance a = dbs->udtSchemaViewAppearance();
             a.blnDisplayOptional = !a.blnDisplayOptional;
             dbs->setUdtSchemaViewAppearance(a);
         },
         true, true},
        {"view font name",
         [&] {
             udtObjectAppearance a = dbs->udtSchemaViewAppearance();
             a.strFontName += QStringLiteral(" Bold");
             dbs->setUdtSchemaViewAppearance(a);
         },
         true, false},
        {"convention file in other letter case",
         [&] { dbs->clsNamingConvention()->setStrFilename(QStringLiteral("SALES.xnc")); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Called for its effect, not its answer: afterwards the object has a rendered box, as the
        // assertions below require. It is needed in every round because the case before may have
        // dropped the box.
        made.customers->IsRenderNeeded(true);
        made.view->IsRenderNeeded(true);
        ASSERT_NE(made.customers->displayBuffer(), nullptr);
        ASSERT_NE(made.view->displayBuffer(), nullptr);
        const IBoxSurface* tableBox = made.customers->displayBuffer();
        const IBoxSurface* viewBox = made.view->displayBuffer();
        // The first case moves the table by 100, so a left of L becomes L + 100 and must read L
        // again while the box stays the same one.
        const int32_t left = made.customers->lngLeft();
        std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
        c.apply();
        dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        // The objects stay at their positions on either path.
        EXPECT_EQ(dbs->clsTable(1), made.customers);
        EXPECT_EQ(dbs->clsView(1), made.view);
        EXPECT_EQ(made.customers->lngLeft(), left);
        // The second operand keeps two null pointers from passing as a kept box.
        EXPECT_EQ(made.customers->displayBuffer() == tableBox && tableBox, c.tableBoxKept);
        EXPECT_EQ(made.view->displayBuffer() == viewBox && viewBox, c.viewBoxKept);
        EXPECT_EQ(dbs->clsNamingConvention()->strFilename(), QStringLiteral("Sales.xnc"));
    }
    // The renderer is a local of this test, so it is taken out before it goes out of scope; the
    // installed pointer would otherwise outlive it.
    InstallBoxRenderer(nullptr);
}

// Two signs are checked for each case: the address of the comment's box after the restore, and the
// number of renders the fake renderer has counted. The second shows that a kept box is really used
// again and that a dropped one is made anew exactly once.
TEST_F(DocumentTest, RestoreKeepsACommentsBoxUnlessTheCommentTheCommentAppearanceOrThePagesChanged)
{
    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    const EveryKind made = AddEveryKind();

    struct Case {
        const char* change;
        std::function<void()> apply;
        bool kept;
    };
    // The first case changes another object and leaves the comment alone. The others change the
    // comment itself, the appearance shared by comments, or the page setup, which costs the
    // comment its box although its own record is the same.
    const std::vector<Case> cases = {
        {"a table moved", [&] { made.customers->setLngLeft(made.customers->lngLeft() + 100); }, true},
        {"the comment's text", [&] { made.comment->setClsColumn(made.comment->clsColumn() + QStringLiteral("!")); },
         false},
        {"comment font size",
         [&] {
             udtObjectAppearance a = dbs->udtCommentAppearance();
             a.sngFontSize += 1;
             dbs->setUdtCommentAppearance(a);
         },
         false},
        {"pages across",
         [&] {
             udtPageSetup pages = dbs->GetPageSetup();
             pages.lngWidthInPages += 1;
             dbs->SetPageSetup(pages);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Asking for the rectangle makes the comment render when it has no box, which gives the
        // round a box to compare.
        made.comment->GetBoundingRectangle();
        ASSERT_NE(made.comment->displayBuffer(), nullptr);
        const IBoxSurface* box = made.comment->displayBuffer();
        // Read after the first render, so the difference taken below counts what happens from the
        // snapshot onwards: 0 for a kept box, 1 for a dropped one.
        const int renders = renderer.commentRenders;
        std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
        c.apply();
        dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        EXPECT_EQ(dbs->clsComment(1), made.comment);
        EXPECT_EQ(made.comment->displayBuffer() == box && box, c.kept);
        // Asked a second time to bring out a pending render. Without this call a dropped box would
        // not have been made again yet and the count could not tell the two outcomes apart.
        made.comment->GetBoundingRectangle();
        EXPECT_EQ(renderer.commentRenders - renders, c.kept ? 0 : 1) << "a kept box is not rendered again";
    }
    InstallBoxRenderer(nullptr);
}

// Runs once with the convention's file name changed and once with it unchanged, because that name
// alone decides between the two ways of restoring boxes, as the tests above show. The prefix
// changes in both rounds, so the index must be made anew even when the file name gives no sign of
// a change.
TEST_F(DocumentTest, RestoreRebuildsTheNameIndexUnderTheSnapshotsConvention)
{
    // Tables named through the convention: their names follow its table
    // item, so the index is right only when the convention is restored first.
    auto tablePrefix = [this](const QString& prefix) {
        CNamingConvention* convention = dbs->clsNamingConvention();
        int32_t position = 0;
        // FindDataType hands back the position through its second argument. A failed assertion
        // leaves this lambda only, and the test itself goes on.
        ASSERT_TRUE(convention->FindDataType(QStringLiteral("Table"), position));
        udtNamingConventionItem item = convention->udtNamingConventionItems(position);
        item.strPrefix = prefix;
        ASSERT_TRUE(convention->UpdateNamingConventionItem(item, position));
    };
    for (const bool sameFile : {false, true}) {
        SCOPED_TRACE(sameFile ? "same convention file" : "another convention file");
        // Starts the round from an empty document with its defaults, so the convention has a
        // "Table" item to find and the new table is again the first one.
        dbs->Clear(true);
        dbs->clsNamingConvention()->setStrFilename(QStringLiteral("First.xnc"));
        tablePrefix(QStringLiteral("tbl"));
        CTable* customers = AddTable(QStringLiteral("Customers"));
        udtTableProperties record = customers->udtTableProperties();
        // With this flag set the table's name is built from the convention: the root "Customers"
        // then gives a name beginning with "tbl".
        record.blnUseNamingConvention = true;
        customers->setUdtTableProperties(record);
        // The table was added before the flag was set, so its name has changed since; the index is
        // built here to hold the prefixed name.
        dbs->BuildNameLookup();
        const QString restoredName = customers->strTableName();
        ASSERT_TRUE(restoredName.startsWith(QStringLiteral("tbl"))) << restoredName.toStdString();

        std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
        if (!sameFile)
            dbs->clsNamingConvention()->setStrFilename(QStringLiteral("Second.xnc"));
        // No table record is touched. The same table answers with a name beginning with "t_" just
        // because the convention's item changed.
        tablePrefix(QStringLiteral("t_"));
        // Puts the "t_" name into the index, so that the check after the restore shows an entry
        // being removed and not one that was never there.
        dbs->BuildNameLookup();
        const QString changedName = customers->strTableName();
        ASSERT_TRUE(changedName.startsWith(QStringLiteral("t_"))) << changedName.toStdString();

        dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        EXPECT_EQ(dbs->clsTable(1)->strTableName(), restoredName);
        EXPECT_TRUE(dbs->IsDuplicateObjectName(restoredName, 0));
        EXPECT_FALSE(dbs->IsDuplicateObjectName(changedName, 0));
    }
}

// A remembered password belongs to the target it was stored for and is given out only while the
// document points at that target. The test therefore looks at three places: the snapshot, a
// document filled from the snapshot's properties, and the restored document with its target put
// back or left changed.
TEST_F(DocumentTest, NoSnapshotOrPropertiesCopyHoldsTheRememberedPassword)
{
    const udtServerConnection target{1, false, QStringLiteral("srv"), QStringLiteral("sales"), QStringLiteral("sa"),
                                     false};
    dbs->SetDatabaseTarget(target);
    dbs->StoreDatabaseLoginPassword(target, QStringLiteral("secret"));
    QString password;
    ASSERT_TRUE(dbs->GetRememberedLoginPassword(password));
    ASSERT_EQ(password, QStringLiteral("secret"));

    // The order matters: the first round puts the stored target back, so the second again begins
    // with a document that remembers its login. With false first, the next snapshot would be taken
    // of the "other" target.
    for (const bool restoreTarget : {true, false}) {
        SCOPED_TRACE(restoreTarget ? "target restored" : "target kept");
        std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
        EXPECT_TRUE(snapshot->GetDatabaseTarget().blnLoginStored) << "the flag is part of the record";
        // The variable still holds "secret" from the call before, so the check below also shows
        // that a refused request empties its argument.
        EXPECT_FALSE(snapshot->GetRememberedLoginPassword(password));
        EXPECT_TRUE(password.isEmpty());
        // A copy of the snapshot's properties record into another document
        // carries no password either.
        CDatabaseSchema other;
        DocumentSnapshot::CopyDatabaseSchemaProperties(other, *snapshot);
        EXPECT_FALSE(other.GetRememberedLoginPassword(password));

        // Moves the document to another server, so that the restore has a target to put back in
        // one round and to leave alone in the other.
        dbs->SetDatabaseTarget({1, true, QStringLiteral("other"), QString(), QString(), false});
        dbs->RestoreDatabaseSchema(snapshot.get(), true, true, restoreTarget, false);
        if (restoreTarget) {
            // The restore never changes the credential: the target it was
            // stored for is back, so it is offered again.
            EXPECT_TRUE(dbs->GetRememberedLoginPassword(password));
            EXPECT_EQ(password, QStringLiteral("secret"));
        } else {
            EXPECT_FALSE(dbs->GetRememberedLoginPassword(password)) << "another target than it was stored for";
        }
    }
}

TEST_F(DocumentTest, ChangesInPlaceAfterASnapshotLeaveItAndARestoreUndoesThemOnTheSameObjects)
{
    // A copy shares the index's and the view columns' lists with the
    // document until one side changes them; a restore leaves an object the
    // snapshot holds unchanged as it is and refills a changed one in place.
    const EveryKind made = AddEveryKind();
    const QString alias = made.view->udtFromObject(1).strAlias;
    udtViewColumnProperties viewColumn;
    viewColumn.strColumnName = QStringLiteral("Code");
    // For an alias of a the computed value reads "a.Code", and the list given with the column
    // names the same source. A later rename has to follow this link.
    viewColumn.strComputedValue = alias + QStringLiteral(".Code");
    ASSERT_TRUE(made.view->AddColumnSilently(viewColumn, {udtSubColumn{alias, QStringLiteral("Code")}}));
    // Nothing changes this second index between the snapshot and the restore, so it stands for the
    // objects a restore should leave as they are.
    CIndex* other = AddIndex(made.customers, {QStringLiteral("Code")});
    dbs->setBlnDirty(false);
    const QString before = Digest(*dbs);
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    // Kept from before the changes, so the check after the restore can tell a refilled column from
    // a new one at the same position.
    CViewColumn* column = made.view->clsColumn(1);
    ASSERT_NE(column, nullptr);

    // The document's index now has two columns where the snapshot's must still have one. If the
    // two shared a list without parting on a change, the snapshot would show two as well.
    EXPECT_TRUE(made.index->AddColumn(made.orders->lngTableID(), QStringLiteral("OrderID"), 1));
    udtIndexColumn first = made.index->udtIndexColumn(1);
    // The order was 0 and becomes 1. This changes an entry already in the list, where the step
    // before only added one.
    first.lngSortOrder = 1;
    EXPECT_TRUE(made.index->SetColumnProperties(1, first));
    EXPECT_TRUE(column->UpdateFromObjectColumnName(alias, QStringLiteral("Code"), QStringLiteral("Renamed")));
    ASSERT_EQ(column->udtSubColumn(1).strSourceColumnName, QStringLiteral("Renamed"));
    EXPECT_EQ(Digest(*snapshot), before) << "the snapshot's lists stay as taken";
    // Objects keep their IDs in the snapshot, so the index is looked up by ID and the ID turned
    // into a position there.
    EXPECT_EQ(snapshot->clsIndex(snapshot->GetIndexIndexFromID(made.index->lngIndexID()))->lngColumnCount(), 1);

    // With false as the third argument the snapshot keeps its content, which the checks at the end
    // of the test still read.
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    EXPECT_EQ(Digest(*dbs), before);
    EXPECT_EQ(dbs->clsIndex(dbs->GetIndexIndexFromID(made.index->lngIndexID())), made.index);
    EXPECT_EQ(dbs->clsIndex(dbs->GetIndexIndexFromID(other->lngIndexID())), other);
    EXPECT_EQ(made.index->lngColumnCount(), 1);
    EXPECT_EQ(made.index->udtIndexColumn(1).lngSortOrder, 0);
    EXPECT_EQ(dbs->clsView(dbs->GetViewIndexFromID(made.view->lngViewID())), made.view);
    EXPECT_EQ(made.view->clsColumn(1), column) << "the view column is refilled in place";
    EXPECT_EQ(column->udtSubColumn(1).strSourceColumnName, QStringLiteral("Code"));
    EXPECT_EQ(column->strComputedValue(), alias + QStringLiteral(".Code"));

    // The snapshot is left as it was: a change now touches the document only.
    EXPECT_TRUE(other->AddColumn(made.customers->lngTableID(), QStringLiteral("CustomerID"), 0));
    // The document's index has just grown from one column to two, so reading one here shows that a
    // list is not tied to the snapshot's after a restore either.
    EXPECT_EQ(snapshot->clsIndex(snapshot->GetIndexIndexFromID(other->lngIndexID()))->lngColumnCount(), 1);
    EXPECT_EQ(Digest(*snapshot), before);
}

// A restore writes only the values that differ from the snapshot's: a
// comment, a trigger, a unique constraint and a foreign key changed after the
// snapshot come back on the same objects, and a second restore, with nothing
// to put back, leaves the document as it is.
TEST_F(DocumentTest, RestoreBringsBackChangedCommentsTriggersConstraintsAndKeysInPlace)
{
    const EveryKind made = AddEveryKind();
    dbs->setBlnDirty(false);
    const QString before = Digest(*dbs);
    // These are copies of the records, not views into the objects, so they keep the values from
    // before the changes for the comparisons below.
    const udtCommentProperties comment = made.comment->udtCommentProperties();
    const udtTriggerProperties trigger = made.trigger->udtTriggerProperties();
    const udtUniqueConstraintProperties constraint = made.constraint->udtUniqueConstraintProperties();
    const udtForeignKeyProperties key = made.key->udtForeignKeyProperties();
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();

    made.comment->setClsColumn(QStringLiteral("Changed text"));
    made.comment->setStrCommentTitle(QStringLiteral("Changed title"));
    udtTriggerProperties changedTrigger = trigger;
    changedTrigger.strTriggerSQL = QStringLiteral("PRINT 'changed'");
    // Turned round rather than set to a fixed value, so the record differs whatever the fixture
    // chose.
    changedTrigger.blnDelete = !trigger.blnDelete;
    made.trigger->setUdtTriggerProperties(changedTrigger);
    udtUniqueConstraintProperties changedConstraint = constraint;
    changedConstraint.blnUseCustomName = true;
    changedConstraint.strRootName = QStringLiteral("Other");
    made.constraint->setUdtUniqueConstraintProperties(changedConstraint);
    udtForeignKeyProperties changedKey = key;
    changedKey.blnDeleteCascade = !key.blnDeleteCascade;
    changedKey.blnUseCustomName = true;
    changedKey.strRootName = QStringLiteral("Other");
    made.key->setUdtForeignKeyProperties(changedKey);
    // Proves that each change took effect. Otherwise a setter that did nothing would let the
    // restore below pass without having put anything back.
    ASSERT_NE(Digest(*dbs), before);
    ASSERT_NE(made.comment->udtCommentProperties(), comment);
    ASSERT_NE(made.trigger->udtTriggerProperties(), trigger);
    ASSERT_NE(made.constraint->udtUniqueConstraintProperties(), constraint);
    ASSERT_NE(made.key->udtForeignKeyProperties(), key);

    // The snapshot serves both rounds, which works because the third argument is false and its
    // content stays. Round 0 puts the changes back; round 1 finds the document equal already.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
        EXPECT_EQ(Digest(*dbs), before);
        EXPECT_EQ(dbs->clsComment(1), made.comment);
        EXPECT_EQ(made.comment->udtCommentProperties(), comment);
        EXPECT_EQ(made.trigger->udtTriggerProperties(), trigger);
        EXPECT_EQ(made.constraint->udtUniqueConstraintProperties(), constraint);
        EXPECT_EQ(made.key->udtForeignKeyProperties(), key);
    }
    EXPECT_EQ(Digest(*snapshot), before);
}

namespace {

// Every answer of the restored name index equals the one of an index built
// from nothing over the same document: the entries read by position, and
// the duplicate test of every name involved, asked for no object and for
// each object held.
void ExpectSameAnswers(const CDatabaseSchemaNameLookup& restored, CDatabaseSchema& document,
                       const QStringList& namesSeen)
{
    // The index built from nothing is passed through CopyNameLookup before it is compared, so the
    // positions are held against the order such a copy gives.
    CDatabaseSchemaNameLookup fresh;
    fresh.BuildNameLookup(document);
    CDatabaseSchemaNameLookup rebuilt;
    rebuilt.CopyNameLookup(fresh);
    // Must hold before the loop below, which reads both indexes by the positions of one. A failure
    // leaves this helper, not the test that called it.
    ASSERT_EQ(restored.lngObjectNameCount(), rebuilt.lngObjectNameCount());
    QStringList names = namesSeen;
    // Starts with 0 for a question asked for no object; the IDs of the entries held are added in
    // the loop.
    std::vector<int32_t> ids{0};
    for (int32_t i = 1; i <= rebuilt.lngObjectNameCount(); ++i) {
        const udtNameObject held = restored.GetNameObject(i);
        const udtNameObject expected = rebuilt.GetNameObject(i);
        EXPECT_EQ(held.lngSchemaObjectID, expected.lngSchemaObjectID) << "position " << i;
        EXPECT_EQ(held.strSchemaObjectName, expected.strSchemaObjectName) << "position " << i;
        EXPECT_EQ(held.strSecondaryName, expected.strSecondaryName) << "position " << i;
        names << expected.strSchemaObjectName << expected.strSecondaryName;
        ids.push_back(expected.lngSchemaObjectID);
    }
    // Every name is asked with every ID, since the answer can depend on which object asks. Two
    // entries and no earlier names give four names and three IDs, so twelve questions.
    for (const QString& name : names) {
        for (const int32_t id : ids)
            EXPECT_EQ(restored.IsDuplicateObjectName(name, id), rebuilt.IsDuplicateObjectName(name, id))
                << name.toStdString() << " asked for " << id;
    }
}

// Gives two strings for each entry in the order of the positions, the second one empty where there
// is no secondary name. Two equal lists therefore mean the same names, in the same spelling and
// the same order.
QStringList HeldNames(const CDatabaseSchemaNameLookup& lookup)
{
    QStringList names;
    for (int32_t i = 1; i <= lookup.lngObjectNameCount(); ++i) {
        const udtNameObject entry = lookup.GetNameObject(i);
        names << entry.strSchemaObjectName << entry.strSecondaryName;
    }
    return names;
}

} // namespace

TEST_F(DocumentTest, ARestoreLeavesTheNameIndexAsAFullBuildWouldMakeIt)
{
    // Each change as the editing commands report it to the name index; the
    // restore then puts the snapshot's objects back over an index holding
    // other names, other IDs or the same ones in another order.
    struct Case {
        const char* label;
        // The objects are passed in rather than captured, because each round makes new ones after
        // clearing the document.
        std::function<void(const EveryKind&)> change;
    };
    const std::vector<Case> cases{
        {"nothing changed", [](const EveryKind&) {}},
        {"table renamed",
         [this](const EveryKind& made) {
             udtTableProperties table = made.customers->udtTableProperties();
             table.strRootName = QStringLiteral("Clients");
             made.customers->setUdtTableProperties(table);
             dbs->AddToNameLookup(made.customers->lngTableID(), made.customers->strTableName(),
                                       made.customers->strTablePrimaryKeyName());
         }},
        {"table renamed in letter case only",
         [this](const EveryKind& made) {
             udtTableProperties table = made.orders->udtTableProperties();
             // Only the letter case differs, so a restore that took the two spellings for equal
             // would leave "ORDERS" in the index. The list comparison after the restore tells them
             // apart.
             table.strRootName = QStringLiteral("ORDERS");
             made.orders->setUdtTableProperties(table);
             dbs->AddToNameLookup(made.orders->lngTableID(), made.orders->strTableName(),
                                       made.orders->strTablePrimaryKeyName());
         }},
        {"view, procedure and function renamed",
         [this](const EveryKind& made) {
             udtViewProperties view = made.view->udtViewProperties();
             view.strRootName = QStringLiteral("ClientView");
             made.view->setUdtViewProperties(view);
             dbs->AddToNameLookup(made.view->lngViewID(), made.view->strViewName(), QString());
             made.procedure->setUdtStoredProcedureProperties(
                 {QStringLiteral("GetOrders"), QString(), QStringLiteral("CREATE PROCEDURE GetOrders\r\nAS\r\nSELECT 2")});
             dbs->AddToNameLookup(made.procedure->lngStoredProcedureID(),
                                       made.procedure->strStoredProcedureName(), QString());
             made.function->setUdtFunctionProperties(
                 {QStringLiteral("OrderCount"), QString(),
                  QStringLiteral("CREATE FUNCTION OrderCount()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 2 END")});
             dbs->AddToNameLookup(made.function->lngFunctionID(), made.function->strFunctionName(), QString());
         }},
        {"a name of one object taken over by another",
         [this](const EveryKind& made) {
             // Changes the index alone: the rule's entry takes the trigger's name while both
             // objects stay as they are. The restore has to give the rule its own name back.
             dbs->AddToNameLookup(made.rule->lngRuleID(), made.trigger->strTriggerName(), QString());
         }},
        {"table added",
         [this](const EveryKind&) {
             CTable* extra = AddTable(QStringLiteral("Extra"));
             dbs->AddToNameLookup(extra->lngTableID(), extra->strTableName(), extra->strTablePrimaryKeyName());
         }},
        {"key, constraint and trigger deleted",
         [this](const EveryKind& made) {
             bool confirm = false;
             EXPECT_TRUE(dbs->DeleteForeignKey(made.key->lngForeignKeyID(), confirm, false, false));
             bool confirmConstraint = false;
             EXPECT_TRUE(dbs->DeleteUniqueConstraint(made.constraint->lngUniqueConstraintID(),
                                                          confirmConstraint, false));
             // Read before the trigger is removed and cleared, since the index entry is deleted by
             // this ID afterwards.
             const int32_t triggerID = made.trigger->lngTriggerID();
             dbs->RemoveAt<CTrigger>(1)->Clear();
             dbs->DeleteNameLookupObject(triggerID);
         }},
        {"entries held in another order",
         [this](const EveryKind& made) {
             // Taking the entry out and adding it again leaves the same names but not the same
             // order, so a restore that compared names without their positions would miss it.
             dbs->DeleteNameLookupObject(made.customers->lngTableID());
             dbs->AddToNameLookup(made.customers->lngTableID(), made.customers->strTableName(),
                                       made.customers->strTablePrimaryKeyName());
         }},
        {"an entry without an object",
         [this](const EveryKind&) {
             // No object has this ID, so a restore that only went through the document's objects
             // would leave the entry behind.
             dbs->AddToNameLookup(9999, QStringLiteral("Orphan"), QStringLiteral("Orphan_PK"));
         }},
    };
    for (const Case& testCase : cases) {
        for (const bool fullBuildFirst : {true, false}) {
            SCOPED_TRACE(std::string(testCase.label) + (fullBuildFirst ? ", index built" : ", index as reported"));
            // Clearing first keeps the rounds apart and makes the trigger that a case removes at
            // position 1 the one in made.
            dbs->Clear(true);
            const EveryKind made = AddEveryKind();
            dbs->BuildNameLookup();
            const QStringList before = HeldNames(*dbs->NameLookup());
            std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
            testCase.change(made);
            // Without the build the restore meets the index as the change reported it, including
            // entries that no longer match the document. With it, the index is first built from
            // the changed objects.
            if (fullBuildFirst)
                dbs->BuildNameLookup();
            // Names taken before the restore are asked again after it, so one that is no longer
            // held must get the same answer as from a new index.
            const QStringList changed = HeldNames(*dbs->NameLookup());

            dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
            // Compares with the names from before the snapshot, while the call below compares with
            // an index newly built over the restored document. Together they catch an index that
            // fits only one of the two.
            EXPECT_EQ(HeldNames(*dbs->NameLookup()), before);
            ExpectSameAnswers(*dbs->NameLookup(), *dbs, before + changed);
        }
    }
}

// A snapshot is filled without the defaults of a new document (its
// convention and templates are made as copies): it must hold exactly what a
// new document given the same copy holds.
TEST_F(DocumentTest, ASnapshotHoldsWhatANewDocumentGivenTheSameCopyHolds)
{
    // Everything beside the objects that a copy takes or leaves, as text
    // (the items' stamp is compared with the source's below: two
    // conventions made apart never share one).
    auto parts = [](CDatabaseSchema& document) {
        QStringList lines;
        CNamingConvention* convention = document.clsNamingConvention();
        CDatabaseSchemaPermissions* permissions = document.clsDatabaseSchemaPermissions();
        // A document without these parts gives this fixed text, so a copy that lacks them differs
        // from one that has them, and two that both lack them count as equal.
        if (!convention || !permissions)
            return QStringLiteral("missing convention or templates");
        lines << QStringLiteral("goto ") + QString::number(document.enuGotoObjectType())
              << QStringLiteral("dirty ") + QString::number(document.blnDirty())
              << QStringLiteral("lock ") + QString::number(document.blnLockSchemaFormatting())
              << QStringLiteral("copy ") + QString::number(document.blnCopy())
              << QStringLiteral("convention file ") + convention->strFilename()
              << QStringLiteral("convention name ") + convention->strNamingConventionName()
              << QStringLiteral("convention dirty ") + QString::number(convention->blnDirty())
              << QStringLiteral("templates dirty ") + QString::number(permissions->blnDirty());
        QByteArray bytes;
        // The assertions that end a function at once need one that returns nothing, and this
        // lambda returns text, so failures are reported here and the text is still put together.
        EXPECT_TRUE(convention->GetNamingConventionFileBytes(bytes));
        lines << QString::fromUtf8(bytes);
        XMLDocument xml;
        // Both saves write below one node, so a single text covers the permission templates and
        // the document's properties.
        pugi::xml_node root = xml.doc().append_child("Parts");
        EXPECT_TRUE(permissions->SavePermissionsToXML(root, QString()));
        EXPECT_TRUE(document.SaveDatabaseSchemaProperties(root, QString()));
        lines << xml.ToString();
        return lines.join(QLatin1Char('\n'));
    };
    const std::vector<std::pair<const char*, std::function<void(CDatabaseSchema&)>>> cases = {
        {"a new document", [](CDatabaseSchema&) {}},
        {"everything changed",
         [](CDatabaseSchema& document) {
             CNamingConvention* convention = document.clsNamingConvention();
             convention->setStrFilename(QStringLiteral("Sales names"));
             // Blanks around the name and the line break in the description are there to be kept:
             // the snapshot must hold them just as the other copy does.
             convention->setStrNamingConventionName(QStringLiteral("  Sales names  "));
             convention->setStrDescription(QStringLiteral("For\r\nsales"));
             convention->clsVersion().setStrMajor(QStringLiteral("4"));
             ASSERT_GT(convention->AddItem(QStringLiteral("Money"), QStringLiteral("mny"), QString(), 0,
                                           QStringLiteral("0"), 0, 0, false, false, 1, 1),
                       0);
             // The flags are left mixed, clean for the convention and the document but dirty for
             // the templates, so a copy that took one flag for another would show.
             convention->setBlnDirty(false);
             document.clsDatabaseSchemaPermissions()->Clear();
             document.clsDatabaseSchemaPermissions()->setBlnDirty(true);
             document.setStrDatabaseSchemaName(QStringLiteral("Sales"));
             document.setBlnLockSchemaFormatting(true);
             document.setEnuGotoObjectType(enuSchemaObjectView);
             document.setBlnDirty(false);
         }},
        {"cleared without defaults", [](CDatabaseSchema& document) { document.Clear(false); }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from a newly made document, which needs the fixture's window set again
        // before it is prepared.
        dbs = std::make_unique<CDatabaseSchema>();
        dbs->setFrmTarget(&window);
        prepare(*dbs);
        // The reference is an ordinary new document, defaults included, that is then given the
        // copy. The snapshot comes from the same source by the other route, so a difference
        // between the two lies in how the snapshot is filled.
        CDatabaseSchema reference;
        reference.CopyDatabaseSchema(*dbs);
        std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(parts(*snapshot), parts(reference));
        EXPECT_EQ(snapshot->udtDatabaseSchemaProperties(), reference.udtDatabaseSchemaProperties());
        // The stamp can be read only where the source has a convention, which the case cleared
        // without defaults need not have.
        if (dbs->clsNamingConvention()) {
            EXPECT_EQ(snapshot->clsNamingConvention()->lngItemsStamp(), dbs->clsNamingConvention()->lngItemsStamp())
                << "names built in the document stay good in the snapshot";
        }
    }
}
