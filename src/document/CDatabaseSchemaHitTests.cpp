// The hit tests of tables, views and comments and the last-hit record: the
// IDs of the table, view and comment a recording hit test found last, and
// the foreign-key end point and line segment hit last. Each test looks from
// the front of its kind's stack.

#include "CDatabaseSchema.h"

#include "CComment.h"
#include "CTable.h"
#include "CView.h"
#include "modWriteLogUtilities.h"

void CDatabaseSchema::ClearAllLastHitFlags()
{
    m_lngLastHitCommentID = 0;
    m_lngLastHitTableID = 0;
    m_lngLastHitViewID = 0;
    m_udtSelectedForeignKeyLine = udtSelectedForeignKeyLineRecord();
    // The end flag means nothing without a key and keeps its value.
    m_udtSelectedForeignKeyEndPoint.lngForeignKeyID = 0;
}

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
