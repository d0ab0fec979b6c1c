// An index read back from a database.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

using textconstants::CRLF;

// Rebuilds an index from records read out of a database and ties it to a table already in the
// model. ReverseEngineerIndex sets the parent table first, because ReverseEngineerIndexColumn
// looks each column up through tblParentTable. Columns are matched in order and the first one that
// fails ends the run; the properties are stored only after every column has matched. One errorText
// is handed down by reference and reported once at the top, under the name the index arrived with.
bool CIndex::ReverseEngineerIndex(int32_t parentTableID, ::udtIndexProperties& properties,
                                  std::vector<::udtIndexColumn>& columns)
{
    const QString rootName = properties.strRootName;
    QString errorText;
    bool result = false;
    m_blnBeingEdited = true;
    // The flag is cleared by the guard so that every return, the one in the catch block included,
    // leaves editing mode.
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (m_dbsParent && m_dbsParent->IsValidTableID(parentTableID)) {
            m_lngParentTableID = parentTableID;
            RaiseChangeCounter();
            properties.blnUseCustomName = true;
            if (ReverseEngineerIndexColumns(columns, errorText)) {
                // The catalog's name is made safe like any root name: cleaned,
                // then repaired (leading digits, length, duplicates).
                Own().properties.blnUseCustomName = true;
                ::udtIndexProperties record = ScrubProperties(properties);
                record.strRootName = RepairInvalidIndexRootName(record.strRootName, record.enuIndexType, true,
                                                                record.udtNamingConventionItem);
                // The caller's record and the index's own are given the same repaired values, so
                // the name the caller reads back is the one stored.
                properties = record;
                Own().properties = record;
                RaiseChangeCounter();
                result = true;
            }
        } else {
            errorText = QStringLiteral("Table ID not found: ") + QString::number(parentTableID);
        }
        if (!errorText.isEmpty())
            ReportReverseEngineeringErrors(QStringLiteral("CIndex::ReverseEngineerIndex"), rootName, errorText);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ReverseEngineerIndex"));
        return false;
    }
}

bool CIndex::ReverseEngineerIndexColumns(std::vector<::udtIndexColumn>& columns, QString& errorText)
{
    try {
        // Real columns start at element 1 and element 0 is never read, so a vector of size 1
        // counts as having no columns.
        if (columns.size() <= 1) {
            errorText += QStringLiteral(" - No columns found.") + CRLF;
            return false;
        }
        for (size_t i = 1; i < columns.size(); ++i) {
            if (!ReverseEngineerIndexColumn(columns[i], errorText))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ReverseEngineerIndexColumns"));
        return false;
    }
}

bool CIndex::ReverseEngineerIndexColumn(::udtIndexColumn& column, QString& errorText)
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            RaiseObjectNotSet();
        int32_t position = table->IsColumnInTable(column.strColumnName);
        if (position <= 0) {
            // The table stored its columns under cleaned names.
            const QString cleaned = objectnames::CleanRootName(column.strColumnName, true);
            if (!cleaned.isEmpty()) {
                position = table->IsColumnInTable(cleaned);
                // Taking over the table's own spelling keeps the index column's name equal to that
                // of the table column it refers to.
                if (position > 0)
                    column.strColumnName = table->clsColumn(position)->strColumnName();
            }
        }
        // Stored before the check, so after a failed look-up the caller's column holds a position
        // of 0 or less.
        column.lngColumnIndex = position;
        if (position <= 0) {
            errorText += QStringLiteral(" - Column not found: ") + table->strTableName() + QLatin1Char('.')
                            + column.strColumnName + CRLF;
            return false;
        }
        Own().columns.push_back(column);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ReverseEngineerIndexColumn"));
        return false;
    }
}
