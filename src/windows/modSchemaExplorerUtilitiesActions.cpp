// The schema explorer's node tests, context-menu flags and the actions on
// one node: add, delete, the three copies and go-to.

#include "modSchemaExplorerUtilities.h"

#include "CDatabaseSchema.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

namespace {

QString ExplorerActionProcedure(const char* name)
{
    return QStringLiteral("modSchemaExplorerUtilities::") + QLatin1String(name);
}

void WriteExplorerActionError(const char* procedure, const QString& line)
{
    WriteLog(ExplorerActionProcedure(procedure) + QStringLiteral("().  Error.") + CRLF + line, true);
}

QVariant ExplorerTag(const QTreeWidgetItem* node)
{
    return node ? node->data(0, Qt::UserRole) : QVariant();
}

QString ExplorerTagText(const QTreeWidgetItem* node)
{
    const QVariant tag = ExplorerTag(node);
    return tag.isValid() ? tag.toString() : QString();
}

int32_t ExplorerTagCode(const QTreeWidgetItem* node)
{
    return ExplorerTag(node).toInt();
}

bool IsScriptNode(const QTreeWidgetItem* node)
{
    const QString tag = ExplorerTagText(node);
    return IsSameText(tag, QStringLiteral("2"), 0) || IsSameText(tag, QStringLiteral("1"), 0);
}

} // namespace

namespace modSchemaExplorerUtilities {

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

bool IsSchemaExplorerObjectNode(const QTreeWidgetItem* node, int32_t& objectID)
{
    objectID = 0;
    try {
        const QString tag = ExplorerTagText(node);
        bool numeric = false;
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
    properties = deleteObject = gotoObject = copy = copyInsertStatement = copySQL = false;
    try {
        if (!node)
            return;
        int32_t objectID = 0;
        if (IsSchemaExplorerObjectNode(node, objectID)) {
            properties = true;
            copySQL = true;
            deleteObject = !document.blnLockSchemaFormatting();
            switch (ExplorerTagCode(node)) {
            case enuSchemaObjectComment:
                gotoObject = true;
                copy = true;
                copySQL = false;
                break;
            case enuSchemaObjectForeignKey:
            case enuSchemaObjectView:
                gotoObject = true;
                copy = ExplorerTagCode(node) == enuSchemaObjectView;
                break;
            case enuSchemaObjectFunction:
            case enuSchemaObjectRule:
            case enuSchemaObjectStoredProcedure:
            case enuSchemaObjectType:
                copy = true;
                break;
            case enuSchemaObjectTable:
                gotoObject = true;
                copy = true;
                copyInsertStatement = true;
                break;
            case enuSchemaObjectCheckConstraint:
            case enuSchemaObjectIndex:
            case enuSchemaObjectTrigger:
            case enuSchemaObjectUniqueConstraint:
                break;
            default:
                WriteExplorerActionError("ConfigureSchemaExplorerFunctinality",
                                         QStringLiteral("Unrecongnized Tag: ") + ExplorerTagText(node));
                break;
            }
        } else if (IsScriptNode(node)) {
            properties = true;
            copySQL = true;
        }
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("ConfigureSchemaExplorerFunctinality"));
    }
}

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
        int32_t noTable = 0;
        switch (kind) {
        case enuSchemaObjectAfterScript: return document.EditBeforeAfterScripts(false);
        case enuSchemaObjectBeforeScript: return document.EditBeforeAfterScripts(true);
        case enuSchemaObjectCheckConstraint: return document.AddCheckConstraint(0);
        case enuSchemaObjectComment: return document.AddComment();
        case enuSchemaObjectForeignKey: return document.AddForeignKey(0, 0, false);
        case enuSchemaObjectFunction: return document.AddFunction();
        case enuSchemaObjectIndex: return document.AddIndex(0);
        case enuSchemaObjectRule: return document.AddRule();
        case enuSchemaObjectStoredProcedure: return document.AddStoredProcedure(noTable);
        case enuSchemaObjectTable: return document.AddTable(true);
        case enuSchemaObjectTrigger: return document.AddTrigger(0);
        case enuSchemaObjectUniqueConstraint: return document.AddUniqueConstraint(0);
        case enuSchemaObjectType: return document.AddType();
        case enuSchemaObjectView: return document.AddView(true);
        default:
            WriteExplorerActionError("AddSchemaExplorerObject",
                                     QStringLiteral("Unrecongnized Tag: ") + ExplorerTagText(node));
            return false;
        }
    } catch (...) {
        ReportFailure(ExplorerActionProcedure("AddSchemaExplorerObject"));
        return false;
    }
}

bool DeleteSchemaExplorerObject(CDatabaseSchema& document, const QTreeWidgetItem* node)
{
    try {
        if (!node)
            return false;
        int32_t objectID = 0;
        if (!IsSchemaExplorerObjectNode(node, objectID)) {
            UserInterface().Beep();
            return false;
        }
        FreezeSchemaExplorerDisplay(GetSchemaExplorerTree(document));
        bool ask = false;
        bool deleted = false;
        switch (ExplorerTagCode(node)) {
        case enuSchemaObjectCheckConstraint: deleted = document.DeleteCheckConstraint(objectID, false, true); break;
        case enuSchemaObjectComment: deleted = document.DeleteComment(objectID, ask, true); break;
        case enuSchemaObjectForeignKey: deleted = document.DeleteForeignKey(objectID, ask, true, true); break;
        case enuSchemaObjectFunction: deleted = document.DeleteFunction(objectID, false); break;
        case enuSchemaObjectIndex: deleted = document.DeleteIndex(objectID, false); break;
        case enuSchemaObjectRule: deleted = document.DeleteRule(objectID, false); break;
        case enuSchemaObjectStoredProcedure: deleted = document.DeleteStoredProcedure(objectID, false); break;
        case enuSchemaObjectTable: deleted = document.DeleteTable(objectID, ask, true, true); break;
        case enuSchemaObjectTrigger: deleted = document.DeleteTrigger(objectID, false); break;
        case enuSchemaObjectUniqueConstraint: deleted = document.DeleteUniqueConstraint(objectID, ask, true); break;
        case enuSchemaObjectType: deleted = document.DeleteType(objectID, false); break;
        case enuSchemaObjectView: deleted = document.DeleteView(objectID, ask, true); break;
        default:
            WriteExplorerActionError("DeleteSchemaExplorerObject",
                                     QStringLiteral("Unrecongnized Tag: ") + ExplorerTagText(node));
            break;
        }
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
