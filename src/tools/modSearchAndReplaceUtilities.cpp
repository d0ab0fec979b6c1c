// Search and replace over a document: expressions, substitution, the search of every kind and its rows.

#include "modSearchAndReplaceUtilities.h"

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modSearchAndReplaceInternal.h"
#include "modWriteLogUtilities.h"

#include <QRegularExpression>

#include <atomic>

namespace {

// Turns a search text into a regular expression, runs it over the texts of a document and writes
// one results row for each field that matches. A SearchDatabaseSchema procedure builds a
// CSearchScan, reads its objects and hands their fields to TestSearchField, which asks Test and
// passes a hit to AddResultToListView. A row carries the kind, the result type and the IDs from
// which the replace finds the field again; ReplaceAll and SubstituteReplacement do the
// substitution for it. The time budget is shared through the expression, so a slow pattern ends
// the loops early and keeps the rows already written. The search procedures catch and report their
// own failures.
std::atomic<int32_t> g_searchBudgetMilliseconds{0};
// Milliseconds, used while no positive value has been set.
constexpr int32_t kDefaultSearchBudget = 5000;
// Counts characters before the "..." is added, so a shortened match is 53 characters long and a
// text of exactly 50 stays whole.
constexpr int kMaximumMatchLength = 50;

} // namespace

// ---- budget and expression -----------------------------------------------------------------

CSearchBudget::CSearchBudget()
{
    // The clock runs from construction, so time spent between creating the budget and the first
    // match counts against it.
    m_timer.start();
}

// Clears the stopped flag as well as the clock: with the flag left set, Exhausted would go on
// answering true whatever time had passed.
void CSearchBudget::Restart()
{
    m_stopped = false;
    m_timer.restart();
}

// The answer latches: once true it stays true until Restart, even if the limit is raised
// meanwhile. The comparison is strict, so with the default limit 5000 ms elapsed is still within
// the budget and 5001 ms is not.
bool CSearchBudget::Exhausted()
{
    if (!m_stopped && m_timer.elapsed() > BudgetMilliseconds())
        m_stopped = true;
    return m_stopped;
}

// Read afresh at each check, so a new limit also applies to a budget that is already running.
// Zero, the initial value, and negative values select the default.
int32_t CSearchBudget::BudgetMilliseconds()
{
    const int32_t value = g_searchBudgetMilliseconds.load();
    return value > 0 ? value : kDefaultSearchBudget;
}

// Sets the limit for every budget in the process, not for one search; zero or less brings the
// default back.
void CSearchBudget::SetBudgetMilliseconds(int32_t milliseconds)
{
    g_searchBudgetMilliseconds.store(milliseconds);
}

// False means "no match found", which covers three other cases besides a plain miss: no expression
// prepared, a budget already spent, and a match the engine gave up. A caller that must tell them
// apart has to ask the budget. An invalid pattern raises error 5017 instead, but only while the
// budget lasts, because that check comes second.
bool CSearchExpression::Test(const QString& text)
{
    if (!regExp || budget->Exhausted())
        return false;
    if (!regExp->expression.isValid())
        RaiseError(5017, QStringLiteral("Syntax error in regular expression"));
    const QRegularExpressionMatch match = regExp->expression.match(regExp->Subject(text));
    // The pattern was found valid above, so an invalid match result means the engine gave up on
    // this text, for example at its match limit. Stopping the budget keeps the scan from running
    // the same pattern into further texts.
    if (!match.isValid()) {
        budget->Stop();
        return false;
    }
    return match.hasMatch();
}

// Builds the new text from alternating pieces: the unmatched stretch since the last match, then
// the substituted replacement. With the pattern \d+ and the replacement "#", "a1b22" grows as
// "a#", then "a#b#". Unlike Test it throws when time runs out, since a half-replaced text must not
// reach the document; the caller's text is never changed.
QString CSearchExpression::ReplaceAll(const QString& text, const QString& replacement)
{
    // RaiseObjectNotSet has to leave by an exception, because the next statement goes through the
    // pointer.
    if (!regExp)
        RaiseObjectNotSet();
    if (!regExp->expression.isValid())
        RaiseError(5017, QStringLiteral("Syntax error in regular expression"));
    if (budget->Exhausted())
        throw searchreplace::CPatternTooSlow();
    // Matching runs on the subject while the pieces are cut from the text at the same positions,
    // so Subject must keep the length and the place of every character.
    const QString subject = regExp->Subject(text);
    QString result;
    // End of the last match, up to which the text is already in the result. It differs from offset
    // after an empty match, where offset moves past a character that still has to be copied.
    qsizetype copied = 0;
    qsizetype offset = 0;
    // One match at a time, so that a match the engine abandons is seen; an
    // empty match moves on by one character (CR LF and surrogate pairs whole).
    while (offset <= subject.size()) {
        // The whole subject is passed with an offset rather than a shortened string, so \b and
        // lookbehind still see the characters before the starting point.
        const QRegularExpressionMatch match = regExp->expression.match(subject, offset);
        // The budget is asked after the match too, so one that succeeds but finishes late also
        // abandons the whole replacement.
        if (!match.isValid() || budget->Exhausted()) {
            budget->Stop();
            throw searchreplace::CPatternTooSlow();
        }
        if (!match.hasMatch())
            break;
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        // The original text is passed, not the subject, so captured groups come back with the
        // characters the document holds.
        result += SubstituteReplacement(match, text, replacement, useRegularExpression);
        copied = match.capturedEnd();
        // Without the global flag only the first match is replaced; the rest of the text is
        // appended unchanged after the loop.
        if (!regExp->global)
            break;
        offset = match.capturedEnd();
        // Without this step an empty match would be found at the same offset for ever. The pattern
        // x* with the replacement "-" turns "ab" into "-a-b-": matches at 0, 1 and 2, where the
        // last one, at the end of the text, leaves the loop.
        if (match.capturedLength() == 0) {
            if (offset >= subject.size())
                break;
            const bool pair = offset + 1 < subject.size()
                && ((subject.at(offset) == QLatin1Char('\r') && subject.at(offset + 1) == QLatin1Char('\n'))
                    || (subject.at(offset).isHighSurrogate() && subject.at(offset + 1).isLowSurrogate()));
            offset += pair ? 2 : 1;
        }
    }
    result += QStringView(text).mid(copied);
    return result;
}

// Composes the pattern from the inside out: literal text is escaped first, so the \b marks added
// around it keep their meaning. The whole-word search for "id" gives (*ANYCRLF)\bid\b.
QString SearchPattern(const QString& findText, bool regularExpression, bool wholeWord)
{
    QString pattern = regularExpression ? findText : EscapeRegularExpressionSequences(findText);
    if (wholeWord)
        pattern = QStringLiteral("\\b") + pattern + QStringLiteral("\\b");
    // PCRE accepts this option only at the very start of a pattern, so it goes on last, in front
    // of the \b. It makes CR, LF and CR LF all count as line ends.
    return QStringLiteral("(*ANYCRLF)") + pattern;
}

// Must run before Test or ReplaceAll, which find no expression otherwise. The search passes global
// as false, since one hit is enough for a row; the replace passes true to reach every match. An
// invalid pattern does not show here but at the first use, or in ValidateSearchPattern.
void PrepareSearchExpression(CSearchExpression& expression, const QString& findText, bool ignoreCase,
                             bool regularExpression, bool wholeWord, bool global)
{
    // The pattern is complete (escaped and enclosed) before it is handed on.
    InitializeRegularExpression(expression.regExp, SearchPattern(findText, regularExpression, wholeWord), global,
                                ignoreCase, true, true, false);
    // Decides later whether "$" markers in a replacement are expanded: after a plain text search
    // "$1" is inserted as typed.
    expression.useRegularExpression = regularExpression;
}

// Builds a throwaway expression exactly as a search would, so the verdict also covers the
// additions of SearchPattern. An invalid pattern is shown to the user with the engine's message,
// an unexpected failure goes to ReportFailure, and both return false.
bool ValidateSearchPattern(const QString& findText, bool ignoreCase, bool regularExpression, bool wholeWord)
{
    try {
        CSearchExpression expression;
        PrepareSearchExpression(expression, findText, ignoreCase, regularExpression, wholeWord, false);
        if (expression.regExp && expression.regExp->expression.isValid())
            return true;
        const QString error = expression.regExp ? expression.regExp->expression.errorString() : QString();
        MsgBox(QStringLiteral("The search text is not a valid regular expression:") + textconstants::CRLF + findText
                   + textconstants::CRLF + error,
               vbExclamation | vbOKOnly, QStringLiteral("Search Error"));
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::ValidateSearchPattern"));
        return false;
    }
}

// Expands $$, $&, $`, $' and $1 to $99 in one pass over the replacement. Inserted text is not
// scanned again, so a "$" that comes from the document stays as it is. A "$" that starts no known
// marker, or ends the replacement, is copied literally.
QString SubstituteReplacement(const QRegularExpressionMatch& match, const QString& subject,
                              const QString& replacement, bool markers)
{
    if (!markers || !replacement.contains(QLatin1Char('$')))
        return replacement;
    // Uses the number of groups in the pattern, not the last one that took part in the match. For
    // (a)|(b) matching "a", "$2" therefore counts as a group and becomes empty instead of staying
    // as "$2".
    const int groups = match.lastCapturedIndex() < 0 ? 0 : match.regularExpression().captureCount();
    // A group that took no part in the match has start -1 and yields an empty string.
    auto group = [&](int number) {
        return match.capturedStart(number) < 0 ? QString() : subject.mid(match.capturedStart(number), match.capturedLength(number));
    };
    QString out;
    const qsizetype n = replacement.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacement.at(i);
        if (c != QLatin1Char('$') || i + 1 >= n) {
            out += c;
            continue;
        }
        const QChar next = replacement.at(i + 1);
        if (next == QLatin1Char('$')) {
            out += QLatin1Char('$');
            // Skips the second "$", so "$$1" gives the literal "$1" and not the first group.
            ++i;
        } else if (next == QLatin1Char('&')) {
            out += group(0);
            ++i;
        } else if (next == QLatin1Char('`')) {
            out += subject.left(match.capturedStart());
            ++i;
        } else if (next == QLatin1Char('\'')) {
            out += subject.mid(match.capturedEnd());
            // The marker characters are skipped here and the loop adds one more, so a
            // two-character marker moves on by two in total.
            ++i;
        } else if (next.isDigit() && next.unicode() < 128) {
            const int first = next.unicode() - '0';
            const bool hasSecond = i + 2 < n && replacement.at(i + 2).isDigit() && replacement.at(i + 2).unicode() < 128;
            // The value -1 stands for "no second digit" and fails the range test below.
            const int both = hasSecond ? first * 10 + (replacement.at(i + 2).unicode() - '0') : -1;
            // Two digits win when such a group exists, otherwise one digit is taken and the other
            // stays as text. "$12" is group 12 in a pattern with 12 groups, but group 1 followed
            // by "2" in one with 3. "$01" is read as group 1.
            if (hasSecond && both >= 1 && both <= groups) {
                out += group(both);
                i += 2;
            } else if (first >= 1 && first <= groups) {
                out += group(first);
                ++i;
            } else {
                // Only the "$" is written and the index stays, so the digit follows as ordinary
                // text in the next round: "$0", or "$5" in a pattern with 3 groups, is kept as
                // typed.
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// Keeps the first width while the first two together are narrower than the list; otherwise the
// first gets what the others leave. With a list of 400, widths 300, 150 and 250 and a constant of
// 10, 400 - 150 - 10 leaves 240; the third exceeds half the list (200), so matchWidth is taken off
// instead of its own width. A matchWidth of 100 gives 140.
double FitFirstResultColumn(double listWidth, double width1, double width2, double width3, double constant,
                            double matchWidth)
{
    if (listWidth > width1 + width2)
        return width1;
    double result = listWidth - width2 - constant;
    if (width3 > listWidth * 0.5)
        result -= matchWidth;
    else
        result -= width3;
    return result;
}

// ---- rows --------------------------------------------------------------------------------

void AddResultToListView(ISearchResultSink& results, const QString& objectName, const QString& resultType,
                         int32_t objectType, const QString& match, int32_t objectID, int32_t subID)
{
    try {
        udtSearchResult row;
        row.strObjectName = objectName;
        row.strResultType = resultType;
        // The shortened match is for display only: the replace reads the text from the document
        // again and does not use this field.
        row.strMatch = match.size() > kMaximumMatchLength ? match.left(kMaximumMatchLength) + QStringLiteral("...")
                                                          : match;
        // Plain decimal text, because the replace parses the IDs back and raises a type mismatch
        // for anything else, including surrounding blanks.
        row.strObjectID = QString::number(objectID);
        row.strSubID = QString::number(subID);
        row.lngObjectType = objectType;
        results.AddSearchResult(row);
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::AddResultToListView"));
    }
}

// ---- search --------------------------------------------------------------------------------

namespace {

using searchreplace::CSearchScan;

// One field: a row when it holds a match.
void TestSearchField(CSearchScan& scan, const QString& text, const QString& objectName, const char* resultType,
                     int32_t kind, int32_t objectID, int32_t subID)
{
    if (scan.expression.Test(text))
        AddResultToListView(scan.results, objectName, QString::fromLatin1(resultType), kind, text, objectID, subID);
}

// Has its own catch, so a failure here still lets the foreign keys and unique constraints be
// searched. The loop stops between objects once the budget is spent.
void SearchCheckConstraintsScan(CSearchScan& scan)
{
    try {
        for (int32_t i = 1; i <= scan.document.lngCheckConstraintCount() && !scan.Stopped(); ++i) {
            const CCheckConstraint* constraint = scan.document.clsCheckConstraint(i);
            if (!constraint)
                continue;
            const udtCheckConstraintProperties record = constraint->udtCheckConstraintProperties();
            const QString name = constraint->strCheckConstraintName();
            const int32_t id = constraint->lngCheckConstraintID();
            // Only a name the user gave is searched; the SQL is searched either way and shown
            // under whatever name the constraint has.
            if (record.blnUseCustomName)
                TestSearchField(scan, name, name, "Check Constraint Name", enuSchemaObjectCheckConstraint, id, 0);
            TestSearchField(scan, record.strCheckConstraintSQL, name, "Check Constraint SQL",
                            enuSchemaObjectCheckConstraint, id, 0);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::SearchDatabaseSchemaCheckConstraints"));
    }
}

void SearchForeignKeysScan(CSearchScan& scan)
{
    try {
        for (int32_t i = 1; i <= scan.document.lngForeignKeyCount() && !scan.Stopped(); ++i) {
            const CForeignKey* key = scan.document.clsForeignKey(i);
            // The custom name is the only text searched in a foreign key, so a key without one is
            // skipped altogether.
            if (!key || !key->udtForeignKeyProperties().blnUseCustomName)
                continue;
            const QString name = key->strForeignKeyName();
            TestSearchField(scan, name, name, "Foreign Key Constraint Name", enuSchemaObjectForeignKey,
                            key->lngForeignKeyID(), 0);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::SearchDatabaseSchemaForeignKeys"));
    }
}

void SearchUniqueConstraintsScan(CSearchScan& scan)
{
    try {
        for (int32_t i = 1; i <= scan.document.lngUniqueConstraintCount() && !scan.Stopped(); ++i) {
            const CUniqueConstraint* constraint = scan.document.clsUniqueConstraint(i);
            if (!constraint || !constraint->udtUniqueConstraintProperties().blnUseCustomName)
                continue;
            const QString name = constraint->strUniqueConstraintName();
            TestSearchField(scan, name, name, "Unique Constraint Name", enuSchemaObjectUniqueConstraint,
                            constraint->lngUniqueConstraintID(), 0);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::SearchDatabaseSchemaUniqueConstraints"));
    }
}

// Up to three rows for each column, all with the table's ID and name. The column is given by its
// position, not by an ID of its own, so a row means whichever column stands at that position when
// the row is used.
void SearchTableColumnsScan(CSearchScan& scan, const CTable& table)
{
    try {
        const QString name = table.strTableName();
        const int32_t id = table.lngTableID();
        for (int32_t position = 1; position <= table.lngColumnCount() && !scan.Stopped(); ++position) {
            const CColumn* column = table.clsColumn(position);
            if (!column)
                continue;
            const udtColumnProperties record = column->udtColumnProperties();
            TestSearchField(scan, column->strColumnName(), name, "Table Column", enuSchemaObjectTable, id, position);
            TestSearchField(scan, record.strDefault, name, "Table Column Default", enuSchemaObjectTable, id,
                            position);
            TestSearchField(scan, record.strComputedValue, name, "Table Column Computed Value",
                            enuSchemaObjectTable, id, position);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::SearchDatabaseSchemaTableColumns"));
    }
}

// The page number travels as the object ID, which is where the replace looks for it. The rows show
// the schema's name, since a page has none of its own.
void SearchScriptPagesScan(CSearchScan& scan, bool before)
{
    try {
        const QString name = scan.document.strDatabaseSchemaName();
        for (int32_t page = 1; page <= ScriptPageCount && !scan.Stopped(); ++page) {
            const QString text = before ? scan.document.strBeforeScript(page) : scan.document.strAfterScript(page);
            if (before)
                TestSearchField(scan, text, name, "Before Script", enuSchemaObjectBeforeScript, page, 0);
            else
                TestSearchField(scan, text, name, "After Script", enuSchemaObjectAfterScript, page, 0);
        }
    } catch (...) {
        ReportFailure(before ? QStringLiteral("modSearchAndReplaceUtilities::SearchDatabaseSchemaBeforeScripts")
                             : QStringLiteral("modSearchAndReplaceUtilities::SearchDatabaseSchemaAfterScripts"));
    }
}

// A view sub-scan under its own name: a failure ends only that sub-scan.
template <typename Scan>
void RunViewSubScan(const char* procedure, Scan&& scan)
{
    try {
        scan();
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::") + QString::fromLatin1(procedure));
    }
}

// For a view that is put together from its parts: tests those parts rather than the complete SQL.
// The sub-scans run in the order in which their rows should appear, and each reports a failure
// under its own name while the next ones still run.
void SearchComposedView(CSearchScan& scan, const CView& view)
{
    const udtViewProperties record = view.udtViewProperties();
    const QString name = view.strViewName();
    const int32_t id = view.lngViewID();
    RunViewSubScan("SearchDatabaseSchemaViewName", [&] {
        if (record.blnUseCustomName)
            TestSearchField(scan, name, name, "View Name", enuSchemaObjectView, id, 0);
    });
    RunViewSubScan("SearchDatabaseSchemaViewDescription", [&] {
        TestSearchField(scan, record.strDescription, name, "View Description", enuSchemaObjectView, id, 0);
    });
    RunViewSubScan("SearchDatabaseSchemaViewOwner",
                   [&] { TestSearchField(scan, record.strOwner, name, "View Owner", enuSchemaObjectView, id, 0); });
    RunViewSubScan("SearchDatabaseSchemaViewFromObjects", [&] {
        for (int32_t position = 1; position <= view.lngFromObjectCount() && !scan.Stopped(); ++position) {
            const udtFromObject source = view.udtFromObject(position);
            // An alias that is not the user's own gives no row.
            if (source.blnUseCustomAlias)
                TestSearchField(scan, source.strAlias, name, "View From Object Alias", enuSchemaObjectView, id,
                                position);
        }
    });
    RunViewSubScan("SearchDatabaseSchemaViewColumns", [&] {
        for (int32_t position = 1; position <= view.lngColumnCount() && !scan.Stopped(); ++position) {
            const CViewColumn* column = view.clsColumn(position);
            if (!column)
                continue;
            if (column->udtColumnProperties().blnUseCustomName)
                TestSearchField(scan, column->strColumnName(), name, "View Column", enuSchemaObjectView, id, position);
            if (column->IsComputed())
                TestSearchField(scan, column->strComputedValue(), name, "Table Column Computed Value",
                                enuSchemaObjectView, id, position);
        }
    });
    RunViewSubScan("SearchDatabaseSchemaViewUserSQL", [&] {
        if (!scan.Stopped())
            TestSearchField(scan, record.strUserSQL, name, "View SQL", enuSchemaObjectView, id, 0);
    });
}

} // namespace

namespace searchreplace {

// A given budget replaces the one the expression starts with, so several procedures can run
// against one clock; null leaves the expression's own. The document and the sink are held by
// reference and have to outlive the scan.
CSearchScan::CSearchScan(CDatabaseSchema& schema, ISearchResultSink& sink, const QString& findText, bool ignoreCase,
                         bool regularExpression, bool wholeWord, CSearchBudget* budget)
    : document(schema), results(sink)
{
    if (budget)
        expression.budget = budget;
    PrepareSearchExpression(expression, findText, ignoreCase, regularExpression, wholeWord, false);
}

bool CSearchScan::Stopped()
{
    return expression.budget->Exhausted();
}

} // namespace searchreplace

// The frame the search procedures share. It relies on the parameter names document, results,
// findText, ignoreCase, regularExpression, wholeWord and budget, and provides scan to the body.
// The procedure name must be a string literal, as it is joined to the prefix. Commas in the body
// must stand inside parentheses: braces do not protect them, and a bare one would split the macro
// argument. With a shared budget already spent the procedure returns before it reads anything.
#define TW_SEARCH_PROCEDURE_BODY(procedure, body)                                                                 \
    try {                                                                                                         \
        CSearchScan scan(document, results, findText, ignoreCase, regularExpression, wholeWord, budget);          \
        if (scan.Stopped())                                                                                       \
            return;                                                                                               \
        body                                                                                                      \
    } catch (...) {                                                                                               \
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::" procedure));                                \
    }

void SearchDatabaseSchemaComments(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                  bool ignoreCase, bool regularExpression, bool wholeWord, bool selectedOnly,
                                  CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaComments", {
        for (int32_t i = 1; i <= document.lngCommentCount() && !scan.Stopped(); ++i) {
            const CComment* comment = document.clsComment(i);
            if (!comment || (selectedOnly && !comment->blnSelected()))
                continue;
            const QString title = comment->strCommentTitle();
            const QString text = comment->clsColumn();
            // Empty texts are left out, so a pattern that can match nothing, such as x*, gives no
            // row for a blank title or text.
            if (!title.isEmpty())
                TestSearchField(scan, title, title, "Comment Title", enuSchemaObjectComment, comment->lngCommentID(), 0);
            // A comment's text has no name of its own, so it serves as the object name too, there
            // at full length.
            if (!text.isEmpty())
                TestSearchField(scan, text, text, "Comment Text", enuSchemaObjectComment, comment->lngCommentID(), 0);
        }
    })
}

// The three scans share one expression and budget: when time runs out in one, the loops of the
// next end before their first object.
void SearchDatabaseSchemaConstraints(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                     bool ignoreCase, bool regularExpression, bool wholeWord, CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaConstraints", {
        SearchCheckConstraintsScan(scan);
        SearchForeignKeysScan(scan);
        SearchUniqueConstraintsScan(scan);
    })
}

// Like foreign keys, an index offers only its custom name.
void SearchDatabaseSchemaIndexes(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                 bool ignoreCase, bool regularExpression, bool wholeWord, CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaIndexes", {
        for (int32_t i = 1; i <= document.lngIndexCount() && !scan.Stopped(); ++i) {
            CIndex* index = document.clsIndex(i);
            if (!index || !index->udtIndexProperties().blnUseCustomName)
                continue;
            const QString name = index->strIndexName();
            TestSearchField(scan, name, name, "Index Name", enuSchemaObjectIndex, index->lngIndexID(), 0);
        }
    })
}

void SearchDatabaseSchemaTables(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                bool ignoreCase, bool regularExpression, bool wholeWord, bool selectedOnly,
                                CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaTables", {
        for (int32_t i = 1; i <= document.lngTableCount() && !scan.Stopped(); ++i) {
            const CTable* table = document.clsTable(i);
            if (!table || (selectedOnly && !table->blnSelected()))
                continue;
            const udtTableProperties record = table->udtTableProperties();
            const QString name = table->strTableName();
            const int32_t id = table->lngTableID();
            // Searches the root name but shows the full table name in the row, so the matched text
            // and the object name can differ.
            TestSearchField(scan, record.strRootName, name, "Table Name", enuSchemaObjectTable, id, 0);
            // Catches its own failures, so the description and owner are still searched when a
            // column cannot be read.
            SearchTableColumnsScan(scan, *table);
            TestSearchField(scan, record.strDescription, name, "Table Description", enuSchemaObjectTable, id, 0);
            TestSearchField(scan, record.strOwner, name, "Table Owner", enuSchemaObjectTable, id, 0);
        }
    })
}

void SearchDatabaseSchemaTriggers(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                  bool ignoreCase, bool regularExpression, bool wholeWord, CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaTriggers", {
        for (int32_t i = 1; i <= document.lngTriggerCount() && !scan.Stopped(); ++i) {
            const CTrigger* trigger = document.clsTrigger(i);
            if (!trigger)
                continue;
            const udtTriggerProperties record = trigger->udtTriggerProperties();
            const QString name = trigger->strTriggerName();
            const int32_t id = trigger->lngTriggerID();
            if (record.blnUseCustomName)
                TestSearchField(scan, name, name, "Trigger Name", enuSchemaObjectTrigger, id, 0);
            TestSearchField(scan, record.strTriggerSQL, name, "Trigger SQL", enuSchemaObjectTrigger, id, 0);
            TestSearchField(scan, record.strOwner, name, "Trigger Owner", enuSchemaObjectTrigger, id, 0);
        }
    })
}

// The name is tested without a custom-name condition, unlike those of triggers and indexes.
void SearchDatabaseSchemaTypes(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                               bool ignoreCase, bool regularExpression, bool wholeWord, CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaTypes", {
        for (int32_t i = 1; i <= document.lngTypeCount() && !scan.Stopped(); ++i) {
            const CType* type = document.clsType(i);
            if (!type)
                continue;
            const QString name = type->strTypeName();
            TestSearchField(scan, name, name, "Type Name", enuSchemaObjectType, type->lngTypeID(), 0);
            TestSearchField(scan, type->udtTypeProperties().strOwner, name, "Type Owner", enuSchemaObjectType,
                            type->lngTypeID(), 0);
        }
    })
}

// There is one set of properties and no object to look up, so both IDs are 0; the result type
// alone tells the name from the description.
void SearchDatabaseSchemaProperties(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                    bool ignoreCase, bool regularExpression, bool wholeWord, CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaProperties", {
        const udtDatabaseSchemaProperties record = document.udtDatabaseSchemaProperties();
        TestSearchField(scan, record.strName, record.strName, "Schema Name", enuSchemaObjectSchemaProperties, 0, 0);
        TestSearchField(scan, record.strDescription, record.strName, "Schema Description",
                        enuSchemaObjectSchemaProperties, 0, 0);
    })
}

// Before and after pages use the same page numbers, so the object type in the row is what keeps
// them apart.
void SearchDatabaseSchemaScripts(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                 bool ignoreCase, bool regularExpression, bool wholeWord, CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaScripts", {
        SearchScriptPagesScan(scan, true);
        SearchScriptPagesScan(scan, false);
    })
}

// Only the SQL is searched; the name just labels the row.
void SearchDatabaseSchemaStoredProcedures(CDatabaseSchema& document, ISearchResultSink& results,
                                          const QString& findText, bool ignoreCase, bool regularExpression,
                                          bool wholeWord, CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaStoredProcedures", {
        for (int32_t i = 1; i <= document.lngStoredProcedureCount() && !scan.Stopped(); ++i) {
            const CStoredProcedure* procedure = document.clsStoredProcedure(i);
            if (!procedure)
                continue;
            TestSearchField(scan, procedure->udtStoredProcedureProperties().strStoredProcedureSQL,
                            procedure->strStoredProcedureName(), "Stored Procedure SQL",
                            enuSchemaObjectStoredProcedure, procedure->lngStoredProcedureID(), 0);
        }
    })
}

void SearchDatabaseSchemaRules(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                               bool ignoreCase, bool regularExpression, bool wholeWord, CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaRules", {
        for (int32_t i = 1; i <= document.lngRuleCount() && !scan.Stopped(); ++i) {
            const CRule* rule = document.clsRule(i);
            if (!rule)
                continue;
            const QString name = rule->strRuleName();
            const int32_t id = rule->lngRuleID();
            TestSearchField(scan, name, name, "Rule Name", enuSchemaObjectRule, id, 0);
            TestSearchField(scan, rule->strRuleOwner(), name, "Rule Owner", enuSchemaObjectRule, id, 0);
            TestSearchField(scan, rule->strRuleSQL(), name, "Rule SQL", enuSchemaObjectRule, id, 0);
        }
    })
}

void SearchDatabaseSchemaFunctions(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                   bool ignoreCase, bool regularExpression, bool wholeWord, CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaFunctions", {
        for (int32_t i = 1; i <= document.lngFunctionCount() && !scan.Stopped(); ++i) {
            const CFunction* function = document.clsFunction(i);
            if (!function)
                continue;
            TestSearchField(scan, function->udtFunctionProperties().strFunctionSQL, function->strFunctionName(),
                            "Function SQL", enuSchemaObjectFunction, function->lngFunctionID(), 0);
        }
    })
}

void SearchDatabaseSchemaViews(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                               bool ignoreCase, bool regularExpression, bool wholeWord, bool selectedOnly,
                               CSearchBudget* budget)
{
    TW_SEARCH_PROCEDURE_BODY("SearchDatabaseSchemaViews", {
        for (int32_t i = 1; i <= document.lngViewCount() && !scan.Stopped(); ++i) {
            const CView* view = document.clsView(i);
            if (!view || (selectedOnly && !view->blnSelected()))
                continue;
            const udtViewProperties record = view->udtViewProperties();
            // A manually edited view is searched as one SQL text and any other view by its parts.
            // Both routes can give a "View SQL" row, from strViewSQL here and from strUserSQL in
            // SearchComposedView, but one view never takes both.
            if (record.blnManualEdit)
                TestSearchField(scan, record.strViewSQL, view->strViewName(), "View SQL", enuSchemaObjectView,
                                view->lngViewID(), 0);
            else
                SearchComposedView(scan, *view);
        }
    })
}

#undef TW_SEARCH_PROCEDURE_BODY
