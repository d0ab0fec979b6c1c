#pragma once
// The view editor's form-level keys. The form sees every key first:
// Alt+Enter maximises or restores, Ctrl+S checks the syntax on the SQL tab,
// Escape cancels and Enter presses the focused button or OK (unless a text
// box takes it); the other keys go to the focused tree's or list's own
// commands (IViewEditorFrame::ControlKeyDown). The shift state of the key
// held is kept for the from-object tree.

#include <QObject>

#include <memory>

class CKeyPreview;
struct IViewEditorFrame;
class QKeyEvent;

class CViewEditorKeys : public QObject {
public:
    explicit CViewEditorKeys(IViewEditorFrame& frame);
    ~CViewEditorKeys() override;

    void Wire();

private:
    bool WouldConsume(const QKeyEvent* event) const;
    bool Form_KeyDown(QKeyEvent* event);

    IViewEditorFrame& m_frame;
    std::unique_ptr<CKeyPreview> m_keys;
};
