// ForeignKey elements, with their tables and the unique constraints they may refer to.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckElements(data, size, {fuzz::Tables(), fuzz::UniqueConstraints(), fuzz::ForeignKeys()});
}
