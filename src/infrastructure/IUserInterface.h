#pragma once
// What the infrastructure and the model need of the user interface: message
// boxes, flashing the main window, the application-wide busy pointer, the
// status bar, beeps and letting pending events run. The application installs
// the real one; until then (tests, early start-up) a headless one answers
// every message box with its default button and records it.

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <vector>
#include <utility>

// Message-box buttons, icons, default buttons and answers (the platform's codes).
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Pointer codes of the forms runtime.
enum MousePointer : int {
    vbDefault = 0,
    vbHourglass = 11,
};

class IUserInterface {
public:
    virtual ~IUserInterface() = default;
    // Shows a modal message box and returns the answer (MsgBoxResult).
    virtual int MessageBox(const QString& prompt, int buttons, const QString& title) = 0;
    // Flashes the main window's caption and task-bar button.
    virtual void FlashMainWindow() = 0;
    // Sets the application-wide mouse pointer (vbDefault or vbHourglass).
    virtual void SetMousePointer(int pointer) = 0;
    virtual int MousePointer() const = 0;
    // Writes a text to the main window's status panel; with setProgress
    // also sets the progress bar to progress.
    virtual void SetStatus(const QString& text, bool setProgress, int32_t progress) = 0;
    // Sets the progress bar; with showFull shows it full for a moment and
    // empties it.
    virtual void SetProgress(int32_t value, bool showFull) = 0;
    virtual void Beep() = 0;
    // Lets pending user-interface events run.
    virtual void ProcessEvents() = 0;
    // Milliseconds of a steady clock, by which pending events are let run at
    // most once per interval (a test holds it still to count turns exactly).
    virtual int64_t SteadyMilliseconds() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// The answers of a message box's buttons, left to right; vbOKOnly and any
// unknown button code give OK alone.
std::vector<int> MessageBoxAnswers(int buttons);

// One message box as the headless interface saw it.
struct RecordedMessageBox {
    QString prompt;
    int buttons = 0;
    QString title;
    int answer = 0;
};

// The interface in force when none is installed: every box answers its
// default button and is recorded. Tests may queue answers.
class HeadlessUserInterface : public IUserInterface {
public:
    int MessageBox(const QString& prompt, int buttons, const QString& title) override;
    void FlashMainWindow() override { ++flashCount; }
    void SetMousePointer(int pointer) override { mousePointer = pointer; }
    int MousePointer() const override { return mousePointer; }
    void SetStatus(const QString& text, bool setProgress, int32_t progress) override;
    void SetProgress(int32_t value, bool showFull) override { progressValues.push_back(value); }
    void Beep() override { ++beepCount; }
    void ProcessEvents() override;

    // The answer a box gets without a queued answer: its default button.
    static int DefaultAnswer(int buttons);

    // Forgets everything recorded, and the status text SetStatus remembers.
    void Clear();

    std::vector<RecordedMessageBox> messageBoxes;
    std::vector<int> queuedAnswers;   // answered first to last, then defaults
    QStringList statusTexts;
    std::vector<int32_t> progressValues;   // every value the progress bar was set to
    int flashCount = 0;
    int beepCount = 0;
    int mousePointer = vbDefault;
};

// The installed interface (never null). Installing nullptr puts the headless
// interface back. The caller keeps ownership of what it installs.
IUserInterface& UserInterface();
void InstallUserInterface(IUserInterface* ui);
HeadlessUserInterface& HeadlessUI();

// The status bar as every layer uses it, over UserInterface().SetStatus and
// SetProgress. SetStatus returns the text it replaced.
QString SetStatus(const QString& text, bool setProgress = false, int32_t progress = 0);
void SetProgress(int32_t value, bool showFull = false);
// The text, a blank and done / total formatted "##0%" (the ratio in single
// precision, times 100, halves rounded away from zero); the text alone when
// the total is 0 or less.
void SetStatusWithPercentage(const QString& text, int32_t done, int32_t total);
// The text SetStatusWithPercentage shows.
QString FormatStatusWithPercentage(const QString& text, int32_t done, int32_t total);
// The figure before the "%" in that text (total above 0).
int64_t StatusPercentage(int32_t done, int32_t total);

// SetStatusWithPercentage for a loop that shows one text and total with a
// count going up: Show(done) is SetStatusWithPercentage(text, done, total).
// The object keeps its own copy of the text, and the text it showed last
// with its percentage: counts of the same percentage show that text again
// without making it anew.
class PercentageStatus {
public:
    PercentageStatus(QString text, int32_t total) : m_text(std::move(text)), m_total(total) {}
    PercentageStatus(const PercentageStatus&) = delete;
    PercentageStatus& operator=(const PercentageStatus&) = delete;
    void Show(int32_t done);

private:
    const QString m_text;
    const int32_t m_total;
    QString m_shown;
    int64_t m_shownPercent = -1;
};

// Shorthand for UserInterface().MessageBox; an empty title gives App::Title().
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());
