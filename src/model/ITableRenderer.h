#pragma once
// The drawing side of table, view and comment boxes, installed by the
// application from the diagram layer. A table, view or comment owns two
// drawing surfaces (its rendered box and its drag image) as opaque handles;
// the renderer makes them and paints a rendered box onto the canvas of the
// box's document window. It also paints a foreign key's connector (end
// points and segments) onto that canvas. Until a renderer is installed the
// headless default renders and paints nothing and a box keeps its stored
// height and width.

#include <algorithm>
#include <cstdint>
#include <memory>

class CComment;
class CForeignKey;
class CTable;
class CView;

// An off-screen drawing surface owned by a table, view or comment.
class ITableSurface {
public:
    virtual ~ITableSurface() = default;
    // False when the surface lost its device context and must be rendered again.
    virtual bool HasDeviceContext() const { return true; }
};

class ITableRenderer {
public:
    virtual ~ITableRenderer() = default;
    // Measures the table box, reports its height and width and renders it into
    // a new display buffer. The table stores the size and keeps the buffer;
    // no buffer (null) means nothing was rendered and the size stays.
    virtual std::unique_ptr<ITableSurface> RenderTable(const CTable& table, int32_t& height,
                                                       int32_t& width) = 0;
    // The same for a view box.
    virtual std::unique_ptr<ITableSurface> RenderView(const CView& view, int32_t& height, int32_t& width) = 0;
    // The same for a comment box.
    virtual std::unique_ptr<ITableSurface> RenderComment(const CComment& comment, int32_t& height,
                                                         int32_t& width) = 0;
    // Paints a box's display buffer onto its document window's canvas at the
    // box's place. False after a failure the renderer reported.
    virtual bool DrawTable(const CTable& table, ITableSurface& displayBuffer) = 0;
    virtual bool DrawView(const CView& view, ITableSurface& displayBuffer) = 0;
    virtual bool DrawComment(const CComment& comment, ITableSurface& displayBuffer) = 0;
    // Paints a foreign key's connector onto its document window's canvas.
    // False after a failure the renderer reported.
    virtual bool DrawForeignKey(const CForeignKey& key) = 0;
};

// The default: renders and paints nothing and counts the requests.
class HeadlessTableRenderer : public ITableRenderer {
public:
    std::unique_ptr<ITableSurface> RenderTable(const CTable& table, int32_t& height, int32_t& width) override;
    std::unique_ptr<ITableSurface> RenderView(const CView& view, int32_t& height, int32_t& width) override;
    std::unique_ptr<ITableSurface> RenderComment(const CComment& comment, int32_t& height, int32_t& width) override;
    bool DrawTable(const CTable& table, ITableSurface& displayBuffer) override;
    bool DrawView(const CView& view, ITableSurface& displayBuffer) override;
    bool DrawComment(const CComment& comment, ITableSurface& displayBuffer) override;
    bool DrawForeignKey(const CForeignKey& key) override;

    int renderRequests = 0;
    int drawRequests = 0;
};

// The installed renderer (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
ITableRenderer& TableRenderer();
void InstallTableRenderer(ITableRenderer* renderer);
HeadlessTableRenderer& DefaultTableRenderer();

// True when a box must be rendered: when forced, without a buffer, or when
// the buffer lost its device context.
inline bool IsBoxRenderNeeded(bool force, const ITableSurface* buffer)
{
    return force || !buffer || !buffer->HasDeviceContext();
}

// The render step every box shares: the old buffer goes; unless skipped (a
// box of a document copy, or a hidden box) render(height, width) may hand
// back a new one, and then the box takes its size (never below 0) and keeps
// it. Without a buffer (headless) the stored size stands.
template <typename Render>
void RenderBox(bool skip, int32_t& height, int32_t& width, std::unique_ptr<ITableSurface>& buffer, Render&& render)
{
    buffer.reset();
    if (skip)
        return;
    int32_t renderedHeight = height;
    int32_t renderedWidth = width;
    std::unique_ptr<ITableSurface> rendered = render(renderedHeight, renderedWidth);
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
bool DrawBox(bool skip, bool force, const std::unique_ptr<ITableSurface>& buffer, Release&& release,
             RenderIfNeeded&& renderIfNeeded, Draw&& draw)
{
    if (skip) {
        release();
        return true;
    }
    renderIfNeeded(force);
    return !buffer || draw(*buffer);
}
