// The document's table collection: access by position, ID and name, the
// identity-column test, the capacity limit and the "Tables" container.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CTable.h"
#include "IStatusBar.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

CTable* CDatabaseSchema::clsTable(int32_t lngIndex) const
{
    try {
        if (lngIndex == 0)
            return nullptr;
        if (lngIndex < 0 || lngIndex > lngTableCount())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        return m_clsTables[size_t(lngIndex - 1)].get();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::clsTable::Get"));
        return nullptr;
    }
}

int32_t CDatabaseSchema::GetTableIndexFromID(int32_t lngTableID) const
{
    try {
        for (size_t i = 0; i < m_clsTables.size(); ++i) {
            if (m_clsTables[i]->lngTableID() == lngTableID)
                return int32_t(i + 1);
        }
        if (!m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetTableIndexFromID().  Error.") + CRLF
                         + QStringLiteral("Table ID Not Found: ") + QString::number(lngTableID),
                     true);
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTableIndexFromID"));
        return 0;
    }
}

bool CDatabaseSchema::IsValidTableID(int32_t lngTableID, int32_t& lngTableIndex) const
{
    try {
        if (lngTableID <= 0)
            return false;
        for (size_t i = 0; i < m_clsTables.size(); ++i) {
            if (m_clsTables[i]->lngTableID() == lngTableID) {
                lngTableIndex = int32_t(i + 1);
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsValidTableID"));
        lngTableIndex = 0;
        return false;
    }
}

bool CDatabaseSchema::IsValidTableID(int32_t lngTableID) const
{
    int32_t position = 0;
    return IsValidTableID(lngTableID, position);
}

CTable* CDatabaseSchema::GetTableFromName(const QString& strName, bool blnCompareFullNames,
                                          int32_t lngExcludeTableID) const
{
    try {
        for (size_t i = 0; i < m_clsTables.size(); ++i) {
            CTable* table = m_clsTables[i].get();
            const QString name = blnCompareFullNames ? table->strTableName() : table->strRootName();
            if (IsSameText(name, strName, 1) && table->lngTableID() != lngExcludeTableID)
                return table;
            CatchUp(int32_t(i + 1), 25);
        }
        if (!m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetTableFromName().  Error.") + CRLF
                         + QStringLiteral("Table Not Found: ") + strName,
                     true);
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTableFromName"));
        return nullptr;
    }
}

bool CDatabaseSchema::DoesTableHaveIdentityColumn(int32_t lngTableID, int32_t lngColumnIndexToSkip) const
{
    try {
        const int32_t position = GetTableIndexFromID(lngTableID);
        if (position <= 0)
            return false;
        CTable* table = clsTable(position);
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
            if (i != lngColumnIndexToSkip && table->clsColumn(i)->udtColumnProperties().blnIdentity)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DoesTableHaveIdentityColumn"));
        return false;
    }
}

bool CDatabaseSchema::CanIAddAnotherTable(QString& strMessage) const
{
    strMessage.clear();
    if (lngTableCount() < MaximumTableCount)
        return true;
    strMessage = QStringLiteral("A Database Schema can contain a maximum of ") + QString::number(MaximumTableCount)
                 + QStringLiteral(" Tables.");
    return false;
}

int32_t CDatabaseSchema::AppendTable(std::unique_ptr<CTable> tblTable)
{
    m_clsTables.push_back(std::move(tblTable));
    return lngTableCount();
}

std::unique_ptr<CTable> CDatabaseSchema::RemoveTableAt(int32_t lngIndex)
{
    if (lngIndex < 1 || lngIndex > lngTableCount())
        return nullptr;
    std::unique_ptr<CTable> table = std::move(m_clsTables[size_t(lngIndex - 1)]);
    m_clsTables.erase(m_clsTables.begin() + (lngIndex - 1));
    return table;
}

void CDatabaseSchema::GetNewTableInformation(QString& strName, int32_t& lngTableID) const
{
    strName = m_strNewTableName;
    lngTableID = m_lngNewTableID;
}

void CDatabaseSchema::SetNewTableInformation(const QString& strName, int32_t lngTableID)
{
    m_strNewTableName = strName;
    m_lngNewTableID = lngTableID;
}

void CDatabaseSchema::LoadAllTables(const pugi::xml_node& xmlTables, const QString& strStatusText)
{
    try {
        int32_t total = 0;
        for (pugi::xml_node child = xmlTables.first_child(); child; child = child.next_sibling())
            ++total;
        if (total == 0)
            return;
        SetStatus(strStatusText + QStringLiteral(" 0%"));
        int32_t k = 0;
        for (pugi::xml_node child = xmlTables.first_child(); child; child = child.next_sibling()) {
            SetStatusWithPercentage(strStatusText, ++k, total);
            if (child.type() == pugi::node_element && NodeName(child) == QStringLiteral("Table")) {
                bool stop = false;
                LoadTable(child, stop);
                if (stop)
                    break;
                CatchUp(lngTableCount(), 25);
            } else if (!IsSkippedNode(child)) {
                WriteLog(QStringLiteral("CDatabaseSchema::LoadAllTables( ).") + CRLF
                             + QStringLiteral("Error.  Unknown Node Type: ") + NodeName(child),
                         true);
            }
        }
        SetStatus(strStatusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllTables"));
    }
}

void CDatabaseSchema::LoadTable(const pugi::xml_node& xmlTable, bool& blnStop)
{
    try {
        QString message;
        if (!CanIAddAnotherTable(message)) {
            WriteLog(QStringLiteral("CDatabaseSchema::LoadTable().  Error.") + CRLF + message + CRLF + CRLF
                         + QStringLiteral("The rest of the Tables will not be loaded."),
                     true);
            blnStop = true;
            return;
        }
        blnStop = false;
        auto table = std::make_unique<CTable>();
        table->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
        CTable* loaded = table.get();
        AppendTable(std::move(table));
        loaded->LoadTableFromXMLNode(xmlTable);
        AddToNameLookup(loaded->lngTableID(), loaded->strTableName(), loaded->strTablePrimaryKeyName());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadTable"));
    }
}

void CDatabaseSchema::SaveAllTables(pugi::xml_node xmlParent, QString strIndentation, const QString& strStatusText)
{
    try {
        SetStatus(strStatusText + QStringLiteral(" 0%"));
        CreateSectionHeader(xmlParent, QStringLiteral("Tables"), strIndentation);
        pugi::xml_node container = AppendNode(xmlParent, QStringLiteral("Tables"), QString(), strIndentation, true);
        const int32_t count = lngTableCount();
        for (int32_t i = 1; i <= count; ++i) {
            SetStatusWithPercentage(strStatusText, i, count);
            clsTable(i)->SaveTable(container, strIndentation);
            CatchUp(i, 25);
        }
        AppendText(container, strIndentation + CRLF);
        AppendText(container, strIndentation);
        SetStatus(strStatusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllTables"));
    }
}
