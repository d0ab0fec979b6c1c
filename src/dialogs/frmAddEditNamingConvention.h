#pragma once
// The naming-convention editor: a convention's name and description, the
// prefixes and suffixes of its twelve default objects (Database Objects,
// through the default-object item dialog) and its data-type items (Data
// Types: Add, Edit, Delete through the data-type item dialog). Names,
// descriptions, edited and deleted items go into the convention it holds at
// once. Add works on a working copy with an empty item appended: a
// cancelled Add drops the copy, an accepted one makes the copy the
// convention the editor holds and GetFormValues hands back. OK checks
// nothing.
//
// The rows of both lists carry their item's position as item data
// (kItemPositionRole), so sorting never loses it.
//
// Layout: frmAddEditNamingConvention.ui (name and description, the tab
// control with one borderless frame per tab, OK and Cancel). Fixed size.

#include "CDialogForm.h"
#include "INamingConventionDialogs.h"

#include <cstdint>
#include <memory>

class CListView;
class CNamingConvention;
class CPlainTextLimit;

namespace Ui {
class frmAddEditNamingConvention;
}

class frmAddEditNamingConvention : public CDialogForm, public IAddEditNamingConventionDialog {
    Q_OBJECT
public:
    static constexpr int kItemPositionRole = Qt::UserRole;

    explicit frmAddEditNamingConvention(QWidget* parent = nullptr);
    ~frmAddEditNamingConvention() override;

    // ---- the protocol ----
    void SetFormValues(CNamingConvention* convention, bool add) override;
    CNamingConvention* GetFormValues() override { return m_convention; }

    Ui::frmAddEditNamingConvention* ui() const { return m_ui.get(); }
    CListView* lvwObjects() const;
    CListView* lvwDataTypes() const;

    void LoadNamingConventionItems(bool keepSelection);
    void LoadNamingConventionObjects(bool keepSelection);
    void LoadNamingConventionDataTypes(bool keepSelection);
    void ConfigureObjectFunctionality();
    void ConfigureDataTypeFunctionality();
    void UpdateCaption();
    void AddDataType();
    void EditDataType();
    void DeleteDataType();
    void EditObject();
    // The list keys: True when consumed.
    bool lvwDataTypes_KeyDown(int16_t virtualKey, int16_t shift);
    bool lvwObjects_KeyDown(int16_t virtualKey, int16_t shift);

    void btnOK_Click() override;
    void btnCancel_Click() override;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WireControls();
    void InitializeListViews();
    void LoadFormControls();
    // The item position of the selected row, 0 when none is selected.
    int32_t SelectedItemPosition(CListView* list) const;
    void SelectRowOfPosition(CListView* list, int32_t position);

    std::unique_ptr<Ui::frmAddEditNamingConvention> m_ui;
    CPlainTextLimit* m_descriptionLimit = nullptr;
    CNamingConvention* m_convention = nullptr;
    // The convention the editor made or adopted itself.
    std::unique_ptr<CNamingConvention> m_owned;
    bool m_blnAdd = false;
    bool m_blnDescriptionFocus = false;
    int32_t m_intSortAscendingImage = 0;
    int32_t m_intSortDescendingImage = 0;
    int m_currentTab = 0;
};
