// The user-interface helpers that need no widgets: the screen pointer,
// letting pending events run and opening the help file.

#include "App.h"
#include "IHelpViewer.h"
#include "modUtilities.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

class UserInterfaceHelpers : public UiTest {
protected:
    void TearDown() override { App::SetHelpFile(QString()); }
};

TEST_F(UserInterfaceHelpers, SetScreenMousePointerReturnsThePreviousPointer)
{
    EXPECT_EQ(SetScreenMousePointer(vbHourglass), vbDefault);
    EXPECT_EQ(ui().mousePointer, vbHourglass);
    EXPECT_EQ(SetScreenMousePointer(vbDefault), vbHourglass);
    EXPECT_EQ(ui().mousePointer, vbDefault);
}

TEST_F(UserInterfaceHelpers, CatchUpProcessesEventsOnMultiplesOfTheInterval)
{
    struct Case { int32_t counter; int32_t interval; bool processes; };
    const Case cases[] = {
        {0, 25, true}, {25, 25, true}, {50, 25, true}, {1, 25, false}, {24, 25, false},
        {7, 1, true}, {0, 1, true}, {200, 100, true}, {199, 100, false}, {10, 5, true},
    };
    for (const Case& c : cases) {
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        CatchUp(c.counter, c.interval);
        EXPECT_EQ(ran, c.processes) << c.counter << " / " << c.interval;
        QCoreApplication::processEvents();   // drain before the next case
        EXPECT_TRUE(ran);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());

    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    CatchUp(5, 0);
    EXPECT_FALSE(ran);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modUtilities::CatchUp().  Error#11: ")));
    QCoreApplication::processEvents();
}

// Yields from inside quick loops run the event loop at most once per
// interval: the first after a quiet interval runs it, those within the
// interval of the last run do not, and a clock that went back runs it.
TEST_F(UserInterfaceHelpers, PendingEventsRunAtMostOncePerInterval)
{
    struct Case { int64_t now; bool due; int64_t lastRunAfter; };
    int64_t lastRun = -1;
    const Case cases[] = {
        {1000, true, 1000},
        {1000, false, 1000},
        {1000 + PendingEventsInterval - 1, false, 1000},
        {1000 + PendingEventsInterval, true, 1000 + PendingEventsInterval},
        {5000, true, 5000},
        {4000, true, 4000},
        {4001, false, 4000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PendingEventsDue(c.now, lastRun), c.due) << c.now;
        EXPECT_EQ(lastRun, c.lastRunAfter) << c.now;
    }

    // Through the installed interface: a step of 0 is reported as CatchUp
    // reports it, under its own name, and nothing runs.
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    CatchUpAtMostEvery(5, 0);
    EXPECT_FALSE(ran);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modUtilities::CatchUpAtMostEvery().  Error#11: ")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST_F(UserInterfaceHelpers, DisplayHelpHandsTheViewerTheHelpFileOfTheMomentOrSaysHelpIsMissing)
{
    // The headless viewer answers that it has no book: the status bar says
    // so. The help-file path is read at every call.
    auto& viewer = DefaultHelpViewer();
    viewer.Clear();
    const QString first = App::JoinPath(testsupport::HomeFolder(), QStringLiteral("help/TablewrightHelp.xml"));
    const QString second = App::JoinPath(testsupport::HomeFolder(), QStringLiteral("other/Book.xml"));
    App::SetHelpFile(first);
    DisplayHelp(0, HelpDisplayContents);
    DisplayHelp(3, HelpDisplayIndex);
    App::SetHelpFile(second);
    DisplayFormHelp(QStringLiteral("frmAddEditTable"));
    ASSERT_EQ(viewer.requests.size(), 3u);
    const HeadlessHelpViewer::Request expected[] = {
        {first, 0, HelpDisplayContents, QString()},
        {first, 3, HelpDisplayIndex, QString()},
        {second, 0, 0, QStringLiteral("frmAddEditTable")},
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(viewer.requests[i].bookFile, expected[i].bookFile) << i;
        EXPECT_EQ(viewer.requests[i].contextNumber, expected[i].contextNumber) << i;
        EXPECT_EQ(viewer.requests[i].helpCommand, expected[i].helpCommand) << i;
        EXPECT_EQ(viewer.requests[i].formName, expected[i].formName) << i;
    }
    EXPECT_EQ(ui().statusTexts, QStringList(3, QStringLiteral("Help is not installed.")));
    viewer.Clear();
}

} // namespace
