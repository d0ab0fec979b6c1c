// The collection every kind of document object lives in: positions, the ID
// map through appends, removals and refills, live iteration, changed flags.

#include "CSchemaObjectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

struct ListItem {
    explicit ListItem(int32_t itemID) : id(itemID) {}
    int32_t id;
    bool dirty = false;
    int cleared = 0;
    // Counts the items alive, so that a test sees which ones were released.
    static inline int alive = 0;
    static inline int clears = 0;
    ListItem(const ListItem&) = delete;
    ~ListItem() { --alive; }
    void Clear()
    {
        ++cleared;
        ++clears;
    }
    bool blnDirty() const { return dirty; }
    void setBlnDirty(bool value) { dirty = value; }
};

std::unique_ptr<ListItem> Make(int32_t id)
{
    ++ListItem::alive;
    return std::make_unique<ListItem>(id);
}

} // namespace

template <>
struct SchemaObjectKind<ListItem> {
    static int32_t ID(const ListItem& item) { return item.id; }
};

namespace {

using List = CSchemaObjectList<ListItem>;

std::vector<int32_t> ListIDs(const List& list)
{
    std::vector<int32_t> ids;
    for (const ListItem* item : list)
        ids.push_back(item->id);
    return ids;
}

// The position a plain scan gives: the first item with the ID, 0 for none.
int32_t Scan(const List& list, int32_t id)
{
    for (int32_t i = 1; i <= list.Count(); ++i)
        if (list.Item(i)->id == id)
            return i;
    return 0;
}

TEST(SchemaObjectList, PositionsAndIDsFollowAppendsAndRemovals)
{
    List list;
    for (const int32_t id : {10, 20, 30, 40}) {
        const int32_t position = list.Append(Make(id));
        EXPECT_EQ(position, Scan(list, id));
    }
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Item(5), nullptr);
    EXPECT_EQ(list.Item(2)->id, 20);

    std::unique_ptr<ListItem> removed = list.RemoveAt(2);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->id, 20);
    EXPECT_EQ(list.RemoveAt(0), nullptr);
    EXPECT_EQ(list.RemoveAt(4), nullptr);
    EXPECT_EQ(ListIDs(list), (std::vector<int32_t>{10, 30, 40})) << "removal keeps the order";

    struct Case {
        int32_t id;
        int32_t index;
    };
    for (const Case c : {Case{10, 1}, Case{30, 2}, Case{40, 3}, Case{20, 0}, Case{0, 0}, Case{-1, 0}}) {
        EXPECT_EQ(list.IndexFromID(c.id), c.index) << c.id;
        int32_t index = -7;
        EXPECT_EQ(list.IsValidID(c.id, index), c.index > 0) << c.id;
        EXPECT_EQ(index, c.index > 0 ? c.index : -7) << "a failed lookup leaves the position alone";
    }
    EXPECT_EQ(list.Append(Make(50)), 4);
    EXPECT_EQ(list.IndexFromID(50), 4);
    EXPECT_EQ(list.IndexFromID(40), 3);
}

TEST(SchemaObjectList, TheFirstObjectOfAnIDAnswersForIt)
{
    List list;
    for (const int32_t id : {1, 7, 2, 7, 7})
        list.Append(Make(id));
    EXPECT_EQ(list.IndexFromID(7), 2);
    list.RemoveAt(2);
    EXPECT_EQ(list.IndexFromID(7), 3) << "the next object with the ID takes over";
    list.RemoveAt(4);
    EXPECT_EQ(list.IndexFromID(7), 3);
    list.RemoveAt(3);
    EXPECT_EQ(list.IndexFromID(7), 0);
}

TEST(SchemaObjectList, LookupsAgreeWithAScanThroughAnyMixOfChanges)
{
    // Removals from between others make the positions sparse; many lookups
    // make them consecutive again; both must answer as a scan does.
    std::mt19937 random(8);
    List list;
    List source;
    int32_t nextID = 1;
    for (int step = 0; step < 4000; ++step) {
        const int action = int(random() % 10);
        if (action < 4 || list.Count() == 0) {
            // Now and then an ID some object already has.
            const bool again = list.Count() > 0 && random() % 8 == 0;
            list.Append(Make(again ? list.Item(int32_t(random() % list.Count()) + 1)->id : nextID++));
        } else if (action < 6) {
            list.RemoveAt(int32_t(random() % list.Count()) + 1);
        } else if (action == 6 && random() % 20 == 0) {
            source.Clear();
            for (int i = int(random() % 12); i > 0; --i)
                source.Append(Make(int32_t(random() % nextID) + 1));
            list.RefillFrom(
                source, [](ListItem& own, const ListItem& from) { own.id = from.id; },
                [](const ListItem& from) { return Make(from.id); });
        } else {
            for (int look = 0; look < 5; ++look) {
                const int32_t id = int32_t(random() % (nextID + 2));
                ASSERT_EQ(list.IndexFromID(id), Scan(list, id)) << "step " << step << " id " << id;
            }
        }
    }
    list.Clear();
    source.Clear();
    EXPECT_EQ(ListItem::alive, 0);
}

TEST(SchemaObjectList, RefillKeepsTheObjectsAtPositionsBothHold)
{
    List list;
    for (const int32_t id : {1, 2, 3, 4})
        list.Append(Make(id));
    ListItem* first = list.Item(1);
    ListItem* second = list.Item(2);
    ListItem* third = list.Item(3);
    List snapshot;
    for (const int32_t id : {1, 9})
        snapshot.Append(Make(id));

    // While refilling, lookups see the ListIDs the objects hold at that moment.
    std::vector<int32_t> seen;
    list.RefillFrom(
        snapshot,
        [&](ListItem& own, const ListItem& from) {
            own.id = from.id;
            seen.push_back(list.IndexFromID(from.id));
        },
        [](const ListItem& from) { return Make(from.id); });
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list.Item(1), first);
    EXPECT_EQ(list.Item(2), second);
    EXPECT_EQ(ListIDs(list), (std::vector<int32_t>{1, 9}));
    EXPECT_EQ(list.IndexFromID(9), 2);
    EXPECT_EQ(list.IndexFromID(2), 0);
    EXPECT_EQ(ListItem::alive, 4) << "the two surplus objects were released";
    (void)third;

    // A longer snapshot: the kept objects are refilled, new ones made, each
    // position reported once it holds its object.
    for (const int32_t id : {5, 6})
        snapshot.Append(Make(id));
    std::vector<int32_t> positions;
    list.RefillFrom(
        snapshot, [](ListItem& own, const ListItem& from) { own.id = from.id; },
        [](const ListItem& from) { return Make(from.id); },
        [&](int32_t position) { positions.push_back(list.Item(position)->id); });
    EXPECT_EQ(positions, (std::vector<int32_t>{1, 9, 5, 6}));
    EXPECT_EQ(list.Item(1), first);
    EXPECT_EQ(list.IndexFromID(6), 4);
    list.Clear();
    snapshot.Clear();
    EXPECT_EQ(ListItem::alive, 0);
}

TEST(SchemaObjectList, ObjectsClearThemselvesBeforeTheyAreReleased)
{
    List list;
    for (const int32_t id : {1, 2, 3})
        list.Append(Make(id));
    ListItem* kept = list.Item(1);
    List shorter;
    shorter.Append(Make(1));
    shorter.Append(Make(2));
    ListItem::clears = 0;
    list.RefillFrom(
        shorter, [](ListItem&, const ListItem&) {}, [](const ListItem& from) { return Make(from.id); });
    EXPECT_EQ(ListItem::clears, 1) << "the surplus object";
    EXPECT_EQ(kept->cleared, 0) << "a refilled object is not cleared";
    EXPECT_EQ(ListItem::alive, 4);
    list.Clear();
    EXPECT_EQ(ListItem::clears, 3);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.IndexFromID(1), 0);
    EXPECT_EQ(ListItem::alive, 2);
    shorter.Clear();
}

TEST(SchemaObjectList, IterationReadsTheLiveCollection)
{
    List list;
    for (const int32_t id : {1, 2, 3, 4, 5})
        list.Append(Make(id));
    // Removing the current object moves the next one into its place, as a
    // 1-based loop to the live count would see it.
    std::vector<int32_t> visited;
    int32_t position = 0;
    for (ListItem* item : list) {
        ++position;
        visited.push_back(item->id);
        if (item->id == 2)
            list.RemoveAt(position);
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 4, 5}));
    // Objects appended during the loop are visited; the loop ends at the count.
    visited.clear();
    for (ListItem* item : list) {
        visited.push_back(item->id);
        if (item->id == 5)
            list.Append(Make(6));
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 3, 4, 5, 6}));
    list.Clear();
}

TEST(SchemaObjectList, ChangedFlags)
{
    List list;
    EXPECT_FALSE(list.AnyChanged());
    for (const int32_t id : {1, 2, 3})
        list.Append(Make(id));
    EXPECT_FALSE(list.AnyChanged());
    list.Item(3)->dirty = true;
    EXPECT_TRUE(list.AnyChanged());
    list.Item(1)->dirty = true;
    list.ClearChanged();
    EXPECT_FALSE(list.AnyChanged());
    EXPECT_FALSE(list.Item(1)->dirty);
    list.Clear();
}

TEST(SchemaObjectList, CopiesAndRefillsAnswerLookupsAsAScanDoes)
{
    // A copy into an empty list takes over the source's map (shared until
    // either list changes it) unless a copied object came out with another
    // ID; a refill keeps the map when every position kept its ID. Each list
    // must go on answering as a scan does whatever happens to the others.
    std::mt19937 random(21);
    List list;
    std::vector<std::unique_ptr<List>> copies;
    int32_t nextID = 1;
    const auto check = [&](const List& checked, int step) {
        for (int look = 0; look < 4; ++look) {
            const int32_t id = int32_t(random() % (nextID + 2));
            ASSERT_EQ(checked.IndexFromID(id), Scan(checked, id)) << "step " << step << " id " << id;
        }
    };
    for (int step = 0; step < 3000; ++step) {
        const int action = int(random() % 12);
        List& target = copies.empty() || random() % 3 != 0 ? list : *copies[random() % copies.size()];
        if (action < 4 || target.Count() == 0) {
            const bool again = target.Count() > 0 && random() % 8 == 0;
            target.Append(Make(again ? target.Item(int32_t(random() % target.Count()) + 1)->id : nextID++));
        } else if (action < 6) {
            target.RemoveAt(int32_t(random() % target.Count()) + 1);
        } else if (action == 6) {
            auto copy = std::make_unique<List>();
            const bool otherID = random() % 6 == 0;
            copy->AppendCopiesOf(list, [&](const ListItem& item) {
                return Make(otherID && item.id % 3 == 0 ? item.id + 1 : item.id);
            });
            if (copies.size() == 3) {
                copies.front()->Clear();
                copies.erase(copies.begin());
            }
            copies.push_back(std::move(copy));
        } else if (action == 7 && !copies.empty()) {
            const List& from = *copies[random() % copies.size()];
            list.RefillFrom(
                from, [](ListItem& own, const ListItem& source) { own.id = source.id; },
                [](const ListItem& source) { return Make(source.id); });
        } else {
            check(list, step);
            for (const auto& copy : copies)
                check(*copy, step);
        }
    }
    list.Clear();
    for (const auto& copy : copies)
        copy->Clear();
    EXPECT_EQ(ListItem::alive, 0);
}

// A refill or a copy keeps the map it has when every object came out with
// the ID it is mapped under; the checks below change IDs where the map
// cannot see it coming: at a position both lists hold, after swaps and
// moves, in copies of lists that were themselves swapped.
TEST(SchemaObjectList, MapsKeptThroughRefillsAndCopiesFollowEveryIDChange)
{
    List list;
    for (const int32_t id : {1, 2, 3, 4})
        list.Append(Make(id));
    List snapshot;
    snapshot.AppendCopiesOf(list, [](const ListItem& item) { return Make(item.id); });
    ASSERT_TRUE(list.Swap(1, 4));
    ASSERT_TRUE(list.Move(2, 3));
    EXPECT_EQ(ListIDs(list), (std::vector<int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(list.IndexFromID(4), 1);
    EXPECT_EQ(snapshot.IndexFromID(4), 4) << "the copy's map is its own";

    // Same count, every ID moved: the refill must not keep the old map.
    list.RefillFrom(
        snapshot, [](ListItem& own, const ListItem& from) { own.id = from.id; },
        [](const ListItem& from) { return Make(from.id); });
    for (const int32_t id : {1, 2, 3, 4})
        EXPECT_EQ(list.IndexFromID(id), id) << id;

    // Same count, one ID new to both.
    snapshot.Item(2)->id = 20;
    list.RefillFrom(
        snapshot, [](ListItem& own, const ListItem& from) { own.id = from.id; },
        [](const ListItem& from) { return Make(from.id); });
    EXPECT_EQ(list.IndexFromID(20), 2);
    EXPECT_EQ(list.IndexFromID(2), 0);

    // A refill that changes nothing keeps answering.
    list.RefillFrom(
        snapshot, [](ListItem&, const ListItem&) {}, [](const ListItem& from) { return Make(from.id); });
    EXPECT_EQ(list.IndexFromID(20), 2);
    EXPECT_EQ(list.IndexFromID(4), 4);

    // A copy of a list whose objects were swapped, and a copy whose copier
    // gives one object another ID.
    ASSERT_TRUE(list.Swap(2, 3));
    List swappedCopy;
    swappedCopy.AppendCopiesOf(list, [](const ListItem& item) { return Make(item.id); });
    EXPECT_EQ(ListIDs(swappedCopy), (std::vector<int32_t>{1, 3, 20, 4}));
    for (const int32_t id : {1, 3, 20, 4})
        EXPECT_EQ(swappedCopy.IndexFromID(id), Scan(swappedCopy, id)) << id;
    List renumbered;
    renumbered.AppendCopiesOf(list, [](const ListItem& item) { return Make(item.id == 3 ? 30 : item.id); });
    EXPECT_EQ(renumbered.IndexFromID(30), 2);
    EXPECT_EQ(renumbered.IndexFromID(3), 0);
    renumbered.RemoveAt(1);
    EXPECT_EQ(renumbered.IndexFromID(30), 1);
    EXPECT_EQ(renumbered.IndexFromID(4), 3);

    list.Clear();
    snapshot.Clear();
    swappedCopy.Clear();
    renumbered.Clear();
    EXPECT_EQ(ListItem::alive, 0);
}

TEST(SchemaObjectList, SwapsMovesRefillsAndCopiesAnswerLookupsAsAScanDoes)
{
    std::mt19937 random(34);
    List list;
    std::vector<std::unique_ptr<List>> copies;
    int32_t nextID = 1;
    for (int step = 0; step < 4000; ++step) {
        const int action = int(random() % 14);
        List& target = copies.empty() || random() % 3 != 0 ? list : *copies[random() % copies.size()];
        const int32_t count = target.Count();
        if (action < 3 || count == 0) {
            const bool again = count > 0 && random() % 6 == 0;
            target.Append(Make(again ? target.Item(int32_t(random() % count) + 1)->id : nextID++));
        } else if (action < 5) {
            target.RemoveAt(int32_t(random() % count) + 1);
        } else if (action == 5) {
            target.Swap(int32_t(random() % count) + 1, int32_t(random() % count) + 1);
        } else if (action == 6) {
            target.Move(int32_t(random() % count) + 1, int32_t(random() % count) + 1);
        } else if (action == 7) {
            auto copy = std::make_unique<List>();
            const List& from = copies.empty() || random() % 2 ? list : *copies[random() % copies.size()];
            copy->AppendCopiesOf(from, [](const ListItem& item) { return Make(item.id); });
            if (copies.size() == 3) {
                copies.front()->Clear();
                copies.erase(copies.begin());
            }
            copies.push_back(std::move(copy));
        } else if (action == 8 && !copies.empty()) {
            // Most refills keep the count; some give a position another ID.
            const List& from = *copies[random() % copies.size()];
            const bool renumber = random() % 4 == 0;
            list.RefillFrom(
                from,
                [&](ListItem& own, const ListItem& source) {
                    own.id = renumber && source.id % 5 == 0 ? source.id + 1 : source.id;
                },
                [](const ListItem& source) { return Make(source.id); });
        } else {
            for (const List* checked : {&list, &target}) {
                for (int look = 0; look < 4; ++look) {
                    const int32_t id = int32_t(random() % (nextID + 2));
                    ASSERT_EQ(checked->IndexFromID(id), Scan(*checked, id)) << "step " << step << " id " << id;
                }
            }
        }
    }
    list.Clear();
    for (const auto& copy : copies)
        copy->Clear();
    EXPECT_EQ(ListItem::alive, 0);
}

// Room made ahead for appends: the lists that reserve, whether their map is
// their own, shared with a copy or empty, must go on answering as a scan does
// through duplicate IDs, removals, swaps, refills and clears, and a reserve
// for fewer objects than there are (or none) changes nothing.
TEST(SchemaObjectList, ReservedListsAnswerLookupsAsAScanDoes)
{
    struct Case {
        const char* name;
        int32_t reserveFirst;  // before any object; 0 for none
        bool fromCopy;         // the list is a copy that took the source's map over
        int32_t reserveAfter;  // once the objects are in (may be below the count)
    };
    const Case cases[] = {
        {"reserved empty list", 64, false, 0},
        {"copy reserving more", 0, true, 200},
        {"copy reserving fewer", 0, true, 3},
        {"reserve of none", 0, false, -5},
        {"reserved twice", 10, false, 300},
    };
    std::mt19937 random(55);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List source;
        for (const int32_t id : {5, 6, 5, 7, 8})
            source.Append(Make(id));
        List list;
        list.Reserve(c.reserveFirst);
        if (c.fromCopy)
            list.AppendCopiesOf(source, [](const ListItem& item) { return Make(item.id); });
        else
            for (const int32_t id : {5, 6, 5, 7, 8})
                list.Append(Make(id));
        list.Reserve(c.reserveAfter);
        EXPECT_EQ(list.IndexFromID(5), 1);
        int32_t nextID = 9;
        for (int step = 0; step < 600; ++step) {
            const int action = int(random() % 10);
            const int32_t count = list.Count();
            if (action < 5 || count == 0) {
                const bool again = count > 0 && random() % 5 == 0;
                list.Append(Make(again ? list.Item(int32_t(random() % count) + 1)->id : nextID++));
            } else if (action < 7) {
                list.RemoveAt(int32_t(random() % count) + 1);
            } else if (action == 7) {
                list.Swap(int32_t(random() % count) + 1, int32_t(random() % count) + 1);
            } else if (action == 8 && random() % 10 == 0) {
                list.RefillFrom(
                    source, [](ListItem& own, const ListItem& from) { own.id = from.id; },
                    [](const ListItem& from) { return Make(from.id); });
                list.Reserve(list.Count() + int32_t(random() % 40));
            } else {
                for (int look = 0; look < 4; ++look) {
                    const int32_t id = int32_t(random() % (nextID + 2));
                    ASSERT_EQ(list.IndexFromID(id), Scan(list, id)) << "step " << step << " id " << id;
                }
            }
        }
        // The source kept its own answers whatever the copy did.
        for (const int32_t id : {5, 6, 7, 8, 9})
            EXPECT_EQ(source.IndexFromID(id), Scan(source, id)) << id;
        list.Clear();
        list.Reserve(8);
        for (const int32_t id : {3, 3, 4})
            list.Append(Make(id));
        EXPECT_EQ(list.IndexFromID(3), 1);
        list.RemoveAt(1);
        EXPECT_EQ(list.IndexFromID(3), 1) << "the next object with the ID takes over";
        EXPECT_EQ(list.IndexFromID(4), 2);
        list.Clear();
        source.Clear();
    }
    EXPECT_EQ(ListItem::alive, 0);
}

// True when every ID, and the IDs either side of it, are found where a scan
// finds them; the first that is not is reported.
bool AnswersAsAScan(const List& list, const std::vector<int32_t>& ids, const char* when)
{
    std::unordered_map<int32_t, int32_t> first;
    for (int32_t i = list.Count(); i >= 1; --i)
        first[list.Item(i)->id] = i;
    for (const int32_t id : ids) {
        for (const uint32_t offset : {0u, 1u, 0xFFFFFFFFu}) {
            const int32_t asked = int32_t(uint32_t(id) + offset);
            const auto found = first.find(asked);
            const int32_t expected = found == first.end() ? 0 : found->second;
            const int32_t answer = list.IndexFromID(asked);
            if (answer != expected) {
                ADD_FAILURE() << when << ": ID " << asked << " found at " << answer << ", a scan finds it at "
                              << expected;
                return false;
            }
        }
    }
    return true;
}

// The map places IDs by their value: runs of consecutive IDs together, IDs
// sharing their last three bits from the same place, and a small table's
// runs wrap round its end. Whatever the pattern, every ID must be found
// where it stands through appends, removals in any order (each closing the
// gap it leaves in a run), appends again, and copies that took the map over
// and then went their own way.
TEST(SchemaObjectList, LookupsAgreeWithAScanForEveryPatternOfIDs)
{
    struct Case {
        const char* name;
        int64_t first;
        int64_t step;
        int32_t count;
    };
    const Case cases[] = {
        {"consecutive", 1, 1, 300},
        {"last three bits alike, a small table", 7, 8, 7},
        {"last three bits alike", 7, 8, 300},
        {"64 apart", 3, 64, 300},
        {"a million apart", -5, 1 << 20, 300},
        {"a quarter of the range apart", 1, int64_t(1) << 28, 15},
        {"negative", -1000, 1, 150},
        {"descending", 500, -1, 200},
        {"up to the largest", std::numeric_limits<int32_t>::max() - 99, 1, 100},
        {"from the smallest", std::numeric_limits<int32_t>::min(), 3, 100},
    };
    std::mt19937 random(13);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < c.count; ++i)
            ids.push_back(int32_t(uint32_t(uint64_t(c.first + c.step * i))));
        List list;
        for (const int32_t id : ids)
            list.Append(Make(id));
        ASSERT_TRUE(AnswersAsAScan(list, ids, "appended"));

        std::vector<int32_t> removed = ids;
        std::shuffle(removed.begin(), removed.end(), random);
        removed.resize(removed.size() * 2 / 3);
        for (size_t n = 0; n < removed.size(); ++n) {
            list.RemoveAt(list.IndexFromID(removed[n]));
            ASSERT_TRUE(AnswersAsAScan(list, ids, "removed")) << "after " << n + 1 << " removals";
        }
        std::shuffle(removed.begin(), removed.end(), random);
        for (const int32_t id : removed)
            list.Append(Make(id));
        ASSERT_TRUE(AnswersAsAScan(list, ids, "appended again"));

        List copy;
        copy.AppendCopiesOf(list, [](const ListItem& item) { return Make(item.id); });
        for (size_t n = 0; n < removed.size(); n += 2)
            copy.RemoveAt(copy.IndexFromID(removed[n]));
        copy.Append(Make(int32_t(uint32_t(ids.back()) + 1)));
        ASSERT_TRUE(AnswersAsAScan(copy, ids, "copy changed"));
        ASSERT_TRUE(AnswersAsAScan(list, ids, "source after its copy changed"));
        for (size_t n = 1; n < removed.size(); n += 2)
            list.RemoveAt(list.IndexFromID(removed[n]));
        ASSERT_TRUE(AnswersAsAScan(list, ids, "source changed"));
        ASSERT_TRUE(AnswersAsAScan(copy, ids, "copy after its source changed"));
        list.Clear();
        copy.Clear();
    }

    // A list of a few objects keeps its IDs in the smallest table, where
    // runs that reach its end go on at its start; removals there must close
    // the gap from either side of the end.
    std::vector<int32_t> pool;
    for (int i = 0; i < 48; ++i)
        pool.push_back(int32_t(random()));
    List few;
    for (int step = 0; step < 3000; ++step) {
        if (few.Count() == 0 || (few.Count() < 8 && random() % 2 == 0))
            few.Append(Make(pool[random() % pool.size()]));
        else
            few.RemoveAt(int32_t(random() % few.Count()) + 1);
        ASSERT_TRUE(AnswersAsAScan(few, pool, "a few objects")) << "step " << step;
    }
    few.Clear();
    EXPECT_EQ(ListItem::alive, 0);
}

TEST(SchemaObjectList, AppendCopiesKeepTheSourceOrder)
{
    List source;
    for (const int32_t id : {4, 2, 9})
        source.Append(Make(id));
    List copy;
    copy.Append(Make(1));
    copy.AppendCopiesOf(source, [](const ListItem& item) { return Make(item.id); });
    EXPECT_EQ(ListIDs(copy), (std::vector<int32_t>{1, 4, 2, 9}));
    EXPECT_NE(copy.Item(2), source.Item(1));
    EXPECT_EQ(copy.IndexFromID(9), 4);
    copy.Clear();
    source.Clear();
}

} // namespace
