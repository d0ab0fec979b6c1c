#pragma once
// The column editor: one table column added or edited in a values dialog.
// The owner (CTable::AddColumn, CTable::EditColumn) hands it the document,
// the table's ID, a copy of the column's record, the add flag and the
// column's position; on OK after a change (result 1) it reads the edited
// record back with GetFormValues. OK on an unchanged dialog gives 2, so the
// owner stores nothing. The dialog changes nothing in the document.
//
// The layout is frmAddEditColumn.ui; the rules that need no window are in
// modColumnEditorRules.

#include "CColumn.h"
#include "CLiveEditorForm.h"
#include "ITableDialogs.h"

#include <QString>
#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CFocusTracker;
class CKeyPreview;
class CTable;
class QKeyEvent;

namespace Ui {
class frmAddEditColumn;
}

class frmAddEditColumn : public CLiveEditorForm, public IAddEditColumnDialog {
    Q_OBJECT
public:
    explicit frmAddEditColumn(QWidget* parent = nullptr);
    ~frmAddEditColumn() override;

    // ---- what the owner calls ----
    void SetFormValues(CDatabaseSchema* dbsSourceDatabaseSchema, int32_t lngTableID, const udtColumnProperties& column,
                       bool blnAdd, int32_t lngColumnIndex) override;
    void GetFormValues(udtColumnProperties& column) const override;

    // The document's table with the dialog's ID; on failure result 2 and
    // the dialog hides.
    CTable* tblTable();
    bool IsSelectedDataTypeACustomType() const;

    // ---- rules and checks ----
    void ConfigureFunctionality();
    bool ValidData() override;
    bool CheckDataTypeDefaults();
    void ValidateComputedColumnSyntax();

protected:
    void Form_Activate() override;

private:
    void Clear();
    void LoadDataTypes(const QString& prefix);
    void LoadColumnProperties();
    void SetDataTypesToolTipText();
    void UpdateFormCaption();
    void cboDataTypes_Click();
    void SelectDefaultsForNewDataType();
    void NormaliseBox(int which, int32_t floor);
    void ComputedValueChanged();
    int32_t SelectedSizeKind() const;
    void SelectSizeKind(int32_t kind);
    QString SelectedDataTypeName() const;
    bool HandleKey(QKeyEvent* event);
    bool WouldHandleKey(const QKeyEvent* event) const;
    void MarkChanged();

    std::unique_ptr<Ui::frmAddEditColumn> m_ui;
    CKeyPreview* m_keys = nullptr;
    CFocusTracker* m_focus = nullptr;
    // The column's table (the base's m_lngObjectID).
    const int32_t& m_lngTableID = m_lngObjectID;
    int32_t m_lngColumnIndex = 0;
    udtColumnProperties m_udtColumnProperties;
    // The seed and increment boxes still show the record's own values.
    bool m_seedEdited = false;
    bool m_incrementEdited = false;
    // The computed value before its last change (for the typing limit).
    QString m_computedPrevious;
    bool m_applyingRules = false;
};
