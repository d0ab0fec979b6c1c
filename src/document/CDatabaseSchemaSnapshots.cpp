// Snapshots: a second document holding a deep copy of this one, and the
// restore of this document from such a copy (undo, redo and rollbacks).

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaKinds.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <functional>

namespace {

// The unique constraints of each table of the document, in one pass.
UniqueConstraintsByTable GatherUniqueConstraintsByTable(const CDatabaseSchema& document)
{
    UniqueConstraintsByTable byTable;
    for (const CUniqueConstraint* constraint : document.UniqueConstraints())
        byTable[constraint->lngParentTableID()].push_back(constraint);
    return byTable;
}

} // namespace

std::unique_ptr<CDatabaseSchema> CDatabaseSchema::TakeSnapshot()
{
    try {
        auto snapshot = std::make_unique<CDatabaseSchema>();
        snapshot->CopyDatabaseSchema(*this);
        return snapshot;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::TakeSnapshot"));
        return nullptr;
    }
}

void CDatabaseSchema::CopyDatabaseSchema(CDatabaseSchema& source)
{
    const bool fromLiveDocument = !source.blnCopy();
    const int previousPointer = UserInterface().MousePointer();
    try {
        if (fromLiveDocument)
            UserInterface().SetMousePointer(vbHourglass);
        CopyDatabaseSchemaProperties(source);
        CopyDatabaseSchemaObjects(source);
        setBlnCopy(true);
        if (fromLiveDocument)
            UserInterface().SetMousePointer(previousPointer);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyDatabaseSchema"));
        if (fromLiveDocument)
            UserInterface().SetMousePointer(previousPointer);
    }
}

void CDatabaseSchema::CopyDatabaseSchemaProperties(CDatabaseSchema& source)
{
    try {
        // The record holds no password: the remembered login stays with the
        // source.
        m_udtDatabaseSchemaProperties = source.m_udtDatabaseSchemaProperties;
        m_blnLockSchemaFormatting = source.m_blnLockSchemaFormatting;
        if (!m_clsNamingConvention)
            m_clsNamingConvention = std::make_unique<CNamingConvention>();
        if (source.m_clsNamingConvention)
            m_clsNamingConvention->Copy(*source.m_clsNamingConvention);
        m_blnDirty = source.blnDirty();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyDatabaseSchemaProperties"));
    }
}

void CDatabaseSchema::CopyDatabaseSchemaObjects(CDatabaseSchema& source)
{
    SchemaObjectKinds::ForEach([&](auto kind) { kind.Copy(*this, source); });
    m_lngNewSchemaObjectIndex = source.GetCurrentNewSchemaObjectIndex();
}

void CDatabaseSchema::CopyTables(const CDatabaseSchema& source)
{
    try {
        ClearTables();
        AppendSchemaObjectCopies(m_clsTables, source.m_clsTables, this);
        CopySelectedTables(source);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyTables"));
    }
}

void CDatabaseSchema::CopyIndexes(const CDatabaseSchema& source)
{
    try {
        ClearIndexes();
        AppendSchemaObjectCopies(m_clsIndexes, source.m_clsIndexes, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyIndexes"));
    }
}

void CDatabaseSchema::CopySelectedTables(const CDatabaseSchema& source)
{
    try {
        m_lngLastHitTableID = source.lngLastHitTableID();
        DeselectAllTables(false);
        for (int32_t j = 1; j <= source.lngSelectedTableCount(); ++j) {
            const int32_t id = source.lngSelectedTableID(j);
            if (id <= 0)
                continue;
            if (m_clsTables.IndexFromID(id) > 0)
                SetSelectedTable(id, true, false, false, false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopySelectedTables"));
    }
}

void CDatabaseSchema::RestoreTable(int32_t tableID, const CTable& table)
{
    try {
        if (table.lngTableID() != tableID)
            return;
        int32_t position = 0;
        if (!IsValidTableID(tableID, position))
            return;
        clsTable(position)->CopyTable(table, this);
        MarkTableNamesStale();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreTable"));
    }
}

void CDatabaseSchema::RestoreDatabaseSchema(CDatabaseSchema* snapshot, bool restore, bool clearSnapshot,
                                            bool restoreTarget, bool showProgress)
{
    if (!snapshot)
        return;
    const int previousPointer = UserInterface().MousePointer();
    try {
        if (restore) {
            UserInterface().SetMousePointer(vbHourglass);
            if (showProgress)
                SetStatus(QStringLiteral("Restoring Schema"), true, 0);
            RestoreDatabaseSchemaObjects(*snapshot, showProgress);
            if (showProgress)
                SetStatus(QStringLiteral("Restoring Schema Properties and Naming Convention"), true, 90);
            RestoreDatabaseSchemaProperties(*snapshot, restoreTarget);
            setBlnDirty(snapshot->blnDirty());
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->LoadSchemaExplorer(true);
            UserInterface().SetMousePointer(previousPointer);
        }
        if (clearSnapshot)
            snapshot->Clear(false);
        UserInterface().ProcessEvents();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchema"));
        if (clearSnapshot)
            snapshot->Clear(false);
        UserInterface().SetMousePointer(previousPointer);
    }
}

void CDatabaseSchema::RestoreDatabaseSchemaObjects(CDatabaseSchema& snapshot, bool showProgress)
{
    try {
        // The boxes are kept in place only while they would be drawn alike:
        // same naming convention file.
        const QString ownFile = m_clsNamingConvention ? m_clsNamingConvention->strFilename() : QString();
        const QString snapshotFile =
            snapshot.m_clsNamingConvention ? snapshot.m_clsNamingConvention->strFilename() : QString();
        const bool keepBoxes = IsSameText(ownFile, snapshotFile, 0);

        // One step per kind the document holds, each with its status text
        // and progress; pending events run after every step.
        auto step = [&](const QString& strStatus, int32_t lngProgress, const std::function<void()>& restore) {
            if (showProgress && !strStatus.isEmpty())
                SetStatus(strStatus, true, lngProgress);
            restore();
            UserInterface().ProcessEvents();
        };
        SchemaObjectKinds::ForEach([&](auto kind) {
            step(kind.RestoreStatus(), kind.RestoreProgress, [&] { kind.Restore(*this, snapshot, keepBoxes); });
        });
        step(QStringLiteral("Restoring..."), 80, [&] { BuildNameLookup(); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchemaObjects"));
    }
}

void CDatabaseSchema::RestoreTables(CDatabaseSchema& snapshot)
{
    try {
        // A table keeps its object (and its rendered box, when it would be
        // drawn alike) at every position both documents hold. Restoring
        // tables changes no unique constraint: they are gathered once.
        const UniqueConstraintsByTable ownConstraints = GatherUniqueConstraintsByTable(*this);
        const UniqueConstraintsByTable snapshotConstraints = GatherUniqueConstraintsByTable(snapshot);
        m_clsTables.RefillFrom(
            snapshot.m_clsTables,
            [&](CTable& table, const CTable& source) {
                table.RestoreTable(source, &snapshot, ownConstraints, snapshotConstraints);
            },
            [&](const CTable& source) { return NewSchemaObjectCopy(source, this); },
            [](int32_t position) { CatchUp(position, 25); });
        MarkTableNamesStale();
        CopySelectedTables(snapshot);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreTables"));
    }
}

void CDatabaseSchema::RestoreIndexes(const CDatabaseSchema& snapshot)
{
    try {
        // An index may be running one of its own operations when the document
        // is put back (a refused type change).
        RefillSchemaObjects(m_clsIndexes, snapshot.m_clsIndexes, this);
        MarkIndexNamesStale();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreIndexes"));
    }
}

void CDatabaseSchema::RestoreDatabaseSchemaProperties(CDatabaseSchema& snapshot, bool restoreTarget)
{
    try {
        // The file the document belongs to never changes, and the target
        // stays unless the caller asks for the snapshot's. The remembered
        // login is not part of the record: a restore leaves it alone, and it
        // is offered only for the target it was stored for.
        const udtServerConnection ownTarget = m_udtDatabaseSchemaProperties.udtDatabase;
        const QString ownPath = m_udtDatabaseSchemaProperties.strPathAndFileName;
        m_udtDatabaseSchemaProperties = snapshot.m_udtDatabaseSchemaProperties;
        m_blnLockSchemaFormatting = snapshot.m_blnLockSchemaFormatting;
        SetCurrentNewSchemaObjectIndex(snapshot.GetCurrentNewSchemaObjectIndex());
        m_udtDatabaseSchemaProperties.strPathAndFileName = ownPath;
        if (!m_clsNamingConvention)
            m_clsNamingConvention = std::make_unique<CNamingConvention>();
        if (snapshot.m_clsNamingConvention)
            m_clsNamingConvention->Copy(*snapshot.m_clsNamingConvention);
        if (!restoreTarget)
            m_udtDatabaseSchemaProperties.udtDatabase = ownTarget;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchemaProperties"));
    }
}
