#pragma once
// The editors of the code objects (triggers, stored procedures, functions),
// under the dialog protocol (IDialog.h). The editors layer implements them
// and the application installs the factory; until then the headless default
// answers Cancel (result 2, nothing changed) and records each request.

#include "IDialog.h"

#include <QString>
#include <cstdint>
#include <memory>

class CDatabaseSchema;

// frmAddEditTrigger: the trigger editor, a live-edit dialog. While open it
// changes the trigger with the ID in place (activation, the three actions,
// the parent table or view, the record write). It checks the document and
// the ID and ends with result 2 when either is missing. Shown modally over
// the main window.
class IAddEditTriggerDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t triggerID) = 0;
};

// frmAddEditStoredProcedure: the stored-procedure editor. It shows the
// procedure's CREATE text (and, for a table ID above 0, opens its wizard for
// that table); on OK GetFormValues hands back the whole edited text. OK
// succeeds only for a name read out of the text that is not empty, does not
// begin with a digit and is not taken by another object.
class IAddEditStoredProcedureDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t storedProcedureID,
                               int32_t tableID) = 0;
    virtual QString GetFormValues() const = 0;
};

// frmAddEditFunction: the function editor, with the same rules as the
// stored-procedure editor for a CREATE FUNCTION text.
class IAddEditFunctionDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t functionID) = 0;
    virtual QString GetFormValues() const = 0;
};

// The factory: New... loads the dialog, or gives null where it is not built
// (the caller then ends as cancelled).
class ICodeObjectDialogs {
public:
    virtual ~ICodeObjectDialogs() = default;
    virtual std::unique_ptr<IAddEditTriggerDialog> NewAddEditTrigger() = 0;
    virtual std::unique_ptr<IAddEditStoredProcedureDialog> NewAddEditStoredProcedure() = 0;
    virtual std::unique_ptr<IAddEditFunctionDialog> NewAddEditFunction() = 0;
};

// The default: each dialog records its request in log and answers Cancel.
class HeadlessCodeObjectDialogs : public ICodeObjectDialogs {
public:
    std::unique_ptr<IAddEditTriggerDialog> NewAddEditTrigger() override;
    std::unique_ptr<IAddEditStoredProcedureDialog> NewAddEditStoredProcedure() override;
    std::unique_ptr<IAddEditFunctionDialog> NewAddEditFunction() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
ICodeObjectDialogs& CodeObjectDialogs();
void InstallCodeObjectDialogs(ICodeObjectDialogs* dialogs);
HeadlessCodeObjectDialogs& DefaultCodeObjectDialogs();
