#pragma once
// A painter on a document window's canvas for the length of one drawing
// step. While one is open on a canvas, every further one opened on the same
// canvas (a box or connector drawn inside a pass that opened the canvas
// once) shares it instead of opening a second painter. A document without a
// window, or whose window has no canvas, gives no painter: nothing draws.

#include <memory>

class CDatabaseSchema;
class QPaintDevice;
class QPainter;

class CCanvasPainter {
public:
    explicit CCanvasPainter(const CDatabaseSchema* document);
    ~CCanvasPainter();
    CCanvasPainter(const CCanvasPainter&) = delete;
    CCanvasPainter& operator=(const CCanvasPainter&) = delete;

    // The painter on the canvas, or null.
    QPainter* hDC() const { return m_painter; }

private:
    QPainter* m_painter = nullptr;
    std::unique_ptr<QPainter> m_ownPainter;   // when this one opened the canvas
};
