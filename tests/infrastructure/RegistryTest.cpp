#include "App.h"
#include "modRegistry.h"
#include "modWriteLogUtilities.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <functional>
#include <map>
#include <vector>

namespace {

// Helper programs that run nothing: each call is recorded and answered from
// a script. update-mime-database leaves the one trace of its cache that the
// program looks at, as the real one does.
class RecordingHelperPrograms : public IHelperPrograms {
public:
    // One run of a helper, kept in the order of the calls so that tests can check the sequence.
    struct Call { QString program; QStringList arguments; };
    // What a helper gives back. The defaults stand for success without output.
    struct Answer { int exitCode = 0; QString output; };

    bool IsAvailable(const QString& program) override { return available.contains(program); }
    // Notes the call first, then looks up the answer by program and first argument, as in
    // "xdg-mime query". A pair without a prepared answer, such as "xdg-mime default", counts as
    // success with no output.
    int Run(const QString& program, const QStringList& arguments, QString& output) override
    {
        calls.push_back({program, arguments});
        if (program == QStringLiteral("update-mime-database"))
            testsupport::WriteFile(arguments.value(0) + QStringLiteral("/application/x-tablewright.xml"), "<mime-type/>");
        const auto found = answers.find(program + QLatin1Char(' ') + arguments.value(0));
        const Answer answer = found == answers.end() ? Answer() : found->second;
        output = answer.output;
        return answer.exitCode;
    }

    QStringList available;
    std::map<QString, Answer> answers;   // by program and first argument
    std::vector<Call> calls;
};

// Used below under HKEY_LOCAL_MACHINE for the application's values; the next constant is the
// document type to which .xtwr points under HKEY_CLASSES_ROOT.
const QString kAppKey = QStringLiteral("Software\\Korvane\\Tablewright");
const QString kTypeKey = QStringLiteral("Tablewright.DatabaseSchemaFile.1");

// The per-user data folder, which follows XDG_DATA_HOME. The MIME and application folders that
// SetUp clears lie under it.
QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString Value(const QString& root, const QString& key, const QString& name)
{
    QString value;
    if (!GetRegistryKeyValue(root, key, name, value))
        return QStringLiteral("<none>");
    return value;
}

// The three numbers joined by dots, for example 1.2.3, which is the form in which the registry
// holds the version.
QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision());
}

} // namespace

class RegistryTest : public UiTest {
protected:
    // The base class is set up first, then the traces of earlier tests are removed: store, MIME
    // folder and desktop entries. The helpers are installed last.
    void SetUp() override
    {
        UiTest::SetUp();
        ResetWriteLogState();
        const QString folder = QFileInfo(RegistryStorePath()).absolutePath();
        // The store's folder can be a plain file, since RefusalsGiveFalseWithoutAMessage puts one
        // in its place. Both forms have to go, or the next test could not write its store.
        if (QFileInfo(folder).isDir())
            QDir(folder).removeRecursively();
        else
            QFile::remove(folder);
        QDir(DataHome() + QStringLiteral("/mime")).removeRecursively();
        QDir(DataHome() + QStringLiteral("/applications")).removeRecursively();
        InstallHelperPrograms(&programs);
    }
    // The installed pointer leads to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { InstallHelperPrograms(nullptr); }

    // New for each test, because GoogleTest builds a fixture object per test, so recorded calls
    // and answers do not carry over.
    RecordingHelperPrograms programs;
};

TEST_F(RegistryTest, StoreLivesInTheUsersConfigurationFolder)
{
    EXPECT_EQ(RegistryStorePath(),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tablewright/registry"));
    // The path follows the environment variable, so whoever redirects XDG_CONFIG_HOME also
    // redirects the store.
    EXPECT_TRUE(RegistryStorePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
}

TEST_F(RegistryTest, KeysAndValuesAreWrittenAndReadIgnoringCase)
{
    // Gathers what a line-based file with quoted values has to escape or encode: quotes,
    // backslashes, a line break, a tab, an accented letter and a control character.
    const QString tricky = QStringLiteral("say \"hi\" \\ C:\\x\r\nline\ttab \u00e9\x01");
    EXPECT_TRUE(SetRegistryKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\A\\B"), QStringLiteral("Name"), tricky));
    // An empty name means the key's default value. The key is spelled in another case than above
    // and must still be the same key.
    EXPECT_TRUE(SetRegistryKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("software\\a\\b"), QString(), QStringLiteral("default")));
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\A\\b"), QStringLiteral("NAME")), tricky);
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\A\\B"), QString()), QStringLiteral("default"));

    // Parents are created with the key; the store holds each key once.
    QString open;
    EXPECT_TRUE(OpenRegistryKey(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\A"), open));
    // An opened key is its full path as text, root included. The calls below pass it on as the
    // root for a subkey.
    EXPECT_EQ(open, QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\A"));
    EXPECT_TRUE(SetRegistryKeyValue(open, QStringLiteral("B"), QStringLiteral("name"), QStringLiteral("replaced")));
    EXPECT_EQ(Value(open, QStringLiteral("B"), QStringLiteral("Name")), QStringLiteral("replaced"));
    const QString text = QString::fromUtf8(testsupport::ReadFile(RegistryStorePath()));
    // Three writes under differing spellings must have met in one section; a second section would
    // mean that case had made a second key.
    EXPECT_EQ(text.count(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\A\\B]"), Qt::CaseInsensitive), 1);

    // Missing things read as refusals with an empty value.
    QString value = QStringLiteral("stale");
    EXPECT_FALSE(GetRegistryKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\A\\B"), QStringLiteral("Other"), value));
    EXPECT_TRUE(value.isEmpty());
    // Software\A exists only under HKEY_LOCAL_MACHINE, so this read also shows that the roots are
    // kept apart.
    EXPECT_FALSE(GetRegistryKeyValue(HKEY_CURRENT_USER, QStringLiteral("Software\\A"), QString(), value));
    EXPECT_FALSE(OpenRegistryKey(HKEY_CURRENT_USER, QStringLiteral("Nothing"), open));
    EXPECT_TRUE(open.isEmpty());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(RegistryTest, StoreFileRoundTripsByteForByte)
{
    // Holds a comment line, default values written as @, an empty value and escapes in both a name
    // and a value. The control character stands in the file as the four characters \x01, while the
    // accented letter is plain UTF-8.
    const QByteArray fixture = "; Tablewright registry of the current user\n"
                               "\n[HKEY_CLASSES_ROOT\\.xtwr]\n"
                               "@=\"Tablewright.DatabaseSchemaFile.1\"\n"
                               "\n[HKEY_LOCAL_MACHINE\\Software\\K]\n"
                               "\"Quote \\\"q\\\"\"=\"back\\\\slash\\r\\nnext\\ttab\\x01 \xc3\xa9\"\n"
                               "@=\"\"\n";
    ASSERT_TRUE(testsupport::WriteFile(RegistryStorePath(), fixture));
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\K"), QStringLiteral("Quote \"q\"")),
              QStringLiteral("back\\slash\r\nnext\ttab\x01 \u00e9"));
    ASSERT_TRUE(SetRegistryKeyValue(HKEY_CURRENT_USER, QStringLiteral("X"), QStringLiteral("v"), QStringLiteral("1")));
    // A write keeps what was there, comment line and blank lines included, and puts the new key at
    // the end after a blank line.
    EXPECT_EQ(testsupport::ReadFile(RegistryStorePath()), fixture + "\n[HKEY_CURRENT_USER\\X]\n\"v\"=\"1\"\n");
}

TEST_F(RegistryTest, RefusalsGiveFalseWithoutAMessage)
{
    struct Case { QString root; QString key; };
    // In turn: an unknown root, an empty root, an empty part between two backslashes, a leading
    // backslash, a line break inside a key, and a path under a proper root that was never opened.
    const Case cases[] = {
        {QStringLiteral("HKEY_NOWHERE"), QStringLiteral("A")},
        {QString(), QStringLiteral("A")},
        {HKEY_CURRENT_USER, QStringLiteral("A\\\\B")},
        {HKEY_CURRENT_USER, QStringLiteral("\\A")},
        {HKEY_CURRENT_USER, QStringLiteral("A\nB")},
        {QStringLiteral("HKEY_CURRENT_USER\\NotOpen"), QStringLiteral("A")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(CreateRegistryKey(c.root, c.key)) << c.key.toStdString();
        EXPECT_FALSE(SetRegistryKeyValue(c.root, c.key, QStringLiteral("v"), QStringLiteral("x"))) << c.key.toStdString();
    }
    // A value is read through a 1024-byte buffer.
    ASSERT_TRUE(SetRegistryKeyValue(HKEY_CURRENT_USER, QStringLiteral("Big"), QStringLiteral("fits"), QString(1023, QLatin1Char('a'))));
    // The write succeeds and only the read refuses. The longest text that can be read is 1023
    // characters, which leaves one place of the 1024 for the terminating null; with 1024 there is
    // no room for it.
    ASSERT_TRUE(SetRegistryKeyValue(HKEY_CURRENT_USER, QStringLiteral("Big"), QStringLiteral("tooBig"), QString(1024, QLatin1Char('a'))));
    EXPECT_EQ(Value(HKEY_CURRENT_USER, QStringLiteral("Big"), QStringLiteral("fits")).size(), 1023);
    EXPECT_EQ(Value(HKEY_CURRENT_USER, QStringLiteral("Big"), QStringLiteral("tooBig")), QStringLiteral("<none>"));

    // A store that cannot be written refuses every write.
    QDir(QFileInfo(RegistryStorePath()).absolutePath()).removeRecursively();
    // A plain file now stands where the store's folder should be, so neither the folder nor the
    // store in it can be created.
    ASSERT_TRUE(testsupport::WriteFile(QFileInfo(RegistryStorePath()).absolutePath(), "in the way"));
    EXPECT_FALSE(SetRegistryKeyValue(HKEY_CURRENT_USER, QStringLiteral("A"), QStringLiteral("v"), QStringLiteral("x")));
    EXPECT_FALSE(WriteApplicationInformationToRegistry());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(RegistryTest, DamagedStoreIsReportedAndNeverOverwritten)
{
    const QByteArray damaged = "[HKEY_CURRENT_USER\\A]\n\"v\"=\"1\"\nthis is not a value\n";
    ASSERT_TRUE(testsupport::WriteFile(RegistryStorePath(), damaged));

    QString value;
    EXPECT_FALSE(GetRegistryKeyValue(HKEY_CURRENT_USER, QStringLiteral("A"), QStringLiteral("v"), value));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("modRegistry::GetRegistryKeyValue().  Error#5: The registry file \"")))
        << ui().messageBoxes[0].prompt.toStdString();
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral("damaged at line 3")));

    // Drops the message of the read, so that the three calls below account for exactly three
    // messages, one each and in their order.
    HeadlessUI().Clear();
    EXPECT_FALSE(SetRegistryKeyValue(HKEY_CURRENT_USER, QStringLiteral("A"), QStringLiteral("v"), QStringLiteral("2")));
    EXPECT_FALSE(WriteApplicationInformationToRegistry());
    CreateFileAssociation(true);
    ASSERT_EQ(ui().messageBoxes.size(), 3u);
    // The message of SetRegistryKeyValue names CreateRegistryKey, because creating the key is the
    // step that meets the damage first.
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("modRegistry::CreateRegistryKey().  Error#5: ")));
    EXPECT_TRUE(ui().messageBoxes[1].prompt.startsWith(QStringLiteral("modRegistry::WriteApplicationInformationToRegistry().  Error#5: ")));
    EXPECT_TRUE(ui().messageBoxes[2].prompt.startsWith(QStringLiteral("modRegistry::CreateFileAssociation().  Error#5: ")));
    EXPECT_EQ(testsupport::ReadFile(RegistryStorePath()), damaged);
    // The association stops at the damaged store, before the helpers are reached.
    EXPECT_TRUE(programs.calls.empty());
}

TEST_F(RegistryTest, ApplicationInformationIsRecordedOncePerVersion)
{
    // First start: all four values.
    EXPECT_TRUE(WriteApplicationInformationToRegistry());
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("Version")), VersionText());
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("Path")), App::Path());
    EXPECT_NE(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("LastUpdated")), QStringLiteral("<none>"));
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("LastRunFrom")), App::Path());

    // Same version: only LastRunFrom is written.
    for (const char* name : {"Path", "LastUpdated", "LastRunFrom"})
        ASSERT_TRUE(SetRegistryKeyValue(HKEY_LOCAL_MACHINE, kAppKey, QString::fromLatin1(name), QStringLiteral("old")));
    // The stored version equals the running one, so "Path" and "LastUpdated" keep their "old" and
    // only the folder of this run is renewed.
    EXPECT_TRUE(WriteApplicationInformationToRegistry());
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("Path")), QStringLiteral("old"));
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("LastUpdated")), QStringLiteral("old"));
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("LastRunFrom")), App::Path());

    // A stored text that differs only in leading zeros or case is rewritten.
    for (const QString& stored : {QStringLiteral("0") + VersionText(), VersionText() + QStringLiteral("a"),
                                  VersionText().toUpper() + QStringLiteral("B")}) {
        // With 1.2.3 as the running version, the stored texts are 01.2.3, 1.2.3a and 1.2.3B. Each
        // has to count as a different version, so the comparison must take the text exactly as it
        // stands.
        ASSERT_TRUE(SetRegistryKeyValue(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("Version"), stored));
        // Set back in each round, because the round before has already renewed it and its change
        // could not be seen otherwise.
        ASSERT_TRUE(SetRegistryKeyValue(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("LastUpdated"), QStringLiteral("old")));
        EXPECT_TRUE(WriteApplicationInformationToRegistry());
        EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("Version")), VersionText());
        EXPECT_NE(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("LastUpdated")), QStringLiteral("old"));
        EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, QStringLiteral("Path")), App::Path());
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(RegistryTest, FileAssociationIsRecordedAndRegisteredWithTheDesktop)
{
    // All three helpers count as installed, so that xdg-mime missing from the calls below is due
    // to the argument false and not to its absence.
    programs.available = {QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database"),
                          QStringLiteral("xdg-mime")};
    CreateFileAssociation(false);

    const QString exe = QCoreApplication::applicationFilePath();
    const QString quoted = QLatin1Char('"') + exe + QLatin1Char('"');
    struct Case { QString root; QString key; QString expected; };
    const Case cases[] = {
        {HKEY_CLASSES_ROOT, QStringLiteral(".xtwr"), kTypeKey},
        {HKEY_CLASSES_ROOT, kTypeKey, QStringLiteral("Tablewright File")},
        {HKEY_CLASSES_ROOT, kTypeKey + QStringLiteral("\\DefaultIcon"), quoted},
        {HKEY_CLASSES_ROOT, kTypeKey + QStringLiteral("\\shell\\edit"), QStringLiteral("&Edit XML")},
        {HKEY_CLASSES_ROOT, kTypeKey + QStringLiteral("\\shell\\open"), QStringLiteral("&Open")},
        {HKEY_CLASSES_ROOT, kTypeKey + QStringLiteral("\\shell\\print"), QStringLiteral("&Print XML")},
        {HKEY_CLASSES_ROOT, kTypeKey + QStringLiteral("\\shell\\open\\command"), quoted + QStringLiteral(" %1")},
        {HKEY_CLASSES_ROOT, kTypeKey + QStringLiteral("\\shell\\edit\\command"), QStringLiteral("Notepad.exe \"%1\"")},
        {HKEY_CLASSES_ROOT, kTypeKey + QStringLiteral("\\shell\\print\\command"), QStringLiteral("Notepad.exe /p\"%1\"")},
        {HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Classes\\") + kTypeKey + QStringLiteral("\\DefaultIcon"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Value(c.root, c.key, QString()), c.expected) << c.key.toStdString();

    // The desktop: a MIME type for .xtwr and a desktop entry, per user.
    EXPECT_TRUE(MimePackagePath().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    const QByteArray mime = testsupport::ReadFile(MimePackagePath());
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-tablewright\">"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.xtwr\"/>"));
    const QString entry = QString::fromUtf8(testsupport::ReadFile(DesktopEntryPath()));
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // The line breaks on both sides make this match the whole Exec line, not just a part of it.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=") + DesktopExecCommand(exe) + QLatin1Char('\n')));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-tablewright;\n")));
    // The entry and the document type name the program's icon, installed in
    // the user's icon theme at every size the program ships.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=tablewright\n")));
    EXPECT_TRUE(mime.contains("<icon name=\"tablewright\"/>"));
    // Each size has its own folder, for 48 icons/hicolor/48x48/apps. The file there must decode as
    // a PNG of just that size, so one picture copied to all folders would fail.
    for (const int size : App::ApplicationIconSizes()) {
        const QString path = DesktopIconPath(size);
        EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_DATA_HOME") +
                                    QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size)))
            << path.toStdString();
        QImage picture;
        EXPECT_TRUE(picture.loadFromData(testsupport::ReadFile(path), "PNG")) << path.toStdString();
        EXPECT_EQ(picture.size(), QSize(size, size)) << path.toStdString();
    }

    // No question without the check; the desktop's databases are refreshed.
    ASSERT_EQ(programs.calls.size(), 2u);
    EXPECT_EQ(programs.calls[0].program, QStringLiteral("update-mime-database"));
    EXPECT_EQ(programs.calls[0].arguments, QStringList{DataHome() + QStringLiteral("/mime")});
    EXPECT_EQ(programs.calls[1].program, QStringLiteral("update-desktop-database"));
    EXPECT_EQ(programs.calls[1].arguments, QStringList{DataHome() + QStringLiteral("/applications")});
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Helpers that are not installed are not run.
    programs.available.clear();
    programs.calls.clear();
    // The check is asked for this time, but without xdg-mime the current default cannot be found
    // out, so no question comes either.
    CreateFileAssociation(true);
    EXPECT_TRUE(programs.calls.empty());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(RegistryTest, DesktopCachesAreRebuiltOnlyWhenTheRegistrationChanged)
{
    programs.available = {QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database"),
                          QStringLiteral("xdg-mime")};
    // Tablewright is the default program already: no question at any start.
    programs.answers[QStringLiteral("xdg-mime query")] = {0, QStringLiteral("tablewright.desktop\n")};
    // The recording helper writes this file when update-mime-database is run, so its absence
    // stands for a cache that was never built or has been deleted.
    const QString mimeCache = DataHome() + QStringLiteral("/mime/application/x-tablewright.xml");
    struct Case {
        const char* start;
        std::function<void()> before;
        int rebuilds;   // runs of each cache builder
    };
    // The rows build on one another and their order matters: each start finds what the one before
    // left behind. Both rows without a change expect 0, the last one after a repaired icon.
    const Case cases[] = {
        {"the first start", [] {}, 1},
        {"a second start", [] {}, 0},
        {"a start with the MIME package missing", [] { QFile::remove(MimePackagePath()); }, 1},
        {"a start with the desktop entry changed",
         [] { testsupport::WriteFile(DesktopEntryPath(), "[Desktop Entry]\nExec=/old/tablewright %f\n"); }, 1},
        {"a start with the user's MIME cache gone", [&] { QFile::remove(mimeCache); }, 1},
        {"a start with an icon missing", [] { QFile::remove(DesktopIconPath(48)); }, 1},
        {"a start with an icon changed", [] { testsupport::WriteFile(DesktopIconPath(16), "not a picture"); }, 1},
        {"the start after it", [] {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        c.before();
        // Counts only the calls of this start, as the loop shares one recorder.
        programs.calls.clear();
        CreateFileAssociation(true);
        int mime = 0;
        int desktop = 0;
        for (const RecordingHelperPrograms::Call& call : programs.calls) {
            // The comparison adds 1 for a match and 0 otherwise.
            mime += call.program == QStringLiteral("update-mime-database");
            desktop += call.program == QStringLiteral("update-desktop-database");
            // The user's choice of default program is only ever read.
            EXPECT_NE(call.arguments.value(0), QStringLiteral("default"));
        }
        // Any single damage rebuilds both caches, even where it touches only one of them, such as
        // a missing desktop icon.
        EXPECT_EQ(mime, c.rebuilds);
        EXPECT_EQ(desktop, c.rebuilds);
        // Holds after starts without a rebuild as well: the file from the earlier run is left in
        // place.
        EXPECT_TRUE(QFile::exists(mimeCache));
        // The icon replaced by "not a picture" must be a PNG again, so installing looks at the
        // content and not just at whether the file exists.
        for (const int size : App::ApplicationIconSizes())
            EXPECT_TRUE(QImage().loadFromData(testsupport::ReadFile(DesktopIconPath(size)), "PNG")) << size;
        EXPECT_TRUE(ui().messageBoxes.empty());
    }
}

TEST_F(RegistryTest, DefaultProgramQuestion)
{
    // Compared character by character, including the two blanks after "used" and the CRLF pairs.
    const QString question = QStringLiteral("Tablewright is not currently the default program used  to open the .xtwr file format.\r\n\r\n"
                                            "Would you like TBWR to open this file format by default?");
    struct Case { bool available; int exitCode; QString current; int answer; bool asked; bool changed; };
    // The question comes only when xdg-mime is there, ends with 0 and names some program other
    // than tablewright.desktop. The fourth row differs in case alone and counts as Tablewright;
    // the fifth names another program, but exit code 4 makes the answer void. Only a Yes changes
    // anything.
    const Case cases[] = {
        {true, 0, QStringLiteral("other-editor.desktop\n"), vbYes, true, true},
        {true, 0, QStringLiteral("other-editor.desktop\n"), vbNo, true, false},
        {true, 0, QString(), vbYes, false, false},
        {true, 0, QStringLiteral("TableWright.Desktop\n"), vbYes, false, false},
        {true, 4, QStringLiteral("other-editor.desktop\n"), vbYes, false, false},
        {false, 0, QStringLiteral("other-editor.desktop\n"), vbYes, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        HeadlessUI().Clear();
        programs.calls.clear();
        programs.available = c.available ? QStringList{QStringLiteral("xdg-mime")} : QStringList();
        programs.answers[QStringLiteral("xdg-mime query")] = {c.exitCode, c.current};
        ui().queuedAnswers = {c.answer};
        // Overwrites what an earlier round recorded. Without this the "tablewright.desktop" of the
        // first row would still stand in the second, where No must leave the value empty.
        SetRegistryKeyValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.xtwr"),
                            QStringLiteral("Application"), QString());

        CheckFileAssociation();

        ASSERT_EQ(ui().messageBoxes.size(), c.asked ? 1u : 0u) << n;
        if (c.asked) {
            EXPECT_EQ(ui().messageBoxes[0].prompt, question);
            EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion);
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Set Default Application?"));
        }
        // The query is the first call whenever xdg-mime is available, whether or not a question
        // follows.
        if (c.available) {
            ASSERT_GE(programs.calls.size(), 1u) << n;
            EXPECT_EQ(programs.calls[0].arguments,
                      (QStringList{QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-tablewright")}));
        }
        // Two calls are the query and the change, one is the query alone, and none means that the
        // helper is not installed.
        EXPECT_EQ(programs.calls.size(), c.changed ? 2u : (c.available ? 1u : 0u)) << n;
        if (c.changed) {
            EXPECT_EQ(programs.calls[1].program, QStringLiteral("xdg-mime"));
            EXPECT_EQ(programs.calls[1].arguments,
                      (QStringList{QStringLiteral("default"), QStringLiteral("tablewright.desktop"),
                                   QStringLiteral("application/x-tablewright")}));
        }
        // The registry records the choice together with the desktop, so the value is filled only
        // where the second call was made.
        EXPECT_EQ(Value(HKEY_CURRENT_USER, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.xtwr"),
                        QStringLiteral("Application")),
                  c.changed ? QStringLiteral("tablewright.desktop") : QString())
            << n;
    }
}

TEST_F(RegistryTest, DesktopExecQuotesTheProgramPath)
{
    struct Case { QString path; QString expected; };
    // The path is quoted even without a blank, and %f marks where the desktop puts the file.
    // Inside the quotes two escapes add up: a quote, dollar sign or backtick gets a backslash, and
    // the entry's text form doubles that one, giving two. A backslash in the path becomes two and
    // then four. A percent sign is doubled so that it is not taken for a placeholder.
    const Case cases[] = {
        {QStringLiteral("/usr/bin/tablewright"), QStringLiteral("\"/usr/bin/tablewright\" %f")},
        {QStringLiteral("/opt/my apps/tw"), QStringLiteral("\"/opt/my apps/tw\" %f")},
        {QStringLiteral("/opt/a\"b$c`d"), QStringLiteral("\"/opt/a\\\\\"b\\\\$c\\\\`d\" %f")},
        {QStringLiteral("/opt/100%/tw"), QStringLiteral("\"/opt/100%%/tw\" %f")},
        {QStringLiteral("/opt/back\\slash"), QStringLiteral("\"/opt/back\\\\\\\\slash\" %f")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopExecCommand(c.path), c.expected) << c.path.toStdString();
}
