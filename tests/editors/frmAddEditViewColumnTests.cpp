// The view column editor driven headless on a real document: the opening
// states and refused inputs, the source tree and picking, the derived name,
// the switches, the select box's keys and completion list, OK with its
// checks and warnings, Cancel, the syntax check, and the view's own Add and
// Edit Column calls through the installed dialog.

#include "frmAddEditViewColumn.h"

#include "CTreeView.h"
#include "ViewDialogTestFixture.h"
#include "ctlSQLTextBox.h"
#include "modInputCodes.h"
#include "support/FakeDatabaseSyntaxCheck.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using textconstants::CRLF;

// The dialog's controls, found by name.
struct ViewColumnControls {
    // The controls are looked up by object name and type together, so a control that is renamed or
    // changes its class gives a null pointer here. The struct owns nothing, and its pointers last
    // as long as the form does.
    explicit ViewColumnControls(const QWidget* form)
        : txtAs(form->findChild<QLineEdit*>(QStringLiteral("txtAs"))),
          chkUseComputedColumn(form->findChild<QCheckBox*>(QStringLiteral("chkUseComputedColumn"))),
          chkUseCustomName(form->findChild<QCheckBox*>(QStringLiteral("chkUseCustomName"))),
          btnOK(form->findChild<QPushButton*>(QStringLiteral("btnOK"))),
          btnCancel(form->findChild<QPushButton*>(QStringLiteral("btnCancel"))),
          btnValidateSyntax(form->findChild<QPushButton*>(QStringLiteral("btnValidateSyntax"))),
          tvwFrom(form->findChild<CTreeView*>(QStringLiteral("tvwFrom")))
    {
    }
    QLineEdit* txtAs;
    QCheckBox* chkUseComputedColumn;
    QCheckBox* chkUseCustomName;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnValidateSyntax;
    CTreeView* tvwFrom;
};

// Gives the tests a view V with three columns over two sources, orders as o and customers as c,
// and one dialog at a time. Edit positions therefore run from 1 to 3, and position 4 is where an
// added column would go.
class ViewColumnEditorTest : public ViewDialogTest {
protected:
    // The base fixture comes first because the document and its tables are used right after it. A
    // failed assertion here keeps the test body from running on a half-built view. Clearing the
    // recorder at the end lets a test count messages from zero.
    void SetUp() override
    {
        ViewDialogTest::SetUp();
        view = AddOrdersView(QStringLiteral("V"));   // o: Code, OrderID, Calc (computed)
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
        ui().Clear();
    }
    // The dialog was given a raw pointer to the document, so it is destroyed before the base class
    // takes its turn.
    void TearDown() override
    {
        dialog.reset();
        ViewDialogTest::TearDown();
    }
    // Opens the dialog without a modal loop, so the test goes on while it is visible. A second
    // call replaces the earlier dialog, and pointers kept from that one become invalid. Recorded
    // messages are not cleared here; a test that reopens the dialog and counts messages has to do
    // that itself.
    frmAddEditViewColumn& Open(bool add, int32_t position)
    {
        dialog = std::make_unique<frmAddEditViewColumn>();
        dialog->SetFormValues(add, dbs.get(), view->lngViewID(), position);
        dialog->show();
        Settle();
        return *dialog;
    }
    // Looks the controls up again on each call, so the result belongs to the dialog that is open
    // now, even after a second Open().
    ViewColumnControls Form() const { return ViewColumnControls(dialog.get()); }
    ctlSQLTextBox* Select() const { return dialog->rtbSelect(); }
    // The text widget inside the select box. Key events and focus go to this one, while text and
    // lock state are read through the wrapper from Select().
    QPlainTextEdit* Surface() const { return dialog->rtbSelect()->hWnd(); }
    QTreeWidgetItem* Node(const QString& key) const { return Form().tvwFrom->NodeByKey(key); }
    // A null character separates the two parts of a column's key, so alias "o" with column "Code"
    // cannot be confused with a source whose alias is "oCode". A source node has its alias alone
    // as key.
    static QString Key(const QString& alias, const QString& column) { return alias + QChar(0) + column; }
    void CaretAtEnd() const
    {
        Surface()->setFocus();
        Surface()->moveCursor(QTextCursor::End);
    }
    // Types "." into the select box and answers the completion list: the
    // 1-based entry to take, 0 to dismiss it; shown receives its entries
    // (nothing when no list came).
    void TypeDot(int choose, QStringList& shown)
    {
        shown.clear();
        bool came = false;
        // The answer is queued before the key is sent, so it can run while the menu is up even if
        // the key press does not return until the menu closes. The lambda holds references to
        // locals of this function, so it has to run before TypeDot() returns; Settle() comes
        // before that point.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            came = true;
            for (QAction* action : menu->actions())
                shown.append(action->text());
            if (choose > 0) {
                // The entry number is 1-based and the action list 0-based, so choosing 3 takes
                // index 2. Return triggers whichever action is active, which is why the entry is
                // made active first.
                menu->setActiveAction(menu->actions().at(choose - 1));
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        QTest::keyClick(Surface(), Qt::Key_Period);
        // When no menu appears, the queued answer may still be waiting at this point, so events
        // are settled before the flag is read.
        Settle();
        if (!came)
            shown.clear();
    }

    // Set by SetUp() and not deleted by this fixture.
    CView* view = nullptr;
    std::unique_ptr<frmAddEditViewColumn> dialog;
};

// ---- opening ---------------------------------------------------------------------------

TEST_F(ViewColumnEditorTest, EachWayOfOpeningShowsItsState)
{
    struct Case {
        const char* what;
        bool add;
        int32_t position;
        QString caption;
        QString select;
        QString name;
        bool computed;
        bool custom;
    };
    // A computed column also counts as having a custom name, as rows one and three show. The
    // middle row has the name OrderID, which is what its reference o.OrderID would give, so its
    // custom name switch starts off.
    const Case cases[] = {
        {"add", true, 4, QStringLiteral("Add View Column: "), QString(), QString(), true, true},
        {"a picked column with a derived name", false, 2, QStringLiteral("Edit View Column: OrderID"),
         QStringLiteral("o.OrderID"), QStringLiteral("OrderID"), false, false},
        {"a computed column", false, 3, QStringLiteral("Edit View Column: Calc"), QStringLiteral("o.CustomerID + o.Code"),
         QStringLiteral("Calc"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.add, c.position);
        EXPECT_TRUE(dialog->blnControlsLoaded());
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        EXPECT_EQ(Select()->Text(), c.select);
        EXPECT_EQ(Form().txtAs->text(), c.name);
        EXPECT_EQ(Form().chkUseComputedColumn->isChecked(), c.computed);
        EXPECT_EQ(Form().chkUseCustomName->isChecked(), c.custom);
        // Computed mode forces a custom name, so that switch is disabled with it. The select box
        // follows the same flag: unlocked, with its status shown and its selection left visible.
        EXPECT_EQ(Form().chkUseCustomName->isEnabled(), !c.computed);
        EXPECT_EQ(Select()->Locked(), !c.computed);
        EXPECT_EQ(Select()->ShowStatus(), c.computed);
        EXPECT_EQ(Select()->HideSelection(), !c.computed);
        // The name box depends on the custom name switch and not directly on computed mode.
        EXPECT_EQ(Form().txtAs->isReadOnly(), !c.custom);
        EXPECT_EQ(Select()->MaxLength(), 64000);
        EXPECT_FALSE(dialog->blnDirty());
        EXPECT_TRUE(ui().messageBoxes.empty());
        // No default button: Enter in the name box presses nothing.
        EXPECT_FALSE(Form().btnOK->isDefault() || Form().btnOK->autoDefault());
        EXPECT_FALSE(Form().btnCancel->autoDefault() || Form().btnValidateSyntax->autoDefault());
    }
}

TEST_F(ViewColumnEditorTest, RefusedInputsEndTheDialogUnseenWithTheirMessage)
{
    const QString opening = QStringLiteral("frmAddEditViewColumn::SetFormValues().  Error: ");
    struct Case {
        int32_t viewID;
        bool add;
        int32_t position;
        QString message;   // empty: accepted
    };
    const int32_t id = view->lngViewID();
    // The view has three columns, so 0 and 4 lie just outside the range for editing. The last row
    // shows that the position is not checked when adding: 0 is accepted there.
    const Case cases[] = {
        {id, false, 0, opening + QStringLiteral("Invalid column Index: 0")},
        {id, false, 4, opening + QStringLiteral("Invalid column Index: 4")},
        {id, true, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui().Clear();
        frmAddEditViewColumn form;
        form.SetFormValues(c.add, dbs.get(), c.viewID, c.position);
        // An accepted form stops here, since showing it modally would wait for an answer that this
        // test does not supply.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            continue;
        }
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, c.message);
        // After a refusal this call has to return by itself. Nothing in the test would close the
        // form if it did appear.
        form.ShowModal();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.GetResult(), 2);
        EXPECT_FALSE(form.blnControlsLoaded());
    }
}

// ---- the tree and picking ----------------------------------------------------------------

TEST_F(ViewColumnEditorTest, TheTreeHoldsTheSourcesWithTheFirstOneOpenAndPicksColumns)
{
    Open(false, 2);   // o.OrderID, derived name
    CTreeView* tree = Form().tvwFrom;
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* orderSource = tree->topLevelItem(0);
    EXPECT_EQ(CTreeView::Key(orderSource), QStringLiteral("o"));
    EXPECT_EQ(orderSource->text(0), orders->strTableName() + QStringLiteral(" AS o"));
    EXPECT_TRUE(orderSource->isSelected());
    EXPECT_TRUE(orderSource->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(1)->isExpanded());
    // The orders table gives OrderID, CustomerID and Code in that order, so Code is child 2.
    ASSERT_EQ(orderSource->childCount(), 3);
    EXPECT_EQ(CTreeView::Key(orderSource->child(2)), Key(QStringLiteral("o"), QStringLiteral("Code")));
    EXPECT_EQ(orderSource->child(2)->text(0), QStringLiteral("Code"));

    // A source node: nothing happens.
    tree->setCurrentItem(orderSource);
    dialog->tvwFrom_DblClick();
    EXPECT_EQ(Select()->Text(), QStringLiteral("o.OrderID"));
    EXPECT_FALSE(dialog->blnDirty());

    // Picked mode: a double-click replaces the text and derives the name;
    // Code is taken by another column, so it is repaired.
    tree->setCurrentItem(Node(Key(QStringLiteral("c"), QStringLiteral("Notes"))));
    // The signal is emitted directly, so this goes through the dialog's connection to the tree,
    // unlike the plain method call above.
    Q_EMIT tree->itemDoubleClicked(tree->currentItem(), 0);
    EXPECT_EQ(Select()->Text(), QStringLiteral("c.Notes"));
    EXPECT_EQ(Form().txtAs->text(), QStringLiteral("Notes"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit View Column: Notes"));
    EXPECT_EQ(dialog->LastPlacedReference(), QStringLiteral("c.Notes"));
    EXPECT_TRUE(dialog->blnDirty());
    tree->setCurrentItem(Node(Key(QStringLiteral("c"), QStringLiteral("Code"))));
    tree->setFocus();
    // Return in the tree picks the current column just as a double-click does.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(Select()->Text(), QStringLiteral("c.Code"));
    // Column 1 of the view is already named Code, so the derived name gets the suffix _1. Notes
    // was free and went in unchanged.
    EXPECT_EQ(Form().txtAs->text(), QStringLiteral("Code_1"));

    // Computed mode: the pick goes in at the caret; the custom name stays.
    Form().chkUseComputedColumn->setChecked(true);
    // Switching to computed mode ticks the custom name by itself, and from then on a pick no
    // longer derives a name.
    EXPECT_TRUE(Form().chkUseCustomName->isChecked());
    Select()->setText(QStringLiteral("1 + "));
    // The pick goes in where the caret stands, so the caret is placed after "1 + " to get "1 +
    // o.OrderID".
    CaretAtEnd();
    tree->setCurrentItem(Node(Key(QStringLiteral("o"), QStringLiteral("OrderID"))));
    dialog->tvwFrom_DblClick();
    EXPECT_EQ(Select()->Text(), QStringLiteral("1 + o.OrderID"));
    EXPECT_EQ(Form().txtAs->text(), QStringLiteral("Code_1"));
}

TEST_F(ViewColumnEditorTest, TheSwitchesLockAndFreeTheBoxes)
{
    Open(false, 2);
    // Into computed mode and out again without a pick: the box empties.
    Form().chkUseComputedColumn->setChecked(true);
    EXPECT_FALSE(Select()->Locked());
    EXPECT_TRUE(Select()->ShowStatus());
    EXPECT_FALSE(Form().chkUseCustomName->isEnabled());
    EXPECT_FALSE(Form().txtAs->isReadOnly());
    Form().chkUseComputedColumn->setChecked(false);
    // The box held o.OrderID when the dialog opened, but that does not count as a placed
    // reference. With nothing picked since, there is no reference to go back to.
    EXPECT_EQ(Select()->Text(), QString());
    EXPECT_TRUE(Select()->Locked());
    EXPECT_FALSE(Select()->ShowStatus());
    EXPECT_TRUE(Form().chkUseCustomName->isEnabled());
    EXPECT_TRUE(Form().chkUseCustomName->isChecked());   // the typed name stays
    // After a pick the box holds that reference.
    Form().chkUseComputedColumn->setChecked(true);
    Form().tvwFrom->setCurrentItem(Node(Key(QStringLiteral("o"), QStringLiteral("Code"))));
    dialog->tvwFrom_DblClick();
    // Adds to the picked text, making "o.Code * 2". Leaving computed mode then drops the addition
    // and restores the last placed reference, o.Code.
    Select()->setSelText(QStringLiteral(" * 2"));
    Form().chkUseComputedColumn->setChecked(false);
    EXPECT_EQ(Select()->Text(), QStringLiteral("o.Code"));
    // Unticking the custom name locks the box and derives the name.
    Form().txtAs->setText(QStringLiteral("Typed"));
    // The typed name is discarded and a new one is derived from o.Code. As Code is in use by
    // column 1, the result is Code_1.
    Form().chkUseCustomName->setChecked(false);
    EXPECT_TRUE(Form().txtAs->isReadOnly());
    // A locked name box also leaves the tab order.
    EXPECT_FALSE(Form().txtAs->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(Form().txtAs->text(), QStringLiteral("Code_1"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit View Column: Code_1"));
}

TEST_F(ViewColumnEditorTest, TheNameBoxTakesLettersDigitsAndUnderscoresAndTheCaptionFollowsIt)
{
    Open(true, 4);
    Form().txtAs->setFocus();
    QTest::keyClicks(Form().txtAs, QStringLiteral("a-b c.d_1$"));
    EXPECT_EQ(Form().txtAs->text(), QStringLiteral("abcd_1"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add View Column: abcd_1"));
    // Four of the typed characters are refused, namely the hyphen, the blank, the full stop and
    // the dollar sign, and a beep is expected for each.
    EXPECT_GE(ui().beepCount, 4);
    // A name set by the program is never cut; typing stops at 50.
    Form().txtAs->setText(QString(60, QLatin1Char('x')));
    // A maximum length set on the line edit would cut setText() as well, so the limit of 50 has to
    // apply to typing alone.
    EXPECT_EQ(Form().txtAs->text().size(), 60);
    Form().txtAs->clear();
    QTest::keyClicks(Form().txtAs, QString(55, QLatin1Char('y')));
    EXPECT_EQ(Form().txtAs->text().size(), 50);
}

// ---- the select box's keys and the completion list -------------------------------------------------

TEST_F(ViewColumnEditorTest, KeyReleasesMarkTheDialogChangedExceptNavigation)
{
    struct Case {
        int key;
        bool changes;
    };
    const Case cases[] = {{Qt::Key_A, true},     {Qt::Key_Delete, true}, {Qt::Key_Left, false}, {Qt::Key_End, false},
                          {Qt::Key_PageUp, false}, {Qt::Key_Shift, false}, {Qt::Key_Control, false}};
    for (const Case& c : cases) {
        // The changed flag stays set once raised, so a new dialog is opened for each key.
        Open(false, 2);   // picked: the box is locked
        Surface()->setFocus();
        int key = c.key;
        int shift = 0;
        // Emitting the signal moves no text, and the box is locked anyway. The changed flag is
        // thus set from the key code alone, without comparing contents.
        Q_EMIT Select()->KeyUp(key, shift);
        EXPECT_EQ(dialog->blnDirty(), c.changes) << c.key;
    }
    // Ctrl+Tab goes to the syntax button, Ctrl+Shift+Tab to Cancel.
    Open(true, 4);
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form().btnValidateSyntax);
    // The box is still empty, so Ctrl+Tab moved the focus without typing a tab.
    EXPECT_EQ(Select()->Text(), QString());
    Surface()->setFocus();
    // Qt reports Tab with Shift held as Key_Backtab, so the handler has to recognise that code
    // too.
    QTest::keyClick(Surface(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form().btnCancel);
}

TEST_F(ViewColumnEditorTest, TheCompletionListOpensOnlyAfterAnAliasAndInsertsTheChoice)
{
    // A view can be a source as well. Its list shows the columns in the view's own order: Code,
    // OrderID, Calc.
    CView* inner = AddOrdersView(QStringLiteral("Inner"));
    ASSERT_TRUE(AddSource(view, inner, QStringLiteral("i")));
    CView* hand = AddView(QStringLiteral("Hand"));
    udtViewProperties record = hand->udtViewProperties();
    // With manual editing on, the column names come from the SELECT text, so the list shows the
    // aliases Zed and Alpha in the order written, not sorted. The properties are edited in a copy
    // and take effect once they are set back.
    record.blnManualEdit = true;
    record.strViewSQL = QStringLiteral("CREATE VIEW Hand AS SELECT a AS Zed, b AS Alpha FROM t");
    hand->setUdtViewProperties(record);
    ASSERT_TRUE(AddSource(view, hand, QStringLiteral("h")));
    Open(true, 4);
    QStringList shown;

    struct Case {
        QString before;
        int choose;
        QStringList entries;
        QString after;
        QString placed;   // the last placed reference after a choice
    };
    const QStringList orderColumns{QStringLiteral("OrderID"), QStringLiteral("CustomerID"), QStringLiteral("Code")};
    // The alias has to start the text or follow a blank or line break: "SUM(o" and "a+o" open no
    // list, and x is not an alias here. Case is ignored in the match but kept in the text, so O
    // gives O.OrderID. Row order matters: the dismissed list expects o.Code, which the row before
    // it placed, and setting new text does not reset that.
    const Case cases[] = {
        {QString(), 1, {}, QStringLiteral("."), QString()},
        {QStringLiteral("SUM(o"), 1, {}, QStringLiteral("SUM(o."), QString()},
        {QStringLiteral("a+o"), 1, {}, QStringLiteral("a+o."), QString()},
        {QStringLiteral("x"), 1, {}, QStringLiteral("x."), QString()},
        {QStringLiteral("1 + O"), 1, orderColumns, QStringLiteral("1 + O.OrderID"), QStringLiteral("O.OrderID")},
        {QStringLiteral("1 +") + CRLF + QStringLiteral("o"), 3, orderColumns,
         QStringLiteral("1 +") + CRLF + QStringLiteral("o.Code"), QStringLiteral("o.Code")},
        {QStringLiteral("o"), 0, orderColumns, QStringLiteral("o."), QStringLiteral("o.Code")},
        {QStringLiteral("i"), 3, {QStringLiteral("Code"), QStringLiteral("OrderID"), QStringLiteral("Calc")},
         QStringLiteral("i.Calc"), QStringLiteral("i.Calc")},
        {QStringLiteral("h"), 1, {QStringLiteral("Zed"), QStringLiteral("Alpha")}, QStringLiteral("h.Zed"),
         QStringLiteral("h.Zed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after.toStdString());
        Select()->setText(c.before);
        CaretAtEnd();
        TypeDot(c.choose, shown);
        EXPECT_EQ(shown, c.entries);
        EXPECT_EQ(Select()->Text(), c.after);
        if (!c.placed.isEmpty()) {
            EXPECT_EQ(dialog->LastPlacedReference(), c.placed);
        }
        if (!c.entries.isEmpty() && c.choose > 0) {
            // The caret ends up behind the inserted name. Its position counts a line break as one
            // character although Text() gives CRLF: for the row with two lines that is 3 + 1 + 6 =
            // 10, not 11.
            EXPECT_EQ(Select()->SelStart(), Surface()->toPlainText().size());
        }
    }
    // The list does not open in the locked box of picked mode.
    Form().chkUseComputedColumn->setChecked(false);
    Select()->setText(QStringLiteral("o"));
    TypeDot(1, shown);
    EXPECT_TRUE(shown.isEmpty());
}

// ---- OK and Cancel ----------------------------------------------------------------------------

TEST_F(ViewColumnEditorTest, OkOnAnUnchangedDialogGivesCancelAndProblemsKeepItOpen)
{
    Open(false, 2);
    // With nothing changed, OK reports 2, the same result as Cancel, so the caller has nothing to
    // store.
    dialog->btnOK_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);

    Open(true, 4);
    Form().txtAs->setText(QStringLiteral("  "));
    dialog->btnOK_Click();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    // Both problems are gathered into one message, and a name made of blanks counts as blank.
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                               QStringLiteral(" - Computed Column cannot be blank.") + CRLF +
                                               QStringLiteral(" - Column name cannot be blank.") + CRLF);
    // The two blanks in the title are the one that ends the caption and the one before "Error",
    // with an empty name between them. The blanks typed as a name have been trimmed by then.
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Add View Column:  Error"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);

    // The name box is trimmed; the select box keeps its blanks.
    ui().Clear();
    Select()->setText(QStringLiteral("  o.Code * 2  "));
    Form().txtAs->setText(QStringLiteral("  Twice  "));
    dialog->btnOK_Click();
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_EQ(Select()->Text(), QStringLiteral("  o.Code * 2  "));
    EXPECT_EQ(Form().txtAs->text(), QStringLiteral("Twice"));
    udtViewColumnProperties column;
    std::vector<udtSubColumn> subColumns;
    dialog->GetFormValues(column, subColumns);
    // The value handed out is trimmed even though the box keeps its blanks. The references are
    // taken from the text as pairs of alias and column.
    EXPECT_EQ(column.strComputedValue, QStringLiteral("o.Code * 2"));
    EXPECT_EQ(subColumns, (std::vector<udtSubColumn>{{QStringLiteral("o"), QStringLiteral("Code")}}));
}

TEST_F(ViewColumnEditorTest, UnrecognisedReferencesAreAskedAboutOnlyWithTheWarningsOption)
{
    struct Case {
        bool warnings;
        std::vector<int> answers;
        bool closed;
        size_t boxes;
    };
    // Answering No keeps the dialog open and Yes lets it close. With the option off there is no
    // question and OK goes straight through.
    const Case cases[] = {{true, {vbNo}, false, 1}, {true, {vbYes}, true, 1}, {false, {}, true, 0}};
    for (const Case& c : cases) {
        dbs->setBlnSchemaDisplayApplicationWarnings(c.warnings);
        Open(true, 4);
        ui().Clear();
        ui().queuedAnswers = c.answers;
        // Covers both ways a reference can fail: a known alias with an unknown column, and an
        // alias the view does not have. Both are listed in one message, in the order they appear
        // in the text.
        Select()->setText(QStringLiteral("o.Nope + x.Code"));
        Form().txtAs->setText(QStringLiteral("Odd"));
        dialog->btnOK_Click();
        EXPECT_EQ(!dialog->isVisible(), c.closed);
        ASSERT_EQ(ui().messageBoxes.size(), c.boxes);
        if (c.boxes == 1) {
            EXPECT_EQ(ui().messageBoxes[0].prompt,
                      QStringLiteral("The following error(s) were found:") + CRLF +
                          QStringLiteral(" - Unrecognized column: o.Nope") + CRLF +
                          QStringLiteral(" - Unrecognized column: x.Code") + CRLF + CRLF +
                          QStringLiteral("Would you like to continue?"));
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Add View Column: Odd Warning"));
            EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbInformation | vbDefaultButton1);
        }
        // The result stays at 2 until OK has gone through, so a dialog kept open by No does not
        // yet read as accepted.
        EXPECT_EQ(dialog->GetResult(), c.closed ? 1 : 2);
    }
}

TEST_F(ViewColumnEditorTest, CancelAsksOnlyAfterAChangeAndNoKeepsTheValues)
{
    Open(false, 3);
    dialog->btnCancel_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(ui().messageBoxes.empty());

    Open(false, 3);
    CaretAtEnd();
    // Real key presses at the end of the text make the change, which is what turns the silent
    // Cancel above into a question.
    QTest::keyClicks(Surface(), QStringLiteral(" + 1"));
    ui().queuedAnswers = {vbNo};
    // Escape takes the same route as Cancel, including the question.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit View Column: Calc?"));
    // The second button, No, is the default, so pressing Enter at the question keeps the edits.
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(Select()->Text(), QStringLiteral("o.CustomerID + o.Code + 1"));
    ui().queuedAnswers = {vbYes};
    // Closing the window asks as well; the queued Yes lets it close with the result of a cancel.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
}

// ---- the syntax check ------------------------------------------------------------------------------

TEST_F(ViewColumnEditorTest, TheSyntaxCheckSendsTheUntrimmedTextOfAComputedColumn)
{
    testsupport::FakeDatabaseSyntaxCheck check;
    check.answer = true;
    // The check is installed by its address, so the object has to stay alive for as long as it is
    // installed.
    InstallDatabaseSyntaxCheck(&check);

    Open(false, 2);   // picked
    Select()->setText(QString());
    dialog->ValidateSQLSyntax();
    // The dialog refuses before the check is called. The message names both conditions at once,
    // since the column is a picked one and its text is empty.
    EXPECT_TRUE(check.texts.isEmpty());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("To validate SQL syntax:") + CRLF +
                                               QStringLiteral("- This View Column must be a Computed Column.") + CRLF +
                                               QStringLiteral(" - There must be Computed Column SQL."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Validate SQL Syntax Error"));

    Open(true, 4);
    ui().Clear();
    // The alias p does not exist in this view. The syntax check sends the text on without looking
    // at its references.
    Select()->setText(QStringLiteral(" p.Price * 2 "));
    Form().btnValidateSyntax->click();
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(Surface(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The button and Ctrl+S account for the two texts; Ctrl+Shift+S is expected to add no third.
    // The double blank comes from "Select " followed by text that itself starts with a blank,
    // which shows that nothing is trimmed.
    EXPECT_EQ(check.texts, (QStringList{QStringLiteral("Select  p.Price * 2 "), QStringLiteral("Select  p.Price * 2 ")}));
    EXPECT_EQ(Select()->Text(), QStringLiteral(" p.Price * 2 "));   // Ctrl+S typed nothing
    EXPECT_TRUE(dialog->isEnabled());

    // Without a check installed the dialog changes nothing and stays usable.
    InstallDatabaseSyntaxCheck(nullptr);
    ui().Clear();
    dialog->ValidateSQLSyntax();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(Select()->Text(), QStringLiteral(" p.Price * 2 "));
}

// ---- through the view -------------------------------------------------------------------------------

TEST_F(ViewColumnEditorTest, TheViewAddsAndEditsColumnsThroughTheDialog)
{
    // The handler is registered first because AddColumn() shows the dialog itself and returns
    // after it has closed. The handler must therefore end the dialog. It works on the form passed
    // in, as the fixture's own dialog is not open in this test.
    WhenShown<frmAddEditViewColumn>([this](frmAddEditViewColumn& form) {
        form.rtbSelect()->setText(QStringLiteral("c.Code + o.Code"));
        ViewColumnControls(&form).txtAs->setText(QStringLiteral("Codes"));
        form.btnOK_Click();
    });
    ASSERT_TRUE(view->AddColumn());
    ASSERT_EQ(view->lngColumnCount(), 4);
    // The references of the new column are listed in the order in which they occur in its text.
    EXPECT_EQ(ColumnLine(view->clsColumn(4)), QStringLiteral("Codes|c.Code + o.Code|11|c.Code,o.Code"));

    // Rename a picked column: the custom name goes in, the reference stays.
    WhenShown<frmAddEditViewColumn>([](frmAddEditViewColumn& form) {
        // The switch goes first: while it is off, the name is derived from the reference and the
        // name box is read-only.
        ViewColumnControls(&form).chkUseCustomName->setChecked(true);
        ViewColumnControls(&form).txtAs->setText(QStringLiteral("Number"));
        form.btnOK_Click();
    });
    ASSERT_TRUE(view->EditColumn(2));
    EXPECT_EQ(ColumnLine(view->clsColumn(2)), QStringLiteral("Number|o.OrderID|10|o.OrderID"));

    // Cancel leaves the column as it was.
    WhenShown<frmAddEditViewColumn>([](frmAddEditViewColumn& form) { form.btnCancel_Click(); });
    // A cancelled edit is reported as false, and the column still holds the name from the rename
    // before it.
    EXPECT_FALSE(view->EditColumn(2));
    EXPECT_EQ(ColumnLine(view->clsColumn(2)), QStringLiteral("Number|o.OrderID|10|o.OrderID"));
}

} // namespace
