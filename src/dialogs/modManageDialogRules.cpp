// The manage dialogs' decisions that need no window.
#include "modManageDialogRules.h"

#include <QtGlobal>

#include <cmath>
#include <stdexcept>

namespace managedialogs {

// Holds the manage dialogs' decisions as free functions that keep no state: texts for rows,
// captions and refusals, the mapping of list keys to commands, the enabling of commands, and
// column widths. Callers pass in plain values and apply the result to their widgets themselves. An
// unknown dialog kind or key gives an empty result, whereas an unknown index type throws.
QString MarkedText(const QString& name, bool displayed)
{
    return displayed ? name : name + QStringLiteral("*");
}

// A value other than -1, 0 and 1 throws instead of giving a blank cell, so code that fills rows
// with it needs a handler around the call.
QString IndexTypeText(int32_t indexType)
{
    switch (indexType) {
    case -1:
        return QString();
    case 0:
        return QStringLiteral("Clustered");
    case 1:
        return QStringLiteral("NonClustered");
    default:
        throw std::out_of_range("Invalid index type");
    }
}

// For child Orders, parent Customers and count 2 the tip reads "Child Table: Orders    Parent
// Table: Customers    Reference #: 2".
QString ForeignKeyTablesTip(const QString& childTable, const QString& parentTable, int32_t referenceCount)
{
    return QStringLiteral("Child Table: ") + childTable + QStringLiteral("    Parent Table: ") + parentTable +
           QStringLiteral("    Reference #: ") + QString::number(referenceCount);
}

ManageRefusal ManageDialogRefusal(enuManageDialog kind)
{
    // Builds the four texts in the field order of ManageRefusal. The title has its own kind text
    // because the two can differ: foreign keys use "Foreign Key" in the sentence and "ForeignKey"
    // in the title. An index gives "You must select an Index to edit." under "Edit Index Error".
    const auto refusal = [](const QString& article, const QString& kindText, const QString& titleKind) {
        return ManageRefusal{QStringLiteral("You must select ") + article + QStringLiteral(" ") + kindText +
                                 QStringLiteral(" to edit."),
                             QStringLiteral("Edit ") + titleKind + QStringLiteral(" Error"),
                             QStringLiteral("You must select ") + article + QStringLiteral(" ") + kindText +
                                 QStringLiteral(" to delete."),
                             QStringLiteral("Delete ") + titleKind + QStringLiteral(" Error")};
    };
    const QString a = QStringLiteral("a");
    switch (kind) {
    case enuManageDialog::Tables:
        return refusal(a, QStringLiteral("Table"), QStringLiteral("Table"));
    case enuManageDialog::Comments:
        return refusal(a, QStringLiteral("Comment"), QStringLiteral("Comment"));
    case enuManageDialog::UniqueConstraints:
        return refusal(a, QStringLiteral("Unique Constraint"), QStringLiteral("Unique Constraint"));
    case enuManageDialog::Indexes:
        return refusal(QStringLiteral("an"), QStringLiteral("Index"), QStringLiteral("Index"));
    case enuManageDialog::ForeignKeys:
        return refusal(a, QStringLiteral("Foreign Key"), QStringLiteral("ForeignKey"));
    case enuManageDialog::Views:
        return refusal(a, QStringLiteral("View"), QStringLiteral("View"));
    case enuManageDialog::Triggers:
        return refusal(a, QStringLiteral("Trigger"), QStringLiteral("Trigger"));
    case enuManageDialog::StoredProcedures:
        return refusal(a, QStringLiteral("Stored Procedure"), QStringLiteral("Stored Procedure"));
    case enuManageDialog::Functions:
        return refusal(a, QStringLiteral("Function"), QStringLiteral("Function"));
    default:
        // Another kind gets four empty texts.
        return {};
    }
}

QString ManageDialogCaption(enuManageDialog kind)
{
    switch (kind) {
    case enuManageDialog::Tables:
        return QStringLiteral("Manage Tables");
    case enuManageDialog::Comments:
        return QStringLiteral("Manage Comments");
    case enuManageDialog::UniqueConstraints:
        return QStringLiteral("Manage Unique Constraints");
    case enuManageDialog::Indexes:
        return QStringLiteral("Manage Indexes");
    case enuManageDialog::ForeignKeys:
        return QStringLiteral("Manage Foreign Keys");
    case enuManageDialog::Views:
        return QStringLiteral("Manage Views");
    case enuManageDialog::Triggers:
        return QStringLiteral("Manage Triggers");
    case enuManageDialog::StoredProcedures:
        return QStringLiteral("Manage Stored Procedures");
    case enuManageDialog::Functions:
        return QStringLiteral("Manage Functions");
    default:
        return {};
    }
}

// The shift state is compared as a whole, so Ctrl+A (2) adds while Ctrl+Shift+A (3) does nothing.
// The result names the command and whether the key is to be swallowed; running it is left to the
// caller.
FrameKeyAction MapFrameListKey(FrameList list, int key, int16_t shift)
{
    constexpr int16_t Ctrl = 2;
    // Ctrl+A, Ctrl+E, Ctrl+D (and Ctrl+C in the naming-convention manager):
    // consumed everywhere but in Manage Unique Constraints.
    const bool consumesLetters = list != FrameList::UniqueConstraints;
    const auto letter = [&](FrameCommand command) {
        return shift == Ctrl ? FrameKeyAction{command, consumesLetters} : FrameKeyAction{};
    };
    switch (key) {
    case Qt::Key_A:
        return letter(FrameCommand::Add);
    case Qt::Key_E:
        return letter(FrameCommand::Edit);
    case Qt::Key_D:
        return letter(FrameCommand::Delete);
    case Qt::Key_C:
        // Copy exists in the naming-convention list alone; elsewhere Ctrl+C comes back unmapped
        // and unconsumed.
        return list == FrameList::NamingConventions ? letter(FrameCommand::Copy) : FrameKeyAction{};
    case Qt::Key_Delete:
        // Delete ignores the shift state except in the unique constraint list, where exactly Ctrl
        // blocks it; Shift+Delete (1) still deletes there. Comments and indexes also consume the
        // key, the other lists let it pass on.
        switch (list) {
        case FrameList::Tables:
        case FrameList::NamingConventions:
            return {FrameCommand::Delete, false};
        case FrameList::UniqueConstraints:
            return shift == Ctrl ? FrameKeyAction{} : FrameKeyAction{FrameCommand::Delete, false};
        case FrameList::Comments:
        case FrameList::Indexes:
            return {FrameCommand::Delete, true};
        }
        return {};
    default:
        return {};
    }
}

// Unique constraints and indexes disregard the selection: with 3 rows and none selected the result
// is true for them and false for tables. Their commands can therefore be started without a
// selection, the case the refusal texts are for.
bool FrameEditDeleteEnabled(FrameList list, int32_t rowCount, bool selected)
{
    switch (list) {
    case FrameList::UniqueConstraints:
    case FrameList::Indexes:
        return rowCount > 0;
    default:
        return selected && rowCount > 0;
    }
}

// With a list of 3000, a type column of 1000 and a name column of 2500, the 2000 left is too
// little and the name gets 3000 - 1055 = 1945. A name column of 1800, or of exactly 2000, is
// returned unchanged.
int32_t IndexTypeHeaderVisibleWidth(int32_t listWidth, int32_t nameWidth, int32_t typeWidth)
{
    if (listWidth - typeWidth < nameWidth)
        return listWidth - (typeWidth + 55);
    return nameWidth;
}

// Tests the type column's left edge instead of the name width and subtracts no extra 55: list
// 3000, type 1000 and left edge 2400 give 2000, while a left edge of 2000 keeps nameWidth.
int32_t IndexTypeVisibleWidth(int32_t listWidth, int32_t nameWidth, int32_t typeWidth, int32_t typeLeft)
{
    if (listWidth - typeWidth < typeLeft)
        return listWidth - typeWidth;
    return nameWidth;
}

bool ForeignKeyTableColumnWidths(int32_t listWidth, int32_t childWidth, int32_t parentWidth, int32_t referenceWidth,
                                 int32_t referenceContentWidth, int32_t scrollBarWidth, int32_t& tableColumnWidth)
{
    // An exact fit counts as fitting; tableColumnWidth is not written in that case, so the caller
    // must check the result first.
    if (listWidth >= childWidth + parentWidth + referenceWidth)
        return false;
    const int32_t available = listWidth - referenceContentWidth - scrollBarWidth;
    // Both table columns share this width. List 5000, reference content 1200 and scroll bar 255
    // leave 3545; half is 1772.5, which nearbyint takes to the even 1772 in the default rounding
    // mode.
    tableColumnWidth = static_cast<int32_t>(std::nearbyint(available / 2.0));
    return true;
}

} // namespace managedialogs
