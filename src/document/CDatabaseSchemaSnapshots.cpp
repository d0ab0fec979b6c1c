// Snapshots: a second document holding a deep copy of this one, and the
// restore of this document from such a copy (undo, redo and rollbacks).

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaState.h"

#include "IMainWindowServices.h"

#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaSelectionInternal.h"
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

CDatabaseSchema::CDatabaseSchema(SnapshotCopy) : m_state(std::make_unique<CDatabaseSchemaState>())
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
        DocumentSnapshot::CopyDatabaseSchemaProperties(*this, source);
        DocumentSnapshot::CopyDatabaseSchemaObjects(*this, source);
        setBlnCopy(true);
        if (fromLiveDocument)
            UserInterface().SetMousePointer(previousPointer);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyDatabaseSchema"));
        if (fromLiveDocument)
            UserInterface().SetMousePointer(previousPointer);
    }
}

void DocumentSnapshot::CopyDatabaseSchemaProperties(CDatabaseSchema& document, CDatabaseSchema& source)
{
    try {
        // The record holds no password: the remembered login stays with the
        // source. The version is a value of the record (its parts and its
        // changed flag).
        document.m_udtDatabaseSchemaProperties = source.m_udtDatabaseSchemaProperties;
        DocumentSnapshot::CopyNamingConventionOf(document, source);
        // Stored as read, without what writing the flag does to the objects.
        document.m_blnDirty = source.blnDirty();
        document.m_blnLockSchemaFormatting = source.m_blnLockSchemaFormatting;
        DocumentSnapshot::CopyPermissionsOf(document, source);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyDatabaseSchemaProperties"));
    }
}

void DocumentSnapshot::CopyNamingConventionOf(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    // The document's own convention object is refilled, never replaced:
    // objects reach it through the document while they build their names.
    // A document without one (a snapshot being filled) makes it as a copy.
    if (!document.m_clsNamingConvention) {
        document.m_clsNamingConvention =
            source.m_clsNamingConvention
                ? std::make_unique<CNamingConvention>(*source.m_clsNamingConvention, CNamingConvention::CopyOf{})
                : std::make_unique<CNamingConvention>();
        return;
    }
    if (source.m_clsNamingConvention)
        document.m_clsNamingConvention->Copy(*source.m_clsNamingConvention);
}

void DocumentSnapshot::CopyPermissionsOf(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    if (!document.m_clsDatabaseSchemaPermissions)
        document.m_clsDatabaseSchemaPermissions = std::make_unique<CDatabaseSchemaPermissions>();
    if (source.m_clsDatabaseSchemaPermissions)
        document.m_clsDatabaseSchemaPermissions->CopyPermissions(*source.m_clsDatabaseSchemaPermissions);
    else
        document.m_clsDatabaseSchemaPermissions->Clear();
}

void DocumentSnapshot::CopyDatabaseSchemaObjects(CDatabaseSchema& document, CDatabaseSchema& source)
{
    SchemaObjectKinds::ForEach([&](auto kind) { kind.Copy(document, source); });
    document.m_lngNewSchemaObjectIndex = source.GetCurrentNewSchemaObjectIndex();
}

void DocumentSnapshot::CopyTables(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        document.ClearTables();
        AppendSchemaObjectCopies(document.m_clsTables, source.m_clsTables, &document);
        DocumentSnapshot::CopySelectedTables(document, source);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyTables"));
    }
}

void DocumentSnapshot::CopyIndexes(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        document.ClearIndexes();
        AppendSchemaObjectCopies(document.m_clsIndexes, source.m_clsIndexes, &document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyIndexes"));
    }
}

void DocumentSnapshot::CopySelectedTables(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        document.m_lngLastHitTableID = source.lngLastHitTableID();
        DocumentSelection::DeselectAllTables(document, false);
        for (int32_t j = 1; j <= source.lngSelectedTableCount(); ++j) {
            const int32_t id = source.lngSelectedTableID(j);
            if (id <= 0)
                continue;
            if (document.m_clsTables.IndexFromID(id) > 0)
                document.SetSelectedTable(id, true, false, false, false);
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
        DocumentLookups::MarkTableNamesStale(*this);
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
            DocumentSnapshot::RestoreDatabaseSchemaObjects(*this, *snapshot, showProgress);
            if (showProgress)
                SetStatus(QStringLiteral("Restoring Schema Properties and Naming Convention"), true, 90);
            DocumentSnapshot::RestoreDatabaseSchemaProperties(*this, *snapshot, restoreTarget);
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

void DocumentSnapshot::RestoreDatabaseSchemaObjects(CDatabaseSchema& document, CDatabaseSchema& snapshot,
                                                    bool showProgress)
{
    document.RaiseChangeCounter();
    // Whatever the refills change, the look-ups are built again after them.
    const auto restored = qScopeGuard([&document] { document.RaiseChangeCounter(); });
    try {
        // Boxes are kept only while they would be drawn alike: the same
        // naming convention file (letter case counts) and the same
        // appearance of the kind. Both are judged on this document's own
        // convention and appearances: the properties follow the objects.
        const QString ownFile =
            document.m_clsNamingConvention ? document.m_clsNamingConvention->strFilename() : QString();
        const QString snapshotFile =
            snapshot.m_clsNamingConvention ? snapshot.m_clsNamingConvention->strFilename() : QString();
        const bool sameConventionFile = IsSameText(ownFile, snapshotFile, 0);
        const bool keepTableBoxes = sameConventionFile && !DocumentSnapshot::AreTableDisplayPropertiesDifferent(
                                                              document, snapshot.udtSchemaTableAppearance());
        const bool keepViewBoxes = sameConventionFile && !DocumentSnapshot::AreViewDisplayPropertiesDifferent(
                                                             document, snapshot.udtSchemaViewAppearance());
        // A comment's box shows no names: its appearance and the canvas it
        // is held inside (the pages) decide.
        const udtPageSetup ownPages = document.GetPageSetup();
        const udtPageSetup snapshotPages = snapshot.GetPageSetup();
        const bool keepCommentBoxes = document.udtCommentAppearance() == snapshot.udtCommentAppearance() &&
                                      ownPages.lngHeightInPages == snapshotPages.lngHeightInPages &&
                                      ownPages.lngWidthInPages == snapshotPages.lngWidthInPages &&
                                      ownPages.sngPageHeight == snapshotPages.sngPageHeight &&
                                      ownPages.sngPageWidth == snapshotPages.sngPageWidth &&
                                      ownPages.sngMargin == snapshotPages.sngMargin &&
                                      ownPages.lngPageOrientation == snapshotPages.lngPageOrientation;
        // Names are built through the document's convention: the index must
        // never be rebuilt before the snapshot's convention is in place. With
        // another convention file every box is copied whole, so nothing is
        // compared under the convention and it is taken at once; otherwise
        // the boxes compare under this document's own and the convention is
        // taken before the last step rebuilds the index.
        if (!sameConventionFile)
            DocumentSnapshot::CopyNamingConventionOf(document, snapshot);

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
            step(kind.RestoreStatus(), kind.RestoreProgress, [&] { kind.Restore(document, snapshot, keepBoxes); });
        });
        step(QStringLiteral("Restoring..."), 80, [&] {
            DocumentSnapshot::CopyNamingConventionOf(document, snapshot);
            document.BuildNameLookup();
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchemaObjects"));
    }
}

bool DocumentSnapshot::AreTableDisplayPropertiesDifferent(const CDatabaseSchema& document,
                                                          const udtObjectAppearance& appearance)
{
    try {
        const udtObjectAppearance& own = document.m_udtDatabaseSchemaProperties.udtSchemaTableAppearance;
        return !(own.blnDisplayIcon == appearance.blnDisplayIcon
                 && own.blnDisplayOptional == appearance.blnDisplayOptional
                 && own.lngBackColor == appearance.lngBackColor && own.lngFontColor == appearance.lngFontColor
                 && own.sngFontSize == appearance.sngFontSize && own.strFontName == appearance.strFontName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreTableDisplayPropertiesDifferent"));
        return true;
    }
}

bool DocumentSnapshot::AreViewDisplayPropertiesDifferent(const CDatabaseSchema& document,
                                                         const udtObjectAppearance& appearance)
{
    try {
        // A view box shows no optional marks: that switch is not compared.
        const udtObjectAppearance& own = document.m_udtDatabaseSchemaProperties.udtSchemaViewAppearance;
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
        DocumentLookups::MarkTableNamesStale(*this);
        DocumentSnapshot::CopySelectedTables(*this, snapshot);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreTables"));
    }
}

void DocumentSnapshot::RestoreIndexes(CDatabaseSchema& document, const CDatabaseSchema& snapshot)
{
    try {
        // An index may be running one of its own operations when the document
        // is put back (a refused type change). One that the copy would leave
        // as it is is not copied. The indexes' name and table maps answer
        // for the same objects at the same places while no index was added,
        // removed or copied (their names follow the convention's stamp by
        // themselves); otherwise they are built again.
        bool anyChanged = document.m_clsIndexes.Count() != snapshot.m_clsIndexes.Count();
        document.m_clsIndexes.RefillFrom(
            snapshot.m_clsIndexes,
            [&](CIndex& index, const CIndex& source) {
                if (!index.IsSameAs(source, &document)) {
                    anyChanged = true;
                    index.CopyIndex(source, &document);
                }
            },
            [&](const CIndex& source) {
                anyChanged = true;
                return NewSchemaObjectCopy(source, &document);
            });
        if (anyChanged)
            document.RaiseChangeCounter();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreIndexes"));
    }
}

void DocumentSnapshot::RestoreDatabaseSchemaProperties(CDatabaseSchema& document, CDatabaseSchema& snapshot,
                                                       bool restoreTarget)
{
    try {
        // The file the document belongs to never changes, and the target
        // stays unless the caller asks for the snapshot's. The remembered
        // login is not part of the record: a restore leaves it alone, and it
        // is offered only for the target it was stored for.
        const udtServerConnection ownTarget = document.m_udtDatabaseSchemaProperties.udtDatabase;
        const QString ownPath = document.m_udtDatabaseSchemaProperties.strPathAndFileName;
        document.m_udtDatabaseSchemaProperties = snapshot.m_udtDatabaseSchemaProperties;
        document.m_blnLockSchemaFormatting = snapshot.m_blnLockSchemaFormatting;
        document.SetCurrentNewSchemaObjectIndex(snapshot.GetCurrentNewSchemaObjectIndex());
        document.m_udtDatabaseSchemaProperties.strPathAndFileName = ownPath;
        DocumentSnapshot::CopyNamingConventionOf(document, snapshot);
        LetPendingEventsRun();
        if (!restoreTarget)
            document.m_udtDatabaseSchemaProperties.udtDatabase = ownTarget;
        DocumentSnapshot::CopyPermissionsOf(document, snapshot);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreDatabaseSchemaProperties"));
    }
}
