// Object names built from a naming convention and taken apart again.

#include "CNamingConvention.h"
#include "CNamingConventionInternal.h"

#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

using textconstants::CRLF;

namespace {

// A first-match, case-insensitive pattern taken as written.
std::unique_ptr<CRegExp> MakePattern(const QString& pattern)
{
    std::unique_ptr<CRegExp> regExp;
    InitializeRegularExpression(regExp, pattern, false, true, false, true, false);
    if (!regExp || !regExp->expression.isValid())
        RaiseError(5017, QStringLiteral("Syntax error in regular expression"));
    return regExp;
}

// The character before a name's ending plural operator, told by one match:
// group 1 a vowel (Y counted), group 2 an h, group 3 an s, none of them for
// any other character or none. Each ending rule replaces the operator, so
// once one of them applies none after it can.
constexpr const char* PluralEnding = "(?:([AEIOUY])|(h)|(s))?%s$";

// The plural patterns of Pluralize, each MakePattern of its text, compiled
// when first used.
const QRegularExpression& PluralPattern(const QString& pattern)
{
    static const QHash<QString, std::shared_ptr<const CRegExp>> compiled = [] {
        QHash<QString, std::shared_ptr<const CRegExp>> patterns;
        for (const char* text : {PluralEnding, "%s$", "([AEIOU])%s$", "([^AEIOUY])y%s", "([AEIOUY])y%s"})
            patterns.insert(QString::fromLatin1(text), MakePattern(QString::fromLatin1(text)));
        return patterns;
    }();
    return compiled.value(pattern)->expression;
}

// Replaces the first match of the pattern by the captured group 1 (when
// asked) followed by the replacement text.
QString ReplaceFirst(const QString& text, const QString& pattern, const QString& replacement,
                     bool keepCapture)
{
    const QRegularExpressionMatch match = PluralPattern(pattern).match(text);
    if (!match.hasMatch())
        return text;
    QString result = text;
    return result.replace(match.capturedStart(), match.capturedLength(),
                          keepCapture ? match.captured(1) + replacement : replacement);
}

// The report of a kind or data type that the convention has no item for.
void ReportUnknownDataType(const char* procedure, const QString& kind)
{
    WriteLog(QStringLiteral("CNamingConvention::") + QLatin1String(procedure) + QStringLiteral("().  Error.") + CRLF
                 + QStringLiteral("Unknown Data Type: ") + kind,
             true);
}

} // namespace

// ---- Names -----------------------------------------------------------------

QString CNamingConvention::ParseNameForPrefix(const QString& name) const
{
    QString prefix;
    try {
        for (const QChar c : name) {
            if (c < QLatin1Char('a') || c > QLatin1Char('z'))
                break;
            prefix += c;
        }
        if (prefix.size() == name.size())
            return QString();
        return prefix;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ParseNameForPrefix"));
        return prefix;
    }
}

QString CNamingConvention::Namize(const QString& kind, const QString& rootName, int32_t sequence) const
{
    QString result = rootName;
    try {
        int32_t index = 0;
        if (FindDataType(kind, index)) {
            // Every item is stored repaired (AddItem, UpdateNamingConventionItem
            // and the reader repair it first, Copy takes repaired items), and the
            // repair leaves a repaired item as it is: its affixes are used as
            // they stand, as CustomNamize would after repairing a copy.
            const udtNamingConventionItem& item = m_items[static_cast<size_t>(index - 1)];
            result = ComposeName(item.strPrefix, rootName, item.strSuffix, sequence);
        } else {
            ReportUnknownDataType("Namize", kind);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::Namize"));
        return result;
    }
}

QString CNamingConvention::CustomNamize(const QString& rootName, const udtNamingConventionItem& item,
                                        int32_t sequence) const
{
    QString result;
    try {
        udtNamingConventionItem repaired = item;
        EnsureItemIsValid(repaired);
        return ComposeName(repaired.strPrefix, rootName, repaired.strSuffix, sequence);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::CustomNamize"));
        return result;
    }
}

QString CNamingConvention::ComposeName(const QString& prefix, const QString& rootName, const QString& suffix,
                                       int32_t sequence) const
{
    // The parts are copied once into a text of their joined length.
    const qsizetype joined = prefix.size() + rootName.size() + suffix.size();
    QString result(joined, Qt::Uninitialized);
    if (joined == 0)
        return result;
    QChar* out = result.data();
    out = std::copy_n(prefix.constData(), prefix.size(), out);
    out = std::copy_n(rootName.constData(), rootName.size(), out);
    std::copy_n(suffix.constData(), suffix.size(), out);
    // Only a name ending in the plural operator changes in Pluralize: a
    // name whose last but one character is no '%' is passed over.
    if (joined >= 2 && result.at(joined - 2) == QLatin1Char('%'))
        result = Pluralize(result);
    if (result.contains(QLatin1Char('#')))
        result.replace(QLatin1Char('#'), QString::number(sequence));
    return result;
}

QString CNamingConvention::Pluralize(const QString& name) const
{
    QString result = name;
    try {
        if (result.size() < 2 || !IsSameText(QStringView(result).right(2), u"%s", 1))
            return result;
        static const QString endingPattern = QString::fromLatin1(PluralEnding);
        const QRegularExpressionMatch ending = PluralPattern(endingPattern).match(result);
        if (!ending.hasMatch())
            return result;
        if (ending.capturedStart(1) >= 0) {
            result = Pluralize_EndsWithVowel(result);
            return ReplaceFirst(result, QStringLiteral("%s$"), QStringLiteral("s"), false);
        }
        // An h or an s before the operator takes "es" after it, any other
        // character an "s" in place of the operator.
        const QString replacement = ending.capturedStart(2) >= 0   ? QStringLiteral("hes")
                                    : ending.capturedStart(3) >= 0 ? QStringLiteral("ses")
                                                                   : QStringLiteral("s");
        return result.replace(ending.capturedStart(), ending.capturedLength(), replacement);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::Pluralize"));
        return result;
    }
}

QString CNamingConvention::Pluralize_EndsWithVowel(const QString& name) const
{
    QString result = name;
    try {
        result = ReplaceFirst(result, QStringLiteral("([AEIOU])%s$"), QStringLiteral("s"), true);
        result = ReplaceFirst(result, QStringLiteral("([^AEIOUY])y%s"), QStringLiteral("ies"), true);
        result = ReplaceFirst(result, QStringLiteral("([AEIOUY])y%s"), QStringLiteral("ys"), true);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::Pluralize_EndsWithVowel"));
        return result;
    }
}

QString CNamingConvention::DePluralize(const QString& word) const
{
    try {
        const auto endsWith = [&word](const char* ending) {
            return word.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
        };
        if (endsWith("eys"))
            return word.left(word.size() - 3) + QStringLiteral("ey");
        if (endsWith("hes"))
            return word.left(word.size() - 3) + QStringLiteral("h");
        if (endsWith("ies"))
            return word.left(word.size() - 3) + QStringLiteral("y");
        if (endsWith("ses"))
            return word.left(word.size() - 3) + QStringLiteral("s");
        if (endsWith("s"))
            return word.left(word.size() - 1);
        return word;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::DePluralize"));
        return word;
    }
}

QString CNamingConvention::DeNamize(const QString& kind, const QString& fullName) const
{
    QString result = fullName;
    try {
        int32_t index = 0;
        if (!FindDataType(kind, index)) {
            ReportUnknownDataType("DeNamize", kind);
            return fullName;
        }
        const udtNamingConventionItem& item = m_items[static_cast<size_t>(index - 1)];
        if (!item.strPrefix.isEmpty() && IsSameText(result.left(item.strPrefix.size()), item.strPrefix, 1))
            result = result.mid(item.strPrefix.size());
        if (!item.strSuffix.isEmpty()) {
            if (item.strSuffix == QLatin1String("%s")) {
                result = DePluralize(result);
            } else {
                QString suffix = item.strSuffix;
                if (suffix.contains(QLatin1Char('#')))
                    suffix.replace(QLatin1Char('#'), QStringLiteral("\\d+"));
                const std::unique_ptr<CRegExp> regExp
                    = MakePattern(QStringLiteral("(") + suffix + QStringLiteral("\\b)"));
                const QRegularExpressionMatch match = regExp->expression.match(result);
                if (match.hasMatch())
                    result = result.left(match.capturedStart());
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::DeNamize"));
        return result;
    }
}

QString CNamingConvention::GetPrefix(const QString& kind) const
{
    try {
        int32_t index = 0;
        if (FindDataType(kind, index))
            return m_items[static_cast<size_t>(index - 1)].strPrefix;
        ReportUnknownDataType("GetPrefix", kind);
        return QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::GetPrefix"));
        return QString();
    }
}

QString CNamingConvention::GetSuffix(const QString& kind) const
{
    try {
        int32_t index = 0;
        if (FindDataType(kind, index))
            return m_items[static_cast<size_t>(index - 1)].strSuffix;
        ReportUnknownDataType("GetSuffix", kind);
        return QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::GetSuffix"));
        return QString();
    }
}

bool CNamingConvention::GetDataTypeDefaultsFromPrefix(const QString& columnName,
                                                      udtNamingConventionItem& item) const
{
    try {
        const QString prefix = ParseNameForPrefix(columnName);
        int32_t index = 0;
        if (FindPrefixDataType(prefix, index)) {
            item = m_items[static_cast<size_t>(index - 1)];
            return true;
        }
        MsgBox(QStringLiteral("Unknown Data Type Prefix: '") + prefix + QStringLiteral("'") + CRLF
                   + QStringLiteral("Cannot get new Data Type defaults for this column: ") + columnName,
               vbInformation | vbOKOnly, QStringLiteral("Invalid Prefix"));
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::GetDataTypeDefaultsFromPrefix"));
        return false;
    }
}
