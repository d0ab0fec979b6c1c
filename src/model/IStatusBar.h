#pragma once
// The main window's status bar as the model and the document use it: a
// status text, optionally with the progress bar, and a text with a
// percentage. The main window installs its status bar; until then the texts
// go to the user interface's status line (recorded when headless).

#include <QString>
#include <cstdint>

class IStatusBar {
public:
    virtual ~IStatusBar() = default;
    // Writes the text to the status panel; with setProgress also sets the
    // progress bar. Returns the previous text.
    virtual QString SetStatus(const QString& text, bool setProgress, int32_t progress) = 0;
    // Sets the progress bar; with showFull shows it full for a moment and empties it.
    virtual void SetProgress(int32_t value, bool showFull) = 0;
};

IStatusBar* StatusBar();
void InstallStatusBar(IStatusBar* statusBar);

QString SetStatus(const QString& text, bool setProgress = false, int32_t progress = 0);
void SetProgress(int32_t value, bool showFull = false);
// The text, a blank and done / total formatted "##0%"; the text alone when
// the total is 0 or less.
void SetStatusWithPercentage(const QString& text, int32_t done, int32_t total);
// The text SetStatusWithPercentage shows.
QString FormatStatusWithPercentage(const QString& text, int32_t done, int32_t total);
