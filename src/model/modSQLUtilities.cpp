// SQL text helpers: reserved words, identifiers, comments, names in SQL and CREATE heads.
#include "modSQLUtilities.h"

#include "modSQLUtilitiesInternal.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QSet>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The SQL Server 2000 reserved words, upper case, separated by ",". FALSE and
// TRUE stand at the end, after the alphabetical run.
const char16_t kReservedWords[] =
    u"ABSOLUTE,ACTION,ADA,ADD,ADMIN,AFTER,AGGREGATE,ALIAS,ALL,ALLOCATE,ALTER,AND,ANY,ARE,ARRAY,AS,ASC,"
    u"ASSERTION,AT,AUTHORIZATION,AVG,BACKUP,BEFORE,BEGIN,BETWEEN,BINARY,BIT,BIT_LENGTH,BLOB,BOOLEAN,BOTH,"
    u"BREADTH,BREAK,BROWSE,BULK,BY,CALL,CASCADE,CASCADED,CASE,CAST,CATALOG,CHAR,CHAR_LENGTH,CHARACTER,"
    u"CHARACTER_LENGTH,CHECK,CHECKPOINT,CLASS,CLOB,CLOSE,CLUSTERED,COALESCE,COLLATE,COLLATION,COLUMN,COMMIT,"
    u"COMPLETION,COMPUTE,CONNECT,CONNECTION,CONSTRAINT,CONSTRAINTS,CONSTRUCTOR,CONTAINS,CONTAINSTABLE,"
    u"CONTINUE,CONVERT,CORRESPONDING,COUNT,CREATE,CROSS,CUBE,CURRENT,CURRENT_DATE,CURRENT_PATH,CURRENT_ROLE,"
    u"CURRENT_TIME,CURRENT_TIMESTAMP,CURRENT_USER,CURSOR,CYCLE,DATA,DATABASE,DATE,DAY,DBCC,DEALLOCATE,DEC,"
    u"DECIMAL,DECLARE,DEFAULT,DEFERRABLE,DEFERRED,DELETE,DENY,DEPTH,DEREF,DESC,DESCRIBE,DESCRIPTOR,DESTROY,"
    u"DESTRUCTOR,DETERMINISTIC,DIAGNOSTICS,DICTIONARY,DISCONNECT,DISK,DISTINCT,DISTRIBUTED,DOMAIN,DOUBLE,"
    u"DROP,DUMMY,DUMP,DYNAMIC,EACH,ELSE,END,END-EXEC,EQUALS,ERRLVL,ESCAPE,EVERY,EXCEPT,EXCEPTION,EXEC,"
    u"EXECUTE,EXISTS,EXIT,EXTERNAL,EXTRACT,FETCH,FILE,FILLFACTOR,FIRST,FLOAT,FOR,FOREIGN,FORTRAN,FOUND,FREE,"
    u"FREETEXT,FREETEXTTABLE,FROM,FULL,FUNCTION,GENERAL,GET,GLOBAL,GO,GOTO,GRANT,GROUP,GROUPING,HAVING,"
    u"HOLDLOCK,HOST,HOUR,IDENTITY,IDENTITY_INSERT,IDENTITYCOL,IF,IGNORE,IMMEDIATE,IN,INCLUDE,INDEX,INDICATOR,"
    u"INITIALIZE,INITIALLY,INNER,INOUT,INPUT,INSENSITIVE,INSERT,INT,INTEGER,INTERSECT,INTERVAL,INTO,IS,"
    u"ISOLATION,ITERATE,JOIN,KEY,KILL,LANGUAGE,LARGE,LAST,LATERAL,LEADING,LEFT,LESS,LEVEL,LIKE,LIMIT,LINENO,"
    u"LOAD,LOCAL,LOCALTIME,LOCALTIMESTAMP,LOCATOR,LOWER,MAP,MATCH,MAX,MIN,MINUTE,MODIFIES,MODIFY,MODULE,"
    u"MONTH,NAMES,NATIONAL,NATURAL,NCHAR,NCLOB,NEW,NEXT,NO,NOCHECK,NONCLUSTERED,NONE,NOT,NULL,NULLIF,"
    u"NUMERIC,OBJECT,OCTET_LENGTH,OF,OFF,OFFSETS,OLD,ON,ONLY,OPEN,OPENDATASOURCE,OPENQUERY,OPENROWSET,"
    u"OPENXML,OPERATION,OPTION,OR,ORDER,ORDINALITY,OUT,OUTER,OUTPUT,OVER,OVERLAPS,PAD,PARAMETER,PARAMETERS,"
    u"PARTIAL,PASCAL,PATH,PERCENT,PLAN,POSITION,POSTFIX,PRECISION,PREFIX,PREORDER,PREPARE,PRESERVE,PRIMARY,"
    u"PRINT,PRIOR,PRIVILEGES,PROC,PROCEDURE,PUBLIC,RAISERROR,READ,READS,READTEXT,REAL,RECONFIGURE,RECURSIVE,"
    u"REF,REFERENCES,REFERENCING,RELATIVE,REPLICATION,RESTORE,RESTRICT,RESULT,RETURN,RETURNS,REVOKE,RIGHT,"
    u"ROLE,ROLLBACK,ROLLUP,ROUTINE,ROW,ROWCOUNT,ROWGUIDCOL,ROWS,RULE,SAVE,SAVEPOINT,SCHEMA,SCOPE,SCROLL,"
    u"SEARCH,SECOND,SECTION,SELECT,SEQUENCE,SESSION,SESSION_USER,SET,SETS,SETUSER,SHUTDOWN,SIZE,SMALLINT,"
    u"SOME,SPACE,SPECIFIC,SPECIFICTYPE,SQL,SQLCA,SQLCODE,SQLERROR,SQLEXCEPTION,SQLSTATE,SQLWARNING,START,"
    u"STATE,STATEMENT,STATIC,STATISTICS,STRUCTURE,SUBSTRING,SUM,SYSTEM_USER,TABLE,TEMPORARY,TERMINATE,"
    u"TEXTSIZE,THAN,THEN,TIME,TIMESTAMP,TIMEZONE_HOUR,TIMEZONE_MINUTE,TO,TOP,TRAILING,TRAN,TRANSACTION,"
    u"TRANSLATE,TRANSLATION,TREAT,TRIGGER,TRIM,TRUNCATE,TSEQUAL,UNDER,UNION,UNIQUE,UNKNOWN,UNNEST,UPDATE,"
    u"UPDATETEXT,UPPER,USAGE,USE,USER,USING,VALUE,VALUES,VARCHAR,VARIABLE,VARYING,VIEW,WAITFOR,WHEN,"
    u"WHENEVER,WHERE,WHILE,WITH,WITHOUT,WORK,WRITE,WRITETEXT,YEAR,ZONE,FALSE,TRUE";

// The reserved words that later SQL Server versions added to the 2000 list,
// upper case, separated by ",". With the 2000 list they make the current
// list of SQL Server reserved keywords, which the identifier writer brackets.
const char16_t kLaterReservedWords[] =
    u"MERGE,PIVOT,UNPIVOT,REVERT,TABLESAMPLE,SECURITYAUDIT,SEMANTICKEYPHRASETABLE,"
    u"SEMANTICSIMILARITYDETAILSTABLE,SEMANTICSIMILARITYTABLE,TRY_CONVERT,WITHIN";

// The words in their stored order, and the same words as keys that compare
// the way IsSameText mode 1 does (SameTextKey), for the lookup.
struct ReservedWordArray {
    QStringList words;
    QSet<QString> keys;
    bool built = false;
};

ReservedWordArray BuildArray()
{
    ReservedWordArray array;
    try {
        array.words = QString::fromUtf16(kReservedWords).split(QLatin1Char(','));
        array.keys.reserve(array.words.size());
        for (const QString& word : array.words)
            array.keys.insert(SameTextKey(word));
    } catch (...) {
        // A failed build leaves what was split so far; the list counts as
        // built all the same and is not tried again.
    }
    array.built = true;
    return array;
}

// Built on first use, kept until the process ends.
const ReservedWordArray& Array()
{
    static const ReservedWordArray array = BuildArray();
    return array;
}

const QSet<QString>& LaterReservedWordKeys()
{
    static const QSet<QString> keys = [] {
        QSet<QString> built;
        for (const QString& word : QString::fromUtf16(kLaterReservedWords).split(QLatin1Char(',')))
            built.insert(SameTextKey(word));
        return built;
    }();
    return keys;
}

} // namespace

bool BuildSQLServer2000ReservedWordArray()
{
    try {
        return Array().built;
    } catch (...) {
        return false;
    }
}

const QStringList& SQLServer2000ReservedWords()
{
    return Array().words;
}

bool IsSQLServer2000ReservedWord(const QString& word)
{
    try {
        if (!BuildSQLServer2000ReservedWordArray())
            return false;
        return Array().keys.contains(SameTextLookupKey(word).key());
    } catch (...) {
        return false;
    }
}

bool IsSQLServerReservedWord(const QString& word)
{
    try {
        return IsSQLServer2000ReservedWord(word) || LaterReservedWordKeys().contains(SameTextLookupKey(word).key());
    } catch (...) {
        return false;
    }
}

QString SQLIdentifier(const QString& name)
{
    try {
        if (!IsSQLServerReservedWord(name))
            return name;
        QString escaped = name;
        escaped.replace(QStringLiteral("]"), QStringLiteral("]]"));
        return QLatin1Char('[') + escaped + QLatin1Char(']');
    } catch (...) {
        return name;
    }
}

QString SQLDelimitedIdentifier(const QString& name)
{
    QString escaped = name;
    escaped.replace(QStringLiteral("]"), QStringLiteral("]]"));
    return QLatin1Char('[') + escaped + QLatin1Char(']');
}

QString SQLDelimitedQualifiedIdentifier(const QString& owner, const QString& name)
{
    if (owner.isEmpty())
        return SQLDelimitedIdentifier(name);
    return SQLDelimitedIdentifier(owner) + QLatin1Char('.') + SQLDelimitedIdentifier(name);
}

QString SQLStringLiteral(const QString& text)
{
    QString escaped = text;
    escaped.replace(QStringLiteral("'"), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString SQLQualifiedIdentifier(const QString& owner, const QString& name)
{
    try {
        if (owner.isEmpty())
            return SQLIdentifier(name);
        return SQLIdentifier(owner) + QLatin1Char('.') + SQLIdentifier(name);
    } catch (...) {
        return owner.isEmpty() ? name : owner + QLatin1Char('.') + name;
    }
}

// ---- Script text: comments, names in CREATE statements ----------------------

namespace {

// Comment patterns: the whole inline comment with the run of line breaks
// after it (removal) and one block comment.
const QString& BlockCommentPattern()
{
    static const QString pattern = QStringLiteral("(/\\*)[\\W\\w\\s]*?(\\*/)");
    return pattern;
}

// White space as the pattern class "\s" knows it.
bool IsSpaceCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= 9 && u <= 13);
}

// The characters that end a line comment: CR, LF and form feed.
bool IsLineBreakCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\r' || u == u'\n' || u == u'\f';
}

// One blank between the two pieces when they would otherwise touch without
// white space: the place of a removed comment.
QString JoinAroundRemovedComment(const QString& head, const QString& tail)
{
    if (!head.isEmpty() && !tail.isEmpty() && !IsSpaceCharacter(head.back())
        && !IsSpaceCharacter(tail.front()))
        return head + QLatin1Char(' ') + tail;
    return head + tail;
}

} // namespace

// ---- Regions of a SQL text ----

namespace {

// The length of the bracketed name that opens at i, to its closing bracket
// ("]]" inside is a bracket of the name); 0 when none opens there or it
// never closes. What it holds is neither a comment nor a literal. lastClose
// is the index of the text's last "]" (-1 for none): a bracket after it
// never closes, and is not read to the end of the text again.
qsizetype BracketedNameLength(const QString& text, qsizetype i, qsizetype lastClose);

} // namespace

namespace sqlscan {

std::optional<SQLSpan> SpanAt(const QString& text, qsizetype i, bool quotedNames)
{
    const qsizetype n = text.size();
    const QChar c = text.at(i);
    const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
    if (c == QLatin1Char('\'')) {
        const qsizetype close = text.indexOf(QLatin1Char('\''), i + 1);
        if (close < 0)
            return SQLSpan{SQLRegion::Literal, n - i, false};
        return SQLSpan{SQLRegion::Literal, close - i + 1, true};
    }
    if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
        const qsizetype close = text.indexOf(QStringLiteral("*/"), i + 2);
        if (close < 0)
            return SQLSpan{SQLRegion::BlockComment, n - i, false};
        return SQLSpan{SQLRegion::BlockComment, close + 2 - i, true};
    }
    if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
        qsizetype end = i + 2;
        while (end < n && !IsLineBreakCharacter(text.at(end)))
            ++end;
        if (end < n)
            ++end;
        return SQLSpan{SQLRegion::InlineComment, end - i, true};
    }
    if (quotedNames && (c == QLatin1Char('[') || c == QLatin1Char('"'))) {
        const QChar closing = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
        for (qsizetype j = i + 1; j < n; ++j) {
            if (text.at(j) != closing)
                continue;
            if (j + 1 < n && text.at(j + 1) == closing) {
                ++j;
                continue;
            }
            return SQLSpan{SQLRegion::QuotedName, j - i + 1, true};
        }
        return SQLSpan{SQLRegion::QuotedName, n - i, false};
    }
    return std::nullopt;
}

} // namespace sqlscan

namespace {

using sqlscan::SpanAt;
using sqlscan::SQLRegion;
using sqlscan::SQLSpan;

qsizetype BracketedNameLength(const QString& text, qsizetype i, qsizetype lastClose)
{
    if (i >= lastClose || text.at(i) != QLatin1Char('['))
        return 0;
    const std::optional<SQLSpan> span = SpanAt(text, i, true);
    return span && span->closed ? span->length : 0;
}

// What the character at the 0-based index belongs to. Literals, inline
// comments and block comments are read from the start of the text, each
// skipped whole, so that an apostrophe in a comment starts no literal and a
// comment mark in a literal starts no comment. A block comment covers its
// "/*" through the "*" of its "*/"; an inline comment (taken with at most
// one line break) stops two characters before its end. An unterminated "/*"
// is read as ordinary text, or, with openCommentRunsToEnd, as a block
// comment that takes the rest of the text (as comment removal reads it).
SQLRegion RegionAt(const QString& text, qsizetype index, bool openCommentRunsToEnd = false)
{
    const qsizetype n = text.size();
    const qsizetype lastClose = text.lastIndexOf(QLatin1Char(']'));
    qsizetype i = 0;
    while (i <= index && i < n) {
        if (const qsizetype bracketed = BracketedNameLength(text, i, lastClose)) {
            if (index < i + bracketed)
                return SQLRegion::Code;
            i += bracketed;
            continue;
        }
        if (const std::optional<SQLSpan> span = SpanAt(text, i, false)) {
            const qsizetype end = i + span->length;
            switch (span->region) {
            case SQLRegion::Literal:
                if (index < end)
                    return SQLRegion::Literal;
                i = end;
                continue;
            case SQLRegion::BlockComment:
                if (span->closed) {
                    if (index < end - 1)
                        return SQLRegion::BlockComment;
                    if (index < end)
                        return SQLRegion::Code;
                    i = end;
                    continue;
                }
                if (openCommentRunsToEnd)
                    return SQLRegion::BlockComment;
                break;
            case SQLRegion::InlineComment:
                if (index < end - 2)
                    return SQLRegion::InlineComment;
                if (index < end)
                    return SQLRegion::Code;
                i = end;
                continue;
            default:
                break;
            }
        }
        if (i == index)
            return SQLRegion::Code;
        ++i;
    }
    return SQLRegion::Code;
}

// True for the characters that make a word go on: letters, digits, "_",
// "@", "#" and "$".
bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('#')
        || c == QLatin1Char('$');
}

// The region at a 1-based position; nullopt when the text is shorter than
// minimumLength or the position lies outside it.
std::optional<SQLRegion> RegionAtPosition(const QString& text, int32_t position, qsizetype minimumLength)
{
    if (text.size() < minimumLength || position < 1 || position > text.size())
        return std::nullopt;
    return RegionAt(text, position - 1);
}

// ---- CREATE statement heads ----

// Owner or name: a bracketed name read whole, to its closing bracket ("]]"
// inside stands for "]"; a bracket that never closes is no name), a
// double-quoted name read whole likewise within its line (a doubled quote
// inside stands for one), else a word with optional brackets. Every
// alternative gives the text without its marks as one group.
const QString& HeadNamePart()
{
    static const QString part = QStringLiteral(
        "(?|\\[((?:[^\\]]|\\]\\])++)\\](?!\\])|\"((?:[^\"\\r\\n]|\"\")++)\"(?!\")|\\[?(\\w+)\\]?)");
    return part;
}

// The kind's word after CREATE.
QString CreateHeadWord(int32_t kind)
{
    switch (kind) {
    case CreateSQLView: return QStringLiteral("VIEW");
    case CreateSQLProcedure: return QStringLiteral("PROC(EDURE)?");
    case CreateSQLFunction: return QStringLiteral("FUNCTION");
    case CreateSQLRule: return QStringLiteral("RULE");
    default: RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    }
    return QString();
}

// Groups, numbered from 0 after the whole match: 0 the head, 1 the lead-in
// (white space, CREATE, white space, kind word, white space), then for a
// procedure the optional "EDURE", then owner and name as written, the owner
// with its dot, the bare owner, the name as written, the bare name.
QString CreateHeadPattern(int32_t kind)
{
    return QStringLiteral("((\\s*\\bCREATE\\b\\s+\\b") + CreateHeadWord(kind) + QStringLiteral("\\b\\s+)((")
        + HeadNamePart() + QStringLiteral("\\.)?(") + HeadNamePart() + QStringLiteral(")))");
}

// A head whose owner and name cannot be read: the lead-in, then (group 2,
// or 3 for a procedure) what stands for the name, taken whole so that a
// rewrite never leaves a piece of it behind: a run of bracketed and
// double-quoted parts (each to its closing mark, or to the end of its line
// when it never closes) and of other characters up to the next white space
// or opening parenthesis.
QString UnreadableCreateHeadPattern(int32_t kind)
{
    return QStringLiteral("((\\s*\\bCREATE\\b\\s+\\b") + CreateHeadWord(kind)
        + QStringLiteral("\\b\\s+)((?:\\[[^\\]\\r\\n]*\\]?|\"[^\"\\r\\n]*\"?|[^\\s\\[\"(])+))");
}

// Where the groups of a kind's head stand in a match's group list.
struct HeadGroups {
    size_t leadIn;
    size_t ownerPart;
    size_t owner;
    size_t nameAsWritten;
    size_t name;
};

HeadGroups HeadGroupsOf(int32_t kind)
{
    const size_t shift = kind == CreateSQLProcedure ? 1 : 0;
    return {1, 3 + shift, 4 + shift, 5 + shift, 6 + shift};
}

// The first head of the kind in the text whose word CREATE lies outside
// comments and literals; positions are those of the whole text. A head after
// an unterminated "/*" counts as inside it, as it does for comment removal,
// so that the name reader (which works on the text without comments) and the
// rewrites take the same statement.
// The prepared head expression of a kind. Preparing one costs far more than
// a match (a document's views are all read again after a rename), and the
// patterns are constants: every kind's two are prepared once, together, and
// only read afterwards.
const CRegExp& CreateHeadExpression(int32_t kind, bool unreadable)
{
    constexpr int32_t kinds = CreateSQLRule + 1;
    struct Prepared {
        CRegExp readable[kinds];
        CRegExp unreadable[kinds];
    };
    static const Prepared prepared = [] {
        Prepared made;
        for (int32_t k = 0; k < kinds; ++k) {
            made.readable[k].Configure(CreateHeadPattern(k), false, true, false);
            made.unreadable[k].Configure(UnreadableCreateHeadPattern(k), false, true, false);
        }
        return made;
    }();
    if (kind < 0 || kind >= kinds)
        CreateHeadWord(kind);   // raises "Invalid procedure call or argument"
    return unreadable ? prepared.unreadable[kind] : prepared.readable[kind];
}

std::optional<CRegExpMatch> FindCreateHead(const QString& text, int32_t kind, bool unreadable = false)
{
    const CRegExp* regExp = &CreateHeadExpression(kind, unreadable);
    // After a passed-over head the search starts again right after its word
    // CREATE, so a head that overlaps it (a comment line ending in CREATE
    // VIEW, say) is still found.
    qsizetype offset = 0;
    while (offset < text.size()) {
        std::vector<CRegExpMatch> matches = regExp->Execute(text.mid(offset));
        if (matches.empty())
            return std::nullopt;
        CRegExpMatch match = std::move(matches.front());
        qsizetype create = offset + match.position;
        while (create < text.size() && IsSpaceCharacter(text.at(create)))
            ++create;
        if (RegionAt(text, create, true) == SQLRegion::Code) {
            match.position += static_cast<int32_t>(offset);
            for (CRegExpSubMatch& subMatch : match.subMatches) {
                if (subMatch.position >= 0)
                    subMatch.position += static_cast<int32_t>(offset);
            }
            return match;
        }
        offset = create + 1;
    }
    return std::nullopt;
}

QString SubMatchValue(const CRegExpMatch& match, size_t group)
{
    return group < match.subMatches.size() ? match.subMatches[group].value : QString();
}

// A name of a head as it reads: the group's text without its marks, where
// "]]" stands for "]" in a bracketed name and a doubled quote for one in a
// double-quoted name (asWritten is the part as it stands in the text).
QString HeadNameText(const QString& asWritten, const QString& bare)
{
    QString name = bare;
    if (asWritten.startsWith(QLatin1Char('"')))
        return name.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name.replace(QStringLiteral("]]"), QStringLiteral("]"));
}

bool IsPlainWord(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool word = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
            || (u >= u'0' && u <= u'9') || u == u'_';
        if (!word)
            return false;
    }
    return true;
}

enum class HeadRewrite { ViewName, BareName, Owner };

// A head whose name cannot be read is written whole with the new name (what
// stood for the name goes), so that the text reads back with that name. The
// owner of such a head is left as it is: there is no name to write after it.
QString RewriteUnreadableCreateHead(const QString& createSQL, int32_t kind, HeadRewrite rewrite, const QString& value)
{
    if (rewrite == HeadRewrite::Owner || value.isEmpty())
        return createSQL;
    const std::optional<CRegExpMatch> match = FindCreateHead(createSQL, kind, true);
    if (!match)
        return createSQL;
    const QString leadIn = SubMatchValue(*match, 1);
    return createSQL.left(match->position) + leadIn + value + createSQL.mid(match->position + match->length);
}

// Replaces the head of the first statement of the kind; the text unchanged
// when there is none.
QString RewriteCreateHead(const QString& createSQL, int32_t kind, HeadRewrite rewrite, const QString& value)
{
    const std::optional<CRegExpMatch> match = FindCreateHead(createSQL, kind);
    if (!match)
        return RewriteUnreadableCreateHead(createSQL, kind, rewrite, value);
    const HeadGroups groups = HeadGroupsOf(kind);
    QString head = SubMatchValue(*match, groups.leadIn);
    switch (rewrite) {
    case HeadRewrite::ViewName: {
        const QString oldName = SubMatchValue(*match, groups.nameAsWritten);
        head += SubMatchValue(*match, groups.ownerPart);
        // A double-quoted name becomes a bracketed one: it then reads the
        // same whatever the connection's QUOTED_IDENTIFIER setting.
        if ((oldName.startsWith(QLatin1Char('[')) && oldName.endsWith(QLatin1Char(']')))
            || oldName.startsWith(QLatin1Char('"'))) {
            QString escaped = value;
            head += QLatin1Char('[') + escaped.replace(QStringLiteral("]"), QStringLiteral("]]"))
                + QLatin1Char(']');
        } else {
            head += value;
        }
        break;
    }
    case HeadRewrite::BareName:
        head += SubMatchValue(*match, groups.ownerPart) + value;
        break;
    case HeadRewrite::Owner: {
        // Owner and name are written here, not handed in: a reserved word
        // keeps its brackets, and a name that is not a plain word cannot
        // stand without them.
        if (!value.isEmpty())
            head += SQLIdentifier(value) + QLatin1Char('.');
        const QString bareName = SubMatchValue(*match, groups.name);
        head += IsPlainWord(bareName) ? SQLIdentifier(bareName) : SubMatchValue(*match, groups.nameAsWritten);
        break;
    }
    }
    // A bracketed name may stand right against what follows it ("[a b]int");
    // a bare name written in its place must not run into that text.
    const QString rest = createSQL.mid(match->position + match->length);
    const auto isWordCharacter = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('#')
            || c == QLatin1Char('$');
    };
    if (!head.isEmpty() && !rest.isEmpty() && isWordCharacter(head.back()) && isWordCharacter(rest.front()))
        head += QLatin1Char(' ');
    return createSQL.left(match->position) + head + rest;
}

QString RewriteCreateHeadReporting(const QString& createSQL, int32_t kind, HeadRewrite rewrite,
                                   const QString& value, const char* procedure)
{
    try {
        QString newValue = value;
        if (rewrite == HeadRewrite::Owner)
            newValue = CleanString(value, objectnames::NamePattern());
        return RewriteCreateHead(createSQL, kind, rewrite, newValue);
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::") + QLatin1String(procedure));
        return createSQL;
    }
}

} // namespace

QString CleanSQL(const QString& sqlText)
{
    QString text = sqlText;
    try {
        text = SuperTrim(text);
        text = StripSQLComments(text);
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        while (text.contains(QStringLiteral("  ")))
            text.replace(QStringLiteral("  "), QStringLiteral(" "));
        return text;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::CleanSQL"));
        return text;
    }
}

QString StripSQLComments(const QString& sqlText)
{
    QString text = sqlText;
    try {
        if (text.isEmpty())
            return text;
        QString before;
        do {
            before = text;
            text = StripSQLMultilineComments(text);
            text = StripSQLInLineComments(text);
        } while (text != before);
        return text;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::StripSQLComments"));
        return text;
    }
}

QString StripSQLInLineComments(const QString& sqlText)
{
    QString text = sqlText;
    try {
        if (text.size() <= 2)
            return text;
        text += QLatin1Char('\n');
        const auto isBreak = [](QChar c) {
            return c == QLatin1Char('\f') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
        };
        // One pass: kept holds what stands before i once the comments met so
        // far are gone; a comment runs to its line end with the breaks after
        // it, and a blank takes its place between two words.
        const qsizetype size = text.size();
        QString kept;
        kept.reserve(size);
        bool inLiteral = false;
        qsizetype i = 0;
        int32_t step = 0;
        const qsizetype lastClose = text.lastIndexOf(QLatin1Char(']'));
        while (i < size - 2) {
            const QChar c = text.at(i);
            if (const qsizetype bracketed = inLiteral ? 0 : BracketedNameLength(text, i, lastClose)) {
                // A bracketed name is kept whole: a "--" in it is part of
                // the name.
                kept += QStringView(text).mid(i, bracketed);
                i += bracketed;
                CatchUp(++step, 100);
                continue;
            }
            if (c == QLatin1Char('\'')) {
                inLiteral = !inLiteral;
            } else if (!inLiteral && c == QLatin1Char('/') && text.at(i + 1) == QLatin1Char('*')) {
                // A block comment is passed over whole: what it holds is no
                // line comment and no literal.
                const qsizetype close = text.indexOf(QStringLiteral("*/"), i + 2);
                if (close >= 0) {
                    kept += QStringView(text).mid(i, close + 2 - i);
                    i = close + 2;
                    CatchUp(++step, 100);
                    continue;
                }
            } else if (!inLiteral && c == QLatin1Char('-') && text.at(i + 1) == QLatin1Char('-')) {
                qsizetype end = i + 2;
                while (end < size && !isBreak(text.at(end)))
                    ++end;
                if (end < size) {
                    while (end < size && isBreak(text.at(end)))
                        ++end;
                    if (!kept.isEmpty() && end < size && !IsSpaceCharacter(kept.back())
                        && !IsSpaceCharacter(text.at(end)))
                        kept += QLatin1Char(' ');
                    i = end;
                    CatchUp(++step, 100);
                    continue;
                }
            }
            kept += c;
            ++i;
            CatchUp(++step, 100);
        }
        kept += QStringView(text).mid(i);
        if (kept.endsWith(QLatin1Char('\n')))
            kept.chop(1);
        return kept;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::StripSQLInLineComments"));
        return text;
    }
}

QString StripSQLMultilineComments(const QString& sqlText)
{
    QString text = sqlText;
    try {
        if (text.size() <= 3)
            return text;
        bool inLiteral = false;
        qsizetype lastClose = text.lastIndexOf(QLatin1Char(']'));
        for (qsizetype i = 0; i < text.size() - 2;) {
            if (const qsizetype bracketed = inLiteral ? 0 : BracketedNameLength(text, i, lastClose)) {
                // A bracketed name is passed over whole: a "/*" in it
                // starts nothing.
                i += bracketed;
                continue;
            }
            if (text.at(i) == QLatin1Char('\'')) {
                inLiteral = !inLiteral;
            } else if (!inLiteral && text.at(i) == QLatin1Char('-') && text.at(i + 1) == QLatin1Char('-')) {
                // A line comment is passed over whole: a "/*" or an
                // apostrophe in it starts nothing.
                qsizetype end = i + 2;
                while (end < text.size() && !IsLineBreakCharacter(text.at(end)))
                    ++end;
                i = end - 1;
            } else if (!inLiteral && text.at(i) == QLatin1Char('/') && text.at(i + 1) == QLatin1Char('*')) {
                text = JoinAroundRemovedComment(text.left(i), StripSQLMultilineComment(text.mid(i)));
                lastClose = text.lastIndexOf(QLatin1Char(']'));
                --i;
            }
            ++i;
            CatchUp(static_cast<int32_t>(i + 1), 100);
        }
        return text;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::StripSQLMultilineComments"));
        return text;
    }
}

QString StripSQLMultilineComment(const QString& sqlText)
{
    QString text = sqlText;
    try {
        if (!text.startsWith(QStringLiteral("/*")))
            return text;
        std::unique_ptr<CRegExp> regExp;
        InitializeRegularExpression(regExp, BlockCommentPattern(), false, false, false, true, false);
        if (!regExp)
            RaiseObjectNotSet();
        if (regExp->Test(text))
            text = regExp->Replace(text, QString());
        else
            text.clear();
        return text;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::StripSQLMultilineComment"));
        return text;
    }
}

bool IsIndexInsideSQLComment(const QString& sqlText, int32_t position)
{
    try {
        const std::optional<SQLRegion> region = RegionAtPosition(sqlText, position, 1);
        return region == SQLRegion::BlockComment || region == SQLRegion::InlineComment;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::IsIndexInsideSQLComment"));
        return false;
    }
}

bool IsIndexInsideSQLMultiLineComment(const QString& sqlText, int32_t position)
{
    try {
        return RegionAtPosition(sqlText, position, 2) == SQLRegion::BlockComment;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::IsIndexInsideSQLMultiLineComment"));
        return false;
    }
}

bool IsIndexInsideSQLInLineComment(const QString& sqlText, int32_t position)
{
    try {
        return RegionAtPosition(sqlText, position, 2) == SQLRegion::InlineComment;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::IsIndexInsideSQLInLineComment"));
        return false;
    }
}

bool IsIndexInsideSQLStringLiteral(const QString& sqlText, int32_t position)
{
    try {
        return RegionAtPosition(sqlText, position, 1) == SQLRegion::Literal;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::IsIndexInsideSQLStringLiteral"));
        return false;
    }
}

int32_t FindSQLCommentStart(const QString& sqlText)
{
    try {
        // The walk of RegionAt: bracketed names and literals are passed over
        // whole; the first comment mark met outside them opens a comment.
        const qsizetype n = sqlText.size();
        const qsizetype lastClose = sqlText.lastIndexOf(QLatin1Char(']'));
        qsizetype i = 0;
        while (i < n) {
            if (const qsizetype bracketed = BracketedNameLength(sqlText, i, lastClose)) {
                i += bracketed;
                continue;
            }
            if (const std::optional<SQLSpan> span = SpanAt(sqlText, i, false)) {
                if (span->region != SQLRegion::Literal)
                    return static_cast<int32_t>(i + 1);
                i += span->length;
                continue;
            }
            ++i;
        }
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::FindSQLCommentStart"));
        return 0;
    }
}

namespace {

// The span of the user's text the last character lies in, read from the
// first character on as EndsInsideSQLInLineComment and
// HoldsUnclosedSQLBlockComment read it; nothing when it lies in code.
std::optional<SQLSpan> LastSpanOfUserText(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (const std::optional<SQLSpan> span = SpanAt(text, i, true)) {
            if (i + span->length >= n)
                return span;
            i += span->length;
            continue;
        }
        ++i;
    }
    return std::nullopt;
}

} // namespace

bool EndsInsideSQLInLineComment(const QString& sqlText)
{
    try {
        const std::optional<SQLSpan> span = LastSpanOfUserText(sqlText);
        return span && span->region == SQLRegion::InlineComment && !IsLineBreakCharacter(sqlText.back());
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::EndsInsideSQLInLineComment"));
        return false;
    }
}

QString SQLLineBreakAfterText(const QString& sqlText)
{
    return EndsInsideSQLInLineComment(sqlText) ? textconstants::CRLF : QString();
}

bool HoldsUnclosedSQLBlockComment(const QString& sqlText)
{
    try {
        // Only the last span can run to the end of the text unclosed.
        const std::optional<SQLSpan> span = LastSpanOfUserText(sqlText);
        return span && span->region == SQLRegion::BlockComment && !span->closed;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::HoldsUnclosedSQLBlockComment"));
        return false;
    }
}

QString UnclosedSQLBlockCommentText(const QString& field)
{
    return field + QStringLiteral(" holds a /* that is not closed.");
}

int32_t FindStandaloneSQLWord(const QString& sqlText, const QString& word)
{
    try {
        const qsizetype n = sqlText.size();
        const qsizetype length = word.size();
        if (length == 0)
            return 0;
        qsizetype i = 0;
        while (i < n) {
            if (const std::optional<SQLSpan> span = SpanAt(sqlText, i, true)) {
                i += span->length;
                continue;
            }
            if (i + length <= n && (i == 0 || !IsWordCharacter(sqlText.at(i - 1)))
                && (i + length == n || !IsWordCharacter(sqlText.at(i + length)))
                && QStringView(sqlText).mid(i, length).compare(word, Qt::CaseInsensitive) == 0)
                return int32_t(i + 1);
            ++i;
        }
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::FindStandaloneSQLWord"));
        return 0;
    }
}

bool HoldsDoubleQuotedIdentifier(const QString& sqlText)
{
    try {
        const qsizetype n = sqlText.size();
        qsizetype i = 0;
        while (i < n) {
            if (const std::optional<SQLSpan> span = SpanAt(sqlText, i, true)) {
                if (span->region == SQLRegion::QuotedName && sqlText.at(i) == QLatin1Char('"'))
                    return true;
                i += span->length;
                continue;
            }
            ++i;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::HoldsDoubleQuotedIdentifier"));
        return false;
    }
}

namespace {

// The name a quoted-name span holds: the marks taken off, a doubled closing
// mark read as one.
QString QuotedNameText(const QString& text, qsizetype start, const SQLSpan& span)
{
    const QChar open = text.at(start);
    const QString close = open == QLatin1Char('[') ? QStringLiteral("]") : QStringLiteral("\"");
    QString inner = text.mid(start + 1, span.length - (span.closed ? 2 : 1));
    inner.replace(close + close, close);
    return inner;
}

// Passes over white space and comments from i; the index of the next other
// character (n at the end).
qsizetype SkipBlanksAndComments(const QString& text, qsizetype i)
{
    const qsizetype n = text.size();
    while (i < n) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        const std::optional<SQLSpan> span = SpanAt(text, i, false);
        if (span && (span->region == SQLRegion::InlineComment || span->region == SQLRegion::BlockComment)) {
            i += span->length;
            continue;
        }
        break;
    }
    return i;
}

// One part of a dotted name at i (a word or a quoted name), its text and the
// index after it; false when none stands there.
bool ReadNamePart(const QString& text, qsizetype& i, QString& part)
{
    const qsizetype n = text.size();
    if (i >= n)
        return false;
    if (const std::optional<SQLSpan> span = SpanAt(text, i, true)) {
        if (span->region != SQLRegion::QuotedName)
            return false;
        part = QuotedNameText(text, i, *span);
        i += span->length;
        return true;
    }
    if (!IsWordCharacter(text.at(i)))
        return false;
    const qsizetype start = i;
    while (i < n && IsWordCharacter(text.at(i)))
        ++i;
    part = text.mid(start, i - start);
    return true;
}

} // namespace

std::vector<udtSQLTextName> FindSQLTextNames(const QString& sqlText)
{
    std::vector<udtSQLTextName> names;
    try {
        const qsizetype n = sqlText.size();
        qsizetype i = 0;
        while (i < n) {
            const std::optional<SQLSpan> span = SpanAt(sqlText, i, true);
            if (span && span->region != SQLRegion::QuotedName) {
                i += span->length;
                continue;
            }
            const bool startsName = span || IsWordCharacter(sqlText.at(i));
            if (!startsName || (i > 0 && !span && IsWordCharacter(sqlText.at(i - 1)))) {
                ++i;
                continue;
            }
            // A dotted chain of parts: its last part is the name, the part
            // before it the owner.
            QStringList parts;
            QString part;
            while (ReadNamePart(sqlText, i, part)) {
                parts.append(part);
                if (i < n && sqlText.at(i) == QLatin1Char('.'))
                    ++i;
                else
                    break;
            }
            if (parts.isEmpty()) {
                ++i;
                continue;
            }
            const QString name = parts.last();
            if (name.isEmpty() || name.at(0).isDigit() || name.at(0) == QLatin1Char('@'))
                continue;
            names.push_back(udtSQLTextName{parts.size() > 1 ? parts.at(parts.size() - 2) : QString(), name});
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::FindSQLTextNames"));
    }
    return names;
}

bool IsTableValuedFunctionSQL(const QString& createSQL)
{
    try {
        const int32_t returns = FindStandaloneSQLWord(createSQL, QStringLiteral("RETURNS"));
        if (returns <= 0)
            return false;
        qsizetype i = SkipBlanksAndComments(createSQL, qsizetype(returns - 1) + 7);
        QString part;
        qsizetype next = i;
        if (!ReadNamePart(createSQL, next, part))
            return false;
        // RETURNS @name TABLE: the table variable of a multi-statement
        // function comes first.
        if (part.startsWith(QLatin1Char('@'))) {
            i = SkipBlanksAndComments(createSQL, next);
            next = i;
            if (!ReadNamePart(createSQL, next, part))
                return false;
        }
        return i < createSQL.size() && createSQL.at(i) != QLatin1Char('[') && createSQL.at(i) != QLatin1Char('"')
               && part.compare(QStringLiteral("TABLE"), Qt::CaseInsensitive) == 0;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::IsTableValuedFunctionSQL"));
        return false;
    }
}

QString ExtractNameFromCreateSQL(const QString& createSQL, int32_t kind, QString& owner)
{
    QString name;
    owner.clear();
    try {
        if (kind < CreateSQLView || kind > CreateSQLRule)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        const std::optional<CRegExpMatch> match = FindCreateHead(CleanSQL(createSQL), kind);
        if (!match)
            return name;
        const HeadGroups groups = HeadGroupsOf(kind);
        name = HeadNameText(SubMatchValue(*match, groups.nameAsWritten), SubMatchValue(*match, groups.name));
        owner = HeadNameText(SubMatchValue(*match, groups.ownerPart), SubMatchValue(*match, groups.owner));
        return name;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::ExtractNameFromCreateSQL"));
        return name;
    }
}

QString SyncronizeCreateViewSQLName(const QString& newName, const QString& createSQL)
{
    return RewriteCreateHeadReporting(createSQL, CreateSQLView, HeadRewrite::ViewName, newName,
                                      "SyncronizeCreateViewSQLName");
}

QString SyncronizeCreateStoredProcedureSQLName(const QString& newName, const QString& createSQL)
{
    return RewriteCreateHeadReporting(createSQL, CreateSQLProcedure, HeadRewrite::BareName, newName,
                                      "SyncronizeCreateStoredProcedureSQLName");
}

QString SyncronizeCreateFunctionSQLName(const QString& newName, const QString& createSQL)
{
    return RewriteCreateHeadReporting(createSQL, CreateSQLFunction, HeadRewrite::BareName, newName,
                                      "SyncronizeCreateFunctionSQLName");
}

QString NameUnreadableCreateSQLHead(int32_t kind, const QString& name, const QString& createSQL)
{
    try {
        QString owner;
        if (name.isEmpty() || !ExtractNameFromCreateSQL(createSQL, kind, owner).isEmpty())
            return createSQL;
        const QString written = IsPlainWord(name) ? SQLIdentifier(name) : SQLDelimitedIdentifier(name);
        return RewriteUnreadableCreateHead(createSQL, kind, HeadRewrite::BareName, written);
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::NameUnreadableCreateSQLHead"));
        return createSQL;
    }
}

QString SyncronizeCreateViewSQLOwner(const QString& newOwner, const QString& createSQL)
{
    return RewriteCreateHeadReporting(createSQL, CreateSQLView, HeadRewrite::Owner, newOwner,
                                      "SyncronizeCreateViewSQLOwner");
}

QString SyncronizeCreateStoredProcedureSQLOwner(const QString& newOwner, const QString& createSQL)
{
    return RewriteCreateHeadReporting(createSQL, CreateSQLProcedure, HeadRewrite::Owner, newOwner,
                                      "SyncronizeCreateStoredProcedureSQLOwner");
}

QString SyncronizeCreateFunctionSQLOwner(const QString& newOwner, const QString& createSQL)
{
    return RewriteCreateHeadReporting(createSQL, CreateSQLFunction, HeadRewrite::Owner, newOwner,
                                      "SyncronizeCreateFunctionSQLOwner");
}

// ---- Batches of a script page ----

QStringList SplitSQLBatches(const QString& sqlText)
{
    QStringList batches;
    try {
        const qsizetype n = sqlText.size();
        qsizetype batchStart = 0;
        qsizetype lineStart = 0;
        qsizetype i = 0;
        const auto closeBatch = [&](qsizetype end) {
            const QString batch = sqlText.mid(batchStart, end - batchStart);
            if (!batch.trimmed().isEmpty())
                batches.append(batch);
        };
        // Whether the line from lineStart to end (exclusive) is a GO line.
        const auto isGoLine = [&](qsizetype end) {
            return sqlText.mid(lineStart, end - lineStart).trimmed().compare(QStringLiteral("GO"), Qt::CaseInsensitive)
                   == 0;
        };
        while (i < n) {
            const QChar c = sqlText.at(i);
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                qsizetype next = i + 1;
                if (c == QLatin1Char('\r') && next < n && sqlText.at(next) == QLatin1Char('\n'))
                    ++next;
                if (isGoLine(i)) {
                    closeBatch(lineStart);
                    batchStart = next;
                }
                lineStart = next;
                i = next;
                continue;
            }
            if (const std::optional<SQLSpan> span = SpanAt(sqlText, i, false)) {
                // A literal or comment spans lines without starting a GO
                // line; an inline comment ends at its line break.
                qsizetype length = span->length;
                if (span->region == SQLRegion::InlineComment) {
                    qsizetype end = i + 2;
                    while (end < n && sqlText.at(end) != QLatin1Char('\r') && sqlText.at(end) != QLatin1Char('\n'))
                        ++end;
                    length = end - i;
                }
                i += qMax<qsizetype>(1, length);
                continue;
            }
            ++i;
        }
        if (isGoLine(n))
            closeBatch(lineStart);
        else
            closeBatch(n);
        return batches;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::SplitSQLBatches"));
        return batches;
    }
}
