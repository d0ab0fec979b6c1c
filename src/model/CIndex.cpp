#include "CIndex.h"
#include "CIndexInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "ITableDialogs.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

using objectnames::NamePattern;

CIndex::CIndex()
{
    Clear();
    m_blnDirty = true;
}

CIndex::CIndex(const CIndex& source, CDatabaseSchema* document)
    : m_dbsParent(document), m_lngIndexID(source.m_lngIndexID), m_lngParentTableID(source.m_lngParentTableID),
      m_record(source.m_record), m_blnDirty(source.m_blnDirty), m_blnBeingEdited(source.m_blnBeingEdited)
{
    try {
        NoteChange();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::CopyIndex"));
    }
}

CIndex::~CIndex() = default;

void CIndex::Clear()
{
    try {
        m_dbsParent = nullptr;
        // A record shared with a copy is left to it.
        if (m_record->ref.loadRelaxed() != 1)
            m_record.reset(new IndexRecord());
        IndexRecord& data = Own();
        data.columns.clear();
        data.properties = ::udtIndexProperties();
        data.properties.blnUseCustomName = blnGlobalUseCustomNames();
        data.properties.udtNamingConventionItem.strType = QStringLiteral("NonClusteredIndex");
        data.properties.enuIndexType = 1;
        m_blnUpdatingIndexName = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::Clear"));
    }
}

void CIndex::SetDatabaseSchema(CDatabaseSchema* document, int32_t indexID, bool takeDocumentOption)
{
    try {
        Clear();
        m_dbsParent = document;
        m_lngIndexID = indexID;
        if (takeDocumentOption && document)
            Own().properties.blnUseCustomName = document->blnSchemaUseCustomNames();
        m_blnDirty = true;
        NoteChange();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetDatabaseSchema"));
    }
}

void CIndex::KeepNamingItem(const ::udtNamingConventionItem& item)
{
    if (!(Shared().properties.udtNamingConventionItem == item))
        Own().properties.udtNamingConventionItem = item;
}

void CIndex::NoteChange() const
{
    if (m_dbsParent)
        m_dbsParent->NoteIndexChange(this);
}

CNamingConvention* CIndex::NamingConvention() const
{
    if (!m_dbsParent || !m_dbsParent->clsNamingConvention())
        RaiseObjectNotSet();
    return m_dbsParent->clsNamingConvention();
}

QString CIndex::ColumnStorageType(const QString& dataType) const
{
    if (!m_dbsParent)
        return dataType;
    return m_dbsParent->GetDataTypePhysicalStorageType(dataType);
}

// ---- Name and type ----------------------------------------------------------

QString CIndex::GetIndexTypeString(int32_t indexType)
{
    return indexType == 0 ? QStringLiteral("ClusteredIndex") : QStringLiteral("NonClusteredIndex");
}

QString CIndex::strIndexName()
{
    try {
        const ::udtIndexProperties& properties = Shared().properties;
        ::udtNamingConventionItem item = properties.udtNamingConventionItem;
        QString name = BuildIndexName(properties.strRootName, properties.enuIndexType,
                                      properties.blnUseCustomName, item);
        KeepNamingItem(item);
        return name;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::strIndexName::Get"));
        return QString();
    }
}

QString CIndex::BuildIndexName(const QString& rootName, int32_t indexType, bool useCustomName,
                               ::udtNamingConventionItem& item)
{
    try {
        const QString kind = GetIndexTypeString(indexType);
        QString fullName;
        if (!m_ownNameMemo)
            m_ownNameMemo = std::make_unique<objectnames::FullNameMemo>();
        objectnames::BuildRememberedFullName(NamingConvention(), kind, rootName, useCustomName, item, 1,
                                             *m_ownNameMemo, fullName);
        return fullName;
    } catch (...) {
        if (m_ownNameMemo)
            m_ownNameMemo->blnBuilt = false;
        ReportFailure(QStringLiteral("CIndex::BuildIndexName"));
        return QString();
    }
}

QString CIndex::ConventionPrefix(int32_t indexType, bool useCustomName,
                                 const ::udtNamingConventionItem& item) const
{
    return objectnames::PrefixInUse(useCustomName ? nullptr : NamingConvention(), GetIndexTypeString(indexType),
                                    useCustomName, item);
}

QString CIndex::BuildIndexRootName()
{
    try {
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view);
        if (!table && !view)
            return Shared().properties.strRootName;
        const QString parentName = view ? view->strViewName() : table->strTableName();
        if (parentName.isEmpty())
            return Shared().properties.strRootName;
        // The root is built in one text of its final length (the columns
        // are read before anything below may write the record).
        const QList<::udtIndexColumn>& columns = Shared().columns;
        qsizetype length = parentName.size();
        for (const ::udtIndexColumn& column : columns)
            length += 1 + column.strColumnName.size();
        QString root;
        root.reserve(length);
        root += parentName;
        for (const ::udtIndexColumn& column : columns) {
            root += QLatin1Char('_');
            root += column.strColumnName;
        }
        const ::udtIndexProperties& properties = Shared().properties;
        ::udtNamingConventionItem item = properties.udtNamingConventionItem;
        root = LimitIndexRootNameLength(root, properties.enuIndexType, properties.blnUseCustomName, item);
        KeepNamingItem(item);
        return root;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::BuildIndexRootName"));
        return QString();
    }
}

QString CIndex::LimitIndexRootNameLength(const QString& rootName, int32_t indexType,
                                         bool useCustomName, ::udtNamingConventionItem& item)
{
    try {
        const qsizetype extra = BuildIndexName(rootName, indexType, useCustomName, item).size() - rootName.size();
        // Name parts that add nothing leave the root its whole length.
        const auto result =
            objectnames::CutRootToLimit(rootName, std::max<qsizetype>(extra, 0), objectnames::MaximumNameLength);
        if (!result) {
            ReportExpectedFailure(QStringLiteral("CIndex::LimitIndexRootNameLength"),
                                  5, QStringLiteral("Invalid procedure call or argument"));
            return rootName;
        }
        return *result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::LimitIndexRootNameLength"));
        return rootName;
    }
}

bool CIndex::IsValidIndexRootName(const QString& rootName, int32_t indexType, bool useCustomName,
                                  ::udtNamingConventionItem& item)
{
    try {
        if (rootName.isEmpty())
            return false;
        const QString fullName = BuildIndexName(rootName, indexType, useCustomName, item);
        const auto prefixed = [&] { return !ConventionPrefix(indexType, useCustomName, item).isEmpty(); };
        if (!objectnames::PassesNameRules(rootName, fullName, objectnames::MaximumNameLength, prefixed))
            return false;
        if (m_dbsParent && m_dbsParent->IsDuplicateIndexName(fullName, m_lngIndexID))
            return false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::IsValidIndexRootName"));
        return false;
    }
}

QString CIndex::RepairInvalidIndexRootName(const QString& rootName, int32_t indexType,
                                           bool useCustomName, ::udtNamingConventionItem& item)
{
    QString root = rootName;
    try {
        if (IsValidIndexRootName(root, indexType, useCustomName, item))
            return root;
        root = objectnames::CleanRootName(root, ConventionPrefix(indexType, useCustomName, item).isEmpty());
        root = LimitIndexRootNameLength(root, indexType, useCustomName, item);
        root = RepairDuplicateIndexRootName(root, indexType, useCustomName, item);
        return root;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::RepairInvalidIndexRootName"));
        return root;
    }
}

QString CIndex::RepairDuplicateIndexRootName(const QString& rootName, int32_t indexType,
                                             bool useCustomName, ::udtNamingConventionItem& item)
{
    try {
        if (!m_dbsParent)
            return rootName;
        const auto fullNameOf = [&](const QString& root) {
            return BuildIndexName(root, indexType, useCustomName, item);
        };
        const auto isTaken = [this](const QString&, const QString& fullName) {
            return m_dbsParent->IsDuplicateIndexName(fullName, m_lngIndexID);
        };
        const auto result =
            objectnames::RepairDuplicateRootName(rootName, fullNameOf, isTaken, objectnames::NumberedNameCeiling);
        if (!result) {
            ReportExpectedFailure(QStringLiteral("CIndex::RepairDuplicateIndexRootName"),
                                  5, QStringLiteral("Invalid procedure call or argument"));
            return rootName;
        }
        return *result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::RepairDuplicateIndexRootName"));
        return rootName;
    }
}

void CIndex::UpdateIndexName(bool force)
{
    if (m_blnUpdatingIndexName)
        return;
    m_blnUpdatingIndexName = true;
    const auto restore = qScopeGuard([this] { m_blnUpdatingIndexName = false; });
    try {
        // The repairs work on copies of the root and the item; what they
        // changed is stored back. The document hears of this index only when
        // the record changed here: every other change of a name part, the ID
        // or the table was reported by the code that made it.
        const ::udtIndexProperties before = Shared().properties;
        const auto store = [this](const QString& root, const ::udtNamingConventionItem& item) {
            KeepNamingItem(item);
            if (Shared().properties.strRootName != root)
                Own().properties.strRootName = root;
        };
        if (Shared().properties.blnUseCustomName) {
            if (!m_blnBeingEdited || force) {
                const QString root = Shared().properties.strRootName;
                ::udtNamingConventionItem item = Shared().properties.udtNamingConventionItem;
                store(RepairInvalidIndexRootName(root, Shared().properties.enuIndexType, true, item), item);
            }
        } else {
            const QString newRoot = BuildIndexRootName();
            if (newRoot != Shared().properties.strRootName || force) {
                ::udtNamingConventionItem item = Shared().properties.udtNamingConventionItem;
                store(RepairInvalidIndexRootName(newRoot, Shared().properties.enuIndexType, false, item), item);
            }
        }
        if (!(Shared().properties == before))
            NoteChange();
        if (m_dbsParent)
            m_dbsParent->SyncronizeObjectName(enuSchemaObjectIndex, m_lngIndexID, strIndexName(), QString(),
                                              m_blnBeingEdited);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::UpdateIndexName"));
    }
}

::udtIndexProperties CIndex::ScrubProperties(const ::udtIndexProperties& properties)
{
    ::udtIndexProperties record = properties;
    try {
        objectnames::ScrubNamingItem(NamingConvention(), GetIndexTypeString(record.enuIndexType),
                                     record.blnUseCustomName && !Shared().properties.blnUseCustomName,
                                     record.udtNamingConventionItem);
        record.strRootName = CleanString(record.strRootName, NamePattern());
    } catch (...) {
        ReportFailureLine(QStringLiteral("CIndex::ScrubProperties.  "));
    }
    return record;
}

void CIndex::setUdtIndexProperties(const ::udtIndexProperties& properties)
{
    try {
        const ::udtIndexProperties previous = Shared().properties;
        if (!SetIndexType(properties.enuIndexType, true, false))
            return;
        ::udtIndexProperties scrubbed = ScrubProperties(properties);
        if (!(Shared().properties == scrubbed))
            Own().properties = std::move(scrubbed);
        NoteChange();
        const ::udtIndexProperties& stored = Shared().properties;
        const bool rename =
            objectnames::NamePartsDiffer(previous.blnUseCustomName, previous.strRootName,
                                         previous.udtNamingConventionItem, stored.blnUseCustomName,
                                         stored.strRootName, stored.udtNamingConventionItem)
            || previous.enuIndexType != stored.enuIndexType;
        if (rename)
            UpdateIndexName(false);
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::udtIndexProperties::Let"));
    }
}

bool CIndex::SetIndexType(int32_t newIndexType, bool askBeforeDemoting, bool updateName)
{
    const auto noted = qScopeGuard([this] { NoteChange(); });
    try {
        if (newIndexType == Shared().properties.enuIndexType)
            return true;
        if (!m_dbsParent)
            RaiseObjectNotSet();
        bool result = false;
        if (newIndexType == 0) {
            Own().properties.enuIndexType = 0;
            // While the table's other structures are demoted this index counts
            // as the one being changed: it is neither asked about nor demoted.
            bool demoted = false;
            {
                const bool wasBeingEdited = m_blnBeingEdited;
                m_blnBeingEdited = true;
                const auto restore = qScopeGuard([this, wasBeingEdited] { m_blnBeingEdited = wasBeingEdited; });
                demoted = m_dbsParent->MakeTableIndexesNonClustered(m_lngParentTableID, askBeforeDemoting, true,
                                                                    false, false, true);
            }
            if (demoted) {
                m_blnDirty = true;
                result = true;
            } else {
                Own().properties.enuIndexType = 1;
            }
        } else {
            Own().properties.enuIndexType = 1;
            if (m_dbsParent->IsNonClusteredIndexCountAboveMaximum(m_lngParentTableID, true,
                                                                  QStringLiteral("Action Canceled."))) {
                Own().properties.enuIndexType = 0;
            } else {
                m_blnDirty = true;
                result = true;
            }
        }
        if (updateName)
            UpdateIndexName(true);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetIndexType"));
        return false;
    }
}

void CIndex::CopyIndex(const CIndex& source, CDatabaseSchema* document)
{
    try {
        m_dbsParent = document;
        m_lngIndexID = source.m_lngIndexID;
        m_lngParentTableID = source.m_lngParentTableID;
        m_record = source.m_record;
        m_blnBeingEdited = source.m_blnBeingEdited;
        m_blnDirty = source.m_blnDirty;
        NoteChange();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::CopyIndex"));
    }
}

bool CIndex::IsSameAs(const CIndex& source, const CDatabaseSchema* document) const
{
    return m_dbsParent == document && m_lngIndexID == source.m_lngIndexID
           && m_lngParentTableID == source.m_lngParentTableID && m_blnBeingEdited == source.m_blnBeingEdited
           && m_blnDirty == source.m_blnDirty
           && (m_record == source.m_record
               || (Shared().properties == source.Shared().properties && Shared().columns == source.Shared().columns));
}

// ---- Parent table -------------------------------------------------------------

CTable* CIndex::tblParentTable() const
{
    try {
        int32_t position = 0;
        if (m_dbsParent && m_lngParentTableID > 0 && !m_dbsParent->IsValidTableID(m_lngParentTableID, position)
            && m_dbsParent->IsValidViewID(m_lngParentTableID, position))
            return nullptr;
        position = m_dbsParent ? m_dbsParent->GetTableIndexFromID(m_lngParentTableID) : 0;
        if (position <= 0) {
            WriteFailureLine(QStringLiteral("CIndex::tblParentTable::Get(") + Shared().properties.strRootName
                                 + QStringLiteral(").  "),
                             0, QStringLiteral("Table Not Found in the schema."));
            return nullptr;
        }
        return m_dbsParent->clsTable(position);
    } catch (...) {
        ReportFailureLine(QStringLiteral("CIndex::tblParentTable::Get(") + Shared().properties.strRootName
                          + QStringLiteral(").  "));
        return nullptr;
    }
}

CView* CIndex::vewParentView() const
{
    try {
        int32_t position = 0;
        if (m_dbsParent && m_lngParentTableID > 0 && m_dbsParent->IsValidViewID(m_lngParentTableID, position))
            return m_dbsParent->clsView(position);
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::vewParentView::Get"));
        return nullptr;
    }
}

QString CIndex::strParentTableName() const
{
    try {
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view);
        if (view)
            return view->strViewName();
        return table ? table->strTableName() : QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::strParentTableName::Get"));
        return QString();
    }
}

QString CIndex::strParentObjectRootName() const
{
    try {
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view);
        if (view)
            return view->udtViewProperties().strRootName;
        return table ? table->strRootName() : QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::strParentObjectRootName::Get"));
        return QString();
    }
}

void CIndex::FindParentObject(CTable*& table, CView*& view) const
{
    table = nullptr;
    view = nullptr;
    try {
        if (!m_dbsParent || m_lngParentTableID <= 0)
            return;
        int32_t position = 0;
        if (m_dbsParent->IsValidViewID(m_lngParentTableID, position))
            view = m_dbsParent->clsView(position);
        else if (m_dbsParent->IsValidTableID(m_lngParentTableID, position))
            table = m_dbsParent->clsTable(position);
    } catch (...) {
        table = nullptr;
        view = nullptr;
        ReportFailure(QStringLiteral("CIndex::FindParentObject"));
    }
}

bool CIndex::SetParentTable(int32_t tableID)
{
    try {
        if (tableID == m_lngParentTableID)
            return true;
        // A view is taken silently; an unknown ID is reported by the table lookup.
        int32_t position = 0;
        if (m_dbsParent
            && (m_dbsParent->IsValidViewID(tableID, position) || m_dbsParent->GetTableIndexFromID(tableID) > 0)) {
            m_lngParentTableID = tableID;
            Own().columns.clear();
            NoteChange();
            UpdateIndexName(false);
            m_blnDirty = true;
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetParentTable"));
        return false;
    }
}

bool CIndex::HasValidParentTable() const
{
    try {
        int32_t position = 0;
        return m_lngParentTableID > 0 && m_dbsParent
               && (m_dbsParent->IsValidTableID(m_lngParentTableID, position)
                   || m_dbsParent->IsValidViewID(m_lngParentTableID, position));
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::HasValidParentTable"));
        return false;
    }
}

bool CIndex::PasteIndex(const CIndex* source, CDatabaseSchema* targetDocument, int32_t tableID)
{
    try {
        if (!source || !targetDocument || tableID <= 0 || targetDocument->GetTableIndexFromID(tableID) <= 0)
            return false;
        const int32_t newID = targetDocument->lngNewSchemaObjectIndex();
        SetDatabaseSchema(targetDocument, newID, false);
        m_lngParentTableID = tableID;
        m_record = source->m_record;
        m_blnBeingEdited = false;
        m_blnDirty = true;
        NoteChange();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::PasteIndex"));
        return false;
    }
}
// ---- Editors -------------------------------------------------------------------

bool CIndex::AddIndex(int32_t& tableID, bool& dialogDirty)
{
    dialogDirty = false;
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        int32_t position = 0;
        if (!m_dbsParent->IsValidTableID(tableID, position) && !m_dbsParent->IsValidViewID(tableID, position))
            tableID = 0;
        if (tableID > 0) {
            m_lngParentTableID = tableID;
            UpdateIndexName(false);
        } else {
            m_lngParentTableID = 0;
        }
        Own().properties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        NoteChange();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::AddIndex"));
        return false;
    }
    return RunIndexEditor(true, dialogDirty, QStringLiteral("CIndex::AddIndex"));
}

bool CIndex::EditIndex(bool& dialogDirty)
{
    dialogDirty = false;
    return RunIndexEditor(false, dialogDirty, QStringLiteral("CIndex::EditIndex"));
}

bool CIndex::RunIndexEditor(bool add, bool& dialogDirty, const QString& caller)
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        bool changed = false;
        const int32_t result = RunLiveEditor(AvailableDialog(TableDialogs().NewAddEditIndex(), "frmAddEditIndex"), add, m_dbsParent, m_lngIndexID, &changed);
        dialogDirty = changed;
        const bool ok = result == 1;
        if (ok)
            m_blnDirty = true;
        return ok;
    } catch (...) {
        ReportFailure(caller);
        return false;
    }
}

bool CIndex::AddIndexSilently(int32_t tableID)
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        bool result = false;
        if (m_dbsParent && m_dbsParent->IsValidTableID(tableID)) {
            m_lngParentTableID = tableID;
            IndexRecord& data = Own();
            data.properties.blnUseCustomName = false;
            data.properties.enuIndexType = 1;
            NoteChange();
            CTable* table = tblParentTable();
            const int32_t count = table ? table->lngColumnCount() : 0;
            for (int32_t i = 1; i <= count; ++i) {
                QString message;
                if (!CanIAddAnotherColumn(message))
                    continue;
                CColumn* column = table->clsColumn(i);
                if (!IsValidIndexColumnDatatype(ColumnStorageType(column->strDataType()), message))
                    continue;
                AddColumn(tableID, column->strColumnName(), i % 2 == 0 ? 1 : 0);
            }
            m_blnDirty = true;
            result = lngColumnCount() > 0;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::AddIndexSilently"));
        return false;
    }
}
