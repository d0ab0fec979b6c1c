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

using viewdetail::ViewKind;

// Holds a view's properties, columns and source objects, together with its cached pictures.
// Changes to the model raise a counter in the owning document, while a dirty flag records unsaved
// changes and is shielded during loading. Binding to a document comes before copying columns,
// since columns carry the document and view ID themselves. New properties pass through a cleaning
// step that compares them with the stored ones before they replace them. Sizes and drawing depend
// on the display buffer, which is rendered on demand and dropped when the content changes.
CView::CView()
{
    Clear();
    // Clear ends by asking for a clean flag, so this comes after it: a new view counts as changed.
    m_blnDirty = true;
}

CView::~CView()
{
    // Clear raises the change counter of a document that is still bound, so that document must
    // outlive the view.
    Clear();
}

// Does nothing for a view without a document, so the methods here can call it unconditionally.
void CView::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectView);
}

void CView::Clear()
{
    try {
        m_properties.strRootName.clear();
        // Takes the global setting for now; SetDatabaseSchema replaces it with the document's own
        // when defaults are asked for.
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
        DeleteDisplayBuffer();
        TerminateDrag();
        m_blnSelected = false;
        m_blnBeingEdited = false;
        m_blnUpdatingViewName = false;
        // Must run before the document pointer is cleared, or the document would not hear of the
        // change.
        RaiseChangeCounter();
        m_dbsParent = nullptr;
        setBlnDirty(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::Clear"));
    }
}

void CView::ClearAllColumns()
{
    try {
        RaiseChangeCounter();
        m_columns.clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ClearAllColumns"));
    }
}

// Stores the column as handed over. Its binding to a document and view ID is not touched, unlike
// in CopyColumns, so the caller has to bring it along already bound.
void CView::AppendColumn(CViewColumn&& column)
{
    RaiseChangeCounter();
    m_columns.push_back(std::move(column));
}

void CView::ClearAllFromObjects()
{
    RaiseChangeCounter();
    m_fromObjects.clear();
}

// Ignores both true and false while the view is loading. CopyView, RestoreView and the constructor
// write the member directly and so bypass this rule.
void CView::setBlnDirty(bool value)
{
    if (!m_blnLoading)
        m_blnDirty = value;
}

// For changes that alter the look of the box: besides marking the view, it drops the pictures so
// that an outdated one is not drawn.
void CView::MarkChanged()
{
    setBlnDirty(true);
    DeleteDisplayBuffer();
}

// Binds the view to a document and an ID, and on request takes over the default settings. Columns
// already held keep their old binding; CopyColumns with the view itself as source renews it.
void CView::SetDatabaseSchema(CDatabaseSchema* document, int32_t viewID, bool setDefaults)
{
    try {
        m_dbsParent = document;
        m_lngViewID = viewID;
        // Comes after the assignment, so the counter of the new document is raised and not that of
        // the old one.
        RaiseChangeCounter();
        if (setDefaults) {
            // Without a document the custom name setting stays as it is, while the join location
            // below still comes from the global setting.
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
        // Must come before CopyColumns, which binds the columns to the document and ID set here.
        // The defaults it fills in are replaced by the source's properties on the next line.
        SetDatabaseSchema(document, source.m_lngViewID, true);
        m_properties = source.m_properties;
        CopyFromObjects(source);
        CopyColumns(source);
        m_blnSelected = source.m_blnSelected;
        // Pictures are not copied; the next request for the size or a drawing makes new ones if
        // needed.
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
        // Raised even when the lists turn out equal and nothing is assigned.
        RaiseChangeCounter();
        if (m_fromObjects != source.m_fromObjects)
            m_fromObjects = source.m_fromObjects;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CopyFromObjects"));
    }
}

// Makes the columns match the source's while binding them to this view's document and ID, not to
// the source's. Existing columns are reused: with 4 here and 2 in the source, the last two go;
// with 3 here and 5 there, three are compared and two are added.
void CView::CopyColumns(const CView& source)
{
    try {
        RaiseChangeCounter();
        if (&source == this) {
            // The columns are these: only their binding can differ.
            for (CViewColumn& column : m_columns) {
                if (column.dbsParent() != m_dbsParent || column.lngViewID() != m_lngViewID)
                    column.SetView(m_dbsParent, m_lngViewID);
            }
            return;
        }
        const auto& from = source.m_columns;
        const size_t count = from.size();
        // Columns beyond the source's go from the end, new ones join at the
        // end: the columns both hold stay where they are.
        while (m_columns.size() > count)
            m_columns.pop_back();
        for (size_t i = 0; i < count; ++i) {
            if (i >= m_columns.size()) {
                m_columns.emplace_back(from[i], m_dbsParent, m_lngViewID);
                continue;
            }
            // A column the copy would leave as it is is not copied.
            if (!m_columns[i].IsSameAs(from[i], m_dbsParent, m_lngViewID))
                m_columns[i].Copy(from[i], m_dbsParent, m_lngViewID);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CopyColumns"));
    }
}

bool CView::CompareViewAppearanceProperties(const CView& other) const
{
    return CompareAppearance(other, true);
}

// Tells whether CopyColumns would have nothing to do. The comparison uses this view's document and
// ID, as the copy does. A failure answers false, which leads RestoreView to copy the columns.
bool CView::HasSameColumnsAs(const CView& snapshot) const
{
    try {
        // The loop below indexes both lists by the size of one, so the sizes must agree first.
        if (m_columns.size() != snapshot.m_columns.size())
            return false;
        const auto& mine = Columns();
        const auto& theirs = snapshot.Columns();
        for (size_t i = 0; i < mine.size(); ++i) {
            if (!mine[i].IsSameAs(theirs[i], m_dbsParent, m_lngViewID))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::HasSameColumnsAs"));
        return false;
    }
}

// Compares the display flag, the name, the editing mode and then either the SQL text or the
// columns. Position and size are not compared, so two views differing just in lngTop look the same
// here.
bool CView::CompareAppearance(const CView& other, bool compareColumnNames) const
{
    try {
        if (m_properties.blnDisplay != other.m_properties.blnDisplay)
            return false;
        if (!HasSameNameAs(other))
            return false;
        if (m_properties.blnManualEdit != other.m_properties.blnManualEdit)
            return false;
        // Both flags are equal by now, so testing one is enough. For a manually edited view the
        // SQL text decides and the columns are not looked at.
        if (other.m_properties.blnManualEdit)
            return IsSameText(m_properties.strViewSQL, other.m_properties.strViewSQL, 0);
        if (m_columns.size() != other.m_columns.size())
            return false;
        // RestoreView passes false once it knows the columns are equal, which saves a second walk
        // over their names.
        if (!compareColumnNames || &other == this)
            return true;
        const auto& mine = Columns();
        const auto& theirs = other.Columns();
        for (size_t i = 0; i < mine.size(); ++i) {
            if (!mine[i].HasSameNameAs(theirs[i]))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CompareAppearance"));
        return false;
    }
}

bool CView::HasSameNameAs(const CView& other) const
{
    return IsSameText(strViewName(), other.strViewName(), 0);
}

// Returns the view to an earlier state. If the appearance is unchanged, the parts are restored one
// by one and the display buffer is kept; otherwise CopyView does the work and drops it.
void CView::RestoreView(const CView& snapshot)
{
    try {
        RaiseChangeCounter();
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
            // Passes this view's own document, so restoring does not move the view to the document
            // of the snapshot.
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
        // Manual editing is a one-way switch here: once stored as true, a record arriving with
        // false is turned back to true.
        if (m_properties.blnManualEdit)
            record.blnManualEdit = true;
        // A manually edited view takes its name and owner from its own CREATE text and loses the
        // user SQL; in other views the view SQL is emptied instead. So at most one of the two
        // texts remains.
        if (record.blnManualEdit) {
            record.blnUseCustomName = false;
            QString owner;
            record.strRootName = ExtractNameFromCreateSQL(record.strViewSQL, CreateSQLView, owner);
            record.strOwner = owner;
            record.strUserSQL.clear();
        } else {
            record.strViewSQL.clear();
        }
        // True for a change from off to on alone. It compares with the stored record, so the
        // cleaning must run before that record is replaced.
        const bool switchingOn = record.blnUseCustomName != m_properties.blnUseCustomName && record.blnUseCustomName;
        objectnames::ScrubNamingItem(NamingConvention(), ViewKind, switchingOn, record.udtCustomNamingItem);
        record.strDescription = record.strDescription.left(MaximumDescriptionLength);
        // Cleaned first and cut afterwards, so characters that are removed do not use up the
        // permitted length.
        record.strOwner =
            CleanString(record.strOwner, objectnames::NamePattern()).left(objectnames::MaximumNameLength);
        return record;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ScrubViewProperties"));
        return record;
    }
}

// Replaces the properties and carries out what follows from the change. The caller's record is
// overwritten with the cleaned version, so it shows what was really stored.
bool CView::setUdtViewProperties(::udtViewProperties& properties)
{
    try {
        RaiseChangeCounter();
        // The old name and record are taken before the assignment, because the steps below compare
        // against them.
        const QString oldViewName = strViewName();
        const ::udtViewProperties old = m_properties;
        properties = ScrubViewProperties(properties);
        m_properties = properties;
        // Needs the new record in place, since the document is handed this view itself.
        if (m_dbsParent)
            m_dbsParent->NoteViewRootName(*this);
        ProcessViewNameChange(oldViewName, old.strRootName, false);

        // Compares the cleaned texts. For a view not edited manually the new text is empty, so SQL
        // supplied by the caller does not count as a change.
        const bool sqlChanged = !IsSameText(old.strViewSQL, m_properties.strViewSQL, 0);
        if (sqlChanged)
            DeleteDisplayBuffer();
        // The name is updated again just when the custom name switch, prefix, suffix, editing mode
        // or SQL text changed; a new root name by itself has already gone through
        // ProcessViewNameChange.
        if (old.blnUseCustomName != m_properties.blnUseCustomName
            || !IsSameText(old.udtCustomNamingItem.strPrefix, m_properties.udtCustomNamingItem.strPrefix, 1)
            || !IsSameText(old.udtCustomNamingItem.strSuffix, m_properties.udtCustomNamingItem.strSuffix, 1)
            || old.blnManualEdit != m_properties.blnManualEdit || sqlChanged)
            UpdateViewName(false);

        // A hidden view must not stay selected and needs no pictures.
        if (!m_properties.blnDisplay) {
            if (m_dbsParent)
                m_dbsParent->SetSelectedView(m_lngViewID, false, false, false, false);
            DeleteDisplayBuffer();
        }
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::udtViewProperties::Let"));
        return false;
    }
}

// ---- Lists -------------------------------------------------------------------------

CViewColumn* CView::ColumnOutsideList(int32_t index) const
{
    try {
        // Reports the position outside the list.
        IsSubscriptInRange(index, 1, lngColumnCount(), QStringLiteral("CView::clsColumn::Get"));
        // Both paths give null, so a caller has to test the pointer.
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::clsColumn::Get"));
        return nullptr;
    }
}

::udtFromObject CView::udtFromObject(int32_t index) const
{
    // Positions count from 1. Outside the list this returns a default record without an error,
    // whereas FromObjectOrFailure raises one.
    if (index < 1 || index > lngFromObjectCount())
        return ::udtFromObject();
    return m_fromObjects[size_t(index - 1)];
}

::udtFromObject& CView::FromObjectOrFailure(int32_t index)
{
    // A reference needs a real element, so a bad position raises an error. The method neither
    // raises the change counter nor marks the view dirty; whoever writes through the reference has
    // to see to that.
    if (index < 1 || index > lngFromObjectCount())
        RaiseError(9, QStringLiteral("Subscript out of range"));
    return m_fromObjects[size_t(index - 1)];
}

// Gives the position, counted from 1, of the first entry with this alias, or 0 if there is none. A
// match in slot 2 returns 3, which fits udtFromObject directly.
int32_t CView::GetFromObjectIndexByAlias(const QString& alias) const
{
    try {
        for (size_t i = 0; i < m_fromObjects.size(); ++i) {
            if (IsSameText(m_fromObjects[i].strAlias, alias, 1))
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
        RaiseChangeCounter();
        // Without a document, -1 is passed in place of the canvas height. The stored box height is
        // used instead of lngHeight(), which could start a rendering just to move the box.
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
        RaiseChangeCounter();
        value = HoldBoxEdgeOnCanvas(value, m_dbsParent ? m_dbsParent->lngWidth() : -1, m_properties.lngWidth);
        m_properties.lngLeft = value;
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::lngLeft::Let"));
    }
}

// Not a plain read: a rendering may be due, and it can change the size, so it runs before the
// value is returned. lngWidth works the same way.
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

// The drag image goes along with the display buffer, as it would show the same old content.
// TerminateDrag drops the drag image alone.
void CView::DeleteDisplayBuffer()
{
    m_displayBuffer.reset();
    m_dragImage.reset();
}

void CView::TerminateDrag()
{
    m_dragImage.reset();
}

// Renders the view when that is due, rather than just answering the question; the result shows in
// the display buffer and the stored size.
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
        // Views in a document marked as a copy and hidden views are skipped. DrawView applies the
        // same condition, and the two must stay in step.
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
        // DrawBox receives the steps as callbacks: one drops the buffers, one renders if needed
        // and one draws from a finished buffer.
        return DrawBox(
            skip, force, m_displayBuffer, [this] { DeleteDisplayBuffer(); },
            [this](bool renderAgain) { IsRenderNeeded(renderAgain); },
            [this](IBoxSurface& buffer) { return BoxRenderer().DrawView(*this, buffer); });
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DrawView"));
        return false;
    }
}
