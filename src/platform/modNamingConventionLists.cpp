// The naming-convention folder's ".xnc" files in a list box or a combo box.
#include "modNamingConventionLists.h"

#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modWriteLogUtilities.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

namespace modNamingConventionLists_ {

// The ".xnc" files of the folder, in the folder's order: plain files only.
QStringList ConventionFiles(const QString& folder)
{
    // The CaseSensitive flag applies to the name filter, so "a.xnc" matches and "a.XNC" does not.
    // The names come back sorted by name.
    return QDir(folder).entryList({QStringLiteral("*.xnc")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

// Lists the plain files and compares the last four characters itself, so "a.xnc" and "B.XNC" both
// pass. A name shorter than four characters is compared whole and does not match.
QStringList AnyCaseConventionFiles(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (name.right(4).compare(QStringLiteral(".xnc"), Qt::CaseInsensitive) == 0)
            names.append(name);
    return names;
}

} // namespace modNamingConventionLists_

void LoadListBoxWithLocalNamingConventions(QListWidget* lstNamingConventions, QWidget* frmOwner,
                                                    const QString& strSelectedFilename, bool blnWarnWhenEmpty)
{
    if (!lstNamingConventions)
        return;
    try {
        // Painting stays off while the list is refilled. Both the normal path and the handler must
        // turn it on again, or the list box would stop repainting.
        lstNamingConventions->setUpdatesEnabled(false);
        lstNamingConventions->clear();
        const int scrollBarWidth = lstNamingConventions->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        int widest = 0;
        const QString folder = GetNamingConventionDirectory();
        MakeNamingConventionDirectory(false);
        // The names are measured in the owner's font, or in the list box's own font when no owner
        // is given.
        const QFontMetrics metrics((frmOwner ? frmOwner : lstNamingConventions)->font());
        for (const QString& name : modNamingConventionLists_::ConventionFiles(folder)) {
            if (!name.endsWith(QStringLiteral(".xnc"), Qt::CaseSensitive))
                continue;
            lstNamingConventions->addItem(name);
            // The extent is that of the widest trimmed name plus the scroll bar: names of 120 and
            // 90 with a bar of 17 give 137. It stays 0 when no name is added.
            widest = std::max(widest, metrics.horizontalAdvance(name.trimmed()) + scrollBarWidth);
            // The row just added is the last one, hence count minus one. If no name matches
            // exactly, no row is made current here.
            if (name == strSelectedFilename)
                lstNamingConventions->setCurrentRow(lstNamingConventions->count() - 1);
        }
        // Painting is turned on before the message box opens, so the list is drawn while the box
        // waits for an answer.
        lstNamingConventions->setUpdatesEnabled(true);
        lstNamingConventions->update();
        lstNamingConventions->setProperty("tw_horizontalExtent", widest);
        if (blnWarnWhenEmpty && lstNamingConventions->count() == 0)
            MsgBox(QStringLiteral("No Naming Conventions Found."), vbOKOnly + vbExclamation,
                   QStringLiteral("No Naming Conventions Found."));
    } catch (...) {
        ReportFailure(QStringLiteral("modNamingConventionLists::LoadListBoxWithLocalNamingConventions"));
        lstNamingConventions->setUpdatesEnabled(true);
        lstNamingConventions->update();
    }
}

void LoadComboBoxWithLocalNamingConventions(QComboBox* cmbNamingConventions,
                                                     const QString& strSelectedFilename, bool blnWarnWhenEmpty)
{
    if (!cmbNamingConventions)
        return;
    try {
        cmbNamingConventions->setUpdatesEnabled(false);
        cmbNamingConventions->clear();
        const QString folder = GetNamingConventionDirectory();
        for (const QString& name : modNamingConventionLists_::AnyCaseConventionFiles(folder)) {
            cmbNamingConventions->addItem(name);
            // Names that differ only in letter case all match, and each match replaces the one
            // before, so the last of them ends up current.
            if (name.compare(strSelectedFilename, Qt::CaseInsensitive) == 0)
                cmbNamingConventions->setCurrentIndex(cmbNamingConventions->count() - 1);
        }
        cmbNamingConventions->setUpdatesEnabled(true);
        cmbNamingConventions->update();
        if (blnWarnWhenEmpty && cmbNamingConventions->count() == 0)
            MsgBox(QStringLiteral("No Naming Conventions Found."), vbOKOnly + vbInformation,
                   QStringLiteral("Naming Conventions Error."));
    } catch (...) {
        ReportFailure(QStringLiteral("modNamingConventionLists::LoadComboBoxWithLocalNamingConventions"));
        // A failure may strike while painting is off, so it is restored here too; entries added
        // before the failure stay in the box.
        cmbNamingConventions->setUpdatesEnabled(true);
        cmbNamingConventions->update();
    }
}
