// Trigger elements, with the tables and views they are on.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckElements(data, size, {fuzz::Tables(), fuzz::Views(), fuzz::Triggers()});
}
