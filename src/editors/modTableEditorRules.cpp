// The table editor's rules without a window.

#include "modTableEditorRules.h"

#include "CIndex.h"
#include "modColumnEditorRules.h"
#include "CTable.h"
#include "modApplicationSettings.h"
#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QRegularExpression>

#include <limits>

namespace tableeditor {

using textconstants::CRLF;

namespace {

// The name part: an optional dotted prefix, then the name proper.
const QString kRowNamePart = QStringLiteral("((\\w+\\.)?(\\w[a-zA-Z_0-9]*))");

// The four patterns are function statics, compiled on the first call and handed out by reference
// afterwards. RowForm::None falls to the default branch and gets the name pattern, so a caller
// must ask only for a real form; MatchRowText loops over those four alone.
const QRegularExpression& RowPattern(RowForm form)
{
    // The name part brings three groups: 1 is prefix and name together, 2 the prefix with its dot,
    // 3 the name proper. Groups of a tail therefore start at 4. MatchRowText reads groups 3, 4 and
    // 5 by number, so a group added to or removed from the name part would shift what it reads.
    static const auto make = [](const QString& tail) {
        return QRegularExpression(QStringLiteral("^") + kRowNamePart + tail,
                                  QRegularExpression::CaseInsensitiveOption);
    };
    static const QRegularExpression name = make(QStringLiteral("$"));
    // A length is 1 to 99999 without a leading zero, or MAX in any letter case. "Name(0)" and
    // "Name(050)" have no form at all; whether a length suits the data type is tested later, in
    // EvaluateRowText.
    static const QRegularExpression size = make(QStringLiteral("\\(([1-9][0-9]{0,4}|MAX)\\)$"));
    // Both numbers run from 0 to 99 without a leading zero and without blanks around the comma:
    // "(10,5)" matches, "(05,2)" and "(10, 5)" do not.
    static const QRegularExpression precision = make(QStringLiteral("\\(([1-9]?[0-9]),([1-9]?[0-9])\\)$"));
    // The digits are unlimited here, so the pattern alone does not bound the numbers; ApplyRowForm
    // does that through ToInt32. A sign is not a digit, so "[-1,1]" has no form.
    static const QRegularExpression identity = make(QStringLiteral("\\[(\\d+),(\\d+)\\]$"));
    switch (form) {
    case RowForm::Size:
        return size;
    case RowForm::Precision:
        return precision;
    case RowForm::Identity:
        return identity;
    default:
        return name;
    }
}

// A 32-bit number of decimal digits (leading zeros allowed); False beyond.
bool ToInt32(const QString& digits, int32_t& value)
{
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok);
    // Two overflows end here: ok is False for digits beyond 64 bits, and the comparison catches
    // the rest, so 2147483647 passes and 2147483648 does not. There is no lower bound to test
    // because the identity pattern admits no minus sign.
    if (!ok || number > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

} // namespace

// ---- quick column entry -------------------------------------------------------------

RowTextMatch MatchRowText(const QString& trimmed)
{
    RowTextMatch match;
    // The patterns are anchored at both ends and their endings exclude each other, so a text
    // matches one form at most. A new form that overlaps another would make this order decide.
    for (const RowForm form : {RowForm::Name, RowForm::Size, RowForm::Precision, RowForm::Identity}) {
        const QRegularExpressionMatch found = RowPattern(form).match(trimmed);
        if (!found.hasMatch())
            continue;
        match.form = form;
        // "str.FirstName(50)" gives the name "FirstName" and first "50". A group the pattern does
        // not have reads as an empty string, so second stays empty for a size and both stay empty
        // for a plain name.
        match.name = found.captured(3);
        match.first = found.captured(4);
        match.second = found.captured(5);
        return match;
    }
    return match;
}

QString CleanNewColumnName(const QString& trimmed)
{
    const RowTextMatch match = MatchRowText(trimmed);
    return match.form == RowForm::None ? trimmed : match.name;
}

// The result starts as a copy of the current record, so whatever a form does not set, such as the
// primary-key flag, survives the edit. On False the result already carries the new name, type and
// nullability, and must not be stored.
bool ApplyRowForm(const RowTextMatch& match, const udtNamingConventionItem& item, bool itemFound,
                  const udtColumnProperties& current, udtColumnProperties& result)
{
    // Without an item for the prefix the column keeps its own values.
    udtNamingConventionItem values = item;
    if (!itemFound) {
        values.strType = current.strDataType;
        values.enuSize = current.enuSize;
        values.lngLength = current.lngLength;
        values.lngPrecision = current.lngPrecision;
        values.lngScale = current.lngScale;
        values.blnNullable = current.blnNullable;
        values.blnIdentity = current.blnIdentity;
        values.lngSeed = current.lngSeed;
        values.lngIncrement = current.lngIncrement;
    }
    result = current;
    result.strColumnName = match.name;
    result.strDataType = values.strType;
    result.blnNullable = values.blnNullable;
    switch (match.form) {
    case RowForm::Name:
        result.enuSize = values.enuSize;
        result.lngLength = values.lngLength;
        result.lngPrecision = values.lngPrecision;
        result.lngScale = values.lngScale;
        result.blnIdentity = values.blnIdentity;
        result.lngSeed = values.lngSeed;
        result.lngIncrement = values.lngIncrement;
        return true;
    case RowForm::Size:
        // enuSize 1 goes with a length and 2 with a precision and scale, the same codes
        // EvaluateRowText passes to ColumnSizeLines.
        result.enuSize = 1;
        // The keyword in any letter case is stored as "MAX".
        result.lngLength = match.first.compare(QStringLiteral("MAX"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("MAX")
                               : match.first;
        // A length turns the identity off. Seed, increment, precision and scale stay as the
        // current record has them.
        result.blnIdentity = false;
        return true;
    case RowForm::Precision: {
        result.enuSize = 2;
        const int32_t precision = match.first.toInt();
        const int32_t scale = match.second.toInt();
        // The stored precision is never below the scale: "(5,10)" is stored as 10 and 10.
        // EvaluateRowText therefore tests the typed pair and not this record.
        result.lngPrecision = precision < scale ? scale : precision;
        result.lngScale = scale;
        return true;
    }
    case RowForm::Identity: {
        int32_t seed = 0;
        int32_t increment = 0;
        // Both numbers must fit 32 bits before any identity field is written.
        if (!ToInt32(match.first, seed) || !ToInt32(match.second, increment))
            return false;
        result.enuSize = values.enuSize;
        result.lngLength = values.lngLength;
        result.lngPrecision = values.lngPrecision;
        result.lngScale = values.lngScale;
        result.blnIdentity = true;
        result.lngSeed = seed;
        // An increment of 0 becomes 1, while a seed of 0 is kept: "intID[0,0]" gives seed 0 and
        // increment 1.
        result.lngIncrement = increment < 1 ? 1 : increment;
        return true;
    }
    case RowForm::None:
        break;
    }
    return false;
}

// The tests run in the order empty, duplicate name, format, number, size, and the first that fails
// returns with its refusal set. The record is meant for storing only when the refusal is None.
RowTextOutcome EvaluateRowText(const QString& text, const udtColumnProperties& current, int32_t selectedPosition,
                               const std::function<int32_t(const QString&)>& findColumn,
                               const CNamingConvention& convention)
{
    RowTextOutcome outcome;
    const QString trimmed = text.trimmed();
    // Every refusal hands back the trimmed text as typed; only a successful edit replaces it, at
    // the end.
    outcome.rowText = trimmed;
    if (trimmed.isEmpty()) {
        outcome.refusal = RowTextRefusal::Empty;
        return outcome;
    }
    // The lookup uses the bare name, so "str.Name(50)" is searched as "Name". A text of no form is
    // searched whole, which lets a duplicate be reported before a bad format. Without a findColumn
    // function no name counts as taken.
    const int32_t named = findColumn ? findColumn(CleanNewColumnName(trimmed)) : 0;
    // Finding the edited row itself is no duplicate, so a column may keep its name while its size
    // or marker changes.
    if (named != 0 && named != selectedPosition) {
        outcome.refusal = RowTextRefusal::DuplicateName;
        outcome.message = DuplicateColumnNameText();
        return outcome;
    }
    const RowTextMatch match = MatchRowText(trimmed);
    outcome.form = match.form;
    if (match.form == RowForm::None) {
        outcome.refusal = RowTextRefusal::InvalidFormat;
        outcome.message = InvalidFormatText();
        return outcome;
    }
    udtNamingConventionItem item;
    // The convention gets the whole trimmed text and not match.name, because the match has already
    // dropped a dotted prefix: from "str.Name" only "Name" is left there.
    const bool itemFound = convention.GetDataTypeDefaultsFromPrefix(trimmed, item);
    if (!ApplyRowForm(match, item, itemFound, current, outcome.record)) {
        // This refusal sets no message; the failure is only reported through ReportFailureLine.
        ReportFailureLine(QStringLiteral("frmAddEditTable::ProcessNameIdentityPattern().  Error: Overflow"));
        outcome.refusal = RowTextRefusal::BadNumber;
        return outcome;
    }
    // A size the server would refuse, as typed: a scale above the precision
    // is refused, not raised into it.
    if (match.form == RowForm::Size || match.form == RowForm::Precision) {
        // The length is read from the record, where MAX already has its stored spelling. Precision
        // and scale come from the match, since the record may hold a raised precision: for
        // "x(5,10)" the test sees 5 and 10, the record has 10 and 10.
        const udtColumnProperties& record = outcome.record;
        outcome.message = match.form == RowForm::Size
                              ? columneditor::ColumnSizeLines(record.strDataType, 1, record.lngLength, 0, 0)
                              : columneditor::ColumnSizeLines(record.strDataType, 2, QString(),
                                                              match.first.toInt(), match.second.toInt());
        if (!outcome.message.isEmpty()) {
            outcome.refusal = RowTextRefusal::BadSize;
            return outcome;
        }
    }
    // The row text is rebuilt from the stored record, so the row shows what was kept and not what
    // was typed.
    outcome.rowText = CTable::BuildColumnNameWithDatatypeHint(outcome.record);
    return outcome;
}

QString InvalidFormatText()
{
    const QString tab = QStringLiteral("\t");
    return QStringLiteral("Invalid Format.") + CRLF + CRLF + QStringLiteral("Valid Characters: A-Z, 0-9, ( ) and _") +
           CRLF + CRLF + QStringLiteral("Format must be:") + CRLF + QStringLiteral("<prefix><Name>") + tab + tab +
           QStringLiteral("- lngTableID") + CRLF + QStringLiteral("<prefix><Name>(####)") + tab +
           QStringLiteral("- strFirstName(50)") + CRLF + QStringLiteral("<prefix><Name>(##,##)") + tab +
           QStringLiteral("- sngResults(10,5)") + CRLF + QStringLiteral("<prefix><Name>[##,##]") + tab +
           QStringLiteral("- intID[1,1]") + CRLF + QStringLiteral("<prefix>.<Name>") + tab + tab +
           QStringLiteral("- <Name>") + CRLF + CRLF;
}

QString DuplicateColumnNameText()
{
    return QStringLiteral("Column name already exists in the Table.");
}

QString EditColumnErrorTitle()
{
    return QStringLiteral("Edit column error");
}

// ---- validation and warnings ----------------------------------------------------------

namespace {

void AppendLine(QString& problems, const QString& line)
{
    // Each line carries its own line end and is added to what is there, so several checks can fill
    // one text in turn.
    problems += line + CRLF;
}

} // namespace

bool CheckRootName(const TableNameBoxes& boxes, QString& problems)
{
    bool valid = true;
    // A blank root is accepted when the references prefix is in use and not empty, because
    // BuildTableName puts that prefix in front of the root and the name is still not blank.
    const bool referencesCarryName = boxes.usePrimaryKeyReferences && !boxes.referencesPrefix.isEmpty();
    if (boxes.root.isEmpty() && !referencesCarryName) {
        AppendLine(problems, QStringLiteral(" - Table Root Name cannot be blank"));
        valid = false;
    }
    // The digit rule applies only while the prefix box is empty: root "2Orders" fails alone and
    // passes with prefix "tbl". The test for an empty root must stand before at(0), which needs at
    // least one character.
    if (boxes.prefix.isEmpty() && !boxes.root.isEmpty() && boxes.root.at(0) >= QLatin1Char('0') && boxes.root.at(0) <= QLatin1Char('9')) {
        AppendLine(problems, QStringLiteral(" - Table Name cannot begin with a number"));
        valid = false;
    }
    return valid;
}

bool DuplicateColumns(const std::vector<ColumnFacts>& columns, QString& problems)
{
    bool found = false;
    for (size_t i = 0; i < columns.size(); ++i) {
        for (size_t j = i + 1; j < columns.size(); ++j) {
            // Each column is compared only with later ones and stops at its first match, so a name
            // held three times gives two lines: "ID", "id", "ID" reports "ID" and then "id".
            if (IsSameText(columns[i].name, columns[j].name, 1)) {
                AppendLine(problems, QStringLiteral(" - Duplicate Column Name not allowed: ") + columns[i].name);
                found = true;
                break;
            }
        }
    }
    return found;
}

bool BlankColumns(const std::vector<ColumnFacts>& columns, QString& problems)
{
    bool found = false;
    for (const ColumnFacts& column : columns) {
        if (column.name.isEmpty()) {
            AppendLine(problems, QStringLiteral(" - Column Names cannot be blank"));
            found = true;
        }
    }
    return found;
}

bool InvalidDataTypes(const std::vector<ColumnFacts>& columns, QString& problems)
{
    bool found = false;
    for (const ColumnFacts& column : columns) {
        if (column.dataType.isEmpty()) {
            AppendLine(problems, QStringLiteral(" - Invalid Data Type for column: ") + column.name);
            found = true;
        }
    }
    return found;
}

// True means a problem here, as in DuplicateColumns, BlankColumns, InvalidDataTypes and
// RepeatingGroups. CheckRootName and TableHasPrimaryKey answer True when all is well, so mind the
// sense when combining them.
bool NoColumns(const std::vector<ColumnFacts>& columns, QString& problems)
{
    if (!columns.empty())
        return false;
    AppendLine(problems, QStringLiteral(" - Table must have at least one column"));
    return true;
}

bool TableHasPrimaryKey(const std::vector<ColumnFacts>& columns, QString& problems)
{
    for (const ColumnFacts& column : columns) {
        if (column.primaryKey)
            return true;
    }
    // An empty column list reaches this line too and counts as having no key.
    AppendLine(problems, QStringLiteral(" - No Primary Key column(s) selected"));
    return false;
}

// Every rule needs at least one character before its number or word, and a name with white space
// in it matches none. The words are found anywhere and in any letter case: "PhoneNo" holds "one"
// and yields "PhTwoNo", which matters only if a column of that name exists.
QString RepeatingGroupCandidate(RepeatingRule rule, const QString& name)
{
    static const QRegularExpression number(QStringLiteral("^(\\S+)(\\d+)(\\S*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression one(QStringLiteral("^(\\S+)One(\\S*)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression first(QStringLiteral("^(\\S+)First(\\S*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression primary(QStringLiteral("^(\\S+)Primary(\\S*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    switch (rule) {
    case RepeatingRule::Number: {
        // "Phone1Ext" splits into "Phone", "1" and "Ext" and yields "Phone2Ext". The name "1"
        // alone yields nothing, since no character stands before the digit.
        const QRegularExpressionMatch match = number.match(name);
        if (!match.hasMatch())
            return QString();
        // Greedy: the second group is the last digit alone.
        return match.captured(1) + QString::number(match.captured(2).toLongLong() + 1) + match.captured(3);
    }
    case RepeatingRule::OneTwo: {
        const QRegularExpressionMatch match = one.match(name);
        return match.hasMatch() ? match.captured(1) + QStringLiteral("Two") + match.captured(2) : QString();
    }
    case RepeatingRule::FirstSecond: {
        const QRegularExpressionMatch match = first.match(name);
        return match.hasMatch() ? match.captured(1) + QStringLiteral("Second") + match.captured(2) : QString();
    }
    case RepeatingRule::PrimarySecondary: {
        const QRegularExpressionMatch match = primary.match(name);
        return match.hasMatch() ? match.captured(1) + QStringLiteral("Secondary") + match.captured(2) : QString();
    }
    }
    return QString();
}

bool FindRepeatingGroup(RepeatingRule rule, const std::vector<ColumnFacts>& columns)
{
    for (const ColumnFacts& column : columns) {
        // Only the next name is looked for, never the previous one. That is enough because every
        // column takes its turn: "Phone2" looks for "Phone3", but "Phone1" finds "Phone2".
        const QString candidate = RepeatingGroupCandidate(rule, column.name);
        // An empty candidate means the rule does not apply; it must not reach the comparison,
        // where it could meet a column with a blank name.
        if (candidate.isEmpty())
            continue;
        for (const ColumnFacts& other : columns) {
            if (IsSameText(other.name, candidate, 1))
                return true;
        }
    }
    return false;
}

bool RepeatingGroups(const std::vector<ColumnFacts>& columns, QString& problems)
{
    // The rules stop at the first hit, so a table with several groups still gets a single line.
    const bool found = FindRepeatingGroup(RepeatingRule::Number, columns) ||
                       FindRepeatingGroup(RepeatingRule::OneTwo, columns) ||
                       FindRepeatingGroup(RepeatingRule::FirstSecond, columns) ||
                       FindRepeatingGroup(RepeatingRule::PrimarySecondary, columns);
    if (found)
        AppendLine(problems, QStringLiteral(" - Repeating group found"));
    return found;
}

bool ColumnsPass(const std::vector<ColumnFacts>& columns, QString& problems)
{
    // Each check is called on the left of the && so that it always runs and adds its lines. With
    // pass on the left, the first failure would skip the later checks and the user would see only
    // part of the problems.
    bool pass = !DuplicateColumns(columns, problems);
    pass = !BlankColumns(columns, problems) && pass;
    pass = !InvalidDataTypes(columns, problems) && pass;
    return !NoColumns(columns, problems) && pass;
}

bool NoColumnWarnings(const std::vector<ColumnFacts>& columns, QString& problems)
{
    // The key test runs first and its answer is kept, which fixes the order of the lines and lets
    // the repeating-group test run whether or not there is a key.
    const bool key = TableHasPrimaryKey(columns, problems);
    return !RepeatingGroups(columns, problems) && key;
}

QString WarningBoxText(const QString& problems)
{
    // The gathered lines already end in a line break, so the extra one leaves an empty line before
    // the question.
    return QStringLiteral("Warning(s):") + CRLF + problems + CRLF + QStringLiteral("Do you want to continue?");
}

// ---- name, caption, fill factor ---------------------------------------------------------

QString BuildTableName(const TableNameBoxes& boxes, const CNamingConvention& convention,
                       const udtNamingConventionItem& customItem)
{
    // The references prefix joins the root before naming: "Order" and "Line" go in as "OrderLine".
    // With the flag off, the prefix is ignored even if its box is filled.
    const QString root = (boxes.usePrimaryKeyReferences ? boxes.referencesPrefix : QString()) + boxes.root;
    if (boxes.useNamingConvention)
        return convention.Namize(QStringLiteral("Table"), root, 1);
    return convention.CustomNamize(root, customItem, 1);
}

QString TableCaption(bool add, const QString& owner, const QString& name)
{
    // Owner "dbo" and name "Orders" give "Add Table dbo.Orders"; an owner of blanks alone leaves
    // out the period as well.
    const QString trimmedOwner = owner.trimmed();
    const QString fullName = trimmedOwner.isEmpty() ? name : trimmedOwner + QStringLiteral(".") + name;
    return (add ? QStringLiteral("Add Table ") : QStringLiteral("Edit Table ")) + fullName;
}

int32_t FillFactorFromText(const QString& text)
{
    const double value = LeadingNumber(text);
    // Written as a negated comparison so that a value that is not a number also gives 0, along
    // with zero and negatives.
    if (!(value > 0.0))
        return 0;
    // Large values are cut off before rounding, so RoundHalfEven only receives numbers between 0
    // and 100. There 80.5 gives 80 and 81.5 gives 82.
    if (value >= 100.0)
        return 100;
    return std::clamp(RoundHalfEven(value), 0, 100);
}

// ---- primary-key ticks and first columns ---------------------------------------------------

QString NonIntegerKeyQuestion()
{
    return QStringLiteral("Making a non-integer Column a Primary Key may ") +
           QStringLiteral("drastically decrease database performance.") + CRLF +
           QStringLiteral("Are you sure you want to make this a Primary Key Column?");
}

QString NullableKeyMessage()
{
    return QStringLiteral("Primary Key columns cannot be Nullable.");
}

// The tests run from type to question to nullability. A refused type or a nullable column comes
// back with a message; a No to the question comes back without one, as the user already knows.
PrimaryKeyTickDecision DecidePrimaryKeyTick(const PrimaryKeyTickFacts& facts, const std::function<bool()>& ask)
{
    PrimaryKeyTickDecision decision;
    if (facts.alreadyKey) {
        decision.allowed = true;
        return decision;
    }
    if (facts.integerType) {
        decision.allowed = true;
    } else {
        QString indexMessage;
        if (!CIndex::IsValidIndexColumnDatatype(facts.storageType, indexMessage)) {
            decision.message = indexMessage;
            return decision;
        }
        if (facts.warningsOn) {
            decision.asked = true;
            // A missing ask function counts as No, though asked is still set.
            decision.allowed = ask && ask();
        } else {
            decision.allowed = true;
        }
    }
    // Nullability is tested last and overrides a Yes, so a nullable non-integer column may be
    // asked about and still be refused. It applies to integer columns as well.
    if (decision.allowed && facts.nullable) {
        decision.allowed = false;
        decision.message = NullableKeyMessage();
    }
    return decision;
}

// Root "Customer" gives "intCustomerID" and "strCustomer", the latter a VarChar of length 50. An
// empty root still gives a key column, "intID", but no string column, whose name would be the bare
// "str".
std::vector<udtColumnProperties> FirstColumns(const QString& root, bool addKeyColumn, bool makeIdentity,
                                              bool addStringColumn)
{
    std::vector<udtColumnProperties> columns;
    if (addKeyColumn) {
        udtColumnProperties key;
        key.strColumnName = QStringLiteral("int") + root + QStringLiteral("ID");
        key.strDataType = QStringLiteral("Integer");
        key.blnPrimaryKey = true;
        if (makeIdentity) {
            key.blnIdentity = true;
            key.lngSeed = 1;
            key.lngIncrement = 1;
        }
        columns.push_back(key);
    }
    if (!root.isEmpty() && addStringColumn) {
        udtColumnProperties text;
        text.strColumnName = QStringLiteral("str") + root;
        text.strDataType = QStringLiteral("VarChar");
        text.enuSize = 1;
        text.lngLength = QStringLiteral("50");
        columns.push_back(text);
    }
    return columns;
}

} // namespace tableeditor
