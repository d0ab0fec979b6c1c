#pragma once
// The application settings kept in the INI file in the program folder, the
// naming-convention folder with its default file, and the application
// defaults that new documents and objects take.

#include "udtObjectAppearance.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// ---- Settings file --------------------------------------------------------

// The program's settings file: the executable's name with ".ini" in the
// program folder. Built afresh on every call.
QString GetINIFilePath();

// What the settings need of the permission templates: they read and write
// their own sections of the settings file through the INI primitives below.
// The permission-templates class implements it; the layer that holds that
// class installs a factory so that LoadApplicationSettings can create one
// when handed none.
class IPermissionTemplatesINI {
public:
    virtual ~IPermissionTemplatesINI() = default;
    virtual void LoadPermissionsFromINIFile() = 0;
    virtual void SavePermissionsToINIFile() = 0;
};
using PermissionTemplatesFactory = std::function<std::unique_ptr<IPermissionTemplatesINI>()>;
void SetPermissionTemplatesFactory(PermissionTemplatesFactory factory);

// Reads every setting into the application defaults and the main window
// (MainWindowSettings()), then the permission templates (created into the
// reference first when it is empty and a factory is installed), then makes
// sure the naming-convention folder and its default file exist.
void LoadApplicationSettings(std::unique_ptr<IPermissionTemplatesINI>& permissions);
// Writes every setting back, then the permission templates when given.
void SaveApplicationSettings(IPermissionTemplatesINI* permissions);

// Reads a key through a 256-character buffer (at most 255 characters come
// back). A missing or empty key gives the default, which is written back
// under the key; the flag is then that write's result. A null default is
// written back as a null value, which leaves the key absent, and gives a
// null value. A failure gives an empty value and false.
bool LoadIniSetting(const QString& section, const QString& key,
                    const std::optional<QString>& defaultValue, QString& value);
// Writes a value; a null key removes the section and a null value the key.
// A failed write is reported (shown) and gives false.
bool SaveIniSetting(const QString& section, const std::optional<QString>& key,
                    const std::optional<QString>& value);
// The names of the section's keys separated by NUL characters (cut at the
// 256-character buffer); true when the section has at least one key.
bool GetINISectionKeys(const QString& section, QString& keys);

// Loaders and savers of the settings file, each its own failure boundary.
void LoadGeneralApplicationSettings();
void LoadMainWindowStateSettings();
void LoadFileApplicationSettings();
void LoadApplicationDisplaySettings();
void LoadTableDisplaySettings();
void LoadViewDisplaySettings();
void LoadCommentDisplaySettings();
void LoadForeignKeyDisplaySettings();
void SaveGeneralApplicationSettings();
void SaveMainWindowStateSettings();
void SaveApplicationDisplaySettings();
void SaveTableDisplaySettings();
void SaveCommentDisplaySettings();
void SaveViewDisplaySettings();
void SaveForeignKeyDisplaySettings();

// Conversions of setting texts. A leading number never fails (0 when the
// text does not start with one). The others raise a failure (13 "Type
// mismatch", 6 "Overflow") for a text not of their form.
double LeadingNumber(const QString& text);
bool ConvertToFlag(const QString& text);
int32_t ConvertToWholeNumber(const QString& text);
float ConvertToSingle(const QString& text);
// A single-precision number as its shortest decimal text. Flags are written
// by FlagText (modUtilities.h).
QString SingleText(float value);

// ---- Naming-convention folder ----------------------------------------------

// The naming-convention folder, always ending in a separator; created with
// its default file when missing. Empty when the folder could never be made.
QString GetNamingConventionDirectory();
void MakeNamingConventionDirectory(bool writeDefault);
void MakeDefaultNamingConvention(const QString& folderPath);

// The infrastructure cannot build a naming convention itself: the
// application installs the writer that saves a new default convention as
// "Default Naming Convention.xnc" into the given folder.
using DefaultNamingConventionWriter = std::function<bool(const QString& folderPath)>;
void SetDefaultNamingConventionWriter(DefaultNamingConventionWriter writer);

// ---- Application defaults --------------------------------------------------

// One get and one set per value; a record is copied whole both ways. Before
// LoadApplicationSettings every text is empty, every number 0 and every flag
// false.
QString strDatabaseSchemaFileDirectory();
void setStrDatabaseSchemaFileDirectory(const QString& value);
udtObjectAppearance udtGlobalTableAppearance();
void setUdtGlobalTableAppearance(const udtObjectAppearance& value);
udtObjectAppearance udtGlobalViewAppearance();
void setUdtGlobalViewAppearance(const udtObjectAppearance& value);
udtObjectAppearance udtGlobalCommentAppearance();
void setUdtGlobalCommentAppearance(const udtObjectAppearance& value);
udtObjectAppearance udtGlobalForeignKeyAppearance();
void setUdtGlobalForeignKeyAppearance(const udtObjectAppearance& value);
int32_t lngGlobalUndoRedoLimit();
void setLngGlobalUndoRedoLimit(int32_t value);          // clamped to 0..50
bool blnGlobalDisplayApplicationWarnings();
void setBlnGlobalDisplayApplicationWarnings(bool value);
bool blnGlobalUseCustomNames();
void setBlnGlobalUseCustomNames(bool value);
bool blnGlobalUsePrimaryKeyPrefix();
void setBlnGlobalUsePrimaryKeyPrefix(bool value);
bool blnGlobalAutoAddPrimaryKeyColumn();
void setBlnGlobalAutoAddPrimaryKeyColumn(bool value);
bool blnGlobalMakeIdentityColumn();
void setBlnGlobalMakeIdentityColumn(bool value);
bool blnGlobalAutoAddStringColumn();
void setBlnGlobalAutoAddStringColumn(bool value);
bool blnGlobalResetForeignKeysOnTableDrag();
void setBlnGlobalResetForeignKeysOnTableDrag(bool value);
bool blnGlobalShowExplorerOnLoad();
void setBlnGlobalShowExplorerOnLoad(bool value);
bool blnGlobalCheckOpensWith();
void setBlnGlobalCheckOpensWith(bool value);
// Where a new view writes its joins: 0 in the FROM clause, 1 in the WHERE clause.
int32_t enuGlobalViewJoinLocation();
void setEnuGlobalViewJoinLocation(int32_t value);       // clamped to 0..1
// The web page Report a Bug opens (section General, default empty: the
// item is then disabled).
QString strProblemReportAddress();
void setStrProblemReportAddress(const QString& value);

// Fills the four records with the built-in defaults (of the foreign key's
// record only the back colour); the held values are not touched.
void BuildDefaultApplicationAppearanceStructures(udtObjectAppearance& comment,
                                                 udtObjectAppearance& foreignKey,
                                                 udtObjectAppearance& table,
                                                 udtObjectAppearance& view);
// Copies the held comment, foreign-key, table and view defaults into them.
void GetApplicationAppearanceStructures(udtObjectAppearance& comment,
                                        udtObjectAppearance& foreignKey,
                                        udtObjectAppearance& table,
                                        udtObjectAppearance& view);

// Puts every held value of this module back to its state at program start
// (empty, zero, false; no naming-convention folder). For tests.
void ResetApplicationSettingsState();
