// The document file: the exact layout of an empty new document, a rich
// document that reads back as it was written, the loader's refusals and
// reports, the limits applied while reading, and Save, Save As and the
// failed save that writes nothing.

#include "App.h"
#include "CCheckConstraint.h"
#include "CClipboard.h"
#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CFunction.h"
#include "CStoredProcedure.h"
#include "CViewColumn.h"
#include "IMainWindowServices.h"
#include "model/TriggerTestFixture.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "support/FakeClock.h"
#include "support/FakeCommonDialogs.h"
#include "support/FakeBoxRenderer.h"
#include "support/OutsideFileChanges.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using testsupport::ReadFile;
using testsupport::WriteFile;
using textconstants::CRLF;

namespace {

// Eighty equals signs form the bar above and below each title in the file's banners. Both the
// twelve object containers and the naming convention section are compared against it, so a banner
// of another width in the writer breaks the layout test.
const QString kRule(80, QLatin1Char('='));
const QString kConventionFile = QStringLiteral("Document File Test.xnc");

// A line of the file: its tabs, its text and CR LF.
QString Line(int tabs, const QString& text = QString())
{
    // Without a text the result is a line of tabs only, which the file has between its items:
    // Line(2) is two tabs and CR LF, and Line(0) is a bare CR LF. The two differ byte for byte, so
    // a test of the exact layout has to pick the right one.
    return QString(tabs, QLatin1Char('\t')) + text + CRLF;
}

// A properties item and the line of tabs after it.
QString FileItem(const QString& element)
{
    // The spacer line belongs to the item and comes after it, not before. A run of FileItem calls
    // therefore needs no separators, and whatever follows the last item starts directly after a
    // line of two tabs.
    return Line(2, element) + Line(2);
}

// A container of the objects section without objects.
QString EmptyContainer(const QString& title, const QString& name)
{
    // The block opens with its own spacer line, so containers can be joined without anything
    // between them. Title and element name are passed apart because they differ where the title
    // has two words: the banner reads "Unique Constraints" while the element is UniqueConstraints.
    return Line(2) + Line(2, QStringLiteral("<!-- ") + kRule + QStringLiteral(" -->"))
           + Line(2, QStringLiteral("<!-- ") + title + QStringLiteral(" -->"))
           + Line(2, QStringLiteral("<!-- ") + kRule + QStringLiteral(" -->")) + Line(2, QStringLiteral("<") + name + QStringLiteral(">"))
           + Line(2) + Line(2, QStringLiteral("</") + name + QStringLiteral(">"));
}

// One permission row: the five rights in their order (delete, execute,
// insert, select, update) and the grantee.
QString PermissionRow(const QString& element, const QString& rights, const QString& grantee)
{
    // The order of this array gives each position in the rights string its meaning, so the two
    // must change together. The string needs five characters, as rights[i] is read for every i
    // from 0 to 4. For example "01000" yields True for blnExecute alone, and "10111" yields True
    // for all but blnExecute.
    const char* names[] = {"blnDelete", "blnExecute", "blnInsert", "blnSelect", "blnUpdate"};
    QString text = Line(3) + Line(3, QStringLiteral("<") + element + QStringLiteral(">"));
    for (int i = 0; i < 5; ++i) {
        const QString flag = rights[i] == QLatin1Char('1') ? QStringLiteral("True") : QStringLiteral("False");
        // The two-argument form of arg fills both markers in one pass, and %1 is used twice, so
        // the opening and closing tags get the same name. For i = 1 and the rights "01000" the
        // line reads <blnExecute>True</blnExecute>.
        text += Line(4) + Line(4, QStringLiteral("<%1>%2</%1>").arg(QLatin1String(names[i]), flag));
    }
    // The grantee comes after the five rights and is put in unescaped. That is enough for the
    // names used here, dbo and public; a name holding & or < would need escaping to match what the
    // writer gives.
    text += Line(4) + Line(4, QStringLiteral("<strTo>") + grantee + QStringLiteral("</strTo>"));
    return text + Line(3) + Line(3, QStringLiteral("</") + element + QStringLiteral(">"));
}

// Builds the block a new document writes for one kind of permission: a short comment, the
// container and two rows with equal rights, dbo first and public second. The element names are
// derived from the kind, so "Table" gives TablePermissions around TablePermission. Unlike the
// object containers it has no bars around its title.
QString PermissionContainer(const QString& kind, const QString& rights)
{
    const QString container = kind + QStringLiteral("Permissions");
    const QString row = kind + QStringLiteral("Permission");
    return Line(2) + Line(2, QStringLiteral("<!-- ") + kind + QStringLiteral(" Permissions -->"))
           + Line(2, QStringLiteral("<") + container + QStringLiteral(">")) + PermissionRow(row, rights, QStringLiteral("dbo"))
           + PermissionRow(row, rights, QStringLiteral("public")) + Line(2)
           + Line(2, QStringLiteral("</") + container + QStringLiteral(">"));
}

// Rules, user-defined types, check constraints and comments as a file holds
// them, and permission rows of all four kinds.
const char* const kHeldKinds =
    "<DatabaseSchemaObjects>\r\n"
    "\t\t<Rules>\r\n\t\t\t<!-- PositiveAmount -->\r\n"
    "\t\t\t<Rule strRootName=\"PositiveAmount\"><strRootName>PositiveAmount</strRootName>"
    "<strOwner>dbo</strOwner><strRuleSQL>@value &gt; 0</strRuleSQL></Rule>\r\n\t\t</Rules>\r\n"
    "\t\t<Types>\r\n\t\t\t<!-- Amount -->\r\n"
    "\t\t\t<Type><strRootName>Amount</strRootName><strOwner>dbo</strOwner>"
    "<strPhysicalStorageType>Decimal</strPhysicalStorageType>"
    "<strSize lngPrecision=\"19\" lngScale=\"4\">UsePrecision</strSize><strBindToRule>PositiveAmount</strBindToRule>"
    "<blnNullable>False</blnNullable><blnFutureOnly>False</blnFutureOnly></Type>\r\n\t\t</Types>\r\n"
    "\t\t<CheckConstraints>\r\n\t\t\t<!-- CK_Orders_Code -->\r\n"
    "\t\t\t<CheckConstraint strParentTableRootName=\"Orders\" strRootName=\"Orders\">\r\n"
    "\t\t\t\t<strCheckConstraintSQL>Code &lt;&gt; ''</strCheckConstraintSQL>\r\n\t\t\t</CheckConstraint>\r\n"
    "\t\t</CheckConstraints>\r\n"
    "\t\t<Comments>\r\n\t\t\t<!-- Note -->\r\n"
    "\t\t\t<Comment><strCommentTitle>Note</strCommentTitle><Display lngTop=\"20\" lngLeft=\"20\"/>"
    "<strCommentText>Keep the order codes short.</strCommentText></Comment>\r\n\t\t</Comments>\r\n"
    "</DatabaseSchemaObjects>";

// One row per kind, each naming only the rights it grants and leaving the others out. The table
// row lists select before insert, the reverse of the order in which a saved file writes them. The
// grantees differ from the built-in dbo and public rows except for the view, which helps to show
// whether loaded rows replace the built-in ones.
const char* const kPermissionRows =
    "<DatabaseSchemaPermissions>"
    "<FunctionPermissions><FunctionPermission><blnExecute>True</blnExecute><strTo>reports</strTo>"
    "</FunctionPermission></FunctionPermissions>"
    "<ProcedurePermissions><ProcedurePermission><blnExecute>True</blnExecute><strTo>clerks</strTo>"
    "</ProcedurePermission></ProcedurePermissions>"
    "<TablePermissions><TablePermission><blnSelect>True</blnSelect><blnInsert>True</blnInsert>"
    "<strTo>clerks</strTo></TablePermission></TablePermissions>"
    "<ViewPermissions><ViewPermission><blnSelect>True</blnSelect><strTo>public</strTo></ViewPermission>"
    "</ViewPermissions></DatabaseSchemaPermissions>";

// Every row of the properties section set apart from a new document's.
const char* const kRichProperties =
    "<DatabaseSchemaProperties>"
    "<strName>Order Entry</strName><strVersion>2.4.17</strVersion><strAuthor>M. Keller</strAuthor>"
    "<dtmCreated>2025/11/02 09:15:00 AM</dtmCreated>"
    "<strGenerateTo>FILE</strGenerateTo><strGenerateToFilePath>scripts</strGenerateToFilePath>"
    "<strGenerateToFileFilename>orders.sql</strGenerateToFileFilename>"
    "<strDescription>Orders and customers.\r\nSecond line.</strDescription>"
    "<strBeforeScripts><strPage>PRINT 'one'</strPage><strPage>PRINT 'two'</strPage></strBeforeScripts>"
    "<strAfterScripts><strPage>PRINT 'after'</strPage></strAfterScripts>"
    "<Database lngType=\"1\" strServer=\"db-01\\sales\" strName=\"Orders\" strLogin=\"sales.app@corp\" />"
    "<PageSetup lngHeightInPages=\"3\" lngWidthInPages=\"4\" sngPageHeight=\"14\" sngPageWidth=\"8.5\" "
    "sngMargin=\"0.75\" lngPageOrientation=\"2\" blnShowPageNumbers=\"False\" blnShowPageLines=\"True\" "
    "blnPrintHeaderAndFooter=\"False\" strPrintHeader=\"Orders\" strPrintFooter=\"Page &lt;PageNumber&gt;\" "
    "blnLockFormatting=\"True\" />"
    "<CommentAppearance strFontName=\"Arial\" sngFontSize=\"9\" lngFontColor=\"1\" lngBackColor=\"2\" "
    "blnDisplayIcon=\"True\" blnDisplayOptional=\"False\" />"
    "<ForeignKeyAppearance strFontName=\"Arial\" sngFontSize=\"8\" lngFontColor=\"3\" lngBackColor=\"4\" "
    "blnDisplayIcon=\"False\" blnDisplayOptional=\"False\" />"
    "<TableAppearance strFontName=\"Tahoma\" sngFontSize=\"10.5\" lngFontColor=\"5\" lngBackColor=\"16777215\" "
    "blnDisplayIcon=\"True\" blnDisplayOptional=\"True\" />"
    "<ViewAppearance strFontName=\"Verdana\" sngFontSize=\"11\" lngFontColor=\"7\" lngBackColor=\"8\" "
    "blnDisplayIcon=\"False\" blnDisplayOptional=\"True\" />"
    "<lngUndoRedoLimit>35</lngUndoRedoLimit><blnDisplayApplicationWarnings>False</blnDisplayApplicationWarnings>"
    "<blnUseCustomNames>True</blnUseCustomNames><blnUsePrimaryKeyPrefix>True</blnUsePrimaryKeyPrefix>"
    "<blnAutoAddPrimaryKeyColumn>False</blnAutoAddPrimaryKeyColumn><blnMakeIdentityColumn>True</blnMakeIdentityColumn>"
    "<blnAutoAddStringColumn>False</blnAutoAddStringColumn>"
    "<blnSchemaResetForeignKeysOnTableDrag>False</blnSchemaResetForeignKeysOnTableDrag>"
    "</DatabaseSchemaProperties>";

// The fixture gives every test an empty folder of its own and a fake file dialog, on top of the
// document, the two tables and the window it inherits. Documents are saved into the folder and
// read back with NewDocument, and messages, statuses and progress are then checked through the
// headless user interface. What is kept outside the object, such as the installed dialog pointer
// and the convention file, is reset by SetUp and TearDown.
class DocumentFile : public TriggerTest {
protected:
    // The base class goes first, since the rest builds on its state. The launcher and the main
    // window services are reached through global accessors and may still hold entries from an
    // earlier test, so they are emptied here; the tests count their entries from zero.
    void SetUp() override
    {
        TriggerTest::SetUp();
        // A fatal failure here makes the test framework skip the test body, so no test goes on to
        // write into a folder that could not be made. TearDown still runs in that case.
        ASSERT_TRUE(folder.isValid());
        InstallCommonDialogs(&commonDialogs);
        testsupport::Launcher().Clear();
        DefaultMainWindowServices().Clear();
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it has to be withdrawn
        // before the object is destroyed. Otherwise the next code to open a dialog would follow a
        // dangling pointer.
        InstallCommonDialogs(nullptr);
        // Some tests leave read-only files behind, which can keep the temporary folder from being
        // deleted when it goes out of scope. Owner rights are given back to each entry at the top
        // level. The execute right is for the sub-folders, which cannot be entered without it on
        // Unix systems.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The convention file lies in the application's convention directory and not in the
        // temporary folder, so it is not deleted along with that folder. For a test that created
        // none, remove returns false and the result is ignored.
        QFile::remove(App::JoinPath(GetNamingConventionDirectory(), kConventionFile));
        TriggerTest::TearDown();
    }

    // Gives the full path of a name in this test's folder. The name may hold a sub-folder, as
    // "New/Sales.xtwr" does, and nothing is created by asking for the path.
    QString Path(const QString& name) const { return App::JoinPath(folder.path(), name); }

    // A document with a window, as the document window makes one to open a file.
    std::unique_ptr<CDatabaseSchema> NewDocument()
    {
        auto document = std::make_unique<CDatabaseSchema>();
        document->setFrmTarget(&window);
        return document;
    }

    // Feeds a piece of XML straight to one of the loader's section readers, without a file. The
    // parsed document lives only until this method returns, so the callback must not keep the
    // node. A failed parse ends this method but not its caller, which goes on with the section not
    // loaded.
    static void LoadSection(CDatabaseSchema& document, const char* text,
                            const std::function<void(CDatabaseSchema&, pugi::xml_node)>& read)
    {
        XMLDocument xml;
        ASSERT_TRUE(xml.LoadXML(QString::fromUtf8(text)));
        read(document, xml.doc().document_element());
    }

    // The rich document: every row of the properties section, objects of
    // every kind, permission rows of all four kinds.
    void BuildRichDocument()
    {
        // The path is set first so that the caller can save without a dialog being asked for one.
        // The test that reads the document back opens it by this same name.
        dbs->setStrPathAndFileName(Path(QStringLiteral("Rich.xtwr")));
        LoadSection(*dbs, kRichProperties, [](CDatabaseSchema& d, pugi::xml_node e) { d.LoadDatabaseSchemaProperties(e); });
        dbs->clsNamingConvention()->setStrFilename(kConventionFile);
        // Boxes on the pages, clear of their border.
        customers->setLngLeft(40);
        // The tables stand side by side at the top and the views, placed further down, stand below
        // them at 400. A load moves boxes that lie outside the pages back onto them, and such a
        // move would make the second save differ from the first.
        customers->setLngTop(30);
        orders->setLngLeft(300);
        orders->setLngTop(30);
        CForeignKey* key = SilentKey(orders, customers);
        ASSERT_TRUE(key);
        Constraint(customers, {QStringLiteral("Code")});
        // The raw pointer is taken before the index is moved into the document, because the
        // unique_ptr is empty afterwards. The document owns the index from then on; the object
        // itself stays where it is, so the pointer can still be used to set the parent table and
        // add a column.
        auto index = std::make_unique<CIndex>();
        CIndex* added = index.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(index));
        added->SetParentTable(orders->lngTableID());
        added->AddColumn(orders->lngTableID(), QStringLiteral("CustomerID"), 0);
        CView* summary = AddView();
        // The second source gives "c", the alias of the first, as its parent alias, which makes it
        // a join. It rests on the key made above between orders and customers; a load drops a join
        // that no key supports, so the key has to be there.
        ASSERT_TRUE(AddSource(summary, customers, QStringLiteral("c")));
        ASSERT_TRUE(AddSource(summary, orders, QStringLiteral("o"), QStringLiteral("c")));
        ASSERT_TRUE(Pick(summary, QStringLiteral("c"), QStringLiteral("Code")));
        ASSERT_TRUE(Pick(summary, QStringLiteral("o"), QStringLiteral("OrderID")));
        CView* onView = AddView(QStringLiteral("CustomerCodes"));
        // This view reads another view rather than a table, so its source can only be found again
        // on load through the first view. Together with the two sources of the first view the file
        // then holds three FromObject elements, the number the test counts.
        ASSERT_TRUE(AddSource(onView, summary, QStringLiteral("s")));
        ASSERT_TRUE(Pick(onView, QStringLiteral("s"), summary->clsColumn(1)->strColumnName()));
        summary->setLngLeft(40);
        summary->setLngTop(400);
        onView->setLngLeft(300);
        onView->setLngTop(400);
        SilentTrigger(orders->lngTableID());
        auto procedure = std::make_unique<CStoredProcedure>();
        procedure->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        CStoredProcedure* p = procedure.get();
        dbs->Append(std::move(procedure));
        // The first two fields are left empty and only the statement is given. The same is done
        // for the function below; both statements carry the name of the object they create.
        p->setUdtStoredProcedureProperties({QString(), QString(), QStringLiteral("CREATE PROC dbo.ListOrders AS\r\nSELECT 1")});
        auto function = std::make_unique<CFunction>();
        function->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        CFunction* f = function.get();
        dbs->Append(std::move(function));
        f->setUdtFunctionProperties({QString(), QString(),
                                     QStringLiteral("CREATE FUNCTION dbo.OrderCount() RETURNS int AS BEGIN RETURN 1 END")});
        // Rules go first, since the type in this text is bound to the rule PositiveAmount. The
        // check constraint names Orders as its parent table, which is already in the document at
        // this point. The empty string is the progress text handed to each reader.
        LoadSection(*dbs, kHeldKinds, [](CDatabaseSchema& d, pugi::xml_node e) {
            DocumentFileSections::LoadAllRules(d, e.child("Rules"), QString());
            d.LoadAllTypes(e.child("Types"), QString());
            d.LoadAllCheckConstraints(e.child("CheckConstraints"), QString());
            d.LoadAllComments(e.child("Comments"), QString());
        });
        // The node given to the reader is the root of the literal, which holds the containers of
        // all four kinds. A new document starts with two built-in rows per kind, and the counts
        // checked after a reload show one, so these rows take their place rather than being added
        // to them.
        LoadSection(*dbs, kPermissionRows, [](CDatabaseSchema& d, pugi::xml_node e) {
            d.clsDatabaseSchemaPermissions()->LoadPermissionsFromXMLNode(e);
        });
    }

    // A copy of all status texts recorded since the last Clear. Tests that look at the first or
    // the last status therefore clear the interface just before the step they check.
    QStringList Statuses() const { return ui().statusTexts; }
    HeadlessUserInterface& ui() const { return HeadlessUI(); }

    // The look the program's settings give a new document (the tests' own
    // settings leave it empty); put back at the end of the test.
    static auto UseSettingsLook()
    {
        // The caller must keep the returned guard in a local variable. Its destructor resets the
        // settings, so a discarded result would undo the look at once and the test would run with
        // the empty settings again. All four kinds get the same look, so one expected value serves
        // for any of them.
        const udtObjectAppearance look{QStringLiteral("Arial"), 8.25f, 0, 16777215, true, false};
        setUdtGlobalCommentAppearance(look);
        setUdtGlobalForeignKeyAppearance(look);
        setUdtGlobalTableAppearance(look);
        setUdtGlobalViewAppearance(look);
        return qScopeGuard([] { ResetApplicationSettingsState(); });
    }

    // Members are destroyed in reverse order, so the folder goes last and deletes itself with its
    // contents. By then TearDown has restored the owner rights of its entries.
    QTemporaryDir folder;
    testsupport::FakeCommonDialogs commonDialogs;
};

// The model of a document as a list of texts: every record of every kind,
// with the IDs it holds, so two documents read from the same bytes compare.
QStringList Model(const CDatabaseSchema& d)
{
    // Entries are joined texts in a fixed order, so two lists compare position by position and a
    // failure shows the first entry that differs. Positions in the document run from 1, hence the
    // loops from 1 to the count. Not every field is covered, so the list backs up the comparison
    // of file bytes and does not replace it.
    QStringList model;
    udtDatabaseSchemaProperties properties = d.udtDatabaseSchemaProperties();
    properties.strPathAndFileName.clear();
    CDatabaseSchema& document = const_cast<CDatabaseSchema&>(d);
    model << (properties == document.udtDatabaseSchemaProperties() ? QString() : QStringLiteral("properties"));
    // The generate target, its path and its file name are run together with the word "locked" when
    // the formatting is locked. These are asked of the document itself, apart from the properties
    // record above.
    model << QString::number(d.enuGenerateTo()) + d.strGenerateToFilePath() + d.strGenerateToFileFilename()
                 + (d.blnLockSchemaFormatting() ? QStringLiteral("locked") : QString());
    for (const CTable* table : d.Tables()) {
        model << QString::number(table->lngTableID()) + table->strTableName();
        // Of each column the name, the type, the size and the primary key flag are listed.
        // Defaults and computed values are left out, so a difference in those shows up only in the
        // saved bytes.
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
            const udtColumnProperties c = table->clsColumn(i)->udtColumnProperties();
            model << c.strColumnName + c.strDataType + QString::number(c.enuSize) + (c.blnPrimaryKey ? "PK" : "");
        }
    }
    for (CIndex* index : d.Indexes())
        model << QString::number(index->lngIndexID()) + index->strIndexName() + QString::number(index->lngParentTableID());
    for (const CUniqueConstraint* constraint : d.UniqueConstraints())
        model << QString::number(constraint->lngUniqueConstraintID()) + constraint->strUniqueConstraintName();
    // Keys are listed with the IDs of both tables instead of the table names. A key bound to the
    // wrong one of two tables is then noticed even if its own name has not changed.
    for (const CForeignKey* key : d.ForeignKeys())
        model << key->strForeignKeyName() + QString::number(key->lngParentTableID())
                     + QString::number(key->lngChildTableID());
    for (const CView* view : d.Views()) {
        model << QString::number(view->lngViewID()) + view->strViewName();
        // For each source the alias, the ID of the object it was resolved to and the parent alias
        // are joined. A source that could not be found or a join that was dropped during the load
        // therefore changes the list.
        for (int32_t i = 1; i <= view->lngFromObjectCount(); ++i) {
            const udtFromObject source = view->udtFromObject(i);
            model << source.strAlias + QString::number(source.lngObjectID) + source.strParentTableAlias;
        }
        for (int32_t i = 1; i <= view->lngColumnCount(); ++i)
            model << view->clsColumn(i)->strColumnName();
    }
    for (const CTrigger* trigger : d.Triggers())
        model << trigger->strTriggerName() + QString::number(trigger->lngParentTableID());
    for (const CStoredProcedure* procedure : d.StoredProcedures())
        model << procedure->udtStoredProcedureProperties().strStoredProcedureSQL;
    for (const CFunction* function : d.Functions())
        model << function->udtFunctionProperties().strFunctionSQL;
    // The four counts are run together without a separator. The rich document holds one of each,
    // which gives the text "1111" that its test searches for.
    model << QString::number(d.lngRuleCount()) + QString::number(d.lngTypeCount())
                 + QString::number(d.lngCheckConstraintCount()) + QString::number(d.lngCommentCount());
    const CDatabaseSchemaPermissions* permissions = d.clsDatabaseSchemaPermissions();
    for (PermissionKind kind : AllPermissionKinds) {
        // The rows of each kind are listed with the rights select, insert and execute. The delete
        // and update rights do not appear here. The table row of the rich document ends in
        // "clerksSI".
        for (int32_t i = 1; i <= permissions->lngPermissionsCount(kind); ++i) {
            const udtObjectPermission row = permissions->udtPermission(kind, i);
            model << QString::number(row.lngObjectType) + row.strTo + (row.blnSelect ? "S" : "")
                         + (row.blnInsert ? "I" : "") + (row.blnExecute ? "X" : "");
        }
    }
    return model;
}

} // namespace

TEST_F(DocumentFile, AnEmptyNewDocumentIsWrittenInTheFileLayout)
{
    // The clock stands still at 3:09:26 PM on 14 March 2026 while this object lives. The creation
    // and the modification date in the expected text both show that moment, so the clock has to be
    // in place before the document is made.
    testsupport::ScopedFakeClock clock;
    auto document = NewDocument();
    const QString path = Path(QStringLiteral("Empty.xtwr"));
    document->setStrPathAndFileName(path);
    // Every appearance and option that a new document would take from the application settings is
    // set by hand here. The expected bytes then depend on this test alone and not on the settings
    // the tests happen to run with.
    const udtObjectAppearance look{QStringLiteral("Arial"), 8.25f, 0, 16777215, true, false};
    document->setUdtCommentAppearance(look);
    document->setUdtSchemaForeignKeyAppearance(look);
    document->setUdtSchemaTableAppearance(look);
    document->setUdtSchemaViewAppearance(look);
    document->setLngSchemaUndoRedoLimit(20);
    document->setBlnSchemaDisplayApplicationWarnings(true);
    document->setBlnSchemaUseCustomNames(false);
    document->setBlnSchemaUsePrimaryKeyPrefix(true);
    document->setBlnSchemaAutoAddPrimaryKeyColumn(true);
    document->setBlnSchemaMakeIdentityColumn(false);
    document->setBlnSchemaAutoAddStringColumn(true);
    document->setBlnSchemaResetForeignKeysOnTableDrag(true);
    // Clearing at this point drops whatever making and filling the document recorded. The progress
    // values and the statuses checked below come from the save alone.
    ui().Clear();
    ASSERT_TRUE(document->SaveDatabaseSchemaToFile());
    // Progress by section and by container, then the finish.
    EXPECT_EQ(ui().progressValues,
              (std::vector<int32_t>{0, 15, 25, 30, 33, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 100}));
    // One start and one stop show that the timer is not left running after a save and that the
    // sections do not start timers of their own.
    EXPECT_EQ(DefaultMainWindowServices().timerStarts, 1);
    EXPECT_EQ(DefaultMainWindowServices().timerStops, 1);
    const QStringList statuses = Statuses();
    // The opening status has no colon after "Now Saving", while the later ones that name a section
    // have one. The container for stored procedures reports 100% although it holds nothing, so an
    // empty container still announces its end.
    EXPECT_EQ(statuses.first(), QStringLiteral("Now Saving ") + path);
    EXPECT_TRUE(statuses.contains(QStringLiteral("Now Saving: ") + path + QStringLiteral(" - Stored Procedures 100%")));
    EXPECT_EQ(statuses.mid(statuses.size() - 2),
              (QStringList{QStringLiteral("Now Saving: ") + path + QStringLiteral(" - Permissions"),
                           QStringLiteral("Save Complete: ") + path}));

    // The convention's own element, as its class writes it.
    XMLDocument scratch;
    // The convention is written into a root with a one-letter name so that what surrounds it is
    // easy to strip. This takes the element from the class that writes it, so a change in that
    // class does not have to be repeated in the expected text here.
    ASSERT_TRUE(scratch.LoadXML(QStringLiteral("<R/>")));
    ASSERT_TRUE(document->clsNamingConvention()->SaveNamingConventionToDocument(scratch.doc().document_element(), QString()));
    QString convention = QString::fromUtf8(scratch.ToBytes());
    // "<R>" takes 3 characters at the front and "</R>" 4 at the end, 7 together. Starting at 3 and
    // taking size minus 7 leaves exactly what stands between them. This relies on ToBytes adding
    // no declaration and no final line break.
    convention = convention.mid(3, convention.size() - 7);   // inside <R>...</R>

    // The text starts with a blank and ends with the closing of the element, so that
    // "<CommentAppearance" or one of its three siblings can be put in front of it. One string
    // serves all four because the test gave all four the same look.
    const QString appearance = QStringLiteral(
        " strFontName=\"Arial\" sngFontSize=\"8.25\" lngFontColor=\"0\" lngBackColor=\"16777215\" "
        "blnDisplayIcon=\"True\" blnDisplayOptional=\"False\"/>");
    // The whole file is spelled out in order: declaration, properties, naming convention, objects,
    // permissions. The spacer lines are not uniform: most properties are followed by two tabs,
    // while the two script containers hold and are followed by bare line breaks. The rights
    // "01000" stand for execute alone and "10111" for everything except execute. The root's
    // closing tag ends the file, without a line break after it.
    const QString expected =
        QStringLiteral("<?xml version=\"1.0\"?>\r\n<!-- Tablewright File -->\r\n<DatabaseSchema strFormat=\"1.0\">")
        + CRLF + CRLF + Line(1, QStringLiteral("<DatabaseSchemaProperties>")) + Line(2)
        + FileItem(QStringLiteral("<strName>New Database Schema</strName>"))
        + FileItem(QStringLiteral("<strVersion>1.0.0</strVersion>")) + FileItem(QStringLiteral("<strAuthor/>"))
        + FileItem(QStringLiteral("<dtmCreated>2026/03/14 03:09:26 PM</dtmCreated>"))
        + FileItem(QStringLiteral("<dtmLastModified>2026/03/14 03:09:26 PM</dtmLastModified>"))
        + FileItem(QStringLiteral("<strGenerateTo>DATABASE</strGenerateTo>"))
        + FileItem(QStringLiteral("<strGenerateToFilePath/>")) + FileItem(QStringLiteral("<strGenerateToFileFilename/>"))
        + FileItem(QStringLiteral("<strDescription/>"))
        + Line(2, QStringLiteral("<strBeforeScripts>")) + Line(0) + Line(2, QStringLiteral("</strBeforeScripts>")) + Line(0)
        + Line(2, QStringLiteral("<strAfterScripts>")) + Line(0) + Line(2, QStringLiteral("</strAfterScripts>")) + Line(0)
        + FileItem(QStringLiteral("<Database lngType=\"0\" blnUseWindowsAuthentication=\"TRUE\"/>"))
        + FileItem(QStringLiteral("<PageSetup lngHeightInPages=\"2\" lngWidthInPages=\"2\" sngPageHeight=\"11\" "
                              "sngPageWidth=\"8.5\" sngMargin=\"0.5\" lngPageOrientation=\"1\" "
                              "blnShowPageNumbers=\"True\" blnShowPageLines=\"True\" blnPrintHeaderAndFooter=\"True\" "
                              "strPrintHeader=\"&lt;Filename>     &lt;Version>     &lt;PrintDate>\" "
                              "strPrintFooter=\"&lt;PageNumber> of &lt;PageCount>\" blnLockFormatting=\"False\"/>"))
        + FileItem(QStringLiteral("<CommentAppearance") + appearance)
        + FileItem(QStringLiteral("<ForeignKeyAppearance") + appearance)
        + FileItem(QStringLiteral("<TableAppearance") + appearance) + FileItem(QStringLiteral("<ViewAppearance") + appearance)
        + FileItem(QStringLiteral("<lngUndoRedoLimit>20</lngUndoRedoLimit>"))
        + FileItem(QStringLiteral("<blnDisplayApplicationWarnings>True</blnDisplayApplicationWarnings>"))
        + FileItem(QStringLiteral("<blnUseCustomNames>False</blnUseCustomNames>"))
        + FileItem(QStringLiteral("<blnUsePrimaryKeyPrefix>True</blnUsePrimaryKeyPrefix>"))
        + FileItem(QStringLiteral("<blnAutoAddPrimaryKeyColumn>True</blnAutoAddPrimaryKeyColumn>"))
        + FileItem(QStringLiteral("<blnMakeIdentityColumn>False</blnMakeIdentityColumn>"))
        + FileItem(QStringLiteral("<blnAutoAddStringColumn>True</blnAutoAddStringColumn>"))
        + FileItem(QStringLiteral("<blnSchemaResetForeignKeysOnTableDrag>True</blnSchemaResetForeignKeysOnTableDrag>"))
        + Line(1, QStringLiteral("</DatabaseSchemaProperties>"))
        // The naming convention.
        + Line(0) + Line(1, QStringLiteral("<!-- ") + kRule + QStringLiteral(" -->"))
        + Line(1, QStringLiteral("<!-- Naming Convention -->")) + Line(1, QStringLiteral("<!-- ") + kRule + QStringLiteral(" -->"))
        + convention
        // The objects: twelve containers, each with its banner.
        + Line(1) + Line(1, QStringLiteral("<DatabaseSchemaObjects>"))
        + EmptyContainer(QStringLiteral("Rules"), QStringLiteral("Rules"))
        + EmptyContainer(QStringLiteral("Types"), QStringLiteral("Types"))
        + EmptyContainer(QStringLiteral("Tables"), QStringLiteral("Tables"))
        + EmptyContainer(QStringLiteral("Unique Constraints"), QStringLiteral("UniqueConstraints"))
        + EmptyContainer(QStringLiteral("Foreign Keys"), QStringLiteral("ForeignKeys"))
        + EmptyContainer(QStringLiteral("Check Constraints"), QStringLiteral("CheckConstraints"))
        + EmptyContainer(QStringLiteral("Views"), QStringLiteral("Views"))
        + EmptyContainer(QStringLiteral("Indexes"), QStringLiteral("Indexes"))
        + EmptyContainer(QStringLiteral("Stored Procedures"), QStringLiteral("StoredProcedures"))
        + EmptyContainer(QStringLiteral("Functions"), QStringLiteral("Functions"))
        + EmptyContainer(QStringLiteral("Triggers"), QStringLiteral("Triggers"))
        + EmptyContainer(QStringLiteral("Comments"), QStringLiteral("Comments")) + Line(1)
        + Line(1, QStringLiteral("</DatabaseSchemaObjects>")) + Line(0)
        // The permission templates: the built-in rows of every kind.
        + Line(1, QStringLiteral("<!-- Permissions -->")) + Line(1, QStringLiteral("<DatabaseSchemaPermissions>"))
        + PermissionContainer(QStringLiteral("Function"), QStringLiteral("01000"))
        + PermissionContainer(QStringLiteral("Procedure"), QStringLiteral("01000"))
        + PermissionContainer(QStringLiteral("Table"), QStringLiteral("10111"))
        + PermissionContainer(QStringLiteral("View"), QStringLiteral("10111")) + Line(1)
        + Line(1, QStringLiteral("</DatabaseSchemaPermissions>")) + Line(0) + QStringLiteral("</DatabaseSchema>");
    // The entire file is compared in one go, so any stray tab, missing spacer or reordered section
    // fails the test. ReadFile delivers the raw bytes, which keeps the CR LF pairs visible to the
    // comparison.
    const QString written = QString::fromUtf8(ReadFile(path));
    EXPECT_EQ(written, expected);
}

TEST_F(DocumentFile, TheTargetDatabaseNameReadsBackAsWrittenOrIsReported)
{
    testsupport::ScopedFakeClock clock;
    // The names try characters that have a meaning in XML or in connection strings, and text
    // outside ASCII. The length cases stand on both sides of the limit: 128 characters are
    // accepted and 129 are reported. In the last one \t is the escape for a tab, so the name holds
    // a control character between "Sh" and "op".
    struct Case {
        QString name;
        bool reported;   // SQL Server cannot hold it: the load says so, the name stays
    } cases[] = {
        {QStringLiteral("Sales-2024.Q1 R&D 50% Sh\u00f6p"), false},
        {QStringLiteral("{Shop}"), false},
        {QStringLiteral("a\"b;c='d' <e>"), false},
        {QStringLiteral("\u540d\u524d \u2713"), false},
        {QString(128, QLatin1Char('x')), false},
        {QString(129, QLatin1Char('x')), true},
        {QStringLiteral("Sh\top"), true},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The number is raised here and used again for the next two paths, so each case has three
        // files of its own, such as Target1, Target1b and Target1c. No case then saves over a file
        // left by the one before.
        const QString first = Path(QStringLiteral("Target%1.xtwr").arg(++number));
        const QString second = Path(QStringLiteral("Target%1b.xtwr").arg(number));
        const QString third = Path(QStringLiteral("Target%1c.xtwr").arg(number));
        auto written = NewDocument();
        written->setStrPathAndFileName(first);
        written->SetDatabaseTarget(udtServerConnection{1, true, QStringLiteral("srv"), c.name, QString(), false});
        ASSERT_TRUE(written->SaveDatabaseSchemaToFile());
        // The log is one growing file shared by all documents. Its size before the load is
        // remembered, and cutting that many bytes off afterwards leaves only what this load wrote.
        // The same steps are used in the later tests that look at the log.
        const QByteArray logBefore = ReadFile(GetLogFilePath());
        auto read = NewDocument();
        ASSERT_TRUE(read->LoadDatabaseSchemaFromFile(first));
        EXPECT_EQ(read->GetDatabaseTarget().strName, c.name);
        const QString log = QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logBefore.size()));
        EXPECT_EQ(log.contains(QStringLiteral("target Database name")), c.reported) << qPrintable(log);
        if (c.reported) {
            // The report shows the name without its control characters, so the expected text is
            // put through the same function; for the last case the tab is gone from the message
            // but not from the name in the document. The list of problems comes from the
            // application too, with its last two characters cut off for the comparison.
            EXPECT_TRUE(log.contains(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaProperties( ).  Error.\r\nThe"
                                                    " target Database name ")
                                     + RemoveControlCharacters(c.name)
                                     + QStringLiteral(" cannot be used until it is edited:\r\n")
                                     + DatabaseNameProblems(c.name).chopped(2)))
                << qPrintable(log);
        }
        // Save, open, save: the same bytes, the name as written.
        read->setStrPathAndFileName(second);
        ASSERT_TRUE(read->SaveDatabaseSchemaToFile());
        auto again = NewDocument();
        ASSERT_TRUE(again->LoadDatabaseSchemaFromFile(second));
        again->setStrPathAndFileName(third);
        ASSERT_TRUE(again->SaveDatabaseSchemaToFile());
        // The second and the third file come from loaded documents and must match in full. The
        // first comes from a document that was never loaded, so only its target line is compared
        // below.
        EXPECT_EQ(ReadFile(third), ReadFile(second));
        // The search text ends in a blank so that it does not match "<DatabaseSchema", which
        // begins with the same letters and stands earlier in the file. The line is cut just before
        // its line feed.
        const auto targetLine = [](const QByteArray& bytes) {
            const qsizetype start = bytes.indexOf("<Database ");
            return bytes.mid(start, bytes.indexOf('\n', start) - start);
        };
        EXPECT_EQ(targetLine(ReadFile(second)), targetLine(ReadFile(first)));
        EXPECT_EQ(again->GetDatabaseTarget().strName, c.name);
    }
}

TEST_F(DocumentFile, ARichDocumentReadsBackAsItWasWritten)
{
    // A save writes the time of the last change into the file. With a running clock two saves a
    // second apart would differ in that field, and the byte comparisons below would fail now and
    // then.
    testsupport::ScopedFakeClock clock;
    BuildRichDocument();
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    const QByteArray first = ReadFile(dbs->strPathAndFileName());

    // Load, save, load, save: the same bytes, and the same model.
    auto second = NewDocument();
    // The document is opened by the path set while it was built. It is then given another path, so
    // that the original file stays as it was for the comparison.
    ASSERT_TRUE(second->LoadDatabaseSchemaFromFile(Path(QStringLiteral("Rich.xtwr"))));
    second->setStrPathAndFileName(Path(QStringLiteral("Second.xtwr")));
    ASSERT_TRUE(second->SaveDatabaseSchemaToFile());
    auto third = NewDocument();
    ASSERT_TRUE(third->LoadDatabaseSchemaFromFile(Path(QStringLiteral("Second.xtwr"))));
    third->setStrPathAndFileName(Path(QStringLiteral("Third.xtwr")));
    ASSERT_TRUE(third->SaveDatabaseSchemaToFile());
    const QByteArray secondBytes = ReadFile(Path(QStringLiteral("Second.xtwr")));
    EXPECT_EQ(secondBytes, ReadFile(Path(QStringLiteral("Third.xtwr"))));
    // The first save already has the form that a load produces. Nothing in the rich document is
    // repaired, moved or renamed on the way through the reader.
    EXPECT_EQ(first, secondBytes);
    EXPECT_EQ(Model(*second), Model(*third));

    // What was written is what the original held.
    const udtDatabaseSchemaProperties read = third->udtDatabaseSchemaProperties();
    EXPECT_EQ(read.strName, QStringLiteral("Order Entry"));
    EXPECT_EQ(read.strDescription, QStringLiteral("Orders and customers.\r\nSecond line."));
    // Script pages are counted from 1, so the entry at position 0 is passed over. The next three
    // are the two pages of the file and an empty one, which shows that no third page was made up.
    EXPECT_EQ(read.strBeforeScripts.mid(1, 3), (QStringList{QStringLiteral("PRINT 'one'"), QStringLiteral("PRINT 'two'"), QString()}));
    EXPECT_EQ(read.udtDatabase.strLogin, QStringLiteral("sales.app@corp"));
    EXPECT_FALSE(read.udtDatabase.blnUseWindowsAuthentication);
    EXPECT_EQ(read.udtPageSetup.lngPageOrientation, 2);
    // The size 10.5 shows that a font size keeps its fraction on the way through the text of the
    // file. A reader or writer that took it for a whole number would give 10 or 11.
    EXPECT_FLOAT_EQ(read.udtSchemaTableAppearance.sngFontSize, 10.5f);
    EXPECT_TRUE(third->blnLockSchemaFormatting());
    EXPECT_EQ(third->strGenerateToFileFilename(), QStringLiteral("orders.sql"));
    EXPECT_EQ(third->lngTableCount(), 2);
    EXPECT_EQ(third->lngForeignKeyCount(), 1);
    EXPECT_EQ(third->lngUniqueConstraintCount(), 1);
    EXPECT_EQ(third->lngIndexCount(), 1);
    EXPECT_EQ(third->lngTriggerCount(), 1);
    EXPECT_EQ(third->lngStoredProcedureCount(), 1);
    EXPECT_EQ(third->lngFunctionCount(), 1);
    EXPECT_EQ(Model(*third).filter(QStringLiteral("1111")).size(), 1);   // one of each held kind
    // A new document starts with two table rows, for dbo and public. One row after the load means
    // that the rows of the file replaced them.
    EXPECT_EQ(third->clsDatabaseSchemaPermissions()->lngTablePermissionsCount(), 1);
    EXPECT_EQ(third->clsDatabaseSchemaPermissions()->lngFunctionPermissionsCount(), 1);

    // The views' sources, which the file names by root name, are found again,
    // so the second save still holds them.
    ASSERT_EQ(third->lngViewCount(), 2);
    // A view with a source that cannot be found is switched to manual editing by the load. Manual
    // editing still being off therefore says that the view survived as a designed one, and the IDs
    // above 0 say that each source was found.
    for (CView* view : third->Views()) {
        EXPECT_FALSE(view->udtViewProperties().blnManualEdit) << view->strViewName().toStdString();
        for (int32_t i = 1; i <= view->lngFromObjectCount(); ++i)
            EXPECT_GT(view->udtFromObject(i).lngObjectID, 0);
    }
    // The second view reads the first, so its source must carry the ID that the first has in this
    // document. An ID left over from another document could also be above 0, which is why equality
    // is checked here as well.
    EXPECT_EQ(third->clsView(2)->udtFromObject(1).lngObjectID, third->clsView(1)->lngViewID());
    // Two sources in the first view and one in the second make three. A view turned into its
    // statement would no longer write its sources, and the count would fall.
    EXPECT_EQ(QString::fromUtf8(secondBytes).count(QStringLiteral("<FromObject ")), 3);

    // A successful save leaves nothing changed.
    EXPECT_FALSE(third->blnDirty());
    // The flag is kept by each object as well as by the document, so tables, views and the
    // convention are asked one by one. An object still marked as changed would make the document
    // look unsaved later on.
    for (CTable* table : third->Tables())
        EXPECT_FALSE(table->blnDirty());
    for (CView* view : third->Views())
        EXPECT_FALSE(view->blnDirty());
    EXPECT_FALSE(third->clsNamingConvention()->blnDirty());
    // A save names the full path in its status while a load names only the file. The statuses have
    // not been cleared in this test, so the texts of all saves and loads are still in the list.
    EXPECT_TRUE(Statuses().contains(QStringLiteral("Save Complete: ") + Path(QStringLiteral("Third.xtwr"))));
    EXPECT_TRUE(Statuses().contains(QStringLiteral("Load Complete: Second.xtwr")));
    EXPECT_TRUE(Statuses().contains(QStringLiteral("Now Loading: Second.xtwr - Tables 100%")));
    EXPECT_TRUE(Statuses().contains(QStringLiteral("Now Loading: Second.xtwr - Views - Validating Views 100%")));
}

// The file is byte for byte pugixml's serialisation of the sections, with
// texts that need escaping in the columns (defaults) and around them (the
// description).
TEST_F(DocumentFile, TheSavedBytesArePugixmlsSerialisationOfTheSections)
{
    testsupport::ScopedFakeClock clock;
    BuildRichDocument();
    // The text mixes everything the writer has to escape or leave alone: markup characters,
    // quotes, two control characters, a tab, letters outside ASCII, the end mark of a CDATA
    // section, a double dash, and "&amp;", which is already an entity. The blank after \x1f ends
    // the hex escape, so the K is a letter of its own.
    const QString hostile = QString::fromUtf8("N'a&b <c> \"d\" \x01\t\x1f K\xc3\xb6ln \xe2\x80\x94 ]]> -- &amp;");
    for (CTable* table : {customers, orders}) {
        CColumn* column = table->clsColumn(2);
        ASSERT_TRUE(column);
        ::udtColumnProperties record = column->udtColumnProperties();
        record.strDefault = hostile;
        column->setUdtColumnProperties(record);
    }
    dbs->setStrDatabaseSchemaDescription(hostile);
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    const QByteArray saved = ReadFile(dbs->strPathAndFileName());

    // The same four section writers that a save uses are called by hand in the order of the file:
    // properties, naming convention, objects, permissions. Another order would give other bytes.
    // The checks inside leave only this lambda when they fail, so a writer that fails ends the
    // build and the comparison afterwards fails too.
    const auto build = [this](XMLDocument& xml) {
        dbs->InitializeXMLDocumentForSchema(xml);
        pugi::xml_node root = xml.doc().document_element();
        ASSERT_TRUE(dbs->SaveDatabaseSchemaProperties(root, QString()));
        ASSERT_TRUE(dbs->SaveDatabaseSchemaNamingConvention(root, QString()));
        ASSERT_TRUE(dbs->SaveDatabaseSchemaObjects(root, QString()));
        ASSERT_TRUE(dbs->SaveDatabaseSchemaPermissions(root, QString()));
    };
    XMLDocument plain;
    build(plain);
    // Whatever way the save takes to write its file, the outcome has to equal the serialisation of
    // the complete tree held in memory.
    EXPECT_EQ(saved, plain.ToBytes());
    // The description and the two defaults.
    EXPECT_EQ(saved.count("N'a&amp;b &lt;c&gt; \"d\" &#01;\t&#31; K\xc3\xb6ln \xe2\x80\x94 ]]&gt; -- &amp;amp;<"), 3);
}

TEST_F(DocumentFile, TheRootIsCheckedBeforeAnythingIsRead)
{
    struct Case {
        const char* what;
        QString root;
        bool accepted;
        QString report;   // the collected message, empty when none
    };
    // The number is shown in the message without its dot: "1.00" is reported as 100 and "2.0" as
    // 20. Since "1.00" is refused although "1.0" is accepted, the format is compared as text and
    // not as a number.
    const QString format = QStringLiteral("CDatabaseSchema::IsDatabaseSchemaNodeOK( ).  Error. Invalid Format: ");
    const Case cases[] = {
        {"the name in any letter case", QStringLiteral("<databaseschema strFormat=\"1.0\"/>"), true, QString()},
        {"the attribute name in any letter case", QStringLiteral("<DatabaseSchema STRFORMAT=\"1.0\"/>"), true, QString()},
        {"another format", QStringLiteral("<DatabaseSchema strFormat=\"1.00\"/>"), false, format + QStringLiteral("100")},
        {"a format written with other characters", QStringLiteral("<DatabaseSchema strFormat=\"2.0\"/>"), false,
         format + QStringLiteral("20")},
        {"no format", QStringLiteral("<DatabaseSchema/>"), false, format},
        {"another root", QStringLiteral("<NamingConvention strFormat=\"1.0\"/>"), false,
         QStringLiteral("CDatabaseSchema::IsDatabaseSchemaNodeOK( ).  Error. Invalid/Missing Database Schema Node: "
                        "NamingConvention")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Path(QStringLiteral("Root.xtwr"));
        ASSERT_TRUE(WriteFile(path, c.root.toUtf8()));
        ui().Clear();
        testsupport::Launcher().Clear();
        auto document = NewDocument();
        // The flag is set beforehand so that its clearing can be seen. A fresh document that
        // simply never had it set would pass the check below without proving anything.
        document->setBlnDirty(true);
        EXPECT_EQ(document->LoadDatabaseSchemaFromFile(path), c.accepted);
        // The path is taken and the flag cleared once the file has parsed.
        EXPECT_EQ(document->strPathAndFileName(), path);
        // Exactly one of the two closing statuses must appear, according to the case. Both are
        // checked each time, so a load that announced success and failure together would be
        // caught.
        EXPECT_EQ(Statuses().contains(QStringLiteral("Load Complete: Root.xtwr")), c.accepted);
        EXPECT_EQ(Statuses().contains(QStringLiteral("Load Failed: Root.xtwr")), !c.accepted);
        if (c.report.isEmpty()) {
            EXPECT_TRUE(testsupport::Launcher().editorTexts.isEmpty());
        } else {
            ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
            // With the line break added, the report has to end right after the expected text. This
            // matters for the case without a format, where the message must stop after "Invalid
            // Format: " and hold no value.
            EXPECT_TRUE(testsupport::Launcher().editorTexts.first().contains(c.report + CRLF));
            EXPECT_FALSE(document->blnDirty());
        }
        XMLDocument xml;
        ASSERT_TRUE(xml.LoadXML(c.root));
        // The check of the root is also called directly on a tree parsed from the same text. It
        // must give the same answer as the load, which shows that the refusal comes from this
        // check and not from a later step.
        EXPECT_EQ(DocumentFileSections::IsDatabaseSchemaNodeOK(xml.doc().document_element(), false), c.accepted);
    }
}

TEST_F(DocumentFile, SectionsMatchInAnyCaseAndContainersOnlyInExactCase)
{
    // The fixture's document, whose file is then rewritten by hand.
    dbs->setStrPathAndFileName(Path(QStringLiteral("Cases.xtwr")));
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    QString text = QString::fromUtf8(ReadFile(dbs->strPathAndFileName()));
    // Only the opening tag is changed here, and its closing tag is changed by the next
    // replacement. Both have to match, since XML requires the same letter case at both ends of an
    // element.
    text.replace(QStringLiteral("NamingConvention strFormat"), QStringLiteral("namingconvention strFormat"));
    // This pattern includes the spacer line between the two sections and so depends on the exact
    // layout of a saved file. If the layout changed, the replacement would do nothing, the closing
    // tag would keep its capitals and the edited file would no longer parse.
    text.replace(QStringLiteral("</NamingConvention>\r\n\t\r\n\t<DatabaseSchemaObjects>"),
                 QStringLiteral("</namingconvention>\r\n\t<Extra/>\r\n\t<DATABASESCHEMAOBJECTS>"));
    text.replace(QStringLiteral("</DatabaseSchemaObjects>"), QStringLiteral("</DATABASESCHEMAOBJECTS>"));
    text.replace(QStringLiteral("<Tables>"), QStringLiteral("<tables>"));
    text.replace(QStringLiteral("</Tables>"), QStringLiteral("</tables>"));
    // An element that no reader knows is placed inside a container, after one between the sections
    // and one in place of a container. The three levels report through different methods, which
    // the messages checked below tell apart.
    text.replace(QStringLiteral("<Views>"), QStringLiteral("<Views>\r\n\t\t\t<Surprise/>"));
    ASSERT_TRUE(WriteFile(dbs->strPathAndFileName(), text.toUtf8()));

    auto document = NewDocument();
    // Unknown elements are passed over with a report and do not make the load fail. The rest of
    // the file is still read, and the status says that it was completed.
    EXPECT_TRUE(document->LoadDatabaseSchemaFromFile(dbs->strPathAndFileName()));
    // The lower-case convention section was read: no default was offered.
    EXPECT_EQ(document->clsNamingConvention()->strFilename(), kConventionFile);
    // The file holds the fixture's tables, but their container is spelled <tables> and is passed
    // over whole. With the sections the letter case does not matter, which is why the upper-case
    // objects section was entered at all.
    EXPECT_EQ(document->lngTableCount(), 0);
    EXPECT_EQ(document->lngViewCount(), 0);
    // Reports made during a load are collected and shown once in the editor. One text holding all
    // three messages is expected, not three texts.
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    const QString collected = testsupport::Launcher().editorTexts.first();
    for (const QString& report :
         {QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaFromFile()\r\nError.  Unknown Node Type: Extra"),
          QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaObjects( ).\r\nError.  Unknown Node Type: tables"),
          QStringLiteral("CDatabaseSchema::LoadAllViews( ).\r\nError.  Unknown Node Type: Surprise")})
        EXPECT_TRUE(collected.contains(report)) << report.toStdString();
    EXPECT_TRUE(Statuses().contains(QStringLiteral("Load Complete: Cases.xtwr")));
    EXPECT_FALSE(Statuses().contains(QStringLiteral("Load Failed: Cases.xtwr")));
}

TEST_F(DocumentFile, AFileThatIsNotXMLIsReportedAndNotRead)
{
    const QString path = Path(QStringLiteral("Broken.xtwr"));
    // The Tables element is opened and not closed before the end of the root, so the parser stops
    // with an error. The root itself would be acceptable, which separates this case from a refused
    // root.
    ASSERT_TRUE(WriteFile(path, QByteArrayLiteral("<DatabaseSchema strFormat=\"1.0\">\r\n<Tables>\r\n</DatabaseSchema>")));
    auto document = NewDocument();
    // The document is given another path first, to show that a file that cannot be parsed does not
    // take its place. This differs from a file with the wrong root, whose path is taken because it
    // did parse.
    document->setStrPathAndFileName(Path(QStringLiteral("Before.xtwr")));
    EXPECT_FALSE(document->LoadDatabaseSchemaFromFile(path));
    // The parse report is shown at once, before any collecting began.
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_TRUE(ui().messageBoxes.front().prompt.startsWith(
        QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaFromFile(). Error.\r\n\r\n") + path + CRLF + QStringLiteral("Line: ")));
    EXPECT_TRUE(testsupport::Launcher().editorTexts.isEmpty());
    EXPECT_EQ(document->strPathAndFileName(), Path(QStringLiteral("Before.xtwr")));
    EXPECT_TRUE(Statuses().contains(QStringLiteral("Load Failed: Broken.xtwr")));
    for (const QString& status : Statuses())
        EXPECT_FALSE(status.startsWith(QStringLiteral("Load Complete: "))) << status.toStdString();
    // The flag that marks a load in progress has to be cleared on the failing way out too, or the
    // document would go on behaving as if it were still being read.
    EXPECT_FALSE(document->blnLoadingSchema());
}

TEST_F(DocumentFile, ObjectsOverTheirTableLimitsAreDroppedWithTheirTexts)
{
    CForeignKey* key = SilentKey(orders, customers);
    ASSERT_TRUE(key);
    Constraint(orders, {QStringLiteral("Code")});
    dbs->setStrPathAndFileName(Path(QStringLiteral("Limits.xtwr")));
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    // Fifty copies more of the key and of the constraint.
    XMLDocument xml;
    ASSERT_TRUE(xml.Load(dbs->strPathAndFileName()));
    pugi::xml_node objects = xml.doc().document_element().child("DatabaseSchemaObjects");
    // Both containers are treated alike: find the one object in them and repeat it until there are
    // more than the table may hold.
    for (const char* name : {"ForeignKeys", "UniqueConstraints"}) {
        pugi::xml_node container = objects.child(name);
        // The first child of a container can be white space or the comment that names the object.
        // Only nodes of the element type are wanted, so the search goes past the others.
        const pugi::xml_node item = container.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        // The limit is 50, and the loop adds that many copies to the one already there, which
        // makes 51. That is one key more than the table may have, so exactly one has to be
        // dropped.
        for (int i = 0; i < CDatabaseSchema::MaximumTableForeignKeyCount; ++i)
            container.insert_copy_after(item, item);
    }
    ASSERT_TRUE(xml.Save(dbs->strPathAndFileName()));

    auto document = NewDocument();
    // Dropping the surplus objects does not count as a failed load. The user is told which were
    // dropped, and the document opens with as many as the limits allow.
    EXPECT_TRUE(document->LoadDatabaseSchemaFromFile(dbs->strPathAndFileName()));
    EXPECT_EQ(document->lngForeignKeyCount(), CDatabaseSchema::MaximumTableForeignKeyCount);
    EXPECT_EQ(document->lngUniqueConstraintCount(), CDatabaseSchema::MaximumNonClusteredIndexCount);
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    const QString collected = testsupport::Launcher().editorTexts.first();
    EXPECT_TRUE(collected.contains(QStringLiteral("CDatabaseSchema::LoadForeignKey(")));
    EXPECT_TRUE(collected.contains(QStringLiteral("The following Table(s) exceed the 50 Foreign Key limit:")));
    EXPECT_TRUE(collected.contains(QStringLiteral("Unique Constraint will be dropped: ")));
}

TEST_F(DocumentFile, ObjectsProgressMovesWithinTheFirstFifth)
{
    // The objects section gets 25 comments as its only children. They create no objects but each
    // is a node to step over, which lets the progress of the reading be seen apart from the
    // loading of objects.
    QString children;
    for (int i = 0; i < 25; ++i)
        children += QStringLiteral("<!-- ") + QString::number(i) + QStringLiteral(" -->");
    const QString path = Path(QStringLiteral("Progress.xtwr"));
    ASSERT_TRUE(WriteFile(path, (QStringLiteral("<DatabaseSchema strFormat=\"1.0\">"
                                                "<DatabaseSchemaObjects>") + children
                                 + QStringLiteral("</DatabaseSchemaObjects></DatabaseSchema>")).toUtf8()));
    auto document = NewDocument();
    ui().Clear();
    document->LoadDatabaseSchemaFromFile(path);
    const std::vector<int32_t>& values = ui().progressValues;
    // The size has to be checked first and with a fatal check, since the ranges below take the
    // first 25 values. With fewer of them the iterators would run past the end.
    ASSERT_GE(values.size(), 25u);
    // The first 25 values, one for each child, belong to the reading. They must rise from 0 to 5
    // without ever going back, which keeps the bar from jumping.
    const std::vector<int32_t> reading(values.begin(), values.begin() + 25);
    EXPECT_EQ(reading.front(), 0);
    EXPECT_EQ(reading.back(), 5);
    EXPECT_TRUE(std::is_sorted(reading.begin(), reading.end()));
    // Then the steps after loading, and the finish.
    const std::vector<int32_t> after(values.begin() + 25, values.end());
    EXPECT_EQ(after, (std::vector<int32_t>{50, 75, 85, 95, 100}));
    // The menus follow the document that was read.
    EXPECT_EQ(DefaultMainWindowServices().cutCopyPasteCalls.size(), 1u);
    EXPECT_EQ(DefaultMainWindowServices().alignmentCalls.size(), 1u);
}

TEST_F(DocumentFile, SaveAndSaveAsAskForAPathAndCancelWritesNothing)
{
    // The name of the document is what the dialog should offer as the file name when there is no
    // path yet.
    dbs->setStrDatabaseSchemaName(QStringLiteral("Sales"));
    // Save without a path asks for one; Cancel writes nothing.
    EXPECT_FALSE(dbs->SaveDatabaseSchema());
    EXPECT_TRUE(dbs->strPathAndFileName().isEmpty());
    // Save As offers the document's path; Cancel keeps it.
    dbs->setStrPathAndFileName(Path(QStringLiteral("Kept.xtwr")));
    EXPECT_FALSE(dbs->SaveAsDatabaseSchema());
    EXPECT_EQ(dbs->strPathAndFileName(), Path(QStringLiteral("Kept.xtwr")));
    // Both cancelled attempts opened the dialog once. The first call belongs to Save, the second
    // to Save As, and they are told apart by the file name they propose: the document's name
    // without a path, and the full path where there is one.
    ASSERT_EQ(commonDialogs.calls.size(), 2u);
    const testsupport::SaveAsCall& save = commonDialogs.calls[0];
    EXPECT_EQ(save.title, QString());
    EXPECT_EQ(save.folder, QString());
    EXPECT_EQ(save.fileName, QStringLiteral("Sales"));
    EXPECT_EQ(save.extension, QStringLiteral(".xtwr"));
    EXPECT_EQ(save.description, QStringLiteral("Database Schema File"));
    EXPECT_TRUE(save.force);
    EXPECT_EQ(commonDialogs.calls[1].fileName, Path(QStringLiteral("Kept.xtwr")));
    EXPECT_EQ(commonDialogs.calls[1].description, QStringLiteral("Database Schema Files"));
    // No file at all has appeared, neither the one asked for nor a temporary one left over from an
    // attempt that was given up.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // A chosen path into a folder not there yet: the folder is made.
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    // The answer names a folder that does not exist. The save has to create it before the file can
    // be written, and the final status must show the path that was chosen in the dialog.
    commonDialogs.answers.push_back(Path(QStringLiteral("New/Sales.xtwr")));
    EXPECT_TRUE(dbs->SaveAsDatabaseSchema());
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("New/Sales.xtwr"))));
    EXPECT_EQ(Statuses().last(), QStringLiteral("Save Complete: ") + Path(QStringLiteral("New/Sales.xtwr")));
}

TEST_F(DocumentFile, AReadOnlyFileIsWarnedAboutAndSavedElsewhere)
{
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    const QString locked = Path(QStringLiteral("Locked.xtwr"));
    const QString alsoLocked = Path(QStringLiteral("AlsoLocked.xtwr"));
    // The file being saved and the first one chosen instead are both read-only. The loop of
    // warning and asking has to run twice before it reaches a path that can be written.
    for (const QString& path : {locked, alsoLocked}) {
        ASSERT_TRUE(WriteFile(path, QByteArrayLiteral("old")));
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    }
    dbs->setStrPathAndFileName(locked);
    // The answers are used in order: the first leads to another locked file, the second to one
    // that is free. The locked file of the document itself needs no answer, because its path was
    // set beforehand.
    commonDialogs.answers = {alsoLocked, Path(QStringLiteral("Free.xtwr"))};
    EXPECT_TRUE(dbs->SaveDatabaseSchema());
    QStringList warnings;
    for (const RecordedMessageBox& box : ui().messageBoxes) {
        if (box.title == QStringLiteral("Save Error"))
            warnings << box.prompt;
    }
    // Warnings are expected in the order in which the paths were tried, one for each locked file.
    // Messages with other titles were filtered out above, so they do not disturb the comparison.
    EXPECT_EQ(warnings, (QStringList{locked + CRLF + QStringLiteral("is a Read-Only file."),
                                     alsoLocked + CRLF + QStringLiteral("is a Read-Only file.")}));
    EXPECT_EQ(ReadFile(locked), QByteArrayLiteral("old"));
    // The document takes over the path under which it was finally written. Later saves go there
    // and no longer to the locked file.
    EXPECT_EQ(dbs->strPathAndFileName(), Path(QStringLiteral("Free.xtwr")));
    EXPECT_TRUE(ReadFile(Path(QStringLiteral("Free.xtwr"))).startsWith("<?xml"));
}

TEST_F(DocumentFile, AFailedSaveWritesNothingAndLeavesTheDocumentChanged)
{
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    const QString path = Path(QStringLiteral("Kept.xtwr"));
    dbs->setStrPathAndFileName(path);
    // A save that succeeds comes first, so that there is a file whose bytes can be compared after
    // each failure. It also clears the changed flag.
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    const QByteArray before = ReadFile(path);

    // A folder standing where the file would go, holding a file of its own.
    const QString folderPath = Path(QStringLiteral("Folder.xtwr"));
    // The file is written into a folder whose name looks like that of a document. A save to this
    // name has to fail, and it must leave the folder and what is in it alone.
    ASSERT_TRUE(WriteFile(App::JoinPath(folderPath, QStringLiteral("Inner.txt")), QByteArrayLiteral("inner")));

    // A case prepares its obstacle in arrange and takes it away in undo, so the same document can
    // be used for the next one. The fields after them hold what the failure should look like to
    // the user.
    struct Case {
        const char* what;
        QString target;
        std::function<void()> arrange;
        std::function<void()> undo;
        QString shown;      // the start of a message the failure shows
        int32_t progress;   // the progress bar at the end
        size_t saveAsCalls;
    };
    // The three failures strike at different stages: while the sections are built, when the target
    // turns out to be a folder, and when the folder for the target cannot be made because a file
    // has its name. Only the last leads on to the Save As dialog, which is cancelled for want of
    // an answer, and it leaves the bar at 100 instead of 0.
    const Case cases[] = {
        {"an object that cannot write itself", path,
         [&] { dbs->Append(std::make_unique<CView>()); },   // a view bound to no document
         [&] { dbs->RemoveAt<CView>(dbs->lngViewCount()); },
         QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaToFile().  Error.\r\nThe Database Schema could not be "
                        "written whole."),
         0, 0},
        {"a folder where the file would go", folderPath, [] {}, [] {},
         QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaToFile().  Error#75: Path/File access error: ")
             + folderPath + QStringLiteral(" (Filename refers to a directory)"),
         0, 0},
        {"a file where the folder would go, then Cancel", App::JoinPath(path, QStringLiteral("Inner.xtwr")), [] {},
         [] {}, QStringLiteral("modUtilities::PreparePath().  Error#"), 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->setStrPathAndFileName(c.target);
        c.arrange();
        // The table is moved by 5 from wherever it stands, so each round makes a real change and
        // sets the flag again. Setting a fixed position would change nothing from the second round
        // on.
        customers->setLngLeft(customers->lngLeft() + 5);   // a change
        ASSERT_TRUE(dbs->blnDirty());
        ui().Clear();
        commonDialogs.calls.clear();
        EXPECT_FALSE(dbs->SaveDatabaseSchemaToFile());
        // The obstacle is removed right after the attempt and before the checks. In the first case
        // this takes out the last view, whose position equals the count because positions start at
        // 1.
        c.undo();
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_EQ(ReadFile(App::JoinPath(folderPath, QStringLiteral("Inner.txt"))), QByteArrayLiteral("inner"));
        // The document is still marked as changed, so the user can be asked to save it before
        // closing. A flag cleared too early would lose the change without a word.
        EXPECT_TRUE(dbs->blnDirty());
        bool shown = false;
        for (const RecordedMessageBox& box : ui().messageBoxes)
            shown = shown || box.prompt.startsWith(c.shown);
        EXPECT_TRUE(shown);
        for (const QString& status : Statuses())
            EXPECT_FALSE(status.startsWith(QStringLiteral("Save Complete: "))) << status.toStdString();
        // The saving status is cleared (a Save As the user cancelled leaves its own).
        if (c.saveAsCalls == 0) {
            ASSERT_FALSE(Statuses().isEmpty());
            EXPECT_EQ(Statuses().back(), QString());
        }
        ASSERT_FALSE(ui().progressValues.empty());
        // Each failure has to leave the progress bar and the mouse pointer at rest. A save that
        // left early without resetting them would make the program look busy.
        EXPECT_EQ(ui().progressValues.back(), c.progress);
        EXPECT_EQ(ui().mousePointer, vbDefault);
        EXPECT_EQ(commonDialogs.calls.size(), c.saveAsCalls);
    }
    // Only the file of the first save is left at the top level. The folder is not in this list,
    // which holds files alone, and no temporary file was left by any of the failures.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Kept.xtwr")});
}

TEST_F(DocumentFile, LoadingPutsBoxesBackOnThePagesAndSwitchesViewsThatCannotBeResolved)
{
    CView* view = AddView(QStringLiteral("Lost"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    dbs->setStrPathAndFileName(Path(QStringLiteral("Boxes.xtwr")));
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    QString text = QString::fromUtf8(ReadFile(dbs->strPathAndFileName()));
    // The view's source names a table the file does not hold, and the first
    // table stands far outside the pages.
    text.replace(QStringLiteral("strObjectRootName=\"Orders\""), QStringLiteral("strObjectRootName=\"Gone\""));
    // The first box position in the file belongs to the first table, as the properties before it
    // hold none.
    const int top = text.indexOf(QStringLiteral("lngTop=\""));
    ASSERT_GT(top, 0);
    // The text lngTop=" is 8 characters long, so the search for the closing quote starts just
    // behind it. The old number is replaced up to that quote, which stays, and this is why the new
    // text has none at its end.
    text.replace(top, text.indexOf(QLatin1Char('"'), top + 8) - top, QStringLiteral("lngTop=\"900000"));
    ASSERT_TRUE(WriteFile(dbs->strPathAndFileName(), text.toUtf8()));

    auto document = NewDocument();
    ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(dbs->strPathAndFileName()));
    const udtRectangle page = document->GetSchemaRectangle(true);
    CTable* moved = document->clsTable(1);
    // The box's last row (its bounding rectangle's bottom) lies on the area.
    EXPECT_LE(moved->GetBoundingRectangle().bottom, page.bottom);
    EXPECT_GE(moved->lngTop(), page.top);
    CView* lost = document->clsView(1);
    // The source named "Gone" cannot be found, so the view can no longer be kept as a designed
    // one. It stays in the document in manual edit mode, and the report gives the reason.
    EXPECT_TRUE(lost->udtViewProperties().blnManualEdit);
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    EXPECT_TRUE(testsupport::Launcher().editorTexts.first().contains(
        QStringLiteral("CDatabaseSchema::ValidateView().\r\nInvalid View: ") + lost->strViewName() + CRLF + CRLF
        + QStringLiteral("The following error(s) were encountered:\r\n - Invalid From Object Table: Gone")));
    EXPECT_TRUE(testsupport::Launcher().editorTexts.first().contains(QStringLiteral("This View will be switched to manual edit mode.")));
}

TEST_F(DocumentFile, JoinsNoKeySupportsAreDroppedWithOneMessageOnceTheWholeFileIsRead)
{
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    dbs->setStrPathAndFileName(Path(QStringLiteral("Joins.xtwr")));
    // A third table is needed so that one key can be taken away while another remains. The joins
    // between Orders and Customers stay valid and act as the control.
    CTable* notes = AddTable(QStringLiteral("Notes"));
    Append(notes, Column(QStringLiteral("NoteID"), QStringLiteral("Integer"), true));
    Append(notes, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer")));
    ASSERT_TRUE(SilentKey(orders, customers));
    CForeignKey* noteKey = SilentKey(notes, customers);
    CView* kept = AddView(QStringLiteral("Kept"));
    ASSERT_TRUE(AddSource(kept, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(kept, orders, QStringLiteral("o"), QStringLiteral("c")));
    ASSERT_TRUE(Pick(kept, QStringLiteral("o"), QStringLiteral("OrderID")));
    // The two views join the same pair of tables from opposite sides: the first starts from
    // Customers, the second from Notes. Either direction has to be recognised as having no key.
    CView* lost = AddView(QStringLiteral("Lost"));
    ASSERT_TRUE(AddSource(lost, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(lost, notes, QStringLiteral("n"), QStringLiteral("c")));
    ASSERT_TRUE(Pick(lost, QStringLiteral("n"), QStringLiteral("NoteID")));
    CView* alsoLost = AddView(QStringLiteral("AlsoLost"));
    ASSERT_TRUE(AddSource(alsoLost, notes, QStringLiteral("n")));
    ASSERT_TRUE(AddSource(alsoLost, customers, QStringLiteral("c"), QStringLiteral("n")));
    ASSERT_TRUE(Pick(alsoLost, QStringLiteral("c"), QStringLiteral("Code")));
    // The file holds no key between Notes and Customers.
    dbs->RemoveAt<CForeignKey>(dbs->GetForeignKeyIndexFromID(noteKey->lngForeignKeyID()));
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());

    ui().messageBoxes.clear();
    auto document = NewDocument();
    ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(dbs->strPathAndFileName()));
    // One message lists both views, each with the alias its dropped join referred to: "c" for Lost
    // and "n" for AlsoLost. The view whose join has a key is not named.
    EXPECT_EQ(ShownMessages().filter(QStringLiteral("JOIN")),
              QStringList{QStringLiteral("The following Views contain invalid JOINs.\r\nThe JOIN reference will be "
                                         "dropped.\r\n - Lost.c\r\n - AlsoLost.n\r\n")});
    ASSERT_EQ(document->lngViewCount(), 3);
    // The second source of each view is the joined one. Its parent alias survives in the view with
    // a key and is empty in the other two, while the source itself stays in all three.
    EXPECT_EQ(document->clsView(1)->udtFromObject(2).strParentTableAlias, QStringLiteral("c"));
    EXPECT_TRUE(document->clsView(2)->udtFromObject(2).strParentTableAlias.isEmpty());
    EXPECT_TRUE(document->clsView(3)->udtFromObject(2).strParentTableAlias.isEmpty());
    // A dropped join is no reason to give up the design. The tables were all found, so the views
    // remain editable as designed views.
    for (CView* view : document->Views())
        EXPECT_FALSE(view->udtViewProperties().blnManualEdit) << view->strViewName().toStdString();
}

TEST_F(DocumentFile, AfterALoadEveryConnectorEndPointStandsOnItsTablesBorder)
{
    testsupport::FakeBoxRenderer renderer;
    // Each box is given a size of 120 by 80, so the borders of the tables are known and do not
    // depend on fonts or on the columns shown.
    renderer.boxWidth = 120;
    renderer.boxHeight = 80;
    InstallBoxRenderer(&renderer);
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    dbs->setStrPathAndFileName(Path(QStringLiteral("EndPoints.xtwr")));
    customers->setLngLeft(40);
    customers->setLngTop(30);
    orders->setLngLeft(300);
    orders->setLngTop(30);
    ASSERT_TRUE(SilentKey(orders, customers));
    // The second key runs from Orders back to Orders. Both of its ends stand on the same table, so
    // both have to follow when that table is moved.
    ASSERT_TRUE(ReadKey(orders, orders, {{QStringLiteral("CustomerID"), QStringLiteral("OrderID")}}));
    // The end points are worked out for the old positions and are saved with them. They have to be
    // in the file for the edit below to make them wrong.
    for (CForeignKey* key : dbs->ForeignKeys())
        ASSERT_TRUE(key->InitializeForeignKeyDisplayProperties());
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    // In the file Orders has moved away from the end points on it.
    QString text = QString::fromUtf8(ReadFile(dbs->strPathAndFileName()));
    const QString box = QStringLiteral("<Display lngTop=\"30\" lngLeft=\"300\"");
    // The position has to occur once and only once, or the replacement would also move another
    // object. It is the box of Orders, which was placed at left 300 and top 30.
    ASSERT_EQ(text.count(box), 1);
    // The table is moved 30 to the right and 120 down, while the saved end points keep their old
    // place. A load that took them over as they are would draw lines ending beside the table.
    text.replace(box, QStringLiteral("<Display lngTop=\"150\" lngLeft=\"330\""));
    ASSERT_TRUE(WriteFile(dbs->strPathAndFileName(), text.toUtf8()));

    auto document = NewDocument();
    ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(dbs->strPathAndFileName()));
    ASSERT_EQ(document->lngForeignKeyCount(), 2);
    // The new position was read from the edited file and kept. The end points must therefore have
    // gone to the table, and not the table back to them.
    EXPECT_EQ(document->clsTable(2)->lngLeft(), 330);
    for (CForeignKey* key : document->ForeignKeys()) {
        SCOPED_TRACE(key->strForeignKeyName().toStdString());
        EXPECT_TRUE(IsOnTableBorder(key->clsForeignKeyDrawing()->clsParentEndPoint(), key->tblParent()));
        EXPECT_TRUE(IsOnTableBorder(key->clsForeignKeyDrawing()->clsChildEndPoint(), key->tblChild()));
        EXPECT_TRUE(key->clsForeignKeyDrawing()->ValidForeignKeyLines());
    }
}

// The file is read without its layout (white space between nodes): every
// status text, progress value, log line, message and object comes out as
// from the same bytes read with every text. A NUL and more after the root
// makes the loader read a file with every text, as it always did.
TEST_F(DocumentFile, AFileReadsTheSameWithoutItsLayoutAsWithEveryText)
{
    testsupport::ScopedFakeClock clock;
    BuildRichDocument();
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    const QByteArray written = ReadFile(dbs->strPathAndFileName());
    // Hand-edited forms: no layout in places, comments with white space
    // around them among the items and inside texts, CDATA beside white space.
    QByteArray edited = written;
    // Each replacement relies on the layout of a saved file, and one that finds nothing changes
    // nothing. The check below only proves that at least one of them took effect.
    edited.replace("\t\t\t<Table ", "\t\t\t<!-- table -->\r\n\t\t\t<Table ");
    edited.replace("<strName>", "<strName>\r\n\t<!-- edited -->\r\n\t");
    edited.replace("</strName>", "<![CDATA[ x ]]>\t</strName>");
    edited.replace(">\r\n\t\t\t\t<Column", "><Column");
    edited.replace("<Rules>", "<Rules><!-- none -->\r\n");
    edited.replace("\t</Comments>\r\n", "\t</Comments><!-- end -->");
    ASSERT_NE(edited, written);
    const QString path = Path(QStringLiteral("Layout.xtwr"));
    const QString savedPath = Path(QStringLiteral("Saved.xtwr"));
    // All that a load lets the user or a later save see is gathered in one record. Two loads of
    // the same content can then be compared field by field.
    struct Reading {
        bool loaded = false;
        QStringList statuses;
        std::vector<int32_t> progress;
        QStringList boxes;
        QByteArray log;
        QStringList model;
        QByteArray saved;
    };
    // Both variants are written to the same path before being read, so the file name in the
    // statuses and messages is the same. The checks inside are non-fatal because a fatal one
    // cannot be used in a function that returns a value.
    const auto read = [&](const QByteArray& bytes) {
        Reading reading;
        EXPECT_TRUE(WriteFile(path, bytes));
        const QByteArray logBefore = ReadFile(GetLogFilePath());
        auto document = NewDocument();
        ui().Clear();
        reading.loaded = document->LoadDatabaseSchemaFromFile(path);
        reading.statuses = ui().statusTexts;
        reading.progress = ui().progressValues;
        for (const RecordedMessageBox& box : ui().messageBoxes)
            reading.boxes << box.prompt;
        reading.log = ReadFile(GetLogFilePath()).mid(logBefore.size());
        reading.model = Model(*document);
        // The save comes after the statuses, the messages and the log have been taken. Its own
        // output is therefore not mixed into what is compared for the load.
        document->setStrPathAndFileName(savedPath);
        EXPECT_TRUE(document->SaveDatabaseSchemaToFile());
        reading.saved = ReadFile(savedPath);
        return reading;
    };
    for (const QByteArray& bytes : {written, edited}) {
        const Reading left = read(bytes);
        // The length is given as 4 because the text begins with a NUL. Built from the bare
        // literal, the array would end at that first byte and nothing would be appended.
        const Reading full = read(bytes + QByteArray("\0<x>", 4));
        EXPECT_TRUE(left.loaded);
        EXPECT_EQ(left.loaded, full.loaded);
        EXPECT_EQ(left.statuses, full.statuses);
        EXPECT_EQ(left.progress, full.progress);
        EXPECT_EQ(left.boxes, full.boxes);
        EXPECT_EQ(left.log, full.log);
        EXPECT_EQ(left.model, full.model);
        EXPECT_EQ(left.saved, full.saved);
    }
    // The edits reach the readers: the name holds the white space around
    // the comment and the CDATA.
    const Reading edits = read(edited);
    // The value is put together from its pieces: the white space before and after the comment, the
    // old name, " x " from the CDATA section and the tab behind it. The comment itself is gone,
    // and the CDATA text is saved as ordinary text.
    EXPECT_TRUE(edits.saved.contains("<strName>\r\n\t\r\n\tOrder Entry x \t</strName>"));
}

namespace {

// The inputs the reader fuzzing keeps (tests/fuzz/corpus), by target and name.
QByteArray FuzzCorpusInput(const char* target, const char* name)
{
    // The path starts from the folder of this source file, goes one level up and then into
    // fuzz/corpus. The tests therefore do not depend on the current directory, but the source tree
    // has to be present when they run.
    return ReadFile(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../fuzz/corpus/")
                    + QLatin1String(target) + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

// Views pasted come back from a save and a reopen as they were pasted: the
// paste checks them as a load does, with the load's messages, and names
// them as the load names them, so the reopen has nothing left to repair.
// view-nofk.xml is the clipboard text the paste fuzzing found: a view over A
// joined to B, with no key between them. The views of the view fuzzing's
// seed, pasted beside tables of the names they read, take the copies' names
// (a view on a view among them). A view the naming convention names after a
// hand-written view it reads would carry that view's root under another
// name; the file names a trigger's view by its root, so the derived root is
// numbered and the trigger stays on its view. A designed view whose source
// is missing turns into its statement, built from a computed column that
// holds a bare line feed or a CR alone: it is stored with the CR LF the
// reader makes of it.
// A custom-named trigger with an empty root and the suffix "_#" is checked
// under its first number, as a load checks it, where that name is a view's.
// A column whose text is one reference through an alias the paste repairs
// (a leading digit dropped) is a picked column after the paste, as the load
// of the saved view reads it.
TEST_F(DocumentFile, PastedObjectsComeBackFromASaveAndAReopenAsPasted)
{
    // Every save writes the time: one moment for all of them.
    testsupport::ScopedFakeClock clock;
    const QString nofk = QString::fromUtf8(
        ReadFile(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/golden/view-nofk.xml")));
    ASSERT_FALSE(nofk.isEmpty());
    // The view without its join, twice under one root name.
    QString single = nofk;
    // The joined source is cut out as a whole element. The removal runs from its opening to the
    // next "/>", and the 2 added covers these two characters.
    const qsizetype joinStart = single.indexOf(QStringLiteral("<FromObject enuFromObjectType=\"TABLE\" strObjectRootName=\"B\""));
    ASSERT_GT(joinStart, 0);
    single.remove(joinStart, single.indexOf(QStringLiteral("/>"), joinStart) + 2 - joinStart);
    const qsizetype viewStart = single.indexOf(QStringLiteral("<View>"));
    // The closing tag "</View>" has 7 characters, so viewEnd points just behind it. The block
    // between the two positions is one complete view, which is inserted a second time right after
    // itself.
    const qsizetype viewEnd = single.indexOf(QStringLiteral("</View>")) + 7;
    QString twice = single;
    twice.insert(viewEnd, single.mid(viewStart, viewEnd - viewStart));
    const QString fuzzViews = QString::fromUtf8(FuzzCorpusInput("paste", "views-renamed-on-reopen.clipboard.xml"));
    ASSERT_FALSE(fuzzViews.isEmpty());
    const QByteArray twoTables = FuzzCorpusInput("document", "base-customers-orders.xtwr");
    ASSERT_FALSE(twoTables.isEmpty());
    const QString onHandWritten =
        QString::fromUtf8(FuzzCorpusInput("paste", "convention-view-on-hand-written-view.clipboard.xml"));
    ASSERT_FALSE(onHandWritten.isEmpty());
    const auto pasteInput = [](const char* name) { return QString::fromUtf8(FuzzCorpusInput("paste", name)); };
    // reopenMessage: what a load of such a file always reports; nothing else
    // is shown when the saved paste is reopened.
    struct Case { const char* name; QString text; QString pasteMessage; QByteArray base; QString reopenMessage; };
    // A case that gives no base pastes into an empty document, and one without a message expects
    // none. With the two-table base, the pasted tables and views meet names that are taken
    // already.
    const Case cases[] = {
        {"JoinWithoutKey", nofk,
         QStringLiteral("The following Views contain invalid JOINs.\r\nThe JOIN reference will be dropped.\r\n - ")},
        {"SameRootName", twice, QString()},
        {"BesideTablesOfTheSameNames", fuzzViews, QString(), twoTables},
        {"ConventionViewOnAHandWrittenViewWithATrigger", onHandWritten, QString(), twoTables},
        {"StatementFromAColumnWithALineFeed", pasteInput("view-text-line-drift.clipboard.xml"), QString(), twoTables},
        // Two INSTEAD OF triggers on one view: the second fires on nothing.
        {"CustomTriggerWithAnEmptyRoot", pasteInput("custom-trigger-empty-root.clipboard.xml"), QString(), twoTables,
         QStringLiteral("which has rendered this Trigger invalid.")},
        // A column that names one column of a from-object whose alias the
        // paste repairs is a picked column, as a load reads it.
        {"ColumnOnARepairedAlias", pasteInput("view-column-on-a-repaired-alias.clipboard.xml"), QString(), twoTables},
        // A designed view without sources, whose column's value ends in a CR
        // alone, turns into its statement with CR LF there.
        {"StatementFromAColumnWithACarriageReturnAlone", pasteInput("view-column-lone-cr-minimised.xtwr"), QString(),
         twoTables},
        {"StatementFromAPickedColumnWithACarriageReturnAlone", pasteInput("artifact-8f692c10.xtwr"), QString(),
         twoTables},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = NewDocument();
        // The base is read before the paste because the clash of names is what most of these cases
        // are about. The copied tables cannot keep names that the base already uses.
        if (!c.base.isEmpty()) {
            const QString basePath = Path(QLatin1String(c.name) + QStringLiteral("-base.xtwr"));
            ASSERT_TRUE(WriteFile(basePath, c.base));
            ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(basePath));
        }
        // The file name is set after the base was opened, since a load takes the convention's name
        // from the file it reads. Set earlier, it would be replaced by that of the base.
        document->clsNamingConvention()->setStrFilename(kConventionFile);
        // The look a new document takes from the application's settings.
        const udtObjectAppearance look{QStringLiteral("Arial"), 8.25f, 0, 16777215, true, false};
        document->setUdtCommentAppearance(look);
        document->setUdtSchemaForeignKeyAppearance(look);
        document->setUdtSchemaTableAppearance(look);
        document->setUdtSchemaViewAppearance(look);
        ASSERT_TRUE(CClipboard::SetText(c.text));
        // Messages from opening the base are dropped here. What is gathered after the paste then
        // belongs to the paste alone.
        ui().Clear();
        ASSERT_TRUE(document->Paste());
        const QStringList atPaste = ShownMessages();
        if (!c.pasteMessage.isEmpty()) {
            EXPECT_TRUE(atPaste.join(QString()).contains(c.pasteMessage)) << atPaste.join(QStringLiteral("|")).toStdString();
        }
        const QString pastedPath = Path(QLatin1String(c.name) + QStringLiteral("-pasted.xtwr"));
        document->setStrPathAndFileName(pastedPath);
        ASSERT_TRUE(document->SaveDatabaseSchemaToFile());

        auto reopened = NewDocument();
        ui().Clear();
        ASSERT_TRUE(reopened->LoadDatabaseSchemaFromFile(pastedPath));
        const QString atReopen = ShownMessages().join(QStringLiteral("|"));
        // Silence on reopening is the proof that the paste had repaired everything. Only a case
        // that expects a message of its own may show one, and then that message has to be there.
        if (c.reopenMessage.isEmpty())
            EXPECT_TRUE(atReopen.isEmpty()) << atReopen.toStdString();
        else
            EXPECT_TRUE(atReopen.contains(c.reopenMessage)) << atReopen.toStdString();
        const QString reopenedPath = Path(QLatin1String(c.name) + QStringLiteral("-reopened.xtwr"));
        reopened->setStrPathAndFileName(reopenedPath);
        ASSERT_TRUE(reopened->SaveDatabaseSchemaToFile());
        // The bytes are compared as standard strings, so that a failure prints the two texts in a
        // readable form.
        EXPECT_EQ(ReadFile(pastedPath).toStdString(), ReadFile(reopenedPath).toStdString());
        // The counts are checked first and with fatal checks, because the loops index both
        // documents with the same position. After that the names have to agree one by one, and
        // each trigger must still hang on the object of the same name.
        ASSERT_EQ(reopened->lngViewCount(), document->lngViewCount());
        for (int32_t i = 1; i <= document->lngViewCount(); ++i)
            EXPECT_EQ(reopened->clsView(i)->strViewName(), document->clsView(i)->strViewName());
        ASSERT_EQ(reopened->lngTriggerCount(), document->lngTriggerCount());
        for (int32_t i = 1; i <= document->lngTriggerCount(); ++i) {
            EXPECT_EQ(reopened->clsTrigger(i)->strParentTableName(), document->clsTrigger(i)->strParentTableName());
            EXPECT_EQ(reopened->clsTrigger(i)->strTriggerName(), document->clsTrigger(i)->strTriggerName());
        }
    }
    // The clipboard outlives the documents of this test, so it is emptied for the tests that
    // follow.
    CClipboard::Clear();
}

// Files the reader fuzzing found drifting: each is opened, saved, opened
// from that save and saved again, and the two saves are the same bytes. The
// first save already holds the repaired form, the load reports what it
// repaired and the reopen reports nothing.
TEST_F(DocumentFile, RepairsOfALoadAreInTheFirstSaveAndReported)
{
    testsupport::ScopedFakeClock clock;
    const auto settings = UseSettingsLook();
    // The number is read from the settings after the look has been installed, which makes it
    // 16777215 here. Taken before the line above, it would be the colour of the tests' empty
    // settings.
    const QString defaultBack = QString::number(udtGlobalCommentAppearance().lngBackColor);
    // The lists work on parts of the first saved file. Parts that must be there show the repaired
    // form, and parts that must not be there show the damage or a wrong repair of it.
    struct Case {
        const char* file;
        std::vector<QByteArray> saved;    // what the first save holds
        std::vector<QByteArray> notSaved; // what it does not hold
        QString logged;                   // what the load reports
    };
    // For the colour -5 both the old text and 5 are ruled out in the file, since a reader that
    // lost the sign would store 5. The cases with a missing source or a ring of views expect the
    // statement that takes the place of the design.
    const Case cases[] = {
        // The refused constraint leaves no gap in the numbering.
        {"comment-title-after-refused-constraint.xtwr", {"<!-- Comment1 -->"}, {"<!-- Comment2 -->"}, QString()},
        // A colour below 0 is out of range, not read as 5.
        {"negative-colour.xtwr", {"<CommentAppearance", "lngBackColor=\"" + defaultBack.toUtf8() + "\""},
         {"lngBackColor=\"5\"", "lngBackColor=\"-5\""},
         QStringLiteral("CDatabaseSchema::LoadCommentAppearance().  Error.\r\nThe appearance held values out of "
                        "range, replaced by the application's: lngBackColor")},
        // "--" inside brackets is part of the name, not a comment.
        {"bracket-dashdash-newline.xtwr", {"<strFunctionSQL>CREATE FUNCTION "}, {"o.[--]"}, QString()},
        // A form feed cannot be written into the file: the name is repaired.
        {"formfeed-in-bracketed-owner.xtwr", {"<strFunctionSQL>CREATE FUNCTION _1</strFunctionSQL>"}, {"&#12;", "\f"},
         QStringLiteral("CDatabaseSchema::LoadFunctionProperties( _1 ).  Error.\r\nThe Function name -.\f holds "
                        "characters a document file cannot hold. This Function has been renamed _1.")},
        // Two views reading each other: each would take its name from the
        // other at every load. The source that closes the ring is not
        // resolved, and the view goes to its statement as with any source
        // the load cannot find.
        {"views-reading-each-other.xtwr", {"<strViewSQL>CREATE VIEW"}, {"enuFromObjectType=\"VIEW\""},
         QStringLiteral("Invalid From Object")},
        // A view whose source is missing goes to its statement; a column's
        // value ending in a CR alone gives a statement whose line break is
        // CR LF there, as the statement's reader makes it.
        {"view-column-lone-cr-source-missing.xtwr", {"<strViewSQL>CREATE VIEW Sales\r\n", "\t g.n\r\n"}, {},
         QStringLiteral("Invalid From Object Table: Ghost")},
        {"view-column-lone-cr-no-from.xtwr", {"\t c.Cod\r\n AS x\r\n"}, {}, QStringLiteral("No From Objects Loaded")},
        // Runs of CRs alone in a computed column's value.
        {"artifact-8e5052c7.xtwr", {"<strViewSQL>CREATE VIEW"}, {"\r\r"}, QStringLiteral("Invalid From Object")},
        {"artifact-fdd116f2.xtwr", {"<strViewSQL>CREATE VIEW"}, {"\r\r"}, QStringLiteral("Invalid From Object")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString opened = Path(QStringLiteral("opened.xtwr"));
        ASSERT_TRUE(WriteFile(opened, FuzzCorpusInput("document", c.file)));
        const QByteArray logBefore = ReadFile(GetLogFilePath());
        auto document = NewDocument();
        ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(opened));
        const QString log = QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logBefore.size()));
        // Some repairs are made without a message, and their cases leave this text empty. For
        // these only the saved bytes are checked.
        if (!c.logged.isEmpty()) {
            EXPECT_TRUE(log.contains(c.logged)) << log.toStdString();
        }
        const QString first = Path(QStringLiteral("first.xtwr"));
        document->setStrPathAndFileName(first);
        ASSERT_TRUE(document->SaveDatabaseSchemaToFile());
        const QByteArray firstBytes = ReadFile(first);
        for (const QByteArray& text : c.saved)
            EXPECT_TRUE(firstBytes.contains(text)) << text.toStdString() << "\n" << firstBytes.toStdString();
        for (const QByteArray& text : c.notSaved)
            EXPECT_FALSE(firstBytes.contains(text)) << text.toStdString() << "\n" << firstBytes.toStdString();

        // The reopen finds nothing left to repair.
        const QByteArray logBeforeReopen = ReadFile(GetLogFilePath());
        auto reopened = NewDocument();
        ASSERT_TRUE(reopened->LoadDatabaseSchemaFromFile(first));
        // The load of the repaired file must not add a single byte to the log. Comparing with an
        // empty text also prints whatever was added when the check fails.
        EXPECT_EQ(ReadFile(GetLogFilePath()).mid(logBeforeReopen.size()).toStdString(), std::string());
        const QString second = Path(QStringLiteral("second.xtwr"));
        reopened->setStrPathAndFileName(second);
        ASSERT_TRUE(reopened->SaveDatabaseSchemaToFile());
        EXPECT_EQ(firstBytes.toStdString(), ReadFile(second).toStdString());
    }
}

// A function's text as the editor hands it over, with white space around
// it: the document holds what a load of its saved file holds, so a save, a
// reopen and a second save give the same bytes.
TEST_F(DocumentFile, AFunctionsTextReadsBackAsTheDocumentHeldIt)
{
    testsupport::ScopedFakeClock clock;
    const auto settings = UseSettingsLook();
    // The statement has no white space at its ends and uses CR LF inside. The cases add to it or
    // change its line breaks, so all of them stand for the same function.
    const QString body = QStringLiteral("CREATE FUNCTION dbo.OrderCount() RETURNS int AS\r\nBEGIN\r\n\tRETURN 1\r\nEND");
    struct Case { const char* name; QString typed; };
    // The variants cover white space after the text, blank lines on both sides, blanks and a tab
    // without a line break, and bare line feeds throughout. In the last one a copy is changed,
    // because replace works in place and the original is shared by all cases.
    const Case cases[] = {
        {"LineBreakAfterEnd", body + CRLF},
        {"BlankLinesAround", CRLF + CRLF + body + CRLF + CRLF},
        {"BlanksAfterEnd", body + QStringLiteral(" \t")},
        {"BareLineFeeds", QString(body).replace(CRLF, QStringLiteral("\n")) + QStringLiteral("\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = NewDocument();
        document->clsNamingConvention()->setStrFilename(kConventionFile);
        auto made = std::make_unique<CFunction>();
        made->SetDatabaseSchema(document.get(), document->lngNewSchemaObjectIndex());
        CFunction* function = made.get();
        document->Append(std::move(made));
        function->setUdtFunctionProperties({QString(), QString(), c.typed});
        const QString first = Path(QLatin1String(c.name) + QStringLiteral("-first.xtwr"));
        document->setStrPathAndFileName(first);
        ASSERT_TRUE(document->SaveDatabaseSchemaToFile());

        auto reopened = NewDocument();
        ASSERT_TRUE(reopened->LoadDatabaseSchemaFromFile(first));
        ASSERT_EQ(reopened->lngFunctionCount(), 1);
        // The reopened text is compared with what the first document holds, not with what was
        // typed. The text must therefore have been brought into its stored form when it was set,
        // so that the user sees the same before and after a reopen.
        EXPECT_EQ(reopened->clsFunction(1)->udtFunctionProperties().strFunctionSQL,
                  function->udtFunctionProperties().strFunctionSQL);
        const QString second = Path(QLatin1String(c.name) + QStringLiteral("-second.xtwr"));
        reopened->setStrPathAndFileName(second);
        ASSERT_TRUE(reopened->SaveDatabaseSchemaToFile());
        EXPECT_EQ(ReadFile(first), ReadFile(second));
    }
}

// Two tables of one name in a file: the second read is renamed and the
// load's error report names it and its new name; a key that names the
// table binds to the one that keeps the name, and a save and a reopen give
// the same file.
TEST_F(DocumentFile, ATableRenamedOnLoadIsReportedAndKeysKeepTheTableOfTheirName)
{
    // Every save writes the time: one moment for all of them.
    testsupport::ScopedFakeClock clock;
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    dbs->setStrPathAndFileName(Path(QStringLiteral("Twice.xtwr")));
    ASSERT_TRUE(SilentKey(orders, customers));
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    QByteArray bytes = ReadFile(dbs->strPathAndFileName());
    // A second Customers table, without columns, after the first.
    const qsizetype start = bytes.indexOf("<!-- Customers -->");
    ASSERT_GT(start, 0);
    const qsizetype end = bytes.indexOf("</Table>", start) + 8;
    QByteArray copy = bytes.mid(start, end - start);
    const qsizetype columnsStart = copy.indexOf("<Columns>");
    const qsizetype columnsEnd = copy.indexOf("</Columns>") + 10;
    ASSERT_GT(columnsStart, 0);
    // The columns of the copy are taken out, from "<Columns>" to the end of "</Columns>", which is
    // 10 characters long. The two tables have the same name but can now be told apart by whether
    // they have columns.
    copy.replace(columnsStart, columnsEnd - columnsStart, "<Columns/>");
    bytes.insert(end, "\r\n\t\t\t" + copy);
    const QString edited = Path(QStringLiteral("TwiceEdited.xtwr"));
    ASSERT_TRUE(WriteFile(edited, bytes));

    const QByteArray logBefore = ReadFile(GetLogFilePath());
    auto document = NewDocument();
    ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(edited));
    const QString log = QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logBefore.size()));
    EXPECT_TRUE(log.contains(QStringLiteral("CDatabaseSchema::LoadTable().  Error.\r\nAnother Table is named Customers. "
                                            "This Table has been renamed Customers_1.")))
        << log.toStdString();
    ASSERT_EQ(document->lngForeignKeyCount(), 1);
    // The key gives the ID of its parent, which is turned into a position and then into the table.
    // Names cannot be used for this, as the test wants to know which of the two tables the key
    // found.
    const CTable* parent = document->clsTable(document->GetTableIndexFromID(document->clsForeignKey(1)->lngParentTableID()));
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->strTableName(), QStringLiteral("Customers"));
    // The table with columns is the original one. Had the key been bound to the copy, the count
    // would be 0.
    EXPECT_GT(parent->lngColumnCount(), 0);

    const QString first = Path(QStringLiteral("TwiceFirst.xtwr"));
    document->setStrPathAndFileName(first);
    ASSERT_TRUE(document->SaveDatabaseSchemaToFile());
    auto reopened = NewDocument();
    ASSERT_TRUE(reopened->LoadDatabaseSchemaFromFile(first));
    const QString second = Path(QStringLiteral("TwiceSecond.xtwr"));
    reopened->setStrPathAndFileName(second);
    ASSERT_TRUE(reopened->SaveDatabaseSchemaToFile());
    EXPECT_EQ(ReadFile(first), ReadFile(second));
}

// A column default that would comment out the rest of its line is dropped
// on load and named in the load's report; defaults holding "--" or "/*"
// inside a literal or a bracketed name are read as written; a save and a
// reopen give the same file.
TEST_F(DocumentFile, DefaultsHoldingACommentAreDroppedOnLoadAndReported)
{
    testsupport::ScopedFakeClock clock;
    // The first three hold a comment that would swallow the rest of a line or statement and are
    // dropped. D4 to D6 hold the same signs inside a literal or a bracketed name and are kept; in
    // D6 the "]]" stands for one bracket within the name, so the name runs on past it. D7, bare
    // text without parentheses or quotes, is read as written.
    const struct {
        const char* column;
        QString written;
        bool kept;
    } cases[] = {
        {"D1", QStringLiteral("(0) -- zero"), false},
        {"D2", QStringLiteral("(0) /* zero */"), false},
        {"D3", QStringLiteral("((0)) --"), false},
        {"D4", QStringLiteral("'a--b'"), true},
        {"D5", QStringLiteral("([a--b])"), true},
        {"D6", QStringLiteral("(([x]]/*y]))"), true},
        {"D7", QStringLiteral("abc -- x"), true},
    };
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    dbs->setStrPathAndFileName(Path(QStringLiteral("Defaults.xtwr")));
    // The columns are added with the harmless default (1) because the texts of the cases are to
    // come from the file alone. The placeholder is the same for every column and is replaced
    // afterwards in the saved bytes.
    for (const auto& c : cases) {
        udtColumnProperties record = Column(QLatin1String(c.column), QStringLiteral("Integer"));
        record.strDefault = QStringLiteral("(1)");
        Append(orders, record);
    }
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    QByteArray bytes = ReadFile(dbs->strPathAndFileName());
    // Each placeholder in turn takes the text of its case, as an older file
    // or a hand edit holds it.
    for (const auto& c : cases) {
        // Each round finds the first placeholder still left, since the earlier ones have been
        // overwritten. The texts thus go to the columns in the order in which they were added.
        const qsizetype at = bytes.indexOf("<strDefault>(1)</strDefault>");
        ASSERT_GE(at, 0);
        // The placeholder is 28 characters long: 12 for the opening tag, 3 for "(1)" and 13 for
        // the closing tag. The texts go in unescaped, which works because none of them holds & or
        // <.
        bytes.replace(at, 28, "<strDefault>" + c.written.toUtf8() + "</strDefault>");
    }
    const QString edited = Path(QStringLiteral("DefaultsEdited.xtwr"));
    ASSERT_TRUE(WriteFile(edited, bytes));

    const QByteArray logBefore = ReadFile(GetLogFilePath());
    auto document = NewDocument();
    ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(edited));
    const QString log = QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logBefore.size()));
    // The ID comes from the original document and is looked up in the loaded one. The test thus
    // relies on the load giving the table the ID it had before.
    const CTable* table = document->clsTable(document->GetTableIndexFromID(orders->lngTableID()));
    ASSERT_NE(table, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const int32_t position = table->IsColumnInTable(QLatin1String(c.column));
        ASSERT_GT(position, 0);
        // A dropped default becomes empty; it is not shortened to the part before the comment. For
        // D1 the result is no default at all, not (0).
        EXPECT_EQ(table->clsColumn(position)->udtColumnProperties().strDefault, c.kept ? c.written : QString());
        const QString report = QStringLiteral("CColumn::LoadColumnFromXMLNode( Orders.") + QLatin1String(c.column)
                               + QStringLiteral(" ).\r\nError.  Default value dropped: ") + c.written
                               + QStringLiteral("\r\n") + CColumn::DefaultCommentRefusal();
        // The report has to be there for the dropped defaults and must be missing for the kept
        // ones. One comparison covers both directions, as contains must equal the opposite of
        // kept.
        EXPECT_EQ(log.contains(report), !c.kept) << log.toStdString();
    }

    const QString first = Path(QStringLiteral("DefaultsFirst.xtwr"));
    document->setStrPathAndFileName(first);
    ASSERT_TRUE(document->SaveDatabaseSchemaToFile());
    const QByteArray firstBytes = ReadFile(first);
    // The word appears only in the comments of D1 and D2, so its absence shows that neither was
    // written again. D7 is looked for in the next line as the text that has to survive.
    EXPECT_FALSE(firstBytes.contains("zero"));
    EXPECT_TRUE(firstBytes.contains("<strDefault>abc -- x</strDefault>"));
    auto reopened = NewDocument();
    ASSERT_TRUE(reopened->LoadDatabaseSchemaFromFile(first));
    const QString second = Path(QStringLiteral("DefaultsSecond.xtwr"));
    reopened->setStrPathAndFileName(second);
    ASSERT_TRUE(reopened->SaveDatabaseSchemaToFile());
    EXPECT_EQ(firstBytes, ReadFile(second));
}

// A computed value, a view's computed column and a check condition holding
// a "/*" that is never closed are the user's SQL: a load and a paste keep
// them as read and report each once, naming the object and the field; the
// file reads back as it was written.
TEST_F(DocumentFile, TextsWithAnOpenBlockCommentAreKeptAndReportedOnLoadAndPaste)
{
    testsupport::ScopedFakeClock clock;
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    dbs->setStrPathAndFileName(Path(QStringLiteral("OpenComments.xtwr")));
    // In all three texts the comment is opened and not closed. Put into a larger statement, such a
    // text would take what follows it into the comment, which is why it is worth a report even
    // though it is kept.
    const QString computed = QStringLiteral("OrderID * 2 /* doubled");
    const QString selected = QStringLiteral("o.OrderID + 1 /* next");
    const QString condition = QStringLiteral("Code <> '' /* not blank");
    udtColumnProperties total = Column(QStringLiteral("Doubled"), QStringLiteral("Integer"));
    total.strComputedValue = computed;
    ASSERT_TRUE(Append(orders, total));
    CView* view = AddView(QStringLiteral("NextOrders"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Compute(view, selected, QStringLiteral("NextID")));
    // The constraint is given to the document before it is attached to its table, and its text is
    // set last. The pointer taken before the move stays valid because only the ownership changes
    // hands.
    auto made = std::make_unique<CCheckConstraint>();
    CCheckConstraint* check = made.get();
    check->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(made));
    ASSERT_TRUE(check->AddCheckConstraintSilently(orders->lngTableID()));
    udtCheckConstraintProperties record = check->udtCheckConstraintProperties();
    record.strCheckConstraintSQL = condition;
    check->setUdtCheckConstraintProperties(record);
    // The name is asked after the constraint has its table, and it is needed for the report
    // expected below.
    const QString checkName = check->strCheckConstraintName();
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());

    const QStringList reports = {
        QStringLiteral("CColumn::LoadColumnFromXMLNode( Orders.Doubled ).\r\nError.  The Computed Value holds a /* "
                       "that is not closed.\r\nComputed Value: ")
            + computed,
        QStringLiteral("CViewColumn::LoadColumnFromXMLNode( NextOrders.NextID ).\r\nError.  The Computed Column "
                       "holds a /* that is not closed.\r\nComputed Column: ")
            + selected,
        QStringLiteral("CCheckConstraint::LoadCheckConstraintFromXMLNode( ") + checkName
            + QStringLiteral(" ).\r\nError.  The Check SQL holds a /* that is not closed.\r\nCheck SQL: ") + condition,
    };
    // Each report is counted rather than just looked for. A text that is read twice during one
    // load or paste would be reported twice, and that would fail here.
    const auto expectReportedOnce = [&](const QString& log) {
        for (const QString& report : reports)
            EXPECT_EQ(log.count(report), 1) << report.toStdString() << "\nin:\n" << log.toStdString();
    };
    // The same check is used for the load, the reopen and the paste. It looks the table up by
    // name, since a pasted table need not have the ID of the original.
    const auto expectKept = [&](const CDatabaseSchema& document) {
        const CTable* table = document.GetTableFromName(QStringLiteral("Orders"), true, 0);
        ASSERT_NE(table, nullptr);
        const int32_t position = table->IsColumnInTable(QStringLiteral("Doubled"));
        ASSERT_GT(position, 0);
        EXPECT_EQ(table->clsColumn(position)->udtColumnProperties().strComputedValue, computed);
        ASSERT_EQ(document.lngViewCount(), 1);
        const CView* read = document.clsView(1);
        ASSERT_EQ(read->lngColumnCount(), 1);
        EXPECT_EQ(read->clsColumn(1)->strComputedValue(), selected);
        ASSERT_EQ(document.lngCheckConstraintCount(), 1);
        EXPECT_EQ(document.clsCheckConstraint(1)->udtCheckConstraintProperties().strCheckConstraintSQL, condition);
    };

    QByteArray logBefore = ReadFile(GetLogFilePath());
    auto document = NewDocument();
    ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(dbs->strPathAndFileName()));
    expectReportedOnce(QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logBefore.size())));
    expectKept(*document);
    const QString first = Path(QStringLiteral("OpenCommentsFirst.xtwr"));
    document->setStrPathAndFileName(first);
    ASSERT_TRUE(document->SaveDatabaseSchemaToFile());
    auto reopened = NewDocument();
    ASSERT_TRUE(reopened->LoadDatabaseSchemaFromFile(first));
    expectKept(*reopened);
    const QString second = Path(QStringLiteral("OpenCommentsSecond.xtwr"));
    reopened->setStrPathAndFileName(second);
    ASSERT_TRUE(reopened->SaveDatabaseSchemaToFile());
    EXPECT_EQ(ReadFile(second), ReadFile(first));

    // A paste of the table and the view into a new document reads them again.
    dbs->SetSelectedTable(orders->lngTableID(), true, false, false, false);
    dbs->SetSelectedView(view->lngViewID(), true, false, false, false);
    dbs->Copy();
    const auto clearClipboard = qScopeGuard([] { CClipboard::Clear(); });
    // The start of the log is taken anew here. Otherwise the reports of the load and the reopen
    // would be counted together with those of the paste.
    logBefore = ReadFile(GetLogFilePath());
    auto pasted = NewDocument();
    ASSERT_TRUE(pasted->Paste());
    expectReportedOnce(QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logBefore.size())));
    expectKept(*pasted);
}

// Bytes of a table's or a column's name that are not UTF-8 are dropped on
// load; the load's error report names what was read and what it became,
// and a save and a reopen give the same file.
TEST_F(DocumentFile, ANameWithBytesThatAreNotUtf8IsRepairedAndReported)
{
    // Saves in different seconds would differ in their modified date.
    testsupport::ScopedFakeClock clock;
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    dbs->setStrPathAndFileName(Path(QStringLiteral("Bytes.xtwr")));
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    QByteArray bytes = ReadFile(dbs->strPathAndFileName());
    ASSERT_TRUE(bytes.contains("<strRootName>Orders</strRootName>"));
    ASSERT_TRUE(bytes.contains(">Notes<"));
    // The literal is split after \xFF because the next letter, e, is a hex digit and would be
    // taken into the escape. The byte FF does not occur in valid UTF-8.
    bytes.replace("<strRootName>Orders</strRootName>", "<strRootName>Ord\xFF" "ers</strRootName>");
    // The column's name stands in the file as an attribute and as an element's text, and both are
    // damaged in the same way. C3 opens a sequence of two bytes, but the letter t cannot continue
    // it.
    bytes.replace("\"Notes\"", "\"No\xC3" "tes\"");
    bytes.replace(">Notes<", ">No\xC3" "tes<");
    const QString edited = Path(QStringLiteral("BytesEdited.xtwr"));
    ASSERT_TRUE(WriteFile(edited, bytes));

    const QByteArray logBefore = ReadFile(GetLogFilePath());
    auto document = NewDocument();
    ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(edited));
    const QString log = QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logBefore.size()));
    // The message shows the place of the bad byte with the replacement character, so the user can
    // see where it was. The name itself gets no such character; the byte is simply left out and
    // "Orders" remains.
    const QString replacement(QChar::ReplacementCharacter);
    EXPECT_TRUE(log.contains(QStringLiteral("CTable::LoadTableProperties().  Error.\r\nThe Table name Ord") + replacement
                             + QStringLiteral("ers holds bytes that are not UTF-8. This Table has been renamed Orders.")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("CTable::LoadColumn(Customers).  Error.\r\nThe Column name No") + replacement
                             + QStringLiteral("tes holds bytes that are not UTF-8. This Column has been renamed Notes.")))
        << log.toStdString();
    ASSERT_EQ(document->lngTableCount(), 2);

    const QString first = Path(QStringLiteral("BytesFirst.xtwr"));
    document->setStrPathAndFileName(first);
    ASSERT_TRUE(document->SaveDatabaseSchemaToFile());
    auto reopened = NewDocument();
    ASSERT_TRUE(reopened->LoadDatabaseSchemaFromFile(first));
    const QString second = Path(QStringLiteral("BytesSecond.xtwr"));
    reopened->setStrPathAndFileName(second);
    ASSERT_TRUE(reopened->SaveDatabaseSchemaToFile());
    EXPECT_EQ(ReadFile(first), ReadFile(second));
    // The repaired names are in the file of the first save. The next load therefore reads a plain
    // name and has nothing left to repair.
    EXPECT_TRUE(ReadFile(first).contains("<strRootName>Orders</strRootName>"));
    EXPECT_TRUE(ReadFile(first).contains(">Notes<"));
}

// A view the naming convention names takes its root from its first source;
// a root another view carries, in whichever order the file lists them and
// whether that root was read or taken during the load, is numbered. A root
// a view leaves during the load is free again for the next. The names read
// back from a save as the load gave them.
TEST_F(DocumentFile, DerivedViewRootsAreNumberedPastTheRootsOfEveryOtherView)
{
    testsupport::ScopedFakeClock clock;
    const auto settings = UseSettingsLook();
    // A view in the file: custom-named with its root, or named by the
    // convention after its table with the root a former load gave it.
    struct Listed { bool custom; const char* root; const char* table; };
    // Every view has one table as its source under the alias s and one computed column, s.ID. The
    // views differ only in how they are named, in the root they were saved with and in their
    // table, which are the things that decide the new root.
    const auto viewText = [](const Listed& v) {
        const QString alias = QStringLiteral("s");
        return QStringLiteral("<View><ViewProperties><strRootName>") + QString::fromUtf8(v.root)
               + QStringLiteral("</strRootName><blnUseCustomName>") + (v.custom ? QStringLiteral("True") : QStringLiteral("False"))
               + QStringLiteral("</blnUseCustomName></ViewProperties><FromObjects><FromObject enuFromObjectType=\"TABLE\" "
                                "strObjectRootName=\"")
               + QString::fromUtf8(v.table) + QStringLiteral("\" strAlias=\"") + alias
               + QStringLiteral("\"/></FromObjects><Columns><Column strColumnName=\"ID\"><strComputedValue>") + alias
               + QStringLiteral(".ID</strComputedValue></Column></Columns></View>");
    };
    struct Case { const char* name; std::vector<Listed> views; QStringList roots; };
    // In CustomViewAfter the first view would take Orders from its table, but the custom view
    // behind it holds that root, so it becomes Orders_1. In RootLeftDuringTheLoad the first view
    // gives up Orders for Customers, and the second may then take Orders without a number. With
    // Orders and Orders_1 both in use, the third view of the fourth case becomes Orders_2.
    const Case cases[] = {
        {"CustomViewAfter", {{false, "Orders", "Orders"}, {true, "Orders", "Customers"}},
         {QStringLiteral("Orders_1"), QStringLiteral("Orders")}},
        {"CustomViewBefore", {{true, "Orders", "Customers"}, {false, "X", "Orders"}},
         {QStringLiteral("Orders"), QStringLiteral("Orders_1")}},
        {"TwoOnOneTable", {{false, "A", "Orders"}, {false, "B", "Orders"}, {false, "C", "Orders"}},
         {QStringLiteral("Orders"), QStringLiteral("Orders_1"), QStringLiteral("Orders_2")}},
        {"RootTakenInTheLoadBeforeACustomView",
         {{false, "Z", "Orders"}, {true, "Orders_1", "Customers"}, {false, "Y", "Orders"}},
         {QStringLiteral("Orders"), QStringLiteral("Orders_1"), QStringLiteral("Orders_2")}},
        {"RootLeftDuringTheLoad", {{false, "Orders", "Customers"}, {false, "Z", "Orders"}},
         {QStringLiteral("Customers"), QStringLiteral("Orders")}},
        {"CaseIgnored", {{true, "ORDERS", "Customers"}, {false, "Orders", "Orders"}},
         {QStringLiteral("ORDERS"), QStringLiteral("Orders_1")}},
    };
    QByteArray base = FuzzCorpusInput("document", "base-customers-orders.xtwr");
    ASSERT_FALSE(base.isEmpty());
    // The views are inserted just before the end of the objects section, behind the tables they
    // read. The position is found once and holds for every case, because each starts from a fresh
    // copy of the base.
    const qsizetype objectsEnd = base.indexOf("</DatabaseSchemaObjects>");
    ASSERT_GT(objectsEnd, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString views = QStringLiteral("<Views>");
        for (const Listed& v : c.views)
            views += viewText(v);
        views += QStringLiteral("</Views>");
        QByteArray bytes = base;
        bytes.insert(objectsEnd, views.toUtf8());
        const QString opened = Path(QStringLiteral("views.xtwr"));
        ASSERT_TRUE(WriteFile(opened, bytes));
        const auto rootsOf = [](const CDatabaseSchema& d) {
            QStringList roots;
            for (int32_t i = 1; i <= d.lngViewCount(); ++i)
                roots.append(d.clsView(i)->strRootName());
            return roots;
        };
        // Opened, its roots checked and saved to the file named.
        const auto openAndSave = [&](const QString& from, const QString& to) {
            auto document = NewDocument();
            ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(from));
            EXPECT_EQ(rootsOf(*document), c.roots);
            document->setStrPathAndFileName(to);
            ASSERT_TRUE(document->SaveDatabaseSchemaToFile());
        };
        const QString first = Path(QStringLiteral("views-first.xtwr"));
        const QString second = Path(QStringLiteral("views-second.xtwr"));
        openAndSave(opened, first);
        openAndSave(first, second);
        EXPECT_EQ(ReadFile(first), ReadFile(second));
    }
}

// ---- A full disk and a file changed elsewhere ----------------------------------------------

namespace {

// A stored procedure whose text makes the file pass the given size.
void GrowDocumentPast(CDatabaseSchema& document, qsizetype bytes)
{
    // The filler is a literal of the given number of one-byte characters, so the file grows by at
    // least that much plus the statement around it. The pointer is kept from before the move and
    // is used while the document owns the procedure.
    auto procedure = std::make_unique<CStoredProcedure>();
    CStoredProcedure* added = procedure.get();
    added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
    document.Append(std::move(procedure));
    added->setUdtStoredProcedureProperties({QStringLiteral("Filler"), QString(),
                                            QStringLiteral("CREATE PROCEDURE Filler AS SELECT '")
                                                + QString(bytes, QLatin1Char('x')) + QStringLiteral("'")});
}

} // namespace

TEST_F(DocumentFile, ASaveOntoAFullDiskKeepsTheFileAndNamesItAndTheReason)
{
    // The small disk is mounted in a sub-folder of the test's own folder. Where this is not
    // possible the test is skipped with the reason, as filling a real disk is no alternative.
    testsupport::SmallFileSystem disk(Path(QStringLiteral("disk")));
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot();
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    const QString path = App::JoinPath(disk.Folder(), QStringLiteral("Full.xtwr"));
    dbs->setStrPathAndFileName(path);
    // Under the 16 KB a write may only buffer, then above it.
    for (const qsizetype grownBy : {qsizetype(0), qsizetype(30000)}) {
        SCOPED_TRACE(grownBy);
        disk.Empty();
        if (grownBy > 0)
            GrowDocumentPast(*dbs, grownBy);
        ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
        const QByteArray before = ReadFile(path);
        // This makes sure that the two rounds really stand on either side of 16384 bytes. Should
        // the plain document grow beyond that one day, the check fails instead of letting both
        // rounds test the same thing.
        ASSERT_EQ(before.size() > 16384, grownBy > 0) << before.size();
        ASSERT_TRUE(disk.Fill());
        customers->setLngLeft(customers->lngLeft() + 5);   // a change
        ui().Clear();

        EXPECT_FALSE(dbs->SaveDatabaseSchemaToFile());
        EXPECT_EQ(ReadFile(path), before);
        // The failed attempt must not leave a partly written file beside the old one. On a full
        // disk it would also keep taking up room.
        EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("Full.xtwr")});
        EXPECT_TRUE(dbs->blnDirty());
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        // The system's own text for "no space left" is fetched with the error number, so the
        // comparison does not depend on the platform's wording or language.
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaToFile().  Error#75: Path/File access error: ")
                      + path + QStringLiteral(" (") + qt_error_string(ENOSPC) + QLatin1Char(')'));
        for (const QString& status : Statuses())
            EXPECT_FALSE(status.startsWith(QStringLiteral("Save Complete: "))) << status.toStdString();
    }
}

// Save As of a 14 KB document onto a disk with 8 KB left: the write takes
// the room and then fails; the old file stays and the system's reason is told.
TEST_F(DocumentFile, ASaveAsOntoADiskWithALittleRoomKeepsTheFileAndGivesTheSystemsReason)
{
    testsupport::SmallFileSystem disk(Path(QStringLiteral("disk")), 64);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot();
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    const QString path = App::JoinPath(disk.Folder(), QStringLiteral("Room.xtwr"));
    const QByteArray old = "<?xml version=\"1.0\"?>\r\n<DatabaseSchema strFormat=\"1.0\"/>\r\n";
    ASSERT_TRUE(WriteFile(path, old));
    // The document is first saved in the test's own folder, where there is room. This gives its
    // size, from which the missing amount up to 14000 is worked out.
    dbs->setStrPathAndFileName(Path(QStringLiteral("Room.xtwr")));
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    // If the plain file has 6000 bytes, for instance, a filler of 8000 characters is added and the
    // file comes to a little over 14000. That is more than the 8192 bytes left on the disk, yet
    // below the 16 KB a write may only buffer.
    GrowDocumentPast(*dbs, 14000 - ReadFile(Path(QStringLiteral("Room.xtwr"))).size());
    ASSERT_TRUE(disk.FillLeaving(8192));
    ui().Clear();
    commonDialogs.answers = {path};

    EXPECT_FALSE(dbs->SaveAsDatabaseSchema());
    // The old file was put there by the test and not by this document, and it must be unchanged.
    // The comparison is wrapped in a plain truth check, so a failure does not print both files.
    EXPECT_TRUE(ReadFile(path) == old);
    EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("Room.xtwr")});
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt.toStdString(),
              (QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaToFile().  Error#75: Path/File access error: ")
               + path + QStringLiteral(" (") + qt_error_string(ENOSPC) + QLatin1Char(')'))
                  .toStdString());
}

TEST_F(DocumentFile, ASaveAsksBeforeOverwritingAFileChangedElsewhere)
{
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    const QString path = Path(QStringLiteral("Shared.xtwr"));
    const QString elsewhere = Path(QStringLiteral("Elsewhere.xtwr"));
    const QByteArray theirs = QByteArrayLiteral("<?xml version=\"1.0\"?><DatabaseSchema strFormat=\"1.0\"/>");
    const QString question = path + CRLF
                             + QStringLiteral("was changed by another program since it was opened or last saved.")
                             + CRLF + CRLF + QStringLiteral("Yes: overwrite it with this Database Schema.") + CRLF
                             + QStringLiteral("No: save this Database Schema under another name.") + CRLF
                             + QStringLiteral("Cancel: save nothing.");
    // The first two cases expect the same outcome, since the box's default answer is Cancel.
    // Whoever closes the question by pressing Enter loses nothing.
    struct Case {
        const char* what;
        std::vector<int> answers;   // none: the box's default
        bool saved;
        bool oursAtPath;            // the file holds this document, else the other program's
        QString pathAfter;
    };
    const Case cases[] = {
        {"the default", {}, false, false, path},
        {"Cancel", {vbCancel}, false, false, path},
        {"Yes: overwrite", {vbYes}, true, true, path},
        {"No: Save As", {vbNo}, true, false, elsewhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are removed at the start of a round, as the round before may have left the
        // other program's bytes at the path. The file is then gone, and a file that is gone is
        // written without a question.
        QFile::remove(elsewhere);
        QFile::remove(path);
        dbs->setStrPathAndFileName(path);
        ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
        // Saved again unchanged on disk: nothing is asked.
        ui().Clear();
        ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
        EXPECT_TRUE(ui().messageBoxes.empty());

        ASSERT_TRUE(WriteFile(path, theirs));   // another program writes the file
        customers->setLngLeft(customers->lngLeft() + 5);
        ui().Clear();
        // The answer to the question and the answer of the dialog are both prepared in every case.
        // Whether the dialog was really used is checked below by the number of its calls: one
        // after No, none otherwise.
        ui().queuedAnswers = c.answers;
        commonDialogs.calls.clear();
        commonDialogs.answers = {elsewhere};

        EXPECT_EQ(dbs->SaveDatabaseSchemaToFile(), c.saved);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("File Changed"));
        EXPECT_EQ(ui().messageBoxes[0].prompt, question);
        // The third of the three buttons is Cancel, and it is made the default. This is what the
        // case without an answer relies on.
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNoCancel + vbExclamation + vbDefaultButton3);
        // After Yes the file must no longer hold the other program's bytes, and in the three other
        // cases it must still hold them. With No the document goes to the second path, and the
        // flag is cleared because it was saved there.
        EXPECT_EQ(ReadFile(path) == theirs, !c.oursAtPath);
        EXPECT_EQ(dbs->strPathAndFileName(), c.pathAfter);
        EXPECT_EQ(dbs->blnDirty(), !c.saved);
        EXPECT_EQ(commonDialogs.calls.size(), c.pathAfter == elsewhere ? 1u : 0u);
        if (c.pathAfter == elsewhere) {
            EXPECT_TRUE(ReadFile(elsewhere).startsWith("<?xml"));
        }
    }

    // Only the size or only the time changed, and a file read in: each is
    // noticed; a file gone since is simply written.
    dbs->setStrPathAndFileName(path);
    // The last case left the other program's file at this path, so the save may ask. Yes is queued
    // to get back to a file written by this document.
    ui().queuedAnswers = {vbYes};
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    const QByteArray ours = ReadFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Only the time is moved, by one minute into the past, and the bytes stay as they are. The
    // file has to be open for its time to be set, and it is closed before the save looks at it.
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(-60),
                                 QFileDevice::FileModificationTime));
    file.close();
    ui().Clear();
    EXPECT_FALSE(dbs->SaveDatabaseSchemaToFile());   // the default: Cancel
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ReadFile(path), ours);

    // A second document learns the state of the file by loading it. Its first save is therefore
    // not questioned, and it updates what is remembered, so the write by the other program that
    // follows is noticed.
    std::unique_ptr<CDatabaseSchema> reader = NewDocument();
    ASSERT_TRUE(reader->LoadDatabaseSchemaFromFile(path));
    ui().Clear();
    EXPECT_TRUE(reader->SaveDatabaseSchemaToFile());
    EXPECT_TRUE(ui().messageBoxes.empty());
    ASSERT_TRUE(WriteFile(path, theirs));
    EXPECT_FALSE(reader->SaveDatabaseSchemaToFile());
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
    reader->Clear(false);

    // With the file gone there is nothing of anybody else's to overwrite. The save writes it again
    // without a question.
    ASSERT_TRUE(QFile::remove(path));
    ui().Clear();
    EXPECT_TRUE(dbs->SaveDatabaseSchemaToFile());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Another program that keeps the file's size and puts its modification
// time back is still noticed; the program's own save, which renames a new
// file over the old, is not taken for one.
TEST_F(DocumentFile, ASaveAsksAfterAnOutsideChangeThatKeepsTheSizeAndTheTime)
{
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    const QString path = Path(QStringLiteral("Kept.xtwr"));
    dbs->setStrPathAndFileName(path);
    // The table of changes holds the ways in which another program can alter a file without
    // showing a new size or time. Each starts from a file written by this document, and a save
    // over it must be questioned.
    for (const testsupport::OutsideChangeCase& c : testsupport::kOutsideChanges) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
        ui().Clear();
        ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());   // over its own file: nothing asked
        ASSERT_TRUE(ui().messageBoxes.empty());

        QByteArray theirs = ReadFile(path);
        // One character other, the length kept.
        const qsizetype at = theirs.size() / 2;
        // One character in the middle is changed to x, or to y if it is an x already, so the
        // content is sure to differ at an unchanged length. When only the file's mode is to
        // change, the bytes are left as they were.
        if (c.change != testsupport::OutsideChange::ChangeMode)
            theirs[at] = theirs[at] == 'x' ? 'y' : 'x';
        ASSERT_TRUE(testsupport::ChangeFromOutside(c.change, path, theirs));
        customers->setLngLeft(customers->lngLeft() + 5);
        ui().Clear();

        EXPECT_FALSE(dbs->SaveDatabaseSchemaToFile());   // the default: Cancel
        EXPECT_EQ(ui().messageBoxes.size(), 1u);
        // The count above is a non-fatal check, so the test may get here without a message box.
        // The title is read only if there is one.
        if (!ui().messageBoxes.empty())
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("File Changed"));
        EXPECT_TRUE(ReadFile(path) == theirs);   // their change stands
        EXPECT_TRUE(dbs->blnDirty());
    }
}

// What a load repairs beyond the line feeds is told in its error report: a
// code text's bytes that are not UTF-8 (read as U+FFFD), a CR alone (made
// CR LF, as an LF alone is) and a table name longer than a name may be
// (cut). Each repaired file saves, reopens and saves to the same bytes.
TEST_F(DocumentFile, LoadRepairsOfCodeTextsAndOverlongNamesAreReported)
{
    testsupport::ScopedFakeClock clock;
    dbs->clsNamingConvention()->setStrFilename(kConventionFile);
    // The procedure is released from its pointer so that it can be used after it has been handed
    // over. The next lines wrap it again, and from then on the document owns it.
    auto* procedure = std::make_unique<CStoredProcedure>().release();
    procedure->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
    dbs->Append(std::unique_ptr<CStoredProcedure>(procedure));
    procedure->setUdtStoredProcedureProperties(udtStoredProcedureProperties{
        QString(), QString(), QStringLiteral("CREATE PROCEDURE ListAll AS\r\nSELECT 1 -- all")});
    CTrigger* trigger = SilentTrigger(orders->lngTableID());
    Write(trigger, [](udtTriggerProperties& r) { r.strTriggerSQL = QStringLiteral("PRINT 'one'\r\nPRINT 'two'"); });
    dbs->setStrBeforeScript(1, QStringLiteral("PRINT 'before'\r\nGO"));
    dbs->setStrPathAndFileName(Path(QStringLiteral("Repairs.xtwr")));
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    const QByteArray saved = ReadFile(dbs->strPathAndFileName());
    const QString triggerName = trigger->strTriggerName();
    // Shifting 1 by 20 places gives 1048576, the number of characters the report has to state. The
    // repaired name and the start of the name in the report are its first 128 characters.
    const QString longName(1 << 20, QLatin1Char('T'));

    // A case replaces one part of a good file with a damaged one and names the report and the
    // repaired bytes. In the first, C3 is followed by a bracket that cannot continue it, and the
    // saved file holds EF BF BD, the UTF-8 form of U+FFFD. In a code text the place stays marked,
    // unlike in a name, where such a byte is dropped.
    const struct {
        const char* what;
        QByteArray from, to;
        QString reported;        // a line of the load's report
        QByteArray kept;         // in the file saved after the load
    } cases[] = {
        {"bytes not UTF-8 in a procedure's text", "-- all", "-- a\xC3(ll",
         QStringLiteral("CStoredProcedure::LoadStoredProcedureFromXMLNode( ListAll ).  Error.\r\nThe text of the "
                        "Stored Procedure ListAll holds bytes that are not UTF-8. Each has been replaced by the "
                        "character U+FFFD."),
         "-- a\xEF\xBF\xBD(ll"},
        {"a CR alone in a procedure's text", "AS\r\nSELECT", "AS\rSELECT",
         QStringLiteral("The text of the Stored Procedure ListAll holds line breaks of a CR alone. Each has been made "
                        "CR LF."),
         "AS\r\nSELECT"},
        {"a CR alone in a trigger's text", "PRINT 'one'\r\nPRINT", "PRINT 'one'\rPRINT",
         QStringLiteral("The text of the Trigger ") + triggerName
             + QStringLiteral(" holds line breaks of a CR alone. Each has been made CR LF."),
         "PRINT 'one'\r\nPRINT"},
        {"a CR alone in a script page", "PRINT 'before'\r\nGO", "PRINT 'before'\rGO",
         QStringLiteral("The Before Script page 1 holds line breaks of a CR alone. Each has been made CR LF."),
         "PRINT 'before'\r\nGO"},
        {"a table name of a million characters", "<strRootName>Orders</strRootName>",
         "<strRootName>" + longName.toLatin1() + "</strRootName>",
         QStringLiteral("CTable::LoadTableProperties().  Error.\r\nThe Table name ") + longName.left(128)
             + QStringLiteral("... has 1048576 characters, more than the 128 a name may hold. This Table has been "
                              "renamed ")
             + longName.left(128) + QStringLiteral("."),
         "<strRootName>" + longName.left(128).toLatin1() + "</strRootName>"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        QByteArray bytes = saved;
        // The part to be replaced has to be in the file, or the case would load an undamaged
        // document. Each case starts from the same saved bytes, so the damages do not add up.
        ASSERT_TRUE(bytes.contains(each.from));
        bytes.replace(each.from, each.to);
        const QString edited = Path(QStringLiteral("RepairsEdited.xtwr"));
        ASSERT_TRUE(WriteFile(edited, bytes));

        const QByteArray logBefore = ReadFile(GetLogFilePath());
        auto document = NewDocument();
        ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(edited));
        const QString log = QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logBefore.size()));
        // Only the first 2000 characters of the log are printed on a failure, which keeps the
        // output readable even for the case with the very long name.
        EXPECT_TRUE(log.contains(each.reported)) << log.left(2000).toStdString();

        const QString first = Path(QStringLiteral("RepairsFirst.xtwr"));
        document->setStrPathAndFileName(first);
        ASSERT_TRUE(document->SaveDatabaseSchemaToFile());
        EXPECT_TRUE(ReadFile(first).contains(each.kept));
        const QByteArray logReopen = ReadFile(GetLogFilePath());
        auto reopened = NewDocument();
        ASSERT_TRUE(reopened->LoadDatabaseSchemaFromFile(first));
        // Any report of a repair holds the word "Error". Its absence after the reopen shows that
        // the first save wrote the repaired text and not the damaged one.
        EXPECT_FALSE(QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logReopen.size())).contains(QStringLiteral("Error")))
            << "a repaired file reads without a word";
        const QString second = Path(QStringLiteral("RepairsSecond.xtwr"));
        reopened->setStrPathAndFileName(second);
        ASSERT_TRUE(reopened->SaveDatabaseSchemaToFile());
        EXPECT_EQ(ReadFile(first), ReadFile(second));
    }
}

// A file without its properties section (or without an appearance or the
// page set-up in it) reads them as the application's: the first save
// writes what the reopen reads.
TEST_F(DocumentFile, AFileWithoutItsPropertiesSavesWhatItsReopenReads)
{
    testsupport::ScopedFakeClock clock;
    // The first file has no properties at all, and the second has a section with nothing but a
    // name. The defaults must be filled in both when the section is missing and when only its
    // parts are.
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"no properties section",
         "<?xml version=\"1.0\"?>\r\n<DatabaseSchema strFormat=\"1.0\">\r\n<DatabaseSchemaObjects/>\r\n"
         "</DatabaseSchema>\r\n"},
        {"a properties section without appearances",
         "<?xml version=\"1.0\"?>\r\n<DatabaseSchema strFormat=\"1.0\">\r\n<DatabaseSchemaProperties>"
         "<strName>Bare</strName></DatabaseSchemaProperties>\r\n<DatabaseSchemaObjects/>\r\n</DatabaseSchema>\r\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const QString bare = Path(QStringLiteral("Bare.xtwr"));
        ASSERT_TRUE(WriteFile(bare, each.file));
        const QByteArray logBefore = ReadFile(GetLogFilePath());
        auto document = NewDocument();
        ASSERT_TRUE(document->LoadDatabaseSchemaFromFile(bare));
        // The look of the tables stands for all the values the file leaves out. It must have a
        // font and a size above 0 after the load, although the file gives neither.
        const udtObjectAppearance tables = document->udtDatabaseSchemaProperties().udtSchemaTableAppearance;
        EXPECT_FALSE(tables.strFontName.isEmpty());
        EXPECT_GT(tables.sngFontSize, 0.0F);
        const QString first = Path(QStringLiteral("BareFirst.xtwr"));
        document->setStrPathAndFileName(first);
        ASSERT_TRUE(document->SaveDatabaseSchemaToFile());
        auto reopened = NewDocument();
        ASSERT_TRUE(reopened->LoadDatabaseSchemaFromFile(first));
        // The log is looked at from before the first load, so one check covers both reads. Filling
        // in what is missing is not a repair and must not be reported as one.
        EXPECT_FALSE(QString::fromUtf8(ReadFile(GetLogFilePath()).mid(logBefore.size())).contains(QStringLiteral("Error")))
            << "neither read reports a repair";
        // The look that was filled in went into the first save and comes back from it. Were it not
        // written, the reopen would have to fill it in again, and a change in the settings would
        // alter the document.
        EXPECT_EQ(reopened->udtDatabaseSchemaProperties().udtSchemaTableAppearance, tables);
        const QString second = Path(QStringLiteral("BareSecond.xtwr"));
        reopened->setStrPathAndFileName(second);
        ASSERT_TRUE(reopened->SaveDatabaseSchemaToFile());
        EXPECT_EQ(ReadFile(first), ReadFile(second));
    }
}
