#pragma once
// The application object: product name, version, program folder, executable
// name, help file and the title message boxes show when given none.

#include <QList>
#include <QString>

namespace App {

QString ProductName();          // "Tablewright"
QString CompanyName();          // "Korvane": generated texts, the registry key
int Major();
int Minor();
int Revision();
QString Title();                // default message-box title
QString EXEName();              // executable name without extension
QString SettingsFileName();     // the settings file's name: EXEName() + ".ini"

// The program folder, where the settings file, the naming conventions, the
// logs and the default script folder live: TABLEWRIGHT_HOME when set; else the
// executable's folder when it already holds the settings file (a portable
// copy); else the per-user data folder ($XDG_DATA_HOME/Tablewright, that is
// ~/.local/share/Tablewright). Never ends with a separator. The folder is
// created when missing.
QString Path();

// The rule of Path() on its own: the folder it takes, given the value of
// TABLEWRIGHT_HOME, the executable's folder, the settings file's name and
// the per-user data folder ($XDG_DATA_HOME or ~/.local/share). Creates nothing.
QString ProgramFolderFor(const QString& homeSetting, const QString& executableFolder, const QString& settingsFileName,
                         const QString& userDataFolder);

// Joins a folder and a name with the platform separator.
QString JoinPath(const QString& folder, const QString& name);

// The program's own icon, drawn at 16, 32, 48 and 256 pixels: the resource of
// one size (":/application/Tablewright-<size>"), its resources loaded first.
QList<int> ApplicationIconSizes();
QString ApplicationIconResource(int size);

QString HelpFile();
void SetHelpFile(const QString& path);

} // namespace App
