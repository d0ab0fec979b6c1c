// The naming rules every kind of object shares: cleaning, full names, repairs.

#include "modObjectNames.h"

#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>
#include <array>

namespace objectnames {

const QString& NamePattern()
{
    // A function-local static gives callers one string that outlives the call, which the returned
    // reference depends on.
    static const QString pattern = QStringLiteral("[^a-zA-Z_0-9]");
    return pattern;
}

bool BeginsWithDigit(const QString& text)
{
    // The comparison is with '0' to '9' rather than QChar::isDigit, which would also accept the
    // decimal digits of other scripts. Empty text gives false before at(0) is read.
    return !text.isEmpty() && text.at(0).unicode() >= '0' && text.at(0).unicode() <= '9';
}

namespace {

// The ASCII characters a plain name holds: letters a to z (either case),
// digits and "_".
constexpr std::array<bool, 128> PlainNameCharacters = [] {
    std::array<bool, 128> plain{};
    for (char16_t u = 0; u < 128; ++u)
        plain[u] = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
    return plain;
}();

} // namespace

namespace {

bool IsPlainCharacter(char16_t u)
{
    // The range test must come first: "é" is 233 and would index past the 128 entries.
    return u < 128 && PlainNameCharacters[u];
}

// Whether every character of the text is plain.
bool IsPlainName(const QString& name)
{
    const char16_t* units = reinterpret_cast<const char16_t*>(name.constData());
    // An empty name passes, since all_of is true for an empty range.
    return std::all_of(units, units + name.size(), IsPlainCharacter);
}

} // namespace

bool IsCleanName(const QString& name)
{
    // A name of plain characters alone is what cleaning leaves as it is;
    // anything else is cleaned to find out. With the clean attribute texts,
    // holds the open budget (250 ms): without both it took 240-270 ms.
    return IsPlainName(name) || CleanString(name, NamePattern()) == name;
}

QString CleanRootName(const QString& rootName, bool withoutPrefix)
{
    // Cleaning comes before the digit trim because it can bring a digit to the front: "$1abc"
    // becomes "1abc", then "abc".
    const QString cleaned = CleanString(rootName, NamePattern());
    return withoutPrefix ? TrimLeadingNumbers(cleaned) : cleaned;
}

bool BuildFullName(const CNamingConvention* convention, const QString& kind, const QString& rootName,
                   const udtNamingConventionItem* customItem, int32_t ordinal, QString& fullName)
{
    try {
        if (!convention)
            return false;
        // Assigned only once the convention has returned a name, so the caller's fullName keeps
        // its old value whenever the result is false.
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
    // An empty custom prefix is returned as it is, with no fallback to the convention's.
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
    // Set before the repair below, so that EnsureItemIsValid gets the item with its kind already
    // in place.
    namingItem.strType = kind;
    if (convention)
        convention->EnsureItemIsValid(namingItem);
}

bool NamePartsDiffer(bool oldUseCustomName, const QString& oldRootName, const udtNamingConventionItem& oldItem,
                     bool newUseCustomName, const QString& newRootName, const udtNamingConventionItem& newItem)
{
    // strType is left out, so the kind that BuildFullName writes into an item does not count as a
    // change.
    return oldUseCustomName != newUseCustomName || oldRootName != newRootName
           || oldItem.strPrefix != newItem.strPrefix || oldItem.strSuffix != newItem.strSuffix;
}

void AppendFamilyPart(QString& family, const QString& part)
{
    // The length marks where each part ends: "1" then "23" gives "1:12:23", while "12" then "3"
    // gives "2:121:3"; joined plainly, both would be "123".
    family += QString::number(part.size());
    family += QLatin1Char(':');
    family += part;
}

std::optional<QString> CutRootToLimit(const QString& rootName, qsizetype overhead, int32_t maximumLength)
{
    const qsizetype keep = maximumLength - overhead;
    // QString::left returns the whole string for a negative count, so this case has to leave
    // first. With a maximum of 128, an overhead of 5 keeps up to 123 characters, 128 gives an
    // empty root and 130 gives nothing.
    if (keep < 0)
        return std::nullopt;
    return rootName.left(keep);
}

} // namespace objectnames
