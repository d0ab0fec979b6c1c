// Reshaping a connector with the mouse: the end point hit last is dragged
// around its table's border, the segment hit last sideways, and with Ctrl a
// key whose two ends stand on parallel sides slides whole along them. The
// modifier state recorded at the press decides (ForeignKeyDragVariant):
// Ctrl alone drags a whole key, Shift alone turns snapping off, Alt alone
// lays the chain afresh.
// The rectangles are in diagram units; the window scales them.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CTable.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace ConnectorDrag_ {

// Pointers the whole-key drag shows: north-south and west-east arrows.
constexpr int32_t NorthSouthPointer = 7;
constexpr int32_t WestEastPointer = 9;

// The drag variant of the modifier state recorded at the press, by the one
// rule connector drags follow.
udtForeignKeyDragVariant VariantOfShiftState(int32_t shiftState)
{
    Qt::KeyboardModifiers modifiers;
    if (shiftState & CDatabaseSchema::ShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (shiftState & CDatabaseSchema::CtrlMask)
        modifiers |= Qt::ControlModifier;
    if (shiftState & CDatabaseSchema::AltMask)
        modifiers |= Qt::AltModifier;
    return ForeignKeyDragVariant(modifiers);
}

bool IsWestOrEast(int32_t side)
{
    return side == enuOrientationWest || side == enuOrientationEast;
}

// The key with an ID, null when it is gone.
CForeignKey* KeyOfID(const CDatabaseSchema& document, int32_t keyID)
{
    int32_t index = 0;
    if (keyID <= 0 || !document.IsValidForeignKeyID(keyID, index))
        return nullptr;
    return document.clsForeignKey(index);
}

// The key's two tables, its connection points and its whole connector, as
// the clip strips of a whole-key drag measure them. False when a part is
// missing.
struct WholeKeyGeometry {
    udtRectangle parentTable;
    udtRectangle childTable;
    udtPoint parentPoint;
    udtPoint childPoint;
    udtRectangle connector;
};

bool MeasureWholeKey(const CDatabaseSchema& document, int32_t foreignKeyIndex, WholeKeyGeometry& geometry)
{
    const CForeignKey* key = document.clsForeignKey(foreignKeyIndex);
    if (!key)
        return false;
    const CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
    CTable* parent = key->tblParent();
    CTable* child = key->tblChild();
    if (!drawing || !parent || !child || !drawing->clsParentEndPoint() || !drawing->clsChildEndPoint())
        return false;
    geometry.parentTable = parent->GetBoundingRectangle();
    geometry.childTable = child->GetBoundingRectangle();
    geometry.parentPoint = drawing->clsParentEndPoint()->GetConectionPoint();
    geometry.childPoint = drawing->clsChildEndPoint()->GetConectionPoint();
    geometry.connector = drawing->udtBoundingRectangle();
    return true;
}

} // namespace ConnectorDrag_

// ---- The selected element ------------------------------------------------------------------

udtForeignKeyLine CDatabaseSchema::GetSelectedForeignKeyLine()
{
    try {
        const CForeignKey* key = ConnectorDrag_::KeyOfID(*this, m_state->udtSelectedForeignKeyLine.lngForeignKeyID);
        const CForeignKeyDrawing* drawing = key ? key->clsForeignKeyDrawing() : nullptr;
        const int32_t lineIndex = m_state->udtSelectedForeignKeyLine.lngLineIndex;
        if (drawing && lineIndex >= 1 && lineIndex <= drawing->lngForeignKeyLineCount())
            return drawing->udtForeignKeyLine(lineIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedForeignKeyLine"));
    }
    return udtForeignKeyLine();
}

udtRectangle DocumentDragging::GetSelectedForeignKeyLineRectangle(CDatabaseSchema& document, int32_t x,
                                                                  int32_t y)
{
    try {
        if (!ConnectorDrag_::KeyOfID(document, document.m_state->udtSelectedForeignKeyLine.lngForeignKeyID))
            return udtRectangle();
        const udtForeignKeyLine line = document.GetSelectedForeignKeyLine();
        if (line.enuLineType == enuLineVertical)
            return udtRectangle{0, y, document.lngWidth(), y};
        return udtRectangle{x, 0, x, document.lngHeight() - document.lngClientAreaScaleTop()};
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedForeignKeyLineRectangle"));
        return udtRectangle();
    }
}

udtRectangle CDatabaseSchema::GetSelectedEndPointTableRectangle()
{
    try {
        const CForeignKey* key = ConnectorDrag_::KeyOfID(*this, m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID);
        if (!key)
            return udtRectangle();
        CTable* table = m_state->udtSelectedForeignKeyEndPoint.blnParentEndPoint ? key->tblParent() : key->tblChild();
        return table ? table->GetBoundingRectangle() : udtRectangle();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedEndPointTableRectangle"));
        return udtRectangle();
    }
}

// ---- Whole-key drags -----------------------------------------------------------------------

// The whole key moves only with exactly Ctrl, on a key whose ends lie on
// parallel sides; index: the key's collection index.
bool CDatabaseSchema::CanIDragEntireSelectedForeignKey(int32_t shiftState, int32_t& foreignKeyIndex)
{
    foreignKeyIndex = 0;
    try {
        if (!ConnectorDrag_::VariantOfShiftState(shiftState).blnWholeConnector)
            return false;
        QString name;
        if (!DocumentDragging::WasAForeignKeyHitLast(*this, name, foreignKeyIndex) || foreignKeyIndex <= 0)
            return false;
        return DocumentDragging::CanIDragEntireForeignKey(*this, foreignKeyIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CanIDragEntireSelectedForeignKey"));
        return false;
    }
}

bool DocumentDragging::CanIDragEntireForeignKey(CDatabaseSchema& document, int32_t foreignKeyIndex)
{
    try {
        const CForeignKey* key = document.clsForeignKey(foreignKeyIndex);
        const CForeignKeyDrawing* drawing = key ? key->clsForeignKeyDrawing() : nullptr;
        if (!drawing || !drawing->clsParentEndPoint() || !drawing->clsChildEndPoint())
            return false;
        return ConnectorDrag_::IsWestOrEast(drawing->clsParentEndPoint()->enuOrientation())
               == ConnectorDrag_::IsWestOrEast(drawing->clsChildEndPoint()->enuOrientation());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CanIDragEntireForeignKey"));
        return false;
    }
}

// The strip the mouse may move in while the whole key is dragged (same
// Ctrl test), with pointer 7 (north-south) or 9 (west-east); empty, the
// pointer untouched, otherwise.
udtRectangle CDatabaseSchema::GetClipEntireSelectedForeignKeyRectangle(int32_t x, int32_t y, int32_t shiftState,
                                                                       int32_t& mousePointer)
{
    try {
        int32_t index = 0;
        if (!CanIDragEntireSelectedForeignKey(shiftState, index))
            return udtRectangle();
        const CForeignKeyDrawing* drawing = clsForeignKey(index)->clsForeignKeyDrawing();
        if (ConnectorDrag_::IsWestOrEast(drawing->clsParentEndPoint()->enuOrientation())) {
            mousePointer = ConnectorDrag_::NorthSouthPointer;
            return DocumentDragging::GetClipEntireSelectedForeignKey_Horizontal(*this, index, x, y);
        }
        mousePointer = ConnectorDrag_::WestEastPointer;
        return DocumentDragging::GetClipEntireSelectedForeignKey_Vertical(*this, index, x, y);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetClipEntireSelectedForeignKeyRectangle"));
        return udtRectangle();
    }
}

udtRectangle DocumentDragging::GetClipEntireSelectedForeignKey_Horizontal(CDatabaseSchema& document, int32_t foreignKeyIndex, int32_t x,
                                                                         int32_t y)
{
    try {
        ConnectorDrag_::WholeKeyGeometry key;
        if (!ConnectorDrag_::MeasureWholeKey(document, foreignKeyIndex, key))
            return udtRectangle();
        // The ends slide up and down: both connection points stay within
        // their tables' height, the connector within the schema rectangle.
        int32_t up = std::min(key.parentPoint.y - key.parentTable.top, key.childPoint.y - key.childTable.top);
        int32_t down =
            std::min(key.parentTable.bottom - key.parentPoint.y, key.childTable.bottom - key.childPoint.y);
        const udtRectangle schema = document.GetSchemaRectangle(true);
        if (key.connector.top - up < schema.top)
            up = key.connector.top - schema.top;
        if (key.connector.bottom + down > schema.bottom)
            down = schema.bottom - key.connector.bottom;
        return udtRectangle{x, y - up, x + 1, y + down};
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetClipEntireSelectedForeignKey_Horizontal"));
        return udtRectangle();
    }
}

udtRectangle DocumentDragging::GetClipEntireSelectedForeignKey_Vertical(CDatabaseSchema& document, int32_t foreignKeyIndex, int32_t x,
                                                                       int32_t y)
{
    try {
        ConnectorDrag_::WholeKeyGeometry key;
        if (!ConnectorDrag_::MeasureWholeKey(document, foreignKeyIndex, key))
            return udtRectangle();
        int32_t left = std::min(key.parentPoint.x - key.parentTable.left, key.childPoint.x - key.childTable.left);
        int32_t right =
            std::min(key.parentTable.right - key.parentPoint.x, key.childTable.right - key.childPoint.x);
        const udtRectangle schema = document.GetSchemaRectangle(true);
        if (key.connector.left - left < schema.left)
            left = key.connector.left - schema.left;
        if (key.connector.right + right > schema.right)
            right = schema.right - key.connector.right;
        return udtRectangle{x - left, y, x + right, y + 1};
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetClipEntireSelectedForeignKey_Vertical"));
        return udtRectangle();
    }
}

// ---- Drag steps and commits ----------------------------------------------------------------

// One drag step from the press point to the current point (diagram
// units): snapping unless the state is exactly Shift, rerouting with
// exactly Alt.
void CDatabaseSchema::DragSelectedForeignKey(int32_t shiftState, int32_t fromX, int32_t fromY, int32_t toX,
                                             int32_t toY)
{
    try {
        const udtForeignKeyDragVariant variant = ConnectorDrag_::VariantOfShiftState(shiftState);
        const bool snap = variant.blnSnap;
        const bool reroute = variant.blnReroute;
        int32_t index = 0;
        if (CanIDragEntireSelectedForeignKey(shiftState, index)) {
            clsForeignKey(index)->DragParentAndChildTableEndPointsAndLines(
                CheckedLong(int64_t(toX) - fromX), CheckedLong(int64_t(toY) - fromY));
            return;
        }
        if (CForeignKey* key = ConnectorDrag_::KeyOfID(*this, m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID)) {
            if (m_state->udtSelectedForeignKeyEndPoint.blnParentEndPoint)
                key->DragParentEndPointAroundTable(toX, toY, snap, reroute);
            else
                key->DragChildEndPointAroundTable(toX, toY, snap, reroute);
            return;
        }
        if (CForeignKey* key = ConnectorDrag_::KeyOfID(*this, m_state->udtSelectedForeignKeyLine.lngForeignKeyID))
            key->DragLine(m_state->udtSelectedForeignKeyLine.lngLineIndex, toX, toY, snap);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DragSelectedForeignKey"));
    }
}

bool CDatabaseSchema::CommitForeignKeyEndPointDrag()
{
    bool result = false;
    try {
        if (CForeignKey* key = ConnectorDrag_::KeyOfID(*this, m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID))
            result = key->CommitDrag();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CommitForeignKeyEndPointDrag"));
        result = false;
    }
    TerminateObjectDrag();
    return result;
}

bool CDatabaseSchema::CommitForeignKeyLineDrag()
{
    bool result = false;
    try {
        if (CForeignKey* key = ConnectorDrag_::KeyOfID(*this, m_state->udtSelectedForeignKeyLine.lngForeignKeyID))
            result = key->CommitDrag();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CommitForeignKeyLineDrag"));
        result = false;
    }
    TerminateObjectDrag();
    return result;
}

bool CDatabaseSchema::EditSelectedEndPointForeignKey()
{
    try {
        QString name;
        const int32_t keyID = m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID;
        return keyID > 0 && EditForeignKey(keyID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditSelectedEndPointForeignKey"));
        return false;
    }
}

bool CDatabaseSchema::EditSelectedLinesForeignKey()
{
    try {
        QString name;
        const int32_t keyID = m_state->udtSelectedForeignKeyLine.lngForeignKeyID;
        return keyID > 0 && EditForeignKey(keyID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditSelectedLinesForeignKey"));
        return false;
    }
}
