#pragma once
// The kinds of object the document holds: one descriptor per kind and the
// one list of kinds (SchemaObjectKinds, at the end) that drives clearing the
// document, copying and restoring snapshots, the changed flag and the name
// index. Included by the document's own files only.
//
// Adding a kind: its classes in src/model; in CDatabaseSchema its collection
// (CSchemaObjectList) and its members (count, item, ID lookups,
// Clear/Copy/Restore and, when the changed flag reads it, AreAny...Dirty) in
// its own CDatabaseSchema<Kinds>.cpp, or for a plain list one TW_LISTED_KIND
// line below and a descriptor deriving from ListedKindSteps; its
// TW_KIND_COLLECTION line (Append and RemoveAt) in CDatabaseSchema.cpp; its
// descriptor below; and one line in SchemaObjectKinds.
//
// A descriptor holds:
//   Object                  the kind's class;
//   ID, CopyInto            the object's ID and the class copy (into an
//                           existing object, bound to a document);
//   Objects                 the document's collection of the kind;
//   Clear, Copy, Restore    the kind's steps of clearing, copying and
//                           restoring the document (Restore is told whether
//                           boxes on the diagram may be kept: same naming
//                           convention file and, for tables and views, the
//                           same appearance of the kind; a restore refills
//                           the objects at the positions both documents
//                           hold, whichever it is told);
//   RestoreStatus/Progress  the status text and progress value of its
//                           restore step (shown when a restore shows its
//                           progress);
//   AnyChanged              only for kinds the read of the changed flag
//                           consults (every kind's object flags are cleared
//                           when False is written);
//   NameEntry               only for kinds in the name index: the entry of an
//                           object (ID, full name, second name).

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaState.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CSchemaObjectList.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "modWriteLogUtilities.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

// ---- Descriptors ---------------------------------------------------------------

template <>
struct SchemaObjectKind<CTable> {
    using Object = CTable;
    static int32_t ID(const CTable& table) { return table.lngTableID(); }
    static void CopyInto(CTable& copy, const CTable& source, CDatabaseSchema* document)
    {
        copy.CopyTable(source, document);
    }
    static const CSchemaObjectList<CTable>& Objects(const CDatabaseSchema& document) { return document.Tables(); }
    static void Clear(CDatabaseSchema& document) { document.ClearTables(); }
    static void Copy(CDatabaseSchema& document, const CDatabaseSchema& source)
    {
        DocumentSnapshot::CopyTables(document, source);
    }
    // Table objects stay at the positions both documents hold (one may be
    // running an operation); their boxes are kept only while they would be
    // drawn alike. Otherwise every table becomes a full copy and the name
    // index follows at once.
    static void Restore(CDatabaseSchema& document, CDatabaseSchema& snapshot, bool keepBoxes)
    {
        document.RestoreTables(snapshot, keepBoxes);
        if (!keepBoxes)
            document.BuildNameLookup();
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Tables..."); }
    static constexpr int32_t RestoreProgress = 18;
    static bool AnyChanged(const CDatabaseSchema& document) { return DocumentSnapshot::AreAnyTablesDirty(document); }
    static udtNameObject NameEntry(const CTable& table)
    {
        return udtNameObject{table.lngTableID(), table.strTableName(), table.strTablePrimaryKeyName()};
    }
};

template <>
struct SchemaObjectKind<CIndex> {
    using Object = CIndex;
    static int32_t ID(const CIndex& index) { return index.lngIndexID(); }
    static void CopyInto(CIndex& copy, const CIndex& source, CDatabaseSchema* document)
    {
        copy.CopyIndex(source, document);
    }
    static const CSchemaObjectList<CIndex>& Objects(const CDatabaseSchema& document) { return document.Indexes(); }
    static void Clear(CDatabaseSchema& document) { document.ClearIndexes(); }
    static void Copy(CDatabaseSchema& document, const CDatabaseSchema& source)
    {
        DocumentSnapshot::CopyIndexes(document, source);
    }
    static void Restore(CDatabaseSchema& document, CDatabaseSchema& snapshot, bool)
    {
        DocumentSnapshot::RestoreIndexes(document, snapshot);
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Indexes..."); }
    static constexpr int32_t RestoreProgress = 24;
    static bool AnyChanged(const CDatabaseSchema& document) { return DocumentSnapshot::AreAnyIndexesDirty(document); }
    // Index names are unique per table, not in the schema-wide name index.
};

template <>
struct SchemaObjectKind<CUniqueConstraint> {
    using Object = CUniqueConstraint;
    static int32_t ID(const CUniqueConstraint& constraint) { return constraint.lngUniqueConstraintID(); }
    static void CopyInto(CUniqueConstraint& copy, const CUniqueConstraint& source, CDatabaseSchema* document)
    {
        copy.CopyUniqueConstraint(&source, document);
    }
    static const CSchemaObjectList<CUniqueConstraint>& Objects(const CDatabaseSchema& document)
    {
        return document.UniqueConstraints();
    }
    static void Clear(CDatabaseSchema& document) { document.ClearUniqueConstraints(); }
    static void Copy(CDatabaseSchema& document, const CDatabaseSchema& source)
    {
        DocumentSnapshot::CopyUniqueConstraints(document, source);
    }
    static void Restore(CDatabaseSchema& document, CDatabaseSchema& snapshot, bool)
    {
        DocumentSnapshot::RestoreUniqueConstraints(document, snapshot);
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Unique Constraints..."); }
    static constexpr int32_t RestoreProgress = 30;
    static bool AnyChanged(const CDatabaseSchema& document)
    {
        return DocumentSnapshot::AreAnyUniqueConstraintsDirty(document);
    }
    static udtNameObject NameEntry(const CUniqueConstraint& constraint)
    {
        return udtNameObject{constraint.lngUniqueConstraintID(), constraint.strUniqueConstraintName(), QString()};
    }
};

template <>
struct SchemaObjectKind<CForeignKey> {
    using Object = CForeignKey;
    static int32_t ID(const CForeignKey& key) { return key.lngForeignKeyID(); }
    static void CopyInto(CForeignKey& copy, const CForeignKey& source, CDatabaseSchema* document)
    {
        copy.CopyForeignKey(&source, document);
    }
    static const CSchemaObjectList<CForeignKey>& Objects(const CDatabaseSchema& document)
    {
        return document.ForeignKeys();
    }
    static void Clear(CDatabaseSchema& document) { document.ClearForeignKeys(); }
    static void Copy(CDatabaseSchema& document, const CDatabaseSchema& source)
    {
        DocumentSnapshot::CopyForeignKeys(document, source);
    }
    static void Restore(CDatabaseSchema& document, CDatabaseSchema& snapshot, bool)
    {
        DocumentSnapshot::RestoreForeignKeys(document, snapshot);
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Foreign Key Constraints..."); }
    static constexpr int32_t RestoreProgress = 42;
    static bool AnyChanged(const CDatabaseSchema& document)
    {
        return DocumentSnapshot::AreAnyForeignKeysDirty(document);
    }
    static udtNameObject NameEntry(const CForeignKey& key)
    {
        return udtNameObject{key.lngForeignKeyID(), key.strForeignKeyName(), QString()};
    }
};

template <>
struct SchemaObjectKind<CView> {
    using Object = CView;
    static int32_t ID(const CView& view) { return view.lngViewID(); }
    static void CopyInto(CView& copy, const CView& source, CDatabaseSchema* document)
    {
        copy.CopyView(source, document);
    }
    static const CSchemaObjectList<CView>& Objects(const CDatabaseSchema& document) { return document.Views(); }
    static void Clear(CDatabaseSchema& document) { document.ClearViews(); }
    static void Copy(CDatabaseSchema& document, const CDatabaseSchema& source)
    {
        DocumentSnapshot::CopyViews(document, source);
    }
    // Views are always refilled in place (one may be running an operation);
    // their boxes are kept only while they would be drawn alike.
    static void Restore(CDatabaseSchema& document, CDatabaseSchema& snapshot, bool keepBoxes)
    {
        DocumentSnapshot::RestoreViews(document, snapshot, keepBoxes);
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Views..."); }
    static constexpr int32_t RestoreProgress = 54;
    static bool AnyChanged(const CDatabaseSchema& document) { return DocumentSnapshot::AreAnyViewsDirty(document); }
    static udtNameObject NameEntry(const CView& view)
    {
        return udtNameObject{view.lngViewID(), view.strViewName(), QString()};
    }
};

// The lists cleared, copied and put back alike: the list, its new-object
// record, the plural its failures are reported under, and whether its own
// steps move the document's change counter (data types are checked against
// the types).
#define TW_LISTED_KIND(Object, List, NewObject, Plural, RaisesCounter)            \
    template <>                                                                  \
    struct DocumentSnapshot::Listed<Object> {                                    \
        static constexpr auto objects = &CDatabaseSchema::List;                  \
        static constexpr auto newObject = &CDatabaseSchemaState::NewObject;      \
        static constexpr const char* plural = Plural;                            \
        static constexpr bool raisesChangeCounter = RaisesCounter;               \
    };
TW_LISTED_KIND(CTrigger, m_clsTriggers, udtNewTrigger, "Triggers", false)
TW_LISTED_KIND(CStoredProcedure, m_clsStoredProcedures, udtNewStoredProcedure, "StoredProcedures", false)
TW_LISTED_KIND(CFunction, m_clsFunctions, udtNewFunction, "Functions", false)
TW_LISTED_KIND(CRule, m_clsRules, udtNewRule, "Rules", false)
TW_LISTED_KIND(CType, m_clsTypes, udtNewType, "Types", true)
#undef TW_LISTED_KIND

template <typename T>
void DocumentSnapshot::ClearListed(CDatabaseSchema& document)
{
    using Kind = Listed<T>;
    try {
        (document.*Kind::objects).Clear();
        if constexpr (Kind::raisesChangeCounter)
            document.RaiseChangeCounter();
        document.m_state.get()->*Kind::newObject = CDatabaseSchemaState::udtNewObjectInformation();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::Clear") + QLatin1String(Kind::plural));
    }
}

template <typename T>
void DocumentSnapshot::CopyListed(CDatabaseSchema& document, const CDatabaseSchema& source)
{
    using Kind = Listed<T>;
    try {
        ClearListed<T>(document);
        AppendSchemaObjectCopies(document.*Kind::objects, source.*Kind::objects, &document);
        if constexpr (Kind::raisesChangeCounter)
            document.RaiseChangeCounter();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::Copy") + QLatin1String(Kind::plural));
    }
}

template <typename T>
void DocumentSnapshot::RestoreListed(CDatabaseSchema& document, const CDatabaseSchema& snapshot)
{
    using Kind = Listed<T>;
    try {
        if constexpr (Kind::raisesChangeCounter)
            document.RaiseChangeCounter();
        RefillSchemaObjects(document.*Kind::objects, snapshot.*Kind::objects, &document);
        if constexpr (Kind::raisesChangeCounter)
            document.RaiseChangeCounter();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::Restore") + QLatin1String(Kind::plural));
    }
}

template <typename T>
bool DocumentSnapshot::AreAnyListedDirty(const CDatabaseSchema& document)
{
    using Kind = Listed<T>;
    try {
        return (document.*Kind::objects).AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAny") + QLatin1String(Kind::plural) + QStringLiteral("Dirty"));
        return true;
    }
}

// The snapshot steps of a listed kind's descriptor. A restore refills the
// objects in place: one may be running an operation of its own (its editor,
// a refused rule inside a snapshot) when the document is put back.
template <typename T>
struct ListedKindSteps {
    static void Clear(CDatabaseSchema& document) { DocumentSnapshot::ClearListed<T>(document); }
    static void Copy(CDatabaseSchema& document, const CDatabaseSchema& source)
    {
        DocumentSnapshot::CopyListed<T>(document, source);
    }
    static void Restore(CDatabaseSchema& document, CDatabaseSchema& snapshot, bool)
    {
        DocumentSnapshot::RestoreListed<T>(document, snapshot);
    }
    static bool AnyChanged(const CDatabaseSchema& document) { return DocumentSnapshot::AreAnyListedDirty<T>(document); }
};

template <>
struct SchemaObjectKind<CTrigger> : ListedKindSteps<CTrigger> {
    using Object = CTrigger;
    static int32_t ID(const CTrigger& trigger) { return trigger.lngTriggerID(); }
    static void CopyInto(CTrigger& copy, const CTrigger& source, CDatabaseSchema* document)
    {
        copy.CopyTrigger(source, document);
    }
    static const CSchemaObjectList<CTrigger>& Objects(const CDatabaseSchema& document)
    {
        return document.Triggers();
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Triggers..."); }
    static constexpr int32_t RestoreProgress = 72;
    static udtNameObject NameEntry(const CTrigger& trigger)
    {
        return udtNameObject{trigger.lngTriggerID(), trigger.strTriggerName(), QString()};
    }
};

template <>
struct SchemaObjectKind<CStoredProcedure> : ListedKindSteps<CStoredProcedure> {
    using Object = CStoredProcedure;
    static int32_t ID(const CStoredProcedure& procedure) { return procedure.lngStoredProcedureID(); }
    static void CopyInto(CStoredProcedure& copy, const CStoredProcedure& source, CDatabaseSchema* document)
    {
        copy.CopyStoredProcedure(source, document);
    }
    static const CSchemaObjectList<CStoredProcedure>& Objects(const CDatabaseSchema& document)
    {
        return document.StoredProcedures();
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Stored Procedures..."); }
    static constexpr int32_t RestoreProgress = 60;
    static udtNameObject NameEntry(const CStoredProcedure& procedure)
    {
        return udtNameObject{procedure.lngStoredProcedureID(), procedure.strStoredProcedureName(), QString()};
    }
};

template <>
struct SchemaObjectKind<CFunction> : ListedKindSteps<CFunction> {
    using Object = CFunction;
    static int32_t ID(const CFunction& function) { return function.lngFunctionID(); }
    static void CopyInto(CFunction& copy, const CFunction& source, CDatabaseSchema* document)
    {
        copy.CopyFunction(source, document);
    }
    static const CSchemaObjectList<CFunction>& Objects(const CDatabaseSchema& document)
    {
        return document.Functions();
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Functions..."); }
    static constexpr int32_t RestoreProgress = 66;
    static udtNameObject NameEntry(const CFunction& function)
    {
        return udtNameObject{function.lngFunctionID(), function.strFunctionName(), QString()};
    }
};

// Rules and user-defined types: restores show no status text of their own;
// both count in the changed flag; rules are in the name index, types are not.
template <>
struct SchemaObjectKind<CRule> : ListedKindSteps<CRule> {
    using Object = CRule;
    static int32_t ID(const CRule& rule) { return rule.lngRuleID(); }
    static void CopyInto(CRule& copy, const CRule& source, CDatabaseSchema* document)
    {
        copy.CopyRule(source, document);
    }
    static const CSchemaObjectList<CRule>& Objects(const CDatabaseSchema& document) { return document.Rules(); }
    static QString RestoreStatus() { return QStringLiteral("Restoring Rules..."); }
    static constexpr int32_t RestoreProgress = 6;
    static udtNameObject NameEntry(const CRule& rule)
    {
        return udtNameObject{rule.lngRuleID(), rule.strRuleName(), QString()};
    }
};

template <>
struct SchemaObjectKind<CType> : ListedKindSteps<CType> {
    using Object = CType;
    static int32_t ID(const CType& type) { return type.lngTypeID(); }
    static void CopyInto(CType& copy, const CType& source, CDatabaseSchema* document)
    {
        copy.CopyType(source, document);
    }
    static const CSchemaObjectList<CType>& Objects(const CDatabaseSchema& document) { return document.Types(); }
    static QString RestoreStatus() { return QStringLiteral("Restoring Types..."); }
    static constexpr int32_t RestoreProgress = 12;
    // A type's name is unique among the types and storage types only.
};

// Check constraints: restores refill the objects in place (one may be
// inside its editor when the document is put back).
template <>
struct SchemaObjectKind<CCheckConstraint> {
    using Object = CCheckConstraint;
    static int32_t ID(const CCheckConstraint& constraint) { return constraint.lngCheckConstraintID(); }
    static void CopyInto(CCheckConstraint& copy, const CCheckConstraint& source, CDatabaseSchema* document)
    {
        copy.CopyCheckConstraint(source, document);
    }
    static const CSchemaObjectList<CCheckConstraint>& Objects(const CDatabaseSchema& document)
    {
        return document.CheckConstraints();
    }
    static void Clear(CDatabaseSchema& document) { document.ClearCheckConstraints(); }
    static void Copy(CDatabaseSchema& document, const CDatabaseSchema& source)
    {
        DocumentSnapshot::CopyCheckConstraints(document, source);
    }
    static void Restore(CDatabaseSchema& document, CDatabaseSchema& snapshot, bool)
    {
        DocumentSnapshot::RestoreCheckConstraints(document, snapshot);
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Check Constraints..."); }
    static constexpr int32_t RestoreProgress = 36;
    static bool AnyChanged(const CDatabaseSchema& document)
    {
        return DocumentSnapshot::AreAnyCheckConstraintsDirty(document);
    }
    static udtNameObject NameEntry(const CCheckConstraint& constraint)
    {
        return udtNameObject{constraint.lngCheckConstraintID(), constraint.strCheckConstraintName(), QString()};
    }
};

// Comments: restores refill the objects in place; comments are not in the
// name index.
template <>
struct SchemaObjectKind<CComment> {
    using Object = CComment;
    static int32_t ID(const CComment& comment) { return comment.lngCommentID(); }
    static void CopyInto(CComment& copy, const CComment& source, CDatabaseSchema* document)
    {
        copy.CopyComment(source, document);
    }
    static const CSchemaObjectList<CComment>& Objects(const CDatabaseSchema& document) { return document.Comments(); }
    static void Clear(CDatabaseSchema& document) { DocumentSnapshot::ClearComments(document); }
    static void Copy(CDatabaseSchema& document, const CDatabaseSchema& source)
    {
        DocumentSnapshot::CopyComments(document, source);
    }
    static void Restore(CDatabaseSchema& document, CDatabaseSchema& snapshot, bool keepBoxes)
    {
        DocumentSnapshot::RestoreComments(document, snapshot, keepBoxes);
    }
    static QString RestoreStatus() { return QStringLiteral("Restoring Comments..."); }
    static constexpr int32_t RestoreProgress = 48;
    static bool AnyChanged(const CDatabaseSchema& document) { return DocumentSnapshot::AreAnyCommentsDirty(document); }
};

// ---- The list of kinds --------------------------------------------------------------

template <typename Kind>
concept ConsultedForChanged = requires(const CDatabaseSchema& document) { Kind::AnyChanged(document); };

template <typename Kind>
concept InNameIndex = requires(const typename Kind::Object& object) { Kind::NameEntry(object); };

template <typename... Objects>
struct SchemaObjectKindList {
    // Calls visit(descriptor) for every kind, front to back.
    template <typename Visit>
    static void ForEach(Visit&& visit)
    {
        (visit(SchemaObjectKind<Objects>()), ...);
    }
    // Front to back, stopping at the first kind for which visit answers true.
    template <typename Visit>
    static bool Any(Visit&& visit)
    {
        return (visit(SchemaObjectKind<Objects>()) || ...);
    }
    // Back to front.
    template <typename Visit>
    static void ForEachReversed(Visit&& visit)
    {
        Reversed(visit, std::index_sequence_for<Objects...>());
    }

private:
    template <typename Visit, std::size_t... I>
    static void Reversed(Visit& visit, std::index_sequence<I...>)
    {
        using Kinds = std::tuple<SchemaObjectKind<Objects>...>;
        (visit(std::tuple_element_t<sizeof...(Objects) - 1 - I, Kinds>()), ...);
    }
};

// The document's kinds, one line each, in the order a restore puts them back
// with its status texts (a kind stands after the kinds its objects refer to:
// indexes, constraints and keys after tables, views after the keys that join
// their tables, triggers after tables and views). Copies, restores, the
// changed flag and the name index go front to back; clearing goes back to
// front.
using SchemaObjectKinds = SchemaObjectKindList<
    CRule,
    CType,
    CTable,
    CIndex,
    CUniqueConstraint,
    CCheckConstraint,
    CForeignKey,
    CComment,
    CView,
    CStoredProcedure,
    CFunction,
    CTrigger>;

// ---- Collection steps shared by the kinds ----------------------------------------

// A new object of the kind: a class copy of the source bound to the document.
template <typename T>
std::unique_ptr<T> NewSchemaObjectCopy(const T& source, CDatabaseSchema* document)
{
    // A class with a copying constructor builds the copy in one step.
    if constexpr (std::is_constructible_v<T, const T&, CDatabaseSchema*>) {
        return std::make_unique<T>(source, document);
    } else {
        auto copy = std::make_unique<T>();
        SchemaObjectKind<T>::CopyInto(*copy, source, document);
        return copy;
    }
}

// Appends class copies of the source's objects, bound to the document.
template <typename T>
void AppendSchemaObjectCopies(CSchemaObjectList<T>& objects, const CSchemaObjectList<T>& source,
                              CDatabaseSchema* document)
{
    objects.AppendCopiesOf(source, [document](const T& object) { return NewSchemaObjectCopy(object, document); });
}

// Puts the objects back from a snapshot's, refilling the objects at the
// positions both hold in place through the class copy.
template <typename T>
void RefillSchemaObjects(CSchemaObjectList<T>& objects, const CSchemaObjectList<T>& source,
                         CDatabaseSchema* document)
{
    objects.RefillFrom(
        source, [document](T& object, const T& from) { SchemaObjectKind<T>::CopyInto(object, from, document); },
        [document](const T& from) { return NewSchemaObjectCopy(from, document); });
}

// The object at a position, or null and a logged failure outside the count
// (null without a log for 0 when zeroIsNone).
template <typename T>
T* ItemOrFailure(const CSchemaObjectList<T>& objects, int32_t index, const QString& procedure, bool zeroIsNone)
{
    try {
        if (index == 0 && zeroIsNone)
            return nullptr;
        if (!IsSubscriptInRange(index, 1, objects.Count(), procedure))
            return nullptr;
        return objects.Item(index);
    } catch (...) {
        ReportFailure(procedure);
        return nullptr;
    }
}

// The position of the object with an ID, or 0, logged unless the document
// is loading.
template <typename T>
int32_t IndexFromIDOrReport(const CDatabaseSchema& document, const CSchemaObjectList<T>& objects, int32_t id,
                            const QString& procedure, const QString& kindText)
{
    try {
        const int32_t index = objects.IndexFromID(id);
        if (index == 0 && !document.blnLoadingSchema())
            WriteLog(procedure + QStringLiteral("().  Error.\r\n") + kindText + QStringLiteral(" ID Not Found: ")
                         + QString::number(id),
                     true);
        return index;
    } catch (...) {
        ReportFailure(procedure);
        return 0;
    }
}
