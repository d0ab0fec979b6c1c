// The pool that columns and indexes take their blocks from: blocks held at
// the same time never overlap, each is aligned for any object and holds a
// whole object, a released block serves the next request of its size, and
// any other size is a plain allocation.

#include "CBlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

struct PooledRecord {
    char bytes[40];
};
using RecordPool = CBlockPool<sizeof(PooledRecord)>;

TEST(BlockPool, HeldBlocksAreDistinctAlignedAndWhole)
{
    // More than one chunk's worth, each filled to its last byte.
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < RecordPool::BlocksPerChunk * 2 + 3; ++i) {
        void* block = RecordPool::Allocate(sizeof(PooledRecord));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        std::memset(block, int(i % 251), sizeof(PooledRecord));
        blocks.push_back(block);
    }
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        EXPECT_TRUE(std::all_of(bytes, bytes + sizeof(PooledRecord), [&](unsigned char b) { return b == i % 251; }))
            << "block " << i << " was overwritten by a neighbour";
    }
    for (void* block : blocks)
        RecordPool::Release(block, sizeof(PooledRecord));
}

TEST(BlockPool, AReleasedBlockServesTheNextRequest)
{
    void* first = RecordPool::Allocate(sizeof(PooledRecord));
    RecordPool::Release(first, sizeof(PooledRecord));
    void* again = RecordPool::Allocate(sizeof(PooledRecord));
#if !defined(TABLEWRIGHT_PLAIN_BLOCKS)
    EXPECT_EQ(again, first);
#endif
    RecordPool::Release(again, sizeof(PooledRecord));
    RecordPool::Release(nullptr, sizeof(PooledRecord));
}

TEST(BlockPool, OtherSizesArePlainAllocations)
{
    // A class derived from a pooled one asks for more than the pool's size.
    void* larger = RecordPool::Allocate(sizeof(PooledRecord) * 3);
    ASSERT_NE(larger, nullptr);
    std::memset(larger, 7, sizeof(PooledRecord) * 3);
    RecordPool::Release(larger, sizeof(PooledRecord) * 3);
}

} // namespace
