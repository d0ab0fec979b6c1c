// Start-up, the command line, the hand-off from a second start and the
// frame's part of the shut-down.

#include "frmMain.h"

#include "App.h"
#include "CBusyCursor.h"
#include "CDatabaseSchemaPermissions.h"
#include "IDocumentCommandTarget.h"
#include "IHelpViewer.h"
#include "ITextWindows.h"
#include "modApplicationSettings.h"
#include "modFindReplaceHook.h"
#include "modKeyboardHook.h"
#include "modRegistry.h"
#include "modTimer.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>

void frmMain::PerformInitialization()
{
    try {
        HookKeyboard(this);
        if (!m_clsBusyCursor) {
            m_clsBusyCursor = std::make_unique<CBusyCursor>();
            m_clsBusyCursor->Initialize(this);
        }
        SetFormEvent(true, true);
        InitializeToolbarIcons();
        show();
        QCoreApplication::processEvents();
        m_clsBusyCursor->SetBusyCursor(true, false);
        // A help book placed in the program folder replaces the shipped one.
        App::SetHelpFile(App::JoinPath(App::Path(), QStringLiteral("help/TablewrightHelp.xml")));
        for (int16_t index = 1; index <= 4; ++index)
            ApplyRecentEntry(index, QStringLiteral("Empty"));
        LoadApplicationSettings(m_clsGlobalPermissions);
        SetProblemReportAddress(strProblemReportAddress());
        InstallApplicationPermissions(dynamic_cast<CDatabaseSchemaPermissions*>(m_clsGlobalPermissions.get()));
        WriteApplicationInformationToRegistry();
        CreateFileAssociation(blnGlobalCheckOpensWith());
        InitializeMenuIcons();
        ConfigureStandardMenuOptions();
        StandardButton(1)->setEnabled(true);
        StandardButton(2)->setEnabled(true);
        // New stays greyed with its note while its dialog is not built.
        ApplyDialogAvailability();
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(false, false);
        SetFormEvent(false, true);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::PerformInitialization"));
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(false, true);
        SetFormEvent(false, false);
    }
}

QString frmMain::CommandLinePath(const QStringList& arguments)
{
    try {
        QString line = arguments.mid(1).join(QLatin1Char(' '));
        line = SuperTrim(line);
        line.remove(QLatin1Char('"'));
        line = SuperTrim(line);
        if (line.isEmpty())
            return QString();
        const QFileInfo info(line);
        const QString canonical = info.exists() ? info.canonicalFilePath() : QString();
        return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::CommandLinePath"));
        return QString();
    }
}

void frmMain::ProcessCommandLine(const QStringList& arguments)
{
    try {
        const QString path = CommandLinePath(arguments);
        if (!path.isEmpty()) {
            bool alreadyOpen = false;
            LoadFile(path, alreadyOpen);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ProcessCommandLine"));
    }
}

void frmMain::HandleLoadFileRequest(const QString& path)
{
    try {
        showNormal();
        raise();
        activateWindow();
        if (path.isEmpty())
            return;
        m_pendingLoads.append(path);
        OpenPendingLoadRequests();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleLoadFileRequest"));
    }
}

void frmMain::OpenPendingLoadRequests()
{
    // One hand-off per free moment: each LoadFile is a command of its own.
    while (!m_pendingLoads.isEmpty() && !m_blnFormEvent) {
        const QString path = m_pendingLoads.takeFirst();
        bool alreadyOpen = false;
        LoadFile(path, alreadyOpen);
        if (m_lastLoadOutcome == LoadOutcome::Busy) {
            m_pendingLoads.prepend(path);
            return;
        }
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    try {
        // Every document window is asked first; Cancel in one keeps them
        // all open. Only then do they close, without asking again.
        const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
        for (QMdiSubWindow* sub : windows) {
            IDocumentCommandTarget* target = DocumentCommandTarget(sub->widget());
            QVariant cancel;
            if (target)
                target->RunDocumentOperation(QStringLiteral("Form_QueryUnload"), {m_closeUnloadMode}, &cancel);
            if (cancel.toBool()) {
                m_closeUnloadMode = 4;
                event->ignore();
                return;
            }
        }
        // The text windows are top-level windows of their own: each closes
        // now (an edited text asks first, and Cancel keeps the program
        // running), or the program would live on without its frame. Ended
        // from outside, nobody is asked: they go with the program.
        if (m_closeUnloadMode != 3 && !TextWindows().CloseTextWindows()) {
            event->ignore();
            return;
        }
        for (QMdiSubWindow* sub : windows)
            CloseDocumentWindow(sub, m_closeUnloadMode, false);
        HelpViewer().CloseHelpWindows();
        event->accept();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::closeEvent"));
        event->accept();
    }
}

void frmMain::MDIForm_Unload(bool secondInstance)
{
    try {
        if (!m_clsBusyCursor) {
            m_clsBusyCursor = std::make_unique<CBusyCursor>();
            m_clsBusyCursor->Initialize(this);
        }
        m_clsBusyCursor->SetBusyCursor(true, false);
        if (!secondInstance)
            SaveApplicationSettings(m_clsGlobalPermissions.get());
        UnHookKeyboard();
        HelpViewer().CloseHelpWindows();
        DetachDialog(true);
        RemoveAll();
        UnClipMouseCursor();
        InstallApplicationPermissions(nullptr);
        if (auto* permissions = dynamic_cast<CDatabaseSchemaPermissions*>(m_clsGlobalPermissions.get()))
            permissions->Clear();
        m_clsGlobalPermissions.reset();
        SetFormEvent(false, false);
        m_clsBusyCursor->SetBusyCursor(false, true);
        m_clsBusyCursor.reset();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::MDIForm_Unload"));
    }
}
