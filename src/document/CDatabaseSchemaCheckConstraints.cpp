// The document's check constraints: the collection with its lookups,
// clearing, copies and in-place restores, the per-table ordinals, the
// commands (add, insert, edit, move, manage, delete) and the container of
// the document file.

#include "CDatabaseSchemaCodeObjectsInternal.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CCheckConstraint.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CTable.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;
namespace pattern = codeobjectcollection;

// The index is a position from 1 to lngCheckConstraintCount(), not an ID. The collection keeps
// ownership, so the pointer must not be held across DeleteCheckConstraint, which destroys the
// object.
CCheckConstraint* CDatabaseSchema::clsCheckConstraint(int32_t index) const
{
    return ItemOrFailure(m_clsCheckConstraints, index, QStringLiteral("CDatabaseSchema::clsCheckConstraint::Get"), true);
}

// Turns an ID into the current position; DeleteCheckConstraint reads 0 as not found. Moves and
// deletions shift positions, so look the position up again after either instead of keeping it.
int32_t CDatabaseSchema::GetCheckConstraintIndexFromID(int32_t checkConstraintID) const
{
    return IndexFromIDOrReport(*this, m_clsCheckConstraints, checkConstraintID, QStringLiteral("CDatabaseSchema::GetCheckConstraintIndexFromID"),
                               QStringLiteral("Check Constraint"));
}

bool CDatabaseSchema::IsValidCheckConstraintID(int32_t checkConstraintID, int32_t& position) const
{
    // An ID of 0 or less is refused before the collection is asked, and position then keeps the
    // value the caller gave it. Callers therefore start it at 0.
    return checkConstraintID > 0 && m_clsCheckConstraints.IsValidID(checkConstraintID, position);
}

bool CDatabaseSchema::IsValidCheckConstraintID(int32_t checkConstraintID) const
{
    int32_t position = 0;
    return IsValidCheckConstraintID(checkConstraintID, position);
}

void CDatabaseSchema::ClearCheckConstraints()
{
    try {
        m_clsCheckConstraints.Clear();
        // The record of the latest new constraint goes with the collection; otherwise
        // GetNewCheckConstraintInformation would still hand out the name and ID of a constraint
        // that is gone.
        m_state->udtNewCheckConstraint = CDatabaseSchemaState::udtNewObjectInformation();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearCheckConstraints"));
    }
}

void DocumentSnapshot::CopyCheckConstraints(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    try {
        // Emptied first, so that the copies replace the document's constraints instead of joining
        // them. This also resets the record of the new constraint, which RestoreCheckConstraints
        // does not do itself.
        document.ClearCheckConstraints();
        AppendSchemaObjectCopies(document.m_clsCheckConstraints, source.m_clsCheckConstraints, &document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopyCheckConstraints"));
    }
}

void DocumentSnapshot::RestoreCheckConstraints(CDatabaseSchema& document, const CDatabaseSchema& snapshot)
{
    try {
        // A constraint may be inside its editor when the document is put back.
        RefillSchemaObjects(document.m_clsCheckConstraints, snapshot.m_clsCheckConstraints, &document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RestoreCheckConstraints"));
    }
}

bool DocumentSnapshot::AreAnyCheckConstraintsDirty(const CDatabaseSchema& document)
{
    try {
        return document.m_clsCheckConstraints.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyCheckConstraintsDirty"));
        // A failed check counts as changed, so an error cannot pass for an unchanged collection.
        return true;
    }
}

// ---- Ordinals ------------------------------------------------------------------------

// 1 plus the number of check constraints on the table (a constraint
// already in the collection counts itself).
int32_t CDatabaseSchema::GetCheckConstraintReferenceCount(int32_t tableID) const
{
    try {
        // Starting at 1 makes the result the ordinal the next constraint of the table would get:
        // with two on the table it is 3. To get the number already there, subtract 1, as
        // ResetCheckConstraintReferences does.
        int32_t count = 1;
        for (const CCheckConstraint* constraint : m_clsCheckConstraints) {
            if (constraint->lngParentTableID() == tableID)
                ++count;
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetCheckConstraintReferenceCount"));
        // The same answer as for a table without check constraints; ResetCheckConstraintReferences
        // then has nothing to number for that table.
        return 1;
    }
}

// Numbers the check constraints of every table 1, 2, 3 in collection
// order (every other constraint 1), keeping their changed flags.
void CDatabaseSchema::ResetCheckConstraintReferences()
{
    try {
        // Every renumbering keeps the constraint's changed flag as it was.
        const auto number = [](CCheckConstraint* constraint, int32_t ordinal) {
            // Read before the ordinal is written and put back afterwards, so that renumbering
            // alone neither marks a constraint as changed nor hides a change it already had.
            const bool dirty = constraint->blnDirty();
            constraint->setLngReferenceCount(ordinal);
            constraint->setBlnDirty(dirty);
        };
        // This pass also covers constraints whose parent ID matches no table in the document: the
        // loop below never reaches them, so they stay at 1.
        for (CCheckConstraint* constraint : m_clsCheckConstraints)
            number(constraint, 1);
        // From the last constraint of each table down; its first keeps 1.
        for (const CTable* table : m_clsTables) {
            const int32_t tableID = table->lngTableID();
            // Take a table whose constraints stand at positions 2, 5 and 7. The count is 4, so
            // ordinal starts at 3: position 7 gets 3, position 5 gets 2, and ordinal 1 then ends
            // the walk with position 2 still at 1. A table with one constraint or none skips the
            // walk altogether.
            int32_t ordinal = GetCheckConstraintReferenceCount(tableID) - 1;
            for (int32_t i = lngCheckConstraintCount(); i >= 1 && ordinal > 1; --i) {
                CCheckConstraint* constraint = m_clsCheckConstraints.Item(i);
                if (constraint->lngParentTableID() != tableID)
                    continue;
                number(constraint, ordinal);
                --ordinal;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ResetCheckConstraintReferences"));
    }
}

// ---- Deleting check constraints ---------------------------------------------------------

bool DocumentDeleting::ConfirmDeleteCheckConstraint(CDatabaseSchema& document, bool confirm,
                                                    const QString& name)
{
    try {
        if (!confirm)
            return true;
        // The second button, No, is the default, so pressing Enter straight away keeps the
        // constraint.
        const int answer = MsgBox(QStringLiteral("Delete Check Constraint: ") + name + CRLF
                                      + QStringLiteral("Are you sure?"),
                                  vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Delete Check Constraint"));
        document.RefreshTarget();
        return answer == vbYes;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteCheckConstraint"));
        return false;
    }
}

// Looks up, asks, takes the snapshot, removes, renumbers and then tells the explorer. False covers
// an unknown ID, a declined question, a missing snapshot and an exception alike. A caller that
// passes takeSnapshot as False gets no rollback here and must bring its own if it needs one.
bool CDatabaseSchema::DeleteCheckConstraint(int32_t checkConstraintID, bool confirm, bool takeSnapshot)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        const int32_t position = GetCheckConstraintIndexFromID(checkConstraintID);
        if (position == 0)
            return false;
        if (!DocumentDeleting::ConfirmDeleteCheckConstraint(*this, confirm, clsCheckConstraint(position)->strCheckConstraintName()))
            return false;
        if (takeSnapshot) {
            // Taken after the question, so a declined delete costs no copy, and before the first
            // change. Without a snapshot the delete is given up, since a later failure could not
            // be undone.
            snapshot = TakeSnapshot();
            if (!snapshot)
                return false;
        }
        // LoadCheckConstraint enters each constraint in the name index under its ID; the entry has
        // to go with the object, or the index would keep a name for something removed.
        DeleteNameLookupObject(checkConstraintID);
        // RemoveAt hands ownership to this function, so the constraint lives only until the reset
        // below.
        std::unique_ptr<CCheckConstraint> removed = RemoveAt<CCheckConstraint>(position);
        if (removed)
            removed->Clear();
        removed.reset();
        // Has to follow the removal, or the deleted constraint would still be counted. When the
        // second of three on a table goes, the former third becomes 2.
        ResetCheckConstraintReferences();
        // The removed constraint can no longer report a change through its own flag, and
        // renumbering leaves the other flags alone, so the document's own flag must record the
        // deletion.
        setBlnDirty(true);
        ISchemaExplorer* explorer = nullptr;
        // The explorer entry is addressed by ID because the position now belongs to another
        // constraint or to none. Without an explorer the deletion still succeeds.
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->RemoveSchemaExplorerObject(enuSchemaObjectCheckConstraint, checkConstraintID);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteCheckConstraint"));
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

// Every check constraint of a table, from the last to the first, without
// questions or snapshots; the first failure ends the walk.
bool DocumentDeleting::DeleteCheckConstraintByParentTableID(CDatabaseSchema& document, int32_t tableID)
{
    try {
        bool result = true;
        // Each deletion moves the later constraints down one position. Walking from the end, only
        // positions already visited shift; walking upwards, the constraint that slid into the
        // freed place would be skipped.
        for (int32_t i = document.lngCheckConstraintCount(); i >= 1 && result; --i) {
            const CCheckConstraint* constraint = document.m_clsCheckConstraints.Item(i);
            // The constraint is destroyed inside this call, so the pointer must not be used after
            // it. A False result ends the loop through its condition, and constraints deleted
            // before that stay deleted.
            if (constraint && constraint->lngParentTableID() == tableID)
                result = document.DeleteCheckConstraint(constraint->lngCheckConstraintID(), false, false);
            CatchUp(i, 25);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteCheckConstraintByParentTableID"));
        return false;
    }
}

// ---- Commands ------------------------------------------------------------------------------

bool DocumentAdding::CanIAddAnotherCheckConstraint(const CDatabaseSchema& document, QString& message)
{
    // When the answer is False, LoadCheckConstraint puts the message into the log as the reason
    // for stopping.
    return CanAddAnotherObject(document.lngCheckConstraintCount(), CDatabaseSchema::MaximumCheckConstraintCount,
                               QStringLiteral("Check Constraints"), message);
}

bool CDatabaseSchema::ManageCheckConstraints()
{
    return pattern::Manage<CCheckConstraint>(*this);
}

bool CDatabaseSchema::AddCheckConstraint(int32_t tableID)
{
    // The record passed here is the one GetNewCheckConstraintInformation reads, which is how a
    // caller learns the name and ID after adding.
    return pattern::AddObject(*this, m_clsCheckConstraints, m_state->udtNewCheckConstraint,
                              [tableID](CCheckConstraint& constraint) { return constraint.AddCheckConstraint(tableID); });
}

void CDatabaseSchema::GetNewCheckConstraintInformation(QString& name, int32_t& checkConstraintID) const
{
    name = m_state->udtNewCheckConstraint.strName;
    checkConstraintID = m_state->udtNewCheckConstraint.lngID;
}

bool CDatabaseSchema::EditCheckConstraint(int32_t checkConstraintID, QString& name)
{
    try {
        if (pattern::EditObject(*this, m_clsCheckConstraints, checkConstraintID, name)) {
            int32_t position = 0;
            // The position is looked up only after the editor has closed, and the parent table is
            // asked for then too, so the reset reaches the table the constraint belongs to after
            // the edit.
            if (IsValidCheckConstraintID(checkConstraintID, position)) {
                if (CTable* table = clsCheckConstraint(position)->tblParentTable())
                    table->ResetColumnReferenceCounts();
            }
            return true;
        }
        // A cancelled editor may have moved the constraint to another table
        // and back through its backup: the ordinals of both follow again.
        ResetCheckConstraintReferences();
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditCheckConstraint"));
        return false;
    }
}

bool CDatabaseSchema::InsertCheckConstraintByCreationOrder(int32_t referenceID, bool after, int32_t tableID)
{
    // Adding and moving are passed in as calls, so an insert goes through AddCheckConstraint and
    // MoveCheckConstraintCreationOrder and gets the renumbering that the move does.
    return pattern::InsertByCreationOrder(
        m_clsCheckConstraints, referenceID, after, [&] { return AddCheckConstraint(tableID); },
        [this](int32_t from, int32_t to) { return MoveCheckConstraintCreationOrder(from, to); });
}

bool CDatabaseSchema::MoveCheckConstraintCreationOrder(int32_t fromIndex, int32_t toIndex)
{
    try {
        if (!pattern::MoveObject(*this, m_clsCheckConstraints, fromIndex, toIndex))
            return false;
        // Ordinals follow collection order, so a move can change them: if a table's third
        // constraint is moved ahead of its first, it becomes 1 and the other two become 2 and 3.
        ResetCheckConstraintReferences();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveCheckConstraintCreationOrder"));
        return false;
    }
}

CCheckConstraint* CDatabaseSchema::GetCheckConstraintFromName(const QString& name, bool fullName,
                                                              int32_t excludedID) const
{
    try {
        int32_t visited = 0;
        for (CCheckConstraint* constraint : m_clsCheckConstraints) {
            // Compares either the full name or only the root name from the properties, and the
            // first match in collection order wins. The excluded ID lets a constraint's name be
            // checked against all the others without finding itself.
            const QString candidate = fullName ? constraint->strCheckConstraintName()
                                               : constraint->udtCheckConstraintProperties().strRootName;
            if (IsSameText(candidate, name, 1) && constraint->lngCheckConstraintID() != excludedID)
                return constraint;
            CatchUp(++visited, 25);
        }
        // A missing name is logged only outside loading; the caller gets null either way.
        if (!blnLoadingSchema()) {
            WriteLog(QStringLiteral("CDatabaseSchema::GetCheckConstraintFromName().  Error.") + CRLF
                         + QStringLiteral("Check Constraint Not Found: ") + name,
                     true);
        }
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetCheckConstraintFromName"));
        return nullptr;
    }
}

// ---- Container of the document file ------------------------------------------------------
// Each constraint is read with a fresh ID, appended once its element is read
// and entered in the name index; a refused one is cleared.

void CDatabaseSchema::LoadAllCheckConstraints(const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("CheckConstraint"),
                            QStringLiteral("CDatabaseSchema::LoadAllCheckConstraints( )."), [&](const pugi::xml_node& element) {
                                bool stop = false;
                                DocumentFileSections::LoadCheckConstraint(*this, element, stop);
                                // Only the maximum count sets stop. A single constraint that is
                                // refused leaves it False, so reading goes on with the next
                                // element.
                                if (stop)
                                    return false;
                                CatchUpAtMostEvery(lngCheckConstraintCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllCheckConstraints"));
    }
}

void DocumentFileSections::LoadCheckConstraint(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop)
{
    try {
        QString message;
        // Checked before an object is made or an ID is taken, so an element over the limit uses up
        // neither.
        if (!DocumentAdding::CanIAddAnotherCheckConstraint(document, message)) {
            WriteLog(QStringLiteral("CDatabaseSchema::LoadCheckConstraint().") + CRLF + QStringLiteral("Error.  ")
                         + message + CRLF + QStringLiteral("The rest of the Check Constraints will not be loaded."),
                     true);
            stop = true;
            return;
        }
        stop = false;
        auto constraint = std::make_unique<CCheckConstraint>();
        const int32_t constraintID = document.lngNewSchemaObjectIndex();
        constraint->SetDatabaseSchema(&document, constraintID, true);
        if (!constraint->LoadCheckConstraintFromXMLNode(element)) {
            constraint->Clear();
            // The ID was drawn before the element was read, so a refusal has to hand it back. The
            // constraint never reached the collection and is destroyed on return.
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, constraintID);
            return;
        }
        // Taken before the move below, which leaves the unique_ptr empty. The collection then owns
        // the object, and this pointer still serves for the name index.
        CCheckConstraint* loaded = constraint.get();
        document.Append(std::move(constraint));
        document.AddToNameLookup(loaded->lngCheckConstraintID(), loaded->strCheckConstraintName(), QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadCheckConstraint"));
    }
}

bool CDatabaseSchema::SaveAllCheckConstraints(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(parent, indentation, QStringLiteral("Check Constraints"), QStringLiteral("CheckConstraints"),
                                    statusText, m_clsCheckConstraints,
                                    [](CCheckConstraint& constraint, pugi::xml_node container, const QString& indent) {
                                        // Each constraint writes its own element, and its result
                                        // goes back to WriteObjectContainer, whose answer becomes
                                        // the result of the whole save.
                                        return constraint.SaveCheckConstraint(container, indent);
                                    });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllCheckConstraints"));
        return false;
    }
}
