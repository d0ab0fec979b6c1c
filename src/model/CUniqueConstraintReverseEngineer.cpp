// A unique constraint read back from a database.

#include "CUniqueConstraint.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modElementValues.h"
#include "modKeyUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

using textconstants::CRLF;

// Fills a unique constraint from a name, properties and columns read from a database catalog. The
// table is bound first, then the columns are matched against it one by one, and the properties are
// applied once the columns have succeeded. Both the caller's column list and m_udtColumns count
// from 1. Problems with the data are collected in one error text and reported together, while
// exceptions are logged where they occur.
bool CUniqueConstraint::ReverseEngineerUniqueConstraint(int32_t tableID, ::udtUniqueConstraintProperties& properties,
                                                        std::vector<::udtUniqueConstraintColumn>& columns)
{
    bool result = false;
    // Kept from the start, so the error report shows the name as the catalog gave it.
    const QString catalogName = properties.strRootName;
    QString errorText;
    {
        m_blnBeingEdited = true;
        // Resets the flag on each way out of this block, exceptions included, and before the name
        // update that follows the block.
        const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
        try {
            if (!m_dbsParent)
                RaiseObjectNotSet();
            int32_t index = 0;
            if (!m_dbsParent->IsValidTableID(tableID, index)) {
                errorText = QStringLiteral("Table ID not found: ") + QString::number(tableID);
            } else {
                // ReverseEngineerUniqueConstraintColumn finds the table through tblParentTable, so
                // the binding must precede the columns.
                SetParentTableID(tableID);
                // Written into the caller's record, so the caller sees the change as well.
                properties.blnUseCustomName = true;
                if (ReverseEngineerUniqueConstraintColumns(columns, errorText)) {
                    setUdtUniqueConstraintProperties(properties);
                    result = true;
                }
            }
            if (!errorText.isEmpty())
                ReportReverseEngineeringErrors(
                    QStringLiteral("CUniqueConstraint::ReverseEngineerUniqueConstraint"), catalogName, errorText);
        } catch (...) {
            ReportFailure(QStringLiteral("CUniqueConstraint::ReverseEngineerUniqueConstraint"));
            result = false;
        }
    }
    // A catalog name gets the same repair as a typed one once the operation is over.
    if (result)
        UpdateUniqueConstraintName(false);
    return result;
}

bool CUniqueConstraint::ReverseEngineerUniqueConstraintColumns(std::vector<::udtUniqueConstraintColumn>& columns,
                                                               QString& errorText)
{
    bool result = false;
    try {
        const int32_t upper = int32_t(columns.size()) - 1;
        // Slot 0 is not a column. A list of size 1 gives 0 and an empty list gives -1, and both
        // count as having no columns; size 3 gives 2, so slots 1 and 2 are read.
        if (upper <= 0) {
            errorText += QStringLiteral(" - No columns found.") + CRLF;
            return false;
        }
        for (int32_t i = 1; i <= upper; ++i) {
            result = ReverseEngineerUniqueConstraintColumn(columns[size_t(i)], errorText);
            if (!result)
                break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::ReverseEngineerUniqueConstraintColumns"));
        // Needed because an earlier column may already have set the result to true.
        result = false;
    }
    return result;
}

bool CUniqueConstraint::ReverseEngineerUniqueConstraintColumn(::udtUniqueConstraintColumn& column, QString& errorText)
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            RaiseObjectNotSet();
        // Stores the position in the caller's record too; it counts from 1, and 0 means the table
        // has no such column.
        column.lngColumnIndex = table->IsColumnInTable(column.strColumnName);
        if (column.lngColumnIndex > 0) {
            column.strDataType = table->clsColumn(column.lngColumnIndex)->strDataType();
            m_udtColumns.push_back(column);
            return true;
        }
        errorText += QStringLiteral(" - Column not found: ") + table->strTableName() + QStringLiteral(".")
                     + column.strColumnName + CRLF;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::ReverseEngineerUniqueConstraintColumn"));
        return false;
    }
}
