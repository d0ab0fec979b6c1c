// The main window's common dialogs on Qt.

#include "CCommonDialogControl.h"

#include "modGraphicsValues.h"
#include "modWriteLogUtilities.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>

// Runs Qt's modal dialogs for files, fonts, colours and a line of text. ShowOpen and ShowSave
// share this one routine and differ only in the saving flag; the others build their dialog
// themselves. Values passed by reference serve as the starting value and are overwritten only on
// acceptance. An exception is reported and then answered like Cancel, with an empty path or false.
QString CCommonDialogControl::RunFileDialog(QWidget* owner, const udtFileDialogRequest& request, bool saving)
{
    // Folder and name are joined into the preselected path: "/data" and "a.sql" give
    // "/data/a.sql". A name that is already absolute is used as it stands.
    QFileDialog dialog(owner, request.title, QDir(request.initialFolder).filePath(request.fileName));
    dialog.setObjectName(saving ? QStringLiteral("ShowSave") : QStringLiteral("ShowOpen"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, while opening requires an existing file.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.filter.isEmpty())
        dialog.setNameFilter(request.filter);
    // Qt appends this suffix only to a typed name that has none.
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string for an empty list, so a missing selection reads as Cancel
    // instead of failing.
    return dialog.selectedFiles().value(0);
}

QString CCommonDialogControl::ShowOpen(const udtFileDialogRequest& request)
{
    try {
        return RunFileDialog(m_owner, request, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CCommonDialogControl::ShowOpen"));
        return QString();
    }
}

QString CCommonDialogControl::ShowSave(const udtFileDialogRequest& request)
{
    try {
        return RunFileDialog(m_owner, request, true);
    } catch (...) {
        ReportFailure(QStringLiteral("CCommonDialogControl::ShowSave"));
        return QString();
    }
}

bool CCommonDialogControl::ShowFont(QFont& font)
{
    try {
        QFontDialog dialog(font, m_owner);
        dialog.setOption(QFontDialog::DontUseNativeDialog, true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Written only after acceptance, so the caller's font survives Cancel.
        font = dialog.selectedFont();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCommonDialogControl::ShowFont"));
        return false;
    }
}

bool CCommonDialogControl::ShowColor(int32_t& color)
{
    try {
        QColorDialog dialog(ColorFromRGB(color), m_owner);
        dialog.setOption(QColorDialog::DontUseNativeDialog, true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The colour travels as a 32-bit number and is converted to a QColor for the dialog and
        // back here.
        color = RGBFromColor(dialog.selectedColor());
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCommonDialogControl::ShowColor"));
        return false;
    }
}

bool CCommonDialogControl::InputBox(const QString& prompt, const QString& title, QString& text)
{
    try {
        QInputDialog dialog(m_owner);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(text);
        // Opened while the frame is busy (and so disabled), it must still
        // take input.
        dialog.setEnabled(true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // An accepted empty text still returns true; only the return value tells it from Cancel.
        text = dialog.textValue();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCommonDialogControl::InputBox"));
        return false;
    }
}
