// The target database dialog: server, type, database, authentication, OK and Cancel.
#include "frmEditTargetDatabase.h"
#include "ui_frmEditTargetDatabase.h"

#include "CBusyCursor.h"
#include "IUserInterface.h"
#include "modDatabaseUtilities.h"
#include "modDialogControls.h"
#include "modUtilities.h"
#include "modScriptFiles.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>

frmEditTargetDatabase::frmEditTargetDatabase(QWidget* parent)
    : CDialogForm(QStringLiteral("frmEditTargetDatabase"), parent), m_ui(std::make_unique<Ui::frmEditTargetDatabase>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmEditTargetDatabase"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Ui::frmEditTargetDatabase& ui = *m_ui;
    ui.imgExclamation->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    CTypingLimit::Apply(ui.txtServer, 128);
    CTypingLimit::Apply(ui.txtDatabaseName, 123);
    CTypingLimit::Apply(ui.txtLogin, 128);
    m_focus = new CFocusTracker(this);
    for (QLineEdit* box : {ui.txtServer, ui.txtDatabaseName, ui.txtLogin}) {
        m_focus->SelectAllOnFocus(box);
        box->installEventFilter(this);
    }
    // Each reads its box, not the signal's text: the typing limit may have
    // cut the text since the signal was raised.
    connect(ui.txtServer, &QLineEdit::textChanged, this,
            [this] { m_udtTarget.strServer = TrimBlanks(m_ui->txtServer->text()); });
    connect(ui.txtDatabaseName, &QLineEdit::textChanged, this, [this] {
        if (blnControlsLoaded())
            m_udtTarget.strName = TrimBlanks(m_ui->txtDatabaseName->text());
    });
    connect(ui.txtLogin, &QLineEdit::textChanged, this, [this] {
        if (blnControlsLoaded())
            m_udtTarget.strLogin = TrimBlanks(m_ui->txtLogin->text());
    });
    connect(ui.optLogin_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optLogin_Click();
    });
    connect(ui.optLogin_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optLogin_Click();
    });
    connect(ui.cmbDatabaseType, &QComboBox::currentIndexChanged, this, [this] { cmbDatabaseType_Click(); });
    ui.optLogin_0->setChecked(true);
    ui.lblLogin->setEnabled(false);
    ui.txtLogin->setEnabled(false);
    Clear();
}

frmEditTargetDatabase::~frmEditTargetDatabase() = default;

void frmEditTargetDatabase::Clear()
{
    setBlnDirty(true);
    m_udtTarget = udtServerConnection();
    setControlsLoaded(false);
    SetResult(2);
}

bool frmEditTargetDatabase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_ui->txtServer || watched == m_ui->txtLogin)) {
        // Server and login names take no blanks.
        if (static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" "))
            return true;
    }
    return CDialogForm::eventFilter(watched, event);
}

void frmEditTargetDatabase::SetFormValues(const udtServerConnection& target)
{
    NoteFormValuesGiven();
    m_udtTarget = target;
    m_udtTarget.lngType = 1;
}

void frmEditTargetDatabase::GetFormValues(udtServerConnection& target) const
{
    try {
        udtServerConnection values = m_udtTarget;
        if (values.blnUseWindowsAuthentication)
            values.strLogin.clear();
        target = values;
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}

void frmEditTargetDatabase::Form_Activate()
{
    if (blnControlsLoaded())
        return;
    CBusyCursor busy;
    try {
        busy.Initialize(this);
        busy.SetBusyCursor(true);
        repaint();
        LoadFormControls();
        busy.SetBusyCursor(false);
        m_ui->txtServer->setFocus(Qt::OtherFocusReason);
        setControlsLoaded(true);
    } catch (...) {
        busy.SetBusyCursor(false, true);
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmEditTargetDatabase::LoadFormControls()
{
    try {
        Ui::frmEditTargetDatabase& ui = *m_ui;
        const udtServerConnection stored = m_udtTarget;
        ui.txtServer->setText(stored.strServer);
        ui.txtDatabaseName->setText(stored.strName);
        {
            const QSignalBlocker quiet(ui.cmbDatabaseType);
            LoadComboboxWithDatabaseServerTypes(ui.cmbDatabaseType, m_udtTarget.lngType);
        }
        if (!stored.blnUseWindowsAuthentication)
            ui.txtLogin->setText(stored.strLogin);
        SetLoginOption(stored.blnUseWindowsAuthentication);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void frmEditTargetDatabase::SetLoginOption(bool windowsAuthentication)
{
    if (m_blnSettingOption)
        return;
    try {
        m_blnSettingOption = true;
        Ui::frmEditTargetDatabase& ui = *m_ui;
        ui.optLogin_0->setEnabled(m_udtTarget.lngType == 1);
        if (m_udtTarget.lngType != 1)
            windowsAuthentication = false;
        if (windowsAuthentication)
            ui.optLogin_0->setChecked(true);
        else
            ui.optLogin_1->setChecked(true);
        m_udtTarget.blnUseWindowsAuthentication = windowsAuthentication;
        ui.lblLogin->setEnabled(!windowsAuthentication);
        ui.txtLogin->setEnabled(!windowsAuthentication);
    } catch (...) {
        LogFailure(QStringLiteral("SetLoginOption"));
    }
    m_blnSettingOption = false;
}

void frmEditTargetDatabase::optLogin_Click()
{
    if (m_ui->optLogin_0->isChecked())
        SetLoginOption(true);
    else if (m_ui->optLogin_1->isChecked())
        SetLoginOption(false);
}

void frmEditTargetDatabase::cmbDatabaseType_Click()
{
    if (!blnControlsLoaded())
        return;
    try {
        const QComboBox* combo = m_ui->cmbDatabaseType;
        m_udtTarget.lngType = combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
        SetLoginOption(m_udtTarget.blnUseWindowsAuthentication);
    } catch (...) {
        LogFailure(QStringLiteral("cmbDatabaseType_Click"));
    }
}

void frmEditTargetDatabase::btnOK_Click()
{
    try {
        QString problems;
        const bool valid = ValidLoginInformation(m_udtTarget, false, problems, true);
        // Names stay as typed: one SQL Server or the batch file cannot take
        // is refused, never changed.
        const QString names = TargetNameProblems(m_udtTarget);
        if (!valid || !names.isEmpty()) {
            MsgBox(CorrectionBoxText(problems + names), vbInformation | vbOKOnly, QStringLiteral("Database Error"));
            return;
        }
        SetResult(1);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmEditTargetDatabase::btnCancel_Click()
{
    SetResult(2);
    HideForm();
}
