// The texts search and replace reach in each kind's objects: the replace of each through the object's own setter, and the names they hold.
#include "CSchemaKindTableInternal.h"

#include "CViewColumn.h"
#include "enuSchemaObjectType.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"

namespace schemakinds {

namespace {

// ---- replaces ----

// Every match of the text replaced; the write only when the text changed
// (a change of letter case alone counts).
template <typename Write>
bool ReplaceChanged(const QString& current, const SchemaTextReplace& replace, Write&& write)
{
    // The replace runs before any write, so when it throws on a slow pattern the object still
    // holds its old text.
    const QString replaced = replace(current);
    // Mode 0 compares letter by letter, so "orders" turned into "Orders" counts as a change and is
    // written. An unchanged text answers true without calling the setter, and the caller cannot
    // tell this from a successful write.
    if (IsSameText(replaced, current, 0))
        return true;
    return write(replaced);
}

// A replace that would leave a "/*" unclosed in a text a statement writes
// (it would comment out the rest of the statement) is refused, with the log
// line the user sees, before anything is written.
bool RefusesUnclosedComment(const QString& replaced, const QString& field, const QString& procedure)
{
    // True means refused, the opposite sense of a ReplaceAt result, so the callers below answer
    // false when this answers true.
    if (!HoldsUnclosedSQLBlockComment(replaced))
        return false;
    // The field is worded to stand between "The " and " after the replace": "Computed Value of the
    // Column 'Orders.Total'" gives "The Computed Value of the Column 'Orders.Total' after the
    // replace".
    WriteLog(procedure + QStringLiteral("().  Error.  ")
                 + UnclosedSQLBlockCommentText(QStringLiteral("The ") + field + QStringLiteral(" after the replace"))
                 + QStringLiteral("  Nothing was replaced."),
             true);
    return true;
}

// A text field of the object's record; the whole record, read afresh,
// written back.
template <typename Kind, auto Field>
bool ReplaceRecordText(CDatabaseSchema& d, int32_t i, int32_t, const SchemaTextReplace& replace, const QString&)
{
    auto& object = Kind::At(d, i);
    return ReplaceChanged(Record(object).*Field, replace, [&](const QString& text) {
        // The setter takes the record whole, so the other fields must go back with their present
        // values. Only the chosen field differs in this copy.
        auto record = Record(object);
        record.*Field = text;
        return Store(object, record);
    });
}

// The same for a name the user gave: a name of the convention's is left alone.
template <typename Kind, auto Field>
bool ReplaceCustomRecordText(CDatabaseSchema& d, int32_t i, int32_t sub, const SchemaTextReplace& replace,
                             const QString& procedure)
{
    // A generated name answers true, not false: leaving it alone is the right outcome and must not
    // be reported as a failed replace.
    if (!Record(Kind::At(d, i)).blnUseCustomName)
        return true;
    return ReplaceRecordText<Kind, Field>(d, i, sub, replace, procedure);
}

// A text read and written through the object's single-value accessors.
template <typename Kind, auto Get, auto Set>
bool ReplaceValueText(CDatabaseSchema& d, int32_t i, int32_t, const SchemaTextReplace& replace, const QString&)
{
    // For classes written one value at a time. No record is involved, and the setter's answer is
    // the result of the replace.
    auto& object = Kind::At(d, i);
    return ReplaceChanged((object.*Get)(), replace, [&](const QString& text) { return (object.*Set)(text); });
}

// A comment's title or text; an empty one is left alone.
template <auto Get, auto Set>
bool ReplaceCommentText(CDatabaseSchema& d, int32_t i, int32_t sub, const SchemaTextReplace& replace,
                        const QString& procedure)
{
    // A pattern can match an empty text: one that matches the start of the text, replaced by "x",
    // would turn an empty title into "x". Stopping here keeps such a replace from filling in
    // titles and texts the user left empty.
    if ((Comments::At(d, i).*Get)().isEmpty())
        return true;
    return ReplaceValueText<Comments, Get, Set>(d, i, sub, replace, procedure);
}

// A code object's CREATE text, and its name as the new text writes it.
template <typename Kind, auto Field, int32_t CreateKind>
bool ReplaceCreateText(CDatabaseSchema& d, int32_t i, int32_t, const SchemaTextReplace& replace, const QString&)
{
    auto& object = Kind::At(d, i);
    return ReplaceChanged(Record(object).*Field, replace, [&](const QString& text) {
        auto record = Record(object);
        record.*Field = text;
        QString owner;
        // The text and the root name must go into the record together. Replacing "Foo" by "Bar" in
        // a text that creates Foo stores the new text with the root Bar; with the text alone, the
        // record would still say Foo. The extraction also hands back an owner, which is not put
        // into the record here.
        record.strRootName = ExtractNameFromCreateSQL(text, CreateKind, owner);
        return Store(object, record);
    });
}

// A table column's text, written through the table's column update.
template <auto Field>
bool ReplaceTableColumnText(CDatabaseSchema& d, int32_t i, int32_t position, const SchemaTextReplace& replace,
                            const QString& procedure)
{
    // The position comes from a search row and may no longer fit the table, so it is tested before
    // the column is fetched. A missing column answers false, since the text the row pointed to
    // cannot be replaced.
    CTable& table = Tables::At(d, i);
    const CColumn* column = table.IsValidColumnIndex(position) ? table.clsColumn(position) : nullptr;
    if (!column)
        return false;
    // Field is a template argument, so each instantiation serves one text: the name is read
    // through the column's accessor, while the default and the computed value come from its
    // record.
    const bool name = Field == &udtColumnProperties::strColumnName;
    const QString current = name ? column->strColumnName() : column->udtColumnProperties().*Field;
    return ReplaceChanged(current, replace, [&](const QString& text) {
        // The test comes before the record is copied and UpdateColumn is called, so a refused
        // computed value leaves the column untouched. The message names the column by table and
        // column name.
        if (Field == &udtColumnProperties::strComputedValue
            && RefusesUnclosedComment(text,
                                      QStringLiteral("Computed Value of the Column '") + table.strTableName()
                                          + QLatin1Char('.') + column->strColumnName() + QLatin1Char('\''),
                                      procedure))
            return false;
        udtColumnProperties record = column->udtColumnProperties();
        record.*Field = text;
        // The column is found by the name it has now, while the record carries the new one.
        // Renaming "Qty" to "Amount" passes "Qty" as the key and "Amount" inside the record; with
        // the new name as the key, the update would look for a column that does not exist yet.
        return table.UpdateColumn(column->strColumnName(), record, false);
    });
}

// A view column's name (only one the user gave) or its computed value,
// written through the view's column update.
template <bool Computed>
bool ReplaceViewColumnText(CDatabaseSchema& d, int32_t i, int32_t position, const SchemaTextReplace& replace,
                           const QString& procedure)
{
    CView& view = Views::At(d, i);
    const CViewColumn* column = view.IsValidColumnIndex(position) ? view.clsColumn(position) : nullptr;
    if (!column)
        return false;
    // Only the name has this condition. A computed value is the user's text whatever the name
    // switch says, so the instantiation for it goes on.
    if (!Computed && !column->udtColumnProperties().blnUseCustomName)
        return true;
    return ReplaceChanged(Computed ? column->strComputedValue() : column->strColumnName(), replace,
                          [&](const QString& text) {
                              if (Computed
                                  && RefusesUnclosedComment(text,
                                                            QStringLiteral("Computed Column of the View Column '")
                                                                + view.strViewName() + QLatin1Char('.')
                                                                + column->strColumnName() + QLatin1Char('\''),
                                                            procedure))
                                  return false;
                              // One flag picks both the text read above and the field written
                              // here, so the two must stay in step. As with a table column, the
                              // view finds the column by its present name, even when the record
                              // brings a new one.
                              udtViewColumnProperties record = column->udtColumnProperties();
                              (Computed ? record.strComputedValue : record.strColumnName) = text;
                              return view.UpdateColumn(column->strColumnName(), record);
                          });
}

// A check constraint's condition.
bool ReplaceCheckConstraintSQL(CDatabaseSchema& d, int32_t i, int32_t, const SchemaTextReplace& replace,
                               const QString& procedure)
{
    CCheckConstraint& constraint = CheckConstraints::At(d, i);
    return ReplaceChanged(Record(constraint).strCheckConstraintSQL, replace, [&](const QString& text) {
        // The refusal stands inside the write step, so it is reached only when the replace changes
        // the condition. A condition that already holds an unclosed comment and has no match is
        // left as it is and answers true.
        if (RefusesUnclosedComment(text,
                                   QStringLiteral("Check SQL of the Check Constraint '")
                                       + constraint.strCheckConstraintName() + QLatin1Char('\''),
                                   procedure))
            return false;
        udtCheckConstraintProperties record = Record(constraint);
        record.strCheckConstraintSQL = text;
        return Store(constraint, record);
    });
}

// The alias of the view's source at that position, only one the user gave.
bool ReplaceViewAlias(CDatabaseSchema& d, int32_t i, int32_t position, const SchemaTextReplace& replace,
                      const QString&)
{
    CView& view = Views::At(d, i);
    // Source positions run from 1 to the count, both included: a view with 3 sources accepts 1, 2
    // and 3. Anything else answers false before the source is read.
    if (position < 1 || position > view.lngFromObjectCount())
        return false;
    const udtFromObject source = view.udtFromObject(position);
    // An alias the user did not give is left alone and counts as done, like a generated name.
    if (!source.blnUseCustomAlias)
        return true;
    return ReplaceChanged(source.strAlias, replace,
                          [&](const QString& alias) { return view.UpdateFromObjectAlias(position, alias, false, true); });
}

// A composed view's own SQL, or a view kept as its text: that text and the
// name it writes.
bool ReplaceViewSQL(CDatabaseSchema& d, int32_t i, int32_t sub, const SchemaTextReplace& replace,
                    const QString& procedure)
{
    CView& view = Views::At(d, i);
    // The switch decides which field holds the user's text: strUserSQL for a composed view,
    // strViewSQL for one kept as its text. Only the second names the view in its own text, so only
    // that path reads the root name again.
    if (!view.udtViewProperties().blnManualEdit)
        return ReplaceRecordText<Views, &udtViewProperties::strUserSQL>(d, i, sub, replace, procedure);
    return ReplaceChanged(view.udtViewProperties().strViewSQL, replace, [&](const QString& text) {
        udtViewProperties record = view.udtViewProperties();
        record.strViewSQL = text;
        QString owner;
        // Keeps the record's root equal to the name in the new text, as for functions and stored
        // procedures. The owner is received because the extraction needs a place for it, and is
        // not stored here.
        record.strRootName = ExtractNameFromCreateSQL(text, CreateSQLView, owner);
        return view.setUdtViewProperties(record);
    });
}

// A trigger's record field (its name only when the user gave it); a trigger
// the setter turned to AFTER fails, logged under the procedure.
template <auto Field, bool CustomOnly>
bool ReplaceTriggerText(CDatabaseSchema& d, int32_t i, int32_t, const SchemaTextReplace& replace,
                        const QString& procedure)
{
    CTrigger& trigger = Triggers::At(d, i);
    // CustomOnly is true for the name alone. The owner and the SQL are replaced whichever way the
    // name switch stands.
    if (CustomOnly && !trigger.udtTriggerProperties().blnUseCustomName)
        return true;
    return ReplaceChanged(trigger.udtTriggerProperties().*Field, replace, [&](const QString& text) {
        udtTriggerProperties record = trigger.udtTriggerProperties();
        record.*Field = text;
        // Kept in a variable of its own before the call, so that the comparison afterwards does
        // not depend on what the setter leaves in the record.
        const int32_t wanted = record.enuActivationType;
        const bool written = trigger.setUdtTriggerProperties(record);
        // The setter's answer alone is not enough: the activation type is read again from the
        // trigger, and that answer is passed on only if the type is still the one asked for. A
        // changed type means failure even when the setter reported success.
        if (trigger.udtTriggerProperties().enuActivationType == wanted)
            return written;
        WriteLog(procedure + QStringLiteral("().  Error.  The Trigger '") + trigger.strTriggerName()
                     + QStringLiteral("' can no longer fire INSTEAD OF; nothing was replaced."),
                 true);
        return false;
    });
}

// Has its own function because the text is read through the type's name accessor but written to
// the root name in the record.
bool ReplaceTypeName(CDatabaseSchema& d, int32_t i, int32_t, const SchemaTextReplace& replace, const QString&)
{
    CType& type = Types::At(d, i);
    return ReplaceChanged(type.strTypeName(), replace, [&](const QString& name) {
        udtTypeProperties record = type.udtTypeProperties();
        record.strRootName = name;
        return type.setUdtTypeProperties(record);
    });
}

// ---- names ----

// The root name as the kind's row reads it; with CustomOnly nothing while
// the name is the convention's.
template <int32_t Kind, bool CustomOnly>
std::optional<udtSchemaKindName> RootName(const CDatabaseSchema& d, int32_t i, int32_t,
                                          const SchemaTextReplace& replace)
{
    // The row is dereferenced without a test, so Kind must be a kind of object with a RootNameAt
    // step, and with CustomOnly also a CustomNameAt step. Both may be null in a row, so check it
    // before using this template for another kind.
    const udtSchemaKindRow& row = *SchemaKindRowOf(Kind);
    if (CustomOnly && row.CustomNameAt(d, i) != enuCustomNameSwitch::On)
        return std::nullopt;
    const QString current = row.RootNameAt(d, i);
    return udtSchemaKindName{current, replace(current)};
}

// The kind's own test of a root, as its row gives it.
template <int32_t Kind>
bool TakesRootName(CDatabaseSchema& d, int32_t i, int32_t, const QString& name)
{
    // Has the same condition as RootName: the kind's row must exist and have this step. The
    // position is passed on as it is; sub plays no part, since the root belongs to the whole
    // object.
    return SchemaKindRowOf(Kind)->TakesRootNameAt(d, i, name);
}

// The name a CREATE text writes, as the replace would leave the text. Read
// afresh only when the text changes: a text as it stands names the object
// as it stands.
udtSchemaKindName NameInCreateText(const QString& current, const QString& text, int32_t createKind,
                                   const SchemaTextReplace& replace)
{
    // An edit elsewhere in the text also counts as a change. The name is then extracted again and,
    // if the edit did not touch it, comes out as the text writes it, so current and replaced hold
    // the same name.
    const QString replacedText = replace(text);
    QString owner;
    return {current, replacedText == text ? current : ExtractNameFromCreateSQL(replacedText, createKind, owner)};
}

// Must read the same field and use the same CREATE kind as the function's replace. Otherwise the
// name shown beforehand could differ from the one the replace stores.
std::optional<udtSchemaKindName> FunctionName(const CDatabaseSchema& d, int32_t i, int32_t,
                                              const SchemaTextReplace& replace)
{
    const udtFunctionProperties record = Functions::At(d, i).udtFunctionProperties();
    return NameInCreateText(record.strRootName, record.strFunctionSQL, CreateSQLFunction, replace);
}

// The present name comes from the procedure's accessor, the text from its record. The name after
// the replace is the one the changed text would write, matching what ReplaceCreateText stores as
// the root.
std::optional<udtSchemaKindName> StoredProcedureName(const CDatabaseSchema& d, int32_t i, int32_t,
                                                     const SchemaTextReplace& replace)
{
    const CStoredProcedure& procedure = StoredProcedures::At(d, i);
    return NameInCreateText(procedure.strStoredProcedureName(),
                            procedure.udtStoredProcedureProperties().strStoredProcedureSQL, CreateSQLProcedure,
                            replace);
}

// Reads the switch and the root from one copy of the record, so both belong to the same state.
// With the switch off there is no name of the user's to offer, just as the replace leaves such a
// view alone.
std::optional<udtSchemaKindName> ViewName(const CDatabaseSchema& d, int32_t i, int32_t,
                                          const SchemaTextReplace& replace)
{
    const udtViewProperties record = Views::At(d, i).udtViewProperties();
    if (!record.blnUseCustomName)
        return std::nullopt;
    return udtSchemaKindName{record.strRootName, replace(record.strRootName)};
}

// Splits the cases as ReplaceViewSQL does. The SQL of a composed view does not write the view's
// name, so nothing is returned for it.
std::optional<udtSchemaKindName> ViewSQLName(const CDatabaseSchema& d, int32_t i, int32_t,
                                             const SchemaTextReplace& replace)
{
    const udtViewProperties record = Views::At(d, i).udtViewProperties();
    if (!record.blnManualEdit)
        return std::nullopt;
    return NameInCreateText(record.strRootName, record.strViewSQL, CreateSQLView, replace);
}

// Every existing column gives a name, as no switch is consulted here. That matches the replace,
// which also writes a column's name without such a condition. A missing column gives nothing.
std::optional<udtSchemaKindName> TableColumnName(const CDatabaseSchema& d, int32_t i, int32_t position,
                                                 const SchemaTextReplace& replace)
{
    const CTable& table = Tables::At(d, i);
    const CColumn* column = table.IsValidColumnIndex(position) ? table.clsColumn(position) : nullptr;
    if (!column)
        return std::nullopt;
    return udtSchemaKindName{column->strColumnName(), replace(column->strColumnName())};
}

// The column itself judges the name. A null column answers false, so the name counts as one that
// cannot be taken.
bool TableColumnTakes(CDatabaseSchema& d, int32_t i, int32_t position, const QString& name)
{
    CColumn* column = Tables::At(d, i).clsColumn(position);
    return column && column->TakesColumnName(name);
}

// A missing column and a generated name both give nothing here, whereas the replace tells them
// apart: false for the first, true for the second.
std::optional<udtSchemaKindName> ViewColumnName(const CDatabaseSchema& d, int32_t i, int32_t position,
                                                const SchemaTextReplace& replace)
{
    const CView& view = Views::At(d, i);
    const CViewColumn* column = view.IsValidColumnIndex(position) ? view.clsColumn(position) : nullptr;
    if (!column || !column->udtColumnProperties().blnUseCustomName)
        return std::nullopt;
    return udtSchemaKindName{column->strColumnName(), replace(column->strColumnName())};
}

// Leaves the name switch out of the question and asks only whether the column would keep the name.
// ViewColumnName is the step that filters out generated names.
bool ViewColumnTakes(CDatabaseSchema& d, int32_t i, int32_t position, const QString& name)
{
    const CViewColumn* column = Views::At(d, i).clsColumn(position);
    return column && column->TakesColumnName(name);
}

// Uses the same range and switch tests as ReplaceViewAlias, so an alias is offered only where the
// replace would write it.
std::optional<udtSchemaKindName> ViewAliasName(const CDatabaseSchema& d, int32_t i, int32_t position,
                                               const SchemaTextReplace& replace)
{
    const CView& view = Views::At(d, i);
    if (position < 1 || position > view.lngFromObjectCount())
        return std::nullopt;
    const udtFromObject source = view.udtFromObject(position);
    if (!source.blnUseCustomAlias)
        return std::nullopt;
    return udtSchemaKindName{source.strAlias, replace(source.strAlias)};
}

// The alias in another letter case is still the source's own.
bool ViewAliasTakes(CDatabaseSchema& d, int32_t i, int32_t position, const QString& alias)
{
    // Mode 1 ignores letter case. Turning "ord" into "ORD" is therefore the source's own alias and
    // needs only a clean name. The other test is given the alias but no position, so it has no way
    // to know that the match is this very source. The position is not tested here, so it must be
    // one ViewAliasName has accepted.
    const CView& view = Views::At(d, i);
    return IsSameText(alias, view.udtFromObject(position).strAlias, 1) ? objectnames::IsCleanName(alias)
                                                                        : view.IsValidFromObjectAlias(alias);
}

// ---- the texts of each kind, in the order of its result types ----

const udtSchemaKindText kCheckConstraintTexts[] = {
    {"Check Constraint Name", "ReplaceCheckConstraintName", false,
     ReplaceRecordText<CheckConstraints, &udtCheckConstraintProperties::strRootName>,
     RootName<enuSchemaObjectCheckConstraint, true>, TakesRootName<enuSchemaObjectCheckConstraint>},
    {"Check Constraint SQL", "ReplaceCheckConstraintSQL", false, ReplaceCheckConstraintSQL, nullptr, nullptr},
};
// Neither text holds an object name, so both name steps are null; in all these tables the two are
// set together or null together. The comment's text goes through clsColumn and setClsColumn,
// whatever their names suggest.
const udtSchemaKindText kCommentTexts[] = {
    {"Comment Title", "ReplaceCommentTitle", false,
     ReplaceCommentText<&CComment::strCommentTitle, &CComment::setStrCommentTitle>, nullptr, nullptr},
    {"Comment Text", "ReplaceCommentText", false, ReplaceCommentText<&CComment::clsColumn, &CComment::setClsColumn>,
     nullptr, nullptr},
};
// The single text is the name, replaced only while it is the user's own. RootName with true
// applies the same condition through the kind's row, so the name check and the replace agree.
const udtSchemaKindText kForeignKeyTexts[] = {
    {"Foreign Key Constraint Name", "ReplaceForeignKey", false,
     ReplaceCustomRecordText<ForeignKeys, &udtForeignKeyProperties::strRootName>,
     RootName<enuSchemaObjectForeignKey, true>, TakesRootName<enuSchemaObjectForeignKey>},
};
// The CREATE text is the only text of a function, so a rename by replace happens through it. That
// is why this row carries name steps although its text is SQL.
const udtSchemaKindText kFunctionTexts[] = {
    {"Function SQL", "ReplaceFunctionSQL", false,
     ReplaceCreateText<Functions, &udtFunctionProperties::strFunctionSQL, CreateSQLFunction>, FunctionName,
     TakesRootName<enuSchemaObjectFunction>},
};
const udtSchemaKindText kIndexTexts[] = {
    {"Index Name", "ReplaceIndex", false, ReplaceCustomRecordText<Indexes, &udtIndexProperties::strRootName>,
     RootName<enuSchemaObjectIndex, true>, TakesRootName<enuSchemaObjectIndex>},
};
// CRule has no Record and Store pair, so its three texts go through single-value accessors.
// RootName gets false because a rule's name is offered without asking a custom-name switch.
const udtSchemaKindText kRuleTexts[] = {
    {"Rule Name", "ReplaceRuleName", false, ReplaceValueText<Rules, &CRule::strRuleName, &CRule::setStrRuleName>,
     RootName<enuSchemaObjectRule, false>, TakesRootName<enuSchemaObjectRule>},
    {"Rule Owner", "ReplaceRuleOwner", false, ReplaceValueText<Rules, &CRule::strRuleOwner, &CRule::setStrRuleOwner>,
     nullptr, nullptr},
    {"Rule SQL", "ReplaceRuleSQL", false, ReplaceValueText<Rules, &CRule::strRuleSQL, &CRule::setStrRuleSQL>, nullptr,
     nullptr},
};
const udtSchemaKindText kStoredProcedureTexts[] = {
    {"Stored Procedure SQL", "ReplaceStoredProcedureSQL", false,
     ReplaceCreateText<StoredProcedures, &udtStoredProcedureProperties::strStoredProcedureSQL, CreateSQLProcedure>,
     StoredProcedureName, TakesRootName<enuSchemaObjectStoredProcedure>},
};
// The three column rows set bySubID, so their sub is the column's position in the table; for the
// others it is 0 and ignored. Of the column texts only the name needs name steps, as a default or
// a computed value names nothing.
const udtSchemaKindText kTableTexts[] = {
    {"Table Name", "ReplaceTableName", false, ReplaceRecordText<Tables, &udtTableProperties::strRootName>,
     RootName<enuSchemaObjectTable, false>, TakesRootName<enuSchemaObjectTable>},
    {"Table Owner", "ReplaceTableOwner", false, ReplaceRecordText<Tables, &udtTableProperties::strOwner>, nullptr,
     nullptr},
    {"Table Description", "ReplaceTableDescription", false,
     ReplaceRecordText<Tables, &udtTableProperties::strDescription>, nullptr, nullptr},
    {"Table Column", "ReplaceTableColumn", true, ReplaceTableColumnText<&udtColumnProperties::strColumnName>,
     TableColumnName, TableColumnTakes},
    {"Table Column Default", "ReplaceTableColumnDefault", true,
     ReplaceTableColumnText<&udtColumnProperties::strDefault>, nullptr, nullptr},
    {"Table Column Computed Value", "ReplaceTableColumnComputed", true,
     ReplaceTableColumnText<&udtColumnProperties::strComputedValue>, nullptr, nullptr},
};
// All three go through ReplaceTriggerText because any write of the record, even of the owner, is
// followed by the check of the activation type.
const udtSchemaKindText kTriggerTexts[] = {
    {"Trigger Name", "ReplaceTriggerName", false, ReplaceTriggerText<&udtTriggerProperties::strRootName, true>,
     RootName<enuSchemaObjectTrigger, true>, TakesRootName<enuSchemaObjectTrigger>},
    {"Trigger Owner", "ReplaceTriggerOwner", false, ReplaceTriggerText<&udtTriggerProperties::strOwner, false>,
     nullptr, nullptr},
    {"Trigger SQL", "ReplaceTriggerSQL", false, ReplaceTriggerText<&udtTriggerProperties::strTriggerSQL, false>,
     nullptr, nullptr},
};
const udtSchemaKindText kTypeTexts[] = {
    {"Type Name", "ReplaceTypeName", false, ReplaceTypeName, RootName<enuSchemaObjectType, false>,
     TakesRootName<enuSchemaObjectType>},
    {"Type Owner", "ReplaceTypeOwner", false, ReplaceRecordText<Types, &udtTypeProperties::strOwner>, nullptr,
     nullptr},
};
const udtSchemaKindText kUniqueConstraintTexts[] = {
    {"Unique Constraint Name", "ReplaceUniqueConstraint", false,
     ReplaceCustomRecordText<UniqueConstraints, &udtUniqueConstraintProperties::strRootName>,
     RootName<enuSchemaObjectUniqueConstraint, true>, TakesRootName<enuSchemaObjectUniqueConstraint>},
};
// "Table Column Computed Value" is also a result type of the tables, so a result type identifies a
// text only together with its kind. View Name and View SQL can both lead to the root name: the
// first needs the custom-name switch, the second a view kept as its text.
const udtSchemaKindText kViewTexts[] = {
    {"View Name", "ReplaceView", false, ReplaceCustomRecordText<Views, &udtViewProperties::strRootName>, ViewName,
     TakesRootName<enuSchemaObjectView>},
    {"View Owner", "ReplaceViewOwner", false, ReplaceRecordText<Views, &udtViewProperties::strOwner>, nullptr,
     nullptr},
    {"View Column", "ReplaceViewColumn", true, ReplaceViewColumnText<false>, ViewColumnName, ViewColumnTakes},
    {"Table Column Computed Value", "ReplaceViewColumnComputed", true, ReplaceViewColumnText<true>, nullptr, nullptr},
    {"View From Object Alias", "ReplaceViewFromObjectAlias", true, ReplaceViewAlias, ViewAliasName, ViewAliasTakes},
    {"View SQL", "ReplaceViewSQL", false, ReplaceViewSQL, ViewSQLName, TakesRootName<enuSchemaObjectView>},
    {"View Description", "ReplaceViewDescription", false, ReplaceRecordText<Views, &udtViewProperties::strDescription>,
     nullptr, nullptr},
};

} // namespace

// The arrays live as long as the program, so a caller may keep the span. Its length comes from the
// array itself, so a text added to a table needs no count changed here.
std::span<const udtSchemaKindText> CheckConstraintTexts() { return kCheckConstraintTexts; }
std::span<const udtSchemaKindText> CommentTexts() { return kCommentTexts; }
std::span<const udtSchemaKindText> ForeignKeyTexts() { return kForeignKeyTexts; }
std::span<const udtSchemaKindText> FunctionTexts() { return kFunctionTexts; }
std::span<const udtSchemaKindText> IndexTexts() { return kIndexTexts; }
std::span<const udtSchemaKindText> RuleTexts() { return kRuleTexts; }
std::span<const udtSchemaKindText> StoredProcedureTexts() { return kStoredProcedureTexts; }
std::span<const udtSchemaKindText> TableTexts() { return kTableTexts; }
std::span<const udtSchemaKindText> TriggerTexts() { return kTriggerTexts; }
std::span<const udtSchemaKindText> TypeTexts() { return kTypeTexts; }
std::span<const udtSchemaKindText> UniqueConstraintTexts() { return kUniqueConstraintTexts; }
std::span<const udtSchemaKindText> ViewTexts() { return kViewTexts; }

} // namespace schemakinds
