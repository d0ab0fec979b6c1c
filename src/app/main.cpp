// Tablewright: start-up of the application. The first start per user
// listens for later starts, installs the real implementations of the seams
// the lower layers open (Install...), and runs the main window; a later
// start hands its document path to the running one and ends.
//
// Every seam not installed here keeps its headless default, whose dialogs
// answer Cancel. Everything is removed again in reverse order after the
// shut-down.

#include "App.h"
#include "CApplicationDialogs.h"
#include "CBoxRenderer.h"
#include "CCommonDialogControl.h"
#include "CCodeObjectDialogs.h"
#include "CCommonDialogs.h"
#include "CConnectorDrawer.h"
#include "CDocumentDialogs.h"
#include "CFrameDiagramDialogs.h"
#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaConnection.h"
#include "CGenerateDatabaseSchemaSQL.h"
#include "CInstanceServer.h"
#include "CKeyDialogs.h"
#include "CManageDialogs.h"
#include "CNamingConventionDialogs.h"
#include "CObjectDialogs.h"
#include "CTableDialogs.h"
#include "CTextWindows.h"
#include "CViewDialogs.h"
#include "CPromptDialogs.h"
#include "CGenerateSQLDialogs.h"
#include "CHelpWindow.h"
#include "frmServerLogin.h"
#include "modDatabaseUtilities.h"
#include "CReverseEngineerDatabase.h"
#include "CNamingConvention.h"
#include "CDatabaseSchemaPrinting.h"
#include "CPrinter.h"
#include "CPrinterDialogs.h"
#include "CPrinterMetrics.h"
#include "CWidgetUserInterface.h"
#include "IDesktopLauncher.h"
#include "IHelpViewer.h"
#include "ITextWindows.h"
#include "ISQLGenerator.h"
#include "IMainWindowSettings.h"
#include "IMainWindowServices.h"
#include "frmMain.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "modFindReplaceHook.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modRegistry.h"
#include "modTimer.h"
#include "modWindows32API.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(App::ProductName());
    QApplication::setWindowIcon(ApplicationIcon());

    // Single instance: a running instance gets this start's document path
    // (or nothing, which only raises its window) and this start ends without
    // writing settings. The server listens before the start-up runs, so a
    // start during it is not lost.
    const QStringList arguments = QCoreApplication::arguments();
    const QString handedPath = frmMain::CommandLinePath(arguments);
    if (SendStringToWindow(handedPath))
        return 0;
    CInstanceServer instanceServer;
    if (!instanceServer.Listen() && SendStringToWindow(handedPath))
        return 0;

    // Before the first icon: the program's own desktop icons in the user's
    // icon folder would make every theme look-up search that folder.
    LeaveOwnIconFolderOutOfThemeSearch();
    frmMain window;
    CWidgetUserInterface userInterface(&window);
    userInterface.SetStatusTarget(
        [&window](const QString& text, bool setProgress, int32_t progress) {
            window.SetStatus(text, setProgress, progress);
        },
        [&window](int32_t value, bool showFull) { window.SetProgress(value, showFull); });
    InstallUserInterface(&userInterface);
    SystemDesktopLauncher desktopLauncher;
    InstallDesktopLauncher(&desktopLauncher);
    CTextWindows textWindows;
    InstallTextWindows(&textWindows);
    CHelpViewer helpViewer;
    InstallHelpViewer(&helpViewer);
    CKeyDialogs keyDialogs;
    InstallKeyDialogs(&keyDialogs);
    CTableDialogs tableDialogs;
    InstallTableDialogs(&tableDialogs);
    CViewDialogs viewDialogs;
    InstallViewDialogs(&viewDialogs);
    CObjectDialogs objectDialogs;
    InstallObjectDialogs(&objectDialogs);
    CCodeObjectDialogs codeObjectDialogs;
    InstallCodeObjectDialogs(&codeObjectDialogs);
    CManageDialogs manageDialogs;
    InstallManageDialogs(&manageDialogs);
    CDocumentDialogs documentDialogs;
    InstallDocumentDialogs(&documentDialogs);
    CApplicationDialogs applicationDialogs;
    InstallApplicationDialogs(&applicationDialogs);
    CNamingConventionDialogs namingConventionDialogs;
    InstallNamingConventionDialogs(&namingConventionDialogs);
    // Save As of the document and the naming convention: the frame's own
    // file dialog, with its forced extension and overwrite question.
    CCommonDialogs commonDialogs([frame = QPointer<frmMain>(&window)](
                                     const QString& title, const QString& initialFolder, const QString& fileName,
                                     const QString& defaultExtension, const QString& description, bool forceExtension) {
        return frame ? frame->SaveAsDialog(title, initialFolder, fileName, defaultExtension, description, forceExtension)
                     : QString();
    });
    InstallCommonDialogs(&commonDialogs);
    CCommonDialogControl commonDialogControl(&window);
    InstallCommonDialogControl(&commonDialogControl);
    // The arrangement's input box is the frame's.
    CFrameDiagramDialogs diagramDialogs(&window);
    InstallDiagramDialogs(&diagramDialogs);
    // The overwrite and failure prompts, and the script generator the
    // document runs for every generate command with its options dialog.
    CPromptDialogs promptDialogs(&window);
    InstallPromptDialogs(&promptDialogs);
    // The server login and the syntax check on the server.
    CDatabaseDialogs databaseDialogs;
    InstallDatabaseDialogs(&databaseDialogs);
    CDatabaseSyntaxCheck databaseSyntaxCheck;
    InstallDatabaseSyntaxCheck(&databaseSyntaxCheck);
    CReverseEngineerReaderFactory reverseEngineerReaders;
    InstallReverseEngineerReaderFactory(&reverseEngineerReaders);
    SQLGeneratorFactoryOf<CGenerateDatabaseSchemaSQL> sqlGenerators;
    InstallSQLGeneratorFactory(&sqlGenerators);
    CGenerateSQLDialogs generateSQLDialogs;
    InstallGenerateSQLDialogs(&generateSQLDialogs);
    // The application's printers: the page geometry keeps the current
    // printer's margins; the print commands run on a new print controller
    // each, through the system's printer dialogs.
    CPrinter printer(true);
    InstallPrinter(&printer);
    CPrinterMetrics printerMetrics(printer);
    InstallPrinterMetrics(&printerMetrics);
    CPrinterDialogs printerDialogs;
    InstallPrinterDialogs(&printerDialogs);
    DatabaseSchemaPrintingFactoryOf<CDatabaseSchemaPrinting> printing;
    InstallDatabaseSchemaPrintingFactory(&printing);
    // Boxes and connectors of the diagram paint through these.
    CBoxRenderer boxRenderer;
    InstallBoxRenderer(&boxRenderer);
    CConnectorDrawer connectorDrawer;
    InstallConnectorDrawer(&connectorDrawer);
    SetDefaultNamingConventionWriter(WriteDefaultNamingConvention);
    // The frame: settings of its place and recent files, the document
    // windows' services.
    InstallMainWindowSettings(&window);
    InstallMainWindowServices(&window);
    SetPermissionTemplatesFactory([] { return std::make_unique<CDatabaseSchemaPermissions>(); });

    instanceServer.SetMainWindow(&window);
    QObject::connect(&instanceServer, &CInstanceServer::LoadFileRequest, &window,
                     [&window](const QString& path) { window.HandleLoadFileRequest(path); });

    // SIGTERM, SIGHUP or SIGINT during the start-up is carried out once its modal
    // steps have returned; the main loop never runs after one.
    frmMain::SetShutDownDeadline(10000, instanceServer.ListeningFiles());
    window.InstallSessionHandlers();
    window.PerformInitialization();
    bool started = false;
    {
        // The errors of the command line's document, when the user asks to
        // see them, open over the frame once it is active.
        const CTextWindowsHold heldTexts;
        if (!window.TerminationRequested())
            window.ProcessCommandLine(arguments);
        if (!window.TerminationRequested())
            window.ReportRecoveryCopies();
        started = window.FinishStartUp();
        if (started)
            ActivateWindow(&window, false, false);
    }
    const int result = started ? QApplication::exec() : 0;

    window.MDIForm_Unload(false);
    RemoveTemporaryFiles();
    // A driver call left behind (a server that never answered) gets a few
    // seconds to return; the program ends without it.
    CDatabaseSchemaConnection::WaitForAbandonedCalls(3000);
    // The end-point glyph cache goes before the application object.
    connectorDrawer.Clear();
    InstallConnectorDrawer(nullptr);
    InstallBoxRenderer(nullptr);
    SetPermissionTemplatesFactory(nullptr);
    InstallMainWindowServices(nullptr);
    InstallMainWindowSettings(nullptr);
    InstallDatabaseSchemaPrintingFactory(nullptr);
    InstallPrinterDialogs(nullptr);
    InstallPrinterMetrics(nullptr);
    InstallPrinter(nullptr);
    InstallNamingConventionDialogs(nullptr);
    InstallApplicationDialogs(nullptr);
    InstallDocumentDialogs(nullptr);
    InstallViewDialogs(nullptr);
    InstallManageDialogs(nullptr);
    InstallCodeObjectDialogs(nullptr);
    InstallObjectDialogs(nullptr);
    InstallTableDialogs(nullptr);
    InstallKeyDialogs(nullptr);
    InstallCommonDialogs(nullptr);
    InstallDiagramDialogs(nullptr);
    InstallCommonDialogControl(nullptr);
    InstallGenerateSQLDialogs(nullptr);
    InstallSQLGeneratorFactory(nullptr);
    InstallReverseEngineerReaderFactory(nullptr);
    InstallDatabaseSyntaxCheck(nullptr);
    InstallDatabaseDialogs(nullptr);
    InstallPromptDialogs(nullptr);
    InstallHelpViewer(nullptr);
    InstallTextWindows(nullptr);
    InstallDesktopLauncher(nullptr);
    InstallUserInterface(nullptr);
    return result;
}
