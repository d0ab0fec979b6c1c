#pragma once
// The drawing side of table, view and comment boxes, installed by the
// application from the diagram layer. A table, view or comment owns two
// drawing surfaces (its rendered box and its drag image) as opaque handles;
// the renderer makes them, paints a rendered box onto the canvas of the
// box's document window (plain or in the selected look), paints drag images
// there and prints boxes onto a page. Connectors paint through
// IConnectorDrawer. Until a renderer is installed the headless default
// renders and paints nothing and a box keeps its stored height and width.

#include <algorithm>
#include <cstdint>
#include <memory>

class CComment;
class CDatabaseSchema;
class CTable;
class CView;
class QPainter;

// An off-screen drawing surface owned by a table, view or comment (and the
// document window's render pad).
class IBoxSurface {
public:
    virtual ~IBoxSurface() = default;
    // False when the surface lost its device context and must be rendered again.
    virtual bool HasDeviceContext() const { return true; }
};

class IBoxRenderer {
public:
    virtual ~IBoxRenderer() = default;
    // Measures the table box, reports its height and width and renders it into
    // a new display buffer. The table stores the size and keeps the buffer;
    // no buffer (null) means nothing was rendered and the size stays.
    virtual std::unique_ptr<IBoxSurface> RenderTable(const CTable& table, int32_t& height,
                                                       int32_t& width) = 0;
    // The same for a view box.
    virtual std::unique_ptr<IBoxSurface> RenderView(const CView& view, int32_t& height, int32_t& width) = 0;
    // The same for a comment box.
    virtual std::unique_ptr<IBoxSurface> RenderComment(const CComment& comment, int32_t& height,
                                                         int32_t& width) = 0;
    // Paints a box's display buffer onto its document window's canvas at the
    // box's place. False after a failure the renderer reported.
    virtual bool DrawTable(const CTable& table, IBoxSurface& displayBuffer) = 0;
    virtual bool DrawView(const CView& view, IBoxSurface& displayBuffer) = 0;
    virtual bool DrawComment(const CComment& comment, IBoxSurface& displayBuffer) = 0;
    // The drag image of a box: a copy of its display buffer in the selected
    // look for the kind's back colour, zoomed by the factor (0 or less counts
    // as 1). Null when none could be made.
    virtual std::unique_ptr<IBoxSurface> MakeDragImage(const IBoxSurface& displayBuffer, int32_t backColor,
                                                       float zoom) = 0;
    // Paints a drag image whole, at its own size, with its top-left corner at
    // the canvas pixel (left, top) of the document's window.
    virtual bool DrawDragImage(const CDatabaseSchema& document, const IBoxSurface& dragImage, int32_t left,
                               int32_t top) = 0;
    // Paints a display buffer at its own size onto a print target with its
    // top-left corner at (left, top).
    virtual bool PrintBox(const IBoxSurface& displayBuffer, QPainter* target, int32_t left, int32_t top) = 0;
};

// The default: renders and paints nothing and counts the requests.
class HeadlessBoxRenderer : public IBoxRenderer {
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

    int renderRequests = 0;
    int drawRequests = 0;
};

// The installed renderer (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IBoxRenderer& BoxRenderer();
void InstallBoxRenderer(IBoxRenderer* renderer);
HeadlessBoxRenderer& DefaultBoxRenderer();

// True when a box must be rendered: when forced, without a buffer, or when
// the buffer lost its device context.
inline bool IsBoxRenderNeeded(bool force, const IBoxSurface* buffer)
{
    return force || !buffer || !buffer->HasDeviceContext();
}

// The render step every box shares: with freeFirst (tables) the old buffer
// goes at once; unless skipped (a box of a document copy, or a hidden box)
// render(height, width) may hand back a new one, and then the box takes its
// size (never below 0) and that buffer. Without a new buffer (headless, no
// window) the stored size stands, and without freeFirst (comments, views)
// so does the old buffer.
template <typename Render>
void RenderBox(bool skip, bool freeFirst, int32_t& height, int32_t& width, std::unique_ptr<IBoxSurface>& buffer,
               Render&& render)
{
    if (freeFirst)
        buffer.reset();
    if (skip)
        return;
    int32_t renderedHeight = height;
    int32_t renderedWidth = width;
    std::unique_ptr<IBoxSurface> rendered = render(renderedHeight, renderedWidth);
    if (!rendered)
        return;
    height = std::max(renderedHeight, 0);
    width = std::max(renderedWidth, 0);
    buffer = std::move(rendered);
}

// The draw step every box shares: a box that must not show (hidden, or of a
// document copy) frees its buffers through release and paints nothing;
// otherwise renderIfNeeded(force) renders it when needed (always with
// force) and draw(buffer) paints the buffer it then has. Without a buffer
// (headless, no window) nothing is painted. False only when painting failed.
template <typename Release, typename RenderIfNeeded, typename Draw>
bool DrawBox(bool skip, bool force, const std::unique_ptr<IBoxSurface>& buffer, Release&& release,
             RenderIfNeeded&& renderIfNeeded, Draw&& draw)
{
    if (skip) {
        release();
        return true;
    }
    renderIfNeeded(force);
    return !buffer || draw(*buffer);
}

// value - offset, raising the overflow error (6) outside the 32-bit range.
int32_t DifferenceOf(int32_t value, int32_t offset);

// The drag-image step every box shares: a box that must not show frees its
// buffers through release; otherwise it renders when needed and the
// renderer makes the drag image (the selected look for the back colour,
// zoomed) from the buffer, replacing any earlier one.
template <typename Release, typename RenderIfNeeded>
void MakeBoxDragImage(bool skip, const std::unique_ptr<IBoxSurface>& buffer, std::unique_ptr<IBoxSurface>& dragImage,
                      int32_t backColor, float zoom, Release&& release, RenderIfNeeded&& renderIfNeeded)
{
    if (skip) {
        release();
        return;
    }
    renderIfNeeded();
    if (!buffer)
        return;
    dragImage = BoxRenderer().MakeDragImage(*buffer, backColor, zoom);
}

// The print step every box shares: a hidden box prints nothing; otherwise it
// renders when needed and its buffer is printed at (left - offsetLeft,
// top - offsetTop) at its own size.
template <typename RenderIfNeeded>
void PrintBoxBuffer(bool display, const std::unique_ptr<IBoxSurface>& buffer, QPainter* target, int32_t left,
                    int32_t top, int32_t offsetLeft, int32_t offsetTop, RenderIfNeeded&& renderIfNeeded)
{
    if (!display)
        return;
    renderIfNeeded();
    if (!buffer)
        return;
    BoxRenderer().PrintBox(*buffer, target, DifferenceOf(left, offsetLeft), DifferenceOf(top, offsetTop));
}

// The zoomed draw rectangle of a box at (left, top) of height x width on its
// document's canvas: position and size each R(zoom x value) apart (halves to
// even), the position less the canvas's scroll origin. Raises the overflow
// error (6) when a value leaves the 32-bit range; the out-parameters keep
// what was computed before.
void CalculateBoxDrawRectangle(const CDatabaseSchema* document, int32_t left, int32_t top, int32_t height,
                               int32_t width, int32_t& canvasTop, int32_t& canvasLeft, int32_t& zoomedHeight,
                               int32_t& zoomedWidth);
// A diagram value on the canvas: R(zoom x value) (halves to even), raising
// the overflow error (6) outside the 32-bit range.
int32_t ZoomedValue(float zoom, int32_t value);
