// The table object: construction, names, the properties record, root-name
// repair, position, renames, copy and restore.

#include "CUniqueConstraint.h"
#include "TableTestFixture.h"

#include <functional>
#include <vector>

namespace {

int RenameCalls(const tabletest::TestWindow& window, int32_t id)
{
    int count = 0;
    for (const auto& call : window.calls) {
        if (call.kind == enuSchemaObjectTable && call.id == id && call.what == QStringLiteral("update"))
            ++count;
    }
    return count;
}

} // namespace

// Binding is the moment a table picks up the document's options: before SetDatabaseSchema it has
// the id 0, no parent document and the built-in root name, while a bound table reads its naming
// and prefix switches from the schema.
TEST_F(TableTest, NewTableIsUnboundAndTakesTheDocumentOptionsWhenBound)
{
    CTable table;
    EXPECT_EQ(table.udtTableProperties().strRootName, QStringLiteral("NewTable"));
    EXPECT_EQ(table.lngColumnCount(), 0);
    EXPECT_TRUE(table.blnDisplay());
    EXPECT_TRUE(table.blnDirty());
    EXPECT_EQ(table.lngTableID(), 0);
    EXPECT_EQ(table.dbsParent(), nullptr);

    // Both document options get the same value, yet they arrive differently. The custom-names
    // option is turned round on its way into the record: true gives blnUseNamingConvention false,
    // whereas the prefix option is taken over as it is. Running both values shows that neither
    // result is a mere default.
    for (const bool customNames : {false, true}) {
        dbs->setBlnSchemaUseCustomNames(customNames);
        dbs->setBlnSchemaUsePrimaryKeyPrefix(customNames);
        CTable bound;
        bound.SetDatabaseSchema(dbs.get(), 42, true);
        EXPECT_EQ(bound.lngTableID(), 42);
        EXPECT_EQ(bound.udtTableProperties().blnUseNamingConvention, !customNames);
        EXPECT_EQ(bound.udtTableProperties().blnUsePrimaryKeyReferencesPrefix, customNames);
    }
}

// A full name is made up of the convention's prefix, the references prefix, the root and the
// convention's suffix, with the owner and a dot in front when an owner is set. Each case writes
// the record first and the references prefix second, then reads the three names built from them.
TEST_F(TableTest, BuiltNamesFollowConventionPrefixSwitchAndOwner)
{
    // The first four values after the label are the root's surroundings, the last three what is
    // expected. The switch usePrefix does not decide whether the prefix enters the table name, but
    // whether strRootName counts it in: with "Order" and "Line" the table is OrderLine either way,
    // while the root reads OrderLine when on and Line when off.
    struct Case {
        const char* label;
        bool useNamingConvention;
        bool usePrefix;
        QString prefix;
        QString root;
        QString owner;
        QString tableName;
        QString rootName;
        QString withOwner;
    };
    const Case cases[] = {
        {"convention", true, false, "", "Customer", "", "TCustomers", "Customer", "TCustomers"},
        {"custom with owner", false, false, "", "Customer", "dbo", "Customer", "Customer", "dbo.Customer"},
        {"prefix on", false, true, "Order", "Line", "", "OrderLine", "OrderLine", "OrderLine"},
        {"prefix off", false, false, "Order", "Line", "", "OrderLine", "Line", "OrderLine"},
        {"convention with prefix", true, true, "Order", "Line", "sales", "TOrderLines", "OrderLine",
         "sales.TOrderLines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The table starts under a root with a number behind it, because the table of the case
        // before is still in the document and may own the plain root. "Customer" is used by two
        // cases in a row and would otherwise come back with a duplicate number.
        CTable* table = AddTable(c.root + QString::number(dbs->GetCurrentNewSchemaObjectIndex()),
                                 c.useNamingConvention, c.owner);
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = c.root;
        record.blnUsePrimaryKeyReferencesPrefix = c.usePrefix;
        // Keep names unique across cases: earlier tables are removed first.
        while (dbs->lngTableCount() > 1) {
            // The lookup entry goes first, as its id is read from the table that the next line
            // takes out. Position 1 is right on every pass: tables move up as one leaves, and the
            // table under test was appended last, so it is the one that remains.
            dbs->DeleteNameLookupObject(dbs->clsTable(1)->lngTableID());
            dbs->RemoveAt<CTable>(1);
        }
        table->setUdtTableProperties(record);
        // The setter takes a changeable reference and hands the cleaned text back through it, so
        // it gets a local copy and the case table stays constant.
        QString prefix = c.prefix;
        table->setStrPrimaryKeyReferencesPrefix(prefix);
        EXPECT_EQ(table->strTableName(), c.tableName);
        EXPECT_EQ(table->strRootName(), c.rootName);
        EXPECT_EQ(table->strTableNameWithOwner(), c.withOwner);
    }
}

// The key name is empty as long as the table has no key column, and after that is built from the
// table name and the convention's item for primary keys. It must differ from the table name, since
// both are names of objects in the same document.
TEST_F(TableTest, PrimaryKeyNameNeedsKeyColumnsAndNeverEqualsTheTableName)
{
    CTable* table = AddTable(QStringLiteral("Customer"));
    EXPECT_EQ(table->strTablePrimaryKeyName(), QString());
    ASSERT_TRUE(Append(table, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true)));
    EXPECT_EQ(table->strTablePrimaryKeyName(), QStringLiteral("Customer_PK"));

    // A convention whose primary-key item adds nothing still gives a distinct name.
    CNamingConvention* convention = dbs->clsNamingConvention();
    // Item 7 is the one the key name is built with. Emptying both of its parts would make the key
    // name equal to "Customer", so the table falls back to the ending _PK; as soon as the item has
    // a prefix again, the fallback is gone and PK_Customer results.
    udtNamingConventionItem item = convention->udtNamingConventionItems(7);
    item.strSuffix.clear();
    item.strPrefix.clear();
    ASSERT_TRUE(convention->UpdateNamingConventionItem(item, 7));
    EXPECT_EQ(table->strTablePrimaryKeyName(), QStringLiteral("Customer_PK"));
    item.strPrefix = QStringLiteral("PK_");
    ASSERT_TRUE(convention->UpdateNamingConventionItem(item, 7));
    EXPECT_EQ(table->strTablePrimaryKeyName(), QStringLiteral("PK_Customer"));
}

// Each field written here breaks one rule of the record: characters that a name may not hold, a
// number outside its range, a text that is too long, or a naming item of the wrong type. The
// setter corrects them and stores the record instead of refusing it.
TEST_F(TableTest, WrittenRecordIsScrubbed)
{
    CTable* table = AddTable(QStringLiteral("Customer"));
    udtTableProperties record = table->udtTableProperties();
    record.strRootName = QStringLiteral("Order Lines!");
    record.strOwner = QStringLiteral(" dbo ");
    record.strCreateOn = QStringLiteral("[PRIMARY]");
    record.strCreateTextImageOn = QStringLiteral("TEXT FG");
    record.udtPrimaryKey.strFileGroup = QStringLiteral("pk-fg");
    // The fill factor is a percentage, so it is held between 0 and 100. 150 is stored as 100 here,
    // and the -5 written at the end of the test as 0.
    record.udtPrimaryKey.lngFillFactor = 150;
    record.lngTop = -4;
    record.lngLeft = -1;
    record.strDescription = QString(2000, QLatin1Char('d'));
    // The custom naming item of a table has to be of the type "Table" whatever the caller puts
    // there; the setter overwrites "View".
    record.udtCustomNamingConventionItem.strType = QStringLiteral("View");
    table->setUdtTableProperties(record);

    const udtTableProperties stored = table->udtTableProperties();
    EXPECT_EQ(stored.strRootName, QStringLiteral("OrderLines"));
    EXPECT_EQ(record.strRootName, QStringLiteral("OrderLines"));   // handed back scrubbed
    EXPECT_EQ(stored.strOwner, QStringLiteral("dbo"));
    EXPECT_EQ(stored.strCreateOn, QStringLiteral("PRIMARY"));
    EXPECT_EQ(stored.strCreateTextImageOn, QStringLiteral("TEXTFG"));
    EXPECT_EQ(stored.udtPrimaryKey.strFileGroup, QStringLiteral("pkfg"));
    EXPECT_EQ(stored.udtPrimaryKey.lngFillFactor, 100);
    EXPECT_EQ(stored.lngTop, 0);
    EXPECT_EQ(stored.lngLeft, 0);
    EXPECT_EQ(stored.strDescription.size(), 1024);
    EXPECT_EQ(stored.udtCustomNamingConventionItem.strType, QStringLiteral("Table"));

    // The record was handed back scrubbed by the first write, so the fill factor is the one value
    // that still breaks a rule in this second write.
    record.udtPrimaryKey.lngFillFactor = -5;
    table->setUdtTableProperties(record);
    EXPECT_EQ(table->udtTableProperties().udtPrimaryKey.lngFillFactor, 0);
}

TEST_F(TableTest, RootNameRepairCleansAndMakesUnique)
{
    // This table owns "Customer" for the whole table of cases and is what makes "customer" a
    // duplicate. It stays at position 1, which is why the loop can take its own table away from
    // the last position.
    CTable* other = AddTable(QStringLiteral("Customer"));
    struct Case {
        const char* label;
        QString customPrefix;
        QString written;
        QString stored;
        QString duplicateSuffix;
    };
    // Whether a leading digit may stay depends on the full name and not on the root alone.
    // "2Orders" loses its 2 when nothing stands in front, but keeps it behind the custom prefix
    // "T", where the name begins with a letter. An empty root has nothing to build a name from, so
    // the duplicate number alone becomes the root, "_1".
    const Case cases[] = {
        {"leading digits", "", "2Orders", "Orders", ""},
        {"blank inside", "", "Order Lines", "OrderLines", ""},
        {"duplicate ignoring case", "", "customer", "customer_1", "_1"},
        {"digit behind a prefix", "T", "2Orders", "2Orders", ""},
        {"empty", "", "", "_1", "_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The table is created under a root that collides with nothing, so the repair seen below
        // comes from the one write of the case and not from its creation.
        CTable* table = AddTable(QStringLiteral("Work") + QString::number(dbs->GetCurrentNewSchemaObjectIndex()));
        udtTableProperties record = table->udtTableProperties();
        record.udtCustomNamingConventionItem.strPrefix = c.customPrefix;
        record.strRootName = c.written;
        table->setUdtTableProperties(record);
        EXPECT_EQ(table->udtTableProperties().strRootName, c.stored);
        EXPECT_EQ(table->strDuplicateSuffix(), c.duplicateSuffix);
        // The name and the table both go after each case. A "customer_1" left behind would push
        // the later collisions to higher numbers, and two cases that both store "Orders" or a
        // similar root would disturb each other.
        dbs->DeleteNameLookupObject(table->lngTableID());
        dbs->RemoveAt<CTable>(dbs->lngTableCount());
    }

    // A second and a third collision take the lowest free numbers.
    CTable* first = AddTable(QStringLiteral("customer"));
    // Comparison ignores case for numbered names as well: "CUSTOMER" meets "Customer",
    // "CUSTOMER_1" meets the "customer_1" made one line before, and so 2 is the first free number.
    // The letters keep the case in which they were written.
    CTable* second = AddTable(QStringLiteral("CUSTOMER"));
    EXPECT_EQ(first->udtTableProperties().strRootName, QStringLiteral("customer_1"));
    EXPECT_EQ(second->udtTableProperties().strRootName, QStringLiteral("CUSTOMER_2"));

    // Once the other table gives the name up, the number goes again.
    udtTableProperties renamed = other->udtTableProperties();
    // The rename frees "Customer" in the name index. The call of UpdateTableName on the first
    // table then builds its name anew from the root without the number, finds it free and empties
    // the duplicate suffix too.
    renamed.strRootName = QStringLiteral("Client");
    other->setUdtTableProperties(renamed);
    first->UpdateTableName(false);
    EXPECT_EQ(first->udtTableProperties().strRootName, QStringLiteral("customer"));
    EXPECT_EQ(first->strDuplicateSuffix(), QString());
}

// Validity of a root is judged together with the references prefix: an empty root behind "Order"
// still gives the table name "Order", so the repair leaves it empty. Without the prefix nothing
// would be left to name the table with, and the same empty root is refused.
TEST_F(TableTest, EmptyRootIsValidBehindAReferencesPrefix)
{
    CTable* table = AddTable(QStringLiteral("Line"));
    QString prefix = QStringLiteral("Order");
    table->setStrPrimaryKeyReferencesPrefix(prefix);
    EXPECT_TRUE(table->IsValidTableRootName(QString()));
    EXPECT_EQ(table->RepairInvalidTableRootName(QString()), QString());
    prefix.clear();
    table->setStrPrimaryKeyReferencesPrefix(prefix);
    EXPECT_FALSE(table->IsValidTableRootName(QString()));
}

TEST_F(TableTest, LongRootNamesAreCutToTheNameLimit)
{
    // 128 characters is the longest name allowed, so this root fills the limit exactly and leaves
    // no room for a duplicate number.
    const QString base = QString(128, QLatin1Char('a'));
    AddTable(base);
    // Colliding after the cut: 125 characters and "_1".
    CTable* colliding = AddTable(base + QStringLiteral("bb"));
    // The 130 characters written are cut to 128, which gives the other table's name. Making room
    // for a number then cuts the root to 125 characters, and "_1" brings it to 127, one below the
    // limit.
    EXPECT_EQ(colliding->udtTableProperties().strRootName, base.left(125) + QStringLiteral("_1"));
    EXPECT_EQ(colliding->strTableName().size(), 127);
    // Colliding with nothing: cut so that the full name fits.
    CTable* free = AddTable(QString(140, QLatin1Char('z')));
    EXPECT_EQ(free->udtTableProperties().strRootName, QString(128, QLatin1Char('z')));
    // With the convention's prefix and plural suffix the full name still fits.
    CTable* named = AddTable(QString(140, QLatin1Char('y')), true);
    // The limit holds for the full name, so the root has to give way to whatever the convention
    // adds around it. The exact length is left open here; what counts is that the name fits and
    // that the stored root passes the table's own validity check.
    EXPECT_LE(named->strTableName().size(), 128);
    EXPECT_TRUE(named->IsValidTableRootName(named->udtTableProperties().strRootName));
}

// A write of the properties record is carried on to the window as a rename only if it changes
// something a name is built from. Otherwise moving a table or editing its description would start
// the rename handling each time.
TEST_F(TableTest, OnlyNameRelevantWritesReachTheRenameHandling)
{
    CTable* table = AddTable(QStringLiteral("Customer"));
    const int32_t id = table->lngTableID();
    struct Case {
        const char* label;
        std::function<void(udtTableProperties&)> change;
        int renames;
    };
    // The cases build on one another, since the same table is used throughout: by the last one it
    // already has the owner "sales", the root "Client" and the prefix switch on. Each lambda must
    // therefore change a value that the earlier cases left alone, or the setter would see no
    // difference.
    const Case cases[] = {
        {"description", [](udtTableProperties& r) { r.strDescription = QStringLiteral("text"); }, 0},
        {"position", [](udtTableProperties& r) { r.lngTop = 40; r.lngLeft = 50; }, 0},
        {"owner", [](udtTableProperties& r) { r.strOwner = QStringLiteral("sales"); }, 1},
        {"root", [](udtTableProperties& r) { r.strRootName = QStringLiteral("Client"); }, 1},
        {"prefix switch", [](udtTableProperties& r) { r.blnUsePrimaryKeyReferencesPrefix = true; }, 1},
        {"naming switch", [](udtTableProperties& r) { r.blnUseNamingConvention = true; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Dropping the calls recorded so far, including those from creating the table and from the
        // case before, makes the count that of this one write.
        window.calls.clear();
        udtTableProperties record = table->udtTableProperties();
        c.change(record);
        table->setUdtTableProperties(record);
        EXPECT_EQ(RenameCalls(window, id), c.renames);
    }
    // The name index follows: the old name is free again.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Customer"), 0));
    // The expected name is read from the table because the last case switched it to the
    // convention, so its name is no longer the plain root.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(table->strTableName(), 0));
}

// Turning the convention off copies its prefix and suffix into the table's custom naming item in
// the same write. Without that the table would silently change from TCustomers to Customer, and
// with it whatever refers to it by name.
TEST_F(TableTest, SwitchingToCustomNamingKeepsTheBuiltName)
{
    CTable* table = AddTable(QStringLiteral("Customer"), true);
    ASSERT_EQ(table->strTableName(), QStringLiteral("TCustomers"));
    udtTableProperties record = table->udtTableProperties();
    record.blnUseNamingConvention = false;
    table->setUdtTableProperties(record);
    EXPECT_EQ(table->udtTableProperties().udtCustomNamingConventionItem.strPrefix, QStringLiteral("T"));
    EXPECT_EQ(table->udtTableProperties().udtCustomNamingConventionItem.strSuffix, QStringLiteral("%s"));
    EXPECT_EQ(table->strTableName(), QStringLiteral("TCustomers"));

    // The record is read again because the switch has just filled the custom item; writing the
    // older record would put the former item back. Turning the convention on again must not touch
    // the custom item: it keeps "tbl" for a later switch, while the name is built from the
    // convention once more.
    record = table->udtTableProperties();
    record.udtCustomNamingConventionItem.strPrefix = QStringLiteral("tbl");
    record.udtCustomNamingConventionItem.strSuffix.clear();
    table->setUdtTableProperties(record);
    record = table->udtTableProperties();
    record.blnUseNamingConvention = true;
    table->setUdtTableProperties(record);
    EXPECT_EQ(table->udtTableProperties().udtCustomNamingConventionItem.strPrefix, QStringLiteral("tbl"));
    EXPECT_EQ(table->strTableName(), QStringLiteral("TCustomers"));
}

TEST_F(TableTest, ReferencesPrefixIsCleanedCutAndOnlyAChangeIsCarriedOn)
{
    CTable* table = AddTable(QStringLiteral("Line"));
    const int32_t id = table->lngTableID();
    // Blanks at both ends are trimmed, and the caller's variable receives the cleaned text, so a
    // dialog or caller can show what was really stored.
    QString prefix = QStringLiteral("  Order  ");
    table->setStrPrimaryKeyReferencesPrefix(prefix);
    EXPECT_EQ(prefix, QStringLiteral("Order"));
    EXPECT_EQ(table->strPrimaryKeyReferencesPrefix(), QStringLiteral("Order"));

    // Characters that may not stand in a name are dropped one by one and the rest is joined:
    // hyphen, bracket, semicolon and blank go, which leaves "OrderDROP".
    prefix = QStringLiteral("Or-der]; DROP");
    table->setStrPrimaryKeyReferencesPrefix(prefix);
    EXPECT_EQ(table->strPrimaryKeyReferencesPrefix(), QStringLiteral("OrderDROP"));

    // The prefix has a limit of its own, 64 characters, below the 128 for a full name. 70
    // characters are cut to the first 64.
    prefix = QString(70, QLatin1Char('p'));
    table->setStrPrimaryKeyReferencesPrefix(prefix);
    EXPECT_EQ(table->strPrimaryKeyReferencesPrefix(), QString(64, QLatin1Char('p')));

    // The calls and the dirty flag are reset so that the next write alone can set them. Its 64
    // characters equal the stored value, which is the cut one and not the 70 written before, so
    // the setter finds no change, reports no rename and leaves the document unchanged.
    window.calls.clear();
    table->setBlnDirty(false);
    prefix = QString(64, QLatin1Char('p'));
    table->setStrPrimaryKeyReferencesPrefix(prefix);
    EXPECT_EQ(RenameCalls(window, id), 0);
    EXPECT_FALSE(table->blnDirty());
}

// The top and left edges are limited so that the box lies on the canvas: at least 0, and at most
// the canvas size less the box size. The box size comes from the renderer, so the test installs
// the fake one before the table is created.
TEST_F(TableTest, PositionIsClampedToTheCanvas)
{
    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    CTable* table = AddTable(QStringLiteral("Customer"));
    // The expectations below use the box size as plain numbers, 100 high and 200 wide. These
    // checks stop the test at once if the fake renderer gives another size or the canvas is too
    // small to move in.
    ASSERT_EQ(table->lngHeight(), 100);
    ASSERT_EQ(table->lngWidth(), 200);
    ASSERT_GT(dbs->lngHeight(), 100);

    table->setLngTop(-10);
    table->setLngLeft(-10);
    EXPECT_EQ(table->lngTop(), 0);
    EXPECT_EQ(table->lngLeft(), 0);
    table->setLngTop(1000000);
    table->setLngLeft(1000000);
    EXPECT_EQ(table->lngTop(), dbs->lngHeight() - 100);
    EXPECT_EQ(table->lngLeft(), dbs->lngWidth() - 200);
    table->setLngTop(30);
    EXPECT_EQ(table->lngTop(), 30);
    // A box larger than the canvas starts at its edge rather than outside it.
    renderer.boxHeight = dbs->lngHeight() + 50;
    // The new box height reaches the table only through a render, so it is asked for before the
    // move. The box is then 50 pixels higher than the canvas, which would make the lowest allowed
    // top -50; the limit at 0 is stronger, and the requested 10 becomes 0 as well.
    table->IsRenderNeeded(true);
    table->setLngTop(10);
    EXPECT_EQ(table->lngTop(), 0);
}

TEST_F(TableTest, WithoutARendererTheStoredSizeStays)
{
    CTable* table = AddTable(QStringLiteral("Customer"));
    udtTableProperties record = table->udtTableProperties();
    record.lngHeight = 77;
    record.lngWidth = 88;
    table->setUdtTableProperties(record);
    // The default renderer counts requests across its whole life, so the test compares with the
    // count taken just before. It is asked once but makes no image and gives no size, and the 77
    // by 88 from the record stay as they are.
    const int requests = DefaultBoxRenderer().renderRequests;
    table->IsRenderNeeded(true);
    EXPECT_EQ(DefaultBoxRenderer().renderRequests, requests + 1);
    EXPECT_EQ(table->lngHeight(), 77);
    EXPECT_EQ(table->lngWidth(), 88);
    EXPECT_EQ(table->displayBuffer(), nullptr);
}

TEST_F(TableTest, HidingATableDeselectsItAndDropsItsImage)
{
    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    CTable* table = AddTable(QStringLiteral("Customer"));
    // Selection and image are both set up first and checked with ASSERT, because the test shows
    // that hiding takes them away; without them the later expectations would hold from the start.
    dbs->SetSelectedTable(table->lngTableID(), true, false, false, false);
    table->IsRenderNeeded(false);
    ASSERT_TRUE(dbs->IsTableSelected(table->lngTableID()));
    ASSERT_NE(table->displayBuffer(), nullptr);

    // Hiding goes through the ordinary record write. A hidden table may not stay selected, since
    // commands on the selection would still reach it, and its image is given up until the table is
    // shown again.
    udtTableProperties record = table->udtTableProperties();
    record.blnDisplay = false;
    table->setUdtTableProperties(record);
    EXPECT_FALSE(dbs->IsTableSelected(table->lngTableID()));
    EXPECT_EQ(table->displayBuffer(), nullptr);
    table->IsRenderNeeded(true);
    EXPECT_EQ(table->displayBuffer(), nullptr);   // a hidden box is not rendered
}

TEST_F(TableTest, CopyIsDeepAndRestoreKeepsTheRenderedBoxWhenOnlyThePositionChanged)
{
    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    CTable* table = AddTable(QStringLiteral("Customer"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true)));
    ASSERT_TRUE(Append(table, SizedColumn(QStringLiteral("Name"), QStringLiteral("VarChar"), QStringLiteral("50"))));
    table->IsRenderNeeded(false);

    CTable snapshot;
    snapshot.CopyTable(*table, dbs.get());
    EXPECT_EQ(snapshot.lngTableID(), table->lngTableID());
    ASSERT_EQ(snapshot.lngColumnCount(), 2);
    // The copy has the table's id but column objects of its own: the pointers differ while the
    // records are equal. Sharing the objects would let a later edit of the table change the
    // snapshot.
    EXPECT_NE(snapshot.clsColumn(1), table->clsColumn(1));
    EXPECT_EQ(snapshot.clsColumn(2)->udtColumnProperties(), table->clsColumn(2)->udtColumnProperties());
    EXPECT_FALSE(snapshot.blnBeingEdited());

    // Only moved: the rendered image and the column objects stay.
    table->setLngTop(300);
    // The two pointers are kept to compare identity and not content. A restore that rebuilt an
    // equal image or equal columns would be caught too, as it would do needless work for a table
    // that was merely moved.
    IBoxSurface* image = table->displayBuffer();
    CColumn* firstColumn = table->clsColumn(1);
    table->RestoreTable(snapshot, dbs.get());
    EXPECT_EQ(table->lngTop(), snapshot.lngTop());
    EXPECT_EQ(table->displayBuffer(), image);
    EXPECT_EQ(table->clsColumn(1), firstColumn);

    // A different CREATE TABLE text: copied whole, rendered afresh later.
    udtColumnProperties changed = table->clsColumn(2)->udtColumnProperties();
    // The length is part of the column's SQL, VarChar(50) against VarChar(80), so the restore can
    // no longer take over just the position. It replaces the columns and drops the image, which
    // showed the wrong length.
    changed.lngLength = QStringLiteral("80");
    table->clsColumn(2)->setUdtColumnProperties(changed);
    table->RestoreTable(snapshot, dbs.get());
    EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().lngLength, QStringLiteral("50"));
    EXPECT_EQ(table->displayBuffer(), nullptr);
}

TEST_F(TableTest, RestoreCopiesWholeWhenUniqueConstraintMarkingsDiffer)
{
    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    CTable* table = AddTable(QStringLiteral("Customer"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true)));
    ASSERT_TRUE(Append(table, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10"))));
    table->IsRenderNeeded(false);
    // The whole document is copied here and not just the table, because unique constraints belong
    // to the document. The comparison needs both documents to find out which columns each side
    // marks.
    CDatabaseSchema snapshot;
    snapshot.CopyDatabaseSchema(*dbs);
    ASSERT_EQ(snapshot.lngTableCount(), 1);

    // Same text, same size: only a unique constraint on Code tells the two apart.
    auto constraint = std::make_unique<CUniqueConstraint>();
    // Append takes over ownership, so the plain pointer is kept for the calls that follow. The
    // constraint is bound to the document and owned by it before its table and columns are set,
    // since those are given by table id and column name.
    CUniqueConstraint* added = constraint.get();
    added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(constraint));
    ASSERT_TRUE(added->SetParentTable(table->lngTableID()));
    ASSERT_TRUE(added->AddColumn(table->lngTableID(), QStringLiteral("Code")));
    ASSERT_TRUE(dbs->IsColumnReferencedByUniqueConstraint(table->lngTableID(), QStringLiteral("Code")));
    // The image is still there after the constraint was added. This makes sure that its absence
    // further down is the work of the restore.
    ASSERT_NE(table->displayBuffer(), nullptr);

    CColumn* firstColumn = table->clsColumn(1);
    // The tables agree in every record, so the comparison must look beyond them. Were it to answer
    // true, the restore would keep an image that still shows the marking of Code.
    EXPECT_FALSE(table->CompareTableAppearanceProperties(*snapshot.clsTable(1), &snapshot));
    table->RestoreTable(*snapshot.clsTable(1), &snapshot);
    EXPECT_EQ(table->displayBuffer(), nullptr);
    EXPECT_NE(table->clsColumn(1), firstColumn);
    EXPECT_EQ(ColumnNames(table), QStringList({"CustomerID", "Code"}));
}

// A table can have one clustered index at most, and the primary key competes for it with the
// table's other indexes. The test takes the key through each outcome: no change, a conflict
// answered with "No", one answered with "Yes", and the limit on non-clustered indexes.
TEST_F(TableTest, PrimaryKeyTypeFollowsTheClusteringRules)
{
    CTable* orders = AddTable(QStringLiteral("Orders"));
    ASSERT_TRUE(Append(orders, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true)));
    ASSERT_TRUE(Append(orders, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"))));
    // Adds an index over CustomerID to the orders table and returns it; the document owns it.
    // EXPECT is used because the ASSERT macros of GoogleTest return without a value and do not
    // compile in a function that returns one. The name is built last, when table and column are
    // known.
    auto addIndex = [&]() {
        auto index = std::make_unique<CIndex>();
        CIndex* added = index.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(index));
        EXPECT_TRUE(added->SetParentTable(orders->lngTableID()));
        EXPECT_TRUE(added->AddColumn(orders->lngTableID(), QStringLiteral("CustomerID"), 0));
        added->UpdateIndexName(false);
        return added;
    };
    CIndex* clustered = addIndex();
    ASSERT_TRUE(clustered->SetIndexType(enuIndexTypeClustered, false, true));
    ASSERT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, enuIndexTypeNonClustered);

    // The stored type again: nobody is asked.
    HeadlessUI().Clear();
    EXPECT_TRUE(orders->SetPrimaryKeyIndexType(enuIndexTypeNonClustered, true, true));
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());

    // A clustered key against a clustered index: "No" stores nothing of the record.
    udtTableProperties record = orders->udtTableProperties();
    record.udtPrimaryKey.enuIndexType = enuIndexTypeClustered;
    record.strDescription = QStringLiteral("changed");
    // The answer waits in the queue before the write, as the setter shows its question and reads
    // the reply within the call.
    HeadlessUI().queuedAnswers = {vbNo};
    // The question comes before anything is stored, so "No" leaves the record as a whole
    // untouched: the description is refused together with the index type, although nobody objected
    // to it.
    orders->setUdtTableProperties(record);
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].title, QStringLiteral("Continue?"));
    EXPECT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, enuIndexTypeNonClustered);
    EXPECT_EQ(orders->udtTableProperties().strDescription, QString());
    EXPECT_EQ(clustered->udtIndexProperties().enuIndexType, enuIndexTypeClustered);

    // "Yes" makes the index non-clustered and stores the record.
    HeadlessUI().Clear();
    HeadlessUI().queuedAnswers = {vbYes};
    // The record is read afresh, so the second attempt starts from what the table really holds
    // after the refusal.
    record = orders->udtTableProperties();
    record.udtPrimaryKey.enuIndexType = enuIndexTypeClustered;
    record.strDescription = QStringLiteral("changed");
    orders->setUdtTableProperties(record);
    EXPECT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, enuIndexTypeClustered);
    EXPECT_EQ(orders->udtTableProperties().strDescription, QStringLiteral("changed"));
    EXPECT_EQ(clustered->udtIndexProperties().enuIndexType, enuIndexTypeNonClustered);

    // With 50 non-clustered indexes the key may not become the 51st.
    for (int i = 0; i < 49; ++i)
        addIndex();
    // The 49 new indexes and the one that "Yes" turned non-clustered make 50, which is the limit.
    // The recorded boxes are cleared only now, so that the single message counted below is the one
    // from the key. The clustered key stays as it was.
    HeadlessUI().Clear();
    EXPECT_FALSE(orders->SetPrimaryKeyIndexType(enuIndexTypeNonClustered, true, true));
    EXPECT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, enuIndexTypeClustered);
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.endsWith(QStringLiteral("Action Canceled.")));
}

TEST_F(TableTest, RestoredDocumentsCompareUniqueConstraintMarkingsTableByTable)
{
    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    CTable* table = AddTable(QStringLiteral("Customer"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true)));
    ASSERT_TRUE(Append(table, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10"))));
    ASSERT_TRUE(Append(table, SizedColumn(QStringLiteral("Name"), QStringLiteral("VarChar"), QStringLiteral("10"))));
    CTable* other = AddTable(QStringLiteral("Supplier"));
    ASSERT_TRUE(Append(other, Column(QStringLiteral("Code"), QStringLiteral("Integer"), true)));
    // Puts a unique constraint over one column of the given table and appends it to the document,
    // so its position among the constraints follows the order of the calls.
    auto constrain = [&](CTable* onTable, const QString& column) {
        auto constraint = std::make_unique<CUniqueConstraint>();
        CUniqueConstraint* added = constraint.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(constraint));
        EXPECT_TRUE(added->SetParentTable(onTable->lngTableID()));
        EXPECT_TRUE(added->AddColumn(onTable->lngTableID(), column));
    };
    constrain(table, QStringLiteral("Code"));
    // Both tables have a constrained column called "Code". A comparison that looked at column
    // names without the table would mix them up.
    constrain(other, QStringLiteral("Code"));
    // The boxes are rendered after the constraints exist, so there is an image on each side whose
    // survival or loss can be observed.
    table->IsRenderNeeded(false);
    other->IsRenderNeeded(false);

    // Unchanged: every box stays.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    IBoxSurface* box = table->displayBuffer();
    ASSERT_NE(box, nullptr);
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    EXPECT_EQ(table->displayBuffer(), box);

    // The same records, and as many constraints over as many columns, but
    // over Name instead of Code: the table is copied whole, the other kept.
    snapshot = dbs->TakeSnapshot();
    // The first constraint is the one over Code of Customer, because it was added before the one
    // of Supplier. Taking it out and adding one over Name keeps the number of constraints at two,
    // so a comparison by count would see no difference.
    std::unique_ptr<CUniqueConstraint> removed = dbs->RemoveAt<CUniqueConstraint>(1);
    ASSERT_TRUE(removed);
    constrain(table, QStringLiteral("Name"));
    box = table->displayBuffer();
    IBoxSurface* otherBox = other->displayBuffer();
    ASSERT_NE(otherBox, nullptr);
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    // Customer loses its image because its markings differ, while Supplier keeps the very same
    // one: the decision is made for each table by itself. The constraints come back too, so Code
    // is marked again and Name is not.
    EXPECT_EQ(dbs->clsTable(1)->displayBuffer(), nullptr);
    EXPECT_EQ(dbs->clsTable(2)->displayBuffer(), otherBox);
    EXPECT_TRUE(dbs->IsColumnReferencedByUniqueConstraint(table->lngTableID(), QStringLiteral("Code")));
    EXPECT_FALSE(dbs->IsColumnReferencedByUniqueConstraint(table->lngTableID(), QStringLiteral("Name")));
}

TEST_F(TableTest, TableNamesFollowRenamesTheConventionAndRestores)
{
    CTable* table = AddTable(QStringLiteral("Order"), true);
    ASSERT_TRUE(Append(table, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true)));
    CNamingConvention* convention = dbs->clsNamingConvention();
    ASSERT_NE(convention, nullptr);
    int32_t tableItem = 0;
    int32_t keyItem = 0;
    // The positions of both items are looked up by type, so the test does not depend on the order
    // in which the convention lists them.
    ASSERT_TRUE(convention->FindDataType(QStringLiteral("Table"), tableItem));
    ASSERT_TRUE(convention->FindDataType(QStringLiteral("PrimaryKeyConstraint"), keyItem));
    // Changes the two name parts of one convention item and leaves its other fields as they were.
    // It returns nothing, as the ASSERT macro inside requires.
    auto setPrefix = [&](int32_t index, const QString& prefix, const QString& suffix) {
        udtNamingConventionItem item = convention->udtNamingConventionItems(index);
        item.strPrefix = prefix;
        item.strSuffix = suffix;
        ASSERT_TRUE(convention->UpdateNamingConventionItem(item, index));
    };
    // In a suffix, "%s" stands for the plural ending: "T", "Order" and "%s" give TOrders. The key
    // name is built on the finished table name, hence TOrders_PK.
    setPrefix(tableItem, QStringLiteral("T"), QStringLiteral("%s"));
    setPrefix(keyItem, QString(), QStringLiteral("_PK"));
    EXPECT_EQ(table->strTableName(), QStringLiteral("TOrders"));
    EXPECT_EQ(table->strTablePrimaryKeyName(), QStringLiteral("TOrders_PK"));

    // A changed convention item gives new names at once.
    setPrefix(tableItem, QStringLiteral("X"), QString());
    // Nothing was written to the table itself, so its names must follow the convention and not a
    // text remembered from the last call. The key name changes along with it although its own item
    // is the same as before.
    EXPECT_EQ(table->strTableName(), QStringLiteral("XOrder"));
    EXPECT_EQ(table->strTablePrimaryKeyName(), QStringLiteral("XOrder_PK"));
    setPrefix(keyItem, QStringLiteral("pk"), QString());
    EXPECT_EQ(table->strTablePrimaryKeyName(), QStringLiteral("pkXOrder"));

    // A renamed table gets its name back, in the name index too.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    EXPECT_EQ(snapshot->clsTable(1)->strTableName(), QStringLiteral("XOrder"));
    udtTableProperties record = table->udtTableProperties();
    record.strRootName = QStringLiteral("Invoice");
    table->setUdtTableProperties(record);
    EXPECT_EQ(table->strTableName(), QStringLiteral("XInvoice"));
    EXPECT_FALSE(table->CompareTableAppearanceProperties(*snapshot->clsTable(1), snapshot.get()));
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    // The restore may replace table objects, so the pointer is fetched again by position before it
    // is used.
    table = dbs->clsTable(1);
    EXPECT_EQ(table->strTableName(), QStringLiteral("XOrder"));
    // The name index is checked in both directions: the restored name leads to the table and the
    // name given up leads nowhere. The key name takes part in the index as well, and the lookup
    // for duplicates ignores case, as XORDER shows.
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("XOrder"), true, 0), table);
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("XInvoice"), true, 0), nullptr);
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("XORDER"), 0));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("pkXOrder"), 0));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("XInvoice"), 0));

    // The snapshot's convention comes back with it: so do the names built
    // through it, after the document's own convention changed.
    snapshot = dbs->TakeSnapshot();
    setPrefix(tableItem, QStringLiteral("Y"), QString());
    // The table's record is the same on both sides here; only the convention differs. The
    // comparison must still answer false, because it is the built name that appears in the box and
    // the SQL text, and the snapshot builds it through its own convention.
    EXPECT_EQ(table->strTableName(), QStringLiteral("YOrder"));
    EXPECT_FALSE(table->CompareTableAppearanceProperties(*snapshot->clsTable(1), snapshot.get()));
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    table = dbs->clsTable(1);
    EXPECT_EQ(table->strTableName(), QStringLiteral("XOrder"));
    EXPECT_EQ(table->strTablePrimaryKeyName(), QStringLiteral("pkXOrder"));

    // A convention change after the restore still reaches the names.
    setPrefix(tableItem, QStringLiteral("Z"), QString());
    // The convention pointer from the start of the test still leads to the document's convention
    // after two restores, and a write through it reaches the restored table. A name remembered
    // during the restore would show here as XOrder.
    EXPECT_EQ(table->strTableName(), QStringLiteral("ZOrder"));
    EXPECT_TRUE(table->CompareTableAppearanceProperties(*table, dbs.get()));
}

// The comparison a restore makes reads the records of shared columns only
// for the key flag: a key column gained or lost, in a shared column or a
// written one, tells the tables apart, and the restore brings the key and
// its name back.
TEST_F(TableTest, ComparisonWithASnapshotFollowsTheKeyColumns)
{
    CTable* table = AddTable(QStringLiteral("Orders"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true)));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("Notes"), QStringLiteral("Integer"))));
    CTable* plain = AddTable(QStringLiteral("Plain"));
    ASSERT_TRUE(Append(plain, Column(QStringLiteral("A"), QStringLiteral("Integer"))));
    // The key name is kept as text before anything changes, to be compared with the name after the
    // restore.
    const QString keyName = table->strTablePrimaryKeyName();
    ASSERT_FALSE(keyName.isEmpty());
    EXPECT_TRUE(plain->strTablePrimaryKeyName().isEmpty());

    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    // Right after the snapshot both tables compare equal, with and without a key, so the
    // differences found below come from the key flag alone.
    EXPECT_TRUE(table->CompareTableAppearanceProperties(*snapshot->clsTable(1), snapshot.get()));
    EXPECT_TRUE(plain->CompareTableAppearanceProperties(*snapshot->clsTable(2), snapshot.get()));

    // Writes the key flag of one column through its record. The column is made not nullable at the
    // same time, as a key column may not take nulls.
    const auto setKey = [](CTable* t, int32_t position, bool key) {
        udtColumnProperties record = t->clsColumn(position)->udtColumnProperties();
        record.blnPrimaryKey = key;
        record.blnNullable = false;
        t->clsColumn(position)->setUdtColumnProperties(record);
    };
    // The two tables cover both directions: Orders loses its only key column, and Plain gains its
    // first. Either one must make the comparison with the snapshot fail.
    setKey(table, 1, false);
    EXPECT_TRUE(table->strTablePrimaryKeyName().isEmpty());
    EXPECT_FALSE(table->CompareTableAppearanceProperties(*snapshot->clsTable(1), snapshot.get()));
    setKey(plain, 1, true);
    EXPECT_FALSE(plain->CompareTableAppearanceProperties(*snapshot->clsTable(2), snapshot.get()));

    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    table = dbs->clsTable(1);
    plain = dbs->clsTable(2);
    EXPECT_TRUE(table->clsColumn(1)->blnPrimaryKey());
    EXPECT_EQ(table->strTablePrimaryKeyName(), keyName);
    EXPECT_FALSE(plain->clsColumn(1)->blnPrimaryKey());
    EXPECT_TRUE(plain->strTablePrimaryKeyName().isEmpty());
    // The document and its snapshot are equal again after the restore, so restoring a second time
    // would find nothing to do for these tables.
    EXPECT_TRUE(table->CompareTableAppearanceProperties(*snapshot->clsTable(1), snapshot.get()));
    EXPECT_TRUE(plain->CompareTableAppearanceProperties(*snapshot->clsTable(2), snapshot.get()));
}

// A table and its copy compare their column records without reading them
// while neither changed its columns (the records stamp); every change on
// either side, including one that keeps the column count, must still be
// seen. Each case starts from a table and a copy that compare equal.
TEST_F(TableTest, ComparisonWithACopyFollowsEveryColumnChangeOnEitherSide)
{
    struct Case {
        const char* name;
        std::function<void(CTable& live, CTable& copy)> change;
        bool same;
    };
    // Replaces the type of the column at a position counted from 1 and leaves the rest of its
    // record alone.
    const auto setType = [](CTable& table, int32_t position, const QString& dataType) {
        udtColumnProperties record = table.clsColumn(position)->udtColumnProperties();
        record.strDataType = dataType;
        table.clsColumn(position)->setUdtColumnProperties(record);
    };
    const std::vector<Case> cases = {
        {"nothing", [](CTable&, CTable&) {}, true},
        {"a column of the table written", [&](CTable& live, CTable&) { setType(live, 2, QStringLiteral("BigInt")); },
         false},
        {"a column of the copy written", [&](CTable&, CTable& copy) { setType(copy, 3, QStringLiteral("BigInt")); },
         false},
        {"the same value written back",
         [&](CTable& live, CTable&) {
             // The column is really written twice, so the shortcut for unchanged columns no longer
             // applies and the records have to be read. Their values agree again, and equal values
             // count as the same whatever happened in between.
             setType(live, 2, QStringLiteral("BigInt"));
             setType(live, 2, QStringLiteral("Integer"));
         },
         true},
        {"a column moved", [](CTable& live, CTable&) { ASSERT_TRUE(live.MoveColumn(3, 2)); }, false},
        {"one column out, another in at the end",
         [](CTable& live, CTable&) {
             // The table has three columns before and after, A, B, C against A, B, Other, so the
             // count says nothing and the change must be noticed from the columns themselves.
             ASSERT_TRUE(live.DeleteColumn(3));
             ASSERT_TRUE(Append(&live, Column(QStringLiteral("Other"), QStringLiteral("Integer"))));
         },
         false},
        {"one column taken over from another",
         [](CTable& live, CTable& copy) {
             // Here a column object is overwritten directly, without the table's own methods for
             // adding, moving or deleting. The live table ends as A, B, Extra while the copy holds
             // A, B, C, Extra.
             ASSERT_TRUE(Append(&copy, Column(QStringLiteral("Extra"), QStringLiteral("BigInt"))));
             live.clsColumn(3)->Copy(*copy.clsColumn(4), live.dbsParent(), live.lngTableID());
         },
         false},
        {"a key column set on the copy",
         [](CTable&, CTable& copy) {
             udtColumnProperties record = copy.clsColumn(2)->udtColumnProperties();
             record.blnPrimaryKey = true;
             copy.clsColumn(2)->setUdtColumnProperties(record);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables of the case before go first, so "Orders" is free and the new table does not
        // get a duplicate number.
        dbs->ClearTables();
        CTable* table = AddTable(QStringLiteral("Orders"));
        for (const char* name : {"A", "B", "C"})
            ASSERT_TRUE(Append(table, Column(QString::fromLatin1(name), QStringLiteral("Integer"))));
        CTable copy;
        copy.CopyTable(*table, dbs.get());
        ASSERT_TRUE(table->HasSameSQLRecords(copy));
        c.change(*table, copy);
        // The question is put from both sides, since either table may be the one that changed and
        // the answer must not depend on which of them is asked.
        EXPECT_EQ(table->HasSameSQLRecords(copy), c.same);
        EXPECT_EQ(copy.HasSameSQLRecords(*table), c.same);
        // A copy of either side compares as that side does.
        CTable second;
        // A copy taken after the change must carry the changed state with it: equal to its direct
        // source, and to the live table exactly when that source is.
        second.CopyTable(copy, dbs.get());
        EXPECT_TRUE(second.HasSameSQLRecords(copy));
        EXPECT_EQ(second.HasSameSQLRecords(*table), c.same);
        copy.Clear();
        second.Clear();
    }
}

// Two copies of one table that each take a different column at the end:
// appending moves no column, yet the two must not pass for equal.
TEST_F(TableTest, CopiesThatEachAppendAnotherColumnDiffer)
{
    CTable* table = AddTable(QStringLiteral("Orders"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("A"), QStringLiteral("Integer"))));
    CTable first;
    // The first copy holds A alone. The second is taken after B was added as an Integer, so the
    // two copies stand for different states of the same table.
    first.CopyTable(*table, dbs.get());
    ASSERT_TRUE(Append(table, Column(QStringLiteral("B"), QStringLiteral("Integer"))));
    CTable second;
    second.CopyTable(*table, dbs.get());
    // The document's table goes back to the first copy and takes another column.
    table->CopyTable(first, dbs.get());
    ASSERT_TRUE(Append(table, Column(QStringLiteral("B"), QStringLiteral("VarChar"), false, true)));
    // Both sides now have the columns A and B, and the names agree too. What differs is B itself,
    // a nullable VarChar on one side and an Integer on the other, and the comparison has to find
    // that although the count is the same.
    ASSERT_EQ(table->lngColumnCount(), second.lngColumnCount());
    EXPECT_FALSE(table->HasSameSQLRecords(second));
    EXPECT_FALSE(second.HasSameSQLRecords(*table));
    first.Clear();
    second.Clear();
}

// The key name follows the key columns through writes, restores, additions
// and deletions although whether a key column exists is remembered.
TEST_F(TableTest, KeyNameFollowsKeyColumnsThroughCopiesAndRestores)
{
    CTable* table = AddTable(QStringLiteral("Orders"));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("A"), QStringLiteral("Integer"))));
    ASSERT_TRUE(Append(table, Column(QStringLiteral("B"), QStringLiteral("Integer"))));
    // Asking for the name here has a purpose beyond the check: the table now remembers that it has
    // no key column, and the writes below must overturn that answer. The copy is asked early for
    // the same reason.
    EXPECT_TRUE(table->strTablePrimaryKeyName().isEmpty());
    CTable copy;
    copy.CopyTable(*table, dbs.get());
    EXPECT_TRUE(copy.strTablePrimaryKeyName().isEmpty());

    // The key flag is written through the column and not through the table, so the column has to
    // make its table forget the remembered answer.
    udtColumnProperties record = table->clsColumn(2)->udtColumnProperties();
    record.blnPrimaryKey = true;
    table->clsColumn(2)->setUdtColumnProperties(record);
    ASSERT_TRUE(table->clsColumn(2)->blnPrimaryKey());
    EXPECT_FALSE(table->strTablePrimaryKeyName().isEmpty());
    EXPECT_TRUE(copy.strTablePrimaryKeyName().isEmpty()) << "the copy kept its own columns";

    // Copying back replaces the columns, and what was remembered about the former ones must go
    // with them. The table answered "has a key" a moment ago and has none now.
    table->CopyTable(copy, dbs.get());
    EXPECT_TRUE(table->strTablePrimaryKeyName().isEmpty());
    ASSERT_TRUE(Append(table, Column(QStringLiteral("K"), QStringLiteral("Integer"), true)));
    EXPECT_FALSE(table->strTablePrimaryKeyName().isEmpty());
    // K was appended third, behind A and B, and was the only key column, so its removal empties
    // the key name again.
    ASSERT_TRUE(table->DeleteColumn(3));
    EXPECT_TRUE(table->strTablePrimaryKeyName().isEmpty());
    copy.Clear();
}

// A copy makes its column objects only when first needed: whatever happens
// to either side first, each must end with the columns it would hold had
// the copy been made whole at once. Every case changes one side before the
// other is read; a copy of the copy and the copies' own bindings are
// checked too.
TEST_F(TableTest, CopiesKeepTheirColumnsWhicheverSideChangesFirst)
{
    struct Case {
        const char* name;
        // The change gets both tables, so that a case can touch either side. The two lists give
        // the columns each side must show afterwards, written as name and type.
        std::function<void(CTable& live, CTable& copy)> change;
        QStringList liveColumns;
        QStringList copyColumns;
    };
    const auto rename = [](CTable& table, int32_t position, const QString& name) {
        udtColumnProperties record = table.clsColumn(position)->udtColumnProperties();
        record.strColumnName = name;
        table.clsColumn(position)->setUdtColumnProperties(record);
    };
    const QStringList abc = {QStringLiteral("A:Integer"), QStringLiteral("B:Integer"), QStringLiteral("C:Integer")};
    const std::vector<Case> cases = {
        {"nothing", [](CTable&, CTable&) {}, abc, abc},
        {"a live column renamed", [&](CTable& live, CTable&) { rename(live, 2, QStringLiteral("X")); },
         {QStringLiteral("A:Integer"), QStringLiteral("X:Integer"), QStringLiteral("C:Integer")}, abc},
        {"a live column's type written",
         [](CTable& live, CTable&) {
             udtColumnProperties record = live.clsColumn(1)->udtColumnProperties();
             record.strDataType = QStringLiteral("BigInt");
             live.clsColumn(1)->setUdtColumnProperties(record);
         },
         {QStringLiteral("A:BigInt"), QStringLiteral("B:Integer"), QStringLiteral("C:Integer")}, abc},
        {"a live column moved", [](CTable& live, CTable&) { ASSERT_TRUE(live.MoveColumn(3, 1)); },
         {QStringLiteral("C:Integer"), QStringLiteral("A:Integer"), QStringLiteral("B:Integer")}, abc},
        {"a live column deleted", [](CTable& live, CTable&) { ASSERT_TRUE(live.DeleteColumn(1)); },
         {QStringLiteral("B:Integer"), QStringLiteral("C:Integer")}, abc},
        {"a live column appended",
         [](CTable& live, CTable&) { ASSERT_TRUE(Append(&live, Column(QStringLiteral("D"), QStringLiteral("Integer")))); },
         {QStringLiteral("A:Integer"), QStringLiteral("B:Integer"), QStringLiteral("C:Integer"),
          QStringLiteral("D:Integer")},
         abc},
        {"the live columns cleared", [](CTable& live, CTable&) { live.ClearAllColumns(); }, {}, abc},
        {"the copy's column renamed", [&](CTable&, CTable& copy) { rename(copy, 3, QStringLiteral("Z")); }, abc,
         {QStringLiteral("A:Integer"), QStringLiteral("B:Integer"), QStringLiteral("Z:Integer")}},
        {"the copy's column deleted", [](CTable&, CTable& copy) { ASSERT_TRUE(copy.DeleteColumn(2)); }, abc,
         {QStringLiteral("A:Integer"), QStringLiteral("C:Integer")}},
    };
    // Lists the columns of a table as "name:type" in their order, so one comparison of lists
    // covers names, types, order and number. Reading the columns is itself a moment at which a
    // copy needs its own objects, which is why it is called only after the change.
    const auto describe = [](const CTable& table) {
        QStringList columns;
        for (int32_t i = 1; i <= table.lngColumnCount(); ++i) {
            const CColumn* column = table.clsColumn(i);
            columns.append(column->strColumnName() + QLatin1Char(':') + column->udtColumnProperties().strDataType);
        }
        return columns;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dbs->ClearTables();
        CTable* live = AddTable(QStringLiteral("Orders"));
        for (const char* name : {"A", "B", "C"})
            ASSERT_TRUE(Append(live, Column(QString::fromLatin1(name), QStringLiteral("Integer"))));
        CTable copy;
        copy.CopyTable(*live, dbs.get());
        // This copy is made from one that has not been read yet, so it must get its columns
        // through two steps. It is taken before the change and has to show the original columns in
        // every case, also when the copy between them is the side that changes.
        CTable copyOfCopy;
        copyOfCopy.CopyTable(copy, dbs.get());
        c.change(*live, copy);
        EXPECT_EQ(describe(*live), c.liveColumns);
        EXPECT_EQ(describe(copy), c.copyColumns);
        EXPECT_EQ(describe(copyOfCopy), abc) << "a copy of the copy keeps what the copy first held";
        // The copies' columns are their own, bound to them: a write on one
        // is seen by that table alone.
        for (CTable* table : {&copy, &copyOfCopy}) {
            for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
                // The id is that of the live table because a copy takes it over, and the document
                // is the one passed to CopyTable. Columns still bound elsewhere would report their
                // changes to the wrong table.
                EXPECT_EQ(table->clsColumn(i)->lngTableID(), live->lngTableID());
                EXPECT_EQ(table->clsColumn(i)->dbsParent(), dbs.get());
            }
        }
        // The last write goes to the copy at the end of the chain, after all three have been read.
        // "Q" appears in no expected list, so it would show at once if one of the others still
        // shared a column with it.
        rename(copyOfCopy, 1, QStringLiteral("Q"));
        EXPECT_FALSE(copyOfCopy.HasSameSQLRecords(copy));
        EXPECT_EQ(describe(copy), c.copyColumns);
        EXPECT_EQ(describe(*live), c.liveColumns);
    }
}

// Copies that are never read go away before or after their source in any
// order, and a source copied back from its own copy keeps its columns.
TEST_F(TableTest, CopiesNeverReadLeaveNoLinkBehind)
{
    {
        // This source is bound to the document but not appended to it, so the smart pointer is its
        // sole owner and the reset below really destroys it while the copy has not been read.
        auto source = std::make_unique<CTable>();
        source->SetDatabaseSchema(dbs.get(), 7001, false);
        ASSERT_TRUE(Append(source.get(), Column(QStringLiteral("A"), QStringLiteral("Integer"))));
        CTable copy;
        copy.CopyTable(*source, dbs.get());
        // The copy must receive its columns at this point at the latest, since afterwards there is
        // no source left to take them from.
        source.reset();
        EXPECT_EQ(ColumnNames(&copy), QStringList{QStringLiteral("A")}) << "the copy outlives its source";
    }
    CTable* table = AddTable(QStringLiteral("Orders"));
    for (const char* name : {"A", "B"})
        ASSERT_TRUE(Append(table, Column(QString::fromLatin1(name), QStringLiteral("Integer"))));
    {
        CTable first;
        first.CopyTable(*table, dbs.get());
        auto second = std::make_unique<CTable>();
        second->CopyTable(first, dbs.get());
        // The source is put back from its unread copy, then changed.
        table->CopyTable(first, dbs.get());
        // The table and its unread copy each depended on the other for their columns at this
        // moment. Reading the table shows that copying back neither lost them nor went round in a
        // circle.
        EXPECT_EQ(ColumnNames(table), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // The copy of the copy goes away unread, before the table it leads back to. The deletion
        // that follows must not reach for it, and the first copy still has to keep both columns.
        second.reset();
        ASSERT_TRUE(table->DeleteColumn(1));
        EXPECT_EQ(ColumnNames(&first), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    }
    // All copies are gone here. Appending to the table must work without one of them being
    // notified, and the result shows the deletion and the new column together.
    ASSERT_TRUE(Append(table, Column(QStringLiteral("C"), QStringLiteral("Integer"))));
    EXPECT_EQ(ColumnNames(table), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
}
