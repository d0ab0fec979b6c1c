// The rules of the from-object editor that need no window.
#include "modViewFromObjectEditorRules.h"

#include "CView.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"

using textconstants::CRLF;

namespace viewfromobjecteditor {

// The verb depends only on add, while the name and the alias each drop out on their own: adding
// Orders with alias " o " gives "Add Orders AS o", and editing with both empty gives "Edit From
// Object".
QString FromObjectCaption(bool add, const QString& entryName, const QString& alias)
{
    QString caption;
    if (add)
        caption = entryName.isEmpty() ? QStringLiteral("Add From Object") : QStringLiteral("Add ") + entryName;
    else
        caption = QStringLiteral("Edit ") + (entryName.isEmpty() ? QStringLiteral("From Object") : entryName);
    const QString trimmed = TrimBlanks(alias);
    // Tested after trimming, so an alias of blanks alone leaves no dangling " AS ".
    if (!trimmed.isEmpty())
        caption += QStringLiteral(" AS ") + trimmed;
    return caption;
}

// The checks do not stop at the first failure, so one call can return several lines.
QString FromObjectProblems(const CView& view, bool entryChosen, const QString& alias, const QString& presentAlias,
                           bool customAlias, bool joinTypeChosen)
{
    QString problems;
    if (!entryChosen)
        problems += QStringLiteral(" - You must select a Table or View.") + CRLF;
    if (view.IsDuplicateFromObjectAlias(alias, presentAlias))
        problems += QStringLiteral(" - The alias must be uniuqe.") + CRLF;
    // Applies to every alias, custom or not, unlike the two checks below.
    if (IsSQLServer2000ReservedWord(alias))
        problems += QStringLiteral(" - The alias must not be a SQL Server reserved word.") + CRLF;
    if (customAlias) {
        // Blank and leading digit exclude each other, so a custom alias adds at most one of these
        // lines.
        if (alias.isEmpty())
            problems += QStringLiteral(" - The Alias must not be blank.") + CRLF;
        else if (objectnames::BeginsWithDigit(alias))
            problems += QStringLiteral(" - The Alias must not start with a number.") + CRLF;
    }
    if (!joinTypeChosen)
        problems += QStringLiteral(" - You must select a Join Type.") + CRLF;
    return problems;
}

QString FromObjectErrorText(const QString& problems)
{
    // Trimming takes the leading space off the first problem line only; later lines keep theirs.
    // Empty problems would still give the heading.
    return QStringLiteral("You must repair the following error(s):") + CRLF + CRLF + TrimBlanks(problems);
}

} // namespace viewfromobjecteditor
