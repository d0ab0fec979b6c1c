/*
 * Gives each kind's differently named document and class members one common shape, so that steps
 * written once as templates can serve many kinds. Collection is built from member pointers and
 * turns a 1-based position or an ID into the object, its ID, its position or its name. Record and
 * Store are overloads picked by the object's class. A change takes At for the object, Record for a
 * copy of its properties, an edit of that copy, then Store to hand it to the setter. CComment and
 * CRule have no Record here, so they are reached through their own accessors.
 */
#pragma once
// What the table of kinds and the kinds' texts share inside the document:
// each kind's collection steps from the document's and the class's members,
// and each class's record read and written whole.

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CSchemaKindTable.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "modWriteLogUtilities.h"

#include <span>

namespace schemakinds {

// The collection steps every kind has, from the document's and the class's
// members.
template <typename T, int32_t (CDatabaseSchema::*CountOf)() const, T* (CDatabaseSchema::*ItemOf)(int32_t) const,
          int32_t (CDatabaseSchema::*IndexOf)(int32_t) const, bool (CDatabaseSchema::*ValidOf)(int32_t, int32_t&) const,
          auto IDOf, auto NameOf>
struct Collection {
    // The member pointers for the count, the position of an ID and the ID test have the same types
    // for every kind. A pointer of another kind put in one of the aliases below would therefore
    // compile and quietly count or look up the wrong collection, so check these names by eye when
    // adding a kind.
    static int32_t Count(const CDatabaseSchema& document) { return (document.*CountOf)(); }
    // Takes a const document but gives a reference that can be changed, because the document's own
    // accessor is const and returns a plain pointer. That lets the read steps and the replaces
    // share this one lookup.
    static T& At(const CDatabaseSchema& document, int32_t position)
    {
        // RaiseObjectNotSet has to leave by throwing: control that came back from it would go on
        // to dereference the null pointer.
        T* object = (document.*ItemOf)(position);
        if (!object)
            RaiseObjectNotSet();
        return *object;
    }
    static int32_t IDAt(const CDatabaseSchema& document,
                        int32_t position) { return (At(document, position).*IDOf)(); }
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id) { return (document.*IndexOf)(id); }
    // The silent lookup, the reverse of IDAt: if the object with ID 42 stands at position 3,
    // FindID(42) gives 3 and IDAt(3) gives 42. As positions start at 1, 0 is free to mean that no
    // object has the ID.
    static int32_t FindID(const CDatabaseSchema& document, int32_t id)
    {
        // The ID test fills this variable by reference. Its value counts only when the test
        // answers true, so a miss gives 0 whatever the test left in it.
        int32_t position = 0;
        return (document.*ValidOf)(id, position) ? position : 0;
    }
    // Goes through At, as IDAt does, so a position without an object raises instead of giving an
    // empty name.
    static QString NameAt(const CDatabaseSchema& document, int32_t position)
    {
        return (At(document, position).*NameOf)();
    }
};

using CheckConstraints =
    Collection<CCheckConstraint, &CDatabaseSchema::lngCheckConstraintCount, &CDatabaseSchema::clsCheckConstraint,
               &CDatabaseSchema::GetCheckConstraintIndexFromID, &CDatabaseSchema::IsValidCheckConstraintID,
               &CCheckConstraint::lngCheckConstraintID, &CCheckConstraint::strCheckConstraintName>;
using Comments =
    Collection<CComment, &CDatabaseSchema::lngCommentCount, &CDatabaseSchema::clsComment,
               &CDatabaseSchema::GetCommentIndexFromID, &CDatabaseSchema::IsValidCommentID,
               &CComment::lngCommentID, &CComment::strCommentTitle>;
using ForeignKeys =
    Collection<CForeignKey, &CDatabaseSchema::lngForeignKeyCount, &CDatabaseSchema::clsForeignKey,
               &CDatabaseSchema::GetForeignKeyIndexFromID, &CDatabaseSchema::IsValidForeignKeyID,
               &CForeignKey::lngForeignKeyID, &CForeignKey::strForeignKeyName>;
using Functions =
    Collection<CFunction, &CDatabaseSchema::lngFunctionCount, &CDatabaseSchema::clsFunction,
               &CDatabaseSchema::GetFunctionIndexFromID, &CDatabaseSchema::IsValidFunctionID,
               &CFunction::lngFunctionID, &CFunction::strFunctionName>;
using Indexes =
    Collection<CIndex, &CDatabaseSchema::lngIndexCount, &CDatabaseSchema::clsIndex,
               &CDatabaseSchema::GetIndexIndexFromID, &CDatabaseSchema::IsValidIndexID,
               &CIndex::lngIndexID, &CIndex::strIndexName>;
using Rules =
    Collection<CRule, &CDatabaseSchema::lngRuleCount, &CDatabaseSchema::clsRule,
               &CDatabaseSchema::GetRuleIndexFromID, &CDatabaseSchema::IsValidRuleID,
               &CRule::lngRuleID, &CRule::strRuleName>;
using StoredProcedures =
    Collection<CStoredProcedure, &CDatabaseSchema::lngStoredProcedureCount, &CDatabaseSchema::clsStoredProcedure,
               &CDatabaseSchema::GetStoredProcedureIndexFromID, &CDatabaseSchema::IsValidStoredProcedureID,
               &CStoredProcedure::lngStoredProcedureID, &CStoredProcedure::strStoredProcedureName>;
using Tables =
    Collection<CTable, &CDatabaseSchema::lngTableCount, &CDatabaseSchema::clsTable,
               &CDatabaseSchema::GetTableIndexFromID, &CDatabaseSchema::IsValidTableID,
               &CTable::lngTableID, &CTable::strTableName>;
using Triggers =
    Collection<CTrigger, &CDatabaseSchema::lngTriggerCount, &CDatabaseSchema::clsTrigger,
               &CDatabaseSchema::GetTriggerIndexFromID, &CDatabaseSchema::IsValidTriggerID,
               &CTrigger::lngTriggerID, &CTrigger::strTriggerName>;
using Types =
    Collection<CType, &CDatabaseSchema::lngTypeCount, &CDatabaseSchema::clsType,
               &CDatabaseSchema::GetTypeIndexFromID, &CDatabaseSchema::IsValidTypeID,
               &CType::lngTypeID, &CType::strTypeName>;
using UniqueConstraints =
    Collection<CUniqueConstraint, &CDatabaseSchema::lngUniqueConstraintCount, &CDatabaseSchema::clsUniqueConstraint,
               &CDatabaseSchema::GetUniqueConstraintIndexFromID, &CDatabaseSchema::IsValidUniqueConstraintID,
               &CUniqueConstraint::lngUniqueConstraintID, &CUniqueConstraint::strUniqueConstraintName>;
using Views =
    Collection<CView, &CDatabaseSchema::lngViewCount, &CDatabaseSchema::clsView,
               &CDatabaseSchema::GetViewIndexFromID, &CDatabaseSchema::IsValidViewID,
               &CView::lngViewID, &CView::strViewName>;

// Each class's record, read and written whole (a trigger has no Store: each
// write of one checks what became of its activation).
inline udtCheckConstraintProperties Record(const CCheckConstraint& o) { return o.udtCheckConstraintProperties(); }
// The record is taken by non-const reference because the setter may be given no temporary: callers
// need a named copy, usually the result of Record with one field changed. The setter's answer
// comes back unchanged, false when the write failed.
inline bool Store(CCheckConstraint& o, udtCheckConstraintProperties& r) { return o.setUdtCheckConstraintProperties(r); }
inline udtForeignKeyProperties Record(const CForeignKey& o) { return o.udtForeignKeyProperties(); }
inline bool Store(CForeignKey& o, udtForeignKeyProperties& r) { return o.setUdtForeignKeyProperties(r); }
inline udtFunctionProperties Record(const CFunction& o) { return o.udtFunctionProperties(); }
inline bool Store(CFunction& o, udtFunctionProperties& r) { return o.setUdtFunctionProperties(r); }
inline udtIndexProperties Record(const CIndex& o) { return o.udtIndexProperties(); }
inline bool Store(CIndex& o, udtIndexProperties& r) { return o.setUdtIndexProperties(r); }
inline udtStoredProcedureProperties Record(const CStoredProcedure& o) { return o.udtStoredProcedureProperties(); }
inline bool Store(CStoredProcedure& o, udtStoredProcedureProperties& r) { return o.setUdtStoredProcedureProperties(r); }
inline udtTableProperties Record(const CTable& o) { return o.udtTableProperties(); }
inline bool Store(CTable& o, udtTableProperties& r) { return o.setUdtTableProperties(r); }
// Only the read half exists for a trigger, so a template that calls Store does not compile for
// one. Its replaces call the setter themselves and then look at the activation type.
inline udtTriggerProperties Record(const CTrigger& o) { return o.udtTriggerProperties(); }
inline udtTypeProperties Record(const CType& o) { return o.udtTypeProperties(); }
inline bool Store(CType& o, udtTypeProperties& r) { return o.setUdtTypeProperties(r); }
inline udtUniqueConstraintProperties Record(const CUniqueConstraint& o) { return o.udtUniqueConstraintProperties(); }
inline bool Store(CUniqueConstraint& o, udtUniqueConstraintProperties& r) { return o.setUdtUniqueConstraintProperties(r); }
inline udtViewProperties Record(const CView& o) { return o.udtViewProperties(); }
inline bool Store(CView& o, udtViewProperties& r) { return o.setUdtViewProperties(r); }

// The texts of each kind (CSchemaKindTexts.cpp).
std::span<const udtSchemaKindText> CheckConstraintTexts();
// Each of these functions has the signature of the row's Texts step, so a row can hold its address
// directly.
std::span<const udtSchemaKindText> CommentTexts();
std::span<const udtSchemaKindText> ForeignKeyTexts();
std::span<const udtSchemaKindText> FunctionTexts();
std::span<const udtSchemaKindText> IndexTexts();
std::span<const udtSchemaKindText> RuleTexts();
std::span<const udtSchemaKindText> StoredProcedureTexts();
std::span<const udtSchemaKindText> TableTexts();
std::span<const udtSchemaKindText> TriggerTexts();
std::span<const udtSchemaKindText> TypeTexts();
std::span<const udtSchemaKindText> UniqueConstraintTexts();
std::span<const udtSchemaKindText> ViewTexts();

} // namespace schemakinds
