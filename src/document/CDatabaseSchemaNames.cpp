// The document's name index and the name reports of its objects.

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaNameLookup.h"
#include "ISchemaExplorer.h"
#include "modWriteLogUtilities.h"

void CDatabaseSchema::BuildNameLookup()
{
    try {
        if (!m_clsNameLookup)
            m_clsNameLookup = std::make_unique<CDatabaseSchemaNameLookup>();
        m_clsNameLookup->BuildNameLookup(*this);
        MarkTableNamesStale();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BuildNameLookup"));
    }
}

bool CDatabaseSchema::IsDuplicateObjectName(const QString& strName, int32_t lngObjectID)
{
    try {
        // A missing name counts as taken.
        if (strName.isEmpty())
            return true;
        if (!m_clsNameLookup)
            return false;
        return m_clsNameLookup->IsDuplicateObjectName(strName, lngObjectID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateObjectName"));
        return false;
    }
}

bool CDatabaseSchema::AddToNameLookup(int32_t lngObjectID, const QString& strName, const QString& strSecondName)
{
    try {
        // A table's report of its names also reaches the table name maps.
        if (const CTable* table = m_clsTables.Item(m_clsTables.IndexFromID(lngObjectID)))
            UpdateTableNames(*table);
        if (!m_clsNameLookup)
            return false;
        return m_clsNameLookup->AddToNameLookup(lngObjectID, strName, strSecondName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddToNameLookup"));
        return false;
    }
}

void CDatabaseSchema::DeleteNameLookupObject(int32_t lngObjectID)
{
    try {
        if (m_clsNameLookup)
            m_clsNameLookup->DeleteNameLookupObject(lngObjectID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteNameLookupObject"));
    }
}

void CDatabaseSchema::SyncronizeObjectName(int32_t enuKind, int32_t lngObjectID, const QString& strName,
                                           const QString& strSecondName, bool blnBeingEdited)
{
    try {
        if (blnBeingEdited)
            return;
        switch (enuKind) {
        case enuSchemaObjectAfterScript:
        case enuSchemaObjectBeforeScript:
        case enuSchemaObjectComment:
        case enuSchemaObjectIndex:
        case enuSchemaObjectSchemaProperties:
        case enuSchemaObjectType:
            break;
        default:
            AddToNameLookup(lngObjectID, strName, strSecondName);
            break;
        }
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->UpdateSchemaExplorerObjectName(enuKind, lngObjectID, strName, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SyncronizeObjectName"));
    }
}
