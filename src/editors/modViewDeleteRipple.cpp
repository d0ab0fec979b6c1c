// The walks of the view delete confirmations.
#include "modViewDeleteRipple.h"

#include "CDatabaseSchema.h"
#include "CIndex.h"
#include "CView.h"
#include "CViewColumn.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

const QString kRippleViewKind = QStringLiteral("View");
const QString kRippleIndexKind = QStringLiteral("Index");

// U+0000 keeps the two parts apart: without it, view 1 with the name "2a" and view 12 with the
// name "a" would both give "12a". The name goes through SameTextKey, as the row names do, so
// visits and rows compare names by one rule.
QString RippleVisitKey(int32_t viewID, const QString& name)
{
    return QString::number(viewID) + QChar(0) + SameTextKey(name);
}

// Positions are 1-based, so a lookup result of 0 or less means that no view has the ID, and the
// caller gets null.
const CView* RippleView(const CDatabaseSchema& document, int32_t viewID)
{
    const int32_t position = document.GetViewIndexFromID(viewID);
    return position > 0 ? document.clsView(position) : nullptr;
}

// True when a source of the view is the view with the ID.
bool DrawsOnView(const CView& view, int32_t viewID)
{
    for (const udtFromObject& source : view.FromObjects()) {
        // The type is tested along with the ID, so a table whose ID happens to equal viewID does
        // not count as this view.
        if (source.enuFromObjectType != 11 && source.lngObjectID == viewID)
            return true;
    }
    return false;
}

} // namespace

void CViewDeleteRipple::FollowDeletedViewFromObjectRipple(int32_t viewID, const QString& alias, bool deleteChildren)
{
    try {
        const QString visit = RippleVisitKey(viewID, alias);
        if (m_followedAliases.contains(visit))
            return;
        // Marked before any step that can recurse. With a joined to b and b joined to a, the walk
        // from a reaches b, comes back to a, finds it marked and returns.
        m_followedAliases.insert(visit);
        const CView* view = RippleView(m_document, viewID);
        if (view == nullptr)
            return;
        const int32_t columnCount = view->lngColumnCount();
        for (int32_t i = 1; i <= columnCount; ++i) {
            // Looked up anew on each pass, because the call below walks on through other views
            // between passes. A view or column that is not found is skipped.
            view = RippleView(m_document, viewID);
            const CViewColumn* column = view != nullptr ? view->clsColumn(i) : nullptr;
            if (column != nullptr && column->IsFromObjectReferenced(alias) && column->IsFromObjectOnlyReference(alias))
                FollowDeletedViewColumnRipple(viewID, i, true);
        }
        if (!deleteChildren)
            return;
        view = RippleView(m_document, viewID);
        if (view == nullptr)
            return;
        const int32_t sourceCount = view->lngFromObjectCount();
        for (int32_t k = 1; k <= sourceCount; ++k) {
            view = RippleView(m_document, viewID);
            if (view == nullptr)
                return;
            // Held as a copy, so the alias given to the recursive call does not depend on the
            // view's own list of sources.
            const udtFromObject source = view->udtFromObject(k);
            if (IsSameText(source.strParentTableAlias, alias, 1)) {
                // Every joined source asks for the view's row again and AddItemToList drops the
                // repeats: with b joined to a and c joined to b, deleting a with its children
                // lists the view once.
                AddItemToList(view->strViewName(), kRippleViewKind);
                FollowDeletedViewFromObjectRipple(viewID, source.strAlias, deleteChildren);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CViewDeleteRipple::FollowDeletedViewFromObjectRipple"));
    }
}

void CViewDeleteRipple::FollowDeletedViewColumnRipple(int32_t viewID, int32_t columnIndex, bool addView)
{
    try {
        const CView* view = RippleView(m_document, viewID);
        if (view == nullptr)
            return;
        if (addView)
            AddItemToList(view->strViewName(), kRippleViewKind);
        const CViewColumn* column = view->clsColumn(columnIndex);
        if (column == nullptr)
            return;
        const QString name = column->strColumnName();
        const QString visit = RippleVisitKey(viewID, name);
        if (m_followedColumns.contains(visit))
            return;
        // Marked before the two walks below, since the one through views calls back into this
        // method and could otherwise circle between views that use each other.
        m_followedColumns.insert(visit);
        FollowDeletedViewColumnRippleThroughViews(viewID, name);
        FollowDeletedViewColumnRippleThroughIndexes(viewID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CViewDeleteRipple::FollowDeletedViewColumnRipple"));
    }
}

void CViewDeleteRipple::FollowDeletedViewColumnRippleThroughViews(int32_t viewID, const QString& columnName)
{
    try {
        const int32_t viewCount = m_document.lngViewCount();
        for (int32_t w = 1; w <= viewCount; ++w) {
            const CView* other = m_document.clsView(w);
            // Only a view with a source that is this view can draw on it.
            if (other == nullptr || other->lngViewID() == viewID || !DrawsOnView(*other, viewID))
                continue;
            const int32_t otherID = other->lngViewID();
            const int32_t columnCount = other->lngColumnCount();
            for (int32_t j = 1; j <= columnCount; ++j) {
                const CView* current = m_document.clsView(w);
                const CViewColumn* column = current != nullptr ? current->clsColumn(j) : nullptr;
                // A column without any reference is passed over first, so an empty reference list
                // is never put to the test of drawing only on the lost column.
                if (column != nullptr && column->lngSubColumnCount() > 0 &&
                    column->IsFromObjectColumnOnlyColumn(viewID, columnName))
                    FollowDeletedViewColumnRipple(otherID, j, true);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CViewDeleteRipple::FollowDeletedViewColumnRippleThroughViews"));
    }
}

void CViewDeleteRipple::FollowDeletedViewColumnRippleThroughIndexes(int32_t viewID, const QString& columnName)
{
    try {
        const int32_t indexCount = m_document.lngIndexCount();
        for (int32_t k = 1; k <= indexCount; ++k) {
            CIndex* index = m_document.clsIndex(k);
            if (index != nullptr && index->IsColumnReferenced(viewID, columnName))
                AddItemToList(index->strIndexName(), kRippleIndexKind);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CViewDeleteRipple::FollowDeletedViewColumnRippleThroughIndexes"));
    }
}

void CViewDeleteRipple::AddItemToList(const QString& name, const QString& kind)
{
    const QString trimmed = TrimBlanks(name);
    if (trimmed.isEmpty())
        return;
    // The kind is not part of the key: an index whose name matches a view already listed adds no
    // row, and the row found first keeps its kind.
    const QString key = SameTextKey(trimmed);
    if (m_rowNames.contains(key))
        return;
    m_rowNames.insert(key);
    m_rows.push_back(udtAffectedItem{trimmed, kind});
}

std::vector<udtAffectedItem> AffectedByViewFromObjectDelete(const CDatabaseSchema& document, int32_t viewID,
                                                            int32_t fromObjectIndex, bool deleteChildren)
{
    CViewDeleteRipple ripple(document);
    if (const CView* view = RippleView(document, viewID)) {
        // A position outside 1 to the source count starts no walk, so the confirmation gets an
        // empty list, as it does for an unknown view.
        if (fromObjectIndex >= 1 && fromObjectIndex <= view->lngFromObjectCount())
            ripple.FollowDeletedViewFromObjectRipple(viewID, view->udtFromObject(fromObjectIndex).strAlias,
                                                     deleteChildren);
    }
    return ripple.Rows();
}

std::vector<udtAffectedItem> AffectedByViewColumnDelete(const CDatabaseSchema& document, int32_t viewID,
                                                        int32_t columnIndex)
{
    CViewDeleteRipple ripple(document);
    // False keeps only this first step from listing the view. If a column of another view draws on
    // the lost one and a second column here draws only on that, the walk comes back with addView
    // set and lists the view.
    ripple.FollowDeletedViewColumnRipple(viewID, columnIndex, false);
    return ripple.Rows();
}
