// The naming-convention lists and the reload and removal of a convention
// file in every open document.

#include "frmMain.h"

#include "IDocumentCommandTarget.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modWriteLogUtilities.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace frmMainNamingConventions_ {

// The ".xnc" files of the folder, in the folder's order: plain files only.
QStringList ConventionFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.xnc")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

QStringList AnyCaseConventionFiles(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (name.right(4).compare(QStringLiteral(".xnc"), Qt::CaseInsensitive) == 0)
            names.append(name);
    return names;
}

} // namespace frmMainNamingConventions_

void frmMain::LoadListBoxWithLocalNamingConventions(QListWidget* lstNamingConventions, QWidget* frmOwner,
                                                    const QString& strSelectedFilename, bool blnWarnWhenEmpty)
{
    if (!lstNamingConventions)
        return;
    try {
        lstNamingConventions->setUpdatesEnabled(false);
        lstNamingConventions->clear();
        const int scrollBarWidth = lstNamingConventions->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        int widest = 0;
        const QString folder = GetNamingConventionDirectory();
        MakeNamingConventionDirectory(false);
        const QFontMetrics metrics((frmOwner ? frmOwner : lstNamingConventions)->font());
        for (const QString& name : frmMainNamingConventions_::ConventionFiles(folder)) {
            if (!name.endsWith(QStringLiteral(".xnc"), Qt::CaseSensitive))
                continue;
            lstNamingConventions->addItem(name);
            widest = std::max(widest, metrics.horizontalAdvance(name.trimmed()) + scrollBarWidth);
            if (name == strSelectedFilename)
                lstNamingConventions->setCurrentRow(lstNamingConventions->count() - 1);
        }
        lstNamingConventions->setUpdatesEnabled(true);
        lstNamingConventions->update();
        lstNamingConventions->setProperty("tw_horizontalExtent", widest);
        if (blnWarnWhenEmpty && lstNamingConventions->count() == 0)
            MsgBox(QStringLiteral("No Naming Conventions Found."), vbOKOnly + vbExclamation,
                   QStringLiteral("No Naming Conventions Found."));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::LoadListBoxWithLocalNamingConventions"));
        lstNamingConventions->setUpdatesEnabled(true);
        lstNamingConventions->update();
    }
}

void frmMain::LoadComboBoxWithLocalNamingConventions(QComboBox* cmbNamingConventions,
                                                     const QString& strSelectedFilename, bool blnWarnWhenEmpty)
{
    if (!cmbNamingConventions)
        return;
    try {
        cmbNamingConventions->setUpdatesEnabled(false);
        cmbNamingConventions->clear();
        const QString folder = GetNamingConventionDirectory();
        for (const QString& name : frmMainNamingConventions_::AnyCaseConventionFiles(folder)) {
            cmbNamingConventions->addItem(name);
            if (name.compare(strSelectedFilename, Qt::CaseInsensitive) == 0)
                cmbNamingConventions->setCurrentIndex(cmbNamingConventions->count() - 1);
        }
        cmbNamingConventions->setUpdatesEnabled(true);
        cmbNamingConventions->update();
        if (blnWarnWhenEmpty && cmbNamingConventions->count() == 0)
            MsgBox(QStringLiteral("No Naming Conventions Found."), vbOKOnly + vbInformation,
                   QStringLiteral("Naming Conventions Error."));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::LoadComboBoxWithLocalNamingConventions"));
        cmbNamingConventions->setUpdatesEnabled(true);
        cmbNamingConventions->update();
    }
}

void frmMain::ReloadOpenNamingConvention(const QString& strFilename)
{
    try {
        const QString name = strFilename.trimmed();
        if (name.isEmpty())
            return;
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
        GetNamingConventionDirectory();   // puts the default file back when it was the one deleted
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
