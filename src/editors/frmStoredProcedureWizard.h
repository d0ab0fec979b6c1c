#pragma once
// The Stored Procedure Wizard: one table of the document, the kind of
// procedure (Add, Edit or Delete a record) and its ID columns, ticked in a
// list of the table's columns. After OK its owner, the stored-procedure
// editor, reads the choices and the generated CREATE PROCEDURE text
// (GetFormValues; CStoredProcedureWizardText writes it).
//
// Column positions are 1-based lists with element 0 unused. Each row of
// lvwColumns carries its key "C" + position (Qt::UserRole of column 0).
//
// Layout: frmStoredProcedureWizard.ui (table and kind rows, the ID-column
// frame, OK and Cancel centred); fixed size.

#include "CLiveEditorForm.h"
#include "CStoredProcedureWizardText.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CDatabaseSchema;
class CListView;
class QButtonGroup;
class QComboBox;

namespace Ui {
class frmStoredProcedureWizard;
}

class frmStoredProcedureWizard : public CLiveEditorForm {
    Q_OBJECT
public:
    using Positions = std::vector<int32_t>;

    explicit frmStoredProcedureWizard(QWidget* parent = nullptr);
    ~frmStoredProcedureWizard() override;

    void SetFormValues(CDatabaseSchema* document, int32_t storedProcedureID, int32_t tableID,
                       const Positions& idColumns, int32_t wizardOption, bool useDefaultIDColumns);
    // The chosen table, the ticked positions in row order, the kind and the
    // generated text.
    void GetFormValues(int32_t& tableID, Positions& idColumns, int32_t& wizardOption, QString& text);
    bool blnFormActivated() const { return m_blnFormActivated; }

    Ui::frmStoredProcedureWizard* ui() const { return m_ui.get(); }
    QComboBox* cmbTables() const;
    CListView* lvwColumns() const;
    QButtonGroup* optWizardOptions() const { return m_optWizardOptions; }

    bool ValidData() override;
    bool ValidWizardOptions(QString& problems);
    void cmbTables_Click();
    void optWizardOptions_Click(int index);
    void btnCancel_Click() override;

    // The position a row's key names.
    static int32_t RowPosition(const class QTreeWidgetItem* row);

protected:
    void Form_Activate() override;

private:
    void Clear();
    void LoadTableColumns();
    void SelectIDColumns();
    void SelectIDColumns_Loaded();
    void SelectIDColumns_Loading();
    void ConfigureFunctionality();
    CTable* ChosenTable() const;

    std::unique_ptr<Ui::frmStoredProcedureWizard> m_ui;
    QButtonGroup* m_optWizardOptions = nullptr;
    CStoredProcedureWizardText m_text;
    int32_t m_lngTableID = 0;
    Positions m_lngIDColumns;
    int32_t m_enuWizardOption = 0;
    bool m_blnUseDefaultIDColumns = false;
    bool m_blnFormActivated = false;
};
