// The explorer's context menu and keys, end to end: a right click or a key
// on the real tree of a real document window goes through the real main
// window (its menu, keyboard hook and command wrappers) and reaches the
// window's action, which changes the document, the tree, the panel or the
// clipboard. Focus and busy flag are checked around every command.

#include "ExplorerRoutingFixture.h"
#include "IDialog.h"
#include "ICodeObjectDialogs.h"
#include "IDocumentDialogs.h"
#include "IManageDialogs.h"
#include "IObjectDialogs.h"
#include "ITableDialogs.h"
#include "IViewDialogs.h"

#include <QClipboard>
#include <QScopeGuard>
#include <QMenu>

namespace ExplorerRoutingTests_ {

// What the explorer's commands can change, read at one moment.
struct ExplorerState {
    int32_t tables = 0;
    int32_t undoSteps = 0;
    bool pinned = false;
    bool shown = false;
    int32_t width = 0;
    QString clipboard;
    QString customersText;   // the Customers node's text; empty without the node
    bool tablesOpen = false;
    bool viewsOpen = false;
    QStringList tableDialogs;   // the table editor's recorded requests, inputs joined

    bool operator==(const ExplorerState&) const = default;
};

void PrintTo(const ExplorerState& state, std::ostream* os)
{
    *os << "{tables " << state.tables << ", steps " << state.undoSteps << ", pinned " << state.pinned << ", shown "
        << state.shown << ", width " << state.width << ", clipboard \"" << state.clipboard.left(60).toStdString()
        << "\", Customers node \"" << state.customersText.toStdString() << "\", tables open " << state.tablesOpen
        << ", views open " << state.viewsOpen << ", table dialogs [" << state.tableDialogs.join('|').toStdString()
        << "]}";
}

QString RequestText(const RecordedDialog& request)
{
    return request.formName + QLatin1Char(' ') + request.inputs.join(QLatin1Char(' '));
}

// The item of a command number anywhere in a menu, and whether it can be
// chosen (its sub-menus enabled too).
QAction* FindNumber(QMenu* menu, int32_t number, bool& choosable)
{
    for (QAction* item : menu->actions()) {
        if (QMenu* sub = item->menu()) {
            if (QAction* found = FindNumber(sub, number, choosable)) {
                choosable = choosable && item->isEnabled();
                return found;
            }
        } else if (!item->isSeparator() && item->data().toInt() == number) {
            choosable = item->isEnabled();
            return item;
        }
    }
    return nullptr;
}

} // namespace ExplorerRoutingTests_

using namespace ExplorerRoutingTests_;

class ExplorerRoutingTest : public ExplorerFrameTest {
protected:
    ExplorerState State() const
    {
        ExplorerState state;
        state.tables = loaded->lngTableCount();
        state.undoSteps = form->lngUndoCount();
        state.pinned = form->blnSchemaExplorerPinned;
        state.shown = !form->picExplorer()->isHidden();
        state.width = form->GetCurrentSchemaExplorerWidth();
        state.clipboard = QApplication::clipboard()->text();
        const QString key = TableKey(QStringLiteral("Customers"));
        QTreeWidgetItem* node = key.isEmpty() ? nullptr : tree->NodeByKey(key);
        state.customersText = node ? node->text(0) : QString();
        state.tablesOpen = tree->NodeByKey(QStringLiteral("Tables"))->isExpanded();
        state.viewsOpen = tree->NodeByKey(QStringLiteral("Views"))->isExpanded();
        // The installed table dialogs' log (the headless default's while none is).
        const auto* tables = dynamic_cast<const HeadlessTableDialogs*>(&TableDialogs());
        for (const RecordedDialog& request : (tables ? tables : &DefaultTableDialogs())->log.requests)
            state.tableDialogs.append(RequestText(request));
        return state;
    }

    // Back to the starting point: the explorer shown and pinned, Tables open,
    // Customers present and selected, its node marked so that a rebuild shows,
    // the tree focused and the clipboard holding a marker.
    void Reset()
    {
        if (loaded->lngTableCount() < 2)
            form->Undo();
        if (form->picExplorer()->isHidden())
            form->ToggleSchemaExplorer();
        if (!form->blnSchemaExplorerPinned)
            form->ToggleSchemaExplorerPin();
        form->CollapseSchemaExplorerNodes();
        tree->NodeByKey(QStringLiteral("Tables"))->setExpanded(true);
        Select(TableKey(QStringLiteral("Customers")));
        tree->currentItem()->setText(0, QStringLiteral("stale"));
        form->DeselectAllObjects(true, true);
        QApplication::clipboard()->setText(QStringLiteral("marker"));
        DefaultTableDialogs().log.Clear();
        tree->setFocus();
        QApplication::processEvents();
        HeadlessUI().Clear();
    }

    // A right click on the selected node whose menu chooses number when it
    // can be chosen. Answers whether it could, and checks the busy flag was
    // held while the menu showed and is free again.
    // The note of the entry the last RightClickAndChoose looked for.
    QString entryNote;
    bool RightClickAndChoose(int32_t number)
    {
        bool choosable = false;
        bool heldWhileShown = false;
        bool shown = false;
        frmMain::SetContextMenuChooser([&](QMenu* menu, const QPoint&) {
            shown = true;
            heldWhileShown = frame->blnFormEvent();
            QAction* found = FindNumber(menu, number, choosable);
            entryNote = found ? found->property("tw_note").toString() : QString();
            return found && choosable ? number : 0;
        });
        const QPoint at = tree->visualItemRect(tree->currentItem()).center();
        QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QApplication::processEvents();
        frmMain::SetContextMenuChooser(nullptr);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(heldWhileShown);
        EXPECT_FALSE(frame->blnFormEvent());
        return choosable;
    }

    // What a command did, from the states before and after it.
    enum class Effect { Hide, Refresh, CollapseAll, ExpandAll, AutoSize, Pin, Copy, CopyInsert, CopySQL, Delete,
                        Goto, Edit, Add };
    void ExpectEffect(Effect effect, const ExplorerState& before, const ExplorerState& after)
    {
        ExplorerState expected = before;
        const CTable* customers = LoadedTable(QStringLiteral("Customers"));
        const int32_t customersID = customers ? customers->lngTableID() : 0;
        switch (effect) {
        case Effect::Hide:
            expected.shown = false;
            expected.width = 0;
            break;
        case Effect::Refresh:
            expected.customersText = QStringLiteral("Customers");
            EXPECT_EQ(SelectedKey(), TableKey(QStringLiteral("Customers")));   // the selection kept
            break;
        case Effect::CollapseAll:
            expected.tablesOpen = false;
            expected.customersText.clear();   // a shut folder holds no object nodes
            break;
        case Effect::ExpandAll:
            expected.viewsOpen = true;
            EXPECT_EQ(tree->NodeByKey(QStringLiteral("Views"))->child(0)->text(0), QStringLiteral("CustomerCodes"));
            break;
        case Effect::AutoSize:
            expected.width = form->ClampSchemaExplorerWidth(GetTreeViewAutoSizeWidth(tree) + 11);
            EXPECT_NE(expected.width, before.width);
            break;
        case Effect::Pin:
            expected.pinned = !before.pinned;
            expected.width = 11;   // unpinned, the panel lies over the canvas
            break;
        case Effect::Copy:
        case Effect::CopyInsert:
        case Effect::CopySQL: {
            const char* marks[] = {"<Table", "INSERT INTO", "CREATE TABLE"};
            const QString mark = QLatin1String(marks[int(effect) - int(Effect::Copy)]);
            EXPECT_TRUE(after.clipboard.contains(mark)) << after.clipboard.left(200).toStdString();
            EXPECT_TRUE(after.clipboard.contains(QStringLiteral("Customers")));
            expected.clipboard = after.clipboard;
            break;
        }
        case Effect::Delete:
            expected.tables = before.tables - 1;
            expected.undoSteps = before.undoSteps + 1;
            expected.customersText.clear();
            EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
            break;
        case Effect::Goto:
            EXPECT_TRUE(loaded->IsTableSelected(customersID));
            break;
        case Effect::Edit:
        case Effect::Add: {
            expected.tableDialogs.append(QStringLiteral("frmAddEditTable ") + DialogInput("add", effect == Effect::Add));
            ASSERT_EQ(after.tableDialogs.size(), 1);
            EXPECT_TRUE(after.tableDialogs.front().startsWith(expected.tableDialogs.front()))
                << after.tableDialogs.front().toStdString();
            if (effect == Effect::Edit) {
                EXPECT_TRUE(after.tableDialogs.front().endsWith(DialogInput("tableID", customersID)));
            }
            expected.tableDialogs = after.tableDialogs;
            expected.tables = before.tables;   // the dialog answered Cancel
            // A cancelled Add may rebuild the folder around the table it took back.
            if (effect == Effect::Add && after.customersText == QStringLiteral("Customers"))
                expected.customersText = after.customersText;
            break;
        }
        }
        EXPECT_EQ(after.tables, expected.tables);
        EXPECT_EQ(after.undoSteps, expected.undoSteps);
        EXPECT_EQ(after.pinned, expected.pinned);
        EXPECT_EQ(after.shown, expected.shown);
        EXPECT_EQ(after.width, expected.width);
        EXPECT_EQ(after.clipboard, expected.clipboard);
        EXPECT_EQ(after.customersText, expected.customersText);
        EXPECT_EQ(after.tablesOpen, expected.tablesOpen);
        EXPECT_EQ(after.viewsOpen, expected.viewsOpen);
        EXPECT_EQ(after.tableDialogs, expected.tableDialogs);
    }
};

TEST_F(ExplorerRoutingTest, EachNodeAndPanelEntryOfTheMenuReachesItsActionAndGivesTheTreeTheFocus)
{
    struct Case {
        int32_t number;
        Effect effect;
    };
    const Case cases[] = {
        {37, Effect::Hide},     {38, Effect::Refresh}, {39, Effect::CollapseAll}, {40, Effect::ExpandAll},
        {41, Effect::AutoSize}, {42, Effect::Pin},     {44, Effect::Copy},        {45, Effect::CopyInsert},
        {46, Effect::CopySQL},  {48, Effect::Delete},  {49, Effect::Goto},        {56, Effect::Edit},
    };
    // The table editor's area is installed (its headless instance records
    // the request), so Properties on a table is offered.
    HeadlessTableDialogs tables;
    InstallTableDialogs(&tables);
    const auto uninstall = qScopeGuard([] { InstallTableDialogs(nullptr); });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.number);
        Reset();
        const ExplorerState before = State();
        ASSERT_TRUE(RightClickAndChoose(each.number));   // a table enables every entry
        ExpectEffect(each.effect, before, State());
        // The focus goes back to the tree, or to the window's canvas once the
        // tree is hidden.
        QWidget* expectedFocus = each.effect == Effect::Hide ? static_cast<QWidget*>(form->picClientArea()) : tree;
        EXPECT_EQ(QApplication::focusWidget(), expectedFocus);
    }
}

TEST_F(ExplorerRoutingTest, AFolderOffersNoneOfTheNodeEntries)
{
    for (const int32_t number : {44, 45, 46, 48, 49, 56}) {
        SCOPED_TRACE(number);
        Reset();
        Select(QStringLiteral("Tables"));
        const ExplorerState before = State();
        EXPECT_FALSE(RightClickAndChoose(number));
        EXPECT_EQ(State(), before);
        EXPECT_EQ(SelectedKey(), QStringLiteral("Tables"));
        EXPECT_EQ(QApplication::focusWidget(), tree);
    }
}

TEST_F(ExplorerRoutingTest, TheNewAndManageEntriesFollowTheirMenuItemsAndOpenTheirDialogs)
{
    struct Case {
        int32_t number;
        const char* note;      // the Insert or Manage item's note while its dialog is missing
        const char* caption;   // the caption the dialog's own seam notes
        bool keyDialog;        // the key dialogs' area: its headless instance offers no dialog
    };
    const Case cases[] = {
        {1, "Check Constraint", "Check Constraint"}, {3, "Comment", "Comment"},
        {4, "Foreign Key", "Foreign Key", true}, {6, "Function", "Function"}, {7, "Index", "Index"},
        {9, "Rule", "Rule"}, {10, "Stored Procedure", "Stored Procedure"}, {12, "Table", "Table"},
        {14, "Trigger", "Trigger"}, {16, "Type", "Type"},
        {17, "Unique Constraint", "Unique Constraint", true}, {19, "View", "View"},
        {21, "Before/After Scripts", "Edit Before After Scripts"}, {22, "Check Constraints", "Manage Check Constraints"},
        {23, "Comments", "Manage Comments"}, {24, "Foreign Keys", "Manage Foreign Keys"},
        {25, "Functions", "Manage Functions"}, {26, "Indexes", "Manage Indexes"}, {27, "Rules", "Manage Rules"},
        {28, "Stored Procedures", "Manage Stored Procedures"}, {29, "Tables", "Manage Tables"},
        {30, "Triggers", "Manage Triggers"}, {31, "Types", "Manage Types"},
        {32, "Unique Constraints", "Manage Unique Constraints"}, {33, "Views", "Manage Views"},
        {34, "Object Names", "Manage Object Names"}, {35, "Object Owners", "Manage Object Owners"},
        {36, "Object Permissions", "Manage Permissions"},
    };
    // No dialog area installed: each entry is greyed with its menu item's
    // note, and nothing runs.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.number);
        Reset();
        EXPECT_FALSE(RightClickAndChoose(each.number));
        EXPECT_EQ(entryNote, QStringLiteral("Not available yet: ") + QString::fromLatin1(each.note));
        EXPECT_TRUE(HeadlessUI().statusTexts.filter(QStringLiteral("Not available yet: ")).isEmpty());
    }
    // Installed (here their headless instances, which note the caption of
    // the dialog they cannot give), each entry reaches its dialog's seam.
    HeadlessTableDialogs tables;
    HeadlessViewDialogs views;
    HeadlessCodeObjectDialogs codeObjects;
    HeadlessObjectDialogs objects;
    HeadlessManageDialogs manage;
    HeadlessDocumentDialogs documents;
    InstallTableDialogs(&tables);
    InstallViewDialogs(&views);
    InstallCodeObjectDialogs(&codeObjects);
    InstallObjectDialogs(&objects);
    InstallManageDialogs(&manage);
    InstallDocumentDialogs(&documents);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.number);
        Reset();
        const ExplorerState before = State();
        if (each.keyDialog) {
            EXPECT_FALSE(RightClickAndChoose(each.number));
            continue;
        }
        ASSERT_TRUE(RightClickAndChoose(each.number));
        EXPECT_TRUE(entryNote.isEmpty());
        EXPECT_EQ(HeadlessUI().statusTexts.filter(QStringLiteral("Not available yet: ")).join('|').toStdString(),
                  "Not available yet: " + std::string(each.caption));
        // Nothing was added, and the tree has the focus again.
        EXPECT_EQ(loaded->lngTableCount(), before.tables);
        EXPECT_EQ(form->lngUndoCount(), 0);
        EXPECT_EQ(QApplication::focusWidget(), tree);
    }
    InstallTableDialogs(nullptr);
    InstallViewDialogs(nullptr);
    InstallCodeObjectDialogs(nullptr);
    InstallObjectDialogs(nullptr);
    InstallManageDialogs(nullptr);
    InstallDocumentDialogs(nullptr);
}

TEST_F(ExplorerRoutingTest, ExplorerKeysActOnlyWhileTheTreeHasTheFocusAndNoCommandRuns)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Effect effect;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::ControlModifier, Effect::Add},      {Qt::Key_N, Qt::ControlModifier, Effect::Add},
        {Qt::Key_Insert, Qt::NoModifier, Effect::Add},      {Qt::Key_C, Qt::ControlModifier, Effect::Copy},
        {Qt::Key_D, Qt::ControlModifier, Effect::Delete},   {Qt::Key_Delete, Qt::NoModifier, Effect::Delete},
        {Qt::Key_E, Qt::ControlModifier, Effect::Edit},     {Qt::Key_F5, Qt::ControlModifier, Effect::AutoSize},
        {Qt::Key_F5, Qt::NoModifier, Effect::Refresh},      {Qt::Key_F6, Qt::NoModifier, Effect::Pin},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(QKeySequence(each.key | each.modifiers).toString().toStdString());

        // While a command runs the key does nothing.
        Reset();
        ExplorerState before = State();
        frame->SetFormEvent(true, false);
        QTest::keyClick(tree, each.key, each.modifiers);
        frame->SetFormEvent(false, false);
        QApplication::processEvents();
        EXPECT_EQ(State(), before) << "while busy";
        // The tree's own Ctrl+D reaches the wrapper, which refuses with a beep.
        if (each.key == Qt::Key_D && each.modifiers == Qt::ControlModifier) {
            EXPECT_EQ(HeadlessUI().beepCount, 1);
        }

        // With the focus on the canvas it is no explorer key.
        Reset();
        form->picClientArea()->setFocus();
        QApplication::processEvents();
        before = State();
        QTest::keyClick(form->picClientArea(), each.key, each.modifiers);
        QApplication::processEvents();
        EXPECT_EQ(State(), before) << "from the canvas";
        EXPECT_EQ(frame->frmCurrentDatabaseSchema(), form);

        // On the focused tree it runs its command, which leaves the focus there.
        Reset();
        ASSERT_EQ(QApplication::focusWidget(), tree);
        before = State();
        QTest::keyClick(tree, each.key, each.modifiers);
        QApplication::processEvents();
        ExpectEffect(each.effect, before, State());
        EXPECT_EQ(QApplication::focusWidget(), tree);
        EXPECT_FALSE(frame->blnFormEvent());
    }
}
