// View sources after renames: a view names each of its sources by kind and
// root name (with the source's ID once resolved), so when a table or a view
// takes a new root name the sources that name it follow: by ID when
// resolved, by the old name when not, and by name alone in the transient
// copy pasted objects are read into.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPropagationInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaState.h"

#include "CTable.h"
#include "CTrigger.h"
#include "CView.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

#include <algorithm>
#include <iterator>
#include <vector>

// A pass that renames every view would otherwise walk every view and every
// trigger for each view it renames. While it runs, the steps below walk the
// views holding a source of the renamed object and the triggers on the view
// instead, from lists gathered from the views and triggers as they stand.
// The lists are checked before every use and gathered again when they no
// longer describe the collections: a different count, a different object at
// a listed position, or a view that changed its sources (the only step of a
// pass that changes a source's ID or kind is the resolution in
// CView::UpdateFromObjectRootName, which reports it; a trigger's parent
// changes only in its editors, its file element and SetParentTable, which no
// rename runs). A walk that finds its
// lists out of date asks every later view or trigger, as outside a pass.
// Each walk works from its own copy of the positions, since a view it asks
// may rename itself and gather the lists again.
struct CDatabaseSchemaState::ViewRenameLists {
    using Positions = QVarLengthArray<int32_t, 1>;

    // View positions, ascending, each once: holding a source resolved to the
    // ID; holding an unresolved source of the kind.
    QHash<int32_t, Positions> viewsBySource;
    QHash<int32_t, Positions> viewsByUnresolvedKind;
    // The view at each position when gathered.
    std::vector<const CView*> views;
    bool viewsCurrent = false;

    // Trigger positions, ascending, by parent ID, and the trigger at each
    // position when gathered.
    QHash<int32_t, Positions> triggersByParent;
    std::vector<const CTrigger*> triggers;
    bool triggersCurrent = false;

    static void Note(Positions& positions, int32_t position)
    {
        if (positions.isEmpty() || positions.back() != position)
            positions.append(position);
    }

    bool ViewsInStep(const CSchemaObjectList<CView>& list) const
    {
        return viewsCurrent && views.size() == size_t(list.Count());
    }

    bool HoldsView(const CSchemaObjectList<CView>& list, int32_t position) const
    {
        return position >= 1 && size_t(position) <= views.size() && position <= list.Count()
               && list.Item(position) == views[size_t(position - 1)];
    }

    void GatherViews(const CSchemaObjectList<CView>& list)
    {
        viewsBySource.clear();
        viewsByUnresolvedKind.clear();
        views.clear();
        views.reserve(size_t(list.Count()));
        viewsCurrent = false;
        for (int32_t i = 1; i <= list.Count(); ++i) {
            const CView* view = list.Item(i);
            views.push_back(view);
            if (!view)
                continue;
            for (const ::udtFromObject& source : view->FromObjects()) {
                if (source.lngObjectID <= 0)
                    Note(viewsByUnresolvedKind[source.enuFromObjectType], i);
                else
                    Note(viewsBySource[source.lngObjectID], i);
            }
        }
        viewsCurrent = true;
    }

    // The positions of the views a rename of the object can reach, in
    // ascending order: those holding its ID and, when an old name is given,
    // those holding an unresolved source of its kind.
    Positions ViewsReached(const CSchemaObjectList<CView>& list, int32_t objectID, int32_t kind, bool byOldName)
    {
        if (!ViewsInStep(list))
            GatherViews(list);
        static const Positions none;
        const auto held = viewsBySource.constFind(objectID);
        const Positions& byID = held == viewsBySource.constEnd() ? none : *held;
        if (!byOldName)
            return byID;
        const auto unresolved = viewsByUnresolvedKind.constFind(kind);
        if (unresolved == viewsByUnresolvedKind.constEnd())
            return byID;
        Positions merged;
        merged.reserve(byID.size() + unresolved->size());
        std::set_union(byID.begin(), byID.end(), unresolved->begin(), unresolved->end(), std::back_inserter(merged));
        return merged;
    }

    bool TriggersInStep(const CSchemaObjectList<CTrigger>& list) const
    {
        return triggersCurrent && triggers.size() == size_t(list.Count());
    }

    bool HoldsTrigger(const CSchemaObjectList<CTrigger>& list, int32_t position) const
    {
        return position >= 1 && size_t(position) <= triggers.size() && position <= list.Count()
               && list.Item(position) == triggers[size_t(position - 1)];
    }

    // The positions of the triggers on the parent, ascending.
    Positions TriggersOn(const CSchemaObjectList<CTrigger>& list, int32_t parentID)
    {
        if (!TriggersInStep(list)) {
            triggersByParent.clear();
            triggers.clear();
            triggers.reserve(size_t(list.Count()));
            for (int32_t i = 1; i <= list.Count(); ++i) {
                const CTrigger* trigger = list.Item(i);
                triggers.push_back(trigger);
                if (trigger)
                    Note(triggersByParent[trigger->lngParentTableID()], i);
            }
            triggersCurrent = true;
        }
        const auto found = triggersByParent.constFind(parentID);
        return found == triggersByParent.constEnd() ? Positions() : *found;
    }
};

// Runs a pass that renames every view: while it runs, the two steps
// above walk lists of the views holding each source and of the triggers
// on each parent (CDatabaseSchemaViewRenames.cpp) instead of every view
// and trigger.
void DocumentPropagation::RunViewRenamePass(CDatabaseSchema& document, const std::function<void()>& pass)
{
    // A pass inside a pass keeps the lists of the outer one.
    if (document.m_state->viewRenameLists) {
        pass();
        return;
    }
    CDatabaseSchemaState::ViewRenameLists lists;
    document.m_state->viewRenameLists = &lists;
    const auto end = qScopeGuard([&document] { document.m_state->viewRenameLists = nullptr; });
    pass();
}

// The root name of the table or view (by kind) a view source names;
// false when there is none of that ID.
bool DocumentLoading::GetViewSourceRootName(const CDatabaseSchema& document, int32_t objectID, int32_t kind,
                                            QString& rootName)
{
    try {
        int32_t position = 0;
        if (kind == enuSchemaObjectTable) {
            if (!document.IsValidTableID(objectID, position))
                return false;
            rootName = document.m_clsTables.Item(position)->strRootName();
        } else {
            if (!document.IsValidViewID(objectID, position))
                return false;
            rootName = document.m_clsViews.Item(position)->strRootName();
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetViewSourceRootName"));
        return false;
    }
}

// A table (kind 11) or view (15) took a new root name: the sources of
// every other view that hold its ID follow, and unresolved sources of
// that kind named oldRootName (when given; letter case ignored) take the
// new name and the ID.
void DocumentPropagation::UpdateViewFromObjectNameReferences(CDatabaseSchema& document, int32_t objectID, int32_t kind, const QString& oldRootName)
{
    try {
        QString newRootName;
        if (!DocumentLoading::GetViewSourceRootName(document, objectID, kind, newRootName))
            return;
        // Each view may rename itself in turn (its name follows its first
        // source); the count is read afresh every time.
        int32_t next = 1;
        if (CDatabaseSchemaState::ViewRenameLists* lists = document.m_state->viewRenameLists) {
            next = document.lngViewCount() + 1;
            for (const int32_t position :
                 lists->ViewsReached(document.m_clsViews, objectID, kind, !oldRootName.isEmpty())) {
                if (!lists->ViewsInStep(document.m_clsViews) || !lists->HoldsView(document.m_clsViews, position)) {
                    lists->viewsCurrent = false;
                    next = position;
                    break;
                }
                CView* view = document.m_clsViews.Item(position);
                if (view && view->lngViewID() != objectID
                    && view->UpdateFromObjectRootName(objectID, newRootName, oldRootName, kind))
                    lists->viewsCurrent = false;
                if (!lists->ViewsInStep(document.m_clsViews)) {
                    lists->viewsCurrent = false;
                    next = position + 1;
                    break;
                }
            }
        }
        for (int32_t i = next; i <= document.lngViewCount(); ++i) {
            CView* view = document.m_clsViews.Item(i);
            if (view && view->lngViewID() != objectID)
                view->UpdateFromObjectRootName(objectID, newRootName, oldRootName, kind);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateViewFromObjectNameReferences"));
    }
}

// A view reports its new name: the name index and explorer, then the
// sources of the other views (whatever the view's mode) and the triggers
// on the view follow.
void CDatabaseSchema::ProcessViewNameChange(int32_t viewID, const QString& oldRootName)
{
    try {
        int32_t position = 0;
        if (!IsValidViewID(viewID, position))
            return;
        const CView* view = m_clsViews.Item(position);
        SyncronizeObjectName(enuSchemaObjectView, viewID, view->strViewName(), QString(), view->blnBeingEdited());
        // The other views' sources follow whether or not the view is
        // hand-written: they name it all the same, and a source left on the
        // old name would switch its view to hand-written SQL at the next load.
        DocumentPropagation::UpdateViewFromObjectNameReferences(*this, viewID, enuSchemaObjectView, oldRootName);
        // The triggers on the view take its new name.
        int32_t next = 1;
        if (CDatabaseSchemaState::ViewRenameLists* lists = m_state->viewRenameLists) {
            next = lngTriggerCount() + 1;
            for (const int32_t on : lists->TriggersOn(m_clsTriggers, viewID)) {
                if (!lists->TriggersInStep(m_clsTriggers) || !lists->HoldsTrigger(m_clsTriggers, on)) {
                    lists->triggersCurrent = false;
                    next = on;
                    break;
                }
                CTrigger* trigger = m_clsTriggers.Item(on);
                if (trigger && trigger->lngParentTableID() == viewID)
                    trigger->UpdateTriggerName(false);
                if (!lists->TriggersInStep(m_clsTriggers)) {
                    lists->triggersCurrent = false;
                    next = on + 1;
                    break;
                }
            }
        }
        for (int32_t i = next; i <= lngTriggerCount(); ++i) {
            CTrigger* trigger = m_clsTriggers.Item(i);
            if (trigger && trigger->lngParentTableID() == viewID)
                trigger->UpdateTriggerName(false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessViewNameChange"));
    }
}

// In the transient copy pasted objects are read into: sources of the kind
// named oldRootName take newRootName. Nothing in a live document.
void DocumentPropagation::UpdatePasteViewFromObjectNameReferences(CDatabaseSchema& document, const QString& oldRootName, const QString& newRootName,
                                                              int32_t kind)
{
    try {
        // Pasted objects are matched by name only inside the paste copy.
        if (!document.m_blnCopy || IsSameText(oldRootName, newRootName, 0))
            return;
        for (int32_t i = 1; i <= document.lngViewCount(); ++i) {
            if (CView* view = document.m_clsViews.Item(i))
                view->UpdatePasteFromObjectRootName(oldRootName, newRootName, kind);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdatePasteViewFromObjectNameReferences"));
    }
}
