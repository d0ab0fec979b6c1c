#pragma once
// What the settings file needs of the main window: its position and state,
// the status bar switch and the four recent-file entries. The main window
// implements it and installs itself; until one is installed (tests, early
// start-up) an in-memory stand-in keeps the values, so the settings still
// load and save whole.

#include <QString>
#include <array>
#include <cstdint>

class IMainWindowSettings {
public:
    virtual ~IMainWindowSettings() = default;

    // Position and size in twips (15 twips to a pixel at 96 dots per inch).
    virtual float Top() const = 0;
    virtual void setTop(float value) = 0;
    virtual float Left() const = 0;
    virtual void setLeft(float value) = 0;
    virtual float Height() const = 0;
    virtual void setHeight(float value) = 0;
    virtual float Width() const = 0;
    virtual void setWidth(float value) = 0;

    // 0 normal, 1 minimised, 2 maximised.
    virtual int32_t WindowState() const = 0;
    virtual void setWindowState(int32_t value) = 0;

    // Shows or hides the status bar and checks the View menu's item to match.
    virtual void ShowHideStatusBar(bool show) = 0;
    virtual bool blnStatusBarVisible() const = 0;

    // The tag of recent-file entry 1 to 4: the file's full path, or "Empty".
    virtual QString RecentFileTag(int16_t index) const = 0;
    // Puts an existing file on top of the recent-file entries (see
    // MemoryMainWindowSettings for the exact moves); a missing file is ignored.
    virtual void AddRecentFileToMenu(const QString& path) = 0;
};

// The recent-file list's moves, shared by the main window and the stand-in.
// Tags are the four entries' full paths or "Empty", entry 1 first.
using RecentFileTags = std::array<QString, 4>;
// The entry (1 to 4) whose tag equals the path exactly, or 0.
int16_t FindDuplicateRecentFile(const RecentFileTags& tags, const QString& path);
// Takes entry index (1 to 4) off: the entries below move up, entry 4 becomes
// "Empty".
void RemoveRecentFile(RecentFileTags& tags, int16_t index);
// Puts the path on top: an entry holding it exactly is removed first, then
// entries 1 to 3 move down one (entry 4 drops out). False, and nothing
// changed, when the path is not an existing regular file.
bool AddRecentFile(RecentFileTags& tags, const QString& path);

// The stand-in: plain values, starting as a normal 1024 by 768 window at the
// screen's top left, status bar shown, four "Empty" entries.
class MemoryMainWindowSettings : public IMainWindowSettings {
public:
    MemoryMainWindowSettings();

    float Top() const override { return m_top; }
    void setTop(float value) override { m_top = value; }
    float Left() const override { return m_left; }
    void setLeft(float value) override { m_left = value; }
    float Height() const override { return m_height; }
    void setHeight(float value) override { m_height = value; }
    float Width() const override { return m_width; }
    void setWidth(float value) override { m_width = value; }
    int32_t WindowState() const override { return m_windowState; }
    void setWindowState(int32_t value) override { m_windowState = value; }
    void ShowHideStatusBar(bool show) override { m_statusBarVisible = show; }
    bool blnStatusBarVisible() const override { return m_statusBarVisible; }
    QString RecentFileTag(int16_t index) const override;
    // An entry whose tag equals the path exactly is removed first (the ones
    // below move up); then entries 1 to 3 move down one place (entry 4
    // drops out) and entry 1 takes the path.
    void AddRecentFileToMenu(const QString& path) override;

    // Puts every value back to the start values.
    void Reset();

private:
    float m_top = 0;
    float m_left = 0;
    float m_height = 0;
    float m_width = 0;
    int32_t m_windowState = 0;
    bool m_statusBarVisible = true;
    std::array<QString, 4> m_recentFiles;
};

// The installed main window (never null: the stand-in when none is
// installed). The caller keeps ownership of what it installs; installing
// nullptr puts the stand-in back.
IMainWindowSettings& MainWindowSettings();
void InstallMainWindowSettings(IMainWindowSettings* mainWindow);
MemoryMainWindowSettings& MemoryMainWindow();
