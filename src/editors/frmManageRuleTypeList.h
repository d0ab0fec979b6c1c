#pragma once
// Manage Rules and Manage Types: the twin list dialogs of a document's rules
// and user-defined types, sorted by name, with Add, Edit and Delete carried
// out at once on the live document through its own operations (which open
// the editors and ask their questions themselves). They answer 1 only for
// OK after a change, so that the opener keeps or puts back everything as one
// step. One implementation, frmManageRuleTypeList, whose parameters are the
// twins' differences (udtManageListKind); frmManageRules and frmManageTypes
// are its two forms, each naming itself in its controls and log texts.
//
// Layout: frmManageRuleTypeList.ui (the label over the list, Add, Edit and
// Delete right of it, OK and Cancel centred at the foot). Fixed size. The
// list takes Ctrl+A, Ctrl+E, Ctrl+D (exactly Ctrl) and Delete (any shift)
// before its own key handling. The list and its commands are a row list
// (Rows()).

#include "CDialogForm.h"
#include "IManageDialogs.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CDatabaseSchema;
class CListView;
class CRowListPart;

namespace Ui {
class frmManageRuleTypeList;
}

// What one twin names and calls.
struct udtManageListKind {
    QString strFormName;         // "frmManageRules"
    QString strCaption;          // "Manage Rules"
    QString strLabelName;        // "lblRules"
    QString strLabelText;        // "Rules:"
    QString strListName;         // "lvwRules"
    QString strColumnHeader;     // "Rule Name"
    QString strKind;             // "Rule": the refusal boxes and the procedure names
    QString strKindPlural;       // "Rules": LoadRules
    // The rows: AddRow(name, ID) for every object in collection order.
    std::function<void(CDatabaseSchema&, CRowListPart&)> fill;
    std::function<bool(CDatabaseSchema&)> add;
    std::function<int32_t(CDatabaseSchema&)> newID;
    std::function<bool(CDatabaseSchema&, int32_t)> edit;
    std::function<bool(CDatabaseSchema&, int32_t)> remove;
};

class frmManageRuleTypeList : public CDialogForm, public IManageDialog {
    Q_OBJECT
public:
    explicit frmManageRuleTypeList(udtManageListKind kind, QWidget* parent = nullptr);
    ~frmManageRuleTypeList() override;

    void SetFormValues(CDatabaseSchema* document) override;

    Ui::frmManageRuleTypeList* ui() const { return m_ui.get(); }
    CListView* List() const;
    const udtManageListKind& Kind() const { return m_kind; }

    CRowListPart& Rows() const { return *m_rows; }

protected:
    void Form_Activate() override;
    bool event(QEvent* event) override;

private:
    void Clear();
    void WireControls();

    udtManageListKind m_kind;
    std::unique_ptr<Ui::frmManageRuleTypeList> m_ui;
    std::unique_ptr<CRowListPart> m_rows;
    CDatabaseSchema* m_dbsSchema = nullptr;
};

// The rule list dialog.
class frmManageRules : public frmManageRuleTypeList {
    Q_OBJECT
public:
    explicit frmManageRules(QWidget* parent = nullptr);
};

// The user-defined type list dialog.
class frmManageTypes : public frmManageRuleTypeList {
    Q_OBJECT
public:
    explicit frmManageTypes(QWidget* parent = nullptr);
};
