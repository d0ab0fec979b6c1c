#pragma once
// The bytes an element was last written as, kept by the object it was
// written from (XMLWrittenElement and WriteKeptElement in modXMLUtilities.h);
// this header lets an object's data hold them without the XML helpers.

#include <memory>

struct XMLWrittenElement;
struct XMLWrittenElementDeleter {
    void operator()(XMLWrittenElement* element) const noexcept;
};
using KeptXMLElement = std::unique_ptr<XMLWrittenElement, XMLWrittenElementDeleter>;
