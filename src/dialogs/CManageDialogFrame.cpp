// The manage dialogs' frame: life cycle, result, busy bracket, refusals and list keys.
#include "CManageDialogFrame.h"

#include "CKeyPreview.h"
#include "IUserInterface.h"
#include "modInputCodes.h"
#include "modManageDialogRules.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QAbstractItemView>
#include <QLayout>
#include <QMouseEvent>

CManageDialogFrame::CManageDialogFrame(enuManageDialog kind, const QString& formName, QWidget* parent)
    : CDialogForm(formName, parent), m_kind(kind)
{
}

CManageDialogFrame::~CManageDialogFrame() = default;

void CManageDialogFrame::SetUpFrame(QAbstractButton* ok, QAbstractButton* cancel)
{
    setObjectName(FormName());
    SetFrame(Frame::Fixed);
    if (layout() != nullptr)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    WireOKCancel(ok, cancel);
    SetDialogKeys(true);
    // Form_Load.
    Clear();
}

void CManageDialogFrame::Clear()
{
    setControlsLoaded(false);
    SetResult(2);
    m_clsDatabaseSchema = nullptr;
    setBlnDirty(true);
}

void CManageDialogFrame::SetFormValues(CDatabaseSchema* document)
{
    try {
        NoteFormValuesGiven();
        m_clsDatabaseSchema = document;
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

bool CManageDialogFrame::event(QEvent* event)
{
    const bool handled = CDialogForm::event(event);
    // Every later activation (after a message box or an editor) only gives
    // the list the focus.
    if (event->type() == QEvent::WindowActivate && blnControlsLoaded())
        FocusList();
    return handled;
}

void CManageDialogFrame::Form_Activate()
{
    try {
        if (m_clsDatabaseSchema == nullptr) {
            WriteLog(FormName() + QStringLiteral("::Form_Activate().  Error: Database Schema not set."), true);
            SetResult(2);
            HideForm();
            return;
        }
        if (!blnControlsLoaded()) {
            SetBusy(true);
            repaint();
            LoadFirst();
            SetResult(2);
            setBlnDirty(false);
            setControlsLoaded(true);
            SetBusy(false);
        }
        FocusList();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusy(false);
    }
}

void CManageDialogFrame::btnOK_Click()
{
    try {
        SetResult(CDialogForm::blnDirty() ? 1 : 2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void CManageDialogFrame::FocusList()
{
    if (QWidget* list = ListControl())
        list->setFocus(Qt::OtherFocusReason);
}

void CManageDialogFrame::RefuseEdit()
{
    const managedialogs::ManageRefusal refusal = managedialogs::ManageDialogRefusal(m_kind);
    MsgBox(refusal.editText, vbOKOnly | vbExclamation, refusal.editTitle);
    repaint();
}

void CManageDialogFrame::RefuseDelete()
{
    const managedialogs::ManageRefusal refusal = managedialogs::ManageDialogRefusal(m_kind);
    MsgBox(refusal.deleteText, vbOKOnly | vbExclamation, refusal.deleteTitle);
    repaint();
}

bool CManageDialogFrame::ReadyForCommand(bool hasRows, bool selected, bool edit)
{
    if (hasRows && selected)
        return true;
    if (hasRows && edit)
        RefuseEdit();
    else if (hasRows)
        RefuseDelete();
    FocusList();
    return false;
}

void CManageDialogFrame::InstallListKeys(QWidget* list, std::function<bool(int key, int16_t shift, bool act)> handler)
{
    m_listKeys = new CKeyPreview(
        list,
        [handler](QKeyEvent* event) { return handler(event->key(), ShiftState(event->modifiers()), true); },
        [handler](const QKeyEvent* event) { return handler(event->key(), ShiftState(event->modifiers()), false); });
}

void CManageDialogFrame::InstallDoubleClick(QAbstractItemView* view, std::function<void()> edit)
{
    m_doubleClickViewport = view->viewport();
    m_doubleClickEdit = std::move(edit);
    m_doubleClickViewport->installEventFilter(this);
}

bool CManageDialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_doubleClickViewport && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_doubleClickEdit) {
        QMetaObject::invokeMethod(
            this, [this] { m_doubleClickEdit(); }, Qt::QueuedConnection);
        return true;
    }
    return CDialogForm::eventFilter(watched, event);
}
