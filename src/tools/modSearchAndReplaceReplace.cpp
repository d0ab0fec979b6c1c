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
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modSearchAndReplaceInternal.h"
#include "modWriteLogUtilities.h"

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

// The root name of a key, unique constraint or index, only while its custom
// name is on.
std::optional<QString> CustomRootName(int32_t objectKind, CDatabaseSchema& document, const udtSearchResult& row)
{
    int32_t position = 0;
    const udtSchemaKindRow* kind = RowKind(objectKind, document, row, position);
    if (!kind || kind->CustomNameAt(document, position) != enuCustomNameSwitch::On)
        return std::nullopt;
    return kind->RootNameAt(document, position);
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
        return ParseAndReplaceSelectedItem(document, selectedRow, expression, replacementText);
    } catch (...) {
        ReportFailure(QStringLiteral("modSearchAndReplaceUtilities::ReplaceDatabaseSchema"));
        return false;
    }
}

namespace {

// The name a row's member replaces in, as the member reads it; nothing when
// the row is no name row or the member would leave the name alone.
std::optional<QString> ReplacedName(CDatabaseSchema& document, const udtSearchResult& row)
{
    const QString& type = row.strResultType;
    switch (row.lngObjectType) {
    case enuSchemaObjectTable: {
        CTable* table = RowTable(document, row);
        if (!table)
            return std::nullopt;
        if (type == QLatin1String("Table Name"))
            return table->udtTableProperties().strRootName;
        if (type == QLatin1String("Table Column")) {
            const int32_t position = RowNumber(row.strSubID);
            if (!table->IsValidColumnIndex(position) || !table->clsColumn(position))
                return std::nullopt;
            return table->clsColumn(position)->strColumnName();
        }
        return std::nullopt;
    }
    case enuSchemaObjectView: {
        CView* view = RowView(document, row);
        if (!view)
            return std::nullopt;
        if (type == QLatin1String("View Name")) {
            if (!view->udtViewProperties().blnUseCustomName)
                return std::nullopt;
            return view->udtViewProperties().strRootName;
        }
        if (type == QLatin1String("View Column")) {
            const int32_t position = RowNumber(row.strSubID);
            if (!view->IsValidColumnIndex(position) || !view->clsColumn(position)
                || !view->clsColumn(position)->udtColumnProperties().blnUseCustomName)
                return std::nullopt;
            return view->clsColumn(position)->strColumnName();
        }
        return std::nullopt;
    }
    case enuSchemaObjectForeignKey:
    case enuSchemaObjectUniqueConstraint:
    case enuSchemaObjectIndex:
        return CustomRootName(row.lngObjectType, document, row);
    case enuSchemaObjectCheckConstraint: {
        const CCheckConstraint* constraint = RowCheckConstraint(document, row);
        if (!constraint || type != QLatin1String("Check Constraint Name"))
            return std::nullopt;
        return constraint->udtCheckConstraintProperties().strRootName;
    }
    case enuSchemaObjectTrigger: {
        const CTrigger* trigger = RowTrigger(document, row);
        if (!trigger || type != QLatin1String("Trigger Name") || !trigger->udtTriggerProperties().blnUseCustomName)
            return std::nullopt;
        return trigger->udtTriggerProperties().strRootName;
    }
    case enuSchemaObjectType: {
        const CType* userType = RowType(document, row);
        if (!userType || type != QLatin1String("Type Name"))
            return std::nullopt;
        return userType->strTypeName();
    }
    case enuSchemaObjectRule: {
        const CRule* rule = RowRule(document, row);
        if (!rule || type != QLatin1String("Rule Name"))
            return std::nullopt;
        return rule->strRuleName();
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> InvalidNameAfterReplace(CDatabaseSchema& document, const udtSearchResult& row,
                                               CSearchExpression& expression, const QString& replacementText,
                                               QString& current)
{
    current.clear();
    try {
        const std::optional<QString> name = ReplacedName(document, row);
        if (!name)
            return std::nullopt;
        const QString replaced = expression.ReplaceAll(*name, replacementText);
        if (IsSameText(replaced, *name, 0) || !objectnames::CleanRootName(replaced, true).isEmpty())
            return std::nullopt;
        current = *name;
        return replaced;
    } catch (...) {
        // The run itself meets the same failure and reports it.
        return std::nullopt;
    }
}

bool ParseAndReplaceSelectedItem(CDatabaseSchema& document, const udtSearchResult* row,
                                 CSearchExpression& expression, const QString& replacementText)
{
    try {
        if (!row)
            return false;
        const udtSearchResult& hit = *row;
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
