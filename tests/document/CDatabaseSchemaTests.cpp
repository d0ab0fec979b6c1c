// The document: ID counter, options, name index, canvas size, changed flag,
// selection, snapshots and the Tables/Indexes containers.

#include "DocumentTestFixture.h"

#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CForeignKey.h"
#include "CUniqueConstraint.h"
#include "modUtilities.h"
#include "support/FakeBoxRenderer.h"

#include <QScopeGuard>

#include <algorithm>
#include <random>

// ---- Core -------------------------------------------------------------------------

TEST_F(DocumentTest, IdsComeFromOneCounterAcrossKinds)
{
    // A fresh document hands out 1, 2, 3 in turn. Reading the current number between two draws
    // returns the last one issued, here 2, and does not use it up, so the next draw is still 3.
    CDatabaseSchema fresh;
    EXPECT_EQ(fresh.lngNewSchemaObjectIndex(), 1);
    EXPECT_EQ(fresh.lngNewSchemaObjectIndex(), 2);
    EXPECT_EQ(fresh.GetCurrentNewSchemaObjectIndex(), 2);
    EXPECT_EQ(fresh.lngNewSchemaObjectIndex(), 3);

    CTable* table = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Integer")}});
    CIndex* index = AddIndex(table, {QStringLiteral("OrderID")});
    // Tables and indexes draw from the same counter, so the index gets the number right after its
    // table. The gap is exactly 1 because adding the column draws no number between the two.
    EXPECT_EQ(index->lngIndexID(), table->lngTableID() + 1);

    // Clearing empties the containers and also starts the counter again, so the next ID is 1. An
    // ID kept from before the clear may therefore come to denote a different object.
    dbs->ClearSchemaObjects();
    EXPECT_EQ(dbs->lngTableCount(), 0);
    EXPECT_EQ(dbs->lngIndexCount(), 0);
    EXPECT_EQ(dbs->lngNewSchemaObjectIndex(), 1);
}

TEST_F(DocumentTest, NewDocumentTakesItsOptionsAndPageSetupFromTheSettings)
{
    // All four combinations of the two global settings are tried. The settings have to be written
    // before the document is constructed, because the new document takes its own options from them
    // at that moment. It also starts out as changed and already owns a naming convention.
    for (const bool custom : {false, true}) {
        for (const bool prefix : {false, true}) {
            setBlnGlobalUseCustomNames(custom);
            setBlnGlobalUsePrimaryKeyPrefix(prefix);
            CDatabaseSchema document;
            EXPECT_EQ(document.blnSchemaUseCustomNames(), custom);
            EXPECT_EQ(document.blnSchemaUsePrimaryKeyPrefix(), prefix);
            EXPECT_TRUE(document.blnDirty());
            ASSERT_NE(document.clsNamingConvention(), nullptr);
        }
    }
    // These are the defaults the canvas tests build on: two by two pages of 11 by 8.5 inches with
    // a margin of 0.5, in orientation 1.
    const udtPageSetup setup = dbs->GetPageSetup();
    EXPECT_EQ(setup.lngHeightInPages, 2);
    EXPECT_EQ(setup.lngWidthInPages, 2);
    EXPECT_FLOAT_EQ(setup.sngPageHeight, 11.0f);
    EXPECT_FLOAT_EQ(setup.sngPageWidth, 8.5f);
    EXPECT_FLOAT_EQ(setup.sngMargin, 0.5f);
    EXPECT_EQ(setup.lngPageOrientation, 1);
    EXPECT_EQ(setup.strPrintHeader, QStringLiteral("<Filename>     <Version>     <PrintDate>"));
    EXPECT_EQ(setup.strPrintFooter, QStringLiteral("<PageNumber> of <PageCount>"));
}

TEST_F(DocumentTest, CanvasSizeFollowsPagesOrientationAndWindow)
{
    // The expected sizes follow from page size less both margins, at 96 pixels per inch: (11 - 2 *
    // 0.5) * 96 = 960 high and (8.5 - 2 * 0.5) * 96 = 720 wide, multiplied by the pages in that
    // direction. Three pages down give 3 * 960 = 2880.
    struct Case {
        int32_t down, across, orientation, height, width;
    };
    // Orientation 2 swaps the two sides of the page, giving 720 by 960. An orientation outside the
    // known ones, here 7, is measured like orientation 1. That case comes last and so leaves one
    // page of 960 by 720 for the rectangle checks after the loop.
    for (const Case c : {Case{1, 1, 1, 960, 720}, Case{3, 1, 1, 2880, 720}, Case{1, 1, 2, 720, 960},
                         Case{1, 1, 7, 960, 720}}) {
        udtPageSetup setup = dbs->GetPageSetup();
        setup.lngHeightInPages = c.down;
        setup.lngWidthInPages = c.across;
        setup.lngPageOrientation = c.orientation;
        dbs->SetPageSetup(setup);
        EXPECT_EQ(dbs->lngHeight(), c.height) << c.down << " " << c.orientation;
        EXPECT_EQ(dbs->lngWidth(), c.width) << c.down << " " << c.orientation;
    }
    // With true the rectangle is drawn in by 14 pixels on all four sides. The figures rely on the
    // page setup the last pass of the loop left in the document: 720 wide and 960 high.
    const udtRectangle inset = dbs->GetSchemaRectangle(true);
    EXPECT_EQ(inset.left, 14);
    EXPECT_EQ(inset.top, 14);
    EXPECT_EQ(inset.right, 720 - 14);
    EXPECT_EQ(inset.bottom, 960 - 14);

    // Page counts are held to 1 through 12 by the setters rather than refused: 0 becomes 1 and 13
    // becomes 12.
    dbs->setLngHeightInPages(0);
    EXPECT_EQ(dbs->lngHeightInPages(), 1);
    dbs->setLngWidthInPages(13);
    EXPECT_EQ(dbs->lngWidthInPages(), 12);

    // Without a window there is no pixel size: 0 and one entry each.
    ui().Clear();
    // The message list is emptied just before the window is taken away, so the two boxes counted
    // below come from the height read and the width read, one from each.
    dbs->setFrmTarget(nullptr);
    EXPECT_EQ(dbs->lngHeight(), 0);
    EXPECT_EQ(dbs->lngWidth(), 0);
    EXPECT_EQ(ui().messageBoxes.size(), 2u);
}

TEST_F(DocumentTest, ChangedFlagConsultsEveryObjectKindAndTheConvention)
{
    // One object of several kinds goes into the document, so that the changed flag can be traced
    // to each of them. The foreign key and the unique constraint are built by hand: they get their
    // document and ID first and are then handed over.
    CTable* table = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Integer")}});
    CIndex* index = AddIndex(table, {QStringLiteral("OrderID")});
    auto keyObject = std::make_unique<CForeignKey>();
    // The raw pointer is taken before the move, since Append takes over the unique_ptr and leaves
    // it empty. The document owns the object from then on, and the pointer is good only as long as
    // the document keeps it.
    CForeignKey* key = keyObject.get();
    key->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
    dbs->Append(std::move(keyObject));
    auto constraintObject = std::make_unique<CUniqueConstraint>();
    CUniqueConstraint* constraint = constraintObject.get();
    constraint->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
    dbs->Append(std::move(constraintObject));

    // Each kind's own flag, read and written through the object.
    struct Kind {
        const char* name;
        // The accessors are wrapped as callables so that one loop can treat unrelated classes
        // alike. They capture the local pointers by reference and must not be used after this test
        // body ends.
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    CNamingConvention* convention = dbs->clsNamingConvention();
    const std::vector<Kind> kinds = {
        {"table", [&] { return table->blnDirty(); }, [&](bool v) { table->setBlnDirty(v); }},
        {"foreign key", [&] { return key->blnDirty(); }, [&](bool v) { key->setBlnDirty(v); }},
        {"unique constraint", [&] { return constraint->blnDirty(); }, [&](bool v) { constraint->setBlnDirty(v); }},
        {"index", [&] { return index->blnDirty(); }, [&](bool v) { index->setBlnDirty(v); }},
        {"naming convention", [&] { return convention->blnDirty(); }, [&](bool v) { convention->setBlnDirty(v); }},
    };

    // Writing false clears every flag the read consults; reading does not change them.
    for (const Kind& kind : kinds)
        kind.set(true);
    // All five flags were just set, so a single write of false has to reach the tables, foreign
    // keys, unique constraints, indexes and the naming convention. A kind left out here would keep
    // the document changed after saving.
    dbs->setBlnDirty(false);
    for (const Kind& kind : kinds)
        EXPECT_FALSE(kind.get()) << kind.name;
    EXPECT_FALSE(dbs->blnDirty());
    EXPECT_FALSE(dbs->blnDirty());

    // For one kind at a time, the read finds the object's flag and stores the finding in the
    // document itself. Clearing the object's flag afterwards does not undo that; writing false to
    // the document does. That write at the end also gives the next kind a clean start, so a true
    // answer can come from that kind alone.
    for (const Kind& kind : kinds) {
        kind.set(true);
        EXPECT_TRUE(dbs->blnDirty()) << kind.name;
        kind.set(false);
        EXPECT_TRUE(dbs->blnDirty()) << kind.name << ": a change once found stays until the document is written";
        dbs->setBlnDirty(false);
        EXPECT_FALSE(dbs->blnDirty()) << kind.name;
    }

    // Writing true leaves the object flags alone.
    dbs->setBlnDirty(true);
    // The loop before ended with all flags false, so a flag found true here could only have come
    // from writing true to the document. The write goes down to the objects for false but not for
    // true.
    for (const Kind& kind : kinds)
        EXPECT_FALSE(kind.get()) << kind.name;
}

// ---- Name index ----------------------------------------------------------------------

TEST_F(DocumentTest, DuplicateNamesSpanTableNamesAndPrimaryKeyNames)
{
    CTable* customers = AddTable(QStringLiteral("Customers"));
    udtColumnProperties key = Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true);
    customers->AddColumnSilently(key, QString(), false, false);
    // The lookup is rebuilt after the key column is added, so that the generated primary key name
    // is in it when the cases below ask for that name.
    dbs->BuildNameLookup();
    const QString keyName = customers->strTablePrimaryKeyName();
    ASSERT_FALSE(keyName.isEmpty());

    // askingID is the object that wants the name. Its own entries are left out of the test, so an
    // object may keep the name it already has; 999 belongs to no object here and so leaves nothing
    // out.
    struct Case {
        QString name;
        int32_t askingID;
        bool taken;
    };
    const int32_t id = customers->lngTableID();
    // Case is ignored for table names and for primary key names, but a trailing space makes a
    // different name. An empty name counts as taken even when the table itself asks, so it can't
    // be given to an object.
    for (const Case& c : {Case{QStringLiteral("Customers"), 999, true}, Case{QStringLiteral("CUSTOMERS"), 999, true},
                          Case{QStringLiteral("Customers "), 999, false}, Case{QStringLiteral("Customers"), id, false},
                          Case{keyName, 999, true}, Case{keyName.toLower(), 999, true},
                          Case{QString(), id, true}, Case{QStringLiteral("Orders"), 999, false}}) {
        EXPECT_EQ(dbs->IsDuplicateObjectName(c.name, c.askingID), c.taken) << c.name.toStdString();
    }

    // An index name never takes a table name.
    CIndex* index = AddIndex(customers, {QStringLiteral("CustomerID")});
    // Asking as 999 excludes nobody, so a false answer means the index name is not held in this
    // lookup at all. Index names have a test of their own, IsDuplicateIndexName.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(index->strIndexName(), 999));
}

TEST_F(DocumentTest, NameIndexKeepsOrdinalOrderAndReplacesEntries)
{
    CDatabaseSchemaNameLookup lookup;
    // An entry without an ID is refused: 0 returns false and stores nothing. The count of 6
    // further down confirms that the refused name left no entry behind.
    EXPECT_FALSE(lookup.AddToNameLookup(0, QStringLiteral("x"), QString()));
    for (const auto& [id, name] : std::vector<std::pair<int, QString>>{
             {1, QStringLiteral("apple")}, {2, QStringLiteral("Zebra")}, {3, QStringLiteral("Table_1")},
             {4, QStringLiteral("TableA")}, {5, QStringLiteral("abcd")}, {6, QStringLiteral("abc")}})
        ASSERT_TRUE(lookup.AddToNameLookup(id, name, QString()));
    QStringList order;
    for (int32_t i = 1; i <= lookup.lngObjectNameCount(); ++i)
        order.append(lookup.GetNameObject(i).strSchemaObjectName);
    // Ordinal order goes by character code: capitals come before the underscore, and the
    // underscore before small letters. So TableA precedes Table_1, Zebra precedes abc, and abc
    // precedes the longer abcd. A sort that ignored case or followed a locale would give another
    // sequence.
    EXPECT_EQ(order, (QStringList{QStringLiteral("TableA"), QStringLiteral("Table_1"), QStringLiteral("Zebra"),
                                  QStringLiteral("abc"), QStringLiteral("abcd"), QStringLiteral("apple")}));

    // Adding under an ID that is already present replaces the whole entry, so the count stays at
    // 6. The second name belongs to the entry too: Yak_PK is found while it is set and gone once
    // the entry is written again with an empty one. The questions are asked as ID 1 so that entry
    // 2 is not left out.
    lookup.AddToNameLookup(2, QStringLiteral("Yak"), QStringLiteral("Yak_PK"));
    EXPECT_EQ(lookup.lngObjectNameCount(), 6);
    EXPECT_TRUE(lookup.IsDuplicateObjectName(QStringLiteral("yak_pk"), 1));
    lookup.AddToNameLookup(2, QStringLiteral("Yak"), QString());
    EXPECT_FALSE(lookup.IsDuplicateObjectName(QStringLiteral("Yak_PK"), 1));

    // Deleting an unknown ID is harmless and changes nothing. Deleting ID 6 removes abc, and the
    // name is free again at once, while the longer abcd stays as an entry of its own.
    lookup.DeleteNameLookupObject(42);
    EXPECT_EQ(lookup.lngObjectNameCount(), 6);
    lookup.DeleteNameLookupObject(6);
    EXPECT_EQ(lookup.lngObjectNameCount(), 5);
    EXPECT_FALSE(lookup.IsDuplicateObjectName(QStringLiteral("abc"), 1));
}

TEST_F(DocumentTest, NameIndexAnswersAsAScanOfItsEntriesThroughAnyMixOfChanges)
{
    // The index against a plain list of its entries: every duplicate test as
    // a scan with IsSameText mode 1 answers it, entries in ordinal order.
    struct Entry {
        int32_t id;
        QString name;
        QString second;
    };
    // The pool is small on purpose, so that collisions are frequent. It holds names that differ
    // only in case, one that differs only by a trailing space, the empty string, and short names
    // starting with a capital and an underscore that put the ordinal order to the test.
    const QStringList pool = {QStringLiteral("Orders"), QStringLiteral("ORDERS"), QStringLiteral("orders_PK"),
                              QStringLiteral("Lines"), QStringLiteral("lines"), QStringLiteral("Z"),
                              QStringLiteral("_x"), QString(), QStringLiteral("Orders ")};
    // The seed is fixed and the standard prescribes the output of mt19937, so the same steps run
    // everywhere and the step number in a failure message is enough to reproduce it.
    std::mt19937 random(5);
    CDatabaseSchemaNameLookup lookup;
    std::vector<Entry> entries;
    auto pick = [&] { return pool[int(random() % pool.size())]; };
    for (int step = 0; step < 600; ++step) {
        // Only twelve IDs exist, so additions often hit one already present and go through
        // replacement instead of insertion. About one step in four deletes, sometimes an ID that
        // is not there, which both sides must treat as no change.
        const int32_t id = int32_t(random() % 12) + 1;
        auto entry = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (random() % 4 == 0) {
            lookup.DeleteNameLookupObject(id);
            if (entry != entries.end())
                entries.erase(entry);
        } else {
            const QString name = pick();
            // Roughly a third of the additions draw a second name, which can itself be the empty
            // string; the others leave it empty. Writing an entry again can thus add, change or
            // drop its second name.
            const QString second = random() % 3 == 0 ? pick() : QString();
            ASSERT_TRUE(lookup.AddToNameLookup(id, name, second));
            if (entry != entries.end())
                *entry = Entry{id, name, second};
            else
                entries.push_back(Entry{id, name, second});
        }
        const QString asked = pick();
        // The asking ID runs from 0 to 12. With 0 nobody is left out; with the others an entry
        // must not count against itself, even if both its names match.
        const int32_t asking = int32_t(random() % 13);
        // This scan is the reference the lookup is measured against. It compares both names of
        // each entry without special treatment of empty strings, so a faster structure inside the
        // lookup has to give the same answers for those as well.
        const bool taken = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
            return e.id != asking && (IsSameText(e.name, asked, 1) || IsSameText(e.second, asked, 1));
        });
        ASSERT_EQ(lookup.IsDuplicateObjectName(asked, asking), taken) << "step " << step;
        // The order is compared at twelve points, steps 0, 50 and so on to 550, and by name only.
        // Several entries may bear the same name, and the plain list does not say which of them
        // comes first.
        if (step % 50 == 0) {
            QStringList expected;
            for (const Entry& e : entries)
                expected.append(e.name);
            std::sort(expected.begin(), expected.end(),
                      [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
            QStringList order;
            for (int32_t i = 1; i <= lookup.lngObjectNameCount(); ++i)
                order.append(lookup.GetNameObject(i).strSchemaObjectName);
            ASSERT_EQ(order, expected) << "step " << step;
        }
    }

    // A copy holds the same entries in the same order and answers alike.
    CDatabaseSchemaNameLookup copy;
    // The IDs are compared position by position, which is stricter than comparing names: entries
    // with equal names must also keep their relative order in the copy. The duplicate questions
    // are asked as 0, so no entry is left out.
    copy.CopyNameLookup(lookup);
    ASSERT_EQ(copy.lngObjectNameCount(), lookup.lngObjectNameCount());
    for (int32_t i = 1; i <= copy.lngObjectNameCount(); ++i)
        EXPECT_EQ(copy.GetNameObject(i).lngSchemaObjectID, lookup.GetNameObject(i).lngSchemaObjectID);
    for (const QString& name : pool)
        EXPECT_EQ(copy.IsDuplicateObjectName(name, 0), lookup.IsDuplicateObjectName(name, 0));
}

TEST_F(DocumentTest, NameReportsOfIndexesReachOnlyTheExplorer)
{
    CTable* table = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Integer")}});
    // Adding the table may itself have produced calls to the window, so the record is emptied
    // before the three reports that are to be counted.
    window.calls.clear();
    dbs->SyncronizeObjectName(enuSchemaObjectIndex, 77, QStringLiteral("IX_Some"), QString(), false);
    dbs->SyncronizeObjectName(enuSchemaObjectTable, 78, QStringLiteral("Other"), QString(), true);
    dbs->SyncronizeObjectName(enuSchemaObjectTable, 79, QStringLiteral("Third"), QString(), false);
    // Three reports lead to two calls, the first of them for the index. The index name does not
    // enter the name lookup, and neither does the table name reported with true as last argument,
    // while the one reported with false does. Third is asked for with the ID of the Orders table
    // so that its own entry, 79, is not left out.
    ASSERT_EQ(window.calls.size(), 2u);
    EXPECT_EQ(window.calls[0].kind, int32_t(enuSchemaObjectIndex));
    EXPECT_EQ(window.calls[0].name, QStringLiteral("IX_Some"));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("IX_Some"), 1));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Other"), 1));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Third"), table->lngTableID()));
}

// ---- Tables -----------------------------------------------------------------------------

TEST_F(DocumentTest, TableLookupsByPositionIdAndName)
{
    CTable* orders = AddTable(QStringLiteral("Orders"));
    CTable* lines = AddTable(QStringLiteral("Lines"));
    // Positions count from 1, and 0 stands for no table. GetTableIndexFromID answers with such a
    // position, not with a zero-based offset.
    EXPECT_EQ(dbs->clsTable(0), nullptr);
    EXPECT_EQ(dbs->clsTable(2), lines);
    EXPECT_EQ(dbs->GetTableIndexFromID(orders->lngTableID()), 1);
    // The odd starting value shows that a failed test leaves the output parameter untouched. A
    // caller must look at the returned bool before using the position.
    int32_t position = -5;
    EXPECT_FALSE(dbs->IsValidTableID(0, position));
    EXPECT_EQ(position, -5);
    EXPECT_TRUE(dbs->IsValidTableID(lines->lngTableID(), position));
    EXPECT_EQ(position, 2);
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("ORDERS"), true, 0), orders);
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Missing objects are reported outside loading, silent while loading.
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("Orders"), true, orders->lngTableID()), nullptr);
    // This miss and the one before it, where the only matching table is excluded by its ID, are
    // reported in the order asked. The answer to a missing ID is position 0, which clsTable turns
    // into a null pointer.
    EXPECT_EQ(dbs->GetTableIndexFromID(999), 0);
    EXPECT_EQ(Prompts(), (QStringList{QStringLiteral("CDatabaseSchema::GetTableFromName().  Error.\r\nTable Not Found: Orders"),
                                      QStringLiteral("CDatabaseSchema::GetTableIndexFromID().  Error.\r\nTable ID Not Found: 999")}));
    ui().Clear();
    // During loading a missing object is answered in the same way, 0 or null, but without a
    // message box, because a partly read document can refer to things not read yet.
    dbs->setBlnLoadingSchema(true);
    EXPECT_EQ(dbs->GetTableIndexFromID(999), 0);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(DocumentTest, TableNameLookupsFollowRenamesOrderAndTheNamingConvention)
{
    // Two tables with one root name: the custom prefixes keep the full names apart.
    auto prefixed = [this](const QString& root, const QString& prefix) { return AddPrefixedTable(root, prefix); };
    CTable* first = prefixed(QStringLiteral("Orders"), QStringLiteral("t_"));
    CTable* second = prefixed(QStringLiteral("Orders"), QStringLiteral("x_"));
    // The assertions stop the test if the two full names are not as planned, since the cases below
    // depend on the full names differing while the root names are equal.
    ASSERT_EQ(first->strTableName(), QStringLiteral("t_Orders"));
    ASSERT_EQ(second->strTableName(), QStringLiteral("x_Orders"));

    // fullNames selects whether the name is compared with the full table name or with the root
    // name alone, and excludeID names a table to pass over, with 0 passing over none.
    struct Case {
        QString name;
        bool fullNames;
        int32_t excludeID;
        CTable* found;
    };
    auto check = [this](const std::vector<Case>& cases) {
        for (const Case& c : cases)
            EXPECT_EQ(dbs->GetTableFromName(c.name, c.fullNames, c.excludeID), c.found)
                << c.name.toStdString() << (c.fullNames ? " full" : " root");
    };
    // Several cases look for names that do not exist. With loading switched on, those misses
    // return null without a message box.
    dbs->setBlnLoadingSchema(true);
    // Both tables have the root Orders, so the plain root lookup gives the one earlier in the
    // collection, and excluding that one yields the other. The two kinds of name do not mix:
    // t_Orders is no root name, and Orders alone is no full name.
    check({{QStringLiteral("T_ORDERS"), true, 0, first},
           {QStringLiteral("x_orders"), true, 0, second},
           {QStringLiteral("orders"), false, 0, first},
           {QStringLiteral("Orders"), false, first->lngTableID(), second},
           {QStringLiteral("t_Orders"), false, 0, nullptr},
           {QStringLiteral("Orders"), true, 0, nullptr}});

    // The first table in collection order wins.
    std::unique_ptr<CTable> moved = dbs->RemoveAt<CTable>(1);
    // RemoveAt hands the table to the caller and Append puts it at the end, so x_Orders now stands
    // first. The root lookup must change its answer although no name changed, while the full name
    // still finds the moved table.
    dbs->Append(std::move(moved));
    check({{QStringLiteral("Orders"), false, 0, second}, {QStringLiteral("t_Orders"), true, 0, first}});

    // A rename is followed at once; the old name finds nothing.
    udtTableProperties record = second->udtTableProperties();
    // The record is a copy, so the new root name takes effect only when the record is set back.
    // Afterwards Orders falls to the remaining table, and x_Sales is found because the custom
    // prefix is kept.
    record.strRootName = QStringLiteral("Sales");
    second->setUdtTableProperties(record);
    check({{QStringLiteral("Orders"), false, 0, first},
           {QStringLiteral("sales"), false, 0, second},
           {QStringLiteral("x_Sales"), true, 0, second},
           {QStringLiteral("x_Orders"), true, 0, nullptr}});

    // A table named by the naming convention changes its full name with the
    // convention, without reporting it: the lookups still answer by the
    // names the tables have now.
    CTable* named = AddTable(QStringLiteral("Lines"));
    record = named->udtTableProperties();
    // From here on the full name is put together from the naming convention and the root name. It
    // can therefore change without any call on the table, which is what the following steps
    // provoke.
    record.blnUseNamingConvention = true;
    named->setUdtTableProperties(record);
    CNamingConvention* convention = dbs->clsNamingConvention();
    int32_t item = 0;
    ASSERT_TRUE(convention->FindDataType(QStringLiteral("Table"), item));
    udtNamingConventionItem tableItem = convention->udtNamingConventionItems(item);
    const QString before = named->strTableName();
    // The old name is asked for before the convention changes. If the lookup remembers names, it
    // has done so by now, and the later question shows whether the memory is given up in time.
    ASSERT_EQ(dbs->GetTableFromName(before, true, 0), named);
    // The item is a copy as well; UpdateNamingConventionItem writes it back. The new full name is
    // then read from the table and checked only for its beginning, as the convention may add
    // something after the root.
    tableItem.strPrefix = QStringLiteral("tbl_");
    ASSERT_TRUE(convention->UpdateNamingConventionItem(tableItem, item));
    const QString after = named->strTableName();
    ASSERT_TRUE(after.startsWith(QStringLiteral("tbl_Lines"))) << after.toStdString();
    // The new name, asked for in capitals, finds the table, and the old one finds nothing. An
    // answer kept from before the change would fail in both cases.
    check({{after.toUpper(), true, 0, named}, {before, true, 0, nullptr}});
    dbs->setBlnLoadingSchema(false);

    // Outside loading a missing table is reported.
    ui().Clear();
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("x_Orders"), true, 0), nullptr);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CDatabaseSchema::GetTableFromName().  Error.\r\nTable Not Found: x_Orders")});
}

// A load asks for one name many times in a row: every answer is the one the
// tables give at that moment, after each kind of change, in either map and
// in another document asked in between.
TEST_F(DocumentTest, OneNameAskedAgainFollowsEveryChangeOfTheTables)
{
    // Loading is switched on so that the null answers expected below stay silent, and because a
    // load is the situation in which one name is asked for many times over.
    dbs->setBlnLoadingSchema(true);
    const QString name = QStringLiteral("Orders");
    // Most steps below ask this same question: the root name Orders, nobody excluded. Repeating it
    // unchanged is the point, since an answer remembered from the previous call must not survive a
    // change to the tables.
    auto rootLookup = [this, &name] { return dbs->GetTableFromName(name, false, 0); };
    auto rename = [](CTable* table, const QString& root) {
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = root;
        table->setUdtTableProperties(record);
    };
    // Custom prefixes keep the full names of tables of one root apart.
    auto prefixed = [this](const QString& root, const QString& prefix) { return AddPrefixedTable(root, prefix); };
    CTable* first = prefixed(name, QStringLiteral("t_"));
    EXPECT_EQ(rootLookup(), first);
    EXPECT_EQ(rootLookup(), first);
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("t_Orders"), true, 0), first);

    // Added after it: the first in collection order still answers; moved
    // behind the other, the other answers.
    CTable* second = prefixed(name, QStringLiteral("x_"));
    ASSERT_EQ(second->strRootName(), name);
    EXPECT_EQ(rootLookup(), first);
    // The inner call runs first and takes the first table out, then Append adds it at the end. The
    // order is now second, first, so the root lookup answers with second, and excluding second
    // gives first.
    dbs->Append(dbs->RemoveAt<CTable>(1));
    EXPECT_EQ(rootLookup(), second);
    EXPECT_EQ(dbs->GetTableFromName(name, false, second->lngTableID()), first);

    // Renamed away and back.
    rename(second, QStringLiteral("Sales"));
    // With second renamed to Sales, first is the only Orders left. Once first is Lines nothing
    // matches, and naming second Orders again brings it back as the answer. No question in this
    // chain may return the answer given before it.
    EXPECT_EQ(rootLookup(), first);
    rename(first, QStringLiteral("Lines"));
    EXPECT_EQ(rootLookup(), nullptr);
    rename(second, name);
    EXPECT_EQ(rootLookup(), second);

    // Another document with a table of that name, asked in between.
    auto other = std::make_unique<CDatabaseSchema>();
    // Both documents are asked the same name in turn. If the last answer were shared between
    // documents, one of them would hand out a table that belongs to the other.
    other->setBlnLoadingSchema(true);
    CTable* elsewhere = AddTable(name, {}, other.get());
    EXPECT_EQ(other->GetTableFromName(name, false, 0), elsewhere);
    EXPECT_EQ(rootLookup(), second);
    EXPECT_EQ(other->GetTableFromName(name, false, 0), elsewhere);

    // Taken out and put back; a restore brings back the names of the snapshot.
    const int32_t position = dbs->GetTableIndexFromID(second->lngTableID());
    // The table object is still alive in the local pointer, but it is no longer in the collection,
    // so the lookup must not find it. Putting it back makes it the answer again.
    std::unique_ptr<CTable> removed = dbs->RemoveAt<CTable>(position);
    EXPECT_EQ(rootLookup(), nullptr);
    dbs->Append(std::move(removed));
    EXPECT_EQ(rootLookup(), second);
    // The snapshot is taken while the table is named Orders and the rename follows. The restore
    // therefore changes the name back without a rename call on the table, and the lookup has to
    // notice that too.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    rename(second, QStringLiteral("Sales"));
    EXPECT_EQ(rootLookup(), nullptr);
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    // Loading is switched on again after the restore, so that the questions below are asked under
    // the same condition as those above, whatever the restore does with the flag.
    dbs->setBlnLoadingSchema(true);
    ASSERT_NE(rootLookup(), nullptr);
    EXPECT_EQ(rootLookup()->strRootName(), name);
    // The old pointer may still be read here because the restore refills the table object in
    // place. The ID is compared as well as the name, to make sure that it is the same table and
    // not just one of the same name.
    EXPECT_EQ(rootLookup()->lngTableID(), second->lngTableID());
}

TEST_F(DocumentTest, RestoreRefillsEveryKindInPlaceAndFindsEachObjectByID)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Integer")},
                                                        {QStringLiteral("Placed"), QStringLiteral("DateTime")}});
    std::vector<CIndex*> indexes;
    for (const QString& column : {QStringLiteral("OrderID"), QStringLiteral("Placed"), QStringLiteral("OrderID")})
        indexes.push_back(AddIndex(orders, {column}));
    // The IDs are copied out before the deletion. The first index object is released by
    // DeleteIndex, so from then on its pointer in the list must not be followed, while its ID is
    // still needed for the comparison.
    std::vector<int32_t> ids;
    for (CIndex* index : indexes)
        ids.push_back(index->lngIndexID());
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();

    // The first index goes: the others move up, and the restore puts the
    // snapshot's first two indexes into the two objects the document kept.
    ASSERT_TRUE(dbs->DeleteIndex(ids[0], false));
    // After the deletion the document holds the objects of the second and third index. The restore
    // fills them with the first and second snapshot record, so the object that was ids[1] now
    // bears ids[0], and a third object is needed for ids[2].
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    ASSERT_EQ(dbs->lngIndexCount(), 3);
    EXPECT_EQ(dbs->clsIndex(1), indexes[1]) << "kept objects are refilled, never released";
    EXPECT_EQ(dbs->clsIndex(2), indexes[2]);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(dbs->clsIndex(int32_t(i) + 1)->lngIndexID(), ids[i]);
        // Before the restore ids[1] stood at position 1, and now it must be found at position 2. A
        // map from ID to position left over from before would give the wrong index.
        EXPECT_EQ(dbs->GetIndexIndexFromID(ids[i]), int32_t(i) + 1);
    }
    EXPECT_EQ(dbs->GetTableIndexFromID(orders->lngTableID()), 1);
    EXPECT_EQ(dbs->clsTable(1), orders);
}

TEST_F(DocumentTest, IdentityColumnTestLeavesOutTheGivenPosition)
{
    CTable* table = AddTable(QStringLiteral("Orders"));
    udtColumnProperties id = Column(QStringLiteral("OrderID"), QStringLiteral("Integer"));
    id.blnIdentity = true;
    id.lngSeed = 1;
    id.lngIncrement = 1;
    table->AddColumnSilently(id, QString(), false, false);
    udtColumnProperties name = Column(QStringLiteral("Name"), QStringLiteral("Integer"));
    table->AddColumnSilently(name, QString(), false, false);
    ASSERT_TRUE(table->clsColumn(1)->udtColumnProperties().blnIdentity);
    // The second argument is a column position to pass over, and 0 passes over none. Only column 1
    // is an identity column: leaving out position 2 still finds it, leaving out position 1 finds
    // none. A column being edited can so be tested against the others.
    EXPECT_TRUE(dbs->DoesTableHaveIdentityColumn(table->lngTableID(), 0));
    EXPECT_TRUE(dbs->DoesTableHaveIdentityColumn(table->lngTableID(), 2));
    EXPECT_FALSE(dbs->DoesTableHaveIdentityColumn(table->lngTableID(), 1));
}

TEST_F(DocumentTest, SelectionSkipsHiddenTablesAndFollowsTheFlags)
{
    CTable* shown = AddTable(QStringLiteral("Shown"));
    CTable* hidden = AddTable(QStringLiteral("Hidden"));
    udtTableProperties record = hidden->udtTableProperties();
    record.blnDisplay = false;
    hidden->setUdtTableProperties(record);

    dbs->SetSelectedTable(shown->lngTableID(), true, false, false, false);
    // The same table is selected a second time to show that it does not enter the selection twice.
    // The hidden table is passed over without becoming selected, which keeps the count at 1.
    dbs->SetSelectedTable(shown->lngTableID(), true, false, false, false);
    dbs->SetSelectedTable(hidden->lngTableID(), true, false, false, false);
    EXPECT_EQ(dbs->lngSelectedTableCount(), 1);
    EXPECT_TRUE(shown->blnSelected());
    EXPECT_FALSE(hidden->blnSelected());
    EXPECT_EQ(dbs->clsSelectedTable(1), shown);
    // Selected positions count from 1. Positions below and above the selection give the ID 0,
    // which is no valid table ID.
    EXPECT_EQ(dbs->lngSelectedTableID(0), 0);
    EXPECT_EQ(dbs->lngSelectedTableID(2), 0);

    dbs->SetSelectedTable(shown->lngTableID(), false, false, false, false);
    EXPECT_EQ(dbs->lngSelectedTableCount(), 0);
    EXPECT_FALSE(shown->blnSelected());
}

TEST_F(DocumentTest, TablesContainerSkipsUnknownNodesAndStopsAtTheLimit)
{
    XMLDocument xml;
    // Node names are case-sensitive, so the lower-case table is an unknown node and is reported,
    // while the comment is passed over without a message. Two proper Table nodes remain.
    ASSERT_TRUE(xml.LoadXML(QStringLiteral("<Tables>\r\n<!-- c --><table/><Table/><Table/></Tables>")));
    dbs->LoadAllTables(xml.doc().first_child(), QStringLiteral("Now Loading: Tables"));
    EXPECT_EQ(dbs->lngTableCount(), 2);
    // The two tables read take the same default name: the second is renamed, and the load says so.
    EXPECT_EQ(Prompts(), (QStringList{QStringLiteral("CDatabaseSchema::LoadAllTables( ).\r\nError.  Unknown Node Type: table"),
                                      QStringLiteral("CDatabaseSchema::LoadTable().  Error.\r\nAnother Table is named "
                                                     "NewTable. This Table has been renamed NewTable_1.")}));
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Now Loading: Tables 100%"));

    // At 300 tables the rest of the container is refused once.
    while (dbs->lngTableCount() < CDatabaseSchema::MaximumTableCount) {
        // Tables are added directly up to the limit instead of being loaded, which avoids a rename
        // message for each of them. As elsewhere, the document and the ID are set before Append.
        auto table = std::make_unique<CTable>();
        table->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(table));
    }
    ui().Clear();
    // The same container is read again into a full document. The unknown node is still reported,
    // but the two Table nodes give a single message, because loading stops at the first one that
    // does not fit.
    dbs->LoadAllTables(xml.doc().first_child(), QStringLiteral("Now Loading: Tables"));
    EXPECT_EQ(dbs->lngTableCount(), 300);
    EXPECT_EQ(Prompts(), (QStringList{QStringLiteral("CDatabaseSchema::LoadAllTables( ).\r\nError.  Unknown Node Type: table"),
                                      QStringLiteral("CDatabaseSchema::LoadTable().  Error.\r\nA Database Schema can contain a "
                                                     "maximum of 300 Tables.\r\n\r\nThe rest of the Tables will not be loaded.")}));
}

// ---- Data types and indexes --------------------------------------------------------------

TEST_F(DocumentTest, ValidDataTypesAndTheirSpelling)
{
    // An item past the reserved ones may bear a reserved kind; it is still
    // no column type.
    ASSERT_GT(dbs->clsNamingConvention()->AddItem(QStringLiteral("Table"), QStringLiteral("tb"), QString(), 0,
                                                  QStringLiteral("0"), 0, 0, false, false, 0, 1),
              CNamingConvention::ReservedItemCount);
    // after is the spelling the argument holds once the call returns. A valid type known to the
    // convention is rewritten to the convention's spelling; a refused one stays exactly as given.
    struct Case {
        QString given;
        bool valid;
        QString after;
    };
    // The Kelvin sign, U+212A, folds to the letter k in Unicode, so that case equals
    // CheckConstraint when case is ignored and is refused like the other object kinds. The blanks
    // around view do not get it accepted either.
    for (const Case& c : {Case{QStringLiteral("varchar"), true, QStringLiteral("VarChar")},
                          Case{QStringLiteral("INTEGER"), true, QStringLiteral("Integer")},
                          // A storage type the convention lacks keeps its spelling.
                          Case{QStringLiteral("int"), true, QStringLiteral("int")},
                          Case{QStringLiteral("uniqueidentifier"), true, QStringLiteral("uniqueidentifier")},
                          // Object kinds of the convention are no column types.
                          Case{QStringLiteral("Table"), false, QStringLiteral("Table")},
                          Case{QStringLiteral("TABLE"), false, QStringLiteral("TABLE")},
                          Case{QStringLiteral("Chec\u212AConstraint"), false, QStringLiteral("Chec\u212AConstraint")},
                          Case{QStringLiteral(" view "), false, QStringLiteral(" view ")},
                          Case{QStringLiteral("NonClusteredIndex"), false, QStringLiteral("NonClusteredIndex")},
                          Case{QStringLiteral("sysname"), false, QStringLiteral("sysname")},
                          Case{QString(), false, QString()}}) {
        // The call may rewrite its argument, so it gets a local copy and the original stays
        // available for the failure messages.
        QString dataType = c.given;
        EXPECT_EQ(dbs->IsValidDatatype(dataType), c.valid) << c.given.toStdString();
        EXPECT_EQ(dataType, c.after) << c.given.toStdString();
    }
    // The same name is taken or free depending on the last argument alone, so a caller has to
    // choose deliberately which kinds of name are to count.
    EXPECT_TRUE(dbs->IsDuplicateTypeName(QStringLiteral("nvarchar"), 0, true));
    EXPECT_FALSE(dbs->IsDuplicateTypeName(QStringLiteral("nvarchar"), 0, false));
    EXPECT_EQ(dbs->GetDataTypePhysicalStorageType(QStringLiteral("VarChar")), QStringLiteral("VarChar"));
}

TEST_F(DocumentTest, IndexNamesAreUniqueAcrossTablesIgnoringCase)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Integer")}});
    AddTable(QStringLiteral("Lines"), {{QStringLiteral("LineID"), QStringLiteral("Integer")}});
    CIndex* index = AddIndex(orders, {QStringLiteral("OrderID")});
    const QString name = index->strIndexName();
    // An index does not collide with itself. Its ID plus 100 belongs to no index here, and 0
    // excludes none, so in both cases the name is taken. As with table names, case is ignored but
    // a trailing space counts.
    EXPECT_FALSE(dbs->IsDuplicateIndexName(name, index->lngIndexID()));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(name.toUpper(), index->lngIndexID() + 100));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(name, 0));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(name + QLatin1Char(' '), 0));
    // Index names live apart from the name index of tables and the other kinds.
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Lines"), 0));
}

TEST_F(DocumentTest, DeletingAnIndexAsksWhenToldAndKeepsTheOthersInOrder)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Integer")},
                                                        {QStringLiteral("Placed"), QStringLiteral("DateTime")}});
    CIndex* first = AddIndex(orders, {QStringLiteral("OrderID")});
    CIndex* second = AddIndex(orders, {QStringLiteral("Placed")});
    CIndex* third = AddIndex(orders, {QStringLiteral("OrderID"), QStringLiteral("Placed")});
    // ID and name are saved now because the index object no longer exists after the deletion,
    // while both are needed for the later checks.
    const int32_t id = second->lngIndexID();
    const QString name = second->strIndexName();
    // The flag and the window record are reset after the setup, so that what is found below was
    // caused by DeleteIndex and not by adding the indexes.
    dbs->setBlnDirty(false);
    window.calls.clear();

    // The queued answer stands in for the user. On No the call returns false and neither the
    // collection nor the changed flag is touched. The prompt names the index, and the second
    // button, No, is the default.
    ui().queuedAnswers = {vbNo};
    EXPECT_FALSE(dbs->DeleteIndex(id, true));
    EXPECT_EQ(dbs->lngIndexCount(), 3);
    ASSERT_EQ(Titles(), QStringList{QStringLiteral("Delete Index")});
    EXPECT_EQ(Prompts().first(), QStringLiteral("Delete Index: ") + name + QStringLiteral("\r\nAre you sure?"));
    EXPECT_EQ(HeadlessUI().messageBoxes.front().buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_FALSE(dbs->blnDirty());

    ui().Clear();
    ui().queuedAnswers = {vbYes};
    EXPECT_TRUE(dbs->DeleteIndex(id, true));
    ASSERT_EQ(dbs->lngIndexCount(), 2);
    EXPECT_EQ(dbs->clsIndex(1), first);
    // The third index moves up from position 3 to 2, so positions held by a caller are stale after
    // a deletion. The IDs stay as they were.
    EXPECT_EQ(dbs->clsIndex(2), third);
    EXPECT_TRUE(dbs->blnDirty());
    ASSERT_EQ(window.calls.size(), 1u);
    EXPECT_EQ(window.calls[0].what, QStringLiteral("remove"));
    EXPECT_EQ(window.calls[0].kind, int32_t(enuSchemaObjectIndex));
    EXPECT_EQ(window.calls[0].id, id);
    // The table recounted its columns: OrderID is in two indexes, Placed in one.
    EXPECT_EQ(orders->clsColumn(1)->udtColumnProperties().lngColumnReferenceCount, 2);
    // Before the deletion Placed was used by the second and third index. With the second gone it
    // is left with the third alone, while OrderID is still in the first and the third.
    EXPECT_EQ(orders->clsColumn(2)->udtColumnProperties().lngColumnReferenceCount, 1);

    // Without the question; an unknown ID changes nothing and is reported.
    ui().Clear();
    EXPECT_TRUE(dbs->DeleteIndex(first->lngIndexID(), false));
    EXPECT_TRUE(ui().messageBoxes.empty());
    // This ID was already deleted above, so it serves as an unknown one. The lookup by ID reports
    // it, DeleteIndex returns false, and the third index stays as the only one.
    EXPECT_FALSE(dbs->DeleteIndex(id, false));
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CDatabaseSchema::GetIndexIndexFromID().  Error.\r\nIndex ID Not Found: ")
                                     + QString::number(id)});
    EXPECT_EQ(dbs->lngIndexCount(), 1);
}

// ---- Snapshots -----------------------------------------------------------------------------

TEST_F(DocumentTest, SnapshotHoldsEqualObjectsWithEqualIdsAndSharesNone)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Integer")},
                                                        {QStringLiteral("Placed"), QStringLiteral("DateTime")}});
    CTable* lines = AddTable(QStringLiteral("Lines"), {{QStringLiteral("LineID"), QStringLiteral("Integer")}});
    CIndex* index = AddIndex(orders, {QStringLiteral("Placed"), QStringLiteral("OrderID")});
    // A table other than the first is selected, so that the check of the copied selection can't
    // pass by accident with a default.
    dbs->SetSelectedTable(lines->lngTableID(), true, false, false, false);

    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(snapshot);
    // The snapshot is marked as a copy and has no window, so work on it has no screen to write to.
    // It takes over the counter, which a later restore needs to put the numbering back.
    EXPECT_TRUE(snapshot->blnCopy());
    EXPECT_EQ(snapshot->frmTarget(), nullptr);
    EXPECT_EQ(snapshot->GetCurrentNewSchemaObjectIndex(), dbs->GetCurrentNewSchemaObjectIndex());
    ASSERT_EQ(snapshot->lngTableCount(), 2);
    ASSERT_EQ(snapshot->lngIndexCount(), 1);
    for (int32_t i = 1; i <= 2; ++i) {
        EXPECT_NE(snapshot->clsTable(i), dbs->clsTable(i));
        EXPECT_EQ(snapshot->clsTable(i)->lngTableID(), dbs->clsTable(i)->lngTableID());
        EXPECT_EQ(snapshot->clsTable(i)->udtTableProperties().strRootName,
                  dbs->clsTable(i)->udtTableProperties().strRootName);
        // Equal IDs with different object addresses show a true copy. The parent has to point to
        // the snapshot down to the column; a column still pointing to the document would look
        // things up in the wrong place.
        EXPECT_EQ(snapshot->clsTable(i)->clsColumn(1)->dbsParent(), snapshot.get());
    }
    CIndex* copy = snapshot->clsIndex(1);
    EXPECT_NE(copy, index);
    EXPECT_EQ(copy->lngIndexID(), index->lngIndexID());
    EXPECT_EQ(copy->udtIndexProperties(), index->udtIndexProperties());
    EXPECT_EQ(copy->dbsParent(), snapshot.get());
    EXPECT_EQ(snapshot->lngSelectedTableCount(), 1);
    EXPECT_EQ(snapshot->lngSelectedTableID(1), lines->lngTableID());
    ASSERT_NE(snapshot->clsNamingConvention(), dbs->clsNamingConvention());

    // Changing the document leaves the snapshot alone.
    index->MoveColumn(1, 2);
    // MoveColumn swapped the two columns in the document's index alone. The copy keeps Placed
    // before OrderID, so the two do not share a column list.
    EXPECT_EQ(IndexColumnNames(copy), (QStringList{QStringLiteral("Placed"), QStringLiteral("OrderID")}));
    const QString description = snapshot->clsNamingConvention()->strDescription();
    dbs->clsNamingConvention()->setStrDescription(description + QStringLiteral(" changed"));
    EXPECT_EQ(snapshot->clsNamingConvention()->strDescription(), description);
}

TEST_F(DocumentTest, RestorePutsTablesIndexesCounterAndSelectionBack)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Integer")},
                                                        {QStringLiteral("Placed"), QStringLiteral("DateTime")}});
    AddIndex(orders, {QStringLiteral("OrderID")});
    dbs->SetSelectedTable(orders->lngTableID(), true, false, false, false);
    // The flag is cleared before the snapshot is taken, so the snapshot records an unchanged
    // document. This is what lets the restore bring back the unchanged state at the end.
    dbs->setBlnDirty(false);
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();

    // The document is now changed in several ways at once: a table and an index are added, the
    // index of Orders is deleted and the selection is emptied. The restore has to undo all of it
    // in one call.
    CTable* extra = AddTable(QStringLiteral("Extra"), {{QStringLiteral("ExtraID"), QStringLiteral("Integer")}});
    AddIndex(extra, {QStringLiteral("ExtraID")});
    dbs->DeleteIndex(dbs->clsIndex(1)->lngIndexID(), false);
    DocumentSelection::DeselectAllTables(*dbs, false);
    window.calls.clear();

    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    EXPECT_EQ(dbs->lngTableCount(), 1);
    EXPECT_EQ(dbs->clsTable(1), orders) << "the table object is restored in place";
    ASSERT_EQ(dbs->lngIndexCount(), 1);
    EXPECT_EQ(IndexColumnNames(dbs->clsIndex(1)), QStringList{QStringLiteral("OrderID")});
    EXPECT_EQ(dbs->clsIndex(1)->dbsParent(), dbs.get());
    // The counter goes back as well, so the IDs given to Extra and its index will be issued again.
    // References to objects made after the snapshot must not be kept across a restore.
    EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
    EXPECT_EQ(dbs->lngSelectedTableCount(), 1);
    EXPECT_TRUE(orders->blnSelected());
    EXPECT_FALSE(dbs->blnDirty());
    // The restore uses the snapshot up, so it serves for one restore. To be able to return to the
    // same state again, a new snapshot has to be taken.
    EXPECT_EQ(snapshot->lngTableCount(), 0) << "the snapshot is emptied";
    // The name lookup follows the restored tables: Orders is taken and Extra is free again. The
    // explorer is told to load anew as the last of the recorded calls.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Orders"), 999));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Extra"), 999));
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.back().what, QStringLiteral("load"));
}

TEST_F(DocumentTest, RestoreWithProgressShowsEachStep)
{
    AddTable(QStringLiteral("Orders"));
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ui().Clear();
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, true);
    EXPECT_EQ(ui().statusTexts,
              (QStringList{QStringLiteral("Restoring Schema"), QStringLiteral("Restoring Rules..."),
                           QStringLiteral("Restoring Types..."), QStringLiteral("Restoring Tables..."),
                           QStringLiteral("Restoring Indexes..."), QStringLiteral("Restoring Unique Constraints..."),
                           QStringLiteral("Restoring Check Constraints..."),
                           QStringLiteral("Restoring Foreign Key Constraints..."), QStringLiteral("Restoring Comments..."),
                           QStringLiteral("Restoring Views..."), QStringLiteral("Restoring Stored Procedures..."),
                           QStringLiteral("Restoring Functions..."), QStringLiteral("Restoring Triggers..."),
                           QStringLiteral("Restoring..."),
                           QStringLiteral("Restoring Schema Properties and Naming Convention")}));
    // There are fifteen values for the fifteen texts. They rise by 6 up to 72 for Restoring
    // Triggers, then go to 80 and 90 for the two closing steps. A step is announced even if the
    // document has no object of that kind, as here with a single table.
    EXPECT_EQ(ui().progressValues, (std::vector<int32_t>{0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 80, 90}));
    EXPECT_EQ(ui().mousePointer, int(vbDefault)) << "the pointer is put back";
}

TEST_F(DocumentTest, RestoreWithoutRestoreFlagOnlyEmptiesTheSnapshot)
{
    AddTable(QStringLiteral("Orders"));
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    AddTable(QStringLiteral("Extra"));
    ui().Clear();
    window.calls.clear();
    // With false as second argument the document keeps its two tables, and the progress and reload
    // arguments have no effect. The snapshot is emptied all the same, so it can't be used for a
    // restore later.
    dbs->RestoreDatabaseSchema(snapshot.get(), false, true, true, true);
    EXPECT_EQ(dbs->lngTableCount(), 2);
    EXPECT_EQ(snapshot->lngTableCount(), 0);
    EXPECT_TRUE(ui().statusTexts.isEmpty());
    EXPECT_TRUE(window.calls.empty()) << "no explorer reload";
    // A null snapshot is accepted and leaves the document as it is, even with all restore
    // arguments set.
    dbs->RestoreDatabaseSchema(nullptr, true, true, true, false);
    EXPECT_EQ(dbs->lngTableCount(), 2);
}

TEST_F(DocumentTest, RestoreKeepsTheRenderedBoxWhenOnlyThePositionChanged)
{
    testsupport::FakeBoxRenderer renderer;
    renderer.boxHeight = 80;
    renderer.boxWidth = 160;
    // The renderer is a local object installed by its address, so it is taken out again at the end
    // of the test before it goes out of scope.
    InstallBoxRenderer(&renderer);
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Integer")}});
    orders->setLngLeft(40);
    // This call has the box rendered, which gives the table its display buffer. It must come after
    // the renderer is installed.
    orders->IsRenderNeeded(true);
    ASSERT_NE(orders->displayBuffer(), nullptr);
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    EXPECT_EQ(snapshot->clsTable(1)->displayBuffer(), nullptr) << "snapshots hold no display buffers";

    orders->setLngLeft(300);
    // The buffer address is noted after the table was moved to 300. Finding the same address after
    // the restore to 40 shows that a change of position alone keeps the rendered box and does not
    // draw it again.
    const IBoxSurface* buffer = orders->displayBuffer();
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    EXPECT_EQ(dbs->clsTable(1), orders);
    EXPECT_EQ(orders->lngLeft(), 40);
    EXPECT_EQ(orders->displayBuffer(), buffer);
    InstallBoxRenderer(nullptr);
}

// ---- Containers round trip ---------------------------------------------------------------

TEST_F(DocumentTest, TablesAndIndexesRoundTripThroughTheirContainers)
{
    CTable* customer = AddTable(QStringLiteral("Customer"), {{QStringLiteral("CustomerID"), QStringLiteral("Integer")},
                                                            {QStringLiteral("Name"), QStringLiteral("VarChar")},
                                                            {QStringLiteral("City"), QStringLiteral("VarChar")}});
    CIndex* byName = AddIndex(customer, {QStringLiteral("Name"), QStringLiteral("City")});
    // The record holds the column name, the sort order and the column's position in the table.
    // City is the table's third column, hence 3. Both numbers are checked again in the loaded
    // document, because they differ from what a plain index column would show.
    byName->SetColumnProperties(2, {QStringLiteral("City"), 1, 3});
    CIndex* custom = AddIndex(customer, {QStringLiteral("City")});
    udtIndexProperties record = custom->udtIndexProperties();
    record.blnUseCustomName = true;
    custom->setUdtIndexProperties(record);
    // The record is read again after custom naming is switched on, since setting it may have
    // altered the naming item. Only root and prefix are then replaced; the ending _NI remains from
    // the record, which gives IX_ByCity_NI.
    record = custom->udtIndexProperties();
    record.strRootName = QStringLiteral("ByCity");
    record.udtNamingConventionItem.strPrefix = QStringLiteral("IX_");
    custom->setUdtIndexProperties(record);
    ASSERT_EQ(custom->strIndexName(), QStringLiteral("IX_ByCity_NI"));
    ASSERT_TRUE(ui().messageBoxes.empty()) << Prompts().join(QLatin1Char('|')).toStdString();

    // Both containers are written under one root and returned as bytes, so that the comparison at
    // the end covers order, attributes and white space, not just the object values.
    auto save = [](CDatabaseSchema& document) {
        XMLDocument xml;
        pugi::xml_node root = xml.doc().append_child("DatabaseSchemaObjects");
        document.SaveAllTables(root, QString(), QStringLiteral("Now Saving: Tables"));
        document.SaveAllIndexes(root, QString(), QStringLiteral("Now Saving: Indexes"));
        return xml.ToBytes();
    };
    const QByteArray first = save(*dbs);

    CDatabaseSchema loaded;
    loaded.setFrmTarget(&window);
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadBytes(first));
    // Loading stays on while the containers are read, tables first, as the indexes refer to their
    // columns. It is switched off before the reference names are brought up to date.
    loaded.setBlnLoadingSchema(true);
    pugi::xml_node root = xml.doc().child("DatabaseSchemaObjects");
    loaded.LoadAllTables(root.child("Tables"), QStringLiteral("Now Loading: Tables"));
    loaded.LoadAllIndexes(root.child("Indexes"), QStringLiteral("Now Loading: Indexes"));
    loaded.setBlnLoadingSchema(false);
    loaded.UpdateAllReferenceNames(true, true, true);
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Updating All Reference Names 100%"));
    ASSERT_EQ(loaded.lngIndexCount(), 2);
    // The custom name survives the pass over all reference names. The second column of the other
    // index likewise keeps its sort order and its column position.
    EXPECT_EQ(loaded.clsIndex(2)->strIndexName(), QStringLiteral("IX_ByCity_NI"));
    EXPECT_EQ(loaded.clsIndex(1)->udtIndexColumn(2).lngSortOrder, 1);
    EXPECT_EQ(loaded.clsIndex(1)->udtIndexColumn(2).lngColumnIndex, 3);
    EXPECT_EQ(save(loaded), first);
    EXPECT_TRUE(ui().messageBoxes.empty()) << Prompts().join(QLatin1Char('|')).toStdString();
}

// The indexes are written in batches of text runs: more indexes than one
// batch holds give the bytes of writing them one at a time, in order, and
// read back to the same bytes.
TEST_F(DocumentTest, IndexesWrittenInBatchesGiveTheBytesOfOneAtATime)
{
    std::vector<std::pair<QString, QString>> columns;
    for (int c = 1; c <= 12; ++c)
        columns.push_back({QStringLiteral("C") + QString::number(c), QStringLiteral("Integer")});
    CTable* first = AddTable(QStringLiteral("First"), columns);
    CTable* second = AddTable(QStringLiteral("Second"), columns);
    int added = 0;
    for (CTable* table : {first, second}) {
        // The pairs run over C2 to C12, which would allow 55. The first table stops at 40, reached
        // with the pair C6 and C12 (10 + 9 + 8 + 7 + 6). The counter runs on across the tables, so
        // the second stops at 80 and also gets 40 distinct pairs.
        for (int a = 2; a <= 12 && added < (table == first ? 40 : 80); ++a) {
            for (int b = a + 1; b <= 12 && added < (table == first ? 40 : 80); ++b, ++added)
                AddIndex(table, {QStringLiteral("C") + QString::number(a), QStringLiteral("C") + QString::number(b)});
        }
    }
    ASSERT_EQ(dbs->lngIndexCount(), 80);
    ASSERT_TRUE(ui().messageBoxes.empty()) << Prompts().join(QLatin1Char('|')).toStdString();

    // EXPECT is used in this lambda because the fatal ASSERT forms return without a value and
    // can't be used where a result is returned.
    auto save = [](CDatabaseSchema& document) {
        XMLDocument xml;
        pugi::xml_node root = xml.doc().append_child("DatabaseSchemaObjects");
        document.SaveAllTables(root, QString(), QStringLiteral("Now Saving: Tables"));
        EXPECT_TRUE(document.SaveAllIndexes(root, QString(), QStringLiteral("Now Saving: Indexes")));
        return xml.ToBytes();
    };
    const QByteArray written = save(*dbs);

    // The expected bytes are put together by hand: tables as usual, then the section header, the
    // container node and one SaveIndex call per index. The tables have to be written here too, so
    // that the two documents can be compared as a whole.
    XMLDocument oneByOne;
    pugi::xml_node root = oneByOne.doc().append_child("DatabaseSchemaObjects");
    dbs->SaveAllTables(root, QString(), QStringLiteral("Now Saving: Tables"));
    QString indentation;
    CreateSectionHeader(root, QStringLiteral("Indexes"), indentation);
    pugi::xml_node container = AppendNode(root, "Indexes", QString(), indentation, true);
    for (CIndex* index : dbs->Indexes())
        EXPECT_TRUE(index->SaveIndex(container, indentation));
    // The container closes with a line break and its own indentation, so that the end tag stands
    // on a line of its own. Without these two texts the bytes would differ from those of
    // SaveAllIndexes.
    AppendText(container, indentation + textconstants::CRLF);
    AppendText(container, indentation);
    EXPECT_EQ(written, oneByOne.ToBytes());

    CDatabaseSchema loaded;
    loaded.setFrmTarget(&window);
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadBytes(written));
    loaded.setBlnLoadingSchema(true);
    pugi::xml_node objects = xml.doc().child("DatabaseSchemaObjects");
    loaded.LoadAllTables(objects.child("Tables"), QStringLiteral("Now Loading: Tables"));
    loaded.LoadAllIndexes(objects.child("Indexes"), QStringLiteral("Now Loading: Indexes"));
    loaded.setBlnLoadingSchema(false);
    loaded.UpdateAllReferenceNames(true, true, true);
    ASSERT_EQ(loaded.lngIndexCount(), 80);
    EXPECT_EQ(save(loaded), written);
    EXPECT_TRUE(ui().messageBoxes.empty()) << Prompts().join(QLatin1Char('|')).toStdString();
}

// The regeneration of every name keeps the window answering through turns
// that come by elapsed time: a turn for every 25 objects repainted the
// status bar hundreds of times in one table rename at capacity.
TEST_F(DocumentTest, RegeneratingEveryNameLetsEventsRunByElapsedTimeNotPerCountOfObjects)
{
    class CountingTurns : public HeadlessUserInterface {
    public:
        // The turn is counted and then passed on to the base class, so the pass under test meets
        // the usual behaviour and the counting changes nothing else.
        void ProcessEvents() override
        {
            ++turns;
            HeadlessUserInterface::ProcessEvents();
        }
        // Time stands still, so only turns the pass takes regardless of time
        // are counted, whatever the speed of the machine.
        int64_t SteadyMilliseconds() const override { return 0; }
        int turns = 0;
    };
    // Forty tables of fifty indexes.
    constexpr int kIndexes = 2000;
    for (int t = 1; t <= 40; ++t) {
        CTable* table =
            AddTable(QStringLiteral("T") + QString::number(t), {{QStringLiteral("ID"), QStringLiteral("Integer")}});
        for (int i = 0; i < kIndexes / 40; ++i)
            AddIndex(table, {QStringLiteral("ID")});
    }
    // The names are recorded before the pass. Regenerating must arrive at the same names again,
    // although fifty indexes of each table lie over the same single column.
    QStringList names;
    for (int32_t i = 1; i <= kIndexes; ++i)
        names.append(dbs->clsIndex(i)->strIndexName());
    CountingTurns counting;
    InstallUserInterface(&counting);
    // The guard is declared after the counting object and so runs before that object is destroyed.
    // The interface never points to a dead object, even if a check leaves the test early.
    const auto restore = qScopeGuard([] { InstallUserInterface(nullptr); });
    dbs->UpdateAllReferenceNames(false, true, true);
    // The bound is 2000 / 25 = 80 turns, what one turn per 25 indexes would take. As the clock
    // stands still, turns triggered by elapsed time do not come about, and the pass has to stay
    // below the bound.
    EXPECT_LT(counting.turns, kIndexes / 25);
    EXPECT_EQ(counting.statusTexts.last(), QStringLiteral("Updating All Reference Names 100%"));
    // Positions of indexes count from 1 and the recorded list from 0, hence the offset.
    for (int32_t i = 1; i <= kIndexes; ++i)
        EXPECT_EQ(dbs->clsIndex(i)->strIndexName(), names.value(i - 1)) << i;
    EXPECT_TRUE(counting.messageBoxes.empty());
}

// A position outside a list is an expected failure: it is reported with the
// accessor's own line and the accessor answers its empty value, nothing
// thrown to the caller.
TEST_F(DocumentTest, PositionsOutsideTheirListsAreReportedByTheAccessor)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("CustomerID"), QStringLiteral("Integer")}});
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID")});
    const QString tail = QStringLiteral("().  Error#9: Subscript out of range");
    // The callable performs the access and tells whether the answer was the empty value for its
    // type: a null pointer, a default record or false. The captures are references to locals, so
    // the cases are good within this test only.
    struct Case { std::function<bool()> answersEmpty; QString procedure; };
    // The table has one column and the index has one as well, so 2 lies just past the end and 0
    // just before the start. Column and index accessors report position 0 as an error, unlike
    // clsTable, which is checked after the loop.
    const Case cases[] = {
        {[&] { return orders->clsColumn(2) == nullptr; }, QStringLiteral("CTable::clsColumn::Get")},
        {[&] { return orders->clsColumn(0) == nullptr; }, QStringLiteral("CTable::clsColumn::Get")},
        {[&] { return dbs->clsTable(5) == nullptr; }, QStringLiteral("CDatabaseSchema::clsTable::Get")},
        {[&] { return dbs->clsIndex(0) == nullptr; }, QStringLiteral("CDatabaseSchema::clsIndex::Get")},
        {[&] { return index->udtIndexColumn(2) == udtIndexColumn(); }, QStringLiteral("CIndex::udtIndexColumn::Get")},
        {[&] { return !index->SetColumnProperties(3, udtIndexColumn()); }, QStringLiteral("CIndex::SetColumnProperties")},
    };
    for (const Case& c : cases) {
        // The list is emptied before each access, so exactly one message must belong to this case.
        // The size is asserted before the first element is read.
        ui().messageBoxes.clear();
        EXPECT_TRUE(c.answersEmpty()) << c.procedure.toStdString();
        ASSERT_EQ(ui().messageBoxes.size(), 1u) << c.procedure.toStdString();
        EXPECT_EQ(ui().messageBoxes[0].prompt, c.procedure + tail);
    }
    // Position 0 of the tables is "none" and reports nothing.
    ui().messageBoxes.clear();
    EXPECT_EQ(dbs->clsTable(0), nullptr);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST(PageSetupLimits, HoldSizeMarginAndOrientation)
{
    struct Case {
        float height, width, margin;
        int32_t orientation;
        float wantHeight, wantWidth, wantMargin;
        int32_t wantOrientation;
    };
    // A value that is not a number fails every ordered comparison, so it can slip through a plain
    // test against a lower and an upper limit. It needs a case of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The largest margin is (shorter side - 0.1) / 2, which leaves a tenth of the page between the
    // margins: 4.2 for a side of 8.5 and 0.45 for a side of 1. The shorter side counts in either
    // orientation. An orientation other than 1 or 2, here 0 and 3, becomes 1.
    const Case cases[] = {
        {11.0f, 8.5f, 0.5f, 1, 11.0f, 8.5f, 0.5f, 1},       // ordinary letter page
        {11.0f, 8.5f, 9.0f, 2, 11.0f, 8.5f, 4.2f, 2},       // margin held to (8.5 - 0.1) / 2
        {0.5f, 30.0f, -1.0f, 0, 1.0f, 24.0f, 0.0f, 1},      // sizes held to 1..24, margin to 0
        {nan, 8.5f, nan, 3, 1.0f, 8.5f, 0.0f, 1},           // not a number becomes 1 (size) or 0 (margin)
        {1.0f, 1.0f, 0.45f, 2, 1.0f, 1.0f, 0.45f, 2},       // the smallest page keeps its largest margin
    };
    for (const Case& c : cases) {
        udtPageSetup setup;
        setup.sngPageHeight = c.height;
        setup.sngPageWidth = c.width;
        setup.sngMargin = c.margin;
        setup.lngPageOrientation = c.orientation;
        HoldPageSetupLimits(setup);
        EXPECT_FLOAT_EQ(setup.sngPageHeight, c.wantHeight);
        EXPECT_FLOAT_EQ(setup.sngPageWidth, c.wantWidth);
        // The margin limit is the result of a subtraction and a division in floating point, so it
        // is compared with a small tolerance instead of by the exact value.
        EXPECT_NEAR(setup.sngMargin, c.wantMargin, 1e-6);
        EXPECT_EQ(setup.lngPageOrientation, c.wantOrientation);
    }
}
