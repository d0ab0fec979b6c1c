#pragma once
// What the render steps of the three box kinds share: the header band, the
// frame, the size limit and the fonts.

#include "udtObjectAppearance.h"
#include "udtRectangle.h"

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

// The header band: the icon of the key at (3, 3) when shown, the text in
// the bold appearance font at (3, 3) or (22, 3) on one line with an ellipsis
// (its bottom at least 19 with the icon, held inside the box), then the
// double rule in the font colour under it. An empty text with
// emptyTextMeasured False makes no font and an empty rectangle; the rule is
// then drawn only with the icon. Returns the rule base (the rectangle's
// bottom). procedure names the step in the log.
int32_t RenderHeaderBand(QPainter* painter, const QString& text, const QString& iconKey,
                         const udtObjectAppearance& appearance, int32_t width, int32_t height,
                         bool emptyTextMeasured, const QString& procedure);
// The raised edge on (1, 1, width - 1, height - 1) inside a black outline.
void RenderBorder(QPainter* painter, int32_t width, int32_t height, const QString& procedure);
// A box with a header band (comments and views) rendered into its buffer: a
// width x height surface made like the compatible device (the canvas), the background,
// the header band, the body under the rule base, the border. The procedures
// name the header and border steps in the log; the caller traps the rest.
void RenderBandedBox(CDeviceContext& buffer, const QPaintDevice* compatible, int32_t height, int32_t width,
                     const udtObjectAppearance& appearance, const QString& title, const QString& iconKey,
                     bool emptyTextMeasured, const QString& headerProcedure,
                     const std::function<void(QPainter& painter, int32_t ruleBase)>& renderBody,
                     const QString& borderProcedure);

} // namespace boxrendering
