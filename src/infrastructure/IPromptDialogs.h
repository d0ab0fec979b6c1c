#pragma once
// The two prompts the helpers show on behalf of higher layers: the overwrite
// prompt of a batch of file writes and the Ignore / Ignore All / Cancel
// question for a statement that failed. The dialogs implement this interface
// and the application installs it; until then (tests, early start-up) a
// headless one answers Cancel, or what a test queued, and records each
// prompt.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

class QObject;

class IPromptDialogs {
public:
    virtual ~IPromptDialogs() = default;
    // Shows the overwrite prompt for the path. Returns 6 (yes), 7 (no) or 2
    // (cancel, also the close box) and sets toAll for "Yes to All" and
    // "No to All".
    virtual int32_t ConfirmFileOverwrite(const QString& path, bool& toAll) = 0;
    // Shows the failure text over the owner (the form that asks, or none) and
    // returns 5 (ignore), 6 (ignore all) or 2 (cancel, also the close box).
    // The owner is a widget; the interface only passes it on, so that the
    // layers without widgets can declare it.
    virtual int32_t IgnoreIgnoreAllCancel(const QString& failureText, QObject* owner) = 0;
};

// The prompts in force when none is installed: queued answers first to last,
// then Cancel (2, to-all false).
class HeadlessPromptDialogs : public IPromptDialogs {
public:
    int32_t ConfirmFileOverwrite(const QString& path, bool& toAll) override;
    int32_t IgnoreIgnoreAllCancel(const QString& failureText, QObject* owner) override;
    void Clear();

    std::vector<std::pair<int32_t, bool>> queuedOverwriteAnswers;
    std::vector<int32_t> queuedIgnoreAnswers;
    QStringList overwritePaths;   // every path the overwrite prompt was shown for
    QStringList ignoreTexts;      // every failure text the Ignore prompt showed
};

// The installed prompts (never null). Installing nullptr puts the headless
// prompts back. The caller keeps ownership of what it installs.
IPromptDialogs& PromptDialogs();
void InstallPromptDialogs(IPromptDialogs* prompts);
HeadlessPromptDialogs& HeadlessPrompts();
