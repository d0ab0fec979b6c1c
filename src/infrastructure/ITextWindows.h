#pragma once
// The program's own text window: a window, apart from every dialog, in which
// the user reads, edits, copies, searches and saves a text the program hands
// over (the combined script, the collected errors). The window lives in the
// SQL layer; the application installs it. Until then the headless default
// records each text, shows nothing and answers false.

#include <QString>
#include <vector>

class ITextWindows {
public:
    virtual ~ITextWindows() = default;
    // Opens a new window holding the text, its caption the title (with an
    // empty title "Untitled - " and the product name); true when it shows.
    virtual bool ShowText(const QString& text, const QString& title) = 0;
    // Closes every text window, first opened first, as the program ends.
    // A window whose text the user edited asks its own close question
    // first; its Cancel stops here with false, and it and the windows after
    // it stay open. True when none is left.
    virtual bool CloseTextWindows() { return true; }
};

// One text handed to a text window.
struct udtShownText {
    QString strText;
    QString strTitle;
};

// The default: records every text and answers false.
class HeadlessTextWindows : public ITextWindows {
public:
    bool ShowText(const QString& text, const QString& title) override;

    std::vector<udtShownText> shown;
};

// The installed text windows (never null: the headless default when none
// is installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
ITextWindows& TextWindows();
void InstallTextWindows(ITextWindows* windows);
HeadlessTextWindows& DefaultTextWindows();

// Opens the text in a window of the installed text windows, or, while a hold
// lives, keeps it for the hold's end and answers true.
bool ShowInTextWindow(const QString& text, const QString& title);

// While one lives (a file open, from its load until its document window is
// up and active), texts for the program's own text windows wait; when the
// last one goes they open, first handed first, each over the window active
// then. Texts still waiting when the program ends from outside are dropped:
// nobody is there to read them, and the log holds them.
class CTextWindowsHold {
public:
    CTextWindowsHold();
    ~CTextWindowsHold();
    CTextWindowsHold(const CTextWindowsHold&) = delete;
    CTextWindowsHold& operator=(const CTextWindowsHold&) = delete;
};

// The caption of a text window given the caller's title.
QString TextWindowCaption(const QString& title);
