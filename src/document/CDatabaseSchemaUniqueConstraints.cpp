// The document's unique constraints: the collection in creation order with
// its lookups and the record of the constraint added last, the clustering
// rules as far as unique constraints take part, snapshot copies, the
// UniqueConstraints container of the document file, and the commands that
// add, edit, manage and delete constraints (a constraint goes together with
// the foreign keys that reference it).
//
// The foreign keys' side of a constraint whose columns change stays with the
// key operations in CDatabaseSchemaKeys.cpp.
//
// The constraints of each table are kept filed in collection order, so that
// counting a table's constraints (for every index loaded or added) visits
// that table's constraints and not every constraint of the document. The map
// is rebuilt from the collection when stale (after a clear, a copy or a
// restore); in between, appended and removed constraints are filed and
// dropped as they come, and a constraint that reports a new table is filed
// again at once under the same ordinal.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaClusteringInternal.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaEditingInternal.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaKeysInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "IManageDialogs.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace {

using textconstants::CRLF;

} // namespace

using schemaediting::EditInsideSnapshot;
using schemaediting::RunInsideSnapshot;

// ---- Collection ------------------------------------------------------------------------

CUniqueConstraint* CDatabaseSchema::clsUniqueConstraint(int32_t index) const
{
    return ItemOrFailure(m_clsUniqueConstraints, index, QStringLiteral("CDatabaseSchema::clsUniqueConstraint::Get"),
                         true);
}

int32_t CDatabaseSchema::GetUniqueConstraintIndexFromID(int32_t uniqueConstraintID) const
{
    return IndexFromIDOrReport(*this, m_clsUniqueConstraints, uniqueConstraintID,
                               QStringLiteral("CDatabaseSchema::GetUniqueConstraintIndexFromID"),
                               QStringLiteral("Unique Constraint"));
}

bool CDatabaseSchema::IsValidUniqueConstraintID(int32_t uniqueConstraintID, int32_t& index) const
{
    return m_clsUniqueConstraints.IsValidID(uniqueConstraintID, index);
}

CUniqueConstraint* DocumentKeys::GetUniqueConstraintFromName(const CDatabaseSchema& document, const QString& name,
                                                             bool compareFullNames, int32_t excludeID)
{
    try {
        int32_t i = 0;
        for (CUniqueConstraint* constraint : document.m_clsUniqueConstraints) {
            const QString candidate = compareFullNames ? constraint->strUniqueConstraintName()
                                                          : constraint->udtUniqueConstraintProperties().strRootName;
            if (IsSameText(candidate, name, 1) && constraint->lngUniqueConstraintID() != excludeID)
                return constraint;
            CatchUp(++i, 25);
        }
        if (!document.m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetUniqueConstraintFromName().  Error.") + CRLF
                         + QStringLiteral("Unique Constraint Not Found: ") + name,
                     true);
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetUniqueConstraintFromName"));
        return nullptr;
    }
}

bool CDatabaseSchema::DoesTableHaveAUniqueColumn(int32_t tableID, int32_t& index) const
{
    index = 0;
    try {
        if (GetTableIndexFromID(tableID) <= 0)
            return false;
        int32_t i = 0;
        for (const CUniqueConstraint* constraint : m_clsUniqueConstraints) {
            ++i;
            if (constraint->lngParentTableID() == tableID) {
                index = i;
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DoesTableHaveAUniqueColumn"));
        return false;
    }
}

void CDatabaseSchema::GetNewUniqueConstraintInformation(QString& name, int32_t& uniqueConstraintID) const
{
    name = m_state->strNewUniqueConstraintName;
    uniqueConstraintID = m_state->lngNewUniqueConstraintID;
}

// ---- Clustering ------------------------------------------------------------------------

int32_t CDatabaseSchema::GetNonClusteredUniqueConstraintCount(int32_t tableID) const
{
    try {
        int32_t count = 0;
        for (const CUniqueConstraint* constraint : UniqueConstraintsOfTable(tableID))
            if (constraint->enuIndexType() == 1)
                ++count;
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetNonClusteredUniqueConstraintCount"));
        return 0;
    }
}

bool DocumentClustering::IsTableReferencedByClusteredUniqueConstraint(CDatabaseSchema& document, int32_t tableID,
                                                                   bool includeUniqueConstraints)
{
    try {
        for (const CUniqueConstraint* constraint : document.UniqueConstraintsOfTable(tableID)) {
            if (constraint->blnBeingEdited() && !includeUniqueConstraints)
                continue;
            if (constraint->enuIndexType() == 0)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsTableReferencedByClusteredUniqueConstraint"));
        return true;
    }
}

bool DocumentClustering::MakeTableUniqueConstraintIndexesNonClustered(CDatabaseSchema& document, int32_t tableID,
                                                                   bool includeUniqueConstraints)
{
    bool result = true;
    try {
        for (CUniqueConstraint* constraint : document.m_clsUniqueConstraints) {
            if (!result)
                break;
            if (constraint->lngParentTableID() != tableID)
                continue;
            if (constraint->blnBeingEdited() && !includeUniqueConstraints)
                continue;
            result = constraint->SetIndexType(1, false, true);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MakeTableUniqueConstraintIndexesNonClustered"));
        result = false;
    }
    return result;
}

// ---- Adding, editing and managing ------------------------------------------------------------

// The editor works on the live constraint; anything but OK within the
// table's non-clustered limit puts the whole document back as it was before,
// the ID counter with it, so an abandoned constraint leaves no trace (also
// none of what the editor changed on other objects).
// Adds a constraint through its editor (tableID 0 or less: none chosen
// yet). Cancel, or a constraint over the table's non-clustered limit
// ("Action Canceled."), puts the whole document back, the ID included.
bool CDatabaseSchema::AddUniqueConstraint(int32_t tableID)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        auto made = std::make_unique<CUniqueConstraint>();
        CUniqueConstraint* constraint = made.get();
        const int32_t constraintID = lngNewSchemaObjectIndex();
        constraint->SetDatabaseSchema(this, constraintID, true);
        Append(std::move(made));

        bool changed = false;
        const bool accepted = constraint->AddUniqueConstraint(tableID, changed)
                              && !IsNonClusteredIndexCountAboveMaximum(constraint->lngParentTableID(), true,
                                                                       QStringLiteral("Action Canceled."));
        if (!accepted) {
            std::unique_ptr<CUniqueConstraint> abandoned = RemoveAt<CUniqueConstraint>(m_clsUniqueConstraints.IndexFromID(constraintID));
            if (abandoned)
                abandoned->Clear();
            abandoned.reset();
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
            return false;
        }
        snapshot.reset();

        m_state->strNewUniqueConstraintName = constraint->strUniqueConstraintName();
        m_state->lngNewUniqueConstraintID = constraintID;
        const int32_t parentTableID = constraint->lngParentTableID();
        bool tableBeingEdited = false;
        int32_t tableIndex = 0;
        if (IsValidTableID(parentTableID, tableIndex)) {
            CTable* table = clsTable(tableIndex);
            tableBeingEdited = table->blnBeingEdited();
            table->ResetColumnReferenceCounts();
            table->DeleteDisplayBuffer();
            RepairTableEndPointLocation(parentTableID);
        }
        setBlnDirty(true);
        AddToNameLookup(constraintID, constraint->strUniqueConstraintName(), QString());
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->AddSchemaExplorerObjectName(enuSchemaObjectUniqueConstraint, constraintID,
                                                  constraint->strUniqueConstraintName(), !tableBeingEdited);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddUniqueConstraint"));
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

// Inside a whole-document snapshot put back on every end but OK.
// Edits one constraint inside a whole-document snapshot put back unless
// OK; on OK the name holds the constraint's full name.
bool CDatabaseSchema::EditUniqueConstraint(int32_t uniqueConstraintID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidUniqueConstraintID(uniqueConstraintID, position))
            return false;
        CUniqueConstraint* constraint = clsUniqueConstraint(position);
        return EditInsideSnapshot(
            *this,
            [&] {
                bool changed = false;
                if (!constraint->EditUniqueConstraint(changed))
                    return false;
                if (changed) {
                    UpdateAllReferenceNames(false, true, false);
                    SyncronizeObjectName(enuSchemaObjectUniqueConstraint, uniqueConstraintID,
                                         constraint->strUniqueConstraintName(), QString(), false);
                }
                name = constraint->strUniqueConstraintName();
                if (CTable* table = constraint->tblParentTable())
                    table->ResetColumnReferenceCounts();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditUniqueConstraint"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditUniqueConstraint"));
        return false;
    }
}

// The manage dialog on the live document: its changes stay only when it
// answers 1 (OK after a change).
bool CDatabaseSchema::ManageUniqueConstraints()
{
    return RunInsideSnapshot(
        *this, [this] { return RunManageDialog(enuManageDialog::UniqueConstraints, this) == 1; },
        QStringLiteral("CDatabaseSchema::ManageUniqueConstraints"));
}

// ---- Deleting --------------------------------------------------------------------------------

// True when a key holds the constraint's ID; with includeUnresolved also
// when a key not yet resolved (ID 0) names its root name.
bool DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(const CDatabaseSchema& document,
                                                                int32_t uniqueConstraintID, bool includeUnresolved)
{
    try {
        // A key holding the ID answers; with includeUnresolved, so does a
        // key resolved to no constraint (0) under the constraint's root name.
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            if (key->lngConstraintID() == uniqueConstraintID)
                return true;
        }
        if (!includeUnresolved)
            return false;
        int32_t index = 0;
        if (!document.IsValidUniqueConstraintID(uniqueConstraintID, index))
            return false;
        const QString rootName =
            document.m_clsUniqueConstraints.Item(index)->udtUniqueConstraintProperties().strRootName;
        if (rootName.isEmpty())
            return false;
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            if (key->lngConstraintID() == 0 && IsSameText(key->strConstraintRootName(), rootName, 1))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsUniqueConstraintReferencedByForeignKey"));
        return false;
    }
}

bool DocumentDeleting::ConfirmDeleteUniqueConstraint(CDatabaseSchema& document, bool confirm,
                                                     int32_t uniqueConstraintID, const QString& name)
{
    if (!confirm)
        return true;
    try {
        QString prompt = QStringLiteral("Delete Unique Constraint: ") + name + CRLF;
        if (DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(document, uniqueConstraintID, false))
            prompt += CRLF + QStringLiteral("One or more Foreign Key Constraints depend on this Unique Constraint.") + CRLF
                      + QStringLiteral("These Foreign Keys will also be deleted if you continue.") + CRLF + CRLF;
        prompt += CRLF + QStringLiteral("Are you sure?");
        const int answer =
            MsgBox(prompt, vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Delete Unique Constraint"));
        document.RefreshTarget();
        return answer == vbYes;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteUniqueConstraint"));
        return false;
    }
}

// The constraint goes only after every key that references it; when a key
// cannot be deleted the snapshot (when asked for) puts the keys back. On
// return confirm is false only when the user answered No.
// Deletes a constraint with the foreign keys that reference it. confirm
// asks one Yes/No question (No the default) that says whether keys go
// with it; on return it is false only after No. With takeSnapshot the
// document is put back when a key cannot be deleted.
bool CDatabaseSchema::DeleteUniqueConstraint(int32_t uniqueConstraintID, bool& confirm, bool takeSnapshot)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool result = false;
    try {
        const int32_t index = GetUniqueConstraintIndexFromID(uniqueConstraintID);
        if (index == 0)
            return false;
        CUniqueConstraint* constraint = clsUniqueConstraint(index);
        if (!DocumentDeleting::ConfirmDeleteUniqueConstraint(*this, confirm, uniqueConstraintID, constraint->strUniqueConstraintName())) {
            confirm = false;
            return false;
        }
        confirm = true;
        if (takeSnapshot)
            snapshot = TakeSnapshot();
        if (DocumentDeleting::DeleteForeignKeysUsingUniqueConstraint(*this, uniqueConstraintID, false)) {
            // The keys' deletions may have moved the constraint.
            constraint = clsUniqueConstraint(GetUniqueConstraintIndexFromID(uniqueConstraintID));
            if (!constraint)
                RaiseObjectNotSet();
            const int32_t tableID = constraint->HasValidParentTable() ? constraint->lngParentTableID() : 0;
            DeleteNameLookupObject(uniqueConstraintID);
            std::unique_ptr<CUniqueConstraint> removed =
                RemoveAt<CUniqueConstraint>(m_clsUniqueConstraints.IndexFromID(uniqueConstraintID));
            if (removed)
                removed->Clear();
            removed.reset();
            int32_t tableIndex = 0;
            if (tableID > 0 && IsValidTableID(tableID, tableIndex)) {
                clsTable(tableIndex)->ResetColumnReferenceCounts();
                clsTable(tableIndex)->DeleteDisplayBuffer();
                RepairTableEndPointLocation(tableID);
            }
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->RemoveSchemaExplorerObject(enuSchemaObjectUniqueConstraint, uniqueConstraintID);
            setBlnDirty(true);
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteUniqueConstraint"));
        result = false;
    }
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    return result;
}

// Front to back, reading the count afresh: after a deletion the same
// position holds the next key. Each key is asked with the flag as given and
// takes its own snapshot; the first failure ends the walk.
bool DocumentDeleting::DeleteForeignKeysUsingUniqueConstraint(CDatabaseSchema& document,
                                                              int32_t uniqueConstraintID, bool confirm)
{
    try {
        bool result = true;
        int32_t position = 1;
        while (position <= document.lngForeignKeyCount()) {
            const CForeignKey* key = document.m_clsForeignKeys.Item(position);
            if (key->lngConstraintID() != uniqueConstraintID) {
                ++position;
                continue;
            }
            bool keyConfirm = confirm;
            result = document.DeleteForeignKey(key->lngForeignKeyID(), keyConfirm, true, true);
            if (!result)
                break;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteForeignKeysUsingUniqueConstraint"));
        return false;
    }
}

// Every unique constraint of a table, from the last to the first, without
// questions or snapshots (the caller holds one); the first failure ends the
// walk.
bool CDatabaseSchema::DeleteUniqueConstraintByParentObjectID(int32_t tableID)
{
    try {
        bool result = true;
        for (int32_t i = lngUniqueConstraintCount(); i >= 1 && result; --i) {
            const CUniqueConstraint* constraint =
                i <= lngUniqueConstraintCount() ? m_clsUniqueConstraints.Item(i) : nullptr;
            if (constraint && constraint->lngParentTableID() == tableID) {
                bool confirm = false;
                result = DeleteUniqueConstraint(constraint->lngUniqueConstraintID(), confirm, false);
            }
            CatchUp(i, 25);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteUniqueConstraintByParentObjectID"));
        return false;
    }
}

// ---- Snapshots -------------------------------------------------------------------------

void DocumentSnapshot::CopyUniqueConstraints(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        document.ClearUniqueConstraints();
        AppendSchemaObjectCopies(document.m_clsUniqueConstraints, source.m_clsUniqueConstraints, &document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyUniqueConstraints"));
    }
}

void CDatabaseSchema::ClearUniqueConstraints()
{
    RaiseChangeCounter();
    m_clsUniqueConstraints.Clear();
    m_state->strNewUniqueConstraintName.clear();
    m_state->lngNewUniqueConstraintID = 0;
}

void DocumentSnapshot::RestoreUniqueConstraints(CDatabaseSchema& document, const CDatabaseSchema& snapshot)
{
    try {
        document.RaiseChangeCounter();
        RefillSchemaObjects(document.m_clsUniqueConstraints, snapshot.m_clsUniqueConstraints, &document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreUniqueConstraints"));
    }
}

// ---- The UniqueConstraints container of the document file ------------------------------

void DocumentFileSections::LoadAllUniqueConstraints(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"),
                            QStringLiteral("UniqueConstraint"),
                            QStringLiteral("CDatabaseSchema::LoadAllUniqueConstraints( )."),
                            [&](const pugi::xml_node& element) {
                                DocumentFileSections::LoadUniqueConstraint(document, element);
                                CatchUpAtMostEvery(document.lngUniqueConstraintCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllUniqueConstraints"));
    }
}

void DocumentFileSections::LoadUniqueConstraint(CDatabaseSchema& document, const pugi::xml_node& element)
{
    try {
        auto constraint = std::make_unique<CUniqueConstraint>();
        const int32_t constraintID = document.lngNewSchemaObjectIndex();
        constraint->SetDatabaseSchema(&document, constraintID, true);
        if (!constraint->LoadUniqueConstraintFromXMLNode(element)) {
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, constraintID);
            return;
        }
        CUniqueConstraint* loaded = constraint.get();
        const int32_t position = document.Append(std::move(constraint));
        if (document.IsNonClusteredIndexCountAboveMaximum(
                loaded->lngParentTableID(), true,
                QStringLiteral("Unique Constraint will be dropped: ") + loaded->strUniqueConstraintName())) {
            std::unique_ptr<CUniqueConstraint> dropped = document.RemoveAt<CUniqueConstraint>(position);
            if (dropped) {
                document.DeleteNameLookupObject(dropped->lngUniqueConstraintID());
                dropped->Clear();
            }
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, constraintID);
            return;
        }
        document.AddToNameLookup(loaded->lngUniqueConstraintID(), loaded->strUniqueConstraintName(), QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadUniqueConstraint"));
    }
}

bool DocumentFileSections::SaveAllUniqueConstraints(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                                               const QString& statusText)
{
    try {
        return WriteObjectContainer(parent, indentation, QStringLiteral("Unique Constraints"),
                                    QStringLiteral("UniqueConstraints"), statusText, document.m_clsUniqueConstraints,
                                    [](CUniqueConstraint& constraint, pugi::xml_node container, const QString& indent) {
                                        return constraint.SaveUniqueConstraint(container, indent);
                                    });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllUniqueConstraints"));
        return false;
    }
}
