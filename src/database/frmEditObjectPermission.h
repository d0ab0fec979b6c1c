#pragma once
// The permission row dialog: the rights of one permission template row and
// its grantee. It is handed a whole row and whether it adds, and hands back
// a whole row; it holds no set and no document. The row's kind decides which
// rights can be ticked (functions and stored procedures execute only, every
// other kind the four table rights). Typed characters of the grantee are
// letters, digits and "_" only; pasted text is not filtered, ValidData
// reports it, and GetFormValues hands the grantee back cleaned.
//
// Its result is 1 only when OK ends a dialog in which something was changed;
// OK on an unchanged dialog answers 2, like Cancel.
//
// Layout: frmEditObjectPermission.ui (the kind label, the Grant frame with
// the five boxes, the To frame with the grantee, OK and Cancel centred).
// Fixed size.

#include "CDatabaseSchemaPermissions.h"
#include "CDialogForm.h"
#include "IDocumentDialogs.h"

#include <cstdint>
#include <memory>

class CFocusTracker;
class QCheckBox;

namespace Ui {
class frmEditObjectPermission;
}

class frmEditObjectPermission : public CDialogForm, public IEditObjectPermissionDialog {
    Q_OBJECT
public:
    explicit frmEditObjectPermission(QWidget* parent = nullptr);
    ~frmEditObjectPermission() override;

    // ---- the protocol ----
    void SetFormValues(const udtObjectPermission& permission, bool add) override;
    void GetFormValues(udtObjectPermission& permission) const override;

    Ui::frmEditObjectPermission* ui() const { return m_ui.get(); }

    bool ValidData() override;
    void btnOK_Click() override;

    // The kind's name after "Object Type: " (empty for an unknown code).
    static QString ObjectTypeName(int32_t objectType);

protected:
    void Form_Activate() override;

private:
    void Clear();
    void WireControls();
    void LoadFormControls();
    void ConfigureFunctionality();
    void Control_Change();

    std::unique_ptr<Ui::frmEditObjectPermission> m_ui;
    CFocusTracker* m_focus = nullptr;
    udtObjectPermission m_udtPermission;
    bool m_blnAdd = true;
};
