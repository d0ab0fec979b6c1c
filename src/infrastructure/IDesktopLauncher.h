#pragma once
// Starting other programs: an outside text editor chosen by the user, web
// addresses and documents opened with the desktop. All programs are started with a fixed
// argument list, never through a shell (the editor's command is split into
// words as QProcess::splitCommand does). The application installs the system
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
    // Opens a text file in the user's text editor. When the editor cannot be
    // started, failure receives a sentence for the user naming the program
    // and the system's reason.
    virtual bool OpenInTextEditor(const QString& path, QString& failure) = 0;
    // Opens a web address (http or https) in the user's browser.
    virtual bool OpenUrl(const QString& url) = 0;
    // Opens a file with the program the desktop associates with it.
    virtual bool OpenDocument(const QString& path) = 0;
};

// The program and its arguments that open a file in the text editor the
// command names: the command split into words as a shell splits them
// (QProcess::splitCommand: blanks part words, double quotes keep a word
// whole, three double quotes stand for one), then the file as the last
// argument. Empty when the command holds no word.
QStringList TextEditorCommandLine(const QString& editorCommand, const QString& path);

// The real launcher. The outside text editor is TABLEWRIGHT_EDITOR when it
// holds a program ("gedit", "gedit -s", "\"/opt/My Editor/edit\" --new"),
// started with its arguments and the file last.
class SystemDesktopLauncher : public IDesktopLauncher {
public:
    bool HasTextEditor() const override;
    bool OpenInTextEditor(const QString& path, QString& failure) override;
    bool OpenUrl(const QString& url) override;
    bool OpenDocument(const QString& path) override;
};

// The default: records every request, starts nothing and answers false.
class HeadlessDesktopLauncher : public IDesktopLauncher {
public:
    bool HasTextEditor() const override { return false; }
    bool OpenInTextEditor(const QString& path, QString& failure) override;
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
// (ITextWindows.h; while a CTextWindowsHold lives, when it goes), captioned
// with the title; no file is written. When the
// user chose an outside editor, the text is written as UTF-8 to a new
// temporary file that only the user may read and write, named from the title
// (reduced to letters, digits, blanks, "_" and "-"; "Tablewright" when nothing
// is left) with a unique part and ".txt", and that file is opened through the
// installed launcher; it goes when the program ends. An editor that cannot be
// started gets a box with the launcher's sentence, and the text then opens in
// the program's own text window. The result is the launcher's or the
// window's answer; a failure is reported with the error box
// ("modWindows32API::OpenTextInNotepad().  Error#...") and gives false.
bool OpenTextInNotepad(const QString& text, const QString& title);
