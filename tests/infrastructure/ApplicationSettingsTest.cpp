// The settings file: first start, conversions and clamping, a bad value,
// window state, recent files, the document folder, the INI primitives, the
// naming-convention folder and the permission-templates seam.

#include "App.h"
#include "IMainWindowSettings.h"
#include "TestSupport.h"
#include "modApplicationSettings.h"
#include "modINIProfile.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// The main window's stand-in, recording what the settings hand it.
class RecordingMainWindow : public MemoryMainWindowSettings {
public:
    void AddRecentFileToMenu(const QString& path) override
    {
        // Logged before the base class takes the path, so the list keeps what was handed over even
        // when the base drops it, as it does with a file that does not exist.
        added.append(path);
        MemoryMainWindowSettings::AddRecentFileToMenu(path);
    }
    void ShowHideStatusBar(bool show) override
    {
        // Logged as a list and not as a last value, so a test can also tell one call from several.
        statusBarCalls.append(show);
        MemoryMainWindowSettings::ShowHideStatusBar(show);
    }
    // Paths in the order of the calls. The load starts with RecentFile4 and ends with RecentFile1,
    // so a full list stands here in reverse.
    QStringList added;
    QList<bool> statusBarCalls;
};

// Gives a test empty held settings, no settings file, no NamingConventions folder, and window
// installed as the main window. Load() and Save() work on the file at GetINIFilePath(); Value()
// reads one key back from it and Prompts() lists the message boxes. A test that must prove a value
// came from the file calls ResetApplicationSettingsState() and window.Reset() before it loads
// again, as the held values would otherwise still be in memory.
class ApplicationSettingsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The settings are held behind free functions and outlive a fixture, so what an earlier
        // test loaded or set is cleared here.
        ResetApplicationSettingsState();
        // With neither a writer nor a factory installed, no default convention file and no
        // permission templates get made; a test that needs one installs its own.
        SetDefaultNamingConventionWriter(nullptr);
        SetPermissionTemplatesFactory(nullptr);
        InstallMainWindowSettings(&window);
        QFile::remove(GetINIFilePath());
        // The path can hold a folder or, after the test that blocks it, a plain file. The
        // recursive removal deals with the first and QFile::remove with the second.
        QDir(App::JoinPath(App::Path(), QStringLiteral("NamingConventions"))).removeRecursively();
        QFile::remove(App::JoinPath(App::Path(), QStringLiteral("NamingConventions")));
    }
    void TearDown() override
    {
        // The settings hold a pointer to a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed.
        InstallMainWindowSettings(nullptr);
        SetDefaultNamingConventionWriter(nullptr);
        QFileInfo ini(GetINIFilePath());
        // The unwritable-file test puts a folder at this path. QFile::remove does not delete
        // folders, so without this step the folder would stand in the way of the tests that
        // follow.
        if (ini.isDir())
            QDir(ini.filePath()).removeRecursively();
        QFile::remove(GetINIFilePath());
    }

    // The General values of the non-default settings file.
    static void ExpectStoredGeneralValues()
    {
        // ShowStatusBar is not checked here: the bad-value test spoils that key and calls this
        // helper to show that the remaining General keys kept their stored values.
        EXPECT_EQ(lngGlobalUndoRedoLimit(), 7);
        EXPECT_FALSE(blnGlobalDisplayApplicationWarnings());
        EXPECT_TRUE(blnGlobalUseCustomNames());
        EXPECT_FALSE(blnGlobalShowExplorerOnLoad());
        EXPECT_FALSE(blnGlobalUsePrimaryKeyPrefix());
        // The file keeps this switch under the key AutoAddIntegerColumn; the two names differ.
        EXPECT_FALSE(blnGlobalAutoAddPrimaryKeyColumn());
        EXPECT_TRUE(blnGlobalMakeIdentityColumn());
        EXPECT_FALSE(blnGlobalAutoAddStringColumn());
        EXPECT_FALSE(blnGlobalResetForeignKeysOnTableDrag());
        EXPECT_EQ(enuGlobalViewJoinLocation(), 0);
        EXPECT_FALSE(blnGlobalCheckOpensWith());
        EXPECT_EQ(strProblemReportAddress(), QStringLiteral("example.org/bugs"));
    }

    void Load()
    {
        // Starts empty, and SetUp has cleared the factory, so there is nothing to create
        // permission templates from.
        std::unique_ptr<IPermissionTemplatesINI> none;
        LoadApplicationSettings(none);
    }
    static void Save() { SaveApplicationSettings(nullptr); }

    static QString Value(const QString& section, const QString& key)
    {
        // Read with no default: a default would be written into the file when the key is absent,
        // and the check would change what it checks. An absent key gives a null string.
        QString value;
        LoadIniSetting(section, key, std::nullopt, value);
        return value;
    }
    QStringList Prompts() const
    {
        // Copies the prompts recorded so far, in order. HeadlessUI().Clear() empties the record,
        // which a test needs between two steps whose messages it compares separately.
        QStringList prompts;
        for (const RecordedMessageBox& box : HeadlessUI().messageBoxes)
            prompts.append(box.prompt);
        return prompts;
    }
    QStringList RecentTags() const
    {
        QStringList tags;
        // Tags count from 1, the file added last. A free place gives "Empty", so the result has
        // four entries however few files were loaded.
        for (int16_t i = 1; i <= 4; ++i)
            tags.append(window.RecentFileTag(i));
        return tags;
    }

    RecordingMainWindow window;
};

// The exact bytes after a first start, order of sections and keys included; tests also save over
// this file and expect no byte to change. RecentFile4 stands before RecentFile1, the order in
// which the load hands the files to the window. Colours are decimal numbers: the CommentBackColor
// 14155775 is the 0xD7FFFF of the bad-value test.
QByteArray ExpectedFirstStartFile()
{
    return "[WindowState]\n"
           "WindowTop=0\n"
           "WindowLeft=0\n"
           "WindowHeight=11520\n"
           "WindowWidth=15360\n"
           "WindowState=0\n"
           "\n"
           "[General]\n"
           "DatabaseSchemaFileDirectory=" + App::Path().toUtf8() + "\n"
           "RecentFile4=Empty\n"
           "RecentFile3=Empty\n"
           "RecentFile2=Empty\n"
           "RecentFile1=Empty\n"
           "ShowStatusBar=True\n"
           "UndoRedoLimit=20\n"
           "DisplayApplicationWarnings=True\n"
           "UseCustomNames=False\n"
           "ShowExplorerOnLoad=True\n"
           "UsePrimaryKeyPrefix=True\n"
           "AutoAddIntegerColumn=True\n"
           "MakeIdentityColumn=False\n"
           "AutoAddStringColumn=True\n"
           "ResetForeignKeysOnTableDrag=True\n"
           "ViewJoinLocation=1\n"
           "CheckOpensWith=True\n"
           "ProblemReportAddress=\n"
           "\n"
           "[Display]\n"
           "TableFontName=MS Sans Serif\n"
           "TableFontSize=10\n"
           "TableFontColor=0\n"
           "TableBackColor=15724527\n"
           "DisplayTableIcon=True\n"
           "DisplayTableOptional=False\n"
           "ViewFontName=MS Sans Serif\n"
           "ViewFontSize=10\n"
           "ViewFontColor=0\n"
           "ViewBackColor=16439988\n"
           "DisplayViewIcon=True\n"
           "CommentFontName=MS Sans Serif\n"
           "CommentFontSize=10\n"
           "CommentFontColor=0\n"
           "CommentBackColor=14155775\n"
           "DisplayCommentIcon=False\n"
           "ForeignKeyBackColor=0\n";
}

// Every General and Display key at a value other than its default.
const char* kNonDefaultFile =
    "[General]\n"
    "ShowStatusBar=False\n"
    "UndoRedoLimit=7\n"
    "DisplayApplicationWarnings=False\n"
    "UseCustomNames=True\n"
    "ShowExplorerOnLoad=False\n"
    "UsePrimaryKeyPrefix=False\n"
    "AutoAddIntegerColumn=False\n"
    "MakeIdentityColumn=True\n"
    "AutoAddStringColumn=False\n"
    "ResetForeignKeysOnTableDrag=False\n"
    "ViewJoinLocation=0\n"
    "CheckOpensWith=False\n"
    "ProblemReportAddress=example.org/bugs\n"
    "[Display]\n"
    "TableFontName=Arial\n"
    "TableFontSize=8.25\n"
    "TableFontColor=255\n"
    "TableBackColor=65280\n"
    "DisplayTableIcon=False\n"
    "DisplayTableOptional=True\n"
    "ViewFontName=Courier\n"
    "ViewFontSize=12\n"
    "ViewFontColor=1\n"
    "ViewBackColor=2\n"
    "DisplayViewIcon=False\n"
    "CommentFontName=Times\n"
    "CommentFontSize=9.5\n"
    "CommentFontColor=3\n"
    "CommentBackColor=4\n"
    "DisplayCommentIcon=True\n"
    "ForeignKeyBackColor=255\n";

// ---- First start and round trip ----------------------------------------------

TEST_F(ApplicationSettingsTest, FirstStartWritesEveryDefault)
{
    // SetUp removed the file, so the load finds no key and takes the defaults. The file is
    // compared first, then the held values, so a default that is written but not held, or the
    // reverse, shows up.
    Load();
    EXPECT_EQ(ReadFile(GetINIFilePath()), ExpectedFirstStartFile());
    EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(lngGlobalUndoRedoLimit(), 20);
    EXPECT_TRUE(blnGlobalDisplayApplicationWarnings());
    EXPECT_FALSE(blnGlobalUseCustomNames());
    EXPECT_TRUE(blnGlobalShowExplorerOnLoad());
    EXPECT_TRUE(blnGlobalUsePrimaryKeyPrefix());
    EXPECT_TRUE(blnGlobalAutoAddPrimaryKeyColumn());
    EXPECT_FALSE(blnGlobalMakeIdentityColumn());
    EXPECT_TRUE(blnGlobalAutoAddStringColumn());
    EXPECT_TRUE(blnGlobalResetForeignKeysOnTableDrag());
    EXPECT_EQ(enuGlobalViewJoinLocation(), 1);
    EXPECT_TRUE(blnGlobalCheckOpensWith());
    EXPECT_EQ(strProblemReportAddress(), QString());   // Report a Bug stays off
    EXPECT_EQ(strDatabaseSchemaFileDirectory(), App::Path());
    // The load passes the switch to the window in exactly one call.
    EXPECT_EQ(window.statusBarCalls, QList<bool>{true});

    udtObjectAppearance comment, foreignKey, table, view;
    BuildDefaultApplicationAppearanceStructures(comment, foreignKey, table, view);
    EXPECT_EQ(udtGlobalTableAppearance(), table);
    EXPECT_EQ(udtGlobalViewAppearance(), view);
    EXPECT_EQ(udtGlobalCommentAppearance(), comment);
    // The foreign key has a single entry in the file, ForeignKeyBackColor. Its default 0 is what
    // an empty record already holds, so the loaded record equals an empty one.
    EXPECT_EQ(udtGlobalForeignKeyAppearance(), udtObjectAppearance());
}

// Makes the round trip from two starting points. From the defaults, a save must leave the
// first-start bytes as they are. From kNonDefaultFile, the first load and save may still add what
// that file lacks, such as [WindowState], so their result is the reference and a second load and
// save must reproduce it.
TEST_F(ApplicationSettingsTest, SaveLoadSaveGivesTheSameBytes)
{
    Load();
    Save();
    const QByteArray first = ReadFile(GetINIFilePath());
    EXPECT_EQ(first, ExpectedFirstStartFile());

    ASSERT_TRUE(WriteFile(GetINIFilePath(), kNonDefaultFile));
    Load();
    Save();
    const QByteArray second = ReadFile(GetINIFilePath());
    // Held values and window are emptied first, so equal bytes must come from what the second load
    // reads and not from values still in memory.
    ResetApplicationSettingsState();
    window.Reset();
    Load();
    Save();
    EXPECT_EQ(ReadFile(GetINIFilePath()), second);
    EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QLatin1Char('|')).toStdString();
}

// ProfileFileWrites() is a running count, so each step compares it with a fresh starting value.
// The first load gathers its many defaults into one write, a load and save without changes give 0,
// and two changed settings saved together give 1.
TEST_F(ApplicationSettingsTest, ALoadAndASaveEachWriteTheFileOnce)
{
    int32_t before = ProfileFileWrites();
    Load();   // the first start writes every default back
    EXPECT_EQ(ProfileFileWrites() - before, 1);
    before = ProfileFileWrites();
    Load();
    Save();   // every key as it was: nothing to write
    EXPECT_EQ(ProfileFileWrites() - before, 0);
    EXPECT_EQ(ReadFile(GetINIFilePath()), ExpectedFirstStartFile());
    before = ProfileFileWrites();
    setLngGlobalUndoRedoLimit(7);
    setBlnGlobalUseCustomNames(true);
    Save();
    EXPECT_EQ(ProfileFileWrites() - before, 1);
    ResetApplicationSettingsState();
    Load();
    EXPECT_EQ(lngGlobalUndoRedoLimit(), 7);
    EXPECT_TRUE(blnGlobalUseCustomNames());
    // Outside a load or a save each key is its own write.
    before = ProfileFileWrites();
    // UndoRedoLimit is already 7 in the file, yet a call on its own still counts as one write,
    // unlike an unchanged key within a whole save.
    EXPECT_TRUE(SaveIniSetting(QStringLiteral("General"), QStringLiteral("UndoRedoLimit"), QStringLiteral("7")));
    EXPECT_EQ(ProfileFileWrites() - before, 1);
    EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QLatin1Char('|')).toStdString();
}

// Takes a font name with a NUL inside through a save. The save must report it, leave the file byte
// for byte as it was, and the stored name must come back at the next load.
TEST_F(ApplicationSettingsTest, AValueTheFileCannotHoldIsRefusedAndTheStoredOneStays)
{
    Load();
    Save();
    const QByteArray saved = ReadFile(GetINIFilePath());
    udtObjectAppearance table = udtGlobalTableAppearance();
    const QString stored = table.strFontName;
    // The length 6 is needed: without it the conversion would stop at the NUL and give the
    // ordinary three-letter name "Ari", which the file can hold.
    table.strFontName = QString::fromUtf16(u"Ari\0al", 6);
    setUdtGlobalTableAppearance(table);
    Save();
    // One box for the one refused key, with the same text that a file which cannot be written
    // gives.
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("Error saving settings to ini file!\r\n"
                                                    "Make sure you have file write permissions to:\r\n")
                                     + GetINIFilePath()});
    // The refused key keeps its stored value, and the other keys already held what the save would
    // write.
    EXPECT_EQ(ReadFile(GetINIFilePath()), saved);
    // Reopened, the font is the one stored before, and the next save writes the same bytes.
    HeadlessUI().Clear();
    ResetApplicationSettingsState();
    window.Reset();
    Load();
    EXPECT_EQ(udtGlobalTableAppearance().strFontName, stored);
    Save();
    EXPECT_EQ(ReadFile(GetINIFilePath()), saved);
    EXPECT_TRUE(Prompts().isEmpty());
}

// A file written by another hand may hold a NUL in a value: what follows it
// is not read, a value left empty takes the default, and the save then
// reads back as itself.
TEST_F(ApplicationSettingsTest, AValueWithANulInTheFileReadsUpToItAndSavesStable)
{
    // value is what stands after "TableFontName=", and its explicit length keeps the bytes behind
    // the NUL. font is the name the load must give. In the last case the text ends at the NUL,
    // leaving "Ar" with a blank and a tab, and these are trimmed to give "Ar".
    struct Case { QByteArray value; QString font; };
    const Case cases[] = {
        {QByteArray("\0", 1), QStringLiteral("MS Sans Serif")},
        {QByteArray("\0Arial", 6), QStringLiteral("MS Sans Serif")},
        {QByteArray("Ar\0ial", 6), QStringLiteral("Ar")},
        {QByteArray("Ar \t\0ial", 8), QStringLiteral("Ar")},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, as the checks below are the same for all four
        // values.
        SCOPED_TRACE(c.value.toStdString());
        ResetApplicationSettingsState();
        window.Reset();
        // The header is written without its closing bracket. The two cases that expect "Ar" can
        // pass only when it still opens the Display section.
        ASSERT_TRUE(WriteFile(GetINIFilePath(), QByteArray("[Display\nTableFontName=") + c.value + "\n"));
        Load();
        EXPECT_EQ(udtGlobalTableAppearance().strFontName, c.font);
        Save();
        // This save may rewrite the file, so its result is the reference for the second load and
        // save.
        const QByteArray first = ReadFile(GetINIFilePath());
        ResetApplicationSettingsState();
        window.Reset();
        Load();
        Save();
        EXPECT_EQ(ReadFile(GetINIFilePath()), first);
    }
}

// A window position or size too large for a single would be written back as
// "inf", which reads as 0: it reads as 0 at once, and the save is stable.
TEST_F(ApplicationSettingsTest, AWindowSizeBeyondASingleReadsAsZeroAndSavesStable)
{
    // The largest single is about 3.4e38, so 1e53 is too large with either sign. "1e53Limit=20"
    // begins with that same number and has other text behind it, and "inf" does not begin with a
    // number at all.
    for (const char* value : {"1e53", "-1e53", "1e53Limit=20", "inf"}) {
        SCOPED_TRACE(value);
        ResetApplicationSettingsState();
        window.Reset();
        ASSERT_TRUE(WriteFile(GetINIFilePath(), QByteArray("[WindowState]\nWindowWidth=") + value + "\nWindowTop=300\n"));
        Load();
        EXPECT_EQ(window.Width(), 0.0f);
        // WindowTop stands after the oversized width in the file; its 300 shows that the other
        // window values are still read.
        EXPECT_EQ(window.Top(), 300.0f);
        Save();
        const QByteArray first = ReadFile(GetINIFilePath());
        EXPECT_FALSE(first.contains("inf")) << first.toStdString();
        ResetApplicationSettingsState();
        window.Reset();
        Load();
        Save();
        EXPECT_EQ(ReadFile(GetINIFilePath()), first);
    }
}

// Loads a file in which the General and Display settings differ from their defaults, so a key that
// is not read, or is stored in the wrong place, shows as a default or as a neighbour's value.
TEST_F(ApplicationSettingsTest, LoadsEveryStoredValue)
{
    ASSERT_TRUE(WriteFile(GetINIFilePath(), kNonDefaultFile));
    Load();
    EXPECT_FALSE(window.blnStatusBarVisible());
    ExpectStoredGeneralValues();
    // The record's fields run: font name, font size, font colour, back colour, icon switch,
    // optional switch.
    EXPECT_EQ(udtGlobalTableAppearance(), (udtObjectAppearance{QStringLiteral("Arial"), 8.25f, 255, 65280, false, true}));
    // Only the table's record takes the optional switch from the file.
    EXPECT_EQ(udtGlobalViewAppearance(), (udtObjectAppearance{QStringLiteral("Courier"), 12, 1, 2, false, false}));
    EXPECT_EQ(udtGlobalCommentAppearance(), (udtObjectAppearance{QStringLiteral("Times"), 9.5f, 3, 4, true, false}));
    EXPECT_EQ(udtGlobalForeignKeyAppearance().lngBackColor, 255);
    EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(QLatin1Char('|')).toStdString();
}

// ---- Conversions ----------------------------------------------------------------

TEST_F(ApplicationSettingsTest, ConversionsAcceptTheirForms)
{
    // A flag is True or False in upper or lower case, or a number, where nonzero means true: "-1"
    // and "2.5" give true, " 0.0 " with its blanks gives false.
    struct FlagCase { const char* text; bool expected; };
    for (const FlagCase& c : {FlagCase{"True", true}, {"TRUE", true}, {"false", false}, {"0", false},
                              {"-1", true}, {"2.5", true}, {" 0.0 ", false}, {"1e3", true}})
        EXPECT_EQ(ConvertToFlag(QString::fromLatin1(c.text)), c.expected) << c.text;

    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; 2.6 goes to the nearest
    // number, 3. An exponent is accepted too: "1e2" is 100.
    struct WholeCase { const char* text; int32_t expected; };
    for (const WholeCase& c : {WholeCase{"42", 42}, {"-5", -5}, {"2.5", 2}, {"3.5", 4}, {"2.6", 3},
                               {"+7", 7}, {"1e2", 100}, {"16439988", 16439988}})
        EXPECT_EQ(ConvertToWholeNumber(QString::fromLatin1(c.text)), c.expected) << c.text;

    EXPECT_FLOAT_EQ(ConvertToSingle(QStringLiteral("8.25")), 8.25f);
    EXPECT_FLOAT_EQ(ConvertToSingle(QStringLiteral("-.5")), -0.5f);

    // LeadingNumber takes the number at the start of the text and ignores what follows, so "2abc"
    // gives 2. A text that starts with no number, an empty one or a lone point gives 0 where the
    // conversions above throw.
    struct LeadingCase { const char* text; double expected; };
    for (const LeadingCase& c : {LeadingCase{"  120.5abc", 120.5}, {"x12", 0}, {"", 0}, {"-99999", -99999},
                                 {"2abc", 2}, {".", 0}})
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;

    // Compared for equality and not approximately: the text must read back as the very same float,
    // else a value would drift from one save to the next.
    for (float value : {10.0f, 8.25f, 0.1f, 15360.0f, -3.5f, 1e7f})
        EXPECT_EQ(ConvertToSingle(SingleText(value)), value) << SingleText(value).toStdString();
    EXPECT_EQ(SingleText(10), QStringLiteral("10"));
    // 0.1f widened to a double is slightly more than 0.1, so the text has to be built with the
    // precision of a single; the next line also asks for plain digits instead of an exponent.
    EXPECT_EQ(SingleText(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(SingleText(1e7f), QStringLiteral("10000000"));
}

TEST_F(ApplicationSettingsTest, ConversionsRefuseOtherTexts)
{
    // Error 13, Type mismatch, is for a text that is not a number as a whole, such as "1,5",
    // "0x10" or "12abc". Error 6, Overflow, is for a number too large to hold: 99999999999 is
    // above the int32_t limit of 2147483647, and 1e400 is beyond even a double.
    struct Case { const char* text; int32_t number; };
    for (const Case& c : {Case{"Maybe", 13}, {"1,5", 13}, {"0x10", 13}, {"inf", 13}, {"12abc", 13},
                          {"99999999999", 6}, {"1e400", 6}}) {
        // Starts at 0, which is no expected code, so a text that is accepted also fails the
        // comparison below.
        int32_t number = 0;
        QString description;
        try {
            ConvertToWholeNumber(QString::fromLatin1(c.text));
            ADD_FAILURE() << c.text << " was accepted";
        } catch (...) {
            // The error number is read from the exception, because a check of the type alone, as
            // in the EXPECT_THROW lines below, would not tell a mismatch from an overflow.
            DescribeException(std::current_exception(), number, description);
        }
        EXPECT_EQ(number, c.number) << c.text;
    }
    EXPECT_THROW(ConvertToFlag(QStringLiteral("Yes")), TwError);
    // 1e39 fits a double but is above the largest single, about 3.4e38.
    EXPECT_THROW(ConvertToSingle(QStringLiteral("1e39")), TwError);
}

// The undo limit is held within 0 to 50 and the join location within 0 to 1. So 99 becomes 50, 7
// becomes 1, and -5 and -3 become 0; the last two cases lie on the bounds and must pass unchanged.
TEST_F(ApplicationSettingsTest, LoadedNumbersAreClamped)
{
    struct Case { const char* limit; const char* join; int32_t heldLimit; int32_t heldJoin; };
    for (const Case& c : {Case{"99", "7", 50, 1}, {"-5", "-3", 0, 0}, {"0", "1", 0, 1}, {"50", "0", 50, 0}}) {
        ASSERT_TRUE(WriteFile(GetINIFilePath(), QByteArray("[General]\nUndoRedoLimit=") + c.limit
                                                    + "\nViewJoinLocation=" + c.join + "\n"));
        Load();
        EXPECT_EQ(lngGlobalUndoRedoLimit(), c.heldLimit) << c.limit;
        EXPECT_EQ(enuGlobalViewJoinLocation(), c.heldJoin) << c.join;
        Save();
        // The save writes the held value, so the number outside the range is replaced in the file
        // by the clamped one.
        EXPECT_EQ(Value(QStringLiteral("General"), QStringLiteral("UndoRedoLimit")), QString::number(c.heldLimit));
        EXPECT_EQ(Value(QStringLiteral("General"), QStringLiteral("ViewJoinLocation")), QString::number(c.heldJoin));
    }
}

// Spoils one key in each of three groups: a flag, a font size and a colour above the int32_t
// limit. Good keys follow the bad one in every group, so the test shows that a refused value does
// not end the reading of its group.
TEST_F(ApplicationSettingsTest, BadValueTakesItsDefaultAndLeavesTheRestIntact)
{
    QByteArray text = kNonDefaultFile;
    text.replace("ShowStatusBar=False", "ShowStatusBar=Maybe");
    text.replace("TableFontSize=8.25", "TableFontSize=big");
    text.replace("CommentBackColor=4", "CommentBackColor=99999999999");
    ASSERT_TRUE(WriteFile(GetINIFilePath(), text));
    Load();

    // One box for each bad key, naming the load function of its group, in the order the groups are
    // read. The first two texts are not numbers and give 13; the third is a number that is too
    // large and gives 6.
    EXPECT_EQ(Prompts(), (QStringList{
                             QStringLiteral("modApplicationSettings::LoadGeneralApplicationSettings().  Error#13: Type mismatch"),
                             QStringLiteral("modApplicationSettings::LoadTableDisplaySettings().  Error#13: Type mismatch"),
                             QStringLiteral("modApplicationSettings::LoadCommentDisplaySettings().  Error#6: Overflow"),
                         }));
    // The bad keys take their defaults...
    EXPECT_TRUE(window.blnStatusBarVisible());
    EXPECT_FLOAT_EQ(udtGlobalTableAppearance().sngFontSize, 10);
    EXPECT_EQ(udtGlobalCommentAppearance().lngBackColor, 0xD7FFFF);
    // ...and every key read after them keeps its stored value.
    ExpectStoredGeneralValues();
    EXPECT_EQ(udtGlobalTableAppearance(), (udtObjectAppearance{QStringLiteral("Arial"), 10, 255, 65280, false, true}));
    EXPECT_EQ(udtGlobalCommentAppearance(), (udtObjectAppearance{QStringLiteral("Times"), 9.5f, 3, 0xD7FFFF, true, false}));
    EXPECT_EQ(udtGlobalForeignKeyAppearance().lngBackColor, 255);

    // The next save replaces only the bad values.
    Save();
    // Value() reads the file, so these lines show what the save wrote: the two defaults in place
    // of the bad texts, and the good limit of 7 unchanged.
    EXPECT_EQ(Value(QStringLiteral("General"), QStringLiteral("ShowStatusBar")), QStringLiteral("True"));
    EXPECT_EQ(Value(QStringLiteral("Display"), QStringLiteral("TableFontSize")), QStringLiteral("10"));
    EXPECT_EQ(Value(QStringLiteral("General"), QStringLiteral("UndoRedoLimit")), QStringLiteral("7"));
}

// ---- Window state ------------------------------------------------------------------

TEST_F(ApplicationSettingsTest, WindowStateAndPositionAreApplied)
{
    // A leading 2 means maximised and is applied, so "2abc" counts. The rest give 0: 1 stands for
    // minimised and is not restored, "2.5" is a number other than 2, and "max" has no leading
    // number.
    struct Case { const char* state; int32_t expected; };
    for (const Case& c : {Case{"2", 2}, {"2abc", 2}, {"1", 0}, {"0", 0}, {"", 0}, {"max", 0}, {"2.5", 0}}) {
        // The position keys are read by their leading number: the blanks before 120.5 are skipped
        // and "abc" is dropped, while "x" gives 0.
        ASSERT_TRUE(WriteFile(GetINIFilePath(), QByteArray("[WindowState]\nWindowTop=  120.5abc\nWindowLeft=x\n"
                                                           "WindowHeight=-99999\nWindowWidth=1e6\nWindowState=")
                                                    + c.state + "\n"));
        window.Reset();
        Load();
        EXPECT_EQ(window.WindowState(), c.expected) << c.state;
        EXPECT_FLOAT_EQ(window.Top(), 120.5f);
        EXPECT_FLOAT_EQ(window.Left(), 0);
        EXPECT_FLOAT_EQ(window.Height(), -99999);  // far outside the screen, applied unchanged
        EXPECT_FLOAT_EQ(window.Width(), 1e6f);
    }
    // An empty state is written back as "0".
    ASSERT_TRUE(WriteFile(GetINIFilePath(), "[WindowState]\nWindowState=\n"));
    Load();
    // No save has run since the file was written, so it is the load itself that put the "0" there.
    EXPECT_EQ(Value(QStringLiteral("WindowState"), QStringLiteral("WindowState")), QStringLiteral("0"));
}

// Saves one window in three states, one after another and into the same file. The steps depend on
// each other: the position set for the first save must stay out of the file until the last one.
TEST_F(ApplicationSettingsTest, SavedWindowStateDependsOnTheState)
{
    Load();
    // The window section comes first in the file, so startsWith can compare it without the
    // sections behind it.
    const QByteArray normal = "[WindowState]\nWindowTop=0\nWindowLeft=0\nWindowHeight=11520\nWindowWidth=15360\nWindowState=0\n";
    ASSERT_TRUE(ReadFile(GetINIFilePath()).startsWith(normal));

    // Maximised: the state is written, the last normal position kept.
    window.setTop(300);
    window.setLeft(450.5f);
    window.setWindowState(2);
    Save();
    EXPECT_TRUE(ReadFile(GetINIFilePath()).startsWith(
        "[WindowState]\nWindowTop=0\nWindowLeft=0\nWindowHeight=11520\nWindowWidth=15360\nWindowState=2\n"));

    // Minimised: the section stays as it was.
    window.setWindowState(1);
    // The file still holds the 2 of the save before, so the minimised state 1 does not reach it.
    Save();
    EXPECT_TRUE(ReadFile(GetINIFilePath()).startsWith(
        "[WindowState]\nWindowTop=0\nWindowLeft=0\nWindowHeight=11520\nWindowWidth=15360\nWindowState=2\n"));

    // Normal: everything is written.
    window.setWindowState(0);
    // 300 and 450.5 were set before the first save and held back by two saves; in the normal state
    // they are written, the half included.
    Save();
    EXPECT_TRUE(ReadFile(GetINIFilePath()).startsWith(
        "[WindowState]\nWindowTop=300\nWindowLeft=450.5\nWindowHeight=11520\nWindowWidth=15360\nWindowState=0\n"));
}

// ---- Recent files and the document folder ------------------------------------------------

class RecentFilesTest : public ApplicationSettingsTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, as it clears the settings and installs the window. The four
        // files then have to exist on disk, because a recent entry whose file is not found drops
        // out of the list.
        ApplicationSettingsTest::SetUp();
        ASSERT_TRUE(files.isValid());
        for (const char* name : {"a.xtwr", "b.xtwr", "c.xtwr", "d.xtwr"})
            ASSERT_TRUE(WriteFile(File(name), "x"));
    }
    QString File(const char* name) const { return files.filePath(QString::fromLatin1(name)); }
    void WriteRecent(const QStringList& entries)
    {
        // The first entry becomes RecentFile1, the top of the list. The file is replaced as a
        // whole, so places beyond the given entries have no key at all.
        QByteArray text = "[General]\n";
        for (int i = 0; i < entries.size(); ++i)
            text += "RecentFile" + QByteArray::number(i + 1) + "=" + entries.at(i).toUtf8() + "\n";
        ASSERT_TRUE(WriteFile(GetINIFilePath(), text));
    }
    QStringList SavedRecent()
    {
        // Reads the four places from the file, where RecentTags() asks the window; the tests
        // compare both to see that a save writes the window's list in its order.
        QStringList saved;
        for (int i = 1; i <= 4; ++i)
            saved.append(Value(QStringLiteral("General"), QStringLiteral("RecentFile") + QString::number(i)));
        return saved;
    }
    // Deletes the folder and its files when the fixture is destroyed, so the paths from File()
    // hold for the whole test.
    QTemporaryDir files;
};

TEST_F(RecentFilesTest, StoredOrderSurvivesLoadAndSave)
{
    const QStringList stored{File("a.xtwr"), File("b.xtwr"), File("c.xtwr"), File("d.xtwr")};
    WriteRecent(stored);
    Load();
    // A file that is added goes to the top, so the load has to begin with the fourth entry and end
    // with the first. Adding them in file order would turn the list round at every start.
    EXPECT_EQ(window.added, (QStringList{stored[3], stored[2], stored[1], stored[0]}));
    EXPECT_EQ(RecentTags(), stored);
    Save();
    EXPECT_EQ(SavedRecent(), stored);
}

TEST_F(RecentFilesTest, MissingAndRepeatedFilesDropOut)
{
    const QString empty = QStringLiteral("Empty");
    ASSERT_TRUE(QFile::remove(File("b.xtwr")));
    // The load adds place 4 first: a, then c, then b, which no longer exists and drops out, then a
    // again, which moves to the top instead of appearing twice. That leaves a, c and two free
    // places.
    WriteRecent({File("a.xtwr"), File("b.xtwr"), File("c.xtwr"), File("a.xtwr")});
    Load();
    EXPECT_EQ(RecentTags(), (QStringList{File("a.xtwr"), File("c.xtwr"), empty, empty}));
    Save();
    EXPECT_EQ(SavedRecent(), (QStringList{File("a.xtwr"), File("c.xtwr"), empty, empty}));
}

TEST_F(RecentFilesTest, OnlyTheExactMarkerMeansAFreeEntry)
{
    // The load runs from place 4 to place 1, so d.xtwr is handed over first; the exact "Empty" in
    // place 1 is skipped without a call to the window.
    WriteRecent({QStringLiteral("Empty"), QStringLiteral("EMPTY"), QStringLiteral("empty"), File("d.xtwr")});
    Load();
    // "EMPTY" and "empty" are taken as paths (and dropped, as no such files exist).
    EXPECT_EQ(window.added, (QStringList{File("d.xtwr"), QStringLiteral("empty"), QStringLiteral("EMPTY")}));
    EXPECT_EQ(RecentTags(), (QStringList{File("d.xtwr"), QStringLiteral("Empty"), QStringLiteral("Empty"),
                                         QStringLiteral("Empty")}));
}

TEST_F(ApplicationSettingsTest, DocumentFolderIsAlwaysTheProgramFolder)
{
    // The stored folder differs from the program folder, so the test fails if the load takes it
    // over. UndoRedoLimit is the neighbour that must survive the correction.
    ASSERT_TRUE(WriteFile(GetINIFilePath(), "[General]\nDatabaseSchemaFileDirectory=/somewhere/else\nUndoRedoLimit=3\n"));
    Load();
    EXPECT_EQ(strDatabaseSchemaFileDirectory(), App::Path());
    // Corrected in the file at once; the other keys are untouched.
    EXPECT_EQ(Value(QStringLiteral("General"), QStringLiteral("DatabaseSchemaFileDirectory")), App::Path());
    EXPECT_EQ(Value(QStringLiteral("General"), QStringLiteral("UndoRedoLimit")), QStringLiteral("3"));
}

// ---- INI primitives -----------------------------------------------------------------------

TEST_F(ApplicationSettingsTest, LoadIniSettingWritesTheDefaultBack)
{
    QString value;
    // There is no file yet. That is not an error: the call gives the default, creates the file
    // with it and returns true.
    EXPECT_TRUE(LoadIniSetting(QStringLiteral("Test"), QStringLiteral("Key"), QStringLiteral("dflt"), value));
    EXPECT_EQ(value, QStringLiteral("dflt"));
    EXPECT_EQ(ReadFile(GetINIFilePath()), QByteArray("[Test]\nKey=dflt\n"));

    // A null default leaves the key absent and gives a null value.
    EXPECT_TRUE(LoadIniSetting(QStringLiteral("Test"), QStringLiteral("Other"), std::nullopt, value));
    // value still held "dflt" from the call before, so a null here shows that the call resets it
    // when it finds no key.
    EXPECT_TRUE(value.isNull());
    EXPECT_EQ(ReadFile(GetINIFilePath()), QByteArray("[Test]\nKey=dflt\n"));

    // 300 characters come back as the first 255.
    const QString longValue = QString(250, QLatin1Char('p')) + QStringLiteral("0123456789") + QString(40, QLatin1Char('q'));
    // The text is 250 letters p, ten digits and 40 letters q, 300 in all. A cut at 255 falls among
    // the digits and leaves "01234" at the end, so a cut one place off would be noticed.
    ASSERT_TRUE(SaveIniSetting(QStringLiteral("Test"), QStringLiteral("Long"), longValue));
    EXPECT_TRUE(LoadIniSetting(QStringLiteral("Test"), QStringLiteral("Long"), QStringLiteral("x"), value));
    EXPECT_EQ(value, longValue.left(255));

    // Null key removes the section.
    EXPECT_TRUE(SaveIniSetting(QStringLiteral("TEST"), std::nullopt, std::nullopt));
    // The section was saved as "Test" and removed as "TEST", so its name is matched without regard
    // to case. It was the last section, which leaves an empty file.
    EXPECT_EQ(ReadFile(GetINIFilePath()), QByteArray());
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(ApplicationSettingsTest, GetINISectionKeysReportsWhetherKeysExist)
{
    ASSERT_TRUE(WriteFile(GetINIFilePath(), "[Keys]\nFirst=\nSecond=\n[NoKeys]\n; only a comment\n"));
    QString keys;
    EXPECT_TRUE(GetINISectionKeys(QStringLiteral("keys"), keys));
    // The names are joined by a NUL with none at the end. First and Second count although their
    // values are empty, and the section is found although it is asked for in lower case.
    EXPECT_EQ(keys, QStringLiteral("First") + QChar(0) + QStringLiteral("Second"));
    EXPECT_FALSE(GetINISectionKeys(QStringLiteral("NoKeys"), keys));
    // A section that holds just a comment is treated like one that does not exist: the result is
    // false, and the names from the call before are gone.
    EXPECT_EQ(keys, QString());
    EXPECT_FALSE(GetINISectionKeys(QStringLiteral("Missing"), keys));
}

TEST_F(ApplicationSettingsTest, UnwritableFileIsReportedPerKeyWhileReadingGoesOn)
{
    // A folder in the file's place makes the write fail for every user, where permission bits
    // would not stop a privileged one. TearDown takes the folder away.
    ASSERT_TRUE(QDir().mkpath(GetINIFilePath()));
    const QString message = QStringLiteral("Error saving settings to ini file!\r\n"
                                           "Make sure you have file write permissions to:\r\n")
                            + GetINIFilePath();
    EXPECT_FALSE(SaveIniSetting(QStringLiteral("General"), QStringLiteral("Key"), QStringLiteral("1")));
    EXPECT_EQ(Prompts(), QStringList{message});

    HeadlessUI().Clear();
    QString value;
    // The default cannot be written back, hence false and a message, but value is still filled in,
    // so a caller can go on with the default.
    EXPECT_FALSE(LoadIniSetting(QStringLiteral("General"), QStringLiteral("Key"), QStringLiteral("d"), value));
    EXPECT_EQ(value, QStringLiteral("d"));
    EXPECT_EQ(Prompts(), QStringList{message});
}

// ---- Naming-convention folder --------------------------------------------------------------

TEST_F(ApplicationSettingsTest, NamingConventionFolderAndDefaultFileAreMade)
{
    const QString folder = App::JoinPath(App::Path(), QStringLiteral("NamingConventions")) + QLatin1Char('/');
    // Collects the folder given to the writer at each call; its size is how the steps below tell
    // whether the writer ran again.
    QStringList calls;
    // The writer asks for the folder while the outer request is still running and the default file
    // does not exist yet. That inner request must not start the writer again, else the two would
    // call each other without end; the single entry in calls below proves it.
    SetDefaultNamingConventionWriter([&](const QString& target) {
        calls.append(target);
        // The convention's own save asks for the folder again.
        const QString again = GetNamingConventionDirectory();
        return WriteFile(again + QStringLiteral("Default Naming Convention.xnc"), "<default/>");
    });

    EXPECT_EQ(GetNamingConventionDirectory(), folder);
    EXPECT_EQ(calls, QStringList{folder});
    EXPECT_EQ(ReadFile(folder + QStringLiteral("Default Naming Convention.xnc")), QByteArray("<default/>"));

    // An existing default file, whatever it holds, is left alone.
    ASSERT_TRUE(WriteFile(folder + QStringLiteral("Default Naming Convention.xnc"), "mine"));
    EXPECT_EQ(GetNamingConventionDirectory(), folder);
    EXPECT_EQ(calls.size(), 1);
    EXPECT_EQ(ReadFile(folder + QStringLiteral("Default Naming Convention.xnc")), QByteArray("mine"));

    // Deleted while running: the next request makes both again.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The folder is looked for at every request and not remembered as made, so the writer runs a
    // second time.
    EXPECT_EQ(GetNamingConventionDirectory(), folder);
    EXPECT_EQ(calls.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Default Naming Convention.xnc")));

    // Without the default-file switch only the folder is made.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    MakeNamingConventionDirectory(false);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Still 2: with the switch off the writer is not asked, although the default file is gone with
    // the folder.
    EXPECT_EQ(calls.size(), 2);
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(ApplicationSettingsTest, NamingConventionFolderThatCannotBeMadeIsTriedAgain)
{
    const QString blocker = App::JoinPath(App::Path(), QStringLiteral("NamingConventions"));
    // A plain file under the folder's name keeps the folder from being made.
    ASSERT_TRUE(WriteFile(blocker, "a file in the folder's place"));
    // An empty path tells the caller that there is no folder. The failure is also reported in one
    // box, of which the test compares the start and leaves the error number open.
    EXPECT_EQ(GetNamingConventionDirectory(), QString());
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(Prompts().first().startsWith(QStringLiteral("modApplicationSettings::MakeNamingConventionDirectory().  Error#")));

    ASSERT_TRUE(QFile::remove(blocker));
    // The failed attempt is not remembered: once the file is out of the way, the same request
    // makes the folder. No writer is installed here, so the path is given although no default file
    // was written.
    EXPECT_EQ(GetNamingConventionDirectory(), blocker + QLatin1Char('/'));
}

TEST_F(ApplicationSettingsTest, LoadMakesTheNamingConventionFolder)
{
    int calls = 0;
    // Counts its calls and reports success without writing a file. The load must make the folder
    // and ask for the default file exactly once.
    SetDefaultNamingConventionWriter([&](const QString&) { return ++calls > 0; });
    Load();
    EXPECT_TRUE(QFileInfo(App::JoinPath(App::Path(), QStringLiteral("NamingConventions"))).isDir());
    EXPECT_EQ(calls, 1);
}

// ---- Permission templates ------------------------------------------------------------------

class FakePermissionTemplates : public IPermissionTemplatesINI {
public:
    // The log belongs to the test and must outlive this object. The test declares it before the
    // pointer that owns the fake, so it is destroyed after it.
    explicit FakePermissionTemplates(QStringList* log) : m_log(log) {}
    void LoadPermissionsFromINIFile() override
    {
        QString keys;
        // The condition fills keys before the first branch uses it; a section without keys gives
        // false and is logged as "(none)".
        m_log->append(QStringLiteral("load ") + (GetINISectionKeys(QStringLiteral("TablePermissions"), keys)
                                                     ? keys : QStringLiteral("(none)")));
        // The display keys are already in the file when the templates load.
        m_log->append(QStringLiteral("display ") + (GetINISectionKeys(QStringLiteral("Display"), keys)
                                                        ? QStringLiteral("present") : QStringLiteral("absent")));
    }
    void SavePermissionsToINIFile() override
    {
        m_log->append(QStringLiteral("save"));
        // A null key removes the whole section first, so templates from an earlier save do not
        // stay behind under numbers that are no longer written.
        SaveIniSetting(QStringLiteral("TablePermissions"), std::nullopt, std::nullopt);
        SaveIniSetting(QStringLiteral("TablePermissions"), QStringLiteral("TablePermission1"),
                       QStringLiteral("GRANT SELECT ON [dbo].[<TableName>] TO [public]"));
    }

private:
    QStringList* m_log;
};

TEST_F(ApplicationSettingsTest, PermissionTemplatesAreCreatedLoadedAndSaved)
{
    QStringList log;
    SetPermissionTemplatesFactory([&] { return std::make_unique<FakePermissionTemplates>(&log); });
    std::unique_ptr<IPermissionTemplatesINI> permissions;
    LoadApplicationSettings(permissions);
    ASSERT_TRUE(permissions);
    // On this first load the object is created and loaded even though the file has no templates
    // section yet.
    EXPECT_EQ(log, (QStringList{QStringLiteral("load (none)"), QStringLiteral("display present")}));
    EXPECT_FALSE(ReadFile(GetINIFilePath()).contains("Permission"));  // only at the first save

    SaveApplicationSettings(permissions.get());
    EXPECT_EQ(log.last(), QStringLiteral("save"));
    // The new section goes to the end of the file; the newline at the start of the expected text
    // is the blank line that separates it from the section before.
    EXPECT_TRUE(ReadFile(GetINIFilePath()).endsWith(
        "\n[TablePermissions]\nTablePermission1=GRANT SELECT ON [dbo].[<TableName>] TO [public]\n"));

    // A handed object is used as it is.
    IPermissionTemplatesINI* const handed = permissions.get();
    log.clear();
    LoadApplicationSettings(permissions);
    // The same address shows that the factory was not used again. The log was cleared, so its
    // first entry belongs to this load, which now finds the template saved above.
    EXPECT_EQ(permissions.get(), handed);
    EXPECT_EQ(log.first(), QStringLiteral("load TablePermission1"));
    // The factory refers to the local log and is not cleared by TearDown, so it is dropped here
    // before log goes out of scope.
    SetPermissionTemplatesFactory(nullptr);
}

// ---- Application defaults -------------------------------------------------------------------

TEST_F(ApplicationSettingsTest, HeldValuesStartEmptyAndSettersClamp)
{
    // Nothing has been loaded since SetUp reset the state, so these are the bare values: a limit
    // of 0 and warnings off, where a first load would give 20 and on. The application's defaults
    // come in with the load.
    EXPECT_EQ(udtGlobalTableAppearance(), udtObjectAppearance());
    EXPECT_EQ(lngGlobalUndoRedoLimit(), 0);
    EXPECT_FALSE(blnGlobalDisplayApplicationWarnings());
    EXPECT_EQ(strDatabaseSchemaFileDirectory(), QString());

    struct Case { int32_t given; int32_t limit; int32_t join; };
    // The same number goes to both setters, which clamp to different ranges: 51 gives 50 and 1,
    // while 2 passes as a limit but becomes 1 as a join location.
    for (const Case& c : {Case{51, 50, 1}, {-1, 0, 0}, {0, 0, 0}, {2, 2, 1}, {-3, 0, 0}, {1, 1, 1}}) {
        setLngGlobalUndoRedoLimit(c.given);
        setEnuGlobalViewJoinLocation(c.given);
        EXPECT_EQ(lngGlobalUndoRedoLimit(), c.limit) << c.given;
        EXPECT_EQ(enuGlobalViewJoinLocation(), c.join) << c.given;
    }
    // Clamping is silent; a number outside the range is no error to report.
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(ApplicationSettingsTest, AppearanceRecordsAreCopiedWhole)
{
    udtObjectAppearance table = udtGlobalTableAppearance();
    table.strFontName = QStringLiteral("Changed");
    // The change stays in the local copy until the setter hands the record back.
    EXPECT_EQ(udtGlobalTableAppearance().strFontName, QString());
    setUdtGlobalTableAppearance(table);
    EXPECT_EQ(udtGlobalTableAppearance(), table);

    // The foreign key's record only gets its back colour.
    udtObjectAppearance comment, foreignKey{QStringLiteral("Keep"), 7, 5, 9, true, true}, builtTable, view;
    BuildDefaultApplicationAppearanceStructures(comment, foreignKey, builtTable, view);
    // Its back colour went from 9 to 0 and the other five fields stayed, so a caller has to fill
    // those itself.
    EXPECT_EQ(foreignKey, (udtObjectAppearance{QStringLiteral("Keep"), 7, 5, 0, true, true}));
    EXPECT_EQ(comment, (udtObjectAppearance{QStringLiteral("MS Sans Serif"), 10, 0, 14155775, false, false}));
    EXPECT_EQ(builtTable, (udtObjectAppearance{QStringLiteral("MS Sans Serif"), 10, 0, 15724527, true, false}));
    EXPECT_EQ(view, (udtObjectAppearance{QStringLiteral("MS Sans Serif"), 10, 0, 16439988, true, false}));
    EXPECT_EQ(udtGlobalTableAppearance(), table);  // held values untouched

    setUdtGlobalCommentAppearance(comment);
    setUdtGlobalForeignKeyAppearance(foreignKey);
    setUdtGlobalViewAppearance(view);
    udtObjectAppearance c2, f2, t2, v2;
    // The four records passed in differ from one another, so a pair given back in swapped places
    // would fail. The table is the "Changed" one set above, not the built default.
    GetApplicationAppearanceStructures(c2, f2, t2, v2);
    EXPECT_EQ(c2, comment);
    EXPECT_EQ(f2, foreignKey);
    EXPECT_EQ(t2, table);
    EXPECT_EQ(v2, view);
}

} // namespace
