#pragma once
// The list dialogs that manage one kind of object of a document, and the
// search and replace window, under the dialog protocol (IDialog.h).
//
// Every manage dialog takes the live document and acts on it at once (its
// add, insert, edit, delete and move commands call the document's own
// operations). It answers 1 only when OK closed it after a change; OK without
// a change, Cancel and the close box answer 2, and the opener then puts the
// document back as it was before the dialog.
//
// The search window takes the live document too; it answers 1 after OK (also
// after Goto) and 2 after Cancel, and blnDirty tells whether a replace or an
// edit made from it changed the document.
//
// The dialogs layer implements these and the application installs the
// factory; until then the headless default records each request and answers
// Cancel.

#include "IDialog.h"

#include <QString>
#include <memory>

class CDatabaseSchema;

// The kinds with a manage dialog.
enum class enuManageDialog {
    Tables,
    Views,
    Comments,
    ForeignKeys,
    Indexes,
    UniqueConstraints,
    CheckConstraints,
    StoredProcedures,
    Functions,
    Triggers,
    Rules,
    Types,
};

// The form name of a manage dialog ("frmManageTables", ...).
QString ManageDialogFormName(enuManageDialog kind);

// frmManageTables, frmManageViews, ...: the list dialog of one kind.
class IManageDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document) = 0;
};

// frmDatabaseSchemaSearch: the search and replace window.
class IDatabaseSchemaSearchDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document) = 0;
};

// The factory: New... loads the dialog, or gives null where it is not built
// (the caller then ends as cancelled).
class IManageDialogs {
public:
    virtual ~IManageDialogs() = default;
    virtual std::unique_ptr<IManageDialog> NewManageDialog(enuManageDialog kind) = 0;
    virtual std::unique_ptr<IDatabaseSchemaSearchDialog> NewDatabaseSchemaSearch() = 0;
};

// The default: each dialog records its request in log and answers Cancel.
class HeadlessManageDialogs : public IManageDialogs {
public:
    std::unique_ptr<IManageDialog> NewManageDialog(enuManageDialog kind) override;
    std::unique_ptr<IDatabaseSchemaSearchDialog> NewDatabaseSchemaSearch() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IManageDialogs& ManageDialogs();
void InstallManageDialogs(IManageDialogs* dialogs);
HeadlessManageDialogs& DefaultManageDialogs();

// Runs a manage dialog of the kind over the live document: loads it, hands it
// the document, shows it modally, reads its answer, unloads it and lets
// pending events run. Answers 1 (OK after a change) or 2; 2 without a dialog.
int32_t RunManageDialog(enuManageDialog kind, CDatabaseSchema* document);
