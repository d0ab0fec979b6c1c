// The table's count of column names by key: filing, finding and removing
// under crowded hashes, and copies that share one list until either changes.

#include "CTable.h"
#include "modUtilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

QString NameKey(int32_t i)
{
    return SameTextKey(QStringLiteral("Column_") + QString::number(i));
}

// Each key's entry holds its number in the count, its place in the hint.
void ExpectHolds(const ColumnNameCounts& counts, const std::map<int32_t, uint32_t>& filed, int32_t keyCount,
                 const std::function<uint32_t(int32_t)>& hashOf)
{
    ASSERT_EQ(counts.size(), qsizetype(filed.size()));
    for (int32_t i = 0; i < keyCount; ++i) {
        SCOPED_TRACE(i);
        const ColumnNameCounts::Entry* entry = counts.Find(NameKey(i), hashOf(i));
        if (filed.count(i) == 0) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->key, NameKey(i));
        EXPECT_EQ(entry->lngCount, i + 1);
        EXPECT_EQ(entry->lngPositionHint, int32_t(filed.at(i)));
    }
}

} // namespace

// Keys filed under their own hashes, under one hash for all, under a few
// hashes that fill the last slots so their runs wrap past the first, and
// under two hashes in turn: every key is found as filed while keys are
// taken out in a scattered order (each removal moves others back in their
// run and the last entry into the removed one's place) and filed again.
TEST(ColumnNameCountsTest, KeysStayFoundThroughRemovalsUnderCrowdedHashes)
{
    constexpr int32_t KeyCount = 150;
    const struct {
        const char* shape;
        std::function<uint32_t(int32_t)> hashOf;
    } shapes[] = {
        {"own hashes", [](int32_t i) { return ColumnNameCounts::HashOf(NameKey(i)); }},
        {"one hash", [](int32_t) { return 7u; }},
        {"wrapping", [](int32_t i) { return 0xFFFFFFFFu - uint32_t(i % 3); }},
        {"two hashes", [](int32_t i) { return uint32_t(i % 2) * 0x10000u; }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.shape);
        for (const bool reserved : {false, true}) {
            SCOPED_TRACE(reserved);
            ColumnNameCounts counts;
            if (reserved)
                counts.reserve(KeyCount);
            std::map<int32_t, uint32_t> filed;
            for (int32_t i = 0; i < KeyCount; ++i) {
                const auto [entry, isNew] = counts.FindOrFile(NameKey(i), shape.hashOf(i));
                ASSERT_TRUE(isNew);
                EXPECT_EQ(entry->key, NameKey(i));
                EXPECT_EQ(entry->lngCount, 0);
                entry->lngCount = i + 1;
                entry->lngPositionHint = i + 1;
                filed[i] = uint32_t(i + 1);
            }
            ExpectHolds(counts, filed, KeyCount, shape.hashOf);
            // A key filed and taken back as the one filed last leaves the rest.
            const auto [extra, extraNew] = counts.FindOrFile(NameKey(KeyCount), shape.hashOf(KeyCount));
            ASSERT_TRUE(extraNew);
            extra->lngCount = KeyCount + 1;
            counts.RemoveLastFiled();
            ExpectHolds(counts, filed, KeyCount + 1, shape.hashOf);
            // Filing a key again finds its entry.
            const auto [again, againNew] = counts.FindOrFile(NameKey(40), shape.hashOf(40));
            EXPECT_FALSE(againNew);
            EXPECT_EQ(again->lngCount, 41);
            for (int32_t step = 0; step < KeyCount; step += 2) {
                const int32_t i = (step * 7) % KeyCount;
                counts.Remove(NameKey(i), shape.hashOf(i));
                filed.erase(i);
                // A key not held changes nothing.
                counts.Remove(NameKey(i), shape.hashOf(i));
                if (step % 20 == 0)
                    ExpectHolds(counts, filed, KeyCount, shape.hashOf);
            }
            ExpectHolds(counts, filed, KeyCount, shape.hashOf);
            for (int32_t i = 0; i < KeyCount; i += 3) {
                if (filed.count(i) != 0)
                    continue;
                const auto [entry, isNew] = counts.FindOrFile(NameKey(i), shape.hashOf(i));
                ASSERT_TRUE(isNew);
                entry->lngCount = i + 1;
                entry->lngPositionHint = 1000 + i;
                filed[i] = uint32_t(1000 + i);
            }
            ExpectHolds(counts, filed, KeyCount, shape.hashOf);
            counts.clear();
            ExpectHolds(counts, {}, KeyCount, shape.hashOf);
        }
    }
}

// A copy shares the list until one side writes: look-ups on either leave it
// shared, and a write, a removal, a filing or a clear on one side leaves
// the other as it was.
TEST(ColumnNameCountsTest, CopiesShareUntilEitherChanges)
{
    const auto hashOf = [](int32_t i) { return ColumnNameCounts::HashOf(NameKey(i)); };
    ColumnNameCounts original;
    std::map<int32_t, uint32_t> filed;
    for (int32_t i = 0; i < 20; ++i) {
        auto [entry, isNew] = original.FindOrFile(NameKey(i), hashOf(i));
        ASSERT_TRUE(isNew);
        entry->lngCount = i + 1;
        entry->lngPositionHint = i + 1;
        filed[i] = uint32_t(i + 1);
    }
    ColumnNameCounts copy = original;
    EXPECT_EQ(copy.Find(NameKey(3), hashOf(3)), original.Find(NameKey(3), hashOf(3)));

    copy.FindWritable(NameKey(3), hashOf(3))->lngPositionHint = 99;
    EXPECT_NE(copy.Find(NameKey(3), hashOf(3)), original.Find(NameKey(3), hashOf(3)));
    ExpectHolds(original, filed, 25, hashOf);
    EXPECT_EQ(copy.Find(NameKey(3), hashOf(3))->lngPositionHint, 99);

    ColumnNameCounts second = original;
    original.Remove(NameKey(5), hashOf(5));
    ExpectHolds(second, filed, 25, hashOf);
    auto [added, isNew] = second.FindOrFile(NameKey(22), hashOf(22));
    ASSERT_TRUE(isNew);
    added->lngCount = 23;
    added->lngPositionHint = 23;
    EXPECT_EQ(original.Find(NameKey(22), hashOf(22)), nullptr);
    std::map<int32_t, uint32_t> withoutFive = filed;
    withoutFive.erase(5);
    ExpectHolds(original, withoutFive, 25, hashOf);

    ColumnNameCounts third = original;
    original.clear();
    ExpectHolds(third, withoutFive, 25, hashOf);
    EXPECT_EQ(original.size(), 0);
}
