// Spacing of the selection along one axis: the selected boxes are listed
// with the rectangles they had when the command began, sorted across or
// down, and moved one by one. Make Equal spreads them evenly between the
// first and the last, Increase and Decrease widen or narrow every gap by
// one unit, Remove packs them edge to edge. Make Equal and Remove follow
// the boxes already placed (clamping included); Increase and Decrease work
// from the listed positions.

#include "modDatabaseSchemaFormatUtilities.h"

#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaRepairInternal.h"
#include "CTable.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace modDatabaseSchemaFormatUtilities {

namespace SpacingSelection_ {

enum class SpacingWork { MakeEqual, Increase, Decrease, Remove };

// These tags are stored in lngObjectType, and CurrentRectangle, NextCoordinate and MoveSpacingItem
// branch on them. A further kind of box needs a case in each of the three as well as an append
// when the list is built.
constexpr int32_t kTableKind = 11;
constexpr int32_t kCommentKind = 4;
constexpr int32_t kViewKind = 15;

// Built on the first call and shared afterwards; each failure report of the spacing code puts it
// before the procedure's name.
const QString& Procedures()
{
    static const QString stem = QStringLiteral("modDatabaseSchemaFormatUtilities::");
    return stem;
}

// Appends the selected boxes of one kind with the rectangles they have now.
template <typename Box, typename IDAt, typename BoxAt>
void AppendSelectedKind(SpacingItems& items, int32_t count, int32_t kind, IDAt&& idAt, BoxAt&& boxAt,
                        const char* procedure)
{
    try {
        // A negative count turned into size_t would become a huge number, hence the floor of 0.
        // The room is added to what earlier kinds have already appended.
        items.reserve(items.size() + size_t(std::max(count, 0)));
        for (int32_t i = 1; i <= count; ++i) {
            Box* box = boxAt(i);
            // Checked before the push, because the rectangle is read through the pointer.
            if (!box)
                RaiseObjectNotSet();
            // This rectangle is the box's state before any move. Sorting, the offset and each
            // move's starting corner rely on it, so it is not refreshed while the command runs.
            items.push_back({idAt(i), kind, box->GetBoundingRectangle()});
        }
    } catch (...) {
        ReportFailure(Procedures() + QLatin1String(procedure));
    }
}

// A stable ascending sort of items 1 to n on one coordinate of the listed
// rectangle: equal keys keep their order.
bool SortSpacingArrayBy(SpacingItems& items, bool byLeft, const char* procedure)
{
    try {
        // A strict comparison, as std::stable_sort requires: two equal keys must each compare as
        // not before the other.
        const auto before = [byLeft](const udtSpacingItem& a, const udtSpacingItem& b) {
            return byLeft ? a.udtBoundingRectangle.left < b.udtBoundingRectangle.left
                          : a.udtBoundingRectangle.top < b.udtBoundingRectangle.top;
        };
        // Slot 0 is a placeholder and must stay in front, so sorting begins at slot 1. A size of 2
        // means a single box, with nothing to sort, and the test also keeps begin() + 1 from being
        // formed on an empty list.
        if (items.size() > 2)
            std::stable_sort(items.begin() + 1, items.end(), before);
        return true;
    } catch (...) {
        ReportFailure(Procedures() + QLatin1String(procedure));
        return false;
    }
}

// The rectangle the item's box has now; empty with a kind of no box.
udtRectangle CurrentRectangle(CDatabaseSchema& document, const udtSpacingItem& item)
{
    // The item holds an ID while the collections are read by position, so the position is looked
    // up again at each call.
    switch (item.lngObjectType) {
    case kTableKind:
        return document.clsTable(document.GetTableIndexFromID(item.lngObjectID))->GetBoundingRectangle();
    case kCommentKind:
        return document.clsComment(document.GetCommentIndexFromID(item.lngObjectID))->GetBoundingRectangle();
    case kViewKind:
        return document.clsView(document.GetViewIndexFromID(item.lngObjectID))->GetBoundingRectangle();
    default:
        return {};
    }
}

// The coordinate of the next box: after the previous box's current far
// edge plus the offset (Make Equal) or one unit (Remove); -1 on failure or
// for a kind of no box.
int32_t NextCoordinate(CDatabaseSchema* document, const udtSpacingItem& previous, int32_t offset, bool horizontal,
                       const char* procedure)
{
    try {
        // Tested first because CurrentRectangle answers an unknown kind with an empty rectangle,
        // from which a usable-looking coordinate would be worked out.
        if (previous.lngObjectType != kTableKind && previous.lngObjectType != kCommentKind
            && previous.lngObjectType != kViewKind)
            return -1;
        const udtRectangle current = CurrentRectangle(*document, previous);
        // The sum is made in 64 bits, so it cannot overflow before CheckedLong receives it. A
        // previous box ending at 180 with an offset of 70 puts the next one at 250.
        return CheckedLong(int64_t(horizontal ? current.right : current.bottom) + offset);
    } catch (...) {
        ReportFailure(Procedures() + QLatin1String(procedure));
        return -1;
    }
}

// The even gap is the span from the first box's near edge to the last box's far edge, less all the
// box sizes, shared among the count - 1 gaps. Boxes at 0-100, 120-180 and 300-400 have a span of
// 400 and sizes of 260, so the gap is 140 / 2 = 70. When the sizes exceed the span the gap is
// negative and the boxes overlap evenly.
int32_t SpacingOffset(const SpacingItems& items, bool horizontal, const char* procedure)
{
    try {
        const int32_t count = int32_t(items.size()) - 1;
        // One box has no gap, and the division below is in floating point, which would not raise
        // an error for a zero divisor by itself.
        if (count < 2)
            RaiseError(11, QStringLiteral("Division by zero"));
        int64_t sizes = 0;
        for (int32_t i = 1; i <= count; ++i) {
            const udtRectangle& r = items[size_t(i)].udtBoundingRectangle;
            sizes += horizontal ? int64_t(r.right) - r.left : int64_t(r.bottom) - r.top;
        }
        const udtRectangle& first = items[1].udtBoundingRectangle;
        // Last means last in the sorted order, the box with the greatest near edge; a larger box
        // before it may reach further.
        const udtRectangle& last = items[size_t(count)].udtBoundingRectangle;
        const int64_t span = horizontal ? int64_t(last.right) - first.left : int64_t(last.bottom) - first.top;
        return RoundedLong(double(span - sizes) / double(count - 1));
    } catch (...) {
        ReportFailure(Procedures() + QLatin1String(procedure));
        return -1;
    }
}

// Moves one listed box from its listed corner to the new one.
bool MoveSpacingItem(CDatabaseSchema* document, const udtSpacingItem& item, int32_t newLeft, int32_t newTop)
{
    try {
        // The move functions take a list of IDs, so a single box travels as a list of one. The
        // listed corner still serves as the starting point because a worker moves each item at
        // most once.
        const std::vector<int32_t> ids{item.lngObjectID};
        const udtRectangle& from = item.udtBoundingRectangle;
        switch (item.lngObjectType) {
        case kTableKind:
            return DocumentLayout::MoveTables(*document, ids, from.left, from.top, newLeft, newTop, false, false,
                                              false);
        case kCommentKind:
            return DocumentLayout::MoveComments(*document, ids, from.left, from.top, newLeft, newTop, false);
        case kViewKind:
            return DocumentLayout::MoveViews(*document, ids, from.left, from.top, newLeft, newTop, false);
        default:
            return false;
        }
    } catch (...) {
        ReportFailure(Procedures() + QStringLiteral("MoveSpacingItem"));
        return false;
    }
}

// One worker: the moves of the sorted list, then the repair when every
// move succeeded.
bool RunSpacingWorker(CDatabaseSchema* document, SpacingItems& items, SpacingWork work, bool horizontal,
                      const char* procedure)
{
    // Starts as true so that a loop with no turns counts as success; the first failed move turns
    // it false and ends the loop. Boxes moved before that are not put back here.
    bool result = true;
    try {
        const int32_t count = int32_t(items.size()) - 1;
        // The listed position of an item with the one coordinate changed.
        const auto moveTo = [&](const udtSpacingItem& item, int32_t coordinate) {
            // The coordinate on the other axis comes from the list, so a command shifts boxes
            // along its own axis only.
            const udtRectangle& from = item.udtBoundingRectangle;
            return MoveSpacingItem(document, item, horizontal ? coordinate : from.left,
                                   horizontal ? from.top : coordinate);
        };
        switch (work) {
        case SpacingWork::MakeEqual: {
            const int32_t offset =
                horizontal ? CalculateHorizontalSpacingOffset(items) : CalculateVerticalSpacingOffset(items);
            // The first and last boxes are the fixed ends and are skipped. With three boxes only
            // the second one moves.
            for (int32_t k = 2; k <= count - 1 && result; ++k) {
                // The order must be ascending: item k - 1 already stands in its new place, and its
                // current far edge is where this box is measured from.
                const int32_t coordinate =
                    NextCoordinate(document, items[size_t(k - 1)], offset, horizontal,
                                   horizontal ? "CalculateNewLeftForEqualHorizontalSpacing"
                                              : "CalculateNewTopForEqualVerticalSpacing");
                // A negative coordinate ends the run before the box is moved, which covers the -1
                // of a failed calculation; 0 is accepted.
                result = coordinate >= 0 && moveTo(items[size_t(k)], coordinate);
            }
            break;
        }
        case SpacingWork::Increase:
        case SpacingWork::Decrease:
            for (int32_t k = 2; k <= count && result; ++k) {
                const udtRectangle& from = items[size_t(k)].udtBoundingRectangle;
                // The first box stays and each later one shifts by its distance from it in the
                // order, so each gap between neighbours changes by exactly one. Lefts of 10, 50
                // and 90 become 10, 51 and 92 on Increase, and 10, 49 and 88 on Decrease.
                const int64_t step = work == SpacingWork::Increase ? k - 1 : -(k - 1);
                result = moveTo(items[size_t(k)], CheckedLong((horizontal ? from.left : from.top) + step));
            }
            break;
        case SpacingWork::Remove:
            for (int32_t k = 2; k <= count && result; ++k) {
                // With an offset of 1, a previous box ending at 180 puts the next at 181. Unlike
                // Make Equal, the last box moves too.
                const int32_t coordinate =
                    NextCoordinate(document, items[size_t(k - 1)], 1, horizontal,
                                   horizontal ? "CalculateNewLeftForHorizontalSpacingRemoval"
                                              : "CalculateNewTopForVerticalSpacingRemoval");
                result = coordinate > 0 && moveTo(items[size_t(k)], coordinate);
            }
            break;
        }
        if (result)
            DocumentRepair::RepairDisconnectedSchemaObjects(*document, document->GetPageSetup(), true,
                                                      QStringLiteral("Validating Schema Object Locations"));
    } catch (...) {
        ReportFailure(Procedures() + QLatin1String(procedure));
        result = false;
    }
    return result;
}

// The entry points fill this by position, so the order of the fields matters. entry names the
// command when SpaceSelection reports a failure, worker when RunSpacingWorker does.
struct SpacingCommand {
    SpacingWork work;
    bool horizontal;
    const char* entry;
    const char* worker;
};

bool SpaceSelection(CDatabaseSchema* document, const SpacingCommand& command)
{
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    bool result = false;
    SpacingItems items;
    try {
        // Make Equal keeps both end boxes in place and needs a third between them; the other
        // commands need only one gap, so two boxes.
        const int32_t least = command.work == SpacingWork::MakeEqual ? 3 : 2;
        // The checks run from left to right, so a locked schema or too small a selection ends the
        // command before the list is built.
        if (!document->blnLockSchemaFormatting() && document->lngSelectedObjectCount() >= least
            && BuildSelectedObjectSpacingArray(document, items, command.horizontal))
            result = RunSpacingWorker(document, items, command.work, command.horizontal, command.worker);
    } catch (...) {
        ReportFailure(Procedures() + QLatin1String(command.entry));
        result = false;
    }
    items.clear();
    SetScreenMousePointer(previousPointer);
    return result;
}

} // namespace SpacingSelection_

using namespace SpacingSelection_;

bool BuildSelectedObjectSpacingArray(CDatabaseSchema* document, SpacingItems& items, bool horizontal)
{
    try {
        CDatabaseSchema& d = *document;
        if (d.lngSelectedObjectCount() == 0)
            return false;
        // Replaces whatever the list held with one placeholder, so the boxes are numbered from 1
        // and their count is size() - 1. The sort, the offset and the worker all depend on this.
        items.assign(1, udtSpacingItem());
        // Boxes equal in both coordinates keep the order of these appends: tables, then comments,
        // then views.
        AppendSelectedKind<CTable>(
            items, d.lngSelectedTableCount(), kTableKind, [&](int32_t i) { return d.lngSelectedTableID(i); },
            [&](int32_t i) { return d.clsSelectedTable(i); }, "BuildSelectedTableSpacingArray");
        AppendSelectedKind<CComment>(
            items, d.lngSelectedCommentCount(), kCommentKind,
            [&](int32_t i) { return DocumentSelection::lngSelectedCommentID(d, i); },
            [&](int32_t i) { return DocumentSelection::clsSelectedComment(d, i); },
            "AppendSelectedCommentSpacingArray");
        AppendSelectedKind<CView>(
            items, d.lngSelectedViewCount(), kViewKind, [&](int32_t i) { return d.lngSelectedViewID(i); },
            [&](int32_t i) { return d.clsSelectedView(i); }, "AppendSelectedViewSpacingArray");
        // The second sort decides; the first orders its ties.
        const bool first = SortSpacingArrayBy(items, !horizontal,
                                              horizontal ? "SortSpacingArrayVertical" : "SortSpacingArrayHorizontal");
        // For a horizontal command, two boxes with the same left and tops of 300 and 100 are first
        // put in the order 100, 300; the stable sort by left then leaves them so.
        return first
               && SortSpacingArrayBy(items, horizontal,
                                     horizontal ? "SortSpacingArrayHorizontal" : "SortSpacingArrayVertical");
    } catch (...) {
        ReportFailure(Procedures() + QStringLiteral("BuildSelectedObjectSpacingArray"));
        return false;
    }
}

int32_t CalculateHorizontalSpacingOffset(const SpacingItems& items)
{
    return SpacingOffset(items, true, "CalculateHorizontalSpacingOffset");
}

int32_t CalculateVerticalSpacingOffset(const SpacingItems& items)
{
    return SpacingOffset(items, false, "CalculateVerticalSpacingOffset");
}

bool SpaceSelectedDatabaseSchemaObjects_HorizontalMakeEqual(CDatabaseSchema* document)
{
    return SpaceSelection(document, {SpacingWork::MakeEqual, true,
                                     "SpaceSelectedDatabaseSchemaObjects_HorizontalMakeEqual",
                                     "MakeHorizontalSpacingEqual"});
}
bool SpaceSelectedDatabaseSchemaObjects_HorizontalIncrease(CDatabaseSchema* document)
{
    return SpaceSelection(document, {SpacingWork::Increase, true,
                                     "SpaceSelectedDatabaseSchemaObjects_HorizontalIncrease",
                                     "IncreaseHorizontalSpacing"});
}
bool SpaceSelectedDatabaseSchemaObjects_HorizontalDecrease(CDatabaseSchema* document)
{
    return SpaceSelection(document, {SpacingWork::Decrease, true,
                                     "SpaceSelectedDatabaseSchemaObjects_HorizontalDecrease",
                                     "DecreaseHorizontalSpacing"});
}
bool SpaceSelectedDatabaseSchemaObjects_HorizontalRemove(CDatabaseSchema* document)
{
    return SpaceSelection(document, {SpacingWork::Remove, true, "SpaceSelectedDatabaseSchemaObjects_HorizontalRemove",
                                     "RemoveHorizontalSpacing"});
}
// Boxes at 0-40, 50-70 and 160-200 have a span of 200 and sizes of 100, so the gap is 50 and the
// middle box moves to 90-110.
bool SpaceSelectedDatabaseSchemaObjects_VerticalMakeEqual(CDatabaseSchema* document)
{
    return SpaceSelection(document, {SpacingWork::MakeEqual, false,
                                     "SpaceSelectedDatabaseSchemaObjects_VerticalMakeEqual",
                                     "MakeVerticalSpacingEqual"});
}
bool SpaceSelectedDatabaseSchemaObjects_VerticalIncrease(CDatabaseSchema* document)
{
    return SpaceSelection(document, {SpacingWork::Increase, false,
                                     "SpaceSelectedDatabaseSchemaObjects_VerticalIncrease", "IncreaseVerticalSpacing"});
}
bool SpaceSelectedDatabaseSchemaObjects_VerticalDecrease(CDatabaseSchema* document)
{
    return SpaceSelection(document, {SpacingWork::Decrease, false,
                                     "SpaceSelectedDatabaseSchemaObjects_VerticalDecrease", "DecreaseVerticalSpacing"});
}
// Lefts are kept, so the boxes close up downwards without being lined up in a column.
bool SpaceSelectedDatabaseSchemaObjects_VerticalRemove(CDatabaseSchema* document)
{
    return SpaceSelection(document, {SpacingWork::Remove, false, "SpaceSelectedDatabaseSchemaObjects_VerticalRemove",
                                     "RemoveVerticalSpacing"});
}

} // namespace modDatabaseSchemaFormatUtilities
