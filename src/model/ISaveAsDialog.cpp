/*
 * Keeps one replaceable Save As callback and forwards requests to it; with none set, a request
 * gives the same empty text as a cancel.
 */
#include "ISaveAsDialog.h"

namespace {
SaveAsDialogFunction& InstalledSaveAsDialog()
{
    // Built on first use, so an install made during another file's static initialization still
    // finds a constructed object.
    static SaveAsDialogFunction dialog;
    return dialog;
}
} // namespace

void InstallSaveAsDialog(SaveAsDialogFunction dialog)
{
    InstalledSaveAsDialog() = std::move(dialog);
}

bool IsSaveAsDialogInstalled()
{
    return static_cast<bool>(InstalledSaveAsDialog());
}

QString ShowSaveAsDialog(const QString& title, const QString& initialFolder, const QString& fileName,
                         const QString& defaultExtension, const QString& description, bool forceExtension)
{
    const SaveAsDialogFunction& dialog = InstalledSaveAsDialog();
    if (!dialog)
        return QString();
    return dialog(title, initialFolder, fileName, defaultExtension, description, forceExtension);
}
