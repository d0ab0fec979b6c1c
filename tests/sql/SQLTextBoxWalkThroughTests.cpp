// The SQL text box as a new user meets it in an editor dialog: type SQL and
// see it coloured, indent a block, undo and redo, find and replace, use the
// context menu, close the dialog and open it again.

#include "SQLTextBoxTestHost.h"

#include "CFindReplaceDialog.h"
#include "modSQLColouring.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>

using namespace SQLTextBoxTesting;

namespace SQLTextBoxWalkThroughTests_ {

class SQLTextBoxWalkThrough : public UiTest {};

} // namespace SQLTextBoxWalkThroughTests_

using namespace SQLTextBoxWalkThroughTests_;

TEST_F(SQLTextBoxWalkThrough, EditorDialogFromOpenToReopen)
{
    QString saved;
    {
        SQLTextBoxHost dialog;
        dialog.Load(QString());
        dialog.ShowWithFocus();
        // Type SQL: keywords, operators, a literal and a comment get their
        // colours as they are typed.
        TypeText(dialog.editor(), QStringLiteral("SELECT a,\nb\nFROM t -- all\nWHERE a = 'x'"));
        EXPECT_EQ(ShownColour(dialog.editor(), 0), SQLColourTableEntry(SQLColourReservedWord));
        EXPECT_EQ(ShownColour(dialog.editor(), 8), SQLColourTableEntry(SQLColourOperator));
        EXPECT_EQ(ShownColour(dialog.editor(), 20), SQLColourTableEntry(SQLColourComment));
        EXPECT_EQ(ShownColour(dialog.editor(), 37), SQLColourTableEntry(SQLColourStringLiteral));
        EXPECT_EQ(dialog.box->StatusPanel(QStringLiteral("Line"))->text(), QStringLiteral("Line 4 of 4"));

        // Indent the two column lines; undo and redo the indent.
        dialog.box->setSelStart(0);
        dialog.box->setSelLength(11);
        QTest::keyClick(dialog.editor(), Qt::Key_Tab);
        EXPECT_TRUE(dialog.box->Text().startsWith(QStringLiteral("\tSELECT a,\r\n\tb\r\nFROM")));
        QTest::keyClick(dialog.editor(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(dialog.box->Text().startsWith(QStringLiteral("SELECT a,\r\nb\r\nFROM")));
        QTest::keyClick(dialog.editor(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(dialog.box->Text().startsWith(QStringLiteral("\tSELECT a,\r\n\tb\r\nFROM")));

        // Find and replace through the dialog.
        dialog.box->setSelStart(0);
        QTest::keyClick(dialog.editor(), Qt::Key_H, Qt::ControlModifier);
        CFindReplaceDialog* findReplace = dialog.box->FindReplaceDialog();
        ASSERT_NE(findReplace->Dialog(), nullptr);
        Q_EMIT findReplace->ReplaceAll(QStringLiteral("a"), QStringLiteral("OrderID"), false, true, true);
        EXPECT_TRUE(dialog.box->Text().contains(QStringLiteral("WHERE OrderID = 'x'")));
        EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("2 occurences replaced."));

        // The context menu: Undo takes the replacement back in one step.
        QTimer::singleShot(0, []() {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (QAction* action : popup->actions()) {
                if (action->data().toInt() == SQLMenuUndo)
                    popup->setActiveAction(action);
            }
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QTest::mouseClick(dialog.editor()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 5));
        EXPECT_TRUE(dialog.box->Text().contains(QStringLiteral("WHERE a = 'x'")));

        // Close: the dialog reads the text and whether it changed, and
        // closes the find dialog.
        EXPECT_TRUE(dialog.box->blnDirty());
        saved = dialog.box->Text();
        dialog.box->CloseDialog();
        dialog.close();
    }
    // Open again: the saved text, coloured, nothing to undo, not dirty.
    SQLTextBoxHost dialog;
    dialog.Load(saved);
    dialog.ShowWithFocus();
    EXPECT_EQ(dialog.box->Text(), saved);
    EXPECT_FALSE(dialog.box->blnDirty());
    EXPECT_EQ(dialog.box->lngUndoPointCount(), 0);
    EXPECT_EQ(ShownColour(dialog.editor(), 1), SQLColourTableEntry(SQLColourReservedWord));
    EXPECT_EQ(dialog.box->StatusPanel(QStringLiteral("Undo"))->text(), QStringLiteral("Undo (0)"));
}
