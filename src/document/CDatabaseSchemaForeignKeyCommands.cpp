// The commands over the document's foreign keys: adding one through its
// editor (inside a whole-document snapshot, so that a cancelled or refused
// key leaves nothing behind, not even the child columns its editor added),
// inserting it at a place in the creation order, moving keys in that order,
// editing one key on a backup copy, the manage dialog, and painting the
// connectors that show in the window.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaState.h"

#include "CCanvasPainter.h"
#include "CDatabaseSchemaEditingInternal.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaReferenceCountsInternal.h"
#include "CDatabaseSchemaKeysInternal.h"
#include "CDatabaseSchemaRepairInternal.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "IConnectorDrawer.h"
#include "IDatabaseSchemaWindow.h"
#include "IManageDialogs.h"
#include "ISchemaExplorer.h"
#include "enuSchemaObjectType.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

using textconstants::CRLF;

} // namespace

// The key added last by AddForeignKey or AddForeignKeySilently (empty
// and 0 after the collection is cleared).
void CDatabaseSchema::GetNewForeignKeyInformation(QString& name, int32_t& foreignKeyID) const
{
    name = m_state->strNewForeignKeyName;
    foreignKeyID = m_state->lngNewForeignKeyID;
}

bool CDatabaseSchema::AddForeignKey(int32_t childTableID, int32_t parentTableID, bool childLock)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool result = false;
    try {
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        auto made = std::make_unique<CForeignKey>();
        CForeignKey* key = made.get();
        key->SetDatabaseSchema(this, lngNewSchemaObjectIndex(), true);
        Append(std::move(made));
        if (key->AddForeignKey(childTableID, parentTableID, childLock)) {
            QString message;
            if (DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(*this, *key, message)) {
                WriteLog(QStringLiteral("CDatabaseSchema::AddForeignKey().") + CRLF + message, true);
            } else {
                const int32_t id = key->lngForeignKeyID();
                const int32_t childID = key->lngChildTableID();
                const int32_t parentID = key->lngParentTableID();
                m_state->strNewForeignKeyName = key->strForeignKeyName();
                m_state->lngNewForeignKeyID = id;
                UpdateTableReferencesPrefix(childID, true);
                int32_t tableIndex = 0;
                bool childBeingEdited = false;
                if (IsValidTableID(childID, tableIndex)) {
                    clsTable(tableIndex)->ResetColumnReferenceCounts();
                    childBeingEdited = clsTable(tableIndex)->blnBeingEdited();
                }
                if (IsValidTableID(parentID, tableIndex))
                    clsTable(tableIndex)->ResetColumnReferenceCounts();
                DocumentRepair::RepairDisconnectedSchemaObjects(*this, m_udtPageSetup, true,
                                                QStringLiteral("Validating Schema Object Locations"));
                setBlnDirty(true);
                AddToNameLookup(id, key->strForeignKeyName(), QString());
                ISchemaExplorer* explorer = nullptr;
                if (GetTargetFormSchemaExplorer(explorer) && explorer)
                    explorer->AddSchemaExplorerObjectName(enuSchemaObjectForeignKey, id, key->strForeignKeyName(),
                                                          !childBeingEdited);
                result = true;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddForeignKey"));
        result = false;
    }
    // A key not kept takes with it whatever its editor did; the ID counter
    // comes back with the rest.
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, false, false);
    return result;
}

// AddForeignKey, then the new key moved next to the key with the
// reference ID (before it, or after it with after; below 1: it stays
// last); with gotoKey the new key is gone to. The Cut, Copy, Paste and
// Format commands are refreshed in every case.
bool CDatabaseSchema::InsertForeignKeyByCreationOrder(int32_t referenceID, bool after, int32_t childTableID,
                                                      int32_t parentTableID, bool gotoKey, bool childLock)
{
    bool result = false;
    try {
        result = AddForeignKey(childTableID, parentTableID, childLock);
        if (result) {
            const int32_t last = lngForeignKeyCount();
            int32_t target = last;
            if (referenceID > 0) {
                const int32_t referenceIndex = GetForeignKeyIndexFromID(referenceID);
                if (referenceIndex > 0) {
                    target = after ? referenceIndex + 1 : referenceIndex;
                    MoveForeignKeyCreationOrder(last, target);
                }
            }
            if (gotoKey) {
                if (const CForeignKey* key = clsForeignKey(target)) {
                    int32_t kind = enuSchemaObjectForeignKey;
                    SchemaGotoObject(key->lngForeignKeyID(), kind);
                }
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InsertForeignKeyByCreationOrder"));
        result = false;
    }
    ConfigureCutCopyPastFunctionality();
    ConfigureFormatFunctionality();
    return result;
}

// Moves the key at one slot to another, the keys between shifting one
// slot toward where it came from; then the moved key's child prefix, the
// ordinals between its two tables, the explorer and the changed flag. A
// slot outside 1 to the count changes nothing and answers false.
bool CDatabaseSchema::MoveForeignKeyCreationOrder(int32_t fromIndex, int32_t toIndex)
{
    try {
        if (!m_clsForeignKeys.Move(fromIndex, toIndex))
            return false;
        // The keys of each table follow the collection order.
        RaiseChangeCounter();
        DocumentLookups::RelistForeignKeys(*this);
        const CForeignKey* moved = m_clsForeignKeys.Item(toIndex);
        const int32_t childTableID = moved->lngChildTableID();
        const int32_t parentTableID = moved->lngParentTableID();
        UpdateTableReferencesPrefix(childTableID, true);
        DocumentReferenceCounts::ResetForeignKeyReferenceCounts(*this, childTableID, parentTableID);
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer) && explorer)
            explorer->LoadSchemaExplorer(true);
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveForeignKeyCreationOrder"));
        return false;
    }
}

// The key alone is backed up and copied back unless the editor ends with OK;
// OK answers true also without a change. A new full name regenerates every
// dependent name and is told to the name index and the explorer.
bool CDatabaseSchema::EditForeignKey(int32_t foreignKeyID, QString& name)
{
    try {
        const int32_t position = GetForeignKeyIndexFromID(foreignKeyID);
        if (position == 0)
            return false;
        CForeignKey* key = clsForeignKey(position);
        return schemaediting::EditOnBackupCopy(
            *key, [this](CForeignKey& target, const CForeignKey& source) { target.CopyForeignKey(&source, this); },
            [&] {
                const QString before = key->strForeignKeyName();
                if (!key->EditForeignKey())
                    return false;
                if (!IsSameText(key->strForeignKeyName(), before, 0)) {
                    UpdateAllReferenceNames(false, true, false);
                    SyncronizeObjectName(enuSchemaObjectForeignKey, foreignKeyID, key->strForeignKeyName(), QString(),
                                         false);
                }
                name = key->strForeignKeyName();
                int32_t tableIndex = 0;
                if (IsValidTableID(key->lngParentTableID(), tableIndex))
                    clsTable(tableIndex)->ResetColumnReferenceCounts();
                if (IsValidTableID(key->lngChildTableID(), tableIndex))
                    clsTable(tableIndex)->ResetColumnReferenceCounts();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditForeignKey"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditForeignKey"));
        return false;
    }
}

// The manager of foreign keys over the live document; everything done in
// it is kept only when it ends with OK after a change.
bool CDatabaseSchema::ManageForeignKeys()
{
    return schemaediting::RunInsideSnapshot(
        *this, [this] { return RunManageDialog(enuManageDialog::ForeignKeys, this) == 1; },
        QStringLiteral("CDatabaseSchema::ManageForeignKeys"));
}

// Paints the connectors of the keys any part of which shows in the
// window, in creation order (none without a window). The glyph flag
// empties the connector drawer's glyph cache first.
void CDatabaseSchema::DrawForeignKeys(bool freeGlyphCache)
{
    try {
        if (freeGlyphCache)
            ConnectorDrawer().Clear();
        if (!m_frmTarget)
            return;
        // One painter on the canvas serves every connector of the pass.
        const CCanvasPainter canvas(this);
        for (const CForeignKey* key : m_clsForeignKeys) {
            if (m_frmTarget->IsRectangleInVisibleClientArea(key->GetBoundingRectangle(), false))
                key->DrawForeignKey();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DrawForeignKeys"));
    }
}
