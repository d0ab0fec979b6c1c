#pragma once
// The view editor's keyboard map. The form sees every key first:
// Alt+Enter maximises or restores, Ctrl+S checks the syntax on the SQL tab,
// Escape cancels and Enter presses the focused button or OK (unless a text
// box takes it); the trees and the list run their commands from Ctrl and a
// letter (and Space, Delete, the list's moves from Ctrl and Home, Up, Down,
// End); Ctrl+Tab and Ctrl+Shift+Tab leave the SQL boxes.

#include <QObject>

#include <memory>

class CKeyPreview;
class CViewEditorColumns;
class CViewEditorFromObjects;
class CViewEditorSQLTab;
class IViewEditorFrame;
class QKeyEvent;
class ctlSQLTextBox;

namespace Ui {
class frmAddEditView;
}

class CViewEditorKeys : public QObject {
public:
    CViewEditorKeys(IViewEditorFrame& frame, CViewEditorFromObjects& from, CViewEditorColumns& columns,
                    CViewEditorSQLTab& sql);
    ~CViewEditorKeys() override;

    void Wire();

private:
    bool WouldConsume(const QKeyEvent* event) const;
    bool Form_KeyDown(QKeyEvent* event);
    // The trees' and the list's commands.
    bool TreeKeyDown(QKeyEvent* event);
    void rtbSQL_KeyDown(int& keyCode, int& shift);
    void rtbUserSQL_KeyDown(int& keyCode, int& shift);

    IViewEditorFrame& m_frame;
    Ui::frmAddEditView& m_ui;
    ctlSQLTextBox* const m_rtbSQL;
    ctlSQLTextBox* const m_rtbUserSQL;
    CViewEditorFromObjects& m_from;
    CViewEditorColumns& m_columns;
    CViewEditorSQLTab& m_sql;
    std::unique_ptr<CKeyPreview> m_keys;
};
