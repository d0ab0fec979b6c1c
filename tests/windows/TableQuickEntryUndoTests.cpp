// The table dialog opened from the diagram with its quick column entry: a row
// whose first edit is refused is no part of the recorded step, and Undo and
// Redo give the table back as it was before and after the dialog.

#include "CanvasInputTestFixture.h"

#include "frmAddEditTable.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace TableQuickEntryUndoTests_ {

class TableQuickEntryUndoTest : public CanvasInputTest {
protected:
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        // A program end asked for by an earlier test (QApplication::exit
        // outside the main loop) would end every modal loop at once; the
        // main loop run once clears it.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    CTable* Customers() const { return document->clsTable(document->GetTableIndexFromID(customersID)); }
    int32_t customersID = 0;
};

// Ctrl+A, the text typed into the new row and Enter, as a person types it.
void TypeNewRow(frmAddEditTable& form, const QString& text)
{
    form.HandleKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::processEvents();
    auto* list = form.findChild<QTreeWidget*>(QStringLiteral("lvwColumns"));
    QLineEdit* editor = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << text.toStdString();
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace TableQuickEntryUndoTests_

using namespace TableQuickEntryUndoTests_;

TEST_F(TableQuickEntryUndoTest, ARefusedNewRowIsNoPartOfTheStepAndUndoGivesTheTableBack)
{
    customersID = customers->lngTableID();
    const QStringList before = ColumnNames(Customers());
    int boxes = 0;
    editors.onTable = [&](bool add, CDatabaseSchema* schema, int32_t tableID, bool& dirty) {
        frmAddEditTable form;
        form.SetFormValues(add, schema, tableID);
        QTimer::singleShot(0, &form, [&] {
            QTimer::singleShot(0, &form, [&] {
                TypeNewRow(form, QStringLiteral("intQty"));
                TypeNewRow(form, QStringLiteral("Code"));            // taken
                TypeNewRow(form, QStringLiteral("shtCount(8001)"));  // no size on SmallInt
                boxes = int(ui().messageBoxes.size());
                form.btnOK_Click();
                // A leftover row OK refuses must not keep the dialog open.
                if (form.isVisible())
                    form.hide();
            });
        });
        form.ShowModal();
        dirty = form.blnDirty();
        return form.GetResult();
    };
    ui().Clear();
    DoubleClick(QPoint(200, 180));
    ASSERT_EQ(editors.tableCalls.size(), 1u);
    EXPECT_EQ(boxes, 2);
    QStringList after = before;
    after.append(QStringLiteral("intQty"));
    EXPECT_EQ(ColumnNames(Customers()), after);
    ASSERT_EQ(form->lngUndoCount(), 1);
    form->Undo();
    EXPECT_EQ(ColumnNames(Customers()), before);
    form->Redo();
    EXPECT_EQ(ColumnNames(Customers()), after);
}
