#pragma once
// Registry information and the document file association.
//
// The registry is a small key store of the current user: a text file in the
// per-user configuration folder ("Tablewright/registry") holding keys with
// named text values. Key paths use "\" between their names and, like value
// names, match without regard to case; the empty value name is the key's
// default value. The program records itself there and registers the `.xtwr`
// document type, which is also registered with the desktop: a MIME type for
// `.xtwr` and a desktop entry in the per-user data folder. Nothing is ever
// written system-wide.

#include <QString>
#include <QStringList>

// The root keys. A key path that exists in the store (as OpenRegistryKey
// gives it) may stand wherever a root key is asked for.
inline const QString HKEY_CLASSES_ROOT = QStringLiteral("HKEY_CLASSES_ROOT");
inline const QString HKEY_CURRENT_USER = QStringLiteral("HKEY_CURRENT_USER");
inline const QString HKEY_LOCAL_MACHINE = QStringLiteral("HKEY_LOCAL_MACHINE");

// Where the key store lives.
QString RegistryStorePath();

bool CreateRegistryKey(const QString& rootKey, const QString& subKey);
bool GetRegistryKeyValue(const QString& rootKey, const QString& subKey, const QString& valueName, QString& value);
bool SetRegistryKeyValue(const QString& rootKey, const QString& subKey, const QString& valueName,
                         const QString& value);
// Opens an existing key: true with its full path in openKey, false (and an
// empty openKey) when the key does not exist.
bool OpenRegistryKey(const QString& rootKey, const QString& subKey, QString& openKey);

bool WriteApplicationInformationToRegistry();
void CreateFileAssociation(bool checkDefaultProgram);
void CheckFileAssociation();

// ---- Desktop registration ---------------------------------------------------

// The document type as the desktop knows it.
QString DocumentMimeType();            // "application/x-tablewright"
QString DesktopEntryName();            // "tablewright.desktop"
QString MimePackagePath();             // $XDG_DATA_HOME/mime/packages/tablewright.xml
QString DesktopEntryPath();            // $XDG_DATA_HOME/applications/tablewright.desktop
// The user's icon folder, $XDG_DATA_HOME/icons.
QString DesktopIconFolder();
// The program's icon of one size in the user's icon theme, which the desktop
// entry and the MIME type name ("tablewright"):
// $XDG_DATA_HOME/icons/hicolor/<size>x<size>/apps/tablewright.png
QString DesktopIconPath(int size);
// True when the user's icon folder holds the program's icons and nothing else
// but the folders on their way: no other file, link or theme. Such a folder
// answers no icon look-up but that of the program's own icon. False when the
// folder is missing or holds none of the program's icons.
bool DesktopIconFolderHoldsOnlyOwnIcons();

// The Exec value of the desktop entry for an executable: the path quoted
// and escaped as desktop entries require, then " %f".
QString DesktopExecCommand(const QString& executablePath);

// Writes the program's icons, the MIME package and the desktop entry of the
// current user (each only when missing or changed); false when one could not
// be written.
// written (when given) is set when either file was written.
bool RegisterDesktopFileType(bool* written = nullptr);
// Tells the desktop that file types changed: refreshes the user's MIME and
// desktop-entry databases with the helper programs that are present, when a
// registration file was written or the user's MIME database does not know
// the document type; otherwise nothing is run. The user's default program
// is left alone.
void NotifyDesktopAssociationChange(bool registrationWritten);

// The helper programs of the desktop (update-mime-database,
// update-desktop-database, xdg-mime), started with fixed argument lists,
// never through a shell. Tests install their own.
class IHelperPrograms {
public:
    virtual ~IHelperPrograms() = default;
    // True when the program can be found.
    virtual bool IsAvailable(const QString& program) = 0;
    // Runs the program and waits for it (a bounded time); its exit code, or
    // -1 when it could not be run or did not finish. Standard output in output.
    virtual int Run(const QString& program, const QStringList& arguments, QString& output) = 0;
};

class SystemHelperPrograms : public IHelperPrograms {
public:
    bool IsAvailable(const QString& program) override;
    int Run(const QString& program, const QStringList& arguments, QString& output) override;
};

// The installed helper programs (never null; the system's by default).
IHelperPrograms& HelperPrograms();
void InstallHelperPrograms(IHelperPrograms* programs);
