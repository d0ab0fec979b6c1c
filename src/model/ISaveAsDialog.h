#pragma once
// The main window's Save As dialog, as the model asks for it. The main window
// installs the real dialog; without one the dialog ends as cancelled (empty
// answer). Tests install their own answers.

#include <QString>
#include <functional>

// Arguments: dialog title (empty: "Save " + description + " as"), initial
// folder, file name to offer, default extension with its leading ".",
// file-type description, force-extension flag. Result: the chosen full path,
// or empty text when the user cancelled.
using SaveAsDialogFunction = std::function<QString(const QString& title, const QString& initialFolder,
                                                   const QString& fileName, const QString& defaultExtension,
                                                   const QString& description, bool forceExtension)>;

// Installs the dialog; an empty function removes it.
void InstallSaveAsDialog(SaveAsDialogFunction dialog);
bool IsSaveAsDialogInstalled();

// Shows the installed dialog; empty text (cancelled) when none is installed.
QString ShowSaveAsDialog(const QString& title, const QString& initialFolder, const QString& fileName,
                         const QString& defaultExtension, const QString& description, bool forceExtension);
