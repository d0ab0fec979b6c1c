// The generate options dialog driven headless on the fixture document: its
// protocol, output panels, validation, browsing, keys, the tree it fills,
// the tick rules and what it hands back.

#include "frmGenerateSQL.h"

#include "CCheckAllBox.h"
#include "CTreeView.h"
#include "modGraphicsValues.h"
#include "modUtilitiesForms.h"
#include "sql/GenerationDialogsTestFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// One NUL character, not an empty string. It separates the parts of a node's key, where it cannot
// be mistaken for a character of a folder name or an ID.
const QString kNul = QString(QChar(u'\0'));

// Builds the key under which the tree files a node, from the folder names and IDs on the way to
// it. For {"Tables", "12"} that is 6 + 1 + 2 = 9 characters.
QString NodeKey(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(kNul);
}

// The dialog's ID lists keep a 0 in slot 0 and the real IDs from slot 1 on. IDs({}) is therefore
// {0}, not an empty vector, and IDs({5, 7}) is {0, 5, 7}. Comparing with a bare list would fail on
// the size.
std::vector<int32_t> IDs(std::initializer_list<int32_t> ids)
{
    std::vector<int32_t> list(1, 0);
    list.insert(list.end(), ids);
    return list;
}

// The dialog's controls, found by name.
struct GenerateControls {
    QComboBox* cmbOutputTo = nullptr;
    QWidget* fraGenerateToDatabaseOptions = nullptr;
    QWidget* fraGenerateToDiskOptions = nullptr;
    QLabel* lblNoOptions = nullptr;
    QLineEdit* txtServer = nullptr;
    QComboBox* cmbDatabaseType = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QCheckBox* chkClearDatabase = nullptr;
    QPushButton* btnTargetDatabase = nullptr;
    QLineEdit* txtTargetPath = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLineEdit* txtTargetFilename = nullptr;
    QLineEdit* txtSchemaObjects = nullptr;
    QLabel* picSchemaObjects = nullptr;
    QCheckBox* chkCheckAll = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Looks the controls up anew at each call, so it can be used inline on whichever form is open. A
// name that matches no child of that type gives null, and the pointers end with the form.
GenerateControls Controls(const QWidget& form)
{
    GenerateControls c;
    c.cmbOutputTo = form.findChild<QComboBox*>(QStringLiteral("cmbOutputTo"));
    c.fraGenerateToDatabaseOptions = form.findChild<QWidget*>(QStringLiteral("fraGenerateToDatabaseOptions"));
    c.fraGenerateToDiskOptions = form.findChild<QWidget*>(QStringLiteral("fraGenerateToDiskOptions"));
    c.lblNoOptions = form.findChild<QLabel*>(QStringLiteral("lblNoOptions"));
    c.txtServer = form.findChild<QLineEdit*>(QStringLiteral("txtServer"));
    c.cmbDatabaseType = form.findChild<QComboBox*>(QStringLiteral("cmbDatabaseType"));
    c.txtDatabase = form.findChild<QLineEdit*>(QStringLiteral("txtDatabase"));
    c.chkClearDatabase = form.findChild<QCheckBox*>(QStringLiteral("chkClearDatabase"));
    c.btnTargetDatabase = form.findChild<QPushButton*>(QStringLiteral("btnTargetDatabase"));
    c.txtTargetPath = form.findChild<QLineEdit*>(QStringLiteral("txtTargetPath"));
    c.btnBrowse = form.findChild<QPushButton*>(QStringLiteral("btnBrowse"));
    c.txtTargetFilename = form.findChild<QLineEdit*>(QStringLiteral("txtTargetFilename"));
    c.txtSchemaObjects = form.findChild<QLineEdit*>(QStringLiteral("txtSchemaObjects"));
    c.picSchemaObjects = form.findChild<QLabel*>(QStringLiteral("picSchemaObjects"));
    c.chkCheckAll = form.findChild<QCheckBox*>(QStringLiteral("chkCheckAll"));
    c.btnOK = form.findChild<QPushButton*>(QStringLiteral("btnOK"));
    c.btnCancel = form.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    return c;
}

} // namespace

// Holds one dialog at a time on the fixture document. Tree, Node, TableNode and Checked read from
// the dialog held now, so after a second Open they speak of the new tree, and node pointers taken
// from the old one are dead.
class GenerateSQLTest : public GenerationDialogsTest {
protected:
    void TearDown() override
    {
        // The dialog was handed a plain pointer to the document, so it goes before the base
        // fixture takes the document down.
        dialog.reset();
        GenerationDialogsTest::TearDown();
    }

    // Opens the dialog on the document with the whole schema preselected
    // (or the given tables and views only, with no scripts).
    frmGenerateSQL& Open(int32_t output = 1, bool wholeSchema = true, std::vector<int32_t> tables = {},
                         std::vector<int32_t> views = {}, bool withDocument = true)
    {
        // Destroys the dialog of an earlier call, so references returned by that call must not be
        // used again.
        dialog = std::make_unique<frmGenerateSQL>();
        // Slot 0 is a placeholder, as in IDs(); the loops below append the real IDs behind it.
        std::vector<int32_t> procedures(1, 0);
        std::vector<int32_t> functions(1, 0);
        if (wholeSchema) {
            // With the whole schema asked for, the lists passed in are discarded and filled again
            // from the document.
            tables.assign(1, 0);
            views.assign(1, 0);
            // The document numbers its objects from 1, so the loops run from 1 up to and including
            // the count.
            for (int32_t i = 1; i <= dbs->lngTableCount(); ++i)
                tables.push_back(dbs->clsTable(i)->lngTableID());
            for (int32_t i = 1; i <= dbs->lngViewCount(); ++i)
                views.push_back(dbs->clsView(i)->lngViewID());
            for (int32_t i = 1; i <= dbs->lngStoredProcedureCount(); ++i)
                procedures.push_back(dbs->clsStoredProcedure(i)->lngStoredProcedureID());
            for (int32_t i = 1; i <= dbs->lngFunctionCount(); ++i)
                functions.push_back(dbs->clsFunction(i)->lngFunctionID());
        }
        // A caller who leaves the default argument passes a vector without slot 0, so the
        // placeholder is added here.
        if (tables.empty())
            tables.assign(1, 0);
        if (views.empty())
            views.assign(1, 0);
        // Without a document the dialog gets null, which the protocol test uses. The last two
        // flags follow wholeSchema, so a preselection of tables and views alone leaves the scripts
        // unticked.
        dialog->SetFormValues(withDocument ? dbs.get() : nullptr, output, QStringLiteral("/out/Shop/"),
                              QStringLiteral("Shop"), false, tables, views, procedures, functions, wholeSchema,
                              wholeSchema);
        // The tree is filled when the form is activated, so the node helpers have nothing to find
        // before this call.
        ShowAndActivate(*dialog);
        return *dialog;
    }

    CTreeView* Tree() const { return dialog->tvwSchemaObjects(); }
    QTreeWidgetItem* Node(std::initializer_list<QString> parts) const { return Tree()->NodeByKey(NodeKey(parts)); }
    // Tables are looked up by ID, not by name, so the helper works for tables whose names differ
    // only in case.
    QTreeWidgetItem* TableNode(const CTable* table) const
    {
        return Node({QStringLiteral("Tables"), QString::number(table->lngTableID())});
    }
    bool Checked(const QTreeWidgetItem* node) const { return Tree()->Checked(node); }

    // A user's click on the node's check box, with the modifiers held.
    void ClickBox(QTreeWidgetItem* node, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        CTreeView* tree = Tree();
        // Scrolling to the item also opens its collapsed parents. Without that the row would have
        // an empty rectangle and the clicks below would miss it.
        tree->scrollToItem(node);
        const QRect row = tree->visualItemRect(node);
        // The loop clicks every second pixel from the row's left edge, up to 48 pixels in, and
        // stops at the first click that changes the tick. One click more could turn it back.
        const bool before = Checked(node);
        // The box stands at the row's left; find it as a user's pointer would.
        for (int x = row.left() + 1; x < row.left() + 48 && Checked(node) == before; x += 2)
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, QPoint(x, row.center().y()));
        // ASSERT in a helper returns from the helper alone. The calling test goes on, but is
        // marked as failed.
        ASSERT_NE(Checked(node), before) << "no box under the pointer";
    }

    std::unique_ptr<frmGenerateSQL> dialog;
};

// ---- protocol --------------------------------------------------------------------------

TEST_F(GenerateSQLTest, ProtocolEndsItselfWithoutDocumentOrObjectsAndStaysOpenOtherwise)
{
    // prepare adds the one thing under test to an emptied document, document chooses between a
    // real and a null one, and box is a part of the expected message, or empty when none may
    // appear.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool document;
        bool staysOpen;
        QString box;
    };
    const Case cases[] = {
        {"no document", [] {}, false, false, QStringLiteral("Database Schema not set")},
        {"nothing to generate", [] {}, true, false,
         QStringLiteral("This schema does not contain any valid objects to generate SQL.")},
        {"one permission row", [this]() { AddPermissionRow(PermissionKind::View); }, true, true, {}},
        {"one script page", [this]() { dbs->setStrAfterScript(3, QStringLiteral("PRINT 1")); },
         true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the case before added would count as something to generate, so the permissions and
        // scripts are emptied before prepare runs.
        dbs->clsDatabaseSchemaPermissions()->Clear();
        dbs->ClearBeforeAfterScripts();
        ui().Clear();
        c.prepare();
        // Opening is what decides whether the dialog stays, so prepare has to come first.
        frmGenerateSQL& form = Open(1, true, {}, {}, c.document);
        EXPECT_EQ(form.isVisible(), c.staysOpen);
        // The result is 2 in all four cases: for the dialogs that end themselves and for those
        // still waiting for an OK.
        EXPECT_EQ(form.GetResult(), 2);
        if (!c.box.isEmpty()) {
            // Stops here when no box was recorded, since back() on an empty list is undefined.
            ASSERT_FALSE(ui().messageBoxes.empty());
            EXPECT_TRUE(ui().messageBoxes.back().prompt.contains(c.box)) << ui().messageBoxes.back().prompt.toStdString();
        } else {
            EXPECT_TRUE(ui().messageBoxes.empty());
        }
        if (c.staysOpen) {
            // A second activation loads nothing again.
            const int32_t nodes = Tree()->NodeCount();
            // Hiding and showing brings the second activation. A repeated load would show as a
            // changed node count.
            form.hide();
            ShowAndActivate(form);
            EXPECT_EQ(Tree()->NodeCount(), nodes);
        }
    }
}

TEST_F(GenerateSQLTest, EscCancelAndTheCloseBoxGiveTwoWithoutAQuestion)
{
    BuildFixture();
    const std::function<void(frmGenerateSQL&)> endings[] = {
        [](frmGenerateSQL& form) { QTest::keyClick(&form, Qt::Key_Escape); },
        [](frmGenerateSQL& form) { Controls(form).btnCancel->click(); },
        [](frmGenerateSQL& form) { form.close(); },
    };
    for (const auto& end : endings) {
        frmGenerateSQL& form = Open();
        // Gives the dialog a changed setting, so that the silent endings below are not merely
        // those of an untouched form.
        Controls(form).chkClearDatabase->setChecked(true);
        ui().Clear();
        end(form);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.GetResult(), 2);
        EXPECT_TRUE(ui().messageBoxes.empty());
    }
}

// ---- output panels, resizing ------------------------------------------------------------

TEST_F(GenerateSQLTest, EachOutputShowsItsPanelAndTheTreeTakesTheRoomLeft)
{
    BuildFixture();
    frmGenerateSQL& form = Open(0);
    const GenerateControls u = Controls(form);
    // The combo box index is the output itself: 0 shows the database panel, 1 the disk panel and 2
    // just the label saying there are no options.
    const struct {
        int output;
        bool database, disk, none;
    } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    std::vector<int> treeHeights;
    for (const auto& c : cases) {
        u.cmbOutputTo->setCurrentIndex(c.output);
        // Lets the layout settle, otherwise the height read below could still belong to the panel
        // before.
        QApplication::processEvents();
        EXPECT_EQ(u.fraGenerateToDatabaseOptions->isVisible(), c.database) << c.output;
        EXPECT_EQ(u.fraGenerateToDiskOptions->isVisible(), c.disk) << c.output;
        EXPECT_EQ(u.lblNoOptions->isVisible(), c.none) << c.output;
        treeHeights.push_back(Tree()->height());
    }
    // The tree gets what the panel leaves: least beside the database options, more beside the disk
    // options, most beside the label.
    EXPECT_LT(treeHeights[0], treeHeights[1]);
    EXPECT_LT(treeHeights[1], treeHeights[2]);
    // The drop-all box keeps its tick in its hidden panel.
    u.cmbOutputTo->setCurrentIndex(0);
    // Ticked while the database panel shows, then read back with the output set to files.
    // GetFormValues reports the box whether or not its panel is visible.
    u.chkClearDatabase->setChecked(true);
    u.cmbOutputTo->setCurrentIndex(1);
    udtGenerateSQLFormValues values;
    form.GetFormValues(values);
    EXPECT_TRUE(values.blnDropAllDatabaseObjects);
    EXPECT_EQ(values.enuGenerateTo, 1);
}

TEST_F(GenerateSQLTest, MinimumSizeHoldsAndTheTreeAndBoxesWidenWithTheDialog)
{
    BuildFixture();
    frmGenerateSQL& form = Open(1);
    // The minimum is 6000 twips each way, converted with the factor of each axis. At 15 twips a
    // pixel that is 400 by 400 pixels.
    const QSize minimum(TwipsToPixels(6000, TwipsPerPixelX()), TwipsToPixels(6000, TwipsPerPixelY()));
    EXPECT_EQ(form.minimumSize(), minimum);
    EXPECT_EQ(form.width(), minimum.width());
    // A size far below the minimum, to show that the form refuses to shrink that far.
    form.resize(10, 10);
    EXPECT_GE(form.width(), minimum.width());
    EXPECT_GE(form.height(), minimum.height());
    // Taken while the form is at its minimum width, so that widening it by 200 must show as
    // exactly 200 more in the tree and in the filename box.
    const int treeWidth = Tree()->width();
    const int boxWidth = Controls(form).txtTargetFilename->width();
    form.resize(minimum.width() + 200, minimum.height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(Tree()->width(), treeWidth + 200);
    EXPECT_EQ(Controls(form).txtTargetFilename->width(), boxWidth + 200);
    // OK and Cancel stay centred.
    const int middle = (Controls(form).btnOK->geometry().right() + Controls(form).btnCancel->geometry().left()) / 2;
    // Compares the middle of the gap between the two buttons with the middle of the form. Four
    // pixels are allowed for integer halves and rounded positions.
    EXPECT_NEAR(middle, form.width() / 2, 4);
}

// ---- validation -----------------------------------------------------------------------

TEST_F(GenerateSQLTest, ValidDataListsEveryProblemInOrder)
{
    BuildFixture();
    // One row is one state of the form. lines holds the expected problems in the order the message
    // must list them, without the line ends.
    struct Case {
        const char* name;
        int output;
        QString folder, fileName;
        bool nothingTicked;
        udtServerConnection target;
        bool dropAll;
        QStringList lines;   // empty: OK passes
    };
    udtServerConnection good;
    good.lngType = 1;
    good.blnUseWindowsAuthentication = true;
    good.strServer = QStringLiteral("srv");
    good.strName = QStringLiteral("Shop");
    // Spelled in mixed case to show that the check ignores case. The message still says 'Master',
    // not the spelling of the target.
    udtServerConnection master = good;
    master.strName = QStringLiteral("mAsTeR");
    // Also lacks the server, so that with nothing ticked three problems meet in one message and
    // their order can be checked.
    udtServerConnection noServerMaster = master;
    noServerMaster.strServer.clear();
    udtServerConnection tempdb = good;
    tempdb.strName = QStringLiteral("TempDB");
    const QString folderLine = QStringLiteral(" - You must select a target folder.");
    const QString fileLine = QStringLiteral(" - You must select a target filename.");
    const QString objectsLine = QStringLiteral(" - You must select at least one Schema Object.");
    const QString masterLine = QStringLiteral(" - Cannot generate the 'Master' Database.");
    const Case cases[] = {
        {"file, all present", 1, QStringLiteral("/out/"), QStringLiteral("Shop"), false, good, false, {}},
        {"file, nothing given", 1, QString(), QString(), true, good, false, {folderLine, fileLine, objectsLine}},
        {"file, name emptied by the safe-name reduction", 1, QStringLiteral("/out/"), QStringLiteral("../"), false,
         good, false, {fileLine}},
        {"file, name of stars", 1, QStringLiteral("/out/"), QStringLiteral("***"), false, good, false, {fileLine}},
        {"notepad checks no folder or name", 2, QString(), QString(), false, good, false, {}},
        {"master, even to files", 1, QStringLiteral("/out/"), QStringLiteral("Shop"), false, master, false,
         {masterLine}},
        {"master to notepad", 2, QString(), QString(), false, master, false, {masterLine}},
        {"database: server, objects, master", 0, QString(), QString(), true, noServerMaster, false,
         {QStringLiteral(" - Database Server name cannot be blank"), objectsLine, masterLine}},
        {"database, drop all of tempdb", 0, QString(), QString(), false, tempdb, true,
         {QStringLiteral(" - Cannot drop all Database Objects of the 'TempDB' Database.")}},
        {"tempdb without drop all", 0, QString(), QString(), false, tempdb, false, {}},
        {"drop all of tempdb to files", 1, QStringLiteral("/out/"), QStringLiteral("Shop"), false, tempdb, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog takes the target from the document, so it is set there before the form opens.
        dbs->SetDatabaseTarget(c.target);
        frmGenerateSQL& form = Open(c.output);
        const GenerateControls u = Controls(form);
        // Open has filled in "/out/Shop/" and "Shop", so the rows without a folder or name must
        // blank both boxes here.
        u.txtTargetPath->setText(c.folder);
        u.txtTargetFilename->setText(c.fileName);
        u.chkClearDatabase->setChecked(c.dropAll);
        if (c.nothingTicked) {
            u.chkCheckAll->click();   // grayed after the preselection: ticks everything
            u.chkCheckAll->click();   // then clears everything
        }
        ui().Clear();
        // An answer stands ready in case a question is asked. None is expected, and the box counts
        // below would show it.
        ui().queuedAnswers = {vbYes};
        // Calls the check directly instead of clicking OK, so a row that passes does not end the
        // dialog.
        EXPECT_EQ(form.ValidData(), c.lines.isEmpty());
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            continue;
        }
        // However many problems there are, they come in one box.
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        const RecordedMessageBox& box = ui().messageBoxes.front();
        EXPECT_EQ(box.title, QStringLiteral("Generate SQL Error"));
        EXPECT_EQ(box.buttons, vbOKOnly | vbExclamation);
        // The problems are separated by a line break and the last one is followed by one too.
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(box.prompt.toStdString(), (QStringLiteral("Please correct the following error(s):\r\n\r\n") +
                                              c.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
                                                 .toStdString());
    }
}

TEST_F(GenerateSQLTest, DropAllIntoADatabaseAsksTheWarningFirst)
{
    BuildFixture();
    udtServerConnection target;
    target.lngType = 1;
    target.blnUseWindowsAuthentication = true;
    target.strServer = QStringLiteral("srv");
    target.strName = QStringLiteral("Shop");
    // A complete target with an ordinary database name passes validation, so the single box
    // recorded below is the warning.
    dbs->SetDatabaseTarget(target);
    // No keeps the dialog open with the result still 2; Yes ends it with 1. Each answer gets a
    // fresh dialog.
    for (const int answer : {vbNo, vbYes}) {
        frmGenerateSQL& form = Open(0);
        Controls(form).chkClearDatabase->setChecked(true);
        ui().Clear();
        ui().queuedAnswers = {answer};
        Controls(form).btnOK->click();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes.front().title, QStringLiteral("Warning"));
        // vbDefaultButton2 makes No the default, so pressing Enter without reading does not drop
        // the objects.
        EXPECT_EQ(ui().messageBoxes.front().buttons, vbYesNo | vbDefaultButton2 | vbInformation);
        EXPECT_EQ(form.isVisible(), answer == vbNo);
        EXPECT_EQ(form.GetResult(), answer == vbYes ? 1 : 2);
        // The tick outlives both answers: No refuses this run but does not change the option.
        EXPECT_TRUE(Controls(form).chkClearDatabase->isChecked());
    }
}

// ---- browse, keys, target ----------------------------------------------------------------

TEST_F(GenerateSQLTest, BrowseAppendsTheSeparatorOnceAndACancelLeavesTheTextTrimmed)
{
    BuildFixture();
    // The picker accepts a folder that exists, so a real temporary one is made.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The temporary path has no separator at its end and gets one, while "/" already ends in one
    // and stays as it is. The cancelled row shows the text from before, without its outer spaces.
    const struct {
        QString chosen;   // empty: the picker is cancelled
        QString shown;
    } cases[] = {
        {root.path(), root.path() + QLatin1Char('/')},
        {QStringLiteral("/"), QStringLiteral("/")},
        {QString(), QStringLiteral("/some where")},
    };
    for (const auto& c : cases) {
        frmGenerateSQL& form = Open(1);
        Controls(form).txtTargetPath->setText(QStringLiteral("  /some where "));
        // Queued before the click, because the click does not return while the picker is open. The
        // timer fires inside the picker's own event loop and answers it there.
        QTimer::singleShot(0, [&c] {
            // The cast gives null when the modal window is not a QFileDialog, so the ASSERT below
            // also proves that the right window came up.
            auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->windowTitle(), QStringLiteral("Select a folder to Generate SQL to."));
            if (c.chosen.isEmpty()) {
                picker->reject();
                return;
            }
            picker->setDirectory(c.chosen);
            picker->selectFile(c.chosen);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(picker, "accept");
        });
        Controls(form).btnBrowse->click();
        EXPECT_EQ(Controls(form).txtTargetPath->text(), c.shown);
        // The tooltip follows the text after a choice and after a cancel alike.
        EXPECT_EQ(Controls(form).txtTargetPath->toolTip(), c.shown);
        // The form must be usable again however the picker ended.
        EXPECT_TRUE(form.isEnabled());
    }
}

TEST_F(GenerateSQLTest, AltEnterAloneMaximizesAndRestores)
{
    BuildFixture();
    frmGenerateSQL& form = Open(1);
    // The rows share one form and build on each other: the first two must leave it alone, the
    // third maximizes it and the fourth brings it back.
    const struct {
        Qt::KeyboardModifiers modifiers;
        bool maximized;
    } cases[] = {{Qt::AltModifier | Qt::ControlModifier, false}, {Qt::AltModifier | Qt::ShiftModifier, false},
                 {Qt::AltModifier, true}, {Qt::AltModifier, false}};
    for (const auto& c : cases) {
        // The key goes to a child control, not to the form, so the shortcut has to work from
        // wherever the focus is.
        QTest::keyClick(Controls(form).cmbOutputTo, Qt::Key_Return, c.modifiers);
        QApplication::processEvents();
        EXPECT_EQ(form.isMaximized(), c.maximized);
        // Enter must not be taken as OK here, which would end the dialog.
        EXPECT_TRUE(form.isVisible());
    }
}

TEST_F(GenerateSQLTest, EditTargetStoresTheTargetAndRefreshesTheDisplayEvenAfterCancel)
{
    BuildFixture();
    frmGenerateSQL& form = Open(0);
    documentDialogs.editTargetDatabase.result = 1;
    documentDialogs.editTargetDatabase.edit = [](udtServerConnection& target) {
        target.strServer = QStringLiteral("newserver");
        target.strName = QStringLiteral("NewDB");
    };
    Controls(form).btnTargetDatabase->click();
    EXPECT_EQ(Controls(form).txtServer->text(), QStringLiteral("newserver"));
    EXPECT_EQ(Controls(form).txtDatabase->text(), QStringLiteral("NewDB"));
    EXPECT_EQ(Controls(form).cmbDatabaseType->currentText(), QStringLiteral("SQL Server"));
    EXPECT_TRUE(form.isEnabled());
    // Cancelling the generate dialog does not take the new target back. It went into the document
    // when the target dialog ended.
    Controls(form).btnCancel->click();
    EXPECT_EQ(dbs->GetDatabaseTarget().strServer, QStringLiteral("newserver"));
}

// ---- the tree ------------------------------------------------------------------------------

TEST_F(GenerateSQLTest, TreeHoldsEveryObjectUnderItsOwnerWithKeysTextsAndTags)
{
    BuildFixture();
    // Opened with nothing preselected, since this test looks at the nodes and not at their ticks.
    Open(1, false);
    CTreeView* tree = Tree();
    const QString customers = QString::number(made.customers->lngTableID());
    const QString orders = QString::number(made.orders->lngTableID());
    const QString view = QString::number(made.view->lngViewID());
    // key holds the parts before joining, and an empty tag stands for a node without one. Triggers
    // carry 12 under a table and under a view alike.
    const struct {
        QStringList key;
        QString text;
        QVariant tag;
    } nodes[] = {
        {{"Tables"}, "Tables", QStringLiteral("Tables")},
        {{"Views"}, "Views", QStringLiteral("Views")},
        {{"Scripts"}, "Scripts", {}},
        {{"Tables", customers}, "Customers", 11},
        {{"Tables", orders, "Indexes", QString::number(made.index->lngIndexID())}, made.index->strIndexName(), 7},
        {{"Tables", orders, "Constraints", QString::number(made.key->lngForeignKeyID())}, made.key->strForeignKeyName(),
         5},
        {{"Tables", orders, "Constraints", QString::number(made.check->lngCheckConstraintID())},
         made.check->strCheckConstraintName(), 3},
        {{"Tables", customers, "Constraints", QString::number(made.constraint->lngUniqueConstraintID())},
         made.constraint->strUniqueConstraintName(), 13},
        {{"Tables", customers, "Triggers", QString::number(made.trigger->lngTriggerID())},
         made.trigger->strTriggerName(), 12},
        {{"Views", view, "Triggers", QString::number(viewTrigger->lngTriggerID())}, viewTrigger->strTriggerName(), 12},
        {{"Rules", QString::number(made.rule->lngRuleID())}, "Positive", 8},
        {{"Types", QString::number(made.type->lngTypeID())}, "Amount", 14},
        {{"Functions", QString::number(made.function->lngFunctionID())}, "OrderCount", 6},
        {{"StoredProcedures", QString::number(made.procedure->lngStoredProcedureID())}, "GetOrders", 10},
        {{"Scripts", "Before"}, "Before Script", 2},
        {{"Scripts", "After"}, "After Script", 1},
        {{"TablePermissions"}, "Table Permissions", {}},
        {{"ProcedurePermissions"}, "Stored Procedure Permissions", {}},
    };
    for (const auto& n : nodes) {
        const QString key = n.key.join(kNul);
        QTreeWidgetItem* node = tree->NodeByKey(key);
        // ASSERT, because the node is dereferenced next. The message joins the parts with slashes,
        // as the NUL of the real key does not print.
        ASSERT_NE(node, nullptr) << n.key.join('/').toStdString();
        EXPECT_EQ(node->text(0), n.text);
        EXPECT_EQ(node->data(0, CTreeView::TagRole), n.tag) << key.toStdString();
    }
    // The referenced table shows none of the foreign key; a view has no
    // Constraints or Indexes.
    EXPECT_EQ(Node({QStringLiteral("Tables"), customers, QStringLiteral("Constraints")})->childCount(), 1);
    // The one child is the Triggers folder found in the table above.
    EXPECT_EQ(Node({QStringLiteral("Views"), view})->childCount(), 1);
    // Roots in alphabetical order, the Tables folder selected, all collapsed.
    QStringList roots;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        roots << tree->topLevelItem(i)->text(0);
    // The table and procedure permission nodes are not among the roots although their keys have a
    // single part. They stand below Permissions, so a key does not always spell out the path.
    EXPECT_EQ(roots, QStringList({"Functions", "Permissions", "Rules", "Scripts", "Stored Procedures", "Tables",
                                  "Types", "Views"}));
    EXPECT_EQ(tree->currentItem(), Node({QStringLiteral("Tables")}));
    // The tree numbers its nodes from 1, unlike Qt's own topLevelItem and child.
    for (int32_t i = 1; i <= tree->NodeCount(); ++i)
        EXPECT_FALSE(tree->Node(i)->isExpanded());
    // The scripts are sorted by text too, so After Script stands above Before Script whatever
    // order they run in.
    const QTreeWidgetItem* scripts = Node({QStringLiteral("Scripts")});
    EXPECT_EQ(scripts->child(0)->text(0), QStringLiteral("After Script"));
    const QTreeWidgetItem* orderNode = Node({QStringLiteral("Tables"), orders});
    EXPECT_EQ(orderNode->child(0)->text(0), QStringLiteral("Constraints"));
    EXPECT_EQ(orderNode->child(1)->text(0), QStringLiteral("Indexes"));
    // A table with ID 12 has the nine-character key.
    EXPECT_EQ(NodeKey({QStringLiteral("Tables"), QStringLiteral("12")}).size(), 9);
}

// The expected lists are sorted here with ListTextLess and compared with what the tree shows. A
// walk over the whole tree then checks the same order below every node.
TEST_F(GenerateSQLTest, EveryFolderListsAllItsObjectsInTextOrderWhateverOrderTheyWereMade)
{
    // Tables, indexes and constraints made out of order, in mixed case and
    // with names that tie but for case.
    CTable* beta = AddTable(QStringLiteral("beta"), {{QStringLiteral("Zeta"), QStringLiteral("Integer")},
                                                      {QStringLiteral("alpha"), QStringLiteral("Integer")},
                                                      {QStringLiteral("Mid"), QStringLiteral("Integer")},
                                                      {QStringLiteral("ALPHA2"), QStringLiteral("Integer")}});
    AddTable(QStringLiteral("Alpha"));
    AddTable(QStringLiteral("alpha"));
    QStringList indexNames;
    for (const char* column : {"Zeta", "alpha", "Mid", "ALPHA2"})
        indexNames << AddIndex(beta, {QString::fromLatin1(column)})->strIndexName();
    AddIndex(beta, {QStringLiteral("Mid"), QStringLiteral("Zeta")});
    // The index on two columns is the newest, so its name is read from the last place in the
    // document.
    indexNames << dbs->clsIndex(dbs->lngIndexCount())->strIndexName();
    dbs->BuildNameLookup();
    Open(1, false);

    const QTreeWidgetItem* indexes =
        Node({QStringLiteral("Tables"), QString::number(beta->lngTableID()), QStringLiteral("Indexes")});
    ASSERT_NE(indexes, nullptr);
    QStringList listed;
    for (int i = 0; i < indexes->childCount(); ++i)
        listed << indexes->child(i)->text(0);
    QStringList expected = indexNames;
    // A stable sort keeps names that compare equal in the order they were made, and the tree is
    // held to the same. With a plain sort the expected order of such ties would be left open.
    std::stable_sort(expected.begin(), expected.end(), ListTextLess);
    EXPECT_EQ(listed, expected);
    QStringList tables;
    const QTreeWidgetItem* folder = Node({QStringLiteral("Tables")});
    for (int i = 0; i < folder->childCount(); ++i)
        tables << folder->child(i)->text(0);
    QStringList tableNames;
    for (int32_t i = 1; i <= dbs->lngTableCount(); ++i)
        tableNames << dbs->clsTable(i)->strTableName();
    std::stable_sort(tableNames.begin(), tableNames.end(), ListTextLess);
    EXPECT_EQ(tables, tableNames);
    // Every node's children stand in text order, and every node is in the tree.
    int32_t inTree = 0;
    // A std::function captured by reference, because the lambda calls itself for the children.
    std::function<void(const QTreeWidgetItem*)> walk = [&](const QTreeWidgetItem* node) {
        ++inTree;
        // Asks that no child sorts before its left neighbour. Put this way round, two equal names
        // pass.
        for (int i = 1; i < node->childCount(); ++i)
            EXPECT_FALSE(ListTextLess(node->child(i)->text(0), node->child(i - 1)->text(0)))
                << node->child(i)->text(0).toStdString();
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    for (int i = 0; i < Tree()->topLevelItemCount(); ++i)
        walk(Tree()->topLevelItem(i));
    // Ties the walk to the tree's own count, so a node that is counted but hangs nowhere would
    // show up.
    EXPECT_EQ(inTree, Tree()->NodeCount());
}

TEST_F(GenerateSQLTest, AnEmptySchemaHasTheEightRootsAndTheProgressShowsEachTable)
{
    AddPermissionRow(PermissionKind::Table);   // so that the dialog stays open
    // The schema has no objects, so asking for all of it still passes lists that hold nothing but
    // slot 0.
    frmGenerateSQL& emptyForm = Open(1);
    QStringList texts;
    for (int i = 0; i < Tree()->topLevelItemCount(); ++i)
        texts << Tree()->topLevelItem(i)->text(0);
    // An empty folder says so in its text. Permissions has no such suffix, as it holds nodes even
    // here.
    EXPECT_EQ(texts, QStringList({"Functions (NONE)", "Permissions", "Rules (NONE)", "Scripts (NONE)",
                                  "Stored Procedures (NONE)", "Tables (NONE)", "Types (NONE)", "Views (NONE)"}));
    // The suffix is in the text alone; the key is still plain "Tables".
    EXPECT_EQ(Tree()->currentItem(), Node({QStringLiteral("Tables")}));
    emptyForm.hide();

    for (const char* name : {"A", "B", "C"})
        AddTable(QString::fromLatin1(name));
    // Built by hand instead of through Open, because the signal must be connected before the
    // activation that loads the tree. This also destroys the form behind emptyForm.
    dialog = std::make_unique<frmGenerateSQL>();
    QStringList progress;
    QObject::connect(Controls(*dialog).txtSchemaObjects, &QLineEdit::textChanged,
                     [&progress](const QString& text) {
                         // The same box shows other texts while loading, so just those of the
                         // tables are kept.
                         if (text.startsWith(QStringLiteral("Loading Tables ")))
                             progress << text;
                     });
    dialog->SetFormValues(dbs.get(), 1, QStringLiteral("/o/"), QStringLiteral("S"), false, IDs({}), IDs({}), IDs({}),
                          IDs({}), false, false);
    ShowAndActivate(*dialog);
    // One step a table, rounded to whole percent: 1 of 3 is 33, 2 of 3 is 67 and 3 of 3 is 100.
    EXPECT_EQ(progress, QStringList({"Loading Tables 33%", "Loading Tables 67%", "Loading Tables 100%"}));
    // The box serves as the progress display and gives its place to the tree once loading is done.
    EXPECT_FALSE(Controls(*dialog).txtSchemaObjects->isVisible());
    EXPECT_TRUE(Tree()->isVisible());
}

// ---- preselection and reading --------------------------------------------------------------

TEST_F(GenerateSQLTest, GetFormValuesHandsBackTheWholeSchemaWithItsTypesRulesScriptsAndNoPermissions)
{
    BuildFixture();
    frmGenerateSQL& form = Open(1);
    Controls(form).txtTargetFilename->setText(QStringLiteral(" Shop 2 "));
    udtGenerateSQLFormValues values;
    form.GetFormValues(values);
    EXPECT_EQ(values.enuGenerateTo, 1);
    EXPECT_EQ(values.strGenerateToFilePath, QStringLiteral("/out/Shop/"));
    // The name comes back with its outer spaces; GetFormValues does not trim it.
    EXPECT_EQ(values.strGenerateToFileFilename, QStringLiteral(" Shop 2 "));
    EXPECT_FALSE(values.blnDropAllDatabaseObjects);
    // These comparisons cover the whole list with its slot 0, so an extra or a doubled ID fails as
    // well.
    EXPECT_EQ(values.lngCheckConstraintIDs, IDs({made.check->lngCheckConstraintID()}));
    EXPECT_EQ(values.lngForeignKeyIDs, IDs({made.key->lngForeignKeyID()}));
    EXPECT_EQ(values.lngFunctionIDs, IDs({made.function->lngFunctionID()}));
    EXPECT_EQ(values.lngIndexIDs, IDs({made.index->lngIndexID()}));
    // The type a column of a preselected table uses, and its rule.
    EXPECT_EQ(values.lngRuleIDs, IDs({made.rule->lngRuleID()}));
    EXPECT_EQ(values.lngStoredProcedureIDs, IDs({made.procedure->lngStoredProcedureID()}));
    EXPECT_EQ(values.lngTableIDs, IDs({made.customers->lngTableID(), made.orders->lngTableID()}));
    // Triggers of tables and of views share one list, here with the table's first.
    EXPECT_EQ(values.lngTriggerIDs, IDs({made.trigger->lngTriggerID(), viewTrigger->lngTriggerID()}));
    EXPECT_EQ(values.lngTypeIDs, IDs({made.type->lngTypeID()}));
    EXPECT_EQ(values.lngUniqueConstraintIDs, IDs({made.constraint->lngUniqueConstraintID()}));
    EXPECT_EQ(values.lngViewIDs, IDs({made.view->lngViewID()}));
    EXPECT_TRUE(values.blnIncludeBeforeScripts);
    EXPECT_TRUE(values.blnIncludeAfterScripts);
    EXPECT_FALSE(values.blnGenerateFunctionPermissions);
    EXPECT_FALSE(values.blnGenerateStoredProcedurePermissions);
    EXPECT_FALSE(values.blnGenerateTablePermissions);
    EXPECT_FALSE(values.blnGenerateViewPermissions);
    // Everything but the permissions is ticked: the box shows grayed.
    EXPECT_EQ(Controls(form).chkCheckAll->checkState(), Qt::PartiallyChecked);

    // A check-all click ticks the permission nodes too.
    Controls(form).chkCheckAll->click();
    // Reads into the same struct again, so the four flags must change from false to true.
    form.GetFormValues(values);
    EXPECT_TRUE(values.blnGenerateFunctionPermissions && values.blnGenerateStoredProcedurePermissions &&
                values.blnGenerateTablePermissions && values.blnGenerateViewPermissions);
    EXPECT_EQ(Controls(form).chkCheckAll->checkState(), Qt::Checked);
}

// Ticks and bold say different things here. Bold marks a branch with something ticked in it, while
// a folder's own tick is separate, so Tables is bold but not ticked when one of its two tables is
// chosen.
TEST_F(GenerateSQLTest, SelectionOnlyTicksTheSelectedTablesWithTheirTypesAndNoScripts)
{
    BuildFixture();
    frmGenerateSQL& form = Open(1, false, IDs({made.orders->lngTableID()}), IDs({}));
    udtGenerateSQLFormValues values;
    form.GetFormValues(values);
    EXPECT_EQ(values.lngTableIDs, IDs({made.orders->lngTableID()}));
    // The index was not asked for. It comes along with its table.
    EXPECT_EQ(values.lngIndexIDs, IDs({made.index->lngIndexID()}));
    EXPECT_EQ(values.lngTypeIDs, IDs({}));   // Orders uses no type
    EXPECT_EQ(values.lngViewIDs, IDs({}));
    EXPECT_FALSE(values.blnIncludeBeforeScripts);
    EXPECT_FALSE(Checked(Node({QStringLiteral("Views")})));
    EXPECT_FALSE(CTreeView::Bold(Node({QStringLiteral("Views")})));
    EXPECT_TRUE(CTreeView::Bold(Node({QStringLiteral("Tables")})));
    EXPECT_FALSE(Checked(Node({QStringLiteral("Tables")})));
    // The preselected table's branch stands ticked and bold down to its
    // sub-folders; the other table is neither.
    const QTreeWidgetItem* indexes =
        Node({QStringLiteral("Tables"), QString::number(made.orders->lngTableID()), QStringLiteral("Indexes")});
    EXPECT_TRUE(Checked(TableNode(made.orders)) && Checked(indexes));
    EXPECT_TRUE(CTreeView::Bold(TableNode(made.orders)) && CTreeView::Bold(indexes));
    // Neither may hold: the expression is false only when the table is both unticked and not bold.
    EXPECT_FALSE(Checked(TableNode(made.customers)) || CTreeView::Bold(TableNode(made.customers)));

    // Opening again destroys the first dialog, so form must not be used from here on.
    frmGenerateSQL& second = Open(1, false, IDs({made.customers->lngTableID()}), IDs({}));
    second.GetFormValues(values);
    // Customers has a column of this type, so the type and its rule are ticked without being in
    // the lists passed in.
    EXPECT_EQ(values.lngTypeIDs, IDs({made.type->lngTypeID()}));
    EXPECT_EQ(values.lngRuleIDs, IDs({made.rule->lngRuleID()}));
    // Unlike Tables above, the folder of the types is ticked itself.
    EXPECT_TRUE(Checked(Node({QStringLiteral("Types")})));
}

// ---- check rules -----------------------------------------------------------------------------

TEST_F(GenerateSQLTest, CheckRulesFollowTheClickAndItsModifiers)
{
    BuildFixture();
    // act works the open dialog, expect looks at what it hands back, and box is the state the
    // check-all box must show afterwards.
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<void(const udtGenerateSQLFormValues&)> expect;
        Qt::CheckState box;
    };
    // Looks the node up when called, not here, since each case opens a new dialog with a new tree.
    // A pointer taken now would not belong to it.
    const auto orders = [this]() { return TableNode(made.orders); };
    const auto indexes = [this]() {
        return Node({QStringLiteral("Tables"), QString::number(made.orders->lngTableID()), QStringLiteral("Indexes")});
    };
    const Case cases[] = {
        {"click checks the branch",
         [this, orders]() { ClickBox(orders()); },
         [this, indexes, orders](const udtGenerateSQLFormValues& v) {
             // The click goes down the branch: the table, its index and its foreign key are ticked
             // together.
             EXPECT_EQ(v.lngTableIDs, IDs({made.orders->lngTableID()}));
             EXPECT_EQ(v.lngIndexIDs, IDs({made.index->lngIndexID()}));
             EXPECT_EQ(v.lngForeignKeyIDs, IDs({made.key->lngForeignKeyID()}));
             EXPECT_TRUE(CTreeView::Bold(orders()) && CTreeView::Bold(indexes()));
             EXPECT_TRUE(CTreeView::Bold(Node({QStringLiteral("Tables")})));
             // Upwards the click makes the folder bold but does not tick it.
             EXPECT_FALSE(Checked(Node({QStringLiteral("Tables")})));
         },
         Qt::PartiallyChecked},
        {"ctrl-click ticks the table alone",
         [this, orders]() { ClickBox(orders(), Qt::ControlModifier); },
         [this](const udtGenerateSQLFormValues& v) {
             EXPECT_EQ(v.lngTableIDs, IDs({made.orders->lngTableID()}));
             // With Ctrl held the table's index and foreign key stay out.
             EXPECT_EQ(v.lngIndexIDs, IDs({}));
             EXPECT_EQ(v.lngForeignKeyIDs, IDs({}));
         },
         Qt::PartiallyChecked},
        {"ctrl+shift-click carries the branch",
         [this, orders]() { ClickBox(orders(), Qt::ControlModifier | Qt::ShiftModifier); },
         [this](const udtGenerateSQLFormValues& v) {
             // Shift takes back what Ctrl does alone, so the branch is carried again.
             EXPECT_EQ(v.lngIndexIDs, IDs({made.index->lngIndexID()}));
         },
         Qt::PartiallyChecked},
        {"an index under an unticked table",
         [this]() {
             ClickBox(Node({QStringLiteral("Tables"), QString::number(made.orders->lngTableID()),
                                QStringLiteral("Indexes"), QString::number(made.index->lngIndexID())}));
         },
         [this, orders, indexes](const udtGenerateSQLFormValues& v) {
             // An index can be chosen without its table. The Indexes folder takes the tick, the
             // table above it turns bold and no more.
             EXPECT_EQ(v.lngTableIDs, IDs({}));
             EXPECT_EQ(v.lngIndexIDs, IDs({made.index->lngIndexID()}));
             EXPECT_TRUE(Checked(indexes()));
             EXPECT_TRUE(CTreeView::Bold(indexes()) && CTreeView::Bold(orders()));
             EXPECT_FALSE(Checked(orders()));
         },
         Qt::PartiallyChecked},
        {"space on the current node",
         [this, orders]() {
             // The key acts on the current node, so the tree gets the focus and the node is made
             // current first. Space then carries the branch as a plain click does.
             Tree()->setFocus();
             Tree()->setCurrentItem(orders());
             QTest::keyClick(Tree(), Qt::Key_Space);
         },
         [this](const udtGenerateSQLFormValues& v) {
             EXPECT_EQ(v.lngIndexIDs, IDs({made.index->lngIndexID()}));
         },
         Qt::PartiallyChecked},
        {"a typed letter changes nothing",
         [this, orders]() {
             Tree()->setFocus();
             Tree()->setCurrentItem(orders());
             QTest::keyClick(Tree(), Qt::Key_T);
         },
         [this, orders](const udtGenerateSQLFormValues& v) {
             EXPECT_EQ(v.lngTableIDs, IDs({}));
             // An item view normally jumps to a row that starts with the typed letter, and T would
             // fit Tables. The current node must stay where it was.
             EXPECT_EQ(Tree()->currentItem(), orders());
         },
         Qt::Unchecked},
        {"check-all from unchecked",
         [this]() { Controls(*dialog).chkCheckAll->click(); },
         [this](const udtGenerateSQLFormValues& v) {
             // Three entries are slot 0 and the two tables.
             EXPECT_EQ(v.lngTableIDs.size(), 3u);
             EXPECT_TRUE(v.blnIncludeBeforeScripts && v.blnGenerateViewPermissions);
         },
         Qt::Checked},
        {"check-all from grayed ticks everything",
         [this, orders]() {
             // Ticking one table first turns the box gray. The click on the gray box must then
             // complete the selection, not clear it.
             ClickBox(orders());
             Controls(*dialog).chkCheckAll->click();
         },
         [this](const udtGenerateSQLFormValues& v) {
             EXPECT_EQ(v.lngViewIDs, IDs({made.view->lngViewID()}));
         },
         Qt::Checked},
        {"check-all from checked clears everything",
         [this]() {
             // The first click ticks everything from the unchecked state, the second starts from
             // checked and clears it.
             Controls(*dialog).chkCheckAll->click();
             Controls(*dialog).chkCheckAll->click();
         },
         [this](const udtGenerateSQLFormValues& v) {
             EXPECT_EQ(v.lngTableIDs, IDs({}));
             // The bold goes with the last tick, so no folder still looks chosen.
             EXPECT_FALSE(CTreeView::Bold(Node({QStringLiteral("Tables")})));
         },
         Qt::Unchecked},
        {"unticking one index of a ticked table",
         [this, orders]() {
             ClickBox(orders());
             ClickBox(Node({QStringLiteral("Tables"), QString::number(made.orders->lngTableID()),
                                QStringLiteral("Indexes"), QString::number(made.index->lngIndexID())}));
         },
         [this, orders, indexes](const udtGenerateSQLFormValues& v) {
             EXPECT_EQ(v.lngIndexIDs, IDs({}));
             // The folder loses its tick with its only index, but the table keeps its own tick and
             // stays bold.
             EXPECT_FALSE(Checked(indexes()));
             EXPECT_TRUE(Checked(orders()));
             EXPECT_TRUE(CTreeView::Bold(orders()));
         },
         Qt::PartiallyChecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog with nothing preselected, so no case inherits the ticks of the one
        // before.
        frmGenerateSQL& form = Open(1, false);
        c.act();
        // Lets queued events run before the values and the box are read.
        QApplication::processEvents();
        udtGenerateSQLFormValues values;
        form.GetFormValues(values);
        c.expect(values);
        EXPECT_EQ(Controls(form).chkCheckAll->checkState(), c.box);
        // Whatever a change of ticks does to the display meanwhile, at the end the tree is back,
        // the picture is hidden and the form takes input.
        EXPECT_TRUE(Tree()->isVisible());
        EXPECT_FALSE(Controls(form).picSchemaObjects->isVisible());
        EXPECT_TRUE(form.isEnabled());
    }
}

TEST_F(GenerateSQLTest, TheCtrlClickHintShowsOverTablesOnly)
{
    BuildFixture();
    frmGenerateSQL& form = Open(1, false);
    CTreeView* tree = Tree();
    // A row under a collapsed folder has no rectangle to point at, so the branches are opened
    // first.
    tree->expandAll();
    // The table comes first on purpose: the rows after it then also show that a hint already set
    // is taken away again.
    const struct {
        QTreeWidgetItem* node;
        bool hint;
    } cases[] = {{TableNode(made.orders), true},
                 {Node({QStringLiteral("Views"), QString::number(made.view->lngViewID())}), false},
                 {Node({QStringLiteral("Tables")}), false}};
    for (const auto& c : cases) {
        const QPoint at = tree->visualItemRect(c.node).center();
        QTest::mouseMove(tree->viewport(), at);
        // Sent to the viewport by hand with no button held, so the tree gets the move even where
        // the platform delivers none for the pointer set above.
        QMouseEvent move(QEvent::MouseMove, at, tree->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        // The hint is the tree's tooltip, so no hint means an empty one.
        EXPECT_EQ(tree->toolTip().isEmpty(), !c.hint) << c.node->text(0).toStdString();
    }
    (void)form;
}
