#pragma once
// The Add / Edit Foreign Key dialog. It works on values: the opener hands it
// copies of the key's tables, referenced key, properties record and column
// pairs, and reads the edited copies back after OK. Nothing in the document
// changes while it is open; it only reads tables, columns and constraints.
//
// Layout: frmAddEditForeignKey.ui (the two tables and the referenced key,
// the name frame, the pair list, the two cascade boxes, OK and Cancel).

#include "CLiveEditorForm.h"
#include "IKeyDialogs.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CDatabaseSchema;
class CListView;
class CObjectNameBoxes;
class CTable;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmAddEditForeignKey;
}

class frmAddEditForeignKey : public CLiveEditorForm, public IAddEditForeignKeyDialog {
    Q_OBJECT
public:
    explicit frmAddEditForeignKey(QWidget* parent = nullptr);
    ~frmAddEditForeignKey() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* sourceDocument, int32_t foreignKeyID, int32_t childTableID,
                       int32_t parentTableID, int32_t constraintID, const udtForeignKeyProperties& properties,
                       const ForeignKeyColumnList& columns, bool childLock) override;
    void GetFormValues(int32_t& childTableID, int32_t& parentTableID, int32_t& constraintID,
                       udtForeignKeyProperties& properties, ForeignKeyColumnList& columns) override;

    CTable* tblChildTable() const;
    CTable* tblParentTable() const;
    const udtForeignKeyProperties& Properties() const { return m_udtProperties; }
    const std::vector<udtForeignKeyColumn>& Pairs() const { return m_pairs; }
    int32_t lngConstraintID() const { return m_lngConstraintID; }

    // ---- handlers ----
    void cmbChildTable_Click();
    void cmbParentTable_Click();
    void cmbConstraints_Click();
    void SelectForeignKeyColumn();
    void chkUpdateCascade_Click();
    void chkDeleteCascade_Click();
    void LoadForeignKeyRootName();
    QString GetNewForeignKeyName() const;

    bool ValidData() override;

    // The controls, for the tests.
    QComboBox* cmbChildTable = nullptr;
    QComboBox* cmbParentTable = nullptr;
    QComboBox* cmbConstraints = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLineEdit* txtForeignKeyRootName = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QCheckBox* chkUseCustomName = nullptr;
    CListView* lvwColumns = nullptr;
    QCheckBox* chkUpdateCascade = nullptr;
    QCheckBox* chkDeleteCascade = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear();
    void LoadFormControls();
    void LoadChildList();
    void LoadParentList();
    void InitializeListView();
    void LoadForeignKeyProperties();
    void LoadConstraintList();
    void SelectReferencedConstraint();
    void LoadConstraintColumns();
    void DisplayForeignKeyColumns();
    void UpdateForeignKeyNameInCaption();
    void CascadeClicked(QCheckBox* box, bool& field, const QString& title);
    CTable* TableOf(int32_t tableID) const;

    std::unique_ptr<Ui::frmAddEditForeignKey> m_ui;
    int32_t m_lngChildTableID = 0;
    int32_t m_lngParentTableID = 0;
    int32_t m_lngConstraintID = 0;
    udtForeignKeyProperties m_udtProperties;
    std::vector<udtForeignKeyColumn> m_pairs;   // in order, 0-based
    bool m_blnChildLock = false;
    std::unique_ptr<CObjectNameBoxes> m_names;
};
