#pragma once
// A renderer that measures every table, view and comment box at a fixed size, hands
// back an empty surface, counts the renders and records every box and connector it paints.

#include "CComment.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CView.h"
#include "ITableRenderer.h"

#include <QString>
#include <memory>
#include <vector>

namespace testsupport {

class FakeTableSurface : public ITableSurface {};

class FakeTableRenderer : public ITableRenderer {
public:
    std::unique_ptr<ITableSurface> RenderTable(const CTable&, int32_t& height, int32_t& width) override
    {
        ++renders;
        height = boxHeight;
        width = boxWidth;
        return std::make_unique<FakeTableSurface>();
    }
    std::unique_ptr<ITableSurface> RenderView(const CView&, int32_t& height, int32_t& width) override
    {
        ++viewRenders;
        height = boxHeight;
        width = boxWidth;
        return std::make_unique<FakeTableSurface>();
    }
    std::unique_ptr<ITableSurface> RenderComment(const CComment&, int32_t& height, int32_t& width) override
    {
        ++commentRenders;
        height = boxHeight;
        width = boxWidth;
        return std::make_unique<FakeTableSurface>();
    }
    // Each painted box as "table Name", "view Name" or "comment Title"; a box
    // whose ID is failDrawID is recorded and reports a failed paint.
    bool DrawTable(const CTable& table, ITableSurface&) override
    {
        return Paint(QStringLiteral("table ") + table.strTableName(), table.lngTableID());
    }
    bool DrawView(const CView& view, ITableSurface&) override
    {
        return Paint(QStringLiteral("view ") + view.strViewName(), view.lngViewID());
    }
    bool DrawComment(const CComment& comment, ITableSurface&) override
    {
        return Paint(QStringLiteral("comment ") + comment.strCommentTitle(), comment.lngCommentID());
    }
    // A painted connector as "foreign key Name".
    bool DrawForeignKey(const CForeignKey& key) override
    {
        return Paint(QStringLiteral("foreign key ") + key.strForeignKeyName(), key.lngForeignKeyID());
    }

    int viewRenders = 0;
    int commentRenders = 0;
    int32_t boxHeight = 100;
    int32_t boxWidth = 200;
    int renders = 0;
    std::vector<QString> draws;
    int32_t failDrawID = 0;

private:
    bool Paint(const QString& what, int32_t id)
    {
        draws.push_back(what);
        return id != failDrawID;
    }
};

} // namespace testsupport
