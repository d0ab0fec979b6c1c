// The permission row dialog: filling by kind, change tracking, the grantee
// box, ValidData, OK and GetFormValues.

#include "frmEditObjectPermission.h"
#include "ui_frmEditObjectPermission.h"

#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modDialogControls.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QCheckBox>
#include <QLineEdit>

using textconstants::CRLF;

namespace {

bool frmEditObjectPermissionExecuteOnly(int32_t objectType)
{
    return objectType == enuSchemaObjectFunction || objectType == enuSchemaObjectStoredProcedure;
}

} // namespace

frmEditObjectPermission::frmEditObjectPermission(QWidget* parent)
    : CDialogForm(QStringLiteral("frmEditObjectPermission"), parent),
      m_ui(std::make_unique<Ui::frmEditObjectPermission>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmEditObjectPermission"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    WireControls();
    // Form_Load.
    Clear();
}

frmEditObjectPermission::~frmEditObjectPermission()
{
    Clear();
}

void frmEditObjectPermission::Clear()
{
    m_udtPermission = udtObjectPermission();
    m_blnAdd = true;
    setControlsLoaded(false);
    SetResult(2);
}

void frmEditObjectPermission::WireControls()
{
    Ui::frmEditObjectPermission& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    for (QCheckBox* box : {ui.chkSelect, ui.chkInsert, ui.chkUpdate, ui.chkDelete, ui.chkExecute})
        connect(box, &QCheckBox::toggled, this, [this] { Control_Change(); });
    connect(ui.txtTo, &QLineEdit::textChanged, this, [this] { Control_Change(); });
    CTypingLimit::Apply(ui.txtTo, CDatabaseSchemaPermissions::MaximumGranteeLength);
    InstallKeyFilter(ui.txtTo, true, true, true);
    m_focus = new CFocusTracker(this);
    m_focus->SelectAllOnFocus(ui.txtTo);
}

// ---- the protocol ----------------------------------------------------------------

void frmEditObjectPermission::SetFormValues(const udtObjectPermission& permission, bool add)
{
    NoteFormValuesGiven();
    m_udtPermission = permission;
    m_blnAdd = add;
}

void frmEditObjectPermission::GetFormValues(udtObjectPermission& permission) const
{
    try {
        const Ui::frmEditObjectPermission& ui = *m_ui;
        udtObjectPermission row;
        row.lngObjectType = m_udtPermission.lngObjectType;
        row.blnExecute = ui.chkExecute->checkState() != Qt::Unchecked;
        row.blnInsert = ui.chkInsert->checkState() != Qt::Unchecked;
        row.blnDelete = ui.chkDelete->checkState() != Qt::Unchecked;
        row.blnSelect = ui.chkSelect->checkState() != Qt::Unchecked;
        row.blnUpdate = ui.chkUpdate->checkState() != Qt::Unchecked;
        row.strTo = CleanString(ui.txtTo->text(), objectnames::NamePattern());
        permission = row;
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}

QString frmEditObjectPermission::ObjectTypeName(int32_t objectType)
{
    switch (objectType) {
    case enuSchemaObjectFunction:
        return QStringLiteral("Function");
    case enuSchemaObjectStoredProcedure:
        return QStringLiteral("Stored Procedure");
    case enuSchemaObjectTable:
        return QStringLiteral("Table");
    case enuSchemaObjectView:
        return QStringLiteral("View");
    default:
        return QString();
    }
}

void frmEditObjectPermission::Form_Activate()
{
    try {
        if (blnControlsLoaded())
            return;
        SetBusyCursor(this, true);
        repaint();
        LoadFormControls();
        SetResult(2);
        setBlnDirty(false);
        setControlsLoaded(true);
        SetBusyCursor(this, false);
        m_ui->txtTo->setFocus(Qt::OtherFocusReason);
        m_ui->txtTo->selectAll();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusyCursor(this, false);
    }
}

void frmEditObjectPermission::LoadFormControls()
{
    try {
        Ui::frmEditObjectPermission& ui = *m_ui;
        setWindowTitle(m_blnAdd ? QStringLiteral("Add Permission") : QStringLiteral("Edit Permission"));
        ui.lblObjectType->setText(QStringLiteral("Object Type: ") + ObjectTypeName(m_udtPermission.lngObjectType));
        ui.chkSelect->setChecked(m_udtPermission.blnSelect);
        ui.chkInsert->setChecked(m_udtPermission.blnInsert);
        ui.chkUpdate->setChecked(m_udtPermission.blnUpdate);
        ui.chkDelete->setChecked(m_udtPermission.blnDelete);
        ui.chkExecute->setChecked(m_udtPermission.blnExecute);
        ui.txtTo->setText(CleanString(m_udtPermission.strTo, objectnames::NamePattern()));
        ConfigureFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void frmEditObjectPermission::ConfigureFunctionality()
{
    try {
        Ui::frmEditObjectPermission& ui = *m_ui;
        const bool executeOnly = frmEditObjectPermissionExecuteOnly(m_udtPermission.lngObjectType);
        if (executeOnly) {
            for (QCheckBox* box : {ui.chkDelete, ui.chkInsert, ui.chkSelect, ui.chkUpdate})
                box->setChecked(false);
        } else {
            ui.chkExecute->setChecked(false);
        }
        ui.chkExecute->setEnabled(executeOnly);
        for (QCheckBox* box : {ui.chkDelete, ui.chkInsert, ui.chkSelect, ui.chkUpdate})
            box->setEnabled(!executeOnly);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureFunctionality"));
    }
}

void frmEditObjectPermission::Control_Change()
{
    // What the dialog puts in while it loads is no change.
    if (blnControlsLoaded())
        setBlnDirty(true);
}

// ---- OK --------------------------------------------------------------------------

bool frmEditObjectPermission::ValidData()
{
    try {
        Ui::frmEditObjectPermission& ui = *m_ui;
        QStringList problems;
        if (!(ui.chkSelect->isChecked() || ui.chkInsert->isChecked() || ui.chkUpdate->isChecked() ||
              ui.chkDelete->isChecked() || ui.chkExecute->isChecked()))
            problems.append(QStringLiteral(" - You must select at least 1 GRANT option"));
        const QString grantee = TrimBlanks(ui.txtTo->text());
        if (grantee != ui.txtTo->text())
            ui.txtTo->setText(grantee);
        if (grantee.isEmpty())
            problems.append(QStringLiteral(" - You must supply a Group or User name in the 'To' field"));
        else if (!IsSameText(grantee, CleanString(grantee, objectnames::NamePattern()), 0))
            problems.append(QStringLiteral(" - There are invalid characters in the 'To' field"));
        if (problems.isEmpty())
            return true;
        QString message;
        for (const QString& problem : problems)
            message += problem + CRLF;
        ShowCorrections(message);
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

void frmEditObjectPermission::btnOK_Click()
{
    try {
        if (!ValidData())
            return;
        SetResult(blnDirty() ? 1 : 2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}
