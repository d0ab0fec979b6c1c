// StoredProcedure and Function elements, after the tables whose names they
// may take.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckElements(data, size, {fuzz::Tables(), fuzz::StoredProcedures(), fuzz::Functions()});
}
