// The rules of the key, constraint and index editors that need no window.
#include "modKeyEditorRules.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "modUtilities.h"

#include <algorithm>
#include <utility>

namespace keyeditor {

using textconstants::CRLF;

// Ending each line in CR LF lets one problem string be appended to another with no separator, as
// UniqueConstraintProblems, ForeignKeyProblems and IndexProblems do with the name problems handed
// to them. A string that is still empty at the end means no line was added.
void AppendProblem(QString& problems, const QString& line)
{
    problems += line + CRLF;
}

QString UniqueConstraintCaption(bool add, const QString& name)
{
    return (add ? QStringLiteral("Add Unique Constraint ") : QStringLiteral("Edit Unique Constraint ")) + name;
}

// The root gets what the prefix and suffix leave of 128 characters, the longest identifier SQL
// Server takes: a prefix of 3 and a suffix of 2 leave 123. When the two use up all 128 or more,
// the limit is 0 rather than negative.
int UniqueConstraintRootLimit(const QString& prefix, const QString& suffix)
{
    return std::max<int>(0, 128 - static_cast<int>(prefix.size()) - static_cast<int>(suffix.size()));
}

// Bundles the two checks that need the document, so that the name-problem functions can run
// without one. The returned closures hold the document by reference, so it must outlive them.
// indexNames picks the index-name lookup instead of the object-name lookup, and objectID is passed
// along with the name in both cases.
NameChecks DocumentNameChecks(CDatabaseSchema& document, int32_t objectID, bool indexNames,
                              std::function<udtNamingConventionItem()> item)
{
    NameChecks checks;
    checks.isDuplicate = [&document, objectID, indexNames](const QString& name) {
        return indexNames ? document.IsDuplicateIndexName(name, objectID) : document.IsDuplicateObjectName(name, objectID);
    };
    // item is called anew at each validation, so it supplies the values current at that moment and
    // not those at the time of this call. It must hold a callable, since calling an empty
    // std::function throws.
    checks.validateItem = [&document, item = std::move(item)](QString& lines) {
        const CNamingConvention* convention = document.clsNamingConvention();
        // A document with no naming convention passes here, and item is then not called at all.
        return convention == nullptr || convention->ValidateDefaultObjectItem(item(), lines);
    };
    return checks;
}

// Sets only the kind, prefix and suffix; the other fields stay as the type's own initialisation
// leaves them.
udtNamingConventionItem CustomNamingItem(const QString& kind, const QString& prefix, const QString& suffix)
{
    udtNamingConventionItem item;
    item.strType = kind;
    item.strPrefix = prefix;
    item.strSuffix = suffix;
    return item;
}

// Without custom, the prefix and suffix arguments are ignored and the name comes from the
// convention alone. The ordinal is fixed at 1 in both branches.
QString ComposeUniqueConstraintName(const CNamingConvention& convention, const QString& root, bool custom,
                                    const QString& prefix, const QString& suffix)
{
    const QString trimmed = root.trimmed();
    if (!custom)
        return convention.Namize(QStringLiteral("UniqueConstraint"), trimmed, 1);
    return convention.CustomNamize(trimmed, CustomNamingItem(QStringLiteral("UniqueConstraint"), prefix, suffix), 1);
}

// Lines are added to whatever problems already holds, and the result tells only whether this call
// found something. The checks do not stop at the first failure, so one pass reports them all.
bool UniqueConstraintNameProblems(bool custom, const QString& cleanedRoot, const QString& composedName,
                                  const NameChecks& checks, QString& problems)
{
    // A name that is not custom passes unchecked and leaves problems as it was.
    if (!custom)
        return true;
    bool valid = true;
    if (cleanedRoot.isEmpty()) {
        AppendProblem(problems, QStringLiteral(" - Unique Constraint Root Name cannot be blank"));
        valid = false;
    }
    // The test reads the composed name, not the root, so a root such as "1A" is refused only when
    // its digit ends up first. Only 0 to 9 count as digits, and the empty test must come first
    // because at(0) needs a character.
    if (!composedName.isEmpty() && composedName.at(0) >= QLatin1Char('0') && composedName.at(0) <= QLatin1Char('9')) {
        AppendProblem(problems, QStringLiteral(" - Unique Constraint Name cannot begin with a number"));
        valid = false;
    }
    // Either callback may be left empty, which skips its check; calling it without this test would
    // throw.
    if (checks.isDuplicate && checks.isDuplicate(composedName)) {
        AppendProblem(problems, QStringLiteral(" - Unique Constraint Name must be unique"));
        valid = false;
    }
    // validateItem writes its own lines into problems, so no line is added here.
    if (checks.validateItem && !checks.validateItem(problems))
        valid = false;
    return valid;
}

QString UniqueConstraintProblems(const UniqueConstraintFacts& facts, const QString& nameProblems)
{
    QString problems;
    if (!facts.tableChosen)
        AppendProblem(problems, QStringLiteral(" - Table cannot be blank"));
    problems += nameProblems;
    if (facts.columnCount < 1)
        AppendProblem(problems, QStringLiteral(" - You must select at least one column to be unique"));
    // The clustered test counts only once a table is chosen; until then the blank-table line
    // stands alone.
    if (facts.tableChosen && facts.clustered && facts.tableHasOtherClustered)
        AppendProblem(problems, QStringLiteral(" - The Table already has a Clustered Index"));
    return problems;
}

// ---- foreign keys ----------------------------------------------------------------

QString ForeignKeyCaption(bool add, const QString& name)
{
    return (add ? QStringLiteral("Add Foreign Key ") : QStringLiteral("Edit Foreign Key ")) + name;
}

// The ordinal's digits count against the limit too, so it shrinks as the ordinal grows: a prefix
// of 3, no suffix and ordinal 12 leave 127 - 3 - 2 = 122, while ordinal 9 leaves 123.
int ForeignKeyRootLimit(const QString& prefix, const QString& suffix, int32_t ordinal)
{
    const int digits = static_cast<int>(QString::number(ordinal).size());
    return std::max<int>(0, 127 - static_cast<int>(prefix.size()) - static_cast<int>(suffix.size()) - digits);
}

// A side not chosen yet shows as a placeholder: child "Orders" with no parent gives
// "Orders_<parent>".
QString DefaultForeignKeyRoot(const QString& childName, const QString& parentName)
{
    return (childName.isEmpty() ? QStringLiteral("<child>") : childName) + QLatin1Char('_') +
           (parentName.isEmpty() ? QStringLiteral("<parent>") : parentName);
}

// Two earlier keys give 3; zero or a negative count gives 1.
int32_t NewForeignKeyOrdinal(int32_t earlierKeys)
{
    return std::max<int32_t>(1, earlierKeys + 1);
}

// Unlike the unique-constraint and index composers, this one passes the root on untrimmed, so
// blanks around it must be removed by the caller.
QString ComposeForeignKeyName(const CNamingConvention& convention, const QString& root, bool custom,
                              const QString& prefix, const QString& suffix, int32_t ordinal)
{
    if (custom)
        return convention.CustomNamize(root, CustomNamingItem(QStringLiteral("ForeignKeyConstraint"), prefix, suffix),
                                       ordinal);
    return convention.Namize(QStringLiteral("ForeignKeyConstraint"), root, ordinal);
}

// Positions are 1-based, and the pairs follow the parent's column order. Null columns are skipped,
// and a parent without primary-key columns gives an empty list, which ForeignKeyProblems reports
// as blank column names.
std::vector<udtForeignKeyColumn> PrimaryKeyPairs(const CTable& parent)
{
    std::vector<udtForeignKeyColumn> pairs;
    for (int32_t position = 1; position <= parent.lngColumnCount(); ++position) {
        const CColumn* column = parent.clsColumn(position);
        if (column == nullptr || !column->blnPrimaryKey())
            continue;
        udtForeignKeyColumn pair;
        // The child column starts out with the parent column's name as a proposal; the data type
        // recorded is the parent's, which ForeignKeyProblems later compares with the child's.
        pair.strChildTableColumnName = column->strColumnName();
        pair.strParentTableColumnName = pair.strChildTableColumnName;
        pair.strParentTableColumnDataType = column->strDataType();
        pairs.push_back(pair);
    }
    return pairs;
}

std::vector<udtForeignKeyColumn> UniqueConstraintPairs(const CUniqueConstraint& constraint)
{
    std::vector<udtForeignKeyColumn> pairs;
    for (int32_t i = 1; i <= constraint.lngColumnCount(); ++i) {
        const udtUniqueConstraintColumn column = constraint.udtUniqueConstraintColumn(i);
        udtForeignKeyColumn pair;
        pair.strChildTableColumnName = column.strColumnName;
        pair.strParentTableColumnName = column.strColumnName;
        pair.strParentTableColumnDataType = column.strDataType;
        pairs.push_back(pair);
    }
    return pairs;
}

bool ForeignKeyNameProblems(bool custom, const QString& root, const QString& prefix, const QString& composedName,
                            const NameChecks& checks, QString& problems)
{
    bool valid = true;
    // The root is checked whether or not the name is custom, unlike in the unique-constraint and
    // index checks.
    if (root.isEmpty()) {
        AppendProblem(problems, QStringLiteral(" - Foreign Key Root Name cannot be blank"));
        valid = false;
    }
    // A leading digit matters only when no prefix stands before it: root "2Orders" passes with
    // prefix "FK_" and fails without one. An empty root gets the blank line alone.
    if (prefix.isEmpty() && !root.isEmpty() && root.at(0) >= QLatin1Char('0') && root.at(0) <= QLatin1Char('9')) {
        AppendProblem(problems, QStringLiteral(" - Foreign Key Root Name cannot begin with a number"));
        valid = false;
    }
    // Duplicates and the naming item are checked for custom names only.
    if (custom) {
        if (checks.isDuplicate && checks.isDuplicate(composedName)) {
            AppendProblem(problems, QStringLiteral(" - Foreign Key Name must be unique"));
            valid = false;
        }
        if (checks.validateItem && !checks.validateItem(problems))
            valid = false;
    }
    return valid;
}

QString ForeignKeyProblems(const ForeignKeyFacts& facts, const QString& nameProblems)
{
    QString problems;
    if (!facts.childChosen)
        AppendProblem(problems, QStringLiteral(" - Child Table cannot be blank"));
    if (!facts.parentChosen)
        AppendProblem(problems, QStringLiteral(" - Parent Table cannot be blank"));
    problems += nameProblems;
    if (facts.pairs.empty())
        AppendProblem(problems, QStringLiteral(" - Column Names cannot be blank"));
    // Adds one line per pair with a blank child column, so two such pairs repeat the line. With no
    // pairs at all, the test above has already added it once.
    for (const udtForeignKeyColumn& pair : facts.pairs) {
        if (pair.strChildTableColumnName.isEmpty())
            AppendProblem(problems, QStringLiteral(" - Column Names cannot be blank"));
    }
    for (const udtForeignKeyColumn& pair : facts.pairs) {
        if (pair.strParentTableColumnDataType.isEmpty())
            AppendProblem(problems, QStringLiteral(" - Invalid Data Type for column: ") + pair.strChildTableColumnName);
    }
    // An existing child column must have the parent column's type: SQL
    // Server refuses the key otherwise, and the document reader drops it.
    if (facts.childChosen && facts.childColumnType) {
        for (const udtForeignKeyColumn& pair : facts.pairs) {
            // Both cases were reported by the loops above, so the pair is passed over to avoid a
            // second line for the same cause.
            if (pair.strParentTableColumnDataType.isEmpty() || pair.strChildTableColumnName.isEmpty())
                continue;
            const std::optional<QString> childType = facts.childColumnType(pair.strChildTableColumnName);
            // A lookup that returns no type leaves nothing to compare, and the pair passes.
            if (childType && !IsSameText(*childType, pair.strParentTableColumnDataType, 1))
                AppendProblem(problems, QStringLiteral(" - The Child Table's data type '") + *childType +
                                            QStringLiteral("' does not match the Parent data type: ") +
                                            pair.strParentTableColumnDataType);
        }
    }
    return problems;
}

// ---- indexes --------------------------------------------------------------------

QString IndexCaption(bool add, const QString& name)
{
    return (add ? QStringLiteral("Add Index: ") : QStringLiteral("Edit Index: ")) + name;
}

// Only 0 means clustered; any other value is treated as non-clustered.
QString IndexKind(int32_t indexType)
{
    return indexType == 0 ? QStringLiteral("ClusteredIndex") : QStringLiteral("NonClusteredIndex");
}

// The index type chooses the convention entry, so the same root can give another name when the
// type changes, and the name must then be composed again.
QString ComposeIndexName(const CNamingConvention& convention, const QString& root, bool custom,
                         const QString& prefix, const QString& suffix, int32_t indexType)
{
    const QString trimmed = root.trimmed();
    if (!custom)
        return convention.Namize(IndexKind(indexType), trimmed, 1);
    return convention.CustomNamize(trimmed, CustomNamingItem(IndexKind(indexType), prefix, suffix), 1);
}

bool IndexNameProblems(bool custom, const QString& cleanedRoot, const QString& composedName,
                       const NameChecks& checks, QString& problems)
{
    // As with unique constraints, a name that is not custom skips every check, the duplicate
    // lookup included.
    if (!custom)
        return true;
    bool valid = true;
    if (cleanedRoot.isEmpty()) {
        AppendProblem(problems, QStringLiteral(" - Index Root Name cannot be blank"));
        valid = false;
    }
    if (!composedName.isEmpty() && composedName.at(0) >= QLatin1Char('0') && composedName.at(0) <= QLatin1Char('9')) {
        AppendProblem(problems, QStringLiteral(" - Index Name cannot begin with a number"));
        valid = false;
    }
    if (checks.isDuplicate && checks.isDuplicate(composedName)) {
        AppendProblem(problems, QStringLiteral(" - Index Name must be unique"));
        valid = false;
    }
    if (checks.validateItem && !checks.validateItem(problems))
        valid = false;
    return valid;
}

QString IndexProblems(const IndexFacts& facts, const QString& nameProblems)
{
    // Here the name lines come first, ahead of the table line. The non-clustered limit is reported
    // even when no table is chosen, while the clustered test waits for one.
    QString problems = nameProblems;
    if (!facts.tableChosen)
        AppendProblem(problems, QStringLiteral(" - You must select a Table"));
    if (facts.nonClusteredAboveLimit)
        AppendProblem(problems, QStringLiteral(" - Maximum Non-Clustered Index limit reached"));
    if (facts.tableChosen && facts.clustered && facts.tableHasOtherClustered)
        AppendProblem(problems, QStringLiteral(" - The Table already has a Clustered Index"));
    if (facts.columnCount < 1)
        AppendProblem(problems, QStringLiteral(" - You must select at least one column"));
    return problems;
}

namespace {
constexpr int16_t kIndexKeyA = 65;
constexpr int16_t kIndexKeyD = 68;
constexpr int16_t kIndexKeyI = 73;
// These are Windows virtual-key codes. Qt::Key has the same values for the letters but not for
// Insert, Delete, Home, End and the arrows, so a Qt key must be translated before it reaches
// IndexListKeyCommand.
constexpr int16_t kIndexKeyInsert = 45;
constexpr int16_t kIndexKeyDelete = 46;
constexpr int16_t kIndexKeyEnd = 35;
constexpr int16_t kIndexKeyHome = 36;
constexpr int16_t kIndexKeyUp = 38;
constexpr int16_t kIndexKeyDown = 40;
constexpr int16_t kIndexCtrl = 2;
// The shift state is a sum in which Shift counts 1 and Ctrl 2, hence 3 for both together.
constexpr int16_t kIndexCtrlShift = 3;
} // namespace

// The shift state is compared as a whole, so a further modifier turns a shortcut into None: 65
// with 2 gives AddToEnd, with 3 AddToTop, and with 0 or 1 nothing. Insert is the exception and
// always gives a command.
IndexCommand IndexListKeyCommand(int16_t keyCode, int16_t shift)
{
    switch (keyCode) {
    case kIndexKeyA:
        return shift == kIndexCtrl ? IndexCommand::AddToEnd : shift == kIndexCtrlShift ? IndexCommand::AddToTop : IndexCommand::None;
    case kIndexKeyI:
        return shift == kIndexCtrl ? IndexCommand::InsertAfter
               : shift == kIndexCtrlShift ? IndexCommand::InsertBefore
                                          : IndexCommand::None;
    case kIndexKeyInsert:
        return shift == 1 ? IndexCommand::InsertBefore : IndexCommand::InsertAfter;
    case kIndexKeyD:
        return shift == kIndexCtrl ? IndexCommand::Delete : IndexCommand::None;
    case kIndexKeyDelete:
        // Delete works only with no modifier held.
        return shift == 0 ? IndexCommand::Delete : IndexCommand::None;
    case kIndexKeyHome:
        return shift == kIndexCtrl ? IndexCommand::MoveToTop : IndexCommand::None;
    case kIndexKeyUp:
        return shift == kIndexCtrl ? IndexCommand::MoveUp : IndexCommand::None;
    case kIndexKeyDown:
        return shift == kIndexCtrl ? IndexCommand::MoveDown : IndexCommand::None;
    case kIndexKeyEnd:
        return shift == kIndexCtrl ? IndexCommand::MoveToBottom : IndexCommand::None;
    default:
        return IndexCommand::None;
    }
}

// A click adds to the top with Shift alone, where the keyboard needs Ctrl+Shift+A.
IndexCommand IndexAddClickCommand(int16_t recordedShift)
{
    return recordedShift == 1 ? IndexCommand::AddToTop : IndexCommand::AddToEnd;
}

// Inserting before takes Ctrl and Shift together; Shift alone still inserts after.
IndexCommand IndexInsertClickCommand(int16_t recordedShift)
{
    return recordedShift == kIndexCtrlShift ? IndexCommand::InsertBefore : IndexCommand::InsertAfter;
}

// selected is 1-based, and a value outside 1 to rows counts as no selection, which leaves only add
// and insert. With 3 rows, row 1 enables down and bottom, row 3 top and up, and row 2 all four; a
// single row can only be removed.
IndexButtons IndexColumnButtons(bool tableChosen, int32_t rows, int32_t selected)
{
    IndexButtons buttons;
    const bool chosen = selected >= 1 && selected <= rows;
    buttons.add = tableChosen;
    buttons.insert = tableChosen;
    buttons.remove = tableChosen && rows > 0 && chosen;
    buttons.top = tableChosen && rows > 1 && chosen && selected > 1;
    buttons.up = buttons.top;
    buttons.down = tableChosen && rows > 1 && chosen && selected < rows;
    buttons.bottom = buttons.down;
    return buttons;
}

} // namespace keyeditor
