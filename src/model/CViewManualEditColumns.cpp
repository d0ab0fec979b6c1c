// The column names of a hand-written view, read out of its CREATE VIEW
// statement: a best-effort scan of the explicit column list or of the select
// list, not a SQL parser. Its rules, misreadings of unusual statements
// included, are relied on by the diagram and the view-column editor.

#include "CView.h"

#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <memory>

namespace {

const QString kErrorEntry = QStringLiteral("**Error Parsing SQL Text**");

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Whether the word (ASCII letters) stands at the 0-based index of the text
// as a whole word: letters compared ignoring case, and no letter, digit or
// "_" right before or after it.
bool IsWordAt(const QString& text, qsizetype index, QLatin1StringView word)
{
    if (index < 0 || index + word.size() > text.size())
        return false;
    if (index > 0 && IsWordCharacter(text.at(index - 1)))
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = text.at(index + i).unicode();
        const char16_t folded = (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
        if (folded != char16_t(word.at(i).unicode()))
            return false;
    }
    const qsizetype after = index + word.size();
    return after >= text.size() || !IsWordCharacter(text.at(after));
}

qsizetype SkipBlanks(const QString& text, qsizetype index)
{
    while (index < text.size() && text.at(index) == QLatin1Char(' '))
        ++index;
    return index;
}

// The 0-based index just past the statement's CREATE VIEW header (the view
// name, owner-qualified and bracketed or quoted as written, and its optional
// column list); 0 when the text has no such header.
qsizetype EndOfCreateViewHeader(const QString& text)
{
    const QString part = QStringLiteral(R"((?:\[(?:[^\]]|\]\])*\]|"[^"]*"|[^\s.(\["]+))");
    const QString pattern = QStringLiteral(R"(\bCREATE\s+VIEW\s+)") + part + QStringLiteral(R"((?:\s*\.\s*)") + part
                            + QStringLiteral(R"()*(?:\s*\([^)]*\))?)");
    std::unique_ptr<CRegExp> expression;
    InitializeRegularExpression(expression, pattern, false, true, false, true, false);
    const std::vector<CRegExpMatch> matches = expression->Execute(text);
    if (matches.empty())
        return 0;
    return matches.front().position + matches.front().length;
}

// After the keyword SELECT: the 0-based index past an optional ALL or
// DISTINCT, then an optional TOP n or TOP (n) with optional PERCENT and WITH
// TIES; the index handed in when none of these stands there.
qsizetype SkipSelectModifiers(const QString& text, qsizetype index)
{
    qsizetype at = SkipBlanks(text, index);
    if (IsWordAt(text, at, QLatin1StringView("ALL")))
        index = at + 3;
    else if (IsWordAt(text, at, QLatin1StringView("DISTINCT")))
        index = at + 8;
    at = SkipBlanks(text, index);
    if (!IsWordAt(text, at, QLatin1StringView("TOP")))
        return index;
    qsizetype n = SkipBlanks(text, at + 3);
    if (n < text.size() && text.at(n) == QLatin1Char('(')) {
        int depth = 0;
        for (; n < text.size(); ++n) {
            if (text.at(n) == QLatin1Char('('))
                ++depth;
            else if (text.at(n) == QLatin1Char(')') && --depth == 0)
                break;
        }
        if (n >= text.size())
            return index;
        ++n;
    } else {
        const qsizetype digits = n;
        while (n < text.size() && (text.at(n).isDigit() || text.at(n) == QLatin1Char('.')))
            ++n;
        if (n == digits || (n < text.size() && IsWordCharacter(text.at(n))))
            return index;
    }
    index = n;
    at = SkipBlanks(text, index);
    if (IsWordAt(text, at, QLatin1StringView("PERCENT"))) {
        index = at + 7;
        at = SkipBlanks(text, index);
    }
    if (IsWordAt(text, at, QLatin1StringView("WITH"))) {
        const qsizetype ties = SkipBlanks(text, at + 4);
        if (IsWordAt(text, ties, QLatin1StringView("TIES")))
            index = ties + 4;
    }
    return index;
}

} // namespace

bool CView::ParseColumnsNamesFromViewSQL(const QString& text, QStringList& names, bool errorEntry)
{
    names.clear();
    try {
        const QString s = CleanSQL(text);
        if (!ParseColumnsNamesFromViewColumnListSQL(s, names))
            ParseColumnsNamesFromViewSelectSQL(s, names, true);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ParseColumnsNamesFromViewSQL"));
    }
    if (!names.isEmpty())
        return true;
    if (!errorEntry)
        return false;
    names = QStringList{kErrorEntry};
    return true;
}

bool CView::ParseColumnsNamesFromViewColumnListSQL(const QString& text, QStringList& names)
{
    try {
        std::unique_ptr<CRegExp> expression;
        InitializeRegularExpression(expression, QStringLiteral(R"(\(\s?(.+?)\s?\)\s?AS\s+SELECT\s+.+?\s+(FROM.+)$)"),
                                    false, true, false, true, false);
        const std::vector<CRegExpMatch> matches = expression->Execute(text);
        if (matches.empty() || matches.front().subMatches.size() < 2)
            return false;
        const CRegExpMatch& match = matches.front();
        return ParseColumnsNamesFromViewSelectSQL(
            QStringLiteral("AS SELECT ") + match.subMatches[0].value + QLatin1Char(' ') + match.subMatches[1].value,
            names, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ParseColumnsNamesFromViewColumnListSQL"));
        return false;
    }
}

bool CView::ParseColumnsNamesFromViewSelectSQL(const QString& text, QStringList& names, bool useAlias)
{
    bool appendedAny = false;
    try {
        // The select list begins after the first whole-word SELECT behind the
        // CREATE VIEW header; the modifiers after it are no columns and are
        // taken out of the text that is scanned.
        qsizetype select = EndOfCreateViewHeader(text);
        while (select < text.size() && !IsWordAt(text, select, QLatin1StringView("SELECT")))
            ++select;
        if (select >= text.size())
            return false;
        const qsizetype keywordEnd = select + 6;
        const QString p =
            text.left(keywordEnd) + QLatin1Char(' ') + text.mid(SkipSelectModifiers(text, keywordEnd));
        int32_t start = int32_t(keywordEnd) + 1;
        bool fromFound = false;
        bool appended = true;
        while (appended && !fromFound) {
            appended = false;
            const int32_t columnStart = FindColumnStart(p, start, fromFound);
            if (fromFound)
                break;
            // The stop scan begins at the column's first character, so that a
            // column opening with a quote ('p,q' AS pq) is read as one.
            const int32_t columnStop = FindColumnStop(p, columnStart, fromFound);
            if (columnStart > 0 && columnStop > 0) {
                start = columnStop + 1;
                QString name = ExtractColumnName(p, columnStart, columnStop, useAlias);
                if (name.size() > 128)
                    name = name.left(125) + QStringLiteral("...");
                names.append(name);
                appended = true;
                appendedAny = true;
            }
        }
        return appendedAny;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ParseColumnsNamesFromViewSelectSQL"));
        return appendedAny;
    }
}

int32_t CView::FindColumnStart(const QString& text, int32_t position, bool& fromFound)
{
    try {
        const int32_t length = int32_t(text.size());
        if (position < 1)
            return 0;
        QChar previous = position >= 2 && position - 1 <= length ? text.at(position - 2) : QChar();
        for (int32_t s = position; s < length; ++s) {
            if (CheckForStartOfFromClause(text, s, true)) {
                fromFound = true;
                return 0;
            }
            const QChar current = text.at(s - 1);
            if (current != QLatin1Char(' ') && (previous == QLatin1Char(' ') || previous == QLatin1Char(',')))
                return s;
            previous = current;
        }
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::FindColumnStart"));
        return 0;
    }
}

int32_t CView::FindColumnStop(const QString& text, int32_t position, bool& fromFound)
{
    try {
        const int32_t length = int32_t(text.size());
        bool singleQuote = false;
        bool doubleQuote = false;
        int32_t depth = 0;
        for (int32_t i = qMax(position, 1); i < length; ++i) {
            const QChar c = text.at(i - 1);
            if (c == QLatin1Char('\''))
                singleQuote = !singleQuote;
            else if (c == QLatin1Char('"'))
                doubleQuote = !doubleQuote;
            else if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && --depth < 0)
                depth = 0;
            if (singleQuote || doubleQuote || depth != 0)
                continue;
            if (c == QLatin1Char(','))
                return i;
            if (CheckForStartOfFromClause(text, i, true)) {
                fromFound = true;
                return i - 1;
            }
        }
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::FindColumnStop"));
        return 0;
    }
}

bool CView::CheckForStartOfFromClause(const QString& text, int32_t position, bool defaultResult)
{
    if (position == int32_t(text.size()))
        return defaultResult;
    // FROM only as a whole word: a column named FromDate or Afrodite goes on.
    return IsWordAt(text, qsizetype(position) - 1, QLatin1StringView("FROM"));
}

QString CView::ExtractColumnName(const QString& text, int32_t start, int32_t stop, bool useAlias)
{
    try {
        QString t = text.mid(start - 1, stop - start);
        if (useAlias)
            t = GetAlias(t);
        // The last part of a name of up to three dotted parts, as written: a
        // word with optional brackets, or a name in double quotes read whole
        // ('""' inside), so that "Order Lines".ProductID gives ProductID.
        static const QString part = QStringLiteral(R"((?:"(?:[^"]|"")+"|\[?\w+\]?))");
        static const QString pattern = QStringLiteral("((") + part + QStringLiteral("\\.)?(") + part
                                       + QStringLiteral("\\.)?(") + part + QStringLiteral("))");
        std::unique_ptr<CRegExp> expression;
        InitializeRegularExpression(expression, pattern, false, true, false, true, false);
        const std::vector<CRegExpMatch> matches = expression->Execute(t);
        if (!matches.empty() && matches.front().subMatches.size() >= 4)
            t = matches.front().subMatches[3].value;
        return TrimBlanks(t);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ExtractColumnName"));
        return QString();
    }
}

QString CView::GetAlias(const QString& columnText)
{
    try {
        std::unique_ptr<CRegExp> expression;
        InitializeRegularExpression(expression, QStringLiteral(R"( AS\s+(\w+\b)\s?$)"), false, true, false, true,
                                    false);
        const std::vector<CRegExpMatch> matches = expression->Execute(columnText);
        if (matches.empty() || matches.front().subMatches.empty())
            return columnText;
        return matches.front().subMatches[0].value;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GetAlias"));
        return columnText;
    }
}

QString CView::DisplayColumBuildParsedColumnNameStringnNames(const QStringList& names, bool errorText)
{
    if (names.isEmpty())
        return errorText ? kErrorEntry : QString();
    return names.join(textconstants::CRLF);
}

bool CView::IsValidColumnIndex(int32_t index) const
{
    return lngColumnCount() > 0 && index >= 1 && index <= lngColumnCount();
}
