// Whole document files, opened and saved as the document window does.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckSecondSaveIsIdentical(data, size, fuzz::OpenAndSaveDocument);
}
