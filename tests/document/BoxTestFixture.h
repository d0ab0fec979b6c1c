#pragma once
// Shared fixture of the stacking, drawing and move tests: the view fixture's
// document (the tables Customers and Orders) on one portrait page of 720 by
// 960 pixels, whose inner area is (14, 14, 706, 946), with a renderer that
// measures every box at 200 by 100 and records what it paints.

#include "CComment.h"
#include "model/ViewTestFixture.h"
#include "support/FakeBoxRenderer.h"

class BoxTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        InstallBoxRenderer(&renderer);
        udtPageSetup setup = dbs->GetPageSetup();
        setup.lngHeightInPages = 1;
        setup.lngWidthInPages = 1;
        setup.lngPageOrientation = 1;
        dbs->SetPageSetup(setup);
    }
    void TearDown() override
    {
        InstallBoxRenderer(nullptr);
        ViewTest::TearDown();
    }

    CComment* AddComment(const QString& title, int32_t left = 14, int32_t top = 14)
    {
        auto comment = std::make_unique<CComment>();
        CComment* added = comment.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(comment));
        added->setStrCommentTitle(title);
        added->setLngLeft(left);
        added->setLngTop(top);
        return added;
    }

    template <typename Box>
    static void Place(Box* box, int32_t left, int32_t top)
    {
        box->setLngLeft(left);
        box->setLngTop(top);
    }

    // The tables' root names in stacking order, bottom first.
    QStringList TableStack() const
    {
        QStringList names;
        for (const CTable* table : dbs->Tables())
            names.append(table->strTableName());
        return names;
    }
    QStringList CommentStack() const
    {
        QStringList titles;
        for (const CComment* comment : dbs->Comments())
            titles.append(comment->strCommentTitle());
        return titles;
    }

    testsupport::FakeBoxRenderer renderer;
};
