#pragma once
// The program's two prompts for the helpers (InstallPromptDialogs): the
// overwrite prompt is the form frmConfirmFileOverwrite, shown modally over
// the main window; the Ignore / Ignore All / Cancel question is the form
// frmIgnoreIgnoreAllCancel of the database layer.

#include "IPromptDialogs.h"

class QWidget;

class CPromptDialogs : public IPromptDialogs {
public:
    explicit CPromptDialogs(QWidget* /*mainWindow*/) {}

    int32_t ConfirmFileOverwrite(const QString& path, bool& toAll) override;
    int32_t IgnoreIgnoreAllCancel(const QString& failureText, QObject* owner) override;
};
