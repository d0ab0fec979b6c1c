#pragma once
// Shared fixture of the diagram tests: the key fixture's document
// (Customers, Orders) bound to an offscreen canvas of 800 x 600 pixels with
// the real box renderer and connector drawer installed. Every appearance
// uses "DejaVu Sans" at 8 points with the icons shown; the canvas of the
// document is four pages each way, so no box meets the size limit unless a
// test asks.

#include "CBoxRenderer.h"
#include "CBoxSurface.h"
#include "CComment.h"
#include "CConnectorDrawer.h"
#include "COffscreenCanvas.h"
#include "CView.h"
#include "model/KeyTestFixture.h"
#include "modGraphicsValues.h"
#include "modWindows32API.h"

#include <QFontMetrics>
#include <QImage>

class DiagramTest : public KeyTest {
protected:
    static constexpr int32_t kBack = 0xC0FFFF;     // light yellow (0x00BBGGRR)
    static constexpr int32_t kFont = 0x000000;
    static constexpr int32_t kLine = 0x0000FF;     // pure red

    void SetUp() override
    {
        KeyTest::SetUp();
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        udtPageSetup setup = dbs->GetPageSetup();
        setup.lngHeightInPages = 4;
        setup.lngWidthInPages = 4;
        dbs->SetPageSetup(setup);
        for (const auto set : {&CDatabaseSchema::setUdtSchemaTableAppearance,
                               &CDatabaseSchema::setUdtSchemaViewAppearance,
                               &CDatabaseSchema::setUdtCommentAppearance})
            (dbs.get()->*set)(Appearance(8));
        udtObjectAppearance keys = dbs->udtSchemaForeignKeyAppearance();
        keys.lngBackColor = kLine;
        dbs->setUdtSchemaForeignKeyAppearance(keys);
        dbs->setFrmTarget(&canvas);
        dbs->DeleteDisplayBuffer(true);
    }
    void TearDown() override
    {
        if (dbs)
            dbs->DeleteDisplayBuffer(true);
        InstallConnectorDrawer(nullptr);
        KeyTest::TearDown();
    }

    static udtObjectAppearance Appearance(float size, bool icon = true, bool optional = true)
    {
        udtObjectAppearance appearance;
        appearance.strFontName = QStringLiteral("DejaVu Sans");
        appearance.sngFontSize = size;
        appearance.lngFontColor = kFont;
        appearance.lngBackColor = kBack;
        appearance.blnDisplayIcon = icon;
        appearance.blnDisplayOptional = optional;
        return appearance;
    }
    void SetTableAppearance(float size, bool icon, bool optional)
    {
        dbs->setUdtSchemaTableAppearance(Appearance(size, icon, optional));
        dbs->DeleteDisplayBuffer(false);
    }
    // The metrics of the box font at the size in points.
    static QFontMetrics Metrics(float size, bool bold = false)
    {
        return QFontMetrics(CreateFont(QStringLiteral("DejaVu Sans"), size, bold, false, false).value());
    }

    CComment* AddComment(const QString& title, const QString& text, int32_t left = 20, int32_t top = 20)
    {
        auto comment = std::make_unique<CComment>();
        CComment* added = comment.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(comment));
        added->setStrCommentTitle(title);
        added->setClsColumn(text);
        added->setLngLeft(left);
        added->setLngTop(top);
        return added;
    }

    // The display buffer's image of a box (null image without one).
    template <typename Box>
    static QImage BufferOf(const Box* box)
    {
        const CBoxSurface* surface = CBoxSurface::Of(box->displayBuffer());
        const CDeviceContext* image = surface ? surface->Image() : nullptr;
        return image ? image->Image() : QImage();
    }
    QRgb Pixel(int x, int y) { return canvas.Image().pixel(x, y); }

    COffscreenCanvas canvas{800, 600};
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
};
