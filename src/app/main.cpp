// Tablewright: start-up of the application. Until the main window has its
// own form, a plain window stands in for it: it keeps its position and state
// in the settings file. Message boxes, the hourglass and the beep come from
// the platform's user interface.
//
// This is the one place that installs the real implementations of the seams
// the lower layers open (Install...); every seam not installed here keeps its
// headless default, whose dialogs answer Cancel.

#include "App.h"
#include "CBoxRenderer.h"
#include "CCommonDialogControl.h"
#include "CConnectorDrawer.h"
#include "CCommonDialogs.h"
#include "CDatabaseSchemaPermissions.h"
#include "CGenerateDatabaseSchemaSQL.h"
#include "CInstanceServer.h"
#include "CKeyDialogs.h"
#include "CMessageBoxPromptDialogs.h"
#include "CNamingConvention.h"
#include "CPrinterMetrics.h"
#include "CWidgetUserInterface.h"
#include "IDesktopLauncher.h"
#include "ISQLGenerator.h"
#include "IMainWindowSettings.h"
#include "modApplicationSettings.h"
#include "modFindReplaceHook.h"
#include "modGraphicsValues.h"
#include "modRegistry.h"
#include "modTimer.h"
#include "modWindows32API.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QPrinter>

namespace {

// The plain window's position and state for the settings file; the status
// bar switch and the recent files stay in memory until the real main window.
class PlainMainWindowSettings : public MemoryMainWindowSettings {
public:
    explicit PlainMainWindowSettings(QMainWindow& window) : m_window(window) {}

    float Top() const override { return m_window.geometry().top() * TwipsPerPixelY(); }
    void setTop(float value) override { Move([&](QRect& r) { r.moveTop(TwipsToPixels(value, TwipsPerPixelY())); }); }
    float Left() const override { return m_window.geometry().left() * TwipsPerPixelX(); }
    void setLeft(float value) override { Move([&](QRect& r) { r.moveLeft(TwipsToPixels(value, TwipsPerPixelX())); }); }
    float Height() const override { return m_window.geometry().height() * TwipsPerPixelY(); }
    void setHeight(float value) override
    {
        Move([&](QRect& r) { r.setHeight(TwipsToPixels(value, TwipsPerPixelY())); });
    }
    float Width() const override { return m_window.geometry().width() * TwipsPerPixelX(); }
    void setWidth(float value) override { Move([&](QRect& r) { r.setWidth(TwipsToPixels(value, TwipsPerPixelX())); }); }

    int32_t WindowState() const override
    {
        if (m_window.isMinimized())
            return 1;
        return m_window.isMaximized() ? 2 : 0;
    }
    void setWindowState(int32_t value) override
    {
        if (value == 2)
            m_window.showMaximized();
        else
            m_window.showNormal();
    }

private:
    template <typename F> void Move(F change)
    {
        QRect rect = m_window.geometry();
        change(rect);
        m_window.setGeometry(rect);
    }
    QMainWindow& m_window;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(App::ProductName());

    // Single instance: a running instance gets this start's document path
    // (the first argument made absolute, or nothing) and this start ends.
    const QStringList arguments = QCoreApplication::arguments();
    const QString handedPath = arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath() : QString();
    if (SendStringToWindow(handedPath))
        return 0;
    CInstanceServer instanceServer;
    if (!instanceServer.Listen() && SendStringToWindow(handedPath))
        return 0;

    QMainWindow window;
    CWidgetUserInterface userInterface(&window);
    InstallUserInterface(&userInterface);
    SystemDesktopLauncher desktopLauncher;
    InstallDesktopLauncher(&desktopLauncher);
    CKeyDialogs keyDialogs;
    InstallKeyDialogs(&keyDialogs);
    CCommonDialogs commonDialogs(&window);
    InstallCommonDialogs(&commonDialogs);
    CCommonDialogControl commonDialogControl(&window);
    InstallCommonDialogControl(&commonDialogControl);
    // The overwrite and failure prompts as plain message boxes, and the
    // script generator the document runs for every generate command.
    CMessageBoxPromptDialogs promptDialogs(&window);
    InstallPromptDialogs(&promptDialogs);
    SQLGeneratorFactoryOf<CGenerateDatabaseSchemaSQL> sqlGenerators;
    InstallSQLGeneratorFactory(&sqlGenerators);
    // The application's printer: the page geometry keeps its margins.
    QPrinter printer;
    CPrinterMetrics printerMetrics(printer);
    InstallPrinterMetrics(&printerMetrics);
    // Boxes and connectors of the diagram paint through these.
    CBoxRenderer boxRenderer;
    InstallBoxRenderer(&boxRenderer);
    CConnectorDrawer connectorDrawer;
    InstallConnectorDrawer(&connectorDrawer);

    App::Path();
    App::SetHelpFile(App::JoinPath(App::Path(), QStringLiteral("TBWR.chm")));
    SetDefaultNamingConventionWriter(WriteDefaultNamingConvention);

    window.setWindowTitle(App::ProductName());
    window.resize(1024, 768);
    PlainMainWindowSettings windowSettings(window);
    InstallMainWindowSettings(&windowSettings);
    window.show();
    // Every request raises and alerts the window; opening the handed path
    // is the main window's (LoadFileRequest).
    instanceServer.SetMainWindow(&window);

    // The settings loader creates the application's permission templates and
    // loads them; every new document copies them.
    SetPermissionTemplatesFactory([] { return std::make_unique<CDatabaseSchemaPermissions>(); });
    std::unique_ptr<IPermissionTemplatesINI> permissions;
    LoadApplicationSettings(permissions);
    InstallApplicationPermissions(dynamic_cast<CDatabaseSchemaPermissions*>(permissions.get()));
    WriteApplicationInformationToRegistry();
    CreateFileAssociation(blnGlobalCheckOpensWith());

    const int result = QApplication::exec();

    DetachDialog(true);
    RemoveAll();
    UnClipMouseCursor();

    // The end-point glyph cache goes before the application object.
    connectorDrawer.Clear();
    InstallConnectorDrawer(nullptr);
    InstallBoxRenderer(nullptr);

    SaveApplicationSettings(permissions.get());
    InstallApplicationPermissions(nullptr);
    SetPermissionTemplatesFactory(nullptr);
    InstallMainWindowSettings(nullptr);
    InstallPrinterMetrics(nullptr);
    InstallKeyDialogs(nullptr);
    InstallCommonDialogs(nullptr);
    InstallCommonDialogControl(nullptr);
    InstallSQLGeneratorFactory(nullptr);
    InstallPromptDialogs(nullptr);
    InstallDesktopLauncher(nullptr);
    InstallUserInterface(nullptr);
    return result;
}
