// Foreign keys: names, the ForeignKey element, SQL, reverse engineering,
// paste, column upkeep and the editing entry points.

#include "KeyTestFixture.h"

using ForeignKeyTest = KeyTest;

namespace {

using textconstants::CRLF;

// The three arguments go into the text as they stand, so callers pass finished attributes and
// elements. The extra text lands after Columns but still inside the ForeignKey element, which lets
// a test add unknown or optional children of the key.
QString KeyElement(const QString& attributes, const QString& columns, const QString& extra = QString())
{
    return QStringLiteral("<ForeignKeys><ForeignKey ") + attributes + QStringLiteral("><Columns>") + columns
           + QStringLiteral("</Columns>") + extra + QStringLiteral("</ForeignKey></ForeignKeys>");
}

QString Pair(const QString& child, const QString& parent)
{
    // The two-argument form of arg fills both places in one pass, so a percent sign in the child
    // name cannot be taken for a place marker.
    return QStringLiteral("<Column strChildTableColumnName=\"%1\" strParentTableColumnName=\"%2\"/>").arg(child, parent);
}

// The key's column pairs, child>parent, in order.
QString KeyPairs(const CForeignKey& key)
{
    QStringList pairs;
    // Pairs are numbered from 1 to lngColumnCount inclusive. The column lists handed to a key
    // elsewhere in these tests follow the same rule and carry an empty entry at index 0.
    for (int32_t i = 1; i <= key.lngColumnCount(); ++i) {
        const udtForeignKeyColumn pair = key.udtForeignKeyColumn(i);
        pairs.append(pair.strChildTableColumnName + QStringLiteral(">") + pair.strParentTableColumnName);
    }
    return pairs.join(QStringLiteral(","));
}

// Everything a copy of a key sets, as text.
QString DescribeKey(const CForeignKey& key)
{
    // Two keys are compared by comparing these texts, so a part left out here would go unnoticed
    // in the copy and restore tests. A mismatch prints both texts, which shows the differing part
    // at once.
    QStringList parts{QStringLiteral("id %1 tables %2 %3 constraint %4 dirty %5 edited %6")
                          .arg(key.lngForeignKeyID())
                          .arg(key.lngParentTableID())
                          .arg(key.lngChildTableID())
                          .arg(key.lngConstraintID())
                          .arg(key.blnDirty())
                          .arg(key.blnBeingEdited()),
                      KeyPairs(key)};
    const udtForeignKeyProperties record = key.udtForeignKeyProperties();
    parts << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                 .arg(record.strRootName, record.udtNamingItem.strPrefix, record.udtNamingItem.strSuffix)
                 .arg(record.blnUseCustomName)
                 .arg(record.blnUpdateCascade)
                 .arg(record.blnDeleteCascade)
                 .arg(record.lngReferenceCount);
    // A key without a drawing ends its text with a marker of its own, so it cannot equal a key
    // whose drawing merely has no lines.
    const CForeignKeyDrawing* drawing = key.clsForeignKeyDrawing();
    if (!drawing)
        return parts.join(QLatin1Char('|')) + QStringLiteral("|no drawing");
    // Of a drag in progress only the number of lines enters the text. The dragging end points do
    // not, so a test that cares about them has to check them beside this text.
    parts << QStringLiteral("drawing %1 lines %2 drag lines %3")
                 .arg(drawing->lngForeignKeyID())
                 .arg(drawing->lngForeignKeyLineCount())
                 .arg(drawing->lngDraggingLineCount());
    // Starts at 0 although the lines count from 1, so the entry in front of the first line is
    // compared too.
    for (int32_t i = 0; i <= drawing->lngForeignKeyLineCount(); ++i) {
        const udtForeignKeyLine line = drawing->udtForeignKeyLine(i);
        parts << QStringLiteral("line %1 %2 %3 %4").arg(line.lngLeft).arg(line.lngTop).arg(line.lngLength).arg(line.enuLineType);
    }
    for (const CForeignKeyEndPoint* end : {drawing->clsParentEndPoint(), drawing->clsChildEndPoint()}) {
        // Either end may be null. The marker keeps the parent's part first and the child's second,
        // so a missing parent end and a missing child end give different texts.
        if (!end) {
            parts << QStringLiteral("no end");
            continue;
        }
        parts << QStringLiteral("end %1 %2 %3 %4 %5")
                     .arg(end->GetlngTop(false))
                     .arg(end->GetlngLeft(false))
                     .arg(end->enuOrientation())
                     .arg(end->enuEndPointType())
                     .arg(end->blnDrag());
    }
    return parts.join(QLatin1Char('|'));
}

} // namespace

// ---- names --------------------------------------------------------------------

TEST_F(ForeignKeyTest, DefaultNamesCarryTheOrdinalBetweenTheSameTwoTables)
{
    // The order of creation matters: the ordinal counts the keys with the same child and the same
    // parent up to the key itself. The reverse key has the tables swapped and so counts apart,
    // which leaves the last key with 3 and not 4.
    CForeignKey* first = SilentKey(orders, customers);
    CForeignKey* second = SilentKey(orders, customers);
    CForeignKey* reverse = SilentKey(customers, orders);
    CForeignKey* third = SilentKey(orders, customers);
    EXPECT_EQ(first->strForeignKeyName(), QStringLiteral("Orders_Customers_FK1"));
    EXPECT_EQ(second->strForeignKeyName(), QStringLiteral("Orders_Customers_FK2"));
    EXPECT_EQ(third->strForeignKeyName(), QStringLiteral("Orders_Customers_FK3"));
    EXPECT_EQ(second->udtForeignKeyProperties().strRootName, QStringLiteral("Orders_Customers"));
    EXPECT_EQ(reverse->strForeignKeyName(), QStringLiteral("Customers_Orders_FK1"));
    EXPECT_EQ(first->strConstraintRootName(), QString());
    EXPECT_EQ(Pairs(first), QStringLiteral("CustomerID>CustomerID"));

    // A key standing earlier in the document takes ordinal 1 at its next update.
    std::unique_ptr<CForeignKey> moved = dbs->RemoveAt<CForeignKey>(1);
    // The key object only changes owner, so first stays a valid pointer. The collection now reads
    // second, reverse, third, first.
    dbs->Append(std::move(moved));
    // Moving a key does not refresh the others here; each one takes its new ordinal when its own
    // name is updated. By position the three keys of this direction now count 1, 2 and 3.
    second->UpdateForeignKeyName(false);
    third->UpdateForeignKeyName(false);
    first->UpdateForeignKeyName(false);
    EXPECT_EQ(second->lngReferenceCount(), 1);
    EXPECT_EQ(third->lngReferenceCount(), 2);
    EXPECT_EQ(first->lngReferenceCount(), 3);
}

TEST_F(ForeignKeyTest, OrdinalCountsFollowTheCollectionThroughMovesAndDeletes)
{
    // The count of keys between two tables up to a key, against a walk
    // over every key, for every pair of tables and every key (and none, and
    // an ID no key has) after each change of the collection.
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true));
    Append(lines, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer")));
    Append(lines, Column(QStringLiteral("OrderID"), QStringLiteral("Integer")));
    dbs->BuildNameLookup();
    const std::vector<CTable*> tables = {customers, orders, lines};
    // The slow but plain reference: it walks the keys in collection order and counts those with
    // the given child and parent.
    const auto walked = [this](int32_t child, int32_t parent, int32_t id) {
        int32_t count = 0;
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i) {
            const CForeignKey* key = dbs->clsForeignKey(i);
            if (key->lngChildTableID() == child && key->lngParentTableID() == parent)
                ++count;
            // The test for the ID comes after the count, so the key itself is included. An ID that
            // no key has does not stop the walk, and the result is then the number of all keys
            // between the two tables.
            if (key->lngForeignKeyID() == id)
                break;
        }
        return count;
    };
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        // Starts with none and with an ID that no key has, then adds those of the keys present at
        // this step. Collecting them here and not once at the start keeps the questions in line
        // with the collection after deletes and restores.
        std::vector<int32_t> ids = {0, 99999};
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i)
            ids.push_back(dbs->clsForeignKey(i)->lngForeignKeyID());
        for (const CTable* child : tables) {
            // Every ordered pair of the three tables is asked, nine in all, including a table with
            // itself. For each ID most pairs are not the key's own; the answer is then the number
            // of matching keys standing before that key.
            for (const CTable* parent : tables) {
                for (const int32_t id : ids)
                    EXPECT_EQ(dbs->GetTableForeignKeyReferenceCount(child->lngTableID(), parent->lngTableID(), id),
                              walked(child->lngTableID(), parent->lngTableID(), id))
                        << child->strTableName().toStdString() << " " << parent->strTableName().toStdString() << " "
                        << id;
            }
        }
    };
    // Two directions and three children are mixed, so that keys of one pair do not stand next to
    // each other. Orders to Customers has positions 1, 3 and 6, giving the counts 1, 2 and 3 for
    // those keys.
    SilentKey(orders, customers);
    SilentKey(lines, customers);
    SilentKey(orders, customers);
    SilentKey(customers, orders);
    SilentKey(lines, orders);
    SilentKey(orders, customers);
    check("added");
    // One move goes towards the front and one towards the back. The keys keep their tables and
    // IDs, so only a count that depends on position can change.
    ASSERT_TRUE(dbs->MoveForeignKeyCreationOrder(6, 1));
    ASSERT_TRUE(dbs->MoveForeignKeyCreationOrder(2, 5));
    check("moved");
    // The same kind of change through the bare collection calls, past MoveForeignKeyCreationOrder.
    // The counts must follow here as well.
    std::unique_ptr<CForeignKey> taken = dbs->RemoveAt<CForeignKey>(1);
    dbs->Append(std::move(taken));
    check("taken out and appended");
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteForeignKey(dbs->clsForeignKey(3)->lngForeignKeyID(), confirm, false, false));
    check("deleted");
    // The snapshot holds the collection as it is after the delete. Two more keys follow, so the
    // restore has something to take back and counts kept from before it would show up as wrong.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_NE(snapshot, nullptr);
    SilentKey(orders, customers);
    SilentKey(lines, customers);
    check("added after the snapshot");
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    check("restored");
}

TEST_F(ForeignKeyTest, DuplicateNamesGetNumberedRootsWhateverTheLetterCaseOrKind)
{
    // The two tables occupy the first two names the key would try. Their letter case differs and
    // they are tables, not keys, yet both count as taken: Orders_Customers_FK1 and
    // Orders_Customers_1_FK1 fail and the root becomes Orders_Customers_2. The closing 1 is the
    // ordinal and stays, as there is no other key between these tables.
    AddTable(QStringLiteral("ORDERS_CUSTOMERS_FK1"));
    AddTable(QStringLiteral("orders_customers_1_fk1"));
    dbs->BuildNameLookup();
    CForeignKey* key = SilentKey(orders, customers);
    EXPECT_EQ(key->udtForeignKeyProperties().strRootName, QStringLiteral("Orders_Customers_2"));
    EXPECT_EQ(key->strForeignKeyName(), QStringLiteral("Orders_Customers_2_FK1"));
}

TEST_F(ForeignKeyTest, CustomRootNamesAreCutRepairedAndDeduplicated)
{
    struct Case {
        QString root;
        QString prefix;
        QString expectedRoot;
    };
    // Longer than the 128 characters a whole name may have, so even without a suffix it has to be
    // cut.
    const QString long130 = QString(130, QLatin1Char('a'));
    // A digit is dropped only where it would start the name: 9Lives loses its 9 without a prefix
    // and keeps it behind fk. Spaces and hyphens go wherever they stand.
    const std::vector<Case> cases = {
        {long130, QString(), QString(124, QLatin1Char('a'))},   // 124 + "_FK1" = 128
        {QStringLiteral("9Lives"), QString(), QStringLiteral("Lives")},
        {QStringLiteral("9Lives"), QStringLiteral("fk"), QStringLiteral("9Lives")},
        {QStringLiteral("Order Line-s"), QString(), QStringLiteral("OrderLines")},
    };
    for (const Case& c : cases) {
        CForeignKey* key = SilentKey(orders, customers);
        udtForeignKeyProperties record = key->udtForeignKeyProperties();
        record.blnUseCustomName = true;
        key->setUdtForeignKeyProperties(record);
        // The record is read again because switching to custom names fills in the suffix. Writing
        // back the older record would carry the state from before the switch.
        record = key->udtForeignKeyProperties();
        record.strRootName = c.root;
        record.udtNamingItem.strPrefix = c.prefix;
        key->setUdtForeignKeyProperties(record);
        EXPECT_EQ(key->udtForeignKeyProperties().strRootName, c.expectedRoot) << c.root.toStdString();
        // The name has to leave the lookup before the key is destroyed, since the key supplies the
        // ID. The next row then finds the name free and starts with ordinal 1 again.
        dbs->DeleteNameLookupObject(key->lngForeignKeyID());
        // The key just made stands last, and the returned owner is discarded, which destroys it.
        dbs->RemoveAt<CForeignKey>(dbs->lngForeignKeyCount());
    }

    // The same 128-character name on a key between other tables: the root
    // keeps 121 characters and "_1", the name 127.
    CForeignKey* first = SilentKey(orders, customers);
    udtForeignKeyProperties record = first->udtForeignKeyProperties();
    record.blnUseCustomName = true;
    record.strRootName = long130;
    first->setUdtForeignKeyProperties(record);
    // Registers the long name under the first key's ID, so that the second key meets it as taken.
    // Being a key of the other direction, the second also has ordinal 1 and would otherwise bear
    // the very same name.
    dbs->AddToNameLookup(first->lngForeignKeyID(), first->strForeignKeyName(), QString());
    CForeignKey* other = SilentKey(customers, orders);
    record = other->udtForeignKeyProperties();
    record.blnUseCustomName = true;
    record.strRootName = long130;
    other->setUdtForeignKeyProperties(record);
    // A free name keeps 124 characters of the root. Here the root is cut to 121 and gets the two
    // characters of the number; with the four of _FK1 that makes 127, inside the limit of 128.
    EXPECT_EQ(other->udtForeignKeyProperties().strRootName, QString(121, QLatin1Char('a')) + QStringLiteral("_1"));
    EXPECT_EQ(other->strForeignKeyName().size(), 127);
}

TEST_F(ForeignKeyTest, SwitchingToCustomNamesKeepsTheNameAndBeingEditedKeepsARoot)
{
    CForeignKey* key = SilentKey(orders, customers);
    udtForeignKeyProperties record = key->udtForeignKeyProperties();
    record.blnUseCustomName = true;
    key->setUdtForeignKeyProperties(record);
    // The mark # in the suffix stands for the ordinal. The suffix filled in at the switch
    // therefore yields the same name as the convention did, and the next step shows _REF# turning
    // into _REF1.
    EXPECT_EQ(key->udtForeignKeyProperties().udtNamingItem.strSuffix, QStringLiteral("_FK#"));
    EXPECT_EQ(key->strForeignKeyName(), QStringLiteral("Orders_Customers_FK1"));
    record = key->udtForeignKeyProperties();
    record.udtNamingItem.strSuffix = QStringLiteral("_REF#");
    key->setUdtForeignKeyProperties(record);
    EXPECT_EQ(key->strForeignKeyName(), QStringLiteral("Orders_Customers_REF1"));

    // A cascade alone renames nothing but marks the key changed.
    key->setBlnDirty(false);
    // The flag was just cleared, so what the check below sees can only come from the cascade.
    record = key->udtForeignKeyProperties();
    record.blnDeleteCascade = true;
    key->setUdtForeignKeyProperties(record);
    EXPECT_TRUE(key->blnDirty());

    // While the key is being edited, a root that could not start a name is stored as typed. The
    // forced name update at the end repairs it although the flag is still on, so 1abc becomes abc.
    key->setBlnBeingEdited(true);
    record = key->udtForeignKeyProperties();
    record.strRootName = QStringLiteral("1abc");
    key->setUdtForeignKeyProperties(record);
    EXPECT_EQ(key->udtForeignKeyProperties().strRootName, QStringLiteral("1abc"));
    key->UpdateForeignKeyName(true);
    EXPECT_EQ(key->udtForeignKeyProperties().strRootName, QStringLiteral("abc"));
}

// ---- element ---------------------------------------------------------------------

TEST_F(ForeignKeyTest, ElementLayoutIsExactAndRoundTripsWithNegativeCoordinates)
{
    CForeignKey* key = SilentKey(orders, customers);
    udtForeignKeyProperties record = key->udtForeignKeyProperties();
    record.blnUseCustomName = true;
    record.strRootName = QStringLiteral("OrderCustomer");
    record.blnUpdateCascade = true;
    key->setUdtForeignKeyProperties(record);
    const QString text = QString::fromUtf8(SaveKey(key));
    // The comparison is character by character: the comment with the key's name, the order of the
    // attributes, the indentation written before a line break and the CRLF line ends are all part
    // of the format. The constraint attribute carries the fixed word for the primary key, not the
    // name of a constraint.
    const QString expectedStart =
        QStringLiteral("<ForeignKeys>\t\t") + CRLF + QStringLiteral("\t\t<!-- OrderCustomer_FK1 -->") + CRLF
        + QStringLiteral("\t\t<ForeignKey strChildTableRootName=\"Orders\" strParentTableRootName=\"Customers\" "
                         "strConstraint=\"PrimaryKeyConstraint\" blnUseCustomName=\"True\" strPrefix=\"\" "
                         "strSuffix=\"_FK#\" strRootName=\"OrderCustomer\" blnUpdateCascade=\"True\">")
        + CRLF + QStringLiteral("\t\t\t") + CRLF + QStringLiteral("\t\t\t<Columns>") + CRLF + QStringLiteral("\t\t\t\t")
        + CRLF + QStringLiteral("\t\t\t\t<Column strChildTableColumnName=\"CustomerID\" "
                                "strParentTableColumnName=\"CustomerID\"/>")
        + CRLF + QStringLiteral("\t\t\t") + CRLF + QStringLiteral("\t\t\t</Columns>") + CRLF;
    EXPECT_TRUE(text.startsWith(expectedStart)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\t\t") + CRLF + QStringLiteral("\t\t</ForeignKey>") + CRLF
                              + QStringLiteral("</ForeignKeys>")))
        << text.toStdString();
    // A cascade that is off is left out of the element and not written as False.
    EXPECT_FALSE(text.contains(QStringLiteral("blnDeleteCascade")));
    // Saving leaves the key unchanged in the sense of its flag, although the properties were set
    // just before.
    EXPECT_FALSE(key->blnDirty());

    // A negative coordinate survives: load, save, compare.
    XMLDocument patched;
    ASSERT_TRUE(patched.LoadXML(text));
    pugi::xml_node segment = patched.doc().select_node("//LineSegment").node();
    // Changing an attribute of an empty pugi node does nothing. Without this stop the test would
    // go on to compare text that holds no negative coordinate.
    ASSERT_TRUE(segment);
    segment.attribute("lngLeft").set_value("-40");
    const QString source = QString::fromUtf8(patched.ToBytes());
    // The saved key has to go before its own text is loaded, and the lookup is rebuilt without its
    // name. Otherwise the loaded key would be second between the two tables and its saved bytes
    // would differ. The pointer key must not be used after this.
    dbs->RemoveAt<CForeignKey>(1);
    dbs->BuildNameLookup();
    bool accepted = false;
    CForeignKey* loaded = LoadKey(source, accepted);
    ASSERT_TRUE(accepted);
    // The loaded key has to keep the changed segment as it was read. Routing the connector again
    // on load would replace the -40 and break the equality.
    EXPECT_EQ(QString::fromUtf8(SaveKey(loaded)), source);
}

TEST_F(ForeignKeyTest, SaveLoadSaveGivesTheSameBytesForEveryKindOfKey)
{
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true));
    Append(lines, Column(QStringLiteral("LineNo"), QStringLiteral("Integer"), true));
    CTable* notes = AddTable(QStringLiteral("Notes"));
    CUniqueConstraint* codes = Constraint(customers, {QStringLiteral("Code")});
    // The makers are run one at a time inside the loop, so that each key is created, saved,
    // deleted and loaded back before the next one exists.
    struct Case {
        const char* what;
        std::function<CForeignKey*()> make;
    };
    const std::vector<Case> cases = {
        {"convention name, one pair",
         [&] { return SilentKey(orders, customers); }},
        {"convention name, two pairs, both cascades",
         [&] {
             // Notes has no columns yet. The silent key creates the two it needs, so this row also
             // saves pairs whose child columns were made by the key.
             CForeignKey* key = SilentKey(notes, lines);
             udtForeignKeyProperties record = key->udtForeignKeyProperties();
             record.blnUpdateCascade = true;
             record.blnDeleteCascade = true;
             key->setUdtForeignKeyProperties(record);
             return key;
         }},
        {"custom name on a unique constraint",
         [&] {
             dialogs.foreignKey.result = 1;
             dialogs.foreignKey.childTableID = orders->lngTableID();
             dialogs.foreignKey.parentTableID = customers->lngTableID();
             dialogs.foreignKey.constraintID = codes->lngUniqueConstraintID();
             dialogs.foreignKey.properties.blnUseCustomName = true;
             dialogs.foreignKey.properties.strRootName = QStringLiteral("ByCode");
             dialogs.foreignKey.properties.udtNamingItem.strPrefix = QStringLiteral("fk_");
             dialogs.foreignKey.properties.udtNamingItem.strSuffix = QStringLiteral("_#");
             // The key starts custom-named, so the editor's prefix and suffix stay.
             dbs->setBlnSchemaUseCustomNames(true);
             udtForeignKeyColumn pair;
             pair.strChildTableColumnName = QStringLiteral("Code");
             pair.strParentTableColumnName = QStringLiteral("Code");
             // The pairs start at index 1, hence the empty entry in front.
             dialogs.foreignKey.columns = {udtForeignKeyColumn(), pair};
             CForeignKey* key = NewKey();
             EXPECT_TRUE(key->AddForeignKey(0, 0, false));
             return key;
         }},
    };
    for (const Case& c : cases) {
        CForeignKey* key = c.make();
        const QByteArray saved = SaveKey(key);
        // The name is kept as a copy because the key object is gone after the delete below.
        const QString name = key->strForeignKeyName();
        bool confirm = false;
        // The original must be deleted first: with it in place the loaded key would find the name
        // taken and get another ordinal.
        ASSERT_TRUE(dbs->DeleteForeignKey(key->lngForeignKeyID(), confirm, false, false)) << c.what;
        bool accepted = false;
        CForeignKey* loaded = LoadKey(QString::fromUtf8(saved), accepted);
        ASSERT_TRUE(accepted) << c.what;
        EXPECT_EQ(loaded->strForeignKeyName(), name) << c.what;
        EXPECT_EQ(SaveKey(loaded), saved) << c.what;
    }
    // The loaded keys stay in the document in the order of the rows, so the third is the one on
    // the unique constraint. The attribute holds the constraint's name, and the prefix and suffix
    // are written in their raw form with the # still in place.
    EXPECT_TRUE(QString::fromUtf8(SaveKey(dbs->clsForeignKey(3)))
                    .contains(QStringLiteral("strConstraint=\"Customers_Code\" blnUseCustomName=\"True\" "
                                             "strPrefix=\"fk_\" strSuffix=\"_#\" strRootName=\"ByCode\"")))
        << QString::fromUtf8(SaveKey(dbs->clsForeignKey(3))).toStdString();
}

TEST_F(ForeignKeyTest, ReaderRefusesWithItsExactMessages)
{
    // A parent without a primary key, for the row that expects the reader to miss its key columns.
    CTable* noKey = AddTable(QStringLiteral("Loose"));
    Append(noKey, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer")));
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true));
    Append(lines, Column(QStringLiteral("LineNo"), QStringLiteral("Integer"), true));
    // This constraint belongs to Orders, the child in these rows. It gives the reader a name that
    // exists in the document but not on the parent table.
    Constraint(orders, {QStringLiteral("Code")});
    dbs->BuildNameLookup();
    const QString pk = QStringLiteral("strChildTableRootName=\"Orders\" strParentTableRootName=\"Customers\"");
    // The expected text need only occur somewhere in the messages shown, so a row names the part
    // that matters to it and other lines may stand around it.
    struct Case {
        QString element;
        QString expected;
    };
    // Each row breaks one thing, roughly from the tables down to the columns and attributes. With
    // the parent Lines, both key columns are present but swapped, and each position is reported by
    // itself. The fixed word for the primary key is matched with its exact letter case here, so
    // the lower-case form is taken for the name of a constraint and refused.
    const std::vector<Case> cases = {
        {KeyElement(QStringLiteral("strChildTableRootName=\"Orders\" strParentTableRootName=\"Nowhere\""),
                    Pair(QStringLiteral("CustomerID"), QStringLiteral("CustomerID"))),
         QStringLiteral("The following errors have occured: ") + CRLF + QStringLiteral(" - Parent Table not found: Nowhere")
             + CRLF + CRLF + QStringLiteral("This Foreign Key will be dropped.")},
        {KeyElement(QStringLiteral("strChildTableRootName=\"Gone\" strParentTableRootName=\"Customers\""), QString()),
         QStringLiteral(" - Child Table not found: Gone")},
        {KeyElement(QStringLiteral("strChildTableRootName=\"Orders\" strParentTableRootName=\"Loose\""), QString()),
         QStringLiteral(" - Parent Table has no Primary Key columns")},
        {KeyElement(pk, QString()), QStringLiteral(" - No columns loaded")},
        {KeyElement(pk, Pair(QStringLiteral("CustomerID"), QStringLiteral("CustomerID"))
                            + Pair(QStringLiteral("Code"), QStringLiteral("Code"))),
         QStringLiteral(" - The number of Foreign Key columns does not match the number of Primary Key Columns in "
                        "the Parent Table")},
        {KeyElement(QStringLiteral("strChildTableRootName=\"Orders\" strParentTableRootName=\"Lines\""),
                    Pair(QStringLiteral("OrderID"), QStringLiteral("LineNo"))
                        + Pair(QStringLiteral("CustomerID"), QStringLiteral("OrderID"))),
         QStringLiteral(" - Foreign Key Parent Column 'LineNo' does not match Primary Key Column 'OrderID'") + CRLF
             + QStringLiteral(" - Foreign Key Parent Column 'OrderID' does not match Primary Key Column 'LineNo'")},
        {KeyElement(pk, Pair(QStringLiteral("Missing"), QStringLiteral("CustomerID"))),
         QStringLiteral(" - The column 'Missing' does not exist in Table 'Orders'") + CRLF},
        {KeyElement(pk, Pair(QStringLiteral("Code"), QStringLiteral("CustomerID"))),
         QStringLiteral(" - The Child Table's data type 'VarChar' does not match the Parent data type: Integer") + CRLF
             + CRLF + QStringLiteral("Orders_Customers_FK1 will be deleted.")},
        {KeyElement(pk + QStringLiteral(" strConstraint=\"NoSuchUnique\""), QString()),
         QStringLiteral(" - Invalid Unique Constraint reference: NoSuchUnique")},
        // A constraint of another table (the child's) is not the parent's.
        {KeyElement(pk + QStringLiteral(" strConstraint=\"Orders_Code\""), QString()),
         QStringLiteral(" - Invalid Unique Constraint reference: Orders_Code")},
        {KeyElement(pk + QStringLiteral(" strConstraint=\"primarykeyconstraint\""), QString()),
         QStringLiteral(" - Invalid Unique Constraint reference: primarykeyconstraint")},
        {KeyElement(pk + QStringLiteral(" blnDeleteCascade=\"maybe\""),
                    Pair(QStringLiteral("CustomerID"), QStringLiteral("CustomerID"))),
         QStringLiteral("CForeignKey::LoadForeignKeyAttributes(_FK0 ).  Error#13: Type mismatch")},
    };
    for (const Case& c : cases) {
        // Messages add up over the test. Clearing them keeps a row from passing on the text of an
        // earlier one.
        ui().messageBoxes.clear();
        // Starts as true, so that only the reader's own refusal can make the check below hold.
        bool accepted = true;
        LoadKey(c.element, accepted);
        EXPECT_FALSE(accepted) << c.element.toStdString();
        EXPECT_TRUE(ShownMessages().join(QStringLiteral("|")).contains(c.expected))
            << c.element.toStdString() << "\n" << ShownMessages().join(QStringLiteral("|")).toStdString();
    }
    EXPECT_EQ(dbs->lngForeignKeyCount(), 0);

    // Unknown children are logged and skipped; the key still loads.
    ui().messageBoxes.clear();
    bool accepted = false;
    // The key is named by convention, so the stored root is replaced by the one built from the two
    // tables. Column names are matched in any letter case, and the parent column's type is looked
    // up in the table since the element does not carry it.
    CForeignKey* key = LoadKey(KeyElement(pk + QStringLiteral(" strRootName=\"edited\""),
                                          Pair(QStringLiteral("customerid"), QStringLiteral("CUSTOMERID"))
                                              + QStringLiteral("<Extra/>"),
                                          QStringLiteral("<Colums/>")),
                               accepted);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(key->udtForeignKeyProperties().strRootName, QStringLiteral("Orders_Customers"));
    EXPECT_EQ(key->udtForeignKeyColumn(1).strParentTableColumnDataType, QStringLiteral("Integer"));
    const QString shown = ShownMessages().join(QStringLiteral("|"));
    // The unknown element among the columns is reported by the method that reads the columns, and
    // the misspelt one directly under the key by the method that reads the key's parts. Both
    // messages carry the finished name, so the name has been made before the children are read.
    EXPECT_TRUE(shown.contains(QStringLiteral("CForeignKey::LoadAllColumns( Orders_Customers_FK1 ).") + CRLF
                               + QStringLiteral("Error.  Unknown Node Type: Extra")));
    EXPECT_TRUE(shown.contains(QStringLiteral("CForeignKey::LoadForeignKeyProperties( Orders_Customers_FK1 ).") + CRLF
                               + QStringLiteral("Error.  Unknown Node Type: Colums")));
}

TEST_F(ForeignKeyTest, ReaderMatchesPrimaryKeyColumnsWhereverTheyStand)
{
    // The parent's key columns stand after other columns and apart from
    // each other; the last column is one of them.
    CTable* ledger = AddTable(QStringLiteral("Ledger"));
    Append(ledger, SizedColumn(QStringLiteral("Note"), QStringLiteral("VarChar"), QStringLiteral("10")));
    Append(ledger, Column(QStringLiteral("EntryID"), QStringLiteral("Integer"), true));
    Append(ledger, Column(QStringLiteral("Amount"), QStringLiteral("Integer")));
    Append(ledger, Column(QStringLiteral("Part"), QStringLiteral("Integer"), true));
    dbs->BuildNameLookup();
    const QString tables = QStringLiteral("strChildTableRootName=\"Orders\" strParentTableRootName=\"Ledger\"");
    struct Case {
        QString pairs;
        QString expected;   // empty: the key is read
    };
    // Pairs must name the key columns in the order in which the table holds them, in any letter
    // case. One pair is too few and three are too many for the two key columns, even when the
    // third names a real column. With the right number in the wrong order, both positions are
    // reported.
    const std::vector<Case> cases = {
        {Pair(QStringLiteral("CustomerID"), QStringLiteral("EntryID")) + Pair(QStringLiteral("OrderID"), QStringLiteral("part")),
         QString()},
        {Pair(QStringLiteral("CustomerID"), QStringLiteral("EntryID")),
         QStringLiteral(" - The number of Foreign Key columns does not match the number of Primary Key Columns in "
                        "the Parent Table")},
        {Pair(QStringLiteral("CustomerID"), QStringLiteral("EntryID")) + Pair(QStringLiteral("OrderID"), QStringLiteral("Part"))
             + Pair(QStringLiteral("OrderID"), QStringLiteral("Amount")),
         QStringLiteral(" - The number of Foreign Key columns does not match the number of Primary Key Columns in "
                        "the Parent Table")},
        {Pair(QStringLiteral("OrderID"), QStringLiteral("Part")) + Pair(QStringLiteral("CustomerID"), QStringLiteral("EntryID")),
         QStringLiteral(" - Foreign Key Parent Column 'Part' does not match Primary Key Column 'EntryID'") + CRLF
             + QStringLiteral(" - Foreign Key Parent Column 'EntryID' does not match Primary Key Column 'Part'")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs.toStdString());
        ui().messageBoxes.clear();
        bool accepted = false;
        CForeignKey* key = LoadKey(KeyElement(tables, c.pairs), accepted);
        // An empty expected text means the key has to be accepted, so both outcomes are checked in
        // one place.
        EXPECT_EQ(accepted, c.expected.isEmpty());
        if (c.expected.isEmpty()) {
            ASSERT_NE(key, nullptr);
            // The pair keeps the spelling of the element, part, although the table calls the
            // column Part.
            EXPECT_EQ(Pairs(key), QStringLiteral("CustomerID>EntryID,OrderID>part"));
            EXPECT_EQ(key->udtForeignKeyColumn(1).strParentTableColumnDataType, QStringLiteral("Integer"));
            EXPECT_EQ(key->udtForeignKeyColumn(2).strParentTableColumnDataType, QStringLiteral("Integer"));
            EXPECT_TRUE(ShownMessages().isEmpty());
            bool confirm = false;
            // The accepted key is removed again so that the rows after it start alike and the
            // count at the end can be zero.
            ASSERT_TRUE(dbs->DeleteForeignKey(key->lngForeignKeyID(), confirm, false, false));
        } else {
            EXPECT_TRUE(ShownMessages().join(QStringLiteral("|")).contains(c.expected))
                << ShownMessages().join(QStringLiteral("|")).toStdString();
        }
    }
    EXPECT_EQ(dbs->lngForeignKeyCount(), 0);
}

TEST_F(ForeignKeyTest, ReaderRefusesAKeyThatEndsWithoutPairs)
{
    // Without this check such a key loads without pairs, writes an empty
    // Columns element and is dropped by the next load.
    const QString pk = QStringLiteral("strChildTableRootName=\"Orders\" strParentTableRootName=\"Customers\"");
    const QString pair = Pair(QStringLiteral("CustomerID"), QStringLiteral("CustomerID"));
    // Four ways to reach the end of the element without a pair: no children at all, only a
    // comment, a misspelt Columns element with a good pair inside it, and a Display element alone.
    // None of them gets as far as reading a Columns element, so the check cannot sit in the
    // reading of that element only.
    const QStringList elements = {
        QStringLiteral("<ForeignKeys><ForeignKey ") + pk + QStringLiteral("/></ForeignKeys>"),
        QStringLiteral("<ForeignKeys><ForeignKey ") + pk + QStringLiteral("><!-- c --></ForeignKey></ForeignKeys>"),
        QStringLiteral("<ForeignKeys><ForeignKey ") + pk + QStringLiteral("><Colums>") + pair
            + QStringLiteral("</Colums></ForeignKey></ForeignKeys>"),
        QStringLiteral("<ForeignKeys><ForeignKey ") + pk + QStringLiteral("><Display/></ForeignKey></ForeignKeys>"),
    };
    for (const QString& element : elements) {
        ui().messageBoxes.clear();
        bool accepted = true;
        LoadKey(element, accepted);
        EXPECT_FALSE(accepted) << element.toStdString();
        // The line break after the text shows that the message goes on after this item.
        EXPECT_TRUE(ShownMessages().join(QStringLiteral("|")).contains(QStringLiteral(" - No columns loaded") + CRLF))
            << element.toStdString() << "\n" << ShownMessages().join(QStringLiteral("|")).toStdString();
    }
    EXPECT_EQ(dbs->lngForeignKeyCount(), 0);

    // A key with its pairs still loads whatever comes before or after them.
    bool accepted = false;
    // A Display element without content does no harm as long as the pairs are there, which
    // separates this case from the last of the four above.
    LoadKey(KeyElement(pk, pair, QStringLiteral("<Display/>")), accepted);
    EXPECT_TRUE(accepted);
}

TEST_F(ForeignKeyTest, ReaderFindsAConstraintOfTheParentTable)
{
    // The constraint is named after its table and column, Customers_Code. The element spells it in
    // lower case: the name of a constraint is found in any letter case, unlike the fixed word for
    // the primary key.
    CUniqueConstraint* codes = Constraint(customers, {QStringLiteral("Code")});
    bool accepted = false;
    CForeignKey* key = LoadKey(
        KeyElement(QStringLiteral("strChildTableRootName=\"Orders\" strParentTableRootName=\"Customers\" "
                                  "strConstraint=\"customers_code\""),
                   Pair(QStringLiteral("Code"), QStringLiteral("Code"))),
        accepted);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(key->lngConstraintID(), codes->lngUniqueConstraintID());
    // The type comes from the constraint's column, VarChar, and not from the primary key column,
    // which is Integer.
    EXPECT_EQ(key->udtForeignKeyColumn(1).strParentTableColumnDataType, QStringLiteral("VarChar"));
    // Saving writes the constraint's own spelling and not the one that was read, so the key refers
    // to the constraint by its ID in between.
    EXPECT_TRUE(QString::fromUtf8(SaveKey(key)).contains(QStringLiteral("strConstraint=\"Customers_Code\"")));
}

// ---- SQL ---------------------------------------------------------------------------

TEST_F(ForeignKeyTest, SqlHasTwoLinesAndOneMorePerCascadeWithTheChildsOwner)
{
    // Only the child gets an owner. Orders is therefore written with dbo in front while Customers
    // stands alone, which shows that the owner is taken from the table itself and not spread to
    // the parent.
    udtTableProperties record = orders->udtTableProperties();
    record.strOwner = QStringLiteral("dbo");
    orders->setUdtTableProperties(record);
    CForeignKey* key = SilentKey(orders, customers);
    EXPECT_EQ(key->GenerateSQL(),
              QStringLiteral("ALTER TABLE dbo.Orders ADD CONSTRAINT Orders_Customers_FK1") + CRLF
                  + QStringLiteral("FOREIGN KEY( CustomerID ) REFERENCES Customers ( CustomerID )"));
    udtForeignKeyProperties properties = key->udtForeignKeyProperties();
    properties.blnUpdateCascade = true;
    properties.blnDeleteCascade = true;
    key->setUdtForeignKeyProperties(properties);
    // With both cascades on, the update line comes before the delete line, and the last line has
    // no line break after it.
    EXPECT_TRUE(key->GenerateSQL().endsWith(QStringLiteral(" )") + CRLF + QStringLiteral("ON UPDATE CASCADE") + CRLF
                                            + QStringLiteral("ON DELETE CASCADE")));
}

// ---- reverse engineering -----------------------------------------------------------------

class ForeignKeyReverseTest : public KeyTest {
protected:
    // Plays the part of a catalog reader: a custom-named record, the pairs and the name of the key
    // or constraint referred to. The new key is handed back through the last parameter. After a
    // refusal it has been removed from the document and destroyed, so the caller must not follow
    // the pointer then.
    bool Reverse(const QString& child, const QString& parent, const QString& name, const QString& referenced,
                 const std::vector<std::pair<QString, QString>>& pairs, CForeignKey*& key)
    {
        key = NewKey();
        udtForeignKeyProperties record;
        record.blnUseCustomName = true;
        record.strRootName = name;
        // Starts with one empty entry, because the pairs are counted from 1.
        ForeignKeyColumnList columns(1);
        for (const auto& p : pairs) {
            udtForeignKeyColumn column;
            column.strChildTableColumnName = p.first;
            column.strParentTableColumnName = p.second;
            columns.push_back(column);
        }
        const bool result = key->ReverseEngineerForeignKey(child, parent, record, columns, referenced);
        // NewKey put the key at the end of the collection, so the last position is the refused
        // one.
        if (!result)
            dbs->RemoveAt<CForeignKey>(dbs->lngForeignKeyCount());
        return result;
    }
};

TEST_F(ForeignKeyReverseTest, KeysOnPrimaryKeysAndConstraintsInAnyCatalogOrder)
{
    CForeignKey* key = nullptr;
    ASSERT_TRUE(Reverse(QStringLiteral("Orders"), QStringLiteral("Customers"), QStringLiteral("FK-Orders"),
                        QStringLiteral("PRIMARYKEYCONSTRAINT"), {{QStringLiteral("CustomerID"), QStringLiteral("CustomerID")}},
                        key));
    // A reference to the primary key is stored as -1. The catalog word for it is accepted in any
    // letter case here, unlike in the element reader.
    EXPECT_EQ(key->lngConstraintID(), -1);
    EXPECT_EQ(key->udtForeignKeyProperties().strRootName, QStringLiteral("FKOrders"));
    EXPECT_FALSE(key->blnBeingEdited());
    ASSERT_TRUE(key->clsForeignKeyDrawing());
    // A reverse-engineered key is not only stored but gets its connector routed at once.
    EXPECT_GT(key->clsForeignKeyDrawing()->lngForeignKeyLineCount(), 0);

    // A constraint reverse-engineered with custom names off carries the
    // convention's suffix; its catalog name had a hyphen.
    CUniqueConstraint* codes = NewConstraint();
    udtUniqueConstraintProperties ucRecord;
    ucRecord.strRootName = QStringLiteral("UQ-Codes");
    ucRecord.enuIndexType = 1;
    // Two entries for one column: the one at index 0 stays empty.
    std::vector<udtUniqueConstraintColumn> ucColumns(2);
    ucColumns[1].strColumnName = QStringLiteral("Code");
    ASSERT_TRUE(codes->ReverseEngineerUniqueConstraint(customers->lngTableID(), ucRecord, ucColumns));
    EXPECT_EQ(codes->strUniqueConstraintName(), QStringLiteral("UQCodes_UN"));
    // The catalog still says UQ-Codes while the document's constraint is called UQCodes_UN. The
    // search has to allow for both the dropped hyphen and the added suffix, or keys on such
    // constraints would be refused.
    ASSERT_TRUE(Reverse(QStringLiteral("Orders"), QStringLiteral("Customers"), QStringLiteral("FK_Codes"),
                        QStringLiteral("UQ-Codes"), {{QStringLiteral("Code"), QStringLiteral("Code")}}, key));
    EXPECT_EQ(key->lngConstraintID(), codes->lngUniqueConstraintID());

    // Pairs in another order than the key's columns are put in key order.
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true));
    Append(lines, Column(QStringLiteral("LineNo"), QStringLiteral("Integer"), true));
    CTable* notes = AddTable(QStringLiteral("LineNotes"));
    Append(notes, Column(QStringLiteral("NoteOrder"), QStringLiteral("Integer")));
    Append(notes, Column(QStringLiteral("NoteLine"), QStringLiteral("Integer")));
    // The line number comes first here, but the key of Lines starts with OrderID. The pairs change
    // places as wholes, so each child column stays with its parent column, and lineno keeps the
    // spelling of the catalog.
    ASSERT_TRUE(Reverse(QStringLiteral("LineNotes"), QStringLiteral("Lines"), QStringLiteral("FK_Notes"),
                        QStringLiteral("PrimaryKeyConstraint"),
                        {{QStringLiteral("NoteLine"), QStringLiteral("lineno")},
                         {QStringLiteral("NoteOrder"), QStringLiteral("OrderID")}},
                        key));
    EXPECT_EQ(Pairs(key), QStringLiteral("NoteOrder>OrderID,NoteLine>lineno"));
}

TEST_F(ForeignKeyReverseTest, RefusalsNameTheirItemAndRepairedNamesFollow)
{
    // The name in the heading is the one from the catalog, FK-X with its hyphen, not the repaired
    // one. A reader of the message can so find the key in the database.
    const QString head = QStringLiteral("CForeignKey::ReverseEngineerForeignKey().") + CRLF
                         + QStringLiteral("The following error(s) were encountered while reverse engineering FK-X")
                         + CRLF;
    struct Case {
        QString child;
        QString parent;
        QString referenced;
        std::vector<std::pair<QString, QString>> pairs;
        QString item;
    };
    CTable* loose = AddTable(QStringLiteral("Loose"));
    Append(loose, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer")));
    // An empty list of pairs serves where the refusal comes from the tables or the constraint. The
    // row on Loose shows that a parent without key columns is refused although the column asked
    // for exists there.
    const std::vector<Case> cases = {
        {QStringLiteral("Nope"), QStringLiteral("Customers"), QStringLiteral("PrimaryKeyConstraint"), {},
         QStringLiteral("Child Table not found: Nope")},
        {QStringLiteral("Orders"), QStringLiteral("Loose"), QStringLiteral("primarykeyconstraint"),
         {{QStringLiteral("CustomerID"), QStringLiteral("CustomerID")}},
         QStringLiteral(" - Primary Key cannot be found for Table: Loose")},
        {QStringLiteral("Orders"), QStringLiteral("Nope"), QStringLiteral("PrimaryKeyConstraint"), {},
         QStringLiteral("Parent Table not found: Nope")},
        {QStringLiteral("Orders"), QStringLiteral("Customers"), QStringLiteral("UQ_None"), {},
         QStringLiteral(" - Reference Unique Constraint not found: UQ_None")},
        {QStringLiteral("Orders"), QStringLiteral("Customers"), QStringLiteral("PrimaryKeyConstraint"), {},
         QStringLiteral(" - No columns found.") + CRLF},
        {QStringLiteral("Orders"), QStringLiteral("Customers"), QStringLiteral("PrimaryKeyConstraint"),
         {{QStringLiteral("Gone"), QStringLiteral("CustomerID")}},
         QStringLiteral(" - Child Column not found: Orders.Gone") + CRLF},
        {QStringLiteral("Orders"), QStringLiteral("Customers"), QStringLiteral("PrimaryKeyConstraint"),
         {{QStringLiteral("CustomerID"), QStringLiteral("Gone")}},
         QStringLiteral(" - Parent Column not found: Customers.Gone") + CRLF},
    };
    for (const Case& c : cases) {
        ui().messageBoxes.clear();
        CForeignKey* key = nullptr;
        EXPECT_FALSE(Reverse(c.child, c.parent, QStringLiteral("FK-X"), c.referenced, c.pairs, key));
        // Only the end of the text is compared, over the length of the heading and the item
        // together. As the heading must stand directly in front of the item, this also proves that
        // no other item was listed.
        EXPECT_EQ(ShownMessages().join(QStringLiteral("|")).right(head.size() + c.item.size()), head + c.item)
            << ShownMessages().join(QStringLiteral("|")).toStdString();
    }
    EXPECT_EQ(dbs->lngForeignKeyCount(), 0);

    // A catalog name that another object bears is repaired afterwards.
    AddTable(QStringLiteral("Taken_FK1"));
    dbs->BuildNameLookup();
    CForeignKey* key = nullptr;
    // With custom names on for the whole document the catalog name is used without the
    // convention's suffix. It then equals the name of the table added above, and the key gets _1
    // behind it.
    dbs->setBlnSchemaUseCustomNames(true);
    ASSERT_TRUE(Reverse(QStringLiteral("Orders"), QStringLiteral("Customers"), QStringLiteral("Taken_FK1"),
                        QStringLiteral("PrimaryKeyConstraint"), {{QStringLiteral("CustomerID"), QStringLiteral("CustomerID")}},
                        key));
    EXPECT_EQ(key->strForeignKeyName(), QStringLiteral("Taken_FK1_1"));
}

// ---- paste -----------------------------------------------------------------------------------

TEST_F(ForeignKeyTest, PasteGivesANewIdTheOrdinalAndTheSourcesNamesAndConnector)
{
    // Stays in the document for the whole test, so that the pasted key becomes the second between
    // the two tables.
    CForeignKey* existing = SilentKey(orders, customers);
    CForeignKey* source = SilentKey(orders, customers);
    udtForeignKeyProperties record = source->udtForeignKeyProperties();
    record.blnUseCustomName = true;
    source->setUdtForeignKeyProperties(record);
    // Read again after the switch to custom names, so that the suffix filled in there is part of
    // the record written back.
    record = source->udtForeignKeyProperties();
    record.strRootName = QStringLiteral("Pasted");
    record.udtNamingItem.strPrefix = QStringLiteral("fk_");
    record.blnDeleteCascade = true;
    source->setUdtForeignKeyProperties(record);
    // The source leaves the document but lives on in this pointer, as a key on a clipboard would.
    // The paste reads from it and the later checks compare with it.
    std::unique_ptr<CForeignKey> clipboard = dbs->RemoveAt<CForeignKey>(2);

    CForeignKey* pasted = NewKey();
    // Taken after NewKey and directly before the paste, so the next ID can only be the one the
    // paste draws for itself. The source's ID is not carried over.
    const int32_t lastID = dbs->GetCurrentNewSchemaObjectIndex();
    ASSERT_TRUE(pasted->PasteForeignKey(clipboard.get(), dbs.get(), customers->lngTableID(), orders->lngTableID(), -1));
    EXPECT_EQ(pasted->lngForeignKeyID(), lastID + 1);
    EXPECT_EQ(pasted->lngReferenceCount(), 2);
    // Prefix, root and suffix come from the source, but the ordinal is counted in the receiving
    // document: the key already there makes it 2.
    EXPECT_EQ(pasted->strForeignKeyName(), QStringLiteral("fk_Pasted_FK2"));
    EXPECT_TRUE(pasted->udtForeignKeyProperties().blnDeleteCascade);
    EXPECT_TRUE(pasted->blnDirty());
    // Stops the test if the numbers differ, so that the loop below does not ask for segments one
    // side lacks.
    ASSERT_EQ(pasted->clsForeignKeyDrawing()->lngForeignKeyLineCount(),
              clipboard->clsForeignKeyDrawing()->lngForeignKeyLineCount());
    for (int32_t i = 1; i <= pasted->clsForeignKeyDrawing()->lngForeignKeyLineCount(); ++i)
        EXPECT_EQ(pasted->clsForeignKeyDrawing()->udtForeignKeyLine(i),
                  clipboard->clsForeignKeyDrawing()->udtForeignKeyLine(i));
    EXPECT_NE(existing->lngForeignKeyID(), pasted->lngForeignKeyID());

    // The pairs are checked against the receiving document's keys.
    std::unique_ptr<CForeignKey> empty = std::make_unique<CForeignKey>();
    // Bound to the document but not part of its collection: just enough of a key to be a source
    // without pairs.
    empty->SetDatabaseSchema(dbs.get(), 0, false);
    ui().messageBoxes.clear();
    EXPECT_FALSE(NewKey()->PasteForeignKey(empty.get(), dbs.get(), customers->lngTableID(), orders->lngTableID(), -1));
    EXPECT_TRUE(ShownMessages().join(QStringLiteral("|")).contains(QStringLiteral(" - No columns loaded")));
    empty->Clear();

    // A constraint of another table than the parent is refused.
    CUniqueConstraint* orderCodes = Constraint(orders, {QStringLiteral("Code")});
    CForeignKey* refused = NewKey();
    EXPECT_FALSE(refused->PasteForeignKey(clipboard.get(), dbs.get(), customers->lngTableID(), orders->lngTableID(),
                                          orderCodes->lngUniqueConstraintID()));
    clipboard->Clear();
}

// ---- column upkeep ---------------------------------------------------------------------------

TEST_F(ForeignKeyTest, RenamesFollowOnEitherSideAndOnASelfReference)
{
    CForeignKey* key = SilentKey(orders, customers);
    // A new child name that the child table lacks creates that column.
    EXPECT_TRUE(key->UpdateColumnName(orders->lngTableID(), QStringLiteral("CustomerID"), QStringLiteral("BuyerID")));
    EXPECT_EQ(Pairs(key), QStringLiteral("BuyerID>CustomerID"));
    EXPECT_GT(orders->IsColumnInTable(QStringLiteral("BuyerID")), 0);

    key->setBlnDirty(false);
    // The old name is found in another letter case, and the blanks around the new one are cut off.
    EXPECT_TRUE(key->UpdateColumnName(customers->lngTableID(), QStringLiteral("customerid"), QStringLiteral(" CustNo ")));
    EXPECT_EQ(Pairs(key), QStringLiteral("BuyerID>CustNo"));
    EXPECT_TRUE(key->blnDirty());
    // A table that is neither the child nor the parent gives false, even though the name occurs in
    // the pair.
    EXPECT_FALSE(key->UpdateColumnName(AddTable(QStringLiteral("Other"))->lngTableID(), QStringLiteral("CustNo"),
                                       QStringLiteral("X")));

    CTable* staff = AddTable(QStringLiteral("Staff"));
    Append(staff, Column(QStringLiteral("StaffID"), QStringLiteral("Integer"), true));
    CForeignKey* self = NewKey();
    QString childName = QStringLiteral("StaffID");
    self->AddForeignKeySilently(staff->lngTableID(), staff->lngTableID());
    EXPECT_EQ(Pairs(self), QStringLiteral("StaffID>StaffID"));
    // Child and parent are the same table, so one call has to change both halves. Changing only
    // the first match would leave a pair of StaffID and PersonID.
    EXPECT_TRUE(self->UpdateColumnName(staff->lngTableID(), QStringLiteral("StaffID"), QStringLiteral("PersonID")));
    EXPECT_EQ(Pairs(self), QStringLiteral("PersonID>PersonID"));
}

TEST_F(ForeignKeyTest, DeletingAChildColumnDeletesTheKeyAndAParentColumnOnePair)
{
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true));
    Append(lines, Column(QStringLiteral("LineNo"), QStringLiteral("Integer"), true));
    // Starts without columns; the silent key below adds both.
    CTable* notes = AddTable(QStringLiteral("Notes"));
    CForeignKey* key = SilentKey(notes, lines);
    EXPECT_EQ(Pairs(key), QStringLiteral("OrderID>OrderID,LineNo>LineNo"));

    // The loss of a parent column costs the pair that used it, and the key goes on with the rest.
    // The name is matched in any letter case.
    EXPECT_TRUE(key->DeleteColumn(lines->lngTableID(), QStringLiteral("lineno")));
    EXPECT_EQ(Pairs(key), QStringLiteral("OrderID>OrderID"));
    // A column that no pair uses is no failure: the call gives true and the key stays.
    EXPECT_TRUE(key->DeleteColumn(lines->lngTableID(), QStringLiteral("Unused")));
    EXPECT_EQ(dbs->lngForeignKeyCount(), 1);

    CForeignKey* second = SilentKey(notes, lines);
    // Notes still has both child columns, since only the pair was dropped from the first key and
    // not the column. The second key can so use the pair the first has lost.
    ASSERT_EQ(second->lngColumnCount(), 2);
    // Deleting a child column removes the whole key from the document, so second must not be
    // followed after this line. The comparison below uses the surviving key only.
    EXPECT_TRUE(second->DeleteColumn(notes->lngTableID(), QStringLiteral("LineNo")));
    EXPECT_EQ(dbs->lngForeignKeyCount(), 1);
    EXPECT_EQ(dbs->clsForeignKey(1), key);
}

TEST_F(ForeignKeyTest, SubstitutionNeedsTheRecordedTypeAndReorderLosesNothing)
{
    // The type is spelled in lower case on purpose: it has to count as equal to the recorded
    // Integer.
    Append(customers, Column(QStringLiteral("AltID"), QStringLiteral("integer")));
    // Marked as a key column so that losing the mark later is visible.
    Append(orders, Column(QStringLiteral("BuyerID"), QStringLiteral("Integer"), true));
    CForeignKey* key = SilentKey(orders, customers);
    // Substitution works with positions. They are fetched after all columns have been added and
    // stay good as long as none is moved.
    const int32_t code = customers->IsColumnInTable(QStringLiteral("Code"));
    const int32_t alt = customers->IsColumnInTable(QStringLiteral("AltID"));
    const int32_t id = customers->IsColumnInTable(QStringLiteral("CustomerID"));
    // Code is VarChar and the pair records Integer, so the call is refused and must leave the pair
    // untouched.
    EXPECT_FALSE(key->SubstituteColumn(customers->lngTableID(), id, code));
    EXPECT_EQ(Pairs(key), QStringLiteral("CustomerID>CustomerID"));
    EXPECT_TRUE(key->SubstituteColumn(customers->lngTableID(), id, alt));
    EXPECT_EQ(Pairs(key), QStringLiteral("CustomerID>AltID"));

    // On the child side the substitute takes the replaced column's key flag.
    const int32_t buyer = orders->IsColumnInTable(QStringLiteral("BuyerID"));
    // CustomerID is not a key column of Orders, so BuyerID gives up its own mark when it takes
    // over.
    EXPECT_TRUE(key->SubstituteColumn(orders->lngTableID(), orders->IsColumnInTable(QStringLiteral("CustomerID")), buyer));
    EXPECT_EQ(Pairs(key), QStringLiteral("BuyerID>AltID"));
    EXPECT_FALSE(orders->clsColumn(buyer)->blnPrimaryKey());

    // Reorder: pairs follow the parent's columns; a letter-case difference is
    // placed by its column; a pair whose column is gone stays last.
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("B"), QStringLiteral("Integer"), true));
    Append(lines, Column(QStringLiteral("A"), QStringLiteral("Integer"), true));
    CTable* notes = AddTable(QStringLiteral("Notes"));
    CForeignKey* twoPairs = SilentKey(notes, lines);
    EXPECT_EQ(Pairs(twoPairs), QStringLiteral("B>B,A>A"));
    // Column 2 goes to the front, and the parent now reads A, B. The key is not told by the move
    // itself in this test; ProcessColumnOrderChange is called for it.
    ASSERT_TRUE(lines->MoveColumn(2, 1));
    twoPairs->setBlnDirty(false);
    twoPairs->ProcessColumnOrderChange();
    EXPECT_EQ(Pairs(twoPairs), QStringLiteral("A>A,B>B"));
    // Putting the pairs in the parent's order does not count as a change of the key.
    EXPECT_FALSE(twoPairs->blnDirty());
    // The pair now says a while the table still says A. After the second move the parent reads B,
    // A again, and the pair has to find its place in spite of the spelling.
    EXPECT_TRUE(twoPairs->UpdateColumnName(lines->lngTableID(), QStringLiteral("A"), QStringLiteral("a")));
    ASSERT_TRUE(lines->MoveColumn(2, 1));
    twoPairs->ProcessColumnOrderChange();
    EXPECT_EQ(Pairs(twoPairs), QStringLiteral("B>B,A>a"));
}

TEST_F(ForeignKeyTest, NewChildColumnsCopyOnlyTypeSizeAndNullabilityBesideTheirNeighbours)
{
    CTable* lines = AddTable(QStringLiteral("Lines"));
    // Size, key mark and default are all set, so that each of them can be seen to come along or
    // stay behind in the child's new column.
    udtColumnProperties id = SizedColumn(QStringLiteral("OrderID"), QStringLiteral("VarChar"), QStringLiteral("12"));
    id.blnPrimaryKey = true;
    id.strDefault = QStringLiteral("'x'");
    Append(lines, id);
    Append(lines, Column(QStringLiteral("LineNo"), QStringLiteral("Integer"), true));
    CTable* notes = AddTable(QStringLiteral("Notes"));
    Append(notes, Column(QStringLiteral("Before"), QStringLiteral("Integer")));
    Append(notes, Column(QStringLiteral("LineNo"), QStringLiteral("Integer")));
    Append(notes, Column(QStringLiteral("After"), QStringLiteral("Integer")));
    // The editor hands over both pairs: the missing child column goes
    // before the next pair's column.
    dialogs.foreignKey.result = 1;
    dialogs.foreignKey.childTableID = notes->lngTableID();
    dialogs.foreignKey.parentTableID = lines->lngTableID();
    dialogs.foreignKey.constraintID = -1;
    udtForeignKeyColumn first;
    first.strChildTableColumnName = QStringLiteral("OrderID");
    first.strParentTableColumnName = QStringLiteral("OrderID");
    udtForeignKeyColumn second;
    second.strChildTableColumnName = QStringLiteral("LineNo");
    second.strParentTableColumnName = QStringLiteral("LineNo");
    // The pairs are one missing and one existing child column, in that order. OrderID so has a
    // neighbour to stand beside: it goes in front of LineNo, between Before and LineNo, and not to
    // the end of the table.
    dialogs.foreignKey.columns = {udtForeignKeyColumn(), first, second};
    CForeignKey* key = NewKey();
    ASSERT_TRUE(key->AddForeignKey(0, 0, false));
    EXPECT_EQ(ColumnNames(notes).join(QStringLiteral(",")), QStringLiteral("Before,OrderID,LineNo,After"));
    const udtColumnProperties made = notes->clsColumn(2)->udtColumnProperties();
    EXPECT_EQ(made.strDataType, QStringLiteral("VarChar"));
    EXPECT_EQ(made.lngLength, QStringLiteral("12"));
    EXPECT_FALSE(made.blnPrimaryKey);
    EXPECT_TRUE(made.strDefault.isEmpty());
    EXPECT_EQ(key->lngColumnCount(), 2);

    // Nullability comes along; identity and default do not.
    udtColumnProperties qty = Column(QStringLiteral("Qty"), QStringLiteral("Integer"), false, true);
    qty.strDefault = QStringLiteral("0");
    Append(lines, qty);
    udtColumnProperties serial = Column(QStringLiteral("Serial"), QStringLiteral("Integer"));
    serial.blnIdentity = true;
    serial.lngSeed = 5;
    serial.lngIncrement = 2;
    Append(lines, serial);
    // Makes sure the parent really holds the identity. If the table had refused it, the checks on
    // the child would pass without proving anything.
    ASSERT_TRUE(lines->clsColumn(lines->IsColumnInTable(QStringLiteral("Serial")))->udtColumnProperties().blnIdentity);
    // The constraint covers both columns, so the two pairs below match it in number and order. The
    // tables in the editor's answer are still Notes and Lines from the first part.
    CUniqueConstraint* byQty = Constraint(lines, {QStringLiteral("Qty"), QStringLiteral("Serial")});
    udtForeignKeyColumn qtyPair;
    qtyPair.strChildTableColumnName = QStringLiteral("Qty");
    qtyPair.strParentTableColumnName = QStringLiteral("Qty");
    udtForeignKeyColumn serialPair;
    serialPair.strChildTableColumnName = QStringLiteral("Serial");
    serialPair.strParentTableColumnName = QStringLiteral("Serial");
    dialogs.foreignKey.constraintID = byQty->lngUniqueConstraintID();
    dialogs.foreignKey.columns = {udtForeignKeyColumn(), qtyPair, serialPair};
    ASSERT_TRUE(NewKey()->AddForeignKey(0, 0, false)) << ShownMessages().join(QStringLiteral("|")).toStdString();
    const udtColumnProperties childQty = notes->clsColumn(notes->IsColumnInTable(QStringLiteral("Qty")))->udtColumnProperties();
    EXPECT_TRUE(childQty.blnNullable);
    EXPECT_TRUE(childQty.strDefault.isEmpty());
    const udtColumnProperties childSerial =
        notes->clsColumn(notes->IsColumnInTable(QStringLiteral("Serial")))->udtColumnProperties();
    EXPECT_FALSE(childSerial.blnIdentity);
    // Seed and increment belong to the identity and are left at zero with it, not at the 5 and 2
    // of the parent.
    EXPECT_EQ(childSerial.lngSeed, 0);
    EXPECT_EQ(childSerial.lngIncrement, 0);

    // A full child table takes nothing and the pairs stay as they were.
    CTable* full = AddTable(QStringLiteral("Full"));
    // Fills the table to its limit of 150, so that not one more column can be made.
    for (int32_t i = 1; i <= CTable::MaximumColumns; ++i)
        Append(full, Column(QStringLiteral("C%1").arg(i), QStringLiteral("Integer")));
    CForeignKey* blocked = NewKey();
    // Lines has two key columns that the full table lacks. The silent call has no result to test,
    // so the refusal shows in the unchanged column count and the absence of pairs.
    blocked->AddForeignKeySilently(full->lngTableID(), lines->lngTableID());
    EXPECT_EQ(full->lngColumnCount(), CTable::MaximumColumns);
    EXPECT_EQ(blocked->lngColumnCount(), 0);
    QString name;
    // Asks for the parent's first column. The child has no room for a partner, so no pair is made
    // either.
    EXPECT_FALSE(blocked->AddColumn(lines->lngTableID(), 1, name));
    EXPECT_EQ(blocked->lngColumnCount(), 0);
    EXPECT_TRUE(ShownMessages().join(QStringLiteral("|")).contains(QStringLiteral(" - A Table can contain a maximum of 150 columns.")));
    // Two refusals that have nothing to do with room: position 0 is no column, and Notes is the
    // child of this key, not its parent.
    EXPECT_FALSE(key->AddColumn(lines->lngTableID(), 0, name));
    EXPECT_FALSE(key->AddColumn(notes->lngTableID(), 1, name));

    // Room for one of two missing child columns: neither is made, the
    // table's message is shown once and the new key keeps nothing.
    CTable* almost = AddTable(QStringLiteral("Almost"));
    // Stops one short of the limit. One more column would fit, but the two pairs need OrderID and
    // LineNo, which would make 151.
    for (int32_t i = 1; i < CTable::MaximumColumns; ++i)
        Append(almost, Column(QStringLiteral("C%1").arg(i), QStringLiteral("Integer")));
    dialogs.foreignKey.childTableID = almost->lngTableID();
    dialogs.foreignKey.constraintID = -1;
    dialogs.foreignKey.columns = {udtForeignKeyColumn(), first, second};
    ui().messageBoxes.clear();
    CForeignKey* refused = NewKey();
    EXPECT_FALSE(refused->AddForeignKey(0, 0, false));
    EXPECT_EQ(almost->lngColumnCount(), CTable::MaximumColumns - 1);
    // One message, not one per column: the room is judged for both columns together before the
    // first is made. A key that created them one by one would leave the table at 150 with a single
    // new column.
    EXPECT_EQ(ShownMessages().size(), 1);
    EXPECT_EQ(refused->lngColumnCount(), 0);
    EXPECT_EQ(refused->lngChildTableID(), 0);
    // Zero means that nothing is set, which differs from -1 for the primary key. The refused key
    // is back to what it was before the call.
    EXPECT_EQ(refused->lngConstraintID(), 0);
    EXPECT_FALSE(refused->blnBeingEdited());
}

// ---- editing --------------------------------------------------------------------------------

TEST_F(ForeignKeyTest, AddAndEditThroughTheEditor)
{
    // Cancel: nothing changes.
    CForeignKey* key = NewKey();
    // Cleared so that the check after the cancelled editor can tell whether the call itself marked
    // the key.
    key->setBlnDirty(false);
    dbs->setBlnSchemaUseCustomNames(true);
    EXPECT_FALSE(key->AddForeignKey(orders->lngTableID(), 0, true));
    EXPECT_EQ(dialogs.foreignKey.shows, 1);
    EXPECT_TRUE(dialogs.foreignKey.add);
    EXPECT_EQ(dialogs.foreignKey.givenConstraint, -1);
    EXPECT_TRUE(dialogs.foreignKey.givenChildLock);
    EXPECT_TRUE(dialogs.foreignKey.givenUseCustomName);
    EXPECT_FALSE(key->blnDirty());
    EXPECT_FALSE(key->blnBeingEdited());
    EXPECT_EQ(key->lngChildTableID(), 0);
    // Off again before the real add, because the name expected further down is the one built by
    // convention.
    dbs->setBlnSchemaUseCustomNames(false);

    // OK on a constraint with a child column the table lacks.
    CUniqueConstraint* codes = Constraint(customers, {QStringLiteral("Code")});
    dialogs.foreignKey.result = 1;
    dialogs.foreignKey.childTableID = orders->lngTableID();
    dialogs.foreignKey.parentTableID = customers->lngTableID();
    dialogs.foreignKey.constraintID = codes->lngUniqueConstraintID();
    udtForeignKeyColumn pair;
    // Holds a blank, which may not stand in a column name, and no column of Orders has this name
    // even without it.
    pair.strChildTableColumnName = QStringLiteral("Customer Code");
    pair.strParentTableColumnName = QStringLiteral("Code");
    dialogs.foreignKey.columns = {udtForeignKeyColumn(), pair};
    ASSERT_TRUE(key->AddForeignKey(0, 0, false));
    EXPECT_EQ(key->strConstraintRootName(), QStringLiteral("Customers_Code"));
    // A typed child column name keeps to the name characters, in the pair and the table.
    EXPECT_EQ(Pairs(key), QStringLiteral("CustomerCode>Code"));
    EXPECT_GT(orders->IsColumnInTable(QStringLiteral("CustomerCode")), 0);
    EXPECT_EQ(key->strForeignKeyName(), QStringLiteral("Orders_Customers_FK1"));
    EXPECT_TRUE(key->blnDirty());

    // Edit back to the primary key; a refused child column keeps the key.
    dialogs.foreignKey.constraintID = -1;
    pair.strParentTableColumnName = QStringLiteral("CustomerID");
    pair.strChildTableColumnName = QStringLiteral("CustomerID");
    dialogs.foreignKey.columns = {udtForeignKeyColumn(), pair};
    ASSERT_TRUE(key->EditForeignKey());
    EXPECT_FALSE(dialogs.foreignKey.add);
    EXPECT_EQ(key->strConstraintRootName(), CForeignKey::PrimaryKeyConstraint);
    EXPECT_EQ(Pairs(key), QStringLiteral("CustomerID>CustomerID"));
    // Fills Orders up to the limit. The start is worked out once, before the first column is
    // added, so the loop adds exactly the number that is missing.
    for (int32_t i = orders->lngColumnCount() + 1; i <= CTable::MaximumColumns; ++i)
        Append(orders, Column(QStringLiteral("F%1").arg(i), QStringLiteral("Integer")));
    pair.strChildTableColumnName = QStringLiteral("Brand_New");
    dialogs.foreignKey.columns = {udtForeignKeyColumn(), pair};
    // The new child column has no room, so the edit fails as a whole. The pairs from before must
    // be back, and the mark of being edited must be off even on this way out.
    EXPECT_FALSE(key->EditForeignKey());
    EXPECT_EQ(Pairs(key), QStringLiteral("CustomerID>CustomerID"));
    EXPECT_FALSE(key->blnBeingEdited());
}

TEST_F(ForeignKeyTest, SilentKeysUseThePrimaryKeyOrTheFirstConstraint)
{
    CTable* loose = AddTable(QStringLiteral("Loose"));
    Append(loose, Column(QStringLiteral("Code"), QStringLiteral("VarChar")));
    Append(loose, Column(QStringLiteral("Alt"), QStringLiteral("VarChar")));
    CForeignKey* none = SilentKey(orders, loose);
    // With neither a primary key nor a unique constraint there is nothing to refer to. The key is
    // still made but has no pairs, and its constraint stays at zero instead of -1.
    EXPECT_EQ(none->lngColumnCount(), 0);
    EXPECT_EQ(none->lngConstraintID(), 0);
    // Made before the constraint on Code, although Alt stands after Code in the table. The choice
    // must follow the order of the constraints and not that of the columns.
    CUniqueConstraint* first = Constraint(loose, {QStringLiteral("Alt")});
    Constraint(loose, {QStringLiteral("Code")});
    CForeignKey* onConstraint = SilentKey(orders, loose);
    EXPECT_EQ(onConstraint->lngConstraintID(), first->lngUniqueConstraintID());
    EXPECT_EQ(Pairs(onConstraint), QStringLiteral("Alt>Alt"));
    // A constraint read from a file knows its columns by name only.
    CTable* codes = AddTable(QStringLiteral("Codes"));
    Append(codes, Column(QStringLiteral("Region"), QStringLiteral("VarChar")));
    Append(codes, Column(QStringLiteral("Code"), QStringLiteral("VarChar")));
    bool accepted = false;
    LoadConstraint(QStringLiteral("<UniqueConstraints><UniqueConstraint strParentTableRootName=\"Codes\" "
                                  "strIndexType=\"NonClustered\"><Columns><Column strColumnName=\"code\"/>"
                                  "</Columns></UniqueConstraint></UniqueConstraints>"),
                   accepted);
    ASSERT_TRUE(accepted);
    // The constraint says code and the table Code. The pair takes the table's spelling, which
    // shows that the name was resolved to the real column before the pair was made.
    EXPECT_EQ(Pairs(SilentKey(orders, codes)), QStringLiteral("Code>Code"));

    // Calling the silent way on a key that is being edited must leave that mark on, so the call
    // may not simply clear it when it ends.
    onConstraint->setBlnBeingEdited(true);
    onConstraint->AddForeignKeySilently(orders->lngTableID(), loose->lngTableID());
    EXPECT_TRUE(onConstraint->blnBeingEdited());
}

// A silent key pairs every key column of its parent in the parent's order,
// wherever the key columns stand among the others, after the parent's key
// columns change, and for a key to its own table (which adds no column).
TEST_F(ForeignKeyTest, SilentKeysPairEveryKeyColumnWhereverItStands)
{
    CTable* parts = AddTable(QStringLiteral("Parts"));
    Append(parts, Column(QStringLiteral("Note"), QStringLiteral("Integer")));
    Append(parts, Column(QStringLiteral("A"), QStringLiteral("Integer"), true));
    Append(parts, Column(QStringLiteral("Mid"), QStringLiteral("Integer")));
    Append(parts, Column(QStringLiteral("B"), QStringLiteral("Integer"), true));
    // Changes the mark on an existing column through its whole record, the way an edit does. The
    // assertion inside returns from this function only; the test goes on after a failure and
    // reports the pairs as well.
    const auto setKey = [&](const char* name, bool key) {
        CColumn* column = parts->clsColumn(parts->IsColumnInTable(QString::fromLatin1(name)));
        udtColumnProperties record = column->udtColumnProperties();
        record.blnPrimaryKey = key;
        column->setUdtColumnProperties(record);
        ASSERT_EQ(column->blnPrimaryKey(), key);
    };
    // Each check uses a new child table without columns, so the pairs depend on the parent alone
    // and not on columns left by an earlier key.
    EXPECT_EQ(Pairs(SilentKey(AddTable(QStringLiteral("Uses")), parts)), QStringLiteral("A>A,B>B"));
    // Mid becomes a key column after A and B but stands between them. Its pair must do the same,
    // so the order is that of the table and not the order of marking.
    setKey("Mid", true);
    EXPECT_EQ(Pairs(SilentKey(AddTable(QStringLiteral("More")), parts)), QStringLiteral("A>A,Mid>Mid,B>B"));
    // Taking the mark away has to shorten the next key at once, even though B itself stays in the
    // table.
    setKey("B", false);
    EXPECT_EQ(Pairs(SilentKey(AddTable(QStringLiteral("Fewer")), parts)), QStringLiteral("A>A,Mid>Mid"));
    Append(parts, Column(QStringLiteral("Last"), QStringLiteral("Integer"), true));
    EXPECT_EQ(Pairs(SilentKey(AddTable(QStringLiteral("Later")), parts)), QStringLiteral("A>A,Mid>Mid,Last>Last"));
    // Child and parent are the same table here, so every child column needed exists already. The
    // list of columns below still has its five names and no copies.
    EXPECT_EQ(Pairs(SilentKey(parts, parts)), QStringLiteral("A>A,Mid>Mid,Last>Last"));
    EXPECT_EQ(ColumnNames(parts), (QStringList{QStringLiteral("Note"), QStringLiteral("A"), QStringLiteral("Mid"),
                                              QStringLiteral("B"), QStringLiteral("Last")}));
}

// ---- snapshots -------------------------------------------------------------------------------

TEST_F(ForeignKeyTest, SnapshotsCopyAndRestoreKeysAndConstraints)
{
    CUniqueConstraint* codes = Constraint(customers, {QStringLiteral("Code")});
    CForeignKey* key = SilentKey(orders, customers);
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(snapshot);
    ASSERT_EQ(snapshot->lngForeignKeyCount(), 1);
    EXPECT_EQ(snapshot->clsForeignKey(1)->lngForeignKeyID(), key->lngForeignKeyID());
    // The copied key must belong to the snapshot and not to the live document, while its ID and
    // pairs stay the same.
    EXPECT_EQ(snapshot->clsForeignKey(1)->dbsParent(), snapshot.get());
    EXPECT_EQ(Pairs(snapshot->clsForeignKey(1)), Pairs(key));

    bool confirm = false;
    // The key and then the constraint are deleted, so key and codes must not be followed from here
    // on. The checks after the restore fetch everything from the document again.
    ASSERT_TRUE(dbs->DeleteForeignKey(key->lngForeignKeyID(), confirm, false, false));
    bool confirmConstraint = false;
    ASSERT_TRUE(dbs->DeleteUniqueConstraint(codes->lngUniqueConstraintID(), confirmConstraint, false));
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    ASSERT_EQ(dbs->lngForeignKeyCount(), 1);
    ASSERT_EQ(dbs->lngUniqueConstraintCount(), 1);
    EXPECT_EQ(dbs->clsForeignKey(1)->strForeignKeyName(), QStringLiteral("Orders_Customers_FK1"));
    // The name must be back in the lookup as well as in the collection. It is asked for in lower
    // case and with an ID no key has, so the restored key itself is what makes it a duplicate.
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("orders_customers_fk1"), 0));
    // The restored constraint has to point to the live document. Left pointing to the snapshot, it
    // would refer to an object that ends with this test.
    EXPECT_EQ(dbs->clsUniqueConstraint(1)->dbsParent(), dbs.get());
}

// Snapshots make their keys in one step (the copying constructor): such a
// key must hold all that a new key given CopyForeignKey holds.
TEST_F(ForeignKeyTest, TheOneStepCopyHoldsWhatCopyForeignKeyGives)
{
    struct Case {
        const char* what;
        std::function<CForeignKey*()> make;
    };
    // Declared ahead of the rows because one of them hands out its address, so it has to live as
    // long as they are used.
    CForeignKey unbound;
    const std::vector<Case> cases = {
        {"a placed key with its segments", [&] { return SilentKey(orders, customers); }},
        {"custom name, cascades, an end point dragged, being edited, saved",
         [&] {
             CForeignKey* key = SilentKey(orders, customers);
             udtForeignKeyProperties record = key->udtForeignKeyProperties();
             record.blnUseCustomName = true;
             record.strRootName = QStringLiteral("OrderCustomer");
             record.blnDeleteCascade = true;
             key->setUdtForeignKeyProperties(record);
             // Only the child's end is marked as dragged, and then the dragging lines are set up
             // from that state. The source so carries drag state of which the two ways of copying
             // have to make the same thing.
             key->clsForeignKeyDrawing()->clsChildEndPoint()->setBlnDrag(true);
             key->clsForeignKeyDrawing()->InitializeDraggingLines();
             key->setBlnBeingEdited(true);
             // Cleared last, because setting the properties above marks the key as changed.
             key->setBlnDirty(false);
             return key;
         }},
        {"a key bound to no document", [&] { return &unbound; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CForeignKey* source = c.make();
        // The two ways side by side: an empty key that is filled, and one constructed directly
        // from the source. Both get the same source and the same document, so any difference in
        // the text comes from the way of copying.
        CForeignKey stepwise;
        stepwise.CopyForeignKey(source, dbs.get());
        const CForeignKey oneStep(*source, dbs.get());
        EXPECT_EQ(DescribeKey(oneStep), DescribeKey(stepwise));
        EXPECT_EQ(oneStep.dbsParent(), dbs.get());
        // Holds for the unbound source too: either way the copy has a drawing, and the drawing
        // belongs to the receiving document.
        ASSERT_NE(oneStep.clsForeignKeyDrawing(), nullptr);
        EXPECT_EQ(oneStep.clsForeignKeyDrawing()->dbsParent(), dbs.get());
    }
}

// A restore copies every key from its snapshot; a key the copy would leave
// as it is is not written (its end point objects stay), any other is put
// back whole.
TEST_F(ForeignKeyTest, ARestoreCopyLeavesAnUnchangedKeyAndPutsBackEveryChangedPart)
{
    struct Case {
        const char* what;
        std::function<void(CForeignKey&)> change;
    };
    // Each row touches one part that a quick comparison could overlook: place, direction and drag
    // mark of an end, the segments, a running drag, a property and the two flags. The changed flag
    // is turned over rather than set, so the row differs whatever its value was.
    const std::vector<Case> cases = {
        {"nothing changed", [](CForeignKey&) {}},
        {"an end point moved",
         [](CForeignKey& key) { key.clsForeignKeyDrawing()->clsParentEndPoint()->setLngLeft(977); }},
        {"an end point turned",
         [](CForeignKey& key) { key.clsForeignKeyDrawing()->clsChildEndPoint()->setEnuOrientation(enuOrientationNorth); }},
        {"an end point marked dragged",
         [](CForeignKey& key) { key.clsForeignKeyDrawing()->clsChildEndPoint()->setBlnDrag(true); }},
        {"the segments routed again",
         [](CForeignKey& key) {
             key.clsForeignKeyDrawing()->clsChildEndPoint()->setLngTop(640);
             EXPECT_TRUE(key.clsForeignKeyDrawing()->AddForeignKeyLineSegments());
         }},
        {"a drag in progress", [](CForeignKey& key) { EXPECT_TRUE(key.clsForeignKeyDrawing()->InitializeDrag()); }},
        {"a cascade set",
         [](CForeignKey& key) {
             udtForeignKeyProperties record = key.udtForeignKeyProperties();
             record.blnDeleteCascade = true;
             key.setUdtForeignKeyProperties(record);
         }},
        {"the changed flag", [](CForeignKey& key) { key.setBlnDirty(!key.blnDirty()); }},
        {"being edited", [](CForeignKey& key) { key.setBlnBeingEdited(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CForeignKey* key = SilentKey(orders, customers);
        // Plays the snapshot's copy: taken before the change and used as the source of the
        // restore.
        const CForeignKey held(*key, dbs.get());
        CForeignKey expected;
        // What the key has to look like after the restore, made by copying into an empty key,
        // where there is nothing that could be left unwritten.
        expected.CopyForeignKey(&held, dbs.get());
        // Kept only to compare addresses later. A real copy may replace the end point object, so
        // this pointer is not to be followed afterwards.
        const CForeignKeyEndPoint* parentEnd = key->clsForeignKeyDrawing()->clsParentEndPoint();
        c.change(*key);
        // Worked out from the state of the key and not from the row. The dragging end point is
        // asked for separately because the description does not contain it.
        const bool unchanged = DescribeKey(*key) == DescribeKey(expected)
                               && key->clsForeignKeyDrawing()->lngDraggingLineCount() == 0
                               && !key->clsForeignKeyDrawing()->clsDraggingParentEndPoint();
        // Only the first row may count as unchanged. This proves that every other row really
        // alters something the comparison can see.
        EXPECT_EQ(unchanged, std::string(c.what) == "nothing changed");
        // IsSameAs must agree with the slow comparison in both directions: true for a changed key
        // would lose the restore, false for an unchanged one would write it for nothing.
        EXPECT_EQ(key->IsSameAs(held, dbs.get()), unchanged);
        key->CopyForeignKey(&held, dbs.get());
        EXPECT_EQ(DescribeKey(*key), DescribeKey(expected));
        // A drag that was going on is gone after the restore, both its lines and its end point.
        EXPECT_EQ(key->clsForeignKeyDrawing()->lngDraggingLineCount(), 0);
        EXPECT_EQ(key->clsForeignKeyDrawing()->clsDraggingParentEndPoint(), nullptr);
        EXPECT_TRUE(key->IsSameAs(held, dbs.get()));
        EXPECT_FALSE(key->IsSameAs(held, nullptr)) << "another document binds the copy afresh";
        if (unchanged) {
            // The same object is still in place, so the copy did not rebuild the drawing of a key
            // that was already right.
            EXPECT_EQ(key->clsForeignKeyDrawing()->clsParentEndPoint(), parentEnd);
        }
        bool confirm = false;
        // Clears the way for the next row, whose key then gets ordinal 1 and the same name again.
        ASSERT_TRUE(dbs->DeleteForeignKey(key->lngForeignKeyID(), confirm, false, false));
    }
}

TEST_F(ForeignKeyTest, PasteReaderToleratesAMissingParentAndKeepsItsOwnNameParts)
{
    // Reads the key element directly through the paste reader instead of the ordinary one. The
    // loading flag is on for the length of the call and off before any check, and the key stays in
    // the document so that its contents can be looked at.
    auto read = [this](const QString& text, bool& accepted) {
        XMLDocument document;
        EXPECT_TRUE(document.LoadXML(text));
        CForeignKey* key = NewKey();
        dbs->setBlnLoadingSchema(true);
        accepted = key->LoadPastedForeignKeyFromXMLNode(document.doc().first_child().child("ForeignKey"));
        dbs->setBlnLoadingSchema(false);
        return key;
    };
    bool accepted = false;
    // Neither the parent Client nor the constraint exists in this document. The paste reader
    // accepts that, leaves both IDs at zero and keeps the names, so that they can be matched to
    // tables later on.
    CForeignKey* key = read(KeyElement(QStringLiteral("strChildTableRootName=\"Orders\" strParentTableRootName=\"Client\" "
                                                      "strConstraint=\"UQ-Client\" blnUseCustomName=\"True\" "
                                                      "strPrefix=\"fk#9\" strSuffix=\"_x-y\" strRootName=\"My Key\""),
                                       Pair(QStringLiteral("CustomerID"), QStringLiteral("ClientID"))),
                            accepted);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(key->lngParentTableID(), 0);
    EXPECT_EQ(key->lngConstraintID(), 0);
    EXPECT_EQ(key->strParentTableRootName(), QStringLiteral("Client"));
    // Every kept name goes through the same repair: the hyphen leaves the constraint's name and
    // the suffix, the blank leaves the root. In the prefix fk#9 the digit after the mark goes and
    // the mark stays.
    EXPECT_EQ(key->strConstraintRootName(), QStringLiteral("UQClient"));
    EXPECT_EQ(key->udtForeignKeyProperties().strRootName, QStringLiteral("MyKey"));
    EXPECT_EQ(key->udtForeignKeyProperties().udtNamingItem.strPrefix, QStringLiteral("fk#"));
    EXPECT_EQ(key->udtForeignKeyProperties().udtNamingItem.strSuffix, QStringLiteral("_xy"));
    // The parent table is missing, so the type can only come from the child's column: CustomerID
    // in Orders is Integer.
    EXPECT_EQ(key->udtForeignKeyColumn(1).strParentTableColumnDataType, QStringLiteral("Integer"));
    EXPECT_FALSE(key->blnDirty());

    ui().messageBoxes.clear();
    // The child table is present here and lacks the column. That is refused, in contrast to the
    // missing parent above.
    read(KeyElement(QStringLiteral("strChildTableRootName=\"Orders\" strParentTableRootName=\"Customers\" "
                                   "strRootName=\"K\""),
                    Pair(QStringLiteral("Gone"), QStringLiteral("CustomerID"))),
         accepted);
    EXPECT_FALSE(accepted);
    // Asking with value gives an empty text when no message was shown, so the check fails plainly
    // instead of reading past the end of the list. The message names the key by its root K, as
    // read from the element.
    EXPECT_EQ(ShownMessages().value(0), QStringLiteral("CForeignKey::LoadPastedColumn(K). Error.") + CRLF
                                           + QStringLiteral("Column not found in Child TABLE: Gone") + CRLF
                                           + QStringLiteral("Foreign Key will be dropped."));
}
