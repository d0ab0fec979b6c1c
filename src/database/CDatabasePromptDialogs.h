#pragma once
// The prompts with the failed-statement form: the overwrite prompt stays the
// message box of the platform, Ignore / Ignore All / Cancel is
// frmIgnoreIgnoreAllCancel.

#include "CMessageBoxPromptDialogs.h"
#include "frmIgnoreIgnoreAllCancel.h"

class CDatabasePromptDialogs : public CMessageBoxPromptDialogs {
public:
    using CMessageBoxPromptDialogs::CMessageBoxPromptDialogs;
    int32_t IgnoreIgnoreAllCancel(const QString& failureText, QObject* owner) override
    {
        return RunIgnoreIgnoreAllCancelPrompt(failureText, qobject_cast<QWidget*>(owner));
    }
};
