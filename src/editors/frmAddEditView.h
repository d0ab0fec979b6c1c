#pragma once
// The Add / Edit View dialog. It edits the live view of the live document
// (looked up by its ID at every use, view): each change is written into
// the view at once, and the opener's snapshot undoes them when the dialog
// ends without OK. Its answers are the result (1 OK, 2 Cancel) and blnDirty
// (its own flag, or the changed flag of the SQL box in use).
//
// The frame (this file, frmAddEditView.ui) loads, answers the protocol, runs
// the activation, the tab switch, the form-level keys, OK and Cancel, and
// keeps the name with its boxes on CObjectNameBoxes. Each part owns its
// controls and Designer form and reaches the frame only through
// IViewEditorFrame: CViewColumnsTab and CViewFromObjectsTab (the Wizard
// tab's Select and From frames), CViewSQLTab, CViewAdvancedTab, and
// CViewEditorSizingBars (the two sizing bars and the least size).

#include "CLiveEditorForm.h"
#include "CViewColumnsTab.h"
#include "CViewSQLTab.h"
#include "IViewDialogs.h"
#include "IViewEditorFrame.h"

#include <QString>

#include <cstdint>
#include <memory>

class CFocusTracker;
class CObjectNameBoxes;
class CViewEditorSizingBars;
class QKeyEvent;

namespace Ui {
class frmAddEditView;
}

class frmAddEditView : public CLiveEditorForm, public IAddEditViewDialog, public IViewEditorFrame {
    Q_OBJECT
public:
    explicit frmAddEditView(QWidget* parent = nullptr);
    ~frmAddEditView() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID) override;

    // ---- frame ----
    bool CanISubmitForm();
    bool ValidData() override;
    void btnOK_Click() override;

    // ---- name ----
    QString GetNewViewName(bool includeOwner);
    void UpdateCaption();

    // ---- what the parts reach of the frame (IViewEditorFrame) ----
    CDatabaseSchema* document() override { return m_dbsSourceDatabaseSchema; }
    CView* view() override;
    bool manualEdit() override { return m_sql->ManualEdit(); }
    void loadSQLText() override { m_sql->LoadSQLText(); }
    void updateRootName() override;
    void loadViewColumns(const QString& keyToSelect, bool keepTopRow, bool keepExpanded) override
    {
        m_columns->LoadViewColumns(keyToSelect, keepTopRow, keepExpanded);
    }
    bool showingAllColumns() override { return m_columns->ShowingAll(); }
    void setAsideForManualEdit() override;
    void focusFrame(bool ok) override;

    // The sizing bars, for the tests.
    CViewEditorSizingBars& SizingBars() { return *m_sizing; }

protected:
    void Form_Activate() override;

private:
    bool ControlKeyDown(const QKeyEvent* event, bool onlyAsk);
    bool IsFrameKey(int key, int16_t shift) const;
    bool Form_KeyDown(QKeyEvent* event);
    void tabViewMode_Click();
    void LoadViewName();
    void SetViewRootName(const QString& root);

    std::unique_ptr<Ui::frmAddEditView> m_ui;
    CViewColumnsTab* m_columns = nullptr;
    CViewSQLTab* m_sql = nullptr;
    // Its handlers call into the parts: it ends before the controls do.
    std::unique_ptr<CFocusTracker> m_focus;
    std::unique_ptr<CObjectNameBoxes> m_nameBoxes;
    std::unique_ptr<CViewEditorSizingBars> m_sizing;
};
