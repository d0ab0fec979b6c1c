#pragma once
// The rules of the key, constraint and index editors that need no window:
// captions, the root boxes' typing limits, composed names and the problem
// lines of OK. The dialogs call them with what their boxes and the live
// objects hold; the tests call them directly.

#include "CNamingConvention.h"

#include <QString>

#include <cstdint>
#include <functional>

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

// Appends one problem line and its line break.
void AppendProblem(QString& problems, const QString& line);

} // namespace keyeditor
