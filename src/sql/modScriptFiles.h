#pragma once
// The file side of script generation: safe file names, the check that a
// path stays inside the output folder and passes no symbolic link, the
// bytes the script files are written in, and the one writer every generated
// file goes through.

#include <QByteArray>
#include <QString>

#include <optional>

struct udtServerConnection;

// The name reduced to a bare file name that is safe on every desktop:
// control characters and / \ : * ? " < > | % & ^ are removed, then blanks
// and dots at both ends. Valid names come back unchanged; a name with
// nothing left gives empty text, which callers treat as no name.
QString SafeFileName(const QString& name);

// True when the path, made absolute and cleaned, lies inside the folder
// (also made absolute and cleaned); the folder itself is not inside.
bool IsPathInsideFolder(const QString& path, const QString& folder);

// The text in Windows-1252, one byte a character, line ends as the text has
// them; nothing when it holds a character the code page lacks (nothing is
// ever written in its place).
std::optional<QByteArray> ToWindows1252(const QString& text);

// The bytes of a script file: Windows-1252 when the code page holds the whole
// text, as the files always were; otherwise UTF-16LE after its byte-order
// mark (FF FE), with unicode set. UTF-16 with its mark is the one Unicode
// form both loaders read without being told: osql, which the batch file
// runs, reads no UTF-8 and has no code-page switch, and sqlcmd recognises
// the mark by itself. UTF-16 also holds every text exactly.
QByteArray ScriptFileBytes(const QString& text, bool* unicode = nullptr);

// The batch that turns QUOTED_IDENTIFIER on, in the form the scripts give
// every batch ("SET QUOTED_IDENTIFIER ON", CR LF, "GO", two CR LF), when the
// code object's text holds a double-quoted identifier; empty otherwise, so
// that a text without one is written as it always was.
QString QuotedIdentifierBatch(const QString& codeObjectSQL);

// The first symbolic link on the way from the folder (itself not looked at)
// down to the path, the path itself included; empty when there is none.
QString SymbolicLinkInPath(const QString& folder, const QString& path);

// A value written into the load-database batch file with control characters
// and % & | < > ^ " removed, so that it can never start a command.
QString CleanBatchFileValue(const QString& value);

// Writes one generated file whole: the text followed by CR LF, as
// ScriptFileBytes gives it (unicode tells which form), replacing the file in
// one step. A path outside the folder, or one that passes a symbolic link
// inside it, is refused. False, with nothing logged, when the file was
// refused or could not be written: failureText names the file and the
// reason.
bool WriteScriptFile(const QString& folder, const QString& path, const QString& text, QString& failureText,
                     bool* unicode = nullptr);

// Why the load-database batch file cannot carry the server or database name
// exactly: one problem line (" - Server name ...", CR LF) per name, empty
// when both arrive as typed. The batch file sets each in a quoted SET line
// (SET "DATABASE=value", every % doubled) and hands it to osql in quotes
// ("%Database%"); inside the quotes & | < > ^ ( ) ! = and blanks are plain
// characters (delayed expansion is off, as cmd starts), so what it cannot
// carry is: a " (it ends the quotes, and what follows would run as a
// command), a control character (a line end ends the command; in a database
// name DatabaseNameProblems refuses it already), and a "\" at the end (osql
// would read "\"" as a quote inside the value).
QString BatchFileNameProblems(const QString& server, const QString& database);

// Every reason the target's names cannot be used as written: what SQL Server
// cannot hold in the database name (DatabaseNameProblems), then what the
// batch file cannot carry; empty when there is none. The target database
// dialog refuses such a target, and a file run reports it before writing.
QString TargetNameProblems(const udtServerConnection& target);

// A value for a quoted SET line of the batch file (SET "NAME=value"): as
// typed, with control characters and " removed (nothing in the quotes can
// carry them) and every % doubled, so that it arrives as typed.
QString BatchFileSetValue(const QString& value);

// A text as one single-quoted word of a POSIX shell script: in apostrophes,
// each apostrophe inside written '\''; control characters removed.
QString ShellQuoted(const QString& text);

// Writes the bytes as the file (atomically), which must lie inside the
// folder and be reached through no symbolic link there (a link to a file, or
// to a folder on the way); false with failureText otherwise.
bool WriteScriptFileBytes(const QString& folder, const QString& path, const QByteArray& bytes, QString& failureText);

// Creates the folders above the given folder that are missing (not the
// folder itself); false with the folder that could not be made and the
// system's reason in failureText.
bool CreateFoldersAbove(const QString& folder, QString& failureText);

// The writer of the generated files' bytes: the system's (SaveFileAtomically)
// unless tests install one that fails as a full disk or a read-only folder
// does.
class IScriptFileWriter {
public:
    virtual ~IScriptFileWriter() = default;
    // Writes the bytes whole in one step; false with the system's reason.
    virtual bool WriteFile(const QString& path, const QByteArray& bytes, QString& reason) = 0;
};

class SystemScriptFileWriter : public IScriptFileWriter {
public:
    bool WriteFile(const QString& path, const QByteArray& bytes, QString& reason) override;
};

// The installed writer (never null; the system's by default).
IScriptFileWriter& ScriptFileWriter();
void InstallScriptFileWriter(IScriptFileWriter* writer);
