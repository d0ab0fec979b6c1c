// A first session with the explorer, as a user does it with mouse and keys
// on the real main window: open folders by their arrows, hover for the
// tooltip, delete a table and undo it, go to a table and copy its SQL from
// the context menu, pin and unpin, drag the grip and auto-size. With
// TABLEWRIGHT_WALKTHROUGH_IMAGES naming a folder, each step also leaves a
// picture of the main window there to look at.

#include "CToolTip.h"
#include "ExplorerRoutingFixture.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

namespace ExplorerWalkThroughTests_ {

void KeepPicture(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("TABLEWRIGHT_WALKTHROUGH_IMAGES");
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace ExplorerWalkThroughTests_

using namespace ExplorerWalkThroughTests_;

class ExplorerWalkThroughTest : public ExplorerFrameTest {
protected:
    QTreeWidgetItem* Node(const QString& key) const { return tree->NodeByKey(key); }
    // A click on a folder's arrow, left of its text.
    void ClickArrow(QTreeWidgetItem* folder)
    {
        const QRect row = tree->visualItemRect(folder);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(row.left() - tree->indentation() / 2, row.center().y()));
        QApplication::processEvents();
    }
    void ClickRow(QTreeWidgetItem* node)
    {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(node).center());
        QApplication::processEvents();
    }
    // A right click on a row whose menu chooses number.
    void MenuOn(QTreeWidgetItem* node, int32_t number)
    {
        ClickRow(node);
        frmMain::SetContextMenuChooser([number](QMenu*, const QPoint&) { return number; });
        QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, tree->visualItemRect(node).center());
        frmMain::SetContextMenuChooser(nullptr);
        QApplication::processEvents();
    }
    QWidget* Grip() const { return form->picExplorerSizingBar(); }
};

TEST_F(ExplorerWalkThroughTest, ANewUserBrowsesDeletesUndoesGoesToCopiesPinsAndResizes)
{
    QApplication::clipboard()->clear();
    KeepPicture(frame.get(), QStringLiteral("01-opened"));
    EXPECT_EQ(Node(QStringLiteral("Tables"))->text(0), QStringLiteral("Tables(2)"));
    EXPECT_TRUE(Node(QStringLiteral("Tables"))->font(0).bold());

    // Open Views and Comments by their arrows.
    for (const char* folder : {"Views", "Comments"}) {
        ClickArrow(Node(QString::fromLatin1(folder)));
        EXPECT_TRUE(Node(QString::fromLatin1(folder))->isExpanded()) << folder;
        EXPECT_EQ(Node(QString::fromLatin1(folder))->childCount(), 1) << folder;
    }
    EXPECT_EQ(Node(QStringLiteral("Views"))->child(0)->text(0), QStringLiteral("CustomerCodes"));
    EXPECT_EQ(Node(QStringLiteral("Comments"))->child(0)->text(0), QStringLiteral("Note"));
    // An empty kind shuts again at once.
    ClickArrow(Node(QStringLiteral("Rules")));
    EXPECT_FALSE(Node(QStringLiteral("Rules"))->isExpanded());
    KeepPicture(frame.get(), QStringLiteral("02-folders-open"));

    // Hovering a folder and a table names them in the tip.
    struct Hover {
        QTreeWidgetItem* node;
        const char* title;
        const char* text;
    };
    const QString ordersKey = TableKey(QStringLiteral("Orders"));
    // The mouse comes to rest on each: after its delay the balloon shows.
    QWidget* tip = nullptr;
    for (const Hover& hover : {Hover{Node(QStringLiteral("Views")), "Views", "Count: 1"},
                               Hover{Node(ordersKey), "Table", "Orders"}}) {
        QTest::mouseMove(tree->viewport(), tree->visualItemRect(hover.node).center());
        QApplication::processEvents();
        EXPECT_EQ(form->clsSchemaExplorerToolTip->strTipTitle(), QLatin1String(hover.title));
        EXPECT_EQ(form->clsSchemaExplorerToolTip->strTipText(), QLatin1String(hover.text));
        QTest::qWait(1300);
        tip = form->clsSchemaExplorerToolTip->TipWindow();
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->isVisible()) << hover.title;
    }
    KeepPicture(tip, QStringLiteral("03-tooltip"));
    KeepPicture(frame.get(), QStringLiteral("03-hover"));

    // Delete Orders from the tree with the Delete key, then Ctrl+Z.
    ClickRow(Node(ordersKey));
    ASSERT_EQ(QApplication::focusWidget(), tree);
    QTest::keyClick(tree, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(loaded->lngTableCount(), 1);
    EXPECT_EQ(Node(QStringLiteral("Tables"))->text(0), QStringLiteral("Tables(1)"));
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Customers"));
    KeepPicture(frame.get(), QStringLiteral("04-deleted"));
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(loaded->lngTableCount(), 2);
    EXPECT_EQ(loaded->lngForeignKeyCount(), 1);   // the key to Customers came back too
    EXPECT_EQ(Node(QStringLiteral("Tables"))->text(0), QStringLiteral("Tables(2)"));
    KeepPicture(frame.get(), QStringLiteral("05-undone"));

    // Go to Customers from its menu.
    Node(QStringLiteral("Tables"))->setExpanded(true);
    const QString customersKey = TableKey(QStringLiteral("Customers"));
    MenuOn(Node(customersKey), 49);
    EXPECT_TRUE(loaded->IsTableSelected(LoadedTable(QStringLiteral("Customers"))->lngTableID()));
    KeepPicture(frame.get(), QStringLiteral("06-goto"));

    // Copy its SQL and paste it into a text editor.
    MenuOn(Node(customersKey), 46);
    QPlainTextEdit editor;
    editor.resize(520, 300);
    editor.paste();
    EXPECT_TRUE(editor.toPlainText().contains(QStringLiteral("CREATE TABLE"))) << editor.toPlainText().toStdString();
    EXPECT_TRUE(editor.toPlainText().contains(QStringLiteral("Customers")));
    KeepPicture(&editor, QStringLiteral("07-sql-in-editor"));

    // Unpin by the pin picture: the panel lies over the canvas, and shuts to
    // its strip when the canvas takes the focus.
    QLabel* pin = form->imgPin();
    QTest::mouseClick(pin, Qt::LeftButton, Qt::NoModifier, pin->rect().center());
    QApplication::processEvents();
    EXPECT_FALSE(form->blnSchemaExplorerPinned);
    EXPECT_EQ(form->picClientArea()->x(), 12);
    KeepPicture(frame.get(), QStringLiteral("08-unpinned"));
    QTest::mouseClick(form->picClientArea()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    QApplication::processEvents();
    EXPECT_EQ(form->lngSchemaExplorerState, 1);
    EXPECT_EQ(form->picExplorer()->width(), 11);
    KeepPicture(frame.get(), QStringLiteral("09-collapsed"));
    // The mouse over the strip opens it again; the pin pins it.
    QTest::mouseMove(Grip(), QPoint(5, 200));
    QApplication::processEvents();
    EXPECT_EQ(form->lngSchemaExplorerState, 2);
    QTest::mouseClick(pin, Qt::LeftButton, Qt::NoModifier, pin->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(form->blnSchemaExplorerPinned);
    EXPECT_EQ(form->picClientArea()->x(), form->picExplorer()->width() + 1);
    KeepPicture(frame.get(), QStringLiteral("10-pinned"));

    // Drag the grip 80 pixels to the right, then double-click it.
    const int32_t before = form->lngSchemaExplorerWidth;
    QTest::mousePress(Grip(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 200));
    QTest::mouseMove(Grip(), QPoint(85, 200));
    QTest::mouseRelease(Grip(), Qt::LeftButton, Qt::NoModifier, QPoint(85, 200));
    QApplication::processEvents();
    EXPECT_EQ(form->lngSchemaExplorerWidth, before + 80 - 11 + 5 + 3) << "the drag line's right edge";
    EXPECT_EQ(form->picClientArea()->x(), form->lngSchemaExplorerWidth + 1);
    KeepPicture(frame.get(), QStringLiteral("11-dragged"));
    QTest::mouseDClick(Grip(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 200));
    QApplication::processEvents();
    EXPECT_EQ(form->lngSchemaExplorerWidth, form->ClampSchemaExplorerWidth(GetTreeViewAutoSizeWidth(tree) + 11));
    EXPECT_LT(form->lngSchemaExplorerWidth, before + 80);
    KeepPicture(frame.get(), QStringLiteral("12-auto-sized"));
}

TEST_F(ExplorerWalkThroughTest, TheExplorerKeepsItsWidthFromOpeningAndThroughANarrowSpell)
{
    // The document window was laid out hidden and small while the file
    // loaded; shown, the explorer has its full width all the same.
    EXPECT_EQ(form->picExplorer()->width(), 190);
    EXPECT_EQ(form->picClientArea()->x(), 191);
    EXPECT_GT(tree->width(), 150);
    // The diagram drawn while the frame was busy has the page's normal
    // colour, not the greyed one of a disabled window.
    const QRgb page = form->palette().color(QPalette::Active, QPalette::Base).rgb();
    ASSERT_NE(page, form->palette().color(QPalette::Disabled, QPalette::Base).rgb());
    EXPECT_EQ(form->ClientAreaImage().pixel(500, 400), page);
    // Made narrow, the panel leaves the canvas its 190 pixels; made wide
    // again, the panel is as wide as before.
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showNormal();
    sub->resize(320, 400);
    QApplication::processEvents();
    ASSERT_LT(form->width(), 380);
    EXPECT_EQ(form->picExplorer()->width(), form->width() - 190);
    sub->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(form->picExplorer()->width(), 190);
    EXPECT_EQ(form->picClientArea()->x(), 191);
}
