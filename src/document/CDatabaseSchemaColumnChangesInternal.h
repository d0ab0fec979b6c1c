/*
 * Carries one column edit through the document as a chain of stateless steps, each handed the
 * document it works on. For a table column the document runs the name step first, then key
 * membership, data type and column order; the later steps look uses up by the column's current
 * name, so they depend on the rename having been carried. The steps shown with a body answer false
 * on refusal and turn an exception into a reported false. They undo nothing themselves: putting a
 * half-carried change back is left to the document's snapshot.
 */
#pragma once
// The steps of a column change and of a column deletion that the document
// runs inside its own commands: a rename, a key membership, a data type or an
// order carried into what uses the column, and the substitution or deletion of
// a column's uses before it goes. A friend of the document: the steps walk its
// collections.

#include <QString>

#include <cstdint>

class CDatabaseSchema;

// Tables are passed sometimes by ID and sometimes by their index in the document. Both are
// int32_t, so the compiler will not catch a mix-up; GetTableIndexFromID converts an ID.
struct DocumentColumnChanges {
    // Stops at the first view that refuses, unlike the table rename steps, which go on through the
    // rest of their collection.
    static bool ProcessViewColumnNameChangeInViews(CDatabaseSchema& document, int32_t viewID,
                                                   const QString& oldName, const QString& newName);
    static bool ProcessViewColumnNameChangeInIndexes(CDatabaseSchema& document, int32_t viewID,
                                                     const QString& oldName, const QString& newName);
    // The old name comes from the column's before-edit record, so that record must still be intact
    // here. A kind of object that refuses keeps the later kinds from being visited.
    static bool ProcessTableColumnNameChange(CDatabaseSchema& document, int32_t tableID, int32_t columnIndex);
    static bool ProcessTableColumnNameChangeInForeignKeys(CDatabaseSchema& document, int32_t tableID,
                                                          int32_t columnIndex);
    static bool ProcessTableColumnNameChangeInUniqueConstraints(CDatabaseSchema& document, int32_t tableID,
                                                                int32_t columnIndex);
    static bool ProcessTableColumnNameChangeInIndexes(CDatabaseSchema& document, int32_t tableID,
                                                      int32_t columnIndex);
    static bool ProcessTableColumnNameChangeInViews(CDatabaseSchema& document, int32_t tableID,
                                                    int32_t columnIndex);
    // Compares the key flag before the edit with the present one: false then true goes to the
    // joining step, true then false to the leaving step, equal values need nothing.
    static bool ProcessPrimaryKeyColumnChange(CDatabaseSchema& document, int32_t tableID, int32_t columnIndex);
    static bool ProcessColumnChangeFromPrimaryKey(CDatabaseSchema& document, int32_t tableID,
                                                  int32_t columnIndex);
    static bool IsTablePrimaryKeyReferencedByForeignKeyParentTable(CDatabaseSchema& document, int32_t tableID);
    // Relies on a successful removal leaving the key no longer matching, since the same position
    // is read again: after a removal at 2, position drops to 1 and the next pass reads 2.
    static bool DeleteTablePrimaryKeyColumnFromForeignKeys(CDatabaseSchema& document, int32_t tableID,
                                                           int32_t columnIndex);
    static bool ProcessColumnChangeToPrimaryKey(CDatabaseSchema& document, int32_t tableIndex,
                                                int32_t columnIndex);
    // Unique constraints come before the foreign key dialog and indexes last, so an index that
    // cannot hold the type refuses after the user has already answered.
    static bool ProcessTableColumnDataTypeChange(CDatabaseSchema& document, int32_t tableID,
                                                 int32_t columnIndex);
    static bool ProcessUniqueConstraintColumnDataTypeChange(CDatabaseSchema& document, int32_t tableID,
                                                            int32_t columnIndex);
    static bool ProcessForeignKeyColumnDataTypeChange(CDatabaseSchema& document, int32_t tableID,
                                                      int32_t columnIndex);
    static bool ProcessIndexColumnDataTypeChange(CDatabaseSchema& document, int32_t tableID,
                                                 int32_t columnIndex);
    static bool ProcessConstraintColumnReOrder(CDatabaseSchema& document, int32_t tableID);
    static bool SubstituteAllTableColumnReferences(CDatabaseSchema& document, int32_t tableIndex,
                                                   int32_t columnIndex);
    static bool SubstituteTableColumnInAllForeignKeys(CDatabaseSchema& document, int32_t tableIndex,
                                                      int32_t columnIndex, int32_t substituteColumnIndex);
    static bool SubstituteTableColumnInAllUniqueConstraints(CDatabaseSchema& document, int32_t tableIndex,
                                                            int32_t columnIndex,
                                                            int32_t substituteColumnIndex);
    static bool DeleteAllTableColumnReferences(CDatabaseSchema& document, int32_t tableIndex,
                                               int32_t columnIndex);
    static bool DeleteForeignKeyColumn(CDatabaseSchema& document, int32_t tableID, const QString& columnName,
                                       bool parentOnly);
    static bool DeleteUniqueConstraintColumn(CDatabaseSchema& document, int32_t tableID,
                                             const QString& columnName);
    static bool DeleteIndexColumn(CDatabaseSchema& document, int32_t objectID, const QString& columnName);
    // The uses of a view column in the view's indexes, then in the views
    // built on it; no question.
    static bool DeleteAllViewColumnReferences(CDatabaseSchema& document, int32_t viewID, int32_t columnIndex);
    // Reached when the user answers 1, substitute, as a column leaves a referenced primary key;
    // that caller converts its table ID to an index first.
    static bool SubstitutePrimaryKeyColumn(CDatabaseSchema& document, int32_t tableIndex, int32_t columnIndex);
    static bool ConfirmDeleteAllTableColumnReferences(CDatabaseSchema& document, int32_t tableIndex,
                                                      int32_t columnIndex);
};
