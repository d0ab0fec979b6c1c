// The user interface seam: the installed interface, the headless one tests use, and the status bar helpers.
#include "IUserInterface.h"

#include "App.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

namespace {
// Carries message boxes, status texts and progress from the helpers to the installed interface, or
// to a headless one that records them and answers by itself. The status helpers also remember the
// last text in one shared string, which is how SetStatus can return what it replaced. Code that
// calls UserInterface().SetStatus directly leaves that memory unchanged.
HeadlessUserInterface g_headless;
IUserInterface* g_installedUserInterface = nullptr;
QString g_lastStatus;
}

std::vector<int> MessageBoxAnswers(int buttons)
{
    // The low three bits hold the button set, below the icon and default-button bits. vbYesNo +
    // vbQuestion + vbDefaultButton2 is 4 + 32 + 256 = 292, and 292 & 7 is 4 again.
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
    // For 292 the mask leaves 256 and the shift gives 1, which picks vbNo from vbYes and vbNo.
    const int defaultIndex = (buttons & 0xF00) >> 8; // 0, 1 or 2
    const std::vector<int> answers = MessageBoxAnswers(buttons);
    if (defaultIndex >= 0 && defaultIndex < static_cast<int>(answers.size()))
        return answers[static_cast<size_t>(defaultIndex)];
    // Reached when the index lies past the last button, such as vbDefaultButton3 on a Yes/No box.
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

int64_t StatusPercentage(int32_t done, int32_t total)
{
    // A single-precision ratio, halves rounded away from zero.
    const float ratio = float(done) / float(total);
    // 1 of 8 gives 12.5 and so 13. The total is the divisor, so callers rule out 0 first.
    return int64_t(std::round(double(ratio) * 100.0));
}

void SetProgress(int32_t value, bool showFull)
{
    UserInterface().SetProgress(value, showFull);
}

QString FormatStatusWithPercentage(const QString& text, int32_t done, int32_t total)
{
    if (total <= 0)
        return text;
    return text + QLatin1Char(' ') + QString::number(StatusPercentage(done, total)) + QLatin1Char('%');
}

void SetStatusWithPercentage(const QString& text, int32_t done, int32_t total)
{
    const QString status = FormatStatusWithPercentage(text, done, total);
    // Remembered here as well, so the next SetStatus returns this text as the one it replaced.
    g_lastStatus = status;
    UserInterface().SetStatus(status, false, 0);
}

void PercentageStatus::Show(int32_t done)
{
    if (m_total <= 0) {
        SetStatusWithPercentage(m_text, done, m_total);
        return;
    }
    const auto percent = qint64(StatusPercentage(done, m_total));
    // With a total of 1000, counts 10 and 11 both give 1, so the second reuses the text. The null
    // test is for the first call: -1 of 100 gives -1, the start value of m_shownPercent, while no
    // text exists yet.
    if (percent != m_shownPercent || m_shown.isNull()) {
        m_shown = FormatStatusWithPercentage(m_text, done, m_total);
        m_shownPercent = percent;
    }
    g_lastStatus = m_shown;
    UserInterface().SetStatus(m_shown, false, 0);
}
