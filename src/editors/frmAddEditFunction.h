#pragma once
// The Add / Edit Function dialog: a values editor of one function's whole
// CREATE FUNCTION text (CCodeTextEditorForm holds the shared behaviour). In
// the box Ctrl+Shift+Tab goes to Cancel.
//
// Layout: frmAddEditFunction.ui (the SQL frame taking the room, OK and
// Cancel centred); resizable, with a maximize box.

#include "CCodeTextEditorForm.h"
#include "ICodeObjectDialogs.h"

#include <memory>

namespace Ui {
class frmAddEditFunction;
}

class frmAddEditFunction : public CCodeTextEditorForm, public IAddEditFunctionDialog {
    Q_OBJECT
public:
    explicit frmAddEditFunction(QWidget* parent = nullptr);
    ~frmAddEditFunction() override;

    void SetFormValues(bool add, CDatabaseSchema* document, int32_t functionID) override;
    QString GetFormValues() const override { return GetCodeText(); }

    Ui::frmAddEditFunction* ui() const { return m_ui.get(); }

protected:
    bool IsValidObjectID(const CDatabaseSchema& document, int32_t objectID) const override;
    bool ReadStoredText(QString& text) const override;
    QWidget* BackTabTarget() const override;

private:
    std::unique_ptr<Ui::frmAddEditFunction> m_ui;
};
