// Automatic arrangement: the boxes are placed one after the other in rows
// across the pages, page after page, with the buffer between them. The
// cursor (where the next box's top-left corner goes), the page being filled
// and the height of the current row carry on from tables to views to
// comments. A box is placed by one of five cases: it fits where the cursor
// stands; it is too wide for the rest of the row (a new row); too tall for
// the rest of the page (the next page); bigger than a page (a page of its
// own); or no page is left (the bottom-right corner of the last page).

#include "modDatabaseSchemaFormatUtilities.h"

#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaArrangeOrderInternal.h"
#include "CDatabaseSchemaRepairInternal.h"
#include "CTable.h"
#include "CView.h"
#include "IDatabaseSchemaWindow.h"
#include "IDiagramDialogs.h"
#include "IUserInterface.h"
#include "modDocumentValues.h"
#include "modForeignKeyDrawingUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace modDatabaseSchemaFormatUtilities {

namespace ArrangeLayout_ {

// The room a new row or page leaves between a box and the page's edges:
// the border on either side.
constexpr int32_t kBorderRoom = 2 * 14;
// The buffer without asking.
constexpr int32_t kDefaultBuffer = 75;

// The state of one run.
struct ArrangeState {
    CDatabaseSchema* dbsArrangeSchema = nullptr;
    bool blnArrangeShowStatus = false;
    bool blnArrangeShowProgress = false;
    bool blnEndOfSchema = false;
    udtRectangle udtSchemaRectangle;
    int32_t lngCurrentLeft = 0;
    int32_t lngCurrentTop = 0;
    int32_t lngCurrentPage = 0;
    int32_t lngRowHeight = 0;
    int32_t bytArrangeBuffer = kDefaultBuffer;
};

ArrangeState& State()
{
    static ArrangeState state;
    return state;
}

// Set while an arrangement runs: a second one is refused.
bool& Running()
{
    static bool running = false;
    return running;
}

// How the boxes of one kind are counted, measured and moved, how much room
// they need beside them to count as smaller than a page, and whether a
// table's stagger applies.
struct ArrangeKind {
    const char* name;   // "Tables", "Views", "Comments"
    const char* procedure;
    bool stagger;
    int32_t (*count)(const CDatabaseSchema&);
    udtRectangle (*bounds)(const CDatabaseSchema&, int32_t);
    bool (*move)(CDatabaseSchema&, int32_t, int32_t, int32_t, int32_t&, int32_t&);
};

const ArrangeKind kTables{
    "Tables", "ArrangeTable", true, [](const CDatabaseSchema& d) { return d.lngTableCount(); },
    [](const CDatabaseSchema& d, int32_t i) { return d.clsTable(i)->GetBoundingRectangle(); },
    [](CDatabaseSchema& d, int32_t i, int32_t x, int32_t y, int32_t& toX, int32_t& toY) {
        return DocumentLayout::MoveTable(d, i, x, y, toX, toY);
    }};
const ArrangeKind kViews{
    "Views", "ArrangeView", false, [](const CDatabaseSchema& d) { return d.lngViewCount(); },
    [](const CDatabaseSchema& d, int32_t i) { return d.clsView(i)->GetBoundingRectangle(); },
    [](CDatabaseSchema& d, int32_t i, int32_t x, int32_t y, int32_t& toX, int32_t& toY) {
        return DocumentLayout::MoveView(d, i, x, y, toX, toY);
    }};
const ArrangeKind kComments{
    "Comments", "ArrangeComment", false, [](const CDatabaseSchema& d) { return d.lngCommentCount(); },
    [](const CDatabaseSchema& d, int32_t i) { return d.clsComment(i)->GetBoundingRectangle(); },
    [](CDatabaseSchema& d, int32_t i, int32_t x, int32_t y, int32_t& toX, int32_t& toY) {
        return DocumentLayout::MoveComment(d, i, x, y, toX, toY);
    }};

void ShowArrangeStatus(const QString& text)
{
    if (State().blnArrangeShowStatus)
        SetStatus(text);
}

void ShowArrangeProgress(int32_t value, bool flash = false)
{
    if (State().blnArrangeShowProgress)
        SetProgress(value, flash);
}

// A box is bigger than a page when it and the room it needs do not fit
// across or down. Tables need the buffer on both sides; views and comments
// the buffer once, but never less than the border room a new row or page
// leaves, so that a box that cannot start a row is always taken as bigger
// than a page and the placement ends.
bool IsBiggerThanPage(const ArrangeKind& kind, const udtRectangle& page, int32_t width, int32_t height)
{
    const int64_t buffer = State().bytArrangeBuffer;
    const int64_t room = kind.stagger ? 2 * buffer : std::max<int64_t>(buffer, kBorderRoom);
    return int64_t(width) + room >= int64_t(page.right) - page.left
           || int64_t(height) + room >= int64_t(page.bottom) - page.top;
}

void NewRow(const udtRectangle& page)
{
    ArrangeState& state = State();
    state.lngCurrentLeft = CheckedLong(int64_t(page.left) + CDatabaseSchema::bytBorderBuffer());
    state.lngCurrentTop = CheckedLong(int64_t(state.lngCurrentTop) + state.lngRowHeight + state.bytArrangeBuffer);
    state.lngRowHeight = 0;
}

// The next page, handed back in page; true when one was left, else the end
// of the schema is reached and the cursor stays.
bool NextPage(udtRectangle& page)
{
    ArrangeState& state = State();
    if (state.lngCurrentPage >= state.dbsArrangeSchema->lngPageCount()) {
        state.blnEndOfSchema = true;
        return false;
    }
    ++state.lngCurrentPage;
    page = state.dbsArrangeSchema->GetSchemaPageRectangle(state.lngCurrentPage);
    state.lngCurrentTop = CheckedLong(int64_t(page.top) + CDatabaseSchema::bytBorderBuffer());
    state.lngCurrentLeft = CheckedLong(int64_t(page.left) + CDatabaseSchema::bytBorderBuffer());
    state.lngRowHeight = 0;
    return true;
}

// The box at the cursor; the cursor moves past it, to a new row past the
// page's right edge and to the next page past its bottom.
bool PerfectFit(const ArrangeKind& kind, int32_t position, udtRectangle& page, const udtRectangle& bounds,
                int32_t width, int32_t height, bool& staggered)
{
    ArrangeState& state = State();
    int32_t deltaX = CheckedLong(int64_t(state.lngCurrentLeft) - bounds.left);
    int32_t deltaY = CheckedLong(int64_t(state.lngCurrentTop) - bounds.top);
    if (kind.stagger && staggered) {
        const double lowered = double(state.bytArrangeBuffer) * 0.25;
        deltaY = RoundedLong(double(deltaY) + lowered);
        height = RoundedLong(double(height) + lowered);
    }
    int32_t toX = CheckedLong(int64_t(bounds.left) + deltaX);
    int32_t toY = CheckedLong(int64_t(bounds.top) + deltaY);
    const bool moved = kind.move(*state.dbsArrangeSchema, position, bounds.left, bounds.top, toX, toY);
    state.lngRowHeight = std::max(state.lngRowHeight, height);
    state.lngCurrentLeft = CheckedLong(int64_t(state.lngCurrentLeft) + width + state.bytArrangeBuffer);
    if (kind.stagger)
        staggered = !staggered;
    if (state.lngCurrentLeft > page.right) {
        NewRow(page);
        if (kind.stagger)
            staggered = false;
    }
    if (int64_t(state.lngCurrentTop) + state.bytArrangeBuffer > page.bottom) {
        if (NextPage(page) && kind.stagger)
            staggered = false;
    }
    return moved;
}

// The box's right and bottom edges on those of the inset schema rectangle.
bool EndOfSchema(const ArrangeKind& kind, int32_t position, const udtRectangle& bounds, int32_t width,
                 int32_t height)
{
    ArrangeState& state = State();
    int32_t toX = CheckedLong(int64_t(state.udtSchemaRectangle.right) - width);
    int32_t toY = CheckedLong(int64_t(state.udtSchemaRectangle.bottom) - height);
    return kind.move(*state.dbsArrangeSchema, position, bounds.left, bounds.top, toX, toY);
}

// Places one box. A box that starts a new row or page is placed again from
// the start, with a stagger flag of its own that is off; the cases that do
// so cannot repeat, so the loop ends within a few turns.
bool ArrangeBox(const ArrangeKind& kind, int32_t position, bool& runningStagger)
{
    try {
        ArrangeState& state = State();
        bool freshStagger = false;
        bool* stagger = &runningStagger;
        for (int turn = 0; turn < 8; ++turn) {
            const udtRectangle bounds = kind.bounds(*state.dbsArrangeSchema, position);
            const int32_t width = CheckedLong(int64_t(bounds.right) - bounds.left);
            const int32_t height = CheckedLong(int64_t(bounds.bottom) - bounds.top);
            if (state.blnEndOfSchema)
                return EndOfSchema(kind, position, bounds, width, height);
            udtRectangle page = state.dbsArrangeSchema->GetSchemaPageRectangle(state.lngCurrentPage);
            const int32_t border = CDatabaseSchema::bytBorderBuffer();
            if (IsBiggerThanPage(kind, page, width, height)) {
                const bool pageEmpty = state.lngCurrentLeft == int64_t(page.left) + border
                                       && state.lngCurrentTop == int64_t(page.top) + border;
                if (pageEmpty || NextPage(page)) {
                    freshStagger = false;
                    return PerfectFit(kind, position, page, bounds, width, height, freshStagger);
                }
                continue;   // no page left: the end-of-schema case
            }
            if (int64_t(state.lngCurrentLeft) + width + border > page.right) {
                NewRow(page);
                freshStagger = false;
                stagger = &freshStagger;
                continue;
            }
            if (int64_t(state.lngCurrentTop) + height + border > page.bottom) {
                NextPage(page);
                freshStagger = false;
                stagger = &freshStagger;
                continue;
            }
            return PerfectFit(kind, position, page, bounds, width, height, *stagger);
        }
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaFormatUtilities::") + QLatin1String(kind.procedure));
        return false;
    }
}

// Every box of a kind in collection order, stopping at the first that
// cannot be placed.
bool ArrangeKindBoxes(const ArrangeKind& kind)
{
    try {
        ArrangeState& state = State();
        const int32_t count = kind.count(*state.dbsArrangeSchema);
        if (count == 0)
            return true;
        const QString stem = QStringLiteral("Arranging ") + QLatin1String(kind.name);
        ShowArrangeStatus(stem + QStringLiteral(" 0%"));
        bool staggered = false;
        bool result = true;
        for (int32_t i = 1; i <= count; ++i) {
            if (state.blnArrangeShowStatus)
                SetStatusWithPercentage(stem, i, count);
            result = ArrangeBox(kind, i, staggered);
            if (!result)
                break;
            CatchUp(i, 25);
        }
        ShowArrangeStatus(stem + QStringLiteral(" 100%"));
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaFormatUtilities::Arrange") + QLatin1String(kind.name));
        return false;
    }
}

bool ArrangeDatabaseSchemaObjects()
{
    try {
        ArrangeState& state = State();
        CDatabaseSchema& document = *state.dbsArrangeSchema;
        if (document.lngTableCount() + document.lngViewCount() + document.lngCommentCount() == 0)
            return true;
        state.udtSchemaRectangle = document.GetSchemaRectangle(true);
        state.lngCurrentPage = 1;
        state.lngCurrentLeft = state.udtSchemaRectangle.left;
        state.lngCurrentTop = state.udtSchemaRectangle.top;
        ShowArrangeProgress(10);
        if (!ArrangeKindBoxes(kTables))
            return false;
        ShowArrangeProgress(20);
        if (!ArrangeKindBoxes(kViews))
            return false;
        ShowArrangeProgress(30);
        return ArrangeKindBoxes(kComments);
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaFormatUtilities::ArrangeDatabaseSchemaObjects"));
        return false;
    }
}

// The input box of the buffer question.
QString AskArrangeBuffer(const QString& defaultAnswer)
{
    const QString prompt = QStringLiteral("How much space would you like between your Schema Objects?")
                           + textconstants::CRLF + textconstants::CRLF
                           + QStringLiteral("Valid values are whole numbers between 20 and 200.");
    return DiagramDialogs().InputBox(prompt, QStringLiteral("Arrange Database Schema"), defaultAnswer);
}

} // namespace ArrangeLayout_

using namespace ArrangeLayout_;

uint8_t bytArrangeBuffer()
{
    return uint8_t(State().bytArrangeBuffer);
}

void Clear()
{
    ArrangeState& state = State();
    const int32_t buffer = state.bytArrangeBuffer;
    state = ArrangeState();
    state.bytArrangeBuffer = std::clamp(buffer, 20, 200);
}

bool IsValidUserArrangeBuffer(const QString& answer)
{
    try {
        if (answer.isEmpty()) {
            return MsgBox(QStringLiteral("Are you sure you want to cancel the Schema Arrangement?"),
                          vbYesNo | vbQuestion | vbDefaultButton1, QStringLiteral("Cancel Arrange Schema?"))
                   == vbYes;
        }
        if (answer.contains(QLatin1Char('.')))
            return false;
        int32_t value = 0;
        try {
            value = ReadDocumentWholeNumber(answer);
        } catch (const TwError& error) {
            if (error.number() == 13)   // not a number
                return false;
            throw;
        }
        return value >= 20 && value <= 200;
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaFormatUtilities::IsValidUserArrangeBuffer"));
        return false;
    }
}

bool GetUserArrangeBufferSize(bool prompt)
{
    try {
        if (!prompt) {
            State().bytArrangeBuffer = kDefaultBuffer;
            return true;
        }
        QString answer = AskArrangeBuffer(QString::number(kDefaultBuffer));
        while (!IsValidUserArrangeBuffer(answer))
            answer = AskArrangeBuffer(answer);
        if (answer.isEmpty())
            return false;
        State().bytArrangeBuffer = ReadDocumentWholeNumber(answer);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaFormatUtilities::GetUserArrangeBufferSize"));
        return false;
    }
}

bool ArrangeDatabaseSchema(CDatabaseSchema* document, bool showStatus, bool showProgress, bool prompt)
{
    if (Running())
        return false;
    Running() = true;
    int32_t previousPointer = -1;
    bool result = false;
    try {
        Clear();
        if (!document) {
            WriteLog(QStringLiteral("modDatabaseSchemaFormatUtilities::ArrangeDatabaseSchema().  Error.")
                         + QStringLiteral("Invalid Database Schema Object."),
                     true);
        } else if (!document->blnLockSchemaFormatting() && GetUserArrangeBufferSize(prompt)) {
            previousPointer = SetScreenMousePointer(vbHourglass);
            ArrangeState& state = State();
            state.dbsArrangeSchema = document;
            state.blnArrangeShowStatus = showStatus;
            state.blnArrangeShowProgress = showProgress;
            ShowArrangeProgress(0);
            DocumentArrangeOrder::SortObjectsForArrangement(*document, showStatus);
            ShowArrangeStatus(QStringLiteral("Arranging Database Schema"));
            ShowArrangeProgress(30);
            if (ArrangeDatabaseSchemaObjects()) {
                ShowArrangeProgress(60);
                if (document->ResetAllForeignKeyEndPoints()) {
                    ShowArrangeProgress(90);
                    DocumentRepair::RepairDisconnectedSchemaObjects(*document, document->GetPageSetup(), showStatus,
                                                              QStringLiteral("Validating Schema Object Locations"));
                    result = true;
                }
            }
            ShowArrangeStatus(result ? QStringLiteral("Arrange Database Schema Complete")
                                     : QStringLiteral("Arrange Database Schema Failed"));
            ShowArrangeProgress(100, true);
            if (result && state.blnEndOfSchema) {
                // The result shows behind the message.
                if (IDatabaseSchemaWindow* window = document->frmTarget())
                    window->DrawDatabaseSchema(false, false);
                MsgBox(QStringLiteral("There were not enough pages to properly arrange all of the objects.")
                           + textconstants::CRLF
                           + QStringLiteral("You may want to increase the page count or decrease the buffer and "
                                            "arrange again."),
                       vbOKOnly | vbInformation, QStringLiteral("End of Schema Reached!"));
                UserInterface().ProcessEvents();
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaFormatUtilities::ArrangeDatabaseSchema"));
        result = false;
    }
    if (previousPointer >= 0)
        SetScreenMousePointer(previousPointer);
    Clear();
    Running() = false;
    return result;
}

} // namespace modDatabaseSchemaFormatUtilities
