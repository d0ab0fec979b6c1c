// The from-object editor: inputs, the first activation, the object list, the
// alias, the caption, OK and its validation.
#include "frmAddEditViewFromObject.h"
#include "ui_frmAddEditViewFromObject.h"

#include "CComboBoxObjectListTarget.h"
#include "CDatabaseSchema.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modViewFromObjectEditorRules.h"
#include "modWriteLogUtilities.h"

#include <QLayout>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace vfe = viewfromobjecteditor;

// Edits one view source on a private record, m_udtFromObject: SetFormValues fills it,
// Form_Activate has it loaded into the controls, and btnOK_Click writes the controls back for
// GetFormValues to hand out. Until LoadFormControls sets the controls-loaded flag,
// cmbFromObjects_Click returns at once, so loading cannot replace the stored alias with a
// generated one. The result stays 2 until OK passes ValidData and sets 1. Cancelling therefore
// leaves the record as SetFormValues received it.
frmAddEditViewFromObject::frmAddEditViewFromObject(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditViewFromObject"), QStringLiteral("View"),
                      &CDatabaseSchema::IsValidViewID, parent),
      m_ui(std::make_unique<Ui::frmAddEditViewFromObject>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::FixedLayout);
    Ui::frmAddEditViewFromObject& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    CTypingLimit::Apply(ui.txtAlias, 128);
    InstallKeyFilter(ui.txtAlias, true, true, true);
    m_focus = new CFocusTracker(this);
    m_focus->SelectAllOnFocus(ui.txtAlias);
    connect(ui.cmbFromObjects, &QComboBox::currentIndexChanged, this, [this] { cmbFromObjects_Click(); });
    connect(ui.chkUseCustomAlias, &QCheckBox::toggled, this, [this] { chkUseCustomAlias_Click(); });
    // textChanged also fires for setText, so a generated or trimmed alias refreshes the caption
    // and marks the dialog changed just as typing does. Loading sets the mark too, which is why
    // Form_Activate clears it last.
    connect(ui.txtAlias, &QLineEdit::textChanged, this, [this] {
        setBlnDirty(true);
        UpdateCaption();
    });
    Clear();
}

frmAddEditViewFromObject::~frmAddEditViewFromObject()
{
    SetBusyCursor(this, false);
}

void frmAddEditViewFromObject::Clear()
{
    ClearLiveEditorValues();
    setControlsLoaded(false);
    m_udtFromObject = udtFromObject();
    SetResult(2);
}

// The index doubles as the join type value stored in the record. Anything outside 0 to 3 gives
// nullptr; the loops in SelectJoinType and SelectedJoinType stay inside that range and use the
// pointer unchecked.
QRadioButton* frmAddEditViewFromObject::optJoinType(int index) const
{
    switch (index) {
    case 0:
        return m_ui->optJoinType_0;
    case 1:
        return m_ui->optJoinType_1;
    case 2:
        return m_ui->optJoinType_2;
    case 3:
        return m_ui->optJoinType_3;
    default:
        return nullptr;
    }
}

// ---- the protocol ----------------------------------------------------------------

void frmAddEditViewFromObject::SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID,
                                             const udtFromObject& fromObject)
{
    // The record is taken over only when the base form accepts the inputs; after a refusal the
    // previous one stays, which is blank on a new form.
    if (SetLiveEditorValues(add, document, viewID))
        m_udtFromObject = fromObject;
}

void frmAddEditViewFromObject::ShowModal()
{
    ShowWhenValuesSet();
}

void frmAddEditViewFromObject::GetFormValues(udtFromObject& fromObject) const
{
    fromObject = m_udtFromObject;
}

// Looks the view up by its ID at each call instead of keeping a pointer. The result can be null,
// so callers test it before use.
CView* frmAddEditViewFromObject::clsView()
{
    return LiveObject(QStringLiteral("clsView::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetViewIndexFromID, &CDatabaseSchema::clsView);
}

// ---- the first activation ------------------------------------------------------------

void frmAddEditViewFromObject::Form_Activate()
{
    try {
        if (ActivationStops())
            return;
        SetResult(2);
        // Paints immediately, so the window is drawn before the loading below occupies the event
        // loop.
        repaint();
        LoadFormControls();
        Ui::frmAddEditViewFromObject& ui = *m_ui;
        if (m_blnAdd)
            SetObjectFocus(ui.cmbFromObjects);
        else if (ui.chkUseCustomAlias->isChecked())
            SetObjectFocus(ui.txtAlias);
        else
            SetObjectFocus(ui.btnOK);
        // Must come after LoadFormControls: filling the alias box and ticking the switch have
        // already marked the dialog changed.
        setBlnDirty(false);
    } catch (...) {
        ReportFailureLine(QStringLiteral("frmAddEditViewFromObject::Form_Activate .  "));
    }
}

void frmAddEditViewFromObject::LoadFormControls()
{
    SetBusy(true);
    // Ends the busy state on every way out of the method, after a caught exception too.
    const auto idle = qScopeGuard([this] { SetBusy(false); });
    try {
        Ui::frmAddEditViewFromObject& ui = *m_ui;
        if (!m_blnAdd) {
            ui.txtAlias->setText(TrimBlanks(m_udtFromObject.strAlias));
            ui.chkUseCustomAlias->setChecked(m_udtFromObject.blnUseCustomAlias);
            // Set explicitly because toggled fires only on a change: a stored false on an unticked
            // box would never reach chkUseCustomAlias_Click.
            ui.txtAlias->setReadOnly(!m_udtFromObject.blnUseCustomAlias);
        }
        SelectJoinType(m_udtFromObject.enuJoinType);
        LoadFromObjects();
        UpdateCaption();
        setControlsLoaded(true);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void frmAddEditViewFromObject::LoadFromObjects()
{
    try {
        QComboBox* list = m_ui->cmbFromObjects;
        // Filling the list moves its current index; blocking the signals keeps that from being
        // handled as a choice by the user.
        const QSignalBlocker quiet(list);
        const int32_t selectID = m_blnAdd ? 0 : m_udtFromObject.lngObjectID;
        CComboBoxObjectListTarget target(list, true);
        target.Clear();
        m_dbsSourceDatabaseSchema->LoadComboBoxWithTablesAndViews(&target, selectID, m_lngObjectID);
        // Add mode passes 0 and starts with nothing chosen. In Edit mode the list is locked only
        // if the stored object really is the current entry; with a stored ID of 42 that is not in
        // the list, the index becomes -1 and the list stays enabled so that another object can be
        // picked.
        if (selectID == 0 || list->currentIndex() < 0 || list->currentData().toInt() != selectID) {
            list->setCurrentIndex(-1);
        } else {
            list->setEnabled(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadFromObjects"));
    }
}

void frmAddEditViewFromObject::SelectJoinType(int32_t joinType)
{
    for (int i = 0; i < 4; ++i) {
        QRadioButton* option = optJoinType(i);
        // An auto-exclusive group refuses to uncheck its checked button. With exclusivity off for
        // the moment, a type outside 0 to 3, such as -1, leaves all four buttons off, and
        // SelectedJoinType then returns -1.
        option->setAutoExclusive(false);
        option->setChecked(i == joinType);
        option->setAutoExclusive(true);
    }
}

int32_t frmAddEditViewFromObject::SelectedJoinType() const
{
    for (int i = 0; i < 4; ++i) {
        if (optJoinType(i)->isChecked())
            return i;
    }
    return -1;
}

// ---- choosing, the alias and the caption ------------------------------------------------

void frmAddEditViewFromObject::cmbFromObjects_Click()
{
    if (!blnControlsLoaded())
        return;
    SetBusy(true);
    const auto idle = qScopeGuard([this] { SetBusy(false); });
    try {
        Ui::frmAddEditViewFromObject& ui = *m_ui;
        if (!ui.chkUseCustomAlias->isChecked() && ui.cmbFromObjects->currentIndex() >= 0) {
            if (CView* view = clsView()) {
                // In Edit mode this is the alias the dialog was opened with, not what the box
                // shows now.
                const QString present = m_blnAdd ? QString() : m_udtFromObject.strAlias;
                ui.txtAlias->setText(TrimBlanks(view->CreateFromObjectAlias(ui.cmbFromObjects->currentText(), present)));
                setBlnDirty(true);
            }
        }
        UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("cmbFromObjects_Click"));
    }
}

void frmAddEditViewFromObject::chkUseCustomAlias_Click()
{
    try {
        const bool custom = m_ui->chkUseCustomAlias->isChecked();
        m_ui->txtAlias->setReadOnly(!custom);
        // Switching the custom alias off generates one from the chosen object again, replacing the
        // typed text. With nothing chosen, the text stays as it is.
        if (!custom)
            cmbFromObjects_Click();
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("chkUseCustomAlias_Click"));
    }
}

void frmAddEditViewFromObject::UpdateCaption()
{
    try {
        const QComboBox* list = m_ui->cmbFromObjects;
        const QString entry = list->currentIndex() >= 0 ? list->currentText() : QString();
        setWindowTitle(vfe::FromObjectCaption(m_blnAdd, entry, m_ui->txtAlias->text()));
    } catch (...) {
        LogFailure(QStringLiteral("UpdateCaption"));
    }
}

// ---- OK -----------------------------------------------------------------------------------

bool frmAddEditViewFromObject::ValidData()
{
    try {
        Ui::frmAddEditViewFromObject& ui = *m_ui;
        const QString alias = TrimBlanks(ui.txtAlias->text());
        // Written back only when trimming changed something, since setText would otherwise mark an
        // untouched dialog as changed.
        if (alias != ui.txtAlias->text())
            ui.txtAlias->setText(alias);
        CView* view = clsView();
        if (view == nullptr)
            return false;
        // Takes the trimmed local alias together with the alias from opening. An empty answer
        // means the input is accepted; any text in it is shown to the user and keeps the dialog
        // open.
        const QString problems = vfe::FromObjectProblems(*view, ui.cmbFromObjects->currentIndex() >= 0, alias,
                                                    m_udtFromObject.strAlias, ui.chkUseCustomAlias->isChecked(),
                                                    SelectedJoinType() >= 0);
        if (problems.isEmpty())
            return true;
        MsgBox(vfe::FromObjectErrorText(problems), vbOKOnly | vbExclamation, windowTitle() + QStringLiteral(" Error"));
        repaint();
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

void frmAddEditViewFromObject::btnOK_Click()
{
    try {
        if (!ValidData())
            return;
        Ui::frmAddEditViewFromObject& ui = *m_ui;
        m_udtFromObject.lngObjectID = ui.cmbFromObjects->currentData().toInt();
        // The list holds only tables and views, so an ID that is not a table's is recorded as a
        // view: 11 for a table, 15 for a view.
        m_udtFromObject.enuFromObjectType =
            m_dbsSourceDatabaseSchema->IsValidTableID(m_udtFromObject.lngObjectID) ? 11 : 15;
        m_udtFromObject.strAlias = TrimBlanks(ui.txtAlias->text());
        m_udtFromObject.blnUseCustomAlias = ui.chkUseCustomAlias->isChecked();
        const int32_t joinType = SelectedJoinType();
        // The button index is stored unchanged, so optJoinType_2 gives 2; with no button on, -1
        // becomes 3.
        m_udtFromObject.enuJoinType = joinType < 0 ? 3 : joinType;
        SetResult(1);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}
