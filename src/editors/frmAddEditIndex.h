#pragma once
// The Add / Edit Index dialog. It edits the live index of the live document:
// the table choice, every column command, the sort directions, the index
// type and each name part are written into the index at once, and the
// opener's snapshot undoes them when the dialog ends without OK after a
// change. Its answers are the result (1 OK, 2 Cancel) and blnDirty.
//
// The dialog holds no pointer to the index: clsIndex looks it up by ID at
// every use. Layout: frmAddEditIndex.ui.

#include "CLiveEditorForm.h"
#include "ITableDialogs.h"

#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CIndex;
class CListView;
class CObjectNameBoxes;
class CRowListPart;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class frmAddEditIndex;
}

class frmAddEditIndex : public CLiveEditorForm, public IAddEditIndexDialog {
    Q_OBJECT
public:
    explicit frmAddEditIndex(QWidget* parent = nullptr);
    ~frmAddEditIndex() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t indexID) override;

    // The live index, looked up by ID; on failure result 2 and hide.
    CIndex* clsIndex();
    // The column list: its commands, buttons and keys.
    CRowListPart& Columns() const { return *m_columns; }

    // ---- columns, table and type ----
    void cmbTables_Click();
    void lvwColumns_ItemCheck(int32_t row, bool checked);
    void lvwColumns_DblClick();
    void optIndexType_Click(int32_t index);

    // ---- name ----
    virtual void LoadIndexName();
    QString GetNewIndexName();
    bool ValidIndexName(QString& problems);

    bool ValidData() override;

    // The controls, for the tests.
    QComboBox* cmbTables = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLineEdit* txtIndexRootName = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QCheckBox* chkUseCustomName = nullptr;
    CListView* lvwColumns = nullptr;
    QPushButton* btnMoveColumnToTop = nullptr;
    QPushButton* btnMoveColumnUp = nullptr;
    QPushButton* btnInsertColumn = nullptr;
    QPushButton* btnMoveColumnDown = nullptr;
    QPushButton* btnMoveColumnToBottom = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QRadioButton* optIndexType0 = nullptr;
    QRadioButton* optIndexType1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void Form_Activate() override;

private:
    void Clear();
    void WireColumns();
    void InitializeListView();
    void LoadTableList();
    void LoadColumnsList();
    int32_t InsertColumn(int32_t row, bool after);
    bool DeleteColumn(int32_t row);
    void UpdateIndexNameInCaption();

    std::unique_ptr<Ui::frmAddEditIndex> m_ui;
    std::unique_ptr<CRowListPart> m_columns;
    std::unique_ptr<CObjectNameBoxes> m_names;
};
