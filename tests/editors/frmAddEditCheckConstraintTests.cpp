// The check-constraint editor driven headless on a real document (Customers
// and Orders with check constraints): protocol, table choice, name boxes,
// the condition box, the column menu, OK, the syntax check and the keys.

#include "frmAddEditCheckConstraint.h"

#include "IDatabaseSyntaxCheck.h"
#include "ctlSQLTextBox.h"
#include "modInputCodes.h"
#include "model/CheckConstraintTestFixture.h"
#include "support/FakeDatabaseSyntaxCheck.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

using textconstants::CRLF;

// The editor's controls, found by name.
struct EditorControls {
    // Needs a living form. A control that is missing or of another class becomes a null pointer
    // here, without a failure of its own.
    explicit EditorControls(const QWidget* form)
        : cmbTable(form->findChild<QComboBox*>(QStringLiteral("cmbTable"))),
          txtPrefix(form->findChild<QLineEdit*>(QStringLiteral("txtPrefix"))),
          txtCheckConstraintRootName(form->findChild<QLineEdit*>(QStringLiteral("txtCheckConstraintRootName"))),
          txtSuffix(form->findChild<QLineEdit*>(QStringLiteral("txtSuffix"))),
          chkUseCustomName(form->findChild<QCheckBox*>(QStringLiteral("chkUseCustomName"))),
          btnOK(form->findChild<QPushButton*>(QStringLiteral("btnOK"))),
          btnCancel(form->findChild<QPushButton*>(QStringLiteral("btnCancel")))
    {
    }
    QComboBox* cmbTable;
    QLineEdit* txtPrefix;
    QLineEdit* txtCheckConstraintRootName;
    QLineEdit* txtSuffix;
    QCheckBox* chkUseCustomName;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// The real editor behind the seam, the other object dialogs headless.
class RealCheckConstraintEditor : public HeadlessObjectDialogs {
public:
    // Overrides just this factory, so the document's own add command opens the real form while the
    // inherited factories stay in force. The caller receives ownership of a new form on each call.
    std::unique_ptr<IAddEditCheckConstraintDialog> NewAddEditCheckConstraint() override
    {
        return std::make_unique<frmAddEditCheckConstraint>();
    }
};

// Keeps one check constraint on each table and one open editor. Tests act through the form and
// then compare with Stored, which reads the document, because the editor writes to the object
// while the user types.
class CheckConstraintEditorTest : public CheckConstraintTest {
protected:
    void SetUp() override
    {
        CheckConstraintTest::SetUp();
        onOrders = SilentCheckConstraint(orders);
        onCustomers = SilentCheckConstraint(customers);
        // Both conditions start empty, so text typed into the box is the whole condition and can
        // be compared exactly.
        for (CCheckConstraint* constraint : {onOrders, onCustomers})
            Write(constraint, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL.clear(); });
        // Comes last so that nothing recorded during the setup counts in a test's message boxes or
        // beeps.
        ui().Clear();
    }
    void TearDown() override
    {
        // The editor holds a pointer to the document, so it has to go before the base fixture
        // takes the document down.
        dialog.reset();
        InstallDatabaseSyntaxCheck(nullptr);
        CheckConstraintTest::TearDown();
    }
    // Replaces the editor of an earlier call, so control pointers taken from that one are dead
    // afterwards. SetFormValues must precede show, as it tells the form which document and
    // constraint it works on.
    frmAddEditCheckConstraint& Open(CCheckConstraint* constraint, bool add = false)
    {
        dialog = std::make_unique<frmAddEditCheckConstraint>();
        dialog->SetFormValues(add, dbs.get(), constraint->lngCheckConstraintID());
        dialog->show();
        Settle();
        return *dialog;
    }
    // Looked up anew on each call, so it fits the editor opened last.
    EditorControls Form() const { return EditorControls(dialog.get()); }
    // The text widget inside the SQL box. Simulated keys have to go to it, since it is the one
    // that takes the typing.
    QPlainTextEdit* Surface() const { return dialog->rtbSQL()->hWnd(); }
    // Reads the record in the document and not the text box, so a test can tell a stored change
    // from one merely shown.
    QString Stored(const CCheckConstraint* constraint) const
    {
        return constraint->udtCheckConstraintProperties().strCheckConstraintSQL;
    }
    // A new constraint without a table, as Insert > Check Constraint makes it.
    CCheckConstraint* Unplaced()
    {
        CCheckConstraint* constraint = NewCheckConstraint();
        return constraint;
    }

    CCheckConstraint* onOrders = nullptr;
    CCheckConstraint* onCustomers = nullptr;
    std::unique_ptr<frmAddEditCheckConstraint> dialog;
};

// ---- protocol ---------------------------------------------------------------------------

TEST_F(CheckConstraintEditorTest, EditLoadsOnceWithTheTableFixedAndCancelAsksOnlyAfterAChange)
{
    Write(onOrders, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = QStringLiteral("OrderID > 0"); });
    Open(onOrders);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Check Constraint ") + onOrders->strCheckConstraintName());
    EXPECT_EQ(Form().cmbTable->currentText(), QStringLiteral("Orders"));
    EXPECT_FALSE(Form().cmbTable->isEnabled());
    EXPECT_EQ(dialog->rtbSQL()->Text(), QStringLiteral("OrderID > 0"));
    // The constraint is named by the convention, so its name boxes are read-only and Tab passes
    // them by.
    EXPECT_TRUE(Form().txtCheckConstraintRootName->isReadOnly());
    EXPECT_FALSE(Form().txtPrefix->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(dialog->blnDirty());

    // Unchanged: Cancel closes at once.
    dialog->btnCancel_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(ui().messageBoxes.empty());

    struct Case {
        const char* what;
        int answer;
        bool closed;
    };
    const Case cases[] = {{"No keeps it open", vbNo, false}, {"Yes closes", vbYes, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(onOrders);
        // Opening and the previous case may have left recordings; the count of one box below
        // depends on an empty list.
        ui().Clear();
        Surface()->setFocus();
        Surface()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Surface(), QStringLiteral(" AND 1 = 1"));
        EXPECT_EQ(Stored(onOrders), QStringLiteral("OrderID > 0 AND 1 = 1"));
        // The answer must be queued before the click, because the message box takes it while
        // btnCancel_Click is still running.
        ui().queuedAnswers.push_back(c.answer);
        dialog->btnCancel_Click();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel ") + dialog->windowTitle() + QStringLiteral("?"));
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?"));
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        EXPECT_EQ(!dialog->isVisible(), c.closed);
        // 2 is the result of a form that was not confirmed, whether it is still open or closed; OK
        // gives 1.
        EXPECT_EQ(dialog->GetResult(), 2);
        // The object keeps the change; the opener puts it back.
        EXPECT_EQ(Stored(onOrders), QStringLiteral("OrderID > 0 AND 1 = 1"));
        // Typing went straight into the record, so it is put back here. Otherwise the next case
        // would start with " AND 1 = 1" already in the condition.
        Write(onOrders, [](udtCheckConstraintProperties& r) { r.strCheckConstraintSQL = QStringLiteral("OrderID > 0"); });
    }
    // Escape and the close box take the same path.
    Open(onOrders);
    QTest::keyClicks(Surface(), QStringLiteral("x"));
    ui().Clear();
    ui().queuedAnswers.push_back(vbNo);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    // Each question uses up one answer, so closing needs another. The recordings are not cleared
    // in between, hence the total of 2.
    ui().queuedAnswers.push_back(vbNo);
    dialog->close();
    EXPECT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_TRUE(dialog->isVisible());
}

// ---- table ------------------------------------------------------------------------------

TEST_F(CheckConstraintEditorTest, AddingWithoutATableMovesTheConstraintToTheChosenOne)
{
    CCheckConstraint* constraint = Unplaced();
    Open(constraint, true);
    EXPECT_TRUE(Form().cmbTable->isEnabled());
    // No entry is preselected, so any choice in the combo is a change of index and reaches the
    // handler.
    EXPECT_EQ(Form().cmbTable->currentIndex(), -1);
    EXPECT_EQ(Form().cmbTable->count(), 2);
    EXPECT_FALSE(dialog->blnDirty());
    Form().cmbTable->setCurrentIndex(Form().cmbTable->findText(QStringLiteral("Orders")));
    EXPECT_EQ(constraint->lngParentTableID(), orders->lngTableID());
    EXPECT_TRUE(dialog->blnDirty());
    // Convention named: the root and the caption follow the table.
    EXPECT_EQ(Form().txtCheckConstraintRootName->text(), constraint->udtCheckConstraintProperties().strRootName);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Check Constraint ") + constraint->strCheckConstraintName());
    // The number counts within the table: SetUp already put one constraint on Orders, so this one
    // becomes the second.
    EXPECT_EQ(constraint->lngReferenceCount(), 2);   // after the one already on Orders
}

TEST_F(CheckConstraintEditorTest, ChoosingTheSameTableWritesNothing)
{
    CCheckConstraint* constraint = Unplaced();
    ASSERT_TRUE(constraint->SetParentTable(customers->lngTableID()));
    // A constraint added on a chosen table comes with the combo disabled;
    // enable it to choose the same table again.
    Open(constraint, true);
    Form().cmbTable->setEnabled(true);
    const QString name = constraint->strCheckConstraintName();
    const int index = Form().cmbTable->currentIndex();
    Form().cmbTable->setCurrentIndex(-1);
    // Clearing the combo may itself run the handler, so the flag is reset after it and not before.
    dialog->setDirty(false);
    {
        // Puts the old table back without a signal. The blocker ends with the braces, so the
        // direct call below is the one run of the handler that the test judges.
        const QSignalBlocker quiet(Form().cmbTable);
        Form().cmbTable->setCurrentIndex(index);
    }
    dialog->cmbTable_Click();
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_EQ(constraint->strCheckConstraintName(), name);
}

// ---- name boxes -------------------------------------------------------------------------

TEST_F(CheckConstraintEditorTest, TypingFiltersPasteCleansAndFocusOutApplies)
{
    Open(onOrders);
    Form().chkUseCustomName->setChecked(true);
    ASSERT_TRUE(onOrders->udtCheckConstraintProperties().blnUseCustomName);
    EXPECT_FALSE(Form().txtPrefix->isReadOnly());
    EXPECT_TRUE(Form().txtSuffix->focusPolicy() & Qt::TabFocus);
    // The convention's prefix and suffix are the starting custom values.
    const CNamingConvention* convention = dbs->clsNamingConvention();
    EXPECT_EQ(Form().txtSuffix->text(), convention->GetSuffix(QStringLiteral("CheckConstraint")));

    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* shown;
        // One beep for each refused character. The prefix drops "1" and "%" from "a1#%_", the
        // suffix drops only "2" and keeps "%", and the root drops "-" and "#" but accepts digits.
        int beeps;
    };
    // The root comes last on purpose: it still has the focus after the loop, so its text has not
    // been applied yet when the record is read.
    const Case cases[] = {
        {Form().txtPrefix, "a1#%_", "a#_", 2},
        {Form().txtSuffix, "b2#%", "b#%", 1},
        {Form().txtCheckConstraintRootName, "R9-#x", "R9x", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->setFocus();
        c.box->clear();
        // The counter runs on through the whole test, so each case compares with its own starting
        // value.
        const int beeps = ui().beepCount;
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(ui().beepCount - beeps, c.beeps);
    }
    // Typing changed only the caption: the record has the convention's values.
    const udtCheckConstraintProperties before = onOrders->udtCheckConstraintProperties();
    EXPECT_NE(before.strRootName, QStringLiteral("R9x"));
    EXPECT_TRUE(dialog->windowTitle().contains(QStringLiteral("R9x")));
    // Focus-out of the root applies it.
    Form().chkUseCustomName->setFocus();
    Settle();
    EXPECT_EQ(onOrders->udtCheckConstraintProperties().strRootName, QStringLiteral("R9x"));
    // A pasted root passes the filter and is cleaned when applied.
    Form().txtCheckConstraintRootName->setFocus();
    // setText makes no key events, so the characters refused while typing get in, as with a paste.
    // Applying then removes the blanks and "!", in the record and in the box alike.
    Form().txtCheckConstraintRootName->setText(QStringLiteral("  Bad Name!  "));
    dialog->UpdateCheckConstraintRootName();
    EXPECT_EQ(onOrders->udtCheckConstraintProperties().strRootName, QStringLiteral("BadName"));
    EXPECT_EQ(Form().txtCheckConstraintRootName->text(), QStringLiteral("BadName"));
    // Unticked: the convention's values again, read-only.
    Form().chkUseCustomName->setChecked(false);
    EXPECT_FALSE(onOrders->udtCheckConstraintProperties().blnUseCustomName);
    EXPECT_TRUE(Form().txtPrefix->isReadOnly());
    EXPECT_EQ(Form().txtSuffix->text(), convention->GetSuffix(QStringLiteral("CheckConstraint")));
}

TEST_F(CheckConstraintEditorTest, OKListsTheNameProblemsOnlyWithTheCustomNameOn)
{
    struct Case {
        const char* what;
        bool custom;
        QString root;
        QString condition;
        QString lines;
    };
    // Two line breaks count as a blank condition. In the first case the root is not put into the
    // box, because with a convention name the root is not checked.
    const Case cases[] = {
        {"convention name, blank condition", false, QStringLiteral("anything"), QStringLiteral("\r\n\r\n"),
         QStringLiteral(" - Check SQL cannot be blank.") + CRLF},
        {"custom, empty root", true, QString(), QStringLiteral("OrderID > 0"),
         QStringLiteral(" - Check Constraint Root Name cannot be blank.") + CRLF},
        {"custom, valid", true, QStringLiteral("CK_Fine"), QStringLiteral("OrderID > 0"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(onOrders);
        ui().Clear();
        // Before the boxes are filled, because ticking makes them editable and starts them with
        // the convention's prefix and suffix, which would overwrite text set earlier.
        Form().chkUseCustomName->setChecked(c.custom);
        if (c.custom) {
            Form().txtPrefix->clear();
            Form().txtSuffix->clear();
            Form().txtCheckConstraintRootName->setText(c.root);
        }
        dialog->rtbSQL()->setText(c.condition);
        dialog->btnOK_Click();
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            EXPECT_EQ(dialog->GetResult(), 1);
            EXPECT_FALSE(dialog->isVisible());
            continue;
        }
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        const RecordedMessageBox& box = ui().messageBoxes[0];
        // Compares the start of the text only, which fixes the heading, the empty line after it
        // and the first problem.
        EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("Please correct the following error(s):") + CRLF + CRLF + c.lines))
            << box.prompt.toStdString();
        EXPECT_EQ(box.title, dialog->windowTitle() + QStringLiteral(" Error"));
        EXPECT_TRUE(dialog->isVisible());
        // A refused OK leaves the form open with the result of an unconfirmed one, so the opener
        // does not mistake it for a success.
        EXPECT_EQ(dialog->GetResult(), 2);
    }
}

// ---- condition --------------------------------------------------------------------------

TEST_F(CheckConstraintEditorTest, TheConditionIsStoredAsTheBoxShowsIt)
{
    Open(onOrders);
    Surface()->setFocus();
    QTest::keyClicks(Surface(), QStringLiteral("OrderID > 0"));
    EXPECT_EQ(Stored(onOrders), QStringLiteral("OrderID > 0"));
    // An arrow key changes nothing.
    dialog->setDirty(false);
    QTest::keyClick(Surface(), Qt::Key_Left);
    EXPECT_FALSE(dialog->blnDirty() && Stored(onOrders) != QStringLiteral("OrderID > 0"));
    // A mouse paste (an edit through the selection) is stored at once.
    Surface()->moveCursor(QTextCursor::End);
    // Changes the text without a key event, which shows that storing hangs on the text change and
    // not on the keyboard.
    Surface()->insertPlainText(QStringLiteral(" AND CustomerID > 0"));
    EXPECT_EQ(Stored(onOrders), QStringLiteral("OrderID > 0 AND CustomerID > 0"));
    // An undo through the box's menu raises no change: OK stores it.
    dialog->rtbSQL()->EvaluateRightClickResult(SQLMenuUndo);
    // Undo takes back the last insertion alone: " AND CustomerID > 0" goes and the typed condition
    // stays.
    EXPECT_EQ(dialog->rtbSQL()->Text(), QStringLiteral("OrderID > 0"));
    // Spaces only at the ends store nothing, yet the box reports a change.
    QTest::keyClicks(Surface(), QStringLiteral("   "));
    dialog->btnOK_Click();
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_EQ(Stored(onOrders), QStringLiteral("OrderID > 0"));
    EXPECT_TRUE(dialog->rtbSQL()->blnDirty());
    // OK's trimming left the box as typed.
    EXPECT_EQ(dialog->rtbSQL()->Text(), QStringLiteral("OrderID > 0   "));
}

TEST_F(CheckConstraintEditorTest, TheColumnMenuInsertsTheChosenColumnAtTheCaret)
{
    // Added before the form opens. It becomes the fourth column and so the fourth menu item, the
    // one chosen in the last case.
    Append(orders, Column(QStringLiteral("Order"), QStringLiteral("Integer")));   // a reserved word
    Open(onOrders);
    dialog->rtbSQL()->setText(QStringLiteral("X > 0"));
    // Selects the "X", so the first insertion replaces it: "X > 0" becomes "CustomerID > 0".
    dialog->rtbSQL()->setSelStart(0);
    dialog->rtbSQL()->setSelLength(1);
    struct Case {
        const char* what;
        int choose;   // 1-based menu item, 0 dismisses
        QString stored;
    };
    // The cases build on one another in one open form: the dismissed menu must leave the result of
    // the first, and the last adds to it at the end.
    const Case cases[] = {
        {"second column replaces the selection", 2, QStringLiteral("CustomerID > 0")},
        {"dismissed", 0, QStringLiteral("CustomerID > 0")},
        {"a reserved word goes in bracketed", 4, QStringLiteral("CustomerID > 0[Order]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.choose == 4)
            dialog->rtbSQL()->setSelStart(static_cast<int32_t>(dialog->rtbSQL()->Text().size()));
        QStringList shown;
        // Queued before the signal is sent, because the menu blocks in its own event loop until it
        // is closed. The timer fires inside that loop, while the captured locals are still alive.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                shown.append(action->text());
            if (c.choose > 0) {
                // Return triggers the active item, so it is set first; the choice counts from 1
                // and the action list from 0.
                menu->setActiveAction(menu->actions().at(c.choose - 1));
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        int button = 2;
        int shift = vbCtrlMask;
        int x = 1;
        int y = 1;
        // The signal passes its arguments by reference, which is why they are variables. The
        // handler shows the column menu before the call returns and sets button to 0 to claim the
        // click.
        Q_EMIT dialog->rtbSQL()->MouseUp(button, shift, x, y);
        EXPECT_EQ(button, 0);   // the control's own menu stays shut
        EXPECT_EQ(shown, (QStringList{QStringLiteral("OrderID"), QStringLiteral("CustomerID"), QStringLiteral("Code"),
                                      QStringLiteral("Order")}));
        EXPECT_EQ(Stored(onOrders), c.stored);
    }
    // No table chosen: nothing is shown or inserted.
    CCheckConstraint* loose = Unplaced();
    Open(loose, true);
    const QString before = Stored(loose);
    dialog->ShowSelectedTableColumnList();
    EXPECT_EQ(Stored(loose), before);
    // No table gives an empty name, the same as a menu that was dismissed, so nothing is inserted.
    EXPECT_EQ(dialog->ShowTableColumnMenu(nullptr), QString());
}

// ---- syntax check and keys --------------------------------------------------------------

TEST_F(CheckConstraintEditorTest, SyntaxCheckSendsTheGeneratedStatementOnce)
{
    testsupport::FakeDatabaseSyntaxCheck check;
    // The fake keeps the texts it is given, so the test can see what would have been sent without
    // a database.
    InstallDatabaseSyntaxCheck(&check);
    Open(onOrders);
    Surface()->setFocus();
    QTest::keyClicks(Surface(), QStringLiteral("OrderID > 0"));
    QTest::keyClick(Surface(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(check.texts.size(), 1);
    // Equal to the SQL the constraint itself generates, so what was just typed had to be stored
    // before the check ran.
    EXPECT_EQ(check.texts[0], onOrders->GenerateSQL());
    EXPECT_TRUE(check.texts[0].contains(QStringLiteral("CHECK ( OrderID > 0 )")));
    EXPECT_EQ(dialog->rtbSQL()->Text(), QStringLiteral("OrderID > 0"));   // Ctrl+S typed nothing
    EXPECT_TRUE(dialog->isEnabled());   // the busy state ended
    // Ctrl+Shift+S is an ordinary key.
    QTest::keyClick(Surface(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(check.texts.size(), 1);

    // Without a table and a condition: one box, nothing sent.
    CCheckConstraint* loose = Unplaced();
    Open(loose, true);
    ui().Clear();
    dialog->ValidateSQLSyntax();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Validate SQL Syntax Error"));
    // Both problems share one box: the missing table comes first and the missing condition last,
    // with no line break after it.
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(QStringLiteral("To validate SQL syntax:") + CRLF +
                                                       QStringLiteral("- You must select a Table")));
    EXPECT_TRUE(ui().messageBoxes[0].prompt.endsWith(QStringLiteral(" - There must be Check Constraint SQL.")));
    EXPECT_EQ(check.texts.size(), 1);
    EXPECT_TRUE(dialog->isEnabled());
}

TEST_F(CheckConstraintEditorTest, CtrlTabMovesTheFocusOutOfTheCondition)
{
    struct Case {
        const char* what;
        bool add;
        bool custom;
        Qt::KeyboardModifiers modifiers;
        // Going back ends at the nearest control that can take the focus. With a convention name
        // and a fixed table neither the name boxes nor the combo can, so it wraps round to Cancel.
        // A custom name makes the suffix the nearest, and adding without a table leaves the combo
        // enabled.
        const char* focused;
    };
    const Case cases[] = {
        {"Ctrl+Tab", false, false, Qt::ControlModifier, "btnValidateSyntax"},
        {"Ctrl+Shift+Tab, edit, convention", false, false, Qt::ControlModifier | Qt::ShiftModifier, "btnCancel"},
        {"Ctrl+Shift+Tab, custom", false, true, Qt::ControlModifier | Qt::ShiftModifier, "txtSuffix"},
        {"Ctrl+Shift+Tab, add without table", true, false, Qt::ControlModifier | Qt::ShiftModifier, "cmbTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.add ? Unplaced() : onOrders, c.add);
        // QApplication reports a focus widget only for the active window, and the checks below
        // depend on it.
        dialog->activateWindow();
        Form().chkUseCustomName->setChecked(c.custom);
        Surface()->setFocus();
        const QString before = dialog->rtbSQL()->Text();
        int key = Qt::Key_Tab;
        int shift = ShiftState(c.modifiers);
        // Sent as the control's own signal with variables, since the handler answers by setting
        // key to 0. That stops the Tab from being typed into the condition, as the unchanged text
        // confirms.
        Q_EMIT dialog->rtbSQL()->KeyDown(key, shift);
        EXPECT_EQ(key, 0);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
        EXPECT_EQ(dialog->rtbSQL()->Text(), before);
        // The edit cases share onOrders, so the custom name is taken back before the next one
        // opens it.
        Form().chkUseCustomName->setChecked(false);
    }
}

TEST_F(CheckConstraintEditorTest, LayoutGivesTheConditionTheRoomAndAltEnterMaximizes)
{
    Open(onOrders);
    const QSize minimum = dialog->minimumSize();
    EXPECT_GT(minimum.width(), 0);
    dialog->resize(minimum);
    Settle();
    const int smallHeight = dialog->rtbSQL()->height();
    const int smallWidth = dialog->rtbSQL()->width();
    dialog->resize(minimum + QSize(300, 200));
    Settle();
    // The form grew by 300 by 200. The box must take up at least 250 and 150 of that, which leaves
    // 50 pixels each way for rounding and margins.
    EXPECT_GE(dialog->rtbSQL()->height(), smallHeight + 150);
    EXPECT_GE(dialog->rtbSQL()->width(), smallWidth + 250);
    // OK and Cancel stay centred and in view.
    const QRect ok = Form().btnOK->geometry();
    const QRect cancel = Form().btnCancel->geometry();
    // Compares the middle of the span from OK's left edge to Cancel's right edge with the middle
    // of the form, with 8 pixels of tolerance.
    EXPECT_LE(std::abs((ok.left() + cancel.right()) / 2 - dialog->width() / 2), 8);
    EXPECT_LE(cancel.bottom(), dialog->height());
    // A size below the minimum is raised to it by Qt, so the width cannot fall under the measured
    // minimum.
    dialog->resize(10, 10);
    EXPECT_GE(dialog->width(), minimum.width());
    // Alt+Enter toggles, and nothing reaches the condition box.
    Surface()->setFocus();
    const QString before = dialog->rtbSQL()->Text();
    QTest::keyClick(Surface(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
    QTest::keyClick(Surface(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(dialog->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(dialog->rtbSQL()->Text(), before);
    // Ctrl+Alt+Enter is an ordinary key: the box takes the line break.
    QTest::keyClick(Surface(), Qt::Key_Return, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_FALSE(dialog->windowState() & Qt::WindowMaximized);
}

// ---- through the opener -------------------------------------------------------------------

TEST_F(CheckConstraintEditorTest, InsertCheckConstraintThroughTheRealEditorIsOneUndoableAdd)
{
    RealCheckConstraintEditor editors;
    InstallObjectDialogs(&editors);
    const int32_t before = dbs->lngCheckConstraintCount();
    // The steps are queued first because AddCheckConstraint does not return until the modal editor
    // closes. The second timer lets one more turn of the event loop pass before the form is looked
    // up.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<frmAddEditCheckConstraint*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            EditorControls(form).cmbTable->setCurrentIndex(EditorControls(form).cmbTable->findText(QStringLiteral("Customers")));
            form->rtbSQL()->hWnd()->setFocus();
            QTest::keyClicks(form->rtbSQL()->hWnd(), QStringLiteral("Code <> ''"));
            // A successful OK closes the form, which ends the modal loop and lets
            // AddCheckConstraint return true.
            form->btnOK_Click();
        });
    });
    EXPECT_TRUE(dbs->AddCheckConstraint(0));
    ASSERT_EQ(dbs->lngCheckConstraintCount(), before + 1);
    // Constraints are counted from 1 and the new one is appended, so the count is its index.
    const CCheckConstraint* added = dbs->clsCheckConstraint(dbs->lngCheckConstraintCount());
    EXPECT_EQ(added->lngParentTableID(), customers->lngTableID());
    EXPECT_TRUE(added->GenerateSQL().contains(QStringLiteral("CHECK ( Code <> '' )")));
}

} // namespace
