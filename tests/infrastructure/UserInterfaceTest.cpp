#include "IUserInterface.h"
#include "TestSupport.h"

#include <cmath>
#include <utility>
#include <vector>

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

namespace {

// An interface that, while it shows a text, lets other work ask for and
// show texts with percentages (as one that runs pending events may), and
// then looks at the text it was given again.
class NestingStatusInterface : public HeadlessUserInterface {
public:
    void SetStatus(const QString& text, bool setProgress, int32_t progress) override
    {
        const QString before = text;
        if (nestedCalls-- > 0) {
            SetStatusWithPercentage(QStringLiteral("Inner"), 1, 4);
            formatted << FormatStatusWithPercentage(QStringLiteral("Formatted"), 3, 4);
            SetStatusWithPercentage(QStringLiteral("Inner"), 2, 4);
        }
        // The text given is the same text after the work in between.
        heldAfter << (text == before ? text : QStringLiteral("changed: ") + text);
        HeadlessUserInterface::SetStatus(text, setProgress, progress);
    }
    int nestedCalls = 1;
    QStringList heldAfter;
    QStringList formatted;
};

} // namespace

TEST_F(HeadlessUserInterfaceTest, TextsMadeWhileOneIsShownLeaveItAsItIs)
{
    NestingStatusInterface nesting;
    InstallUserInterface(&nesting);
    SetStatusWithPercentage(QStringLiteral("Outer"), 1, 2);
    SetStatusWithPercentage(QStringLiteral("Outer"), 1, 2);
    SetStatusWithPercentage(QStringLiteral("Inner"), 2, 4);
    InstallUserInterface(nullptr);
    EXPECT_EQ(nesting.heldAfter,
              (QStringList{QStringLiteral("Inner 25%"), QStringLiteral("Inner 50%"), QStringLiteral("Outer 50%"),
                           QStringLiteral("Outer 50%"), QStringLiteral("Inner 50%")}));
    EXPECT_EQ(nesting.statusTexts, nesting.heldAfter);
    EXPECT_EQ(nesting.formatted, QStringList{QStringLiteral("Formatted 75%")});
    // The text kept as the status bar's is the one shown last.
    EXPECT_EQ(SetStatus(QString()), QStringLiteral("Inner 50%"));
}

TEST_F(HeadlessUserInterfaceTest, PercentagesAreTheRoundedSinglePrecisionRatioForEveryCount)
{
    // Every done / total up to 256, and a few large counts, against the
    // single-precision ratio rounded halves away from zero.
    const auto expected = [](int32_t done, int32_t total) {
        const double percent = std::round(double(float(done) / float(total)) * 100.0);
        return QStringLiteral("Reading ") + QString::number(qint64(percent)) + QStringLiteral("%");
    };
    for (int32_t total = 1; total <= 256; ++total) {
        for (int32_t done = 0; done <= total; ++done)
            ASSERT_EQ(FormatStatusWithPercentage(QStringLiteral("Reading"), done, total), expected(done, total))
                << done << "/" << total;
    }
    const int32_t large[][2] = {{1, 2147483647}, {2147483647, 2147483647}, {2147483647, 1}, {1073741823, 2147483646},
                                {16777217, 33554432}, {-7, 3}, {-2147483647, 2}};
    for (const auto& [done, total] : large)
        EXPECT_EQ(FormatStatusWithPercentage(QStringLiteral("Reading"), done, total), expected(done, total))
            << done << "/" << total;
}

namespace {

// One step of a percentage loop: a count shown through the loop's object,
// or other status work in between.
struct PercentageStep {
    enum Kind { Count, OtherText, OtherFormat, Plain } kind;
    int32_t value;
};

// What the interface hears, and what SetStatus hands back at the end, when
// the steps run through PercentageStatus or through SetStatusWithPercentage.
std::pair<QStringList, QString> RunPercentageSteps(HeadlessUserInterface& ui, const QString& text, int32_t total,
                                                   const std::vector<PercentageStep>& steps, bool throughObject)
{
    ui.Clear();
    QStringList formatted;
    {
        PercentageStatus status(text, total);
        for (const PercentageStep& step : steps) {
            switch (step.kind) {
            case PercentageStep::Count:
                if (throughObject)
                    status.Show(step.value);
                else
                    SetStatusWithPercentage(text, step.value, total);
                break;
            case PercentageStep::OtherText:
                SetStatusWithPercentage(QStringLiteral("Other"), step.value, 4);
                break;
            case PercentageStep::OtherFormat:
                // The same text at another percentage, made and not shown.
                formatted << FormatStatusWithPercentage(text, step.value, total);
                break;
            case PercentageStep::Plain:
                SetStatus(QStringLiteral("Between"));
                break;
            }
        }
    }
    QStringList heard = ui.statusTexts + formatted;
    return {heard, SetStatus(QString())};
}

} // namespace

TEST_F(HeadlessUserInterfaceTest, PercentageLoopShowsWhatEachCallWouldShow)
{
    // Counts going up, repeated, going back, past the total, with other
    // texts, other percentages of the same text and plain texts in between.
    using S = PercentageStep;
    std::vector<S> upTo200;
    for (int32_t k = 1; k <= 200; ++k)
        upTo200.push_back({S::Count, k});
    struct Case { int32_t total; std::vector<S> steps; };
    const Case cases[] = {
        {3, {{S::Count, 0}, {S::Count, 1}, {S::Count, 1}, {S::Count, 2}, {S::Count, 3}, {S::Count, 4}}},
        {200, upTo200},
        {8, {{S::Count, 1}, {S::Count, 5}, {S::Count, 1}, {S::Count, -1}, {S::Count, -1}}},
        {4, {{S::Count, 1}, {S::OtherText, 1}, {S::Count, 1}, {S::OtherFormat, 3}, {S::Count, 1},
             {S::Plain, 0}, {S::Count, 1}, {S::Count, 2}, {S::OtherText, 2}, {S::OtherFormat, 2}, {S::Count, 2}}},
        {0, {{S::Count, 1}, {S::Count, 1}, {S::OtherText, 2}, {S::Count, 2}}},
        {-1, {{S::Count, 1}, {S::Plain, 0}, {S::Count, 3}}},
    };
    const QString text = QStringLiteral("Now Loading: x - Indexes");
    for (const Case& c : cases) {
        const auto plain = RunPercentageSteps(ui(), text, c.total, c.steps, false);
        const auto looped = RunPercentageSteps(ui(), text, c.total, c.steps, true);
        EXPECT_EQ(looped.first, plain.first) << "total " << c.total;
        EXPECT_EQ(looped.second, plain.second) << "total " << c.total;
    }
}

TEST_F(HeadlessUserInterfaceTest, PercentageLoopKeepsItsTextWhileOtherWorkShowsTexts)
{
    // The interface lets other work show and make percentage texts while it
    // shows the loop's: the loop's text is the same afterwards, and the
    // next count at that percentage shows it again.
    NestingStatusInterface nesting;
    InstallUserInterface(&nesting);
    const QString outer = QStringLiteral("Outer");
    {
        PercentageStatus status(outer, 2);
        status.Show(1);
        status.Show(1);
        status.Show(2);
    }
    InstallUserInterface(nullptr);
    EXPECT_EQ(nesting.heldAfter,
              (QStringList{QStringLiteral("Inner 25%"), QStringLiteral("Inner 50%"), QStringLiteral("Outer 50%"),
                           QStringLiteral("Outer 50%"), QStringLiteral("Outer 100%")}));
    EXPECT_EQ(nesting.statusTexts, nesting.heldAfter);
    EXPECT_EQ(nesting.formatted, QStringList{QStringLiteral("Formatted 75%")});
    EXPECT_EQ(SetStatus(QString()), QStringLiteral("Outer 100%"));
}
