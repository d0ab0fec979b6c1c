// The text windows of the running program: opening one for each text, and closing those left at the end.
#include "CTextWindows.h"

#include "frmTextWindow.h"
#include "modWriteLogUtilities.h"

#include <QApplication>

#include <algorithm>

// Deletes the windows directly, without close(), so no window can refuse. A window that is already
// gone has a null QPointer, and deleting null does nothing.
CTextWindows::~CTextWindows()
{
    for (const QPointer<frmTextWindow>& window : m_windows)
        delete window.data();
}

bool CTextWindows::ShowText(const QString& text, const QString& title)
{
    try {
        // Windows closed since the last call have left null pointers behind; they are dropped here
        // so the list does not grow with every text shown.
        m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                       [](const QPointer<frmTextWindow>& window) { return window.isNull(); }),
                        m_windows.end());
        auto* window = new frmTextWindow();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Registered before the text is set, so if a later step throws, the destructor still frees
        // the window.
        m_windows.emplace_back(window);
        window->SetText(text, title);
        QWidget* active = QApplication::activeWindow();
        window->PlaceOver(active != nullptr ? active->window() : nullptr);
        window->show();
        window->raise();
        window->activateWindow();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTextWindows::ShowText"));
        return false;
    }
}

bool CTextWindows::CloseTextWindows()
{
    try {
        // Each window's own close asks its question; it deletes itself.
        for (frmTextWindow* window : OpenWindows()) {
            // close() returns false when the window refuses. The loop then stops, with the windows
            // before it closed and the later ones left open.
            if (!window->close())
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTextWindows::CloseTextWindows"));
        return false;
    }
}

std::vector<frmTextWindow*> CTextWindows::OpenWindows() const
{
    // Copies plain pointers and skips those gone null; the caller gets no ownership and should not
    // keep them, since a window deletes itself after closing.
    std::vector<frmTextWindow*> windows;
    for (const QPointer<frmTextWindow>& window : m_windows) {
        if (window)
            windows.push_back(window.data());
    }
    return windows;
}
