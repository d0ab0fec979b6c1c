// The columns of an index and how they follow changes to the table's columns.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using indexdetail::CRLF;

::udtIndexColumn CIndex::udtIndexColumn(int32_t lngPosition) const
{
    try {
        if (lngPosition < 1 || lngPosition > lngColumnCount())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        return m_columns[size_t(lngPosition - 1)];
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::udtIndexColumn::Get"));
        return ::udtIndexColumn();
    }
}

bool CIndex::SetColumnProperties(int32_t lngPosition, const ::udtIndexColumn& udtColumn)
{
    try {
        if (lngPosition < 1 || lngPosition > lngColumnCount())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        m_columns[size_t(lngPosition - 1)] = udtColumn;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetColumnProperties"));
        return false;
    }
}

bool CIndex::IsColumnReferenced(int32_t lngTableID, const QString& strColumnName, int32_t& lngPosition) const
{
    lngPosition = 0;
    try {
        if (lngTableID != m_lngParentTableID)
            return false;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            if (IsSameText(m_columns[i].strColumnName, strColumnName, 1)) {
                lngPosition = int32_t(i + 1);
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::IsColumnReferenced"));
        return false;
    }
}

bool CIndex::IsColumnReferenced(int32_t lngTableID, const QString& strColumnName) const
{
    int32_t position = 0;
    return IsColumnReferenced(lngTableID, strColumnName, position);
}

bool CIndex::CanIAddAnotherColumn(QString& strMessage) const
{
    strMessage.clear();
    if (lngColumnCount() < MaximumColumns)
        return true;
    strMessage = QStringLiteral("An Index can contain a maximum of ") + QString::number(MaximumColumns)
                 + QStringLiteral(" columns.");
    return false;
}

bool CIndex::IsValidIndexColumnDatatype(const QString& strDataType, QString& strMessage)
{
    strMessage.clear();
    for (const char* refused : {"NTEXT", "TEXT", "IMAGE"}) {
        if (strDataType.compare(QLatin1String(refused), Qt::CaseInsensitive) == 0) {
            strMessage = QStringLiteral("An Index column cannot consist of the ntext, text or image data types.");
            return false;
        }
    }
    return true;
}

bool CIndex::AddColumn(int32_t lngTableID, const QString& strColumnName, int32_t lngSortOrder)
{
    try {
        if (lngTableID != m_lngParentTableID || !HasValidParentTable())
            return false;
        QString message;
        if (!CanIAddAnotherColumn(message)) {
            WriteLog(QStringLiteral("CIndex::AddColumn().") + CRLF + message, true);
            return false;
        }
        CTable* table = tblParentTable();
        if (!table)
            return false;
        const int32_t position = table->IsColumnInTable(strColumnName);
        if (position < 1 || position > table->lngColumnCount())
            return false;
        if (!IsValidIndexColumnDatatype(ColumnStorageType(table->clsColumn(position)->strDataType()), message)) {
            WriteLog(QStringLiteral("CIndex::AddColumn().") + CRLF + message, true);
            return false;
        }
        if (IsColumnReferenced(lngTableID, strColumnName))
            return true;
        ::udtIndexColumn column;
        column.strColumnName = strColumnName;
        column.lngSortOrder = lngSortOrder;
        column.lngColumnIndex = position;
        m_columns.push_back(column);
        m_blnDirty = true;
        table->ResetColumnReferenceCounts();
        UpdateIndexName(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::AddColumn"));
        return false;
    }
}

bool CIndex::DeleteColumn(int32_t lngTableID, const QString& strColumnName)
{
    try {
        int32_t position = 0;
        if (!IsColumnReferenced(lngTableID, strColumnName, position))
            return true;
        if (lngColumnCount() > 1 || m_blnBeingEdited) {
            m_columns.erase(m_columns.begin() + (position - 1));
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

bool CIndex::UpdateColumnName(int32_t lngTableID, const QString& strOldColumnName,
                              const QString& strNewColumnName)
{
    try {
        if (lngTableID != m_lngParentTableID)
            return false;
        for (::udtIndexColumn& column : m_columns) {
            if (IsSameText(column.strColumnName, strOldColumnName, 1)) {
                column.strColumnName = TrimBlanks(strNewColumnName);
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

bool CIndex::MoveColumn(int32_t lngFrom, int32_t lngTo)
{
    try {
        const int32_t count = lngColumnCount();
        if (lngFrom < 1 || lngFrom > count || lngTo < 1 || lngTo > count)
            return false;
        const int32_t step = lngTo < lngFrom ? -1 : 1;
        for (int32_t i = lngFrom; i != lngTo; i += step) {
            std::swap(m_columns[size_t(i - 1)], m_columns[size_t(i + step - 1)]);
            m_blnDirty = true;
        }
        UpdateIndexName(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::MoveColumn"));
        return false;
    }
}

bool CIndex::SubstituteColumn(int32_t lngTableID, int32_t lngOldColumnIndex, int32_t lngNewColumnIndex)
{
    try {
        if (lngTableID != m_lngParentTableID)
            return true;
        CTable* table = tblParentTable();
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        CColumn* oldColumn = table->clsColumn(lngOldColumnIndex);
        CColumn* newColumn = table->clsColumn(lngNewColumnIndex);
        if (!oldColumn || !newColumn)
            RaiseError(9, QStringLiteral("Subscript out of range"));
        const QString oldName = oldColumn->strColumnName();
        const QString newName = newColumn->strColumnName();
        int32_t oldPosition = 0;
        int32_t newPosition = 0;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            if (oldPosition == 0 && IsSameText(m_columns[i].strColumnName, oldName, 1))
                oldPosition = int32_t(i + 1);
            else if (newPosition == 0 && IsSameText(m_columns[i].strColumnName, newName, 1))
                newPosition = int32_t(i + 1);
            if (oldPosition > 0 && newPosition > 0)
                break;
        }
        if (newPosition > 0) {
            if (oldPosition > 0)
                DeleteColumn(lngTableID, m_columns[size_t(oldPosition - 1)].strColumnName);
        } else if (oldPosition > 0) {
            ::udtIndexColumn& column = m_columns[size_t(oldPosition - 1)];
            column.strColumnName = newName;
            column.lngColumnIndex = lngNewColumnIndex;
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
        for (::udtIndexColumn& column : m_columns) {
            for (int32_t j = 1; j <= table->lngColumnCount(); ++j) {
                if (IsSameText(table->clsColumn(j)->strColumnName(), column.strColumnName, 1)) {
                    column.lngColumnIndex = j;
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
        CTable* table = tblParentTable();
        if (!table)
            return;
        for (int32_t j = 1; j <= table->lngColumnCount(); ++j) {
            const QString name = table->clsColumn(j)->strColumnName().toLower();
            for (::udtIndexColumn& column : m_columns) {
                if (column.strColumnName.toLower() == name) {
                    column.lngColumnIndex = j;
                    break;
                }
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SyncronizeColumnIndexToTable"));
    }
}
