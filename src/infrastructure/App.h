#pragma once
// The application object: product name, version, program folder, executable
// name, help file and the title message boxes show when given none.

#include <QString>

namespace App {

QString ProductName();          // "Tablewright"
QString CompanyName();          // "Korvane": generated texts, the registry key
int Major();
int Minor();
int Revision();
QString Title();                // default message-box title
QString EXEName();              // executable name without extension

// The program folder: TABLEWRIGHT_HOME when set, else the executable's folder
// when it is writable, else the per-user data folder. Never ends with a
// separator. The folder is created when missing.
QString Path();

// Joins a folder and a name with the platform separator.
QString JoinPath(const QString& folder, const QString& name);

QString HelpFile();
void SetHelpFile(const QString& path);

} // namespace App
