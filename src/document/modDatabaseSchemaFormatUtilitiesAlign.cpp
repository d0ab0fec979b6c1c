// Alignment of the selection: the reference value (an x for Left, Center
// and Right, a y for Top, Middle and Bottom) is taken once from the
// reference box, then every selected table, view and comment is moved onto
// it in turn, each kind in selection order. The value follows where each
// box actually landed, so a box held back by the border moves the line for
// the boxes after it.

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

namespace modDatabaseSchemaFormatUtilities {

namespace AlignSelection_ {

// Lines up the selected boxes on one edge or centre line. The public entries pass an AlignMember
// to AlignSelection, which gets the starting line from GetReference and runs AlignSelectedKind
// over tables, views and comments in that order. For each box TargetOf turns the line into a
// position, the layout code moves the box, and ReferenceAfter reads the line back from where it
// landed. That running value is shared by all three kinds, so their order affects the outcome. The
// enumerators' order matters too, since they index the name tables below.
enum class AlignMember { Left, Center, Right, Top, Middle, Bottom };

// A box's position and stored size.
struct BoxPlace {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

template <typename Box>
BoxPlace PlaceOf(Box& box)
{
    return {box.lngLeft(), box.lngTop(), box.lngWidth(), box.lngHeight()};
}

template <typename Box>
BoxPlace PlaceOf(Box* box)
{
    // A null box raises here instead of being dereferenced; GetReference catches that, reports it
    // and answers 0.
    if (!box)
        RaiseObjectNotSet();
    return PlaceOf(*box);
}

int32_t HalfOf(int32_t size)
{
    return RoundedLong(double(size) * 0.5);
}

// The reference value the reference box gives.
int32_t ReferenceOf(AlignMember member, const BoxPlace& box)
{
    switch (member) {
    case AlignMember::Left:
        return box.left;
    case AlignMember::Center:
        // With left 100 and width 60 the centre is 60 * 0.5 + 100 = 130. Only the sum is rounded,
        // not the half width.
        return RoundedLong(double(box.width) * 0.5 + double(box.left));
    case AlignMember::Right:
        // Added in 64 bits, so the sum itself cannot overflow before CheckedLong narrows it. Left
        // 100 and width 60 give 160.
        return CheckedLong(int64_t(box.left) + box.width);
    case AlignMember::Top:
        return box.top;
    case AlignMember::Middle:
        return RoundedLong(double(box.height) * 0.5 + double(box.top));
    case AlignMember::Bottom:
        return CheckedLong(int64_t(box.top) + box.height);
    }
    return 0;
}

// Where a box goes for the reference value; the other coordinate stays.
udtPoint TargetOf(AlignMember member, int32_t reference, const BoxPlace& box)
{
    // Starting from the box's own position leaves the axis that is not aligned without any
    // displacement.
    udtPoint target{box.left, box.top};
    switch (member) {
    case AlignMember::Left:
        target.x = reference;
        break;
    case AlignMember::Center:
        // The inverse of the centre formula: for a reference of 130 a box 40 wide gets left 130 -
        // 20 = 110.
        target.x = RoundedLong(double(reference) - double(box.width) * 0.5);
        break;
    case AlignMember::Right:
        // For a reference of 160 a box 40 wide gets left 120, which puts its right edge back on
        // 160.
        target.x = CheckedLong(int64_t(reference) - box.width);
        break;
    case AlignMember::Top:
        target.y = reference;
        break;
    case AlignMember::Middle:
        target.y = RoundedLong(double(reference) - double(box.height) * 0.5);
        break;
    case AlignMember::Bottom:
        target.y = CheckedLong(int64_t(reference) - box.height);
        break;
    }
    return target;
}

// The reference value after a box landed at its new place.
int32_t ReferenceAfter(AlignMember member, const BoxPlace& moved)
{
    switch (member) {
    case AlignMember::Center:
        // Here the half width is rounded by itself before left is added, while Middle below rounds
        // the whole sum. Even widths give the same centre either way; odd ones depend on how the
        // half is rounded.
        return CheckedLong(int64_t(moved.left) + HalfOf(moved.width));
    case AlignMember::Middle:
        return RoundedLong(double(moved.height) * 0.5 + double(moved.top));
    default:
        // Taken from the landed place, not the wanted one. For Right with reference 160, a box 200
        // wide aims at left -40; if the move leaves it at 0, the reference becomes 200 for the
        // boxes after it.
        return ReferenceOf(member, moved);
    }
}

const char* MemberName(AlignMember member)
{
    // Must stay in the order of AlignMember, whose value is the index.
    static const char* const names[] = {"Left", "Center", "Right", "Top", "Middle", "Bottom"};
    return names[int(member)];
}

int32_t GetReference(AlignMember member, CDatabaseSchema* document)
{
    try {
        CDatabaseSchema& d = *document;
        const int32_t tables = d.lngSelectedTableCount();
        const int32_t views = d.lngSelectedViewCount();
        const int32_t comments = d.lngSelectedCommentCount();
        // The kind hit last chooses, else the first kind with a selection;
        // the reference box is always the last selected of its kind.
        int kind = 0;   // 1 tables, 2 views, 3 comments
        // A last hit counts only while its kind still has a selection. With a view hit last but
        // only three tables selected, the choice falls through to the tables and table 3 is the
        // reference. If several last-hit IDs are set, tables win over views and views over
        // comments.
        if (d.lngLastHitTableID() > 0 && tables > 0)
            kind = 1;
        else if (d.lngLastHitViewID() > 0 && views > 0)
            kind = 2;
        else if (d.lngLastHitCommentID() > 0 && comments > 0)
            kind = 3;
        else if (tables > 0)
            kind = 1;
        else if (views > 0)
            kind = 2;
        else if (comments > 0)
            kind = 3;
        switch (kind) {
        case 1:
            // Selections are numbered from 1, so the count is also the index of the last selected
            // box.
            return ReferenceOf(member, PlaceOf(d.clsSelectedTable(tables)));
        case 2:
            return ReferenceOf(member, PlaceOf(d.clsSelectedView(views)));
        case 3:
            return ReferenceOf(member, PlaceOf(DocumentSelection::clsSelectedComment(d, comments)));
        default:
            return 0;
        }
    } catch (...) {
        // Indexed like MemberName, so these names must also follow the enumerator order.
        static const char* const procedures[] = {"GetLeftAlignLeft", "GetCenterAlignCenter", "GetRightAlignRight",
                                                 "GetTopAlignTop", "GetMiddleAlignMiddle", "GetBottomAlignBottom"};
        ReportFailure(QStringLiteral("modDatabaseSchemaFormatUtilities::")
                      + QLatin1String(procedures[int(member)]));
        return 0;
    }
}

// Every selected box of one kind onto the reference value, in selection
// order, each by a move of its own; stops at the first failed move.
template <typename Box, typename SelectedAt, typename IDOf, typename MoveOne>
bool AlignSelectedKind(AlignMember member, int32_t count, int32_t& reference, SelectedAt&& selectedAt, IDOf&& idOf,
                       MoveOne&& moveOne, const QString& procedure)
{
    try {
        // A count of 0 makes no move and returns true, which lets AlignSelection go on to the next
        // kind.
        for (int32_t i = 1; i <= count; ++i) {
            Box* box = selectedAt(i);
            if (!box)
                RaiseObjectNotSet();
            // Copied before the move, because the move needs the old position as its starting
            // point and the box changes under it.
            const BoxPlace place = PlaceOf(*box);
            udtPoint target = TargetOf(member, reference, place);
            // The list holds a single ID because each box has its own displacement. The target
            // goes in by reference, so the move may alter it.
            if (!moveOne(std::vector<int32_t>{idOf(*box)}, place.left, place.top, target.x, target.y))
                return false;
            // The box is read again rather than trusting the target. The reference is the caller's
            // variable, so the new value also carries over to the next kind.
            reference = ReferenceAfter(member, PlaceOf(*box));
        }
        return true;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

bool AlignSelection(AlignMember member, CDatabaseSchema* document)
{
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    bool result = false;
    // Start of the name used in failure reports; for Left and tables it ends as
    // LeftAlignSelectedTables.
    const QString stem = QStringLiteral("modDatabaseSchemaFormatUtilities::") + QLatin1String(MemberName(member))
                         + QStringLiteral("AlignSelected");
    try {
        CDatabaseSchema& d = *document;
        // Under the lock or with fewer than two boxes nothing moves and the answer stays false.
        if (!d.blnLockSchemaFormatting() && d.lngSelectedObjectCount() > 1) {
            int32_t reference = GetReference(member, document);
            // The && chain stops at the first kind that fails: the later kinds and the repair are
            // skipped, and boxes moved so far are not put back here.
            result = AlignSelectedKind<CTable>(
                         member, d.lngSelectedTableCount(), reference,
                         [&](int32_t i) { return d.clsSelectedTable(i); },
                         [](const CTable& t) { return t.lngTableID(); },
                         [&](const std::vector<int32_t>& ids, int32_t x, int32_t y, int32_t& toX, int32_t& toY) {
                             return DocumentLayout::MoveTables(d, ids, x, y, toX, toY, false, false, false);
                         },
                         stem + QStringLiteral("Tables"))
                     && AlignSelectedKind<CView>(
                         member, d.lngSelectedViewCount(), reference, [&](int32_t i) { return d.clsSelectedView(i); },
                         [](const CView& v) { return v.lngViewID(); },
                         [&](const std::vector<int32_t>& ids, int32_t x, int32_t y, int32_t& toX, int32_t& toY) {
                             return DocumentLayout::MoveViews(d, ids, x, y, toX, toY, false);
                         },
                         stem + QStringLiteral("Views"))
                     && AlignSelectedKind<CComment>(
                         member, d.lngSelectedCommentCount(), reference,
                         [&](int32_t i) { return DocumentSelection::clsSelectedComment(d, i); },
                         [](const CComment& c) { return c.lngCommentID(); },
                         [&](const std::vector<int32_t>& ids, int32_t x, int32_t y, int32_t& toX, int32_t& toY) {
                             return DocumentLayout::MoveComments(d, ids, x, y, toX, toY, false);
                         },
                         stem + QStringLiteral("Comments"));
            if (result)
                DocumentRepair::RepairDisconnectedSchemaObjects(d, d.GetPageSetup(), true,
                                                  QStringLiteral("Validating Schema Object Locations"));
        }
    } catch (...) {
        ReportFailure(stem + QStringLiteral("DatabaseSchemaObjects"));
        // Needed because the repair can throw after result has already become true. Failures
        // inside AlignSelectedKind do not get this far; it reports them itself.
        result = false;
    }
    // Outside the try block, so the earlier pointer comes back after a caught failure as well.
    SetScreenMousePointer(previousPointer);
    return result;
}

} // namespace AlignSelection_

using namespace AlignSelection_;

// The member alone fixes the axis: Left, Center and Right change x, while Top, Middle and Bottom
// change y.
bool LeftAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document)
{
    return AlignSelection(AlignMember::Left, document);
}
bool CenterAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document)
{
    return AlignSelection(AlignMember::Center, document);
}
bool RightAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document)
{
    return AlignSelection(AlignMember::Right, document);
}
bool TopAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document)
{
    return AlignSelection(AlignMember::Top, document);
}
bool MiddleAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document)
{
    return AlignSelection(AlignMember::Middle, document);
}
bool BottomAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document)
{
    return AlignSelection(AlignMember::Bottom, document);
}

// The Get functions move nothing. They use the same GetReference as AlignSelection, so they answer
// the line an alignment of the current selection would start from.
int32_t GetLeftAlignLeft(CDatabaseSchema* document)
{
    return GetReference(AlignMember::Left, document);
}
int32_t GetCenterAlignCenter(CDatabaseSchema* document)
{
    return GetReference(AlignMember::Center, document);
}
int32_t GetRightAlignRight(CDatabaseSchema* document)
{
    return GetReference(AlignMember::Right, document);
}
int32_t GetTopAlignTop(CDatabaseSchema* document)
{
    return GetReference(AlignMember::Top, document);
}
// A reference box with top 40 and height 30 answers 30 * 0.5 + 40 = 55.
int32_t GetMiddleAlignMiddle(CDatabaseSchema* document)
{
    return GetReference(AlignMember::Middle, document);
}
int32_t GetBottomAlignBottom(CDatabaseSchema* document)
{
    return GetReference(AlignMember::Bottom, document);
}

} // namespace modDatabaseSchemaFormatUtilities
