#pragma once
// The "Generate SQL" dialog: where the generated SQL goes (Database, File or
// Notepad) with that output's settings, the target database with its Edit
// Target button, the drop-all choice, and the checkable tree of every
// object, script and permission kind, filled and preselected on the first
// activation. After OK, GetFormValues hands the generator the whole options
// record, read from the tree at that moment.
//
// Tree nodes: a key (parts joined by U+0000, an object's key ending in its
// ID), a tag (the object kind's code; "Tables" and "Views" on those two
// folders; none on other folders, sub-folders and permission nodes), a check
// box and a bold mark (something below is checked). Only the user's own
// check changes reach tvwSchemaObjects_NodeCheck: the dialog's changes run
// with the tree's signals blocked. A check change made with exactly Ctrl
// held on a table or view changes that node alone.
//
// Cancel, Esc and the close box never ask. The dialog ends itself with 2
// when it has no document or nothing to generate.
//
// Layout: frmGenerateSQL.ui (the output row, the Options frame with its
// three panels, the tree, Check / Uncheck All, OK and Cancel centred).
// Resizable with a maximize box; the tree takes the room.

#include "CDialogForm.h"
#include "IGenerateSQLDialogs.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CBusyCursor;
class CDatabaseSchema;
class CKeyPreview;
class CTable;
class CTreeView;
class QTreeWidgetItem;

namespace Ui {
class frmGenerateSQL;
}

class frmGenerateSQL : public CDialogForm, public IGenerateSQLDialog {
    Q_OBJECT
public:
    // The eleven ID lists, in the order the generator takes them: the order
    // of the table of kinds (CSchemaKindTable.h), each kind with a script.
    enum IDList : int {
        CheckConstraints, ForeignKeys, Functions, Indexes, Rules, StoredProcedures, Tables, Triggers, Types,
        UniqueConstraints, Views, IDListCount
    };

    explicit frmGenerateSQL(QWidget* parent = nullptr);
    ~frmGenerateSQL() override;

    // ---- the protocol ----
    void SetFormValues(CDatabaseSchema* document, int32_t generateTo, const QString& folder, const QString& fileName,
                       bool dropAllDatabaseObjects, const std::vector<int32_t>& tableIDs,
                       const std::vector<int32_t>& viewIDs, const std::vector<int32_t>& storedProcedureIDs,
                       const std::vector<int32_t>& functionIDs, bool includeBeforeScripts,
                       bool includeAfterScripts) override;
    void GetFormValues(udtGenerateSQLFormValues& values) const override;

    Ui::frmGenerateSQL* ui() const { return m_ui.get(); }
    CTreeView* tvwSchemaObjects() const;
    int16_t intShiftState() const { return m_intShiftState; }

    // ---- the frame ----
    void SetOutput(int32_t generateTo);
    void DisplayDatabaseTarget();
    bool ValidData() override;
    void btnOK_Click() override;
    void btnCancel_Click() override;
    void btnTargetDatabase_Click();
    void btnBrowse_Click();

    // ---- the tree ----
    void LoadSchemaObjects();
    void SelectSchemaObjects();
    void HandleNodeCheck(QTreeWidgetItem* node, bool ctrlClick);
    void HandleNodeUnCheck(QTreeWidgetItem* node, bool ctrlClick);
    void HandleChildNodeCheck(QTreeWidgetItem* node);
    bool AreAnyObjectsSelected() const;
    bool AreAllObjectsSelected() const;
    void ConfigureCheckAll();
    void tvwSchemaObjects_NodeCheck(QTreeWidgetItem* node);
    void chkCheckAll_Click();
    // The node's object ID when it is an object node.
    static bool IsObjectNode(const QTreeWidgetItem* node, int32_t& id);
    void GetSelectedObjects(std::array<std::vector<int32_t>, IDListCount>& lists) const;
    void GetSelectedPermissions(bool& functions, bool& procedures, bool& tables, bool& views) const;
    bool IsBeforeScriptChecked() const;
    bool IsAfterScriptChecked() const;

    // The minimum size in twips, both ways.
    static constexpr int32_t MinimumSizeTwips = 6000;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear();
    void WireControls();
    void LoadFormControls();
    bool Form_KeyDown(QKeyEvent* event);
    void SetBusy(bool busy) override;
    void ShowStillImage();
    void ShowTree();
    void WriteProgress(const QString& words, int32_t done, int32_t total);
    // checked: the node starts ticked (a preselected table or view and what
    // stands under it, ticked before it joins the tree).
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text, const QVariant& tag,
                             bool checked = false);
    // A node as AddNode makes it, not yet in the tree (for CTreeView::AddNodes).
    QTreeWidgetItem* MakeNode(const QString& key, const QString& text, const QVariant& tag, bool checked) const;
    // Whether the list of the preselection holds the ID.
    bool IsPreselected(int list, int32_t id) const;
    // The nodes of one owner's sub-folder, gathered and added in one step
    // when the owner changes or the pass ends (frmGenerateSQLTree.cpp).
    class CFolderBatch;
    QTreeWidgetItem* SubFolder(QTreeWidgetItem* owner, const QString& name);
    void SetNodeChecked(QTreeWidgetItem* node, bool checked);
    // Functions, rules, stored procedures and types: the kind's folder at the root.
    void LoadRootKind(int32_t kind);
    void LoadPermissions();
    void LoadScripts();
    void LoadTables();
    void LoadViews();
    void LoadCheckConstraints();
    void LoadForeignKeys();
    void LoadIndexes();
    void LoadTriggers();
    void LoadUniqueConstraints();
    void SelectTypesOfTables(const std::vector<int32_t>& tableIDs);
    bool IsScriptChecked(const QString& which) const;

    std::unique_ptr<Ui::frmGenerateSQL> m_ui;
    std::unique_ptr<CBusyCursor> m_busy;
    CKeyPreview* m_keys = nullptr;
    CDatabaseSchema* m_dbsSchema = nullptr;
    int32_t m_enuGenerateTo = 0;
    QString m_strFolder;
    QString m_strFileName;
    bool m_blnDropAll = false;
    bool m_blnBeforeScripts = false;
    bool m_blnAfterScripts = false;
    std::array<std::vector<int32_t>, IDListCount> m_lngIDs;
    int16_t m_intShiftState = 0;
    // The shift state of the input event on the tree that came last.
    int16_t m_intTreeInputShift = 0;
    bool m_blnHandlingNodeCheck = false;
    // What the progress box was last given.
    QString m_progressWords;
    int64_t m_progressPercentage = -1;
};
