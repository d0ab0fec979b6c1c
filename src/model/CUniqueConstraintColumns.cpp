// The columns of a unique constraint and how they follow changes to the table's columns.

#include "CUniqueConstraint.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modKeyUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

// ---- column maintenance ---------------------------------------------------

void CUniqueConstraint::ProcessColumnOrderChange()
{
    // Rebuilds the key in the table's column order in three steps: find each entry's table
    // position, collect the entries by ascending position, then append those the table lacks.
    // Without a parent table nothing changes. A failure is reported and not passed on, so a caller
    // gets no sign of it.
    try {
        CTable* table = tblParentTable();
        if (!table)
            return;
        const int32_t count = lngColumnCount();
        const int32_t tableCount = table->lngColumnCount();
        // The table position of each entry: an exact name first, else the
        // column that matches ignoring case (the entry then takes its case);
        // 0 when the table lacks the column.
        std::vector<int32_t> target(size_t(count) + 1, 0);
        // The table's column names are read in order as far as a search
        // needs them (the entries mostly name leading columns).
        std::vector<QString> tableNames(1);
        // Slot 0 is a filler, so position p sits at index p as in the 1-based lists. The returned
        // reference holds only until a later call adds a name, because push_back may move the
        // strings; use or copy it at once.
        const auto nameAt = [&tableNames, table](int32_t position) -> const QString& {
            while (tableNames.size() <= size_t(position))
                tableNames.push_back(table->clsColumn(int32_t(tableNames.size()))->strColumnName());
            return tableNames[size_t(position)];
        };
        for (int32_t i = 1; i <= count; ++i) {
            const QString& name = m_udtColumns[size_t(i)].strColumnName;
            for (int32_t p = 1; p <= tableCount && target[size_t(i)] == 0; ++p)
                if (IsSameText(nameAt(p), name, 0))
                    target[size_t(i)] = p;
            // Reached only after the exact pass has gone through the whole table. Were this lookup
            // first, an entry "ID" in a table with both "Id" and "ID" could land on the wrong
            // column.
            if (target[size_t(i)] == 0)
                target[size_t(i)] = table->IsColumnInTable(name);
        }
        // The new list is built aside and assigned at the end, so a failure while it is being
        // built leaves the present columns intact.
        std::vector<::udtUniqueConstraintColumn> ordered(1);
        std::vector<bool> used(size_t(count) + 1, false);
        // With table columns A, B, C and a key of C, A the targets are 3 and 1. Position 1 takes
        // A, position 2 finds nothing, position 3 takes C, and the key becomes A, C with column
        // indexes 1 and 3.
        for (int32_t p = 1; p <= tableCount; ++p) {
            for (int32_t i = 1; i <= count; ++i) {
                if (target[size_t(i)] != p)
                    continue;
                if (!used[size_t(i)]) {
                    ::udtUniqueConstraintColumn entry = m_udtColumns[size_t(i)];
                    entry.strColumnName = nameAt(p);
                    entry.lngColumnIndex = p;
                    ordered.push_back(entry);
                }
                // A column standing twice is taken once.
                for (int32_t j = i; j <= count; ++j)
                    if (target[size_t(j)] == p)
                        used[size_t(j)] = true;
                break;
            }
        }
        // Entries without a table column are kept, not dropped: they follow the others in their
        // former order, with name and column index unchanged.
        for (int32_t i = 1; i <= count; ++i)
            if (target[size_t(i)] == 0)
                ordered.push_back(m_udtColumns[size_t(i)]);
        m_udtColumns = ordered;
        // Follows the assignment so that the name update sees the columns in their new order.
        UpdateUniqueConstraintName(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::ProcessColumnOrderChange"));
    }
}

// Puts one table column in the place of another within the key. Both positions are positions in
// the table, not in the constraint. A constraint on another table, or one that holds neither
// column, is left alone and counts as success.
bool CUniqueConstraint::SubstituteColumn(int32_t tableID, int32_t replacedPosition, int32_t substitutePosition)
{
    try {
        CTable* table = tblParentTable();
        if (!table || tableID != table->lngTableID())
            return true;
        CColumn* replaced = table->clsColumn(replacedPosition);
        CColumn* substitute = table->clsColumn(substitutePosition);
        if (!replaced || !substitute) {
            ReportSubscriptOutOfRange(QStringLiteral("CUniqueConstraint::SubstituteColumn"));
            return false;
        }
        const QString replacedName = replaced->strColumnName();
        const QString substituteName = substitute->strColumnName();
        int32_t replacedPlace = 0;
        int32_t substitutePlace = 0;
        for (int32_t i = 1; i <= lngColumnCount() && (replacedPlace == 0 || substitutePlace == 0); ++i) {
            const QString& name = m_udtColumns[size_t(i)].strColumnName;
            if (replacedPlace == 0 && IsSameText(name, replacedName, 1))
                replacedPlace = i;
            else if (substitutePlace == 0 && IsSameText(name, substituteName, 1))
                substitutePlace = i;
        }
        // The substitute is already in the key, and renaming the replaced entry would list it
        // twice. The replaced entry is deleted instead: with key A, B and A replaced by B, only B
        // is to remain.
        if (substitutePlace > 0) {
            if (replacedPlace > 0)
                DeleteColumn(tableID, m_udtColumns[size_t(replacedPlace)].strColumnName);
            return true;
        }
        // Only the replaced column is in the key, so its entry is overwritten where it stands and
        // keeps its rank: A, C with A replaced by D becomes D, C.
        if (replacedPlace > 0) {
            m_udtColumns[size_t(replacedPlace)].strColumnName = substituteName;
            m_udtColumns[size_t(replacedPlace)].strDataType = substitute->strDataType();
            m_blnDirty = true;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SubstituteColumn"));
        return false;
    }
}

// Removes a column from the key after the document has dealt with what depends on it. A column
// that is not in this constraint counts as success. The constraint itself may be gone when this
// returns, so a caller must look it up again before using it.
bool CUniqueConstraint::DeleteColumn(int32_t tableID, const QString& columnName)
{
    try {
        int32_t place = 0;
        if (!IsTableColumnReferenced(tableID, columnName, place))
            return true;
        CTable* table = tblParentTable();
        const int32_t position = table ? table->IsColumnInTable(columnName) : 0;
        // Document and ID are copied to locals because the call below may destroy this object,
        // after which its members can't be read.
        CDatabaseSchema* document = m_dbsParent;
        const int32_t id = m_lngUniqueConstraintID;
        // The document may put itself back from a snapshot: nothing of this
        // object is touched after a refusal.
        if (!document || !document->ProcessDeletedUniqueConstraintColumn(id, position))
            return false;
        // The resolution may have deleted this constraint with its last column.
        int32_t index = 0;
        if (!document->IsValidUniqueConstraintID(id, index) || document->clsUniqueConstraint(index) != this)
            return true;
        // Asked a second time because the document's work may have removed the column or shifted
        // the others, which would make the earlier place stale.
        if (!IsTableColumnReferenced(tableID, columnName, place))
            return true;
        // A constraint losing its last column is deleted as a whole, except while it is being
        // edited, when it may stand empty for a time. The call's result is returned directly,
        // since this object may no longer exist.
        if (lngColumnCount() == 1 && !m_blnBeingEdited) {
            bool confirm = false;
            return document->DeleteUniqueConstraint(id, confirm, true);
        }
        // The place is 1-based and element 0 is the unused one, so begin() + place is the entry
        // itself, with no minus one.
        m_udtColumns.erase(m_udtColumns.begin() + place);
        UpdateUniqueConstraintName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::DeleteColumn"));
        return false;
    }
}

// Adds a table column to the key. Limit, existence and data type are checked before the document
// is asked, so a refusal on those grounds changes nothing. True means the column is in the key,
// also when it was there already.
bool CUniqueConstraint::AddColumn(int32_t tableID, const QString& columnName)
{
    try {
        if (tableID != m_lngParentTableID)
            return false;
        QString message;
        if (!CanIAddAnotherColumn(message)) {
            WriteLog(QStringLiteral("CUniqueConstraint::AddColumn().") + CRLF + message, true);
            return false;
        }
        CTable* table = tblParentTable();
        const int32_t position = table ? table->IsColumnInTable(columnName) : 0;
        // Position 0 covers a missing table as well as a missing column, so the table pointer can
        // be used below.
        if (position == 0)
            return false;
        CColumn* column = table->clsColumn(position);
        if (!IsValidUniqueConstraintColumnDatatype(column->strDataType(), message)) {
            WriteLog(QStringLiteral("CUniqueConstraint::AddColumn().") + CRLF + message, true);
            return false;
        }
        // The document may put itself back from a snapshot: nothing of this
        // object is touched after a refusal.
        CDatabaseSchema* document = m_dbsParent;
        const int32_t id = m_lngUniqueConstraintID;
        if (!document->ProcessNewUniqueConstraintColumnReferences(id, position))
            return false;
        int32_t index = 0;
        // Unlike in DeleteColumn, a vanished constraint is a failure here, since the column can't
        // have been added to it.
        if (!document->IsValidUniqueConstraintID(id, index) || document->clsUniqueConstraint(index) != this)
            return false;
        int32_t place = 0;
        // The document's work may have put the column in already; a second entry would be a
        // duplicate.
        if (IsTableColumnReferenced(tableID, columnName, place))
            return true;
        // The resolution may have changed the table: take the column again.
        table = tblParentTable();
        column = table ? table->clsColumn(table->IsColumnInTable(columnName)) : nullptr;
        if (!column)
            return false;
        ::udtUniqueConstraintColumn entry;
        entry.strColumnName = column->strColumnName();
        entry.strDataType = column->strDataType();
        // A provisional index, replaced by the table position in the reordering below. With table
        // A, B, C, D and key A, D, adding B gives it 3 first; the key then becomes A, B, D with
        // indexes 1, 2, 4.
        entry.lngColumnIndex = lngColumnCount() + 1;
        m_udtColumns.push_back(entry);
        m_blnDirty = true;
        ProcessColumnOrderChange();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::AddColumn"));
        return false;
    }
}

bool CUniqueConstraint::CanIAddAnotherColumn(QString& message) const
{
    message.clear();
    // Tested before an add, so 15 columns still allow one more and 16 do not.
    if (lngColumnCount() >= MaximumColumns) {
        message = QStringLiteral("A Unique Constraint can contain a maximum of ") + QString::number(MaximumColumns)
                  + QStringLiteral(" columns.");
        return false;
    }
    return true;
}

bool CUniqueConstraint::IsValidUniqueConstraintColumnDatatype(const QString& dataType, QString& message)
{
    message.clear();
    // The comparison ignores case, so "nText" is refused too. Every type name not listed here is
    // accepted.
    for (const QString& refused : {QStringLiteral("NTEXT"), QStringLiteral("TEXT"), QStringLiteral("IMAGE")}) {
        if (IsSameText(dataType, refused, 1)) {
            message = QStringLiteral("A Unique Constraint column cannot consist of the ntext, text or image data types.");
            return false;
        }
    }
    return true;
}

// Stores a column's new data type. A forbidden type is logged and refused with the old one kept; a
// column that is not in the key still gives true, with nothing changed.
bool CUniqueConstraint::UpdateColumnDataTypeByTableID(int32_t tableID, const QString& columnName,
                                                      const QString& dataType)
{
    try {
        if (tableID != m_lngParentTableID)
            return false;
        QString message;
        if (!IsValidUniqueConstraintColumnDatatype(dataType, message)) {
            WriteLog(QStringLiteral("CUniqueConstraint::UpdateColumnDataTypeByTableID(") + strUniqueConstraintName()
                         + QStringLiteral(").") + CRLF + message,
                     true);
            return false;
        }
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            if (IsSameText(m_udtColumns[size_t(i)].strColumnName, columnName, 1)) {
                m_udtColumns[size_t(i)].strDataType = dataType.trimmed();
                m_blnDirty = true;
                break;
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::UpdateColumnDataTypeByTableID"));
        return false;
    }
}

// Follows a rename of a table column. Entries are tied to the table by name, so one left with the
// old name would no longer be found there.
bool CUniqueConstraint::UpdateColumnName(int32_t tableID, const QString& oldName, const QString& newName)
{
    try {
        if (tableID != m_lngParentTableID)
            return false;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            if (IsSameText(m_udtColumns[size_t(i)].strColumnName, oldName, 1)) {
                m_udtColumns[size_t(i)].strColumnName = newName.trimmed();
                break;
            }
        }
        // Set for every call on the constraint's own table, whether or not an entry had the old
        // name.
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::UpdateColumnName"));
        return false;
    }
}
