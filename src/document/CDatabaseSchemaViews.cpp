// The document's views: the collection with its lookups by position, ID and
// name, the view name test, the record of the view added last, clearing,
// copies and in-place restores (with the selection and the last hit), and
// the document steps a view asks for when one of its columns changes or goes
// (its name: CDatabaseSchemaViewRenames.cpp).

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaState.h"

#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CIndex.h"
#include "CTrigger.h"
#include "CView.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "IViewDialogs.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QSet>

#include <algorithm>

namespace {
using textconstants::CRLF;
}

// ---- Collection ----------------------------------------------------------------------

CView* CDatabaseSchema::clsView(int32_t index) const
{
    return ItemOrFailure(m_clsViews, index, QStringLiteral("CDatabaseSchema::clsView::Get"), true);
}

int32_t CDatabaseSchema::GetViewIndexFromID(int32_t viewID) const
{
    return IndexFromIDOrReport(*this, m_clsViews, viewID, QStringLiteral("CDatabaseSchema::GetViewIndexFromID"),
                               QStringLiteral("View"));
}

bool CDatabaseSchema::IsValidViewID(int32_t viewID, int32_t& viewIndex) const
{
    return viewID > 0 && m_clsViews.IsValidID(viewID, viewIndex);
}

bool CDatabaseSchema::IsValidViewID(int32_t viewID) const
{
    int32_t position = 0;
    return IsValidViewID(viewID, position);
}

// The first view (collection order) other than the excluded one with
// the name; none when no view has it. Logs nothing.
CView* DocumentLookups::FindViewFromName(const CDatabaseSchema& document, const QString& name, bool compareFullNames,
                                         int32_t excludeViewID)
{
    auto nameOf = [compareFullNames](const CView& view) {
        return compareFullNames ? view.strViewName() : view.strRootName();
    };
    // The first view in collection order among those the map gives, each
    // checked against its present name.
    CView* found = nullptr;
    int32_t foundPosition = 0;
    for (const int32_t id : ViewNames(document, compareFullNames).IDsCarrying(name)) {
        const int32_t position = id == excludeViewID ? 0 : document.m_clsViews.IndexFromID(id);
        if (position <= 0 || (found && position > foundPosition))
            continue;
        CView* view = document.m_clsViews.Item(position);
        if (IsSameText(nameOf(*view), name, 1)) {
            found = view;
            foundPosition = position;
        }
    }
    if (found)
        return found;
    // A name may have changed without a report (a view being edited, a new
    // naming convention): the views themselves are asked.
    for (CView* view : document.m_clsViews) {
        if (view->lngViewID() != excludeViewID && IsSameText(nameOf(*view), name, 1))
            return view;
    }
    return nullptr;
}

CView* CDatabaseSchema::GetViewFromName(const QString& name, bool compareFullNames, int32_t excludeViewID) const
{
    try {
        CView* found = DocumentLookups::FindViewFromName(*this, name, compareFullNames, excludeViewID);
        if (!found && !m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetViewFromName().  Error.") + CRLF
                         + QStringLiteral("View Not Found: ") + name,
                     true);
        return found;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetViewFromName"));
        return nullptr;
    }
}

// Whether a view other than the excluded one has the root name (letter
// case ignored). The document file names a view by its root alone, so a
// root two views carry reads back as the first of them.
bool CDatabaseSchema::IsViewRootNameTaken(const QString& rootName, int32_t excludeViewID) const
{
    try {
        return DocumentLookups::FindViewFromName(*this, rootName, false, excludeViewID) != nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsViewRootNameTaken"));
        return false;
    }
}

// Whether the reader reads the view, itself or through the views its
// sources resolve to. A source that would close such a ring is never
// resolved: each view of a ring would take its name from the next.
bool CDatabaseSchema::ViewReadsView(int32_t readerViewID, int32_t viewID) const
{
    try {
        std::vector<int32_t> pending{readerViewID};
        QSet<int32_t> seen;
        while (!pending.empty()) {
            const int32_t id = pending.back();
            pending.pop_back();
            if (id == viewID)
                return true;
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const int32_t position = m_clsViews.IndexFromID(id);
            if (position <= 0)
                continue;
            for (const udtFromObject& source : m_clsViews.Item(position)->FromObjects()) {
                if (source.enuFromObjectType != enuSchemaObjectTable && source.lngObjectID > 0)
                    pending.push_back(source.lngObjectID);
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ViewReadsView"));
        return false;
    }
}

const CObjectNameMap& DocumentLookups::ViewNames(const CDatabaseSchema& document, bool fullNames)
{
    CObjectNameMap& names = fullNames ? Of(document).viewNames.fullNames : Of(document).viewNames.rootNames;
    bool& stale = fullNames ? Of(document).viewNames.blnFullNamesStale : Of(document).viewNames.blnRootNamesStale;
    if (stale) {
        names.Clear();
        for (const CView* view : document.m_clsViews)
            names.Set(view->lngViewID(), fullNames ? view->strViewName() : view->strRootName());
        stale = false;
    }
    return names;
}

void DocumentLookups::UpdateViewNames(const CDatabaseSchema& document, const CView& view)
{
    if (!Of(document).viewNames.blnFullNamesStale)
        Of(document).viewNames.fullNames.Set(view.lngViewID(), view.strViewName());
    if (!Of(document).viewNames.blnRootNamesStale)
        Of(document).viewNames.rootNames.Set(view.lngViewID(), view.strRootName());
}

void CDatabaseSchema::NoteViewRootName(const CView& view) const
{
    // A copy of a view outside the collection (an editor's) names nothing.
    CDatabaseSchemaLookups::NamesOfKind& names = DocumentLookups::Of(*this).viewNames;
    if (!names.blnRootNamesStale && m_clsViews.Item(m_clsViews.IndexFromID(view.lngViewID())) == &view)
        names.rootNames.Set(view.lngViewID(), view.strRootName());
}

void DocumentLookups::MarkViewNamesStale(const CDatabaseSchema& document)
{
    Of(document).viewNames.blnFullNamesStale = true;
    Of(document).viewNames.blnRootNamesStale = true;
}

bool CDatabaseSchema::IsValidTableViewName(int32_t objectID, const QString& rootName, const QString& builtName)
{
    try {
        if (rootName.isEmpty()) {
            // Only a table whose primary key gives its name a references
            // prefix may go without a root name.
            int32_t position = 0;
            return IsValidTableID(objectID, position) && !clsTable(position)->strPrimaryKeyReferencesPrefix().isEmpty()
                   && !IsDuplicateObjectName(builtName, objectID);
        }
        if (builtName.size() > objectnames::MaximumNameLength)
            return false;
        if (objectnames::BeginsWithDigit(builtName) || !objectnames::IsCleanName(builtName))
            return false;
        return !IsDuplicateObjectName(builtName, objectID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsValidTableViewName"));
        return false;
    }
}

void CDatabaseSchema::ClearViews()
{
    try {
        m_clsViews.Clear();
        m_lngSelectedViewIDs.clear();
        m_state->lngSelectedViewIDBackup.clear();
        m_lngViewZOrderIndexes.clear();
        DocumentAdding::SetNewViewInformation(*this, QString(), 0);
        DocumentLookups::MarkViewNamesStale(*this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearViews"));
    }
}

void DocumentSnapshot::CopyViews(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        document.ClearViews();
        AppendSchemaObjectCopies(document.m_clsViews, source.m_clsViews, &document);
        DocumentLookups::MarkViewNamesStale(document);
        DocumentSnapshot::CopySelectedViews(document, source);
        document.m_lngViewZOrderIndexes = source.m_lngViewZOrderIndexes;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyViews"));
    }
}

void DocumentSnapshot::RestoreViews(CDatabaseSchema& document, const CDatabaseSchema& snapshot, bool keepBoxes)
{
    try {
        // A view (or one of its columns) may be running one of its own
        // operations when the document is put back: every view object at a
        // position both documents hold is refilled in place.
        document.m_clsViews.RefillFrom(
            snapshot.m_clsViews,
            [&](CView& view, const CView& source) {
                if (keepBoxes && view.lngViewID() == source.lngViewID())
                    view.RestoreView(source);
                else
                    view.CopyView(source, &document);
            },
            [&](const CView& source) { return NewSchemaObjectCopy(source, &document); },
            [](int32_t position) { CatchUp(position, 25); });
        DocumentLookups::MarkViewNamesStale(document);
        document.m_lngViewZOrderIndexes = snapshot.m_lngViewZOrderIndexes;
        DocumentSnapshot::CopySelectedViews(document, snapshot);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreViews"));
    }
}

void DocumentSnapshot::CopySelectedViews(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        document.m_lngLastHitViewID = source.m_lngLastHitViewID;
        DocumentSelection::DeselectAllViews(document, false);
        // The source's selection order; an ID this document does not hold
        // is dropped.
        for (int32_t j = 1; j <= source.lngSelectedViewCount(); ++j) {
            const int32_t id = source.lngSelectedViewID(j);
            if (id > 0 && document.m_clsViews.IndexFromID(id) > 0)
                document.SetSelectedView(id, true, false, false, false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopySelectedViews"));
    }
}

void CDatabaseSchema::GetNewViewInformation(QString& name, int32_t& viewID) const
{
    name = m_state->strNewViewName;
    viewID = m_state->lngNewViewID;
}

void DocumentAdding::SetNewViewInformation(CDatabaseSchema& document, const QString& name, int32_t viewID)
{
    document.m_state->strNewViewName = name;
    document.m_state->lngNewViewID = viewID;
}

bool DocumentSnapshot::AreAnyViewsDirty(const CDatabaseSchema& document)
{
    try {
        return document.m_clsViews.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyViewsDirty"));
        return true;
    }
}

// ---- Keys between tables -------------------------------------------------------------------------

bool CDatabaseSchema::AreTablesReferencedByForeignKey(int32_t tableIDA, int32_t tableIDB) const
{
    try {
        for (const CForeignKey* key : m_clsForeignKeys) {
            if ((key->lngParentTableID() == tableIDA && key->lngChildTableID() == tableIDB)
                || (key->lngParentTableID() == tableIDB && key->lngChildTableID() == tableIDA))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreTablesReferencedByForeignKey"));
        return false;
    }
}

// ---- What a view asks of the document ---------------------------------------------------------------

bool CDatabaseSchema::ConfirmDeleteViewFromObject(int32_t viewID, const QString& alias, bool deleteChildren)
{
    try {
        int32_t position = 0;
        if (!IsValidViewID(viewID, position))
            return false;
        const int32_t index = clsView(position)->GetFromObjectIndexByAlias(alias);
        if (index == 0)
            return false;
        // A dialog that is not built answers as a cancelled one: No.
        int32_t answer = 2;
        if (std::unique_ptr<IConfirmDeleteViewFromObjectDialog> dialog = AvailableDialog(ViewDialogs().NewConfirmDeleteViewFromObject(), "frmConfirmDeleteViewFromObject")) {
            dialog->SetFormValues(this, viewID, index, deleteChildren);
            dialog->ShowModal();
            answer = dialog->GetResult();
        }
        UserInterface().ProcessEvents();
        return answer == 1;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteViewFromObject"));
        return false;
    }
}

// ---- Container of the document file --------------------------------------------------------

bool DocumentAdding::CanIAddAnotherView(const CDatabaseSchema& document, QString& message)
{
    return CanAddAnotherObject(document.lngViewCount(), CDatabaseSchema::MaximumViewCount, QStringLiteral("Views"),
                               message);
}

void DocumentFileSections::LoadAllViews(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText)
{
    DocumentFileSections::LoadAllViews(document, container, false, statusText);
}

void DocumentFileSections::LoadAllViews(CDatabaseSchema& document, const pugi::xml_node& container, bool validate, const QString& statusText)
{
    try {
        // The stored stacking of each view read, by its position.
        std::vector<int32_t> zOrders;
        ReadObjectContainer(
            container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("View"),
            QStringLiteral("CDatabaseSchema::LoadAllViews( )."),
            [&](const pugi::xml_node& element) {
                bool stop = false;
                DocumentFileSections::LoadView(document, element, zOrders, stop);
                if (stop)
                    return false;
                CatchUpAtMostEvery(document.lngViewCount(), 25);
                return true;
            },
            [&] {
                if (validate)
                    DocumentLoading::ValidateAllViews(document, statusText + QStringLiteral(" - Validating Views"));
                DocumentLayout::SortAndSaveViewZOrders(document, zOrders);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllViews"));
    }
}

void DocumentFileSections::LoadView(CDatabaseSchema& document, const pugi::xml_node& element, std::vector<int32_t>& zOrders, bool& stop)
{
    try {
        QString message;
        if (!DocumentAdding::CanIAddAnotherView(document, message)) {
            ReportContainerLimit(QStringLiteral("CDatabaseSchema::LoadView().  Errors"), message,
                                 QStringLiteral("Views"));
            stop = true;
            return;
        }
        stop = false;
        auto view = std::make_unique<CView>();
        view->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        CView* loaded = view.get();
        const int32_t position = document.Append(std::move(view));
        int32_t zOrder = 0;
        loaded->LoadViewFromXMLNode(element, zOrder);
        if (position > 0) {
            if (zOrders.size() < size_t(position))
                zOrders.resize(size_t(position), 0);
            zOrders[size_t(position - 1)] = zOrder;
        }
        document.AddToNameLookup(loaded->lngViewID(), loaded->strViewName(), QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadView"));
    }
}

bool DocumentFileSections::SaveAllViews(CDatabaseSchema& document, pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        int32_t position = 0;
        return WriteObjectContainer(parent, indentation, QStringLiteral("Views"), QStringLiteral("Views"), statusText,
                                    document.m_clsViews, [&](CView& view, pugi::xml_node container, const QString& indent) {
                                        return view.SaveView(container, indent,
                                                             DocumentLayout::GetViewZOrderPosition(document, ++position));
                                    });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllViews"));
        return false;
    }
}
