// The document's core: lifecycle and the object ID counter. The properties
// record with its defaults is in CDatabaseSchemaProperties.cpp, the changed
// flag in CDatabaseSchemaChanged.cpp.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaPropertiesInternal.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IConnectorDrawer.h"
#include "IDatabaseSchemaWindow.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

CDatabaseSchema::CDatabaseSchema() : m_state(std::make_unique<CDatabaseSchemaState>())
{
    Clear(true);
    m_clsNameLookup = std::make_unique<CDatabaseSchemaNameLookup>();
    m_blnDirty = true;
}

CDatabaseSchema::~CDatabaseSchema()
{
    Clear(false);
}

// ---- Every kind in and out of its collection ---------------------------------------

namespace {

// The kind code a plain kind's append or removal moves the change counter
// by, so that the index look-ups and the type names stay up to date; 0 for
// the kinds that move it outright.
template <typename T>
constexpr int32_t CounterKind = std::is_same_v<T, CTrigger>           ? enuSchemaObjectTrigger
                                : std::is_same_v<T, CStoredProcedure> ? enuSchemaObjectStoredProcedure
                                : std::is_same_v<T, CFunction>        ? enuSchemaObjectFunction
                                : std::is_same_v<T, CRule>            ? enuSchemaObjectRule
                                : std::is_same_v<T, CCheckConstraint> ? enuSchemaObjectCheckConstraint
                                : std::is_same_v<T, CComment>         ? enuSchemaObjectComment
                                                                      : 0;

// The document's collection of a kind, through the kind's descriptor.
template <typename T>
CSchemaObjectList<T>& ObjectsOf(CDatabaseSchema& document)
{
    return const_cast<CSchemaObjectList<T>&>(SchemaObjectKind<T>::Objects(document));
}

// Moves the change counter for an append or a removal of the kind.
template <typename T>
void RaiseChangeCounterFor(const CDatabaseSchema& document)
{
    if constexpr (CounterKind<T> == 0)
        document.RaiseChangeCounter();
    else
        document.RaiseChangeCounter(CounterKind<T>);
}

} // namespace

template <typename T>
int32_t CDatabaseSchema::Append(std::unique_ptr<T> object)
{
    if constexpr (std::is_same_v<T, CIndex>) {
        return DocumentLookups::AppendIndex(*this, std::move(object));
    } else if constexpr (std::is_same_v<T, CForeignKey>) {
        return DocumentLookups::AppendForeignKey(*this, std::move(object));
    } else {
        RaiseChangeCounterFor<T>(*this);
        // The names are read when next asked for: the caller may not have
        // named the object yet.
        if constexpr (std::is_same_v<T, CTable>)
            DocumentLookups::MarkTableNamesStale(*this);
        if constexpr (std::is_same_v<T, CView>)
            DocumentLookups::MarkViewNamesStale(*this);
        const int32_t position = ObjectsOf<T>(*this).Append(std::move(object));
        // A new view starts on top of the stack.
        if constexpr (std::is_same_v<T, CView>) {
            if (position > 0)
                m_lngViewZOrderIndexes.push_back(position);
        }
        return position;
    }
}

template <typename T>
std::unique_ptr<T> CDatabaseSchema::RemoveAt(int32_t index)
{
    if constexpr (std::is_same_v<T, CIndex>) {
        return DocumentLookups::RemoveIndexAt(*this, index);
    } else if constexpr (std::is_same_v<T, CForeignKey>) {
        return DocumentLookups::RemoveForeignKeyAt(*this, index);
    } else {
        RaiseChangeCounterFor<T>(*this);
        if constexpr (std::is_same_v<T, CView>)
            DocumentLookups::MarkViewNamesStale(*this);
        std::unique_ptr<T> removed = ObjectsOf<T>(*this).RemoveAt(index);
        if constexpr (std::is_same_v<T, CTable>) {
            if (removed) {
                DocumentLookups::Of(*this).tableNames.fullNames.Remove(removed->lngTableID());
                DocumentLookups::Of(*this).tableNames.rootNames.Remove(removed->lngTableID());
            }
        }
        if constexpr (std::is_same_v<T, CView>) {
            if (removed)
                DocumentLayout::DeleteViewZOrder(*this, index);
        }
        return removed;
    }
}

#define TW_KIND_COLLECTION(T)                                                 \
    template int32_t CDatabaseSchema::Append<T>(std::unique_ptr<T> object);  \
    template std::unique_ptr<T> CDatabaseSchema::RemoveAt<T>(int32_t index);
TW_KIND_COLLECTION(CTable)
TW_KIND_COLLECTION(CIndex)
TW_KIND_COLLECTION(CUniqueConstraint)
TW_KIND_COLLECTION(CCheckConstraint)
TW_KIND_COLLECTION(CForeignKey)
TW_KIND_COLLECTION(CView)
TW_KIND_COLLECTION(CComment)
TW_KIND_COLLECTION(CTrigger)
TW_KIND_COLLECTION(CStoredProcedure)
TW_KIND_COLLECTION(CFunction)
TW_KIND_COLLECTION(CRule)
TW_KIND_COLLECTION(CType)
#undef TW_KIND_COLLECTION

void CDatabaseSchema::Clear(bool applyDefaults)
{
    try {
        ClearSchemaObjects();
        DocumentSnapshot::ClearDatabaseSchemaProperties(*this);
        ClearAllLastHitFlags();
        m_blnCopy = false;
        m_frmTarget = nullptr;
        m_blnProcessingColumnReferences = false;
        m_blnProcessingUniqueConstraintColumnChange = false;
        m_blnLoadingSchema = false;
        m_blnDeletingObjects = false;
        m_clsNamingConvention.reset();
        if (m_clsDatabaseSchemaPermissions) {
            m_clsDatabaseSchemaPermissions->Clear();
            m_clsDatabaseSchemaPermissions.reset();
        }
        m_blnDirty = false;
        m_clsPrinterDialog.reset();
        m_enuGotoObjectType = 0;
        m_lngGotoObjectID = 0;
        m_strGenerateToFilePath.clear();
        m_strGenerateToFileFilename.clear();
        m_enuGenerateTo = GenerateToDatabase;
        m_blnDropAllDatabaseObjects = false;
        m_state->lngReferencesPrefixTableIDs.clear();
        if (m_clsNameLookup) {
            m_clsNameLookup->Clear();
            m_clsNameLookup.reset();
        }
        m_state->lngPasteCount = 0;
        m_state->udtDragRectangle = udtRectangle();
        if (applyDefaults)
            DocumentProperties::SetDatabaseSchemaDefaults(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::Clear"));
    }
}

void CDatabaseSchema::ClearSchemaObjects()
{
    try {
        RaiseChangeCounter();
        // Kinds that refer to others go first.
        SchemaObjectKinds::ForEachReversed([this](auto kind) { kind.Clear(*this); });
        m_lngNewSchemaObjectIndex = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearSchemaObjects"));
    }
}

void CDatabaseSchema::ClearTables()
{
    try {
        RaiseChangeCounter();
        m_clsTables.Clear();
        m_lngSelectedTableIDs.clear();
        m_state->lngSelectedTableIDBackup.clear();
        DocumentLookups::MarkTableNamesStale(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearTables"));
    }
}

void CDatabaseSchema::ClearIndexes()
{
    try {
        RaiseChangeCounter();
        m_clsIndexes.Clear();
        RaiseChangeCounter();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearIndexes"));
    }
}

// Adds one to the object ID counter and returns the new value (0 and a
// log entry when the counter is at its maximum).
int32_t CDatabaseSchema::lngNewSchemaObjectIndex()
{
    try {
        if (m_lngNewSchemaObjectIndex == std::numeric_limits<int32_t>::max()) {
            ReportExpectedFailure(QStringLiteral("CDatabaseSchema::lngNewSchemaObjectIndex::Get"),
                                  6, QStringLiteral("Overflow"));
            return 0;
        }
        return ++m_lngNewSchemaObjectIndex;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::lngNewSchemaObjectIndex::Get"));
        return 0;
    }
}

void DocumentLoading::ReleaseLastSchemaObjectIndex(CDatabaseSchema& document)
{
    if (document.m_lngNewSchemaObjectIndex > 0)
        --document.m_lngNewSchemaObjectIndex;
}

// Gives back the ID of an object a load did not keep, when no ID was
// taken after it: the objects kept are numbered as the next load of the
// saved file numbers them.
void DocumentLoading::ReleaseRefusedSchemaObjectIndex(CDatabaseSchema& document, int32_t objectID)
{
    if (objectID > 0 && objectID == document.m_lngNewSchemaObjectIndex)
        --document.m_lngNewSchemaObjectIndex;
}

void CDatabaseSchema::setBlnCopy(bool value)
{
    try {
        if (value) {
            DeleteDisplayBuffer(false);
            m_frmTarget = nullptr;
        }
        m_blnCopy = value;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::blnCopy::Let"));
    }
}

// The window's schema explorer; false while objects are being deleted or
// without a window or explorer.
bool CDatabaseSchema::GetTargetFormSchemaExplorer(ISchemaExplorer*& explorer) const
{
    explorer = nullptr;
    try {
        if (m_blnDeletingObjects || !m_frmTarget)
            return false;
        explorer = m_frmTarget->SchemaExplorer();
        return explorer != nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTargetFormSchemaExplorer"));
        explorer = nullptr;
        return false;
    }
}

void CDatabaseSchema::DeleteDisplayBuffer(bool freeForeignKeyGlyphs)
{
    try {
        for (CTable* table : m_clsTables)
            table->DeleteDisplayBuffer();
        for (CView* view : m_clsViews)
            view->DeleteDisplayBuffer();
        for (CComment* comment : m_clsComments)
            comment->DeleteDisplayBuffer();
        if (freeForeignKeyGlyphs)
            ConnectorDrawer().Clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteDisplayBuffer"));
    }
}
