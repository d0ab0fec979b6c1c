// Tablewright: start-up of the application. Until the main window has its
// own form, a plain window stands in for it: it keeps its position and state
// in the settings file, and message boxes are shown with Qt's own.

#include "App.h"
#include "CNamingConvention.h"
#include "IMainWindowSettings.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modRegistry.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace {

constexpr float kTwipsPerPixel = 15;

// The plain window's position and state for the settings file; the status
// bar switch and the recent files stay in memory until the real main window.
class PlainMainWindowSettings : public MemoryMainWindowSettings {
public:
    explicit PlainMainWindowSettings(QMainWindow& window) : m_window(window) {}

    float Top() const override { return m_window.geometry().top() * kTwipsPerPixel; }
    void setTop(float value) override { Move([&](QRect& r) { r.moveTop(Pixels(value)); }); }
    float Left() const override { return m_window.geometry().left() * kTwipsPerPixel; }
    void setLeft(float value) override { Move([&](QRect& r) { r.moveLeft(Pixels(value)); }); }
    float Height() const override { return m_window.geometry().height() * kTwipsPerPixel; }
    void setHeight(float value) override { Move([&](QRect& r) { r.setHeight(Pixels(value)); }); }
    float Width() const override { return m_window.geometry().width() * kTwipsPerPixel; }
    void setWidth(float value) override { Move([&](QRect& r) { r.setWidth(Pixels(value)); }); }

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
    static int Pixels(float twips) { return qRound(twips / kTwipsPerPixel); }
    template <typename F> void Move(F change)
    {
        QRect rect = m_window.geometry();
        change(rect);
        m_window.setGeometry(rect);
    }
    QMainWindow& m_window;
};

// Message boxes with Qt's own dialog, the main window flashed, the
// application-wide hourglass; the rest as without a window.
class WidgetUserInterface : public HeadlessUserInterface {
public:
    explicit WidgetUserInterface(QWidget& mainWindow) : m_mainWindow(mainWindow) {}

    int MessageBox(const QString& prompt, int buttons, const QString& title) override
    {
        struct Choice { int code; QMessageBox::StandardButton button; };
        static const Choice choices[] = {
            {vbOK, QMessageBox::Ok},         {vbCancel, QMessageBox::Cancel}, {vbAbort, QMessageBox::Abort},
            {vbRetry, QMessageBox::Retry},   {vbIgnore, QMessageBox::Ignore}, {vbYes, QMessageBox::Yes},
            {vbNo, QMessageBox::No},
        };
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setText(prompt);
        switch (buttons & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        std::vector<int> codes;
        switch (buttons & 0x7) {
        case vbOKCancel: codes = {vbOK, vbCancel}; break;
        case vbAbortRetryIgnore: codes = {vbAbort, vbRetry, vbIgnore}; break;
        case vbYesNoCancel: codes = {vbYes, vbNo, vbCancel}; break;
        case vbYesNo: codes = {vbYes, vbNo}; break;
        case vbRetryCancel: codes = {vbRetry, vbCancel}; break;
        default: codes = {vbOK}; break;
        }
        for (int code : codes)
            for (const Choice& choice : choices)
                if (choice.code == code)
                    box.addButton(choice.button);
        const int defaultCode = DefaultAnswer(buttons);
        for (const Choice& choice : choices)
            if (choice.code == defaultCode)
                box.setDefaultButton(choice.button);
        const int clicked = box.exec();
        for (const Choice& choice : choices)
            if (choice.button == clicked)
                return choice.code;
        return codes.back() == vbCancel ? vbCancel : defaultCode;
    }
    void FlashMainWindow() override { QApplication::alert(&m_mainWindow); }
    void SetMousePointer(int pointer) override
    {
        if (pointer == vbHourglass && mousePointer != vbHourglass)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (pointer != vbHourglass && mousePointer == vbHourglass)
            QApplication::restoreOverrideCursor();
        mousePointer = pointer;
    }
    void Beep() override { QApplication::beep(); }
    void SetStatus(const QString&) override {}   // the plain window has no status bar

private:
    QWidget& m_mainWindow;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(App::ProductName());

    QMainWindow window;
    WidgetUserInterface userInterface(window);
    InstallUserInterface(&userInterface);

    App::Path();
    App::SetHelpFile(App::JoinPath(App::Path(), QStringLiteral("TBWR.chm")));
    SetDefaultNamingConventionWriter(WriteDefaultNamingConvention);

    window.setWindowTitle(App::ProductName());
    window.resize(1024, 768);
    PlainMainWindowSettings windowSettings(window);
    InstallMainWindowSettings(&windowSettings);
    window.show();

    std::unique_ptr<IPermissionTemplatesINI> permissions;
    LoadApplicationSettings(permissions);
    WriteApplicationInformationToRegistry();
    CreateFileAssociation(blnGlobalCheckOpensWith());

    const int result = QApplication::exec();

    SaveApplicationSettings(permissions.get());
    InstallMainWindowSettings(nullptr);
    InstallUserInterface(nullptr);
    return result;
}
