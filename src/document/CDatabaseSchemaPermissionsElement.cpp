// The permission templates in the document file: inside the
// DatabaseSchemaPermissions element one container per kind (function, stored
// procedure, table, view, each after a comment naming it), one element per
// row, and in each row its five rights and the grantee as child elements.
// Indentation and line ends are explicit text nodes. The readers match
// names in any letter case, pass over text and comments, log anything else
// and keep reading.

#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaPermissionsInternal.h"

#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

using textconstants::CRLF;
using textconstants::TAB;
using namespace permissionkinds;

namespace {

// Only text and comments are passed over without a word; CDATA sections and
// processing instructions among the children are unexpected.
bool IsPassedOver(const pugi::xml_node& node)
{
    // The writer puts both kinds between the elements itself: text nodes for indentation and line
    // ends, and a comment before each container. Logging them would report every file this class
    // saves.
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_comment;
}

// A node's name as the file spells it.
QString SpelledNodeName(const pugi::xml_node& node)
{
    switch (node.type()) {
    // A CDATA section has no name of its own in pugixml, so the log gets the DOM's name for it
    // instead of an empty one.
    case pugi::node_cdata:
        return QStringLiteral("#cdata-section");
    default:
        return NodeName(node);
    }
}

// Gives an empty string for anything but an element, which matches none of the names the readers
// compare with. A processing instruction does carry a name in pugixml, so without the type test
// one called strTo would be read as the grantee.
QString NameUpper(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element ? NodeNameUpper(node) : QString();
}

void ReportUnexpectedNode(const QString& header, const pugi::xml_node& node)
{
    WriteLog(header + CRLF + QStringLiteral("Unknown Node Type: ") + SpelledNodeName(node), true);
}

// Shared by the container reader and the row reader, so an unexpected node or a refused row is
// logged under the container's loader. Only an exception inside a row is reported under the row's
// own loader.
QString ContainerHeader(PermissionKind kind)
{
    return ClassName() + Text(Texts(kind).containerLoader) + QStringLiteral("().  Error.");
}

} // namespace

// ---- Writing ---------------------------------------------------------------------

bool CDatabaseSchemaPermissions::SavePermissionsToXML(pugi::xml_node parent, const QString& indentation)
{
    try {
        // With the parent at one tab, the containers stand at two, their rows at three and the
        // rights and grantee at four; each level below adds its own tab to the indentation it is
        // given.
        const QString containerIndentation = indentation + TAB;
        // The save call must stay on the left of the && in the loop: it then runs even when
        // written is already false. With the operands swapped, the first failure would skip all
        // later containers.
        bool written = true;
        // A failed container still lets the next ones be written.
        for (PermissionKind kind : AllPermissionKinds)
            written = SaveAllPermissionsToXML(kind, parent, containerIndentation) && written;
        m_blnDirty = false;
        return written;
    } catch (...) {
        ReportFailure(ClassName() + QStringLiteral("SavePermissionsToXML"));
        return false;
    }
}

bool CDatabaseSchemaPermissions::SaveAllPermissionsToXML(PermissionKind kind, pugi::xml_node parent,
                                                         const QString& indentation)
{
    // Singular for the execute-only kinds and plural for the others, matching the names of the
    // per-kind wrappers in the header. It is built outside the try block because the catch needs
    // it.
    const QString procedure = ClassName() + QStringLiteral("SaveAll") + Word(kind)
                              + (Texts(kind).executeOnly ? QStringLiteral("PermissionToXML")
                                                         : QStringLiteral("PermissionsToXML"));
    try {
        // A null pugixml handle accepts appends without complaint and writes nothing, so it is
        // raised here and ends in the catch as a reported failure.
        if (!parent)
            RaiseObjectNotSet();
        // The indentation comes before the line end, so it trails on the line being finished; the
        // indentation of the new line is passed separately to the calls that follow.
        AppendText(parent, indentation + CRLF);
        AppendCommentNode(parent, Word(kind) + QStringLiteral(" Permissions"), indentation);
        pugi::xml_node container = AppendNode(parent, Text(Texts(kind).container), QString(), indentation, true);
        if (!container)
            return false;
        bool written = true;
        for (const udtObjectPermission& permission : Rows(kind))
            written = SavePermissionXMLNode(container, indentation, permission, Text(Texts(kind).row)) && written;
        // The first text node ends the last row's line and the second indents the container's end
        // tag. Both are written for a kind without rows too, so an empty kind still has its
        // container in the file.
        AppendText(container, indentation + CRLF);
        AppendText(container, indentation);
        m_blnDirty = false;
        return written;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

// Takes the container's indentation, not the row's, and derives the two deeper levels from it. A
// child that cannot be written makes the result false, but the remaining children are still tried.
bool CDatabaseSchemaPermissions::SavePermissionXMLNode(pugi::xml_node container, const QString& indentation,
                                                       const udtObjectPermission& permission,
                                                       const QString& elementName)
{
    try {
        const QString rowIndentation = indentation + TAB;
        AppendText(container, rowIndentation + CRLF);
        pugi::xml_node row = AppendNode(container, elementName, QString(), rowIndentation, true);
        if (!row)
            return false;
        const QString childIndentation = rowIndentation + TAB;
        // All five rights are written, even those the kind forces off. The reader starts from
        // FullRightsRow, so a right left out would come back with that row's value, not as false.
        // The reader compares these names in upper case, so a renamed child has to be changed
        // there as well.
        const std::pair<const char*, QString> children[] = {
            {"blnDelete", FlagText(permission.blnDelete)}, {"blnExecute", FlagText(permission.blnExecute)},
            {"blnInsert", FlagText(permission.blnInsert)}, {"blnSelect", FlagText(permission.blnSelect)},
            {"blnUpdate", FlagText(permission.blnUpdate)}, {"strTo", permission.strTo},
        };
        bool written = true;
        for (const auto& [name, text] : children) {
            AppendText(row, childIndentation + CRLF);
            written = bool(AppendNode(row, QLatin1String(name), text, childIndentation, false)) && written;
        }
        AppendText(row, rowIndentation + CRLF);
        AppendText(row, rowIndentation);
        m_blnDirty = false;
        return written;
    } catch (...) {
        ReportFailure(ClassName() + QStringLiteral("SavePermissionXMLNode"));
        return false;
    }
}

// ---- Reading ---------------------------------------------------------------------

bool CDatabaseSchemaPermissions::LoadPermissionsFromXMLNode(pugi::xml_node element)
{
    try {
        // Emptying first makes a load replace the set instead of adding to it. A null element has
        // no children, so it leaves the set empty and still returns true.
        Clear();
        const QString header = ClassName() + QStringLiteral("LoadPermissionsFromXMLNode( ).  Error.");
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsPassedOver(child))
                continue;
            const QString name = NameUpper(child);
            bool known = false;
            for (PermissionKind kind : AllPermissionKinds) {
                if (name == Text(Texts(kind).container).toUpper()) {
                    // The container reader catches its own exceptions, so a failure there ends
                    // that container only and the next one is still read. A container that occurs
                    // twice appends to the same list, under the same limit.
                    LoadAllPermissionsFromXMLNode(kind, child);
                    known = true;
                    break;
                }
            }
            if (!known)
                ReportUnexpectedNode(header, child);
        }
        m_blnDirty = false;
        return true;
    } catch (...) {
        ReportFailure(ClassName() + QStringLiteral("LoadPermissionsFromXMLNode"));
        m_blnDirty = false;
        return false;
    }
}

void CDatabaseSchemaPermissions::LoadAllPermissionsFromXMLNode(PermissionKind kind, pugi::xml_node container)
{
    try {
        const QString rowName = Text(Texts(kind).row).toUpper();
        for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
            if (IsPassedOver(child))
                continue;
            if (NameUpper(child) != rowName) {
                ReportUnexpectedNode(ContainerHeader(kind), child);
                continue;
            }
            QString message;
            // Tested before each row against the rows stored so far, so refused rows take no
            // place: of 51 rows with the third refused, the last is still stored as number 50.
            // Returning here logs the limit once, not for each remaining row.
            if (!CanIAddAnotherPermission(kind, message)) {
                WriteLog(ContainerHeader(kind) + CRLF + message + CRLF + CRLF + QStringLiteral("The rest of the ")
                             + Word(kind) + QStringLiteral(" Permissions will not be loaded."),
                         true);
                return;
            }
            LoadPermissionFromXMLNode(kind, child);
        }
    } catch (...) {
        ReportFailure(ClassName() + Text(Texts(kind).containerLoader));
    }
}

void CDatabaseSchemaPermissions::LoadPermissionFromXMLNode(PermissionKind kind, pugi::xml_node element)
{
    try {
        // A right missing from the element keeps the value of this starting row. If a child occurs
        // twice, the later one wins.
        udtObjectPermission permission = FullRightsRow(kind);
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsPassedOver(child))
                continue;
            const QString name = NameUpper(child);
            // A right that is no truth value raises, and the row is left out.
            if (name == QLatin1String("BLNDELETE"))
                permission.blnDelete = ReadElementFlag(NodeText(child));
            else if (name == QLatin1String("BLNEXECUTE"))
                permission.blnExecute = ReadElementFlag(NodeText(child));
            else if (name == QLatin1String("BLNINSERT"))
                permission.blnInsert = ReadElementFlag(NodeText(child));
            else if (name == QLatin1String("BLNSELECT"))
                permission.blnSelect = ReadElementFlag(NodeText(child));
            else if (name == QLatin1String("BLNUPDATE"))
                permission.blnUpdate = ReadElementFlag(NodeText(child));
            else if (name == QLatin1String("STRTO"))
                permission.strTo = SuperTrim(NodeText(child));
            else
                ReportUnexpectedNode(ContainerHeader(kind), child);
        }
        // Validation changes the row before judging it, so the log below shows the normalised
        // values, not those in the file. A table row whose only right is execute loses it, has no
        // right left and is refused.
        if (!ValidatePermission(permission)) {
            WriteLog(ContainerHeader(kind) + CRLF + QStringLiteral("Invalid ") + Word(kind)
                         + QStringLiteral(" Permission: ") + CRLF + QStringLiteral(" - To: ") + permission.strTo
                         + CRLF + QStringLiteral(" - Delete: ") + FlagText(permission.blnDelete) + CRLF
                         + QStringLiteral(" - Execute: ") + FlagText(permission.blnExecute) + CRLF
                         + QStringLiteral(" - Insert: ") + FlagText(permission.blnInsert) + CRLF
                         + QStringLiteral(" - Select: ") + FlagText(permission.blnSelect) + CRLF
                         + QStringLiteral(" - Update: ") + FlagText(permission.blnUpdate),
                     true);
            return;
        }
        // Appended as read: loading marks nothing changed.
        Rows(kind).push_back(permission);
    } catch (...) {
        // Storing is the last step, so an exception in reading or validating leaves no partial row
        // behind. It stops here, and the container's loop goes on with the next row.
        ReportFailure(ClassName() + Text(Texts(kind).rowLoader));
    }
}
