#pragma once

// The memory of pugixml documents: the pages and buffers a document gives
// back are kept (up to KeptBytesLimit in all) for the next document, so that
// loading and saving a large document again does not touch fresh memory.
// modXMLUtilities installs Allocate and Deallocate as pugixml's memory
// functions before any document is made.

#include <cstddef>

namespace xmlmemory {
constexpr size_t KeptBytesLimit = size_t(96) << 20;
void* Allocate(size_t size);
void Deallocate(void* pointer);
// The bytes kept now, and giving them all back to the system.
size_t KeptBytes();
void ReleaseKeptBlocks();
} // namespace xmlmemory
