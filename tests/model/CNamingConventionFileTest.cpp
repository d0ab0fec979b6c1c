// The ".xnc" file, the element embedded in documents, the temporary copy and
// saving through the Save As dialog.

#include "App.h"
#include "CNamingConvention.h"
#include "support/FakeCommonDialogs.h"
#include "support/SmallFileSystem.h"
#include "TestSupport.h"
#include "modApplicationSettings.h"
#include "modXMLUtilities.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// The file a new convention named "Default Naming Convention.xnc" writes.
QByteArray DefaultConventionFile()
{
    // The expected bytes are spelled out line by line, so whitespace counts: lines that hold only
    // tabs are part of the layout, and "%s" in the Table and View suffixes is literal text, since
    // nothing here formats it. The elements also give the item order the other tests index by:
    // twelve reserved kinds as items 1 to 12, then 24 data types as items 13 to 36.
    const char* const lines[] = {
        "<?xml version=\"1.0\"?>",
        "<!-- Tablewright Naming Convention File -->",
        "<NamingConvention strFormat=\"1.0\" strFilename=\"Default Naming Convention.xnc\">",
        "",
        "\t<NamingConventionProperties>",
        "\t\t",
        "\t\t<Name>Default Naming Convention</Name>",
        "\t\t",
        "\t\t<Description>Default Naming Convention</Description>",
        "\t\t",
        "\t\t<Version>1.0.0</Version>",
        "\t\t",
        "\t</NamingConventionProperties>",
        "\t",
        "\t<NamingConventionItems>",
        "\t\t",
        "\t\t<CheckConstraint strSuffix=\"_CK#\"/>",
        "\t\t",
        "\t\t<ClusteredIndex strSuffix=\"_CI\"/>",
        "\t\t",
        "\t\t<ForeignKeyConstraint strSuffix=\"_FK#\"/>",
        "\t\t",
        "\t\t<Function strPrefix=\"udf\"/>",
        "\t\t",
        "\t\t<NonClusteredIndex strSuffix=\"_NI\"/>",
        "\t\t",
        "\t\t<NotNullConstraint strSuffix=\"_NN\"/>",
        "\t\t",
        "\t\t<PrimaryKeyConstraint strSuffix=\"_PK\"/>",
        "\t\t",
        "\t\t<StoredProcedure strPrefix=\"usp\"/>",
        "\t\t",
        "\t\t<Table strPrefix=\"T\" strSuffix=\"%s\"/>",
        "\t\t",
        "\t\t<Trigger strSuffix=\"_TR#\"/>",
        "\t\t",
        "\t\t<UniqueConstraint strSuffix=\"_UN\"/>",
        "\t\t",
        "\t\t<View strPrefix=\"V\" strSuffix=\"%s\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"bln\" strType=\"Bit\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"byt\" strType=\"TinyInt\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"sht\" strType=\"SmallInt\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"int\" strType=\"Integer\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"lng\" strType=\"BigInt\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"dec\" strType=\"Decimal\" enuSize=\"2\" lngPrecision=\"38\" lngScale=\"0\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"num\" strType=\"Numeric\" enuSize=\"2\" lngPrecision=\"38\" lngScale=\"0\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"sng\" strType=\"Float\" enuSize=\"2\" lngPrecision=\"8\" lngScale=\"0\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"dbl\" strType=\"Float\" enuSize=\"2\" lngPrecision=\"53\" lngScale=\"0\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"cur\" strType=\"Money\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"mon\" strType=\"Money\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"dtm\" strType=\"DateTime\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"chr\" strType=\"Char\" enuSize=\"1\" lngLength=\"50\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"str\" strType=\"VarChar\" enuSize=\"1\" lngLength=\"50\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"txt\" strType=\"Text\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"tmp\" strType=\"Timestamp\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"tsp\" strType=\"Timestamp\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"nchr\" strType=\"nChar\" enuSize=\"1\" lngLength=\"50\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"nstr\" strType=\"nVarChar\" enuSize=\"1\" lngLength=\"50\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"ntxt\" strType=\"nText\" blnNullable=\"True\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"img\" strType=\"Image\" blnNullable=\"True\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"bin\" strType=\"Binary\" enuSize=\"1\" lngLength=\"8000\" blnNullable=\"True\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"vbin\" strType=\"VarBinary\" enuSize=\"1\" lngLength=\"8000\" blnNullable=\"True\"/>",
        "\t\t",
        "\t\t<DataType strPrefix=\"id\" strType=\"Integer\" blnIdentity=\"True\" lngSeed=\"1\" lngIncrement=\"1\"/>",
        "\t\t",
        "\t</NamingConventionItems>",
        "\t",
        "</NamingConvention>",
    };
    QByteArray bytes;
    // Each line gets its CR LF here, the last one included, so the expected file ends with a line
    // break.
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

// A convention file with the given items section content.
QByteArray ConventionFile(const QByteArray& items, const QByteArray& root = "NamingConvention strFormat=\"1.0\"")
{
    // The root argument carries the element name and its attributes, and the closing tag takes
    // only the text before the first blank: "NamingConvention strFormat=\"1.0\"" closes as
    // "NamingConvention". The recorded file name is "Read.xnc" whatever name the file has on disk,
    // so a convention loaded from it must be given another name before a test saves it elsewhere.
    return "<?xml version=\"1.0\"?>\r\n<" + root + " strFilename=\"Read.xnc\">\r\n"
           "<NamingConventionProperties><Name>Read</Name></NamingConventionProperties>\r\n"
           "<NamingConventionItems>" + items + "</NamingConventionItems>\r\n</"
           + root.left(root.indexOf(' ') < 0 ? root.size() : root.indexOf(' ')) + ">\r\n";
}

// Copies the items into a vector so that two conventions can be compared whole, in order and field
// by field. Item indexes start at 1, so the loop runs up to and including the count.
std::vector<udtNamingConventionItem> Items(const CNamingConvention& nc)
{
    std::vector<udtNamingConventionItem> items;
    for (int32_t i = 1; i <= nc.lngNamingConventionItemsCount(); ++i)
        items.push_back(nc.udtNamingConventionItems(i));
    return items;
}

// A failed request is recorded as a test failure but does not end the test, because GoogleTest's
// ASSERT macros cannot be used in a function that returns a value.
QByteArray Bytes(const CNamingConvention& nc)
{
    QByteArray bytes;
    EXPECT_TRUE(nc.GetNamingConventionFileBytes(bytes));
    return bytes;
}

using testsupport::SaveAsCall;

// Fixture for tests that work in the real conventions folder. It puts a fake Save As dialog in
// place of the real one, offers the prompts recorded by the base fixture as plain texts, and
// deletes at the end whatever paths a test registered through InFolder or added to the list
// itself.
class NamingConventionFile : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        folder = GetNamingConventionDirectory();
        // A fatal failure here leaves SetUp at once and GoogleTest then skips the test body, so no
        // test runs with an empty folder path.
        ASSERT_FALSE(folder.isEmpty());
        InstallCommonDialogs(&dialogs);
    }
    void TearDown() override
    {
        // The fake is a member of this fixture, so the global pointer to it has to be cleared
        // before the fixture is destroyed.
        InstallCommonDialogs(nullptr);
        for (const QString& path : created) {
            // Write permission is given back first because a test may have made its file
            // read-only, which on some platforms prevents deletion. Results are ignored on
            // purpose: a path may be listed twice, or its file may never have been written.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(path);
        }
    }
    // A path in the conventions folder, removed after the test.
    QString InFolder(const QString& name)
    {
        const QString path = App::JoinPath(folder, name);
        // The path is registered before any file exists, so the file is cleaned up even if the
        // test stops right after creating it.
        created.push_back(path);
        return path;
    }
    void WriteConvention(const QString& name, const QByteArray& bytes)
    {
        // The assertion returns only from this helper. The calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(WriteFile(InFolder(name), bytes));
    }
    std::vector<QString> Prompts()
    {
        // Keeps the order in which the boxes were shown, so a test can check the sequence of
        // reports as well as their texts.
        std::vector<QString> prompts;
        for (const RecordedMessageBox& box : ui().messageBoxes)
            prompts.push_back(box.prompt);
        return prompts;
    }

    QString folder;
    // Must stay declared before the two references below, which bind to its members: members are
    // initialised in the order of their declaration.
    testsupport::FakeCommonDialogs dialogs;
    // Paths the fake dialog returns, one for each time it is shown. With no answer left the dialog
    // counts as cancelled, which is what the cancel test relies on.
    std::deque<QString>& answers = dialogs.answers;
    // What each showing of the dialog was asked for: title, proposed folder and name, extension
    // and so on.
    std::vector<SaveAsCall>& calls = dialogs.calls;
    // Paths to delete in TearDown.
    std::vector<QString> created;
};

} // namespace

// Compares a new convention, changed only in its file name, with the full expected text. The name
// has to be set because it is written into the root element. Both sides become std::string so that
// GoogleTest can print a readable difference.
TEST_F(NamingConventionFile, NewConventionWritesTheDocumentedLayout)
{
    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Default Naming Convention.xnc"));
    EXPECT_EQ(Bytes(nc).toStdString(), DefaultConventionFile().toStdString());
}

// Saves a convention, loads it into a second object and saves that one to the same path. Anything
// the reader lost or altered would show as different bytes after the second save.
TEST_F(NamingConventionFile, SaveLoadSaveGivesIdenticalBytes)
{
    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Round Trip.xnc"));
    const QString path = InFolder(QStringLiteral("Round Trip.xnc"));
    ASSERT_TRUE(nc.SaveNamingConvention(false));
    EXPECT_FALSE(nc.blnDirty());
    const QByteArray first = ReadFile(path);

    CNamingConvention loaded;
    ASSERT_TRUE(loaded.LoadNamingConventionFromFile(QStringLiteral("Round Trip.xnc")));
    EXPECT_FALSE(loaded.blnDirty());
    ASSERT_TRUE(loaded.SaveNamingConvention(false));
    EXPECT_EQ(ReadFile(path), first);
    // With a file name set and no Save As requested, the save must go through without asking the
    // user anything.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// A save of unchanged items leaves the file as it is (its time included); a
// changed item replaces it, and a read-only file is still refused.
TEST_F(NamingConventionFile, SaveOfTheSameBytesLeavesTheFileAlone)
{
    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Kept.xnc"));
    const QString path = InFolder(QStringLiteral("Kept.xnc"));
    ASSERT_TRUE(nc.SaveNamingConvention(false));
    // Three days back is far enough for any rewrite to show in the modification time without the
    // test having to wait.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        // Opened for reading and writing because write-only would truncate the file, and its
        // content has to survive. The inner scope closes the handle before the convention is saved
        // over the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray first = ReadFile(path);
    ASSERT_TRUE(nc.SaveNamingConvention(false));
    EXPECT_EQ(ReadFile(path), first);
    // Compared in whole seconds, since file systems differ in how finely they store times.
    EXPECT_EQ(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());

    nc.setStrDescription(QStringLiteral("Now different"));
    ASSERT_TRUE(nc.SaveNamingConvention(false));
    EXPECT_NE(ReadFile(path), first);
    EXPECT_EQ(ReadFile(path), Bytes(nc));
    // A replaced file carries the current time, about three days after the old one, so a limit of
    // one day after it leaves ample room on both sides.
    EXPECT_GT(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.addDays(1).toSecsSinceEpoch());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Gives nearly every stored value something other than its default, so that a value the writer or
// the reader drops comes back as the default and breaks the comparison. The texts contain quotes,
// ampersands, angle brackets and a line break to exercise the escaping in both directions.
TEST_F(NamingConventionFile, ConventionChangedInEveryFieldRoundTrips)
{
    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Changed Everything.xnc"));
    nc.setStrNamingConventionName(QStringLiteral("Rules & <Names>"));
    nc.setStrDescription(QStringLiteral("Line \"one\"\r\nLine 'two' & more"));
    nc.clsVersion().LoadFromString(QStringLiteral("2.10.5"), true);
    for (int32_t i = 1; i <= CNamingConvention::ReservedItemCount; ++i) {
        udtNamingConventionItem item = nc.udtNamingConventionItems(i);
        // Gives each reserved item its own prefix, with the digits 1 and 2 turned into letters:
        // item 1 gets "px", item 9 "p9", item 10 "px0" and item 12 "pxy".
        item.strPrefix = QStringLiteral("p") + QString::number(i).replace('1', 'x').replace('2', 'y');
        // Odd items get a suffix such as "_S3" and even ones an empty suffix. The empty ones
        // matter because item 2, for instance, has "_CI" by default, and the reader must not bring
        // that back.
        item.strSuffix = i % 2 ? QStringLiteral("_S") + QString::number(i) : QString();
        ASSERT_TRUE(nc.UpdateNamingConventionItem(item, i));
    }
    // Item 26 is the built-in "str" data type, the fourteenth after the twelve reserved items. It
    // keeps its prefix and changes its type, its length and whether it is nullable.
    udtNamingConventionItem item = nc.udtNamingConventionItems(26);
    item.strType = QStringLiteral("NVarChar");
    item.lngLength = QStringLiteral("MAX");
    item.blnNullable = true;
    ASSERT_TRUE(nc.UpdateNamingConventionItem(item, 26));
    // Two added items cover the two kinds of size: this one uses precision and scale with both
    // flags set and its own seed and increment, the next one a length of 200.
    nc.AddItem(QStringLiteral("Decimal"), QStringLiteral("amt"), QString(), 2, QStringLiteral("0"), 18, 0, true,
               true, 100, 5);
    nc.AddItem(QStringLiteral("UserType"), QStringLiteral("ut"), QString(), 1, QStringLiteral("200"), 0, 0, false,
               false, 0, 1);
    const QString path = InFolder(QStringLiteral("Changed Everything.xnc"));
    ASSERT_TRUE(nc.SaveNamingConvention(false));

    CNamingConvention loaded;
    ASSERT_TRUE(loaded.LoadNamingConventionFromFile(QStringLiteral("Changed Everything.xnc")));
    EXPECT_EQ(loaded.strFilename(), nc.strFilename());
    EXPECT_EQ(loaded.strNamingConventionName(), nc.strNamingConventionName());
    EXPECT_EQ(loaded.strDescription(), nc.strDescription());
    EXPECT_EQ(loaded.clsVersion().GetVersionString(), QStringLiteral("2.10.5"));
    EXPECT_EQ(Items(loaded), Items(nc));
    // The loaded convention must also write the very bytes it was read from, which covers whatever
    // the comparisons above do not look at.
    EXPECT_EQ(Bytes(loaded), ReadFile(path));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// The bytes of a convention follow every value the file is written from,
// whichever convention asked last: each change is seen at the next look, and
// a convention asked again after another gets its own bytes.
TEST_F(NamingConventionFile, FileBytesFollowEveryValueTheyAreWrittenFrom)
{
    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Bytes.xnc"));
    // A data type of its own, with precision 18 and scale 2, gives the precision, scale, nullable
    // and prefix cases an item to change.
    const int32_t decimal = nc.AddItem(QStringLiteral("Decimal"), QStringLiteral("amt"), QString(), 2,
                                       QStringLiteral("0"), 18, 2, false, false, 0, 1);
    ASSERT_GT(decimal, 0);
    int32_t identity = 0;
    // The built-in "id" item is an identity, and in the default file it alone carries a seed and
    // an increment, so those two cases change this item.
    ASSERT_TRUE(nc.FindPrefixDataType(QStringLiteral("id"), identity));
    // Reads a copy of the item, lets the caller alter it and hands it back through
    // UpdateNamingConventionItem, the route by which a changed item reaches the convention.
    const auto changeItem = [&nc](int32_t index, const std::function<void(udtNamingConventionItem&)>& change) {
        udtNamingConventionItem item = nc.udtNamingConventionItems(index);
        change(item);
        ASSERT_TRUE(nc.UpdateNamingConventionItem(item, index));
    };
    // The cases run in order on one convention and their changes add up. The nullable case, for
    // example, expects lngScale="3" right before its own attribute and so must follow the scale
    // case. Each text in "written" must not occur in the file before its change, or the check
    // ahead of the change fails.
    const struct {
        const char* what;
        std::function<void()> change;
        QByteArray written;
    } cases[] = {
        {"file name", [&] { nc.setStrFilename(QStringLiteral("Other.xnc")); }, "strFilename=\"Other.xnc\""},
        {"name", [&] { nc.setStrNamingConventionName(QStringLiteral("Renamed")); }, "<Name>Renamed</Name>"},
        {"description", [&] { nc.setStrDescription(QStringLiteral("Told")); }, "<Description>Told</Description>"},
        {"version", [&] { nc.clsVersion().LoadFromString(QStringLiteral("3.1.2"), true); },
         "<Version>3.1.2</Version>"},
        {"reserved prefix", [&] { changeItem(1, [](auto& item) { item.strPrefix = QStringLiteral("zq"); }); },
         "strPrefix=\"zq\""},
        {"reserved suffix", [&] { changeItem(2, [](auto& item) { item.strSuffix = QStringLiteral("_Q"); }); },
         "strSuffix=\"_Q\""},
        {"precision", [&] { changeItem(decimal, [](auto& item) { item.lngPrecision = 12; }); },
         "lngPrecision=\"12\""},
        {"scale", [&] { changeItem(decimal, [](auto& item) { item.lngScale = 3; }); }, "lngScale=\"3\""},
        {"seed", [&] { changeItem(identity, [](auto& item) { item.lngSeed = 7; }); }, "lngSeed=\"7\""},
        {"increment", [&] { changeItem(identity, [](auto& item) { item.lngIncrement = 9; }); },
         "lngIncrement=\"9\""},
        {"nullable", [&] { changeItem(decimal, [](auto& item) { item.blnNullable = true; }); },
         "lngScale=\"3\" blnNullable=\"True\""},
        {"data type prefix", [&] { changeItem(decimal, [](auto& item) { item.strPrefix = QStringLiteral("amtx"); }); },
         "strPrefix=\"amtx\" strType=\"Decimal\""},
    };
    CNamingConvention other;
    other.setStrFilename(QStringLiteral("Another.xnc"));
    const QByteArray otherBytes = Bytes(other);
    for (const auto& entry : cases) {
        const QByteArray before = Bytes(nc);
        // Proves that the expected text comes from this change and was not there already.
        EXPECT_FALSE(before.contains(entry.written)) << entry.what;
        entry.change();
        const QByteArray after = Bytes(nc);
        EXPECT_NE(after, before) << entry.what;
        EXPECT_TRUE(after.contains(entry.written)) << entry.what;
        // Asking another convention between two looks at this one shows that neither is handed
        // bytes produced for the other.
        EXPECT_EQ(Bytes(other), otherBytes) << entry.what;
        EXPECT_EQ(Bytes(nc), after) << entry.what;
    }
    // A copy holds the same values and so writes the same bytes.
    CNamingConvention copy;
    // The copy is asked first, then the unrelated convention, then the source, so equal bytes
    // cannot come merely from two identical requests in a row.
    copy.Copy(nc);
    const QByteArray copied = Bytes(copy);
    EXPECT_EQ(Bytes(other), otherBytes);
    EXPECT_EQ(Bytes(nc), copied);
}

// Loads a file whose root and item elements are written in mixed case and whose data types partly
// overlap the built-in ones, then checks by index which items were replaced, kept or added.
TEST_F(NamingConventionFile, ReaderAcceptsAnyCaseAndOverridesDefaultsByPrefix)
{
    WriteConvention(QStringLiteral("Read.xnc"),
                    ConventionFile("<TABLE strPrefix=\"tbl\"/>"
                                   "<view strSuffix=\"_V\"/>"
                                   "<DATATYPE strPrefix=\"str\" strType=\"NVarChar\" enuSize=\"1\" lngLength=\"80\"/>"
                                   "<DataType strPrefix=\"str\" strType=\"VarChar\" enuSize=\"1\" lngLength=\"100\"/>"
                                   "<DataType strPrefix=\"zip\" strType=\"Char\" enuSize=\" 1 \" lngLength=\"5\"/>"
                                   "<DataType strPrefix=\"pk\" strType=\"Integer\" blnIdentity=\"true\" "
                                   "lngSeed=\"-1\" lngIncrement=\"+2\"/>"
                                   "<DataType strPrefix=\"neg\" strType=\"Char\" enuSize=\"1\" lngLength=\" -5 \"/>"
                                   "<DataType strPrefix=\"odd\" strType=\"Char\" enuSize=\"1\" lngLength=\"20 chars\"/>",
                                   "namingCONVENTION strFormat=\"1.0\""));
    CNamingConvention nc;
    ASSERT_TRUE(nc.LoadNamingConventionFromFile(QStringLiteral("Read.xnc")));
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_FALSE(nc.blnDirty());
    // The properties were read although the root element is spelled "namingCONVENTION".
    EXPECT_EQ(nc.strNamingConventionName(), QStringLiteral("Read"));
    EXPECT_EQ(nc.strDescription(), QStringLiteral("Default Naming Convention"));   // missing: default kept
    EXPECT_EQ(nc.clsVersion().GetVersionString(), QStringLiteral("1.0.0"));

    // Item 9 is the Table kind and item 12 below is the View kind. Reserved items keep their
    // positions whatever the order of elements in the file.
    udtNamingConventionItem table = nc.udtNamingConventionItems(9);
    EXPECT_EQ(table.strType, QStringLiteral("Table"));
    EXPECT_EQ(table.strPrefix, QStringLiteral("tbl"));
    // The default suffix is "%s" and the element gives none. For a reserved kind that is present,
    // a missing attribute therefore means empty and not the default.
    EXPECT_EQ(table.strSuffix, QString());
    EXPECT_EQ(nc.udtNamingConventionItems(12).strSuffix, QStringLiteral("_V"));

    // The second element with the same prefix replaces the first; defaults
    // the file does not mention stay; a new prefix is added.
    ASSERT_EQ(nc.lngNamingConventionItemsCount(), 40);
    EXPECT_EQ(nc.udtNamingConventionItems(26).strType, QStringLiteral("VarChar"));
    EXPECT_EQ(nc.udtNamingConventionItems(26).lngLength, QStringLiteral("100"));
    EXPECT_EQ(nc.udtNamingConventionItems(25).strPrefix, QStringLiteral("chr"));
    EXPECT_EQ(nc.udtNamingConventionItems(37).strPrefix, QStringLiteral("zip"));
    // The size was written as " 1 ", so blanks around a number do no harm.
    EXPECT_EQ(nc.udtNamingConventionItems(37).enuSize, 1);

    // A negative seed is read as written and repaired to 0.
    const udtNamingConventionItem pk = nc.udtNamingConventionItems(38);
    EXPECT_TRUE(pk.blnIdentity);
    EXPECT_EQ(pk.lngSeed, 0);
    // Written as "+2": a leading plus sign is accepted.
    EXPECT_EQ(pk.lngIncrement, 2);

    // A length is read as written, not cleaned: minus five is no length at
    // all, and only the digits of a leading number are kept.
    EXPECT_EQ(nc.udtNamingConventionItems(39).lngLength, QStringLiteral("1"));
    EXPECT_EQ(nc.udtNamingConventionItems(40).lngLength, QStringLiteral("20"));

    // The writer writes the reserved element back under its kind name.
    nc.setStrFilename(QStringLiteral("Written.xnc"));
    // The element was read as "TABLE" and is written as "Table", and its empty suffix leaves no
    // attribute behind.
    EXPECT_TRUE(Bytes(nc).contains("<Table strPrefix=\"tbl\"/>"));
}

// A DataType element whose prefix an item already holds updates that item
// exactly as UpdateNamingConventionItem does with the values read, repairs
// and their reports included.
TEST_F(NamingConventionFile, ItemReadOverAKnownPrefixIsUpdatedAsTheUpdateDoes)
{
    // Each case pairs an element with the raw values it stands for, before any repair. Attributes
    // the element leaves out appear with their defaults: length "0", increment 1, other numbers 0
    // and flags false. The values include ones that call for repair, such as precision 0 with
    // scale 4, seed -3 with increment 0, and size kind 7.
    const struct {
        const char* element;
        const char* prefix;   // as the repair stores it
        udtNamingConventionItem read;
    } cases[] = {
        {"<DataType strPrefix=\"int\" strType=\"Integer\" blnNullable=\"True\"/>", "int",
         {QStringLiteral("Integer"), QStringLiteral("int"), QString(), 0, QStringLiteral("0"), 0, 0, true, false, 0, 1}},
        {"<DataType strPrefix=\"STR\" strType=\"Var Char\" enuSize=\"1\" lngLength=\"max\"/>", "str",
         {QStringLiteral("Var Char"), QStringLiteral("STR"), QString(), 1, QStringLiteral("max"), 0, 0, false, false, 0,
          1}},
        {"<DataType strPrefix=\"dec\" strType=\"Decimal\" enuSize=\"2\" lngPrecision=\"0\" lngScale=\"4\"/>",
         "dec",
         {QStringLiteral("Decimal"), QStringLiteral("dec"), QString(), 2, QStringLiteral("0"), 0, 4, false, false, 0,
          1}},
        {"<DataType strPrefix=\"lng\" strType=\"BigInt\" blnIdentity=\"True\" lngSeed=\"-3\" lngIncrement=\"0\"/>",
         "lng",
         {QStringLiteral("BigInt"), QStringLiteral("lng"), QString(), 0, QStringLiteral("0"), 0, 0, false, true, -3,
          0}},
        {"<DataType strPrefix=\"chr\" strType=\"Char\" enuSize=\"7\" lngLength=\"5\"/>", "chr",
         {QStringLiteral("Char"), QStringLiteral("chr"), QString(), 7, QStringLiteral("5"), 0, 0, false, false, 0, 1}},
    };
    for (const auto& entry : cases) {
        ui().messageBoxes.clear();
        XMLDocument document;
        // The document is parsed in memory and its root element handed straight to the reader, so
        // no file in the conventions folder is involved.
        ASSERT_TRUE(document.LoadXML(QString::fromUtf8(ConventionFile(entry.element))));
        CNamingConvention read;
        ASSERT_TRUE(read.LoadNamingConventionFromXdoc(document.doc().document_element()));
        const std::vector<QString> readReports = Prompts();

        // Emptied again so that the reports of the read and those of the update are collected
        // separately.
        ui().messageBoxes.clear();
        CNamingConvention updated;
        // The same name and file name as the test document has, which leaves the handling of the
        // item as the only possible difference between the two conventions.
        updated.setStrNamingConventionName(QStringLiteral("Read"));
        updated.setStrFilename(QStringLiteral("Read.xnc"));
        int32_t index = 0;
        // The lookup uses the repaired spelling, such as "str" for "STR", because that is how the
        // built-in item is stored.
        ASSERT_TRUE(updated.FindPrefixDataType(QString::fromLatin1(entry.prefix), index)) << entry.element;
        udtNamingConventionItem item = entry.read;
        updated.UpdateNamingConventionItem(item, index);
        // The reader's own repair of the item before its lookup reports too.
        std::vector<QString> expectedReports = Prompts();
        if (!expectedReports.empty())
            expectedReports.insert(expectedReports.begin(), expectedReports.begin(), expectedReports.end());
        EXPECT_EQ(Items(read), Items(updated)) << entry.element;
        EXPECT_EQ(readReports, expectedReports) << entry.element;
    }
}

// Loads prefixes that become equal only once they are cleaned, checks that they end up in one
// item, and then shows that the merged result survives a save and another load unchanged.
TEST_F(NamingConventionFile, PrefixDifferingOnlyInCaseReplacesTheItemAndRoundTrips)
{
    // "Int" is stored as "int": it replaces the built-in item of that prefix
    // instead of adding a second "int" item that the next read would merge.
    WriteConvention(QStringLiteral("Case.xnc"),
                    ConventionFile("<DataType strPrefix=\"Int\" strType=\"BigInt\"/>"
                                   "<DataType strPrefix=\"Z_ip\" strType=\"Char\" enuSize=\"1\" lngLength=\"5\"/>"
                                   "<DataType strPrefix=\"zip\" strType=\"Char\" enuSize=\"1\" lngLength=\"9\"/>",
                                   "NamingConvention strFormat=\"1.0\""));
    CNamingConvention first;
    ASSERT_TRUE(first.LoadNamingConventionFromFile(QStringLiteral("Case.xnc")));
    CNamingConvention defaults;
    // Just one item is added. "Z_ip" and "zip" both end up as "zip", so the second element updates
    // the item the first one created and its length 9 wins over 5, while "Int" goes into the
    // built-in item.
    ASSERT_EQ(first.lngNamingConventionItemsCount(), defaults.lngNamingConventionItemsCount() + 1);
    // Item 16 is the built-in "int" data type. It stays in place and only its type changes.
    EXPECT_EQ(first.udtNamingConventionItems(16).strPrefix, QStringLiteral("int"));
    EXPECT_EQ(first.udtNamingConventionItems(16).strType, QStringLiteral("BigInt"));
    const udtNamingConventionItem zip = first.udtNamingConventionItems(first.lngNamingConventionItemsCount());
    EXPECT_EQ(zip.strPrefix, QStringLiteral("zip"));
    EXPECT_EQ(zip.lngLength, QStringLiteral("9"));

    // Save, read, save: the same bytes.
    first.setStrFilename(QStringLiteral("Case Saved.xnc"));
    // The file just read records its name as "Read.xnc", so without the new name set above this
    // save would go to that file, which the fixture does not delete.
    ASSERT_TRUE(first.SaveNamingConvention(false));
    const QByteArray saved = ReadFile(InFolder(QStringLiteral("Case Saved.xnc")));
    CNamingConvention second;
    ASSERT_TRUE(second.LoadNamingConventionFromFile(QStringLiteral("Case Saved.xnc")));
    EXPECT_EQ(Items(second), Items(first));
    ASSERT_TRUE(second.SaveNamingConvention(false));
    EXPECT_EQ(ReadFile(InFolder(QStringLiteral("Case Saved.xnc"))), saved);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Puts an unknown element at each level of the document, the root, the properties and the items,
// together with a version the reader refuses. Each is reported and passed over, and the load as a
// whole still succeeds.
TEST_F(NamingConventionFile, ReaderReportsAndSkipsUnknownNodes)
{
    WriteConvention(QStringLiteral("Unknown Nodes.xnc"),
                    "<NamingConvention strFormat=\"1.0\" strFilename=\"Unknown Nodes.xnc\">"
                    "<!-- a comment -->"
                    "<Extra/>"
                    "<NamingConventionProperties><Colour>red</Colour><Version>1.2.345</Version>"
                    "<Description>Kept</Description></NamingConventionProperties>"
                    "<NamingConventionItems><Sequence strPrefix=\"s\"/><Function strPrefix=\"fn\"/>"
                    "</NamingConventionItems></NamingConvention>");
    CNamingConvention nc;
    ASSERT_TRUE(nc.LoadNamingConventionFromFile(QStringLiteral("Unknown Nodes.xnc")));
    // The reports come in document order. The XML comment under the root is not among them, so
    // only unknown elements are reported and not every kind of node.
    EXPECT_EQ(Prompts(),
              (std::vector<QString>{
                  QStringLiteral("CNamingConvention::LoadNamingConventionFromXdoc()\r\nError.  Unknown Node Type: Extra"),
                  QStringLiteral("CNamingConvention::LoadNamingConventionProperties( ).\r\nError.  Unknown Node Type: "
                                 "Colour"),
                  QStringLiteral("Unknown Version Format: 1.2.345"),
                  QStringLiteral("CNamingConvention::LoadNamingConventionItems( ).\r\nError.  Unknown Node Type: "
                                 "Sequence"),
              }));
    EXPECT_EQ(nc.strDescription(), QStringLiteral("Kept"));
    // The refused version text leaves the default version standing.
    EXPECT_EQ(nc.clsVersion().GetVersionString(), QStringLiteral("1.0.0"));
    // Item 4 is the Function kind. Its element follows the unknown one, so reading went on past
    // the report.
    EXPECT_EQ(nc.udtNamingConventionItems(4).strPrefix, QStringLiteral("fn"));
    EXPECT_EQ(nc.strFilename(), QStringLiteral("Unknown Nodes.xnc"));
}

// An item element is told by its name upper-cased: a reserved kind's name
// or DATATYPE in any case is read, a name beyond ASCII is upper-cased as a
// text, anything else is reported. A DataType without its numbers reads
// their defaults.
TEST_F(NamingConventionFile, ItemElementsAreToldByTheirUpperCasedNames)
{
    // The names mix valid spellings with near misses that are one letter longer, one shorter, or
    // equal in length with a different end. The dotless i (U+0131) upper-cases to a plain I, so
    // that name becomes VIEW and is accepted, while the other two names beyond ASCII upper-case to
    // letters that are not A and stay unknown.
    const QStringList names = {
        QStringLiteral("DataType"), QStringLiteral("DATATYPE"), QStringLiteral("dAtAtYpE"),
        QStringLiteral("DataTypes"), QStringLiteral("DataTyp"), QStringLiteral("DataTyp_"),
        QStringLiteral("Table"), QStringLiteral("tABLE"), QStringLiteral("Tables"),
        QStringLiteral("Tabl"), QStringLiteral("NonClusteredIndex"), QStringLiteral("nonclusteredindex"),
        QStringLiteral("V\u0131ew"), QStringLiteral("D\u00e4taType"), QStringLiteral("Dat\u0251Type"),
        QStringLiteral("Sequence")};
    // Taken from the class's own list of kinds, so the expectations follow that list if a kind is
    // added.
    QStringList reservedUpper;
    for (const QString& kind : CNamingConvention::ReservedItemNames())
        reservedUpper << kind.toUpper();
    const CNamingConvention defaults;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ui().messageBoxes.clear();
        XMLDocument document;
        ASSERT_TRUE(document.LoadXML(QString::fromUtf8(ConventionFile(
            (QLatin1Char('<') + name + QStringLiteral(" strPrefix=\"qz\" strType=\"Integer\"/>")).toUtf8()))));
        CNamingConvention read;
        ASSERT_TRUE(read.LoadNamingConventionFromXdoc(document.doc().document_element()));
        // The expected outcome is worked out from the upper-cased name: a reserved kind, a data
        // type, or unknown.
        const QString upper = name.toUpper();
        if (reservedUpper.contains(upper)) {
            EXPECT_TRUE(Prompts().empty());
            // A reserved kind updates its fixed item, so the count stays the same. The strType
            // attribute, which means nothing for such a kind, draws no report.
            EXPECT_EQ(read.lngNamingConventionItemsCount(), defaults.lngNamingConventionItemsCount());
        } else if (upper == QStringLiteral("DATATYPE")) {
            EXPECT_TRUE(Prompts().empty());
            ASSERT_EQ(read.lngNamingConventionItemsCount(), defaults.lngNamingConventionItemsCount() + 1);
            const udtNamingConventionItem item = read.udtNamingConventionItems(read.lngNamingConventionItemsCount());
            EXPECT_EQ(item.strPrefix, QStringLiteral("qz"));
            EXPECT_EQ(item.strType, QStringLiteral("Integer"));
            // None of these numbers is in the element. All of them default to 0 except the
            // increment, which defaults to 1.
            EXPECT_EQ(item.enuSize, 0);
            EXPECT_EQ(item.lngPrecision, 0);
            EXPECT_EQ(item.lngScale, 0);
            EXPECT_EQ(item.lngSeed, 0);
            EXPECT_EQ(item.lngIncrement, 1);
        } else {
            // The report quotes the name as it stands in the document, not in upper case.
            EXPECT_EQ(Prompts(), (std::vector<QString>{
                                     QStringLiteral("CNamingConvention::LoadNamingConventionItems( ).\r\nError.  "
                                                    "Unknown Node Type: ")
                                     + name}));
            EXPECT_EQ(Items(read), Items(defaults));
        }
    }
}

// A number is read alike however it is spelled: as the writer writes it
// (read from the bytes), with blanks or a sign around it, with leading
// zeros, or with more digits than the writer's nine.
TEST_F(NamingConventionFile, NumbersReadAlikeWhateverTheirSpelling)
{
    // The last two values have nine and ten digits. 1234567890 still fits a 32-bit integer, whose
    // limit is 2147483647, so it must be read exactly and not reported as an overflow.
    const struct {
        const char* written;
        int32_t increment;
    } cases[] = {
        {"7", 7}, {" 7 ", 7}, {"+7", 7}, {"007", 7}, {"123456789", 123456789}, {"1234567890", 1234567890},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        ui().Clear();
        WriteConvention(QStringLiteral("Numbers.xnc"),
                        ConventionFile("<DataType strPrefix=\"ccc\" strType=\"Integer\" blnIdentity=\"True\" "
                                       "lngSeed=\"3\" lngIncrement=\""
                                       + QByteArray(c.written) + "\"/>"));
        CNamingConvention nc;
        ASSERT_TRUE(nc.LoadNamingConventionFromFile(QStringLiteral("Numbers.xnc")));
        EXPECT_TRUE(Prompts().empty());
        // The 36 defaults plus the new "ccc" item, which is therefore item 37.
        ASSERT_EQ(nc.lngNamingConventionItemsCount(), 37);
        EXPECT_EQ(nc.udtNamingConventionItems(37).lngSeed, 3);
        EXPECT_EQ(nc.udtNamingConventionItems(37).lngIncrement, c.increment);
        // A missing number takes its default.
        EXPECT_EQ(nc.udtNamingConventionItems(37).lngPrecision, 0);
    }
}

// Places a data type with a bad attribute between two good elements. The item before it is kept,
// the bad one is not added and the rest of the section is not read, yet the load still reports
// success.
TEST_F(NamingConventionFile, ValueThatIsNotANumberEndsTheItemsSection)
{
    // Text that is no whole number gives a type mismatch: "1.5" is not rounded, and an empty value
    // does not count as a missing attribute, which would take its default. Digits beyond the range
    // of a 32-bit integer give an overflow, and 2147483648 is the first value above it.
    const struct {
        const char* attribute;
        const char* error;
    } cases[] = {
        {"lngSeed=\"1x\"", "13: Type mismatch"},
        {"enuSize=\"1.5\"", "13: Type mismatch"},
        {"lngPrecision=\"\"", "13: Type mismatch"},
        {"lngScale=\"99999999999\"", "6: Overflow"},
        {"blnNullable=\"maybe\"", "13: Type mismatch"},
        {"lngIncrement=\"-\"", "13: Type mismatch"},
        {"lngSeed=\"2147483648\"", "6: Overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        ui().Clear();
        WriteConvention(QStringLiteral("Bad Number.xnc"),
                        ConventionFile("<DataType strPrefix=\"aaa\" strType=\"Money\"/>"
                                       "<DataType strPrefix=\"bbb\" strType=\"Integer\" blnIdentity=\"True\" "
                                       + QByteArray(c.attribute)
                                       + "/>"
                                         "<Table strPrefix=\"X\"/>"));
        CNamingConvention nc;
        EXPECT_TRUE(nc.LoadNamingConventionFromFile(QStringLiteral("Bad Number.xnc")));
        // The 36 defaults plus "aaa". The element with the bad value leaves no half-read item
        // behind.
        EXPECT_EQ(nc.lngNamingConventionItemsCount(), 37);
        EXPECT_EQ(nc.udtNamingConventionItems(37).strPrefix, QStringLiteral("aaa"));
        EXPECT_EQ(nc.udtNamingConventionItems(9).strPrefix, QStringLiteral("T"));   // not read
        // The name comes from the properties section, which the stopped items section does not
        // affect.
        EXPECT_EQ(nc.strNamingConventionName(), QStringLiteral("Read"));
        EXPECT_EQ(Prompts(), (std::vector<QString>{QStringLiteral("CNamingConvention::LoadNamingConventionItems().  "
                                                                  "Error#")
                                                   + QString::fromUtf8(c.error)}));
    }
}

// Each file fails the root check, through a wrong element name or through a wrong or missing
// format. The load returns false after a single report and leaves the convention in its default
// state, not as it was before the call.
TEST_F(NamingConventionFile, WrongRootOrFormatIsRefusedWithTheDefaultsKept)
{
    // The report shows the format without its dot, so "1.1" appears as 11 and "2.0" as 20. A
    // missing format leaves nothing after the colon.
    const struct {
        QByteArray bytes;
        const char* report;
    } cases[] = {
        {"<Convention strFormat=\"1.0\"/>",
         "CNamingConvention::IsRootNodeOK( ).  Error. Invalid/Missing NamingConvention Node: Convention"},
        {"<NamingConvention strFormat=\"1.1\"/>", "CNamingConvention::IsRootNodeOK( ).  Error. Invalid Format: 11"},
        {"<NamingConvention strFormat=\"2.0\" strFilename=\"x.xnc\"/>",
         "CNamingConvention::IsRootNodeOK( ).  Error. Invalid Format: 20"},
        {"<NamingConvention/>", "CNamingConvention::IsRootNodeOK( ).  Error. Invalid Format: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        ui().Clear();
        WriteConvention(QStringLiteral("Wrong Root.xnc"), c.bytes);
        CNamingConvention nc;
        // A name that is neither the default nor in the file shows whether the refused load resets
        // the convention.
        nc.setStrNamingConventionName(QStringLiteral("Before"));
        EXPECT_FALSE(nc.LoadNamingConventionFromFile(QStringLiteral("Wrong Root.xnc")));
        EXPECT_EQ(Prompts(), (std::vector<QString>{QString::fromUtf8(c.report)}));
        EXPECT_EQ(nc.strNamingConventionName(), QStringLiteral("Default Naming Convention"));
        EXPECT_EQ(nc.lngNamingConventionItemsCount(), 36);
        // The third file does record a name, "x.xnc", but it is not taken over from a refused
        // file.
        EXPECT_TRUE(nc.strFilename().isEmpty());
        EXPECT_FALSE(nc.blnDirty());
    }
}

// Sets two failures side by side. A file that cannot be parsed is reported and resets the
// convention to its defaults, while a file that does not exist leaves the object untouched and
// shows no message.
TEST_F(NamingConventionFile, DamagedOrMissingFile)
{
    WriteConvention(QStringLiteral("Damaged.xnc"), "<NamingConvention strFormat=\"1.0\"><Name>");
    CNamingConvention nc;
    nc.setStrNamingConventionName(QStringLiteral("Before"));
    nc.setStrFilename(QStringLiteral("Before.xnc"));
    EXPECT_FALSE(nc.LoadNamingConventionFromFile(QStringLiteral("Damaged.xnc")));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    // Only the start is compared, since the rest describes the parse error.
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CNamingConvention::LoadNamingConventionFromFile(). Error.\r\n\r\n")));
    EXPECT_EQ(nc.strNamingConventionName(), QStringLiteral("Default Naming Convention"));
    EXPECT_TRUE(nc.strFilename().isEmpty());
    // Here the convention ends up marked as changed, unlike after a refused root element, where
    // the flag is cleared.
    EXPECT_TRUE(nc.blnDirty());

    // A missing file changes nothing and says nothing.
    ui().Clear();
    nc.setStrNamingConventionName(QStringLiteral("Kept"));
    // Cleared after the name is set, so the last check can tell whether the failed load touched
    // the flag.
    nc.setBlnDirty(false);
    EXPECT_FALSE(nc.LoadNamingConventionFromFile(QStringLiteral("Not There.xnc")));
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(nc.strNamingConventionName(), QStringLiteral("Kept"));
    EXPECT_FALSE(nc.blnDirty());
}

// After a load the convention's file name is the one in the root element, not the one used to open
// the file. A file named "Renamed.xnc" that records "Read.xnc" yields "Read.xnc", and that is the
// name a later save would use.
TEST_F(NamingConventionFile, FileNameRecordedInTheFileWins)
{
    WriteConvention(QStringLiteral("Renamed.xnc"), ConventionFile(""));
    WriteConvention(QStringLiteral("No Name.xnc"), "<NamingConvention strFormat=\"1.0\"/>");
    CNamingConvention nc;
    ASSERT_TRUE(nc.LoadNamingConventionFromFile(QStringLiteral("Renamed.xnc")));
    EXPECT_EQ(nc.strFilename(), QStringLiteral("Read.xnc"));
    ASSERT_TRUE(nc.LoadNamingConventionFromFile(QStringLiteral("No Name.xnc")));
    // A file that records no name empties it: neither the name left from the previous load nor the
    // name on disk is used.
    EXPECT_TRUE(nc.strFilename().isEmpty());
}

// Tries names that would lead out of the conventions folder, by path or through a link, and checks
// that loading gives false without a message or a change to the object. Saving through the link is
// refused as well, but with a message.
TEST_F(NamingConventionFile, NamesPointingOutsideTheFolderReadNothing)
{
    // A valid convention outside the conventions folder, and a link inside
    // the folder that points at it.
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(QStringLiteral("x.xnc"));
    ASSERT_TRUE(WriteFile(target, ConventionFile("<Table strPrefix=\"Evil\"/>")));
    const QString link = InFolder(QStringLiteral("Link.xnc"));
    ASSERT_TRUE(QFile::link(target, link));
    // Leads from the conventions folder to a file that exists and is valid, so the refusal below
    // must come from the name itself and not from a missing file.
    const QString relative = QDir(folder).relativeFilePath(target);

    for (const QString& name : {relative, target, QStringLiteral("../x.xnc"), QStringLiteral("sub/x.xnc"),
                                QStringLiteral("Link.xnc"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        CNamingConvention nc;
        nc.setStrNamingConventionName(QStringLiteral("Untouched"));
        EXPECT_FALSE(nc.LoadNamingConventionFromFile(name));
        EXPECT_EQ(nc.strNamingConventionName(), QStringLiteral("Untouched"));
        // The outside file would set this prefix to "Evil", so the default "T" shows that its
        // content was not read.
        EXPECT_EQ(nc.udtNamingConventionItems(9).strPrefix, QStringLiteral("T"));
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
    // The path function gives an empty string for a name it refuses, so a caller must check for
    // that before using the result.
    EXPECT_TRUE(CNamingConvention::NamingConventionFilePath(QStringLiteral("../x.xnc")).isEmpty());
    EXPECT_EQ(CNamingConvention::NamingConventionFilePath(QStringLiteral("Fine.xnc")),
              App::JoinPath(folder, QStringLiteral("Fine.xnc")));
    // The name is completed as a file name is: trimmed, ".xnc" added.
    EXPECT_EQ(CNamingConvention::NamingConventionFilePath(QStringLiteral(" Fine ")),
              App::JoinPath(folder, QStringLiteral("Fine.xnc")));

    // Nothing is written through the link either.
    CNamingConvention linked;
    linked.setStrFilename(QStringLiteral("Link.xnc"));
    QString unused;
    EXPECT_FALSE(linked.SaveNamingConventionToFile(false, unused));
    EXPECT_EQ(ReadFile(target), ConventionFile("<Table strPrefix=\"Evil\"/>"));
    // The link itself must survive too. A save that put a regular file in its place would leave
    // the target intact but would still have written under that name.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CNamingConvention::SaveNamingConventionToFile().  Error#52: Bad file name or number: "
                             "Link.xnc"));
}

// Writes a convention into another document, works out the expected text from the convention's own
// file bytes, and then reads the element back into a second convention.
TEST_F(NamingConventionFile, EmbeddedElementIsIndentedAndReadsBackEqual)
{
    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Embedded.xnc"));
    nc.setStrDescription(QStringLiteral("Embedded copy"));
    nc.AddItem(QStringLiteral("Xml"), QStringLiteral("xml"), QString(), 0, QStringLiteral("0"), 0, 0, true, false, 0,
               1);
    // Set by hand so that the check after the write can show that embedding, unlike saving to a
    // file, does not clear the flag.
    nc.setBlnDirty(true);

    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<Schema>\r\n</Schema>")));
    nc.SaveNamingConventionToDocument(document.doc().document_element(), QStringLiteral("\t"));
    EXPECT_TRUE(nc.blnDirty());   // writing the element changes nothing
    const QByteArray written = document.ToBytes();

    // The element is the file's root element with every line indented by
    // the document's indentation and one tab.
    const QByteArray file = Bytes(nc);
    // Skips the XML declaration and the heading comment, which belong to the file alone. The blank
    // after the name makes the search match the root element's tag and not a longer name such as
    // NamingConventionProperties.
    const QByteArray rootText = file.mid(file.indexOf("<NamingConvention "));
    QByteArray indented;
    for (const QByteArray& line : rootText.split('\n')) {
        // The text ends with a line feed, so the split yields an empty last piece that is not a
        // line.
        if (line.isEmpty())
            continue;
        // The split removes the line feed but leaves the carriage return, so an empty line arrives
        // as "\r" and stays without indentation. Lines holding only tabs are indented like the
        // others: "\t\t\r" becomes "\t\t\t\t\r".
        indented += (line == "\r" ? line : "\t\t" + line) + "\n";
    }
    EXPECT_EQ(written.toStdString(), ("<Schema>\r\n" + indented + "</Schema>").toStdString());

    CNamingConvention loaded;
    ASSERT_TRUE(loaded.LoadNamingConventionFromXdoc(
        document.doc().document_element().child("NamingConvention")));
    EXPECT_FALSE(loaded.blnDirty());
    EXPECT_EQ(Items(loaded), Items(nc));
    EXPECT_EQ(loaded.strDescription(), QStringLiteral("Embedded copy"));
    EXPECT_EQ(Bytes(loaded), file);
}

// Saves the same convention once under its own name and twice as a temporary copy, and compares
// the contents. The copies must have different paths so that one cannot overwrite the other.
TEST_F(NamingConventionFile, TemporaryCopyIsPrivateAndByteEqualToTheFile)
{
    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Compared.xnc"));
    const QString real = InFolder(QStringLiteral("Compared.xnc"));
    ASSERT_TRUE(nc.SaveNamingConvention(false));

    // Set again after the save, so the check below shows that writing a temporary copy clears the
    // flag as well.
    nc.setBlnDirty(true);
    QString first;
    QString second;
    ASSERT_TRUE(nc.SaveNamingConventionToFile(true, first));
    ASSERT_TRUE(nc.SaveNamingConventionToFile(true, second));
    EXPECT_FALSE(nc.blnDirty());
    for (const QString& copy : {first, second}) {
        SCOPED_TRACE(copy.toStdString());
        // The copies lie in the system's temporary folder and the caller has to delete them, so
        // they are added to the fixture's clean-up list.
        created.push_back(copy);
        const QFileInfo info(copy);
        EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("Compared.")));
        EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".tmp")));
        // Masks out the owner's bits and requires the group and other bits to be clear, so only
        // the owner can read or write the copy.
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
        EXPECT_EQ(ReadFile(copy), ReadFile(real));
    }
    EXPECT_NE(first, second);

    CNamingConvention unnamed;
    // A leftover value shows that the output path is emptied on failure, so a caller cannot
    // mistake an old path for a new copy.
    QString path = QStringLiteral("stale");
    EXPECT_FALSE(unnamed.SaveNamingConventionToFile(true, path));
    EXPECT_TRUE(path.isEmpty());
}

// Without a file name, even a plain save has to show the Save As dialog, which proposes the
// convention's display name and the conventions folder.
TEST_F(NamingConventionFile, SaveWithoutFileNameOffersTheDisplayName)
{
    CNamingConvention nc;
    nc.setStrNamingConventionName(QStringLiteral("My Rules"));
    // The answer has no extension. The save adds ".xnc", as the path expected on the next line
    // shows.
    answers = {App::JoinPath(folder, QStringLiteral("My Rules"))};
    const QString path = InFolder(QStringLiteral("My Rules.xnc"));
    ASSERT_TRUE(nc.SaveNamingConvention(false));

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].title, QString());
    EXPECT_EQ(calls[0].folder, folder);
    EXPECT_EQ(calls[0].fileName, QStringLiteral("My Rules"));
    EXPECT_EQ(calls[0].extension, QStringLiteral(".xnc"));
    EXPECT_EQ(calls[0].description, QStringLiteral("Naming Convention Items"));
    EXPECT_TRUE(calls[0].force);
    EXPECT_EQ(nc.strFilename(), QStringLiteral("My Rules.xnc"));
    EXPECT_FALSE(nc.blnDirty());
    // The bytes are asked for after the save and contain the newly chosen file name, so equality
    // shows that the file records that name too.
    EXPECT_EQ(ReadFile(path), Bytes(nc));
}

// No answer is queued, so the fake dialog reports a cancel. The save returns false, the convention
// keeps its name and stays marked as changed, and no file appears.
TEST_F(NamingConventionFile, CancelledSaveAsKeepsTheFileNameAndWritesNothing)
{
    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Keep.xnc"));
    const QString path = InFolder(QStringLiteral("Keep.xnc"));
    EXPECT_FALSE(nc.SaveNamingConvention(true));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].fileName, QStringLiteral("Keep.xnc"));
    EXPECT_EQ(nc.strFilename(), QStringLiteral("Keep.xnc"));
    EXPECT_TRUE(nc.blnDirty());
    EXPECT_FALSE(QFile::exists(path));

    // Without any dialog the save ends the same way.
    InstallCommonDialogs(nullptr);
    CNamingConvention unnamed;
    EXPECT_FALSE(unnamed.SaveNamingConvention(false));
    EXPECT_TRUE(unnamed.strFilename().isEmpty());
}

// Queues three answers: a path in another folder, a name with a hyphen, and a good name. The first
// two each bring a message and show the dialog again, and only the third is saved.
TEST_F(NamingConventionFile, SaveAsAsksAgainForAnotherFolderOrARefusedName)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Start.xnc"));
    // The third path goes up one level and back into the folder. It is accepted, so the folder
    // check cannot be a plain comparison of the texts.
    answers = {elsewhere.filePath(QStringLiteral("Away.xnc")),
               App::JoinPath(folder, QStringLiteral("bad-name.xnc")),
               App::JoinPath(folder + QStringLiteral("/../NamingConventions"), QStringLiteral("Good Name.xnc"))};
    const QString path = InFolder(QStringLiteral("Good Name.xnc"));
    ASSERT_TRUE(nc.SaveNamingConvention(true));

    ASSERT_EQ(calls.size(), 3u);
    // Every round proposes the convention's original name: a refused answer is not carried into
    // the next dialog.
    for (const SaveAsCall& call : calls)
        EXPECT_EQ(call.fileName, QStringLiteral("Start.xnc"));
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("You must save all Naming Conventions in the the 'NamingConventions'\r\n"
                             "folder located in this applications path."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Invalid Naming Conventions Path"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbInformation | vbOKOnly);
    EXPECT_EQ(ui().messageBoxes[1].prompt,
              QStringLiteral("A Naming Convention file name may contain only letters, digits, blanks and underscores."));
    EXPECT_EQ(ui().messageBoxes[1].title, QStringLiteral("Invalid File Name"));
    EXPECT_EQ(ui().messageBoxes[1].buttons, vbInformation | vbOKOnly);
    EXPECT_EQ(nc.strFilename(), QStringLiteral("Good Name.xnc"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("Away.xnc"))));
}

// A plain save onto a read-only file warns and then offers Save As, whose answer becomes the new
// file name. The second half picks the read-only file itself in the dialog, and there the save
// fails with an error.
TEST_F(NamingConventionFile, ReadOnlyFileWarnsAndOffersSaveAs)
{
    // The content is not a convention at all, so any write to the file would be noticed at once.
    WriteConvention(QStringLiteral("Locked.xnc"), "locked content");
    const QString locked = App::JoinPath(folder, QStringLiteral("Locked.xnc"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    CNamingConvention nc;
    nc.setStrFilename(QStringLiteral("Locked.xnc"));
    answers = {App::JoinPath(folder, QStringLiteral("Unlocked.xnc"))};
    const QString unlocked = InFolder(QStringLiteral("Unlocked.xnc"));
    ASSERT_TRUE(nc.SaveNamingConvention(false));

    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, locked + QStringLiteral("\r\nis a Read-Only file."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Save Error"));
    EXPECT_EQ(ui().messageBoxes[0].buttons & vbExclamation, vbExclamation);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].fileName, QStringLiteral("Locked.xnc"));
    EXPECT_EQ(nc.strFilename(), QStringLiteral("Unlocked.xnc"));
    EXPECT_TRUE(QFile::exists(unlocked));
    EXPECT_EQ(ReadFile(locked), QByteArray("locked content"));

    // Choosing the read-only file itself replaces nothing.
    ui().Clear();
    answers = {locked};
    EXPECT_FALSE(nc.SaveNamingConvention(true));
    EXPECT_EQ(ReadFile(locked), QByteArray("locked content"));
    // One message and no further question: once the chosen file proves read-only, the save gives
    // up and does not show the dialog again.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CNamingConvention::SaveNamingConventionToFile().  Error#75")));
}

// Calls the writer directly on a folder of its own, then installs it as the hook that runs when
// the conventions folder is looked up.
TEST_F(NamingConventionFile, DefaultFileWriterWritesANewConventionOnce)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    ASSERT_TRUE(WriteDefaultNamingConvention(other.path()));
    const QString written = other.filePath(QStringLiteral("Default Naming Convention.xnc"));
    EXPECT_EQ(ReadFile(written), DefaultConventionFile());

    ASSERT_TRUE(WriteFile(written, "user's own"));
    // An existing file counts as success and is left alone, so a user's changes to the default
    // convention are not overwritten.
    EXPECT_TRUE(WriteDefaultNamingConvention(other.path()));
    EXPECT_EQ(ReadFile(written), QByteArray("user's own"));
    // A folder that does not exist is an error. The writer does not create it.
    EXPECT_FALSE(WriteDefaultNamingConvention(other.filePath(QStringLiteral("missing"))));

    // Installed as the application does, the folder gets its default file.
    const QString inFolder = InFolder(QStringLiteral("Default Naming Convention.xnc"));
    // Removed so that the lookup below has to create the file. A file left in the folder would be
    // kept as it is and would prove nothing.
    QFile::remove(inFolder);
    SetDefaultNamingConventionWriter(WriteDefaultNamingConvention);
    GetNamingConventionDirectory();
    // The hook is global, so it is removed again before other tests look up the folder.
    SetDefaultNamingConventionWriter({});
    EXPECT_EQ(ReadFile(inFolder), DefaultConventionFile());
}

// Saves a small and a large convention, fills the disk and saves a change. The old file must stay
// complete, no partial file may remain beside it, and the message must name the path and the
// system's reason.
TEST_F(NamingConventionFile, ASaveOntoAFullDiskKeepsTheFileAndNamesItAndTheReason)
{
    // The conventions folder on a file system of its own.
    testsupport::SmallFileSystem disk(folder);
    // Where such a file system cannot be set up the test is skipped with the reason, since it
    // could not fill the disk otherwise.
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot();
    const QString path = App::JoinPath(folder, QStringLiteral("Full.xnc"));
    // Under the 16 KB a write may only buffer, then above it.
    for (const qsizetype grownBy : {qsizetype(0), qsizetype(20000)}) {
        SCOPED_TRACE(grownBy);
        disk.Empty();
        CNamingConvention nc;
        nc.setStrFilename(QStringLiteral("Full.xnc"));
        nc.setStrDescription(QString(grownBy, QLatin1Char('d')));
        // This first save runs while there is still room and provides the file that the failed
        // save must preserve.
        ASSERT_TRUE(nc.SaveNamingConvention(false));
        const QByteArray before = ReadFile(path);
        // Guards the choice of sizes: with no added text the file must stay within 16384 bytes,
        // and with 20000 characters of description it must exceed them, or the two rounds would
        // test the same case.
        ASSERT_EQ(before.size() > 16384, grownBy > 0) << before.size();
        ASSERT_TRUE(disk.Fill());
        // The change is needed because a save of identical bytes leaves the file alone and would
        // succeed even on a full disk.
        nc.setStrDescription(QStringLiteral("Changed"));
        ui().Clear();

        QString unused;
        EXPECT_FALSE(nc.SaveNamingConventionToFile(false, unused));
        EXPECT_EQ(ReadFile(path), before);
        // The old file must be the only one left, so a failed save has to remove any partly
        // written file.
        EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("Full.xnc")});
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("CNamingConvention::SaveNamingConventionToFile().  Error#75: Path/File access error: ")
                      + path + QStringLiteral(" (") + qt_error_string(ENOSPC) + QLatin1Char(')'));
        // The path was not registered with the fixture, so the test deletes the file itself after
        // each round.
        QFile::remove(path);
    }
}
