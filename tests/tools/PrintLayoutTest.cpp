// The arithmetic of printing and of the preview, as tables of cases.

#include "modPrintLayout.h"

#include <gtest/gtest.h>

using namespace printlayout;

TEST(PrintLayoutTest, RoundingFontsAndPaper)
{
    // Each expected value is the smallest odd whole number not below the size: 8.25 gives 9, 9
    // stays 9, and 9.5 goes past 10 to 11.
    const std::pair<double, int32_t> fonts[] = {{8, 9}, {8.25, 9}, {9, 9}, {9.5, 11}, {10, 11}, {10.5, 11}, {12, 13}, {0, 1}};
    for (const auto& [size, odd] : fonts)
        EXPECT_EQ(OddFontSize(size), odd) << size;
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; rounding half away from zero
    // would give 3 and -3 for the first and last case.
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(3.5), 4);
    EXPECT_EQ(RoundEven(-2.5), -2);

    // Height comes before width, both in inches at 1440 twips: 11 * 1440 = 15840 and 8.5 * 1440 =
    // 12240. Orientation 2 swaps the two.
    const udtTwipsSize portrait = PageSizeInTwips(11.0f, 8.5f, 1);
    EXPECT_DOUBLE_EQ(portrait.height, 15840);
    EXPECT_DOUBLE_EQ(portrait.width, 12240);
    const udtTwipsSize landscape = PageSizeInTwips(11.0f, 8.5f, 2);
    EXPECT_DOUBLE_EQ(landscape.height, 12240);
    EXPECT_DOUBLE_EQ(landscape.width, 15840);
    // Equal sizes pass; larger in either direction warns.
    EXPECT_FALSE(IsSchemaSizeLargerThanPrinterSize(portrait, 15840, 12240));
    EXPECT_TRUE(IsSchemaSizeLargerThanPrinterSize(landscape, 15840, 12240));
    EXPECT_TRUE(IsSchemaSizeLargerThanPrinterSize(PageSizeInTwips(14.0f, 8.5f, 1), 15840, 12240));
}

TEST(PrintLayoutTest, CopiesNeverExceedTheJobLimit)
{
    struct Case {
        int32_t copies, range, expected;
    };
    // The count is cut to 32767 divided by the pages in the range, fraction dropped: 32767 / 2
    // gives 16383 and 32767 / 1000 gives 32. Three copies of four pages fit and stay 3.
    const Case cases[] = {{20000, 2, 16383}, {16384, 2, 16383}, {16383, 2, 16383}, {3, 4, 3}, {32767, 1, 32767},
                          {40000, 1, 32767}, {100, 1000, 32}};
    for (const Case& c : cases) {
        EXPECT_EQ(CopiesThatFit(c.copies, c.range), c.expected) << c.copies << " x " << c.range;
        // Widened to 64 bits before the multiplication, so a count that is too large shows as a
        // large product and does not wrap round.
        EXPECT_LE(static_cast<int64_t>(CopiesThatFit(c.copies, c.range)) * c.range, 32767);
    }
}

TEST(PrintLayoutTest, ProgressOfThreeCopiesOfPagesTwoToFour)
{
    // Copy 2 composing document page 3, the second of the range.
    const udtPrintProgress progress = PrintProgress(2, 3, 2, 2, 4, 9);
    EXPECT_EQ(progress.strCopies, QStringLiteral("Printing Copy 2 of 3"));
    EXPECT_EQ(progress.strPages, QStringLiteral("Page 2 of 3"));
    // One full copy of three pages plus two pages of the next makes 5, and 5 of 9 is 55.6%.
    EXPECT_EQ(progress.lngValue, 5);
    EXPECT_EQ(progress.strCompleted, QStringLiteral("55.6%"));
    // Past the end the counts stay at the last copy and page.
    const udtPrintProgress beyond = PrintProgress(5, 3, 7, 2, 4, 9);
    EXPECT_EQ(beyond.strCopies, QStringLiteral("Printing Copy 3 of 3"));
    EXPECT_EQ(beyond.lngValue, 9);
    EXPECT_EQ(beyond.strCompleted, QStringLiteral("100.0%"));
    EXPECT_EQ(FormatPercentOneDecimal(0.375), QStringLiteral("37.5%"));
    EXPECT_EQ(FormatPercentOneDecimal(0.00125), QStringLiteral("0.1%"));
}

TEST(PrintLayoutTest, PageOnPaperStartsAtTheLargerOfMarginAndBand)
{
    struct Case {
        float margin;
        double band;
        int32_t offset;
    };
    // Letter paper; the band is the unprintable edge in twips.
    const Case cases[] = {{0.5f, 360, 360}, {0.25f, 720, 0}, {0.5f, 720, 0}, {1.0f, 0, 1440}};
    for (const Case& c : cases) {
        // The printer already leaves out its unprintable band, so only the rest of the margin is
        // added: 0.5 inch is 720 twips, less 360 leaves 360, while 360 less 720 is held at 0.
        const udtPaperPlacement placement = PlacePageOnPaper(c.margin, 12240, 15840, 12240 - 2 * c.band,
                                                             15840 - 2 * c.band);
        EXPECT_EQ(placement.lngLeft, c.offset) << c.margin << " " << c.band;
        EXPECT_EQ(placement.lngTop, c.offset);
        EXPECT_EQ(placement.lngTransferWidth, 12240 - 2 * c.band - 2 * c.offset);
        EXPECT_EQ(placement.lngTransferHeight, 15840 - 2 * c.band - 2 * c.offset);
    }
}

TEST(PrintLayoutTest, ZoomLevelsMarksShadowsAndScrollSteps)
{
    struct Case {
        int32_t level;
        float factor;
        bool zoomIn, normal, zoomOut;
        int32_t arm, shadow;
    };
    // The arm and the shadow agree with 10 and 3 times the factor, ties to even: 7.5 gives 8, 2.5
    // gives 2 and 1.5 gives 2.
    const Case cases[] = {{0, 1.0f, false, false, true, 10, 3},
                          {1, 0.75f, true, true, true, 8, 2},
                          {2, 0.5f, true, true, true, 5, 2},
                          {3, 0.25f, true, true, false, 2, 1}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ZoomFactor(c.level), c.factor);
        const udtZoomButtons buttons = ZoomButtons(c.level);
        EXPECT_EQ(buttons.blnZoomIn, c.zoomIn) << c.level;
        EXPECT_EQ(buttons.blnNormal, c.normal) << c.level;
        EXPECT_EQ(buttons.blnZoomOut, c.zoomOut) << c.level;
        EXPECT_EQ(PreviewMarkArm(c.factor), c.arm) << c.level;
        EXPECT_EQ(ShadowWidth(c.factor), c.shadow) << c.level;
    }
    EXPECT_FLOAT_EQ(ZoomFactor(-1), 1.25f);
    // Four steps of 0.25 below full size would be 0; the factor is held at 0.25.
    EXPECT_FLOAT_EQ(ZoomFactor(4), 0.25f);
    EXPECT_EQ(ScrollSteps(1000).lngLarge, 251);
    EXPECT_EQ(ScrollSteps(1000).lngSmall, 63);
    EXPECT_EQ(ScrollSteps(520).lngLarge, 131);
    EXPECT_EQ(ScrollSteps(520).lngSmall, 33);
}

TEST(PrintLayoutTest, PageBoxNumbers)
{
    struct Case {
        const char* text;
        bool number;
        int32_t page;
    };
    // The comma passed below is a decimal sign beside the point, which is why "1,000" reads as 1.
    // Halves go to the even page, the tail of "7 of 12" is ignored while "7x" is refused, and a
    // number beyond 32 bits is no page.
    const Case cases[] = {{"7", true, 7},        {"7 of 12", true, 7}, {"  3  ", true, 3},  {"2.5", true, 2},
                          {"3.5", true, 4},      {"3,5", true, 4},     {"+4", true, 4},     {"-2", true, -2},
                          {".5", true, 0},       {"abc", false, 0},    {"7x", false, 0},    {"1e3", false, 0},
                          {"1,000", true, 1},   {"", false, 0},       {"99999999999", false, 0}, {"-", false, 0}};
    for (const Case& c : cases) {
        int32_t page = 0;
        EXPECT_EQ(ParsePageNumber(QString::fromLatin1(c.text), QLatin1Char(','), page), c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(page, c.page) << c.text;
        }
    }
}

TEST(PrintLayoutTest, HeaderFittingStopsAtOnePoint)
{
    bool arial = false;
    // A text 10 units wide per point never fits 5 units: the size ends at 1.
    EXPECT_DOUBLE_EQ(FitFontSize(9, 5, [](double size, bool) { return size * 10; }, arial), 1.0);
    EXPECT_TRUE(arial);
    // It fits at 4 points (40 < 45).
    EXPECT_DOUBLE_EQ(FitFontSize(9, 45, [](double size, bool) { return size * 10; }, arial), 4.0);
    // A text that fits keeps its font.
    EXPECT_DOUBLE_EQ(FitFontSize(9, 1000, [](double size, bool) { return size * 10; }, arial), 9.0);
    // The calls before left the flag set, so false here shows that a text that fits resets it.
    EXPECT_FALSE(arial);
}
