// The user-interface helpers that need no widgets: the screen pointer,
// letting pending events run and opening the help file.

#include "App.h"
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

TEST_F(UserInterfaceHelpers, DisplayHelpOpensTheHelpFileOrSaysItIsMissing)
{
    auto& launcher = testsupport::Launcher();
    const QString helpFile = App::JoinPath(testsupport::HomeFolder(), QStringLiteral("TBWR.chm"));
    QFile::remove(helpFile);
    App::SetHelpFile(helpFile);
    DisplayHelp(0, HelpDisplayContents);
    EXPECT_TRUE(launcher.documents.isEmpty());
    EXPECT_EQ(ui().statusTexts, QStringList{QStringLiteral("Help is not installed.")});

    ASSERT_TRUE(testsupport::WriteFile(helpFile, "help"));
    DisplayHelp(3, HelpDisplayIndex);
    DisplayHelp(0, 9);
    EXPECT_EQ(launcher.documents, (QStringList{helpFile, helpFile}));
    EXPECT_EQ(ui().statusTexts.size(), 1);
    QFile::remove(helpFile);
}

} // namespace
