// The double-click order (table, view, connector above comment) and what it
// records, the connector's Alt and Alt+Shift double-clicks, the connector
// under the right button and the left press, and the insert keys with the
// selection presetting the new table.

#include "CanvasInputTestFixture.h"

#include "CForeignKey.h"
#include "modInputCodes.h"

#include <functional>

namespace CanvasDoubleClickTests_ {

class CanvasDoubleClickTest : public CanvasInputTest {
protected:
    void AddObjects() override
    {
        key = SilentKey(orders, customers);
    }
    // The first diagram point between the two tables where the test hits.
    QPoint Find(const std::function<bool(int32_t, int32_t)>& hit) const
    {
        for (int32_t y = 90; y <= 210; ++y)
            for (int32_t x = 280; x <= 420; ++x)
                if (hit(x, y))
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }
    QPoint EndPoint() const
    {
        return Find([this](int32_t x, int32_t y) {
            QString name;
            return document->PerformForeignKeyEndPointHitTest(x, y, false, name);
        });
    }
    QPoint Segment() const
    {
        return Find([this](int32_t x, int32_t y) {
            QString name;
            int32_t type = 0;
            QString endName;
            return document->PerformForeignKeyLineHitTest(x, y, false, name, type)
                   && !document->PerformForeignKeyEndPointHitTest(x, y, false, endName);
        });
    }
    CForeignKey* key = nullptr;
};

TEST_F(CanvasDoubleClickTest, ATableTakesTheDoubleClickOverAComment)
{
    Place(note, 150, 150);   // under Customers from (150, 150) to (300, 200)
    DoubleClick(QPoint(200, 180));
    ASSERT_EQ(editors.tableCalls.size(), 1u);
    EXPECT_FALSE(editors.tableCalls[0].add);
    EXPECT_EQ(editors.tableCalls[0].tableID, customers->lngTableID());
    // Cancelled: nothing recorded.
    EXPECT_EQ(form->lngUndoCount(), 0);

    editors.onTable = [](bool, CDatabaseSchema*, int32_t, bool& dirty) {
        dirty = true;
        return 1;
    };
    DoubleClick(QPoint(200, 180));
    EXPECT_EQ(form->lngUndoCount(), 1);
    EXPECT_TRUE(form->isEnabled());
}

// A table editor opened by a double-click ends as one with a snapshot of its
// own would: OK records one step whose Undo gives back the name and the
// table last hit before; a Cancel, after a change or without one, records
// nothing, leaves the name as it was and keeps the double-clicked table as
// the last hit.
TEST_F(CanvasDoubleClickTest, ATableEditorsEndingIsRecordedOrPutBackWhole)
{
    struct Case { const char* what; int result; bool change; int steps; };
    const Case cases[] = {
        {"OK", 1, true, 1},
        {"Cancel after a change", 2, true, 0},
        {"Cancel without one", 2, false, 0},
    };
    const int32_t id = customers->lngTableID();
    const int32_t before = orders->lngTableID();
    const QString name = customers->strTableName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->ClearUndo();
        document->setLngLastHitTableID(before);
        editors.onTable = [&c](bool, CDatabaseSchema* schema, int32_t tableID, bool& dirty) {
            if (c.change) {
                CTable* table = schema->clsTable(schema->GetTableIndexFromID(tableID));
                udtTableProperties record = table->udtTableProperties();
                record.strRootName = QStringLiteral("Renamed");
                table->setUdtTableProperties(record);
            }
            dirty = c.change;
            return c.result;
        };
        DoubleClick(QPoint(200, 180));
        const auto table = [this, id] { return document->clsTable(document->GetTableIndexFromID(id)); };
        EXPECT_EQ(form->lngUndoCount(), c.steps);
        EXPECT_EQ(table()->strTableName() != name, c.result == 1);
        EXPECT_EQ(document->lngLastHitTableID(), id);
        if (c.steps > 0) {
            form->Undo();
            EXPECT_EQ(table()->strTableName(), name);
            EXPECT_EQ(document->lngLastHitTableID(), before);
        }
    }
}

TEST_F(CanvasDoubleClickTest, AViewTakesItOverACommentAndAnUnavailableEditorChangesNothing)
{
    CView* view = AddView(QStringLiteral("Recent"), document);
    Place(view, 100, 380);   // over the comment's top
    DoubleClick(QPoint(150, 420));
    EXPECT_EQ(document->lngLastHitViewID(), view->lngViewID());
    EXPECT_EQ(document->lngLastHitCommentID(), 0);

    // The comment alone: its dialog is not built yet, so nothing changes
    // but the note that names it.
    const QString title = note->strCommentTitle();
    const bool dirty = form->blnDirty();
    DoubleClick(QPoint(150, 490));
    EXPECT_EQ(document->lngLastHitCommentID(), note->lngCommentID());
    EXPECT_EQ(form->lngUndoCount(), 0);
    EXPECT_EQ(form->lngRedoCount(), 0);
    EXPECT_EQ(note->strCommentTitle(), title);
    EXPECT_EQ(form->blnDirty(), dirty);
    EXPECT_TRUE(HeadlessUI().statusTexts.contains(QStringLiteral("Not available yet: Comment")));

    // Empty canvas: nothing.
    DoubleClick(QPoint(350, 300));
    EXPECT_EQ(form->lngUndoCount(), 0);
}

TEST_F(CanvasDoubleClickTest, AltAndAltShiftStraightenAndResetTheConnector)
{
    const QPoint segment = Segment();
    ASSERT_NE(segment, QPoint(-1, -1));
    struct Case { Qt::KeyboardModifiers modifiers; int undoSteps; };
    // Straighten and reset answer True (one step each); without Alt the
    // foreign-key editor opens, whose dialog is not built: nothing.
    const Case cases[] = {
        {Qt::AltModifier, 1},
        {Qt::AltModifier | Qt::ShiftModifier, 2},
        {Qt::NoModifier, 2},
        {Qt::ControlModifier, 2},
    };
    for (const Case& c : cases) {
        DoubleClick(segment, c.modifiers);
        EXPECT_EQ(form->lngUndoCount(), c.undoSteps) << int(c.modifiers);
    }
    // Under the lock straightening refuses: no step.
    document->setBlnLockSchemaFormatting(true);
    DoubleClick(segment, Qt::AltModifier);
    EXPECT_EQ(form->lngUndoCount(), 2);
}

TEST_F(CanvasDoubleClickTest, TheConnectorUnderTheButtons)
{
    const QPoint endPoint = EndPoint();
    const QPoint segment = Segment();
    ASSERT_NE(endPoint, QPoint(-1, -1));
    ASSERT_NE(segment, QPoint(-1, -1));

    // Hover: the key's name, the sizing pointers.
    Hover(endPoint);
    EXPECT_EQ(form->MousePointer(), vbSizeAll);
    EXPECT_EQ(LastStatus(), key->strForeignKeyName());
    Hover(segment);
    EXPECT_TRUE(form->MousePointer() == vbSizeNS || form->MousePointer() == vbSizeWE);

    // The left press starts the connector gestures, not under the lock.
    struct Case { QPoint at; bool locked; int32_t state; };
    for (const Case& c : {Case{endPoint, false, MouseStateDraggingEndPoint},
                          Case{segment, false, MouseStateDraggingSegment}, Case{endPoint, true, MouseStateIdle}}) {
        document->setBlnLockSchemaFormatting(c.locked);
        Press(c.at);
        EXPECT_EQ(form->lngMouseState, c.state);
        Release(c.at);
        EXPECT_EQ(form->lngMouseState, MouseStateIdle);
        EXPECT_EQ(form->lngUndoCount(), 0);
    }
    document->setBlnLockSchemaFormatting(false);

    // The right press deselects every box; the menu's connector entries are on.
    document->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    Press(segment, Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(SelectedTables().isEmpty());
    Release(segment, Qt::NoModifier, Qt::RightButton);
    ASSERT_EQ(mainWindow.rightClickMenus.size(), 1u);
    EXPECT_TRUE(mainWindow.rightClickMenus[0].straighten);
    EXPECT_TRUE(mainWindow.rightClickMenus[0].reset);
    document->setBlnLockSchemaFormatting(true);
    Press(segment, Qt::NoModifier, Qt::RightButton);
    Release(segment, Qt::NoModifier, Qt::RightButton);
    ASSERT_EQ(mainWindow.rightClickMenus.size(), 2u);
    EXPECT_FALSE(mainWindow.rightClickMenus[1].straighten);
    EXPECT_FALSE(mainWindow.rightClickMenus[1].reset);
}

TEST_F(CanvasDoubleClickTest, ASegmentDragIsClippedToItsBandAndCommitsOneStep)
{
    const QPoint segment = Segment();
    ASSERT_NE(segment, QPoint(-1, -1));
    QString name;
    int32_t type = 0;
    ASSERT_TRUE(document->PerformForeignKeyLineHitTest(segment.x(), segment.y(), false, name, type));
    // A vertical segment moves sideways only, any other up and down only.
    const QPoint step = type == enuLineVertical ? QPoint(30, 0) : QPoint(0, 30);
    Press(segment);
    ASSERT_EQ(form->lngMouseState, MouseStateDraggingSegment);
    MoveTo(segment + step / 3);
    const udtRectangle clip = GetMouseCursorClip(viewport());
    if (type == enuLineVertical) {
        EXPECT_EQ(clip.top, segment.y());
        EXPECT_EQ(clip.bottom - clip.top, 1);
    } else {
        EXPECT_EQ(clip.left, segment.x());
        EXPECT_EQ(clip.right - clip.left, 1);
    }
    MoveTo(segment + step);
    Release(segment + step);
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);
    EXPECT_EQ(form->lngUndoCount(), 1);
    form->Undo();
    EXPECT_EQ(form->lngUndoCount(), 0);
}

TEST_F(CanvasDoubleClickTest, AnEndPointSlidesAlongItsTableGrownByAPixel)
{
    const QPoint endPoint = EndPoint();
    ASSERT_NE(endPoint, QPoint(-1, -1));
    Press(endPoint);
    ASSERT_EQ(form->lngMouseState, MouseStateDraggingEndPoint);
    MoveTo(endPoint + QPoint(0, 10));
    const udtRectangle table = document->GetSelectedEndPointTableRectangle();
    ASSERT_GT(table.right, table.left);
    EXPECT_EQ(GetMouseCursorClip(viewport()),
              (udtRectangle{table.left - 1, table.top - 1, table.right + 1, table.bottom + 1}));
    Release(endPoint + QPoint(0, 10));
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);
}

TEST_F(CanvasDoubleClickTest, ACommitThatFailsIsRolledBack)
{
    // Released away from the press before any move was handled: the key
    // has no drag to commit, the commit answers False and the document is
    // put back from the snapshot of the release.
    const QPoint segment = Segment();
    ASSERT_NE(segment, QPoint(-1, -1));
    const std::vector<int32_t> before = CDatabaseSchema::ConnectorGeometry(*key);
    Press(segment);
    ASSERT_EQ(form->lngMouseState, MouseStateDraggingSegment);
    Release(segment + QPoint(0, 30));
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);
    EXPECT_EQ(form->lngUndoCount(), 0);
    EXPECT_EQ(CDatabaseSchema::ConnectorGeometry(*document->clsForeignKey(1)), before);
}

TEST_F(CanvasDoubleClickTest, TheInsertKeysPresetTheSelection)
{
    document->SetSelectedTable(customers->lngTableID(), true, false, false, false);
    int32_t keysWhileEditing = -1;
    editors.onTable = [&](bool add, CDatabaseSchema* schema, int32_t, bool&) {
        if (add)
            keysWhileEditing = schema->lngForeignKeyCount();
        return 2;
    };
    form->picClientArea()->setFocus();
    QTest::keyClick(form->picClientArea(), Qt::Key_T, Qt::ShiftModifier | Qt::ControlModifier);
    // The new table referenced the selected one while its editor was up;
    // cancelled, nothing stays and nothing is recorded.
    EXPECT_EQ(keysWhileEditing, 2);
    EXPECT_EQ(document->lngForeignKeyCount(), 1);
    EXPECT_EQ(form->lngUndoCount(), 0);
}

}   // namespace CanvasDoubleClickTests_
