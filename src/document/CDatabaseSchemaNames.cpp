// The document's name index and the name reports of its objects.

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CView.h"
#include "ISchemaExplorer.h"
#include "modWriteLogUtilities.h"

// Creates the index on the first call and refills the same one after that. While no index exists,
// duplicate checks answer false and added names are not indexed.
void CDatabaseSchema::BuildNameLookup()
{
    try {
        if (!m_clsNameLookup)
            m_clsNameLookup = std::make_unique<CDatabaseSchemaNameLookup>();
        m_clsNameLookup->BuildNameLookup(*this);
        // The name maps of tables and views are separate from the index, so refilling it leaves
        // them outdated. The index catches its own build failures, so these marks are still set
        // after one.
        DocumentLookups::MarkTableNamesStale(*this);
        DocumentLookups::MarkViewNamesStale(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BuildNameLookup"));
    }
}

// The name counts as a duplicate only when another ID carries it, so an object may keep its own
// name. False is also the answer without an index or after a failure.
bool CDatabaseSchema::IsDuplicateObjectName(const QString& name, int32_t objectID)
{
    try {
        // A missing name counts as taken.
        if (name.isEmpty())
            return true;
        if (!m_clsNameLookup)
            return false;
        return m_clsNameLookup->IsDuplicateObjectName(name, objectID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateObjectName"));
        return false;
    }
}

// An ID already indexed gets its entry overwritten; an ID of 0 or below is refused with false. The
// kind's maps receive the object and not the passed names, so a table or view must already carry
// its new names here.
bool CDatabaseSchema::AddToNameLookup(int32_t objectID, const QString& name, const QString& secondName)
{
    try {
        // A table's or view's report of its names also reaches its kind's
        // name maps.
        if (const CTable* table = m_clsTables.Item(m_clsTables.IndexFromID(objectID)))
            DocumentLookups::UpdateTableNames(*this, *table);
        else if (const CView* view = m_clsViews.Item(m_clsViews.IndexFromID(objectID)))
            DocumentLookups::UpdateViewNames(*this, *view);
        // The kind's maps have been updated by now, so false speaks only for the index.
        if (!m_clsNameLookup)
            return false;
        return m_clsNameLookup->AddToNameLookup(objectID, name, secondName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddToNameLookup"));
        return false;
    }
}

// An unknown ID changes nothing. The last entry fills the gap: with five entries, deleting the one
// at position 2 moves entry 5 there and leaves four, so positions read earlier no longer hold.
void CDatabaseSchema::DeleteNameLookupObject(int32_t objectID)
{
    try {
        if (m_clsNameLookup)
            m_clsNameLookup->DeleteNameLookupObject(objectID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteNameLookupObject"));
    }
}

// Falls back to 1, the start of the numbering, when there is no document or index to remember
// taken numbers.
int32_t CDatabaseSchema::NumberedNameMemory::FirstNumberToTry(const QString& family) const
{
    try {
        if (!document || !document->m_clsNameLookup)
            return 1;
        return document->m_clsNameLookup->FirstNumberToTry(family, objectID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::NumberedNameMemory::FirstNumberToTry"));
        return 1;
    }
}

// Without a document or index the note is dropped.
void CDatabaseSchema::NumberedNameMemory::NoteNumberTaken(const QString& family, int32_t number,
                                                          const QString& fullName) const
{
    try {
        if (document && document->m_clsNameLookup)
            document->m_clsNameLookup->NoteNumberTaken(family, number, fullName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::NumberedNameMemory::NoteNumberTaken"));
    }
}

// An object reports its new name: the name index (except kinds 1, 2, 4,
// 7, 9 and 14) and its explorer node follow; nothing while being edited.
void CDatabaseSchema::SyncronizeObjectName(int32_t kind, int32_t objectID, const QString& name,
                                           const QString& secondName, bool beingEdited)
{
    try {
        if (beingEdited)
            return;
        switch (kind) {
        case enuSchemaObjectAfterScript:
        case enuSchemaObjectBeforeScript:
        case enuSchemaObjectComment:
        case enuSchemaObjectIndex:
        case enuSchemaObjectSchemaProperties:
        case enuSchemaObjectType:
            break;
        default:
            // The result is ignored, so the explorer is updated even when the index takes no
            // entry.
            AddToNameLookup(objectID, name, secondName);
            break;
        }
        // Used only when the lookup below succeeds; without an explorer, the index alone follows
        // the new name.
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->UpdateSchemaExplorerObjectName(kind, objectID, name, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SyncronizeObjectName"));
    }
}
