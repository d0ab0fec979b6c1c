// Login checks, the server-type list and the drop-all warning.
#include "modDatabaseUtilities.h"

#include "CDatabaseSchema.h"
#include "IUserInterface.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"
#include "modUtilities.h"

#include <QComboBox>

using textconstants::CRLF;

namespace {

const QString kDatabaseUtilities = QStringLiteral("modDatabaseUtilities::");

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

bool ValidDatabaseName(const udtServerConnection& login, QString& errors)
{
    if (login.lngType != 1 || !login.strName.isEmpty())
        return true;
    errors += QStringLiteral(" - Database name cannot be blank") + CRLF;
    return false;
}

bool ValidLogin(const udtServerConnection& login, QString& errors)
{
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

} // namespace

bool ValidLoginInformation(const udtServerConnection& login, bool showBox, QString& errors, bool databaseRequired)
{
    try {
        errors.clear();
        bool valid = ValidServerName(login, errors);
        if (!ValidDatabaseServerType(login, errors))
            valid = false;
        if (databaseRequired && !ValidDatabaseName(login, errors))
            valid = false;
        if (!ValidLogin(login, errors))
            valid = false;
        if (!valid && showBox) {
            errors = QStringLiteral("Please correct the following error(s):") + CRLF + CRLF + errors;
            MsgBox(errors, vbOKOnly | vbInformation, QStringLiteral("Database Error"));
        }
        return valid;
    } catch (...) {
        ReportFailure(kDatabaseUtilities + QStringLiteral("ValidLoginInformation"));
        return false;
    }
}

void LoadComboboxWithDatabaseServerTypes(QComboBox* combo, int32_t serverType)
{
    if (combo == nullptr)
        return;
    BeginUpdate(combo);
    try {
        combo->clear();
        combo->addItem(QStringLiteral("SQL Server"), 1);
        // Qt selects the first entry added; the type decides instead.
        combo->setCurrentIndex(serverType == 1 ? 0 : -1);
    } catch (...) {
        ReportFailure(kDatabaseUtilities + QStringLiteral("LoadComboboxWithDatabaseServerTypes"));
    }
    EndUpdate(combo);
    combo->update();
}

bool ConfirmDropAllDatabaseObjects(bool finalWarning)
{
    try {
        QString text;
        int buttons = vbYesNo | vbDefaultButton2;
        QString title;
        if (finalWarning) {
            text = QStringLiteral("You have chosen to DROP ALL EXISTING DATABASE OBJECTS.") + CRLF
                   + QStringLiteral("This action will DESTROY all data and CANNOT BE UNDONE.") + CRLF
                   + QStringLiteral("This is your final warning before wiping the Database.");
            buttons |= vbExclamation;
            title = QStringLiteral("FINAL WARNING!");
        } else {
            text = QStringLiteral("You have chosen to drop all existing Database Objects.") + CRLF
                   + QStringLiteral("This action will destroy all data and cannot be undone.");
            buttons |= vbInformation;
            title = QStringLiteral("Warning");
        }
        text += CRLF + CRLF + QStringLiteral("Are you sure?");
        return MsgBox(text, buttons, title) == vbYes;
    } catch (...) {
        ReportFailure(kDatabaseUtilities + QStringLiteral("ConfirmDropAllDatabaseObjects"));
        return false;
    }
}
