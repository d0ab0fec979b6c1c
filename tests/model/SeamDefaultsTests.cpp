// The headless defaults of the dialog seams the core opens: without an
// installed implementation every dialog records its request (form name and
// inputs) and answers Cancel, and the caller ends as cancelled with nothing
// changed.

#include "IKeyDialogs.h"
#include "INamingConventionDialogs.h"
#include "ITableDialogs.h"
#include "KeyTestFixture.h"

// Runs the editing calls of tables, keys and the document with no dialogs installed, then reads
// the log that the default dialogs keep. The set-up removes the installed dialogs after the base
// fixture has done its work, so calls made through the accessors reach the defaults. The logs
// belong to shared default objects and are therefore emptied before and after each test. The two
// recording tests save the state first, make the calls, compare the state, and then check the
// requests in the order of the calls.
class SeamDefaultsTest : public KeyTest {
protected:
    // The base set-up runs first so that the null installs have the last word over whatever it
    // installed. Clearing the logs comes last, because an earlier request would shift the
    // positions and counts the tests check.
    void SetUp() override
    {
        KeyTest::SetUp();
        InstallTableDialogs(nullptr);
        InstallKeyDialogs(nullptr);
        DefaultTableDialogs().log.Clear();
        DefaultKeyDialogs().log.Clear();
    }
    void TearDown() override
    {
        DefaultTableDialogs().log.Clear();
        DefaultKeyDialogs().log.Clear();
        KeyTest::TearDown();
    }
};

TEST_F(SeamDefaultsTest, AccessorsFallBackToTheDefaultAndInstallSwapsIt)
{
    // Addresses are compared, so the accessor must return the very same object and not merely an
    // equal one.
    EXPECT_EQ(&TableDialogs(), &DefaultTableDialogs());
    EXPECT_EQ(&KeyDialogs(), &DefaultKeyDialogs());
    EXPECT_EQ(&NamingConventionDialogs(), &DefaultNamingConventionDialogs());
    InstallTableDialogs(&editors);
    InstallKeyDialogs(&dialogs);
    EXPECT_EQ(&TableDialogs(), &editors);
    EXPECT_EQ(&KeyDialogs(), &dialogs);
    // Installing null brings the default back and ends the accessors' use of the fixture's own
    // objects.
    InstallTableDialogs(nullptr);
    InstallKeyDialogs(nullptr);
    EXPECT_EQ(&TableDialogs(), &DefaultTableDialogs());
    EXPECT_EQ(&KeyDialogs(), &DefaultKeyDialogs());
}

TEST_F(SeamDefaultsTest, TableDialogsRecordTheRequestAndChangeNothing)
{
    const int32_t ordersID = orders->lngTableID();
    const QString nameBefore = orders->strTableName();
    const udtColumnProperties columnBefore = orders->clsColumn(2)->udtColumnProperties();
    // Cleared here so that a set flag after the calls can only come from them.
    orders->setBlnDirty(false);

    // Starts as true, so the false expected below shows that the cancelled call wrote its answer.
    bool changed = true;
    EXPECT_FALSE(orders->EditTable(changed));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(orders->EditColumn(2));
    EXPECT_FALSE(orders->AddColumn(true));
    // 3 is the cancel answer of this question; 1 stands for substitute and 2 for delete.
    EXPECT_EQ(dbs->SubstituteDeleteCancel(), 3);
    // -1 is no column position, so finding it unchanged shows that a cancelled choice leaves the
    // output alone.
    int32_t substitute = -1;
    EXPECT_FALSE(dbs->GetSubstituteTableColumn(2, 2, substitute));
    EXPECT_EQ(substitute, -1);

    EXPECT_EQ(orders->strTableName(), nameBefore);
    EXPECT_EQ(ColumnNames(orders), (QStringList{QStringLiteral("OrderID"), QStringLiteral("CustomerID"),
                                                QStringLiteral("Code")}));
    EXPECT_EQ(orders->clsColumn(2)->udtColumnProperties(), columnBefore);
    EXPECT_FALSE(orders->blnDirty());

    const std::vector<RecordedDialog>& requests = DefaultTableDialogs().log.requests;
    // Stops the test on a wrong count, since the checks below read positions 0 to 4, one for each
    // of the five calls above.
    ASSERT_EQ(requests.size(), 5u);
    const QString id = QString::number(ordersID);
    EXPECT_EQ(requests[0].formName, QStringLiteral("frmAddEditTable"));
    EXPECT_EQ(requests[0].inputs, (QStringList{QStringLiteral("add=False"), QStringLiteral("document=set"),
                                               QStringLiteral("tableID=") + id}));
    EXPECT_EQ(requests[1].formName, QStringLiteral("frmAddEditColumn"));
    // Column positions count from 1, so EditColumn(2) asks about CustomerID, the second of the
    // three columns.
    EXPECT_EQ(requests[1].inputs,
              (QStringList{QStringLiteral("document=set"), QStringLiteral("tableID=") + id,
                           QStringLiteral("strColumnName=CustomerID"), QStringLiteral("add=False"),
                           QStringLiteral("columnIndex=2")}));
    // The new column has its placeholder name before the dialog is answered, yet after the cancel
    // the table still lists only its three old columns.
    EXPECT_EQ(requests[2].inputs[2], QStringLiteral("strColumnName=NewColumn"));
    EXPECT_EQ(requests[2].inputs[3], QStringLiteral("add=True"));
    EXPECT_EQ(requests[3].formName, QStringLiteral("frmSubstituteDeleteCancel"));
    EXPECT_TRUE(requests[3].inputs.isEmpty());
    EXPECT_EQ(requests[4].formName, QStringLiteral("frmSelectSubstituteColumn"));
    EXPECT_EQ(requests[4].inputs, (QStringList{QStringLiteral("table=set"), QStringLiteral("columnIndex=2")}));
}

TEST_F(SeamDefaultsTest, KeyDialogsRecordTheRequestAndChangeNothing)
{
    CUniqueConstraint* constraint = Constraint(customers, {QStringLiteral("Code")});
    CForeignKey* key = SilentKey(orders, customers);
    // The saved bytes let one comparison cover everything that saving writes, without naming the
    // fields.
    const QByteArray keyBefore = SaveKey(key);
    const QByteArray constraintBefore = SaveConstraint(constraint);
    // Cleared after the set-up and the first saves, so the flags checked at the end reflect only
    // the dialog calls and the later saves.
    key->setBlnDirty(false);
    constraint->setBlnDirty(false);

    bool changed = true;
    EXPECT_FALSE(constraint->EditUniqueConstraint(changed));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(key->EditForeignKey());
    int32_t position = -1;
    EXPECT_FALSE(dbs->GetSubstituteTableColumnByDataType(QStringLiteral("Code"), QStringLiteral("VarChar"), 2,
                                                         position));
    EXPECT_EQ(position, -1);

    EXPECT_EQ(SaveKey(key), keyBefore);
    EXPECT_EQ(SaveConstraint(constraint), constraintBefore);
    EXPECT_FALSE(key->blnDirty());
    EXPECT_FALSE(constraint->blnDirty());

    const std::vector<RecordedDialog>& requests = DefaultKeyDialogs().log.requests;
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(DefaultKeyDialogs().log.FormNames(),
              (QStringList{QStringLiteral("frmAddEditUniqueConstraint"), QStringLiteral("frmAddEditForeignKey"),
                           QStringLiteral("frmSelectSubstituteColumnByDataType")}));
    // The constraint's id must be the last input, whereas the foreign key's id below may stand
    // anywhere in its list.
    EXPECT_EQ(requests[0].inputs.last(),
              QStringLiteral("uniqueConstraintID=") + QString::number(constraint->lngUniqueConstraintID()));
    EXPECT_TRUE(requests[1].inputs.contains(QStringLiteral("foreignKeyID=")
                                            + QString::number(key->lngForeignKeyID())));
    EXPECT_EQ(requests[2].inputs,
              (QStringList{QStringLiteral("document=set"), QStringLiteral("columnName=Code"),
                           QStringLiteral("dataType=VarChar"), QStringLiteral("tableIndex=2")}));
}

TEST_F(SeamDefaultsTest, ResolutionFormsAnswerCancel)
{
    // Both makers have the same signature, so pointers to them let one loop body test the two
    // forms.
    for (auto make : {&IKeyDialogs::NewAddPrimaryKeyColumnToForeignKeys,
                      &IKeyDialogs::NewProcessAddedUniqueConstraintColumnReferences}) {
        std::unique_ptr<IKeyColumnResolutionDialog> dialog = (KeyDialogs().*make)();
        ASSERT_NE(dialog, nullptr);
        // The values go in before the form is shown, and the log must hold them as id=7 and
        // columnPosition=2.
        dialog->SetFormValues(dbs.get(), 7, 2);
        dialog->ShowModal();
        // These forms report cancel as 2, unlike the substitute question, where cancel is 3.
        EXPECT_EQ(dialog->GetResult(), 2);
        EXPECT_FALSE(dialog->blnDirty());
    }
    // Each form is destroyed at the end of its pass, but its request stays in the log of the
    // default dialogs and can still be read here.
    EXPECT_EQ(DefaultKeyDialogs().log.FormNames(),
              (QStringList{QStringLiteral("frmAddPrimaryKeyColumnToForeignKeys"),
                           QStringLiteral("frmProcessAddedUniqueConstraintColumnReferences")}));
    EXPECT_EQ(DefaultKeyDialogs().log.requests[1].inputs,
              (QStringList{QStringLiteral("document=set"), QStringLiteral("id=7"),
                           QStringLiteral("columnPosition=2")}));
}
