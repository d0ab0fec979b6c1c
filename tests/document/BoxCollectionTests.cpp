// The document's tables, views and comments as collections: lookups by
// position, ID and name, the name tests, the capacity limits with their
// refusals, the Tables, Views and Comments sections of the document file, and
// what snapshot copies and restores carry of them (IDs, order, selection
// order, last hits, the view stack).

#include "CComment.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "model/ViewTestFixture.h"
#include "modXMLUtilities.h"

#include <functional>

namespace {

using textconstants::CRLF;

// Every attribute of that name under the node, the node included.
std::vector<pugi::xml_attribute> AttributesNamed(pugi::xml_node node, const char* name)
{
    // Depth-first walk: a node's own attribute comes before those of its descendants, which follow
    // in document order. Callers count the result, so a name that turns up at two depths gives two
    // entries and not the first one alone.
    std::vector<pugi::xml_attribute> found;
    if (pugi::xml_attribute attribute = node.attribute(name))
        found.push_back(attribute);
    // The loop takes children of every node type. Text and comment nodes carry no attributes, so
    // they add nothing and need no filter here.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        const std::vector<pugi::xml_attribute> below = AttributesNamed(child, name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace

// Adds comment boxes and an in-memory save and load of the three sections to the view fixture. The
// tests lean on the base for the document dbs, its two tables (Customers at position 1, Orders at
// position 2) and the recorded messages and status texts in ui().
class BoxCollectionTest : public ViewTest {
protected:
    // Appends a comment to the given document, or to dbs when none is given. The document owns the
    // comment; the returned pointer merely refers to it and is of no use once the comment has been
    // removed and destroyed.
    CComment* AddComment(const QString& title, CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto comment = std::make_unique<CComment>();
        // The raw pointer has to be taken before the move below, which leaves the unique_ptr
        // empty.
        CComment* added = comment.get();
        // The ID comes from the counter of the document that will own the comment, so it cannot
        // clash with that document's tables and views, which draw on the same counter.
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex());
        target->Append(std::move(comment));
        added->setStrCommentTitle(title);
        return added;
    }
    // A view over Customers with one picked column.
    CView* AddCustomerView(const QString& root)
    {
        CView* view = AddView(root);
        // EXPECT is used here because ASSERT returns without a value and so compiles only in
        // functions that return void. A failed step is therefore recorded and the view still
        // handed back.
        EXPECT_TRUE(AddSource(view, customers, QStringLiteral("c")));
        EXPECT_TRUE(Pick(view, QStringLiteral("c"), QStringLiteral("Code")));
        return view;
    }

    // The Tables, Views and Comments sections as the file writes them.
    static QByteArray SaveSections(CDatabaseSchema& document)
    {
        // The three sections go under one root in the order Tables, Views, Comments. LoadSections
        // reads them in the same order, and the ID sequence checked in the round trip test rests
        // on that.
        XMLDocument xml;
        pugi::xml_node root = xml.doc().append_child("DatabaseSchemaObjects");
        const QString indentation = QStringLiteral("\t");
        EXPECT_TRUE(document.SaveAllTables(root, indentation, QStringLiteral("Saving")));
        EXPECT_TRUE(DocumentFileSections::SaveAllViews(document, root, indentation, QStringLiteral("Saving")));
        EXPECT_TRUE(DocumentFileSections::SaveAllComments(document, root, indentation, QStringLiteral("Saving")));
        return xml.ToBytes();
    }
    // The sections read as a file load reads them (views validated).
    static void LoadSections(CDatabaseSchema& document, const QByteArray& bytes)
    {
        XMLDocument xml;
        // A parse failure leaves this helper alone, not the calling test, which goes on with an
        // empty document and fails at its later checks.
        ASSERT_TRUE(xml.LoadBytes(bytes));
        const pugi::xml_node root = xml.doc().child("DatabaseSchemaObjects");
        // The loading flag stands for the whole read and is dropped at the end. While it is set, a
        // lookup of an unknown ID returns 0 without a message, so leaving it on would hide later
        // reports.
        document.setBlnLoadingSchema(true);
        document.LoadAllTables(root.child("Tables"), QStringLiteral("Loading"));
        DocumentFileSections::LoadAllViews(document, root.child("Views"), true, QStringLiteral("Loading"));
        document.LoadAllComments(root.child("Comments"), QStringLiteral("Loading"));
        document.setBlnLoadingSchema(false);
    }
};

// ---- Lookups --------------------------------------------------------------------------------

TEST_F(BoxCollectionTest, LookupsByPositionAndIDReportOnlyOutsideLoading)
{
    AddView(QStringLiteral("Sales"));
    AddComment(QStringLiteral("Note"));
    AddComment(QStringLiteral("Other"));
    // Each row wraps the calls of one kind of object in function objects, so that a single loop
    // can hold all three kinds to the same rules. The last ID belongs to the object at the last
    // position, which is why its index must equal the count.
    const struct {
        const char* kind;
        int32_t count;
        std::function<bool(int32_t)> item;   // non-null object at a position
        std::function<int32_t(int32_t)> indexFromID;
        std::function<bool(int32_t, int32_t&)> isValidID;
        int32_t lastID;
        QString notFound;
    } kinds[] = {
        {"table", dbs->lngTableCount(), [&](int32_t i) { return dbs->clsTable(i) != nullptr; },
         [&](int32_t id) { return dbs->GetTableIndexFromID(id); },
         [&](int32_t id, int32_t& p) { return dbs->IsValidTableID(id, p); }, orders->lngTableID(),
         QStringLiteral("CDatabaseSchema::GetTableIndexFromID().  Error.\r\nTable ID Not Found: 999")},
        {"view", dbs->lngViewCount(), [&](int32_t i) { return dbs->clsView(i) != nullptr; },
         [&](int32_t id) { return dbs->GetViewIndexFromID(id); },
         [&](int32_t id, int32_t& p) { return dbs->IsValidViewID(id, p); }, dbs->clsView(1)->lngViewID(),
         QStringLiteral("CDatabaseSchema::GetViewIndexFromID().  Error.\r\nView ID Not Found: 999")},
        {"comment", dbs->lngCommentCount(), [&](int32_t i) { return dbs->clsComment(i) != nullptr; },
         [&](int32_t id) { return dbs->GetCommentIndexFromID(id); },
         [&](int32_t id, int32_t& p) { return dbs->IsValidCommentID(id, p); }, dbs->clsComment(2)->lngCommentID(),
         QStringLiteral("CDatabaseSchema::GetCommentIndexFromID().  Error.\r\nComment ID Not Found: 999")},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        ui().messageBoxes.clear();
        // Positions start at 1. Position 0 means no object and is answered with null in silence,
        // whereas count + 1 and -1 below each leave one message, hence the expected size of 2.
        EXPECT_FALSE(kind.item(0));
        EXPECT_TRUE(kind.item(kind.count));
        EXPECT_TRUE(ShownMessages().isEmpty()) << "position 0 gives no object without a failure";
        EXPECT_FALSE(kind.item(kind.count + 1));
        EXPECT_FALSE(kind.item(-1));
        EXPECT_EQ(ShownMessages().size(), 2) << "positions outside the collection are reported";

        EXPECT_EQ(kind.indexFromID(kind.lastID), kind.count);
        // -7 is neither a position nor the 0 that stands for not found, so any write to the
        // variable by a failed test would show up.
        int32_t position = -7;
        EXPECT_TRUE(kind.isValidID(kind.lastID, position));
        EXPECT_EQ(position, kind.count);
        position = -7;
        ui().messageBoxes.clear();
        EXPECT_FALSE(kind.isValidID(999, position));
        EXPECT_FALSE(kind.isValidID(0, position));
        EXPECT_EQ(position, -7) << "the caller's position stays";
        EXPECT_TRUE(ShownMessages().isEmpty()) << "the validity test is silent";
        // Unlike the validity test, the index lookup reports an unknown ID. It returns 0, a value
        // that the lookup by position in turn answers with no object.
        EXPECT_EQ(kind.indexFromID(999), 0);
        EXPECT_EQ(ShownMessages(), QStringList{kind.notFound});
        ui().messageBoxes.clear();
        // The flag changes the reporting and not the result: the same unknown ID still gives 0,
        // but no message appears.
        dbs->setBlnLoadingSchema(true);
        EXPECT_EQ(kind.indexFromID(999), 0);
        dbs->setBlnLoadingSchema(false);
        EXPECT_TRUE(ShownMessages().isEmpty());
    }
}

TEST_F(BoxCollectionTest, TableRootNamesFollowCaseThePassedOverTableAndTheReferencesPrefix)
{
    // Orders takes the prefix "ab" before its root name; then a second
    // table may have the root name Orders.
    udtTableProperties record = orders->udtTableProperties();
    // The record is a copy, so the changed flag takes effect only when the whole record is handed
    // back through the setter.
    record.blnUsePrimaryKeyReferencesPrefix = true;
    orders->setUdtTableProperties(record);
    QString prefix = QStringLiteral("ab");
    orders->setStrPrimaryKeyReferencesPrefix(prefix);
    // The root name is now prefix plus name, "ab" + "Orders". Every expected value below builds on
    // this, so the test stops here if it does not hold.
    ASSERT_EQ(orders->strRootName(), QStringLiteral("abOrders"));
    // "ORDERS" is free because the first table now counts as "abOrders". The check that follows
    // makes sure that the name was taken over letter for letter.
    CTable* second = AddTable(QStringLiteral("ORDERS"));
    ASSERT_EQ(second->strRootName(), QStringLiteral("ORDERS"));

    // The asking ID names the table to leave out of the comparison, and 0 leaves none out.
    // "orders" with 0 is a duplicate through the second table; "Orders" asked by that second table
    // is not, since the first one is called "abOrders".
    const struct {
        QString root;
        int32_t askingID;
        bool duplicate;
    } cases[] = {
        {QStringLiteral("orders"), 0, true},                      // any case
        {QStringLiteral("Orders"), second->lngTableID(), false},  // the asking table does not count
        {QStringLiteral("ABORDERS"), second->lngTableID(), true}, // the prefix is part of the root name
        {QStringLiteral("abOrders"), orders->lngTableID(), false},
        {QStringLiteral("Customers "), 0, false},                 // nothing is trimmed
        {QStringLiteral("customers"), 0, true},
    };
    ui().messageBoxes.clear();
    for (const auto& c : cases)
        EXPECT_EQ(dbs->IsDuplicateTableRootName(c.root, c.askingID), c.duplicate) << c.root.toStdString();
    EXPECT_TRUE(ShownMessages().isEmpty()) << "the duplicate test logs nothing";

    // By root name the first match in collection order, unless passed over.
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("ABORDERS"), false, 0), orders);
    // This finds the second table although the first was created as Orders: the search compares
    // the full root name, prefix included, and ignores letter case.
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("Orders"), false, 0), second);
    // With the table itself passed over nothing else is called "abOrders", so the result is null
    // and one message is logged. It is the sole message, which also shows that the two successful
    // lookups before it were silent.
    EXPECT_EQ(dbs->GetTableFromName(QStringLiteral("abOrders"), false, orders->lngTableID()), nullptr);
    EXPECT_EQ(ShownMessages(),
              QStringList{QStringLiteral("CDatabaseSchema::GetTableFromName().  Error.\r\nTable Not Found: abOrders")});
}

TEST_F(BoxCollectionTest, AnEmptyRootNameIsValidOnlyForATableWithAReferencesPrefix)
{
    // The view's name is there to collide with a table name: tables and views are checked against
    // each other, so "SALES" is refused for a table.
    CView* view = AddView(QStringLiteral("Sales"));
    QString prefix = QStringLiteral("ab");
    udtTableProperties record = orders->udtTableProperties();
    record.blnUsePrimaryKeyReferencesPrefix = true;
    orders->setUdtTableProperties(record);
    orders->setStrPrimaryKeyReferencesPrefix(prefix);
    // Each case passes an empty root name along with the full name built from it. Acceptance takes
    // three things together: the ID is that of a table, that table uses a references prefix, and
    // the built name is neither empty nor taken.
    const struct {
        int32_t id;
        QString built;
        bool valid;
    } cases[] = {
        {orders->lngTableID(), QStringLiteral("abNew"), true},
        {orders->lngTableID(), QStringLiteral("SALES"), false},       // taken by the view, any case
        {orders->lngTableID(), QString(), false},                     // an empty name is always taken
        {customers->lngTableID(), QStringLiteral("abNew"), false},    // no prefix
        {view->lngViewID(), QStringLiteral("abNew"), false},          // not a table
    };
    for (const auto& c : cases)
        EXPECT_EQ(dbs->IsValidTableViewName(c.id, QString(), c.built), c.valid) << c.built.toStdString();
}

// ---- Capacity -----------------------------------------------------------------------------

TEST_F(BoxCollectionTest, CapacityLimitsAndTheirRefusalsWhileLoading)
{
    // What differs between the kinds: the limit, how to add, count and ask, how to load a
    // container, and the texts that the refusal message is put together from.
    struct Kind {
        QString plural;
        int32_t limit;
        std::function<void(int32_t)> addOne;
        std::function<int32_t()> count;
        std::function<bool(QString&)> canAdd;
        std::function<void(const pugi::xml_node&)> load;
        QString item;
        QString heading;
    };
    // The names carry the running number, so that the mass-produced boxes differ from one another.
    // The headings are compared character by character and are not alike: the one for views ends
    // in "Errors" without a full stop.
    const Kind kinds[] = {
        {"Tables", 300, [&](int32_t i) { AddTable(QStringLiteral("T") + QString::number(i)); },
         [&] { return dbs->lngTableCount(); }, [&](QString& m) { return DocumentAdding::CanIAddAnotherTable(*dbs, m); },
         [&](const pugi::xml_node& c) { dbs->LoadAllTables(c, QStringLiteral("Loading")); }, "Table",
         "CDatabaseSchema::LoadTable().  Error."},
        {"Views", 300, [&](int32_t i) { AddView(QStringLiteral("V") + QString::number(i)); },
         [&] { return dbs->lngViewCount(); }, [&](QString& m) { return DocumentAdding::CanIAddAnotherView(*dbs, m); },
         [&](const pugi::xml_node& c) { DocumentFileSections::LoadAllViews(*dbs, c, false, QStringLiteral("Loading")); }, "View",
         "CDatabaseSchema::LoadView().  Errors"},
        {"Comments", 600, [&](int32_t i) { AddComment(QStringLiteral("C") + QString::number(i)); },
         [&] { return dbs->lngCommentCount(); },
         [&](QString& m) { return DocumentAdding::CanIAddAnotherComment(*dbs, m); },
         [&](const pugi::xml_node& c) { dbs->LoadAllComments(c, QStringLiteral("Loading")); }, "Comment",
         "CDatabaseSchema::LoadComment().  Error."},
    };
    // All kinds fill the same document one after the other. The views can still be added when the
    // tables already stand above their limit, which shows that each collection is counted on its
    // own.
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.plural.toStdString());
        // Filling starts from what the document already holds. For tables that is 2, so the loop
        // runs from 2 to 298 and adds 297, which makes 299, one below the limit of 300.
        for (int32_t i = kind.count(); i < kind.limit - 1; ++i)
            kind.addOne(i);
        const QString limit = QStringLiteral("A Database Schema can contain a maximum of ") + QString::number(kind.limit)
                              + QLatin1Char(' ') + kind.plural + QLatin1Char('.');
        // The text starts out non-empty so that the check for an empty message proves that a
        // positive answer clears it.
        QString message = QStringLiteral("stale");
        EXPECT_TRUE(kind.canAdd(message));
        EXPECT_TRUE(message.isEmpty());

        // One below the limit: the first item is read, the second refused
        // once, and nothing after it is looked at (the misspelt item is not
        // reported).
        XMLDocument xml;
        // Four items follow the white space: one that fits, one that is refused, one in lower case
        // and one more. Had reading gone on after the refusal, the lower-case item would have
        // added an unknown node message and the last one a second refusal.
        ASSERT_TRUE(xml.LoadXML(QStringLiteral("<C>\r\n<") + kind.item + QStringLiteral("/><") + kind.item
                                + QStringLiteral("/><") + kind.item.toLower() + QStringLiteral("/><") + kind.item
                                + QStringLiteral("/></C>")));
        ui().Clear();
        // The counter is noted before loading because its growth tells how many IDs were handed
        // out: one for the item that was read, none for the refused one.
        const int32_t counterBefore = dbs->GetCurrentNewSchemaObjectIndex();
        kind.load(xml.doc().first_child());
        EXPECT_EQ(kind.count(), kind.limit);
        EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counterBefore + 1) << "a refused item takes no ID";
        const QString refusal = kind.heading + CRLF + limit + CRLF + CRLF + QStringLiteral("The rest of the ")
                                + kind.plural + QStringLiteral(" will not be loaded.");
        EXPECT_EQ(ShownMessages(), QStringList{refusal});
        // The progress display is brought to its end even though the reading broke off early, so
        // no half-way percentage stays on show.
        EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Loading 100%"));

        // At the limit and one above it.
        EXPECT_FALSE(kind.canAdd(message));
        EXPECT_EQ(message, limit);
        // The refusal has to hold for a count beyond the limit as well, not just for one equal to
        // it. The message is emptied first so that its text must be written anew.
        kind.addOne(kind.limit);
        message.clear();
        EXPECT_FALSE(kind.canAdd(message));
        EXPECT_EQ(message, limit);
    }

    // A container refused at its limit stops only itself: the file's later
    // containers are still read.
    XMLDocument xml;
    // Tables already stands above its limit, so its single item is refused at once. The lower-case
    // item under Triggers is a probe: its unknown node message can appear only if the reader went
    // on past Tables and Comments.
    ASSERT_TRUE(xml.LoadXML(QStringLiteral("<DatabaseSchemaObjects><Tables><Table/></Tables>"
                                           "<Comments></Comments><Triggers><table/></Triggers>"
                                           "</DatabaseSchemaObjects>")));
    const int32_t tables = dbs->lngTableCount();
    ui().Clear();
    dbs->setBlnLoadingSchema(true);
    DocumentFileSections::LoadDatabaseSchemaObjects(*dbs, xml.doc().first_child(), false);
    dbs->setBlnLoadingSchema(false);
    EXPECT_EQ(dbs->lngTableCount(), tables);
    // The size is asserted because the next lines index the list; fewer than two messages would
    // read past its end.
    ASSERT_EQ(ShownMessages().size(), 2);
    EXPECT_TRUE(ShownMessages()[0].startsWith(QStringLiteral("CDatabaseSchema::LoadTable().  Error.")));
    EXPECT_EQ(ShownMessages()[1], QStringLiteral("CDatabaseSchema::LoadAllTriggers( ).\r\nError.  Unknown Node Type: table"));
}

// ---- Sections of the document file -----------------------------------------------------------

TEST_F(BoxCollectionTest, SectionsReadBackToTheSameBytesWithFreshIDsStacksAndNegativePositions)
{
    // The third table lets the order be changed to something that is neither the order of creation
    // nor its reverse.
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true));
    // Tables stacked Orders, Lines, Customers (bottom first).
    std::unique_ptr<CTable> bottom = dbs->RemoveAt<CTable>(1);
    // RemoveAt hands over ownership and Append takes it back, so Customers stays the same object
    // and merely moves from first to last. The fixture's customers pointer can therefore still be
    // used for the views below.
    dbs->Append(std::move(bottom));
    CView* first = AddCustomerView(QStringLiteral("First"));
    AddCustomerView(QStringLiteral("Second"));
    AddCustomerView(QStringLiteral("Third"));
    DocumentLayout::BringViewToFront(*dbs, first->lngViewID());
    const std::vector<int32_t> stack = dbs->lngViewZOrderIndexes();
    // The stack lists 1-based positions in the view collection, back to front. Bringing the first
    // view to the front moves 1 to the end and leaves the collection itself alone. An order other
    // than 1, 2, 3 is needed, as a stack merely rebuilt in file order would otherwise pass.
    ASSERT_EQ(stack, (std::vector<int32_t>{2, 3, 1}));
    AddComment(QStringLiteral("Back"));
    AddComment(QStringLiteral("Middle"));
    AddComment(QStringLiteral("Front"));

    // The first item of each section moved off the canvas to negative
    // coordinates, as an older file may hold them.
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadBytes(SaveSections(*dbs)));
    for (const char* section : {"Tables", "Views", "Comments"}) {
        const pugi::xml_node container = xml.doc().first_child().child(section);
        // The first child of a container may be white space or a comment, so the search asks for
        // the first element.
        const pugi::xml_node item = container.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        std::vector<pugi::xml_attribute> left = AttributesNamed(item, "lngLeft");
        std::vector<pugi::xml_attribute> top = AttributesNamed(item, "lngTop");
        // Exactly one match per item is required. With more than one, the front entry might belong
        // to some inner part and the box itself would not move.
        ASSERT_EQ(left.size(), 1u) << section;
        ASSERT_EQ(top.size(), 1u) << section;
        // A pugixml attribute is a handle into the document, so setting the value through the copy
        // in the vector changes the XML itself.
        left.front().set_value("-25");
        // This is the smallest value a 32-bit signed integer can hold, the outer edge of what the
        // position fields can take.
        top.front().set_value("-2147483648");
    }
    // The bytes are taken after the edit, so they hold the negative positions and serve both as
    // input and as the text that the second save has to match.
    const QByteArray bytes = xml.ToBytes();

    CDatabaseSchema loaded;
    loaded.setFrmTarget(&window);
    // Drawing 50 numbers first makes the first loaded object get 51. IDs carried over from the
    // saved document, or a counter that started again at 1, would then be noticed.
    for (int i = 0; i < 50; ++i)
        loaded.lngNewSchemaObjectIndex();
    ui().messageBoxes.clear();
    LoadSections(loaded, bytes);
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('|')).toStdString();

    // Every object has a fresh ID from the loading document's counter, in
    // file order.
    std::vector<int32_t> ids;
    // The IDs are collected in the order in which the sections are read. Three tables, three views
    // and three comments give 51 to 59 without a gap.
    for (const CTable* table : loaded.Tables())
        ids.push_back(table->lngTableID());
    for (const CView* view : loaded.Views())
        ids.push_back(view->lngViewID());
    for (const CComment* comment : loaded.Comments())
        ids.push_back(comment->lngCommentID());
    EXPECT_EQ(ids, (std::vector<int32_t>{51, 52, 53, 54, 55, 56, 57, 58, 59}));
    // The counter standing at 59 shows that loading took no number beyond the nine objects.
    EXPECT_EQ(loaded.GetCurrentNewSchemaObjectIndex(), 59);

    // Order and stacking.
    QStringList tables;
    for (const CTable* table : loaded.Tables())
        tables.append(table->strTableName());
    EXPECT_EQ(tables, (QStringList{QStringLiteral("Orders"), QStringLiteral("Lines"), QStringLiteral("Customers")}));
    QStringList views;
    for (const CView* view : loaded.Views())
        views.append(view->strViewName());
    EXPECT_EQ(views, (QStringList{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}));
    // The collection comes back in file order while the stack still has the first view on top, so
    // the two orders are kept apart from each other through the file.
    EXPECT_EQ(loaded.lngViewZOrderIndexes(), stack);
    QStringList comments;
    for (const CComment* comment : loaded.Comments())
        comments.append(comment->strCommentTitle());
    EXPECT_EQ(comments, (QStringList{QStringLiteral("Back"), QStringLiteral("Middle"), QStringLiteral("Front")}));

    // Negative positions are read as written.
    EXPECT_EQ(loaded.clsTable(1)->udtTableProperties().lngLeft, -25);
    EXPECT_EQ(loaded.clsTable(1)->udtTableProperties().lngTop, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(loaded.clsView(1)->udtViewProperties().lngLeft, -25);
    EXPECT_EQ(loaded.clsView(1)->udtViewProperties().lngTop, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(loaded.clsComment(1)->lngLeft(), -25);
    EXPECT_EQ(loaded.clsComment(1)->lngTop(), std::numeric_limits<int32_t>::min());

    // Both texts are cut into lines so that a difference is reported with its line number. The
    // line counts are asserted first because the loop indexes both lists by the same number.
    const QStringList again = QString::fromUtf8(SaveSections(loaded)).split(CRLF);
    const QStringList lines2 = QString::fromUtf8(bytes).split(CRLF);
    ASSERT_EQ(again.size(), lines2.size());
    for (qsizetype i = 0; i < lines2.size(); ++i)
        EXPECT_EQ(again[i], lines2[i]) << "line " << i;
}

TEST_F(BoxCollectionTest, ContainersLayOutTheirItemsAndSkipOtherNodes)
{
    const QString banner(80, QLatin1Char('='));
    // Each row holds the save and load calls of one section. They take the document as an
    // argument, as every round works on a new empty one.
    const struct {
        QString title;
        std::function<bool(CDatabaseSchema&, pugi::xml_node)> save;
        std::function<void(CDatabaseSchema&, const pugi::xml_node&)> load;
        QString item;
    } kinds[] = {
        {"Tables", [](CDatabaseSchema& d, pugi::xml_node p) { return d.SaveAllTables(p, QStringLiteral("\t"), "S"); },
         [](CDatabaseSchema& d, const pugi::xml_node& c) { d.LoadAllTables(c, "L"); }, "Table"},
        {"Views", [](CDatabaseSchema& d, pugi::xml_node p) { return DocumentFileSections::SaveAllViews(d, p, QStringLiteral("\t"), "S"); },
         [](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllViews(d, c, true, "L"); }, "View"},
        {"Comments", [](CDatabaseSchema& d, pugi::xml_node p) { return DocumentFileSections::SaveAllComments(d, p, QStringLiteral("\t"), "S"); },
         [](CDatabaseSchema& d, const pugi::xml_node& c) { d.LoadAllComments(c, "L"); }, "Comment"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.title.toStdString());
        // An empty collection still writes its banner and container.
        CDatabaseSchema empty;
        XMLDocument xml;
        pugi::xml_node parent = xml.doc().append_child("P");
        ui().Clear();
        EXPECT_TRUE(kind.save(empty, parent));
        // The indentation passed in is one tab, and the section's lines stand at two. The text is
        // matched in full, with the blank line that an empty container holds between its tags.
        EXPECT_EQ(xml.ToString(), QStringLiteral("<P>\t\t\r\n\t\t<!-- ") + banner + QStringLiteral(" -->\r\n\t\t<!-- ")
                                      + kind.title + QStringLiteral(" -->\r\n\t\t<!-- ") + banner
                                      + QStringLiteral(" -->\r\n\t\t<") + kind.title + QStringLiteral(">\r\n\t\t\r\n\t\t</")
                                      + kind.title + QStringLiteral(">\r\n</P>"));
        // Saving shows the start and the end even when there is nothing to save, in contrast to
        // loading a container without children further down.
        EXPECT_EQ(ui().statusTexts, (QStringList{QStringLiteral("S 0%"), QStringLiteral("S 100%")}));

        // An item element in another letter case is reported and skipped;
        // text and comments pass silently. White space alone shows the
        // percentages and adds nothing.
        const QString lower = kind.item.toLower();
        ASSERT_TRUE(xml.LoadXML(QStringLiteral("<C>\r\n<!-- note --><") + lower + QStringLiteral("/>\r\n</C>")));
        ui().Clear();
        kind.load(empty, xml.doc().first_child());
        // The three counts are added up so that an object landing in any of the collections would
        // be noticed, not just one of the kind being loaded.
        EXPECT_EQ(empty.lngTableCount() + empty.lngViewCount() + empty.lngCommentCount(), 0);
        EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CDatabaseSchema::LoadAll") + kind.title
                                               + QStringLiteral("( ).\r\nError.  Unknown Node Type: ") + lower});
        // Taking the front or back of an empty list is not allowed in Qt, so the list is asserted
        // to have entries first.
        ASSERT_FALSE(ui().statusTexts.isEmpty());
        EXPECT_EQ(ui().statusTexts.front(), QStringLiteral("L 0%"));
        EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("L 50%")));
        EXPECT_EQ(ui().statusTexts.back(), QStringLiteral("L 100%"));
        ASSERT_TRUE(xml.LoadXML(QStringLiteral("<C/>")));
        ui().Clear();
        kind.load(empty, xml.doc().first_child());
        EXPECT_TRUE(ui().statusTexts.isEmpty()) << "a container without children shows nothing";
    }
}

// ---- Snapshot copies -------------------------------------------------------------------------

TEST_F(BoxCollectionTest, SnapshotsKeepIDsOrderSelectionOrderLastHitsAndTheViewStack)
{
    // Three boxes of each kind; the views and comments placed apart for the
    // hit tests.
    CTable* lines = AddTable(QStringLiteral("Lines"));
    std::vector<CView*> views;
    std::vector<CComment*> comments;
    // Views start at 20, 170 and 320 and are 100 wide, so 50 stays free between neighbours. The
    // comments use the same left edges lower down. A point within a box thus meets that box and no
    // other.
    for (int32_t i = 0; i < 3; ++i) {
        CView* view = AddView(QStringLiteral("V") + QString::number(i));
        udtViewProperties record = view->udtViewProperties();
        record.lngLeft = 20 + 150 * i;
        record.lngTop = 300;
        record.lngWidth = 100;
        record.lngHeight = 40;
        view->setUdtViewProperties(record);
        views.push_back(view);
        CComment* comment = AddComment(QStringLiteral("C") + QString::number(i));
        comment->SetCommentSize(40, 100);
        comment->setLngLeft(20 + 150 * i);
        comment->setLngTop(500);
        comments.push_back(comment);
    }
    // The stack becomes 2, 3, 1. When the view at position 2 is removed later, position 3 moves
    // down to 2 and what remains is 2, 1.
    DocumentLayout::BringViewToFront(*dbs, views[0]->lngViewID());

    // Selected out of creation order; the second of each kind then leaves
    // its collection without being deselected.
    for (int32_t i : {2, 1, 0}) {
        dbs->SetSelectedView(views[size_t(i)]->lngViewID(), true, false, false, false);
        dbs->SetSelectedComment(comments[size_t(i)]->lngCommentID(), true, false, false, false);
    }
    // Tables are selected in an order that differs from their positions too, with Customers, the
    // one to be removed, in the middle.
    for (CTable* table : {lines, customers, orders})
        dbs->SetSelectedTable(table->lngTableID(), true, false, false, false);
    // The IDs have to be read now: the removals below destroy these three objects, and the
    // pointers to them must not be used afterwards.
    const int32_t goneView = views[1]->lngViewID();
    const int32_t goneComment = comments[1]->lngCommentID();
    const int32_t goneTable = customers->lngTableID();
    // RemoveAt gives back the owning pointer, which lives to the end of the statement, so the
    // object is cleared and then destroyed. Positions are 1-based: the view and the comment at
    // index 1 of the vectors stand at 2, Customers at 1.
    dbs->RemoveAt<CView>(2)->Clear();
    dbs->RemoveAt<CComment>(2)->Clear();
    dbs->RemoveAt<CTable>(1)->Clear();
    // The counts stay at 3 because the selection is a list of IDs of its own, which removing an
    // object does not touch. Each list now holds one ID without an object, the state that the
    // snapshot has to cope with.
    ASSERT_EQ(dbs->lngSelectedViewCount(), 3);
    ASSERT_EQ(dbs->lngSelectedCommentCount(), 3);
    ASSERT_EQ(dbs->lngSelectedTableCount(), 3);

    // Lists the objects in collection order and marks those whose own selected flag is set. The
    // next lambda reads the document's list of selected IDs instead, so the two together show
    // whether flags and lists agree.
    auto ids = [](const CDatabaseSchema& d) {
        QStringList all;
        for (const CTable* t : d.Tables())
            all << QStringLiteral("t") + QString::number(t->lngTableID()) + (t->blnSelected() ? "*" : "");
        for (const CView* v : d.Views())
            all << QStringLiteral("v") + QString::number(v->lngViewID()) + (v->blnSelected() ? "*" : "");
        for (const CComment* c : d.Comments())
            all << QStringLiteral("c") + QString::number(c->lngCommentID()) + (c->blnSelected() ? "*" : "");
        return all;
    };
    // The last hits go into one final entry, so that a comparison can take them alone with back()
    // while the IDs before it are expected to differ.
    auto selection = [](const CDatabaseSchema& d) {
        QStringList all;
        for (int32_t j = 1; j <= d.lngSelectedTableCount(); ++j)
            all << QStringLiteral("t") + QString::number(d.lngSelectedTableID(j));
        for (int32_t j = 1; j <= d.lngSelectedViewCount(); ++j)
            all << QStringLiteral("v") + QString::number(d.lngSelectedViewID(j));
        for (int32_t j = 1; j <= d.lngSelectedCommentCount(); ++j)
            all << QStringLiteral("c") + QString::number(DocumentSelection::lngSelectedCommentID(d, j));
        all << QStringLiteral("hits %1 %2 %3").arg(d.lngLastHitTableID()).arg(d.lngLastHitViewID()).arg(d.lngLastHitCommentID());
        return all;
    };
    QStringList expectedSelection;
    for (const CTable* table : {lines, orders})
        expectedSelection << QStringLiteral("t") + QString::number(table->lngTableID());
    // The views and comments were selected as 2, 1, 0. With 1 gone, 2 and 0 remain in that order,
    // which is not the order of the collection.
    for (size_t i : {2u, 0u})
        expectedSelection << QStringLiteral("v") + QString::number(views[i]->lngViewID());
    for (size_t i : {2u, 0u})
        expectedSelection << QStringLiteral("c") + QString::number(comments[i]->lngCommentID());

    // A recording hit test keeps one last hit: one snapshot after a view
    // hit (with a table's last hit set beside it), one after a comment hit.
    QString name;
    QString description;
    QString text;
    const struct {
        const char* what;
        std::function<void()> hit;
    } cases[] = {
        {"view hit", [&] {
             ASSERT_TRUE(dbs->PerformViewHitTest(330, 310, true, name, description));
             // This comes after the hit test because a recording hit test leaves just its own last
             // hit behind. The snapshot then has two last hits to carry at once.
             dbs->setLngLastHitTableID(orders->lngTableID());
         }},
        {"comment hit", [&] { ASSERT_TRUE(dbs->PerformCommentHitTest(30, 510, true, text)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.hit();
        // The three records are taken before the snapshot and serve twice: for comparison with the
        // copy, and with the document itself after the restore.
        const QStringList objects = ids(*dbs);
        const QStringList held = selection(*dbs);
        const std::vector<int32_t> stack = dbs->lngViewZOrderIndexes();
        ASSERT_EQ(stack, (std::vector<int32_t>{2, 1}));

        ui().messageBoxes.clear();
        std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
        EXPECT_TRUE(ShownMessages().isEmpty()) << "a missing ID is dropped without a not-found line";
        // The IDs must be the same as in the document, unlike after a file load, where every
        // object gets a fresh one. Selection, last hits and the saved state all refer to objects
        // by ID.
        EXPECT_EQ(ids(*snapshot), objects);
        // Only the hits entry is taken from the document's own record. In the first case that
        // record still has the IDs of the removed objects, which the copy must lack.
        EXPECT_EQ(selection(*snapshot), QStringList(expectedSelection) << held.back())
            << "the selection keeps its order; IDs without an object are dropped";
        EXPECT_EQ(snapshot->lngViewZOrderIndexes(), stack);
        EXPECT_FALSE(snapshot->IsViewSelected(goneView));
        EXPECT_FALSE(snapshot->IsCommentSelected(goneComment));
        EXPECT_FALSE(snapshot->IsTableSelected(goneTable));

        // The document changes its selection, last hits and stack; the
        // restore brings the snapshot's back.
        dbs->DeselectAllObjects(true, false, false);
        dbs->SetSelectedComment(comments[2]->lngCommentID(), true, false, false, false);
        // The first view is on top, so sending it to the back turns 2, 1 into 1, 2. The restore
        // thus has a real change to undo.
        DocumentLayout::SendViewToBack(*dbs, views[0]->lngViewID());
        // The snapshot is lent as a plain pointer; the test keeps ownership and it is destroyed at
        // the end of the round.
        dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
        EXPECT_TRUE(ShownMessages().isEmpty());
        EXPECT_EQ(ids(*dbs), objects);
        // The restored document has the shortened selection too, without the IDs of the removed
        // objects, and the second case starts from it.
        EXPECT_EQ(selection(*dbs), QStringList(expectedSelection) << held.back());
        EXPECT_EQ(dbs->lngViewZOrderIndexes(), stack);
        // Both cases share the document, so the last hits are wiped to keep the first case's table
        // and view hits out of the second.
        dbs->ClearAllLastHitFlags();
    }
}
