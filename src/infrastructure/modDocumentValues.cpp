// Dates and numbers of the document file, the same under every locale.

#include "modDocumentValues.h"

#include "IClock.h"
#include "modApplicationSettings.h"
#include "modWriteLogUtilities.h"

#include <QLocale>
#include <QRegularExpression>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Shared exit of the readers for text they cannot take. It does not return, so the code after each
// call may rely on the check before it.
[[noreturn]] void RaiseTypeMismatch()
{
    RaiseError(13, QStringLiteral("Type mismatch"));
}

// A double that must fit a 32-bit integer, rounded half to even.
int32_t WholeNumberFrom(double value)
{
    // Rounding follows the floating-point mode, half to even by default: 2.5 gives 2 and 3.5 gives
    // 4. It comes before the range test, so 2147483647.4 passes as 2147483647 while 2147483647.5
    // becomes 2147483648 and overflows.
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<int32_t>::min())
        || rounded > double(std::numeric_limits<int32_t>::max()))
        RaiseError(6, QStringLiteral("Overflow"));
    return int32_t(rounded);
}

double ReadDocumentDouble(const QString& text)
{
    // Tried before the user's locale, so "1.234" stays 1.234 even where "." groups thousands. The
    // capture leaves out the blanks around the number; "5.", ".5" and "1e3" all match.
    static const QRegularExpression invariant(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)\\s*$"));
    bool ok = false;
    double value = 0;
    const QRegularExpressionMatch match = invariant.match(text);
    if (match.hasMatch())
        value = QLocale::c().toDouble(match.captured(1), &ok);
    // Text such as "8,5" does not match the pattern and is read as 8.5 only under a locale with a
    // decimal comma.
    if (!ok)
        value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        RaiseTypeMismatch();
    if (!std::isfinite(value))
        RaiseError(6, QStringLiteral("Overflow"));
    return value;
}

bool IsDesignator(const QString& text, const QString& english, const QString& local)
{
    return text.compare(english, Qt::CaseInsensitive) == 0
           || (!local.isEmpty() && text.compare(local.trimmed(), Qt::CaseInsensitive) == 0);
}

} // namespace

QDateTime CurrentDocumentTime()
{
    // The file holds whole seconds, so a time kept with its milliseconds would differ from the
    // same time read back.
    const QDateTime now = Clock().Now();
    return now.addMSecs(-now.time().msec());
}

QString DocumentDateText(const QDateTime& moment)
{
    const QTime time = moment.time();
    // Hours 0 and 12 both show as 12: 00:05 becomes "12:05 ... AM" and 13:05 becomes "01:05 ...
    // PM".
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1/%2/%3 %4:%5:%6 %7")
        .arg(moment.date().year(), 4, 10, QLatin1Char('0'))
        .arg(moment.date().month(), 2, 10, QLatin1Char('0'))
        .arg(moment.date().day(), 2, 10, QLatin1Char('0'))
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QDateTime ReadDocumentDate(const QString& text)
{
    // Year, month and day with one separator; hours, minutes and seconds
    // with one separator; an optional designator.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{4})([/.-])(\\d{1,2})\\2(\\d{1,2})"
                                                        "\\s+(\\d{1,2})([:.])(\\d{1,2})\\6(\\d{1,2})"
                                                        "(?:\\s*(\\S.*?))?\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        RaiseTypeMismatch();
    int hour = match.captured(5).toInt();
    const QString designator = match.captured(9);
    if (!designator.isEmpty()) {
        const QLocale locale;
        const bool am = IsDesignator(designator, QStringLiteral("AM"), locale.amText());
        const bool pm = !am && IsDesignator(designator, QStringLiteral("PM"), locale.pmText());
        // With a designator the hour must be on the 12-hour clock, so "13:00:00 PM" and "0:10:00
        // AM" are refused.
        if ((!am && !pm) || hour < 1 || hour > 12)
            RaiseTypeMismatch();
        // The remainder turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    const QDate date(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
    const QTime time(hour, match.captured(7).toInt(), match.captured(8).toInt());
    // The pattern checks only digit counts; 2024/02/30 or 25:00:00 gets this far and is refused
    // here.
    if (!date.isValid() || !time.isValid())
        RaiseTypeMismatch();
    return QDateTime(date, time);
}

QString DocumentDecimalText(float value)
{
    // Seven digits hide the noise of widening a float: 0.1f prints as "0.1". A large value such as
    // 12345678 prints as "1.234568e+07", an exponent form that ReadDocumentDouble accepts.
    return QString::number(double(value), 'g', 7);
}

float ReadDocumentDecimal(const QString& text)
{
    const double value = ReadDocumentDouble(text);
    // Tested while still a double, because converting a value beyond the float range is undefined;
    // 1e39 stops here.
    if (std::fabs(value) > double(FLT_MAX))
        RaiseError(6, QStringLiteral("Overflow"));
    return float(value);
}

int32_t ReadDocumentWholeNumber(const QString& text)
{
    return WholeNumberFrom(ReadDocumentDouble(text));
}

int32_t ReadLeadingWholeNumber(const QString& text)
{
    return WholeNumberFrom(LeadingNumber(text));
}
