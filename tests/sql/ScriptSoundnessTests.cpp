// Generated scripts that a current server runs: a small sales document that
// holds every statement kind a server used to refuse (outer joins, GRANTs to
// dbo and on table-valued functions, a rule of another owner, a MAX type, a
// trigger owned apart from its table, views and functions that read each
// other, reserved words of later versions, a reserved type name, the
// quick-add check constraint, a database name with a blank), read as a DBA
// reads it: file by file in the batch file's order.

#include "sql/GeneratorTestFixture.h"

#include "CCheckConstraint.h"
#include "CDatabaseSchemaPermissions.h"
#include "CRule.h"
#include "CType.h"
#include "CViewColumn.h"
#include "modSQLUtilities.h"

#include <QFile>
#include <QRegularExpression>

using textconstants::CRLF;

namespace {

QString Banner(const QString& title)
{
    const QString dashes = QStringLiteral("-- ") + QString(70, QLatin1Char('-'));
    return CRLF + dashes + CRLF + QStringLiteral("-- ") + title + CRLF + dashes + CRLF;
}

// The names of the views and functions a text creates, in text order.
QStringList CreatedNames(const QString& text)
{
    QStringList names;
    static const QRegularExpression head(QStringLiteral("CREATE (?:VIEW|FUNCTION) (?:dbo\\.)?(\\w+)"));
    for (auto it = head.globalMatch(text); it.hasNext();)
        names.append(it.next().captured(1));
    return names;
}

} // namespace

class ScriptSoundnessTest : public GeneratorTest {
protected:
    struct Sales {
        CTable* customers = nullptr;
        CTable* orders = nullptr;
        CTable* ledger = nullptr;
        CTable* shipment = nullptr;
        CView* outerJoin = nullptr;   // vwOrderCustomer: Orders with Customers as left outer child
        CView* rated = nullptr;       // vwRated: a computed column calls dbo.fnRate()
        CView* first = nullptr;       // vwFirst, hand-written, reads vwSecond
        CView* second = nullptr;      // vwSecond, hand-written, after it in the document
        CFunction* inlineFunction = nullptr;   // fnBigOrders reads vwOrderCustomer
        CFunction* multiStatement = nullptr;   // fnOrderList
        CFunction* scalar = nullptr;           // fnRate
        CTrigger* trigger = nullptr;           // owner dbo on sales.Shipment
        CCheckConstraint* quick = nullptr;     // the quick add on Ledger
    };

    bool Run(const udtGenerateSQLFormValues& values)
    {
        dialog.values = values;
        bool dropAll = false;
        CGenerateDatabaseSchemaSQL generator;
        return generator.GenerateSQL(dbs.get(), false, dropAll);
    }

    CFunction* AddFunction(const QString& name, const QString& owner, const QString& sql)
    {
        auto function = std::make_unique<CFunction>();
        CFunction* added = function.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(function));
        added->setUdtFunctionProperties({name, owner, sql});
        return added;
    }

    CView* AddHandWrittenView(const QString& name, const QString& sql)
    {
        CView* view = AddView(name, {});
        udtViewProperties record = view->udtViewProperties();
        record.blnManualEdit = true;
        record.strViewSQL = sql;
        view->setUdtViewProperties(record);
        return view;
    }

    static void Compute(CView* view, const QString& text, const QString& name)
    {
        udtViewColumnProperties record;
        record.strComputedValue = text;
        record.blnComputedColumn = true;
        record.blnUseCustomName = true;
        record.strColumnName = name;
        std::vector<udtSubColumn> references;
        QStringList unrecognised;
        view->ParseComputedColumnTextForSubColumns(text, references, unrecognised, true, false);
        // An owner-qualified function call is no column of a from-object.
        std::erase_if(references, [&](const udtSubColumn& sub) { return view->GetFromObjectIndexByAlias(sub.strAlias) == 0; });
        EXPECT_TRUE(view->AddColumnSilently(record, references)) << text.toStdString();
    }

    Sales AddSales()
    {
        Sales made;
        // The rule of another owner than dbo, and the types: OrderStatus
        // bound to it, and, as a file holds them, a MAX type and a type with
        // a reserved name.
        auto rule = std::make_unique<CRule>();
        CRule* statusRule = rule.get();
        statusRule->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(rule));
        statusRule->setStrRuleName(QStringLiteral("OrderStatusRule"));
        statusRule->setStrRuleOwner(QStringLiteral("sales"));
        statusRule->setStrRuleSQL(QStringLiteral("@value IN (1, 2, 3)"));
        auto type = std::make_unique<CType>();
        CType* status = type.get();
        status->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(type));
        udtTypeProperties record = status->udtTypeProperties();
        record.strRootName = QStringLiteral("OrderStatus");
        record.strPhysicalStorageType = QStringLiteral("TinyInt");
        record.lngRuleID = statusRule->lngRuleID();
        status->setUdtTypeProperties(record);
        XMLDocument xml;
        EXPECT_TRUE(xml.LoadXML(QStringLiteral(
            "<Types><Type><strRootName>LongText</strRootName><strPhysicalStorageType>nVarChar</strPhysicalStorageType>"
            "<strSize lngLength=\"MAX\">UseLength</strSize><blnNullable>True</blnNullable>"
            "<blnFutureOnly>False</blnFutureOnly></Type>"
            "<Type><strRootName>Group</strRootName><strPhysicalStorageType>Int</strPhysicalStorageType>"
            "<strSize>NotApplicable</strSize><blnNullable>False</blnNullable><blnFutureOnly>False</blnFutureOnly>"
            "</Type></Types>")));
        dbs->LoadAllTypes(xml.doc().first_child(), QStringLiteral("Loading"));

        made.customers = AddTable(QStringLiteral("Customers"), {{QStringLiteral("Name"), QStringLiteral("VarChar")}});
        udtColumnProperties key = Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true);
        made.customers->AddColumnSilently(key, QString(), false, false);
        made.orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("CustomerID"), QStringLiteral("Integer")},
                                                          {QStringLiteral("Status"), QStringLiteral("OrderStatus")},
                                                          {QStringLiteral("Merge"), QStringLiteral("Integer")},
                                                          {QStringLiteral("Pivot"), QStringLiteral("Integer")}});
        key = Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true);
        made.orders->AddColumnSilently(key, QString(), false, false);
        made.ledger = AddTable(QStringLiteral("Ledger"), {{QStringLiteral("Key"), QStringLiteral("Integer")},
                                                          {QStringLiteral("Notes"), QStringLiteral("Text")},
                                                          {QStringLiteral("Members"), QStringLiteral("Group")},
                                                          {QStringLiteral("Body"), QStringLiteral("LongText")}});
        made.shipment = AddTable(QStringLiteral("Shipment"), {{QStringLiteral("ShipmentID"), QStringLiteral("Integer")}});
        udtTableProperties shipment = made.shipment->udtTableProperties();
        shipment.strOwner = QStringLiteral("sales");
        made.shipment->setUdtTableProperties(shipment);

        auto foreignKey = std::make_unique<CForeignKey>();
        CForeignKey* orderCustomer = foreignKey.get();
        orderCustomer->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(foreignKey));
        EXPECT_TRUE(orderCustomer->AddForeignKeySilently(made.orders->lngTableID(), made.customers->lngTableID()));

        // Views in document order: the outer join (join location WHERE),
        // the view calling a function, then vwFirst reading vwSecond, which
        // stands after it.
        made.outerJoin = AddView(QStringLiteral("vwOrderCustomer"), {made.orders, made.customers});
        udtViewProperties whereClause = made.outerJoin->udtViewProperties();
        whereClause.enuJoinLocation = enuJoinLocationWhereClause;
        made.outerJoin->setUdtViewProperties(whereClause);
        EXPECT_TRUE(made.outerJoin->UpdateFromObjectParentAlias(2, made.outerJoin->udtFromObject(1).strAlias));
        EXPECT_TRUE(made.outerJoin->UpdateFromObjectJoinType(2, enuJoinLeftOuter));
        Compute(made.outerJoin, made.outerJoin->udtFromObject(1).strAlias + QStringLiteral(".OrderID"),
                QStringLiteral("OrderNumber"));
        made.rated = AddView(QStringLiteral("vwRated"), {made.orders});
        Compute(made.rated, QStringLiteral("dbo.fnRate() * 2"), QStringLiteral("Rate"));
        made.first = AddHandWrittenView(QStringLiteral("vwFirst"),
                                        QStringLiteral("CREATE VIEW vwFirst\r\nAS\r\nSELECT * FROM [dbo].[vwSecond]"));
        made.second = AddHandWrittenView(
            QStringLiteral("vwSecond"),
            QStringLiteral("CREATE VIEW dbo.vwSecond\r\nAS\r\n-- not vwFirst\r\nSELECT OrderID FROM Orders"));

        // Functions in document order: the inline one reads the outer-join
        // view; the scalar one is called by vwRated.
        made.inlineFunction = AddFunction(
            QStringLiteral("fnBigOrders"), QString(),
            QStringLiteral("CREATE FUNCTION fnBigOrders()\r\nRETURNS TABLE\r\nAS\r\nRETURN (SELECT * FROM vwOrderCustomer)"));
        made.multiStatement = AddFunction(QStringLiteral("fnOrderList"), QStringLiteral("dbo"),
                                          QStringLiteral("CREATE FUNCTION dbo.fnOrderList()\r\nRETURNS @list TABLE (ID "
                                                         "int)\r\nAS\r\nBEGIN\r\nINSERT @list SELECT OrderID FROM "
                                                         "Orders\r\nRETURN\r\nEND"));
        made.scalar = AddFunction(QStringLiteral("fnRate"), QStringLiteral("dbo"),
                                  QStringLiteral("CREATE FUNCTION dbo.fnRate()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 2 END"));

        auto trigger = std::make_unique<CTrigger>();
        made.trigger = trigger.get();
        made.trigger->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(trigger));
        EXPECT_TRUE(made.trigger->AddTriggerSilently(made.shipment->lngTableID()));
        udtTriggerProperties triggerRecord = made.trigger->udtTriggerProperties();
        triggerRecord.strOwner = QStringLiteral("dbo");
        made.trigger->setUdtTriggerProperties(triggerRecord);

        auto check = std::make_unique<CCheckConstraint>();
        made.quick = check.get();
        made.quick->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(check));
        EXPECT_TRUE(made.quick->AddCheckConstraintSilently(made.ledger->lngTableID()));

        // Permission rows for dbo and public.
        XMLDocument permissions;
        EXPECT_TRUE(permissions.LoadXML(QStringLiteral(
            "<DatabaseSchemaPermissions>"
            "<FunctionPermissions><FunctionPermission><strTo>dbo</strTo></FunctionPermission>"
            "<FunctionPermission><strTo>public</strTo></FunctionPermission></FunctionPermissions>"
            "<StoredProcedurePermissions/>"
            "<TablePermissions><TablePermission><strTo>DBO</strTo></TablePermission>"
            "<TablePermission><strTo>public</strTo></TablePermission></TablePermissions>"
            "<ViewPermissions><ViewPermission><strTo>dbo</strTo></ViewPermission>"
            "<ViewPermission><strTo>public</strTo></ViewPermission></ViewPermissions>"
            "</DatabaseSchemaPermissions>")));
        EXPECT_TRUE(dbs->clsDatabaseSchemaPermissions()->LoadPermissionsFromXMLNode(
            permissions.doc().document_element()));

        udtServerConnection target = dbs->GetDatabaseTarget();
        target.lngType = 1;
        target.strServer = QStringLiteral("SRV");
        target.strName = QStringLiteral("Sales Archive");
        dbs->SetDatabaseTarget(target);
        dbs->setStrDatabaseSchemaName(QStringLiteral("Sales"));
        dbs->BuildNameLookup();
        HeadlessUI().messageBoxes.clear();
        return made;
    }

    // The script files the batch file runs, in its order, as paths under
    // the output folder; every osql line names the database in quotes.
    QStringList BatchFileOrder()
    {
        const QString batch = ReadText(folder + QStringLiteral("Shop.bat"));
        QStringList files;
        static const QRegularExpression osql(QStringLiteral("osql %login% /n /S \"%server%\" /d (\\S+) /i \"(.+)\""));
        for (auto it = osql.globalMatch(batch); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            EXPECT_EQ(match.captured(1), QStringLiteral("\"%Database%\""));
            files.append(QString(match.captured(2)).remove(0, 2).replace(QLatin1Char('\\'), QLatin1Char('/')));
        }
        return files;
    }
};

// The whole folder, read file by file in the batch file's order: every view
// and function is created before the first file that names it, and no file
// holds a statement a current server refuses.
TEST_F(ScriptSoundnessTest, TheFolderCreatesEveryViewAndFunctionBeforeItIsNamed)
{
    const Sales made = AddSales();
    ASSERT_TRUE(Run(AllObjects(GenerateToFile)));
    const QStringList files = BatchFileOrder();
    ASSERT_FALSE(files.isEmpty());

    QStringList objects;   // the run's views and functions, lower case
    for (int32_t i = 1; i <= dbs->lngViewCount(); ++i)
        objects.append(dbs->clsView(i)->strViewName().toLower());
    for (int32_t i = 1; i <= dbs->lngFunctionCount(); ++i)
        objects.append(dbs->clsFunction(i)->strFunctionName().toLower());
    QHash<QString, int> createdIn;
    QString everything;
    for (int i = 0; i < files.size(); ++i) {
        const QString text = ReadText(folder + files[i]);
        ASSERT_FALSE(text.isEmpty()) << files[i].toStdString();
        everything += text;
        for (const QString& created : CreatedNames(text))
            createdIn.insert(created.toLower(), i);
        for (const udtSQLTextName& name : FindSQLTextNames(text)) {
            const QString lower = name.strName.toLower();
            if (!objects.contains(lower))
                continue;
            ASSERT_TRUE(createdIn.contains(lower))
                << files[i].toStdString() << " names " << lower.toStdString() << " before it is created";
            EXPECT_LE(createdIn.value(lower), i) << files[i].toStdString();
        }
    }
    for (const QString& object : objects)
        EXPECT_TRUE(createdIn.contains(object)) << object.toStdString();
    // One run of view and function steps after the stored procedures, and
    // before the triggers.
    EXPECT_EQ(files.indexOf(QStringLiteral("Functions/fnRate.SQL")) + 1,
              files.indexOf(QStringLiteral("Views/vwRated.SQL")) - 2);

    const struct {
        const char* what;
        QString text;
        bool present;
    } checks[] = {
        {"old outer-join operators", QStringLiteral("*="), false},
        {"the outer join in the FROM clause", QStringLiteral("LEFT OUTER JOIN Customers"), true},
        {"a GRANT to dbo", QStringLiteral(" TO dbo"), false},
        {"a GRANT to DBO", QStringLiteral(" TO DBO"), false},
        {"the inline function read with SELECT", QStringLiteral("GRANT SELECT\r\nON fnBigOrders TO [public]"), true},
        {"the multi-statement function read with SELECT", QStringLiteral("GRANT SELECT\r\nON dbo.fnOrderList TO [public]"),
         true},
        {"the scalar function executed", QStringLiteral("GRANT EXECUTE\r\nON dbo.fnRate TO [public]"), true},
        {"the rule bound with its owner",
         QStringLiteral("EXEC sp_bindrule 'sales.OrderStatusRule', 'OrderStatus'"), true},
        {"no alias type over MAX", QStringLiteral("sp_addtype LongText"), false},
        {"the MAX column by its storage type", QStringLiteral("nVarChar(MAX)"), true},
        {"the reserved type name", QStringLiteral("[Group]"), true},
        {"Merge bracketed", QStringLiteral("[Merge]"), true},
        {"Pivot bracketed", QStringLiteral("[Pivot]"), true},
        {"the trigger in its table's schema", QStringLiteral("CREATE TRIGGER sales.") + made.trigger->strTriggerName()
                                                  + CRLF + QStringLiteral("ON sales.Shipment"), true},
        {"the quick-add terms", QStringLiteral("[Key] <> 0"), true},
        {"no text column compared with 0", QStringLiteral("Notes <> 0"), false},
    };
    for (const auto& c : checks)
        EXPECT_EQ(everything.contains(c.text), c.present) << c.what;
    // The stored owner stays.
    EXPECT_EQ(made.trigger->udtTriggerProperties().strOwner, QStringLiteral("dbo"));
    // The database name with a blank is set once and quoted where osql
    // takes it (BatchFileOrder checks every osql line).
    EXPECT_TRUE(ReadText(folder + QStringLiteral("Shop.bat")).contains(QStringLiteral("SET \"DATABASE=Sales Archive\"\r\n")));
}

// Copy SQL of the selection gives the same sound text as the scripts.
TEST_F(ScriptSoundnessTest, CopySQLOfTheSelectionIsSoundToo)
{
    const Sales made = AddSales();
    dbs->SelectTable(made.orders->lngTableID(), false);
    dbs->SelectTable(made.shipment->lngTableID(), false);
    dbs->SelectTable(made.ledger->lngTableID(), false);
    dbs->SelectView(made.outerJoin->lngViewID(), false);
    const QString copied = dbs->GetSelectedObjectsSQL();
    const struct {
        const char* what;
        QString text;
        bool present;
    } checks[] = {
        {"old outer-join operators", QStringLiteral("*="), false},
        {"the outer join in the FROM clause", QStringLiteral("LEFT OUTER JOIN Customers"), true},
        {"Merge bracketed", QStringLiteral("\t[Merge]"), true},
        {"Pivot bracketed", QStringLiteral("\t[Pivot]"), true},
        {"the rule bound with its owner", QStringLiteral("EXEC sp_bindrule 'sales.OrderStatusRule', 'OrderStatus'"),
         true},
        {"the trigger in its table's schema", QStringLiteral("CREATE TRIGGER sales.") + made.trigger->strTriggerName(),
         true},
        {"no alias type over MAX", QStringLiteral("LongText"), false},
        {"the reserved type name", QStringLiteral("[Group]"), true},
    };
    for (const auto& c : checks)
        EXPECT_EQ(copied.contains(c.text), c.present) << c.what << "\n" << copied.toStdString();
}

// Views and functions come in one order by what they read, in every output;
// where nothing orders them, each output keeps its former order (the
// combined text views first, the batch file functions first).
TEST_F(ScriptSoundnessTest, ViewsAndFunctionsFollowWhatTheyReadInEveryOutput)
{
    const Sales made = AddSales();
    ASSERT_TRUE(Run(AllObjects(GenerateToFile)));
    QStringList batchOrder;
    for (const QString& file : BatchFileOrder())
        batchOrder += CreatedNames(ReadText(folder + file));

    // The file run's report (the type it left out) went to the editor.
    testsupport::Launcher().editorTexts.clear();
    ASSERT_TRUE(Run(AllObjects(GenerateToNotepad)));
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    const QString combined = testsupport::Launcher().editorTexts.first();

    for (CView* view : {made.first, made.second, made.outerJoin, made.rated})
        dbs->SelectView(view->lngViewID(), false);
    const QString copied = dbs->GetSelectedObjectsSQL();

    const struct {
        const char* output;
        QStringList order;
    } cases[] = {
        {"batch file",
         {"fnOrderList", "fnRate", "vwOrderCustomer", "fnBigOrders", "vwRated", "vwSecond", "vwFirst"}},
        {"combined text",
         {"vwOrderCustomer", "vwSecond", "vwFirst", "fnBigOrders", "fnOrderList", "fnRate", "vwRated"}},
        // Copy SQL holds the selected views only, in selection order where
        // nothing orders them.
        {"Copy SQL", {"vwSecond", "vwFirst", "vwOrderCustomer", "vwRated"}},
    };
    const QStringList outputs = {batchOrder.join(QLatin1Char(' ')), CreatedNames(combined).join(QLatin1Char(' ')),
                                 CreatedNames(copied).join(QLatin1Char(' '))};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(outputs[qsizetype(i)].toStdString(), cases[i].order.join(QLatin1Char(' ')).toStdString())
            << cases[i].output;

    // Each run of one kind stands under its kind's banner.
    const QString views = Banner(QStringLiteral("Views"));
    const QString functions = Banner(QStringLiteral("Functions"));
    EXPECT_TRUE(combined.contains(views + made.outerJoin->GenerateSQL(true)));
    EXPECT_TRUE(combined.contains(QStringLiteral("\r\nGO\r\n\r\n") + functions + made.inlineFunction->GenerateSQL()));
    EXPECT_TRUE(combined.contains(QStringLiteral("\r\nGO\r\n\r\n") + views + made.rated->GenerateSQL(true)));
    EXPECT_TRUE(combined.contains(QStringLiteral("\r\nGO\r\n\r\n") + Banner(QStringLiteral("Stored Procedures"))));
    const QString batch = ReadText(folder + QStringLiteral("Shop.bat"));
    EXPECT_EQ(batch.count(QStringLiteral("REM -- Function Scripts")), 2);
    EXPECT_EQ(batch.count(QStringLiteral("REM -- View Scripts")), 2);
}

// Names found only in text never leave an object out: views that name each
// other keep their document order, and the run logs one line naming them.
TEST_F(ScriptSoundnessTest, ViewsThatNameEachOtherKeepTheirOrderWithOneLogLine)
{
    AddHandWrittenView(QStringLiteral("vwPing"), QStringLiteral("CREATE VIEW vwPing AS SELECT * FROM vwPong"));
    AddHandWrittenView(QStringLiteral("vwPong"), QStringLiteral("CREATE VIEW vwPong AS SELECT * FROM dbo.vwPing"));
    AddHandWrittenView(QStringLiteral("vwAfter"), QStringLiteral("CREATE VIEW vwAfter AS SELECT * FROM vwPong"));
    dbs->BuildNameLookup();
    QFile::remove(GetLogFilePath());
    ASSERT_TRUE(Run(AllObjects(GenerateToNotepad)));
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    EXPECT_EQ(CreatedNames(testsupport::Launcher().editorTexts.first()),
              (QStringList{QStringLiteral("vwPing"), QStringLiteral("vwPong"), QStringLiteral("vwAfter")}));
    QFile log(GetLogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_EQ(logged.count(QStringLiteral("name each other in their SQL")), 1) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("keep their order: vwPing, vwPong"))) << logged.toStdString();
}

// Nothing of the sound forms reaches the file: the sales document, read
// from a file, generated from and saved, then read, generated from and saved
// again, gives the same bytes, the trigger's own owner and the MAX type
// included.
TEST_F(ScriptSoundnessTest, TheSalesDocumentRoundTripsToTheSameBytes)
{
    AddSales();
    const QDir root(outputRoot.path());
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    dbs->setStrPathAndFileName(root.filePath(QStringLiteral("Sales0.xtwr")));
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    QByteArray saved[2];
    for (int pass = 0; pass < 2; ++pass) {
        auto loaded = std::make_unique<CDatabaseSchema>();
        loaded->setFrmTarget(&window);
        ASSERT_TRUE(loaded->LoadDatabaseSchemaFromFile(root.filePath(QStringLiteral("Sales%1.xtwr").arg(pass))));
        dbs = std::move(loaded);
        ASSERT_TRUE(Run(AllObjects(GenerateToNotepad)));
        dbs->setStrPathAndFileName(root.filePath(QStringLiteral("Sales%1.xtwr").arg(pass + 1)));
        ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
        saved[pass] = bytes(dbs->strPathAndFileName());
    }
    ASSERT_FALSE(saved[0].isEmpty());
    EXPECT_TRUE(saved[0].contains("lngLength=\"MAX\""));
    EXPECT_TRUE(saved[0].contains("<strJoinLocation>WhereClause</strJoinLocation>"));
    EXPECT_EQ(QString::fromUtf8(saved[1]).toStdString(), QString::fromUtf8(saved[0]).toStdString());
}
