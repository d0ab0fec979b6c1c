// The from-object editor driven headless on a real document: the list of
// tables and views, the generated and custom alias, the key filter, the
// caption, OK's checks and the record it fills, Edit mode, Cancel, refused
// inputs, and the view's Add From Object through the installed dialog.

#include "frmAddEditViewFromObject.h"

#include "ViewDialogTestFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <tuple>

namespace {

using textconstants::CRLF;

// Finds the dialog's controls by object name instead of through its members. findChild gives null
// for a name or type that does not match, so a renamed control shows up here at run time. The
// pointers belong to the form, so a set of them must not outlive the dialog it was taken from.
struct FromObjectControls {
    explicit FromObjectControls(const QWidget* form)
        : cmbFromObjects(form->findChild<QComboBox*>(QStringLiteral("cmbFromObjects"))),
          txtAlias(form->findChild<QLineEdit*>(QStringLiteral("txtAlias"))),
          chkUseCustomAlias(form->findChild<QCheckBox*>(QStringLiteral("chkUseCustomAlias"))),
          btnOK(form->findChild<QPushButton*>(QStringLiteral("btnOK"))),
          btnCancel(form->findChild<QPushButton*>(QStringLiteral("btnCancel")))
    {
        // The suffix runs from 0 to 3, so the array index is the number in the button's object
        // name: optJoinType[2] is optJoinType_2.
        for (int i = 0; i < 4; ++i)
            optJoinType[i] = form->findChild<QRadioButton*>(QStringLiteral("optJoinType_") + QString::number(i));
    }
    QComboBox* cmbFromObjects;
    QLineEdit* txtAlias;
    QCheckBox* chkUseCustomAlias;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // The index is also the join type the record gets: with button 2 checked, GetFormValues gives
    // enuJoinType 2.
    QRadioButton* optJoinType[4] = {};
};

// Holds one edited view, two further views to choose from and the dialog under test. A test calls
// Open, then works on the controls through Form() and Choose(), and reads the outcome from the
// dialog, the recorded message boxes or the view.
class FromObjectEditorTest : public ViewDialogTest {
protected:
    void SetUp() override
    {
        // The base goes first: the document and the helpers used below come from it.
        ViewDialogTest::SetUp();
        view = AddOrdersView(QStringLiteral("V"));   // source o
        ASSERT_NE(view, nullptr);
        zeta = AddView(QStringLiteral("Zeta"));
        alpha = AddView(QStringLiteral("alpha"));
        ASSERT_TRUE(AddSource(alpha, view, QStringLiteral("v")));   // a view on the edited one is offered
        // Drops what building the document recorded, so that a test counts only the boxes and
        // beeps of the dialog itself.
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog was given a raw pointer to the document, so it has to go before the base
        // takes the document down.
        dialog.reset();
        ViewDialogTest::TearDown();
    }
    // The default record serves Add mode; Edit mode passes the source to be edited. The returned
    // reference holds until the next Open, which destroys the dialog it refers to.
    frmAddEditViewFromObject& Open(bool add, const udtFromObject& record = udtFromObject())
    {
        dialog = std::make_unique<frmAddEditViewFromObject>();
        // The values go in before show(), so the dialog is filled by the time it appears. The view
        // is named by its ID, not by a pointer.
        dialog->SetFormValues(add, dbs.get(), view->lngViewID(), record);
        dialog->show();
        Settle();
        return *dialog;
    }
    // Looks the controls up anew on each call, so it follows the current dialog even after a
    // second Open.
    FromObjectControls Form() const { return FromObjectControls(dialog.get()); }
    void Choose(const QString& name) const
    {
        // findText gives -1 for a name that is not listed. The assertion then leaves this helper
        // alone, and the calling test runs on with a failure recorded.
        const int index = Form().cmbFromObjects->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        Form().cmbFromObjects->setCurrentIndex(index);
    }
    // Reads the entries in the order shown, so that comparing the list checks the sorting along
    // with the contents.
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < Form().cmbFromObjects->count(); ++i)
            entries.append(Form().cmbFromObjects->itemText(i));
        return entries;
    }

    CView* view = nullptr;
    CView* zeta = nullptr;
    CView* alpha = nullptr;
    std::unique_ptr<frmAddEditViewFromObject> dialog;
};

TEST_F(FromObjectEditorTest, AddOpensEmptyWithTablesAndViewsSortedAndNeverTheViewItself)
{
    Open(true);
    // The order ignores case: by character codes "alpha" would come last, after "Zeta". The
    // document holds V as well, and it is missing because it is the view being edited.
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("alpha"), QStringLiteral("Customers"), QStringLiteral("Orders"),
                                      QStringLiteral("Zeta")}));
    EXPECT_EQ(Form().cmbFromObjects->itemData(1).toInt(), customers->lngTableID());
    // Qt makes the first item put into an empty combo box current, so the dialog has to take that
    // choice back to open with nothing chosen.
    EXPECT_EQ(Form().cmbFromObjects->currentIndex(), -1);
    EXPECT_TRUE(Form().cmbFromObjects->isEnabled());
    EXPECT_EQ(Form().txtAlias->text(), QString());
    EXPECT_TRUE(Form().txtAlias->isReadOnly());
    EXPECT_FALSE(Form().chkUseCustomAlias->isChecked());
    EXPECT_TRUE(Form().optJoinType[0]->isChecked());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add From Object"));
    EXPECT_EQ(dialog->focusWidget(), Form().cmbFromObjects);
    EXPECT_TRUE(Form().btnOK->isDefault());
    // Filling the controls must not count as a change, or the Cancel below would ask first.
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_EQ(Form().optJoinType[3]->toolTip(), QStringLiteral("If selected, this From Object will use a Full Join"));

    // Cancel right after opening closes at once.
    dialog->btnCancel_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FromObjectEditorTest, AChoiceGeneratesTheAliasUnlessACustomAliasIsTyped)
{
    Open(true);
    Choose(QStringLiteral("Customers"));
    // The expected alias comes from the view's own generator. Its second argument is an alias to
    // be treated as free, and a new source has none.
    const QString generated = view->CreateFromObjectAlias(QStringLiteral("Customers"), QString());
    EXPECT_EQ(Form().txtAlias->text(), generated);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Customers AS ") + generated);
    EXPECT_TRUE(dialog->blnDirty());
    // The generated alias counts as a change: Cancel asks.
    ui().queuedAnswers = {vbNo};
    // Escape takes the same way as Cancel. With the answer No the dialog has to stay open.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Add Customers AS ") + generated + QStringLiteral("?"));

    // A custom alias: the box opens, typing is filtered, a choice keeps it.
    Form().chkUseCustomAlias->setChecked(true);
    EXPECT_FALSE(Form().txtAlias->isReadOnly());
    Form().txtAlias->clear();
    Form().txtAlias->setFocus();
    ui().Clear();
    // The space, the hyphen and the dot are refused with a beep each, which makes three; the
    // letters, the underscore and the digit stay and give "cust_9".
    QTest::keyClicks(Form().txtAlias, QStringLiteral("c u-s.t_9"));
    EXPECT_EQ(Form().txtAlias->text(), QStringLiteral("cust_9"));
    EXPECT_EQ(ui().beepCount, 3);
    Choose(QStringLiteral("Orders"));
    EXPECT_EQ(Form().txtAlias->text(), QStringLiteral("cust_9"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Orders AS cust_9"));
    // Clearing it generates the alias anew; o is taken by the view.
    Form().chkUseCustomAlias->setChecked(false);
    EXPECT_TRUE(Form().txtAlias->isReadOnly());
    EXPECT_EQ(Form().txtAlias->text(), view->CreateFromObjectAlias(QStringLiteral("Orders"), QString()));
    // Compared in lower case, because aliases that differ just in case count as duplicates; the
    // next test shows "O" refused beside "o".
    EXPECT_NE(Form().txtAlias->text().toLower(), QStringLiteral("o"));
}

TEST_F(FromObjectEditorTest, OkChecksTheChoiceAndTheAliasThenFillsTheRecord)
{
    Open(true);
    // Nothing is chosen and the alias is still blank, yet the box lists the missing choice alone.
    dialog->btnOK_Click();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must repair the following error(s):") + CRLF + CRLF +
                                               QStringLiteral("- You must select a Table or View.") + CRLF);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Add From Object Error"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);

    struct Case {
        QString alias;
        QString problems;
    };
    // Each alias breaks one rule, so the box must hold exactly one line. "O" clashes with the
    // view's "o" and "Select" with a reserved word, both without regard to case.
    const Case cases[] = {
        {QStringLiteral("O"), QStringLiteral("- The alias must be uniuqe.") + CRLF},
        {QStringLiteral("Select"), QStringLiteral("- The alias must not be a SQL Server reserved word.") + CRLF},
        {QStringLiteral("  "), QStringLiteral("- The Alias must not be blank.") + CRLF},
        {QStringLiteral("2nd"), QStringLiteral("- The Alias must not start with a number.") + CRLF},
    };
    Choose(QStringLiteral("Zeta"));
    Form().chkUseCustomAlias->setChecked(true);
    for (const Case& c : cases) {
        ui().Clear();
        // setText raises no key events, so the blanks get past the typing filter and reach the
        // check behind OK.
        Form().txtAlias->setText(c.alias);
        dialog->btnOK_Click();
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("You must repair the following error(s):") + CRLF + CRLF + c.problems);
    }
    ui().Clear();
    // The blanks around the alias are no error: the record below holds "z".
    Form().txtAlias->setText(QStringLiteral(" z "));
    Form().optJoinType[2]->setChecked(true);
    QTest::keyClick(Form().txtAlias, Qt::Key_Return);   // OK is the default button
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(dialog->GetResult(), 1);
    udtFromObject record;
    // The dialog is closed but not destroyed, so its controls can still be read.
    dialog->GetFormValues(record);
    EXPECT_EQ(record.lngObjectID, zeta->lngViewID());
    // The type tells a view from a table: 15 for Zeta here, 11 for Customers further down.
    EXPECT_EQ(record.enuFromObjectType, 15);
    EXPECT_EQ(record.strAlias, QStringLiteral("z"));
    EXPECT_TRUE(record.blnUseCustomAlias);
    EXPECT_EQ(record.enuJoinType, 2);

    Open(true);
    Choose(QStringLiteral("Customers"));
    Form().optJoinType[3]->setChecked(true);
    dialog->btnOK_Click();
    dialog->GetFormValues(record);
    EXPECT_EQ(record.lngObjectID, customers->lngTableID());
    EXPECT_EQ(record.enuFromObjectType, 11);
    EXPECT_FALSE(record.blnUseCustomAlias);
    EXPECT_EQ(record.enuJoinType, 3);
}

TEST_F(FromObjectEditorTest, EditKeepsTheObjectAndTakesItsOwnAliasAsFree)
{
    // Sources count from 1. This is a copy, so the changes below reach the dialog but not the
    // view.
    udtFromObject record = view->udtFromObject(1);   // Orders as o
    record.blnUseCustomAlias = false;
    record.enuJoinType = 1;
    Open(false, record);
    EXPECT_EQ(Form().cmbFromObjects->currentText(), QStringLiteral("Orders"));
    // Editing a source does not let the user swap the object behind it while that object exists.
    EXPECT_FALSE(Form().cmbFromObjects->isEnabled());
    EXPECT_EQ(Form().txtAlias->text(), QStringLiteral("o"));
    EXPECT_TRUE(Form().txtAlias->isReadOnly());
    EXPECT_TRUE(Form().optJoinType[1]->isChecked());
    EXPECT_EQ(dialog->focusWidget(), Form().btnOK);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Orders AS o"));
    EXPECT_FALSE(dialog->blnDirty());
    // Its own alias is no duplicate.
    dialog->btnOK_Click();
    EXPECT_TRUE(ui().messageBoxes.empty());
    // OK gives 1 here although nothing was changed.
    EXPECT_EQ(dialog->GetResult(), 1);

    // A custom alias: the box is open and takes the focus; clearing the
    // switch generates the alias with the source's own counting as free.
    record.blnUseCustomAlias = true;
    record.strAlias = QStringLiteral("  ord ");
    Open(false, record);
    EXPECT_EQ(Form().txtAlias->text(), QStringLiteral("ord"));
    EXPECT_FALSE(Form().txtAlias->isReadOnly());
    EXPECT_EQ(dialog->focusWidget(), Form().txtAlias);
    Form().chkUseCustomAlias->setChecked(false);
    // The source's own alias is passed as free, in the untrimmed form the record holds, while the
    // box showed it trimmed.
    EXPECT_EQ(Form().txtAlias->text(), view->CreateFromObjectAlias(QStringLiteral("Orders"), record.strAlias));

    // An object that is gone: nothing chosen, the list stays open.
    record.lngObjectID = 9999;
    Open(false, record);
    // No table or view has the ID 9999. The list is left open so that another object can be
    // chosen, and the title falls back to "From Object" for the missing name.
    EXPECT_EQ(Form().cmbFromObjects->currentIndex(), -1);
    EXPECT_TRUE(Form().cmbFromObjects->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit From Object AS ord"));
}

TEST_F(FromObjectEditorTest, TheViewAddsASourceThroughTheDialog)
{
    // Set up before AddFromObject, which does not return until the dialog closes. The choice comes
    // first because it generates an alias, and the typed one, set last, replaces it.
    WhenShown<frmAddEditViewFromObject>([](frmAddEditViewFromObject& form) {
        const FromObjectControls controls(&form);
        controls.cmbFromObjects->setCurrentIndex(controls.cmbFromObjects->findText(QStringLiteral("Customers")));
        controls.chkUseCustomAlias->setChecked(true);
        controls.txtAlias->setText(QStringLiteral("cu"));
        form.btnOK_Click();
    });
    ASSERT_TRUE(view->AddFromObject(QString()));
    EXPECT_EQ(Aliases(view), (QStringList{QStringLiteral("o"), QStringLiteral("cu")}));
    EXPECT_EQ(view->udtFromObject(2).lngObjectID, customers->lngTableID());
    EXPECT_TRUE(view->udtFromObject(2).blnUseCustomAlias);

    // Closing the dialog without a choice makes AddFromObject answer false and leaves the two
    // sources as they are.
    WhenShown<frmAddEditViewFromObject>([](frmAddEditViewFromObject& form) { form.close(); });
    EXPECT_FALSE(view->AddFromObject(QString()));
    EXPECT_EQ(view->lngFromObjectCount(), 2);
}

} // namespace
