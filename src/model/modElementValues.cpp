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
