// The installed main-window settings and the default used until a main window installs itself.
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
    // In twips this is 768 * 15 = 11520 high and 1024 * 15 = 15360 wide.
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
    AddRecentFile(m_recentFiles, path);
}

int16_t FindDuplicateRecentFile(const RecentFileTags& tags, const QString& path)
{
    for (size_t i = 0; i < tags.size(); ++i)
        if (tags[i] == path)
            return int16_t(i + 1);
    return 0;
}

void RemoveRecentFile(RecentFileTags& tags, int16_t index)
{
    if (index < 1 || index > int16_t(tags.size()))
        return;
    // With A, B, C, D and index 2 the copies leave A, C, D, D, so the last slot still has to be
    // cleared.
    for (size_t j = size_t(index - 1); j + 1 < tags.size(); ++j)
        tags[j] = tags[j + 1];
    tags.back() = kEmpty;
}

bool AddRecentFile(RecentFileTags& tags, const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    // After a removal the last slot is "Empty", so the shift below pushes out no real path.
    if (const int16_t duplicate = FindDuplicateRecentFile(tags, path))
        RemoveRecentFile(tags, duplicate);
    for (size_t i = tags.size() - 1; i > 0; --i)
        tags[i] = tags[i - 1];
    tags[0] = path;
    return true;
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
