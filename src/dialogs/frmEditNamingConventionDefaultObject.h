#pragma once
// The default-object item dialog: the prefix and suffix of one reserved
// item of a naming convention. It is handed the item, checks the texts
// through a fresh convention's ValidateDefaultObjectItem at OK and hands the
// item back (name as received, prefix and suffix trimmed); the editor
// stores it.
//
// Layout: frmEditNamingConventionDefaultObject.ui (name, prefix and suffix
// rows, OK and Cancel). Fixed size.

#include "CDialogForm.h"

#include <cstdint>
#include <memory>

struct udtNamingConventionItem;

namespace Ui {
class frmEditNamingConventionDefaultObject;
}

class frmEditNamingConventionDefaultObject : public CDialogForm {
    Q_OBJECT
public:
    explicit frmEditNamingConventionDefaultObject(QWidget* parent = nullptr);
    ~frmEditNamingConventionDefaultObject() override;

    void SetFormValues(const udtNamingConventionItem& item);
    udtNamingConventionItem GetFormValues() const;
    Ui::frmEditNamingConventionDefaultObject* ui() const { return m_ui.get(); }

    bool ValidData() override;
    void btnOK_Click() override;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::frmEditNamingConventionDefaultObject> m_ui;
    std::unique_ptr<udtNamingConventionItem> m_item;
};
