// The texts the connection writes to the log and shows: a failed login and
// a statement as a log entry may show it; and the catalog's owner column.
#include "CDatabaseSchemaConnection.h"

#include "udtDatabaseSchemaProperties.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QRegularExpression>

using textconstants::CRLF;

// The text grows in a variable outside the try, so when a step throws, the caller still gets the
// part built up to then instead of an empty message. The database line appears only when the login
// names a database.
QString FormatConnectionError(const udtServerConnection& login, int32_t errorNumber, const QString& errorText)
{
    QString text;
    try {
        text = QStringLiteral("Error# ") + QString::number(errorNumber) + CRLF + CRLF;
        text += FormatSQLError(errorText, false) + CRLF + CRLF;
        text += QStringLiteral("Server: ") + login.strServer + CRLF;
        if (!login.strName.isEmpty())
            text += QStringLiteral("Database: ") + login.strName + CRLF;
        // Both conditions must hold: the Windows flag counts only for login type 1, so a login of
        // another type shows its strLogin even with the flag set.
        if (login.lngType == 1 && login.blnUseWindowsAuthentication)
            text += QStringLiteral("Username: Windows Authentication");
        else
            text += QStringLiteral("Username: ") + login.strLogin;
        return text;
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseUtilities::FormatConnectionError"));
        return text;
    }
}

namespace {

// The 0-based end (exclusive) of the string literal that opens at start.
qsizetype DatabaseUtilitiesLiteralEnd(const QString& sql, qsizetype start)
{
    // Two quotes in a row stand for one quote inside a literal, so they are stepped over as a
    // pair. For 'it''s' opening at 0, the pair at 3 and 4 moves i to 5, and the quote at 6 ends
    // the literal, giving 7. A literal that does not close runs to the end of the text.
    qsizetype i = start + 1;
    while (i < sql.size()) {
        if (sql.at(i) == QLatin1Char('\'')) {
            if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('\'')) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

// Every literal argument of the password procedures, and the literal after
// PASSWORD =, masked.
QString DatabaseUtilitiesMaskPasswords(const QString& sql)
{
    static const QRegularExpression procedure(
        QStringLiteral("\\b(sp_addlogin|sp_password|sp_addapprole|sp_setapprole|sp_approlepassword)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression password(QStringLiteral("\\bPASSWORD\\s*=\\s*(?=N?')"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString text = sql;
    // Literal arguments of a procedure call: up to the end of its statement
    // (a line break or ";" outside literals).
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch match = procedure.match(text, from);
        if (!match.hasMatch())
            break;
        qsizetype i = match.capturedEnd();
        while (i < text.size()) {
            const QChar c = text.at(i);
            if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                break;
            if (c == QLatin1Char('\'')) {
                const qsizetype end = DatabaseUtilitiesLiteralEnd(text, i);
                text.replace(i, end - i, QStringLiteral("'***'"));
                // The mask is five characters long, so i lands just behind it, whatever the length
                // of the literal it replaced.
                i += 5;
                continue;
            }
            ++i;
        }
        from = i;
    }
    from = 0;
    for (;;) {
        const QRegularExpressionMatch match = password.match(text, from);
        if (!match.hasMatch())
            break;
        // The lookahead keeps the literal out of the match, so i stands on the N prefix or on the
        // quote. The N stays: PASSWORD = N'abc' becomes PASSWORD = N'***'.
        qsizetype i = match.capturedEnd();
        if (i < text.size() && (text.at(i) == QLatin1Char('N') || text.at(i) == QLatin1Char('n')))
            ++i;
        const qsizetype end = DatabaseUtilitiesLiteralEnd(text, i);
        text.replace(i, end - i, QStringLiteral("'***'"));
        from = i + 5;
    }
    return text;
}

} // namespace

// The masking runs first, so the limit of 256 counts the masked text: a longer one keeps 253
// characters and gains three dots. If the masking throws, *** takes the place of the whole
// statement.
QString StatementLogText(const QString& sql)
{
    QString text;
    try {
        text = DatabaseUtilitiesMaskPasswords(sql);
    } catch (...) {
        text = QStringLiteral("***");
    }
    if (text.size() > 256)
        return text.left(253) + QStringLiteral("...");
    return text;
}

// From major version 9 on, uid refers to a schema, before that to a user, so the function that
// names it differs. For SO.uid, version 8 gives USER_NAME(SO.uid) and version 9
// SCHEMA_NAME(SO.uid).
QString CatalogOwnerColumn(CDatabaseSchemaConnection& connection, const QString& uidColumn)
{
    return (connection.GetServerMajorVersion() >= 9 ? QStringLiteral("SCHEMA_NAME(") : QStringLiteral("USER_NAME("))
           + uidColumn + QLatin1Char(')');
}
