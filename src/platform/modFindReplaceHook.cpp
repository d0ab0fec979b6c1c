// The one open find or replace dialog.

#include "modFindReplaceHook.h"

#include "CFindReplaceDialog.h"
#include "modWriteLogUtilities.h"

#include <QPointer>
#include <QWidget>

namespace {

// Keeps a single attachment record for the application, created on first use, whose pointers clear
// themselves when their objects are destroyed. Attaching first detaches and closes the previous
// dialog, then fills the record.
struct Attachment {
    QPointer<QWidget> dialog;
    QPointer<CFindReplaceDialog> owner;
};

Attachment& Attached()
{
    static Attachment attached;
    return attached;
}

} // namespace

bool AttachDialog(QWidget* dialog, CFindReplaceDialog* owner)
{
    try {
        if (!owner)
            return false;
        DetachDialog(true);
        Attached().dialog = dialog;
        Attached().owner = owner;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modFindReplaceHook::AttachDialog"));
        return false;
    }
}

void DetachDialog(bool closeDialog)
{
    try {
        QPointer<CFindReplaceDialog> owner = Attached().owner;
        // Emptied before CloseDialog runs, so a DetachDialog call made during closing finds no
        // owner and cannot close a second time.
        Attached() = Attachment();
        if (closeDialog && owner)
            owner->CloseDialog();
    } catch (...) {
        ReportFailure(QStringLiteral("modFindReplaceHook::DetachDialog"));
    }
}

CFindReplaceDialog* AttachedFindReplaceDialog()
{
    return Attached().owner;
}
