// An index read back from a database.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using indexdetail::CRLF;
using indexdetail::NamePattern;

bool CIndex::ReverseEngineerIndex(int32_t lngParentTableID, ::udtIndexProperties& udtProperties,
                                  std::vector<::udtIndexColumn>& udtColumns)
{
    const QString rootName = udtProperties.strRootName;
    QString errorText;
    bool result = false;
    try {
        m_blnBeingEdited = true;
        if (m_dbsParent && m_dbsParent->IsValidTableID(lngParentTableID)) {
            m_lngParentTableID = lngParentTableID;
            udtProperties.blnUseCustomName = true;
            if (ReverseEngineerIndexColumns(udtColumns, errorText)) {
                // The catalog's name is made safe like any root name: cleaned,
                // then repaired (leading digits, length, duplicates).
                m_properties.blnUseCustomName = true;
                ::udtIndexProperties record = ScrubProperties(udtProperties);
                record.strRootName = RepairInvalidIndexRootName(record.strRootName, record.enuIndexType, true,
                                                                record.udtNamingConventionItem);
                udtProperties = record;
                m_properties = record;
                result = true;
            }
        } else {
            errorText = QStringLiteral("Table ID not found: ") + QString::number(lngParentTableID);
        }
        if (!errorText.isEmpty())
            WriteLog(QStringLiteral("CIndex::ReverseEngineerIndex().") + CRLF
                         + QStringLiteral("The following error(s) were encountered while reverse engineering ")
                         + rootName + CRLF + errorText,
                     true);
        m_blnBeingEdited = false;
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ReverseEngineerIndex"));
        m_blnBeingEdited = false;
        return false;
    }
}

bool CIndex::ReverseEngineerIndexColumns(std::vector<::udtIndexColumn>& udtColumns, QString& strErrorText)
{
    try {
        if (udtColumns.size() <= 1) {
            strErrorText += QStringLiteral(" - No columns found.") + CRLF;
            return false;
        }
        for (size_t i = 1; i < udtColumns.size(); ++i) {
            if (!ReverseEngineerIndexColumn(udtColumns[i], strErrorText))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ReverseEngineerIndexColumns"));
        return false;
    }
}

bool CIndex::ReverseEngineerIndexColumn(::udtIndexColumn& udtColumn, QString& strErrorText)
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        int32_t position = table->IsColumnInTable(udtColumn.strColumnName);
        if (position <= 0) {
            // The table stored its columns under cleaned names.
            const QString cleaned = TrimLeadingNumbers(CleanString(udtColumn.strColumnName, NamePattern));
            if (!cleaned.isEmpty()) {
                position = table->IsColumnInTable(cleaned);
                if (position > 0)
                    udtColumn.strColumnName = table->clsColumn(position)->strColumnName();
            }
        }
        udtColumn.lngColumnIndex = position;
        if (position <= 0) {
            strErrorText += QStringLiteral(" - Column not found: ") + table->strTableName() + QLatin1Char('.')
                            + udtColumn.strColumnName + CRLF;
            return false;
        }
        m_columns.push_back(udtColumn);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ReverseEngineerIndexColumn"));
        return false;
    }
}
