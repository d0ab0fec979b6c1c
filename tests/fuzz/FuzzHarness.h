#pragma once
// The shared harness of the reader fuzz targets. Every target reads its
// input, saves what it read, reads those bytes again into fresh state and
// saves once more; the two saves must be byte-identical, else the target
// prints both and aborts. A reader that refuses the input ends the run.
//
// A new target is one file under targets/ holding LLVMFuzzerTestOneInput;
// a new kind of document element is one ElementKind (below) that the
// target lists after the kinds its elements refer to.

#include "modXMLUtilities.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class CDatabaseSchema;

namespace fuzz {

// The program folders are taken as the caller set them (the corpus replay
// of the tests prepares the test environment); call before the first input.
// Without it the first input makes a fresh temporary folder for them.
void UsePreparedEnvironment();

// Reads the bytes into fresh state and gives back what that state saves,
// or nothing when the reader refuses them.
using ReadAndSave = std::function<std::optional<QByteArray>(const QByteArray& input)>;

// Read, save, read, save; aborts when the second save differs from the first.
int CheckSecondSaveIsIdentical(const uint8_t* data, size_t size, const ReadAndSave& readAndSave);
// The same, with a first read of its own (a paste into a document, say)
// whose save is then read as saved bytes are.
int CheckSecondSaveIsIdentical(const uint8_t* data, size_t size, const ReadAndSave& firstReadAndSave,
                               const ReadAndSave& readAndSave);

// The bytes as a document file, opened into a new document and saved as a
// file; nothing when the file is refused.
std::optional<QByteArray> OpenAndSaveDocument(const QByteArray& file);

// The bytes as the clipboard text pasted into a document holding the tables
// Customers (ID) and Orders (ID, CustomerID), then saved as a file; nothing
// when the paste is refused.
std::optional<QByteArray> PasteAndSaveDocument(const QByteArray& clipboardText);

// One kind of document element: the container it is read from and written
// to under the input's root element, and how the document reads and saves
// that container.
struct ElementKind {
    const char* container;
    std::function<void(CDatabaseSchema& document, const pugi::xml_node& container)> read;
    std::function<void(CDatabaseSchema& document, pugi::xml_node root)> save;
};

ElementKind Tables();
ElementKind Indexes();
ElementKind UniqueConstraints();
ElementKind ForeignKeys();
ElementKind Views();
ElementKind Triggers();
ElementKind StoredProcedures();
ElementKind Functions();
// The document's schema properties section (read and saved with a clock
// that stands still, so the save time is the same in both saves).
ElementKind SchemaProperties();

// The input is a document element holding containers of the given kinds;
// they are read into a new document in the order given and saved in it.
int CheckElements(const uint8_t* data, size_t size, std::initializer_list<ElementKind> kinds);

} // namespace fuzz
