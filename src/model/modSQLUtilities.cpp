#include "modSQLUtilities.h"

#include "modUtilities.h"

#include <QSet>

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
        return Array().keys.contains(SameTextKey(word));
    } catch (...) {
        return false;
    }
}

QString SQLIdentifier(const QString& name)
{
    try {
        if (!IsSQLServer2000ReservedWord(name))
            return name;
        QString escaped = name;
        escaped.replace(QStringLiteral("]"), QStringLiteral("]]"));
        return QLatin1Char('[') + escaped + QLatin1Char(']');
    } catch (...) {
        return name;
    }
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
