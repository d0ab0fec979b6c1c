// Column use: how many foreign keys, unique constraints, indexes and view
// columns use a table's column, counted afresh from the collections each
// time; the tests whether and how a column is used; the renumbering of the
// keys between two tables; and whether a key takes part in a primary key.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaReferenceCountsInternal.h"

#include "CColumn.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "CViewColumn.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>
#include <vector>

namespace {

// True when one of the key's pairs names the column on the parent side
// (or on the child side).
bool IsPairColumn(const CForeignKey& key, const QString& columnName, bool parentSide)
{
    // Pairs are numbered from 1, and the first match ends the walk, so a column named by several
    // pairs of one key still gives a single yes. A key without pairs gives false.
    for (int32_t i = 1; i <= key.lngColumnCount(); ++i) {
        const udtForeignKeyColumn pair = key.udtForeignKeyColumn(i);
        if (IsSameText(parentSide ? pair.strParentTableColumnName : pair.strChildTableColumnName, columnName, 1))
            return true;
    }
    return false;
}

// Whether a key uses a column of the table: its parent columns when the
// table is its parent, its child columns when the table is its child (both
// for a key from the table to itself).
bool KeyUsesTableColumn(const CForeignKey& key, int32_t tableID, const QString& columnName)
{
    // Testing the parent side first and then the child side gives one answer per key. A key from a
    // table to itself that pairs ParentID with ID is therefore one use of ID and one use of
    // ParentID, never two of either.
    if (key.lngParentTableID() == tableID && IsPairColumn(key, columnName, true))
        return true;
    return key.lngChildTableID() == tableID && IsPairColumn(key, columnName, false);
}

// IsSameText mode 1, answered at once for two texts sharing their
// characters (a view column read from a file shares its source's alias).
bool IsSharedOrSameText(const QString& text1, const QString& text2)
{
    // QString shares its characters between copies, so equal length and equal data address prove
    // equal text without reading it. Both are needed, as the address alone says nothing about the
    // length. Differing addresses prove nothing, and the full comparison then decides.
    return (text1.size() == text2.size() && text1.constData() == text2.constData()) || IsSameText(text1, text2, 1);
}

} // namespace

// ---- Counts -----------------------------------------------------------------------------

int32_t CDatabaseSchema::GetColumnReferenceCount(int32_t tableID, const QString& columnName)
{
    // Each part reports its own failure and gives what it had counted.
    int32_t count = DocumentReferenceCounts::GetColumnForeignKeyReferenceCount(*this, tableID, columnName);
    // The four kinds of use are disjoint, so their counts simply add up: a column in one key, no
    // unique constraint, two indexes and three view columns gives 1 + 0 + 2 + 3 = 6.
    count += DocumentReferenceCounts::GetColumnUniqueConstraintReferenceCount(*this, tableID, columnName);
    count += DocumentReferenceCounts::GetColumnIndexReferenceCount(*this, tableID, columnName);
    count += DocumentReferenceCounts::GetColumnViewReferenceCount(*this, tableID, columnName);
    return count;
}

// Counts keys, not pairs: KeyUsesTableColumn answers once for a key, however many of its pairs or
// sides name the column.
int32_t DocumentReferenceCounts::GetColumnForeignKeyReferenceCount(CDatabaseSchema& document, int32_t tableID,
                                                                   const QString& columnName)
{
    // Declared outside the try block so that the handler can still return what was counted before
    // the failure.
    int32_t count = 0;
    try {
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            if (KeyUsesTableColumn(*key, tableID, columnName))
                ++count;
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnForeignKeyReferenceCount"));
        return count;
    }
}

int32_t DocumentReferenceCounts::GetColumnUniqueConstraintReferenceCount(CDatabaseSchema& document, int32_t tableID,
                                                                         const QString& columnName)
{
    int32_t count = 0;
    try {
        // The call needs a variable for the position, but only its yes or no is used here. One
        // variable serves every constraint.
        int32_t position = 0;
        for (const CUniqueConstraint* constraint : document.m_clsUniqueConstraints) {
            if (constraint->lngParentTableID() == tableID
                && constraint->IsTableColumnReferenced(tableID, columnName, position))
                ++count;
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnUniqueConstraintReferenceCount"));
        return count;
    }
}

int32_t DocumentReferenceCounts::GetColumnIndexReferenceCount(CDatabaseSchema& document, int32_t tableID,
                                                              const QString& columnName)
{
    int32_t count = 0;
    try {
        // Only the indexes filed under the table are visited, so the cost follows the table's own
        // indexes and not those of the whole document.
        for (const CIndex* index : DocumentLookups::IndexesOfTable(document, tableID)) {
            if (index->IsColumnReferenced(tableID, columnName))
                ++count;
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnIndexReferenceCount"));
        return count;
    }
}

int32_t DocumentReferenceCounts::GetColumnViewReferenceCount(CDatabaseSchema& document, int32_t objectID,
                                                             const QString& columnName)
{
    int32_t count = 0;
    try {
        // A view column counts once per source of the object it reaches
        // through that source's alias: one table under two aliases counts
        // per alias.
        for (const CView* view : document.m_clsViews) {
            // The source loop is the outer one because the alias, not the object ID, ties a view
            // column to its source. A view reading the table as A and B, with one column using
            // Price from both, adds 2; with two columns using Price from A only, it also adds 2.
            for (int32_t f = 1; f <= view->lngFromObjectCount(); ++f) {
                const udtFromObject source = view->udtFromObject(f);
                if (source.lngObjectID != objectID)
                    continue;
                for (int32_t c = 1; c <= view->lngColumnCount(); ++c) {
                    if (view->clsColumn(c)->IsFromObjectColumnReferenced(source.strAlias, columnName))
                        ++count;
                }
            }
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnViewReferenceCount"));
        return count;
    }
}

// Gathers the counts for all names in one walk instead of one walk per column. The result is keyed
// by SameTextKey of the name, so a caller must look a column up by that key and not by its
// spelling. An unused column has no entry, which QHash::value reads as 0. After a failure the
// counts gathered so far are returned.
QHash<QString, int32_t> CDatabaseSchema::GetColumnReferenceCounts(int32_t tableID) const
{
    QHash<QString, int32_t> counts;
    try {
        // Every object counts once for a name however many of its places
        // carry it; the rules are those of the single counts above. An
        // object names a few columns: they are kept in a short list, whose
        // room serves every object in turn.
        std::vector<QString> names;
        // Takes the name by value so that a new one can be moved into the list. The linear search
        // is what keeps a name from counting twice within one object.
        const auto note = [&names](QString name) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(std::move(name));
        };
        // Closes one object: each name it noted gains 1, with new entries starting from 0. The
        // list must be emptied here, or the names of this object would be counted again for the
        // next one. Clearing a vector keeps its capacity.
        const auto add = [&counts, &names] {
            for (const QString& name : names)
                ++counts[name];
            names.clear();
        };
        for (const CForeignKey* key : ForeignKeysOfTable(tableID)) {
            const bool parent = key->lngParentTableID() == tableID;
            const bool child = key->lngChildTableID() == tableID;
            // Skipping without a call to add is harmless, since nothing has been noted for this
            // key yet.
            if (!parent && !child)
                continue;
            // For a key within one table both branches run. With the pair parent ID, child
            // ParentID the list holds both names and each gains 1; a name standing on both sides
            // is noted once and gains 1.
            for (int32_t i = 1; i <= key->lngColumnCount(); ++i) {
                const udtForeignKeyColumn pair = key->udtForeignKeyColumn(i);
                if (parent)
                    note(SameTextKey(pair.strParentTableColumnName));
                if (child)
                    note(SameTextKey(pair.strChildTableColumnName));
            }
            add();
        }
        for (const CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            if (constraint->lngParentTableID() != tableID)
                continue;
            for (int32_t i = 1; i <= constraint->lngColumnCount(); ++i)
                note(SameTextKey(constraint->udtUniqueConstraintColumn(i).strColumnName));
            add();
        }
        for (const CIndex* index : DocumentLookups::IndexesOfTable(*this, tableID)) {
            for (int32_t i = 1; i <= index->lngColumnCount(); ++i)
                note(SameTextKey(index->udtIndexColumn(i).strColumnName));
            add();
        }
        // Every view is looked at for every count: its sources are read in
        // place, not copied.
        for (const CView* view : m_clsViews) {
            for (const udtFromObject& source : view->FromObjects()) {
                if (source.lngObjectID != tableID)
                    continue;
                // The object that counts here is the view column, not the view, so add runs inside
                // this loop. Three columns of a view that each read Price through the same alias
                // give 3; with add after the loop they would give 1.
                for (int32_t c = 1; c <= view->lngColumnCount(); ++c) {
                    const CViewColumn* column = view->clsColumn(c);
                    // A column may be built from several sub-columns. Those of another alias are
                    // passed over, as they belong to another source, even when that source is the
                    // same table.
                    for (const udtSubColumn& sub : column->SubColumns()) {
                        if (IsSameText(sub.strAlias, source.strAlias, 1))
                            note(SameTextKey(sub.strSourceColumnName));
                    }
                    add();
                }
            }
        }
        return counts;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetColumnReferenceCounts"));
        return counts;
    }
}

// What may use the columns of each table, gathered in one walk for a reset
// of every table: unique constraints and views by table ID, in collection
// order (a view once per table, however many of its sources it reaches);
// indexes by parent ID, as the document's index look-ups file them.
struct ColumnUsersByTable {
    // The lists borrow their pointers from the document's collections, so they hold good only
    // while no constraint, view or index is added or removed.
    QHash<int32_t, std::vector<const CUniqueConstraint*>> constraints;
    QHash<int32_t, std::vector<const CView*>> views;
    QHash<int32_t, std::vector<const CIndex*>> indexes;
};

namespace {

// Visits the users filed under the table when they were filed, else every
// object of the collection (the visit checks the table itself).
template <typename User, typename Collection, typename Visit>
void VisitFiledUsers(const QHash<int32_t, std::vector<const User*>>* filed, int32_t tableID,
                     const Collection& collection, const Visit& visit)
{
    // A null map means nothing was filed, and the whole collection is walked. That differs from a
    // map without an entry for the table, which means the table has no such users, and nothing is
    // visited.
    if (!filed) {
        for (const User* user : collection)
            visit(user);
        return;
    }
    const auto found = filed->constFind(tableID);
    if (found == filed->constEnd())
        return;
    for (const User* user : found.value())
        visit(user);
}

} // namespace

// Fills counts so that counts[c] belongs to the column at position c. Positions start at 1, so a
// table of 4 columns gets 5 slots and slot 0 stays 0. When users is null the document's own
// look-ups and collections supply the objects; otherwise the lists filed by
// ResetAllTableColumnReferenceCounts do.
void CDatabaseSchema::CountColumnReferencesByPosition(const CTable& table, const ColumnUsersByTable* users,
                                                      std::vector<int32_t>& counts) const
{
    // Done before the try block, so after a reported failure the caller still finds a vector of
    // the full size, holding whatever had been counted by then.
    counts.assign(size_t(table.lngColumnCount()) + 1, 0);
    try {
        const int32_t tableID = table.lngTableID();
        // The rules of GetColumnReferenceCounts, a name counted at the
        // position of its column (names of no column are left out). An
        // object counts once for a column however many of its places
        // name it: each position keeps the number of the object that
        // counted there last, and the next object takes the next number.
        std::vector<uint32_t> countedBy(counts.size(), 0);
        // Numbering starts at 1 because 0 in countedBy means that no object has counted there yet.
        // Starting from 0 would make the first object look already counted everywhere.
        uint32_t object = 1;
        // Every use names a column, the first column of its name as
        // IsColumnInTable finds it. While no two columns share a name, a use
        // spelled as its column is found by its spelling; any other by the
        // name's same-text key, whose table is made the first time a use
        // asks it.
        const int32_t columnCount = table.lngColumnCount();
        // With duplicate names the spelling table would give the wrong column, because
        // QHash::insert replaces an earlier entry and the last column would win. In that case all
        // names go through the keyed table, which keeps the first.
        const bool distinct = table.HasDistinctColumnNames();
        // The spelled names are the columns' own texts, read in place: the
        // table does not change while its uses are counted.
        QHash<QStringView, int32_t> spelled;
        if (distinct) {
            spelled.reserve(columnCount);
            for (int32_t c = 1; c <= columnCount; ++c)
                spelled.insert(table.clsColumn(c)->ColumnNameView(), c);
        }
        QHash<QString, int32_t> keyed;
        bool keyedMade = false;
        const auto position = [&](const QString& name) {
            if (distinct) {
                // Since positions start at 1, 0 can stand for not found. A name spelled
                // differently from its column misses here and falls through to the keyed table.
                if (const int32_t found = spelled.value(name, 0))
                    return found;
            }
            // When every use is spelled as its column, this table is never built and no same-text
            // keys are computed for the columns. Once made, it serves the remaining uses of this
            // call.
            if (!keyedMade) {
                keyed.reserve(columnCount);
                for (int32_t c = 1; c <= columnCount; ++c) {
                    // The reference from operator[] starts at 0 for a new key, so only the first
                    // column writes its position. If columns 2 and 5 have the same key, the entry
                    // stays 2.
                    int32_t& first = keyed[SameTextKey(table.clsColumn(c)->strColumnName())];
                    if (first == 0)
                        first = c;
                }
                keyedMade = true;
            }
            return keyed.value(SameTextLookupKey(name).key(), 0);
        };
        const auto note = [&](const QString& name) {
            const int32_t found = position(name);
            if (found <= 0)
                return;
            // The stamp stops double counting within one object. If object 5 names column 2 twice,
            // the first note sets countedBy[2] to 5 and raises counts[2]; the second finds 5 there
            // and does nothing. Object 6 then differs from the stamp and counts again.
            uint32_t& counter = countedBy[size_t(found)];
            if (counter != object) {
                counter = object;
                ++counts[size_t(found)];
            }
        };
        // Moving to the next number makes all earlier stamps out of date at once, with no need to
        // clear the vector. It has to run after each object, or the next one would be taken for
        // the same object.
        const auto add = [&object] { ++object; };
        for (const CForeignKey* key : ForeignKeysOfTable(tableID)) {
            const bool parent = key->lngParentTableID() == tableID;
            const bool child = key->lngChildTableID() == tableID;
            if (!parent && !child)
                continue;
            for (int32_t i = 1; i <= key->lngColumnCount(); ++i) {
                const udtForeignKeyColumn pair = key->udtForeignKeyColumn(i);
                if (parent)
                    note(pair.strParentTableColumnName);
                if (child)
                    note(pair.strChildTableColumnName);
            }
            add();
        }
        // The table is tested here as well because the visit can also be handed a whole
        // collection, where constraints of other tables occur.
        const auto countConstraint = [&](const CUniqueConstraint* constraint) {
            if (constraint->lngParentTableID() != tableID)
                return;
            for (int32_t i = 1; i <= constraint->lngColumnCount(); ++i)
                note(constraint->udtUniqueConstraintColumn(i).strColumnName);
            add();
        };
        if (users) {
            VisitFiledUsers(&users->constraints, tableID, m_clsUniqueConstraints, countConstraint);
        } else {
            for (const CUniqueConstraint* constraint : UniqueConstraintsOfTable(tableID))
                countConstraint(constraint);
        }
        // The table's filed indexes are read in place, their columns too.
        const auto countIndex = [&](const CIndex* filed) {
            for (const ::udtIndexColumn& column : filed->IndexColumns())
                note(column.strColumnName);
            add();
        };
        if (users) {
            // The map's address is never null here, so VisitFiledUsers does not fall back to the
            // whole index collection, whose foreign indexes countIndex would count.
            VisitFiledUsers(&users->indexes, tableID, m_clsIndexes, countIndex);
        } else {
            for (const CIndex* filed : DocumentLookups::IndexTableList(*this, tableID))
                countIndex(filed);
        }
        // Goes through all sources of the view itself, so it must be called once per view and
        // table. A view filed here may also read other objects, which is why each source's ID is
        // still tested.
        const auto countView = [&](const CView* view) {
            for (const udtFromObject& source : view->FromObjects()) {
                if (source.lngObjectID != tableID)
                    continue;
                for (int32_t c = 1; c <= view->lngColumnCount(); ++c) {
                    const CViewColumn* column = view->clsColumn(c);
                    for (const udtSubColumn& sub : column->SubColumns()) {
                        if (IsSharedOrSameText(sub.strAlias, source.strAlias))
                            note(sub.strSourceColumnName);
                    }
                    // Ends one view column for one source, as in GetColumnReferenceCounts. A
                    // column reaching the table under two aliases passes here twice and so may
                    // count twice for the same table column.
                    add();
                }
            }
        };
        // Without filed users every view is visited, and countView's test of the source ID leaves
        // out those that do not read the table.
        VisitFiledUsers(users ? &users->views : nullptr, tableID, m_clsViews, countView);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CountColumnReferencesByPosition"));
    }
}

void CDatabaseSchema::ResetAllTableColumnReferenceCounts()
{
    try {
        // The constraints, indexes and views are filed by table once, not
        // looked through again for every table (a count that changes moves
        // the document's change counter, which would have the index
        // look-ups built afresh for the next table).
        ColumnUsersByTable users;
        // All filing is finished before the first table is reset, so each table meets complete
        // lists. Each constraint and index goes under exactly one ID, that of its parent.
        for (const CUniqueConstraint* constraint : m_clsUniqueConstraints)
            users.constraints[constraint->lngParentTableID()].push_back(constraint);
        for (const CIndex* index : m_clsIndexes)
            users.indexes[index->lngParentTableID()].push_back(index);
        for (const CView* view : m_clsViews) {
            const std::vector<udtFromObject>& sources = view->FromObjects();
            for (size_t f = 0; f < sources.size(); ++f) {
                const int32_t objectID = sources[f].lngObjectID;
                // Looks for the same object among the sources before this one. With sources T1,
                // T2, T1 the view is filed under T1 and T2, and the third source is skipped.
                // Filing it twice under T1 would run countView twice, each time over both T1
                // sources, and double the counts.
                const bool earlier = std::any_of(sources.begin(), sources.begin() + std::ptrdiff_t(f),
                                                 [objectID](const udtFromObject& source) {
                                                     return source.lngObjectID == objectID;
                                                 });
                if (!earlier)
                    users.views[objectID].push_back(view);
            }
        }
        // The tables borrow the lists, which live only until this method returns. An exception
        // reaching the handler leaves the tables after the current one as they were.
        for (CTable* table : m_clsTables)
            table->ResetColumnReferenceCounts(&users);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ResetAllTableColumnReferenceCounts"));
    }
}

// ---- Keys between two tables ------------------------------------------------------------

void DocumentReferenceCounts::ResetForeignKeyReferenceCounts(CDatabaseSchema& document, int32_t childTableID,
                                                             int32_t parentTableID)
{
    try {
        // The walk below runs from the last key to the first and hands out falling numbers, so the
        // keys end up numbered in collection order. With a start of 3 and matching keys at
        // positions 2, 5 and 9, key 9 gets 3, key 5 gets 2 and key 2 gets 1.
        int32_t ordinal = document.GetTableForeignKeyReferenceCount(childTableID, parentTableID, 0);
        // A lone key needs no order among others, so its number is left as it is.
        if (ordinal <= 1)
            return;
        for (int32_t i = document.lngForeignKeyCount(); i >= 1 && ordinal >= 1; --i) {
            CForeignKey* key = document.m_clsForeignKeys.Item(i);
            // Direction matters: a key running the other way between the same two tables is not
            // part of this numbering.
            if (key->lngChildTableID() != childTableID || key->lngParentTableID() != parentTableID)
                continue;
            // The dirty flag is read before the setter and put back after it, so renumbering alone
            // does not change whether the key counts as modified.
            const bool dirty = key->blnDirty();
            key->setLngReferenceCount(ordinal);
            key->setBlnDirty(dirty);
            --ordinal;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ResetForeignKeyReferenceCounts"));
    }
}

// One pair is enough: the answer is true as soon as a child column of the key is a primary key
// column of the given table. The child names are looked up in the table at tableIndex, which is
// not compared with the key's child table, so the caller has to pass the matching one.
bool DocumentReferenceCounts::IsForeignKeyPartOfPrimaryKey(CDatabaseSchema& document, int32_t foreignKeyIndex,
                                                           int32_t tableIndex)
{
    try {
        const CForeignKey* key = document.clsForeignKey(foreignKeyIndex);
        const CTable* table = document.clsTable(tableIndex);
        if (!key || !table)
            RaiseObjectNotSet();
        bool result = false;
        for (int32_t i = 1; i <= key->lngColumnCount() && !result; ++i) {
            // A name that is no column of the table gives no positive position and is skipped,
            // since clsColumn must not be asked for it.
            const int32_t position = table->IsColumnInTable(key->udtForeignKeyColumn(i).strChildTableColumnName);
            if (position > 0 && table->clsColumn(position)->blnPrimaryKey())
                result = true;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsForeignKeyPartOfPrimaryKey"));
        return false;
    }
}

bool DocumentReferenceCounts::IsTableReferencedByForeignKey(CDatabaseSchema& document, int32_t tableID, bool parentSide,
                                                            bool childSide)
{
    try {
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            // Each flag switches its side on. With both set, a key on either side is enough; with
            // both false the answer is false for every table.
            if ((parentSide && key->lngParentTableID() == tableID) || (childSide && key->lngChildTableID() == tableID))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableReferencedByForeignKey"));
        return false;
    }
}

// ---- Reference tests --------------------------------------------------------------------

bool CDatabaseSchema::IsTableColumnReferenced(int32_t tableIndex, int32_t columnIndex)
{
    // Takes positions, while the tests for constraints, indexes and views need the table's ID and
    // the column's name, so these are fetched first. A failure is reported and gives false, the
    // same answer as for an unused column.
    try {
        CTable* table = nullptr;
        CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        // The tests run from left to right and stop at the first use found, so later collections
        // are searched only when the earlier ones have none.
        return DocumentReferenceCounts::IsTableColumnReferencedByForeignKey(*this, tableIndex, columnIndex)
               || IsColumnReferencedByUniqueConstraint(tableID, name)
               || DocumentReferenceCounts::IsColumnReferencedByIndex(*this, tableID, name)
               || DocumentReferenceCounts::IsColumnReferencedByView(*this, tableID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnReferenced"));
        return false;
    }
}

bool DocumentReferenceCounts::IsTableColumnReferencedByForeignKey(CDatabaseSchema& document, int32_t tableIndex,
                                                                  int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        // Checks both positions and supplies the table pointer, so it must come before the first
        // use of table.
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            if (KeyUsesTableColumn(*key, tableID, name))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnReferencedByForeignKey"));
        return false;
    }
}

bool CDatabaseSchema::IsColumnReferencedByUniqueConstraint(int32_t tableID, const QString& columnName)
{
    try {
        int32_t position = 0;
        for (const CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            // The table ID is handed to the constraint together with the name, because the same
            // column name can occur in other tables.
            if (constraint->IsTableColumnReferenced(tableID, columnName, position))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnReferencedByUniqueConstraint"));
        return false;
    }
}

bool DocumentReferenceCounts::IsColumnReferencedByIndex(CDatabaseSchema& document, int32_t objectID,
                                                        const QString& columnName)
{
    try {
        for (const CIndex* index : DocumentLookups::IndexesOfTable(document, objectID)) {
            if (index->IsColumnReferenced(objectID, columnName))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnReferencedByIndex"));
        return false;
    }
}

bool DocumentReferenceCounts::IsColumnReferencedByView(CDatabaseSchema& document, int32_t objectID,
                                                       const QString& columnName)
{
    try {
        for (const CView* view : document.m_clsViews) {
            // One question covers all sources of the view. The answer is only whether there is a
            // use, so aliases need not be told apart as they are in the view count.
            if (view->IsFromObjectColumnReferenced(objectID, columnName))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnReferencedByView"));
        return false;
    }
}

bool DocumentReferenceCounts::IsTableColumnReferencedByParentTableInForeignKey(CDatabaseSchema& document,
                                                                               int32_t tableIndex, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            // Only the parent side is looked at. In a key within one table that pairs parent ID
            // with child ParentID, this is true for ID and false for ParentID.
            if (key->lngParentTableID() == tableID && IsPairColumn(*key, name, true))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnReferencedByParentTableInForeignKey"));
        return false;
    }
}

bool DocumentReferenceCounts::IsTableColumnReferencedByChildTableInForeignKey(CDatabaseSchema& document,
                                                                              int32_t tableIndex, int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            // The mirror of the parent test: for that same pair it is true for ParentID and false
            // for ID.
            if (key->lngChildTableID() == tableID && IsPairColumn(*key, name, false))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnReferencedByChildTableInForeignKey"));
        return false;
    }
}

bool DocumentReferenceCounts::IsTableColumnOnlyColumnReferenced(CDatabaseSchema& document, int32_t tableIndex,
                                                                int32_t columnIndex)
{
    try {
        CTable* table = nullptr;
        document.CheckColumnPosition(tableIndex, columnIndex, table);
        const int32_t tableID = table->lngTableID();
        const QString name = table->clsColumn(columnIndex)->strColumnName();
        // One object resting on this column alone is enough for true, even if other keys or
        // indexes combine it with further columns.
        return IsTableColumnOnlyColumnInForeignKey(document, tableID, name)
               || IsColumnOnlyColumnInUniqueConstraint(document, tableID, name)
               || IsColumnOnlyColumnInReference(document, tableID, name)
               || IsColumnOnlyColumnReferncedInView(document, tableID, name);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnOnlyColumnReferenced"));
        return false;
    }
}

bool DocumentReferenceCounts::IsTableColumnOnlyColumnInForeignKey(CDatabaseSchema& document, int32_t tableID,
                                                                  const QString& columnName)
{
    try {
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            // The count is compared first, which spares the name comparison for keys of several
            // columns. In a single-pair key from a table to itself, the columns of both sides
            // qualify.
            if (key->lngColumnCount() == 1 && KeyUsesTableColumn(*key, tableID, columnName))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableColumnOnlyColumnInForeignKey"));
        return false;
    }
}

bool DocumentReferenceCounts::IsColumnOnlyColumnInUniqueConstraint(CDatabaseSchema& document, int32_t tableID,
                                                                   const QString& columnName)
{
    try {
        int32_t position = 0;
        for (const CUniqueConstraint* constraint : document.m_clsUniqueConstraints) {
            // A constraint over two columns never qualifies, even when this column is one of them,
            // because another column would remain in it.
            if (constraint->lngColumnCount() == 1 && constraint->IsTableColumnReferenced(tableID, columnName, position))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnOnlyColumnInUniqueConstraint"));
        return false;
    }
}

bool DocumentReferenceCounts::IsColumnOnlyColumnInReference(CDatabaseSchema& document, int32_t objectID,
                                                            const QString& columnName)
{
    try {
        for (const CIndex* index : DocumentLookups::IndexesOfTable(document, objectID)) {
            // The same rule for indexes: one over Name alone makes Name qualify, while one over
            // Name and City makes neither qualify.
            if (index->lngColumnCount() == 1 && index->IsColumnReferenced(objectID, columnName))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnOnlyColumnInReference"));
        return false;
    }
}

bool DocumentReferenceCounts::IsColumnOnlyColumnReferncedInView(CDatabaseSchema& document, int32_t objectID,
                                                                const QString& columnName)
{
    try {
        for (const CView* view : document.m_clsViews) {
            // Views in which no column has a sub-column are passed over and never asked the
            // question below. The loop stops at the first column that has one.
            bool anySubColumn = false;
            for (int32_t c = 1; c <= view->lngColumnCount() && !anySubColumn; ++c)
                anySubColumn = view->clsColumn(c)->lngSubColumnCount() > 0;
            if (anySubColumn && view->IsFromObjectColumnOnlyColumn(objectID, columnName))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsColumnOnlyColumnReferncedInView"));
        return false;
    }
}
