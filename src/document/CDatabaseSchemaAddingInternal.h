#pragma once
// The steps of the add commands: the keys and the view made from the
// selection, the name and ID an add notes for the object it makes, and
// whether another object of a kind fits under the kind's limit. A friend of
// the document: the steps keep its notes of the new objects.

#include <QString>

#include <cstdint>

class CDatabaseSchema;

struct DocumentAdding {
    static void SetNewTableInformation(CDatabaseSchema& document, const QString& name, int32_t tableID);
    static void SetNewIndexInformation(CDatabaseSchema& document, const QString& name, int32_t indexID);
    static void SetNewViewInformation(CDatabaseSchema& document, const QString& name, int32_t viewID);
    static void SetNewCommentInformation(CDatabaseSchema& document, const QString& title, const QString& text,
                                         int32_t commentID);
    // Foreign keys from the table to every selected table that has primary-
    // key columns or a unique constraint, in the order of selection (a key
    // the per-table limit refuses is left out), then the table's references
    // prefix; false at the first other failure.
    static bool AddForeignKeysWithSelectedTables(CDatabaseSchema& document, int32_t tableID);
    // Every selected table, then every selected view, as a source of the view.
    static bool AddViewWithSelectedObjects(CDatabaseSchema& document, int32_t viewID);
    static bool CanIAddAnotherTable(const CDatabaseSchema& document, QString& message);
    static bool CanIAddAnotherView(const CDatabaseSchema& document, QString& message);
    static bool CanIAddAnotherTrigger(const CDatabaseSchema& document, QString& message);
    static bool CanIAddAnotherStoredProcedure(const CDatabaseSchema& document, QString& message);
    static bool CanIAddAnotherFunction(const CDatabaseSchema& document, QString& message);
    static bool CanIAddAnotherCheckConstraint(const CDatabaseSchema& document, QString& message);
    static bool CanIAddAnotherComment(const CDatabaseSchema& document, QString& message);
    static bool CanIAddAnotherRule(const CDatabaseSchema& document, QString& message);
    static bool CanIAddAnotherType(const CDatabaseSchema& document, QString& message);
};
