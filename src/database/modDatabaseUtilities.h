#pragma once
// Everything around a database login that is not the connection itself: the
// one way for a document to an open connection (the remembered login, else
// the login dialog), the checks of a login record, the server-type list,
// the drop-all warnings and the syntax check of SQL text on the server. The
// texts of a failed login and of a logged statement are the connection's
// (CDatabaseSchemaConnection.h).

#include <QString>
#include <cstdint>
#include <memory>

#include "CDatabaseSchemaConnection.h"
#include "IDatabaseSyntaxCheck.h"

class CDatabaseSchema;
class CDatabaseSchemaConnection;
class QComboBox;
struct udtServerConnection;

// Fills the combo box with the server types (one entry "SQL Server", item
// data 1) and selects the entry of the type (none for any other type).
void LoadComboboxWithDatabaseServerTypes(QComboBox* combo, int32_t serverType);

// True when the login record is complete. Each problem appends its line and
// CR LF to errors (which starts empty): " - Database Server name cannot be
// blank", " - You must choose a Database Server Type", with checkDatabase
// " - Database name cannot be blank" (type 1 only), " - Windows
// Authentication can only be used with SQL Server", " - Login cannot be
// blank". With show a failure shows "Please correct the following
// error(s):", an empty line and the lines in a box titled "Database Error".
bool ValidLoginInformation(const udtServerConnection& login, bool show, QString& errors, bool checkDatabase);
bool ValidServerName(const udtServerConnection& login, QString& errors);
bool ValidDatabaseServerType(const udtServerConnection& login, QString& errors);
bool ValidDatabaseName(const udtServerConnection& login, QString& errors);
bool ValidLogin(const udtServerConnection& login, QString& errors);

// The warning before every object of a database is dropped: the first one
// ("Warning") or the final one ("FINAL WARNING!"); Yes/No with No the
// default. True for Yes.
bool ConfirmDropAllDatabaseObjects(bool finalWarning);

// An open connection to the document's target, or null (the login was
// cancelled or nothing opened). With useRememberedLogin and a remembered
// login it is tried first (its failure shown); otherwise, or when it
// failed, the login dialog (target editable when allowTargetEdit). After a
// connection opened the document remembers the login.
std::unique_ptr<CDatabaseSchemaConnection> OpenDatabaseConnection(CDatabaseSchema& document, bool allowTargetEdit,
                                                                  bool useRememberedLogin);

// The syntax check on the server. A text that switches parse-only mode is
// refused before any login; then a connection (remembered login, else the
// dialog with the target editable); "SET PARSEONLY ON" (its failure ends the
// check), "SET NOCOUNT ON" and the text's batches (split at GO lines), each
// failure shown in a box titled "Syntax Error". True when the server
// reported nothing.
bool ValidateSyntaxWithDatabase(const QString& sql, CDatabaseSchema& document);

// The syntax-check seam's implementation.
class CDatabaseSyntaxCheck : public IDatabaseSyntaxCheck {
public:
    bool ValidateSyntaxWithDatabase(const QString& sql, CDatabaseSchema& document) override
    {
        return ::ValidateSyntaxWithDatabase(sql, document);
    }
};
