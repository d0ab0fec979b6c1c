// The target database dialog driven headless: typing filters and limits,
// trimming, the forced server type, the login under Windows authentication,
// the refused OK, and the document's Target Database command around it.

#include "frmEditTargetDatabase.h"

#include "sql/GenerationDialogsTestFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Finds the form's controls by object name, so the tests need no access to the form's own members.
// The names and types must match the form's, because findChild gives null for a mismatch and the
// tests use the pointers directly. The form owns the widgets, so the struct may be used only while
// that form is alive.
struct TargetControls {
    explicit TargetControls(const QWidget& form)
        : txtServer(form.findChild<QLineEdit*>(QStringLiteral("txtServer"))),
          txtDatabaseName(form.findChild<QLineEdit*>(QStringLiteral("txtDatabaseName"))),
          txtLogin(form.findChild<QLineEdit*>(QStringLiteral("txtLogin"))),
          lblLogin(form.findChild<QLabel*>(QStringLiteral("lblLogin"))),
          cmbDatabaseType(form.findChild<QComboBox*>(QStringLiteral("cmbDatabaseType"))),
          optLogin_0(form.findChild<QRadioButton*>(QStringLiteral("optLogin_0"))),
          optLogin_1(form.findChild<QRadioButton*>(QStringLiteral("optLogin_1"))),
          btnOK(form.findChild<QPushButton*>(QStringLiteral("btnOK"))),
          btnCancel(form.findChild<QPushButton*>(QStringLiteral("btnCancel")))
    {
    }
    QLineEdit* txtServer;
    QLineEdit* txtDatabaseName;
    QLineEdit* txtLogin;
    QLabel* lblLogin;
    QComboBox* cmbDatabaseType;
    QRadioButton* optLogin_0;
    QRadioButton* optLogin_1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// The document's dialogs with the real target dialog.
class RealTargetDialog : public HeadlessDocumentDialogs {
public:
    // Replaces just this one factory. Whatever else the document asks for still comes from the
    // HeadlessDocumentDialogs base.
    std::unique_ptr<IEditTargetDatabaseDialog> NewEditTargetDatabase() override
    {
        return std::make_unique<frmEditTargetDatabase>();
    }
};

// Windows authentication is on and the other fields keep the struct's defaults. A refused OK on
// this target therefore reports the server and the database but no login.
udtServerConnection NewDocumentTarget()
{
    udtServerConnection target;
    target.blnUseWindowsAuthentication = true;
    return target;
}

} // namespace

class EditTargetDatabaseTest : public GenerationDialogsTest {
protected:
    // Replaces the dialog of an earlier call, so a reference from that call is dead afterwards.
    // The values go in before the form is shown.
    frmEditTargetDatabase& Open(const udtServerConnection& target)
    {
        dialog = std::make_unique<frmEditTargetDatabase>();
        dialog->SetFormValues(target);
        ShowAndActivate(*dialog);
        return *dialog;
    }
    void TearDown() override
    {
        // The dialog goes first, while what the base fixture set up still exists.
        dialog.reset();
        GenerationDialogsTest::TearDown();
    }
    std::unique_ptr<frmEditTargetDatabase> dialog;
};

TEST_F(EditTargetDatabaseTest, ANewDocumentOpensOnSQLServerWithWindowsAuthenticationAndItsOKNeedsServerAndDatabase)
{
    frmEditTargetDatabase& form = Open(NewDocumentTarget());
    const TargetControls c(form);
    EXPECT_EQ(c.cmbDatabaseType->currentText(), QStringLiteral("SQL Server"));
    EXPECT_TRUE(c.optLogin_0->isChecked());
    EXPECT_FALSE(c.txtLogin->isEnabled());
    EXPECT_FALSE(c.lblLogin->isEnabled());
    // A headless platform may give no widget the focus, so a null focus widget passes as well.
    EXPECT_TRUE(c.txtServer->hasFocus() || QApplication::focusWidget() == nullptr);
    // Drops the boxes recorded so far, so that the count below covers this click alone.
    ui().Clear();
    c.btnOK->click();
    // ASSERT rather than EXPECT, because the next lines read element 0.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Database Error"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbInformation);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("Please correct the following error(s):\r\n\r\n"
                             " - Database Server name cannot be blank\r\n - Database name cannot be blank\r\n"));
    EXPECT_TRUE(form.isVisible());
    // The refused OK left the dialog open, so the missing names are typed into the same form and
    // OK is tried again.
    QTest::keyClicks(c.txtServer, QStringLiteral("srv"));
    QTest::keyClicks(c.txtDatabaseName, QStringLiteral("Shop"));
    c.btnOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.GetResult(), 1);
    udtServerConnection out;
    form.GetFormValues(out);
    EXPECT_EQ(out.lngType, 1);
    EXPECT_EQ(out.strServer, QStringLiteral("srv"));
    EXPECT_EQ(out.strName, QStringLiteral("Shop"));
}

TEST_F(EditTargetDatabaseTest, TypingFiltersLimitsAndTrimming)
{
    // The authentication flag stays at its default, which means server authentication: the loop
    // below expects optLogin_1 checked and the login box enabled before each act.
    udtServerConnection stored;
    stored.strServer = QStringLiteral("  srv  ");
    stored.strName = QStringLiteral(" Shop ");
    stored.strLogin = QStringLiteral(" sa ");
    stored.lngType = 7;   // forced to SQL Server
    stored.blnLoginStored = true;
    struct Case {
        const char* name;
        std::function<void(const TargetControls&)> act;
        std::function<void(const udtServerConnection&)> expect;
    };
    const Case cases[] = {
        {"untouched: the server comes back trimmed, the rest as stored",
         [](const TargetControls&) {},
         [](const udtServerConnection& out) {
             EXPECT_EQ(out.strServer, QStringLiteral("srv"));
             // Without typing, only the server loses its outer spaces. The database and the login
             // come back with theirs.
             EXPECT_EQ(out.strName, QStringLiteral(" Shop "));
             EXPECT_EQ(out.strLogin, QStringLiteral(" sa "));
             EXPECT_EQ(out.lngType, 1);
             EXPECT_TRUE(out.blnLoginStored);
         }},
        {"a space typed into the server or the login is dropped, kept in the database",
         [](const TargetControls& c) {
             // The stored text is cleared first, otherwise the typed characters would join "  srv
             // ".
             c.txtServer->clear();
             QTest::keyClicks(c.txtServer, QStringLiteral("my server"));
             c.txtLogin->clear();
             QTest::keyClicks(c.txtLogin, QStringLiteral("my login"));
             c.txtDatabaseName->clear();
             // Six characters are typed and five come back: the inner space stays, the trailing
             // one does not.
             QTest::keyClicks(c.txtDatabaseName, QStringLiteral("my db "));
         },
         [](const udtServerConnection& out) {
             EXPECT_EQ(out.strServer, QStringLiteral("myserver"));
             EXPECT_EQ(out.strLogin, QStringLiteral("mylogin"));
             EXPECT_EQ(out.strName, QStringLiteral("my db"));
         }},
        {"the limits: 128, 123 and 128 typed characters",
         [](const TargetControls& c) {
             c.txtServer->clear();
             // 140 characters pass every limit, so the sizes below show the cut: 12 are lost from
             // the server and the login, 17 from the database.
             QTest::keyClicks(c.txtServer, QString(140, QLatin1Char('s')));
             c.txtDatabaseName->clear();
             QTest::keyClicks(c.txtDatabaseName, QString(140, QLatin1Char('d')));
             c.txtLogin->clear();
             QTest::keyClicks(c.txtLogin, QString(140, QLatin1Char('l')));
         },
         [](const udtServerConnection& out) {
             EXPECT_EQ(out.strServer.size(), 128);
             EXPECT_EQ(out.strName.size(), 123);
             EXPECT_EQ(out.strLogin.size(), 128);
         }},
        {"a login typed, then Windows authentication: no login comes back",
         [](const TargetControls& c) {
             // The login box already holds the stored " sa ", so both the stored and the typed
             // text must be gone after the switch.
             QTest::keyClicks(c.txtLogin, QStringLiteral("x"));
             c.optLogin_0->click();
         },
         [](const udtServerConnection& out) {
             EXPECT_TRUE(out.blnUseWindowsAuthentication);
             EXPECT_TRUE(out.strLogin.isEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmEditTargetDatabase& form = Open(stored);
        const TargetControls controls(form);
        EXPECT_TRUE(controls.optLogin_1->isChecked());
        EXPECT_TRUE(controls.txtLogin->isEnabled());
        c.act(controls);
        udtServerConnection out;
        // Reads the form without pressing OK, so the login case needs no complete set of names and
        // no message box gets in the way.
        form.GetFormValues(out);
        c.expect(out);
    }
}

TEST_F(EditTargetDatabaseTest, OKTakesNamesAsTypedAndRefusesWhatSQLServerOrTheBatchFileCannotHold)
{
    // Ends the two double-quote messages. The control character and length messages concern the
    // name itself and end without it.
    const QString batch = QStringLiteral(": the load-database batch file cannot carry it\r\n");
    struct Case {
        QString server;
        QString database;   // as pasted (past the typing limit too)
        QString problems;   // empty: OK ends the dialog with the names as typed
    } cases[] = {
        {QStringLiteral("srv-1.corp\\INST,1433"), QStringLiteral("Sales-2024.Q1 R&D 50% Sh\u00f6p"), {}},
        {QStringLiteral("srv"), QStringLiteral("{Shop} a^b!c %PATH% 'x'"), {}},
        {QStringLiteral("srv"), QStringLiteral("R&D \"50\""),
         QStringLiteral(" - Database name cannot hold a double quote (\")") + batch},
        {QStringLiteral("s\"rv\\"), QStringLiteral("Shop"),
         QStringLiteral(" - Server name cannot hold a double quote (\") or a backslash (\\) at its end") + batch},
        {QStringLiteral("srv"), QStringLiteral("Sh\top"), QStringLiteral(" - Database name cannot hold a control character\r\n")},
        {QStringLiteral("srv"), QString(129, QLatin1Char('d')),
         QStringLiteral(" - Database name cannot be longer than 128 characters\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.server + QStringLiteral(" / ") + c.database).toStdString());
        frmEditTargetDatabase& form = Open(NewDocumentTarget());
        const TargetControls controls(form);
        controls.txtServer->setText(c.server);
        // setText sends no key events, so the typing filters do not act. The name of 129
        // characters arrives whole and is refused by the check behind OK, one past the 128 that
        // the message names.
        controls.txtDatabaseName->setText(c.database);
        ui().Clear();
        controls.btnOK->click();
        if (c.problems.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            EXPECT_EQ(form.GetResult(), 1);
            udtServerConnection out;
            form.GetFormValues(out);
            EXPECT_EQ(out.strServer, c.server);
            EXPECT_EQ(out.strName, c.database);
            continue;
        }
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Database Error"));
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("Please correct the following error(s):\r\n\r\n") + c.problems);
        EXPECT_TRUE(form.isVisible());
        // A refused OK leaves the result at 2, the same value a cancel gives.
        EXPECT_EQ(form.GetResult(), 2);
    }
}

TEST_F(EditTargetDatabaseTest, ServerAuthenticationWithNothingGivesThreeLinesAndCancelNeverAsks)
{
    // The defaults mean server authentication with no login, which adds the third line to the
    // message.
    udtServerConnection empty;
    frmEditTargetDatabase& form = Open(empty);
    const TargetControls c(form);
    ui().Clear();
    c.btnOK->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("Please correct the following error(s):\r\n\r\n"
                             " - Database Server name cannot be blank\r\n - Database name cannot be blank\r\n"
                             " - Login cannot be blank\r\n"));
    // Three spaces still count as a blank name. The server and login lines are in the prompt too,
    // hence contains instead of a full comparison.
    QTest::keyClicks(c.txtDatabaseName, QStringLiteral("   "));
    ui().Clear();
    c.btnOK->click();
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral("Database name cannot be blank")));
    // Escape, the Cancel button and the close box must end alike. The same form serves all three,
    // so each pass shows it again after the one before has hidden it.
    for (const std::function<void()>& end :
         {std::function<void()>([&] { QTest::keyClick(&form, Qt::Key_Escape); }),
          std::function<void()>([&] { c.btnCancel->click(); }), std::function<void()>([&] { form.close(); })}) {
        ShowAndActivate(form);
        // Leaves an unsaved edit behind, to prove that leaving asks nothing even then.
        QTest::keyClicks(c.txtServer, QStringLiteral("x"));
        ui().Clear();
        end();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.GetResult(), 2);
        EXPECT_TRUE(ui().messageBoxes.empty());
    }
}

TEST_F(EditTargetDatabaseTest, TheTargetCommandStoresOnOKForgetsTheLoginAndLeavesAllAfterCancel)
{
    RealTargetDialog real;
    // The document now takes its dialogs from a local object through a plain pointer, so the last
    // line of the test must put the fixture's own back before that object dies.
    InstallDocumentDialogs(&real);
    udtServerConnection stored;
    stored.lngType = 1;
    stored.strServer = QStringLiteral("old");
    stored.strName = QStringLiteral("Shop");
    stored.strLogin = QStringLiteral("sa");
    stored.blnLoginStored = true;
    for (const bool ok : {false, true}) {
        // Both passes start from the same stored target and a clean document, so the second does
        // not depend on the first.
        dbs->SetDatabaseTarget(stored);
        dbs->setBlnDirty(false);
        // Registered before the command runs, because EditTargetDatabase returns only once the
        // dialog has ended.
        WhenModalLoaded<frmEditTargetDatabase>([ok](frmEditTargetDatabase& form) {
            const TargetControls c(form);
            // Typed in both passes, so the cancelled one proves that the edit is thrown away.
            c.txtServer->setText(QStringLiteral("new"));
            (ok ? c.btnOK : c.btnCancel)->click();
        });
        EXPECT_EQ(dbs->EditTargetDatabase(), ok);
        EXPECT_EQ(dbs->GetDatabaseTarget().strServer, ok ? QStringLiteral("new") : QStringLiteral("old"));
        // The stored flag starts true: a cancel keeps it, an OK clears it. The dirty flag moves
        // the other way.
        EXPECT_EQ(dbs->GetDatabaseTarget().blnLoginStored, !ok);
        EXPECT_EQ(dbs->blnDirty(), ok);
    }
    InstallDocumentDialogs(&documentDialogs);
}
