#pragma once
// The application settings kept in the INI file in the program folder, the
// naming-convention folder with its default file, and the application
// defaults that new documents and objects take.

#include <QString>
#include <functional>

// The program's settings file: the executable's name with ".ini" in the
// program folder.
QString GetINIFilePath();

// The naming-convention folder, always ending in a separator; created with
// its default file when missing.
QString GetNamingConventionDirectory();
void MakeNamingConventionDirectory(bool writeDefault);
void MakeDefaultNamingConvention(const QString& folderPath);

// The infrastructure cannot build a naming convention itself: the
// application installs the writer that saves a new default convention as
// "Default Naming Convention.xnc" into the given folder.
using DefaultNamingConventionWriter = std::function<bool(const QString& folderPath)>;
void SetDefaultNamingConventionWriter(DefaultNamingConventionWriter writer);

bool blnGlobalUseCustomNames();
void setBlnGlobalUseCustomNames(bool value);
bool blnGlobalUsePrimaryKeyPrefix();
void setBlnGlobalUsePrimaryKeyPrefix(bool value);
