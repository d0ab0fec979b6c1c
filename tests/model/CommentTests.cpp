// The comment: title and text limits, renames and freed buffers, the
// position clamp, the box's handles and render step, the "Comment" element,
// the two names it is listed by, and the comment dialog.

#include "CheckConstraintTestFixture.h"
#include "modUtilities.h"
#include "modXMLUtilities.h"
#include "support/FakeBoxRenderer.h"

#include <limits>

namespace {

using textconstants::CRLF;

// Builds expected XML text: each "|" stands for a tab and each entry ends in CRLF, an empty one
// too. "||<Comment>" thus becomes two tabs, the tag and a line end. The text itself therefore
// cannot contain a literal bar.
QString CommentLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += QString(line).replace(QLatin1Char('|'), QLatin1Char('\t')) + CRLF;
    return text;
}

} // namespace

// Adds a fake box renderer to the inherited fixture and helpers that create, save and load
// comments. Tests can then watch when a box is rendered or freed without real drawing.
class CommentTest : public CheckConstraintTest {
protected:
    void SetUp() override
    {
        CheckConstraintTest::SetUp();
        InstallBoxRenderer(&renderer);
    }
    void TearDown() override
    {
        // The renderer is installed by address, so it is taken out while the member still exists
        // and before the base fixture tears down.
        InstallBoxRenderer(nullptr);
        CheckConstraintTest::TearDown();
    }

    // A new comment of the document, as the document makes one.
    CComment* NewComment(CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto comment = std::make_unique<CComment>();
        // Append takes over ownership, so the plain pointer is kept for the caller. It stays valid
        // while the document holds the comment.
        CComment* added = comment.get();
        // Document and ID are set before the comment is handed over; the ID comes from the
        // document's own counter.
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex());
        target->Append(std::move(comment));
        return added;
    }
    static QString Save(CComment* comment)
    {
        // The returned text includes the surrounding Comments element, so a test that wants to
        // load the result again must cut the Comment element out first.
        XMLDocument xml;
        pugi::xml_node container = xml.doc().append_child("Comments");
        EXPECT_TRUE(comment->SaveComment(container, QStringLiteral("\t")));
        return xml.ToString();
    }
    // One element read as the document reads it.
    CComment* Load(const QString& element)
    {
        XMLDocument xml;
        EXPECT_TRUE(xml.LoadXML(QStringLiteral("<Comments>") + element + QStringLiteral("</Comments>")));
        // Comparing the counts tells whether the document took a comment in. If it did, the new
        // one is the last; if not, the caller gets null.
        const int32_t before = dbs->lngCommentCount();
        dbs->LoadAllComments(xml.doc().first_child(), QStringLiteral("Loading"));
        return dbs->lngCommentCount() > before ? dbs->clsComment(dbs->lngCommentCount()) : nullptr;
    }

    // Reports a box 100 high and 200 wide unless a test changes it, and counts the comment
    // renders.
    testsupport::FakeBoxRenderer renderer;
};

// Limits cut without complaint: a title of 150 characters keeps 100, and a text of 2000 keeps
// 1024. Neither setter marks the comment dirty, unlike the position setters.
TEST_F(CommentTest, TitleAndTextLimitsRenamesAndBuffers)
{
    CComment* comment = NewComment();
    comment->setStrCommentTitle(QString(150, QLatin1Char('t')));
    comment->setClsColumn(QString(2000, QLatin1Char('x')));
    EXPECT_EQ(comment->strCommentTitle().size(), 100);
    EXPECT_EQ(comment->clsColumn().size(), 1024);
    EXPECT_FALSE(comment->blnDirty());

    comment->setStrCommentTitle(QStringLiteral("Sales"));
    // Gives the comment a display buffer, so that the following steps can show which title changes
    // free it.
    comment->RenderIfNeeded(false);
    ASSERT_NE(comment->displayBuffer(), nullptr);
    // Forgets the calls recorded so far, so that the rename checks count what happens from here
    // on.
    window.calls.clear();
    // The same title frees nothing and tells nobody; a change of letter case
    // does both.
    comment->setStrCommentTitle(QStringLiteral("Sales"));
    EXPECT_NE(comment->displayBuffer(), nullptr);
    EXPECT_TRUE(ExplorerRenames(enuSchemaObjectComment).isEmpty());
    comment->setStrCommentTitle(QStringLiteral("SALES"));
    EXPECT_EQ(comment->displayBuffer(), nullptr);
    EXPECT_EQ(ExplorerRenames(enuSchemaObjectComment), QStringList{QStringLiteral("SALES")});

    // The text renames the comment only while it has no title.
    window.calls.clear();
    comment->setClsColumn(QStringLiteral("First note"));
    EXPECT_TRUE(ExplorerRenames(enuSchemaObjectComment).isEmpty());
    // Removing the title is itself a rename, since the comment is now listed by its text "First
    // note". The text change after it sends the second rename, which is why two are expected.
    comment->setStrCommentTitle(QString());
    comment->setClsColumn(QStringLiteral("Second note"));
    EXPECT_EQ(ExplorerRenames(enuSchemaObjectComment),
              (QStringList{QStringLiteral("First note"), QStringLiteral("Second note")}));
    // Comments are never in the name index.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Second note"), 0));
}

// The clamp needs the size of the box, so the comment is rendered before it is moved.
TEST_F(CommentTest, PositionClampsToTheCanvas)
{
    CComment* comment = NewComment();
    comment->RenderIfNeeded(true);   // 100 high, 200 wide
    const int32_t height = dbs->lngHeight();
    const int32_t width = dbs->lngWidth();
    // The canvas must be clearly taller than the box, or the clamps to 0 and to height - 100 could
    // not be told apart.
    ASSERT_GT(height, 200);
    comment->setBlnDirty(false);
    comment->setLngTop(-20);
    EXPECT_EQ(comment->lngTop(), 0);
    EXPECT_TRUE(comment->blnDirty());
    // Ten from the bottom would leave most of the box outside, so the top moves up until the lower
    // edge meets the canvas edge.
    comment->setLngTop(height - 10);
    EXPECT_EQ(comment->lngTop(), height - 100);
    comment->setLngLeft(width + 5);
    EXPECT_EQ(comment->lngLeft(), width - 200);

    // A comment larger than the canvas: the limit wins, negative as it is.
    renderer.boxHeight = height + 30;
    // Makes the comment take over the new box height, which the clamp then uses.
    comment->RenderIfNeeded(true);
    comment->setLngTop(5);
    // The limit is height - (height + 30) = -30. It is applied after the floor of 0, so even the
    // valid value 5 ends at -30.
    EXPECT_EQ(comment->lngTop(), -30);
}

TEST_F(CommentTest, TheBoxAndItsRenderStep)
{
    CComment* comment = NewComment();
    // Only a displayed comment of a live document with a window renders; a
    // stopped render frees nothing.
    EXPECT_EQ(comment->lngHeight(), 100);
    EXPECT_EQ(comment->lngWidth(), 200);
    // Asking for the height rendered the comment on demand; asking for the width reused that box,
    // so the count stays at 1.
    EXPECT_EQ(renderer.commentRenders, 1);
    IBoxSurface* buffer = comment->displayBuffer();
    comment->setDragImage(std::make_unique<testsupport::FakeBoxSurface>());
    // Ending a drag drops the drag image alone. The buffer must be the same object as before, not
    // a new render of it.
    comment->TerminateDrag();
    EXPECT_EQ(comment->dragImage(), nullptr);
    EXPECT_EQ(comment->displayBuffer(), buffer);

    comment->setDragImage(std::make_unique<testsupport::FakeBoxSurface>());
    // Freed through the document, the comment loses both its display buffer and its drag image.
    dbs->DeleteDisplayBuffer(false);
    EXPECT_EQ(comment->displayBuffer(), nullptr);
    EXPECT_EQ(comment->dragImage(), nullptr);

    comment->setBlnDisplay(false);
    // A height of 7 would give away a render that should not happen: the stored height must remain
    // 100.
    renderer.boxHeight = 7;
    comment->RenderComment();
    EXPECT_EQ(comment->displayBuffer(), nullptr);
    // Read from the record because lngHeight() can render by itself and would disturb what is
    // being checked.
    EXPECT_EQ(comment->udtCommentProperties().lngHeight, 100);
    comment->setBlnDisplay(true);

    // Without a renderer nothing is rendered and the size stays.
    InstallBoxRenderer(nullptr);
    comment->RenderComment();
    EXPECT_EQ(comment->displayBuffer(), nullptr);
    EXPECT_EQ(comment->udtCommentProperties().lngHeight, 100);

    // Clear drops buffer, drag image, ID and document.
    InstallBoxRenderer(&renderer);
    comment->RenderComment();
    comment->setDragImage(std::make_unique<testsupport::FakeBoxSurface>());
    // Clear empties the comment but does not delete it, so the pointer can still be used for the
    // checks. The display flag is true afterwards.
    comment->Clear();
    EXPECT_EQ(comment->displayBuffer(), nullptr);
    EXPECT_EQ(comment->dragImage(), nullptr);
    EXPECT_EQ(comment->lngCommentID(), 0);
    EXPECT_EQ(comment->dbsParent(), nullptr);
    EXPECT_TRUE(comment->blnDisplay());
}

// Pins the exact text of a saved comment, then shows that loading and saving it again gives the
// same text.
TEST_F(CommentTest, ElementLayoutAndRoundTrip)
{
    CComment* titled = NewComment();
    // The XML comment before the element keeps letters and digits of the title and drops blanks
    // and brackets, while the title element keeps the title unchanged.
    titled->setStrCommentTitle(QStringLiteral("Sales figures (2004)"));
    titled->setClsColumn(QStringLiteral("Up <10%>") + CRLF + QStringLiteral("& more"));
    titled->setLngLeft(12);
    titled->setLngTop(34);
    EXPECT_EQ(Save(titled), QStringLiteral("<Comments>\t\t") + CRLF
                                + CommentLines({
                                    "||<!-- Salesfigures2004 -->",
                                    "||<Comment>",
                                    "",
                                    "|||<strCommentTitle>Sales figures (2004)</strCommentTitle>",
                                    "|||",
                                    "|||<Display lngTop=\"34\" lngLeft=\"12\"/>",
                                    "",
                                    "|||<strCommentText>Up &lt;10%&gt;\r\n&amp; more</strCommentText>",
                                    "",
                                    "||</Comment>",
                                })
                                + QStringLiteral("</Comments>"));
    // Moving the comment had marked it dirty; saving clears the mark.
    EXPECT_FALSE(titled->blnDirty());

    // Hidden, negative coordinates from a file, no title: the name comment
    // is "Comment" and the ID.
    CComment* hidden = Load(QStringLiteral("<Comment><Display lngTop=\"-5\" lngLeft=\"-7\" blnDisplay=\"False\"/>"
                                           "<strCommentText>a\nb</strCommentText></Comment>"));
    ASSERT_NE(hidden, nullptr);
    // Loading keeps negative coordinates as they stand, whereas the position setters would have
    // raised them to 0.
    EXPECT_EQ(hidden->lngTop(), -5);
    EXPECT_EQ(hidden->lngLeft(), -7);
    EXPECT_FALSE(hidden->blnDisplay());
    // The single line feed in the element comes back as CRLF.
    EXPECT_EQ(hidden->clsColumn(), QStringLiteral("a\r\nb"));
    EXPECT_FALSE(hidden->blnDirty());
    const QString saved = Save(hidden);
    EXPECT_TRUE(saved.contains(QStringLiteral("<!-- Comment") + QString::number(hidden->lngCommentID())
                               + QStringLiteral(" -->")));
    // The display attribute is written for a hidden comment. The shown one above was saved without
    // it, and loading treats its absence as shown.
    EXPECT_TRUE(saved.contains(QStringLiteral("<Display lngTop=\"-5\" lngLeft=\"-7\" blnDisplay=\"False\"/>")));

    // Read back and written again: the same bytes.
    CComment* again = Load(saved.mid(saved.indexOf(QStringLiteral("<Comment>")),
                                     saved.indexOf(QStringLiteral("</Comment>")) + 10 - saved.indexOf(QStringLiteral("<Comment>"))));
    // The reload uses the part from the opening to the closing Comment tag; the 10 added there is
    // the length of the closing tag.
    ASSERT_NE(again, nullptr);
    // The two untitled comments differ in their IDs, which appear in the name comment, so the new
    // ID is replaced by the old one before comparing.
    EXPECT_EQ(Save(again).replace(QStringLiteral("Comment") + QString::number(again->lngCommentID()),
                                  QStringLiteral("Comment") + QString::number(hidden->lngCommentID())),
              saved);
    EXPECT_EQ(again->udtCommentProperties(), hidden->udtCommentProperties());
}

// Element names match in any letter case. An unknown element is reported in a message but does not
// stop the rest from being read.
TEST_F(CommentTest, ReaderFormsAndRefusals)
{
    ui().messageBoxes.clear();
    CComment* comment = Load(QStringLiteral("<Comment><STRCOMMENTTITLE>Note</STRCOMMENTTITLE><Colour>red</Colour>"
                                            "<strcommenttext>x</strcommenttext><display/></Comment>"));
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->strCommentTitle(), QStringLiteral("Note"));
    EXPECT_EQ(comment->clsColumn(), QStringLiteral("x"));
    // The empty display element leaves position and visibility at their defaults of 0, 0 and
    // shown.
    EXPECT_EQ(comment->lngTop(), 0);
    EXPECT_EQ(comment->lngLeft(), 0);
    EXPECT_TRUE(comment->blnDisplay());
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CComment::LoadCommentFromXMLNode( ")
                                           + QString::number(comment->lngCommentID()) + QStringLiteral(" ).") + CRLF
                                           + QStringLiteral("Error.  Unknown Node Type: Colour")});
    // Rendered at once after loading.
    EXPECT_NE(comment->displayBuffer(), nullptr);
    // Taken from the record, since asking lngWidth() could cause the very render that loading is
    // expected to have done already.
    EXPECT_EQ(comment->udtCommentProperties().lngWidth, 200);

    // A number that is no number stops the Display read where it stands.
    ui().messageBoxes.clear();
    CComment* bad = Load(QStringLiteral("<Comment><Display lngTop=\"3\" lngLeft=\"abc\"/></Comment>"));
    ASSERT_NE(bad, nullptr);
    // The top is read before the left, so 3 is kept while the refused "abc" leaves the left at 0.
    // The comment itself is still added.
    EXPECT_EQ(bad->lngTop(), 3);
    EXPECT_EQ(bad->lngLeft(), 0);
    EXPECT_EQ(ShownMessages().size(), 1);
}

TEST_F(CommentTest, TextLineEndsReadAsTheRepairGivesThem)
{
    // Every form of line end: the text read is the repaired text, whether
    // the repair had anything to do or not.
    struct Case {
        // Carriage returns are written as numeric character references, because an XML parser
        // turns literal ones into line feeds before the reader sees them.
        const char* xml;
        // The text before repair, not the expected result. The check below passes it through the
        // repair function, so "a\nb" is expected as "a\r\nb".
        QString text;
    };
    const Case cases[] = {
        {"no line ends", QStringLiteral("no line ends")},
        {"a&#13;&#10;b", QStringLiteral("a\r\nb")},
        {"a&#10;b", QStringLiteral("a\nb")},
        {"&#10;first", QStringLiteral("\nfirst")},
        {"last&#10;", QStringLiteral("last\n")},
        {"last&#13;&#10;", QStringLiteral("last\r\n")},
        {"a&#13;&#13;&#10;b", QStringLiteral("a\r\r\nb")},
        {"a&#12;&#10;b", QStringLiteral("a\f\nb")},
        {"a&#13;b", QStringLiteral("a\rb")},
        {"a&#13;&#10;b&#10;c&#13;&#10;", QStringLiteral("a\r\nb\nc\r\n")},
        {"&#10;&#10;", QStringLiteral("\n\n")},
    };
    // A stray carriage return, a doubled one or a form feed before the line feed are the cases
    // where a shortcut around the repair could differ from the repair itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CComment* comment = Load(QStringLiteral("<Comment><strCommentText>") + QString::fromUtf8(c.xml)
                                 + QStringLiteral("</strCommentText></Comment>"));
        ASSERT_NE(comment, nullptr);
        EXPECT_EQ(comment->clsColumn(), RepairSingleLineFeedCharacters(c.text));
    }
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(CommentTest, DisplayValuesReadAsTheStrictReadsReadThem)
{
    // The flag first (a refused flag leaves every value as it was), then the
    // numbers in order; a refused number keeps those read before it.
    struct Case {
        const char* attributes;
        int32_t top;
        int32_t left;
        bool display;
        int messages;
    };
    // Leading zeros, a plus sign and surrounding blanks are accepted: "007" reads as 7 and " 12 "
    // as 12. 2147483648 is one more than a 32-bit integer holds, so it is refused after the top 4
    // was stored. A lone "-" as top stops the read before the left 5. "maybe" fails first of all,
    // so 8 and 9 are not stored.
    const Case cases[] = {
        {"lngTop=\"007\" lngLeft=\"-0\"", 7, 0, true, 0},
        {"lngLeft=\"-120\" lngTop=\"999999999\" blnDisplay=\"false\"", 999999999, -120, false, 0},
        {"lngTop=\"1234567890\" lngLeft=\" 12 \"", 1234567890, 12, true, 0},
        {"lngTop=\"+3\" lngLeft=\"-2147483648\" blnDisplay=\"0\"", 3, std::numeric_limits<int32_t>::min(), false, 0},
        {"lngTop=\"4\" lngLeft=\"2147483648\"", 4, 0, true, 1},
        {"lngTop=\"-\" lngLeft=\"5\"", 0, 0, true, 1},
        {"lngTop=\"8\" lngLeft=\"9\" blnDisplay=\"maybe\"", 0, 0, true, 1},
        {"lngtop=\"8\" LNGLEFT=\"9\"", 8, 9, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Messages would otherwise add up over the cases, and the expected count is per case.
        ui().messageBoxes.clear();
        CComment* comment =
            Load(QStringLiteral("<Comment><Display ") + QString::fromUtf8(c.attributes) + QStringLiteral("/></Comment>"));
        ASSERT_NE(comment, nullptr);
        EXPECT_EQ(comment->lngTop(), c.top);
        EXPECT_EQ(comment->lngLeft(), c.left);
        EXPECT_EQ(comment->blnDisplay(), c.display);
        EXPECT_EQ(ShownMessages().size(), c.messages) << ShownMessages().join(QStringLiteral("|")).toStdString();
    }
}

// The formatted text drops punctuation and accented letters, turns a tab into blanks, trims the
// ends and keeps line breaks: " one.\r\ntwo " gives "one\r\ntwo".
TEST_F(CommentTest, FormattedTextAndName)
{
    const struct {
        const char* what;
        QString title;
        QString text;
        QString formatted;
        QString name;
    } cases[] = {
        {"tab", "", "a\tb", "a                b", "a                b"},
        {"punctuation and accented letters", "", "Caf\u00e9, (new)!", "Caf new", "Caf new"},
        {"line breaks kept", "", " one.\r\ntwo ", "one\r\ntwo", "one\r\ntwo"},
        {"a title wins", "  Title  ", "body", "body", "Title"},
        {"a title of blanks", "   ", "body", "body", ""},
    };
    for (const auto& c : cases) {
        // The comment has no document here; setters and name building work without one.
        CComment comment;
        comment.setStrCommentTitle(c.title);
        comment.setClsColumn(c.text);
        EXPECT_EQ(comment.GetFormattedCommentText(), c.formatted) << c.what;
        // A title replaces the text as the name, trimmed of outer blanks. One made of blanks still
        // counts as a title, so the name is empty and does not fall back to "body".
        EXPECT_EQ(comment.GetCommentName(), c.name) << c.what;
    }
}

TEST_F(CommentTest, AddAndEditThroughTheDialog)
{
    // A reference into the installed dialog fake: values set here are what the next dialog call
    // returns, and the seen fields record what it was given.
    auto& script = objectDialogs.addEditComment;
    CComment* comment = NewComment();
    // The untouched script answers as a cancelled dialog, so the add reports false, the record
    // keeps its default values, and nothing is marked or rendered.
    EXPECT_FALSE(comment->AddComment());
    EXPECT_TRUE(script.seenAdd);
    EXPECT_EQ(comment->udtCommentProperties(), udtCommentProperties());
    EXPECT_FALSE(comment->blnDirty());
    EXPECT_EQ(renderer.commentRenders, 0);

    script.result = 1;
    script.title = QStringLiteral("  Plan ");
    script.text = QStringLiteral("Step one");
    script.display = false;
    EXPECT_TRUE(comment->AddComment());
    // The title is stored without its outer blanks.
    EXPECT_EQ(comment->strCommentTitle(), QStringLiteral("Plan"));
    EXPECT_EQ(comment->clsColumn(), QStringLiteral("Step one"));
    EXPECT_FALSE(comment->blnDisplay());
    EXPECT_TRUE(comment->blnDirty());
    EXPECT_FALSE(comment->blnBeingEdited());

    // Shown: the add renders at once, so the new box has its size.
    script.display = true;
    CComment* shown = NewComment();
    EXPECT_TRUE(shown->AddComment());
    // Read from the record, so the height of 100 proves that the add itself rendered the box.
    EXPECT_EQ(shown->udtCommentProperties().lngHeight, 100);

    // Resets the seen fields along with the answers. The scripted text is empty afterwards, which
    // is why the edit below also empties the comment's text.
    script = {};
    script.result = 1;
    script.title = QStringLiteral("Plan B");
    // Cleared so that the flag checked after the edit can come from the edit alone.
    comment->setBlnDirty(false);
    EXPECT_TRUE(comment->EditComment());
    EXPECT_FALSE(script.seenAdd);
    // The dialog is opened with the comment's current title and text, before the scripted answers
    // replace them.
    EXPECT_EQ(script.seenTitle, QStringLiteral("Plan"));
    EXPECT_EQ(script.seenText, QStringLiteral("Step one"));
    EXPECT_EQ(comment->strCommentTitle(), QStringLiteral("Plan B"));
    EXPECT_EQ(comment->clsColumn(), QString());
    EXPECT_TRUE(comment->blnDirty());

    // Without an installed dialog the headless default records the request.
    InstallObjectDialogs(nullptr);
    // The log is emptied before and after use, so that requests from other tests are not counted
    // here and this one is not left behind.
    DefaultObjectDialogs().log.Clear();
    // The default dialog answers without accepting, so the edit returns false and the title "Plan
    // B" stays, as the recorded input shows.
    EXPECT_FALSE(comment->EditComment());
    ASSERT_EQ(DefaultObjectDialogs().log.requests.size(), 1u);
    EXPECT_EQ(DefaultObjectDialogs().log.requests[0].formName, QStringLiteral("frmAddEditComment"));
    EXPECT_EQ(DefaultObjectDialogs().log.requests[0].inputs[1], QStringLiteral("strCommentTitle=Plan B"));
    DefaultObjectDialogs().log.Clear();
}
