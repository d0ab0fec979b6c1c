// The view box drawn from its display buffer: its zoomed place on the
// canvas, the drag image and printing onto a page (the canvas draw itself is
// CView::DrawView).

#include "CView.h"

#include "CDatabaseSchema.h"
#include "modWriteLogUtilities.h"

// Passes the view's stored position, size and display buffer to free box helpers that do the
// geometry, drag image and printing. A drag takes two steps: InitializeDrag fills m_dragImage,
// then DragView draws it at each new place. The buffer is shared by dragging and printing, and
// both supply callbacks through which the helpers can reach this view's render state. Exceptions
// end in ReportFailure under the method's own name.
void CView::CalculateSizeAndLocationForDraw(int32_t& height, int32_t& width, int32_t& canvasTop, int32_t& canvasLeft,
                                          int32_t& zoomedHeight, int32_t& zoomedWidth) const
{
    try {
        height = m_properties.lngHeight;
        width = m_properties.lngWidth;
        CalculateBoxDrawRectangle(m_dbsParent, m_properties.lngLeft, m_properties.lngTop, height, width, canvasTop,
                                  canvasLeft, zoomedHeight, zoomedWidth);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CalculateSizeAndLocationForDraw"));
    }
}

void CView::InitializeDrag(float zoom)
{
    try {
        // The null test stands before blnCopy(), so a view without a schema skips without
        // dereferencing it. The colour fallback of 0 below serves that same case.
        const bool skip = !m_properties.blnDisplay || !m_dbsParent || m_dbsParent->blnCopy();
        MakeBoxDragImage(
            skip, m_displayBuffer, m_dragImage, m_dbsParent ? m_dbsParent->udtSchemaViewAppearance().lngBackColor : 0, zoom,
            [this] { DeleteDisplayBuffer(); }, [this] { IsRenderNeeded(false); });
    } catch (...) {
        ReportFailure(QStringLiteral("CView::InitializeDrag"));
    }
}

void CView::DragView(int32_t left, int32_t top)
{
    try {
        // Without an image from InitializeDrag, or without a schema to draw on, the call does
        // nothing.
        if (m_dragImage && m_dbsParent)
            BoxRenderer().DrawDragImage(*m_dbsParent, *m_dragImage, left, top);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DragView"));
    }
}

void CView::PrintView(QPainter* target, int32_t offsetLeft, int32_t offsetTop)
{
    try {
        PrintBoxBuffer(m_properties.blnDisplay, m_displayBuffer, target, m_properties.lngLeft, m_properties.lngTop,
                       offsetLeft, offsetTop, [this] { IsRenderNeeded(false); });
    } catch (...) {
        ReportFailure(QStringLiteral("CView::PrintView"));
    }
}
