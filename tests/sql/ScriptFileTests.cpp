// Safe file names, the output-folder check, the Windows-1252 text of the
// script files and the cleaning of batch-file values.

#include "modScriptFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ScriptFiles, SafeFileNameKeepsValidNamesAndStripsDangerousCharacters)
{
    // Each row pairs a raw name with the file name expected from it. A name made only of dots
    // loses them all and comes back empty, just as an empty name does.
    const struct {
        const char16_t* name;
        const char16_t* safe;
    } cases[] = {
        {u"Orders", u"Orders"},
        {u"My View_1", u"My View_1"},
        {u"../x", u"x"},
        {u"..\\..\\etc", u"etc"},
        {u"a&b", u"ab"},
        {u"x%PATH%", u"xPATH"},
        {u"a:b*c?d\"e<f>g|h^i", u"abcdefghi"},
        {u" .name. ", u"name"},
        {u"line\r\nbreak\t", u"linebreak"},
        {u"...", u""},
        {u"", u""},
        {u"Größe", u"Größe"},
    };
    // The raw name is added to the message because the rows share one assertion, and a failure
    // would otherwise not tell which row it was.
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileName(QString::fromUtf16(c.name)), QString::fromUtf16(c.safe)) << QString::fromUtf16(c.name).toStdString();
}

TEST(ScriptFiles, PathsMustStayInsideTheOutputFolder)
{
    const QString folder = QStringLiteral("/tmp/out/");
    EXPECT_TRUE(IsPathInsideFolder(QStringLiteral("/tmp/out/a.SQL"), folder));
    EXPECT_TRUE(IsPathInsideFolder(QStringLiteral("/tmp/out/Views/a.SQL"), QStringLiteral("/tmp/out")));
    // The text starts with the folder, but once the .. is resolved the path is /tmp/a.SQL, so
    // comparing the raw beginnings would wrongly accept it.
    EXPECT_FALSE(IsPathInsideFolder(QStringLiteral("/tmp/out/../a.SQL"), folder));
    // This sibling shares the beginning /tmp/out with the folder, so a match has to end at a
    // separator.
    EXPECT_FALSE(IsPathInsideFolder(QStringLiteral("/tmp/outside/a.SQL"), folder));
    // The folder is not inside itself: a path must name something below it.
    EXPECT_FALSE(IsPathInsideFolder(QStringLiteral("/tmp/out/"), folder));
    EXPECT_FALSE(IsPathInsideFolder(QString(), folder));
}

TEST(ScriptFiles, Windows1252TextHasOneByteACharacterAndNoStandIns)
{
    EXPECT_EQ(ToWindows1252(QStringLiteral("a\r\nb")), QByteArray("a\r\nb"));
    // The euro sign tells the code page from Latin-1: here it is the single byte 80.
    EXPECT_EQ(ToWindows1252(QString::fromUtf16(u"é€ß")), QByteArray("\xE9\x80\xDF"));
    // A character the code page lacks gets no "?" in its place: no text.
    EXPECT_FALSE(ToWindows1252(QString::fromUtf16(u"Ω✓")).has_value());
    // One character without a byte voids the whole text, even between two that have one. This one
    // is a surrogate pair in UTF-16.
    EXPECT_FALSE(ToWindows1252(QString::fromUtf16(u"x\U0001F600y")).has_value());
}

TEST(ScriptFiles, BatchFileValuesLoseEveryCharacterThatCouldRunACommand)
{
    EXPECT_EQ(CleanBatchFileValue(QStringLiteral("HOST\\INSTANCE")), QStringLiteral("HOST\\INSTANCE"));
    // Blanks around a removed character stay, so "db & del" becomes "db  del" with two blanks.
    EXPECT_EQ(CleanBatchFileValue(QStringLiteral("db & del *.* | x > y < z ^ %PATH% \"q\"")),
              QStringLiteral("db  del *.*  x  y  z  PATH q"));
    // Without its line break ECHO can no longer start a line of its own.
    EXPECT_EQ(CleanBatchFileValue(QStringLiteral("a\r\nECHO b")), QStringLiteral("aECHO b"));
}

TEST(ScriptFiles, WriteScriptFileAddsTheLineEndAndRefusesPathsOutside)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The output folder lies one level below the temporary root, so that ../b.SQL, if it were
    // written, would still land inside the root and be removed with it.
    const QString folder = root.path() + QStringLiteral("/out/");
    ASSERT_TRUE(QDir().mkpath(folder));
    QString failure;
    ASSERT_TRUE(WriteScriptFile(folder, folder + QStringLiteral("a.SQL"), QString::fromUtf16(u"SELECT 'é'"), failure));
    QFile file(folder + QStringLiteral("a.SQL"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so the added CR LF and the single byte E9 are
    // compared as they are on disk.
    EXPECT_EQ(file.readAll(), QByteArray("SELECT '\xE9'\r\n"));

    EXPECT_FALSE(WriteScriptFile(folder, folder + QStringLiteral("../b.SQL"), QStringLiteral("x"), failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(QFile::exists(root.path() + QStringLiteral("/b.SQL")));
}
