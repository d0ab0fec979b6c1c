// Search and replace over a document: the replace drivers and the replace of one results row through the texts of its kind.

#include "modSearchAndReplaceUtilities.h"

#include "CDatabaseSchema.h"
#include "CSchemaKindTable.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modObjectNames.h"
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

// ---- the document's own texts, which are no kind of object ----------------------------------

// A script page, numbered by the row's ID. The page setter compares, trims
// and stores only a changed text.
template <bool Before>
bool ReplaceScriptPageAt(CDatabaseSchema& document, int32_t page, int32_t, const SchemaTextReplace& replace,
                         const QString& procedure)
{
    if (page < 1 || page > ScriptPageCount) {
        WriteLog(procedure + QStringLiteral("().  Error:  Unknown script page: ") + QString::number(page), true);
        return false;
    }
    if (Before)
        return document.setStrBeforeScript(page, replace(document.strBeforeScript(page)));
    return document.setStrAfterScript(page, replace(document.strAfterScript(page)));
}

bool ReplaceSchemaNameAt(CDatabaseSchema& document, int32_t, int32_t, const SchemaTextReplace& replace,
                         const QString&)
{
    const QString current = document.udtDatabaseSchemaProperties().strName;
    const QString replaced = replace(current);
    return IsSameText(replaced, current, 0) || document.setStrDatabaseSchemaName(replaced);
}

bool ReplaceSchemaDescriptionAt(CDatabaseSchema& document, int32_t, int32_t, const SchemaTextReplace& replace,
                                const QString&)
{
    const QString current = document.udtDatabaseSchemaProperties().strDescription;
    const QString replaced = replace(current);
    return IsSameText(replaced, current, 0) || document.setStrDatabaseSchemaDescription(replaced);
}

const udtSchemaKindText kAfterScriptTexts[] = {
    {"After Script", "ReplaceSchemaAfterScript", false, ReplaceScriptPageAt<false>, nullptr, nullptr},
};
const udtSchemaKindText kBeforeScriptTexts[] = {
    {"Before Script", "ReplaceSchemaBeforeScript", false, ReplaceScriptPageAt<true>, nullptr, nullptr},
};
const udtSchemaKindText kSchemaPropertiesTexts[] = {
    {"Schema Name", "ReplaceSchemaName", false, ReplaceSchemaNameAt, nullptr, nullptr},
    {"Schema Description", "ReplaceSchemaDescription", false, ReplaceSchemaDescriptionAt, nullptr, nullptr},
};

// ---- a results row's text --------------------------------------------------------------------

// The texts a row's code reaches: those of its kind's row in the table of
// kinds, or the document's own.
struct udtRowTexts {
    int32_t code;
    const char* word;    // its result types' dispatcher is "ParseAndReplace" + word (none for one text)
    std::span<const udtSchemaKindText> texts;
    const udtSchemaKindRow* kind;    // null: the document's own texts
    bool pageID;                     // the document's: the row's ID is a script page
};

const udtRowTexts kDocumentTexts[] = {
    {enuSchemaObjectAfterScript, nullptr, kAfterScriptTexts, nullptr, true},
    {enuSchemaObjectBeforeScript, nullptr, kBeforeScriptTexts, nullptr, true},
    {enuSchemaObjectSchemaProperties, "SchemaProperties", kSchemaPropertiesTexts, nullptr, false},
};

std::optional<udtRowTexts> RowTextsOf(int32_t code)
{
    if (const udtSchemaKindRow* kind = SchemaKindRowOf(code))
        return udtRowTexts{code, kind->word, kind->Texts(), kind, false};
    for (const udtRowTexts& own : kDocumentTexts) {
        if (own.code == code)
            return own;
    }
    return std::nullopt;
}

// The text of the row's result type, compared exactly; the one text of a
// kind that has one takes every row of the kind.
const udtSchemaKindText* TextOf(const udtRowTexts& texts, const QString& resultType)
{
    if (texts.texts.size() == 1)
        return &texts.texts.front();
    for (const udtSchemaKindText& text : texts.texts) {
        if (resultType == QLatin1String(text.resultType))
            return &text;
    }
    return nullptr;
}

// Where the row's text is: the object's position, found by its ID through
// its kind's row (nothing when there is none), or the page, and the column
// or source position. A number that is not one raises the type mismatch.
struct udtRowPlace {
    int32_t position = 0;
    int32_t sub = 0;
};

std::optional<udtRowPlace> PlaceOf(const CDatabaseSchema& document, const udtRowTexts& texts,
                                   const udtSchemaKindText& text, const udtSearchResult& row)
{
    udtRowPlace place;
    place.sub = text.bySubID ? RowNumber(row.strSubID) : 0;
    if (!texts.kind) {
        place.position = texts.pageID ? RowNumber(row.strObjectID) : 0;
        return place;
    }
    place.position = texts.kind->FindID(document, RowNumber(row.strObjectID));
    if (place.position == 0)
        return std::nullopt;
    return place;
}

// Replaces in the text the row names; a row whose kind or result type no
// text serves fails with its log entry.
bool ReplaceInRowField(CDatabaseSchema& document, const udtSearchResult& hit, CSearchExpression& expression,
                       const QString& replacementText)
{
    const std::optional<udtRowTexts> texts = RowTextsOf(hit.lngObjectType);
    if (!texts) {
        WriteLog(kSearchModule + QStringLiteral("ParseAndReplaceSelectedItem().  Error:")
                     + QStringLiteral("  Unknown Object type: ") + QString::number(hit.lngObjectType),
                 true);
        return false;
    }
    const udtSchemaKindText* text = TextOf(*texts, hit.strResultType);
    if (!text) {
        // The view's entry names the unknown result a View.
        const QString unknown = hit.lngObjectType == enuSchemaObjectView ? QStringLiteral("  Unknown result View: ")
                                                                         : QStringLiteral("  Unknown result type: ");
        WriteLog(kSearchModule + QStringLiteral("ParseAndReplace") + QString::fromLatin1(texts->word)
                     + QStringLiteral("().  Error:") + unknown + hit.strResultType,
                 true);
        return false;
    }
    try {
        const std::optional<udtRowPlace> place = PlaceOf(document, *texts, *text, hit);
        if (!place)
            return false;
        return text->ReplaceAt(
            document, place->position, place->sub,
            [&](const QString& current) { return expression.ReplaceAll(current, replacementText); },
            kSearchModule + QString::fromLatin1(text->member));
    } catch (...) {
        ReportMemberFailure(text->member);
        return false;
    }
}

// A name the row's object holds, the name the replace would give it and
// the test of whether the object would keep that name as given.
struct udtNameRow {
    QString current;
    QString replaced;
    std::function<bool(const QString&)> takes;
};

// The name of the user's own that the row's text holds, as the replace
// would leave it; nothing when the text holds none.
std::optional<udtNameRow> NameRowOf(CDatabaseSchema& document, const udtSearchResult& row,
                                    const SchemaTextReplace& replace)
{
    const std::optional<udtRowTexts> texts = RowTextsOf(row.lngObjectType);
    const udtSchemaKindText* text = texts ? TextOf(*texts, row.strResultType) : nullptr;
    if (!text || !text->NameAt)
        return std::nullopt;
    const std::optional<udtRowPlace> place = PlaceOf(document, *texts, *text, row);
    if (!place)
        return std::nullopt;
    const std::optional<udtSchemaKindName> name = text->NameAt(document, place->position, place->sub, replace);
    if (!name)
        return std::nullopt;
    return udtNameRow{name->current, name->replaced, [text, &document, at = *place](const QString& given) {
                          return text->TakesNameAt(document, at.position, at.sub, given);
                      }};
}

// The name the row's object holds now, read as NameRowOf reads it.
std::optional<QString> CurrentName(CDatabaseSchema& document, const udtSearchResult& row)
{
    const std::optional<udtNameRow> name = NameRowOf(document, row, [](const QString& text) { return text; });
    return name ? std::optional<QString>(name->current) : std::nullopt;
}

} // namespace

// ---- drivers and refusals ----------------------------------------------------------------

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
