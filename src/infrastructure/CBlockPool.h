#pragma once
// Allocation of small objects that are made and released by the ten
// thousand (the columns and indexes a document copy makes): blocks of one
// size are carved from large chunks and kept, once released, on a list of
// free blocks of the thread that releases them, for the next object of that
// size. Chunks are never handed back; a released block is reused, never
// freed. A class takes it through its own operator new and delete:
//
//     static void* operator new(std::size_t size) { return CBlockPool<sizeof(CX)>::Allocate(size); }
//     static void operator delete(void* block, std::size_t size) noexcept
//     {
//         CBlockPool<sizeof(CX)>::Release(block, size);
//     }
//
// Built with AddressSanitizer, every block is a plain new and delete, so
// that the sanitizer still watches each object.

#include <cstddef>
#include <cstdint>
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
    // life of the program.
    static FreeBlock* NewChunk()
    {
        auto* chunk = static_cast<unsigned char*>(::operator new(BlockSize * BlocksPerChunk));
        MapPages(chunk, BlockSize * BlocksPerChunk);
        FreeBlock* first = nullptr;
        for (std::size_t i = BlocksPerChunk; i-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + i * BlockSize);
            block->next = first;
            first = block;
        }
        return first;
    }

    // Asks the system for the whole pages of fresh memory at once, where it
    // can: linking the blocks writes to every page, and one request for all
    // of them costs far less than a fault on each. Nothing changes when the
    // system refuses, or when the pages are there already.
    static void MapPages(void* memory, std::size_t size) noexcept
    {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
        static const long pageSize = sysconf(_SC_PAGESIZE);
        if (pageSize <= 0)
            return;
        const auto page = std::uintptr_t(pageSize);
        const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(memory) + page - 1) / page * page;
        const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(memory) + size) / page * page;
        if (end > begin)
            (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
        (void)memory;
        (void)size;
#endif
    }
};
