// The document's SQL texts: one statement list per kind from ID lists (with
// table columns aligned over a whole list), GRANTs from the permission
// templates, the dependants of a set of tables, the Copy SQL text of the
// selection, one object's SQL and the INSERT templates, the clipboard
// commands over the real clipboard, and the generation run's seam.

#include "CClipboard.h"
#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaSQLInternal.h"
#include "DocumentTestFixture.h"
#include "ISQLGenerator.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"

#include <functional>

namespace {

using textconstants::CRLF;

// Appends the values to what NewLongArray() returns, so the first ID stands at index 1, where the
// document's passes start reading. A bare vector of the values would lose its first ID.
std::vector<int32_t> IDs(std::initializer_list<int32_t> values)
{
    std::vector<int32_t> list = NewLongArray();
    list.insert(list.end(), values);
    return list;
}

// The counterpart of IDs for texts: the values follow the element NewStringArray() starts with.
// Two statements therefore give an upper bound of 2, and an output list compares equal only if it
// was also started by NewStringArray().
QStringList Statements(std::initializer_list<QString> values)
{
    QStringList list = NewStringArray();
    for (const QString& value : values)
        list.append(value);
    return list;
}

// Gives a statement the ending it has in the Copy SQL text: a line break, GO on its own line, then
// an empty line. The next section header or statement follows directly.
QString GoAfter(const QString& statement)
{
    return statement + CRLF + QStringLiteral("GO") + CRLF + CRLF;
}

// Reads the log file anew on each call, so a test sees what was written up to that moment. Look
// for a phrase in it rather than comparing the whole text.
QString LogText()
{
    return QString::fromUtf8(testsupport::ReadFile(GetLogFilePath()));
}

// A generator that records its run and answers as told.
struct RecordingGenerator : ISQLGenerator {
    // What a run saw, copied at the time, because the document changes the pointer and its
    // drop-all flag again once the run is over. The pointer starts at -1, so a generator that did
    // not run cannot pass for one that ran under a real pointer.
    struct Record {
        int runs = 0;
        int clears = 0;
        bool selectedOnly = false;
        bool dropAllIn = false;
        CDatabaseSchema* document = nullptr;
        int pointerDuringRun = -1;
    };
    // Static, because the factory makes the generator objects and the test holds none of them. The
    // values outlive a test, so a test that uses them has to set them first.
    static Record record;
    static bool answer;
    static bool dropAllOut;

    // Notes the incoming arguments before it touches dropAll, which is passed by reference and
    // serves as input and output. Swapping the two steps would record the scripted answer instead
    // of the document's flag.
    bool GenerateSQL(CDatabaseSchema& document, bool selectedObjectsOnly, bool& dropAll) override
    {
        ++record.runs;
        record.document = &document;
        record.selectedOnly = selectedObjectsOnly;
        record.dropAllIn = dropAll;
        // Has to be read in here: by the time the document's GenerateSQL returns, the pointer is
        // back to the default.
        record.pointerDuringRun = HeadlessUI().mousePointer;
        dropAll = dropAllOut;
        return answer;
    }
    // Counted apart from the runs, so a test can check that one run is followed by one clean-up,
    // also when the run answers false.
    void Clear() override { ++record.clears; }
};
RecordingGenerator::Record RecordingGenerator::record;
bool RecordingGenerator::answer = true;
bool RecordingGenerator::dropAllOut = false;

// Gives each test a document that already holds one object of every kind, with empty records of
// status texts and message boxes. Tests compare an object's own GenerateSQL with what the
// document's passes return, so they check selection, order and framing rather than the SQL of one
// object.
class DocumentSQLTest : public DocumentTest {
protected:
    void SetUp() override
    {
        // The base makes the document that AddEveryKind fills, so it has to come first.
        DocumentTest::SetUp();
        made = AddEveryKind();
        // The type is used by a column, so the Copy SQL text carries it
        // and its rule.
        udtColumnProperties amount = Column(QStringLiteral("Balance"), QStringLiteral("Amount"));
        // Without this column no table would use the type Amount, and the sections Rules and Types
        // would be missing from the expected Copy SQL text.
        ASSERT_TRUE(made.customers->AddColumnSilently(amount, QString(), false, false));
        // Building the objects may leave texts behind. The tests compare the whole list of status
        // texts, so it has to start empty.
        ui().statusTexts.clear();
        ui().messageBoxes.clear();
    }

    // Passing false keeps what is already selected, so the tables add up, and the order of the
    // arguments becomes the selection order that several tests rely on.
    void SelectTables(std::initializer_list<CTable*> tables)
    {
        for (CTable* table : tables)
            dbs->SelectTable(table->lngTableID(), false);
    }

    QStringList StatusTexts() const { return HeadlessUI().statusTexts; }

    // Borrowed pointers: the document owns the objects, so these are good only while it lives and
    // still holds them.
    EveryKind made;
};

// ---- One kind's pass -------------------------------------------------------------------

TEST_F(DocumentSQLTest, EveryKindsPassGivesTheStatementsOfTheIDsFoundInListOrderWithItsStatusTexts)
{
    // One row per kind. The statement is a function and not a text, so it is asked from the object
    // when its row is run, next to the pass it is compared with.
    struct Case {
        const char* statusText;
        int32_t id;
        std::function<QString()> statement;
        std::function<void(const std::vector<int32_t>&, QStringList&)> pass;
    };
    CDatabaseSchema& d = *dbs;
    const Case cases[] = {
        {"Generating Check Constraint SQL", made.check->lngCheckConstraintID(), [&] { return made.check->GenerateSQL(); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetCheckConstraintsSQL(d, ids, out); }},
        {"Generating Foreign Key SQL", made.key->lngForeignKeyID(), [&] { return made.key->GenerateSQL(); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetForeignKeysSQL(d, ids, out); }},
        {"Generating Function SQL", made.function->lngFunctionID(), [&] { return made.function->GenerateSQL(); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetFunctionsSQL(d, ids, out); }},
        {"Generating Index SQL", made.index->lngIndexID(), [&] { return made.index->GenerateSQL(); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetIndexesSQL(d, ids, out); }},
        {"Generating Rule SQL", made.rule->lngRuleID(), [&] { return made.rule->GenerateSQL(); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetRulesSQL(d, ids, out); }},
        {"Generating Stored Procedure SQL", made.procedure->lngStoredProcedureID(),
         [&] { return made.procedure->GenerateSQL(); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetStoredProceduresSQL(d, ids, out); }},
        {"Generating Trigger SQL", made.trigger->lngTriggerID(), [&] { return made.trigger->GenerateSQL(); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetTriggersSQL(d, ids, out); }},
        {"Generating Type SQL", made.type->lngTypeID(), [&] { return made.type->GenerateSQL(); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetTypesSQL(d, ids, out); }},
        {"Generating Unique Constraint SQL", made.constraint->lngUniqueConstraintID(),
         [&] { return made.constraint->GenerateSQL(); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetUniqueConstraintsSQL(d, ids, out); }},
        {"Generating View SQL", made.view->lngViewID(), [&] { return made.view->GenerateSQL(true); },
         [&](const auto& ids, auto& out) { DocumentSQL::GetViewsSQL(d, ids, out); }},
        {"Generating Table SQL", made.orders->lngTableID(),
         [&] {
             // Starting both widths at 0 lets the table pad to its own columns. That fits here
             // because the list names a single table, though twice.
             int32_t name = 0;
             int32_t type = 0;
             return made.orders->GenerateSQL(name, type);
         },
         [&](const auto& ids, auto& out) { d.GetTablesSQL(ids, out); }},
    };
    // The customers' ID names an object of another kind in every list but
    // the tables', where the view's ID does.
    for (const Case& c : cases) {
        const QString status = QString::fromLatin1(c.statusText);
        SCOPED_TRACE(status.toStdString());
        ui().statusTexts.clear();
        // An ID that exists in the document but belongs to another kind. This is stricter than an
        // unknown number: a pass has to look in its own collection and not just ask whether the ID
        // is in use.
        const int32_t otherKind = status.contains(QLatin1String("Table")) ? made.view->lngViewID()
                                                                          : made.customers->lngTableID();
        // Old content that has to be gone afterwards: these passes replace the output list, unlike
        // the single-object and dependant operations, which append.
        QStringList out = Statements({QStringLiteral("stale")});
        // Three entries with the wrong kind in the middle and the first ID repeated. The expected
        // result is two equal statements, so an ID not found is skipped and a duplicate is not
        // merged.
        c.pass(IDs({c.id, otherKind, c.id}), out);
        const QString statement = c.statement();
        // Guards the comparison below: if the object gave an empty text, a pass that yields empty
        // statements would go unnoticed.
        ASSERT_FALSE(statement.isEmpty());
        EXPECT_EQ(out, Statements({statement, statement}));
        // The pass first announces 0%, then one step per list entry, then a closing 100%. With
        // three entries the steps are 1/3 = 33%, 2/3 = 67% and 3/3 = 100%, and the skipped ID
        // still counts as the 67% step.
        QStringList expected = {status + QStringLiteral(" 0%")};
        // Tables need a pass of their own over the whole list to find the widest columns before
        // the first statement can be written, so its three steps come between 0% and 33%.
        if (status.contains(QLatin1String("Table")))
            expected += {QStringLiteral("Calculating Table Column Widths 33%"),
                         QStringLiteral("Calculating Table Column Widths 67%"),
                         QStringLiteral("Calculating Table Column Widths 100%")};
        // The 100% at the end appears twice on purpose: once for the third entry and once as the
        // closing text.
        expected += {status + QStringLiteral(" 33%"), status + QStringLiteral(" 67%"), status + QStringLiteral(" 100%"),
                     status + QStringLiteral(" 100%")};
        EXPECT_EQ(StatusTexts(), expected);

        // An empty list empties the output and shows nothing.
        ui().statusTexts.clear();
        // The output still holds the two statements of the call above, so this also shows that an
        // empty list clears it instead of returning early with old content.
        c.pass(NewLongArray(), out);
        EXPECT_EQ(out, NewStringArray());
        EXPECT_TRUE(StatusTexts().isEmpty());
    }
}

// Alignment is a property of the list and not of the table: the same table gives different text
// depending on which others are asked for with it.
TEST_F(DocumentSQLTest, TablesOfOneListShareTheWidestColumnNameAndDataType)
{
    // The two tables are made to disagree: this one has the short name and the long data type, the
    // next one the long name and the short type. Neither can supply both maxima alone.
    CTable* narrowNames = AddTable(QStringLiteral("Narrow"), {{QStringLiteral("A"), QStringLiteral("VarChar")}});
    CTable* wideNames =
        AddTable(QStringLiteral("Wide"), {{QStringLiteral("AVeryLongColumnNameIndeed"), QStringLiteral("Bit")}});
    int32_t narrowName = 0, narrowType = 0, wideName = 0, wideType = 0;
    narrowNames->GetColumnMaximumStringLengths(narrowName, narrowType);
    wideNames->GetColumnMaximumStringLengths(wideName, wideType);
    // Checks that the tables really differ in both directions. If one table were widest in both,
    // the test could not tell shared widths from that table's own.
    ASSERT_LT(narrowName, wideName);
    ASSERT_GT(narrowType, wideType);

    QStringList out;
    // The unknown ID in the middle adds neither a statement nor a width; the tables on both sides
    // of it are still aligned with each other.
    dbs->GetTablesSQL(IDs({narrowNames->lngTableID(), 999999, wideNames->lngTableID()}), out);
    // The shared widths are put together by hand, the name width from one table and the type width
    // from the other, and both tables are then generated with the same pair.
    int32_t name = wideName;
    int32_t type = narrowType;
    const QString narrowShared = narrowNames->GenerateSQL(name, type);
    const QString wideShared = wideNames->GenerateSQL(name, type);
    EXPECT_EQ(out, Statements({narrowShared, wideShared}));

    // Asked alone, a table pads to its own widths.
    dbs->GetTablesSQL(IDs({narrowNames->lngTableID()}), out);
    // Reset, because GenerateSQL takes these by reference and the values left from above would pad
    // the table to the shared widths again.
    name = 0;
    type = 0;
    const QString narrowOwn = narrowNames->GenerateSQL(name, type);
    EXPECT_EQ(out, Statements({narrowOwn}));
    // Shows that the widths do change the text; without this the equalities above could hold with
    // no padding at all.
    EXPECT_NE(narrowOwn, narrowShared);
    EXPECT_EQ(DocumentSQL::GetTableSQL(*dbs, narrowNames->lngTableID(), false), narrowOwn);
}

TEST_F(DocumentSQLTest, GetSQLFillsElevenListsInKindOrderAndEmptiesThoseWithoutIDs)
{
    // The positions follow the order of the ID lists: 0 check constraints, 1 foreign keys, 2
    // functions, 3 indexes, 4 rules, 5 stored procedures, 6 tables, 7 triggers, 8 types, 9 unique
    // constraints, 10 views. Lists of equal type are easy to swap in this call, and the checks
    // below would show it.
    std::array<QStringList, 11> out;
    for (QStringList& list : out)
        list = Statements({QStringLiteral("stale")});
    dbs->GetSQL(IDs({made.check->lngCheckConstraintID()}), IDs({made.key->lngForeignKeyID()}), NewLongArray(),
                IDs({made.index->lngIndexID()}), IDs({made.rule->lngRuleID()}), NewLongArray(),
                IDs({made.orders->lngTableID(), made.customers->lngTableID()}), IDs({made.trigger->lngTriggerID()}),
                IDs({made.type->lngTypeID()}), NewLongArray(), IDs({made.view->lngViewID()}), out[0], out[1], out[2],
                out[3], out[4], out[5], out[6], out[7], out[8], out[9], out[10]);
    // Taken from the table pass over the same two IDs in the same order, because the column widths
    // depend on the whole list and two separate GenerateSQL calls could pad differently.
    QStringList tables;
    dbs->GetTablesSQL(IDs({made.orders->lngTableID(), made.customers->lngTableID()}), tables);
    EXPECT_EQ(out[0], Statements({made.check->GenerateSQL()}));
    EXPECT_EQ(out[1], Statements({made.key->GenerateSQL()}));
    EXPECT_EQ(out[2], NewStringArray());
    EXPECT_EQ(out[3], Statements({made.index->GenerateSQL()}));
    EXPECT_EQ(out[4], Statements({made.rule->GenerateSQL()}));
    EXPECT_EQ(out[5], NewStringArray());
    EXPECT_EQ(out[6], tables);
    // Two tables give an upper bound of 2, as the statements count from index 1.
    EXPECT_EQ(UBound(out[6]), 2);
    EXPECT_EQ(out[7], Statements({made.trigger->GenerateSQL()}));
    EXPECT_EQ(out[8], Statements({made.type->GenerateSQL()}));
    EXPECT_EQ(out[9], NewStringArray());
    EXPECT_EQ(out[10], Statements({made.view->GenerateSQL(true)}));
}

// ---- GRANT statements ----------------------------------------------------------------------

TEST_F(DocumentSQLTest, GrantsAreEveryTemplateRowForEachObjectInIDOrderAndOnlyForFlaggedKinds)
{
    // The templates differ per kind: two function rows, no procedure row, and table and view rows
    // with some rights turned off. A right that a row does not mention counts as granted, which is
    // why the clerk's row, naming only blnDelete, gives INSERT, SELECT and UPDATE.
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(QStringLiteral(
        "<DatabaseSchemaPermissions>"
        "<FunctionPermissions><FunctionPermission><strTo>dbo</strTo></FunctionPermission>"
        "<FunctionPermission><strTo>report</strTo></FunctionPermission></FunctionPermissions>"
        "<StoredProcedurePermissions/>"
        "<TablePermissions><TablePermission><strTo>clerk</strTo><blnDelete>False</blnDelete></TablePermission>"
        "</TablePermissions>"
        "<ViewPermissions><ViewPermission><strTo>reader</strTo><blnDelete>False</blnDelete><blnInsert>False</blnInsert>"
        "<blnUpdate>False</blnUpdate></ViewPermission></ViewPermissions>"
        "</DatabaseSchemaPermissions>")));
    ASSERT_TRUE(dbs->clsDatabaseSchemaPermissions()->LoadPermissionsFromXMLNode(xml.doc().document_element()));
    // A table-valued function whose text has "RETURNS int" inside a comment ahead of the real
    // RETURNS TABLE. Telling the kind by the first RETURNS in the raw text would give EXECUTE
    // instead of the expected SELECT.
    auto second = std::make_unique<CFunction>();
    CFunction* other = second.get();
    other->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
    dbs->Append(std::move(second));
    other->setUdtFunctionProperties({QStringLiteral("Total"), QStringLiteral("sales"), QStringLiteral("CREATE FUNCTION sales.Total() /* RETURNS int */ RETURNS TABLE AS RETURN (SELECT 1 AS One)")});

    QStringList functions = Statements({QStringLiteral("stale")});
    QStringList procedures = Statements({QStringLiteral("stale")});
    QStringList tables = Statements({QStringLiteral("stale")});
    QStringList views = Statements({QStringLiteral("stale")});
    const int32_t first = made.function->lngFunctionID();
    // The four flags go with the four ID lists in the same order: functions, procedures, tables,
    // views. The tables flag is off although an ID is given, so their list has to end empty. The
    // repeated function ID has to give its GRANT twice.
    dbs->GetPermissionSQL(true, true, false, true, IDs({first, other->lngFunctionID(), first}),
                          IDs({made.procedure->lngStoredProcedureID()}), IDs({made.orders->lngTableID()}),
                          IDs({made.view->lngViewID()}), functions, procedures, tables, views);
    const QString grant = QStringLiteral("GRANT EXECUTE") + CRLF + QStringLiteral("ON ");
    // No GRANT to dbo; the table-valued function, told by its CREATE text,
    // is granted SELECT.
    EXPECT_EQ(functions, Statements({grant + QStringLiteral("OrderCount TO report"),
                                     QStringLiteral("GRANT SELECT") + CRLF + QStringLiteral("ON sales.Total TO report"),
                                     grant + QStringLiteral("OrderCount TO report")}));
    EXPECT_EQ(procedures, NewStringArray());   // no template rows
    EXPECT_EQ(tables, NewStringArray());       // flag off
    EXPECT_EQ(views, Statements({QStringLiteral("GRANT SELECT") + CRLF + QStringLiteral("ON ")
                                 + made.view->SQLViewNameWithOwner() + QStringLiteral(" TO reader")}));

    // The single-object operations append; an unknown ID adds nothing.
    DocumentSQL::GetTablePermissionSQL(*dbs, made.orders->lngTableID(), tables);
    // The list keeps its one statement from the call above, so the comparison below covers both
    // appending and the ID that is not found.
    DocumentSQL::GetTablePermissionSQL(*dbs, 999999, tables);
    // Rights stand in one GRANT, separated by commas; the row turned off DELETE and left the other
    // three.
    EXPECT_EQ(tables, Statements({QStringLiteral("GRANT INSERT, SELECT, UPDATE") + CRLF + QStringLiteral("ON ")
                                  + made.orders->SQLTableNameWithOwner() + QStringLiteral(" TO clerk")}));
}

// ---- Dependants of a set of tables -------------------------------------------------------------

TEST_F(DocumentSQLTest, DependantsAreTakenOnlyForListedParentsInCollectionOrder)
{
    // Several cases below turn on which of these two IDs is listed, so they are kept under short
    // names.
    const int32_t customers = made.customers->lngTableID();
    const int32_t orders = made.orders->lngTableID();
    // A key from Orders to itself counts with Orders alone.
    auto selfKey = std::make_unique<CForeignKey>();
    // Taken before the move, since the unique_ptr is empty once the document has the key.
    CForeignKey* self = selfKey.get();
    self->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(selfKey));
    ASSERT_TRUE(self->AddForeignKeySilently(orders, orders));
    // A second trigger, on the view.
    auto viewTrigger = std::make_unique<CTrigger>();
    CTrigger* onView = viewTrigger.get();
    onView->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(viewTrigger));
    // The parent of a trigger may be a view, so the view's ID goes where a table's ID goes for the
    // other trigger.
    ASSERT_TRUE(onView->AddTriggerSilently(made.view->lngViewID()));

    struct Case {
        const char* name;
        std::vector<int32_t> tables;
        std::function<void(const std::vector<int32_t>&, QStringList&)> pass;
        QStringList expected;
    };
    CDatabaseSchema& d = *dbs;
    // A foreign key is taken only if both its ends are listed. With Orders alone the key to
    // Customers drops out and the key from Orders to itself stays; with Customers alone neither
    // qualifies. In the first case the IDs are listed as Orders, Customers, yet the result follows
    // the order in which the keys joined the document.
    const Case cases[] = {
        {"keys, both tables", IDs({orders, customers}),
         [&](const auto& ids, auto& out) { DocumentSQL::GetTableForeignKeySQL(d, ids, out); },
         Statements({made.key->GenerateSQL(), self->GenerateSQL()})},
        {"keys, child only", IDs({orders}),
         [&](const auto& ids, auto& out) { DocumentSQL::GetTableForeignKeySQL(d, ids, out); },
         Statements({self->GenerateSQL()})},
        {"keys, parent only", IDs({customers}),
         [&](const auto& ids, auto& out) { DocumentSQL::GetTableForeignKeySQL(d, ids, out); }, NewStringArray()},
        {"unique constraints", IDs({customers}),
         [&](const auto& ids, auto& out) { DocumentSQL::GetTableUniqueConstraintSQL(d, ids, out); },
         Statements({made.constraint->GenerateSQL()})},
        {"indexes of another table", IDs({customers}),
         [&](const auto& ids, auto& out) { DocumentSQL::GetTableIndexSQL(d, ids, out); }, NewStringArray()},
        {"indexes", IDs({orders}), [&](const auto& ids, auto& out) { DocumentSQL::GetTableIndexSQL(d, ids, out); },
         Statements({made.index->GenerateSQL()})},
        {"triggers of tables, then of views", IDs({customers}),
         [&](const auto& ids, auto& out) {
             // Three calls on one list: each adds to what the call before it left, and the empty
             // ID list at the end adds nothing.
             DocumentSQL::GetTableViewTriggerSQL(d, ids, out);
             DocumentSQL::GetTableViewTriggerSQL(d, IDs({made.view->lngViewID()}), out);
             DocumentSQL::GetTableViewTriggerSQL(d, NewLongArray(), out);
         },
         Statements({made.trigger->GenerateSQL(), onView->GenerateSQL()})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A statement already in the list has to survive, because these operations append so that
        // a caller can gather several kinds or parents in one list.
        QStringList out = Statements({QStringLiteral("kept")});
        c.pass(c.tables, out);
        QStringList expected = Statements({QStringLiteral("kept")});
        // Leaves out the element at index 0 that Statements puts into every list; the expected
        // list already has one from the line above.
        expected += c.expected.mid(1);
        EXPECT_EQ(out, expected);
    }
    // The constraint was loaded from a file text that names its table only as Orders, so the link
    // to the table is checked before its statement is looked for.
    ASSERT_EQ(made.check->lngParentTableID(), orders);
    QStringList checks = NewStringArray();
    DocumentSQL::GetTableCheckConstraintSQL(*dbs, IDs({orders}), checks);
    EXPECT_EQ(checks, Statements({made.check->GenerateSQL()}));
}

// ---- The Copy SQL text ----------------------------------------------------------------------------

TEST_F(DocumentSQLTest, CopySQLTextHoldsTheSelectionsSectionsInOrderWithGOLines)
{
    // With nothing selected the text is empty, without a single section header.
    EXPECT_EQ(dbs->GetSelectedObjectsSQL(), QString());

    // Selection order Orders, Customers; the tables section follows it.
    SelectTables({made.orders, made.customers});
    dbs->SelectView(made.view->lngViewID(), false);
    // Both calls work on the same two variables, so the widths gather over the two tables, as they
    // do in the document's own pass over the selection.
    int32_t name = 0;
    int32_t type = 0;
    made.orders->GetColumnMaximumStringLengths(name, type);
    made.customers->GetColumnMaximumStringLengths(name, type);
    const QString ordersText = made.orders->GenerateSQL(name, type);
    const QString customersText = made.customers->GenerateSQL(name, type);

    // The order lets the script run from top to bottom: a rule before the type bound to it, types
    // before the tables that use them, tables before their constraints and indexes, unique
    // constraints before foreign keys that may refer to them, and triggers after the views they
    // may sit on.
    const QString expected = BuildSQLSectionHeader(QStringLiteral("Rules")) + GoAfter(made.rule->GenerateSQL())
                             + BuildSQLSectionHeader(QStringLiteral("Types")) + GoAfter(made.type->GenerateSQL())
                             + BuildSQLSectionHeader(QStringLiteral("Tables")) + GoAfter(ordersText)
                             + GoAfter(customersText) + BuildSQLSectionHeader(QStringLiteral("Check Constraints"))
                             + GoAfter(made.check->GenerateSQL())
                             + BuildSQLSectionHeader(QStringLiteral("Unique Constraints"))
                             + GoAfter(made.constraint->GenerateSQL())
                             + BuildSQLSectionHeader(QStringLiteral("Foreign Keys")) + GoAfter(made.key->GenerateSQL())
                             + BuildSQLSectionHeader(QStringLiteral("Indexes")) + GoAfter(made.index->GenerateSQL())
                             + BuildSQLSectionHeader(QStringLiteral("Views")) + GoAfter(made.view->GenerateSQL(true))
                             + BuildSQLSectionHeader(QStringLiteral("Triggers"))
                             + GoAfter(made.trigger->GenerateSQL());
    EXPECT_EQ(dbs->GetSelectedObjectsSQL(), expected);

    // Views alone: their section and their triggers' only.
    dbs->DeselectAllObjects(false, false, false);
    dbs->SelectView(made.view->lngViewID(), false);
    // The view here has no trigger, so no Triggers header appears either: a section without
    // statements leaves no header. The trigger on Customers stays out because that table is no
    // longer selected.
    EXPECT_EQ(dbs->GetSelectedObjectsSQL(),
              BuildSQLSectionHeader(QStringLiteral("Views")) + GoAfter(made.view->GenerateSQL(true)));
}

TEST_F(DocumentSQLTest, EachUsedTypeAndBoundRuleComesOnceInFirstUseOrder)
{
    // A second type bound to the same rule, used by Orders; Amount is used
    // by both tables.
    XMLDocument xml;
    // Shares the rule Positive with Amount, so the rule is reached through two types and has to be
    // listed once.
    ASSERT_TRUE(xml.LoadXML(QStringLiteral(
        "<Types><Type><strRootName>Price</strRootName><strOwner>dbo</strOwner>"
        "<strPhysicalStorageType>Money</strPhysicalStorageType><strSize>NotApplicable</strSize>"
        "<strBindToRule>Positive</strBindToRule><blnNullable>False</blnNullable><blnFutureOnly>False</blnFutureOnly>"
        "</Type></Types>")));
    dbs->LoadAllTypes(xml.doc().first_child(), QStringLiteral("Loading"));
    // Loading appends to the types and they count from 1, so the new one is at the index equal to
    // the count. The check that follows makes sure of it.
    CType* price = dbs->clsType(dbs->lngTypeCount());
    ASSERT_EQ(price->strTypeName(), QStringLiteral("Price"));
    // Orders gets Price before Amount. Going by the document's order, Customers brings Amount
    // first and Orders then adds Price; going by the selection, Price would come first. The
    // expected order tells the two apart.
    for (const char* column : {"Price", "Amount"}) {
        udtColumnProperties record = Column(QString::fromLatin1(column) + QStringLiteral("Column"),
                                            QString::fromLatin1(column));
        ASSERT_TRUE(made.orders->AddColumnSilently(record, QString(), false, false));
    }
    // Selection order puts Orders first, but the document's table order
    // (Customers first) decides.
    SelectTables({made.orders, made.customers});
    QStringList rules = NewStringArray();
    QStringList types = NewStringArray();
    DocumentSQL::GetSelectedTableRuleAndTypeSQL(*dbs, rules, types);
    EXPECT_EQ(rules, Statements({made.rule->GenerateSQL()}));
    EXPECT_EQ(types, Statements({made.type->GenerateSQL(), price->GenerateSQL()}));
}

TEST_F(DocumentSQLTest, OneObjectsSQLByKindCodeWithItsBanner)
{
    dbs->setStrBeforeScript(1, QStringLiteral("PRINT 'before'"));
    dbs->setStrAfterScript(1, QStringLiteral("PRINT 'after'"));
    // The table's text is made while the array is built, with widths starting at 0, which matches
    // a table asked for alone.
    int32_t name = 0;
    int32_t type = 0;
    struct Case {
        int32_t kind;
        int32_t id;
        QString title;
        QString text;
    };
    const Case cases[] = {
        {enuSchemaObjectCheckConstraint, made.check->lngCheckConstraintID(), QStringLiteral("Check Constraints"),
         made.check->GenerateSQL()},
        {enuSchemaObjectForeignKey, made.key->lngForeignKeyID(), QStringLiteral("Foreign Keys"), made.key->GenerateSQL()},
        {enuSchemaObjectFunction, made.function->lngFunctionID(), QStringLiteral("Functions"),
         made.function->GenerateSQL()},
        {enuSchemaObjectIndex, made.index->lngIndexID(), QStringLiteral("Indexes"), made.index->GenerateSQL()},
        {enuSchemaObjectRule, made.rule->lngRuleID(), QStringLiteral("Rules"), made.rule->GenerateSQL()},
        {enuSchemaObjectStoredProcedure, made.procedure->lngStoredProcedureID(), QStringLiteral("Stored Procedures"),
         made.procedure->GenerateSQL()},
        {enuSchemaObjectTable, made.orders->lngTableID(), QStringLiteral("Tables"), made.orders->GenerateSQL(name, type)},
        {enuSchemaObjectTrigger, made.trigger->lngTriggerID(), QStringLiteral("Triggers"), made.trigger->GenerateSQL()},
        {enuSchemaObjectUniqueConstraint, made.constraint->lngUniqueConstraintID(), QStringLiteral("Unique Constraints"),
         made.constraint->GenerateSQL()},
        {enuSchemaObjectType, made.type->lngTypeID(), QStringLiteral("Types"), made.type->GenerateSQL()},
        {enuSchemaObjectView, made.view->lngViewID(), QStringLiteral("Views"), made.view->GenerateSQL(true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The banner is put in front and nothing else changes: no GO line is added, unlike in the
        // Copy SQL text.
        EXPECT_EQ(DocumentSQL::GetSchemaObjectSQL(*dbs, c.kind, c.id, true), BuildSQLSectionHeader(c.title) + c.text);
        EXPECT_EQ(DocumentSQL::GetSchemaObjectSQL(*dbs, c.kind, c.id, false), c.text);
        // An ID of another kind gives nothing, banner included.
        EXPECT_EQ(DocumentSQL::GetSchemaObjectSQL(*dbs, c.kind, made.comment->lngCommentID(), true), QString());
    }
    // The script kinds have no object ID, so 0 is passed, and the result is the text of all pages
    // joined. The banner flag is true here and false for the after script; both equal the page
    // text as it is.
    EXPECT_EQ(DocumentSQL::GetSchemaObjectSQL(*dbs, enuSchemaObjectBeforeScript, 0, true),
              dbs->GetAllBeforeScriptPages(true));
    EXPECT_EQ(DocumentSQL::GetSchemaObjectSQL(*dbs, enuSchemaObjectAfterScript, 0, false),
              dbs->GetAllAfterScriptPages(true));
    EXPECT_TRUE(dbs->GetAllAfterScriptPages(true).contains(QLatin1String("GO")));

    // Separates two cases that both return an empty text: a comment has no SQL and is passed over
    // silently, while a kind the method does not know is reported in a message box.
    ui().messageBoxes.clear();
    EXPECT_EQ(DocumentSQL::GetSchemaObjectSQL(*dbs, enuSchemaObjectComment, made.comment->lngCommentID(), true),
              QString());
    EXPECT_TRUE(Prompts().isEmpty());
    EXPECT_EQ(DocumentSQL::GetSchemaObjectSQL(*dbs, enuSchemaObjectSchemaProperties, 0, true), QString());
    // Has to stop the test on failure, because first() on an empty list is not allowed.
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(Prompts().first().startsWith(QLatin1String("CDatabaseSchema::GetSchemaObjectSQL().  Error: ")));
    EXPECT_TRUE(Prompts().first().endsWith(CRLF + QStringLiteral("Unknown Object Type: 9")));
}

TEST_F(DocumentSQLTest, InsertTemplatesOfTheSelectedTablesInSelectionOrder)
{
    EXPECT_EQ(DocumentSQL::GetSelectedTableInsertStatements(*dbs), QString());
    // Orders first here and in the result: the templates follow the selection order, whereas the
    // types and rules follow the document's table order. The selected view adds nothing.
    SelectTables({made.orders, made.customers});
    dbs->SelectView(made.view->lngViewID(), false);
    // Follows every template, the last one included, so templates are set apart by an empty line.
    const QString blank = CRLF + CRLF;
    EXPECT_EQ(DocumentSQL::GetSelectedTableInsertStatements(*dbs), made.orders->GenerateInsertStatment(true) + blank
                                                           + made.customers->GenerateInsertStatment(true) + blank);
}

// ---- The clipboard commands ---------------------------------------------------------------------------

TEST_F(DocumentSQLTest, CopySQLAndCopyInsertStatementGoThroughTheClipboard)
{
    // Puts a text on the clipboard first; otherwise an empty clipboard would not show that CopySQL
    // had written to it.
    ASSERT_TRUE(CClipboard::SetText(QStringLiteral("left over")));
    dbs->CopySQL();   // nothing selected: the clipboard ends empty
    EXPECT_EQ(CClipboard::GetText(), QString());

    // Only blanks are trimmed: the line breaks around the text stay, so the
    // text pasted into the middle of a script keeps its lines apart.
    SelectTables({made.orders});
    dbs->CopySQL();
    EXPECT_EQ(CClipboard::GetText(), TrimBlanks(dbs->GetSelectedObjectsSQL()));
    // The section header itself begins with a line break, and that break is what a full trim would
    // take away.
    EXPECT_TRUE(CClipboard::GetText().startsWith(CRLF + QStringLiteral("-- ")));
    EXPECT_TRUE(CClipboard::GetText().endsWith(CRLF));

    // With a table ID the template of that table alone, the selection kept.
    dbs->SelectView(made.view->lngViewID(), false);
    // A view and a comment join the selected table, so that the checks after the command cover the
    // selection of three kinds.
    dbs->SetSelectedComment(made.comment->lngCommentID(), true, false, false, false);
    dbs->CopyInsertStatement(made.customers->lngTableID());
    EXPECT_EQ(CClipboard::GetText(), made.customers->GenerateInsertStatment(true) + CRLF + CRLF);
    EXPECT_EQ(dbs->lngSelectedTableCount(), 1);
    EXPECT_EQ(dbs->lngSelectedTableID(1), made.orders->lngTableID());
    EXPECT_TRUE(dbs->IsViewSelected(made.view->lngViewID()));
    EXPECT_TRUE(dbs->IsCommentSelected(made.comment->lngCommentID()));

    // An ID of 0 stands for the selection. Only Orders is selected, so its template replaces that
    // of Customers; after everything is deselected the same call leaves the clipboard empty.
    dbs->CopyInsertStatement(0);
    EXPECT_EQ(CClipboard::GetText(), made.orders->GenerateInsertStatment(true) + CRLF + CRLF);
    dbs->DeselectAllObjects(false, false, false);
    dbs->CopyInsertStatement(0);
    EXPECT_EQ(CClipboard::GetText(), QString());
}

// ---- The generation run -----------------------------------------------------------------------------------

TEST_F(DocumentSQLTest, GenerationRunsThroughTheInstalledGeneratorUnderTheBusyPointer)
{
    // None installed: logged, false, the pointer back.
    EXPECT_FALSE(dbs->GenerateSQL(false));
    // The failure shows in the return value and the log; the pointer is checked as well, because
    // this path also has to leave it at the default.
    EXPECT_TRUE(LogText().contains(QLatin1String("No SQL generator is available")));
    EXPECT_EQ(ui().mousePointer, vbDefault);

    // A local object whose address is handed over, so it has to be taken out again before the test
    // ends. The checks in between are EXPECTs, which go on after a failure; a failing ASSERT would
    // leave the function with the address still installed.
    SQLGeneratorFactoryOf<RecordingGenerator> generators;
    InstallSQLGeneratorFactory(&generators);
    RecordingGenerator::record = {};
    RecordingGenerator::answer = true;
    RecordingGenerator::dropAllOut = true;
    // Starts false while the generator answers true, so the flag can become true only by being
    // written back from the run.
    dbs->setBlnDropAllDatabaseObjects(false);
    EXPECT_TRUE(dbs->GenerateSQL(true));
    EXPECT_EQ(RecordingGenerator::record.runs, 1);
    EXPECT_EQ(RecordingGenerator::record.clears, 1);
    EXPECT_EQ(RecordingGenerator::record.document, dbs.get());
    EXPECT_TRUE(RecordingGenerator::record.selectedOnly);
    EXPECT_FALSE(RecordingGenerator::record.dropAllIn);
    EXPECT_EQ(RecordingGenerator::record.pointerDuringRun, vbHourglass);
    EXPECT_TRUE(dbs->blnDropAllDatabaseObjects());
    EXPECT_EQ(ui().mousePointer, vbDefault);

    // The record is not reset between the runs: the incoming flag is now the true that the first
    // run stored, and the count of clears goes on from 1 to 2 although this run fails.
    RecordingGenerator::answer = false;
    RecordingGenerator::dropAllOut = true;
    EXPECT_FALSE(dbs->GenerateSQL(false));
    EXPECT_TRUE(RecordingGenerator::record.dropAllIn);
    EXPECT_EQ(RecordingGenerator::record.clears, 2);
    // Takes out the address of the local factory before it goes out of scope.
    InstallSQLGeneratorFactory(nullptr);
}

} // namespace
