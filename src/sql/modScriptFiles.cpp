// Script files: safe names, the output-folder and link checks, the files' bytes and the one file writer.
#include "modScriptFiles.h"

#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "udtDatabaseSchemaProperties.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

using textconstants::CRLF;

namespace {

// The characters 0x80 to 0x9F of Windows-1252 by their Unicode values; 0
// where the code page leaves the byte undefined.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The code page's byte of the character; nothing when it lacks it.
std::optional<char> Windows1252Byte(char16_t character)
{
    // In these ranges the code page and Unicode agree, so é (U+00E9) is simply byte E9.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    // The index is the distance from 0x80: U+2019 stands at index 18 and becomes byte 0x92. A
    // control character such as U+0081 matches no entry and gives nothing.
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252High[i] != 0 && kWindows1252High[i] == character)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

QString CleanedAbsolute(const QString& path)
{
    // Works on the text of the path: "." and ".." are folded away and the file need not exist.
    // Symbolic links are not resolved, so SymbolicLinkInPath has to look for them separately.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

SystemScriptFileWriter g_systemWriter;
// Null means g_systemWriter is used. The pointer is not owned.
IScriptFileWriter* g_installedWriter = nullptr;

} // namespace

QString SafeFileName(const QString& name)
{
    static const QString removed = QStringLiteral("/\\:*?\"<>|%&^");
    QString safe = RemoveControlCharacters(name);
    safe.removeIf([](QChar character) { return removed.contains(character); });
    // Trimming follows the removal, so blanks and dots uncovered by it go too: "*. report ."
    // becomes ". report ." and then "report". Dots inside the name stay. When everything is
    // trimmed, first meets last and the result is empty.
    qsizetype first = 0;
    qsizetype last = safe.size();
    const auto trimmed = [](QChar character) {
        return character == QLatin1Char(' ') || character == QLatin1Char('.');
    };
    while (first < last && trimmed(safe.at(first)))
        ++first;
    while (last > first && trimmed(safe.at(last - 1)))
        --last;
    return safe.mid(first, last - first);
}

bool IsPathInsideFolder(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    QString base = CleanedAbsolute(folder);
    // The closing slash makes the prefix test respect whole folder names: without it "/out2/a.sql"
    // would count as inside "/out". A root folder already ends in one.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString cleaned = CleanedAbsolute(path);
    // The comparison is case-sensitive. The folder itself fails, since "/out" is shorter than
    // "/out/".
    return cleaned.size() > base.size() && cleaned.startsWith(base);
}

std::optional<QByteArray> ToWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // A surrogate, paired or not, is no character of the code page.
    for (const QChar character : text) {
        const std::optional<char> byte = Windows1252Byte(character.unicode());
        // One character without a byte abandons the whole conversion, which makes ScriptFileBytes
        // switch to UTF-16 for the entire file.
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

QByteArray ScriptFileBytes(const QString& text, bool* unicode)
{
    // "€" alone gives the single byte 80, while "Ω" (U+03A9) is missing from the code page and
    // gives FF FE A9 03.
    if (std::optional<QByteArray> bytes = ToWindows1252(text)) {
        if (unicode)
            *unicode = false;
        return *bytes;
    }
    if (unicode)
        *unicode = true;
    // The text's own 16-bit units, low byte first: nothing is converted, so
    // nothing can be lost.
    QByteArray bytes;
    // Two bytes for the mark and two for each 16-bit unit; a surrogate pair passes through as two
    // units.
    bytes.reserve(2 + 2 * text.size());
    bytes.append('\xFF').append('\xFE');
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        bytes.append(static_cast<char>(unit & 0xFF)).append(static_cast<char>(unit >> 8));
    }
    return bytes;
}

QString QuotedIdentifierBatch(const QString& codeObjectSQL)
{
    if (!HoldsDoubleQuotedIdentifier(codeObjectSQL))
        return QString();
    return QStringLiteral("SET QUOTED_IDENTIFIER ON") + CRLF + QStringLiteral("GO") + CRLF + CRLF;
}

QString SymbolicLinkInPath(const QString& folder, const QString& path)
{
    QString base = CleanedAbsolute(folder);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString cleaned = CleanedAbsolute(path);
    // A path outside the folder gives the same empty answer as a path without links, so callers
    // must test IsPathInsideFolder first.
    if (!cleaned.startsWith(base))
        return QString();
    // Each level below the folder, down to the file itself.
    QString level = base;
    // For the folder "/out" and the path "/out/a/b.sql" this looks at "/out/a", then
    // "/out/a/b.sql". A level that does not exist yet is no link, so new files pass.
    for (const QString& part : cleaned.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        level += part;
        if (QFileInfo(level).isSymLink())
            return level;
        level += QLatin1Char('/');
    }
    return QString();
}

QString CleanBatchFileValue(const QString& value)
{
    static const QString removed = QStringLiteral("%&|<>^\"");
    QString cleaned = RemoveControlCharacters(value);
    // The characters are dropped, not escaped, so "A&B 100%" becomes "AB 100"; BatchFileSetValue
    // is the variant that keeps them.
    cleaned.removeIf([](QChar character) { return removed.contains(character); });
    return cleaned;
}

QString BatchFileNameProblems(const QString& server, const QString& database)
{
    QString problems;
    // All faults of one name share a line, joined by "or". The controls switch is off for the
    // database name because TargetNameProblems also runs DatabaseNameProblems, which reports
    // control characters there; with it on, they would be reported twice.
    const auto check = [&problems](const QString& value, const QString& field, bool controls) {
        QStringList held;
        if (value.contains(QLatin1Char('"')))
            held.append(QStringLiteral("a double quote (\")"));
        if (controls && RemoveControlCharacters(value) != value)
            held.append(QStringLiteral("a control character"));
        if (value.endsWith(QLatin1Char('\\')))
            held.append(QStringLiteral("a backslash (\\) at its end"));
        if (!held.isEmpty())
            problems += QStringLiteral(" - ") + field + QStringLiteral(" name cannot hold ")
                        + held.join(QStringLiteral(" or ")) + QStringLiteral(": the load-database batch file cannot carry it")
                        + CRLF;
    };
    check(server, QStringLiteral("Server"), true);
    check(database, QStringLiteral("Database"), false);
    return problems;
}

QString TargetNameProblems(const udtServerConnection& target)
{
    return DatabaseNameProblems(target.strName) + BatchFileNameProblems(target.strServer, target.strName);
}

QString BatchFileSetValue(const QString& value)
{
    QString cleaned = RemoveControlCharacters(value);
    cleaned.remove(QLatin1Char('"'));
    // Inside a batch file %% stands for one plain %, so "50%" is written as "50%%" and arrives as
    // "50%".
    cleaned.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return cleaned;
}

QString ShellQuoted(const QString& text)
{
    QString quoted = RemoveControlCharacters(text);
    // An apostrophe cannot be escaped within single quotes, so the word is closed, an escaped one
    // added and the word reopened: it's becomes 'it'\''s'. Empty text gives '', still one word.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool WriteScriptFile(const QString& folder, const QString& path, const QString& text, QString& failureText,
                     bool* unicode)
{
    // CR LF is added before encoding, so it takes four bytes in a UTF-16 file. The unicode flag is
    // set before the path checks and so tells the form even when the file is then refused.
    return WriteScriptFileBytes(folder, path, ScriptFileBytes(text + CRLF, unicode), failureText);
}

bool WriteScriptFileBytes(const QString& folder, const QString& path, const QByteArray& bytes, QString& failureText)
{
    failureText.clear();
    // Must come before the link check, which finds nothing for a path outside the folder.
    if (!IsPathInsideFolder(path, folder)) {
        failureText = QStringLiteral("The file lies outside the output folder: ") + path;
        return false;
    }
    // A link would carry the file out of the folder the user chose.
    const QString link = SymbolicLinkInPath(folder, path);
    if (!link.isEmpty()) {
        // Both sides are in cleaned absolute form, so equality means the file itself is the link
        // and not a folder on the way.
        const QString which = link == CleanedAbsolute(path) ? QStringLiteral("It") : link;
        failureText = QStringLiteral("The file was not written through a symbolic link: ") + path + CRLF + which
                      + QStringLiteral(" is a link to ") + QFileInfo(link).symLinkTarget()
                      + QStringLiteral("; script files are written only into the output folder itself.");
        return false;
    }
    QString reason;
    // The path checks are done by now, so an installed writer is held to the same rules as the
    // system's.
    if (!ScriptFileWriter().WriteFile(path, bytes, reason)) {
        failureText = QStringLiteral("The file could not be written: ") + path + QStringLiteral(" (") + reason
                      + QLatin1Char(')');
        return false;
    }
    return true;
}

bool CreateFoldersAbove(const QString& folder, QString& failureText)
{
    failureText.clear();
    QString cleaned = QDir::fromNativeSeparators(folder);
    // With a trailing slash, "/a/b/" would yield "/a/b" as the folder above instead of "/a". The
    // size test leaves a lone "/" intact.
    while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    const QString above = QFileInfo(cleaned).absolutePath();
    if (QFileInfo(above).isDir())
        return true;
    std::error_code error;
    // Makes every missing level at once, and the error_code form returns file system errors
    // instead of throwing them.
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(above).toStdString()), error);
    // The result is looked at again, so success means a folder really stands there; if none does
    // and no error was given, the message says "Not a folder".
    if (!error && QFileInfo(above).isDir())
        return true;
    failureText = QStringLiteral("The folder could not be created: ") + above + QStringLiteral(" (")
                  + (error ? QString::fromLocal8Bit(error.message()) : QStringLiteral("Not a folder")) + QLatin1Char(')');
    return false;
}

bool SystemScriptFileWriter::WriteFile(const QString& path, const QByteArray& bytes, QString& reason)
{
    return SaveFileAtomically(path, bytes, &reason);
}

IScriptFileWriter& ScriptFileWriter()
{
    return g_installedWriter ? *g_installedWriter : g_systemWriter;
}

void InstallScriptFileWriter(IScriptFileWriter* writer)
{
    // Null brings the system's writer back. The caller keeps ownership, and the writer must
    // outlive its installation.
    g_installedWriter = writer;
}
