// The document's state and properties: lifecycle, the schema properties
// section of the document file (layout, round trip, reading cases, locales),
// script pages, appearances and options, and the remembered login.

#include "DocumentTestFixture.h"
#include "CDatabaseSchemaPropertiesInternal.h"
#include "CDatabaseSchemaPasteInternal.h"

#include "CVersion.h"
#include "modDocumentValues.h"
#include "modUtilities.h"
#include "support/FakeClock.h"

#include <QLocale>
#include <QScopeGuard>
#include <functional>
#include <limits>

namespace {

// The header and footer of a new document, and those a page setup keeps when its element leaves
// the attributes out.
const QString kHeader = QStringLiteral("<Filename>     <Version>     <PrintDate>");
const QString kFooter = QStringLiteral("<PageNumber> of <PageCount>");

udtObjectAppearance Appearance(const QString& font, float size, int32_t fore, int32_t back, bool icon,
                               bool optional)
{
    udtObjectAppearance appearance;
    appearance.strFontName = font;
    appearance.sngFontSize = size;
    appearance.lngFontColor = fore;
    appearance.lngBackColor = back;
    appearance.blnDisplayIcon = icon;
    appearance.blnDisplayOptional = optional;
    return appearance;
}

// The section element of a parsed text, or a null node.
pugi::xml_node SectionOf(XMLDocument& document)
{
    // In pugixml, child() on a null node gives a null node again, so a missing root needs no check
    // of its own. The node belongs to the document, which must outlive it.
    return document.doc().child("DatabaseSchema").child("DatabaseSchemaProperties");
}

} // namespace

// Sets application defaults of its own and offers two helpers: SavedSection turns a document into
// the text of its section, and Read makes a new document from section children. Tests chain them,
// often through SectionOf, to compare what was written with what is read back.
class PropertiesTest : public DocumentTest {
protected:
    void SetUp() override
    {
        // Application defaults that differ from every built-in value, so a
        // document shows where each of its values came from.
        setUdtGlobalCommentAppearance(Appearance(QStringLiteral("Comment Sans"), 7.5f, 1, 2, true, false));
        // The four appearances share no font, size or colour, so a value that lands in the wrong
        // appearance shows up as a failed comparison.
        setUdtGlobalForeignKeyAppearance(Appearance(QStringLiteral("Key Sans"), 8, 3, 4, false, true));
        setUdtGlobalTableAppearance(Appearance(QStringLiteral("Table Sans"), 9, 5, 6, true, true));
        setUdtGlobalViewAppearance(Appearance(QStringLiteral("View Sans"), 10, 7, 8, false, false));
        // Inside the accepted range of 0 to 50, so that it is taken over without being clamped.
        setLngGlobalUndoRedoLimit(20);
        setBlnGlobalDisplayApplicationWarnings(true);
        setBlnGlobalAutoAddPrimaryKeyColumn(true);
        // The one option switched off, so that options are not all equal and a test that turns it
        // on can see whether it came back.
        setBlnGlobalMakeIdentityColumn(false);
        setBlnGlobalAutoAddStringColumn(true);
        setBlnGlobalResetForeignKeysOnTableDrag(true);
        // Runs after the defaults are in place, because a document takes them when it is
        // constructed. Tests below count on dbs having the undo limit of 20 set above.
        DocumentTest::SetUp();
        // Drops whatever was shown during set-up, so that tests can count their own message boxes
        // from zero.
        HeadlessUI().Clear();
    }
    void TearDown() override
    {
        DocumentTest::TearDown();
        // The application settings outlive the test, so they are reset here to keep the values of
        // SetUp out of later tests.
        ResetApplicationSettingsState();
    }

    // The section as written by a document, inside a DatabaseSchema root.
    static QString SavedSection(CDatabaseSchema& document)
    {
        // The document writes its section below a root made here, so no other part of a document
        // file is needed. Saving is not without effect on the document: it stamps the
        // last-modified date and compacts the script pages.
        XMLDocument written;
        // The name matters, since SectionOf looks for this root when a test parses the text again.
        pugi::xml_node root = written.doc().append_child("DatabaseSchema");
        EXPECT_TRUE(document.SaveDatabaseSchemaProperties(root, QString()));
        return written.ToString();
    }

    // A new document that read the given section children.
    std::unique_ptr<CDatabaseSchema> Read(const QString& children, bool expectRead = true)
    {
        // A new document for each call, so that values the children leave out show the defaults
        // and not the remains of an earlier read.
        auto document = std::make_unique<CDatabaseSchema>();
        // A new document counts as changed. Without this, a check that reading leaves the flag
        // alone could not tell the two apart.
        document->setBlnDirty(false);
        XMLDocument source;
        // The children go into the text unescaped, so a caller has to pass well-formed XML with
        // its own entities.
        EXPECT_TRUE(source.LoadXML(QStringLiteral("<DatabaseSchema><DatabaseSchemaProperties>") + children
                                   + QStringLiteral("</DatabaseSchemaProperties></DatabaseSchema>")));
        // A section that ends early is expected to answer false. The check does not stop the test,
        // so the caller still gets the document with whatever was read before the failure.
        EXPECT_EQ(document->LoadDatabaseSchemaProperties(SectionOf(source)), expectRead) << children.toStdString();
        return document;
    }

    // Stands at 14 March 2026, 15:09:26, until a test moves it; the expected dates below are built
    // on that moment.
    testsupport::ScopedFakeClock clock;
};

// ---- Lifecycle --------------------------------------------------------------------------

TEST_F(PropertiesTest, NewClearedAndResetDocumentsHoldTheirStatedValues)
{
    // One way of bringing a document to a stated condition. Clear(true) has to end with the values
    // of a new document, Clear(false) with blank ones.
    struct State {
        const char* label;
        std::function<void(CDatabaseSchema&)> step;   // null: the document as constructed
        bool defaults;       // the values of a new document (else those of a cleared one)
    };
    const State states[] = {
        {"new", nullptr, true},
        {"Clear(False)", [](CDatabaseSchema& d) { d.Clear(false); }, false},
        {"Clear(True)", [](CDatabaseSchema& d) { d.Clear(true); }, true},
    };
    // Kept because the clock is moved within the loop and has to return to the same moment for the
    // next document.
    const QDateTime created = clock.clock.now;
    for (const State& state : states) {
        SCOPED_TRACE(state.label);
        CDatabaseSchema document;
        // An empty std::function converts to false, so only the two Clear rows change the document
        // first and the new document is looked at as it was built.
        const bool changedFirst = bool(state.step);
        if (changedFirst) {
            // What Clear leaves alone: the lock, and until defaults apply again,
            // the undo limit and the options.
            document.setBlnLockSchemaFormatting(true);
            // Within the limits and different from the application's 20, so that afterwards 33
            // means left alone and 20 means defaults applied again.
            document.setLngSchemaUndoRedoLimit(33);
            document.setBlnSchemaMakeIdentityColumn(true);
            document.setEnuGenerateTo(GenerateToNotepad);
            document.setStrGenerateToFilePath(QStringLiteral("C:\\Out"));
            document.setStrAfterScript(3, QStringLiteral("PRINT 1"));
            document.setLngGotoObjectID(9);
            DocumentPaste::setLngPasteCount(document, 4);
            // Gives Clear a password to forget; the target checks below would otherwise hold
            // without Clear doing anything.
            document.StoreDatabaseLoginPassword(udtServerConnection{1, false, QStringLiteral("srv"), QString(),
                                                                    QStringLiteral("sa"), false},
                                                QStringLiteral("secret"));
            // The hour passes only for the step itself. A created date one hour later than the
            // construction therefore proves that Clear(true) took the time anew.
            clock.clock.now = created.addSecs(3600);
            state.step(document);
            // Put back before the next pass constructs its document, which would otherwise be
            // created an hour late.
            clock.clock.now = created;
        }

        const udtDatabaseSchemaProperties p = document.udtDatabaseSchemaProperties();
        const udtServerConnection target = p.udtDatabase;
        QString password;
        EXPECT_FALSE(document.GetRememberedLoginPassword(password));
        // The lock was set only in the Clear rows and is expected to be still set there, which
        // shows that neither form of Clear touches it.
        EXPECT_EQ(document.blnLockSchemaFormatting(), changedFirst);
        EXPECT_EQ(p.strVersion.GetVersionString(), QStringLiteral("1.0.0"));
        EXPECT_TRUE(document.AreBeforeScriptsEmpty() && document.AreAfterScriptsEmpty());
        EXPECT_EQ(document.enuGenerateTo(), GenerateToDatabase);
        EXPECT_EQ(document.strGenerateToFilePath(), QString());
        EXPECT_EQ(document.lngGotoObjectID(), 0);
        EXPECT_EQ(DocumentPaste::lngPasteCount(document), 0);
        EXPECT_FALSE(target.blnLoginStored);
        EXPECT_TRUE(target.blnUseWindowsAuthentication);
        // The joined text is empty only if each of the three is, so one comparison covers server,
        // database name and login.
        EXPECT_EQ(target.strServer + target.strName + target.strLogin, QString());
        EXPECT_EQ(p.strAuthor + p.strDescription + p.strPathAndFileName, QString());
        if (state.defaults) {
            EXPECT_EQ(p.strName, QStringLiteral("New Database Schema"));
            EXPECT_EQ(p.dtmCreated, changedFirst ? created.addSecs(3600) : created);
            EXPECT_EQ(p.dtmLastModified, p.dtmCreated);
            // The target type tells the two conditions apart: 0 in a new document, 1 in one
            // cleared without defaults.
            EXPECT_EQ(target.lngType, 0);
            EXPECT_EQ(p.udtPageSetup.lngHeightInPages, 2);
            EXPECT_EQ(p.udtPageSetup.lngWidthInPages, 2);
            EXPECT_FLOAT_EQ(p.udtPageSetup.sngPageHeight, 11.0f);
            EXPECT_FLOAT_EQ(p.udtPageSetup.sngPageWidth, 8.5f);
            EXPECT_FLOAT_EQ(p.udtPageSetup.sngMargin, 0.5f);
            EXPECT_EQ(p.udtPageSetup.lngPageOrientation, 1);
            EXPECT_TRUE(p.udtPageSetup.blnShowPageNumbers && p.udtPageSetup.blnShowPageLines
                        && p.udtPageSetup.blnPrintHeaderAndFooter);
            EXPECT_EQ(p.udtPageSetup.strPrintHeader, kHeader);
            EXPECT_EQ(p.udtPageSetup.strPrintFooter, kFooter);
            // Compared with the application's values as they stand now, which SetUp made different
            // from the built-in ones.
            EXPECT_EQ(p.udtCommentAppearance, udtGlobalCommentAppearance());
            EXPECT_EQ(p.udtSchemaForeignKeyAppearance, udtGlobalForeignKeyAppearance());
            EXPECT_EQ(p.udtSchemaTableAppearance, udtGlobalTableAppearance());
            EXPECT_EQ(p.udtSchemaViewAppearance, udtGlobalViewAppearance());
            // The defaults bring back the application's undo limit and options.
            EXPECT_EQ(p.lngUndoRedoLimit, 20);
            // The step switched this on, so false here shows that the application's option was
            // applied again.
            EXPECT_FALSE(p.blnMakeIdentityColumn);
            EXPECT_TRUE(p.blnAutoAddPrimaryKeyColumn && p.blnAutoAddStringColumn && p.blnDisplayApplicationWarnings
                        && p.blnSchemaResetForeignKeysOnTableDrag);
            EXPECT_EQ(document.enuGotoObjectType(), enuSchemaObjectTable);
            EXPECT_NE(document.clsNamingConvention(), nullptr);
        } else {
            EXPECT_EQ(p.strName, QString());
            // Without defaults the dates go to the zero date and do not take the time of clearing,
            // although the clock was moved for this row as well.
            EXPECT_EQ(p.dtmCreated, ZeroDate());
            EXPECT_EQ(p.dtmLastModified, ZeroDate());
            EXPECT_EQ(target.lngType, 1);
            EXPECT_EQ(p.udtPageSetup.lngHeightInPages + p.udtPageSetup.lngWidthInPages
                          + p.udtPageSetup.lngPageOrientation,
                      0);
            EXPECT_EQ(p.udtPageSetup.sngPageHeight + p.udtPageSetup.sngPageWidth + p.udtPageSetup.sngMargin, 0.0f);
            EXPECT_FALSE(p.udtPageSetup.blnShowPageNumbers || p.udtPageSetup.blnShowPageLines
                         || p.udtPageSetup.blnPrintHeaderAndFooter);
            EXPECT_EQ(p.udtPageSetup.strPrintHeader + p.udtPageSetup.strPrintFooter, QString());
            // A default-constructed appearance is the blank one; the application's appearances are
            // not applied until defaults are asked for.
            for (const udtObjectAppearance& a : {p.udtCommentAppearance, p.udtSchemaForeignKeyAppearance,
                                                 p.udtSchemaTableAppearance, p.udtSchemaViewAppearance})
                EXPECT_EQ(a, udtObjectAppearance());
            // The limit and the option set before the step are still there. Code that clears a
            // document without defaults must not expect these two to be reset.
            EXPECT_EQ(p.lngUndoRedoLimit, 33);
            EXPECT_TRUE(p.blnMakeIdentityColumn);
            EXPECT_EQ(document.enuGotoObjectType(), 0);
            // Clear(false) leaves no naming convention and no name lookup behind, so both pointers
            // have to be checked for null after it.
            EXPECT_EQ(document.clsNamingConvention(), nullptr);
            EXPECT_EQ(document.NameLookup(), nullptr);
        }
    }
    // A new document counts as changed; Clear leaves the stored flag false.
    CDatabaseSchema fresh;
    // The flag is true straight after construction, although nothing was written to the document
    // by a caller.
    EXPECT_TRUE(fresh.blnDirty());
    fresh.Clear(false);
    EXPECT_FALSE(fresh.blnDirty());
}

TEST_F(PropertiesTest, ObjectIdCounterCountsResetsAndStopsAtItsMaximum)
{
    // The largest 32-bit signed value, 2147483647, is still given out as an ID; the request after
    // it is the one that fails.
    const int32_t maximum = std::numeric_limits<int32_t>::max();
    // A step gives the expected answer and the counter after it separately, because the two part
    // on overflow: the answer is 0 while the counter stays at its maximum.
    struct Step {
        const char* label;
        std::function<int32_t(CDatabaseSchema&)> run;
        int32_t answer;
        int32_t counterAfter;
    };
    // All steps run on this one document, so each starts from the counter the step before left and
    // their order cannot be changed.
    CDatabaseSchema document;
    const Step steps[] = {
        {"first ID", [](CDatabaseSchema& d) { return d.lngNewSchemaObjectIndex(); }, 1, 1},
        {"second ID", [](CDatabaseSchema& d) { return d.lngNewSchemaObjectIndex(); }, 2, 2},
        {"current", [](CDatabaseSchema& d) { return d.GetCurrentNewSchemaObjectIndex(); }, 2, 2},
        {"third ID", [](CDatabaseSchema& d) { return d.lngNewSchemaObjectIndex(); }, 3, 3},
        {"after ClearSchemaObjects",
         [](CDatabaseSchema& d) {
             // Clearing the objects takes the counter back to 0, so the next ID is 1 again and
             // numbers used before are handed out a second time.
             d.ClearSchemaObjects();
             return d.lngNewSchemaObjectIndex();
         },
         1, 1},
        {"last ID before the maximum",
         [maximum](CDatabaseSchema& d) {
             // One below the maximum. The next request counts up once and returns 2147483647
             // without a report.
             d.SetCurrentNewSchemaObjectIndex(maximum - 1);
             return d.lngNewSchemaObjectIndex();
         },
         maximum, maximum},
        {"overflow", [](CDatabaseSchema& d) { return d.lngNewSchemaObjectIndex(); }, 0, maximum},
        {"Clear(False)",
         [](CDatabaseSchema& d) {
             // A full clear resets the counter too, even from its maximum, so the document can
             // number objects again after an overflow.
             d.Clear(false);
             return d.GetCurrentNewSchemaObjectIndex();
         },
         0, 0},
    };
    for (const Step& step : steps) {
        // Empties the record before each step, so that the count below belongs to this step alone.
        HeadlessUI().Clear();
        EXPECT_EQ(step.run(document), step.answer) << step.label;
        EXPECT_EQ(document.GetCurrentNewSchemaObjectIndex(), step.counterAfter) << step.label;
        // Only the overflow step may report. As IDs start at 1, its answer of 0 can be told from a
        // real ID.
        const bool overflow = QString(step.label) == "overflow";
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), overflow ? 1u : 0u) << step.label;
        if (overflow) {
            EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
                      QStringLiteral("CDatabaseSchema::lngNewSchemaObjectIndex::Get().  Error#6: Overflow"));
        }
    }
}

TEST_F(PropertiesTest, PropertiesRecordIsACopyBothWays)
{
    // The record is handed out by value. Changing the copy, down to its version and its script
    // pages, must leave the document as it was.
    udtDatabaseSchemaProperties copy = dbs->udtDatabaseSchemaProperties();
    copy.strName = QStringLiteral("Changed");
    copy.strVersion.LoadFromString(QStringLiteral("9.9.9"), false);
    copy.strBeforeScripts[1] = QStringLiteral("x");
    EXPECT_EQ(dbs->strDatabaseSchemaName(), QStringLiteral("New Database Schema"));
    EXPECT_EQ(dbs->strVersion().GetVersionString(), QStringLiteral("1.0.0"));
    EXPECT_TRUE(dbs->AreBeforeScriptsEmpty());

    udtObjectAppearance table = dbs->udtSchemaTableAppearance();
    // The value differs from the application's 9, so a getter that gave access to the document's
    // own record would show here. The change reaches the document only through the setter below.
    table.sngFontSize = 31;
    EXPECT_NE(dbs->udtSchemaTableAppearance().sngFontSize, 31.0f);
    dbs->setUdtSchemaTableAppearance(table);
    EXPECT_EQ(dbs->udtSchemaTableAppearance(), table);
}

// ---- Generation target, name and description, appearances and options -----------------

TEST_F(PropertiesTest, WritesMarkTheDocumentChangedOnlyWhereTheyShould)
{
    // A write with the name of the property and whether it should mark the document as changed.
    struct Case {
        const char* label;
        std::function<void(CDatabaseSchema&)> write;
        bool marks;
    };
    // Three behaviours stand side by side. The generation target marks only when the value
    // differs, name and description mark even for the same text, and undo limit, appearances and
    // options do not mark at all. The unchanged rows rely on a new document generating to the
    // database with an empty folder, so they come before the rows that change these.
    const Case cases[] = {
        {"generate-to code unchanged", [](CDatabaseSchema& d) { d.setEnuGenerateTo(GenerateToDatabase); }, false},
        {"generate-to code outside 0..2", [](CDatabaseSchema& d) { d.setEnuGenerateTo(7); }, true},
        {"folder unchanged", [](CDatabaseSchema& d) { d.setStrGenerateToFilePath(QString()); }, false},
        {"folder", [](CDatabaseSchema& d) { d.setStrGenerateToFilePath(QStringLiteral("../out")); }, true},
        {"file name", [](CDatabaseSchema& d) { d.setStrGenerateToFileFilename(QStringLiteral("a.sql")); }, true},
        {"name, same text", [](CDatabaseSchema& d) { d.setStrDatabaseSchemaName(d.strDatabaseSchemaName()); }, true},
        {"description, same text", [](CDatabaseSchema& d) { d.setStrDatabaseSchemaDescription(QString()); }, true},
        {"undo limit", [](CDatabaseSchema& d) { d.setLngSchemaUndoRedoLimit(5); }, false},
        {"appearance", [](CDatabaseSchema& d) { d.setUdtCommentAppearance(udtObjectAppearance()); }, false},
        {"option", [](CDatabaseSchema& d) { d.setBlnSchemaAutoAddStringColumn(false); }, false},
    };
    for (const Case& c : cases) {
        // Cleared before each write; once set, the flag would stay set and hide a write that does
        // not mark.
        dbs->setBlnDirty(false);
        c.write(*dbs);
        EXPECT_EQ(dbs->blnDirty(), c.marks) << c.label;
    }
    // The code is stored as given, not clamped or refused, so a reader of this property has to
    // cope with values outside 0 to 2.
    EXPECT_EQ(dbs->enuGenerateTo(), 7);
    dbs->setStrGenerateToFilePath(QStringLiteral("../OUT"));
    EXPECT_EQ(dbs->strGenerateToFilePath(), QStringLiteral("../OUT"));   // letter case counts

    // The limit is held to 0 to 50 by the setter: 51 and 1000 become 50, and -1 becomes 0. Both
    // ends are valid values themselves.
    for (const std::pair<int32_t, int32_t>& limit : {std::pair{50, 50}, {51, 50}, {1000, 50}, {-1, 0}, {0, 0}}) {
        dbs->setLngSchemaUndoRedoLimit(limit.first);
        EXPECT_EQ(dbs->lngSchemaUndoRedoLimit(), limit.second) << limit.first;
    }
}

// ---- Script pages ----------------------------------------------------------------------

TEST_F(PropertiesTest, ScriptPageWritesClampTrimAndCompareExactly)
{
    // Drops the calls recorded before this point, so that the window's record starts with the
    // writes below.
    window.calls.clear();
    // The page asked for and the page that receives the text are kept apart, since writing clamps
    // the number to 1 to 10.
    struct Case {
        int32_t page;
        QString text;
        int32_t storedPage;
        QString stored;
        bool marks;
    };
    // Page 0 goes to 1, pages 11 and 255 go to 10. The rows build on each other: page 10 already
    // holds "last" when it is written again. The new text is compared before it is trimmed, so "
    // last" counts as a change although the stored text ends up the same. Line breaks and tabs
    // around a text are removed as well.
    const Case cases[] = {
        {0, QStringLiteral("zero"), 1, QStringLiteral("zero"), true},
        {11, QStringLiteral("eleven"), 10, QStringLiteral("eleven"), true},
        {255, QStringLiteral("last"), 10, QStringLiteral("last"), true},
        {10, QStringLiteral("last"), 10, QStringLiteral("last"), false},        // same text: nothing
        {10, QStringLiteral(" last"), 10, QStringLiteral("last"), true},        // differs only by a blank
        {2, QStringLiteral("\r\n\r\nbody\r\n\t\r\n"), 2, QStringLiteral("body"), true},
    };
    for (const Case& c : cases) {
        dbs->setBlnDirty(false);
        // The calls pile up over the rows, so the number before the write is kept and only the
        // growth is judged.
        const size_t calls = window.calls.size();
        dbs->setStrBeforeScript(c.page, c.text);
        EXPECT_EQ(dbs->strBeforeScript(c.storedPage), c.stored) << c.page;
        EXPECT_EQ(dbs->blnDirty(), c.marks) << c.page;
        // A write that changes something has the window called exactly once, and an ignored write
        // not at all. It is an assertion because the next check reads the last call.
        ASSERT_EQ(window.calls.size(), calls + (c.marks ? 1 : 0)) << c.page;
        if (c.marks) {
            EXPECT_EQ(window.calls.back().what + window.calls.back().name, QStringLiteral("loadnodeScripts"));
        }
    }
    // Reading: page 0 is empty, a page above 10 is a failure.
    EXPECT_EQ(dbs->strBeforeScript(0), QString());
    HeadlessUI().Clear();
    // Reading does not clamp as writing does. Page 11 reports error 9 and still returns an empty
    // text, so a caller gets no exception to handle.
    EXPECT_EQ(dbs->strAfterScript(11), QString());
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CDatabaseSchema::strAfterScript::Get().  Error#9")));

    // Without a window no explorer folder is reloaded.
    CDatabaseSchema windowless;
    // The text has to be stored even though there is no window to tell about it.
    windowless.setStrAfterScript(1, QStringLiteral("x"));
    EXPECT_EQ(windowless.strAfterScript(1), QStringLiteral("x"));
}

TEST_F(PropertiesTest, ScriptPagesCompactJoinAndTestEmptiness)
{
    // Pages are joined with Windows line breaks, so the expected texts are put together from this.
    const QString crlf = QStringLiteral("\r\n");
    dbs->setStrAfterScript(1, QStringLiteral("P"));
    dbs->setStrAfterScript(2, QStringLiteral("X"));
    dbs->setStrAfterScript(3, QStringLiteral("Q"));
    dbs->setStrAfterScript(2, QString());                 // emptying leaves page 3 where it is
    EXPECT_EQ(dbs->strAfterScript(3), QStringLiteral("Q"));
    // The empty page 2 adds nothing, not even its own separator: there is one blank line between P
    // and Q, the same as between neighbouring pages.
    EXPECT_EQ(dbs->GetAllAfterScriptPages(false), QStringLiteral("P") + crlf + crlf + QStringLiteral("Q"));
    // With GO asked for, each page is followed by a line break and GO, then the blank line comes
    // before the next page. Nothing follows the last GO.
    EXPECT_EQ(dbs->GetAllAfterScriptPages(true), QStringLiteral("P") + crlf + QStringLiteral("GO") + crlf + crlf
                                                     + QStringLiteral("Q") + crlf + QStringLiteral("GO"));
    // The join leaves out page 2 without moving page 3 in the document itself.
    EXPECT_EQ(dbs->strAfterScript(3), QStringLiteral("Q"));   // joining works on a copy

    dbs->setBlnDirty(false);
    // Compacting does change the document: the texts move up to close the gaps, so Q goes from
    // page 3 to page 2 and page 3 becomes empty.
    DocumentProperties::CompactAfterScripts(*dbs);
    EXPECT_EQ(dbs->strAfterScript(2), QStringLiteral("Q"));
    EXPECT_EQ(dbs->strAfterScript(3), QString());
    EXPECT_TRUE(dbs->blnDirty());
    // Reset between the two calls, since the first one has already marked the document.
    dbs->setBlnDirty(false);
    DocumentProperties::CompactAfterScripts(*dbs);                           // already compact: still marks
    EXPECT_TRUE(dbs->blnDirty());

    // Ten pages joined with "GO" give ten GO lines; none give the empty text.
    for (int32_t page = 1; page <= 10; ++page)
        dbs->setStrBeforeScript(page, QStringLiteral("S") + QString::number(page));
    // The page texts S1 to S10 do not contain GO themselves, so the count is the number of lines
    // added by the join.
    EXPECT_EQ(dbs->GetAllBeforeScriptPages(true).count(QStringLiteral("GO")), 10);
    EXPECT_FALSE(dbs->GetAllBeforeScriptPages(true).endsWith(crlf));
    CDatabaseSchema empty;
    // With no page to join there is no lone GO either, so the result can be tested for being
    // empty.
    EXPECT_EQ(empty.GetAllBeforeScriptPages(true), QString());
    EXPECT_TRUE(empty.AreBeforeScriptsEmpty());

    // A page of blanks only is skipped by the join but is not empty.
    XMLDocument source;
    // The blanks come in through the older single-page element, which keeps them as written. The
    // setter trims its text and could not store such a page.
    ASSERT_TRUE(source.LoadXML(QStringLiteral("<DatabaseSchema><DatabaseSchemaProperties><strBeforeScript>   "
                                              "</strBeforeScript></DatabaseSchemaProperties></DatabaseSchema>")));
    empty.LoadDatabaseSchemaProperties(SectionOf(source));
    // Empty here means no characters at all. A page of blanks therefore counts as a script in this
    // test while the join gives an empty text, and callers cannot take one for the other.
    EXPECT_FALSE(empty.AreBeforeScriptsEmpty());
    EXPECT_EQ(empty.GetAllBeforeScriptPages(false), QString());
}

// ---- The properties section -------------------------------------------------------------

TEST_F(PropertiesTest, EmptyNewDocumentWritesTheSectionLayout)
{
    // Takes its values from the fixture's clock and application defaults, so every value in the
    // expected text is known beforehand.
    CDatabaseSchema document;
    // The layout is compared to the byte, including the lines that hold only tabs. Empty texts are
    // written as self-closing elements, while the script containers keep an opening and a closing
    // tag. Windows authentication is written as TRUE in capitals but the other flags as True. The
    // target has no server, name or login, and those attributes are left out. In attributes the <
    // is escaped and the > is not.
    const QString expected = QStringLiteral(
        "<DatabaseSchema>\r\n\r\n"
        "\t<DatabaseSchemaProperties>\r\n"
        "\t\t\r\n"
        "\t\t<strName>New Database Schema</strName>\r\n"
        "\t\t\r\n"
        "\t\t<strVersion>1.0.0</strVersion>\r\n"
        "\t\t\r\n"
        "\t\t<strAuthor/>\r\n"
        "\t\t\r\n"
        "\t\t<dtmCreated>2026/03/14 03:09:26 PM</dtmCreated>\r\n"
        "\t\t\r\n"
        "\t\t<dtmLastModified>2026/03/14 03:09:26 PM</dtmLastModified>\r\n"
        "\t\t\r\n"
        "\t\t<strGenerateTo>DATABASE</strGenerateTo>\r\n"
        "\t\t\r\n"
        "\t\t<strGenerateToFilePath/>\r\n"
        "\t\t\r\n"
        "\t\t<strGenerateToFileFilename/>\r\n"
        "\t\t\r\n"
        "\t\t<strDescription/>\r\n"
        "\t\t\r\n"
        "\t\t<strBeforeScripts>\r\n"
        "\r\n"
        "\t\t</strBeforeScripts>\r\n"
        "\r\n"
        "\t\t<strAfterScripts>\r\n"
        "\r\n"
        "\t\t</strAfterScripts>\r\n"
        "\r\n"
        "\t\t<Database lngType=\"0\" blnUseWindowsAuthentication=\"TRUE\"/>\r\n"
        "\t\t\r\n"
        "\t\t<PageSetup lngHeightInPages=\"2\" lngWidthInPages=\"2\" sngPageHeight=\"11\" sngPageWidth=\"8.5\" "
        "sngMargin=\"0.5\" lngPageOrientation=\"1\" blnShowPageNumbers=\"True\" blnShowPageLines=\"True\" "
        "blnPrintHeaderAndFooter=\"True\" strPrintHeader=\"&lt;Filename>     &lt;Version>     "
        "&lt;PrintDate>\" strPrintFooter=\"&lt;PageNumber> of &lt;PageCount>\" "
        "blnLockFormatting=\"False\"/>\r\n"
        "\t\t\r\n"
        "\t\t<CommentAppearance strFontName=\"Comment Sans\" sngFontSize=\"7.5\" lngFontColor=\"1\" "
        "lngBackColor=\"2\" blnDisplayIcon=\"True\" blnDisplayOptional=\"False\"/>\r\n"
        "\t\t\r\n"
        "\t\t<ForeignKeyAppearance strFontName=\"Key Sans\" sngFontSize=\"8\" lngFontColor=\"3\" "
        "lngBackColor=\"4\" blnDisplayIcon=\"False\" blnDisplayOptional=\"True\"/>\r\n"
        "\t\t\r\n"
        "\t\t<TableAppearance strFontName=\"Table Sans\" sngFontSize=\"9\" lngFontColor=\"5\" "
        "lngBackColor=\"6\" blnDisplayIcon=\"True\" blnDisplayOptional=\"True\"/>\r\n"
        "\t\t\r\n"
        "\t\t<ViewAppearance strFontName=\"View Sans\" sngFontSize=\"10\" lngFontColor=\"7\" "
        "lngBackColor=\"8\" blnDisplayIcon=\"False\" blnDisplayOptional=\"False\"/>\r\n"
        "\t\t\r\n"
        "\t\t<lngUndoRedoLimit>20</lngUndoRedoLimit>\r\n"
        "\t\t\r\n"
        "\t\t<blnDisplayApplicationWarnings>True</blnDisplayApplicationWarnings>\r\n"
        "\t\t\r\n"
        "\t\t<blnUseCustomNames>False</blnUseCustomNames>\r\n"
        "\t\t\r\n"
        "\t\t<blnUsePrimaryKeyPrefix>False</blnUsePrimaryKeyPrefix>\r\n"
        "\t\t\r\n"
        "\t\t<blnAutoAddPrimaryKeyColumn>True</blnAutoAddPrimaryKeyColumn>\r\n"
        "\t\t\r\n"
        "\t\t<blnMakeIdentityColumn>False</blnMakeIdentityColumn>\r\n"
        "\t\t\r\n"
        "\t\t<blnAutoAddStringColumn>True</blnAutoAddStringColumn>\r\n"
        "\t\t\r\n"
        "\t\t<blnSchemaResetForeignKeysOnTableDrag>True</blnSchemaResetForeignKeysOnTableDrag>\r\n"
        "\t\t\r\n"
        "\t</DatabaseSchemaProperties>\r\n"
        "</DatabaseSchema>");
    // Both dates are equal because the clock does not move between constructing and saving; saving
    // stamps the last-modified date anew.
    EXPECT_EQ(SavedSection(document), expected);
    // Saving also reports its progress in the first status text, which the headless interface
    // records.
    EXPECT_EQ(HeadlessUI().statusTexts.value(0), QStringLiteral("Now Saving  - Schema Properties"));
}

TEST_F(PropertiesTest, RichPropertiesRoundTripToTheSameBytesAndModel)
{
    CDatabaseSchema& a = *dbs;
    // The ampersand, like the angle brackets in the description below, has to be escaped on
    // writing and come back as typed.
    a.setStrDatabaseSchemaName(QStringLiteral("Orders & Stock"));
    // Indentation, an empty line and Windows line breaks are all in the text, since XML reading
    // may otherwise normalise them away.
    a.setStrDatabaseSchemaDescription(QStringLiteral("First line\r\n  second <line>\r\n\r\nlast"));
    a.setStrBeforeScript(1, QStringLiteral("CREATE LOGIN x\r\nGO"));
    a.setStrBeforeScript(4, QStringLiteral("PRINT 'four'"));           // compacted to page 2 on saving
    // Page 1 is left empty on purpose, so these two pages move to 1 and 2 when the document is
    // saved.
    a.setStrAfterScript(2, QStringLiteral("PRINT 'after'"));
    a.setStrAfterScript(3, QStringLiteral("PRINT 'again'"));
    a.setEnuGenerateTo(GenerateToFile);
    a.setStrGenerateToFilePath(QStringLiteral("..\\Scripts\\"));
    a.setStrGenerateToFileFilename(QStringLiteral("orders.sql"));
    // The backslash, comma, dot, hyphen and at sign in these names must survive writing and
    // reading unchanged. Windows authentication is off here, so the login is part of what is
    // saved.
    a.SetDatabaseTarget(udtServerConnection{1, false, QStringLiteral("db.example.com\\SQL2000,1433"),
                                            QStringLiteral("Orders_2024"), QStringLiteral("CORP\\jane.doe-x@ops"),
                                            false});
    // GetPageSetup gives a copy, so the changes below take effect only when the whole record is
    // handed back with SetPageSetup.
    udtPageSetup setup = a.GetPageSetup();
    setup.lngHeightInPages = 3;
    setup.lngWidthInPages = 4;
    setup.sngPageHeight = 14;
    setup.sngPageWidth = 8.5f;
    setup.sngMargin = 0.75f;
    setup.lngPageOrientation = 2;
    setup.blnShowPageLines = false;
    setup.strPrintHeader = QStringLiteral("<Filename>");
    // An empty footer differs from an absent one, which would read back as the default text. The
    // round trip holds only if the empty attribute is written.
    setup.strPrintFooter = QString();
    a.SetPageSetup(setup);
    // The lock is written as an attribute of the page setup element, though it is not part of the
    // record set above.
    a.setBlnLockSchemaFormatting(true);
    // 16777215 is the highest colour accepted, so it has to come back as it is and not be replaced
    // by the application's.
    a.setUdtSchemaViewAppearance(Appearance(QStringLiteral("Courier New"), 10.5f, 255, 16777215, true, false));
    // 0.1 has no exact binary form, so this size shows that the decimal text is precise enough to
    // give the same float again.
    a.setUdtSchemaForeignKeyAppearance(Appearance(QStringLiteral("Arial"), 0.1f, 0, 12632256, false, false));
    a.setLngSchemaUndoRedoLimit(35);
    a.setBlnSchemaUseCustomNames(true);
    a.setBlnSchemaMakeIdentityColumn(true);
    a.setBlnSchemaResetForeignKeysOnTableDrag(false);
    // Version and author are brought in by loading a section that has only these two elements.
    // Elements that are absent leave the document's values alone, so the settings made above stay.
    XMLDocument versionSource;
    ASSERT_TRUE(versionSource.LoadXML(QStringLiteral("<DatabaseSchema><DatabaseSchemaProperties><strVersion>2.3.45"
                                                     "</strVersion><strAuthor>J. Doe</strAuthor>"
                                                     "</DatabaseSchemaProperties></DatabaseSchema>")));
    ASSERT_TRUE(a.LoadDatabaseSchemaProperties(SectionOf(versionSource)));

    // 40 days after 14 March is 23 April, and nine hours before 15:09:26 is 06:09:26. Moving into
    // the morning makes the AM form appear beside the PM of the created date.
    clock.clock.now = clock.clock.now.addDays(40).addSecs(-9 * 3600);   // saved in the morning
    // Saving stamps the last-modified date with the clock's present time and leaves the created
    // date as it was.
    const QString first = SavedSection(a);
    EXPECT_TRUE(first.contains(QStringLiteral("<dtmLastModified>2026/04/23 06:09:26 AM</dtmLastModified>")));
    EXPECT_TRUE(first.contains(QStringLiteral("<dtmCreated>2026/03/14 03:09:26 PM</dtmCreated>")));

    XMLDocument parsed;
    ASSERT_TRUE(parsed.LoadXML(first));
    CDatabaseSchema b;
    ASSERT_TRUE(b.LoadDatabaseSchemaProperties(SectionOf(parsed)));
    // The clock has not moved since the first save, so the stamp is the same and the whole text
    // can be compared.
    EXPECT_EQ(SavedSection(b), first);
    // The two agree only because saving changed a as well: its page 4 moved to page 2 and its
    // last-modified date was set. Compared before the save, they would differ.
    EXPECT_TRUE(b.udtDatabaseSchemaProperties() == a.udtDatabaseSchemaProperties());
    EXPECT_EQ(b.strBeforeScript(2), QStringLiteral("PRINT 'four'"));
    EXPECT_EQ(b.GetDatabaseTarget().strLogin, QStringLiteral("CORP\\jane.doe-x@ops"));
    EXPECT_TRUE(b.blnLockSchemaFormatting());
    EXPECT_EQ(b.enuGenerateTo(), GenerateToFile);
    EXPECT_EQ(b.strGenerateToFilePath(), QStringLiteral("..\\Scripts\\"));
    EXPECT_EQ(b.strGenerateToFileFilename(), QStringLiteral("orders.sql"));
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST_F(PropertiesTest, AppearanceValuesOutOfRangeTakeTheApplicationsAndTheLoadSaysWhich)
{
    // An empty font and a size of 0 drew every box black; the foreign key's
    // record uses only its line colour, so its font stays as read.
    const QString children = QStringLiteral(
        "<TableAppearance strFontName=\"\" sngFontSize=\"0\" lngFontColor=\"5\" lngBackColor=\"16777216\" "
        "blnDisplayIcon=\"True\" blnDisplayOptional=\"True\"/>"
        "<ViewAppearance strFontName=\"  \" sngFontSize=\"-3\" lngFontColor=\"16777216\" lngBackColor=\"8\" "
        "blnDisplayIcon=\"False\" blnDisplayOptional=\"False\"/>"
        "<ForeignKeyAppearance strFontName=\"\" sngFontSize=\"0\" lngFontColor=\"0\" lngBackColor=\"4\" "
        "blnDisplayIcon=\"False\" blnDisplayOptional=\"False\"/>");
    // Colours may go up to 16777215, so 16777216 is the first one out of range. A size must be
    // above 0, and a font name of blanks counts as empty.
    std::unique_ptr<CDatabaseSchema> read = Read(children);
    // Font, size and back colour are replaced by the application's. The font colour 5 was valid
    // and stays; it happens to equal the application's, so the report below is what shows it was
    // not replaced.
    EXPECT_EQ(read->udtSchemaTableAppearance(), Appearance(QStringLiteral("Table Sans"), 9, 5, 6, true, true));
    EXPECT_EQ(read->udtSchemaViewAppearance(), Appearance(QStringLiteral("View Sans"), 10, 7, 8, false, false));
    // The empty font and the size of 0 are kept here, and nothing is reported for them.
    EXPECT_EQ(read->udtSchemaForeignKeyAppearance(), Appearance(QString(), 0, 0, 4, false, false));
    // The prompts are gathered into one list, so that their number, order and text are checked
    // together and a failure prints all of them.
    QStringList shown;
    for (const auto& box : HeadlessUI().messageBoxes)
        shown.append(box.prompt);
    // One report per appearance, in the order of the elements, naming the replaced attributes. The
    // foreign key's appearance adds none.
    EXPECT_EQ(shown, (QStringList{
                         QStringLiteral("CDatabaseSchema::LoadTableAppearance().  Error.\r\nThe appearance held values "
                                        "out of range, replaced by the application's: strFontName, sngFontSize, "
                                        "lngBackColor"),
                         QStringLiteral("CDatabaseSchema::LoadViewAppearance().  Error.\r\nThe appearance held values "
                                        "out of range, replaced by the application's: strFontName, sngFontSize, "
                                        "lngFontColor"),
                     }));

    // Saved, read again and saved: the same bytes, and nothing more to say.
    const QString first = SavedSection(*read);
    // The two reports of the first read have been checked; what remains must come from the second
    // read alone.
    HeadlessUI().Clear();
    XMLDocument parsed;
    ASSERT_TRUE(parsed.LoadXML(first));
    CDatabaseSchema again;
    ASSERT_TRUE(again.LoadDatabaseSchemaProperties(SectionOf(parsed)));
    // The replaced values are now part of the document, so a second save writes them without
    // change and the reports do not come back.
    EXPECT_EQ(SavedSection(again), first);
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());

    // A colour below 0 is out of range, not read as its digits, and the
    // values are checked whatever else in the element could not be read.
    HeadlessUI().Clear();
    // Both colours are out of range, one below 0 and one above 16777215. The empty flag also fails
    // to convert, so two different problems meet in one element.
    const std::unique_ptr<CDatabaseSchema> colours = Read(
        QStringLiteral("<CommentAppearance lngFontColor=\"-5\" lngBackColor=\"91677215\" blnDisplayIcon=\"\"/>"));
    // The application's 1 and 2 are taken. Were the sign dropped as it is for the number of pages,
    // the first would read as 5.
    EXPECT_EQ(colours->udtCommentAppearance().lngFontColor, 1);
    EXPECT_EQ(colours->udtCommentAppearance().lngBackColor, 2);
    // The conversion error is shown first and the range report second: the checks on the values
    // still run after reading of the element was broken off.
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 2u);
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CDatabaseSchema::LoadCommentAppearance().  Error#13: Type mismatch")))
        << HeadlessUI().messageBoxes[0].prompt.toStdString();
    EXPECT_EQ(HeadlessUI().messageBoxes[1].prompt,
              QStringLiteral("CDatabaseSchema::LoadCommentAppearance().  Error.\r\nThe appearance held values out of "
                             "range, replaced by the application's: lngFontColor, lngBackColor"));

    // With the application's own setting out of range too, the built-in look.
    ResetApplicationSettingsState();
    HeadlessUI().Clear();
    udtObjectAppearance comment, foreignKey, table, view;
    // Gives the built-in look to compare with, so the expected font does not have to be written
    // out here.
    BuildDefaultApplicationAppearanceStructures(comment, foreignKey, table, view);
    EXPECT_EQ(Read(children)->udtSchemaTableAppearance().strFontName, table.strFontName);
}

TEST_F(PropertiesTest, SectionReadingCases)
{
    using Check = std::function<void(CDatabaseSchema&)>;
    // Captured by reference in the checks below, so it has to live as long as the table does.
    const auto setup = [](CDatabaseSchema& d) { return d.GetPageSetup(); };
    // The section children to read, what the document must hold afterwards, and the start of the
    // one report expected. The last member defaults to true, so only rows where the section ends
    // early have to set it.
    struct Case {
        const char* label;
        QString children;
        Check check;
        QString report;     // the start of the one shown report, or empty for none
        bool read = true;
    };
    const QString unknown =
        QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaProperties( ).\r\nError.  Unknown Node Type: ");
    // Two kinds of failure run through these rows. A bad value inside the page setup or an
    // appearance ends just that element and the section goes on. A bad number, flag or date
    // directly in the section, or in the target, ends the whole section, and what was read before
    // it stays.
    const Case cases[] = {
        {"page height below and above the limits",
         QStringLiteral("<PageSetup sngPageHeight=\"0.5\" sngPageWidth=\"30\"/>"),
         [&](CDatabaseSchema& d) {
             // Page sides are held to 1 to 24 inches: 0.5 becomes 1 and 30 becomes 24, without a
             // report.
             EXPECT_FLOAT_EQ(setup(d).sngPageHeight, 1.0f);
             EXPECT_FLOAT_EQ(setup(d).sngPageWidth, 24.0f);
         }},
        {"margin held to the page", QStringLiteral("<PageSetup sngMargin=\"5\"/>"),
         [&](CDatabaseSchema& d) { EXPECT_FLOAT_EQ(setup(d).sngMargin, (8.5f - 0.1f) / 2); }},
        {"negative margin", QStringLiteral("<PageSetup sngMargin=\"-1\"/>"),
         [&](CDatabaseSchema& d) { EXPECT_FLOAT_EQ(setup(d).sngMargin, 0.0f); }},
        {"empty page width ends the page setup after the height",
         QStringLiteral("<PageSetup lngHeightInPages=\"5\" lngPageOrientation=\"2\" sngPageHeight=\"30\" "
                        "sngPageWidth=\"\" sngMargin=\"1\" blnShowPageLines=\"False\" blnLockFormatting=\"True\"/>"
                        "<strAuthor>after</strAuthor>"),
         [&](CDatabaseSchema& d) {
             // Pages down, orientation and height are read before the width and so take effect.
             // The empty width stops the reading, so the margin, the page lines and the lock keep
             // the values of a new document although valid ones were given.
             EXPECT_EQ(setup(d).lngHeightInPages, 5);
             EXPECT_EQ(setup(d).lngPageOrientation, 2);
             EXPECT_FLOAT_EQ(setup(d).sngPageHeight, 24.0f);   // held though the rest was not read
             EXPECT_FLOAT_EQ(setup(d).sngMargin, 0.5f);
             EXPECT_TRUE(setup(d).blnShowPageLines);
             EXPECT_FALSE(d.blnLockSchemaFormatting());
             EXPECT_EQ(d.strAuthor(), QStringLiteral("after"));   // the section goes on
         },
         QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaPageSetupProperties().  Error#13: Type mismatch")},
        {"pages down 20, across -3", QStringLiteral("<PageSetup lngHeightInPages=\"20\" lngWidthInPages=\"-3\"/>"),
         [&](CDatabaseSchema& d) {
             // The number of pages is held to 12 at most. The sign is dropped rather than clamped,
             // so -3 is read as 3 and not as the lowest value.
             EXPECT_EQ(setup(d).lngHeightInPages, 12);
             EXPECT_EQ(setup(d).lngWidthInPages, 3);
         }},
        {"pages without digits", QStringLiteral("<PageSetup lngHeightInPages=\"many\"/>"),
         [&](CDatabaseSchema& d) { EXPECT_EQ(setup(d).lngHeightInPages, 1); }},
        {"orientation other than 2", QStringLiteral("<PageSetup lngPageOrientation=\"3\"/>"),
         [&](CDatabaseSchema& d) { EXPECT_EQ(setup(d).lngPageOrientation, 1); }},
        {"landscape", QStringLiteral("<PageSetup lngPageOrientation=\"2\"/>"),
         [&](CDatabaseSchema& d) { EXPECT_EQ(setup(d).lngPageOrientation, 2); }},
        {"header present but empty, a long footer cut to 50 characters before a blank",
         QStringLiteral("<PageSetup strPrintHeader=\"\" strPrintFooter=\"  ") + QString(49, QLatin1Char('f'))
             + QStringLiteral(" and more text\"/>"),
         [&](CDatabaseSchema& d) {
             // An attribute that is present but empty is a choice of no header and does not bring
             // the default back.
             EXPECT_EQ(setup(d).strPrintHeader, QString());
             // The two leading blanks go first, then the text is cut to 50 characters, which
             // leaves the 49 letters and one blank, and that blank is trimmed too. Cutting before
             // trimming would leave only 48 letters.
             EXPECT_EQ(setup(d).strPrintFooter, QString(49, QLatin1Char('f')));
         }},
        {"header and footer absent", QStringLiteral("<PageSetup/>"),
         [&](CDatabaseSchema& d) {
             // With the attributes absent, a new document keeps its default texts.
             EXPECT_EQ(setup(d).strPrintHeader, kHeader);
             EXPECT_EQ(setup(d).strPrintFooter, kFooter);
         }},
        {"undo limit above and below", QStringLiteral("<lngUndoRedoLimit>75</lngUndoRedoLimit>"),
         [](CDatabaseSchema& d) { EXPECT_EQ(d.lngSchemaUndoRedoLimit(), 50); }},
        {"negative undo limit", QStringLiteral("<lngUndoRedoLimit> -5 </lngUndoRedoLimit>"),
         [](CDatabaseSchema& d) { EXPECT_EQ(d.lngSchemaUndoRedoLimit(), 0); }},
        {"undo limit in words ends the section",
         QStringLiteral("<strAuthor>kept</strAuthor><lngUndoRedoLimit>ten</lngUndoRedoLimit>"
                        "<blnUseCustomNames>True</blnUseCustomNames>"),
         [](CDatabaseSchema& d) {
             // The author stands before the bad limit and stays. The limit keeps the application's
             // 20, and the option after it is not reached.
             EXPECT_EQ(d.strAuthor(), QStringLiteral("kept"));
             EXPECT_EQ(d.lngSchemaUndoRedoLimit(), 20);
             EXPECT_FALSE(d.blnSchemaUseCustomNames());
         },
         QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaProperties().  Error#13: Type mismatch"), false},
        {"strict flags", QStringLiteral("<blnUseCustomNames>tRUE</blnUseCustomNames><blnMakeIdentityColumn>7"
                                        "</blnMakeIdentityColumn><blnAutoAddStringColumn>0</blnAutoAddStringColumn>"),
         [](CDatabaseSchema& d) {
             // Flags accept True in any letter case and numbers too: 7, like any number other than
             // 0, is true here and 0 is false.
             EXPECT_TRUE(d.blnSchemaUseCustomNames());
             EXPECT_TRUE(d.blnSchemaMakeIdentityColumn());
             EXPECT_FALSE(d.blnSchemaAutoAddStringColumn());
         }},
        {"empty flag ends the section",
         QStringLiteral("<blnUsePrimaryKeyPrefix>True</blnUsePrimaryKeyPrefix><blnUseCustomNames/>"
                        "<strAuthor>never</strAuthor>"),
         [](CDatabaseSchema& d) {
             // The first flag was read before the empty one, so it holds. Everything after the
             // empty one is left out, although it is well formed.
             EXPECT_TRUE(d.blnSchemaUsePrimaryKeyPrefix());
             EXPECT_EQ(d.strAuthor(), QString());
         },
         QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaProperties().  Error#13: Type mismatch"), false},
        {"a word for a date ends the section",
         QStringLiteral("<strName>kept</strName><dtmCreated>yesterday</dtmCreated><strAuthor>never</strAuthor>"),
         [](CDatabaseSchema& d) {
             // The name comes before the unreadable date and is kept; the author comes after it
             // and stays empty.
             EXPECT_EQ(d.strDatabaseSchemaName(), QStringLiteral("kept"));
             EXPECT_EQ(d.strAuthor(), QString());
         },
         QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaProperties().  Error#13: Type mismatch"), false},
        {"eleven pages",
         QStringLiteral("<strBeforeScripts>") + [] {
             // Builds eleven page elements, p1 to p11, one more than a document can hold.
             QString pages;
             for (int i = 1; i <= 11; ++i)
                 pages += QStringLiteral("<strPage>p%1</strPage>").arg(i);
             return pages;
         }() + QStringLiteral("</strBeforeScripts><strAuthor>after</strAuthor>"),
         [](CDatabaseSchema& d) {
             // The tenth page is kept and the eleventh is dropped with a report. This is no
             // failure of the section: the author after the container is still read.
             EXPECT_EQ(d.strBeforeScript(10), QStringLiteral("p10"));
             EXPECT_EQ(d.strAuthor(), QStringLiteral("after"));
         },
         QStringLiteral("CDatabaseSchema::LoadBeforeScriptPages( ).\r\nError.  There can only be 10 Before Script "
                        "pages in a Schema.\r\nThe rest of the pages will not be loaded.")},
        {"pages compacted after reading",
         QStringLiteral("<strAfterScripts><strPage></strPage><strPage>  a </strPage><!-- c --><strPage>b</strPage>"
                        "</strAfterScripts>"),
         [](CDatabaseSchema& d) {
             // The empty first page is closed up after reading, so "a" moves from page 2 to page
             // 1, trimmed of its blanks. The XML comment between the pages is passed over without
             // a report.
             EXPECT_EQ(d.strAfterScript(1), QStringLiteral("a"));
             EXPECT_EQ(d.strAfterScript(2), QStringLiteral("b"));
             EXPECT_EQ(d.strAfterScript(3), QString());
         }},
        {"unknown child of a script container",
         QStringLiteral("<strAfterScripts><Page>x</Page><STRPAGE>y</STRPAGE></strAfterScripts>"),
         [](CDatabaseSchema& d) { EXPECT_EQ(d.strAfterScript(1), QStringLiteral("y")); },
         QStringLiteral("CDatabaseSchema::LoadAfterScriptPages( ).\r\nError.  Unknown Node Type: Page")},
        {"old single-page form",
         QStringLiteral("<strBeforeScript>  one\ntwo</strBeforeScript><strAfterScript>x</strAfterScript>"),
         [](CDatabaseSchema& d) {
             // Unlike pages in a container, the single-page form keeps its leading blanks. The
             // lone line feed is turned into a Windows line break.
             EXPECT_EQ(d.strBeforeScript(1), QStringLiteral("  one\r\ntwo"));
             EXPECT_EQ(d.strAfterScript(1), QStringLiteral("x"));
         }},
        {"generation target in any case, unknown word ignored",
         QStringLiteral("<strGenerateTo>notepad</strGenerateTo><strGenerateTo>printer</strGenerateTo>"),
         [](CDatabaseSchema& d) { EXPECT_EQ(d.enuGenerateTo(), GenerateToNotepad); }},
        {"unknown child, rest still read",
         QStringLiteral("<Colour/><STRAUTHOR>a</STRAUTHOR><strAuthor>later wins</strAuthor>"),
         [](CDatabaseSchema& d) { EXPECT_EQ(d.strAuthor(), QStringLiteral("later wins")); },
         unknown + QStringLiteral("Colour")},
        {"bad version",
         QStringLiteral("<strVersion>one</strVersion>"),
         [](CDatabaseSchema& d) { EXPECT_EQ(d.strVersion().GetVersionString(), QStringLiteral("1.0.0")); },
         QStringLiteral("Unknown Version Format: one")},
        {"appearance without a size takes the application's; a fraction stays",
         QStringLiteral("<TableAppearance strFontName=\"Tahoma\"/><ViewAppearance sngFontSize=\"10.5\"/>"),
         [](CDatabaseSchema& d) {
             // The font given in the element is used, while the missing size takes the
             // application's 9. Attributes that are absent are filled in without a report.
             EXPECT_EQ(d.udtSchemaTableAppearance().strFontName, QStringLiteral("Tahoma"));
             EXPECT_FLOAT_EQ(d.udtSchemaTableAppearance().sngFontSize, 9.0f);
             EXPECT_FLOAT_EQ(d.udtSchemaViewAppearance().sngFontSize, 10.5f);
             EXPECT_EQ(d.udtSchemaViewAppearance().strFontName, QStringLiteral("View Sans"));
         }},
        {"bad colour ends only that appearance",
         QStringLiteral("<CommentAppearance strFontName=\"X\" lngFontColor=\"red\" blnDisplayIcon=\"False\"/>"
                        "<strAuthor>after</strAuthor>"),
         [](CDatabaseSchema& d) {
             // The font comes before the bad colour and is taken over. The icon flag comes after
             // it, so the application's True stays although the element says False.
             EXPECT_EQ(d.udtCommentAppearance().strFontName, QStringLiteral("X"));
             EXPECT_TRUE(d.udtCommentAppearance().blnDisplayIcon);
             EXPECT_EQ(d.strAuthor(), QStringLiteral("after"));
         },
         QStringLiteral("CDatabaseSchema::LoadCommentAppearance().  Error#13: Type mismatch")},
        {"target keeps its Windows-authentication flag whatever the type",
         QStringLiteral("<Database lngType=\"2\" blnUseWindowsAuthentication=\"TRUE\" strLogin=\"x\"/>"),
         [](CDatabaseSchema& d) {
             // The type does not decide about authentication: flag and login are taken as written,
             // even for a type the other rows do not use.
             EXPECT_EQ(d.GetDatabaseTarget().lngType, 2);
             EXPECT_TRUE(d.GetDatabaseTarget().blnUseWindowsAuthentication);
             EXPECT_EQ(d.GetDatabaseTarget().strLogin, QStringLiteral("x"));
         }},
        {"new document's target reads back unchanged",
         QStringLiteral("<Database lngType=\"0\" blnUseWindowsAuthentication=\"TRUE\"/>"),
         [](CDatabaseSchema& d) {
             // The attributes left out on writing read back as empty texts, so a new document's
             // target survives a save and load unchanged.
             EXPECT_EQ(d.GetDatabaseTarget(), (udtServerConnection{0, true, {}, {}, {}, false}));
         }},
        {"login, server and database name as written",
         QStringLiteral("<Database lngType=\"1\" strServer=\"srv-1.corp\\INST,1433\" strName=\"-My-Db x.\" "
                        "strLogin=\"DOM\\a.b-c@d\"/>"),
         [](CDatabaseSchema& d) {
             // The names are taken character by character, with leading hyphen, inner blank and
             // closing dot.
             EXPECT_EQ(d.GetDatabaseTarget().strServer, QStringLiteral("srv-1.corp\\INST,1433"));
             EXPECT_EQ(d.GetDatabaseTarget().strName, QStringLiteral("-My-Db x."));
             EXPECT_EQ(d.GetDatabaseTarget().strLogin, QStringLiteral("DOM\\a.b-c@d"));
             // The flag is absent from this element and reads as false, although it is true in a
             // new document. A target without the attribute therefore means a login.
             EXPECT_FALSE(d.GetDatabaseTarget().blnUseWindowsAuthentication);
         }},
        {"target number out of range ends the section",
         QStringLiteral("<Database lngType=\"99999999999\" strServer=\"s\"/><strAuthor>never</strAuthor>"),
         [](CDatabaseSchema& d) {
             // 99999999999 does not fit a 32-bit number. The error comes before the server is
             // read, so the rest of the target is lost along with the rest of the section.
             EXPECT_EQ(d.GetDatabaseTarget().strServer, QString());
             EXPECT_EQ(d.strAuthor(), QString());
         },
         QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaProperties().  Error#6: Overflow"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The interface's record is shared by all rows, so it is emptied to leave only this row's
        // reports.
        HeadlessUI().Clear();
        std::unique_ptr<CDatabaseSchema> document = Read(c.children, c.read);
        c.check(*document);
        if (c.report.isEmpty()) {
            EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
        } else {
            // Exactly one report is allowed. This has to be an assertion, because the next line
            // reads the first entry.
            ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
            EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.startsWith(c.report))
                << HeadlessUI().messageBoxes[0].prompt.toStdString();
        }
        EXPECT_FALSE(document->blnDirty());   // reading marks nothing changed
    }
}

TEST_F(PropertiesTest, InvariantAndLegacyFormsReadTheSameUnderTwoLocales)
{
    // A default-constructed QLocale takes the default in force, so this keeps it before the loop
    // changes it.
    const QLocale previous;
    // Runs however the test is left, so a failed assertion inside the loop does not leave the
    // German locale to later tests.
    const auto restore = qScopeGuard([previous] { QLocale::setDefault(previous); });
    const QDateTime afternoon(QDate(2026, 3, 14), QTime(15, 9, 26));
    QString writtenUnderFirst;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());

        // What a document writes does not depend on the locale.
        CDatabaseSchema document;
        udtPageSetup setup = document.GetPageSetup();
        // A value with a fraction, because a German decimal comma would turn it into 0,25 and make
        // the two texts differ.
        setup.sngMargin = 0.25f;
        document.SetPageSetup(setup);
        const QString written = SavedSection(document);
        // The first pass only keeps its text for comparison; the German pass then has to produce
        // the same bytes.
        if (writtenUnderFirst.isEmpty())
            writtenUnderFirst = written;
        EXPECT_EQ(written, writtenUnderFirst);
        XMLDocument parsed;
        ASSERT_TRUE(parsed.LoadXML(written));
        CDatabaseSchema back;
        ASSERT_TRUE(back.LoadDatabaseSchemaProperties(SectionOf(parsed)));
        // A document written under a locale also has to read back under it, so the reader must
        // accept the invariant form even where the locale has other conventions.
        EXPECT_TRUE(back.udtDatabaseSchemaProperties() == document.udtDatabaseSchemaProperties());

        // Dates of older files: other separators, the 24-hour clock, the
        // locale's designators.
        const QString localPM = locale.pmText();
        // All of these name the same moment: with and without leading zeros, with hyphens or dots,
        // on the 24-hour clock, with pm in either letter case and with the locale's own
        // designator.
        for (const QString& date :
             {QStringLiteral("2026/03/14 03:09:26 PM"), QStringLiteral("2026/03/14 03:09:26 pm"),
              QStringLiteral("2026-03-14 15:09:26"), QStringLiteral("2026.03.14 15.09.26"),
              QStringLiteral("2026/3/14 3:09:26 PM"), QStringLiteral("2026/03/14 03:09:26 ") + localPM}) {
            HeadlessUI().Clear();
            std::unique_ptr<CDatabaseSchema> read =
                Read(QStringLiteral("<dtmCreated>") + date + QStringLiteral("</dtmCreated>"));
            EXPECT_EQ(read->dtmCreated(), afternoon) << date.toStdString();
            EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
        }
        // Decimals: "." first, then the locale's own form.
        const QString localHeight = locale.toString(12.5, 'g', 7);
        // Under the German locale the second text is 12,5. The value lies within the limits of 1
        // to 24, so a comma taken for a thousands separator would show as 24, the clamped 125.
        for (const QString& height : {QStringLiteral("12.5"), localHeight}) {
            std::unique_ptr<CDatabaseSchema> read =
                Read(QStringLiteral("<PageSetup sngPageHeight=\"") + height + QStringLiteral("\"/>"));
            EXPECT_FLOAT_EQ(read->GetPageSetup().sngPageHeight, 12.5f) << height.toStdString();
        }
    }
    // Checked on the text kept from the first pass. As the second pass matched it, this holds for
    // both locales.
    EXPECT_TRUE(writtenUnderFirst.contains(QStringLiteral("sngMargin=\"0.25\"")));
    EXPECT_TRUE(writtenUnderFirst.contains(QStringLiteral("2026/03/14 03:09:26 PM")));
}

// These functions need no document, so the test does without the fixture.
TEST(DocumentValues, DatesAndDecimalsAreWrittenOneWayAndReadTolerantly)
{
    struct DateCase {
        QDateTime moment;
        QString text;
    };
    // The moments lie where the 12-hour clock is easily wrong: just after midnight is 12 AM and
    // noon is 12 PM, while an hour of 0 is not written.
    for (const DateCase& c : {DateCase{QDateTime(QDate(2026, 1, 2), QTime(0, 5, 6)), "2026/01/02 12:05:06 AM"},
                              DateCase{QDateTime(QDate(1999, 12, 31), QTime(12, 0, 0)), "1999/12/31 12:00:00 PM"},
                              DateCase{QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "1899/12/30 12:00:00 AM"}}) {
        EXPECT_EQ(DocumentDateText(c.moment), c.text);
        // Reading the written text has to give the same moment again, so both directions are
        // tested with one table.
        EXPECT_EQ(ReadDocumentDate(c.text), c.moment);
    }
    // Refused are an empty text, a month of 13, an hour of 13 together with PM, two different
    // separators in one date, the year in last place and an unknown designator. Each raises an
    // error instead of a guessed date.
    for (const char* refused : {"", "2026/13/01 01:00:00 PM", "2026/01/01 13:00:00 PM", "2026/01-01 01:00:00",
                                "01/02/2026 01:00:00", "2026/01/01 01:00:00 XM"})
        EXPECT_THROW(ReadDocumentDate(QString::fromLatin1(refused)), TwError) << refused;

    // Seven significant digits: a value that needs more reads back as its
    // seven-digit neighbour, which then writes the same text again.
    struct DecimalCase {
        float value;
        const char* text;
        float read;
    };
    // The last row is the one that loses digits: 1/3 as a float needs more than seven of them, so
    // 0.3333333 reads back as a neighbouring float. Writing that one gives the same text again, so
    // repeated saving does not let a value drift.
    for (const DecimalCase c : {DecimalCase{11.0f, "11", 11.0f}, {8.5f, "8.5", 8.5f}, {0.1f, "0.1", 0.1f},
                                {1234567.0f, "1234567", 1234567.0f}, {1.0f / 3, "0.3333333", 0.3333333f}}) {
        EXPECT_EQ(DocumentDecimalText(c.value), QString::fromLatin1(c.text));
        EXPECT_EQ(ReadDocumentDecimal(QString::fromLatin1(c.text)), c.read);
        EXPECT_EQ(DocumentDecimalText(c.read), QString::fromLatin1(c.text));
    }
    EXPECT_THROW(ReadDocumentDecimal(QString()), TwError);
    // The largest float is about 3.4e38, so this well-formed number is refused and does not become
    // infinity.
    EXPECT_THROW(ReadDocumentDecimal(QStringLiteral("1e40")), TwError);
    // Blanks around the number are allowed. A half goes to the even neighbour, so 2.5 gives 2
    // while 3.5 gives 4.
    EXPECT_EQ(ReadDocumentWholeNumber(QStringLiteral(" 2.5 ")), 2);   // half to even
    EXPECT_EQ(ReadDocumentWholeNumber(QStringLiteral("3.5")), 4);
    // One more than the largest 32-bit signed number, so it is refused rather than wrapped to a
    // negative value.
    EXPECT_THROW(ReadDocumentWholeNumber(QStringLiteral("2147483648")), TwError);
    // This reader is more lenient than the one above: it takes the digits at the start and ignores
    // the rest, and a text without any gives 0. Too large a number is still an error.
    EXPECT_EQ(ReadLeadingWholeNumber(QStringLiteral("12abc")), 12);
    EXPECT_EQ(ReadLeadingWholeNumber(QStringLiteral("abc")), 0);
    EXPECT_THROW(ReadLeadingWholeNumber(QStringLiteral("99999999999")), TwError);
}

// ---- The remembered login ---------------------------------------------------------------

TEST_F(PropertiesTest, RememberedPasswordIsOfferedOnlyForItsOwnTarget)
{
    // Carries a database name that must not reach the document; logging in to a server does not
    // choose the schema's database.
    const udtServerConnection serverLogin{1, false, QStringLiteral("srv"), QStringLiteral("ignored"),
                                          QStringLiteral("jane"), false};
    dbs->SetDatabaseTarget(udtServerConnection{1, false, QStringLiteral("old"), QStringLiteral("Sales"),
                                               QString(), false});
    // The target was just set, so the flag is cleared to show that storing the login marks the
    // document by itself.
    dbs->setBlnDirty(false);
    dbs->StoreDatabaseLoginPassword(serverLogin, QStringLiteral("s3cret"));
    const udtServerConnection stored = dbs->GetDatabaseTarget();
    // Server and login come from the connection used, the database name Sales stays as it was, and
    // the login is now flagged as stored.
    EXPECT_EQ(stored, (udtServerConnection{1, false, QStringLiteral("srv"), QStringLiteral("Sales"),
                                           QStringLiteral("jane"), true}));   // the database is not taken
    EXPECT_TRUE(dbs->blnDirty());

    struct Case {
        const char* label;
        std::function<void(udtServerConnection&)> change;
        bool offered;
    };
    // The password is tied to the whole target. A change in any one part is enough to withhold it,
    // and server names are compared with their letter case.
    const Case cases[] = {
        {"same target", [](udtServerConnection&) {}, true},
        {"login stored flag cleared", [](udtServerConnection& t) { t.blnLoginStored = false; }, false},
        {"other server", [](udtServerConnection& t) { t.strServer = QStringLiteral("srv2"); }, false},
        {"server in other letter case", [](udtServerConnection& t) { t.strServer = QStringLiteral("SRV"); }, false},
        {"other database", [](udtServerConnection& t) { t.strName = QStringLiteral("Stock"); }, false},
        {"other login", [](udtServerConnection& t) { t.strLogin = QStringLiteral("joe"); }, false},
        {"Windows authentication", [](udtServerConnection& t) { t.blnUseWindowsAuthentication = true; }, false},
    };
    for (const Case& c : cases) {
        // Each row starts from the stored target again, so exactly one part differs from it.
        udtServerConnection target = stored;
        c.change(target);
        dbs->SetDatabaseTarget(target);
        // Filled beforehand to show that a refusal empties the caller's variable and does not
        // leave an old password in it.
        QString password = QStringLiteral("left over");
        EXPECT_EQ(dbs->GetRememberedLoginPassword(password), c.offered) << c.label;
        EXPECT_EQ(password, c.offered ? QStringLiteral("s3cret") : QString()) << c.label;
    }
    // The last row left Windows authentication on. Setting the matching target makes the password
    // available again, so changing the target withholds it without wiping it.
    dbs->SetDatabaseTarget(stored);

    // Neither the file, nor a snapshot, nor a copy of the properties holds it,
    // and a restore leaves it alone.
    const QString section = SavedSection(*dbs);
    EXPECT_FALSE(section.contains(QStringLiteral("s3cret")));
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_NE(snapshot, nullptr);
    QString password;
    // The snapshot copies the target with its stored flag, but not the password, so undo data does
    // not carry it.
    EXPECT_FALSE(snapshot->GetRememberedLoginPassword(password));
    // The target is restored along with the rest, yet the password the live document holds has to
    // stay usable afterwards.
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    EXPECT_TRUE(dbs->GetRememberedLoginPassword(password));
    EXPECT_EQ(password, QStringLiteral("s3cret"));

    // Windows authentication empties the login and remembers nothing.
    dbs->StoreDatabaseLoginPassword(udtServerConnection{1, true, QStringLiteral("srv"), QString(),
                                                        QStringLiteral("jane"), false},
                                    QStringLiteral("other"));
    EXPECT_EQ(dbs->GetDatabaseTarget().strLogin, QString());
    // The flag alone does not mean that a password is held: under Windows authentication it is set
    // while nothing is offered.
    EXPECT_TRUE(dbs->GetDatabaseTarget().blnLoginStored);
    EXPECT_FALSE(dbs->GetRememberedLoginPassword(password));

    // Forgetting, and Clear, wipe it.
    dbs->StoreDatabaseLoginPassword(serverLogin, QStringLiteral("again"));
    // Forgetting clears the flag in the target as well as the password.
    DocumentProperties::ForgetDatabaseLoginPassword(*dbs);
    EXPECT_FALSE(dbs->GetDatabaseTarget().blnLoginStored);
    EXPECT_FALSE(dbs->GetRememberedLoginPassword(password));
    // Stored anew, because the password has just been forgotten and Clear needs one to wipe.
    dbs->StoreDatabaseLoginPassword(serverLogin, QStringLiteral("again"));
    dbs->Clear(true);
    udtServerConnection sameAgain = dbs->GetDatabaseTarget();
    // The stored flag is set by hand, since Clear took it away and a cleared flag alone would
    // already explain the refusal.
    sameAgain = (udtServerConnection{1, false, QStringLiteral("srv"), QString(), QStringLiteral("jane"), true});
    dbs->SetDatabaseTarget(sameAgain);
    EXPECT_FALSE(dbs->GetRememberedLoginPassword(password));
}

TEST_F(PropertiesTest, SnapshotRestorePutsPropertiesBackButKeepsThePathAndTheTargetWhenAsked)
{
    dbs->setStrPathAndFileName(QStringLiteral("/docs/a.xtwr"));
    dbs->setBlnLockSchemaFormatting(true);
    dbs->setStrAfterScript(1, QStringLiteral("before"));
    const udtServerConnection before{1, false, QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("l"), false};
    dbs->SetDatabaseTarget(before);
    // The same changes are undone twice, once leaving the target as changed and once putting it
    // back.
    for (const bool restoreTarget : {false, true}) {
        std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
        ASSERT_NE(snapshot, nullptr);
        const udtDatabaseSchemaProperties saved = snapshot->udtDatabaseSchemaProperties();
        // The snapshot has to match the document in all properties at the start, or the checks
        // after the restore would prove little.
        EXPECT_TRUE(saved == dbs->udtDatabaseSchemaProperties());

        // From here on everything that is restored or deliberately kept gets a value different
        // from the one in the snapshot.
        dbs->setStrPathAndFileName(QStringLiteral("/docs/b.xtwr"));
        dbs->setBlnLockSchemaFormatting(false);
        dbs->setStrAfterScript(1, QStringLiteral("after"));
        dbs->setLngSchemaUndoRedoLimit(3);
        const udtServerConnection changed{1, true, QStringLiteral("t"), QString(), QString(), false};
        dbs->SetDatabaseTarget(changed);
        dbs->RestoreDatabaseSchema(snapshot.get(), true, true, restoreTarget, false);

        EXPECT_EQ(dbs->strAfterScript(1), QStringLiteral("before"));
        // The limit set to 3 returns to the 20 held by the snapshot, so an undo takes back
        // settings as well as drawn objects.
        EXPECT_EQ(dbs->lngSchemaUndoRedoLimit(), 20);
        EXPECT_TRUE(dbs->blnLockSchemaFormatting());
        // The path stays at the new one in both passes. A document saved under another name must
        // not go back to its old file through an undo.
        EXPECT_EQ(dbs->strPathAndFileName(), QStringLiteral("/docs/b.xtwr"));
        // The third flag of the restore decides: true brings back the target of the snapshot,
        // false keeps the one set since.
        EXPECT_EQ(dbs->GetDatabaseTarget(), restoreTarget ? before : changed);
        // Back to the starting values, so that the second pass takes its snapshot of the same
        // condition as the first.
        dbs->SetDatabaseTarget(before);
        dbs->setStrPathAndFileName(QStringLiteral("/docs/a.xtwr"));
        dbs->setBlnLockSchemaFormatting(true);
    }
}
