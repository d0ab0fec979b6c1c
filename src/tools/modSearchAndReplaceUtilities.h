#pragma once
// Search and replace over a whole document: the search of every object kind
// and field, the results rows they write, and the replace drivers. A row's
// replace takes its text from the texts of its kind's row in the table of
// kinds (udtSchemaKindText, by the row's result type; the document's own
// script pages, name and description beside them), so a kind's fields are
// read and written in one place.
//
// Rules:
// - A row holds no reference to a model object: everything that reads a row
//   finds the object again by its kind code, its ID and, for a table column,
//   view column or view source, its 1-based position. IDs are decimal texts,
//   converted strictly (a text that is not a 32-bit number is a logged
//   failure of the member that reads it).
// - The search writes rows through an ISearchResultSink; the search window's
//   list adapter is one, tests use CSearchResultVector.
// - Every write goes through the model's own setter (or the parent's update
//   for columns and aliases), which cleans, repairs and propagates. A
//   failure of a text's replace is logged under the procedure name its text
//   gives ("modSearchAndReplaceUtilities::ReplaceTableName"); a row whose
//   kind or result type no text serves fails with the entry of the
//   dispatcher ("ParseAndReplaceSelectedItem", "ParseAndReplaceTable").
// - Patterns start with "(*ANYCRLF)" so that "^", "$" and "." treat CR, LF
//   and CR LF as line ends; replacement markers act only with regular
//   expressions on (SubstituteReplacement).
// - Every use of a user pattern (one search, one Replace, one row of Replace
//   All) runs under a time budget; an exhausted budget or a match the engine
//   abandons ends the use.

#include "modUtilities.h"

#include <QElapsedTimer>
#include <QRegularExpressionMatch>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CDatabaseSchema;

// One search hit, in the order the results list holds its parts.
struct udtSearchResult {
    QString strObjectName;
    QString strResultType;
    QString strMatch;       // the field's text, cut to 50 characters and "..."
    QString strObjectID;    // decimal text
    QString strSubID;       // decimal text; 0 unless a column or source position
    int32_t lngObjectType = 0;

    bool operator==(const udtSearchResult&) const = default;
};

class ISearchResultSink {
public:
    virtual ~ISearchResultSink() = default;
    virtual void AddSearchResult(const udtSearchResult& row) = 0;
};

// The rows in the order they were written.
class CSearchResultVector : public ISearchResultSink {
public:
    void AddSearchResult(const udtSearchResult& row) override { rows.push_back(row); }
    std::vector<udtSearchResult> rows;
};

// The time one use of a user pattern may take. Stopped once the budget is
// spent or the engine abandoned a match.
class CSearchBudget {
public:
    CSearchBudget();
    void Restart();
    // True (and stopped from then on) once the time is spent.
    bool Exhausted();
    void Stop() { m_stopped = true; }
    bool Stopped() const { return m_stopped; }

    // 5000 ms; tests may shorten it (0 puts the default back).
    static int32_t BudgetMilliseconds();
    static void SetBudgetMilliseconds(int32_t milliseconds);

private:
    QElapsedTimer m_timer;
    bool m_stopped = false;
};

// The prepared expression of one search or replace, with its switches and
// its budget.
struct CSearchExpression {
    CSearchExpression() = default;
    CSearchExpression(const CSearchExpression&) = delete;
    CSearchExpression& operator=(const CSearchExpression&) = delete;

    std::unique_ptr<CRegExp> regExp;
    bool useRegularExpression = false;
    // The budget of the use: its own, or one shared by a whole search.
    CSearchBudget ownBudget;
    CSearchBudget* budget = &ownBudget;

    // Does the text hold a match? False once the budget has stopped.
    bool Test(const QString& text);
    // Every match replaced; raises the "takes too long" failure when the
    // budget stops on the way.
    QString ReplaceAll(const QString& text, const QString& replacement);
};

// The pattern of the options: "(*ANYCRLF)", then "\b" + pattern + "\b" for
// whole word, the text raw with regular expressions, else escaped.
QString SearchPattern(const QString& findText, bool regularExpression, bool wholeWord);
// Prepares the expression of one use (global for replacing).
void PrepareSearchExpression(CSearchExpression& expression, const QString& findText, bool ignoreCase,
                             bool regularExpression, bool wholeWord, bool global);
// True when the options make a usable expression; otherwise one warning
// "Search Error" naming the find text and the engine's error.
bool ValidateSearchPattern(const QString& findText, bool ignoreCase, bool regularExpression, bool wholeWord);

// The replacement for one match. Without markers the text as typed; with
// them "$$", "$&", "$`", "$'", "$n" and "$nn" as the engine reads them.
QString SubstituteReplacement(const QRegularExpressionMatch& match, const QString& subject,
                              const QString& replacement, bool markers);

// The pure arithmetic of ForceAllResultColumnsVisible: the new width of the
// first column from the list's width and the three widths after automatic
// sizing. No lower bound here.
double FitFirstResultColumn(double listWidth, double width1, double width2, double width3, double constant,
                            double matchWidth);

// ---- rows --------------------------------------------------------------------------------
void AddResultToListView(ISearchResultSink& results, const QString& objectName, const QString& resultType,
                         int32_t objectType, const QString& match, int32_t objectID, int32_t subID);

// ---- search procedures ---------------------------------------------------------------------
// Each prepares its own expression (global off) and runs under the budget it
// is given, or a budget of its own. Failures are logged under its name.
void SearchDatabaseSchemaComments(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                  bool ignoreCase, bool regularExpression, bool wholeWord, bool selectedOnly,
                                  CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaConstraints(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                     bool ignoreCase, bool regularExpression, bool wholeWord,
                                     CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaIndexes(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                 bool ignoreCase, bool regularExpression, bool wholeWord,
                                 CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaTables(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                bool ignoreCase, bool regularExpression, bool wholeWord, bool selectedOnly,
                                CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaTriggers(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                  bool ignoreCase, bool regularExpression, bool wholeWord,
                                  CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaTypes(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                               bool ignoreCase, bool regularExpression, bool wholeWord,
                               CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaProperties(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                    bool ignoreCase, bool regularExpression, bool wholeWord,
                                    CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaScripts(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                 bool ignoreCase, bool regularExpression, bool wholeWord,
                                 CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaStoredProcedures(CDatabaseSchema& document, ISearchResultSink& results,
                                          const QString& findText, bool ignoreCase, bool regularExpression,
                                          bool wholeWord, CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaRules(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                               bool ignoreCase, bool regularExpression, bool wholeWord,
                               CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaFunctions(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                                   bool ignoreCase, bool regularExpression, bool wholeWord,
                                   CSearchBudget* budget = nullptr);
void SearchDatabaseSchemaViews(CDatabaseSchema& document, ISearchResultSink& results, const QString& findText,
                               bool ignoreCase, bool regularExpression, bool wholeWord, bool selectedOnly,
                               CSearchBudget* budget = nullptr);

// ---- replace -------------------------------------------------------------------------------
// Replaces in the field of the selected row (null: none selected). False
// for no row, an empty find text, an invalid pattern or a failed row.
bool ReplaceDatabaseSchema(CDatabaseSchema& document, const udtSearchResult* selectedRow, const QString& findText,
                           const QString& replacementText, bool ignoreCase, bool regularExpression, bool wholeWord);
// Why an object would not keep the name a replace gives it.
enum class enuRefusedName {
    NoName,     // nothing but characters a name may not hold, or nothing at all
    Invalid,    // characters a name may not hold, a leading digit, too long
    Taken,      // another object's name, or one the kind does not allow there
    NotKept,    // the object's setter stored another name all the same
};
struct udtRefusedName {
    QString current;    // the name as it stands
    QString replaced;   // the name the replace gives
    enuRefusedName reason = enuRefusedName::NoName;
};
// When the row replaces in a name of the user's own (a table's, a column's,
// a custom name, the name in a code object's CREATE text) and the object
// would not keep the new name as given, by its kind's own name rules: why;
// nothing otherwise.
std::optional<udtRefusedName> RefusedNameAfterReplace(CDatabaseSchema& document, const udtSearchResult& row,
                                                      CSearchExpression& expression, const QString& replacementText);
// "Replacing "find" with "replacement" ", the start of every refusal.
QString ReplacingText(const QString& findText, const QString& replacementText);
// The refusal in words, after ReplacingText, naming
// the row's result type, the name and the object.
QString RefusedNameText(const udtSearchResult& row, const udtRefusedName& refused);
// Replaces in the text the row names; False when no row is given or the row failed.
// A name row fails as well, with the reason in failure (after "Replacing
// ... with ... "), when the object would not keep the new name or did not.
bool ParseAndReplaceSelectedItem(CDatabaseSchema& document, const udtSearchResult* row,
                                 CSearchExpression& expression, const QString& replacementText,
                                 QString* failure = nullptr);

