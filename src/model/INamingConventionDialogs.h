#pragma once
// The naming-convention editor (frmAddEditNamingConvention) as the model
// drives it, under the dialog protocol (IDialog.h). The editors layer
// implements the dialog and the application installs the factory; until
// then the headless default answers Cancel (result 2, nothing changed) and
// records the request.

#include "IDialog.h"

#include <cstdint>
#include <memory>

class CNamingConvention;

class IAddEditNamingConventionDialog : public virtual IDialog {
public:
    // Hands the dialog the convention to edit (none: the dialog makes a new
    // one of its own) and whether a new convention is being made. The dialog
    // edits that object in place, but may swap it for a working copy that it
    // owns (it does so when it adds a data-type item) and goes on editing
    // the copy. Shown without an owner window.
    virtual void SetFormValues(CNamingConvention* convention, bool add) = 0;
    // The convention the dialog holds at the end: the one handed in or its
    // working copy. Valid until the dialog is destroyed; may be null.
    virtual CNamingConvention* GetFormValues() = 0;
};

// The factory: New... loads the dialog, or gives null where it is not built
// (the caller then ends as cancelled).
class INamingConventionDialogs {
public:
    virtual ~INamingConventionDialogs() = default;
    virtual std::unique_ptr<IAddEditNamingConventionDialog> NewAddEditNamingConvention() = 0;
};

// The default: the dialog records its request in log and answers Cancel.
class HeadlessNamingConventionDialogs : public INamingConventionDialogs {
public:
    std::unique_ptr<IAddEditNamingConventionDialog> NewAddEditNamingConvention() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
INamingConventionDialogs& NamingConventionDialogs();
void InstallNamingConventionDialogs(INamingConventionDialogs* dialogs);
HeadlessNamingConventionDialogs& DefaultNamingConventionDialogs();
