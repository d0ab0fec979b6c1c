#pragma once
// The rules every object name follows, written once for all kinds (tables,
// columns, indexes, keys, constraints, and whatever kind comes next):
//
// - a root name holds only what NamePattern() leaves (letters, digits, "_");
// - it does not begin with a digit unless something stands before it;
// - its full name (prefix, root and suffix of the naming item, "#" replaced
//   by the ordinal) is at most MaximumNameLength characters long;
// - it is unique: while the full name is taken the root gets "_1", "_2" and
//   so on, cut so that the whole stays within the kind's ceiling.
//
// A kind brings what is its own: its naming-convention kind, its item, its
// limits (as arguments) and its duplicate test (the document's name index,
// the document's indexes, the table's columns). None of these procedures
// lets an exception out; those that can fail give nothing (or false), and
// the calling operation reports the failure under its own name. The templates
// run the caller's callbacks as part of the caller's operation: whatever a
// callback raises reaches the caller's own trap.

#include "CNamingConvention.h"

#include <QString>
#include <cstdint>
#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace objectnames {

// The longest full name of any object, prefixes and suffixes included.
constexpr int32_t MaximumNameLength = 128;
// The longest full name a numbered repair makes: it keeps one character in
// hand below the maximum.
constexpr int32_t NumberedNameCeiling = MaximumNameLength - 1;

// "[^a-zA-Z_0-9]": every character a name may not hold (CleanString removes
// what it matches).
const QString& NamePattern();

// first == second (texts compared exactly).
inline bool EqualTexts(const QString& first, const QString& second)
{
    return first == second;
}

// True when the text begins with a decimal digit 0 to 9.
bool BeginsWithDigit(const QString& text);
// True when cleaning leaves the name exactly as it is (no blanks at its
// ends, no character outside letters, digits and "_").
bool IsCleanName(const QString& name);
// The root cleaned; when nothing stands before it in the full name, also
// without its leading digits.
QString CleanRootName(const QString& rootName, bool withoutPrefix);

// ---- full names ----

// The full name of a root: with a custom item, the convention's CustomNamize
// of the root and that item as it is; without, the convention's Namize of
// the kind's own item. Every "#" becomes the ordinal. False without a
// convention.
bool BuildFullName(const CNamingConvention* convention, const QString& kind, const QString& rootName,
                   const udtNamingConventionItem* customItem, int32_t ordinal, QString& fullName);
// The same for kinds whose custom item carries the kind: with useCustomName
// the item takes the kind as its type (written into the caller's item) and
// builds the name.
bool BuildFullName(const CNamingConvention* convention, const QString& kind, const QString& rootName,
                   bool useCustomName, udtNamingConventionItem& namingItem, int32_t ordinal, QString& fullName);
// The prefix a full name starts with: the item's with a custom name, else
// the convention's for the kind (empty without a convention).
QString PrefixInUse(const CNamingConvention* convention, const QString& kind, bool useCustomName,
                    const udtNamingConventionItem& namingItem);
// Cleans a naming item before it is stored: when custom naming is being
// switched on it starts from the convention's prefix and suffix of the kind;
// then it takes the kind as its type and passes the convention's item
// repair.
void ScrubNamingItem(const CNamingConvention* convention, const QString& kind, bool switchingCustomNameOn,
                     udtNamingConventionItem& namingItem);
// True when the custom-name flag, the root name, the custom prefix or the
// custom suffix differ (texts compared exactly).
bool NamePartsDiffer(bool oldUseCustomName, const QString& oldRootName, const udtNamingConventionItem& oldItem,
                     bool newUseCustomName, const QString& newRootName, const udtNamingConventionItem& newItem);

// ---- checking ----

// The tests of a root name before the duplicate test, in this order, false
// at the first that fails: the full name has at most maximumLength
// characters; when the root begins with a digit, leadingDigitAllowed() says
// that something stands before it (asked only then); cleaning leaves the
// root unchanged. Whether an empty root may pass is the kind's test.
template <typename LeadingDigitAllowed>
bool PassesNameRules(const QString& rootName, const QString& fullName, int32_t maximumLength,
                     LeadingDigitAllowed&& leadingDigitAllowed)
{
    if (fullName.size() > maximumLength)
        return false;
    if (BeginsWithDigit(rootName) && !leadingDigitAllowed())
        return false;
    return IsCleanName(rootName);
}

// ---- repairing ----

// The root cut so that a full name adding overhead characters to it has at
// most maximumLength characters; nothing when the other parts alone leave
// no room.
std::optional<QString> CutRootToLimit(const QString& rootName, qsizetype overhead, int32_t maximumLength);

// The root cut at its end until its full name has at most maximumLength
// characters, the full name built again after every cut (for endings that
// change with the root, as plurals do); empty when nothing fits.
template <typename FullNameOf>
QString FitRootToLimit(const QString& rootName, int32_t maximumLength, FullNameOf&& fullNameOf)
{
    QString root = rootName;
    while (!root.isEmpty()) {
        const qsizetype excess = fullNameOf(root).size() - maximumLength;
        if (excess <= 0)
            break;
        root.chop(std::min<qsizetype>(excess, root.size()));
    }
    return root;
}

// A memory of numbered candidates known taken, for a root asked for again
// and again (every new table named alike): it answers FirstNumberToTry(family)
// with the lowest number whose candidate may be free to the asking object (1
// when it knows nothing) and hears NoteNumberTaken(family, number, full name)
// for each numbered candidate found taken. The family is built from the
// caller's context (a text standing for everything its full names are built
// from besides the root), the root, the ceiling and the characters the full
// name adds: one family always gives the same candidates.
struct NoNumberedNameMemory {
    int32_t FirstNumberToTry(const QString&) const { return 1; }
    void NoteNumberTaken(const QString&, int32_t, const QString&) const {}
};

// Appends a part to a family or context text so that no two lists of parts
// give the same text: its length, ":", the part.
void AppendFamilyPart(QString& family, const QString& part);

// While isTaken(candidate root, its full name) says the candidate is taken
// (the first candidate is the root itself): the root given, cut so that the
// full name has at most ceiling characters, then "_" and 1, 2, 3 and so on.
// Every candidate is cut from the root given, never from the one before;
// the characters the full name adds are measured once, on the root given.
// The first free candidate, with the number appended (0 when none) in
// *number when asked; nothing when the other parts of the name leave no
// room for a numbered candidate.
//
// With a memory (and the caller's context), the numbers it knows taken are
// not tried again; its answer must hold for the same isTaken, so a caller
// gives one only where a numbered candidate is taken exactly when the
// memory's owner says so.
template <typename FullNameOf, typename IsNameTaken, typename Memory>
std::optional<QString> RepairDuplicateRootName(const QString& rootName, FullNameOf&& fullNameOf,
                                               IsNameTaken&& isTaken, int32_t ceiling, int32_t* number,
                                               const QString& context, Memory&& memory)
{
    QString fullName = fullNameOf(rootName);
    const qsizetype overhead = fullName.size() - rootName.size();
    QString candidate = rootName;
    int32_t counter = 0;
    QString family;
    while (isTaken(candidate, fullName)) {
        if constexpr (!std::is_same_v<std::decay_t<Memory>, NoNumberedNameMemory>) {
            if (counter == 0) {
                family = context;
                AppendFamilyPart(family, QString::number(ceiling));
                AppendFamilyPart(family, QString::number(overhead));
                AppendFamilyPart(family, rootName);
                counter = std::max(memory.FirstNumberToTry(family), 1) - 1;
            } else {
                memory.NoteNumberTaken(family, counter, fullName);
            }
        }
        ++counter;
        const QString digits = QString::number(counter);
        const qsizetype keep = ceiling - 1 - digits.size() - overhead;
        if (keep < 0)
            return std::nullopt;
        candidate = rootName.left(keep) + QLatin1Char('_') + digits;
        fullName = fullNameOf(candidate);
    }
    if (number)
        *number = counter;
    return candidate;
}

template <typename FullNameOf, typename IsNameTaken>
std::optional<QString> RepairDuplicateRootName(const QString& rootName, FullNameOf&& fullNameOf,
                                               IsNameTaken&& isTaken, int32_t ceiling, int32_t* number = nullptr)
{
    return RepairDuplicateRootName(rootName, std::forward<FullNameOf>(fullNameOf),
                                   std::forward<IsNameTaken>(isTaken), ceiling, number, QString(),
                                   NoNumberedNameMemory());
}

} // namespace objectnames
