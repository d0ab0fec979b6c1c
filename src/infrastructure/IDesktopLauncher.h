#pragma once
// Starting other programs: an outside text editor chosen by the user, web
// addresses and documents opened with the desktop. All programs are started with a fixed
// argument list, never through a shell. The application installs the system
// launcher; until then the headless default records each request and starts
// nothing.

#include <QString>
#include <QStringList>

class IDesktopLauncher {
public:
    virtual ~IDesktopLauncher() = default;
    // True when the user chose an outside text editor for the texts the
    // program hands over; otherwise they go to the program's text window.
    virtual bool HasTextEditor() const = 0;
    // Opens a text file in the user's text editor.
    virtual bool OpenInTextEditor(const QString& path) = 0;
    // Opens a web address (http or https) in the user's browser.
    virtual bool OpenUrl(const QString& url) = 0;
    // Opens a file with the program the desktop associates with it.
    virtual bool OpenDocument(const QString& path) = 0;
};

// The real launcher. The outside text editor is TABLEWRIGHT_EDITOR when set
// (started with the file as its one argument).
class SystemDesktopLauncher : public IDesktopLauncher {
public:
    bool HasTextEditor() const override;
    bool OpenInTextEditor(const QString& path) override;
    bool OpenUrl(const QString& url) override;
    bool OpenDocument(const QString& path) override;
};

// The default: records every request, starts nothing and answers false.
class HeadlessDesktopLauncher : public IDesktopLauncher {
public:
    bool HasTextEditor() const override { return false; }
    bool OpenInTextEditor(const QString& path) override;
    bool OpenUrl(const QString& url) override;
    bool OpenDocument(const QString& path) override;
    void Clear();

    QStringList editorFiles;   // paths handed to the text editor
    QStringList urls;
    QStringList documents;
};

// The installed launcher (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IDesktopLauncher& DesktopLauncher();
void InstallDesktopLauncher(IDesktopLauncher* launcher);
HeadlessDesktopLauncher& DefaultDesktopLauncher();

// Hands a text to the user: into a new text window of the program's own
// (ITextWindows.h), captioned with the title; no file is written. When the
// user chose an outside editor, the text is written as UTF-8 to a new
// temporary file that only the user may read and write, named from the title
// (reduced to letters, digits, blanks, "_" and "-"; "Tablewright" when nothing
// is left) with a unique part and ".txt", and that file is opened through the
// installed launcher; it goes when the program ends. The result is the
// window's or the launcher's answer; a failure is reported with the error box
// ("modWindows32API::OpenTextInNotepad().  Error#...") and gives false.
bool OpenTextInNotepad(const QString& text, const QString& title);
