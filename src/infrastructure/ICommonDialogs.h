#pragma once
// The platform's common dialogs that the lower layers ask for, under the
// dialog protocol (IDialog.h): today the Save As dialog. The main window
// installs the real ones; until then the headless default answers Cancel
// and records the request.

#include "IDialog.h"

#include <QString>
#include <memory>

// The Save As dialog.
class ISaveAsDialog : public virtual IDialog {
public:
    // Dialog title (empty: "Save " + description + " as"), initial folder,
    // file name to offer, default extension with its leading ".", file-type
    // description, force-extension flag.
    virtual void SetFormValues(const QString& title, const QString& initialFolder, const QString& fileName,
                               const QString& defaultExtension, const QString& description,
                               bool forceExtension) = 0;
    // On OK: the chosen full path.
    virtual void GetFormValues(QString& path) const = 0;
};

// The factory: New... loads one dialog, or gives null where that dialog is
// not built (the caller then ends as cancelled).
class ICommonDialogs {
public:
    virtual ~ICommonDialogs() = default;
    virtual std::unique_ptr<ISaveAsDialog> NewSaveAs() = 0;
};

// The default: every dialog records its request in log and answers Cancel.
class HeadlessCommonDialogs : public ICommonDialogs {
public:
    std::unique_ptr<ISaveAsDialog> NewSaveAs() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
ICommonDialogs& CommonDialogs();
void InstallCommonDialogs(ICommonDialogs* dialogs);
HeadlessCommonDialogs& DefaultCommonDialogs();

// Loads and shows the Save As dialog: the chosen full path, or empty text
// when the user cancelled or no dialog is built.
QString ShowSaveAsDialog(const QString& title, const QString& initialFolder, const QString& fileName,
                         const QString& defaultExtension, const QString& description, bool forceExtension);
