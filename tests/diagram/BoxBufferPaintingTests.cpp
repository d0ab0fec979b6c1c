// When a box's display buffer is painted: a render measures the box and
// paints nothing; a draw on the canvas paints the bands of rows that show; a
// print, a drag image or the selected look paint the whole box; and what is
// painted band by band is what a paint of the whole box gives, and stays
// until the box changes.

#include "DiagramTestFixture.h"

#include <QPainter>
#include <QStringList>

namespace {

// A hand-written view listing the given number of columns.
QString ViewSQL(int columns)
{
    QStringList names;
    for (int c = 1; c <= columns; ++c)
        names << QStringLiteral("a.Column%1").arg(c);
    return QStringLiteral("CREATE VIEW Listing AS SELECT ") + names.join(QStringLiteral(", "))
           + QStringLiteral(" FROM Alpha a");
}

} // namespace

class BoxBufferPaintingTest : public DiagramTest {
protected:
    // A table of 60 columns (far taller than one band), at the top given.
    CTable* TallTable(int32_t top, const QString& name = QStringLiteral("Tall"))
    {
        CTable* table = AddTable(name);
        for (int c = 1; c <= 60; ++c)
            Append(table, Column(QStringLiteral("Column%1").arg(c), QStringLiteral("Integer"), c == 1));
        table->setLngLeft(40);
        table->setLngTop(top);
        return table;
    }
    CView* TallView(int32_t top, const QString& name = QStringLiteral("Listing"))
    {
        udtViewProperties record;
        record.strRootName = name;
        record.blnManualEdit = true;
        record.strViewSQL = ViewSQL(60);
        record.blnDisplay = true;
        record.lngLeft = 300;
        record.lngTop = top;
        auto view = std::make_unique<CView>();
        CView* added = view.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(view));
        added->setUdtViewProperties(record);
        return added;
    }
    template <typename Box>
    static const CBoxSurface* SurfaceOf(const Box* box)
    {
        return CBoxSurface::Of(box->displayBuffer());
    }
};

TEST_F(BoxBufferPaintingTest, AMeasuredBoxHoldsNoPixelsUntilItIsFirstNeeded)
{
    CTable* table = TallTable(40);
    CView* view = TallView(40);
    CComment* comment = AddComment(QStringLiteral("Note"), QStringLiteral("A remark"));
    table->GetBoundingRectangle();
    view->GetBoundingRectangle();
    comment->GetBoundingRectangle();
    for (const CBoxSurface* surface : {SurfaceOf(table), SurfaceOf(view), SurfaceOf(comment)}) {
        ASSERT_NE(surface, nullptr);
        EXPECT_TRUE(surface->IsPaintPending());
        EXPECT_FALSE(surface->dc->HasDevice());
        // Still a current buffer: nothing renders it again.
        EXPECT_TRUE(surface->HasDeviceContext());
    }
    EXPECT_GT(table->lngHeight(), 600);
    EXPECT_GT(view->lngHeight(), 600);

    // Printing paints the whole box.
    QImage page(1000, 1200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    table->PrintTable(&painter, 0, 0);
    EXPECT_FALSE(SurfaceOf(table)->IsPaintPending());
    // A drag image is made from the whole box.
    view->InitializeDrag(1.0F);
    EXPECT_FALSE(SurfaceOf(view)->IsPaintPending());
    view->TerminateDrag();
}

TEST_F(BoxBufferPaintingTest, ADrawPaintsWhatShowsAndTheBandsMakeTheWholeBox)
{
    // Both boxes start 450 pixels down the 600-pixel canvas: only their tops show.
    struct Case {
        const char* what;
        float zoom;
    };
    for (const Case& c : {Case{"at 100 %", 1.0F}, Case{"at 75 %", 0.75F}}) {
        SCOPED_TRACE(c.what);
        canvas.SetZoom(c.zoom);
        const QString suffix = QString::number(int(c.zoom * 100));
        CTable* table = TallTable(RoundHalfEven(450 / c.zoom), QStringLiteral("Tall") + suffix);
        CView* view = TallView(RoundHalfEven(450 / c.zoom), QStringLiteral("Listing") + suffix);
        ASSERT_TRUE(table->DrawTable(false));
        ASSERT_TRUE(view->DrawView(false));
        const CBoxSurface* tableSurface = SurfaceOf(table);
        const CBoxSurface* viewSurface = SurfaceOf(view);
        ASSERT_NE(tableSurface, nullptr);
        ASSERT_NE(viewSurface, nullptr);
        EXPECT_TRUE(tableSurface->IsPaintPending());
        EXPECT_TRUE(viewSurface->IsPaintPending());
        // The canvas shows the table's top in its back colour.
        bool backShown = false;
        for (int x = RoundHalfEven(40 * c.zoom); x < RoundHalfEven(300 * c.zoom) && !backShown; ++x)
            backShown = Pixel(x, 480) == ColorFromRGB(kBack).rgb();
        EXPECT_TRUE(backShown);

        // The rest painted later joins the first bands without a seam.
        const QImage tableInBands = BufferOf(table);
        const QImage viewInBands = BufferOf(view);
        EXPECT_FALSE(tableSurface->IsPaintPending());
        table->DeleteDisplayBuffer();
        view->DeleteDisplayBuffer();
        table->GetBoundingRectangle();
        view->GetBoundingRectangle();
        EXPECT_EQ(BufferOf(table), tableInBands);
        EXPECT_EQ(BufferOf(view), viewInBands);

        canvas.SetZoom(1.0F);
    }
}

TEST_F(BoxBufferPaintingTest, PaintedBandsStayUntilTheBoxChanges)
{
    CTable* table = TallTable(40);
    ASSERT_TRUE(table->DrawTable(false));
    const IBoxSurface* painted = table->displayBuffer();
    ASSERT_NE(painted, nullptr);
    // Redraws, scrolling and zooming reuse it.
    canvas.SetScrollOrigin(0, 300);
    ASSERT_TRUE(table->DrawTable(false));
    canvas.SetZoom(0.5F);
    ASSERT_TRUE(table->DrawTable(false));
    EXPECT_EQ(table->displayBuffer(), painted);
    EXPECT_FALSE(SurfaceOf(table)->IsPaintPending());
    // A change of what it shows frees it; the next draw renders it again.
    Append(table, Column(QStringLiteral("Added"), QStringLiteral("Integer")));
    EXPECT_EQ(table->displayBuffer(), nullptr);
    ASSERT_TRUE(table->DrawTable(false));
    EXPECT_NE(table->displayBuffer(), nullptr);
}

namespace {

// The limit on held pixels for one test, put back after it.
struct HeldBytesLimitFor {
    explicit HeldBytesLimitFor(int64_t bytes) : previous(CBoxSurface::HeldBytesLimit())
    {
        CBoxSurface::SetHeldBytesLimit(bytes);
    }
    ~HeldBytesLimitFor() { CBoxSurface::SetHeldBytesLimit(previous); }
    int64_t previous;
};

} // namespace

TEST_F(BoxBufferPaintingTest, PixelsLetGoArePaintedAgainTheSame)
{
    struct Case {
        const char* what;
        float zoom;
        bool selected;
    };
    for (const Case& c : {Case{"at 100 %", 1.0F, false}, Case{"at 50 %", 0.5F, false},
                          Case{"at 20 %", 0.2F, false}, Case{"selected at 75 %", 0.75F, true}}) {
        SCOPED_TRACE(c.what);
        canvas.SetZoom(c.zoom);
        const QString suffix = QString::number(int(c.zoom * 100)) + (c.selected ? QStringLiteral("s") : QString());
        CTable* table = TallTable(40, QStringLiteral("Tall") + suffix);
        CView* view = TallView(40, QStringLiteral("Listing") + suffix);
        table->setBlnSelected(c.selected);
        canvas.ClearCanvas(0xFFFFFF);
        dbs->DrawDatabaseSchema(false, false);
        const QImage drawn = canvas.Image().copy();
        ASSERT_GT(CBoxSurface::HeldBytes(), 0);

        for (const CBoxSurface* surface : {SurfaceOf(table), SurfaceOf(view)}) {
            ASSERT_NE(surface, nullptr);
            surface->ReleasePixels();
            EXPECT_FALSE(surface->dc->HasDevice());
        }
        // The boxes keep their buffers and sizes; the next draw paints the same.
        EXPECT_TRUE(SurfaceOf(table)->HasDeviceContext());
        canvas.ClearCanvas(0xFFFFFF);
        dbs->DrawDatabaseSchema(false, false);
        EXPECT_EQ(canvas.Image(), drawn);
        table->setBlnSelected(false);
    }
    canvas.SetZoom(1.0F);
}

TEST_F(BoxBufferPaintingTest, PastTheLimitTheLeastRecentlyUsedLetTheirPixelsGo)
{
    CTable* first = TallTable(40, QStringLiteral("TallA"));
    CTable* second = TallTable(40, QStringLiteral("TallB"));
    CTable* third = TallTable(40, QStringLiteral("TallC"));
    second->setLngLeft(300);
    third->setLngLeft(560);
    ASSERT_TRUE(first->DrawTable(false));
    const QImage firstPainted = BufferOf(first);
    ASSERT_TRUE(second->DrawTable(false));
    // Room for two of the three.
    const HeldBytesLimitFor limit(CBoxSurface::HeldBytes());
    ASSERT_TRUE(third->DrawTable(false));
    EXPECT_FALSE(SurfaceOf(first)->dc->HasDevice());
    EXPECT_TRUE(SurfaceOf(second)->dc->HasDevice());
    EXPECT_TRUE(SurfaceOf(third)->dc->HasDevice());
    EXPECT_LE(CBoxSurface::HeldBytes(), CBoxSurface::HeldBytesLimit());

    // Drawn again, the first paints what it showed before; now the second
    // is the one used least recently.
    ASSERT_TRUE(first->DrawTable(false));
    EXPECT_EQ(BufferOf(first), firstPainted);
    EXPECT_FALSE(SurfaceOf(second)->dc->HasDevice());
    EXPECT_TRUE(SurfaceOf(third)->dc->HasDevice());
}
