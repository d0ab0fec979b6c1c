#pragma once
// The user interface of the running application: message boxes shown with
// Qt's own dialog, the main window flashed, the application-wide hourglass
// and the beep. main.cpp installs it once the main window exists.
//
// A message box belongs to the active window, else to the main window, and
// takes input even under a disabled (busy) owner. It shows its text as plain
// text, exactly as written. Its
// default button is the one the button code names. Escape and the close box
// answer Cancel where the box has a Cancel button, No on a Yes/No box and OK
// on an OK box; a box with Abort, Retry and Ignore is answered only by its
// buttons.

#include "IUserInterface.h"

#include <QPointer>
#include <functional>
#include <QWidget>

class CWidgetUserInterface : public IUserInterface {
public:
    // The main window is the one FlashMainWindow flashes; it may go first.
    explicit CWidgetUserInterface(QWidget* mainWindow);
    ~CWidgetUserInterface() override;
    CWidgetUserInterface(const CWidgetUserInterface&) = delete;
    CWidgetUserInterface& operator=(const CWidgetUserInterface&) = delete;

    int MessageBox(const QString& prompt, int buttons, const QString& title) override;
    void FlashMainWindow() override;
    void SetMousePointer(int pointer) override;
    int MousePointer() const override { return m_mousePointer; }
    // The status text and the progress go to the main window's status bar
    // through the status target; without one they go nowhere.
    void SetStatus(const QString& text, bool setProgress, int32_t progress) override;
    void SetProgress(int32_t value, bool showFull) override;
    using StatusTarget = std::function<void(const QString& text, bool setProgress, int32_t progress)>;
    using ProgressTarget = std::function<void(int32_t value, bool showFull)>;
    void SetStatusTarget(StatusTarget status, ProgressTarget progress);
    void Beep() override;
    void ProcessEvents() override;

    // The answer Escape and the close box give on a box with these buttons;
    // 0 when they do nothing.
    static int EscapeAnswer(int buttons);

private:
    QPointer<QWidget> m_mainWindow;
    int m_mousePointer = vbDefault;
    StatusTarget m_status;
    ProgressTarget m_progress;
};
