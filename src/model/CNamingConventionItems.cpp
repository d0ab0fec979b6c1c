// Repair and validation of the items of a naming convention.

#include "CNamingConvention.h"
#include "CNamingConventionInternal.h"

#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <limits>

using textconstants::CRLF;

namespace {

// Matched with exact case, so "trigger" does not count as "Trigger". The repair and
// ValidateNumberOperator both ask here, which keeps them agreed on which kinds may hold a "#".
bool IsNumberOperatorKind(const QString& kind)
{
    return kind == QLatin1String("ForeignKeyConstraint") || kind == QLatin1String("Trigger")
           || kind == QLatin1String("CheckConstraint");
}

// LeadingValue and RepairedLength skip the same four characters, so a length that starts with
// blanks is read from the same place by validation and by repair.
bool IsLineBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The numeric value of the number at the start of a text (blanks skipped;
// sign, digits, fraction and exponent), 0 when the text begins with none.
double LeadingValue(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsLineBlank(text.at(i)))
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    // Digits before and after the point share one count, so ".5" and "5." both hold a number while
    // "." or a lone sign does not.
    qsizetype digits = 0;
    // QChar::isDigit also accepts decimal digits of other scripts; the limit of 128 keeps the scan
    // to 0-9.
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && text.at(i).unicode() < 128 && text.at(i).isDigit()) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // The number provisionally ends here. An exponent moves the end only when at least one digit
    // follows it: "2e3x" is read as 2000, but "2e" and "2e+" as 2.
    qsizetype end = i;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            ++j;
        qsizetype exponentDigits = 0;
        while (j < n && text.at(j).unicode() < 128 && text.at(j).isDigit()) {
            ++j;
            ++exponentDigits;
        }
        if (exponentDigits > 0)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    // A number too large for a double makes the conversion fail, so "1e999" gives 0 and not
    // infinity.
    return ok ? value : 0.0;
}

// The length repair: "MAX" exactly, else the plain digits of a leading
// positive whole number, else "1".
QString RepairedLength(const QString& length)
{
    // The case must match: "max" goes on to the digit scan, yields no digits and becomes "1".
    if (length == QLatin1String("MAX"))
        return length;
    qsizetype i = 0;
    const qsizetype n = length.size();
    while (i < n && IsLineBlank(length.at(i)))
        ++i;
    // Only a plus sign is passed over. A minus stops the digit scan at once, so "-5" ends as "1".
    if (i < n && length.at(i) == QLatin1Char('+'))
        ++i;
    // The digits stay text and are not converted, so a very long length cannot overflow. For "
    // +007.5" the scan collects "007" and stops at the point, and the zeros are then dropped to
    // leave "7".
    QString digits;
    while (i < n && length.at(i).unicode() < 128 && length.at(i).isDigit())
        digits += length.at(i++);
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // Nothing is left for a text without leading digits or with zeros only, such as "abc" or
    // "000"; both become the smallest length, "1".
    return digits.isEmpty() ? QStringLiteral("1") : digits;
}

bool IsPositiveLength(const QString& length)
{
    return length == QLatin1String("MAX") || LeadingValue(length) > 0.0;
}

// Adds to what is already in the message and clears nothing, so the findings of several checks
// pile up in one text, one per line.
void AppendLine(QString& message, const QString& line)
{
    message += line + CRLF;
}

// A text that cleaning with the pattern would change (blanks at either end
// count as a change).
bool IsChangedByCleaning(const QString& text, const QString& pattern)
{
    return !IsSameText(CleanString(text, pattern), text, 0);
}

// The 10-character limit of prefixes and suffixes; part is "Prefix" or
// "Suffix".
bool ValidateAffixLength(const QString& text, const QString& part, QString& message)
{
    // The text is measured as stored, with "#" and "%s" still unexpanded. Ten characters pass and
    // eleven fail; the number that ComposeName later puts in for "#" is not counted.
    if (text.size() <= 10)
        return true;
    AppendLine(message, QStringLiteral(" - ") + part + QStringLiteral(" must not be longer than 10 characters."));
    return false;
}

// Where the number operator "#" may stand in an object item's prefix or
// suffix: only for the number-operator kinds, once, and in a prefix never as
// its first character.
bool ValidateNumberOperator(const QString& text, const QString& kind, const QString& part, QString& message)
{
    const qsizetype first = text.indexOf(QLatin1Char('#'));
    if (first < 0)
        return true;
    // For a kind that may not use the operator, its position and count no longer matter, so this
    // one message ends the check.
    if (!IsNumberOperatorKind(kind)) {
        AppendLine(message, QStringLiteral(" - Only Foreign Key Constraints, Triggers, ")
                                + QStringLiteral("and Check Constraints can use the # operator in the ") + part
                                + QStringLiteral("."));
        return false;
    }
    // The two remaining faults are reported independently: a prefix "##a" gets both messages. A
    // suffix may start with the operator.
    bool valid = true;
    if (first == 0 && part == QLatin1String("Prefix")) {
        AppendLine(message, QStringLiteral(" - The # operator cannot be the ")
                                + QStringLiteral("first character in the Prefix."));
        valid = false;
    }
    if (text.indexOf(QLatin1Char('#'), first + 1) >= 0) {
        AppendLine(message, QStringLiteral(" - There can be only one # operator in the ") + part
                                + QStringLiteral("."));
        valid = false;
    }
    return valid;
}

} // namespace

// ---- Repair ----------------------------------------------------------------

bool CNamingConvention::EnsureItemIsValid(udtNamingConventionItem& item) const
{
    // Changes the caller's item in place. The type is cleaned first because the cleaned name
    // decides which repair runs: the object one for a reserved name, the data type one otherwise.
    // On false the item may be partly repaired.
    try {
        item.strType = CleanString(item.strType, objectnames::NamePattern());
        if (IsReservedItemName(item.strType))
            return EnsureDefaultObjectItemIsValid(item);
        return EnsureDatatypeItemIsValid(item);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureItemIsValid"));
        return false;
    }
}

bool CNamingConvention::EnsureDefaultObjectItemIsValid(udtNamingConventionItem& item) const
{
    try {
        // Only the number-operator kinds keep a "#". In both branches digits and "%" may stay in a
        // suffix but not in a prefix.
        if (!IsNumberOperatorKind(item.strType)) {
            item.strPrefix = CleanString(item.strPrefix, QStringLiteral("[^a-zA-Z_]"));
            item.strSuffix = CleanString(item.strSuffix, QStringLiteral("[^a-zA-Z_0-9%]"));
        } else {
            item.strPrefix = CleanString(item.strPrefix, QStringLiteral("[^a-zA-Z_#]"));
            item.strSuffix = CleanString(item.strSuffix, QStringLiteral("[^a-zA-Z_0-9#%]"));
            // Leading operators must go before duplicates are stripped. "#FK#" becomes "FK#" here
            // and keeps its operator; stripping duplicates first would leave "#FK", and removing
            // the leading one would then lose the operator altogether.
            while (item.strPrefix.startsWith(QLatin1Char('#')))
                item.strPrefix = CleanString(item.strPrefix, QStringLiteral("^#"));
            item.strPrefix = StripDuplicatePoundOperator(item.strPrefix);
            item.strSuffix = StripDuplicatePoundOperator(item.strSuffix);
        }
        // The percent sign has a meaning only as the whole suffix "%s", the plural operator that
        // ComposeName passes to Pluralize. In a suffix such as "_%x" it is taken out, leaving
        // "_x".
        if (item.strSuffix.contains(QLatin1Char('%')) && !IsSameText(item.strSuffix, QStringLiteral("%s"), 1))
            item.strSuffix = CleanString(item.strSuffix, QStringLiteral("%"));
        // Object and constraint names have no size or identity, so these fields are set to fixed
        // neutral values whatever the caller passed. The increment is 0 here, whereas a data type
        // item without identity gets 1.
        item.enuSize = 0;
        item.lngLength = QStringLiteral("0");
        item.lngPrecision = 0;
        item.lngScale = 0;
        item.blnIdentity = false;
        item.lngSeed = 0;
        item.lngIncrement = 0;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureDefaultObjectItemIsValid"));
        return false;
    }
}

// Keeps the first "#" and removes the later ones, so "a#b#c#" becomes "a#bc". ComposeName replaces
// each "#" with the sequence number, and a second one would print that number twice.
QString CNamingConvention::StripDuplicatePoundOperator(const QString& text) const
{
    QString result = text;
    try {
        const qsizetype first = result.indexOf(QLatin1Char('#'));
        if (first < 0)
            return result;
        qsizetype next = result.indexOf(QLatin1Char('#'), first + 1);
        while (next >= 0) {
            result.remove(next, 1);
            // The search resumes at the position just emptied, because the next character has
            // moved into it; starting one further on would miss the second of two adjacent
            // operators.
            next = result.indexOf(QLatin1Char('#'), next);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::StripDuplicatePoundOperator"));
        return result;
    }
}

bool CNamingConvention::EnsureDatatypeItemIsValid(udtNamingConventionItem& item) const
{
    try {
        // ParseNameForPrefix reads a column's prefix as its leading run of a-z, so a stored prefix
        // with capitals, digits or underscores could not match. The result may be empty; this
        // method does not fill it in.
        item.strPrefix = CleanString(item.strPrefix, QStringLiteral("[^a-zA-Z]")).toLower();
        item.strSuffix.clear();
        // The size comes before the identity because the identity repair reads the scale. A
        // Decimal with precision 1 and scale 1 first gets scale 0 and can then keep its identity.
        if (!EnsureItemSizeIsValid(item))
            return false;
        return EnsureItemIdentityIsValid(item);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureDatatypeItemIsValid"));
        return false;
    }
}

bool CNamingConvention::EnsureItemSizeIsValid(udtNamingConventionItem& item) const
{
    try {
        // The size selects which fields count: none for 0, the length for 1, precision and scale
        // for 2. Fields that do not belong to the chosen size are reset, so no stale values
        // remain.
        switch (item.enuSize) {
        case 0:
            item.lngLength = QStringLiteral("0");
            item.lngPrecision = 0;
            item.lngScale = 0;
            return true;
        case 1:
            item.lngPrecision = 0;
            item.lngScale = 0;
            item.lngLength = RepairedLength(item.lngLength);
            return true;
        case 2:
            item.lngLength = QStringLiteral("0");
            // The precision is raised first because the scale is limited against it. Precision 0
            // with scale 5 becomes 1 and 0; precision 10 with scale 12 becomes 10 and 9.
            if (item.lngPrecision <= 0)
                item.lngPrecision = 1;
            if (item.lngScale >= item.lngPrecision)
                item.lngScale = item.lngPrecision - 1;
            return true;
        // An unknown size cannot be repaired by guessing: it is logged, the item's fields stay as
        // they are, and false stops EnsureDatatypeItemIsValid before the identity step.
        default:
            WriteLog(QStringLiteral("CNamingConvention::EnsureItemSizeIsValid().  Unknown Size:")
                         + QString::number(item.enuSize),
                     true);
            return false;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureItemSizeIsValid"));
        return false;
    }
}

bool CNamingConvention::EnsureItemIdentityIsValid(udtNamingConventionItem& item) const
{
    try {
        if (item.blnIdentity && !IsIntegerDatatype(item.strType)) {
            const bool decimalType = IsSameText(item.strType, QStringLiteral("Decimal"), 1)
                                     || IsSameText(item.strType, QStringLiteral("Numeric"), 1);
            // Identity is dropped and the scale kept: a Decimal with scale 2 stays as it is but
            // loses its identity flag. Integer types skip this test.
            if (!(decimalType && item.lngScale == 0))
                item.blnIdentity = false;
        }
        if (item.blnIdentity) {
            // The lower bounds match ValidateDatatypeItemIdentity, which accepts a seed from 0 and
            // an increment from 1.
            RangeCheck(item.lngSeed, 0, std::numeric_limits<int32_t>::max(), true, false, false);
            RangeCheck(item.lngIncrement, 1, std::numeric_limits<int32_t>::max(), true, false, false);
        } else {
            item.lngSeed = 0;
            item.lngIncrement = 1;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureItemIdentityIsValid"));
        return false;
    }
}

// ---- Validation ------------------------------------------------------------

bool CNamingConvention::ValidateDatatypeItem(const udtNamingConventionItem& item, QString& message) const
{
    try {
        bool valid = ValidateDatatypeName(item.strType, message, false);
        // The call stands before "&& valid" so that it still runs after an earlier failure. With
        // the operands swapped, short-circuiting would skip it and the user would see only the
        // first problem.
        valid = ValidateDatatypeItemPrefix(item, message) && valid;
        valid = ValidateDatatypeItemSize(item, message) && valid;
        valid = ValidateDatatypeItemIdentity(item, message) && valid;
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeItem"));
        return false;
    }
}

bool CNamingConvention::ValidateDefaultObjectItem(const udtNamingConventionItem& item, QString& message) const
{
    try {
        // Items of this sort carry a reserved name by design, so the reserved-name test is
        // switched off; with it on, each of them would be rejected.
        bool valid = ValidateDatatypeName(item.strType, message, true);
        valid = ValidateDefaultObjectItemPrefix(item, message) && valid;
        valid = ValidateDefaultObjectItemSuffix(item, message) && valid;
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDefaultObjectItem"));
        return false;
    }
}

bool CNamingConvention::ValidateDatatypeName(const QString& name, QString& message, bool skipReservedTest) const
{
    try {
        // A blank name ends the check at once, while the later tests add their messages side by
        // side.
        if (name.isEmpty()) {
            AppendLine(message, QStringLiteral(" - The Datatype cannot be blank."));
            return false;
        }
        bool valid = true;
        if (name.size() > 50) {
            AppendLine(message, QStringLiteral(" - The Datatype cannot be longer than 50 characters."));
            valid = false;
        }
        // Uses the same pattern with which EnsureItemIsValid cleans the type, so a name passes
        // here when that cleaning would leave it unchanged.
        if (IsChangedByCleaning(name, objectnames::NamePattern())) {
            AppendLine(message, QStringLiteral(" - The Datatype must contain Alpha-Numeric ")
                                    + QStringLiteral("characters and the Underscore only.  (A-Z0-9_)"));
            valid = false;
        }
        if (!skipReservedTest && IsReservedItemName(name)) {
            AppendLine(message, QStringLiteral(" - The Datatype cannot be a reserved ")
                                    + QStringLiteral("Object/Constraint name."));
            valid = false;
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeName"));
        return false;
    }
}

bool CNamingConvention::ValidateDatatypeItemPrefix(const udtNamingConventionItem& item, QString& message) const
{
    try {
        const QString& prefix = item.strPrefix;
        if (prefix.isEmpty()) {
            AppendLine(message, QStringLiteral(" - Prefix cannot be blank."));
            return false;
        }
        bool valid = ValidateAffixLength(prefix, QStringLiteral("Prefix"), message);
        for (const QChar c : prefix) {
            // Compares against the plain range a-z, so accented lower case letters fail too. The
            // loop stops at the first bad character to give one message, not one per character.
            if (c < QLatin1Char('a') || c > QLatin1Char('z')) {
                AppendLine(message, QStringLiteral(" - Prefix must contain lower case letters only."));
                valid = false;
                break;
            }
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeItemPrefix"));
        return false;
    }
}

bool CNamingConvention::ValidateDatatypeItemSize(const udtNamingConventionItem& item, QString& message) const
{
    try {
        bool valid = true;
        if (item.enuSize == 1) {
            if (!IsPositiveLength(item.lngLength)) {
                AppendLine(message, QStringLiteral(" - The Length must be larger than zero."));
                valid = false;
            }
        } else if (item.enuSize == 2) {
            // Precision and scale are tested separately, so precision 0 with scale 0 yields both
            // messages. The scale must stay strictly below the precision: 5 and 4 pass, 5 and 5 do
            // not.
            if (item.lngPrecision <= 0) {
                AppendLine(message, QStringLiteral(" - The Precision must be larger than zero."));
                valid = false;
            }
            if (item.lngScale >= item.lngPrecision) {
                AppendLine(message, QStringLiteral(" - The Precision must be larger than Scale."));
                valid = false;
            }
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeItemSize"));
        return false;
    }
}

bool CNamingConvention::ValidateDatatypeItemIdentity(const udtNamingConventionItem& item, QString& message) const
{
    try {
        // Without identity the seed and increment are not looked at, whatever they hold.
        if (!item.blnIdentity)
            return true;
        bool valid = true;
        const bool integerType = IsIntegerDatatype(item.strType);
        const bool decimalType = IsSameText(item.strType, QStringLiteral("Decimal"), 1)
                                 || IsSameText(item.strType, QStringLiteral("Numeric"), 1);
        if (!integerType && !decimalType) {
            AppendLine(message, QStringLiteral(" - Only Decimal, Numeric, and ")
                                    + QStringLiteral("Integer derived Datatypes can use Identity."));
            // The scale matters only for Decimal and Numeric, and a wrong type is reported alone,
            // without a second message about its scale. Seed and increment are still checked
            // afterwards.
            valid = false;
        } else if (!integerType && item.lngScale != 0) {
            AppendLine(message, QStringLiteral(" - Decimal and Numeric Datatypes ")
                                    + QStringLiteral("can use Identity only with a Scale of zero."));
            valid = false;
        }
        if (item.lngSeed < 0) {
            AppendLine(message, QStringLiteral(" - The Seed must be at least zero."));
            valid = false;
        }
        if (item.lngIncrement < 1) {
            AppendLine(message, QStringLiteral(" - The Increment must be at least 1."));
            valid = false;
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeItemIdentity"));
        return false;
    }
}

bool CNamingConvention::ValidateDefaultObjectItemPrefix(const udtNamingConventionItem& item, QString& message) const
{
    try {
        const QString& prefix = item.strPrefix;
        // An object item may go without a prefix, unlike a data type item, whose prefix is how a
        // column's type is found.
        if (prefix.isEmpty())
            return true;
        bool valid = ValidateAffixLength(prefix, QStringLiteral("Prefix"), message);
        // The pattern lets "#" through for all kinds; whether this kind may use it, and where, is
        // left to ValidateNumberOperator, which has its own messages.
        if (IsChangedByCleaning(prefix, QStringLiteral("[^a-zA-Z_#]"))) {
            AppendLine(message, QStringLiteral(" - Prefix must contain Letters, ")
                                    + QStringLiteral("Underscore, and # characters only.  (A-Z_#)"));
            valid = false;
        }
        return ValidateNumberOperator(prefix, item.strType, QStringLiteral("Prefix"), message) && valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDefaultObjectItemPrefix"));
        return false;
    }
}

bool CNamingConvention::ValidateDefaultObjectItemSuffix(const udtNamingConventionItem& item, QString& message) const
{
    try {
        const QString& suffix = item.strSuffix;
        if (suffix.isEmpty())
            return true;
        bool valid = ValidateAffixLength(suffix, QStringLiteral("Suffix"), message);
        if (IsChangedByCleaning(suffix, QStringLiteral("[^a-zA-Z_0-9#%]"))) {
            AppendLine(message, QStringLiteral(" - Suffix must contain Alpha-Numeric, ")
                                    + QStringLiteral("Underscore, #, and % characters only.  (A-Z0-9_#%)"));
            valid = false;
        }
        // The operator must be the whole suffix: "_%s" fails here although its characters are
        // allowed. The repair would remove the "%" and leave "_s".
        if (suffix.contains(QLatin1Char('%')) && !IsSameText(suffix, QStringLiteral("%s"), 1)) {
            AppendLine(message, QStringLiteral(" - The Suffix must be '%s' only when using the % operator."));
            valid = false;
        }
        // Called before "&& valid" so that operator faults are reported along with the earlier
        // ones.
        return ValidateNumberOperator(suffix, item.strType, QStringLiteral("Suffix"), message) && valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDefaultObjectItemSuffix"));
        return false;
    }
}
