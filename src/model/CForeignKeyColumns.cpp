// The column pairs of a foreign key and how they follow changes to the tables' columns.

#include "CForeignKey.h"
#include "CForeignKeyInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modKeyUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <algorithm>

using textconstants::CRLF;

// ---- column maintenance -----------------------------------------------------------

bool CForeignKey::ChildTableCanTakeMissingColumns()
{
    CTable* child = tblChild();
    if (!child)
        RaiseObjectNotSet();
    // Names are gathered once per spelling regardless of letter case, so two pairs that name the
    // same absent column reserve one place, not two. With pairs "OrderID" and "orderid" and
    // neither in the child table, missing holds one entry, which matches what
    // UpdateChildTableColumns then creates: its second lookup finds the column the first pass
    // added.
    QStringList missing;
    for (int32_t i = 1; i <= lngColumnCount(); ++i) {
        const QString& name = m_udtColumns[size_t(i)].strChildTableColumnName;
        if (child->IsColumnInTable(name) == 0 && !missing.contains(name, Qt::CaseInsensitive))
            missing.append(name);
    }
    // Reaching the limit exactly is allowed: a child table one column short of MaximumColumns can
    // take one missing name but not two. When nothing is missing this compares the table's present
    // count alone.
    if (child->lngColumnCount() + int32_t(missing.size()) <= CTable::MaximumColumns)
        return true;
    WriteLog(QStringLiteral("CTable::AddColumnSilently(") + child->strTableName() + QStringLiteral(").") + CRLF
                 + QStringLiteral(" - A Table can contain a maximum of ") + QString::number(CTable::MaximumColumns)
                 + QStringLiteral(" columns."),
             true);
    return false;
}

// Brings the child table in line with the pairs: a pair whose child column already exists is left
// alone, and for the others a column is made from the parent column's record. The capacity test
// runs first over all pairs, so a table that is too full gets none of the columns rather than
// some. True also when there was nothing to create.
bool CForeignKey::UpdateChildTableColumns()
{
    bool result = true;
    try {
        CTable* child = tblChild();
        CTable* parent = tblParent();
        if (!child || !parent)
            RaiseObjectNotSet();
        // Nothing is created unless the child table can take every missing column.
        if (!ChildTableCanTakeMissingColumns())
            return false;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            // The pair is taken by value, so its names stay as they are for this pass whatever
            // AddColumnSilently sets off in the key.
            const ::udtForeignKeyColumn pair = m_udtColumns[size_t(i)];
            if (child->IsColumnInTable(pair.strChildTableColumnName) != 0)
                continue;
            QString neighbour;
            bool insertAfter = false;
            // Pairs are worked through in ascending order, so for pair 2 and later the neighbour,
            // which is the previous pair's child column, already exists by now, found or just
            // created. New columns therefore line up in pair order. With a single pair there is no
            // neighbour and the name goes on empty.
            FindNextClosestColumn(i, neighbour, insertAfter);
            const int32_t parentPosition = parent->IsColumnInTable(pair.strParentTableColumnName);
            // A new column needs a parent column to copy its properties from. When the parent
            // lacks it the loop ends here with False, and columns made for earlier pairs stay in
            // the child table.
            if (parentPosition == 0) {
                ReportSubscriptOutOfRange(QStringLiteral("CForeignKey::UpdateChildTableColumns"));
                return false;
            }
            ::udtColumnProperties record = keyutil::ChildColumnFromParent(
                parent->clsColumn(parentPosition)->udtColumnProperties(), pair.strChildTableColumnName);
            result = child->AddColumnSilently(record, neighbour, insertAfter, true);
            if (!result)
                break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateChildTableColumns"));
        result = false;
    }
    return result;
}

// Picks where a new child column should stand. From pair 2 on the answer is the pair before it, to
// insert after; for pair 1 it is the first later pair with a child name, to insert before. With
// child names A, B, C, index 3 gives B and after, index 1 gives B and before. When nothing is
// found both outputs keep what the caller put in them. pairIndex must not exceed lngColumnCount()
// + 1, since the pair before it is read without a range check.
void CForeignKey::FindNextClosestColumn(int32_t pairIndex, QString& neighbourName, bool& insertAfter) const
{
    try {
        if (pairIndex >= 2) {
            neighbourName = m_udtColumns[size_t(pairIndex - 1)].strChildTableColumnName;
            insertAfter = true;
            return;
        }
        // An index of 0 or below starts the search at pair 1, which keeps the unused element 0 out
        // of it.
        for (int32_t i = std::max(pairIndex, 0) + 1; i <= lngColumnCount(); ++i) {
            if (!m_udtColumns[size_t(i)].strChildTableColumnName.isEmpty()) {
                neighbourName = m_udtColumns[size_t(i)].strChildTableColumnName;
                insertAfter = false;
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::FindNextClosestColumn"));
    }
}

// The parent side is asked first, so for a key whose two tables are the same one the parent side's
// answer is returned and the child side is not looked at. False means that no pair on the side
// examined names the column, or that the table is not one of the key's.
bool CForeignKey::UpdateColumnDataTypeByTableID(int32_t tableID, const QString& columnName, const QString& dataType)
{
    try {
        CTable* parent = tblParent();
        CTable* child = tblChild();
        if (parent && tableID == parent->lngTableID())
            return UpdateParentTableColumnDataType(columnName, dataType);
        // A pair records no data type of its child column.
        if (child && tableID == child->lngTableID() && FindPair(columnName, false) > 0) {
            m_blnDirty = true;
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateColumnDataTypeByTableID"));
        return false;
    }
}

bool CForeignKey::UpdateParentTableColumnDataType(const QString& parentColumnName, const QString& dataType)
{
    try {
        const int32_t i = FindPair(parentColumnName, true);
        if (i == 0)
            return false;
        m_udtColumns[size_t(i)].strParentTableColumnDataType = dataType;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateParentTableColumnDataType"));
        return false;
    }
}

// Works with the stored table IDs, not the table objects. When parent and child are the same
// table, say both 7, one rename has to reach both sides of the pairs, so the child side runs after
// the parent side. That works because UpdateParentTableColumnName also answers True when no pair
// names the column; a False there would keep the child side from being renamed.
bool CForeignKey::UpdateColumnName(int32_t tableID, const QString& oldName, const QString& newName)
{
    try {
        if (tableID == m_lngParentTableID) {
            bool result = UpdateParentTableColumnName(oldName, newName);
            if (result && m_lngChildTableID == m_lngParentTableID)
                result = UpdateChildTableColumnName(oldName, newName);
            return result;
        }
        if (tableID == m_lngChildTableID)
            return UpdateChildTableColumnName(oldName, newName);
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateColumnName"));
        return false;
    }
}

bool CForeignKey::UpdateParentTableColumnName(const QString& oldName, const QString& newName)
{
    try {
        if (const int32_t i = FindPair(oldName, true)) {
            m_udtColumns[size_t(i)].strParentTableColumnName = newName.trimmed();
            m_blnDirty = true;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateParentTableColumnName"));
        return false;
    }
}

// Rename the column in the child table before calling this. UpdateChildTableColumns looks for the
// new name in the table and, when it is not there yet, adds a column of that name. It runs even
// when no pair held the old name, so it also fills in child columns other pairs lack.
bool CForeignKey::UpdateChildTableColumnName(const QString& oldName, const QString& newName)
{
    try {
        if (const int32_t i = FindPair(oldName, false))
            m_udtColumns[size_t(i)].strChildTableColumnName = newName.trimmed();
        if (UpdateChildTableColumns()) {
            if (CTable* child = tblChild())
                child->ResetColumnReferenceCounts();
            m_blnDirty = true;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateChildTableColumnName"));
        return false;
    }
}

int32_t CForeignKey::FindPair(const QString& columnName, bool parentSide) const
{
    for (int32_t i = 1; i <= lngColumnCount(); ++i) {
        const ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
        // The last argument 1 compares without regard to letter case; ProcessColumnOrderChange
        // passes 0 for an exact match.
        if (IsSameText(parentSide ? pair.strParentTableColumnName : pair.strChildTableColumnName, columnName, 1))
            return i;
    }
    return 0;
}

// pairIndex is written on a hit and otherwise left as the caller set it. IsTableColumnReferenced
// relies on this, so that a miss on the child side does not wipe out a hit on the parent side.
bool CForeignKey::IsTableColumnReferencedInParent(int32_t tableID, const QString& columnName, int32_t& pairIndex) const
{
    try {
        CTable* parent = tblParent();
        if (!parent || parent->lngTableID() != tableID)
            return false;
        const int32_t i = FindPair(columnName, true);
        if (i > 0)
            pairIndex = i;
        return i > 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::IsTableColumnReferencedInParent"));
        return false;
    }
}

bool CForeignKey::IsTableColumnReferencedInChild(int32_t tableID, const QString& columnName, int32_t& pairIndex) const
{
    try {
        CTable* child = tblChild();
        if (!child || child->lngTableID() != tableID)
            return false;
        const int32_t i = FindPair(columnName, false);
        if (i > 0)
            pairIndex = i;
        return i > 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::IsTableColumnReferencedInChild"));
        return false;
    }
}

bool CForeignKey::IsTableColumnReferenced(int32_t tableID, const QString& columnName, int32_t& pairIndex) const
{
    const bool inParent = IsTableColumnReferencedInParent(tableID, columnName, pairIndex);
    // Both lookups run, with no short cut between them, and a child hit overwrites a parent hit.
    // In a key from a table to itself with pair 1 as child A, parent B and pair 2 as child B,
    // parent C, asking for B finds 1 on the parent side, then 2 on the child side, and pairIndex
    // ends as 2.
    const bool inChild = IsTableColumnReferencedInChild(tableID, columnName, pairIndex);
    return inParent || inChild;
}

// Called when a table column goes away. A column the key does not use is no failure and gives
// True. Losing a child column, or the last pair, ends the whole key; otherwise the one pair is
// removed and the key lives on with the rest.
bool CForeignKey::DeleteColumn(int32_t tableID, const QString& columnName)
{
    try {
        int32_t pairIndex = 0;
        if (!IsTableColumnReferenced(tableID, columnName, pairIndex))
            return true;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            const ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
            if (!IsSameText(pair.strChildTableColumnName, columnName, 1)
                && !IsSameText(pair.strParentTableColumnName, columnName, 1))
                continue;
            if (lngColumnCount() == 1 || tableID == m_lngChildTableID) {
                // The document deletes this object: nothing of it is touched afterwards.
                CDatabaseSchema* document = m_dbsParent;
                bool confirm = false;
                // The answer is returned straight from the call because the reference counts below
                // would be reached through a key that no longer exists. Without a document nothing
                // can be deleted and the result is False.
                return document && document->DeleteForeignKey(m_lngForeignKeyID, confirm, true, true);
            }
            // The unused element 0 makes the pair's number equal to its offset, so begin() + i
            // needs no correction. The erase invalidates the reference held in pair, hence the
            // break right after it.
            m_udtColumns.erase(m_udtColumns.begin() + i);
            break;
        }
        if (CTable* parent = tblParent())
            parent->ResetColumnReferenceCounts();
        if (CTable* child = tblChild())
            child->ResetColumnReferenceCounts();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::DeleteColumn"));
        return false;
    }
}

// Extends the key by one parent column. tableID has to be the parent table's and position is
// 1-based; any other input returns False with the key unchanged. The guard puts m_blnBeingEdited
// back on every way out, so a key that was already being edited stays so.
bool CForeignKey::AddColumn(int32_t tableID, int32_t position, QString& childColumnName)
{
    const bool wasBeingEdited = m_blnBeingEdited;
    const auto restore = qScopeGuard([this, wasBeingEdited] { m_blnBeingEdited = wasBeingEdited; });
    bool result = false;
    try {
        CTable* parent = tblParent();
        if (parent && tableID == parent->lngTableID() && position >= 1 && position <= parent->lngColumnCount()) {
            m_blnBeingEdited = true;
            CColumn* column = parent->clsColumn(position);
            ::udtForeignKeyColumn pair;
            pair.strParentTableColumnName = column->strColumnName();
            pair.strParentTableColumnDataType = column->strDataType();
            // A blank name is filled in from the parent column and handed back through the
            // reference, so the caller learns which child column the pair uses. With the parent
            // column "CustomerID" and an input of spaces, the caller gets "CustomerID".
            if (childColumnName.trimmed().isEmpty())
                childColumnName = column->strColumnName();
            pair.strChildTableColumnName = childColumnName;
            // The pair has to be in the list before the next call, since UpdateChildTableColumns
            // creates columns for the pairs it finds in m_udtColumns.
            m_udtColumns.push_back(pair);
            if (UpdateChildTableColumns()) {
                parent->ResetColumnReferenceCounts();
                if (CTable* child = tblChild())
                    child->ResetColumnReferenceCounts();
                m_blnDirty = true;
                result = true;
            } else {
                // A pair whose child column could not be made is taken back.
                m_udtColumns.pop_back();
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::AddColumn"));
        result = false;
    }
    return result;
}

// Puts the pairs into the order of the parent's columns. With parent columns C, A, B and pairs on
// A, B, X and C, where X is gone, the targets are 2, 3, 4 and 1, and the pairs end up as C, A, B,
// X.
void CForeignKey::ProcessColumnOrderChange()
{
    try {
        CTable* parent = tblParent();
        if (!parent)
            return;
        const int32_t tableCount = parent->lngColumnCount();
        // The parent's column names are read in order as far as a search
        // needs them (pairs mostly name leading columns).
        std::vector<QString> tableNames;
        const auto nameAt = [&tableNames, parent](int32_t p) -> const QString& {
            // p counts from 0 while clsColumn counts from 1, so the next name to read is at size()
            // + 1. The returned reference holds until the next push_back, and the caller uses it
            // at once.
            while (tableNames.size() <= size_t(p))
                tableNames.push_back(parent->clsColumn(int32_t(tableNames.size()) + 1)->strColumnName());
            return tableNames[size_t(p)];
        };
        // Exact names place a pair; a name that differs only in letter case
        // takes that column's place; a pair whose column is gone goes last.
        auto target = [&](const QString& name) {
            for (int32_t p = 0; p < tableCount; ++p)
                if (IsSameText(nameAt(p), name, 0))
                    return p + 1;
            const int32_t position = parent->IsColumnInTable(name);
            return position > 0 ? position : tableCount + 1;
        };
        std::vector<std::pair<int32_t, ::udtForeignKeyColumn>> keyed;
        for (int32_t i = 1; i <= lngColumnCount(); ++i)
            keyed.emplace_back(target(m_udtColumns[size_t(i)].strParentTableColumnName), m_udtColumns[size_t(i)]);
        // Stable, so pairs with the same target, such as several whose columns are gone, keep
        // their order among themselves. The comparison looks at the position alone because a
        // column pair has equality but no ordering.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        ForeignKeyColumnList ordered(1);
        for (const auto& entry : keyed)
            ordered.push_back(entry.second);
        m_udtColumns = ordered;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ProcessColumnOrderChange"));
    }
}

// Lets another column of the same table take over a column's place in the key. The types must
// agree, ignoring case; otherwise the pair stays as it is and the result is False. True also comes
// back when no pair uses the replaced column or the table is not the key's. For a key from a table
// to itself the parent branch is the one that runs.
bool CForeignKey::SubstituteColumn(int32_t tableID, int32_t replacedPosition, int32_t substitutePosition)
{
    bool result = true;
    try {
        CTable* parent = tblParent();
        CTable* child = tblChild();
        if (parent && tableID == parent->lngTableID()) {
            CColumn* replaced = parent->clsColumn(replacedPosition);
            CColumn* substitute = parent->clsColumn(substitutePosition);
            if (!replaced || !substitute) {
                ReportSubscriptOutOfRange(QStringLiteral("CForeignKey::SubstituteColumn"));
                return false;
            }
            if (const int32_t i = FindPair(replaced->strColumnName(), true)) {
                ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
                // Equal types are required here, so the data type recorded in the pair still holds
                // after the name changes and is not written again.
                if (IsSameText(pair.strParentTableColumnDataType, substitute->strDataType(), 1))
                    pair.strParentTableColumnName = substitute->strColumnName();
                else
                    result = false;
            }
        } else if (child && tableID == child->lngTableID()) {
            CColumn* replaced = child->clsColumn(replacedPosition);
            CColumn* substitute = child->clsColumn(substitutePosition);
            if (!replaced || !substitute) {
                ReportSubscriptOutOfRange(QStringLiteral("CForeignKey::SubstituteColumn"));
                return false;
            }
            const QString substituteName = substitute->strColumnName();
            const bool replacedPrimaryKey = replaced->blnPrimaryKey();
            if (const int32_t i = FindPair(replaced->strColumnName(), false)) {
                ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
                // A pair records no child type, so the substitute is measured against the parent
                // column's type, which the child column has to match.
                if (IsSameText(pair.strParentTableColumnDataType, substitute->strDataType(), 1)) {
                    pair.strChildTableColumnName = substituteName;
                    ::udtColumnProperties record = substitute->udtColumnProperties();
                    // The substitute also takes over the replaced column's primary key flag,
                    // whether set or not. The flag was read before the update, and the changed
                    // record goes back through the child table.
                    record.blnPrimaryKey = replacedPrimaryKey;
                    child->UpdateColumn(substituteName, record, true);
                } else {
                    result = false;
                }
            }
        }
        if (CTable* p = tblParent())
            p->ResetColumnReferenceCounts();
        if (CTable* c = tblChild())
            c->ResetColumnReferenceCounts();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SubstituteColumn"));
        result = false;
    }
    return result;
}
