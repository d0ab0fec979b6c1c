// The current user's registry key store and the document file association.
#include "modRegistry.h"

#include "App.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace {

// ---- The key store ----------------------------------------------------------

struct RegistryValue {
    QString name;   // empty: the key's default value
    QString data;
};

// Keys are held flat, not as a tree: a sub-key is tied to its parent only by the text of its path.
struct RegistryKey {
    QString path;   // full path from its root, names joined by "\"
    QList<RegistryValue> values;
};

// The whole store in memory. Each registry operation loads its own copy from the file, and one
// that changes something saves the copy back, so a copy must not be kept across calls to other
// operations.
struct RegistryStore {
    QList<RegistryKey> keys;

    qsizetype Find(const QString& path) const
    {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i].path.compare(path, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    // Adds only the key named, without its parents and without checking the names; callers do
    // both. The reference points into the list, so it must not be used after another key is added.
    RegistryKey& FindOrAdd(const QString& path)
    {
        qsizetype index = Find(path);
        if (index < 0) {
            keys.append(RegistryKey{path, {}});
            index = keys.size() - 1;
        }
        return keys[index];
    }
};

// Every stored path begins with one of these names. A root needs no entry of its own in the store
// (see KeyExists).
const QStringList& RootNames()
{
    static const QStringList names = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
                                      QStringLiteral("HKEY_USERS"), QStringLiteral("HKEY_CURRENT_CONFIG")};
    return names;
}

bool IsRootName(const QString& path)
{
    for (const QString& root : RootNames()) {
        if (root.compare(path, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A backslash would split the name in two, and a control character such as a line break would tear
// the "[path]" line, which is written without escapes. A "]" may stay, since LoadStore takes only
// the last character of the line as the closing bracket.
bool IsValidKeyName(const QString& name)
{
    if (name.isEmpty() || name.size() > 255)
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

// Begins with ";", so LoadStore skips it as a comment.
const QString kHeader = QStringLiteral("; Tablewright registry of the current user");

// The counterpart of ParseQuoted: what is written here must read back there unchanged. Line breaks
// are escaped because LoadStore splits the file at line feeds before it looks at quotes. The text
// C:\a is stored as "C:\\a", quotes included.
QString Escape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': escaped += QStringLiteral("\\\\"); break;
        case '"': escaped += QStringLiteral("\\\""); break;
        case '\r': escaped += QStringLiteral("\\r"); break;
        case '\n': escaped += QStringLiteral("\\n"); break;
        case '\t': escaped += QStringLiteral("\\t"); break;
        default:
            // Two hexadecimal digits each time, as ParseQuoted takes exactly two: character 1
            // becomes \x01.
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    escaped += QLatin1Char('"');
    return escaped;
}

// Reads a quoted text at position; false when it is not one.
bool ParseQuoted(const QString& line, qsizetype& position, QString& text)
{
    // On success the position is just past the closing quote, so the caller can check what
    // follows. On failure both the position and the text may be left part way, and the caller must
    // drop them.
    text.clear();
    if (position >= line.size() || line.at(position) != QLatin1Char('"'))
        return false;
    ++position;
    while (position < line.size()) {
        const QChar c = line.at(position++);
        if (c == QLatin1Char('"'))
            return true;
        if (c != QLatin1Char('\\')) {
            text += c;
            continue;
        }
        if (position >= line.size())
            return false;
        const QChar e = line.at(position++);
        switch (e.unicode()) {
        case '\\': text += QLatin1Char('\\'); break;
        case '"': text += QLatin1Char('"'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'x': {
            bool ok = false;
            // Near the end of the line mid() gives fewer than two characters, and a single digit
            // would still convert; the length test refuses it.
            const int code = line.mid(position, 2).toInt(&ok, 16);
            if (!ok || position + 2 > line.size())
                return false;
            text += QChar(code);
            position += 2;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

// Does not return, which lets LoadStore go on after each check as if it had passed, for instance
// using the current key without another null test.
[[noreturn]] void RaiseDamaged(int line)
{
    RaiseError(5, QStringLiteral("The registry file \"%1\" is damaged at line %2; it was left unchanged.")
                      .arg(QDir::toNativeSeparators(RegistryStorePath()))
                      .arg(line));
}

// Reads the store; a missing file is an empty store. A damaged file raises
// an error, so that nothing is ever written over it.
RegistryStore LoadStore()
{
    // Accepted lines are blank lines, ";" comments, "[path]" headers, @="data" for a key's default
    // value and "name"="data" for a named one. Anything else counts as damage.
    RegistryStore store;
    QFile file(RegistryStorePath());
    if (!file.exists())
        return store;
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(75, QStringLiteral("Path/File access error"));
    // A file ending in a line feed gives an empty last piece, which the loop skips like any blank
    // line.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Points into the store's key list. It stays valid because the list grows only at a header
    // line, which sets the pointer anew.
    RegistryKey* current = nullptr;
    int number = 0;
    for (QString line : lines) {
        ++number;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // An empty "[]" fails the length test and falls through to the value checks, which report
        // it as damage.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() > 2) {
            const QString path = line.mid(1, line.size() - 2);
            const QStringList names = path.split(QLatin1Char('\\'));
            if (!IsRootName(names.first()))
                RaiseDamaged(number);
            for (qsizetype i = 1; i < names.size(); ++i) {
                if (!IsValidKeyName(names[i]))
                    RaiseDamaged(number);
            }
            // A header repeated in the file, in whatever case, goes on with the key read earlier
            // instead of making a second one.
            current = &store.FindOrAdd(path);
            continue;
        }
        if (!current)
            RaiseDamaged(number);
        qsizetype position = 0;
        QString name;
        // An empty quoted name is refused, so "@" is the one spelling of the default value.
        if (line.startsWith(QLatin1Char('@')))
            position = 1;
        else if (!ParseQuoted(line, position, name) || name.isEmpty())
            RaiseDamaged(number);
        if (position >= line.size() || line.at(position) != QLatin1Char('='))
            RaiseDamaged(number);
        ++position;
        QString data;
        // Text after the closing quote is damage too, not something to ignore.
        if (!ParseQuoted(line, position, data) || position != line.size())
            RaiseDamaged(number);
        // When a name occurs twice under a key, the later data wins but keeps the earlier place in
        // the list.
        bool replaced = false;
        for (RegistryValue& value : current->values) {
            if (value.name.compare(name, Qt::CaseInsensitive) == 0) {
                value.data = data;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            current->values.append(RegistryValue{name, data});
    }
    return store;
}

// Keys and values go out in list order, so an unchanged store gives the same bytes and
// WriteFileIfChanged can skip the write. A key without values still gets its header line, or it
// would be gone at the next load. Comments found in the file are not kept; only the fixed header
// is written.
QByteArray SerialiseStore(const RegistryStore& store)
{
    QString text = kHeader + QLatin1Char('\n');
    for (const RegistryKey& key : store.keys) {
        text += QStringLiteral("\n[") + key.path + QStringLiteral("]\n");
        for (const RegistryValue& value : key.values) {
            text += value.name.isEmpty() ? QStringLiteral("@") : Escape(value.name);
            text += QLatin1Char('=') + Escape(value.data) + QLatin1Char('\n');
        }
    }
    return text.toUtf8();
}

// Writes a file atomically unless it already holds these bytes; written
// (when given) is set when the file was written.
bool WriteFileIfChanged(const QString& path, const QByteArray& bytes, bool* written = nullptr)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    // Closed before the save replaces the file. A file that is missing, unreadable or different
    // comes this way.
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const bool saved = SaveFileAtomically(path, bytes);
    // The flag is only ever set, not cleared, so several calls can share one and it tells whether
    // any of them wrote.
    if (saved && written)
        *written = true;
    return saved;
}

// Writes the store atomically; false (a refusal) when it cannot be written.
bool SaveStore(const RegistryStore& store)
{
    return WriteFileIfChanged(RegistryStorePath(), SerialiseStore(store));
}

// The full path of a sub-key of a root key (a root name or an existing key);
// false when the root or a name of the sub-key is not acceptable.
bool ResolveKey(const RegistryStore& store, const QString& rootKey, const QString& subKey, QString& path)
{
    // Checks names and builds the path, but does not ask whether the resulting key exists; callers
    // do that with KeyExists or Find. On failure the path is empty.
    path.clear();
    if (rootKey.isEmpty())
        return false;
    // The root may also be a full path, as OpenRegistryKey hands out. Such a key must begin with a
    // root name and be in the store already.
    if (!IsRootName(rootKey)) {
        const QStringList names = rootKey.split(QLatin1Char('\\'));
        if (!IsRootName(names.first()) || store.Find(rootKey) < 0)
            return false;
    }
    path = rootKey;
    if (subKey.isEmpty())
        return true;
    for (const QString& name : subKey.split(QLatin1Char('\\'))) {
        // An empty name is refused, so a sub-key with a leading, trailing or doubled backslash
        // fails. The path is cleared to leave no half-built one behind.
        if (!IsValidKeyName(name)) {
            path.clear();
            return false;
        }
        path += QLatin1Char('\\') + name;
    }
    return true;
}

bool KeyExists(const RegistryStore& store, const QString& path)
{
    return IsRootName(path) || store.Find(path) >= 0;
}

// ---- Desktop registration ---------------------------------------------------

const QString kDocumentTypeKey = QStringLiteral("Tablewright.DatabaseSchemaFile.1");
// Built when the program's static objects are set up, so the App functions used here must work
// before main starts.
const QString kApplicationKey =
    QStringLiteral("Software\\") + App::CompanyName() + QLatin1Char('\\') + App::ProductName();
const QString kUserChoiceKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.xtwr");

QString ExecutablePath()
{
    // Qt knows the program's file path only once an application object exists; without one the
    // path is put together from App.
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                        : App::JoinPath(App::Path(), App::EXEName());
}

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// True when the user's MIME database knows the document type:
// update-mime-database writes one file per type it knows.
bool MimeCacheKnowsDocumentType()
{
    // The slash in the type name makes a folder, so the file looked for is
    // mime/application/x-tablewright.xml under the data folder.
    return QFileInfo(DataHome() + QStringLiteral("/mime/") + DocumentMimeType() + QStringLiteral(".xml")).isFile();
}

QByteArray MimePackage()
{
    // The type must stay the same as in DocumentMimeType and in the desktop entry's MimeType line,
    // and the icon name must match the file name in DesktopIconPath; otherwise the desktop cannot
    // join them.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"application/x-tablewright\">\n"
                             "    <comment>Tablewright File</comment>\n"
                             "    <sub-class-of type=\"application/xml\"/>\n"
                             "    <icon name=\"tablewright\"/>\n"
                             "    <glob pattern=\"*.xtwr\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n");
}

QByteArray DesktopEntry(const QString& executablePath)
{
    // The command comes from DesktopExecCommand already quoted and escaped, with its file
    // placeholder, so it goes in as it is.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Tablewright\n"
                                        "Comment=Design Microsoft SQL Server schemas on a diagram\n"
                                        "Exec=%1\n"
                                        "Icon=tablewright\n"
                                        "MimeType=application/x-tablewright;\n"
                                        "Terminal=false\n"
                                        "Categories=Development;Database;\n")
                             .arg(DesktopExecCommand(executablePath));
    return text.toUtf8();
}


SystemHelperPrograms g_systemPrograms;
// Not owned. Null means the system's own programs are used.
IHelperPrograms* g_installedPrograms = nullptr;

} // namespace

// ---- Registry operations -----------------------------------------------------

QString RegistryStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Tablewright/registry");
}

bool CreateRegistryKey(const QString& rootKey, const QString& subKey)
{
    try {
        RegistryStore store = LoadStore();
        QString path;
        if (!ResolveKey(store, rootKey, subKey, path))
            return false;
        // A key that is already there counts as success, and the file is not touched.
        if (KeyExists(store, path))
            return true;
        // Create the missing keys on the path, outermost first.
        const QStringList names = path.split(QLatin1Char('\\'));
        // The root itself gets no entry. For HKEY_CURRENT_USER\Software\X the loop adds
        // HKEY_CURRENT_USER\Software and then HKEY_CURRENT_USER\Software\X, each only if missing.
        QString partial = names.first();
        for (qsizetype i = 1; i < names.size(); ++i) {
            partial += QLatin1Char('\\') + names[i];
            store.FindOrAdd(partial);
        }
        return SaveStore(store);
    } catch (...) {
        ReportFailure(QStringLiteral("modRegistry::CreateRegistryKey"));
        return false;
    }
}

bool OpenRegistryKey(const QString& rootKey, const QString& subKey, QString& openKey)
{
    // The open key is just its full path, to be passed as the root of later calls. It holds no
    // resource, so there is nothing to close. An empty sub-key opens the root key itself.
    openKey.clear();
    try {
        const RegistryStore store = LoadStore();
        QString path;
        if (!ResolveKey(store, rootKey, subKey, path) || !KeyExists(store, path))
            return false;
        openKey = path;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modRegistry::OpenRegistryKey"));
        return false;
    }
}

bool GetRegistryKeyValue(const QString& rootKey, const QString& subKey, const QString& valueName, QString& value)
{
    value.clear();
    try {
        const RegistryStore store = LoadStore();
        QString path;
        if (!ResolveKey(store, rootKey, subKey, path))
            return false;
        const qsizetype index = store.Find(path);
        if (index < 0)
            return false;
        // An empty value name finds the key's default value. Data that is too long gives false,
        // just like a missing value: 1023 bytes in the local encoding pass, 1024 do not.
        for (const RegistryValue& stored : store.keys[index].values) {
            if (stored.name.compare(valueName, Qt::CaseInsensitive) != 0)
                continue;
            // Read through a 1024-byte buffer: the text and its terminating NUL.
            if (stored.data.toLocal8Bit().size() + 1 > 1024)
                return false;
            value = stored.data;
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("modRegistry::GetRegistryKeyValue"));
        value.clear();
        return false;
    }
}

bool SetRegistryKeyValue(const QString& rootKey, const QString& subKey, const QString& valueName,
                         const QString& value)
{
    try {
        if (!CreateRegistryKey(rootKey, subKey))
            return false;
        // Loaded afresh because CreateRegistryKey saved its own copy of the store; an older copy
        // saved here would drop the keys it had just added.
        RegistryStore store = LoadStore();
        QString path;
        if (!ResolveKey(store, rootKey, subKey, path) || !KeyExists(store, path))
            return false;
        // The key exists by now, but a root key may have no entry yet; it gets one here when a
        // value is set directly on it.
        RegistryKey& key = store.FindOrAdd(path);
        bool replaced = false;
        for (RegistryValue& stored : key.values) {
            if (stored.name.compare(valueName, Qt::CaseInsensitive) == 0) {
                stored.data = value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            key.values.append(RegistryValue{valueName, value});
        return SaveStore(store);
    } catch (...) {
        ReportFailure(QStringLiteral("modRegistry::SetRegistryKeyValue"));
        return false;
    }
}

bool WriteApplicationInformationToRegistry()
{
    bool result = false;
    try {
        LoadStore();   // a damaged store ends the task with one report
        const QString version = QStringLiteral("%1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision());
        QString stored;
        // When nothing is stored the text is empty and so differs from the version, which leads to
        // the writes below. Their result then replaces this one, so a first run is not a failure.
        result = GetRegistryKeyValue(HKEY_LOCAL_MACHINE, kApplicationKey, QStringLiteral("Version"), stored);
        if (!IsSameText(version, stored, 0)) {
            result = SetRegistryKeyValue(HKEY_LOCAL_MACHINE, kApplicationKey, QStringLiteral("Version"), version);
            if (result)
                result = SetRegistryKeyValue(HKEY_LOCAL_MACHINE, kApplicationKey, QStringLiteral("Path"), App::Path());
            if (result)
                result = SetRegistryKeyValue(HKEY_LOCAL_MACHINE, kApplicationKey, QStringLiteral("LastUpdated"),
                                             GeneralDateTimeText(QDateTime::currentDateTime()));
        }
        // Written whether or not the version changed, while Path and LastUpdated stay as they were
        // until it does.
        if (result)
            result = SetRegistryKeyValue(HKEY_LOCAL_MACHINE, kApplicationKey, QStringLiteral("LastRunFrom"), App::Path());
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("modRegistry::WriteApplicationInformationToRegistry"));
        return false;
    }
}

// Writes the registry entries, then the desktop's files, then asks about the default program if
// wanted, and last refreshes the desktop's caches. The results of the single registry writes are
// not looked at, so one refusal does not stop the rest.
void CreateFileAssociation(bool checkDefaultProgram)
{
    try {
        LoadStore();   // a damaged store ends the task with one report
        const QString command = QLatin1Char('"') + ExecutablePath() + QLatin1Char('"');
        const QString classes = kDocumentTypeKey + QLatin1Char('\\');
        // The extension's default value names the document type key; the icon and the commands
        // hang below that key.
        SetRegistryKeyValue(HKEY_CLASSES_ROOT, QStringLiteral(".xtwr"), QString(), kDocumentTypeKey);
        SetRegistryKeyValue(HKEY_CLASSES_ROOT, kDocumentTypeKey, QString(), QStringLiteral("Tablewright File"));
        SetRegistryKeyValue(HKEY_CLASSES_ROOT, classes + QStringLiteral("DefaultIcon"), QString(), command);
        SetRegistryKeyValue(HKEY_CLASSES_ROOT, classes + QStringLiteral("shell\\edit"), QString(), QStringLiteral("&Edit XML"));
        SetRegistryKeyValue(HKEY_CLASSES_ROOT, classes + QStringLiteral("shell\\open"), QString(), QStringLiteral("&Open"));
        SetRegistryKeyValue(HKEY_CLASSES_ROOT, classes + QStringLiteral("shell\\print"), QString(), QStringLiteral("&Print XML"));
        // No arg() follows, so %1 stays in the stored text as the placeholder for the document's
        // path.
        SetRegistryKeyValue(HKEY_CLASSES_ROOT, classes + QStringLiteral("shell\\open\\command"), QString(),
                            command + QStringLiteral(" %1"));
        // Names match without regard to case, so "Edit" finds the "edit" key made above and only
        // the command key is new.
        SetRegistryKeyValue(HKEY_CLASSES_ROOT, classes + QStringLiteral("shell\\Edit\\command"), QString(),
                            QStringLiteral("Notepad.exe \"%1\""));
        SetRegistryKeyValue(HKEY_CLASSES_ROOT, classes + QStringLiteral("shell\\Print\\command"), QString(),
                            QStringLiteral("Notepad.exe /p\"%1\""));
        SetRegistryKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Classes\\") + classes + QStringLiteral("DefaultIcon"),
                            QString(), QString());
        bool registrationWritten = false;
        // Must come before CheckFileAssociation, which offers the desktop entry by name and so
        // needs the entry on disk.
        RegisterDesktopFileType(&registrationWritten);
        if (checkDefaultProgram)
            CheckFileAssociation();
        NotifyDesktopAssociationChange(registrationWritten);
    } catch (...) {
        ReportFailure(QStringLiteral("modRegistry::CreateFileAssociation"));
    }
}

void CheckFileAssociation()
{
    try {
        // The desktop's present choice for the document type; without the
        // helper there is no choice to look at.
        IHelperPrograms& programs = HelperPrograms();
        const QString xdgMime = QStringLiteral("xdg-mime");
        if (!programs.IsAvailable(xdgMime))
            return;
        QString output;
        // Run gives -1 when the helper could not be started or did not finish; like any other
        // failure, that ends the check without a question.
        if (programs.Run(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), DocumentMimeType()}, output) != 0)
            return;
        const QString application = output.trimmed();
        // No answer from the helper, or this program already chosen: there is nothing to ask the
        // user.
        if (application.isEmpty() || IsSameText(application, DesktopEntryName(), 1))
            return;
        const QString prompt = QStringLiteral("Tablewright is not currently the default program used ")
                               + QStringLiteral(" to open the ") + QStringLiteral(".xtwr")
                               + QStringLiteral(" file format.") + QStringLiteral("\r\n\r\n")
                               + QStringLiteral("Would you like TBWR to open this file format by default?");
        if (MsgBox(prompt, vbYesNo | vbQuestion, QStringLiteral("Set Default Application?")) != vbYes)
            return;
        programs.Run(xdgMime, {QStringLiteral("default"), DesktopEntryName(), DocumentMimeType()}, output);
        SetRegistryKeyValue(HKEY_CURRENT_USER, kUserChoiceKey, QStringLiteral("Application"), DesktopEntryName());
    } catch (...) {
        ReportFailure(QStringLiteral("modRegistry::CheckFileAssociation"));
    }
}

// ---- Desktop registration ---------------------------------------------------

QString DocumentMimeType()
{
    return QStringLiteral("application/x-tablewright");
}

QString DesktopEntryName()
{
    return QStringLiteral("tablewright.desktop");
}

QString MimePackagePath()
{
    return DataHome() + QStringLiteral("/mime/packages/tablewright.xml");
}

QString DesktopEntryPath()
{
    return DataHome() + QStringLiteral("/applications/") + DesktopEntryName();
}

// Escapes in two layers, because a desktop entry is read in two steps: first as a string value,
// then as a quoted argument. A path /opt/a$b becomes "/opt/a\$b" after the first loop and
// "/opt/a\\$b" after the second, quotes included.
QString DesktopExecCommand(const QString& executablePath)
{
    // The argument quoted as the Exec key wants it ...
    QString argument = QStringLiteral("\"");
    for (const QChar c : executablePath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            argument += QLatin1Char('\\');
        // A single percent sign starts a field code in an Exec line, so one in the path is
        // doubled.
        if (c == QLatin1Char('%'))
            argument += QLatin1Char('%');
        argument += c;
    }
    argument += QLatin1Char('"');
    // ... then escaped as a desktop-entry string value.
    QString value;
    // This pass also doubles the backslashes the first one added, so one backslash in the path
    // ends up as four. Swapping the loops would give a different, wrong text.
    for (const QChar c : argument) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c;
        }
    }
    // Added after both passes and outside the quotes, so that the launcher sees it as a field code
    // and puts the document's path there.
    return value + QStringLiteral(" %f");
}

QString DesktopIconFolder()
{
    return DataHome() + QStringLiteral("/icons");
}

QString DesktopIconPath(int size)
{
    // Both places of %1 are filled by the one argument: size 48 gives
    // hicolor/48x48/apps/tablewright.png.
    return DesktopIconFolder() + QStringLiteral("/hicolor/%1x%1/apps/tablewright.png").arg(size);
}

bool DesktopIconFolderHoldsOnlyOwnIcons()
{
    try {
        // Walks the whole icon folder and stops with false at the first entry that is not this
        // program's. A missing or empty folder also gives false, because at least one own icon
        // must be found.
        const QString folder = DesktopIconFolder();
        QStringList ownIcons;
        for (const int size : App::ApplicationIconSizes())
            ownIcons.append(DesktopIconPath(size));
        bool ownIconFound = false;
        // Hidden and system entries are listed too, as a foreign file of that sort must also count
        // against the folder.
        QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            const QFileInfo entry = entries.fileInfo();
            // Tested first, since isDir and isFile look through a link to its target.
            if (entry.isSymLink())
                return false;
            if (entry.isDir()) {
                // A folder is accepted only if it leads to one of the own icons. The added slash
                // keeps a folder named 48x4 from passing as the start of 48x48.
                const QString inside = path + QLatin1Char('/');
                if (std::none_of(ownIcons.cbegin(), ownIcons.cend(),
                                 [&inside](const QString& icon) { return icon.startsWith(inside); }))
                    return false;
            } else if (!entry.isFile() || !ownIcons.contains(path)) {
                return false;
            } else {
                ownIconFound = true;
            }
        }
        return ownIconFound;
    } catch (...) {
        ReportFailure(QStringLiteral("modRegistry::DesktopIconFolderHoldsOnlyOwnIcons"), false);
        return false;
    }
}

bool RegisterDesktopFileType(bool* written)
{
    bool wrote = false;
    bool icons = true;
    for (const int size : App::ApplicationIconSizes()) {
        QFile picture(App::ApplicationIconResource(size));
        // The earlier result stands last in the condition on purpose: put first, one failed icon
        // would keep the later ones from being written.
        icons = picture.open(QIODevice::ReadOnly) && WriteFileIfChanged(DesktopIconPath(size), picture.readAll(), &wrote) &&
                icons;
    }
    // Attempted even when an icon failed, as is the desktop entry after it; the return value is
    // true only if every part succeeded.
    const bool mime = WriteFileIfChanged(MimePackagePath(), MimePackage(), &wrote);
    const bool entry = WriteFileIfChanged(DesktopEntryPath(), DesktopEntry(ExecutablePath()), &wrote);
    if (written)
        *written = wrote;
    return icons && mime && entry;
}

// With nothing newly written the caches are still rebuilt while the MIME database lacks the
// document type, so a rebuild that failed or had no helper is tried again at the next call.
void NotifyDesktopAssociationChange(bool registrationWritten)
{
    // Rebuilding the caches rewrites them all: only when there is news.
    if (!registrationWritten && MimeCacheKnowsDocumentType())
        return;
    IHelperPrograms& programs = HelperPrograms();
    struct Helper { QString program; QString folder; };
    const Helper helpers[] = {
        {QStringLiteral("update-mime-database"), DataHome() + QStringLiteral("/mime")},
        {QStringLiteral("update-desktop-database"), DataHome() + QStringLiteral("/applications")},
    };
    for (const Helper& helper : helpers) {
        // Each helper is judged by itself, so a missing one does not keep the other from running.
        if (!programs.IsAvailable(helper.program) || !QFileInfo(helper.folder).isDir())
            continue;
        QString output;
        programs.Run(helper.program, {helper.folder}, output);
    }
}

// ---- Helper programs ---------------------------------------------------------

bool SystemHelperPrograms::IsAvailable(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Blocks the caller until the program ends or a time limit passes. Gives the program's exit code,
// or -1 when it is not found, does not start, does not finish in time or crashes.
int SystemHelperPrograms::Run(const QString& program, const QStringList& arguments, QString& output)
{
    output.clear();
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return -1;
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    // A helper that tries to read input gets end of file at once instead of waiting for it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(5000))
        return -1;
    if (!process.waitForFinished(10000)) {
        // The short wait after the kill lets the process end before the QProcess object is
        // destroyed.
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    // Standard output only; what the program writes to its error channel is not returned.
    output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

IHelperPrograms& HelperPrograms()
{
    return g_installedPrograms ? *g_installedPrograms : g_systemPrograms;
}

// The caller keeps ownership and must leave the object alive while it is installed. Passing null
// goes back to the system's programs.
void InstallHelperPrograms(IHelperPrograms* programs)
{
    g_installedPrograms = programs;
}
