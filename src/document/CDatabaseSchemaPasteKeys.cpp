// Merging the pasted check constraints, unique constraints and foreign keys
// (after the tables; see CDatabaseSchemaPaste.cpp). A constraint lands on
// the copy of its pasted table. A key's child is the copy of its pasted
// child table; its parent is the copy of the pasted parent, or, when the
// parent was not pasted, this document's table of the parent's root name;
// the key it references is that table's primary key or one of that table's
// own unique constraints. A key that cannot be placed is left out silently.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPasteInternal.h"
#include "CDatabaseSchemaKeysInternal.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CCheckConstraint.h"
#include "CColumn.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"


namespace {

using textconstants::CRLF;

} // namespace

// ---- Check constraints ------------------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchemaCheckConstraints(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        // The stop flag travels straight through to the frame. When the limit refuses constraint 5
        // of 8, the pass ends there, still shows 100% and succeeds; a refusal without stop, such
        // as a parent table that has no copy, fails the whole paste.
        return pasting::RunPastePass(QStringLiteral("Pasting Check Constraints"), pasted.lngCheckConstraintCount(), 25,
                          [&](int32_t i, bool& stop) {
                              return document.PasteCheckConstraint(pasted.clsCheckConstraint(i), stop);
                          });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaCheckConstraints"));
        return false;
    }
}

bool CDatabaseSchema::PasteCheckConstraint(const CCheckConstraint* checkConstraint, bool& stop)
{
    // The frame reads the result and stop together, so stop is cleared before any return. A false
    // result then counts as a real failure unless the limit branch below sets it.
    stop = false;
    try {
        if (!checkConstraint)
            return false;
        QString message;
        // The limit is tested before anything is appended, so a refused constraint leaves nothing
        // behind in the collection.
        if (!DocumentAdding::CanIAddAnotherCheckConstraint(*this, message)) {
            WriteLog(QStringLiteral("CDatabaseSchema::PasteCheckConstraint().") + CRLF + QStringLiteral("Error.  ")
                         + message + CRLF + CRLF + QStringLiteral("The rest of the Check Constraints will not be pasted."),
                     true);
            stop = true;
            return false;
        }
        // The source's parent ID belongs to the pasted document and means nothing here. The map
        // filled while the tables were merged turns it into the ID of the copy, which is why the
        // table pass has to run first; 0 means the table has no copy.
        const int32_t tableID = DocumentPaste::GetPastedObjectNewID(*this, checkConstraint->lngParentTableID());
        if (tableID <= 0)
            return false;
        auto made = std::make_unique<CCheckConstraint>();
        // The plain pointer is taken before the move, because made is empty afterwards and the
        // collection owns the object.
        CCheckConstraint* added = made.get();
        // In the collection first, under the ID its class takes: the
        // constraint's number among its table's constraints counts it.
        added->SetDatabaseSchema(this, GetCurrentNewSchemaObjectIndex() + 1, true);
        Append(std::move(made));
        if (!added->PasteCheckConstraint(checkConstraint, this, tableID))
            return false;
        // The name is registered last, once the class has filled in the constraint from its
        // source.
        AddToNameLookup(added->lngCheckConstraintID(), added->strCheckConstraintName(), QString());
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteCheckConstraint"));
        return false;
    }
}

// ---- Unique constraints -------------------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchemaUniqueConstraints(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        // This pass ignores stop, so any false result fails the paste. PasteUniqueConstraint
        // therefore returns true for a constraint it merely leaves out, and keeps false for a
        // missing source, a parent table without a copy or an exception.
        return pasting::RunPastePass(QStringLiteral("Pasting Unique Constraints"), pasted.lngUniqueConstraintCount(), 25,
                          [&](int32_t i, bool&) { return document.PasteUniqueConstraint(pasted.clsUniqueConstraint(i)); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaUniqueConstraints"));
        return false;
    }
}

bool CDatabaseSchema::PasteUniqueConstraint(const CUniqueConstraint* uniqueConstraint)
{
    // The count on entry is the mark to roll back to. With 4 constraints before and 5 after the
    // append, giveUp removes position 5 and stops; if nothing was appended yet, its loop does not
    // run at all.
    const int32_t countBefore = lngUniqueConstraintCount();
    auto giveUp = [this, countBefore] {
        while (lngUniqueConstraintCount() > countBefore) {
            // Positions start at 1, so the count is the position of the last constraint. The
            // removed object belongs to given, is cleared, and is destroyed at the end of the if
            // statement.
            if (std::unique_ptr<CUniqueConstraint> given = RemoveAt<CUniqueConstraint>(lngUniqueConstraintCount()))
                given->Clear();
        }
    };
    try {
        if (!uniqueConstraint)
            return false;
        const int32_t tableID = DocumentPaste::GetPastedObjectNewID(*this, uniqueConstraint->lngParentTableID());
        if (tableID <= 0)
            return false;
        auto made = std::make_unique<CUniqueConstraint>();
        CUniqueConstraint* added = made.get();
        added->SetDatabaseSchema(this, GetCurrentNewSchemaObjectIndex() + 1, true);
        Append(std::move(made));
        // A constraint the class refuses (a column missing or of a type a
        // constraint cannot hold) has been reported there; it is left out
        // and the paste goes on, as are the keys that referenced it.
        if (!added->PasteUniqueConstraint(uniqueConstraint, this, tableID)) {
            giveUp();
            return true;
        }
        // This check needs the constraint in place on its table, so it follows the merge and is
        // undone by removal. The true result lets the remaining constraints go on.
        if (IsNonClusteredIndexCountAboveMaximum(tableID, true, QStringLiteral("Unique Constraint Dropped."))) {
            giveUp();
            return true;
        }
        AddToNameLookup(added->lngUniqueConstraintID(), added->strUniqueConstraintName(), QString());
        // Only a constraint that is kept gets an entry. If pasted ID 12 became 57 here, a foreign
        // key that referenced 12 finds 57 through this map, so this pass must come before the
        // foreign keys.
        m_state->lngPastedObjectNewIDs.insert(uniqueConstraint->lngUniqueConstraintID(), added->lngUniqueConstraintID());
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteUniqueConstraint"));
        giveUp();
        return false;
    }
}

// ---- Foreign keys -------------------------------------------------------------------------------

bool DocumentPaste::PasteDatabaseSchemaForeignKeys(CDatabaseSchema& document, CDatabaseSchema& pasted)
{
    try {
        // A key that cannot be placed is simply not pasted.
        return pasting::RunPastePass(QStringLiteral("Pasting Foreign Keys"), pasted.lngForeignKeyCount(), 25,
                          [&](int32_t i, bool&) {
                              // The result is dropped on purpose. Handed on, a false without stop
                              // would make the frame fail the whole paste because of a single key.
                              PasteDatabaseSchemaForeignKey(document, pasted, i);
                              return true;
                          });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaForeignKeys"));
        return false;
    }
}

bool DocumentPaste::PasteDatabaseSchemaForeignKey(CDatabaseSchema& document, CDatabaseSchema& pasted,
                                                  int32_t index)
{
    // Needed by the exception path, which cannot tell whether the new key had already been
    // appended.
    const int32_t countBefore = document.lngForeignKeyCount();
    try {
        if (index < 1 || index > pasted.lngForeignKeyCount())
            return false;
        // In the collection before anything is resolved, so that the limit
        // test counts it.
        auto made = std::make_unique<CForeignKey>();
        CForeignKey* added = made.get();
        added->SetDatabaseSchema(&document, document.GetCurrentNewSchemaObjectIndex() + 1, true);
        document.Append(std::move(made));
        // The key is filled in by PasteForeignKey while it already sits in the collection. Only a
        // key that is kept enters the name lookup, so one that is taken out again needs no
        // cleaning up there.
        if (document.PasteForeignKey(pasted.clsForeignKey(index), added)) {
            document.AddToNameLookup(added->lngForeignKeyID(), added->strForeignKeyName(), QString());
            return true;
        }
        // The refused key is still the last one, so removing the last position takes out exactly
        // the key appended above.
        if (std::unique_ptr<CForeignKey> given = document.RemoveAt<CForeignKey>(document.lngForeignKeyCount()))
            given->Clear();
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteDatabaseSchemaForeignKey"));
        // Removing down to the earlier count works for an exception on either side of the append,
        // and cannot take a key that was there before.
        while (document.lngForeignKeyCount() > countBefore) {
            if (std::unique_ptr<CForeignKey> given = document.RemoveAt<CForeignKey>(document.lngForeignKeyCount()))
                given->Clear();
        }
        return false;
    }
}

bool CDatabaseSchema::PasteForeignKey(const CForeignKey* source, CForeignKey* key)
{
    // Both ends are resolved to IDs of this document before the key copies anything from its
    // source. On false the key stays in the collection; taking it out is the caller's job.
    try {
        if (!source || !key)
            return false;
        int32_t constraintID = 0;
        CTable* parent = DocumentPaste::FindPasteForeignKeyParentTableAndConstraint(*this, source, constraintID);
        // The child is looked up only through the map, never by name, so a paste does not add keys
        // to child tables that were already in this document.
        const int32_t childID = DocumentPaste::GetPastedObjectNewID(*this, source->lngChildTableID());
        // Accepted are -1 for the primary key and positive unique constraint IDs. A 0 means that
        // no matching key was found on the parent.
        if (!parent || childID <= 0 || !(constraintID == -1 || constraintID > 0))
            return false;
        if (!key->PasteForeignKey(source, this, parent->lngTableID(), childID, constraintID))
            return false;
        QString message;
        // The limit test is handed the filled key, so it has to follow the copying; before that,
        // the key would not yet know its tables.
        if (DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(*this, *key, message)) {
            WriteLog(QStringLiteral("CDatabaseSchema::PasteForeignKey().") + CRLF + message, true);
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PasteForeignKey"));
        return false;
    }
}

CTable* DocumentPaste::FindPasteForeignKeyParentTableAndConstraint(CDatabaseSchema& document, const CForeignKey* source,
                                                                     int32_t& constraintID)
{
    // Reset first, so that every return without a table also leaves 0 here. A table comes back
    // only together with a nonzero constraint ID.
    constraintID = 0;
    try {
        if (!source)
            return nullptr;
        // The copy of a pasted parent; a parent left behind by its root name.
        CTable* parent = nullptr;
        // A positive source ID is followed only through the map: 7 mapped to 31 gives this
        // document's table 31. If it has no copy, the parent stays null, and the name is not
        // tried, so the key cannot end up on another table of the same name. The root name counts
        // only when the source ID is 0 or less.
        const int32_t parentID = GetPastedObjectNewID(document, source->lngParentTableID());
        if (source->lngParentTableID() > 0 && parentID > 0)
            parent = document.clsTable(document.GetTableIndexFromID(parentID));
        else if (source->lngParentTableID() <= 0)
            parent = document.GetTableFromName(source->strParentTableRootName(), false, 0);
        if (!parent)
            return nullptr;
        // The constraint's root name decides the search: the primary key marker leads to the
        // primary key columns, any other name to the unique constraints.
        if (source->strConstraintRootName() == CForeignKey::PrimaryKeyConstraint)
            constraintID = FindPasteForeignKeyPrimaryKey(document, source, parent);
        else
            constraintID = FindPasteForeignKeyUniqueConstraint(document, source, parent);
        return constraintID != 0 ? parent : nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::FindPasteForeignKeyParentTableAndConstraint"));
        constraintID = 0;
        return nullptr;
    }
}

int32_t DocumentPaste::FindPasteForeignKeyPrimaryKey(CDatabaseSchema& document, const CForeignKey* source,
                                                     const CTable* parent)
{
    try {
        if (!source || !parent)
            return 0;
        // Every primary-key column must have a pair of its name and data
        // type (in any order), and there must be no other pair.
        int32_t keyColumns = 0;
        for (int32_t c = 1; c <= parent->lngColumnCount(); ++c) {
            const CColumn* column = parent->clsColumn(c);
            if (!column || !column->blnPrimaryKey())
                continue;
            ++keyColumns;
            bool found = false;
            for (int32_t j = 1; j <= source->lngColumnCount() && !found; ++j) {
                const ::udtForeignKeyColumn pair = source->udtForeignKeyColumn(j);
                // Name and data type must both match in the same pair; a column whose type differs
                // in this document counts as not found.
                found = pair.strParentTableColumnName == column->strColumnName()
                        && pair.strParentTableColumnDataType == column->strDataType();
            }
            if (!found)
                return 0;
        }
        // For a primary key on A and B, the pairs B, A give 2 = 2 and so -1. A third pair gives 2
        // against 3 and so 0. A parent without a primary key has 0 key columns and is refused by
        // the first test.
        return keyColumns > 0 && keyColumns == source->lngColumnCount() ? -1 : 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::FindPasteForeignKeyPrimaryKey"));
        return 0;
    }
}

int32_t DocumentPaste::FindPasteForeignKeyUniqueConstraint(CDatabaseSchema& document,
                                                           const CForeignKey* source, const CTable* parent)
{
    try {
        // A key without columns is refused here, because the loop over its pairs would have
        // nothing to compare and would accept it.
        if (!source || !parent || source->lngColumnCount() == 0)
            return 0;
        // The merged copy of a pasted constraint, else the parent's own
        // first constraint of the root name.
        const CUniqueConstraint* constraint = nullptr;
        if (const int32_t copiedID = GetPastedObjectNewID(document, source->lngConstraintID()); copiedID > 0)
            constraint = document.clsUniqueConstraint(document.GetUniqueConstraintIndexFromID(copiedID));
        if (!constraint) {
            const QString rootName = source->strConstraintRootName();
            for (const CUniqueConstraint* own : document.m_clsUniqueConstraints) {
                // The root name alone is not enough, since constraints of other tables are in the
                // same collection; the owner must be the parent.
                if (own && own->lngParentTableID() == parent->lngTableID()
                    && IsSameText(own->udtUniqueConstraintProperties().strRootName, rootName, 1)) {
                    constraint = own;
                    break;
                }
            }
        }
        // A copy found through the map is checked against the parent too. Equal column counts let
        // the loop below use one position for both sides.
        if (!constraint || constraint->lngParentTableID() != parent->lngTableID()
            || constraint->lngColumnCount() != source->lngColumnCount())
            return 0;
        for (int32_t j = 1; j <= source->lngColumnCount(); ++j) {
            const ::udtForeignKeyColumn pair = source->udtForeignKeyColumn(j);
            const ::udtUniqueConstraintColumn column = constraint->udtUniqueConstraintColumn(j);
            // Here the order matters, unlike for the primary key. A constraint on A, B with the
            // pairs B, A already differs at position 1 and gives 0.
            if (pair.strParentTableColumnName != column.strColumnName
                || pair.strParentTableColumnDataType != column.strDataType)
                return 0;
        }
        return constraint->lngUniqueConstraintID();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::FindPasteForeignKeyUniqueConstraint"));
        return 0;
    }
}
