// The application settings in the INI file, the naming-convention folder and application defaults.
#include "modApplicationSettings.h"

#include "App.h"
#include "IMainWindowSettings.h"
#include "modINIProfile.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cfloat>
#include <cmath>

namespace {

// Moves the application settings between the INI file and two places in memory: the held defaults
// record and the main window behind MainWindowSettings. A load reads a key as text, converts it
// and stores it; a missing key is written back with its default, so loading also completes the
// file. LoadApplicationSettings and SaveApplicationSettings run the smaller loaders and savers
// inside one write batch that ends with a commit. After a load the naming-convention folder is
// made, and an installed writer fills in its default file. The loaders and savers report failures
// themselves instead of passing exceptions on.
const QString kModule = QStringLiteral("modApplicationSettings::");
// Marks a free recent-file entry. It has to be the same text the main window uses for its tags,
// because the loader compares against it to skip free entries.
const QString kEmpty = QStringLiteral("Empty");
const QString kDefaultNamingConventionFile = QStringLiteral("Default Naming Convention.xnc");
// Characters in the buffer of a profile read. The same constant sizes the string and is passed as
// its length, so the two cannot differ.
const int32_t kBufferSize = 256;

const QString kWindowState = QStringLiteral("WindowState");
const QString kGeneral = QStringLiteral("General");
const QString kDisplay = QStringLiteral("Display");

const QString kDefaultFontName = QStringLiteral("MS Sans Serif");
constexpr float kDefaultFontSize = 10;
// The colour bytes run blue, green, red from the high end: 0xFADAB4 is blue 0xFA, green 0xDA and
// red 0xB4, which makes the light blue of the view colour.
constexpr int32_t kTableBackColor = 0xEFEFEF;    // light grey
constexpr int32_t kViewBackColor = 0xFADAB4;     // light blue
constexpr int32_t kCommentBackColor = 0xD7FFFF;  // pale yellow

// ---- Held application defaults ----------------------------------------------

struct ApplicationDefaults {
    QString strDatabaseSchemaFileDirectory;
    udtObjectAppearance udtGlobalTableAppearance;
    udtObjectAppearance udtGlobalViewAppearance;
    udtObjectAppearance udtGlobalCommentAppearance;
    udtObjectAppearance udtGlobalForeignKeyAppearance;
    // The zeros and falses from here on stand only until a load. The defaults a user gets are the
    // ones LoadGeneralApplicationSettings passes in, such as 20 for this limit.
    int32_t lngGlobalUndoRedoLimit = 0;
    bool blnGlobalDisplayApplicationWarnings = false;
    bool blnGlobalUseCustomNames = false;
    bool blnGlobalUsePrimaryKeyPrefix = false;
    bool blnGlobalAutoAddPrimaryKeyColumn = false;
    bool blnGlobalMakeIdentityColumn = false;
    bool blnGlobalAutoAddStringColumn = false;
    bool blnGlobalResetForeignKeysOnTableDrag = false;
    bool blnGlobalShowExplorerOnLoad = false;
    bool blnGlobalCheckOpensWith = false;
    int32_t enuGlobalViewJoinLocation = 0;
    QString strProblemReportAddress;
};

// The one record behind the accessors. The display loaders write into it directly and do not go
// through the setters.
ApplicationDefaults g_defaults;

// ---- Held by the settings file ----------------------------------------------

QString g_namingConventionDirectory;
bool g_makingDefaultNamingConvention = false;
DefaultNamingConventionWriter g_defaultNamingConventionWriter;
PermissionTemplatesFactory g_permissionTemplatesFactory;

// Builds the name a failure is reported under, for example
// "modApplicationSettings::LoadIniSetting".
QString Prefix(const char* procedure)
{
    return kModule + QLatin1String(procedure);
}

// A decimal number as the conversions accept it: blanks around, a sign, digits
// with an optional point, an optional exponent.
const QRegularExpression& DecimalPattern()
{
    // Anchored at both ends, so " 1.5e3 " matches and captures 1.5e3 while "12abc" is refused.
    // LeadingNumber uses the same number pattern without the end anchor. Being static, the pattern
    // is compiled once.
    static const QRegularExpression pattern(
        QStringLiteral("^[ \\t]*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)[ \\t]*$"));
    return pattern;
}

double ParseDecimal(const QString& text)
{
    const QRegularExpressionMatch match = DecimalPattern().match(text);
    // The code below counts on RaiseError not returning, since without a match there is nothing to
    // capture.
    if (!match.hasMatch())
        RaiseError(13, QStringLiteral("Type mismatch"));
    bool ok = false;
    // The C locale reads the point as the decimal sign whatever the user's regional settings are,
    // so the same file gives the same numbers on every system.
    const double value = QLocale::c().toDouble(match.captured(1), &ok);
    // A text such as 1e999 has the right form but does not fit a double, and ends here as an
    // overflow and not as a type mismatch.
    if (!ok || !std::isfinite(value))
        RaiseError(6, QStringLiteral("Overflow"));
    return value;
}

QString WholeText(int32_t value)
{
    return QString::number(value);
}

// Reads a key and converts its text. A text the conversion refuses is
// reported under the loader's name and the key's default is taken instead,
// so one bad value costs only itself.
template <typename Convert, typename Store>
void LoadConverted(const char* loader, const QString& section, const QString& key,
                   const QString& defaultText, Convert convert, Store store)
{
    QString text;
    // The result needs no check. After a failed read the text is empty, which none of the three
    // conversions accepts, so the default is taken below. When only writing a missing key failed,
    // the text already holds the default.
    LoadIniSetting(section, key, defaultText, text);
    // The type comes from the conversion passed in, so one template serves flags, whole numbers
    // and singles.
    decltype(convert(text)) value{};
    try {
        value = convert(text);
    } catch (...) {
        // The refused text stays in the file for now; a later save of this key replaces it with
        // the held value.
        ReportFailure(Prefix(loader));
        // This runs outside the try, so defaultText must be a text that convert accepts. An
        // exception here would leave the template and end the calling loader before its remaining
        // keys.
        value = convert(defaultText);
    }
    store(value);
}

void LoadFlag(const char* loader, const QString& section, const QString& key, bool defaultValue,
              const std::function<void(bool)>& store)
{
    // The default travels as text because LoadIniSetting writes it to the file as it stands when
    // the key is missing.
    LoadConverted(loader, section, key, FlagText(defaultValue), ConvertToFlag, store);
}

void LoadWhole(const char* loader, const QString& section, const QString& key, int32_t defaultValue,
               const std::function<void(int32_t)>& store)
{
    LoadConverted(loader, section, key, WholeText(defaultValue), ConvertToWholeNumber, store);
}

void LoadSingle(const char* loader, const QString& section, const QString& key, float defaultValue,
                const std::function<void(float)>& store)
{
    LoadConverted(loader, section, key, SingleText(defaultValue), ConvertToSingle, store);
}

void LoadText(const QString& section, const QString& key, const QString& defaultValue, QString& store)
{
    QString text;
    LoadIniSetting(section, key, defaultValue, text);
    store = text;
}

// The display keys of one kind, each stored into the held record at once.
// The key names are the kind's name followed by the field's word, except the
// icon and optional switches ("Display" + kind + "Icon").
void LoadAppearance(const char* loader, const QString& kind, udtObjectAppearance& held,
                    const udtObjectAppearance& builtIn, bool withOptional)
{
    // For the kind "Table" the keys are TableFontName, TableFontSize, TableFontColor,
    // TableBackColor, DisplayTableIcon and DisplayTableOptional. Defaults come from builtIn and
    // results go to held.
    LoadText(kDisplay, kind + QStringLiteral("FontName"), builtIn.strFontName, held.strFontName);
    LoadSingle(loader, kDisplay, kind + QStringLiteral("FontSize"), builtIn.sngFontSize,
               [&](float v) { held.sngFontSize = v; });
    LoadWhole(loader, kDisplay, kind + QStringLiteral("FontColor"), builtIn.lngFontColor,
              [&](int32_t v) { held.lngFontColor = v; });
    LoadWhole(loader, kDisplay, kind + QStringLiteral("BackColor"), builtIn.lngBackColor,
              [&](int32_t v) { held.lngBackColor = v; });
    LoadFlag(loader, kDisplay, QStringLiteral("Display") + kind + QStringLiteral("Icon"), builtIn.blnDisplayIcon,
             [&](bool v) { held.blnDisplayIcon = v; });
    // Only the table calls pass true. For views and comments the key is neither read nor written,
    // and the held field keeps its value.
    if (withOptional)
        LoadFlag(loader, kDisplay, QStringLiteral("Display") + kind + QStringLiteral("Optional"),
                 builtIn.blnDisplayOptional, [&](bool v) { held.blnDisplayOptional = v; });
}

void SaveAppearance(const QString& kind, const udtObjectAppearance& held, bool withOptional)
{
    // The key names must match those in LoadAppearance. If one differed, the next load would not
    // find the saved value and would take the built-in one.
    SaveIniSetting(kDisplay, kind + QStringLiteral("FontName"), held.strFontName);
    SaveIniSetting(kDisplay, kind + QStringLiteral("FontSize"), SingleText(held.sngFontSize));
    SaveIniSetting(kDisplay, kind + QStringLiteral("FontColor"), WholeText(held.lngFontColor));
    SaveIniSetting(kDisplay, kind + QStringLiteral("BackColor"), WholeText(held.lngBackColor));
    SaveIniSetting(kDisplay, QStringLiteral("Display") + kind + QStringLiteral("Icon"), FlagText(held.blnDisplayIcon));
    if (withOptional)
        SaveIniSetting(kDisplay, QStringLiteral("Display") + kind + QStringLiteral("Optional"),
                       FlagText(held.blnDisplayOptional));
}

// Fills all four records on construction, so a loader can declare one as const and take the kind
// it needs.
struct BuiltInAppearances {
    udtObjectAppearance comment, foreignKey, table, view;
    BuiltInAppearances() { BuildDefaultApplicationAppearanceStructures(comment, foreignKey, table, view); }
};

// Shared by the loader and the saver so that both use the same names, "RecentFile1" to
// "RecentFile4".
QString RecentFileKey(int index)
{
    return QStringLiteral("RecentFile") + QString::number(index);
}

} // namespace

// ---- Conversions --------------------------------------------------------------

double LeadingNumber(const QString& text)
{
    // Text after the number is dropped and not refused: "120 px" gives 120 and "px" gives 0.
    // Window positions are read this way, so a damaged value there raises no error.
    static const QRegularExpression pattern(
        QStringLiteral("^[ \\t]*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(match.captured(1), &ok);
    return ok && std::isfinite(value) ? value : 0;
}

bool ConvertToFlag(const QString& text)
{
    // The words are tried before the number: "true" and "-1" give true, "0" gives false, and "yes"
    // is neither and ends as a type mismatch in ParseDecimal.
    const QString trimmed = text.trimmed();
    if (QString::compare(trimmed, QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (QString::compare(trimmed, QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return ParseDecimal(text) != 0;
}

int32_t ConvertToWholeNumber(const QString& text)
{
    // Halves round to the even neighbour.
    const double rounded = std::nearbyint(ParseDecimal(text));
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after
    // rounding, so 2147483647.4 passes and 2147483647.5, which becomes 2147483648, is refused. It
    // has to come before the cast, because casting a double outside the range of int32_t is
    // undefined.
    if (rounded < double(INT32_MIN) || rounded > double(INT32_MAX))
        RaiseError(6, QStringLiteral("Overflow"));
    return int32_t(rounded);
}

float ConvertToSingle(const QString& text)
{
    const double value = ParseDecimal(text);
    // Tested while still a double: 1e39 is a valid double but lies above FLT_MAX, about 3.4e38.
    if (std::fabs(value) > double(FLT_MAX))
        RaiseError(6, QStringLiteral("Overflow"));
    return float(value);
}

QString SingleText(float value)
{
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same float, in
    // any locale with a point: 10 gives "10" and 8.25 gives "8.25". The fixed format keeps
    // exponents out of the file.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QString::number(double(value), 'g', 7);
    // to_chars adds no terminating NUL, so the length has to come from result.ptr.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// ---- INI primitives -------------------------------------------------------------

namespace {

// The settings file could not be written.
void ReportSettingsWriteFailure(const QString& path)
{
    // The system's reason, when the file itself could not be written.
    const QString reason = ProfileWriteFailureReason();
    WriteLog(QStringLiteral("Error saving settings to ini file!\r\n"
                            "Make sure you have file write permissions to:\r\n") + path
                 + (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reason),
             true);
}

// Every key a load or save writes goes to the file in one write at its end.
void CommitSettingsBatch(CProfileWriteBatch& batch)
{
    // Callers commit explicitly, while the batch is still in scope, because the result is needed
    // to report a failed write.
    if (!batch.Commit())
        ReportSettingsWriteFailure(GetINIFilePath());
}

} // namespace

QString GetINIFilePath()
{
    // Reads, writes and batches all take the path from here, so they work on the same file in the
    // program folder.
    return App::JoinPath(App::Path(), App::SettingsFileName());
}

bool LoadIniSetting(const QString& section, const QString& key,
                    const std::optional<QString>& defaultValue, QString& value)
{
    value = QString();
    try {
        // Filled with NULs, so the search for the end finds one wherever the read stops writing.
        QString buffer(kBufferSize, QChar(0));
        // No default is passed to the read. A count of 0 then tells that the key is missing or
        // empty, and the default is applied below, where it can also be written to the file.
        const int32_t count = GetPrivateProfileString(section, key, std::nullopt, buffer, kBufferSize,
                                                      GetINIFilePath());
        const qsizetype end = buffer.indexOf(QChar(0));
        value = end < 0 ? buffer : buffer.left(end);
        // A NUL inside the value ends it; the blanks before it are those a
        // line loses at its end, so the saved value reads back as itself.
        if (end >= 0 && end < count)
            value = TrimBlanksAndTabs(value);
        // A value the file holds with a NUL first reads as empty, as an
        // absent or empty one does, and takes the default as they do: a
        // save writes the value read, and the next load reads that again.
        if (count == 0 || value.isEmpty()) {
            // The caller gets the default whether or not the write succeeds. The returned result
            // is that of the write and does not tell whether the key was found.
            value = defaultValue ? *defaultValue : QString();
            return SaveIniSetting(section, key, defaultValue);
        }
        return true;
    } catch (...) {
        // After an exception the caller gets an empty text and false, not the default. Callers
        // that ignore the result must be able to handle an empty text.
        value = QString();
        ReportFailure(Prefix("LoadIniSetting"));
        return false;
    }
}

bool SaveIniSetting(const QString& section, const std::optional<QString>& key,
                    const std::optional<QString>& value)
{
    try {
        const QString path = GetINIFilePath();
        // A refused write and an exception are both reported in this function, so callers may
        // ignore the result, as the savers below do.
        if (WritePrivateProfileString(section, key, value, path))
            return true;
        ReportSettingsWriteFailure(path);
        return false;
    } catch (...) {
        ReportFailure(Prefix("SaveIniSetting"));
        return false;
    }
}

bool GetINISectionKeys(const QString& section, QString& keys)
{
    keys = QString();
    try {
        QString buffer(kBufferSize, QLatin1Char(' '));
        // Passing no key asks for the names of the section's keys instead of a value. The whole
        // list has to fit into kBufferSize characters.
        GetPrivateProfileString(section, std::nullopt, std::nullopt, buffer, kBufferSize, GetINIFilePath());
        keys = SuperTrim(buffer);
        // False stands for a section without keys as well as for a failure; only the failure is
        // reported.
        return !keys.isEmpty();
    } catch (...) {
        keys = QString();
        ReportFailure(Prefix("GetINISectionKeys"));
        return false;
    }
}

// ---- Loading ----------------------------------------------------------------------

void SetPermissionTemplatesFactory(PermissionTemplatesFactory factory)
{
    // Needed before LoadApplicationSettings, the one place that calls it. Without a factory, and
    // with no object from the caller, the permission step of a load is skipped.
    g_permissionTemplatesFactory = std::move(factory);
}

void LoadApplicationSettings(std::unique_ptr<IPermissionTemplatesINI>& permissions)
{
    try {
        // An object the caller already holds is kept. A new one goes back through the reference,
        // so the caller owns it and can hand it to SaveApplicationSettings later.
        if (!permissions && g_permissionTemplatesFactory)
            permissions = g_permissionTemplatesFactory();
        {
            // The inner block ends the batch before the folder step below, which may call the
            // installed writer.
            CProfileWriteBatch batch(GetINIFilePath());
            LoadGeneralApplicationSettings();
            LoadApplicationDisplaySettings();
            if (permissions)
                permissions->LoadPermissionsFromINIFile();
            CommitSettingsBatch(batch);
        }
        MakeNamingConventionDirectory(true);
    } catch (...) {
        ReportFailure(Prefix("LoadApplicationSettings"));
    }
}

void LoadGeneralApplicationSettings()
{
    try {
        // The two helpers catch their own failures, so a problem with the window or the recent
        // files does not keep the keys below from being loaded.
        LoadMainWindowStateSettings();
        LoadFileApplicationSettings();

        const char* loader = "LoadGeneralApplicationSettings";
        LoadFlag(loader, kGeneral, QStringLiteral("ShowStatusBar"), true,
                 [](bool v) { MainWindowSettings().ShowHideStatusBar(v); });
        // A number that converts can still fail the range check in the setter. The setter then
        // reports it and keeps the held limit.
        LoadWhole(loader, kGeneral, QStringLiteral("UndoRedoLimit"), 20, setLngGlobalUndoRedoLimit);
        LoadFlag(loader, kGeneral, QStringLiteral("DisplayApplicationWarnings"), true,
                 setBlnGlobalDisplayApplicationWarnings);
        LoadFlag(loader, kGeneral, QStringLiteral("UseCustomNames"), false, setBlnGlobalUseCustomNames);
        LoadFlag(loader, kGeneral, QStringLiteral("ShowExplorerOnLoad"), true, setBlnGlobalShowExplorerOnLoad);
        LoadFlag(loader, kGeneral, QStringLiteral("UsePrimaryKeyPrefix"), true, setBlnGlobalUsePrimaryKeyPrefix);
        // The key and the field differ in name: AutoAddIntegerColumn is held as
        // blnGlobalAutoAddPrimaryKeyColumn. The saver uses the same pair, and changing the key on
        // one side would cut the two apart.
        LoadFlag(loader, kGeneral, QStringLiteral("AutoAddIntegerColumn"), true,
                 setBlnGlobalAutoAddPrimaryKeyColumn);
        LoadFlag(loader, kGeneral, QStringLiteral("MakeIdentityColumn"), false, setBlnGlobalMakeIdentityColumn);
        LoadFlag(loader, kGeneral, QStringLiteral("AutoAddStringColumn"), true, setBlnGlobalAutoAddStringColumn);
        LoadFlag(loader, kGeneral, QStringLiteral("ResetForeignKeysOnTableDrag"), true,
                 setBlnGlobalResetForeignKeysOnTableDrag);
        LoadWhole(loader, kGeneral, QStringLiteral("ViewJoinLocation"), 1, setEnuGlobalViewJoinLocation);
        LoadFlag(loader, kGeneral, QStringLiteral("CheckOpensWith"), true, setBlnGlobalCheckOpensWith);
        LoadText(kGeneral, QStringLiteral("ProblemReportAddress"), QString(), g_defaults.strProblemReportAddress);
    } catch (...) {
        ReportFailure(Prefix("LoadGeneralApplicationSettings"));
    }
}

namespace {

// A window position or size as stored: the text's leading number, or 0 when
// it does not fit a single (written back as "inf", it would read as 0 next time).
float LeadingSingle(const QString& text)
{
    const float value = float(LeadingNumber(text));
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

void LoadMainWindowStateSettings()
{
    try {
        IMainWindowSettings& window = MainWindowSettings();
        QString text;
        // The window's present values serve as defaults, so with a new file the window keeps its
        // geometry and the file records it. The same holds for the three reads that follow.
        LoadIniSetting(kWindowState, QStringLiteral("WindowTop"), SingleText(window.Top()), text);
        window.setTop(LeadingSingle(text));
        LoadIniSetting(kWindowState, QStringLiteral("WindowLeft"), SingleText(window.Left()), text);
        window.setLeft(LeadingSingle(text));
        LoadIniSetting(kWindowState, QStringLiteral("WindowHeight"), SingleText(window.Height()), text);
        window.setHeight(LeadingSingle(text));
        LoadIniSetting(kWindowState, QStringLiteral("WindowWidth"), SingleText(window.Width()), text);
        window.setWidth(LeadingSingle(text));
        LoadIniSetting(kWindowState, QStringLiteral("WindowState"), QStringLiteral("0"), text);
        // Only maximised is restored. A stored 1, minimised, becomes 0 like any other number, so
        // the window does not come up minimised.
        window.setWindowState(LeadingNumber(text) == 2 ? 2 : 0);
    } catch (...) {
        ReportFailure(Prefix("LoadMainWindowStateSettings"));
    }
}

void LoadFileApplicationSettings()
{
    try {
        // The document folder is always the program folder: a stored folder
        // that differs is replaced and the file corrected at once.
        const QString programFolder = App::Path();
        QString folder;
        LoadIniSetting(kGeneral, QStringLiteral("DatabaseSchemaFileDirectory"), programFolder, folder);
        setStrDatabaseSchemaFileDirectory(folder);
        // With a new file the default is already programFolder and nothing is rewritten. After the
        // program has been moved, the file still names the old folder, and both the held value and
        // the file are put right here.
        if (strDatabaseSchemaFileDirectory() != programFolder) {
            setStrDatabaseSchemaFileDirectory(programFolder);
            SaveIniSetting(kGeneral, QStringLiteral("DatabaseSchemaFileDirectory"), programFolder);
        }

        // From 4 up to 1, so that entry 1 ends on top.
        for (int index = 4; index >= 1; --index) {
            QString path;
            LoadIniSetting(kGeneral, RecentFileKey(index), kEmpty, path);
            // Each add puts its path on top, so adding entries 4, 3, 2 and 1 in turn leaves them
            // as 1, 2, 3, 4. A file that no longer exists is ignored by the add, and the entries
            // around it close up.
            if (!IsSameText(path, kEmpty, 0))
                MainWindowSettings().AddRecentFileToMenu(path);
        }
    } catch (...) {
        ReportFailure(Prefix("LoadFileApplicationSettings"));
    }
}

void LoadApplicationDisplaySettings()
{
    try {
        // The four loaders catch their own failures, so one that fails does not stop the next.
        LoadTableDisplaySettings();
        LoadViewDisplaySettings();
        LoadCommentDisplaySettings();
        LoadForeignKeyDisplaySettings();
    } catch (...) {
        ReportFailure(Prefix("LoadApplicationDisplaySettings"));
    }
}

void LoadTableDisplaySettings()
{
    try {
        // Defaults come from freshly built records and not from the held ones, so a missing key
        // gives the built-in value even when a different one is held from an earlier load.
        const BuiltInAppearances builtIn;
        LoadAppearance("LoadTableDisplaySettings", QStringLiteral("Table"), g_defaults.udtGlobalTableAppearance,
                       builtIn.table, true);
    } catch (...) {
        ReportFailure(Prefix("LoadTableDisplaySettings"));
    }
}

void LoadViewDisplaySettings()
{
    try {
        const BuiltInAppearances builtIn;
        LoadAppearance("LoadViewDisplaySettings", QStringLiteral("View"), g_defaults.udtGlobalViewAppearance,
                       builtIn.view, false);
    } catch (...) {
        ReportFailure(Prefix("LoadViewDisplaySettings"));
    }
}

void LoadCommentDisplaySettings()
{
    try {
        const BuiltInAppearances builtIn;
        LoadAppearance("LoadCommentDisplaySettings", QStringLiteral("Comment"),
                       g_defaults.udtGlobalCommentAppearance, builtIn.comment, false);
    } catch (...) {
        ReportFailure(Prefix("LoadCommentDisplaySettings"));
    }
}

void LoadForeignKeyDisplaySettings()
{
    try {
        // The back colour is the only part of the foreign-key appearance kept in the file. The
        // other fields of that record are neither loaded nor saved.
        LoadWhole("LoadForeignKeyDisplaySettings", kDisplay, QStringLiteral("ForeignKeyBackColor"), 0,
                  [](int32_t v) { g_defaults.udtGlobalForeignKeyAppearance.lngBackColor = v; });
    } catch (...) {
        ReportFailure(Prefix("LoadForeignKeyDisplaySettings"));
    }
}

// ---- Saving -------------------------------------------------------------------------

void SaveApplicationSettings(IPermissionTemplatesINI* permissions)
{
    try {
        CProfileWriteBatch batch(GetINIFilePath());
        SaveGeneralApplicationSettings();
        SaveApplicationDisplaySettings();
        // With a null pointer the permission entries are not written.
        if (permissions)
            permissions->SavePermissionsToINIFile();
        CommitSettingsBatch(batch);
    } catch (...) {
        ReportFailure(Prefix("SaveApplicationSettings"));
    }
}

void SaveGeneralApplicationSettings()
{
    try {
        // Writes the keys that LoadGeneralApplicationSettings and its two helpers read. A setting
        // added to one side only would not survive a restart.
        SaveMainWindowStateSettings();
        SaveIniSetting(kGeneral, QStringLiteral("DatabaseSchemaFileDirectory"), strDatabaseSchemaFileDirectory());
        IMainWindowSettings& window = MainWindowSettings();
        // All four entries are written, free ones as "Empty", so that paths from an earlier,
        // longer list do not stay behind in the file.
        for (int index = 1; index <= 4; ++index)
            SaveIniSetting(kGeneral, RecentFileKey(index), window.RecentFileTag(int16_t(index)));
        SaveIniSetting(kGeneral, QStringLiteral("ShowStatusBar"), FlagText(window.blnStatusBarVisible()));
        SaveIniSetting(kGeneral, QStringLiteral("UndoRedoLimit"), WholeText(lngGlobalUndoRedoLimit()));
        SaveIniSetting(kGeneral, QStringLiteral("DisplayApplicationWarnings"),
                       FlagText(blnGlobalDisplayApplicationWarnings()));
        SaveIniSetting(kGeneral, QStringLiteral("UseCustomNames"), FlagText(blnGlobalUseCustomNames()));
        SaveIniSetting(kGeneral, QStringLiteral("ShowExplorerOnLoad"), FlagText(blnGlobalShowExplorerOnLoad()));
        SaveIniSetting(kGeneral, QStringLiteral("UsePrimaryKeyPrefix"), FlagText(blnGlobalUsePrimaryKeyPrefix()));
        SaveIniSetting(kGeneral, QStringLiteral("AutoAddIntegerColumn"),
                       FlagText(blnGlobalAutoAddPrimaryKeyColumn()));
        SaveIniSetting(kGeneral, QStringLiteral("AutoAddStringColumn"), FlagText(blnGlobalAutoAddStringColumn()));
        SaveIniSetting(kGeneral, QStringLiteral("MakeIdentityColumn"), FlagText(blnGlobalMakeIdentityColumn()));
        SaveIniSetting(kGeneral, QStringLiteral("ResetForeignKeysOnTableDrag"),
                       FlagText(blnGlobalResetForeignKeysOnTableDrag()));
        SaveIniSetting(kGeneral, QStringLiteral("ViewJoinLocation"), WholeText(enuGlobalViewJoinLocation()));
        SaveIniSetting(kGeneral, QStringLiteral("CheckOpensWith"), FlagText(blnGlobalCheckOpensWith()));
        SaveIniSetting(kGeneral, QStringLiteral("ProblemReportAddress"), strProblemReportAddress());
    } catch (...) {
        ReportFailure(Prefix("SaveGeneralApplicationSettings"));
    }
}

void SaveMainWindowStateSettings()
{
    try {
        IMainWindowSettings& window = MainWindowSettings();
        const int32_t state = window.WindowState();
        // Position and size are saved only in the normal state. Those of a maximised or minimised
        // window are not the ones to go back to, so the file keeps the values of the last save in
        // the normal state.
        if (state == 0) {
            SaveIniSetting(kWindowState, QStringLiteral("WindowTop"), SingleText(window.Top()));
            SaveIniSetting(kWindowState, QStringLiteral("WindowLeft"), SingleText(window.Left()));
            SaveIniSetting(kWindowState, QStringLiteral("WindowHeight"), SingleText(window.Height()));
            SaveIniSetting(kWindowState, QStringLiteral("WindowWidth"), SingleText(window.Width()));
        }
        // State 2 writes this key alone, state 0 writes it after the four above, and state 1
        // writes nothing, which leaves the state of an earlier save in the file.
        if (state != 1)
            SaveIniSetting(kWindowState, QStringLiteral("WindowState"), WholeText(state));
    } catch (...) {
        ReportFailure(Prefix("SaveMainWindowStateSettings"));
    }
}

void SaveApplicationDisplaySettings()
{
    try {
        // As with loading, each saver reports its own failure and the others still run.
        SaveCommentDisplaySettings();
        SaveForeignKeyDisplaySettings();
        SaveTableDisplaySettings();
        SaveViewDisplaySettings();
    } catch (...) {
        ReportFailure(Prefix("SaveApplicationDisplaySettings"));
    }
}

void SaveTableDisplaySettings()
{
    try {
        // The last argument has to agree with the one in LoadTableDisplaySettings, or
        // DisplayTableOptional would be read but not saved.
        SaveAppearance(QStringLiteral("Table"), g_defaults.udtGlobalTableAppearance, true);
    } catch (...) {
        ReportFailure(Prefix("SaveTableDisplaySettings"));
    }
}

void SaveCommentDisplaySettings()
{
    try {
        SaveAppearance(QStringLiteral("Comment"), g_defaults.udtGlobalCommentAppearance, false);
    } catch (...) {
        ReportFailure(Prefix("SaveCommentDisplaySettings"));
    }
}

void SaveViewDisplaySettings()
{
    try {
        SaveAppearance(QStringLiteral("View"), g_defaults.udtGlobalViewAppearance, false);
    } catch (...) {
        ReportFailure(Prefix("SaveViewDisplaySettings"));
    }
}

void SaveForeignKeyDisplaySettings()
{
    try {
        SaveIniSetting(kDisplay, QStringLiteral("ForeignKeyBackColor"),
                       WholeText(g_defaults.udtGlobalForeignKeyAppearance.lngBackColor));
    } catch (...) {
        ReportFailure(Prefix("SaveForeignKeyDisplaySettings"));
    }
}

// ---- Naming-convention folder ---------------------------------------------------

void SetDefaultNamingConventionWriter(DefaultNamingConventionWriter writer)
{
    // Best installed before the first load or folder request. Until then the folder is made
    // without its default file; since the file is looked for on each request, a later
    // GetNamingConventionDirectory makes up for it.
    g_defaultNamingConventionWriter = std::move(writer);
}

QString GetNamingConventionDirectory()
{
    try {
        // The folder is tested on each call, because it can be deleted while the program runs. It
        // is then made again, along with its default file.
        if (!g_namingConventionDirectory.isEmpty() && QFileInfo(g_namingConventionDirectory).isDir())
            MakeDefaultNamingConvention(g_namingConventionDirectory);
        else
            MakeNamingConventionDirectory(true);
        // When the folder could not be made, the failure has been reported and this is still the
        // earlier path, or an empty text if there was none.
        return g_namingConventionDirectory;
    } catch (...) {
        ReportFailure(Prefix("GetNamingConventionDirectory"));
        return g_namingConventionDirectory;
    }
}

void MakeNamingConventionDirectory(bool writeDefault)
{
    try {
        // The held path ends in a slash, and callers of GetNamingConventionDirectory get it in
        // that form.
        const QString folder = App::JoinPath(App::Path(), QStringLiteral("NamingConventions")) + QLatin1Char('/');
        // mkpath also makes missing parent folders. Raising the error here skips the assignment
        // below, so a folder that could not be made is not remembered.
        if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
            RaiseError(75, QStringLiteral("Path/File access error"));
        g_namingConventionDirectory = folder;
        if (writeDefault)
            MakeDefaultNamingConvention(folder);
    } catch (...) {
        ReportFailure(Prefix("MakeNamingConventionDirectory"));
    }
}

void MakeDefaultNamingConvention(const QString& folderPath)
{
    if (g_makingDefaultNamingConvention)
        return;
    g_makingDefaultNamingConvention = true;
    // Clears the flag on every way out of the function. If it stayed set, later calls would return
    // at the first test and the default file would not be written again.
    struct ClearGuard {
        ~ClearGuard() { g_makingDefaultNamingConvention = false; }
    } clearGuard;
    // A default file that exists is left alone, so changes made to it are kept.
    try {
        // The writer saves through the naming convention, which asks for the
        // folder again; the guard makes that inner request return at once.
        if (QFileInfo(folderPath).isDir()
            && !QFileInfo::exists(App::JoinPath(folderPath, kDefaultNamingConventionFile))
            && g_defaultNamingConventionWriter)
            g_defaultNamingConventionWriter(folderPath);
    } catch (...) {
        ReportFailure(Prefix("MakeDefaultNamingConvention"));
    }
}

// ---- Application defaults -----------------------------------------------------------

QString strProblemReportAddress()
{
    return g_defaults.strProblemReportAddress;
}

void setStrProblemReportAddress(const QString& value)
{
    g_defaults.strProblemReportAddress = value;
}

QString strDatabaseSchemaFileDirectory()
{
    try {
        return g_defaults.strDatabaseSchemaFileDirectory;
    } catch (...) {
        ReportFailure(Prefix("strDatabaseSchemaFileDirectory::Get"));
        return QString();
    }
}

void setStrDatabaseSchemaFileDirectory(const QString& value)
{
    try {
        g_defaults.strDatabaseSchemaFileDirectory = value;
    } catch (...) {
        ReportFailure(Prefix("strDatabaseSchemaFileDirectory::Let"));
    }
}

// The name argument serves as the function's name, as the field in g_defaults and, through #name,
// as the text of the failure report, so a field and its accessor can be renamed only together. The
// getter returns a copy: changing it has no effect until it is passed to the setter.
#define TW_APPEARANCE_ACCESSORS(name, setter)                                  \
    udtObjectAppearance name()                                                 \
    {                                                                          \
        try {                                                                  \
            return g_defaults.name;                                            \
        } catch (...) {                                                        \
            ReportFailure(Prefix(#name "::Get"));                              \
            return udtObjectAppearance();                                      \
        }                                                                      \
    }                                                                          \
    void setter(const udtObjectAppearance& value)                              \
    {                                                                          \
        try {                                                                  \
            g_defaults.name = value;                                           \
        } catch (...) {                                                        \
            ReportFailure(Prefix(#name "::Let"));                              \
        }                                                                      \
    }

// Each use expands to two whole function definitions, so no semicolon follows.
TW_APPEARANCE_ACCESSORS(udtGlobalTableAppearance, setUdtGlobalTableAppearance)
TW_APPEARANCE_ACCESSORS(udtGlobalViewAppearance, setUdtGlobalViewAppearance)
TW_APPEARANCE_ACCESSORS(udtGlobalCommentAppearance, setUdtGlobalCommentAppearance)
TW_APPEARANCE_ACCESSORS(udtGlobalForeignKeyAppearance, setUdtGlobalForeignKeyAppearance)
#undef TW_APPEARANCE_ACCESSORS

int32_t lngGlobalUndoRedoLimit()
{
    return g_defaults.lngGlobalUndoRedoLimit;
}

void setLngGlobalUndoRedoLimit(int32_t value)
{
    try {
        // Stands before the assignment, so a value the check refuses leaves the old limit in
        // place.
        RangeCheck(value, 0, 50, true, true, false);
        g_defaults.lngGlobalUndoRedoLimit = value;
    } catch (...) {
        ReportFailure(Prefix("lngGlobalUndoRedoLimit::Let"));
    }
}

int32_t enuGlobalViewJoinLocation()
{
    return g_defaults.enuGlobalViewJoinLocation;
}

void setEnuGlobalViewJoinLocation(int32_t value)
{
    try {
        // The codes 0 and 1 are the ones accepted; a refused value is reported and the held one
        // stays.
        RangeCheck(value, 0, 1, true, true, false);
        g_defaults.enuGlobalViewJoinLocation = value;
    } catch (...) {
        ReportFailure(Prefix("enuGlobalViewJoinLocation::Let"));
    }
}

// These have neither a range check nor a try block, since both values of a bool are valid and
// copying one cannot throw.
#define TW_FLAG_ACCESSORS(name, setter)                                        \
    bool name() { return g_defaults.name; }                                    \
    void setter(bool value) { g_defaults.name = value; }

TW_FLAG_ACCESSORS(blnGlobalDisplayApplicationWarnings, setBlnGlobalDisplayApplicationWarnings)
TW_FLAG_ACCESSORS(blnGlobalUseCustomNames, setBlnGlobalUseCustomNames)
TW_FLAG_ACCESSORS(blnGlobalUsePrimaryKeyPrefix, setBlnGlobalUsePrimaryKeyPrefix)
TW_FLAG_ACCESSORS(blnGlobalAutoAddPrimaryKeyColumn, setBlnGlobalAutoAddPrimaryKeyColumn)
TW_FLAG_ACCESSORS(blnGlobalMakeIdentityColumn, setBlnGlobalMakeIdentityColumn)
TW_FLAG_ACCESSORS(blnGlobalAutoAddStringColumn, setBlnGlobalAutoAddStringColumn)
TW_FLAG_ACCESSORS(blnGlobalResetForeignKeysOnTableDrag, setBlnGlobalResetForeignKeysOnTableDrag)
TW_FLAG_ACCESSORS(blnGlobalShowExplorerOnLoad, setBlnGlobalShowExplorerOnLoad)
TW_FLAG_ACCESSORS(blnGlobalCheckOpensWith, setBlnGlobalCheckOpensWith)
#undef TW_FLAG_ACCESSORS

void BuildDefaultApplicationAppearanceStructures(udtObjectAppearance& comment,
                                                 udtObjectAppearance& foreignKey,
                                                 udtObjectAppearance& table,
                                                 udtObjectAppearance& view)
{
    try {
        comment.strFontName = kDefaultFontName;
        comment.sngFontSize = kDefaultFontSize;
        comment.lngFontColor = 0;
        comment.lngBackColor = kCommentBackColor;
        comment.blnDisplayIcon = false;
        comment.blnDisplayOptional = false;

        // Nothing else is set for a foreign key, so its other fields keep whatever the caller's
        // record held before.
        foreignKey.lngBackColor = 0;

        table.strFontName = kDefaultFontName;
        table.sngFontSize = kDefaultFontSize;
        table.lngFontColor = 0;
        table.lngBackColor = kTableBackColor;
        table.blnDisplayIcon = true;
        table.blnDisplayOptional = false;

        view.strFontName = kDefaultFontName;
        view.sngFontSize = kDefaultFontSize;
        view.lngFontColor = 0;
        view.lngBackColor = kViewBackColor;
        view.blnDisplayIcon = true;
        view.blnDisplayOptional = false;
    } catch (...) {
        ReportFailure(Prefix("BuildDefaultApplicationAppearanceStructures"));
    }
}

void GetApplicationAppearanceStructures(udtObjectAppearance& comment,
                                        udtObjectAppearance& foreignKey,
                                        udtObjectAppearance& table,
                                        udtObjectAppearance& view)
{
    try {
        // The order is comment, foreignKey, table, view, as in
        // BuildDefaultApplicationAppearanceStructures. All four have the same type, so swapped
        // arguments would compile without complaint. The caller gets copies, and changes go back
        // through the setters.
        comment = g_defaults.udtGlobalCommentAppearance;
        foreignKey = g_defaults.udtGlobalForeignKeyAppearance;
        table = g_defaults.udtGlobalTableAppearance;
        view = g_defaults.udtGlobalViewAppearance;
    } catch (...) {
        ReportFailure(Prefix("GetApplicationAppearanceStructures"));
    }
}

void ResetApplicationSettingsState()
{
    // Goes back to the zeros of the record and not to the built-in defaults, which come only with
    // the next load. The installed writer and the permission factory stay in place.
    g_defaults = ApplicationDefaults();
    g_namingConventionDirectory.clear();
    g_makingDefaultNamingConvention = false;
}
