// File and path helpers of modUtilities.

#include "modUtilities.h"

#include "IPromptDialogs.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

namespace {

// The temporary files kept until the program ends; removed with it.
class KeptTemporaryFiles {
public:
    // The single instance is a function-local static, so this runs during normal program exit and
    // deletes whatever RemoveAll has not deleted before.
    ~KeptTemporaryFiles() { RemoveAll(); }
    // Empty paths and paths already kept are ignored, so repeated calls for one file are harmless
    // to the list.
    void Keep(const QString& path)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!path.isEmpty() && !m_paths.contains(path))
            m_paths.append(path);
    }
    // The result of each removal is ignored and the list is emptied regardless, so a file that
    // cannot be deleted is not tried again. The lock is held throughout, and a Keep from another
    // thread waits.
    void RemoveAll()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const QString& path : m_paths)
            QFile::remove(path);
        m_paths.clear();
    }

private:
    // Guards m_paths; Keep and RemoveAll both take it before touching the list.
    std::mutex m_mutex;
    QStringList m_paths;
};

KeptTemporaryFiles& TemporaryFiles()
{
    // Built at the first call, so a program that keeps no temporary file never creates it.
    static KeptTemporaryFiles files;
    return files;
}

constexpr int32_t kPathFileAccessError = 75;
constexpr int32_t kPathNotFound = 76;

// Accepts both kinds of slash and returns the later one: 4 for C:\a/b.txt. Without a separator it
// gives -1, which GetPath tests for and GetFileName turns into position 0, the whole text.
qsizetype LastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// True for folders as well as files; the empty path counts as missing.
bool PathExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(kPathFileAccessError, QStringLiteral("Path/File access error"));
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got when reading stops early, so the error state must be asked,
    // or a truncated file would pass as whole.
    if (file.error() != QFileDevice::NoError)
        RaiseError(kPathFileAccessError, QStringLiteral("Path/File access error"));
    return bytes;
}

// The caller owns regExp and hands it in again for each pattern, so one object serves several
// tests; it is set up anew before every test.
bool Matches(std::unique_ptr<CRegExp>& regExp, const QString& pattern, const QString& text)
{
    InitializeRegularExpression(regExp, pattern, false, true, false, true, false);
    return regExp->Test(text);
}

} // namespace

QString GetPath(const QString& path)
{
    try {
        const qsizetype separator = LastSeparator(path);
        // The separator stays at the end, so a file name can be appended directly, as CanISaveFile
        // does with its folder.
        return separator < 0 ? QString() : path.left(separator + 1);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::GetPath"));
        return QString();
    }
}

QString GetFileName(const QString& path, bool withoutExtension)
{
    QString name;
    try {
        if (path.isEmpty())
            return name;
        name = path.mid(LastSeparator(path) + 1);
        if (withoutExtension) {
            // Only the last extension goes: archive.tar.gz becomes archive.tar. A name such as
            // .profile, whose only dot comes first, becomes empty.
            const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
            if (dot >= 0)
                name.truncate(dot);
        }
        return name;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::GetFileName"));
        return name;
    }
}

// Returns true when the folder is there afterwards, whether it existed or was just created.
// Failures are raised inside and end in one report that names the folder.
bool PreparePath(const QString& folder)
{
    try {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return true;
        if (folder.isEmpty())
            RaiseError(kPathNotFound, QStringLiteral("Path not found"));
        // One level only: the parent must be there already.
        QString cleaned = QDir::fromNativeSeparators(folder);
        // With a trailing slash, absolutePath would return the missing folder itself and not its
        // parent, and the parent test below would fail. The size test keeps a lone "/" intact.
        while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
            cleaned.chop(1);
        const QFileInfo info(cleaned);
        if (!QFileInfo(info.absolutePath()).isDir())
            RaiseError(kPathNotFound, QStringLiteral("Path not found"));
        // An existing folder has already returned above, so something found here is a file or the
        // like that blocks the name.
        if (info.exists() || !QDir().mkdir(cleaned))
            RaiseError(kPathFileAccessError, QStringLiteral("Path/File access error"));
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("modUtilities::PreparePath().  "), true,
                          textconstants::CRLF + textconstants::CRLF + folder);
        return false;
    }
}

// An empty or missing path counts as not read-only. The box appears only when show is set and the
// file is read-only; the result does not depend on it.
bool IsReadOnly(const QString& path, bool show, const QString& extraText, const QString& title)
{
    bool readOnly = false;
    try {
        if (path.isEmpty())
            return false;
        const QFileInfo info(path);
        if (!info.exists())
            return false;
        // As root every file is writable: the missing owner write permission
        // still marks the file read-only.
        readOnly = !info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner);
        if (readOnly && show) {
            QString prompt = path + QStringLiteral("\r\nis a Read-Only file.");
            if (!extraText.isEmpty())
                prompt += QStringLiteral("\r\n\r\n") + extraText;
            MsgBox(prompt, vbExclamation | vbOKOnly, title);
        }
        return readOnly;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::IsReadOnly"));
        // If showing the box fails, the answer already found is still returned.
        return readOnly;
    }
}

// Returns the name with a usable extension, or an empty string when the name or the extension is
// not acceptable. Both are trimmed first.
QString ValidateFilename(const QString& fileName, const QString& extension)
{
    try {
        const QString name = TrimBlanks(fileName);
        const QString ext = TrimBlanks(extension);
        std::unique_ptr<CRegExp> regExp;
        const QString extensionPattern = QStringLiteral("(^\\.[A-Z,a-z,0-9,_]+$)");
        // A name with an extension: dotted parts, none empty, the last without
        // a blank or an underscore. The name this gives passes again.
        if (Matches(regExp, QStringLiteral("^[A-Z,a-z,0-9, ,_]+(\\.[A-Z,a-z,0-9, ,_]+)*\\.[A-Z,a-z,0-9]+$"), name)) {
            // The wanted extension is checked even if the name already has one; it must be a dot
            // followed by at least one permitted character.
            if (!Matches(regExp, extensionPattern, ext))
                return QString();
            // For ".txt", report.txt comes back unchanged, while report.doc has another ending and
            // becomes report.doc.txt: an extension is added, never replaced.
            if (IsSameText(name.right(ext.size()), ext, 1))
                return name;
            return name + ext;
        }
        if (Matches(regExp, QStringLiteral("^([A-Z,a-z,0-9, ,_]+\\.?$)"), name)) {
            if (!Matches(regExp, extensionPattern, ext))
                return QString();
            // The name's own final dot is used, so "report." and ".txt" give report.txt and not
            // two dots in a row.
            if (name.endsWith(QLatin1Char('.')))
                return name + ext.mid(1);
            return name + ext;
        }
        // Neither form fits, for example because of a slash or two dots in a row.
        return QString();
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::ValidateFilename"));
        return QString();
    }
}

int32_t ConfirmFileOverwrite(const QString& path, bool& toAll)
{
    try {
        const QString trimmed = TrimBlanks(path);
        if (!PathExists(trimmed)) {
            // There is nothing to overwrite and nobody was asked, so the yes must not count as an
            // answer for the files that follow.
            toAll = false;
            return vbYes;
        }
        // A local copy, so toAll changes only once the dialog has returned; if it throws, the
        // caller's value stays.
        bool promptToAll = false;
        const int32_t answer = PromptDialogs().ConfirmFileOverwrite(trimmed, promptToAll);
        UserInterface().ProcessEvents();
        toAll = promptToAll;
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::ConfirmFileOverwrite"));
        // A failure counts as cancel, so it cannot lead to an overwrite.
        return vbCancel;
    }
}

// Decides for one file of a batch. The caller keeps toAll and lastAnswer between calls, since an
// answer given for all files is replayed from them without another prompt.
bool CanISaveFile(const QString& folder, const QString& fileName, bool& toAll,
                  int32_t& lastAnswer)
{
    try {
        const QString fullPath = folder + fileName;
        if (toAll) {
            // Yes for all saves everything. After any other answer for all, such as no, new files
            // are still saved and only existing ones are skipped.
            if (lastAnswer == vbYes)
                return true;
            return !PathExists(fullPath);
        }
        lastAnswer = ConfirmFileOverwrite(fullPath, toAll);
        return lastAnswer == vbYes;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CanISaveFile"));
        return false;
    }
}

// A missing file makes the result false, even when both are missing. Both files are read into
// memory whole, so size matters here.
bool CompareFiles(const QString& path1, const QString& path2, bool ignoreWhiteSpace)
{
    try {
        if (!PathExists(path1) || !PathExists(path2))
            return false;
        const QByteArray first = ReadWholeFile(path1);
        const QByteArray second = ReadWholeFile(path2);
        return CompareByteArrays(first, second, ignoreWhiteSpace);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CompareFiles"));
        return false;
    }
}

bool CompareByteArrays(const QByteArray& first, const QByteArray& second, bool ignoreWhiteSpace)
{
    try {
        QByteArray copy1;
        QByteArray copy2;
        // Both inputs are copied by the same rule, so the extra leading byte and any dropped white
        // space affect both sides alike. "a b" and "ab" are equal only with ignoreWhiteSpace.
        CopyByteArray(first, copy1, ignoreWhiteSpace);
        CopyByteArray(second, copy2, ignoreWhiteSpace);
        // Length first, then byte for byte.
        return copy1.size() == copy2.size() && copy1 == copy2;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CompareByteArrays"));
        return false;
    }
}

void CopyByteArray(const QByteArray& source, QByteArray& destination, bool ignoreWhiteSpace)
{
    try {
        // Byte 0 is an unused zero, as in the 1-based lists, so the data starts at position 1 and
        // the size is one more than the bytes kept.
        destination = QByteArray(1, '\0');
        destination.reserve(source.size() + 1);
        for (const char byte : source) {
            // char may be signed; the cast keeps bytes above 127 from turning into negative
            // values.
            if (ignoreWhiteSpace && IsWhiteSpace(static_cast<uint8_t>(byte)))
                continue;
            destination.append(byte);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CopyByteArray"));
    }
}

// Either the whole new content ends up at the path or the old file remains. Nothing is logged
// here: the caller learns of a failure from the return value and, if it passed a pointer, from
// reason, which is left untouched on success.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason)
{
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    try {
        if (path.isEmpty())
            return fail(QStringLiteral("No file name"));
        // Writes to a temporary file that takes the place of the target only in commit; leaving
        // this function without a commit discards it.
        QSaveFile file(path);
        // The system's reason whenever it gave one: a write that stops part
        // way (a disk with a little room) leaves the file's own text at
        // "Unknown error", or no error at all. The file's text is for a
        // refusal of Qt's own (a folder at the path).
        const auto why = [&file](int systemError) {
            return systemError != 0 ? qt_error_string(systemError) : file.errorString();
        };
        // The old file stays whole: the new one is thrown away.
        const auto abandon = [&](int systemError) {
            // Fetched before cancelWriting, which may change the file's own error text.
            const QString reasonText = why(systemError);
            file.cancelWriting();
            return fail(reasonText);
        };
        // Successful calls do not reset errno, so it is cleared before each step; otherwise an old
        // value would be reported as the reason for this one.
        errno = 0;
        if (!file.open(QIODevice::WriteOnly))
            return fail(why(errno));
        errno = 0;
        // A short write counts as a failure just like -1, since part of the content would be
        // missing.
        if (file.write(bytes) != bytes.size())
            return abandon(errno);
        // A small payload is only buffered by write, and a commit whose own
        // write of the buffer fails (a full disk) still answers true: every
        // byte goes to the file here, where a failure can still be told.
        errno = 0;
        if (!file.flush())
            return abandon(errno);
        // A file system that allocates late tells of a full disk at the
        // sync; one that cannot sync (EINVAL) has nothing more to tell.
        errno = 0;
        // Must come before commit: the data has to be on the disk before the new file replaces the
        // old one, or a power loss could leave an incomplete file under the final name.
        if (file.handle() >= 0 && ::fsync(file.handle()) != 0 && errno != EINVAL)
            return abandon(errno);
        errno = 0;
        if (!file.commit())
            return fail(why(errno));
        // commit may return true with an error still recorded on the file, so the error state is
        // asked as well.
        if (file.error() != QFileDevice::NoError)
            return fail(file.errorString());
        return true;
    } catch (...) {
        return fail(QStringLiteral("Unknown error"));
    }
}

// Takes what is needed to notice that a file changed. A missing or unreadable path gives a default
// stamp; stat follows links, so the stamp describes the target.
udtFileStamp FileStampOf(const QString& path)
{
    try {
        struct stat status {};
        if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
            return udtFileStamp();
        udtFileStamp stamp;
        stamp.blnExists = true;
        stamp.lngDevice = static_cast<uint64_t>(status.st_dev);
        // Device and inode tell a replaced file from the old one even if size and time agree, as
        // after a save that renames a new file into place.
        stamp.lngInode = static_cast<uint64_t>(status.st_ino);
        stamp.lngSize = static_cast<int64_t>(status.st_size);
        stamp.lngModifiedSeconds = static_cast<int64_t>(status.st_mtim.tv_sec);
        stamp.lngModifiedNanoseconds = static_cast<int64_t>(status.st_mtim.tv_nsec);
        // The status change time moves on even when a program sets the modification time back.
        stamp.lngStatusChangedSeconds = static_cast<int64_t>(status.st_ctim.tv_sec);
        stamp.lngStatusChangedNanoseconds = static_cast<int64_t>(status.st_ctim.tv_nsec);
        return stamp;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::FileStampOf"));
        return udtFileStamp();
    }
}

void KeepTemporaryFileUntilExit(const QString& path)
{
    try {
        TemporaryFiles().Keep(path);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::KeepTemporaryFileUntilExit"));
    }
}

// May be called before the program ends; files kept later start a new list, which the destructor
// still handles.
void RemoveTemporaryFiles()
{
    try {
        TemporaryFiles().RemoveAll();
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::RemoveTemporaryFiles"));
    }
}
