// The rules of the rule and type editors that need no window.
#include "modRuleTypeEditorRules.h"

#include "CType.h"
#include "enuSize.h"
#include "modUtilities.h"

#include <cmath>
#include <limits>

using textconstants::CRLF;

namespace ruletypeeditor {

namespace {

// Appends to what the caller already holds, each line closed by CRLF. The callers that report True
// or False compare the size of problems before and after, so a line has to go in through an append
// that lengthens the text.
void AddProblem(QString& problems, const QString& line)
{
    problems += line + CRLF;
}

// Looks at the first character only and takes just 0 to 9, not the digits of other scripts. Empty
// text gives False, so a blank name draws its own line and not this one as well.
bool StartsWithDigit(const QString& text)
{
    return !text.isEmpty() && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
}

bool IsAsciiDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

// The length of the longest leading part of text that is a number.
qsizetype NumberPrefixLength(const QString& text)
{
    // Walks forward in the order sign, digits, fraction. "12.5abc" gives 4, "-3" gives 2, and "-"
    // or ".5" gives 0, since at least one digit must come before the point.
    qsizetype at = 0;
    if (at < text.size() && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
        ++at;
    const qsizetype digitsFrom = at;
    while (at < text.size() && IsAsciiDigit(text.at(at)))
        ++at;
    // A sign alone is no number, so the length falls back to 0 and does not count the sign.
    if (at == digitsFrom)
        return 0;
    qsizetype end = at;
    if (at < text.size() && text.at(at) == QLatin1Char('.')) {
        qsizetype fraction = at + 1;
        while (fraction < text.size() && IsAsciiDigit(text.at(fraction)))
            ++fraction;
        // The point counts only with a digit after it: "12." stays at length 2, which makes
        // IsDecimalNumber refuse it while LeadingNumber still reads 12.
        if (fraction > at + 1)
            end = fraction;
    }
    return end;
}

// Converts the first length characters, a length that NumberPrefixLength has measured. Digits too
// many for a double make the conversion report failure and read as 0, not as infinity.
double ReadNumberPrefix(const QString& text, qsizetype length)
{
    bool ok = false;
    const double value = QStringView(text).left(length).toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

// ---- the rule editor ----

QString RuleCaption(bool add, const QString& ownerText, const QString& nameText)
{
    QString caption = add ? QStringLiteral("Add Rule ") : QStringLiteral("Edit Rule ");
    const QString owner = TrimBlanks(ownerText);
    // The point is added only together with an owner, so a blank owner box gives "Add Rule name"
    // with no stray point before the name.
    if (!owner.isEmpty())
        caption += owner + QLatin1Char('.');
    return caption + TrimBlanks(nameText);
}

bool RuleProblemLines(const QString& name, bool duplicate, const QString& storedCondition, QString& problems)
{
    // The size on entry is the reference, so lines that stood in problems before the call do not
    // turn the result to False. The tests are independent, and one call can append several lines.
    const qsizetype before = problems.size();
    if (name.isEmpty())
        AddProblem(problems, QStringLiteral(" - Rule Root Name must not be blank"));
    if (duplicate)
        AddProblem(problems, QStringLiteral(" - Rule name must be unique"));
    if (StartsWithDigit(name))
        AddProblem(problems, QStringLiteral(" - Rule name must not start with a number"));
    if (storedCondition.isEmpty())
        AddProblem(problems, QStringLiteral(" - Rule must have AS SQL defined"));
    return problems.size() == before;
}

QString RuleSyntaxProblems(const QString& storedName, const QString& editorText)
{
    QString problems;
    if (storedName.isEmpty())
        AddProblem(problems, QStringLiteral(" - There must be a name for this Rule."));
    // The text is trimmed for the test only. This last line goes in without CRLF, and the trim on
    // return takes care of the break that the name line leaves when it stands alone.
    if (SuperTrim(editorText).isEmpty())
        problems += QStringLiteral(" - There must be Rule SQL.");
    return SuperTrim(problems);
}

// ---- the type editor ----

QString TypeCaption(bool add, const QString& nameText)
{
    return (add ? QStringLiteral("Add Type: ") : QStringLiteral("Edit Type: ")) + TrimBlanks(nameText);
}

// Compares the measured prefix with the whole text, so blanks around the number or anything after
// it refuse it: "10" passes, "10 " and "1e3" do not. On False value is left untouched.
bool IsDecimalNumber(const QString& text, double& value)
{
    const qsizetype length = NumberPrefixLength(text);
    if (length == 0 || length != text.size())
        return false;
    value = ReadNumberPrefix(text, length);
    return true;
}

double LeadingNumber(const QString& text)
{
    const qsizetype length = NumberPrefixLength(text);
    return length == 0 ? 0.0 : ReadNumberPrefix(text, length);
}

int32_t WholeNumber(double value)
{
    const double whole = std::nearbyint(value);
    // The limits are tested before the cast because casting a double outside the 32-bit range is
    // undefined. The negated comparison also catches NaN, which fails every comparison and so
    // gives the minimum.
    if (!(whole > double(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (!(whole < double(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
}

// Text without a leading number reads as 0 and is raised to 1, so "" and "abc" both give "1";
// "38x" gives "38" and "0.4" gives "1".
QString NormalisedPrecision(const QString& text)
{
    return QString::number(std::max(1, WholeNumber(LeadingNumber(text))));
}

// Differs from the precision in its floor of 0: "-3" and blank text give "0", and "2.5" gives "2".
QString NormalisedScale(const QString& text)
{
    return QString::number(std::max(0, WholeNumber(LeadingNumber(text))));
}

QString LengthValue(const QString& text)
{
    // The comparison is case-sensitive, so "max" is read as a number and gives "0".
    if (text == QStringLiteral("MAX"))
        return text;
    return QString::number(WholeNumber(LeadingNumber(text)));
}

bool TypeNameLines(const QString& cleanedName, bool duplicate, QString& problems)
{
    const qsizetype before = problems.size();
    // A blank name gets this line alone; the duplicate and first-digit tests run only when there
    // is a name to test.
    if (cleanedName.isEmpty()) {
        AddProblem(problems, QStringLiteral(" - Type name cannot be blank."));
    } else {
        if (duplicate)
            AddProblem(problems, QStringLiteral(" - Type name must be unique to the Schema."));
        if (StartsWithDigit(cleanedName))
            AddProblem(problems, QStringLiteral(" - Type name cannot begin with a number."));
    }
    return problems.size() == before;
}

bool TypeStorageLines(const QString& storageType, int32_t sizeKind, const QString& length, const QString& precision,
                      const QString& scale, QString& problems)
{
    const qsizetype before = problems.size();
    // Stops here without a type, because the size checks below ask whether the type allows the
    // chosen size and name it in their lines.
    if (storageType.isEmpty()) {
        AddProblem(problems, QStringLiteral(" - Physical Storage Type cannot be blank."));
        return false;
    }
    switch (sizeKind) {
    case NotApplicable:
        if (!CType::IsValidNoSizePhysicalStorageType(storageType))
            AddProblem(problems, QStringLiteral(" - Size of 'Not Applicable' is not valid for Physical Storage Type: ") +
                                     storageType + QLatin1Char('.'));
        break;
    // The branches exclude each other, so a length draws at most one line: a type that takes no
    // length is reported without looking at the length box.
    case UseLength:
        if (!CType::IsValidUseLengthPhysicalStorageType(storageType)) {
            AddProblem(problems, QStringLiteral(" - Size using 'Length' is not valid for Physical Storage Type: ") +
                                     storageType + QLatin1Char('.'));
        } else if (length.isEmpty()) {
            AddProblem(problems, QStringLiteral(" - Length cannot be blank."));
        } else if (length == QStringLiteral("MAX")) {
            // Kept as typed, but no server creates an alias type over it.
            udtTypeProperties record;
            // The alias type check works on a whole record, so one is filled with just the type,
            // the size kind and the length; its reason becomes the problem line as it stands.
            record.strPhysicalStorageType = storageType;
            record.enuSize = UseLength;
            record.lngLength = length;
            QString reason;
            if (!CType::IsValidAliasType(record, reason))
                AddProblem(problems, reason);
        } else {
            double value = 0;
            if (!IsDecimalNumber(length, value))
                AddProblem(problems, QStringLiteral(" - Length must be a number or MAX."));
            else if (value < 1)
                AddProblem(problems, QStringLiteral(" - Length must be a greater than 1."));
        }
        break;
    case UsePrecision:
        if (!CType::IsValidUsePrecisionScalePhysicalStorageType(storageType)) {
            AddProblem(problems,
                       QStringLiteral(" - Size using 'Precision/Scale' is not valid for Physical Storage Type: ") +
                           storageType + QLatin1Char('.'));
        } else {
            // These three tests are independent. A blank box reads as 0 in the comparison, so a
            // blank precision with scale "2" gives both the blank line and the "more than" line,
            // while a blank scale with precision "5" gives only its own.
            if (precision.isEmpty())
                AddProblem(problems, QStringLiteral(" - Precision cannot be blank."));
            if (scale.isEmpty())
                AddProblem(problems, QStringLiteral(" - Scale cannot be blank."));
            if (LeadingNumber(scale) > LeadingNumber(precision))
                AddProblem(problems, QStringLiteral(" - Scale cannot be more than Precision."));
        }
        break;
    // Reached with -1, when no option is selected, and with any other value that is not one of the
    // three kinds.
    default:
        AddProblem(problems, QStringLiteral(" - You must select a Size."));
        break;
    }
    return problems.size() == before;
}

} // namespace ruletypeeditor
