// The hit tests of tables, views and comments and the last-hit record: the
// IDs of the table, view and comment a recording hit test found last, and
// the foreign-key end point and line segment hit last. Each test looks from
// the front of its kind's stack.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CComment.h"
#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CTable.h"
#include "CView.h"
#include "modWriteLogUtilities.h"

void CDatabaseSchema::ClearAllLastHitFlags()
{
    m_lngLastHitCommentID = 0;
    m_lngLastHitTableID = 0;
    m_lngLastHitViewID = 0;
    m_state->udtSelectedForeignKeyLine = CDatabaseSchemaState::udtSelectedForeignKeyLineRecord();
    // The end flag means nothing without a key and keeps its value.
    m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID = 0;
}

// The hit tests look from the front of each stack (x, y in diagram
// units). With record set they forget every earlier last hit and note
// their own, or 0 on a miss. The table test empties its outputs first;
// the view and comment tests change theirs only on a hit.
bool CDatabaseSchema::PerformTableHitTest(int32_t x, int32_t y, bool record, QString& name, QString& description)
{
    try {
        name.clear();
        description.clear();
        int32_t hitID = 0;
        for (int32_t i = lngTableCount(); i >= 1; --i) {
            CTable* table = clsTable(i);
            if (table && table->IsHit(x, y)) {
                hitID = table->lngTableID();
                name = table->strTableName();
                description = table->udtTableProperties().strDescription;
                break;
            }
        }
        if (record) {
            ClearAllLastHitFlags();
            m_lngLastHitTableID = hitID;
        }
        return hitID != 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PerformTableHitTest"));
        return false;
    }
}

bool CDatabaseSchema::PerformViewHitTest(int32_t x, int32_t y, bool record, QString& name, QString& description)
{
    try {
        int32_t hitID = 0;
        for (auto it = m_lngViewZOrderIndexes.rbegin(); it != m_lngViewZOrderIndexes.rend(); ++it) {
            CView* view = clsView(*it);
            if (view && view->IsHit(x, y)) {
                hitID = view->lngViewID();
                name = view->strViewName();
                description = view->udtViewProperties().strDescription;
                break;
            }
        }
        if (record) {
            ClearAllLastHitFlags();
            m_lngLastHitViewID = hitID;
        }
        return hitID != 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PerformViewHitTest"));
        return false;
    }
}

bool CDatabaseSchema::PerformCommentHitTest(int32_t x, int32_t y, bool record, QString& text)
{
    try {
        int32_t hitID = 0;
        for (int32_t i = lngCommentCount(); i >= 1; --i) {
            CComment* comment = clsComment(i);
            if (comment && comment->IsHit(x, y)) {
                hitID = comment->lngCommentID();
                text = comment->strCommentTitle().isEmpty() ? comment->clsColumn() : comment->strCommentTitle();
                break;
            }
        }
        if (record) {
            ClearAllLastHitFlags();
            m_lngLastHitCommentID = hitID;
        }
        return hitID != 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PerformCommentHitTest"));
        return false;
    }
}

// ---- Connector segments and end points -----------------------------------------------------
// Keys are searched from the one created last; a key is found only while
// both its tables are shown. The records hold IDs, so a key deleted since
// the hit is simply not found again.

namespace HitTests_ {

bool AreBothTablesShown(const CForeignKey& key)
{
    const CTable* parent = key.tblParent();
    const CTable* child = key.tblChild();
    return parent && child && parent->blnDisplay() && child->blnDisplay();
}

// The collection index of a key by ID, 0 when the key is gone (a key
// deleted since it was hit is no failure).
int32_t KeyIndexOrZero(const CDatabaseSchema& document, int32_t keyID)
{
    int32_t index = 0;
    return keyID > 0 && document.IsValidForeignKeyID(keyID, index) ? index : 0;
}

} // namespace HitTests_

int32_t CDatabaseSchema::GetForeignKeyLineByCoordinates(int32_t x, int32_t y, int32_t& lineIndex)
{
    try {
        for (int32_t index = lngForeignKeyCount(); index >= 1; --index) {
            const CForeignKey* key = clsForeignKey(index);
            if (!key || !HitTests_::AreBothTablesShown(*key))
                continue;
            int32_t hitLine = 0;
            if (key->GetForeignKeyLineByCoordinates(x, y, hitLine)) {
                lineIndex = hitLine;
                return key->lngForeignKeyID();
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetForeignKeyLineByCoordinates"));
    }
    return 0;
}

// Hit tests of connectors (x, y in diagram units; keys whose two tables
// are not both shown never hit; the key created last wins). The record
// flag forgets every earlier last hit and notes this one, on a hit only.
// lineType: 1 horizontal, 2 vertical.
bool CDatabaseSchema::PerformForeignKeyLineHitTest(int32_t x, int32_t y, bool record, QString& name,
                                                   int32_t& lineType)
{
    try {
        int32_t lineIndex = 0;
        const int32_t keyID = GetForeignKeyLineByCoordinates(x, y, lineIndex);
        const int32_t keyIndex = HitTests_::KeyIndexOrZero(*this, keyID);
        if (keyIndex == 0)
            return false;
        const CForeignKey* key = clsForeignKey(keyIndex);
        name = key->strForeignKeyName();
        lineType = key->clsForeignKeyDrawing()->udtForeignKeyLine(lineIndex).enuLineType;
        if (record) {
            ClearAllLastHitFlags();
            m_state->udtSelectedForeignKeyLine = {keyID, lineIndex};
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PerformForeignKeyLineHitTest"));
        return false;
    }
}

int32_t DocumentDragging::GetEndPointByCoordinates(CDatabaseSchema& document, int32_t x, int32_t y,
                                                   bool& parentEndPoint)
{
    parentEndPoint = false;
    try {
        for (int32_t index = document.lngForeignKeyCount(); index >= 1; --index) {
            const CForeignKey* key = document.clsForeignKey(index);
            if (!key || !HitTests_::AreBothTablesShown(*key))
                continue;
            const CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
            if (!drawing)
                continue;
            // The parent end first: a point inside both boxes hits it.
            if (drawing->clsParentEndPoint() && drawing->clsParentEndPoint()->IsHit(x, y)) {
                parentEndPoint = true;
                return key->lngForeignKeyID();
            }
            if (drawing->clsChildEndPoint() && drawing->clsChildEndPoint()->IsHit(x, y))
                return key->lngForeignKeyID();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetEndPointByCoordinates"));
    }
    return 0;
}

bool CDatabaseSchema::PerformForeignKeyEndPointHitTest(int32_t x, int32_t y, bool record, QString& name)
{
    try {
        bool parentEndPoint = false;
        const int32_t keyID = DocumentDragging::GetEndPointByCoordinates(*this, x, y, parentEndPoint);
        const int32_t keyIndex = HitTests_::KeyIndexOrZero(*this, keyID);
        if (keyIndex == 0)
            return false;
        if (record) {
            ClearAllLastHitFlags();
            m_state->udtSelectedForeignKeyEndPoint = {keyID, parentEndPoint};
        }
        name = clsForeignKey(keyIndex)->strForeignKeyName();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PerformForeignKeyEndPointHitTest"));
        return false;
    }
}

// True when the end point or segment hit last names a key (index: its
// collection index, 0 when it was deleted since).
bool DocumentDragging::WasAForeignKeyHitLast(CDatabaseSchema& document, QString& name, int32_t& foreignKeyIndex)
{
    name.clear();
    foreignKeyIndex = 0;
    try {
        if (document.m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID > 0) {
            foreignKeyIndex =
                HitTests_::KeyIndexOrZero(document, document.m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID);
            if (foreignKeyIndex == 0)
                return false;
            name = document.clsForeignKey(foreignKeyIndex)->strForeignKeyName();
            return true;
        }
        if (document.m_state->udtSelectedForeignKeyLine.lngForeignKeyID > 0
            && document.m_state->udtSelectedForeignKeyLine.lngLineIndex > 0) {
            // A segment's key deleted since the hit still counts, with index 0.
            foreignKeyIndex = HitTests_::KeyIndexOrZero(document, document.m_state->udtSelectedForeignKeyLine.lngForeignKeyID);
            return true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::WasAForeignKeyHitLast"));
    }
    return false;
}

void CDatabaseSchema::SelectLastHitObjectOnly()
{
    try {
        if (m_lngLastHitTableID > 0)
            SetSelectedTable(m_lngLastHitTableID, true, true, true, false);
        else if (m_lngLastHitViewID > 0)
            SetSelectedView(m_lngLastHitViewID, true, true, true, false);
        else if (m_lngLastHitCommentID > 0)
            SetSelectedComment(m_lngLastHitCommentID, true, true, true, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectLastHitObjectOnly"));
    }
}
