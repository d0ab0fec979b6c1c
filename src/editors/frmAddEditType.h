#pragma once
// The Add / Edit Type dialog: a values dialog of one user-defined type. It
// reads the type's record by ID, shows it, checks the input at OK and hands
// a filled record back through GetFormValues; it never writes to the type
// or the document. OK after no change answers 2, so that nothing is stored.
//
// The storage types are a sorted drop-down list, the size kind the option
// group optSize (ids 0 not applicable, 1 length, 2 precision and scale), the
// bound rule a sorted drop-down list holding "NONE" (data 0) among the rule
// names; nothing selected there is a real state and gives rule 0. A length
// of exactly "MAX" is kept as typed but refused at OK, for no server creates
// an alias type over it.
//
// Layout: frmAddEditType.ui (name frame, storage frame, rule frame, the two
// check boxes, OK and Cancel centred). Fixed size.

#include "CLiveEditorForm.h"
#include "CType.h"
#include "IObjectDialogs.h"

#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CFocusTracker;
class QButtonGroup;

namespace Ui {
class frmAddEditType;
}

class frmAddEditType : public CLiveEditorForm, public IAddEditTypeDialog {
    Q_OBJECT
public:
    explicit frmAddEditType(QWidget* parent = nullptr);
    ~frmAddEditType() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t typeID) override;
    udtTypeProperties GetFormValues() const override;

    Ui::frmAddEditType* ui() const { return m_ui.get(); }
    QButtonGroup* optSize() const { return m_optSize; }

    bool ValidData() override;
    bool ValidTypeName(QString& problems);
    bool ValidPhysicalStorageType(QString& problems);
    void ConfigureSizeFunctionality();
    void UpdateFormCaption();


protected:
    void Form_Activate() override;

private:
    void Clear();
    void WireControls();
    void LoadTypeProperties();
    void Changed();
    void NormaliseSizeBox(bool precision);

    std::unique_ptr<Ui::frmAddEditType> m_ui;
    QButtonGroup* m_optSize = nullptr;
    CFocusTracker* m_focus = nullptr;

protected:
    // The copy of the type's record that the controls are loaded from.
    udtTypeProperties m_udtProperties;
};
