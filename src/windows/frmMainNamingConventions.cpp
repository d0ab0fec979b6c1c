// The naming-convention lists of the main window and the reload and removal
// of a convention file in every open document.

#include "frmMain.h"

#include "IDocumentCommandTarget.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modNamingConventionLists.h"
#include "modWriteLogUtilities.h"


// Passes the filling of naming-convention lists to free functions of the same name, and spreads a
// change to a convention file over the open documents. Reload and removal share one path: trim the
// file name, stop if it is blank, then send a named operation with that name to each document
// window that offers a command target.
void frmMain::LoadListBoxWithLocalNamingConventions(QListWidget* lstNamingConventions, QWidget* frmOwner,
                                                    const QString& strSelectedFilename, bool blnWarnWhenEmpty)
{
    ::LoadListBoxWithLocalNamingConventions(lstNamingConventions, frmOwner, strSelectedFilename, blnWarnWhenEmpty);
}

void frmMain::LoadComboBoxWithLocalNamingConventions(QComboBox* cmbNamingConventions,
                                                     const QString& strSelectedFilename, bool blnWarnWhenEmpty)
{
    ::LoadComboBoxWithLocalNamingConventions(cmbNamingConventions, strSelectedFilename, blnWarnWhenEmpty);
}

void frmMain::ReloadOpenNamingConvention(const QString& strFilename)
{
    try {
        // Works on a trimmed copy, so the caller's string is unchanged, unlike in
        // RemoveDeletedNamingConvention.
        const QString name = strFilename.trimmed();
        if (name.isEmpty())
            return;
        // Goes through all document windows, not just the current one; a window without a command
        // target is passed over.
        for (QWidget* window : DocumentWindows())
            if (IDocumentCommandTarget* target = DocumentCommandTarget(window))
                target->RunDocumentOperation(QStringLiteral("ReloadOpenNamingConvention"), {name});
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ReloadOpenNamingConvention"));
    }
}

void frmMain::RemoveDeletedNamingConvention(QString& strFilename)
{
    try {
        // Runs before the blank-name test, so it takes place even when no document is told
        // anything.
        GetNamingConventionDirectory();   // puts the default file back when it was the one deleted
        // The parameter is a reference, so the caller gets the trimmed name back.
        strFilename = strFilename.trimmed();
        if (strFilename.isEmpty())
            return;
        for (QWidget* window : DocumentWindows())
            if (IDocumentCommandTarget* target = DocumentCommandTarget(window))
                target->RunDocumentOperation(QStringLiteral("RemoveDeletedNamingConvention"), {strFilename});
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::RemoveDeletedNamingConvention"));
    }
}
