#pragma once
// The table of kinds: one row per kind of object the document holds, for the
// code that does the same step for every kind (the name and owner managers,
// the explorer's actions, the context menus, the script dialog's tree,
// search and replace). A row reaches the kind's objects by position
// (1-based, in collection order) and by ID; a step a kind does not have is
// null. The list of kinds that drives clearing, snapshots and the name index is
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
//                         without a question;
//   Texts                 the texts search and replace reach in an object
//                         (udtSchemaKindText), one per result type of the
//                         kind's search rows; a kind of one text takes every
//                         row of the kind.
// The writes that may be refused (a trigger that would lose its
// activation) answer false, put the object back and log the refusal under
// the procedure they are given.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class CDatabaseSchema;

enum class enuCustomNameSwitch { None, Off, On };

// What a replace does to one text: every match replaced (it may throw when
// the pattern takes too long).
using SchemaTextReplace = std::function<QString(const QString&)>;

// A name of the user's own, as it stands and as the replace would leave it.
struct udtSchemaKindName {
    QString current;
    QString replaced;
};

// One text of a kind's objects that search and replace reach, by the result
// type of the search's rows. The object is at a position of its kind; sub is
// the 1-based column or source position where the text is one of those
// (bySubID), else 0.
//   ReplaceAt     replaces in the text through the object's own setter (or
//                 its parent's update), writing only a changed text; true
//                 also when nothing had to change or the text is not the
//                 user's (a generated name), false when the column or source
//                 is missing or the write failed; a refused write is logged
//                 under the procedure given;
//   NameAt        null when the text holds no name; else the name it holds
//                 (for a CREATE text, the name written in it), nothing when
//                 the name is not the user's own;
//   TakesNameAt   whether the object would keep that name as given.
struct udtSchemaKindText {
    const char* resultType;
    const char* member;    // the procedure a replace of the text is logged under
    bool bySubID;
    bool (*ReplaceAt)(CDatabaseSchema& document, int32_t position, int32_t sub, const SchemaTextReplace& replace,
                      const QString& procedure);
    std::optional<udtSchemaKindName> (*NameAt)(const CDatabaseSchema& document, int32_t position, int32_t sub,
                                               const SchemaTextReplace& replace);
    bool (*TakesNameAt)(CDatabaseSchema& document, int32_t position, int32_t sub, const QString& name);
};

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
    std::span<const udtSchemaKindText> (*Texts)();
};

// Every row, in the order of the kinds' words.
std::span<const udtSchemaKindRow> SchemaKindTable();
// The row of a kind code; null for a code that is no kind of object (the
// scripts, the schema properties, an unknown code).
const udtSchemaKindRow* SchemaKindRowOf(int32_t kind);
