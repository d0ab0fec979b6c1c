// The canvas without dragging: the hover's pointer, status text and tip per
// kind, the right press's selection, the context menu at the press point and
// the context-menu key at the visible corner, and the double-click order.

#include "CanvasInputTestFixture.h"

#include "modInputCodes.h"

namespace CanvasHoverMenuTests_ {

using CanvasHoverMenuTest = CanvasInputTest;

TEST_F(CanvasHoverMenuTest, HoverShowsPointerStatusAndTipPerKind)
{
    udtTableProperties record = customers->udtTableProperties();
    record.strDescription = QStringLiteral("Who\tbuys");
    customers->setUdtTableProperties(record);
    struct Case { QPoint at; int32_t pointer; QString status; QString tip; };
    const Case cases[] = {
        {QPoint(150, 150), vbSizeAll, QStringLiteral("Customers"), QStringLiteral("Who     buys")},
        {QPoint(450, 150), vbSizeAll, QStringLiteral("Orders"), QString()},
        {QPoint(150, 450), vbSizeAll, QStringLiteral("Note"), QString()},
        {QPoint(350, 300), vbDefault, QString(), QString()},
    };
    for (const Case& c : cases) {
        Hover(c.at);
        EXPECT_EQ(form->MousePointer(), c.pointer) << c.status.toStdString();
        EXPECT_EQ(LastStatus(), c.status);
        EXPECT_EQ(form->clsClientAreaToolTip->strTipText(), c.tip);
    }
    // The hover records nothing.
    EXPECT_EQ(document->lngLastHitTableID(), 0);

    // Locked: the default pointer everywhere, the texts stay.
    document->setBlnLockSchemaFormatting(true);
    Hover(QPoint(150, 150));
    EXPECT_EQ(form->MousePointer(), vbDefault);
    EXPECT_EQ(LastStatus(), QStringLiteral("Customers"));

    // During a gesture or while a menu shows the hover changes nothing.
    document->setBlnLockSchemaFormatting(false);
    form->blnContextMenuShowing = true;
    Hover(QPoint(450, 150));
    EXPECT_EQ(LastStatus(), QStringLiteral("Customers"));
    form->blnContextMenuShowing = false;
}

TEST_F(CanvasHoverMenuTest, ARightPressSelectsOrKeepsAMultiSelection)
{
    document->SetSelectedTable(orders->lngTableID(), true, false, false, false);
    document->SetSelectedComment(note->lngCommentID(), true, false, false, false);
    Press(QPoint(150, 150), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(SelectedTables(), QStringList{QStringLiteral("Customers")});
    EXPECT_FALSE(document->IsCommentSelected(note->lngCommentID()));
    EXPECT_EQ(form->lngMouseState, MouseStateIdle);
    Release(QPoint(150, 150), Qt::NoModifier, Qt::RightButton);

    document->SetSelectedTable(orders->lngTableID(), true, false, false, false);
    Press(QPoint(450, 150), Qt::ControlModifier, Qt::RightButton);
    EXPECT_EQ(SelectedTables().size(), 2);
    EXPECT_EQ(document->lngLastHitTableID(), orders->lngTableID());

    // On empty canvas: no selection changes, but the marks are cleared.
    Release(QPoint(450, 150), Qt::NoModifier, Qt::RightButton);
    Press(QPoint(350, 300), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(SelectedTables().size(), 2);
    EXPECT_EQ(document->lngLastHitTableID(), 0);
    Release(QPoint(350, 300), Qt::NoModifier, Qt::RightButton);
}

TEST_F(CanvasHoverMenuTest, TheMenuOpensAtTheReleaseAndTheKeyAtTheVisibleCorner)
{
    Press(QPoint(150, 150), Qt::NoModifier, Qt::RightButton);
    Release(QPoint(150, 150), Qt::NoModifier, Qt::RightButton);
    ASSERT_EQ(mainWindow.rightClickMenus.size(), 1u);
    const QPoint atRelease = viewport()->mapToGlobal(QPoint(150, 150));
    EXPECT_EQ(mainWindow.rightClickMenus[0].x, atRelease.x());
    EXPECT_EQ(mainWindow.rightClickMenus[0].y, atRelease.y());
    EXPECT_FALSE(form->blnContextMenuShowing);

    // Scrolled: the key opens the menu at the canvas's top-left corner, once per stroke.
    form->SetVerticalScrollValue(120);
    form->SetHorizontalScrollValue(40);
    QTest::keyClick(form->picClientArea(), Qt::Key_Menu);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(form->picClientArea(), &request);
    ASSERT_EQ(mainWindow.rightClickMenus.size(), 2u);
    const QPoint corner = viewport()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(mainWindow.rightClickMenus[1].x, corner.x());
    EXPECT_EQ(mainWindow.rightClickMenus[1].y, corner.y());

    // A request of its own (not the key) opens it again; a mouse request never does.
    QApplication::sendEvent(form->picClientArea(), &request);
    EXPECT_EQ(mainWindow.rightClickMenus.size(), 2u);
    QTest::keyClick(form->picClientArea(), Qt::Key_F10, Qt::ShiftModifier);
    QApplication::sendEvent(form->picClientArea(), &request);
    EXPECT_EQ(mainWindow.rightClickMenus.size(), 3u);
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(form->picClientArea(), &mouse);
    EXPECT_EQ(mainWindow.rightClickMenus.size(), 3u);

    // During a gesture the key does nothing.
    Press(QPoint(150, 250));
    QTest::keyClick(form->picClientArea(), Qt::Key_Menu);
    EXPECT_EQ(mainWindow.rightClickMenus.size(), 3u);
    Release(QPoint(150, 250));
}

}   // namespace CanvasHoverMenuTests_
