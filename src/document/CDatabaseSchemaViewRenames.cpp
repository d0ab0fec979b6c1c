// View sources after renames: a view names each of its sources by kind and
// root name (with the source's ID once resolved), so when a table or a view
// takes a new root name the sources that name it follow: by ID when
// resolved, by the old name when not, and by name alone in the transient
// copy pasted objects are read into.

#include "CDatabaseSchema.h"

#include "CTable.h"
#include "CTrigger.h"
#include "CView.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

bool CDatabaseSchema::GetViewSourceRootName(int32_t objectID, int32_t kind, QString& rootName) const
{
    try {
        int32_t position = 0;
        if (kind == enuSchemaObjectTable) {
            if (!IsValidTableID(objectID, position))
                return false;
            rootName = m_clsTables.Item(position)->strRootName();
        } else {
            if (!IsValidViewID(objectID, position))
                return false;
            rootName = m_clsViews.Item(position)->udtViewProperties().strRootName;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetViewSourceRootName"));
        return false;
    }
}

void CDatabaseSchema::UpdateViewFromObjectNameReferences(int32_t objectID, int32_t kind, const QString& oldRootName)
{
    try {
        QString newRootName;
        if (!GetViewSourceRootName(objectID, kind, newRootName))
            return;
        // Each view may rename itself in turn (its name follows its first
        // source); the count is read afresh every time.
        for (int32_t i = 1; i <= lngViewCount(); ++i) {
            CView* view = m_clsViews.Item(i);
            if (view && view->lngViewID() != objectID)
                view->UpdateFromObjectRootName(objectID, newRootName, oldRootName, kind);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdateViewFromObjectNameReferences"));
    }
}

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
        UpdateViewFromObjectNameReferences(viewID, enuSchemaObjectView, oldRootName);
        // The triggers on the view take its new name.
        for (int32_t i = 1; i <= lngTriggerCount(); ++i) {
            CTrigger* trigger = m_clsTriggers.Item(i);
            if (trigger && trigger->lngParentTableID() == viewID)
                trigger->UpdateTriggerName(false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessViewNameChange"));
    }
}

void CDatabaseSchema::UpdatePasteViewFromObjectNameReferences(const QString& oldRootName, const QString& newRootName,
                                                              int32_t kind)
{
    try {
        // Pasted objects are matched by name only inside the paste copy.
        if (!m_blnCopy || IsSameText(oldRootName, newRootName, 0))
            return;
        for (int32_t i = 1; i <= lngViewCount(); ++i) {
            if (CView* view = m_clsViews.Item(i))
                view->UpdatePasteFromObjectRootName(oldRootName, newRootName, kind);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::UpdatePasteViewFromObjectNameReferences"));
    }
}
