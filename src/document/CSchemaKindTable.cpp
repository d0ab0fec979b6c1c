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
          int32_t (CDatabaseSchema::*IndexOf)(int32_t) const, bool (CDatabaseSchema::*ValidOf)(int32_t, int32_t&) const,
          auto IDOf, auto NameOf>
struct Collection {
    static int32_t Count(const CDatabaseSchema& document) { return (document.*CountOf)(); }
    static T& At(const CDatabaseSchema& document, int32_t position)
    {
        T* object = (document.*ItemOf)(position);
        if (!object)
            RaiseObjectNotSet();
        return *object;
    }
    static int32_t IDAt(const CDatabaseSchema& document,
                        int32_t position) { return (At(document, position).*IDOf)(); }
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id) { return (document.*IndexOf)(id); }
    static int32_t FindID(const CDatabaseSchema& document, int32_t id)
    {
        int32_t position = 0;
        return (document.*ValidOf)(id, position) ? position : 0;
    }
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

enuCustomNameSwitch SwitchOf(bool customName)
{
    return customName ? enuCustomNameSwitch::On : enuCustomNameSwitch::Off;
}

// Each class's record, read and written whole (a trigger is written only
// through WriteTriggerKeepingActivation).
udtCheckConstraintProperties Record(const CCheckConstraint& o) { return o.udtCheckConstraintProperties(); }
bool Store(CCheckConstraint& o, udtCheckConstraintProperties& r) { return o.setUdtCheckConstraintProperties(r); }
udtForeignKeyProperties Record(const CForeignKey& o) { return o.udtForeignKeyProperties(); }
bool Store(CForeignKey& o, udtForeignKeyProperties& r) { return o.setUdtForeignKeyProperties(r); }
udtFunctionProperties Record(const CFunction& o) { return o.udtFunctionProperties(); }
bool Store(CFunction& o, udtFunctionProperties& r) { return o.setUdtFunctionProperties(r); }
udtIndexProperties Record(const CIndex& o) { return o.udtIndexProperties(); }
bool Store(CIndex& o, udtIndexProperties& r) { return o.setUdtIndexProperties(r); }
udtStoredProcedureProperties Record(const CStoredProcedure& o) { return o.udtStoredProcedureProperties(); }
bool Store(CStoredProcedure& o, udtStoredProcedureProperties& r) { return o.setUdtStoredProcedureProperties(r); }
udtTableProperties Record(const CTable& o) { return o.udtTableProperties(); }
bool Store(CTable& o, udtTableProperties& r) { return o.setUdtTableProperties(r); }
udtTriggerProperties Record(const CTrigger& o) { return o.udtTriggerProperties(); }
udtTypeProperties Record(const CType& o) { return o.udtTypeProperties(); }
bool Store(CType& o, udtTypeProperties& r) { return o.setUdtTypeProperties(r); }
udtUniqueConstraintProperties Record(const CUniqueConstraint& o) { return o.udtUniqueConstraintProperties(); }
bool Store(CUniqueConstraint& o, udtUniqueConstraintProperties& r) { return o.setUdtUniqueConstraintProperties(r); }
udtViewProperties Record(const CView& o) { return o.udtViewProperties(); }
bool Store(CView& o, udtViewProperties& r) { return o.setUdtViewProperties(r); }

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
bool SetRecordRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    auto& object = Kind::At(d, i);
    auto record = Record(object);
    record.strRootName = root;
    return Store(object, record);
}

template <typename Kind>
bool SetRecordOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString&)
{
    EditRecord<Kind>(d, i, [&](auto& r) { r.strOwner = owner; });
    return true;
}

// ---- Whether a root would be kept as given: each kind's own test ----

bool CheckConstraintTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    const CCheckConstraint& o = CheckConstraints::At(d, i);
    const udtCheckConstraintProperties r = o.udtCheckConstraintProperties();
    return o.IsValidCheckConstraintRootName(root, r.blnUseCustomName, r.udtNamingItem, r.lngReferenceCount);
}
bool ForeignKeyTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    const CForeignKey& o = ForeignKeys::At(d, i);
    const udtForeignKeyProperties r = o.udtForeignKeyProperties();
    return o.IsValidForeignKeyRootName(root, r.blnUseCustomName, r.udtNamingItem, r.lngReferenceCount);
}
bool FunctionTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    return Functions::At(d, i).IsValidFunctionRootName(root);
}
bool IndexTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    CIndex& o = Indexes::At(d, i);
    udtIndexProperties r = o.udtIndexProperties();
    return o.IsValidIndexRootName(root, r.enuIndexType, r.blnUseCustomName, r.udtNamingConventionItem);
}
bool RuleTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    return Rules::At(d, i).IsValidRuleName(root);
}
bool StoredProcedureTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    return StoredProcedures::At(d, i).IsValidStoredProcedureRootName(root);
}
bool TableTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    return Tables::At(d, i).IsValidTableRootName(root);
}
bool TriggerTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    const CTrigger& o = Triggers::At(d, i);
    const udtTriggerProperties r = o.udtTriggerProperties();
    return o.IsValidTriggerRootName(root, r.blnUseCustomName, r.udtCustomNamingItem, r.lngReferenceCount);
}
bool TypeTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    return Types::At(d, i).IsValidTypeName(root);
}
bool UniqueConstraintTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    const CUniqueConstraint& o = UniqueConstraints::At(d, i);
    const udtUniqueConstraintProperties r = o.udtUniqueConstraintProperties();
    return o.IsValidUniqueConstraintRootName(root, r.blnUseCustomName, r.udtNamingItem);
}
bool ViewTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    return Views::At(d, i).IsValidViewRootName(root);
}

// ---- The table ----

const udtSchemaKindRow kKinds[] = {
    {.kind = enuSchemaObjectCheckConstraint,
     .letter = 'C',
     .word = "CheckConstraint",
     .words = "CheckConstraints",
     .text = "Check Constraint",
     .texts = "Check Constraints",
     .onDiagram = false,
     .copyable = false,
     .hasSQL = true,
     .Count = CheckConstraints::Count,
     .IDAt = CheckConstraints::IDAt,
     .IndexFromID = CheckConstraints::IndexFromID,
     .FindID = CheckConstraints::FindID,
     .NameAt = CheckConstraints::NameAt,
     .RootNameAt = RecordRootAt<CheckConstraints>,
     .SetRootNameAt = SetRecordRootAt<CheckConstraints>,
     .TakesRootNameAt = CheckConstraintTakesRootAt,
     .CustomNameAt = RecordSwitchAt<CheckConstraints>,
     .ToggleCustomNameAt = ToggleUseCustomName<CheckConstraints>,
     .OwnerAt = nullptr,
     .SetOwnerAt = nullptr,
     .Add = [](CDatabaseSchema& d) { return d.AddCheckConstraint(0); },
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteCheckConstraint(id, false, true); }},
    {.kind = enuSchemaObjectComment,
     .letter = 'O',
     .word = "Comment",
     .words = "Comments",
     .text = "Comment",
     .texts = "Comments",
     .onDiagram = true,
     .copyable = true,
     .hasSQL = false,
     .Count = Comments::Count,
     .IDAt = Comments::IDAt,
     .IndexFromID = Comments::IndexFromID,
     .FindID = Comments::FindID,
     .NameAt = Comments::NameAt,
     .RootNameAt = nullptr,
     .SetRootNameAt = nullptr,
     .TakesRootNameAt = nullptr,
     .CustomNameAt = nullptr,
     .ToggleCustomNameAt = nullptr,
     .OwnerAt = nullptr,
     .SetOwnerAt = nullptr,
     .Add = [](CDatabaseSchema& d) { return d.AddComment(); },
     .Delete = [](CDatabaseSchema& d, int32_t id) {
                    bool ask = false;
                    return d.DeleteComment(id, ask, true);
                }},
    {.kind = enuSchemaObjectForeignKey,
     .letter = 'K',
     .word = "ForeignKey",
     .words = "ForeignKeys",
     .text = "Foreign Key Constraint",
     .texts = "Foreign Key Constraints",
     .onDiagram = true,
     .copyable = false,
     .hasSQL = true,
     .Count = ForeignKeys::Count,
     .IDAt = ForeignKeys::IDAt,
     .IndexFromID = ForeignKeys::IndexFromID,
     .FindID = ForeignKeys::FindID,
     .NameAt = ForeignKeys::NameAt,
     .RootNameAt = RecordRootAt<ForeignKeys>,
     .SetRootNameAt = SetRecordRootAt<ForeignKeys>,
     .TakesRootNameAt = ForeignKeyTakesRootAt,
     .CustomNameAt = RecordSwitchAt<ForeignKeys>,
     .ToggleCustomNameAt = ToggleUseCustomName<ForeignKeys>,
     .OwnerAt = nullptr,
     .SetOwnerAt = nullptr,
     .Add = [](CDatabaseSchema& d) { return d.AddForeignKey(0, 0, false); },
     .Delete = [](CDatabaseSchema& d, int32_t id) {
                    bool ask = false;
                    return d.DeleteForeignKey(id, ask, true, true);
                }},
    {.kind = enuSchemaObjectFunction,
     .letter = 'F',
     .word = "Function",
     .words = "Functions",
     .text = "Function",
     .texts = "Functions",
     .onDiagram = false,
     .copyable = true,
     .hasSQL = true,
     .Count = Functions::Count,
     .IDAt = Functions::IDAt,
     .IndexFromID = Functions::IndexFromID,
     .FindID = Functions::FindID,
     .NameAt = Functions::NameAt,
     .RootNameAt = FunctionRootAt,
     .SetRootNameAt = nullptr,
     .TakesRootNameAt = FunctionTakesRootAt,
     .CustomNameAt = nullptr,
     .ToggleCustomNameAt = nullptr,
     .OwnerAt = RecordOwnerAt<Functions>,
     .SetOwnerAt = SetFunctionOwnerAt,
     .Add = [](CDatabaseSchema& d) { return d.AddFunction(); },
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteFunction(id, false); }},
    {.kind = enuSchemaObjectIndex,
     .letter = 'I',
     .word = "Index",
     .words = "Indexes",
     .text = "Index",
     .texts = "Indexes",
     .onDiagram = false,
     .copyable = false,
     .hasSQL = true,
     .Count = Indexes::Count,
     .IDAt = Indexes::IDAt,
     .IndexFromID = Indexes::IndexFromID,
     .FindID = Indexes::FindID,
     .NameAt = Indexes::NameAt,
     .RootNameAt = RecordRootAt<Indexes>,
     .SetRootNameAt = SetRecordRootAt<Indexes>,
     .TakesRootNameAt = IndexTakesRootAt,
     .CustomNameAt = RecordSwitchAt<Indexes>,
     .ToggleCustomNameAt = ToggleUseCustomName<Indexes>,
     .OwnerAt = nullptr,
     .SetOwnerAt = nullptr,
     .Add = [](CDatabaseSchema& d) { return d.AddIndex(0); },
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteIndex(id, false); }},
    {.kind = enuSchemaObjectRule,
     .letter = 'R',
     .word = "Rule",
     .words = "Rules",
     .text = "Rule",
     .texts = "Rules",
     .onDiagram = false,
     .copyable = true,
     .hasSQL = true,
     .Count = Rules::Count,
     .IDAt = Rules::IDAt,
     .IndexFromID = Rules::IndexFromID,
     .FindID = Rules::FindID,
     .NameAt = Rules::NameAt,
     .RootNameAt = Rules::NameAt,
     .SetRootNameAt = nullptr,
     .TakesRootNameAt = RuleTakesRootAt,
     .CustomNameAt = nullptr,
     .ToggleCustomNameAt = nullptr,
     .OwnerAt = RuleOwnerAt,
     .SetOwnerAt = SetRuleOwnerAt,
     .Add = [](CDatabaseSchema& d) { return d.AddRule(); },
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteRule(id, false); }},
    {.kind = enuSchemaObjectStoredProcedure,
     .letter = 'P',
     .word = "StoredProcedure",
     .words = "StoredProcedures",
     .text = "Stored Procedure",
     .texts = "Stored Procedures",
     .onDiagram = false,
     .copyable = true,
     .hasSQL = true,
     .Count = StoredProcedures::Count,
     .IDAt = StoredProcedures::IDAt,
     .IndexFromID = StoredProcedures::IndexFromID,
     .FindID = StoredProcedures::FindID,
     .NameAt = StoredProcedures::NameAt,
     .RootNameAt = StoredProcedures::NameAt,
     .SetRootNameAt = nullptr,
     .TakesRootNameAt = StoredProcedureTakesRootAt,
     .CustomNameAt = nullptr,
     .ToggleCustomNameAt = nullptr,
     .OwnerAt = RecordOwnerAt<StoredProcedures>,
     .SetOwnerAt = SetStoredProcedureOwnerAt,
     .Add = [](CDatabaseSchema& d) {
                    int32_t noTable = 0;
                    return d.AddStoredProcedure(noTable);
                },
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteStoredProcedure(id, false); }},
    {.kind = enuSchemaObjectTable,
     .letter = 'T',
     .word = "Table",
     .words = "Tables",
     .text = "Table",
     .texts = "Tables",
     .onDiagram = true,
     .copyable = true,
     .hasSQL = true,
     .Count = Tables::Count,
     .IDAt = Tables::IDAt,
     .IndexFromID = Tables::IndexFromID,
     .FindID = Tables::FindID,
     .NameAt = Tables::NameAt,
     .RootNameAt = RecordRootAt<Tables>,
     .SetRootNameAt = nullptr,
     .TakesRootNameAt = TableTakesRootAt,
     .CustomNameAt = TableSwitchAt,
     .ToggleCustomNameAt = ToggleTableSwitchAt,
     .OwnerAt = RecordOwnerAt<Tables>,
     .SetOwnerAt = SetRecordOwnerAt<Tables>,
     .Add = [](CDatabaseSchema& d) { return d.AddTable(true); },
     .Delete = [](CDatabaseSchema& d, int32_t id) {
                    bool ask = false;
                    return d.DeleteTable(id, ask, true, true);
                }},
    {.kind = enuSchemaObjectTrigger,
     .letter = 'G',
     .word = "Trigger",
     .words = "Triggers",
     .text = "Trigger",
     .texts = "Triggers",
     .onDiagram = false,
     .copyable = false,
     .hasSQL = true,
     .Count = Triggers::Count,
     .IDAt = Triggers::IDAt,
     .IndexFromID = Triggers::IndexFromID,
     .FindID = Triggers::FindID,
     .NameAt = Triggers::NameAt,
     .RootNameAt = RecordRootAt<Triggers>,
     .SetRootNameAt = nullptr,
     .TakesRootNameAt = TriggerTakesRootAt,
     .CustomNameAt = RecordSwitchAt<Triggers>,
     .ToggleCustomNameAt = ToggleTriggerSwitchAt,
     .OwnerAt = RecordOwnerAt<Triggers>,
     .SetOwnerAt = SetTriggerOwnerAt,
     .Add = [](CDatabaseSchema& d) { return d.AddTrigger(0); },
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteTrigger(id, false); }},
    {.kind = enuSchemaObjectType,
     .letter = 'Y',
     .word = "Type",
     .words = "Types",
     .text = "Type",
     .texts = "Types",
     .onDiagram = false,
     .copyable = true,
     .hasSQL = true,
     .Count = Types::Count,
     .IDAt = Types::IDAt,
     .IndexFromID = Types::IndexFromID,
     .FindID = Types::FindID,
     .NameAt = Types::NameAt,
     .RootNameAt = Types::NameAt,
     .SetRootNameAt = nullptr,
     .TakesRootNameAt = TypeTakesRootAt,
     .CustomNameAt = nullptr,
     .ToggleCustomNameAt = nullptr,
     .OwnerAt = RecordOwnerAt<Types>,
     .SetOwnerAt = SetRecordOwnerAt<Types>,
     .Add = [](CDatabaseSchema& d) { return d.AddType(); },
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteType(id, false); }},
    {.kind = enuSchemaObjectUniqueConstraint,
     .letter = 'U',
     .word = "UniqueConstraint",
     .words = "UniqueConstraints",
     .text = "Unique Constraint",
     .texts = "Unique Constraints",
     .onDiagram = false,
     .copyable = false,
     .hasSQL = true,
     .Count = UniqueConstraints::Count,
     .IDAt = UniqueConstraints::IDAt,
     .IndexFromID = UniqueConstraints::IndexFromID,
     .FindID = UniqueConstraints::FindID,
     .NameAt = UniqueConstraints::NameAt,
     .RootNameAt = RecordRootAt<UniqueConstraints>,
     .SetRootNameAt = SetRecordRootAt<UniqueConstraints>,
     .TakesRootNameAt = UniqueConstraintTakesRootAt,
     .CustomNameAt = RecordSwitchAt<UniqueConstraints>,
     .ToggleCustomNameAt = ToggleUseCustomName<UniqueConstraints>,
     .OwnerAt = nullptr,
     .SetOwnerAt = nullptr,
     .Add = [](CDatabaseSchema& d) { return d.AddUniqueConstraint(0); },
     .Delete = [](CDatabaseSchema& d, int32_t id) {
                    bool ask = false;
                    return d.DeleteUniqueConstraint(id, ask, true);
                }},
    {.kind = enuSchemaObjectView,
     .letter = 'V',
     .word = "View",
     .words = "Views",
     .text = "View",
     .texts = "Views",
     .onDiagram = true,
     .copyable = true,
     .hasSQL = true,
     .Count = Views::Count,
     .IDAt = Views::IDAt,
     .IndexFromID = Views::IndexFromID,
     .FindID = Views::FindID,
     .NameAt = Views::NameAt,
     .RootNameAt = RecordRootAt<Views>,
     .SetRootNameAt = nullptr,
     .TakesRootNameAt = ViewTakesRootAt,
     .CustomNameAt = ViewSwitchAt,
     .ToggleCustomNameAt = ToggleUseCustomName<Views>,
     .OwnerAt = RecordOwnerAt<Views>,
     .SetOwnerAt = SetViewOwnerAt,
     .Add = [](CDatabaseSchema& d) { return d.AddView(true); },
     .Delete = [](CDatabaseSchema& d, int32_t id) {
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
