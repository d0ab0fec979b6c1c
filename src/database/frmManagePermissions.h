#pragma once
// Manage Permissions: one permission set listed by object kind (functions,
// stored procedures, tables, views), a picture per right and the grantee,
// sorted by grantee; Add, Edit, Delete and Reset change the rows through the
// set's own operations, which run the row dialog and the delete question.
//
// The dialog works on a working copy of the set it is handed, made on the
// first activation: only OK after a change hands the copy back (the set then
// reads changed), so Cancel, and OK without a change, leave the handed set
// exactly as it was, its changed flag included. Its result is 1 only for OK
// after a change.
//
// Each list row carries its row's position in the set (kPermissionPositionRole)
// and, per column, the key of the picture it shows (kPermissionImageKeyRole).
// The keys reach the dialog before its controls (CKeyPreview).
//
// Layout: frmManagePermissions.ui (the filter row, the list taking the extra
// room, the command column right of it, OK and Cancel centred at the foot).
// Resizable with a maximize box, at least 6000 x 6000 twips.

#include "CDialogForm.h"
#include "IDocumentDialogs.h"

#include <QSize>

#include <cstdint>
#include <memory>

class CDatabaseSchemaPermissions;
class CKeyPreview;
class CListView;
enum class PermissionKind : int32_t;

namespace Ui {
class frmManagePermissions;
}

class frmManagePermissions : public CDialogForm, public IManagePermissionsDialog {
    Q_OBJECT
public:
    static constexpr int kPermissionPositionRole = Qt::UserRole;
    static constexpr int kPermissionImageKeyRole = Qt::UserRole + 1;
    static constexpr int32_t kMinimumTwips = 6000;
    static constexpr int32_t kOpeningWidthTwips = 6210;
    static constexpr int32_t kOpeningHeightTwips = 6000;

    explicit frmManagePermissions(QWidget* parent = nullptr);
    ~frmManagePermissions() override;

    // ---- the protocol ----
    void SetFormValues(CDatabaseSchemaPermissions* permissions) override;

    Ui::frmManagePermissions* ui() const { return m_ui.get(); }
    CListView* List() const;
    // The set the commands work on (the working copy), null before the
    // first activation.
    CDatabaseSchemaPermissions* WorkingPermissions() const { return m_working.get(); }

    void LoadPermissions(bool keepSelection);
    void ConfigureFunctionality();
    void AddPermission();
    void EditPermission();
    void DeletePermission();
    void ResetPermissions();
    void cmbFilter_Click();
    void lvwPermissions_ColumnClick(int column);
    // The key table: True when the key is consumed (act False: only tells).
    bool Form_KeyDown(int key, int16_t shift, bool act);

    void btnOK_Click() override;

    QSize sizeHint() const override;

protected:
    void Form_Activate() override;

private:
    void Clear();
    void WireControls();
    void InitializeListView();
    void LoadFilter();
    void AddPermissionToListView(PermissionKind kind, int32_t position);
    // The kind of the filter's chosen entry; false when none is chosen.
    bool ChosenKind(PermissionKind& kind) const;
    int32_t SelectedNumber() const;
    int32_t SelectedListPosition() const;
    void SelectRowByNumber(int32_t number, int32_t topIndex);
    void FocusFilter();

    std::unique_ptr<Ui::frmManagePermissions> m_ui;
    CKeyPreview* m_keys = nullptr;
    CDatabaseSchemaPermissions* m_clsPermissions = nullptr;
    std::unique_ptr<CDatabaseSchemaPermissions> m_working;
    int16_t m_intSortAscendingImage = 0;
    int16_t m_intSortDescendingImage = 0;
};
