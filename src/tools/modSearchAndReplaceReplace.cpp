// Search and replace over a document: the replace driver, the dispatch by kind and result type, the per-field members.

#include "modSearchAndReplaceUtilities.h"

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
#include "CViewColumn.h"
#include "IUserInterface.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modSearchAndReplaceInternal.h"
#include "modWriteLogUtilities.h"

#include <functional>

namespace {

const QString kSearchModule = QStringLiteral("modSearchAndReplaceUtilities::");

// A row's ID or sub-ID: a decimal 32-bit number, nothing else.
int32_t RowNumber(const QString& text)
{
    bool ok = false;
    const int32_t value = text.trimmed() == text ? text.toInt(&ok, 10) : 0;
    if (!ok)
        RaiseError(13, QStringLiteral("Type mismatch"));
    return value;
}

// Inside a member's catch block: the failure under the member's name.
void ReportMemberFailure(const char* member)
{
    try {
        throw;
    } catch (const searchreplace::CPatternTooSlow&) {
        WriteLog(kSearchModule + QString::fromLatin1(member)
                     + QStringLiteral("().  Error.  The regular expression takes too long."),
                 true);
    } catch (...) {
        ReportFailure(kSearchModule + QString::fromLatin1(member));
    }
}

// Every match of one text field of a record replaced; the whole record,
// read afresh, written back only when the text changed.
template <typename Record, typename Get, typename Set>
bool ReplaceRecordText(CSearchExpression& expression, const QString& replacementText, Get&& get, Set&& set,
                       QString Record::*field)
{
    const QString current = get().*field;
    const QString replaced = expression.ReplaceAll(current, replacementText);
    if (IsSameText(replaced, current, 0))
        return true;
    Record record = get();
    record.*field = replaced;
    return set(record);
}

// A text read and written through single-value accessors.
template <typename Get, typename Set>
bool ReplaceValueText(CSearchExpression& expression, const QString& replacementText, Get&& get, Set&& set)
{
    const QString replaced = expression.ReplaceAll(get(), replacementText);
    if (IsSameText(replaced, get(), 0))
        return true;
    return set(replaced);
}

#define TW_ROW_OBJECT(Kind, Type)                                                                                 \
    Type* Row##Kind(CDatabaseSchema& document, const udtSearchResult& row)                                      \
    {                                                                                                             \
        int32_t index = 0;                                                                                        \
        const int32_t id = RowNumber(row.strObjectID);                                                            \
        return document.IsValid##Kind##ID(id, index) ? document.cls##Kind(index) : nullptr;                      \
    }
TW_ROW_OBJECT(Table, CTable)
TW_ROW_OBJECT(CheckConstraint, CCheckConstraint)
TW_ROW_OBJECT(Comment, CComment)
TW_ROW_OBJECT(View, CView)
TW_ROW_OBJECT(Trigger, CTrigger)
TW_ROW_OBJECT(Type, CType)
TW_ROW_OBJECT(Rule, CRule)
TW_ROW_OBJECT(Function, CFunction)
TW_ROW_OBJECT(StoredProcedure, CStoredProcedure)
#undef TW_ROW_OBJECT

bool ReplaceTableRecordField(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                             const QString& replacementText, QString udtTableProperties::*field)
{
    CTable* table = RowTable(document, row);
    if (!table)
        return false;
    return ReplaceRecordText(
        expression, replacementText, [&] { return table->udtTableProperties(); },
        [&](udtTableProperties& record) { return table->setUdtTableProperties(record); }, field);
}

bool ReplaceTableColumnField(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                             const QString& replacementText, QString udtColumnProperties::*field)
{
    const int32_t position = RowNumber(row.strSubID);
    CTable* table = RowTable(document, row);
    if (!table || !table->IsValidColumnIndex(position))
        return false;
    const CColumn* column = table->clsColumn(position);
    if (!column)
        return false;
    const bool name = field == &udtColumnProperties::strColumnName;
    auto read = [&] { return name ? column->strColumnName() : column->udtColumnProperties().*field; };
    const QString replaced = expression.ReplaceAll(read(), replacementText);
    if (IsSameText(replaced, read(), 0))
        return true;
    udtColumnProperties record = column->udtColumnProperties();
    record.*field = replaced;
    return table->UpdateColumn(column->strColumnName(), record, false);
}

bool ReplaceViewRecordField(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                            const QString& replacementText, QString udtViewProperties::*field, bool customNameOnly)
{
    CView* view = RowView(document, row);
    if (!view)
        return false;
    if (customNameOnly && !view->udtViewProperties().blnUseCustomName)
        return true;
    return ReplaceRecordText(
        expression, replacementText, [&] { return view->udtViewProperties(); },
        [&](udtViewProperties& record) { return view->setUdtViewProperties(record); }, field);
}

bool ReplaceViewColumnField(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                            const QString& replacementText, bool computed)
{
    const int32_t position = RowNumber(row.strSubID);
    CView* view = RowView(document, row);
    if (!view || !view->IsValidColumnIndex(position))
        return false;
    const CViewColumn* column = view->clsColumn(position);
    if (!column)
        return false;
    if (!computed && !column->udtColumnProperties().blnUseCustomName)
        return true;
    auto read = [&] { return computed ? column->strComputedValue() : column->strColumnName(); };
    const QString replaced = expression.ReplaceAll(read(), replacementText);
    if (IsSameText(replaced, read(), 0))
        return true;
    udtViewColumnProperties record = column->udtColumnProperties();
    (computed ? record.strComputedValue : record.strColumnName) = replaced;
    return view->UpdateColumn(column->strColumnName(), record);
}

// The trigger record written; a trigger the setter turned to AFTER fails.
bool WriteTriggerRecord(CTrigger& trigger, udtTriggerProperties& record, const char* member)
{
    const int32_t wanted = record.enuActivationType;
    const bool written = trigger.setUdtTriggerProperties(record);
    if (trigger.udtTriggerProperties().enuActivationType != wanted) {
        WriteLog(kSearchModule + QString::fromLatin1(member) + QStringLiteral("().  Error.  The Trigger '")
                     + trigger.strTriggerName()
                     + QStringLiteral("' can no longer fire INSTEAD OF; nothing was replaced."),
                 true);
        return false;
    }
    return written;
}

bool ReplaceTriggerRecordField(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                               const QString& replacementText, QString udtTriggerProperties::*field,
                               bool customNameOnly, const char* member)
{
    CTrigger* trigger = RowTrigger(document, row);
    if (!trigger)
        return false;
    if (customNameOnly && !trigger->udtTriggerProperties().blnUseCustomName)
        return true;
    return ReplaceRecordText(
        expression, replacementText, [&] { return trigger->udtTriggerProperties(); },
        [&](udtTriggerProperties& record) { return WriteTriggerRecord(*trigger, record, member); }, field);
}

bool ReplaceScriptPage(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                       const QString& replacementText, bool before, const char* member)
{
    const int32_t page = RowNumber(row.strObjectID);
    if (page < 1 || page > ScriptPageCount) {
        WriteLog(kSearchModule + QString::fromLatin1(member) + QStringLiteral("().  Error:  Unknown script page: ")
                     + QString::number(page),
                 true);
        return false;
    }
    const QString text = before ? document.strBeforeScript(page) : document.strAfterScript(page);
    const QString replaced = expression.ReplaceAll(text, replacementText);
    // The page setter compares, trims and stores only a changed text.
    return before ? document.setStrBeforeScript(page, replaced) : document.setStrAfterScript(page, replaced);
}

using MemberFunction = bool (*)(CDatabaseSchema&, const udtSearchResult&, CSearchExpression&, const QString&);

struct ResultTypeMember {
    const char* resultType;
    MemberFunction member;
};

// The member of the row's result type (exact comparison), or the logged
// failure of the dispatcher.
bool DispatchByResultType(const char* dispatcher, const char* unknownText,
                          std::initializer_list<ResultTypeMember> members, CDatabaseSchema& document,
                          const udtSearchResult& row, CSearchExpression& expression, const QString& replacementText)
{
    try {
        for (const ResultTypeMember& entry : members) {
            if (row.strResultType == QLatin1String(entry.resultType))
                return entry.member(document, row, expression, replacementText);
        }
        WriteLog(kSearchModule + QString::fromLatin1(dispatcher) + QStringLiteral("().  Error:")
                     + QString::fromLatin1(unknownText) + row.strResultType,
                 true);
        return false;
    } catch (...) {
        ReportFailure(kSearchModule + QString::fromLatin1(dispatcher));
        return false;
    }
}

// Keys, unique constraints and indexes: the row's object of the kind by its
// ID, through the table of kinds (silently; null when there is none).
const udtSchemaKindRow* RowKind(int32_t objectKind, CDatabaseSchema& document, const udtSearchResult& row,
                                int32_t& position)
{
    const udtSchemaKindRow* kind = SchemaKindRowOf(objectKind);
    position = kind ? kind->FindID(document, RowNumber(row.strObjectID)) : 0;
    return position > 0 ? kind : nullptr;
}

// Every match in that root name replaced; the record written back only when
// the text changed.
bool ReplaceCustomRootName(int32_t objectKind, CDatabaseSchema& document, const udtSearchResult& row,
                           CSearchExpression& expression, const QString& replacementText, const char* member)
{
    try {
        int32_t position = 0;
        const udtSchemaKindRow* kind = RowKind(objectKind, document, row, position);
        if (!kind)
            return false;
        if (kind->CustomNameAt(document, position) != enuCustomNameSwitch::On)
            return true;
        const QString current = kind->RootNameAt(document, position);
        const QString replaced = expression.ReplaceAll(current, replacementText);
        if (IsSameText(replaced, current, 0))
            return true;
        return kind->SetRootNameAt(document, position, replaced);
    } catch (...) {
        ReportMemberFailure(member);
        return false;
    }
}

bool SchemaNameMember(CDatabaseSchema& document, const udtSearchResult&, CSearchExpression& expression,
                      const QString& replacementText)
{
    return ReplaceSchemaName(document, expression, replacementText);
}

bool SchemaDescriptionMember(CDatabaseSchema& document, const udtSearchResult&, CSearchExpression& expression,
                             const QString& replacementText)
{
    return ReplaceSchemaDescription(document, expression, replacementText);
}

} // namespace

#define TW_MEMBER(name)                                                                                           \
    bool name(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,            \
              const QString& replacementText)
#define TW_MEMBER_TRY try {
#define TW_MEMBER_CATCH(name)                                                                                     \
    }                                                                                                             \
    catch (...)                                                                                                   \
    {                                                                                                             \
        ReportMemberFailure(name);                                                                                \
        return false;                                                                                             \
    }

// ---- driver and dispatch -----------------------------------------------------------------

bool ReplaceDatabaseSchema(CDatabaseSchema& document, const udtSearchResult* selectedRow, const QString& findText,
                           const QString& replacementText, bool ignoreCase, bool regularExpression, bool wholeWord)
{
    try {
        if (findText.isEmpty() || !selectedRow)
            return false;
        if (!ValidateSearchPattern(findText, ignoreCase, regularExpression, wholeWord))
            return false;
        CSearchExpression expression;
        PrepareSearchExpression(expression, findText, ignoreCase, regularExpression, wholeWord, true);
        QString failure;
        const bool replaced = ParseAndReplaceSelectedItem(document, selectedRow, expression, replacementText, &failure);
        if (!failure.isEmpty())
            MsgBox(ReplacingText(findText, replacementText) + failure + textconstants::CRLF + textconstants::CRLF
                       + QStringLiteral("Nothing was replaced."),
                   vbExclamation, QStringLiteral("Replace"));
        return replaced;
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::ReplaceDatabaseSchema"));
        return false;
    }
}

namespace {

// A name the row's object holds, the name the replace would give it and
// the test of whether the object would keep that name as given.
struct udtNameRow {
    QString current;
    QString replaced;
    std::function<bool(const QString&)> takes;
};

// The replace of one field's text (the identity reads the names as they are).
using FieldReplace = std::function<QString(const QString&)>;

// The name a kind's object keeps whole (its root), replaced in place.
std::optional<udtNameRow> KindNameRow(int32_t objectKind, CDatabaseSchema& document, const udtSearchResult& row,
                                      const FieldReplace& replace, bool customOnly)
{
    int32_t position = 0;
    const udtSchemaKindRow* kind = RowKind(objectKind, document, row, position);
    if (!kind || !kind->RootNameAt || !kind->TakesRootNameAt)
        return std::nullopt;
    if (customOnly && kind->CustomNameAt && kind->CustomNameAt(document, position) != enuCustomNameSwitch::On)
        return std::nullopt;
    const QString current = kind->RootNameAt(document, position);
    return udtNameRow{current, replace(current), [kind, &document, position](const QString& name) {
                          return kind->TakesRootNameAt(document, position, name);
                      }};
}

// The name in a code object's CREATE text, as the replace would leave it.
std::optional<udtNameRow> CreateTextNameRow(int32_t objectKind, CDatabaseSchema& document,
                                            const udtSearchResult& row, const QString& text, int32_t createKind,
                                            const FieldReplace& replace)
{
    int32_t position = 0;
    const udtSchemaKindRow* kind = RowKind(objectKind, document, row, position);
    if (!kind)
        return std::nullopt;
    QString owner;
    const QString current = kind->RootNameAt(document, position);
    // Read afresh only when the text changes: a text as it stands names the object as it stands.
    const QString replacedText = replace(text);
    const QString replaced =
        replacedText == text ? current : ExtractNameFromCreateSQL(replacedText, createKind, owner);
    return udtNameRow{current, replaced, [kind, &document, position](const QString& name) {
                          return kind->TakesRootNameAt(document, position, name);
                      }};
}

// The name a row's member would give, as the member reads and replaces it;
// nothing when the row is no name row or holds no name of the user's own.
std::optional<udtNameRow> NameRowOf(CDatabaseSchema& document, const udtSearchResult& row,
                                    const FieldReplace& replace)
{
    const QString& type = row.strResultType;
    const auto replaced = [&](const QString& current, std::function<bool(const QString&)> takes) {
        return std::optional<udtNameRow>(udtNameRow{current, replace(current), std::move(takes)});
    };
    switch (row.lngObjectType) {
    case enuSchemaObjectTable: {
        if (type == QLatin1String("Table Name"))
            return KindNameRow(row.lngObjectType, document, row, replace, false);
        CTable* table = RowTable(document, row);
        if (!table || type != QLatin1String("Table Column"))
            return std::nullopt;
        const int32_t position = RowNumber(row.strSubID);
        CColumn* column = table->IsValidColumnIndex(position) ? table->clsColumn(position) : nullptr;
        if (!column)
            return std::nullopt;
        return replaced(column->strColumnName(), [column](const QString& name) { return column->TakesColumnName(name); });
    }
    case enuSchemaObjectView: {
        CView* view = RowView(document, row);
        if (!view)
            return std::nullopt;
        const udtViewProperties record = view->udtViewProperties();
        if (type == QLatin1String("View Name")) {
            if (!record.blnUseCustomName)
                return std::nullopt;
            return replaced(record.strRootName, [view](const QString& name) { return view->IsValidViewRootName(name); });
        }
        if (type == QLatin1String("View SQL")) {
            if (!record.blnManualEdit)
                return std::nullopt;
            QString owner;
            const QString text = replace(record.strViewSQL);
            return udtNameRow{record.strRootName,
                              text == record.strViewSQL ? record.strRootName
                                                        : ExtractNameFromCreateSQL(text, CreateSQLView, owner),
                              [view](const QString& name) { return view->IsValidViewRootName(name); }};
        }
        const int32_t position = RowNumber(row.strSubID);
        if (type == QLatin1String("View Column")) {
            const CViewColumn* column = view->IsValidColumnIndex(position) ? view->clsColumn(position) : nullptr;
            if (!column || !column->udtColumnProperties().blnUseCustomName)
                return std::nullopt;
            return replaced(column->strColumnName(),
                            [column](const QString& name) { return column->TakesColumnName(name); });
        }
        if (type == QLatin1String("View From Object Alias")) {
            if (position < 1 || position > view->lngFromObjectCount())
                return std::nullopt;
            const udtFromObject source = view->udtFromObject(position);
            if (!source.blnUseCustomAlias)
                return std::nullopt;
            const QString current = source.strAlias;
            // The alias in another letter case is still the source's own.
            return replaced(current, [view, current](const QString& alias) {
                return IsSameText(alias, current, 1) ? objectnames::IsCleanName(alias)
                                                     : view->IsValidFromObjectAlias(alias);
            });
        }
        return std::nullopt;
    }
    case enuSchemaObjectForeignKey:
    case enuSchemaObjectUniqueConstraint:
    case enuSchemaObjectIndex:
        return KindNameRow(row.lngObjectType, document, row, replace, true);
    case enuSchemaObjectCheckConstraint:
        if (type != QLatin1String("Check Constraint Name"))
            return std::nullopt;
        return KindNameRow(row.lngObjectType, document, row, replace, true);
    case enuSchemaObjectTrigger:
        if (type != QLatin1String("Trigger Name"))
            return std::nullopt;
        return KindNameRow(row.lngObjectType, document, row, replace, true);
    case enuSchemaObjectType:
        if (type != QLatin1String("Type Name"))
            return std::nullopt;
        return KindNameRow(row.lngObjectType, document, row, replace, false);
    case enuSchemaObjectRule:
        if (type != QLatin1String("Rule Name"))
            return std::nullopt;
        return KindNameRow(row.lngObjectType, document, row, replace, false);
    case enuSchemaObjectFunction: {
        const CFunction* function = RowFunction(document, row);
        if (!function)
            return std::nullopt;
        return CreateTextNameRow(row.lngObjectType, document, row, function->udtFunctionProperties().strFunctionSQL,
                                 CreateSQLFunction, replace);
    }
    case enuSchemaObjectStoredProcedure: {
        const CStoredProcedure* procedure = RowStoredProcedure(document, row);
        if (!procedure)
            return std::nullopt;
        return CreateTextNameRow(row.lngObjectType, document, row,
                                 procedure->udtStoredProcedureProperties().strStoredProcedureSQL, CreateSQLProcedure,
                                 replace);
    }
    default:
        return std::nullopt;
    }
}

// The name the row's object holds now, read as NameRowOf reads it.
std::optional<QString> CurrentName(CDatabaseSchema& document, const udtSearchResult& row)
{
    const std::optional<udtNameRow> name = NameRowOf(document, row, [](const QString& text) { return text; });
    return name ? std::optional<QString>(name->current) : std::nullopt;
}

} // namespace

namespace {

// Why an object would not keep the name: nothing usable left, characters
// or a form a name may not have, or (the form being sound) the name is
// taken or not allowed for the object.
udtRefusedName RefusalOf(const udtNameRow& name)
{
    udtRefusedName refused;
    refused.current = name.current;
    refused.replaced = name.replaced;
    if (objectnames::CleanRootName(name.replaced, true).isEmpty())
        refused.reason = enuRefusedName::NoName;
    else if (!objectnames::IsCleanName(name.replaced) || objectnames::BeginsWithDigit(name.replaced)
             || name.replaced.size() > objectnames::MaximumNameLength)
        refused.reason = enuRefusedName::Invalid;
    else
        refused.reason = enuRefusedName::Taken;
    return refused;
}

} // namespace

std::optional<udtRefusedName> RefusedNameAfterReplace(CDatabaseSchema& document, const udtSearchResult& row,
                                                      CSearchExpression& expression, const QString& replacementText)
{
    try {
        const std::optional<udtNameRow> name = NameRowOf(
            document, row, [&](const QString& text) { return expression.ReplaceAll(text, replacementText); });
        if (!name || IsSameText(name->replaced, name->current, 0) || name->takes(name->replaced))
            return std::nullopt;
        return RefusalOf(*name);
    } catch (...) {
        // The run itself meets the same failure and reports it.
        return std::nullopt;
    }
}

QString ReplacingText(const QString& findText, const QString& replacementText)
{
    return QStringLiteral("Replacing \"") + findText + QStringLiteral("\" with \"") + replacementText
           + QStringLiteral("\" ");
}

QString RefusedNameText(const udtSearchResult& row, const udtRefusedName& refused)
{
    const QString named = row.strResultType + QStringLiteral(" \"") + refused.current + QStringLiteral("\" of ")
                          + row.strObjectName;
    switch (refused.reason) {
    case enuRefusedName::NoName:
        return QStringLiteral("would leave the ") + named + QStringLiteral(" without a valid name.");
    case enuRefusedName::Invalid:
        return QStringLiteral("would give the ") + named + QStringLiteral(" the name \"") + refused.replaced
               + QStringLiteral("\", which is not a valid name: a name holds only letters, digits and \"_\" and "
                                "does not begin with a digit.");
    case enuRefusedName::NotKept:
        return QStringLiteral("would give the ") + named + QStringLiteral(" the name \"") + refused.replaced
               + QStringLiteral("\", which it did not keep.");
    case enuRefusedName::Taken:
    default:
        return QStringLiteral("would give the ") + named + QStringLiteral(" the name \"") + refused.replaced
               + QStringLiteral("\", which is already taken or not allowed there.");
    }
}

namespace {

bool ReplaceInRowField(CDatabaseSchema& document, const udtSearchResult& hit, CSearchExpression& expression,
                   const QString& replacementText)
{
    switch (hit.lngObjectType) {
    case enuSchemaObjectAfterScript:
        return ReplaceSchemaAfterScript(document, hit, expression, replacementText);
    case enuSchemaObjectBeforeScript:
        return ReplaceSchemaBeforeScript(document, hit, expression, replacementText);
    case enuSchemaObjectCheckConstraint:
        return ParseAndReplaceCheckConstraint(document, hit, expression, replacementText);
    case enuSchemaObjectComment:
        return ParseAndReplaceComment(document, hit, expression, replacementText);
    case enuSchemaObjectForeignKey:
        return ReplaceForeignKey(document, hit, expression, replacementText);
    case enuSchemaObjectFunction:
        return ReplaceFunctionSQL(document, hit, expression, replacementText);
    case enuSchemaObjectIndex:
        return ReplaceIndex(document, hit, expression, replacementText);
    case enuSchemaObjectRule:
        return ParseAndReplaceRule(document, hit, expression, replacementText);
    case enuSchemaObjectSchemaProperties:
        return ParseAndReplaceSchemaProperties(document, hit, expression, replacementText);
    case enuSchemaObjectStoredProcedure:
        return ReplaceStoredProcedureSQL(document, hit, expression, replacementText);
    case enuSchemaObjectTable:
        return ParseAndReplaceTable(document, hit, expression, replacementText);
    case enuSchemaObjectTrigger:
        return ParseAndReplaceTrigger(document, hit, expression, replacementText);
    case enuSchemaObjectUniqueConstraint:
        return ReplaceUniqueConstraint(document, hit, expression, replacementText);
    case enuSchemaObjectType:
        return ParseAndReplaceType(document, hit, expression, replacementText);
    case enuSchemaObjectView:
        return ParseAndReplaceView(document, hit, expression, replacementText);
    default:
        // A kind no member serves fails the row.
        WriteLog(QStringLiteral("modSearchAndReplaceUtilities::ParseAndReplaceSelectedItem().  Error:")
                     + QStringLiteral("  Unknown Object type: ") + QString::number(hit.lngObjectType),
                 true);
        return false;
    }
}

} // namespace

bool ParseAndReplaceSelectedItem(CDatabaseSchema& document, const udtSearchResult* row,
                                 CSearchExpression& expression, const QString& replacementText, QString* failure)
{
    try {
        if (!row)
            return false;
        const udtSearchResult& hit = *row;
        // A name the object would not keep as given fails the row before
        // anything is written; one the setter changed all the same fails it
        // after.
        std::optional<udtNameRow> name;
        try {
            name = NameRowOf(document, hit,
                             [&](const QString& text) { return expression.ReplaceAll(text, replacementText); });
        } catch (...) {
            // A row that cannot be read (an ID that is no number, a pattern
            // that takes too long) fails in its member, under its name.
        }
        if (name && IsSameText(name->replaced, name->current, 0))
            name.reset();
        if (name && !name->takes(name->replaced)) {
            if (failure)
                *failure = RefusedNameText(hit, RefusalOf(*name));
            return false;
        }
        if (!ReplaceInRowField(document, hit, expression, replacementText))
            return false;
        if (name && CurrentName(document, hit) != std::optional<QString>(name->replaced)) {
            if (failure)
                *failure = RefusedNameText(hit, udtRefusedName{name->current, name->replaced, enuRefusedName::NotKept});
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::ParseAndReplaceSelectedItem"));
        return false;
    }
}

bool ParseAndReplaceCheckConstraint(CDatabaseSchema& document, const udtSearchResult& row,
                                    CSearchExpression& expression, const QString& replacementText)
{
    return DispatchByResultType("ParseAndReplaceCheckConstraint", "  Unknown result type: ",
                                {{"Check Constraint Name", ReplaceCheckConstraintName},
                                 {"Check Constraint SQL", ReplaceCheckConstraintSQL}},
                                document, row, expression, replacementText);
}

bool ParseAndReplaceComment(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                            const QString& replacementText)
{
    return DispatchByResultType("ParseAndReplaceComment", "  Unknown result type: ",
                                {{"Comment Title", ReplaceCommentTitle}, {"Comment Text", ReplaceCommentText}},
                                document, row, expression, replacementText);
}

bool ParseAndReplaceSchemaProperties(CDatabaseSchema& document, const udtSearchResult& row,
                                     CSearchExpression& expression, const QString& replacementText)
{
    return DispatchByResultType("ParseAndReplaceSchemaProperties", "  Unknown result type: ",
                                {{"Schema Name", SchemaNameMember}, {"Schema Description", SchemaDescriptionMember}},
                                document, row, expression, replacementText);
}

bool ParseAndReplaceRule(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                         const QString& replacementText)
{
    return DispatchByResultType(
        "ParseAndReplaceRule", "  Unknown result type: ",
        {{"Rule Name", ReplaceRuleName}, {"Rule Owner", ReplaceRuleOwner}, {"Rule SQL", ReplaceRuleSQL}}, document,
        row, expression, replacementText);
}

bool ParseAndReplaceTable(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                          const QString& replacementText)
{
    return DispatchByResultType("ParseAndReplaceTable", "  Unknown result type: ",
                                {{"Table Name", ReplaceTableName},
                                 {"Table Owner", ReplaceTableOwner},
                                 {"Table Description", ReplaceTableDescription},
                                 {"Table Column", ReplaceTableColumn},
                                 {"Table Column Default", ReplaceTableColumnDefault},
                                 {"Table Column Computed Value", ReplaceTableColumnComputed}},
                                document, row, expression, replacementText);
}

bool ParseAndReplaceTrigger(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                            const QString& replacementText)
{
    return DispatchByResultType(
        "ParseAndReplaceTrigger", "  Unknown result type: ",
        {{"Trigger Name", ReplaceTriggerName}, {"Trigger Owner", ReplaceTriggerOwner}, {"Trigger SQL", ReplaceTriggerSQL}},
        document, row, expression, replacementText);
}

bool ParseAndReplaceType(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                         const QString& replacementText)
{
    return DispatchByResultType("ParseAndReplaceType", "  Unknown result type: ",
                                {{"Type Name", ReplaceTypeName}, {"Type Owner", ReplaceTypeOwner}}, document, row,
                                expression, replacementText);
}

bool ParseAndReplaceView(CDatabaseSchema& document, const udtSearchResult& row, CSearchExpression& expression,
                         const QString& replacementText)
{
    return DispatchByResultType("ParseAndReplaceView", "  Unknown result View: ",
                                {{"View Name", ReplaceView},
                                 {"View Owner", ReplaceViewOwner},
                                 {"View Column", ReplaceViewColumn},
                                 {"Table Column Computed Value", ReplaceViewColumnComputed},
                                 {"View From Object Alias", ReplaceViewFromObjectAlias},
                                 {"View SQL", ReplaceViewSQL},
                                 {"View Description", ReplaceViewDescription}},
                                document, row, expression, replacementText);
}

// ---- tables, columns, keys, indexes, check constraints, comments -----------------------------

TW_MEMBER(ReplaceTableName)
{
    TW_MEMBER_TRY
    return ReplaceTableRecordField(document, row, expression, replacementText, &udtTableProperties::strRootName);
    TW_MEMBER_CATCH("ReplaceTableName")
}

TW_MEMBER(ReplaceTableOwner)
{
    TW_MEMBER_TRY
    return ReplaceTableRecordField(document, row, expression, replacementText, &udtTableProperties::strOwner);
    TW_MEMBER_CATCH("ReplaceTableOwner")
}

TW_MEMBER(ReplaceTableDescription)
{
    TW_MEMBER_TRY
    return ReplaceTableRecordField(document, row, expression, replacementText, &udtTableProperties::strDescription);
    TW_MEMBER_CATCH("ReplaceTableDescription")
}

TW_MEMBER(ReplaceTableColumn)
{
    TW_MEMBER_TRY
    return ReplaceTableColumnField(document, row, expression, replacementText, &udtColumnProperties::strColumnName);
    TW_MEMBER_CATCH("ReplaceTableColumn")
}

TW_MEMBER(ReplaceTableColumnDefault)
{
    TW_MEMBER_TRY
    return ReplaceTableColumnField(document, row, expression, replacementText, &udtColumnProperties::strDefault);
    TW_MEMBER_CATCH("ReplaceTableColumnDefault")
}

TW_MEMBER(ReplaceTableColumnComputed)
{
    TW_MEMBER_TRY
    return ReplaceTableColumnField(document, row, expression, replacementText,
                                   &udtColumnProperties::strComputedValue);
    TW_MEMBER_CATCH("ReplaceTableColumnComputed")
}

TW_MEMBER(ReplaceForeignKey)
{
    return ReplaceCustomRootName(enuSchemaObjectForeignKey, document, row, expression, replacementText,
                                 "ReplaceForeignKey");
}

TW_MEMBER(ReplaceUniqueConstraint)
{
    return ReplaceCustomRootName(enuSchemaObjectUniqueConstraint, document, row, expression, replacementText,
                                 "ReplaceUniqueConstraint");
}

TW_MEMBER(ReplaceIndex)
{
    return ReplaceCustomRootName(enuSchemaObjectIndex, document, row, expression, replacementText, "ReplaceIndex");
}

TW_MEMBER(ReplaceCheckConstraintName)
{
    TW_MEMBER_TRY
    CCheckConstraint* constraint = RowCheckConstraint(document, row);
    if (!constraint)
        return false;
    return ReplaceRecordText(
        expression, replacementText, [&] { return constraint->udtCheckConstraintProperties(); },
        [&](udtCheckConstraintProperties& record) { return constraint->setUdtCheckConstraintProperties(record); },
        &udtCheckConstraintProperties::strRootName);
    TW_MEMBER_CATCH("ReplaceCheckConstraintName")
}

TW_MEMBER(ReplaceCheckConstraintSQL)
{
    TW_MEMBER_TRY
    CCheckConstraint* constraint = RowCheckConstraint(document, row);
    if (!constraint)
        return false;
    return ReplaceRecordText(
        expression, replacementText, [&] { return constraint->udtCheckConstraintProperties(); },
        [&](udtCheckConstraintProperties& record) { return constraint->setUdtCheckConstraintProperties(record); },
        &udtCheckConstraintProperties::strCheckConstraintSQL);
    TW_MEMBER_CATCH("ReplaceCheckConstraintSQL")
}

TW_MEMBER(ReplaceCommentTitle)
{
    TW_MEMBER_TRY
    CComment* comment = RowComment(document, row);
    if (!comment)
        return false;
    if (comment->strCommentTitle().isEmpty())
        return true;
    return ReplaceValueText(
        expression, replacementText, [&] { return comment->strCommentTitle(); },
        [&](const QString& text) { return comment->setStrCommentTitle(text); });
    TW_MEMBER_CATCH("ReplaceCommentTitle")
}

TW_MEMBER(ReplaceCommentText)
{
    TW_MEMBER_TRY
    CComment* comment = RowComment(document, row);
    if (!comment)
        return false;
    if (comment->clsColumn().isEmpty())
        return true;
    return ReplaceValueText(
        expression, replacementText, [&] { return comment->clsColumn(); },
        [&](const QString& text) { return comment->setClsColumn(text); });
    TW_MEMBER_CATCH("ReplaceCommentText")
}

// ---- views ---------------------------------------------------------------------------------

TW_MEMBER(ReplaceView)
{
    TW_MEMBER_TRY
    return ReplaceViewRecordField(document, row, expression, replacementText, &udtViewProperties::strRootName, true);
    TW_MEMBER_CATCH("ReplaceView")
}

TW_MEMBER(ReplaceViewOwner)
{
    TW_MEMBER_TRY
    return ReplaceViewRecordField(document, row, expression, replacementText, &udtViewProperties::strOwner, false);
    TW_MEMBER_CATCH("ReplaceViewOwner")
}

TW_MEMBER(ReplaceViewDescription)
{
    TW_MEMBER_TRY
    return ReplaceViewRecordField(document, row, expression, replacementText, &udtViewProperties::strDescription,
                                  false);
    TW_MEMBER_CATCH("ReplaceViewDescription")
}

TW_MEMBER(ReplaceViewSQL)
{
    TW_MEMBER_TRY
    CView* view = RowView(document, row);
    if (!view)
        return false;
    if (!view->udtViewProperties().blnManualEdit)
        return ReplaceViewRecordField(document, row, expression, replacementText, &udtViewProperties::strUserSQL,
                                      false);
    const QString current = view->udtViewProperties().strViewSQL;
    const QString replaced = expression.ReplaceAll(current, replacementText);
    if (IsSameText(replaced, current, 0))
        return true;
    udtViewProperties record = view->udtViewProperties();
    record.strViewSQL = replaced;
    QString owner;
    record.strRootName = ExtractNameFromCreateSQL(replaced, CreateSQLView, owner);
    return view->setUdtViewProperties(record);
    TW_MEMBER_CATCH("ReplaceViewSQL")
}

TW_MEMBER(ReplaceViewColumn)
{
    TW_MEMBER_TRY
    return ReplaceViewColumnField(document, row, expression, replacementText, false);
    TW_MEMBER_CATCH("ReplaceViewColumn")
}

TW_MEMBER(ReplaceViewColumnComputed)
{
    TW_MEMBER_TRY
    return ReplaceViewColumnField(document, row, expression, replacementText, true);
    TW_MEMBER_CATCH("ReplaceViewColumnComputed")
}

TW_MEMBER(ReplaceViewFromObjectAlias)
{
    TW_MEMBER_TRY
    // The row's source alone, by the position the search stored.
    const int32_t position = RowNumber(row.strSubID);
    CView* view = RowView(document, row);
    if (!view || position < 1 || position > view->lngFromObjectCount())
        return false;
    const udtFromObject source = view->udtFromObject(position);
    if (!source.blnUseCustomAlias)
        return true;
    const QString replaced = expression.ReplaceAll(source.strAlias, replacementText);
    if (IsSameText(replaced, view->udtFromObject(position).strAlias, 0))
        return true;
    return view->UpdateFromObjectAlias(position, replaced, false, true);
    TW_MEMBER_CATCH("ReplaceViewFromObjectAlias")
}

// ---- triggers, code objects, rules, types, schema texts --------------------------------------

TW_MEMBER(ReplaceSchemaBeforeScript)
{
    TW_MEMBER_TRY
    return ReplaceScriptPage(document, row, expression, replacementText, true, "ReplaceSchemaBeforeScript");
    TW_MEMBER_CATCH("ReplaceSchemaBeforeScript")
}

TW_MEMBER(ReplaceSchemaAfterScript)
{
    TW_MEMBER_TRY
    return ReplaceScriptPage(document, row, expression, replacementText, false, "ReplaceSchemaAfterScript");
    TW_MEMBER_CATCH("ReplaceSchemaAfterScript")
}

TW_MEMBER(ReplaceTriggerName)
{
    TW_MEMBER_TRY
    return ReplaceTriggerRecordField(document, row, expression, replacementText, &udtTriggerProperties::strRootName,
                                     true, "ReplaceTriggerName");
    TW_MEMBER_CATCH("ReplaceTriggerName")
}

TW_MEMBER(ReplaceTriggerOwner)
{
    TW_MEMBER_TRY
    return ReplaceTriggerRecordField(document, row, expression, replacementText, &udtTriggerProperties::strOwner,
                                     false, "ReplaceTriggerOwner");
    TW_MEMBER_CATCH("ReplaceTriggerOwner")
}

TW_MEMBER(ReplaceTriggerSQL)
{
    TW_MEMBER_TRY
    return ReplaceTriggerRecordField(document, row, expression, replacementText,
                                     &udtTriggerProperties::strTriggerSQL, false, "ReplaceTriggerSQL");
    TW_MEMBER_CATCH("ReplaceTriggerSQL")
}

TW_MEMBER(ReplaceTypeName)
{
    TW_MEMBER_TRY
    CType* type = RowType(document, row);
    if (!type)
        return false;
    return ReplaceValueText(
        expression, replacementText, [&] { return type->strTypeName(); },
        [&](const QString& name) {
            udtTypeProperties record = type->udtTypeProperties();
            record.strRootName = name;
            return type->setUdtTypeProperties(record);
        });
    TW_MEMBER_CATCH("ReplaceTypeName")
}

TW_MEMBER(ReplaceTypeOwner)
{
    TW_MEMBER_TRY
    CType* type = RowType(document, row);
    if (!type)
        return false;
    return ReplaceRecordText(
        expression, replacementText, [&] { return type->udtTypeProperties(); },
        [&](const udtTypeProperties& record) { return type->setUdtTypeProperties(record); },
        &udtTypeProperties::strOwner);
    TW_MEMBER_CATCH("ReplaceTypeOwner")
}

TW_MEMBER(ReplaceRuleName)
{
    TW_MEMBER_TRY
    CRule* rule = RowRule(document, row);
    if (!rule)
        return false;
    return ReplaceValueText(
        expression, replacementText, [&] { return rule->strRuleName(); },
        [&](const QString& text) { return rule->setStrRuleName(text); });
    TW_MEMBER_CATCH("ReplaceRuleName")
}

TW_MEMBER(ReplaceRuleOwner)
{
    TW_MEMBER_TRY
    CRule* rule = RowRule(document, row);
    if (!rule)
        return false;
    return ReplaceValueText(
        expression, replacementText, [&] { return rule->strRuleOwner(); },
        [&](const QString& text) { return rule->setStrRuleOwner(text); });
    TW_MEMBER_CATCH("ReplaceRuleOwner")
}

TW_MEMBER(ReplaceRuleSQL)
{
    TW_MEMBER_TRY
    CRule* rule = RowRule(document, row);
    if (!rule)
        return false;
    return ReplaceValueText(
        expression, replacementText, [&] { return rule->strRuleSQL(); },
        [&](const QString& text) { return rule->setStrRuleSQL(text); });
    TW_MEMBER_CATCH("ReplaceRuleSQL")
}

TW_MEMBER(ReplaceFunctionSQL)
{
    TW_MEMBER_TRY
    CFunction* function = RowFunction(document, row);
    if (!function)
        return false;
    return ReplaceRecordText(
        expression, replacementText, [&] { return function->udtFunctionProperties(); },
        [&](udtFunctionProperties& record) {
            QString owner;
            record.strRootName = ExtractNameFromCreateSQL(record.strFunctionSQL, CreateSQLFunction, owner);
            return function->setUdtFunctionProperties(record);
        },
        &udtFunctionProperties::strFunctionSQL);
    TW_MEMBER_CATCH("ReplaceFunctionSQL")
}

TW_MEMBER(ReplaceStoredProcedureSQL)
{
    TW_MEMBER_TRY
    CStoredProcedure* procedure = RowStoredProcedure(document, row);
    if (!procedure)
        return false;
    return ReplaceRecordText(
        expression, replacementText, [&] { return procedure->udtStoredProcedureProperties(); },
        [&](udtStoredProcedureProperties& record) {
            QString owner;
            record.strRootName =
                ExtractNameFromCreateSQL(record.strStoredProcedureSQL, CreateSQLProcedure, owner);
            return procedure->setUdtStoredProcedureProperties(record);
        },
        &udtStoredProcedureProperties::strStoredProcedureSQL);
    TW_MEMBER_CATCH("ReplaceStoredProcedureSQL")
}

bool ReplaceSchemaName(CDatabaseSchema& document, CSearchExpression& expression, const QString& replacementText)
{
    TW_MEMBER_TRY
    const QString current = document.udtDatabaseSchemaProperties().strName;
    const QString replaced = expression.ReplaceAll(current, replacementText);
    if (!IsSameText(replaced, current, 0))
        return document.setStrDatabaseSchemaName(replaced);
    return true;
    TW_MEMBER_CATCH("ReplaceSchemaName")
}

bool ReplaceSchemaDescription(CDatabaseSchema& document, CSearchExpression& expression,
                              const QString& replacementText)
{
    TW_MEMBER_TRY
    const QString current = document.udtDatabaseSchemaProperties().strDescription;
    const QString replaced = expression.ReplaceAll(current, replacementText);
    if (!IsSameText(replaced, current, 0))
        return document.setStrDatabaseSchemaDescription(replaced);
    return true;
    TW_MEMBER_CATCH("ReplaceSchemaDescription")
}

#undef TW_MEMBER
#undef TW_MEMBER_TRY
#undef TW_MEMBER_CATCH
