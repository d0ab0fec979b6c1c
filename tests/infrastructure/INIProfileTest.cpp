// The INI reader and writer: names matched without regard to case, removal
// by null key or value, untouched lines kept byte for byte, buffer limits.

#include "TestSupport.h"
#include "modINIProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// A fixture file with comments, blank lines, padding, quotes, a duplicate
// key, a second section of the same name and a line that is not UTF-8.
const QByteArray kFixture =
    "; settings of the program\n"
    "[General]\n"
    "  Name = Value One  \n"
    "quoted=\"  padded  \"\n"
    "Dup=first\n"
    "dup=second\n"
    "\xff\xfe not text\n"
    "\n"
    "# trailing comment of General\n"
    "[general]\n"
    "Name=from the second section\n"
    "[Empty]\n"
    "Blank=\n";

// Gives each test a fresh folder and the path of an INI file in it that does not exist yet. Tests
// put content there with WriteFile, or let the first profile write create it, and then check two
// sides: the values that come back through Read and the raw bytes on disk.
class INIProfileTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("profile.ini"));
    }

    // Wraps the call that fills a buffer and returns a length. A missing key or section is passed
    // on as null, which asks for a list of names. The result is cut to the returned count, so the
    // padding and the closing NUL do not show; tests of the buffer's own layout call the function
    // directly.
    QString Read(const std::optional<QString>& section, const std::optional<QString>& key,
                 const std::optional<QString>& defaultValue = std::nullopt, int32_t size = 256,
                 int32_t* count = nullptr)
    {
        // The buffer must already hold the number of characters that is passed as its size.
        QString buffer(size, QChar(0));
        const int32_t n = GetPrivateProfileString(section, key, defaultValue, buffer, size, path);
        if (count)
            *count = n;
        return buffer.left(n);
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(INIProfileTest, ReadsValuesWithoutRegardToCase)
{
    ASSERT_TRUE(WriteFile(path, kFixture));
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"GENERAL", "name", "Value One"},           // blanks around key and value dropped
        {"general", "QUOTED", "  padded  "},        // one pair of quotes removed
        {"General", "DUP", "first"},                // the first of two keys wins
        {"Empty", "blank", ""},                     // empty value
        {"General", "Absent", ""},                  // missing key, no default
        {"Nowhere", "Name", ""},                    // missing section
    };
    for (const Case& c : cases) {
        // Starts at a value no read returns, so a count that was never set would be noticed.
        int32_t count = -1;
        const QString value = Read(QString::fromLatin1(c.section), QString::fromLatin1(c.key), std::nullopt, 256, &count);
        EXPECT_EQ(value, QString::fromLatin1(c.expected)) << c.section << "/" << c.key;
        // The count is the length without the closing NUL: 9 for "Value One", and 10 for "  padded
        // ", whose inner blanks are kept once the quotes are gone.
        EXPECT_EQ(count, int32_t(qstrlen(c.expected))) << c.section << "/" << c.key;
    }
    EXPECT_EQ(Read(QStringLiteral("General"), QStringLiteral("Absent"), QStringLiteral("fallback")),
              QStringLiteral("fallback"));
}

TEST_F(INIProfileTest, MissingFileReadsAsEmpty)
{
    int32_t count = -1;
    EXPECT_EQ(Read(QStringLiteral("General"), QStringLiteral("Name"), std::nullopt, 256, &count), QString());
    EXPECT_EQ(count, 0);
    // Reading must not create the file.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(INIProfileTest, ValueIsCutToBufferLessOne)
{
    // 303 characters for a buffer of 256: 255 are kept, the last place holds the NUL, and "END" is
    // cut off.
    const QString longValue = QString(300, QLatin1Char('x')) + QStringLiteral("END");
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), longValue, path));
    QString buffer(256, QLatin1Char(' '));
    const int32_t count = GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), std::nullopt,
                                                  buffer, 256, path);
    EXPECT_EQ(count, 255);
    EXPECT_EQ(buffer.left(255), longValue.left(255));
    EXPECT_EQ(buffer.at(255), QChar(0));
    // The caller's buffer keeps its size; only its content changes.
    EXPECT_EQ(buffer.size(), 256);
}

TEST_F(INIProfileTest, ListsKeyAndSectionNames)
{
    ASSERT_TRUE(WriteFile(path, kFixture));
    int32_t count = -1;
    QString buffer(64, QLatin1Char(' '));
    // A null key lists the key names, each followed by a NUL, with one more NUL at the end. The
    // four names fill 21 places and the count is 20, as it leaves out the last NUL. Both spellings
    // of the doubled key are listed, but the line without an equals sign and the key of the second
    // section with this name are not.
    count = GetPrivateProfileString(QStringLiteral("GENERAL"), std::nullopt, std::nullopt, buffer, 64, path);
    const QString keys = QStringLiteral("Name") + QChar(0) + QStringLiteral("quoted") + QChar(0)
                         + QStringLiteral("Dup") + QChar(0) + QStringLiteral("dup") + QChar(0) + QChar(0);
    EXPECT_EQ(count, keys.size() - 1);
    EXPECT_EQ(buffer.left(keys.size()), keys);
    EXPECT_EQ(buffer.mid(keys.size()), QString(64 - keys.size(), QLatin1Char(' ')));  // rest untouched

    QString sections(64, QLatin1Char(' '));
    // A null section lists the section names in the same layout. Sections whose names differ only
    // in case appear separately, though a lookup by name treats them as equal.
    count = GetPrivateProfileString(std::nullopt, std::nullopt, std::nullopt, sections, 64, path);
    const QString names = QStringLiteral("General") + QChar(0) + QStringLiteral("general") + QChar(0)
                          + QStringLiteral("Empty") + QChar(0) + QChar(0);
    EXPECT_EQ(sections.left(names.size()), names);
    EXPECT_EQ(count, names.size() - 1);

    QString none(16, QLatin1Char(' '));
    // A missing section gives an empty list: count 0 and a NUL in the first place, so old buffer
    // content is not taken for a name.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Nowhere"), std::nullopt, std::nullopt, none, 16, path), 0);
    EXPECT_EQ(none.at(0), QChar(0));
}

TEST_F(INIProfileTest, KeyListThatDoesNotFitIsCutWithTwoNuls)
{
    QByteArray text = "[Many]\n";
    for (int i = 0; i < 20; ++i)
        text += "Key" + QByteArray::number(i) + "=v\n";
    ASSERT_TRUE(WriteFile(path, text));
    QString buffer(32, QLatin1Char(' '));
    const int32_t count = GetPrivateProfileString(QStringLiteral("Many"), std::nullopt, std::nullopt, buffer, 32, path);
    // A cut list returns the size less two, not less one, because two NULs must close it. Here six
    // entries of five characters, Key0 to Key5 with their NULs, fill exactly 30 places, and places
    // 30 and 31 are the closing pair.
    EXPECT_EQ(count, 30);
    EXPECT_EQ(buffer.at(30), QChar(0));
    EXPECT_EQ(buffer.at(31), QChar(0));
    EXPECT_TRUE(buffer.startsWith(QStringLiteral("Key0") + QChar(0) + QStringLiteral("Key1") + QChar(0)));
}

// Every case starts from the same fixture, and most expected results are that fixture with a
// single piece replaced, so a change to any other byte fails the test. The cases also fix which
// duplicate is meant: of two sections or keys with the same name, the first one is changed.
// Removing a section takes its comments and blank lines along, up to the next header.
TEST_F(INIProfileTest, WritesKeepEveryUntouchedByte)
{
    struct Case {
        const char* what;
        QString section;
        std::optional<QString> key;
        std::optional<QString> value;
        QByteArray expected;
    };
    const Case cases[] = {
        {"replace keeps the file's spelling of the key", QStringLiteral("GENERAL"), QStringLiteral("NAME"),
         QStringLiteral("New"), QByteArray(kFixture).replace("  Name = Value One  \n", "Name=New\n")},
        {"new key goes after the section's last non-blank line", QStringLiteral("general"), QStringLiteral("Added"),
         QStringLiteral("1"),
         QByteArray(kFixture).replace("# trailing comment of General\n", "# trailing comment of General\nAdded=1\n")},
        {"new key at the end of the last section", QStringLiteral("EMPTY"), QStringLiteral("Added"),
         QStringLiteral("2"), kFixture + "Added=2\n"},
        {"new section is appended after a blank line", QStringLiteral("Fresh"), QStringLiteral("Key"),
         QStringLiteral("v"), kFixture + "\n[Fresh]\nKey=v\n"},
        {"null value removes the first matching key", QStringLiteral("General"), QStringLiteral("DUP"),
         std::nullopt, QByteArray(kFixture).replace("Dup=first\n", "")},
        {"null key removes the first matching section and its lines", QStringLiteral("GENERAL"), std::nullopt,
         QStringLiteral("ignored"),
         "; settings of the program\n[general]\nName=from the second section\n[Empty]\nBlank=\n"},
        {"removing a missing key changes nothing", QStringLiteral("General"), QStringLiteral("Absent"),
         std::nullopt, kFixture},
        {"removing a missing section changes nothing", QStringLiteral("Nowhere"), std::nullopt, std::nullopt,
         kFixture},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFile(path, kFixture));
        // Removing something that is not there counts as success, not as a failed write.
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, path)) << c.what;
        EXPECT_EQ(ReadFile(path), c.expected) << c.what;
    }
}

// The line end is taken from the file, not from the platform. With "\r\n" in the file, the new
// key, the blank line before the new section and the section itself end the same way.
TEST_F(INIProfileTest, NewLinesFollowTheFilesLineEnds)
{
    ASSERT_TRUE(WriteFile(path, "[A]\r\nX=1\r\n"));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("Y"), QStringLiteral("2"), path));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("B"), QStringLiteral("Z"), QStringLiteral("3"), path));
    EXPECT_EQ(ReadFile(path), QByteArray("[A]\r\nX=1\r\nY=2\r\n\r\n[B]\r\nZ=3\r\n"));
    // The carriage return belongs to the line end and must not turn up in the value.
    EXPECT_EQ(Read(QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("1"));

    // A last line without a line break gets one when a line follows it.
    ASSERT_TRUE(WriteFile(path, "[A]\nX=1"));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("Y"), QStringLiteral("2"), path));
    EXPECT_EQ(ReadFile(path), QByteArray("[A]\nX=1\nY=2\n"));
}

TEST_F(INIProfileTest, WriteReadWriteGivesTheSameBytes)
{
    // The file does not exist yet, so this write also creates it; the ü shows that text outside
    // ASCII survives the round trip.
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("One"), QStringLiteral("Path"),
                                          QStringLiteral("/home/ü/file name.xtwr"), path));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Two"), QStringLiteral("Size"), QStringLiteral("8.5"), path));
    const QByteArray first = ReadFile(path);
    const QString value = Read(QStringLiteral("one"), QStringLiteral("path"));
    EXPECT_EQ(value, QStringLiteral("/home/ü/file name.xtwr"));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("One"), QStringLiteral("Path"), value, path));
    // Saving a value just read must not change the file, or it would drift with each load and
    // save.
    EXPECT_EQ(ReadFile(path), first);
}

// A value the reader would trim or unquote is written so that it reads
// back exactly, and a second write of what was read gives the same bytes.
TEST_F(INIProfileTest, ValuesWithBlanksOrQuotesAroundThemReadBackAsWritten)
{
    struct Case { QString value; QByteArray line; };
    // The reader drops outer blanks and one pair of matching quotes, so the writer adds a pair of
    // its own where either would be lost. That holds for values with blanks at an end and for
    // values enclosed in double or single quotes. A quote at one end only, a single quote
    // character or quotes inside the text are not a pair and are written as they stand.
    const Case cases[] = {
        {QStringLiteral("plain value"), "K=plain value"},
        {QStringLiteral("  a  "), "K=\"  a  \""},
        {QStringLiteral("a\t\t"), "K=\"a\t\t\""},
        {QStringLiteral("\"quoted\""), "K=\"\"quoted\"\""},
        {QStringLiteral("'single'"), "K=\"'single'\""},
        {QStringLiteral("\"open"), "K=\"open"},
        {QStringLiteral("\""), "K=\""},
        {QStringLiteral("a \"b\" c"), "K=a \"b\" c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // Starts from no file, so the line looked for cannot be left over from the case before.
        QFile::remove(path);
        ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), c.value, path));
        const QByteArray first = ReadFile(path);
        EXPECT_TRUE(first.contains(c.line + '\n')) << first.toStdString();
        const QString read = Read(QStringLiteral("S"), QStringLiteral("K"));
        EXPECT_EQ(read, c.value);
        ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), read, path));
        EXPECT_EQ(ReadFile(path), first);
    }
}

TEST_F(INIProfileTest, RefusesWritesThatWouldBreakTheFile)
{
    ASSERT_TRUE(WriteFile(path, kFixture));
    struct Case {
        const char* what;
        QString section;
        std::optional<QString> key;
        std::optional<QString> value;
    };
    // Each entry would be read back as something else. A line break in the value would start a new
    // line, here even a new section; "a=b" as a key would be split at its first equals sign; "[X"
    // would look like a section header. Such input is refused as a whole, not cleaned up and
    // written.
    const Case cases[] = {
        {"line break in value", QStringLiteral("General"), QStringLiteral("K"), QStringLiteral("a\n[Evil]\nX=1")},
        {"carriage return in value", QStringLiteral("General"), QStringLiteral("K"), QStringLiteral("a\rb")},
        {"NUL in value", QStringLiteral("General"), QStringLiteral("K"), QString::fromUtf16(u"a\0b", 3)},
        {"escape in value", QStringLiteral("General"), QStringLiteral("K"), QStringLiteral("a\x1b[0m")},
        {"delete in value", QStringLiteral("General"), QStringLiteral("K"), QStringLiteral("a\x7f")},
        {"NUL in key", QStringLiteral("General"), QString::fromUtf16(u"K\0", 2), QStringLiteral("v")},
        {"equals sign in key", QStringLiteral("General"), QStringLiteral("a=b"), QStringLiteral("v")},
        {"bracket in section", QStringLiteral("Gen]eral"), QStringLiteral("K"), QStringLiteral("v")},
        {"blank section", QStringLiteral("  "), QStringLiteral("K"), QStringLiteral("v")},
        {"blank key", QStringLiteral("General"), QStringLiteral(" "), QStringLiteral("v")},
        {"key read back as a section", QStringLiteral("General"), QStringLiteral("[X"), QStringLiteral("v")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, path)) << c.what;
        // The return value alone is not enough: a refused write must also leave the file byte for
        // byte as it was.
        EXPECT_EQ(ReadFile(path), kFixture) << c.what;
    }
}

TEST_F(INIProfileTest, FailedWriteLeavesNothingBehind)
{
    // The file's folder is a plain file: nothing can be written there.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    ASSERT_TRUE(WriteFile(blocker, "x"));
    // A path below a plain file can be neither opened nor created, so the write fails whatever
    // rights the user has.
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"),
                                           blocker + QStringLiteral("/profile.ini")));

    // A "file" that cannot be read is never replaced.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"), path));
    // The folder under the file's name is still there, neither removed nor replaced by a new file.
    EXPECT_TRUE(QFileInfo(path).isDir());
    // Lists plain files only, which leaves out the folder made above. The blocker being the single
    // entry shows that neither failed write left a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("blocker")});
}

} // namespace
