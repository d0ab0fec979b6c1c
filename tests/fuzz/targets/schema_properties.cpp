// The schema properties section of a document.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckElements(data, size, {fuzz::SchemaProperties()});
}
