// The insert commands: one new object through its kind's editor, one undo step.

#include "frmDatabaseSchema.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "modGraphicsValues.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace {

// Positions count from 1, and 0 stands for no table. With two tables selected, position 2 gives
// the second one's ID and position 3 gives 0.
int32_t SelectedTableID(CDatabaseSchema& document, int32_t position)
{
    // Also covers an empty selection: InsertTrigger passes the count itself as the position, which
    // is then 0.
    if (position < 1 || position > document.lngSelectedTableCount())
        return 0;
    CTable* table = document.clsSelectedTable(position);
    return table ? table->lngTableID() : 0;
}

// The count doubles as the position of the last view, because positions start at 1; 0 means that
// no view is selected.
int32_t LastSelectedViewID(CDatabaseSchema& document)
{
    const int32_t count = document.lngSelectedViewCount();
    if (count < 1)
        return 0;
    CView* view = document.clsSelectedView(count);
    return view ? view->lngViewID() : 0;
}

} // namespace

// Turns the stored mouse offset, in zoomed canvas units, into a diagram position inside the border
// and writes the corrected offset back. The document must exist, as it is used unchecked.
void frmDatabaseSchema::ClampInsertPosition(int32_t& x, int32_t& y)
{
    // Used as a factor, not as a percentage: at 0.5 an offset of 100 becomes diagram position 200.
    const double zoom = sngZoomPercentage();
    const int32_t border = CDatabaseSchema::bytBorderBuffer();
    const int32_t width = m_dbsDatabaseSchema->lngWidth();
    const int32_t height = m_dbsDatabaseSchema->lngHeight();
    // In diagram units, so the border is 14 at every zoom.
    x = std::max(border, std::min(RoundHalfEven(lngMouseXOffset / zoom), width - border));
    // The border is applied last, so it wins in a document too small for both limits: at height 20
    // the upper limit is 6, yet y becomes 14.
    y = std::max(border, std::min(RoundHalfEven(lngMouseYOffset / zoom), height - border));
    // The stored offset follows the clamped position. At zoom 0.5 an offset of 4 gives 8, is
    // raised to 14 and is stored as 7, which leads to 14 again next time.
    lngMouseXOffset = RoundHalfEven(x * zoom);
    lngMouseYOffset = RoundHalfEven(y * zoom);
}

// The order of selection sets the direction: the first selected table is the child, the second the
// parent. With one table selected the parent stays 0.
void frmDatabaseSchema::InsertForeignKey(bool useSelection)
{
    RunCommand("InsertForeignKey", udtCommandFrame{}, [&] {
        CDatabaseSchema& document = *m_dbsDatabaseSchema;
        const int32_t child = useSelection ? SelectedTableID(document, 1) : 0;
        const int32_t parent = useSelection ? SelectedTableID(document, 2) : 0;
        return document.InsertForeignKeyByCreationOrder(0, true, child, parent, true, false);
    });
}

void frmDatabaseSchema::InsertComment()
{
    RunCommand("InsertComment", udtCommandFrame{}, [&] {
        int32_t x = 0;
        int32_t y = 0;
        ClampInsertPosition(x, y);
        return m_dbsDatabaseSchema->InsertComment(x, y, 1.0F);
    });
}

// Only the first selected table counts; further ones are ignored. Without a selection, or with
// useSelection False, the document receives 0.
void frmDatabaseSchema::InsertIndex(bool useSelection)
{
    RunCommand("InsertIndex", udtCommandFrame{}, [&] {
        return m_dbsDatabaseSchema->AddIndex(useSelection ? SelectedTableID(*m_dbsDatabaseSchema, 1) : 0);
    });
}

void frmDatabaseSchema::InsertRule()
{
    RunCommand("InsertRule", udtCommandFrame{}, [&] { return m_dbsDatabaseSchema->AddRule(); });
}

void frmDatabaseSchema::InsertType()
{
    RunCommand("InsertType", udtCommandFrame{}, [&] { return m_dbsDatabaseSchema->AddType(); });
}

void frmDatabaseSchema::InsertUniqueConstraint(bool useSelection)
{
    RunCommand("InsertUniqueConstraint", udtCommandFrame{}, [&] {
        return m_dbsDatabaseSchema->AddUniqueConstraint(useSelection ? SelectedTableID(*m_dbsDatabaseSchema, 1)
                                                                     : 0);
    });
}

void frmDatabaseSchema::InsertCheckConstraint(bool useSelection)
{
    RunCommand("InsertCheckConstraint", udtCommandFrame{}, [&] {
        return m_dbsDatabaseSchema->AddCheckConstraint(useSelection ? SelectedTableID(*m_dbsDatabaseSchema, 1)
                                                                    : 0);
    });
}

void frmDatabaseSchema::InsertStoredProcedure(bool useSelection)
{
    RunCommand("InsertStoredProcedure", udtCommandFrame{}, [&] {
        int32_t tableID = useSelection ? SelectedTableID(*m_dbsDatabaseSchema, 1) : 0;
        return m_dbsDatabaseSchema->AddStoredProcedure(tableID);
    });
}

void frmDatabaseSchema::InsertFunction()
{
    RunCommand("InsertFunction", udtCommandFrame{},
               [&] { return m_dbsDatabaseSchema->InsertFunctionByCreationOrder(-1, true); });
}

// The parent may be a table or a view, and a table takes precedence whatever the order of
// selection. With tables A and B and view V selected it is B; with V alone it is V.
void frmDatabaseSchema::InsertTrigger(bool useSelection)
{
    RunCommand("InsertTrigger", udtCommandFrame{}, [&] {
        CDatabaseSchema& document = *m_dbsDatabaseSchema;
        int32_t parent = 0;
        if (useSelection) {
            parent = SelectedTableID(document, document.lngSelectedTableCount());
            // An ID of 0 means no table was found, so only then are the views tried; with none
            // selected either, parent stays 0.
            if (parent == 0)
                parent = LastSelectedViewID(document);
        }
        return document.AddTrigger(parent);
    });
}

void frmDatabaseSchema::InsertTable(bool useSelection)
{
    // Leaving before RunCommand also skips the redraw below, so a gesture under way is not
    // disturbed by this command.
    if (lngMouseState != MouseStateIdle)
        return;
    // The answer is kept because a refused table still needs the redraw below when the selection
    // was used.
    const bool inserted = RunCommand("InsertTable", udtCommandFrame{}, [&] {
        int32_t x = 0;
        int32_t y = 0;
        ClampInsertPosition(x, y);
        return m_dbsDatabaseSchema->InsertTable(x, y, 1.0F, useSelection);
    });
    // The foreign keys of a refused table may have changed the selection's look.
    if (!inserted && useSelection)
        DrawDatabaseSchema(false, false);
}

// Unlike InsertTable, it has no gesture test of its own and adds no redraw after a refusal.
void frmDatabaseSchema::InsertView(bool useSelection)
{
    RunCommand("InsertView", udtCommandFrame{}, [&] {
        int32_t x = 0;
        int32_t y = 0;
        ClampInsertPosition(x, y);
        return m_dbsDatabaseSchema->InsertView(x, y, 1.0F, useSelection);
    });
}
