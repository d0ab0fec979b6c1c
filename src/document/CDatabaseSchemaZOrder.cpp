// The stacking of the diagram's boxes. Tables and comments stack in the
// order of their collections, views in the list of their positions
// (lngViewZOrderIndexes), which leaves their creation order, and with it
// the script order, alone. Position 1 is the bottom; the last is the top.

#include "CDatabaseSchema.h"

#include "CComment.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CTable.h"
#include "CView.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

// ---- Tables ------------------------------------------------------------------------------

// The object goes to the top (bottom) of its kind's stack, the objects
// it passes one place toward where it came from. An ID of no object
// changes nothing. Only the table and comment stack moves (and so
// SendTableToBack, BringCommentToFront, SendCommentToBack) mark the
// document changed; the commands over the selection mark it once.
void DocumentLayout::BringTableToFront(CDatabaseSchema& document, int32_t tableID)
{
    try {
        for (int32_t position = document.lngTableCount(); position >= 1; --position) {
            if (document.m_clsTables.Item(position)->lngTableID() == tableID) {
                document.m_clsTables.Move(position, document.lngTableCount());
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BringTableToFront"));
    }
}

void DocumentLayout::SendTableToBack(CDatabaseSchema& document, int32_t tableID)
{
    try {
        // An unknown table (position 0) leaves the stack as it is.
        MoveTableZOrder(document, document.GetTableIndexFromID(tableID), 1);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SendTableToBack"));
    }
}

// The table (comment) at one stack position goes to another, the ones
// between one place toward where it came from, and the document is
// marked changed (also when nothing moved). Tables: a present position
// outside 1 to the count changes and marks nothing; the new position is
// held to 1 to the count. Comments: both positions are held so.
void DocumentLayout::MoveTableZOrder(CDatabaseSchema& document, int32_t fromPosition, int32_t toPosition)
{
    try {
        const int32_t count = document.lngTableCount();
        if (count == 0 || fromPosition < 1 || fromPosition > count)
            return;
        RangeCheck(toPosition, 1, count, true, true, false);
        document.m_clsTables.Move(fromPosition, toPosition);
        document.setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveTableZOrder"));
    }
}

// ---- Comments ----------------------------------------------------------------------------

void DocumentLayout::BringCommentToFront(CDatabaseSchema& document, int32_t commentID)
{
    try {
        const int32_t count = document.lngCommentCount();
        for (int32_t position = count; position >= 1; --position) {
            if (document.m_clsComments.Item(position)->lngCommentID() == commentID) {
                if (position != count)
                    MoveCommentZOrder(document, position, count);
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BringCommentToFront"));
    }
}

void DocumentLayout::SendCommentToBack(CDatabaseSchema& document, int32_t commentID)
{
    try {
        for (int32_t position = 1; position <= document.lngCommentCount(); ++position) {
            if (document.m_clsComments.Item(position)->lngCommentID() == commentID) {
                if (position != 1)
                    MoveCommentZOrder(document, position, 1);
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SendCommentToBack"));
    }
}

void DocumentLayout::MoveCommentZOrder(CDatabaseSchema& document, int32_t fromPosition, int32_t toPosition)
{
    try {
        const int32_t count = document.lngCommentCount();
        if (count == 0)
            return;
        RangeCheck(fromPosition, 1, count, true, true, false);
        RangeCheck(toPosition, 1, count, true, true, false);
        document.m_clsComments.Move(fromPosition, toPosition);
        document.setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveCommentZOrder"));
    }
}

// ---- Views -------------------------------------------------------------------------------
// The stack holds every view position once: appends put the new view on
// top, removals close the gap (DeleteViewZOrder), and a load rebuilds it
// from the values the views stored.


int32_t DocumentLayout::GetViewZOrderPosition(const CDatabaseSchema& document, int32_t viewIndex)
{
    const auto found =
        std::find(document.m_lngViewZOrderIndexes.begin(), document.m_lngViewZOrderIndexes.end(), viewIndex);
    return found == document.m_lngViewZOrderIndexes.end()
               ? 0
               : int32_t(found - document.m_lngViewZOrderIndexes.begin()) + 1;
}

// After the view at viewIndex left the collection: its entry goes and
// the entries above viewIndex come down by one.
bool DocumentLayout::DeleteViewZOrder(CDatabaseSchema& document, int32_t viewIndex)
{
    try {
        std::erase(document.m_lngViewZOrderIndexes, viewIndex);
        for (int32_t& entry : document.m_lngViewZOrderIndexes) {
            if (entry > viewIndex)
                --entry;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteViewZOrder"));
        return false;
    }
}

// Rebuilds the stack from the stored value of each view (by position;
// resized to the view count, negatives as 0): ascending values, equal
// values in creation order.
void DocumentLayout::SortAndSaveViewZOrders(CDatabaseSchema& document, std::vector<int32_t>& zOrders)
{
    try {
        zOrders.resize(size_t(document.lngViewCount()), 0);
        std::vector<int32_t> indexes(zOrders.size());
        for (size_t i = 0; i < indexes.size(); ++i) {
            zOrders[i] = std::max(zOrders[i], 0);
            indexes[i] = int32_t(i) + 1;
        }
        // Equal values keep their creation order: unstacked views go to the
        // bottom in that order.
        std::stable_sort(indexes.begin(), indexes.end(),
                         [&](int32_t a, int32_t b) { return zOrders[size_t(a - 1)] < zOrders[size_t(b - 1)]; });
        document.m_lngViewZOrderIndexes = std::move(indexes);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SortAndSaveViewZOrders"));
    }
}

void DocumentLayout::BringViewToFront(CDatabaseSchema& document, int32_t viewID)
{
    try {
        const int32_t viewIndex = document.GetViewIndexFromID(viewID);
        const auto found =
            std::find(document.m_lngViewZOrderIndexes.begin(), document.m_lngViewZOrderIndexes.end(), viewIndex);
        if (viewIndex == 0 || found == document.m_lngViewZOrderIndexes.end())
            return;
        std::rotate(found, found + 1, document.m_lngViewZOrderIndexes.end());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BringViewToFront"));
    }
}

void DocumentLayout::SendViewToBack(CDatabaseSchema& document, int32_t viewID)
{
    try {
        const int32_t viewIndex = document.GetViewIndexFromID(viewID);
        const auto found =
            std::find(document.m_lngViewZOrderIndexes.begin(), document.m_lngViewZOrderIndexes.end(), viewIndex);
        if (viewIndex == 0 || found == document.m_lngViewZOrderIndexes.end())
            return;
        std::rotate(document.m_lngViewZOrderIndexes.begin(), found, found + 1);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SendViewToBack"));
    }
}

// ---- The commands over the selection -----------------------------------------------------
// Each selection list is walked from its last entry, so the first-selected
// box ends furthest towards the end it was sent to.

namespace ZOrder_ {

using StackOne = void (*)(CDatabaseSchema&, int32_t);

// Stacks every selected table, then comment, then view with the kind's own
// step, unless formatting is locked; the Format commands are refreshed in
// every case.
void StackSelectedObjects(CDatabaseSchema& document, StackOne table, StackOne comment, StackOne view,
                          const QString& procedure)
{
    try {
        if (!document.blnLockSchemaFormatting()) {
            for (int32_t position = document.lngSelectedTableCount(); position >= 1; --position)
                table(document, document.lngSelectedTableID(position));
            for (int32_t position = document.lngSelectedCommentCount(); position >= 1; --position)
                comment(document, DocumentSelection::lngSelectedCommentID(document, position));
            for (int32_t position = document.lngSelectedViewCount(); position >= 1; --position)
                view(document, document.lngSelectedViewID(position));
            document.setBlnDirty(true);
        }
    } catch (...) {
        ReportFailure(procedure);
    }
    document.ConfigureFormatFunctionality();
}

} // namespace ZOrder_

// Z-order commands over the selection: tables, then comments, then views,
// each list walked from its last entry, so the first-selected box ends
// furthest back (front). Nothing under the lock; the Format commands are
// refreshed either way.
void CDatabaseSchema::SendSelectedObjectsToBack()
{
    ZOrder_::StackSelectedObjects(*this, &DocumentLayout::SendTableToBack, &DocumentLayout::SendCommentToBack,
                                  &DocumentLayout::SendViewToBack,
                                  QStringLiteral("CDatabaseSchema::SendSelectedObjectsToBack"));
}

void CDatabaseSchema::BringSelectedObjectsToFront()
{
    ZOrder_::StackSelectedObjects(*this, &DocumentLayout::BringTableToFront, &DocumentLayout::BringCommentToFront,
                                  &DocumentLayout::BringViewToFront,
                                  QStringLiteral("CDatabaseSchema::BringSelectedObjectsToFront"));
}
