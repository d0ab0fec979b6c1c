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
// Fresh memory comes in large pages where the system gives them (see
// largepages in CBlockPool.h), so that its first use faults once per large
// page. A block of a large page or more (a file's bytes) is a region of its
// own, unmapped when it is not kept. Page-sized blocks are cut one after
// another from shared regions, up to RegionBytesLimit (two thirds of the
// limit) in all, then taken from the heap; a block cut from a region is
// always kept when given back (the regions never pass their limit), and the
// other blocks are kept within the rest of the limit. So that the kept
// blocks are there for the next document, nothing gives memory back while
// documents come and go: on a virtual machine a page given back and touched
// again costs far more than a fresh one. ReleaseKeptBlocks gives back the
// memory of the regions' blocks (which then wait as spares for requests of
// their capacity) and everything else.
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
            if (Header* cut = CutFromRegion(capacity)) {
                Unpoison(cut);
                return cut + 1;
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
            if (header->mapped == InRegion) {
                m_pages[header->capacity].push_back(header);
                m_keptBytes += header->capacity;
                m_keptInRegions += header->capacity;
                Poison(header);
                return;
            }
            if (m_keptBytes - m_keptInRegions + header->capacity <= xmlmemory::KeptBytesLimit - RegionBytesLimit) {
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
            m_keptInRegions = 0;
            for (Header*& header : released) {
                if (header->mapped != InRegion)
                    continue;
                try {
                    MakeSpare(header);
                } catch (...) {
                    GiveBack(header);
                }
                header = nullptr;
            }
        }
        for (Header* header : released) {
            if (header)
                GiveBack(header);
        }
    }

private:
    struct alignas(std::max_align_t) Header {
        size_t capacity;
        // How the block was had: NotMapped (the heap), InRegion (cut from a
        // shared region) or the length of its own region.
        size_t mapped;
    };
    static constexpr size_t NotMapped = 0;
    static constexpr size_t InRegion = std::numeric_limits<size_t>::max();
    // Page-sized blocks are cut one after another from regions of
    // RegionSize, up to RegionBytesLimit of regions in all; the rest of the
    // limit is for the other blocks kept.
    static constexpr size_t RegionSize = largepages::LargePageSize * 2;
    static constexpr size_t RegionBytesLimit = xmlmemory::KeptBytesLimit / 3 * 2;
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

    // A block cut from a shared region is never unmapped: its memory alone
    // goes back, and the block is lost to the lists (only when memory ran
    // out while it was being listed).
    static void GiveBack(Header* header)
    {
        Unpoison(header);
        if (header->mapped == NotMapped)
            std::free(header);
        else if (header->mapped == InRegion)
            largepages::Discard(header + 1, header->capacity);
        else
            largepages::Unmap(header, header->mapped);
    }

    // A spare block of the capacity, else a new one cut from the current
    // region (a new region when the rest is too short; the rest stays
    // unused) while the regions stay within their limit; nullptr otherwise.
    Header* CutFromRegion(size_t capacity)
    {
        if (const auto found = m_spares.find(capacity); found != m_spares.end() && !found->second.empty()) {
            Header* header = found->second.back();
            found->second.pop_back();
            return header;
        }
        const size_t stride = sizeof(Header) + capacity;
        if (m_regionLeft < stride) {
            if (m_regionBytes + RegionSize > RegionBytesLimit)
                return nullptr;
            auto* region = static_cast<unsigned char*>(largepages::Map(RegionSize));
            if (!region)
                return nullptr;
            m_regionBytes += RegionSize;
            m_regionNext = region;
            m_regionLeft = RegionSize;
        }
        auto* header = reinterpret_cast<Header*>(m_regionNext);
        m_regionNext += stride;
        m_regionLeft -= stride;
        header->capacity = capacity;
        header->mapped = InRegion;
        return header;
    }

    // A block cut from a region gives its memory back to the system and
    // waits as a spare, counted as nothing kept, for a request of its
    // capacity.
    void MakeSpare(Header* header)
    {
        std::vector<Header*>& spares = m_spares[header->capacity];
        spares.reserve(spares.size() + 1);
        Unpoison(header);
        largepages::Discard(header + 1, header->capacity);
        Poison(header);
        spares.push_back(header);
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
            if (header->mapped == InRegion)
                m_keptInRegions -= capacity;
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
    std::unordered_map<size_t, std::vector<Header*>> m_spares;
    unsigned char* m_regionNext = nullptr;
    size_t m_regionLeft = 0;
    size_t m_regionBytes = 0;
    size_t m_keptBytes = 0;       // every block kept
    size_t m_keptInRegions = 0;   // of which cut from shared regions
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
    try {
        KeptXMLBlocks::Instance().Release();
    } catch (...) {
        // Out of memory while listing the blocks: they stay kept.
    }
}
