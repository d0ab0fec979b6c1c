// The connector's data: lifecycle and copies, segment access, the Display
// element's writer and reader, and the automatic placement and route.

#include "CForeignKeyDrawing.h"
#include "CForeignKeyEndPoint.h"
#include "KeyTestFixture.h"
#include "TestSupport.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modXMLUtilities.h"
#include "udtRegion.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using textconstants::CRLF;

// A chain obeys the invariants: segment 1 starts at the child's connection
// point, each segment starts where the one before ended, the last ends at
// the parent's; no segments only when both points coincide.
void ExpectValidChain(const CForeignKeyDrawing& drawing)
{
    // An ASSERT in a helper leaves the helper alone and the calling test carries on, so the null
    // checks only protect the calls below.
    ASSERT_NE(drawing.clsChildEndPoint(), nullptr);
    ASSERT_NE(drawing.clsParentEndPoint(), nullptr);
    udtPoint current = drawing.clsChildEndPoint()->GetConectionPoint();
    const udtPoint target = drawing.clsParentEndPoint()->GetConectionPoint();
    // Segments are numbered from 1. With none the loop is skipped, and the final comparison then
    // demands that the child's connection point is already the parent's.
    for (int32_t i = 1; i <= drawing.lngForeignKeyLineCount(); ++i) {
        const udtForeignKeyLine line = drawing.udtForeignKeyLine(i);
        EXPECT_EQ(line.lngLeft, current.x) << "segment " << i;
        EXPECT_EQ(line.lngTop, current.y) << "segment " << i;
        EXPECT_TRUE(line.enuLineType == enuLineHorizontal || line.enuLineType == enuLineVertical);
        EXPECT_NE(line.lngLength, 0) << "segment " << i;
        // The end follows from start, type and length: a horizontal segment at (215, 43) of length
        // 172 ends at (387, 43), and the next one must start there.
        current = GetForeignKeyLineEndingPoint(line);
    }
    EXPECT_EQ(current, target);
    EXPECT_TRUE(drawing.ValidForeignKeyLines());
}

// A placed drawing: child facing east at (200, 40), parent facing west at
// (400, 40), one horizontal segment between their connection points.
void MakeStraightConnector(CForeignKeyDrawing& drawing, CDatabaseSchema* document)
{
    // Initialize comes first because it creates the end points; before it both accessors return
    // null.
    ASSERT_TRUE(drawing.Initialize(document, 7));
    // The end points take top before left. An east end at left 200 connects at 200 + 15 = 215, a
    // west end at left 400 at 400 - 13 = 387, both at 40 + 3 = 43 down, so the route is one
    // horizontal segment of 387 - 215 = 172.
    drawing.clsChildEndPoint()->Initialize(40, 200, enuOrientationEast, enuEndPointChild);
    drawing.clsParentEndPoint()->Initialize(40, 400, enuOrientationWest, enuEndPointParent);
    ASSERT_TRUE(drawing.AddForeignKeyLineSegments());
}

// An empty document: the connectors here only keep it or test it.
class CForeignKeyDrawingTest : public UiTest {
protected:
    CDatabaseSchema document;
};

// ---- lifecycle and copies ---------------------------------------------------

TEST_F(CForeignKeyDrawingTest, UnboundAndInitializedStates)
{
    // A drawing passes through three states here: unbound with null end points and ID 0,
    // initialized with two end points at (0, 0) facing west, and cleared, which is unbound again.
    CForeignKeyDrawing drawing;
    EXPECT_EQ(drawing.clsParentEndPoint(), nullptr);
    EXPECT_EQ(drawing.clsChildEndPoint(), nullptr);
    EXPECT_EQ(drawing.dbsParent(), nullptr);
    EXPECT_EQ(drawing.lngForeignKeyLineCount(), 0);
    EXPECT_EQ(drawing.lngForeignKeyID(), 0);

    MakeStraightConnector(drawing, &document);
    // A second Initialize on a placed drawing takes the new ID and throws the old geometry away,
    // segment included, instead of keeping the end points at 200 and 400.
    ASSERT_TRUE(drawing.Initialize(&document, 12));
    EXPECT_EQ(drawing.lngForeignKeyID(), 12);
    EXPECT_EQ(drawing.dbsParent(), &document);
    for (const CForeignKeyEndPoint* endPoint : {drawing.clsParentEndPoint(), drawing.clsChildEndPoint()}) {
        ASSERT_NE(endPoint, nullptr);
        EXPECT_EQ(endPoint->lngTop(), 0);
        EXPECT_EQ(endPoint->lngLeft(), 0);
        EXPECT_EQ(endPoint->enuOrientation(), enuOrientationWest);
    }
    EXPECT_EQ(drawing.lngForeignKeyLineCount(), 0);

    drawing.Clear();
    EXPECT_EQ(drawing.dbsParent(), nullptr);
    EXPECT_EQ(drawing.clsChildEndPoint(), nullptr);
    EXPECT_EQ(drawing.lngForeignKeyID(), 0);
}

TEST_F(CForeignKeyDrawingTest, CopyTakesTheSourceIDOnlyWhenGivenNone)
{
    CForeignKeyDrawing source;
    MakeStraightConnector(source, &document);
    CForeignKeyDrawing copy;
    // The last argument is the ID wanted for the copy. Zero and negative values mean none, so the
    // source's 7 is taken, while 31 is used as given.
    copy.Copy(&source, &document, 0);
    EXPECT_EQ(copy.lngForeignKeyID(), 7);
    copy.Copy(&source, &document, -3);
    EXPECT_EQ(copy.lngForeignKeyID(), 7);
    copy.Copy(&source, &document, 31);
    EXPECT_EQ(copy.lngForeignKeyID(), 31);
}

TEST_F(CForeignKeyDrawingTest, CopyIsIndependentOfItsSourceAndOutsideAnyDrag)
{
    CForeignKeyDrawing source;
    MakeStraightConnector(source, &document);
    ASSERT_TRUE(source.InitializeDrag());
    // The drag works on end points of its own, so this move changes neither the source's placed
    // child end nor what Copy takes.
    source.clsDraggingChildEndPoint()->Move(999, 999, enuOrientationSouth);

    CForeignKeyDrawing copy;
    copy.Copy(&source, &document, 0);
    EXPECT_EQ(copy.clsDraggingChildEndPoint(), nullptr);
    EXPECT_EQ(copy.clsDraggingParentEndPoint(), nullptr);
    EXPECT_EQ(copy.lngDraggingLineCount(), 0);
    EXPECT_EQ(copy.clsChildEndPoint()->lngTop(), 40);
    EXPECT_EQ(copy.clsChildEndPoint()->enuOrientation(), enuOrientationEast);
    EXPECT_EQ(copy.clsChildEndPoint()->enuEndPointType(), enuEndPointChild);
    EXPECT_EQ(copy.clsParentEndPoint()->lngLeft(), 400);
    ASSERT_EQ(copy.lngForeignKeyLineCount(), 1);
    EXPECT_EQ(copy.udtForeignKeyLine(1), source.udtForeignKeyLine(1));
    // Different pointers show that the copy made end points of its own. Sharing them would let the
    // moves below reach across, and Clear on the source would take them from the copy.
    EXPECT_NE(copy.clsChildEndPoint(), source.clsChildEndPoint());

    // Changing either side leaves the other as it was.
    copy.clsChildEndPoint()->Move(1, 2, enuOrientationNorth);
    // Routing again from the moved end renews the copy's chain, so a segment list shared with the
    // source would show up as a changed count or record there.
    copy.AddForeignKeyLineSegments();
    EXPECT_EQ(source.clsChildEndPoint()->lngTop(), 40);
    EXPECT_EQ(source.lngForeignKeyLineCount(), 1);
    EXPECT_EQ(source.udtForeignKeyLine(1), MakeForeignKeyLine(215, 43, 172, enuLineHorizontal));

    source.clsParentEndPoint()->Move(5, 6, enuOrientationSouth);
    // Ending the drag and clearing come after the move, so the source has given up both its
    // dragged and its placed end points before the copy is read again.
    source.TerminateEndPointDrag();
    source.Clear();
    EXPECT_EQ(copy.clsParentEndPoint()->lngLeft(), 400);
    EXPECT_EQ(copy.clsParentEndPoint()->enuOrientation(), enuOrientationWest);
}

TEST_F(CForeignKeyDrawingTest, PasteCopiesTheGeometryUnchanged)
{
    CForeignKeyDrawing source;
    MakeStraightConnector(source, &document);
    CForeignKeyDrawing pasted;
    ASSERT_TRUE(pasted.Initialize(&document, 50));

    // A null source is refused with false and nothing is changed: the end points stay at 0 and no
    // segment appears.
    EXPECT_FALSE(pasted.PasteForeignKeyDrawing(nullptr));
    EXPECT_EQ(pasted.lngForeignKeyLineCount(), 0);
    EXPECT_EQ(pasted.clsChildEndPoint()->lngLeft(), 0);

    ASSERT_TRUE(pasted.PasteForeignKeyDrawing(&source));
    // Paste leaves the target's ID alone, unlike Copy, which with an ID of 0 would have taken the
    // source's 7.
    EXPECT_EQ(pasted.lngForeignKeyID(), 50);
    EXPECT_EQ(pasted.clsChildEndPoint()->lngLeft(), 200);
    EXPECT_EQ(pasted.clsParentEndPoint()->enuEndPointType(), enuEndPointParent);
    ASSERT_EQ(pasted.lngForeignKeyLineCount(), 1);
    EXPECT_EQ(pasted.udtForeignKeyLine(1), source.udtForeignKeyLine(1));

    // A drawing without end points gets its own.
    CForeignKeyDrawing bare;
    ASSERT_TRUE(bare.PasteForeignKeyDrawing(&source));
    ASSERT_NE(bare.clsChildEndPoint(), nullptr);
    EXPECT_EQ(bare.clsChildEndPoint()->lngLeft(), 0);   // no document: end points stay as made
    EXPECT_EQ(bare.lngForeignKeyLineCount(), 1);
}

// ---- segment access ---------------------------------------------------------

TEST_F(CForeignKeyDrawingTest, OutOfRangeSegmentReadIsLoggedWithTheFallbackRecord)
{
    CForeignKeyDrawing drawing;
    MakeStraightConnector(drawing, &document);
    // The top of -1 tells this record from the all-zero one that index 0 returns without a log
    // entry.
    const udtForeignKeyLine fallback = MakeForeignKeyLine(0, -1, 0, enuLineHorizontal);

    EXPECT_EQ(drawing.udtForeignKeyLine(0), MakeForeignKeyLine(0, 0, 0, 0));
    EXPECT_TRUE(ui().messageBoxes.empty());

    struct Case {
        const char* what;
        int32_t index;
        bool dragging;
        QString entry;
    };
    const Case cases[] = {
        {"one past the chain", 2, false, QStringLiteral("CForeignKeyDrawing::udtForeignKeyLine::Get().  Error#9: ")},
        {"negative", -1, false, QStringLiteral("CForeignKeyDrawing::udtForeignKeyLine::Get().  Error#9: ")},
        {"drag segment outside a drag", 1, true,
         QStringLiteral("CForeignKeyDrawing::udtDraggingLine::Get().  Error#9: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        // The drag segments are a separate list, empty outside a drag, so index 1 is already past
        // its end although the chain itself has a segment 1.
        const udtForeignKeyLine line = c.dragging ? drawing.udtDraggingLine(c.index) : drawing.udtForeignKeyLine(c.index);
        EXPECT_EQ(line, fallback);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(c.entry)) << ui().messageBoxes[0].prompt.toStdString();
    }
}

// ---- Display element: writer ------------------------------------------------

QString ExpectedDisplay(const QString& f, const QStringList& endPoints, const QStringList& segments)
{
    // f is the indent of the surrounding element, d one tab deeper for Display and e two tabs
    // deeper for its children. With f of two tabs, Display stands at three, EndPoints at four and
    // a single end point at five.
    const QString d = f + QStringLiteral("\t");
    const QString e = d + QStringLiteral("\t");
    // Each tag is preceded by a line that holds nothing but an indent, and the writer's text must
    // match these lines too, not only the elements.
    QString text = d + CRLF + d + QStringLiteral("<Display>") + CRLF + e + CRLF + e + QStringLiteral("<EndPoints>") + CRLF;
    for (const QString& endPoint : endPoints)
        text += e + CRLF + e + QStringLiteral("\t") + endPoint + CRLF;
    // The indent-only line ahead of LineSegments is one tab shorter than its tag, d and not e,
    // while the one ahead of the closing Display tag is one tab longer than its tag. Evening them
    // out would break the exact comparison.
    text += e + CRLF + e + QStringLiteral("</EndPoints>") + CRLF + d + CRLF + e + QStringLiteral("<LineSegments>") + CRLF;
    for (const QString& segment : segments)
        text += e + CRLF + e + QStringLiteral("\t") + segment + CRLF;
    text += e + CRLF + e + QStringLiteral("</LineSegments>") + CRLF + e + CRLF + d + QStringLiteral("</Display>") + CRLF;
    return text;
}

QString SaveInForeignKey(CForeignKeyDrawing& drawing, const QString& indent)
{
    // The element is written below a bare ForeignKey and cut out again, since the writer needs a
    // parent node to append to.
    XMLDocument document;
    pugi::xml_node foreignKey = document.doc().append_child("ForeignKey");
    drawing.SaveDisplayProperties(foreignKey, indent);
    // This puts the indent in front of the closing tag, so what follows the Display element has a
    // known length. mid then drops the 12 characters of the opening tag and, at the end, 13 plus
    // the indent.
    AppendText(foreignKey, indent);
    const QString text = document.ToString();
    return text.mid(QStringLiteral("<ForeignKey>").size(),
                    text.size() - QStringLiteral("<ForeignKey>").size() - QStringLiteral("</ForeignKey>").size() - indent.size());
}

TEST_F(CForeignKeyDrawingTest, WriterLayoutIsExact)
{
    CForeignKeyDrawing drawing;
    MakeStraightConnector(drawing, &document);
    // The child end is written before the parent end and top before left; the orientations appear
    // as numbers, 1 for east and 0 for west.
    EXPECT_EQ(SaveInForeignKey(drawing, QStringLiteral("\t\t")),
              ExpectedDisplay(QStringLiteral("\t\t"),
                              {QStringLiteral("<ChildTableEndPoint lngTop=\"40\" lngLeft=\"200\" lngOrientation=\"1\"/>"),
                               QStringLiteral("<ParentTableEndPoint lngTop=\"40\" lngLeft=\"400\" lngOrientation=\"0\"/>")},
                              {QStringLiteral("<LineSegment lngTop=\"43\" lngLeft=\"215\" lngLength=\"172\" enuLineType=\"1\"/>")}));

    // Without segments LineSegments holds one indent-only line.
    CForeignKeyDrawing empty;
    // A null document is enough here: Initialize still creates both end points, and nothing has
    // routed them, so there are no segments to write.
    ASSERT_TRUE(empty.Initialize(nullptr, 1));
    EXPECT_EQ(SaveInForeignKey(empty, QString()),
              ExpectedDisplay(QString(),
                              {QStringLiteral("<ChildTableEndPoint lngTop=\"0\" lngLeft=\"0\" lngOrientation=\"0\"/>"),
                               QStringLiteral("<ParentTableEndPoint lngTop=\"0\" lngLeft=\"0\" lngOrientation=\"0\"/>")},
                              {}));
}

// ---- Display element: reader ------------------------------------------------

class DisplayReaderTest : public CForeignKeyDrawingTest {
protected:
    // Loads the text and reads its root element into the drawing.
    bool Read(CForeignKeyDrawing& drawing, const QString& xml)
    {
        // An EXPECT is used because ASSERT can return only from a function without a result. A
        // text that does not parse therefore still goes on to the reader.
        EXPECT_TRUE(m_document.LoadXML(xml)) << xml.toStdString();
        pugi::xml_node root = m_document.doc().first_child();
        // The root is searched for because a comment or other node may precede the first element.
        while (root && root.type() != pugi::node_element)
            root = root.next_sibling();
        return drawing.LoadFromXMLNode(root);
    }
    XMLDocument m_document;
};

TEST_F(DisplayReaderTest, RoundTripKeepsBytesAndNegativeCoordinates)
{
    CForeignKeyDrawing drawing;
    ASSERT_TRUE(drawing.Initialize(nullptr, 3));
    drawing.clsChildEndPoint()->Initialize(-40, -200, enuOrientationNorth, enuEndPointChild);
    drawing.clsParentEndPoint()->Initialize(-300, 100, enuOrientationSouth, enuEndPointParent);
    ASSERT_TRUE(drawing.AddForeignKeyLineSegments());
    // The connection points differ in both x and y, and each segment runs along one axis, so a
    // single segment cannot join them and the round trip covers a chain with a bend.
    ASSERT_GE(drawing.lngForeignKeyLineCount(), 2);

    XMLDocument first;
    pugi::xml_node foreignKey = first.doc().append_child("ForeignKey");
    drawing.SaveDisplayProperties(foreignKey, QStringLiteral("\t"));
    const QByteArray bytes = first.ToBytes();

    XMLDocument loaded;
    ASSERT_TRUE(loaded.LoadBytes(bytes));
    CForeignKeyDrawing reread;
    ASSERT_TRUE(reread.Initialize(nullptr, 3));
    pugi::xml_node display = loaded.doc().first_child().child("Display");
    ASSERT_TRUE(reread.LoadFromXMLNode(display));
    EXPECT_EQ(reread.clsChildEndPoint()->lngTop(), -40);
    EXPECT_EQ(reread.clsChildEndPoint()->lngLeft(), -200);
    EXPECT_EQ(reread.clsChildEndPoint()->enuEndPointType(), enuEndPointChild);
    EXPECT_EQ(reread.clsParentEndPoint()->enuEndPointType(), enuEndPointParent);
    EXPECT_FALSE(reread.clsParentEndPoint()->blnDrag());
    ASSERT_EQ(reread.lngForeignKeyLineCount(), drawing.lngForeignKeyLineCount());
    for (int32_t i = 1; i <= drawing.lngForeignKeyLineCount(); ++i)
        EXPECT_EQ(reread.udtForeignKeyLine(i), drawing.udtForeignKeyLine(i));

    XMLDocument second;
    // Clearing the first drawing before the second write proves that the second text comes from
    // the reread data alone.
    drawing.Clear();
    reread.SaveDisplayProperties(second.doc().append_child("ForeignKey"), QStringLiteral("\t"));
    EXPECT_EQ(second.ToBytes(), bytes);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(DisplayReaderTest, NamesInAnyCaseAndUnknownChildren)
{
    for (const bool upper : {false, true}) {
        SCOPED_TRACE(upper ? "upper case" : "lower case");
        QString xml = QStringLiteral(
            "<display><endpoints><childtableendpoint lngtop='40' lngleft='200' lngorientation='1'/>"
            "<parenttableendpoint lngtop='40' lngleft='400' lngorientation='0'/></endpoints>"
            "<linesegments><linesegment lngtop='43' lngleft='215' lnglength='172' enulinetype='1'/></linesegments>"
            "</display>");
        // toUpper turns every element and attribute name at once and leaves the digits as they
        // are, so the expected values serve both spellings.
        if (upper)
            xml = xml.toUpper();
        CForeignKeyDrawing drawing;
        ASSERT_TRUE(drawing.Initialize(nullptr, 1));
        ASSERT_TRUE(Read(drawing, xml));
        EXPECT_EQ(drawing.clsChildEndPoint()->lngLeft(), 200);
        EXPECT_EQ(drawing.clsChildEndPoint()->enuOrientation(), enuOrientationEast);
        EXPECT_EQ(drawing.clsParentEndPoint()->lngLeft(), 400);
        ASSERT_EQ(drawing.lngForeignKeyLineCount(), 1);
        EXPECT_EQ(drawing.udtForeignKeyLine(1), MakeForeignKeyLine(215, 43, 172, enuLineHorizontal));
    }
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Unknown elements at each level are logged; the rest is still read.
    CForeignKeyDrawing drawing;
    ASSERT_TRUE(drawing.Initialize(nullptr, 1));
    ASSERT_TRUE(Read(drawing, QStringLiteral(
        "<Display><Extra/><EndPoints><Odd/><ChildTableEndPoint lngTop='40' lngLeft='200' lngOrientation='1'/>"
        "<ParentTableEndPoint lngTop='40' lngLeft='400' lngOrientation='0'/></EndPoints>"
        "<LineSegments><Line/><LineSegment lngTop='43' lngLeft='215' lngLength='172' enuLineType='1'/></LineSegments>"
        "</Display>")));
    EXPECT_EQ(drawing.clsParentEndPoint()->lngLeft(), 400);
    EXPECT_EQ(drawing.lngForeignKeyLineCount(), 1);
    // There is one message for each unknown element, in the order of the text, and each names the
    // method that met it, one per nesting level.
    ASSERT_EQ(ui().messageBoxes.size(), 3u);
    // Nothing stands between the brackets because this drawing belongs to no key; with a key its
    // name goes there.
    const QString tail = QStringLiteral(" ).") + CRLF + QStringLiteral("Error.  Unknown Node Type: ");
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("CForeignKeyDrawing::LoadFromXMLNode( ") + tail + QStringLiteral("Extra"));
    EXPECT_EQ(ui().messageBoxes[1].prompt, QStringLiteral("CForeignKeyDrawing::LoadEndPointProperties( ") + tail + QStringLiteral("Odd"));
    EXPECT_EQ(ui().messageBoxes[2].prompt, QStringLiteral("CForeignKeyDrawing::LoadLineSegmentProperties( ") + tail + QStringLiteral("Line"));
}

TEST_F(DisplayReaderTest, MissingPartsAreRoutedAfresh)
{
    struct Case {
        const char* what;
        QString xml;
        udtPoint child;    // anchor x, y expected
        int32_t childOrientation;
    };
    const Case cases[] = {
        {"only end points",
         QStringLiteral("<Display><EndPoints><ChildTableEndPoint lngTop='40' lngLeft='200' lngOrientation='1'/>"
                        "<ParentTableEndPoint lngTop='90' lngLeft='400' lngOrientation='0'/></EndPoints></Display>"),
         {200, 40}, enuOrientationEast},
        {"empty element", QStringLiteral("<Display/>"), {0, 0}, enuOrientationWest},
        {"no child end point",
         QStringLiteral("<Display><EndPoints><ParentTableEndPoint lngTop='90' lngLeft='400' lngOrientation='0'/>"
                        "</EndPoints><LineSegments/></Display>"),
         {0, 0}, enuOrientationWest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CForeignKeyDrawing drawing;
        ASSERT_TRUE(drawing.Initialize(nullptr, 1));
        // Reading succeeds in each case, and without any segment in the text the drawing routes
        // itself between the end points it has. An end point that is not in the text stays at (0,
        // 0) facing west, as Initialize left it.
        ASSERT_TRUE(Read(drawing, c.xml));
        EXPECT_EQ(drawing.clsChildEndPoint()->lngLeft(), c.child.x);
        EXPECT_EQ(drawing.clsChildEndPoint()->lngTop(), c.child.y);
        EXPECT_EQ(drawing.clsChildEndPoint()->enuOrientation(), c.childOrientation);
        // For the empty element both ends coincide, so an empty chain passes; in the other cases
        // the connection points differ and there must be segments.
        ExpectValidChain(drawing);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(DisplayReaderTest, ValuesAreStrictSignedIntegers)
{
    // A segment without attributes reads as zeros; signs survive.
    CForeignKeyDrawing drawing;
    ASSERT_TRUE(drawing.Initialize(nullptr, 1));
    // Two segments are present, so no new route is made even though they join up with nothing;
    // they are kept as read.
    ASSERT_TRUE(Read(drawing, QStringLiteral(
        "<Display><LineSegments><LineSegment/><LineSegment lngTop='-40' lngLeft='+7' lngLength='-40' enuLineType='2'/>"
        "</LineSegments></Display>")));
    ASSERT_EQ(drawing.lngForeignKeyLineCount(), 2);
    EXPECT_EQ(drawing.udtForeignKeyLine(1), MakeForeignKeyLine(0, 0, 0, 0));
    EXPECT_EQ(drawing.udtForeignKeyLine(2), MakeForeignKeyLine(7, -40, -40, enuLineVertical));

    struct Case {
        QString value;
        // 13 stands for text that is no whole number, 6 for a number outside the 32-bit range:
        // 2147483648 is one more than the largest value.
        int32_t error;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), 13}, {QString(), 13}, {QStringLiteral("12.5"), 13},
        {QStringLiteral("+"), 13}, {QStringLiteral("4-0"), 13}, {QStringLiteral("2147483648"), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        ui().Clear();
        CForeignKeyDrawing failing;
        ASSERT_TRUE(failing.Initialize(nullptr, 1));
        // The bad value sits between two good ones and ahead of EndPoints, so lngLength='3' and
        // lngTop='9' would show in the results if the reader went on after the failure.
        EXPECT_FALSE(Read(failing, QStringLiteral(
            "<Display><LineSegments><LineSegment lngTop='5' lngLeft='%1' lngLength='3'/></LineSegments>"
            "<EndPoints><ChildTableEndPoint lngTop='9'/></EndPoints></Display>").arg(c.value)));
        // The failing element keeps what was read before it; the reader stops there.
        ASSERT_EQ(failing.lngForeignKeyLineCount(), 1);
        // lngTop was read before lngLeft failed, so 5 is kept; left, length and type are still the
        // zeros the record began with.
        EXPECT_EQ(failing.udtForeignKeyLine(1), MakeForeignKeyLine(0, 5, 0, 0));
        EXPECT_EQ(failing.clsChildEndPoint()->lngTop(), 0);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
            QStringLiteral("CForeignKeyDrawing::LoadLineSegmentProperties().  Error#%1: ").arg(c.error)))
            << ui().messageBoxes[0].prompt.toStdString();
    }

    // A failing end point stays a fresh end point.
    ui().Clear();
    CForeignKeyDrawing failingEnd;
    ASSERT_TRUE(failingEnd.Initialize(nullptr, 1));
    EXPECT_FALSE(Read(failingEnd, QStringLiteral(
        "<Display><EndPoints><ParentTableEndPoint lngTop='40' lngLeft='x' lngOrientation='1'/></EndPoints></Display>")));
    // Unlike the segment above, the end point does not keep the good 40 from the failing element:
    // its values are taken over together or not at all.
    EXPECT_EQ(failingEnd.clsParentEndPoint()->lngTop(), 0);
    EXPECT_EQ(failingEnd.clsParentEndPoint()->enuOrientation(), enuOrientationWest);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CForeignKeyDrawing::LoadEndPointProperties().  Error#13: ")));
}

TEST_F(DisplayReaderTest, NumbersOfEverySpellingReadAsTheStrictReadReadsThem)
{
    // Around the spellings read straight from the bytes: leading zeros, a
    // minus, nine and ten digits, the ends of the range, blanks and signs.
    struct Case {
        const char* value;
        int32_t number;
        int32_t error;   // 0: read
    };
    // Nine digits fit whatever they are, for 999999999 is below 2147483647. Ten may or may not, so
    // 1234567890 is read while 2147483648 overflows; on the negative side the range reaches one
    // further, to -2147483648.
    const Case cases[] = {
        {"0", 0, 0},
        {"007", 7, 0},
        {"-0", 0, 0},
        {"-12", -12, 0},
        {"123456789", 123456789, 0},
        {"-999999999", -999999999, 0},
        {"1234567890", 1234567890, 0},
        {"2147483647", 2147483647, 0},
        {"-2147483648", std::numeric_limits<int32_t>::min(), 0},
        {"+15", 15, 0},
        {" 12", 12, 0},
        {"12 ", 12, 0},
        {"2147483648", 0, 6},
        {"-2147483649", 0, 6},
        {"99999999999", 0, 6},
        {"-", 0, 13},
        {"--1", 0, 13},
        {"1a", 0, 13},
        {"", 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each spelling goes through both paths, since end points and segments are read by
        // different methods.
        for (const bool endPoint : {false, true}) {
            ui().Clear();
            CForeignKeyDrawing drawing;
            ASSERT_TRUE(drawing.Initialize(nullptr, 1));
            const QString value = QString::fromUtf8(c.value);
            const QString xml =
                endPoint ? QStringLiteral("<Display><EndPoints><ChildTableEndPoint lngTop='%1' lngLeft='3' lngOrientation='1'/>"
                                          "<ParentTableEndPoint lngTop='90' lngLeft='400' lngOrientation='0'/>"
                                          "</EndPoints></Display>")
                               .arg(value)
                         : QStringLiteral("<Display><LineSegments><LineSegment lngTop='4' lngLeft='5' lngLength='%1' "
                                          "enuLineType='1'/></LineSegments></Display>")
                               .arg(value);
            const bool read = Read(drawing, xml);
            if (c.error == 0) {
                EXPECT_TRUE(read);
                if (endPoint) {
                    EXPECT_EQ(drawing.clsChildEndPoint()->lngTop(), c.number);
                    EXPECT_EQ(drawing.clsChildEndPoint()->lngLeft(), 3);
                } else {
                    ASSERT_EQ(drawing.lngForeignKeyLineCount(), 1);
                    EXPECT_EQ(drawing.udtForeignKeyLine(1), MakeForeignKeyLine(5, 4, c.number, 1));
                }
                continue;
            }
            EXPECT_FALSE(read);
            ASSERT_FALSE(ui().messageBoxes.empty());
            // The prefix names a different method for the two kinds of element, so only the error
            // number is looked for, and only in the first message.
            EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral("Error#%1: ").arg(c.error)))
                << ui().messageBoxes[0].prompt.toStdString();
        }
    }
}

TEST_F(DisplayReaderTest, ReaderOnAnUnboundDrawingCreatesBothEndPoints)
{
    // Never initialised: the reader creates the end points before it asks
    // for the placement, which cannot find a key and says so.
    CForeignKeyDrawing drawing;
    // The read still returns true: the failed placement is logged, but the end points exist and
    // the element itself held nothing wrong.
    ASSERT_TRUE(Read(drawing, QStringLiteral("<Display/>")));
    EXPECT_NE(drawing.clsParentEndPoint(), nullptr);
    EXPECT_NE(drawing.clsChildEndPoint(), nullptr);
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_TRUE(ui().messageBoxes.back().prompt.startsWith(
        QStringLiteral("CForeignKeyDrawing::InitializeForeignKeyDisplayProperties().  Error#91: ")));
}

TEST_F(DisplayReaderTest, SecondLineSegmentsElementReplacesTheFirst)
{
    CForeignKeyDrawing drawing;
    ASSERT_TRUE(drawing.Initialize(nullptr, 1));
    // Each LineSegments element starts the list again, so the three segments of the first are gone
    // and the count is 1, not 4. With a mere append, segment 1 would have length 1.
    ASSERT_TRUE(Read(drawing, QStringLiteral(
        "<Display><LineSegments><LineSegment lngLength='1'/><LineSegment lngLength='2'/><LineSegment lngLength='3'/>"
        "</LineSegments><LineSegments><LineSegment lngLength='9'/></LineSegments></Display>")));
    ASSERT_EQ(drawing.lngForeignKeyLineCount(), 1);
    EXPECT_EQ(drawing.udtForeignKeyLine(1).lngLength, 9);
}

// ---- placement and route ----------------------------------------------------

// Each end point stands on its table's outermost column or row on its side.
void ExpectAnchoredOnBorder(const CForeignKeyEndPoint& endPoint, const udtRectangle& table)
{
    // The anchor is compared with the last column or row that belongs to the table: the
    // rectangle's right and bottom are inclusive here, so a table 200 wide at left 100 has its
    // east anchor at 299.
    switch (endPoint.enuOrientation()) {
    case enuOrientationWest:
        EXPECT_EQ(endPoint.lngLeft(), table.left);
        break;
    case enuOrientationEast:
        EXPECT_EQ(endPoint.lngLeft(), table.right);
        break;
    case enuOrientationNorth:
        EXPECT_EQ(endPoint.lngTop(), table.top);
        break;
    case enuOrientationSouth:
        EXPECT_EQ(endPoint.lngTop(), table.bottom);
        break;
    default:
        ADD_FAILURE() << "orientation " << endPoint.enuOrientation();
    }
    // This relies on the numbering: west is 0 and east is 1, below north and south. For the first
    // two the box must fit between the table's top and bottom, for the others between its left and
    // right.
    if (endPoint.enuOrientation() <= enuOrientationEast) {
        EXPECT_GE(endPoint.lngTop(), table.top);
        EXPECT_LE(endPoint.lngTop() + endPoint.lngHeight() - 1, table.bottom);
    } else {
        EXPECT_GE(endPoint.lngLeft(), table.left);
        EXPECT_LE(endPoint.lngLeft() + endPoint.lngWidth() - 1, table.right);
    }
}

TEST_F(CForeignKeyDrawingTest, PlacementByWhereTheFarTableLies)
{
    // Rectangles (left, top, right, bottom); the result is clamped onto the
    // home table's border.
    struct Case {
        const char* what;
        udtRectangle home;
        udtRectangle far;
        int32_t x;
        int32_t y;
        int32_t side;
    };
    const udtRectangle h{100, 100, 299, 199};
    // In the gap cases the distance 28 decides the side: 327 - 299 = 28 leaves room for an east
    // end, while 326 - 299 = 27 does not and the end goes north. The north end's x is 28 short of
    // the far table, 310 - 28 = 282, and 326 - 28 = 298 is pulled back to 295 so that the end
    // stays on the border.
    const Case cases[] = {
        {"far table below, equal lefts", h, {100, 300, 299, 399}, 100, 199, enuOrientationSouth},
        {"far table above, equal lefts", {100, 300, 299, 399}, h, 100, 300, enuOrientationNorth},
        {"equal tops, far to the east", h, {400, 100, 599, 199}, 299, 100, enuOrientationEast},
        {"equal tops, far to the west", {400, 100, 599, 199}, h, 400, 100, enuOrientationWest},
        {"a gap of 10 to the east", h, {310, 100, 509, 199}, 282, 100, enuOrientationNorth},
        {"a gap of 10 to the west", {310, 100, 509, 199}, h, 327, 100, enuOrientationNorth},
        {"sharing one column, far east", h, {299, 100, 498, 199}, 271, 100, enuOrientationNorth},
        {"sharing one column, far west", {299, 100, 498, 199}, h, 299, 195, enuOrientationWest},
        {"north-east, vertical band, gap 28", h, {327, 50, 526, 149}, 299, 100, enuOrientationEast},
        {"north-east, vertical band, gap 27", h, {326, 50, 525, 149}, 295, 100, enuOrientationNorth},
        {"north-west, vertical band, lower bottom", {300, 100, 499, 199}, {100, 50, 289, 149}, 300, 177,
         enuOrientationWest},
        {"south-east, no band", {100, 100, 199, 199}, {400, 400, 499, 499}, 195, 199, enuOrientationSouth},
        {"south-west, horizontal band", h, {50, 400, 249, 499}, 100, 199, enuOrientationSouth},
        {"south-west, vertical band, close", h, {0, 110, 90, 300}, 100, 100, enuOrientationNorth},
        {"south-east, vertical band, shorter far table", h, {310, 150, 400, 180}, 299, 122, enuOrientationEast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // -1 is no result that a case expects, so an output the call leaves unwritten is noticed.
        int32_t x = -1;
        int32_t y = -1;
        int32_t side = -1;
        CForeignKeyDrawing::FindOptimalEndPointLocation_NonOverlapping(c.home, c.far, x, y, side);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(side, c.side);
    }

    // Again 28 is the turning point: a far table starting at 128 is 28 to the right and leaves the
    // end on the west, one starting at 129 gives a north end at 129 - 28 = 101. The y of 178 is
    // the far bottom 150 + 28, and the y of 122 is the far top 150 - 28.
    const Case overlapping[] = {
        {"north-east, exactly 28 further right", h, {128, 50, 327, 149}, 100, 100, enuOrientationWest},
        {"north-east, 29 further right", h, {129, 50, 328, 149}, 101, 100, enuOrientationNorth},
        {"north-west, bottom well below", h, {50, 50, 200, 150}, 100, 178, enuOrientationWest},
        {"south-west, top well below", h, {50, 150, 200, 300}, 100, 122, enuOrientationWest},
        {"south-east, far reaching lower", h, {150, 150, 349, 349}, 122, 199, enuOrientationSouth},
        {"equal tops", h, {150, 100, 349, 199}, 100, 100, enuOrientationNorth},
        {"equal lefts", h, {100, 150, 349, 249}, 100, 100, enuOrientationWest},
    };
    CForeignKeyDrawing drawing;
    for (const Case& c : overlapping) {
        SCOPED_TRACE(c.what);
        int32_t x = -1;
        int32_t y = -1;
        int32_t side = -1;
        drawing.FindOptimalEndPointLocation_Overlapping(c.home, c.far, x, y, side);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(side, c.side);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(CForeignKeyDrawingTest, OverlappingEndsOnOneSideAreSeparated)
{
    // Without a key the border repair after the move logs and changes
    // nothing more; the move itself is the overlap repair's.
    struct Case {
        const char* what;
        int32_t childSide;
        int32_t parentSide;
        udtPoint parent;   // parent anchor (left, top) at the start
        udtPoint moved;    // and after the repair
    };
    // A box is 8 units long on its side. Parents at 100 and 104 overlap the child's 100 to 108 and
    // move on by 16; one at 108 begins where the child's box ends and stays.
    const Case cases[] = {
        {"west over west", enuOrientationWest, enuOrientationWest, {100, 100}, {100, 116}},
        {"north beside north", enuOrientationNorth, enuOrientationNorth, {104, 100}, {120, 100}},
        {"boxes only touching", enuOrientationWest, enuOrientationWest, {100, 108}, {100, 108}},
        {"different sides", enuOrientationWest, enuOrientationNorth, {100, 100}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CForeignKeyDrawing drawing;
        ASSERT_TRUE(drawing.Initialize(nullptr, 1));
        drawing.clsChildEndPoint()->Initialize(100, 100, c.childSide, enuEndPointChild);
        drawing.clsParentEndPoint()->Initialize(c.parent.y, c.parent.x, c.parentSide, enuEndPointParent);
        ui().Clear();
        drawing.RepairEndPointOverlap();
        EXPECT_EQ(drawing.clsParentEndPoint()->lngLeft(), c.moved.x);
        EXPECT_EQ(drawing.clsParentEndPoint()->lngTop(), c.moved.y);
        EXPECT_EQ(drawing.clsParentEndPoint()->enuOrientation(), c.parentSide);
    }
}

TEST_F(CForeignKeyDrawingTest, EndPointSlidesAlongItsSideToTheFirstFreePlace)
{
    // An obstacle box at left 100 on a north side (100, 87, 108, 101),
    // enlarged by 3; the sliding box starts at left 104 (104, 87, 112, 101).
    // The slide starts towards the nearer end of the side.
    udtRegion one;
    // This is (100, 87, 108, 101) with 3 added on each side. Going right, the sliding box is clear
    // once its left reaches 111; going left, once its right reaches 97, which for a width of 8
    // puts its left at 89.
    one.Union(udtRectangle{97, 84, 111, 104});
    udtRegion crowded;
    crowded.Union(udtRectangle{90, 84, 150, 104});
    udtRegion shortOfTheEnd;
    shortOfTheEnd.Union(udtRectangle{97, 84, 110, 104});
    const udtRegion nothing;
    const udtRectangle box{104, 87, 112, 101};
    struct Case {
        const char* what;
        udtRectangle table;
        const udtRegion* region;
        int32_t left;
    };
    // From 104 the right end of the first table is 46 away and the left end 104, so the slide goes
    // right; with the table ending at 400 the left end is nearer. When 89 would pass the table's
    // left edge at 100, the other way is tried, and with no free place in either direction the box
    // stays at 104.
    const Case cases[] = {
        {"towards the right end", {0, 100, 150, 199}, &one, 111},
        {"towards the left end", {0, 100, 400, 199}, &one, 89},
        {"the left end blocked, then right", {100, 100, 400, 199}, &one, 111},
        {"no room either way", {100, 100, 140, 199}, &crowded, 104},
        {"the box may start on the table's last column", {0, 100, 110, 199}, &shortOfTheEnd, 110},
        {"already clear", {0, 100, 400, 199}, &nothing, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const udtRegion& region = *c.region;
        EXPECT_EQ(CDatabaseSchema::RepairForeignKeyEndPointOverlap_Vertical(c.table, region, box), c.left);
        // The same across the other axis: a west or east box and its table
        // turned through a right angle.
        udtRegion turned;
        // x and y change places in every rectangle, so the horizontal method must return the same
        // number, now as a top instead of a left.
        for (const udtRectangle& part : region.Rectangles())
            turned.Union(udtRectangle{part.top, part.left, part.bottom, part.right});
        const udtRectangle table{c.table.top, c.table.left, c.table.bottom, c.table.right};
        EXPECT_EQ(CDatabaseSchema::RepairForeignKeyEndPointOverlap_Horizontal(
                      table, turned, udtRectangle{box.top, box.left, box.bottom, box.right}),
                  c.left);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(CForeignKeyDrawingTest, RouteBetweenEveryPairOfSides)
{
    // Connection points in every relative position, for all sixteen pairs of
    // sides, give a chain that meets the invariants.
    const udtPoint anchors[] = {{0, 0}, {300, 0}, {0, 300}, {-300, -200}, {5, 7}, {0, 20}};
    for (int32_t childSide = 0; childSide <= 3; ++childSide) {
        for (int32_t parentSide = 0; parentSide <= 3; ++parentSide) {
            // The child stays at (0, 0). The parent stands on the same spot, off along one axis,
            // off along both, or only slightly shifted as at (5, 7), where the connection points
            // lie close together. Two ends on one spot and one side coincide, and an empty chain
            // is then the valid one.
            for (const udtPoint& anchor : anchors) {
                SCOPED_TRACE(testing::Message() << "sides " << childSide << "/" << parentSide << " parent at "
                                                << anchor.x << ", " << anchor.y);
                CForeignKeyDrawing drawing;
                ASSERT_TRUE(drawing.Initialize(nullptr, 1));
                drawing.clsChildEndPoint()->Initialize(0, 0, childSide, enuEndPointChild);
                drawing.clsParentEndPoint()->Initialize(anchor.y, anchor.x, parentSide, enuEndPointParent);
                ASSERT_TRUE(drawing.AddForeignKeyLineSegments());
                ExpectValidChain(drawing);
            }
        }
    }
}

} // namespace

// ---- through a foreign key of a real document ------------------------------

namespace {

// Customers and Orders of the key fixture, measured at 200 x 100.
class ConnectorKeyTest : public KeyTest {
protected:
    void SetUp() override
    {
        // The override replaces the base's SetUp, so the base's has to be called here or the key
        // fixture would not be prepared.
        KeyTest::SetUp();
        InstallBoxRenderer(&renderer);
    }
    void Place(CTable* table, int32_t left, int32_t top)
    {
        // setUdtTableProperties takes the whole record, so the current one is fetched and only the
        // position is changed; a fresh record would reset the table's other properties, such as
        // its display state.
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = table->udtTableProperties().strRootName;
        record.lngLeft = left;
        record.lngTop = top;
        table->setUdtTableProperties(record);
    }
    void SetShown(CTable* table, bool shown)
    {
        udtTableProperties record = table->udtTableProperties();
        record.blnDisplay = shown;
        table->setUdtTableProperties(record);
    }
    static udtRectangle Rectangle(CTable* table)
    {
        return TableRectangle(table->lngLeft(), table->lngTop(), table->lngWidth(), table->lngHeight());
    }
    // The renderer is installed by address, so it has to be a member that lasts for the whole
    // test.
    testsupport::FakeBoxRenderer renderer;
};

TEST_F(ConnectorKeyTest, PlacementThroughTheKeyForEachLayout)
{
    struct Case {
        const char* what;
        udtPoint orders;        // where the child table stands; Customers at (100, 100)
        bool selfReferencing;
        int32_t childSide;
        int32_t parentSide;
    };
    const Case cases[] = {
        {"side by side", {600, 130}, false, enuOrientationWest, enuOrientationEast},
        {"one above the other", {120, 500}, false, enuOrientationNorth, enuOrientationSouth},
        {"key of a table on itself", {600, 130}, true, enuOrientationWest, enuOrientationWest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables are placed before the key is made and its placement asked for, because the
        // end points are worked out from where the tables stand then.
        Place(customers, 100, 100);
        Place(orders, c.orders.x, c.orders.y);
        // The first argument is the child table. With Customers in both roles neither table lies
        // to one side of the other, and both ends go west.
        CForeignKey* key = c.selfReferencing ? SilentKey(customers, customers) : SilentKey(orders, customers);
        ASSERT_NE(key, nullptr);
        CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
        ASSERT_NE(drawing, nullptr);
        ASSERT_TRUE(drawing->InitializeForeignKeyDisplayProperties());
        EXPECT_EQ(drawing->clsParentForeignKey(), key);
        EXPECT_EQ(drawing->clsChildEndPoint()->enuOrientation(), c.childSide);
        EXPECT_EQ(drawing->clsParentEndPoint()->enuOrientation(), c.parentSide);
        ExpectAnchoredOnBorder(*drawing->clsChildEndPoint(), Rectangle(c.selfReferencing ? customers : orders));
        ExpectAnchoredOnBorder(*drawing->clsParentEndPoint(), Rectangle(customers));
        ExpectValidChain(*drawing);
        bool confirm = false;
        // The key is deleted so that its end points are not in the way of the next case's key.
        ASSERT_TRUE(dbs->DeleteForeignKey(key->lngForeignKeyID(), confirm, false, false));
    }
}

TEST_F(ConnectorKeyTest, UnusableLayoutIsLoggedAndPlacedAfresh)
{
    Place(customers, 100, 100);
    Place(orders, 600, 130);
    CForeignKey* key = SilentKey(orders, customers);
    CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
    const QString name = key->strForeignKeyName();

    QString tooMany = QStringLiteral("<Display><EndPoints><ChildTableEndPoint lngTop='140' lngLeft='600' lngOrientation='0'/>"
                                     "</EndPoints><LineSegments>");
    for (int i = 0; i < CForeignKeyDrawing::MaximumLineSegments + 1; ++i)
        tooMany += QStringLiteral("<LineSegment lngTop='1' lngLeft='1' lngLength='1' enuLineType='1'/>");
    tooMany += QStringLiteral("</LineSegments></Display>");

    struct Case {
        const char* what;
        QString xml;
        QString offending;
    };
    // The first case also carries both end points and a segment, and one orientation outside 0 to
    // 3 is enough to discard the whole text.
    const Case cases[] = {
        {"orientation 5",
         QStringLiteral("<Display><EndPoints><ChildTableEndPoint lngTop='140' lngLeft='600' lngOrientation='5'/>"
                        "<ParentTableEndPoint lngTop='140' lngLeft='299' lngOrientation='1'/></EndPoints>"
                        "<LineSegments><LineSegment lngTop='143' lngLeft='315' lngLength='272' enuLineType='1'/>"
                        "</LineSegments></Display>"),
         QStringLiteral("5")},
        {"orientation -1",
         QStringLiteral("<Display><EndPoints><ParentTableEndPoint lngTop='140' lngLeft='299' lngOrientation='-1'/>"
                        "</EndPoints></Display>"),
         QStringLiteral("-1")},
        {"too many segments", tooMany, QStringLiteral("LineSegment count")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        XMLDocument document;
        ASSERT_TRUE(document.LoadXML(c.xml));
        // Loading returns true, for the placement that follows gives the key a usable layout; the
        // bad one shows only in the message.
        ASSERT_TRUE(key->LoadDisplayProperties(document.doc().first_child()));
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("CForeignKeyDrawing::LoadFromXMLNode( ") + name + QStringLiteral(" ).") + CRLF +
                      QStringLiteral("Error.  Invalid Display layout: ") + c.offending);
        // The automatic placement replaced whatever was read.
        EXPECT_EQ(drawing->clsChildEndPoint()->enuOrientation(), enuOrientationWest);
        EXPECT_EQ(drawing->clsChildEndPoint()->lngLeft(), 600);
        EXPECT_EQ(drawing->clsParentEndPoint()->enuOrientation(), enuOrientationEast);
        EXPECT_LE(drawing->lngForeignKeyLineCount(), 3);
        ExpectValidChain(*drawing);
    }
}

TEST_F(ConnectorKeyTest, UnknownElementsAreLoggedWithTheKeyName)
{
    CForeignKey* key = SilentKey(orders, customers);
    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<Display><Shape/></Display>")));
    // The list is emptied after the key is made, so the single message counted below is the
    // reader's.
    ui().Clear();
    ASSERT_TRUE(key->LoadDisplayProperties(document.doc().first_child()));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("CForeignKeyDrawing::LoadFromXMLNode( ") + key->strForeignKeyName() +
                                               QStringLiteral(" ).") + CRLF +
                                               QStringLiteral("Error.  Unknown Node Type: Shape"));
}

TEST_F(ConnectorKeyTest, KeysOnOneTableAndTablesOnOneCornerAreSeparated)
{
    // Both tables measure 200 x 100. (left, top) of each end's anchor.
    struct Case {
        const char* what;
        udtPoint customers;
        udtPoint orders;
        bool selfReferencing;
        int32_t side;
        udtPoint child;
        udtPoint parent;
        udtForeignKeyLine first;
    };
    // A west end connects at left - 13, so from 100 at 87, and its partner 16 lower gives the
    // vertical segment of 16. With the table at left 10 that would be -3, and the ends go north;
    // with its top at 10 as well north would give -3 too, and they go east, at 10 + 200 - 1 = 209,
    // connecting at 209 + 15 = 224.
    const Case cases[] = {
        {"own table, room to the west", {100, 100}, {600, 600}, true, enuOrientationWest, {100, 100}, {100, 116},
         MakeForeignKeyLine(87, 103, 16, enuLineVertical)},
        {"own table at the left margin", {10, 100}, {600, 600}, true, enuOrientationNorth, {10, 100}, {26, 100},
         MakeForeignKeyLine(13, 87, 16, enuLineHorizontal)},
        {"own table in the top-left corner", {10, 10}, {600, 600}, true, enuOrientationEast, {209, 10}, {209, 26},
         MakeForeignKeyLine(224, 13, 16, enuLineVertical)},
        {"two tables on one corner", {100, 100}, {100, 100}, false, enuOrientationWest, {100, 100}, {100, 116},
         MakeForeignKeyLine(87, 103, 16, enuLineVertical)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(customers, c.customers.x, c.customers.y);
        Place(orders, c.orders.x, c.orders.y);
        CForeignKey* key = c.selfReferencing ? SilentKey(customers, customers) : SilentKey(orders, customers);
        ASSERT_NE(key, nullptr);
        const CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
        // Nothing asks for the placement here: it has been done by the time SilentKey returns.
        EXPECT_EQ(drawing->clsChildEndPoint()->enuOrientation(), c.side);
        EXPECT_EQ(drawing->clsParentEndPoint()->enuOrientation(), c.side);
        EXPECT_EQ((udtPoint{drawing->clsChildEndPoint()->lngLeft(), drawing->clsChildEndPoint()->lngTop()}), c.child);
        EXPECT_EQ((udtPoint{drawing->clsParentEndPoint()->lngLeft(), drawing->clsParentEndPoint()->lngTop()}),
                  c.parent);
        // Both ends face the same way, 16 apart, so their connection points lie on one line and a
        // single segment along the table joins them.
        ASSERT_EQ(drawing->lngForeignKeyLineCount(), 1);
        EXPECT_EQ(drawing->udtForeignKeyLine(1), c.first);
        bool confirm = false;
        ASSERT_TRUE(dbs->DeleteForeignKey(key->lngForeignKeyID(), confirm, false, false));
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ConnectorKeyTest, SecondKeySlidesClearOfTheFirstUnlessItsOtherTableIsHidden)
{
    // Orders (120, 500) below Customers (100, 100): every key's child end
    // goes north on Orders at x 120 and its parent end south on Customers at
    // x 120. A second key's ends slide until their boxes keep 3 units from
    // the first key's: on Customers towards its nearer (left) end, to x 109;
    // on Orders, whose left end is at 120 already, to the right, to x 131.
    struct Case {
        const char* what;
        bool customersShown;
        int32_t childLeft;
        int32_t parentLeft;
    };
    // A box is 8 wide, so the first key's covers 120 to 128 and with 3 on each side 117 to 131.
    // Sliding right ends at 131, sliding left at 117 - 8 = 109; on Orders 109 would lie left of
    // the table's edge at 120, which leaves only the right.
    const Case cases[] = {
        {"both tables shown", true, 131, 109},
        // The first key's child end is no obstacle once its parent table is
        // hidden; its parent end still is, for Orders is shown.
        {"customers hidden", false, 120, 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(customers, 100, 100);
        Place(orders, 120, 500);
        CForeignKey* first = SilentKey(orders, customers);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->clsForeignKeyDrawing()->clsChildEndPoint()->lngLeft(), 120);
        EXPECT_EQ(first->clsForeignKeyDrawing()->clsParentEndPoint()->lngLeft(), 120);
        // Hiding comes between the two keys, so the first is placed with both tables shown and
        // only the second meets the hidden one.
        SetShown(customers, c.customersShown);
        CForeignKey* second = SilentKey(orders, customers);
        ASSERT_NE(second, nullptr);
        const CForeignKeyDrawing* drawing = second->clsForeignKeyDrawing();
        EXPECT_EQ(drawing->clsChildEndPoint()->enuOrientation(), enuOrientationNorth);
        EXPECT_EQ(drawing->clsParentEndPoint()->enuOrientation(), enuOrientationSouth);
        EXPECT_EQ(drawing->clsChildEndPoint()->lngLeft(), c.childLeft);
        EXPECT_EQ(drawing->clsParentEndPoint()->lngLeft(), c.parentLeft);
        ExpectValidChain(*drawing);
        // The first key's ends were not moved by the second's placement.
        EXPECT_EQ(first->clsForeignKeyDrawing()->clsChildEndPoint()->lngLeft(), 120);
        // Keys are numbered from 1 and the rest move down after a removal, so index 1 is taken out
        // until none is left.
        while (dbs->lngForeignKeyCount() > 0)
            dbs->RemoveAt<CForeignKey>(1);
        // The next case must start with Customers shown, whatever this one did.
        SetShown(customers, true);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ConnectorKeyTest, PreventionRegionCollectsTheOtherKeysBoxesOnTheTable)
{
    Place(customers, 100, 100);
    Place(orders, 120, 500);
    CForeignKey* first = SilentKey(orders, customers);
    CForeignKey* own = SilentKey(customers, customers);
    // The region is asked for by index, not ID, and both indices are read after the second key
    // exists, since adding or removing keys may shift them.
    const int32_t firstIndex = dbs->GetForeignKeyIndexFromID(first->lngForeignKeyID());
    const int32_t ownIndex = dbs->GetForeignKeyIndexFromID(own->lngForeignKeyID());
    // The expected obstacle is the end point's box with 3 units on every side, the gap that the
    // slide then keeps.
    const auto enlarged = [](const CForeignKeyEndPoint* endPoint) {
        const udtRectangle box = endPoint->GetBoundingRectangle(true);
        return udtRectangle{box.left - 3, box.top - 3, box.right + 3, box.bottom + 3};
    };

    // The first key's parent end on Customers meets the key on Customers
    // itself, which offers only its parent end.
    std::optional<udtRegion> region = dbs->BuildEndPointPreventionRegion(firstIndex, true);
    // The flag picks the end: true for the key's parent end, false for its child end. With no
    // obstacle the result is no region at all instead of an empty one, so it has to be tested
    // before it is used.
    ASSERT_TRUE(region.has_value());
    ASSERT_EQ(region->Rectangles().size(), 1u);
    EXPECT_EQ(region->Rectangles()[0], enlarged(own->clsForeignKeyDrawing()->clsParentEndPoint()));
    // Its child end on Orders has no other key there.
    EXPECT_FALSE(dbs->BuildEndPointPreventionRegion(firstIndex, false).has_value());
    // The key on Customers itself: the first key's parent end and its own
    // other end.
    region = dbs->BuildEndPointPreventionRegion(ownIndex, false);
    ASSERT_TRUE(region.has_value());
    // When a table refers to itself both ends of one key stand on it, so the key's other end
    // counts as an obstacle too. The end asked about is not among the parts.
    ASSERT_EQ(region->Rectangles().size(), 2u);
    EXPECT_EQ(region->Rectangles()[0], enlarged(first->clsForeignKeyDrawing()->clsParentEndPoint()));
    EXPECT_EQ(region->Rectangles()[1], enlarged(own->clsForeignKeyDrawing()->clsParentEndPoint()));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ConnectorKeyTest, OwnerLookupAfterTheKeyLeft)
{
    CForeignKey* key = SilentKey(orders, customers);
    CForeignKeyDrawing drawing;
    // The drawing is a copy outside the key, and with an ID of 0 it takes the key's ID. The owner
    // therefore has to be found through the document and the ID, for the key does not hold this
    // drawing.
    drawing.Copy(key->clsForeignKeyDrawing(), dbs.get(), 0);
    EXPECT_EQ(drawing.clsParentForeignKey(), key);
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteForeignKey(key->lngForeignKeyID(), confirm, false, false));
    ui().Clear();
    // The lookup runs again after the deletion and gives null instead of an owner remembered from
    // the first call. key itself points at a removed object by now and may not be used.
    EXPECT_EQ(drawing.clsParentForeignKey(), nullptr);
}

} // namespace
