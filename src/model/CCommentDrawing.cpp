// The comment box drawn from its display buffer: its zoomed place on the
// canvas, the drag image and printing onto a page (the canvas draw itself is
// CComment::DrawComment).

#include "CComment.h"

#include "CDatabaseSchema.h"
#include "modWriteLogUtilities.h"

// Works out where the box lies on the zoomed canvas, and drags and prints it from buffers rendered
// earlier or on demand. InitializeDrag has to run before DragComment, which paints nothing without
// a drag image. Position and size come from the stored properties, and the shared box helpers do
// the arithmetic and the painting.
void CComment::CalculateSizeAndLocationForDraw(int32_t& height, int32_t& width, int32_t& canvasTop, int32_t& canvasLeft,
                                          int32_t& zoomedHeight, int32_t& zoomedWidth) const
{
    try {
        height = m_properties.lngHeight;
        width = m_properties.lngWidth;
        CalculateBoxDrawRectangle(m_dbsParent, m_properties.lngLeft, m_properties.lngTop, height, width, canvasTop,
                                  canvasLeft, zoomedHeight, zoomedWidth);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::CalculateSizeAndLocationForDraw"));
    }
}

void CComment::InitializeDrag(float zoom)
{
    try {
        const bool skip = !m_properties.blnDisplay || !m_dbsParent || m_dbsParent->blnCopy();
        // The colour 0 is passed only without a document, and then skip is already true.
        MakeBoxDragImage(
            skip, m_displayBuffer, m_dragImage, m_dbsParent ? m_dbsParent->udtCommentAppearance().lngBackColor : 0, zoom,
            [this] { DeleteDisplayBuffer(); }, [this] { RenderIfNeeded(false); });
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::InitializeDrag"));
    }
}

void CComment::DragComment(int32_t left, int32_t top)
{
    try {
        // Dropping the display buffer drops the drag image too, so a change of title, text or
        // display flag during a drag ends the painting until InitializeDrag runs again.
        if (m_dragImage && m_dbsParent)
            BoxRenderer().DrawDragImage(*m_dbsParent, *m_dragImage, left, top);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::DragComment"));
    }
}

void CComment::PrintComment(QPainter* target, int32_t offsetLeft, int32_t offsetTop)
{
    try {
        PrintBoxBuffer(m_properties.blnDisplay, m_displayBuffer, target, m_properties.lngLeft, m_properties.lngTop,
                       offsetLeft, offsetTop, [this] { RenderIfNeeded(false); });
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::PrintComment"));
    }
}
