#pragma once
// A renderer that measures every table, view and comment box at a fixed size, hands
// back an empty surface and counts the renders.

#include "ITableRenderer.h"

#include <memory>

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
    int viewRenders = 0;
    int commentRenders = 0;
    int32_t boxHeight = 100;
    int32_t boxWidth = 200;
    int renders = 0;
};

} // namespace testsupport
