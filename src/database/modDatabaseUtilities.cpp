// The database helpers around a login: connection, login checks, server
// types, warnings, error and log texts, the syntax check.
#include "modDatabaseUtilities.h"

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaConnection.h"
#include "IDatabaseDialogs.h"
#include "IUserInterface.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QComboBox>
#include <QScopeGuard>

using textconstants::CRLF;

namespace {

// Heads the failure report of each catch block below. After reporting, the functions with a result
// answer with their refusing value, false or null, so a caller cannot tell an exception from an
// ordinary refusal.
const QString kDatabaseUtilities = QStringLiteral("modDatabaseUtilities::");

} // namespace

void LoadComboboxWithDatabaseServerTypes(QComboBox* combo, int32_t serverType)
{
    if (!combo)
        return;
    try {
        const bool updates = combo->updatesEnabled();
        combo->setUpdatesEnabled(false);
        // Puts back the update state found on entry instead of simply switching it on, so a caller
        // that had already frozen the box keeps it frozen.
        const auto thaw = qScopeGuard([combo, updates] {
            combo->setUpdatesEnabled(updates);
            combo->update();
        });
        combo->clear();
        // The item data 1 is the same number that lngType carries for this server type.
        combo->addItem(QStringLiteral("SQL Server"), 1);
        combo->setCurrentIndex(serverType == 1 ? 0 : -1);
    } catch (...) {
        ReportFailure(kDatabaseUtilities + QStringLiteral("LoadComboboxWithDatabaseServerTypes"));
    }
}

// Like the three checks after it, this one appends a line to errors and leaves earlier lines
// alone, so the checks can be chained on one string.
bool ValidServerName(const udtServerConnection& login, QString& errors)
{
    if (!login.strServer.isEmpty())
        return true;
    errors += QStringLiteral(" - Database Server name cannot be blank") + CRLF;
    return false;
}

bool ValidDatabaseServerType(const udtServerConnection& login, QString& errors)
{
    if (login.lngType != 0)
        return true;
    errors += QStringLiteral(" - You must choose a Database Server Type") + CRLF;
    return false;
}

// Only type 1 needs a database name. With type 0, an empty name adds no line here, as
// ValidDatabaseServerType already reports the missing type.
bool ValidDatabaseName(const udtServerConnection& login, QString& errors)
{
    if (login.lngType != 1 || !login.strName.isEmpty())
        return true;
    errors += QStringLiteral(" - Database name cannot be blank") + CRLF;
    return false;
}

bool ValidLogin(const udtServerConnection& login, QString& errors)
{
    // With Windows authentication the login name is not looked at; what counts is that the server
    // type is 1.
    if (login.blnUseWindowsAuthentication) {
        if (login.lngType == 1)
            return true;
        errors += QStringLiteral(" - Windows Authentication can only be used with SQL Server") + CRLF;
        return false;
    }
    if (!login.strLogin.isEmpty())
        return true;
    errors += QStringLiteral(" - Login cannot be blank") + CRLF;
    return false;
}

// Runs the single checks in turn and collects all their messages. With show false the caller gets
// the raw lines and no box appears; with show true an invalid login is also reported to the user.
bool ValidLoginInformation(const udtServerConnection& login, bool show, QString& errors, bool checkDatabase)
{
    try {
        errors.clear();
        bool valid = ValidServerName(login, errors);
        // The check stands left of the && so that it runs even when an earlier one has failed.
        // Turned round, a blank server would hide a blank login; as it is, both lines appear.
        valid = ValidDatabaseServerType(login, errors) && valid;
        if (checkDatabase)
            valid = ValidDatabaseName(login, errors) && valid;
        valid = ValidLogin(login, errors) && valid;
        if (!valid && show) {
            // The caller reads back the whole box text.
            errors = CorrectionBoxText(errors);
            MsgBox(errors, vbInformation | vbOKOnly, QStringLiteral("Database Error"));
        }
        return valid;
    } catch (...) {
        ReportFailure(kDatabaseUtilities + QStringLiteral("ValidLoginInformation"));
        return false;
    }
}

// Asks one question per call; finalWarning only selects the sharper text, icon and title. Whether
// both stages are asked is up to the caller.
bool ConfirmDropAllDatabaseObjects(bool finalWarning)
{
    try {
        QString text;
        if (finalWarning)
            text = QStringLiteral("You have chosen to DROP ALL EXISTING DATABASE OBJECTS.") + CRLF
                   + QStringLiteral("This action will DESTROY all data and CANNOT BE UNDONE.") + CRLF
                   + QStringLiteral("This is your final warning before wiping the Database.");
        else
            text = QStringLiteral("You have chosen to drop all existing Database Objects.") + CRLF
                   + QStringLiteral("This action will destroy all data and cannot be undone.");
        text += CRLF + CRLF + QStringLiteral("Are you sure?");
        // No is the default button, so pressing Enter without reading leaves the objects alone.
        const int buttons = vbYesNo | vbDefaultButton2 | (finalWarning ? vbExclamation : vbInformation);
        return MsgBox(text, buttons, finalWarning ? QStringLiteral("FINAL WARNING!") : QStringLiteral("Warning"))
               == vbYes;
    } catch (...) {
        ReportFailure(kDatabaseUtilities + QStringLiteral("ConfirmDropAllDatabaseObjects"));
        return false;
    }
}

// Tries the stored login first, if the caller allows it, and falls back to the login dialog when
// there is none or it fails to open. The caller receives an open connection or null, and owns it.
std::unique_ptr<CDatabaseSchemaConnection> OpenDatabaseConnection(CDatabaseSchema& document, bool allowTargetEdit,
                                                                  bool useRememberedLogin)
{
    std::unique_ptr<CDatabaseSchemaConnection> connection;
    try {
        udtServerConnection login = document.GetDatabaseTarget();
        QString password;
        // A stored login under Windows authentication needs no password, so the remembered one is
        // fetched only for server authentication, and without it the dialog is used.
        if (useRememberedLogin && login.blnLoginStored
            && (login.blnUseWindowsAuthentication || document.GetRememberedLoginPassword(password))) {
            connection = std::make_unique<CDatabaseSchemaConnection>();
            // A failed stored login is not an end: the empty pointer leads into the dialog below.
            if (!connection->OpenDatabaseConnection(login, password))
                connection.reset();
        }
        if (!connection) {
            std::unique_ptr<IServerLoginDialog> dialog =
                AvailableDialog(DatabaseDialogs().NewServerLogin(), "frmServerLogin");
            if (!dialog)
                return nullptr;
            dialog->SetFormValues(&document, allowTargetEdit);
            dialog->ShowModal();
            UserInterface().ProcessEvents();
            // On any other result login, password and connection stay as they were, and the null
            // connection makes the function return null.
            if (dialog->GetResult() == 1)
                dialog->GetFormValues(login, password, connection);
            // The connection has been moved out by GetFormValues, so it survives the dialog.
            dialog.reset();
        }
        // Login and password are handed to the document only once a connection is open, so values
        // that failed to connect are not stored.
        if (connection && connection->IsDatabaseConnectionOpen())
            document.StoreDatabaseLoginPassword(login, password);
        else
            connection.reset();
        password.fill(QLatin1Char(' '));
        return connection;
    } catch (...) {
        ReportFailure(kDatabaseUtilities + QStringLiteral("OpenDatabaseConnection"));
        return nullptr;
    }
}

// Checks a script by sending it batch by batch to the server in parse-only mode, where SQL Server
// parses statements without running them. The result is true only if each statement sent was
// accepted.
bool ValidateSyntaxWithDatabase(const QString& sql, CDatabaseSchema& document)
{
    std::unique_ptr<CDatabaseSchemaConnection> connection;
    try {
        // A batch that switched parse-only mode off would let later batches really run, so text
        // with either word is refused before any connection is opened.
        if (FindStandaloneSQLWord(sql, QStringLiteral("PARSEONLY")) > 0
            || FindStandaloneSQLWord(sql, QStringLiteral("NOEXEC")) > 0) {
            MsgBox(QStringLiteral("The text changes the parse-only mode and cannot be checked on the server."),
                   vbCritical | vbOKOnly, QStringLiteral("Syntax Error"));
            return false;
        }
        connection = OpenDatabaseConnection(document, true, true);
        if (!connection)
            return false;
        if (!connection->IsDatabaseConnectionOpen())
            return false;
        bool result = true;
        udtDatabaseError failure;
        // Captures by reference because one failure record is reused: the box shows whatever the
        // latest statement wrote there.
        const auto showFailure = [&failure] {
            MsgBox(FormatSQLError(failure.strDescription, false), vbCritical | vbOKOnly,
                   QStringLiteral("Syntax Error"));
        };
        if (!connection->ExecuteSQLStatement(QStringLiteral("SET PARSEONLY ON"), false, &failure)) {
            // Without parse-only mode nothing more may reach the server.
            showFailure();
            connection->CloseDatabaseConnection();
            return false;
        }
        if (!connection->ExecuteSQLStatement(QStringLiteral("SET NOCOUNT ON"), false, &failure)) {
            showFailure();
            result = false;
        }
        // The loop goes on after an error, so each faulty batch gets its own box. With three
        // batches of which the last two are wrong, two boxes appear and the result is false.
        for (const QString& batch : SplitSQLBatches(sql)) {
            if (!connection->ExecuteSQLStatement(batch, false, &failure)) {
                showFailure();
                result = false;
            }
        }
        // Parse-only mode belongs to this session, so the connection is closed here and not handed
        // on for other work.
        connection->CloseDatabaseConnection();
        return result;
    } catch (...) {
        ReportFailure(kDatabaseUtilities + QStringLiteral("ValidateSyntaxWithDatabase"));
        // The pointer is declared outside the try block so that an exception can still close the
        // session.
        if (connection)
            connection->CloseDatabaseConnection();
        return false;
    }
}
