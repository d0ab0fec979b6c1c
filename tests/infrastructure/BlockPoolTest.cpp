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

// Chunks are cut from regions of large pages: each is aligned for any
// object, wholly usable, apart from every other chunk, and a request too
// large to cut is refused (the pool then takes a heap chunk).
TEST(BlockPool, ChunksFromLargePageRegionsAreWholeAndApart)
{
    struct Chunk {
        unsigned char* bytes;
        std::size_t size;
    };
    std::vector<Chunk> chunks;
    // Sizes that leave a short rest, so that new regions are started.
    const std::size_t sizes[] = {40, 4096 + 8, largepages::LargePageSize / 4, 100000, 1};
    for (int round = 0; round < 12; ++round) {
        for (std::size_t size : sizes) {
            auto* chunk = static_cast<unsigned char*>(largepages::TakeChunk(size));
#if defined(__linux__)
            ASSERT_NE(chunk, nullptr) << size;
#endif
            if (!chunk)
                continue;
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(chunk) % alignof(std::max_align_t), 0u);
            std::memset(chunk, int(chunks.size() % 251), size);
            chunks.push_back({chunk, size});
        }
    }
    std::vector<Chunk> sorted = chunks;
    std::sort(sorted.begin(), sorted.end(), [](const Chunk& a, const Chunk& b) { return a.bytes < b.bytes; });
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(sorted[i - 1].bytes + sorted[i - 1].size, sorted[i].bytes) << "chunks overlap";
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const Chunk& chunk = chunks[i];
        EXPECT_TRUE(std::all_of(chunk.bytes, chunk.bytes + chunk.size, [&](unsigned char b) { return b == i % 251; }))
            << "chunk " << i << " was overwritten";
    }
    EXPECT_EQ(largepages::TakeChunk(largepages::LargePageSize / 4 + 1), nullptr);
    EXPECT_EQ(largepages::TakeChunk(0), nullptr);
}

// A region is aligned to a large page and usable to its last byte.
TEST(BlockPool, LargePageRegionsAreAlignedAndWhole)
{
    const std::size_t size = largepages::LargePageSize + 4096;
    auto* region = static_cast<unsigned char*>(largepages::Map(size));
#if !defined(__linux__)
    if (!region)
        GTEST_SKIP() << "no regions of large pages here";
#endif
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(region) % largepages::LargePageSize, 0u);
    std::memset(region, 0x5A, size);
    EXPECT_TRUE(std::all_of(region, region + size, [](unsigned char b) { return b == 0x5A; }));
    largepages::Unmap(region, size);
    EXPECT_EQ(largepages::Map(0), nullptr);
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
