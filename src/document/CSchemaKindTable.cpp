// The table of kinds: each kind's steps over the document's collections.
#include "CSchemaKindTable.h"

#include "CSchemaKindTableInternal.h"
#include "enuSchemaObjectType.h"
#include "modSQLUtilities.h"
#include "modWriteLogUtilities.h"

#include <functional>
#include <memory>

namespace schemakinds {
namespace {

// Two states come out of a flag, On for true and Off for false. The third one, None, is no result
// of this helper: ViewSwitchAt picks it by itself for a view whose text is edited by hand, before
// the flag is looked at.
enuCustomNameSwitch SwitchOf(bool customName)
{
    return customName ? enuCustomNameSwitch::On : enuCustomNameSwitch::Off;
}

// Reads the object's record, changes it and writes it back.
template <typename Kind, typename Change>
void EditRecord(CDatabaseSchema& document, int32_t position, Change&& change)
{
    // The object is held by reference and the record by value, so the change works on a detached
    // copy and the object learns of it only in the Store call. A change may therefore set several
    // fields one after the other, as the owner steps do with the SQL text and strOwner, and the
    // object gets them together in one write.
    auto& object = Kind::At(document, position);
    auto record = Record(object);
    change(record);
    Store(object, record);
}

// The custom-name switch of the kinds whose record holds blnUseCustomName.
template <typename Kind>
bool ToggleUseCustomName(CDatabaseSchema& document, int32_t position, const QString&)
{
    // The new value comes from the record just read, not from the caller, so a second call turns
    // the switch back. The unnamed string keeps the signature alike to ToggleTriggerSwitchAt,
    // which needs the procedure name for its log entry; here there is nothing to log.
    EditRecord<Kind>(document, position, [](auto& record) { record.blnUseCustomName = !record.blnUseCustomName; });
    return true;
}

// The owner of the kinds whose record holds strOwner.
template <typename Kind>
QString RecordOwnerAt(const CDatabaseSchema& document, int32_t position)
{
    // The owner is returned by value, so it stays good after the record it was read from is gone.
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
    // The record as it stood before anything was tried. It serves three times: its activation type
    // decides whether the check on the copy is needed, it is the base of the changed record, and
    // it is what the result is compared with.
    const udtTriggerProperties before = trigger.udtTriggerProperties();
    // A second trigger object, owned by this call and freed on every way out. It is first the one
    // the activation check is tried on, then the backup the trigger is restored from.
    auto kept = std::make_unique<CTrigger>();
    kept->CopyTrigger(trigger, &document);
    // An INSTEAD OF trigger that no longer passes its checks is asked on
    // the copy, silently, so that the write neither flips it nor shows the
    // checks' messages.
    const bool passes = before.enuActivationType != enuActivationInsteadOf
                        || kept->SetActivationType(enuActivationInsteadOf, false);
    // When the check on the copy fails, the write is not even attempted: the trigger itself has
    // not been touched, so there is nothing to put back and control goes straight to the log
    // entry. A trigger of another activation type skips the check, since the left side of the test
    // is already true.
    if (passes) {
        // The copy is taken a second time because SetActivationType may just have run on it. As a
        // backup it has to match the trigger as it is now, not as the check left it.
        kept->CopyTrigger(trigger, &document);
        // The changed record starts from the old one, so the fields that the change does not name
        // are written back with the values they had.
        udtTriggerProperties record = before;
        change(record);
        trigger.setUdtTriggerProperties(record);
        // The trigger is read again, not trusted to hold what was handed to it: the setter may
        // keep something else than the record it got, and only the values read back show it.
        const udtTriggerProperties after = trigger.udtTriggerProperties();
        // Both conditions have to hold. Take a switch that was false and is to become true: if it
        // reads back false, stored fails and the trigger is restored; if it reads back true but
        // the activation type has changed along the way, the trigger is restored as well.
        if (after.enuActivationType == before.enuActivationType && stored(before, after))
            return true;
        // The changed mark is read before the backup goes back and set again after it, so the mark
        // stays as it was after the write attempt, whatever CopyTrigger does to it.
        const bool dirty = trigger.blnDirty();
        trigger.CopyTrigger(*kept, &document);
        trigger.setBlnDirty(dirty);
    }
    // Two ways lead here, a check that failed before the write and a write that was taken back. In
    // both the trigger has its old content again, so the name in the message is the one it carries
    // from now on.
    WriteLog(procedure + QStringLiteral("().  Error.") + textconstants::CRLF + QStringLiteral("The Trigger '")
                 + trigger.strTriggerName()
                 + QStringLiteral("' no longer passes its activation checks and was left unchanged."),
             false);
    // False tells the caller that the step was refused; the reason is found only in the log, under
    // the procedure name the caller passed in.
    return false;
}

// ---- The kinds' own steps ----

QString FunctionRootAt(const CDatabaseSchema& d, int32_t i)
{
    // The root is read from the function's record and is kept apart from the name that NameAt
    // gives. Rules, stored procedures and types make no such difference: their rows use NameAt for
    // both.
    return Functions::At(d, i).udtFunctionProperties().strRootName;
}
// A function's owner stands in two places, in the CREATE text and in the strOwner field. Both are
// changed in the same record so that one write keeps them in step; a new step that sets only the
// field would leave the old owner in the text.
bool SetFunctionOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString&)
{
    EditRecord<Functions>(d, i, [&](udtFunctionProperties& r) {
        // The text is rebuilt from the new owner and the text the record holds so far. The call
        // does not read strOwner, which still has the old owner at this point.
        r.strFunctionSQL = SyncronizeCreateFunctionSQLOwner(owner, r.strFunctionSQL);
        r.strOwner = owner;
    });
    return true;
}

// A rule's owner is read and written through accessors of its own, not through a record, which is
// why the rule row does not use RecordOwnerAt and SetRecordOwnerAt.
QString RuleOwnerAt(const CDatabaseSchema& d, int32_t i)
{
    return Rules::At(d, i).strRuleOwner();
}
bool SetRuleOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString&)
{
    Rules::At(d, i).setStrRuleOwner(owner);
    return true;
}

// As with functions, the owner is part of the stored CREATE text too, so text and field change
// together in one write. The text has its own rewriting call, because the statement it has to find
// is a different one.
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
    // The negation turns the flag into the sense the other kinds use. With blnUseNamingConvention
    // true, SwitchOf gets false and the answer is Off; with the flag false the answer is On.
    return SwitchOf(!Tables::At(d, i).udtTableProperties().blnUseNamingConvention);
}
bool ToggleTableSwitchAt(CDatabaseSchema& d, int32_t i, const QString&)
{
    // Turning the flag over turns the switch over as well, so no negation is needed here: true
    // becomes false, and TableSwitchAt goes from Off to On.
    EditRecord<Tables>(d, i, [](udtTableProperties& r) { r.blnUseNamingConvention = !r.blnUseNamingConvention; });
    return true;
}

// Triggers do not use ToggleUseCustomName, because writing a trigger's record can move its
// activation type. The result can therefore be false, and then the trigger is as it was before.
bool ToggleTriggerSwitchAt(CDatabaseSchema& d, int32_t i, const QString& procedure)
{
    return WriteTriggerKeepingActivation(
        d, Triggers::At(d, i), [](udtTriggerProperties& r) { r.blnUseCustomName = !r.blnUseCustomName; },
        [](const udtTriggerProperties& before, const udtTriggerProperties& after) {
            // A toggle has to show as a difference. If the flag reads the same before and after,
            // the trigger did not take it, and the helper restores the trigger and returns false.
            return after.blnUseCustomName != before.blnUseCustomName;
        },
        procedure);
}
// The stored test answers true whatever was read back, so for an owner only a moved activation
// type, or a failed check beforehand, counts as a refusal. Setting the owner the trigger already
// has is thus no failure, where a test for a difference would make it one.
bool SetTriggerOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString& procedure)
{
    return WriteTriggerKeepingActivation(
        d, Triggers::At(d, i), [&](udtTriggerProperties& r) { r.strOwner = owner; },
        [](const udtTriggerProperties&, const udtTriggerProperties&) { return true; }, procedure);
}

// A view kept as its own text has no name of the convention's.
enuCustomNameSwitch ViewSwitchAt(const CDatabaseSchema& d, int32_t i)
{
    // One copy of the record serves both tests, so the two flags belong to the same state of the
    // view.
    const udtViewProperties r = Views::At(d, i).udtViewProperties();
    // The manual flag goes first and hides the other: with blnManualEdit true the answer is None,
    // even if blnUseCustomName is true.
    return r.blnManualEdit ? enuCustomNameSwitch::None : SwitchOf(r.blnUseCustomName);
}
bool SetViewOwnerAt(CDatabaseSchema& d, int32_t i, const QString& owner, const QString&)
{
    // Only a view edited by hand has its text adapted to the new owner here. For any other view
    // strViewSQL is left alone and just the field changes, so the condition must stay around the
    // text and not around strOwner.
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
    // Works for each kind whose record has a strRootName field; the table takes the instances as
    // plain function addresses, so the parameters have to stay those of the row's member.
    return Record(Kind::At(d, i)).strRootName;
}

template <typename Kind>
enuCustomNameSwitch RecordSwitchAt(const CDatabaseSchema& d, int32_t i)
{
    // Reads the flag in its direct sense, true as On. Tables and views have functions of their
    // own, one because its flag is reversed, the other because it has a third state.
    return SwitchOf(Record(Kind::At(d, i)).blnUseCustomName);
}

// EditRecord is not used here because it returns nothing: this step hands on what Store answers,
// so the caller can tell whether the root was accepted. Only check constraints, foreign keys,
// indexes and unique constraints have it in their rows; the other rows hold null.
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
    // Serves tables and types, where the owner is changed in the field alone. A kind that repeats
    // the owner in a stored text needs a step like SetFunctionOwnerAt instead.
    EditRecord<Kind>(d, i, [&](auto& r) { r.strOwner = owner; });
    return true;
}

// ---- Whether a root would be kept as given: each kind's own test ----

bool CheckConstraintTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    // The question is put with the constraint's present settings, and only the root is new.
    // Nothing is written, so a caller can try several roots in a row before it stores one.
    const CCheckConstraint& o = CheckConstraints::At(d, i);
    const udtCheckConstraintProperties r = o.udtCheckConstraintProperties();
    return o.IsValidCheckConstraintRootName(root, r.blnUseCustomName, r.udtNamingItem, r.lngReferenceCount);
}
bool ForeignKeyTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    const CForeignKey& o = ForeignKeys::At(d, i);
    // As for check constraints, the naming flag, the naming item and the reference count come from
    // the foreign key's current record, so the answer holds for these settings only and has to be
    // asked for again once they change.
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
    // The record is a local copy, so anything the test might do to the fields passed to it ends
    // with this function and does not reach the index.
    udtIndexProperties r = o.udtIndexProperties();
    return o.IsValidIndexRootName(root, r.enuIndexType, r.blnUseCustomName, r.udtNamingConventionItem);
}
bool RuleTakesRootAt(CDatabaseSchema& d, int32_t i, const QString& root)
{
    // The rule's whole name is tested, since for rules the root and the name are the same thing,
    // as the row shows with NameAt in both places.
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
    // The naming item has another field name in the trigger's record, udtCustomNamingItem, so this
    // test cannot share one template with the constraints.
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
    // Unlike check constraints and foreign keys, no reference count goes into this test.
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
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteCheckConstraint(id, false, true); },
     .Texts = CheckConstraintTexts},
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
                    // A fresh local for each call, so a value written to it by the delete does not
                    // carry over to the next one.
                    bool ask = false;
                    return d.DeleteComment(id, ask, true);
                },
     .Texts = CommentTexts},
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
                    // Here too the flag is a variable of this call alone and starts as false each
                    // time.
                    bool ask = false;
                    return d.DeleteForeignKey(id, ask, true, true);
                },
     .Texts = ForeignKeyTexts},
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
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteFunction(id, false); },
     .Texts = FunctionTexts},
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
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteIndex(id, false); },
     .Texts = IndexTexts},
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
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteRule(id, false); },
     .Texts = RuleTexts},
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
                    // The procedure is added with 0 in the table's place, the value the check
                    // constraint, index and trigger rows pass as a literal. The local takes up
                    // anything the call may write back.
                    int32_t noTable = 0;
                    return d.AddStoredProcedure(noTable);
                },
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteStoredProcedure(id, false); },
     .Texts = StoredProcedureTexts},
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
                },
     .Texts = TableTexts},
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
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteTrigger(id, false); },
     .Texts = TriggerTexts},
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
     .Delete = [](CDatabaseSchema& d, int32_t id) { return d.DeleteType(id, false); },
     .Texts = TypeTexts},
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
                },
     .Texts = UniqueConstraintTexts},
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
                },
     .Texts = ViewTexts},
};

} // namespace
} // namespace schemakinds

// The span looks at a constant array that lives as long as the program, so it can be kept and
// costs no copy. Before calling a step, test it for null: comments have no root, switch or owner
// steps, and SetRootNameAt is missing in most rows. OwnerAt and SetOwnerAt are present or missing
// together, and so are CustomNameAt and ToggleCustomNameAt.
std::span<const udtSchemaKindRow> SchemaKindTable()
{
    return schemakinds::kKinds;
}

// The kind comes in as a plain number, so a value that is no kind at all may be asked for. The
// pointer leads into the constant table: it stays valid and must not be freed.
const udtSchemaKindRow* SchemaKindRowOf(int32_t kind)
{
    for (const udtSchemaKindRow& row : schemakinds::kKinds) {
        // The rows are compared one by one, so their order in the table does not matter for the
        // search and a kind is not an index into it.
        if (row.kind == kind)
            return &row;
    }
    // No row has this kind. Callers have to test for null before they use the row, unless they
    // pass a kind known to be in the table.
    return nullptr;
}
