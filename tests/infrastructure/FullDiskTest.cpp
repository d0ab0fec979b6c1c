// Writes onto a full disk: the old file stays whole and the system's reason is told.

#include "App.h"
#include "modApplicationSettings.h"
#include "modINIProfile.h"
#include "modUtilities.h"

#include "TestSupport.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>

namespace {

// Under the 16 KB that a write may only buffer, and above it.
struct FullDiskSize {
    const char* what;
    // Size of both the old and the new content, so the old file was itself written by the path
    // under test.
    qsizetype bytes;
};
constexpr FullDiskSize kFullDiskSizes[] = {{"under 16 KB", 10000}, {"over 16 KB", 40000}};

// Gives every test a small file system of its own, mounted inside a temporary folder, so a disk
// can really run full without touching the machine's. The tests share one cycle: save while there
// is room, fill the disk, try to write, check the old bytes and the folder's file list, then empty
// the disk and remove the file for the next round.
class FullDisk : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_disk = std::make_unique<testsupport::SmallFileSystem>(m_dir.filePath(QStringLiteral("disk")));
        // Where mounting is not possible the test is skipped, not failed. A skip in SetUp keeps
        // the body from running, while TearDown still runs.
        if (!m_disk->Mounted())
            GTEST_SKIP() << m_disk->WhyNot();
    }
    // The disk goes before the folder that holds its mount point. The members are declared in that
    // order too, since C++ destroys them in reverse.
    void TearDown() override { m_disk.reset(); }

    QString OnDisk(const QString& name) const { return QDir(m_disk->Folder()).filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::SmallFileSystem> m_disk;
};

TEST_F(FullDisk, AnAtomicSaveFailsWithTheSystemsReasonAndKeepsTheOldFile)
{
    for (const FullDiskSize& size : kFullDiskSizes) {
        SCOPED_TRACE(size.what);
        const QString path = OnDisk(QStringLiteral("file.txt"));
        // Old content is all 'o' and new content all 'n', so a partly replaced file would show in
        // the comparison.
        const QByteArray old(size.bytes, 'o');
        ASSERT_TRUE(SaveFileAtomically(path, old));
        // Filled only after the old file is in place, as the old file needs its own room first.
        ASSERT_TRUE(m_disk->Fill());

        QString reason;
        EXPECT_FALSE(SaveFileAtomically(path, QByteArray(size.bytes, 'n'), &reason));
        EXPECT_EQ(reason, qt_error_string(ENOSPC));
        EXPECT_EQ(testsupport::ReadFile(path), old);
        EXPECT_EQ(m_disk->Files(), QStringList{QStringLiteral("file.txt")});   // no half-written copy beside it

        m_disk->Empty();
        // Shows that the failure leaves no lasting state: the same save goes through once there is
        // room.
        EXPECT_TRUE(SaveFileAtomically(path, QByteArray(size.bytes, 'n'), &reason));
        EXPECT_EQ(testsupport::ReadFile(path), QByteArray(size.bytes, 'n'));
        QFile::remove(path);
    }
}

// A disk with a little room takes the first part of the file and then no
// more: the reason is still the system's, whether the write was buffered or not.
TEST_F(FullDisk, AnAtomicSaveOntoADiskWithALittleRoomGivesTheSystemsReason)
{
    struct Room {
        const char* what;
        qsizetype bytes;
        // Bytes left free on the disk. It is smaller than the new content in each case, for
        // example 4096 against 10000, so the write starts and then runs out.
        qsizetype room;
    };
    const Room cases[] = {
        {"under 16 KB with a page of room", 10000, 4096},
        {"under 16 KB with two pages of room", 14000, 8192},
        {"over 16 KB with two pages of room", 40000, 8192},
    };
    for (const Room& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = OnDisk(QStringLiteral("file.txt"));
        // Small in every case, because it only has to be there to be kept.
        const QByteArray old(1000, 'o');
        ASSERT_TRUE(SaveFileAtomically(path, old));
        ASSERT_TRUE(m_disk->FillLeaving(c.room));

        QString reason;
        EXPECT_FALSE(SaveFileAtomically(path, QByteArray(c.bytes, 'n'), &reason));
        EXPECT_EQ(reason.toStdString(), qt_error_string(ENOSPC).toStdString());
        EXPECT_EQ(testsupport::ReadFile(path), old);
        EXPECT_EQ(m_disk->Files(), QStringList{QStringLiteral("file.txt")});
        m_disk->Empty();
        QFile::remove(path);
    }
}

TEST_F(FullDisk, TheSettingsFileIsKeptAndTheMessageNamesItAndTheReason)
{
    const QByteArray home = qgetenv("TABLEWRIGHT_HOME");
    // The guard puts the variable back even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&] { qputenv("TABLEWRIGHT_HOME", home); });
    qputenv("TABLEWRIGHT_HOME", QFile::encodeName(m_disk->Folder()));
    const QString path = GetINIFilePath();
    // Stops the test unless the settings path really lies on the small disk; otherwise the writes
    // below would go to another settings file.
    ASSERT_TRUE(path.startsWith(m_disk->Folder()));
    for (const FullDiskSize& size : kFullDiskSizes) {
        SCOPED_TRACE(size.what);
        // The boxes are counted anew for each size, so those of the round before must go.
        ui().Clear();
        QByteArray old = "[General]\nUndoRedoLimit=5\n[Filler]\n";
        // Pads the file with keys named after its current length, which keeps them distinct: the
        // header is 35 bytes, so the first is Key35, and its 17 bytes make the next Key52.
        while (old.size() < size.bytes)
            old += "Key" + QByteArray::number(old.size()) + "=some value\n";
        ASSERT_TRUE(testsupport::WriteFile(path, old));
        ASSERT_TRUE(m_disk->Fill());

        // One key at a time, and a batch of keys written at its end.
        EXPECT_FALSE(SaveIniSetting(QStringLiteral("General"), QStringLiteral("UndoRedoLimit"), QStringLiteral("7")));
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Error saving settings to ini file!\r\n"
                                                              "Make sure you have file write permissions to:\r\n")
                                                   + path + QStringLiteral("\r\n\r\n") + qt_error_string(ENOSPC));
        {
            CProfileWriteBatch batch(path);
            // Returns true on a full disk because the batch only collects the change; the failure
            // comes out at Commit.
            EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("General"), QStringLiteral("UndoRedoLimit"),
                                                  QStringLiteral("8"), path));
            EXPECT_FALSE(batch.Commit());
            EXPECT_EQ(ProfileWriteFailureReason(), qt_error_string(ENOSPC));
        }
        EXPECT_EQ(testsupport::ReadFile(path), old);
        EXPECT_EQ(m_disk->Files(), QStringList{QFileInfo(path).fileName()});

        // With room again, the next write succeeds and forgets the reason.
        m_disk->Empty();
        EXPECT_TRUE(SaveIniSetting(QStringLiteral("General"), QStringLiteral("UndoRedoLimit"), QStringLiteral("7")));
        EXPECT_EQ(ProfileWriteFailureReason(), QString());
        QFile::remove(path);
    }
}

} // namespace
