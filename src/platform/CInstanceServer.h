#pragma once
// Single instance: the first start of the program listens on a per-user
// local socket in the user's runtime folder; a later start finds it, hands
// it its document path and ends.
//
// The message is the path as UTF-8 behind a 4-byte length (big-endian), at
// most MaximumMessageBytes; the receiver answers one byte. The receiver
// raises and alerts its main window on every request and offers only the
// canonical path of an existing regular file, given absolute, ending in
// ".xtwr" (any case); anything else is logged.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QStringList>

#include <cstdint>
#include <memory>

class QLocalServer;
class QTimer;
class QLocalSocket;
class QLockFile;

class CInstanceServer : public QObject {
    Q_OBJECT
public:
    static constexpr int32_t MaximumMessageBytes = 32768;

    // runtimeFolder empty: the user's runtime folder.
    explicit CInstanceServer(const QString& runtimeFolder = QString());
    ~CInstanceServer() override;

    // Takes the first-instance decision under the lock file beside the
    // socket, removes a socket left by a crash and listens. False when
    // another instance holds the decision or listening failed.
    bool Listen();
    bool IsListening() const;
    // The socket and its lock while listening: the files an end that cannot
    // finish in order removes before it goes, so the next start finds no
    // stale instance. Empty when not listening.
    QStringList ListeningFiles() const;
    // The window raised and alerted on every request.
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }

    // The socket's full path in the folder (named from the user).
    static QString SocketPath(const QString& runtimeFolder = QString());

Q_SIGNALS:
    // A document path the main window should open (HandleLoadFileRequest).
    void LoadFileRequest(const QString& path);

private:
    void Accept();
    void Read(QLocalSocket* socket);
    void Offer(const QByteArray& bytes);
    // Offers the oldest waiting request when nothing modal is open.
    void Deliver();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    QPointer<QWidget> m_mainWindow;
    // Accepted requests not yet offered; an empty one only raises.
    QStringList m_waiting;
    QTimer* m_delivery = nullptr;
    bool m_delivering = false;
};

// True when a running instance answers on the socket.
bool FindPreviousInstance(const QString& runtimeFolder = QString());
// Sends the text (UTF-8) to the running instance and waits up to
// acknowledgementWait milliseconds for its answer. False when none answers.
bool SendStringToWindow(const QString& text, int32_t acknowledgementWait = 1000,
                        const QString& runtimeFolder = QString());
// The path the message names, when the receiver may open it: empty for
// anything else (the reason in why).
QString AcceptedDocumentPath(const QByteArray& message, QString& why);
// The text with its control characters written as \xNN, for the log.
QString EscapedControlCharacters(const QString& text);
