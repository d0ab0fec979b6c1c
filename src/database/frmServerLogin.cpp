// The Server Login dialog: target, authentication and the connect.
#include "frmServerLogin.h"
#include "ui_frmServerLogin.h"

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaConnection.h"
#include "CToolTip.h"
#include "IClock.h"
#include "IUserInterface.h"
#include "modDatabaseUtilities.h"
#include "modKeyboardHook.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QScopeGuard>
#include <QStyle>

using textconstants::CRLF;

// Runs one login attempt as a modal conversation. SetFormValues supplies the document, the first
// Form_Activate fills the controls from its target, OK opens the connection and Cancel abandons
// it, and GetFormValues then hands the result over. m_login and m_strPassword are the working
// copies that the controls, the checks and the connect share. The constructor wires the controls
// and two timers, one for the Caps Lock balloon and one for the elapsed time, and ends with Clear,
// which touches widgets and so must follow setupUi.
frmServerLogin::frmServerLogin(QWidget* parent)
    : CDialogForm(QStringLiteral("frmServerLogin"), parent), m_ui(std::make_unique<Ui::frmServerLogin>()),
      m_capsLockProbe(IsCapsLockOn)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmServerLogin"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The dialog follows its layout's size hint, so it grows when the strip is shown and shrinks
    // again when the strip is hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_ui->imgExclamation->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    m_ui->sbrConnect->hide();
    for (QLineEdit* box : {m_ui->txtServer, m_ui->txtDatabase, m_ui->txtLogin, m_ui->txtPassword})
        box->setMaxLength(128);
    m_tmrToolTip.setInterval(250);
    m_tmrConnectTimer.setInterval(1000);
    connect(&m_tmrToolTip, &QTimer::timeout, this, [this] { ToolTipTick(); });
    connect(&m_tmrConnectTimer, &QTimer::timeout, this, [this] { ConnectTick(); });
    WireOKCancel(m_ui->btnOK, m_ui->btnCancel);
    SetDialogKeys(true);
    connect(m_ui->btnTargetDatabaseServer, &QPushButton::clicked, this, [this] { btnTargetDatabaseServer_Click(); });
    connect(m_ui->optLogin_0, &QRadioButton::clicked, this, [this] { SetLoginOption(true); });
    connect(m_ui->optLogin_1, &QRadioButton::clicked, this, [this] { SetLoginOption(false); });
    // Text set by code while the controls are loading must not flow back into m_login, so edits
    // count only once m_blnFormActivated is true. LoadFormControls lowers the flag for the same
    // reason.
    connect(m_ui->txtLogin, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_blnFormActivated)
            m_login.strLogin = text.trimmed();
    });
    // Unlike the login, the password is not trimmed, because leading and trailing blanks can be
    // part of it.
    connect(m_ui->txtPassword, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_blnFormActivated)
            m_strPassword = text;
    });
    m_ui->txtLogin->installEventFilter(this);
    m_ui->txtPassword->installEventFilter(this);
    Clear();
}

frmServerLogin::~frmServerLogin()
{
    // Clear catches its own failures, but reporting one could throw as well, and an exception must
    // not leave a destructor. The call sits in the body because Clear still needs m_ui and the
    // timers, which are destroyed afterwards.
    try {
        Clear();
    } catch (...) {
    }
}

void frmServerLogin::Clear()
{
    try {
        m_dbsSchema = nullptr;
        m_connection.reset();
        setBlnDirty(true);
        m_login = udtServerConnection{};
        m_strPassword.fill(QLatin1Char(' '));
        m_strPassword.clear();
        m_blnAllowTargetEdit = true;
        m_blnFormActivated = false;
        // Cancelled is the starting result; only a successful open in btnOK_Click raises it to 1.
        SetResult(2);
        if (m_toolTip) {
            m_toolTip->Destroy();
            m_toolTip.reset();
        }
        m_tmrToolTip.stop();
        m_toolTipTicks = 0;
        // No pause here: this also runs from the constructor and the destructor, where a one
        // second wait would serve nobody.
        StopConnectTimer(false);
    } catch (...) {
        ReportFailureLine(QStringLiteral("frmServerLogin::Clear .  "));
    }
}

// Must come before the dialog is shown, since Form_Activate ends the dialog with result 2 when
// there is no document. The pointer is kept, not owned, so the document has to outlive the
// dialog's use of it.
void frmServerLogin::SetFormValues(CDatabaseSchema* document, bool allowTargetEdit)
{
    try {
        m_dbsSchema = document;
        if (document)
            m_login = document->GetDatabaseTarget();
        m_blnAllowTargetEdit = allowTargetEdit;
        NoteFormValuesGiven();
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

// Ownership of the connection moves to the caller, so a second call returns a null connection
// while login and password can still be read.
void frmServerLogin::GetFormValues(udtServerConnection& login, QString& password,
                                   std::unique_ptr<CDatabaseSchemaConnection>& connection)
{
    login = m_login;
    password = m_strPassword;
    connection = std::move(m_connection);
}

void frmServerLogin::Form_Activate()
{
    // Activation comes again whenever the window regains focus. Loading a second time would
    // overwrite what the user has typed.
    if (m_blnFormActivated)
        return;
    try {
        if (!m_dbsSchema) {
            WriteLog(QStringLiteral("frmServerLogin::Form_Activate.  Error: Invalid Schema."), true);
            SetResult(2);
            HideForm();
            return;
        }
        HideTargetData();
        LoadFormControls();
        if (!SetObjectFocus(m_ui->txtLogin))
            SetObjectFocus(m_ui->btnOK);
        // Raised only after loading, so that the text handlers start recording with the user's
        // first edit.
        m_blnFormActivated = true;
        QString errors;
        // An incomplete target opens the target editor at once, without a message box. The check
        // covers the login too, so a blank login under server authentication also leads there.
        if (!ValidLoginInformation(m_dbsSchema->GetDatabaseTarget(), false, errors, true))
            btnTargetDatabaseServer_Click();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmServerLogin::LoadFormControls()
{
    try {
        m_ui->txtServer->setText(m_login.strServer);
        // The list knows only type 1, so any other type leaves the box without a selection.
        LoadComboboxWithDatabaseServerTypes(m_ui->cmbDatabaseType, m_login.lngType);
        m_ui->txtDatabase->setText(m_login.lngType == 2 ? QString() : m_login.strName);
        QString remembered;
        const bool hasPassword = m_dbsSchema && m_dbsSchema->GetRememberedLoginPassword(remembered);
        const bool activated = m_blnFormActivated;
        // Without this, clearing the login box for Windows authentication would fire textChanged
        // and blank m_login.strLogin. The earlier value is put back below because this method also
        // runs after activation, from the target button.
        m_blnFormActivated = false;
        if (m_login.blnUseWindowsAuthentication) {
            m_ui->txtLogin->clear();
            m_ui->txtPassword->clear();
        } else {
            m_ui->txtLogin->setText(m_login.strLogin);
            m_ui->txtPassword->setText(hasPassword ? remembered : QString());
        }
        // Set by hand because the text handler is muted here. It keeps the remembered password
        // even when Windows authentication leaves the box empty.
        m_strPassword = hasPassword ? remembered : QString();
        m_blnFormActivated = activated;
        remembered.fill(QLatin1Char(' '));
        SetLoginOption(m_login.blnUseWindowsAuthentication);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

// Settles the authentication choice for the current server type and brings buttons, boxes and
// caption into line with it. Windows authentication exists only for type 1: with type 2 and a
// request of true, the flag falls to false, the login boxes are enabled and the caption reads
// Schema. Checking a button here does not call this method again, as the handlers listen to
// clicked, which setChecked does not emit.
void frmServerLogin::SetLoginOption(bool windowsAuthentication)
{
    try {
        bool flag = windowsAuthentication;
        m_ui->optLogin_0->setEnabled(m_login.lngType == 1);
        if (m_login.lngType != 1)
            flag = false;
        (flag ? m_ui->optLogin_0 : m_ui->optLogin_1)->setChecked(true);
        m_login.blnUseWindowsAuthentication = flag;
        for (QWidget* control :
             {static_cast<QWidget*>(m_ui->lblLogin), static_cast<QWidget*>(m_ui->txtLogin),
              static_cast<QWidget*>(m_ui->lblPassword), static_cast<QWidget*>(m_ui->txtPassword)})
            control->setEnabled(!flag);
        m_ui->lblLogin->setText(m_login.lngType == 2 ? QStringLiteral("Schema") : QStringLiteral("Login"));
    } catch (...) {
        LogFailure(QStringLiteral("SetLoginOption"));
    }
}

void frmServerLogin::HideTargetData()
{
    // The target stays in view (the user sees where the login goes); only
    // its editing is withheld.
    if (!m_blnAllowTargetEdit)
        m_ui->btnTargetDatabaseServer->setEnabled(false);
}

bool frmServerLogin::ValidData()
{
    try {
        QString errors;
        // This call empties the error text before it adds its own lines, so it has to run before
        // the driver check appends to the same string.
        const bool complete = ValidLoginInformation(m_login, false, errors, true);
        // A value the driver cannot take as typed is refused here, before
        // any connect.
        QString uncarried;
        if (!CDatabaseSchemaConnection::ConnectionValuesCarried(m_login, m_strPassword, uncarried))
            errors += uncarried;
        // Both checks have run by now, so one box can list the incomplete fields and the values
        // that cannot be carried together.
        if (complete && uncarried.isEmpty())
            return true;
        MsgBox(CorrectionBoxText(errors),
               vbExclamation | vbOKOnly, windowTitle() + QStringLiteral(" Error"));
        UserInterface().ProcessEvents();
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

// Cancel is left out on purpose of this group: it has to stay usable while an attempt is running.
void frmServerLogin::SetInputsEnabled(bool enabled)
{
    m_ui->fraTarget->setEnabled(enabled);
    m_ui->fraLogin->setEnabled(enabled);
    m_ui->btnOK->setEnabled(enabled);
}

void frmServerLogin::btnOK_Click()
{
    // While the connection is opening, user input can still arrive, so a second OK must not start
    // another attempt on the same connection object.
    if (m_connecting || !m_dbsSchema)
        return;
    bool attempted = false;
    try {
        DestroyToolTip();
        SetInputsEnabled(false);
        // Restores the inputs on each way out, including the early returns and an exception.
        const auto enable = qScopeGuard([this] { SetInputsEnabled(true); });
        // Server, database and type are taken afresh from the document; only the authentication
        // choice and the login come from the controls.
        m_login = m_dbsSchema->GetDatabaseTarget();
        if (m_ui->optLogin_0->isChecked()) {
            m_login.blnUseWindowsAuthentication = true;
        } else {
            m_login.blnUseWindowsAuthentication = false;
            m_login.strLogin = m_ui->txtLogin->text().trimmed();
            m_strPassword = m_ui->txtPassword->text();
        }
        StartConnectTimer();
        if (ValidData()) {
            // A connection object left by a failed attempt is closed and used again rather than
            // replaced.
            if (!m_connection)
                m_connection = std::make_unique<CDatabaseSchemaConnection>();
            else
                m_connection->CloseDatabaseConnection();
            // From here on a failure counts as a real attempt, so the strip stays readable for a
            // second. A refusal by ValidData leaves this false and clears the strip at once.
            attempted = true;
            m_connecting = true;
            const auto done = qScopeGuard([this] { m_connecting = false; });
            m_connection->SetAllowUserInputWhileOpening(true);
            // Windows authentication passes an empty password, although m_strPassword may still
            // hold a remembered one.
            const QString password = m_login.blnUseWindowsAuthentication ? QString() : m_strPassword;
            m_cancelRequested = false;
            if (m_connection->OpenDatabaseConnection(m_login, password)) {
                SetResult(1);
                StopConnectTimer(false);
                HideForm();
                return;
            }
            // btnCancel_Click has already set the result and hidden the form while the open was
            // pending, so only the strip is left to tidy, without the pause.
            if (m_cancelRequested) {
                StopConnectTimer(false);
                return;
            }
        }
        StopConnectTimer(attempted);
    } catch (...) {
        StopConnectTimer(attempted);
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmServerLogin::btnCancel_Click()
{
    try {
        if (m_connecting && m_connection) {
            // The pending open is abandoned; the dialog ends at once.
            m_cancelRequested = true;
            m_connection->Cancel();
        }
        DestroyToolTip();
        SetResult(2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

void frmServerLogin::btnTargetDatabaseServer_Click()
{
    if (!m_dbsSchema)
        return;
    try {
        // The whole dialog is locked while the target editor runs, and the guard unlocks it on
        // every path.
        setEnabled(false);
        const auto enable = qScopeGuard([this] { setEnabled(true); });
        if (m_dbsSchema->EditTargetDatabase()) {
            m_login = m_dbsSchema->GetDatabaseTarget();
            // Reloading replaces a login or password typed so far with the document's values; if
            // the editor reports no change, the typed text stays.
            LoadFormControls();
        }
    } catch (...) {
        LogFailure(QStringLiteral("btnTargetDatabaseServer_Click"));
    }
}

// Minutes and seconds both wrap at 60 and hours are not shown: 75 seconds gives 01:15, and 3725
// seconds gives 02:05.
QString frmServerLogin::ConnectTimerText(qint64 elapsedSeconds)
{
    const qint64 seconds = elapsedSeconds % 60;
    const qint64 minutes = (elapsedSeconds / 60) % 60;
    return QStringLiteral("Connecting to Server ") + QStringLiteral("%1:%2")
                                                         .arg(minutes, 2, 10, QLatin1Char('0'))
                                                         .arg(seconds, 2, 10, QLatin1Char('0'));
}

void frmServerLogin::StartConnectTimer()
{
    if (m_tmrConnectTimer.isActive())
        return;
    m_ui->sbrConnect->setText(ConnectTimerText(0));
    m_dtmConnectStart = Clock().Now();
    m_tmrConnectTimer.start();
    m_ui->sbrConnect->show();
    // Paints the strip immediately, because the caller goes straight on to the checks and the
    // connect without returning to the event loop.
    repaint();
}

void frmServerLogin::ConnectTick()
{
    try {
        // The time is measured from the start rather than counted in ticks, so late or lost ticks
        // do not falsify it. A clock set back would give a negative span, which is shown as zero.
        m_ui->sbrConnect->setText(ConnectTimerText(qMax<qint64>(0, m_dtmConnectStart.secsTo(Clock().Now()))));
    } catch (...) {
        m_tmrConnectTimer.stop();
        LogFailure(QStringLiteral("tmrConnectTimer_Timer"));
    }
}

void frmServerLogin::StopConnectTimer(bool pause)
{
    // Stopped before the optional wait, so that no tick can change the text that is to stay
    // readable.
    m_tmrConnectTimer.stop();
    m_dtmConnectStart = QDateTime();
    // After an attempt the last text stays readable for a moment.
    if (pause)
        API_Wait(1000);
    m_ui->sbrConnect->clear();
    // A strip inside a hidden dialog is not visible, yet not hidden itself. The second test
    // catches that case, so the strip does not return when the dialog is shown again.
    if (m_ui->sbrConnect->isVisible() || !m_ui->sbrConnect->isHidden()) {
        m_ui->sbrConnect->hide();
        repaint();
    }
}

void frmServerLogin::DoCapsLockCheck()
{
    try {
        // An empty probe counts as Caps Lock off.
        if (!m_capsLockProbe || !m_capsLockProbe()) {
            DestroyToolTip();
            return;
        }
        if (!m_toolTip)
            m_toolTip = std::make_unique<CToolTip>();
        m_toolTip->setBlnCustomTracking(true);
        m_toolTip->setEnuIcon(TTI_WARNING);
        m_toolTip->setEnuStyle(1);
        m_toolTip->setStrTipTitle(QStringLiteral("Caps Lock Is On!"));
        m_toolTip->setStrTipText(QStringLiteral("Caps Lock may cause your password to be entered incorrectly.") + CRLF
                                 + QStringLiteral("It is recommended that you turn Caps Lock off before proceeding."));
        m_toolTip->CreateToolTip(m_ui->txtPassword);
        int x = 0;
        int y = m_ui->txtPassword->height();
        m_toolTip->Show(x, y);
        m_toolTipTicks = 0;
        m_tmrToolTip.start();
        // If the box already has the focus, this raises no new FocusIn, so the check called from
        // eventFilter does not start itself again.
        m_ui->txtPassword->setFocus();
    } catch (...) {
        LogFailure(QStringLiteral("DoCapsLockCheck"));
    }
}

void frmServerLogin::ToolTipTick()
{
    try {
        ++m_toolTipTicks;
        if (m_toolTip) {
            int x = 0;
            int y = m_ui->txtPassword->height();
            m_toolTip->Show(x, y);
        }
        // At 250 milliseconds a tick, the 61st tick takes the balloon away after roughly 15
        // seconds.
        if (m_toolTipTicks > 60)
            DestroyToolTip();
    } catch (...) {
        LogFailure(QStringLiteral("tmrToolTip_Timer"));
    }
}

// Removes the balloon but keeps the CToolTip object for the next warning; only Clear releases it.
void frmServerLogin::DestroyToolTip()
{
    m_tmrToolTip.stop();
    m_toolTipTicks = 0;
    if (m_toolTip)
        m_toolTip->Destroy();
}

bool frmServerLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->txtLogin || watched == m_ui->txtPassword) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (watched == m_ui->txtPassword && key->key() == Qt::Key_CapsLock) {
                // Deferred until the key press has been handled, so the probe reads the state
                // after the toggle. Returning false lets the key go on to the box.
                QTimer::singleShot(0, this, [this] { DoCapsLockCheck(); });
                return false;
            }
            // The login box takes no typed blank, return or tab.
            if (watched == m_ui->txtLogin
                && (key->text() == QStringLiteral(" ") || key->text() == QStringLiteral("\r")
                    || key->text() == QStringLiteral("\t")))
                return key->key() == Qt::Key_Space;
        } else if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            // Deferred because the mouse click that brought the focus would otherwise place the
            // cursor and undo the selection. With the box as context, the call is dropped if the
            // box is destroyed first.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
            if (watched == m_ui->txtPassword) {
                DestroyToolTip();
                DoCapsLockCheck();
            }
        } else if (event->type() == QEvent::FocusOut && watched == m_ui->txtPassword) {
            DestroyToolTip();
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

// Each call builds a new dialog without a parent, owned by the caller.
std::unique_ptr<IServerLoginDialog> CDatabaseDialogs::NewServerLogin()
{
    return std::make_unique<frmServerLogin>();
}
