// The table of kinds: each kind's steps over the document's collections.
#include "CSchemaKindTable.h"

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "enuSchemaObjectType.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <functional>
#include <memory>

namespace {

// The collection steps every kind has, from the document's and the class's
// members.
template <typename T, int32_t (CDatabaseSchema::*CountOf)() const, T* (CDatabaseSchema::*ItemOf)(int32_t) const,
          int32_t (CDatabaseSchema::*IndexOf)(int32_t) const, auto IDOf, auto NameOf>
struct Collection {
    static int32_t Count(const CDatabaseSchema& document) { return (document.*CountOf)(); }
    static T& At(const CDatabaseSchema& document, int32_t position)
    {
        T* object = (document.*ItemOf)(position);
        if (!object)
            RaiseObjectNotSet();
        return *object;
    }
    static int32_t IDAt(const CDatabaseSchema& document, int32_t position) { return (At(document, position).*IDOf)(); }
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id) { return (document.*IndexOf)(id); }
    static QString NameAt(const CDatabaseSchema& document, int32_t position)
    {
        return (At(document, position).*NameOf)();
    }
};

using CheckConstraints =
    Collection<CCheckConstraint, &CDatabaseSchema::lngCheckConstraintCount, &CDatabaseSchema::clsCheckConstraint,
               &CDatabaseSchema::GetCheckConstraintIndexFromID, &CCheckConstraint::lngCheckConstraintID,
               &CCheckConstraint::strCheckConstraintName>;
using Comments = Collection<CComment, &CDatabaseSchema::lngCommentCount, &CDatabaseSchema::clsComment,
                            &CDatabaseSchema::GetCommentIndexFromID, &CComment::lngCommentID,
                            &CComment::strCommentTitle>;
using ForeignKeys = Collection<CForeignKey, &CDatabaseSchema::lngForeignKeyCount, &CDatabaseSchema::clsForeignKey,
                               &CDatabaseSchema::GetForeignKeyIndexFromID, &CForeignKey::lngForeignKeyID,
                               &CForeignKey::strForeignKeyName>;
using Functions = Collection<CFunction, &CDatabaseSchema::lngFunctionCount, &CDatabaseSchema::clsFunction,
                             &CDatabaseSchema::GetFunctionIndexFromID, &CFunction::lngFunctionID,
                             &CFunction::strFunctionName>;
using Indexes = Collection<CIndex, &CDatabaseSchema::lngIndexCount, &CDatabaseSchema::clsIndex,
                           &CDatabaseSchema::GetIndexIndexFromID, &CIndex::lngIndexID, &CIndex::strIndexName>;
using Rules = Collection<CRule, &CDatabaseSchema::lngRuleCount, &CDatabaseSchema::clsRule,
                         &CDatabaseSchema::GetRuleIndexFromID, &CRule::lngRuleID, &CRule::strRuleName>;
using StoredProcedures =
    Collection<CStoredProcedure, &CDatabaseSchema::lngStoredProcedureCount, &CDatabaseSchema::clsStoredProcedure,
               &CDatabaseSchema::GetStoredProcedureIndexFromID, &CStoredProcedure::lngStoredProcedureID,
               &CStoredProcedure::strStoredProcedureName>;
using Tables = Collection<CTable, &CDatabaseSchema::lngTableCount, &CDatabaseSchema::clsTable,
                          &CDatabaseSchema::GetTableIndexFromID, &CTable::lngTableID, &CTable::strTableName>;
using Triggers = Collection<CTrigger, &CDatabaseSchema::lngTriggerCount, &CDatabaseSchema::clsTrigger,
                            &CDatabaseSchema::GetTriggerIndexFromID, &CTrigger::lngTriggerID,
                            &CTrigger::strTriggerName>;
using Types = Collection<CType, &CDatabaseSchema::lngTypeCount, &CDatabaseSchema::clsType,
                         &CDatabaseSchema::GetTypeIndexFromID, &CType::lngTypeID, &CType::strTypeName>;
using UniqueConstraints =
    Collection<CUniqueConstraint, &CDatabaseSchema::lngUniqueConstraintCount, &CDatabaseSchema::clsUniqueConstraint,
               &CDatabaseSchema::GetUniqueConstraintIndexFromID, &CUniqueConstraint::lngUniqueConstraintID,
               &CUniqueConstraint::strUniqueConstraintName>;
using Views = Collection<CView, &CDatabaseSchema::lngViewCount, &CDatabaseSchema::clsView,
                         &CDatabaseSchema::GetViewIndexFromID, &CView::lngViewID, &CView::strViewName>;

enuCustomNameSwitch SwitchOf(bool customName)
{
    return customName ? enuCustomNameSwitch::On : enuCustomNameSwitch::Off;
}

// Each class's record, read and written whole.
udtCheckConstraintProperties Record(const CCheckConstraint& o) { return o.udtCheckConstraintProperties(); }
void Store(CCheckConstraint& o, udtCheckConstraintProperties& r) { o.setUdtCheckConstraintProperties(r); }
udtForeignKeyProperties Record(const CForeignKey& o) { return o.udtForeignKeyProperties(); }
void Store(CForeignKey& o, udtForeignKeyProperties& r) { o.setUdtForeignKeyProperties(r); }
udtFunctionProperties Record(const CFunction& o) { return o.udtFunctionProperties(); }
void Store(CFunction& o, udtFunctionProperties& r) { o.setUdtFunctionProperties(r); }
udtIndexProperties Record(const CIndex& o) { return o.udtIndexProperties(); }
void Store(CIndex& o, udtIndexProperties& r) { o.setUdtIndexProperties(r); }
udtStoredProcedureProperties Record(const CStoredProcedure& o) { return o.udtStoredProcedureProperties(); }
void Store(CStoredProcedure& o, udtStoredProcedureProperties& r) { o.setUdtStoredProcedureProperties(r); }
udtTableProperties Record(const CTable& o) { return o.udtTableProperties(); }
void Store(CTable& o, udtTableProperties& r) { o.setUdtTableProperties(r); }
udtTriggerProperties Record(const CTrigger& o) { return o.udtTriggerProperties(); }
void Store(CTrigger& o, udtTriggerProperties& r) { o.setUdtTriggerProperties(r); }
udtTypeProperties Record(const CType& o) { return o.udtTypeProperties(); }
void Store(CType& o, udtTypeProperties& r) { o.setUdtTypeProperties(r); }
udtUniqueConstraintProperties Record(const CUniqueConstraint& o) { return o.udtUniqueConstraintProperties(); }
void Store(CUniqueConstraint& o, udtUniqueConstraintProperties& r) { o.setUdtUniqueConstraintProperties(r); }
udtViewProperties Record(const CView& o) { return o.udtViewProperties(); }
void Store(CView& o, udtViewProperties& r) { o.setUdtViewProperties(r); }

// Reads the object's record, changes it and writes it back.
template <typename Kind, typename Change>
void EditRecord(CDatabaseSchema& document, int32_t position, Change&& change)
{
    auto& object = Kind::At(document, position);
    auto record = Record(object);
    change(record);
    Store(object, record);
}

// The custom-name switch of the kinds whose record holds blnUseCustomName.
template <typename Kind>
bool ToggleUseCustomName(CDatabaseSchema& document, int32_t position, const QString&)
{
    EditRecord<Kind>(document, position, [](auto& record) { record.blnUseCustomName = !record.blnUseCustomName; });
    return true;
}

// The owner of the kinds whose record holds strOwner.
template <typename Kind>
QString RecordOwnerAt(const CDatabaseSchema& document, int32_t position)
{
    return Record(Kind::At(document, position)).strOwner;
}

// Writes a trigger's record with one change and keeps its activation: when
// the write stored nothing of the change (stored tells) or the activation
// moved, the trigger is put back from its copy and the refusal logged.
bool WriteTriggerKeepingActivation(CDatabaseSchema& document, CTrigger& trigger,
                                   const std::function<void(udtTriggerProperties&)>& change,
                                   const std::function<bool(const udtTriggerProperties& before,
                                                            const udtTriggerProperties& after)>& stored,
                                   const QString& procedure)
{
    const udtTriggerProperties before = trigger.udtTriggerProperties();
    auto kept = std::make_unique<CTrigger>();
    kept->CopyTrigger(trigger, &document);
    // An INSTEAD OF trigger that no longer passes its checks is asked on
    // the copy, silently, so that the write neither flips it nor shows the
    // checks' messages.
    const bool passes = before.enuActivationType != enuActivationInsteadOf
                        || kept->SetActivationType(enuActivationInsteadOf, false);
    if (passes) {
        kept->CopyTrigger(trigger, &document);
        udtTriggerProperties record = before;
        change(record);
        trigger.setUdtTriggerProperties(record);
        const udtTriggerProperties after = trigger.udtTriggerProperties();
        if (after.enuActivationType == before.enuActivationType && stored(before, after))
            return true;
        const bool dirty = trigger.blnDirty();
        trigger.CopyTrigger(*kept, &document);
        trigger.setBlnDirty(dirty);
    }
    WriteLog(procedure + QStringLiteral("().  Error.") + textconstants::CRLF + QStringLiteral("The Trigger '")
                 + trigger.strTriggerName()
                 + QStringLiteral("' no longer passes its activation checks and was left unchanged."),
             false);
    return false;
}

// ---- The kinds' own steps ----

QString FunctionRootAt(const CDatabaseSchema& d, int32_t i)
{
    return Functions::At(d, i).udtFunctionProperties().strRootName;
}
bool SetFunctionOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString&)
{
    EditRecord<Functions>(d, i, [&](udtFunctionProperties& r) {
        r.strFunctionSQL = SyncronizeCreateFunctionSQLOwner(owner, r.strFunctionSQL);
        r.strOwner = owner;
    });
    return true;
}

QString RuleOwnerAt(const CDatabaseSchema& d, int32_t i)
{
    return Rules::At(d, i).strRuleOwner();
}
bool SetRuleOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString&)
{
    Rules::At(d, i).setStrRuleOwner(owner);
    return true;
}

bool SetStoredProcedureOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString&)
{
    EditRecord<StoredProcedures>(d, i, [&](udtStoredProcedureProperties& r) {
        r.strStoredProcedureSQL = SyncronizeCreateStoredProcedureSQLOwner(owner, r.strStoredProcedureSQL);
        r.strOwner = owner;
    });
    return true;
}

// A table's flag reads the other way round: True names through the convention.
enuCustomNameSwitch TableSwitchAt(const CDatabaseSchema& d, int32_t i)
{
    return SwitchOf(!Tables::At(d, i).udtTableProperties().blnUseNamingConvention);
}
bool ToggleTableSwitchAt(CDatabaseSchema& d, int32_t i, const QString&)
{
    EditRecord<Tables>(d, i, [](udtTableProperties& r) { r.blnUseNamingConvention = !r.blnUseNamingConvention; });
    return true;
}

bool ToggleTriggerSwitchAt(CDatabaseSchema& d, int32_t i, const QString& procedure)
{
    return WriteTriggerKeepingActivation(
        d, Triggers::At(d, i), [](udtTriggerProperties& r) { r.blnUseCustomName = !r.blnUseCustomName; },
        [](const udtTriggerProperties& before, const udtTriggerProperties& after) {
            return after.blnUseCustomName != before.blnUseCustomName;
        },
        procedure);
}
bool SetTriggerOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString& procedure)
{
    return WriteTriggerKeepingActivation(
        d, Triggers::At(d, i), [&](udtTriggerProperties& r) { r.strOwner = owner; },
        [](const udtTriggerProperties&, const udtTriggerProperties&) { return true; }, procedure);
}

// A view kept as its own text has no name of the convention's.
enuCustomNameSwitch ViewSwitchAt(const CDatabaseSchema& d, int32_t i)
{
    const udtViewProperties r = Views::At(d, i).udtViewProperties();
    return r.blnManualEdit ? enuCustomNameSwitch::None : SwitchOf(r.blnUseCustomName);
}
bool SetViewOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString&)
{
    EditRecord<Views>(d, i, [&](udtViewProperties& r) {
        if (r.blnManualEdit)
            r.strViewSQL = SyncronizeCreateViewSQLOwner(owner, r.strViewSQL);
        r.strOwner = owner;
    });
    return true;
}

template <typename Kind>
QString RecordRootAt(const CDatabaseSchema& d, int32_t i)
{
    return Record(Kind::At(d, i)).strRootName;
}

template <typename Kind>
enuCustomNameSwitch RecordSwitchAt(const CDatabaseSchema& d, int32_t i)
{
    return SwitchOf(Record(Kind::At(d, i)).blnUseCustomName);
}

template <typename Kind>
bool SetRecordOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString&)
{
    EditRecord<Kind>(d, i, [&](auto& r) { r.strOwner = owner; });
    return true;
}

// ---- The table ----

const udtSchemaKindRow kKinds[] = {
    {enuSchemaObjectCheckConstraint, 'C', "CheckConstraint", "CheckConstraints", "Check Constraint",
     "Check Constraints", false, false, true, CheckConstraints::Count, CheckConstraints::IDAt,
     CheckConstraints::IndexFromID, CheckConstraints::NameAt, RecordRootAt<CheckConstraints>,
     RecordSwitchAt<CheckConstraints>, ToggleUseCustomName<CheckConstraints>, nullptr, nullptr,
     [](CDatabaseSchema& d) { return d.AddCheckConstraint(0); },
     [](CDatabaseSchema& d, int32_t id) { return d.DeleteCheckConstraint(id, false, true); }},
    {enuSchemaObjectComment, 'O', "Comment", "Comments", "Comment", "Comments", true, true, false, Comments::Count,
     Comments::IDAt, Comments::IndexFromID, Comments::NameAt, nullptr, nullptr, nullptr, nullptr, nullptr,
     [](CDatabaseSchema& d) { return d.AddComment(); },
     [](CDatabaseSchema& d, int32_t id) {
         bool ask = false;
         return d.DeleteComment(id, ask, true);
     }},
    {enuSchemaObjectForeignKey, 'K', "ForeignKey", "ForeignKeys", "Foreign Key Constraint",
     "Foreign Key Constraints", true, false, true, ForeignKeys::Count, ForeignKeys::IDAt, ForeignKeys::IndexFromID,
     ForeignKeys::NameAt, RecordRootAt<ForeignKeys>, RecordSwitchAt<ForeignKeys>, ToggleUseCustomName<ForeignKeys>,
     nullptr, nullptr, [](CDatabaseSchema& d) { return d.AddForeignKey(0, 0, false); },
     [](CDatabaseSchema& d, int32_t id) {
         bool ask = false;
         return d.DeleteForeignKey(id, ask, true, true);
     }},
    {enuSchemaObjectFunction, 'F', "Function", "Functions", "Function", "Functions", false, true, true,
     Functions::Count, Functions::IDAt, Functions::IndexFromID, Functions::NameAt, FunctionRootAt, nullptr, nullptr,
     RecordOwnerAt<Functions>, SetFunctionOwnerAt, [](CDatabaseSchema& d) { return d.AddFunction(); },
     [](CDatabaseSchema& d, int32_t id) { return d.DeleteFunction(id, false); }},
    {enuSchemaObjectIndex, 'I', "Index", "Indexes", "Index", "Indexes", false, false, true, Indexes::Count,
     Indexes::IDAt, Indexes::IndexFromID, Indexes::NameAt, RecordRootAt<Indexes>, RecordSwitchAt<Indexes>,
     ToggleUseCustomName<Indexes>, nullptr, nullptr, [](CDatabaseSchema& d) { return d.AddIndex(0); },
     [](CDatabaseSchema& d, int32_t id) { return d.DeleteIndex(id, false); }},
    {enuSchemaObjectRule, 'R', "Rule", "Rules", "Rule", "Rules", false, true, true, Rules::Count, Rules::IDAt,
     Rules::IndexFromID, Rules::NameAt, Rules::NameAt, nullptr, nullptr, RuleOwnerAt, SetRuleOwnerAt,
     [](CDatabaseSchema& d) { return d.AddRule(); },
     [](CDatabaseSchema& d, int32_t id) { return d.DeleteRule(id, false); }},
    {enuSchemaObjectStoredProcedure, 'P', "StoredProcedure", "StoredProcedures", "Stored Procedure",
     "Stored Procedures", false, true, true, StoredProcedures::Count, StoredProcedures::IDAt,
     StoredProcedures::IndexFromID, StoredProcedures::NameAt, StoredProcedures::NameAt, nullptr, nullptr,
     RecordOwnerAt<StoredProcedures>, SetStoredProcedureOwnerAt,
     [](CDatabaseSchema& d) {
         int32_t noTable = 0;
         return d.AddStoredProcedure(noTable);
     },
     [](CDatabaseSchema& d, int32_t id) { return d.DeleteStoredProcedure(id, false); }},
    {enuSchemaObjectTable, 'T', "Table", "Tables", "Table", "Tables", true, true, true, Tables::Count, Tables::IDAt,
     Tables::IndexFromID, Tables::NameAt, RecordRootAt<Tables>, TableSwitchAt, ToggleTableSwitchAt,
     RecordOwnerAt<Tables>, SetRecordOwnerAt<Tables>, [](CDatabaseSchema& d) { return d.AddTable(true); },
     [](CDatabaseSchema& d, int32_t id) {
         bool ask = false;
         return d.DeleteTable(id, ask, true, true);
     }},
    {enuSchemaObjectTrigger, 'G', "Trigger", "Triggers", "Trigger", "Triggers", false, false, true, Triggers::Count,
     Triggers::IDAt, Triggers::IndexFromID, Triggers::NameAt, RecordRootAt<Triggers>, RecordSwitchAt<Triggers>,
     ToggleTriggerSwitchAt, RecordOwnerAt<Triggers>, SetTriggerOwnerAt,
     [](CDatabaseSchema& d) { return d.AddTrigger(0); },
     [](CDatabaseSchema& d, int32_t id) { return d.DeleteTrigger(id, false); }},
    {enuSchemaObjectType, 'Y', "Type", "Types", "Type", "Types", false, true, true, Types::Count, Types::IDAt,
     Types::IndexFromID, Types::NameAt, Types::NameAt, nullptr, nullptr, RecordOwnerAt<Types>,
     SetRecordOwnerAt<Types>, [](CDatabaseSchema& d) { return d.AddType(); },
     [](CDatabaseSchema& d, int32_t id) { return d.DeleteType(id, false); }},
    {enuSchemaObjectUniqueConstraint, 'U', "UniqueConstraint", "UniqueConstraints", "Unique Constraint",
     "Unique Constraints", false, false, true, UniqueConstraints::Count, UniqueConstraints::IDAt,
     UniqueConstraints::IndexFromID, UniqueConstraints::NameAt, RecordRootAt<UniqueConstraints>,
     RecordSwitchAt<UniqueConstraints>, ToggleUseCustomName<UniqueConstraints>, nullptr, nullptr,
     [](CDatabaseSchema& d) { return d.AddUniqueConstraint(0); },
     [](CDatabaseSchema& d, int32_t id) {
         bool ask = false;
         return d.DeleteUniqueConstraint(id, ask, true);
     }},
    {enuSchemaObjectView, 'V', "View", "Views", "View", "Views", true, true, true, Views::Count, Views::IDAt,
     Views::IndexFromID, Views::NameAt, RecordRootAt<Views>, ViewSwitchAt, ToggleUseCustomName<Views>,
     RecordOwnerAt<Views>, SetViewOwnerAt, [](CDatabaseSchema& d) { return d.AddView(true); },
     [](CDatabaseSchema& d, int32_t id) {
         bool ask = false;
         return d.DeleteView(id, ask, true);
     }},
};

} // namespace

std::span<const udtSchemaKindRow> SchemaKindTable()
{
    return kKinds;
}

const udtSchemaKindRow* SchemaKindRowOf(int32_t kind)
{
    for (const udtSchemaKindRow& row : kKinds) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}
