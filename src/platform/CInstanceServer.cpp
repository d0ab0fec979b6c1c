// The single-instance server and its client.

#include "CInstanceServer.h"

#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

namespace {

constexpr int kHeaderBytes = 4;
constexpr int kConnectWait = 500;
// How often a request waiting for a modal dialog looks again.
constexpr int kModalRetry = 200;
const char kAcknowledgement = '1';

QString RuntimeFolder(const QString& folder)
{
    if (!folder.isEmpty())
        return folder;
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime;
}

QString UserName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    user.replace(unsafe, QStringLiteral("_"));
    return user.isEmpty() ? QStringLiteral("user") : user;
}

void LogRefused(const QString& why)
{
    WriteFailureLine(QStringLiteral("CInstanceServer::HandleLoadFileRequest().  "), 0, EscapedControlCharacters(why),
                     false);
}

} // namespace

CInstanceServer::CInstanceServer(const QString& runtimeFolder) : m_folder(RuntimeFolder(runtimeFolder))
{
    m_delivery = new QTimer(this);
    m_delivery->setSingleShot(true);
    connect(m_delivery, &QTimer::timeout, this, &CInstanceServer::Deliver);
}

CInstanceServer::~CInstanceServer()
{
    if (m_server)
        m_server->close();
}

QString CInstanceServer::SocketPath(const QString& runtimeFolder)
{
    return QDir(RuntimeFolder(runtimeFolder)).filePath(QStringLiteral("tablewright-") + UserName() + QStringLiteral(".socket"));
}

bool CInstanceServer::IsListening() const
{
    return m_server && m_server->isListening();
}

QStringList CInstanceServer::ListeningFiles() const
{
    if (!IsListening())
        return {};
    const QString socketPath = SocketPath(m_folder);
    return {socketPath, socketPath + QStringLiteral(".lock")};
}

bool CInstanceServer::Listen()
{
    try {
        if (IsListening())
            return true;
        const QString socketPath = SocketPath(m_folder);
        m_lock = std::make_unique<QLockFile>(socketPath + QStringLiteral(".lock"));
        m_lock->setStaleLockTime(0);
        if (!m_lock->tryLock(0)) {
            m_lock.reset();
            return false;
        }
        // The decision is ours: a socket still there was left by a crash.
        QLocalServer::removeServer(socketPath);
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &CInstanceServer::Accept);
        if (!m_server->listen(socketPath)) {
            WriteFailureLine(QStringLiteral("CInstanceServer::Listen().  "), 0, m_server->errorString(), false);
            delete m_server;
            m_server = nullptr;
            m_lock.reset();
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CInstanceServer::Listen"), false);
        return false;
    }
}

void CInstanceServer::Accept()
{
    try {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
            if (socket->bytesAvailable() > 0)
                Read(socket);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CInstanceServer::Accept"), false);
    }
}

void CInstanceServer::Read(QLocalSocket* socket)
{
    try {
        if (socket->property("done").toBool()) {
            socket->readAll();
            return;
        }
        if (socket->bytesAvailable() < kHeaderBytes)
            return;
        uchar header[kHeaderBytes];
        socket->peek(reinterpret_cast<char*>(header), kHeaderBytes);
        const quint32 length = qFromBigEndian<quint32>(header);
        QByteArray message;
        bool overlong = length > static_cast<quint32>(MaximumMessageBytes);
        if (!overlong) {
            if (socket->bytesAvailable() < kHeaderBytes + static_cast<qint64>(length))
                return;
            socket->read(kHeaderBytes);
            message = socket->read(length);
        }
        socket->setProperty("done", true);
        socket->readAll();
        socket->write(&kAcknowledgement, 1);
        socket->flush();
        if (overlong) {
            LogRefused(QStringLiteral("The message is too long."));
            return;
        }
        Offer(message);
    } catch (...) {
        ReportFailure(QStringLiteral("CInstanceServer::Read"), false);
    }
}

void CInstanceServer::Offer(const QByteArray& bytes)
{
    QString why;
    const QString path = AcceptedDocumentPath(bytes, why);
    if (path.isEmpty() && !why.isEmpty()) {
        LogRefused(why);
        return;
    }
    // Never from inside the socket's handler: the load may run an event
    // loop in which the client goes and its socket is deleted.
    m_waiting.append(path);
    if (!m_delivery->isActive())
        m_delivery->start(0);
}

void CInstanceServer::Deliver()
{
    try {
        if (m_waiting.isEmpty())
            return;
        // One request at a time, and none while a dialog or menu has the
        // user's attention (or while an earlier request is still loading).
        if (m_delivering || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
            m_delivery->start(kModalRetry);
            return;
        }
        const QString path = m_waiting.takeFirst();
        m_delivering = true;
        ActivateWindow(m_mainWindow, false, true);
        if (!path.isEmpty())
            Q_EMIT LoadFileRequest(path);
        m_delivering = false;
        if (!m_waiting.isEmpty() && !m_delivery->isActive())
            m_delivery->start(0);
    } catch (...) {
        m_delivering = false;
        ReportFailure(QStringLiteral("CInstanceServer::Deliver"), false);
    }
}

QString EscapedControlCharacters(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

QString AcceptedDocumentPath(const QByteArray& message, QString& why)
{
    why.clear();
    if (message.isEmpty())
        return QString();   // a start without a document
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(message);
    if (decoder.hasError()) {
        why = QStringLiteral("The path is not UTF-8.");
        return QString();
    }
    if (text.contains(QChar(0)) || !QDir::isAbsolutePath(text)) {
        why = QStringLiteral("The path is not absolute: ") + text;
        return QString();
    }
    const QFileInfo file(text);
    if (!file.exists() || !file.isFile()) {
        why = QStringLiteral("No such document file: ") + text;
        return QString();
    }
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty() || !canonical.endsWith(QStringLiteral(".xtwr"), Qt::CaseInsensitive)) {
        why = QStringLiteral("Not a document file: ") + text;
        return QString();
    }
    return canonical;
}

bool FindPreviousInstance(const QString& runtimeFolder)
{
    try {
        QLocalSocket socket;
        socket.connectToServer(CInstanceServer::SocketPath(runtimeFolder));
        const bool answers = socket.waitForConnected(kConnectWait);
        socket.abort();
        return answers;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::FindPreviousInstance"), false);
        return false;
    }
}

bool SendStringToWindow(const QString& text, int32_t acknowledgementWait, const QString& runtimeFolder)
{
    try {
        QLocalSocket socket;
        socket.connectToServer(CInstanceServer::SocketPath(runtimeFolder));
        if (!socket.waitForConnected(kConnectWait))
            return false;
        const QByteArray bytes = text.toUtf8();
        uchar header[kHeaderBytes];
        qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), header);
        socket.write(reinterpret_cast<const char*>(header), kHeaderBytes);
        socket.write(bytes);
        socket.flush();
        socket.waitForBytesWritten(kConnectWait);
        if (acknowledgementWait > 0)
            socket.waitForReadyRead(acknowledgementWait);
        socket.disconnectFromServer();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::SendStringToWindow"), false);
        return false;
    }
}
