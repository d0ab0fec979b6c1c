// The permission templates of a document file: a DatabaseSchemaPermissions
// element with its four containers.
#include "CDatabaseSchemaPermissions.h"
#include "FuzzHarness.h"

// Parses the input as XML, loads its root element into a new CDatabaseSchemaPermissions and saves
// that under a DatabaseSchemaPermissions root for the double-save check; input that does not
// parse, load or save gives no bytes to compare.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckSecondSaveIsIdentical(data, size, [](const QByteArray& input) -> std::optional<QByteArray> {
        XMLDocument read;
        if (!read.LoadBytes(input))
            return std::nullopt;
        CDatabaseSchemaPermissions permissions;
        if (!permissions.LoadPermissionsFromXMLNode(read.doc().document_element()))
            return std::nullopt;
        XMLDocument saved;
        pugi::xml_node element = saved.doc().append_child("DatabaseSchemaPermissions");
        if (!permissions.SavePermissionsToXML(element, QString()))
            return std::nullopt;
        return saved.ToBytes();
    });
}
