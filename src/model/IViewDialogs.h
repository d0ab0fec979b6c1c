#pragma once
// The dialogs a view opens, under the dialog protocol (IDialog.h). The
// dialogs layer implements them and the application installs the factory;
// until then the headless default answers Cancel (result 2, nothing
// changed) and records each request.

#include "IDialog.h"

#include <QString>
#include <memory>

// frmConfirmSetViewManualEditOn: asks before a view is switched to its
// hand-written statement. Its caption reads "Set Manual Edit On: " + view
// name + "?", its check box "&Delete all references to this View", and it
// warns "Once a View is set to use manual edit, the Wizard will become
// disabled.  All subsequent alterations must be made directly to the Views
// SQL." above OK and Cancel. Shown modally over the main window.
class IConfirmSetViewManualEditOnDialog : public IDialog {
public:
    virtual void SetFormValues(const QString& viewName, bool deleteReferences) = 0;
    // Whether the check box is ticked.
    virtual bool GetFormValues() const = 0;
};

// The factory: New... loads the dialog, or gives null where it is not built
// (the caller then ends as cancelled).
class IViewDialogs {
public:
    virtual ~IViewDialogs() = default;
    virtual std::unique_ptr<IConfirmSetViewManualEditOnDialog> NewConfirmSetViewManualEditOn() = 0;
};

// The default: each dialog records its request in log and answers Cancel.
class HeadlessViewDialogs : public IViewDialogs {
public:
    std::unique_ptr<IConfirmSetViewManualEditOnDialog> NewConfirmSetViewManualEditOn() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IViewDialogs& ViewDialogs();
void InstallViewDialogs(IViewDialogs* dialogs);
HeadlessViewDialogs& DefaultViewDialogs();
