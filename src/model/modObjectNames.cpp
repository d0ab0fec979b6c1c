// The naming rules every kind of object shares: cleaning, full names, repairs.

#include "modObjectNames.h"

#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>
#include <array>

namespace objectnames {

const QString& NamePattern()
{
    static const QString pattern = QStringLiteral("[^a-zA-Z_0-9]");
    return pattern;
}

bool BeginsWithDigit(const QString& text)
{
    return !text.isEmpty() && text.at(0).unicode() >= '0' && text.at(0).unicode() <= '9';
}

bool IsCleanName(const QString& name)
{
    return CleanString(name, NamePattern()) == name;
}

QString CleanRootName(const QString& rootName, bool withoutPrefix)
{
    const QString cleaned = CleanString(rootName, NamePattern());
    return withoutPrefix ? TrimLeadingNumbers(cleaned) : cleaned;
}

bool BuildFullName(const CNamingConvention* convention, const QString& kind, const QString& rootName,
                   const udtNamingConventionItem* customItem, int32_t ordinal, QString& fullName)
{
    try {
        if (!convention)
            return false;
        fullName = customItem ? convention->CustomNamize(rootName, *customItem, ordinal)
                              : convention->Namize(kind, rootName, ordinal);
        return true;
    } catch (...) {
        return false;
    }
}

bool BuildFullName(const CNamingConvention* convention, const QString& kind, const QString& rootName,
                   bool useCustomName, udtNamingConventionItem& namingItem, int32_t ordinal, QString& fullName)
{
    if (useCustomName && convention)
        namingItem.strType = kind;
    return BuildFullName(convention, kind, rootName, useCustomName ? &namingItem : nullptr, ordinal, fullName);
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
    return oldUseCustomName != newUseCustomName || oldRootName != newRootName
           || oldItem.strPrefix != newItem.strPrefix || oldItem.strSuffix != newItem.strSuffix;
}

void AppendFamilyPart(QString& family, const QString& part)
{
    family += QString::number(part.size());
    family += QLatin1Char(':');
    family += part;
}

std::optional<QString> CutRootToLimit(const QString& rootName, qsizetype overhead, int32_t maximumLength)
{
    const qsizetype keep = maximumLength - overhead;
    if (keep < 0)
        return std::nullopt;
    return rootName.left(keep);
}

} // namespace objectnames
