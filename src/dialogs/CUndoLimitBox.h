#pragma once
// The undo/redo limit box of the schema properties and application settings
// dialogs: one QSpinBox (0 to 50) whose line edit is txtUndoRedoLimit. The
// box takes any text; its key filter (digits and the edit keys) and change
// rules decide: a text that is no number becomes "0", a negative one "0"
// and one above 50 "50" (these two with a beep and the text selected),
// whatever made the change. Up and Down step by one within the range,
// marking the dialog changed, and are consumed at the bounds without a beep.
// With enterBeeps (a dialog without a default button), Enter is a refused
// key as well.

#include <QObject>
#include <QPointer>
#include <QSpinBox>

#include <cstdint>
#include <functional>

class QLineEdit;

class CUndoLimitBox : public QObject {
public:
    // store takes every limit the box settles on; changed marks the dialog.
    CUndoLimitBox(QSpinBox* nudUndoRedo, bool enterBeeps, std::function<void(int32_t)> store,
                  std::function<void()> changed);

    QLineEdit* txtUndoRedoLimit() const { return m_box; }
    QSpinBox* nudUndoRedo() const { return m_spin; }
    // Loading: the maximum again and the limit as text, through the rules.
    void Load(int32_t limit);
    QString Text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtUndoRedoLimit_Change(const QString& text);
    void nudUndoRedo_Change();
    bool txtUndoRedoLimit_KeyDown(int key);

    QPointer<QSpinBox> m_spin;
    QPointer<QLineEdit> m_box;
    bool m_enterBeeps = false;
    std::function<void(int32_t)> m_store;
    std::function<void()> m_changed;
};
