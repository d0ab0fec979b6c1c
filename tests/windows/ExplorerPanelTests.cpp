// The explorer panel's states, widths, pin and auto-size, and the tree's
// expand handling and keys, on a real document window.

#include "WindowTestFixture.h"
#include "modSchemaExplorerUtilities.h"
#include "modInputCodes.h"
#include "modWindows32API.h"

#include <QLabel>

#include <QTest>

using windowtest::WindowTest;

// Every test gets a fresh document window with its schema tree filled and drives the window's own
// explorer methods directly. Results are read back from the state number (0 hidden, 1 collapsed, 2
// open), the pin flag, and the width taken from the canvas. That width can differ from the stored
// panel width, so the two are checked separately.
class ExplorerPanelTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Loading fills the tree without showing the panel: the first test still finds state 1,
        // nothing shown and width 0 after this call.
        window->LoadSchemaExplorer(false);
    }
    // The width the canvas gives up, not the width the panel is drawn at: an open but unpinned
    // panel counts as 11, because it lies over the canvas.
    int32_t Width() const { return window->GetCurrentSchemaExplorerWidth(); }
    // isHidden() reports the widget's own hide flag, so a collapsed panel still counts as shown.
    bool Shown() const { return !window->picExplorer()->isHidden(); }
};

TEST_F(ExplorerPanelTest, ToggleAndPinTransitionsFromANewWindow)
{
    // A new window: collapsed and not shown, so nothing is taken.
    EXPECT_EQ(window->lngSchemaExplorerState, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Width(), 0);

    struct Step {
        const char* name;
        void (frmDatabaseSchema::*action)();
        int32_t state;
        bool pinned;
        bool shown;
        int32_t width;
    };
    // Each step starts from the state the one before it left, so rows can't be reordered or
    // removed alone. For example, "pinning a collapsed panel opens it" needs the unpin and
    // auto-hide rows above it: 2 unpinned, then 1, then 2 pinned with the width back from 11 to
    // 190.
    const Step steps[] = {
        {"first toggle shows and opens", &frmDatabaseSchema::ToggleSchemaExplorer, 2, true, true, 190},
        {"unpin keeps it open over the canvas", &frmDatabaseSchema::ToggleSchemaExplorerPin, 2, false, true, 11},
        {"auto-hide collapses it", &frmDatabaseSchema::CollapseExplorerIfNeeded, 1, false, true, 11},
        {"pinning a collapsed panel opens it", &frmDatabaseSchema::ToggleSchemaExplorerPin, 2, true, true, 190},
        {"a pinned panel never hides itself", &frmDatabaseSchema::CollapseExplorerIfNeeded, 2, true, true, 190},
        {"toggle hides", &frmDatabaseSchema::ToggleSchemaExplorer, 0, true, false, 0},
        {"pin does nothing while hidden", &frmDatabaseSchema::ToggleSchemaExplorerPin, 0, true, false, 0},
        {"hide of a hidden panel does nothing", &frmDatabaseSchema::HideSchemaExplorer, 0, true, false, 0},
        {"toggle shows again", &frmDatabaseSchema::ToggleSchemaExplorer, 2, true, true, 190},
        {"hide", &frmDatabaseSchema::HideSchemaExplorer, 0, true, false, 0},
    };
    for (const Step& step : steps) {
        (window.get()->*step.action)();
        EXPECT_EQ(window->lngSchemaExplorerState, step.state) << step.name;
        EXPECT_EQ(window->blnSchemaExplorerPinned, step.pinned) << step.name;
        EXPECT_EQ(Shown(), step.shown) << step.name;
        EXPECT_EQ(Width(), step.width) << step.name;
        // The canvas starts one pixel past the taken width: at 191 beside a pinned panel, 12 when
        // unpinned and 1 when hidden.
        EXPECT_EQ(window->picClientArea()->geometry().left(), step.width + 1) << step.name;
    }
    // The View menu's check mark followed every toggle.
    ASSERT_FALSE(mainWindow.schemaExplorerChecks.empty());
    // The walk ends on "hide", so the last recorded check is off.
    EXPECT_FALSE(mainWindow.schemaExplorerChecks.back());
}

TEST_F(ExplorerPanelTest, AutoHideOnlyWhenUnpinnedAndTheTreeLacksTheFocus)
{
    window->activateWindow();
    // Qt gives a widget the keyboard focus only in an active window; without this wait the tree
    // would not hold the focus and the first half of the test would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->ToggleSchemaExplorer();
    window->ToggleSchemaExplorerPin();   // unpinned, open
    window->tvwSchemaExplorer()->setFocus();
    QApplication::processEvents();
    // The tree has the focus, so this call must leave the panel open; the same call collapses it
    // once the canvas has the focus.
    window->CollapseExplorerIfNeeded();
    EXPECT_EQ(window->lngSchemaExplorerState, 2);
    window->picClientArea()->setFocus();
    QApplication::processEvents();
    window->CollapseExplorerIfNeeded();
    EXPECT_EQ(window->lngSchemaExplorerState, 1);
}

TEST_F(ExplorerPanelTest, AutoSizeOfAnEmptyTreeAndGripReleasesClamp)
{
    window->ToggleSchemaExplorer();
    window->tvwSchemaExplorer()->clear();
    // With no nodes to measure, the auto-size settles on 16, which is above the 11 a grip release
    // can shrink to.
    window->AutoSizeSchemaExplorer();
    EXPECT_EQ(window->lngSchemaExplorerWidth, 16);
    EXPECT_EQ(Width(), 16);

    // Grip releases at the far left and far right.
    QWidget* grip = window->picExplorerSizingBar();
    struct Release {
        float x;
        int32_t expected;
    };
    // The releases lie far outside the window so that each hits a limit: 11 on the left, and on
    // the right the window's width less 190, so 610 in a window 800 wide.
    for (const Release& release : {Release{-5000.0F, 11}, Release{5000.0F, window->width() - 190}}) {
        // Each release needs its own press: the press sets mouse state 32 and the release puts it
        // back to 0.
        window->picExplorerSizingBar_MouseDown(vbLeftButton, 0, 1.0F, 1.0F);
        EXPECT_EQ(window->lngMouseState, 32);
        window->picExplorerSizingBar_MouseUp(vbLeftButton, 0, release.x, 1.0F);
        EXPECT_EQ(window->lngMouseState, 0);
        EXPECT_EQ(window->lngSchemaExplorerWidth, release.expected);
        EXPECT_EQ(Width(), release.expected);
    }
    EXPECT_NE(grip, nullptr);
    // In between, the drag line's right edge (3 pixels past the point) is the new width.
    window->picExplorerSizingBar_MouseDown(vbLeftButton, 0, 1.0F, 1.0F);
    // Worked out before the release, since the release moves the grip. The mouse x counts from the
    // grip's left edge, so a grip at 600 released at -200 gives 600 - 200 + 3 = 403.
    const int32_t expected = grip->x() - 200 + 3;
    window->picExplorerSizingBar_MouseUp(vbLeftButton, 0, -200.0F, 1.0F);
    EXPECT_EQ(window->lngSchemaExplorerWidth, expected);
    EXPECT_EQ(Width(), expected);

    // A drag the window cancels leaves the width as it was.
    const int32_t before = window->lngSchemaExplorerWidth;
    window->picExplorerSizingBar_MouseDown(vbLeftButton, 0, 1.0F, 1.0F);
    // Cancelling ends the drag without a release, so the mouse state returns to 0 but no new width
    // is stored.
    window->CancelMouseEvents();
    EXPECT_EQ(window->lngMouseState, 0);
    EXPECT_EQ(window->lngSchemaExplorerWidth, before);
}

TEST_F(ExplorerPanelTest, ThePinShowsItsPictureAndTip)
{
    window->ToggleSchemaExplorer();
    auto* pin = window->findChild<QLabel*>(QStringLiteral("imgPin"));
    ASSERT_NE(pin, nullptr);
    // The label keeps its picture's name in a property, so the test needn't compare pixels. The
    // picture names the present state, while the tip names what a click would do.
    EXPECT_EQ(pin->property("picture").toString(), QStringLiteral("Pinned"));
    EXPECT_EQ(pin->toolTip(), QStringLiteral("Un-Pin Schema Explorer"));
    window->ToggleSchemaExplorerPin();
    EXPECT_EQ(pin->property("picture").toString(), QStringLiteral("UnPinned"));
    EXPECT_EQ(pin->toolTip(), QStringLiteral("Pin Schema Explorer"));
}

TEST_F(ExplorerPanelTest, CollapseAndExpandAllNodes)
{
    window->ToggleSchemaExplorer();
    CTreeView* tree = window->tvwSchemaExplorer();
    // Expanding first makes the later check meaningful: the node must be seen open before it is
    // seen closed.
    window->ExpandSchemaExplorerNodes();
    EXPECT_TRUE(tree->NodeByKey(QStringLiteral("Scripts"))->isExpanded());
    window->CollapseSchemaExplorerNodes();
    EXPECT_FALSE(tree->NodeByKey(QStringLiteral("Scripts"))->isExpanded());
}

TEST_F(ExplorerPanelTest, ThePanelDrawsItsEdgeBandsAndGripLine)
{
    window->ToggleSchemaExplorer();
    QApplication::processEvents();
    QWidget* panel = window->picExplorer();
    // The checks below index this image with widget coordinates, which match its pixels at a
    // device pixel ratio of 1.
    const QImage image = panel->grab().toImage();
    const QPalette palette = panel->palette();
    // The raised edge: light on the top-left, dark on the bottom-right.
    EXPECT_NE(image.pixelColor(0, panel->height() / 2), palette.color(QPalette::Window));
    // Header and footer bands hold dark text pixels somewhere.
    auto darkIn = [&](const QRect& band) {
        // QRect's bottom() and right() are the last row and column inside it, hence <=: the header
        // band at 2, 18 high, covers rows 2 to 19.
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 60)
                    return true;
        return false;
    };
    EXPECT_TRUE(darkIn(QRect(4, 2, 80, 18)));
    EXPECT_TRUE(darkIn(QRect(4, panel->height() - 20, 80, 16)));
    // The grip strip's last column is black.
    QWidget* grip = window->picExplorerSizingBar();
    const QImage strip = grip->grab().toImage();
    EXPECT_EQ(strip.pixelColor(grip->width() - 1, grip->height() / 3), QColor(Qt::black));
}

TEST_F(ExplorerPanelTest, HoveringTheGripOpensACollapsedPanelAndADoubleClickAutoSizes)
{
    window->ToggleSchemaExplorer();
    window->ToggleSchemaExplorerPin();
    // Collapses directly, so unlike CollapseExplorerIfNeeded the outcome doesn't hang on where the
    // focus is.
    window->CollapseExplorer();
    ASSERT_EQ(window->lngSchemaExplorerState, 1);
    window->picExplorerSizingBar_MouseMove(3.0F);
    EXPECT_EQ(window->lngSchemaExplorerState, 2);
    window->tvwSchemaExplorer()->clear();
    QTest::mouseDClick(window->picExplorerSizingBar(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 40));
    // The emptied tree gives the same 16 as a direct AutoSizeSchemaExplorer call. The stored width
    // is read because the panel is unpinned here, where Width() stays at 11.
    EXPECT_EQ(window->lngSchemaExplorerWidth, 16);
}
