// Unique constraints: names and index type, the UniqueConstraint element,
// SQL, column upkeep, reverse engineering, paste and the editing entry points.

#include "KeyTestFixture.h"

using UniqueConstraintTest = KeyTest;

namespace {

using textconstants::CRLF;

// Wraps the given attributes and Column elements in the nesting the reader expects. Both strings
// are pasted in as they stand, without escaping, so callers pass finished XML text. An empty
// columns string gives an empty Columns element.
QString ConstraintElement(const QString& attributes, const QString& columns)
{
    return QStringLiteral("<UniqueConstraints><UniqueConstraint ") + attributes + QStringLiteral("><Columns>") + columns
           + QStringLiteral("</Columns></UniqueConstraint></UniqueConstraints>");
}

// The results can be joined with + to list several columns. The name goes into the attribute
// unescaped, so it must hold no quotes or markup.
QString Col(const QString& name)
{
    return QStringLiteral("<Column strColumnName=\"%1\"/>").arg(name);
}

} // namespace

TEST_F(UniqueConstraintTest, NamesFollowTableAndColumnsAndAreRepaired)
{
    // The columns are handed over in reverse on purpose, so the expected order can come only from
    // the table, not from the order of adding.
    CUniqueConstraint* constraint = Constraint(orders, {QStringLiteral("Code"), QStringLiteral("CustomerID")});
    // Columns stand in table order; the default root follows them.
    EXPECT_EQ(Columns(constraint), QStringLiteral("CustomerID,Code"));
    // The full name is prefix, root and suffix in a row: an empty prefix, the root
    // Orders_CustomerID_Code and the suffix _UN.
    EXPECT_EQ(constraint->strUniqueConstraintName(), QStringLiteral("Orders_CustomerID_Code_UN"));

    // A taken name gets "_1"; a custom root keeps its digit only behind a prefix.
    AddTable(QStringLiteral("ORDERS_CODE_UN"));
    // The lookup is rebuilt so that the new table's name counts as taken before the next
    // constraint is named. Names clash without regard to letter case: ORDERS_CODE_UN blocks
    // Orders_Code_UN.
    dbs->BuildNameLookup();
    CUniqueConstraint* second = Constraint(orders, {QStringLiteral("Code")});
    // The counter goes at the end of the root, ahead of the suffix, so the whole name becomes
    // Orders_Code_1_UN.
    EXPECT_EQ(second->udtUniqueConstraintProperties().strRootName, QStringLiteral("Orders_Code_1"));
    udtUniqueConstraintProperties record = second->udtUniqueConstraintProperties();
    record.blnUseCustomName = true;
    second->setUdtUniqueConstraintProperties(record);
    EXPECT_EQ(second->udtUniqueConstraintProperties().udtNamingItem.strSuffix, QStringLiteral("_UN"));
    // The record is a copy and the setter may store something other than it was given, so it is
    // read again before each further change. Writing back a stale copy would bring old values with
    // it.
    record = second->udtUniqueConstraintProperties();
    // With an empty prefix the root begins the name, so the leading digit and the space are both
    // dropped: "7 Codes" becomes "Codes".
    record.strRootName = QStringLiteral("7 Codes");
    second->setUdtUniqueConstraintProperties(record);
    EXPECT_EQ(second->udtUniqueConstraintProperties().strRootName, QStringLiteral("Codes"));
    record = second->udtUniqueConstraintProperties();
    record.strRootName = QStringLiteral("7Codes");
    // Root and prefix change in one call. The prefix UQ now starts the name, so the digit may stay
    // and the result is UQ7Codes_UN.
    record.udtNamingItem.strPrefix = QStringLiteral("UQ");
    second->setUdtUniqueConstraintProperties(record);
    EXPECT_EQ(second->strUniqueConstraintName(), QStringLiteral("UQ7Codes_UN"));

    // Being edited keeps a custom root unless forced.
    second->setBlnBeingEdited(true);
    record = second->udtUniqueConstraintProperties();
    // Without the prefix the name would begin with 7, which the setter corrected earlier. During
    // editing it leaves the root alone, so a half-typed name isn't changed under the user.
    record.udtNamingItem.strPrefix.clear();
    second->setUdtUniqueConstraintProperties(record);
    EXPECT_EQ(second->udtUniqueConstraintProperties().strRootName, QStringLiteral("7Codes"));
    // The argument true forces the same repair although the constraint is still being edited, and
    // 7Codes becomes Codes.
    second->UpdateUniqueConstraintName(true);
    EXPECT_EQ(second->udtUniqueConstraintProperties().strRootName, QStringLiteral("Codes"));
}

TEST_F(UniqueConstraintTest, CustomRootsAreCutToTheLengthLimitAndDeduplicatedWithin127)
{
    const QString long130 = QString(130, QLatin1Char('a'));
    // Gives a constraint a custom root and returns what was stored. The custom flag is set in a
    // step of its own and the record read back before the root is written.
    auto customRoot = [this](CUniqueConstraint* constraint, const QString& root) {
        udtUniqueConstraintProperties record = constraint->udtUniqueConstraintProperties();
        record.blnUseCustomName = true;
        constraint->setUdtUniqueConstraintProperties(record);
        record = constraint->udtUniqueConstraintProperties();
        record.strRootName = root;
        constraint->setUdtUniqueConstraintProperties(record);
        // Registers the finished name so that the next case finds it taken. Without this the
        // second and third cases would have nothing to clash with.
        dbs->AddToNameLookup(constraint->lngUniqueConstraintID(), constraint->strUniqueConstraintName(), QString());
        return constraint->udtUniqueConstraintProperties().strRootName;
    };
    struct Case {
        QString root;
        QString expectedRoot;
        int expectedLength;
    };
    // The order of the cases matters, because each clash depends on the names before it. The first
    // root is cut from 130 to 125 characters, and with _UN the name has 128. The second gets 122
    // characters plus "_1" plus "_UN", which is 127; the third finds "_1" taken as well and moves
    // on to "_2". The last case loses its leading space: 4 + 3 = 7.
    const std::vector<Case> cases = {
        {long130, QString(125, QLatin1Char('a')), 128},                              // 125 + "_UN"
        {long130, QString(122, QLatin1Char('a')) + QStringLiteral("_1"), 127},        // the same name is taken
        {long130, QString(122, QLatin1Char('a')) + QStringLiteral("_2"), 127},
        {QStringLiteral(" Lead"), QStringLiteral("Lead"), 7},
    };
    for (const Case& c : cases) {
        // Each case adds another constraint on the same column and leaves it in the document, so
        // names from earlier cases remain in use.
        CUniqueConstraint* constraint = Constraint(orders, {QStringLiteral("Code")});
        EXPECT_EQ(customRoot(constraint, c.root), c.expectedRoot) << c.root.toStdString();
        EXPECT_EQ(constraint->strUniqueConstraintName().size(), c.expectedLength) << c.root.toStdString();
    }
}

TEST_F(UniqueConstraintTest, ClusteringDemotesOthersAndTheLimitRefusesTheFiftyFirst)
{
    // The new tables' primary keys are clustered: making a constraint
    // clustered without a question demotes the primary key.
    CUniqueConstraint* constraint = Constraint(customers, {QStringLiteral("Code")});
    // Index type 0 is clustered and 1 is non-clustered. A table can hold one clustered index, so
    // the primary key has to give up its place.
    EXPECT_TRUE(constraint->SetIndexType(0, false, true));
    EXPECT_NE(customers->udtTableProperties().udtPrimaryKey.enuIndexType, 0);
    EXPECT_TRUE(constraint->GenerateSQL().endsWith(CRLF + QStringLiteral("UNIQUE CLUSTERED( Code )")));

    // With the question answered No nothing changes.
    CUniqueConstraint* other = Constraint(orders, {QStringLiteral("Code")});
    // Queues the answer before the setter runs, since the setter itself asks the question when the
    // record would make the constraint clustered.
    ui().queuedAnswers = {vbNo};
    udtUniqueConstraintProperties record = other->udtUniqueConstraintProperties();
    record.enuIndexType = 0;
    // The root is changed along with the index type to show that a refusal drops the whole record:
    // neither the type nor "Lost" may be stored.
    record.strRootName = QStringLiteral("Lost");
    other->setUdtUniqueConstraintProperties(record);
    EXPECT_EQ(other->udtUniqueConstraintProperties().enuIndexType, 1);
    EXPECT_EQ(other->udtUniqueConstraintProperties().strRootName, QStringLiteral("Orders_Code"));
    EXPECT_EQ(ui().messageBoxes.back().title, QStringLiteral("Continue?"));

    // 49 non-clustered constraints besides the demoted primary key: this one
    // would be the 51st non-clustered structure and stays clustered.
    for (int32_t i = 0; i < 49; ++i)
        Constraint(customers, {QStringLiteral("CustomerID")});
    // Removes the earlier messages so that the limit text found below must come from this call.
    ui().messageBoxes.clear();
    // The count is 49 new constraints plus the demoted primary key, which makes 50. Turning this
    // one non-clustered would make 51, so the call returns false and the type stays 0.
    EXPECT_FALSE(constraint->SetIndexType(1, false, false));
    EXPECT_EQ(constraint->udtUniqueConstraintProperties().enuIndexType, 0);
    EXPECT_TRUE(ShownMessages().join(QStringLiteral("|")).contains(
        QStringLiteral("The following Table exceeds the 50 Non-Clustered Index limit:") + CRLF
        + QStringLiteral("    - Customers") + CRLF + CRLF + QStringLiteral("Action Canceled.")));
}

TEST_F(UniqueConstraintTest, ElementLayoutRoundTripsAndSqlListsTheColumns)
{
    // The third argument makes the constraint clustered, which shows up below as
    // strIndexType="Clustered" and as UNIQUE CLUSTERED in the SQL.
    CUniqueConstraint* constraint = Constraint(orders, {QStringLiteral("CustomerID"), QStringLiteral("Code")}, true);
    udtUniqueConstraintProperties record = constraint->udtUniqueConstraintProperties();
    // Turning on custom names without writing a root keeps the generated one, so the element
    // carries blnUseCustomName="True" together with strRootName="Orders_CustomerID_Code".
    record.blnUseCustomName = true;
    constraint->setUdtUniqueConstraintProperties(record);
    const QString text = QString::fromUtf8(SaveConstraint(constraint));
    // The layout is compared character by character, including tabs, CRLF and the lines that hold
    // nothing but tabs. Any change to the writer's indentation or attribute order fails here, even
    // if the XML means the same.
    const QString expected =
        QStringLiteral("<UniqueConstraints>\t\t") + CRLF + QStringLiteral("\t\t<!-- Orders_CustomerID_Code_UN -->") + CRLF
        + QStringLiteral("\t\t<UniqueConstraint strParentTableRootName=\"Orders\" blnUseCustomName=\"True\" "
                         "strPrefix=\"\" strSuffix=\"_UN\" strRootName=\"Orders_CustomerID_Code\" "
                         "strIndexType=\"Clustered\">")
        + CRLF + QStringLiteral("\t\t\t") + CRLF + QStringLiteral("\t\t\t<Columns>") + CRLF + QStringLiteral("\t\t\t\t")
        + CRLF + QStringLiteral("\t\t\t\t<Column strColumnName=\"CustomerID\"/>") + CRLF
        + QStringLiteral("\t\t\t\t<Column strColumnName=\"Code\"/>") + CRLF + QStringLiteral("\t\t\t") + CRLF
        + QStringLiteral("\t\t\t</Columns>") + CRLF + QStringLiteral("\t\t") + CRLF
        + QStringLiteral("\t\t</UniqueConstraint>") + CRLF + QStringLiteral("</UniqueConstraints>");
    EXPECT_EQ(text, expected);
    EXPECT_EQ(constraint->GenerateSQL(),
              QStringLiteral("ALTER TABLE Orders ADD CONSTRAINT Orders_CustomerID_Code_UN") + CRLF
                  + QStringLiteral("UNIQUE CLUSTERED( CustomerID, Code )"));

    // Save, load, save: identical for clustered and non-clustered.
    for (int32_t type : {0, 1}) {
        if (type == 1)
            constraint->SetIndexType(1, false, true);
        const QByteArray saved = SaveConstraint(constraint);
        // Document indexes start at 1. From here until LoadConstraint returns, constraint still
        // points to the removed object and must not be used; the saved bytes were taken
        // beforehand.
        dbs->RemoveAt<CUniqueConstraint>(1);
        // Frees the removed constraint's name. If it still counted as taken, the reloaded
        // constraint would be given a "_1" and the second save would differ from the first.
        dbs->BuildNameLookup();
        bool accepted = false;
        constraint = LoadConstraint(QString::fromUtf8(saved), accepted);
        ASSERT_TRUE(accepted);
        EXPECT_EQ(constraint->udtUniqueConstraintProperties().enuIndexType, type);
        EXPECT_EQ(SaveConstraint(constraint), saved);
    }
    EXPECT_TRUE(constraint->GenerateSQL().endsWith(CRLF + QStringLiteral("UNIQUE NONCLUSTERED( CustomerID, Code )")));
}

TEST_F(UniqueConstraintTest, ReaderRefusalsAndSkips)
{
    // These attributes name an existing table, so the cases that use them get past the table check
    // and fail or pass on their columns or on what is appended.
    const QString attributes = QStringLiteral("strParentTableRootName=\"Customers\" strRootName=\"UQ\" "
                                              "strIndexType=\"NonClustered\"");
    struct Case {
        QString element;
        bool accepted;
        QString expected;
    };
    QString seventeen;
    for (int32_t i = 1; i <= 17; ++i)
        seventeen += Col(QStringLiteral("Code"));
    // The reader treats two kinds of trouble differently. An unknown table, a missing column, a
    // text column or a Boolean it cannot read refuses the whole constraint. A repeated column,
    // matched without regard to case, or an unknown node is reported and skipped, and the
    // constraint is still accepted.
    const std::vector<Case> cases = {
        {ConstraintElement(QStringLiteral("strParentTableRootName=\"Nowhere\""), QString()), false,
         QStringLiteral("TABLE Not Found: Nowhere") + CRLF + QStringLiteral("Unique Constraint will be dropped.")},
        {ConstraintElement(attributes, Col(QStringLiteral("Missing"))), false,
         QStringLiteral("CUniqueConstraint::LoadColumn(UQ).  Error.") + CRLF + QStringLiteral("Table: Customers") + CRLF
             + QStringLiteral("Column not found: Missing")},
        {ConstraintElement(attributes, Col(QStringLiteral("Notes"))), false,
         QStringLiteral("Table: Customers") + CRLF
             + QStringLiteral("A Unique Constraint column cannot consist of the ntext, text or image data types.")},
        {ConstraintElement(attributes, Col(QStringLiteral("Code")) + Col(QStringLiteral("code"))), true,
         QStringLiteral("Column already loaded: code") + CRLF + QStringLiteral("Column will be dropped.")},
        {ConstraintElement(attributes + QStringLiteral(" blnUseCustomName=\"yes\""), QString()), false,
         QStringLiteral("CUniqueConstraint::LoadUniqueConstraintName(")},
        {ConstraintElement(attributes, Col(QStringLiteral("Code")) + QStringLiteral("<Sort/>")), true,
         QStringLiteral("Error.  Unknown Node Type: Sort")},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because the check searches the joined messages and a text left
        // from an earlier case could satisfy it.
        ui().messageBoxes.clear();
        // Starts with the opposite of the expected result, so the check passes only if the load
        // really sets it.
        bool accepted = !c.accepted;
        CUniqueConstraint* loaded = LoadConstraint(c.element, accepted);
        EXPECT_EQ(accepted, c.accepted) << c.element.toStdString();
        EXPECT_TRUE(ShownMessages().join(QStringLiteral("|")).contains(c.expected))
            << ShownMessages().join(QStringLiteral("|")).toStdString();
        // A refused load may give no constraint, so the pointer is tested first. Both accepted
        // cases end with one column: "code" repeats Code, and Sort is not a column.
        if (loaded) {
            EXPECT_EQ(loaded->lngColumnCount(), 1);
        }
    }

    // Seventeen columns: one limit message, the first sixteen kept (the
    // duplicates among them are skipped, so use distinct columns).
    CTable* wide = AddTable(QStringLiteral("Wide"));
    QString columns;
    // The loop gives the table C1 to C17 and builds the matching Column elements in step, so each
    // name in the XML exists in the table and the limit alone can stop the load.
    for (int32_t i = 1; i <= 17; ++i) {
        Append(wide, Column(QStringLiteral("C%1").arg(i), QStringLiteral("Integer")));
        columns += Col(QStringLiteral("C%1").arg(i));
    }
    ui().messageBoxes.clear();
    bool accepted = false;
    // The table name and the index type are written in lower case here: "wide" must find the table
    // Wide, and "clustered" must be read as type 0.
    CUniqueConstraint* loaded = LoadConstraint(
        ConstraintElement(QStringLiteral("strParentTableRootName=\"wide\" strIndexType=\"clustered\""), columns),
        accepted);
    // Too many columns do not refuse the constraint. C1 to C16 stay and C17 is left out.
    ASSERT_TRUE(accepted);
    EXPECT_EQ(loaded->lngColumnCount(), 16);
    EXPECT_EQ(loaded->udtUniqueConstraintProperties().enuIndexType, 0);
    EXPECT_TRUE(ShownMessages().join(QStringLiteral("|")).contains(
        QStringLiteral("Error.  A Unique Constraint can contain a maximum of 16 columns.") + CRLF
        + QStringLiteral("The rest of this Unique Constraints columns will not be loaded.")));
}

TEST_F(UniqueConstraintTest, ColumnLimitTypesAndRefusalTexts)
{
    CTable* wide = AddTable(QStringLiteral("Wide"));
    for (int32_t i = 1; i <= 17; ++i)
        Append(wide, Column(QStringLiteral("C%1").arg(i), QStringLiteral("Integer")));
    // The two forbidden types are spelled in different letter case, image and NTEXT, so the check
    // on types has to ignore case.
    Append(wide, Column(QStringLiteral("Picture"), QStringLiteral("image")));
    Append(wide, Column(QStringLiteral("Remark"), QStringLiteral("NTEXT")));
    CUniqueConstraint* constraint = NewConstraint();
    // The parent table is set before any column is added, as AddColumn takes a table ID along with
    // the column name.
    ASSERT_TRUE(constraint->SetParentTable(wide->lngTableID()));
    for (const QString& refused : {QStringLiteral("Picture"), QStringLiteral("Remark")}) {
        ui().messageBoxes.clear();
        EXPECT_FALSE(constraint->AddColumn(wide->lngTableID(), refused));
        EXPECT_EQ(ShownMessages().value(0), QStringLiteral("CUniqueConstraint::AddColumn().") + CRLF
                                               + QStringLiteral("A Unique Constraint column cannot consist of the "
                                                                "ntext, text or image data types."));
    }
    // The names are passed in lower case but stored in the table's spelling: "c1" goes in and C1
    // is read back below.
    for (int32_t i = 1; i <= 16; ++i)
        EXPECT_TRUE(constraint->AddColumn(wide->lngTableID(), QStringLiteral("c%1").arg(i)));
    EXPECT_EQ(constraint->udtUniqueConstraintColumn(1).strColumnName, QStringLiteral("C1"));
    ui().messageBoxes.clear();
    EXPECT_FALSE(constraint->AddColumn(wide->lngTableID(), QStringLiteral("C17")));
    EXPECT_FALSE(constraint->AddColumn(wide->lngTableID(), QStringLiteral("C1")));
    // Both refused calls come after the clearing, and value(0) takes the first message, the one
    // for C17. With an empty list value(0) returns an empty string, so a missing message fails the
    // check instead of crashing.
    EXPECT_EQ(ShownMessages().value(0), QStringLiteral("CUniqueConstraint::AddColumn().") + CRLF
                                           + QStringLiteral("A Unique Constraint can contain a maximum of 16 columns."));
    QString message;
    // The whole type name must match: "textual" is allowed although it begins with "text", while
    // "Text" is refused in any letter case.
    EXPECT_TRUE(CUniqueConstraint::IsValidUniqueConstraintColumnDatatype(QStringLiteral("textual"), message));
    EXPECT_FALSE(CUniqueConstraint::IsValidUniqueConstraintColumnDatatype(QStringLiteral("Text"), message));
    // A column already in the constraint may not turn into a forbidden type. The call returns
    // false and the stored type stays Integer.
    EXPECT_FALSE(constraint->UpdateColumnDataTypeByTableID(wide->lngTableID(), QStringLiteral("C1"), QStringLiteral("image")));
    EXPECT_EQ(constraint->udtUniqueConstraintColumn(1).strDataType, QStringLiteral("Integer"));
    EXPECT_FALSE(constraint->AddColumn(orders->lngTableID(), QStringLiteral("Code")));
}

TEST_F(UniqueConstraintTest, LastColumnInsideAndOutsideTheEditorAndReferencingKeys)
{
    CUniqueConstraint* constraint = Constraint(customers, {QStringLiteral("Code")});
    // While the constraint is being edited it may run empty for a moment, as when a user swaps its
    // one column. The document must then keep it with zero columns.
    constraint->setBlnBeingEdited(true);
    EXPECT_TRUE(constraint->DeleteColumn(customers->lngTableID(), QStringLiteral("CODE")));
    EXPECT_EQ(constraint->lngColumnCount(), 0);
    EXPECT_EQ(dbs->lngUniqueConstraintCount(), 1);
    constraint->setBlnBeingEdited(false);
    EXPECT_TRUE(constraint->AddColumn(customers->lngTableID(), QStringLiteral("Code")));

    // Outside the editor the last column takes the constraint and the keys
    // that reference it.
    CForeignKey* key = NewKey();
    // The first ID is the child table and the second the parent, so orders refers to customers.
    EXPECT_TRUE(key->AddForeignKeySilently(orders->lngTableID(), customers->lngTableID()));
    dialogs.foreignKey.result = 1;
    dialogs.foreignKey.childTableID = orders->lngTableID();
    dialogs.foreignKey.parentTableID = customers->lngTableID();
    // Ties the key to this unique constraint. The steps below depend on that link, since changing
    // a constraint's columns asks questions when a key refers to it.
    dialogs.foreignKey.constraintID = constraint->lngUniqueConstraintID();
    udtForeignKeyColumn pair;
    pair.strChildTableColumnName = QStringLiteral("Code");
    pair.strParentTableColumnName = QStringLiteral("Code");
    // Column lists start at 1, so slot 0 holds an empty entry and the real pair comes second.
    dialogs.foreignKey.columns = {udtForeignKeyColumn(), pair};
    ASSERT_TRUE(key->EditForeignKey());

    // The referenced constraint asks the document first: with no resolution
    // dialog answering OK the new column is refused and nothing changes.
    EXPECT_FALSE(constraint->AddColumn(customers->lngTableID(), QStringLiteral("CustomerID")));
    EXPECT_EQ(dialogs.uniqueResolutions, 1);
    ASSERT_EQ(dbs->lngUniqueConstraintCount(), 1);
    EXPECT_EQ(Columns(dbs->clsUniqueConstraint(1)), QStringLiteral("Code"));
    // The processing flag must be down again after a refusal too. If it stayed up, the next change
    // would be taken for a nested one and would skip the question.
    EXPECT_FALSE(dbs->blnProcessingUniqueConstraintColumnChange());

    // OK from the dialog lets the column join (the nested add meets the guard).
    dialogs.onResolution = [](CDatabaseSchema*, int32_t, int32_t) { return 1; };
    // The constraint is fetched again by its index, so the test does not lean on a pointer from
    // before the refused change.
    constraint = dbs->clsUniqueConstraint(1);
    EXPECT_TRUE(constraint->AddColumn(customers->lngTableID(), QStringLiteral("CustomerID")));
    EXPECT_EQ(Columns(constraint), QStringLiteral("CustomerID,Code"));
    // One dialog for the refused add and one for the accepted add make 2. The nested add raised
    // none of its own.
    EXPECT_EQ(dialogs.uniqueResolutions, 2);

    // Deleting a referenced column asks substitute, delete or cancel; the
    // table fixture's editors answer Cancel.
    EXPECT_FALSE(constraint->DeleteColumn(customers->lngTableID(), QStringLiteral("Code")));
    EXPECT_EQ(editors.substituteDeleteCancelCalls, 1);
    EXPECT_EQ(dbs->clsUniqueConstraint(1)->lngColumnCount(), 2);

    // Delete: the keys lose the column, then the constraint does.
    editors.substituteDeleteCancelAnswer = 2;
    constraint = dbs->clsUniqueConstraint(1);
    // A named variable is used because the key's AddColumn takes the child column name as an
    // argument it can be handed back through.
    QString childName = QStringLiteral("CustomerID");
    // Gives the key a second pair, CustomerID to CustomerID. When Code goes, one pair is left, so
    // the key survives; with Code alone it would have lost its last pair.
    ASSERT_TRUE(dbs->clsForeignKey(1)->AddColumn(customers->lngTableID(),
                                                 customers->IsColumnInTable(QStringLiteral("CustomerID")), childName));
    EXPECT_TRUE(constraint->DeleteColumn(customers->lngTableID(), QStringLiteral("Code")));
    EXPECT_EQ(Columns(dbs->clsUniqueConstraint(1)), QStringLiteral("CustomerID"));
    ASSERT_EQ(dbs->lngForeignKeyCount(), 1);
    EXPECT_EQ(Pairs(dbs->clsForeignKey(1)), QStringLiteral("CustomerID>CustomerID"));

    // The last column outside the editor deletes the constraint and its key.
    constraint = dbs->clsUniqueConstraint(1);
    // Answers the question that comes up when deleting the last column would remove the constraint
    // and the key that refers to it.
    ui().queuedAnswers = {vbYes};
    EXPECT_TRUE(constraint->DeleteColumn(customers->lngTableID(), QStringLiteral("CustomerID")));
    // The counts are read from the document, since the constraint pointer must not be used once
    // the constraint has been deleted.
    EXPECT_EQ(dbs->lngUniqueConstraintCount(), 0);
    EXPECT_EQ(dbs->lngForeignKeyCount(), 0);
}

TEST_F(UniqueConstraintTest, RenamesSubstitutionAndReorder)
{
    Append(orders, Column(QStringLiteral("Region"), QStringLiteral("VarChar")));
    CUniqueConstraint* constraint = Constraint(orders, {QStringLiteral("Code"), QStringLiteral("Region")});
    constraint->setBlnDirty(false);
    // Renaming a column the constraint does not hold still succeeds and marks it as changed. A
    // table other than the parent is what makes the call return false.
    EXPECT_TRUE(constraint->UpdateColumnName(orders->lngTableID(), QStringLiteral("none"), QStringLiteral("x")));
    EXPECT_TRUE(constraint->blnDirty());
    EXPECT_FALSE(constraint->UpdateColumnName(customers->lngTableID(), QStringLiteral("Code"), QStringLiteral("x")));

    // The substitute already in the constraint: the replaced column goes.
    const int32_t code = orders->IsColumnInTable(QStringLiteral("Code"));
    const int32_t region = orders->IsColumnInTable(QStringLiteral("Region"));
    const int32_t orderID = orders->IsColumnInTable(QStringLiteral("OrderID"));
    // The plain case comes first: OrderID is not yet in the constraint, so it takes the place of
    // Code.
    EXPECT_TRUE(constraint->SubstituteColumn(orders->lngTableID(), code, orderID));
    EXPECT_EQ(Columns(constraint), QStringLiteral("OrderID,Region"));
    EXPECT_TRUE(constraint->SubstituteColumn(orders->lngTableID(), orderID, region));
    EXPECT_EQ(Columns(constraint), QStringLiteral("Region"));

    // Reorder: a name differing only in letter case takes the table's case.
    EXPECT_TRUE(constraint->AddColumn(orders->lngTableID(), QStringLiteral("Code")));
    // Changes the spelling in the constraint but not in the table, so that the reorder below has a
    // difference in letter case to settle.
    EXPECT_TRUE(constraint->UpdateColumnName(orders->lngTableID(), QStringLiteral("Region"), QStringLiteral("REGION")));
    // Moves Region to the first place in the table. The column indexes fetched above describe the
    // old order and no longer hold after this line.
    ASSERT_TRUE(orders->MoveColumn(region, 1));
    // Sorts the constraint's columns by the table's new order and refreshes their names and
    // indexes. Code, REGION becomes Region, Code, and the generated name follows.
    constraint->ProcessColumnOrderChange();
    EXPECT_EQ(Columns(constraint), QStringLiteral("Region,Code"));
    EXPECT_EQ(constraint->udtUniqueConstraintColumn(1).lngColumnIndex, 1);
    EXPECT_EQ(constraint->strUniqueConstraintName(), QStringLiteral("Orders_Region_Code_UN"));
}

TEST_F(UniqueConstraintTest, ReverseEngineeringKeepsKeyOrderAndReportsAMissingColumn)
{
    // Builds a constraint the way a catalog reader would, with a custom root and non-clustered,
    // and hands back the success flag separately so that a failed constraint can still be
    // examined.
    auto reverse = [this](const QStringList& names, const QString& catalogName, bool& result) {
        CUniqueConstraint* constraint = NewConstraint();
        udtUniqueConstraintProperties record;
        record.blnUseCustomName = true;
        record.strRootName = catalogName;
        record.enuIndexType = 1;
        // Starts with one blank entry because the column list counts from 1; the named columns
        // follow behind it.
        std::vector<udtUniqueConstraintColumn> columns(1);
        for (const QString& name : names) {
            udtUniqueConstraintColumn column;
            column.strColumnName = name;
            columns.push_back(column);
        }
        result = constraint->ReverseEngineerUniqueConstraint(orders->lngTableID(), record, columns);
        return constraint;
    };
    bool result = false;
    CUniqueConstraint* constraint = reverse({QStringLiteral("code"), QStringLiteral("OrderID")}, QStringLiteral("UQ Ord"), result);
    ASSERT_TRUE(result);
    // Unlike columns added by hand, these keep the order and spelling in which they were given.
    // OrderID is second in the constraint although its index in the table is 1.
    EXPECT_EQ(Columns(constraint), QStringLiteral("code,OrderID"));
    EXPECT_EQ(constraint->udtUniqueConstraintColumn(2).lngColumnIndex, 1);
    // The caller supplied just the names; the data type was looked up in the table.
    EXPECT_EQ(constraint->udtUniqueConstraintColumn(1).strDataType, QStringLiteral("VarChar"));
    EXPECT_FALSE(constraint->blnBeingEdited());

    // A duplicate catalog name is repaired once the operation is over.
    dbs->AddToNameLookup(constraint->lngUniqueConstraintID(), constraint->strUniqueConstraintName(), QString());
    // The space in "UQ Ord" was dropped, so the first constraint already holds UQOrd. The twin
    // asks for that very root and is given UQOrd_1.
    CUniqueConstraint* twin = reverse({QStringLiteral("Code")}, QStringLiteral("UQOrd"), result);
    ASSERT_TRUE(result);
    EXPECT_EQ(twin->udtUniqueConstraintProperties().strRootName, QStringLiteral("UQOrd_1"));

    ui().messageBoxes.clear();
    // Reading stops at the first unknown column. Code and OrderID are already in and stay there,
    // Gone is reported, and Late is never reached, so the message has a single entry.
    CUniqueConstraint* broken = reverse({QStringLiteral("Code"), QStringLiteral("OrderID"), QStringLiteral("Gone"),
                                         QStringLiteral("Late")},
                                        QStringLiteral("UQ-Broken"), result);
    EXPECT_FALSE(result);
    EXPECT_EQ(broken->lngColumnCount(), 2);
    EXPECT_EQ(ShownMessages().value(0),
              QStringLiteral("CUniqueConstraint::ReverseEngineerUniqueConstraint().") + CRLF
                  + QStringLiteral("The following error(s) were encountered while reverse engineering UQ-Broken") + CRLF
                  + QStringLiteral(" - Column not found: Orders.Gone") + CRLF);
}

TEST_F(UniqueConstraintTest, PasteKeepsClusteringOnlyOnAFreeTableAndChecksColumns)
{
    CTable* target = AddTable(QStringLiteral("Target"));
    Append(target, Column(QStringLiteral("code"), QStringLiteral("VarChar")));
    Append(target, Column(QStringLiteral("Notes"), QStringLiteral("Text")));
    udtTableProperties tableRecord = target->udtTableProperties();
    // Makes the target's primary key non-clustered, so that the table has room for a clustered
    // constraint. The first paste can then keep type 0.
    tableRecord.udtPrimaryKey.enuIndexType = 1;
    target->setUdtTableProperties(tableRecord);

    CUniqueConstraint* source = Constraint(customers, {QStringLiteral("Code")}, true);
    CUniqueConstraint* pasted = NewConstraint();
    ASSERT_TRUE(pasted->PasteUniqueConstraint(source, dbs.get(), target->lngTableID()));
    EXPECT_EQ(pasted->udtUniqueConstraintProperties().enuIndexType, 0);
    // The source calls the column Code and the target calls it code; the pasted constraint takes
    // the target's spelling.
    EXPECT_EQ(pasted->udtUniqueConstraintColumn(1).strColumnName, QStringLiteral("code"));
    EXPECT_EQ(pasted->lngParentTableID(), target->lngTableID());
    // A paste copies the content but keeps the new constraint's own ID, since two constraints in
    // one document must not share one.
    EXPECT_NE(pasted->lngUniqueConstraintID(), source->lngUniqueConstraintID());

    // The target now has a clustered constraint: the next one arrives non-clustered.
    CUniqueConstraint* second = NewConstraint();
    ASSERT_TRUE(second->PasteUniqueConstraint(source, dbs.get(), target->lngTableID()));
    EXPECT_EQ(second->udtUniqueConstraintProperties().enuIndexType, 1);
    // The earlier paste keeps its clustering: the newcomer gives way and no question is asked.
    EXPECT_EQ(pasted->udtUniqueConstraintProperties().enuIndexType, 0);

    // A column the target lacks, or of text type, drops the constraint.
    CUniqueConstraint* notes = NewConstraint();
    ASSERT_TRUE(notes->SetParentTable(orders->lngTableID()));
    // OrderID exists in orders but not in Target, which sets up the missing column.
    ASSERT_TRUE(notes->AddColumn(orders->lngTableID(), QStringLiteral("OrderID")));
    ui().messageBoxes.clear();
    CUniqueConstraint* refused = NewConstraint();
    EXPECT_FALSE(refused->PasteUniqueConstraint(notes, dbs.get(), target->lngTableID()));
    EXPECT_EQ(ShownMessages().value(0), QStringLiteral("CUniqueConstraint::PasteUniqueConstraint(Orders_OrderID).  Error.")
                                           + CRLF + QStringLiteral("Table: Target") + CRLF
                                           + QStringLiteral("Column not found: OrderID") + CRLF
                                           + QStringLiteral("Unique Constraint will be dropped."));

    // A column that is text in the target table is refused the same way.
    CTable* source2 = AddTable(QStringLiteral("Source"));
    // NOTES is VarChar in Source but Text in Target. The paste must judge the column by the
    // target's type, or this one would be let through.
    Append(source2, Column(QStringLiteral("NOTES"), QStringLiteral("VarChar")));
    CUniqueConstraint* byNotes = Constraint(source2, {QStringLiteral("NOTES")});
    ui().messageBoxes.clear();
    EXPECT_FALSE(NewConstraint()->PasteUniqueConstraint(byNotes, dbs.get(), target->lngTableID()));
    EXPECT_EQ(ShownMessages().value(0), QStringLiteral("CUniqueConstraint::PasteUniqueConstraint(Source_NOTES).  Error.")
                                           + CRLF + QStringLiteral("Table: Target") + CRLF
                                           + QStringLiteral("A Unique Constraint column cannot consist of the ntext, "
                                                            "text or image data types.")
                                           + CRLF + QStringLiteral("Unique Constraint will be dropped."));
}

TEST_F(UniqueConstraintTest, EditorEntryPointsAndSilentAdd)
{
    // Add: the live editor changes the constraint; Cancel reports changes.
    dbs->setBlnSchemaUseCustomNames(true);
    CUniqueConstraint* constraint = NewConstraint();
    dialogs.uniqueConstraint.dirty = true;
    // Runs in place of the dialog while the constraint is being edited. It finds the live
    // constraint by ID, moves it from orders to customers, adds a column and returns 2 for Cancel.
    dialogs.uniqueConstraint.onShow = [this](CDatabaseSchema* document, int32_t id) {
        CUniqueConstraint* live = document->clsUniqueConstraint(document->GetUniqueConstraintIndexFromID(id));
        live->SetParentTable(customers->lngTableID());
        live->AddColumn(customers->lngTableID(), QStringLiteral("Code"));
        return 2;
    };
    bool changed = false;
    EXPECT_FALSE(constraint->AddUniqueConstraint(orders->lngTableID(), changed));
    // Cancel makes the call return false, yet the edits were made on the live constraint and stay
    // there. The caller learns of them through changed.
    EXPECT_TRUE(changed);
    EXPECT_TRUE(dialogs.uniqueConstraint.sawBeingEdited);
    EXPECT_FALSE(constraint->blnBeingEdited());
    EXPECT_TRUE(constraint->udtUniqueConstraintProperties().blnUseCustomName);
    EXPECT_EQ(Columns(constraint), QStringLiteral("Code"));

    // The next dialog makes no change of its own and returns 1 for OK. The double's dirty flag is
    // still set from before.
    dialogs.uniqueConstraint.onShow = [](CDatabaseSchema*, int32_t) { return 1; };
    constraint->setBlnDirty(false);
    EXPECT_TRUE(constraint->EditUniqueConstraint(changed));
    EXPECT_TRUE(constraint->blnDirty());
    EXPECT_FALSE(constraint->blnBeingEdited());

    // Silent add: every eligible column in table order, no message.
    ui().messageBoxes.clear();
    CUniqueConstraint* silent = NewConstraint();
    EXPECT_TRUE(silent->AddUniqueConstraintSilently(customers->lngTableID()));
    // Notes is missing from the list because its data type is not allowed in a unique constraint.
    // The others come in table order.
    EXPECT_EQ(Columns(silent), QStringLiteral("CustomerID,Code"));
    EXPECT_TRUE(ui().messageBoxes.empty());
    // The silent add ignores the document setting that is still on and uses a generated name.
    EXPECT_FALSE(silent->udtUniqueConstraintProperties().blnUseCustomName);
}

// Snapshots make their constraints in one step (the copying constructor):
// such a constraint must hold all that a new one given CopyUniqueConstraint
// holds.
TEST_F(UniqueConstraintTest, TheOneStepCopyHoldsWhatCopyUniqueConstraintGives)
{
    // Flattens a constraint into one string so that two copies can be compared at once and a
    // failure prints both in full. A field added to the constraint must be added here too, or the
    // comparison will not notice it.
    auto describe = [](const CUniqueConstraint& constraint) {
        const udtUniqueConstraintProperties record = constraint.udtUniqueConstraintProperties();
        QStringList parts{QStringLiteral("id %1 table %2 dirty %3 edited %4 custom %5 type %6 root %7 %8 %9")
                              .arg(constraint.lngUniqueConstraintID())
                              .arg(constraint.lngParentTableID())
                              .arg(constraint.blnDirty())
                              .arg(constraint.blnBeingEdited())
                              .arg(record.blnUseCustomName)
                              .arg(record.enuIndexType)
                              .arg(record.strRootName, record.udtNamingItem.strPrefix, record.udtNamingItem.strSuffix)};
        // Begins at 0 rather than 1, so the blank entry in front of the real columns is compared
        // as well.
        for (int32_t i = 0; i <= constraint.lngColumnCount(); ++i) {
            const udtUniqueConstraintColumn column = constraint.udtUniqueConstraintColumn(i);
            parts << QStringLiteral("%1 %2 %3").arg(column.strColumnName).arg(column.lngColumnIndex).arg(column.strDataType);
        }
        return parts.join(QLatin1Char('|'));
    };
    // Declared ahead of the cases because one of them returns its address; it must outlive the
    // loop that uses it.
    CUniqueConstraint unbound;
    struct Case {
        const char* what;
        // A function rather than a ready pointer, so each source is built when its own turn comes.
        std::function<CUniqueConstraint*()> make;
    };
    const std::vector<Case> cases = {
        {"two columns, clustered", [&] { return Constraint(customers, {QStringLiteral("Code"), QStringLiteral("CustomerID")}, true); }},
        {"custom name, being edited, saved",
         [&] {
             CUniqueConstraint* constraint = Constraint(orders, {QStringLiteral("OrderID")});
             udtUniqueConstraintProperties record = constraint->udtUniqueConstraintProperties();
             record.blnUseCustomName = true;
             record.strRootName = QStringLiteral("OneOrder");
             constraint->setUdtUniqueConstraintProperties(record);
             constraint->setBlnBeingEdited(true);
             // Comes last, so that none of the setters above can mark the constraint as changed
             // again. The copies are then taken from one that counts as saved.
             constraint->setBlnDirty(false);
             return constraint;
         }},
        {"a constraint bound to no document", [&] { return &unbound; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CUniqueConstraint* source = c.make();
        CUniqueConstraint stepwise;
        stepwise.CopyUniqueConstraint(source, dbs.get());
        const CUniqueConstraint oneStep(*source, dbs.get());
        EXPECT_EQ(describe(oneStep), describe(stepwise));
        // The document is checked apart because describe leaves it out. The unbound source shows
        // that the copy takes the document passed in, not the source's own.
        EXPECT_EQ(oneStep.dbsParent(), dbs.get());
    }
}
