// The key's connector-drag operations: each hands the call on to the key's
// drawing unchanged and gives back its answer. The drawing marks the key
// changed itself when a drag is committed.

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "IConnectorDrawer.h"
#include "modWriteLogUtilities.h"

// Gives callers of the key one entry point for dragging, printing and hit-testing its connector,
// while m_clsForeignKeyDrawing does the work. The drawing must exist before any of these calls;
// ReverseEngineerForeignKey is one place that creates it. Each method tests the pointer inside its
// try block, so a missing drawing and an exception from the drawing take the same path to
// ReportFailure, under the method's own name. Methods with a result then return false or a default
// rectangle.
bool CForeignKey::CommitDrag()
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        return m_clsForeignKeyDrawing->CommitDrag();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::CommitDrag"));
        // A failure gives the same false as the drawing's own negative answer, so the return value
        // alone does not tell the two apart.
        return false;
    }
}

void CForeignKey::TerminateDrag()
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        // Nothing is returned, so a drag that could not be ended shows only through ReportFailure.
        m_clsForeignKeyDrawing->TerminateEndPointDrag();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::TerminateDrag"));
    }
}

udtRectangle CForeignKey::GetDraggingRectangle() const
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        return m_clsForeignKeyDrawing->GetDraggingRectangle();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::GetDraggingRectangle"));
        // Callers get a default-constructed rectangle here, not the last one the drawing gave.
        return udtRectangle();
    }
}

void CForeignKey::DragParentAndChildTableEndPointsAndLines(int32_t dx, int32_t dy)
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        // Both end points go through one call with the same dx and dy, whereas DragParentEndPoint
        // and DragChildEndPoint below each address a single end.
        m_clsForeignKeyDrawing->DragParentAndChildTableEndPointsAndLines(dx, dy);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::DragParentAndChildTableEndPointsAndLines"));
    }
}

void CForeignKey::DragParentEndPoint(int32_t dx, int32_t dy)
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        m_clsForeignKeyDrawing->DragParentEndPoint(dx, dy);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::DragParentEndPoint"));
    }
}

void CForeignKey::DragChildEndPoint(int32_t dx, int32_t dy)
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        m_clsForeignKeyDrawing->DragChildEndPoint(dx, dy);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::DragChildEndPoint"));
    }
}

void CForeignKey::DragParentEndPointAroundTable(int32_t x, int32_t y, bool snap, bool reroute)
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        // Position, snap and reroute are passed on untested; any limit on where the end point may
        // stand has to come from the drawing.
        m_clsForeignKeyDrawing->DragParentEndPointAroundTable(x, y, snap, reroute);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::DragParentEndPointAroundTable"));
    }
}

void CForeignKey::DragChildEndPointAroundTable(int32_t x, int32_t y, bool snap, bool reroute)
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        m_clsForeignKeyDrawing->DragChildEndPointAroundTable(x, y, snap, reroute);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::DragChildEndPointAroundTable"));
    }
}

void CForeignKey::DragLine(int32_t index, int32_t x, int32_t y, bool snap)
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        // The index is not range-checked at this level. It has to mean the same line to the
        // drawing as it does to the caller, as an index filled in by
        // GetForeignKeyLineByCoordinates does.
        m_clsForeignKeyDrawing->DragLine(index, x, y, snap);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::DragLine"));
    }
}

void CForeignKey::PrintForeignKey(const udtPrintSurface& surface)
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        // The surface is passed by reference and not kept here, so it needs to live only as long
        // as this call.
        m_clsForeignKeyDrawing->PrintForeignKey(surface);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::PrintForeignKey"));
    }
}

bool CForeignKey::GetForeignKeyLineByCoordinates(int32_t x, int32_t y, int32_t& index) const
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        // index is written by the drawing, not by this method. If the drawing is missing it keeps
        // the value the caller had in it, so read it only after a true result.
        return m_clsForeignKeyDrawing->GetForeignKeyLineByCoordinates(x, y, index);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::GetForeignKeyLineByCoordinates"));
        return false;
    }
}
