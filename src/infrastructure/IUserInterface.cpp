#include "IUserInterface.h"

#include "App.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

namespace {
HeadlessUserInterface g_headless;
IUserInterface* g_installedUserInterface = nullptr;
QString g_lastStatus;
}

std::vector<int> MessageBoxAnswers(int buttons)
{
    switch (buttons & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int HeadlessUserInterface::DefaultAnswer(int buttons)
{
    const int defaultIndex = (buttons & 0xF00) >> 8; // 0, 1 or 2
    const std::vector<int> answers = MessageBoxAnswers(buttons);
    if (defaultIndex >= 0 && defaultIndex < static_cast<int>(answers.size()))
        return answers[static_cast<size_t>(defaultIndex)];
    return answers.front();
}

int HeadlessUserInterface::MessageBox(const QString& prompt, int buttons, const QString& title)
{
    int answer;
    if (!queuedAnswers.empty()) {
        answer = queuedAnswers.front();
        queuedAnswers.erase(queuedAnswers.begin());
    } else {
        answer = DefaultAnswer(buttons);
    }
    messageBoxes.push_back({prompt, buttons, title, answer});
    return answer;
}

void HeadlessUserInterface::SetStatus(const QString& text, bool setProgress, int32_t progress)
{
    statusTexts.append(text);
    if (setProgress)
        progressValues.push_back(progress);
}

void HeadlessUserInterface::ProcessEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void HeadlessUserInterface::Clear()
{
    messageBoxes.clear();
    queuedAnswers.clear();
    statusTexts.clear();
    progressValues.clear();
    // The status bar starts empty again, as a new headless session would.
    g_lastStatus.clear();
    flashCount = 0;
    beepCount = 0;
    mousePointer = vbDefault;
}

IUserInterface& UserInterface()
{
    return g_installedUserInterface ? *g_installedUserInterface : g_headless;
}

void InstallUserInterface(IUserInterface* ui)
{
    g_installedUserInterface = ui;
}

HeadlessUserInterface& HeadlessUI()
{
    return g_headless;
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    return UserInterface().MessageBox(prompt, buttons, title.isEmpty() ? App::Title() : title);
}

QString SetStatus(const QString& text, bool setProgress, int32_t progress)
{
    // The text replaced is handed back as it is held, not copied.
    QString previous = std::exchange(g_lastStatus, text);
    UserInterface().SetStatus(text, setProgress, progress);
    return previous;
}

namespace {

// The same characters at the same place: one text held twice (a copy keeps
// its characters alive and unchanged), so the two are equal without reading
// them.
bool HoldSameCharacters(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

// SetStatus for a caller that does not want the text replaced: a loop over
// many objects shows one text many times in a row, and the text kept is
// left as it is when it already is that text (the interface still hears
// every call).
void ShowStatus(const QString& text)
{
    if (!HoldSameCharacters(g_lastStatus, text))
        g_lastStatus = text;
    UserInterface().SetStatus(text, false, 0);
}

// The text FormatStatusWithPercentage gives, as this thread last made it.
const QString& StatusWithPercentage(const QString& text, int32_t done, int32_t total)
{
    if (total <= 0)
        return text;
    // "##0%" of a single-precision ratio: halves round away from zero.
    const float ratio = float(done) / float(total);
    const double percent = std::round(double(ratio) * 100.0);
    // A loop over many objects asks for the same text and percentage many
    // times in a row: the last text made is handed out again (shared, not
    // copied).
    thread_local QString lastText;
    thread_local double lastPercent = -1.0;
    thread_local QString lastResult;
    // The callers mostly pass the same text object each time.
    if (percent == lastPercent && (HoldSameCharacters(text, lastText) || text == lastText))
        return lastResult;
    lastResult = text + QLatin1Char(' ') + QString::number(qint64(percent)) + QLatin1Char('%');
    lastText = text;
    lastPercent = percent;
    return lastResult;
}

} // namespace

void SetProgress(int32_t value, bool showFull)
{
    UserInterface().SetProgress(value, showFull);
}

QString FormatStatusWithPercentage(const QString& text, int32_t done, int32_t total)
{
    return StatusWithPercentage(text, done, total);
}

void SetStatusWithPercentage(const QString& text, int32_t done, int32_t total)
{
    // Held here: an interface that lets other work run while it shows the
    // text could make this thread's next text meanwhile.
    const QString status = StatusWithPercentage(text, done, total);
    ShowStatus(status);
}
