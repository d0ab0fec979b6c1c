#include "IUserInterface.h"
#include "TestSupport.h"

class HeadlessUserInterfaceTest : public UiTest {};

TEST_F(HeadlessUserInterfaceTest, AnswersDefaultButtonAndRecords)
{
    struct Case { int buttons; int answer; };
    const Case cases[] = {
        {vbOKOnly | vbCritical, vbOK},
        {vbYesNo | vbQuestion, vbYes},
        {vbYesNo | vbQuestion | vbDefaultButton2, vbNo},
        {vbYesNoCancel | vbDefaultButton3, vbCancel},
        {vbOKCancel | vbDefaultButton2, vbCancel},
        {vbAbortRetryIgnore | vbDefaultButton2, vbRetry},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MsgBox(QStringLiteral("text"), c.buttons, QStringLiteral("Title")), c.answer) << c.buttons;
    ASSERT_EQ(ui().messageBoxes.size(), std::size(cases));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Title"));
}

TEST_F(HeadlessUserInterfaceTest, QueuedAnswersComeFirstAndEmptyTitleIsProductName)
{
    ui().queuedAnswers = {vbNo};
    EXPECT_EQ(MsgBox(QStringLiteral("a"), vbYesNo), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("b"), vbYesNo), vbYes);
    EXPECT_EQ(ui().messageBoxes[1].title, QStringLiteral("Tablewright"));
}

TEST_F(HeadlessUserInterfaceTest, StatusCallsGoThroughTheUserInterface)
{
    EXPECT_EQ(SetStatus(QStringLiteral("Loading")), QString());
    EXPECT_EQ(SetStatus(QStringLiteral("Restoring Schema"), true, 40), QStringLiteral("Loading"));
    SetProgress(70);
    SetStatusWithPercentage(QStringLiteral("Tables"), 1, 3);
    SetStatusWithPercentage(QStringLiteral("Empty"), 0, 0);
    EXPECT_EQ(ui().statusTexts, (QStringList{QStringLiteral("Loading"), QStringLiteral("Restoring Schema"),
                                             QStringLiteral("Tables 33%"), QStringLiteral("Empty")}));
    EXPECT_EQ(ui().progressValues, (std::vector<int32_t>{40, 70}));
    EXPECT_EQ(FormatStatusWithPercentage(QStringLiteral("Names"), 2, 3), QStringLiteral("Names 67%"));
}

TEST_F(HeadlessUserInterfaceTest, RepeatedPercentagesAreEachHeardAndTheLastTextIsKept)
{
    // The same text and percentage in a row: every call reaches the
    // interface, and the text SetStatus hands back is the one shown last,
    // also after a plain SetStatus in between and a change of text.
    SetStatusWithPercentage(QStringLiteral("Tables"), 1, 3);
    SetStatusWithPercentage(QStringLiteral("Tables"), 1, 3);
    EXPECT_EQ(SetStatus(QStringLiteral("Between")), QStringLiteral("Tables 33%"));
    SetStatusWithPercentage(QStringLiteral("Tables"), 1, 3);
    EXPECT_EQ(SetStatus(QStringLiteral("Between")), QStringLiteral("Tables 33%"));
    SetStatusWithPercentage(QStringLiteral("Tables"), 1, 3);
    SetStatusWithPercentage(QStringLiteral("Views"), 1, 3);
    SetStatusWithPercentage(QStringLiteral("Views"), 3, 3);
    EXPECT_EQ(SetStatus(QString()), QStringLiteral("Views 100%"));
    EXPECT_EQ(ui().statusTexts,
              (QStringList{QStringLiteral("Tables 33%"), QStringLiteral("Tables 33%"), QStringLiteral("Between"),
                           QStringLiteral("Tables 33%"), QStringLiteral("Between"), QStringLiteral("Tables 33%"),
                           QStringLiteral("Views 33%"), QStringLiteral("Views 100%"), QString()}));
}

TEST_F(HeadlessUserInterfaceTest, PercentageRoundsASinglePrecisionRatioHalvesAwayFromZero)
{
    // 1/8 and 5/8 are exact halves (13 and 63, not 12 and 62); 1/200 in
    // single precision lies just below one half and gives 0.
    struct Case { int32_t done; int32_t total; const char* shown; };
    const Case cases[] = {
        {1, 8, "Saving Views 13%"},  {5, 8, "Saving Views 63%"},   {3, 8, "Saving Views 38%"},
        {1, 200, "Saving Views 0%"}, {1, 3, "Saving Views 33%"},   {2, 3, "Saving Views 67%"},
        {0, 7, "Saving Views 0%"},   {7, 7, "Saving Views 100%"},  {3, 2, "Saving Views 150%"},
        {-1, 8, "Saving Views -13%"}, {4, 0, "Saving Views"},      {4, -1, "Saving Views"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatStatusWithPercentage(QStringLiteral("Saving Views"), c.done, c.total),
                  QString::fromLatin1(c.shown))
            << c.done << "/" << c.total;
}
