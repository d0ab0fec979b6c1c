// Script headers and banners, the catalog SELECT builder and server messages.

#include "modSQLUtilities.h"

#include "App.h"
#include "IClock.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QDateTime>
#include <QLocale>

using textconstants::CRLF;

namespace {

// "-- " and 70 hyphens.
QString BannerDashLine()
{
    return QStringLiteral("-- ") + QString(70, QLatin1Char('-'));
}

} // namespace

QString FormatScriptDateTime(const QDateTime& moment)
{
    try {
        // The system locale supplies the month's abbreviation, so one moment can read differently
        // on two machines; the pattern fixes the order of the parts and the 24-hour clock.
        return QLocale::system().toString(moment, QStringLiteral("MMM dd, yyyy HH:mm"));
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::FormatScriptDateTime"));
        return QString();
    }
}

QString BuildSQLHeader(const QString& pathAndFileName, const QString& author)
{
    // Declared outside the try so that a failure part of the way still returns the lines already
    // appended.
    QString header;
    try {
        header += QStringLiteral("-- TBWR File:    ") + RemoveControlCharacters(pathAndFileName) + CRLF;
        // FormatScriptDateTime traps its own failures and returns an empty text, so a failed date
        // leaves this line with its label alone and the lines after it are still written.
        header += QStringLiteral("-- Generated:    ")
            + FormatScriptDateTime(Clock().Now()) + CRLF;
        header += QStringLiteral("-- Author:       ") + RemoveControlCharacters(author) + CRLF;
        header += QStringLiteral("-- Application:  ") + App::ProductName() + QLatin1Char(' ')
            + QString::number(App::Major()) + QLatin1Char('.') + QString::number(App::Minor()) + QLatin1Char('.')
            + QString::number(App::Revision()) + QStringLiteral(", ") + App::CompanyName() + CRLF;
        header += CRLF;
        return header;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::BuildSQLHeader"));
        return header;
    }
}

QString BuildSQLSectionHeader(const QString& title)
{
    QString banner;
    try {
        const QString dashes = BannerDashLine();
        // The leading CR LF ends a line the preceding text left open, so the dashes start a line
        // of their own.
        banner += CRLF + dashes + CRLF;
        banner += QStringLiteral("-- ") + title + CRLF;
        banner += dashes + CRLF;
        return banner;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::BuildSQLSectionHeader"));
        return banner;
    }
}

QString BuildSQLSelectStatement(const QString& selectList, const QString& fromList, const QString& condition,
                                const QString& order)
{
    QString statement;
    try {
        // Only a text of length zero counts as empty here; a list of blanks passes and is written
        // as given.
        if (selectList.isEmpty() || fromList.isEmpty())
            return statement;
        statement = QStringLiteral("SELECT ") + selectList + QStringLiteral(" FROM ") + fromList;
        // The condition and the order come without their keywords, which are added here only when
        // there is something to follow them.
        if (!condition.isEmpty())
            statement += QStringLiteral(" WHERE ") + condition;
        if (!order.isEmpty())
            statement += QStringLiteral(" ORDER BY ") + order;
        return statement;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::BuildSQLSelectStatement"));
        return statement;
    }
}

QString FormatSQLError(const QString& errorText, bool keepPrefix)
{
    QString message;
    try {
        // The driver puts one or more bracketed parts, each right against the
        // next, before the server's own text.
        qsizetype prefixLength = 0;
        // With "[A][B]Failed" the "]" at index 2 is passed over because "[" follows it; the one at
        // index 5 is followed by "F", so the prefix is 6 characters long and the message is
        // "Failed".
        for (qsizetype close = errorText.indexOf(QLatin1Char(']')); close >= 0;
             close = errorText.indexOf(QLatin1Char(']'), close + 1)) {
            // The length test must come first, as it keeps at() inside the text. A "]" that is the
            // last character makes the whole text the prefix and leaves the message empty.
            if (close + 1 >= errorText.size() || errorText.at(close + 1) != QLatin1Char('[')) {
                prefixLength = close + 1;
                break;
            }
        }
        message = errorText.mid(prefixLength);
        // When no prefix was found, the result still begins with CR LF, followed by the whole
        // text.
        if (keepPrefix)
            return errorText.left(prefixLength) + CRLF + message;
        return message;
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseUtilities::FormatSQLError"));
        return message;
    }
}
