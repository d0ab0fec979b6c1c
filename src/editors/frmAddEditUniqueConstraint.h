#pragma once
// The Add / Edit Unique Constraint dialog. It edits the live constraint of
// the live document: the table choice, every ticked column, the index type
// and each name part are applied to the constraint at once, and the
// opener's snapshot undoes them when the dialog ends without OK after a
// change. Its answers are the result (1 OK, 2 Cancel) and blnDirty.
//
// The dialog holds no pointer to the constraint: clsUniqueConstraint looks
// it up by ID at every use.
//
// Layout: frmAddEditUniqueConstraint.ui (the table, the name frame, the
// column check list, the index type, OK and Cancel).

#include "CLiveEditorForm.h"
#include "IKeyDialogs.h"

#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CObjectNameBoxes;
class CUniqueConstraint;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CListView;

namespace Ui {
class frmAddEditUniqueConstraint;
}

class frmAddEditUniqueConstraint : public CLiveEditorForm, public IAddEditUniqueConstraintDialog {
    Q_OBJECT
public:
    explicit frmAddEditUniqueConstraint(QWidget* parent = nullptr);
    ~frmAddEditUniqueConstraint() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t uniqueConstraintID) override;

    // The live constraint, looked up by ID; on failure result 2 and hide.
    CUniqueConstraint* clsUniqueConstraint();

    // ---- frame ----
    void LoadSelectedTableColumns(bool keepPosition);
    void LoadTableColumnList(bool autoSize);
    void LoadUniqueConstraintProperties();
    void lvwColumns_ItemCheck(int32_t row, bool checked);
    void lvwColumns_DblClick();
    void optIndexType_Click(int32_t index);
    void cmbTable_Click();
    // True while the table combo refuses a new choice (not greyed).
    bool blnTableLocked() const { return m_blnTableLocked; }

    // ---- name ----
    virtual void LoadUniqueConstraintName();
    QString GetNewUniqueConstraintName();
    // Commit a name box (what leaving it does).
    void UpdateUniqueConstraintPrefixName();
    void UpdateUniqueConstraintRootName();
    void UpdateUniqueConstraintSuffixName();
    bool ValidName(QString& problems);

    bool ValidData() override;

    // The controls, for the tests.
    QComboBox* cmbTable = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLineEdit* txtUniqueConstraintRootName = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QCheckBox* chkUseCustomName = nullptr;
    CListView* lvwColumns = nullptr;
    QRadioButton* optIndexType0 = nullptr;
    QRadioButton* optIndexType1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear();
    void LoadFormControls();
    void InitializeListView();
    void LoadTableList();
    void UpdateUniqueConstraintNameInCaption();
    void SetTableLocked(bool locked);

    std::unique_ptr<Ui::frmAddEditUniqueConstraint> m_ui;
    bool m_blnTableLocked = false;
    std::unique_ptr<CObjectNameBoxes> m_names;
};
