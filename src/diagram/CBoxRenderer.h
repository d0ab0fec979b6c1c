#pragma once
// The box renderer the application installs: it measures and renders table,
// view and comment boxes once at 100 % into their display buffers, paints
// them from there onto the document window's canvas at its zoom and scroll
// position (in the selected look when selected), makes and paints drag
// images and prints boxes onto a page.
//
// A table renders on its window's render pad with a text printer and is
// then copied into its buffer; comments and views measure on a 1 x 1
// surface made for the render and draw straight into their buffers. Every
// box shares the header band (optional icon, bold name, double rule), the
// raised frame in a black outline and the size limit (the canvas less 42
// pixels each way). Nothing renders for a snapshot, a hidden box or a
// document without a window.

#include "IBoxRenderer.h"

class CBoxRenderer : public IBoxRenderer {
public:
    std::unique_ptr<IBoxSurface> RenderTable(const CTable& table, int32_t& height, int32_t& width) override;
    std::unique_ptr<IBoxSurface> RenderView(const CView& view, int32_t& height, int32_t& width) override;
    std::unique_ptr<IBoxSurface> RenderComment(const CComment& comment, int32_t& height, int32_t& width) override;
    bool DrawTable(const CTable& table, IBoxSurface& displayBuffer) override;
    bool DrawView(const CView& view, IBoxSurface& displayBuffer) override;
    bool DrawComment(const CComment& comment, IBoxSurface& displayBuffer) override;
    std::unique_ptr<IBoxSurface> MakeDragImage(const IBoxSurface& displayBuffer, int32_t backColor,
                                               float zoom) override;
    bool DrawDragImage(const CDatabaseSchema& document, const IBoxSurface& dragImage, int32_t left,
                       int32_t top) override;
    bool PrintBox(const IBoxSurface& displayBuffer, QPainter* target, int32_t left, int32_t top) override;
};
