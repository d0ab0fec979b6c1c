#include "modElementValues.h"
#include "modUtilities.h"

#include "modWriteLogUtilities.h"

#include <exception>
#include <limits>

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

void RaiseObjectVariableNotSet()
{
    RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
}
