// The overwrite prompt as its form; the Ignore question through the message-box prompts.
#include "CPromptDialogs.h"

#include "IUserInterface.h"
#include "frmConfirmFileOverwrite.h"
#include "modWriteLogUtilities.h"

#include <memory>

int32_t CPromptDialogs::ConfirmFileOverwrite(const QString& path, bool& toAll)
{
    toAll = false;
    try {
        auto prompt = std::make_unique<frmConfirmFileOverwrite>();
        prompt->SetOwnedByMainWindow(true);
        prompt->SetFormValues(path);
        prompt->ShowModal();
        int32_t answer = vbCancel;
        prompt->GetFormValues(answer, toAll);
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("CPromptDialogs::ConfirmFileOverwrite"), false);
        toAll = false;
        return vbCancel;
    }
}

int32_t CPromptDialogs::IgnoreIgnoreAllCancel(const QString& failureText, QObject* owner)
{
    return m_messageBoxes.IgnoreIgnoreAllCancel(failureText, owner);
}
