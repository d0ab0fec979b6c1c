// The document's check constraints and comments: the per-table count and
// renumbering, a document holding both written, read and written again to
// the same bytes, snapshots and in-place restores, the name index after a
// load, and the changed flag.

#include "model/CheckConstraintTestFixture.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaFileInternal.h"

#include "modUtilities.h"
#include "modXMLUtilities.h"
#include "support/FakeBoxRenderer.h"

// Puts check constraints and comments on the fixture's customers and orders tables and follows
// them through renumbering, a round trip, a restore and single changes. SaveObjects and
// LoadObjects are the two halves of the round trip: one writes three containers under a parent
// node, the other reads them into a fresh document, and the tests compare the texts. The document
// owns what is appended to it; the tests keep plain pointers, which also prove that a restore
// refills objects instead of replacing them. The changed flag is shared state, so it is cleared
// just before the step being measured.
class CheckConstraintDocumentTest : public CheckConstraintTest {
protected:
    // The plain pointer is taken before the move, because the unique_ptr is empty once Append has
    // received it. The comment gets its document and a new ID before it is appended; title and
    // text follow when it already belongs there. A null document stands for the fixture's own.
    CComment* AddComment(const QString& title, const QString& text, CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto comment = std::make_unique<CComment>();
        CComment* added = comment.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex());
        target->Append(std::move(comment));
        added->setStrCommentTitle(title);
        added->setClsColumn(text);
        return added;
    }
    // Tables, check constraints and comments, each container as the document
    // file holds it.
    static QString SaveObjects(CDatabaseSchema& document)
    {
        XMLDocument xml;
        pugi::xml_node parent = xml.doc().append_child("DatabaseSchemaObjects");
        const QString indentation = QStringLiteral("\t");
        document.SaveAllTables(parent, indentation, QStringLiteral("Saving"));
        EXPECT_TRUE(document.SaveAllCheckConstraints(parent, indentation, QStringLiteral("Saving")));
        EXPECT_TRUE(DocumentFileSections::SaveAllComments(document, parent, indentation, QStringLiteral("Saving")));
        return xml.ToString();
    }
    static std::unique_ptr<CDatabaseSchema> LoadObjects(const QString& text)
    {
        auto document = std::make_unique<CDatabaseSchema>();
        XMLDocument xml;
        EXPECT_TRUE(xml.LoadXML(text));
        const pugi::xml_node parent = xml.doc().first_child();
        document->setBlnLoadingSchema(true);
        document->LoadAllTables(parent.child("Tables"), QStringLiteral("Loading"));
        // The name lookup is built here, when only the tables are loaded, and not again later. The
        // check constraint names that the round trip test finds in the index must therefore have
        // been entered by their own load.
        document->BuildNameLookup();
        document->LoadAllCheckConstraints(parent.child("CheckConstraints"), QStringLiteral("Loading"));
        document->LoadAllComments(parent.child("Comments"), QStringLiteral("Loading"));
        document->setBlnLoadingSchema(false);
        return document;
    }
};

TEST_F(CheckConstraintDocumentTest, ReferenceCountAndRenumbering)
{
    const int32_t c = customers->lngTableID();
    const int32_t o = orders->lngTableID();
    // Ordinals run per table in collection order: entries 1, 3 and 4 are on Customers and get 1, 2
    // and 3, entry 2 is the first on Orders. The last entry has no table, so it counts on its own
    // and its name has nothing before the underscore.
    const struct {
        int32_t tableID;
        bool dirty;
        int32_t ordinal;
        const char* name;
    } cases[] = {
        {c, false, 1, "Customers_CK1"}, {o, true, 1, "Orders_CK1"}, {c, true, 2, "Customers_CK2"},
        {c, false, 3, "Customers_CK3"}, {0, true, 1, "_CK1"},
    };
    std::vector<CCheckConstraint*> constraints;
    for (const auto& entry : cases) {
        CCheckConstraint* constraint =
            entry.tableID > 0 ? SilentCheckConstraint(entry.tableID == c ? customers : orders) : NewCheckConstraint();
        // All start at 7, so a 1, 2 or 3 found later can only come from the renumbering.
        int32_t scrambled = 7;
        constraint->setLngReferenceCount(scrambled);
        constraint->setBlnDirty(entry.dirty);
        constraints.push_back(constraint);
    }
    // The result is the next ordinal for a table: three constraints give 4, one gives 2, and an
    // unknown table gives 1. The stored ordinals are all 7 at this point, so the number comes from
    // counting constraints and not from the highest ordinal, which would give 8.
    EXPECT_EQ(dbs->GetCheckConstraintReferenceCount(c), 4);
    EXPECT_EQ(dbs->GetCheckConstraintReferenceCount(o), 2);
    EXPECT_EQ(dbs->GetCheckConstraintReferenceCount(9999), 1);

    dbs->setBlnDirty(false);
    // Clearing the document's flag clears its objects' flags too, so each one is set again from
    // the table. The renumbering must then leave both the true and the false ones as they are.
    for (size_t i = 0; i < constraints.size(); ++i)
        constraints[i]->setBlnDirty(cases[i].dirty);
    dbs->ResetCheckConstraintReferences();
    for (size_t i = 0; i < constraints.size(); ++i) {
        EXPECT_EQ(constraints[i]->lngReferenceCount(), cases[i].ordinal) << i;
        EXPECT_EQ(constraints[i]->blnDirty(), cases[i].dirty) << i;
        EXPECT_EQ(constraints[i]->strCheckConstraintName(), QString::fromLatin1(cases[i].name)) << i;
    }
    // The index has to follow the new ordinals: the name with 3 is taken, and the one that went
    // with the scrambled 7 is free.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("Customers_CK3"), 0));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Customers_CK7"), 0));
}

TEST_F(CheckConstraintDocumentTest, ADocumentHoldingThemRoundTripsAndIndexesItsNames)
{
    CCheckConstraint* plain = SilentCheckConstraint(orders);
    CCheckConstraint* custom = SilentCheckConstraint(customers);
    NameCheckConstraint(custom, QStringLiteral("CodeSet"), QStringLiteral("ck"));
    // The angle brackets must be escaped in XML, and the comment below has a line break in its
    // text, so equal texts also show that both survive the trip.
    Write(custom, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = QStringLiteral("Code <> ''"); });
    CComment* note = AddComment(QStringLiteral("Read me"), QStringLiteral("Line one\r\nLine two"));
    note->setLngLeft(40);
    CComment* bare = AddComment(QString(), QStringLiteral("untitled"));
    bare->setBlnDisplay(false);

    const QString first = SaveObjects(*dbs);
    std::unique_ptr<CDatabaseSchema> loaded = LoadObjects(first);
    ASSERT_EQ(loaded->lngCheckConstraintCount(), 2);
    ASSERT_EQ(loaded->lngCommentCount(), 2);
    const QString second = SaveObjects(*loaded);
    EXPECT_EQ(second, first);
    // A third pass shows that the text is stable: a load that changed something only on its second
    // run would differ here.
    EXPECT_EQ(SaveObjects(*LoadObjects(second)), second);

    // The loaded check constraints are in the name index; comments are not.
    EXPECT_TRUE(loaded->IsDuplicateObjectName(plain->strCheckConstraintName().toLower(), 0));
    // The prefix ck and the root CodeSet are looked up in capitals, and the name before in small
    // letters, so the index has to ignore letter case.
    EXPECT_TRUE(loaded->IsDuplicateObjectName(QStringLiteral("CKCODESET"), 0));
    EXPECT_FALSE(loaded->IsDuplicateObjectName(QStringLiteral("Read me"), 0));
    EXPECT_FALSE(DocumentSnapshot::AreAnyCheckConstraintsDirty(*loaded));
    EXPECT_FALSE(DocumentSnapshot::AreAnyCommentsDirty(*loaded));
}

TEST_F(CheckConstraintDocumentTest, SnapshotsHoldThemAndRestoresRefillTheSameObjects)
{
    CCheckConstraint* constraint = SilentCheckConstraint(orders);
    CComment* comment = AddComment(QStringLiteral("Kept"), QStringLiteral("text"));
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_EQ(snapshot->lngCheckConstraintCount(), 1);
    ASSERT_EQ(snapshot->lngCommentCount(), 1);
    const CCheckConstraint* copy = snapshot->clsCheckConstraint(1);
    EXPECT_NE(copy, constraint);
    EXPECT_EQ(copy->lngCheckConstraintID(), constraint->lngCheckConstraintID());
    EXPECT_EQ(copy->lngParentTableID(), constraint->lngParentTableID());
    EXPECT_EQ(copy->udtCheckConstraintProperties(), constraint->udtCheckConstraintProperties());
    EXPECT_EQ(copy->dbsParent(), snapshot.get());
    EXPECT_EQ(snapshot->clsComment(1)->udtCommentProperties(), comment->udtCommentProperties());
    EXPECT_EQ(snapshot->clsComment(1)->lngCommentID(), comment->lngCommentID());

    NameCheckConstraint(constraint, QStringLiteral("Changed"));
    comment->setStrCommentTitle(QStringLiteral("Gone"));
    CCheckConstraint* later = SilentCheckConstraint(customers);
    // The name is copied now because the restore removes this constraint from the document, and
    // the pointer must not be used after that.
    const QString laterName = later->strCheckConstraintName();
    AddComment(QStringLiteral("Later"), QString());
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    ASSERT_EQ(dbs->lngCheckConstraintCount(), 1);
    ASSERT_EQ(dbs->lngCommentCount(), 1);
    // Comparing addresses is the point: whoever holds a pointer to an object that was in the
    // snapshot can go on using it after the restore.
    EXPECT_EQ(dbs->clsCheckConstraint(1), constraint) << "refilled in place";
    EXPECT_EQ(dbs->clsComment(1), comment) << "refilled in place";
    EXPECT_EQ(constraint->strCheckConstraintName(), QStringLiteral("Orders_CK1"));
    EXPECT_EQ(constraint->dbsParent(), dbs.get());
    EXPECT_EQ(comment->strCommentTitle(), QStringLiteral("Kept"));
    EXPECT_EQ(comment->dbsParent(), dbs.get());
    EXPECT_FALSE(dbs->IsDuplicateObjectName(laterName, 0));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("ORDERS_CK1"), 0));
}

TEST_F(CheckConstraintDocumentTest, EveryChangeMarksTheDocumentChanged)
{
    CCheckConstraint* constraint = SilentCheckConstraint(orders);
    CComment* comment = AddComment(QStringLiteral("Note"), QString());
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"check constraint record",
         [&] { Write(constraint, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = "a > 1"; }); }},
        {"check constraint table", [&] { constraint->SetParentTable(customers->lngTableID()); }},
        {"comment position", [&] { comment->setLngTop(10); }},
        {"comment through its dialog",
         [&] {
             objectDialogs.addEditComment.result = 1;
             objectDialogs.addEditComment.title = QStringLiteral("Edited");
             comment->EditComment();
         }},
    };
    for (const auto& c : cases) {
        // Clearing the document is expected to reach its objects as well. The three checks show
        // that nothing is left over from the case before, so a flag raised afterwards belongs to
        // this change alone.
        dbs->setBlnDirty(false);
        EXPECT_FALSE(constraint->blnDirty()) << c.what;
        EXPECT_FALSE(comment->blnDirty()) << c.what;
        EXPECT_FALSE(dbs->blnDirty()) << c.what;
        c.change();
        EXPECT_TRUE(dbs->blnDirty()) << c.what;
    }
}
