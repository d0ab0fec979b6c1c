#pragma once
// The four column pickers, one family: a list of one table's or view's
// columns from which the user picks one, handed back as its 1-based
// position. They differ only in what they are given and what they leave
// out (CColumnPicker::Member):
//
// - frmSelectSubstituteColumn: the other columns of the replaced column's
//   data type (a column takes over the references of one being deleted or
//   leaving a key);
// - frmSelectSubstituteColumnByDataType: the columns of a given data type;
// - frmSelectTableColumn and frmSelectViewColumn: every column, less given
//   positions while "Show Columns Already Referenced" is unticked.
//
// The two substitute pickers share frmSelectSubstituteColumn.ui, the table
// and view pickers frmSelectTableColumn.ui. The list fills on the first
// show and again when the picker is active after another dialog of the
// program closed. They keep no changed flag: Cancel never asks.

#include "CColumn.h"
#include "CDialogForm.h"
#include "IKeyDialogs.h"
#include "ITableDialogs.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CDatabaseSchema;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Ui {
class frmSelectSubstituteColumn;
class frmSelectTableColumn;
}

class CColumnPicker : public CDialogForm {
    Q_OBJECT
public:
    enum class Member { SubstituteColumn, SubstituteColumnByDataType, TableColumn, ViewColumn };

    ~CColumnPicker() override;

    Member PickerMember() const { return m_member; }
    // The position OK took from the selected row.
    int32_t ChosenPosition() const { return m_lngColumnIndex; }

    bool ValidData() override;

    // Controls (txtOriginalColumn only in the substitute pickers).
    QLineEdit* txtOriginalColumn = nullptr;
    QListWidget* lstAvailableColumns = nullptr;
    QCheckBox* chkShowReferencedColumns = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    CColumnPicker(Member member, QWidget* parent);

    // The records of the columns, in column order.
    void SetColumns(std::vector<udtColumnProperties> columns) { m_columns = std::move(columns); }
    void SetReplacedColumn(int32_t position) { m_replacedPosition = position; }
    void SetDataType(const QString& dataType) { m_dataType = dataType; }
    void SetLeaveOut(const std::vector<int32_t>& leaveOut, bool showReferencedEnabled);

    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadFormControls();
    void LoadAvailableColumns();
    // Fills the list; answers the candidates the member counts (the rows
    // listed for the table and view pickers).
    int32_t LoadAvailableColumnList(int32_t selectedPosition);
    int32_t SelectedPosition() const;
    void EndWithNoColumns(const QString& message);
    QString DataTypeToMatch() const;

    Member m_member;
    std::unique_ptr<Ui::frmSelectSubstituteColumn> m_substituteUi;
    std::unique_ptr<Ui::frmSelectTableColumn> m_tableUi;
    std::vector<udtColumnProperties> m_columns;
    int32_t m_replacedPosition = 0;
    QString m_dataType;
    std::vector<int32_t> m_leaveOut;
    int32_t m_lngColumnIndex = 0;
    bool m_ending = false;
};

class frmSelectSubstituteColumn : public CColumnPicker, public ISelectSubstituteColumnDialog {
    Q_OBJECT
public:
    explicit frmSelectSubstituteColumn(QWidget* parent = nullptr);
    void SetFormValues(CTable* table, int32_t columnIndex) override;
    void GetFormValues(int32_t& substituteColumnIndex) const override { substituteColumnIndex = ChosenPosition(); }
};

class frmSelectSubstituteColumnByDataType : public CColumnPicker, public ISelectSubstituteColumnByDataTypeDialog {
    Q_OBJECT
public:
    explicit frmSelectSubstituteColumnByDataType(QWidget* parent = nullptr);
    void SetFormValues(CDatabaseSchema* document, const QString& columnName, const QString& dataType,
                       int32_t tableIndex) override;
    void GetFormValues(int32_t& columnPosition) const override { columnPosition = ChosenPosition(); }
};

class frmSelectTableColumn : public CColumnPicker, public ISelectTableColumnDialog {
    Q_OBJECT
public:
    explicit frmSelectTableColumn(QWidget* parent = nullptr);
    void SetFormValues(CTable* table, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled) override;
    int32_t GetFormValues() const override { return ChosenPosition(); }
};

class frmSelectViewColumn : public CColumnPicker, public ISelectViewColumnDialog {
    Q_OBJECT
public:
    explicit frmSelectViewColumn(QWidget* parent = nullptr);
    void SetFormValues(CView* view, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled) override;
    int32_t GetFormValues() const override { return ChosenPosition(); }
};
