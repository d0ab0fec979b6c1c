// The view's state: construction and clearing, the properties record and its
// cleaning, binding to the document, copies and snapshot restore, the box
// position and the display buffer.

#include "CView.h"
#include "CViewInternal.h"

#include "CDatabaseSchema.h"
#include "modApplicationSettings.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "udtRectangle.h"

#include <QScopeGuard>
#include <atomic>

using viewdetail::ViewKind;

namespace {

// Hands out the views' columns stamps.
std::atomic<uint64_t> g_viewColumnsStamps{0};

} // namespace

CView::CView()
{
    Clear();
    m_blnDirty = true;
}

CView::~CView()
{
    Clear();
}

void CView::Clear()
{
    try {
        m_properties.strRootName.clear();
        m_properties.blnUseCustomName = blnGlobalUseCustomNames();
        m_properties.blnManualEdit = false;
        m_properties.strViewSQL.clear();
        m_properties.strUserSQL.clear();
        m_properties.strDescription.clear();
        m_properties.lngTop = 0;
        m_properties.lngLeft = 0;
        m_properties.lngHeight = 0;
        m_properties.lngWidth = 0;
        m_properties.blnDisplay = true;
        ClearAllColumns();
        ClearAllFromObjects();
        m_lngViewID = 0;
        MarkColumnsChanged();
        DeleteDisplayBuffer();
        TerminateDrag();
        m_blnSelected = false;
        m_blnBeingEdited = false;
        m_blnUpdatingViewName = false;
        m_dbsParent = nullptr;
        setBlnDirty(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::Clear"));
    }
}

void CView::ClearAllColumns()
{
    try {
        // A list never made needs no clearing; copies waiting on this one
        // take theirs first.
        m_columnsCopyLink.StopWaiting(this);
        MarkColumnsChanged();
        WritableColumns().clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ClearAllColumns"));
    }
}

void CView::AppendColumn(std::unique_ptr<CViewColumn> column)
{
    auto& columns = WritableColumns();
    MarkColumnsChanged();
    column->SetHolder(this);
    columns.push_back(std::move(column));
}

void CView::MakeOwnColumns() const
{
    const CView* source = m_columnsCopyLink.Source();
    if (!source)
        return;
    std::vector<std::unique_ptr<CViewColumn>> columns;
    try {
        columns.reserve(source->m_columns.size());
        for (const auto& sourceColumn : source->m_columns) {
            auto column = std::make_unique<CViewColumn>(*sourceColumn, m_dbsParent, m_lngViewID);
            column->SetHolder(const_cast<CView*>(this));
            columns.push_back(std::move(column));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::MakeOwnColumns"));
        columns.clear();
        m_lngColumnsStamp = 0;
    }
    // The columns hold the blocks the stamp was taken with, bound to this
    // view (the view makes its list before its document or ID changes):
    // neither the stamp nor the bound flag moves.
    m_columnsCopyLink.StopWaiting(this);
    m_columns = std::move(columns);
}

void CView::GiveWaitingCopiesTheirColumns() const
{
    // Each copy stops waiting as it makes its list, even after a failure,
    // so none is left waiting on a view that goes on to change or go.
    while (const CView* copy = m_columnsCopyLink.FirstWaitingCopy())
        copy->MakeOwnColumns();
}

uint64_t CView::ColumnsStamp() const
{
    if (m_lngColumnsStamp == 0) {
        bool bound = true;
        for (const auto& column : Columns()) {
            if (column->dbsParent() != m_dbsParent || column->lngViewID() != m_lngViewID) {
                bound = false;
                break;
            }
        }
        m_blnColumnsBound = bound;
        m_lngColumnsStamp = g_viewColumnsStamps.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    return m_lngColumnsStamp;
}

void CView::ClearAllFromObjects()
{
    m_fromObjects.clear();
}

void CView::setBlnDirty(bool value)
{
    if (!m_blnLoading)
        m_blnDirty = value;
}

void CView::MarkChanged()
{
    setBlnDirty(true);
    DeleteDisplayBuffer();
}

void CView::SetDatabaseSchema(CDatabaseSchema* document, int32_t viewID, bool setDefaults)
{
    try {
        if (document != m_dbsParent || viewID != m_lngViewID) {
            // A waiting copy's columns are bound to what it was copied under.
            if (m_columnsCopyLink.IsWaiting())
                MakeOwnColumns();
            MarkColumnsChanged();
        }
        m_dbsParent = document;
        m_lngViewID = viewID;
        if (setDefaults) {
            if (document)
                m_properties.blnUseCustomName = document->blnSchemaUseCustomNames();
            m_properties.enuJoinLocation =
                enuGlobalViewJoinLocation() == 0 ? enuJoinLocationFromClause : enuJoinLocationWhereClause;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SetDatabaseSchema"));
    }
}

CNamingConvention* CView::NamingConvention() const
{
    return m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr;
}

// ---- Copies ----------------------------------------------------------------------

void CView::CopyView(const CView& source, CDatabaseSchema* document)
{
    try {
        m_blnBeingEdited = true;
        // A list still waiting is replaced below: it need not be made under
        // the binding it leaves.
        m_columnsCopyLink.StopWaiting(this);
        MarkColumnsChanged();
        SetDatabaseSchema(document, source.m_lngViewID, true);
        m_properties = source.m_properties;
        CopyFromObjects(source);
        CopyColumns(source);
        m_blnSelected = source.m_blnSelected;
        DeleteDisplayBuffer();
        m_blnBeingEdited = source.m_blnBeingEdited;
        m_blnDirty = source.m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CopyView"));
        m_blnBeingEdited = false;
    }
}

void CView::CopyFromObjects(const CView& source)
{
    try {
        if (m_fromObjects != source.m_fromObjects)
            m_fromObjects = source.m_fromObjects;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CopyFromObjects"));
    }
}

void CView::CopyColumns(const CView& source)
{
    try {
        // The list the source's list is (its own, or the one it waits on).
        const CView* origin = source.ListOwner();
        if (origin != this && (m_columnsCopyLink.IsWaiting() || ColumnListSize() == 0)) {
            // No column object to keep: the list waits on the origin's, and
            // the copies waiting on this view take theirs first (a copy
            // never waits on a view that waits).
            m_columnsCopyLink.StopWaiting(this);
            if (m_columnsCopyLink.HasWaitingCopies())
                GiveWaitingCopiesTheirColumns();
            m_columnsCopyLink.WaitOn(this, origin, origin->m_columnsCopyLink);
        } else if (origin == this) {
            // The source waits on this very list: its columns are these, and
            // only their binding can differ.
            for (const auto& column : Columns()) {
                if (column->dbsParent() != m_dbsParent || column->lngViewID() != m_lngViewID)
                    column->SetView(m_dbsParent, m_lngViewID);
            }
        } else {
            auto& columns = WritableColumns();
            MarkColumnsChanged();
            const auto& from = origin->Columns();
            const size_t count = from.size();
            if (columns.size() > count)
                columns.resize(count);
            columns.reserve(count);
            for (size_t i = 0; i < count; ++i) {
                if (i >= columns.size()) {
                    // The stamp is taken from the source below.
                    auto column = std::make_unique<CViewColumn>(*from[i], m_dbsParent, m_lngViewID);
                    column->SetHolder(this);
                    columns.push_back(std::move(column));
                    continue;
                }
                // A column the copy would leave as it is is not copied.
                if (!columns[i]->IsSameAs(*from[i], m_dbsParent, m_lngViewID))
                    columns[i]->Copy(*from[i], m_dbsParent, m_lngViewID);
            }
        }
        // Every column now holds its source's record, bound to this view.
        m_lngColumnsStamp = source.ColumnsStamp();
        m_blnColumnsBound = true;
    } catch (...) {
        MarkColumnsChanged();
        ReportFailure(QStringLiteral("CView::CopyColumns"));
    }
}

bool CView::CompareViewAppearanceProperties(const CView& other) const
{
    return CompareAppearance(other, true);
}

bool CView::HasSameColumnsAs(const CView& snapshot) const
{
    try {
        if (ColumnListSize() != snapshot.ColumnListSize())
            return false;
        // Neither list changed since one was copied from the other.
        if (m_lngColumnsStamp != 0 && m_lngColumnsStamp == snapshot.m_lngColumnsStamp && m_blnColumnsBound)
            return true;
        // One list (a copy waiting on the other, or both on one source):
        // every column shares its block, so only this view's binding can
        // differ, and a waiting copy's columns are made bound to it.
        if (ListOwner() == snapshot.ListOwner()) {
            if (m_columnsCopyLink.IsWaiting())
                return true;
            ColumnsStamp();
            return m_blnColumnsBound;
        }
        const auto& mine = Columns();
        const auto& theirs = snapshot.Columns();
        for (size_t i = 0; i < mine.size(); ++i) {
            if (!mine[i]->IsSameAs(*theirs[i], m_dbsParent, m_lngViewID))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::HasSameColumnsAs"));
        return false;
    }
}

bool CView::CompareAppearance(const CView& other, bool compareColumnNames) const
{
    try {
        if (m_properties.blnDisplay != other.m_properties.blnDisplay)
            return false;
        if (!HasSameNameAs(other))
            return false;
        if (m_properties.blnManualEdit != other.m_properties.blnManualEdit)
            return false;
        if (other.m_properties.blnManualEdit)
            return IsSameText(m_properties.strViewSQL, other.m_properties.strViewSQL, 0);
        if (ColumnListSize() != other.ColumnListSize())
            return false;
        // One list holds the same names.
        if (!compareColumnNames || ListOwner() == other.ListOwner())
            return true;
        const auto& mine = Columns();
        const auto& theirs = other.Columns();
        for (size_t i = 0; i < mine.size(); ++i) {
            if (!mine[i]->HasSameNameAs(*theirs[i]))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CompareViewAppearanceProperties"));
        return false;
    }
}

bool CView::HasSameNameAs(const CView& other) const
{
    // Names built from the same parts through conventions holding the same
    // items are the same; only otherwise are both built and compared.
    const CNamingConvention* mine = m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr;
    const CNamingConvention* theirs = other.m_dbsParent ? other.m_dbsParent->clsNamingConvention() : nullptr;
    const ::udtViewProperties& a = m_properties;
    const ::udtViewProperties& b = other.m_properties;
    if (mine && theirs && mine->lngItemsStamp() == theirs->lngItemsStamp() && a.blnManualEdit == b.blnManualEdit
        && a.blnUseCustomName == b.blnUseCustomName && a.strRootName == b.strRootName
        && a.udtCustomNamingItem == b.udtCustomNamingItem)
        return true;
    return IsSameText(strViewName(), other.strViewName(), 0);
}

void CView::RestoreView(const CView& snapshot)
{
    try {
        // Columns a copy would leave as they are carry the same names: one
        // walk over the columns answers both questions then.
        const bool sameColumns = HasSameColumnsAs(snapshot);
        if (CompareAppearance(snapshot, !sameColumns)) {
            // Mostly the same texts: only a change is written.
            if (!(m_properties == snapshot.m_properties))
                m_properties = snapshot.m_properties;
            CopyFromObjects(snapshot);
            if (!sameColumns)
                CopyColumns(snapshot);
            m_blnSelected = snapshot.m_blnSelected;
            m_blnBeingEdited = snapshot.m_blnBeingEdited;
            m_blnDirty = snapshot.m_blnDirty;
        } else {
            CopyView(snapshot, m_dbsParent);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::RestoreView"));
    }
}

// ---- Record ------------------------------------------------------------------------

::udtViewProperties CView::ScrubViewProperties(const ::udtViewProperties& properties) const
{
    ::udtViewProperties record = properties;
    try {
        if (m_properties.blnManualEdit)
            record.blnManualEdit = true;
        if (record.blnManualEdit) {
            record.blnUseCustomName = false;
            QString owner;
            record.strRootName = ExtractNameFromCreateSQL(record.strViewSQL, CreateSQLView, owner);
            record.strOwner = owner;
            record.strUserSQL.clear();
        } else {
            record.strViewSQL.clear();
        }
        const bool switchingOn = record.blnUseCustomName != m_properties.blnUseCustomName && record.blnUseCustomName;
        objectnames::ScrubNamingItem(NamingConvention(), ViewKind, switchingOn, record.udtCustomNamingItem);
        record.strDescription = record.strDescription.left(MaximumDescriptionLength);
        record.strOwner =
            CleanString(record.strOwner, objectnames::NamePattern()).left(objectnames::MaximumNameLength);
        return record;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ScrubViewProperties"));
        return record;
    }
}

void CView::setUdtViewProperties(::udtViewProperties& properties)
{
    try {
        const QString oldViewName = strViewName();
        const ::udtViewProperties old = m_properties;
        properties = ScrubViewProperties(properties);
        m_properties = properties;
        ProcessViewNameChange(oldViewName, old.strRootName, false);

        const bool sqlChanged = !IsSameText(old.strViewSQL, m_properties.strViewSQL, 0);
        if (sqlChanged)
            DeleteDisplayBuffer();
        if (old.blnUseCustomName != m_properties.blnUseCustomName
            || !IsSameText(old.udtCustomNamingItem.strPrefix, m_properties.udtCustomNamingItem.strPrefix, 1)
            || !IsSameText(old.udtCustomNamingItem.strSuffix, m_properties.udtCustomNamingItem.strSuffix, 1)
            || old.blnManualEdit != m_properties.blnManualEdit || sqlChanged)
            UpdateViewName(false);

        if (!m_properties.blnDisplay) {
            if (m_dbsParent)
                m_dbsParent->SetSelectedView(m_lngViewID, false, false, false, false);
            DeleteDisplayBuffer();
        }
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::udtViewProperties::Let"));
    }
}

// ---- Lists -------------------------------------------------------------------------

CViewColumn* CView::ColumnOutsideList(int32_t index) const
{
    try {
        // Reports the position outside the list.
        IsSubscriptInRange(index, 1, lngColumnCount(), QStringLiteral("CView::clsColumn::Get"));
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::clsColumn::Get"));
        return nullptr;
    }
}

::udtFromObject CView::udtFromObject(int32_t index) const
{
    if (index < 1 || index > lngFromObjectCount())
        return ::udtFromObject();
    return m_fromObjects[size_t(index - 1)];
}

::udtFromObject& CView::FromObjectOrFailure(int32_t index)
{
    if (index < 1 || index > lngFromObjectCount())
        RaiseError(9, QStringLiteral("Subscript out of range"));
    return m_fromObjects[size_t(index - 1)];
}

int32_t CView::GetFromObjectIndexByAlias(const QString& alias) const
{
    try {
        // A reference read from a file holds its source's own alias text:
        // found the same without comparing characters.
        for (size_t i = 0; i < m_fromObjects.size(); ++i) {
            const QString& held = m_fromObjects[i].strAlias;
            if ((held.size() == alias.size() && held.constData() == alias.constData()) || IsSameText(held, alias, 1))
                return int32_t(i + 1);
        }
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GetFromObjectIndexByAlias::Get"));
        return 0;
    }
}

// ---- Position and box ----------------------------------------------------------------

void CView::setLngTop(int32_t value)
{
    try {
        value = HoldBoxEdgeOnCanvas(value, m_dbsParent ? m_dbsParent->lngHeight() : -1, m_properties.lngHeight);
        m_properties.lngTop = value;
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::lngTop::Let"));
    }
}

void CView::setLngLeft(int32_t value)
{
    try {
        value = HoldBoxEdgeOnCanvas(value, m_dbsParent ? m_dbsParent->lngWidth() : -1, m_properties.lngWidth);
        m_properties.lngLeft = value;
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::lngLeft::Let"));
    }
}

int32_t CView::lngHeight()
{
    IsRenderNeeded(false);
    return m_properties.lngHeight;
}

int32_t CView::lngWidth()
{
    IsRenderNeeded(false);
    return m_properties.lngWidth;
}

void CView::DeleteDisplayBuffer()
{
    m_displayBuffer.reset();
    m_dragImage.reset();
}

void CView::TerminateDrag()
{
    m_dragImage.reset();
}

void CView::IsRenderNeeded(bool force)
{
    try {
        if (IsBoxRenderNeeded(force, m_displayBuffer.get()))
            RenderView();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsRenderNeeded"));
    }
}

void CView::RenderView()
{
    try {
        const bool skip = (m_dbsParent && m_dbsParent->blnCopy()) || !m_properties.blnDisplay;
        RenderBox(skip, false, m_properties.lngHeight, m_properties.lngWidth, m_displayBuffer,
                  [this](int32_t& height, int32_t& width) { return BoxRenderer().RenderView(*this, height, width); });
    } catch (...) {
        ReportFailure(QStringLiteral("CView::RenderView"));
    }
}

bool CView::DrawView(bool force)
{
    try {
        const bool skip = (m_dbsParent && m_dbsParent->blnCopy()) || !m_properties.blnDisplay;
        return DrawBox(
            skip, force, m_displayBuffer, [this] { DeleteDisplayBuffer(); },
            [this](bool renderAgain) { IsRenderNeeded(renderAgain); },
            [this](IBoxSurface& buffer) { return BoxRenderer().DrawView(*this, buffer); });
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DrawView"));
        return false;
    }
}
