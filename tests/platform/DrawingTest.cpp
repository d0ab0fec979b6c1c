// Drawing primitives, the off-screen surface and the selected look, checked
// by the pixels they leave in a small image.

#include "CDeviceContext.h"
#include "modGraphicsValues.h"
#include "modWindows32API.h"

#include "TestSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QPainter>

#include <functional>

namespace {

constexpr int32_t kWhite = RGB(255, 255, 255);
constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int32_t kRed = RGB(255, 0, 0);
constexpr int32_t kBlue = RGB(0, 0, 255);

// A new QImage has undefined contents, so it is filled before anything is painted or compared.
QImage Canvas(int width = 20, int height = 10, QColor fill = Qt::white)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Paints into a fresh white 20 × 10 canvas.
QImage Paint(const std::function<void(QPainter&)>& steps)
{
    // The painter is ended before the image is handed back, so the caller reads finished pixels
    // with no painter still active on them.
    QImage image = Canvas();
    QPainter painter(&image);
    steps(painter);
    painter.end();
    return image;
}

bool IsColor(const QImage& image, int x, int y, QColor color)
{
    // rgb() leaves the alpha out, so only the three colour parts are compared.
    return image.pixelColor(x, y).rgb() == color.rgb();
}

// Every painted (non-white) pixel, as a string of "x,y;".
std::string Painted(const QImage& image)
{
    std::string out;
    // Rows are the outer loop, so the string runs top to bottom and then left to right; expected
    // strings have to be written in that order.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() != QColor(Qt::white).rgb())
                out += std::to_string(x) + "," + std::to_string(y) + ";";
    return out;
}

bool Near(int actual, int expected)
{
    // Blending rounds to whole levels, so one level either way is accepted.
    return std::abs(actual - expected) <= 1;
}

class DrawingTest : public UiTest {};

TEST_F(DrawingTest, ValuesRoundingTwipsAndRectanglesAsOneTable)
{
    EXPECT_EQ(ColorFromRGB(RGB(1, 2, 3)), QColor(1, 2, 3));
    // Red sits in the lowest byte: 1, 2, 3 becomes 0x030201, the reverse of the usual web order.
    EXPECT_EQ(RGBFromColor(QColor(1, 2, 3)), 0x030201);
    // With the top bit set the value is no RGB triple but names a system colour, here answered
    // from the palette's Base.
    EXPECT_EQ(ColorFromRGB(static_cast<int32_t>(0x80000005u)), QGuiApplication::palette().color(QPalette::Base));
    struct Round { double value; int32_t rounded; };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0.
    for (const Round& r : {Round{2.5, 2}, Round{3.5, 4}, Round{-2.5, -2}, Round{0.5, 0}, Round{1.4999, 1}})
        EXPECT_EQ(RoundHalfEven(r.value), r.rounded) << r.value;
    struct Font { double points; double twips; int32_t pixels; };
    // A point is 20 twips, so the height is points × 20 / twips per pixel, rounded: 8 × 20 / 15 =
    // 10.67 gives 11, and 10 × 20 / 12 = 16.67 gives 17.
    for (const Font& f : {Font{8, 15, 11}, Font{10, 15, 13}, Font{9, 15, 12}, Font{10, 12, 17}})
        EXPECT_EQ(FontPixelHeight(f.points, f.twips), f.pixels) << f.points << " " << f.twips;
    struct Twips { double twips; double perPixel; int32_t pixels; };
    // 4900 / 15 = 326.67 gives 327. The two exact halves follow the rule above: 78 / 12 = 6.5
    // gives 6 and 90 / 12 = 7.5 gives 8.
    for (const Twips& t : {Twips{4900, 15, 327}, Twips{8000, 15, 533}, Twips{78, 12, 6}, Twips{90, 12, 8}})
        EXPECT_EQ(TwipsToPixels(t.twips, t.perPixel), t.pixels) << t.twips;
    // An inch has 1440 twips, so a screen of 96 dots per inch gives 15.
    EXPECT_DOUBLE_EQ(TwipsPerPixelY(), 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY());

    struct Normal { udtRectangle in; udtRectangle out; };
    // Each axis is put in order on its own, in place: left 10 and right 5 change places, as do top
    // 20 and bottom 8. An empty rectangle stays as it is.
    for (const Normal& n : {Normal{{10, 20, 5, 8}, {5, 8, 10, 20}}, Normal{{5, 5, 5, 5}, {5, 5, 5, 5}}}) {
        udtRectangle r = n.in;
        NormalizeRectangle(r);
        EXPECT_EQ(r, n.out);
    }
}

TEST_F(DrawingTest, PenPrimitivesKeepTheirPixelRules)
{
    // A line leaves its end point unpainted.
    EXPECT_EQ(Painted(Paint([](QPainter& p) { API_DrawLine(&p, PS_SOLID, 1, kBlack, 2, 3, 6, 3); })),
              "2,3;3,3;4,3;5,3;");
    // The outline lies on right and bottom, corners included, inside untouched.
    const QImage box = Paint([](QPainter& p) { API_DrawRectangle(&p, PS_SOLID, 1, kBlack, 0, 0, 10, 5); });
    for (const QPoint& corner : {QPoint(0, 0), QPoint(10, 0), QPoint(10, 5), QPoint(0, 5)})
        EXPECT_TRUE(IsColor(box, corner.x(), corner.y(), Qt::black)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(IsColor(box, 5, 2, Qt::white));
    EXPECT_TRUE(IsColor(box, 11, 5, Qt::white));
    EXPECT_TRUE(IsColor(box, 10, 6, Qt::white));
    // The same number of painted pixels as Qt's own outline of 10 by 5, which covers 11 columns
    // and 6 rows; this catches gaps and strays that the single points above miss.
    EXPECT_EQ(Painted(box).size(), Painted(Paint([](QPainter& p) {
                                                   p.setPen(Qt::black);
                                                   p.drawRect(0, 0, 10, 5);
                                               })).size());

    // Point arrays are 1-based: two elements are one point, nothing drawn.
    EXPECT_EQ(Painted(Paint([](QPainter& p) {
                  API_DrawPolyline(&p, PS_SOLID, 1, kBlack, {{0, 0}, {1, 1}});
              })),
              "");
    EXPECT_EQ(Painted(Paint([](QPainter& p) {
                  // Element 0 is only a filler, so nothing appears near 9,9. The corner 4,1 is
                  // painted once, and the last point 4,3 stays unpainted as with a line.
                  API_DrawPolyline(&p, PS_SOLID, 1, kBlack, {{9, 9}, {1, 1}, {4, 1}, {4, 3}});
              })),
              "1,1;2,1;3,1;4,1;4,2;");

    // The painter's own state comes back.
    QImage image = Canvas();
    QPainter painter(&image);
    // An unusual pen and brush, so that a call that left its own behind would be noticed.
    painter.setPen(QPen(Qt::green, 3));
    painter.setBrush(Qt::yellow);
    API_DrawLine(&painter, PS_DOT, 1, kRed, 0, 0, 5, 5);
    DrawCircle(&painter, 0, 0, 4, PS_SOLID, kRed, 1, true);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().width(), 3);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::yellow));
}

TEST_F(DrawingTest, FillsLeaveOutRightAndBottomAndTheCircleFillIsOneLarger)
{
    // Given with right and bottom before left and top; the fill puts the caller's rectangle in
    // order. Columns 1 to 4 and rows 1 to 3 are painted, 5 and 4 are already outside.
    udtRectangle reversed{5, 4, 1, 1};
    const QImage filled = Paint([&reversed](QPainter& p) { FillRectangle(&p, reversed, kBlue); });
    EXPECT_EQ(reversed, (udtRectangle{1, 1, 5, 4}));
    EXPECT_TRUE(IsColor(filled, 1, 1, Qt::blue));
    EXPECT_TRUE(IsColor(filled, 4, 3, Qt::blue));
    EXPECT_TRUE(IsColor(filled, 5, 3, Qt::white));
    EXPECT_TRUE(IsColor(filled, 4, 4, Qt::white));

    // Gives the smallest rectangle around all pixels of one colour; an empty QRect joined with the
    // first pixel becomes that pixel.
    auto extent = [](const QImage& image, QColor color) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (IsColor(image, x, y, color))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QImage outline = Paint([](QPainter& p) { DrawCircle(&p, 2, 1, 6, PS_SOLID, kBlack, 1, false); });
    // The null pen draws no outline, so the red extent is that of the fill alone: 7 by 7 where the
    // outline of the same size covers 6 by 6.
    const QImage disc = Paint([](QPainter& p) { DrawCircle(&p, 2, 1, 6, PS_NULL, kRed, 1, true); });
    EXPECT_EQ(extent(outline, Qt::black), QRect(2, 1, 6, 6));
    EXPECT_EQ(extent(disc, Qt::red), QRect(2, 1, 7, 7));
}

TEST_F(DrawingTest, RoundedRegionsCutTheCornersAndStayInsideTheRectangle)
{
    udtRectangle reversed{16, 9, 2, 1};
    // The region call orders the caller's rectangle as well, so it needs a variable and not a
    // temporary value.
    const udtRegion rounded = CreateRegion(reversed, 6);
    EXPECT_EQ(reversed, (udtRectangle{2, 1, 16, 9}));
    ASSERT_FALSE(rounded.IsEmpty());
    for (const udtRectangle& part : rounded.Rectangles()) {
        EXPECT_GE(part.left, 2);
        EXPECT_GE(part.top, 1);
        EXPECT_LE(part.right, 16);
        EXPECT_LE(part.bottom, 9);
    }
    // Right 16 and bottom 9 are exclusive, so 15,8 is the last pixel of the plain rectangle. It
    // and 2,1 are corners and cut away, while the middles of the top and left edges remain.
    EXPECT_FALSE(rounded.Contains(2, 1));
    EXPECT_FALSE(rounded.Contains(15, 8));
    EXPECT_TRUE(rounded.Contains(9, 1));
    EXPECT_TRUE(rounded.Contains(2, 5));

    udtRectangle plain{2, 1, 16, 9};
    // A corner size of 0 gives the plain rectangle, corner pixel included.
    const QImage square = Paint([&plain](QPainter& p) { FillRegion(&p, CreateRegion(plain, 0), kBlue); });
    const QImage round = Paint([&rounded](QPainter& p) { FillRegion(&p, rounded, kBlue); });
    EXPECT_TRUE(IsColor(square, 2, 1, Qt::blue));
    EXPECT_TRUE(IsColor(round, 2, 1, Qt::white));
    EXPECT_TRUE(IsColor(round, 9, 5, Qt::blue));
    EXPECT_TRUE(IsColor(round, 16, 5, Qt::white));
}

TEST_F(DrawingTest, BlendsAndTransfersWithinOne)
{
    QImage source = Canvas(4, 4, Qt::black);
    struct Case { int32_t alpha; int32_t held; int expectedGrey; };
    // Alpha is held to 0 to 255, and the held value is written back to the caller. Black over
    // white at 128 leaves 255 - 128 = 127; at 255 nothing of the white is left, at 0 all of it.
    for (const Case& c : {Case{300, 255, 0}, Case{-5, 0, 255}, Case{128, 128, 127}}) {
        int32_t alpha = c.alpha;
        const QImage blended = Paint([&](QPainter& p) { AlphaBlend(&p, 0, 0, 4, 4, &source, 0, 0, 4, 4, alpha); });
        EXPECT_EQ(alpha, c.held);
        EXPECT_TRUE(Near(blended.pixelColor(1, 1).red(), c.expectedGrey)) << c.alpha << " "
                                                                          << blended.pixelColor(1, 1).red();
        EXPECT_TRUE(IsColor(blended, 5, 5, Qt::white));

        // A fresh copy, because the blend above has already changed the first one to its held
        // value.
        int32_t washAlpha = c.alpha;
        const QImage washed = Paint([&](QPainter& p) { AlphaBlendColor(&p, 0, 0, 4, 4, kBlack, washAlpha); });
        EXPECT_EQ(washAlpha, c.held);
        EXPECT_TRUE(Near(washed.pixelColor(3, 3).red(), c.expectedGrey));
    }

    // Equal sizes copy plainly and leave the smooth hint alone; a stretch sets it.
    QImage target = Canvas();
    QPainter painter(&target);
    EXPECT_TRUE(StretchBitBlockTransfer(&painter, 1, 1, 4, 4, &source, 0, 0, 4, 4, SRCCOPY, true, false));
    EXPECT_FALSE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
    // The source of 4 by 4 is stretched to 8 by 8 from 10,0, so its last painted pixel is 17,7.
    EXPECT_TRUE(StretchBitBlockTransfer(&painter, 10, 0, 8, 8, &source, 0, 0, 4, 4, SRCCOPY, true, true));
    EXPECT_TRUE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
    // This raster operation is refused: the call returns false and reports one message box instead
    // of painting.
    EXPECT_FALSE(StretchBitBlockTransfer(&painter, 0, 0, 4, 4, &source, 0, 0, 4, 4, 0x00EE0086, true, false));
    painter.end();
    EXPECT_TRUE(IsColor(target, 1, 1, Qt::black));
    EXPECT_TRUE(IsColor(target, 4, 4, Qt::black));
    EXPECT_TRUE(IsColor(target, 5, 5, Qt::white));
    EXPECT_TRUE(IsColor(target, 17, 7, Qt::black));
    EXPECT_EQ(ui().messageBoxes.size(), 1u);   // the refused raster operation
}

TEST_F(DrawingTest, FontsAndText)
{
    const std::optional<QFont> font = CreateFont(QStringLiteral("Arial"), 8, true, true, false);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pixelSize(), FontPixelHeight(8, TwipsPerPixelY()));
    EXPECT_EQ(font->weight(), QFont::Bold);
    EXPECT_TRUE(font->italic());
    // 32 characters is the longest name taken; with 33 the result is empty and a message box
    // reports the error.
    EXPECT_TRUE(CreateFont(QString(32, QLatin1Char('a')), 8, false, false, false));
    EXPECT_FALSE(CreateFont(QString(33, QLatin1Char('a')), 8, false, false, false));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral("modWindows32API::CreateFont().  Error#9")));

    QImage image = Canvas(200, 100);
    QPainter painter(&image);
    painter.setFont(*font);
    // Taken after the font is set, as it is the unit for the expected heights.
    const int lineHeight = painter.fontMetrics().height();
    struct Case { QString text; bool singleLine; int lines; };
    const Case cases[] = {
        {QStringLiteral("one\r\ntwo\r\nthree"), false, 3},
        {QStringLiteral("one\ntwo"), false, 1},          // only CR LF breaks
        {QStringLiteral("one\r\ntwo"), true, 1},
        {QStringLiteral("a & b"), false, 1},
    };
    for (const Case& c : cases) {
        // Starts with odd values to show that the call overwrites all of it: the result begins at
        // 0,0 and carries the size in right and bottom.
        udtRectangle measured{7, 7, 9, 9};
        CalculateCustomTextRectangle(&painter, c.text, measured, false, false, c.singleLine, false);
        EXPECT_EQ(measured.left, 0);
        EXPECT_EQ(measured.top, 0);
        EXPECT_EQ(measured.bottom, c.lines * lineHeight) << c.text.toStdString();
        EXPECT_GT(measured.right, 0);
    }
    udtRectangle ampersand;
    CalculateCustomTextRectangle(&painter, QStringLiteral("a & b"), ampersand, false, false, false, false);
    // The ampersand is measured as an ordinary character and not taken as the mark of a shortcut
    // key.
    EXPECT_EQ(ampersand.right, painter.fontMetrics().horizontalAdvance(QStringLiteral("a & b")));

    // Vertical centring only with a single line: a centred single line lies
    // lower than one drawn without the flag.
    auto firstInkRow = [&](bool verticalCentre, bool singleLine) {
        image.fill(Qt::white);
        DrawCustomText(&painter, QStringLiteral("Hx"), udtRectangle{0, 0, 200, 100}, verticalCentre, false,
                       singleLine, false);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!IsColor(image, x, y, Qt::white))
                    return y;
        return -1;
    };
    const int top = firstInkRow(false, true);
    // The area is 100 high and the line far lower than that, so centring moves the text well over
    // 20 rows down.
    EXPECT_GT(firstInkRow(true, true), top + 20);
    EXPECT_EQ(firstInkRow(true, false), top);

    // With the ellipsis flag nothing is drawn outside the rectangle.
    image.fill(Qt::white);
    DrawCustomText(&painter, QStringLiteral("a long line of text"), udtRectangle{0, 0, 30, 100}, false, false, false,
                   true);
    // The right edge 30 is exclusive, so the check starts in that column.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 30; x < image.width(); ++x)
            ASSERT_TRUE(IsColor(image, x, y, Qt::white)) << x << "," << y;
}

// ---- The surface -------------------------------------------------------

// A 20 × 10 surface: left half red, right half blue.
void MakeSurface(CDeviceContext& surface, bool mask)
{
    // The mask flag decides whether a mask is made along with the surface. The painter ends with
    // the function, so the surface is free for others afterwards.
    surface.CreateDeviceContext(nullptr, 20, 10, mask);
    QPainter painter(surface.hdcDeviceContext());
    painter.fillRect(0, 0, 10, 10, Qt::red);
    painter.fillRect(10, 0, 10, 10, Qt::blue);
}

TEST_F(DrawingTest, SurfaceDrawTakesSourceValuesAsATable)
{
    CDeviceContext surface;
    MakeSurface(surface, false);
    EXPECT_EQ(surface.udtBoundingRectangle(), (udtRectangle{0, 0, 20, 10}));
    struct Case { int32_t sl, st, sw, sh; int width; QColor left; QColor right; };
    // A width and height of 0 or -1 stand for the whole surface, and values outside it are held to
    // its bounds. In the row with width 50 the source is cut to 20, so it fills the target
    // unstretched and blue still ends at the last column.
    const Case cases[] = {
        {-1, -1, -1, -1, 20, Qt::red, Qt::blue},     // the whole surface
        {0, 0, 0, 0, 20, Qt::red, Qt::blue},
        {-5, 0, 20, 10, 20, Qt::red, Qt::blue},      // left held at 0
        {10, 0, 10, 10, 10, Qt::blue, Qt::blue},     // the right half at its own size
        {0, 0, 50, 10, 20, Qt::red, Qt::blue},       // width held to the surface
    };
    for (const Case& c : cases) {
        const QImage image = Paint([&](QPainter& p) { surface.Draw(&p, 0, 0, c.width, 10, c.sl, c.st, c.sw, c.sh); });
        EXPECT_TRUE(IsColor(image, 0, 5, c.left)) << c.sl << " " << c.sw;
        EXPECT_TRUE(IsColor(image, c.width - 1, 5, c.right)) << c.sl << " " << c.sw;
    }
    // No target, an inactive one or no surface: nothing drawn, nothing logged.
    surface.Draw(nullptr, 0, 0, 20, 10);
    QPainter inactive;
    surface.Draw(&inactive, 0, 0, 20, 10);
    CDeviceContext empty;
    EXPECT_EQ(Painted(Paint([&](QPainter& p) { empty.Draw(&p, 0, 0, 20, 10); })), "");
    EXPECT_EQ(empty.udtBoundingRectangle(), udtRectangle());
    EXPECT_EQ(empty.hdcDeviceContext(), nullptr);
    // Zoomed to width 0, a box draws nothing.
    EXPECT_EQ(Painted(Paint([&](QPainter& p) { surface.Draw(&p, 0, 0, 0, 10); })), "");
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(DrawingTest, MasksClonesAndZoom)
{
    CDeviceContext masked;
    MakeSurface(masked, true);
    ASSERT_NE(masked.hdcDeviceContextMask(), nullptr);
    // A new mask lets nothing through.
    EXPECT_EQ(Painted(Paint([&](QPainter& p) { masked.Draw(&p, 0, 0, 20, 10); })), "");
    {
        QPainter painter(masked.hdcDeviceContextMask());
        // White in the mask lets the surface through, here in columns 0 to 4 only.
        painter.fillRect(0, 0, 5, 10, Qt::white);
    }
    // Through the mask the whole surface maps onto the target, whatever the
    // source values; ignoring the mask copies opaquely and honours them.
    const QImage through = Paint([&](QPainter& p) { masked.Draw(&p, 0, 0, 20, 10, 10, 0, 10, 10, false); });
    EXPECT_TRUE(IsColor(through, 0, 0, Qt::red));
    EXPECT_TRUE(IsColor(through, 6, 0, Qt::white));
    const QImage opaque = Paint([&](QPainter& p) { masked.Draw(&p, 0, 0, 10, 10, 10, 0, 10, 10, true); });
    EXPECT_TRUE(IsColor(opaque, 0, 0, Qt::blue));

    CDeviceContext clone;
    // The second argument leaves the mask out of the copy; with true, a mask the clone already had
    // is gone too.
    clone.CloneDeviceContext(masked, false);
    ASSERT_TRUE(clone.HasMask());
    EXPECT_EQ(clone.Image(), masked.Image());
    EXPECT_EQ(clone.Mask(), masked.Mask());
    clone.CloneDeviceContext(masked, true);
    EXPECT_FALSE(clone.HasMask());

    struct Zoom { int32_t width; float factor; int32_t zoomed; };
    // Widths round half to even: 5 × 0.5 = 2.5 gives 2 and 7 × 0.5 = 3.5 gives 4. A factor of 0 or
    // below leaves the size alone. The mask is dropped in every row, so a zoomed surface needs a
    // new one if it is to be masked.
    for (const Zoom& z : {Zoom{5, 0.5F, 2}, Zoom{7, 0.5F, 4}, Zoom{20, 0.0F, 20}, Zoom{20, -2.0F, 20},
                          Zoom{20, 2.0F, 40}}) {
        CDeviceContext surface;
        surface.CreateDeviceContext(nullptr, z.width, 10, true);
        surface.Zoom(z.factor);
        EXPECT_EQ(surface.lngWidth(), z.zoomed) << z.width << " " << z.factor;
        EXPECT_FALSE(surface.HasMask());
    }
    CDeviceContext twice;
    twice.CreateDeviceContext(nullptr, 120, 40, true);
    // Creating again replaces the surface, and the mask of the first one must not survive.
    twice.CreateDeviceContext(nullptr, 120, 40, false);
    EXPECT_EQ(twice.udtBoundingRectangle(), (udtRectangle{0, 0, 120, 40}));
    EXPECT_FALSE(twice.HasMask());
    twice.DeleteDeviceContext();
    // Deleting twice is allowed; the second call finds nothing to do.
    twice.DeleteDeviceContext();
    EXPECT_EQ(twice.udtBoundingRectangle(), udtRectangle());
    // A new surface starts fully transparent.
    CDeviceContext fresh;
    fresh.CreateDeviceContext(nullptr, 3, 3, false);
    EXPECT_EQ(fresh.Image().pixelColor(1, 1).alpha(), 0);
}

TEST_F(DrawingTest, SelectedLookWashesByTheSignedBackColourAndKeepsTheMask)
{
    CDeviceContext source;
    source.CreateDeviceContext(nullptr, 20, 10, true);
    {
        QPainter painter(source.hdcDeviceContext());
        painter.fillRect(0, 0, 20, 10, QColor(128, 128, 128));
    }
    struct Case { int32_t back; bool black; };
    // The colour is compared as one signed number with grey 0x808080, not by its brightness. One
    // step up, 0x808081, already takes the black wash, and so does 0x810000, a dark blue. Pure red
    // is just 0xFF and takes the white one, as does the system colour, whose top bit makes it
    // negative.
    const Case cases[] = {
        {RGB(128, 128, 128), false}, {RGB(129, 128, 128), true}, {RGB(0, 0, 129), true},
        {kWhite, true}, {kRed, false}, {static_cast<int32_t>(0x80000005u), false},
    };
    std::unique_ptr<CDeviceContext> selection;
    for (const Case& c : cases) {
        // The same pointer is passed for each row, so a later call also has to cope with a
        // selection left by the one before.
        RenderSelectedObject(source, selection, c.back);
        ASSERT_TRUE(selection);
        const int grey = selection->Image().pixelColor(10, 5).red();
        EXPECT_EQ(grey < 128, c.black) << std::hex << c.back << " " << grey;
        // The wash moves grey 128 about a third of the way: down to 86 towards black, up to 170
        // towards white.
        EXPECT_TRUE(Near(grey, c.black ? 86 : 170)) << grey;
        EXPECT_TRUE(selection->HasMask());
        // The look changes colours only; the shape, held in the mask, has to match the source or
        // the selected object would be drawn with other edges.
        EXPECT_EQ(selection->Mask(), source.Mask());
        // The raised edge: light top-left, dark bottom-right inside the border.
        EXPECT_NE(selection->Image().pixelColor(1, 5), selection->Image().pixelColor(18, 5));
    }
}

} // namespace
