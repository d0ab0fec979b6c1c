// View elements, with the tables they are built on.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckElements(data, size, {fuzz::Tables(), fuzz::Views()});
}
