// Window and shell helpers: redraw freeze, cursor clip, desktop union,
// minimum sizes, menus, scroll positions, status-bar panels and the trash.

#include "modGraphicsValues.h"
#include "modWindows32API.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Checks helpers that act on Qt widgets by calling them and then reading the widgets' own state:
// geometry, signals, actions, scroll values and pixels. Tests that depend on layout show the
// window and process events first, since sizes and scroll ranges are settled only then. Some state
// outlives a single widget: the cursor clip is lifted after each test, and the trash test swaps an
// environment variable and puts it back. Modal folder dialogs are answered by a timer queued
// before the blocking call.
class WindowHelpersTest : public UiTest {
protected:
    // Runs even when a fatal assertion ends the test early, so a clip does not carry over into the
    // next test.
    void TearDown() override { UnClipMouseCursor(); }
};

TEST_F(WindowHelpersTest, FreezeNestsAndKeepsTextEditSignalsBack)
{
    QPlainTextEdit edit;
    QSignalSpy changed(&edit, &QPlainTextEdit::textChanged);
    EndUpdate(&edit);   // never frozen: thawed, depth 0
    EXPECT_TRUE(edit.updatesEnabled());
    EXPECT_EQ(UpdateDepth(&edit), 0);

    BeginUpdate(&edit);
    BeginUpdate(&edit);
    edit.setPlainText(QStringLiteral("frozen"));
    EndUpdate(&edit);
    // Two BeginUpdate calls gave depth 2, so one EndUpdate leaves depth 1 and the widget still
    // frozen.
    EXPECT_FALSE(edit.updatesEnabled());
    EXPECT_EQ(UpdateDepth(&edit), 1);
    EXPECT_EQ(changed.count(), 0);
    EndUpdate(&edit);
    EXPECT_TRUE(edit.updatesEnabled());
    EXPECT_EQ(UpdateDepth(&edit), 0);
    edit.setPlainText(QStringLiteral("live"));
    // The count is 1, not 2: the change made while frozen is dropped, not delivered late at the
    // thaw.
    EXPECT_EQ(changed.count(), 1);

    // A force thaws at once; a later EndUpdate stays at 0.
    BeginUpdate(&edit);
    BeginUpdate(&edit);
    // Goes from depth 2 straight to 0 instead of down to 1.
    EndUpdate(&edit, true);
    EXPECT_TRUE(edit.updatesEnabled());
    EndUpdate(&edit);
    EXPECT_EQ(UpdateDepth(&edit), 0);

    // Signals blocked before the freeze stay blocked after it.
    edit.blockSignals(true);
    BeginUpdate(&edit);
    EndUpdate(&edit);
    EXPECT_TRUE(edit.signalsBlocked());
    edit.blockSignals(false);

    // A plain widget only stops painting; null is left alone.
    QListWidget list;
    BeginUpdate(&list);
    EXPECT_FALSE(list.updatesEnabled());
    EXPECT_FALSE(list.signalsBlocked());
    EndUpdate(&list);
    BeginUpdate(nullptr);
    EndUpdate(nullptr);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(WindowHelpersTest, DesktopUnionAndCursorClipClamp)
{
    struct Case { std::vector<udtRectangle> screens; udtRectangle region; };
    // The union takes the smallest left and top and the largest right and bottom. In the first
    // case a second screen lies to the left, so left is min(0, -1280) = -1280 and bottom is
    // max(1080, 1024) = 1080. With no screens the result is the empty rectangle at the origin.
    const Case cases[] = {
        {{{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}}, {-1280, 0, 1920, 1080}},
        {{{100, 100, 200, 200}}, {0, 0, 200, 200}},          // the union holds the origin
        {{}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopRegionOf(c.screens), c.region);

    QWidget window;
    window.setGeometry(300, 400, 200, 100);
    window.show();
    udtRectangle rectangle{50, 40, 10, 20};   // right-to-left, bottom-to-top
    // The rectangle is both input and output: its edges are put in order, then moved to screen
    // coordinates. Left 50 and right 10 become origin.x() + 10 and origin.x() + 50.
    ClipMouseCursor(&window, rectangle);
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(rectangle, (udtRectangle{origin.x() + 10, origin.y() + 20, origin.x() + 50, origin.y() + 40}));
    // Read back relative to the window, so the screen origin drops out again.
    EXPECT_EQ(GetMouseCursorClip(&window), (udtRectangle{10, 20, 50, 40}));
    struct Clamp { QPoint in; QPoint out; };
    // The right and bottom edges lie outside the clip: a point at (80, 80) is pulled to (49, 39),
    // not (50, 40). A point inside, such as (30, 30), is unchanged.
    for (const Clamp& c : {Clamp{{0, 0}, {10, 20}}, Clamp{{30, 30}, {30, 30}}, Clamp{{80, 80}, {49, 39}}}) {
        EXPECT_EQ(ClampToMouseCursorClip(window.mapToGlobal(c.in)), window.mapToGlobal(c.out));
    }
    UnClipMouseCursor();
    const udtRectangle desktop = GetDesktopRegion();
    const QPoint topLeft = window.mapToGlobal(QPoint(0, 0));
    // With no clip set the whole desktop is returned, in window coordinates. A client area
    // starting at x = 300 on a desktop starting at 0 gives left = -300.
    const udtRectangle free = GetMouseCursorClip(&window);
    EXPECT_EQ(free.left, desktop.left - topLeft.x());
    EXPECT_EQ(free.right, desktop.right - topLeft.x());
}

TEST_F(WindowHelpersTest, MinimumSizesMenusAndScrollPositions)
{
    QWidget window;
    // The height comes first and the width second, the reverse of QSize: 4900 twips is the minimum
    // height and 8000 the minimum width. Each is converted with the scale of its own axis.
    EXPECT_EQ(HandleGetMinMaxInfoEvent(&window, 4900, 8000), 0);
    EXPECT_EQ(window.minimumSize(),
              QSize(TwipsToPixels(8000, TwipsPerPixelX()), TwipsToPixels(4900, TwipsPerPixelY())));

    QMenu menu;
    QPixmap red(8, 8);
    red.fill(Qt::red);
    const ImageList images{{QStringLiteral("copy"), QIcon(red)}};
    // The three flags are separator, enabled and checked, in that order. Each item passes the same
    // picture key, so any difference in icons comes from the flags alone.
    AppendTextMenu(&menu, 7, false, true, false, QStringLiteral("&Copy"), &images, QStringLiteral("copy"));
    AppendTextMenu(&menu, 8, false, false, true, QStringLiteral("&Paste"), &images, QStringLiteral("copy"));
    // The separator flag wins over the text, the check mark and the picture.
    AppendTextMenu(&menu, 9, true, true, true, QStringLiteral("ignored"), &images, QStringLiteral("copy"));
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&Copy"));
    // The menu id travels in the action's data.
    EXPECT_EQ(actions[0]->data().toInt(), 7);
    EXPECT_FALSE(actions[0]->icon().isNull());
    EXPECT_FALSE(actions[0]->isChecked());
    EXPECT_TRUE(actions[1]->isChecked());
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[1]->icon().isNull());   // checked: no picture
    EXPECT_TRUE(actions[2]->isSeparator());
    struct Flag { bool enabled; int32_t flag; };
    for (const Flag& f : {Flag{true, 0}, Flag{false, 3}})
        EXPECT_EQ(BuildEnabledDisabledMenuFlag(f.enabled), f.flag);

    QListWidget list;
    for (int row = 0; row < 100; ++row)
        list.addItem(QString::number(row));
    list.resize(200, 100);
    list.show();
    // Lets the list lay out its 100 rows; the scroll range asserted below depends on that.
    QCoreApplication::processEvents();
    // The second argument true selects the vertical bar, here and in the two calls below.
    EXPECT_TRUE(WindowHasScrollbar(&list, true));
    udtScrollInfo info = GetControlScrollbarInfo(&list, true);
    EXPECT_EQ(info.cbSize, 24);
    EXPECT_EQ(info.fMask, SIF_ALL);
    EXPECT_GT(info.nMax, 0);
    info.nPos = 40;
    // Cleared so that the check after the call proves the helper fills in the size itself, in the
    // caller's structure.
    info.cbSize = 0;
    info.fMask = SIF_POS;
    SetControlScrollbarInfo(&list, true, info);
    EXPECT_EQ(info.cbSize, 24);
    EXPECT_EQ(list.verticalScrollBar()->value(), 40);
    info.nPos = 10;
    info.fMask = 0x3;   // no position bit: nothing moves
    SetControlScrollbarInfo(&list, true, info);
    EXPECT_EQ(list.verticalScrollBar()->value(), 40);
}

TEST_F(WindowHelpersTest, StatusbarPanelsStillPicturesAndActivation)
{
    QWidget window;
    auto* statusBar = new QStatusBar(&window);
    statusBar->setGeometry(0, 0, 400, 24);
    auto* first = new QLabel(QStringLiteral("first"));
    auto* second = new QLabel(QStringLiteral("second"));
    statusBar->addWidget(first, 1);
    statusBar->addWidget(second, 1);
    window.show();
    // The panels get their final geometry from the status bar's layout, so it has to run before
    // positions are compared.
    QCoreApplication::processEvents();
    QWidget holder;
    // Created under holder, but the attach call reparents it, so from then on it is destroyed
    // along with the status bar.
    auto* progress = new QWidget(&holder);
    EXPECT_EQ(AttachWindowToStatusbar(statusBar, nullptr, 0), nullptr);
    // Panels count from 0, so 1 is the second label. The return value is the previous parent,
    // which a caller could use to put the widget back.
    EXPECT_EQ(AttachWindowToStatusbar(statusBar, progress, 1), &holder);
    EXPECT_EQ(progress->parentWidget(), statusBar);
    // One pixel is left free above and below: a panel at y = 2 with height 20 gives y = 3 and
    // height 18.
    EXPECT_EQ(progress->geometry(), second->geometry().adjusted(0, 1, 0, -1));
    statusBar->resize(600, 24);
    // No second attach call is made: the widget has to follow its panel when the bar's layout
    // changes.
    QCoreApplication::processEvents();
    EXPECT_EQ(progress->geometry(), second->geometry().adjusted(0, 1, 0, -1));
    // Attached again, it follows only its new panel; its other children stay.
    auto* inside = new QWidget(progress);
    // The previous parent is now the status bar itself, set by the first attach.
    EXPECT_EQ(AttachWindowToStatusbar(statusBar, progress, 0), statusBar);
    EXPECT_EQ(inside->parentWidget(), progress);
    statusBar->resize(500, 24);
    QCoreApplication::processEvents();
    EXPECT_EQ(progress->geometry(), first->geometry().adjusted(0, 1, 0, -1));

    QLabel label(QStringLiteral("still"));
    label.setAutoFillBackground(true);
    label.setPalette(QPalette(Qt::green));
    label.resize(30, 20);
    label.show();
    QImage target(60, 40, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&target);
        FreezeSchemaExplorerDisplay(&label, &painter, true, false);
    }
    EXPECT_FALSE(label.isVisible());
    // The label is 30 by 20, so (29, 19) is its last pixel and must carry its picture, while (31,
    // 21) lies outside and stays white.
    EXPECT_NE(target.pixelColor(29, 19), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(31, 21), QColor(Qt::white));

    window.showMinimized();
    ActivateWindow(&window, false, false);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowHelpersTest, RecycleFileIntoATemporaryTrash)
{
    QTemporaryDir home;
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    QDir(home.path()).mkpath(QStringLiteral("data"));
    // The desktop trash lies in the Trash folder under this directory, so the test leaves the
    // user's real trash alone. The file to delete is in the same temporary folder, hence on the
    // same file system.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    const QString path = home.filePath(QStringLiteral("old.xnc"));
    ASSERT_TRUE(testsupport::WriteFile(path, "x"));

    EXPECT_FALSE(RecycleFile(home.filePath(QStringLiteral("missing.xnc")), false));
    // Answers the confirmation that the true argument asks for. The single box counted below also
    // shows that the missing file raised none.
    ui().queuedAnswers = {vbNo};
    EXPECT_FALSE(RecycleFile(path, true));
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Move \"old.xnc\" to the trash?"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Delete File"));
    EXPECT_TRUE(RecycleFile(path, false));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("data/Trash/files"))).isEmpty());

    // qgetenv returns an empty array for an unset variable, so an empty value is restored by
    // unsetting it.
    if (savedDataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
}

TEST_F(WindowHelpersTest, BrowseForFolderCancelledGivesEmpty)
{
    QTemporaryDir folder;
    // BrowseForFolder blocks until its dialog closes, so the rejection is queued first and runs in
    // the dialog's event loop. It finds the dialog as a Qt widget.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
    });
    EXPECT_EQ(BrowseForFolder(nullptr, QStringLiteral("Output Folder"), folder.path(), true), QString());
    // accept() is protected in QFileDialog but public in QDialog, hence the cast; being virtual,
    // the file dialog's version still runs. With nothing else picked, the start folder is the
    // answer.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                static_cast<QDialog*>(dialog)->accept();
    });
    // Compared as QDir objects, so a mere difference in spelling, such as a trailing slash, does
    // not matter.
    EXPECT_EQ(QDir(BrowseForFolder(nullptr, QStringLiteral("Output Folder"), folder.path(), true)),
              QDir(folder.path()));
}

} // namespace
