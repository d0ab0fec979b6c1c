#pragma once
// The program's two prompts for the helpers (InstallPromptDialogs): the
// overwrite prompt is the form frmConfirmFileOverwrite, shown modally over
// the main window; the Ignore / Ignore All / Cancel question still goes to
// the message-box prompts until its own form exists.

#include "CMessageBoxPromptDialogs.h"
#include "IPromptDialogs.h"

class QWidget;

class CPromptDialogs : public IPromptDialogs {
public:
    explicit CPromptDialogs(QWidget* mainWindow) : m_messageBoxes(mainWindow) {}

    int32_t ConfirmFileOverwrite(const QString& path, bool& toAll) override;
    int32_t IgnoreIgnoreAllCancel(const QString& failureText, QObject* owner) override;

private:
    CMessageBoxPromptDialogs m_messageBoxes;
};
