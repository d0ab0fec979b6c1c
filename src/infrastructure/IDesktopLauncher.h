#pragma once
// Starting other programs: the text editor (our Notepad), web addresses and
// documents opened with the desktop. All programs are started with a fixed
// argument list, never through a shell. Tests install a recording launcher.

#include <QString>
#include <QStringList>

class IDesktopLauncher {
public:
    virtual ~IDesktopLauncher() = default;
    // Opens a text file in the user's text editor.
    virtual bool OpenInTextEditor(const QString& path) = 0;
    // Opens a web address (http or https) in the user's browser.
    virtual bool OpenUrl(const QString& url) = 0;
    // Opens a file with the program the desktop associates with it.
    virtual bool OpenDocument(const QString& path) = 0;
};

// The real launcher. The text editor is TABLEWRIGHT_EDITOR when set,
// otherwise the desktop's handler for the file (xdg-open).
class SystemDesktopLauncher : public IDesktopLauncher {
public:
    bool OpenInTextEditor(const QString& path) override;
    bool OpenUrl(const QString& url) override;
    bool OpenDocument(const QString& path) override;
};

// Records every request and starts nothing.
class RecordingDesktopLauncher : public IDesktopLauncher {
public:
    bool OpenInTextEditor(const QString& path) override;
    bool OpenUrl(const QString& url) override;
    bool OpenDocument(const QString& path) override;

    QStringList editorFiles;   // paths handed to the text editor
    QStringList editorTexts;   // their contents at the time of the request
    QStringList urls;
    QStringList documents;
    bool result = true;
};

// The installed launcher (never null; the system launcher by default).
IDesktopLauncher& DesktopLauncher();
void InstallDesktopLauncher(IDesktopLauncher* launcher);
