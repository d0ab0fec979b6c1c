#pragma once
// The view editor's SQL tab: the generated statement (locked) and the user
// SQL written into the view as it is typed, the syntax check, and the
// switch to hand-written SQL, which sets every tab aside ("Set in SQL") and
// from then on takes the view's name from the statement.

#include <QObject>
#include <QString>

class CFocusTracker;
class CViewEditorColumns;
class CViewEditorFromObjects;
class IViewEditorFrame;
class ctlSQLTextBox;

namespace Ui {
class frmAddEditView;
}

class CViewEditorSQLTab : public QObject {
public:
    // Makes the tab's two SQL boxes.
    CViewEditorSQLTab(IViewEditorFrame& frame, CViewEditorColumns& columns, CViewEditorFromObjects& from);

    ctlSQLTextBox& SQLBox() { return *m_rtbSQL; }
    ctlSQLTextBox& UserSQLBox() { return *m_rtbUserSQL; }

    void Wire(CFocusTracker& focus);
    void LoadSQLTab();
    void LoadSQLText();
    void ValidateSQLSyntax();
    // The boxes' texts into the view: the user SQL, or the hand-written
    // statement (with the name it gives).
    void SetViewUserSQL();
    void SetViewCreateSQL();

private:
    void ConfigureValidateSQLSyntaxFunctionality();
    bool CanIValidateSyntax();
    void chkEditSQL_Click();
    void EnableManualEdit();
    void PrepareFormForManualEdit();
    void PrepareGeneralTabForManualEdit();
    void PrepareSQLTabForManualEdit();
    void PrepareAdvancedTabForManualEdit();
    void SyncronizeCreateSQLName(const QString& viewName);

    IViewEditorFrame& m_frame;
    Ui::frmAddEditView& m_ui;
    ctlSQLTextBox* const m_rtbSQL;
    ctlSQLTextBox* const m_rtbUserSQL;
    CViewEditorColumns& m_columns;
    CViewEditorFromObjects& m_from;
};
