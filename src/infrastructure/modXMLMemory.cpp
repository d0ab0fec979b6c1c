// The memory of pugixml documents, kept from one document for the next.

#include "modXMLMemory.h"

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
        if (size > std::numeric_limits<size_t>::max() - sizeof(Header) - LargeGranule)
            return nullptr;
        const size_t granule = size <= LargeBlock ? PageGranule : LargeGranule;
        const size_t capacity = (size + granule - 1) / granule * granule;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (Header* kept = TakeKept(size, capacity)) {
                Unpoison(kept);
                return kept + 1;
            }
        }
        auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + capacity));
        if (!header)
            return nullptr;
        header->capacity = capacity;
        return header + 1;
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
        std::free(header);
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
        for (Header* header : released) {
            Unpoison(header);
            std::free(header);
        }
    }

private:
    struct alignas(std::max_align_t) Header {
        size_t capacity;
    };
    static constexpr size_t PageGranule = size_t(4) << 10;
    static constexpr size_t LargeBlock = size_t(256) << 10;
    static constexpr size_t LargeGranule = size_t(64) << 10;

    Header* TakeKept(size_t size, size_t capacity)
    {
        if (capacity <= LargeBlock) {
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
