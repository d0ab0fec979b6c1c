// Automatic arrangement: the placement cases over the pages, the buffer
// prompt, the status and progress sequence, the end of the pages, and the
// refusals and failures that leave the document as it was.

#include "document/ArrangeTestFixture.h"

#include "IMainWindowServices.h"
#include "modDatabaseSchemaFormatUtilities.h"

namespace ArrangementTests_ {

using ArrangementTest = ArrangeTest;

TEST_F(ArrangementTest, BoxesFillARowWithEveryOtherTableLoweredAndViewsAndCommentsGoOn)
{
    // Page 720 wide, buffer 75, boxes 100 by 50 (w 99, h 49).
    CTable* a = SizedTable(QStringLiteral("A"));
    CTable* b = SizedTable(QStringLiteral("B"));
    CTable* c = SizedTable(QStringLiteral("C"));
    CView* view = SizedView(QStringLiteral("V"));
    CComment* note = SizedComment(QStringLiteral("Note"));
    for (auto* box : {a, b, c})
        Place(box, 500, 600);
    Place(view, 300, 300);
    Place(note, 200, 200);

    ASSERT_TRUE(dbs->ArrangeDatabaseSchema(false, false, false, false));
    EXPECT_EQ(Corner(a), (udtPoint{14, 14}));
    EXPECT_EQ(Corner(b), (udtPoint{188, 33}));   // 14 + 99 + 75; lowered by nearest(18.75)
    EXPECT_EQ(Corner(c), (udtPoint{362, 14}));   // the third is not lowered
    EXPECT_EQ(Corner(view), (udtPoint{536, 14}));   // the view goes on in the row, not lowered
    // The comment at 710 would end past the page: a new row below the
    // tallest box of the row (49 + 19) and the buffer.
    EXPECT_EQ(Corner(note), (udtPoint{14, 14 + 68 + 75}));
    EXPECT_TRUE(dbs->blnDirty());
}

TEST_F(ArrangementTest, ParentsArePlacedFirstAndEveryKeyIsLaidOutFromTheNewPlaces)
{
    CTable* child = SizedTable(QStringLiteral("Child"));
    CTable* parent = SizedTable(QStringLiteral("Parent"));
    Place(child, 100, 700);
    Place(parent, 500, 800);
    CForeignKey* key = SilentKey(child, parent);
    const std::vector<int32_t> before = CDatabaseSchema::ConnectorGeometry(*key);

    ASSERT_TRUE(dbs->ArrangeDatabaseSchema(false, false, false, false));
    EXPECT_EQ(dbs->clsTable(1), parent);
    EXPECT_EQ(Corner(parent), (udtPoint{14, 14}));
    EXPECT_EQ(Corner(child), (udtPoint{188, 33}));
    // The connector is the one a fresh layout gives at the new places.
    const std::vector<int32_t> arranged = CDatabaseSchema::ConnectorGeometry(*key);
    EXPECT_NE(arranged, before);
    ASSERT_TRUE(key->InitializeForeignKeyDisplayProperties());
    EXPECT_EQ(CDatabaseSchema::ConnectorGeometry(*key), arranged);
}

TEST_F(ArrangementTest, ABoxBiggerThanAPageStartsAPageOfItsOwn)
{
    // Two pages across: page 2 is (720, 0, 1440, 960). A table is bigger
    // than a page when w + 2B reaches the width (w 570 with B 75), a view
    // or comment when w + B does (w 645).
    SetPages(2, 1);
    const struct {
        const char* what;
        bool table;
        int32_t width;
        udtPoint corner;
    } cases[] = {
        {"table just smaller: a new row", true, 570, {14, 14 + 49 + 75}},
        {"table as big: the next page", true, 571, {734, 14}},
        {"view just smaller: a new row", false, 645, {14, 14 + 49 + 75}},
        {"view as big: the next page", false, 646, {734, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveBoxes();
        SizedTable(QStringLiteral("A"));
        sized.sizes.insert(QStringLiteral("Wide"), QSize(c.width, 50));
        if (c.table) {
            CTable* wide = SizedTable(QStringLiteral("Wide"), c.width);
            ASSERT_TRUE(dbs->ArrangeDatabaseSchema(false, false, false, false));
            EXPECT_EQ(Corner(wide), c.corner);
        } else {
            CView* wide = SizedView(QStringLiteral("Wide"), c.width);
            ASSERT_TRUE(dbs->ArrangeDatabaseSchema(false, false, false, false));
            EXPECT_EQ(Corner(wide), c.corner);
        }
    }

    // A first box bigger than a page stays on page 1: nothing stands there.
    RemoveBoxes();
    CTable* huge = SizedTable(QStringLiteral("Huge"), 600, 400);
    Place(huge, 300, 300);
    ASSERT_TRUE(dbs->ArrangeDatabaseSchema(false, false, false, false));
    EXPECT_EQ(Corner(huge), (udtPoint{14, 14}));
}

TEST_F(ArrangementTest, ACommentThatCannotStartARowWithASmallBufferIsStillPlaced)
{
    // Buffer 20: the comment is 25 narrower than the page, so no row can
    // hold it (a row leaves 720 - 28), yet w + B stays below the width. It
    // counts as bigger than a page and takes page 2; the run ends.
    SetPages(3, 1);
    CTable* a = SizedTable(QStringLiteral("A"));
    CComment* wide = SizedComment(QStringLiteral("Wide"), 720 - 25 + 1);
    prompts.inputBoxAnswers = {QStringLiteral("20")};
    ASSERT_TRUE(dbs->ArrangeDatabaseSchema(false, false, false, true));
    EXPECT_EQ(Corner(a), (udtPoint{14, 14}));
    EXPECT_EQ(Corner(wide), (udtPoint{734, 14}));

    // On one page no page is left: it goes to the corner, the run ends.
    SetPages(1, 1);
    prompts.inputBoxAnswers = {QStringLiteral("20")};
    ASSERT_TRUE(dbs->ArrangeDatabaseSchema(false, false, false, true));
    EXPECT_EQ(Corner(wide), (udtPoint{14, 946 - 49}));
}

TEST_F(ArrangementTest, WhenThePagesRunOutTheRestGoesToTheLastCornerAndOneMessageFollowsTheRedraw)
{
    // 400 by 500 boxes: the second does not fit beside the first, nor below it.
    CTable* first = SizedTable(QStringLiteral("A"), 400, 500);
    CTable* second = SizedTable(QStringLiteral("B"), 400, 500);
    CView* view = SizedView(QStringLiteral("V"), 400, 500);
    window.viewCalls.clear();

    ASSERT_TRUE(dbs->ArrangeDatabaseSchema(false, true, false, false));
    EXPECT_EQ(Corner(first), (udtPoint{14, 14}));
    // Right and bottom on those of the inner area (706, 946).
    EXPECT_EQ(Corner(second), (udtPoint{706 - 399, 946 - 499}));
    EXPECT_EQ(Corner(view), (udtPoint{706 - 399, 946 - 499}));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("End of Schema Reached!"));
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("There were not enough pages to properly arrange all of the objects.\r\n"
                             "You may want to increase the page count or decrease the buffer and arrange again."));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbInformation);
    EXPECT_EQ(std::count(window.viewCalls.begin(), window.viewCalls.end(), QStringLiteral("draw 0,0")), 1);
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Arrange Database Schema Complete")));
}

TEST_F(ArrangementTest, StatusAndProgressRunInTheirOrder)
{
    SizedTable(QStringLiteral("A"));
    SizedView(QStringLiteral("V"));
    SizedComment(QStringLiteral("Note"));
    DefaultMainWindowServices().Clear();

    ASSERT_TRUE(dbs->ArrangeDatabaseSchema(true, true, true, false));
    EXPECT_EQ(ui().progressValues, (std::vector<int32_t>{0, 30, 10, 20, 30, 60, 90, 100}));
    EXPECT_EQ(DefaultMainWindowServices().timerStarts, 1);
    EXPECT_EQ(DefaultMainWindowServices().timerStops, 1);
    const QStringList& texts = ui().statusTexts;
    const QStringList inOrder = {QStringLiteral("Arrange Database Schema"),
                                 QStringLiteral("Sorting Tables"),
                                 QStringLiteral("Sorting Tables by Foreign Key 100%"),
                                 QStringLiteral("Arranging Database Schema"),
                                 QStringLiteral("Arranging Tables 0%"),
                                 QStringLiteral("Arranging Tables 100%"),
                                 QStringLiteral("Arranging Views 0%"),
                                 QStringLiteral("Arranging Comments 100%"),
                                 QStringLiteral("Validating Schema Object Locations 100%"),
                                 QStringLiteral("Arrange Database Schema Complete")};
    qsizetype from = 0;
    for (const QString& text : inOrder) {
        const qsizetype at = texts.indexOf(text, from);
        EXPECT_GE(at, from) << text.toStdString();
        from = at < 0 ? from : at;
    }

    // An empty document: nothing moves, the run completes.
    RemoveBoxes();
    ui().Clear();
    EXPECT_TRUE(dbs->ArrangeDatabaseSchema(true, true, true, false));
    EXPECT_EQ(ui().progressValues, (std::vector<int32_t>{0, 30, 60, 90, 100}));
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Arrange Database Schema Complete")));
}

TEST_F(ArrangementTest, ThePromptAsksUntilAWholeNumberFrom20To200OrAConfirmedCancel)
{
    CTable* a = SizedTable(QStringLiteral("A"));
    CTable* b = SizedTable(QStringLiteral("B"));
    const struct {
        const char* what;
        QStringList answers;
        std::vector<int> questionAnswers;
        bool result;
        QStringList defaults;   // of each prompt shown
        int32_t buffer;         // the second table's left less 113
    } cases[] = {
        {"rejected until 20", {"19", "201", "50.0", "abc", " 20 "}, {}, true, {"75", "19", "201", "50.0", "abc"}, 20},
        {"200 at once", {"200"}, {}, true, {"75"}, 200},
        {"Cancel, No, then 30", {"", "30"}, {vbNo}, true, {"75", ""}, 30},
        {"Cancel, Yes", {""}, {vbYes}, false, {"75"}, 0},
        {"a number too large for a whole number", {"99999999999", "40"}, {}, true, {"75", "99999999999"}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Place(b, 400, 400);
        prompts.log.Clear();
        prompts.inputBoxAnswers.assign(c.answers.begin(), c.answers.end());
        ui().Clear();
        ui().queuedAnswers = c.questionAnswers;
        EXPECT_EQ(dbs->ArrangeDatabaseSchema(true, false, false, true), c.result);
        ASSERT_EQ(prompts.log.requests.size(), size_t(c.defaults.size()));
        for (size_t i = 0; i < prompts.log.requests.size(); ++i) {
            const QStringList& inputs = prompts.log.requests[i].inputs;
            ASSERT_EQ(inputs.size(), 3);
            EXPECT_EQ(inputs[0], QStringLiteral("prompt=How much space would you like between your Schema Objects?"
                                                "\r\n\r\nValid values are whole numbers between 20 and 200."));
            EXPECT_EQ(inputs[1], QStringLiteral("title=Arrange Database Schema"));
            EXPECT_EQ(inputs[2], QStringLiteral("default=") + c.defaults[qsizetype(i)]);
        }
        if (c.result) {
            EXPECT_EQ(b->lngLeft(), 14 + 99 + c.buffer);
        } else {
            EXPECT_EQ(Corner(b), (udtPoint{400, 400}));
            EXPECT_EQ(Corner(a), (udtPoint{14, 14}));   // from the run before
        }
    }
    // The cancel question, and the one error box of the too large number.
    ui().Clear();
    ui().queuedAnswers = {vbYes};
    prompts.inputBoxAnswers = {QString()};
    EXPECT_FALSE(dbs->ArrangeDatabaseSchema(false, false, false, true));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel Arrange Schema?"));
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Are you sure you want to cancel the Schema Arrangement?"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion);
    ui().Clear();
    EXPECT_FALSE(modDatabaseSchemaFormatUtilities::IsValidUserArrangeBuffer(QStringLiteral("99999999999")));
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
}

TEST_F(ArrangementTest, TheLockRefusesBeforeAnythingIsAskedOrMoved)
{
    CTable* a = SizedTable(QStringLiteral("A"));
    Place(a, 300, 300);
    dbs->setBlnLockSchemaFormatting(true);
    dbs->setBlnDirty(false);
    DefaultMainWindowServices().Clear();
    prompts.inputBoxAnswers = {QStringLiteral("50")};

    EXPECT_FALSE(dbs->ArrangeDatabaseSchema(true, true, true, true));
    EXPECT_EQ(Corner(a), (udtPoint{300, 300}));
    EXPECT_TRUE(prompts.log.requests.empty());
    EXPECT_TRUE(ui().statusTexts.isEmpty());
    EXPECT_TRUE(ui().progressValues.empty());
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(DefaultMainWindowServices().timerStarts, 0);
    EXPECT_FALSE(dbs->blnDirty());
    // The group entry refuses alike.
    EXPECT_FALSE(modDatabaseSchemaFormatUtilities::ArrangeDatabaseSchema(dbs.get(), true, true, true));
    EXPECT_TRUE(prompts.log.requests.empty());
}

TEST_F(ArrangementTest, AFailedRebuildOfTheKeysPutsTheDocumentBackAndSaysSo)
{
    // A key that lost its connector cannot be laid out: the reset fails
    // after the boxes were placed.
    CTable* a = SizedTable(QStringLiteral("B"));
    CTable* b = SizedTable(QStringLiteral("A"));
    Place(a, 300, 300);
    Place(b, 500, 500);
    NewKey()->Clear();
    ui().Clear();

    EXPECT_FALSE(dbs->ArrangeDatabaseSchema(true, true, false, false));
    EXPECT_EQ(Corner(dbs->clsTable(1)), (udtPoint{300, 300}));
    EXPECT_EQ(dbs->clsTable(1)->strTableName(), QStringLiteral("B"));   // the order came back too
    EXPECT_EQ(Corner(dbs->clsTable(2)), (udtPoint{500, 500}));
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Arrange Database Schema Failed")));
    EXPECT_FALSE(ui().statusTexts.contains(QStringLiteral("Arrange Database Schema Complete")));
    for (const auto& box : ui().messageBoxes)
        EXPECT_NE(box.title, QStringLiteral("End of Schema Reached!"));
}

} // namespace ArrangementTests_
