// The seam of the main window's common dialogs and its headless default,
// whose dialogs record the request, write the note of a dialog that is not
// available (naming the dialog's title) and answer Cancel.

#include "ICommonDialogControl.h"

namespace {

HeadlessCommonDialogControl g_defaultCommonDialogControl;
// Not owned: nothing here deletes the installed object.
ICommonDialogControl* g_installedCommonDialogControl = nullptr;

// Gives one "name=value" entry per field in a fixed order, and an empty field still gets its
// entry.
QStringList FileInputs(const udtFileDialogRequest& request)
{
    return {QStringLiteral("title=") + request.title, QStringLiteral("initialFolder=") + request.initialFolder,
            QStringLiteral("fileName=") + request.fileName, QStringLiteral("filter=") + request.filter,
            QStringLiteral("defaultExtension=") + request.defaultExtension};
}

} // namespace

QString HeadlessCommonDialogControl::ShowOpen(const udtFileDialogRequest& request)
{
    log.Record(QStringLiteral("ShowOpen"), FileInputs(request));
    // A request without a title is noted under the dialog's usual name.
    NoteDialogNotAvailable(request.title.isEmpty() ? QStringLiteral("Open") : request.title);
    return QString();
}

QString HeadlessCommonDialogControl::ShowSave(const udtFileDialogRequest& request)
{
    log.Record(QStringLiteral("ShowSave"), FileInputs(request));
    NoteDialogNotAvailable(request.title.isEmpty() ? QStringLiteral("Save As") : request.title);
    return QString();
}

bool HeadlessCommonDialogControl::ShowFont(QFont& font)
{
    // Only the family is logged, and the caller's font is read but not changed, as a cancelled
    // dialog requires.
    log.Record(QStringLiteral("ShowFont"), {QStringLiteral("font=") + font.family()});
    NoteDialogNotAvailable(QStringLiteral("Font"));
    return false;
}

bool HeadlessCommonDialogControl::ShowColor(int32_t& color)
{
    // The colour is logged in decimal: 0x000000FF is recorded as "color=255".
    log.Record(QStringLiteral("ShowColor"), {QStringLiteral("color=") + QString::number(color)});
    NoteDialogNotAvailable(QStringLiteral("Color"));
    return false;
}

bool HeadlessCommonDialogControl::InputBox(const QString& prompt, const QString& title, QString& text)
{
    // The text recorded is the one the caller passed in, which stays as it was.
    log.Record(QStringLiteral("InputBox"),
               {QStringLiteral("prompt=") + prompt, QStringLiteral("title=") + title, QStringLiteral("text=") + text});
    NoteDialogNotAvailable(title);
    return false;
}

ICommonDialogControl& CommonDialogControl()
{
    // Chosen anew on each call, so an installation takes effect from the next call, while a
    // reference obtained earlier still points to the previous object.
    return g_installedCommonDialogControl ? *g_installedCommonDialogControl : g_defaultCommonDialogControl;
}

void InstallCommonDialogControl(ICommonDialogControl* dialogs)
{
    // Null brings the headless default back. An installed object must be replaced here before it
    // is destroyed, or the accessor would return a dangling reference.
    g_installedCommonDialogControl = dialogs;
}

HeadlessCommonDialogControl& DefaultCommonDialogControl()
{
    // Returns the headless object even while another is installed, so its log can still be read.
    return g_defaultCommonDialogControl;
}

QString FileDialogFilter(const QString& description, const QString& bareExtension, bool withAllFiles)
{
    const QString allFiles = QStringLiteral("All Files (*.*)");
    // Without an extension the description and withAllFiles play no part.
    if (bareExtension.isEmpty())
        return allFiles;
    // "Text files" with "txt" gives "Text files(*.txt)"; with all files asked for, ";;All Files
    // (*.*)" follows, ";;" being Qt's separator between filters.
    QString filter = description + QStringLiteral("(*.") + bareExtension + QLatin1Char(')');
    if (withAllFiles)
        filter += QStringLiteral(";;") + allFiles;
    return filter;
}
