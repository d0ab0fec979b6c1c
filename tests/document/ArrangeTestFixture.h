#pragma once
// Shared fixture of the arrangement, arrangement-order and format tests: the
// box fixture's page (720 by 960 pixels, one page unless a test asks for
// more) emptied of its two tables, a renderer that measures each box by its
// name (tables, views) or title (comments), and a scripted input box.

#include "IDiagramDialogs.h"
#include "document/BoxTestFixture.h"

#include <QHash>
#include <QSize>

namespace ArrangeFixture_ {

// Measures a box at the size given for its name, else 100 by 50.
class SizedBoxRenderer : public testsupport::FakeBoxRenderer {
public:
    std::unique_ptr<IBoxSurface> RenderTable(const CTable& table, int32_t& height, int32_t& width) override
    {
        return Sized(FakeBoxRenderer::RenderTable(table, height, width), table.strTableName(), height, width);
    }
    std::unique_ptr<IBoxSurface> RenderView(const CView& view, int32_t& height, int32_t& width) override
    {
        return Sized(FakeBoxRenderer::RenderView(view, height, width), view.strViewName(), height, width);
    }
    std::unique_ptr<IBoxSurface> RenderComment(const CComment& comment, int32_t& height, int32_t& width) override
    {
        return Sized(FakeBoxRenderer::RenderComment(comment, height, width), comment.strCommentTitle(), height,
                     width);
    }

    QHash<QString, QSize> sizes;

private:
    std::unique_ptr<IBoxSurface> Sized(std::unique_ptr<IBoxSurface> surface, const QString& name, int32_t& height,
                                       int32_t& width) const
    {
        const QSize size = sizes.value(name, QSize(100, 50));
        width = size.width();
        height = size.height();
        return surface;
    }
};

} // namespace ArrangeFixture_

class ArrangeTest : public BoxTest {
protected:
    void SetUp() override
    {
        BoxTest::SetUp();
        InstallBoxRenderer(&sized);
        InstallDiagramDialogs(&prompts);
        RemoveBoxes();
        customers = nullptr;
        orders = nullptr;
        ui().Clear();
    }
    void TearDown() override
    {
        InstallDiagramDialogs(nullptr);
        BoxTest::TearDown();
    }

    // Every key, table, view and comment goes; the name index forgets them.
    void RemoveBoxes()
    {
        while (dbs->lngForeignKeyCount() > 0)
            dbs->RemoveAt<CForeignKey>(dbs->lngForeignKeyCount());
        while (dbs->lngTableCount() > 0)
            dbs->RemoveAt<CTable>(dbs->lngTableCount());
        while (dbs->lngViewCount() > 0)
            dbs->RemoveAt<CView>(dbs->lngViewCount());
        while (dbs->lngCommentCount() > 0)
            dbs->RemoveAt<CComment>(dbs->lngCommentCount());
        dbs->BuildNameLookup();
    }

    // A table with a key column, measured at width by height.
    CTable* SizedTable(const QString& name, int32_t width = 100, int32_t height = 50)
    {
        sized.sizes.insert(name, QSize(width, height));
        CTable* table = AddTable(name);
        Append(table, Column(QStringLiteral("ID"), QStringLiteral("Integer"), true));
        return table;
    }
    CView* SizedView(const QString& name, int32_t width = 100, int32_t height = 50)
    {
        sized.sizes.insert(name, QSize(width, height));
        return AddView(name);
    }
    CComment* SizedComment(const QString& title, int32_t width = 100, int32_t height = 50)
    {
        sized.sizes.insert(title, QSize(width, height));
        return AddComment(title);
    }
    void SetPages(int32_t across, int32_t down)
    {
        udtPageSetup setup = dbs->GetPageSetup();
        setup.lngWidthInPages = across;
        setup.lngHeightInPages = down;
        dbs->SetPageSetup(setup);
    }
    template <typename Box>
    static udtPoint Corner(const Box* box)
    {
        return {box->lngLeft(), box->lngTop()};
    }

    ArrangeFixture_::SizedBoxRenderer sized;
    HeadlessDiagramDialogs prompts;
};
