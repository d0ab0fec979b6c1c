#pragma once
// The schema explorer's tree: thirteen kind folders, object nodes loaded only
// while their folder is open, the whole-tree rebuild and one-folder reload,
// and the add, rename and remove notifications the document sends. The
// explorer object holds its window's tree and hands it to the procedures;
// the document asks for that object only while it has a window and is not
// deleting its selection, so a snapshot leaves the tree alone.

#include "CTreeView.h"
#include "ISchemaExplorer.h"

#include <QString>
#include <cstdint>

class CDatabaseSchema;
class frmDatabaseSchema;

// The explorer object of a document window: what the document sees of its
// tree. Each call runs the same-named procedure below on the tree with the
// window's document.
class CSchemaExplorer : public ISchemaExplorer {
public:
    CSchemaExplorer(frmDatabaseSchema& window, CTreeView* tree) : m_window(window), m_tree(tree) {}
    bool AddSchemaExplorerObjectName(int32_t kind, int32_t objectID, const QString& name, bool select) override;
    bool UpdateSchemaExplorerObjectName(int32_t kind, int32_t objectID, const QString& name, bool select) override;
    bool RemoveSchemaExplorerObject(int32_t kind, int32_t objectID) override;
    void LoadSchemaExplorer(bool keepSelection) override;
    void LoadSchemaExplorerNode(const QString& folderKey, bool keepSelection) override;

private:
    frmDatabaseSchema& m_window;
    CTreeView* m_tree;
};

namespace modSchemaExplorerUtilities {

// ---- Notifications ----
bool UpdateSchemaExplorerObjectName(CDatabaseSchema& document, CTreeView* tree, int32_t kind, int32_t objectID,
                                    const QString& name, bool select);
bool AddSchemaExplorerObjectName(CDatabaseSchema& document, CTreeView* tree, int32_t kind, int32_t objectID,
                                 const QString& name, bool select);
bool RemoveSchemaExplorerObject(CDatabaseSchema& document, CTreeView* tree, int32_t kind, int32_t objectID);

// ---- Loads ----
void LoadSchemaExplorer(CDatabaseSchema& document, CTreeView* tree, bool keepSelection);
void LoadSchemaExplorerNode(CDatabaseSchema& document, CTreeView* tree, const QString& folderKey, bool keepSelection);
void LoadSchemaExplorerObjects(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerCheckConstraints(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerComments(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerForeignKeys(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerFunctions(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerIndexes(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerRules(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerScripts(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerStoredProcedures(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerTables(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerTriggers(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerTypes(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerUniqueConstraints(CDatabaseSchema& document, CTreeView* tree);
void LoadSchemaExplorerViews(CDatabaseSchema& document, CTreeView* tree);
// Shows a still picture of the tree on its panel and hides the tree while
// the panel is shown; ShowSchemaExplorerTree ends it.
void FreezeSchemaExplorerDisplay(CTreeView* tree);
void ShowSchemaExplorerTree(CTreeView* tree);

// ---- Building blocks ----
QString BuildSchemaExplorerObjectNodeKey(int32_t kind, int32_t objectID);
// The kind a folder's Add acts on (the Scripts folder: the before script);
// 0 for a key that names no folder.
int32_t GetSchemaExplorerFolderKind(const QString& folderKey);
bool GetParentNodeKeyAndText(const CDatabaseSchema& document, int32_t kind, QString& folderKey, QString& folderText);
QString BuildParentNodeText(const QString& caption, int32_t count);
QTreeWidgetItem* PrepareParentNodeForLoad(CTreeView* tree, const QString& folderKey);

// ---- Node tests, action flags and node-level actions ----
// (modSchemaExplorerUtilitiesActions.cpp)
bool IsSchemaExplorerObjectNode(const QTreeWidgetItem* node, int32_t& objectID);
int32_t GetSchemaExplorerNodeObjectID(const QTreeWidgetItem* node);
// The six flags of the explorer's context menu for the node (null: none).
void ConfigureSchemaExplorerFunctinality(const CDatabaseSchema& document, const QTreeWidgetItem* node,
                                         bool& properties, bool& deleteObject, bool& gotoObject, bool& copy,
                                         bool& copyInsertStatement, bool& copySQL);
bool AddSchemaExplorerObject(CDatabaseSchema& document, const QTreeWidgetItem* node);
// The tree stands frozen while the object goes.
bool DeleteSchemaExplorerObject(CDatabaseSchema& document, CTreeView* tree, const QTreeWidgetItem* node);
void CopySchemaExplorerTableInsertStatement(CDatabaseSchema& document, const QTreeWidgetItem* node);
void CopySchemaExplorerObjectToClipboard(CDatabaseSchema& document, const QTreeWidgetItem* node);
void CopySchemaExplorerObjectSQL(CDatabaseSchema& document, const QTreeWidgetItem* node);
bool GotoSchemaExplorerObject(CDatabaseSchema& document, const QTreeWidgetItem* node);

} // namespace modSchemaExplorerUtilities
