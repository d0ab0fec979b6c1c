#pragma once
// Hints that memory is soon read or written. A loop over objects spread
// through the heap (a document's copy, its restore) asks for those a few
// steps ahead, so that their cache misses overlap instead of following one
// another. A hint changes no result; a compiler without one drops it.

#include <cstddef>

inline void PrefetchForRead(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 0);
#else
    (void)address;
#endif
}

inline void PrefetchForWrite(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 1);
#else
    (void)address;
#endif
}

// Within a loop over a list of owning pointers at position i that reads
// the objects themselves (a comparison): asks for the object well ahead.
template <typename Pointers>
void PrefetchObjectsAhead(const Pointers& objects, size_t i)
{
    constexpr size_t objectDistance = 16;
    if (i + objectDistance < objects.size())
        PrefetchForRead(objects[i + objectDistance].get());
}

// The same in a loop that copies the objects: asks also for the shared
// block of one nearer (whose object was asked for earlier) when the class
// names it (PrefetchShared).
template <typename Pointers>
void PrefetchAhead(const Pointers& objects, size_t i)
{
    constexpr size_t sharedDistance = 8;
    PrefetchObjectsAhead(objects, i);
    if constexpr (requires { objects[i]->PrefetchShared(); }) {
        if (i + sharedDistance < objects.size())
            objects[i + sharedDistance]->PrefetchShared();
    }
}

// Releases every object of a list of owning pointers in order, asking for
// those ahead as it goes, and empties the list.
template <typename Pointers>
void ReleaseAll(Pointers& objects)
{
    for (size_t i = 0; i < objects.size(); ++i) {
        PrefetchAhead(objects, i);
        objects[i].reset();
    }
    objects.clear();
}
