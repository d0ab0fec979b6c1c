#include "modKeyUtilities.h"

#include "modElementValues.h"

#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <exception>

using textconstants::CRLF;

namespace keyutil {

void ReportReverseEngineeringErrors(const QString& procedure, const QString& catalogName, const QString& errorText)
{
    WriteLog(procedure + QStringLiteral("().") + CRLF
                 + QStringLiteral("The following error(s) were encountered while reverse engineering ") + catalogName
                 + CRLF + errorText,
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
