// The render steps of table, comment and view boxes: sizes from the font's
// metrics, the header band, the rows, the size limit and the guards.

#include "DiagramTestFixture.h"

#include "CUniqueConstraint.h"

namespace {

// Dark means a channel sum below 384, an average under 128 per channel. Faint smoothed edges of
// glyphs therefore do not count as ink.
bool IsInk(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 128;
}

// Whether any pixel of the row from x0 to x1 (exclusive) is dark.
bool RowHasInk(const QImage& image, int y, int x0, int x1)
{
    for (int x = x0; x < x1; ++x)
        if (IsInk(image.pixel(x, y)))
            return true;
    return false;
}

} // namespace

// The two columns are chosen to differ: one is a key with an identity and not null, the other has
// a length and is nullable. Between them they fill the name, type, nullability and identity places
// of a detailed row.
class TableBoxTest : public DiagramTest {
protected:
    // Items: ItemID Integer key, identity 1,1; Name VarChar(40) nullable;
    // Amount Decimal(10,2), nullable identity.
    CTable* Items()
    {
        CTable* items = AddTable(QStringLiteral("Items"));
        udtColumnProperties id = Column(QStringLiteral("ItemID"), QStringLiteral("Integer"), true);
        id.blnIdentity = true;
        id.lngSeed = 1;
        id.lngIncrement = 1;
        Append(items, id);
        udtColumnProperties name = SizedColumn(QStringLiteral("Name"), QStringLiteral("VarChar"), QStringLiteral("40"));
        name.blnNullable = true;
        Append(items, name);
        items->setLngLeft(30);
        items->setLngTop(30);
        return items;
    }
    static int Width(const QFontMetrics& metrics, const QString& text) { return metrics.horizontalAdvance(text); }
};

// Works out each size again from font metrics instead of fixed pixels, so the test holds whatever
// font the platform supplies. The same table is used throughout; only its appearance changes, and
// at the end its constraint.
TEST_F(TableBoxTest, SizesFollowTheFontForEachLayout)
{
    CTable* items = Items();
    const QString name = items->strTableNameWithOwner();
    struct Case {
        const char* what;
        float size;
        bool icon;
        bool optional;
        bool unique;
    };
    // The body font is the size rounded and made odd: 8 gives 9, 9 stays, 10
    // gives 11; the unique marker comes last, once the constraint exists.
    const Case cases[] = {
        {"detailed with icon", 8, true, true, false},   {"detailed without icon", 8, false, true, false},
        {"compact", 8, true, false, false},             {"size 9, detailed", 9, true, true, false},
        {"size 10, compact", 10, false, false, false},  {"size 10, detailed", 10, true, true, false},
        {"unique marker widens", 8, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the lowest bit makes an even size odd and leaves an odd one alone: 8 becomes 9,
        // 9 stays 9, 10 becomes 11.
        const float bodySize = float(RoundHalfEven(c.size) | 1);
        const QFontMetrics body = Metrics(bodySize);
        const QFontMetrics bodyBold = Metrics(bodySize, true);
        const int gap = Width(body, QStringLiteral("    "));
        // With an icon the band is at least 22 high: a bold height of 14 gives 20 and is raised to
        // 22, while a height of 18 gives 24 and stays. Without one the font alone decides.
        const int header = c.icon ? std::max(bodyBold.height() + 6, 22) : bodyBold.height() + 6;
        const int headerWidth = Width(bodyBold, name) + 6 + (c.icon ? 19 : 0);
        // Two rows at line spacing, plus 12 for the margins.
        const int rows = 2 * body.lineSpacing() + 12;
        int bodyWidth = 0;
        if (c.optional) {
            const int names = std::max(Width(body, QStringLiteral("ItemID")), Width(body, QStringLiteral("Name")));
            const int types =
                std::max(Width(body, QStringLiteral("Integer")), Width(body, QStringLiteral("VarChar(40)")));
            // The identity shows only on the not-null column.
            int run = std::max(gap + Width(body, QStringLiteral("Not Null")) + gap + Width(body, QStringLiteral("ID[1,1]")),
                               gap + Width(body, QStringLiteral("Nullable")));
            // The marker's width is added to the widest run, not to the run of the Name row that
            // carries it, so it never shares space with a longer identity text in another row.
            if (c.unique)
                run += gap + Width(body, QStringLiteral("Unique"));
            bodyWidth = names + 12 + gap + types + run;
        } else {
            // The compact layout has no type column; the identity or the length is joined to the
            // name, and the widest such text sets the width.
            bodyWidth = std::max(Width(body, QStringLiteral("ItemID[1,1]")), Width(body, QStringLiteral("Name(40)"))) + 12;
        }
        if (c.unique)
            Constraint(items, {QStringLiteral("Name")});
        SetTableAppearance(c.size, c.icon, c.optional);
        // Header and rows compete for the width, so a long table name can widen a box whose rows
        // are narrow; the heights simply add up.
        EXPECT_EQ(items->lngWidth(), std::max(bodyWidth, headerWidth));
        EXPECT_EQ(items->lngHeight(), header + rows);
        const QImage image = BufferOf(items);
        EXPECT_EQ(image.width(), items->lngWidth());
        EXPECT_EQ(image.height(), items->lngHeight());
    }
}

// Reads the painted buffer at fixed rows, which works because the icon fixes the header's height
// for this small font. A larger font would move every row number used here.
TEST_F(TableBoxTest, HeaderRuleAndFirstRowStandWhereTheBandEnds)
{
    CTable* items = Items();
    SetTableAppearance(8, true, true);
    items->IsRenderNeeded(false);
    const QImage image = BufferOf(items);
    ASSERT_FALSE(image.isNull());
    // Six pixels in from the right edge, clear of the raised frame, which would otherwise count as
    // ink.
    const int right = image.width() - 6;
    // The name's rectangle ends at 19: the rule on rows 20 and 21, nothing on 22 to 24.
    EXPECT_TRUE(IsInk(image.pixel(right, 20)));
    EXPECT_TRUE(IsInk(image.pixel(right, 21)));
    EXPECT_FALSE(IsInk(image.pixel(right, 22)));
    for (int y = 22; y < 25; ++y)
        EXPECT_FALSE(RowHasInk(image, y, 6, image.width() - 6)) << y;
    // The first row's text lies within one line from row 25.
    bool inked = false;
    // Looks only under the width of "ItemID" from the left margin and asks for any ink at all, so
    // glyph shapes do not matter.
    for (int y = 25; y < 25 + Metrics(9).lineSpacing(); ++y)
        inked = inked || RowHasInk(image, y, 6, 6 + Metrics(9).horizontalAdvance(QStringLiteral("ItemID")));
    EXPECT_TRUE(inked);
    // The icon: not the background at its middle.
    EXPECT_NE(image.pixel(10, 10), QColor(ColorFromRGB(kBack)).rgb());
}

TEST_F(TableBoxTest, OnlyThePrimaryKeyNameIsUnderlined)
{
    CTable* items = Items();
    // Without the icon the header's height follows from the font alone, which the row positions
    // below rely on.
    SetTableAppearance(8, false, true);
    items->IsRenderNeeded(false);
    const QImage image = BufferOf(items);
    ASSERT_FALSE(image.isNull());
    const QFontMetrics body = Metrics(9);
    // Qt gives the underline's distance from the baseline, so adding the ascent turns it into an
    // offset from the top of the row.
    const int underlineY = body.ascent() + body.underlinePos();
    // Row tops from the rule base: the header measures the name's bold line + 3.
    const int ruleBase = 3 + Metrics(8, true).height();
    // The rule base above uses bold size 8, the size as set, while the rows use the odd size 9.
    // Mixing the two up shifts every row looked at below.
    const int gap = body.horizontalAdvance(QStringLiteral("    "));
    const int nameWidth = std::max(body.horizontalAdvance(QStringLiteral("ItemID")), body.horizontalAdvance(QStringLiteral("Name")));
    const int typeLeft = RoundHalfEven(6.0 + nameWidth + gap);
    const auto underlineInk = [&](int rowTop, int x0, int x1) {
        // An underline is a run of ink along one row: every other pixel at least.
        for (int dy = -1; dy <= 1; ++dy) {
            int count = 0;
            for (int x = x0; x < x1; ++x)
                count += IsInk(image.pixel(x, rowTop + underlineY + dy)) ? 1 : 0;
            // More than half of the span must be inked: a name 40 pixels wide needs 21. Letters
            // crossing the same row leave gaps and stay below that, and trying one row either side
            // allows for rounding of the underline's place.
            if (count * 2 > x1 - x0)
                return true;
        }
        return false;
    };
    const int firstRow = ruleBase + 6;
    const int secondRow = firstRow + body.lineSpacing();
    EXPECT_TRUE(underlineInk(firstRow, 6, 6 + body.horizontalAdvance(QStringLiteral("ItemID"))));
    // The type stands in the key's own row, so this shows that the underline belongs to the name
    // and not to the row.
    EXPECT_FALSE(underlineInk(firstRow, typeLeft, typeLeft + body.horizontalAdvance(QStringLiteral("Integer"))));
    EXPECT_FALSE(underlineInk(secondRow, 6, 6 + body.horizontalAdvance(QStringLiteral("Name"))));
}

// The identity follows its row's "Not Null" after one gap and the unique
// marker ends at the right margin, both placed by the widths the measure
// took: the first ink after the nullability and the unique marker's ink
// stand within a glyph's side bearing of those places.
TEST_F(TableBoxTest, IdentityAndUniqueMarkerStandWhereTheirTextsWereMeasured)
{
    CTable* items = Items();
    // The constraint is on Name, so the unique marker appears in the second row and the identity
    // in the first; each can be searched for without meeting the other.
    Constraint(items, {QStringLiteral("Name")});
    SetTableAppearance(8, false, true);
    items->IsRenderNeeded(false);
    const QImage image = BufferOf(items);
    ASSERT_FALSE(image.isNull());
    const QFontMetrics body = Metrics(9);
    const int ruleBase = 3 + Metrics(8, true).height();
    const int firstRow = ruleBase + 6;
    const int secondRow = firstRow + body.lineSpacing();
    const int gap = Width(body, QStringLiteral("    "));
    const int names = std::max(Width(body, QStringLiteral("ItemID")), Width(body, QStringLiteral("Name")));
    const int types = std::max(Width(body, QStringLiteral("Integer")), Width(body, QStringLiteral("VarChar(40)")));
    // The places are rounded one after another, each from the rounded one before. With names 40,
    // types 70 and a gap of 12, the types start at 58 and the nullability at 140; a "Not Null" 45
    // wide then puts the identity at 197.
    const int x1 = RoundHalfEven(6.0 + names + gap);
    const int x2 = RoundHalfEven(double(types) + x1 + gap);
    const int identityLeft = RoundHalfEven(double(x2) + gap + Width(body, QStringLiteral("Not Null")));
    const int right = image.width() - 6;
    // The first and the last inked column of a row's band between x0 and x1, or -1.
    const auto inkedColumns = [&](int rowTop, int x0, int x1) {
        // A band without ink returns -1 for both, which fails the lower bounds below, so a missing
        // text cannot pass as a well placed one.
        int first = -1;
        int last = -1;
        for (int x = x0; x < x1; ++x) {
            for (int y = rowTop; y < rowTop + body.lineSpacing(); ++y) {
                if (IsInk(image.pixel(x, y))) {
                    first = first < 0 ? x : first;
                    last = x;
                    // One inked pixel settles a column, so the rest of its height is skipped.
                    break;
                }
            }
        }
        return std::pair{first, last};
    };
    // Starts one pixel past the measured end of "Not Null", to keep the last glyph of that text
    // from being taken for the identity.
    const int identityInk = inkedColumns(firstRow, x2 + Width(body, QStringLiteral("Not Null")) + 1, right).first;
    EXPECT_GE(identityInk, identityLeft);
    EXPECT_LE(identityInk, identityLeft + 2);
    // The marker is set from the right margin backwards, unlike the identity, which follows the
    // text before it.
    const int uniqueLeft = right - Width(body, QStringLiteral("Unique"));
    const auto [uniqueFirst, uniqueLast] =
        inkedColumns(secondRow, x2 + Width(body, QStringLiteral("Nullable")) + 1, right);
    EXPECT_GE(uniqueFirst, uniqueLeft);
    EXPECT_LE(uniqueFirst, uniqueLeft + 2);
    EXPECT_GE(uniqueLast, right - 3);
}

// The name of 120 wide letters overruns the page's width and the 120 rows overrun its height, so
// both limits apply in one box. One page keeps the canvas small enough for that.
TEST_F(TableBoxTest, BoxesAreHeldInsideTheCanvasLessItsBorders)
{
    udtPageSetup setup = dbs->GetPageSetup();
    setup.lngHeightInPages = 1;
    setup.lngWidthInPages = 1;
    dbs->SetPageSetup(setup);
    CTable* wide = AddTable(QString(120, QLatin1Char('W')));
    for (int i = 0; i < 120; ++i)
        Append(wide, Column(QStringLiteral("Column%1").arg(i), QStringLiteral("Integer")));
    SetTableAppearance(8, true, true);
    EXPECT_EQ(wide->lngWidth(), dbs->lngWidth() - 42);
    EXPECT_EQ(wide->lngHeight(), dbs->lngHeight() - 42);
}

TEST_F(DiagramTest, CommentSizesForTitleAndText)
{
    // Comment fonts use the size as given; the step to an odd size seen in the table tests does
    // not apply here.
    const QFontMetrics title = Metrics(8, true);
    const QFontMetrics body = Metrics(8);
    // The carriage return and line feed together count as one break, giving two lines.
    const QString text = QStringLiteral("First line\r\nA longer second line");
    struct Case {
        const char* what;
        QString title;
        QString text;
        bool icon;
        int32_t width;
        int32_t height;
    };
    const int textWidth = body.horizontalAdvance(QStringLiteral("A longer second line")) + 12;
    const int textHeight = 2 * body.height() + 12;
    const int titleWidth = title.horizontalAdvance(QStringLiteral("Note")) + 6;
    // An empty part takes no room, margins included. An empty title leaves only the icon, 19 plus
    // 6 wide and 19 high, and without the icon there is no header at all; an empty text drops its
    // 12 pixels of margin, so a comment with neither is 0 by 0.
    const Case cases[] = {
        {"title and text", QStringLiteral("Note"), text, true, std::max(titleWidth + 19, textWidth),
         std::max(title.height() + 6, 19) + textHeight},
        {"empty title with icon", QString(), text, true, std::max(25, textWidth), 19 + textHeight},
        {"empty title without icon", QString(), text, false, textWidth, textHeight},
        {"empty text", QStringLiteral("Note"), QString(), true, titleWidth + 19, std::max(title.height() + 6, 19)},
        {"both empty without icon", QString(), QString(), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->setUdtCommentAppearance(Appearance(8, c.icon));
        // Every case adds a new comment after the appearance is set, so no size is carried over
        // from the case before.
        CComment* comment = AddComment(c.title, c.text);
        comment->RenderComment();
        EXPECT_EQ(comment->lngWidth(), c.width);
        EXPECT_EQ(comment->lngHeight(), c.height);
    }
}

TEST_F(DiagramTest, CommentsAndViewsKeepTheirBuffersWhenTheGuardsStop)
{
    CComment* comment = AddComment(QStringLiteral("Note"), QStringLiteral("Text"));
    comment->RenderComment();
    const IBoxSurface* before = comment->displayBuffer();
    ASSERT_NE(before, nullptr);
    dbs->setFrmTarget(nullptr);
    comment->RenderComment();
    // The same pointer means the old buffer was kept, not replaced by a new one that looks alike.
    EXPECT_EQ(comment->displayBuffer(), before);
    dbs->setFrmTarget(&canvas);

    udtViewProperties record;
    record.strRootName = QStringLiteral("Listing");
    record.blnManualEdit = true;
    record.strViewSQL = QStringLiteral("CREATE VIEW Listing AS SELECT a.One, a.Two FROM Alpha a");
    record.blnDisplay = true;
    auto view = std::make_unique<CView>();
    // Taken before the move below, which empties the unique_ptr; the document owns the view
    // afterwards.
    CView* added = view.get();
    added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(view));
    added->setUdtViewProperties(record);
    added->RenderView();
    const IBoxSurface* viewBuffer = added->displayBuffer();
    ASSERT_NE(viewBuffer, nullptr);
    dbs->setFrmTarget(nullptr);
    added->RenderView();
    EXPECT_EQ(added->displayBuffer(), viewBuffer);
    dbs->setFrmTarget(&canvas);
}

// Covers both outcomes of reading a hand-written statement. An alias replaces the column's own
// name, so "a.Two AS Second" lists Second, and a text that yields no names still gives one row,
// the error message.
TEST_F(DiagramTest, HandWrittenViewsListTheParsedNamesOrTheError)
{
    const QFontMetrics body = Metrics(8);
    const QFontMetrics bold = Metrics(8, true);
    struct Case {
        const char* what;
        QString sql;
        QStringList rows;
    };
    const Case cases[] = {
        {"names from the select list", QStringLiteral("CREATE VIEW Listing AS SELECT a.One, a.Two AS Second FROM Alpha a"),
         {QStringLiteral("One"), QStringLiteral("Second")}},
        {"no names", QStringLiteral("nothing to read"), {QStringLiteral("**Error Parsing SQL Text**")}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        udtViewProperties record;
        // Each case gets its own name, as the views of earlier cases stay in the document.
        record.strRootName = QStringLiteral("Listing%1").arg(++number);
        record.blnManualEdit = true;
        record.strViewSQL = c.sql;
        record.blnDisplay = true;
        auto view = std::make_unique<CView>();
        CView* added = view.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(view));
        added->setUdtViewProperties(record);
        added->RenderView();
        int listWidth = 0;
        for (const QString& row : c.rows)
            listWidth = std::max(listWidth, body.horizontalAdvance(row));
        // The icon's minimum is 19 here, as for comments, and not the 22 of tables.
        const int header = std::max(bold.height() + 6, 19);
        // Rows are counted by the font's height, where tables use its line spacing. The error
        // message counts as one row like a name.
        EXPECT_EQ(added->lngHeight(), header + int(c.rows.size()) * body.height() + 12);
        EXPECT_EQ(added->lngWidth(),
                  std::max(bold.horizontalAdvance(added->strViewNameWithOwner()) + 6 + 19, listWidth + 12));
    }
}
