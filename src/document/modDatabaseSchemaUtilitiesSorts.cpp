// Sorting the table, view and comment collections by a text key. The keys
// are read once into a list kept beside the positions, so a comparison
// never builds a name again.

#include "modDatabaseSchemaUtilities.h"

#include "CComment.h"
#include "CDatabaseSchemaKinds.h"
#include "CTable.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace modDatabaseSchemaUtilitiesSorts_ {

// The keys of positions 1 to the count (element 0 unused).
template <typename T, typename KeyOf>
std::vector<QString> ReadKeys(const CSchemaObjectList<T>& objects, KeyOf&& keyOf)
{
    std::vector<QString> keys(size_t(objects.Count()) + 1);
    for (int32_t i = 1; i <= objects.Count(); ++i)
        keys[size_t(i)] = keyOf(*objects.Item(i));
    return keys;
}

// The partition-exchange sort over low to high: the pivot is the key at
// the middle position (halves to the even neighbour), read once; elements
// are exchanged in the collection and in the key list alike.
template <typename T>
void QuickSortSegment(CSchemaObjectList<T>& objects, std::vector<QString>& keys, int32_t low, int32_t high,
                      bool catchUp)
{
    int32_t i = low;
    int32_t j = high;
    const int32_t middle = int32_t(std::nearbyint((double(low) + double(high)) * 0.5));
    const QString pivot = keys[size_t(middle)];
    while (i <= j) {
        while (keys[size_t(i)] < pivot && i < high)
            ++i;
        while (pivot < keys[size_t(j)] && j > low)
            --j;
        if (i <= j) {
            objects.Swap(i, j);
            std::swap(keys[size_t(i)], keys[size_t(j)]);
            ++i;
            --j;
        }
    }
    if (catchUp)
        UserInterface().ProcessEvents();
    if (low < j)
        QuickSortSegment(objects, keys, low, j, catchUp);
    if (i < high)
        QuickSortSegment(objects, keys, i, high, catchUp);
}

template <typename T, typename KeyOf>
void QuickSortCollection(CSchemaObjectList<T>& objects, int32_t low, int32_t high, KeyOf&& keyOf, bool catchUp,
                         const char* procedure)
{
    try {
        if (objects.Count() == 0 || low >= high)
            return;
        if (low < 1 || high > objects.Count())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        std::vector<QString> keys = ReadKeys(objects, keyOf);
        QuickSortSegment(objects, keys, low, high, catchUp);
    } catch (...) {
        ReportFailure(QLatin1String(procedure));
    }
}

} // namespace modDatabaseSchemaUtilitiesSorts_

using namespace modDatabaseSchemaUtilitiesSorts_;

void QuickSortTables(CSchemaObjectList<CTable>& tables, int32_t low, int32_t high)
{
    QuickSortCollection(tables, low, high, [](const CTable& table) { return table.strTableName(); }, true,
                        "modDatabaseSchemaUtilities::QuickSortTables");
}

void QuickSortViews(CSchemaObjectList<CView>& views, int32_t low, int32_t high)
{
    QuickSortCollection(views, low, high, [](const CView& view) { return view.strViewName(); }, false,
                        "modDatabaseSchemaUtilities::QuickSortViews");
}

void QuickSortCommentsText(CSchemaObjectList<CComment>& comments, int32_t low, int32_t high)
{
    QuickSortCollection(comments, low, high, [](const CComment& comment) { return comment.clsColumn(); }, false,
                        "modDatabaseSchemaUtilities::QuickSortCommentsText");
}

void QuickSortCommentsTitle(CSchemaObjectList<CComment>& comments, int32_t low, int32_t high)
{
    try {
        if (comments.Count() == 0 || low >= high)
            return;
        if (low < 1 || high > comments.Count())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        // A stable sort of the positions, so equal titles keep their order;
        // the collection is then brought into that order by exchanges.
        const std::vector<QString> keys =
            ReadKeys(comments, [](const CComment& comment) { return comment.strCommentTitle(); });
        std::vector<int32_t> order(size_t(high - low) + 1);
        std::iota(order.begin(), order.end(), low);
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int32_t a, int32_t b) { return keys[size_t(a)] < keys[size_t(b)]; });
        // where[p]: the position now holding the comment first found at p;
        // at[q]: the first position of the comment now at q.
        std::vector<int32_t> where(size_t(comments.Count()) + 1);
        std::vector<int32_t> at(size_t(comments.Count()) + 1);
        std::iota(where.begin(), where.end(), 0);
        std::iota(at.begin(), at.end(), 0);
        for (int32_t target = low; target <= high; ++target) {
            const int32_t wanted = order[size_t(target - low)];
            const int32_t from = where[size_t(wanted)];
            if (from != target) {
                comments.Swap(target, from);
                const int32_t displaced = at[size_t(target)];
                where[size_t(displaced)] = from;
                at[size_t(from)] = displaced;
                where[size_t(wanted)] = target;
                at[size_t(target)] = wanted;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaUtilities::QuickSortCommentsTitle"));
    }
}

bool SortCommentsAlphabetically(CSchemaObjectList<CComment>& comments)
{
    try {
        const int32_t count = comments.Count();
        if (count == 0)
            return true;
        QuickSortCommentsText(comments, 1, count);
        UserInterface().ProcessEvents();
        QuickSortCommentsTitle(comments, 1, count);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaUtilities::SortCommentsAlphabetically"));
        return false;
    }
}
