// The schema explorer's node tests, context-menu flags and the actions on
// one node: add, delete, the three copies and go-to.

#include "modSchemaExplorerUtilities.h"

#include "CDatabaseSchema.h"
#include "CSchemaKindTable.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

namespace {

QString ExplorerActionProcedure(const char* name)
{
    return QStringLiteral("modSchemaExplorerUtilities::") + QLatin1String(name);
}

// Takes the cases that raise no exception, a tag or key that no branch handles. It only logs, so
// each caller still decides what it returns afterwards.
void WriteExplorerActionError(const char* procedure, const QString& line)
{
    WriteLog(ExplorerActionProcedure(procedure) + QStringLiteral("().  Error.") + CRLF + line, true);
}

// A null node gives an invalid QVariant, which lets the readers below accept null without a test
// of their own: the text is then empty and the code 0.
QVariant ExplorerTag(const QTreeWidgetItem* node)
{
    return node ? node->data(0, CTreeView::TagRole) : QVariant();
}

QString ExplorerTagText(const QTreeWidgetItem* node)
{
    const QVariant tag = ExplorerTag(node);
    return tag.isValid() ? tag.toString() : QString();
}

// A tag that is not a number also gives 0, because QVariant::toInt returns 0 when it cannot
// convert.
int32_t ExplorerTagCode(const QTreeWidgetItem* node)
{
    return ExplorerTag(node).toInt();
}

// Goes by the tag's text, so a missing tag (empty text) is no script. The same two tags are shut
// out by IsSchemaExplorerObjectNode, so a node is never both an object and a script.
bool IsScriptNode(const QTreeWidgetItem* node)
{
    const QString tag = ExplorerTagText(node);
    return IsSameText(tag, QStringLiteral("2"), 0) || IsSameText(tag, QStringLiteral("1"), 0);
}

} // namespace

namespace modSchemaExplorerUtilities {

// The ID is whatever follows the last NUL character of the node's key: a key that ends in NUL and
// "42" gives 42. An empty key, a key without a NUL and an ending that is no number all give 0, so
// 0 means "no ID".
int32_t GetSchemaExplorerNodeObjectID(const QTreeWidgetItem* node)
{
    try {
        const QString key = CTreeView::Key(node);
        const int at = key.lastIndexOf(QChar(QChar::Null));
        if (key.isEmpty() || at < 0)
            return 0;
        return key.mid(at + 1).toInt();
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("GetSchemaExplorerNodeObjectID"));
        return 0;
    }
}

// Decides by the tag alone: it must be a number other than 1, 2 and 9. The ID comes from the key
// and does not affect the answer, so a true result can still carry objectID 0; a caller that needs
// a real ID has to test for it, as GotoSchemaExplorerObject does.
bool IsSchemaExplorerObjectNode(const QTreeWidgetItem* node, int32_t& objectID)
{
    objectID = 0;
    try {
        const QString tag = ExplorerTagText(node);
        bool numeric = false;
        // Only the success flag matters here; the converted number is dropped.
        tag.toDouble(&numeric);
        if (tag.isEmpty() || !numeric || IsSameText(tag, QStringLiteral("2"), 0)
            || IsSameText(tag, QStringLiteral("1"), 0) || IsSameText(tag, QStringLiteral("9"), 0))
            return false;
        objectID = GetSchemaExplorerNodeObjectID(node);
        return true;
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("IsSchemaExplorerObjectNode"));
        objectID = 0;
        return false;
    }
}

void ConfigureSchemaExplorerFunctinality(const CDatabaseSchema& document, const QTreeWidgetItem* node,
                                         bool& properties, bool& deleteObject, bool& gotoObject, bool& copy,
                                         bool& copyInsertStatement, bool& copySQL)
{
    // Cleared before anything can return or throw, so the caller's flags are defined on every
    // path.
    properties = deleteObject = gotoObject = copy = copyInsertStatement = copySQL = false;
    try {
        if (!node)
            return;
        int32_t objectID = 0;
        if (IsSchemaExplorerObjectNode(node, objectID)) {
            properties = true;
            copySQL = true;
            // Deleting hangs on the document's formatting lock, not on the kind, so it is settled
            // before the kind's row is looked up.
            deleteObject = !document.blnLockSchemaFormatting();
            // The row replaces the copySQL value set above. A tag without a row is logged and
            // keeps the three flags as they stand.
            if (const udtSchemaKindRow* row = SchemaKindRowOf(ExplorerTagCode(node))) {
                gotoObject = row->onDiagram;
                copy = row->copyable;
                copySQL = row->hasSQL;
                copyInsertStatement = row->kind == enuSchemaObjectTable;
            } else {
                WriteExplorerActionError("ConfigureSchemaExplorerFunctinality",
                                         QStringLiteral("Unrecongnized Tag: ") + ExplorerTagText(node));
            }
        } else if (IsScriptNode(node)) {
            // A script can be edited and its SQL copied; the other four flags stay false.
            properties = true;
            copySQL = true;
        }
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("ConfigureSchemaExplorerFunctinality"));
    }
}

// A top-level node is a folder and gives the kind through its key; a node below one gives it
// through its tag. Add on an object therefore adds another object of the same kind.
bool AddSchemaExplorerObject(CDatabaseSchema& document, const QTreeWidgetItem* node)
{
    try {
        if (!node)
            return false;
        int32_t kind = 0;
        if (!node->parent()) {
            kind = GetSchemaExplorerFolderKind(CTreeView::Key(node));
            if (kind == 0) {
                WriteExplorerActionError("AddSchemaExplorerObject",
                                         QStringLiteral("Unrecongnized Key: ") + CTreeView::Key(node));
            }
        } else {
            kind = ExplorerTagCode(node);
        }
        // The scripts are no kind of object: their folder edits them.
        if (kind == enuSchemaObjectAfterScript || kind == enuSchemaObjectBeforeScript)
            return document.EditBeforeAfterScripts(kind == enuSchemaObjectBeforeScript);
        if (const udtSchemaKindRow* row = SchemaKindRowOf(kind))
            return row->Add(document);
        WriteExplorerActionError("AddSchemaExplorerObject",
                                 QStringLiteral("Unrecongnized Tag: ") + ExplorerTagText(node));
        return false;
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("AddSchemaExplorerObject"));
        return false;
    }
}

// The node is tested before the tree is frozen, so a folder or script only beeps and the display
// stays as it was.
bool DeleteSchemaExplorerObject(CDatabaseSchema& document, CTreeView* tree, const QTreeWidgetItem* node)
{
    try {
        if (!node)
            return false;
        int32_t objectID = 0;
        if (!IsSchemaExplorerObjectNode(node, objectID)) {
            UserInterface().Beep();
            return false;
        }
        FreezeSchemaExplorerDisplay(tree);
        bool deleted = false;
        // The tag is read before the row's Delete runs and the node is not touched after it, since
        // the document's remove notification can take that node out of the tree.
        if (const udtSchemaKindRow* row = SchemaKindRowOf(ExplorerTagCode(node)))
            deleted = row->Delete(document, objectID);
        else
            WriteExplorerActionError("DeleteSchemaExplorerObject",
                                     QStringLiteral("Unrecongnized Tag: ") + ExplorerTagText(node));
        // Runs whether or not the delete succeeded; the result returned is still that of the
        // delete itself.
        document.UpdateAllReferenceNames(true, true, false);
        return deleted;
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("DeleteSchemaExplorerObject"));
        return false;
    }
}

void CopySchemaExplorerObjectToClipboard(CDatabaseSchema& document, const QTreeWidgetItem* node)
{
    try {
        int32_t objectID = 0;
        if (node && IsSchemaExplorerObjectNode(node, objectID))
            document.CopySchemaObjectToClipboard(ExplorerTagCode(node), objectID);
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("CopySchemaExplorerObjectToClipboard"));
    }
}

// The scripts have no object ID, so they go to the same document call with their tag as the kind
// and 0 as the ID. Folders and null do nothing.
void CopySchemaExplorerObjectSQL(CDatabaseSchema& document, const QTreeWidgetItem* node)
{
    try {
        if (!node)
            return;
        int32_t objectID = 0;
        if (IsSchemaExplorerObjectNode(node, objectID))
            document.CopySchemaObjectSQLToClipboard(ExplorerTagCode(node), objectID);
        else if (IsScriptNode(node))
            document.CopySchemaObjectSQLToClipboard(ExplorerTagCode(node), 0);
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("CopySchemaExplorerObjectSQL"));
    }
}

void CopySchemaExplorerTableInsertStatement(CDatabaseSchema& document, const QTreeWidgetItem* node)
{
    try {
        int32_t objectID = 0;
        if (!node || !IsSchemaExplorerObjectNode(node, objectID))
            return;
        const int32_t kind = ExplorerTagCode(node);
        if (kind == enuSchemaObjectTable)
            document.CopyInsertStatement(objectID);
        else if ((kind < enuSchemaObjectCheckConstraint || kind > enuSchemaObjectView)
                 || kind == enuSchemaObjectSchemaProperties)
            WriteExplorerActionError("CopySchemaExplorerTableInsertStatement",
                                     QStringLiteral("Unrecongnized Tag: ") + ExplorerTagText(node));
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("CopySchemaExplorerTableInsertStatement"));
    }
}

bool GotoSchemaExplorerObject(CDatabaseSchema& document, const QTreeWidgetItem* node)
{
    try {
        int32_t objectID = 0;
        // An object node whose key holds no usable ID is stopped here, before the document is
        // asked to go to it.
        if (!node || !IsSchemaExplorerObjectNode(node, objectID) || objectID <= 0)
            return false;
        int32_t kind = ExplorerTagCode(node);
        return document.SchemaGotoObject(objectID, kind);
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("GotoSchemaExplorerObject"));
        return false;
    }
}

} // namespace modSchemaExplorerUtilities
