// The comment's state: clearing and copying, the title and text with their
// limits, position and display flag, the two names it is listed by, its box
// (display buffer, drag image, render step) and the comment dialog.

#include "CComment.h"

#include "CDatabaseSchema.h"
#include "IObjectDialogs.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "udtRectangle.h"

#include <QScopeGuard>

// Keeps one comment's data in step with its document and its rendered box. The setters for title,
// text, display flag and position raise the document's change counter; a new title, text or flag
// also drops the buffer, and the next size query or draw renders again through RenderIfNeeded. A
// changed name reaches the document through ReportName, together with the flag that tells whether
// an edit is under way. Rendering and painting are left to shared box helpers, which get the
// comment's own steps as lambdas.
CComment::CComment()
{
    Clear();
}

// Clear still calls the document to raise its counter, so a document bound to this comment must be
// alive when the comment is destroyed.
CComment::~CComment()
{
    Clear();
}

void CComment::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectComment);
}

void CComment::Clear()
{
    try {
        // Has to come before m_dbsParent is set to null below, or the document would not learn
        // that the comment went. In the constructor there is no document yet and nothing is
        // raised.
        RaiseChangeCounter();
        m_lngCommentID = 0;
        m_properties = ::udtCommentProperties();
        DeleteDisplayBuffer();
        TerminateDrag();
        m_blnSelected = false;
        m_blnBeingEdited = false;
        m_dbsParent = nullptr;
        m_blnDirty = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::Clear"));
    }
}

void CComment::CopyComment(const CComment& source, CDatabaseSchema* document, bool keepBox)
{
    // Raised on the old document; SetDatabaseSchema then raises the counter of the new one.
    RaiseChangeCounter();
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        SetDatabaseSchema(document, source.m_lngCommentID);
        // A restore mostly finds the same texts: only a change is written.
        const bool same = m_properties == source.m_properties;
        if (!same)
            m_properties = source.m_properties;
        // Straight into the field: the loading rule is no concern of a copy.
        m_blnDirty = source.m_blnDirty;
        // The buffer survives only if keepBox is set and all properties matched, the stored size
        // and position included. One different lngLeft is enough to drop it.
        if (!same || !keepBox)
            DeleteDisplayBuffer();
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::CopyComment"));
    }
}

void CComment::SetDatabaseSchema(CDatabaseSchema* document, int32_t commentID)
{
    // The new document is stored first, so the counter raised next is the new document's. A caller
    // that moves a comment must raise the old one itself, as CopyComment does.
    m_dbsParent = document;
    RaiseChangeCounter();
    m_lngCommentID = commentID;
}

void CComment::setBlnDirty(bool value)
{
    if (!m_blnLoading)
        m_blnDirty = value;
}

void CComment::ReportName() const
{
    if (m_dbsParent)
        m_dbsParent->SyncronizeObjectName(enuSchemaObjectComment, m_lngCommentID, GetCommentName(), QString(),
                                          m_blnBeingEdited);
}

bool CComment::setStrCommentTitle(const QString& value)
{
    try {
        RaiseChangeCounter();
        // Cut before the comparison: a title of 120 characters whose first 100 equal the stored
        // title counts as no change and keeps the buffer.
        const QString title = value.left(MaximumTitleLength);
        if (IsSameText(title, m_properties.strCommentTitle, 0))
            return true;
        // Stored before ReportName, which builds the name from this field.
        m_properties.strCommentTitle = title;
        ReportName();
        DeleteDisplayBuffer();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::strCommentTitle::Let"));
        return false;
    }
}

bool CComment::setClsColumn(const QString& value)
{
    try {
        RaiseChangeCounter();
        const QString text = value.left(MaximumTextLength);
        // An equal text still returns true; false is kept for a failure.
        if (IsSameText(text, m_properties.strCommentText, 0))
            return true;
        m_properties.strCommentText = text;
        // Only a comment without a title is named after its text.
        if (m_properties.strCommentTitle.isEmpty())
            ReportName();
        DeleteDisplayBuffer();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::clsColumn::Let"));
        return false;
    }
}

void CComment::setBlnDisplay(bool value)
{
    RaiseChangeCounter();
    if (value == m_properties.blnDisplay)
        return;
    m_properties.blnDisplay = value;
    DeleteDisplayBuffer();
}

void CComment::setLngTop(int32_t value)
{
    try {
        RaiseChangeCounter();
        // The stored height is used, so setting a position never renders. With a canvas 1000 high
        // and a box 80 high the largest top is 920; before the first render the height is 0 and
        // the limit is 1000. Without a document, -1 is passed as the canvas size.
        value = HoldBoxEdgeOnCanvas(value, m_dbsParent ? m_dbsParent->lngHeight() : -1, m_properties.lngHeight);
        m_properties.lngTop = value;
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::lngTop::Let"));
    }
}

void CComment::setLngLeft(int32_t value)
{
    try {
        RaiseChangeCounter();
        value = HoldBoxEdgeOnCanvas(value, m_dbsParent ? m_dbsParent->lngWidth() : -1, m_properties.lngWidth);
        m_properties.lngLeft = value;
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::lngLeft::Let"));
    }
}

int32_t CComment::lngHeight()
{
    // A render that is stopped or fails leaves the stored size, so a hidden comment never rendered
    // gives 0 here.
    RenderIfNeeded(false);
    return m_properties.lngHeight;
}

int32_t CComment::lngWidth()
{
    RenderIfNeeded(false);
    return m_properties.lngWidth;
}

// ---- Names ----------------------------------------------------------------------------

QString CComment::GetFormattedCommentText() const
{
    try {
        QString text = m_properties.strCommentText;
        // Done before the cleaning, which keeps white space and would leave the tab itself in the
        // name.
        text.replace(QLatin1Char('\t'), QString(16, QLatin1Char(' ')));
        // ASCII word characters and white space only: accented letters go too.
        return TrimBlanks(CleanString(text, QStringLiteral("[^\\w\\s]")));
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::GetFormattedCommentText"));
        return QString();
    }
}

QString CComment::GetCommentName() const
{
    try {
        if (!m_properties.strCommentTitle.isEmpty())
            return TrimBlanks(m_properties.strCommentTitle);
        return GetFormattedCommentText();
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::GetCommentName"));
        return QString();
    }
}

// ---- The box ----------------------------------------------------------------------------

void CComment::DeleteDisplayBuffer()
{
    m_displayBuffer.reset();
    m_dragImage.reset();
}

void CComment::TerminateDrag()
{
    m_dragImage.reset();
}

void CComment::RenderIfNeeded(bool force)
{
    try {
        // Without a buffer this asks for a render at each call, so a comment that cannot render,
        // such as a hidden one, comes here again and returns early in RenderComment.
        if (IsBoxRenderNeeded(force, m_displayBuffer.get()))
            RenderComment();
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::RenderIfNeeded"));
    }
}

void CComment::RenderComment()
{
    try {
        // A stopped render frees nothing: an earlier buffer stays.
        if (!m_dbsParent || m_dbsParent->blnCopy() || !m_properties.blnDisplay || !m_dbsParent->frmTarget())
            return;
        // Height comes before width here and in the lambda. Both are int32_t, so swapping them
        // would still compile.
        RenderBox(false, false, m_properties.lngHeight, m_properties.lngWidth, m_displayBuffer,
                  [this](int32_t& height, int32_t& width) { return BoxRenderer().RenderComment(*this, height, width); });
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::RenderComment"));
    }
}

bool CComment::DrawComment(bool force)
{
    try {
        // A missing document does not count as skipped here, unlike in InitializeDrag;
        // RenderComment then returns before it makes a buffer.
        const bool skip = (m_dbsParent && m_dbsParent->blnCopy()) || !m_properties.blnDisplay;
        return DrawBox(
            skip, force, m_displayBuffer, [this] { DeleteDisplayBuffer(); },
            [this](bool renderAgain) { RenderIfNeeded(renderAgain); },
            [this](IBoxSurface& buffer) { return BoxRenderer().DrawComment(*this, buffer); });
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::DrawComment"));
        return false;
    }
}

// ---- Through the comment dialog ---------------------------------------------------------

bool CComment::RunCommentDialog(bool add)
{
    // Raised before the dialog opens, so a cancelled dialog has raised the counter too. Exceptions
    // are not caught in this method; AddComment and EditComment catch them.
    RaiseChangeCounter();
    std::unique_ptr<IAddEditCommentDialog> dialog = AvailableDialog(ObjectDialogs().NewAddEditComment(), "frmAddEditComment");
    if (!dialog) {
        UserInterface().ProcessEvents();
        return false;
    }
    dialog->SetFormValues(add, m_properties.strCommentTitle, m_properties.strCommentText, m_properties.blnDisplay);
    dialog->ShowModal();
    UserInterface().ProcessEvents();
    if (dialog->GetResult() != 1)
        return false;
    QString title;
    QString text;
    bool display = true;
    dialog->GetFormValues(title, text, display);
    // The title is stored first, and the text setter then looks at it. If the title is emptied and
    // the text changed, the document gets two names: one from the old text, then one from the new.
    setStrCommentTitle(title);
    setClsColumn(text);
    setBlnDisplay(display);
    // The three setters above do not mark the change, so it is done once here, even when OK left
    // all values alone.
    setBlnDirty(true);
    return true;
}

bool CComment::AddComment()
{
    m_blnBeingEdited = true;
    // Resets the flag on each way out: cancel, success or failure. It must stay set while the
    // dialog's values are stored, since ReportName passes it on.
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!RunCommentDialog(true))
            return false;
        // The new box has its size before the document places it.
        RenderComment();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::AddComment"));
        return false;
    }
}

bool CComment::EditComment()
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        // Nothing is rendered here: changed values have dropped the buffer, and the next draw or
        // size query makes a new one.
        return RunCommentDialog(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::EditComment"));
        return false;
    }
}
