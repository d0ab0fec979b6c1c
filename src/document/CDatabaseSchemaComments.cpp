// The document's comments: the collection (its order is the z-order) with
// its lookups, the capacity limit and the record of the comment added last,
// clearing, copies (with the selection and the last hit) and in-place
// restores, and the container of the document file.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaState.h"

#include "CComment.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaFileInternal.h"
#include "modWriteLogUtilities.h"

// The index is a position in the collection, which is also the z-order, not a comment ID;
// GetCommentIndexFromID turns an ID into such a position.
CComment* CDatabaseSchema::clsComment(int32_t index) const
{
    return ItemOrFailure(m_clsComments, index, QStringLiteral("CDatabaseSchema::clsComment::Get"), true);
}

int32_t CDatabaseSchema::GetCommentIndexFromID(int32_t commentID) const
{
    return IndexFromIDOrReport(*this, m_clsComments, commentID, QStringLiteral("CDatabaseSchema::GetCommentIndexFromID"),
                               QStringLiteral("Comment"));
}

// The sign test comes first and short-circuits, so an ID of 0 or below returns false without a
// search and leaves position as the caller set it.
bool CDatabaseSchema::IsValidCommentID(int32_t commentID, int32_t& position) const
{
    return commentID > 0 && m_clsComments.IsValidID(commentID, position);
}

// For callers that need just the yes or no; the position found is thrown away.
bool CDatabaseSchema::IsValidCommentID(int32_t commentID) const
{
    int32_t position = 0;
    return IsValidCommentID(commentID, position);
}

// The selection, its backup and the record of the newest comment all refer to comments by ID, so
// they are emptied together with the collection; otherwise they would name comments that are gone.
void DocumentSnapshot::ClearComments(CDatabaseSchema& document)
{
    try {
        document.m_clsComments.Clear();
        document.m_lngSelectedCommentIDs.clear();
        document.m_state->lngSelectedCommentIDBackup.clear();
        DocumentAdding::SetNewCommentInformation(document, QString(), QString(), 0);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearComments"));
    }
}

// The order matters: the copies are appended, so the old comments must go first, and the selection
// comes last because CopySelectedComments drops IDs that the collection does not hold yet.
void DocumentSnapshot::CopyComments(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        DocumentSnapshot::ClearComments(document);
        AppendSchemaObjectCopies(document.m_clsComments, source.m_clsComments, &document);
        DocumentSnapshot::CopySelectedComments(document, source);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyComments"));
    }
}

// Unlike CopyComments, this does not clear first. The refill gets two callbacks: one writes a
// snapshot comment's content into an existing object, the other builds a new object for a snapshot
// comment. keepBoxes reaches just the first, since a new object has no earlier state to keep.
void DocumentSnapshot::RestoreComments(CDatabaseSchema& document, const CDatabaseSchema& snapshot, bool keepBoxes)
{
    try {
        // A comment may be inside its dialog when the document is put back.
        document.m_clsComments.RefillFrom(
            snapshot.m_clsComments,
            [&](CComment& comment, const CComment& source) { comment.CopyComment(source, &document, keepBoxes); },
            [&](const CComment& source) { return NewSchemaObjectCopy(source, &document); });
        // Must follow the refill, because each selected ID is checked against the comments now in
        // the collection.
        DocumentSnapshot::CopySelectedComments(document, snapshot);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreComments"));
    }
}

void DocumentSnapshot::CopySelectedComments(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        document.m_lngLastHitCommentID = source.m_lngLastHitCommentID;
        // The old selection goes first, so that what the loop builds holds the source's comments
        // alone.
        DocumentSelection::DeselectAllComments(document, false);
        // The source's selection order; an ID this document does not hold
        // is dropped.
        for (int32_t j = 1; j <= source.lngSelectedCommentCount(); ++j) {
            // With 7, 3, 9 selected in the source and only 3 and 9 present here, 7 is skipped and
            // 3 is selected before 9.
            const int32_t id = DocumentSelection::lngSelectedCommentID(source, j);
            if (id > 0 && document.m_clsComments.IndexFromID(id) > 0)
                document.SetSelectedComment(id, true, false, false, false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopySelectedComments"));
    }
}

bool DocumentAdding::CanIAddAnotherComment(const CDatabaseSchema& document, QString& message)
{
    return CanAddAnotherObject(document.lngCommentCount(), CDatabaseSchema::MaximumCommentCount,
                               QStringLiteral("Comments"), message);
}

// Gives back what SetNewCommentInformation stored last; after ClearComments that is two empty
// strings and the ID 0.
void CDatabaseSchema::GetNewCommentInformation(QString& title, QString& text, int32_t& commentID) const
{
    title = m_state->strNewCommentName;
    text = m_state->strNewCommentText;
    commentID = m_state->lngNewCommentID;
}

// All three values are replaced in one call, so the title, text and ID kept always come from the
// same caller; empty strings with 0 reset the record.
void DocumentAdding::SetNewCommentInformation(CDatabaseSchema& document, const QString& title,
                                              const QString& text, int32_t commentID)
{
    document.m_state->strNewCommentName = title;
    document.m_state->strNewCommentText = text;
    document.m_state->lngNewCommentID = commentID;
}

// A failed check answers true, so the comments count as changed and unsaved work is not taken for
// saved.
bool DocumentSnapshot::AreAnyCommentsDirty(const CDatabaseSchema& document)
{
    try {
        return document.m_clsComments.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyCommentsDirty"));
        return true;
    }
}

// ---- Container of the document file ------------------------------------------------------
// Each comment is read with a fresh ID and appended once its element is
// read; at the limit the rest of the container is refused.

void CDatabaseSchema::LoadAllComments(const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Comment"),
                            QStringLiteral("CDatabaseSchema::LoadAllComments( )."), [&](const pugi::xml_node& element) {
                                // Stays false when LoadComment swallows an exception while
                                // reading, so one bad element does not end the walk over the
                                // others.
                                bool stop = false;
                                DocumentFileSections::LoadComment(*this, element, stop);
                                if (stop)
                                    return false;
                                // The count is the document's total after the append, so it
                                // includes comments held before this container was read.
                                CatchUpAtMostEvery(lngCommentCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllComments"));
    }
}

// Sets stop to true just at the capacity limit. An exception is reported here and goes no further;
// if it came before the append, the half-built comment is destroyed with its unique_ptr and the
// collection is unchanged.
void DocumentFileSections::LoadComment(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop)
{
    try {
        QString message;
        // Asked before anything is created, so a refused element neither uses up a new ID nor
        // leaves an object behind.
        if (!DocumentAdding::CanIAddAnotherComment(document, message)) {
            ReportContainerLimit(QStringLiteral("CDatabaseSchema::LoadComment().  Error."), message,
                                 QStringLiteral("Comments"));
            stop = true;
            return;
        }
        stop = false;
        auto comment = std::make_unique<CComment>();
        comment->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
        // A reader that failed part-way has reported it; the comment keeps
        // what was read, as a table or view does.
        comment->LoadCommentFromXMLNode(element);
        // Ownership passes to the document here, and the local pointer is empty afterwards. The
        // append also raises the count that the limit check sees for the next element.
        document.Append(std::move(comment));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadComment"));
    }
}

// The parent node is passed by value, but a pugixml node is a light handle, so what is written
// lands in the caller's tree. Each comment's own result goes back to the container writer through
// the callback, and an exception is reported and becomes false, so the caller sees a failed save.
bool DocumentFileSections::SaveAllComments(CDatabaseSchema& document, pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(parent, indentation, QStringLiteral("Comments"), QStringLiteral("Comments"), statusText,
                                    document.m_clsComments, [](CComment& comment, pugi::xml_node container, const QString& indent) {
                                        return comment.SaveComment(container, indent);
                                    });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllComments"));
        return false;
    }
}
