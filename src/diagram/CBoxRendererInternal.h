#pragma once
// What the render steps of the three box kinds share: the header band, the
// frame, the size limit and the fonts.

#include "udtObjectAppearance.h"
#include "udtRectangle.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <functional>

class CDeviceContext;
class CDatabaseSchema;
class QPaintDevice;
class QPainter;

namespace boxrendering {

// The box's own font of the appearance at the size in points.
QFont AppearanceFont(const udtObjectAppearance& appearance, float pointSize, bool bold);
// Holds height and width into 0 .. the canvas size less 3 x the border buffer.
void ClampToCanvas(CDatabaseSchema& document, int32_t& height, int32_t& width);
// The background filled over (0, 0, width, height), the pen in the font colour.
void ConfigureSurface(QPainter* painter, const udtObjectAppearance& appearance, int32_t width, int32_t height);

// How a box of width x height paints rows top to bottom (bottom outside)
// of an image of imageWidth x imageHeight: the scale from the box to the
// image and the box's rows that reach into those rows.
struct udtBoxPaint {
    double scaleX = 1.0;
    double scaleY = 1.0;
    int32_t top = 0;
    int32_t bottom = 0;
    bool scaled = false;
};
udtBoxPaint BoxPaint(int32_t width, int32_t height, int32_t imageWidth, int32_t imageHeight, int32_t top,
                     int32_t bottom);
// The header band: the icon of the key at (3, 3) when shown, the text in
// the bold appearance font at (3, 3) or (22, 3) on one line with an ellipsis
// (its bottom at least 19 with the icon, held inside the box), then the
// double rule in the font colour under it. An empty text with
// emptyTextMeasured False makes no font and an empty rectangle; the rule is
// then drawn only with the icon. Returns the rule base (the rectangle's
// bottom). procedure names the step in the log.
int32_t RenderHeaderBand(QPainter* painter, const QString& text, const QString& iconKey,
                         const udtObjectAppearance& appearance, int32_t width, int32_t height,
                         bool emptyTextMeasured, const QString& procedure, const udtBoxPaint& paint = udtBoxPaint());
// The raised edge on (1, 1, width - 1, height - 1) inside a black outline,
// as it shows in the rows top to bottom (bottom outside) the painter is
// clipped to.
void RenderBorder(QPainter* painter, int32_t width, int32_t height, int32_t top, int32_t bottom,
                  const QString& procedure);
// Clips the painter to the image's rows top to bottom and scales it from
// the box to the image.
void BeginBoxPaint(QPainter& painter, const udtBoxPaint& paint, int32_t imageWidth, int32_t top, int32_t bottom);
// True when lines of text of the height (in box pixels) would show too
// small to read at the paint's scale: they are drawn as bars instead.
bool IsTextTooSmall(const udtBoxPaint& paint, double lineHeight);
// The border of a box painted at the paint's scale: the raised edge scaled
// with the box, the black outline on the image's own edges.
void RenderBoxBorder(QPainter& painter, const udtBoxPaint& paint, int32_t width, int32_t height, int32_t imageWidth,
                     int32_t imageHeight, const QString& procedure);
// Lines of text too small to read drawn as bars: each as long as its text
// would be in the font (its length in average characters), in the font
// colour softened toward the back colour, as a scaled-down line of text looks.
class CTextBars {
public:
    CTextBars(const QFont& font, const udtObjectAppearance& appearance);
    double Width(const QString& text) const { return m_averageWidth * double(text.size()); }
    // The bar of the text printed at (x, y) on a line of the height, held left of right.
    void Draw(QPainter& painter, double x, double y, double lineHeight, const QString& text, double right) const;

private:
    double m_averageWidth = 0;
    QColor m_colour;
};

// A box with a header band (comments and views) painted into its buffer:
// the rows top to bottom of an image of imageWidth x imageHeight (made like
// the compatible device, the canvas, when the buffer has none) holding the
// box of width x height scaled to it: the background, the header band, the
// body under the rule base, the border. The procedures name the header and
// border steps in the log; the caller traps the rest.
void RenderBandedBox(CDeviceContext& buffer, const QPaintDevice* compatible, int32_t height, int32_t width,
                     int32_t top, int32_t bottom, int32_t imageWidth, int32_t imageHeight,
                     const udtObjectAppearance& appearance, const QString& title, const QString& iconKey,
                     bool emptyTextMeasured, const QString& headerProcedure,
                     const std::function<void(QPainter& painter, int32_t ruleBase, const udtBoxPaint& paint)>& renderBody,
                     const QString& borderProcedure);

} // namespace boxrendering
