#pragma once
// What another program may do to a file behind the program's back while
// keeping its size and its modification time to the nanosecond (touch -r):
// rename a changed copy over it, rewrite it in place, or change its mode.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

enum class OutsideChange { RenameOver, RewriteInPlace, ChangeMode };

struct OutsideChangeCase {
    const char* what;
    OutsideChange change;
};
inline constexpr OutsideChangeCase kOutsideChanges[] = {
    {"a copy renamed over it", OutsideChange::RenameOver},
    {"rewritten in place", OutsideChange::RewriteInPlace},
    {"its mode changed", OutsideChange::ChangeMode},
};

namespace outsidechange {

inline bool StatusOf(const QString& path, struct stat& status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

// touch -r: the reference's access and modification times, nanoseconds and all.
inline bool CopyTimes(const struct stat& reference, const QString& path)
{
    const timespec times[2] = {reference.st_atim, reference.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

inline bool WriteWhole(const QString& path, const QByteArray& bytes, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

inline bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace outsidechange

// Makes the change; bytes (the same size as the file's) are its new content,
// passed over for a change of mode. The modification time stays as it was.
// A file system that keeps coarse times may give the change the status time
// the file already had; the change is then made again until the system tells
// it apart, as it would any change made a moment later.
inline bool ChangeFromOutside(OutsideChange change, const QString& path, const QByteArray& bytes)
{
    using namespace outsidechange;
    struct stat before {};
    if (!StatusOf(path, before))
        return false;
    if (change == OutsideChange::RenameOver) {
        const QString copy = path + QStringLiteral(".outside");
        return WriteWhole(copy, bytes, O_WRONLY | O_CREAT | O_TRUNC) && CopyTimes(before, copy)
               && ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0;
    }
    // Group read switched: a mode other than the one before.
    const mode_t otherMode = (before.st_mode & 07777) ^ S_IRGRP;
    struct stat after = before;
    while (SameTime(after.st_ctim, before.st_ctim)) {
        const bool made = change == OutsideChange::RewriteInPlace
                              ? WriteWhole(path, bytes, O_WRONLY | O_TRUNC) && CopyTimes(before, path)
                              : ::chmod(QFile::encodeName(path).constData(), otherMode) == 0;
        if (!made || !StatusOf(path, after))
            return false;
    }
    return true;
}

} // namespace testsupport
