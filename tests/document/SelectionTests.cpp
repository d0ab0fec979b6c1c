// The document's selection of tables, views and comments (select and
// deselect, Select All, Invert Selection, backups, the rubber band's steps,
// the 1200 limit, the rectangle of the selection) and its hit tests with the
// last-hit record.

#include "DocumentTestFixture.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "IMainWindowServices.h"
#include "udtRegion.h"

#include <functional>

namespace {

// Matched as a whole string, the comma in 1,200 included. TheLimitOf1200 counts how often it
// appears among the status texts and, for a single refused click, requires it to be the one text
// shown.
const QString LimitText = QStringLiteral("You can only select 1,200 objects at a time.");

// What a test does with one kind through the document's members.
struct Kind {
    // Goes to SCOPED_TRACE and also to Box(), which compares it with "table" and "view" and makes
    // a comment for any other text. A misspelt name would therefore run the comment's closures'
    // counterparts against the wrong kind of box.
    const char* name;
    // Sets or clears one object and passes false for the three remaining arguments. The first of
    // those would empty the whole selection beforehand, as the end of TheLimitOf1200 shows, and
    // the counts in the shared loops depend on earlier entries staying.
    std::function<void(CDatabaseSchema&, int32_t, bool)> setSelected;   // the click's flags off
    std::function<bool(CDatabaseSchema&, int32_t)> isSelected;
    std::function<int32_t(CDatabaseSchema&)> count;
};

// The list is a function-local static, built on the first call and shared by the tests that loop
// over it. Its closures take the document as a parameter in place of capturing it, because each
// test runs with its own fixture and a captured document would outlive its test.
const std::vector<Kind>& SelectionKinds()
{
    static const std::vector<Kind> kinds = {
        {"table", [](CDatabaseSchema& d, int32_t id, bool on) { d.SetSelectedTable(id, on, false, false, false); },
         [](CDatabaseSchema& d, int32_t id) { return d.IsTableSelected(id); },
         [](CDatabaseSchema& d) { return d.lngSelectedTableCount(); }},
        {"view", [](CDatabaseSchema& d, int32_t id, bool on) { d.SetSelectedView(id, on, false, false, false); },
         [](CDatabaseSchema& d, int32_t id) { return d.IsViewSelected(id); },
         [](CDatabaseSchema& d) { return d.lngSelectedViewCount(); }},
        {"comment",
         [](CDatabaseSchema& d, int32_t id, bool on) { d.SetSelectedComment(id, on, false, false, false); },
         [](CDatabaseSchema& d, int32_t id) { return d.IsCommentSelected(id); },
         [](CDatabaseSchema& d) { return d.lngSelectedCommentCount(); }},
    };
    return kinds;
}

} // namespace

// Builds tables, views and comments of known place and size directly in the fixture's document and
// compares what is selected afterwards. Table, View and Comment return plain pointers to objects
// the document owns, and Box wraps one of them in closures so that a test can loop over the kinds.
// Selected() reads the ID lists in order, while ExpectFlagsInStep() compares them with the flag
// held on each object; a change to selection code has to satisfy both.
class SelectionTest : public DocumentTest {
protected:
    // One box of any kind: its ID, its selected flag and its display flag.
    struct BoxOf {
        int32_t id = 0;
        // Both closures hold a plain pointer to the box, so a BoxOf may be used only while the
        // document still holds that object.
        std::function<bool()> selected;
        std::function<void(bool)> setDisplay;
    };

    // Coordinates are inclusive, which the expected numbers below rely on: a default box at 14, 14
    // covers 14 to 113 across and 14 to 53 down, since 14 + 100 - 1 = 113 and 14 + 40 - 1 = 53.
    CTable* Table(const QString& name, int32_t left, int32_t top, int32_t width = 100, int32_t height = 40,
                  bool display = true)
    {
        CTable* table = AddTable(name);
        // The record is read, changed and written back whole, so the table keeps its other
        // properties, the name given by AddTable among them.
        udtTableProperties record = table->udtTableProperties();
        record.blnDisplay = display;
        table->setUdtTableProperties(record);
        // Height comes first here, the reverse of this helper's own parameter order. Swapping the
        // two would still compile and give boxes 40 wide and 100 high.
        table->SetTableSize(height, width);
        table->setLngLeft(left);
        table->setLngTop(top);
        return table;
    }
    CView* View(const QString& name, int32_t left, int32_t top, int32_t width = 100, int32_t height = 40,
                bool display = true)
    {
        auto made = std::make_unique<CView>();
        // The plain pointer is taken before the move into the document, because the unique_ptr is
        // null afterwards. From Append on, the document owns the view.
        CView* view = made.get();
        // The view gets its document and its object index before it is appended, so it already
        // carries them when it enters the collection. Comment() keeps the same order.
        view->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(made));
        udtViewProperties record = view->udtViewProperties();
        record.blnUseCustomName = true;
        record.strRootName = name;
        record.lngLeft = left;
        record.lngTop = top;
        record.lngWidth = width;
        record.lngHeight = height;
        record.blnDisplay = display;
        view->setUdtViewProperties(record);
        return view;
    }
    // Title and text are separate because the comment hit test answers with the title if there is
    // one and with the text otherwise; HitTestsLookFromTheFront makes one comment of each sort.
    CComment* Comment(const QString& title, const QString& text, int32_t left, int32_t top, int32_t width = 100,
                      int32_t height = 40, bool display = true)
    {
        auto made = std::make_unique<CComment>();
        CComment* comment = made.get();
        comment->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(made));
        comment->setStrCommentTitle(title);
        comment->setClsColumn(text);
        // Takes the height before the width, as SetTableSize does.
        comment->SetCommentSize(height, width);
        comment->setLngLeft(left);
        comment->setLngTop(top);
        comment->setBlnDisplay(display);
        return comment;
    }
    // A shown box of the named kind at (left, top), 100 x 40.
    BoxOf Box(const char* kind, int32_t left = 14, int32_t top = 14)
    {
        const QString name = QStringLiteral("B") + QString::number(dbs->lngNewSchemaObjectIndex() + 1);
        // Wrapping both sides in QLatin1String compares the characters. A bare == on two const
        // char pointers would compare addresses, and whether equal literals share one address is
        // up to the toolchain.
        if (QLatin1String(kind) == QLatin1String("table")) {
            CTable* t = Table(name, left, top);
            // The setter closure fetches the record anew on each call, so it changes the display
            // flag alone and does not bring back values from the time the box was made.
            return {t->lngTableID(), [t] { return t->blnSelected(); }, [t](bool on) {
                        udtTableProperties r = t->udtTableProperties();
                        r.blnDisplay = on;
                        t->setUdtTableProperties(r);
                    }};
        }
        if (QLatin1String(kind) == QLatin1String("view")) {
            CView* v = View(name, left, top);
            return {v->lngViewID(), [v] { return v->blnSelected(); }, [v](bool on) {
                        udtViewProperties r = v->udtViewProperties();
                        r.blnDisplay = on;
                        v->setUdtViewProperties(r);
                    }};
        }
        // Reached for any kind other than "table" and "view". A comment has its own display
        // setter, so no record has to be copied.
        CComment* c = Comment(name, QString(), left, top);
        return {c->lngCommentID(), [c] { return c->blnSelected(); }, [c](bool on) { c->setBlnDisplay(on); }};
    }
    // The IDs of every selected object, tables, views, comments.
    std::vector<int32_t> Selected() const
    {
        // Positions in the selection lists start at 1. Within a kind the IDs keep the order of the
        // list, so comparing this vector checks the order of selection as well as its content.
        std::vector<int32_t> ids;
        for (int32_t i = 1; i <= dbs->lngSelectedTableCount(); ++i)
            ids.push_back(dbs->lngSelectedTableID(i));
        for (int32_t i = 1; i <= dbs->lngSelectedViewCount(); ++i)
            ids.push_back(dbs->lngSelectedViewID(i));
        for (int32_t i = 1; i <= dbs->lngSelectedCommentCount(); ++i)
            ids.push_back(DocumentSelection::lngSelectedCommentID(*dbs, i));
        return ids;
    }
    // Every flag in step with the lists.
    void ExpectFlagsInStep() const
    {
        // Walks the objects, not the lists, so it catches a flag without an entry and an entry
        // without a flag. An entry whose object has left the document, or a second entry for the
        // same ID, goes unnoticed here and needs a check on the count.
        for (CTable* t : dbs->Tables())
            EXPECT_EQ(t->blnSelected(), dbs->IsTableSelected(t->lngTableID())) << "table " << t->lngTableID();
        for (CView* v : dbs->Views())
            EXPECT_EQ(v->blnSelected(), dbs->IsViewSelected(v->lngViewID())) << "view " << v->lngViewID();
        for (CComment* c : dbs->Comments())
            EXPECT_EQ(c->blnSelected(), dbs->IsCommentSelected(c->lngCommentID())) << "comment " << c->lngCommentID();
    }
    // A document holding exactly 1200 selectable comments and one table and
    // one view, all shown at (14, 14).
    void FillToTheLimit()
    {
        // The comments alone use up the limit. TheLimitOf1200 adds its table and its view after
        // this call, and those are the boxes that must then be refused.
        for (int32_t i = 0; i < CDatabaseSchema::MaximumSelectedObjectCount; ++i)
            Comment(QStringLiteral("C"), QString(), 14, 14);
    }
};

TEST_F(SelectionTest, SelectAndDeselectKeepListsAndFlagsInStep)
{
    // The rounds share one document, and the boxes of earlier kinds stay in it. That does no harm,
    // since each round ends with a count of 0 for its kind.
    for (const Kind& kind : SelectionKinds()) {
        SCOPED_TRACE(kind.name);
        const BoxOf a = Box(kind.name);
        const BoxOf b = Box(kind.name);
        kind.setSelected(*dbs, b.id, true);
        kind.setSelected(*dbs, a.id, true);
        kind.setSelected(*dbs, b.id, true);   // selected already: no second entry
        EXPECT_EQ(kind.count(*dbs), 2);
        EXPECT_TRUE(a.selected() && b.selected());

        kind.setSelected(*dbs, b.id, false);
        EXPECT_FALSE(b.selected());
        EXPECT_FALSE(kind.isSelected(*dbs, b.id));
        EXPECT_EQ(kind.count(*dbs), 1);

        // A hidden box is deselected in place of being selected.
        a.setDisplay(false);
        // Box a is still selected from the start of the round, so this call has something to undo:
        // the request to select it takes the count from 1 to 0.
        kind.setSelected(*dbs, a.id, true);
        EXPECT_FALSE(a.selected());
        EXPECT_EQ(kind.count(*dbs), 0);

        // An ID naming nothing is never selected.
        kind.setSelected(*dbs, 99999, true);
        EXPECT_EQ(kind.count(*dbs), 0);
        ExpectFlagsInStep();
    }
    // The selection is empty by now. Position 0 lies below the first valid position and position 1
    // lies past the end; both must give 0, or null where an object is asked for, and not read
    // outside the list.
    EXPECT_EQ(dbs->lngSelectedTableID(0), 0);
    EXPECT_EQ(dbs->lngSelectedViewID(1), 0);
    EXPECT_EQ(DocumentSelection::clsSelectedComment(*dbs, 1), nullptr);
}

TEST_F(SelectionTest, SelectionOrderAndStaleIDs)
{
    CView* first = View(QStringLiteral("First"), 14, 14);
    CView* second = View(QStringLiteral("Second"), 200, 14);
    CView* third = View(QStringLiteral("Third"), 400, 14);
    // The views are selected in neither creation order nor its reverse, so the two checks that
    // follow can only hold if the list keeps the order of the calls: third, first, second.
    for (CView* v : {third, first, second})
        dbs->SetSelectedView(v->lngViewID(), true, false, false, false);
    EXPECT_EQ(dbs->lngSelectedViewID(1), third->lngViewID());
    EXPECT_EQ(dbs->clsSelectedView(3), second);

    // The first view leaves the collection behind the selection's back: its
    // entry goes when read, and the next ID moves up into its place.
    const int32_t firstID = first->lngViewID();
    // RemoveAt hands the view over to this unique_ptr, which keeps it alive until the test ends.
    // Nothing deselects it on the way, so its ID still stands at position 2 of the selection.
    std::unique_ptr<CView> removed = dbs->RemoveAt<CView>(dbs->GetViewIndexFromID(firstID));
    // The order of these three checks matters. The first read finds the stale ID, returns null and
    // drops the entry, taking the count from 3 to 2; only then does the same position lead to the
    // second view.
    EXPECT_EQ(dbs->clsSelectedView(2), nullptr);
    EXPECT_EQ(dbs->lngSelectedViewCount(), 2);
    EXPECT_EQ(dbs->clsSelectedView(2), second);
    // The two views left span 200 to 299 and 400 to 499 across, hence 200 and 499. Both run from
    // 14 to 53 down.
    EXPECT_EQ(DocumentSelection::GetSelectedObjectsRectangle(*dbs, false), (udtRectangle{200, 14, 499, 53}));
}

TEST_F(SelectionTest, SelectedObjectsRectangle)
{
    // With nothing selected the result is the default rectangle, even when the end points of keys
    // are asked for.
    EXPECT_EQ(DocumentSelection::GetSelectedObjectsRectangle(*dbs, true), udtRectangle());
    CTable* table = Table(QStringLiteral("Orders"), 14, 14);
    CView* view = View(QStringLiteral("Open"), 300, 200, 50, 20);
    CComment* comment = Comment(QStringLiteral("Note"), QString(), 40, 500, 30, 10);
    dbs->SetSelectedTable(table->lngTableID(), true, false, false, false);
    EXPECT_EQ(DocumentSelection::GetSelectedObjectsRectangle(*dbs, false), (udtRectangle{14, 14, 113, 53}));
    dbs->SetSelectedView(view->lngViewID(), true, false, false, false);
    dbs->SetSelectedComment(comment->lngCommentID(), true, false, false, false);
    // Each box supplies a different edge: the table left and top at 14, the view the right edge
    // with 300 + 50 - 1 = 349, the comment the bottom with 500 + 10 - 1 = 509.
    EXPECT_EQ(DocumentSelection::GetSelectedObjectsRectangle(*dbs, false), (udtRectangle{14, 14, 349, 509}));
}

TEST_F(SelectionTest, SelectAllInvertAndDeselectAll)
{
    CTable* shownTable = Table(QStringLiteral("Shown"), 14, 14);
    CTable* hiddenTable = Table(QStringLiteral("Hidden"), 14, 14, 100, 40, false);
    CView* view = View(QStringLiteral("Open"), 14, 14);
    CComment* comment = Comment(QStringLiteral("Note"), QString(), 14, 14);
    CComment* hiddenComment = Comment(QStringLiteral("Gone"), QString(), 14, 14, 100, 40, false);

    // Select All takes hidden boxes too; front to back, comments first.
    DefaultMainWindowServices().Clear();
    dbs->SelectAllObjects();
    // The hidden table and the hidden comment were made after the shown ones and so lie in front
    // of them, which is why they come first within their kind. Selected() groups by kind, so that
    // comments are taken before the others shows only at the limit.
    EXPECT_EQ(Selected(), (std::vector<int32_t>{hiddenTable->lngTableID(), shownTable->lngTableID(),
                                                view->lngViewID(), hiddenComment->lngCommentID(),
                                                comment->lngCommentID()}));
    // One call for the whole of Select All, although five objects changed.
    EXPECT_EQ(DefaultMainWindowServices().cutCopyPasteCalls.size(), 1u);
    ExpectFlagsInStep();

    // Inverting never selects a hidden box.
    dbs->DeselectAllObjects(false, false, false);
    dbs->SetSelectedTable(shownTable->lngTableID(), true, false, false, false);
    // The shown table was the one selected box, so it drops out and the view and the comment come
    // in. Inverting again must lead back to the table alone, with the hidden boxes left out both
    // times.
    dbs->InvertSelection(false);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{view->lngViewID(), comment->lngCommentID()}));
    dbs->InvertSelection(true);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{shownTable->lngTableID()}));
    ExpectFlagsInStep();
    // Inverting must not leave IDs in the backups, where a later frame selection would take them
    // for boxes to keep.
    EXPECT_TRUE(DocumentSelection::lngSelectedTableIDBackup(*dbs).empty());
    EXPECT_TRUE(DocumentSelection::lngSelectedCommentIDBackup(*dbs).empty());

    // Deselect All keeps the last hits unless asked.
    QString name;
    QString description;
    // Both tables cover this point and the hidden one is in front. The hit passes through it to
    // the shown table, whose ID the next checks expect.
    ASSERT_TRUE(dbs->PerformTableHitTest(20, 20, true, name, description));
    dbs->DeselectAllObjects(false, false, false);
    EXPECT_EQ(dbs->lngLastHitTableID(), shownTable->lngTableID());
    dbs->DeselectAllObjects(true, false, false);
    EXPECT_EQ(dbs->lngLastHitTableID(), 0);
    EXPECT_EQ(dbs->lngSelectedObjectCount(), 0);
}

TEST_F(SelectionTest, BackupsRestoreThroughTheSelectStep)
{
    for (const Kind& kind : SelectionKinds()) {
        SCOPED_TRACE(kind.name);
        // The round before ends with two boxes still selected, and Selected() reports all kinds,
        // so they have to go before the lists are compared.
        dbs->DeselectAllObjects(true, false, false);
        const BoxOf a = Box(kind.name);
        const BoxOf b = Box(kind.name);
        const BoxOf c = Box(kind.name);
        kind.setSelected(*dbs, c.id, true);
        kind.setSelected(*dbs, a.id, true);
        // Backs up and clears all three kinds whichever one the round is about, so the same steps
        // serve each kind; the other two lists are simply empty.
        auto backup = [&] {
            DocumentSelection::BackupSelectedTableIDs(*dbs);
            DocumentSelection::BackupSelectedViewIDs(*dbs);
            DocumentSelection::BackupSelectedCommentIDs(*dbs);
        };
        auto clear = [&](bool restore) {
            DocumentSelection::ClearSelectedTableIDBackup(*dbs, restore);
            DocumentSelection::ClearSelectedViewIDBackup(*dbs, restore);
            DocumentSelection::ClearSelectedCommentIDBackup(*dbs, restore);
        };
        // This backup holds c and a. Clearing it without restoring must throw it away and leave b,
        // selected since, as the whole selection.
        backup();
        dbs->DeselectAllObjects(false, false, false);
        kind.setSelected(*dbs, b.id, true);
        clear(false);   // the selection stays
        EXPECT_EQ(Selected(), (std::vector<int32_t>{b.id}));

        kind.setSelected(*dbs, c.id, true);
        kind.setSelected(*dbs, a.id, true);
        // Now the backup holds b, c and a in that order. Box c is then deselected and hidden, so
        // the restore has to refuse it, and b and a must appear once each although they are still
        // selected.
        backup();
        kind.setSelected(*dbs, c.id, false);
        c.setDisplay(false);   // hidden since: not selected again
        clear(true);
        EXPECT_EQ(Selected(), (std::vector<int32_t>{b.id, a.id}));
        EXPECT_FALSE(b.selected() && c.selected());
        ExpectFlagsInStep();
    }
}

TEST_F(SelectionTest, FrameSelectionSelectsWhatTheBandTouches)
{
    // Tables at 14, 200 and 400 across; a hidden one inside every band.
    CTable* left = Table(QStringLiteral("Left"), 14, 14);
    CTable* middle = Table(QStringLiteral("Middle"), 200, 14);
    CTable* right = Table(QStringLiteral("Right"), 400, 14);
    Table(QStringLiteral("Hidden"), 210, 20, 100, 40, false);
    CView* back = View(QStringLiteral("Back"), 14, 100);
    CView* front = View(QStringLiteral("Front"), 60, 100);
    DocumentLayout::SendViewToBack(*dbs, front->lngViewID());   // stacking differs from creation order
    CComment* note = Comment(QStringLiteral("Note"), QString(), 14, 300);

    // Ctrl held: the earlier selection is in the backup.
    dbs->SetSelectedTable(right->lngTableID(), true, false, false, false);
    // The backup holds the right table and nothing else. It stands for what was selected before
    // the drag began, and both bands below must keep that table although neither reaches it.
    DocumentSelection::BackupSelectedTableIDs(*dbs);
    DocumentSelection::BackupSelectedViewIDs(*dbs);
    DocumentSelection::BackupSelectedCommentIDs(*dbs);
    dbs->DeselectAllObjects(true, false, false);

    // A band from (113, 0) to (201, 120), corners given the other way
    // round, starts at the last column of the left table and of the back
    // view (which do not count) and touches the middle table's first column
    // and the front view.
    const udtRegion band = udtRegion::FromCorners(201, 120, 113, 0);
    // The band steps add to the list they are given, so an index put in beforehand shows whether a
    // box gets listed twice.
    std::vector<int32_t> tables{dbs->GetTableIndexFromID(middle->lngTableID())};   // already listed
    std::vector<int32_t> views;
    std::vector<int32_t> comments;
    DocumentSelection::FrameSelectTables(*dbs, band, tables, true);
    DocumentSelection::FrameSelectViews(*dbs, band, views, true);
    DocumentSelection::FrameSelectComments(*dbs, band, comments, true);
    // The right table starts at 400, far beyond the band's edge at 201, and is selected again
    // because of the backup. The middle table is touched at its first column, 200.
    EXPECT_EQ(Selected(), (std::vector<int32_t>{right->lngTableID(), middle->lngTableID(), front->lngViewID()}));
    // Index 2 was listed beforehand and is not repeated; index 3 is the right table, which went
    // from deselected to selected. The lists name the boxes whose state changed, not those under
    // the band.
    EXPECT_EQ(tables, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(views, (std::vector<int32_t>{2}));
    EXPECT_TRUE(comments.empty());

    // The band moves away: what it no longer touches is deselected unless
    // the backup holds it; the hidden table is never framed, even when the
    // hidden boxes count.
    const udtRegion elsewhere = udtRegion::FromCorners(0, 290, 50, 310);
    // Emptied by the caller, since the steps only add. The comment list needs no clearing, having
    // stayed empty so far.
    tables.clear();
    views.clear();
    DocumentSelection::FrameSelectTables(*dbs, elsewhere, tables, true);
    DocumentSelection::FrameSelectViews(*dbs, elsewhere, views, true);
    DocumentSelection::FrameSelectComments(*dbs, elsewhere, comments, true);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{right->lngTableID(), note->lngCommentID()}));
    // The middle table and the front view are listed because they lost their selection, the
    // comment because it gained one. The right table is absent: the backup kept it selected, so
    // nothing about it changed.
    EXPECT_EQ(tables, (std::vector<int32_t>{2}));
    EXPECT_EQ(views, (std::vector<int32_t>{2}));
    EXPECT_EQ(comments, (std::vector<int32_t>{1}));
    EXPECT_FALSE(left->blnSelected() || back->blnSelected());

    tables.clear();
    // This band lies over the hidden table, which covers 210 to 309 across and 20 to 59 down, and
    // over the middle table behind it. Index 4 below is the hidden one, the fourth table made.
    DocumentSelection::FrameSelectTables(*dbs, udtRegion::FromCorners(205, 15, 215, 30), tables, false);
    EXPECT_FALSE(dbs->IsTableSelected(dbs->clsTable(4)->lngTableID()));
    ExpectFlagsInStep();
}

TEST_F(SelectionTest, TheLimitOf1200)
{
    FillToTheLimit();
    CTable* table = Table(QStringLiteral("Orders"), 14, 14);
    CView* view = View(QStringLiteral("Open"), 14, 14);

    // Select All stops at the limit: the comments come first.
    HeadlessUI().Clear();
    dbs->SelectAllObjects();
    EXPECT_EQ(dbs->lngSelectedCommentCount(), 1200);
    EXPECT_EQ(dbs->lngSelectedObjectCount(), 1200);
    EXPECT_FALSE(table->blnSelected() || view->blnSelected());
    // The 1200 comments fit exactly and raise no text. The steps for views and tables then each
    // meet a full selection and report it one time, however many boxes they would still have to
    // try.
    EXPECT_EQ(HeadlessUI().statusTexts.count(LimitText), 2);   // once by views, once by tables

    HeadlessUI().Clear();
    dbs->SetSelectedTable(table->lngTableID(), true, false, false, false);
    EXPECT_FALSE(table->blnSelected());
    // Comparing the whole list shows that a refused click gives the text once and no other status
    // text.
    EXPECT_EQ(HeadlessUI().statusTexts, QStringList{LimitText});

    // A rubber band over every box keeps the 1200 and adds nothing more.
    std::vector<int32_t> tables;
    std::vector<int32_t> views;
    std::vector<int32_t> comments;
    const udtRegion band = udtRegion::FromCorners(0, 0, 500, 500);
    DocumentSelection::FrameSelectTables(*dbs, band, tables, true);
    DocumentSelection::FrameSelectViews(*dbs, band, views, true);
    DocumentSelection::FrameSelectComments(*dbs, band, comments, true);
    EXPECT_EQ(dbs->lngSelectedCommentCount(), 1200);
    EXPECT_FALSE(table->blnSelected() || view->blnSelected());
    // The band covers the 1200 comments, which were selected already, and the table and view,
    // which are refused. No box changes its state, so no index is listed.
    EXPECT_TRUE(tables.empty() && views.empty() && comments.empty());

    // Deselecting everything first makes room.
    dbs->SetSelectedTable(table->lngTableID(), true, true, false, false);
    // The third argument empties the selection before the limit is checked. The count therefore
    // goes from 1200 to 0 and then to 1; checking first would refuse the table.
    EXPECT_EQ(Selected(), (std::vector<int32_t>{table->lngTableID()}));
    ExpectFlagsInStep();
}

TEST_F(SelectionTest, HitTestsLookFromTheFront)
{
    CTable* backTable = Table(QStringLiteral("Back"), 14, 14);
    udtTableProperties record = backTable->udtTableProperties();
    record.strDescription = QStringLiteral("at the back");
    backTable->setUdtTableProperties(record);
    CTable* frontTable = Table(QStringLiteral("Front"), 50, 20);
    CView* older = View(QStringLiteral("Older"), 300, 14);
    CView* newer = View(QStringLiteral("Newer"), 320, 20);
    CComment* titled = Comment(QStringLiteral("Title"), QStringLiteral("Body"), 600, 14);
    CComment* untitled = Comment(QString(), QStringLiteral("Only text"), 620, 20);

    QString name = QStringLiteral("left over");
    QString description = QStringLiteral("left over");
    // The point lies in both tables, 14 to 113 and 50 to 149 across, so the answer depends on the
    // order of the search. The later table is in front.
    EXPECT_TRUE(dbs->PerformTableHitTest(60, 30, false, name, description));
    EXPECT_EQ(name, frontTable->strTableName());
    // The front table has no description, and the output must say so by being emptied, not by
    // keeping the caller's old text.
    EXPECT_EQ(description, QString());
    EXPECT_EQ(dbs->lngLastHitTableID(), 0);   // not recorded

    // A hidden table lets the one behind it be hit.
    record = frontTable->udtTableProperties();
    record.blnDisplay = false;
    frontTable->setUdtTableProperties(record);
    EXPECT_TRUE(dbs->PerformTableHitTest(60, 30, true, name, description));
    EXPECT_EQ(name, backTable->strTableName());
    EXPECT_EQ(description, QStringLiteral("at the back"));
    EXPECT_EQ(dbs->lngLastHitTableID(), backTable->lngTableID());

    // Views follow the stack, not creation order.
    EXPECT_TRUE(dbs->PerformViewHitTest(330, 30, true, name, description));
    EXPECT_EQ(name, newer->strViewName());
    DocumentLayout::BringViewToFront(*dbs, older->lngViewID());
    EXPECT_TRUE(dbs->PerformViewHitTest(330, 30, true, name, description));
    EXPECT_EQ(name, older->strViewName());
    EXPECT_EQ(dbs->lngLastHitViewID(), older->lngViewID());
    EXPECT_EQ(dbs->lngLastHitTableID(), 0);   // one last hit at a time

    QString text = QStringLiteral("left over");
    // At 630 both comments are hit and the untitled one is in front, so its text is returned. At
    // 610, left of its edge at 620, only the titled one remains, and its title wins over its body.
    EXPECT_TRUE(dbs->PerformCommentHitTest(630, 30, true, text));
    EXPECT_EQ(text, QStringLiteral("Only text"));
    EXPECT_TRUE(dbs->PerformCommentHitTest(610, 20, true, text));
    EXPECT_EQ(text, QStringLiteral("Title"));
    EXPECT_EQ(dbs->lngLastHitCommentID(), titled->lngCommentID());
    EXPECT_EQ(dbs->lngLastHitViewID(), 0);
    (void)untitled;

    // Misses leave the view and comment outputs alone; the table test
    // empties its own.
    text = QStringLiteral("kept");
    EXPECT_FALSE(dbs->PerformCommentHitTest(5000, 5000, false, text));
    EXPECT_EQ(text, QStringLiteral("kept"));
    name = QStringLiteral("kept");
    EXPECT_FALSE(dbs->PerformViewHitTest(5000, 5000, false, name, description));
    EXPECT_EQ(name, QStringLiteral("kept"));
    // None of these misses asks to be recorded, so the last hit from the earlier comment test
    // survives them. A recorded miss behaves differently, as the next test shows.
    EXPECT_EQ(dbs->lngLastHitCommentID(), titled->lngCommentID());
    EXPECT_FALSE(dbs->PerformTableHitTest(5000, 5000, false, name, description));
    EXPECT_EQ(name, QString());
}

TEST_F(SelectionTest, RecordingMissClearsEveryLastHit)
{
    CTable* table = Table(QStringLiteral("Orders"), 14, 14);
    QString text;
    QString name;
    QString description;
    // The closures capture the locals by reference and are called only within this test. Holding
    // the three kinds of miss in one list puts each through the same setup and checks.
    const std::vector<std::function<bool()>> misses = {
        [&] { return dbs->PerformTableHitTest(5000, 5000, true, name, description); },
        [&] { return dbs->PerformViewHitTest(5000, 5000, true, name, description); },
        [&] { return dbs->PerformCommentHitTest(5000, 5000, true, text); },
    };
    for (const auto& miss : misses) {
        // Set up again in each round, since the miss before has cleared the hit. As it is a table
        // that was hit, the rounds for views and comments prove that a miss of one kind also
        // clears the record of another.
        ASSERT_TRUE(dbs->PerformTableHitTest(20, 20, true, name, description));
        // The numbers 7 and 8 are stored as given and belong to no key of this document. They need
        // only differ from the empty record, so that clearing them can be seen.
        DocumentDragging::setUdtSelectedForeignKeyEndPoint(*dbs, {7, true});
        DocumentDragging::setUdtSelectedForeignKeyLine(*dbs, {8, 2});
        EXPECT_EQ(dbs->lngLastHitTableID(), table->lngTableID());
        EXPECT_FALSE(miss());
        EXPECT_EQ(dbs->lngLastHitTableID(), 0);
        EXPECT_EQ(dbs->lngLastHitViewID(), 0);
        EXPECT_EQ(dbs->lngLastHitCommentID(), 0);
        EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyLine(*dbs),
                  (CDatabaseSchemaState::udtSelectedForeignKeyLineRecord{}));
        // The end flag stays; without a key it means nothing.
        EXPECT_EQ(DocumentDragging::udtSelectedForeignKeyEndPoint(*dbs),
                  (CDatabaseSchemaState::udtSelectedForeignKeyEndPointRecord{0, true}));
    }
}

TEST_F(SelectionTest, SmartDeselectListsTheChangedBoxes)
{
    Table(QStringLiteral("Plain"), 14, 14);
    CTable* table = Table(QStringLiteral("Picked"), 200, 14);
    CView* first = View(QStringLiteral("First"), 14, 100);
    CView* second = View(QStringLiteral("Second"), 200, 100);
    CComment* comment = Comment(QStringLiteral("Note"), QString(), 14, 300);
    // Sends the second view to the bottom of the stack, so stack order (2, 1) differs from
    // creation order (1, 2) and the expected list can tell them apart.
    DocumentLayout::SendViewToBack(*dbs, second->lngViewID());
    for (CView* view : {first, second})
        dbs->SetSelectedView(view->lngViewID(), true, false, false, false);
    dbs->SetSelectedTable(table->lngTableID(), true, false, false, false);
    dbs->SetSelectedComment(comment->lngCommentID(), true, false, false, false);

    // Each step clears the flags of its kind and lists the boxes it cleared
    // (views from the bottom of their stack up); the ID lists stay for the
    // caller to empty.
    std::vector<int32_t> tables{9};
    std::vector<int32_t> views;
    std::vector<int32_t> comments;
    // The 9 put into the list beforehand must be gone afterwards: unlike the band steps, this one
    // empties the caller's list before filling it.
    DocumentSelection::SmartDeselectAllTables(*dbs, tables);
    DocumentSelection::SmartDeselectAllViews(*dbs, views);
    DocumentSelection::SmartDeselectAllComments(*dbs, comments);
    EXPECT_EQ(tables, (std::vector<int32_t>{2}));
    EXPECT_EQ(views, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(comments, (std::vector<int32_t>{1}));
    EXPECT_FALSE(table->blnSelected() || first->blnSelected() || second->blnSelected() || comment->blnSelected());
    // One table, two views and one comment are still in the ID lists although their flags are off.
    // Until the caller empties the lists, ExpectFlagsInStep() would fail.
    EXPECT_EQ(dbs->lngSelectedObjectCount(), 4);

    // Without a window nothing shows, so nothing is listed; the flags go.
    dbs->SetSelectedTable(table->lngTableID(), true, false, false, false);
    // The table was selected again just before, so there is a flag to clear. The list still holds
    // index 2 from the first call and must come back empty.
    dbs->setFrmTarget(nullptr);
    DocumentSelection::SmartDeselectAllTables(*dbs, tables);
    EXPECT_TRUE(tables.empty());
    EXPECT_FALSE(table->blnSelected());

    // Empties the ID lists the smart steps left behind, after which lists and flags agree again.
    // It has to work without a window too, since none is set any more.
    dbs->DeselectAllObjects(true, true, true);
    EXPECT_EQ(dbs->lngSelectedObjectCount(), 0);
    ExpectFlagsInStep();
}
