// The document's index commands: adding and editing inside a whole-document
// snapshot (put back after a Cancel that follows editor changes, and for an
// add over the non-clustered limit), the manage dialog, the limit counted
// with unique constraints and for an index on a view, indexes on views kept,
// saved, read and deleted with their view, and the table editor's index
// rows.

#include "DocumentTestFixture.h"

#include "ITableIndexListTarget.h"
#include "modXMLUtilities.h"
#include "support/FakeManageDialogs.h"

namespace {

// Each pair is a column name and its data type. With two columns, a test can index one and let the
// faked editor add the other.
const std::vector<std::pair<QString, QString>> OrderColumns = {{QStringLiteral("CustomerID"), QStringLiteral("Integer")},
                                                               {QStringLiteral("OrderDate"), QStringLiteral("DateTime")}};

// The table editor's list as the document fills it.
class RecordingIndexList : public ITableIndexListTarget {
public:
    struct Row {
        QString name, type, id, toolTip;
        // Lets a test compare the whole row vector with EXPECT_EQ, so a wrong order, a missing row
        // or a wrong tool tip fails the same check.
        bool operator==(const Row&) const = default;
    };
    // Counts nested freezes instead of holding a flag, so a load that forgets an EndUpdate leaves
    // a depth other than 0 behind.
    void BeginUpdate() override { ++depth; }
    void EndUpdate() override { --depth; }
    void SetReportStyle() override { reportStyle = true; }
    int32_t HeaderCount() const override { return int32_t(headers.size()); }
    // Writes into the two existing entries and leaves their widths alone. The headers must already
    // be there: on an empty vector these accesses would be out of range.
    void SetHeaderTexts(const QString& first, const QString& second) override
    {
        headers[0].first = first;
        headers[1].first = second;
    }
    // Sets texts and widths together, which discards any width the list had before.
    void ReplaceHeaders(const QString& first, int32_t firstWidth, const QString& second, int32_t secondWidth) override
    {
        headers = {{first, firstWidth}, {second, secondWidth}};
    }
    // A fixed width keeps the expected header widths repeatable; 4400 and 1510 add up to 5910 and
    // so fit inside it.
    int32_t Width() const override { return 6000; }
    void Clear() override
    {
        // Clearing has to happen between BeginUpdate and EndUpdate; a depth of 0 here fails the
        // test that triggered the load.
        EXPECT_GT(depth, 0) << "cleared while not frozen";
        rows.clear();
        // The selection is lost with the rows while the top row stays, so a load that keeps the
        // selection has to read it before it clears.
        selected = 0;
    }
    void AddRow(const QString& name, const QString& type, const QString& id, const QString& toolTip) override
    {
        rows.push_back({name, type, id, toolTip});
    }
    int32_t RowCount() const override { return int32_t(rows.size()); }
    int32_t TopRow() const override { return top; }
    int32_t SelectedRow() const override { return selected; }
    // Rows count from 1 and 0 means that nothing is selected. The values are stored unchecked, so
    // a row past the end shows up in the test's own comparison.
    void SelectRow(int32_t row, int32_t topRow) override
    {
        selected = row;
        top = topRow;
    }

    int depth = 0;
    bool reportStyle = false;
    std::vector<std::pair<QString, int32_t>> headers;
    std::vector<Row> rows;
    int32_t selected = 0;
    int32_t top = 0;
};

} // namespace

class IndexCommandTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        orders = AddTable(QStringLiteral("Orders"), OrderColumns);
        // Adding the table is part of the setup, so the flag is reset and a dirty document later
        // in a test comes from the test's own steps.
        dbs->setBlnDirty(false);
    }
    // Lists the IDs in document order. Comparing two such lists therefore shows a moved or
    // replaced index as well as an added or missing one.
    std::vector<int32_t> IndexIDs() const
    {
        std::vector<int32_t> ids;
        // Positions in the document run from 1 to the count, both included.
        for (int32_t i = 1; i <= dbs->lngIndexCount(); ++i)
            ids.push_back(dbs->clsIndex(i)->lngIndexID());
        return ids;
    }
    // A view over Orders with the given view columns, named by its root.
    CView* AddView(const QString& rootName)
    {
        auto view = std::make_unique<CView>();
        // The plain pointer is taken before the move, because the unique_ptr is empty once the
        // document owns the view.
        CView* added = view.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(view));
        // The custom-name flag is stored first and the record read again, so the root name goes
        // into the record as the setter left it.
        udtViewProperties record = added->udtViewProperties();
        record.blnUseCustomName = true;
        added->setUdtViewProperties(record);
        record = added->udtViewProperties();
        record.strRootName = rootName;
        // With prefix and suffix empty the view's name is its root alone, which is why the limit
        // prompt can be expected to say just "OrderView".
        record.udtCustomNamingItem.strPrefix.clear();
        record.udtCustomNamingItem.strSuffix.clear();
        added->setUdtViewProperties(record);
        EXPECT_TRUE(added->AddFromObjectSilently(orders->lngTableID(), 11, QString(), QString()));
        // A computed column with the constant value 1 needs no source column in Orders.
        udtViewColumnProperties column;
        column.strColumnName = QStringLiteral("Total");
        column.blnUseCustomName = true;
        column.blnComputedColumn = true;
        column.strComputedValue = QStringLiteral("1");
        EXPECT_TRUE(added->AddColumnSilently(column, {}));
        // The lookup entry is made last, when the name read from the view is already the custom
        // one.
        dbs->AddToNameLookup(added->lngViewID(), added->strViewName(), QString());
        return added;
    }
    // An index of the view, custom-named by its root.
    CIndex* AddViewIndex(CView* view, const QString& root, int32_t type = 1)
    {
        auto index = std::make_unique<CIndex>();
        CIndex* added = index.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(index));
        // The view's ID is passed where an index on a table passes the table's ID; the index is
        // already in the document by then.
        EXPECT_TRUE(added->SetParentTable(view->lngViewID()));
        udtIndexProperties record = added->udtIndexProperties();
        record.blnUseCustomName = true;
        added->setUdtIndexProperties(record);
        record = added->udtIndexProperties();
        record.strRootName = root;
        record.udtNamingConventionItem.strPrefix.clear();
        record.udtNamingConventionItem.strSuffix.clear();
        // Type 1 is non-clustered and 0 is clustered, so the default makes an index that counts
        // towards the limit.
        record.enuIndexType = type;
        added->setUdtIndexProperties(record);
        return added;
    }

    CTable* orders = nullptr;
    // As a fixture member the fakes last for one test, since googletest builds a new fixture
    // object for each test.
    testsupport::ScopedManageDialogs manageDialogs;
};

TEST_F(IndexCommandTest, AddKeepsOnlyAnAcceptedIndexWithinTheLimit)
{
    // Type 0 makes this the table's clustered index, at position 1, so that the editor has
    // something to demote.
    CIndex* clustered = AddIndex(orders, {QStringLiteral("OrderDate")}, 0);
    const std::vector<int32_t> before = IndexIDs();
    dbs->setBlnDirty(false);
    // The last number handed out. A cancelled add must return to it, and the accepted add further
    // down must get this number plus one.
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    struct Case {
        const char* what;
        int32_t result;
        bool change;   // the editor makes the new index clustered (demoting the other)
    };
    for (const Case& c : {Case{"Cancel without changes", 2, false}, Case{"Cancel after changes", 2, true}}) {
        SCOPED_TRACE(c.what);
        window.calls.clear();
        // Stands in for the index editor. It runs inside AddIndex, with the new index already in
        // the document, and its return value is the dialog's answer: 2 cancels, 1 accepts.
        dialogs.onIndex = [&](bool add, CDatabaseSchema* document, int32_t id, bool& dirty) {
            EXPECT_TRUE(add);
            CIndex* live = document->clsIndex(document->GetIndexIndexFromID(id));
            EXPECT_EQ(live->lngParentTableID(), orders->lngTableID());
            if (c.change) {
                live->AddColumn(orders->lngTableID(), QStringLiteral("CustomerID"), 0);
                // Making the new index clustered changes a second object too: the existing
                // clustered index drops to type 1. Removing just the new index on Cancel would
                // leave that demotion behind.
                live->SetIndexType(0, false, true);
                EXPECT_EQ(clustered->udtIndexProperties().enuIndexType, 1);
                dirty = true;
            }
            return c.result;
        };
        EXPECT_FALSE(dbs->AddIndex(orders->lngTableID()));
        EXPECT_EQ(IndexIDs(), before);
        // The number used by the discarded index is given back, so cancelled adds leave no gap in
        // the IDs.
        EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
        // The index is read from the document by position, so the check holds for the document as
        // it stands after the Cancel.
        EXPECT_EQ(dbs->clsIndex(1)->udtIndexProperties().enuIndexType, 0) << "the demoted index is put back";
        EXPECT_FALSE(dbs->blnDirty());
        // The last explorer call must be a full load after a Cancel with changes. The empty check
        // comes first because back() on an empty vector is undefined.
        const bool reloaded = !window.calls.empty() && window.calls.back().what == QStringLiteral("load");
        EXPECT_EQ(reloaded, c.change);
    }

    // OK: kept, the index added last, the explorer told.
    window.calls.clear();
    dialogs.onIndex = [&](bool, CDatabaseSchema* document, int32_t id, bool& dirty) {
        document->clsIndex(document->GetIndexIndexFromID(id))->AddColumn(orders->lngTableID(),
                                                                         QStringLiteral("CustomerID"), 0);
        dirty = true;
        return 1;
    };
    ASSERT_TRUE(dbs->AddIndex(orders->lngTableID()));
    ASSERT_EQ(dbs->lngIndexCount(), 2);
    CIndex* added = dbs->clsIndex(2);
    // Both cancelled adds came before this one and the ID is still counter + 1, which confirms
    // that neither used up a number.
    EXPECT_EQ(added->lngIndexID(), counter + 1);
    QString name;
    int32_t id = 0;
    // After an accepted add the document reports the new index's name and ID through these two
    // output arguments.
    dbs->GetNewIndexInformation(name, id);
    EXPECT_EQ(id, added->lngIndexID());
    EXPECT_EQ(name, added->strIndexName());
    EXPECT_TRUE(dbs->blnDirty());
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.back().what, QStringLiteral("add"));
    EXPECT_EQ(window.calls.back().kind, enuSchemaObjectIndex);

    // At the limit an accepted add is refused with the limit text and the
    // document put back.
    for (int i = 0; i < 48; ++i)
        AddIndex(orders, {QStringLiteral("CustomerID")});
    // The table now has 50 indexes: one clustered, the accepted one and 48 more, so 49 are
    // non-clustered. Its primary key stays as AddTable made it, unlike in the limit test, which
    // makes it clustered.
    const std::vector<int32_t> full = IndexIDs();
    ui().Clear();
    // The accepting handler from above is still installed, so the refusal comes after the editor
    // has said OK and changed the index.
    EXPECT_FALSE(dbs->AddIndex(orders->lngTableID()));
    EXPECT_EQ(IndexIDs(), full);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("The following Table exceeds the 50 Non-Clustered Index limit:\r\n"
                                                    "    - Orders\r\n\r\nAction Canceled.")});
}

TEST_F(IndexCommandTest, EditRestoresOnlyACancelAfterChanges)
{
    CIndex* index = AddIndex(orders, {QStringLiteral("CustomerID")});
    // A copy of the name, to compare with after the edits. The name is built from the table and
    // its columns, so adding a column changes it.
    const QString original = index->strIndexName();
    struct Case {
        const char* what;
        int32_t result;
        bool change;
        bool answer;
        QString name;      // the index's name afterwards
        bool reloaded;     // the explorer rebuilt
    };
    // The order matters: the first three cases must leave the original name in place for the next
    // one, and the last case changes the index for good.
    const Case cases[] = {
        {"OK without changes", 1, false, true, original, false},
        {"Cancel without changes", 2, false, false, original, false},
        {"Cancel after changes", 2, true, false, original, true},
        {"OK after changes", 1, true, true, QStringLiteral("Orders_CustomerID_OrderDate_NI"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.calls.clear();
        ui().Clear();
        dialogs.onIndex = [&](bool add, CDatabaseSchema* document, int32_t id, bool& dirty) {
            EXPECT_FALSE(add);
            if (c.change) {
                // Adding OrderDate turns the generated name into Orders_CustomerID_OrderDate_NI,
                // so the name alone shows whether the edit was kept.
                document->clsIndex(document->GetIndexIndexFromID(id))
                    ->AddColumn(orders->lngTableID(), QStringLiteral("OrderDate"), 0);
                dirty = true;
            }
            return c.result;
        };
        // A marker value: after a Cancel the output argument must still hold it, while an accepted
        // edit writes the name even when nothing changed.
        QString name = QStringLiteral("untouched");
        EXPECT_EQ(dbs->EditIndex(index->lngIndexID(), name), c.answer);
        EXPECT_EQ(name, c.answer ? c.name : QStringLiteral("untouched"));
        EXPECT_EQ(dbs->clsIndex(1)->strIndexName(), c.name);
        // Searches the whole call list, since other explorer calls may come after the load.
        const bool reloaded = std::any_of(window.calls.begin(), window.calls.end(),
                                          [](const auto& call) { return call.what == QStringLiteral("load"); });
        EXPECT_EQ(reloaded, c.reloaded);
        // The names are updated just for an accepted change; an OK without changes skips this
        // step.
        EXPECT_EQ(ui().statusTexts.contains(QStringLiteral("Updating All Index Names 100%")), c.answer && c.change);
    }
}

TEST_F(IndexCommandTest, ManageKeepsOrDiscardsEverythingAsOneStep)
{
    // The ID is kept rather than the pointer, because the index is deleted in the dialog.
    const int32_t first = AddIndex(orders, {QStringLiteral("CustomerID")})->lngIndexID();
    // A reference to the fake's own entry, so changing the result later affects the next run while
    // the action stays the same.
    auto& dialog = manageDialogs.dialogs.For(enuManageDialog::Indexes);
    // The same deletion runs in both rounds. It can succeed the second time just because the
    // cancelled round put the index back under its old ID.
    dialog.act = [&](CDatabaseSchema& document) { EXPECT_TRUE(document.DeleteIndex(first, false)); };
    dialog.result = 2;
    EXPECT_FALSE(dbs->ManageIndexes());
    EXPECT_EQ(IndexIDs(), std::vector<int32_t>{first});
    dialog.result = 1;
    EXPECT_TRUE(dbs->ManageIndexes());
    EXPECT_EQ(dbs->lngIndexCount(), 0);
}

TEST_F(IndexCommandTest, TheLimitCountsUniqueConstraintsAndIndexesOnViews)
{
    // A clustered primary key: 50 non-clustered structures are allowed.
    struct Case {
        int32_t indexes;
        int32_t constraints;
        bool above;
    };
    // Indexes and constraints add up: 25 + 25 = 50 and 50 + 0 = 50 are within the limit, while 25
    // + 26 = 51 and 0 + 51 = 51 are above it. The two 51 cases show that constraints count like
    // indexes.
    for (const Case& c : {Case{25, 25, false}, Case{25, 26, true}, Case{50, 0, false}, Case{0, 51, true}}) {
        SCOPED_TRACE(std::to_string(c.indexes) + " + " + std::to_string(c.constraints));
        // The name carries both numbers, for example T25_26, so the tables of the four cases do
        // not clash in the shared document.
        CTable* table = AddTable(QStringLiteral("T") + QString::number(c.indexes) + QStringLiteral("_")
                                     + QString::number(c.constraints),
                                 OrderColumns);
        udtTableProperties record = table->udtTableProperties();
        // Type 0 makes the primary key clustered, so it takes none of the 50 places.
        record.udtPrimaryKey.enuIndexType = 0;
        table->setUdtTableProperties(record);
        for (int i = 0; i < c.indexes; ++i)
            AddIndex(table, {QStringLiteral("CustomerID")});
        for (int i = 0; i < c.constraints; ++i) {
            auto constraint = std::make_unique<CUniqueConstraint>();
            CUniqueConstraint* made = constraint.get();
            made->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
            dbs->Append(std::move(constraint));
            // The loop gives the constraints a parent and adds no columns; having the table as
            // parent is enough to be counted.
            EXPECT_TRUE(made->SetParentTable(table->lngTableID()));
        }
        ui().Clear();
        EXPECT_EQ(dbs->IsNonClusteredIndexCountAboveMaximum(table->lngTableID(), true, QStringLiteral("Done.")),
                  c.above);
        // The check prompts when the limit is exceeded and stays silent at exactly 50.
        EXPECT_EQ(Prompts().size(), c.above ? 1 : 0);
    }

    // A view has no primary key: 50 of its indexes are allowed, the 51st is
    // reported with the view's name.
    CView* view = AddView(QStringLiteral("OrderView"));
    for (int i = 1; i <= 50; ++i)
        AddViewIndex(view, QStringLiteral("V") + QString::number(i));
    // Both outputs start with values that are wrong for this view, so the checks below prove that
    // the call wrote them.
    int32_t position = 0;
    bool isTable = true;
    EXPECT_EQ(dbs->GetNonClusteredIndexCount(view->lngViewID(), position, isTable), 50);
    EXPECT_FALSE(isTable);
    EXPECT_EQ(position, dbs->GetViewIndexFromID(view->lngViewID()));
    EXPECT_FALSE(dbs->IsNonClusteredIndexCountAboveMaximum(view->lngViewID(), true, QStringLiteral("Done.")));
    AddViewIndex(view, QStringLiteral("V51"));
    ui().Clear();
    // The text passed in becomes the last line of the prompt, and the word "View" replaces "Table"
    // for this kind of parent.
    EXPECT_TRUE(dbs->IsNonClusteredIndexCountAboveMaximum(view->lngViewID(), true, QStringLiteral("Action Canceled.")));
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("The following View exceeds the 50 Non-Clustered Index limit:\r\n"
                                                    "    - OrderView\r\n\r\nAction Canceled.")});
}

TEST_F(IndexCommandTest, IndexesOnViewsAreSavedReadAndDeletedWithTheirView)
{
    CView* view = AddView(QStringLiteral("OrderView"));
    ASSERT_GT(view->lngColumnCount(), 0);
    const QString column = view->clsColumn(1)->strColumnName();
    CIndex* onView = AddViewIndex(view, QStringLiteral("ByView"));
    EXPECT_TRUE(onView->HasValidParentTable());
    // An index on a view has a valid parent but no parent table, so code that uses tblParentTable
    // must expect null here and go by the parent ID or name.
    EXPECT_EQ(onView->tblParentTable(), nullptr);
    EXPECT_EQ(onView->strParentTableName(), QStringLiteral("OrderView"));
    EXPECT_TRUE(onView->AddColumn(view->lngViewID(), column, 0));
    EXPECT_TRUE(onView->GenerateSQL().contains(QStringLiteral("ON ") + view->SQLViewNameWithOwner()));
    // Added second, so after the reload the view's index is expected at position 1 and the table's
    // at position 2.
    CIndex* onTable = AddIndex(orders, {QStringLiteral("CustomerID")});
    EXPECT_TRUE(Prompts().isEmpty());

    // The view's root name in the element; read back to the same bytes.
    const auto save = [](CDatabaseSchema& document) {
        XMLDocument xml;
        pugi::xml_node parent = xml.doc().append_child("P");
        EXPECT_TRUE(document.SaveAllIndexes(parent, QString(), QString()));
        return xml.ToString();
    };
    const QString written = save(*dbs);
    EXPECT_TRUE(written.contains(QStringLiteral("strParentObjectRootName=\"OrderView\"")));
    // Read before the removal below, after which the onView and onTable pointers must not be used.
    const int32_t onTableID = onTable->lngIndexID();
    // Removes the first index until none is left; the tables and views stay, so the loaded indexes
    // can find their parents.
    while (dbs->lngIndexCount() > 0)
        dbs->RemoveAt<CIndex>(1);
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(written));
    // The loading flag is on just around the load and is cleared before the checks.
    dbs->setBlnLoadingSchema(true);
    dbs->LoadAllIndexes(xml.doc().first_child().child("Indexes"), QStringLiteral("Loading"));
    dbs->setBlnLoadingSchema(false);
    ASSERT_EQ(dbs->lngIndexCount(), 2);
    // The element names its parent by root name, and the load has to turn "OrderView" back into
    // the ID of the view.
    EXPECT_EQ(dbs->clsIndex(1)->lngParentTableID(), view->lngViewID());
    EXPECT_EQ(IndexColumnNames(dbs->clsIndex(1)), QStringList{column});
    EXPECT_EQ(save(*dbs), written);
    // The loaded index has a new ID although the saved text is the same, so the text does not
    // depend on index IDs.
    EXPECT_NE(dbs->clsIndex(2)->lngIndexID(), onTableID);

    // Deleting the view takes its index, not the table's.
    const int32_t tableIndexID = dbs->clsIndex(2)->lngIndexID();
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteView(view->lngViewID(), confirm, false));
    EXPECT_EQ(IndexIDs(), std::vector<int32_t>{tableIndexID});
}

TEST_F(IndexCommandTest, TheTableEditorsRowsAndKeptSelection)
{
    CTable* other = AddTable(QStringLiteral("Other"), OrderColumns);
    CIndex* a = AddIndex(orders, {QStringLiteral("CustomerID")});
    // This index sits between the two on Orders, so b is third in the document but must be the
    // second row; a load that mixed up the two numbers would fail.
    AddIndex(other, {QStringLiteral("CustomerID")});
    CIndex* b = AddIndex(orders, {QStringLiteral("OrderDate")}, 0);
    RecordingIndexList list;
    dbs->LoadTableIndexesIntoListView(orders->lngTableID(), &list, false);
    EXPECT_TRUE(list.reportStyle);
    EXPECT_EQ(list.depth, 0);
    // The list started without headers, so the load had to set both texts and widths.
    EXPECT_EQ(list.headers, (std::vector<std::pair<QString, int32_t>>{{QStringLiteral("Index Name"), 4400},
                                                                       {QStringLiteral("Index Type"), 1510}}));
    using Row = RecordingIndexList::Row;
    EXPECT_EQ(list.rows, (std::vector<Row>{
                             {a->strIndexName(), QStringLiteral("NonClustered"), QString::number(a->lngIndexID()),
                              a->strIndexName() + QStringLiteral(" - NonClustered")},
                             {b->strIndexName(), QStringLiteral("Clustered"), QString::number(b->lngIndexID()),
                              b->strIndexName() + QStringLiteral(" - Clustered")},
                         }));
    EXPECT_EQ(list.selected, 1);

    // Two headers keep their widths; the kept selection of a deleted last
    // row moves to the new last row.
    list.headers[0].second = 999;
    // Selects row 2, which is b, with row 2 on top as well, just before that index is deleted.
    list.SelectRow(2, 2);
    ASSERT_TRUE(dbs->DeleteIndex(b->lngIndexID(), false));
    dbs->LoadTableIndexesIntoListView(orders->lngTableID(), &list, true);
    // The width 999 survives because a list that already has two headers gets new texts without
    // new widths.
    EXPECT_EQ(list.headers[0].second, 999);
    EXPECT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.selected, 1);
    // The top row has to move from 2 to 1 too, since just one row is left.
    EXPECT_EQ(list.top, 1);

    // A table without indexes: no rows, nothing selected.
    ASSERT_TRUE(dbs->DeleteIndex(a->lngIndexID(), false));
    // Asks to keep a selection of row 1 in a list that ends up empty; the result must be 0 rather
    // than a row that does not exist.
    dbs->LoadTableIndexesIntoListView(orders->lngTableID(), &list, true);
    EXPECT_TRUE(list.rows.empty());
    EXPECT_EQ(list.selected, 0);
}
