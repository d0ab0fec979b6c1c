// SIGTERM, SIGHUP and a log-out without interaction, with the real frame and
// a real document window: the request is carried out only once the start-up
// or the load it came into has returned; the shut-down asks nothing, shows
// nothing, and keeps a changed document as a recovery copy or says in the
// log why it could not.

#include "ExplorerRoutingFixture.h"

#include "App.h"
#include "CNamingConvention.h"
#include "ICommonDialogs.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modWriteLogUtilities.h"
#include "support/FakeCommonDialogs.h"
#include "CInstanceServer.h"
#include "support/SmallFileSystem.h"
#include "CStoredProcedure.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

namespace ShutDownFromOutsideTests_ {

// The headless interface with a moment of its own: a status text or a
// message box can let a signal arrive, as the desktop would send it while
// the user looks at the box or the load runs.
class SignalledUserInterface : public HeadlessUserInterface {
public:
    int MessageBox(const QString& prompt, int buttons, const QString& title) override
    {
        const int answer = HeadlessUserInterface::MessageBox(prompt, buttons, title);
        if (onMessageBox)
            onMessageBox();
        return answer;
    }
    void SetStatus(const QString& text, bool setProgress, int32_t progress) override
    {
        HeadlessUserInterface::SetStatus(text, setProgress, progress);
        if (onStatus)
            onStatus(text);
    }
    std::function<void()> onMessageBox;
    std::function<void(const QString&)> onStatus;
};

// SIGTERM as the desktop sends it; the frame hears it at its next event.
void SendTerminationSignal()
{
    ::raise(SIGTERM);
    QCoreApplication::processEvents();
}

class ShutDownFromOutsideTest : public ExplorerFrameTest {
protected:
    void SetUp() override
    {
        ExplorerFrameTest::SetUp();
        frame->InstallSessionHandlers();
        InstallCommonDialogs(&commonDialogs);
    }
    void TearDown() override
    {
        InstallUserInterface(nullptr);
        InstallCommonDialogs(nullptr);
        QDir(RecoveryFolder()).removeRecursively();
        ExplorerFrameTest::TearDown();
        ResetWriteLogState();   // the silencer an end from outside leaves on
    }
    static QString RecoveryFolder() { return App::JoinPath(App::Path(), QStringLiteral("Recovery")); }
    static QStringList RecoveryCopies()
    {
        return QDir(RecoveryFolder()).entryList({QStringLiteral("*.xtwr")}, QDir::Files);
    }
    // Sends the signal and lets the frame carry it out.
    void EndFromOutside()
    {
        SendTerminationSignal();
        QTRY_VERIFY(frame->DocumentWindows().isEmpty());
        QApplication::processEvents();
    }

    void EndAndSaveSettingsOnSmallDisk(bool full);

    testsupport::FakeCommonDialogs commonDialogs;
};

TEST_F(ShutDownFromOutsideTest, AConventionWithoutALocalFileIsNeitherAskedForNorWritten)
{
    loaded->clsNamingConvention()->setStrFilename(QString());
    loaded->setStrDatabaseSchemaName(QStringLiteral("Orders changed"));
    form->setBlnDirty(true);
    const QStringList conventionsBefore = QDir(App::JoinPath(App::Path(), QStringLiteral("Naming Conventions")))
                                              .entryList(QDir::Files);
    HeadlessUI().Clear();

    EndFromOutside();

    EXPECT_TRUE(frame->TerminationRequested());
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    EXPECT_TRUE(commonDialogs.calls.empty());   // no "Save Naming Convention Items as"
    EXPECT_EQ(QDir(App::JoinPath(App::Path(), QStringLiteral("Naming Conventions"))).entryList(QDir::Files),
              conventionsBefore);
    ASSERT_EQ(RecoveryCopies().size(), 1);
    EXPECT_TRUE(RecoveryCopies().front().startsWith(QStringLiteral("Explorer Walk-")));
    EXPECT_TRUE(IsWriteLogMessageSilenced());   // the silencer stays on until the process ends
}

TEST_F(ShutDownFromOutsideTest, CtrlCInTheTerminalKeepsAChangedDocumentAndEndsTheRunInOrder)
{
    loaded->setStrDatabaseSchemaName(QStringLiteral("Orders changed"));
    form->setBlnDirty(true);
    HeadlessUI().Clear();
    // Ctrl+C while the application runs; a stuck run ends with 1 after a while.
    QTimer::singleShot(0, [] { std::raise(SIGINT); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_TRUE(frame->DocumentWindows().isEmpty());
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    ASSERT_EQ(RecoveryCopies().size(), 1);
    CDatabaseSchema reopened;
    ASSERT_TRUE(reopened.LoadDatabaseSchemaFromFile(QDir(RecoveryFolder()).filePath(RecoveryCopies().front())));
    EXPECT_EQ(reopened.strDatabaseSchemaName(), QStringLiteral("Orders changed"));
}

TEST_F(ShutDownFromOutsideTest, ACopyThatCannotBeWrittenIsLoggedNotShown)
{
    // The file system refuses a name this long, as a full folder refuses
    // any: the folder exists, the write fails.
    loaded->setStrPathAndFileName(QString());
    loaded->setStrDatabaseSchemaName(QString(300, QLatin1Char('x')));
    form->setBlnDirty(true);
    HeadlessUI().Clear();

    EndFromOutside();

    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());   // no "Error#75" box
    EXPECT_TRUE(commonDialogs.calls.empty());
    EXPECT_TRUE(RecoveryCopies().isEmpty());
    const QString log = QString::fromLocal8Bit(testsupport::ReadFile(GetLogFilePath()));
    EXPECT_TRUE(log.contains(QStringLiteral("No recovery copy of '") + QString(300, QLatin1Char('x'))));
}

TEST_F(ShutDownFromOutsideTest, ACopyOntoAFullDiskIsLoggedAndLeavesNoEmptyFile)
{
    testsupport::SmallFileSystem disk(RecoveryFolder());
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot();
    loaded->setStrDatabaseSchemaName(QStringLiteral("Orders changed"));
    form->setBlnDirty(true);
    // Under the 16 KB a write may only buffer, then above it.
    for (const qsizetype grownBy : {qsizetype(0), qsizetype(30000)}) {
        SCOPED_TRACE(grownBy);
        disk.Empty();
        if (grownBy > 0) {
            auto procedure = std::make_unique<CStoredProcedure>();
            CStoredProcedure* added = procedure.get();
            added->SetDatabaseSchema(loaded, loaded->lngNewSchemaObjectIndex());
            loaded->Append(std::move(procedure));
            added->setUdtStoredProcedureProperties({QStringLiteral("Filler"), QString(),
                                                    QStringLiteral("CREATE PROCEDURE Filler AS SELECT '")
                                                        + QString(grownBy, QLatin1Char('x')) + QStringLiteral("'")});
        }
        const QString written = form->WriteRecoveryCopy();
        ASSERT_FALSE(written.isEmpty());
        ASSERT_EQ(testsupport::ReadFile(written).size() > 16384, grownBy > 0);
        ASSERT_TRUE(QFile::remove(written));
        ASSERT_TRUE(disk.Fill());
        QFile::remove(GetLogFilePath());
        HeadlessUI().Clear();

        EXPECT_EQ(form->WriteRecoveryCopy(), QString());
        EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
        EXPECT_EQ(disk.Files(), QStringList());   // no empty copy left to be taken for the work
        const QString log = QString::fromLocal8Bit(testsupport::ReadFile(GetLogFilePath()));
        EXPECT_TRUE(log.contains(QStringLiteral("No recovery copy of 'Orders changed' could be written")));
        EXPECT_TRUE(log.contains(qt_error_string(ENOSPC))) << log.toStdString();
    }
}

TEST_F(ShutDownFromOutsideTest, ARequestDuringALoadIsCarriedOutOnceTheLoadHasFinished)
{
    const QString second = QDir(testsupport::HomeFolder()).filePath(QStringLiteral("Second.xtwr"));
    QFile::remove(second);
    ASSERT_TRUE(QFile::copy(path, second));
    SignalledUserInterface ui;
    bool sent = false;
    bool loadRanOnAfterSignal = false;
    ui.onStatus = [&](const QString& text) {
        if (!sent && text.startsWith(QStringLiteral("Now Loading"))) {
            sent = true;
            SendTerminationSignal();
        } else if (sent && text.startsWith(QStringLiteral("Load Complete"))) {
            loadRanOnAfterSignal = frame->DocumentWindows().size() == 2;
        }
    };
    InstallUserInterface(&ui);
    bool alreadyOpen = false;
    EXPECT_TRUE(frame->LoadFile(second, alreadyOpen));
    EXPECT_TRUE(sent);
    EXPECT_TRUE(loadRanOnAfterSignal);
    EXPECT_TRUE(frame->TerminationRequested());
    // Then the frame ends in order: both windows go, nothing is asked.
    const size_t boxesOfTheLoad = ui.messageBoxes.size();
    QTRY_VERIFY(frame->DocumentWindows().isEmpty());
    for (size_t index = boxesOfTheLoad; index < ui.messageBoxes.size(); ++index)
        ADD_FAILURE() << ui.messageBoxes[index].prompt.toStdString();
    InstallUserInterface(nullptr);
    QFile::remove(second);
}

// What main.cpp does after the loop: the frame's unload saves the settings,
// here in a program folder on a small file system. Nothing is shown from
// the signal on; a failure goes to the log and to standard error.
void ShutDownFromOutsideTest::EndAndSaveSettingsOnSmallDisk(bool full)
{
    const QString folder = QDir(testsupport::HomeFolder()).filePath(QStringLiteral("Small Program Folder"));
    testsupport::SmallFileSystem disk(folder);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot();
    const QByteArray home = qgetenv("TABLEWRIGHT_HOME");
    qputenv("TABLEWRIGHT_HOME", QFile::encodeName(folder));
    const auto putBack = qScopeGuard([&home] { qputenv("TABLEWRIGHT_HOME", home); });
    if (full) {
        ASSERT_TRUE(disk.Fill());
    }
    HeadlessUI().Clear();

    EndFromOutside();
    testing::internal::CaptureStderr();
    frame->MDIForm_Unload(false);
    const QString standardError = QString::fromLocal8Bit(testing::internal::GetCapturedStderr().c_str());

    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());   // no "Error saving settings to ini file!" box
    EXPECT_EQ(HeadlessUI().flashCount, 0);
    const QString settings = QString::fromLocal8Bit(testsupport::ReadFile(GetINIFilePath()));
    if (full) {
        EXPECT_TRUE(standardError.contains(QStringLiteral("Tablewright: Error saving settings to ini file!\n")))
            << standardError.toStdString();
        EXPECT_TRUE(standardError.contains(qt_error_string(ENOSPC))) << standardError.toStdString();
        EXPECT_TRUE(settings.isEmpty());
    } else {
        EXPECT_FALSE(standardError.contains(QStringLiteral("Error saving settings"))) << standardError.toStdString();
        EXPECT_TRUE(settings.contains(QStringLiteral("RecentFile1=") + path)) << settings.toStdString();
    }
}

TEST_F(ShutDownFromOutsideTest, TheSettingsOntoAFullDiskAfterTheLoopShowNoBoxAndTellStandardError)
{
    EndAndSaveSettingsOnSmallDisk(true);
}

TEST_F(ShutDownFromOutsideTest, TheSettingsAfterTheLoopAreWrittenWhereThereIsRoom)
{
    EndAndSaveSettingsOnSmallDisk(false);
}

// A question the running command waits on (a load's "not saved locally")
// is answered as Escape would: nobody is there to answer it.
TEST_F(ShutDownFromOutsideTest, AQuestionOpenWhenTheRequestComesIsDismissedAndTheProgramEnds)
{
    ASSERT_TRUE(frame->SetFormEvent(true, false));   // a command runs
    QMessageBox question(QMessageBox::Question, QStringLiteral("Tablewright"),
                         QStringLiteral("This Schemas Naming Convention is not saved locally."),
                         QMessageBox::Yes | QMessageBox::No, frame.get());
    question.open();
    ASSERT_EQ(QApplication::activeModalWidget(), &question);
    SendTerminationSignal();
    // Nobody answers the box; the frame dismisses it as Escape would.
    QTRY_VERIFY(!question.isVisible());
    EXPECT_EQ(question.clickedButton(), question.button(QMessageBox::No));
    EXPECT_TRUE(frame->TerminationRequested());
    EXPECT_EQ(frame->DocumentWindows().size(), 1);   // nothing closes inside the command
    frame->SetFormEvent(false, false);                // the command returns
    QTRY_VERIFY(frame->DocumentWindows().isEmpty());
}

// The start-up's own message box: a settings value that cannot be read.
TEST(ShutDownFromOutsideStartUpTest, ARequestDuringAStartUpMessageBoxEndsTheProgramWhenTheBoxReturns)
{
    HeadlessUI().Clear();
    ASSERT_TRUE(testsupport::WriteFile(GetINIFilePath(), "[General]\r\nShowStatusBar=banana\r\n"));
    SignalledUserInterface ui;
    int32_t boxes = 0;
    bool frameOpenAfterSignal = false;
    auto frame = std::make_unique<frmMain>();
    ui.onMessageBox = [&] {
        if (++boxes == 1) {
            SendTerminationSignal();
            frameOpenAfterSignal = frame->isVisible();
        }
    };
    InstallUserInterface(&ui);
    InstallMainWindowServices(frame.get());
    InstallMainWindowSettings(frame.get());
    frame->InstallSessionHandlers();
    frame->PerformInitialization();
    EXPECT_GE(boxes, 1);
    EXPECT_TRUE(frameOpenAfterSignal);     // the box's step is not cut short
    EXPECT_TRUE(frame->TerminationRequested());
    EXPECT_TRUE(frame->isVisible());
    // The start-up ends there: the frame closes and the main loop never runs.
    EXPECT_FALSE(frame->FinishStartUp());
    EXPECT_FALSE(frame->isVisible());
    frame->MDIForm_Unload(true);
    InstallMainWindowServices(nullptr);
    InstallMainWindowSettings(nullptr);
    InstallUserInterface(nullptr);
    frame.reset();
    QFile::remove(GetINIFilePath());
    HeadlessUI().Clear();
    ResetWriteLogState();
}

#ifdef TW_APPLICATION
// The whole program, started as a user starts it, with its program folder on
// a small file system and its runtime and temporary folders of its own.
class ProgramEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"home", "data", "config", "run", "tmp"})
            ASSERT_TRUE(QDir(folder.path()).mkpath(QString::fromLatin1(name)));
        ASSERT_TRUE(QFile::setPermissions(Folder("run"),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        disk = std::make_unique<testsupport::SmallFileSystem>(Folder("program"), 512);
    }
    void TearDown() override { disk.reset(); }

    QString Folder(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }
    QStringList Entries(const char* name) const
    {
        return QDir(Folder(name)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The running program answers a second start: its signal handlers are
    // in place by then.
    bool Answers() const
    {
        QLocalSocket socket;
        socket.connectToServer(CInstanceServer::SocketPath(Folder("run")));
        if (!socket.waitForConnected(1000))
            return false;
        socket.write(QByteArray(4, '\0'));   // a start without a document
        socket.flush();
        return socket.waitForReadyRead(10000) && socket.read(1) == "1";
    }
    // Starts the program, sends the signal once it answers and waits for
    // its end; the standard error it wrote.
    QString EndBySignal(int signalNumber, bool& endedInOrder)
    {
        endedInOrder = false;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TABLEWRIGHT_HOME"), Folder("program"));
        environment.insert(QStringLiteral("HOME"), Folder("home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), Folder("data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Folder("config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Folder("run"));
        environment.insert(QStringLiteral("TMPDIR"), Folder("tmp"));
        environment.remove(QStringLiteral("TABLEWRIGHT_EDITOR"));
        program.setProcessEnvironment(environment);
        program.setProgram(QStringLiteral(TW_APPLICATION));
        program.start();
        if (!program.waitForStarted(30000))
            return QStringLiteral("not started: ") + program.errorString();
        bool answered = false;
        for (int attempt = 0; attempt < 600 && !answered && program.state() == QProcess::Running; ++attempt) {
            answered = Answers();
            if (!answered)
                QTest::qWait(100);
        }
        if (answered)
            ::kill(pid_t(program.processId()), signalNumber);
        else
            program.kill();
        program.waitForFinished(60000);
        endedInOrder = answered && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
        return QString::fromLocal8Bit(program.readAllStandardError());
    }

    QTemporaryDir folder;
    std::unique_ptr<testsupport::SmallFileSystem> disk;
};

TEST_F(ProgramEndTest, OnAFullDiskTheProgramEndsInOrderShowingNothingAndLeavesNoFileBehind)
{
    if (!disk->Mounted())
        GTEST_SKIP() << disk->WhyNot();
    // A first start writes the settings file whole.
    bool inOrder = false;
    QString standardError = EndBySignal(SIGTERM, inOrder);
    ASSERT_TRUE(inOrder) << standardError.toStdString();
    const QString settingsPath = QDir(Folder("program")).filePath(QStringLiteral("tablewright.ini"));
    const QByteArray written = testsupport::ReadFile(settingsPath);
    ASSERT_TRUE(written.contains("ShowStatusBar=True")) << written.constData();
    // A value spelt otherwise reads the same, and the end writes it again.
    QByteArray respelt = written;
    respelt.replace("ShowStatusBar=True", "ShowStatusBar=true");

    struct Case {
        int signalNumber;
        bool full;
    };
    const Case cases[] = {{SIGTERM, false}, {SIGTERM, true}, {SIGHUP, true}, {SIGINT, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signalNumber)) + (c.full ? ", full disk" : ", room"));
        disk->Empty();
        ASSERT_TRUE(testsupport::WriteFile(settingsPath, respelt));
        if (c.full) {
            ASSERT_TRUE(disk->Fill());
        }

        standardError = EndBySignal(c.signalNumber, inOrder);

        // A box nobody answers would have held it to its deadline.
        EXPECT_TRUE(inOrder) << standardError.toStdString();
        EXPECT_FALSE(standardError.contains(QStringLiteral("did not finish"))) << standardError.toStdString();
        EXPECT_EQ(Entries("run"), QStringList());   // the single-instance socket and its lock
        EXPECT_EQ(Entries("tmp"), QStringList());
        const QByteArray settings = testsupport::ReadFile(settingsPath);
        if (c.full) {
            EXPECT_TRUE(standardError.contains(QStringLiteral("Tablewright: Error saving settings to ini file!")))
                << standardError.toStdString();
            EXPECT_TRUE(standardError.contains(qt_error_string(ENOSPC))) << standardError.toStdString();
            EXPECT_EQ(settings, respelt);   // the old file stays whole
        } else {
            EXPECT_FALSE(standardError.contains(QStringLiteral("Error"))) << standardError.toStdString();
            EXPECT_EQ(settings, written);
        }
    }
}
#endif

} // namespace ShutDownFromOutsideTests_
