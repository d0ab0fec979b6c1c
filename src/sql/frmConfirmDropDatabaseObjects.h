#pragma once
// The Confirm Drop Database Objects dialog of generation into a database:
// on its first activation it looks every chosen object up in the live
// catalog (by name, as a string literal), sets the absent ones aside and
// lists the existing ones in a tree, one folder per kind, each object with
// its own box (a state image: only object nodes show one) and below it the
// catalog objects that hang on it (check constraints, foreign keys declared
// on it and those of other tables that reference it, indexes, triggers).
// The user unticks what must stay; OK hands back per kind the absent IDs
// and the ticked ones, ascending. Nothing existing: it ends with OK by
// itself. A closed connection: nothing is loaded and it ends with Cancel.
//
// Layout: frmConfirmDropDatabaseObjects.ui (the message, the tree over the
// loading text, "Check / Uncheck All", OK and Cancel). Fixed size.

#include "CDialogForm.h"
#include "IGenerateSQLDialogs.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class CBusyCursor;
class CDatabaseSchemaConnection;
class CTreeView;
class QTreeWidgetItem;

namespace Ui {
class frmConfirmDropDatabaseObjects;
}

class frmConfirmDropDatabaseObjects : public CDialogForm, public IConfirmDropDatabaseObjectsDialog {
    Q_OBJECT
public:
    explicit frmConfirmDropDatabaseObjects(QWidget* parent = nullptr);
    ~frmConfirmDropDatabaseObjects() override;

    void SetFormValues(CDatabaseSchema* document, CDatabaseSchemaConnection* connection,
                       const udtGenerateSQLFormValues& lists) override;
    void GetFormValues(udtGenerateSQLFormValues& lists) const override;

    CTreeView* tvwObjects() const;
    bool blnLoaded() const { return m_blnLoaded; }

    // Fills the tree from the catalog (the first activation runs it).
    void LoadFormValues();
    void btnOK_Click() override;
    void btnCancel_Click() override;
    void chkCheckAll_Click();
    // Toggles an object node's box (nothing for other nodes).
    void ToggleNode(QTreeWidgetItem* node);
    void CheckAllNodes();
    void UnCheckAllNodes();
    // Object nodes in all and unchecked.
    int32_t CountUnCheckedNodes(int32_t& total) const;
    // The state the "Check / Uncheck All" box shows for the tree.
    Qt::CheckState CheckAllState() const;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct udtKind;
    static const std::vector<udtKind>& Kinds();
    void Clear();
    void LoadKind(const udtKind& kind);
    // Whether the catalog holds the object, looked up under its owner (an
    // index on its table).
    bool IsHeld(const udtKind& kind, const QString& owner, const QString& name, const QString& table);
    void LoadObjectReferences(QTreeWidgetItem* node, const QString& owner, const QString& name);
    // The dependants the statement gives, or (keys 1) the keys declared on
    // the table, or (keys 2) the other tables' keys that reference it.
    void AddDependants(QTreeWidgetItem* node, const QString& sql, int32_t keys, const QString& keyOwner,
                       const QString& keyTable);
    void SetAllNodes(int32_t state);
    void ConfigureParentNode(QTreeWidgetItem* folder);
    void ConfigureCheckAllState();
    bool ValidateUserEntry(int32_t& result);
    void ParseSelectedObjects(udtGenerateSQLFormValues& lists) const;

    std::unique_ptr<Ui::frmConfirmDropDatabaseObjects> m_ui;
    std::unique_ptr<CBusyCursor> m_busy;
    CDatabaseSchema* m_dbsSchema = nullptr;
    CDatabaseSchemaConnection* m_connection = nullptr;
    udtGenerateSQLFormValues m_chosen;
    udtGenerateSQLFormValues m_absent;
    bool m_blnLoaded = false;
    bool m_blnToggling = false;
};

// The drop confirmation as the generation dialogs' factory gives it
// (CGenerateSQLDialogs::NewConfirmDropDatabaseObjects).
std::unique_ptr<IConfirmDropDatabaseObjectsDialog> NewConfirmDropDatabaseObjectsDialog();
