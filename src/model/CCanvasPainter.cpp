// The canvas painter: one painter per canvas, shared by every drawing step opened inside it.
#include "CCanvasPainter.h"

#include "CDatabaseSchema.h"
#include "modWriteLogUtilities.h"

#include <QPainter>

namespace {
// The one painter open on a canvas (one user-interface thread).
QPaintDevice* g_openDevice = nullptr;
QPainter* g_openPainter = nullptr;
}

CCanvasPainter::CCanvasPainter(const CDatabaseSchema* document)
{
    try {
        QPaintDevice* device = document ? document->ClientAreaPaintDevice() : nullptr;
        if (!device)
            return;
        if (g_openDevice == device && g_openPainter) {
            m_painter = g_openPainter;
            return;
        }
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(device))
            return;
        m_ownPainter = std::move(painter);
        m_painter = m_ownPainter.get();
        g_openDevice = device;
        g_openPainter = m_painter;
    } catch (...) {
        ReportFailure(QStringLiteral("CCanvasPainter::Open"));
    }
}

CCanvasPainter::~CCanvasPainter()
{
    if (!m_ownPainter)
        return;
    if (g_openPainter == m_ownPainter.get()) {
        g_openDevice = nullptr;
        g_openPainter = nullptr;
    }
    m_ownPainter->end();
}
