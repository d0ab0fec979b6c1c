// The Add / Edit View dialog: the keyboard map. The form sees every key
// first; Alt+Enter, Ctrl+S, Enter and Escape act for the whole form, the
// trees and the list run their commands from Ctrl and a letter, and Ctrl+Tab
// leaves the SQL boxes.
#include "frmAddEditView.h"

#include "CKeyPreview.h"
#include "CTreeView.h"
#include "ctlSQLTextBox.h"
#include "modInputCodes.h"
#include "modUtilitiesForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace ve = vieweditor;

// Routes keys before the focused control acts on them. Form_KeyDown records the shift state,
// handles the keys of the whole form and passes the rest to TreeKeyDown, which chooses by the
// focused widget; true means the key is used up, false lets it go on. WouldConsume answers the
// same question for some combinations without acting. The SQL boxes report Tab keys through their
// own signal, where setting the key to 0 uses it up. The recorded m_intShiftState is read later
// when a from-object is unticked.
void frmAddEditView::WireKeys()
{
    // The arguments are references, so the handler must run inside the emit; a later call could
    // not hand the zeroed key back to the box.
    connect(rtbSQL, &ctlSQLTextBox::KeyDown, this, [this](int& key, int& shift) { rtbSQL_KeyDown(key, shift); },
            Qt::DirectConnection);
    connect(rtbUserSQL, &ctlSQLTextBox::KeyDown, this,
            [this](int& key, int& shift) { rtbUserSQL_KeyDown(key, shift); }, Qt::DirectConnection);
    m_keys = new CKeyPreview(
        this, [this](QKeyEvent* event) { return Form_KeyDown(event); },
        [this](const QKeyEvent* event) { return WouldConsume(event); },
        [this](QKeyEvent*) {
            // Forgets the recorded keys and returns false, so the event itself still goes on.
            m_intShiftState = 0;
            return false;
        });
}

// Has no side effects and repeats tests made in Form_KeyDown and TreeKeyDown, so a change to one
// of these shortcuts has to be made in both places.
bool frmAddEditView::WouldConsume(const QKeyEvent* event) const
{
    const int16_t shift = ShiftState(event->modifiers());
    const int key = event->key();
    // Qt reports the main key as Key_Return and the keypad one as Key_Enter, so both are tested.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask)
        return true;
    if (key == Qt::Key_S && shift == vbCtrlMask && tabViewMode->currentIndex() == 1)
        return true;
    QWidget* focused = QApplication::focusWidget();
    if ((focused == tvwColumns || focused == tvwFromObjects || focused == lstColumns) && shift == vbCtrlMask &&
        (key == Qt::Key_A || key == Qt::Key_E || key == Qt::Key_D))
        return true;
    return false;
}

bool frmAddEditView::Form_KeyDown(QKeyEvent* event)
{
    try {
        // Stored before any command runs, because an untick started by this very key reads it to
        // decide about joined from-objects.
        m_intShiftState = KeyShiftState(*event, true);
        const int16_t shift = ShiftState(event->modifiers());
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask) {
            ToggleMaximized();
            return true;
        }
        if (key == Qt::Key_S && shift == vbCtrlMask && tabViewMode->currentIndex() == 1) {
            ValidateSQLSyntax();
            return true;
        }
        if (key == Qt::Key_Escape && shift == 0) {
            btnCancel_Click();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == 0) {
            QWidget* focused = QApplication::focusWidget();
            // In these editors Enter is a line break, so it must not close the dialog. rtbSQL
            // counts only while unlocked. isAncestorOf is used because the focus sits on a widget
            // inside the SQL box.
            const bool editorOwnsEnter =
                focused == txtDescription || (focused && rtbUserSQL->isAncestorOf(focused)) ||
                (focused && rtbSQL->isAncestorOf(focused) && !rtbSQL->Locked());
            if (editorOwnsEnter)
                return false;
            QPushButton* pressed = qobject_cast<QPushButton*>(focused);
            // Enter on a focused, enabled button presses that button: on btnAddFrom it adds a
            // from-object. From a plain text box such as txtOwner it falls through to OK.
            if (pressed != nullptr && pressed != btnOK && pressed->isEnabled()) {
                pressed->click();
                return true;
            }
            btnOK_Click();
            return true;
        }
        return TreeKeyDown(event);
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}

bool frmAddEditView::TreeKeyDown(QKeyEvent* event)
{
    QWidget* focused = QApplication::focusWidget();
    const int16_t shift = ShiftState(event->modifiers());
    const int key = event->key();
    // An exact match, so Ctrl+Shift+A is not taken for Ctrl+A.
    const bool ctrl = shift == vbCtrlMask;
    // Printable keys without a command are swallowed, which keeps the tree's search by typing from
    // moving the selection. Other keys, such as the arrows, return false and reach the tree.
    if (focused == tvwFromObjects) {
        if (ctrl && key == Qt::Key_A)
            AddRootFromObject();
        else if (ctrl && key == Qt::Key_E)
            EditFromObject();
        else if ((ctrl && key == Qt::Key_D) || key == Qt::Key_Delete)
            DeleteFromObject();
        else if (key == Qt::Key_Space) {
            if (QTreeWidgetItem* node = tvwFromObjects->currentItem(); node && node->isSelected()) {
                const bool ticked = !tvwFromObjects->Checked(node);
                {
                    // The tick is set in silence and handled directly below; with the signal on,
                    // the same change would be handled twice.
                    const QSignalBlocker quiet(tvwFromObjects);
                    tvwFromObjects->SetChecked(node, ticked);
                }
                tvwFromObjects_NodeCheck(node, false);
            }
        } else if (!event->text().isEmpty() && event->text().at(0).isPrint())
            return true;
        else
            return false;
        return true;
    }
    if (focused == tvwColumns) {
        if (ctrl && key == Qt::Key_A)
            AddColumn();
        else if (ctrl && key == Qt::Key_E)
            EditColumn();
        else if ((ctrl && key == Qt::Key_D) || key == Qt::Key_Delete)
            DeleteColumn();
        else if (key == Qt::Key_Space) {
            QTreeWidgetItem* node = tvwColumns->currentItem();
            // Only child nodes react to Space; on a root the key is used up without effect.
            if (node != nullptr && node->parent() != nullptr && node->isSelected()) {
                const bool ticked = !tvwColumns->Checked(node);
                {
                    const QSignalBlocker quiet(tvwColumns);
                    tvwColumns->SetChecked(node, ticked);
                }
                tvwColumns_NodeCheck(node);
            }
        } else if (!event->text().isEmpty() && event->text().at(0).isPrint())
            return true;
        else
            return false;
        return true;
    }
    if (focused == lstColumns) {
        // The letters A, E and D are used up with or without Ctrl, so a bare letter does not start
        // the list's own search.
        switch (key) {
        case Qt::Key_A:
            if (ctrl)
                AddColumn();
            return true;
        case Qt::Key_E:
            if (ctrl)
                EditColumn();
            return true;
        case Qt::Key_D:
            if (ctrl)
                DeleteColumn();
            return true;
        case Qt::Key_Delete: DeleteColumn(); return true;
        case Qt::Key_Home:
            if (ctrl)
                MoveColumn(ve::ColumnMove::Top);
            return true;
        case Qt::Key_Up:
            if (ctrl)
                MoveColumn(ve::ColumnMove::Up);
            return true;
        case Qt::Key_Down:
            if (ctrl)
                MoveColumn(ve::ColumnMove::Down);
            return true;
        case Qt::Key_End:
            if (ctrl)
                MoveColumn(ve::ColumnMove::Bottom);
            return true;
        default: return false;
        }
    }
    return false;
}

void frmAddEditView::rtbSQL_KeyDown(int& keyCode, int& shift)
{
    // Qt usually reports Shift+Tab as Key_Backtab, so both codes are let through.
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    if (shift == vbCtrlMask && keyCode == Qt::Key_Tab) {
        // Leaves the key untouched while chkEditSQL is off, so the box deals with it itself.
        if (!chkEditSQL->isChecked())
            return;
        keyCode = 0;
        SetObjectFocus(btnValidateSyntax, btnOK);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        // The check box is the target only if it accepts Tab focus; otherwise the focus goes to
        // the tab control.
        if (chkEditSQL->focusPolicy() & Qt::TabFocus)
            SetObjectFocus(chkEditSQL, tabViewMode);
        else
            SetObjectFocus(tabViewMode);
    }
}

void frmAddEditView::rtbUserSQL_KeyDown(int& keyCode, int& shift)
{
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    if (shift == vbCtrlMask && keyCode == Qt::Key_Tab) {
        keyCode = 0;
        SetObjectFocus(btnValidateSyntax, btnOK);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        // Goes one step back to the other SQL box, where the same keys lead on to chkEditSQL or
        // the tabs.
        rtbSQL->hWnd()->setFocus(Qt::OtherFocusReason);
    }
}
