// Alignment, centring and spacing of the selection: the reference box, the
// worked examples, clamping at the border, the order of the boxes, and the
// refusals that leave the document untouched.

#include "document/ArrangeTestFixture.h"

#include "IMainWindowServices.h"
#include "modDatabaseSchemaFormatUtilities.h"
#include "CDatabaseSchemaRepairInternal.h"

#include <functional>

namespace FormatTests_ {

// Tests the one command that aligns, centres and spaces the selected tables, views and comments. A
// test places boxes of known size, selects them, sets the last hit where the reference box
// matters, runs FormatSelectedObjects and compares the corners with values worked out by hand.
// Selections add up, so a new case begins by deselecting everything. Two helpers count the status
// lines of the document's repair: one measures a single repair, the other counts what a command
// has shown, and equal numbers mean that the command repaired once.
class FormatTest : public ArrangeTest {
protected:
    // Adds to the selection and leaves earlier picks in it, so the order of the calls is the order
    // of selection. The overloads for views and comments work alike.
    void Select(CTable* table) { dbs->SetSelectedTable(table->lngTableID(), true, false, false, false); }
    void Select(CView* view) { dbs->SetSelectedView(view->lngViewID(), true, false, false, false); }
    void Select(CComment* comment) { dbs->SetSelectedComment(comment->lngCommentID(), true, false, false, false); }

    // The status lines one repair of the document shows now.
    int RepairStatusLines()
    {
        // The texts shown so far are saved and put back, so measuring leaves no trace in the
        // status list. The repair itself does run on the document, and the number of lines is the
        // growth of the list.
        const QStringList before = ui().statusTexts;
        DocumentRepair::RepairDisconnectedSchemaObjects(*dbs, dbs->GetPageSetup(), true,
                                             QStringLiteral("Validating Schema Object Locations"));
        const int lines = int(ui().statusTexts.size() - before.size());
        ui().statusTexts = before;
        return lines;
    }
    // Counts the texts that begin with the repair's caption and passes over whatever else a
    // command shows. The list must be cleared before the command, or lines of an earlier repair
    // would be counted too.
    int RepairLinesShown()
    {
        int lines = 0;
        for (const QString& text : ui().statusTexts)
            lines += text.startsWith(QStringLiteral("Validating Schema Object Locations")) ? 1 : 0;
        return lines;
    }
};

using Command = CDatabaseSchema::enuFormatCommand;

TEST_F(FormatTest, TheSixAlignmentsLineTheSelectionUpOnTheReferenceBox)
{
    // A (40 by 30) at (100, 100), the reference B (60 by 50) at (300, 250)
    // selected last and hit last, then the view V (80 by 20) at (500, 500).
    CTable* a = SizedTable(QStringLiteral("A"), 40, 30);
    CTable* b = SizedTable(QStringLiteral("B"), 60, 50);
    CView* v = SizedView(QStringLiteral("V"), 80, 20);
    const struct {
        const char* what;
        Command command;
        udtPoint a, b, v;
    } cases[] = {
        {"left", Command::LeftAlign, {300, 100}, {300, 250}, {300, 500}},
        {"center", Command::CenterAlign, {310, 100}, {300, 250}, {290, 500}},
        {"right", Command::RightAlign, {320, 100}, {300, 250}, {280, 500}},
        {"top", Command::TopAlign, {100, 250}, {300, 250}, {500, 250}},
        {"middle", Command::MiddleAlign, {100, 260}, {300, 250}, {500, 265}},
        {"bottom", Command::BottomAlign, {100, 270}, {300, 250}, {500, 280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The boxes go back to their starting places because the case before has moved them.
        Place(a, 100, 100);
        Place(b, 300, 250);
        Place(v, 500, 500);
        dbs->DeselectAllObjects(true, false, false);
        Select(a);
        Select(b);
        Select(v);
        // V was selected last, so it takes the hit on a table to make B the reference and not the
        // view.
        dbs->setLngLastHitTableID(b->lngTableID());
        EXPECT_TRUE(dbs->FormatSelectedObjects(c.command));
        EXPECT_EQ(Corner(a), c.a);
        EXPECT_EQ(Corner(b), c.b);
        EXPECT_EQ(Corner(v), c.v);
    }
}

TEST_F(FormatTest, TheReferenceBoxIsTheLastSelectedOfTheKindHitLast)
{
    CTable* t1 = SizedTable(QStringLiteral("T1"));
    CTable* t2 = SizedTable(QStringLiteral("T2"));
    CView* v1 = SizedView(QStringLiteral("V1"));
    CView* v2 = SizedView(QStringLiteral("V2"));
    CComment* c1 = SizedComment(QStringLiteral("C1"));
    // Each box has a left of its own, so the number returned tells which box was taken as the
    // reference.
    Place(t1, 110, 500);
    Place(t2, 120, 500);
    Place(v1, 210, 600);
    Place(v2, 220, 700);
    Place(c1, 330, 800);
    QString name, description, text;
    // The hit decides the kind and the selection decides the box. In the first case T2 is hit but
    // T1 was the last table selected, so the answer is T1's 110; likewise the point (225, 705)
    // lies in V2 while V1, selected last, gives 210. An empty selection answers 0.
    const struct {
        const char* what;
        std::function<void()> select;
        std::function<void()> hit;
        int32_t left;
    } cases[] = {
        {"a table hit last: the last table, views selected after it",
         [&] { Select(t2); Select(t1); Select(v1); },
         [&] { dbs->setLngLastHitTableID(t2->lngTableID()); }, 110},
        {"a view hit last", [&] { Select(t1); Select(v2); Select(v1); },
         [&] { EXPECT_TRUE(dbs->PerformViewHitTest(225, 705, true, name, description)); }, 210},
        {"a comment hit last", [&] { Select(t1); Select(v1); Select(c1); },
         [&] { EXPECT_TRUE(dbs->PerformCommentHitTest(335, 805, true, text)); }, 330},
        {"nothing hit: tables first", [&] { Select(c1); Select(v1); Select(t2); }, [] {}, 120},
        {"nothing hit: views before comments", [&] { Select(c1); Select(v2); }, [] {}, 220},
        {"nothing hit: comments", [&] { Select(c1); }, [] {}, 330},
        {"nothing selected", [] {}, [] {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->DeselectAllObjects(true, false, false);
        // The kind hit in the case before would otherwise still decide, and the cases with nothing
        // hit would not test the order of tables, views and comments.
        dbs->ClearAllLastHitFlags();
        c.select();
        c.hit();
        EXPECT_EQ(modDatabaseSchemaFormatUtilities::GetLeftAlignLeft(dbs.get()), c.left);
    }
}

TEST_F(FormatTest, AlignmentFollowsWhereEarlierBoxesLanded)
{
    // Centre: R = nearest(111 + 25.5) = 136; the first (40 wide) goes to
    // 116; the reference's own target nearest(110.5) = 110.
    CTable* first = SizedTable(QStringLiteral("First"), 40, 30);
    CTable* reference = SizedTable(QStringLiteral("Reference"), 51, 30);
    Place(first, 300, 100);
    Place(reference, 111, 300);
    Select(first);
    Select(reference);
    dbs->setLngLastHitTableID(reference->lngTableID());
    // Both halves round to the even neighbour, 136.5 to 136 and 110.5 to 110. The reference
    // therefore moves by one itself, from 111 to 110, and is not a fixed point.
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::CenterAlign));
    EXPECT_EQ(first->lngLeft(), 116);
    EXPECT_EQ(reference->lngLeft(), 110);

    // Right: the first (100 wide) cannot go to 70 - 100; held at 14, it
    // moves the line to 114, where the reference then aligns.
    dbs->DeselectAllObjects(true, false, false);
    CTable* wide = SizedTable(QStringLiteral("Wide"), 100, 30);
    CTable* narrow = SizedTable(QStringLiteral("Narrow"), 50, 30);
    Place(wide, 300, 500);
    // The right edge lies at 20 + 50 = 70, too close to the border for a box 100 wide. This is
    // what forces the first box to be held back.
    Place(narrow, 20, 600);
    Select(wide);
    Select(narrow);
    dbs->setLngLastHitTableID(narrow->lngTableID());
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::RightAlign));
    EXPECT_EQ(wide->lngLeft(), 14);
    // 114 - 50 = 64, so the reference leaves its place at 20. The right edges agree in the end,
    // though on another line than the one the reference started with.
    EXPECT_EQ(narrow->lngLeft(), 64);
}

TEST_F(FormatTest, CentringMovesTheSelectionAsOneBlock)
{
    // Page (0, 0, 720, 960): c = 360. The block 100..203 (103 across) goes
    // to nearest(308.5) = 308; down, 200..249 goes to nearest(480 - 24.5).
    CTable* a = SizedTable(QStringLiteral("A"), 54, 50);
    CComment* note = SizedComment(QStringLiteral("Note"), 50, 20);
    Place(a, 100, 200);
    Place(note, 154, 220);
    Select(a);
    Select(note);
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::CenterInPageHorizontal));
    // The far edge is the last unit inside the box, 154 + 50 - 1 = 203, which makes the block 103
    // across. The note moves by the same 208 as the table, so the distance of 54 between their
    // lefts is kept.
    EXPECT_EQ(Corner(a), (udtPoint{308, 200}));
    EXPECT_EQ(Corner(note), (udtPoint{362, 220}));
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::CenterInPageVertical));
    // Here the inclusive edge shows in the result: 249 - 200 = 49, and 480 - 24.5 = 455.5 rounds
    // to the even 456. A height of 50 would have given 455.
    EXPECT_EQ(Corner(a), (udtPoint{308, 456}));
    EXPECT_EQ(Corner(note), (udtPoint{362, 476}));
    // Already centred: nothing moves, and still True.
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::CenterInPageVertical));
    // Repeating the command does not make the block creep, since the rounding gives the same 456
    // from the new place.
    EXPECT_EQ(Corner(a), (udtPoint{308, 456}));

    // Two pages across: in the schema the centre is 720; in a page it is
    // the page's own, and a selection over two pages is refused.
    SetPages(2, 1);
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::CenterInSchemaHorizontal));
    // The block now runs from 668 to 771 and so crosses the page edge at 720, which is what gets
    // the next command refused.
    EXPECT_EQ(a->lngLeft(), 720 - 52);   // nearest(720 - 51.5)
    ui().Clear();
    EXPECT_FALSE(dbs->FormatSelectedObjects(Command::CenterInPageHorizontal));
    EXPECT_EQ(a->lngLeft(), 668);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Format Error"));
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("All selected Tables/Views/Comments must be on the same page to center in the page."));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);
    // One box is enough for the schema members.
    dbs->DeselectAllObjects(true, false, false);
    Select(a);
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::CenterInSchemaVertical));
    EXPECT_EQ(a->lngTop(), 480 - 24);   // nearest(480 - 24.5)
}

TEST_F(FormatTest, MakeEqualSpreadsTheGapsBetweenTheFirstAndTheLast)
{
    // Gaps are measured from the last unit inside a box. In the worked example they are 180 - 149
    // = 31 and 300 - 219 = 81; half of 112 is 56, and 149 + 56 = 205. In the second case 0 and 5
    // average 2.5, which rounds to the even 2, so the middle goes to 110 + 2 = 112 and the last
    // gap is 125 - 122 = 3.
    const struct {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> boxes;   // left, width
        int32_t middleLeft;
        int32_t offset;
    } cases[] = {
        {"the worked example", {{100, 50}, {180, 40}, {300, 60}}, 205, 56},
        {"rounding: 2.5 gives 2, the last gap 3", {{100, 11}, {110, 11}, {125, 11}}, 112, 2},
        {"rounding: 3.5 gives 4, the last gap 3", {{100, 11}, {110, 11}, {127, 11}}, 114, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->DeselectAllObjects(true, false, false);
        std::vector<CTable*> tables;
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            // Tables of earlier cases stay in the document, so the expected left, different in
            // each case, goes into the name to keep the names apart.
            const QString name = QStringLiteral("M%1_%2").arg(c.middleLeft).arg(i);
            tables.push_back(SizedTable(name, c.boxes[i].second, 30));
            Place(tables.back(), c.boxes[i].first, 300 + 10 * int32_t(i));
        }
        Select(tables[2]);   // selection order does not matter: sorted by left
        Select(tables[0]);
        Select(tables[1]);
        modDatabaseSchemaFormatUtilities::SpacingItems items;
        ASSERT_TRUE(modDatabaseSchemaFormatUtilities::BuildSelectedObjectSpacingArray(dbs.get(), items, true));
        EXPECT_EQ(modDatabaseSchemaFormatUtilities::CalculateHorizontalSpacingOffset(items), c.offset);
        EXPECT_TRUE(dbs->FormatSelectedObjects(Command::SpaceHorizontalMakeEqual));
        EXPECT_EQ(tables[0]->lngLeft(), c.boxes[0].first);
        EXPECT_EQ(tables[1]->lngLeft(), c.middleLeft);
        EXPECT_EQ(tables[1]->lngTop(), 310);
        // The outer boxes do not move, so whatever the rounding leaves over ends up in the last
        // gap.
        EXPECT_EQ(tables[2]->lngLeft(), c.boxes[2].first);
    }

    // A box so wide that the next left would be negative: refused, and
    // the document comes back whole.
    dbs->DeselectAllObjects(true, false, false);
    std::vector<CTable*> tables;
    // The gaps are 15 - 23 = -8 and 16 - 714 = -698, on average -353. The second box would have to
    // go to 23 - 353 = -330.
    for (const auto& [left, width] : std::vector<std::pair<int32_t, int32_t>>{{14, 10}, {15, 700}, {16, 10}}) {
        tables.push_back(SizedTable(QStringLiteral("Overlap%1").arg(left), width, 30));
        Place(tables.back(), left, 500);
        Select(tables.back());
    }
    EXPECT_FALSE(dbs->FormatSelectedObjects(Command::SpaceHorizontalMakeEqual));
    EXPECT_EQ(tables[1]->lngLeft(), 15);
}

TEST_F(FormatTest, IncreaseDecreaseAndRemoveStepTheGapsInSortedOrder)
{
    // Equal lefts order by top; equal in both, tables before comments
    // before views.
    CTable* w = SizedTable(QStringLiteral("W"), 50, 30);
    CTable* x = SizedTable(QStringLiteral("X"), 50, 30);
    CComment* y = SizedComment(QStringLiteral("Y"), 50, 30);
    CView* z = SizedView(QStringLiteral("Z"), 50, 30);
    const auto place = [&] {
        Place(w, 100, 50);
        Place(x, 100, 100);
        Place(y, 100, 100);
        Place(z, 100, 100);
    };
    // The boxes are selected in the reverse of the expected order, so the result cannot come from
    // the order of selection. W leads by its smaller top; the other three share one corner and are
    // told apart by kind and, so, in a fixed order.
    Select(z);
    Select(y);
    Select(x);
    Select(w);
    const auto lefts = [&] { return std::vector<int32_t>{w->lngLeft(), x->lngLeft(), y->lngLeft(), z->lngLeft()}; };
    place();
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::SpaceHorizontalIncrease));
    // The steps add up along the row: the boxes move by 0, 1, 2 and 3, so each gap grows by one
    // and the first box stays. Decrease takes the same steps to the left.
    EXPECT_EQ(lefts(), (std::vector<int32_t>{100, 101, 102, 103}));
    place();
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::SpaceHorizontalDecrease));
    EXPECT_EQ(lefts(), (std::vector<int32_t>{100, 99, 98, 97}));
    // Overlapping boxes are pushed apart edge to edge.
    place();
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::SpaceHorizontalRemove));
    // Each box starts where the one before it ends: 100 + 50 = 150, then 200, then 250.
    EXPECT_EQ(lefts(), (std::vector<int32_t>{100, 150, 200, 250}));
    // Touching boxes stay, and the command still succeeds.
    dbs->setBlnDirty(false);
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::SpaceHorizontalRemove));
    EXPECT_EQ(lefts(), (std::vector<int32_t>{100, 150, 200, 250}));

    // Down: by top.
    Place(w, 100, 890);
    Place(x, 300, 895);
    Place(y, 500, 100);
    Place(z, 700 - 49, 200);
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::SpaceVerticalIncrease));
    // Sorted by top the order is Y, Z, W, X, no longer that of the horizontal commands. The steps
    // 0, 1, 2 and 3 are added to 100, 200, 890 and 895.
    EXPECT_EQ((std::vector<int32_t>{y->lngTop(), z->lngTop(), w->lngTop(), x->lngTop()}),
              (std::vector<int32_t>{100, 201, 892, 898}));
}

TEST_F(FormatTest, RefusalsLeaveTheDocumentUntouchedAndSuccessRepairsOnce)
{
    CTable* a = SizedTable(QStringLiteral("A"));
    CTable* b = SizedTable(QStringLiteral("B"));
    CTable* c = SizedTable(QStringLiteral("C"));
    Place(a, 100, 100);
    Place(b, 300, 200);
    Place(c, 500, 300);
    const Command all[] = {Command::LeftAlign,
                           Command::MiddleAlign,
                           Command::CenterInPageHorizontal,
                           Command::CenterInSchemaVertical,
                           Command::SpaceHorizontalMakeEqual,
                           Command::SpaceVerticalIncrease,
                           Command::SpaceHorizontalDecrease,
                           Command::SpaceVerticalRemove};
    const auto untouched = [&] {
        return Corner(a) == udtPoint{100, 100} && Corner(b) == udtPoint{300, 200} && Corner(c) == udtPoint{500, 300};
    };
    // Nothing selected, one box (centring then works), two boxes for Make
    // Equal, and the lock.
    dbs->setBlnDirty(false);
    // Calls made while the boxes were built and placed must not count, because the number of
    // alignment refreshes is compared with the number of commands below.
    DefaultMainWindowServices().Clear();
    for (Command command : all)
        EXPECT_FALSE(dbs->FormatSelectedObjects(command));
    EXPECT_TRUE(untouched());
    EXPECT_EQ(DefaultMainWindowServices().alignmentCalls.size(), std::size(all));   // refreshed every time
    Select(a);
    // Aligning and spacing need a second box to relate to, so one selected table is refused, while
    // centring accepts it.
    EXPECT_FALSE(dbs->FormatSelectedObjects(Command::LeftAlign));
    EXPECT_FALSE(dbs->FormatSelectedObjects(Command::SpaceHorizontalRemove));
    Select(b);
    // The two outer boxes stay in place when gaps are made equal, so with two boxes there is
    // nothing in between to move and three are needed.
    EXPECT_FALSE(dbs->FormatSelectedObjects(Command::SpaceVerticalMakeEqual));
    EXPECT_TRUE(untouched());
    Select(c);
    // Three selected tables are enough for all the commands listed, so the lock is the one reason
    // left to refuse them.
    dbs->setBlnLockSchemaFormatting(true);
    for (Command command : all)
        EXPECT_FALSE(dbs->FormatSelectedObjects(command));
    EXPECT_TRUE(untouched());
    // The flag was cleared before the first refusal and is looked at after the last, so this
    // covers them all. None of them shows a message either, unlike the refusal to centre a
    // selection that lies over two pages.
    EXPECT_FALSE(dbs->blnDirty());
    EXPECT_TRUE(ui().messageBoxes.empty());
    dbs->setBlnLockSchemaFormatting(false);

    // A success runs the repair once.
    const int oneRepair = RepairStatusLines();
    // The expected number is measured on this document and not written down. It must be above
    // zero, or the comparisons below would also hold for a command that repairs nothing.
    ASSERT_GT(oneRepair, 0);
    ui().Clear();
    // One command of each family follows: aligning, spacing and centring. A second repair within a
    // command would double the number of lines and fail the comparison.
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::TopAlign));
    EXPECT_EQ(RepairLinesShown(), oneRepair);
    ui().Clear();
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::SpaceHorizontalMakeEqual));
    EXPECT_EQ(RepairLinesShown(), oneRepair);
    ui().Clear();
    EXPECT_TRUE(dbs->FormatSelectedObjects(Command::CenterInSchemaHorizontal));
    EXPECT_EQ(RepairLinesShown(), oneRepair);
}

} // namespace FormatTests_
