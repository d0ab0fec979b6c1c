// The columns of an index and how they follow changes to the table's columns.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

::udtIndexColumn CIndex::udtIndexColumn(int32_t position) const
{
    try {
        // Positions are 1-based for callers and 0-based in the list, so position 1 reads element
        // 0. A position outside 1 to the column count gives a default record, with an empty name
        // and both numbers 0, so a caller can tell a miss by the empty name.
        if (!IsSubscriptInRange(position, 1, lngColumnCount(), QStringLiteral("CIndex::udtIndexColumn::Get")))
            return ::udtIndexColumn();
        return Shared().columns[qsizetype(position - 1)];
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::udtIndexColumn::Get"));
        return ::udtIndexColumn();
    }
}

bool CIndex::SetColumnProperties(int32_t position, const ::udtIndexColumn& column)
{
    try {
        if (!IsSubscriptInRange(position, 1, lngColumnCount(), QStringLiteral("CIndex::SetColumnProperties")))
            return false;
        // The record is stored as given: neither the name nor the column index is checked against
        // the table here, and the index name is not rebuilt. Writing through Own() first separates
        // this index from copies that still share the record.
        Own().columns[qsizetype(position - 1)] = column;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetColumnProperties"));
        return false;
    }
}

bool CIndex::IsColumnReferenced(int32_t tableID, const QString& columnName, int32_t& position) const
{
    // Reset before any test, so that each path returning false, an exception included, leaves 0,
    // which is no valid 1-based position.
    position = 0;
    try {
        if (tableID != m_lngParentTableID)
            return false;
        const QList<::udtIndexColumn>& columns = Shared().columns;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (IsSameText(columns[i].strColumnName, columnName, 1)) {
                position = int32_t(i + 1);
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::IsColumnReferenced"));
        return false;
    }
}

bool CIndex::IsColumnReferenced(int32_t tableID, const QString& columnName) const
{
    int32_t position = 0;
    return IsColumnReferenced(tableID, columnName, position);
}

bool CIndex::CanIAddAnotherColumn(QString& message) const
{
    message.clear();
    // The test is for room for one more: with 15 columns the answer is true, with 16 it is false
    // and the message is filled.
    if (lngColumnCount() < MaximumColumns)
        return true;
    message = QStringLiteral("An Index can contain a maximum of ") + QString::number(MaximumColumns)
                 + QStringLiteral(" columns.");
    return false;
}

bool CIndex::IsValidIndexColumnDatatype(const QString& dataType, QString& message)
{
    message.clear();
    // Texts of other lengths never compare equal, letter case ignored or not.
    for (const QLatin1String refused : {QLatin1String("NTEXT"), QLatin1String("TEXT"), QLatin1String("IMAGE")}) {
        // The size test spares the comparison for most names: "varchar" has 7 characters and
        // matches none of the sizes 5, 4 and 5, while "ntext" passes the size test against "NTEXT"
        // and is then refused whatever its letter case.
        if (dataType.size() == refused.size() && dataType.compare(refused, Qt::CaseInsensitive) == 0) {
            message = QStringLiteral("An Index column cannot consist of the ntext, text or image data types.");
            return false;
        }
    }
    return true;
}

bool CIndex::AddColumn(int32_t tableID, const QString& columnName, int32_t sortOrder)
{
    try {
        if (tableID != m_lngParentTableID)
            return false;
        // The parent is found once: whether a table or a view has the ID, its
        // column, the column's data type and the reference counts after.
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view);
        if (!table && !view)
            return false;
        QString message;
        if (!CanIAddAnotherColumn(message)) {
            WriteLog(QStringLiteral("CIndex::AddColumn().") + CRLF + message, true);
            return false;
        }
        const int32_t position =
            view ? view->IsColumnInView(columnName) : (table ? table->IsColumnInTable(columnName) : 0);
        // Both lookups give the 1-based position of the column in its parent, so anything below 1
        // means that the parent has no such column. The same position is stored below as
        // lngColumnIndex.
        if (position < 1)
            return false;
        // A view's columns carry no data type of their own.
        if (!view) {
            CColumn* column = table->clsColumn(position);
            if (!column)
                return false;
            // The test is made on the storage type, not on the declared name, so that a
            // user-defined type built on text is refused just as text itself is.
            if (!IsValidIndexColumnDatatype(ColumnStorageType(column->strDataType()), message)) {
                WriteLog(QStringLiteral("CIndex::AddColumn().") + CRLF + message, true);
                return false;
            }
        }
        // A column already in the index counts as success and changes nothing: its sort order
        // stays as it was, even when sortOrder differs, and the index is not marked dirty.
        if (IsColumnReferenced(tableID, columnName))
            return true;
        ::udtIndexColumn column;
        column.strColumnName = columnName;
        column.lngSortOrder = sortOrder;
        column.lngColumnIndex = position;
        Own().columns.push_back(column);
        m_blnDirty = true;
        if (table)
            table->ResetColumnReferenceCounts();
        // Called after the column is in the list, because the root name of an index without a
        // custom name is built from the table and the columns.
        UpdateIndexName(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::AddColumn"));
        return false;
    }
}

bool CIndex::DeleteColumn(int32_t tableID, const QString& columnName)
{
    try {
        int32_t position = 0;
        // A column of another table, or one this index does not use, needs no removal and is
        // reported as success. Callers can therefore offer a deleted table column to an index
        // without asking first whether it is used.
        if (!IsColumnReferenced(tableID, columnName, position))
            return true;
        // Outside an editor an index must keep at least one column, so the last one is not taken
        // out here. While the index is being edited the list may run empty, since the user can
        // still add columns before finishing.
        if (lngColumnCount() > 1 || m_blnBeingEdited) {
            Own().columns.removeAt(position - 1);
            if (m_dbsParent && m_dbsParent->IsValidTableID(m_lngParentTableID)) {
                if (CTable* table = tblParentTable())
                    table->ResetColumnReferenceCounts();
            }
            UpdateIndexName(false);
            m_blnDirty = true;
            return true;
        }
        // The only column: the whole index goes. The document releases this
        // object, so nothing of it is touched afterwards.
        CDatabaseSchema* document = m_dbsParent;
        if (!document)
            return false;
        return document->DeleteIndex(m_lngIndexID, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::DeleteColumn"));
        return false;
    }
}

bool CIndex::UpdateColumnName(int32_t tableID, const QString& oldColumnName,
                              const QString& newColumnName)
{
    try {
        if (tableID != m_lngParentTableID)
            return false;
        const QList<::udtIndexColumn>& columns = Shared().columns;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (IsSameText(columns[i].strColumnName, oldColumnName, 1)) {
                // Own() may have given this index a record of its own, in which case the columns
                // reference above still shows the record of the other holders. The loop must end
                // here and not read on through it.
                Own().columns[i].strColumnName = TrimBlanks(newColumnName);
                break;
            }
        }
        UpdateIndexName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::UpdateColumnName"));
        return false;
    }
}

bool CIndex::MoveColumn(int32_t from, int32_t to)
{
    try {
        const int32_t count = lngColumnCount();
        if (from < 1 || from > count || to < 1 || to > count)
            return false;
        const int32_t step = to < from ? -1 : 1;
        // The column travels by swaps with its neighbour, so the columns between keep their
        // relative order. With A, B, C, D, moving 1 to 3 gives B, A, C, D and then B, C, A, D;
        // moving 4 to 2 gives A, B, D, C and then A, D, B, C. Equal positions swap nothing.
        for (int32_t i = from; i != to; i += step) {
            QList<::udtIndexColumn>& columns = Own().columns;
            std::swap(columns[qsizetype(i - 1)], columns[qsizetype(i + step - 1)]);
            m_blnDirty = true;
        }
        UpdateIndexName(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::MoveColumn"));
        return false;
    }
}

bool CIndex::SubstituteColumn(int32_t tableID, int32_t oldColumnIndex, int32_t newColumnIndex)
{
    try {
        // An index of another table has nothing to replace, which counts as success here, whereas
        // UpdateColumnName() answers false in the same case.
        if (tableID != m_lngParentTableID)
            return true;
        CTable* table = tblParentTable();
        if (!table)
            RaiseObjectNotSet();
        CColumn* oldColumn = table->clsColumn(oldColumnIndex);
        CColumn* newColumn = table->clsColumn(newColumnIndex);
        if (!oldColumn || !newColumn) {
            ReportSubscriptOutOfRange(QStringLiteral("CIndex::SubstituteColumn"));
            return false;
        }
        const QString oldName = oldColumn->strColumnName();
        const QString newName = newColumn->strColumnName();
        int32_t oldPosition = 0;
        int32_t newPosition = 0;
        const QList<::udtIndexColumn>& columns = Shared().columns;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // One walk finds both positions. The old name is tested first, so when both indexes
            // name the same column it is taken as the old one and newPosition stays 0.
            if (oldPosition == 0 && IsSameText(columns[i].strColumnName, oldName, 1))
                oldPosition = int32_t(i + 1);
            else if (newPosition == 0 && IsSameText(columns[i].strColumnName, newName, 1))
                newPosition = int32_t(i + 1);
            if (oldPosition > 0 && newPosition > 0)
                break;
        }
        if (newPosition > 0) {
            if (oldPosition > 0) {
                // With the new column already in the index, putting it in place of the old one
                // would list it twice, so the old one is removed instead. Two columns are present
                // in this case, so DeleteColumn() does not reach its step that drops the whole
                // index. The name is copied because the list it comes from is about to change.
                const QString oldColumnName = Shared().columns[qsizetype(oldPosition - 1)].strColumnName;
                DeleteColumn(tableID, oldColumnName);
            }
        } else if (oldPosition > 0) {
            ::udtIndexColumn& column = Own().columns[qsizetype(oldPosition - 1)];
            // The entry is changed in place, so the new column takes over the old one's position
            // in the index and its sort direction.
            column.strColumnName = newName;
            column.lngColumnIndex = newColumnIndex;
            m_blnDirty = true;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SubstituteColumn"));
        return false;
    }
}

void CIndex::ProcessColumnOrderChange()
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            return;
        // Positions already right are not written: the record stays shared.
        for (qsizetype i = 0; i < Shared().columns.size(); ++i) {
            for (int32_t j = 1; j <= table->lngColumnCount(); ++j) {
                if (IsSameText(table->clsColumn(j)->strColumnName(), Shared().columns[i].strColumnName, 1)) {
                    // Shared() is read afresh each time, because Own() may have replaced the
                    // record in an earlier round. If the table order Id, Name, City becomes City,
                    // Id, Name, an index column on Name goes from 2 to 3. A name the table does
                    // not have keeps its old number.
                    if (Shared().columns[i].lngColumnIndex != j)
                        Own().columns[i].lngColumnIndex = j;
                    break;
                }
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ProcessColumnOrderChange"));
    }
}

void CIndex::SyncronizeColumnIndexToTable()
{
    try {
        if (!HasValidParentTable())
            return;
        // The check above also passes for a view parent; the table is null then, and the columns
        // of an index on a view stay as they are.
        CTable* table = tblParentTable();
        if (!table)
            return;
        for (int32_t j = 1; j <= table->lngColumnCount(); ++j) {
            const QString name = table->clsColumn(j)->strColumnName().toLower();
            // Here the table's columns lead and the index's columns are searched, so each table
            // column sets at most one entry. Names are compared in lower case on both sides.
            for (qsizetype i = 0; i < Shared().columns.size(); ++i) {
                if (Shared().columns[i].strColumnName.toLower() == name) {
                    if (Shared().columns[i].lngColumnIndex != j)
                        Own().columns[i].lngColumnIndex = j;
                    break;
                }
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SyncronizeColumnIndexToTable"));
    }
}
