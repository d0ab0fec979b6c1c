// Check constraints, rules, user-defined types and comments held as their
// item elements: containers written and read byte for byte, unknown children
// logged, and snapshots that copy and put them back.

#include "CCheckConstraint.h"
#include "CComment.h"
#include "document/DocumentTestFixture.h"

#include <functional>

using textconstants::TAB;

namespace {

// The expected texts are compared whole, so this run of eighty characters has to match the written
// banner exactly. One more or one fewer would fail each comparison built from ContainerText.
const QString kRule(80, QLatin1Char('='));

// Adapts one kind of object to a common shape, so the tests below can run the same steps for each
// kind. The container string serves twice: as the XML element name and as the ending of the
// LoadAll method name expected in the logged message.
struct RetainedKind {
    QString container;
    QString title;
    QString item;
    std::function<void(CDatabaseSchema&, const pugi::xml_node&)> load;
    std::function<bool(CDatabaseSchema&, pugi::xml_node)> save;
    std::function<int32_t(const CDatabaseSchema&)> count;
    // The index passed here counts from 1, as the calls with 1 and 2 in the round trip test show.
    std::function<QString(const CDatabaseSchema&, int32_t)> name;
};

std::vector<RetainedKind> Kinds()
{
    // The save lambdas capture this by value because they are returned inside the vector and run
    // after this local is gone.
    const QString status = QStringLiteral("Saving");
    return {
        {"CheckConstraints", "Check Constraints", "CheckConstraint",
         [](CDatabaseSchema& d, const pugi::xml_node& c) { d.LoadAllCheckConstraints(c, QStringLiteral("Loading")); },
         [status](CDatabaseSchema& d, pugi::xml_node p) { return d.SaveAllCheckConstraints(p, TAB, status); },
         [](const CDatabaseSchema& d) { return d.lngCheckConstraintCount(); },
         [](const CDatabaseSchema& d, int32_t i) { return d.clsCheckConstraint(i)->strCheckConstraintName(); }},
        {"Comments", "Comments", "Comment",
         [](CDatabaseSchema& d, const pugi::xml_node& c) { d.LoadAllComments(c, QStringLiteral("Loading")); },
         [status](CDatabaseSchema& d, pugi::xml_node p) { return d.SaveAllComments(p, TAB, status); },
         [](const CDatabaseSchema& d) { return d.lngCommentCount(); },
         [](const CDatabaseSchema& d, int32_t i) { return d.clsComment(i)->strCommentName(); }},
    };
}

// The banner and container lines of an object container written under a
// parent at one tab, around the given item lines.
QString ContainerText(const RetainedKind& kind, const QString& items)
{
    // With no items the result still holds an opening tag, a line of two tabs and a closing tag on
    // separate lines, so an empty container is never expected in the self-closing form.
    return QStringLiteral("<DatabaseSchemaObjects>\t\t\r\n\t\t<!-- ") + kRule + QStringLiteral(" -->\r\n\t\t<!-- ")
           + kind.title + QStringLiteral(" -->\r\n\t\t<!-- ") + kRule + QStringLiteral(" -->\r\n\t\t<")
           + kind.container + QStringLiteral(">\r\n") + items + QStringLiteral("\t\t\r\n\t\t</") + kind.container
           + QStringLiteral(">\r\n</DatabaseSchemaObjects>");
}

QString Save(const RetainedKind& kind, CDatabaseSchema& document)
{
    // The parent node is a handle into this document, so the document must stay alive until
    // ToString has produced the text.
    XMLDocument xml;
    // The name has to equal the root element in ContainerText, because the saved text is compared
    // from that root down.
    pugi::xml_node parent = xml.doc().append_child("DatabaseSchemaObjects");
    EXPECT_TRUE(kind.save(document, parent));
    return xml.ToString();
}

// Two items, one of them with a line end of each form in its text (read
// back as CR LF) and one without a name comment.
QString Items(const RetainedKind& kind, bool asWritten)
{
    // The input form mixes LF, CR and CR LF; the written form has CR LF in all three places. Text
    // already in the written form therefore comes back unchanged, which lets the reload and
    // snapshot checks use it on both sides.
    const QString lineEnds = asWritten ? QStringLiteral("a\r\nb\r\nc\r\nd") : QStringLiteral("a\nb\rc\r\nd");
    // The first item carries an escaped ampersand, a child element and an inner comment, so losing
    // or rewriting any of them shows up in the comparison. The second is a bare self-closing
    // element, the smallest item that must survive.
    return QStringLiteral("\t\t\t\r\n\t\t\t<!-- dbo.First -->\r\n\t\t\t<") + kind.item
           + QStringLiteral(" strRootName=\"First\" x=\"&amp;1\">\r\n\t\t\t\t<strText>") + lineEnds
           + QStringLiteral("</strText>\r\n\t\t\t\t<!--inner-->\r\n\t\t\t</") + kind.item
           + QStringLiteral(">\r\n\t\t\t\r\n\t\t\t<") + kind.item + QStringLiteral("/>\r\n");
}

} // namespace

TEST_F(DocumentTest, RetainedKindsWriteEmptyContainersWithTheirBanners)
{
    for (const RetainedKind& kind : Kinds()) {
        SCOPED_TRACE(kind.container.toStdString());
        EXPECT_EQ(Save(kind, *dbs), ContainerText(kind, QString()));
    }
}

TEST_F(DocumentTest, RetainedKindsRoundTripTheirElementsByteForByte)
{
    for (const RetainedKind& kind : Kinds()) {
        SCOPED_TRACE(kind.container.toStdString());
        XMLDocument xml;
        ASSERT_TRUE(xml.LoadXML(ContainerText(kind, Items(kind, false))));
        CDatabaseSchema loaded;
        // Predicts the ID the first loaded item will use. If the counter stood at 0, firstID is 1,
        // and after two items the counter must stand at 2, which is firstID + 1.
        const int32_t firstID = loaded.GetCurrentNewSchemaObjectIndex() + 1;
        kind.load(loaded, xml.doc().first_child().child(kind.container.toUtf8().constData()));
        ASSERT_EQ(kind.count(loaded), 2);
        EXPECT_EQ(kind.name(loaded, 1), QStringLiteral("dbo.First"));
        // The second item has no comment in front of it, so its name must be empty and not carried
        // over from the first item.
        EXPECT_EQ(kind.name(loaded, 2), QString());
        EXPECT_EQ(loaded.GetCurrentNewSchemaObjectIndex(), firstID + 1);

        const QString first = Save(kind, loaded);
        EXPECT_EQ(first, ContainerText(kind, Items(kind, true)));

        XMLDocument again;
        ASSERT_TRUE(again.LoadXML(first));
        // A fresh document takes the second load, so its output depends on the saved text alone
        // and shows that saving has reached a stable form.
        CDatabaseSchema reloaded;
        kind.load(reloaded, again.doc().first_child().child(kind.container.toUtf8().constData()));
        EXPECT_EQ(Save(kind, reloaded), first);
    }
}

TEST_F(DocumentTest, RetainedKindContainersLogUnknownChildren)
{
    for (const RetainedKind& kind : Kinds()) {
        SCOPED_TRACE(kind.container.toStdString());
        // The recorded prompts would otherwise carry over from the previous kind, and the check
        // below compares the complete list.
        ui().Clear();
        XMLDocument xml;
        // The unknown child differs from the real item name in letter case alone, so this also
        // pins down that matching is case-sensitive. The root is named X because the loader works
        // on the node it is given, whatever its name.
        ASSERT_TRUE(xml.LoadXML(QStringLiteral("<X>\r\n<!-- c --><") + kind.item.toLower() + QStringLiteral("/><")
                                + kind.item + QStringLiteral("/></X>")));
        CDatabaseSchema loaded;
        kind.load(loaded, xml.doc().first_child());
        EXPECT_EQ(kind.count(loaded), 1);
        // Exactly one prompt is expected, which also shows that the XML comment among the children
        // is passed over without being logged.
        EXPECT_EQ(Prompts(), (QStringList{QStringLiteral("CDatabaseSchema::LoadAll") + kind.container
                                          + QStringLiteral("( ).\r\nError.  Unknown Node Type: ")
                                          + kind.item.toLower()}));
        EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Loading 100%"));
    }
}

TEST_F(DocumentTest, RetainedKindsSurviveSnapshotsAndStayOutOfTheChangedFlag)
{
    const std::vector<RetainedKind> kinds = Kinds();
    for (const RetainedKind& kind : kinds) {
        XMLDocument xml;
        // Uses the written form of the line ends, so the saved text can later be compared with the
        // same string that was loaded.
        ASSERT_TRUE(xml.LoadXML(ContainerText(kind, Items(kind, true))));
        kind.load(*dbs, xml.doc().first_child().child(kind.container.toUtf8().constData()));
    }
    // Starts from a known clean state, so the next check can show that marking a check constraint
    // dirty does not make the document dirty.
    dbs->setBlnDirty(false);
    EXPECT_FALSE(dbs->blnDirty());
    dbs->clsCheckConstraint(1)->setBlnDirty(true);
    EXPECT_FALSE(dbs->blnDirty());

    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(snapshot);
    // The raw pointer is kept to compare object identity after the restore. It stays usable
    // because this constraint is not removed from the document in between.
    CCheckConstraint* kept = dbs->clsCheckConstraint(1);
    const int32_t keptID = kept->lngCheckConstraintID();
    // Holding the removed comment keeps it alive to the end of the test, while the snapshot must
    // still count two comments after the document has lost one.
    std::unique_ptr<CComment> removed = dbs->RemoveCommentAt(2);
    EXPECT_EQ(snapshot->lngCommentCount(), 2);
    EXPECT_EQ(snapshot->clsCheckConstraint(1)->lngCheckConstraintID(), keptID);

    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    // The restore must leave the same object in place, not an equal copy, so pointers held to it
    // elsewhere remain good. The lookup by ID must find it at index 1 again.
    EXPECT_EQ(dbs->clsCheckConstraint(1), kept);
    EXPECT_EQ(dbs->GetCheckConstraintIndexFromID(keptID), 1);
    for (const RetainedKind& kind : kinds) {
        SCOPED_TRACE(kind.container.toStdString());
        EXPECT_EQ(kind.count(*dbs), 2);
        EXPECT_EQ(Save(kind, *dbs), ContainerText(kind, Items(kind, true)));
    }

    // Clearing the document empties every kind.
    dbs->Clear(true);
    for (const RetainedKind& kind : kinds)
        EXPECT_EQ(kind.count(*dbs), 0);
}
