// The document's table collection: access by position, ID and name, the
// identity-column test, the capacity limit and the "Tables" container.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CDatabaseSchemaKinds.h"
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
    return ItemOrFailure(m_clsTables, lngIndex, QStringLiteral("CDatabaseSchema::clsTable::Get"), true);
}

int32_t CDatabaseSchema::GetTableIndexFromID(int32_t lngTableID) const
{
    return IndexFromIDOrReport(m_clsTables, lngTableID, QStringLiteral("CDatabaseSchema::GetTableIndexFromID"),
                               QStringLiteral("Table"));
}

bool CDatabaseSchema::IsValidTableID(int32_t lngTableID, int32_t& lngTableIndex) const
{
    return lngTableID > 0 && m_clsTables.IsValidID(lngTableID, lngTableIndex);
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
        auto nameOf = [blnCompareFullNames](const CTable& table) {
            return blnCompareFullNames ? table.strTableName() : table.strRootName();
        };
        // The first table in collection order among those the map gives,
        // each checked against its present name.
        CTable* found = nullptr;
        int32_t foundPosition = 0;
        for (const int32_t id : TableNames(blnCompareFullNames).IDsCarrying(strName)) {
            const int32_t position = id == lngExcludeTableID ? 0 : m_clsTables.IndexFromID(id);
            if (position <= 0 || (found && position > foundPosition))
                continue;
            CTable* table = m_clsTables.Item(position);
            if (IsSameText(nameOf(*table), strName, 1)) {
                found = table;
                foundPosition = position;
            }
        }
        if (!found) {
            // A name may have changed without a report (a table being edited,
            // a new naming convention): the tables themselves are asked.
            int32_t k = 0;
            for (CTable* table : m_clsTables) {
                if (IsSameText(nameOf(*table), strName, 1) && table->lngTableID() != lngExcludeTableID) {
                    found = table;
                    break;
                }
                CatchUp(++k, 25);
            }
        }
        if (!found && !m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetTableFromName().  Error.") + CRLF
                         + QStringLiteral("Table Not Found: ") + strName,
                     true);
        return found;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTableFromName"));
        return nullptr;
    }
}

const CObjectNameMap& CDatabaseSchema::TableNames(bool fullNames) const
{
    CObjectNameMap& names = fullNames ? m_tableFullNames : m_tableRootNames;
    bool& stale = fullNames ? m_blnTableFullNamesStale : m_blnTableRootNamesStale;
    if (stale) {
        names.Clear();
        for (const CTable* table : m_clsTables)
            names.Set(table->lngTableID(), fullNames ? table->strTableName() : table->strRootName());
        stale = false;
    }
    return names;
}

void CDatabaseSchema::UpdateTableNames(const CTable& table) const
{
    if (!m_blnTableFullNamesStale)
        m_tableFullNames.Set(table.lngTableID(), table.strTableName());
    if (!m_blnTableRootNamesStale)
        m_tableRootNames.Set(table.lngTableID(), table.strRootName());
}

void CDatabaseSchema::MarkTableNamesStale() const
{
    m_blnTableFullNamesStale = true;
    m_blnTableRootNamesStale = true;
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
    // The names are read when next asked for: the caller may not have
    // named the table yet.
    MarkTableNamesStale();
    return m_clsTables.Append(std::move(tblTable));
}

std::unique_ptr<CTable> CDatabaseSchema::RemoveTableAt(int32_t lngIndex)
{
    std::unique_ptr<CTable> table = m_clsTables.RemoveAt(lngIndex);
    if (table) {
        m_tableFullNames.Remove(table->lngTableID());
        m_tableRootNames.Remove(table->lngTableID());
    }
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
        int32_t i = 0;
        for (CTable* table : m_clsTables) {
            SetStatusWithPercentage(strStatusText, ++i, count);
            table->SaveTable(container, strIndentation);
            CatchUp(i, 25);
        }
        AppendText(container, strIndentation + CRLF);
        AppendText(container, strIndentation);
        SetStatus(strStatusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllTables"));
    }
}
