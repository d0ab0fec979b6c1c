// Snapshots: a second document holding a deep copy of this one, and the
// restore of this document from such a copy (undo, redo and rollbacks).

#include "CDatabaseSchema.h"

#include "IMainWindowServices.h"

#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaPermissions.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

#include <functional>
#include <type_traits>

CDatabaseSchema::CDatabaseSchema(SnapshotCopy)
{
    // CDatabaseSchema() less SetDatabaseSchemaDefaults: the copy replaces
    // the whole properties record, and the convention and the permission
    // templates are made as copies of the source's (CopyNamingConventionOf,
    // CopyPermissionsOf), so none of the defaults is built to be thrown away.
    Clear(false);
    m_enuGotoObjectType = enuSchemaObjectTable;
    m_clsNameLookup = std::make_unique<CDatabaseSchemaNameLookup>();
    m_blnDirty = true;
}

std::unique_ptr<CDatabaseSchema> CDatabaseSchema::TakeSnapshot()
{
    try {
        std::unique_ptr<CDatabaseSchema> snapshot(new CDatabaseSchema(SnapshotCopy{}));
        snapshot->CopyDatabaseSchema(*this);
        // A copy that failed before these parts leaves what a new document
        // holds.
        if (!snapshot->m_clsNamingConvention)
            snapshot->m_clsNamingConvention = std::make_unique<CNamingConvention>();
        if (!snapshot->m_clsDatabaseSchemaPermissions) {
            snapshot->m_clsDatabaseSchemaPermissions = std::make_unique<CDatabaseSchemaPermissions>();
            InitializePermissions(*snapshot->m_clsDatabaseSchemaPermissions);
        }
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
        // source. The version is a value of the record (its parts and its
        // changed flag).
        m_udtDatabaseSchemaProperties = source.m_udtDatabaseSchemaProperties;
        CopyNamingConventionOf(source);
        // Stored as read, without what writing the flag does to the objects.
        m_blnDirty = source.blnDirty();
        m_blnLockSchemaFormatting = source.m_blnLockSchemaFormatting;
        CopyPermissionsOf(source);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyDatabaseSchemaProperties"));
    }
}

void CDatabaseSchema::CopyNamingConventionOf(const CDatabaseSchema& source)
{
    // The document's own convention object is refilled, never replaced:
    // objects reach it through the document while they build their names.
    // A document without one (a snapshot being filled) makes it as a copy.
    if (!m_clsNamingConvention) {
        m_clsNamingConvention =
            source.m_clsNamingConvention
                ? std::make_unique<CNamingConvention>(*source.m_clsNamingConvention, CNamingConvention::CopyOf{})
                : std::make_unique<CNamingConvention>();
        return;
    }
    if (source.m_clsNamingConvention)
        m_clsNamingConvention->Copy(*source.m_clsNamingConvention);
}

void CDatabaseSchema::CopyPermissionsOf(const CDatabaseSchema& source)
{
    if (!m_clsDatabaseSchemaPermissions)
        m_clsDatabaseSchemaPermissions = std::make_unique<CDatabaseSchemaPermissions>();
    if (source.m_clsDatabaseSchemaPermissions)
        m_clsDatabaseSchemaPermissions->CopyPermissions(*source.m_clsDatabaseSchemaPermissions);
    else
        m_clsDatabaseSchemaPermissions->Clear();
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
            if (showProgress) {
                SetStatus(QStringLiteral("Restoring Schema"), true, 0);
                MainWindowServices().StartDisplayedTimer();
            }
            RestoreDatabaseSchemaObjects(*snapshot, showProgress);
            if (showProgress)
                SetStatus(QStringLiteral("Restoring Schema Properties and Naming Convention"), true, 90);
            RestoreDatabaseSchemaProperties(*snapshot, restoreTarget);
            setBlnDirty(snapshot->blnDirty());
            ConfigureCutCopyPastFunctionality();
            ConfigureFormatFunctionality();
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
    RaiseChangeCounter();
    // Whatever the refills change, the look-ups are built again after them.
    const auto restored = qScopeGuard([this] { RaiseChangeCounter(); });
    try {
        // Boxes are kept only while they would be drawn alike: the same
        // naming convention file (letter case counts) and the same
        // appearance of the kind. Both are judged on this document's own
        // convention and appearances: the properties follow the objects.
        const QString ownFile = m_clsNamingConvention ? m_clsNamingConvention->strFilename() : QString();
        const QString snapshotFile =
            snapshot.m_clsNamingConvention ? snapshot.m_clsNamingConvention->strFilename() : QString();
        const bool sameConventionFile = IsSameText(ownFile, snapshotFile, 0);
        const bool keepTableBoxes =
            sameConventionFile && !AreTableDisplayPropertiesDifferent(snapshot.udtSchemaTableAppearance());
        const bool keepViewBoxes =
            sameConventionFile && !AreViewDisplayPropertiesDifferent(snapshot.udtSchemaViewAppearance());
        // A comment's box shows no names: its appearance and the canvas it
        // is held inside (the pages) decide.
        const udtPageSetup ownPages = GetPageSetup();
        const udtPageSetup snapshotPages = snapshot.GetPageSetup();
        const bool keepCommentBoxes =
            udtCommentAppearance() == snapshot.udtCommentAppearance()
            && ownPages.lngHeightInPages == snapshotPages.lngHeightInPages
            && ownPages.lngWidthInPages == snapshotPages.lngWidthInPages
            && ownPages.sngPageHeight == snapshotPages.sngPageHeight
            && ownPages.sngPageWidth == snapshotPages.sngPageWidth && ownPages.sngMargin == snapshotPages.sngMargin
            && ownPages.lngPageOrientation == snapshotPages.lngPageOrientation;
        // Names are built through the document's convention: the index must
        // never be rebuilt before the snapshot's convention is in place. With
        // another convention file every box is copied whole, so nothing is
        // compared under the convention and it is taken at once; otherwise
        // the boxes compare under this document's own and the convention is
        // taken before the last step rebuilds the index.
        if (!sameConventionFile)
            CopyNamingConventionOf(snapshot);

        // One step per kind the document holds, each with its status text
        // and progress; pending events may run after every step.
        auto step = [&](const QString& strStatus, int32_t lngProgress, const std::function<void()>& restore) {
            if (showProgress && !strStatus.isEmpty())
                SetStatus(strStatus, true, lngProgress);
            restore();
            LetPendingEventsRun();
        };
        SchemaObjectKinds::ForEach([&](auto kind) {
            using Object = typename decltype(kind)::Object;
            const bool keepBoxes = std::is_same_v<Object, CView>      ? keepViewBoxes
                                   : std::is_same_v<Object, CComment> ? keepCommentBoxes
                                                                      : keepTableBoxes;
            step(kind.RestoreStatus(), kind.RestoreProgress, [&] { kind.Restore(*this, snapshot, keepBoxes); });
        });
        step(QStringLiteral("Restoring..."), 80, [&] {
            CopyNamingConventionOf(snapshot);
            BuildNameLookup();
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchemaObjects"));
    }
}

bool CDatabaseSchema::AreTableDisplayPropertiesDifferent(const udtObjectAppearance& appearance) const
{
    try {
        const udtObjectAppearance& own = m_udtDatabaseSchemaProperties.udtSchemaTableAppearance;
        return !(own.blnDisplayIcon == appearance.blnDisplayIcon
                 && own.blnDisplayOptional == appearance.blnDisplayOptional
                 && own.lngBackColor == appearance.lngBackColor && own.lngFontColor == appearance.lngFontColor
                 && own.sngFontSize == appearance.sngFontSize && own.strFontName == appearance.strFontName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreTableDisplayPropertiesDifferent"));
        return true;
    }
}

bool CDatabaseSchema::AreViewDisplayPropertiesDifferent(const udtObjectAppearance& appearance) const
{
    try {
        // A view box shows no optional marks: that switch is not compared.
        const udtObjectAppearance& own = m_udtDatabaseSchemaProperties.udtSchemaViewAppearance;
        return !(own.blnDisplayIcon == appearance.blnDisplayIcon && own.lngBackColor == appearance.lngBackColor
                 && own.lngFontColor == appearance.lngFontColor && own.sngFontSize == appearance.sngFontSize
                 && own.strFontName == appearance.strFontName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreViewDisplayPropertiesDifferent"));
        return true;
    }
}

void CDatabaseSchema::RestoreTables(CDatabaseSchema& snapshot, bool keepBoxes)
{
    try {
        // A table keeps its object at every position both documents hold: it
        // may be running one of its own operations when the document is put
        // back. With keepBoxes its rendered box stays too when it would be
        // drawn alike; otherwise it becomes a full copy without a box.
        // Restoring tables changes no unique constraint: they are gathered
        // once.
        UniqueConstraintsByTable ownConstraints;
        UniqueConstraintsByTable snapshotConstraints;
        if (keepBoxes) {
            ownConstraints = UniqueConstraintsByTable(*this);
            snapshotConstraints = UniqueConstraintsByTable(snapshot);
        }
        m_clsTables.RefillFrom(
            snapshot.m_clsTables,
            [&](CTable& table, const CTable& source) {
                if (keepBoxes)
                    table.RestoreTable(source, &snapshot, ownConstraints, snapshotConstraints);
                else
                    table.CopyTable(source, this);
            },
            [&](const CTable& source) { return NewSchemaObjectCopy(source, this); },
            [](int32_t position) { CatchUpAtMostEvery(position, 25); });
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
        // is put back (a refused type change). One that the copy would leave
        // as it is is not copied. The indexes' name and table maps answer
        // for the same objects at the same places while no index was added,
        // removed or copied (their names follow the convention's stamp by
        // themselves); otherwise they are built again.
        bool anyChanged = m_clsIndexes.Count() != snapshot.m_clsIndexes.Count();
        m_clsIndexes.RefillFrom(
            snapshot.m_clsIndexes,
            [&](CIndex& index, const CIndex& source) {
                if (!index.IsSameAs(source, this)) {
                    anyChanged = true;
                    index.CopyIndex(source, this);
                }
            },
            [&](const CIndex& source) {
                anyChanged = true;
                return NewSchemaObjectCopy(source, this);
            });
        if (anyChanged)
            RaiseChangeCounter();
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
        CopyNamingConventionOf(snapshot);
        LetPendingEventsRun();
        if (!restoreTarget)
            m_udtDatabaseSchemaProperties.udtDatabase = ownTarget;
        CopyPermissionsOf(snapshot);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchemaProperties"));
    }
}
