// The permission template store: row reads, the limit of 50 per kind, the
// validation every row passes, add, edit and delete through the scripted row
// dialog and the delete question, copies, and the set a new document takes.

#include "CDatabaseSchema.h"
#include "document/PermissionTestSupport.h"

#include <QRegularExpression>

using namespace permissiontest;

namespace {

// Each letter sets its own flag and the order of the letters does not matter: Row(11, "ISU",
// "dbo") has insert, select and update true and execute and delete false. Nothing is validated
// here, so the helper can also build rows the store would refuse or correct, such as Row(0, "E",
// "dbo").
udtObjectPermission Row(int32_t code, const QString& rights, const QString& grantee)
{
    udtObjectPermission row;
    row.lngObjectType = code;
    row.blnDelete = rights.contains(QLatin1Char('D'));
    row.blnExecute = rights.contains(QLatin1Char('E'));
    row.blnInsert = rights.contains(QLatin1Char('I'));
    row.blnSelect = rights.contains(QLatin1Char('S'));
    row.blnUpdate = rights.contains(QLatin1Char('U'));
    row.strTo = grantee;
    return row;
}

} // namespace

// Positions count from 1, and 0 is a special case: it gives the empty row silently, while a
// position past the last row gives the same empty row together with a message.
TEST_F(PermissionTest, ANewSetIsEmptyAndReadsOutsideItsRowsGiveTheEmptyRow)
{
    CDatabaseSchemaPermissions set;
    EXPECT_FALSE(set.blnDirty());
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.word);
        // Prompts() lists every box recorded so far, so without this the second kind would also
        // find the first kind's message and the exact comparison below would fail.
        HeadlessUI().Clear();
        EXPECT_EQ(set.lngPermissionsCount(k.kind), 0);
        EXPECT_EQ(set.udtPermission(k.kind, 0), udtObjectPermission());
        EXPECT_TRUE(Prompts().isEmpty());
        EXPECT_EQ(set.udtPermission(k.kind, 1), udtObjectPermission());
        EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CDatabaseSchemaPermissions::udt%1Permission::Get().  "
                                                        "Error#9: Subscript out of range").arg(k.word)});
    }
    EXPECT_EQ(set.lngFunctionPermissionsCount() + set.lngProcedurePermissionsCount() + set.lngTablePermissionsCount()
                  + set.lngViewPermissionsCount(),
              0);
}

// Runs the whole add for each kind: the preset row goes to the dialog, the edited row comes back
// and is appended. Then come the three ways an add can end without storing anything.
TEST_F(PermissionTest, AddHandsTheDialogTheKindsPresetRowAndAppendsWhatItReturns)
{
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.word);
        CDatabaseSchemaPermissions set;
        // With one row already there, the add under test must report position 2, which tells
        // appending from putting in front. AddRow also resets the scripted dialog when it ends, so
        // the counters checked below start at zero.
        ASSERT_TRUE(AddRow(set, k.kind, QStringLiteral("first")));
        // The first add has raised the flag, so it is lowered here; otherwise the check further
        // down could not tell whether the second add raised it.
        set.setBlnDirty(false);

        // The preset rights left as they are.
        dialogs.editObjectPermission.result = 1;
        dialogs.editObjectPermission.edit = [](udtObjectPermission& row) { row.strTo = QStringLiteral("sales"); };
        // Starts at a value no add returns, so both the 2 written on success and the 0 written on
        // failure show that the position was really set.
        int32_t position = -1;
        ASSERT_TRUE(set.AddPermission(k.kind, position));
        EXPECT_EQ(position, 2);
        EXPECT_TRUE(set.blnDirty());
        ASSERT_EQ(dialogs.editObjectPermission.seenRows.size(), 1u);
        // The preset depends on the kind: codes 6 and 10 start with execute, codes 11 and 15 with
        // insert, select and update but not delete. The grantee starts empty, so the user has to
        // supply one.
        EXPECT_EQ(dialogs.editObjectPermission.seenRows[0],
                  Row(k.code, k.executeOnly ? QStringLiteral("E") : QStringLiteral("ISU"), QString()));
        EXPECT_EQ(dialogs.editObjectPermission.seenAdd, std::vector<bool>{true});
        EXPECT_EQ(dialogs.editObjectPermission.shown, 1);
        EXPECT_EQ(dialogs.editObjectPermission.unloaded, 1);
        EXPECT_EQ(set.udtPermission(k.kind, 2),
                  Row(k.code, k.executeOnly ? QStringLiteral("E") : QStringLiteral("ISU"), QStringLiteral("sales")));

        // Cancel, OK without a change and a dialog that is not built change nothing.
        for (int32_t result : {2, 0}) {
            // Replacing the whole record drops the earlier script and its counters, so the single
            // unload expected below belongs to this pass alone.
            dialogs.editObjectPermission = {};
            dialogs.editObjectPermission.result = result;
            set.setBlnDirty(false);
            position = -1;
            EXPECT_FALSE(set.AddPermission(k.kind, position));
            EXPECT_EQ(position, 0);
            // With any result but 1 the row is not even read back from the dialog, yet the dialog
            // must still be unloaded.
            EXPECT_EQ(dialogs.editObjectPermission.read, 0);
            EXPECT_EQ(dialogs.editObjectPermission.unloaded, 1);
        }
        dialogs.editObjectPermissionBuilt = false;
        // A result of 1 would let the add go through if a dialog existed, so the refusal can only
        // come from the dialog not being built.
        dialogs.editObjectPermission.result = 1;
        EXPECT_FALSE(set.AddPermission(k.kind, position));
        // This switch lies outside the record that AddRow resets. Left at false, it would make the
        // first AddRow of the next kind fail.
        dialogs.editObjectPermissionBuilt = true;
        EXPECT_EQ(set.lngPermissionsCount(k.kind), 2);
        EXPECT_FALSE(set.blnDirty());
        EXPECT_TRUE(Prompts().isEmpty());
    }
}

// Tests both sides of the limit: with 49 rows another is allowed, with 50 it is refused, by the
// question method and by the add itself.
TEST_F(PermissionTest, TheFiftyFirstRowOfAKindIsRefusedBeforeAnyDialog)
{
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.word);
        CDatabaseSchemaPermissions set;
        for (int i = 1; i <= 49; ++i)
            ASSERT_TRUE(AddRow(set, k.kind, QStringLiteral("user%1").arg(i)));
        // Seeded with text to show that a positive answer also empties the message, so a caller
        // never sees the reason of an earlier refusal.
        QString message = QStringLiteral("stale");
        EXPECT_TRUE(set.CanIAddAnotherPermission(k.kind, message));
        EXPECT_EQ(message, QString());
        ASSERT_TRUE(AddRow(set, k.kind, QStringLiteral("user50")));

        EXPECT_FALSE(set.CanIAddAnotherPermission(k.kind, message));
        // The limit text and the prefix further down name the kind differently: for procedures the
        // limit ends in "Stored Procedure Permissions." while the prefix uses only the word
        // "Procedure".
        const QString limit = QStringLiteral("A Database Schema can contain a maximum of 50") + QLatin1String(k.limitEnding);
        EXPECT_EQ(message, limit);

        HeadlessUI().Clear();
        set.setBlnDirty(false);
        // The dialog is scripted to accept, so if the add reached it the count would become 51. A
        // shown count of 0 proves that the limit is checked first.
        dialogs.editObjectPermission.result = 1;
        int32_t position = -1;
        EXPECT_FALSE(set.AddPermission(k.kind, position));
        EXPECT_EQ(position, 0);
        EXPECT_EQ(dialogs.editObjectPermission.shown, 0);
        EXPECT_EQ(set.lngPermissionsCount(k.kind), 50);
        EXPECT_FALSE(set.blnDirty());
        // The refusal keeps the operation's old spelling "Permision".
        EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CDatabaseSchemaPermissions::Add%1Permision().  Error.\r\n")
                                             .arg(k.word)
                                         + limit});

        // The limits of the kinds are independent.
        for (const KindCase& other : kKinds) {
            // The full kind has to be skipped, because AddRow would be refused for it. Each other
            // kind is still empty and must accept a row.
            if (other.kind != k.kind) {
                EXPECT_TRUE(AddRow(set, other.kind, QStringLiteral("other")));
            }
        }
    }
    // The named members reach the same lists.
    CDatabaseSchemaPermissions set;
    QString message;
    EXPECT_TRUE(set.CanIAddAnotherFunctionPermission(message));
    EXPECT_TRUE(set.CanIAddAnotherProcedurePermission(message));
    EXPECT_TRUE(set.CanIAddAnotherTablePermission(message));
    EXPECT_TRUE(set.CanIAddAnotherViewPermission(message));
}

// ValidatePermission corrects the row in place and returns whether it may be stored, so every case
// checks the answer and the row it leaves behind.
TEST_F(PermissionTest, ValidationForcesTheRightsOfTheKindAndCleansTheGrantee)
{
    const QString letters200(200, QLatin1Char('a'));
    struct Case {
        udtObjectPermission row;
        bool valid;
        // The expected row matters for refused cases too, since corrections made before the
        // refusal stay in the row.
        udtObjectPermission after;
    };
    // The cases fix the order of the steps: rights first, grantee second. Row(15, "E", " a b ")
    // loses execute, has no right left and stops there, so its blanks remain. Row(6, "E", "- .
    // []") passes the rights, then its grantee is cleaned down to nothing, and it is refused with
    // an empty grantee.
    const Case cases[] = {
        // Functions and stored procedures: execute only, whatever is ticked.
        {Row(6, "S", "dbo"), true, Row(6, "E", "dbo")},
        {Row(10, "", "dbo"), true, Row(10, "E", "dbo")},
        {Row(6, "DEISU", "dbo"), true, Row(6, "E", "dbo")},
        // Tables and views lose execute; nothing left is refused, the grantee untouched.
        {Row(11, "ES", "dbo"), true, Row(11, "S", "dbo")},
        {Row(15, "E", " a b "), false, Row(15, "", " a b ")},
        {Row(11, "", "dbo"), false, Row(11, "", "dbo")},
        // Any other code is treated like a table.
        {Row(3, "EU", "dbo"), true, Row(3, "U", "dbo")},
        {Row(0, "E", "dbo"), false, Row(0, "", "dbo")},
        // The grantee: trimmed, cleaned to letters, digits and "_", cut to 128.
        {Row(11, "S", "sales team-1"), true, Row(11, "S", "salesteam1")},
        {Row(11, "S", "  [Sales].Role_2  "), true, Row(11, "S", "SalesRole_2")},
        {Row(6, "E", letters200), true, Row(6, "E", letters200.left(128))},
        {Row(6, "E", "Zoë"), true, Row(6, "E", "Zo")},
        {Row(6, "E", "- . []"), false, Row(6, "E", "")},
        {Row(15, "I", ""), false, Row(15, "I", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.row.strTo + QLatin1Char(' ') + QString::number(c.row.lngObjectType) + QLatin1Char(' ')
                      + Rights(c.row))
                         .toStdString());
        // Validation writes into its argument, so it gets a copy; the table of cases is const.
        udtObjectPermission row = c.row;
        EXPECT_EQ(CDatabaseSchemaPermissions::ValidatePermission(row), c.valid);
        EXPECT_EQ(row, c.after);
    }
    // A refused row is reported by the return value alone, without a message box.
    EXPECT_TRUE(Prompts().isEmpty());
}

// Covers the same cleaning as seen through the dialog: what the user typed is corrected before it
// is stored, and OK with an unusable grantee counts as a failed add.
TEST_F(PermissionTest, TheRowDialogsGranteeIsCleanedAndAnEmptyOneStoresNothing)
{
    CDatabaseSchemaPermissions set;
    ASSERT_TRUE(AddRow(set, PermissionKind::Table, QStringLiteral("sales team-1")));
    ASSERT_TRUE(AddRow(set, PermissionKind::Function, QString(200, QLatin1Char('x'))));
    set.setBlnDirty(false);
    // None of these characters survives the cleaning, so the grantee ends up empty and the row is
    // dropped although the dialog answered OK.
    EXPECT_FALSE(AddRow(set, PermissionKind::View, QStringLiteral(" .-[] ")));
    // The rows come out in the order of the kinds, not in the order of adding: the function row
    // stands first although it was added second.
    EXPECT_EQ(Describe(set), (QStringList{QStringLiteral("Function ") + QString(128, QLatin1Char('x')) + QStringLiteral(" E"),
                                          QStringLiteral("Table salesteam1 ISU")}));
    EXPECT_FALSE(set.blnDirty());

    // A dialog that hands back another kind still stores a row of the list's kind.
    dialogs.editObjectPermission.result = 1;
    // The row comes back with code 11 and both execute and select set. The list's own code must be
    // restored before the rights are settled: validated as code 11 the row would keep select and
    // lose execute, but the stored row has code 6 and execute only.
    dialogs.editObjectPermission.edit = [](udtObjectPermission& row) {
        row.lngObjectType = 11;
        row.blnSelect = true;
        row.strTo = QStringLiteral("ops");
    };
    EXPECT_TRUE(set.EditFunctionPermission(1));
    EXPECT_EQ(set.udtFunctionPermission(1), Row(6, "E", "ops"));
    EXPECT_TRUE(Prompts().isEmpty());
}

// An edit replaces a row only if the position exists, the dialog returns 1 and the row passes
// validation. Any other outcome must leave both the row and the changed flag alone.
TEST_F(PermissionTest, EditWritesBackOnlyAValidChangedRow)
{
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.word);
        CDatabaseSchemaPermissions set;
        ASSERT_TRUE(AddRow(set, k.kind, QStringLiteral("dbo")));
        ASSERT_TRUE(AddRow(set, k.kind, QStringLiteral("guest")));
        // This copy of the second row serves twice: to show that failed edits changed nothing, and
        // to check what the last dialog was handed.
        const udtObjectPermission before = set.udtPermission(k.kind, 2);
        HeadlessUI().Clear();

        // Out of range: the message, no dialog.
        for (int32_t position : {0, 3, -1}) {
            set.setBlnDirty(false);
            EXPECT_FALSE(set.EditPermission(k.kind, position));
            // Prompts() builds a new list on each call, so takeLast only shortens that temporary.
            // The recorded boxes pile up over the three positions until they are cleared after the
            // loop.
            EXPECT_EQ(Prompts().takeLast(), QStringLiteral("CDatabaseSchemaPermissions::Edit%1Permission().  Error.\r\n"
                                                           "Invalid Index: %2").arg(k.word).arg(position));
            EXPECT_FALSE(set.blnDirty());
        }
        EXPECT_EQ(dialogs.editObjectPermission.shown, 0);
        HeadlessUI().Clear();

        // Cancel, and OK with a row validation refuses, leave the row as it was.
        dialogs.editObjectPermission.result = 2;
        EXPECT_FALSE(set.EditPermission(k.kind, 2));
        dialogs.editObjectPermission.result = 1;
        // "!!" holds no letter, digit or underscore, so cleaning leaves an empty grantee and the
        // accepted dialog still stores nothing.
        dialogs.editObjectPermission.edit = [](udtObjectPermission& row) { row.strTo = QStringLiteral("!!"); };
        EXPECT_FALSE(set.EditPermission(k.kind, 2));
        EXPECT_EQ(set.udtPermission(k.kind, 2), before);
        EXPECT_FALSE(set.blnDirty());
        // One unload for the cancelled dialog and one for the refused row: the dialog is released
        // on both paths.
        EXPECT_EQ(dialogs.editObjectPermission.unloaded, 2);

        // OK with a change: written back at its place.
        dialogs.editObjectPermission.edit = [](udtObjectPermission& row) {
            row.strTo = QStringLiteral("sales team");
            // Ticking delete shows the rights being settled on edit as well: a table or view row
            // becomes DISU, while a function or procedure row drops delete again and stays at E.
            row.blnDelete = true;
        };
        EXPECT_TRUE(set.EditPermission(k.kind, 2));
        EXPECT_TRUE(set.blnDirty());
        ASSERT_EQ(dialogs.editObjectPermission.seenRows.size(), 3u);
        // The third dialog still receives the original row, so the "!!" typed into the second one
        // was not kept anywhere in the set.
        EXPECT_EQ(dialogs.editObjectPermission.seenRows[2], before);
        EXPECT_EQ(dialogs.editObjectPermission.seenAdd, (std::vector<bool>{false, false, false}));
        EXPECT_EQ(set.udtPermission(k.kind, 2),
                  Row(k.code, k.executeOnly ? QStringLiteral("E") : QStringLiteral("DISU"), QStringLiteral("salesteam")));
        EXPECT_EQ(set.udtPermission(k.kind, 1).strTo, QStringLiteral("dbo"));
        EXPECT_TRUE(Prompts().isEmpty());
        dialogs.editObjectPermission = {};
    }
}

// Checks the order of a delete: first the position, then the question if one is wanted, then the
// removal. Three rows are used so that removing the middle one shows the last moving from position
// 3 to 2.
TEST_F(PermissionTest, DeleteAsksWithYesAsDefaultAndClosesTheGap)
{
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.word);
        CDatabaseSchemaPermissions set;
        for (const char* grantee : {"A", "B", "C"})
            ASSERT_TRUE(AddRow(set, k.kind, QLatin1String(grantee)));
        set.setBlnDirty(false);
        HeadlessUI().Clear();

        // Out of range: the message, no question.
        for (int32_t position : {0, 4}) {
            EXPECT_FALSE(set.DeletePermission(k.kind, position, true));
            // Only the newest box is read, because the message for position 0 is still recorded
            // when position 4, one past the end, is tried.
            EXPECT_EQ(HeadlessUI().messageBoxes.back().prompt,
                      QStringLiteral("CDatabaseSchemaPermissions::Delete%1Permission().  Error.\r\nInvalid Index: %2")
                          .arg(k.word)
                          .arg(position));
        }
        // The range messages must go before the question is asked, since the checks below expect
        // exactly one box and read it at index 0.
        HeadlessUI().Clear();

        // No keeps the row.
        HeadlessUI().queuedAnswers = {vbNo};
        EXPECT_FALSE(set.DeletePermission(k.kind, 2, true));
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
        const RecordedMessageBox question = HeadlessUI().messageBoxes[0];
        EXPECT_EQ(question.prompt, QStringLiteral("Delete %1 Permission for B\r\nAre you sure?").arg(k.word));
        EXPECT_EQ(question.title, QStringLiteral("Delete %1 Permission?").arg(k.word));
        EXPECT_EQ(question.buttons, vbYesNo | vbQuestion | vbDefaultButton1);
        EXPECT_EQ(set.lngPermissionsCount(k.kind), 3);
        EXPECT_FALSE(set.blnDirty());

        // The default answer, Yes, deletes; the later rows move up.
        EXPECT_TRUE(set.DeletePermission(k.kind, 2, true));
        EXPECT_EQ(set.lngPermissionsCount(k.kind), 2);
        EXPECT_EQ(set.udtPermission(k.kind, 1).strTo, QStringLiteral("A"));
        EXPECT_EQ(set.udtPermission(k.kind, 2).strTo, QStringLiteral("C"));
        EXPECT_TRUE(set.blnDirty());

        // Without confirmation nothing is asked.
        HeadlessUI().Clear();
        // Deletes from the end, so position 1 is still valid for the next call; after deleting
        // position 1 first, position 2 would be out of range.
        EXPECT_TRUE(set.DeletePermission(k.kind, 2, false));
        EXPECT_TRUE(set.DeletePermission(k.kind, 1, false));
        EXPECT_EQ(set.lngPermissionsCount(k.kind), 0);
        EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    }
}

// A copy replaces everything in the target, rows and changed flag alike, and shares nothing with
// its source afterwards.
TEST_F(PermissionTest, CopyIsIndependentAndCarriesTheChangedFlag)
{
    CDatabaseSchemaPermissions source;
    source.LoadDefaultPermissions();
    // A full list is copied whole.
    CDatabaseSchemaPermissions full;
    {
        CDatabaseSchemaPermissions filler;
        // Fills one kind exactly to its limit, so a copy that stopped a row early would lose
        // "v50", which is looked up below.
        for (int i = 1; i <= 50; ++i)
            ASSERT_TRUE(AddRow(filler, PermissionKind::View, QStringLiteral("v%1").arg(i)));
        full.CopyPermissions(filler);
    }
    EXPECT_EQ(full.lngViewPermissionsCount(), 50);
    EXPECT_EQ(full.udtViewPermission(50).strTo, QStringLiteral("v50"));

    CDatabaseSchemaPermissions target;
    // Gives the target a row the source does not have. It must be gone after the copy, which shows
    // that the lists are replaced and not extended.
    ASSERT_TRUE(AddRow(target, PermissionKind::Table, QStringLiteral("stale")));
    for (bool dirty : {true, false}) {
        source.setBlnDirty(dirty);
        // The target starts with the opposite flag, so the match below can only come from the
        // copy, in both directions.
        target.setBlnDirty(!dirty);
        target.CopyPermissions(source);
        EXPECT_EQ(target.blnDirty(), dirty);
        EXPECT_EQ(Describe(target), Describe(source));
    }
    EXPECT_EQ(Describe(target), BuiltInRows());

    // A later change to either leaves the other as it was.
    EXPECT_TRUE(target.DeleteTablePermission(1, false));
    EXPECT_TRUE(AddRow(source, PermissionKind::View, QStringLiteral("late")));
    // The two changes go opposite ways: the target loses a table row while the source keeps its 2,
    // and the source gains a third view row while the target stays at 2.
    EXPECT_EQ(target.lngTablePermissionsCount(), 1);
    EXPECT_EQ(source.lngTablePermissionsCount(), 2);
    EXPECT_EQ(target.lngViewPermissionsCount(), 2);

    // Copying an empty set empties the target; a copy of itself changes nothing.
    target.CopyPermissions(target);
    // A copy that emptied the target before reading the source would lose its own rows here; the 2
    // function rows must survive.
    EXPECT_EQ(target.lngFunctionPermissionsCount(), 2);
    target.CopyPermissions(CDatabaseSchemaPermissions());
    EXPECT_TRUE(Describe(target).isEmpty());
    // The earlier delete had marked the target as changed; the flag is now down because the new
    // empty set's flag was copied along with its rows.
    EXPECT_FALSE(target.blnDirty());
}

// Without installed dialogs the default ones answer: they show nothing, log the form and its
// inputs, and return 2, the cancel result, so an add ends without storing a row.
TEST_F(PermissionTest, TheHeadlessRowDialogRecordsTheRequestAndAnswersCancel)
{
    InstallDocumentDialogs(nullptr);
    ASSERT_EQ(&DocumentDialogs(), &DefaultDocumentDialogs());
    // The log belongs to the shared default dialogs and not to this fixture, so it is emptied
    // before and after the test to keep the exact counts independent of other tests.
    DefaultDocumentDialogs().log.Clear();
    CDatabaseSchemaPermissions set;
    int32_t position = -1;
    EXPECT_FALSE(set.AddTablePermission(position));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(set.lngTablePermissionsCount(), 0);
    ASSERT_EQ(DefaultDocumentDialogs().log.requests.size(), 1u);
    EXPECT_EQ(DefaultDocumentDialogs().log.requests[0].formName, QStringLiteral("frmEditObjectPermission"));
    // The inputs are the preset row for a table, field by field: code 11, insert, select and
    // update on, the grantee empty, and the flag that marks an add rather than an edit.
    EXPECT_EQ(DefaultDocumentDialogs().log.requests[0].inputs,
              (QStringList{QStringLiteral("lngObjectType=11"), QStringLiteral("blnExecute=False"),
                           QStringLiteral("blnInsert=True"), QStringLiteral("blnDelete=False"),
                           QStringLiteral("blnSelect=True"), QStringLiteral("blnUpdate=True"), QStringLiteral("strTo="),
                           QStringLiteral("add=True")}));

    std::unique_ptr<IManagePermissionsDialog> list = DocumentDialogs().NewManagePermissions();
    ASSERT_TRUE(list);
    list->SetFormValues(&set);
    list->ShowModal();
    EXPECT_EQ(list->GetResult(), 2);
    EXPECT_FALSE(list->blnDirty());
    EXPECT_EQ(DefaultDocumentDialogs().log.FormNames(),
              (QStringList{QStringLiteral("frmEditObjectPermission"), QStringLiteral("frmManagePermissions")}));
    EXPECT_EQ(DefaultDocumentDialogs().log.requests[1].inputs, QStringList{QStringLiteral("permissions=set")});
    DefaultDocumentDialogs().log.Clear();
    InstallDocumentDialogs(&dialogs);
}

// ---- The document's set ------------------------------------------------------------

TEST_F(PermissionTest, ANewDocumentCopiesTheApplicationsSetOrTakesTheBuiltInRows)
{
    {
        // The fixture's TearDown removes any application set, so none is installed at this point
        // and the document falls back to the built-in rows, which do not count as a change.
        CDatabaseSchema document;
        ASSERT_TRUE(document.clsDatabaseSchemaPermissions());
        EXPECT_EQ(Describe(*document.clsDatabaseSchemaPermissions()), BuiltInRows());
        EXPECT_FALSE(document.clsDatabaseSchemaPermissions()->blnDirty());
    }

    CDatabaseSchemaPermissions application;
    ASSERT_TRUE(AddRow(application, PermissionKind::Table, QStringLiteral("readers")));
    application.setBlnDirty(false);
    // Only the pointer is kept, as the next check shows, and it refers to a local object of this
    // test. TearDown has to take it out again, or it would dangle once the test returns.
    InstallApplicationPermissions(&application);
    ASSERT_EQ(ApplicationPermissions(), &application);
    CDatabaseSchema document;
    CDatabaseSchemaPermissions* own = document.clsDatabaseSchemaPermissions();
    ASSERT_TRUE(own);
    ASSERT_NE(own, &application);
    EXPECT_EQ(Describe(*own), QStringList{QStringLiteral("Table readers ISU")});

    // The document's set is its own: changes stay on their side.
    EXPECT_TRUE(own->DeleteTablePermission(1, false));
    EXPECT_EQ(application.lngTablePermissionsCount(), 1);

    // Clear without defaults drops the set; with defaults a fresh copy comes.
    document.Clear(false);
    // The set held in own is gone after this, so the test asks the document for its set again
    // instead of using the old pointer.
    EXPECT_EQ(document.clsDatabaseSchemaPermissions(), nullptr);
    // Added after the document was built: seeing this row after Clear(true) proves that the
    // application's set is read again at that moment and not remembered from the construction.
    ASSERT_TRUE(AddRow(application, PermissionKind::View, QStringLiteral("viewers")));
    document.Clear(true);
    ASSERT_TRUE(document.clsDatabaseSchemaPermissions());
    EXPECT_EQ(Describe(*document.clsDatabaseSchemaPermissions()),
              (QStringList{QStringLiteral("Table readers ISU"), QStringLiteral("View viewers ISU")}));
    EXPECT_TRUE(Prompts().isEmpty());
}
