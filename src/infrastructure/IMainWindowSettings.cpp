#include "IMainWindowSettings.h"

#include <QFileInfo>

namespace {

const QString kEmpty = QStringLiteral("Empty");
IMainWindowSettings* g_installedMainWindowSettings = nullptr;

} // namespace

MemoryMainWindowSettings::MemoryMainWindowSettings()
{
    Reset();
}

void MemoryMainWindowSettings::Reset()
{
    m_top = 0;
    m_left = 0;
    m_height = 768 * 15;
    m_width = 1024 * 15;
    m_windowState = 0;
    m_statusBarVisible = true;
    m_recentFiles.fill(kEmpty);
}

QString MemoryMainWindowSettings::RecentFileTag(int16_t index) const
{
    if (index < 1 || index > int16_t(m_recentFiles.size()))
        return kEmpty;
    return m_recentFiles[size_t(index - 1)];
}

void MemoryMainWindowSettings::AddRecentFileToMenu(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    for (size_t i = 0; i < m_recentFiles.size(); ++i) {
        if (m_recentFiles[i] == path) {
            for (size_t j = i; j + 1 < m_recentFiles.size(); ++j)
                m_recentFiles[j] = m_recentFiles[j + 1];
            m_recentFiles.back() = kEmpty;
            break;
        }
    }
    for (size_t i = m_recentFiles.size() - 1; i > 0; --i)
        m_recentFiles[i] = m_recentFiles[i - 1];
    m_recentFiles[0] = path;
}

MemoryMainWindowSettings& MemoryMainWindow()
{
    static MemoryMainWindowSettings stand_in;
    return stand_in;
}

IMainWindowSettings& MainWindowSettings()
{
    return g_installedMainWindowSettings ? *g_installedMainWindowSettings : MemoryMainWindow();
}

void InstallMainWindowSettings(IMainWindowSettings* mainWindow)
{
    g_installedMainWindowSettings = mainWindow;
}
