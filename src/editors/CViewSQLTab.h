#pragma once
// The view editor's SQL tab (CViewSQLTab.ui): the generated statement
// (locked) and the user SQL written into the view as it is typed, the
// syntax check, the boxes' Ctrl+Tab keys, and the switch to hand-written
// SQL, which sets every other tab aside ("Set in SQL") and from then on
// takes the view's name from the statement.

#include "IViewEditorFrame.h"

#include <QWidget>

#include <memory>

class CFocusTracker;
class ctlSQLTextBox;

namespace Ui {
class CViewSQLTab;
}

class CViewSQLTab : public QWidget {
public:
    explicit CViewSQLTab(QWidget* parent = nullptr);
    ~CViewSQLTab() override;

    ctlSQLTextBox& SQLBox() { return *m_rtbSQL; }
    bool ManualEdit() const;
    udtViewSizingBar SizingBar();

    void Wire(IViewEditorFrame& frame, CFocusTracker& focus);
    void LoadSQLTab();
    void LoadSQLText();
    void ValidateSQLSyntax();
    // The boxes' texts into the view: the user SQL, or the hand-written
    // statement (with the name it gives; withBusy as Trapped).
    void SetViewUserSQL();
    void SetViewCreateSQL(bool withBusy = false);

private:
    void ConfigureValidateSQLSyntaxFunctionality();
    // The view, when the syntax check may run (else the problems shown).
    CView* CanIValidateSyntax();
    void PrepareFormForManualEdit();
    void SQLBoxKeyDown(bool userSQL, int& keyCode, int& shift);

    std::unique_ptr<Ui::CViewSQLTab> m_ui;
    IViewEditorFrame* m_frame = nullptr;
    ctlSQLTextBox* m_rtbSQL = nullptr;
    ctlSQLTextBox* m_rtbUserSQL = nullptr;
};
