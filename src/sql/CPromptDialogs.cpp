// The overwrite prompt and the Ignore / Ignore All / Cancel question, each as its form.
#include "CPromptDialogs.h"

#include "IUserInterface.h"
#include "frmConfirmFileOverwrite.h"
#include "frmIgnoreIgnoreAllCancel.h"
#include "modWriteLogUtilities.h"

#include <QWidget>

#include <memory>

// Any exception while the form is built or shown is answered with vbCancel and toAll false, so a
// failed prompt is not taken as consent to overwrite.
int32_t CPromptDialogs::ConfirmFileOverwrite(const QString& path, bool& toAll)
{
    toAll = false;
    try {
        auto prompt = std::make_unique<frmConfirmFileOverwrite>();
        prompt->SetOwnedByMainWindow(true);
        prompt->SetFormValues(path);
        prompt->ShowModal();
        // Starts as cancel in case the form hands back no answer.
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
    // The cast gives null for an owner that is null or not a widget.
    return RunIgnoreIgnoreAllCancelPrompt(failureText, qobject_cast<QWidget*>(owner));
}
