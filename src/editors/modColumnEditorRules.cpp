// The rules of the column editor and the column pickers that need no window.
#include "modColumnEditorRules.h"

#include "CColumn.h"
#include "modDataTypes.h"
#include "modDocumentValues.h"
#include "modSQLColouring.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"

#include <algorithm>
#include <limits>

namespace columneditor {

namespace {

using textconstants::CRLF;

// Decides which controls of the column editor are enabled, which choices OK refuses, what record
// the form yields and which columns a picker lists, all from plain values. ConfigureFunctionality
// settles choices that exclude each other; ValidDataLines tests the values again on its own and
// gathers one line per problem, an empty text meaning that OK may go on. ColumnFromFormValues then
// builds the record, using the enabled states to decide which inputs count. Nothing is remembered
// between calls, and column positions are 1-based while the vectors of columns start at 0.
void AddColumnEditorLine(QString& lines, const QString& line)
{
    lines += line + CRLF;
}

// One pass of the rules over the choices.
ColumnControlStates ColumnRulesPass(const ColumnChoices& choices)
{
    ColumnControlStates s;
    // v refers into the result, so a value forced here goes back to the caller along with the
    // enabling. From step 2 on controls are only switched off, never on again, so a later step
    // cannot undo an earlier one.
    ColumnChoices& v = s.values;
    v = choices;

    // 1. Everything given back.
    s.txtLength = v.sizeKind == 1;
    s.txtPrecision = s.txtScale = v.sizeKind == 2;
    s.btnValidateSyntax = !IsBlankText(v.computedValue);

    // 2. Only "Not Applicable" can have a computed value.
    if (v.sizeKind != 0) {
        // Clearing the value here also keeps step 6 from taking its computed-value branch for a
        // column that has a size.
        v.computedValue.clear();
        s.txtComputedValue = s.lblComputedValue = s.btnValidateSyntax = false;
    }
    // 3. A user-defined type brings its own size.
    if (v.userType) {
        s.optSize[0] = s.optSize[1] = s.optSize[2] = false;
        s.txtLength = s.txtPrecision = s.txtScale = false;
    }
    // 4. A primary-key column is never nullable.
    if (v.primaryKey) {
        // Comes before step 6, so a primary-key column cannot reach the nullable branch there and
        // keeps its chance of a computed value or a default.
        v.nullable = false;
        s.chkNullable = false;
    }
    // 5. Identity.
    if (!v.dataTypeChosen || !IsIdentityDataType(v.identityTestType)) {
        v.identity = false;
        s.chkIdentity = s.txtSeed = s.txtIncrement = false;
    } else if (!v.identity) {
        s.txtSeed = s.txtIncrement = false;
    } else {
        // A valid identity wins over nullable, default and computed value because this step runs
        // before step 6. With INTEGER, identity and nullable all chosen, identity stays and
        // nullable is cleared; none of the branches of step 6 then applies.
        v.nullable = false;
        s.chkNullable = false;
        v.defaultValue.clear();
        s.txtDefault = s.lblDefault = false;
        v.computedValue.clear();
        s.txtComputedValue = s.lblComputedValue = false;
    }
    // 6. Nullable, else the computed value, else the default.
    if (v.nullable) {
        // Nullable is tested first, so it beats a computed value: with both chosen, the computed
        // value is cleared. A default is left alone, as a nullable column may have one.
        v.identity = false;
        s.chkIdentity = false;
        v.computedValue.clear();
        s.txtComputedValue = s.lblComputedValue = false;
    } else if (!IsBlankText(v.computedValue)) {
        v.identity = false;
        s.chkIdentity = false;
        v.nullable = false;
        s.chkNullable = false;
        v.defaultValue.clear();
        s.txtDefault = s.lblDefault = false;
        v.sizeKind = 0;
        s.optSize[0] = s.optSize[1] = s.optSize[2] = false;
        s.txtLength = s.txtPrecision = s.txtScale = false;
    } else if (!IsBlankText(v.defaultValue)) {
        // No values need clearing here: a surviving identity would have emptied the default in
        // step 5, and a computed value would have taken the branch above. Only the controls are
        // closed.
        s.chkIdentity = s.txtSeed = s.txtIncrement = false;
        s.txtComputedValue = s.lblComputedValue = s.btnValidateSyntax = false;
    }
    return s;
}

bool SameChoices(const ColumnChoices& a, const ColumnChoices& b)
{
    // The answer decides whether the rules run a second time, so a field added to ColumnChoices
    // has to be compared here as well; otherwise a forced change of it would go unnoticed.
    return a.dataTypeChosen == b.dataTypeChosen && a.userType == b.userType &&
           a.identityTestType == b.identityTestType && a.sizeKind == b.sizeKind && a.identity == b.identity &&
           a.nullable == b.nullable && a.defaultValue == b.defaultValue && a.computedValue == b.computedValue &&
           a.primaryKey == b.primaryKey;
}

// The whole number a length of digits stands for, capped at the 32-bit
// range (the box takes five characters).
int64_t DigitsValue(const QString& digits)
{
    int64_t value = 0;
    for (const QChar c : digits) {
        // The characters are not tested here, so the text must hold digits only; ValidDataLines
        // checks for that and ColumnFromFormValues cuts the text to its leading digits. Testing
        // the cap after each digit keeps the 64-bit sum from overflowing: "99999999999" gives
        // 2147483647. An empty text gives 0.
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
    }
    return value;
}

bool SameDataType(const QString& a, const QString& b)
{
    return IsSameText(a, b, 1);
}

} // namespace

bool ColumnControlStates::operator==(const ColumnControlStates& other) const
{
    // The forced values count as well as the enabling, so two states with the same controls open
    // but different values are not equal.
    return std::equal(std::begin(optSize), std::end(optSize), std::begin(other.optSize)) &&
           txtLength == other.txtLength && txtPrecision == other.txtPrecision && txtScale == other.txtScale &&
           chkIdentity == other.chkIdentity && txtSeed == other.txtSeed && txtIncrement == other.txtIncrement &&
           chkNullable == other.chkNullable && txtDefault == other.txtDefault && lblDefault == other.lblDefault &&
           txtComputedValue == other.txtComputedValue && lblComputedValue == other.lblComputedValue &&
           btnValidateSyntax == other.btnValidateSyntax && SameChoices(values, other.values);
}

// ---- data-type entries ----------------------------------------------------------

QString DataTypeOfEntry(const QString& entryText)
{
    const qsizetype dash = entryText.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return entryText;
    // The character before the dash is a space and is dropped with it: in "Money - User Type" the
    // dash is at index 6, and left(5) gives "Money". The floor of 0 covers a text that starts with
    // the dash.
    return entryText.left(std::max<qsizetype>(0, dash - 1));
}

bool IsUserTypeEntry(const QString& entryText)
{
    return entryText.endsWith(QStringLiteral("User Type"), Qt::CaseSensitive);
}

bool IsIdentityDataType(const QString& dataTypeName)
{
    // Only the name is tested here. That DECIMAL and NUMERIC also need a scale of zero is checked
    // in ValidDataLines.
    static const char* const identityTypes[] = {"TINYINT", "SMALLINT", "INTEGER", "BIGINT", "DECIMAL", "NUMERIC"};
    for (const char* type : identityTypes) {
        if (IsSameText(dataTypeName, QString::fromLatin1(type), 1))
            return true;
    }
    return false;
}

// ---- enabling rules ------------------------------------------------------------------

ColumnControlStates ConfigureFunctionality(const ColumnChoices& choices)
{
    // The first pass can leave a control set for a value it has since cleared. With nullable and a
    // computed value both chosen, btnValidateSyntax is switched on at the start and the value is
    // cleared in step 6; the second pass starts from the blank value and switches the button off.
    ColumnControlStates states = ColumnRulesPass(choices);
    // A forced value raises its control's handler, which applies the rules
    // once more on the settled values.
    if (!SameChoices(states.values, choices))
        states = ColumnRulesPass(states.values);
    return states;
}

// ---- OK checks -------------------------------------------------------------------------

bool IsLengthNumber(const QString& trimmedLength)
{
    // all_of is true for an empty range, so without this test a blank length would pass as a
    // number.
    if (trimmedLength.isEmpty())
        return false;
    return std::all_of(trimmedLength.begin(), trimmedLength.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString ValidDataLines(const ColumnValidationInputs& in)
{
    QString lines;
    // ValidDataTypePrecisionAndScale
    if (!in.dataTypeChosen)
        AddColumnEditorLine(lines, QStringLiteral(" - Data Type cannot be blank."));
    // A user-defined type brings its own size and a computed column takes its type from the
    // expression, so the size boxes are not checked for either.
    const bool sizeChecked = !in.userType && IsBlankText(in.computedValue);
    // A type that takes no size says so, whatever the size boxes hold.
    const bool sizeless = sizeChecked && in.sizeKind != 0 && IsSizelessDataType(in.dataTypeName);
    // The length and the zeros are only placeholders here: ColumnSizeLines reports a sizeless type
    // before it looks at them.
    if (sizeless)
        lines += ColumnSizeLines(in.dataTypeName, in.sizeKind, in.length, 0, 0);
    else if (sizeChecked && in.sizeKind == 1) {
        // The order of the tests matters: DigitsValue expects digits only, so anything that is
        // neither "MAX" nor a number has to be caught before it. At most one line comes out of
        // this chain. A length of 0 is let through to ColumnSizeLines for fractional-seconds
        // types, where zero digits is a valid choice.
        if (in.length.isEmpty())
            AddColumnEditorLine(lines, QStringLiteral(" - Length cannot be blank."));
        else if (in.length != QStringLiteral("MAX") && !IsLengthNumber(in.length))
            AddColumnEditorLine(lines, QStringLiteral(" - Length must be a number or MAX."));
        else if (in.length != QStringLiteral("MAX") && DigitsValue(in.length) < 1
                 && !IsFractionalSecondsDataType(in.dataTypeName))
            AddColumnEditorLine(lines, QStringLiteral(" - Length must be a greater than 1."));
        else
            lines += ColumnSizeLines(in.dataTypeName, 1, in.length, 0, 0);
    }
    if (!sizeless && sizeChecked && in.sizeKind == 2) {
        if (in.precision.isEmpty())
            AddColumnEditorLine(lines, QStringLiteral(" - Precision cannot be blank."));
        if (in.scale.isEmpty())
            AddColumnEditorLine(lines, QStringLiteral(" - Scale cannot be blank."));
        // The full size rules need both numbers. With one box blank only the comparison of scale
        // and precision is made, so the range of the precision is not reported until both are
        // filled.
        if (!in.precision.isEmpty() && !in.scale.isEmpty())
            lines += ColumnSizeLines(in.dataTypeName, 2, QString(), BoxValue(in.precision), BoxValue(in.scale));
        else if (BoxValue(in.scale) > BoxValue(in.precision))
            AddColumnEditorLine(lines, QStringLiteral(" - Scale cannot be more than Precision."));
    }
    // ValidColumnName
    if (in.duplicateName)
        AddColumnEditorLine(lines, QStringLiteral(" - Column name already exists in the Table."));
    // The blank test has to come before at(0), which needs at least one character.
    if (in.columnName.isEmpty())
        AddColumnEditorLine(lines, QStringLiteral(" - Column name cannot be blank."));
    else if (in.columnName.at(0).isDigit())
        AddColumnEditorLine(lines, QStringLiteral(" - Column name cannot begin with a number."));
    // ValidIdentity
    if (!in.userType && in.identity) {
        // When the table already has another identity column, that line is given alone, since the
        // finer points of this one would not help.
        if (in.otherIdentityColumn) {
            AddColumnEditorLine(lines, QStringLiteral(" - A Table can have only one Identity Column."));
        } else {
            // The type line and the scale line exclude each other, while the three tests after
            // them each add their own. A DECIMAL identity with scale 2 is refused, one with scale
            // 0 passes.
            if (!IsIdentityDataType(in.dataTypeName))
                AddColumnEditorLine(lines, QStringLiteral(" - Identity columns must be of TinyInt, SmallInt,") +
                                               QStringLiteral(" Integer, BigInt, Decimal, or Numeric type."));
            else if ((IsSameText(in.dataTypeName, QStringLiteral("DECIMAL"), 1) ||
                      IsSameText(in.dataTypeName, QStringLiteral("NUMERIC"), 1)) &&
                     BoxValue(in.scale) != 0)
                AddColumnEditorLine(lines, QStringLiteral(" - Identity columns of Decimal or Numeric") +
                                               QStringLiteral(" type must have a scale of zero."));
            if (in.nullable)
                AddColumnEditorLine(lines, QStringLiteral(" - Identity columns cannot be Nullable."));
            if (!IsBlankText(in.defaultValue))
                AddColumnEditorLine(lines, QStringLiteral(" - Identity columns cannot have a default value."));
            if (!IsBlankText(in.computedValue))
                AddColumnEditorLine(lines, QStringLiteral(" - Identity columns cannot have a computed value."));
        }
    }
    // ValidNullable
    if (in.nullable) {
        // ConfigureFunctionality already forces these combinations apart, but this function tests
        // the values it is given and does not rely on that having been done.
        if (in.primaryKey)
            AddColumnEditorLine(lines, QStringLiteral(" - Primary Key columns cannot be Nullable."));
        if (!IsBlankText(in.computedValue))
            AddColumnEditorLine(lines, QStringLiteral(" - Nullable columns cannot have a computed value."));
    }
    if (!IsBlankText(in.defaultValue) && !IsBalancedDefault(in.defaultValue))
        AddColumnEditorLine(lines, QStringLiteral(" - Default value has an unclosed bracket or quote."));
    if (!IsBlankText(in.defaultValue) && CColumn::IsDefaultWithComment(TrimBlanks(in.defaultValue)))
        AddColumnEditorLine(lines, QStringLiteral(" - ") + CColumn::DefaultCommentRefusal());
    if (HoldsUnclosedSQLBlockComment(in.computedValue))
        AddColumnEditorLine(lines,
                            QStringLiteral(" - ") + UnclosedSQLBlockCommentText(QStringLiteral("Computed Value")));
    return lines;
}

QString ColumnSizeLines(const QString& storageType, int32_t sizeKind, const QString& length, int32_t precision,
                        int32_t scale)
{
    QString lines;
    auto isType = [&storageType](std::initializer_list<const char*> types) {
        return std::any_of(types.begin(), types.end(),
                           [&storageType](const char* type) { return IsSameText(storageType, QLatin1String(type), 1); });
    };
    // The three branches exclude each other, so a type without a size gets this line and no
    // complaint about limits. A size kind of 0 yields no lines at all.
    if (sizeKind != 0 && IsSizelessDataType(storageType)) {
        AddColumnEditorLine(lines, QStringLiteral(" - The data type ") + storageType
                                       + QStringLiteral(" takes no size."));
    } else if (sizeKind == 1) {
        if (length == QStringLiteral("MAX")) {
            // MAX is refused only for names known as physical storage types; a name that is not
            // known as one is let through without a line.
            if (IsPhysicalStorageType(storageType) && !IsMaxLengthPhysicalStorageType(storageType))
                AddColumnEditorLine(lines, QStringLiteral(" - Length MAX is only for VarChar, nVarChar and VarBinary."));
        } else {
            const int64_t value = DigitsValue(length);
            // The n types store two bytes per character, so their limit is half as high: VarChar
            // 8000 passes and 8001 is refused, nVarChar 4000 passes and 4001 is refused. Types
            // outside the two lists have no upper limit here.
            if (isType({"Char", "VarChar", "Binary", "VarBinary"}) && value > 8000)
                AddColumnEditorLine(lines, QStringLiteral(" - Length cannot be more than 8000."));
            else if (isType({"nChar", "nVarChar"}) && value > 4000)
                AddColumnEditorLine(lines, QStringLiteral(" - Length cannot be more than 4000."));
        }
    } else if (sizeKind == 2) {
        // The range applies to Decimal, Numeric and Float only: Decimal with 39 is refused, Float
        // with 39 is not. The comparison with the scale below holds for each type, so precision 0
        // with scale 2 on a Decimal adds both lines.
        const int32_t most = isType({"Float"}) ? 53 : 38;
        if (isType({"Decimal", "Numeric", "Float"}) && (precision < 1 || precision > most))
            AddColumnEditorLine(lines, QStringLiteral(" - Precision must be from 1 to ") + QString::number(most)
                                           + QStringLiteral("."));
        if (scale > precision)
            AddColumnEditorLine(lines, QStringLiteral(" - Scale cannot be more than Precision."));
    }
    return lines;
}

bool IsBalancedDefault(const QString& defaultValue)
{
    // Both values live across the lines: state carries an open quote, bracket or comment into the
    // next line, and depth counts parentheses that close further down.
    int32_t state = SQLLineInCode;
    int32_t depth = 0;
    for (QString line : defaultValue.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        for (const udtSQLColourRun& run : ColourSQLLine(line, state)) {
            // Only runs coloured as operators are counted, so a parenthesis inside a string
            // literal does not upset the balance.
            if (run.lngColourIndex != SQLColourOperator)
                continue;
            for (const QChar c : line.mid(run.lngStart, run.lngLength)) {
                if (c == QLatin1Char('('))
                    ++depth;
                else if (c == QLatin1Char(')') && --depth < 0)
                    return false;
            }
        }
    }
    // The end state matters as much as the depth: a quote that is never closed can leave depth at
    // 0 and is still refused.
    return depth == 0 && state == SQLLineInCode;
}

QString DataTypeDefaultWarnings(bool warningsOn, bool userType, const udtNamingConventionItem& item,
                                const QString& namePrefix, int32_t selectedSizeKind)
{
    QString lines;
    if (!warningsOn || userType)
        return lines;
    // Two empty prefixes count as a match whatever IsSameText answers for them, so a type without
    // a default prefix raises no warning for a name without one.
    if (!IsSameText(namePrefix, item.strPrefix, 0) && !(namePrefix.isEmpty() && item.strPrefix.isEmpty()))
        AddColumnEditorLine(lines, QStringLiteral(" - Prefix does not match datatype default."));
    if (item.enuSize != selectedSizeKind)
        AddColumnEditorLine(lines, QStringLiteral(" - Size does not match datatype default."));
    return lines;
}

// ---- building the record ------------------------------------------------------------------

int32_t BoxValue(const QString& text)
{
    try {
        return ReadLeadingWholeNumber(TrimBlanks(text));
    } catch (...) {
        // A failure while reading counts as 0, so the callers need no error handling of their own
        // for what was typed.
        return 0;
    }
}

QString NormalisedBoxText(const QString& text, int32_t floor)
{
    // Values below the floor are raised to it: "0" with a floor of 1 becomes "1", while "7" stays
    // "7".
    return QString::number(std::max(BoxValue(text), floor));
}

udtColumnProperties ColumnFromFormValues(const udtColumnProperties& original, const ColumnFormValues& form)
{
    // Starting from a copy keeps the properties that the form does not show; only the fields
    // assigned below are replaced.
    udtColumnProperties record = original;
    record.strColumnName = form.columnName;
    record.strDataType = form.dataTypeEntry.isEmpty() ? QString() : DataTypeOfEntry(form.dataTypeEntry);
    // Any kind other than 0 and 1 is stored as 2, so the record holds no value outside these
    // three.
    record.enuSize = form.sizeKind == 0 ? 0 : (form.sizeKind == 1 ? 1 : 2);
    if (form.length == QStringLiteral("MAX")) {
        record.lngLength = form.length;
    } else {
        // Only the leading digits are kept and written back as a plain number: "50abc" becomes
        // "50", "007" becomes "7" and a blank length becomes "0". This also gives DigitsValue the
        // digits-only text it needs.
        qsizetype digits = 0;
        while (digits < form.length.size() && form.length.at(digits) >= QLatin1Char('0') &&
               form.length.at(digits) <= QLatin1Char('9'))
            ++digits;
        record.lngLength = QString::number(DigitsValue(form.length.left(digits)));
    }
    record.lngPrecision = BoxValue(form.precision);
    record.lngScale = BoxValue(form.scale);
    // Seed and increment are read from their boxes only when the user has edited them; otherwise
    // the original number is carried over untouched instead of being read back from its displayed
    // text.
    record.lngSeed = form.seedEdited ? BoxValue(form.seed) : original.lngSeed;
    record.lngIncrement = form.incrementEdited ? BoxValue(form.increment) : original.lngIncrement;
    // A tick or a text in a disabled control does not count, so what the enabling rules have ruled
    // out stays out of the record even if the control still shows it.
    record.blnIdentity = form.identityChecked && form.identityEnabled;
    record.blnNullable = form.nullableChecked && form.nullableEnabled;
    record.strDefault = form.defaultEnabled ? form.defaultValue : QString();
    record.strComputedValue = form.computedEnabled ? form.computedValue : QString();
    return record;
}

// ---- syntax check -------------------------------------------------------------------------------

QString ComputedColumnSyntaxStatement(const QString& tableName, const QString& columnName,
                                      const QString& computedValue)
{
    // The syntax can be checked before the column has a name, so a placeholder name stands in for
    // a blank one. The extra intFakeColumn is there because a SQL Server table needs at least one
    // column that is not computed.
    const QString name = columnName.isEmpty() ? QStringLiteral("ColumnName") : columnName;
    return QStringLiteral("CREATE TABLE ") + SQLIdentifier(tableName) + CRLF + QStringLiteral("( ") + CRLF +
           textconstants::TAB + SQLIdentifier(name) + QStringLiteral(" AS ") + computedValue +
           SQLLineBreakAfterText(computedValue) + QStringLiteral(",") +
           CRLF + CRLF + textconstants::TAB + QStringLiteral("intFakeColumn") + textconstants::TAB +
           QStringLiteral("INT") + CRLF + QStringLiteral(" )");
}

// ---- "Data Type Changed": the added child column ------------------------------------------

QString AddedColumnName(const QString& parentColumnName, const std::function<bool(const QString&)>& isTaken)
{
    QString candidate = parentColumnName;
    // The number is added to the parent's name each time, not to the last candidate: with "Id" and
    // "Id_1" taken the result is "Id_2", not "Id_1_1". The loop ends only when isTaken returns
    // false, so the callback must do so for some number.
    for (int32_t number = 1; isTaken(candidate); ++number)
        candidate = parentColumnName + QStringLiteral("_") + QString::number(number);
    return candidate;
}

// ---- pickers -----------------------------------------------------------------------------------------

std::vector<int32_t> SubstituteColumnPositions(const std::vector<udtColumnProperties>& columns,
                                               int32_t replacedPosition, bool showReferenced, int32_t& candidates)
{
    std::vector<int32_t> listed;
    candidates = 0;
    // A position outside the columns has no data type to match; the caller gets an empty list and
    // 0 candidates.
    if (replacedPosition < 1 || replacedPosition > int32_t(columns.size()))
        return listed;
    const QString dataType = columns[size_t(replacedPosition - 1)].strDataType;
    for (int32_t position = 1; position <= int32_t(columns.size()); ++position) {
        const udtColumnProperties& column = columns[size_t(position - 1)];
        if (position == replacedPosition || !SameDataType(column.strDataType, dataType))
            continue;
        // Counted before the reference filter, so the caller can tell a table with no column of
        // the type from one whose matches are merely hidden. With three INT columns, the first
        // being replaced and the third referenced, the filter lists position 2 and candidates is
        // 2.
        ++candidates;
        if (showReferenced || column.lngColumnReferenceCount == 0)
            listed.push_back(position);
    }
    return listed;
}

std::vector<int32_t> SubstituteColumnByDataTypePositions(const std::vector<udtColumnProperties>& columns,
                                                         const QString& dataType, bool showReferenced,
                                                         int32_t& candidates)
{
    std::vector<int32_t> listed;
    candidates = 0;
    for (int32_t position = 1; position <= int32_t(columns.size()); ++position) {
        const udtColumnProperties& column = columns[size_t(position - 1)];
        // Here no column is being replaced, so none is left out for its position. Otherwise the
        // counting and the filter work as in SubstituteColumnPositions.
        if (!SameDataType(column.strDataType, dataType))
            continue;
        ++candidates;
        if (showReferenced || column.lngColumnReferenceCount == 0)
            listed.push_back(position);
    }
    return listed;
}

std::vector<int32_t> TableColumnPositions(int32_t columnCount, const std::vector<int32_t>& leaveOut,
                                          bool showReferenced)
{
    std::vector<int32_t> listed;
    // Element 0 of leaveOut is unused, so a size of 1 means nothing to leave out, and the search
    // below starts at the second element. For four columns and leaveOut holding 2 and 3 from
    // element 1 on, the result is 1 and 4; with showReferenced on, it is all four.
    const bool filtered = leaveOut.size() > 1 && !showReferenced;
    for (int32_t position = 1; position <= columnCount; ++position) {
        if (filtered && std::find(leaveOut.begin() + 1, leaveOut.end(), position) != leaveOut.end())
            continue;
        listed.push_back(position);
    }
    return listed;
}

} // namespace columneditor
