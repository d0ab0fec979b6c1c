// File and path helpers.

#include "IPromptDialogs.h"
#include "modUtilities.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Checks the helpers that take paths apart, validate file names, prepare folders, ask before
// overwriting and compare file contents. A test writes the files it needs into the fixture's
// temporary folder, calls the helper directly, and then reads what a user would have seen from two
// recorders. Messages are found in ui().messageBoxes, where they add up over a test; the overwrite
// question is found in HeadlessPrompts(), which answers from a queue filled beforehand and notes
// the paths it was asked about. Answers must therefore be queued before the call, and the prompt
// recorder is cleared around every test so that none leak into the next.
class FileHelpers : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        HeadlessPrompts().Clear();
        // A fatal failure here makes googletest pass over the test body, so no test runs against a
        // folder that does not exist.
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { HeadlessPrompts().Clear(); }

    QString Path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Ends in a slash because CanISaveFile gets folder and file name as two arguments.
    QString Folder() const { return m_dir.path() + QLatin1Char('/'); }
    // Uses EXPECT because a function that returns a value cannot hold an ASSERT; after a failed
    // write the test is marked failed but runs on.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Path(name);
        EXPECT_TRUE(testsupport::WriteFile(path, bytes));
        return path;
    }

    QTemporaryDir m_dir;
};

// Both kinds of slash end a folder, and the folder keeps its last one: "/mixed\\sep/file.txt"
// gives "/mixed\\sep/" and "file.txt". The bare name loses only what follows the last dot, that
// dot included, so "a.b.c" gives "a.b" and ".cfg" gives nothing.
TEST_F(FileHelpers, GetFileNameAndGetPathTakePathsApart)
{
    struct Case { const char* path; const char* name; const char* bare; const char* folder; };
    const Case cases[] = {
        {"C:\\Data\\Shop.xtwr", "Shop.xtwr", "Shop", "C:\\Data\\"},
        {"/home/u/Shop.xtwr", "Shop.xtwr", "Shop", "/home/u/"},
        {"C:\\Data\\", "", "", "C:\\Data\\"},
        {"Shop.xtwr", "Shop.xtwr", "Shop", ""},
        {"a.b.c", "a.b.c", "a.b", ""},
        {".cfg", ".cfg", "", ""},
        {"/x/noext", "noext", "noext", "/x/"},
        {"/mixed\\sep/file.txt", "file.txt", "file", "/mixed\\sep/"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(GetFileName(path, false), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(GetFileName(path, true), QString::fromUtf8(c.bare)) << c.path;
        EXPECT_EQ(GetPath(path), QString::fromUtf8(c.folder)) << c.path;
    }
}

// An empty result means the name was refused. The extension is added unless the name already ends
// in it in either case, so "notes.txt" becomes "notes.txt.xnc" while "Shop.XNC" stays. A closing
// dot is absorbed when it is the name's only one ("a." gives "a.xnc"), but "a.b." is refused. An
// underscore is refused just in the last part: "a.b_c" fails and "a.b_c.d" passes.
TEST_F(FileHelpers, ValidateFilenameAcceptsPlainNamesAndAddsTheExtension)
{
    struct Case { const char* name; const char* extension; const char* expected; };
    const Case cases[] = {
        {"Shop", ".xnc", "Shop.xnc"},
        {"Shop.", ".xnc", "Shop.xnc"},
        {"Shop.XNC", ".xnc", "Shop.XNC"},                 // already there, other case
        {"notes.txt", ".xnc", "notes.txt.xnc"},
        {"m.D", ".xnc", "m.D.xnc"},                       // one letter after the dot
        {"m.D.xnc", ".xnc", "m.D.xnc"},
        {"a.b.c", ".xnc", "a.b.c.xnc"},
        {"v1.my_part.sql", ".xnc", "v1.my_part.sql.xnc"},
        {"a.b_c.d", ".xnc", "a.b_c.d.xnc"},
        {".hidden", ".xnc", ""},                          // no empty part
        {"a.", ".xnc", "a.xnc"},
        {"a.b.", ".xnc", ""},
        {"  My Names  ", ".xnc", "My Names.xnc"},         // outer blanks go, inner stays
        {"a,b", ".xnc", "a,b.xnc"},                       // a comma counts as a letter
        {"under_score", ".xnc", "under_score.xnc"},
        {"Shop", "  .xnc ", "Shop.xnc"},
        {"my-file", ".xnc", ""},
        {"a..b", ".xnc", ""},
        {"a.b_c", ".xnc", ""},                            // underscore in the extension part
        {"C:\\Data\\Shop", ".xnc", ""},
        {"/tmp/Shop", ".xnc", ""},
        {"D:Shop", ".xnc", ""},
        {"Caf\xc3\xa9", ".xnc", ""},                      // accented letter
        {"Shop", "xnc", ""},                              // extension without its dot
        {"notes.txt", "xnc", ""},
        {"Shop", ".x-c", ""},
        {"", ".xnc", ""},
        {"Shop\n", ".xnc", ""},
        {"Shop.xnc\n", ".xnc", ""},
    };
    // The second call holds for refused names too: their result is empty, and an empty name is
    // refused again.
    for (const Case& c : cases) {
        const QString validated = ValidateFilename(QString::fromUtf8(c.name), QString::fromUtf8(c.extension));
        EXPECT_EQ(validated, QString::fromUtf8(c.expected)) << c.name << " + " << c.extension;
        // A validated name passes again unchanged (a convention's copy takes
        // a stored name without validating it again).
        EXPECT_EQ(ValidateFilename(validated, QString::fromUtf8(c.extension)), validated)
            << c.name << " + " << c.extension;
    }
    // Refusals are silent; the caller learns of them from the empty result alone.
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FileHelpers, PreparePathMakesOneLevelAndReportsTheRest)
{
    EXPECT_TRUE(PreparePath(m_dir.path()));
    EXPECT_TRUE(PreparePath(Folder()));
    EXPECT_TRUE(ui().messageBoxes.empty());

    // The parent exists here, so the one missing level is created, and the closing slash does no
    // harm.
    const QString fresh = Path(QStringLiteral("fresh"));
    EXPECT_TRUE(PreparePath(fresh + QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(fresh).isDir());

    // Two levels are missing. Just one would be made, so the call fails and nothing appears at the
    // full path.
    const QString deep = Path(QStringLiteral("missing/deeper"));
    EXPECT_FALSE(PreparePath(deep));
    EXPECT_FALSE(QFileInfo(deep).exists());
    // ASSERT, because the next lines index the first box and must not run on an empty list.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modUtilities::PreparePath().  Error#")));
    // Only the two ends of the message are compared; the error number and text between them depend
    // on the system.
    EXPECT_TRUE(ui().messageBoxes[0].prompt.endsWith(QStringLiteral("\r\n\r\n") + deep));

    const QString file = Write(QStringLiteral("plain.txt"), "x");
    EXPECT_FALSE(PreparePath(file));
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_FALSE(PreparePath(QString()));
    // The count covers the whole test: one box for the two missing levels, one for the plain file
    // in the way, one for the empty path.
    EXPECT_EQ(ui().messageBoxes.size(), 3u);
}

TEST_F(FileHelpers, IsReadOnlyTellsAndWarns)
{
    // Warnings are switched on for these three calls, so the empty list afterwards shows that an
    // empty path, an absent file and a writable file raise no message.
    EXPECT_FALSE(IsReadOnly(QString(), true));
    EXPECT_FALSE(IsReadOnly(Path(QStringLiteral("absent.xtwr")), true));
    const QString writable = Write(QStringLiteral("w.xtwr"), "data");
    EXPECT_FALSE(IsReadOnly(writable, true));
    EXPECT_TRUE(ui().messageBoxes.empty());

    const QString locked = Write(QStringLiteral("r.sql"), "data");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_TRUE(IsReadOnly(locked, false));
    EXPECT_TRUE(ui().messageBoxes.empty());

    // The third argument is added to the message after a blank line. When it is empty, as in the
    // next call, the blank line goes as well and the text ends at "Read-Only file."
    EXPECT_TRUE(IsReadOnly(locked, true, QStringLiteral("Generate SQL Canceled."),
                           QStringLiteral("Generate SQL Error")));
    EXPECT_TRUE(IsReadOnly(locked, true, QString(), QStringLiteral("Save Error")));
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              locked + QStringLiteral("\r\nis a Read-Only file.\r\n\r\nGenerate SQL Canceled."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Generate SQL Error"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbExclamation | vbOKOnly);
    EXPECT_EQ(ui().messageBoxes[1].prompt, locked + QStringLiteral("\r\nis a Read-Only file."));
    EXPECT_EQ(ui().messageBoxes[1].title, QStringLiteral("Save Error"));
    // Write permission is given back before the temporary folder is cleared, since Windows does
    // not delete a file marked read-only.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(FileHelpers, ConfirmFileOverwriteAsksOnlyForExistingFiles)
{
    // Starts as true so that false after the call proves the flag was reset, even though no
    // question was asked.
    bool toAll = true;
    EXPECT_EQ(ConfirmFileOverwrite(Path(QStringLiteral("new.sql")), toAll), vbYes);
    EXPECT_FALSE(toAll);
    EXPECT_TRUE(HeadlessPrompts().overwritePaths.isEmpty());

    const QString existing = Write(QStringLiteral("old.sql"), "x");
    HeadlessPrompts().queuedOverwriteAnswers = {{vbNo, true}};
    // The blanks around the path are trimmed before the file is looked up; the prompt then records
    // the bare path.
    EXPECT_EQ(ConfirmFileOverwrite(QStringLiteral("  ") + existing + QStringLiteral(" "), toAll),
              vbNo);
    EXPECT_TRUE(toAll);
    EXPECT_EQ(HeadlessPrompts().overwritePaths, QStringList{existing});

    // Without an answer the prompt counts as cancelled.
    EXPECT_EQ(ConfirmFileOverwrite(existing, toAll), vbCancel);
    // The single queued answer was used up by the call before, and the flag it had set to true
    // does not survive the cancel.
    EXPECT_FALSE(toAll);
}

// The flag and the last answer are both input and output: the caller hands the same two variables
// to each call of a batch, and they decide whether the next existing file is asked about.
TEST_F(FileHelpers, CanISaveFileKeepsTheBatchAnswers)
{
    const QString existing = QStringLiteral("exists.sql");
    Write(existing, "x");
    const QString fresh = QStringLiteral("fresh.sql");

    // Yes to All lets every later file through without a question.
    bool toAll = false;
    int32_t lastAnswer = 0;
    HeadlessPrompts().queuedOverwriteAnswers = {{vbYes, true}};
    EXPECT_TRUE(CanISaveFile(Folder(), existing, toAll, lastAnswer));
    EXPECT_TRUE(toAll);
    EXPECT_EQ(lastAnswer, vbYes);
    // The queue is empty now, so a second question would come back as Cancel and fail this line.
    EXPECT_TRUE(CanISaveFile(Folder(), existing, toAll, lastAnswer));
    EXPECT_EQ(HeadlessPrompts().overwritePaths.size(), 1);

    // No to All skips existing files, still writes new ones.
    toAll = true;
    // Sets by hand the state that a No to All answer leaves behind.
    lastAnswer = vbNo;
    EXPECT_FALSE(CanISaveFile(Folder(), existing, toAll, lastAnswer));
    EXPECT_TRUE(CanISaveFile(Folder(), fresh, toAll, lastAnswer));
    // The new file must not turn the stored answer into Yes, or the next existing file would be
    // overwritten without a question.
    EXPECT_EQ(lastAnswer, vbNo);
    EXPECT_TRUE(toAll);
    EXPECT_EQ(HeadlessPrompts().overwritePaths.size(), 1);

    // One at a time: a new file needs no question, No and Cancel refuse.
    toAll = false;
    EXPECT_TRUE(CanISaveFile(Folder(), fresh, toAll, lastAnswer));
    // Went in as vbNo from the batch above; without the to-all flag a new file sets it to Yes.
    EXPECT_EQ(lastAnswer, vbYes);
    HeadlessPrompts().queuedOverwriteAnswers = {{vbNo, false}, {vbCancel, false}};
    EXPECT_FALSE(CanISaveFile(Folder(), existing, toAll, lastAnswer));
    EXPECT_EQ(lastAnswer, vbNo);
    EXPECT_FALSE(CanISaveFile(Folder(), existing, toAll, lastAnswer));
    EXPECT_EQ(lastAnswer, vbCancel);
    EXPECT_FALSE(toAll);
}

TEST_F(FileHelpers, CompareFilesComparesBytes)
{
    const QString a = Write(QStringLiteral("a.xnc"), "<a>\r\n\t<b x=\"1\"/>\r\n</a>\r\n");
    const QString b = Write(QStringLiteral("b.xnc"), "<a>  <b  x=\"1\"/></a>");
    const QString ab = Write(QStringLiteral("ab"), "AB");
    const QString ba = Write(QStringLiteral("ba"), "BA");
    const QString ab2 = Write(QStringLiteral("ab2"), "AB");
    const QString empty1 = Write(QStringLiteral("e1"), QByteArray());
    const QString empty2 = Write(QStringLiteral("e2"), QByteArray());
    // The literal is split because "\x08B" would be read as one hex escape. With white space
    // ignored, the bytes A0 and 08 are dropped and "AB" is left.
    const QString nbsp = Write(QStringLiteral("nbsp"), QByteArray("A\xa0\x08" "B"));

    struct Case { QString first; QString second; bool ignore; bool same; };
    const Case cases[] = {
        {a, b, true, true},
        {a, b, false, false},
        {ab, ba, false, false},          // same bytes in another order
        {ab, ba, true, false},
        {ab, ab2, false, true},
        {empty1, empty2, false, true},   // two empty files are the same
        {empty1, ab, false, false},
        {ab, empty1, true, false},
        {nbsp, ab, true, true},
        {nbsp, ab, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareFiles(c.first, c.second, c.ignore), c.same)
            << c.first.toStdString() << " vs " << c.second.toStdString();
    EXPECT_TRUE(ui().messageBoxes.empty());

    // An absent file on either side simply compares as different, with no message, unlike one that
    // is there but cannot be read.
    EXPECT_FALSE(CompareFiles(Path(QStringLiteral("absent")), ab, false));
    EXPECT_FALSE(CompareFiles(ab, Path(QStringLiteral("absent")), false));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FileHelpers, CompareFilesHandlesFilesOfSeveralMegabytes)
{
    // Large enough that a running byte sum would pass the 32-bit range.
    QByteArray big(9 * 1024 * 1024, '\xff');
    // The sum for such a file would be 9 * 1024 * 1024 * 255 = 2406481920, above the signed limit
    // of 2147483647.
    const QString first = Write(QStringLiteral("big1"), big);
    const QString second = Write(QStringLiteral("big2"), big);
    // Same size, and only the last byte differs, so a comparison that stopped early would call the
    // files equal.
    big[big.size() - 1] = '\xfe';
    const QString third = Write(QStringLiteral("big3"), big);
    EXPECT_TRUE(CompareFiles(first, second, false));
    EXPECT_FALSE(CompareFiles(first, third, false));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FileHelpers, CompareFilesReportsAnUnreadableFile)
{
    // A folder under the file's name exists but cannot be read as a file, which gives a read error
    // without relying on permissions.
    const QString folder = Path(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString ab = Write(QStringLiteral("ab"), "AB");
    EXPECT_FALSE(CompareFiles(folder, ab, false));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modUtilities::CompareFiles().  Error#")));
}

TEST_F(FileHelpers, CopyByteArrayPutsAZeroFirstAndCanDropWhiteSpace)
{
    QByteArray copy("old contents");
    CopyByteArray(QByteArray("A B"), copy, true);
    // The length is given because the array would otherwise end at the leading zero byte.
    EXPECT_EQ(copy, QByteArray("\0AB", 3));
    CopyByteArray(QByteArray("A B"), copy, false);
    EXPECT_EQ(copy, QByteArray("\0A B", 4));
    CopyByteArray(QByteArray(), copy, false);
    // An empty source still gives the leading zero, so the copy is one byte longer than what was
    // kept of the source.
    EXPECT_EQ(copy, QByteArray(1, '\0'));
    CopyByteArray(QByteArray(" \t\r\n"), copy, true);
    EXPECT_EQ(copy, QByteArray(1, '\0'));

    EXPECT_TRUE(CompareByteArrays(QByteArray("a b"), QByteArray("ab"), true));
    EXPECT_FALSE(CompareByteArrays(QByteArray("a b"), QByteArray("ab"), false));
    EXPECT_TRUE(CompareByteArrays(QByteArray(), QByteArray(), false));
}

} // namespace
