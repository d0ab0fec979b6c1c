// Reserved words and the identifier writer, and what they make of the SQL of
// a schema whose names are reserved words.

#include "CIndex.h"
#include "KeyTestFixture.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"

namespace {

using textconstants::CRLF;

// A NOT NULL column line aligned to a name width of 8 and a data-type width of 11.
QString IdentifierLine(const QString& name, const QString& dataType)
{
    return QStringLiteral("\t") + name + QString(8 - name.size() + 12, QLatin1Char(' ')) + dataType
           + QString(11 - dataType.size() + 4, QLatin1Char(' ')) + QStringLiteral("NOT NULL,") + CRLF;
}

} // namespace

TEST(ReservedWordTest, AnswersForTheWordAsGiven)
{
    const struct {
        QString word;
        bool reserved;
    } cases[] = {
        {"SELECT", true},   {"select", true},    {"SeLeCt", true},     {"ABSOLUTE", true},  {"absolute", true},
        {"TRUE", true},     {"true", true},      {"False", true},      {"END-EXEC", true},  {"end-exec", true},
        {"LineNo", true},   {"None", true},      {"Order", true},      {"User", true},      {"Key", true},
        {" SELECT", false}, {"SELECT ", false},  {"[SELECT]", false},  {"\"SELECT\"", false}, {"", false},
        {"SELECTS", false}, {"Orders", false},   {"Customer", false},  {"dbo", false},      {"sales", false},
        {"END_EXEC", false}, {"ENDEXEC", false}, {"Order_", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSQLServer2000ReservedWord(c.word), c.reserved) << c.word.toStdString();
}

TEST(ReservedWordTest, ListIsBuiltOnceInItsStoredOrder)
{
    EXPECT_TRUE(BuildSQLServer2000ReservedWordArray());
    const QStringList& words = SQLServer2000ReservedWords();
    ASSERT_EQ(words.size(), 393);
    EXPECT_EQ(words.first(), QStringLiteral("ABSOLUTE"));
    EXPECT_EQ(words[391], QStringLiteral("FALSE"));
    EXPECT_EQ(words.last(), QStringLiteral("TRUE"));
    // Upper case, no blanks, no duplicates.
    EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), words.size());
    for (const QString& word : words)
        EXPECT_TRUE(word == word.toUpper() && !word.contains(QLatin1Char(' ')) && !word.isEmpty())
            << word.toStdString();
    EXPECT_TRUE(BuildSQLServer2000ReservedWordArray());
    EXPECT_EQ(&SQLServer2000ReservedWords(), &words);
}

// The lookup answers exactly as comparing with every word by IsSameText
// mode 1 does, also for texts whose lower case changes their length.
TEST(ReservedWordTest, LookupAgreesWithTheWordByWordComparison)
{
    QStringList probes;
    for (const QString& word : SQLServer2000ReservedWords()) {
        probes << word << word.toLower() << word.left(word.size() - 1) << word + QLatin1Char('S')
               << QLatin1Char(' ') + word;
    }
    probes << QString::fromUtf8("\xC4\xB0NDEX")      // capital I with dot above
           << QString::fromUtf8("\xC4\xB1NDEX")      // dotless small i
           << QString::fromUtf8("K\xE2\x84\xAA")     // Kelvin sign for the second K
           << QString::fromUtf8("\xE2\x84\xAA" "EY") // Kelvin sign as K
           << QString::fromUtf8("STRU\xC3\x9F");     // sharp s
    for (const QString& probe : probes) {
        bool expected = false;
        for (const QString& word : SQLServer2000ReservedWords())
            expected = expected || IsSameText(probe, word, 1);
        EXPECT_EQ(IsSQLServer2000ReservedWord(probe), expected) << probe.toStdString();
    }
}

TEST(SQLIdentifierTest, BracketsReservedWordsOnly)
{
    const struct {
        QString name;
        QString written;
    } names[] = {
        {"Customer", "Customer"}, {"Order", "[Order]"}, {"order", "[order]"}, {"ORDER", "[ORDER]"},
        {"LineNo", "[LineNo]"},   {"Orders", "Orders"}, {"Or]der", "Or]der"}, {"[Order]", "[Order]"},
        {"", ""},                 {"END-EXEC", "[END-EXEC]"},
    };
    for (const auto& c : names)
        EXPECT_EQ(SQLIdentifier(c.name), c.written) << c.name.toStdString();

    const struct {
        QString owner;
        QString name;
        QString written;
    } qualified[] = {
        {"sales", "Customer", "sales.Customer"}, {"sales", "User", "sales.[User]"},
        {"User", "Orders", "[User].Orders"},     {"Public", "Order", "[Public].[Order]"},
        {"dbo", "Order", "dbo.[Order]"},         {"", "Order", "[Order]"},
        {"", "Customer", "Customer"},            {"sales", "Or]der", "sales.Or]der"},
    };
    for (const auto& c : qualified)
        EXPECT_EQ(SQLQualifiedIdentifier(c.owner, c.name), c.written)
            << c.owner.toStdString() << "." << c.name.toStdString();
}

// The identifier writer brackets the current list of reserved keywords: the
// 2000 list and the words later versions added. The 2000 test itself keeps
// its list for the view editor and the colouring.
TEST(SQLIdentifierTest, BracketsTheWordsLaterVersionsReserved)
{
    const struct {
        QString name;
        QString written;
    } cases[] = {
        {"Merge", "[Merge]"},
        {"PIVOT", "[PIVOT]"},
        {"unpivot", "[unpivot]"},
        {"Revert", "[Revert]"},
        {"TableSample", "[TableSample]"},
        {"SecurityAudit", "[SecurityAudit]"},
        {"SemanticKeyPhraseTable", "[SemanticKeyPhraseTable]"},
        {"SemanticSimilarityDetailsTable", "[SemanticSimilarityDetailsTable]"},
        {"SemanticSimilarityTable", "[SemanticSimilarityTable]"},
        {"Try_Convert", "[Try_Convert]"},
        {"Within", "[Within]"},
        {"Merged", "Merged"},
        {"Pivots", "Pivots"},
        {"Merge ", "Merge "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SQLIdentifier(c.name), c.written) << c.name.toStdString();
        EXPECT_EQ(IsSQLServerReservedWord(c.name), c.written != c.name) << c.name.toStdString();
        EXPECT_FALSE(IsSQLServer2000ReservedWord(c.name)) << c.name.toStdString();
    }
    EXPECT_EQ(SQLQualifiedIdentifier(QStringLiteral("Pivot"), QStringLiteral("Merge")), QStringLiteral("[Pivot].[Merge]"));
    // Every word of the 2000 list stays reserved.
    for (const QString& word : SQLServer2000ReservedWords())
        EXPECT_TRUE(IsSQLServerReservedWord(word)) << word.toStdString();
}

// sales.Order (Key key, User, LineNo) with a key to Group (Level key), an
// index on User and LineNo and a unique constraint on LineNo.
TEST_F(KeyTest, ReservedWordSchemaGivesBracketedStatements)
{
    CTable* group = AddTable(QStringLiteral("Group"));
    Append(group, Column(QStringLiteral("Level"), QStringLiteral("Integer"), true));
    CTable* order = AddTable(QStringLiteral("Order"));
    udtTableProperties record = order->udtTableProperties();
    record.strOwner = QStringLiteral("sales");
    order->setUdtTableProperties(record);
    Append(order, Column(QStringLiteral("Key"), QStringLiteral("Integer"), true));
    Append(order, SizedColumn(QStringLiteral("User"), QStringLiteral("VarChar"), QStringLiteral("50")));
    Append(order, Column(QStringLiteral("LineNo"), QStringLiteral("Integer")));

    CForeignKey* key = SilentKey(order, group);
    ASSERT_EQ(Pairs(key), QStringLiteral("Level>Level"));
    CUniqueConstraint* unique = Constraint(order, {QStringLiteral("LineNo")});

    auto newIndex = std::make_unique<CIndex>();
    CIndex* index = newIndex.get();
    index->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
    dbs->Append(std::move(newIndex));
    ASSERT_TRUE(index->SetParentTable(order->lngTableID()));
    ASSERT_TRUE(index->AddColumn(order->lngTableID(), QStringLiteral("User"), 0));
    ASSERT_TRUE(index->AddColumn(order->lngTableID(), QStringLiteral("LineNo"), 1));
    // A custom index name that is itself a reserved word.
    udtIndexProperties indexRecord = index->udtIndexProperties();
    indexRecord.blnUseCustomName = true;
    index->setUdtIndexProperties(indexRecord);
    indexRecord = index->udtIndexProperties();
    indexRecord.strRootName = QStringLiteral("Index");
    indexRecord.udtNamingConventionItem.strPrefix.clear();
    indexRecord.udtNamingConventionItem.strSuffix.clear();
    index->setUdtIndexProperties(indexRecord);
    ASSERT_EQ(index->strIndexName(), QStringLiteral("Index"));
    ui().messageBoxes.clear();

    // The widths count [LineNo] and [Level] with their brackets: 8 characters.
    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    EXPECT_EQ(order->GenerateSQL(nameWidth, typeWidth),
              QStringLiteral("CREATE TABLE sales.[Order]") + CRLF + QStringLiteral("(") + CRLF
                  + IdentifierLine(QStringLiteral("[Key]"), QStringLiteral("Integer"))
                  + IdentifierLine(QStringLiteral("[User]"), QStringLiteral("VarChar(50)"))
                  + IdentifierLine(QStringLiteral("[LineNo]"), QStringLiteral("Integer"))
                  + IdentifierLine(QStringLiteral("[Level]"), QStringLiteral("Integer"))
                  + QStringLiteral("\tCONSTRAINT Order_PK PRIMARY KEY CLUSTERED ( [Key] )") + CRLF
                  + QStringLiteral(")"));
    EXPECT_EQ(nameWidth, 8);
    EXPECT_EQ(typeWidth, 11);

    EXPECT_EQ(order->GenerateInsertStatment(true),
              QStringLiteral("-- Order") + CRLF
                  + QStringLiteral("INSERT INTO sales.[Order]( [Key], [User], [LineNo], [Level] )") + CRLF
                  + QStringLiteral("VALUES( , , , )"));
    EXPECT_EQ(index->GenerateSQL(), QStringLiteral("CREATE NONCLUSTERED INDEX [Index]") + CRLF
                                        + QStringLiteral("ON sales.[Order] ( [User] ASC, [LineNo] DESC )"));
    EXPECT_EQ(key->GenerateSQL(), QStringLiteral("ALTER TABLE sales.[Order] ADD CONSTRAINT Order_Group_FK1") + CRLF
                                      + QStringLiteral("FOREIGN KEY( [Level] ) REFERENCES [Group] ( [Level] )"));
    EXPECT_EQ(unique->GenerateSQL(), QStringLiteral("ALTER TABLE sales.[Order] ADD CONSTRAINT Order_LineNo_UN") + CRLF
                                         + QStringLiteral("UNIQUE NONCLUSTERED( [LineNo] )"));
    // Names shown to the user stay as they are.
    EXPECT_EQ(order->strTableNameWithOwner(), QStringLiteral("sales.Order"));
    EXPECT_EQ(ShownMessages(), QStringList());
}
