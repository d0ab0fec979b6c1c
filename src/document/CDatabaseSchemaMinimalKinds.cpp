// The document's kinds held as their item elements (check constraints and
// comments): their collections with lookups,
// clearing, snapshot copies and in-place restores, and their containers in
// the document file. They take no part in the name index or the changed
// flag, and no capacity limit refuses them.

#include "CDatabaseSchema.h"

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "modWriteLogUtilities.h"

namespace {

// Reads one item: a new object with a fresh ID, appended once its element
// is read (a refused element gives its ID back).
template <typename T>
void LoadRetainedObject(CDatabaseSchema& document, CSchemaObjectList<T>& objects, const pugi::xml_node& element)
{
    // The element is read while the object is still held here alone, so the collection never holds
    // a half-read item. A refused object is destroyed when this function returns.
    auto object = std::make_unique<T>();
    // Document and ID are set before the element is read, so the number is already drawn when the
    // element turns out to be refused.
    object->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
    if (!object->LoadFromXMLNode(element)) {
        // This lowers the counter by one instead of naming an ID, so it is right only while the ID
        // drawn above is still the latest. With 8 just drawn, the next object gets 8 again and no
        // gap is left.
        document.ReleaseLastSchemaObjectIndex();
        return;
    }
    objects.Append(std::move(object));
}

// Gives both kinds one free function that WriteObjectContainer can call for each item; the
// object's own result is passed back unchanged.
template <typename T>
bool WriteRetainedObject(T& object, pugi::xml_node container, const QString& indentation)
{
    return object.SaveToXMLNode(container, indentation);
}

} // namespace

// ---- Check Constraints -----------------------------------------------------

CCheckConstraint* CDatabaseSchema::clsCheckConstraint(int32_t index) const
{
    // The collection keeps ownership of the object behind the returned pointer, so callers must
    // not delete it.
    return ItemOrFailure(m_clsCheckConstraints, index, QStringLiteral("CDatabaseSchema::clsCheckConstraint::Get"), true);
}

int32_t CDatabaseSchema::GetCheckConstraintIndexFromID(int32_t checkConstraintID) const
{
    return IndexFromIDOrReport(m_clsCheckConstraints, checkConstraintID, QStringLiteral("CDatabaseSchema::GetCheckConstraintIndexFromID"),
                               QStringLiteral("Check Constraint"));
}

bool CDatabaseSchema::IsValidCheckConstraintID(int32_t checkConstraintID, int32_t& position) const
{
    // An ID of 0 or below is refused before the collection is asked, and position then keeps
    // whatever the caller had in it. Read position only after a true result.
    return checkConstraintID > 0 && m_clsCheckConstraints.IsValidID(checkConstraintID, position);
}

bool CDatabaseSchema::IsValidCheckConstraintID(int32_t checkConstraintID) const
{
    int32_t position = 0;
    return IsValidCheckConstraintID(checkConstraintID, position);
}

int32_t CDatabaseSchema::AppendCheckConstraint(std::unique_ptr<CCheckConstraint> object)
{
    // Ownership passes to the collection. No document or ID is set here, whereas
    // LoadRetainedObject sets both before its own append.
    return m_clsCheckConstraints.Append(std::move(object));
}

std::unique_ptr<CCheckConstraint> CDatabaseSchema::RemoveCheckConstraintAt(int32_t index)
{
    // The caller becomes the owner: dropping the returned pointer destroys the constraint.
    return m_clsCheckConstraints.RemoveAt(index);
}

void CDatabaseSchema::ClearCheckConstraints()
{
    try {
        m_clsCheckConstraints.Clear();
    } catch (...) {
        // The exception ends here and the function returns nothing, so a caller learns of a
        // failure only through the report.
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearCheckConstraints"));
    }
}

void CDatabaseSchema::CopyCheckConstraints(const CDatabaseSchema& source)
{
    try {
        // The copies are appended to what the list holds, so it has to be emptied first. The
        // source must be another document, because clearing would empty it as well.
        ClearCheckConstraints();
        AppendSchemaObjectCopies(m_clsCheckConstraints, source.m_clsCheckConstraints, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyCheckConstraints"));
    }
}

void CDatabaseSchema::RestoreCheckConstraints(const CDatabaseSchema& snapshot)
{
    try {
        // Unlike the copy above, nothing is cleared beforehand: the refill is handed the list with
        // its present objects still in it.
        RefillSchemaObjects(m_clsCheckConstraints, snapshot.m_clsCheckConstraints, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreCheckConstraints"));
    }
}

void CDatabaseSchema::LoadAllCheckConstraints(const pugi::xml_node& container, const QString& statusText)
{
    try {
        // The second text is the status at the start: "Loading" becomes "Loading 0%".
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("CheckConstraint"),
                            QStringLiteral("CDatabaseSchema::LoadAllCheckConstraints( )."), [&](const pugi::xml_node& element) {
                                LoadCheckConstraint(element);
                                CatchUp(lngCheckConstraintCount(), 25);
                                // True is returned for a refused element too, since
                                // LoadCheckConstraint has no result to pass on.
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllCheckConstraints"));
    }
}

void CDatabaseSchema::LoadCheckConstraint(const pugi::xml_node& element)
{
    try {
        // The try block around a single element keeps its exception from reaching the loop in
        // LoadAllCheckConstraints, which can then go on to the next element.
        LoadRetainedObject(*this, m_clsCheckConstraints, element);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadCheckConstraint"));
    }
}

bool CDatabaseSchema::SaveAllCheckConstraints(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        // The two names differ by a blank, and only the one without it is a valid XML element
        // name, so they must not be swapped.
        return WriteObjectContainer(parent, indentation, QStringLiteral("Check Constraints"), QStringLiteral("CheckConstraints"), statusText,
                                    m_clsCheckConstraints, WriteRetainedObject<CCheckConstraint>);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllCheckConstraints"));
        return false;
    }
}

// ---- Comments --------------------------------------------------------------

CComment* CDatabaseSchema::clsComment(int32_t index) const
{
    // Positions count from 1, as the range test in DocumentLayout::MoveComment shows: with three
    // comments, 1 to 3 are valid.
    return ItemOrFailure(m_clsComments, index, QStringLiteral("CDatabaseSchema::clsComment::Get"), true);
}

int32_t CDatabaseSchema::GetCommentIndexFromID(int32_t commentID) const
{
    // DocumentLayout::MoveComments hands this result straight to MoveComment, which refuses a
    // position outside 1 to the count and so ends the list move with false.
    return IndexFromIDOrReport(m_clsComments, commentID, QStringLiteral("CDatabaseSchema::GetCommentIndexFromID"),
                               QStringLiteral("Comment"));
}

bool CDatabaseSchema::IsValidCommentID(int32_t commentID, int32_t& position) const
{
    return commentID > 0 && m_clsComments.IsValidID(commentID, position);
}

bool CDatabaseSchema::IsValidCommentID(int32_t commentID) const
{
    int32_t position = 0;
    // The position is needed only to call the other overload and is thrown away, so both overloads
    // accept exactly the same IDs.
    return IsValidCommentID(commentID, position);
}

int32_t CDatabaseSchema::AppendComment(std::unique_ptr<CComment> object)
{
    return m_clsComments.Append(std::move(object));
}

std::unique_ptr<CComment> CDatabaseSchema::RemoveCommentAt(int32_t index)
{
    return m_clsComments.RemoveAt(index);
}

void CDatabaseSchema::ClearComments()
{
    try {
        // Pointers obtained earlier from clsComment must not be used after this.
        m_clsComments.Clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearComments"));
    }
}

void CDatabaseSchema::CopyComments(const CDatabaseSchema& source)
{
    try {
        ClearComments();
        // Passing this makes the copies belong to this document and not to the source they were
        // read from.
        AppendSchemaObjectCopies(m_clsComments, source.m_clsComments, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyComments"));
    }
}

void CDatabaseSchema::RestoreComments(const CDatabaseSchema& snapshot)
{
    try {
        RefillSchemaObjects(m_clsComments, snapshot.m_clsComments, this);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreComments"));
    }
}

void CDatabaseSchema::LoadAllComments(const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Comment"),
                            QStringLiteral("CDatabaseSchema::LoadAllComments( )."), [&](const pugi::xml_node& element) {
                                LoadComment(element);
                                // The count is taken after the element was read, so a refused
                                // comment passes the same number as the one before it.
                                CatchUp(lngCommentCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllComments"));
    }
}

void CDatabaseSchema::LoadComment(const pugi::xml_node& element)
{
    try {
        LoadRetainedObject(*this, m_clsComments, element);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadComment"));
    }
}

bool CDatabaseSchema::SaveAllComments(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(parent, indentation, QStringLiteral("Comments"), QStringLiteral("Comments"), statusText,
                                    m_clsComments, WriteRetainedObject<CComment>);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllComments"));
        // An exception gives the same false as a failed write; only the report tells them apart.
        return false;
    }
}
