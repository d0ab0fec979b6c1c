// Snapshots: a second document holding a deep copy of this one, and the
// restore of this document from such a copy (undo, redo and rollbacks).

#include "CDatabaseSchema.h"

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
    CopyTables(dbsSource);
    CopyIndexes(dbsSource);
    CopyUniqueConstraints(dbsSource);
    CopyForeignKeys(dbsSource);
    m_lngNewSchemaObjectIndex = dbsSource.GetCurrentNewSchemaObjectIndex();
}

void CDatabaseSchema::CopyTables(const CDatabaseSchema& dbsSource)
{
    try {
        ClearTables();
        const int32_t count = dbsSource.lngTableCount();
        m_clsTables.reserve(size_t(count));
        for (int32_t i = 1; i <= count; ++i) {
            auto table = std::make_unique<CTable>();
            CTable* copy = table.get();
            m_clsTables.push_back(std::move(table));
            copy->CopyTable(*dbsSource.clsTable(i), this);
        }
        CopySelectedTables(dbsSource);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyTables"));
    }
}

void CDatabaseSchema::CopyIndexes(const CDatabaseSchema& dbsSource)
{
    try {
        ClearIndexes();
        const int32_t count = dbsSource.lngIndexCount();
        m_clsIndexes.reserve(size_t(count));
        for (int32_t i = 1; i <= count; ++i) {
            auto index = std::make_unique<CIndex>();
            index->CopyIndex(*dbsSource.clsIndex(i), this);
            m_clsIndexes.push_back(std::move(index));
        }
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
            for (const auto& table : m_clsTables) {
                if (table->lngTableID() == id) {
                    SetSelectedTable(id, true, false, false, false);
                    break;
                }
            }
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
        const bool fullTableCopy = !IsSameText(ownFile, snapshotFile, 0);

        // One step per kind the document holds, each with its status text
        // and progress; pending events run after every step.
        auto step = [&](const QString& strStatus, int32_t lngProgress, const std::function<void()>& restore) {
            if (blnShowProgress)
                SetStatus(strStatus, true, lngProgress);
            restore();
            UserInterface().ProcessEvents();
        };
        step(QStringLiteral("Restoring Tables..."), 18, [&] {
            if (fullTableCopy) {
                CopyTables(dbsSnapshot);
                BuildNameLookup();
            } else {
                RestoreTables(dbsSnapshot);
            }
        });
        step(QStringLiteral("Restoring Indexes..."), 24, [&] { RestoreIndexes(dbsSnapshot); });
        step(QStringLiteral("Restoring Unique Constraints..."), 30, [&] { RestoreUniqueConstraints(dbsSnapshot); });
        step(QStringLiteral("Restoring Foreign Key Constraints..."), 42, [&] { RestoreForeignKeys(dbsSnapshot); });
        step(QStringLiteral("Restoring..."), 80, [&] { BuildNameLookup(); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchemaObjects"));
    }
}

void CDatabaseSchema::RestoreTables(CDatabaseSchema& dbsSnapshot)
{
    try {
        const int32_t s = dbsSnapshot.lngTableCount();
        const int32_t d = lngTableCount();
        for (int32_t i = d; i > s; --i) {
            m_clsTables[size_t(i - 1)]->Clear();
            m_clsTables.pop_back();
        }
        for (int32_t i = 1; i <= s; ++i) {
            if (i > d) {
                auto table = std::make_unique<CTable>();
                CTable* copy = table.get();
                m_clsTables.push_back(std::move(table));
                copy->CopyTable(*dbsSnapshot.clsTable(i), this);
            } else {
                m_clsTables[size_t(i - 1)]->RestoreTable(*dbsSnapshot.clsTable(i), &dbsSnapshot);
            }
            CatchUp(i, 25);
        }
        CopySelectedTables(dbsSnapshot);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreTables"));
    }
}

void CDatabaseSchema::RestoreIndexes(const CDatabaseSchema& dbsSnapshot)
{
    try {
        // An index may be running one of its own operations when the document
        // is put back (a refused type change): objects at positions that both
        // hold are refilled in place instead of being released.
        const int32_t s = dbsSnapshot.lngIndexCount();
        const int32_t d = lngIndexCount();
        for (int32_t i = d; i > s; --i) {
            m_clsIndexes[size_t(i - 1)]->Clear();
            m_clsIndexes.pop_back();
        }
        for (int32_t i = 1; i <= s; ++i) {
            if (i > d) {
                auto index = std::make_unique<CIndex>();
                index->CopyIndex(*dbsSnapshot.clsIndex(i), this);
                m_clsIndexes.push_back(std::move(index));
            } else {
                m_clsIndexes[size_t(i - 1)]->CopyIndex(*dbsSnapshot.clsIndex(i), this);
            }
        }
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
