#pragma once
// A renderer that measures every table, view and comment box at a fixed size, hands
// back an empty surface, counts the renders and records every box it paints.

#include "CComment.h"
#include "CTable.h"
#include "CView.h"
#include "CForeignKeyEndPoint.h"   // udtPoint
#include "IBoxRenderer.h"

#include <QString>
#include <memory>
#include <vector>

namespace testsupport {

class FakeBoxSurface : public IBoxSurface {};

class FakeBoxRenderer : public IBoxRenderer {
public:
    std::unique_ptr<IBoxSurface> RenderTable(const CTable&, int32_t& height, int32_t& width) override
    {
        ++renders;
        height = boxHeight;
        width = boxWidth;
        return std::make_unique<FakeBoxSurface>();
    }
    std::unique_ptr<IBoxSurface> RenderView(const CView&, int32_t& height, int32_t& width) override
    {
        ++viewRenders;
        height = boxHeight;
        width = boxWidth;
        return std::make_unique<FakeBoxSurface>();
    }
    std::unique_ptr<IBoxSurface> RenderComment(const CComment&, int32_t& height, int32_t& width) override
    {
        ++commentRenders;
        height = boxHeight;
        width = boxWidth;
        return std::make_unique<FakeBoxSurface>();
    }
    // Each painted box as "table Name", "view Name" or "comment Title"; a box
    // whose ID is failDrawID is recorded and reports a failed paint.
    bool DrawTable(const CTable& table, IBoxSurface&) override
    {
        return Paint(QStringLiteral("table ") + table.strTableName(), table.lngTableID());
    }
    bool DrawView(const CView& view, IBoxSurface&) override
    {
        return Paint(QStringLiteral("view ") + view.strViewName(), view.lngViewID());
    }
    bool DrawComment(const CComment& comment, IBoxSurface&) override
    {
        return Paint(QStringLiteral("comment ") + comment.strCommentTitle(), comment.lngCommentID());
    }
    // Drag images are empty surfaces; every one made and painted is counted,
    // every print recorded as the printed position.
    std::unique_ptr<IBoxSurface> MakeDragImage(const IBoxSurface&, int32_t, float zoom) override
    {
        ++dragImages;
        lastDragZoom = zoom;
        return std::make_unique<FakeBoxSurface>();
    }
    bool DrawDragImage(const CDatabaseSchema&, const IBoxSurface&, int32_t left, int32_t top) override
    {
        dragDraws.push_back({left, top});
        return true;
    }
    bool PrintBox(const IBoxSurface&, QPainter*, int32_t left, int32_t top) override
    {
        prints.push_back({left, top});
        return true;
    }

    int viewRenders = 0;
    int commentRenders = 0;
    int32_t boxHeight = 100;
    int32_t boxWidth = 200;
    int renders = 0;
    std::vector<QString> draws;
    int32_t failDrawID = 0;
    int dragImages = 0;
    float lastDragZoom = 0;
    std::vector<udtPoint> dragDraws;
    std::vector<udtPoint> prints;

private:
    bool Paint(const QString& what, int32_t id)
    {
        draws.push_back(what);
        return id != failDrawID;
    }
};

} // namespace testsupport
