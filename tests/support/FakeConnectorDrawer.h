/*
 * Turns connector drawing into text that a test can compare. The draw overrides, the two end point
 * ones by way of Glyph, add one string to calls and one colour to colors, so both vectors stay the
 * same length and share an index. The painter is not touched, so a null one will do. A test reads
 * the vectors directly or filters the strings with CallsOf.
 */
#pragma once
// A connector drawer that paints nothing and records every call in order:
// "line style x1,y1 x2,y2", "polyline style x,y x,y ...", "parent side
// top,left zoom drag" and "child ..."; colours go to colors. Clear calls
// are counted.

#include "IConnectorDrawer.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

class FakeConnectorDrawer : public IConnectorDrawer {
public:
    void DrawLine(QPainter*, int32_t penStyle, int32_t, int32_t color, int32_t x1, int32_t y1, int32_t x2,
                  int32_t y2) override
    {
        calls.push_back(QStringLiteral("line %1 %2,%3 %4,%5").arg(penStyle).arg(x1).arg(y1).arg(x2).arg(y2));
        colors.push_back(color);
    }
    void DrawPolyline(QPainter*, int32_t penStyle, int32_t, int32_t color,
                      const std::vector<udtPoint>& points) override
    {
        // Writing starts at index 1, so element 0 is left out: (0,0), (5,6), (7,8) in style 2 give
        // "polyline 2 5,6 7,8".
        QStringList parts{QStringLiteral("polyline %1").arg(penStyle)};
        for (size_t i = 1; i < points.size(); ++i)
            parts << QStringLiteral("%1,%2").arg(points[i].x).arg(points[i].y);
        calls.push_back(parts.join(QLatin1Char(' ')));
        colors.push_back(color);
    }
    void DrawParentEndPoint(QPainter*, int32_t color, int32_t orientation, int32_t top, int32_t left, float zoom,
                            bool drag) override
    {
        Glyph(QStringLiteral("parent"), color, orientation, top, left, zoom, drag);
    }
    void DrawChildEndPoint(QPainter*, int32_t color, int32_t orientation, int32_t top, int32_t left, float zoom,
                           bool drag) override
    {
        Glyph(QStringLiteral("child"), color, orientation, top, left, zoom, drag);
    }
    // Leaves calls and colors as they are: what was recorded before a clear can still be read
    // after it.
    void Clear() override { ++clears; }

    // The calls whose text starts with the word.
    std::vector<QString> CallsOf(const QString& word) const
    {
        std::vector<QString> found;
        // The added space makes the word match whole, so "poly" does not find the polylines.
        for (const QString& call : calls)
            if (call.startsWith(word + QLatin1Char(' ')))
                found.push_back(call);
        return found;
    }

    std::vector<QString> calls;
    std::vector<int32_t> colors;
    int clears = 0;

private:
    void Glyph(const QString& kind, int32_t color, int32_t orientation, int32_t top, int32_t left, float zoom,
               bool drag)
    {
        // Top comes before left here, whereas lines write x first: orientation 2, top 10, left 20,
        // zoom 0.5 without drag gives "parent 2 10,20 0.5 solid".
        calls.push_back(QStringLiteral("%1 %2 %3,%4 %5 %6")
                            .arg(kind)
                            .arg(orientation)
                            .arg(top)
                            .arg(left)
                            .arg(double(zoom))
                            .arg(drag ? QStringLiteral("drag") : QStringLiteral("solid")));
        colors.push_back(color);
    }
};

} // namespace testsupport
