// The object containers of the document file for unique constraints,
// foreign keys, views, stored procedures, functions and triggers: their
// layout, a round trip, unknown children, the capacity and per-table
// limits, and the stacking of views.

#include "CFunction.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaKeysInternal.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CStoredProcedure.h"
#include "model/TriggerTestFixture.h"
#include "modUtilities.h"

#include <functional>

namespace {

using textconstants::CRLF;

// Drives the save and load functions of six object kinds and compares their XML, message boxes and
// status texts exactly with literals. ContainerKinds turns the kinds into rows of callbacks, so
// the tests of empty containers and unknown children run the same checks on each. For the round
// trip, SaveAll and LoadAll work on whole documents and handle tables first, because constraints,
// keys and triggers refer to them. The remaining tests fill the fixture's document up to its
// limits, reorder its views or break a view join. What the user interface receives accumulates in
// ui(), so it has to be cleared before the step whose output is checked.
const QString kBannerRule(80, QLatin1Char('='));

// The banner and the empty container a writer gives under a parent at no
// indentation.
QString EmptyObjectContainer(const QString& title, const QString& container)
{
    // The text is compared character for character, so the tab before the first line break and the
    // tab-only line inside the element count too. With "<P>" in front, the first line reads "<P>"
    // and a tab.
    return QStringLiteral("\t\r\n\t<!-- ") + kBannerRule + QStringLiteral(" -->\r\n\t<!-- ") + title
           + QStringLiteral(" -->\r\n\t<!-- ") + kBannerRule + QStringLiteral(" -->\r\n\t<") + container
           + QStringLiteral(">\r\n\t\r\n\t</") + container + QStringLiteral(">\r\n");
}

// One row of the shared checks: how a kind is spelled in the file and how it is written and read.
struct ContainerKind {
    // Heading in the banner; it may contain a space, as "Unique Constraints" does, while the
    // element name cannot.
    QString title;
    QString container;
    // Element name of a single object, in the exact case the loader expects.
    QString item;
    // Receives the parent element and appends banner and container to it.
    std::function<bool(CDatabaseSchema&, pugi::xml_node)> save;
    // Receives the container element itself, not its parent, so a test can hand in an element of
    // another name.
    std::function<void(CDatabaseSchema&, const pugi::xml_node&)> load;
};

// Gives the rows in file order. The foreign key row calls a member of the document and passes
// true, which also checks the joins of the views once the keys are read; in a document without
// views that check finds nothing to report.
std::vector<ContainerKind> ContainerKinds()
{
    // Text in front of the percentage, giving "Now Saving 0%". The lambdas capture it by value
    // because they are called after this function has returned and its locals are gone.
    const QString s = QStringLiteral("Now Saving");
    const QString l = QStringLiteral("Now Loading");
    return {
        {"Unique Constraints", "UniqueConstraints", "UniqueConstraint",
         [s](CDatabaseSchema& d, pugi::xml_node p) { return DocumentFileSections::SaveAllUniqueConstraints(d, p, QString(), s); },
         [l](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllUniqueConstraints(d, c, l); }},
        {"Foreign Keys", "ForeignKeys", "ForeignKey",
         [s](CDatabaseSchema& d, pugi::xml_node p) { return DocumentFileSections::SaveAllForeignKeys(d, p, QString(), s); },
         [l](CDatabaseSchema& d, const pugi::xml_node& c) { d.LoadAllForeignKeys(c, true, l); }},
        {"Views", "Views", "View", [s](CDatabaseSchema& d, pugi::xml_node p) { return DocumentFileSections::SaveAllViews(d, p, QString(), s); },
         [l](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllViews(d, c, l); }},
        {"Stored Procedures", "StoredProcedures", "StoredProcedure",
         [s](CDatabaseSchema& d, pugi::xml_node p) { return DocumentFileSections::SaveAllStoredProcedures(d, p, QString(), s); },
         [l](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllStoredProcedures(d, c, l); }},
        {"Functions", "Functions", "Function",
         [s](CDatabaseSchema& d, pugi::xml_node p) { return DocumentFileSections::SaveAllFunctions(d, p, QString(), s); },
         [l](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllFunctions(d, c, l); }},
        {"Triggers", "Triggers", "Trigger",
         [s](CDatabaseSchema& d, pugi::xml_node p) { return DocumentFileSections::SaveAllTriggers(d, p, QString(), s); },
         [l](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllTriggers(d, c, l); }},
    };
}

} // namespace

// Fixture that adds saving and loading of a whole document, and helpers that put procedures and
// functions into dbs. Customers and orders come from the base fixtures.
class ObjectContainerTest : public TriggerTest {
protected:
    // Every container in the order of the document file, tables first.
    static QByteArray SaveAll(CDatabaseSchema& document)
    {
        // The checks here are EXPECT, not ASSERT, because ASSERT returns without a value and so
        // does not compile in a function that returns bytes.
        XMLDocument xml;
        // LoadAll looks this root up by name; with a different name there it would get null nodes
        // and load nothing.
        pugi::xml_node root = xml.doc().append_child("DatabaseSchemaObjects");
        document.SaveAllTables(root, QString(), QStringLiteral("Now Saving: Tables"));
        EXPECT_TRUE(DocumentFileSections::SaveAllUniqueConstraints(document, root, QString(), QStringLiteral("Now Saving: Unique Constraints")));
        EXPECT_TRUE(DocumentFileSections::SaveAllForeignKeys(document, root, QString(), QStringLiteral("Now Saving: Foreign Keys")));
        EXPECT_TRUE(DocumentFileSections::SaveAllViews(document, root, QString(), QStringLiteral("Now Saving: Views")));
        EXPECT_TRUE(DocumentFileSections::SaveAllStoredProcedures(document, root, QString(), QStringLiteral("Now Saving: Stored Procedures")));
        EXPECT_TRUE(DocumentFileSections::SaveAllFunctions(document, root, QString(), QStringLiteral("Now Saving: Functions")));
        EXPECT_TRUE(DocumentFileSections::SaveAllTriggers(document, root, QString(), QStringLiteral("Now Saving: Triggers")));
        return xml.ToBytes();
    }
    // Reads the containers in the order SaveAll wrote them. A failed ASSERT leaves just this
    // function, so the calling test goes on with an empty document and then fails on its counts.
    static void LoadAll(CDatabaseSchema& document, const QByteArray& bytes)
    {
        XMLDocument xml;
        ASSERT_TRUE(xml.LoadBytes(bytes));
        const pugi::xml_node root = xml.doc().child("DatabaseSchemaObjects");
        // The loading state has to span the whole sequence, and it is switched off again at the
        // end so that the document behaves normally for the checks that follow.
        document.setBlnLoadingSchema(true);
        document.LoadAllTables(root.child("Tables"), QStringLiteral("Now Loading: Tables"));
        DocumentFileSections::LoadAllUniqueConstraints(document, root.child("UniqueConstraints"), QStringLiteral("Now Loading: Unique Constraints"));
        // False leaves out the check of the view joins: the views are read after the keys, so a
        // fresh document has none to check yet.
        document.LoadAllForeignKeys(root.child("ForeignKeys"), false, QStringLiteral("Now Loading: Foreign Keys"));
        DocumentFileSections::LoadAllViews(document, root.child("Views"), QStringLiteral("Now Loading: Views"));
        DocumentFileSections::LoadAllStoredProcedures(document, root.child("StoredProcedures"), QStringLiteral("Now Loading: Stored Procedures"));
        DocumentFileSections::LoadAllFunctions(document, root.child("Functions"), QStringLiteral("Now Loading: Functions"));
        DocumentFileSections::LoadAllTriggers(document, root.child("Triggers"), QStringLiteral("Now Loading: Triggers"));
        document.setBlnLoadingSchema(false);
    }
    CStoredProcedure* AddProcedure(const QString& root)
    {
        auto object = std::make_unique<CStoredProcedure>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // document owns the object from then on, so the returned pointer must not be deleted.
        CStoredProcedure* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        // The root name goes into both the properties and the SQL text: P1 gives "CREATE PROCEDURE
        // P1", then AS and SELECT 1 on lines of their own.
        added->setUdtStoredProcedureProperties({root, QString(), QStringLiteral("CREATE PROCEDURE ") + root
                                                                     + QStringLiteral("\r\nAS\r\nSELECT 1")});
        return added;
    }
    CFunction* AddFunction(const QString& root)
    {
        // Same sequence as in AddProcedure: link to the document, hand over ownership, then set
        // the properties. F1 gives a body that starts with "CREATE FUNCTION F1()".
        auto object = std::make_unique<CFunction>();
        CFunction* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        added->setUdtFunctionProperties({root, QString(), QStringLiteral("CREATE FUNCTION ") + root
                                                              + QStringLiteral("()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 1 END")});
        return added;
    }
};

// Saving nothing still writes the container and reports a start and an end percentage, whereas
// loading a container without children reports nothing.
TEST_F(ObjectContainerTest, EmptyContainersAreWrittenWithTheirBanners)
{
    CDatabaseSchema empty;
    for (const ContainerKind& kind : ContainerKinds()) {
        SCOPED_TRACE(kind.container.toStdString());
        ui().Clear();
        XMLDocument xml;
        // A bare parent with an empty indentation keeps the expected text free of outer
        // indentation.
        pugi::xml_node parent = xml.doc().append_child("P");
        EXPECT_TRUE(kind.save(empty, parent));
        EXPECT_EQ(xml.ToString(), QStringLiteral("<P>") + EmptyObjectContainer(kind.title, kind.container) + QStringLiteral("</P>"));
        EXPECT_EQ(ui().statusTexts, (QStringList{QStringLiteral("Now Saving 0%"), QStringLiteral("Now Saving 100%")}));
    }
}

// Saves, loads into a second document and saves that again. Equal text shows that nothing was lost
// or reordered, even for properties that have no check of their own here.
TEST_F(ObjectContainerTest, EveryContainerRoundTripsToTheSameBytes)
{
    SilentKey(orders, customers);
    Constraint(customers, {QStringLiteral("Code")});
    CView* first = AddView(QStringLiteral("First"));
    AddView(QStringLiteral("Second"));
    // Moves the first view over the second, so the stack differs from creation order. With the
    // stack left at 1, 2, a loader that ignored the stored order would pass unnoticed.
    DocumentLayout::BringViewToFront(*dbs, first->lngViewID());
    ASSERT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{2, 1}));
    SilentTrigger(customers->lngTableID());
    AddProcedure(QStringLiteral("P1"));
    AddProcedure(QStringLiteral("P2"));
    AddFunction(QStringLiteral("F1"));
    // Drops whatever building the document displayed, so that the check after loading sees
    // messages from loading alone.
    ui().messageBoxes.clear();

    const QByteArray bytes = SaveAll(*dbs);
    CDatabaseSchema loaded;
    loaded.setFrmTarget(&window);
    LoadAll(loaded, bytes);
    // Joins the messages into the failure text, which shows at once what the loader complained
    // about.
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(loaded.lngForeignKeyCount(), 1);
    EXPECT_EQ(loaded.lngUniqueConstraintCount(), 1);
    EXPECT_EQ(loaded.lngViewCount(), 2);
    EXPECT_EQ(loaded.lngViewZOrderIndexes(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(loaded.lngTriggerCount(), 1);
    EXPECT_EQ(loaded.lngStoredProcedureCount(), 2);
    EXPECT_EQ(loaded.lngFunctionCount(), 1);
    // Comparing line by line makes a failure name the line that differs instead of printing two
    // whole files.
    const QStringList again = QString::fromUtf8(SaveAll(loaded)).split(CRLF);
    const QStringList lines = QString::fromUtf8(bytes).split(CRLF);
    EXPECT_EQ(again.size(), lines.size());
    // The size check above does not stop the test, so the loop ends at the shorter list to stay
    // within both.
    for (qsizetype i = 0; i < std::min(lines.size(), again.size()); ++i)
        EXPECT_EQ(again[i], lines[i]) << "line " << i;
}

TEST_F(ObjectContainerTest, UnknownChildrenAreLoggedAndSkipped)
{
    for (const ContainerKind& kind : ContainerKinds()) {
        SCOPED_TRACE(kind.container.toStdString());
        ui().Clear();
        XMLDocument xml;
        // The lower-case name must not match: "view" is not "View". The XML comment in front of it
        // must pass silently, which the single expected message proves.
        ASSERT_TRUE(xml.LoadXML(QStringLiteral("<X>\r\n<!-- c --><") + kind.item.toLower() + QStringLiteral("/></X>")));
        CDatabaseSchema loaded;
        kind.load(loaded, xml.doc().first_child());
        // For views this is "CDatabaseSchema::LoadAllViews( ).", a line break and "Error.  Unknown
        // Node Type: view".
        EXPECT_EQ(ShownMessages(), (QStringList{QStringLiteral("CDatabaseSchema::LoadAll") + kind.container
                                                + QStringLiteral("( ).\r\nError.  Unknown Node Type: ")
                                                + kind.item.toLower()}));
        // Checks just the first and last status, leaving open which percentages appear between
        // them.
        EXPECT_EQ(ui().statusTexts.first(), QStringLiteral("Now Loading 0%"));
        EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Now Loading 100%"));

        // A container without children shows nothing at all.
        ui().Clear();
        ASSERT_TRUE(xml.LoadXML(QStringLiteral("<X/>")));
        kind.load(loaded, xml.doc().first_child());
        EXPECT_TRUE(ui().statusTexts.isEmpty());
    }
}

// Fills each kind to 299, adds the last one allowed and then tries to load two more. All four
// kinds share one document, so the 300 views already present must not count against the triggers
// that follow.
TEST_F(ObjectContainerTest, CapacityLimitsRefuseTheRestOfAContainer)
{
    // The lambdas capture by reference, which holds because the rows are used within this test
    // alone.
    const struct {
        QString plural;
        std::function<void()> addOne;
        // Returns whether one more fits and puts the reason for a refusal into its argument.
        std::function<bool(QString&)> canAdd;
        QString containerText;
        std::function<void(const pugi::xml_node&)> load;
        // Start of the loader's message, kept per row because the wording after the function name
        // differs: "Errors", "Error" or "Error.".
        QString heading;
    } kinds[] = {
        {"Views", [&] { AddView(); }, [&](QString& m) { return DocumentAdding::CanIAddAnotherView(*dbs, m); },
         "<Views><View/><View/></Views>", [&](const pugi::xml_node& c) { DocumentFileSections::LoadAllViews(*dbs, c, QString()); },
         "CDatabaseSchema::LoadView().  Errors"},
        {"Triggers", [&] { NewTrigger(dbs.get()); },
         [&](QString& m) { return DocumentAdding::CanIAddAnotherTrigger(*dbs, m); },
         "<Triggers><Trigger/><Trigger/></Triggers>",
         [&](const pugi::xml_node& c) { DocumentFileSections::LoadAllTriggers(*dbs, c, QString()); },
         "CDatabaseSchema::LoadTrigger().  Errors"},
        {"Stored Procedures", [&] { AddProcedure(QStringLiteral("P")); },
         [&](QString& m) { return DocumentAdding::CanIAddAnotherStoredProcedure(*dbs, m); },
         "<StoredProcedures><StoredProcedure/><StoredProcedure/></StoredProcedures>",
         [&](const pugi::xml_node& c) { DocumentFileSections::LoadAllStoredProcedures(*dbs, c, QString()); },
         "CDatabaseSchema::LoadStoredProcedure().  Error"},
        {"Functions", [&] { AddFunction(QStringLiteral("F")); },
         [&](QString& m) { return DocumentAdding::CanIAddAnotherFunction(*dbs, m); },
         "<Functions><Function/><Function/></Functions>",
         [&](const pugi::xml_node& c) { DocumentFileSections::LoadAllFunctions(*dbs, c, QString()); },
         "CDatabaseSchema::LoadFunction().  Error."},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.plural.toStdString());
        // A leftover text shows that a successful check empties the argument rather than leaving
        // it alone.
        QString message = QStringLiteral("stale");
        // With 299 objects one more is allowed; adding it makes 300, and the next check refuses.
        for (int32_t i = 0; i < 299; ++i)
            kind.addOne();
        EXPECT_TRUE(kind.canAdd(message));
        EXPECT_TRUE(message.isEmpty());
        kind.addOne();
        const QString limit = QStringLiteral("A Database Schema can contain a maximum of 300 ") + kind.plural
                              + QStringLiteral(".");
        EXPECT_FALSE(kind.canAdd(message));
        EXPECT_EQ(message, limit);

        ui().Clear();
        XMLDocument xml;
        ASSERT_TRUE(xml.LoadXML(kind.containerText));
        kind.load(xml.doc().first_child());
        // Two children but one message: the first refusal ends the reading, so the second child is
        // not reported separately.
        EXPECT_EQ(ShownMessages(), QStringList{kind.heading + CRLF + limit + CRLF + CRLF + QStringLiteral("The rest of the ")
                                               + kind.plural + QStringLiteral(" will not be loaded.")});
        // The loaders got an empty prefix, which leaves the space before the percentage. The final
        // status appears even when reading was cut short.
        EXPECT_EQ(ui().statusTexts.last(), QStringLiteral(" 100%"));
    }
}

// Builds up to exactly 50 keys for Customers and then goes one over, with the other table below,
// at and above the limit.
TEST_F(ObjectContainerTest, ATableTakesPartInAtMostFiftyForeignKeys)
{
    CTable* other = AddTable(QStringLiteral("Other"));
    Append(other, Column(QStringLiteral("OtherID"), QStringLiteral("Integer"), true));
    // A key to its own table counts once.
    SilentKey(customers, customers);
    EXPECT_EQ(DocumentKeys::GetTableForeignKeyCount(*dbs, customers->lngTableID()), 1);
    // Adds 49 keys to the self-reference, so Customers has 50 while Orders has 49.
    for (int32_t i = 1; i < 50; ++i)
        SilentKey(orders, customers);
    EXPECT_EQ(DocumentKeys::GetTableForeignKeyCount(*dbs, customers->lngTableID()), 50);
    // Exactly 50 is still allowed; the test is for more than 50.
    EXPECT_FALSE(DocumentKeys::IsTableForeignKeyCountAboveMaximum(*dbs, customers->lngTableID()));
    QString message;
    EXPECT_FALSE(DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(*dbs, *dbs->clsForeignKey(2), message));
    EXPECT_TRUE(message.isEmpty());

    // In the first row Other has a single key. In the second Orders reaches 50 and Customers 51,
    // so just Customers is named: a table at the limit is not over it.
    const struct {
        CTable* child;
        CTable* parent;
        QString tables;
    } cases[] = {
        {other, customers, QStringLiteral("    - Customers\r\n")},
        {orders, customers, QStringLiteral("    - Customers\r\n")},
    };
    for (const auto& c : cases) {
        CForeignKey* key = SilentKey(c.child, c.parent);
        EXPECT_TRUE(DocumentKeys::IsTableForeignKeyCountAboveMaximum(*dbs, customers->lngTableID()));
        message.clear();
        EXPECT_TRUE(DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(*dbs, *key, message));
        EXPECT_EQ(message, QStringLiteral("The following Table(s) exceed the 50 Foreign Key limit:\r\n") + c.tables
                               + CRLF + key->strForeignKeyName() + QStringLiteral(" will be deleted."));
        // Takes the new key, the last in the collection, out again. Customers is back at 50 for
        // the next row, and the key's name has been read before this point.
        dbs->RemoveAt<CForeignKey>(dbs->lngForeignKeyCount());
    }

    // Both tables over the limit: the parent first.
    while (DocumentKeys::GetTableForeignKeyCount(*dbs, other->lngTableID()) < 50)
        SilentKey(other, other);
    // This key brings both tables to 51, so both names appear in the message.
    CForeignKey* both = SilentKey(other, customers);
    message.clear();
    EXPECT_TRUE(DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(*dbs, *both, message));
    EXPECT_EQ(message, QStringLiteral("The following Table(s) exceed the 50 Foreign Key limit:\r\n    - Customers\r\n"
                                      "    - Other\r\n\r\n")
                           + both->strForeignKeyName() + QStringLiteral(" will be deleted."));
}

TEST_F(ObjectContainerTest, AKeyReadOverTheLimitIsDroppedAndTheRestAreRead)
{
    // Saved while it is the sole key, so the XML holds exactly one key between Orders and
    // Customers.
    SilentKey(orders, customers);
    XMLDocument xml;
    {
        XMLDocument saved;
        pugi::xml_node root = saved.doc().append_child("R");
        DocumentFileSections::SaveAllForeignKeys(*dbs, root, QString(), QString());
        // Goes through bytes into a separate document, so the loader gets parsed text as from a
        // file and the saving document can go out of scope.
        ASSERT_TRUE(xml.LoadBytes(saved.ToBytes()));
    }
    // Brings both tables to 50 keys. The one in the XML would be the 51st for each, which is why
    // the message names both.
    for (int32_t i = 1; i < 50; ++i)
        SilentKey(orders, customers);
    const int32_t count = dbs->lngForeignKeyCount();
    ui().Clear();
    dbs->setBlnLoadingSchema(true);
    dbs->LoadAllForeignKeys(xml.doc().first_child().child("ForeignKeys"), false, QStringLiteral("Now Loading"));
    dbs->setBlnLoadingSchema(false);
    // The key that was read must be gone again, with the 50 earlier ones left in place.
    EXPECT_EQ(dbs->lngForeignKeyCount(), count);
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_TRUE(ShownMessages().first().startsWith(QStringLiteral("CDatabaseSchema::LoadForeignKey(")));
    // Compares the fixed parts of the message and leaves out what stands between the parentheses
    // of the function name.
    EXPECT_TRUE(ShownMessages().first().contains(
        QStringLiteral(").  Error.\r\nThe following Table(s) exceed the 50 Foreign Key limit:\r\n    - Customers\r\n    - Orders\r\n")));
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Now Loading 100%"));
}

// The stack lists collection positions, counted from 1, from the back to the front.
TEST_F(ObjectContainerTest, TheViewStackFollowsStoredValuesDeletionsAndMoves)
{
    for (int32_t i = 0; i < 4; ++i)
        AddView();
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{1, 2, 3, 4}));

    // Stored values belong to the views in creation order. For 2, 0, 1 view 4 has no value and
    // counts as 0, so views 2 and 4 come first, then view 3 with 1 and view 1 with 2.
    const struct {
        std::vector<int32_t> stored;
        std::vector<int32_t> stack;
    } sorts[] = {
        {{2, 0, 1}, {2, 4, 3, 1}},      // missing and 0 values go to the bottom in creation order
        {{-3, 5, 5, 1}, {1, 4, 2, 3}},  // negatives count as 0; ties keep creation order
        {{}, {1, 2, 3, 4}},
    };
    for (const auto& s : sorts) {
        std::vector<int32_t> stored = s.stored;
        DocumentLayout::SortAndSaveViewZOrders(*dbs, stored);
        EXPECT_EQ(dbs->lngViewZOrderIndexes(), s.stack);
    }

    // The stack 4, 2, 1, 3 less the view at position 2 is 3, 1, 2.
    std::vector<int32_t> stored{3, 2, 4, 1};
    DocumentLayout::SortAndSaveViewZOrders(*dbs, stored);
    ASSERT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{4, 2, 1, 3}));
    // Taking out view 2 leaves 4, 1, 3, and the views created after it move down one position: 4
    // becomes 3 and 3 becomes 2. The returned pointer keeps the removed view alive to the end of
    // the test.
    std::unique_ptr<CView> removed = dbs->RemoveAt<CView>(2);
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{3, 1, 2}));
    // In the stack 3, 1, 2 view 1 stands second.
    EXPECT_EQ(DocumentLayout::GetViewZOrderPosition(*dbs, 1), 2);

    DocumentLayout::BringViewToFront(*dbs, dbs->clsView(1)->lngViewID());
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{3, 2, 1}));
    DocumentLayout::SendViewToBack(*dbs, dbs->clsView(2)->lngViewID());
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{2, 3, 1}));
    // Sending back a view that is already at the back must leave the stack as it is.
    DocumentLayout::SendViewToBack(*dbs, dbs->clsView(2)->lngViewID());
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{2, 3, 1}));

    // Snapshots carry the stack.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    // Changes the stack to 3, 1, 2 first; otherwise a restore that did nothing would pass.
    DocumentLayout::BringViewToFront(*dbs, dbs->clsView(2)->lngViewID());
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{2, 3, 1}));
}

// A join depends on a key between its two tables. The test checks it first with the key present,
// then through a key load after the key has been removed.
TEST_F(ObjectContainerTest, ViewJoinsWithoutAForeignKeyAreDroppedAfterTheKeysAreRead)
{
    CForeignKey* key = SilentKey(orders, customers);
    CView* joined = AddView(QStringLiteral("Joined"));
    ASSERT_TRUE(AddSource(joined, customers, QStringLiteral("C")));
    // The last argument is the alias of the source that Orders joins to, here Customers under C.
    ASSERT_TRUE(AddSource(joined, orders, QStringLiteral("O"), QStringLiteral("C")));
    ASSERT_EQ(joined->udtFromObject(2).strParentTableAlias, QStringLiteral("C"));
    // Removes messages from building the view, so that the next check covers the validation alone.
    ui().messageBoxes.clear();

    // With a key between the tables the join stays.
    DocumentLoading::ValidateAllViewForeignKeyFollows(*dbs);
    EXPECT_TRUE(ShownMessages().isEmpty());
    EXPECT_EQ(joined->udtFromObject(2).strParentTableAlias, QStringLiteral("C"));

    // Reading keys with the check on: without the key the join goes.
    dbs->RemoveAt<CForeignKey>(dbs->GetForeignKeyIndexFromID(key->lngForeignKeyID()));
    XMLDocument xml;
    // The container holds a line break but no key, which shows that the check of the joins does
    // not depend on a key having been read.
    ASSERT_TRUE(xml.LoadXML(QStringLiteral("<ForeignKeys>\r\n</ForeignKeys>")));
    dbs->LoadAllForeignKeys(xml.doc().first_child(), true, QStringLiteral("Now Loading"));
    // The entry is the view's name and the alias of the lost parent, C, not the alias O of the
    // source that keeps its place.
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("The following Views contain invalid JOINs.\r\n"
                                                          "The JOIN reference will be dropped.\r\n - ")
                                           + joined->strViewName() + QStringLiteral(".C\r\n")});
    // Just the reference to the parent is emptied; Orders is still the second source of the view.
    EXPECT_TRUE(joined->udtFromObject(2).strParentTableAlias.isEmpty());
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Now Loading 100%"));
}
