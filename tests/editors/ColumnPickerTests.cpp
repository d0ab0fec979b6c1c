// The three-way question, the four column pickers driven headless over a
// real document, and the document's GetColumn through the scripted and the
// real pickers.

#include "CTableDialogs.h"
#include "frmSelectColumnFamily.h"
#include "frmSubstituteDeleteCancel.h"
#include "model/ViewTestFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using textconstants::CRLF;

// Each test puts one dialog at a time in picker, shows it without blocking, drives its widgets
// directly and then reads the result, while ui() records the message boxes raised on the way.
// Column positions count from 1: OrderID 1, CustomerID 2, Code 3, Ref 4, Total 5. The position
// literals in the tests rest on that order, so a column added anywhere but at the end shifts them.
class ColumnPickerTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Orders: OrderID Integer (key), CustomerID Integer, Code VarChar,
        // Ref INTEGER, Total Money.
        Append(orders, Column(QStringLiteral("Ref"), QStringLiteral("INTEGER")));
        Append(orders, Column(QStringLiteral("Total"), QStringLiteral("Money")));
        // Drops whatever was recorded during setup, so a test that expects no boxes starts from an
        // empty record.
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog was filled from the document's tables and views, so it goes first and cannot
        // outlive anything the base teardown releases.
        picker.reset();
        ViewTest::TearDown();
    }
    void Show(CColumnPicker* dialog)
    {
        // show() returns at once, where exec() would block the test in a modal loop. The second
        // event pass gives work queued during the first one a chance to run before the test looks
        // at the widgets.
        dialog->show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < picker->lstAvailableColumns->count(); ++i)
            rows.append(picker->lstAvailableColumns->item(i)->text());
        return rows;
    }
    // Expects exactly one row with this text. A failed ASSERT here leaves only this helper, so the
    // calling test carries on with its previous selection.
    void SelectRow(const QString& text)
    {
        const QList<QListWidgetItem*> found = picker->lstAvailableColumns->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        picker->lstAvailableColumns->setCurrentItem(found.first());
    }
    // Sets the count by hand, with no real referencing object behind it. The record is edited as a
    // local copy and takes effect only when written back. columnName must be a column of orders,
    // because the lookup result is used without a check.
    void SetReferences(const QString& columnName, int32_t count)
    {
        CColumn* column = orders->clsColumn(orders->IsColumnInTable(columnName));
        udtColumnProperties record = column->udtColumnProperties();
        record.lngColumnReferenceCount = count;
        column->setUdtColumnProperties(record);
    }
    int32_t OrdersIndex() const { return dbs->GetTableIndexFromID(orders->lngTableID()); }

    // Held by the base type so that the helpers work for all four pickers. SetFormValues takes
    // different arguments in each derived type, so tests call it before moving the dialog in here.
    // Assigning a new dialog destroys the previous one.
    std::unique_ptr<CColumnPicker> picker;
};

// Checks the untouched dialog first, then each way of answering on a fresh one, and last the
// result codes set from code: 1 substitute, 2 delete, 3 cancel.
TEST_F(ColumnPickerTest, ThreeWayQuestion)
{
    frmSubstituteDeleteCancel dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Substitute, Delete or Cancel?"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
              QStringLiteral("There are one or more references to this column.  You must choose a substitute column, "
                             "delete all references to the column, or cancel.  "));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblWhatToDo"))->text(), QStringLiteral("What would you like to do?"));
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().isNull());
    auto* substitute = dialog.findChild<QPushButton*>(QStringLiteral("btnSubstitute"));
    auto* remove = dialog.findChild<QPushButton*>(QStringLiteral("btnDelete"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    // Tab goes from Substitute to Cancel and then to Delete, which is not the order of the result
    // codes.
    EXPECT_EQ(substitute->nextInFocusChain(), cancel);
    EXPECT_EQ(cancel->nextInFocusChain(), remove);
    EXPECT_FALSE(substitute->isDefault() || remove->isDefault() || cancel->isDefault());
    // Cancel is the result before anything is pressed, so a dialog that goes away without an
    // answer never reads as a substitute or a delete.
    EXPECT_EQ(dialog.GetResult(), 3);

    struct Case {
        const char* what;
        std::function<void(frmSubstituteDeleteCancel&)> act;
        int32_t result;
    };
    const std::vector<Case> cases = {
        {"Substitute", [](frmSubstituteDeleteCancel& d) { d.findChild<QPushButton*>(QStringLiteral("btnSubstitute"))->click(); }, 1},
        {"Delete", [](frmSubstituteDeleteCancel& d) { d.findChild<QPushButton*>(QStringLiteral("btnDelete"))->click(); }, 2},
        {"Cancel", [](frmSubstituteDeleteCancel& d) { d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); }, 3},
        {"Enter on the focused Delete", [](frmSubstituteDeleteCancel& d) {
             auto* button = d.findChild<QPushButton*>(QStringLiteral("btnDelete"));
             // The key is sent to Delete itself. Since no button was made the default, the
             // expected 2 depends on Enter acting on the button that has the focus.
             button->setFocus();
             QTest::keyClick(button, Qt::Key_Return);
         }, 2},
        {"Esc", [](frmSubstituteDeleteCancel& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 3},
        {"close box", [](frmSubstituteDeleteCancel& d) { d.close(); }, 3},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, because the previous one is already hidden and holds its own
        // result.
        frmSubstituteDeleteCancel asked;
        asked.show();
        QApplication::processEvents();
        c.act(asked);
        EXPECT_FALSE(asked.isVisible()) << c.what;
        EXPECT_EQ(asked.GetResult(), c.result) << c.what;
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
    // Codes outside 1 to 3 read back as Cancel: 0, 4 and -1 all give 3, while 1 is kept.
    for (const int32_t code : {0, 4, -1, 1}) {
        dialog.SetResult(code, false);
        EXPECT_EQ(dialog.GetResult(), code == 1 ? 1 : 3) << code;
    }
}

// Runs the pickers one after another over the same table. CustomerID keeps its reference count of
// 1 throughout, which affects the first two pickers but not the table picker.
TEST_F(ColumnPickerTest, FiltersOfEachMember)
{
    SetReferences(QStringLiteral("CustomerID"), 1);
    // The replaced column (OrderID, int): the other int columns, the
    // referenced one only while the box is ticked.
    auto substitute = std::make_unique<frmSelectSubstituteColumn>();
    // Position 1 is OrderID, which is not offered as its own substitute. Ref qualifies although
    // its type is spelled INTEGER, so types are compared without regard to case. CustomerID has
    // the right type but is referenced, so it waits for the box.
    substitute->SetFormValues(orders, 1);
    picker = std::move(substitute);
    Show(picker.get());
    EXPECT_EQ(picker->txtOriginalColumn->text(), QStringLiteral("OrderID"));
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("Ref")}));
    picker->chkShowReferencedColumns->setChecked(true);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("CustomerID"), QStringLiteral("Ref")}));
    // A pick survives a refilter while listed, and is lost when hidden.
    SelectRow(QStringLiteral("CustomerID"));
    // Unticking removes the CustomerID row, and the selection goes with it instead of moving to
    // Ref.
    picker->chkShowReferencedColumns->setChecked(false);
    EXPECT_TRUE(picker->lstAvailableColumns->selectedItems().isEmpty());
    SelectRow(QStringLiteral("Ref"));
    picker->chkShowReferencedColumns->setChecked(true);
    ASSERT_EQ(picker->lstAvailableColumns->selectedItems().size(), 1);
    EXPECT_EQ(picker->lstAvailableColumns->selectedItems().first()->text(), QStringLiteral("Ref"));
    QTest::mouseClick(picker->btnOK, Qt::LeftButton);
    EXPECT_EQ(picker->GetResult(), 1);
    int32_t position = 0;
    // GetFormValues is reached through the derived type, and the cast holds because picker still
    // owns the dialog made above. Ref is the second row of the list but the fourth column of the
    // table, so 4 also rules out a row number.
    static_cast<frmSelectSubstituteColumn*>(picker.get())->GetFormValues(position);
    EXPECT_EQ(position, 4);   // the position, not the name

    // By data type: every column of it, the named one included.
    auto byType = std::make_unique<frmSelectSubstituteColumnByDataType>();
    // The blanks around the name are trimmed for display, and lower-case integer matches both
    // Integer and INTEGER. CustomerID is missing from the rows because it is still referenced and
    // the box is unticked.
    byType->SetFormValues(dbs.get(), QStringLiteral("  OrderID "), QStringLiteral("integer"), OrdersIndex());
    picker = std::move(byType);
    Show(picker.get());
    EXPECT_EQ(picker->txtOriginalColumn->text(), QStringLiteral("OrderID"));
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("OrderID"), QStringLiteral("Ref")}));

    // Table: the leave-out positions while the box is unticked; the box
    // disabled as asked.
    auto table = std::make_unique<frmSelectTableColumn>();
    // Positions 1 and 3 hide OrderID and Code, and the leading 0 matches no column. CustomerID is
    // listed in spite of its reference, since here the box governs the leave-out list and not the
    // reference count.
    table->SetFormValues(orders, {0, 1, 3}, false);
    picker = std::move(table);
    Show(picker.get());
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Select Table Column"));
    EXPECT_FALSE(picker->chkShowReferencedColumns->isEnabled());
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("CustomerID"), QStringLiteral("Ref"), QStringLiteral("Total")}));

    // View: its own columns.
    CView* view = AddOrdersView(QStringLiteral("OrderList"));
    ASSERT_NE(view, nullptr);
    auto viewPicker = std::make_unique<frmSelectViewColumn>();
    // Position 2 is counted in the view, whose columns are Code, OrderID and Calc, so OrderID is
    // hidden. Ticking the box puts it back between the other two, not at the end.
    viewPicker->SetFormValues(view, {0, 2}, true);
    picker = std::move(viewPicker);
    Show(picker.get());
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Select View Column"));
    EXPECT_TRUE(picker->chkShowReferencedColumns->isEnabled());
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("Code"), QStringLiteral("Calc")}));
    picker->chkShowReferencedColumns->setChecked(true);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("Code"), QStringLiteral("OrderID"), QStringLiteral("Calc")}));
}

// A picker with nothing to offer shows one box, hides itself and reports 2, the same result as
// Esc. The second half covers the case where candidates exist but are all filtered out.
TEST_F(ColumnPickerTest, NoColumnsEndsWithResultTwoAfterOneBox)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CColumnPicker>()> make;
        QString message;
        bool stays = false;
    };
    const std::vector<Case> cases = {
        {"replaced Total, the only Money column",
         [this] {
             auto d = std::make_unique<frmSelectSubstituteColumn>();
             // Position 5 is Total itself. Leaving out the replaced column leaves no other Money
             // column. This message has a line break after the type, unlike the one for the picker
             // by data type.
             d->SetFormValues(orders, 5);
             return std::unique_ptr<CColumnPicker>(std::move(d));
         },
         QStringLiteral("There are no Money") + CRLF + QStringLiteral("columns available.")},
        {"by data type Date",
         [this] {
             auto d = std::make_unique<frmSelectSubstituteColumnByDataType>();
             d->SetFormValues(dbs.get(), QStringLiteral("When"), QStringLiteral("Date"), OrdersIndex());
             return std::unique_ptr<CColumnPicker>(std::move(d));
         },
         QStringLiteral("There are no Date columns available.")},
        {"table with every column left out",
         [this] {
             auto d = std::make_unique<frmSelectTableColumn>();
             // Covers positions 1 to 5, the whole table, with the box disabled so the user could
             // not bring any of them back.
             d->SetFormValues(orders, {0, 1, 2, 3, 4, 5}, false);
             return std::unique_ptr<CColumnPicker>(std::move(d));
         },
         QStringLiteral("There are no columns available.")},
    };
    for (const Case& c : cases) {
        ui().Clear();
        picker = c.make();
        Show(picker.get());
        QApplication::processEvents();
        // An ASSERT, because the next line indexes the first box.
        ASSERT_EQ(ui().messageBoxes.size(), 1u) << c.what;
        EXPECT_EQ(ui().messageBoxes[0].prompt, c.message) << c.what;
        EXPECT_FALSE(picker->isVisible()) << c.what;
        EXPECT_EQ(picker->GetResult(), 2) << c.what;
    }

    // Candidates all referenced: the substitute picker stays, empty.
    SetReferences(QStringLiteral("Ref"), 2);
    SetReferences(QStringLiteral("CustomerID"), 2);
    ui().Clear();
    auto d = std::make_unique<frmSelectSubstituteColumn>();
    d->SetFormValues(orders, 1);
    picker = std::move(d);
    Show(picker.get());
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(Rows().isEmpty());
}

// Puts each picker through the same four actions: OK with no selection, double-click, Enter and
// Esc.
TEST_F(ColumnPickerTest, OkDoubleClickEnterAndEscInEveryMember)
{
    CView* view = AddOrdersView(QStringLiteral("OrderList"));
    ASSERT_NE(view, nullptr);
    const std::vector<std::function<std::unique_ptr<CColumnPicker>()>> makers = {
        [this] {
            auto d = std::make_unique<frmSelectSubstituteColumn>();
            d->SetFormValues(orders, 1);
            return std::unique_ptr<CColumnPicker>(std::move(d));
        },
        [this] {
            auto d = std::make_unique<frmSelectSubstituteColumnByDataType>();
            // X is not a column of orders. This picker finds its rows from the data type and the
            // table index.
            d->SetFormValues(dbs.get(), QStringLiteral("X"), QStringLiteral("Integer"), OrdersIndex());
            return std::unique_ptr<CColumnPicker>(std::move(d));
        },
        [this] {
            auto d = std::make_unique<frmSelectTableColumn>();
            d->SetFormValues(orders, {}, true);
            return std::unique_ptr<CColumnPicker>(std::move(d));
        },
        [view] {
            auto d = std::make_unique<frmSelectViewColumn>();
            d->SetFormValues(view, {}, true);
            return std::unique_ptr<CColumnPicker>(std::move(d));
        },
    };
    for (size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        // The first two makers build the substitute pickers, which word the error differently.
        // Reordering the makers means changing this test too.
        const bool substitute = i < 2;
        // OK without a selection: the box with the one line; stays open.
        picker = makers[i]();
        Show(picker.get());
        // Cleared after showing, so the single box counted below can only come from the OK click.
        ui().Clear();
        QTest::mouseClick(picker->btnOK, Qt::LeftButton);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                      (substitute ? QStringLiteral(" - You must select a substitute column")
                                  : QStringLiteral(" - You must select a column")) +
                      CRLF);
        EXPECT_EQ(ui().messageBoxes[0].title, picker->windowTitle() + QStringLiteral(" Error"));
        EXPECT_TRUE(picker->isVisible());
        // Double-click is OK on that row.
        QListWidgetItem* last = picker->lstAvailableColumns->item(picker->lstAvailableColumns->count() - 1);
        // The signal is emitted directly, without mouse events that would select the row, so the
        // row is made current first. The dialog is the one that refused OK just above, which shows
        // it is still usable after the error.
        picker->lstAvailableColumns->setCurrentItem(last);
        Q_EMIT picker->lstAvailableColumns->itemDoubleClicked(last);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(picker->GetResult(), 1);
        // Each item carries its column position under Qt::UserRole, and the picker must return
        // that value, not the row index.
        EXPECT_EQ(picker->ChosenPosition(), last->data(Qt::UserRole).toInt());
        // Enter in the list.
        picker = makers[i]();
        Show(picker.get());
        picker->lstAvailableColumns->setFocus();
        picker->lstAvailableColumns->setCurrentRow(0);
        QTest::keyClick(picker->lstAvailableColumns, Qt::Key_Return);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(picker->GetResult(), 1);
        // Esc cancels, without a question.
        picker = makers[i]();
        Show(picker.get());
        // A row is selected before Esc, so the result 2 shows that a pending choice is dropped and
        // not accepted.
        picker->lstAvailableColumns->setCurrentRow(0);
        ui().Clear();
        QTest::keyClick(picker->lstAvailableColumns, Qt::Key_Escape);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(picker->GetResult(), 2);
        EXPECT_TRUE(ui().messageBoxes.empty());
    }
}

// GetColumn is given only an ID and must work out whether it names a table or a view. The scripted
// dialogs answer for the user and record what they were asked.
TEST_F(ColumnPickerTest, GetColumnByObjectKind)
{
    CView* view = AddOrdersView(QStringLiteral("OrderList"));
    ASSERT_NE(view, nullptr);
    // The value pick is what the scripted picker returns, where 0 stands for Cancel. The answer
    // field is what GetColumn should return, and viewAsked tells whether the request should carry
    // a view instead of a table.
    struct Case {
        const char* what;
        int32_t id;
        int32_t pick;
        bool answer;
        bool asked;
        bool viewAsked;
    };
    const std::vector<Case> cases = {
        {"table, pick", orders->lngTableID(), 3, true, true, false},
        {"table, cancel", orders->lngTableID(), 0, false, true, false},
        {"view, pick", view->lngViewID(), 2, true, true, true},
        {"neither", 99999, 1, false, false, false},
    };
    for (const Case& c : cases) {
        editors.pickCalls.clear();
        editors.onPickColumn = [&c](const testsupport::FakeTableDialogs::PickCall&) { return c.pick; };
        // A value no picker returns here, so the check below can tell an untouched position from a
        // written one. After a cancel or an unknown ID it must still be -7; after picking 3 it
        // must be 3.
        int32_t position = -7;
        EXPECT_EQ(dbs->GetColumn(c.id, {0, 1}, false, position), c.answer) << c.what;
        EXPECT_EQ(position, c.answer ? c.pick : -7) << c.what;
        ASSERT_EQ(editors.pickCalls.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            const testsupport::FakeTableDialogs::PickCall& call = editors.pickCalls[0];
            // Exactly one of the two pointers is set in a request. The leave-out list must arrive
            // unchanged, its leading 0 included.
            EXPECT_EQ(call.view != nullptr, c.viewAsked) << c.what;
            EXPECT_EQ(call.table != nullptr, !c.viewAsked) << c.what;
            EXPECT_EQ(call.leaveOut, (std::vector<int32_t>{0, 1})) << c.what;
            EXPECT_FALSE(call.showReferencedEnabled) << c.what;
        }
    }

    // The headless default records the request and answers Cancel.
    InstallTableDialogs(nullptr);
    DefaultTableDialogs().log.Clear();
    int32_t position = -7;
    EXPECT_FALSE(dbs->GetColumn(orders->lngTableID(), {0, 2, 4}, true, position));
    ASSERT_EQ(DefaultTableDialogs().log.requests.size(), 1u);
    EXPECT_EQ(DefaultTableDialogs().log.requests[0].formName, QStringLiteral("frmSelectTableColumn"));
    // The table is logged only as set, and the leave-out list {0, 2, 4} as 2,4, without its
    // leading 0.
    EXPECT_EQ(DefaultTableDialogs().log.requests[0].inputs,
              QStringList({QStringLiteral("table=set"), QStringLiteral("leaveOut=2,4"),
                           QStringLiteral("showReferencedEnabled=True")}));
    // Puts the scripted dialogs back, since the default ones were installed only for this last
    // part.
    InstallTableDialogs(&editors);
}

TEST_F(ColumnPickerTest, TableDialogsBuildTheColumnDialogs)
{
    CTableDialogs dialogs;
    // The cast gives null for any other dialog type, so this checks the concrete class and not
    // merely that something was made. Each dialog lives only until the end of its statement.
    EXPECT_NE(dynamic_cast<frmSubstituteDeleteCancel*>(dialogs.NewSubstituteDeleteCancel().get()), nullptr);
    EXPECT_NE(dynamic_cast<frmSelectSubstituteColumn*>(dialogs.NewSelectSubstituteColumn().get()), nullptr);
    EXPECT_NE(dynamic_cast<frmSelectTableColumn*>(dialogs.NewSelectTableColumn().get()), nullptr);
    EXPECT_NE(dynamic_cast<frmSelectViewColumn*>(dialogs.NewSelectViewColumn().get()), nullptr);
    // For these two only the creation is checked, not the concrete type.
    EXPECT_NE(dialogs.NewAddEditColumn(), nullptr);
    EXPECT_NE(dialogs.NewAddEditIndex(), nullptr);
}

} // namespace
