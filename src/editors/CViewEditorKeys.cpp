#include "CViewEditorKeys.h"
#include "ui_frmAddEditView.h"

#include "CKeyPreview.h"
#include "CTreeView.h"
#include "CViewEditorColumns.h"
#include "CViewEditorFromObjects.h"
#include "CViewEditorSQLTab.h"
#include "IViewEditorFrame.h"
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

CViewEditorKeys::CViewEditorKeys(IViewEditorFrame& frame, CViewEditorFromObjects& from, CViewEditorColumns& columns,
                                 CViewEditorSQLTab& sql)
    : m_frame(frame), m_ui(frame.Controls()), m_rtbSQL(&frame.SQLBox()), m_rtbUserSQL(&frame.UserSQLBox()), m_from(from),
      m_columns(columns), m_sql(sql)
{
}

CViewEditorKeys::~CViewEditorKeys() = default;

void CViewEditorKeys::Wire()
{
    connect(m_rtbSQL, &ctlSQLTextBox::KeyDown, this, [this](int& key, int& shift) { rtbSQL_KeyDown(key, shift); },
            Qt::DirectConnection);
    connect(m_rtbUserSQL, &ctlSQLTextBox::KeyDown, this,
            [this](int& key, int& shift) { rtbUserSQL_KeyDown(key, shift); }, Qt::DirectConnection);
    m_keys = std::make_unique<CKeyPreview>(
        &m_frame.Dialog(), [this](QKeyEvent* event) { return Form_KeyDown(event); },
        [this](const QKeyEvent* event) { return WouldConsume(event); },
        [this](QKeyEvent*) {
            m_from.NoteShiftState(0);
            return false;
        });
}

bool CViewEditorKeys::WouldConsume(const QKeyEvent* event) const
{
    const int16_t shift = ShiftState(event->modifiers());
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask)
        return true;
    if (key == Qt::Key_S && shift == vbCtrlMask && m_ui.tabViewMode->currentIndex() == 1)
        return true;
    QWidget* focused = QApplication::focusWidget();
    const bool onList = focused == m_ui.tvwColumns || focused == m_ui.tvwFromObjects || focused == m_ui.lstColumns;
    if (onList && shift == vbCtrlMask && (key == Qt::Key_A || key == Qt::Key_E || key == Qt::Key_D))
        return true;
    return false;
}

bool CViewEditorKeys::Form_KeyDown(QKeyEvent* event)
{
    try {
        m_from.NoteShiftState(KeyShiftState(*event, true));
        const int16_t shift = ShiftState(event->modifiers());
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask) {
            m_frame.Dialog().ToggleMaximized();
            return true;
        }
        if (key == Qt::Key_S && shift == vbCtrlMask && m_ui.tabViewMode->currentIndex() == 1) {
            m_sql.ValidateSQLSyntax();
            return true;
        }
        if (key == Qt::Key_Escape && shift == 0) {
            m_frame.Dialog().btnCancel_Click();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == 0) {
            QWidget* focused = QApplication::focusWidget();
            const bool editorOwnsEnter =
                focused == m_ui.txtDescription || (focused && m_rtbUserSQL->isAncestorOf(focused)) ||
                (focused && m_rtbSQL->isAncestorOf(focused) && !m_rtbSQL->Locked());
            if (editorOwnsEnter)
                return false;
            QPushButton* pressed = qobject_cast<QPushButton*>(focused);
            if (pressed != nullptr && pressed != m_ui.btnOK && pressed->isEnabled()) {
                pressed->click();
                return true;
            }
            m_frame.Dialog().btnOK_Click();
            return true;
        }
        return TreeKeyDown(event);
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}

bool CViewEditorKeys::TreeKeyDown(QKeyEvent* event)
{
    QWidget* focused = QApplication::focusWidget();
    const int16_t shift = ShiftState(event->modifiers());
    const int key = event->key();
    const bool ctrl = shift == vbCtrlMask;
    if (focused == m_ui.tvwFromObjects) {
        if (ctrl && key == Qt::Key_A)
            m_from.AddRootFromObject();
        else if (ctrl && key == Qt::Key_E)
            m_from.EditFromObject();
        else if ((ctrl && key == Qt::Key_D) || key == Qt::Key_Delete)
            m_from.DeleteFromObject();
        else if (key == Qt::Key_Space) {
            if (QTreeWidgetItem* node = m_ui.tvwFromObjects->currentItem(); node && node->isSelected()) {
                const bool ticked = !m_ui.tvwFromObjects->Checked(node);
                {
                    const QSignalBlocker quiet(m_ui.tvwFromObjects);
                    m_ui.tvwFromObjects->SetChecked(node, ticked);
                }
                m_from.tvwFromObjects_NodeCheck(node, false);
            }
        } else if (!event->text().isEmpty() && event->text().at(0).isPrint())
            return true;
        else
            return false;
        return true;
    }
    if (focused == m_ui.tvwColumns) {
        if (ctrl && key == Qt::Key_A)
            m_columns.AddColumn();
        else if (ctrl && key == Qt::Key_E)
            m_columns.EditColumn();
        else if ((ctrl && key == Qt::Key_D) || key == Qt::Key_Delete)
            m_columns.DeleteColumn();
        else if (key == Qt::Key_Space) {
            QTreeWidgetItem* node = m_ui.tvwColumns->currentItem();
            if (node != nullptr && node->parent() != nullptr && node->isSelected()) {
                const bool ticked = !m_ui.tvwColumns->Checked(node);
                {
                    const QSignalBlocker quiet(m_ui.tvwColumns);
                    m_ui.tvwColumns->SetChecked(node, ticked);
                }
                m_columns.tvwColumns_NodeCheck(node);
            }
        } else if (!event->text().isEmpty() && event->text().at(0).isPrint())
            return true;
        else
            return false;
        return true;
    }
    if (focused == m_ui.lstColumns) {
        switch (key) {
        case Qt::Key_A:
            if (ctrl)
                m_columns.AddColumn();
            return true;
        case Qt::Key_E:
            if (ctrl)
                m_columns.EditColumn();
            return true;
        case Qt::Key_D:
            if (ctrl)
                m_columns.DeleteColumn();
            return true;
        case Qt::Key_Delete: m_columns.DeleteColumn(); return true;
        case Qt::Key_Home:
            if (ctrl)
                m_columns.MoveColumn(ve::ColumnMove::Top);
            return true;
        case Qt::Key_Up:
            if (ctrl)
                m_columns.MoveColumn(ve::ColumnMove::Up);
            return true;
        case Qt::Key_Down:
            if (ctrl)
                m_columns.MoveColumn(ve::ColumnMove::Down);
            return true;
        case Qt::Key_End:
            if (ctrl)
                m_columns.MoveColumn(ve::ColumnMove::Bottom);
            return true;
        default: return false;
        }
    }
    return false;
}

void CViewEditorKeys::rtbSQL_KeyDown(int& keyCode, int& shift)
{
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    if (shift == vbCtrlMask && keyCode == Qt::Key_Tab) {
        if (!m_ui.chkEditSQL->isChecked())
            return;
        keyCode = 0;
        SetObjectFocus(m_ui.btnValidateSyntax, m_ui.btnOK);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        if (m_ui.chkEditSQL->focusPolicy() & Qt::TabFocus)
            SetObjectFocus(m_ui.chkEditSQL, m_ui.tabViewMode);
        else
            SetObjectFocus(m_ui.tabViewMode);
    }
}

void CViewEditorKeys::rtbUserSQL_KeyDown(int& keyCode, int& shift)
{
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    if (shift == vbCtrlMask && keyCode == Qt::Key_Tab) {
        keyCode = 0;
        SetObjectFocus(m_ui.btnValidateSyntax, m_ui.btnOK);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        m_rtbSQL->hWnd()->setFocus(Qt::OtherFocusReason);
    }
}
