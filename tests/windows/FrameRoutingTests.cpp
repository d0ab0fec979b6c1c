// Every command of the menus, both toolbars and both context menus, run
// through the real frame on a real document window (the small fixture
// document): each either does its work, reaches its dialog's seam, or is
// greyed (with the note of its missing dialog where it has one). No enabled
// command answers "Not available yet". The seams the application installs
// for itself (the file dialogs, the frame's input box) are recording fakes
// that answer Cancel; every other dialog area keeps its headless default,
// as in the application today.

#include "ExplorerRoutingFixture.h"

#include "ICommonDialogControl.h"
#include "ICommonDialogs.h"
#include "IDiagramDialogs.h"
#include "IUserInterface.h"
#include "support/FakeCommonDialogs.h"
#include "support/FakeViewDialogs.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <vector>

namespace FrameRoutingTests_ {

// The file, font and colour dialogs: each request is recorded and cancelled.
class RecordingCommonDialogControl : public ICommonDialogControl {
public:
    QString ShowOpen(const udtFileDialogRequest& request) override { return Asked(QStringLiteral("Open ") + request.title); }
    QString ShowSave(const udtFileDialogRequest& request) override { return Asked(QStringLiteral("Save ") + request.title); }
    bool ShowFont(QFont&) override { return !Asked(QStringLiteral("Font")).isEmpty(); }
    bool ShowColor(int32_t&) override { return !Asked(QStringLiteral("Color")).isEmpty(); }
    bool InputBox(const QString&, const QString& title, QString&) override { return !Asked(title).isEmpty(); }
    QStringList asked;

private:
    QString Asked(const QString& what)
    {
        asked.append(what);
        return QString();
    }
};

// The frame's input box (the arrangement's border); no go-to dialog yet.
class RecordingDiagramDialogs : public IDiagramDialogs {
public:
    std::unique_ptr<IDatabaseSchemaGotoDialog> NewDatabaseSchemaGoto() override { return nullptr; }
    QString InputBox(const QString&, const QString& title, const QString&) override
    {
        asked.append(title);
        return QString();
    }
    QStringList asked;
};

// Where a command comes from, and how it is run.
struct Command {
    QString name;
    std::function<bool()> enabled;
    std::function<void()> run;
};

bool EnabledWithItsMenus(QAction* item)
{
    if (!item->isEnabled())
        return false;
    for (QObject* parent = item->parent(); parent; parent = parent->parent())
        if (auto* menu = qobject_cast<QMenu*>(parent))
            if (!menu->menuAction()->isEnabled())
                return false;
    return true;
}

// The command numbers of a context menu and whether each can be chosen.
void ContextNumbers(QMenu* menu, bool reachable, QMap<int32_t, bool>& numbers)
{
    for (QAction* item : menu->actions()) {
        if (QMenu* sub = item->menu())
            ContextNumbers(sub, reachable && item->isEnabled(), numbers);
        else if (!item->isSeparator() && item->data().toInt() > 0)
            numbers.insert(item->data().toInt(), reachable && item->isEnabled());
    }
}

// Warnings Qt prints while a test runs.
QStringList g_qtWarnings;
void KeepQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_qtWarnings.append(message);
}

} // namespace FrameRoutingTests_

using namespace FrameRoutingTests_;

class FrameRoutingTest : public ExplorerFrameTest {
protected:
    void SetUp() override
    {
        ExplorerFrameTest::SetUp();
        InstallCommonDialogs(&saveAs);
        InstallCommonDialogControl(&fileDialogs);
        InstallDiagramDialogs(&diagramDialogs);
        frame->ConfigureStandardMenuOptions();
    }
    void TearDown() override
    {
        InstallDiagramDialogs(nullptr);
        InstallCommonDialogControl(nullptr);
        InstallCommonDialogs(nullptr);
        ExplorerFrameTest::TearDown();
    }

    CTable* Table(const QString& name) const
    {
        for (CTable* table : form->dbsDatabaseSchema()->Tables())
            if (table->strTableName() == name)
                return table;
        return nullptr;
    }
    QList<QPoint> Places() const
    {
        QList<QPoint> places;
        for (const CTable* table : form->dbsDatabaseSchema()->Tables())
            places.append(QPoint(table->lngLeft(), table->lngTop()));
        return places;
    }

    // Back to the state every command starts from: nothing undone or
    // changed, the explorer shown, both tables selected on the canvas.
    void Reset()
    {
        while (form->lngUndoCount() > 0)
            form->Undo();
        loaded = form->dbsDatabaseSchema();
        if (loaded->blnLockSchemaFormatting())
            form->ToggleFormatLock();
        if (form->picExplorer()->isHidden())
            form->ToggleSchemaExplorer();
        if (!frame->blnStatusBarVisible())
            frame->ShowHideStatusBar(true);
        int32_t level = 0;
        form->Zoom(level);
        form->SelectAllTables();
        form->setBlnDirty(false);
        QApplication::processEvents();
        HeadlessUI().Clear();
        frame->SetStatus(QString());
        fileDialogs.asked.clear();
        diagramDialogs.asked.clear();
        saveAs.calls.clear();
    }

    std::vector<Command> MenuCommands()
    {
        std::vector<Command> commands;
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* item : menu->actions()) {
                if (item->menu()) {
                    walk(item->menu());
                    continue;
                }
                const QString name = item->objectName();
                // Close and Exit end the session: run last, apart.
                if (item->isSeparator() || !name.startsWith(QStringLiteral("mnu")) ||
                    name == QStringLiteral("mnuFileClose") || name == QStringLiteral("mnuFileExit"))
                    continue;
                commands.push_back({name, [item] { return EnabledWithItsMenus(item); }, [item] { item->trigger(); }});
            }
        };
        for (QAction* top : frame->menuBar()->actions())
            if (top->menu())
                walk(top->menu());
        return commands;
    }

    std::vector<Command> ToolbarCommands()
    {
        std::vector<Command> commands;
        for (int32_t index = 1; index <= 25; ++index) {
            QAction* button = frame->StandardButton(index);
            if (button->isSeparator())
                continue;
            commands.push_back({QStringLiteral("standard button %1").arg(index), [button] { return button->isEnabled(); },
                                [button] { button->trigger(); }});
        }
        for (int32_t index = 1; index <= 8; ++index) {
            QAction* button = frame->FormatButton(index);
            if (button->isSeparator())
                continue;
            if (QToolButton* dropDown = frame->FormatDropDown(index)) {
                commands.push_back({QStringLiteral("format button %1").arg(index),
                                    [dropDown] { return dropDown->isEnabled(); }, [dropDown] { dropDown->click(); }});
                for (QAction* item : dropDown->menu()->actions()) {
                    if (item->isSeparator())
                        continue;
                    commands.push_back({QStringLiteral("format button %1 ").arg(index) + item->objectName(),
                                        [dropDown, item] { return dropDown->isEnabled() && item->isEnabled(); },
                                        [item] { item->trigger(); }});
                }
                continue;
            }
            commands.push_back({QStringLiteral("format button %1").arg(index), [button] { return button->isEnabled(); },
                                [button] { button->trigger(); }});
        }
        return commands;
    }

    // One command of a context menu, shown as a right click shows it.
    Command ContextCommand(bool canvas, int32_t number)
    {
        const auto show = [this, canvas] {
            if (canvas) {
                // Empty canvas: the selection of both tables stays.
                QWidget* canvasArea = form->picClientArea()->viewport();
                const QPoint at = canvasArea->rect().bottomRight() - QPoint(30, 30);
                QTest::mouseClick(canvasArea, Qt::RightButton, Qt::NoModifier, at);
            } else {
                Select(TableKey(QStringLiteral("Customers")));
                const QPoint at = tree->visualItemRect(tree->currentItem()).center();
                QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
            }
            QApplication::processEvents();
        };
        const auto choose = [this, show, number](bool run) {
            bool choosable = false;
            frmMain::SetContextMenuChooser([&](QMenu* menu, const QPoint&) {
                QMap<int32_t, bool> numbers;
                ContextNumbers(menu, true, numbers);
                choosable = numbers.value(number, false);
                return run && choosable ? number : 0;
            });
            show();
            frmMain::SetContextMenuChooser(nullptr);
            return choosable;
        };
        return {QStringLiteral("%1 menu %2").arg(canvas ? QStringLiteral("canvas") : QStringLiteral("explorer")).arg(number),
                [choose] { return choose(false); }, [choose] { choose(true); }};
    }

    testsupport::FakeCommonDialogs saveAs;
    RecordingCommonDialogControl fileDialogs;
    RecordingDiagramDialogs diagramDialogs;
};

TEST_F(FrameRoutingTest, EveryEnabledCommandOfTheMenusToolbarsAndContextMenusDoesItsWork)
{
    std::vector<Command> commands = MenuCommands();
    for (Command& each : ToolbarCommands())
        commands.push_back(std::move(each));
    for (const bool canvas : {true, false})
        for (int32_t number = 1; number <= 56; ++number)
            commands.push_back(ContextCommand(canvas, number));

    int32_t ran = 0;
    QStringList greyed;
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name.toStdString());
        Reset();
        if (!command.enabled()) {
            greyed.append(command.name);
            continue;
        }
        ++ran;
        command.run();
        QApplication::processEvents();
        ASSERT_EQ(frame->DocumentWindows().size(), 1);   // the window survives every command
        EXPECT_FALSE(frame->blnFormEvent());
        // Neither the document's status nor the frame's own panel says so.
        QStringList notes = HeadlessUI().statusTexts.filter(QStringLiteral("Not available yet"));
        notes += QStringList{frame->StatusPanel(QStringLiteral("Status"))->text()}.filter(
            QStringLiteral("Not available yet"));
        EXPECT_TRUE(notes.isEmpty()) << notes.join(QStringLiteral(" | ")).toStdString();
        form = qobject_cast<frmDatabaseSchema*>(frame->DocumentWindows().front());
        ASSERT_NE(form, nullptr);
    }
    // The document's own commands ran; those greyed say why where a dialog
    // is missing.
    for (const char* name : {"mnuFormatAlignLefts", "mnuEditSelectAllTables", "mnuViewZoomOut", "mnuFormatLock",
                             "standard button 23", "format button 4", "canvas menu 52", "explorer menu 37"})
        EXPECT_FALSE(greyed.contains(QString::fromLatin1(name))) << name;
    EXPECT_GT(ran, 0);
    Reset();
    for (const char* item : {"mnuInsertTable", "mnuSchemaManageTables", "mnuFileNew", "mnuToolsApplicationSettings"}) {
        EXPECT_FALSE(frame->MenuItem(QString::fromLatin1(item))->isEnabled()) << item;
        EXPECT_FALSE(frame->DialogNote(QString::fromLatin1(item)).isEmpty()) << item;
    }

    // Last, the two that end the session: Close takes the window, Exit the frame.
    frame->MenuItem(QStringLiteral("mnuFileClose"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(frame->DocumentWindows().isEmpty());
    frame->MenuItem(QStringLiteral("mnuFileExit"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
}

// Alignment, centring and spacing reach the document window: each moves the
// selected boxes as one step that Undo takes back.
TEST_F(FrameRoutingTest, AlignCenterAndSpacingMoveTheSelectionAsOneUndoableStep)
{
    struct Case {
        const char* item;
        bool moves;   // the fixture's two tables change places
    };
    const Case cases[] = {
        {"mnuFormatAlignLefts", true}, {"mnuFormatAlignCenters", true}, {"mnuFormatAlignRights", true},
        {"mnuFormatAlignTops", false},   // both stand at the same top already
        {"mnuFormatAlignMiddles", false}, {"mnuFormatAlignBottoms", false},   // and are as high
        {"mnuFormatCenterPageHorizontal", true}, {"mnuFormatCenterPageVertical", true},
        {"mnuFormatCenterSchemaHorizontal", true}, {"mnuFormatCenterSchemaVertical", true},
        {"mnuFormatSpacingHorizontalMakeEqual", false},   // two boxes: one gap, already equal
        {"mnuFormatSpacingHorizontalIncrease", true}, {"mnuFormatSpacingHorizontalDecrease", true},
        {"mnuFormatSpacingHorizontalRemove", true},
        {"mnuFormatSpacingVerticalMakeEqual", false}, {"mnuFormatSpacingVerticalIncrease", true},
        {"mnuFormatSpacingVerticalDecrease", true}, {"mnuFormatSpacingVerticalRemove", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.item);
        Reset();
        const QList<QPoint> before = Places();
        QAction* item = frame->MenuItem(QString::fromLatin1(each.item));
        ASSERT_TRUE(EnabledWithItsMenus(item));
        item->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(HeadlessUI().statusTexts.filter(QStringLiteral("Not available yet")).isEmpty());
        EXPECT_FALSE(frame->StatusPanel(QStringLiteral("Status"))->text().startsWith(QStringLiteral("Not available")));
        if (each.moves) {
            EXPECT_NE(Places(), before);
            EXPECT_EQ(form->lngUndoCount(), 1);
            frame->Undo();
            EXPECT_EQ(Places(), before);
        } else {
            EXPECT_EQ(Places(), before);
        }
    }
    // Align Lefts puts Orders under Customers' left edge.
    Reset();
    frame->LeftAlignSelectedObjects();
    EXPECT_EQ(Table(QStringLiteral("Orders"))->lngLeft(), Table(QStringLiteral("Customers"))->lngLeft());
}

// A double-click on a box or a key line opens its editor; while that is not
// built each says so in the same words.
TEST_F(FrameRoutingTest, ADoubleClickOnATableAViewOrAKeyLineGivesTheEditorsNote)
{
    Reset();
    CDatabaseSchema* document = form->dbsDatabaseSchema();
    // A point of the key line between Customers and Orders.
    QPoint keyPoint;
    QString name;
    int32_t lineType = 0;
    for (int32_t x = 0; x < 700 && keyPoint.isNull(); ++x)
        for (int32_t y = 0; y < 500 && keyPoint.isNull(); ++y)
            if (document->PerformForeignKeyLineHitTest(x, y, false, name, lineType))
                keyPoint = QPoint(x, y);
    ASSERT_FALSE(keyPoint.isNull());
    struct Case {
        const char* what;
        QPoint at;   // canvas point at 100 %
        const char* note;
    };
    const Case cases[] = {
        {"table", QPoint(50, 50), "Not available yet: Table"},
        {"view", QPoint(50, 270), "Not available yet: View"},
        {"key line", keyPoint, "Not available yet: Foreign Key"},
    };
    QWidget* canvas = form->picClientArea()->viewport();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Reset();
        const QPoint client = each.at - QPoint(form->hsbClientArea()->value(), form->vsbClientArea()->value());
        // The window reads where the cursor stands.
        QCursor::setPos(canvas->mapToGlobal(client));
        QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, client);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, client);
        QApplication::processEvents();
        EXPECT_EQ(HeadlessUI().statusTexts.filter(QStringLiteral("Not available yet")).join('|').toStdString(),
                  std::string(each.note));
        EXPECT_EQ(form->lngUndoCount(), 0);   // nothing changed
    }
}

TEST_F(FrameRoutingTest, CtrlWOnTheCanvasReachesInsertViewAndNoMenuKeyIsClaimedTwice)
{
    testsupport::FakeViewDialogs views;
    InstallViewDialogs(&views);
    frame->ConfigureStandardMenuOptions();
    Reset();
    g_qtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepQtWarning);
    QWidget* canvas = form->picClientArea();
    canvas->setFocus();
    QApplication::processEvents();
    // Through the window system, as a key press reaches the program.
    QTest::keyClick(frame->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    qInstallMessageHandler(previous);
    InstallViewDialogs(nullptr);
    // The view editor opened once, for a new view.
    EXPECT_EQ(views.addEditView.shown, 1);
    EXPECT_TRUE(views.addEditView.seenAdd);
    EXPECT_TRUE(g_qtWarnings.filter(QStringLiteral("Ambiguous")).isEmpty()) << g_qtWarnings.join('|').toStdString();

    // Every key of the menu bar and of the document window's own menu is
    // held by one item; the window's Close keeps Ctrl+F4.
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    QList<QAction*> items = sub->systemMenu()->actions();
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* item : menu->actions()) {
            items.append(item);
            if (item->menu())
                walk(item->menu());
        }
    };
    for (QAction* top : frame->menuBar()->actions())
        if (top->menu())
            walk(top->menu());
    QMap<QString, QStringList> holders;
    for (const QAction* item : items)
        for (const QKeySequence& key : item->shortcuts())
            holders[key.toString()].append(item->objectName().isEmpty() ? item->text() : item->objectName());
    for (auto each = holders.cbegin(); each != holders.cend(); ++each)
        EXPECT_EQ(each.value().size(), 1) << each.key().toStdString() << ": " << each.value().join(',').toStdString();
    EXPECT_EQ(holders.value(QStringLiteral("Ctrl+W")), QStringList{QStringLiteral("mnuInsertView")})
        << holders.value(QStringLiteral("Ctrl+W")).join(',').toStdString();
    EXPECT_EQ(holders.value(QStringLiteral("Ctrl+F4")).size(), 1);
}
