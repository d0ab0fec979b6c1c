// Single instance in one process with a temporary runtime folder: a valid
// path arrives canonical; anything else opens nothing but still raises the
// window; a stale socket is recovered; a second server is refused.

#include "CInstanceServer.h"

#include "TestSupport.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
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

TEST_F(InstanceServerTest, AnythingElseOpensNothingButStillRaisesTheWindow)
{
    CInstanceServer server(runtime.path());
    server.SetMainWindow(&window);
    ASSERT_TRUE(server.Listen());
    QSignalSpy requests(&server, &CInstanceServer::LoadFileRequest);
    ASSERT_TRUE(testsupport::WriteFile(runtime.filePath(QStringLiteral("notes.txt")), "x"));
    ASSERT_TRUE(testsupport::WriteFile(runtime.filePath(QStringLiteral("a.xtwr")), "x"));
    QDir(runtime.path()).mkdir(QStringLiteral("folder.xtwr"));

    struct Case { QByteArray message; bool withHeader; quint32 claimedLength; };
    const Case cases[] = {
        {QByteArray("a.xtwr"), true, 0},                                           // relative
        {runtime.filePath(QStringLiteral("missing.xtwr")).toUtf8(), true, 0},      // missing
        {runtime.filePath(QStringLiteral("folder.xtwr")).toUtf8(), true, 0},       // a directory
        {runtime.filePath(QStringLiteral("notes.txt")).toUtf8(), true, 0},         // other extension
        {runtime.filePath(QStringLiteral("a.xtwr")).toUtf8() + QByteArray("\xff\xfe"), true, 0},   // not UTF-8
        {QByteArray("x"), true, CInstanceServer::MaximumMessageBytes + 1},           // overlong
        {QByteArray(), true, 0},                                                   // no path at all
    };
    for (const Case& c : cases) {
        window.showMinimized();
        SendRaw(c.message, c.withHeader, c.claimedLength);
        QTRY_VERIFY(!window.isMinimized());
    }
    QTest::qWait(10);
    EXPECT_EQ(requests.count(), 0);
    EXPECT_TRUE(ui().messageBoxes.empty());   // logged, never shown
    const QString log = QString::fromLocal8Bit(testsupport::ReadFile(GetLogFilePath()));
    EXPECT_TRUE(log.contains(QStringLiteral("The path is not UTF-8.")));
    EXPECT_TRUE(log.contains(QStringLiteral("The message is too long.")));

    QString why;
    EXPECT_EQ(AcceptedDocumentPath(QByteArray("/no/such/file.xtwr"), why), QString());
    EXPECT_TRUE(why.startsWith(QStringLiteral("No such document file")));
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
