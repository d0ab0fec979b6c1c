// The trigger editor driven headless on a real document: Customers and
// Orders (the child table of a key cascading updates and deletes), Products
// with an INSTEAD OF trigger on INSERT and UPDATE, and the view OrderList
// with an INSTEAD OF trigger on all three actions. Protocol, the table or
// view, the FOR frame, the name frame, the body, OK, the syntax check and
// the keys.

#include "frmAddEditTrigger.h"

#include "IDatabaseSyntaxCheck.h"
#include "ctlSQLTextBox.h"
#include "modInputCodes.h"
#include "model/TriggerTestFixture.h"
#include "support/FakeDatabaseSyntaxCheck.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using textconstants::CRLF;

// The editor's controls, found by name.
struct TriggerControls {
    // Looks up each control once, when the struct is built. A missing control is recorded as a
    // failure, but the lookup goes on and the pointer stays null, so a test that then uses it
    // would crash after the message naming it.
    explicit TriggerControls(const QWidget* form)
    {
        // The widget class is deduced from the member passed in, so findChild has to match both
        // the class and the object name. A control with the right name but another class counts as
        // missing.
        const auto find = [form](auto*& control, const char* name) {
            control = form->findChild<std::remove_reference_t<decltype(*control)>*>(QString::fromLatin1(name));
            EXPECT_NE(control, nullptr) << name;
        };
        find(cmbTablesAndViews, "cmbTablesAndViews");
        find(txtPrefix, "txtPrefix");
        find(txtTriggerRootName, "txtTriggerRootName");
        find(txtSuffix, "txtSuffix");
        find(txtOwner, "txtOwner");
        find(chkUseCustomName, "chkUseCustomName");
        find(optFor_0, "optFor_0");
        find(optFor_1, "optFor_1");
        find(chkFor_0, "chkFor_0");
        find(chkFor_1, "chkFor_1");
        find(chkFor_2, "chkFor_2");
        find(fraName, "fraName");
        find(fraFor, "fraFor");
        find(fraAs, "fraAs");
        find(btnValidateSyntax, "btnValidateSyntax");
        find(btnOK, "btnOK");
        find(btnCancel, "btnCancel");
    }
    // These pointers belong to the dialog and are valid only while it lives. A copy of this struct
    // kept across another Open would point into a destroyed form.
    QComboBox* cmbTablesAndViews = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLineEdit* txtTriggerRootName = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QLineEdit* txtOwner = nullptr;
    QCheckBox* chkUseCustomName = nullptr;
    QRadioButton* optFor_0 = nullptr;
    QRadioButton* optFor_1 = nullptr;
    QCheckBox* chkFor_0 = nullptr;
    QCheckBox* chkFor_1 = nullptr;
    QCheckBox* chkFor_2 = nullptr;
    QGroupBox* fraName = nullptr;
    QGroupBox* fraFor = nullptr;
    QGroupBox* fraAs = nullptr;
    QPushButton* btnValidateSyntax = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Each test places or creates a trigger, shows it through Open, drives the real widgets and then
// compares three things: the widgets, the trigger in the document, and what the fake message
// boxes, beeps and syntax check recorded.
class TriggerEditorTest : public TriggerTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, because orders, customers and the document used below
        // come from it.
        TriggerTest::SetUp();
        CForeignKey* key = SilentKey(orders, customers);
        udtForeignKeyProperties record = key->udtForeignKeyProperties();
        // The cascades go into a copy of the key's record, which is written back as a whole. They
        // are what makes INSTEAD OF refusable on Orders in RefusedChoicesSnapBack.
        record.blnUpdateCascade = true;
        record.blnDeleteCascade = true;
        key->setUdtForeignKeyProperties(record);
        products = AddTable(QStringLiteral("Products"));
        orderList = AddView(QStringLiteral("OrderList"));
        // The three flags are INSERT, UPDATE and DELETE, so DELETE stays free on Products.
        // RefusedChoicesSnapBack relies on that free event.
        RuledTrigger(products->lngTableID(), enuActivationInsteadOf, true, true, false);
        SilentTrigger(orderList->lngViewID());
        // Only the address of a fixture member is handed over, so TearDown has to uninstall it
        // before the fixture is destroyed.
        InstallDatabaseSyntaxCheck(&syntax);
        // Drops whatever building the document recorded, so the tests count message boxes from
        // zero.
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog goes before the document it was opened on and before the syntax check it may
        // call.
        dialog.reset();
        InstallDatabaseSyntaxCheck(nullptr);
        TriggerTest::TearDown();
    }
    // Shows the editor on a trigger and returns it. A dialog opened earlier is destroyed here,
    // with all its widgets, without passing through OK or Cancel, so call Form() and Surface()
    // again afterwards. Pass add as true for a new trigger; it decides between the "Add Trigger"
    // and "Edit Trigger" captions.
    frmAddEditTrigger& Open(CTrigger* trigger, bool add = false)
    {
        // The trigger is marked as being edited before the dialog gets to see it. The dialog
        // receives just the document and the trigger's ID.
        trigger->setBlnBeingEdited(true);
        dialog = std::make_unique<frmAddEditTrigger>();
        dialog->SetFormValues(add, dbs.get(), trigger->lngTriggerID());
        dialog->show();
        Settle();
        return *dialog;
    }
    // Searches the current dialog afresh on every call, so the result always fits the dialog
    // opened last.
    TriggerControls Form() const { return TriggerControls(dialog.get()); }
    // The inner text widget of the body editor. Simulated keys, focus and paste have to go to this
    // widget, while the tests read the text through rtbSQL().
    QPlainTextEdit* Surface() const { return dialog->rtbSQL()->hWnd(); }
    // The body as the document holds it, which can differ from what the editor shows until the
    // editor stores it.
    static QString Body(const CTrigger* trigger) { return trigger->udtTriggerProperties().strTriggerSQL; }
    // A new trigger as Insert > Trigger makes it: no table or view yet.
    CTrigger* Unplaced() { return NewTrigger(); }
    // The list entry of a table or view.
    int EntryOf(int32_t id) const { return Form().cmbTablesAndViews->findData(id); }

    CTable* products = nullptr;
    CView* orderList = nullptr;
    testsupport::FakeDatabaseSyntaxCheck syntax;
    // Declared after the syntax fake, so even without the reset in TearDown the dialog would be
    // destroyed before it.
    std::unique_ptr<frmAddEditTrigger> dialog;
};

// ---- protocol and opening --------------------------------------------------------------

TEST_F(TriggerEditorTest, OpeningStates)
{
    CTrigger* existing = SilentTrigger(customers->lngTableID());
    Write(existing, [](udtTriggerProperties& r) {
        r.strTriggerSQL = QStringLiteral("PRINT 1");
        r.strOwner = QStringLiteral("dbo");
    });
    Open(existing);
    EXPECT_FALSE(Form().cmbTablesAndViews->isEnabled());
    EXPECT_EQ(Form().cmbTablesAndViews->currentText(), QStringLiteral("Customers"));
    EXPECT_EQ(Form().cmbTablesAndViews->count(), 4);   // three tables, then the view
    EXPECT_EQ(Form().cmbTablesAndViews->itemText(3), orderList->strViewName());
    // The two button groups together cover both activation options and the three event boxes.
    for (QAbstractButton* button : dialog->optFor()->buttons() + dialog->chkFor()->buttons())
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(Form().optFor_0->isChecked());
    EXPECT_TRUE(Form().chkFor_0->isChecked() && Form().chkFor_1->isChecked() && Form().chkFor_2->isChecked());
    EXPECT_EQ(dialog->rtbSQL()->Text(), QStringLiteral("PRINT 1"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Trigger dbo.") + existing->strTriggerName());
    // Filling the controls must not count as a change, or Cancel would ask for confirmation on an
    // untouched trigger.
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_TRUE(ui().messageBoxes.empty());

    CTrigger* fresh = Unplaced();
    Open(fresh, true);
    EXPECT_TRUE(Form().cmbTablesAndViews->isEnabled());
    // Index -1 is an empty selection. Until a table or view is chosen the FOR controls are
    // disabled, yet they already show the defaults: AFTER and INSERT.
    EXPECT_EQ(Form().cmbTablesAndViews->currentIndex(), -1);
    for (QAbstractButton* button : dialog->optFor()->buttons() + dialog->chkFor()->buttons())
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(Form().optFor_0->isChecked());
    EXPECT_TRUE(Form().chkFor_0->isChecked());
    EXPECT_FALSE(Form().chkFor_1->isChecked() || Form().chkFor_2->isChecked());
    EXPECT_TRUE(dialog->windowTitle().startsWith(QStringLiteral("Add Trigger ")));
    // OK lists the missing table first and the missing body last.
    dialog->btnOK_Click();
    // An ASSERT rather than an EXPECT, because the next line indexes the first box.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    const QString prompt = ui().messageBoxes[0].prompt;
    // Only the beginning and the end of the prompt are pinned, so further lines may stand between
    // them without breaking the test.
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                  QStringLiteral(" - Trigger must have a Table or View") + CRLF +
                                  QStringLiteral(" - Trigger Root Name must not be blank") + CRLF))
        << prompt.toStdString();
    EXPECT_TRUE(prompt.endsWith(QStringLiteral(" - Trigger must have AS action defined") + CRLF));
    EXPECT_EQ(ui().messageBoxes[0].title, dialog->windowTitle() + QStringLiteral(" Error"));
    EXPECT_TRUE(dialog->isVisible());
}

// ---- table or view and FOR ---------------------------------------------------------------

TEST_F(TriggerEditorTest, ChoosingAViewMakesAnAfterTriggerInsteadOfSilently)
{
    CTrigger* fresh = Unplaced();
    Open(fresh, true);
    // Focus starts on the list, so finding it on the INSTEAD OF option later shows that the choice
    // moved it.
    Form().cmbTablesAndViews->setFocus();
    Form().cmbTablesAndViews->setCurrentIndex(EntryOf(orderList->lngViewID()));
    Settle();
    EXPECT_TRUE(ui().messageBoxes.empty());
    // The parent ID field holds a view's ID just as it holds a table's.
    EXPECT_EQ(fresh->lngParentTableID(), orderList->lngViewID());
    EXPECT_EQ(fresh->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    EXPECT_TRUE(Form().optFor_1->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Form().optFor_1);
    // The view's other INSTEAD OF trigger holds every event.
    EXPECT_EQ(Actions(fresh), QStringLiteral("---"));
    // A new trigger opens with INSERT checked. The choice clears it, because the view's other
    // trigger already has that event, but leaves the box enabled.
    EXPECT_FALSE(Form().chkFor_0->isChecked());
    EXPECT_TRUE(Form().chkFor_0->isEnabled());
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Trigger ") + fresh->strTriggerName());
}

// Each refusal has to leave three things in step: one message box, the option shown again as
// before, and the trigger's own record.
TEST_F(TriggerEditorTest, RefusedChoicesSnapBack)
{
    struct Case {
        const char* what;
        int32_t parentID;
        // Receives the controls at the moment of the click, since every case runs on a newly
        // opened dialog.
        std::function<void(const TriggerControls&)> click;
        QString title;
        // Also used as the button ID in the optFor group, so the activation values and the IDs of
        // the two options have to stay equal.
        int32_t activation;   // shown afterwards
        QString actions;      // the trigger's afterwards
        bool dirty;
    };
    const QString activationTitle = QStringLiteral("Trigger Activation Type Error");
    const QString triggerTitle = QStringLiteral("Trigger Error");
    const Case cases[] = {
        // The trigger stays INSTEAD OF and drops the events the view's other
        // trigger holds: a change.
        {"After on a view", orderList->lngViewID(), [](const TriggerControls& f) { f.optFor_0->click(); },
         activationTitle, enuActivationInsteadOf, QStringLiteral("---"), true},
        {"Instead Of on a table whose other trigger fires on the same event", products->lngTableID(),
         [](const TriggerControls& f) { f.optFor_1->click(); }, triggerTitle, enuActivationAfter,
         QStringLiteral("IUD"), false},
        {"Instead Of with cascading foreign keys", orders->lngTableID(),
         [](const TriggerControls& f) { f.optFor_1->click(); }, triggerTitle, enuActivationAfter,
         QStringLiteral("IUD"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case adds its own trigger, so Products then has two: the INSTEAD OF one from SetUp
        // and this one, which fires on all events and therefore collides on INSERT and UPDATE.
        CTrigger* trigger = SilentTrigger(c.parentID);
        Open(trigger);
        // Cleared after opening, so only boxes caused by the click are counted.
        ui().Clear();
        c.click(Form());
        Settle();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].title, c.title);
        EXPECT_EQ(trigger->udtTriggerProperties().enuActivationType, c.activation);
        EXPECT_TRUE(dialog->optFor()->button(c.activation)->isChecked());
        EXPECT_EQ(Actions(trigger), c.actions);
        EXPECT_EQ(dialog->blnDirty(), c.dirty);
    }

    // A refused event: the box, the check box cleared again, the changed flag set.
    CTrigger* insteadOnOrders = RuledTrigger(orders->lngTableID(), enuActivationInsteadOf, false, false, false);
    // Orders has cascading keys, but INSTEAD OF is accepted for a trigger that has no events
    // selected.
    ASSERT_EQ(insteadOnOrders->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    // Starts as AFTER on DELETE alone. The switch to INSTEAD OF goes through because the other
    // trigger on Products holds only INSERT and UPDATE; the ASSERT confirms it before the dialog
    // opens.
    CTrigger* second = RuledTrigger(products->lngTableID(), enuActivationAfter, false, false, true);
    Write(second, [](udtTriggerProperties& r) { r.enuActivationType = enuActivationInsteadOf; });
    ASSERT_EQ(second->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    Open(second);
    ui().Clear();
    // INSERT is already taken by the other INSTEAD OF trigger, so this click has to be refused.
    Form().chkFor_0->click();
    Settle();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_FALSE(Form().chkFor_0->isChecked());
    // The three places stand for INSERT, UPDATE and DELETE, so only DELETE is still set.
    EXPECT_EQ(Actions(second), QStringLiteral("--D"));
    EXPECT_TRUE(dialog->blnDirty());
    // An accepted event change goes in.
    Form().chkFor_2->click();
    EXPECT_EQ(Actions(second), QStringLiteral("---"));
    EXPECT_FALSE(Form().chkFor_2->isChecked());
}

// A refused choice falls back to the first entry, and that fallback is itself a choice that can be
// refused. The test makes sure this ends after one retry instead of looping.
TEST_F(TriggerEditorTest, ARefusedTableOrViewSnapsBackOnceOnly)
{
    // Entries whose object is gone (deleted meanwhile): the trigger refuses them.
    CTrigger* fresh = Unplaced();
    Open(fresh, true);
    QComboBox* list = Form().cmbTablesAndViews;
    // An entry whose ID matches no object in the document, added straight to the list.
    list->addItem(QStringLiteral("Gone"), 99999);
    // Beeps are compared as differences, because the counter runs on through the test.
    int beeps = ui().beepCount;
    list->setCurrentIndex(list->count() - 1);
    Settle();
    EXPECT_EQ(ui().beepCount - beeps, 1);
    // The fallback to entry 0 is accepted, so the trigger, which had no table before, now belongs
    // to that entry.
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(fresh->lngParentTableID(), list->itemData(0).toInt());

    // The first entry refused too: no selection, the trigger where it was.
    const int32_t before = fresh->lngParentTableID();
    // Inserting at the top moves the selected entry from index 0 to 1. The beep count is read
    // after this, so nothing the insertion sets off is counted.
    list->insertItem(0, QStringLiteral("Gone too"), 99998);
    beeps = ui().beepCount;
    list->setCurrentIndex(list->count() - 1);
    Settle();
    // One beep for the last entry and one for the fallback to the first. With both refused the
    // list shows no selection, while the trigger keeps the table it had.
    EXPECT_EQ(ui().beepCount - beeps, 2);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(fresh->lngParentTableID(), before);
    EXPECT_TRUE(dialog->isVisible());
}

// ---- the name frame ----------------------------------------------------------------------

TEST_F(TriggerEditorTest, NameModesAndTheirSwitch)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    Open(trigger);
    // One lookup is enough here, because the dialog is not opened again in this test.
    const TriggerControls f = Form();
    const QString prefix = dbs->clsNamingConvention()->GetPrefix(QStringLiteral("Trigger"));
    const QString suffix = dbs->clsNamingConvention()->GetSuffix(QStringLiteral("Trigger"));
    const QString conventionName = trigger->strTriggerName();
    EXPECT_FALSE(f.chkUseCustomName->isChecked());
    EXPECT_EQ(f.txtPrefix->text(), prefix);
    EXPECT_EQ(f.txtSuffix->text(), suffix);
    EXPECT_EQ(f.txtTriggerRootName->text(), QStringLiteral("Customers"));
    // In convention mode the three name parts are read-only and are also skipped by Tab. The owner
    // is not part of the convention and stays reachable.
    for (QLineEdit* box : {f.txtPrefix, f.txtTriggerRootName, f.txtSuffix}) {
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_TRUE(f.txtOwner->focusPolicy() & Qt::TabFocus);

    f.chkUseCustomName->click();
    EXPECT_TRUE(trigger->udtTriggerProperties().blnUseCustomName);
    for (QLineEdit* box : {f.txtPrefix, f.txtTriggerRootName, f.txtSuffix}) {
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
    }
    // Switching to a custom name starts from the convention's prefix and suffix, so the name does
    // not change until something is typed.
    EXPECT_EQ(f.txtPrefix->text(), prefix);
    EXPECT_EQ(f.txtSuffix->text(), suffix);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Trigger ") + conventionName);
    EXPECT_TRUE(dialog->blnDirty());

    // Leaving the root box stores it trimmed; the caption follows.
    f.txtTriggerRootName->setFocus();
    f.txtTriggerRootName->setText(QStringLiteral("  Audit  "));
    // Moving the focus away is what stores the root name; setText alone would leave the spaces in
    // the box.
    f.txtOwner->setFocus();
    Settle();
    EXPECT_EQ(trigger->udtTriggerProperties().strRootName, QStringLiteral("Audit"));
    EXPECT_EQ(f.txtTriggerRootName->text(), QStringLiteral("Audit"));
    EXPECT_TRUE(dialog->windowTitle().contains(QStringLiteral("Audit")));

    // Off again: locked, the convention's parts, the table's name back.
    f.chkUseCustomName->click();
    EXPECT_TRUE(f.txtTriggerRootName->isReadOnly());
    EXPECT_EQ(f.txtTriggerRootName->text(), QStringLiteral("Customers"));
    EXPECT_EQ(trigger->strTriggerName(), conventionName);
}

// Storing on focus out has to compare exactly: equal text leaves the dialog unchanged, but a
// difference in letter case counts as a change.
TEST_F(TriggerEditorTest, FocusOutStoresOnlyARealChange)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    NameTrigger(trigger, QStringLiteral("Audit"));
    Open(trigger);
    const TriggerControls f = Form();
    // Naming the trigger turns the custom name on. Without it the root box would be read-only.
    ASSERT_TRUE(f.chkUseCustomName->isChecked());
    struct Case {
        const char* what;
        QString typed;
        bool dirty;
        QString stored;
    };
    const Case cases[] = {
        {"the same text", QStringLiteral("Audit"), false, QStringLiteral("Audit")},
        {"letter case alone", QStringLiteral("AUDIT"), true, QStringLiteral("AUDIT")},
    };
    // The cases share one trigger and depend on their order: the first leaves "Audit" stored, and
    // the second replaces it with "AUDIT".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(trigger);
        Form().txtTriggerRootName->setFocus();
        {
            // Typed text, without the caption's own dirty mark.
            const QSignalBlocker quiet(Form().txtTriggerRootName);
            Form().txtTriggerRootName->setText(c.typed);
        }
        Form().txtOwner->setFocus();
        Settle();
        // With the text signals blocked, the changed flag can only come from leaving the box.
        EXPECT_EQ(dialog->blnDirty(), c.dirty);
        EXPECT_EQ(trigger->udtTriggerProperties().strRootName, c.stored);
    }
}

// The limit is what remains of 127 characters after the prefix and the suffix. With _TR# and three
// triggers the suffix takes 4, giving 123; ten more for the prefix give 113; with neither, all 127
// remain.
TEST_F(TriggerEditorTest, TheRootLimitFollowsPrefixSuffixAndTriggerCount)
{
    CTrigger* first = SilentTrigger(customers->lngTableID());
    SilentTrigger(customers->lngTableID());
    CTrigger* third = SilentTrigger(customers->lngTableID());
    struct Case {
        const char* what;
        QString prefix;
        QString suffix;
        int limit;
    };
    const Case cases[] = {
        {"no prefix, _TR#, three triggers", QString(), QStringLiteral("_TR#"), 123},
        {"a prefix of ten", QStringLiteral("ABCDEFGHIJ"), QStringLiteral("_TR#"), 113},
        {"neither", QString(), QString(), 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NameTrigger(third, QStringLiteral("Audit"), c.prefix, c.suffix);
        Open(third);
        EXPECT_EQ(dialog->RootLimit(), c.limit);
    }
    // A stored root longer than the limit is shown whole.
    const QString longRoot(126, QLatin1Char('R'));
    // 126 characters exceed the 123 that the _TR# suffix leaves. The limit must not cut off a name
    // that is already stored, or just opening the dialog would shorten it.
    NameTrigger(first, longRoot, QString(), QStringLiteral("_TR#"));
    Open(first);
    EXPECT_EQ(Form().txtTriggerRootName->text(), first->udtTriggerProperties().strRootName);
    EXPECT_GT(Form().txtTriggerRootName->text().size(), dialog->RootLimit());
}

// Each box drops the characters it does not accept while typing and beeps once for each.
TEST_F(TriggerEditorTest, KeyFiltersOfTheNameBoxes)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    // A custom name is needed, because the prefix, root and suffix boxes are read-only otherwise.
    NameTrigger(trigger, QStringLiteral("A"));
    Open(trigger);
    struct Case {
        const char* what;
        // A pointer to member lets the table name a box before any dialog lookup; it is applied to
        // the current controls inside the loop.
        QLineEdit* TriggerControls::*box;
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {"prefix: letters, _ and #", &TriggerControls::txtPrefix, QStringLiteral("a1_# %"), QStringLiteral("a_#")},
        {"suffix: letters, %, #", &TriggerControls::txtSuffix, QStringLiteral("b2%# "), QStringLiteral("b%#")},
        {"root: letters, digits, _", &TriggerControls::txtTriggerRootName, QStringLiteral("c3_ #"),
         QStringLiteral("c3_")},
        {"owner: letters, digits, _", &TriggerControls::txtOwner, QStringLiteral("d4_ .#"), QStringLiteral("d4_")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TriggerControls form = Form();
        QLineEdit* box = form.*(c.box);
        // Leaving the last box stores it and reloads the frame first.
        box->setFocus();
        Settle();
        {
            // Emptying the box with its signals blocked keeps the clearing itself from acting as
            // an edit.
            const QSignalBlocker quiet(box);
            box->clear();
        }
        const int beeps = ui().beepCount;
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.kept);
        // One beep per rejected character. For the prefix, "a1_# %" has 6 characters and 3 are
        // kept, so 3 beeps are expected for the 1, the space and the %.
        EXPECT_EQ(ui().beepCount - beeps, c.typed.size() - c.kept.size());
    }
}

// ValidName returns whether the name is acceptable and writes one line per problem into its
// argument, each ending in CRLF. A valid name leaves it empty. The digit rule looks at the whole
// name, so "1Audit" fails alone but passes as "tr1Audit", and uniqueness ignores letter case and
// covers tables too.
TEST_F(TriggerEditorTest, ValidNameLinesInOneBox)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    NameTrigger(trigger, QStringLiteral("x"));
    Write(trigger, [](udtTriggerProperties& r) { r.strTriggerSQL = QStringLiteral("PRINT 1"); });
    struct Case {
        const char* what;
        QString prefix;
        QString root;
        QString suffix;
        QStringList lines;
    };
    const Case cases[] = {
        {"a root beginning with a digit", QString(), QStringLiteral("1Audit"), QString(),
         {QStringLiteral(" - Trigger name must not start with a number")}},
        {"the same root behind a prefix", QStringLiteral("tr"), QStringLiteral("1Audit"), QString(), {}},
        {"another object's name in other letters", QString(), QStringLiteral("CUSTOMERS"), QString(),
         {QStringLiteral(" - Trigger name must be unique")}},
        {"two # in the suffix", QString(), QStringLiteral("Audit"), QStringLiteral("_#_#"),
         {QStringLiteral(" - There can be only one # operator in the Suffix.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, so the text of the case before does not linger in the boxes.
        Open(trigger);
        ui().Clear();
        // The parts are only put into the boxes, with no focus change to store them, before
        // ValidName is called directly.
        Form().txtPrefix->setText(c.prefix);
        Form().txtTriggerRootName->setText(c.root);
        Form().txtSuffix->setText(c.suffix);
        QString problems;
        const bool valid = dialog->ValidName(problems);
        EXPECT_EQ(valid, c.lines.isEmpty());
        QString expected;
        for (const QString& line : c.lines)
            expected += line + CRLF;
        EXPECT_EQ(problems, expected);
    }
}

// ---- the body --------------------------------------------------------------------------

TEST_F(TriggerEditorTest, OKKeepsAndTheCheckSendsTheBodyTheEditorShows)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    Write(trigger, [](udtTriggerProperties& r) { r.strTriggerSQL = QStringLiteral("PRINT 1"); });
    Open(trigger);
    // Typed: the body follows every key release.
    Surface()->setFocus();
    // The cursor has to be at the end, so that typing 0 turns "PRINT 1" into "PRINT 10".
    Surface()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Surface(), QStringLiteral("0"));
    EXPECT_EQ(Body(trigger), QStringLiteral("PRINT 10"));
    // Pasted without a key release.
    QApplication::clipboard()->setText(QStringLiteral(" + 2"));
    Surface()->paste();
    EXPECT_EQ(Body(trigger), QStringLiteral("PRINT 10 + 2"));
    dialog->ValidateSQLSyntax();
    ASSERT_EQ(syntax.texts.size(), 1);
    // The statement sent is built from the trigger's name, its table, its activation with the
    // selected events, and the body, one part per line.
    EXPECT_EQ(syntax.texts[0], QStringLiteral("CREATE TRIGGER ") + trigger->strTriggerName() + CRLF +
                                   QStringLiteral("ON Customers") + CRLF + QStringLiteral("AFTER INSERT, UPDATE, DELETE") +
                                   CRLF + QStringLiteral("AS") + CRLF + QStringLiteral("PRINT 10 + 2"));
    // Undone (the control raises no Change for it): OK keeps what the box shows.
    QTest::keyClick(Surface(), Qt::Key_Z, Qt::ControlModifier);
    // How much one undo takes back is left to the text widget, so the test reads the remaining
    // text instead of expecting a fixed one.
    const QString shown = dialog->rtbSQL()->Text();
    EXPECT_NE(shown, QStringLiteral("PRINT 10 + 2"));
    dialog->btnOK_Click();
    // The result is 1 after OK and 2 after Cancel, the close box or Escape.
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_FALSE(dialog->isVisible());
    // OK stores the body without leading and trailing blanks.
    EXPECT_EQ(Body(trigger), shown.trimmed());

    // Blank-only body: emptied, and both checks say so.
    Open(trigger);
    ui().Clear();
    dialog->rtbSQL()->ChangeText(QStringLiteral("   "));
    dialog->btnOK_Click();
    // The blank body is stored as empty even though OK is refused and reports it.
    EXPECT_EQ(Body(trigger), QString());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.endsWith(QStringLiteral(" - Trigger must have AS action defined") + CRLF));
}

// A failed precondition lists everything that is missing in one box and never reaches the syntax
// check, which the empty list of texts shows.
TEST_F(TriggerEditorTest, SyntaxCheckPreconditions)
{
    CTrigger* noEvents = SilentTrigger(customers->lngTableID());
    Write(noEvents, [](udtTriggerProperties& r) {
        r.blnInsert = r.blnUpdate = r.blnDelete = false;
        r.strTriggerSQL = QStringLiteral("PRINT 1");
    });
    Open(noEvents);
    ui().Clear();
    // Ctrl+S from a name box.
    Form().txtOwner->setFocus();
    // The shortcut has to work from any field of the dialog, not just from the body.
    QTest::keyClick(Form().txtOwner, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Validate SQL Syntax Error"));
    // The lines are trimmed as a whole.
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("To validate SQL syntax:") + CRLF +
                                               QStringLiteral("- You must select at least one of the FOR options."));
    EXPECT_TRUE(syntax.texts.isEmpty());

    CTrigger* fresh = Unplaced();
    // A new trigger has INSERT set by default. Turning it off makes all three preconditions fail
    // together.
    Write(fresh, [](udtTriggerProperties& r) { r.blnInsert = false; });
    Open(fresh, true);
    ui().Clear();
    dialog->ValidateSQLSyntax();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    // Each line starts with " - ", but trimming the joined lines removes the blank before the
    // first dash only.
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("To validate SQL syntax:") + CRLF +
                  QStringLiteral("- You must select a Table/View for this Check Constraint.") + CRLF +
                  QStringLiteral(" - You must select at least one of the FOR options.") + CRLF +
                  QStringLiteral(" - There must be Trigger SQL."));
    EXPECT_TRUE(syntax.texts.isEmpty());
}

// ---- ending and keys -------------------------------------------------------------------

TEST_F(TriggerEditorTest, CancelAndTheCloseBoxAskOnlyAfterAChange)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    Open(trigger);
    dialog->btnCancel_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
    EXPECT_TRUE(ui().messageBoxes.empty());

    Open(trigger);
    QTest::keyClicks(Surface(), QStringLiteral("x"));
    // The answer has to be queued before the close, because the question is asked and answered
    // inside that call.
    ui().queuedAnswers.push_back(vbNo);
    dialog->close();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel ") + dialog->windowTitle() + QStringLiteral("?"));
    // Answering No vetoes the close, so the dialog and the change in it survive for the next
    // attempt.
    EXPECT_TRUE(dialog->isVisible());
    ui().queuedAnswers.push_back(vbYes);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
    // Enter inside the body is a line break, not OK.
    Open(trigger);
    Surface()->setFocus();
    // OK is the default button, so the body has to consume Return itself, or the dialog would
    // close in the middle of typing.
    QTest::keyClick(Surface(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->rtbSQL()->Text().contains(CRLF));
}

TEST_F(TriggerEditorTest, KeysLayoutAndMinimumSize)
{
    CTrigger* trigger = SilentTrigger(customers->lngTableID());
    Open(trigger);
    Surface()->setFocus();
    // A plain Tab belongs to the body text, so Ctrl+Tab and Ctrl+Shift+Tab are the keys that leave
    // it forward and backward.
    QTest::keyClick(Surface(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form().btnValidateSyntax);
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form().chkFor_2);

    // With the FOR frame disabled the owner box takes it.
    Open(Unplaced(), true);
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form().txtOwner);

    // Alt+Return toggles: the first press maximizes the window, the second restores it.
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
    QTest::keyClick(Surface(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(dialog->windowState() & Qt::WindowMaximized);

    // Relations: the frames in order, OK left of Cancel, the box the widest.
    const auto top = [this](QWidget* w) { return w->mapTo(dialog.get(), QPoint()).y(); };
    EXPECT_LT(top(Form().cmbTablesAndViews), top(Form().fraName));
    EXPECT_LT(top(Form().fraName), top(Form().fraFor));
    EXPECT_LT(top(Form().fraFor), top(Form().fraAs));
    EXPECT_LT(top(Form().fraAs), top(Form().btnOK));
    EXPECT_EQ(top(Form().btnOK), top(Form().btnCancel));
    EXPECT_LT(Form().btnOK->x(), Form().btnCancel->x());
    EXPECT_TRUE(Form().btnOK->isDefault());
    // At least 6000 x 6840 twips (400 x 456 pixels at 96 dpi).
    EXPECT_GE(dialog->minimumWidth(), 400);
    EXPECT_GE(dialog->minimumHeight(), 456);
    const int before = dialog->rtbSQL()->height();
    dialog->resize(dialog->width(), dialog->height() + 200);
    Settle();
    // Of the 200 extra pixels, more than 150 have to reach the body; the margin leaves room for
    // the layout to round or share a little.
    EXPECT_GT(dialog->rtbSQL()->height(), before + 150);
}

} // namespace
