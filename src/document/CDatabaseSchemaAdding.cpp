// Adding, inserting, editing and managing tables, views and comments.
//
// An add takes the next object ID before its editor opens. A table add runs
// inside a snapshot that is put back after a Cancel that follows changes in
// the editor or keys made to the selected tables; otherwise the new table
// leaves the collection, the name index and the explorer and its ID is given
// back. A view add runs inside a snapshot put back on every ending but OK
// (the snapshot also gives the ID back). A new comment joins the collection
// only on OK. New boxes land at (14, 14), inside the page border.
//
// Every operation answers true when it changed the document; the caller
// records its own copy of the document as one undo step only then.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaAddingInternal.h"

#include "CComment.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaEditingInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaRepairInternal.h"
#include "CTable.h"
#include "CView.h"
#include "IManageDialogs.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using textconstants::CRLF;
using schemaediting::EditInsideSnapshot;
using schemaediting::EditOnBackupCopy;
using schemaediting::RunInsideSnapshot;

const QString LocationRepairStatus = QStringLiteral("Validating Schema Object Locations");

// A point of the zoomed canvas at 100 %, to the nearest whole pixel with
// halves going to the even neighbour. A zoom that is not above 0 counts as
// 100 %, and the result is held to the 32-bit range.
int32_t Unzoomed(int32_t value, float zoom)
{
    const double factor = zoom > 0.0f && std::isfinite(zoom) ? double(zoom) : 1.0;
    const double unzoomed = std::nearbyint(double(value) / factor);
    return int32_t(std::clamp(unzoomed, double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

// The capacity refusal of an add, shown and logged under the add's name.
void ReportAddRefused(const QString& procedure, const QString& message)
{
    WriteLog(procedure + QStringLiteral("().") + CRLF + message, true);
}

} // namespace

// ---- Tables ------------------------------------------------------------------------------------

// Each answers true when it changed the document. An add takes the next
// object ID before its editor opens and gives it back when nothing is
// kept. A table add runs inside a snapshot put back after a Cancel that
// follows editor changes or keys to the selected tables; a view add
// inside one put back unless the editor ends with OK; a comment is kept
// out of the collection until OK. A new box lands at (14, 14).
bool CDatabaseSchema::AddTable(bool withSelectedTables)
{
    QString message;
    if (!DocumentAdding::CanIAddAnotherTable(*this, message)) {
        ReportAddRefused(QStringLiteral("CDatabaseSchema::AddTable"), message);
        return false;
    }
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        auto made = std::make_unique<CTable>();
        CTable* table = made.get();
        const int32_t tableID = lngNewSchemaObjectIndex();
        table->SetDatabaseSchema(this, tableID, true);
        Append(std::move(made));
        table->setLngLeft(bytBorderBuffer());
        table->setLngTop(bytBorderBuffer());
        table->setBlnBeingEdited(true);

        bool keysAttempted = false;
        if (withSelectedTables) {
            DocumentAdding::AddForeignKeysWithSelectedTables(*this, tableID);
            keysAttempted = true;
        }
        ISchemaExplorer* explorer = nullptr;
        AddToNameLookup(tableID, table->strTableName(), table->strTablePrimaryKeyName());
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->AddSchemaExplorerObjectName(enuSchemaObjectTable, tableID, table->strTableName(), true);

        bool dialogChanged = false;
        if (table->AddTable(dialogChanged)) {
            DocumentAdding::SetNewTableInformation(*this, table->strTableName(), tableID);
            AddToNameLookup(tableID, table->strTableName(), table->strTablePrimaryKeyName());
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->AddSchemaExplorerObjectName(enuSchemaObjectTable, tableID, table->strTableName(), true);
            SetSelectedTable(tableID, true, true, true, false);
            DocumentLayout::BringTableToFront(*this, tableID);
            table->ResetColumnReferenceCounts();
            RepairTableEndPointLocation(tableID);
            DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, LocationRepairStatus);
            setBlnDirty(true);
            return true;
        }

        if (dialogChanged || keysAttempted) {
            // The restore also puts the ID counter back.
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        } else {
            // Nothing else changed: the table leaves the collection, its
            // name-index entry goes and its ID is given back.
            std::unique_ptr<CTable> removed = RemoveAt<CTable>(m_clsTables.IndexFromID(tableID));
            DeleteNameLookupObject(tableID);
            DocumentLoading::ReleaseLastSchemaObjectIndex(*this);
            if (removed)
                removed->Clear();
        }
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->LoadSchemaExplorer(true);
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddTable"));
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

bool DocumentAdding::AddForeignKeysWithSelectedTables(CDatabaseSchema& document, int32_t tableID)
{
    bool result = true;
    try {
        for (int32_t i = 1; i <= document.lngSelectedTableCount() && result; ++i) {
            const int32_t selectedID = document.lngSelectedTableID(i);
            int32_t selectedIndex = 0;
            int32_t tableIndex = 0;
            if (!document.IsValidTableID(selectedID, selectedIndex) || !document.IsValidTableID(tableID, tableIndex))
                continue;
            int32_t constraintIndex = 0;
            if (!document.DoesTableHaveAUniqueColumn(selectedID, constraintIndex)
                && !document.clsTable(selectedIndex)->HasPrimaryKeyColumns())
                continue;
            bool limitRefused = false;
            // A key the per-table limit refuses is left out (logged only).
            result = document.AddForeignKeySilently(tableID, selectedID, limitRefused) || limitRefused;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddForeignKeysWithSelectedTables"));
        result = false;
    }
    document.UpdateTableReferencesPrefix(tableID, true);
    return result;
}

// The add, then the new box's left-top corner moved to a point of the
// zoomed canvas (x, y, scroll included), taken back to 100 % halves to
// the even neighbour; tables and views clamp the point into the canvas
// less its border first. The commands are refreshed in every case.
bool CDatabaseSchema::InsertTable(int32_t x, int32_t y, float zoom, bool withSelectedTables)
{
    bool result = false;
    try {
        if (AddTable(withSelectedTables)) {
            CTable* table = clsTable(lngTableCount());
            const int32_t border = bytBorderBuffer();
            RangeCheck(x, border, lngWidth() - border, true, true, false);
            RangeCheck(y, border, lngHeight() - border, true, true, false);
            const int32_t tableID = table->lngTableID();
            SetSelectedTable(tableID, true, true, true, false);
            // With keys to the selected tables their end points are placed
            // anew; otherwise they are dragged along.
            MoveSelectedObjects(table->lngLeft(), table->lngTop(), Unzoomed(x, zoom), Unzoomed(y, zoom), true,
                                withSelectedTables, false);
            int32_t kind = enuSchemaObjectTable;
            SchemaGotoObject(tableID, kind);
            DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, LocationRepairStatus);
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InsertTable"));
        result = false;
    }
    ConfigureCutCopyPastFunctionality();
    ConfigureFormatFunctionality();
    return result;
}

// The editing operations of each kind, by ID; false for an ID that is not
// found. Tables, views, indexes and unique constraints are edited inside
// a whole-document snapshot that is put back unless the editor ends with
// OK; foreign keys, triggers, stored procedures and functions on a copy
// of the one object that is copied back on Cancel. OK hands back the
// object's name and marks the document changed. The table editor given
// currentCopy, a copy of this document exactly as it stands that the
// caller keeps, puts the document back from it instead of a snapshot of
// its own.
bool CDatabaseSchema::EditTable(int32_t tableID, QString& name, CDatabaseSchema* currentCopy)
{
    try {
        // An ID of no such object opens nothing (silently: a caller may ask
        // with any kind's ID).
        int32_t position = 0;
        if (!IsValidTableID(tableID, position))
            return false;
        CTable* table = clsTable(position);
        bool dialogChanged = false;
        const bool accepted = EditInsideSnapshot(
            *this,
            [&] {
                const int32_t height = table->lngHeight();
                const int32_t width = table->lngWidth();
                const QString previousName = table->strTableName();
                if (!table->EditTable(dialogChanged))
                    return false;
                if (!IsSameText(table->strTableName(), previousName, 0))
                    UpdateAllReferenceNames(false, true, false);
                if (table->lngHeight() != height || table->lngWidth() != width) {
                    RepairTableEndPointLocation(tableID);
                    DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, LocationRepairStatus);
                }
                name = table->strTableName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditTable"), &dialogChanged, currentCopy);
        // The table may be gone after a restore; the one of that ID is no
        // longer being edited in any case.
        if (IsValidTableID(tableID, position))
            clsTable(position)->setBlnBeingEdited(false);
        return accepted;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditTable"));
        return false;
    }
}

// The manage dialogs act on the live document inside a snapshot put back
// unless the dialog answers 1 (OK after a change).
bool CDatabaseSchema::ManageTables()
{
    return RunInsideSnapshot(
        *this, [this] { return RunManageDialog(enuManageDialog::Tables, this) == 1; },
        QStringLiteral("CDatabaseSchema::ManageTables"));
}

// ---- Views -------------------------------------------------------------------------------------

bool CDatabaseSchema::AddView(bool withSelectedObjects)
{
    QString message;
    if (!DocumentAdding::CanIAddAnotherView(*this, message)) {
        ReportAddRefused(QStringLiteral("CDatabaseSchema::AddView"), message);
        return false;
    }
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        // Taken before the pre-fill: whatever the pre-fill or the live editor
        // changed goes back unless the editor ends with OK, the ID included.
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        auto made = std::make_unique<CView>();
        CView* view = made.get();
        const int32_t viewID = lngNewSchemaObjectIndex();
        view->SetDatabaseSchema(this, viewID, true);
        Append(std::move(made));

        const bool added = (!withSelectedObjects || DocumentAdding::AddViewWithSelectedObjects(*this, viewID)) && view->AddView();
        if (!added) {
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
            return false;
        }
        DocumentAdding::SetNewViewInformation(*this, view->strViewName(), viewID);
        // The new view is on top of the stack (Append put it there).
        const int32_t position = m_clsViews.IndexFromID(viewID);
        if (DocumentLayout::GetViewZOrderPosition(*this, position) == 0)
            m_lngViewZOrderIndexes.push_back(position);
        SetSelectedView(viewID, true, true, true, false);
        DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, LocationRepairStatus);
        setBlnDirty(true);
        AddToNameLookup(viewID, view->strViewName(), QString());
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->AddSchemaExplorerObjectName(enuSchemaObjectView, viewID, view->strViewName(), true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddView"));
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

bool DocumentAdding::AddViewWithSelectedObjects(CDatabaseSchema& document, int32_t viewID)
{
    try {
        const int32_t position = document.GetViewIndexFromID(viewID);
        if (position == 0)
            return false;
        CView* view = document.clsView(position);
        for (int32_t i = 1; i <= document.lngSelectedTableCount(); ++i) {
            if (!view->AddFromObjectSilently(document.lngSelectedTableID(i), enuSchemaObjectTable, QString(), QString()))
                return false;
        }
        for (int32_t i = 1; i <= document.lngSelectedViewCount(); ++i) {
            if (!view->AddFromObjectSilently(document.lngSelectedViewID(i), enuSchemaObjectView, QString(), QString()))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddViewWithSelectedObjects"));
        return false;
    }
}

bool CDatabaseSchema::InsertView(int32_t x, int32_t y, float zoom, bool withSelectedObjects)
{
    bool result = false;
    try {
        if (AddView(withSelectedObjects)) {
            CView* view = clsView(lngViewCount());
            const int32_t border = bytBorderBuffer();
            RangeCheck(x, border, lngWidth() - border, true, true, false);
            RangeCheck(y, border, lngHeight() - border, true, true, false);
            // The new view is already the only one selected.
            MoveSelectedObjects(view->lngLeft(), view->lngTop(), Unzoomed(x, zoom), Unzoomed(y, zoom), true, false,
                                false);
            int32_t kind = enuSchemaObjectView;
            SchemaGotoObject(view->lngViewID(), kind);
            DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, LocationRepairStatus);
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InsertView"));
        result = false;
    }
    ConfigureCutCopyPastFunctionality();
    ConfigureFormatFunctionality();
    return result;
}

// A new view moved in the creation order just before (after) the view
// with the ID; -1 or an unknown ID leaves it last.
bool CDatabaseSchema::InsertViewByCreationOrder(int32_t referenceViewID, bool after)
{
    try {
        const bool result = AddView(false);
        if (result && referenceViewID > 0) {
            for (int32_t i = 1; i <= lngViewCount(); ++i) {
                if (m_clsViews.Item(i)->lngViewID() == referenceViewID) {
                    MoveViewCreationOrder(lngViewCount(), after ? i + 1 : i);
                    break;
                }
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InsertViewByCreationOrder"));
        return false;
    }
}

// Moves the view at one creation position to another (1-based), every
// view keeping its place in the stack; false when either is outside.
bool CDatabaseSchema::MoveViewCreationOrder(int32_t fromIndex, int32_t toIndex)
{
    try {
        // The stack by view ID, so that every view keeps its place in it.
        std::vector<int32_t> stackedIDs;
        stackedIDs.reserve(m_lngViewZOrderIndexes.size());
        for (const int32_t viewIndex : m_lngViewZOrderIndexes) {
            const CView* view = m_clsViews.Item(viewIndex);
            stackedIDs.push_back(view ? view->lngViewID() : 0);
        }
        const int32_t count = lngViewCount();
        const bool result = fromIndex >= 1 && fromIndex <= count && toIndex >= 1 && toIndex <= count;
        if (result) {
            // The view lands at toIndex; the views between shift one place
            // toward where it came from.
            m_clsViews.Move(fromIndex, toIndex);
            setBlnDirty(true);
        }
        for (size_t i = 0; i < stackedIDs.size(); ++i)
            m_lngViewZOrderIndexes[i] = m_clsViews.IndexFromID(stackedIDs[i]);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveViewCreationOrder"));
        return false;
    }
}

bool CDatabaseSchema::EditView(int32_t viewID, QString& name)
{
    try {
        // An ID of no such object opens nothing (silently: a caller may ask
        // with any kind's ID).
        int32_t position = 0;
        if (!IsValidViewID(viewID, position))
            return false;
        CView* view = clsView(position);
        // Every ending but OK puts the document back.
        return EditInsideSnapshot(
            *this,
            [&] {
                const int32_t height = view->lngHeight();
                const int32_t width = view->lngWidth();
                const QString previousName = view->strViewName();
                bool changed = false;
                if (!view->EditView(changed))
                    return false;
                if (!IsSameText(view->strViewName(), previousName, 0)) {
                    UpdateAllReferenceNames(false, true, false);
                    SyncronizeObjectName(enuSchemaObjectView, viewID, view->strViewName(), QString(), false);
                }
                if (view->lngHeight() != height || view->lngWidth() != width)
                    DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, LocationRepairStatus);
                view->setBlnBeingEdited(false);
                name = view->strViewName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditView"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditView"));
        return false;
    }
}

bool CDatabaseSchema::ManageViews()
{
    return RunInsideSnapshot(
        *this, [this] { return RunManageDialog(enuManageDialog::Views, this) == 1; },
        QStringLiteral("CDatabaseSchema::ManageViews"));
}

// ---- Comments ----------------------------------------------------------------------------------

bool CDatabaseSchema::AddComment()
{
    QString message;
    if (!DocumentAdding::CanIAddAnotherComment(*this, message)) {
        ReportAddRefused(QStringLiteral("CDatabaseSchema::AddComment"), message);
        return false;
    }
    auto made = std::make_unique<CComment>();
    CComment* comment = made.get();
    bool idTaken = false;
    try {
        const int32_t commentID = lngNewSchemaObjectIndex();
        idTaken = true;
        comment->SetDatabaseSchema(this, commentID);
        if (!comment->AddComment()) {
            comment->Clear();
            DocumentLoading::ReleaseLastSchemaObjectIndex(*this);
            return false;
        }
        Append(std::move(made));
        DocumentAdding::SetNewCommentInformation(*this, comment->strCommentTitle(), comment->clsColumn(), commentID);
        DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, LocationRepairStatus);
        SetSelectedComment(commentID, true, true, true, false);
        DocumentLayout::BringCommentToFront(*this, commentID);
        setBlnDirty(true);
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->AddSchemaExplorerObjectName(enuSchemaObjectComment, commentID, comment->GetCommentName(), true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddComment"));
        // As on Cancel: a comment not yet kept leaves no trace and gives its
        // ID back.
        if (made) {
            made->Clear();
            if (idTaken)
                DocumentLoading::ReleaseLastSchemaObjectIndex(*this);
        }
        return false;
    }
}

bool CDatabaseSchema::InsertComment(int32_t x, int32_t y, float zoom)
{
    bool result = false;
    try {
        if (AddComment()) {
            const int32_t position = lngCommentCount();
            CComment* comment = clsComment(position);
            // The move keeps the box off the page border.
            int32_t toX = Unzoomed(x, zoom);
            int32_t toY = Unzoomed(y, zoom);
            DocumentLayout::MoveComment(*this, position, comment->lngLeft(), comment->lngTop(), toX, toY);
            int32_t kind = enuSchemaObjectComment;
            SchemaGotoObject(comment->lngCommentID(), kind);
            DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, LocationRepairStatus);
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InsertComment"));
        result = false;
    }
    ConfigureCutCopyPastFunctionality();
    ConfigureFormatFunctionality();
    return result;
}

bool CDatabaseSchema::EditComment(int32_t commentID)
{
    try {
        // An ID of no such object opens nothing (silently: a caller may ask
        // with any kind's ID).
        int32_t position = 0;
        if (!IsValidCommentID(commentID, position))
            return false;
        CComment* comment = clsComment(position);
        return EditOnBackupCopy(
            *comment, [this](CComment& target, const CComment& source) { target.CopyComment(source, this); },
            [&] {
                if (!comment->EditComment())
                    return false;
                DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, LocationRepairStatus);
                SyncronizeObjectName(enuSchemaObjectComment, commentID, comment->GetCommentName(), QString(), false);
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditComment"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditComment"));
        return false;
    }
}

bool CDatabaseSchema::ManageComments()
{
    return RunInsideSnapshot(
        *this, [this] { return RunManageDialog(enuManageDialog::Comments, this) == 1; },
        QStringLiteral("CDatabaseSchema::ManageComments"));
}
