// The rules of the check-constraint editor and list that need no window.
#include "modCheckConstraintEditorRules.h"

#include "modTableEditorRules.h"
#include "modUtilities.h"

#include <Qt>

#include <algorithm>

using textconstants::CRLF;

namespace checkconstrainteditor {

QString CheckConstraintCaption(bool add, const QString& name)
{
    return (add ? QStringLiteral("Add Check Constraint ") : QStringLiteral("Edit Check Constraint ")) + name;
}

int32_t CheckConstraintRootLimit(int32_t prefixLength, int32_t suffixLength, int32_t tableReferenceCount)
{
    const int32_t constraints = std::max<int32_t>(0, tableReferenceCount - 1);
    const int32_t digits = static_cast<int32_t>(QString::number(constraints).size());
    return std::max<int32_t>(0, 128 - prefixLength - suffixLength - digits);
}

bool NameBoxTakesCharacter(NameBox box, int16_t character)
{
    if (box != NameBox::Root && character == '#')
        return true;
    if (box == NameBox::Suffix && character == '%')
        return true;
    return IsValidKey(character, true, box == NameBox::Root, true) != 0;
}

QString ConditionToStore(const QString& boxText)
{
    qsizetype first = 0;
    qsizetype last = boxText.size();
    while (first < last && boxText.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && boxText.at(last - 1) == QLatin1Char(' '))
        --last;
    return boxText.mid(first, last - first);
}

bool CustomNameLines(const QString& rootText, const QString& fullName, bool duplicate, QString& problems)
{
    bool valid = true;
    if (rootText.isEmpty()) {
        problems += QStringLiteral(" - Check Constraint Root Name cannot be blank.") + CRLF;
        valid = false;
    }
    if (!fullName.isEmpty() && fullName.at(0).isDigit()) {
        problems += QStringLiteral(" - Check Constraint Name cannot begin with a number.") + CRLF;
        valid = false;
    }
    if (duplicate) {
        problems += QStringLiteral(" - Check Constraint Name must be unique.") + CRLF;
        valid = false;
    }
    return valid;
}

bool TableLine(bool tableChosen, QString& problems)
{
    if (tableChosen)
        return true;
    problems += QStringLiteral(" - Table cannot be blank.") + CRLF;
    return false;
}

bool ConditionLine(const QString& storedCondition, QString& problems)
{
    if (!SuperTrim(storedCondition).isEmpty())
        return true;
    problems += QStringLiteral(" - Check SQL cannot be blank.") + CRLF;
    return false;
}

QString SyntaxCheckProblems(bool validParentTable, const QString& currentName, const QString& boxText)
{
    QString problems;
    if (!validParentTable)
        problems += QStringLiteral(" - You must select a Table for this Check Constraint.") + CRLF;
    if (currentName.isEmpty())
        problems += QStringLiteral(" - There must be a name for this Check Constraint.") + CRLF;
    if (SuperTrim(boxText).isEmpty())
        problems += QStringLiteral(" - There must be Check Constraint SQL.");
    return problems.isEmpty() ? QString() : SuperTrim(problems);
}

QString SyntaxCheckBoxText(const QString& problems)
{
    return QStringLiteral("To validate SQL syntax:") + CRLF + problems;
}

ListEnabling CheckConstraintListEnabling(bool alphabetical, int32_t rowCount, int32_t selected)
{
    ListEnabling enabling;
    const bool hasSelection = selected >= 1 && selected <= rowCount;
    enabling.edit = hasSelection;
    enabling.remove = hasSelection;
    if (alphabetical)
        return enabling;
    enabling.insert = true;
    const bool movable = hasSelection && rowCount > 1;
    enabling.moveToTop = movable && selected > 1;
    enabling.moveUp = enabling.moveToTop;
    enabling.moveDown = movable && selected < rowCount;
    enabling.moveToBottom = enabling.moveDown;
    return enabling;
}

int32_t MoveTarget(ListCommand move, int32_t position, int32_t count)
{
    switch (move) {
    case ListCommand::MoveToTop:
        return 1;
    case ListCommand::MoveUp:
        return position - 1;
    case ListCommand::MoveDown:
        return position + 1;
    case ListCommand::MoveToBottom:
        return count;
    default:
        return position;
    }
}

ListKeyAction MapCheckConstraintListKey(int key, int16_t shift, bool listKeys, const ListEnabling& enabled,
                                        bool alphabetical)
{
    constexpr int16_t Shift = 1;
    constexpr int16_t Ctrl = 2;
    constexpr int16_t CtrlShift = 3;
    const auto when = [](bool enabledButton, ListCommand command) {
        return enabledButton ? ListKeyAction{command, true} : ListKeyAction{};
    };
    if (listKeys) {
        if (alphabetical || shift != Ctrl)
            return {};
        switch (key) {
        case Qt::Key_Home:
            return when(enabled.moveToTop, ListCommand::MoveToTop);
        case Qt::Key_Up:
            return when(enabled.moveUp, ListCommand::MoveUp);
        case Qt::Key_Down:
            return when(enabled.moveDown, ListCommand::MoveDown);
        case Qt::Key_End:
            return when(enabled.moveToBottom, ListCommand::MoveToBottom);
        default:
            return {};
        }
    }
    switch (key) {
    case Qt::Key_I:
        if (shift == CtrlShift)
            return when(enabled.insert, ListCommand::InsertBefore);
        if (shift == Ctrl)
            return when(enabled.insert, ListCommand::InsertAfter);
        return {};
    case Qt::Key_Insert:
        return {enabled.insert ? (shift == Shift ? ListCommand::InsertBefore : ListCommand::InsertAfter)
                               : ListCommand::None,
                true};
    case Qt::Key_A:
        if (shift == CtrlShift)
            return {ListCommand::AddToTop, true};
        if (shift == Ctrl)
            return {ListCommand::AddToEnd, true};
        return {};
    case Qt::Key_E:
        return shift == Ctrl ? when(enabled.edit, ListCommand::Edit) : ListKeyAction{};
    case Qt::Key_D:
        return shift == Ctrl ? when(enabled.remove, ListCommand::Delete) : ListKeyAction{};
    case Qt::Key_Delete:
        return when(enabled.remove, ListCommand::Delete);
    default:
        return {};
    }
}

} // namespace checkconstrainteditor
