#pragma once
// The rules of the key, constraint and index editors that need no window:
// captions, the root boxes' typing limits, composed names and the problem
// lines of OK. The dialogs call them with what their boxes and the live
// objects hold; the tests call them directly.

#include "CForeignKey.h"
#include "CNamingConvention.h"
#include "modListCommands.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CDatabaseSchema;

class CTable;
class CUniqueConstraint;

namespace keyeditor {

// ---- captions and limits ----------------------------------------------------------

// "Add Unique Constraint <name>" / "Edit Unique Constraint <name>".
QString UniqueConstraintCaption(bool add, const QString& name);
// What the constraint's root box takes: 128 less the prefix and the suffix
// shown (never below 0).
int UniqueConstraintRootLimit(const QString& prefix, const QString& suffix);

// ---- names --------------------------------------------------------------------------

// The name the unique constraint's boxes compose: the convention's own parts
// for the kind "UniqueConstraint" around the trimmed root, or with a custom
// name the two boxes' texts as they stand.
QString ComposeUniqueConstraintName(const CNamingConvention& convention, const QString& root, bool custom,
                                    const QString& prefix, const QString& suffix);

// The naming item a custom name is composed and checked with.
udtNamingConventionItem CustomNamingItem(const QString& kind, const QString& prefix, const QString& suffix);

// What a name check needs to know of the document: whether a name is taken
// by another object, and the convention's check of the custom item (it
// appends its own lines and answers False when it found any).
struct NameChecks {
    std::function<bool(const QString& name)> isDuplicate;
    std::function<bool(QString& problems)> validateItem;
};

// The checks over the document: a name that another object than objectID
// holds (another index, with indexNames), and the custom naming item (taken
// when the check runs) against the document's convention, which passes
// when there is none.
NameChecks DocumentNameChecks(CDatabaseSchema& document, int32_t objectID, bool indexNames,
                              std::function<udtNamingConventionItem()> item);

// The name lines of the unique constraint's OK, appended to problems (each
// ending in a line break), for an already cleaned root. A convention-built
// name (custom off) is never checked. False when it found any.
bool UniqueConstraintNameProblems(bool custom, const QString& cleanedRoot, const QString& composedName,
                                  const NameChecks& checks, QString& problems);

// What the unique constraint's OK checks besides its name.
struct UniqueConstraintFacts {
    bool tableChosen = false;        // a table is selected and still in the document
    int32_t columnCount = 0;
    bool clustered = false;
    bool tableHasOtherClustered = false;   // another clustered structure on its table
};

// The problem lines of the unique constraint's OK in their order: the table,
// the name lines given, the columns, the clustered conflict.
QString UniqueConstraintProblems(const UniqueConstraintFacts& facts, const QString& nameProblems);

// ---- foreign keys ----------------------------------------------------------------

// "Add Foreign Key <name>" / "Edit Foreign Key <name>".
QString ForeignKeyCaption(bool add, const QString& name);
// What the key's root box takes: 127 less the prefix, the suffix and the
// decimal digits of the ordinal (never below 0).
int ForeignKeyRootLimit(const QString& prefix, const QString& suffix, int32_t ordinal);
// The root built from the two tables' names, child first; "<child>" and
// "<parent>" stand for a table not chosen (empty text).
QString DefaultForeignKeyRoot(const QString& childName, const QString& parentName);
// The ordinal of a new key: the keys made before it between the same two
// tables, plus 1, never below 1.
int32_t NewForeignKeyOrdinal(int32_t earlierKeys);
// The name the key's boxes compose with the ordinal: the custom item built
// from the two boxes, or the convention's "ForeignKeyConstraint" item; the
// root as it stands.
QString ComposeForeignKeyName(const CNamingConvention& convention, const QString& root, bool custom,
                              const QString& prefix, const QString& suffix, int32_t ordinal);

// The pairs a referenced key proposes, in its column order, each with the
// parent column's name on both sides and the parent column's data type.
std::vector<udtForeignKeyColumn> PrimaryKeyPairs(const CTable& parent);
std::vector<udtForeignKeyColumn> UniqueConstraintPairs(const CUniqueConstraint& constraint);

// The name lines of the key's OK (root blank, a digit first without a
// prefix; with a custom name also the duplicate and the convention's check
// of the item), appended to problems. False when it found any.
bool ForeignKeyNameProblems(bool custom, const QString& root, const QString& prefix, const QString& composedName,
                            const NameChecks& checks, QString& problems);

// What the key's OK checks besides its name. childColumnType answers the
// data type of the child table's column of a name (ignoring case), or
// nothing when the table has no such column or no child table is chosen.
struct ForeignKeyFacts {
    bool childChosen = false;
    bool parentChosen = false;
    std::vector<udtForeignKeyColumn> pairs;
    std::function<std::optional<QString>(const QString& columnName)> childColumnType;
};

// The problem lines of the key's OK in their order: the tables, the name
// lines given, blank child columns, pairs without a parent data type, and
// child columns the child table holds with another data type than the
// parent's.
QString ForeignKeyProblems(const ForeignKeyFacts& facts, const QString& nameProblems);

// ---- indexes --------------------------------------------------------------------

// "Add Index: <name>" / "Edit Index: <name>".
QString IndexCaption(bool add, const QString& name);
// The naming item kind of an index type: "ClusteredIndex" for 0, else
// "NonClusteredIndex".
QString IndexKind(int32_t indexType);
// The name the index's boxes compose for the type shown (root trimmed).
QString ComposeIndexName(const CNamingConvention& convention, const QString& root, bool custom,
                         const QString& prefix, const QString& suffix, int32_t indexType);

// The name lines of the index's OK for an already cleaned root; a built
// name is never checked. False when it found any.
bool IndexNameProblems(bool custom, const QString& cleanedRoot, const QString& composedName,
                       const NameChecks& checks, QString& problems);

struct IndexFacts {
    bool tableChosen = false;            // a table selected and still in the document
    bool nonClusteredAboveLimit = false; // asked only for a non-clustered index on a table
    bool clustered = false;
    bool tableHasOtherClustered = false; // another clustered structure on its table
    int32_t columnCount = 0;
};
// The problem lines of the index's OK in their order: the name lines given,
// the table, the non-clustered limit, the clustered conflict, the columns.
QString IndexProblems(const IndexFacts& facts, const QString& nameProblems);

// The column commands of the index editor: those of every row list.
using IndexCommand = listcommands::ListCommand;

// The command of a key pressed in the column list (virtual key code, exact
// shift state 1 Shift, 2 Ctrl, 4 Alt summed); None leaves the key to the list.
IndexCommand IndexListKeyCommand(int16_t keyCode, int16_t shift);
// The commands of a click on Add and on Insert under the shift state
// recorded at the last key press.
IndexCommand IndexAddClickCommand(int16_t recordedShift);
IndexCommand IndexInsertClickCommand(int16_t recordedShift);

// Which column buttons are enabled: a table chosen, the number of rows, the
// selected row's 1-based position (0 for none).
struct IndexButtons {
    bool add = false;
    bool insert = false;
    bool remove = false;
    bool top = false;
    bool up = false;
    bool down = false;
    bool bottom = false;
    bool operator==(const IndexButtons&) const = default;
};
IndexButtons IndexColumnButtons(bool tableChosen, int32_t rows, int32_t selected);

// Appends one problem line and its line break.
void AppendProblem(QString& problems, const QString& line);

} // namespace keyeditor
