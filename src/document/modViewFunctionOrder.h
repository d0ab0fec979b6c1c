#pragma once
// The order in which a script creates its views and functions: together, by
// what each one reads, so that every view or function comes after the views
// and functions of the run whose names its SQL uses.
//
// - A composed view waits for the views of the run among its from-objects;
//   a view that waits for ever (views that read each other, or a view that
//   reads those) is not placed.
// - Names found in SQL text (a hand-written view's statement, a composed
//   view's computed columns and additional SQL, a function's CREATE text;
//   read by FindSQLTextNames, owner-qualified or bare, letter case ignored)
//   count only when they name a view or function of the run. They never
//   leave an object out: objects whose text-found names form a cycle keep
//   the order of the run, and are named in cycleNames for the caller's log.

#include <QStringList>
#include <cstdint>
#include <vector>

class CDatabaseSchema;

// One step of the run: a view (enuSchemaObjectView) or a function
// (enuSchemaObjectFunction) by ID.
struct udtViewFunctionStep {
    int32_t enuObjectType = 0;
    int32_t lngObjectID = 0;

    bool operator==(const udtViewFunctionStep&) const = default;
};

// The views and functions (1-based ID lists, element 0 unused; IDs that name
// nothing are passed over) in creation order. Where nothing orders two
// objects, the views come before the functions when viewsFirst is set, the
// functions before the views otherwise, and each kind keeps its list order.
// Views that wait for ever go to unplaced (1-based) in list order.
void OrderViewsAndFunctions(const CDatabaseSchema& document, const std::vector<int32_t>& viewIDs,
                            const std::vector<int32_t>& functionIDs, bool viewsFirst,
                            std::vector<udtViewFunctionStep>& ordered, std::vector<int32_t>& unplaced,
                            QStringList& cycleNames);

// The log line of a run whose text-found names formed a cycle; empty for no
// names.
QString ViewFunctionCycleLogLine(const QString& procedure, const QStringList& cycleNames);
