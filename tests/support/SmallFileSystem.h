#pragma once
// A small file system of the test's own (a tmpfs mounted on a folder) that a
// test fills to the last byte, to see what a write does on a full disk.
// Mounting needs the right to mount (root, as the test machines run); where
// it is refused, Mounted() is false and WhyNot() says so for GTEST_SKIP.

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder, int kilobytes = 128) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    options.constData())
            == 0)
            m_mounted = true;
        else
            m_whyNot = std::string("a tmpfs cannot be mounted here: ") + std::strerror(errno);
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& WhyNot() const { return m_whyNot; }
    QString Folder() const { return m_folder; }

    // Takes every byte left, so that the next write finds no room; true
    // when the file system answered "No space left on device".
    bool Fill()
    {
        const QByteArray path = QFile::encodeName(QDir(m_folder).filePath(QStringLiteral(".filler")));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        char block[1024] = {};
        int error = 0;
        for (;;) {
            if (::write(fd, block, sizeof block) < 0) {
                error = errno;
                break;
            }
        }
        // The last part of a block, a byte at a time.
        while (error == ENOSPC && ::write(fd, block, 1) == 1) {
        }
        ::close(fd);
        return error == ENOSPC;
    }

    // Takes every byte but the given room (in whole pages, as the file
    // system gives it), so that a write finds some room and then none.
    bool FillLeaving(qsizetype room)
    {
        const QString keeper = QDir(m_folder).filePath(QStringLiteral(".room"));
        QFile file(keeper);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(room, 'r')) != room || !file.flush())
            return false;
        file.close();
        const bool filled = Fill();
        return QFile::remove(keeper) && filled;
    }

    // Gives the room back.
    void Empty() { QFile::remove(QDir(m_folder).filePath(QStringLiteral(".filler"))); }

    // The files in the folder but the filler (a write's leftovers show here).
    QStringList Files() const
    {
        QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QString m_folder;
    bool m_mounted = false;
    std::string m_whyNot;
};

} // namespace testsupport
