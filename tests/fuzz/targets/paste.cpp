// Clipboard texts pasted into a document with two tables; the document saved
// after the paste is then opened and saved as a file.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckSecondSaveIsIdentical(data, size, fuzz::PasteAndSaveDocument, fuzz::OpenAndSaveDocument);
}
