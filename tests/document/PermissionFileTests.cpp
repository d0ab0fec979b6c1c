// The permission templates in the document file (exact layout, round trip,
// the tolerant reader), their GRANT statements, and the application's set in
// the settings file through LoadApplicationSettings and
// SaveApplicationSettings. The grantee is cleaned on every way in.

#include "App.h"
#include "document/PermissionTestSupport.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "modXMLUtilities.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace permissiontest;
using testsupport::ReadFile;
using testsupport::WriteFile;
using textconstants::CRLF;

namespace {

// The document's frame around the permission containers, as the file writer
// builds it: the comment and the element at one tab, the closing lines.
QString SaveInFrame(CDatabaseSchemaPermissions& set, bool* written = nullptr)
{
    // The returned text is compared byte for byte, so the order of the appends below is part of
    // the expected layout. AppendText calls supply the white space between nodes; the containers
    // themselves come from the set under test.
    XMLDocument document;
    pugi::xml_node root = document.doc().append_child("DatabaseSchema");
    AppendText(root, CRLF);
    AppendCommentNode(root, QStringLiteral("Permissions"), QStringLiteral("\t"));
    pugi::xml_node element = AppendNode(root, QStringLiteral("DatabaseSchemaPermissions"), QString(),
                                        QStringLiteral("\t"), true);
    // The tab passed in is the indent of the element itself; the containers come out one level
    // deeper, at two tabs. The result is handed back through written, which callers may leave null
    // when they compare the text alone.
    const bool saved = set.SavePermissionsToXML(element, QStringLiteral("\t"));
    if (written)
        *written = saved;
    // These two texts close the element: the first gives the line holding a lone tab, the second
    // indents the end tag. They must follow the save, or they would stand in front of the
    // containers.
    AppendText(element, QStringLiteral("\t") + CRLF);
    AppendText(element, QStringLiteral("\t"));
    // Goes to the root, after the element, and is one of the two line ends that leave an empty
    // line before the closing DatabaseSchema tag.
    AppendText(root, CRLF);
    return document.ToString();
}

// Reads the DatabaseSchemaPermissions element of a text into the set.
bool LoadText(CDatabaseSchemaPermissions& set, const QString& text, XMLDocument& document)
{
    // The document belongs to the caller and stays alive after the return, so a test can read the
    // same nodes again. Text that does not parse returns false before the set is touched.
    if (!document.LoadXML(text))
        return false;
    // Accepts either a whole document or the bare permissions element. The root name is compared
    // in upper case, so its letter case does not matter, while the child lookup needs the exact
    // spelling that SaveInFrame writes.
    pugi::xml_node element = document.doc().document_element();
    if (NodeNameUpper(element) == QLatin1String("DATABASESCHEMA"))
        element = element.child("DatabaseSchemaPermissions");
    return set.LoadPermissionsFromXMLNode(element);
}

// For callers that look at the set alone: the parsed document is gone on return, so no node from
// it may be used afterwards.
bool LoadText(CDatabaseSchemaPermissions& set, const QString& text)
{
    XMLDocument document;
    return LoadText(set, text, document);
}

// Wraps the containers in a bare root element, the form LoadText passes straight to the set
// without a child lookup.
QString Element(const QString& inner)
{
    return QStringLiteral("<DatabaseSchemaPermissions>") + inner + QStringLiteral("</DatabaseSchemaPermissions>");
}

// One row element with the given children ("strTo" => "dbo" ...).
QString RowXML(const QString& name, const QList<std::pair<QString, QString>>& children)
{
    // The children are a list of pairs and not a map because order and repetition matter: one case
    // gives blnSelect twice to see which one counts. Values go in unescaped, so they must hold no
    // markup characters.
    QString text = QLatin1Char('<') + name + QLatin1Char('>');
    for (const auto& [child, value] : children)
        text += QLatin1Char('<') + child + QLatin1Char('>') + value + QStringLiteral("</") + child + QLatin1Char('>');
    return text + QStringLiteral("</") + name + QLatin1Char('>');
}

// Builds the first line of the messages logged while a container is read, ending in a line break
// so the detail can be appended. "Table" gives LoadAllTablePermissionsFromXMLNode. Messages about
// a single row's value or about the top level have other headers and are spelled out in the cases.
QString ContainerHeader(const char* word)
{
    return QStringLiteral("CDatabaseSchemaPermissions::LoadAll%1PermissionsFromXMLNode().  Error.\r\n").arg(word);
}

} // namespace

// ---- Document file -------------------------------------------------------------------

TEST_F(PermissionTest, TheDocumentFileLayoutIsExact)
{
    // The three containers after the functions, shared by both expectations because only the
    // function container changes between them. An empty container still takes five lines: white
    // space, comment, start tag, white space, end tag.
    const QStringList emptyContainers = {
        QStringLiteral("\t\t"), QStringLiteral("\t\t<!-- Procedure Permissions -->"),
        QStringLiteral("\t\t<ProcedurePermissions>"), QStringLiteral("\t\t"), QStringLiteral("\t\t</ProcedurePermissions>"),
        QStringLiteral("\t\t"), QStringLiteral("\t\t<!-- Table Permissions -->"),
        QStringLiteral("\t\t<TablePermissions>"), QStringLiteral("\t\t"), QStringLiteral("\t\t</TablePermissions>"),
        QStringLiteral("\t\t"), QStringLiteral("\t\t<!-- View Permissions -->"),
        QStringLiteral("\t\t<ViewPermissions>"), QStringLiteral("\t\t"), QStringLiteral("\t\t</ViewPermissions>"),
    };
    const QStringList opening = {QStringLiteral("<DatabaseSchema>"), QStringLiteral("\t<!-- Permissions -->"),
                                 QStringLiteral("\t<DatabaseSchemaPermissions>")};
    // The empty string in the third place becomes a blank line once the list is joined with CRLF.
    const QStringList closing = {QStringLiteral("\t"), QStringLiteral("\t</DatabaseSchemaPermissions>"), QString(),
                                 QStringLiteral("</DatabaseSchema>")};

    // An empty set: all four containers, five lines each.
    CDatabaseSchemaPermissions set;
    // Set by hand so that the check after the save shows the flag being cleared and not merely
    // never raised.
    set.setBlnDirty(true);
    bool written = false;
    EXPECT_EQ(SaveInFrame(set, &written),
              (opening
               + QStringList{QStringLiteral("\t\t"), QStringLiteral("\t\t<!-- Function Permissions -->"),
                             QStringLiteral("\t\t<FunctionPermissions>"), QStringLiteral("\t\t"),
                             QStringLiteral("\t\t</FunctionPermissions>")}
               + emptyContainers + closing)
                  .join(CRLF));
    EXPECT_TRUE(written);
    EXPECT_FALSE(set.blnDirty());

    // One function row for dbo.
    ASSERT_TRUE(AddRow(set, PermissionKind::Function, QStringLiteral("dbo")));
    // The row adds its own lines at three tabs and its children at four, with a white space line
    // before each child and before the end tag. The five rights come first and the grantee last,
    // and a function row carries blnExecute as its one True.
    EXPECT_EQ(SaveInFrame(set, &written),
              (opening
               + QStringList{QStringLiteral("\t\t"), QStringLiteral("\t\t<!-- Function Permissions -->"),
                             QStringLiteral("\t\t<FunctionPermissions>"), QStringLiteral("\t\t\t"),
                             QStringLiteral("\t\t\t<FunctionPermission>"), QStringLiteral("\t\t\t\t"),
                             QStringLiteral("\t\t\t\t<blnDelete>False</blnDelete>"), QStringLiteral("\t\t\t\t"),
                             QStringLiteral("\t\t\t\t<blnExecute>True</blnExecute>"), QStringLiteral("\t\t\t\t"),
                             QStringLiteral("\t\t\t\t<blnInsert>False</blnInsert>"), QStringLiteral("\t\t\t\t"),
                             QStringLiteral("\t\t\t\t<blnSelect>False</blnSelect>"), QStringLiteral("\t\t\t\t"),
                             QStringLiteral("\t\t\t\t<blnUpdate>False</blnUpdate>"), QStringLiteral("\t\t\t\t"),
                             QStringLiteral("\t\t\t\t<strTo>dbo</strTo>"), QStringLiteral("\t\t\t"),
                             QStringLiteral("\t\t\t</FunctionPermission>"), QStringLiteral("\t\t"),
                             QStringLiteral("\t\t</FunctionPermissions>")}
               + emptyContainers + closing)
                  .join(CRLF));
    EXPECT_TRUE(written);
    EXPECT_FALSE(set.blnDirty());
}

TEST_F(PermissionTest, TheDocumentFileRoundTripsToTheSameBytes)
{
    // The set is built to differ from the defaults in several ways: an added procedure row, table
    // and view rows with fewer rights, and a deleted function row. A reader that fell back on
    // defaults would therefore fail the comparison.
    CDatabaseSchemaPermissions set;
    set.LoadDefaultPermissions();
    ASSERT_TRUE(AddRow(set, PermissionKind::Procedure, QStringLiteral("app_role")));
    dialogs.editObjectPermission.result = 1;
    // Stands in for the user in the row dialog. A new table or view row offers insert, select and
    // update but not delete, so clearing two of them leaves select alone, described as "auditors
    // S".
    dialogs.editObjectPermission.edit = [](udtObjectPermission& row) {
        row.strTo = QStringLiteral("auditors");
        row.blnInsert = false;
        row.blnUpdate = false;
    };
    int32_t position = 0;
    ASSERT_TRUE(set.AddTablePermission(position));
    ASSERT_TRUE(set.AddViewPermission(position));
    dialogs.editObjectPermission = {};
    // Positions count from 1. The built-in function rows are dbo and then public, so this removes
    // public and leaves dbo.
    ASSERT_TRUE(set.DeleteFunctionPermission(2, false));

    const QString first = SaveInFrame(set);
    CDatabaseSchemaPermissions read;
    // A row that is not in the text: it must be gone after the load, which shows that loading
    // replaces the set instead of adding to it.
    ASSERT_TRUE(AddRow(read, PermissionKind::View, QStringLiteral("stale")));
    ASSERT_TRUE(LoadText(read, first));
    EXPECT_EQ(Describe(read), Describe(set));
    // Each row is described as kind, grantee and the letters of its rights: D, I, S, U and E for
    // delete, insert, select, update and execute. Kinds come in a fixed order, and within a kind
    // the rows keep the order they were added in.
    EXPECT_EQ(Describe(read),
              (QStringList{QStringLiteral("Function dbo E"), QStringLiteral("Procedure dbo E"),
                           QStringLiteral("Procedure public E"), QStringLiteral("Procedure app_role E"),
                           QStringLiteral("Table dbo DISU"), QStringLiteral("Table public DISU"),
                           QStringLiteral("Table auditors S"), QStringLiteral("View dbo DISU"),
                           QStringLiteral("View public DISU"), QStringLiteral("View auditors S")}));
    EXPECT_FALSE(read.blnDirty());
    // Writing the set that was read must give the first text again, so opening and saving a
    // document without changes leaves its permissions part identical.
    EXPECT_EQ(SaveInFrame(read), first);

    // Reading the same element twice gives the same set, not a doubled one.
    XMLDocument document;
    // Uses the form with a caller-owned document, because the next line reads the very same
    // element a second time and needs it alive.
    ASSERT_TRUE(LoadText(read, first, document));
    ASSERT_TRUE(read.LoadPermissionsFromXMLNode(document.doc().document_element().child("DatabaseSchemaPermissions")));
    EXPECT_EQ(Describe(read), Describe(set));
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(PermissionTest, TheDocumentFileReaderIsTolerant)
{
    // Longer than the 128 characters a grantee may have, so the reader has to cut it.
    const QString letters200(200, QLatin1Char('g'));
    // The refused row is reported as it stands after the kind's rules were applied. The file says
    // blnExecute True, yet the message shows Execute False, since a table row cannot hold that
    // right.
    const QString tableRefused = ContainerHeader("Table") + QStringLiteral("Invalid Table Permission: \r\n - To: t\r\n"
                                                                           " - Delete: False\r\n - Execute: False\r\n"
                                                                           " - Insert: False\r\n - Select: False\r\n"
                                                                           " - Update: False");
    // Here rows is the whole set after the load, in the order Describe gives, and messages is
    // every prompt in the order raised. Both are compared exactly, so an additional message fails
    // a case as surely as a missing one.
    struct Case {
        const char* name;
        QString inner;
        QStringList rows;
        QStringList messages;
    };
    // A right that is missing from a table or view row counts as granted, which is why a row with
    // nothing but strTo reads as DISU. In the first case TRUE and -1 are true and 0 and false are
    // not, giving "x SU". In the third, " false " overrides the earlier True, and the missing
    // delete and insert stay on, giving "u DIU". Function and procedure rows hold execute whatever
    // the file says. A grantee of "[-.-]" has nothing left after cleaning, so its row is refused.
    // Comments are skipped without a message, unlike processing instructions and unknown elements.
    const Case cases[] = {
        {"names in any letter case, no white space",
         QStringLiteral("<FUNCTIONPERMISSIONS><functionpermission><BLNEXECUTE>true</BLNEXECUTE><StrTo>dbo</StrTo>"
                        "</functionpermission></FUNCTIONPERMISSIONS><tablepermissions><TABLEPERMISSION>"
                        "<blnselect>TRUE</blnselect><BLNDELETE>0</BLNDELETE><blninsert>false</blninsert>"
                        "<blnupdate>-1</blnupdate><strto>x</strto></TABLEPERMISSION></tablepermissions>"),
         {QStringLiteral("Function dbo E"), QStringLiteral("Table x SU")},
         {}},
        {"containers in any order and twice",
         QStringLiteral("<ViewPermissions>") + RowXML(QStringLiteral("ViewPermission"), {{"strTo", "v1"}})
             + QStringLiteral("</ViewPermissions><TablePermissions>")
             + RowXML(QStringLiteral("TablePermission"), {{"strTo", "t1"}})
             + QStringLiteral("</TablePermissions><ViewPermissions>")
             + RowXML(QStringLiteral("ViewPermission"), {{"strTo", "v2"}}) + QStringLiteral("</ViewPermissions>"),
         {QStringLiteral("Table t1 DISU"), QStringLiteral("View v1 DISU"), QStringLiteral("View v2 DISU")},
         {}},
        {"rights forced by kind; later child wins; same grantee twice",
         QStringLiteral("<FunctionPermissions>")
             + RowXML(QStringLiteral("FunctionPermission"),
                      {{"blnExecute", "False"}, {"blnSelect", "True"}, {"strTo", "f"}})
             + RowXML(QStringLiteral("FunctionPermission"), {{"strTo", "f"}})
             + QStringLiteral("</FunctionPermissions><TablePermissions>")
             + RowXML(QStringLiteral("TablePermission"),
                      {{"blnSelect", "True"}, {"blnSelect", " false "}, {"blnUpdate", "1"}, {"strTo", "u"}})
             + QStringLiteral("</TablePermissions>"),
         {QStringLiteral("Function f E"), QStringLiteral("Function f E"), QStringLiteral("Table u DIU")},
         {}},
        {"a table row without a right is refused",
         QStringLiteral("<TablePermissions>")
             + RowXML(QStringLiteral("TablePermission"),
                      {{"blnDelete", "False"}, {"blnExecute", "True"}, {"blnInsert", "False"}, {"blnSelect", "False"},
                       {"blnUpdate", "False"}, {"strTo", "t"}})
             + QStringLiteral("</TablePermissions>"),
         {},
         {tableRefused}},
        {"a row without children is refused",
         QStringLiteral("<ProcedurePermissions><ProcedurePermission/></ProcedurePermissions>"),
         {},
         {ContainerHeader("Procedure") + QStringLiteral("Invalid Procedure Permission: \r\n - To: \r\n - Delete: False\r\n"
                                                        " - Execute: True\r\n - Insert: False\r\n - Select: False\r\n"
                                                        " - Update: False")}},
        {"grantees cleaned and cut",
         QStringLiteral("<ViewPermissions>")
             + RowXML(QStringLiteral("ViewPermission"), {{"strTo", "  sales team \t"}})
             + RowXML(QStringLiteral("ViewPermission"), {{"strTo", letters200}})
             + RowXML(QStringLiteral("ViewPermission"), {{"blnDelete", "False"}, {"strTo", "[-.-]"}})
             + QStringLiteral("</ViewPermissions>"),
         {QStringLiteral("View salesteam DISU"), QStringLiteral("View ") + letters200.left(128) + QStringLiteral(" DISU")},
         {ContainerHeader("View") + QStringLiteral("Invalid View Permission: \r\n - To: \r\n - Delete: False\r\n"
                                                   " - Execute: False\r\n - Insert: True\r\n - Select: True\r\n"
                                                   " - Update: True")}},
        {"a right that is no truth value leaves its row out",
         QStringLiteral("<TablePermissions>") + RowXML(QStringLiteral("TablePermission"), {{"blnSelect", ""}, {"strTo", "a"}})
             + RowXML(QStringLiteral("TablePermission"), {{"blnSelect", "yes"}, {"strTo", "b"}})
             + RowXML(QStringLiteral("TablePermission"), {{"strTo", "c"}}) + QStringLiteral("</TablePermissions>"),
         {QStringLiteral("Table c DISU")},
         {QStringLiteral("CDatabaseSchemaPermissions::LoadTablePermissionFromXMLNode().  Error#13: Type mismatch"),
          QStringLiteral("CDatabaseSchemaPermissions::LoadTablePermissionFromXMLNode().  Error#13: Type mismatch")}},
        {"unexpected nodes at every level are logged and passed over; attributes change nothing",
         QStringLiteral("<!-- note --><FunctionPermissions blnExecute=\"False\"><?pi x?><![CDATA[junk]]><Other/>"
                        "<FunctionPermission strTo=\"x\"><?pi2?><strTo><![CDATA[dbo]]></strTo><Extra>1</Extra>"
                        "</FunctionPermission></FunctionPermissions><?top?><Foo/>"),
         {QStringLiteral("Function dbo E")},
         {ContainerHeader("Function") + QStringLiteral("Unknown Node Type: pi"),
          ContainerHeader("Function") + QStringLiteral("Unknown Node Type: #cdata-section"),
          ContainerHeader("Function") + QStringLiteral("Unknown Node Type: Other"),
          ContainerHeader("Function") + QStringLiteral("Unknown Node Type: pi2"),
          ContainerHeader("Function") + QStringLiteral("Unknown Node Type: Extra"),
          QStringLiteral("CDatabaseSchemaPermissions::LoadPermissionsFromXMLNode( ).  Error.\r\nUnknown Node Type: top"),
          QStringLiteral("CDatabaseSchemaPermissions::LoadPermissionsFromXMLNode( ).  Error.\r\nUnknown Node Type: Foo")}},
        {"an empty element empties the set", QString(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the messages of the case before, since the check below compares the full list.
        HeadlessUI().Clear();
        CDatabaseSchemaPermissions set;
        // Starts from a filled set so that each case also shows the old rows being replaced.
        // Without this the empty element case would pass even if the reader did nothing.
        set.LoadDefaultPermissions();
        // Refused rows and unknown nodes do not make the load fail: it returns true and reports
        // them through the prompts.
        EXPECT_TRUE(LoadText(set, Element(c.inner)));
        EXPECT_EQ(Describe(set), c.rows);
        EXPECT_EQ(Prompts(), c.messages);
        // Loading the defaults raises the flag, so this shows that reading a document clears it,
        // even when rows were left out.
        EXPECT_FALSE(set.blnDirty());
    }
}

TEST_F(PermissionTest, TheDocumentFileReaderStopsAContainerAtTheLimit)
{
    // One row more than a kind may hold. The Junk element placed after them would be logged as an
    // unknown node if the container were still being read.
    QString rows;
    for (int i = 1; i <= 51; ++i)
        rows += RowXML(QStringLiteral("ViewPermission"), {{"strTo", QStringLiteral("v%1").arg(i)}});
    // A second container of the kind is refused at once; other kinds still load.
    const QString inner = QStringLiteral("<ViewPermissions>") + rows + QStringLiteral("<Junk/></ViewPermissions>")
                          + QStringLiteral("<ViewPermissions>") + RowXML(QStringLiteral("ViewPermission"), {{"strTo", "late"}})
                          + QStringLiteral("</ViewPermissions><TablePermissions>")
                          + RowXML(QStringLiteral("TablePermission"), {{"strTo", "t"}}) + QStringLiteral("</TablePermissions>");
    CDatabaseSchemaPermissions set;
    ASSERT_TRUE(LoadText(set, Element(inner)));
    // The first 50 rows are kept in file order and v51 is dropped. The table row that follows
    // shows that the limit counts per kind.
    EXPECT_EQ(set.lngViewPermissionsCount(), 50);
    EXPECT_EQ(set.udtViewPermission(50).strTo, QStringLiteral("v50"));
    EXPECT_EQ(set.lngTablePermissionsCount(), 1);
    const QString limit = ContainerHeader("View") + QStringLiteral("A Database Schema can contain a maximum of 50 View "
                                                                   "Permissions.\r\n\r\nThe rest of the View Permissions "
                                                                   "will not be loaded.");
    // One message from each view container and none for Junk: the first stops at v51, the second
    // at its first row because the kind is already full.
    EXPECT_EQ(Prompts(), (QStringList{limit, limit}));

    // Refused rows take no place: 50 valid rows among three refused ones all load.
    QString mixed;
    // A row whose grantee cleans to nothing is put in after rows 1, 20 and 40. That makes 53
    // elements, so a reader that counted elements instead of accepted rows would stop before p50.
    for (int i = 1; i <= 50; ++i) {
        mixed += RowXML(QStringLiteral("ProcedurePermission"), {{"strTo", QStringLiteral("p%1").arg(i)}});
        if (i % 20 == 0 || i == 1)
            mixed += RowXML(QStringLiteral("ProcedurePermission"), {{"strTo", "--"}});
    }
    HeadlessUI().Clear();
    ASSERT_TRUE(LoadText(set, Element(QStringLiteral("<ProcedurePermissions>") + mixed + QStringLiteral("</ProcedurePermissions>"))));
    EXPECT_EQ(set.lngProcedurePermissionsCount(), 50);
    // The view rows of the earlier load are gone, although this text has no view container.
    EXPECT_EQ(set.lngViewPermissionsCount(), 0);
    // Three refusals and no limit message, since exactly 50 valid rows fit.
    EXPECT_EQ(Prompts().size(), 3);
}

// ---- GRANT statements ----------------------------------------------------------------

TEST_F(PermissionTest, GrantStatementsNameTheObjectAndEachRowsRights)
{
    // Leaves the procedures without a row on purpose, and gives the functions and tables one dbo
    // row each, once in capitals. Table readers keep select and update; the view row keeps insert
    // and has a reserved word as its grantee.
    CDatabaseSchemaPermissions set;
    ASSERT_TRUE(LoadText(
        set, Element(QStringLiteral("<FunctionPermissions>")
                     + RowXML(QStringLiteral("FunctionPermission"), {{"strTo", "dbo"}})
                     + RowXML(QStringLiteral("FunctionPermission"), {{"strTo", "public"}})
                     + QStringLiteral("</FunctionPermissions><TablePermissions>")
                     + RowXML(QStringLiteral("TablePermission"), {{"strTo", "DBO"}})
                     + RowXML(QStringLiteral("TablePermission"),
                              {{"blnDelete", "False"}, {"blnInsert", "False"}, {"strTo", "readers"}})
                     + QStringLiteral("</TablePermissions><ViewPermissions>")
                     + RowXML(QStringLiteral("ViewPermission"),
                              {{"blnDelete", "False"}, {"blnSelect", "False"}, {"blnUpdate", "False"}, {"strTo", "Select"}})
                     + QStringLiteral("</ViewPermissions>"))));
    struct Case {
        PermissionKind kind;
        QString objectName;
        bool tableValued;
        QStringList statements;
    };
    // The object's name stands as given; a reserved grantee is bracketed.
    // A row for dbo (any letter case) gives no GRANT: the server refuses it.
    // A table-valued function is granted SELECT in place of EXECUTE.
    const Case cases[] = {
        {PermissionKind::Function, QStringLiteral("dbo.fnTotal"), false,
         {QStringLiteral("GRANT EXECUTE\r\nON dbo.fnTotal TO [public]")}},
        {PermissionKind::Function, QStringLiteral("dbo.fnLines"), true,
         {QStringLiteral("GRANT SELECT\r\nON dbo.fnLines TO [public]")}},
        {PermissionKind::Procedure, QStringLiteral("spRun"), false, {}},
        {PermissionKind::Table, QStringLiteral("dbo.Orders"), false,
         {QStringLiteral("GRANT SELECT, UPDATE\r\nON dbo.Orders TO readers")}},
        // The flag means nothing outside functions.
        {PermissionKind::Table, QStringLiteral("dbo.Orders"), true,
         {QStringLiteral("GRANT SELECT, UPDATE\r\nON dbo.Orders TO readers")}},
        {PermissionKind::View, QStringLiteral("sales.[User]"), false, {QStringLiteral("GRANT INSERT\r\nON sales.[User] TO [Select]")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindWord(c.kind).toStdString());
        // Starts with leftover content to show that the list is rebuilt on each call. Index 0
        // stays an empty placeholder and the statements begin at index 1, which is why the
        // expectation puts an empty string in front.
        QStringList statements = {QString(), QStringLiteral("old")};
        set.GeneratePermissionSQL(c.kind, c.objectName, statements, c.tableValued);
        EXPECT_EQ(statements, QStringList{QString()} + c.statements);
    }
    // The same list goes through all four calls without being cleared. UBound gives the last
    // index, so with the placeholder at 0 a result of 1 means one statement and 0 means none: the
    // dbo rows of functions and tables are left out, and procedures have no rows.
    QStringList statements;
    set.GenerateFunctionPermissionSQL(QStringLiteral("f"), statements);
    EXPECT_EQ(UBound(statements), 1);
    set.GenerateProcedurePermissionSQL(QStringLiteral("p"), statements);
    EXPECT_EQ(UBound(statements), 0);
    set.GenerateTablePermissionSQL(QStringLiteral("t"), statements);
    EXPECT_EQ(UBound(statements), 1);
    set.GenerateViewPermissionSQL(QStringLiteral("v"), statements);
    EXPECT_EQ(UBound(statements), 1);
    EXPECT_TRUE(Prompts().isEmpty());
}

// ---- Settings file -------------------------------------------------------------------

class PermissionSettingsTest : public PermissionTest {
protected:
    // The loader creates its set through the factory, so that has to be in place before Start.
    // Both the remembered settings and the file are removed, or a test would see what an earlier
    // one left behind.
    void SetUp() override
    {
        PermissionTest::SetUp();
        ResetApplicationSettingsState();
        SetPermissionTemplatesFactory([] { return std::make_unique<CDatabaseSchemaPermissions>(); });
        QFile::remove(GetINIFilePath());
    }
    // Undoes SetUp and also removes the NamingConventions directory below the application path, so
    // nothing on disk carries over. The base class goes last, mirroring the order in SetUp.
    void TearDown() override
    {
        SetPermissionTemplatesFactory(nullptr);
        QFile::remove(GetINIFilePath());
        QDir(App::JoinPath(App::Path(), QStringLiteral("NamingConventions"))).removeRecursively();
        ResetApplicationSettingsState();
        PermissionTest::TearDown();
    }

    // A start of the application: the settings loader creates and loads the set.
    static std::unique_ptr<IPermissionTemplatesINI> Start()
    {
        // Goes in empty and is filled by the loader; the caller then owns the set. Assigning a new
        // start to the same pointer destroys the previous set.
        std::unique_ptr<IPermissionTemplatesINI> permissions;
        LoadApplicationSettings(permissions);
        return permissions;
    }
    // The pointer must not be null, and a set of another type would throw. The reference is good
    // only while the pointer keeps the same set, so it must be fetched again after each new Start.
    static CDatabaseSchemaPermissions& Set(const std::unique_ptr<IPermissionTemplatesINI>& permissions)
    {
        return dynamic_cast<CDatabaseSchemaPermissions&>(*permissions);
    }

    // The "key=value" lines of a section of the settings file.
    static QStringList Section(const QString& name)
    {
        // Splitting at the line feed and trimming each line copes with both kinds of line end.
        const QStringList lines = QString::fromUtf8(ReadFile(GetINIFilePath())).split(QLatin1Char('\n'));
        QStringList keys;
        bool inside = false;
        for (const QString& raw : lines) {
            const QString line = raw.trimmed();
            // Every header line switches the state, so reading stops at the next section. The name
            // has to match exactly, including letter case. A missing section and one without keys
            // both give an empty list.
            if (line.startsWith(QLatin1Char('['))) {
                inside = line == QLatin1Char('[') + name + QLatin1Char(']');
                continue;
            }
            if (inside && !line.isEmpty())
                keys.append(line);
        }
        return keys;
    }
};

// Follows one set through start, edit, save and a second start, with no file at the beginning.
TEST_F(PermissionSettingsTest, NoSettingsFileGivesTheBuiltInRowsWrittenAtTheFirstSave)
{
    std::unique_ptr<IPermissionTemplatesINI> permissions = Start();
    ASSERT_TRUE(permissions);
    CDatabaseSchemaPermissions& set = Set(permissions);
    EXPECT_EQ(Describe(set), BuiltInRows());
    EXPECT_FALSE(set.blnDirty());
    // A start alone writes no permission section; the built-in rows reach the file at the first
    // save.
    EXPECT_FALSE(ReadFile(GetINIFilePath()).contains("Permission"));

    // Rows of different rights each list their own.
    dialogs.editObjectPermission.result = 1;
    // The new table row offers insert, select and update, so clearing two leaves select. This
    // gives a third row whose value differs from the two above it.
    dialogs.editObjectPermission.edit = [](udtObjectPermission& row) {
        row.strTo = QStringLiteral("readers");
        row.blnInsert = false;
        row.blnUpdate = false;
    };
    int32_t position = 0;
    ASSERT_TRUE(set.AddTablePermission(position));
    SaveApplicationSettings(permissions.get());
    EXPECT_FALSE(set.blnDirty());
    // Keys are numbered from 1 without gaps, which matters because the reader stops at the first
    // missing number.
    EXPECT_EQ(Section(QStringLiteral("FunctionPermissions")),
              (QStringList{QStringLiteral("FunctionPermission1=GRANT EXECUTE TO dbo"),
                           QStringLiteral("FunctionPermission2=GRANT EXECUTE TO public")}));
    EXPECT_EQ(Section(QStringLiteral("ProcedurePermissions")),
              (QStringList{QStringLiteral("ProcedurePermission1=GRANT EXECUTE TO dbo"),
                           QStringLiteral("ProcedurePermission2=GRANT EXECUTE TO public")}));
    // The rights are listed in alphabetical order, separated by a comma and a blank, and a right
    // the row lacks is left out.
    EXPECT_EQ(Section(QStringLiteral("TablePermissions")),
              (QStringList{QStringLiteral("TablePermission1=GRANT DELETE, INSERT, SELECT, UPDATE TO dbo"),
                           QStringLiteral("TablePermission2=GRANT DELETE, INSERT, SELECT, UPDATE TO public"),
                           QStringLiteral("TablePermission3=GRANT SELECT TO readers")}));
    EXPECT_EQ(Section(QStringLiteral("ViewPermissions")),
              (QStringList{QStringLiteral("ViewPermission1=GRANT DELETE, INSERT, SELECT, UPDATE TO dbo"),
                           QStringLiteral("ViewPermission2=GRANT DELETE, INSERT, SELECT, UPDATE TO public")}));

    // The next start reads the same rows back.
    const QStringList saved = Describe(set);
    permissions = Start();
    EXPECT_EQ(Describe(Set(permissions)), saved);
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(PermissionSettingsTest, AnEmptiedKindStaysEmptyUntilTheDefaultsAreLoaded)
{
    std::unique_ptr<IPermissionTemplatesINI> permissions = Start();
    CDatabaseSchemaPermissions& set = Set(permissions);
    // The higher position goes first: after deleting row 1 the other row would move down and
    // position 2 would no longer exist.
    ASSERT_TRUE(set.DeleteFunctionPermission(2, false));
    ASSERT_TRUE(set.DeleteFunctionPermission(1, false));
    SaveApplicationSettings(permissions.get());
    // The marker key tells an emptied kind from one that has no section. Without it the next start
    // would find nothing and bring the built-in rows back.
    EXPECT_EQ(Section(QStringLiteral("FunctionPermissions")), QStringList{QStringLiteral("NoPermissions=True")});

    permissions = Start();
    // The first two built-in rows are the function rows, so skipping them leaves the other three
    // kinds as they were.
    QStringList expected = BuiltInRows().mid(2);
    EXPECT_EQ(Describe(Set(permissions)), expected);
    // Saved again unchanged, it stays empty.
    SaveApplicationSettings(permissions.get());
    // The marker has to survive a load and a save with no change in between, not just the save
    // that followed the deletion.
    permissions = Start();
    EXPECT_EQ(Describe(Set(permissions)), expected);

    // The way back to the built-in rows.
    Set(permissions).LoadDefaultPermissions();
    EXPECT_EQ(Describe(Set(permissions)), BuiltInRows());
    // Restoring the defaults counts as a change, so the set is marked for saving, and the save
    // below clears the mark.
    EXPECT_TRUE(Set(permissions).blnDirty());
    SaveApplicationSettings(permissions.get());
    EXPECT_FALSE(Set(permissions).blnDirty());
    permissions = Start();
    EXPECT_EQ(Describe(Set(permissions)), BuiltInRows());
    EXPECT_TRUE(Prompts().isEmpty());
}

// Reading a settings file is silent, unlike reading a document: a bad value is passed over with no
// prompt, and a missing or empty key ends the section.
TEST_F(PermissionSettingsTest, MalformedValuesAndKeyGapsAreSkippedWithoutAWord)
{
    // Holds 51 keys despite its name, one beyond the limit.
    QString fifty;
    for (int i = 1; i <= 51; ++i)
        fifty += QStringLiteral("ViewPermission%1=GRANT SELECT TO v%1\n").arg(i);
    struct Case {
        const char* name;
        QString section;             // the file's whole text
        QString kind;                // the section read
        QStringList rows;            // that kind's rows
        QStringList savedKeys;       // the section after the next save (unchecked when empty)
    };
    // Keys are read from 1 upward, so a section holding nothing but key 2 yields no rows and is
    // saved as an emptied kind. The rights are the pieces between the commas before TO, and a
    // piece must be exactly a right: in "GRANT SELECT, UPDATE ON x TO c" the second piece is
    // "UPDATE ON x", so only select counts, giving "c S". "GRANT SELECT ON x TO b" has no valid
    // piece and is skipped. Function values need just the GRANT and a grantee, since the kind
    // fixes the right.
    const Case cases[] = {
        {"keys but no row 1", QStringLiteral("[TablePermissions]\nTablePermission2=GRANT SELECT TO b\n"),
         QStringLiteral("Table"), {}, {QStringLiteral("NoPermissions=True")}},
        {"a gap ends the section", QStringLiteral("[TablePermissions]\nTablePermission1=GRANT SELECT TO a\n"
                                                  "TablePermission2=GRANT UPDATE TO b\nTablePermission4=GRANT SELECT TO d\n"),
         QStringLiteral("Table"), {QStringLiteral("Table a S"), QStringLiteral("Table b U")},
         {QStringLiteral("TablePermission1=GRANT SELECT TO a"), QStringLiteral("TablePermission2=GRANT UPDATE TO b")}},
        {"an empty value ends the section", QStringLiteral("[TablePermissions]\nTablePermission1=GRANT SELECT TO a\n"
                                                           "TablePermission2=\nTablePermission3=GRANT SELECT TO c\n"),
         QStringLiteral("Table"), {QStringLiteral("Table a S")}, {}},
        {"any letter case and blanks around the commas",
         QStringLiteral("[TablePermissions]\nTablePermission1=grant delete,insert,select to bob\n"
                        "TablePermission2=Grant  update ,  Delete  tO  ann\n"),
         QStringLiteral("Table"), {QStringLiteral("Table bob DIS"), QStringLiteral("Table ann DU")}, {}},
        {"values of another form are skipped, later keys still read",
         QStringLiteral("[TablePermissions]\nTablePermission1=REVOKE SELECT TO a\nTablePermission2=GRANT SELECT ON x\n"
                        "TablePermission3=GRAN\nTablePermission4=GRANT SELECT TO ok\n"),
         QStringLiteral("Table"), {QStringLiteral("Table ok S")}, {}},
        {"function values are execute rows whatever they name",
         QStringLiteral("[FunctionPermissions]\nFunctionPermission1=GRANT SELECT TO a\nFunctionPermission2=GRANT TO b\n"
                        "FunctionPermission3=GRANT EXECUTE ON dbo.f TO c\n"),
         QStringLiteral("Function"), {QStringLiteral("Function a E"), QStringLiteral("Function b E"), QStringLiteral("Function c E")},
         {}},
        {"table values without a table right are skipped",
         QStringLiteral("[ViewPermissions]\nViewPermission1=GRANT EXECUTE TO a\nViewPermission2=GRANT SELECT ON x TO b\n"
                        "ViewPermission3=GRANT SELECT, UPDATE ON x TO c\n"),
         QStringLiteral("View"), {QStringLiteral("View c S")}, {}},
        {"grantees are cleaned; nothing left is skipped; duplicates stay",
         QStringLiteral("[ProcedurePermissions]\nProcedurePermission1=GRANT EXECUTE TO [sales team]\n"
                        "ProcedurePermission2=GRANT EXECUTE TO ---\nProcedurePermission3=GRANT EXECUTE TO salesteam\n"),
         QStringLiteral("Procedure"), {QStringLiteral("Procedure salesteam E"), QStringLiteral("Procedure salesteam E")}, {}},
        {"at most 50 keys are read", QStringLiteral("[ViewPermissions]\n") + fifty, QStringLiteral("View"), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessUI().Clear();
        ASSERT_TRUE(WriteFile(GetINIFilePath(), c.section.toUtf8()));
        std::unique_ptr<IPermissionTemplatesINI> permissions = Start();
        // The other kinds hold built-in rows at this point, so the list is narrowed to the kind
        // under test. The expression is anchored at the start and ends in a blank, so a grantee's
        // name cannot match.
        QStringList rows = Describe(Set(permissions)).filter(QRegularExpression(QLatin1Char('^') + c.kind + QLatin1Char(' ')));
        // This case is recognised by its name and checks the count and the last row in place of a
        // full list; renaming it in the table means changing it here too.
        if (QLatin1String(c.name) == QLatin1String("at most 50 keys are read")) {
            ASSERT_EQ(rows.size(), 50);
            EXPECT_EQ(rows.last(), QStringLiteral("View v50 S"));
        } else {
            EXPECT_EQ(rows, c.rows);
        }
        EXPECT_FALSE(Set(permissions).blnDirty());
        EXPECT_TRUE(Prompts().isEmpty());
        // Checked before any save: the start itself has already taken the key with the empty value
        // out of the file.
        if (QLatin1String(c.name) == QLatin1String("an empty value ends the section")) {
            EXPECT_FALSE(ReadFile(GetINIFilePath()).contains("TablePermission2"));
        }
        // Comparing the keys after a save shows what becomes of the entries behind a gap: with
        // keys 1, 2 and 4 in the file, key 4 is not read and is gone from the section afterwards.
        if (!c.savedKeys.isEmpty()) {
            SaveApplicationSettings(permissions.get());
            EXPECT_EQ(Section(c.kind + QStringLiteral("Permissions")), c.savedKeys);
        }
        // The kinds without a section take their built-in rows.
        const QStringList others = Describe(Set(permissions)).filter(QRegularExpression(QStringLiteral("^(Function|Procedure) ")));
        // Skipped when the case itself is about functions or procedures, as their rows then come
        // from the file. Otherwise the first four built-in rows, two of each kind, must be there.
        if (c.kind != QLatin1String("Function") && c.kind != QLatin1String("Procedure")) {
            EXPECT_EQ(others, BuiltInRows().mid(0, 4));
        }
        // The set and the file are both dropped, so the next case starts from its own text alone.
        permissions.reset();
        QFile::remove(GetINIFilePath());
    }
}

TEST_F(PermissionSettingsTest, FiftyRowsAreWrittenAndReadBackWhole)
{
    std::unique_ptr<IPermissionTemplatesINI> permissions = Start();
    CDatabaseSchemaPermissions& set = Set(permissions);
    // The built-in dbo and public rows take positions 1 and 2, so 48 more fill the kind to its
    // limit of 50 and the number in each name equals its position.
    for (int i = 3; i <= 50; ++i)
        ASSERT_TRUE(AddRow(set, PermissionKind::Table, QStringLiteral("t%1").arg(i)));
    SaveApplicationSettings(permissions.get());
    const QStringList keys = Section(QStringLiteral("TablePermissions"));
    // An assertion that stops the test, because taking the last key of an empty list below would
    // not be valid.
    ASSERT_EQ(keys.size(), 50);
    // Two-digit numbers are written without padding. The added rows lack delete, which is the
    // state a new table row starts in.
    EXPECT_EQ(keys.last(), QStringLiteral("TablePermission50=GRANT INSERT, SELECT, UPDATE TO t50"));
    const QStringList saved = Describe(set);
    permissions = Start();
    EXPECT_EQ(Describe(Set(permissions)), saved);
}

// ---- Grantee cleaning on every way in ---------------------------------------------------

TEST_F(PermissionSettingsTest, TheGranteeIsCleanedOnEveryWayIn)
{
    // Mixes brackets, a blank, a dot and a hyphen, which cleaning removes, with letters and a
    // digit, which it keeps in order and letter case.
    const QString typed = QStringLiteral("[Sales Team].-1");
    const QString clean = QStringLiteral("SalesTeam1");

    // The row dialog.
    CDatabaseSchemaPermissions fromDialog;
    ASSERT_TRUE(AddRow(fromDialog, PermissionKind::View, typed));
    EXPECT_EQ(fromDialog.udtViewPermission(1).strTo, clean);

    // The document file.
    CDatabaseSchemaPermissions fromDocument;
    // The typed name has no markup characters, so it can go into the row text as it is.
    ASSERT_TRUE(LoadText(fromDocument, Element(QStringLiteral("<ViewPermissions>")
                                               + RowXML(QStringLiteral("ViewPermission"), {{"strTo", typed}})
                                               + QStringLiteral("</ViewPermissions>"))));
    EXPECT_EQ(fromDocument.udtViewPermission(1).strTo, clean);

    // The settings file.
    ASSERT_TRUE(WriteFile(GetINIFilePath(), QStringLiteral("[ViewPermissions]\nViewPermission1=GRANT SELECT TO %1\n")
                                                .arg(typed)
                                                .toUtf8()));
    std::unique_ptr<IPermissionTemplatesINI> permissions = Start();
    // The same result as by the other two ways, so a grantee does not change its spelling when it
    // moves between dialog, document and settings.
    EXPECT_EQ(Set(permissions).udtViewPermission(1).strTo, clean);

    // The built-in rows are constants that need no cleaning.
    CDatabaseSchemaPermissions builtIn;
    builtIn.LoadDefaultPermissions();
    for (PermissionKind kind : AllPermissionKinds) {
        // Positions run from 1 to the count inclusive.
        for (int32_t i = 1; i <= builtIn.lngPermissionsCount(kind); ++i) {
            // A copy that validation may alter, as it cleans the grantee in place. Comparing it
            // with the untouched copy shows that a built-in row passes unchanged and not merely
            // that it is accepted.
            udtObjectPermission row = builtIn.udtPermission(kind, i);
            const udtObjectPermission before = row;
            EXPECT_TRUE(CDatabaseSchemaPermissions::ValidatePermission(row));
            EXPECT_EQ(row, before);
        }
    }
    // Cleaning a name that still has something left is silent on all the ways tried here; a prompt
    // is raised for a document row when nothing remains.
    EXPECT_TRUE(Prompts().isEmpty());
}
