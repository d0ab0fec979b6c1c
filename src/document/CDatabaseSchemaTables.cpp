// The document's table collection: access by position, ID and name, the
// root-name duplicate test, the identity-column test, the capacity limit, the
// record of the table added last and the "Tables" container.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CColumn.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaLookups.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"


namespace {
using textconstants::CRLF;

} // namespace

CTable* CDatabaseSchema::clsTable(int32_t index) const
{
    return ItemOrFailure(m_clsTables, index, QStringLiteral("CDatabaseSchema::clsTable::Get"), true);
}

int32_t CDatabaseSchema::GetTableIndexFromID(int32_t tableID) const
{
    return IndexFromIDOrReport(*this, m_clsTables, tableID, QStringLiteral("CDatabaseSchema::GetTableIndexFromID"),
                               QStringLiteral("Table"));
}

bool CDatabaseSchema::IsValidTableID(int32_t tableID, int32_t& tableIndex) const
{
    return tableID > 0 && m_clsTables.IsValidID(tableID, tableIndex);
}

bool CDatabaseSchema::IsValidTableID(int32_t tableID) const
{
    int32_t position = 0;
    return IsValidTableID(tableID, position);
}

CTable* CDatabaseSchema::GetTableFromName(const QString& name, bool compareFullNames,
                                          int32_t excludeTableID) const
{
    try {
        CTable* found = DocumentLookups::FindTableByName(*this, name, compareFullNames, excludeTableID, true);
        if (!found && !m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetTableFromName().  Error.") + CRLF
                         + QStringLiteral("Table Not Found: ") + name,
                     true);
        return found;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTableFromName"));
        return nullptr;
    }
}

// True when a table other than tableID has that root name (letter case
// ignored); nothing is logged.
bool CDatabaseSchema::IsDuplicateTableRootName(const QString& rootName, int32_t tableID) const
{
    try {
        return DocumentLookups::FindTableByName(*this, rootName, false, tableID, false) != nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateTableRootName"));
        return false;
    }
}

// The name lookup behind GetTableFromName and IsDuplicateTableRootName
// (silent; catchUp lets pending events run every 25 tables asked).
CTable* DocumentLookups::FindTableByName(const CDatabaseSchema& document, const QString& name, bool compareFullNames,
                                         int32_t excludeTableID, bool catchUp)
{
    auto nameOf = [compareFullNames](const CTable& table) {
        return compareFullNames ? table.strTableName() : table.strRootName();
    };
    // The first table in collection order among those the map gives, each
    // checked against its present name.
    CTable* found = nullptr;
    int32_t foundPosition = 0;
    // A short list of its own: the map may change while the tables are checked.
    const CObjectNameMap::IDList ids = TableNames(document, compareFullNames).IDsCarrying(name);
    for (const int32_t id : ids) {
        const int32_t position = id == excludeTableID ? 0 : document.m_clsTables.IndexFromID(id);
        if (position <= 0 || (found && position > foundPosition))
            continue;
        CTable* table = document.m_clsTables.Item(position);
        if (IsSameText(nameOf(*table), name, 1)) {
            found = table;
            foundPosition = position;
        }
    }
    if (found)
        return found;
    // A name may have changed without a report (a table being edited, a new
    // naming convention): the tables themselves are asked.
    int32_t k = 0;
    for (CTable* table : document.m_clsTables) {
        if (IsSameText(nameOf(*table), name, 1) && table->lngTableID() != excludeTableID)
            return table;
        if (catchUp)
            CatchUp(++k, 25);
    }
    return nullptr;
}

// A table name map (full or root names), rebuilt from the tables when
// stale; a table's own entries follow the names it reports.
const CObjectNameMap& DocumentLookups::TableNames(const CDatabaseSchema& document, bool fullNames)
{
    CObjectNameMap& names = fullNames ? Of(document).tableNames.fullNames : Of(document).tableNames.rootNames;
    bool& stale = fullNames ? Of(document).tableNames.blnFullNamesStale : Of(document).tableNames.blnRootNamesStale;
    if (stale) {
        names.Clear();
        for (const CTable* table : document.m_clsTables)
            names.Set(table->lngTableID(), fullNames ? table->strTableName() : table->strRootName());
        stale = false;
    }
    return names;
}

void DocumentLookups::UpdateTableNames(const CDatabaseSchema& document, const CTable& table)
{
    if (!Of(document).tableNames.blnFullNamesStale)
        Of(document).tableNames.fullNames.Set(table.lngTableID(), table.strTableName());
    if (!Of(document).tableNames.blnRootNamesStale)
        Of(document).tableNames.rootNames.Set(table.lngTableID(), table.strRootName());
}

void DocumentLookups::MarkTableNamesStale(const CDatabaseSchema& document)
{
    Of(document).tableNames.blnFullNamesStale = true;
    Of(document).tableNames.blnRootNamesStale = true;
}

bool CDatabaseSchema::DoesTableHaveIdentityColumn(int32_t tableID, int32_t columnIndexToSkip) const
{
    try {
        const int32_t position = GetTableIndexFromID(tableID);
        if (position <= 0)
            return false;
        CTable* table = clsTable(position);
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
            if (i != columnIndexToSkip && table->clsColumn(i)->blnIdentity())
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DoesTableHaveIdentityColumn"));
        return false;
    }
}

bool DocumentAdding::CanIAddAnotherTable(const CDatabaseSchema& document, QString& message)
{
    return CanAddAnotherObject(document.lngTableCount(), CDatabaseSchema::MaximumTableCount, QStringLiteral("Tables"),
                               message);
}

void CDatabaseSchema::GetNewTableInformation(QString& name, int32_t& tableID) const
{
    name = m_state->strNewTableName;
    tableID = m_state->lngNewTableID;
}

void DocumentAdding::SetNewTableInformation(CDatabaseSchema& document, const QString& name, int32_t tableID)
{
    document.m_state->strNewTableName = name;
    document.m_state->lngNewTableID = tableID;
}

void CDatabaseSchema::LoadAllTables(const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Table"),
                            QStringLiteral("CDatabaseSchema::LoadAllTables( )."), [&](const pugi::xml_node& element) {
                                bool stop = false;
                                LoadTable(element, stop);
                                if (stop)
                                    return false;
                                CatchUpAtMostEvery(lngTableCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllTables"));
    }
}

void CDatabaseSchema::LoadTable(const pugi::xml_node& element, bool& stop)
{
    try {
        QString message;
        if (!DocumentAdding::CanIAddAnotherTable(*this, message)) {
            ReportContainerLimit(QStringLiteral("CDatabaseSchema::LoadTable().  Error."), message,
                                 QStringLiteral("Tables"));
            stop = true;
            return;
        }
        stop = false;
        auto table = std::make_unique<CTable>();
        table->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
        CTable* loaded = table.get();
        // Name maps that were whole stay whole: the new table is entered
        // under the names it has now, and under those it reads below
        // (AddToNameLookup). A look-up in between checks every table the
        // maps give against its present name and walks the tables when
        // they give none, so the read table's old entry misleads nobody.
        CDatabaseSchemaLookups::NamesOfKind& names = DocumentLookups::Of(*this).tableNames;
        const bool fullNamesWhole = !names.blnFullNamesStale;
        const bool rootNamesWhole = !names.blnRootNamesStale;
        Append(std::move(table));
        names.blnFullNamesStale = !fullNamesWhole;
        names.blnRootNamesStale = !rootNamesWhole;
        DocumentLookups::UpdateTableNames(*this, *loaded);
        loaded->LoadTableFromXMLNode(element);
        // A second table of a name read already takes a free name at once
        // and the load says so: the keys and views that name the table
        // then find the first, which keeps its name.
        if (IsDuplicateTableRootName(loaded->strRootName(), loaded->lngTableID())) {
            const QString readName = loaded->strTableName();
            loaded->UpdateTableName(true);
            if (loaded->strTableName() != readName)
                WriteLog(QStringLiteral("CDatabaseSchema::LoadTable().  Error.") + CRLF
                             + QStringLiteral("Another Table is named ") + readName
                             + QStringLiteral(". This Table has been renamed ") + loaded->strTableName()
                             + QStringLiteral("."),
                         true);
        }
        AddToNameLookup(loaded->lngTableID(), loaded->strTableName(), loaded->strTablePrimaryKeyName());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadTable"));
    }
}

bool CDatabaseSchema::SaveAllTables(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(parent, indentation, QStringLiteral("Tables"), QStringLiteral("Tables"), statusText,
                                    m_clsTables, [](CTable& table, pugi::xml_node container, const QString& indent) {
                                        return table.SaveTable(container, indent);
                                    });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllTables"));
        return false;
    }
}
