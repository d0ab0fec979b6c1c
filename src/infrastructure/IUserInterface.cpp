#include "IUserInterface.h"

#include "App.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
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

// The calls of SetStatusWithPercentage on this thread that are showing
// their text now. Such a call holds the text made last by reference while
// the interface shows it, so a text asked for meanwhile (an interface may
// let other work run) is made on its own, never over that one.
thread_local int t_showingStatus = 0;

// The text, a blank, the percentage as QString::number writes it and "%",
// made in one piece. Kept apart from the calls that find their text made
// already (most of them), which then need no room for it.
[[gnu::noinline]] QString MakePercentageText(const QString& text, double percent)
{
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, qint64(percent));
    const auto count = qsizetype(written.ptr - digits);
    QString made(text.size() + count + 2, Qt::Uninitialized);
    QChar* out = std::copy_n(text.constData(), text.size(), made.data());
    *out++ = QLatin1Char(' ');
    for (qsizetype i = 0; i < count; ++i)
        *out++ = QLatin1Char(digits[i]);
    *out = QLatin1Char('%');
    return made;
}

// The text and percentage asked for last on this thread, and the text made
// of them; one thread-local object, reached once per call.
struct PercentageMemo {
    QString text;
    double percent = -1.0;
    QString result;
};
thread_local PercentageMemo t_percentageMemo;

// "##0%" of done / total (total above 0) as a single-precision ratio:
// halves round away from zero.
double PercentOf(int32_t done, int32_t total)
{
    const float ratio = float(done) / float(total);
    const double scaled = double(ratio) * 100.0;
    // The scaled ratio holds at most 31 significant bits, none below 2^-48:
    // adding one half is exact, and cutting off the fraction then rounds a
    // value of 0 or more as std::round does.
    return scaled >= 0.0 && scaled < 1.0e15 ? double(int64_t(scaled + 0.5)) : std::round(scaled);
}

// The text FormatStatusWithPercentage gives: the text made last on this
// thread, or, while a call shows that one, fresh.
const QString& StatusWithPercentage(const QString& text, int32_t done, int32_t total, QString& fresh)
{
    if (total <= 0)
        return text;
    const double percent = PercentOf(done, total);
    if (t_showingStatus > 0) {
        fresh = MakePercentageText(text, percent);
        return fresh;
    }
    // A loop over many objects asks for the same text and percentage many
    // times in a row: the last text made is handed out again (shared, not
    // copied). The callers mostly pass the same text object each time.
    PercentageMemo& memo = t_percentageMemo;
    if (percent == memo.percent && (HoldSameCharacters(text, memo.text) || text == memo.text))
        return memo.result;
    memo.result = MakePercentageText(text, percent);
    memo.text = text;
    memo.percent = percent;
    return memo.result;
}

} // namespace

void SetProgress(int32_t value, bool showFull)
{
    UserInterface().SetProgress(value, showFull);
}

QString FormatStatusWithPercentage(const QString& text, int32_t done, int32_t total)
{
    QString fresh;
    return StatusWithPercentage(text, done, total, fresh);
}

void SetStatusWithPercentage(const QString& text, int32_t done, int32_t total)
{
    // The text is shown as it is held (no copy of it is counted): while it
    // is shown, no text is made over it on this thread.
    QString fresh;
    const QString& status = StatusWithPercentage(text, done, total, fresh);
    struct Showing {
        Showing() { ++t_showingStatus; }
        ~Showing() { --t_showingStatus; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;
    } const showing;
    ShowStatus(status);
}

void PercentageStatus::Show(int32_t done)
{
    if (m_total <= 0) {
        SetStatusWithPercentage(m_text, done, m_total);
        return;
    }
    // The text kept is this object's own: what other calls make meanwhile
    // (an interface may let other work run) never changes it.
    const double percent = PercentOf(done, m_total);
    if (percent != m_percent) {
        m_shown = MakePercentageText(m_text, percent);
        m_percent = percent;
    }
    ShowStatus(m_shown);
}
