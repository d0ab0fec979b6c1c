#include "IUserInterface.h"

#include "App.h"

#include <QCoreApplication>

namespace {
HeadlessUserInterface g_headless;
IUserInterface* g_installed = nullptr;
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
    flashCount = 0;
    beepCount = 0;
    mousePointer = vbDefault;
}

IUserInterface& UserInterface()
{
    return g_installed ? *g_installed : g_headless;
}

void InstallUserInterface(IUserInterface* ui)
{
    g_installed = ui;
}

HeadlessUserInterface& HeadlessUI()
{
    return g_headless;
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    return UserInterface().MessageBox(prompt, buttons, title.isEmpty() ? App::Title() : title);
}
