#include "modElementValues.h"

#include "modWriteLogUtilities.h"

#include <exception>
#include <limits>

int32_t ReadStrictInt32(const QString& text)
{
    const QString trimmed = text.trimmed();
    int start = 0;
    bool negative = false;
    if (!trimmed.isEmpty() && (trimmed.at(0) == QLatin1Char('+') || trimmed.at(0) == QLatin1Char('-'))) {
        negative = trimmed.at(0) == QLatin1Char('-');
        start = 1;
    }
    if (start >= trimmed.size())
        RaiseError(13, QStringLiteral("Type mismatch"));
    int64_t value = 0;
    for (int i = start; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            RaiseError(13, QStringLiteral("Type mismatch"));
        value = value * 10 + (c.unicode() - '0');
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            RaiseError(6, QStringLiteral("Overflow"));
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        RaiseError(6, QStringLiteral("Overflow"));
    return static_cast<int32_t>(value);
}

bool ReadElementFlag(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return ReadStrictInt32(trimmed) != 0;
}

void ReportFailureText(const QString& head)
{
    int32_t number = 0;
    QString description;
    DescribeException(std::current_exception(), number, description);
    WriteLog(head + QStringLiteral(".  Error#") + QString::number(number) + QStringLiteral(": ")
                 + description,
             true);
}

QString TrimBlanks(const QString& text)
{
    int start = 0;
    int end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}
