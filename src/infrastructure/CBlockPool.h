#pragma once
// Allocation of small objects that are made and released by the ten
// thousand (the columns and indexes a document copy makes): blocks of one
// size are carved from large chunks and kept, once released, on a list of
// free blocks of the thread that releases them, for the next object of that
// size. Chunks are never handed back; a released block is reused, never
// freed. A class takes it through its own operator new and delete, written
// in its declaration as
//
//     TABLEWRIGHT_POOLED_ALLOCATION(CX)
//
// A pooled class has no subclass: the pool's block size is the class's own.
//
// Built with AddressSanitizer, every block is a plain new and delete, so
// that the sanitizer still watches each object.
//
// The chunks of every pool are cut one after another from regions of large
// pages (largepages below), so that the first use of a chunk's memory costs
// one fault per large page rather than one per small page.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TABLEWRIGHT_PLAIN_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABLEWRIGHT_PLAIN_BLOCKS 1
#endif
#endif

// Memory mapped in regions that the system may back with large pages
// (2 MB on x86-64 Linux, where transparent huge pages are allowed for
// regions that ask for them). Touching fresh memory costs a fault per page,
// and on a virtual machine each fault is dear: a region of large pages
// faults once per LargePageSize. Where the system has no such pages, or
// refuses the advice, the region is ordinary memory.
namespace largepages {

constexpr std::size_t LargePageSize = std::size_t(2) << 20;

// A region of size bytes (rounded up to whole large pages) aligned to a
// large page, or nullptr when the system refuses it (or on systems without
// mmap). Given back with Unmap of the same size.
inline void* Map(std::size_t size) noexcept
{
#if defined(__linux__)
    if (size == 0 || size > SIZE_MAX / 2)
        return nullptr;
    size = (size + LargePageSize - 1) / LargePageSize * LargePageSize;
    // Mapped one large page longer, so that an aligned start lies within.
    const std::size_t mapped = size + LargePageSize;
    void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t begin = (first + LargePageSize - 1) / LargePageSize * LargePageSize;
    const std::uintptr_t end = begin + size;
    if (begin > first)
        (void)munmap(memory, begin - first);
    if (first + mapped > end)
        (void)munmap(reinterpret_cast<void*>(end), first + mapped - end);
#if defined(MADV_HUGEPAGE)
    (void)madvise(reinterpret_cast<void*>(begin), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(begin);
#else
    (void)size;
    return nullptr;
#endif
}

inline void Unmap(void* region, std::size_t size) noexcept
{
#if defined(__linux__)
    if (region && size)
        (void)munmap(region, (size + LargePageSize - 1) / LargePageSize * LargePageSize);
#else
    (void)region;
    (void)size;
#endif
}

// The whole small pages within [memory, memory + size), empty where there
// are none (or on systems without pages to ask about).
struct PageRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    std::uintptr_t page = 0;
    bool empty() const noexcept { return end <= begin; }
    void* start() const noexcept { return reinterpret_cast<void*>(begin); }
    std::size_t size() const noexcept { return empty() ? 0 : std::size_t(end - begin); }
};

inline PageRange WholePagesWithin(const void* memory, std::size_t size) noexcept
{
    PageRange range;
#if defined(__linux__)
    static const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return range;
    range.page = std::uintptr_t(pageSize);
    range.begin = (reinterpret_cast<std::uintptr_t>(memory) + range.page - 1) / range.page * range.page;
    range.end = (reinterpret_cast<std::uintptr_t>(memory) + size) / range.page * range.page;
#else
    (void)memory;
    (void)size;
#endif
    return range;
}

// Gives the advice for the whole small pages within [memory, memory + size)
// where the system takes it; nothing happens where it cannot.
inline void AdviseWholePages(void* memory, std::size_t size, int advice) noexcept
{
#if defined(__linux__)
    const PageRange range = WholePagesWithin(memory, size);
    if (!range.empty())
        (void)madvise(range.start(), range.size(), advice);
#else
    (void)memory;
    (void)size;
    (void)advice;
#endif
}

// Gives the memory of the whole small pages within [memory, memory + size)
// back to the system while the range stays mapped: the next touch finds
// zeroed pages.
inline void Discard(void* memory, std::size_t size) noexcept
{
#if defined(__linux__) && defined(MADV_DONTNEED)
    AdviseWholePages(memory, size, MADV_DONTNEED);
#else
    (void)memory;
    (void)size;
#endif
}

// Asks the system for the whole small pages within [memory, memory + size)
// at once: one request for all of them costs far less than a fault on each.
// Nothing changes when the system refuses, or when the pages are there
// already.
inline void Populate(void* memory, std::size_t size) noexcept
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    AdviseWholePages(memory, size, MADV_POPULATE_WRITE);
#else
    (void)memory;
    (void)size;
#endif
}

// size bytes aligned for any object, cut from the current region of large
// pages (a new one when the rest is too short; what is left of the old one
// stays unused). Never given back. nullptr when no region can be had or the
// size is not below a quarter of a large page.
inline void* TakeChunk(std::size_t size) noexcept
{
    constexpr std::size_t Alignment = alignof(std::max_align_t);
    if (size == 0 || size > LargePageSize / 4)
        return nullptr;
    size = (size + Alignment - 1) / Alignment * Alignment;
    static std::mutex mutex;
    static unsigned char* next = nullptr;
    static std::size_t left = 0;
    try {
        const std::lock_guard<std::mutex> lock(mutex);
        if (left < size) {
            constexpr std::size_t RegionSize = LargePageSize * 4;
            auto* region = static_cast<unsigned char*>(Map(RegionSize));
            if (!region)
                return nullptr;
            next = region;
            left = RegionSize;
        }
        unsigned char* chunk = next;
        next += size;
        left -= size;
        return chunk;
    } catch (...) {
        return nullptr;
    }
}

} // namespace largepages

template <std::size_t ObjectSize>
class CBlockPool {
public:
    // Every block is aligned for any object and large enough for the link
    // of the free list.
    static constexpr std::size_t Payload = ObjectSize < sizeof(void*) ? sizeof(void*) : ObjectSize;
    static constexpr std::size_t BlockSize =
        (Payload + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    static constexpr std::size_t BlocksPerChunk = 256;

    // A block for an object of the given size; any other size than the
    // pool's (a derived class) takes a plain allocation.
    static void* Allocate(std::size_t size)
    {
#if defined(TABLEWRIGHT_PLAIN_BLOCKS)
        return ::operator new(size);
#else
        if (size != ObjectSize)
            return ::operator new(size);
        FreeBlock*& head = Head();
        if (!head)
            head = NewChunk();
        FreeBlock* block = head;
        head = block->next;
        return block;
#endif
    }

    // Takes back a block Allocate gave for the given size.
    static void Release(void* block, std::size_t size) noexcept
    {
#if defined(TABLEWRIGHT_PLAIN_BLOCKS)
        ::operator delete(block, size);
#else
        if (!block)
            return;
        if (size != ObjectSize) {
            ::operator delete(block, size);
            return;
        }
        FreeBlock*& head = Head();
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = head;
        head = freed;
#endif
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    static FreeBlock*& Head()
    {
        thread_local FreeBlock* head = nullptr;
        return head;
    }

    // A new chunk's blocks, linked in address order; the chunk stays for the
    // life of the program. It comes from the regions of large pages, or,
    // where they are refused, from the heap with its pages asked for at once.
    static FreeBlock* NewChunk()
    {
        auto* chunk = static_cast<unsigned char*>(largepages::TakeChunk(BlockSize * BlocksPerChunk));
        if (!chunk) {
            chunk = static_cast<unsigned char*>(::operator new(BlockSize * BlocksPerChunk));
            // Linking the blocks writes to every page of the chunk.
            largepages::Populate(chunk, BlockSize * BlocksPerChunk);
        }
        FreeBlock* first = nullptr;
        for (std::size_t i = BlocksPerChunk; i-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + i * BlockSize);
            block->next = first;
            first = block;
        }
        return first;
    }
};

// The operator new and delete of a class whose objects come from its pool.
#define TABLEWRIGHT_POOLED_ALLOCATION(Class)                                                  \
    static void* operator new(std::size_t size) { return CBlockPool<sizeof(Class)>::Allocate(size); } \
    static void operator delete(void* block, std::size_t size) noexcept                       \
    {                                                                                         \
        CBlockPool<sizeof(Class)>::Release(block, size);                                      \
    }
