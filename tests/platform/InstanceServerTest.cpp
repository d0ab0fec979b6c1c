// Single instance in one process with a temporary runtime folder: a valid
// path arrives canonical, after the socket's handler has returned and once
// no modal dialog is open; anything else opens nothing, leaves the window
// alone and is logged escaped; a stale socket is recovered; a second server
// is refused.

#include "CInstanceServer.h"

#include "TestSupport.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QEventLoop>
#include <QLocalSocket>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

class InstanceServerTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(runtime.isValid());
        window.show();
    }

    // Sends raw bytes as one message and lets the server answer.
    void SendRaw(const QByteArray& message, bool withHeader = true, quint32 claimedLength = 0)
    {
        QLocalSocket socket;
        socket.connectToServer(CInstanceServer::SocketPath(runtime.path()));
        ASSERT_TRUE(socket.waitForConnected(1000));
        if (withHeader) {
            uchar header[4];
            qToBigEndian<quint32>(claimedLength ? claimedLength : static_cast<quint32>(message.size()), header);
            socket.write(reinterpret_cast<const char*>(header), 4);
        }
        socket.write(message);
        socket.flush();
        QTRY_VERIFY(socket.bytesAvailable() > 0 || socket.state() != QLocalSocket::ConnectedState);
        socket.disconnectFromServer();
    }

    QTemporaryDir runtime;
    QWidget window;
};

TEST_F(InstanceServerTest, AValidPathArrivesCanonicalAndTheWindowIsRaised)
{
    CInstanceServer server(runtime.path());
    server.SetMainWindow(&window);
    EXPECT_FALSE(FindPreviousInstance(runtime.path()));
    ASSERT_TRUE(server.Listen());
    EXPECT_TRUE(FindPreviousInstance(runtime.path()));
    QSignalSpy requests(&server, &CInstanceServer::LoadFileRequest);

    QDir(runtime.path()).mkdir(QStringLiteral("docs"));
    const QString file = runtime.filePath(QStringLiteral("docs/Orders.XTWR"));
    ASSERT_TRUE(testsupport::WriteFile(file, "<DatabaseSchema/>"));
    const QString roundabout = runtime.filePath(QStringLiteral("docs/../docs/Orders.XTWR"));
    window.showMinimized();
    EXPECT_TRUE(SendStringToWindow(roundabout, 0, runtime.path()));
    QTRY_COMPARE(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toString(), QFileInfo(file).canonicalFilePath());
    QTRY_VERIFY(!window.isMinimized());
}

TEST_F(InstanceServerTest, AnythingElseOpensNothingLeavesTheWindowAloneAndIsLoggedEscaped)
{
    CInstanceServer server(runtime.path());
    server.SetMainWindow(&window);
    ASSERT_TRUE(server.Listen());
    QSignalSpy requests(&server, &CInstanceServer::LoadFileRequest);
    ASSERT_TRUE(testsupport::WriteFile(runtime.filePath(QStringLiteral("notes.txt")), "x"));
    ASSERT_TRUE(testsupport::WriteFile(runtime.filePath(QStringLiteral("a.xtwr")), "x"));
    QDir(runtime.path()).mkdir(QStringLiteral("folder.xtwr"));

    struct Case { QByteArray message; bool withHeader; quint32 claimedLength; };
    static const char ControlCharacterPath[] = "/tmp/a\0\x1b[2Jb.xtwr";
    const Case cases[] = {
        {QByteArray("a.xtwr"), true, 0},                                           // relative
        {runtime.filePath(QStringLiteral("missing.xtwr")).toUtf8(), true, 0},      // missing
        {runtime.filePath(QStringLiteral("folder.xtwr")).toUtf8(), true, 0},       // a directory
        {runtime.filePath(QStringLiteral("notes.txt")).toUtf8(), true, 0},         // other extension
        {runtime.filePath(QStringLiteral("a.xtwr")).toUtf8() + QByteArray("\xff\xfe"), true, 0},   // not UTF-8
        {QByteArray("x"), true, CInstanceServer::MaximumMessageBytes + 1},           // overlong
        {QByteArray(ControlCharacterPath, sizeof(ControlCharacterPath) - 1), true, 0},   // control characters
    };
    window.showMinimized();
    for (const Case& c : cases)
        SendRaw(c.message, c.withHeader, c.claimedLength);
    QTest::qWait(50);
    EXPECT_EQ(requests.count(), 0);
    EXPECT_TRUE(window.isMinimized());           // neither raised nor alerted
    EXPECT_TRUE(ui().messageBoxes.empty());   // logged, never shown
    const QByteArray log = testsupport::ReadFile(GetLogFilePath());
    EXPECT_TRUE(log.contains("The path is not UTF-8."));
    EXPECT_TRUE(log.contains("The message is too long."));
    EXPECT_TRUE(log.contains("/tmp/a\\x00\\x1b[2Jb.xtwr")) << log.toStdString();
    EXPECT_FALSE(log.contains('\0'));
    EXPECT_FALSE(log.contains('\x1b'));

    // A start without a document only raises the window.
    SendRaw(QByteArray());
    QTRY_VERIFY(!window.isMinimized());
    EXPECT_EQ(requests.count(), 0);

    QString why;
    EXPECT_EQ(AcceptedDocumentPath(QByteArray("/no/such/file.xtwr"), why), QString());
    EXPECT_TRUE(why.startsWith(QStringLiteral("No such document file")));
}

// The load a hand-off starts runs event loops of its own (its message boxes,
// its progress); the client has gone by then and its socket is deleted.
TEST_F(InstanceServerTest, AHandOffWhoseLoadRunsEventLoopsLeavesTheServerStandingAndWaitsForModalDialogs)
{
    CInstanceServer server(runtime.path());
    server.SetMainWindow(&window);
    ASSERT_TRUE(server.Listen());
    const QString file = runtime.filePath(QStringLiteral("Orders.xtwr"));
    ASSERT_TRUE(testsupport::WriteFile(file, "<DatabaseSchema/>"));

    struct Case {
        const char* name;
        bool messageBox;   // the load asks a question; otherwise it runs pending events
    };
    const Case cases[] = {{"message box", true}, {"pending events", false}};
    for (const Case& c : cases) {
        QStringList opened;
        bool modalWhenOffered = false;
        auto connection = QObject::connect(&server, &CInstanceServer::LoadFileRequest, &window, [&](const QString& path) {
            modalWhenOffered = QApplication::activeModalWidget() != nullptr;
            if (c.messageBox) {
                QMessageBox box(QMessageBox::Question, QStringLiteral("Tablewright"),
                                QStringLiteral("Save Naming Convention?"), QMessageBox::Yes | QMessageBox::No, &window);
                QTimer::singleShot(150, &box, [&box] { box.done(QMessageBox::No); });
                box.exec();
            } else {
                QEventLoop loop;
                QTimer::singleShot(150, &loop, &QEventLoop::quit);
                loop.exec();
            }
            opened.append(path);
        });
        QLocalSocket client;
        client.connectToServer(CInstanceServer::SocketPath(runtime.path()));
        ASSERT_TRUE(client.waitForConnected(1000)) << c.name;
        const QByteArray bytes = file.toUtf8();
        uchar header[4];
        qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), header);
        client.write(reinterpret_cast<const char*>(header), 4);
        client.write(bytes);
        client.flush();
        // The client goes as soon as it has its answer, while the load runs.
        QTRY_VERIFY_WITH_TIMEOUT(client.bytesAvailable() > 0 || !opened.isEmpty(), 2000);
        client.disconnectFromServer();
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 3000);
        EXPECT_EQ(opened.front(), QFileInfo(file).canonicalFilePath()) << c.name;
        EXPECT_FALSE(modalWhenOffered) << c.name;
        QTest::qWait(20);
        QObject::disconnect(connection);
    }

    // A hand-off arriving while a modal dialog is open waits until it closes.
    QSignalSpy requests(&server, &CInstanceServer::LoadFileRequest);
    int32_t offeredWhileOpen = -1;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tablewright"), QStringLiteral("Busy"), QMessageBox::Ok,
                    &window);
    QTimer::singleShot(0, &box, [&] {
        EXPECT_TRUE(SendStringToWindow(file, 0, runtime.path()));
        QTimer::singleShot(400, &box, [&] {
            offeredWhileOpen = static_cast<int32_t>(requests.count());
            box.done(QMessageBox::Ok);
        });
    });
    box.exec();
    EXPECT_EQ(offeredWhileOpen, 0);
    QTRY_COMPARE(requests.count(), 1);
}

TEST_F(InstanceServerTest, AStaleSocketIsRecoveredAndASecondServerIsRefused)
{
    const QString socketPath = CInstanceServer::SocketPath(runtime.path());
    ASSERT_TRUE(testsupport::WriteFile(socketPath, "left by a crash"));
    CInstanceServer first(runtime.path());
    ASSERT_TRUE(first.Listen());
    EXPECT_TRUE(FindPreviousInstance(runtime.path()));

    CInstanceServer second(runtime.path());
    EXPECT_FALSE(second.Listen());   // the first holds the decision: its socket stays
    EXPECT_TRUE(first.IsListening());
    EXPECT_TRUE(FindPreviousInstance(runtime.path()));
    EXPECT_TRUE(QFileInfo(socketPath).permissions().testFlag(QFile::ReadOwner));
    EXPECT_FALSE(QFileInfo(socketPath).permissions().testFlag(QFile::ReadOther));
}

} // namespace
