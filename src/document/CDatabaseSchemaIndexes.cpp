// The document's index collection: access, the duplicate-name test, deleting,
// the limit of non-clustered structures per table, column substitution and
// the "Indexes" container.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CColumn.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaEditingInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IManageDialogs.h"
#include "ISchemaExplorer.h"
#include "ITableIndexListTarget.h"
#include "IUserInterface.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {
using textconstants::CRLF;
}

CIndex* CDatabaseSchema::clsIndex(int32_t index) const
{
    return ItemOrFailure(m_clsIndexes, index, QStringLiteral("CDatabaseSchema::clsIndex::Get"), false);
}

int32_t CDatabaseSchema::GetIndexIndexFromID(int32_t indexID) const
{
    return IndexFromIDOrReport(*this, m_clsIndexes, indexID, QStringLiteral("CDatabaseSchema::GetIndexIndexFromID"),
                               QStringLiteral("Index"));
}

bool CDatabaseSchema::IsValidIndexID(int32_t indexID, int32_t& position) const
{
    return m_clsIndexes.IsValidID(indexID, position);
}

// True when an index other than the one with indexID has a full name
// alike to indexName (letter case ignored as IsSameText mode 1 does).
bool CDatabaseSchema::IsDuplicateIndexName(const QString& indexName, int32_t indexID) const
{
    try {
        DocumentLookups::RefreshIndexLookups(*this);
        const SameTextLookupKey key(indexName);
        const auto [first, last] = DocumentLookups::Of(*this).indexes.byName.equal_range(key.key());
        return std::any_of(first, last, [indexID](const CIndex* index) { return index->lngIndexID() != indexID; });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateIndexName"));
        return false;
    }
}

void CDatabaseSchema::RaiseChangeCounter(const CIndex* changed) const
{
    CDatabaseSchemaLookups::IndexLookups& indexes = DocumentLookups::Of(*this).indexes;
    const bool current = indexes.byTable.lngBuiltAt == m_lngChangeCounter;
    ++m_lngChangeCounter;
    if (!current)
        return;
    // While the look-ups are up to date every index of the collection is
    // listed: an index that is not (one being read, before it is appended)
    // changes nothing they hold.
    if (indexes.listed.contains(changed))
        indexes.changed.push_back(changed);
    indexes.byTable.lngBuiltAt = m_lngChangeCounter;
}

std::vector<CIndex*> DocumentLookups::IndexesOfTable(const CDatabaseSchema& document, int32_t tableID)
{
    return IndexTableList(document, tableID);
}

const std::vector<CIndex*>& DocumentLookups::IndexTableList(const CDatabaseSchema& document, int32_t tableID)
{
    RefreshIndexLookups(document);
    return Of(document).indexes.byTable.Of(tableID);
}

void DocumentLookups::RefreshIndexLookups(const CDatabaseSchema& document)
{
    CDatabaseSchemaLookups::IndexLookups& indexes = Of(document).indexes;
    const uint64_t stamp = document.m_clsNamingConvention ? document.m_clsNamingConvention->lngItemsStamp() : 0;
    const auto list = [&indexes](CIndex* index, bool atEnd) {
        const QString key = SameTextKey(index->strIndexName());
        const int32_t tableID = index->lngParentTableID();
        indexes.byName.insert(key, index);
        if (atEnd)
            indexes.byTable.lists[tableID].push_back(index);
        indexes.listed.insert(index, CDatabaseSchemaLookups::IndexLookups::Listed{key, tableID});
    };
    // Takes every listed index again: false when one moved to another table
    // while it is not the last of the collection (its place in its new
    // table's list is not known without a build).
    const auto takeChanged = [&]() {
        const CIndex* last = document.m_clsIndexes.Item(document.m_clsIndexes.Count());
        for (size_t i = 0; i < indexes.changed.size(); ++i) {
            const CIndex* changed = indexes.changed[i];
            const auto found = indexes.listed.find(changed);
            // Only indexes of the collection are listed: the pointer is live.
            CIndex* index = const_cast<CIndex*>(changed);
            if (found == indexes.listed.end())
                continue;
            if (found.value().blnAppended) {
                indexes.listed.erase(found);
                list(index, true);
                continue;
            }
            const int32_t tableID = index->lngParentTableID();
            const bool moved = tableID != found.value().lngTableID;
            if (moved && index != last)
                return false;
            indexes.byName.remove(found.value().strKey, index);
            if (moved) {
                auto& previous = indexes.byTable.lists[found.value().lngTableID];
                previous.erase(std::remove(previous.begin(), previous.end(), index), previous.end());
                if (previous.empty())
                    indexes.byTable.lists.remove(found.value().lngTableID);
            }
            indexes.listed.erase(found);
            list(index, moved);
        }
        return true;
    };
    if (indexes.byTable.lngBuiltAt == document.m_lngChangeCounter && indexes.lngConventionStamp == stamp) {
        // Naming an index below moves no counter: the list is read to its end.
        const bool taken = takeChanged();
        indexes.changed.clear();
        if (taken)
            return;
    }
    indexes.changed.clear();
    indexes.byName.clear();
    indexes.byTable.lists.clear();
    indexes.listed.clear();
    // Room for every index at once: the hashes do not grow index by index.
    indexes.byName.reserve(document.m_clsIndexes.Count());
    indexes.listed.reserve(document.m_clsIndexes.Count());
    for (CIndex* index : document.m_clsIndexes)
        list(index, true);
    indexes.byTable.lngBuiltAt = document.m_lngChangeCounter;
    indexes.lngConventionStamp = stamp;
}

int32_t DocumentLookups::AppendIndex(CDatabaseSchema& document, std::unique_ptr<CIndex> index)
{
    CDatabaseSchemaLookups::IndexLookups& indexes = Of(document).indexes;
    const bool current = indexes.byTable.lngBuiltAt == document.m_lngChangeCounter;
    ++document.m_lngChangeCounter;
    const CIndex* appended = index.get();
    const int32_t position = document.m_clsIndexes.Append(std::move(index));
    if (current && appended) {
        CDatabaseSchemaLookups::IndexLookups::Listed pending;
        pending.blnAppended = true;
        indexes.listed.insert(appended, pending);
        indexes.changed.push_back(appended);
        indexes.byTable.lngBuiltAt = document.m_lngChangeCounter;
    }
    return position;
}

std::unique_ptr<CIndex> DocumentLookups::RemoveIndexAt(CDatabaseSchema& document, int32_t index)
{
    CDatabaseSchemaLookups::IndexLookups& indexes = Of(document).indexes;
    const bool current = indexes.byTable.lngBuiltAt == document.m_lngChangeCounter;
    ++document.m_lngChangeCounter;
    std::unique_ptr<CIndex> removed = document.m_clsIndexes.RemoveAt(index);
    if (removed && current) {
        // Taken out of the look-ups at once: they stay up to date.
        const CIndex* gone = removed.get();
        indexes.changed.erase(std::remove(indexes.changed.begin(), indexes.changed.end(), gone),
                              indexes.changed.end());
        const auto found = indexes.listed.find(gone);
        if (found != indexes.listed.end() && !found.value().blnAppended) {
            indexes.byName.remove(found.value().strKey, const_cast<CIndex*>(gone));
            auto& list = indexes.byTable.lists[found.value().lngTableID];
            list.erase(std::remove(list.begin(), list.end(), gone), list.end());
            if (list.empty())
                indexes.byTable.lists.remove(found.value().lngTableID);
        }
        if (found != indexes.listed.end())
            indexes.listed.erase(found);
        indexes.byTable.lngBuiltAt = document.m_lngChangeCounter;
    }
    return removed;
}

void CDatabaseSchema::GetNewIndexInformation(QString& name, int32_t& indexID) const
{
    name = m_state->strNewIndexName;
    indexID = m_state->lngNewIndexID;
}

void DocumentAdding::SetNewIndexInformation(CDatabaseSchema& document, const QString& name, int32_t indexID)
{
    document.m_state->strNewIndexName = name;
    document.m_state->lngNewIndexID = indexID;
}

// Adds an index through its editor inside a whole-document snapshot:
// OK within the non-clustered limit keeps it (the index added last, the
// table recounts, an explorer node selected only while the table editor
// is closed); a Cancel after editor changes or a limit refusal puts the
// document back, a Cancel without changes removes the index and gives
// its ID back. tableID: the table (or view) offered; 0 lets the editor
// choose.
bool CDatabaseSchema::AddIndex(int32_t tableID)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        // The editor works on the live document (a new clustered index
        // demotes the table's other clustered objects at once): the snapshot
        // puts all of that back.
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        auto made = std::make_unique<CIndex>();
        CIndex* index = made.get();
        const int32_t indexID = lngNewSchemaObjectIndex();
        index->SetDatabaseSchema(this, indexID, true);
        Append(std::move(made));
        int32_t chosenID = tableID;
        bool dialogDirty = false;
        const bool accepted = index->AddIndex(chosenID, dialogDirty);
        if (accepted
            && !IsNonClusteredIndexCountAboveMaximum(index->lngParentTableID(), true,
                                                     QStringLiteral("Action Canceled."))) {
            const QString name = index->strIndexName();
            DocumentAdding::SetNewIndexInformation(*this, name, indexID);
            bool tableOpen = false;
            int32_t tablePosition = 0;
            if (IsValidTableID(index->lngParentTableID(), tablePosition)) {
                CTable* table = clsTable(tablePosition);
                table->ResetColumnReferenceCounts();
                tableOpen = table->blnBeingEdited();
            }
            m_blnDirty = true;
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->AddSchemaExplorerObjectName(enuSchemaObjectIndex, indexID, name, !tableOpen);
            return true;
        }
        if (dialogDirty || accepted) {
            // The restore also puts the ID counter back and releases the new
            // index with the rest of what the editor did.
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->LoadSchemaExplorer(true);
        } else {
            std::unique_ptr<CIndex> removed = RemoveAt<CIndex>(m_clsIndexes.IndexFromID(indexID));
            if (removed)
                removed->Clear();
            DocumentLoading::ReleaseLastSchemaObjectIndex(*this);
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddIndex"));
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

bool CDatabaseSchema::ManageIndexes()
{
    return schemaediting::RunInsideSnapshot(
        *this, [this] { return RunManageDialog(enuManageDialog::Indexes, this) == 1; },
        QStringLiteral("CDatabaseSchema::ManageIndexes"));
}

namespace {

// The table editor's index list: one row per index of the table in
// collection order (name, "Clustered" or "NonClustered", the ID; the
// tooltip name " - " type). With keepSelection the selected position and
// the top row stay (the last row when the list got shorter); otherwise
// the first row is selected.
void InitializeListViewForLoadingTableIndexes(ITableIndexListTarget* target)
{
    try {
        if (!target)
            return;
        target->SetReportStyle();
        if (target->HeaderCount() == 2)
            target->SetHeaderTexts(QStringLiteral("Index Name"), QStringLiteral("Index Type"));
        else
            target->ReplaceHeaders(QStringLiteral("Index Name"), target->Width() - 1600, QStringLiteral("Index Type"),
                                   1510);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeListViewForLoadingTableIndexes"));
    }
}

void LoadTableIndexListItems(const CDatabaseSchema& document, int32_t tableID, ITableIndexListTarget* target)
{
    if (!target)
        return;
    target->BeginUpdate();
    const auto thaw = qScopeGuard([target] { target->EndUpdate(); });
    try {
        InitializeListViewForLoadingTableIndexes(target);
        target->Clear();
        for (CIndex* index : document.Indexes()) {
            if (index->lngParentTableID() != tableID)
                continue;
            const QString name = index->strIndexName();
            const QString type = index->udtIndexProperties().enuIndexType == 0 ? QStringLiteral("Clustered")
                                                                               : QStringLiteral("NonClustered");
            target->AddRow(name, type, QString::number(index->lngIndexID()), name + QStringLiteral(" - ") + type);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadTableIndexListItems"));
    }
}

} // namespace

void CDatabaseSchema::LoadTableIndexesIntoListView(int32_t tableID, ITableIndexListTarget* target, bool keepSelection)
{
    try {
        if (!target)
            return;
        int32_t topRow = 0;
        int32_t selectedRow = 0;
        if (keepSelection) {
            topRow = target->TopRow();
            selectedRow = target->SelectedRow();
        }
        LoadTableIndexListItems(*this, tableID, target);
        const int32_t count = target->RowCount();
        if (count == 0)
            return;
        target->SelectRow(std::clamp(selectedRow, 1, count), std::clamp(topRow, 1, count));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadTableIndexesIntoListView"));
    }
}

bool DocumentDeleting::ConfirmDeleteIndex(CDatabaseSchema& document, bool confirm, const QString& name)
{
    try {
        if (!confirm)
            return true;
        const int answer = MsgBox(QStringLiteral("Delete Index: ") + name + CRLF + QStringLiteral("Are you sure?"),
                                  vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Delete Index"));
        UserInterface().ProcessEvents();
        return answer == vbYes;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteIndex"));
        return false;
    }
}

bool CDatabaseSchema::DeleteIndex(int32_t indexID, bool confirm)
{
    try {
        const int32_t position = GetIndexIndexFromID(indexID);
        if (position <= 0)
            return false;
        CIndex* index = clsIndex(position);
        if (!DocumentDeleting::ConfirmDeleteIndex(*this, confirm, index->strIndexName()))
            return false;
        const int32_t tableID = index->HasValidParentTable() ? index->lngParentTableID() : 0;
        // Callers may be running inside the index itself (its last column
        // went): the object is released here and not touched again.
        std::unique_ptr<CIndex> removed = RemoveAt<CIndex>(position);
        removed.reset();
        if (tableID > 0) {
            int32_t tablePosition = 0;
            if (IsValidTableID(tableID, tablePosition))
                clsTable(tablePosition)->ResetColumnReferenceCounts();
        }
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->RemoveSchemaExplorerObject(enuSchemaObjectIndex, indexID);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteIndex"));
        return false;
    }
}

// Every index of a table or view, from the last to the first, without
// questions; the first failure ends the walk.
bool DocumentDeleting::DeleteIndexByParentObjectID(CDatabaseSchema& document, int32_t parentObjectID)
{
    try {
        bool result = true;
        for (int32_t i = document.lngIndexCount(); i >= 1 && result; --i) {
            const CIndex* index = document.m_clsIndexes.Item(i);
            if (index && index->lngParentTableID() == parentObjectID)
                result = document.DeleteIndex(index->lngIndexID(), false);
            CatchUp(i, 25);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteIndexByParentObjectID"));
        return false;
    }
}

// The table's primary key and non-clustered unique constraints, or
// nothing for a view, as GetNonClusteredIndexCount counts them beside
// the indexes (position and isTable as it sets them).
int32_t DocumentLookups::NonClusteredCountBesideIndexes(CDatabaseSchema& document, int32_t parentObjectID,
                                                        int32_t& position, bool& isTable)
{
    position = 0;
    if (document.IsValidTableID(parentObjectID, position)) {
        isTable = true;
        // The primary key counts by its stored type, also while the table
        // editor has the table open.
        return (document.m_clsTables.Item(position)->enuPrimaryKeyIndexType() == 0 ? 0 : 1)
               + document.GetNonClusteredUniqueConstraintCount(parentObjectID);
    }
    // A view has no primary key; its own lookup reports an unknown ID.
    isTable = false;
    position = document.GetViewIndexFromID(parentObjectID);
    return 0;
}

int32_t CDatabaseSchema::GetNonClusteredIndexCount(int32_t parentObjectID, int32_t& position, bool& isTable)
{
    int32_t count = 0;
    position = 0;
    try {
        count = DocumentLookups::NonClusteredCountBesideIndexes(*this, parentObjectID, position, isTable);
        for (const CIndex* index : DocumentLookups::IndexTableList(*this, parentObjectID)) {
            if (index->enuIndexType() == 1)
                ++count;
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetNonClusteredIndexCount"));
        return count;
    }
}

bool CDatabaseSchema::IsNonClusteredIndexCountAboveMaximum(int32_t parentObjectID, bool show,
                                                           const QString& closingText)
{
    try {
        return DocumentLookups::IsNonClusteredCountAboveMaximum(
            *this, parentObjectID, DocumentLookups::IndexTableList(*this, parentObjectID), show, closingText);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsNonClusteredIndexCountAboveMaximum"));
        return false;
    }
}

bool DocumentLookups::IsNonClusteredCountAboveMaximum(CDatabaseSchema& document, int32_t parentObjectID,
                                                      const std::vector<CIndex*>& indexes, bool show,
                                                      const QString& closingText)
{
    try {
        int32_t position = 0;
        bool isTable = false;
        int32_t count = 0;
        try {
            count = NonClusteredCountBesideIndexes(document, parentObjectID, position, isTable);
            // A load asks this for every index it reads: while the table's
            // indexes could not take the count above the limit even if all
            // of them were non-clustered, their types are not read.
            if (count + qsizetype(indexes.size()) <= CDatabaseSchema::MaximumNonClusteredIndexCount) {
                count += int32_t(indexes.size());
            } else {
                for (const CIndex* index : indexes) {
                    if (index->enuIndexType() == 1)
                        ++count;
                }
            }
        } catch (...) {
            ReportFailure(QStringLiteral("CDatabaseSchema::GetNonClusteredIndexCount"));
        }
        if (position == 0)
            return false;
        const bool above = count > CDatabaseSchema::MaximumNonClusteredIndexCount;
        if (above && show) {
            const QString kind = isTable ? QStringLiteral("Table") : QStringLiteral("View");
            const QString name = isTable ? document.clsTable(position)->strTableName()
                                         : document.clsView(position)->strViewName();
            WriteLog(QStringLiteral("The following ") + kind + QStringLiteral(" exceeds the ")
                         + QString::number(CDatabaseSchema::MaximumNonClusteredIndexCount)
                         + QStringLiteral(" Non-Clustered Index limit:")
                         + CRLF + QStringLiteral("    - ") + name + CRLF + CRLF + closingText,
                     true);
        }
        return above;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsNonClusteredIndexCountAboveMaximum"));
        return false;
    }
}

bool CDatabaseSchema::SubstituteTableColumnInAllIndexes(int32_t tableIndex, int32_t columnIndex,
                                                       int32_t substituteColumnIndex)
{
    try {
        CTable* table = clsTable(tableIndex);
        if (!table)
            RaiseObjectNotSet();
        const int32_t tableID = table->lngTableID();
        CColumn* column = table->clsColumn(columnIndex);
        if (!column) {
            ReportSubscriptOutOfRange(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllIndexes"));
            return false;
        }
        const QString columnName = column->strColumnName();
        for (CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(tableID, columnName)) {
                if (!index->SubstituteColumn(tableID, columnIndex, substituteColumnIndex))
                    return false;
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllIndexes"));
        return false;
    }
}

void CDatabaseSchema::LoadAllIndexes(const pugi::xml_node& container, const QString& statusText)
{
    try {
        // The collection and the filing of indexes by table make room at
        // once for every element of the container (the Index elements the
        // walk below reads, and any other element, which only makes more
        // room) instead of growing index by index. Only the nodes' types are
        // read: their names, in the file's bytes, are first read by the walk.
        int32_t elements = 0;
        for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element)
                ++elements;
        }
        if (elements > 0)
            m_clsIndexes.Reserve(lngIndexCount() + elements);
        // The non-clustered unique constraints of each table, counted once:
        // reading indexes changes no constraint.
        QHash<int32_t, int32_t> nonClusteredConstraints;
        for (const CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            if (constraint->enuIndexType() == 1)
                ++nonClusteredConstraints[constraint->lngParentTableID()];
        }
        // The indexes of each parent, filed here as they are read: the
        // limit's count needs no look-up while the collection grows.
        QHash<int32_t, std::vector<CIndex*>> filed;
        for (CIndex* index : m_clsIndexes)
            filed[index->lngParentTableID()].push_back(index);
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Index"),
                            QStringLiteral("CDatabaseSchema::LoadAllIndexes( )."), [&](const pugi::xml_node& element) {
                                DocumentFileSections::LoadIndex(*this, element, nonClusteredConstraints, filed);
                                CatchUpAtMostEvery(lngIndexCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllIndexes"));
    }
}

void DocumentFileSections::LoadIndex(CDatabaseSchema& document, const pugi::xml_node& element, const QHash<int32_t, int32_t>& nonClusteredConstraints,
                                QHash<int32_t, std::vector<CIndex*>>& filed)
{
    try {
        const int32_t indexID = document.lngNewSchemaObjectIndex();
        auto index = std::make_unique<CIndex>(&document, indexID, CIndex::ForReading{});
        if (!index->LoadIndexFromXMLNode(element)) {
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, indexID);
            return;
        }
        CIndex* loaded = index.get();
        const int32_t parentID = loaded->lngParentTableID();
        const int32_t position = document.Append(std::move(index));
        std::vector<CIndex*>& siblings = filed[parentID];
        siblings.push_back(loaded);
        // The count is taken only when the parent's indexes, a primary key
        // and its non-clustered unique constraints could together pass the
        // limit (its parent was just found: no lookup has anything to
        // report); the message's text (the index's full name) is built only
        // for an index over the limit.
        if (qsizetype(siblings.size()) + 1 + nonClusteredConstraints.value(parentID, 0) > CDatabaseSchema::MaximumNonClusteredIndexCount
            && DocumentLookups::IsNonClusteredCountAboveMaximum(document, parentID, siblings, false, QString())
            && DocumentLookups::IsNonClusteredCountAboveMaximum(document, parentID, siblings, true,
                                               QStringLiteral("Index will be dropped: ") + loaded->strIndexName())) {
            siblings.pop_back();
            std::unique_ptr<CIndex> dropped = document.RemoveAt<CIndex>(position);
            if (dropped)
                dropped->Clear();
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, indexID);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadIndex"));
    }
}

bool CDatabaseSchema::SaveAllIndexes(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(parent, indentation, QStringLiteral("Indexes"), QStringLiteral("Indexes"),
                                    statusText, m_clsIndexes,
                                    [](CIndex& index, pugi::xml_node container, const QString& indent) {
                                        return index.SaveIndex(container, indent);
                                    });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllIndexes"));
        return false;
    }
}
