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
    // Writes the text to the status panel; with blnSetProgress also sets the
    // progress bar. Returns the previous text.
    virtual QString SetStatus(const QString& strText, bool blnSetProgress, int32_t lngProgress) = 0;
    // Sets the progress bar; with blnShowFull shows it full for a moment and empties it.
    virtual void SetProgress(int32_t lngValue, bool blnShowFull) = 0;
};

IStatusBar* StatusBar();
void InstallStatusBar(IStatusBar* statusBar);

QString SetStatus(const QString& strText, bool blnSetProgress = false, int32_t lngProgress = 0);
void SetProgress(int32_t lngValue, bool blnShowFull = false);
// The text, a blank and done / total formatted "##0%"; the text alone when
// the total is 0 or less.
void SetStatusWithPercentage(const QString& strText, int32_t lngDone, int32_t lngTotal);
// The text SetStatusWithPercentage shows.
QString FormatStatusWithPercentage(const QString& strText, int32_t lngDone, int32_t lngTotal);
