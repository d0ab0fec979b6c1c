#pragma once
// The questions and the removals behind the document's delete commands: the
// confirmation of each kind, the objects that go with a table or view, the
// selection's deletion and the last hit's, the keys of a table, whether a view
// column, a data type or a unique constraint is still used, and what a rule or
// type leaves behind. A friend of the document: the removals work on its
// collections.

#include <QString>

#include <cstdint>
#include <functional>

class CDatabaseSchema;
class CType;

struct DocumentDeleting {
    static bool ConfirmDeleteIndex(CDatabaseSchema& document, bool confirm, const QString& name);
    static bool ConfirmDeleteForeignKey(CDatabaseSchema& document, bool confirm, const QString& name);
    // Breaks the view joins between the two tables once no foreign key joins
    // them in either direction. False only after a failure.
    static bool RemoveForeignKeyViewReferences(CDatabaseSchema& document, int32_t parentTableID,
                                               int32_t childTableID);
    static bool DeleteUniqueConstraintColumnReferencesAndDelete(CDatabaseSchema& document,
                                                                int32_t constraintIndex, int32_t columnIndex);
    static bool SubstituteUniqueConstraintColumnReferencesAndDelete(CDatabaseSchema& document,
                                                                    int32_t constraintIndex,
                                                                    int32_t columnIndex);
    static bool SubstituteUniqueConstraintColumnReferences(CDatabaseSchema& document, int32_t constraintIndex,
                                                           int32_t columnIndex);
    static bool ConfirmDeleteUniqueConstraint(CDatabaseSchema& document, bool confirm,
                                              int32_t uniqueConstraintID, const QString& name);
    // Deletes every key holding the constraint's ID, each with its own
    // snapshot and the flag as given; true when none is left.
    static bool DeleteForeignKeysUsingUniqueConstraint(CDatabaseSchema& document, int32_t uniqueConstraintID,
                                                       bool confirm);
    static bool ConfirmDeleteStoredProcedure(CDatabaseSchema& document, bool confirm, const QString& name);
    static bool ConfirmDeleteFunction(CDatabaseSchema& document, bool confirm, const QString& name);
    static bool ConfirmDeleteTrigger(CDatabaseSchema& document, bool confirm, const QString& name);
    static bool ConfirmDeleteRule(CDatabaseSchema& document, bool confirm, const QString& name);
    static bool DeleteRuleFromTypes(CDatabaseSchema& document, int32_t ruleID);
    static bool ConfirmDeleteType(CDatabaseSchema& document, bool confirm, const QString& name);
    static bool RemoveTypeReferencesBeforeDelete(CDatabaseSchema& document, CType* type);
    static bool DeleteTableColumnsByType(CDatabaseSchema& document, const QString& typeName);
    static bool ConvertTypeReferencesToPhysicalStorageType(CDatabaseSchema& document, CType* type);
    static bool ConvertTableColumnsToPhysicalStorageType(CDatabaseSchema& document, CType* type);
    static bool ConvertForeignKeyColumnsToPhysicalStorageType(CDatabaseSchema& document, CType* type);
    static bool ConfirmDeleteTable(CDatabaseSchema& document, bool ask, const QString& name);
    static bool ConfirmDeleteView(CDatabaseSchema& document, bool ask, const QString& name);
    static bool ConfirmDeleteComment(CDatabaseSchema& document, bool ask, const QString& name);
    // The table leaves every view (views built only on it go), then its
    // triggers, check constraints, foreign keys, unique constraints and
    // indexes go, each step only after the one before succeeded.
    static bool DeleteTableReferences(CDatabaseSchema& document, int32_t tableID, bool updatePrefix);
    // A table or view leaves the sources of every other view; a view left
    // without sources is deleted (viewIndex then steps back by one).
    static bool DeleteViewReferences(CDatabaseSchema& document, int32_t objectID);
    static bool DeleteViewReference(CDatabaseSchema& document, int32_t objectID, int32_t& viewIndex);
    static bool ConfirmDeleteSelectedObjects(CDatabaseSchema& document, bool ask);
    static bool DeleteSelectedViews(CDatabaseSchema& document);
    static bool DeleteSelectedTables(CDatabaseSchema& document);
    static bool DeleteSelectedComments(CDatabaseSchema& document);
    // The steps by parent, each without questions, from the last object to
    // the first (CDatabaseSchemaCodeObjects.cpp, *Keys.cpp, *Indexes.cpp,
    // *CheckConstraints.cpp).
    static bool DeleteTriggerByParentObjectID(CDatabaseSchema& document, int32_t parentObjectID);
    static bool DeleteIndexByParentObjectID(CDatabaseSchema& document, int32_t parentObjectID);
    static bool DeleteCheckConstraintByParentTableID(CDatabaseSchema& document, int32_t tableID);
    static bool ConfirmDeleteCheckConstraint(CDatabaseSchema& document, bool confirm, const QString& name);
    // The frame of one deletion (CDatabaseSchemaDeleting.cpp): the answer
    // sets the confirmation flag, the snapshot is taken when asked and put
    // back when the removal fails.
    static bool DeleteOneObject(CDatabaseSchema& document, bool yes, bool& confirm, bool takeSnapshot,
                                const QString& procedure, const std::function<bool()>& remove);
    // True when a key holds the constraint's ID.
    static bool IsUniqueConstraintReferencedByForeignKey(const CDatabaseSchema& document, int32_t uniqueConstraintID,
                                                         bool includeUnresolved);
    static bool IsDataTypeReferencedByTableColumn(const CDatabaseSchema& document, const QString& dataType);
    // True when another view or an index uses the view's column.
    static bool IsViewColumnReferenced(CDatabaseSchema& document, int32_t viewID, const QString& columnName);
    static bool DeleteForeignKeyByTableID(CDatabaseSchema& document, int32_t tableID, bool updatePrefix);
    // Deletes what was hit last.
    static bool DeleteLastHitObject(CDatabaseSchema& document, bool& nothingHit, bool& confirm);
};
