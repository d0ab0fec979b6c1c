// The memory of pugixml documents, kept from one document for the next.

#include "modXMLMemory.h"

#include "CBlockPool.h"

#include <cstdlib>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Blocks handed to pugixml, each behind a header that holds its capacity
// (the request rounded up). Blocks given back are kept by capacity:
// page-sized ones for any request of that capacity, large ones (a file's
// bytes) for a request that fills at least half of one. Under
// AddressSanitizer a kept block is poisoned, so that a use after the
// document let it go is still caught.
//
// A block of a large page or more (a file's bytes) is a region of large
// pages of its own where the system gives one (see largepages in
// CBlockPool.h): its first use faults once per large page. Smaller blocks,
// and large ones where no region can be had, come from the heap.
class KeptXMLBlocks {
public:
    static KeptXMLBlocks& Instance()
    {
        // Never destroyed: documents may be let go during static destruction.
        static KeptXMLBlocks* const blocks = new KeptXMLBlocks;
        return *blocks;
    }

    void* Allocate(size_t size)
    {
        if (size > std::numeric_limits<size_t>::max() / 2)
            return nullptr;
        if (size > LargeBlock)
            return AllocateLarge(size);
        const size_t capacity = (size + PageGranule - 1) / PageGranule * PageGranule;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (Header* kept = TakeKept(size, capacity)) {
                Unpoison(kept);
                return kept + 1;
            }
        }
        return FromHeap(capacity);
    }

    void Deallocate(void* pointer)
    {
        if (!pointer)
            return;
        Header* header = static_cast<Header*>(pointer) - 1;
        try {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_keptBytes + header->capacity <= xmlmemory::KeptBytesLimit) {
                if (header->capacity <= LargeBlock)
                    m_pages[header->capacity].push_back(header);
                else
                    m_large.push_back(header);
                m_keptBytes += header->capacity;
                Poison(header);
                return;
            }
        } catch (...) {
            // Not kept: given back below.
        }
        GiveBack(header);
    }

    size_t KeptBytes()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_keptBytes;
    }

    void Release()
    {
        std::vector<Header*> released;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            for (auto& [capacity, headers] : m_pages)
                released.insert(released.end(), headers.begin(), headers.end());
            released.insert(released.end(), m_large.begin(), m_large.end());
            m_pages.clear();
            m_large.clear();
            m_keptBytes = 0;
        }
        for (Header* header : released)
            GiveBack(header);
    }

private:
    struct alignas(std::max_align_t) Header {
        size_t capacity;
        // How the block was had: NotMapped (the heap) or the length of its
        // own region.
        size_t mapped;
    };
    static constexpr size_t NotMapped = 0;
    static constexpr size_t PageGranule = size_t(4) << 10;
    static constexpr size_t LargeBlock = size_t(256) << 10;
    static constexpr size_t LargeGranule = size_t(64) << 10;

    void* AllocateLarge(size_t size)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (Header* kept = TakeKept(size, 0)) {
                Unpoison(kept);
                return kept + 1;
            }
        }
        // A block of a large page or more is a region of its own; a smaller
        // one would leave most of its large page unused.
        const size_t regionSize =
            (sizeof(Header) + size + largepages::LargePageSize - 1) / largepages::LargePageSize
            * largepages::LargePageSize;
        void* region = sizeof(Header) + size >= largepages::LargePageSize ? largepages::Map(regionSize) : nullptr;
        if (region) {
            auto* header = static_cast<Header*>(region);
            header->capacity = regionSize - sizeof(Header);
            header->mapped = regionSize;
            return header + 1;
        }
        return FromHeap((size + LargeGranule - 1) / LargeGranule * LargeGranule);
    }

    static void* FromHeap(size_t capacity)
    {
        auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + capacity));
        if (!header)
            return nullptr;
        header->capacity = capacity;
        header->mapped = NotMapped;
        return header + 1;
    }

    static void GiveBack(Header* header)
    {
        Unpoison(header);
        if (header->mapped == NotMapped)
            std::free(header);
        else
            largepages::Unmap(header, header->mapped);
    }

    Header* TakeKept(size_t size, size_t capacity)
    {
        if (capacity != 0) {
            const auto found = m_pages.find(capacity);
            if (found == m_pages.end() || found->second.empty())
                return nullptr;
            Header* header = found->second.back();
            found->second.pop_back();
            m_keptBytes -= capacity;
            return header;
        }
        // The smallest kept block the request fills at least half of.
        auto best = m_large.end();
        for (auto it = m_large.begin(); it != m_large.end(); ++it) {
            const size_t kept = (*it)->capacity;
            if (kept >= size && kept / 2 <= size && (best == m_large.end() || kept < (*best)->capacity))
                best = it;
        }
        if (best == m_large.end())
            return nullptr;
        Header* header = *best;
        m_large.erase(best);
        m_keptBytes -= header->capacity;
        return header;
    }

    static void Poison(Header* header)
    {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_POISON_MEMORY_REGION(header + 1, header->capacity);
#else
        (void)header;
#endif
    }

    static void Unpoison(Header* header)
    {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_UNPOISON_MEMORY_REGION(header + 1, header->capacity);
#else
        (void)header;
#endif
    }

    std::mutex m_mutex;
    std::unordered_map<size_t, std::vector<Header*>> m_pages;
    std::vector<Header*> m_large;
    size_t m_keptBytes = 0;
};

} // namespace

void* xmlmemory::Allocate(size_t size)
{
    // pugixml answers a null block as being out of memory.
    try {
        return KeptXMLBlocks::Instance().Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void xmlmemory::Deallocate(void* pointer)
{
    KeptXMLBlocks::Instance().Deallocate(pointer);
}

size_t xmlmemory::KeptBytes()
{
    return KeptXMLBlocks::Instance().KeptBytes();
}

void xmlmemory::ReleaseKeptBlocks()
{
    KeptXMLBlocks::Instance().Release();
}
