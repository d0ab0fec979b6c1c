#pragma once
// The rules of the table editor that need no window: quick column entry,
// the error and warning lines of OK, the table's full name and caption, the
// fill factor, the primary-key tick decision and the first columns of a new
// table. frmAddEditTable calls them with what its boxes and its live table
// hold; the tests call them directly.

#include "CColumn.h"
#include "CNamingConvention.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace tableeditor {

// ---- quick column entry -------------------------------------------------------

// The four forms of a row text: name, name(length), name(precision,scale),
// name[seed,increment]; an optional dotted prefix ("str.Name") selects the
// data type without being part of the name.
enum class RowForm { None, Name, Size, Precision, Identity };

struct RowTextMatch {
    RowForm form = RowForm::None;
    QString name;     // the name proper (the dotted prefix left out)
    QString first;    // length, precision or seed as typed
    QString second;   // scale or increment as typed
};

// The first form the trimmed text has, in the order name, size, precision,
// identity (letter case ignored).
RowTextMatch MatchRowText(const QString& trimmed);
// The column name the text stands for: the name proper of its form, else
// the text itself.
QString CleanNewColumnName(const QString& trimmed);

enum class RowTextRefusal {
    None,
    Empty,            // nothing but blanks: cancelled without a word
    DuplicateName,    // names another column of the table
    InvalidFormat,    // none of the four forms
    BadNumber,        // a seed or increment beyond 32 bits
    BadSize,          // a size SQL Server refuses: message says which
};

struct RowTextOutcome {
    RowTextRefusal refusal = RowTextRefusal::None;
    RowForm form = RowForm::None;
    udtColumnProperties record;   // the record to store
    QString rowText;              // the row text of that record
    QString message;              // the box of a duplicate name, an invalid format or a bad size
};

// What a finished in-place edit of the row at selectedPosition does to the
// column record current. findColumn answers the 1-based position of the
// table's column of a name (letter case ignored), 0 for none. The data-type
// defaults come from the convention by the text's lower-case prefix; when
// no item has it (the convention says so), the column keeps its own type,
// size, nullability and identity and only the name and marker apply.
RowTextOutcome EvaluateRowText(const QString& text, const udtColumnProperties& current, int32_t selectedPosition,
                               const std::function<int32_t(const QString&)>& findColumn,
                               const CNamingConvention& convention);
// The record a matched form gives, from the data-type item (or, when
// itemFound is False, the column's own values). False for a seed or
// increment beyond 32 bits.
bool ApplyRowForm(const RowTextMatch& match, const udtNamingConventionItem& item, bool itemFound,
                  const udtColumnProperties& current, udtColumnProperties& result);
// The box of a row text of no form, and of a name held by another column.
QString InvalidFormatText();
QString DuplicateColumnNameText();
QString EditColumnErrorTitle();

// ---- validation and warnings ------------------------------------------------------

struct TableNameBoxes {
    QString root;
    QString prefix;
    QString suffix;
    QString referencesPrefix;
    bool useNamingConvention = true;
    bool usePrimaryKeyReferences = false;
};

struct ColumnFacts {
    QString name;
    QString dataType;
    bool primaryKey = false;
};

// The blank root and leading digit rules; True when both pass.
bool CheckRootName(const TableNameBoxes& boxes, QString& problems);
// One line per occurrence of a name held by a later column too (letter case
// ignored), naming that occurrence; True when any.
bool DuplicateColumns(const std::vector<ColumnFacts>& columns, QString& problems);
bool BlankColumns(const std::vector<ColumnFacts>& columns, QString& problems);
bool InvalidDataTypes(const std::vector<ColumnFacts>& columns, QString& problems);
// True when no column: the line is appended.
bool NoColumns(const std::vector<ColumnFacts>& columns, QString& problems);
bool TableHasPrimaryKey(const std::vector<ColumnFacts>& columns, QString& problems);
// The number rule, then the three word rules; one line when any finds a
// group.
bool RepeatingGroups(const std::vector<ColumnFacts>& columns, QString& problems);
// The column rules of OK, each adding its lines (duplicates, blanks, data
// types, none); True when all pass.
bool ColumnsPass(const std::vector<ColumnFacts>& columns, QString& problems);
// The warnings of OK (no primary key, then repeating groups); True when none.
bool NoColumnWarnings(const std::vector<ColumnFacts>& columns, QString& problems);

enum class RepeatingRule { Number, OneTwo, FirstSecond, PrimarySecondary };
// The name a rule looks for beside the given one; empty when the rule does
// not apply to the name.
QString RepeatingGroupCandidate(RepeatingRule rule, const QString& name);
bool FindRepeatingGroup(RepeatingRule rule, const std::vector<ColumnFacts>& columns);

// The warning box's text around the gathered lines (the error box's is
// CorrectionBoxText).
QString WarningBoxText(const QString& problems);

// ---- name, caption, fill factor ---------------------------------------------------

// The full name from the boxes: the references prefix (when used) and the
// root as typed, through the convention's "Table" item or the table's
// custom item, with the ordinal 1.
QString BuildTableName(const TableNameBoxes& boxes, const CNamingConvention& convention,
                       const udtNamingConventionItem& customItem);
// "Add Table " or "Edit Table ", then the owner and "." when there is one
// (trimmed), then the name.
QString TableCaption(bool add, const QString& owner, const QString& name);
// The fill factor a box text stands for: the number it begins with,
// rounded half to even, held within 0 to 100.
int32_t FillFactorFromText(const QString& text);

// ---- primary-key ticks and first columns -------------------------------------------

struct PrimaryKeyTickFacts {
    bool alreadyKey = false;        // being unticked: nothing is tested
    bool integerType = false;       // the storage type counts as an integer
    QString storageType;            // for the index-type test
    bool nullable = false;
    bool warningsOn = false;        // the document shows application warnings
};

struct PrimaryKeyTickDecision {
    bool allowed = false;
    bool asked = false;    // the non-integer question was asked
    QString message;       // shown under "Primary Key Error" when not empty
};

// Whether a column may change its key flag. ask poses the non-integer
// question and answers True for Yes.
PrimaryKeyTickDecision DecidePrimaryKeyTick(const PrimaryKeyTickFacts& facts, const std::function<bool()>& ask);
QString NonIntegerKeyQuestion();
QString NullableKeyMessage();

// The columns a new table receives at its list's first focus, in order.
std::vector<udtColumnProperties> FirstColumns(const QString& root, bool addKeyColumn, bool makeIdentity,
                                              bool addStringColumn);

} // namespace tableeditor
