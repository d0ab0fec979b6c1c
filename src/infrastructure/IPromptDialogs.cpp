// Without a queued answer the headless prompts write the note of a dialog
// that is not available and answer Cancel.

#include "IPromptDialogs.h"

#include "IDialog.h"
#include "IUserInterface.h"

namespace {
// Answers both prompts without showing anything: a call records its text, then takes the oldest
// queued answer or, with an empty queue, writes a note and cancels. PromptDialogs routes to the
// installed object or else to the same static headless object that HeadlessPrompts returns, so
// tests queue answers and read the records there.
HeadlessPromptDialogs g_headlessPrompts;
IPromptDialogs* g_installedPrompts = nullptr;
}

int32_t HeadlessPromptDialogs::ConfirmFileOverwrite(const QString& path, bool& toAll)
{
    overwritePaths.append(path);
    if (queuedOverwriteAnswers.empty()) {
        NoteDialogNotAvailable(QStringLiteral("Overwrite File?"));
        // Set on both paths, so the caller's flag does not keep an earlier value.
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
    if (queuedIgnoreAnswers.empty()) {
        NoteDialogNotAvailable(QStringLiteral("Ignore - Ignore All - Cancel"));
        return vbCancel;
    }
    const int32_t answer = queuedIgnoreAnswers.front();
    queuedIgnoreAnswers.erase(queuedIgnoreAnswers.begin());
    return answer;
}

void HeadlessPromptDialogs::Clear()
{
    // Unused answers go too, or they would answer the next prompt.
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
