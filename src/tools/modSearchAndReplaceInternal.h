#pragma once
// What the search and the per-field replace share inside the module: the
// scan of one search procedure and the failure of a pattern that takes too
// long.

#include "modSearchAndReplaceUtilities.h"

#include <exception>

namespace searchreplace {

// Raised when a replace spends its budget or the engine abandons a match.
class CPatternTooSlow : public std::exception {
public:
    const char* what() const noexcept override { return "The regular expression takes too long."; }
};

// One search procedure's expression over the document and the rows it
// writes.
class CSearchScan {
public:
    CSearchScan(CDatabaseSchema& schema, ISearchResultSink& sink, const QString& findText, bool ignoreCase,
                bool regularExpression, bool wholeWord, CSearchBudget* budget);
    // True once the budget of the search is spent.
    bool Stopped();

    CDatabaseSchema& document;
    ISearchResultSink& results;
    CSearchExpression expression;
};

} // namespace searchreplace
