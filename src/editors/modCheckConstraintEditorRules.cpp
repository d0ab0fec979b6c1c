// The rules of the check-constraint editor and list that need no window.
#include "modCheckConstraintEditorRules.h"

#include "modSQLUtilities.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"

#include <algorithm>

using textconstants::CRLF;

namespace checkconstrainteditor {

// Works out captions, length limits, accepted characters and problem lines for check constraints
// from plain values, without touching a control. The functions that check for OK append their
// lines to the caller's problems text and return whether they found nothing, so calls can be
// chained and the text shown once at the end. No state is kept between calls.
QString CheckConstraintCaption(bool add, const QString& name)
{
    return (add ? QStringLiteral("Add Check Constraint ") : QStringLiteral("Edit Check Constraint ")) + name;
}

int32_t CheckConstraintRootLimit(int32_t prefixLength, int32_t suffixLength, int32_t tableReferenceCount)
{
    // A count of 0 would give -1, so it is raised to 0, which still takes one digit. With a prefix
    // of 3, no suffix and a count of 11, there are 10 constraints and two digits: 128 - 3 - 0 - 2
    // = 123.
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
    // The test against first stops this loop on a text of spaces only, where the first loop has
    // already reached the end; the result is then empty.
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
    // This looks at the full name, not the root, so a digit that comes from the prefix is refused
    // too. The emptiness test has to come first because at(0) needs a character. None of the three
    // checks ends the function, so one call can add several lines.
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
    // A blank condition returns at once and so gets one line only. The text passed on is measured
    // trimmed but is not changed.
    if (SuperTrim(storedCondition).isEmpty()) {
        problems += QStringLiteral(" - Check SQL cannot be blank.") + CRLF;
        return false;
    }
    if (HoldsUnclosedSQLBlockComment(storedCondition)) {
        problems += QStringLiteral(" - ") + UnclosedSQLBlockCommentText(QStringLiteral("Check SQL")) + CRLF;
        return false;
    }
    return true;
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

} // namespace checkconstrainteditor
