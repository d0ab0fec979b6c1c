#pragma once
// The layout work behind the document's Arrange, Align, Center and Spacing
// commands. The document's members (CDatabaseSchemaArrange.cpp,
// CDatabaseSchemaFormat.cpp) guard against the formatting lock, wrap the
// work in a snapshot that is put back when it reports false and refresh the
// Format commands; the procedures here move the boxes and end with the
// repair of boxes outside the pages. The group is a namespace because some
// of its names (Clear, ArrangeDatabaseSchema) are the document's as well.
//
// Files: modDatabaseSchemaFormatUtilitiesArrange.cpp (automatic
// arrangement), *Align.cpp (alignment), *Center.cpp (centring),
// *Spacing.cpp (spacing).

#include "udtRectangle.h"

#include <QString>
#include <cstdint>
#include <vector>

class CDatabaseSchema;

namespace modDatabaseSchemaFormatUtilities {

// ---- Automatic arrangement -------------------------------------------------
// Every box is placed in rows across the pages, page after page, tables,
// then views, then comments, in arrangement order, the buffer between them;
// boxes bigger than a page start a page of their own, and when no page is
// left the rest go to the bottom-right corner of the last page. Then every
// foreign key is laid out anew and boxes outside the pages are repaired.
// One arrangement runs at a time: a second one started meanwhile is refused.

// The space between boxes asked for (or 75), held to 20 to 200.
uint8_t bytArrangeBuffer();
// Group entry: false with no document, under the formatting lock (before
// anything is asked), on a cancelled prompt and when any step fails.
bool ArrangeDatabaseSchema(CDatabaseSchema* document, bool showStatus, bool showProgress, bool prompt);
// Forgets the run's document, switches, cursor and page.
void Clear();
// Without prompt the buffer is 75; with it the input box asks until an
// answer is accepted. False (buffer unchanged) after a confirmed cancel.
bool GetUserArrangeBufferSize(bool prompt);
// A whole number from 20 to 200 (blanks around it allowed, no "."); an
// empty answer asks whether to cancel, Yes accepting it.
bool IsValidUserArrangeBuffer(const QString& answer);

// ---- Alignment -------------------------------------------------------------
// Each entry aligns every selected box on the reference value and repairs;
// false without two boxes selected, under the lock or when a move fails.
bool LeftAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document);
bool CenterAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document);
bool RightAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document);
bool TopAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document);
bool MiddleAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document);
bool BottomAlignSelectedDatabaseSchemaObjects(CDatabaseSchema* document);
// The reference values: taken from the last selected box of the kind hit
// last (tables, views, comments), else of the first kind with a selection;
// 0 with nothing selected.
int32_t GetLeftAlignLeft(CDatabaseSchema* document);
int32_t GetCenterAlignCenter(CDatabaseSchema* document);
int32_t GetRightAlignRight(CDatabaseSchema* document);
int32_t GetTopAlignTop(CDatabaseSchema* document);
int32_t GetMiddleAlignMiddle(CDatabaseSchema* document);
int32_t GetBottomAlignBottom(CDatabaseSchema* document);

// ---- Centring --------------------------------------------------------------
// The selection moves as one block to the middle of the page that holds it
// (all selected boxes on one page, else the "Format Error" box) or of the
// page grid, then the repair runs.
bool CenterSelectedDatabaseSchemaObjectsInPageHorizontal(CDatabaseSchema* document);
bool CenterSelectedDatabaseSchemaObjectsInPageVertical(CDatabaseSchema* document);
bool CenterSelectedDatabaseSchemaObjectsInSchemaHorizontal(CDatabaseSchema* document);
bool CenterSelectedDatabaseSchemaObjectsInSchemaVertical(CDatabaseSchema* document);

// ---- Spacing ---------------------------------------------------------------
// One selected box: its ID, its kind code (11 table, 4 comment, 15 view)
// and its bounding rectangle (right and bottom inside) when the list was
// built.
struct udtSpacingItem {
    int32_t lngObjectID = 0;
    int32_t lngObjectType = 0;
    udtRectangle udtBoundingRectangle;
};
// The spacing list: element 0 unused, the boxes at 1 to n.
using SpacingItems = std::vector<udtSpacingItem>;

bool SpaceSelectedDatabaseSchemaObjects_HorizontalMakeEqual(CDatabaseSchema* document);
bool SpaceSelectedDatabaseSchemaObjects_HorizontalIncrease(CDatabaseSchema* document);
bool SpaceSelectedDatabaseSchemaObjects_HorizontalDecrease(CDatabaseSchema* document);
bool SpaceSelectedDatabaseSchemaObjects_HorizontalRemove(CDatabaseSchema* document);
bool SpaceSelectedDatabaseSchemaObjects_VerticalMakeEqual(CDatabaseSchema* document);
bool SpaceSelectedDatabaseSchemaObjects_VerticalIncrease(CDatabaseSchema* document);
bool SpaceSelectedDatabaseSchemaObjects_VerticalDecrease(CDatabaseSchema* document);
bool SpaceSelectedDatabaseSchemaObjects_VerticalRemove(CDatabaseSchema* document);
// The selected tables, comments and views, sorted across (by left, equal
// lefts by top) or down (by top, equal tops by left), ties in that order of
// kinds; false with nothing selected.
bool BuildSelectedObjectSpacingArray(CDatabaseSchema* document, SpacingItems& items, bool horizontal);
// The distance from one box's right (bottom) to the next one's left (top)
// that spreads the boxes evenly between the first and the last: (the span
// less the widths) / (n - 1), halves to the even neighbour; -1 on failure.
int32_t CalculateHorizontalSpacingOffset(const SpacingItems& items);
int32_t CalculateVerticalSpacingOffset(const SpacingItems& items);

} // namespace modDatabaseSchemaFormatUtilities
