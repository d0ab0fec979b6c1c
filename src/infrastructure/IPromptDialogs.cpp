#include "IPromptDialogs.h"

#include "IUserInterface.h"

namespace {
HeadlessPromptDialogs g_headlessPrompts;
IPromptDialogs* g_installedPrompts = nullptr;
}

int32_t HeadlessPromptDialogs::ConfirmFileOverwrite(const QString& path, bool& toAll)
{
    overwritePaths.append(path);
    if (queuedOverwriteAnswers.empty()) {
        toAll = false;
        return vbCancel;
    }
    const auto answer = queuedOverwriteAnswers.front();
    queuedOverwriteAnswers.erase(queuedOverwriteAnswers.begin());
    toAll = answer.second;
    return answer.first;
}

int32_t HeadlessPromptDialogs::IgnoreIgnoreAllCancel(const QString& failureText, QObject*)
{
    ignoreTexts.append(failureText);
    if (queuedIgnoreAnswers.empty())
        return vbCancel;
    const int32_t answer = queuedIgnoreAnswers.front();
    queuedIgnoreAnswers.erase(queuedIgnoreAnswers.begin());
    return answer;
}

void HeadlessPromptDialogs::Clear()
{
    queuedOverwriteAnswers.clear();
    queuedIgnoreAnswers.clear();
    overwritePaths.clear();
    ignoreTexts.clear();
}

IPromptDialogs& PromptDialogs()
{
    return g_installedPrompts ? *g_installedPrompts : g_headlessPrompts;
}

void InstallPromptDialogs(IPromptDialogs* prompts)
{
    g_installedPrompts = prompts;
}

HeadlessPromptDialogs& HeadlessPrompts()
{
    return g_headlessPrompts;
}
