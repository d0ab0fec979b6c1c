#pragma once
// The schema explorer's tree: thirteen kind folders, object nodes loaded only
// while their folder is open, the whole-tree rebuild and one-folder reload,
// and the add, rename and remove notifications the document sends. The
// explorer object hands its window's tree to the procedures; the document
// asks for that object only while it has a window and is not deleting its
// selection. The forms taking only a document reach the tree through the
// document, so a snapshot leaves the tree alone.

#include "CTreeView.h"
#include "ISchemaExplorer.h"

#include <QString>
#include <cstdint>

class CDatabaseSchema;
class frmDatabaseSchema;

// The explorer object of a document window: what the document sees of its
// tree. Each call runs the same-named procedure below with the window's
// document.
class CSchemaExplorer : public ISchemaExplorer {
public:
    explicit CSchemaExplorer(frmDatabaseSchema& window) : m_window(window) {}
    CTreeView* Tree() const;
    bool AddSchemaExplorerObjectName(int32_t kind, int32_t objectID, const QString& name, bool select) override;
    bool UpdateSchemaExplorerObjectName(int32_t kind, int32_t objectID, const QString& name, bool select) override;
    bool RemoveSchemaExplorerObject(int32_t kind, int32_t objectID) override;
    void LoadSchemaExplorer(bool keepSelection) override;
    void LoadSchemaExplorerNode(const QString& folderKey, bool keepSelection) override;

private:
    frmDatabaseSchema& m_window;
};

namespace modSchemaExplorerUtilities {

// The document's tree, or null (no window, a snapshot, a deletion running).
CTreeView* GetSchemaExplorerTree(const CDatabaseSchema& document);

// ---- Notifications ----
bool UpdateSchemaExplorerObjectName(CDatabaseSchema& document, int32_t kind, int32_t objectID,
                                    const QString& name, bool select);
bool AddSchemaExplorerObjectName(CDatabaseSchema& document, int32_t kind, int32_t objectID,
                                 const QString& name, bool select);
bool RemoveSchemaExplorerObject(CDatabaseSchema& document, int32_t kind, int32_t objectID);
bool UpdateSchemaExplorerObjectName(CDatabaseSchema& document, CTreeView* tree, int32_t kind, int32_t objectID,
                                    const QString& name, bool select);
bool AddSchemaExplorerObjectName(CDatabaseSchema& document, CTreeView* tree, int32_t kind, int32_t objectID,
                                 const QString& name, bool select);
bool RemoveSchemaExplorerObject(CDatabaseSchema& document, CTreeView* tree, int32_t kind, int32_t objectID);

// ---- Loads ----
void LoadSchemaExplorer(CDatabaseSchema& document, bool keepSelection);
void LoadSchemaExplorerNode(CDatabaseSchema& document, const QString& folderKey, bool keepSelection);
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
bool DeleteSchemaExplorerObject(CDatabaseSchema& document, const QTreeWidgetItem* node);
void CopySchemaExplorerTableInsertStatement(CDatabaseSchema& document, const QTreeWidgetItem* node);
void CopySchemaExplorerObjectToClipboard(CDatabaseSchema& document, const QTreeWidgetItem* node);
void CopySchemaExplorerObjectSQL(CDatabaseSchema& document, const QTreeWidgetItem* node);
bool GotoSchemaExplorerObject(CDatabaseSchema& document, const QTreeWidgetItem* node);

} // namespace modSchemaExplorerUtilities
