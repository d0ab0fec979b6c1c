#pragma once
// The decisions of the manage dialogs that need no window: the sort rule of
// their lists, the row texts, the enabling of the frame dialogs, their list
// keys, the refusal texts and the column fittings. The creation-order
// dialogs take their enabling, move targets and key map from the shared
// ordered-list commands (modListCommands), as the check-constraint list does.

#include "IManageDialogs.h"

#include <QString>

#include <cstdint>

namespace managedialogs {

// A row text with the "*" mark of an object not shown on the diagram.
QString MarkedText(const QString& name, bool displayed);

// "Clustered" (0), "NonClustered" (1), "" (-1); any other type is a
// failure (the index class never holds one).
QString IndexTypeText(int32_t indexType);

// The name display's row tool tip of a foreign key.
QString ForeignKeyTablesTip(const QString& childTable, const QString& parentTable, int32_t referenceCount);

// The refusals of Edit and Delete without a selection.
struct ManageRefusal {
    QString editText;
    QString editTitle;
    QString deleteText;
    QString deleteTitle;
};
ManageRefusal ManageDialogRefusal(enuManageDialog kind);
// The caption of a manage dialog ("Manage Tables").
QString ManageDialogCaption(enuManageDialog kind);

// ---- the frame dialogs (no creation order) ----
enum class FrameList { Tables, Comments, UniqueConstraints, Indexes, NamingConventions };
enum class FrameCommand { None, Add, Edit, Delete, Copy };
struct FrameKeyAction {
    FrameCommand command = FrameCommand::None;
    bool consumed = false;
    bool operator==(const FrameKeyAction&) const = default;
};
// The keys of the list (Qt key code, shift state 1 Shift, 2 Ctrl, 4 Alt).
FrameKeyAction MapFrameListKey(FrameList list, int key, int16_t shift);
// Edit and Delete (and Copy): by the selection (tables, comments, naming
// conventions) or by the rows (unique constraints, indexes).
bool FrameEditDeleteEnabled(FrameList list, int32_t rowCount, bool selected);

// ---- column fittings (twips) ----
// Manage Indexes after a fit: the name column's width, narrowed so that the
// type column stays within the list (listWidth W, name N, type T).
int32_t IndexTypeHeaderVisibleWidth(int32_t listWidth, int32_t nameWidth, int32_t typeWidth);
// Manage Indexes at the first activation: narrowed so that the type column
// ends within the list (typeLeft: its left edge).
int32_t IndexTypeVisibleWidth(int32_t listWidth, int32_t nameWidth, int32_t typeWidth, int32_t typeLeft);
// Manage Foreign Keys, table display: the widths of the two table columns
// when the three do not fit; false when they fit and nothing changes.
bool ForeignKeyTableColumnWidths(int32_t listWidth, int32_t childWidth, int32_t parentWidth, int32_t referenceWidth,
                                 int32_t referenceContentWidth, int32_t scrollBarWidth, int32_t& tableColumnWidth);

} // namespace managedialogs
