#pragma once
// The Add / Edit Stored Procedure dialog: a values editor of one procedure's
// whole CREATE PROCEDURE text (CCodeTextEditorForm holds the shared
// behaviour) with the Stored Procedure Wizard: the Wizard button, Ctrl+W
// and Ctrl+G open it with the choices of its last accepted run; opened for a
// new procedure with a table, it opens once by itself with that table's
// default ID columns. Its text goes into the box as one undo step, an
// earlier text kept below it inside a comment. In the box Ctrl+Shift+Tab
// goes to the Wizard button.
//
// Layout: frmAddEditStoredProcedure.ui (the Wizard button, the SQL frame
// taking the room, OK and Cancel centred); resizable, with a maximize box.

#include "CCodeTextEditorForm.h"
#include "ICodeObjectDialogs.h"

#include <memory>
#include <vector>

class QAction;
class frmStoredProcedureWizard;

namespace Ui {
class frmAddEditStoredProcedure;
}

class frmAddEditStoredProcedure : public CCodeTextEditorForm, public IAddEditStoredProcedureDialog {
    Q_OBJECT
public:
    explicit frmAddEditStoredProcedure(QWidget* parent = nullptr);
    ~frmAddEditStoredProcedure() override;

    void SetFormValues(bool add, CDatabaseSchema* document, int32_t storedProcedureID, int32_t tableID) override;
    QString GetFormValues() const override { return GetCodeText(); }

    Ui::frmAddEditStoredProcedure* ui() const { return m_ui.get(); }
    QAction* mnuWizardGenerate() const { return m_mnuWizardGenerate; }
    // The wizard while it is open (null otherwise).
    frmStoredProcedureWizard* Wizard() const { return m_wizard; }

    // Opens the wizard; with selectDefaultIDColumns its table's defaults are
    // ticked in place of the remembered ones.
    void GenerateStoredProcedure(bool selectDefaultIDColumns);
    void SetGeneratedSQLText(const QString& text);
    bool Form_KeyDown(int key, int16_t shift) override;

    int32_t lngWizardTableID() const { return m_lngWizardTableID; }
    int32_t lngWizardOption() const { return m_lngWizardOption; }
    const std::vector<int32_t>& lngWizardColumnIDs() const { return m_lngWizardColumnIDs; }

protected:
    bool IsValidObjectID(const CDatabaseSchema& document, int32_t objectID) const override;
    bool ReadStoredText(QString& text) const override;
    QWidget* BackTabTarget() const override;
    bool WouldConsumeExtraKey(int key, int16_t shift) const override;
    void AfterFirstActivation() override;

private:
    std::unique_ptr<Ui::frmAddEditStoredProcedure> m_ui;
    QAction* m_mnuWizardGenerate = nullptr;
    frmStoredProcedureWizard* m_wizard = nullptr;
    int32_t m_lngWizardTableID = 0;
    int32_t m_lngWizardOption = 0;
    // The positions ticked in the last accepted wizard run.
    std::vector<int32_t> m_lngWizardColumnIDs;
};
