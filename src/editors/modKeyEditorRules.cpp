#include "modKeyEditorRules.h"

#include "modUtilities.h"

#include <algorithm>

namespace keyeditor {

using textconstants::CRLF;

void AppendProblem(QString& problems, const QString& line)
{
    problems += line + CRLF;
}

QString UniqueConstraintCaption(bool add, const QString& name)
{
    return (add ? QStringLiteral("Add Unique Constraint ") : QStringLiteral("Edit Unique Constraint ")) + name;
}

int UniqueConstraintRootLimit(const QString& prefix, const QString& suffix)
{
    return std::max<int>(0, 128 - static_cast<int>(prefix.size()) - static_cast<int>(suffix.size()));
}

udtNamingConventionItem CustomNamingItem(const QString& kind, const QString& prefix, const QString& suffix)
{
    udtNamingConventionItem item;
    item.strType = kind;
    item.strPrefix = prefix;
    item.strSuffix = suffix;
    return item;
}

QString ComposeUniqueConstraintName(const CNamingConvention& convention, const QString& root, bool custom,
                                    const QString& prefix, const QString& suffix)
{
    const QString trimmed = root.trimmed();
    if (!custom)
        return convention.Namize(QStringLiteral("UniqueConstraint"), trimmed, 1);
    return convention.CustomNamize(trimmed, CustomNamingItem(QStringLiteral("UniqueConstraint"), prefix, suffix), 1);
}

bool UniqueConstraintNameProblems(bool custom, const QString& cleanedRoot, const QString& composedName,
                                  const NameChecks& checks, QString& problems)
{
    if (!custom)
        return true;
    bool valid = true;
    if (cleanedRoot.isEmpty()) {
        AppendProblem(problems, QStringLiteral(" - Unique Constraint Root Name cannot be blank"));
        valid = false;
    }
    if (!composedName.isEmpty() && composedName.at(0) >= QLatin1Char('0') && composedName.at(0) <= QLatin1Char('9')) {
        AppendProblem(problems, QStringLiteral(" - Unique Constraint Name cannot begin with a number"));
        valid = false;
    }
    if (checks.isDuplicate && checks.isDuplicate(composedName)) {
        AppendProblem(problems, QStringLiteral(" - Unique Constraint Name must be unique"));
        valid = false;
    }
    if (checks.validateItem && !checks.validateItem(problems))
        valid = false;
    return valid;
}

QString UniqueConstraintProblems(const UniqueConstraintFacts& facts, const QString& nameProblems)
{
    QString problems;
    if (!facts.tableChosen)
        AppendProblem(problems, QStringLiteral(" - Table cannot be blank"));
    problems += nameProblems;
    if (facts.columnCount < 1)
        AppendProblem(problems, QStringLiteral(" - You must select at least one column to be unique"));
    if (facts.tableChosen && facts.clustered && facts.tableHasOtherClustered)
        AppendProblem(problems, QStringLiteral(" - The Table already has a Clustered Index"));
    return problems;
}

} // namespace keyeditor
