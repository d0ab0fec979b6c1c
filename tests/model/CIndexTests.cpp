// Indexes: names, type and clustering, columns following their table, SQL,
// the Index element, the editor entry points and reverse engineering.

#include "../document/DocumentTestFixture.h"

#include <functional>

namespace {

using Columns = std::vector<std::pair<QString, QString>>;

// Columns shared by most tables here, at positions 1 to 3. The Text column Notes is the one the
// index reader and AddColumn refuse, so it serves the rejection cases.
const Columns OrderColumns = {{QStringLiteral("CustomerID"), QStringLiteral("Integer")},
                              {QStringLiteral("OrderDate"), QStringLiteral("DateTime")},
                              {QStringLiteral("Notes"), QStringLiteral("Text")}};

// Writes the children of a node one after another without the node's own tag. Raw format adds no
// indentation, so the line breaks and tabs in the result are those the saved document itself
// holds.
QString Serialize(const pugi::xml_node& node)
{
    QString text;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        struct Writer : pugi::xml_writer {
            std::string out;
            void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
        } writer;
        child.print(writer, "", pugi::format_raw);
        text += QString::fromStdString(writer.out);
    }
    // The form of empty elements is the library's.
    return text.replace(QStringLiteral(" />"), QStringLiteral("/>"));
}

} // namespace

// Fixture of the index tests. On top of the document in dbs it offers the limit's count, a way to
// read one element through the document's own loader, and an index with a custom name in two
// steps.
class IndexTest : public DocumentTest {
protected:
    // The table's count of non-clustered indexes, as the limit checks read it.
    int32_t NonClusteredCount(const CTable* table) const
    {
        // Both are output arguments the count must fill; callers of this helper need only the
        // returned number.
        int32_t position = 0;
        bool isTable = false;
        return dbs->GetNonClusteredIndexCount(table->lngTableID(), position, isTable);
    }
    // Reads one Index element into a new index the way the document does.
    CIndex* LoadIndexText(const QString& text)
    {
        // The element is wrapped in a container because the document's loader takes the whole
        // Indexes node. The loading flag is on just for the duration of the read, as the tests use
        // the document normally before and after it.
        XMLDocument xml;
        EXPECT_TRUE(xml.LoadXML(QStringLiteral("<Indexes>") + text + QStringLiteral("</Indexes>")));
        const int32_t before = dbs->lngIndexCount();
        dbs->setBlnLoadingSchema(true);
        dbs->LoadAllIndexes(xml.doc().first_child(), QStringLiteral("Now Loading: Indexes"));
        dbs->setBlnLoadingSchema(false);
        // Positions count from 1, so the count is also the position of the index read last. A
        // dropped index leaves the count as it was and gives null, which the failure cases rely
        // on.
        return dbs->lngIndexCount() > before ? dbs->clsIndex(dbs->lngIndexCount()) : nullptr;
    }

    // An Index element of Orders with the custom prefix "ix", the root and
    // one column.
    static QString CustomOrdersIndexElement(const QString& root, const QString& column = QStringLiteral("CustomerID"))
    {
        // The parent is named by the table's root name. With the prefix "ix" and no suffix
        // attribute, root "Same" gives the full name "ixSame".
        return QStringLiteral("<Index strParentObjectRootName=\"Orders\" blnUseCustomName=\"True\" "
                              "strCustomPrefix=\"ix\" strRootName=\"%1\" strIndexType=\"NonClustered\">"
                              "<Columns><Column strColumnName=\"%2\"/></Columns></Index>")
            .arg(root, column);
    }

    CIndex* CustomIndex(CTable* table, const QStringList& columns, const QString& root, const QString& prefix)
    {
        // The custom name is set in two steps. Switching custom names on fills in the convention's
        // prefix and suffix, so the record has to be read again before the root, prefix and empty
        // suffix are put in; writing them all in one go would rest on which of the two wins.
        CIndex* index = AddIndex(table, columns);
        udtIndexProperties record = index->udtIndexProperties();
        record.blnUseCustomName = true;
        index->setUdtIndexProperties(record);
        record = index->udtIndexProperties();
        record.strRootName = root;
        record.udtNamingConventionItem.strPrefix = prefix;
        record.udtNamingConventionItem.strSuffix.clear();
        index->setUdtIndexProperties(record);
        return index;
    }
};

// ---- Names -------------------------------------------------------------------------

TEST_F(IndexTest, DerivedRootFollowsTableAndColumns)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* index = AddIndex(orders, {});
    // Without columns the derived root is the table's name alone. Each added column then appends
    // "_" and its name, in index order, and the type's suffix "_NI" closes the full name.
    EXPECT_EQ(index->udtIndexProperties().strRootName, QStringLiteral("Orders"));
    index->AddColumn(orders->lngTableID(), QStringLiteral("CustomerID"), 0);
    index->AddColumn(orders->lngTableID(), QStringLiteral("OrderDate"), 0);
    EXPECT_EQ(index->udtIndexProperties().strRootName, QStringLiteral("Orders_CustomerID_OrderDate"));
    EXPECT_EQ(index->strIndexName(), QStringLiteral("Orders_CustomerID_OrderDate_NI"));
    // Moving a column renames the index too, since the root lists the columns in their present
    // order.
    ASSERT_TRUE(index->MoveColumn(2, 1));
    EXPECT_EQ(index->udtIndexProperties().strRootName, QStringLiteral("Orders_OrderDate_CustomerID"));
    // The type string is the key under which the naming convention is looked up. 0 gives the
    // clustered one, and a type of 2 reads as non-clustered.
    EXPECT_EQ(CIndex::GetIndexTypeString(2), QStringLiteral("NonClusteredIndex"));
    EXPECT_EQ(CIndex::GetIndexTypeString(0), QStringLiteral("ClusteredIndex"));
}

// Covers the 128-character limit on a full name and the numbers that keep names apart, alone and
// then together.
TEST_F(IndexTest, LongNamesAreCutAndDuplicatesNumberedAmongIndexes)
{
    const QString longName = QString(120, QLatin1Char('L'));
    CTable* table = AddTable(longName, {{QStringLiteral("CustomerID"), QStringLiteral("Integer")}});
    CIndex* first = AddIndex(table, {QStringLiteral("CustomerID")});
    // The table's 120 letters and "_CustomerID" make 131 characters, and "_NI" would make 134. The
    // root is cut to 125 so that the suffix survives whole and the name has exactly 128.
    EXPECT_EQ(first->strIndexName().size(), 128);
    EXPECT_TRUE(first->strIndexName().endsWith(QStringLiteral("_NI")));

    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* a = AddIndex(orders, {QStringLiteral("CustomerID")});
    CIndex* b = AddIndex(orders, {QStringLiteral("CustomerID")});
    // The column is found in any letter case, but the root keeps the spelling given here. Since
    // "_1" is taken by the index before it, this one gets "_2".
    CIndex* c = AddIndex(orders, {QStringLiteral("customerid")});
    EXPECT_EQ(a->udtIndexProperties().strRootName, QStringLiteral("Orders_CustomerID"));
    EXPECT_EQ(b->udtIndexProperties().strRootName, QStringLiteral("Orders_CustomerID_1"));
    EXPECT_EQ(c->udtIndexProperties().strRootName, QStringLiteral("Orders_customerid_2"))
        << "full names compare without regard to case";

    // A numbered duplicate of a root that fills the limit stays within 127.
    CIndex* second = AddIndex(table, {QStringLiteral("CustomerID")});
    // Room for "_1" is made by cutting the root, not by passing the limit: 122 characters of it,
    // "_1" and "_NI" make 127, one fewer than an unnumbered name may have.
    EXPECT_EQ(second->strIndexName().size(), 127);
    EXPECT_TRUE(second->udtIndexProperties().strRootName.endsWith(QStringLiteral("_1")));
}

// Takes one index through each kind of change that gives or frees a name, asking the duplicate
// test after each. A name left behind in the document's map, or one missing from it, shows up as a
// wrong answer.
TEST_F(IndexTest, DuplicateTestFollowsRenamesRemovalsConventionChangesAndRestores)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID")});
    const int32_t id = index->lngIndexID();
    const QString name = QStringLiteral("ORDERS_customerid_ni");
    // An ID of 0 leaves no index out of the comparison; a real ID leaves out that index, so that
    // it may keep its own name.
    EXPECT_TRUE(dbs->IsDuplicateIndexName(name, 0));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(name, id)) << "an index is no duplicate of itself";

    // The convention's suffix changes every derived full name.
    int32_t item = 0;
    ASSERT_TRUE(dbs->clsNamingConvention()->FindDataType(QStringLiteral("NonClusteredIndex"), item));
    udtNamingConventionItem suffix = dbs->clsNamingConvention()->udtNamingConventionItems(item);
    suffix.strSuffix = QStringLiteral("_IX");
    ASSERT_TRUE(dbs->clsNamingConvention()->UpdateNamingConventionItem(suffix, item));
    // No index was touched directly, yet the old name has to be free: the derived name ended in
    // "_NI" and now ends in "_IX".
    EXPECT_FALSE(dbs->IsDuplicateIndexName(name, 0));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_CustomerID_IX"), 0));

    // A snapshot holds the name; a new custom name frees the old one.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    // As in CustomIndex, the record is read again after custom names are switched on, because the
    // switch itself rewrites its prefix and suffix.
    udtIndexProperties record = index->udtIndexProperties();
    record.blnUseCustomName = true;
    index->setUdtIndexProperties(record);
    record = index->udtIndexProperties();
    record.strRootName = QStringLiteral("ByCustomer");
    record.udtNamingConventionItem.strPrefix = QStringLiteral("ix");
    record.udtNamingConventionItem.strSuffix.clear();
    index->setUdtIndexProperties(record);
    // A custom name is prefix, root and suffix joined, here "ix", "ByCustomer" and an empty
    // suffix. Table and column names no longer play a part.
    EXPECT_EQ(index->strIndexName(), QStringLiteral("ixByCustomer"));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_CustomerID_IX"), 0));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("IXBYCUSTOMER"), 0));

    // Deleting the index frees its name; the restore brings it back.
    ASSERT_TRUE(dbs->DeleteIndex(id, false));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("ixByCustomer"), 0));
    // The snapshot was taken before the custom name was given, so the restore must bring back the
    // derived name and leave no trace of "ixByCustomer" in the map.
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_CustomerID_IX"), 0));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("ixByCustomer"), 0));

    // An index appended later takes the next number of a name in use.
    CIndex* again = AddIndex(dbs->clsTable(1), {QStringLiteral("CustomerID")});
    // The number belongs to the root, so it stands before the suffix: "Orders_CustomerID" plus
    // "_1" plus "_IX". The table was fetched from the document again, since the restore came
    // between.
    EXPECT_EQ(again->strIndexName(), QStringLiteral("Orders_CustomerID_1_IX"));
}

// Indexes read from a file keep the names they were written with until the
// names are regenerated, so several may share one: each is filed under it
// until it leaves, whichever of them leaves first.
TEST_F(IndexTest, IndexesSharingOneNameAreEachFiledUntilTheyLeave)
{
    // The name comes from the element, so the three reads below give three indexes all called
    // "ixSame"; reading does not number them.
    AddTable(QStringLiteral("Orders"), OrderColumns);
    const QString element = CustomOrdersIndexElement(QStringLiteral("Same"));
    std::vector<int32_t> ids;
    for (int i = 0; i < 3; ++i) {
        CIndex* index = LoadIndexText(element);
        ASSERT_NE(index, nullptr);
        ASSERT_EQ(index->strIndexName(), QStringLiteral("ixSame"));
        ids.push_back(index->lngIndexID());
    }
    const QString name = QStringLiteral("IXSAME");
    // Each of the three is asked about its own name and must still hear of the two others.
    for (const int32_t id : ids)
        EXPECT_TRUE(dbs->IsDuplicateIndexName(name, id)) << id;

    // The middle one leaves, then the first: the one left is no duplicate of itself.
    ASSERT_TRUE(dbs->DeleteIndex(ids[1], false));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(name, ids[0]));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(name, ids[2]));
    ASSERT_TRUE(dbs->DeleteIndex(ids[0], false));
    // With one holder left, the answer depends on who asks: the holder itself is told the name is
    // free, anyone else that it is taken.
    EXPECT_FALSE(dbs->IsDuplicateIndexName(name, ids[2]));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(name, 0));

    // Regenerating the names in collection order repairs the first while
    // the other still holds the name; the one leaving frees its own name.
    CIndex* again = LoadIndexText(element);
    ASSERT_NE(again, nullptr);
    // The survivor ids[2] comes first in the collection and is checked while the index just loaded
    // still holds "ixSame", so it becomes "ixSame_1". When the second one's turn comes, the name
    // is no longer shared and it stays.
    dbs->UpdateAllReferenceNames(false, false, true);
    EXPECT_EQ(dbs->clsIndex(1)->strIndexName(), QStringLiteral("ixSame_1"));
    EXPECT_EQ(again->strIndexName(), QStringLiteral("ixSame"));
    // Asked by the renamed index, "ixSame" now belongs to somebody else; asked by its holder it
    // does not. The opposite holds for "ixSame_1".
    EXPECT_TRUE(dbs->IsDuplicateIndexName(name, ids[2]));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(name, again->lngIndexID()));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("ixsame_1"), again->lngIndexID()));
    // Deleting the renamed index must free "ixSame_1" only. Freeing the name it was loaded with
    // would take the filing away from the other index.
    ASSERT_TRUE(dbs->DeleteIndex(ids[2], false));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("ixSame_1"), 0));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(name, 0));
}

// The duplicate test compares full names as SameTextKey does: A to Z
// against a to z at any place of a name of any length, every other
// character as it is, and a name beyond ASCII by its lower-cased text (the
// Kelvin sign meets "k"). An index leaving frees its name in every spelling.
TEST_F(IndexTest, DuplicateTestComparesNamesByTheirSameTextKey)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    // U+212A is a letter beyond ASCII whose lower case is the plain "k". A name with it has the
    // same length and the same key as one with "K".
    const QString kelvin = QString(QChar(0x212A));
    // The longest root a custom name of two prefix letters keeps.
    const QString longRoot = QString(125, QLatin1Char('q')) + QStringLiteral("K");
    // The root an index is stored with, the name asked for, and whether the two must count as the
    // same.
    struct Case {
        QString root;
        QString asked;
        bool duplicate;
    };
    // The near misses cover one letter short, one letter long, a trailing blank, and "@" and "[",
    // which stand right before "A" and right after "Z" in ASCII. The long root has 126 characters,
    // so with "ix" its name fills the limit of 128, and the last two cases ask for names beyond
    // it.
    const std::vector<Case> cases = {
        {QStringLiteral("Same"), QStringLiteral("IXSAME"), true},
        {QStringLiteral("Same"), QStringLiteral("ixsame"), true},
        {QStringLiteral("Same"), QStringLiteral("ixSam"), false},
        {QStringLiteral("Same"), QStringLiteral("ixSamee"), false},
        {QStringLiteral("Same"), QStringLiteral("ixSame "), false},
        {QStringLiteral("Same"), QStringLiteral("ix@ame"), false},
        {QStringLiteral("Same"), QStringLiteral("ix[ame"), false},
        {QStringLiteral("Ab_9K"), QStringLiteral("IXaB_9k"), true},
        {QStringLiteral("Ab_9K"), QStringLiteral("IXAB_9") + kelvin, true},
        {QStringLiteral("Ab_9K"), QStringLiteral("IXAB_9k") + kelvin, false},
        {QStringLiteral("Ab_9K"), QStringLiteral("IXAB-9K"), false},
        {QStringLiteral("AbK"), QStringLiteral("IXAB") + kelvin, true},
        {QStringLiteral("AbcK"), QStringLiteral("ixabc") + kelvin, true},
        {QStringLiteral("K"), QStringLiteral("ix") + kelvin, true},
        {QStringLiteral("K"), QStringLiteral("IX") + kelvin, true},
        {QStringLiteral("K"), QStringLiteral("ix") + kelvin + kelvin, false},
        {QStringLiteral("K"), QStringLiteral("ix") + QChar(0x00E9), false},
        {QStringLiteral("abcDEFgh12_"), QStringLiteral("IXABCdefGH12_"), true},
        {QStringLiteral("abcDEFgh12_"), QStringLiteral("IXABCdefGH12-"), false},
        {QStringLiteral("abcDEFgh12_"), QStringLiteral("JXABCdefGH12_"), false},
        {longRoot, QStringLiteral("IX") + longRoot.toUpper(), true},
        {longRoot, QStringLiteral("ix") + longRoot.left(125) + kelvin, true},
        {longRoot, QStringLiteral("ix") + longRoot + QStringLiteral("q"), false},
        {longRoot, QStringLiteral("IX") + longRoot.toUpper() + QString(300, QLatin1Char('Q')), false},
    };
    // Each case loads its index into an otherwise empty collection and removes it at the end, so
    // an answer can come only from that one name.
    for (const Case& c : cases) {
        const std::string label = c.asked.toStdString();
        CIndex* index = LoadIndexText(CustomOrdersIndexElement(c.root));
        ASSERT_NE(index, nullptr) << label;
        const QString name = index->strIndexName();
        // Checked first so that the case tests the comparison and not a root that was cleaned or
        // cut while being read.
        ASSERT_EQ(name, QStringLiteral("ix") + c.root) << label;
        // The table's answers are SameTextKey's.
        ASSERT_EQ(SameTextKey(c.asked) == SameTextKey(name), c.duplicate) << label;
        // The same question is put three ways: by anyone, by the index itself, and after it left.
        // Only the first may ever be answered with true.
        EXPECT_EQ(dbs->IsDuplicateIndexName(c.asked, 0), c.duplicate) << label;
        EXPECT_FALSE(dbs->IsDuplicateIndexName(c.asked, index->lngIndexID())) << label;
        ASSERT_TRUE(dbs->DeleteIndex(index->lngIndexID(), false)) << label;
        // Removal has to find the entry by the name held, whatever spelling was asked before; both
        // spellings must be free now.
        EXPECT_FALSE(dbs->IsDuplicateIndexName(c.asked, 0)) << label;
        EXPECT_FALSE(dbs->IsDuplicateIndexName(name, 0)) << label;
    }
}

// Many indexes joining, leaving and changing names in one map (it grows and
// closes the gaps its leavers leave): after every step each name asked
// answers as a walk over the indexes does, by SameTextKey, for anyone and
// for each index asking about its own name.
TEST_F(IndexTest, DuplicateTestFollowsManyIndexesJoiningLeavingAndRenamed)
{
    // Three tables share the 120 indexes, 40 each, which keeps every table under its limit of 50
    // non-clustered structures so that no element is dropped.
    const QStringList tables = {QStringLiteral("Orders"), QStringLiteral("Sales"), QStringLiteral("Lines")};
    for (const QString& table : tables)
        AddTable(table, OrderColumns);
    const auto element = [](const QString& table, const QString& root) {
        return QStringLiteral("<Index strParentObjectRootName=\"%1\" blnUseCustomName=\"True\" "
                              "strCustomPrefix=\"ix\" strRootName=\"%2\" strIndexType=\"NonClustered\">"
                              "<Columns><Column strColumnName=\"CustomerID\"/></Columns></Index>")
            .arg(table, root);
    };
    // Every seventh root is taken twice, in another letter case.
    const auto rootOf = [](int i) {
        // For i = 3 this gives "R2", the same name as the "r2" of i = 2 in other letters. The two
        // sit in different tables, since the table goes by i % 3, and names are compared over the
        // whole document.
        return i % 7 == 3 ? QStringLiteral("R%1").arg(i - 1) : QStringLiteral("r%1").arg(i);
    };
    for (int i = 0; i < 120; ++i)
        ASSERT_NE(LoadIndexText(element(tables[i % 3], rootOf(i))), nullptr) << i;
    // The list runs to 120, one past the roots loaded. That name is in nobody's hands at first and
    // is what the renames further down move to.
    QStringList asked;
    for (int i = 0; i < 121; ++i)
        asked << QStringLiteral("IXR%1").arg(i) << QStringLiteral("ixr%1").arg(i);
    // Compares the map's answers with a plain walk over the present indexes. A name is taken for
    // anyone when its key occurs at all, and taken for its own holder when the key occurs more
    // than once.
    const auto check = [&](const char* step) {
        QStringList keys;
        for (CIndex* index : dbs->Indexes())
            keys << SameTextKey(index->strIndexName());
        for (const QString& name : asked) {
            ASSERT_EQ(dbs->IsDuplicateIndexName(name, 0), keys.contains(SameTextKey(name)))
                << step << " " << name.toStdString();
        }
        // Document positions count from 1 and the list of keys from 0, hence i - 1.
        for (int32_t i = 1; i <= dbs->lngIndexCount(); ++i) {
            CIndex* index = dbs->clsIndex(i);
            ASSERT_EQ(dbs->IsDuplicateIndexName(index->strIndexName(), index->lngIndexID()),
                      keys.count(keys[i - 1]) > 1)
                << step << " " << index->strIndexName().toStdString();
        }
    };
    check("loaded");
    // Leaving in an order unlike the loading order.
    for (int i = 0; i < 40; ++i) {
        // The step of 37 jumps about the collection, and the remainder keeps the position within 1
        // to the present count, which falls from 120 to 81. The first removals are at positions 1,
        // 38 and 75.
        const int32_t position = 1 + (i * 37) % dbs->lngIndexCount();
        ASSERT_TRUE(dbs->DeleteIndex(dbs->clsIndex(position)->lngIndexID(), false));
        check("after a removal");
    }
    // Renamed onto another's name, then away to a new one.
    for (int i = 1; i <= 10; ++i) {
        // 80 indexes are left, so the highest position taken here, 70, exists, and i * 7 is never
        // i itself.
        CIndex* index = dbs->clsIndex(i * 7);
        udtIndexProperties record = index->udtIndexProperties();
        // The upper-cased root asks for a name another index holds. The check compares with
        // whatever name the index ends up with, so it holds whether the name is shared or
        // numbered.
        record.strRootName = dbs->clsIndex(i)->udtIndexProperties().strRootName.toUpper();
        index->setUdtIndexProperties(record);
        check("renamed onto another");
        // All ten renamed indexes ask for the same root "r120", so from the second round on that
        // name is already in use.
        record.strRootName = QStringLiteral("r%1").arg(120);
        index->setUdtIndexProperties(record);
        check("renamed away");
    }
    // A last index joins under a name that was renamed into rather than loaded, after the map has
    // seen both removals and renames.
    ASSERT_NE(LoadIndexText(element(tables[0], QStringLiteral("R120"))), nullptr);
    check("loaded again");
}

// An index asking whether its own root is free answers from its filing
// while no name is shared: the answer follows indexes that join its name
// (loaded, renamed), leave it (deleted) and a restore that rebuilds the map.
TEST_F(IndexTest, OwnRootTestFollowsIndexesJoiningAndLeavingItsName)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    const auto element = [](const QString& root) { return CustomOrdersIndexElement(root); };
    // Asks with the index's own root, type and prefix and suffix, so the full name asked is the
    // one it holds. True therefore means that no other index shares it.
    const auto ownRootFree = [](CIndex* index) {
        const udtIndexProperties record = index->udtIndexProperties();
        udtNamingConventionItem item = record.udtNamingConventionItem;
        return index->IsValidIndexRootName(record.strRootName, record.enuIndexType, true, item);
    };
    CIndex* first = LoadIndexText(element(QStringLiteral("Same")));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ownRootFree(first));
    CIndex* second = LoadIndexText(element(QStringLiteral("Same")));
    ASSERT_NE(second, nullptr);
    // The second index joined by being read, which does not rename it, so now neither of the two
    // may call its root free.
    EXPECT_FALSE(ownRootFree(first));
    EXPECT_FALSE(ownRootFree(second));
    udtIndexProperties record = second->udtIndexProperties();
    record.strRootName = QStringLiteral("Moved");
    second->setUdtIndexProperties(record);
    // Moving the second away must free the name for the first again, although the first itself did
    // not change.
    ASSERT_EQ(second->strIndexName(), QStringLiteral("ixMoved"));
    EXPECT_TRUE(ownRootFree(first));
    CIndex* third = LoadIndexText(element(QStringLiteral("Same")));
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(ownRootFree(first));
    ASSERT_TRUE(dbs->DeleteIndex(third->lngIndexID(), false));
    // The sharing ended by a deletion this time. The first index must notice it even though the
    // one that left is gone.
    EXPECT_TRUE(ownRootFree(first));
    EXPECT_TRUE(ownRootFree(second));

    // Another name shared elsewhere leaves this one free.
    CIndex* other = LoadIndexText(element(QStringLiteral("Other")));
    // Two indexes now share "ixOther". The existence of a shared name somewhere must not make the
    // first index, which is alone with its name, answer wrongly.
    ASSERT_TRUE(other && LoadIndexText(element(QStringLiteral("Other"))));
    EXPECT_FALSE(ownRootFree(other));
    EXPECT_TRUE(ownRootFree(first));

    // The restore builds the map again (the snapshot's copies are filed in
    // a map of their own); an index joining the name takes it from then on.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(dbs->DeleteIndex(other->lngIndexID(), false));
    // Position 3 is the remaining "ixOther", which moved up when its double was deleted, and it is
    // alone with its name now.
    EXPECT_TRUE(ownRootFree(dbs->clsIndex(3)));
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    ASSERT_EQ(dbs->lngIndexCount(), 4);
    // The pointer is taken from the document again after the restore. The order is as in the
    // snapshot: "ixSame", "ixMoved" and the two "ixOther".
    first = dbs->clsIndex(1);
    EXPECT_TRUE(ownRootFree(first));
    EXPECT_FALSE(ownRootFree(dbs->clsIndex(4)));
    ASSERT_NE(LoadIndexText(element(QStringLiteral("Same"))), nullptr);
    EXPECT_FALSE(ownRootFree(first));
    // "ixMoved" is still held by one index only, so the newcomer under "ixSame" must leave its
    // answer alone.
    EXPECT_TRUE(ownRootFree(dbs->clsIndex(2)));
}

// An index that reported a change and left before the next look-up is not
// read again (its memory is given back).
// A large document's name map takes its places from memory an earlier map
// gave up: a map grown or rebuilt after another document's must answer for
// its own indexes alone (the earlier indexes are gone with their document).
TEST_F(IndexTest, NameMapsOfLargeDocumentsOneAfterAnotherHoldOnlyTheirOwnIndexes)
{
    // 1,200 indexes: the map grows past 64 KB of places.
    const auto fill = [&](CDatabaseSchema* document, const QString& stem) {
        // 30 tables of 40 columns with one index for each column give the 1,200 names, and 40
        // indexes a table stay under the limit of 50.
        Columns columns;
        for (int32_t c = 1; c <= 40; ++c)
            columns.emplace_back(QStringLiteral("C") + QString::number(c), QStringLiteral("Integer"));
        std::vector<CIndex*> indexes;
        for (int32_t t = 1; t <= 30; ++t) {
            CTable* table = AddTable(stem + QString::number(t), columns, document);
            for (const auto& column : columns)
                indexes.push_back(AddIndex(table, {column.first}, 1, document));
        }
        return indexes;
    };
    QStringList earlierNames;
    {
        // This document lives only to the end of the block. Its names are kept as texts, so that
        // they can be asked of the later document once their indexes are gone.
        auto earlier = std::make_unique<CDatabaseSchema>();
        for (CIndex* index : fill(earlier.get(), QStringLiteral("Earlier")))
            earlierNames << index->strIndexName();
        // Asks once while the document is alive, so that its name map is really in use before it
        // is given up.
        ASSERT_TRUE(earlier->IsDuplicateIndexName(earlierNames.back(), 0));
    }
    const std::vector<CIndex*> later = fill(dbs.get(), QStringLiteral("Later"));
    // The lower-cased name must be found for anyone, the own name must be free for its holder, and
    // none of the 1,200 names of the earlier document may be known here.
    const auto expectOwnNamesOnly = [&](const char* step) {
        for (CIndex* index : later) {
            const QString name = index->strIndexName();
            EXPECT_TRUE(dbs->IsDuplicateIndexName(name.toLower(), 0)) << step << " " << name.toStdString();
            EXPECT_FALSE(dbs->IsDuplicateIndexName(name, index->lngIndexID())) << step << " " << name.toStdString();
        }
        for (const QString& name : earlierNames)
            EXPECT_FALSE(dbs->IsDuplicateIndexName(name, 0)) << step << " " << name.toStdString();
    };
    ASSERT_EQ(later.size(), size_t(1200));
    // Confirms the form of the names, such as "Later1_C1_NI", before the change of convention
    // turns the ending into "_IX".
    EXPECT_EQ(later.front()->strIndexName(), QStringLiteral("Later1_C1_NI"));
    expectOwnNamesOnly("grown");

    // A convention change names every index anew: the map is built again.
    int32_t item = 0;
    ASSERT_TRUE(dbs->clsNamingConvention()->FindDataType(QStringLiteral("NonClusteredIndex"), item));
    udtNamingConventionItem suffix = dbs->clsNamingConvention()->udtNamingConventionItems(item);
    suffix.strSuffix = QStringLiteral("_IX");
    ASSERT_TRUE(dbs->clsNamingConvention()->UpdateNamingConventionItem(suffix, item));
    EXPECT_EQ(later.front()->strIndexName(), QStringLiteral("Later1_C1_IX"));
    expectOwnNamesOnly("rebuilt");
}

// Destroys an index between its joining and the next look-up, then lets another of the same name
// join.
TEST_F(IndexTest, IndexRemovedBeforeItsReportIsTakenIsPassedOver)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    const QString element = CustomOrdersIndexElement(QStringLiteral("Gone"));
    // Asking before the index exists puts the map in use, so the load that follows has to reach a
    // map that is already there.
    ASSERT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("ixGone"), 0));
    ASSERT_NE(LoadIndexText(element), nullptr);
    // RemoveAt hands over ownership, and reset destroys the index at once. The next question must
    // be answered without touching that memory.
    dbs->RemoveAt<CIndex>(dbs->lngIndexCount()).reset();
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("ixGone"), 0));
    CIndex* again = LoadIndexText(element);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("IXGONE"), 0));
    // The new index is the only holder: taken for anyone, but no duplicate for itself. A leftover
    // entry of the destroyed one would turn this answer into true.
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("IXGONE"), again->lngIndexID()));
}

// Regenerating every name after a load tells the document only of the
// indexes it renamed: the duplicate test and the tables' index lists follow
// later renames and moves of indexes whose name did not change.
TEST_F(IndexTest, NamesRegeneratedAfterALoadFollowLaterRenamesAndMoves)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CTable* customers = AddTable(QStringLiteral("Customers"), OrderColumns);
    // The stored root "Stale" is not what table and column give, so the regeneration has to
    // replace it, while the index with a custom name keeps its own.
    const QString derived = QStringLiteral(
        "<Index strParentObjectRootName=\"Orders\" strRootName=\"Stale\" strIndexType=\"NonClustered\">"
        "<Columns><Column strColumnName=\"CustomerID\"/></Columns></Index>");
    // Both maps are in use before the indexes are read.
    const int32_t ordersBefore = NonClusteredCount(orders);
    // Asked for its effect as much as its answer: the name map is then in use before the load, as
    // the table lists are through the count above.
    ASSERT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Stale_NI"), 0));
    CIndex* first = LoadIndexText(derived);
    CIndex* second = LoadIndexText(derived);
    CIndex* custom = LoadIndexText(CustomOrdersIndexElement(QStringLiteral("Own"), QStringLiteral("OrderDate")));
    ASSERT_TRUE(first && second && custom);
    // Three indexes were read into Orders, and the count must see them even before any name is
    // regenerated.
    EXPECT_EQ(NonClusteredCount(orders), ordersBefore + 3);
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("Stale_NI"), 0));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("ixOwn"), first->lngIndexID()));
    // Both stale indexes derive "Orders_CustomerID". The first in the collection gets it plain,
    // the second gets "_1", and the custom one is not renamed.
    dbs->UpdateAllReferenceNames(false, false, true);
    EXPECT_EQ(first->strIndexName(), QStringLiteral("Orders_CustomerID_NI"));
    EXPECT_EQ(second->strIndexName(), QStringLiteral("Orders_CustomerID_1_NI"));
    EXPECT_EQ(custom->strIndexName(), QStringLiteral("ixOwn"));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Stale_NI"), 0));
    // Asked with the first index's ID, so the second one's entry must be the one found, in any
    // letter case.
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("orders_customerid_1_ni"), first->lngIndexID()));

    // The table renamed: the derived names follow, the old ones are free.
    udtTableProperties record = orders->udtTableProperties();
    // Nothing is set on the indexes. Their derived names have to follow the table's new root, and
    // the map has to follow the names.
    record.strRootName = QStringLiteral("Sales");
    orders->setUdtTableProperties(record);
    EXPECT_EQ(second->strIndexName(), QStringLiteral("Sales_CustomerID_1_NI"));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_CustomerID_1_NI"), 0));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("Sales_CustomerID_1_NI"), first->lngIndexID()));

    // The custom index moves to another table under the same name.
    const int32_t salesBase = NonClusteredCount(orders);
    const int32_t customersBase = NonClusteredCount(customers);
    // SetParentTable to another table empties the index's columns, but a custom name rests on
    // neither table nor columns, so it stays "ixOwn" and only the table lists change.
    ASSERT_TRUE(custom->SetParentTable(customers->lngTableID()));
    EXPECT_EQ(custom->strIndexName(), QStringLiteral("ixOwn"));
    // One index left Orders (now Sales) and one arrived in Customers; the name map must not lose
    // it on the way.
    EXPECT_EQ(NonClusteredCount(orders), salesBase - 1);
    EXPECT_EQ(NonClusteredCount(customers), customersBase + 1);
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("IXOWN"), 0));
}

// Changes one part of the name at a time, since a part that fails to refresh the remembered name
// would otherwise hide behind another that does.
TEST_F(IndexTest, RememberedNameFollowsEveryPartItIsBuiltFrom)
{
    // The index keeps its last full name; after each change it must read
    // as the name built afresh by a copy that remembers nothing.
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID")});
    // A new copy has no remembered name and must build it, which makes it the measure for what the
    // original returns.
    const auto builtAfresh = [&] { return CIndex(*index, dbs.get()).strIndexName(); };
    // Reads the record, edits it and writes it back, so that each step goes through the same
    // setter as a real edit.
    const auto change = [&](auto&& edit) {
        udtIndexProperties record = index->udtIndexProperties();
        edit(record);
        index->setUdtIndexProperties(record);
    };
    // The names run through "Orders_CustomerID_NI", "ByCustomer_NI", "ixByCustomer_NI",
    // "ixByCustomer_x", again "Orders_CustomerID_NI", and last "Orders_CustomerID_IX". Each
    // differs from the one before, which the loop at the end relies on.
    QStringList seen{index->strIndexName()};
    EXPECT_EQ(seen.back(), builtAfresh());

    // Switched on in a change of its own: the next one reads the record with the convention's
    // prefix and suffix already in it and replaces only the root.
    change([](udtIndexProperties& r) { r.blnUseCustomName = true; });
    change([](udtIndexProperties& r) { r.strRootName = QStringLiteral("ByCustomer"); });
    seen << index->strIndexName();
    EXPECT_EQ(seen.back(), builtAfresh());
    change([](udtIndexProperties& r) { r.udtNamingConventionItem.strPrefix = QStringLiteral("ix"); });
    seen << index->strIndexName();
    EXPECT_EQ(seen.back(), builtAfresh());
    change([](udtIndexProperties& r) { r.udtNamingConventionItem.strSuffix = QStringLiteral("_x"); });
    seen << index->strIndexName();
    EXPECT_EQ(seen.back(), builtAfresh());
    // Switching back must drop the custom root, prefix and suffix at once and return to the name
    // built from table and column.
    change([](udtIndexProperties& r) { r.blnUseCustomName = false; });
    seen << index->strIndexName();
    EXPECT_EQ(seen.back(), builtAfresh());

    // A change of the convention's items reaches the remembered name.
    int32_t item = 0;
    ASSERT_TRUE(dbs->clsNamingConvention()->FindDataType(QStringLiteral("NonClusteredIndex"), item));
    udtNamingConventionItem suffix = dbs->clsNamingConvention()->udtNamingConventionItems(item);
    suffix.strSuffix = QStringLiteral("_IX");
    // This changes the convention and not the index, so the index has to learn of it without any
    // setter of its own being called.
    ASSERT_TRUE(dbs->clsNamingConvention()->UpdateNamingConventionItem(suffix, item));
    seen << index->strIndexName();
    EXPECT_EQ(seen.back(), builtAfresh());

    // Every step changed the name.
    for (qsizetype i = 1; i < seen.size(); ++i)
        EXPECT_NE(seen[i], seen[i - 1]) << seen.join(QStringLiteral(", ")).toStdString();
}

// The index keeps the key of the text asked last: every ask must give the
// key of the text as it is then, whether it is the index's own name, the
// same characters in another block, another text, or characters changed in
// place under the same address.
TEST_F(IndexTest, NameKeyFollowsTheTextAsked)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID")});
    // A writable array, wrapped by fromRawData without copying. The text's characters can thus
    // change while its address and length stay the same, which a memory that compares only the
    // address would miss.
    char16_t buffer[] = u"Abc_Def";
    const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 7);
    // The steps run in this order and build on each other: later ones read the index after the
    // table's rename and after the change of convention. Each returns the text to ask for.
    const std::vector<std::pair<const char*, std::function<QString()>>> steps = {
        {"own name", [&] { return index->strIndexName(); }},
        {"own name again", [&] { return index->strIndexName(); }},
        {"equal text in another block",
         [&] {
             // Copies the characters into a block of their own, so the text is equal but its
             // address is not that of the index's name.
             const QString own = index->strIndexName();
             return QString(own.constData(), own.size());
         }},
        {"text beyond ASCII", [] { return QStringLiteral("Stra\u00DFe_\u00C4"); }},
        {"null text", [] { return QString(); }},
        {"own name after the table's rename",
         [&] {
             udtTableProperties record = orders->udtTableProperties();
             record.strRootName = QStringLiteral("Sales");
             orders->setUdtTableProperties(record);
             return index->strIndexName();
         }},
        {"own name after a change of the convention",
         [&] {
             int32_t item = 0;
             EXPECT_TRUE(dbs->clsNamingConvention()->FindDataType(QStringLiteral("NonClusteredIndex"), item));
             udtNamingConventionItem suffix = dbs->clsNamingConvention()->udtNamingConventionItems(item);
             suffix.strSuffix = QStringLiteral("_IX");
             EXPECT_TRUE(dbs->clsNamingConvention()->UpdateNamingConventionItem(suffix, item));
             return index->strIndexName();
         }},
        {"raw text", [&] { return raw; }},
        {"raw text changed in place",
         [&] {
             // Turns "Abc_Def" into "Xbc_Def" under the very address asked one step earlier. The
             // key must follow the characters.
             buffer[0] = u'X';
             return raw;
         }},
    };
    for (const auto& [name, step] : steps) {
        const QString text = step();
        // The first ask may have to work the key out, the second may be answered from what was
        // kept; both must agree with SameTextKey.
        EXPECT_EQ(index->FullNameKey(text), SameTextKey(text)) << name;
        EXPECT_EQ(index->FullNameKey(text), SameTextKey(text)) << name << ", asked again";
    }
    // The name went through a table rename and a new suffix, and the duplicate test must know just
    // the final one.
    EXPECT_EQ(index->strIndexName(), QStringLiteral("Sales_CustomerID_IX"));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("SALES_customerid_ix"), 0));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_CustomerID_IX"), 0));
}

// A regeneration takes a stored root as it is only when it is exactly the
// text the table and columns give and its full name fits; any other root
// read from a file is built again (and cut, and numbered).
TEST_F(IndexTest, RegenerationChecksAStoredRootAgainstItsParts)
{
    const QString longName = QString(120, QLatin1Char('L'));
    // The column names are chosen to be mistaken for each other: "CustomerID" against "Customer"
    // and "ID", which differ in the root only by an underscore.
    AddTable(QStringLiteral("Orders"), {{QStringLiteral("CustomerID"), QStringLiteral("Integer")},
                                        {QStringLiteral("Region"), QStringLiteral("Integer")},
                                        {QStringLiteral("Customer"), QStringLiteral("Integer")},
                                        {QStringLiteral("ID"), QStringLiteral("Integer")}});
    AddTable(longName, {{QStringLiteral("CustomerID"), QStringLiteral("Integer")}});
    struct Case {
        QString table;
        QStringList columns;
        QString storedRoot;
        QString name;
    };
    // "Orders9Region" has the right length and the wrong separator, so it is rebuilt, and finds
    // "Orders_Region" taken by the index before it. "Orders_CustomerXID" is rebuilt to
    // "Orders_Customer_ID", which the next index still holds from the file, so the earlier one is
    // the one numbered.
    const std::vector<Case> cases = {
        {QStringLiteral("Orders"), {QStringLiteral("CustomerID")}, QStringLiteral("Orders_CustomerID"),
         QStringLiteral("Orders_CustomerID_NI")},
        {QStringLiteral("Orders"), {QStringLiteral("Region")}, QStringLiteral("Orders_RegioN"),
         QStringLiteral("Orders_Region_NI")},
        {QStringLiteral("Orders"), {QStringLiteral("Region")}, QStringLiteral("Orders9Region"),
         QStringLiteral("Orders_Region_1_NI")},
        {QStringLiteral("Orders"), {QStringLiteral("Customer"), QStringLiteral("ID")},
         QStringLiteral("Orders_CustomerXID"), QStringLiteral("Orders_Customer_ID_1_NI")},
        {QStringLiteral("Orders"), {QStringLiteral("Customer"), QStringLiteral("ID")},
         QStringLiteral("Orders_Customer_ID"), QStringLiteral("Orders_Customer_ID_NI")},
        {QStringLiteral("Orders"), {QStringLiteral("CustomerID"), QStringLiteral("Region")},
         QStringLiteral("Orders_Customer"), QStringLiteral("Orders_CustomerID_Region_NI")},
        {longName, {QStringLiteral("CustomerID")}, longName + QStringLiteral("_CustomerID"),
         (longName + QStringLiteral("_CustomerID")).left(125) + QStringLiteral("_NI")},
    };
    std::vector<CIndex*> indexes;
    for (const Case& c : cases) {
        QString columns;
        for (const QString& column : c.columns)
            columns += QStringLiteral("<Column strColumnName=\"%1\"/>").arg(column);
        // Every read has to keep the stored root as it is, right or wrong, for the regeneration
        // below to have something to correct.
        indexes.push_back(LoadIndexText(QStringLiteral("<Index strParentObjectRootName=\"%1\" strRootName=\"%2\" "
                                                       "strIndexType=\"NonClustered\"><Columns>%3</Columns></Index>")
                                            .arg(c.table, c.storedRoot, columns)));
        ASSERT_NE(indexes.back(), nullptr) << c.storedRoot.toStdString();
        ASSERT_EQ(indexes.back()->udtIndexProperties().strRootName, c.storedRoot);
    }
    // Runs over the indexes in collection order, which decides who gets a number when two derive
    // the same root.
    dbs->UpdateAllReferenceNames(false, false, true);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(indexes[i]->strIndexName(), cases[i].name) << cases[i].storedRoot.toStdString();
        EXPECT_TRUE(dbs->IsDuplicateIndexName(cases[i].name.toUpper(), 0)) << cases[i].storedRoot.toStdString();
        EXPECT_FALSE(dbs->IsDuplicateIndexName(cases[i].name, indexes[i]->lngIndexID()))
            << cases[i].storedRoot.toStdString();
    }
    // The wrong roots were in the map since the load. After the rebuild they must be free, not
    // merely joined by the right ones.
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Orders9Region_NI"), 0));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_CustomerXID_NI"), 0));
}

// The regeneration builds each derived name once and passes it on to the
// explorer: what the explorer hears must be the name the index holds
// afterwards, whether the stored root was kept, cut to the limit, rebuilt
// from its parts or numbered as a duplicate, and nothing else may be heard.
TEST_F(IndexTest, RegenerationTellsTheExplorerTheNameEachIndexKeeps)
{
    const QString longName = QString(120, QLatin1Char('L'));
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    AddTable(longName, {{QStringLiteral("CustomerID"), QStringLiteral("Integer")}});
    // 122 letters, "_ID" and "_NI" make exactly 128, the longest name that needs no cutting. The
    // other long table has 120 letters, but its longer column name takes the full name to 134.
    const QString fullLength = QString(122, QLatin1Char('M'));
    AddTable(fullLength, {{QStringLiteral("ID"), QStringLiteral("Integer")}});
    const auto element = [](const QString& table, const QString& root, const QString& column) {
        return QStringLiteral("<Index strParentObjectRootName=\"%1\" strRootName=\"%2\" "
                              "strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"%3\"/>"
                              "</Columns></Index>")
            .arg(table, root, column);
    };
    // Kept; rebuilt from its parts; the first one's root again (the first,
    // checked while the third holds that name, is numbered); cut so that
    // its name has 128 characters; a name of exactly 128 kept whole; a
    // custom name beside them.
    const std::vector<CIndex*> indexes = {
        LoadIndexText(element(QStringLiteral("Orders"), QStringLiteral("Orders_CustomerID"), QStringLiteral("CustomerID"))),
        LoadIndexText(element(QStringLiteral("Orders"), QStringLiteral("Stale"), QStringLiteral("OrderDate"))),
        LoadIndexText(element(QStringLiteral("Orders"), QStringLiteral("Orders_CustomerID"), QStringLiteral("CustomerID"))),
        LoadIndexText(element(longName, longName + QStringLiteral("_CustomerID"), QStringLiteral("CustomerID"))),
        LoadIndexText(element(fullLength, fullLength + QStringLiteral("_ID"), QStringLiteral("ID"))),
        LoadIndexText(CustomOrdersIndexElement(QStringLiteral("Own"), QStringLiteral("OrderDate"))),
    };
    for (const CIndex* index : indexes)
        ASSERT_NE(index, nullptr);
    ASSERT_EQ(orders->lngTableID(), indexes[0]->lngParentTableID());
    // Clears what the loads told the explorer, so that only calls made by the regeneration are
    // compared.
    window.calls.clear();
    dbs->UpdateAllReferenceNames(false, false, true);

    std::vector<std::pair<int32_t, QString>> heard;
    // Keeps just the updates of indexes, with the ID and name passed along, in the order they were
    // made.
    for (const auto& call : window.calls) {
        if (call.what == QStringLiteral("update") && call.kind == enuSchemaObjectIndex)
            heard.emplace_back(call.id, call.name);
    }
    std::vector<std::pair<int32_t, QString>> held;
    for (CIndex* index : indexes)
        held.emplace_back(index->lngIndexID(), index->strIndexName());
    // Equal lists mean one update for each index, in collection order, with the name it holds at
    // the end. A name passed on before it was numbered or cut would differ here.
    EXPECT_EQ(heard, held);
    // The first index gives way to the third because the third still held "Orders_CustomerID_NI"
    // when the first was checked.
    EXPECT_EQ(held[0].second, QStringLiteral("Orders_CustomerID_1_NI"));
    EXPECT_EQ(held[1].second, QStringLiteral("Orders_OrderDate_NI"));
    EXPECT_EQ(held[2].second, QStringLiteral("Orders_CustomerID_NI"));
    // The root is cut to 125 characters, which with "_NI" makes 128, and the explorer must hear
    // the cut name.
    EXPECT_EQ(held[3].second, (longName + QStringLiteral("_CustomerID")).left(125) + QStringLiteral("_NI"));
    EXPECT_EQ(held[4].second, fullLength + QStringLiteral("_ID_NI"));
    EXPECT_EQ(held[4].second.size(), 128);
    EXPECT_EQ(held[5].second, QStringLiteral("ixOwn"));
    // Names given out match the map: each index is filed under its own.
    for (const auto& [id, name] : held) {
        EXPECT_FALSE(dbs->IsDuplicateIndexName(name, id)) << name.toStdString();
        EXPECT_TRUE(dbs->IsDuplicateIndexName(name, 0)) << name.toStdString();
    }

    // Again after the table's rename: the names follow, and so does what the
    // explorer hears.
    udtTableProperties record = orders->udtTableProperties();
    record.strRootName = QStringLiteral("Sales");
    // The rename changes the derived names of the table's indexes before the second regeneration
    // starts, so the second round begins with roots other than those read.
    orders->setUdtTableProperties(record);
    window.calls.clear();
    dbs->UpdateAllReferenceNames(false, false, true);
    heard.clear();
    for (const auto& call : window.calls) {
        if (call.what == QStringLiteral("update") && call.kind == enuSchemaObjectIndex)
            heard.emplace_back(call.id, call.name);
    }
    held.clear();
    for (CIndex* index : indexes)
        held.emplace_back(index->lngIndexID(), index->strIndexName());
    EXPECT_EQ(heard, held);
    // The number has changed sides: under the new table name the first index holds the plain
    // "Sales_CustomerID" and the third is numbered, where before the rename it was the other way
    // round.
    EXPECT_EQ(held[2].second, QStringLiteral("Sales_CustomerID_1_NI"));
}

// The regeneration hands the parent found for one index to the next: each
// index must still be named after its own parent when parents alternate in
// runs (also across the points where pending events run, every 25), and
// after tables are removed, renamed and added between regenerations.
TEST_F(IndexTest, RegenerationNamesEachIndexAfterItsOwnParent)
{
    Columns columns;
    for (int k = 0; k < 16; ++k)
        columns.emplace_back(QStringLiteral("C%1").arg(k), QStringLiteral("Integer"));
    std::vector<CTable*> tables;
    for (int t = 0; t < 4; ++t)
        tables.push_back(AddTable(QStringLiteral("T%1").arg(t), columns));
    const auto stale = [](const QString& table, int column) {
        return QStringLiteral("<Index strParentObjectRootName=\"%1\" strRootName=\"Stale\" "
                              "strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"C%2\"/>"
                              "</Columns></Index>")
            .arg(table)
            .arg(column);
    };
    // Each index with the root name it must end up with.
    std::vector<std::pair<CIndex*, QString>> expected;
    // The next unused column of each table. No two indexes of a table get the same column, so no
    // name needs a number and any wrong parent shows in the name itself.
    std::vector<int> used(8, 0);
    // Loads one stale index of table t and notes the name it must have after the regeneration,
    // such as "T1_C0_NI" for the first one of T1.
    const auto load = [&](int t, const QString& table) {
        const int column = used[size_t(t)]++;
        CIndex* index = LoadIndexText(stale(table, column));
        ASSERT_NE(index, nullptr);
        expected.emplace_back(index, QStringLiteral("%1_C%2_NI").arg(table).arg(column));
    };
    // Runs of one, two and three indexes of a table, 40 in all.
    const std::vector<int> pattern = {0, 1, 1, 2, 2, 2, 3, 0, 0, 3, 3, 3, 1, 2};
    // The pattern of 14 runs nearly three times. That gives T0 to T3 9, 8, 11 and 12 indexes,
    // within the 16 columns each table has.
    for (int i = 0; i < 40; ++i) {
        const int t = pattern[size_t(i) % pattern.size()];
        load(t, QStringLiteral("T%1").arg(t));
    }
    const auto check = [&](const char* stage) {
        // The name proves the parent, and the second question proves that the index is filed under
        // that name and shares it with nobody.
        for (const auto& [index, name] : expected) {
            EXPECT_EQ(index->strIndexName(), name) << stage;
            EXPECT_FALSE(dbs->IsDuplicateIndexName(name, index->lngIndexID())) << stage;
        }
    };
    dbs->UpdateAllReferenceNames(false, false, true);
    check("first");

    // T1 leaves with its indexes, T2 is renamed, T4 joins; new stale
    // indexes of T4 and T0 are read alternately.
    bool confirm = false;
    // The ID is saved first because it is needed at the end of the test, when the table no longer
    // exists.
    const int32_t removedID = tables[1]->lngTableID();
    ASSERT_TRUE(dbs->DeleteTable(removedID, confirm, false, false));
    // The indexes of T1 went with their table, so their pointers have to leave the list before the
    // next check reads through it.
    std::erase_if(expected, [&](const auto& entry) {
        return entry.second.startsWith(QStringLiteral("T1_"));
    });
    udtTableProperties record = tables[2]->udtTableProperties();
    record.strRootName = QStringLiteral("Renamed");
    tables[2]->setUdtTableProperties(record);
    // The names expected of T2's indexes get the new table name: mid(3) drops "T2_", so "T2_C4_NI"
    // becomes "Renamed_C4_NI".
    for (auto& [index, name] : expected) {
        if (name.startsWith(QStringLiteral("T2_")))
            name = QStringLiteral("Renamed_") + name.mid(3);
    }
    AddTable(QStringLiteral("T4"), columns);
    // T4 and T0 take turns, so a parent carried over from one index to the next would be wrong at
    // each step. T0 goes on with the columns after those of its first nine indexes.
    for (int i = 0; i < 8; ++i)
        load(i % 2 == 0 ? 4 : 0, i % 2 == 0 ? QStringLiteral("T4") : QStringLiteral("T0"));
    dbs->UpdateAllReferenceNames(false, false, true);
    check("second");
    for (const auto& [index, name] : expected)
        EXPECT_NE(index->lngParentTableID(), removedID);
}

// A copy starts without the source's remembered name and keeps its own
// afterwards: refilling a named index from another (a restore) must give
// the other's name, and neither follows the other's later changes.
TEST_F(IndexTest, CopiesAndRefilledIndexesNameThemselves)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    // A custom name, so that it can be changed through the root alone without touching table or
    // columns.
    CIndex* index = CustomIndex(orders, {QStringLiteral("CustomerID")}, QStringLiteral("ByCustomer"),
                                QStringLiteral("ix"));
    const QString first = index->strIndexName();
    CIndex copy(*index, dbs.get());
    // The copy must be able to give the same name by itself, and giving it here makes it remember
    // one, which the refill below has to replace.
    EXPECT_EQ(copy.strIndexName(), first);

    udtIndexProperties record = index->udtIndexProperties();
    record.strRootName = QStringLiteral("ByDate");
    index->setUdtIndexProperties(record);
    const QString second = index->strIndexName();
    EXPECT_NE(second, first);
    // The source was renamed after the copy was made; the copy keeps the name it was made with.
    EXPECT_EQ(copy.strIndexName(), first);

    // Refills an index that already remembers "ixByCustomer". Keeping that text would give the old
    // name to the new contents.
    copy.CopyIndex(*index, dbs.get());
    EXPECT_EQ(copy.strIndexName(), second);
    CIndex unnamed(*index, dbs.get());
    EXPECT_EQ(unnamed.strIndexName(), second);
}

// The reader's index is made in one step as CIndex() and SetDatabaseSchema
// make it, whichever custom-name options the program and the document hold,
// and without a document as well.
TEST_F(IndexTest, ReadersIndexStartsAsANewIndexOfItsDocument)
{
    // Runs through both program settings, both document settings, and with and without a document:
    // eight combinations in all.
    for (const bool global : {false, true}) {
        for (const bool own : {false, true}) {
            setBlnGlobalUseCustomNames(global);
            dbs->setBlnSchemaUseCustomNames(own);
            for (CDatabaseSchema* document : {dbs.get(), static_cast<CDatabaseSchema*>(nullptr)}) {
                CIndex made;
                // The two ways of making an index are set side by side: default construction
                // followed by SetDatabaseSchema, and the constructor in one step.
                made.SetDatabaseSchema(document, 77, true);
                const CIndex read(document, 77, CIndex::ForReading{});
                const std::string label = std::to_string(global) + std::to_string(own) + std::to_string(!document);
                EXPECT_EQ(read.udtIndexProperties(), made.udtIndexProperties()) << label;
                // The document's setting decides when there is a document, and the program's
                // setting otherwise.
                EXPECT_EQ(read.udtIndexProperties().blnUseCustomName, document ? own : global) << label;
                EXPECT_EQ(read.lngIndexID(), 77) << label;
                EXPECT_EQ(read.dbsParent(), document) << label;
                EXPECT_EQ(read.lngParentTableID(), 0) << label;
                EXPECT_EQ(read.lngColumnCount(), 0) << label;
                EXPECT_TRUE(read.blnDirty()) << label;
                EXPECT_FALSE(read.blnBeingEdited()) << label;
            }
        }
    }
    setBlnGlobalUseCustomNames(false);
}

// A copy holds its source's properties and columns until either side
// writes: every setter changes its own side alone, and copying back makes
// the two the same again, seen from either side.
TEST_F(IndexTest, CopiesShareTheirRecordUntilEitherSideWrites)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    const int32_t tableID = orders->lngTableID();
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID"), QStringLiteral("OrderDate")});
    ASSERT_NE(index, nullptr);
    using State = std::pair<udtIndexProperties, std::vector<udtIndexColumn>>;
    // Takes the properties and the columns as values, so a later write to the index cannot change
    // what was noted. Columns are read from position 1 to the count.
    const auto state = [](const CIndex& of) {
        State result{of.udtIndexProperties(), {}};
        for (int32_t i = 1; i <= of.lngColumnCount(); ++i)
            result.second.push_back(of.udtIndexColumn(i));
        return result;
    };
    // One entry for each setter that writes to the shared record. Each must give its index a state
    // unlike the original, otherwise the checks below would prove nothing about it.
    const std::vector<std::pair<const char*, std::function<void(CIndex&)>>> writes = {
        {"properties",
         [](CIndex& target) {
             udtIndexProperties record = target.udtIndexProperties();
             record.blnUseCustomName = true;
             record.strRootName = QStringLiteral("ByCustomer");
             record.udtNamingConventionItem.strPrefix = QStringLiteral("ix");
             target.setUdtIndexProperties(record);
         }},
        {"type", [](CIndex& target) { EXPECT_TRUE(target.SetIndexType(0, false, true)); }},
        {"column properties",
         [](CIndex& target) {
             udtIndexColumn column = target.udtIndexColumn(1);
             column.lngSortOrder = 1;
             EXPECT_TRUE(target.SetColumnProperties(1, column));
         }},
        {"move column", [](CIndex& target) { EXPECT_TRUE(target.MoveColumn(2, 1)); }},
        {"delete column",
         [&](CIndex& target) { EXPECT_TRUE(target.DeleteColumn(tableID, QStringLiteral("OrderDate"))); }},
        {"column rename",
         [&](CIndex& target) {
             EXPECT_TRUE(target.UpdateColumnName(tableID, QStringLiteral("CustomerID"), QStringLiteral("Client")));
         }},
    };
    const State original = state(*index);
    for (const auto& [name, write] : writes) {
        // The write goes once to the source and once to the copy, since either side may be the
        // first to write to what they share.
        for (const bool writeTheCopy : {false, true}) {
            SCOPED_TRACE(std::string(name) + (writeTheCopy ? " on the copy" : " on the source"));
            CIndex copy(*index, dbs.get());
            ASSERT_TRUE(copy.IsSameAs(*index, dbs.get()));
            // Which of the two is written changes, while the checks stay the same: the written one
            // differs from the original and the other must still equal it.
            CIndex& written = writeTheCopy ? copy : *index;
            const CIndex& other = writeTheCopy ? *index : copy;
            write(written);
            EXPECT_NE(state(written), original);
            EXPECT_EQ(state(other), original);
            EXPECT_FALSE(written.IsSameAs(other, dbs.get()));
            // Copies the untouched side back over the written one. Besides being tested, this
            // returns the source to its original state for the next round.
            written.CopyIndex(other, dbs.get());
            EXPECT_EQ(state(written), original);
            EXPECT_TRUE(written.IsSameAs(other, dbs.get()));
            EXPECT_TRUE(other.IsSameAs(written, dbs.get()));
        }
    }
}

// Follows a custom root through the cleaning that the setter applies, and through switching custom
// names off again.
TEST_F(IndexTest, CustomRootsAreCleanedAndRepaired)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID")});
    udtIndexProperties record = index->udtIndexProperties();
    record.blnUseCustomName = true;
    index->setUdtIndexProperties(record);
    // Switching custom names on starts from the convention's prefix and suffix.
    EXPECT_EQ(index->udtIndexProperties().udtNamingConventionItem.strPrefix, QString());
    EXPECT_EQ(index->udtIndexProperties().udtNamingConventionItem.strSuffix, QStringLiteral("_NI"));

    // The root and prefix written, and the root the index must hold afterwards.
    struct Case {
        QString root;
        QString prefix;
        QString stored;
    };
    // Leading digits may stay only behind a prefix: "123abc" becomes "abc" alone but survives
    // after "IX_", as the full name then starts with a letter. Blanks, "-" and "!" are dropped in
    // any place.
    for (const Case& c : {Case{QStringLiteral("123abc"), QString(), QStringLiteral("abc")},
                          Case{QStringLiteral("123abc"), QStringLiteral("IX_"), QStringLiteral("123abc")},
                          Case{QStringLiteral("By Customer-ID!"), QString(), QStringLiteral("ByCustomerID")}}) {
        record = index->udtIndexProperties();
        record.strRootName = c.root;
        record.udtNamingConventionItem.strPrefix = c.prefix;
        index->setUdtIndexProperties(record);
        EXPECT_EQ(index->udtIndexProperties().strRootName, c.stored) << c.root.toStdString();
    }
    // Custom names off: the cleaned custom root is forgotten and the name comes from table and
    // column with the convention's suffix.
    record = index->udtIndexProperties();
    record.blnUseCustomName = false;
    index->setUdtIndexProperties(record);
    EXPECT_EQ(index->udtIndexProperties().udtNamingConventionItem.strPrefix, QString());
    EXPECT_EQ(index->strIndexName(), QStringLiteral("Orders_CustomerID_NI"));
}

// Looks at the one case in which a duplicate cannot be numbered, because the prefix has used up
// the space.
TEST_F(IndexTest, NoRoomForANumberStopsTheRepair)
{
    // A custom prefix of 126 characters leaves the root two characters and no
    // room for "_1" within 127: the repair stops, reports and keeps the root.
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    const QString prefix(126, QLatin1Char('p'));
    // Of the 128 characters the prefix takes 126, so "Sales" is cut to "Sa".
    CIndex* first = CustomIndex(orders, {QStringLiteral("CustomerID")}, QStringLiteral("Sales"), prefix);
    EXPECT_EQ(first->udtIndexProperties().strRootName, QStringLiteral("Sa"));
    EXPECT_EQ(first->strIndexName().size(), 128);
    // Cleared so that the first message seen below is the one caused by the second index.
    ui().messageBoxes.clear();

    CIndex* second = CustomIndex(orders, {QStringLiteral("OrderDate")}, QStringLiteral("Sales"), prefix);
    // Numbering would need 126 + 2 for "_1" = 128 characters before any of the root, more than the
    // 127 allowed. The repair gives up, and both indexes end up with the same root.
    EXPECT_EQ(second->udtIndexProperties().strRootName, QStringLiteral("Sa"));
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CIndex::RepairDuplicateIndexRootName().  Error#5: Invalid procedure call or argument"));
}

// ---- Type and clustering --------------------------------------------------------------

TEST_F(IndexTest, ClusteredAgainstAClusteredPrimaryKeyAsksToContinue)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID")});
    // 0 stands for clustered and 1 for non-clustered. A new table's primary key is clustered,
    // which is what the change below collides with.
    ASSERT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, 0);

    EXPECT_TRUE(index->SetIndexType(1, true, true));
    EXPECT_TRUE(ui().messageBoxes.empty()) << "an unchanged type asks nothing";

    // The queued answer is what the next question box returns. With No the change must be refused
    // on both sides, index and primary key.
    ui().queuedAnswers = {vbNo};
    EXPECT_FALSE(index->SetIndexType(0, true, true));
    ASSERT_EQ(Titles(), QStringList{QStringLiteral("Continue?")});
    EXPECT_EQ(Prompts().first(), QStringLiteral("The following Table already has a Clustered Index.\r\n - Orders\r\n\r\n"
                                                 "It will be made Non-Clustered if you continue.\r\nDo you want to continue?"));
    EXPECT_EQ(index->udtIndexProperties().enuIndexType, 1);
    EXPECT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, 0);

    ui().Clear();
    ui().queuedAnswers = {vbYes};
    EXPECT_TRUE(index->SetIndexType(0, true, true));
    EXPECT_EQ(index->udtIndexProperties().enuIndexType, 0);
    // The type picks the naming convention's item, so becoming clustered also changes the suffix
    // from "_NI" to "_CI".
    EXPECT_EQ(index->strIndexName(), QStringLiteral("Orders_CustomerID_CI"));
    // A table has room for one clustered structure, so accepting the index turned its primary key
    // into a non-clustered one.
    EXPECT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, 1);

    // A second clustered index demotes the first.
    CIndex* other = AddIndex(orders, {QStringLiteral("OrderDate")});
    ui().Clear();
    ui().queuedAnswers = {vbYes};
    // This time an index holds the clustered place. The question is the same, and it is the older
    // index that has to give way.
    EXPECT_TRUE(other->SetIndexType(0, true, true));
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Continue?")});
    EXPECT_EQ(index->udtIndexProperties().enuIndexType, 1);
    EXPECT_EQ(other->udtIndexProperties().enuIndexType, 0);
}

// With the primary key non-clustered beforehand, a clustered index takes nothing away from anyone
// and is accepted in silence.
TEST_F(IndexTest, NothingClusteredMeansNoQuestion)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    udtTableProperties record = orders->udtTableProperties();
    record.udtPrimaryKey.enuIndexType = 1;
    orders->setUdtTableProperties(record);
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID")});
    // Drops whatever the set-up may have shown, so that the check sees only messages of
    // SetIndexType.
    ui().Clear();
    EXPECT_TRUE(index->SetIndexType(0, true, true));
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(index->udtIndexProperties().enuIndexType, 0);
}

// Fills a table exactly to its limit of 50 and then tries to turn its one clustered index into the
// fifty-first non-clustered structure.
TEST_F(IndexTest, FiftyNonClusteredStructuresPerTable)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* clustered = AddIndex(orders, {QStringLiteral("OrderDate")}, 0);
    ASSERT_EQ(clustered->udtIndexProperties().enuIndexType, 0);
    // The clustered index made above has already demoted the primary key, which therefore uses up
    // one of the 50 places.
    ASSERT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, 1);
    // The primary key counts as one; 49 indexes make 50.
    for (int i = 0; i < 49; ++i)
        AddIndex(orders, {QStringLiteral("CustomerID")});
    int32_t position = 0;
    bool isTable = false;
    EXPECT_EQ(dbs->GetNonClusteredIndexCount(orders->lngTableID(), position, isTable), 50);
    EXPECT_TRUE(isTable);
    // Exactly 50 is still allowed; only a number above it counts as too many.
    EXPECT_FALSE(dbs->IsNonClusteredIndexCountAboveMaximum(orders->lngTableID(), true, QStringLiteral("x")));

    ui().Clear();
    // The change would make 51. It has to be refused with a message, and the index must keep its
    // type.
    EXPECT_FALSE(clustered->SetIndexType(1, true, true));
    EXPECT_EQ(clustered->udtIndexProperties().enuIndexType, 0);
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_EQ(Prompts().first(), QStringLiteral("The following Table exceeds the 50 Non-Clustered Index limit:\r\n"
                                                 "    - Orders\r\n\r\nAction Canceled."));
}

// The count reads the indexes filed under each table: it follows an index
// moved to another table and a deleted index.
TEST_F(IndexTest, NonClusteredCountFollowsMovesAndDeletes)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CTable* customers = AddTable(QStringLiteral("Customers"), OrderColumns);
    const auto count = [this](const CTable* table) { return NonClusteredCount(table); };
    // The counts are compared with those of the empty tables, so the test does not depend on
    // whether the primary key counts.
    const int32_t ordersBase = count(orders);
    const int32_t customersBase = count(customers);
    CIndex* first = AddIndex(orders, {QStringLiteral("CustomerID")});
    CIndex* second = AddIndex(orders, {QStringLiteral("OrderDate")});
    AddIndex(orders, {QStringLiteral("Notes")});
    EXPECT_EQ(count(orders), ordersBase + 3);

    ASSERT_TRUE(first->SetParentTable(customers->lngTableID()));
    // The moved index has to leave one table's list and join the other's in the same step; the
    // total stays at three above the start.
    EXPECT_EQ(count(orders), ordersBase + 2);
    EXPECT_EQ(count(customers), customersBase + 1);

    ASSERT_TRUE(dbs->DeleteIndex(second->lngIndexID(), false));
    EXPECT_EQ(count(orders), ordersBase + 1);
    EXPECT_EQ(count(customers), customersBase + 1);
}

// Changes reported and not yet looked at when their index leaves the
// collection: the next lookups see only the indexes there are, by their
// present names and tables, also when a new index takes the released memory.
TEST_F(IndexTest, PendingReportsOfRemovedIndexesAreIgnored)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CTable* customers = AddTable(QStringLiteral("Customers"), OrderColumns);
    const auto count = [this](const CTable* table) { return NonClusteredCount(table); };
    const int32_t ordersBase = count(orders);
    const int32_t customersBase = count(customers);
    CIndex* moved = AddIndex(orders, {QStringLiteral("CustomerID")});
    CIndex* kept = AddIndex(orders, {QStringLiteral("OrderDate")});
    // Both look-ups run here on purpose: they bring the name map and the table lists up to date,
    // so what follows is reported against a settled state.
    ASSERT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_CustomerID_NI"), 0));
    ASSERT_EQ(count(orders), ordersBase + 2);

    // Moved (a new name, a new table), then deleted before any lookup.
    ASSERT_TRUE(moved->SetParentTable(customers->lngTableID()));
    // The index has now had a second name, "Customers_OrderDate_NI", on top of its first, and
    // neither was looked up before the deletion.
    ASSERT_TRUE(moved->AddColumn(customers->lngTableID(), QStringLiteral("OrderDate"), 0));
    ASSERT_TRUE(dbs->DeleteIndex(moved->lngIndexID(), false));
    // Both the name it was filed under and the one it had at the end must be free, while the kept
    // index is still found.
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_CustomerID_NI"), 0));
    EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Customers_OrderDate_NI"), 0));
    EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_OrderDate_NI"), 0));
    EXPECT_EQ(count(orders), ordersBase + 1);
    EXPECT_EQ(count(customers), customersBase);

    // Renamed, deleted and replaced several times over with reports pending.
    for (int round = 0; round < 3; ++round) {
        // The added column makes the name "Orders_OrderDate_CustomerID_NI". No look-up follows, so
        // the change is still pending when the index is deleted.
        ASSERT_TRUE(kept->AddColumn(orders->lngTableID(), QStringLiteral("CustomerID"), 0));
        // The ID is read before the deletion, since the index must not be touched after it.
        const int32_t keptID = kept->lngIndexID();
        ASSERT_TRUE(dbs->DeleteIndex(keptID, false));
        // The replacement starts in Customers and is moved to Orders, so each round ends where it
        // began: one index called "Orders_OrderDate_NI" in Orders. The next round can then repeat
        // the same steps.
        kept = AddIndex(customers, {QStringLiteral("OrderDate")});
        ASSERT_TRUE(kept->SetParentTable(orders->lngTableID()));
        ASSERT_TRUE(kept->AddColumn(orders->lngTableID(), QStringLiteral("OrderDate"), 0));
        EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_OrderDate_CustomerID_NI"), 0));
        EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Customers_OrderDate_NI"), 0));
        EXPECT_TRUE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_OrderDate_NI"), 0));
        // The holder asking for itself would be told of a duplicate if an entry of one of the
        // deleted indexes were still filed under the name.
        EXPECT_FALSE(dbs->IsDuplicateIndexName(QStringLiteral("Orders_OrderDate_NI"), kept->lngIndexID()));
        EXPECT_EQ(count(orders), ordersBase + 1);
        EXPECT_EQ(count(customers), customersBase);
    }
}

// Each index keeps the table it is filed under in its document's table
// map: copies in a snapshot, an index handed to another document, a restore
// and a cleared collection leave every document counting its own indexes.
TEST_F(IndexTest, TableFilingFollowsCopiesHandOversRestoresAndClears)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CTable* customers = AddTable(QStringLiteral("Customers"), OrderColumns);
    const int32_t ordersID = orders->lngTableID();
    const int32_t customersID = customers->lngTableID();
    // Takes the document as an argument, because the same table IDs are asked of the original and
    // of its snapshot.
    const auto count = [](CDatabaseSchema& document, int32_t tableID) {
        int32_t position = 0;
        bool isTable = false;
        return document.GetNonClusteredIndexCount(tableID, position, isTable);
    };
    const int32_t ordersBase = count(*dbs, ordersID);
    const int32_t customersBase = count(*dbs, customersID);
    // Expected numbers are given as indexes above the empty tables' counts, first for Orders and
    // then for Customers.
    const auto expectCounts = [&](CDatabaseSchema& document, int32_t inOrders, int32_t inCustomers) {
        EXPECT_EQ(count(document, ordersID), ordersBase + inOrders);
        EXPECT_EQ(count(document, customersID), customersBase + inCustomers);
    };
    CIndex* first = AddIndex(orders, {QStringLiteral("CustomerID")});
    CIndex* second = AddIndex(orders, {QStringLiteral("OrderDate")});
    expectCounts(*dbs, 2, 0);
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_NE(snapshot, nullptr);
    expectCounts(*snapshot, 2, 0);

    // A move on either side leaves the other document's filing as it was.
    ASSERT_TRUE(first->SetParentTable(customersID));
    // One index moved to Customers in the original; the snapshot must still have both in Orders.
    expectCounts(*dbs, 1, 1);
    expectCounts(*snapshot, 2, 0);
    // Copies in the snapshot keep their source's ID, so the copy is found by it, at whatever
    // position it has there.
    CIndex* copy = snapshot->clsIndex(snapshot->GetIndexIndexFromID(second->lngIndexID()));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->SetParentTable(customersID));
    expectCounts(*snapshot, 1, 1);
    expectCounts(*dbs, 1, 1);

    // Handed over with a move pending: filed in the new document only, and
    // its moves there are followed there.
    ASSERT_TRUE(second->SetParentTable(customersID));
    // RemoveAt gives the index out as an owned object with its move not yet looked up. The
    // original is left with the first index only, in Customers.
    std::unique_ptr<CIndex> handed = dbs->RemoveAt<CIndex>(dbs->GetIndexIndexFromID(second->lngIndexID()));
    ASSERT_NE(handed, nullptr);
    expectCounts(*dbs, 0, 1);
    // A plain pointer kept for later use: Append takes over the ownership, but the object itself
    // stays where it is.
    CIndex* arrived = handed.get();
    // The index needs an ID from the document it joins, since its own is already used there by its
    // copy. Parent and columns are kept.
    arrived->SetDatabaseSchema(snapshot.get(), snapshot->lngNewSchemaObjectIndex(), false);
    snapshot->Append(std::move(handed));
    // Customers holds the snapshot's copy of the second index and the newcomer; Orders holds the
    // copy of the first.
    expectCounts(*snapshot, 1, 2);
    ASSERT_TRUE(arrived->SetParentTable(ordersID));
    expectCounts(*snapshot, 2, 1);
    expectCounts(*dbs, 0, 1);

    // Put back, then emptied and filled again.
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    // The restored document takes over the snapshot's numbers, two in Orders and one in Customers,
    // and not its own from before.
    expectCounts(*dbs, 2, 1);
    ASSERT_EQ(dbs->clsIndex(2)->lngParentTableID(), customersID);
    ASSERT_TRUE(dbs->clsIndex(2)->SetParentTable(ordersID));
    // Changing the restored index must reach the restored document's filing and leave the snapshot
    // at two and one.
    expectCounts(*dbs, 3, 0);
    expectCounts(*snapshot, 2, 1);
    dbs->ClearIndexes();
    // Counts of an emptied collection fall back to those of the bare tables, and an index added
    // afterwards is filed afresh.
    expectCounts(*dbs, 0, 0);
    AddIndex(customers, {QStringLiteral("Notes")});
    expectCounts(*dbs, 0, 1);
}

// The primary key counts by the type in the table's record, and an open table editor makes no
// difference to that.
TEST_F(IndexTest, PrimaryKeyCountsByItsStoredTypeWhileTheTableIsEdited)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    AddIndex(orders, {QStringLiteral("CustomerID")});
    AddIndex(orders, {QStringLiteral("OrderDate")});
    // The key's type, whether the table is marked as being edited, and the count: two indexes,
    // plus one when the key is non-clustered.
    struct Case {
        int32_t keyType;
        bool editorOpen;
        int32_t count;
    };
    for (const Case& c : {Case{0, false, 2}, Case{0, true, 2}, Case{1, false, 3}, Case{1, true, 3}}) {
        udtTableProperties record = orders->udtTableProperties();
        record.udtPrimaryKey.enuIndexType = c.keyType;
        orders->setUdtTableProperties(record);
        orders->setBlnBeingEdited(c.editorOpen);
        int32_t position = 0;
        bool isTable = false;
        EXPECT_EQ(dbs->GetNonClusteredIndexCount(orders->lngTableID(), position, isTable), c.count)
            << c.keyType << " " << c.editorOpen;
        // The output position is the table's place in the document, counted from 1.
        EXPECT_EQ(position, 1);
    }
    orders->setBlnBeingEdited(false);
    // An ID that is no table counts nothing and is never above the limit.
    int32_t position = 7;
    // Set to values the call must not leave behind unnoticed: for an unknown ID the flag has to
    // come back false.
    bool isTable = true;
    EXPECT_EQ(dbs->GetNonClusteredIndexCount(999, position, isTable), 0);
    EXPECT_FALSE(isTable);
    EXPECT_FALSE(dbs->IsNonClusteredIndexCountAboveMaximum(999, true, QStringLiteral("x")));
}

// While a file is read the clustered index wins over the clustered primary key, without the
// question that SetIndexType asks in the editor.
TEST_F(IndexTest, ReadingAClusteredIndexDemotesTheClusteredKeyWithoutAsking)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* older = AddIndex(orders, {QStringLiteral("OrderDate")});
    ASSERT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, 0);
    ui().Clear();
    CIndex* loaded = LoadIndexText(QStringLiteral("<Index strParentObjectRootName=\"Orders\" strRootName=\"X\" "
                                                  "strIndexType=\"Clustered\"><Columns><Column strColumnName=\"CustomerID\"/>"
                                                  "</Columns></Index>"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->udtIndexProperties().enuIndexType, 0);
    EXPECT_EQ(orders->udtTableProperties().udtPrimaryKey.enuIndexType, 1);
    // Only the clustered structure is demoted; an index that was non-clustered before the read is
    // left as it is.
    EXPECT_EQ(older->udtIndexProperties().enuIndexType, 1);
    EXPECT_TRUE(ui().messageBoxes.empty()) << Prompts().join(QLatin1Char('|')).toStdString();
}

// The index type is the attribute's cleaned text: "Clustered" (or no
// attribute) reads as clustered, any other text as non-clustered; the
// attribute's name is matched in any letter case.
TEST_F(IndexTest, IndexTypeIsTheCleanedTextOfItsAttribute)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    struct Case { const char* attribute; int32_t type; };
    // Cleaning drops the blank, "-", "!" and the accented letter, so those spellings come down to
    // "Clustered", but the comparison keeps letter case and the underscore. An empty attribute is
    // not the same as a missing one: it reads as non-clustered. The last literal is split so that
    // the "e" after the escape is not taken as a further hex digit.
    const Case cases[] = {{"strIndexType=\"Clustered\"", 0},      {"strIndexType=\"NonClustered\"", 1},
                          {"", 0},                                   {"strIndexType=\" Clus-tered!\"", 0},
                          {"strIndexType=\"clustered\"", 1},      {"strIndexType=\"CLUSTERED\"", 1},
                          {"strIndexType=\"\"", 1},               {"strIndexType=\"Clustered_\"", 1},
                          {"STRINDEXTYPE=\"NonClustered\"", 1},   {"strindextype=\"Clustered\"", 0},
                          {"strIndexType=\"Non Clustered\"", 1}, {"strIndexType=\"Clust\xc3\xa9" "ered\"", 0}};
    // Numbers the roots X1, X2 and so on, which keeps the names apart while the indexes pile up in
    // one table.
    int k = 0;
    for (const Case& c : cases) {
        const QString text = QStringLiteral("<Index strParentObjectRootName=\"Orders\" strRootName=\"X%1\" %2>"
                                            "<Columns><Column strColumnName=\"CustomerID\"/></Columns></Index>")
                                 .arg(++k)
                                 .arg(QString::fromUtf8(c.attribute));
        CIndex* loaded = LoadIndexText(text);
        ASSERT_NE(loaded, nullptr) << c.attribute;
        // Checked straight after the read, since a later clustered index in the list demotes this
        // one.
        EXPECT_EQ(loaded->udtIndexProperties().enuIndexType, c.type) << c.attribute;
    }
}

// The limit counts non-clustered structures, not indexes: a table holding a
// clustered index takes a fiftieth non-clustered one from a file, and only
// the next is dropped.
TEST_F(IndexTest, LoadingCountsTypesOnceTheIndexesAloneCouldPassTheLimit)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    udtTableProperties record = orders->udtTableProperties();
    // The primary key becomes non-clustered, so it counts, and the clustered place is free for the
    // index added next.
    record.udtPrimaryKey.enuIndexType = 1;
    orders->setUdtTableProperties(record);
    AddIndex(orders, {QStringLiteral("OrderDate")}, 0);
    for (int i = 0; i < 48; ++i)
        AddIndex(orders, {QStringLiteral("CustomerID")});
    // The table holds 49 indexes, but the clustered one does not count: 48 non-clustered ones and
    // the primary key make 49.
    ASSERT_EQ(NonClusteredCount(orders), 49);
    const QString element = QStringLiteral("<Index strParentObjectRootName=\"Orders\" strRootName=\"Extra\" "
                                           "strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"OrderDate\"/>"
                                           "</Columns></Index>");
    ui().Clear();
    // The fiftieth index becomes the fiftieth non-clustered structure. Judging by the number of
    // indexes plus the key would have refused it.
    EXPECT_NE(LoadIndexText(element), nullptr);
    EXPECT_EQ(dbs->lngIndexCount(), 50);
    EXPECT_EQ(NonClusteredCount(orders), 50);
    EXPECT_TRUE(ui().messageBoxes.empty()) << Prompts().join(QLatin1Char('|')).toStdString();
    // The same element once more would be the fifty-first, so it is dropped under its stored name
    // and the reader says so.
    EXPECT_EQ(LoadIndexText(element), nullptr);
    EXPECT_EQ(dbs->lngIndexCount(), 50);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("The following Table exceeds the 50 Non-Clustered Index limit:\r\n"
                                                    "    - Orders\r\n\r\nIndex will be dropped: Extra_NI")});
}

// The plain case of the limit: the primary key and 49 indexes fill it, and the next index read has
// to be left out.
TEST_F(IndexTest, LoadingBeyondFiftyNonClusteredDropsTheIndex)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    udtTableProperties record = orders->udtTableProperties();
    record.udtPrimaryKey.enuIndexType = 1;
    orders->setUdtTableProperties(record);
    for (int i = 0; i < 49; ++i)
        AddIndex(orders, {QStringLiteral("CustomerID")});
    ui().Clear();
    // The counter of object IDs before the read. A dropped index had taken one and must return it,
    // so the next ID handed out is the very next number.
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    CIndex* loaded = LoadIndexText(QStringLiteral("<Index strParentObjectRootName=\"Orders\" strRootName=\"Extra\" "
                                                  "strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"OrderDate\"/>"
                                                  "</Columns></Index>"));
    // Null together with an unchanged count shows that the index was not left half-joined in the
    // collection.
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(dbs->lngIndexCount(), 49);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("The following Table exceeds the 50 Non-Clustered Index limit:\r\n"
                                                    "    - Orders\r\n\r\nIndex will be dropped: Extra_NI")});
    EXPECT_EQ(dbs->lngNewSchemaObjectIndex(), counter + 1) << "the dropped index gives its ID back";
}

// The limit counts the table's filed indexes as they stand at each read:
// after deletions, and after a restore that rebuilt the filing.
TEST_F(IndexTest, IndexesReadCountIndexesAsTheTableHoldsThemNow)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    udtTableProperties record = orders->udtTableProperties();
    // The non-clustered primary key takes one place of the 50, leaving room for 49 indexes in all
    // the reads below.
    record.udtPrimaryKey.enuIndexType = 1;
    orders->setUdtTableProperties(record);
    // Reads count elements into Orders; the number of indexes it holds after.
    const auto read = [&](int count) {
        // The messages are cleared before each read, so Prompts() afterwards lists the indexes
        // dropped by that one read.
        QString text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("<Index strParentObjectRootName=\"Orders\" strRootName=\"R%1\" "
                                   "strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"OrderDate\"/>"
                                   "</Columns></Index>")
                        .arg(i);
        XMLDocument xml;
        EXPECT_TRUE(xml.LoadXML(QStringLiteral("<Indexes>") + text + QStringLiteral("</Indexes>")));
        ui().Clear();
        dbs->setBlnLoadingSchema(true);
        dbs->LoadAllIndexes(xml.doc().first_child(), QStringLiteral("Now Loading: Indexes"));
        dbs->setBlnLoadingSchema(false);
        return dbs->lngIndexCount();
    };
    // Of 52 elements 49 fit beside the primary key and three are dropped, each with a message of
    // its own.
    EXPECT_EQ(read(52), 49);
    EXPECT_EQ(Prompts().size(), 3);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(dbs->DeleteIndex(dbs->clsIndex(1 + i * 7)->lngIndexID(), false));
    // Five deletions left 44 indexes, so five of the ten elements fit and five are dropped. A
    // count carried over from the first read would refuse them all.
    EXPECT_EQ(read(10), 49);
    EXPECT_EQ(Prompts().size(), 5);
    // A restore to a snapshot with fewer indexes files them all again.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_NE(snapshot, nullptr);
    // Taken from the snapshot and not from the document, so that the restore really brings a
    // different number of indexes, 46.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(snapshot->DeleteIndex(snapshot->clsIndex(1)->lngIndexID(), false));
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    ASSERT_EQ(dbs->lngIndexCount(), 46);
    // Three of the four elements fit into the restored table, and one is dropped.
    EXPECT_EQ(read(4), 49);
    EXPECT_EQ(Prompts().size(), 1);
    EXPECT_EQ(NonClusteredCount(orders), 50);
}

// A clustered index whose demotion of the table's clustered index is refused
// puts the document back while the container is read: the indexes read
// before it still count, it is read non-clustered (named before its columns
// are read) and dropped, and so is the next one.
TEST_F(IndexTest, RefusedDemotionWhileReadingKeepsTheIndexesAlreadyRead)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    udtTableProperties record = orders->udtTableProperties();
    record.udtPrimaryKey.enuIndexType = 1;
    orders->setUdtTableProperties(record);
    // This index holds the clustered place and does not count. 47 others and the primary key make
    // 48, leaving room for two.
    CIndex* clustered = AddIndex(orders, {QStringLiteral("OrderDate")}, 0);
    for (int i = 0; i < 47; ++i)
        AddIndex(orders, {QStringLiteral("CustomerID")});
    ASSERT_EQ(NonClusteredCount(orders), 48);
    const auto element = [](const QString& root, const QString& type) {
        return QStringLiteral("<Index strParentObjectRootName=\"Orders\" strRootName=\"%1\" strIndexType=\"%2\">"
                              "<Columns><Column strColumnName=\"OrderDate\"/></Columns></Index>")
            .arg(root, type);
    };
    const QString nonClustered = QStringLiteral("NonClustered");
    XMLDocument xml;
    // A and B bring the count to 50. C would have to demote the clustered index, making 51, so
    // that is refused. C itself is then read as non-clustered, finds no room and is dropped, and D
    // after it as well.
    ASSERT_TRUE(xml.LoadXML(QStringLiteral("<Indexes>") + element(QStringLiteral("A"), nonClustered)
                            + element(QStringLiteral("B"), nonClustered)
                            + element(QStringLiteral("C"), QStringLiteral("Clustered"))
                            + element(QStringLiteral("D"), nonClustered) + QStringLiteral("</Indexes>")));
    ui().Clear();
    dbs->setBlnLoadingSchema(true);
    dbs->LoadAllIndexes(xml.doc().first_child(), QStringLiteral("Now Loading: Indexes"));
    dbs->setBlnLoadingSchema(false);
    // 48 indexes from before and A and B. Losing these two when the refused change was put back
    // would show here as 48.
    EXPECT_EQ(dbs->lngIndexCount(), 50);
    // Fetched before the read and still valid: the old clustered index keeps its type, as its
    // demotion was refused.
    EXPECT_EQ(clustered->udtIndexProperties().enuIndexType, 0);
    EXPECT_EQ(NonClusteredCount(orders), 50);
    const QString over = QStringLiteral("The following Table exceeds the 50 Non-Clustered Index limit:\r\n    - Orders\r\n\r\n");
    // The order of the messages follows the steps: the refused demotion, then C under the name it
    // had at that point, then D.
    EXPECT_EQ(Prompts(), (QStringList{over + QStringLiteral("Action Canceled."),
                                      over + QStringLiteral("Index will be dropped: Orders_NI"),
                                      over + QStringLiteral("Index will be dropped: D_NI")}));
}

// The container reads its elements named exactly "Index" in order; other
// elements are reported, comments and processing instructions (also one
// named Index) pass silently.
TEST_F(IndexTest, IndexesContainerTakesOnlyIndexElements)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    const auto element = [](const QString& name, const QString& root) {
        return QStringLiteral("<%1 strParentObjectRootName=\"Orders\" strRootName=\"%2\" strIndexType=\"NonClustered\">"
                              "<Columns><Column strColumnName=\"OrderDate\"/></Columns></%1>")
            .arg(name, root);
    };
    // Mixes a comment, a processing instruction named Index, an element in capitals and an
    // unrelated one among three good elements, with line breaks at both ends.
    const QString text = QStringLiteral("<Indexes>\r\n<!-- first -->") + element(QStringLiteral("Index"), QStringLiteral("A"))
                         + QStringLiteral("<?Index skipped?>") + element(QStringLiteral("INDEX"), QStringLiteral("B"))
                         + element(QStringLiteral("Index"), QStringLiteral("C")) + QStringLiteral("<Other/>")
                         + element(QStringLiteral("Index"), QStringLiteral("D")) + QStringLiteral("\r\n</Indexes>");
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(text));
    ui().Clear();
    dbs->setBlnLoadingSchema(true);
    dbs->LoadAllIndexes(xml.doc().first_child(), QStringLiteral("Now Loading: Indexes"));
    dbs->setBlnLoadingSchema(false);
    QStringList roots;
    for (const CIndex* index : dbs->Indexes())
        roots << index->udtIndexProperties().strRootName;
    // The order in the file is the order in the document, and B is missing because the element's
    // name is compared with its letter case here, unlike the names of attributes.
    EXPECT_EQ(roots, (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(Prompts(),
              (QStringList{QStringLiteral("CDatabaseSchema::LoadAllIndexes( ).\r\nError.  Unknown Node Type: INDEX"),
                           QStringLiteral("CDatabaseSchema::LoadAllIndexes( ).\r\nError.  Unknown Node Type: Other")}));
}

// One container read over two tables near the limit: each table's unique
// constraints count towards its own limit, and a clustered index read in
// the middle demotes its table's clustered constraint, which counts from
// then on.
TEST_F(IndexTest, IndexesReadCountsEachTablesConstraintsTowardsItsLimit)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CTable* lines = AddTable(QStringLiteral("Lines"), {{QStringLiteral("LineID"), QStringLiteral("Integer")},
                                                       {QStringLiteral("Price"), QStringLiteral("Integer")}});
    // With both keys non-clustered, each table starts with one place used.
    for (CTable* table : {orders, lines}) {
        udtTableProperties record = table->udtTableProperties();
        record.udtPrimaryKey.enuIndexType = 1;
        table->setUdtTableProperties(record);
    }
    // Builds a unique constraint by hand: it gets its document and ID, joins the collection, and
    // only then its table, one column and, if asked, the clustered type.
    const auto constrain = [&](CTable* table, const QString& column, bool clustered) {
        auto made = std::make_unique<CUniqueConstraint>();
        CUniqueConstraint* constraint = made.get();
        constraint->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(made));
        ASSERT_TRUE(constraint->SetParentTable(table->lngTableID()));
        ASSERT_TRUE(constraint->AddColumn(table->lngTableID(), column));
        if (clustered) {
            ASSERT_TRUE(constraint->SetIndexType(0, false, true));
        }
    };
    constrain(lines, QStringLiteral("LineID"), false);
    constrain(lines, QStringLiteral("Price"), false);
    constrain(orders, QStringLiteral("CustomerID"), true);
    // Lines starts with three places used, the key and two constraints. Orders starts with one,
    // since its constraint is clustered and does not count yet.
    ASSERT_EQ(dbs->GetNonClusteredUniqueConstraintCount(lines->lngTableID()), 2);
    ASSERT_EQ(dbs->GetNonClusteredUniqueConstraintCount(orders->lngTableID()), 0);
    const auto element = [](const QString& parent, const QString& column, const QString& type) {
        return QStringLiteral("<Index strParentObjectRootName=\"%1\" strRootName=\"X\" strIndexType=\"%3\">"
                              "<Columns><Column strColumnName=\"%2\"/></Columns></Index>")
            .arg(parent, column, type);
    };
    QString text;
    for (int i = 0; i < 50; ++i) {
        // The clustered index arrives after 20 indexes of each table have been read, so a number
        // of constraints taken once at the start would be one too low for Orders from here on.
        if (i == 20)
            text += element(QStringLiteral("Orders"), QStringLiteral("OrderDate"), QStringLiteral("Clustered"));
        text += element(QStringLiteral("Orders"), QStringLiteral("CustomerID"), QStringLiteral("NonClustered"));
        text += element(QStringLiteral("Lines"), QStringLiteral("Price"), QStringLiteral("NonClustered"));
    }
    ui().Clear();
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(QStringLiteral("<Indexes>") + text + QStringLiteral("</Indexes>")));
    dbs->setBlnLoadingSchema(true);
    dbs->LoadAllIndexes(xml.doc().first_child(), QStringLiteral("Now Loading: Indexes"));
    dbs->setBlnLoadingSchema(false);
    // The constraint on CustomerID lost the clustered place to the index and now counts as
    // non-clustered.
    EXPECT_EQ(dbs->GetNonClusteredUniqueConstraintCount(orders->lngTableID()), 1);
    const auto indexesOf = [&](const CTable* table) {
        int count = 0;
        for (const CIndex* index : dbs->Indexes())
            count += index->lngParentTableID() == table->lngTableID() ? 1 : 0;
        return count;
    };
    // The key, the demoted constraint and 48 indexes make 50, so two of the 50 non-clustered
    // elements are dropped. For Lines the key and two constraints leave room for 47, so three are
    // dropped.
    EXPECT_EQ(indexesOf(orders), 49) << "48 non-clustered and the clustered one";
    EXPECT_EQ(NonClusteredCount(orders), 50);
    EXPECT_EQ(indexesOf(lines), 47);
    EXPECT_EQ(NonClusteredCount(lines), 50);
    const QStringList prompts = Prompts();
    // Two and three dropped indexes make five messages, and the demotion itself shows none.
    ASSERT_EQ(prompts.size(), 5) << prompts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompts.filter(QStringLiteral("    - Orders\r\n")).size(), 2);
    EXPECT_EQ(prompts.filter(QStringLiteral("    - Lines\r\n")).size(), 3);
}

// ---- Columns following their table ------------------------------------------------------

TEST_F(IndexTest, ColumnOperationsOnTheIndex)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("A"), QStringLiteral("Integer")},
                                                        {QStringLiteral("B"), QStringLiteral("Integer")},
                                                        {QStringLiteral("C"), QStringLiteral("Integer")},
                                                        {QStringLiteral("Memo"), QStringLiteral("Text")}});
    CIndex* index = AddIndex(orders, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // A move from one position to another, its return value, and the column order afterwards.
    struct Move {
        int32_t from, to;
        bool ok;
        QStringList order;
    };
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // The column is taken out and put in at the target place, the others closing up: moving 1 to 3
    // turns A, B, C into B, C, A. Moving a column onto itself succeeds, and positions 0 and 4 are
    // refused without a change.
    for (const Move& m : {Move{1, 3, true, {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}},
                          Move{3, 1, true, {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}},
                          Move{2, 2, true, abc}, Move{0, 2, false, abc}, Move{1, 4, false, abc}}) {
        // Each move works on an index of its own, so one case's order does not carry into the
        // next.
        CIndex* copy = AddIndex(orders, abc);
        EXPECT_EQ(copy->MoveColumn(m.from, m.to), m.ok);
        EXPECT_EQ(IndexColumnNames(copy), m.order) << m.from << "->" << m.to;
        dbs->DeleteIndex(copy->lngIndexID(), false);
    }

    // Adding: a held column changes nothing, an unknown name is refused silently,
    // a text column with a message.
    ui().Clear();
    // "a" is found as the held "A", whatever its letter case. The answer is true, but neither a
    // second entry nor the new sort order's column appears.
    EXPECT_TRUE(index->AddColumn(orders->lngTableID(), QStringLiteral("a"), 1));
    EXPECT_FALSE(index->AddColumn(orders->lngTableID(), QStringLiteral("Nope"), 0));
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_FALSE(index->AddColumn(orders->lngTableID(), QStringLiteral("Memo"), 0));
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CIndex::AddColumn().\r\nAn Index column cannot consist of the "
                                                    "ntext, text or image data types.")});
    EXPECT_EQ(index->lngColumnCount(), 3);

    // Deleting: an unheld column is no change; the last column takes the index along.
    EXPECT_TRUE(index->DeleteColumn(orders->lngTableID(), QStringLiteral("Memo")));
    // The column is matched in any letter case, and the remaining ones keep their order.
    EXPECT_TRUE(index->DeleteColumn(orders->lngTableID(), QStringLiteral("b")));
    EXPECT_EQ(IndexColumnNames(index), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    CIndex* single = AddIndex(orders, {QStringLiteral("C")});
    // Taken before the deletion, because the index removes itself from the document together with
    // its last column and must not be used afterwards.
    const int32_t count = dbs->lngIndexCount();
    EXPECT_TRUE(single->DeleteColumn(orders->lngTableID(), QStringLiteral("C")));
    EXPECT_EQ(dbs->lngIndexCount(), count - 1);
    CIndex* edited = AddIndex(orders, {QStringLiteral("C")});
    edited->setBlnBeingEdited(true);
    // While an editor has the index open it may become empty without being deleted, as the editor
    // still works on it. It can therefore be read on the next line.
    EXPECT_TRUE(edited->DeleteColumn(orders->lngTableID(), QStringLiteral("C")));
    EXPECT_EQ(edited->lngColumnCount(), 0);
}

// Covers the two ways a table can change an index: a column renamed in it, and the index being
// given to another table.
TEST_F(IndexTest, ParentTableChangesAndColumnRenames)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CTable* lines = AddTable(QStringLiteral("Lines"), {{QStringLiteral("LineID"), QStringLiteral("Integer")}});
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID"), QStringLiteral("OrderDate")});

    // A column renamed in the table: matched in any case, blanks around the new name dropped.
    index->setBlnDirty(false);
    // The same column name in another table must not match; the rename goes by the table's ID as
    // well.
    EXPECT_FALSE(index->UpdateColumnName(lines->lngTableID(), QStringLiteral("CustomerID"), QStringLiteral("X")));
    EXPECT_TRUE(index->UpdateColumnName(orders->lngTableID(), QStringLiteral("customerid"), QStringLiteral(" CustID ")));
    EXPECT_EQ(IndexColumnNames(index), (QStringList{QStringLiteral("CustID"), QStringLiteral("OrderDate")}));
    // The rename reaches the derived root and marks the index as changed, which was reset above to
    // make this visible.
    EXPECT_EQ(index->udtIndexProperties().strRootName, QStringLiteral("Orders_CustID_OrderDate"));
    EXPECT_TRUE(index->blnDirty());

    // The current table keeps the columns; another table empties them and
    // renames; a table the document lacks changes nothing.
    EXPECT_TRUE(index->SetParentTable(orders->lngTableID()));
    // Setting the table the index already has is a success without effect; emptying the columns
    // here would lose the user's work.
    EXPECT_EQ(index->lngColumnCount(), 2);
    ui().Clear();
    // The ID is looked up before anything is changed, so the failed call leaves parent and columns
    // alone and only the look-up reports.
    EXPECT_FALSE(index->SetParentTable(999));
    EXPECT_EQ(index->lngParentTableID(), orders->lngTableID());
    EXPECT_EQ(index->lngColumnCount(), 2);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CDatabaseSchema::GetTableIndexFromID().  Error.\r\nTable ID Not Found: 999")});
    EXPECT_TRUE(index->SetParentTable(lines->lngTableID()));
    EXPECT_EQ(index->lngColumnCount(), 0);
    // The columns belonged to the old table and are gone, so the name is built from the new table
    // alone.
    EXPECT_EQ(index->strIndexName(), QStringLiteral("Lines_NI"));
    EXPECT_EQ(index->strParentTableName(), QStringLiteral("Lines"));
}

// An index takes 16 columns; the seventeenth is refused with a message and the ones held stay.
TEST_F(IndexTest, SixteenColumnsAtMost)
{
    Columns many;
    for (int i = 1; i <= 17; ++i)
        many.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("Integer")});
    CTable* wide = AddTable(QStringLiteral("Wide"), many);
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names.append(QStringLiteral("C%1").arg(i));
    CIndex* index = AddIndex(wide, names);
    ui().Clear();
    EXPECT_FALSE(index->AddColumn(wide->lngTableID(), QStringLiteral("C17"), 0));
    EXPECT_EQ(index->lngColumnCount(), 16);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CIndex::AddColumn().\r\nAn Index can contain a maximum of 16 columns.")});
}

// Starts the changes at the table, where the other tests call the index directly, to see that the
// document passes them on.
TEST_F(IndexTest, TableColumnRenameAndMoveReachTheIndex)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("CustID"), QStringLiteral("Integer")},
                                                        {QStringLiteral("OrderDate"), QStringLiteral("DateTime")}});
    // The index lists the columns in the opposite order to the table, so a position in the index
    // cannot be confused with one in the table.
    CIndex* index = AddIndex(orders, {QStringLiteral("OrderDate"), QStringLiteral("CustID")});
    udtColumnProperties record = orders->clsColumn(1)->udtColumnProperties();
    record.strColumnName = QStringLiteral("CustomerID");
    // The old name is given in other letters than the table's and must still be found, in the
    // table as well as in the index.
    ASSERT_TRUE(orders->UpdateColumn(QStringLiteral("custid"), record, true));
    EXPECT_EQ(IndexColumnNames(index), (QStringList{QStringLiteral("OrderDate"), QStringLiteral("CustomerID")}));
    EXPECT_EQ(index->strIndexName(), QStringLiteral("Orders_OrderDate_CustomerID_NI"));

    dbs->setBlnDirty(false);
    // OrderDate goes from place 2 to place 1 in the table. The index must update the places it
    // keeps for its columns, 1 and 2 now, but not the order in which it lists them.
    ASSERT_TRUE(orders->MoveColumn(2, 1));
    EXPECT_EQ(index->udtIndexColumn(1).lngColumnIndex, 1);
    EXPECT_EQ(index->udtIndexColumn(2).lngColumnIndex, 2);
    EXPECT_EQ(IndexColumnNames(index), (QStringList{QStringLiteral("OrderDate"), QStringLiteral("CustomerID")}));
    // The flag was cleared before the move, so it is the move that marks the document as changed.
    EXPECT_TRUE(dbs->blnDirty());
}

// A change of type that an index cannot bear has to fail as a whole, including a rename made in
// the same call.
TEST_F(IndexTest, IndexedColumnChangedToTextIsRefusedAndRolledBack)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* index = AddIndex(orders, {QStringLiteral("OrderDate")});
    const QString indexName = index->strIndexName();
    ASSERT_EQ(indexName, QStringLiteral("Orders_OrderDate_NI"));
    udtColumnProperties record = orders->clsColumn(2)->udtColumnProperties();
    // Type and name change in one call. The rename is passed on to the index first, so the refusal
    // comes when part of the work is already done and must be undone.
    record.strDataType = QStringLiteral("text");
    record.strColumnName = QStringLiteral("Placed");
    ui().Clear();
    EXPECT_FALSE(orders->UpdateColumn(QStringLiteral("OrderDate"), record, true));
    // The rename step has already run when the type is judged.
    EXPECT_EQ(Prompts().last(), QStringLiteral("CDatabaseSchema::ProcessIndexColumnDataTypeChange(Orders_Placed_NI")
                                    + QStringLiteral(")\r\nAn Index column cannot consist of the ntext, text or image data types."));
    // Name and type of the column are both back, and so are the index's column and name.
    EXPECT_EQ(orders->clsColumn(2)->strColumnName(), QStringLiteral("OrderDate"));
    EXPECT_EQ(orders->clsColumn(2)->strDataType(), QStringLiteral("DateTime"));
    ASSERT_EQ(dbs->lngIndexCount(), 1);
    // The index is read through the document again, not through the pointer taken before the
    // change was rolled back.
    EXPECT_EQ(IndexColumnNames(dbs->clsIndex(1)), QStringList{QStringLiteral("OrderDate")});
    EXPECT_EQ(dbs->clsIndex(1)->strIndexName(), indexName);
    // The flag set while references are being followed must be off after a failure too, or later
    // changes would find it still on.
    EXPECT_FALSE(dbs->blnProcessingColumnReferences());
}

// A column used by indexes can be replaced, removed from them, or kept. Each answer is tried on a
// fresh document with one index of two columns and one of a single column.
TEST_F(IndexTest, DeletingAnIndexedColumnAsksSubstituteDeleteOrCancel)
{
    // The answer given by the dialog, whether the column goes, and what is left of the two
    // indexes.
    struct Case {
        int32_t choice;
        bool deleted;
        QStringList firstIndex;   // columns of the two-column index afterwards
        int32_t indexCount;
    };
    // Answer 1 puts Notes2 in the column's place in both indexes. Answer 2 takes it out of both,
    // which leaves the second without columns, so it goes too. Answer 3 changes nothing.
    for (const Case& c : {Case{1, true, {QStringLiteral("OrderDate"), QStringLiteral("Notes2")}, 2},
                          Case{2, true, {QStringLiteral("OrderDate")}, 1},
                          Case{3, false, {QStringLiteral("OrderDate"), QStringLiteral("CustomerID")}, 2}}) {
        dbs->ClearSchemaObjects();
        CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("CustomerID"), QStringLiteral("Integer")},
                                                            {QStringLiteral("OrderDate"), QStringLiteral("DateTime")},
                                                            {QStringLiteral("Notes2"), QStringLiteral("Integer")}});
        AddIndex(orders, {QStringLiteral("OrderDate"), QStringLiteral("CustomerID")});
        AddIndex(orders, {QStringLiteral("CustomerID")});
        dialogs.substituteDeleteCancelAnswer = c.choice;
        dialogs.substituteColumn = 3;
        ui().Clear();
        // Used by the answer "delete references", which asks once more before it goes on, as its
        // title below shows.
        ui().queuedAnswers = {vbYes};
        EXPECT_EQ(orders->DeleteColumn(1), c.deleted) << c.choice;
        // The table and the indexes have to agree: after a cancelled deletion the column is still
        // there.
        EXPECT_EQ(orders->IsColumnInTable(QStringLiteral("CustomerID")) > 0, !c.deleted);
        ASSERT_EQ(dbs->lngIndexCount(), c.indexCount) << c.choice;
        EXPECT_EQ(IndexColumnNames(dbs->clsIndex(1)), c.firstIndex) << c.choice;
        if (c.choice == 1) {
            EXPECT_EQ(IndexColumnNames(dbs->clsIndex(2)), QStringList{QStringLiteral("Notes2")});
        }
        if (c.choice == 2) {
            EXPECT_EQ(Titles(), QStringList{QStringLiteral("Delete references?")});
        }
    }
    // A column nothing uses goes without a question.
    dialogs.substituteDeleteCancelCalls = 0;
    // The last case was the cancelled one, so the table still has Notes2, and no index uses it.
    CTable* orders = dbs->clsTable(1);
    EXPECT_TRUE(orders->DeleteColumn(orders->IsColumnInTable(QStringLiteral("Notes2"))));
    EXPECT_EQ(dialogs.substituteDeleteCancelCalls, 0);
}

// Replaces column A by B in three indexes: one that has both, one that has only A, and one that
// has neither.
TEST_F(IndexTest, SubstitutionInsideTheIndex)
{
    CTable* t = AddTable(QStringLiteral("T"), {{QStringLiteral("A"), QStringLiteral("Integer")},
                                              {QStringLiteral("B"), QStringLiteral("Integer")},
                                              {QStringLiteral("C"), QStringLiteral("Integer")}});
    CIndex* both = AddIndex(t, {QStringLiteral("A"), QStringLiteral("B")});
    CIndex* onlyA = AddIndex(t, {QStringLiteral("A")});
    // The sort order is set to a value other than the default, so that it can be seen whether the
    // substitute takes it over.
    onlyA->SetColumnProperties(1, {QStringLiteral("A"), 1, 1});
    CIndex* neither = AddIndex(t, {QStringLiteral("C")});
    // The arguments after the table are places in it: column 1, A, gives way to column 2, B.
    ASSERT_TRUE(dbs->SubstituteTableColumnInAllIndexes(1, 1, 2));
    // B was already in this index, so A is just left out; putting B in its place would list the
    // same column twice.
    EXPECT_EQ(IndexColumnNames(both), QStringList{QStringLiteral("B")});
    EXPECT_EQ(IndexColumnNames(onlyA), QStringList{QStringLiteral("B")});
    // The substitute stands where A stood: it inherits the sort order but gets its own place in
    // the table, 2.
    EXPECT_EQ(onlyA->udtIndexColumn(1).lngSortOrder, 1);
    EXPECT_EQ(onlyA->udtIndexColumn(1).lngColumnIndex, 2);
    EXPECT_EQ(IndexColumnNames(neither), QStringList{QStringLiteral("C")});
}

// Pasting copies name, type and columns into another document, while ID and parent table come from
// the target.
TEST_F(IndexTest, PasteMakesANewIndexOnTheTargetTable)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* source = CustomIndex(orders, {QStringLiteral("CustomerID"), QStringLiteral("OrderDate")},
                                 QStringLiteral("ByCustomer"), QStringLiteral("IX_"));
    CDatabaseSchema target;
    CTable* copyTable = AddTable(QStringLiteral("Orders"), OrderColumns, &target);
    CIndex pasted;
    // Without a table to belong to, the paste is refused.
    EXPECT_FALSE(pasted.PasteIndex(source, &target, 0));
    ASSERT_TRUE(pasted.PasteIndex(source, &target, copyTable->lngTableID()));
    // The pasted index took the latest ID handed out by the target document, not the ID of its
    // source.
    EXPECT_EQ(pasted.lngIndexID(), target.GetCurrentNewSchemaObjectIndex());
    EXPECT_EQ(pasted.lngParentTableID(), copyTable->lngTableID());
    EXPECT_EQ(pasted.udtIndexProperties(), source->udtIndexProperties());
    EXPECT_EQ(IndexColumnNames(&pasted), IndexColumnNames(source));
    EXPECT_FALSE(pasted.blnBeingEdited());
    // Marked as changed, since it is new to the target and has not been saved there.
    EXPECT_TRUE(pasted.blnDirty());
}

// ---- SQL and the Index element -----------------------------------------------------------

TEST_F(IndexTest, CreateIndexText)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    udtTableProperties table = orders->udtTableProperties();
    table.strOwner = QStringLiteral("dbo");
    orders->setUdtTableProperties(table);
    CIndex* index = CustomIndex(orders, {QStringLiteral("CustomerID"), QStringLiteral("OrderDate")},
                                QStringLiteral("Orders_CustomerID_OrderDate"), QStringLiteral("IX_"));
    // The three values are column name, sort order and place in the table. Sort order 1 writes
    // DESC.
    index->SetColumnProperties(2, {QStringLiteral("OrderDate"), 1, 2});
    EXPECT_EQ(index->GenerateSQL(), QStringLiteral("CREATE NONCLUSTERED INDEX IX_Orders_CustomerID_OrderDate\r\n"
                                                   "ON dbo.Orders ( CustomerID ASC, OrderDate DESC )"));
    // A sort order of 2 is written as ASC, just like 0.
    index->SetColumnProperties(2, {QStringLiteral("OrderDate"), 2, 2});
    // Only the keyword changes with the type here; the custom name with its prefix stays.
    index->SetIndexType(0, false, false);
    EXPECT_EQ(index->GenerateSQL(), QStringLiteral("CREATE CLUSTERED INDEX IX_Orders_CustomerID_OrderDate\r\n"
                                                   "ON dbo.Orders ( CustomerID ASC, OrderDate ASC )"));
    CIndex* empty = AddIndex(orders, {});
    // An index without columns still gives a statement, with nothing but blanks between the
    // brackets.
    EXPECT_TRUE(empty->GenerateSQL().endsWith(QStringLiteral("\r\nON dbo.Orders (  )")));
}

// Fixes the exact text of a saved index, line breaks and tabs included, and proves that reading it
// and saving again changes nothing.
TEST_F(IndexTest, IndexElementExampleAndRoundTrip)
{
    CTable* customer = AddTable(QStringLiteral("Customer"), {{QStringLiteral("CustomerID"), QStringLiteral("Integer")},
                                                            {QStringLiteral("Name"), QStringLiteral("Integer")},
                                                            {QStringLiteral("City"), QStringLiteral("Integer")}});
    CIndex* index = AddIndex(customer, {QStringLiteral("Name"), QStringLiteral("City")});
    // Gives the second column a sort order other than 0, so the text shows both values.
    index->SetColumnProperties(2, {QStringLiteral("City"), 1, 3});
    XMLDocument xml;
    pugi::xml_node container = xml.doc().append_child("Indexes");
    index->SaveIndex(container, QString());
    // Saving clears the changed flag, and the orphan below keeps it because it was not written.
    EXPECT_FALSE(index->blnDirty());
    // The comment carries the full name, while the element stores the root without the suffix.
    // Prefix and suffix attributes appear only with a custom name.
    const QString expected = QStringLiteral(
        "\t\r\n"
        "\t<!-- Customer_Name_City_NI -->\r\n"
        "\t<Index strParentObjectRootName=\"Customer\" strRootName=\"Customer_Name_City\" strIndexType=\"NonClustered\">\r\n"
        "\t\t\r\n"
        "\t\t<Columns>\r\n"
        "\t\t\t\r\n"
        "\t\t\t<Column strColumnName=\"Name\" lngSortOrder=\"0\"/>\r\n"
        "\t\t\t<Column strColumnName=\"City\" lngSortOrder=\"1\"/>\r\n"
        "\t\t\r\n"
        "\t\t</Columns>\r\n"
        "\t\r\n"
        "\t</Index>\r\n");
    EXPECT_EQ(Serialize(container), expected);

    // Read back and written again: the same text.
    CIndex* loaded = LoadIndexText(QString::fromUtf8(xml.ToBytes()).section(QStringLiteral("<Indexes>"), 1)
                                       .section(QStringLiteral("</Indexes>"), 0, 0));
    ASSERT_NE(loaded, nullptr);
    // An index just read equals its file, so it must not count as changed.
    EXPECT_FALSE(loaded->blnDirty());
    XMLDocument again;
    pugi::xml_node second = again.doc().append_child("Indexes");
    loaded->SaveIndex(second, QString());
    // The first index is still in the document under the same name. The loaded one keeps its
    // stored root all the same, otherwise "_1" would appear in the text.
    EXPECT_EQ(Serialize(second), expected);

    // An index whose table left the document writes nothing and stays changed.
    CIndex orphan;
    // The index has a document but no parent table, so there is no table name to write into the
    // element.
    orphan.SetDatabaseSchema(dbs.get(), 999, false);
    XMLDocument none;
    pugi::xml_node nothing = none.doc().append_child("Indexes");
    orphan.SaveIndex(nothing, QString());
    EXPECT_FALSE(nothing.first_child());
    EXPECT_TRUE(orphan.blnDirty());
}

// The return value of SaveIndex tells a caller whether an element was added.
TEST_F(IndexTest, WriterSaysWhetherItWroteTheElement)
{
    CTable* customer = AddTable(QStringLiteral("Customer"), {{QStringLiteral("Name"), QStringLiteral("Integer")}});
    CIndex* index = AddIndex(customer, {QStringLiteral("Name")});
    XMLDocument xml;
    EXPECT_TRUE(index->SaveIndex(xml.doc().append_child("Indexes"), QString()));

    // Without its table nothing is written, and the writer says so.
    CIndex orphan;
    orphan.SetDatabaseSchema(dbs.get(), 999, false);
    EXPECT_FALSE(orphan.SaveIndex(xml.doc().append_child("Indexes"), QString()));
}

// Runs the reader over good, odd and broken elements and compares the index, its columns and the
// start of the first message.
TEST_F(IndexTest, IndexReaderCases)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    // The program's option is on during the whole test. Elements without the attribute must still
    // read as not custom, so the option does not leak into indexes read from a file.
    setBlnGlobalUseCustomNames(true);
    // For elements that must not load, the custom flag, type and columns are fillers, as there is
    // no index to compare them with.
    struct Case {
        QString element;
        bool loaded;
        bool custom;
        int32_t type;
        QStringList columns;
        QString message;   // start of the one message shown, if any
    };
    const QString cols = QStringLiteral("<Columns><Column strColumnName=\"CustomerID\" lngSortOrder=\"1\"/></Columns>");
    // Faults weigh differently. An unreadable custom flag, an unknown parent, a missing or Text
    // column and a sort order of "80.5abc" cost the whole index. A column listed twice costs only
    // the repeat, and an unknown node only a message.
    const std::vector<Case> cases = {
        {QStringLiteral("<Index strParentObjectRootName=\"orders\" strRootName=\"X\">") + cols + QStringLiteral("</Index>"),
         true, false, 0, {QStringLiteral("CustomerID")}, QString()},
        {QStringLiteral("<Index strParentObjectRootName=\"Orders\" strIndexType=\"clustered\"><COLUMNS><column strColumnName=\"orderdate\"/></COLUMNS></Index>"),
         true, false, 1, {QStringLiteral("orderdate")}, QString()},
        {QStringLiteral("<Index strParentObjectRootName=\"Orders\" blnUseCustomName=\"TRUE\" strIndexType=\"NonClustered\">") + cols + QStringLiteral("</Index>"),
         true, true, 1, {QStringLiteral("CustomerID")}, QString()},
        {QStringLiteral("<Index strParentObjectRootName=\"Orders\" blnUseCustomName=\"1\" strIndexType=\"NonClustered\">") + cols + QStringLiteral("</Index>"),
         true, true, 1, {QStringLiteral("CustomerID")}, QString()},
        {QStringLiteral("<Index strParentObjectRootName=\"Orders\" blnUseCustomName=\"yes\">") + cols + QStringLiteral("</Index>"),
         false, false, 1, {}, QStringLiteral("CIndex::LoadIndexAttributes(")},
        {QStringLiteral("<Index strParentObjectRootName=\"Nowhere\">") + cols + QStringLiteral("</Index>"),
         false, false, 1, {}, QStringLiteral("CIndex::LoadIndexAttributes( ")},
        {QStringLiteral("<Index strParentObjectRootName=\"Orders\" strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"Notes\"/></Columns></Index>"),
         false, false, 1, {}, QStringLiteral("CIndex::LoadColumn(")},
        {QStringLiteral("<Index strParentObjectRootName=\"Orders\" strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"Missing\"/></Columns></Index>"),
         false, false, 1, {}, QStringLiteral("CIndex::LoadColumn(")},
        {QStringLiteral("<Index strParentObjectRootName=\"Orders\" strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"OrderDate\" lngSortOrder=\"80.5abc\"/></Columns></Index>"),
         false, false, 1, {}, QStringLiteral("CIndex::LoadColumn(")},
        {QStringLiteral("<Index strParentObjectRootName=\"Orders\" strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"OrderDate\"/><Column strColumnName=\"ORDERDATE\"/></Columns></Index>"),
         true, false, 1, {QStringLiteral("OrderDate")}, QStringLiteral("CIndex::LoadColumn(")},
        {QStringLiteral("<Index strParentObjectRootName=\"Orders\" strIndexType=\"NonClustered\"><Extra/><Columns><Bogus/><Column strColumnName=\"OrderDate\"/></Columns></Index>"),
         true, false, 1, {QStringLiteral("OrderDate")}, QStringLiteral("CIndex::LoadIndexProperties( ")},
    };
    for (const Case& c : cases) {
        ui().Clear();
        const int32_t before = dbs->lngIndexCount();
        CIndex* index = LoadIndexText(c.element);
        EXPECT_EQ(index != nullptr, c.loaded) << c.element.toStdString();
        // Counted as well as tested for null, so that a refused index cannot stay behind in the
        // collection.
        EXPECT_EQ(dbs->lngIndexCount(), before + (c.loaded ? 1 : 0));
        if (!c.message.isEmpty()) {
            ASSERT_FALSE(Prompts().isEmpty()) << c.element.toStdString();
            EXPECT_TRUE(Prompts().first().startsWith(c.message)) << Prompts().first().toStdString();
        } else {
            EXPECT_TRUE(ui().messageBoxes.empty()) << Prompts().join(QLatin1Char('|')).toStdString();
        }
        if (index) {
            EXPECT_EQ(index->udtIndexProperties().blnUseCustomName, c.custom) << c.element.toStdString();
            EXPECT_EQ(index->udtIndexProperties().enuIndexType, c.type) << c.element.toStdString();
            EXPECT_EQ(IndexColumnNames(index), c.columns);
            // Removed so that the next case starts from the same document and no name has to be
            // shared.
            dbs->DeleteIndex(index->lngIndexID(), false);
        }
    }
    // Put back, because the option belongs to the program and not to this test's document.
    setBlnGlobalUseCustomNames(false);
}

// The reader answers each attribute as its first attribute of that name,
// letter case ignored, whatever the order and spelling of the attributes.
TEST_F(IndexTest, IndexAttributesReadInAnyOrderAndSpelling)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    // The attributes of both elements as written in the file, followed by the values the index
    // must hold.
    struct Case {
        QString attributes;        // of the Index element
        QString column;            // the Column element's attributes
        QString root;
        bool custom;
        QString prefix;
        QString suffix;
        int32_t type;
        QString columnName;
        int32_t sortOrder;
    };
    const QString parent = QStringLiteral("strParentObjectRootName=\"Orders\" ");
    const QString date = QStringLiteral("strColumnName=\"OrderDate\" lngSortOrder=\"1\"");
    // Where a name occurs twice, the first one counts: STRROOTNAME "A" wins over strRootName "B",
    // and sort order 1 over 0. "strRootName2" is another name and is ignored, a missing prefix
    // reads as empty, and a missing sort order as 0.
    const std::vector<Case> cases = {
        {parent + QStringLiteral("strRootName=\"R\" strIndexType=\"NonClustered\""), date, QStringLiteral("R"), false,
         QString(), QString(), 1, QStringLiteral("OrderDate"), 1},
        {parent + QStringLiteral("blnUseCustomName=\"True\" strCustomPrefix=\"ix\" strCustomSuffix=\"_s\" "
                                 "strRootName=\"R\" strIndexType=\"NonClustered\""),
         date, QStringLiteral("R"), true, QStringLiteral("ix"), QStringLiteral("_s"), 1, QStringLiteral("OrderDate"), 1},
        {QStringLiteral("strIndexType=\"NonClustered\" strCustomSuffix=\"_s\" strRootName=\"R\" blnUseCustomName=\"True\" ")
             + parent,
         QStringLiteral("lngSortOrder=\"1\" strColumnName=\"CustomerID\""), QStringLiteral("R"), true, QString(),
         QStringLiteral("_s"), 1, QStringLiteral("CustomerID"), 1},
        // The first of two names alike wins, spelled as it may be.
        {parent + QStringLiteral("STRROOTNAME=\"A\" strRootName=\"B\" strIndexType=\"NonClustered\""),
         QStringLiteral("StrColumnName=\"CustomerID\" strColumnName=\"OrderDate\" LNGSORTORDER=\"1\" lngSortOrder=\"0\""),
         QStringLiteral("A"), false, QString(), QString(), 1, QStringLiteral("CustomerID"), 1},
        {parent + QStringLiteral("strRootName=\"A\" Extra=\"1\" strrootname=\"B\" strIndexType=\"NonClustered\""),
         QStringLiteral("strColumnName=\"OrderDate\" Other=\"x\" lngsortorder=\"1\""), QStringLiteral("A"), false,
         QString(), QString(), 1, QStringLiteral("OrderDate"), 1},
        {parent + QStringLiteral("strRootName=\"A\" strIndexType=\"NonClustered\" strRootName2=\"B\""),
         QStringLiteral("strColumnName=\"OrderDate\""), QStringLiteral("A"), false, QString(), QString(), 1,
         QStringLiteral("OrderDate"), 0},
    };
    for (const Case& c : cases) {
        ui().Clear();
        CIndex* index = LoadIndexText(QStringLiteral("<Index ") + c.attributes + QStringLiteral("><Columns><Column ")
                                      + c.column + QStringLiteral("/></Columns></Index>"));
        ASSERT_NE(index, nullptr) << c.attributes.toStdString();
        EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QLatin1Char('|')).toStdString();
        const udtIndexProperties record = index->udtIndexProperties();
        EXPECT_EQ(record.strRootName, c.root) << c.attributes.toStdString();
        EXPECT_EQ(record.blnUseCustomName, c.custom) << c.attributes.toStdString();
        // Compared for custom names only, since without one the prefix and suffix do not come from
        // the element.
        if (c.custom) {
            EXPECT_EQ(record.udtNamingConventionItem.strPrefix, c.prefix) << c.attributes.toStdString();
            EXPECT_EQ(record.udtNamingConventionItem.strSuffix, c.suffix) << c.attributes.toStdString();
        }
        EXPECT_EQ(record.enuIndexType, c.type) << c.attributes.toStdString();
        ASSERT_EQ(index->lngColumnCount(), 1) << c.column.toStdString();
        EXPECT_EQ(index->udtIndexColumn(1).strColumnName, c.columnName) << c.column.toStdString();
        EXPECT_EQ(index->udtIndexColumn(1).lngSortOrder, c.sortOrder) << c.column.toStdString();
        dbs->DeleteIndex(index->lngIndexID(), false);
    }
}

// Names and values one letter short of the writer's, or one letter longer,
// are other names: an attribute so named is passed over (the one spelled
// right still answers), a type so spelled is not clustered, and a child so
// named is an unknown node.
TEST_F(IndexTest, SpellingsNearTheWritersAreOtherNames)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    struct Case {
        QString element;
        int32_t type;          // the index's type when read
        QString columnName;    // its one column, or empty when it has none
        int32_t sortOrder;
        QString message;       // start of the one message shown, if any
    };
    const QString parent = QStringLiteral("strParentObjectRootName=\"Orders\" strRootName=\"R\" ");
    // Builds an element with a fixed parent and root, so that a case shows just the attributes and
    // content it is about.
    const auto index = [&](const QString& attributes, const QString& content) {
        return QStringLiteral("<Index ") + parent + attributes + QStringLiteral(">") + content
               + QStringLiteral("</Index>");
    };
    const QString date = QStringLiteral("<Columns><Column strColumnName=\"OrderDate\" lngSortOrder=\"1\"/></Columns>");
    const QString nonClustered = QStringLiteral("strIndexType=\"NonClustered\"");
    // A value close to "Clustered" reads as non-clustered, while a misspelled attribute name
    // counts as missing and gives clustered. Among the columns, the misspelled neighbours hold
    // other values, so taking the wrong one would show in column or sort order.
    const std::vector<Case> cases = {
        {index(QStringLiteral("strIndexType=\"Clustered\""), date), 0, QStringLiteral("OrderDate"), 1, QString()},
        {index(nonClustered, date), 1, QStringLiteral("OrderDate"), 1, QString()},
        {index(QStringLiteral("strIndexType=\"Clustere\""), date), 1, QStringLiteral("OrderDate"), 1, QString()},
        {index(QStringLiteral("strIndexType=\"Clusteredd\""), date), 1, QStringLiteral("OrderDate"), 1, QString()},
        {index(QStringLiteral("strIndexType=\"NonClustere\""), date), 1, QStringLiteral("OrderDate"), 1, QString()},
        {index(QStringLiteral("strIndexType=\"NonClusteredd\""), date), 1, QStringLiteral("OrderDate"), 1,
         QString()},
        // A missing type reads as clustered.
        {index(QStringLiteral("strIndexTyp=\"NonClustered\""), date), 0, QStringLiteral("OrderDate"), 1, QString()},
        {index(QStringLiteral("strIndexTypes=\"NonClustered\""), date), 0, QStringLiteral("OrderDate"), 1,
         QString()},
        {index(QStringLiteral("strIndexTyp=\"Clustered\" ") + nonClustered, date), 1, QStringLiteral("OrderDate"), 1,
         QString()},
        {index(nonClustered,
               QStringLiteral("<Columns><Column strColumnNam=\"CustomerID\" strColumnName=\"OrderDate\" "
                              "lngSortOrde=\"2\" lngSortOrders=\"3\" lngSortOrder=\"1\"/></Columns>")),
         1, QStringLiteral("OrderDate"), 1, QString()},
        {index(nonClustered,
               QStringLiteral("<Columns><Column strColumnName=\"OrderDate\" lngSortOrderX=\"1\"/></Columns>")),
         1, QStringLiteral("OrderDate"), 0, QString()},
        {index(nonClustered,
               QStringLiteral("<Columns><Column strColumnNames=\"CustomerID\"/></Columns>")),
         1, QString(), 0, QStringLiteral("CIndex::LoadColumn(")},
        {index(nonClustered, QStringLiteral("<Column strColumnName=\"OrderDate\"/>") + date), 1,
         QStringLiteral("OrderDate"), 1, QStringLiteral("CIndex::LoadIndexProperties")},
        {index(nonClustered, QStringLiteral("<Columnss><Column strColumnName=\"OrderDate\"/></Columnss>")), 1,
         QString(), 0, QStringLiteral("CIndex::LoadIndexProperties")},
        {index(nonClustered,
               QStringLiteral("<Columns><Columns strColumnName=\"CustomerID\"/><Colum strColumnName=\"CustomerID\"/>"
                              "<Column strColumnName=\"OrderDate\" lngSortOrder=\"1\"/></Columns>")),
         1, QStringLiteral("OrderDate"), 1, QStringLiteral("CIndex::LoadAllColumns")},
    };
    for (const Case& c : cases) {
        ui().Clear();
        const int32_t before = dbs->lngIndexCount();
        CIndex* index = LoadIndexText(c.element);
        // An empty column name stands for two outcomes. A Column element without a usable name
        // drops the index, whereas a misspelled container is only reported and leaves an index
        // without columns.
        if (c.columnName.isEmpty() && c.message.startsWith(QStringLiteral("CIndex::LoadColumn("))) {
            EXPECT_EQ(index, nullptr) << c.element.toStdString();
            EXPECT_EQ(dbs->lngIndexCount(), before);
        } else {
            ASSERT_NE(index, nullptr) << c.element.toStdString();
            EXPECT_EQ(index->udtIndexProperties().enuIndexType, c.type) << c.element.toStdString();
            if (c.columnName.isEmpty()) {
                EXPECT_EQ(index->lngColumnCount(), 0) << c.element.toStdString();
            } else {
                EXPECT_EQ(IndexColumnNames(index), QStringList{c.columnName}) << c.element.toStdString();
                EXPECT_EQ(index->udtIndexColumn(1).lngSortOrder, c.sortOrder) << c.element.toStdString();
            }
        }
        if (c.message.isEmpty()) {
            EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QLatin1Char('|')).toStdString();
        } else {
            // Asserted before first() is called, which must not be used on an empty list.
            ASSERT_FALSE(Prompts().isEmpty()) << c.element.toStdString();
            EXPECT_TRUE(Prompts().first().startsWith(c.message)) << Prompts().first().toStdString();
        }
        if (index)
            dbs->DeleteIndex(index->lngIndexID(), false);
    }
}

// A stored root is read cleaned to letters, digits and "_" and cut to 256
// characters, as every attribute name text is; the Columns and Column
// elements are found in any letter case.
TEST_F(IndexTest, StoredRootsAreCleanedAndCut)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    // 256 characters fill the limit exactly. The next cases go past it, by letters at the end and
    // by characters at the front that cleaning removes.
    const QString a256(256, QLatin1Char('a'));
    // Cleaning comes before cutting: "x y" and 256 letters lose the blank first, then keep "xy"
    // and 254 letters. Cutting first would leave one letter fewer.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Orders_OrderDate"), QStringLiteral("Orders_OrderDate")},
        {QStringLiteral("Order Date-2"), QStringLiteral("OrderDate2")},
        {QStringLiteral("\u00C9t\u00E9_1"), QStringLiteral("t_1")},
        {QString(), QString()},
        {a256, a256},
        {a256 + QStringLiteral("bc"), a256},
        {QStringLiteral("x y") + a256, QStringLiteral("xy") + a256.left(254)},
    };
    const QStringList containers = {QStringLiteral("Columns"), QStringLiteral("COLUMNS"), QStringLiteral("columns")};
    const QStringList columns = {QStringLiteral("Column"), QStringLiteral("column"), QStringLiteral("COLUMN")};
    for (size_t i = 0; i < cases.size(); ++i) {
        // The three spellings of container and column take turns over the cases, so each is read
        // at least twice.
        const QString container = containers[qsizetype(i) % containers.size()];
        const QString column = columns[qsizetype(i) % columns.size()];
        CIndex* index = LoadIndexText(QStringLiteral("<Index strParentObjectRootName=\"Orders\" strRootName=\"")
                                      + cases[i].first + QStringLiteral("\" strIndexType=\"NonClustered\"><") + container
                                      + QStringLiteral("><") + column + QStringLiteral(" strColumnName=\"OrderDate\"/></")
                                      + container + QStringLiteral("></Index>"));
        ASSERT_NE(index, nullptr) << cases[i].first.toStdString();
        EXPECT_EQ(index->udtIndexProperties().strRootName, cases[i].second) << cases[i].first.toStdString();
        EXPECT_EQ(IndexColumnNames(index), QStringList{QStringLiteral("OrderDate")}) << container.toStdString();
        dbs->DeleteIndex(index->lngIndexID(), false);
    }
}

// The roots of one container's read share a few blocks of characters; each
// stays a text of its own: ended by a NUL, unchanged by a change to any
// other, also once the others are gone.
TEST_F(IndexTest, RootsReadTogetherStayTextsOfTheirOwn)
{
    // Enough roots to fill several blocks, of lengths up to past the
    // longest a block takes, on tables each within the limit of
    // non-clustered indexes.
    for (int table = 0; table < 5; ++table)
        AddTable(QStringLiteral("Orders%1").arg(table), OrderColumns);
    QStringList roots;
    // The lengths vary with i % 40 and the letter with i % 26, so neighbouring roots differ and
    // one written over another would be noticed.
    for (int i = 0; i < 160; ++i)
        roots << QStringLiteral("Root%1_").arg(i) + QString(i % 40, QLatin1Char('a' + i % 26));
    // Lengths around the longest root the reader keeps, 256.
    for (int length : {253, 254, 255, 256})
        roots << QString(length, QLatin1Char('r'));
    QString text;
    // The 164 elements take turns over five tables, 33 at most in each, so none is dropped and
    // position and list stay in step.
    for (qsizetype i = 0; i < roots.size(); ++i)
        text += QStringLiteral("<Index strParentObjectRootName=\"Orders%1\" strRootName=\"").arg(i % 5) + roots[i]
                + QStringLiteral("\" strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"OrderDate\"/>"
                                 "</Columns></Index>");
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(QStringLiteral("<Indexes>") + text + QStringLiteral("</Indexes>")));
    dbs->setBlnLoadingSchema(true);
    dbs->LoadAllIndexes(xml.doc().first_child(), QStringLiteral("Now Loading: Indexes"));
    dbs->setBlnLoadingSchema(false);
    ASSERT_EQ(dbs->lngIndexCount(), roots.size());
    const auto rootOf = [&](int32_t position) { return dbs->clsIndex(position)->udtIndexProperties().strRootName; };
    for (int32_t i = 1; i <= dbs->lngIndexCount(); ++i) {
        const QString root = rootOf(i);
        ASSERT_EQ(root, roots[i - 1]);
        // The character just past the text must be the closing NUL, although the next root may lie
        // directly behind it in the same block.
        EXPECT_EQ(root.utf16()[root.size()], 0u) << i;
    }
    // A copy of a root that grows leaves its neighbours as they are.
    for (int32_t i = 1; i <= dbs->lngIndexCount(); i += 7) {
        // A copied QString shares its characters until it is written. Both writes, at the end and
        // at the start, have to go to a block of the copy's own.
        QString grown = rootOf(i);
        grown.append(QStringLiteral("_grown_past_the_end"));
        grown[0] = QLatin1Char('Z');
        // Looks at the root itself and its two neighbours, kept within the first and last
        // position.
        for (int32_t j = std::max(1, i - 1); j <= std::min(dbs->lngIndexCount(), i + 1); ++j)
            EXPECT_EQ(rootOf(j), roots[j - 1]) << i << " " << j;
    }
    // An index renamed through its record keeps the others' roots.
    CIndex* second = dbs->clsIndex(2);
    udtIndexProperties record = second->udtIndexProperties();
    record.blnUseCustomName = true;
    // As elsewhere, custom names are switched on first and the root is set from a freshly read
    // record.
    second->setUdtIndexProperties(record);
    record = second->udtIndexProperties();
    record.strRootName = QStringLiteral("Renamed");
    second->setUdtIndexProperties(record);
    EXPECT_EQ(rootOf(2), QStringLiteral("Renamed"));
    EXPECT_EQ(rootOf(1), roots[0]);
    EXPECT_EQ(rootOf(3), roots[2]);
    // With every other index gone, the first root is still its own text.
    while (dbs->lngIndexCount() > 1)
        dbs->DeleteIndex(dbs->clsIndex(dbs->lngIndexCount())->lngIndexID(), false);
    // The blocks were shared with roots that are now gone. The remaining one must still be
    // readable, and growing a copy must leave it as it is.
    QString last = rootOf(1);
    last.append(QStringLiteral("_more"));
    EXPECT_EQ(rootOf(1), roots[0]);
    EXPECT_EQ(last, roots[0] + QStringLiteral("_more"));
}

// The column entries name the parent table in full; the sort orders are read
// as numbers whatever their width.
TEST_F(IndexTest, IndexColumnReaderEntriesAndSortOrders)
{
    AddTable(QStringLiteral("Orders"), OrderColumns);
    // The Column elements, the sort orders of the columns kept, and the one full message. An empty
    // list of sort orders means that no index is left.
    struct Case {
        QString columns;
        QList<int32_t> sortOrders;   // of the columns kept; empty: the index was dropped
        QString message;             // the one entry shown, if any
    };
    // The name in the messages is the stored root "Orders" with "_NI"; it does not list the
    // columns read so far.
    const QString head = QStringLiteral("CIndex::LoadColumn(Orders_");
    // A missing or Text column drops the index, a repeated one only itself, and the message quotes
    // the spelling of the file. The value 12 shows that a sort order is kept as a number and not
    // narrowed to 0 and 1.
    const std::vector<Case> cases = {
        {QStringLiteral("<Column strColumnName=\"OrderDate\" lngSortOrder=\"1\"/>"
                        "<Column strColumnName=\"CustomerID\" lngSortOrder=\"12\"/>"),
         {1, 12}, QString()},
        {QStringLiteral("<Column strColumnName=\"OrderDate\"/><Column strColumnName=\"CustomerID\" lngSortOrder=\"0\"/>"),
         {0, 0}, QString()},
        {QStringLiteral("<Column strColumnName=\"Missing\"/>"), {},
         head + QStringLiteral("NI). Error.\r\nTable: Orders\r\nColumn not found: Missing\r\nIndex will be dropped.")},
        {QStringLiteral("<Column strColumnName=\"OrderDate\"/><Column strColumnName=\"orderdate\"/>"), {0},
         head + QStringLiteral("NI). Error.\r\nTable: Orders\r\nColumn already loaded: orderdate\r\n"
                               "Column will be dropped.")},
        {QStringLiteral("<Column strColumnName=\"Notes\"/>"), {},
         head + QStringLiteral("NI). Error.\r\nTable: Orders\r\nAn Index column cannot consist of the ntext, text or "
                               "image data types.\r\nIndex will be dropped.")},
    };
    for (const Case& c : cases) {
        ui().Clear();
        CIndex* index = LoadIndexText(QStringLiteral("<Index strParentObjectRootName=\"Orders\" strRootName=\"Orders\" "
                                                     "strIndexType=\"NonClustered\"><Columns>")
                                      + c.columns + QStringLiteral("</Columns></Index>"));
        // The index exists exactly when some column is expected to be kept.
        ASSERT_EQ(index != nullptr, !c.sortOrders.isEmpty()) << c.columns.toStdString();
        if (c.message.isEmpty())
            EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QLatin1Char('|')).toStdString();
        else
            EXPECT_EQ(Prompts(), QStringList{c.message});
        if (!index)
            continue;
        ASSERT_EQ(index->lngColumnCount(), c.sortOrders.size());
        for (int32_t i = 1; i <= index->lngColumnCount(); ++i)
            EXPECT_EQ(index->udtIndexColumn(i).lngSortOrder, c.sortOrders[i - 1]) << c.columns.toStdString();
        dbs->DeleteIndex(index->lngIndexID(), false);
    }
}

// The indexes of one table are read in a row naming the same parent: each is
// given the table that has the name when it is read.
TEST_F(IndexTest, ReaderFindsTheParentAsTheTablesStandAtEachIndex)
{
    // Names the parent and one column; without a stored root the element says nothing else that
    // could lead to the table.
    auto element = [](const QString& parent, const QString& column) {
        return QStringLiteral("<Index strParentObjectRootName=\"") + parent
               + QStringLiteral("\" strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"") + column
               + QStringLiteral("\"/></Columns></Index>");
    };
    // Renames through the table's record, as an edit would, so that whatever the reader keeps
    // about tables has to notice it.
    auto rename = [](CTable* table, const QString& root) {
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = root;
        table->setUdtTableProperties(record);
    };
    // Gives null for an index that was not read, so the comparisons below fail cleanly instead of
    // following a null pointer.
    auto parentOf = [](CIndex* index) { return index ? index->tblParentTable() : nullptr; };
    // A custom prefix keeps its full name apart from a later table of its root.
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    udtTableProperties record = orders->udtTableProperties();
    record.udtCustomNamingConventionItem.strPrefix = QStringLiteral("t_");
    orders->setUdtTableProperties(record);
    const QString ordersIndex = element(QStringLiteral("Orders"), QStringLiteral("OrderDate"));
    for (int i = 0; i < 2; ++i) {
        CIndex* index = LoadIndexText(ordersIndex);
        ASSERT_EQ(parentOf(index), orders);
        EXPECT_EQ(index->IndexColumns().first().strColumnName, orders->clsColumn(2)->strColumnName());
    }
    // Spelled otherwise or cleaned, the column keeps the file's text.
    for (const QString& spelled : {QStringLiteral("orderdate"), QStringLiteral("Order-Date")}) {
        CIndex* index = LoadIndexText(element(QStringLiteral("Orders"), spelled));
        ASSERT_EQ(parentOf(index), orders) << spelled.toStdString();
        // The column keeps the cleaned text of the attribute and not the table's spelling:
        // "orderdate" stays in small letters, and "Order-Date" loses its hyphen.
        EXPECT_EQ(index->IndexColumns().first().strColumnName, AttributeText(spelled.toUtf8().constData(), QString(), true));
    }

    // Renamed: the same parent text finds nothing, then the table made with it.
    rename(orders, QStringLiteral("Sales"));
    ui().Clear();
    // The very same element found its parent a moment ago. After the rename no table is called
    // Orders, so the index is refused.
    EXPECT_EQ(LoadIndexText(ordersIndex), nullptr);
    ASSERT_FALSE(Prompts().isEmpty());
    EXPECT_TRUE(Prompts().first().contains(QStringLiteral("TABLE Not Found: Orders")));
    CTable* added = AddTable(QStringLiteral("Orders"), OrderColumns);
    ASSERT_EQ(added->strRootName(), QStringLiteral("Orders"));
    // The new table answers to the old name, and the renamed one is found under "Sales".
    EXPECT_EQ(parentOf(LoadIndexText(ordersIndex)), added);
    EXPECT_EQ(parentOf(LoadIndexText(element(QStringLiteral("Sales"), QStringLiteral("OrderDate")))), orders);

    // Moved ahead of the other table of that name, the first table answers.
    rename(orders, QStringLiteral("Orders"));
    ASSERT_EQ(orders->strRootName(), QStringLiteral("Orders"));
    // Two tables now have the root "Orders", and the one standing first in the collection is
    // taken.
    EXPECT_EQ(parentOf(LoadIndexText(ordersIndex)), orders);
    // Takes the first table out and puts it back at the end. Neither table was renamed, so only
    // the order tells the reader to answer with the other one.
    dbs->Append(dbs->RemoveAt<CTable>(dbs->GetTableIndexFromID(orders->lngTableID())));
    EXPECT_EQ(parentOf(LoadIndexText(ordersIndex)), added);
}

// Indexes of tables whose columns carry the same names at other places,
// read in one container with the tables taking turns (and again after a
// table was removed and another made in its stead): each column is found at
// its own table's place, whatever place the column read before it had.
TEST_F(IndexTest, ColumnsOfTablesTakingTurnsAreFoundInTheirOwnTable)
{
    const Columns abc = {{QStringLiteral("A"), QStringLiteral("Integer")},
                         {QStringLiteral("B"), QStringLiteral("Integer")},
                         {QStringLiteral("C"), QStringLiteral("Integer")}};
    // The same names in reverse: A stands at place 1 in the first table and at 3 in the second,
    // while B is at 2 in both.
    const Columns cba = {abc[2], abc[1], abc[0]};
    AddTable(QStringLiteral("First"), abc);
    AddTable(QStringLiteral("Second"), cba);
    // parent, column: the place expected in the parent.
    struct Read {
        QString parent;
        QString column;
        int32_t place;
    };
    // Reads a list of elements as one container and checks each index at the position it must have
    // got, counted on from the indexes already there.
    const auto readAll = [&](const std::vector<Read>& reads) {
        QString text = QStringLiteral("<Indexes>");
        for (const Read& r : reads)
            text += QStringLiteral("<Index strParentObjectRootName=\"%1\" strIndexType=\"NonClustered\"><Columns>"
                                   "<Column strColumnName=\"%2\"/></Columns></Index>")
                        .arg(r.parent, r.column);
        XMLDocument xml;
        EXPECT_TRUE(xml.LoadXML(text + QStringLiteral("</Indexes>")));
        const int32_t before = dbs->lngIndexCount();
        ui().Clear();
        dbs->setBlnLoadingSchema(true);
        dbs->LoadAllIndexes(xml.doc().first_child(), QStringLiteral("Now Loading: Indexes"));
        dbs->setBlnLoadingSchema(false);
        EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QLatin1Char('|')).toStdString();
        // The indexes are matched to the list by position, which works only if none was dropped.
        ASSERT_EQ(dbs->lngIndexCount(), before + int32_t(reads.size()));
        for (size_t i = 0; i < reads.size(); ++i) {
            const CIndex* index = dbs->clsIndex(before + int32_t(i) + 1);
            ASSERT_EQ(index->tblParentTable()->strRootName(), reads[i].parent);
            ASSERT_EQ(index->lngColumnCount(), 1);
            EXPECT_EQ(index->udtIndexColumn(1).strColumnName, reads[i].column) << i;
            // The column must carry its place in its own parent. The next check goes the other way
            // and finds the name at that place in the table.
            EXPECT_EQ(index->udtIndexColumn(1).lngColumnIndex, reads[i].place) << i;
            EXPECT_EQ(index->tblParentTable()->clsColumn(reads[i].place)->strColumnName(), reads[i].column) << i;
        }
    };
    const QString first = QStringLiteral("First");
    const QString second = QStringLiteral("Second");
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    const QString c = QStringLiteral("C");
    // The order changes table, column or both from one element to the next, so a place or table
    // carried over would be wrong in many of them.
    readAll({{first, a, 1}, {second, b, 2}, {first, b, 2}, {second, a, 3}, {second, b, 2}, {first, c, 3},
             {second, c, 1}, {first, a, 1}});
    // The second table leaves, and a table of that name with the columns in
    // yet another order takes its place.
    const CTable* gone = dbs->GetTableFromName(second, false, 0);
    // Makes sure the table is found before it is deleted; its name must then be unknown until the
    // new table takes it.
    ASSERT_NE(gone, nullptr);
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteTable(gone->lngTableID(), confirm, false, false));
    ASSERT_EQ(dbs->GetTableFromName(second, false, 0), nullptr);
    AddTable(second, {abc[1], abc[2], abc[0]});
    // In the new table B, C and A stand at 1, 2 and 3, so none of the places of the old one, C, B,
    // A, is right any more.
    readAll({{second, c, 2}, {second, a, 3}, {first, b, 2}, {first, c, 3}, {second, b, 1}, {second, c, 2}});
}

// What a container's read takes matches a read of each element alone, and
// between containers the tables and types may change.
TEST_F(IndexTest, IndexesReadFollowsTheDocumentBetweenReads)
{
    LoadSmallKinds(*dbs);   // the type Amount, stored as Money
    CType* amount = dbs->clsType(dbs->lngTypeCount());
    ASSERT_EQ(amount->strTypeName(), QStringLiteral("Amount"));
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    AddTable(QStringLiteral("Lines"), {{QStringLiteral("LineID"), QStringLiteral("Integer")},
                                       {QStringLiteral("Price"), QStringLiteral("Amount")}});
    auto element = [](const QString& parentAndColumn) {
        // Cases are written as "table.column" and taken apart here. A dropped element simply has
        // no entry in the list of those kept.
        const QStringList parts = parentAndColumn.split(QLatin1Char('.'));
        return QStringLiteral("<Index strParentObjectRootName=\"") + parts[0]
               + QStringLiteral("\" strRootName=\"X\" strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"")
               + parts[1] + QStringLiteral("\" lngSortOrder=\"0\"/></Columns></Index>");
    };
    // Reads the elements as one container: each index kept as
    // "parent.column" (the parent as its object gives it), and the number
    // of messages.
    auto read = [&](const QStringList& items, qsizetype& messages) {
        QString text;
        for (const QString& item : items)
            text += element(item);
        ui().Clear();
        // The indexes read are added behind this count and removed again at the end, so each read
        // starts from the same document.
        const int32_t before = dbs->lngIndexCount();
        XMLDocument xml;
        EXPECT_TRUE(xml.LoadXML(QStringLiteral("<Indexes>") + text + QStringLiteral("</Indexes>")));
        dbs->setBlnLoadingSchema(true);
        dbs->LoadAllIndexes(xml.doc().first_child(), QStringLiteral("Now Loading: Indexes"));
        dbs->setBlnLoadingSchema(false);
        QStringList kept;
        for (int32_t i = before + 1; i <= dbs->lngIndexCount(); ++i) {
            CIndex* index = dbs->clsIndex(i);
            const CTable* table = index->tblParentTable();
            kept << (table ? table->strRootName() : QStringLiteral("?")) + QLatin1Char('.')
                        + IndexColumnNames(index).join(QLatin1Char(','));
        }
        while (dbs->lngIndexCount() > before)
            dbs->DeleteIndex(dbs->clsIndex(dbs->lngIndexCount())->lngIndexID(), false);
        // Taken after the removals, which must not show any message either.
        messages = Prompts().size();
        return kept;
    };
    // The change to make first, the elements to read, those kept, and the number of messages.
    struct Case {
        const char* step;
        std::function<void()> change;
        QStringList items;
        QStringList kept;
        qsizetype messages;
    };
    // Filled by one case and used by the next to delete the table, so the cases have to run in
    // their order.
    CTable* later = nullptr;
    // In the first case the missing parent and the Text column are each met twice and have to be
    // reported both times, which makes four messages.
    const std::vector<Case> cases = {
        {"two tables in turn, a missing parent and a refused type met twice",
         [] {},
         {QStringLiteral("Orders.OrderDate"), QStringLiteral("Lines.LineID"), QStringLiteral("Nowhere.LineID"),
          QStringLiteral("Orders.CustomerID"), QStringLiteral("Nowhere.LineID"), QStringLiteral("Orders.Notes"),
          QStringLiteral("Lines.Price"), QStringLiteral("Orders.Notes"), QStringLiteral("Lines.Price")},
         {QStringLiteral("Orders.OrderDate"), QStringLiteral("Lines.LineID"), QStringLiteral("Orders.CustomerID"),
          QStringLiteral("Lines.Price"), QStringLiteral("Lines.Price")},
         4},
        {"the type now stored as text",
         [&] {
             // The column's own type, Amount, stays the same. What it is stored as changes to
             // Text, so the column accepted twice above must now be refused.
             udtTypeProperties record = amount->udtTypeProperties();
             record.strPhysicalStorageType = QStringLiteral("Text");
             amount->setUdtTypeProperties(record);
         },
         {QStringLiteral("Lines.LineID"), QStringLiteral("Lines.Price"), QStringLiteral("Lines.LineID")},
         {QStringLiteral("Lines.LineID"), QStringLiteral("Lines.LineID")},
         1},
        {"the parent renamed and its name taken by a new table",
         [&] {
             udtTableProperties record = orders->udtTableProperties();
             record.strRootName = QStringLiteral("Sales");
             orders->setUdtTableProperties(record);
             // The new table has OrderDate but not CustomerID. The element "Orders.CustomerID"
             // therefore finds its parent and fails on the column.
             later = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderDate"), QStringLiteral("Integer")}});
         },
         {QStringLiteral("Orders.OrderDate"), QStringLiteral("Sales.OrderDate"), QStringLiteral("Orders.CustomerID"),
          QStringLiteral("Orders.OrderDate")},
         {QStringLiteral("Orders.OrderDate"), QStringLiteral("Sales.OrderDate"), QStringLiteral("Orders.OrderDate")},
         1},
        {"the new table gone again",
         [&] {
             // The name Orders is without a table again, so its element fails while the renamed
             // table still serves "Sales".
             bool confirm = false;
             ASSERT_TRUE(dbs->DeleteTable(later->lngTableID(), confirm, false, false));
         },
         {QStringLiteral("Orders.OrderDate"), QStringLiteral("Sales.CustomerID")},
         {QStringLiteral("Sales.CustomerID")},
         1},
    };
    for (const Case& c : cases) {
        c.change();
        qsizetype messages = 0;
        EXPECT_EQ(read(c.items, messages), c.kept) << c.step;
        EXPECT_EQ(messages, c.messages) << c.step << ": " << Prompts().join(QLatin1Char('|')).toStdString();
        // Each element read alone gives the same.
        QStringList alone;
        // Read one at a time, nothing found for one element can help or mislead the next. The
        // results put together must equal those of the common read.
        for (const QString& item : c.items) {
            qsizetype ignored = 0;
            alone << read({item}, ignored);
        }
        EXPECT_EQ(alone, c.kept) << c.step;
    }

    // Past the points where pending events may run, the answers are found
    // again and stay right.
    QStringList many;
    QStringList expected;
    for (int i = 0; i < 30; ++i) {
        // 30 elements in one container go past the twenty-fifth, and the parents alternate on both
        // sides of it.
        many << (i % 3 == 0 ? QStringLiteral("Lines.LineID") : QStringLiteral("Sales.OrderDate"));
        expected << many.last();
    }
    qsizetype messages = 0;
    EXPECT_EQ(read(many, messages), expected);
    EXPECT_EQ(messages, 0);
}

// The limit of 16 columns as the reader applies it: it stops there and keeps the index, where a
// bad column would drop it.
TEST_F(IndexTest, ReaderStopsAtSixteenColumns)
{
    Columns many;
    QString columns;
    for (int i = 1; i <= 17; ++i) {
        many.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("Integer")});
        // The leading zero of "050" must not change the value; it is read as 50.
        columns += QStringLiteral("<Column strColumnName=\"C%1\" lngSortOrder=\"050\"/>").arg(i);
    }
    AddTable(QStringLiteral("Wide"), many);
    CIndex* index = LoadIndexText(QStringLiteral("<Index strParentObjectRootName=\"Wide\" strIndexType=\"NonClustered\"><Columns>")
                                  + columns + QStringLiteral("</Columns></Index>"));
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->lngColumnCount(), 16);
    EXPECT_EQ(index->udtIndexColumn(1).lngSortOrder, 50);
    // One message for the whole rest, not one for each column left out.
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(Prompts().first().endsWith(QStringLiteral("\r\n\r\nError.  An Index can contain a maximum of 16 columns.\r\n"
                                                          "The rest of this Indexes columns will not be loaded.")));
}

// A custom prefix and suffix must come back from the file exactly, so that the full name is the
// same after loading.
TEST_F(IndexTest, CustomPrefixSurvivesSaveAndLoad)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    CIndex* index = CustomIndex(orders, {QStringLiteral("CustomerID")}, QStringLiteral("ByCustomer"), QStringLiteral("IX_"));
    udtIndexProperties record = index->udtIndexProperties();
    // CustomIndex clears the suffix, so it is set here in a second step to have both ends of the
    // name in the text.
    record.udtNamingConventionItem.strSuffix = QStringLiteral("_X");
    index->setUdtIndexProperties(record);
    ASSERT_EQ(index->strIndexName(), QStringLiteral("IX_ByCustomer_X"));
    XMLDocument xml;
    pugi::xml_node container = xml.doc().append_child("Indexes");
    index->SaveIndex(container, QString());
    const QString text = Serialize(container);
    EXPECT_TRUE(text.contains(QStringLiteral("blnUseCustomName=\"True\" strCustomPrefix=\"IX_\" strCustomSuffix=\"_X\" "
                                             "strRootName=\"ByCustomer\"")))
        << text.toStdString();
    // The original leaves before its text is read, so the loaded index is the only holder of the
    // name.
    dbs->DeleteIndex(index->lngIndexID(), false);
    CIndex* loaded = LoadIndexText(text);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->strIndexName(), QStringLiteral("IX_ByCustomer_X"));
    XMLDocument again;
    pugi::xml_node second = again.doc().append_child("Indexes");
    loaded->SaveIndex(second, QString());
    // Written once more, the loaded index must give the same text, attributes in the same order.
    EXPECT_EQ(Serialize(second), text);
}

// ---- Editors -------------------------------------------------------------------------------

TEST_F(IndexTest, EditorEntryPoints)
{
    // The index is in the document before the editor is opened, because the dialogs are handed its
    // ID and look it up there.
    CTable* orders = AddTable(QStringLiteral("Orders"), OrderColumns);
    auto index = std::make_unique<CIndex>();
    CIndex* added = index.get();
    added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(index));

    dbs->setBlnSchemaUseCustomNames(false);
    // An unknown table: the editor opens without a table.
    int32_t tableID = 999;
    bool dialogDirty = true;
    EXPECT_FALSE(added->AddIndex(tableID, dialogDirty));
    // The unknown ID is set to 0 for the caller, and the dialog is opened all the same. The dirty
    // flag passed in as true has to come back false, as the dialog changed nothing.
    EXPECT_EQ(tableID, 0);
    EXPECT_EQ(added->lngParentTableID(), 0);
    EXPECT_FALSE(dialogDirty);
    ASSERT_EQ(dialogs.indexCalls.size(), 1u);
    EXPECT_TRUE(dialogs.indexCalls[0].add);
    EXPECT_EQ(dialogs.indexCalls[0].id, added->lngIndexID());

    // The dialog changes the live index, then is cancelled.
    dialogs.onIndex = [&](bool, CDatabaseSchema* document, int32_t id, bool& dirty) {
        CIndex* live = document->clsIndex(document->GetIndexIndexFromID(id));
        EXPECT_TRUE(live->blnBeingEdited());
        live->AddColumn(live->lngParentTableID(), QStringLiteral("OrderDate"), 0);
        dirty = true;
        // 2 is the answer for Cancel and 1 the one for OK.
        return 2;
    };
    tableID = orders->lngTableID();
    added->setBlnDirty(false);
    // Cancel makes the call return false but undoes nothing: the column added in the dialog and
    // the new parent stay, and the dirty flag tells the caller of it.
    EXPECT_FALSE(added->AddIndex(tableID, dialogDirty));
    EXPECT_TRUE(dialogDirty);
    EXPECT_FALSE(added->blnBeingEdited());
    EXPECT_EQ(added->lngParentTableID(), orders->lngTableID());
    EXPECT_EQ(added->strIndexName(), QStringLiteral("Orders_OrderDate_NI"));

    // OK marks the index changed.
    dialogs.onIndex = [](bool, CDatabaseSchema*, int32_t, bool&) { return 1; };
    added->setBlnDirty(false);
    EXPECT_TRUE(added->EditIndex(dialogDirty));
    EXPECT_FALSE(dialogDirty);
    // The flag was cleared before the call, so it is the OK that set it, even though the dialog
    // itself changed nothing.
    EXPECT_TRUE(added->blnDirty());
    EXPECT_FALSE(dialogs.indexCalls.back().add);

    // Without installed dialogs the editor ends as cancelled.
    InstallTableDialogs(nullptr);
    // The missing dialogs are treated like a cancelled one: no crash, false, and nothing reported
    // as changed.
    EXPECT_FALSE(added->EditIndex(dialogDirty));
    EXPECT_FALSE(dialogDirty);
}

// Makes an index without showing an editor, from those columns of the table that an index may
// have.
TEST_F(IndexTest, AddIndexSilentlyTakesTheFirstSuitableColumns)
{
    CTable* mixed = AddTable(QStringLiteral("Mixed"), {{QStringLiteral("A"), QStringLiteral("Integer")},
                                                      {QStringLiteral("B"), QStringLiteral("VarChar")},
                                                      {QStringLiteral("C"), QStringLiteral("Text")},
                                                      {QStringLiteral("D"), QStringLiteral("DateTime")}});
    CIndex index;
    index.SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    ASSERT_TRUE(index.AddIndexSilently(mixed->lngTableID()));
    // C is passed over because of its type Text, and the rest keep the table's order.
    EXPECT_EQ(IndexColumnNames(&index), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
    // The first column gets sort order 0 and the two after it get 1.
    EXPECT_EQ(index.udtIndexColumn(1).lngSortOrder, 0);
    EXPECT_EQ(index.udtIndexColumn(2).lngSortOrder, 1);
    EXPECT_EQ(index.udtIndexColumn(3).lngSortOrder, 1);
    EXPECT_FALSE(index.udtIndexProperties().blnUseCustomName);
    EXPECT_FALSE(index.blnBeingEdited());

    CTable* texts = AddTable(QStringLiteral("Texts"), {{QStringLiteral("T"), QStringLiteral("Text")},
                                                      {QStringLiteral("I"), QStringLiteral("Image")}});
    // Text and Image are both refused, so no column is left and the call reports failure, as it
    // does for an unknown table.
    CIndex none;
    none.SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    EXPECT_FALSE(none.AddIndexSilently(texts->lngTableID()));
    EXPECT_FALSE(none.AddIndexSilently(999));
}

// ---- Reverse engineering --------------------------------------------------------------------

TEST_F(IndexTest, ReverseEngineeredIndexes)
{
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderDate"), QStringLiteral("DateTime")},
                                                        {QStringLiteral("CustomerID"), QStringLiteral("Integer")}});
    // Appends a new index to the document and returns it, since an index is reverse engineered in
    // place, after it has joined.
    auto make = [&]() {
        auto index = std::make_unique<CIndex>();
        CIndex* added = index.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(index));
        return added;
    };
    // A catalog gives a finished name, so it goes in as a custom root, without prefix or suffix.
    auto record = [](const QString& name, int32_t type) {
        udtIndexProperties r;
        r.strRootName = name;
        r.blnUseCustomName = true;
        r.enuIndexType = type;
        return r;
    };
    // The last value, the place in the table, is left at 0 for the call to fill in.
    auto column = [](const QString& name, int32_t sort) { return udtIndexColumn{name, sort, 0}; };

    CIndex* first = make();
    udtIndexProperties r1 = record(QStringLiteral("My Index"), 1);
    // Columns count from 1, so the entry at 0 is an empty filler. Names may be spelled with blanks
    // or in other letters than the table's.
    std::vector<udtIndexColumn> c1{{}, column(QStringLiteral("Order Date"), 1), column(QStringLiteral("customerid"), 0)};
    ASSERT_TRUE(first->ReverseEngineerIndex(orders->lngTableID(), r1, c1));
    // The blank in "My Index" is dropped, as it is for other custom roots.
    EXPECT_EQ(first->strIndexName(), QStringLiteral("MyIndex"));
    EXPECT_EQ(IndexColumnNames(first), (QStringList{QStringLiteral("OrderDate"), QStringLiteral("customerid")}));
    // The place was given as 0; the call found the column as the first of the table and put in 1.
    EXPECT_EQ(first->udtIndexColumn(1).lngColumnIndex, 1);
    EXPECT_EQ(first->udtIndexColumn(1).lngSortOrder, 1);
    EXPECT_TRUE(ui().messageBoxes.empty());

    CIndex* second = make();
    udtIndexProperties r2 = record(QStringLiteral("MyIndex"), 1);
    std::vector<udtIndexColumn> c2{{}, column(QStringLiteral("CustomerID"), 0)};
    ASSERT_TRUE(second->ReverseEngineerIndex(orders->lngTableID(), r2, c2));
    // The catalog's name clashes with that of the first index, so it is numbered and not refused.
    EXPECT_EQ(second->strIndexName(), QStringLiteral("MyIndex_1"));

    // Leading digits go when no prefix stands before them; the type is kept as the catalog has it.
    CIndex* third = make();
    udtIndexProperties r3 = record(QStringLiteral("2019 Sales"), 0);
    std::vector<udtIndexColumn> c3{{}, column(QStringLiteral("OrderDate"), 0)};
    ASSERT_TRUE(third->ReverseEngineerIndex(orders->lngTableID(), r3, c3));
    // "2019 Sales" first loses the blank and, having no prefix before it, its leading digits as
    // well.
    EXPECT_EQ(third->strIndexName(), QStringLiteral("Sales"));
    EXPECT_EQ(third->udtIndexProperties().enuIndexType, 0);
    EXPECT_TRUE(ui().messageBoxes.empty()) << "no question about other clustered structures";

    // The table asked for, its columns, and the last part of the report that must follow.
    struct Failure {
        int32_t tableID;
        std::vector<udtIndexColumn> columns;
        QString report;
    };
    for (const Failure& f :
         {Failure{orders->lngTableID(), {{}, column(QStringLiteral("Missing"), 0)}, QStringLiteral(" - Column not found: Orders.Missing\r\n")},
          Failure{orders->lngTableID(), {{}}, QStringLiteral(" - No columns found.\r\n")},
          Failure{999, {{}, column(QStringLiteral("CustomerID"), 0)}, QStringLiteral("Table ID not found: 999")}}) {
        ui().Clear();
        CIndex* index = make();
        // Record and columns are handed over as variables of this round, made anew for each
        // failure, so one call's changes cannot reach the next.
        udtIndexProperties r = record(QStringLiteral("Broken"), 1);
        std::vector<udtIndexColumn> columns = f.columns;
        EXPECT_FALSE(index->ReverseEngineerIndex(f.tableID, r, columns));
        ASSERT_EQ(Prompts().size(), 1);
        EXPECT_EQ(Prompts().first(), QStringLiteral("CIndex::ReverseEngineerIndex().\r\nThe following error(s) were "
                                                    "encountered while reverse engineering Broken\r\n")
                                         + f.report);
        // Even a failed call must take the editing mark off the index again.
        EXPECT_FALSE(index->blnBeingEdited());
    }
}
