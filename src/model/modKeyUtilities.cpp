#include "modKeyUtilities.h"

#include "modElementValues.h"

#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <exception>

namespace keyutil {

namespace {

int32_t DecimalDigits(int32_t value)
{
    return int32_t(QString::number(value).size());
}

} // namespace

bool TextToBoolean(const QString& text, bool& value)
{
    try {
        value = ReadElementFlag(text);
        return true;
    } catch (...) {
        return false;
    }
}

bool ReadFlagAttribute(const pugi::xml_node& element, const QString& name, const QString& defaultText, bool& value)
{
    try {
        return TextToBoolean(GetAttribute(element, name, defaultText, true), value);
    } catch (...) {
        return false;
    }
}

void ReportNamedFailure(const QString& opening)
{
    int32_t number = 0;
    QString description;
    DescribeException(std::current_exception(), number, description);
    WriteLog(opening + QStringLiteral("Error#") + QString::number(number) + QStringLiteral(": ") + description,
             true);
}

void ReportUnknownNode(const QString& procedure, const QString& name, const pugi::xml_node& node)
{
    WriteLog(procedure + QStringLiteral("( ") + name + QStringLiteral(" ).") + CRLF
                 + QStringLiteral("Error.  Unknown Node Type: ") + NodeName(node),
             true);
}

void ReportReverseEngineeringErrors(const QString& procedure, const QString& catalogName, const QString& errorText)
{
    WriteLog(procedure + QStringLiteral("().") + CRLF
                 + QStringLiteral("The following error(s) were encountered while reverse engineering ") + catalogName
                 + CRLF + errorText,
             true);
}

bool BuildConstraintName(const CNamingConvention* convention, const QString& kind, const QString& rootName,
                         bool useCustomName, udtNamingConventionItem& namingItem, int32_t ordinal, QString& fullName)
{
    try {
        if (!convention)
            return false;
        if (useCustomName) {
            namingItem.strType = kind;
            fullName = convention->CustomNamize(rootName, namingItem, ordinal);
        } else {
            fullName = convention->Namize(kind, rootName, ordinal);
        }
        return true;
    } catch (...) {
        return false;
    }
}

QString PrefixInUse(const CNamingConvention* convention, const QString& kind, bool useCustomName,
                    const udtNamingConventionItem& namingItem)
{
    if (useCustomName)
        return namingItem.strPrefix;
    return convention ? convention->GetPrefix(kind) : QString();
}

void ScrubNamingItem(const CNamingConvention* convention, const QString& kind, bool switchingCustomNameOn,
                     udtNamingConventionItem& namingItem)
{
    if (switchingCustomNameOn && convention) {
        namingItem.strPrefix = convention->GetPrefix(kind);
        namingItem.strSuffix = convention->GetSuffix(kind);
    }
    namingItem.strType = kind;
    if (convention)
        convention->EnsureItemIsValid(namingItem);
}

bool NamePartsDiffer(bool oldUseCustomName, const QString& oldRootName, const udtNamingConventionItem& oldItem,
                     bool newUseCustomName, const QString& newRootName, const udtNamingConventionItem& newItem)
{
    return oldUseCustomName != newUseCustomName || !IsSameText(oldRootName, newRootName, 0)
           || !IsSameText(oldItem.strPrefix, newItem.strPrefix, 0)
           || !IsSameText(oldItem.strSuffix, newItem.strSuffix, 0);
}

bool LimitRootNameLength(const QString& rootName, const FullNameOf& fullNameOf, QString& result)
{
    try {
        const int32_t overhead = int32_t(fullNameOf(rootName).size()) - int32_t(rootName.size());
        const int32_t keep = MaximumNameLength - overhead;
        if (keep < 0)
            return false;
        result = rootName.left(keep);
        return true;
    } catch (...) {
        return false;
    }
}

bool RepairDuplicateRootName(const QString& rootName, const FullNameOf& fullNameOf, const IsNameTaken& isTaken,
                             QString& result)
{
    try {
        QString fullName = fullNameOf(rootName);
        const int32_t overhead = int32_t(fullName.size()) - int32_t(rootName.size());
        QString candidate = rootName;
        // Each candidate is cut from the root given, never from the last one.
        for (int32_t counter = 1; isTaken(fullName); ++counter) {
            const int32_t keep = MaximumNameLength - 2 - DecimalDigits(counter) - overhead;
            if (keep < 0)
                return false;
            candidate = rootName.left(keep) + QStringLiteral("_") + QString::number(counter);
            fullName = fullNameOf(candidate);
        }
        result = candidate;
        return true;
    } catch (...) {
        return false;
    }
}

QString CleanRootName(const QString& rootName, bool withoutPrefix)
{
    const QString cleaned = CleanString(rootName, NamePattern);
    return withoutPrefix ? TrimLeadingNumbers(cleaned) : cleaned;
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
