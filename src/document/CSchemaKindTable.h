#pragma once
// The table of kinds: one row per kind of object the document holds, for the
// code that does the same step for every kind (the name and owner managers,
// the explorer's actions, the context menus, the script dialog's tree, the
// replace of a key's, constraint's or index's name). A
// row reaches the kind's objects by position (1-based, in collection order)
// and by ID; a step a kind does not have is null. The
// list of kinds that drives clearing, snapshots and the name index is
// SchemaObjectKinds (CDatabaseSchemaKinds.h); a new kind takes a line there
// and a row here.
//
// A row holds:
//   kind                  its enuSchemaObjectType code;
//   letter                the letter of its explorer node keys, also the
//                         owner manager's tag of the kind;
//   word, words           the kind in procedure names ("CheckConstraint",
//                         "CheckConstraints": ApplyCheckConstraintOwner,
//                         LoadCheckConstraints) and in menu item names;
//   text, texts           the kind in the user's words ("Check Constraint",
//                         "Check Constraints");
//   onDiagram, copyable,  whether go-to reaches it on the diagram, Copy puts
//   hasSQL                it on the clipboard, Copy SQL gives its script;
//   Count, IDAt,          the number of objects, the ID at a position, the
//   IndexFromID, FindID,  position of an ID (0 when none: IndexFromID has
//   NameAt                the document log the miss while it is not loading,
//                         FindID is silent), the full name;
//   RootNameAt,           the name the name manager shows as its root (null:
//   SetRootNameAt         the kind is not in that manager), and its record
//                         write where the root stands alone in the record
//                         (constraints, keys, indexes; null elsewhere);
//   TakesRootNameAt       whether the object would keep a root as given, by
//                         the kind's own name rules with its naming parts as
//                         they stand (clean, within the limit, no other
//                         object's name); null where RootNameAt is;
//   CustomNameAt,         the custom-name switch as the name manager shows
//   ToggleCustomNameAt    it, and its inversion through the record write
//                         (null: the kind has no switch);
//   OwnerAt, SetOwnerAt   the owner, and its write (in the CREATE text too
//                         where the object keeps one; null: no owner);
//   Add, Delete           a new object as the explorer and menus add one (no
//                         table chosen), and the deletion of one by ID
//                         without a question.
// The writes that may be refused (a trigger that would lose its
// activation) answer false, put the object back and log the refusal under
// the procedure they are given.

#include <QString>

#include <cstdint>
#include <span>

class CDatabaseSchema;

enum class enuCustomNameSwitch { None, Off, On };

struct udtSchemaKindRow {
    int32_t kind;
    char letter;
    const char* word;
    const char* words;
    const char* text;
    const char* texts;
    bool onDiagram;
    bool copyable;
    bool hasSQL;
    int32_t (*Count)(const CDatabaseSchema& document);
    int32_t (*IDAt)(const CDatabaseSchema& document, int32_t position);
    int32_t (*IndexFromID)(const CDatabaseSchema& document, int32_t id);
    int32_t (*FindID)(const CDatabaseSchema& document, int32_t id);
    QString (*NameAt)(const CDatabaseSchema& document, int32_t position);
    QString (*RootNameAt)(const CDatabaseSchema& document, int32_t position);
    bool (*SetRootNameAt)(CDatabaseSchema& document, int32_t position, const QString& root);
    bool (*TakesRootNameAt)(CDatabaseSchema& document, int32_t position, const QString& root);
    enuCustomNameSwitch (*CustomNameAt)(const CDatabaseSchema& document, int32_t position);
    bool (*ToggleCustomNameAt)(CDatabaseSchema& document, int32_t position, const QString& procedure);
    QString (*OwnerAt)(const CDatabaseSchema& document, int32_t position);
    bool (*SetOwnerAt)(CDatabaseSchema& document, int32_t position, const QString& owner, const QString& procedure);
    bool (*Add)(CDatabaseSchema& document);
    bool (*Delete)(CDatabaseSchema& document, int32_t id);
};

// Every row, in the order of the kinds' words.
std::span<const udtSchemaKindRow> SchemaKindTable();
// The row of a kind code; null for a code that is no kind of object (the
// scripts, the schema properties, an unknown code).
const udtSchemaKindRow* SchemaKindRowOf(int32_t kind);
