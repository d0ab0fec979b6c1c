// The naming convention embedded in the document file: how reading the
// section settles the document's convention against the local ".xnc" file,
// the question before a different local file is overwritten, file names from
// the document that point outside the conventions folder, the section's
// layout and its round trip. Every test runs with the temporary folder
// redirected to an empty one, which must stay empty.

#include "App.h"
#include "document/DocumentTestFixture.h"
#include "support/FakeCommonDialogs.h"
#include "CDatabaseSchemaFileInternal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// ExpectQuestionsWellFormed picks out the convention questions by this title and passes over
// message boxes with another one. The texts below must match the shown prompts to the letter, line
// breaks included.
const QString kTitle = QStringLiteral("Save Naming Convention?");
const QString kMismatch = QStringLiteral(
    "The Naming Convention provided with this Schema\r\ndoes not match any local Naming Convention files.\r\n\r\n"
    "Would you like to save a copy to disk now?");
const QString kNotLocal
    = QStringLiteral("This Schemas Naming Convention is not saved locally.\r\nWould you like to save now?");
const QString kDefault = QStringLiteral("A Naming Convention could not be loaded.\r\nA default Naming Convention will "
                                        "be used.\r\nDo you want to save now?");
// Only the beginning of the message, which is enough because the case table compares with
// startsWith. The table provokes it by setting strFormat to "2.0"; the message shows that as 20,
// without the dot.
const QString kInvalidFormat = QStringLiteral("CNamingConvention::IsRootNodeOK( ).  Error. Invalid Format: 20");

// Gives the complete question, since the save test compares whole prompts. Its opening words are
// also how ExpectQuestionsWellFormed tells this question from the others, so the two must change
// together.
QString OverwriteQuestion(const QString& fileName)
{
    return QStringLiteral("The Naming Convention file ") + fileName
           + QStringLiteral("\r\ndiffers from the Naming Convention of this Schema.\r\n\r\nDo you want to overwrite it?");
}

// A convention unlike the default one. Its description holds two blanks: a
// local file that differs from it only there holds the same convention.
void MakeShopConvention(CNamingConvention& nc, const QString& fileName, const QString& description)
{
    // May be empty, which stands for a convention that has no file yet.
    nc.setStrFilename(fileName);
    nc.setStrNamingConventionName(QStringLiteral("Shop Rules"));
    nc.setStrDescription(description);
    // The item is changed in a local copy and takes effect only when UpdateNamingConventionItem
    // puts it back. With prefix "tbl" and no suffix, a table "Order" becomes "tblOrder", which the
    // last test relies on.
    udtNamingConventionItem table = nc.udtNamingConventionItems(9);
    table.strPrefix = QStringLiteral("tbl");
    table.strSuffix = QString();
    nc.UpdateNamingConventionItem(table, 9);
    // An item added to the convention, so that the files and sections compared below hold more
    // than changed defaults.
    nc.AddItem(QStringLiteral("Xml"), QStringLiteral("xml"), QString(), 0, QStringLiteral("0"), 0, 0, true, false, 0,
               1);
}

// The yardstick for files on disk: the tests compare what was written with these bytes, not with a
// stored sample. EXPECT is used because an ASSERT cannot stand in a function that returns a value.
QByteArray FileBytes(const CNamingConvention& nc)
{
    QByteArray bytes;
    EXPECT_TRUE(nc.GetNamingConventionFileBytes(bytes));
    return bytes;
}

// The NamingConvention element inside a document root, as a document file
// holds it.
struct Section {
    // Owns the tree that element points into. A pugi node is only a handle, so element is valid
    // just as long as this struct lives.
    XMLDocument document;
    pugi::xml_node element;

    // Lets the real save code write the section, so the reading tests start from what a saved
    // document holds and then spoil single attributes of it.
    explicit Section(const CNamingConvention& nc)
    {
        EXPECT_TRUE(document.LoadXML(QStringLiteral("<DatabaseSchema>\r\n</DatabaseSchema>")));
        pugi::xml_node root = document.doc().document_element();
        EXPECT_TRUE(nc.SaveNamingConventionToDocument(root, QString()));
        element = root.child("NamingConvention");
    }
};

// Surrounds each test with a conventions folder, a scripted Save As dialog and a redirected
// temporary folder. A test queues answers for message boxes and dialogs, calls the load or save
// code on dbs, and then compares three records with its expectations: the prompts shown, the names
// offered and the files on disk. Both answer queues are used up in order, so a test must queue one
// answer for each box it expects, error messages included.
class EmbeddedNamingConvention : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        folder = GetNamingConventionDirectory();
        ASSERT_FALSE(folder.isEmpty());
        InstallCommonDialogs(&dialogs);
        // Whatever the code does, no file may appear in the temporary folder.
        ASSERT_TRUE(temporary.isValid());
        previousTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temporary.path().toLocal8Bit());
        // Makes sure Qt really uses the redirected folder; otherwise the check in TearDown that it
        // stayed empty would prove nothing. The canonical path is compared because a temporary
        // folder may be reached through a link.
        ASSERT_EQ(QDir::tempPath(), QDir(temporary.path()).canonicalPath());
        // The schema name is the source of "Orders Schema.xnc", the name a convention gets when
        // the local file of its old name differs.
        dbs->setStrDatabaseSchemaName(QStringLiteral("Orders Schema"));
        // The status texts are built from this: loading shows only "Orders.xtwr", saving shows the
        // full path.
        dbs->setStrPathAndFileName(QStringLiteral("/schemas/Orders.xtwr"));
        // Comes after the two setters, so that a later blnDirty reflects the code under test and
        // not this preparation.
        dbs->setBlnDirty(false);
        ui().Clear();
    }
    void TearDown() override
    {
        // An EXPECT, not an ASSERT, so that the environment and the folder are still put back when
        // a stray file turns up.
        EXPECT_TRUE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        qputenv("TMPDIR", previousTemp);
        InstallCommonDialogs(nullptr);
        // QDir::System is needed for links whose target is gone. The test with Link.xnc deletes
        // the target's folder when its body ends, before this runs, and without the flag the dead
        // link would stay behind for the next test.
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden);
        for (const QString& name : names) {
            // The default convention's file is not made by these tests and has to outlast them.
            if (name == QStringLiteral("Default Naming Convention.xnc"))
                continue;
            const QString path = App::JoinPath(folder, name);
            // A save test that stops early can leave Shop.xnc read-only, and some platforms refuse
            // to remove such a file. The result is ignored because the call cannot succeed on a
            // dead link.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(path);
        }
        DocumentTest::TearDown();
    }
    QString InFolder(const QString& name) const { return App::JoinPath(folder, name); }
    // The prompts in the order shown, error messages as well as questions, so a comparison also
    // catches a surplus or missing box.
    std::vector<QString> Prompts() const
    {
        std::vector<QString> prompts;
        for (const RecordedMessageBox& box : HeadlessUI().messageBoxes)
            prompts.push_back(box.prompt);
        return prompts;
    }
    // Every question of this area has the same buttons and title; the
    // overwrite question alone makes No the default.
    void ExpectQuestionsWellFormed() const
    {
        for (const RecordedMessageBox& box : HeadlessUI().messageBoxes) {
            // Error messages and warnings carry their own titles and buttons and are not checked
            // here.
            if (box.title != kTitle)
                continue;
            // With No as the default button, a hasty confirmation leaves the local file as it is.
            const bool overwrite = box.prompt.startsWith(QStringLiteral("The Naming Convention file "));
            EXPECT_EQ(box.buttons, vbYesNo | vbQuestion | (overwrite ? vbDefaultButton2 : 0)) << box.prompt.toStdString();
        }
    }
    // The names the code proposed in the dialog, not the ones the test answered with. A cancelled
    // dialog counts too.
    std::vector<QString> OfferedNames() const
    {
        std::vector<QString> names;
        for (const testsupport::SaveAsCall& call : dialogs.calls)
            names.push_back(call.fileName);
        return names;
    }
    // Fetches the convention anew at each call instead of keeping a pointer, so it shows the
    // document's present one.
    CNamingConvention& nc() { return *dbs->clsNamingConvention(); }

    QString folder;
    // Records each call and takes its answers from a queue. An empty queue acts as Cancel, which
    // is how the rows with an empty saveAs list work.
    testsupport::FakeCommonDialogs dialogs;
    QTemporaryDir temporary;
    QByteArray previousTemp;
};

// States of Shop.xnc before a read. Same has the bytes the embedded copy would make, SameButBlanks
// differs by one blank in the description, Different has another name and description, and Damaged
// is XML that breaks off.
enum class Local { Missing, Same, SameButBlanks, Different, Damaged };

} // namespace

// Each row sets up one combination of embedded section and local file, reads the section and
// checks which convention won. An accepted element beats a local file that differs; a refused one
// gives way to the local file its attribute names, and to the defaults if there is none.
TEST_F(EmbeddedNamingConvention, ReadingSettlesTheConventionCaseByCase)
{
    struct Case {
        const char* what;
        QString attribute;          // strFilename as the document file holds it
        bool readable;              // the element passes the format check
        Local local;                // Shop.xnc in the conventions folder
        // Error messages need their vbOK here as well, or the answers would slip out of step with
        // the boxes. "element refused, no local file, No" therefore has vbOK for the format error
        // and vbNo for the question.
        std::vector<int> answers;   // message boxes, in order
        // Given without a folder; the loop adds it. Some lack the ending to show that it is
        // supplied: "Shop Copy" ends as "Shop Copy.xnc".
        std::deque<QString> saveAs; // file names chosen in the Save As dialog
        QString name;               // the document's convention afterwards
        QString description;
        QString fileName;
        std::vector<QString> prompts;
        std::vector<QString> offered;
        // Not the same as unsaved: "local file differs, Yes and saved" writes the file and still
        // reads as changed, because the convention now has another file name than the document
        // file holds.
        bool changed;               // the document reads as changed
        // Empty when nothing may be written. Otherwise the file must hold the bytes of the
        // document's convention after the read.
        QString written;            // a convention file the case writes
    };
    // Two blanks here and one in localText: the description tells afterwards which copy was taken.
    // If the local file counts as the same, its single blank shows up in the document.
    const QString embeddedText = QStringLiteral("Shop  rules");
    const QString localText = QStringLiteral("Shop rules");
    const QString shop = QStringLiteral("Shop.xnc");
    const QString ordersName = QStringLiteral("Orders Schema.xnc");
    const QString defaultName = QStringLiteral("Default Naming Convention");
    const QString shopName = QStringLiteral("Shop Rules");
    const QString localName = QStringLiteral("Local Rules");
    // One row traced: in "local file differs, No" the section names Shop.xnc, but that file holds
    // "Local Rules". The embedded "Shop Rules" is kept, renamed to "Orders Schema.xnc" after the
    // schema, and the mismatch question is shown. The answer No opens no dialog and writes no
    // file, yet the new name stays and the document reads as changed.
    const Case cases[] = {
        {"local file holds the same convention", shop, true, Local::SameButBlanks, {}, {}, shopName, localText, shop,
         {}, {}, false, {}},
        {"local file holds the very bytes the document's copy makes", shop, true, Local::Same, {}, {}, shopName,
         embeddedText, shop, {}, {}, false, {}},
        {"local file differs, No", shop, true, Local::Different, {vbNo}, {}, shopName, embeddedText, ordersName,
         {kMismatch}, {}, true, {}},
        {"local file differs, Yes and saved", shop, true, Local::Different, {vbYes}, {ordersName}, shopName,
         embeddedText, ordersName, {kMismatch}, {ordersName}, true, ordersName},
        {"local file differs, Yes and cancelled", shop, true, Local::Different, {vbYes}, {}, shopName, embeddedText,
         ordersName, {kMismatch}, {ordersName}, true, {}},
        {"local file missing: saved at once", shop, true, Local::Missing, {}, {shop}, shopName, embeddedText, shop, {},
         {shop}, false, shop},
        {"local file damaged counts as missing", shop, true, Local::Damaged, {vbOK}, {QStringLiteral("Shop Copy")},
         shopName, embeddedText, QStringLiteral("Shop Copy.xnc"),
         {QStringLiteral("CNamingConvention::LoadNamingConventionFromFile(). Error.")}, {shop}, false,
         QStringLiteral("Shop Copy.xnc")},
        {"element refused, the named local file is read", shop, false, Local::Different, {vbOK}, {}, localName,
         QStringLiteral("Local"), shop, {kInvalidFormat}, {}, false, {}},
        {"element refused, no local file, No", shop, false, Local::Missing, {vbOK, vbNo}, {}, defaultName, defaultName,
         {}, {kInvalidFormat, kDefault}, {}, true, {}},
        {"element refused, no local file, Yes", shop, false, Local::Missing, {vbOK, vbYes},
         {QStringLiteral("Fallback")}, defaultName, defaultName, QStringLiteral("Fallback.xnc"),
         {kInvalidFormat, kDefault}, {defaultName}, false, QStringLiteral("Fallback.xnc")},
        {"no file name, No", QString(), true, Local::Different, {vbNo}, {}, shopName, embeddedText, {}, {kNotLocal}, {},
         true, {}},
        {"no file name, Yes", QString(), true, Local::Different, {vbYes}, {QStringLiteral("Shop Copy.xnc")}, shopName,
         embeddedText, QStringLiteral("Shop Copy.xnc"), {kNotLocal}, {shopName}, true, QStringLiteral("Shop Copy.xnc")},
        {"a lone .xnc is no file name", QStringLiteral(".xnc"), true, Local::Different, {vbNo}, {}, shopName,
         embeddedText, {}, {kNotLocal}, {}, true, {}},
        {"no file name, element refused", QString(), false, Local::Different, {vbOK, vbNo}, {}, defaultName,
         defaultName, {}, {kInvalidFormat, kDefault}, {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        dialogs.calls.clear();
        // The rows share one folder, so a file left by the row before would change the local state
        // of this one.
        QFile::remove(InFolder(shop));
        QFile::remove(InFolder(ordersName));
        if (!c.written.isEmpty())
            QFile::remove(InFolder(c.written));
        // Stays empty for Local::Missing; the checks after the read use that to tell whether there
        // is a file to compare.
        QByteArray localBytes;
        if (c.local == Local::Same || c.local == Local::SameButBlanks) {
            CNamingConvention local;
            MakeShopConvention(local, shop, c.local == Local::Same ? embeddedText : localText);
            localBytes = FileBytes(local);
        } else if (c.local == Local::Different) {
            CNamingConvention local;
            MakeShopConvention(local, shop, QStringLiteral("Local"));
            // Replaces the name the helper has just set, so the two conventions differ in more
            // than the description.
            local.setStrNamingConventionName(localName);
            localBytes = FileBytes(local);
        } else if (c.local == Local::Damaged) {
            // Breaks off inside an open element, so it cannot be parsed and the read reports an
            // error.
            localBytes = "<NamingConvention strFormat=\"1.0\"><Name>";
        }
        if (!localBytes.isEmpty()) {
            ASSERT_TRUE(WriteFile(InFolder(shop), localBytes));
        }

        CNamingConvention embedded;
        MakeShopConvention(embedded, shop, embeddedText);
        Section section(embedded);
        // Set after the section was built, so the attribute holds the row's text unaltered, even
        // one such as ".xnc" that a save might not produce.
        SetAttribute(section.element, QStringLiteral("strFilename"), c.attribute);
        if (!c.readable)
            SetAttribute(section.element, QStringLiteral("strFormat"), QStringLiteral("2.0"));
        // A document that had another convention, with nothing changed.
        nc().setStrNamingConventionName(QStringLiteral("Before"));
        // Must follow the renaming above, so that a changed state afterwards can only come from
        // the read.
        dbs->setBlnDirty(false);
        ui().queuedAnswers = c.answers;
        dialogs.answers.clear();
        for (const QString& answer : c.saveAs)
            dialogs.answers.push_back(InFolder(answer));

        // True in each row, even for a refused element: the document can still be opened with
        // another convention.
        EXPECT_TRUE(DocumentFileSections::LoadDatabaseSchemaNamingConvention(*dbs, section.element));

        EXPECT_EQ(nc().strNamingConventionName(), c.name);
        EXPECT_EQ(nc().strDescription(), c.description);
        EXPECT_EQ(nc().strFilename(), c.fileName);
        const std::vector<QString> prompts = Prompts();
        // An ASSERT because the loop below uses the index for both lists and would run past the
        // shorter one.
        ASSERT_EQ(prompts.size(), c.prompts.size());
        for (size_t i = 0; i < prompts.size(); ++i)
            EXPECT_TRUE(prompts[i].startsWith(c.prompts[i])) << prompts[i].toStdString();
        ExpectQuestionsWellFormed();
        EXPECT_EQ(OfferedNames(), c.offered);
        EXPECT_EQ(dbs->blnDirty(), c.changed);
        // value(0) gives an empty string when no status was shown, so the check fails instead of
        // reading past the end.
        EXPECT_EQ(HeadlessUI().statusTexts.value(0), QStringLiteral("Now Loading: Orders.xtwr - Naming Convention"));
        // The local file is never touched by reading; a save writes the
        // document's convention.
        if (!localBytes.isEmpty()) {
            EXPECT_EQ(ReadFile(InFolder(shop)), localBytes);
        }
        // A row that saves compares the new file. A row that only gives the convention another
        // name, such as "Orders Schema.xnc" after No, must leave no file of that name.
        if (!c.written.isEmpty()) {
            EXPECT_EQ(ReadFile(InFolder(c.written)), FileBytes(nc()));
        } else if (c.fileName != shop && !c.fileName.isEmpty()) {
            EXPECT_FALSE(QFile::exists(InFolder(c.fileName)));
        }
    }
}

// Covers the fallback on its own: first without a question, then with the question answered Yes
// and a file saved.
TEST_F(EmbeddedNamingConvention, DefaultConvention)
{
    nc().setStrNamingConventionName(QStringLiteral("Before"));
    nc().setStrFilename(QStringLiteral("Before.xnc"));
    // Kept to prove that the defaults are filled into the existing object. Code that holds this
    // pointer goes on seeing the document's convention.
    CNamingConvention* held = dbs->clsNamingConvention();
    dbs->setBlnDirty(false);

    // Not asked: the defaults, changed, in the same object, nothing shown.
    DocumentFileSections::LoadDefaultNamingConvention(*dbs, false);
    EXPECT_EQ(dbs->clsNamingConvention(), held);
    EXPECT_EQ(nc().strNamingConventionName(), QStringLiteral("Default Naming Convention"));
    EXPECT_TRUE(nc().strFilename().isEmpty());
    EXPECT_EQ(nc().udtNamingConventionItems(9).strPrefix, QStringLiteral("T"));
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(dialogs.calls.empty());
    // Unasked defaults are a change to the document, as they replace what it held.
    EXPECT_TRUE(dbs->blnDirty());

    // Asked and saved: the document no longer reads as changed.
    dbs->setBlnDirty(false);
    ui().queuedAnswers = {vbYes};
    // Without the ending, which the save adds. The convention has no file name at this point, so
    // the dialog offers its own name instead.
    dialogs.answers = {InFolder(QStringLiteral("Saved Default"))};
    DocumentFileSections::LoadDefaultNamingConvention(*dbs, true);
    EXPECT_EQ(Prompts(), (std::vector<QString>{kDefault}));
    ExpectQuestionsWellFormed();
    EXPECT_EQ(OfferedNames(), (std::vector<QString>{QStringLiteral("Default Naming Convention")}));
    EXPECT_EQ(ReadFile(InFolder(QStringLiteral("Saved Default.xnc"))), FileBytes(nc()));
    EXPECT_FALSE(dbs->blnDirty());
}

// Each row saves the section while Shop.xnc is in a certain state. The convention's own file is
// settled first, by writing it, asking or opening the dialog, and the name it ends with must be
// the one in the document's section.
TEST_F(EmbeddedNamingConvention, SaveAsksBeforeReplacingADifferentLocalFile)
{
    struct Case {
        const char* what;
        QString fileName;            // the document's convention
        QByteArray local;            // Shop.xnc before the save (empty: none)
        bool readOnly;
        // An empty list leaves the choice to the box's default button. For the overwrite question
        // that is No, so this row ends like "different file, No, cancelled".
        std::vector<int> answers;
        std::deque<QString> saveAs;
        std::vector<QString> prompts;
        std::vector<QString> offered;
        // After a cancelled dialog the old name stays, although the file of that name still has
        // foreign content.
        QString endName;             // the convention's file name afterwards
        bool localReplaced;          // Shop.xnc holds the convention afterwards
        QString other;               // another file the save writes
    };
    CNamingConvention same;
    MakeShopConvention(same, QStringLiteral("Shop.xnc"), QStringLiteral("Shop rules"));
    QByteArray sameButBlanks = FileBytes(same);
    // Changes line ends and indents between the elements. The document's convention also has two
    // blanks in "Shop  rules" where this file has one, so the row covers white space inside a text
    // too. Neither difference leads to a question, and the file is rewritten.
    sameButBlanks.replace("\r\n\t\t", "\n  ");
    // Well-formed and of the right format but without content, so it differs from the convention
    // without being damaged.
    const QByteArray foreign = "<NamingConvention strFormat=\"1.0\"/>\r\n";
    const QString shop = QStringLiteral("Shop.xnc");
    const QString other = QStringLiteral("Other.xnc");
    // Unlike an overwrite question, a read-only file leaves no choice: the warning is confirmed
    // and the dialog follows.
    const QString locked = InFolder(shop) + QStringLiteral("\r\nis a Read-Only file.");
    const Case cases[] = {
        {"no local file", shop, {}, false, {}, {}, {}, {}, shop, true, {}},
        {"local file differs only in white space", shop, sameButBlanks, false, {}, {}, {}, {}, shop, true, {}},
        {"different file, Yes", shop, foreign, false, {vbYes}, {}, {OverwriteQuestion(shop)}, {}, shop, true, {}},
        {"different file, No, another name", shop, foreign, false, {vbNo}, {other}, {OverwriteQuestion(shop)},
         {shop}, other, false, other},
        {"different file, No, cancelled", shop, foreign, false, {vbNo}, {}, {OverwriteQuestion(shop)}, {shop}, shop,
         false, {}},
        {"different file, default answer is No", shop, foreign, false, {}, {}, {OverwriteQuestion(shop)}, {shop},
         shop, false, {}},
        {"read-only file: warning, then Save As", shop, foreign, true, {vbOK}, {}, {locked}, {shop}, shop, false, {}},
        {"no file name: Save As", QString(), {}, false, {}, {other}, {}, {QStringLiteral("Shop Rules")}, other, false,
         other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        dialogs.calls.clear();
        for (const QString& name : {shop, other}) {
            // Has to come before the removal: the read-only row leaves Shop.xnc locked for the row
            // after it. For a missing file both calls merely fail.
            QFile::setPermissions(InFolder(name), QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(InFolder(name));
        }
        if (!c.local.isEmpty()) {
            ASSERT_TRUE(WriteFile(InFolder(shop), c.local));
        }
        if (c.readOnly) {
            ASSERT_TRUE(QFile::setPermissions(InFolder(shop), QFile::ReadOwner));
        }
        // Starts each row from the defaults, so the Xml item and the file name of the row before
        // do not carry over.
        DocumentFileSections::LoadDefaultNamingConvention(*dbs, false);
        MakeShopConvention(nc(), c.fileName, QStringLiteral("Shop  rules"));
        ui().queuedAnswers = c.answers;
        dialogs.answers.clear();
        for (const QString& answer : c.saveAs)
            dialogs.answers.push_back(InFolder(answer));

        XMLDocument document;
        ASSERT_TRUE(document.LoadXML(QStringLiteral("<DatabaseSchema>\r\n</DatabaseSchema>")));
        pugi::xml_node root = document.doc().document_element();
        // The document's own file is written whatever the convention's file did.
        EXPECT_TRUE(dbs->SaveDatabaseSchemaNamingConvention(root, QString()));
        // Read from the new section, not from the object: with "different file, No, another name"
        // it must say Other.xnc. That only works if the name is settled before the section is
        // written.
        EXPECT_EQ(GetAttribute(root.child("NamingConvention"), QStringLiteral("strFilename"), QString(), false),
                  c.endName);

        EXPECT_EQ(Prompts(), c.prompts);
        ExpectQuestionsWellFormed();
        EXPECT_EQ(OfferedNames(), c.offered);
        EXPECT_EQ(nc().strFilename(), c.endName);
        // Taken after the save because the file name is part of the bytes and the save may have
        // changed it.
        const QByteArray written = FileBytes(nc());
        if (c.localReplaced) {
            EXPECT_EQ(ReadFile(InFolder(shop)), written);
        } else if (c.local.isEmpty()) {
            EXPECT_FALSE(QFile::exists(InFolder(shop)));
        } else {
            // A refused or cancelled overwrite must leave the old file byte for byte, not only in
            // place.
            EXPECT_EQ(ReadFile(InFolder(shop)), c.local);
        }
        if (!c.other.isEmpty()) {
            EXPECT_EQ(ReadFile(InFolder(c.other)), written);
        } else {
            EXPECT_FALSE(QFile::exists(InFolder(other)));
        }
        EXPECT_EQ(HeadlessUI().statusTexts.value(0),
                  QStringLiteral("Now Saving /schemas/Orders.xtwr - Naming Convention"));
        EXPECT_EQ(HeadlessUI().progressValues, (std::vector<int32_t>{25}));
    }
}

// Feeds names that lead out of the folder through a read and a following save. The sentinels and
// the folder listings show whether anything outside was changed, added or removed.
TEST_F(EmbeddedNamingConvention, FileNamesFromTheDocumentStayInsideTheFolder)
{
    // Sentinels beside the conventions folder and far from it, and a link in
    // the folder that points at the far one.
    QTemporaryDir outside(App::JoinPath(QFileInfo(folder).absolutePath(), QStringLiteral("outside-XXXXXX")));
    ASSERT_TRUE(outside.isValid());
    const QString beside = App::JoinPath(QFileInfo(folder).absolutePath(), QStringLiteral("Sentinel.xnc"));
    const QString far = outside.filePath(QStringLiteral("Sentinel.xnc"));
    const QByteArray sentinel = "sentinel: must never change";
    ASSERT_TRUE(WriteFile(beside, sentinel));
    ASSERT_TRUE(WriteFile(far, sentinel));
    ASSERT_TRUE(QFile::link(far, InFolder(QStringLiteral("Link.xnc"))));
    ResetWriteLogState();
    GetLogFile();   // the log folder exists before the program folder is listed
    // Taken after the sentinels are in place, so a later difference can only come from the loop.
    const QStringList besideBefore = QDir(QFileInfo(folder).absolutePath()).entryList(QDir::AllEntries);
    const QStringList farBefore = QDir(outside.path()).entryList();

    // Climbs with either kind of slash, an absolute path, a subfolder, a bare "..", a link inside
    // the folder, a foreign ending and a relative path worked out from the real folder.
    const QString hostile[] = {
        QStringLiteral("../Sentinel.xnc"), QStringLiteral("..\\Sentinel.xnc"), far, QStringLiteral("sub/Sentinel.xnc"),
        QStringLiteral(".."), QStringLiteral("Link.xnc"), QStringLiteral("Sentinel.sh"),
        QStringLiteral("Sentinel.xnc/.."), QDir(folder).relativeFilePath(far),
    };
    for (const QString& name : hostile) {
        SCOPED_TRACE(name.toStdString());
        ui().Clear();
        CNamingConvention embedded;
        MakeShopConvention(embedded, QString(), QStringLiteral("Shop"));
        Section section(embedded);
        SetAttribute(section.element, QStringLiteral("strFilename"), name);
        // Every question answered Yes, every Save As answered with the link.
        ui().queuedAnswers = std::vector<int>(8, vbYes);
        // The link is also the answer to the dialog, so a chosen path is put to the same test as a
        // name from the document. Eight answers are more than one round is expected to use.
        dialogs.answers = std::deque<QString>(8, InFolder(QStringLiteral("Link.xnc")));
        EXPECT_TRUE(DocumentFileSections::LoadDatabaseSchemaNamingConvention(*dbs, section.element));
        EXPECT_EQ(nc().strNamingConventionName(), QStringLiteral("Shop Rules"));
        // Whatever name is kept, it must be a plain one without a folder part, since the save
        // below builds its path from it.
        const QString kept = nc().strFilename();
        EXPECT_FALSE(kept.contains(QLatin1Char('/')) || kept.contains(QLatin1Char('\\'))) << kept.toStdString();

        XMLDocument document;
        ASSERT_TRUE(document.LoadXML(QStringLiteral("<DatabaseSchema>\r\n</DatabaseSchema>")));
        // Saving belongs to the round: a bad name that slipped through the read would only do its
        // damage when the convention's file is written.
        EXPECT_TRUE(dbs->SaveDatabaseSchemaNamingConvention(document.doc().document_element(), QString()));

        EXPECT_EQ(ReadFile(beside), sentinel);
        EXPECT_EQ(ReadFile(far), sentinel);
        EXPECT_EQ(QDir(QFileInfo(folder).absolutePath()).entryList(QDir::AllEntries), besideBefore);
        EXPECT_EQ(QDir(outside.path()).entryList(), farBefore);
        // A save that replaced the link with an ordinary file would leave the sentinel unchanged,
        // so the link itself is checked too.
        EXPECT_TRUE(QFileInfo(InFolder(QStringLiteral("Link.xnc"))).isSymLink());
    }
    // Each refusal of a name from the document is in the log.
    const QString log = QString::fromUtf8(ReadFile(GetLogFilePath()));
    // The refused name stands at the end of the log entry, so one entry cannot pass for another.
    for (const QString& name : {QStringLiteral("../Sentinel.xnc"), far, QStringLiteral("Link.xnc")}) {
        EXPECT_TRUE(log.contains(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaNamingConvention().  Error#52: "
                                                "Bad file name or number: ")
                                 + name))
            << name.toStdString();
    }
    // Lies beside the conventions folder, where TearDown does not clean up. The other sentinel
    // goes with its temporary folder.
    QFile::remove(beside);
}

TEST_F(EmbeddedNamingConvention, SectionLayoutAndRoundTrip)
{
    MakeShopConvention(nc(), QStringLiteral("Shop.xnc"), QStringLiteral("Shop rules"));
    // Taken before the save, to show that saving writes the convention as it stood and does not
    // alter it.
    const QByteArray conventionFile = FileBytes(nc());

    XMLDocument document;
    ASSERT_TRUE(document.LoadXML(QStringLiteral("<DatabaseSchema>\r\n</DatabaseSchema>")));
    ASSERT_TRUE(dbs->SaveDatabaseSchemaNamingConvention(document.doc().document_element(), QString()));
    const QByteArray first = document.ToBytes();
    // The convention's own file was written on the way, without a question.
    EXPECT_EQ(ReadFile(InFolder(QStringLiteral("Shop.xnc"))), conventionFile);
    EXPECT_TRUE(ui().messageBoxes.empty());

    // The banner at one tab, then the convention file's root element with
    // every line one tab deeper.
    QByteArray expected = "<DatabaseSchema>\r\n\r\n"
                          "\t<!-- ================================================================================ -->\r\n"
                          "\t<!-- Naming Convention -->\r\n"
                          "\t<!-- ================================================================================ -->\r\n";
    // Cuts off what stands before the root element, as the section repeats only the element
    // itself.
    const QByteArray rootText = conventionFile.mid(conventionFile.indexOf("<NamingConvention "));
    // Splitting at the line feed leaves the carriage return on each piece. "a\r\n\r\nb\r\n" gives
    // "a\r", "\r", "b\r" and an empty rest: the first and third get a tab, the blank line stays
    // bare and the rest is skipped.
    for (const QByteArray& line : rootText.split('\n')) {
        if (!line.isEmpty())
            expected += (line == "\r" ? line : "\t" + line) + "\n";
    }
    expected += "</DatabaseSchema>";
    EXPECT_EQ(first.toStdString(), expected.toStdString());
    // The expected text above is derived from the code's own output, so this spells out the first
    // lines literally and would catch an error common to both.
    ASSERT_TRUE(first.contains("\t<NamingConvention strFormat=\"1.0\" strFilename=\"Shop.xnc\">\r\n\r\n"
                               "\t\t<NamingConventionProperties>\r\n\t\t\t\r\n\t\t\t<Name>Shop Rules</Name>\r\n"));

    // Read into another document (the local file now matches) and saved
    // again: the same bytes, the same convention, nothing asked.
    CDatabaseSchema second;
    second.setBlnDirty(false);   // as the file's reader leaves it before the section
    XMLDocument read;
    ASSERT_TRUE(read.LoadXML(QString::fromUtf8(first)));
    // Shop.xnc was written by the first save and matches the section, so the read takes it up
    // without a question and the document stays unchanged.
    ASSERT_TRUE(DocumentFileSections::LoadDatabaseSchemaNamingConvention(second, read.doc().document_element().child("NamingConvention")));
    EXPECT_FALSE(second.blnDirty());
    XMLDocument again;
    ASSERT_TRUE(again.LoadXML(QStringLiteral("<DatabaseSchema>\r\n</DatabaseSchema>")));
    ASSERT_TRUE(second.SaveDatabaseSchemaNamingConvention(again.doc().document_element(), QString()));
    // Equal bytes after a read and a second save mean that nothing is lost, reordered or indented
    // once more on the way.
    EXPECT_EQ(again.ToBytes().toStdString(), first.toStdString());
    EXPECT_EQ(FileBytes(*second.clsNamingConvention()), conventionFile);
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(dialogs.calls.empty());
}

// Follows a change made to the convention's file from outside: the open document takes it up only
// when the given name is that of its own convention.
TEST_F(EmbeddedNamingConvention, EditedConventionFileIsTakenUpByItsDocument)
{
    MakeShopConvention(nc(), QStringLiteral("Shop.xnc"), QStringLiteral("Shop rules"));
    CTable* table = AddTable(QStringLiteral("Order"));
    // The record is a copy, so the switch takes effect only when it is set back. From then on the
    // table's name is built with the convention's prefix.
    udtTableProperties record = table->udtTableProperties();
    record.blnUseNamingConvention = true;
    table->setUdtTableProperties(record);
    ASSERT_EQ(table->strTableName(), QStringLiteral("tblOrder"));

    CNamingConvention edited;
    MakeShopConvention(edited, QStringLiteral("Shop.xnc"), QStringLiteral("Edited"));
    udtNamingConventionItem item = edited.udtNamingConventionItems(9);
    item.strPrefix = QStringLiteral("T_");
    edited.UpdateNamingConventionItem(item, 9);
    // Only the file on disk has the new content here; the open convention still has "tbl" until a
    // reload names its file.
    ASSERT_TRUE(WriteFile(InFolder(QStringLiteral("Shop.xnc")), FileBytes(edited)));

    // Another convention's file changes nothing.
    dbs->ReloadOpenNamingConvention(QStringLiteral("Other.xnc"));
    dbs->ReloadOpenNamingConvention(QString());
    EXPECT_EQ(nc().strDescription(), QStringLiteral("Shop rules"));
    EXPECT_EQ(table->strTableName(), QStringLiteral("tblOrder"));

    // A name differing only in letter case is another file: nothing changes.
    dbs->ReloadOpenNamingConvention(QStringLiteral(" shop.XNC "));
    EXPECT_EQ(nc().strDescription(), QStringLiteral("Shop rules"));
    EXPECT_EQ(table->strTableName(), QStringLiteral("tblOrder"));

    // Its own, within blanks, is read again and every name follows.
    dbs->ReloadOpenNamingConvention(QStringLiteral(" Shop.xnc "));
    EXPECT_EQ(nc().strDescription(), QStringLiteral("Edited"));
    EXPECT_EQ(table->strTableName(), QStringLiteral("T_Order"));
}
