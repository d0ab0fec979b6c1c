// Snapshots: a second document holding a deep copy of this one, and the
// restore of this document from such a copy (undo, redo and rollbacks).

#include "CDatabaseSchema.h"

#include "CDatabaseSchemaKinds.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "ISchemaExplorer.h"
#include "IStatusBar.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <functional>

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

void CDatabaseSchema::CopyDatabaseSchema(CDatabaseSchema& dbsSource)
{
    const bool fromLiveDocument = !dbsSource.blnCopy();
    const int previousPointer = UserInterface().MousePointer();
    try {
        if (fromLiveDocument)
            UserInterface().SetMousePointer(vbHourglass);
        CopyDatabaseSchemaProperties(dbsSource);
        CopyDatabaseSchemaObjects(dbsSource);
        setBlnCopy(true);
        if (fromLiveDocument)
            UserInterface().SetMousePointer(previousPointer);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyDatabaseSchema"));
        if (fromLiveDocument)
            UserInterface().SetMousePointer(previousPointer);
    }
}

void CDatabaseSchema::CopyDatabaseSchemaProperties(CDatabaseSchema& dbsSource)
{
    try {
        m_udtPageSetup = dbsSource.m_udtPageSetup;
        m_blnUseCustomNames = dbsSource.m_blnUseCustomNames;
        m_blnUsePrimaryKeyPrefix = dbsSource.m_blnUsePrimaryKeyPrefix;
        if (!m_clsNamingConvention)
            m_clsNamingConvention = std::make_unique<CNamingConvention>();
        if (dbsSource.m_clsNamingConvention)
            m_clsNamingConvention->Copy(*dbsSource.m_clsNamingConvention);
        m_blnDirty = dbsSource.blnDirty();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyDatabaseSchemaProperties"));
    }
}

void CDatabaseSchema::CopyDatabaseSchemaObjects(CDatabaseSchema& dbsSource)
{
    SchemaObjectKinds::ForEach([&](auto kind) { kind.Copy(*this, dbsSource); });
    m_lngNewSchemaObjectIndex = dbsSource.GetCurrentNewSchemaObjectIndex();
}

void CDatabaseSchema::CopyTables(const CDatabaseSchema& dbsSource)
{
    try {
        ClearTables();
        AppendSchemaObjectCopies(m_clsTables, dbsSource.m_clsTables, this);
        CopySelectedTables(dbsSource);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyTables"));
    }
}

void CDatabaseSchema::CopyIndexes(const CDatabaseSchema& dbsSource)
{
    try {
        ClearIndexes();
        AppendSchemaObjectCopies(m_clsIndexes, dbsSource.m_clsIndexes, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyIndexes"));
    }
}

void CDatabaseSchema::CopySelectedTables(const CDatabaseSchema& dbsSource)
{
    try {
        m_lngLastHitTableID = dbsSource.lngLastHitTableID();
        DeselectAllTables(false);
        for (int32_t j = 1; j <= dbsSource.lngSelectedTableCount(); ++j) {
            const int32_t id = dbsSource.lngSelectedTableID(j);
            if (id <= 0)
                continue;
            if (m_clsTables.IndexFromID(id) > 0)
                SetSelectedTable(id, true, false, false, false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopySelectedTables"));
    }
}

void CDatabaseSchema::RestoreTable(int32_t lngTableID, const CTable& tblTable)
{
    try {
        if (tblTable.lngTableID() != lngTableID)
            return;
        int32_t position = 0;
        if (!IsValidTableID(lngTableID, position))
            return;
        clsTable(position)->CopyTable(tblTable, this);
        MarkTableNamesStale();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreTable"));
    }
}

void CDatabaseSchema::RestoreDatabaseSchema(CDatabaseSchema* dbsSnapshot, bool blnRestore, bool blnClearSnapshot,
                                            bool blnRestoreTarget, bool blnShowProgress)
{
    if (!dbsSnapshot)
        return;
    const int previousPointer = UserInterface().MousePointer();
    try {
        if (blnRestore) {
            UserInterface().SetMousePointer(vbHourglass);
            if (blnShowProgress)
                SetStatus(QStringLiteral("Restoring Schema"), true, 0);
            RestoreDatabaseSchemaObjects(*dbsSnapshot, blnShowProgress);
            if (blnShowProgress)
                SetStatus(QStringLiteral("Restoring Schema Properties and Naming Convention"), true, 90);
            RestoreDatabaseSchemaProperties(*dbsSnapshot, blnRestoreTarget);
            setBlnDirty(dbsSnapshot->blnDirty());
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->LoadSchemaExplorer(true);
            UserInterface().SetMousePointer(previousPointer);
        }
        if (blnClearSnapshot)
            dbsSnapshot->Clear(false);
        UserInterface().ProcessEvents();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchema"));
        if (blnClearSnapshot)
            dbsSnapshot->Clear(false);
        UserInterface().SetMousePointer(previousPointer);
    }
}

void CDatabaseSchema::RestoreDatabaseSchemaObjects(CDatabaseSchema& dbsSnapshot, bool blnShowProgress)
{
    try {
        // The boxes are kept in place only while they would be drawn alike:
        // same naming convention file.
        const QString ownFile = m_clsNamingConvention ? m_clsNamingConvention->strFilename() : QString();
        const QString snapshotFile =
            dbsSnapshot.m_clsNamingConvention ? dbsSnapshot.m_clsNamingConvention->strFilename() : QString();
        const bool keepBoxes = IsSameText(ownFile, snapshotFile, 0);

        // One step per kind the document holds, each with its status text
        // and progress; pending events run after every step.
        auto step = [&](const QString& strStatus, int32_t lngProgress, const std::function<void()>& restore) {
            if (blnShowProgress)
                SetStatus(strStatus, true, lngProgress);
            restore();
            UserInterface().ProcessEvents();
        };
        SchemaObjectKinds::ForEach([&](auto kind) {
            step(kind.RestoreStatus(), kind.RestoreProgress, [&] { kind.Restore(*this, dbsSnapshot, keepBoxes); });
        });
        step(QStringLiteral("Restoring..."), 80, [&] { BuildNameLookup(); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchemaObjects"));
    }
}

void CDatabaseSchema::RestoreTables(CDatabaseSchema& dbsSnapshot)
{
    try {
        // A table keeps its object (and its rendered box, when it would be
        // drawn alike) at every position both documents hold.
        m_clsTables.RefillFrom(
            dbsSnapshot.m_clsTables,
            [&](CTable& table, const CTable& source) { table.RestoreTable(source, &dbsSnapshot); },
            [&](const CTable& source) { return NewSchemaObjectCopy(source, this); },
            [](int32_t position) { CatchUp(position, 25); });
        MarkTableNamesStale();
        CopySelectedTables(dbsSnapshot);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreTables"));
    }
}

void CDatabaseSchema::RestoreIndexes(const CDatabaseSchema& dbsSnapshot)
{
    try {
        // An index may be running one of its own operations when the document
        // is put back (a refused type change).
        RefillSchemaObjects(m_clsIndexes, dbsSnapshot.m_clsIndexes, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreIndexes"));
    }
}

void CDatabaseSchema::RestoreDatabaseSchemaProperties(CDatabaseSchema& dbsSnapshot, bool blnRestoreTarget)
{
    try {
        m_udtPageSetup = dbsSnapshot.m_udtPageSetup;
        m_blnUseCustomNames = dbsSnapshot.m_blnUseCustomNames;
        m_blnUsePrimaryKeyPrefix = dbsSnapshot.m_blnUsePrimaryKeyPrefix;
        m_lngNewSchemaObjectIndex = dbsSnapshot.GetCurrentNewSchemaObjectIndex();
        if (!m_clsNamingConvention)
            m_clsNamingConvention = std::make_unique<CNamingConvention>();
        if (dbsSnapshot.m_clsNamingConvention)
            m_clsNamingConvention->Copy(*dbsSnapshot.m_clsNamingConvention);
        // The database target is not held by this document yet.
        (void)blnRestoreTarget;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchemaProperties"));
    }
}
