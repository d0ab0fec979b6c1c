// Unsaved work when the session ends from outside: the desktop's log-out or
// shut-down, and SIGTERM, SIGHUP or SIGINT (Ctrl+C in the terminal that
// started the program). Recovery copies written then are reported once at
// the next start. SIGQUIT keeps its own meaning, an immediate end with a
// core dump: it is what a user sends a program that no longer answers,
// and the orderly way needs the user-interface thread.

#include "frmMain.h"

#include "App.h"
#include "IDocumentCommandTarget.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>
#include <sys/socket.h>
#include <unistd.h>

namespace frmMainSession_ {

// The self-pipe: the signal handler writes one byte, the notifier reads it
// on the user-interface thread.
int g_signalSockets[2] = {-1, -1};
QPointer<QSocketNotifier> g_signalNotifier;
int32_t g_shutDownDeadline = 0;
QStringList g_filesRemovedAtDeadline;

extern "C" void OnTerminationSignal(int)
{
    const char byte = 1;
    if (g_signalSockets[0] >= 0) {
        const ssize_t written = ::write(g_signalSockets[0], &byte, 1);
        (void)written;
    }
}

QString RecoveryFolder()
{
    return App::JoinPath(App::Path(), QStringLiteral("Recovery"));
}

} // namespace frmMainSession_

void frmMain::InstallSessionHandlers()
{
    try {
        connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (!CommitData(manager.allowsInteraction()))
                manager.cancel();
        });
        // The pipe and the handlers are the process's, made once; the
        // notifier belongs to the frame that installed it last.
        if (frmMainSession_::g_signalSockets[0] < 0) {
            if (::socketpair(AF_UNIX, SOCK_STREAM, 0, frmMainSession_::g_signalSockets) != 0)
                return;
            struct sigaction action = {};
            action.sa_handler = frmMainSession_::OnTerminationSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            sigaction(SIGTERM, &action, nullptr);
            sigaction(SIGHUP, &action, nullptr);
            sigaction(SIGINT, &action, nullptr);
        }
        delete frmMainSession_::g_signalNotifier.data();
        auto* notifier = new QSocketNotifier(frmMainSession_::g_signalSockets[1], QSocketNotifier::Read, this);
        frmMainSession_::g_signalNotifier = notifier;
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            char byte = 0;
            const ssize_t got = ::read(frmMainSession_::g_signalSockets[1], &byte, 1);
            (void)got;
            HandleTerminationSignal();
        });
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::InstallSessionHandlers"));
    }
}

bool frmMain::CommitData(bool interactionAllowed)
{
    try {
        for (QWidget* window : DocumentWindows()) {
            IDocumentCommandTarget* target = DocumentCommandTarget(window);
            if (!target || !target->blnDirty())
                continue;
            if (!interactionAllowed) {
                target->RunDocumentOperation(QStringLiteral("WriteRecoveryCopy"), {});
                continue;
            }
            // Only the question: the desktop may still cancel the log-out,
            // so nothing closes here.
            QVariant cancel;
            target->RunDocumentOperation(QStringLiteral("Form_QueryUnload"), {4}, &cancel);
            if (cancel.toBool())
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::CommitData"), false);
        return true;
    }
}

void frmMain::SetShutDownDeadline(int32_t milliseconds, const QStringList& removedFirst)
{
    frmMainSession_::g_shutDownDeadline = milliseconds;
    frmMainSession_::g_filesRemovedAtDeadline = removedFirst;
}

void frmMain::HandleTerminationSignal()
{
    try {
        // Nobody is there to answer a box from now until the process ends:
        // every failure goes to the log and to standard error.
        SilenceMessagesUntilExit();
        if (!m_terminationRequested && frmMainSession_::g_shutDownDeadline > 0) {
            // Whatever blocks the user-interface thread from here on, the
            // process ends: the recovery copies have had their time. The
            // files the next start must not find go first; the thread
            // touches nothing the user-interface thread uses.
            const int32_t deadline = frmMainSession_::g_shutDownDeadline;
            std::vector<QByteArray> removed;
            for (const QString& path : frmMainSession_::g_filesRemovedAtDeadline)
                removed.push_back(QFile::encodeName(path));
            const QByteArray notice = App::ProductName().toLocal8Bit()
                                      + ": the end did not finish in time; the program ends without it.\n";
            std::thread([deadline, removed = std::move(removed), notice] {
                std::this_thread::sleep_for(std::chrono::milliseconds(deadline));
                for (const QByteArray& path : removed)
                    ::unlink(path.constData());
                const ssize_t written = ::write(STDERR_FILENO, notice.constData(), size_t(notice.size()));
                (void)written;
                ::_exit(0);
            }).detach();
        }
        m_terminationRequested = true;
        // Never inside the start-up or a running command: a load would go on
        // with its window gone. Both end first (FinishStartUp, SetFormEvent);
        // a question they wait on is dismissed.
        if (!m_startUpFinished || m_blnFormEvent) {
            if (!m_dismissTimer) {
                m_dismissTimer = new QTimer(this);
                m_dismissTimer->setInterval(200);
                connect(m_dismissTimer, &QTimer::timeout, this, &frmMain::DismissModalDialogs);
                m_dismissTimer->start();
            }
            DismissModalDialogs();
            return;
        }
        EndFromOutside();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleTerminationSignal"), false);
        QApplication::exit(0);
    }
}

void frmMain::DismissModalDialogs()
{
    try {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Escape answers with the box's own escape button (No, Cancel).
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &escape);
            if (box->isVisible())
                box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::DismissModalDialogs"), false);
    }
}

bool frmMain::FinishStartUp()
{
    m_startUpFinished = true;
    if (!m_terminationRequested)
        return true;
    EndFromOutside();
    return false;
}

void frmMain::EndFromOutside()
{
    try {
        // A second request while the windows close is the same request.
        if (m_endingFromOutside)
            return;
        m_endingFromOutside = true;
        // Nobody is asked and nothing is shown: a changed document becomes a
        // recovery copy as its window closes, and a failure only goes into
        // the log and to standard error. The settings are saved after the
        // loop ends, still silenced.
        const bool wasSilenced = IsWriteLogMessageSilenced();
        StartWriteLogMessageSilencer();
        m_closeUnloadMode = 3;
        close();
        if (!wasSilenced)
            StopWriteLogMessageSilencer();
        m_endingFromOutside = false;
        QApplication::exit(0);
    } catch (...) {
        m_endingFromOutside = false;
        ReportFailure(QStringLiteral("frmMain::EndFromOutside"), false);
        QApplication::exit(0);
    }
}

QStringList frmMain::ReportRecoveryCopies()
{
    QStringList reported;
    try {
        const QString folder = frmMainSession_::RecoveryFolder();
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.xtwr")}, QDir::Files, QDir::Name);
        if (names.isEmpty())
            return reported;
        QStringList paths;
        for (const QString& name : names)
            paths.append(QDir(folder).filePath(name));
        MsgBox(QStringLiteral("Unsaved changes were kept in:") + textconstants::CRLF +
                   paths.join(textconstants::CRLF),
               vbOKOnly + vbInformation, App::ProductName());
        const QString done = App::JoinPath(folder, QStringLiteral("Reported"));
        QDir().mkpath(done);
        for (const QString& path : paths) {
            QString target = QDir(done).filePath(QFileInfo(path).fileName());
            for (int n = 2; QFileInfo::exists(target); ++n)
                target = QDir(done).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(" (%1).xtwr").arg(n));
            // Moved, never deleted.
            if (QFile::rename(path, target))
                reported.append(path);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ReportRecoveryCopies"));
    }
    return reported;
}
