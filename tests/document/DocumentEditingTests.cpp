// Editing the document itself through its dialogs: the editor of any object
// by kind code, the target database with the remembered login, the
// properties with another naming convention, the script pages, the name,
// owner and permission managers inside their snapshot, the syntax check;
// and what the document reads of its window, the repaint after a message
// box and the command refreshers.

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CFunction.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CType.h"
#include "ICodeObjectDialogs.h"
#include "IDatabaseSyntaxCheck.h"
#include "IKeyDialogs.h"
#include "IMainWindowServices.h"
#include "IObjectDialogs.h"
#include "ITableDialogs.h"
#include "IViewDialogs.h"
#include "document/DocumentTestFixture.h"
#include "model/TriggerTestFixture.h"
#include "modUtilities.h"
#include "support/FakeDatabaseSyntaxCheck.h"
#include "support/FakeDocumentDialogs.h"

namespace {

using textconstants::CRLF;

} // namespace

// Runs the document's own edit commands with scripted answers in place of real dialogs. The base
// fixture supplies the document dbs, the fake window and the other editors; this class adds the
// fake document dialogs and helpers that put procedures, functions and indexes into the document.
// A test scripts a dialog, calls one command on dbs, then checks the return value, the changed
// flag, the object names and the calls recorded by the window. What is installed in SetUp or
// inside a test is uninstalled in TearDown, because the install functions keep a pointer and the
// default services outlive a single test.
class DocumentEditingTest : public TriggerTest {
protected:
    void SetUp() override
    {
        // The base runs first, so the installs below come on top of whatever it has set up.
        TriggerTest::SetUp();
        InstallDocumentDialogs(&documentDialogs);
        // The default main window and syntax check are shared objects that keep their records
        // between tests. Without clearing them, a count or list checked here could include calls
        // from an earlier test.
        DefaultMainWindowServices().Clear();
        DefaultDatabaseSyntaxCheck().requests.clear();
    }
    void TearDown() override
    {
        // The fake dialogs are a member of this fixture and die with it, so the installed pointer
        // has to go first. Null brings back the headless default.
        InstallDocumentDialogs(nullptr);
        // The syntax test installs a check that lives on its own stack. By the time TearDown runs
        // that object is gone, so the pointer must not stay installed.
        InstallDatabaseSyntaxCheck(nullptr);
        InstallMainWindowServices(nullptr);
        InstallViewDialogs(nullptr);
        DefaultMainWindowServices().Clear();
        TriggerTest::TearDown();
    }

    // Adds a procedure and returns a plain pointer to it. The document takes ownership through
    // Append, so callers must not delete the result; the pointer is taken before the move empties
    // the unique_ptr.
    CStoredProcedure* AddProcedure(const QString& name)
    {
        auto object = std::make_unique<CStoredProcedure>();
        CStoredProcedure* added = object.get();
        // The object gets its document and a fresh index before it is appended, and its text only
        // afterwards.
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        // Only the text is filled in; the name is never set on its own. The procedure's name comes
        // from the CREATE statement, so passing "Audit" gives a procedure whose
        // strStoredProcedureName() is "Audit".
        added->setUdtStoredProcedureProperties({QString(), QString(), QStringLiteral("CREATE PROC dbo.") + name});
        return added;
    }
    // Works like AddProcedure: the document owns the function, and its name is read from the
    // CREATE FUNCTION text.
    CFunction* AddFunction(const QString& name)
    {
        auto object = std::make_unique<CFunction>();
        CFunction* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        added->setUdtFunctionProperties({QString(), QString(), QStringLiteral("CREATE FUNCTION dbo.") + name});
        return added;
    }
    // Adds an index on one column. The parent table and the column are both given by the table's
    // ID, so the table must already be in the document.
    CIndex* AddIndex(CTable* table, const QString& column)
    {
        auto object = std::make_unique<CIndex>();
        CIndex* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(object));
        added->SetParentTable(table->lngTableID());
        added->AddColumn(table->lngTableID(), column, 0);
        return added;
    }
    // Changes the table in the document at once. The whole record is read, altered in one field
    // and written back, so the table's other properties keep their values.
    void RenameTable(CTable* table, const QString& rootName)
    {
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = rootName;
        table->setUdtTableProperties(record);
    }
    // Turns each recorded window call into "what:name". The colon is there even when the name is
    // empty, which is why a full rebuild is looked up as "load:" and a single node as
    // "loadnode:Scripts".
    QStringList ExplorerCalls() const
    {
        QStringList calls;
        for (const auto& call : window.calls)
            calls.append(call.what + QLatin1Char(':') + call.name);
        return calls;
    }

    // Holds one script per dialog, with the answer to give, the change to make and counters of
    // what happened. Tests assign {} to a script before each case, because the counters and seen
    // values otherwise add up across cases.
    testsupport::FakeDocumentDialogs documentDialogs;
};

// ---- The editor of any object ---------------------------------------------------------------

TEST_F(DocumentEditingTest, EveryKindCodeOpensItsOwnEditorWithTheObjectsID)
{
    // One object of every kind that is opened by ID is needed, so that each row of the table below
    // has a real ID to pass.
    CForeignKey* key = SilentKey(orders, customers);
    CUniqueConstraint* constraint = Constraint(customers, {QStringLiteral("Code")});
    CIndex* index = AddIndex(orders, QStringLiteral("Code"));
    CView* view = AddView(QStringLiteral("Sales"));
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    CStoredProcedure* procedure = AddProcedure(QStringLiteral("Audit"));
    CFunction* function = AddFunction(QStringLiteral("Total"));
    // Supplies the check constraint, comment, rule and type that are then read at position 1, as
    // the lists count from 1.
    LoadSmallKinds(*dbs);
    ASSERT_EQ(dbs->lngCheckConstraintCount(), 1);
    CCheckConstraint* check = dbs->clsCheckConstraint(1);
    CComment* comment = dbs->clsComment(1);
    CRule* rule = dbs->clsRule(1);
    CType* type = dbs->clsType(1);

    // Every editor is the headless one: it records what it was opened for
    // and answers Cancel.
    InstallObjectDialogs(nullptr);
    InstallTableDialogs(nullptr);
    InstallKeyDialogs(nullptr);
    InstallViewDialogs(nullptr);
    InstallCodeObjectDialogs(nullptr);
    InstallDocumentDialogs(nullptr);
    // Each family of dialogs has its own log. All are watched together, so an editor opened from
    // the wrong family shows up as well.
    std::vector<DialogRequestLog*> logs = {&DefaultTableDialogs().log, &DefaultKeyDialogs().log,
                                           &DefaultViewDialogs().log, &DefaultCodeObjectDialogs().log,
                                           &DefaultDocumentDialogs().log, &DefaultObjectDialogs().log};
    // Returns what was opened since the last call, one text per dialog in the form "formName input
    // input", and empties the logs. Calling it is therefore also the way to start afresh.
    const auto opened = [&] {
        QStringList forms;
        for (DialogRequestLog* log : logs) {
            for (const RecordedDialog& request : log->requests)
                forms.append(request.formName + QLatin1Char(' ') + request.inputs.join(QLatin1Char(' ')));
            log->Clear();
        }
        return forms;
    };
    // Throws away anything logged before the first case.
    opened();

    // Passed where the kind alone picks the dialog, so the value must have no effect on what
    // opens.
    const int32_t unused = 4321;   // kinds that take no ID
    struct Case {
        int32_t kind;
        int32_t id;
        QString form;    // empty: nothing opens
        QString input;   // one of the recorded inputs
    };
    // Builds the expected input with the same function the logs are compared against, so the check
    // does not depend on how a name and value are joined.
    const auto id = [](const char* name, int32_t value) { return DialogInput(name, value); };
    const std::vector<Case> cases = {
        {enuSchemaObjectAfterScript, unused, QStringLiteral("frmEditBeforeAfterScripts"), DialogInput("before", false)},
        {enuSchemaObjectBeforeScript, unused, QStringLiteral("frmEditBeforeAfterScripts"), DialogInput("before", true)},
        {enuSchemaObjectCheckConstraint, check->lngCheckConstraintID(), QStringLiteral("frmAddEditCheckConstraint"),
         id("checkConstraintID", check->lngCheckConstraintID())},
        {enuSchemaObjectComment, comment->lngCommentID(), QStringLiteral("frmAddEditComment"),
         DialogInput("strCommentTitle", QStringLiteral("Note"))},
        {enuSchemaObjectForeignKey, key->lngForeignKeyID(), QStringLiteral("frmAddEditForeignKey"),
         id("foreignKeyID", key->lngForeignKeyID())},
        {enuSchemaObjectFunction, function->lngFunctionID(), QStringLiteral("frmAddEditFunction"),
         id("functionID", function->lngFunctionID())},
        {enuSchemaObjectIndex, index->lngIndexID(), QStringLiteral("frmAddEditIndex"), id("indexID", index->lngIndexID())},
        {enuSchemaObjectRule, rule->lngRuleID(), QStringLiteral("frmAddEditRule"), id("ruleID", rule->lngRuleID())},
        {enuSchemaObjectSchemaProperties, unused, QStringLiteral("frmAddEditDatabaseSchema"), DialogInput("add", false)},
        {enuSchemaObjectStoredProcedure, procedure->lngStoredProcedureID(), QStringLiteral("frmAddEditStoredProcedure"),
         id("storedProcedureID", procedure->lngStoredProcedureID())},
        {enuSchemaObjectTable, customers->lngTableID(), QStringLiteral("frmAddEditTable"),
         id("tableID", customers->lngTableID())},
        {enuSchemaObjectTrigger, trigger->lngTriggerID(), QStringLiteral("frmAddEditTrigger"),
         id("triggerID", trigger->lngTriggerID())},
        {enuSchemaObjectUniqueConstraint, constraint->lngUniqueConstraintID(),
         QStringLiteral("frmAddEditUniqueConstraint"), id("uniqueConstraintID", constraint->lngUniqueConstraintID())},
        {enuSchemaObjectType, type->lngTypeID(), QStringLiteral("frmAddEditType"), id("typeID", type->lngTypeID())},
        {enuSchemaObjectView, view->lngViewID(), QStringLiteral("frmAddEditView"), id("viewID", view->lngViewID())},
        // An object of another kind's ID opens nothing.
        {enuSchemaObjectTable, view->lngViewID(), QString(), QString()},
    };
    // Each case covers both the choice of editor by kind and the object passed on to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ui().messageBoxes.clear();
        // A marker value: the name is an output argument and must be left alone unless an edit is
        // accepted.
        QString name = QStringLiteral("untouched");
        // False is expected even when the right editor opens, because the headless dialogs answer
        // Cancel. The log, not the return value, tells whether the kind code was handled.
        EXPECT_FALSE(dbs->EditSchemaObject(c.id, c.kind, name));
        EXPECT_EQ(name, QStringLiteral("untouched"));
        const QStringList forms = opened();
        if (c.form.isEmpty()) {
            EXPECT_TRUE(forms.isEmpty()) << forms.join(QLatin1Char('|')).toStdString();
        } else {
            // Exactly one dialog may open. The assertion also protects the calls to first() below,
            // which need a list that is not empty.
            ASSERT_EQ(forms.size(), 1) << forms.join(QLatin1Char('|')).toStdString();
            // The space after the form name makes this a match of the whole name, so a longer form
            // name with the same beginning would not pass.
            EXPECT_TRUE(forms.first().startsWith(c.form + QLatin1Char(' '))) << forms.first().toStdString();
            // The entry is split at spaces and one part must equal the input exactly; an ID of 1
            // is not satisfied by an entry for 12. Expected inputs therefore cannot contain spaces
            // themselves.
            EXPECT_TRUE(forms.first().split(QLatin1Char(' ')).contains(c.input)) << forms.first().toStdString();
        }
        // An ID that does not belong to the kind is passed over silently, as in the last case.
        // Only an unknown kind code brings up a message.
        EXPECT_TRUE(ui().messageBoxes.empty());
    }

    // The page code and codes outside the list open nothing and say so.
    for (const int32_t code : {0, 16, -1}) {
        ui().messageBoxes.clear();
        QString name = QStringLiteral("untouched");
        // The ID belongs to a real table, so the refusal can come only from the kind code.
        EXPECT_FALSE(dbs->EditSchemaObject(customers->lngTableID(), code, name));
        EXPECT_EQ(name, QStringLiteral("untouched"));
        EXPECT_TRUE(opened().isEmpty());
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        // The prompt names the method, then the code on a second line. For 16 that line reads
        // "Unknown Schema Object: 16".
        EXPECT_EQ(ui().messageBoxes.front().prompt, QStringLiteral("CDatabaseSchema::EditSchemaObject() Error.") + CRLF
                                                        + QStringLiteral("Unknown Schema Object: ")
                                                        + QString::number(code));
    }
}

TEST_F(DocumentEditingTest, AnAcceptedEditHandsBackTheNameAndMarksTheDocumentCancelPutsItBack)
{
    CStoredProcedure* procedure = AddProcedure(QStringLiteral("Audit"));
    CFunction* function = AddFunction(QStringLiteral("Total"));
    // The lookup is built once, before any edit. The duplicate checks further down then show
    // whether accepted and cancelled edits keep it in step with the objects.
    dbs->BuildNameLookup();

    // Each case carries its own way to script the editor and to read the current name, so that one
    // loop serves three kinds with different dialogs.
    struct Case {
        const char* what;
        int32_t kind;
        int32_t id;
        std::function<void(int32_t result)> script;   // the editor's answer and what it changes
        std::function<QString()> currentName;
        QString editedName;
        QString originalName;
    };
    const std::vector<Case> cases = {
        {"table", enuSchemaObjectTable, customers->lngTableID(),
         [&](int32_t result) {
             // The result is captured by value because this handler is stored and runs later,
             // after script() has returned.
             editors.onTable = [this, result](bool, CDatabaseSchema*, int32_t, bool& dirty) {
                 // The table is already renamed when the dialog closes, whatever the answer is, so
                 // Cancel has something real to undo.
                 RenameTable(customers, QStringLiteral("Clients"));   // the live editor renames at once
                 dirty = true;
                 return result;
             };
         },
         [&] { return customers->strTableName(); }, QStringLiteral("Clients"), QStringLiteral("Customers")},
        {"stored procedure", enuSchemaObjectStoredProcedure, procedure->lngStoredProcedureID(),
         [&](int32_t result) {
             // Here the dialog only hands over a text, and the new name "Review" has to be taken
             // from that text by the document.
             codeDialogs.addEditStoredProcedure.result = result;
             codeDialogs.addEditStoredProcedure.text = QStringLiteral("CREATE PROC dbo.Review AS SELECT 1");
         },
         [&] { return procedure->strStoredProcedureName(); }, QStringLiteral("Review"), QStringLiteral("Audit")},
        {"function", enuSchemaObjectFunction, function->lngFunctionID(),
         [&](int32_t result) {
             codeDialogs.addEditFunction.result = result;
             codeDialogs.addEditFunction.text = QStringLiteral("CREATE FUNCTION dbo.Sum() RETURNS int AS BEGIN RETURN 1 END");
         },
         [&] { return function->strFunctionName(); }, QStringLiteral("Sum"), QStringLiteral("Total")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cancel (2) runs before OK (1). The other way round, the accepted edit would have
        // replaced the original name that the Cancel branch compares with.
        for (const int32_t result : {2, 1}) {
            // Clears the mark left by adding objects or by the previous case, so that a set flag
            // can come only from this edit.
            dbs->setBlnDirty(false);
            c.script(result);
            QString name = QStringLiteral("untouched");
            const bool accepted = dbs->EditSchemaObject(c.id, c.kind, name);
            if (result == 1) {
                EXPECT_TRUE(accepted);
                EXPECT_EQ(name, c.editedName);
                EXPECT_EQ(c.currentName(), c.editedName);
                EXPECT_TRUE(dbs->blnDirty());
                // The lookup must gain the new name and lose the old one. If the old name stayed,
                // it would still count as taken although no object bears it.
                EXPECT_TRUE(dbs->IsDuplicateObjectName(c.editedName, 0));
                EXPECT_FALSE(dbs->IsDuplicateObjectName(c.originalName, 0));
            } else {
                EXPECT_FALSE(accepted);
                EXPECT_EQ(name, QStringLiteral("untouched"));
                // For the table this proves that the live rename was undone, since the handler had
                // changed it to "Clients" before answering Cancel.
                EXPECT_EQ(c.currentName(), c.originalName);
                EXPECT_FALSE(dbs->blnDirty());
                // The name is still known after the undo, so the lookup matches the restored
                // object.
                EXPECT_TRUE(dbs->IsDuplicateObjectName(c.originalName, 0));
            }
        }
    }
}

// ---- Target database ------------------------------------------------------------------------

TEST_F(DocumentEditingTest, TargetDialogOKForgetsTheLoginAndMarksTheDocumentCancelChangesNothing)
{
    udtServerConnection stored;
    stored.lngType = 1;
    stored.strServer = QStringLiteral("Central");
    stored.strName = QStringLiteral("Sales");
    stored.strLogin = QStringLiteral("app.user");

    struct Case {
        const char* what;
        int32_t result;
        // The type the target has when the dialog opens. Zero stands for a new document's target
        // and must have become 1 after OK.
        int32_t startType;
        // May be null, in which case the dialog closes without altering the target.
        std::function<void(udtServerConnection&)> edit;
        bool accepted;
        QString server;   // the target's server afterwards
    };
    const std::vector<Case> cases = {
        {"OK without a change", 1, 1, nullptr, true, QStringLiteral("Central")},
        {"OK with another server", 1, 1, [](udtServerConnection& t) { t.strServer = QStringLiteral("Branch"); }, true,
         QStringLiteral("Branch")},
        {"OK on a new document's target", 1, 0, nullptr, true, QStringLiteral("Central")},
        {"Cancel", 2, 1, [](udtServerConnection& t) { t.strServer = QStringLiteral("Branch"); }, false,
         QStringLiteral("Central")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Target and login are stored again for each case, because an accepted dialog forgets the
        // login and may have changed the server.
        dbs->SetDatabaseTarget(stored);
        dbs->StoreDatabaseLoginPassword(stored, QStringLiteral("s3cret"));
        // The target is read back after the login was stored, so whatever storing it changed in
        // the record is kept. Only the type is altered before it is written again.
        udtServerConnection target = dbs->GetDatabaseTarget();
        target.lngType = c.startType;
        dbs->SetDatabaseTarget(target);
        dbs->setBlnDirty(false);
        documentDialogs.editTargetDatabase = {};
        documentDialogs.editTargetDatabase.result = c.result;
        documentDialogs.editTargetDatabase.edit = c.edit;

        EXPECT_EQ(dbs->EditTargetDatabase(), c.accepted);
        EXPECT_EQ(documentDialogs.editTargetDatabase.shown, 1);
        EXPECT_EQ(documentDialogs.editTargetDatabase.unloaded, 1);
        // The dialog must be given the target once, still with its starting type; the change from
        // 0 to 1 belongs to OK and not to opening the dialog.
        ASSERT_EQ(documentDialogs.editTargetDatabase.seenTargets.size(), 1u);
        EXPECT_EQ(documentDialogs.editTargetDatabase.seenTargets.front().lngType, c.startType);
        const udtServerConnection after = dbs->GetDatabaseTarget();
        EXPECT_EQ(after.strServer, c.server);
        QString password;
        if (c.accepted) {
            EXPECT_EQ(after.lngType, 1);
            // OK drops the remembered login even when nothing was edited, as the first case shows.
            // Both the flag in the target and the stored password must be gone.
            EXPECT_FALSE(after.blnLoginStored);
            EXPECT_FALSE(dbs->GetRememberedLoginPassword(password));
            EXPECT_TRUE(password.isEmpty());
            EXPECT_TRUE(dbs->blnDirty());
        } else {
            // The whole record is compared, not just the server, so a Cancel that altered the type
            // or the login flag would fail here.
            EXPECT_EQ(after, target);
            EXPECT_TRUE(dbs->GetRememberedLoginPassword(password));
            EXPECT_EQ(password, QStringLiteral("s3cret"));
            EXPECT_FALSE(dbs->blnDirty());
        }
    }
}

// ---- Properties -----------------------------------------------------------------------------

TEST_F(DocumentEditingTest, PropertiesWithAnotherConventionFileRenameEveryObjectAndRebuildTheIndex)
{
    CForeignKey* key = SilentKey(orders, customers);
    dbs->BuildNameLookup();
    const QString keyName = key->strForeignKeyName();
    // The key's name must be in the lookup at the start, otherwise the later check that it has
    // disappeared would prove nothing.
    ASSERT_TRUE(dbs->IsDuplicateObjectName(keyName, 0));
    const QString ownFile = dbs->clsNamingConvention()->strFilename();
    udtServerConnection stored;
    stored.lngType = 1;
    stored.strServer = QStringLiteral("Central");
    stored.strName = QStringLiteral("Sales");
    stored.strLogin = QStringLiteral("app");
    dbs->SetDatabaseTarget(stored);
    dbs->StoreDatabaseLoginPassword(stored, QStringLiteral("s3cret"));

    // The dialog's convention gives foreign keys another prefix, under
    // another file name or under the document's own.
    const auto otherPrefix = [](CNamingConvention& convention) {
        // The item is read, given another prefix and written back at the same position, so its
        // remaining settings stay as they were.
        udtNamingConventionItem item = convention.udtNamingConventionItems(3);   // ForeignKeyConstraint
        item.strPrefix = QStringLiteral("Ref");
        convention.UpdateNamingConventionItem(item, 3);
    };
    struct Case {
        const char* what;
        int32_t result;
        QString file;   // the file name of the dialog's convention
        bool renamed;
    };
    // The renaming case comes last because it replaces the document's convention. The two before
    // it rely on the original key name and file name still being in force.
    const std::vector<Case> cases = {
        {"same file name", 1, ownFile, false},
        {"Cancel", 2, QStringLiteral("Other.xnc"), false},
        {"another file name", 1, QStringLiteral("Other.xnc"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name is put back for each case, so a name accepted earlier cannot be mistaken for
        // one accepted now.
        dbs->setStrDatabaseSchemaName(QStringLiteral("Schema"));
        dbs->setBlnDirty(false);
        documentDialogs.addEditDatabaseSchema = {};
        documentDialogs.addEditDatabaseSchema.result = c.result;
        documentDialogs.addEditDatabaseSchema.edit = [&](udtDatabaseSchemaProperties& properties,
                                                         CNamingConvention& convention) {
            // The prefix changes in every case. What differs is the file name and the answer, so
            // the file name alone decides whether an accepted convention is used.
            otherPrefix(convention);
            convention.setStrFilename(c.file);
            properties.strName = QStringLiteral("Renamed schema");
            properties.udtDatabase.strServer = QStringLiteral("Elsewhere");   // never taken
        };
        EXPECT_EQ(dbs->EditSchemaProperties(false), c.result == 1);
        EXPECT_EQ(documentDialogs.addEditDatabaseSchema.shown, 1);
        EXPECT_EQ(documentDialogs.addEditDatabaseSchema.unloaded, 1);
        EXPECT_EQ(dbs->blnDirty(), c.result == 1);
        // Both sides are true or false together: the new name is taken on OK and refused on
        // Cancel, also when the convention itself is not replaced.
        EXPECT_EQ(dbs->strDatabaseSchemaName() == QStringLiteral("Renamed schema"), c.result == 1);
        // The target and the remembered login never change here.
        EXPECT_EQ(dbs->GetDatabaseTarget().strServer, QStringLiteral("Central"));
        QString password;
        // The target edited inside the dialog is ignored even on OK, so the login that goes with
        // the stored target must still be available.
        EXPECT_TRUE(dbs->GetRememberedLoginPassword(password));
        const QString newName = key->strForeignKeyName();
        if (c.renamed) {
            EXPECT_NE(newName, keyName);
            // The existing key is renamed at once by the new prefix, not only keys created
            // afterwards.
            EXPECT_TRUE(newName.startsWith(QStringLiteral("Ref"))) << newName.toStdString();
            EXPECT_EQ(dbs->clsNamingConvention()->strFilename(), QStringLiteral("Other.xnc"));
            // Renaming many objects leaves the lookup out of date unless it is rebuilt; the new
            // name must be found and the old one free again.
            EXPECT_TRUE(dbs->IsDuplicateObjectName(newName, 0));
            EXPECT_FALSE(dbs->IsDuplicateObjectName(keyName, 0));
        } else {
            // An accepted dialog with the same file name ends here too: the properties were taken,
            // but the key keeps its name and the lookup stays valid.
            EXPECT_EQ(newName, keyName);
            EXPECT_EQ(dbs->clsNamingConvention()->strFilename(), ownFile);
            EXPECT_TRUE(dbs->IsDuplicateObjectName(keyName, 0));
        }
    }
}

TEST_F(DocumentEditingTest, EditedPropertiesAreHeldToTheirLimitsAndANewLookLaysTheWindowOut)
{
    // The two flags are what the dialog reports as changed; resizes is how often the window must
    // be laid out as a result.
    struct Case {
        const char* what;
        bool appearanceChanged;
        bool pageSetupChanged;
        int resizes;
    };
    const std::vector<Case> cases = {
        {"neither", false, false, 0},
        {"page setup", false, true, 1},
        {"appearance", true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.resizes = 0;
        documentDialogs.addEditDatabaseSchema = {};
        documentDialogs.addEditDatabaseSchema.result = 1;
        documentDialogs.addEditDatabaseSchema.appearanceChanged = c.appearanceChanged;
        documentDialogs.addEditDatabaseSchema.pageSetupChanged = c.pageSetupChanged;
        // Every case enters the same out-of-range values, which shows that the limits are applied
        // whatever the two flags say.
        documentDialogs.addEditDatabaseSchema.edit = [](udtDatabaseSchemaProperties& properties, CNamingConvention&) {
            properties.udtPageSetup.lngHeightInPages = 20;
            properties.udtPageSetup.lngWidthInPages = 0;
            properties.udtPageSetup.sngPageHeight = 11.0f;
            properties.udtPageSetup.sngPageWidth = 8.5f;
            // A margin of 30 is larger than either side of the 8.5 by 11 page, so it cannot be
            // kept as entered.
            properties.udtPageSetup.sngMargin = 30.0f;
            properties.udtPageSetup.lngPageOrientation = 7;
            properties.lngUndoRedoLimit = 99;
        };
        ASSERT_TRUE(dbs->EditSchemaProperties(true));
        EXPECT_EQ(documentDialogs.addEditDatabaseSchema.seenAdd, std::vector<bool>{true});
        const udtPageSetup setup = dbs->GetPageSetup();
        // Values are pulled to the nearest limit instead of being rejected: 20 pages high becomes
        // 12 and 0 pages wide becomes 1.
        EXPECT_EQ(setup.lngHeightInPages, 12);
        EXPECT_EQ(setup.lngWidthInPages, 1);
        // The largest margin depends on the page setup, so the expected value is worked out from
        // the stored setup and not written as a number.
        EXPECT_FLOAT_EQ(setup.sngMargin, MaximumPageMargin(setup));
        // Orientation 7 is not one of the accepted values and falls back to 1, while the undo
        // limit of 99 below comes down to 50.
        EXPECT_EQ(setup.lngPageOrientation, 1);
        EXPECT_EQ(dbs->lngSchemaUndoRedoLimit(), 50);
        // The layout follows the reported flags and not the values. In the first case the page
        // setup is edited too, yet the window is not resized.
        EXPECT_EQ(window.resizes, c.resizes);
    }
}

// ---- Script pages ----------------------------------------------------------------------------

TEST_F(DocumentEditingTest, ScriptPagesComeBackCompactedOnlyAfterOKWithAChange)
{
    struct Case {
        const char* what;
        int32_t result;
        // Whether the dialog reports a change. OK alone is not enough: without this flag the
        // result is treated like Cancel.
        bool dirty;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"Cancel", 2, true, false},
        {"OK without a change", 1, false, false},
        {"OK after a change", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The accepted case must start from empty scripts, and the refused ones are checked for
        // having left them empty.
        dbs->ClearBeforeAfterScripts();
        dbs->setBlnDirty(false);
        window.calls.clear();
        documentDialogs.editBeforeAfterScripts = {};
        documentDialogs.editBeforeAfterScripts.result = c.result;
        documentDialogs.editBeforeAfterScripts.dirty = c.dirty;
        documentDialogs.editBeforeAfterScripts.edit = [](QStringList& before, QStringList& after) {
            // The filled entries have gaps between them and the first has spaces around it, so
            // both closing up and trimming can be seen in the result.
            before[2] = QStringLiteral("  PRINT 'two'  ");
            before[5] = QStringLiteral("PRINT 'five'");
            after[10] = QStringLiteral("PRINT 'ten'");
        };

        EXPECT_EQ(dbs->EditBeforeAfterScripts(false), c.accepted);
        // False asks for the dialog to open on the scripts that run after, matching the input
        // expected for the after-script kind code.
        EXPECT_EQ(documentDialogs.editBeforeAfterScripts.seenBefore, std::vector<bool>{false});
        EXPECT_EQ(dbs->blnDirty(), c.accepted);
        if (c.accepted) {
            // Entries 2 and 5 move up to pages 1 and 2 in their old order, and the spaces around
            // the first are cut off.
            EXPECT_EQ(dbs->strBeforeScript(1), QStringLiteral("PRINT 'two'"));
            EXPECT_EQ(dbs->strBeforeScript(2), QStringLiteral("PRINT 'five'"));
            EXPECT_EQ(dbs->strAfterScript(1), QStringLiteral("PRINT 'ten'"));
            for (int32_t page = 3; page <= ScriptPageCount; ++page)
                EXPECT_TRUE(dbs->strBeforeScript(page).isEmpty()) << page;
            // The text from entry 10 now stands on page 1 and must not also remain where it was
            // entered.
            EXPECT_TRUE(dbs->strAfterScript(10).isEmpty());
            EXPECT_TRUE(ExplorerCalls().contains(QStringLiteral("loadnode:Scripts")));
        } else {
            // The pages are not even read from the dialog, so no text can reach the document and
            // the explorer has nothing to reload.
            EXPECT_EQ(documentDialogs.editBeforeAfterScripts.read, 0);
            EXPECT_TRUE(dbs->AreBeforeScriptsEmpty());
            EXPECT_TRUE(dbs->AreAfterScriptsEmpty());
            EXPECT_TRUE(window.calls.empty());
        }
    }
}

// ---- Managers --------------------------------------------------------------------------------

TEST_F(DocumentEditingTest, ManagersKeepTheirChangesAndMarkTheDocumentOnlyAfterOKWithAChange)
{
    // Describes one manager by its scripted dialog, its command and a test for the change, so that
    // both managers go through the same checks.
    struct Manager {
        const char* what;
        std::function<void(int32_t result)> script;   // the answer and a change made while open
        std::function<bool()> run;
        std::function<bool()> changed;                // the change is in the document
    };
    const std::vector<Manager> managers = {
        {"names",
         [&](int32_t result) {
             documentDialogs.manageObjectNames = {};
             documentDialogs.manageObjectNames.result = result;
             // The change is made on the live document while the dialog is open. After a cancelled
             // run the same customers pointer is used again, so the restore has to leave this
             // table object in place as the document's first table.
             documentDialogs.manageObjectNames.change = [this](CDatabaseSchema&) {
                 RenameTable(customers, QStringLiteral("Clients"));
             };
         },
         [&] { return dbs->ManageObjectNames(); },
         [&] { return dbs->clsTable(1)->strTableName() == QStringLiteral("Clients"); }},
        {"owners",
         [&](int32_t result) {
             documentDialogs.manageObjectOwners = {};
             documentDialogs.manageObjectOwners.result = result;
             // This change goes through the document passed to the dialog and alters the second
             // table, so it cannot be confused with the rename of the first.
             documentDialogs.manageObjectOwners.change = [this](CDatabaseSchema& document) {
                 CTable* table = document.clsTable(2);
                 udtTableProperties record = table->udtTableProperties();
                 record.strOwner = QStringLiteral("sales");
                 table->setUdtTableProperties(record);
             };
         },
         [&] { return dbs->ManageObjectOwners(); },
         [&] { return dbs->clsTable(2)->udtTableProperties().strOwner == QStringLiteral("sales"); }},
    };
    for (const Manager& manager : managers) {
        // Cancel comes first, while the change is not yet in the document. After an OK the change
        // would be there already and a restore could not be told from a failure to restore.
        for (const int32_t result : {2, 1}) {
            SCOPED_TRACE(std::string(manager.what) + (result == 1 ? " OK" : " Cancel"));
            dbs->setBlnDirty(false);
            // Forgets the explorer calls of the previous run, which the checks for "load:" below
            // would otherwise find.
            window.calls.clear();
            manager.script(result);
            EXPECT_EQ(manager.run(), result == 1);
            // The change was made in both runs, so on Cancel its absence means the snapshot was
            // put back.
            EXPECT_EQ(manager.changed(), result == 1);
            EXPECT_EQ(dbs->blnDirty(), result == 1);
            // The explorer is rebuilt by the restore, and after names were kept.
            if (result != 1 || manager.what == std::string("names"))
                EXPECT_TRUE(ExplorerCalls().contains(QStringLiteral("load:")));
            else
                EXPECT_FALSE(ExplorerCalls().contains(QStringLiteral("load:")));
        }
    }
}

TEST_F(DocumentEditingTest, PermissionManagerOKMarksTheDocumentAndKeepsTheRowsCancelLeavesItUnchanged)
{
    CDatabaseSchemaPermissions* permissions = dbs->clsDatabaseSchemaPermissions();
    ASSERT_NE(permissions, nullptr);
    // The count at the start is the base for both rounds and is not read again.
    const int32_t rows = permissions->lngTablePermissionsCount();
    // There must be a first row for the dialog's change to delete.
    ASSERT_GT(rows, 0);
    // OK runs first here, and its deletion stays for the Cancel round. With 3 rows, OK leaves 2;
    // Cancel goes down to 1 and is put back to 2, so both rounds end at rows - 1.
    for (const int32_t result : {1, 2}) {
        SCOPED_TRACE(result);
        dbs->setBlnDirty(false);
        documentDialogs.managePermissions = {};
        documentDialogs.managePermissions.result = result;
        documentDialogs.managePermissions.change = [](CDatabaseSchemaPermissions& set) {
            // Deletes the first row while the dialog is open, directly in the set it was given.
            set.DeleteTablePermission(1, false);
        };
        EXPECT_EQ(dbs->ManageObjectPermissions(), result == 1);
        ASSERT_EQ(documentDialogs.managePermissions.seenPermissions.size(), 1u);
        // The manager works on the document's own permission set and not on a copy, and the
        // document still holds that same object after a Cancel.
        EXPECT_EQ(documentDialogs.managePermissions.seenPermissions.front(), dbs->clsDatabaseSchemaPermissions());
        EXPECT_EQ(dbs->blnDirty(), result == 1);
        // OK keeps the deleted row; Cancel puts back what was there before.
        EXPECT_EQ(dbs->clsDatabaseSchemaPermissions()->lngTablePermissionsCount(), rows - 1);
    }
}

// ---- Syntax check ----------------------------------------------------------------------------

TEST_F(DocumentEditingTest, SyntaxSuccessShowsOnlyWhenTheServerCheckAnswersTrue)
{
    // Must stay alive while it is installed; TearDown takes it out again without using it.
    testsupport::FakeDatabaseSyntaxCheck check;
    struct Case {
        const char* what;
        // With null the headless default takes the request: it records the text and answers false.
        IDatabaseSyntaxCheck* installed;   // null: none installed
        bool answer;
    };
    const std::vector<Case> cases = {
        {"no server check", nullptr, false},
        {"server reports errors", &check, false},
        {"server reports none", &check, true},
    };
    const QString sql = QStringLiteral("SELECT 1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Installed anew for each case, since the cases switch between the default and this fake.
        InstallDatabaseSyntaxCheck(c.installed);
        check.answer = c.answer;
        check.texts.clear();
        DefaultDatabaseSyntaxCheck().requests.clear();
        ui().messageBoxes.clear();
        // The answer is passed on unchanged; the message box is the only thing the document adds.
        EXPECT_EQ(dbs->ValidateSyntax(sql), c.answer);
        if (c.installed) {
            EXPECT_EQ(check.texts, QStringList{sql});
            // The check is also told which document asks, and that must be this one.
            EXPECT_EQ(check.documents.back(), dbs.get());
        } else {
            EXPECT_EQ(DefaultDatabaseSyntaxCheck().requests, QStringList{sql});
        }
        // A false answer brings up no message from the document, whether the server found errors
        // or no server check was there.
        if (c.answer) {
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            EXPECT_EQ(ui().messageBoxes.front().prompt, QStringLiteral("Basic syntax validation complete.") + CRLF
                                                            + QStringLiteral("SQL Server did not report any syntax errors."));
            EXPECT_EQ(ui().messageBoxes.front().buttons, int(vbInformation));
        } else {
            EXPECT_TRUE(ui().messageBoxes.empty());
        }
    }
}

// ---- The document's window ------------------------------------------------------------------

TEST_F(DocumentEditingTest, WindowReadsGiveFixedAnswersWithoutAWindowAndRoundScrollPositionsToEven)
{
    struct Case {
        bool withWindow;
        double left;
        double top;
        int32_t expectedLeft;
        int32_t expectedTop;
    };
    // Halves go to the even neighbour: 10.5 gives 10 but 11.5 gives 12, and -2.5 gives -2. Other
    // values go to the nearest whole number, so 0.49 gives 0 and 300.6 gives 301.
    const std::vector<Case> cases = {
        {false, 37.0, 12.0, 0, 0},
        {true, 10.5, 11.5, 10, 12},
        {true, -2.5, 0.49, -2, 0},
        {true, 300.6, 7.0, 301, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // The window gets its values even in the case that detaches it, so 0, 0 and a zoom of 1
        // there cannot have been read from it.
        window.scaleLeft = c.left;
        window.scaleTop = c.top;
        window.zoom = 0.5f;
        dbs->setFrmTarget(c.withWindow ? &window : nullptr);
        EXPECT_EQ(dbs->lngClientAreaScaleLeft(), c.expectedLeft);
        EXPECT_EQ(dbs->lngClientAreaScaleTop(), c.expectedTop);
        EXPECT_FLOAT_EQ(dbs->sngClientAreaZoomPercentage(), c.withWindow ? 0.5f : 1.0f);
        // Null is expected with this fake window as well as without one, so callers must be ready
        // for a missing paint device.
        EXPECT_EQ(dbs->ClientAreaPaintDevice(), nullptr);
    }
}

TEST_F(DocumentEditingTest, RefreshTargetRepaintsOnlyWhatIsEnabledAndReappliesEveryPointer)
{
    // This is the same object the document reaches when no other services are installed, so
    // settings made here steer what it sees.
    HeadlessMainWindowServices& mainWindow = DefaultMainWindowServices();
    struct Case {
        const char* what;
        bool mainEnabled;
        bool withWindow;
        bool windowEnabled;
        int statusBarRefreshes;
        int windowRefreshes;
        int windowPointerWrites;
        int mainPointerWrites;
    };
    // A disabled main window stops everything. A disabled document window stops only its own
    // repaint: the status bar is refreshed and both pointers are still written.
    const std::vector<Case> cases = {
        {"main window disabled", false, true, true, 0, 0, 0, 0},
        {"document window disabled", true, true, false, 1, 0, 1, 1},
        {"both enabled", true, true, true, 1, 1, 1, 1},
        {"no document window", true, false, true, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clear comes before the settings, as it wipes the recorded state that the lines below
        // then fill for this case.
        mainWindow.Clear();
        mainWindow.enabled = c.mainEnabled;
        mainWindow.mousePointer = vbHourglass;
        window.refreshes = 0;
        window.mousePointerWrites = 0;
        window.enabled = c.windowEnabled;
        // Set directly as a field, so it does not count as a pointer write; the counter rises only
        // through the document's own call.
        window.mousePointer = vbHourglass;
        dbs->setFrmTarget(c.withWindow ? &window : nullptr);
        ui().SetMousePointer(vbHourglass);
        dbs->RefreshTarget();
        EXPECT_EQ(mainWindow.statusBarRefreshes, c.statusBarRefreshes);
        EXPECT_EQ(window.refreshes, c.windowRefreshes);
        EXPECT_EQ(window.mousePointerWrites, c.windowPointerWrites);
        EXPECT_EQ(mainWindow.mousePointerWrites, c.mainPointerWrites);
        // Pointers are applied again as they are, never changed.
        EXPECT_EQ(window.mousePointer, int(vbHourglass));
        EXPECT_EQ(mainWindow.mousePointer, int(vbHourglass));
        EXPECT_EQ(ui().mousePointer, int(vbHourglass));
    }
}

TEST_F(DocumentEditingTest, CommandRefreshersFollowTheSelectionAndTheLockButNotInASnapshot)
{
    HeadlessMainWindowServices& mainWindow = DefaultMainWindowServices();
    SilentKey(orders, customers);
    struct Case {
        const char* what;
        int selectedTables;
        bool locked;
        // The flags are compared by position with the recorded call, so a change in the argument
        // order breaks these lists.
        std::vector<bool> cutCopyPaste;
        std::vector<bool> alignment;
    };
    // The cut, copy and paste flags depend only on whether something is selected and ignore the
    // lock. Of the alignment flags, the first needs two tables, and the lock turns all off except
    // the ninth, which is on only while locked.
    const std::vector<Case> cases = {
        {"nothing selected", 0, false, {false, false, false, false},
         {false, false, false, false, true, false, true, false, false, false}},
        {"one table", 1, false, {true, false, true, true}, {false, true, true, true, true, true, true, true, false, true}},
        {"two tables", 2, false, {true, false, true, true}, {true, true, true, true, true, true, true, true, false, true}},
        {"two tables, locked", 2, true, {true, false, true, true},
         {false, false, false, false, false, false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mainWindow.Clear();
        // The selection carries over between cases, so it is emptied before the tables of this
        // case are chosen.
        DocumentSelection::DeselectAllTables(*dbs, false);
        if (c.selectedTables >= 1)
            dbs->SetSelectedTable(customers->lngTableID(), true, false, false, false);
        if (c.selectedTables >= 2)
            dbs->SetSelectedTable(orders->lngTableID(), true, false, false, false);
        dbs->setBlnLockSchemaFormatting(c.locked);
        // Each refresher must make exactly one call per request; the sizes are asserted first
        // because front() needs an entry.
        dbs->ConfigureCutCopyPastFunctionality();
        dbs->ConfigureFormatFunctionality();
        ASSERT_EQ(mainWindow.cutCopyPasteCalls.size(), 1u);
        EXPECT_EQ(mainWindow.cutCopyPasteCalls.front(), c.cutCopyPaste);
        ASSERT_EQ(mainWindow.alignmentCalls.size(), 1u);
        EXPECT_EQ(mainWindow.alignmentCalls.front(), c.alignment);
    }

    // Taken while two tables are selected and the format is locked, a state for which the live
    // document has just sent calls.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_NE(snapshot, nullptr);
    mainWindow.Clear();
    snapshot->ConfigureCutCopyPastFunctionality();
    snapshot->ConfigureFormatFunctionality();
    // A snapshot is only a copy of the document, so it must not change the commands that the main
    // window shows for the live one.
    EXPECT_TRUE(mainWindow.cutCopyPasteCalls.empty());
    EXPECT_TRUE(mainWindow.alignmentCalls.empty());
}
