// The connector commands (straighten and reset in their three scopes), the
// z-order commands over the selection and the rubber band.

#include "document/BoxTestFixture.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaDraggingInternal.h"

namespace LayoutCommandTests_ {

// Customers (50, 50), Orders (400, 50), Lines (50, 400) and Items (400, 400),
// each with an integer key column, and four keys: Orders to Customers,
// Lines to Orders, Lines to itself and Items to Customers.
class LayoutCommandTest : public BoxTest {
protected:
    void SetUp() override
    {
        BoxTest::SetUp();
        lines = KeyedTable(QStringLiteral("Lines"));
        items = KeyedTable(QStringLiteral("Items"));
        Place(customers, 50, 50);
        Place(orders, 400, 50);
        Place(lines, 50, 400);
        Place(items, 400, 400);
        keyOrders = SilentKey(orders, customers);
        keyLines = SilentKey(lines, orders);
        keySelf = SilentKey(lines, lines);
        keyItems = SilentKey(items, customers);
        ASSERT_EQ(dbs->lngForeignKeyCount(), 4);
        ui().Clear();
    }

    CTable* KeyedTable(const QString& name)
    {
        CTable* table = AddTable(name);
        Append(table, Column(name + QStringLiteral("ID"), QStringLiteral("Integer"), true));
        return table;
    }

    // The key at a collection position (restores may replace key objects).
    CForeignKey* KeyAt(int32_t index) const { return dbs->clsForeignKey(index); }

    // Empties the key's committed chain: a straighten lays a new one.
    static void Scramble(CForeignKey* key)
    {
        CForeignKeyDrawing* drawing = key->clsForeignKeyDrawing();
        ASSERT_TRUE(drawing->InitializeDrag());
        while (drawing->lngDraggingLineCount() > 0)
            drawing->RemoveDraggingLine(1);
        ASSERT_TRUE(drawing->CommitDrag());
    }
    static bool HasChain(const CForeignKey* key) { return key->clsForeignKeyDrawing()->lngForeignKeyLineCount() > 0; }
    // Which of the four keys have a chain, as "1010".
    QString Chains() const
    {
        QString chains;
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i)
            chains += HasChain(KeyAt(i)) ? QLatin1Char('1') : QLatin1Char('0');
        return chains;
    }
    void ScrambleAll()
    {
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i)
            Scramble(KeyAt(i));
        dbs->setBlnDirty(false);
        ui().Clear();
    }
    // Puts both end points of the key off their tables: a reset places them
    // back on the borders.
    static void Displace(CForeignKey* key)
    {
        key->clsForeignKeyDrawing()->clsParentEndPoint()->Move(0, 0, enuOrientationWest);
        key->clsForeignKeyDrawing()->clsChildEndPoint()->Move(0, 0, enuOrientationWest);
    }
    bool OnBorders(int32_t index) const
    {
        const CForeignKey* key = KeyAt(index);
        return IsOnTableBorder(key->clsForeignKeyDrawing()->clsParentEndPoint(), key->tblParent())
               && IsOnTableBorder(key->clsForeignKeyDrawing()->clsChildEndPoint(), key->tblChild());
    }
    void Select(std::initializer_list<CTable*> tables)
    {
        dbs->DeselectAllObjects(true, false, false);
        for (CTable* table : tables)
            dbs->SetSelectedTable(table->lngTableID(), true, false, false, false);
    }
    // Records a hit on the first segment of the key.
    void HitSegment(const CForeignKey* key)
    {
        const udtForeignKeyLine line = key->clsForeignKeyDrawing()->udtForeignKeyLine(1);
        const bool vertical = line.enuLineType == enuLineVertical;
        QString name;
        int32_t type = 0;
        ASSERT_TRUE(dbs->PerformForeignKeyLineHitTest(line.lngLeft + (vertical ? 0 : line.lngLength / 2),
                                                      line.lngTop + (vertical ? line.lngLength / 2 : 0), true, name,
                                                      type));
    }

    CTable* lines = nullptr;
    CTable* items = nullptr;
    CForeignKey* keyOrders = nullptr;
    CForeignKey* keyLines = nullptr;
    CForeignKey* keySelf = nullptr;
    CForeignKey* keyItems = nullptr;
};

QStringList Percentages(const QString& text, std::initializer_list<int> values)
{
    QStringList texts;
    for (int value : values)
        texts.append(text + QStringLiteral(" %1%").arg(value));
    return texts;
}

TEST_F(LayoutCommandTest, StraighteningReachesTheKeysOfItsScope)
{
    // The selected tables: Orders and Lines bring the keys between them, to
    // Customers and to Lines itself, each once; Items' key stays.
    ScrambleAll();
    Select({orders, lines});
    EXPECT_TRUE(dbs->StraightenSelectedTableForeignKeyLines());
    EXPECT_EQ(Chains(), QStringLiteral("1110"));
    EXPECT_EQ(ui().statusTexts, Percentages(QStringLiteral("Straightening selected Table Foreign Key lines"),
                                            {0, 50, 100, 100}));

    // The key hit last alone; without a hit the selected tables.
    ASSERT_TRUE(dbs->StraightenAllForeignKeyLines());
    HitSegment(keyItems);
    ScrambleAll();
    EXPECT_TRUE(dbs->StraightenSelectedForeignKeyLines());
    EXPECT_EQ(Chains(), QStringLiteral("0001"));
    EXPECT_TRUE(ui().statusTexts.isEmpty());
    dbs->ClearAllLastHitFlags();
    Select({customers});
    EXPECT_TRUE(dbs->StraightenSelectedForeignKeyLines());
    EXPECT_EQ(Chains(), QStringLiteral("1001"));

    // All keys, with a percentage as each of the four starts.
    ScrambleAll();
    EXPECT_TRUE(dbs->StraightenAllForeignKeyLines());
    EXPECT_EQ(Chains(), QStringLiteral("1111"));
    EXPECT_EQ(ui().statusTexts,
              Percentages(QStringLiteral("Straightening all Foreign Key lines"), {0, 25, 50, 75, 100, 100}));
}

TEST_F(LayoutCommandTest, ResettingPlacesTheEndPointsOfItsScopeBackOnTheBorders)
{
    for (int32_t i = 1; i <= 4; ++i)
        Displace(KeyAt(i));
    Select({items});
    EXPECT_TRUE(dbs->ResetSelectedTableForeignKeyEndPoints());
    EXPECT_EQ(ui().statusTexts,
              Percentages(QStringLiteral("Resetting selected Table Foreign Key locations"), {0, 100, 100}));
    EXPECT_TRUE(OnBorders(4));
    EXPECT_FALSE(OnBorders(1));

    // The end point hit last names its key alone.
    DocumentDragging::setUdtSelectedForeignKeyEndPoint(*dbs, {keySelf->lngForeignKeyID(), true});
    EXPECT_TRUE(dbs->ResetSelectedForeignKeyEndPoints());
    EXPECT_TRUE(OnBorders(3));
    EXPECT_FALSE(OnBorders(2));

    ui().Clear();
    EXPECT_TRUE(dbs->ResetAllForeignKeyEndPoints());
    for (int32_t i = 1; i <= 4; ++i)
        EXPECT_TRUE(OnBorders(i)) << i;
    EXPECT_EQ(ui().statusTexts,
              Percentages(QStringLiteral("Resetting Foreign Key locations"), {0, 25, 50, 75, 100, 100}));
}

TEST_F(LayoutCommandTest, TheTableStepHandlesEachKeyOnce)
{
    std::vector<int32_t> handled = NewLongArray();
    EXPECT_TRUE(DocumentDragging::StraightenTableForeignKeyLines(*dbs, orders->lngTableID(), handled));
    EXPECT_EQ(handled, (std::vector<int32_t>{0, keyOrders->lngForeignKeyID(), keyLines->lngForeignKeyID()}));
    // Lines' key to Orders is done already; its key to itself comes once.
    EXPECT_TRUE(DocumentDragging::ResetTableForeignKeysDisplayProperty(*dbs, lines->lngTableID(), handled));
    EXPECT_EQ(handled, (std::vector<int32_t>{0, keyOrders->lngForeignKeyID(), keyLines->lngForeignKeyID(),
                                             keySelf->lngForeignKeyID()}));
}

TEST_F(LayoutCommandTest, NothingToDoIsTrueWithoutStatusAndTheLockRefusesEverything)
{
    // A segment hit last whose key was deleted since: False, nothing done.
    HitSegment(keyItems);
    std::unique_ptr<CForeignKey> gone = dbs->RemoveAt<CForeignKey>(4);
    ScrambleAll();
    EXPECT_FALSE(dbs->StraightenSelectedForeignKeyLines());
    EXPECT_EQ(Chains(), QStringLiteral("000"));
    dbs->ClearAllLastHitFlags();

    // No table selected: the selected-table commands and the fallback of the
    // selected-key commands have nothing to do.
    EXPECT_TRUE(dbs->StraightenSelectedTableForeignKeyLines());
    EXPECT_TRUE(dbs->ResetSelectedTableForeignKeyEndPoints());
    EXPECT_TRUE(dbs->StraightenSelectedForeignKeyLines());
    EXPECT_TRUE(dbs->ResetSelectedForeignKeyEndPoints());
    EXPECT_TRUE(ui().statusTexts.isEmpty());
    EXPECT_EQ(Chains(), QStringLiteral("000"));

    // Under the lock every command is False and changes nothing.
    Select({orders});
    dbs->setBlnLockSchemaFormatting(true);
    for (bool (CDatabaseSchema::*command)() :
         {&CDatabaseSchema::StraightenSelectedForeignKeyLines, &CDatabaseSchema::StraightenSelectedTableForeignKeyLines,
          &CDatabaseSchema::StraightenAllForeignKeyLines, &CDatabaseSchema::ResetSelectedForeignKeyEndPoints,
          &CDatabaseSchema::ResetSelectedTableForeignKeyEndPoints, &CDatabaseSchema::ResetAllForeignKeyEndPoints})
        EXPECT_FALSE((dbs.get()->*command)());
    EXPECT_EQ(Chains(), QStringLiteral("000"));
    EXPECT_TRUE(ui().statusTexts.isEmpty());
    EXPECT_FALSE(dbs->blnDirty());
    dbs->setBlnLockSchemaFormatting(false);

    // A document without keys: the all-key commands are True and quiet.
    while (dbs->lngForeignKeyCount() > 0)
        dbs->RemoveAt<CForeignKey>(1);
    EXPECT_TRUE(dbs->StraightenAllForeignKeyLines());
    EXPECT_TRUE(dbs->ResetAllForeignKeyEndPoints());
    EXPECT_TRUE(ui().statusTexts.isEmpty());
}

TEST_F(LayoutCommandTest, AFailingKeyPutsEveryKeyBack)
{
    ScrambleAll();
    // The third key loses its end points: straightening it fails after the
    // first two were straightened, and both get their empty chains back.
    KeyAt(3)->clsForeignKeyDrawing()->Clear();
    EXPECT_FALSE(dbs->StraightenAllForeignKeyLines());
    EXPECT_EQ(Chains().left(2), QStringLiteral("00"));
    EXPECT_FALSE(ui().messageBoxes.empty());
}

TEST_F(LayoutCommandTest, AStraightenMarksTheDocumentChangedOnlyWhenAKeyChanged)
{
    ASSERT_TRUE(dbs->StraightenAllForeignKeyLines());
    dbs->setBlnDirty(false);
    EXPECT_TRUE(dbs->StraightenAllForeignKeyLines());
    EXPECT_FALSE(dbs->blnDirty());

    Scramble(keyLines);
    dbs->setBlnDirty(false);
    EXPECT_TRUE(dbs->StraightenAllForeignKeyLines());
    EXPECT_TRUE(dbs->blnDirty());

    // A reset that moves end points marks it too.
    dbs->setBlnDirty(false);
    Displace(KeyAt(1));
    dbs->setBlnDirty(false);
    EXPECT_TRUE(dbs->ResetAllForeignKeyEndPoints());
    EXPECT_TRUE(dbs->blnDirty());
}

// ---- Z-order ----------------------------------------------------------------------------------

TEST_F(LayoutCommandTest, BackAndFrontFollowTheSelectionOrder)
{
    // Stack: Customers, Orders, Lines, Items. Selected: Lines, Customers, Items.
    Select({lines, customers, items});
    CComment* first = AddComment(QStringLiteral("First"));
    CComment* second = AddComment(QStringLiteral("Second"));
    AddComment(QStringLiteral("Third"));
    dbs->SetSelectedComment(second->lngCommentID(), true, false, false, false);
    dbs->SetSelectedComment(first->lngCommentID(), true, false, false, false);
    AddView(QStringLiteral("One"));
    CView* two = AddView(QStringLiteral("Two"));
    dbs->SetSelectedView(two->lngViewID(), true, false, false, false);
    dbs->setBlnDirty(false);

    dbs->SendSelectedObjectsToBack();
    EXPECT_EQ(TableStack(), (QStringList{"Lines", "Customers", "Items", "Orders"}));
    EXPECT_EQ(CommentStack(), (QStringList{"Second", "First", "Third"}));
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{2, 1}));
    EXPECT_TRUE(dbs->blnDirty());

    dbs->BringSelectedObjectsToFront();
    EXPECT_EQ(TableStack(), (QStringList{"Orders", "Items", "Customers", "Lines"}));
    EXPECT_EQ(CommentStack(), (QStringList{"Third", "First", "Second"}));
    EXPECT_EQ(dbs->lngViewZOrderIndexes(), (std::vector<int32_t>{1, 2}));

    // Locked: nothing moves and nothing is marked.
    dbs->setBlnDirty(false);
    dbs->setBlnLockSchemaFormatting(true);
    dbs->SendSelectedObjectsToBack();
    EXPECT_EQ(TableStack(), (QStringList{"Orders", "Items", "Customers", "Lines"}));
    EXPECT_FALSE(dbs->blnDirty());
}

// ---- Rubber band ------------------------------------------------------------------------------

TEST_F(LayoutCommandTest, TheBandSelectsWhatItTouchesAndCancellingPutsTheEarlierSelectionBack)
{
    // Boxes are 200 by 100: Customers' bounding rectangle is (50, 50, 249, 149).
    const auto selectedTables = [this] {
        QStringList names;
        for (int32_t i = 1; i <= dbs->lngSelectedTableCount(); ++i)
            names.append(dbs->clsSelectedTable(i)->strTableName());
        return names;
    };
    struct Case {
        const char* what;
        int32_t shiftState;
        bool keep;
        QStringList duringBand;
        QStringList afterEnd;
    };
    const Case cases[] = {
        {"plain, kept", 0, true, {"Customers"}, {"Customers"}},
        {"plain, cancelled", 0, false, {"Customers"}, {}},
        {"Ctrl, kept", 2, true, {"Customers", "Items"}, {"Customers", "Items"}},
        {"Ctrl, cancelled", 2, false, {"Customers", "Items"}, {"Items"}},
        {"Ctrl and Shift, cancelled", 3, false, {"Customers"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select({items});
        dbs->BeginFrameSelect(c.shiftState);
        // A band touching the box's corner frames it; moved away it no longer does.
        EXPECT_TRUE(dbs->FrameSelect(248, 148, 300, 300));
        EXPECT_FALSE(dbs->FrameSelect(248, 148, 300, 300));
        QStringList during = selectedTables();
        during.sort();
        EXPECT_EQ(during, c.duringBand);
        // Its last column and row lie outside the band's test.
        EXPECT_TRUE(dbs->FrameSelect(249, 149, 300, 300));
        EXPECT_TRUE(dbs->FrameSelect(300, 300, 248, 148));
        dbs->EndFrameSelect(c.keep);
        QStringList after = selectedTables();
        after.sort();
        EXPECT_EQ(after, c.afterEnd);
        EXPECT_TRUE(DocumentSelection::lngSelectedTableIDBackup(*dbs).empty());
    }

    // A hidden box is never framed.
    udtTableProperties record = customers->udtTableProperties();
    record.blnDisplay = false;
    customers->setUdtTableProperties(record);
    dbs->BeginFrameSelect(0);
    EXPECT_FALSE(dbs->FrameSelect(0, 0, 300, 300));
    EXPECT_EQ(dbs->lngSelectedTableCount(), 0);
    dbs->EndFrameSelect(true);
}

TEST_F(LayoutCommandTest, TheBandStopsAtTheSelectionLimit)
{
    // 1199 comments kept by Ctrl and two tables under the band: the tables
    // are framed first, so the backmost comment no longer fits.
    for (int32_t i = 0; i < 1199; ++i)
        AddComment(QStringLiteral("Note"), 500, 800);
    dbs->SelectAllComments(false, true);
    ASSERT_EQ(dbs->lngSelectedCommentCount(), 1199);
    dbs->BeginFrameSelect(2);
    EXPECT_TRUE(dbs->FrameSelect(60, 60, 450, 70));
    EXPECT_EQ(dbs->lngSelectedObjectCount(), 1200);
    EXPECT_TRUE(dbs->IsTableSelected(customers->lngTableID()));
    EXPECT_TRUE(dbs->IsTableSelected(orders->lngTableID()));
    EXPECT_FALSE(dbs->IsCommentSelected(dbs->clsComment(1)->lngCommentID()));
    dbs->EndFrameSelect(true);
}

} // namespace LayoutCommandTests_
