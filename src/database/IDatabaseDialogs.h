#pragma once
// The database layer's dialogs as its procedures reach them: the server
// login (frmServerLogin). The application installs the real factory; until
// then the headless default records each request and answers Cancel.

#include "IDialog.h"

#include <QString>
#include <memory>

class CDatabaseSchema;
class CDatabaseSchemaConnection;
struct udtServerConnection;

// frmServerLogin: given the document and whether its target may be edited,
// it asks for the login and opens the connection itself. GetResult is 1 once
// the connection opened, otherwise 2; then GetFormValues hands back the
// login record used, its password and the open connection.
class IServerLoginDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document, bool allowTargetEdit) = 0;
    virtual void GetFormValues(udtServerConnection& login, QString& password,
                               std::unique_ptr<CDatabaseSchemaConnection>& connection) = 0;
};

class IDatabaseDialogs {
public:
    virtual ~IDatabaseDialogs() = default;
    // Null where the dialog is not built.
    virtual std::unique_ptr<IServerLoginDialog> NewServerLogin() = 0;
};

class HeadlessDatabaseDialogs : public IDatabaseDialogs {
public:
    std::unique_ptr<IServerLoginDialog> NewServerLogin() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IDatabaseDialogs& DatabaseDialogs();
void InstallDatabaseDialogs(IDatabaseDialogs* dialogs);
HeadlessDatabaseDialogs& DefaultDatabaseDialogs();
