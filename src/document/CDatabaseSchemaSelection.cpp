// The selection of tables, views and comments: one list of selected IDs per
// kind in the order of selection, kept in step with each object's selected
// flag; selecting and deselecting one object, Deselect All, Select All,
// Invert Selection, the rubber band's per-kind steps, the backups and the
// selection limit. The three kinds share one set of steps; what differs
// between them (lists, collection, lookup, stacking order, region test) is
// told by SelectionOfKind.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaState.h"

#include "CComment.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CView.h"
#include "IDatabaseSchemaWindow.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "udtRegion.h"

#include <QLocale>
#include <algorithm>

// What the shared selection steps need of one kind. Kind 0 tables, 1 views,
// 2 comments: the place of the kind's changed-index list in a redraw.
template <typename T>
struct SelectionOfKind;

template <>
struct SelectionOfKind<CTable> {
    static constexpr int Kind = 0;
    static std::vector<int32_t>& IDs(CDatabaseSchema& document) { return document.m_lngSelectedTableIDs; }
    static std::vector<int32_t>& Backup(CDatabaseSchema& document) { return document.m_state->lngSelectedTableIDBackup; }
    static const CSchemaObjectList<CTable>& Objects(const CDatabaseSchema& document) { return document.m_clsTables; }
    static int32_t IndexFromID(const CDatabaseSchema& document,
                               int32_t id) { return document.GetTableIndexFromID(id); }
    static bool InRegion(CTable& table, const udtRegion& region, bool onlyDisplayed)
    {
        return table.IsTableInRegion(region, onlyDisplayed);
    }
    // The collection indexes from the bottom of the stack to the top.
    static std::vector<int32_t> BottomFirst(const CDatabaseSchema& document)
    {
        std::vector<int32_t> indexes(size_t(document.lngTableCount()));
        for (size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = int32_t(i + 1);
        return indexes;
    }
};

template <>
struct SelectionOfKind<CView> {
    static constexpr int Kind = 1;
    static std::vector<int32_t>& IDs(CDatabaseSchema& document) { return document.m_lngSelectedViewIDs; }
    static std::vector<int32_t>& Backup(CDatabaseSchema& document) { return document.m_state->lngSelectedViewIDBackup; }
    static const CSchemaObjectList<CView>& Objects(const CDatabaseSchema& document) { return document.m_clsViews; }
    static int32_t IndexFromID(const CDatabaseSchema& document,
                               int32_t id) { return document.GetViewIndexFromID(id); }
    static bool InRegion(CView& view, const udtRegion& region, bool onlyDisplayed)
    {
        return view.IsViewInRegion(region, onlyDisplayed);
    }
    static std::vector<int32_t> BottomFirst(const CDatabaseSchema& document)
    {
        return document.m_lngViewZOrderIndexes;
    }
};

template <>
struct SelectionOfKind<CComment> {
    static constexpr int Kind = 2;
    static std::vector<int32_t>& IDs(CDatabaseSchema& document) { return document.m_lngSelectedCommentIDs; }
    static std::vector<int32_t>& Backup(CDatabaseSchema& document) { return document.m_state->lngSelectedCommentIDBackup; }
    static const CSchemaObjectList<CComment>& Objects(const CDatabaseSchema& document)
    {
        return document.m_clsComments;
    }
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id)
    {
        return document.GetCommentIndexFromID(id);
    }
    static bool InRegion(CComment& comment, const udtRegion& region, bool onlyDisplayed)
    {
        return comment.IsCommentInRegion(region, onlyDisplayed);
    }
    static std::vector<int32_t> BottomFirst(const CDatabaseSchema& document)
    {
        std::vector<int32_t> indexes(size_t(document.lngCommentCount()));
        for (size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = int32_t(i + 1);
        return indexes;
    }
};

namespace {

template <typename T>
int32_t ObjectID(const T& object)
{
    return SchemaObjectKind<T>::ID(object);
}

bool Holds(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void AppendOnce(std::vector<int32_t>& indexes, int32_t index)
{
    if (!Holds(indexes, index))
        indexes.push_back(index);
}

void ConfigureMenus(CDatabaseSchema& document)
{
    document.ConfigureCutCopyPastFunctionality();
    document.ConfigureFormatFunctionality();
}

// The smart redraw of the boxes whose selection look changed, tables, views
// and comments by collection index, with the boxes above them.
void RedrawChangedBoxes(CDatabaseSchema& document, const std::vector<int32_t>& tables,
                        const std::vector<int32_t>& views, const std::vector<int32_t>& comments)
{
    std::vector<int32_t> tableIndexes = tables;
    std::vector<int32_t> viewIndexes = views;
    std::vector<int32_t> commentIndexes = comments;
    DocumentLayout::SmartDrawDatabaseSchema(document, tableIndexes, viewIndexes, commentIndexes);
}

template <typename T>
void RedrawBox(CDatabaseSchema& document, int32_t index)
{
    std::vector<int32_t> lists[3];
    lists[SelectionOfKind<T>::Kind].push_back(index);
    RedrawChangedBoxes(document, lists[0], lists[1], lists[2]);
}

// True when the document's window shows some part of the rectangle.
bool IsShownInWindow(const CDatabaseSchema& document, const udtRectangle& rectangle)
{
    const IDatabaseSchemaWindow* window = document.frmTarget();
    return window && window->IsRectangleInVisibleClientArea(rectangle, false);
}

template <typename T>
void DeselectStep(CDatabaseSchema& document, int32_t id, bool smartRedraw)
{
    std::vector<int32_t>& ids = SelectionOfKind<T>::IDs(document);
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    const int32_t index = SelectionOfKind<T>::IndexFromID(document, id);
    if (index == 0)
        return;
    SelectionOfKind<T>::Objects(document).Item(index)->setBlnSelected(false);
    if (smartRedraw)
        RedrawBox<T>(document, index);
}

template <typename T>
void SelectStep(CDatabaseSchema& document, int32_t id, bool smartRedraw)
{
    if (!DocumentSelection::CanISelectAnotherObject(document))
        return;
    const int32_t index = SelectionOfKind<T>::IndexFromID(document, id);
    if (index == 0)
        return;
    T* object = SelectionOfKind<T>::Objects(document).Item(index);
    if (!object->blnDisplay()) {
        DeselectStep<T>(document, id, smartRedraw);
        return;
    }
    std::vector<int32_t>& ids = SelectionOfKind<T>::IDs(document);
    const bool held = Holds(ids, id);
    object->setBlnSelected(true);
    if (!held)
        ids.push_back(id);
    // A table asks for its box again even when it was selected already.
    if (smartRedraw && (!held || SelectionOfKind<T>::Kind == 0))
        RedrawBox<T>(document, index);
}

template <typename T>
void DeselectAllStep(CDatabaseSchema& document, bool configureMenus)
{
    for (T* object : SelectionOfKind<T>::Objects(document))
        object->setBlnSelected(false);
    SelectionOfKind<T>::IDs(document).clear();
    if (configureMenus)
        ConfigureMenus(document);
}

// The ID at a 1-based position of a list; 0 outside 1 to its count.
int32_t IDAt(const std::vector<int32_t>& ids, int32_t position)
{
    if (position < 1 || position > int32_t(ids.size()))
        return 0;
    return ids[size_t(position - 1)];
}

template <typename T>
T* SelectedObjectAt(CDatabaseSchema& document, int32_t position)
{
    const int32_t id = IDAt(SelectionOfKind<T>::IDs(document), position);
    if (id == 0)
        return nullptr;
    const int32_t index = SelectionOfKind<T>::IndexFromID(document, id);
    if (index == 0) {
        DeselectStep<T>(document, id, false);
        return nullptr;
    }
    return SelectionOfKind<T>::Objects(document).Item(index);
}

// Front to back (views: the last created first); hidden objects too.
template <typename T>
void SelectAllStep(CDatabaseSchema& document, bool configureMenus, bool deselectAllFirst)
{
    if (deselectAllFirst)
        document.DeselectAllObjects(true, false, false);
    const CSchemaObjectList<T>& objects = SelectionOfKind<T>::Objects(document);
    std::vector<int32_t>& ids = SelectionOfKind<T>::IDs(document);
    for (int32_t i = objects.Count(); i >= 1; --i) {
        T* object = objects.Item(i);
        if (!object)
            continue;
        const int32_t id = ObjectID(*object);
        if (Holds(ids, id))
            continue;
        if (!DocumentSelection::CanISelectAnotherObject(document))
            break;
        ids.push_back(id);
        object->setBlnSelected(true);
    }
    if (configureMenus)
        ConfigureMenus(document);
}

template <typename T>
void SmartDeselectAllStep(CDatabaseSchema& document, std::vector<int32_t>& changedIndexes)
{
    changedIndexes.clear();
    const CSchemaObjectList<T>& objects = SelectionOfKind<T>::Objects(document);
    for (const int32_t index : SelectionOfKind<T>::BottomFirst(document)) {
        T* object = objects.Item(index);
        if (!object || !object->blnSelected())
            continue;
        object->setBlnSelected(false);
        if (IsShownInWindow(document, object->GetBoundingRectangle()))
            changedIndexes.push_back(index);
    }
}

// Front to back. A box the region meets, or whose ID the backup holds, is
// wanted; the limit is asked only for a box that is not selected yet, so a
// selected box in the band stays selected at the limit.
template <typename T>
void FrameSelectStep(CDatabaseSchema& document, const udtRegion& region, std::vector<int32_t>& changedIndexes,
                     bool onlyDisplayed, void (CDatabaseSchema::*setSelected)(int32_t, bool, bool, bool, bool))
{
    const CSchemaObjectList<T>& objects = SelectionOfKind<T>::Objects(document);
    const std::vector<int32_t> bottomFirst = SelectionOfKind<T>::BottomFirst(document);
    for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it) {
        const int32_t index = *it;
        T* object = objects.Item(index);
        if (!object)
            continue;
        const int32_t id = ObjectID(*object);
        bool wanted = SelectionOfKind<T>::InRegion(*object, region, onlyDisplayed);
        if (!wanted)
            wanted = Holds(SelectionOfKind<T>::Backup(document), id);
        if (wanted && !object->blnSelected())
            wanted = DocumentSelection::CanISelectAnotherObject(document);
        if (wanted != object->blnSelected()) {
            (document.*setSelected)(id, wanted, false, false, false);
            AppendOnce(changedIndexes, index);
        }
    }
}

template <typename T>
void BackupStep(CDatabaseSchema& document)
{
    SelectionOfKind<T>::Backup(document) = SelectionOfKind<T>::IDs(document);
}

template <typename T>
void ClearBackupStep(CDatabaseSchema& document, bool restore,
                     void (CDatabaseSchema::*setSelected)(int32_t, bool, bool, bool, bool))
{
    std::vector<int32_t>& backup = SelectionOfKind<T>::Backup(document);
    if (restore) {
        DeselectAllStep<T>(document, false);
        const std::vector<int32_t> saved = backup;
        for (const int32_t id : saved)
            (document.*setSelected)(id, true, false, false, false);
    }
    backup.clear();
}

// Selects, from the first index up, every object the backup does not hold.
template <typename T>
void InvertStep(CDatabaseSchema& document, void (CDatabaseSchema::*setSelected)(int32_t, bool, bool, bool, bool))
{
    const CSchemaObjectList<T>& objects = SelectionOfKind<T>::Objects(document);
    for (int32_t i = 1; i <= objects.Count(); ++i) {
        T* object = objects.Item(i);
        if (!object)
            continue;
        const int32_t id = ObjectID(*object);
        if (!Holds(SelectionOfKind<T>::Backup(document), id))
            (document.*setSelected)(id, true, false, false, false);
    }
}

// The union of the bounding rectangles of a kind's selected boxes. An ID
// that names no box any more leaves the list, and the next one is read at
// its position.
template <typename T>
void UniteSelectedBoxes(CDatabaseSchema& document, udtRectangle& rectangle)
{
    int32_t position = 1;
    while (position <= int32_t(SelectionOfKind<T>::IDs(document).size())) {
        const size_t before = SelectionOfKind<T>::IDs(document).size();
        T* object = SelectedObjectAt<T>(document, position);
        if (object)
            rectangle = UnionRectangles(rectangle, object->GetBoundingRectangle());
        if (object || SelectionOfKind<T>::IDs(document).size() == before)
            ++position;
    }
}

} // namespace

// ---- Tables -----------------------------------------------------------------------------

// One list of selected IDs per kind in the order of selection, kept in
// step with each object's blnSelected; at most MaximumSelectedObjectCount
// IDs in all. A hidden box is never selected one by one, by inverting,
// restoring or framing; Select All selects it. Nothing here marks the
// document changed. configureMenus refreshes the Cut, Copy, Paste and
// Format commands; smartRedraw asks for the redraw of the changed boxes.
void CDatabaseSchema::SetSelectedTable(int32_t tableID, bool select, bool deselectAllFirst,
                                       bool configureMenus, bool smartRedraw)
{
    try {
        if (deselectAllFirst)
            DeselectAllObjects(false, false, smartRedraw);
        if (select)
            SelectTable(tableID, smartRedraw);
        else
            DocumentSelection::DeselectTable(*this, tableID, smartRedraw);
        if (configureMenus)
            ConfigureMenus(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SetSelectedTable"));
    }
}

void CDatabaseSchema::SelectTable(int32_t tableID, bool smartRedraw)
{
    try {
        SelectStep<CTable>(*this, tableID, smartRedraw);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectTable"));
    }
}

void DocumentSelection::DeselectTable(CDatabaseSchema& document, int32_t tableID, bool smartRedraw)
{
    try {
        DeselectStep<CTable>(document, tableID, smartRedraw);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectTable"));
    }
}

bool CDatabaseSchema::IsTableSelected(int32_t tableID) const
{
    return Holds(m_lngSelectedTableIDs, tableID);
}

int32_t CDatabaseSchema::lngSelectedTableID(int32_t position) const
{
    return IDAt(m_lngSelectedTableIDs, position);
}

// The selected table at a position; null outside, and null for an ID
// that names no table any more (which then leaves the selection).
CTable* CDatabaseSchema::clsSelectedTable(int32_t position)
{
    try {
        return SelectedObjectAt<CTable>(*this, position);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::clsSelectedTable::Get"));
        return nullptr;
    }
}

void DocumentSelection::DeselectAllTables(CDatabaseSchema& document, bool configureMenus)
{
    try {
        DeselectAllStep<CTable>(document, configureMenus);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectAllTables"));
    }
}

void CDatabaseSchema::SelectAllTables(bool configureMenus, bool deselectAllFirst)
{
    try {
        SelectAllStep<CTable>(*this, configureMenus, deselectAllFirst);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectAllTables"));
    }
}

// One kind's share of the rubber band: every box the region meets, or
// whose ID the backup holds, ends selected as far as the limit allows
// (a box selected already stays so); the collection index of each box
// whose selection changed is appended to changedIndexes once.
void DocumentSelection::FrameSelectTables(CDatabaseSchema& document, const udtRegion& region,
                                          std::vector<int32_t>& changedIndexes, bool onlyDisplayed)
{
    try {
        FrameSelectStep<CTable>(document, region, changedIndexes, onlyDisplayed, &CDatabaseSchema::SetSelectedTable);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::FrameSelectTables"));
    }
}

// Deselects the selected boxes (the ID list stays) and gives the
// collection indexes of those the window shows at least in part.
void DocumentSelection::SmartDeselectAllTables(CDatabaseSchema& document, std::vector<int32_t>& changedIndexes)
{
    try {
        SmartDeselectAllStep<CTable>(document, changedIndexes);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDeselectAllTables"));
    }
}

// The backup: a copy of the selection list, kept from the backup to the
// clear. Clearing with restore selects the saved IDs again through the
// select step (existence, display and the limit count again).
void DocumentSelection::BackupSelectedTableIDs(CDatabaseSchema& document)
{
    try {
        BackupStep<CTable>(document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BackupSelectedTableIDs"));
    }
}

void DocumentSelection::ClearSelectedTableIDBackup(CDatabaseSchema& document, bool restore)
{
    try {
        ClearBackupStep<CTable>(document, restore, &CDatabaseSchema::SetSelectedTable);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearSelectedTableIDBackup"));
    }
}

// ---- Views -------------------------------------------------------------------------------

void CDatabaseSchema::SetSelectedView(int32_t viewID, bool select, bool deselectAllFirst, bool configureMenus,
                                      bool smartRedraw)
{
    try {
        if (deselectAllFirst)
            DeselectAllObjects(false, false, smartRedraw);
        if (select)
            SelectView(viewID, smartRedraw);
        else
            DocumentSelection::DeselectView(*this, viewID, smartRedraw);
        if (configureMenus)
            ConfigureMenus(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SetSelectedView"));
    }
}

void CDatabaseSchema::SelectView(int32_t viewID, bool smartRedraw)
{
    try {
        SelectStep<CView>(*this, viewID, smartRedraw);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectView"));
    }
}

void DocumentSelection::DeselectView(CDatabaseSchema& document, int32_t viewID, bool smartRedraw)
{
    try {
        DeselectStep<CView>(document, viewID, smartRedraw);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectView"));
    }
}

bool CDatabaseSchema::IsViewSelected(int32_t viewID) const
{
    return Holds(m_lngSelectedViewIDs, viewID);
}

int32_t CDatabaseSchema::lngSelectedViewID(int32_t position) const
{
    return IDAt(m_lngSelectedViewIDs, position);
}

CView* CDatabaseSchema::clsSelectedView(int32_t position)
{
    try {
        return SelectedObjectAt<CView>(*this, position);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::clsSelectedView::Get"));
        return nullptr;
    }
}

void DocumentSelection::DeselectAllViews(CDatabaseSchema& document, bool configureMenus)
{
    try {
        DeselectAllStep<CView>(document, configureMenus);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectAllViews"));
    }
}

void CDatabaseSchema::SelectAllViews(bool configureMenus, bool deselectAllFirst)
{
    try {
        SelectAllStep<CView>(*this, configureMenus, deselectAllFirst);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectAllViews"));
    }
}

void DocumentSelection::FrameSelectViews(CDatabaseSchema& document, const udtRegion& region,
                                         std::vector<int32_t>& changedIndexes, bool onlyDisplayed)
{
    try {
        FrameSelectStep<CView>(document, region, changedIndexes, onlyDisplayed, &CDatabaseSchema::SetSelectedView);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::FrameSelectViews"));
    }
}

void DocumentSelection::SmartDeselectAllViews(CDatabaseSchema& document, std::vector<int32_t>& changedIndexes)
{
    try {
        SmartDeselectAllStep<CView>(document, changedIndexes);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDeselectAllViews"));
    }
}

void DocumentSelection::BackupSelectedViewIDs(CDatabaseSchema& document)
{
    try {
        BackupStep<CView>(document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BackupSelectedViewIDs"));
    }
}

void DocumentSelection::ClearSelectedViewIDBackup(CDatabaseSchema& document, bool restore)
{
    try {
        ClearBackupStep<CView>(document, restore, &CDatabaseSchema::SetSelectedView);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearSelectedViewIDBackup"));
    }
}

// ---- Comments ----------------------------------------------------------------------------

void CDatabaseSchema::SetSelectedComment(int32_t commentID, bool select, bool deselectAllFirst, bool configureMenus,
                                         bool smartRedraw)
{
    try {
        if (deselectAllFirst)
            DeselectAllObjects(false, false, smartRedraw);
        if (select)
            DocumentSelection::SelectComment(*this, commentID, smartRedraw);
        else
            DocumentSelection::DeselectComment(*this, commentID, smartRedraw);
        if (configureMenus)
            ConfigureMenus(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SetSelectedComment"));
    }
}

void DocumentSelection::SelectComment(CDatabaseSchema& document, int32_t commentID, bool smartRedraw)
{
    try {
        SelectStep<CComment>(document, commentID, smartRedraw);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectComment"));
    }
}

void DocumentSelection::DeselectComment(CDatabaseSchema& document, int32_t commentID, bool smartRedraw)
{
    try {
        DeselectStep<CComment>(document, commentID, smartRedraw);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectComment"));
    }
}

bool CDatabaseSchema::IsCommentSelected(int32_t commentID) const
{
    return Holds(m_lngSelectedCommentIDs, commentID);
}

int32_t DocumentSelection::lngSelectedCommentID(const CDatabaseSchema& document, int32_t position)
{
    return IDAt(document.m_lngSelectedCommentIDs, position);
}

CComment* DocumentSelection::clsSelectedComment(CDatabaseSchema& document, int32_t position)
{
    try {
        return SelectedObjectAt<CComment>(document, position);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::clsSelectedComment::Get"));
        return nullptr;
    }
}

void DocumentSelection::DeselectAllComments(CDatabaseSchema& document, bool configureMenus)
{
    try {
        DeselectAllStep<CComment>(document, configureMenus);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectAllComments"));
    }
}

void CDatabaseSchema::SelectAllComments(bool configureMenus, bool deselectAllFirst)
{
    try {
        SelectAllStep<CComment>(*this, configureMenus, deselectAllFirst);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectAllComments"));
    }
}

void DocumentSelection::FrameSelectComments(CDatabaseSchema& document, const udtRegion& region,
                                            std::vector<int32_t>& changedIndexes, bool onlyDisplayed)
{
    try {
        FrameSelectStep<CComment>(document, region, changedIndexes, onlyDisplayed,
                                  &CDatabaseSchema::SetSelectedComment);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::FrameSelectComments"));
    }
}

void DocumentSelection::SmartDeselectAllComments(CDatabaseSchema& document, std::vector<int32_t>& changedIndexes)
{
    try {
        SmartDeselectAllStep<CComment>(document, changedIndexes);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDeselectAllComments"));
    }
}

void DocumentSelection::BackupSelectedCommentIDs(CDatabaseSchema& document)
{
    try {
        BackupStep<CComment>(document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BackupSelectedCommentIDs"));
    }
}

void DocumentSelection::ClearSelectedCommentIDBackup(CDatabaseSchema& document, bool restore)
{
    try {
        ClearBackupStep<CComment>(document, restore, &CDatabaseSchema::SetSelectedComment);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearSelectedCommentIDBackup"));
    }
}

// ---- All kinds ---------------------------------------------------------------------------

void CDatabaseSchema::DeselectAllObjects(bool clearLastHits, bool configureMenus, bool smartRedraw)
{
    try {
        if (smartRedraw) {
            DocumentSelection::SmartDeselectAllObjects(*this);
        } else {
            DocumentSelection::DeselectAllComments(*this, false);
            DocumentSelection::DeselectAllTables(*this, false);
            DocumentSelection::DeselectAllViews(*this, false);
        }
        if (clearLastHits)
            ClearAllLastHitFlags();
        if (configureMenus)
            ConfigureMenus(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeselectAllObjects"));
    }
}

void DocumentSelection::SmartDeselectAllObjects(CDatabaseSchema& document)
{
    try {
        std::vector<int32_t> tables;
        std::vector<int32_t> views;
        std::vector<int32_t> comments;
        DocumentSelection::SmartDeselectAllTables(document, tables);
        DocumentSelection::SmartDeselectAllViews(document, views);
        DocumentSelection::SmartDeselectAllComments(document, comments);
        document.m_lngSelectedTableIDs.clear();
        document.m_lngSelectedViewIDs.clear();
        document.m_lngSelectedCommentIDs.clear();
        RedrawChangedBoxes(document, tables, views, comments);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SmartDeselectAllObjects"));
    }
}

void CDatabaseSchema::SelectAllObjects()
{
    try {
        SelectAllComments(false, false);
        SelectAllViews(false, false);
        SelectAllTables(false, false);
        ConfigureMenus(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SelectAllObjects"));
    }
}

// Selects what was not selected and deselects what was, as far as
// hidden boxes and the limit allow (comments, tables, views, each from
// the first index up).
void CDatabaseSchema::InvertSelection(bool configureMenus)
{
    try {
        DocumentSelection::BackupSelectedCommentIDs(*this);
        DocumentSelection::BackupSelectedTableIDs(*this);
        DocumentSelection::BackupSelectedViewIDs(*this);
        DeselectAllObjects(true, false, false);
        InvertStep<CComment>(*this, &CDatabaseSchema::SetSelectedComment);
        InvertStep<CTable>(*this, &CDatabaseSchema::SetSelectedTable);
        InvertStep<CView>(*this, &CDatabaseSchema::SetSelectedView);
        DocumentSelection::ClearSelectedCommentIDBackup(*this, false);
        DocumentSelection::ClearSelectedTableIDBackup(*this, false);
        DocumentSelection::ClearSelectedViewIDBackup(*this, false);
        if (configureMenus)
            ConfigureMenus(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InvertSelection"));
    }
}

int32_t CDatabaseSchema::lngSelectedObjectCount() const
{
    return lngSelectedTableCount() + lngSelectedCommentCount() + lngSelectedViewCount();
}

bool DocumentSelection::CanISelectAnotherObject(const CDatabaseSchema& document)
{
    try {
        if (document.lngSelectedObjectCount() < CDatabaseSchema::MaximumSelectedObjectCount)
            return true;
        SetStatus(QStringLiteral("You can only select ") + QLocale(QLocale::English).toString(CDatabaseSchema::MaximumSelectedObjectCount)
                  + QStringLiteral(" objects at a time."));
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CanISelectAnotherObject"));
        return false;
    }
}

// The union of the selected boxes' bounding rectangles (tables, views,
// comments), with includeForeignKeys also of the dragging rectangles of
// the selected tables' keys; the empty rectangle when nothing is selected.
udtRectangle DocumentSelection::GetSelectedObjectsRectangle(CDatabaseSchema& document, bool includeForeignKeys)
{
    udtRectangle rectangle;
    try {
        UniteSelectedBoxes<CTable>(document, rectangle);
        UniteSelectedBoxes<CView>(document, rectangle);
        UniteSelectedBoxes<CComment>(document, rectangle);
        // The connectors of the selected tables as a drag carries them: the
        // whole connector between two selected tables, the end-point box on
        // the one selected table otherwise.
        if (includeForeignKeys && !document.m_lngSelectedTableIDs.empty()) {
            std::vector<int32_t> tableIDs = NewLongArray();
            tableIDs.insert(tableIDs.end(), document.m_lngSelectedTableIDs.begin(),
                            document.m_lngSelectedTableIDs.end());
            for (int32_t index = 1; index <= document.lngForeignKeyCount(); ++index) {
                bool parent = false;
                bool child = false;
                if (DocumentSelection::AreForeignKeyTablesInArray(document, index, tableIDs, parent, child))
                    rectangle = UnionRectangles(rectangle, document.clsForeignKey(index)->GetDraggingRectangle());
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedObjectsRectangle"));
    }
    return rectangle;
}
