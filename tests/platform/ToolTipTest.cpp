// Tooltips on real widgets: the text and title rules, tracking tips shown
// at control points written back as global ones, a click or the close
// button hides them, standard tips follow the mouse resting and leaving.

#include "CToolTip.h"

#include "TestSupport.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Checks tooltips against a real, exposed control and looks inside the tip's window by the object
// names of its labels and close button. SetUp shows the control first, because a tip is built for
// a control and placed from its coordinates. Tips with custom tracking are driven by calls to Show
// and hidden by a click, the close button or their visible time, while standard tips follow enter
// and leave events sent to the control. Tests ask for the tip's window afresh, since a changed
// text may rebuild it.
class ToolTipTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        control.setGeometry(300, 400, 120, 30);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    }
    // Call this only once the tip is built and has the named label; neither pointer is tested.
    static QString Shown(const CToolTip& tip, const char* label)
    {
        return tip.TipWindow()->findChild<QLabel*>(QLatin1String(label))->text();
    }
    QWidget control;
};

TEST_F(ToolTipTest, TextAndTitleRules)
{
    CToolTip tip;
    tip.setStrTipTitle(QStringLiteral("Caps Lock"));   // no control known: nothing made
    EXPECT_EQ(tip.TipWindow(), nullptr);
    tip.CreateToolTip(nullptr);
    EXPECT_EQ(tip.TipWindow(), nullptr);

    tip.setStrTipText(QStringLiteral("a\tb"));
    // A tab is stored as five spaces, which is why setting the spaced text further down counts as
    // no change.
    EXPECT_EQ(tip.strTipText(), QStringLiteral("a     b"));
    tip.CreateToolTip(&control);
    const QWidget* built = tip.TipWindow();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(Shown(tip, "lblTitle"), QStringLiteral("Caps Lock"));
    tip.setStrTipText(QStringLiteral("a     b"));   // the same after tabs: not rebuilt
    EXPECT_EQ(tip.TipWindow(), built);
    tip.setStrTipText(QStringLiteral("first line\r\nsecond line"));
    EXPECT_NE(tip.TipWindow(), nullptr);
    // The carriage return is dropped, leaving a single line feed between the lines.
    EXPECT_EQ(Shown(tip, "lblText"), QStringLiteral("first line\nsecond line"));
    EXPECT_FALSE(tip.TipWindow()->findChild<QLabel*>(QStringLiteral("lblText"))->wordWrap());
    EXPECT_EQ(tip.TipWindow()->focusPolicy(), Qt::NoFocus);

    // Colours: 0 keeps the palette's; a colour is applied at once.
    const QColor paletteBack = tip.TipWindow()->palette().color(QPalette::ToolTipBase);
    // Red sits in the lowest byte, so 0x0000FF comes out as QColor(255, 0, 0) and not as blue.
    tip.setLngBackColor(0x0000FF);
    EXPECT_EQ(tip.TipWindow()->palette().color(QPalette::ToolTipBase), QColor(255, 0, 0));
    tip.setLngBackColor(0);
    EXPECT_EQ(tip.TipWindow()->palette().color(QPalette::ToolTipBase), paletteBack);

    tip.Destroy();
    // A second Destroy finds nothing left and must do no harm.
    tip.Destroy();
    EXPECT_EQ(tip.TipWindow(), nullptr);
    EXPECT_EQ(tip.Control(), &control);   // kept: a new text builds the tip again
    tip.setStrTipText(QStringLiteral("again"));
    EXPECT_NE(tip.TipWindow(), nullptr);

    struct Width { QString text; int32_t width; };
    // The line feed counts with the line after it: "ab\r\ncdef" gives 5 for "\ncdef", not 4. When
    // no line holds a character the result is -1, not 0.
    for (const Width& w : {Width{QStringLiteral("ab\r\ncdef"), 5}, Width{QString(), -1},
                           Width{QStringLiteral("\r\r"), -1}, Width{QStringLiteral("abc"), 3}})
        EXPECT_EQ(CToolTip::GetLongestLineWidth(w.text), w.width) << w.text.toStdString();
}

TEST_F(ToolTipTest, TrackingBalloonShowsAtControlPointsAndHidesOnAClick)
{
    CToolTip tip;
    tip.setBlnCustomTracking(true);
    tip.setEnuIcon(TTI_WARNING);
    tip.setEnuStyle(1);
    tip.setStrTipTitle(QStringLiteral("Caps Lock is On"));
    tip.setStrTipText(QStringLiteral("Having Caps Lock on may cause you to enter your password incorrectly."));
    tip.CreateToolTip(&control);
    ASSERT_NE(tip.TipWindow(), nullptr);
    EXPECT_NE(tip.TipWindow()->findChild<QToolButton*>(QStringLiteral("cmdClose")), nullptr);
    EXPECT_FALSE(tip.TipWindow()->isVisible());

    // Standard-looking pointer movement does not show a tracking tip.
    QTest::mouseMove(&control, QPoint(5, 5));
    QTest::qWait(20);
    EXPECT_FALSE(tip.TipWindow()->isVisible());

    // Show takes these by reference and overwrites them with the global point, so they must be
    // variables and be set again before a new control point is given.
    int x = 10;
    int y = 20;
    const QPoint expected = control.mapToGlobal(QPoint(10, 20));
    tip.Show(x, y);
    EXPECT_EQ(QPoint(x, y), expected);
    EXPECT_TRUE(tip.TipWindow()->isVisible());
    EXPECT_EQ(tip.TipWindow()->pos(), expected);
    QTest::mouseClick(tip.TipWindow(), Qt::LeftButton);
    EXPECT_FALSE(tip.TipWindow()->isVisible());

    x = 0;
    y = 30;
    tip.Show(x, y);
    tip.TipWindow()->findChild<QToolButton*>(QStringLiteral("cmdClose"))->click();
    EXPECT_FALSE(tip.TipWindow()->isVisible());

    tip.setLngVisibleTime(30);
    // x and y hold global values by now and are taken as a control point again; only the tip's
    // hiding by itself is tested here.
    tip.Show(x, y);
    QTRY_VERIFY(!tip.TipWindow()->isVisible());

    // A plain box with tracking has no close button.
    CToolTip plain;
    plain.setBlnCustomTracking(true);
    plain.setStrTipText(QStringLiteral("tip"));
    plain.CreateToolTip(&control);
    EXPECT_EQ(plain.TipWindow()->findChild<QToolButton*>(QStringLiteral("cmdClose")), nullptr);
}

TEST_F(ToolTipTest, AStandardTipFollowsTheMouseRestingAndLeaving)
{
    CToolTip tip;
    tip.setLngDelayTime(10);
    tip.setStrTipText(QStringLiteral("Orders"));
    tip.CreateToolTip(&control);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&control, &enter);
    // Entering only starts the delay. The tip can appear no earlier than when the event loop runs
    // again.
    EXPECT_FALSE(tip.TipWindow()->isVisible());
    QTRY_VERIFY(tip.TipWindow()->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&control, &leave);
    EXPECT_FALSE(tip.TipWindow()->isVisible());

    // Changed on a tip already built; no leave event is sent this time, so the visible time alone
    // must hide it.
    tip.setLngVisibleTime(20);
    QCoreApplication::sendEvent(&control, &enter);
    QTRY_VERIFY(tip.TipWindow()->isVisible());
    QTRY_VERIFY(!tip.TipWindow()->isVisible());
}

TEST_F(ToolTipTest, ATipWithoutTextNeverShows)
{
    CToolTip tip;
    tip.setLngDelayTime(1);
    tip.setEnuStyle(1);
    tip.setStrTipTitle(QStringLiteral("Description"));
    tip.CreateToolTip(&control);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&control, &enter);
    // Much longer than the delay of 1, so a tip that did appear would be caught.
    QTest::qWait(30);
    EXPECT_FALSE(tip.TipWindow()->isVisible());
    int x = 0;
    int y = 0;
    // A direct Show is refused as well; a title alone is not enough.
    tip.Show(x, y);
    EXPECT_FALSE(tip.TipWindow()->isVisible());
}

} // namespace
