#pragma once
// The Server Login dialog: the document's target (read-only, with Edit
// Target), Windows or server authentication, and OK, which opens the
// connection itself while the strip at the bottom counts the time. The
// connection is handed back open with the login used (result 1); Cancel,
// Escape and the close box end with 2, and during an attempt they abandon
// it at once. A balloon under the password box warns while Caps Lock is on.
// The login box drops typed blanks, returns and tabs and is trimmed; the
// password takes every character as typed. OK refuses, naming the field, a
// value the driver cannot take as typed (see
// CDatabaseSchemaConnection::ConnectionValuesCarried). The password is held
// in memory only.
//
// Layout: frmServerLogin.ui (the Server frame, the Login frame, OK and
// Cancel, the strip). Fixed size.

#include "CDialogForm.h"
#include "IDatabaseDialogs.h"
#include "udtDatabaseSchemaProperties.h"

#include <QDateTime>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

class CDatabaseSchema;
class CDatabaseSchemaConnection;
class CToolTip;

namespace Ui {
class frmServerLogin;
}

class frmServerLogin : public CDialogForm, public IServerLoginDialog {
    Q_OBJECT
public:
    explicit frmServerLogin(QWidget* parent = nullptr);
    ~frmServerLogin() override;

    void SetFormValues(CDatabaseSchema* document, bool allowTargetEdit) override;
    void GetFormValues(udtServerConnection& login, QString& password,
                       std::unique_ptr<CDatabaseSchemaConnection>& connection) override;

    Ui::frmServerLogin* ui() const { return m_ui.get(); }
    // The Caps Lock state the dialog reads (IsCapsLockOn unless replaced).
    void SetCapsLockProbe(std::function<bool()> probe) { m_capsLockProbe = std::move(probe); }
    CToolTip* Balloon() const { return m_toolTip.get(); }
    bool IsConnecting() const { return m_connecting; }
    const udtServerConnection& WorkingLogin() const { return m_login; }

    void btnOK_Click() override;
    void btnCancel_Click() override;
    void btnTargetDatabaseServer_Click();
    void SetLoginOption(bool windowsAuthentication);
    void DoCapsLockCheck();
    void DestroyToolTip();
    // The strip's text for the time since the attempt started.
    static QString ConnectTimerText(qint64 elapsedSeconds);

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear();
    void LoadFormControls();
    void HideTargetData();
    bool ValidData() override;
    void StartConnectTimer();
    void StopConnectTimer(bool pause);
    void ConnectTick();
    void ToolTipTick();
    void SetInputsEnabled(bool enabled);

    std::unique_ptr<Ui::frmServerLogin> m_ui;
    CDatabaseSchema* m_dbsSchema = nullptr;
    udtServerConnection m_login;
    QString m_strPassword;
    bool m_blnAllowTargetEdit = true;
    bool m_blnFormActivated = false;
    bool m_connecting = false;
    bool m_cancelRequested = false;
    QDateTime m_dtmConnectStart;
    std::unique_ptr<CToolTip> m_toolTip;
    std::unique_ptr<CDatabaseSchemaConnection> m_connection;
    QTimer m_tmrToolTip;
    QTimer m_tmrConnectTimer;
    int32_t m_toolTipTicks = 0;
    std::function<bool()> m_capsLockProbe;
};

// The database layer's dialogs as the application installs them.
class CDatabaseDialogs : public IDatabaseDialogs {
public:
    std::unique_ptr<IServerLoginDialog> NewServerLogin() override;
};
