// The object name and owner managers' rows, kinds, switches and owner writes.
#include "modObjectManagerRules.h"

#include "CCheckConstraint.h"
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
#include "modWriteLogUtilities.h"
#include "modUtilities.h"

#include <functional>
#include <memory>

namespace objectmanagers {

namespace {

// Every kind the managers know: its code, type text, filter entry and owner tag.
struct udtManagedKind {
    // An enuSchemaObject code. 0 must stay unused here, because it stands for "All" in the filters
    // and for "no such kind" in the reverse lookups.
    int32_t kind;
    // Shown in the type column and turned back into the kind by KindOfTypeText, so it must be
    // unique and a change of wording affects both directions.
    const char* typeText;
    // A label for the filter list only; the filter entry carries the kind code beside it, so this
    // text is not parsed back.
    const char* filterText;
    // KindOfOwnerTag turns it back into the kind, so two owned kinds must not share a tag: tables
    // have T, triggers G.
    const char* tag;   // empty: not listed by the owner manager
};

// The order here is the order of the filter entries and, under "All", of the row groups. A new
// kind also needs a case in LoadNameRows and ToggleCustomName and, when it has a tag, in
// LoadOwnerRows and ApplyOwner.
constexpr udtManagedKind kManagedKinds[] = {
    {enuSchemaObjectCheckConstraint, "Check Constraint", "Check Constraints", ""},
    {enuSchemaObjectForeignKey, "Foreign Key Constraint", "Foreign Key Constraints", ""},
    {enuSchemaObjectFunction, "Function", "Functions", "F"},
    {enuSchemaObjectIndex, "Index", "Indexes", ""},
    {enuSchemaObjectRule, "Rule", "Rules", "R"},
    {enuSchemaObjectStoredProcedure, "Stored Procedure", "Stored Procedures", "P"},
    {enuSchemaObjectTable, "Table", "Tables", "T"},
    {enuSchemaObjectTrigger, "Trigger", "Triggers", "G"},
    {enuSchemaObjectType, "Type", "Types", "Y"},
    {enuSchemaObjectUniqueConstraint, "Unique Constraint", "Unique Constraints", ""},
    {enuSchemaObjectView, "View", "Views", "V"},
};

// The result points into the constant table, so it stays valid and is not to be freed; null means
// the kind is not listed.
const udtManagedKind* FindKind(int32_t kind)
{
    for (const udtManagedKind& entry : kManagedKinds) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

QString TypeTextOf(int32_t kind)
{
    const udtManagedKind* entry = FindKind(kind);
    return entry ? QString::fromLatin1(entry->typeText) : QString();
}

// An empty result covers two cases: an unknown kind, and a known kind that the owner manager does
// not list.
QString TagOf(int32_t kind)
{
    const udtManagedKind* entry = FindKind(kind);
    return entry ? QString::fromLatin1(entry->tag) : QString();
}

// Decides membership in the owner manager; its filter entries, its kinds and the tag lookup go
// through this one test.
bool Owned(const udtManagedKind& entry)
{
    return entry.tag[0] != '\0';
}

// For objects whose naming can be switched. Those without a switch are given Xed directly by the
// loaders and do not pass through here.
enuCustomIcon SwitchIcon(bool customName)
{
    return customName ? enuCustomIcon::CheckedBold : enuCustomIcon::UnCheckedBold;
}

// The name manager's row of one object.
void AddNameRow(std::vector<udtNameRow>& rows, int32_t kind, enuCustomIcon icon, const QString& fullName,
                const QString& rootName, int32_t id)
{
    udtNameRow row;
    row.icon = icon;
    // Derived from the icon, so a row without a usable switch is ghosted wherever it was loaded
    // from.
    row.ghosted = icon == enuCustomIcon::Xed;
    row.fullName = fullName;
    row.rootName = rootName;
    row.typeText = TypeTextOf(kind);
    row.id = id;
    rows.push_back(std::move(row));
}

// Runs one loader; a failure is logged under the loader's name and ends it.
void RunLoader(const QString& procedure, const std::function<void()>& loader)
{
    try {
        loader();
    } catch (...) {
        // Rows added before the exception stay in the list, and since each kind has its own loader
        // call, the kinds after the failed one are still loaded.
        ReportFailure(procedure);
    }
}

// Appends the rows of one kind in document order. Document positions run from 1 to the count, not
// from 0. The procedure name put together in each case is what a failure is logged under.
void LoadNameRows(const CDatabaseSchema& d, int32_t kind, std::vector<udtNameRow>& rows)
{
    const QString form = QStringLiteral("frmManageObjectNames::");
    switch (kind) {
    case enuSchemaObjectCheckConstraint:
        // The lambda captures by reference; that holds because RunLoader calls it before
        // returning, while d, rows and kind are still alive.
        RunLoader(form + QStringLiteral("LoadCheckConstraints"), [&] {
            for (int32_t i = 1; i <= d.lngCheckConstraintCount(); ++i) {
                const CCheckConstraint* o = d.clsCheckConstraint(i);
                // The record is taken once as a copy, and both the flag and the root name are read
                // from it; the full name and id come from the object itself.
                const auto r = o->udtCheckConstraintProperties();
                AddNameRow(rows, kind, SwitchIcon(r.blnUseCustomName), o->strCheckConstraintName(), r.strRootName,
                           o->lngCheckConstraintID());
            }
        });
        break;
    case enuSchemaObjectForeignKey:
        RunLoader(form + QStringLiteral("LoadForeignKeys"), [&] {
            for (int32_t i = 1; i <= d.lngForeignKeyCount(); ++i) {
                const CForeignKey* o = d.clsForeignKey(i);
                const auto r = o->udtForeignKeyProperties();
                AddNameRow(rows, kind, SwitchIcon(r.blnUseCustomName), o->strForeignKeyName(), r.strRootName,
                           o->lngForeignKeyID());
            }
        });
        break;
    case enuSchemaObjectFunction:
        RunLoader(form + QStringLiteral("LoadFunctions"), [&] {
            for (int32_t i = 1; i <= d.lngFunctionCount(); ++i) {
                const CFunction* o = d.clsFunction(i);
                // Functions have no custom-name switch, hence the fixed Xed icon, but their record
                // does hold a root name of its own.
                AddNameRow(rows, kind, enuCustomIcon::Xed, o->strFunctionName(), o->udtFunctionProperties().strRootName,
                           o->lngFunctionID());
            }
        });
        break;
    case enuSchemaObjectIndex:
        RunLoader(form + QStringLiteral("LoadIndexes"), [&] {
            for (int32_t i = 1; i <= d.lngIndexCount(); ++i) {
                CIndex* o = d.clsIndex(i);
                const auto r = o->udtIndexProperties();
                AddNameRow(rows, kind, SwitchIcon(r.blnUseCustomName), o->strIndexName(), r.strRootName,
                           o->lngIndexID());
            }
        });
        break;
    case enuSchemaObjectRule:
        RunLoader(form + QStringLiteral("LoadRules"), [&] {
            for (int32_t i = 1; i <= d.lngRuleCount(); ++i) {
                const CRule* o = d.clsRule(i);
                // A rule has no separate root name here, so its name fills both columns.
                AddNameRow(rows, kind, enuCustomIcon::Xed, o->strRuleName(), o->strRuleName(), o->lngRuleID());
            }
        });
        break;
    case enuSchemaObjectStoredProcedure:
        RunLoader(form + QStringLiteral("LoadStoredProcedures"), [&] {
            for (int32_t i = 1; i <= d.lngStoredProcedureCount(); ++i) {
                const CStoredProcedure* o = d.clsStoredProcedure(i);
                // As with rules, the full name is repeated as the root name and the icon is fixed.
                AddNameRow(rows, kind, enuCustomIcon::Xed, o->strStoredProcedureName(), o->strStoredProcedureName(),
                           o->lngStoredProcedureID());
            }
        });
        break;
    case enuSchemaObjectTable:
        RunLoader(form + QStringLiteral("LoadTables"), [&] {
            for (int32_t i = 1; i <= d.lngTableCount(); ++i) {
                const CTable* o = d.clsTable(i);
                const auto r = o->udtTableProperties();
                // The flag reads the other way round: True names through the convention.
                AddNameRow(rows, kind, SwitchIcon(!r.blnUseNamingConvention), o->strTableName(), r.strRootName,
                           o->lngTableID());
            }
        });
        break;
    case enuSchemaObjectTrigger:
        RunLoader(form + QStringLiteral("LoadTriggers"), [&] {
            for (int32_t i = 1; i <= d.lngTriggerCount(); ++i) {
                const CTrigger* o = d.clsTrigger(i);
                const auto r = o->udtTriggerProperties();
                AddNameRow(rows, kind, SwitchIcon(r.blnUseCustomName), o->strTriggerName(), r.strRootName,
                           o->lngTriggerID());
            }
        });
        break;
    case enuSchemaObjectType:
        RunLoader(form + QStringLiteral("LoadTypes"), [&] {
            for (int32_t i = 1; i <= d.lngTypeCount(); ++i) {
                const CType* o = d.clsType(i);
                // Types too show one name in both columns and offer no switch.
                AddNameRow(rows, kind, enuCustomIcon::Xed, o->strTypeName(), o->strTypeName(), o->lngTypeID());
            }
        });
        break;
    case enuSchemaObjectUniqueConstraint:
        RunLoader(form + QStringLiteral("LoadUniqueConstraints"), [&] {
            for (int32_t i = 1; i <= d.lngUniqueConstraintCount(); ++i) {
                const CUniqueConstraint* o = d.clsUniqueConstraint(i);
                const auto r = o->udtUniqueConstraintProperties();
                AddNameRow(rows, kind, SwitchIcon(r.blnUseCustomName), o->strUniqueConstraintName(), r.strRootName,
                           o->lngUniqueConstraintID());
            }
        });
        break;
    case enuSchemaObjectView:
        RunLoader(form + QStringLiteral("LoadViews"), [&] {
            for (int32_t i = 1; i <= d.lngViewCount(); ++i) {
                const CView* o = d.clsView(i);
                const auto r = o->udtViewProperties();
                // Manual editing takes precedence over the flag: such a view shows Xed and is
                // ghosted even when blnUseCustomName is set. Otherwise the flag picks the checked
                // or unchecked icon.
                const enuCustomIcon icon = r.blnManualEdit ? enuCustomIcon::Xed : SwitchIcon(r.blnUseCustomName);
                AddNameRow(rows, kind, icon, o->strViewName(), r.strRootName, o->lngViewID());
            }
        });
        break;
    default:
        // An unlisted kind adds no rows and is not treated as a failure.
        break;
    }
}

// The row carries both the tag and the id because ApplyOwner needs the pair to find the object
// again: the tag selects the kind, the id the object within it.
void AddOwnerRow(std::vector<udtOwnerRow>& rows, int32_t kind, const QString& name, const QString& owner, int32_t id)
{
    udtOwnerRow row;
    row.name = name;
    row.owner = owner;
    row.typeText = TypeTextOf(kind);
    row.tag = TagOf(kind);
    row.id = id;
    rows.push_back(std::move(row));
}

// Has cases for the kinds with a tag only. The caller filters by the same tag through
// OwnerManagerKinds, so a kind given a tag without a case here would appear in the filter but list
// nothing.
void LoadOwnerRows(const CDatabaseSchema& d, int32_t kind, std::vector<udtOwnerRow>& rows)
{
    const QString form = QStringLiteral("frmManageObjectOwners::");
    switch (kind) {
    case enuSchemaObjectFunction:
        RunLoader(form + QStringLiteral("LoadFunctions"), [&] {
            for (int32_t i = 1; i <= d.lngFunctionCount(); ++i) {
                const CFunction* o = d.clsFunction(i);
                AddOwnerRow(rows, kind, o->strFunctionName(), o->udtFunctionProperties().strOwner, o->lngFunctionID());
            }
        });
        break;
    case enuSchemaObjectRule:
        RunLoader(form + QStringLiteral("LoadRules"), [&] {
            for (int32_t i = 1; i <= d.lngRuleCount(); ++i) {
                const CRule* o = d.clsRule(i);
                // A rule hands out its owner directly, whereas the other kinds keep it in their
                // properties record.
                AddOwnerRow(rows, kind, o->strRuleName(), o->strRuleOwner(), o->lngRuleID());
            }
        });
        break;
    case enuSchemaObjectStoredProcedure:
        RunLoader(form + QStringLiteral("LoadStoredProcedures"), [&] {
            for (int32_t i = 1; i <= d.lngStoredProcedureCount(); ++i) {
                const CStoredProcedure* o = d.clsStoredProcedure(i);
                AddOwnerRow(rows, kind, o->strStoredProcedureName(), o->udtStoredProcedureProperties().strOwner,
                            o->lngStoredProcedureID());
            }
        });
        break;
    case enuSchemaObjectTable:
        RunLoader(form + QStringLiteral("LoadTables"), [&] {
            for (int32_t i = 1; i <= d.lngTableCount(); ++i) {
                const CTable* o = d.clsTable(i);
                AddOwnerRow(rows, kind, o->strTableName(), o->udtTableProperties().strOwner, o->lngTableID());
            }
        });
        break;
    case enuSchemaObjectTrigger:
        RunLoader(form + QStringLiteral("LoadTriggers"), [&] {
            for (int32_t i = 1; i <= d.lngTriggerCount(); ++i) {
                const CTrigger* o = d.clsTrigger(i);
                AddOwnerRow(rows, kind, o->strTriggerName(), o->udtTriggerProperties().strOwner, o->lngTriggerID());
            }
        });
        break;
    case enuSchemaObjectType:
        RunLoader(form + QStringLiteral("LoadTypes"), [&] {
            for (int32_t i = 1; i <= d.lngTypeCount(); ++i) {
                const CType* o = d.clsType(i);
                AddOwnerRow(rows, kind, o->strTypeName(), o->udtTypeProperties().strOwner, o->lngTypeID());
            }
        });
        break;
    case enuSchemaObjectView:
        RunLoader(form + QStringLiteral("LoadViews"), [&] {
            for (int32_t i = 1; i <= d.lngViewCount(); ++i) {
                const CView* o = d.clsView(i);
                AddOwnerRow(rows, kind, o->strViewName(), o->udtViewProperties().strOwner, o->lngViewID());
            }
        });
        break;
    default:
        break;
    }
}

// Writes a trigger's record with one change and keeps its activation: when
// the write stored nothing of the change (stored tells) or the activation
// moved, the trigger is put back from its copy and the refusal logged.
enuObjectWrite WriteTriggerKeepingActivation(CDatabaseSchema& document, CTrigger& trigger,
                                             const std::function<void(udtTriggerProperties&)>& change,
                                             const std::function<bool(const udtTriggerProperties& before,
                                                                      const udtTriggerProperties& after)>& stored,
                                             const QString& procedure)
{
    // A copy from before the write, used afterwards to tell whether the activation moved or the
    // change was stored.
    const udtTriggerProperties before = trigger.udtTriggerProperties();
    // Serves two purposes in turn: first a specimen on which the activation check is tried, then
    // the backup from which the trigger is restored.
    auto kept = std::make_unique<CTrigger>();
    kept->CopyTrigger(trigger, &document);
    // An INSTEAD OF trigger that no longer passes its checks is asked on
    // the copy, silently, so that the write neither flips it nor shows the
    // checks' messages.
    const bool passes = before.enuActivationType != enuActivationInsteadOf
                        || kept->SetActivationType(enuActivationInsteadOf, false);
    if (passes) {
        // Copied a second time because the check above may have changed the specimen; the backup
        // has to match the trigger as it stands just before the write.
        kept->CopyTrigger(trigger, &document);
        udtTriggerProperties record = before;
        // The change is made on a full copy of the old record, so the fields it does not touch are
        // written back with their former values.
        change(record);
        trigger.setUdtTriggerProperties(record);
        // Read back instead of trusting the record passed in, because the setter may keep
        // something other than what it was given.
        const udtTriggerProperties after = trigger.udtTriggerProperties();
        // Both conditions are needed: an unchanged activation alone would also report success for
        // a write that the trigger had ignored.
        if (after.enuActivationType == before.enuActivationType && stored(before, after))
            return enuObjectWrite::Written;
        // Taken before the restore and set again after it, so copying the backup over the trigger
        // does not decide the dirty flag.
        const bool dirty = trigger.blnDirty();
        trigger.CopyTrigger(*kept, &document);
        trigger.setBlnDirty(dirty);
    }
    // Reached in two ways: the check failed and nothing was written, or the write was undone. In
    // both cases the trigger has its earlier content, as the message says.
    WriteLog(procedure + QStringLiteral("().  Error.") + textconstants::CRLF
                 + QStringLiteral("The Trigger '") + trigger.strTriggerName()
                 + QStringLiteral("' no longer passes its activation checks and was left unchanged."),
             false);
    return enuObjectWrite::Refused;
}

// Runs one object's write; a failure is logged under the routine's name.
enuObjectWrite RunWrite(const QString& procedure, const std::function<enuObjectWrite()>& write)
{
    try {
        return write();
    } catch (...) {
        ReportFailure(procedure);
        // Failed stands for an exception, which has been logged by now; a trigger write that was
        // turned down comes back as Refused instead.
        return enuObjectWrite::Failed;
    }
}

} // namespace

std::vector<udtFilterEntry> NameManagerFilterEntries()
{
    // "All" comes first and carries 0, which NameManagerKinds reads as no restriction. The eleven
    // kinds follow, making twelve entries.
    std::vector<udtFilterEntry> entries{{QStringLiteral("All"), 0}};
    for (const udtManagedKind& entry : kManagedKinds)
        entries.push_back({QString::fromLatin1(entry.filterText), entry.kind});
    return entries;
}

std::vector<udtFilterEntry> OwnerManagerFilterEntries()
{
    std::vector<udtFilterEntry> entries{{QStringLiteral("All"), 0}};
    for (const udtManagedKind& entry : kManagedKinds) {
        // Kinds without an owner tag are left out, so the user cannot pick a filter for which this
        // manager has no rows.
        if (Owned(entry))
            entries.push_back({QString::fromLatin1(entry.filterText), entry.kind});
    }
    return entries;
}

// Expands a filter value into the kinds to load: 0 gives all of them in table order, a listed kind
// gives itself, and an unknown value gives an empty list and so an empty manager.
std::vector<int32_t> NameManagerKinds(int32_t filterKind)
{
    std::vector<int32_t> kinds;
    for (const udtManagedKind& entry : kManagedKinds) {
        if (filterKind == 0 || entry.kind == filterKind)
            kinds.push_back(entry.kind);
    }
    return kinds;
}

std::vector<int32_t> OwnerManagerKinds(int32_t filterKind)
{
    std::vector<int32_t> kinds;
    for (const udtManagedKind& entry : kManagedKinds) {
        // The tag test applies to a single filter as well, so asking for a kind without a tag
        // yields nothing instead of an unsupported one.
        if (Owned(entry) && (filterKind == 0 || entry.kind == filterKind))
            kinds.push_back(entry.kind);
    }
    return kinds;
}

QString CustomIconKey(enuCustomIcon icon)
{
    switch (icon) {
    case enuCustomIcon::CheckedBold:
        return QStringLiteral("CheckedBold");
    case enuCustomIcon::UnCheckedBold:
        return QStringLiteral("UnCheckedBold");
    case enuCustomIcon::Xed:
        // Leaves the switch for the return below, so that Xed and a value outside the enumerators
        // share the same key.
        break;
    }
    return QStringLiteral("Xed");
}

// Rows come grouped by kind in table order and, within a kind, by document position; no sorting by
// name takes place here. A kind that fails to load shortens the result but does not prevent it.
std::vector<udtNameRow> NameManagerRows(const CDatabaseSchema& document, int32_t filterKind)
{
    std::vector<udtNameRow> rows;
    for (int32_t kind : NameManagerKinds(filterKind))
        LoadNameRows(document, kind, rows);
    return rows;
}

// Works like NameManagerRows, but over the tagged kinds and with owner rows.
std::vector<udtOwnerRow> OwnerManagerRows(const CDatabaseSchema& document, int32_t filterKind)
{
    std::vector<udtOwnerRow> rows;
    for (int32_t kind : OwnerManagerKinds(filterKind))
        LoadOwnerRows(document, kind, rows);
    return rows;
}

// Reverses TypeTextOf by an exact, case-sensitive comparison: "Table" is found, "table" and the
// filter text "Tables" are not. The 0 for no match ends as UnknownKind in ToggleCustomName.
int32_t KindOfTypeText(const QString& typeText)
{
    for (const udtManagedKind& entry : kManagedKinds) {
        if (typeText == QLatin1String(entry.typeText))
            return entry.kind;
    }
    return 0;
}

int32_t KindOfOwnerTag(const QString& tag)
{
    for (const udtManagedKind& entry : kManagedKinds) {
        // The Owned test keeps kinds without a tag from answering to an empty text; such a call
        // gets 0 like an unknown tag.
        if (Owned(entry) && tag == QLatin1String(entry.tag))
            return entry.kind;
    }
    return 0;
}

// Flips the naming switch of one object. The type text selects the kind and the id the object,
// whose position is looked up afresh because ids and positions differ. NotFound means the id is no
// longer in the document, NoSwitch a kind without the option, UnknownKind a text that is not in
// the table. The caller's row is not updated here.
enuObjectWrite ToggleCustomName(CDatabaseSchema& d, const QString& typeText, int32_t id)
{
    const QString form = QStringLiteral("frmManageObjectNames::");
    switch (KindOfTypeText(typeText)) {
    case enuSchemaObjectCheckConstraint:
        return RunWrite(form + QStringLiteral("ToggleCheckConstraintCustomNameState"), [&] {
            const int32_t index = d.GetCheckConstraintIndexFromID(id);
            // Positions begin at 1, which leaves 0 free to say that no object has this id; the
            // test must come before the object is fetched.
            if (index == 0)
                return enuObjectWrite::NotFound;
            CCheckConstraint* o = d.clsCheckConstraint(index);
            // Not const, unlike in the loaders: r is a working copy, and the flipped flag reaches
            // the object only through the setter below.
            auto r = o->udtCheckConstraintProperties();
            r.blnUseCustomName = !r.blnUseCustomName;
            o->setUdtCheckConstraintProperties(r);
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectForeignKey:
        return RunWrite(form + QStringLiteral("ToggleForeignKeyCustomNameState"), [&] {
            const int32_t index = d.GetForeignKeyIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CForeignKey* o = d.clsForeignKey(index);
            auto r = o->udtForeignKeyProperties();
            r.blnUseCustomName = !r.blnUseCustomName;
            o->setUdtForeignKeyProperties(r);
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectIndex:
        return RunWrite(form + QStringLiteral("ToggleIndexCustomNameState"), [&] {
            const int32_t index = d.GetIndexIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CIndex* o = d.clsIndex(index);
            auto r = o->udtIndexProperties();
            r.blnUseCustomName = !r.blnUseCustomName;
            o->setUdtIndexProperties(r);
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectTable:
        return RunWrite(form + QStringLiteral("ToggleTableCustomNameState"), [&] {
            const int32_t index = d.GetTableIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CTable* o = d.clsTable(index);
            // The record is edited through a callback instead of being copied and set. The flag
            // has the opposite sense: turning it from true to false switches the table to its
            // custom name, matching the negation in LoadNameRows.
            o->EditTableRecord([](udtTableProperties& r) { r.blnUseNamingConvention = !r.blnUseNamingConvention; });
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectTrigger: {
        // Held in a variable because it is needed twice: by RunWrite for an exception and by
        // WriteTriggerKeepingActivation for the log entry of a refusal.
        const QString procedure = form + QStringLiteral("ToggleTriggerCustomNameState");
        return RunWrite(procedure, [&] {
            const int32_t index = d.GetTriggerIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            // Triggers take this longer way because writing their record can affect the activation
            // type; the other kinds are simply set.
            return WriteTriggerKeepingActivation(
                d, *d.clsTrigger(index), [](udtTriggerProperties& r) { r.blnUseCustomName = !r.blnUseCustomName; },
                [](const udtTriggerProperties& before, const udtTriggerProperties& after) {
                    // A toggle must leave the flag different from before. If it is unchanged after
                    // the write, the write counts as not stored and the trigger is restored.
                    return after.blnUseCustomName != before.blnUseCustomName;
                },
                procedure);
        });
    }
    case enuSchemaObjectUniqueConstraint:
        return RunWrite(form + QStringLiteral("ToggleUniqueConstraintCustomNameState"), [&] {
            const int32_t index = d.GetUniqueConstraintIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CUniqueConstraint* o = d.clsUniqueConstraint(index);
            auto r = o->udtUniqueConstraintProperties();
            r.blnUseCustomName = !r.blnUseCustomName;
            o->setUdtUniqueConstraintProperties(r);
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectView:
        return RunWrite(form + QStringLiteral("ToggleViewCustomNameState"), [&] {
            const int32_t index = d.GetViewIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CView* o = d.clsView(index);
            // blnManualEdit is not consulted here, so it is up to the caller to hold back the
            // switch for a ghosted view row.
            auto r = o->udtViewProperties();
            r.blnUseCustomName = !r.blnUseCustomName;
            o->setUdtViewProperties(r);
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectFunction:
    case enuSchemaObjectRule:
    case enuSchemaObjectStoredProcedure:
    case enuSchemaObjectType:
        // These kinds are known but have no flag to flip, and their rows show Xed; a result of
        // their own keeps them apart from an unrecognised type text.
        return enuObjectWrite::NoSwitch;
    default:
        break;
    }
    return enuObjectWrite::UnknownKind;
}

// Writes a new owner to one object and reports through ownerCell the owner it holds afterwards.
// With NotFound or UnknownKind ownerCell is not written, so the caller's text stays. An owner
// consisting of spaces is trimmed to an empty one and is applied like any other.
enuObjectWrite ApplyOwner(CDatabaseSchema& d, const QString& tag, int32_t id, const QString& owner,
                          QString& ownerCell)
{
    const QString form = QStringLiteral("frmManageObjectOwners::");
    const QString trimmed = owner.trimmed();
    switch (KindOfOwnerTag(tag)) {
    case enuSchemaObjectFunction:
        return RunWrite(form + QStringLiteral("ApplyFunctionOwner"), [&] {
            const int32_t index = d.GetFunctionIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CFunction* o = d.clsFunction(index);
            auto r = o->udtFunctionProperties();
            // The SQL text names the owner as well, so it is adjusted in the same working copy;
            // one setter call then stores text and owner together and the two cannot drift apart.
            r.strFunctionSQL = SyncronizeCreateFunctionSQLOwner(trimmed, r.strFunctionSQL);
            r.strOwner = trimmed;
            o->setUdtFunctionProperties(r);
            // Read from the object after the write, not taken from trimmed, so the cell shows what
            // was really stored.
            ownerCell = o->udtFunctionProperties().strOwner;
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectRule:
        return RunWrite(form + QStringLiteral("ApplyRuleOwner"), [&] {
            const int32_t index = d.GetRuleIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CRule* o = d.clsRule(index);
            // Rules are written through a setter for the owner alone; there is no record to copy
            // and set back.
            o->setStrRuleOwner(trimmed);
            ownerCell = o->strRuleOwner();
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectStoredProcedure:
        return RunWrite(form + QStringLiteral("ApplyStoredProcedureOwner"), [&] {
            const int32_t index = d.GetStoredProcedureIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CStoredProcedure* o = d.clsStoredProcedure(index);
            auto r = o->udtStoredProcedureProperties();
            // As for functions, the creation text and the owner field have to change in the same
            // write.
            r.strStoredProcedureSQL = SyncronizeCreateStoredProcedureSQLOwner(trimmed, r.strStoredProcedureSQL);
            r.strOwner = trimmed;
            o->setUdtStoredProcedureProperties(r);
            ownerCell = o->udtStoredProcedureProperties().strOwner;
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectTable:
        return RunWrite(form + QStringLiteral("ApplyTableOwner"), [&] {
            const int32_t index = d.GetTableIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CTable* o = d.clsTable(index);
            // The callback changes the owner only, leaving the rest of the table's record as it
            // is.
            o->EditTableRecord([&](udtTableProperties& r) { r.strOwner = trimmed; });
            ownerCell = o->udtTableProperties().strOwner;
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectTrigger: {
        const QString procedure = form + QStringLiteral("ApplyTriggerOwner");
        return RunWrite(procedure, [&] {
            const int32_t index = d.GetTriggerIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CTrigger* o = d.clsTrigger(index);
            const enuObjectWrite written = WriteTriggerKeepingActivation(
                d, *o, [&](udtTriggerProperties& r) { r.strOwner = trimmed; },
                [](const udtTriggerProperties&, const udtTriggerProperties&) { return true; }, procedure);
            // Also read after a refusal, when the trigger has its earlier content: the cell then
            // goes back to the former owner instead of keeping the entered one.
            ownerCell = o->udtTriggerProperties().strOwner;
            return written;
        });
    }
    case enuSchemaObjectType:
        return RunWrite(form + QStringLiteral("ApplyTypeOwner"), [&] {
            const int32_t index = d.GetTypeIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CType* o = d.clsType(index);
            auto r = o->udtTypeProperties();
            r.strOwner = trimmed;
            // Types carry no SQL text in this step, so only the owner field changes.
            o->setUdtTypeProperties(r);
            ownerCell = o->udtTypeProperties().strOwner;
            return enuObjectWrite::Written;
        });
    case enuSchemaObjectView:
        return RunWrite(form + QStringLiteral("ApplyViewOwner"), [&] {
            const int32_t index = d.GetViewIndexFromID(id);
            if (index == 0)
                return enuObjectWrite::NotFound;
            CView* o = d.clsView(index);
            auto r = o->udtViewProperties();
            // The SQL text is adjusted only for a manually edited view; for another one strViewSQL
            // is passed back unchanged and only the owner field differs.
            if (r.blnManualEdit)
                r.strViewSQL = SyncronizeCreateViewSQLOwner(trimmed, r.strViewSQL);
            r.strOwner = trimmed;
            o->setUdtViewProperties(r);
            ownerCell = o->udtViewProperties().strOwner;
            return enuObjectWrite::Written;
        });
    default:
        break;
    }
    // Reached when the tag belongs to no owned kind; nothing has been written by then.
    return enuObjectWrite::UnknownKind;
}

// Sums up the row switches for the check-all box. Xed icons count for neither side, so one checked
// row among Xed rows gives Checked, a checked and an unchecked row give PartiallyChecked.
Qt::CheckState CheckAllState(const std::vector<enuCustomIcon>& icons)
{
    bool someChecked = false;
    bool someUnchecked = false;
    for (enuCustomIcon icon : icons) {
        if (icon == enuCustomIcon::UnCheckedBold)
            someUnchecked = true;
        else if (icon == enuCustomIcon::CheckedBold)
            someChecked = true;
    }
    // Tested first so that an empty list, or one with nothing but Xed rows, shows as unchecked;
    // the line below may then assume at least one checked row.
    if (!someChecked)
        return Qt::Unchecked;
    return someUnchecked ? Qt::PartiallyChecked : Qt::Checked;
}

// A partial state goes to Checked, so the first click on a mixed list checks everything and the
// next one unchecks it. PartiallyChecked is never the result, as it can only arise from the rows.
Qt::CheckState NextCheckAllState(Qt::CheckState current)
{
    return current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
}

} // namespace objectmanagers
