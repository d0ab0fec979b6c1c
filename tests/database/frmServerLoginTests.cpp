// The Server Login dialog driven offscreen on the catalog stand-in.
#include "database/CatalogStandInFixture.h"
#include "database/LoopbackTdsListener.h"

#include "CToolTip.h"
#include "IDocumentDialogs.h"
#include "frmServerLogin.h"
#include "modWindows32API.h"
#include "support/FakeDocumentDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

using databasetest::CatalogStandInTest;
using textconstants::CRLF;

namespace {

// A missing control is reported by name but the null pointer is still returned. Assertions that
// leave the function need a void return type, so an EXPECT is what can be used here, and the
// caller's next access would fail.
template <typename T>
T* LoginControl(frmServerLogin& form, const char* name)
{
    T* control = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

class ServerLoginTest : public CatalogStandInTest {
protected:
    void SetUp() override
    {
        CatalogStandInTest::SetUp();
        // The installed pointer refers to a member of this fixture, so TearDown has to take it out
        // again before the fixture is gone. The wait ceiling is put back there for the same
        // reason: it must not carry over into the next test.
        InstallDocumentDialogs(&documentDialogs);
        SetWaitCeiling(0);
        document = std::make_unique<CDatabaseSchema>();
        document->SetDatabaseTarget(target);
    }
    void TearDown() override
    {
        document.reset();
        SetWaitCeiling(-1);
        InstallDocumentDialogs(nullptr);
        CatalogStandInTest::TearDown();
    }
    // Shows the dialog modally and acts from inside its modal loop once its
    // first activation ran.
    void RunLogin(frmServerLogin& form, bool allowTargetEdit, const std::function<void()>& act)
    {
        // The values have to be set before showing, because the first activation already acts on
        // the target and may open Edit Target.
        form.SetFormValues(document.get(), allowTargetEdit);
        // Later than the first activation and what it runs (Edit Target
        // lets pending events run).
        QTimer::singleShot(50, &form, [&form, act] {
            // An act that leaves the dialog open gets it cancelled, since ShowModal() would
            // otherwise not return; such tests then see result 2. A failed ASSERT inside act
            // leaves just that function, so the cancelling still happens.
            act();
            if (form.isVisible())
                form.btnCancel_Click();
        });
        form.ShowModal();
    }

    testsupport::FakeDocumentDialogs documentDialogs;
    std::unique_ptr<CDatabaseSchema> document;
};

} // namespace

TEST_F(ServerLoginTest, AServerLoginOpensTheConnectionAndHandsItBack)
{
    frmServerLogin form;
    RunLogin(form, true, [&] {
        QLineEdit* login = LoginControl<QLineEdit>(form, "txtLogin");
        QLineEdit* password = LoginControl<QLineEdit>(form, "txtPassword");
        EXPECT_TRUE(LoginControl<QRadioButton>(form, "optLogin_1")->isChecked());
        EXPECT_TRUE(login->isEnabled());
        EXPECT_EQ(login->text(), QStringLiteral("sa"));
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(LoginControl<QLineEdit>(form, "txtServer")->text(), QStringLiteral("standin"));
        EXPECT_EQ(LoginControl<QComboBox>(form, "cmbDatabaseType")->currentText(), QStringLiteral("SQL Server"));
        // Typed blanks never enter the login box; the password takes them.
        login->clear();
        // Sent as single key presses because the rule concerns typing. The five characters typed
        // here shrink to "sa", while the password keeps all five of its own, blanks included.
        QTest::keyClicks(login, QStringLiteral(" s a "));
        EXPECT_EQ(login->text(), QStringLiteral("sa"));
        QTest::keyClicks(password, QStringLiteral(" p w "));
        EXPECT_EQ(password->text(), QStringLiteral(" p w "));
        QTest::mouseClick(LoginControl<QPushButton>(form, "btnOK"), Qt::LeftButton);
    });
    EXPECT_EQ(form.GetResult(), 1);
    udtServerConnection login;
    QString password;
    std::unique_ptr<CDatabaseSchemaConnection> connection;
    // The connection arrives in a unique_ptr, so the test owns it from here on and it stays open
    // although the dialog has ended.
    form.GetFormValues(login, password, connection);
    EXPECT_EQ(login.strLogin, QStringLiteral("sa"));
    EXPECT_FALSE(login.blnUseWindowsAuthentication);
    EXPECT_EQ(password, QStringLiteral(" p w "));
    ASSERT_TRUE(connection);
    EXPECT_TRUE(connection->IsDatabaseConnectionOpen());
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST_F(ServerLoginTest, TheFirstActivationAndOKFollowTheTarget)
{
    // editTargetShown does not follow allowTargetEdit: "empty login" forbids editing the target
    // and still expects Edit Target once, whereas "type 2" allows it and expects none. That last
    // case has no message to provoke and is simply cancelled by RunLogin.
    struct Case {
        const char* name;
        udtServerConnection target;
        bool allowTargetEdit;
        int editTargetShown;
        QString okMessage;   // empty: none expected at OK (the case is cancelled)
        bool windowsEnabled;
        QString loginLabel;
    } cases[] = {
        {"new document", {0, true, {}, {}, {}, false}, true, 1,
         QStringLiteral(" - Database Server name cannot be blank\r\n - You must choose a Database Server Type\r\n"
                        " - Login cannot be blank\r\n"),
         false, QStringLiteral("Login")},
        {"empty login", {1, false, QStringLiteral("standin"), QStringLiteral("Shop"), {}, false}, false, 1,
         QStringLiteral(" - Login cannot be blank\r\n"), true, QStringLiteral("Login")},
        {"type 2", {2, false, QStringLiteral("standin"), QStringLiteral("Shop"), QStringLiteral("sa"), false}, true, 0,
         QString(), false, QStringLiteral("Schema")},
    };
    for (const Case& c : cases) {
        HeadlessUI().Clear();
        // One fake serves all the cases, so its count starts again at 0 for each. Result 2 makes
        // Edit Target end without a new target.
        documentDialogs.editTargetDatabase.shown = 0;
        documentDialogs.editTargetDatabase.result = 2;
        document->SetDatabaseTarget(c.target);
        frmServerLogin form;
        RunLogin(form, c.allowTargetEdit, [&] {
            // The target stays in view; its editing follows the caller.
            EXPECT_TRUE(LoginControl<QGroupBox>(form, "fraTarget")->isVisible()) << c.name;
            EXPECT_EQ(LoginControl<QPushButton>(form, "btnTargetDatabaseServer")->isEnabled(), c.allowTargetEdit)
                << c.name;
            EXPECT_EQ(LoginControl<QRadioButton>(form, "optLogin_0")->isEnabled(), c.windowsEnabled) << c.name;
            EXPECT_TRUE(LoginControl<QRadioButton>(form, "optLogin_1")->isChecked()) << c.name;
            EXPECT_EQ(LoginControl<QLabel>(form, "lblLogin")->text(), c.loginLabel) << c.name;
            // The target names the database "Shop", but with type 2 the box stays empty.
            if (c.target.lngType == 2) {
                EXPECT_TRUE(LoginControl<QLineEdit>(form, "txtDatabase")->text().isEmpty()) << c.name;
            }
            if (!c.okMessage.isEmpty()) {
                form.btnOK_Click();
                // An ASSERT, because calling back() on an empty vector is undefined. It ends the
                // act, and RunLogin then cancels the dialog.
                ASSERT_FALSE(HeadlessUI().messageBoxes.empty()) << c.name;
                EXPECT_EQ(HeadlessUI().messageBoxes.back().prompt,
                          QStringLiteral("Please correct the following error(s):") + CRLF + CRLF + c.okMessage)
                    << c.name;
                EXPECT_EQ(HeadlessUI().messageBoxes.back().title, QStringLiteral("Server Login Error")) << c.name;
                EXPECT_TRUE(form.isVisible()) << c.name;
                // The connect strip remains hidden, which shows that the values are checked before
                // any connecting starts.
                EXPECT_FALSE(LoginControl<QLabel>(form, "sbrConnect")->isVisible()) << c.name;
            }
        });
        // A refused OK leaves the dialog open and RunLogin cancels it, so all three cases end with
        // 2.
        EXPECT_EQ(form.GetResult(), 2) << c.name;
        EXPECT_EQ(documentDialogs.editTargetDatabase.shown, c.editTargetShown) << c.name;
    }
}

TEST_F(ServerLoginTest, WindowsAuthenticationEmptiesAndDisablesTheLogin)
{
    // A copy that differs in the flag alone. Its login name is still filled in, so an empty login
    // box shows that the dialog ignores the name under Windows authentication.
    udtServerConnection windows = target;
    windows.blnUseWindowsAuthentication = true;
    document->SetDatabaseTarget(windows);
    frmServerLogin form;
    RunLogin(form, true, [&] {
        EXPECT_TRUE(LoginControl<QRadioButton>(form, "optLogin_0")->isChecked());
        EXPECT_FALSE(LoginControl<QLineEdit>(form, "txtLogin")->isEnabled());
        EXPECT_TRUE(LoginControl<QLineEdit>(form, "txtLogin")->text().isEmpty());
        EXPECT_FALSE(LoginControl<QLineEdit>(form, "txtPassword")->isEnabled());
        // Choosing server authentication enables the boxes, and back.
        LoginControl<QRadioButton>(form, "optLogin_1")->click();
        EXPECT_TRUE(LoginControl<QLineEdit>(form, "txtLogin")->isEnabled());
        LoginControl<QRadioButton>(form, "optLogin_0")->click();
        EXPECT_FALSE(LoginControl<QLineEdit>(form, "txtLogin")->isEnabled());
        form.btnOK_Click();
    });
    // The stand-in takes any authentication: the connection opens.
    EXPECT_EQ(form.GetResult(), 1);
    udtServerConnection login;
    QString password;
    std::unique_ptr<CDatabaseSchemaConnection> connection;
    form.GetFormValues(login, password, connection);
    EXPECT_TRUE(login.blnUseWindowsAuthentication);
}

TEST_F(ServerLoginTest, TheRememberedLoginFillsTheBoxesUntilEditTargetForgetsIt)
{
    // The password is remembered in the document for this target before the form exists, which is
    // how the box can be filled at the first activation.
    document->StoreDatabaseLoginPassword(target, QStringLiteral("remembered"));
    documentDialogs.editTargetDatabase.result = 1;
    frmServerLogin form;
    RunLogin(form, true, [&] {
        EXPECT_EQ(LoginControl<QLineEdit>(form, "txtPassword")->text(), QStringLiteral("remembered"));
        // The extra character makes the box differ from the remembered password, so emptying it
        // must also discard what the user typed.
        QTest::keyClicks(LoginControl<QLineEdit>(form, "txtPassword"), QStringLiteral("x"));
        form.btnTargetDatabaseServer_Click();
        // The login name survives Edit Target; it is the password that goes, and with it the
        // document's mark that a login is stored.
        EXPECT_EQ(LoginControl<QLineEdit>(form, "txtLogin")->text(), QStringLiteral("sa"));
        EXPECT_TRUE(LoginControl<QLineEdit>(form, "txtPassword")->text().isEmpty());
    });
    EXPECT_FALSE(document->GetDatabaseTarget().blnLoginStored);
}

TEST_F(ServerLoginTest, CancelDuringADelayedConnectEndsAtOnce)
{
    qputenv("TW_CATALOG_CONNECT_DELAY_MS", "1500");
    frmServerLogin form;
    QElapsedTimer clock;
    RunLogin(form, true, [&] {
        // Must be set before the OK call below, which does not return until connecting has ended.
        // The timer fires while that call lets events run, 200 ms into a delay of 1500 ms.
        QTimer::singleShot(200, &form, [&] {
            EXPECT_TRUE(form.IsConnecting());
            EXPECT_TRUE(LoginControl<QLabel>(form, "sbrConnect")->isVisible());
            // The comparison stops after the tens digit of the seconds, so any time under ten
            // seconds passes on a slow machine.
            EXPECT_TRUE(LoginControl<QLabel>(form, "sbrConnect")->text().startsWith(QStringLiteral("Connecting to Server 00:0")));
            EXPECT_FALSE(LoginControl<QPushButton>(form, "btnOK")->isEnabled());
            EXPECT_TRUE(LoginControl<QPushButton>(form, "btnCancel")->isEnabled());
            clock.start();
            form.close();
        });
        form.btnOK_Click();
    });
    // At the moment of closing about 1300 ms of the delay remain. Returning in under 800 ms
    // therefore shows that the dialog did not sit the delay out.
    EXPECT_LT(clock.elapsed(), 800);
    EXPECT_EQ(form.GetResult(), 2);
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST_F(ServerLoginTest, CancelAgainstASilentServerGivesTheProgramBackAndTheNextLoginWorks)
{
#ifndef TW_FREETDS_ODBC_DRIVER
    GTEST_SKIP() << "FreeTDS is not installed";
#endif
    // Calls other tests left behind end first.
    ASSERT_EQ(CDatabaseSchemaConnection::WaitForAbandonedCalls(30000), 0);
    databasetest::LoopbackTdsListener silent(databasetest::LoopbackTdsListener::Mode::Silent);
    ASSERT_TRUE(silent.IsListening());
    const QString standInBase = QStringLiteral("DRIVER={SQLite3};Database=") + catalogPath
                                + QStringLiteral(";LoadExt=") + QStringLiteral(TW_CATALOG_FUNCTIONS)
                                + QStringLiteral(";FKSupport=True;");
    SetConnectionBase(QStringLiteral("driver={SQL Server};Port=%1;").arg(silent.Port()));
    udtServerConnection silentTarget = target;
    silentTarget.strServer = QStringLiteral("127.0.0.1");
    document->SetDatabaseTarget(silentTarget);
    QElapsedTimer clock;
    qint64 cancelToReturn = -1;
    {
        // Held by pointer so that the test decides when the dialog dies and can time its
        // destruction along with its return.
        auto form = std::make_unique<frmServerLogin>();
        RunLogin(*form, true, [&] {
            // Set before the blocking OK call. After 700 ms the connect is under way, and because
            // the listener stays silent it would not finish by itself at that point.
            QTimer::singleShot(700, form.get(), [&] {
                EXPECT_TRUE(form->IsConnecting());
                EXPECT_TRUE(LoginControl<QLabel>(*form, "sbrConnect")->isVisible());
                clock.start();
                QTest::mouseClick(LoginControl<QPushButton>(*form, "btnCancel"), Qt::LeftButton);
            });
            form->btnOK_Click();
        });
        cancelToReturn = clock.elapsed();
        EXPECT_EQ(form->GetResult(), 2);
        EXPECT_FALSE(form->IsConnecting());
        // The dialog and its connection go while the driver still waits for
        // the server.
        form.reset();
    }
    // Runs on the clock started at the Cancel click, so it covers the dialog's return and its
    // destruction together. A destructor that waited for the driver would show up here.
    const qint64 cancelToGone = clock.elapsed();
    std::printf("[ elapsed  ] Cancel to the dialog's return: %.2f s, to the dialog gone: %.2f s\n",
                cancelToReturn / 1000.0, cancelToGone / 1000.0);
    EXPECT_LT(cancelToGone, 3000);
    // Asks without waiting: exactly one call must still be running, left behind by the dialog. The
    // count is meaningful because the test began by making sure that there were none.
    EXPECT_EQ(CDatabaseSchemaConnection::WaitForAbandonedCalls(0), 1);
    // Shows that the driver did reach the listener, so the wait that was cancelled was a real one.
    EXPECT_GE(silent.Accepted(), 1);
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());

    SetConnectionBase(standInBase);
    document->SetDatabaseTarget(target);
    frmServerLogin next;
    // The abandoned call is still pending while this login runs, so success means that it does not
    // hold up a new connection.
    RunLogin(next, true, [&] { next.btnOK_Click(); });
    EXPECT_EQ(next.GetResult(), 1);
    // The listener is stopped first to let the pending call end; the wait after it makes sure that
    // no call reaches into the tests that follow.
    silent.Stop();
    EXPECT_EQ(CDatabaseSchemaConnection::WaitForAbandonedCalls(60000), 0);
}

TEST_F(ServerLoginTest, OKRefusesAValueTheDriverCannotTakeBeforeConnecting)
{
    frmServerLogin form;
    RunLogin(form, true, [&] {
        // Contains "};", the sequence the message names, in the middle of the text.
        LoginControl<QLineEdit>(form, "txtPassword")->setText(QStringLiteral("p;w};x=1"));
        form.btnOK_Click();
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
        EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
                  QStringLiteral("Please correct the following error(s):") + CRLF + CRLF
                      + QStringLiteral(" - The Password cannot hold \"};\" or a NUL character: the ODBC driver cannot"
                                       " take it")
                      + CRLF);
        EXPECT_TRUE(form.isVisible());
        // As typed it is taken.
        HeadlessUI().Clear();
        // Uses the same special characters, but the closing brace is followed by "w" and not by a
        // semicolon, so the forbidden sequence does not occur and the login goes through.
        LoginControl<QLineEdit>(form, "txtPassword")->setText(QStringLiteral("p;}w{x=1;"));
        form.btnOK_Click();
    });
    EXPECT_EQ(form.GetResult(), 1);
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST_F(ServerLoginTest, TheStripCountsMinutesAndSecondsAndTheBalloonFollowsCapsLock)
{
    // Whole hours are dropped: 3723 seconds are 1 hour, 2 minutes and 3 seconds, and the text
    // reads 02:03 and not 62:03.
    struct Case {
        qint64 seconds;
        const char* text;
    } cases[] = {{0, "Connecting to Server 00:00"}, {7, "Connecting to Server 00:07"},
                 {3723, "Connecting to Server 02:03"}};
    for (const Case& c : cases)
        EXPECT_EQ(frmServerLogin::ConnectTimerText(c.seconds), QString::fromLatin1(c.text));

    bool capsLock = true;
    frmServerLogin form;
    // The probe stands in for the real key state. It captures the variable by reference, so
    // changing capsLock later changes what the next check sees.
    form.SetCapsLockProbe([&capsLock] { return capsLock; });
    RunLogin(form, true, [&] {
        form.DoCapsLockCheck();
        ASSERT_NE(form.Balloon(), nullptr);
        EXPECT_EQ(form.Balloon()->strTipTitle(), QStringLiteral("Caps Lock Is On!"));
        EXPECT_NE(form.Balloon()->TipWindow(), nullptr);
        capsLock = false;
        form.DoCapsLockCheck();
        // The balloon object itself stays; it is its window that has to be gone once Caps Lock is
        // off.
        EXPECT_EQ(form.Balloon()->TipWindow(), nullptr);
    });
}
