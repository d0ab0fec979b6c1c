#pragma once
// The rules of the column editor and of the column pickers that need no
// window: the enabling rules of the column editor for a set of choices, the
// lines of its OK checks and data-type-default warnings, the record its
// boxes give back, the computed-column syntax-check statement, the data type
// a list entry names, the name of the child column that "Data Type Changed"
// adds, and which columns each picker lists. The dialogs call them with what
// their controls hold; the tests call them directly.

#include "CColumn.h"
#include "CNamingConvention.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace columneditor {

// ---- data-type entries ----------------------------------------------------------

// The data type an entry of the data-type box names: its text up to the
// first "-", less that "-" and the one character before it
// ("Integer - int" gives "Integer"). A text without "-" names itself.
QString DataTypeOfEntry(const QString& entryText);
// True when the entry is a user-defined type (ends in "User Type", case
// counting).
bool IsUserTypeEntry(const QString& entryText);
// TINYINT, SMALLINT, INTEGER, BIGINT, DECIMAL and NUMERIC, ignoring case.
bool IsIdentityDataType(const QString& dataTypeName);

// ---- enabling rules ------------------------------------------------------------------

// What the choices are when the rules run.
struct ColumnChoices {
    bool dataTypeChosen = false;
    bool userType = false;
    // The name the identity test reads: the data type's name, or for a
    // user-defined type its physical storage type.
    QString identityTestType;
    int32_t sizeKind = 0;         // the selected size option: 0, 1 or 2
    bool identity = false;
    bool nullable = false;
    QString defaultValue;
    QString computedValue;
    bool primaryKey = false;      // the record's blnPrimaryKey
};

// The enabled states the rules give, and the values they leave (a value the
// rules force is unticked, emptied or the size option 0).
struct ColumnControlStates {
    bool optSize[3] = {true, true, true};
    bool txtLength = false;
    bool txtPrecision = false;
    bool txtScale = false;
    bool chkIdentity = true;
    bool txtSeed = true;
    bool txtIncrement = true;
    bool chkNullable = true;
    bool txtDefault = true;
    bool lblDefault = true;
    bool txtComputedValue = true;
    bool lblComputedValue = true;
    bool btnValidateSyntax = false;

    ColumnChoices values;         // the choices after the forced values

    bool operator==(const ColumnControlStates&) const;
};

// ConfigureFunctionality: the rules applied in their order of precedence
// (size kind before computed value, primary key before Nullable, identity
// before Nullable, default and computed value, Nullable before computed
// value, computed value before default). A value the rules change raises
// its control's handler and so a second pass, which is included: the result
// is the settled state.
ColumnControlStates ConfigureFunctionality(const ColumnChoices& choices);

// ---- OK checks -------------------------------------------------------------------------

// What ValidData reads, the boxes already trimmed and the name cleaned.
struct ColumnValidationInputs {
    bool dataTypeChosen = false;
    bool userType = false;
    QString dataTypeName;
    int32_t sizeKind = 0;
    QString length;
    QString precision;
    QString scale;
    QString columnName;
    bool duplicateName = false;           // CTable::IsDuplicateColumnName
    bool identity = false;
    bool otherIdentityColumn = false;     // DoesTableHaveIdentityColumn
    bool nullable = false;
    QString defaultValue;
    QString computedValue;
    bool primaryKey = false;
};

// The problem lines of ValidDataTypePrecisionAndScale (with the sizes SQL
// Server refuses, ColumnSizeLines), ValidColumnName, ValidIdentity and
// ValidNullable in that order, then an unbalanced default, a default
// holding a comment (CColumn::IsDefaultWithComment) and a computed value
// holding a "/*" that is not closed (HoldsUnclosedSQLBlockComment), each
// followed by CR LF; empty when the column passes.
QString ValidDataLines(const ColumnValidationInputs& inputs);
// The lines SQL Server would refuse in a column's size, against its storage
// type (a user-defined type's is the type behind it): a precision outside 1
// to 38 (1 to 53 for Float), a scale above the precision, a length above
// 8000 (Char, VarChar, Binary, VarBinary) or 4000 (nChar, nVarChar), and
// MAX for a storage type other than VarChar, nVarChar and VarBinary, and any
// size at all on a type that takes none (IsSizelessDataType: Integer, Bit,
// DateTime, Money, Timestamp, ...); any other name that is no storage type
// is held to the scale line alone. sizeKind 1 reads length ("MAX" or
// digits), 2 precision and scale; 0 has no size.
QString ColumnSizeLines(const QString& storageType, int32_t sizeKind, const QString& length, int32_t precision,
                        int32_t scale);
// True when the default's brackets, quotes and comments close as the SQL
// tokenizer reads them: every "(" has its ")", no string literal, quoted or
// bracketed name or block comment is left open.
bool IsBalancedDefault(const QString& defaultValue);

// True when the length box holds a number as the column editor reads it:
// a run of the digits 0 to 9 and nothing else (the box is trimmed first).
bool IsLengthNumber(const QString& trimmedLength);

// CheckDataTypeDefaults: the warning lines against the chosen naming-
// convention item; empty when the warnings option is off, a user-defined
// type is chosen or nothing differs.
QString DataTypeDefaultWarnings(bool warningsOn, bool userType, const udtNamingConventionItem& item,
                                const QString& namePrefix, int32_t selectedSizeKind);

// ---- building the record ------------------------------------------------------------------

struct ColumnFormValues {
    QString columnName;
    QString dataTypeEntry;        // the selected entry's text; empty for none
    int32_t sizeKind = 0;
    QString length;
    QString precision;
    QString scale;
    QString seed;
    QString increment;
    // False while the box still holds the record's own value (shown at
    // load and not edited since): the record's value goes back unchanged.
    bool seedEdited = true;
    bool incrementEdited = true;
    bool identityChecked = false;
    bool identityEnabled = false;
    bool nullableChecked = false;
    bool nullableEnabled = false;
    QString defaultValue;
    bool defaultEnabled = false;
    QString computedValue;
    bool computedEnabled = false;
};

// GetFormValues: the record that the boxes (trimmed) give, starting from
// the record handed in; every field the dialog does not show passes through.
udtColumnProperties ColumnFromFormValues(const udtColumnProperties& original, const ColumnFormValues& form);
// The number a box's text begins with (blanks skipped), 0 for none.
int32_t BoxValue(const QString& text);
// The text a seed, increment or precision box shows once its handler has
// run: the number it begins with, raised to floor.
QString NormalisedBoxText(const QString& text, int32_t floor);

// ---- syntax check -------------------------------------------------------------------------------

// The statement the computed-column syntax check hands the server: six lines
// joined by CR LF, names written through SQLIdentifier, "ColumnName" for an
// empty name; a computed value that ends inside an inline comment has CR LF
// before its comma.
QString ComputedColumnSyntaxStatement(const QString& tableName, const QString& columnName,
                                      const QString& computedValue);

// ---- "Data Type Changed": the added child column ------------------------------------------

// The parent column's name, else name_1, name_2 ... : the first that
// isTaken (the child table's columns, ignoring case) refuses.
QString AddedColumnName(const QString& parentColumnName, const std::function<bool(const QString&)>& isTaken);

// ---- pickers -----------------------------------------------------------------------------------------

// frmSelectSubstituteColumn: the positions listed, in column order. A
// candidate is any other position whose data type matches the replaced
// column's (ignoring case); candidates counts them before the reference
// filter, which lists a candidate only while showReferenced or when nothing
// references it.
std::vector<int32_t> SubstituteColumnPositions(const std::vector<udtColumnProperties>& columns,
                                               int32_t replacedPosition, bool showReferenced, int32_t& candidates);
// frmSelectSubstituteColumnByDataType: the same over every position against
// the given data type.
std::vector<int32_t> SubstituteColumnByDataTypePositions(const std::vector<udtColumnProperties>& columns,
                                                         const QString& dataType, bool showReferenced,
                                                         int32_t& candidates);
// frmSelectTableColumn and frmSelectViewColumn: every position of 1 to
// columnCount, less those of leaveOut (1-based, element 0 unused) while the
// box is unticked.
std::vector<int32_t> TableColumnPositions(int32_t columnCount, const std::vector<int32_t>& leaveOut,
                                          bool showReferenced);

} // namespace columneditor
