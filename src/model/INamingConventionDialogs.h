#pragma once
// The naming-convention editor (frmAddEditNamingConvention) as the model
// drives it. The editors layer implements the dialog and the application
// installs a factory for it; without one, every Add or Edit ends as if the
// user cancelled (result 2, nothing changed). Tests install their own.

#include <cstdint>
#include <functional>
#include <memory>

class CNamingConvention;

class IAddEditNamingConventionDialog {
public:
    virtual ~IAddEditNamingConventionDialog() = default;
    // Hands the dialog the convention to edit (none: the dialog makes a new
    // one of its own) and whether a new convention is being made. The dialog
    // edits that object in place, but may swap it for a working copy that it
    // owns (it does so when it adds a data-type item) and goes on editing
    // the copy.
    virtual void SetFormValues(CNamingConvention* convention, bool add) = 0;
    // Shows the dialog modally, without an owner window.
    virtual void ShowModal() = 0;
    // 1 when the dialog was closed with OK, 2 otherwise.
    virtual int32_t GetResult() const = 0;
    // The convention the dialog holds at the end: the one handed in or its
    // working copy. Valid until the dialog is destroyed; may be null.
    virtual CNamingConvention* GetFormValues() = 0;
};

using AddEditNamingConventionDialogFactory = std::function<std::unique_ptr<IAddEditNamingConventionDialog>()>;

// Installs the factory; an empty function removes it.
void InstallAddEditNamingConventionDialog(AddEditNamingConventionDialogFactory factory);
// A new dialog from the installed factory, or null when none is installed.
std::unique_ptr<IAddEditNamingConventionDialog> CreateAddEditNamingConventionDialog();
