// The explorer panel's drawing, read back from its rendered image: the
// raised frame's colours, the header and footer text in their bands, the
// grip strip's black line and the pin's picture in either state.

#include "WindowTestFixture.h"
#include "modIconRegistry.h"

#include <QLabel>
#include <QStyle>

namespace ExplorerDrawingTests_ {

// Pixels of a band darker than mid-grey, and pure white ones.
struct BandInk {
    int dark = 0;
    int white = 0;
};

BandInk InkIn(const QImage& image, const QRect& band)
{
    BandInk ink;
    const QRect inside = band.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.lightness() < 80)
                ++ink.dark;
            if (colour == QColor(255, 255, 255))
                ++ink.white;
        }
    }
    return ink;
}

} // namespace ExplorerDrawingTests_

using namespace ExplorerDrawingTests_;

class ExplorerDrawingTest : public windowtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->LoadSchemaExplorer(false);
        window->ToggleSchemaExplorer();
        QApplication::processEvents();
        panel = window->picExplorer();
        pin = window->imgPin();
    }
    QImage Panel() const { return panel->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    // Where the pin's picture lands in the panel, and the registry's picture
    // of that name at the label's size.
    QRect PictureRect(const QPixmap& picture) const
    {
        const QRect placed = QStyle::alignedRect(pin->layoutDirection(), pin->alignment(),
                                                 picture.deviceIndependentSize().toSize(), pin->contentsRect());
        return placed.translated(pin->pos());
    }
    QPixmap RegistryPicture(const QString& name) const { return IconRegistryIcon(name).pixmap(pin->size()); }

    QWidget* panel = nullptr;
    QLabel* pin = nullptr;
};

TEST_F(ExplorerDrawingTest, TheFrameIsRaisedTheBandsHoldTheirTextAndTheGripEndsInBlack)
{
    const QImage image = Panel();
    const int width = image.width();
    const int height = image.height();
    const QPalette palette = panel->palette();
    // Two raised rings: the outer one Midlight over Shadow, the inner one
    // Light over Dark (the tree covers the inner left ring below the header).
    EXPECT_EQ(image.pixel(0, 10), palette.color(QPalette::Midlight).rgb());
    EXPECT_EQ(image.pixel(1, 10), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(width / 2, height - 1), palette.color(QPalette::Shadow).rgb());
    EXPECT_EQ(image.pixel(width / 2, height - 2), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(0, height - 10), palette.color(QPalette::Midlight).rgb());

    // The header: black text with its white shadow, left of the pin.
    const int headerRight = width - pin->width() - 14;
    const BandInk header = InkIn(image, QRect(QPoint(3, 2), QPoint(headerRight, 20)));
    EXPECT_GT(header.dark, 20);
    EXPECT_GT(header.white, 5);
    // The footer's black text sits in its band below the tree.
    const BandInk footer = InkIn(image, QRect(QPoint(4, height - 20), QPoint(width - 12, height - 3)));
    EXPECT_GT(footer.dark, 20);
    // Between the tree's foot and the footer text the panel is plain.
    EXPECT_EQ(InkIn(image, QRect(QPoint(20, height - 22), QPoint(width - 30, height - 22))).dark, 0);

    // The grip strip at the right: its last column is black from top to bottom.
    for (int y = 0; y < height; y += 7)
        ASSERT_EQ(image.pixelColor(width - 1, y), QColor(Qt::black)) << y;
    EXPECT_NE(image.pixelColor(width - 2, height / 2), QColor(Qt::black));
}

TEST_F(ExplorerDrawingTest, ThePinShowsTheRegistrysPictureForPinnedAndUnpinned)
{
    struct State {
        const char* picture;
        QImage drawn;   // the panel's pixels under the picture
        QImage registry;
    };
    State states[] = {{"Pinned", {}, {}}, {"UnPinned", {}, {}}};
    for (State& state : states) {
        SCOPED_TRACE(state.picture);
        if (window->blnSchemaExplorerPinned != (QLatin1String(state.picture) == QLatin1String("Pinned")))
            window->ToggleSchemaExplorerPin();
        QApplication::processEvents();
        const QPixmap picture = RegistryPicture(QString::fromLatin1(state.picture));
        ASSERT_FALSE(picture.isNull());
        const QRect at = PictureRect(picture);
        ASSERT_TRUE(QRect(QPoint(0, 0), panel->size()).contains(at));
        state.drawn = Panel().copy(at);
        state.registry = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        // Every opaque pixel of the registry's picture is on the panel as it is.
        int opaque = 0;
        for (int y = 0; y < state.registry.height(); ++y) {
            for (int x = 0; x < state.registry.width(); ++x) {
                const QColor expected = state.registry.pixelColor(x, y);
                if (expected.alpha() != 255)
                    continue;
                ++opaque;
                ASSERT_EQ(state.drawn.pixelColor(x, y), expected) << x << "," << y;
            }
        }
        EXPECT_GT(opaque, 10);
    }
    // The two pictures differ on the panel.
    EXPECT_NE(states[0].drawn, states[1].drawn);
}
