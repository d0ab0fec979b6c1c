// Primary-key references prefixes: which foreign keys give a table its
// prefix (identifying keys, leaving out those that close a loop of
// prefix-carrying tables), how the prefix is built, and how a change runs
// down from a table to the tables below it, each table once per update.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPrefixesInternal.h"
#include "CDatabaseSchemaReferenceCountsInternal.h"
#include "CDatabaseSchemaState.h"

#include "CForeignKey.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// With topLevel the work lists are made here and emptied at the end;
// nested calls use them.
void CDatabaseSchema::UpdateTableReferencesPrefix(int32_t tableID, bool topLevel)
{
    int32_t previousPointer = vbDefault;
    const auto finish = qScopeGuard([&] {
        if (!topLevel)
            return;
        // Also after a failure: the work lists hold nothing between updates.
        m_state->lngReferencesPrefixTableIDs.clear();
        m_state->clsReferencesPrefixForeignKeys.clear();
        SetScreenMousePointer(previousPointer);
        UserInterface().ProcessEvents();
    });
    try {
        int32_t position = 0;
        if (!IsValidTableID(tableID, position))
            return;
        if (topLevel) {
            previousPointer = SetScreenMousePointer(vbHourglass);
            m_state->lngReferencesPrefixTableIDs.clear();
            DocumentPrefixes::GetForeignKeysForReferencesPrefixUpdate(*this, m_state->clsReferencesPrefixForeignKeys);
        }
        if (Contains(m_state->lngReferencesPrefixTableIDs, tableID))
            return;
        m_state->lngReferencesPrefixTableIDs.push_back(tableID);
        QString prefix = DocumentPrefixes::BuildTableReferencesPrefix(*this, position, m_state->clsReferencesPrefixForeignKeys);
        CTable* table = clsTable(position);
        if (!IsSameText(prefix, table->strPrimaryKeyReferencesPrefix(), 0)) {
            // The table renames itself and carries its new name on.
            table->setStrPrimaryKeyReferencesPrefix(prefix);
            DocumentPrefixes::UpdateChildTableReferencesPrefix(*this, tableID);
        } else if (topLevel) {
            DocumentPrefixes::UpdateChildTableReferencesPrefix(*this, tableID);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateTableReferencesPrefix"));
    }
}

void DocumentPrefixes::UpdateChildTableReferencesPrefix(CDatabaseSchema& document, int32_t tableID)
{
    try {
        // Depth first: the tables below a child are done before the next
        // child. The list is read afresh at every step.
        for (size_t i = 0; i < document.m_state->clsReferencesPrefixForeignKeys.size(); ++i) {
            const CDatabaseSchemaState::udtReferencesPrefixForeignKey key = document.m_state->clsReferencesPrefixForeignKeys[i];
            if (key.lngParentTableID == tableID && !Contains(document.m_state->lngReferencesPrefixTableIDs, key.lngChildTableID))
                document.UpdateTableReferencesPrefix(key.lngChildTableID, false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateChildTableReferencesPrefix"));
    }
}

QString DocumentPrefixes::BuildTableReferencesPrefix(CDatabaseSchema& document, int32_t tableIndex,
                                                     const CDatabaseSchemaState::ReferencesPrefixForeignKeys& workList)
{
    QString prefix;
    try {
        const CTable* table = document.clsTable(tableIndex);
        if (!table)
            RaiseObjectNotSet();
        if (!table->blnUsePrimaryKeyReferencesPrefix())
            return QString();
        const int32_t tableID = table->lngTableID();
        int32_t parents = 0;
        for (const CDatabaseSchemaState::udtReferencesPrefixForeignKey& entry : workList) {
            if (entry.lngChildTableID != tableID || entry.lngParentTableID == tableID)
                continue;
            int32_t keyIndex = 0;
            if (!document.IsValidForeignKeyID(entry.lngForeignKeyID, keyIndex)
                || !DocumentReferenceCounts::IsForeignKeyPartOfPrimaryKey(document, keyIndex, tableIndex))
                continue;
            prefix += document.clsForeignKey(keyIndex)->strParentTableRootName();
            ++parents;
            if (prefix.length() > DocumentPrefixes::MaximumReferencesPrefixLength) {
                // The end of the text is kept.
                prefix = prefix.right(DocumentPrefixes::MaximumReferencesPrefixLength);
                break;
            }
            if (parents == DocumentPrefixes::MaximumReferencesPrefixParents)
                break;
        }
        return prefix;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BuildTableReferencesPrefix"));
        return prefix;
    }
}

void DocumentPrefixes::UpdateAllTableReferencesPrefix(CDatabaseSchema& document, bool showStatus, const QString& statusText)
{
    try {
        const int32_t count = document.lngTableCount();
        if (count == 0)
            return;
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 0%"));
        const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
        const auto finish = qScopeGuard([&] {
            document.m_state->lngReferencesPrefixTableIDs.clear();
            document.m_state->clsReferencesPrefixForeignKeys.clear();
            SetScreenMousePointer(previousPointer);
        });
        document.m_state->lngReferencesPrefixTableIDs.clear();
        DocumentPrefixes::GetForeignKeysForReferencesPrefixUpdate(document, document.m_state->clsReferencesPrefixForeignKeys);
        // One list of done tables for the whole pass: a table reached below
        // an earlier one is not computed again at its own turn.
        int32_t i = 0;
        for (CTable* table : document.m_clsTables) {
            if (showStatus)
                SetStatusWithPercentage(statusText, ++i, count);
            document.UpdateTableReferencesPrefix(table->lngTableID(), false);
        }
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateAllTableReferencesPrefix"));
    }
}

void DocumentPrefixes::GetForeignKeysForReferencesPrefixUpdate(CDatabaseSchema& document,
                                                               CDatabaseSchemaState::ReferencesPrefixForeignKeys& workList)
{
    workList.clear();
    try {
        CDatabaseSchemaState::ReferencesPrefixForeignKeys candidates;
        candidates.reserve(size_t(document.lngForeignKeyCount()));
        for (const CForeignKey* key : document.m_clsForeignKeys)
            candidates.push_back({key->lngForeignKeyID(), key->lngChildTableID(), key->lngParentTableID()});
        // A key moved to the work list is no longer followed by the searches
        // of the keys after it.
        size_t position = 0;
        while (position < candidates.size()) {
            const CDatabaseSchemaState::udtReferencesPrefixForeignKey key = candidates[position];
            if (FindCircularForeignKeyReference(document, candidates, key.lngParentTableID, key.lngChildTableID, true)) {
                ++position;
                continue;
            }
            workList.push_back(key);
            candidates.erase(candidates.begin() + std::ptrdiff_t(position));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetForeignKeysForReferencesPrefixUpdate"));
    }
}

bool DocumentPrefixes::FindCircularForeignKeyReference(CDatabaseSchema& document, const CDatabaseSchemaState::ReferencesPrefixForeignKeys& candidates,
                                                      int32_t startTableID, int32_t targetTableID, bool reset)
{
    const auto finish = qScopeGuard([&] {
        if (reset)
            document.m_state->lngCircularReferenceTableIDs.clear();
    });
    try {
        if (reset)
            document.m_state->lngCircularReferenceTableIDs.clear();
        if (startTableID == targetTableID)
            return false;
        if (Contains(document.m_state->lngCircularReferenceTableIDs, startTableID))
            return false;
        document.m_state->lngCircularReferenceTableIDs.push_back(startTableID);
        // Only keys whose child is the start are followed, and only when the
        // start carries a prefix.
        int32_t position = 0;
        if (!document.IsValidTableID(startTableID, position) || !document.clsTable(position)->blnUsePrimaryKeyReferencesPrefix())
            return false;
        for (const CDatabaseSchemaState::udtReferencesPrefixForeignKey& key : candidates) {
            if (key.lngChildTableID != startTableID || key.lngParentTableID == key.lngChildTableID)
                continue;
            if (key.lngParentTableID == targetTableID
                || FindCircularForeignKeyReference(document, candidates, key.lngParentTableID, targetTableID, false))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::FindCircularForeignKeyReference"));
        return false;
    }
}
