// The combined script: every chosen object's SQL, the chosen before and after
// scripts and the chosen GRANT statements in one text, handed to the user's
// text editor under the schema's name. Nothing is written into the output
// folder.

#include "CGenerateDatabaseSchemaSQL.h"

#include "CDatabaseSchema.h"
#include "IDesktopLauncher.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modSQLUtilities.h"
#include "modScriptFiles.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

namespace {

using generatesql::kClass;

// One section of the combined text: its banner, its statements, and the
// status text and progress shown when it starts (none: empty text).
struct NotepadSection {
    // Used for the banner, which is written even when the section has no statements.
    const char* title;
    // Points to a member, not to data, so one constant table can be applied to whichever
    // statements object is passed in.
    QStringList udtGenerateSQLStatements::*statements;
    const char* statusText;
    // Read only when statusText is not empty.
    int32_t progress;
};

// Row order is the order of sections in the script. The Views row marks where the merged views and
// functions go, and the Functions row is skipped; CombineViewsAndFunctionsForNotepad has its own
// copies of their titles, status texts and progress values, so a change to those belongs there.
// The last three permission rows have no status text and run on under the one shown at 95.
const NotepadSection kNotepadSections[] = {
    {"Rules", &udtGenerateSQLStatements::strRuleSQLArray, "Combining Rule SQL for Notepad", 50},
    {"Types", &udtGenerateSQLStatements::strTypeSQLArray, "Combining Type SQL for Notepad", 54},
    {"Tables", &udtGenerateSQLStatements::strTableSQLArray, "Combining Table SQL for Notepad", 58},
    {"Check Constraints", &udtGenerateSQLStatements::strCheckConstraintSQLArray,
     "Combining Check Constraint SQL for Notepad", 62},
    {"Unique Constraints", &udtGenerateSQLStatements::strUniqueConstraintSQLArray,
     "Combining Unique Constraint SQL for Notepad", 66},
    {"Foreign Keys", &udtGenerateSQLStatements::strForeignKeySQLArray, "Combining Foreign Key SQL for Notepad", 70},
    {"Indexes", &udtGenerateSQLStatements::strIndexSQLArray, "Combining Index SQL for Notepad", 74},
    {"Views", &udtGenerateSQLStatements::strViewSQLArray, "Combining View SQL for Notepad", 78},
    {"Functions", &udtGenerateSQLStatements::strFunctionSQLArray, "Combining Function SQL for Notepad", 82},
    {"Stored Procedures", &udtGenerateSQLStatements::strStoredProcedureSQLArray,
     "Combining Stored Procedure SQL for Notepad", 86},
    {"Triggers", &udtGenerateSQLStatements::strTriggerSQLArray, "Combining Trigger SQL for Notepad", 90},
    {"Function Permissions", &udtGenerateSQLStatements::strFunctionPermissionSQLArray,
     "Combining Permission SQL for Notepad", 95},
    {"Stored Procedure Permissions", &udtGenerateSQLStatements::strStoredProcedurePermissionSQLArray, "", 0},
    {"Table Permissions", &udtGenerateSQLStatements::strTablePermissionSQLArray, "", 0},
    {"View Permissions", &udtGenerateSQLStatements::strViewPermissionSQLArray, "", 0},
};

} // namespace

// Builds the text, then opens it under a file name made from the schema's name. The final status
// and progress are set outside the try, so they appear on success, refusal and error alike.
bool CGenerateDatabaseSchemaSQL::GenerateSQLToNotepad()
{
    bool result = false;
    int32_t previousPointer = vbDefault;
    bool pointerSet = false;
    try {
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        SetStatus(QStringLiteral("Generate SQL to File"), true, 0);
        previousPointer = SetScreenMousePointer(vbHourglass);
        pointerSet = true;
        const QString text = GetSQLForNotepad();
        result = OpenTextInNotepad(text, SafeFileName(m_dbsSchema->strDatabaseSchemaName()));
        if (!result)
            WriteLog(kClass + QStringLiteral("GenerateSQLToNotepad().  Error writing SQL to notepad.  Abort."), true);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GenerateSQLToNotepad"));
    }
    // Restores the pointer only if it was changed; an error raised for a missing schema comes
    // before that point.
    if (pointerSet)
        SetScreenMousePointer(previousPointer);
    SetStatus(result ? QStringLiteral("Generate SQL Completed") : QStringLiteral("Generate SQL Failed"));
    SetProgress(100, true);
    return result;
}

// Reports its own errors and does not pass them on, so the caller gets the text built up to then.
// When the statements cannot be generated, it leaves before the header is added and returns an
// empty text.
QString CGenerateDatabaseSchemaSQL::GetSQLForNotepad()
{
    QString text;
    udtGenerateSQLStatements statements;
    try {
        if (!m_dbsSchema)
            RaiseObjectNotSet();
        SetStatus(QStringLiteral("Generating SQL for selected Objects"), true, 25);
        ClearSQLStringArrays(statements);
        if (!GetGenerateSQLStatements(AllStatements, statements))
            return text;
        SetStatus(QStringLiteral("Combining Generated SQL for Notepad"), true, 50);
        // Written once for the whole text, whereas the file output puts a header into every file.
        text += ScriptHeader();
        if (m_blnIncludeBeforeScripts)
            text += BuildSQLSectionHeader(QStringLiteral("Before Scripts")) + m_dbsSchema->GetAllBeforeScriptPages(true)
                    + CRLF + CRLF;
        // Placed between the before and after scripts, so that running the text from top to bottom
        // keeps that order.
        text += CombineSQLArraysForNotepad(statements);
        if (m_blnIncludeAfterScripts)
            text += BuildSQLSectionHeader(QStringLiteral("After Scripts")) + m_dbsSchema->GetAllAfterScriptPages(true);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("GetSQLForNotepad"));
    }
    ClearSQLStringArrays(statements);
    return text;
}

// Merges two lists by a third: kinds tells whether the next statement is a view or a function, and
// each list has its own position. For view, view, function, view the text gets a Views banner with
// views 1 and 2, a Functions banner with function 1, then a second Views banner with view 3.
QString CGenerateDatabaseSchemaSQL::CombineViewsAndFunctionsForNotepad(const udtGenerateSQLStatements& statements)
{
    QString text;
    try {
        const QStringList& views = statements.strViewSQLArray;
        const QStringList& functions = statements.strFunctionSQLArray;
        std::vector<int32_t> kinds = statements.enuViewFunctionKinds;
        // With no recorded order, all views come first and then all functions. The max with 0
        // matters because a negative UBound turned into size_t would ask for a huge count.
        if (kinds.empty()) {
            kinds.assign(size_t(std::max(UBound(views), 0)), enuSchemaObjectView);
            kinds.insert(kinds.end(), size_t(std::max(UBound(functions), 0)), enuSchemaObjectFunction);
        }
        // One banner for each run of one kind; a kind without statements
        // keeps its empty section where it always stood.
        const bool anyView = std::find(kinds.begin(), kinds.end(), enuSchemaObjectView) != kinds.end();
        const bool anyFunction = std::find(kinds.begin(), kinds.end(), enuSchemaObjectFunction) != kinds.end();
        SetStatus(QStringLiteral("Combining View SQL for Notepad"), true, 78);
        // An empty Views section goes in front of everything; an empty Functions section is added
        // after the loop, so the two keep their usual order.
        if (!anyView)
            text += BuildSQLSectionHeader(QStringLiteral("Views"));
        bool functionStatusShown = false;
        // Starts at 0 so that the first statement differs from it and gets a banner, which relies
        // on neither enum value being 0.
        int32_t runKind = 0;
        int32_t nextView = 1;
        int32_t nextFunction = 1;
        int32_t count = 0;
        for (const int32_t kind : kinds) {
            const bool view = kind == enuSchemaObjectView;
            // A reference, so the increment below moves the position of the list in use and leaves
            // the other alone.
            int32_t& next = view ? nextView : nextFunction;
            const QStringList& list = view ? views : functions;
            // Covers more kinds than statements. The check stands before the banner, so a surplus
            // entry does not leave a banner with nothing under it.
            if (next > UBound(list))
                continue;
            if (kind != runKind) {
                // Shown at the first function run only; progress goes from 78 to 82 once, however
                // often the kinds alternate.
                if (!view && !functionStatusShown) {
                    SetStatus(QStringLiteral("Combining Function SQL for Notepad"), true, 82);
                    functionStatusShown = true;
                }
                text += BuildSQLSectionHeader(view ? QStringLiteral("Views") : QStringLiteral("Functions"));
                runKind = kind;
            }
            // SQL Server requires CREATE VIEW and CREATE FUNCTION to come first in their batch, so
            // every statement is closed with its own GO.
            text += QuotedIdentifierBatch(list.at(next)) + list.at(next) + QStringLiteral("\r\nGO\r\n\r\n");
            ++next;
            // The count runs on across both kinds and does not restart with a new banner.
            CatchUp(++count, 25);
        }
        if (!anyFunction) {
            SetStatus(QStringLiteral("Combining Function SQL for Notepad"), true, 82);
            text += BuildSQLSectionHeader(QStringLiteral("Functions"));
        }
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("CombineViewsAndFunctionsForNotepad"));
    }
    return text;
}

// Walks the section table and joins each list under its banner. An error is reported here, and the
// sections finished before it are still returned.
QString CGenerateDatabaseSchemaSQL::CombineSQLArraysForNotepad(const udtGenerateSQLStatements& statements)
{
    QString text;
    try {
        for (const NotepadSection& section : kNotepadSections) {
            // Views and functions come together, in creation order.
            if (section.statements == &udtGenerateSQLStatements::strFunctionSQLArray)
                continue;
            if (section.statements == &udtGenerateSQLStatements::strViewSQLArray) {
                text += CombineViewsAndFunctionsForNotepad(statements);
                continue;
            }
            // An empty status text leaves the previous section's status and progress standing.
            if (section.statusText[0] != '\0')
                SetStatus(QString::fromLatin1(section.statusText), true, section.progress);
            text += BuildSQLSectionHeader(QString::fromLatin1(section.title));
            const QStringList& list = statements.*section.statements;
            // Code objects hold the user's own text, which may use double-quoted
            // identifiers.
            const bool codeObjects = section.statements == &udtGenerateSQLStatements::strStoredProcedureSQLArray
                                     || section.statements == &udtGenerateSQLStatements::strTriggerSQLArray;
            // Starts at 1, as slot 0 of these lists holds no statement; an empty list leaves just
            // the banner.
            for (int32_t i = 1; i <= UBound(list); ++i) {
                if (codeObjects)
                    text += QuotedIdentifierBatch(list.at(i));
                text += list.at(i) + QStringLiteral("\r\nGO\r\n\r\n");
                CatchUp(i, 25);
            }
        }
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("CombineSQLArraysForNotepad"));
    }
    return text;
}
