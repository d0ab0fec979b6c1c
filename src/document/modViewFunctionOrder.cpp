// The creation order of a script's views and functions, by the names each one's SQL uses.
#include "modViewFunctionOrder.h"

#include "CDatabaseSchema.h"
#include "CFunction.h"
#include "CView.h"
#include "CViewColumn.h"
#include "enuSchemaObjectType.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QHash>

#include <algorithm>

using textconstants::CRLF;

namespace {

// Puts views and functions in an order where, as far as possible, each follows those its SQL
// depends on. Every object becomes a node with hard dependencies, from a view's from-objects, and
// soft ones, from names in its text. OrderViewsAndFunctions builds the nodes, links them by index,
// then repeatedly places the first node with nothing outstanding. When no node is ready, one whose
// hard dependencies are met goes next regardless and names are noted for the warning; nodes stuck
// on hard dependencies are reported as unplaced. Indices are the nodes' identity, so the list must
// not be reordered once linked.
struct OrderNode {
    udtViewFunctionStep step;
    QString strName;
    QString strOwner;
    QString strText;                 // the SQL read for names
    std::vector<int32_t> fromViewIDs;
    std::vector<size_t> hard;        // nodes that must come first
    std::vector<size_t> soft;        // nodes its text names
};

// The SQL a view is read for names: the hand-written statement, or the
// computed columns and the additional SQL of a composed view.
QString ViewNameText(const CView& view)
{
    // A hand-written statement replaces the composed parts entirely, so the columns are not read
    // then. For a composed view the from-objects are missing from this text; they reach the order
    // as hard dependencies instead.
    const ::udtViewProperties properties = view.udtViewProperties();
    if (properties.blnManualEdit)
        return properties.strViewSQL;
    QString text;
    for (int32_t i = 1; i <= view.lngColumnCount(); ++i) {
        // The line break after each expression keeps its last word from running into the first
        // word of the next, which would hide both names.
        const CViewColumn* column = view.clsColumn(i);
        if (column && column->IsComputed())
            text += column->strComputedValue() + CRLF;
    }
    return text + properties.strUserSQL;
}

// True when the node can reach itself through the dependencies of the nodes
// not placed yet.
bool ReachesItself(const std::vector<OrderNode>& nodes, const std::vector<bool>& placed, size_t start,
                   std::vector<size_t>& cycle)
{
    // The start is deliberately not marked at first: it becomes seen only when a dependency leads
    // back to it. With A to B and B to A it is marked; with A to B alone it is not, and the
    // function returns false leaving cycle untouched.
    std::vector<bool> seen(nodes.size(), false);
    std::vector<size_t> stack;
    const auto push = [&](size_t from) {
        for (const std::vector<size_t>* list : {&nodes[from].hard, &nodes[from].soft})
            for (const size_t next : *list)
                if (!placed[next] && !seen[next]) {
                    seen[next] = true;
                    stack.push_back(next);
                }
    };
    push(start);
    while (!stack.empty()) {
        const size_t node = stack.back();
        stack.pop_back();
        push(node);
    }
    if (!seen[start])
        return false;
    // The members of its cycle: the nodes it reaches that reach it.
    cycle.clear();
    // A second search runs from each node reached, to see whether it leads back to the start. With
    // A to B, B to A and B to C, C is reached from A but has no way back, so the cycle is A and B.
    for (size_t other = 0; other < nodes.size(); ++other) {
        if (!seen[other] || placed[other])
            continue;
        if (other == start) {
            cycle.push_back(other);
            continue;
        }
        std::vector<bool> back(nodes.size(), false);
        std::vector<size_t> pending{other};
        back[other] = true;
        while (!pending.empty()) {
            const size_t node = pending.back();
            pending.pop_back();
            for (const std::vector<size_t>* list : {&nodes[node].hard, &nodes[node].soft})
                for (const size_t next : *list)
                    if (!placed[next] && !back[next]) {
                        back[next] = true;
                        pending.push_back(next);
                    }
        }
        if (back[start])
            cycle.push_back(other);
    }
    return true;
}

} // namespace

void OrderViewsAndFunctions(const CDatabaseSchema& document, const std::vector<int32_t>& viewIDs,
                            const std::vector<int32_t>& functionIDs, bool viewsFirst,
                            std::vector<udtViewFunctionStep>& ordered, std::vector<int32_t>& unplaced,
                            QStringList& cycleNames)
{
    // Emptied before the guarded part, so results of an earlier call cannot linger. After a
    // failure, ordered may hold the steps placed so far, while cycleNames stays empty because it
    // is filled last.
    ordered.clear();
    unplaced = NewLongArray();
    cycleNames.clear();
    try {
        std::vector<OrderNode> nodes;
        const auto addViews = [&] {
            // The ID lists are read from element 1; element 0 is ignored. An ID the document does
            // not know is dropped and appears in neither ordered nor unplaced.
            for (size_t i = 1; i < viewIDs.size(); ++i) {
                int32_t index = 0;
                if (!document.IsValidViewID(viewIDs[i], index))
                    continue;
                const CView* view = document.clsView(index);
                OrderNode node;
                node.step = {enuSchemaObjectView, viewIDs[i]};
                node.strName = view->strViewName();
                node.strOwner = view->udtViewProperties().strOwner;
                node.strText = ViewNameText(*view);
                for (int32_t f = 1; f <= view->lngFromObjectCount(); ++f) {
                    const ::udtFromObject source = view->udtFromObject(f);
                    // The remaining source IDs are all collected here; those that match no view in
                    // this run fall away when the hard dependencies are linked.
                    if (source.enuFromObjectType != 11)
                        node.fromViewIDs.push_back(source.lngObjectID);
                }
                nodes.push_back(std::move(node));
            }
        };
        const auto addFunctions = [&] {
            for (size_t i = 1; i < functionIDs.size(); ++i) {
                int32_t index = 0;
                if (!document.IsValidFunctionID(functionIDs[i], index))
                    continue;
                // A function gets no from-objects, so its dependencies are all soft and it can
                // never be stuck for good.
                const ::udtFunctionProperties properties = document.clsFunction(index)->udtFunctionProperties();
                OrderNode node;
                node.step = {enuSchemaObjectFunction, functionIDs[i]};
                node.strName = properties.strRootName;
                node.strOwner = properties.strOwner;
                node.strText = properties.strFunctionSQL;
                nodes.push_back(std::move(node));
            }
        };
        // The order of building decides ties, because the earliest ready node is placed first.
        if (viewsFirst) {
            addViews();
            addFunctions();
        } else {
            addFunctions();
            addViews();
        }

        // The dependencies, by position in the run.
        QHash<int32_t, size_t> viewNodes;
        // One lower-cased name may belong to several nodes, for example under different owners, so
        // each name keeps a list.
        QHash<QString, std::vector<size_t>> byName;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].step.enuObjectType == enuSchemaObjectView)
                viewNodes.insert(nodes[i].step.lngObjectID, i);
            byName[nodes[i].strName.toLower()].push_back(i);
        }
        for (size_t i = 0; i < nodes.size(); ++i) {
            OrderNode& node = nodes[i];
            for (const int32_t viewID : node.fromViewIDs) {
                const auto found = viewNodes.constFind(viewID);
                // A source outside this run is not waited for. A view that is its own source is
                // skipped too, since it would otherwise wait for itself and never be placed.
                if (found != viewNodes.constEnd() && *found != i)
                    node.hard.push_back(*found);
            }
            for (const udtSQLTextName& name : FindSQLTextNames(node.strText)) {
                const auto found = byName.constFind(name.strName.toLower());
                if (found == byName.constEnd())
                    continue;
                for (const size_t other : *found) {
                    // An object that names itself, such as a recursive function, does not depend
                    // on itself.
                    if (other == i)
                        continue;
                    // An owner in the text must be the object's (dbo for one
                    // without an owner).
                    const QString owner = nodes[other].strOwner.isEmpty() ? QStringLiteral("dbo")
                                                                          : nodes[other].strOwner;
                    if (!name.strOwner.isEmpty() && !IsSameText(name.strOwner, owner, 1))
                        continue;
                    // A text may name the same object many times, and one entry is enough.
                    if (std::find(node.soft.begin(), node.soft.end(), other) == node.soft.end())
                        node.soft.push_back(other);
                }
            }
        }

        std::vector<bool> placed(nodes.size(), false);
        const auto allPlaced = [&](const std::vector<size_t>& list) {
            return std::all_of(list.begin(), list.end(), [&](size_t n) { return placed[n]; });
        };
        const auto place = [&](size_t i) {
            placed[i] = true;
            ordered.push_back(nodes[i].step);
        };
        QStringList names;
        // Each round places one node and the scan restarts at the front, which keeps the given
        // order where it can. If node 0 needs node 2 and node 1 is free, the result is 1, 2, 0.
        for (size_t left = nodes.size(); left > 0; --left) {
            bool done = false;
            for (size_t i = 0; i < nodes.size() && !done; ++i) {
                if (!placed[i] && allPlaced(nodes[i].hard) && allPlaced(nodes[i].soft)) {
                    place(i);
                    done = true;
                }
            }
            if (!done) {
                // Only names found in text hold the rest up: the first object
                // on such a cycle whose from-objects are placed goes next.
                size_t chosen = nodes.size();
                size_t fallback = nodes.size();
                std::vector<size_t> cycle;
                for (size_t i = 0; i < nodes.size() && chosen == nodes.size(); ++i) {
                    if (placed[i] || !allPlaced(nodes[i].hard))
                        continue;
                    if (fallback == nodes.size())
                        fallback = i;
                    if (ReachesItself(nodes, placed, i, cycle))
                        chosen = i;
                }
                // Reached when no eligible node is on a cycle. If A's text names B, while views B
                // and C are each other's from-objects, A is placed here and B and C end up
                // unplaced.
                if (chosen == nodes.size())
                    chosen = fallback;
                if (chosen == nodes.size())
                    break;    // the rest wait for ever on their from-objects
                // A fallback node lies on no cycle, so its name alone goes into the warning.
                if (cycle.empty() || std::find(cycle.begin(), cycle.end(), chosen) == cycle.end())
                    cycle = {chosen};
                std::sort(cycle.begin(), cycle.end());
                // Names gather over the rounds, and a cycle can come up again in smaller form. If
                // A, B and C all name each other, placing A lists all three and B and C still
                // block each other next round, hence the test for names already listed.
                for (const size_t member : cycle)
                    if (!names.contains(nodes[member].strName))
                        names.append(nodes[member].strName);
                place(chosen);
            }
        }
        // Functions have no hard dependencies, so what is left here is always a view and the ID
        // needs no object type beside it.
        for (size_t i = 0; i < nodes.size(); ++i)
            if (!placed[i])
                unplaced.push_back(nodes[i].step.lngObjectID);
        cycleNames = names;
    } catch (...) {
        ReportFailure(QStringLiteral("modViewFunctionOrder::OrderViewsAndFunctions"));
    }
}

QString ViewFunctionCycleLogLine(const QString& procedure, const QStringList& cycleNames)
{
    // Without names the result is a null string, so the caller can tell that there is nothing to
    // log.
    if (cycleNames.isEmpty())
        return QString();
    return procedure + QStringLiteral("().  Warning.  These Views and Functions name each other in their SQL and "
                                      "keep their order: ")
           + cycleNames.join(QStringLiteral(", "));
}
