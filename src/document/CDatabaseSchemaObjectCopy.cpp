// Copying one object of the schema explorer: its element as document XML
// (the clipboard text a paste reads back, holding that object alone) or its
// SQL under its banner. Copying changes no changed flag and leaves the
// paste counter alone.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSQLInternal.h"

#include "CClipboard.h"
#include "CComment.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CType.h"
#include "CView.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

namespace {

using textconstants::CRLF;
using textconstants::TAB;

// One object's section under the objects element: the banner, the
// container and the object's element as the document file writes it, its
// changed flag kept as it was.
template <typename T, typename Save>
bool AddObjectSection(const CDatabaseSchema& document, pugi::xml_node objects, int32_t objectID,
                      const QString& procedure, const QString& containerName,
                      int32_t (CDatabaseSchema::*lookup)(int32_t) const, T* (CDatabaseSchema::*itemAt)(int32_t) const,
                      Save save)
{
    // Everything that can throw runs inside this block, so a failure in the lookup, the node
    // building or the writer is reported under the caller's procedure name and comes back as
    // false. Nodes already appended are not removed; the caller has to drop the XML it was
    // building.
    try {
        QString indentation = TAB;
        // Positions count from 1, and 0 means that no object has this ID. With a lookup result of
        // 3 the object comes from itemAt(3); with 0 itemAt is not called, the pointer stays null
        // and the raise below turns the unknown ID into a reported false.
        const int32_t position = (document.*lookup)(objectID);
        T* object = position > 0 ? (document.*itemAt)(position) : nullptr;
        if (!object)
            RaiseObjectNotSet();
        // The object is resolved before this point, so an unknown ID leaves no banner or empty
        // container under the objects element.
        CreateSectionHeader(objects, containerName, indentation);
        pugi::xml_node container = AppendNode(objects, containerName, QString(), indentation, true);
        if (!container)
            RaiseObjectNotSet();
        // Read before the writer runs and put back after it, because a copy must not make an
        // edited object look saved, or the reverse. An object that was changed when the copy began
        // is still changed when it ends, whatever the writer does to the flag.
        const bool dirty = object->blnDirty();
        // A writer that fails reports it itself; the element goes as far as
        // it was written.
        save(*object, container, indentation);
        object->setBlnDirty(dirty);
        // The line break and indentation become the container's last text, which puts its closing
        // tag on a line of its own below the object's element.
        AppendText(container, CRLF);
        AppendText(container, indentation);
        // True means that the object was found and its writer returned without throwing. The
        // writer's own result is not looked at, so true does not promise a complete element.
        return true;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

} // namespace

// Builds a complete schema document in a local XMLDocument, adds the single object to it and puts
// the serialized text on the clipboard. Failures are reported here and not passed on, so the
// caller gets no sign of whether anything was copied.
void CDatabaseSchema::CopySchemaObjectToClipboard(int32_t kind, int32_t objectID)
{
    try {
        // Cleared before any work, so an unknown ID, a kind that cannot be copied or a failure
        // halfway leaves an empty clipboard and not the previous copy, which a paste could mistake
        // for this one.
        CClipboard::Clear();
        XMLDocument document;
        InitializeXMLDocumentForSchema(document);
        pugi::xml_node root = document.doc().document_element();
        if (!root)
            RaiseObjectNotSet();
        AppendText(root, CRLF + CRLF);
        // Added before the kind is checked. For a kind that is refused the element stays empty and
        // disappears with the local document, since nothing is serialized unless the next call
        // returns true.
        pugi::xml_node objects = AppendNode(root, QStringLiteral("DatabaseSchemaObjects"), QString(), TAB, true);
        if (DocumentSQL::AddSchemaObjectXMLNode(*this, document, objects, kind, objectID)) {
            const QString text = SuperTrim(document.ToString());
            if (!text.isEmpty())
                CClipboard::SetText(text);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopySchemaObjectToClipboard"));
    }
    // A block of its own, so the cut, copy and paste commands are brought up to date even when the
    // copy above failed. The clipboard may have been emptied by then, so their state can need
    // refreshing either way.
    try {
        ConfigureCutCopyPastFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopySchemaObjectToClipboard"));
    }
}

// Picks the section writer for the kind and, once it succeeds, adds the white space that closes
// the surrounding elements. False covers a refused kind, an unknown ID and a failure alike, and
// the XML is then not fit to be used.
bool DocumentSQL::AddSchemaObjectXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects, int32_t kind,
                                             int32_t objectID)
{
    try {
        bool written = false;
        switch (kind) {
        case enuSchemaObjectComment:
            written = AddCommentXMLNode(document, xml, objects, objectID);
            break;
        case enuSchemaObjectFunction:
            written = AddFunctionXMLNode(document, xml, objects, objectID);
            break;
        case enuSchemaObjectIndex:
            written = AddIndexXMLNode(document, xml, objects, objectID);
            break;
        case enuSchemaObjectRule:
            written = AddRuleXMLNode(document, xml, objects, objectID);
            break;
        case enuSchemaObjectStoredProcedure:
            written = AddStoredProcedureXMLNode(document, xml, objects, objectID);
            break;
        case enuSchemaObjectTable:
            written = AddTableXMLNode(document, xml, objects, objectID);
            break;
        case enuSchemaObjectType:
            written = AddTypeXMLNode(document, xml, objects, objectID);
            break;
        case enuSchemaObjectView:
            written = AddViewXMLNode(document, xml, objects, objectID);
            break;
        default:
            // Scripts, constraints, keys, triggers and the properties do not
            // travel alone.
            return false;
        }
        // Leaves before the closing white space is added; the failed section has already reported
        // its own error, so nothing more is reported here.
        if (!written)
            return false;
        // These texts follow the section's container: the first ends its line, the second indents
        // the closing tag of the objects element. The break added to the root then moves the
        // root's closing tag to a new line.
        AppendText(objects, TAB + CRLF);
        AppendText(objects, TAB);
        AppendText(xml.doc().document_element(), CRLF);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddSchemaObjectXMLNode"));
        return false;
    }
}

// Like its seven siblings, this supplies only what differs by kind: the container name, the lookup
// from ID to position, the accessor by position and the writer. The lookup and accessor must
// belong to the same kind, because the position from one is handed straight to the other.
bool DocumentSQL::AddCommentXMLNode(CDatabaseSchema& document, XMLDocument& /*xml*/, pugi::xml_node objects,
                                    int32_t commentID)
{
    return AddObjectSection(document, objects, commentID, QStringLiteral("CDatabaseSchema::AddCommentXMLNode"),
                            QStringLiteral("Comments"), &CDatabaseSchema::GetCommentIndexFromID,
                            &CDatabaseSchema::clsComment,
                            [](CComment& object, pugi::xml_node container, const QString& indentation) {
                                // The lambda gives writers with different names and parameters one
                                // common shape, which is what lets AddObjectSection serve all of
                                // them.
                                return object.SaveComment(container, indentation);
                            });
}

bool DocumentSQL::AddFunctionXMLNode(CDatabaseSchema& document, XMLDocument& /*xml*/, pugi::xml_node objects,
                                     int32_t functionID)
{
    return AddObjectSection(document, objects, functionID, QStringLiteral("CDatabaseSchema::AddFunctionXMLNode"),
                            QStringLiteral("Functions"), &CDatabaseSchema::GetFunctionIndexFromID,
                            &CDatabaseSchema::clsFunction,
                            [](CFunction& object, pugi::xml_node container, const QString& indentation) {
                                return object.SaveFunction(container, indentation);
                            });
}

bool DocumentSQL::AddIndexXMLNode(CDatabaseSchema& document, XMLDocument& /*xml*/, pugi::xml_node objects,
                                  int32_t indexID)
{
    return AddObjectSection(document, objects, indexID, QStringLiteral("CDatabaseSchema::AddIndexXMLNode"),
                            QStringLiteral("Indexes"), &CDatabaseSchema::GetIndexIndexFromID,
                            &CDatabaseSchema::clsIndex,
                            [](CIndex& object, pugi::xml_node container, const QString& indentation) {
                                return object.SaveIndex(container, indentation);
                            });
}

bool DocumentSQL::AddRuleXMLNode(CDatabaseSchema& document, XMLDocument& /*xml*/, pugi::xml_node objects,
                                 int32_t ruleID)
{
    return AddObjectSection(document, objects, ruleID, QStringLiteral("CDatabaseSchema::AddRuleXMLNode"),
                            QStringLiteral("Rules"), &CDatabaseSchema::GetRuleIndexFromID, &CDatabaseSchema::clsRule,
                            [](CRule& object, pugi::xml_node container, const QString& indentation) {
                                return object.SaveRule(container, indentation);
                            });
}

// The kind's procedure name is passed along so that a failure inside the shared template is still
// reported under this function.
bool DocumentSQL::AddStoredProcedureXMLNode(CDatabaseSchema& document, XMLDocument& /*xml*/, pugi::xml_node objects,
                                                int32_t storedProcedureID)
{
    return AddObjectSection(document, objects, storedProcedureID,
                            QStringLiteral("CDatabaseSchema::AddStoredProcedureXMLNode"),
                            QStringLiteral("StoredProcedures"), &CDatabaseSchema::GetStoredProcedureIndexFromID,
                            &CDatabaseSchema::clsStoredProcedure,
                            [](CStoredProcedure& object, pugi::xml_node container, const QString& indentation) {
                                return object.SaveStoredProcedure(container, indentation);
                            });
}

bool DocumentSQL::AddTableXMLNode(CDatabaseSchema& document, XMLDocument& /*xml*/, pugi::xml_node objects,
                                  int32_t tableID)
{
    return AddObjectSection(document, objects, tableID, QStringLiteral("CDatabaseSchema::AddTableXMLNode"),
                            QStringLiteral("Tables"), &CDatabaseSchema::GetTableIndexFromID,
                            &CDatabaseSchema::clsTable,
                            [](CTable& object, pugi::xml_node container, const QString& indentation) {
                                return object.SaveTable(container, indentation);
                            });
}

bool DocumentSQL::AddTypeXMLNode(CDatabaseSchema& document, XMLDocument& /*xml*/, pugi::xml_node objects,
                                 int32_t typeID)
{
    return AddObjectSection(document, objects, typeID, QStringLiteral("CDatabaseSchema::AddTypeXMLNode"),
                            QStringLiteral("Types"), &CDatabaseSchema::GetTypeIndexFromID, &CDatabaseSchema::clsType,
                            [](CType& object, pugi::xml_node container, const QString& indentation) {
                                return object.SaveType(container, indentation);
                            });
}

bool DocumentSQL::AddViewXMLNode(CDatabaseSchema& document, XMLDocument& /*xml*/, pugi::xml_node objects,
                                 int32_t viewID)
{
    // A view travelling alone stands first in its stack.
    return AddObjectSection(document, objects, viewID, QStringLiteral("CDatabaseSchema::AddViewXMLNode"),
                            QStringLiteral("Views"), &CDatabaseSchema::GetViewIndexFromID, &CDatabaseSchema::clsView,
                            [](CView& object, pugi::xml_node container, const QString& indentation) {
                                // The view writer takes one argument more than the others. The
                                // constant 1 replaces the position the view holds among the
                                // document's views, so a view in fifth place is also written as
                                // the first.
                                return object.SaveView(container, indentation, 1);
                            });
}

// The SQL counterpart of the XML copy, with the same sequence: clear, build, set, then refresh the
// commands. No XML document is involved, and the kinds accepted are decided by GetSchemaObjectSQL,
// not by the switch above.
void CDatabaseSchema::CopySchemaObjectSQLToClipboard(int32_t kind, int32_t objectID)
{
    try {
        CClipboard::Clear();
        const QString text = SuperTrim(DocumentSQL::GetSchemaObjectSQL(*this, kind, objectID, true));
        // Text that is empty after trimming is not set, so the clipboard stays cleared when the
        // object yields no SQL.
        if (!text.isEmpty())
            CClipboard::SetText(text);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopySchemaObjectSQLToClipboard"));
    }
    // Kept apart from the copy for the same reason as in the XML version: the commands must follow
    // the clipboard even after a failure.
    try {
        ConfigureCutCopyPastFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CopySchemaObjectSQLToClipboard"));
    }
}
