#include "modKeyUtilities.h"

#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <exception>

namespace keyutil {

bool TextToBoolean(const QString& text, bool& value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (!ok || trimmed.isEmpty())
        return false;
    value = number != 0.0;
    return true;
}

void ReportNamedFailure(const QString& opening)
{
    int32_t number = 0;
    QString description;
    DescribeException(std::current_exception(), number, description);
    WriteLog(opening + QStringLiteral("Error#") + QString::number(number) + QStringLiteral(": ") + description,
             true);
}

udtColumnProperties ChildColumnFromParent(const udtColumnProperties& parent, const QString& childName)
{
    udtColumnProperties child;
    child.strColumnName = childName;
    child.strDataType = parent.strDataType;
    child.enuSize = parent.enuSize;
    child.lngLength = parent.lngLength;
    child.lngPrecision = parent.lngPrecision;
    child.lngScale = parent.lngScale;
    child.blnNullable = parent.blnNullable;
    return child;
}

void LetPendingEventsRun()
{
    UserInterface().ProcessEvents();
}

} // namespace keyutil
