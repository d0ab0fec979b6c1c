// The object name manager driven headless on the fixture's document: its
// list, filter, sorting and keys, editing through the document, the custom-
// name switch by mouse and Space, Check/Uncheck All with its run (finished,
// stopped, failing, the dialog cancelled under it) and the opener's snapshot.

#include "ObjectManagerTestFixture.h"

#include "CDocumentDialogs.h"
#include "CListView.h"
#include "frmManageObjectNames.h"
#include "modListViewUtilities.h"
#include "modObjectManagerRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using objectmanagers::enuCustomIcon;

namespace {

// The name manager's controls, found by name.
struct NameManagerControls {
    // The pointers are looked up once and belong to the form, so the struct is valid just as long
    // as that form lives. findChild() gives null for a name the form lacks, and the tests use the
    // pointers unchecked, so a renamed control shows up as a crash here, not as a failed
    // expectation.
    explicit NameManagerControls(const QWidget* form)
    {
        const auto button = [form](const char* name) { return form->findChild<QPushButton*>(QString::fromLatin1(name)); };
        cmbFilter = form->findChild<QComboBox*>(QStringLiteral("cmbFilter"));
        lvwObjects = form->findChild<CListView*>(QStringLiteral("lvwObjects"));
        chkCheckAll = form->findChild<QCheckBox*>(QStringLiteral("chkCheckAll"));
        pbProgress = form->findChild<QProgressBar*>(QStringLiteral("pbProgress"));
        btnCancelCheckAll = button("btnCancelCheckAll");
        btnOK = button("btnOK");
        btnCancel = button("btnCancel");
    }
    QComboBox* cmbFilter;
    CListView* lvwObjects;
    QCheckBox* chkCheckAll;
    QProgressBar* pbProgress;
    QPushButton* btnCancelCheckAll;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// The dialog with its activation reachable, as the dialog base runs it when
// the window is active again.
class NameManagerUnderTest : public frmManageObjectNames {
public:
    using frmManageObjectNames::Form_Activate;
};

} // namespace

// Rows are addressed by object ID and not by position, because sorting and filtering move them:
// Row(), Select() and the point helpers ask FindObjectByID() for the position at the moment of the
// call. The dialog works on the fixture's own document, so the tests check both sides, the row's
// text or picture and the object's properties.
class ManageObjectNamesTest : public ObjectManagerTest {
protected:
    // The dialog was given a raw pointer to the document and goes before the base class tears
    // down. A test may have installed a factory that lived on its own stack; it is gone by now, so
    // the installed pointer is cleared as well.
    void TearDown() override
    {
        dialog.reset();
        InstallDocumentDialogs(nullptr);
        ObjectManagerTest::TearDown();
    }
    // May be called again in one test. The new dialog is built first and the assignment then
    // destroys the old one, so controls or rows fetched before a second Open() are dangling
    // afterwards.
    NameManagerUnderTest& Open()
    {
        dialog = std::make_unique<NameManagerUnderTest>();
        dialog->SetFormValues(dbs.get());
        dialog->show();
        Settle();
        return *dialog;
    }
    CListView* List() const { return dialog->List(); }
    // Looks the controls up again on each call, so it follows the dialog that is open now.
    NameManagerControls Form() const { return NameManagerControls(dialog.get()); }
    QTreeWidgetItem* Row(int32_t id) const { return List()->Item(dialog->FindObjectByID(id)); }
    // The ID comes from the item's data in column 0, not from its text, so it does not depend on
    // names. 0 means that nothing is selected.
    int32_t SelectedID() const
    {
        const auto items = List()->selectedItems();
        return items.isEmpty() ? 0 : items.first()->data(0, CObjectManagerForm::IDRole).toInt();
    }
    void Select(int32_t id) { SelectListViewItem(List(), dialog->FindObjectByID(id), 1, true); }
    // A text the box does not hold gives index -1, which empties the choice without failing here.
    // Choosing the entry that is already current sends no change signal, so nothing is refiltered.
    void ChooseFilter(const QString& text) { Form().cmbFilter->setCurrentIndex(Form().cmbFilter->findText(text)); }
    QStringList Column(int column) const
    {
        QStringList texts;
        // List positions count from 1, so the last row is ItemCount() itself.
        for (int32_t row = 1; row <= List()->ItemCount(); ++row)
            texts.append(List()->Item(row)->text(column));
        return texts;
    }
    // Viewport points in a row: on the "Custom" picture, beside it, in "Full Name".
    QPoint OnIcon(int32_t id) const
    {
        // Three pixels inside the left edge of column 0. Both coordinates are relative to the
        // viewport and include its scrolling; nothing here scrolls the row into view, so it must
        // be visible already.
        return {List()->header()->sectionViewportPosition(0) + 3, List()->visualItemRect(Row(id)).center().y()};
    }
    // Still in column 0, but two pixels from its right edge: a column 100 wide starting at 0 gives
    // x = 98, where OnIcon() gives 3. It misses the picture only if the column is clearly wider
    // than the picture, which the mouse test asserts before using it.
    QPoint BesideIcon(int32_t id) const
    {
        return {List()->header()->sectionViewportPosition(0) + List()->header()->sectionSize(0) - 2,
                List()->visualItemRect(Row(id)).center().y()};
    }
    QPoint InFullName(int32_t id) const
    {
        return {List()->header()->sectionViewportPosition(1) + 4, List()->visualItemRect(Row(id)).center().y()};
    }
    // The click goes to the viewport, because an item view receives its mouse events there and the
    // points above are in its coordinates.
    void Release(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(List()->viewport(), button, Qt::NoModifier, point);
        Settle();
    }

    // Null until Open(); the helpers above use it without a check.
    std::unique_ptr<NameManagerUnderTest> dialog;
};

TEST_F(ManageObjectNamesTest, OpensSortedByFullNameWithEveryKind)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Manage Object Names"));
    EXPECT_EQ(List()->ItemCount(), 14);
    QStringList names = Column(1);
    // The expected order is worked out from the names on show, so the test names none of them.
    // std::sort does not keep the order of names that compare equal, so the fixture's names have
    // to differ by more than case.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(List()->Header()->ColumnImage(1), 0);   // "SortAscending"
    QStringList filters;
    for (int i = 0; i < Form().cmbFilter->count(); ++i)
        filters.append(Form().cmbFilter->itemText(i));
    EXPECT_EQ(filters.first(), QStringLiteral("All"));
    EXPECT_EQ(filters.size(), 12);
    // The answer is 2 before a button is pressed, so a dialog that ends some other way than OK
    // counts as cancelled.
    EXPECT_EQ(dialog->GetResult(), 2);
    // The second half accepts a platform where no window becomes active and therefore no widget
    // has the focus.
    EXPECT_TRUE(List()->hasFocus() || QApplication::focusWidget() == nullptr);

    // "Custom" does not sort; "Type" sorts ascending, then descending.
    dialog->lvwObjects_ColumnClick(0);
    EXPECT_EQ(Column(1), names);
    dialog->lvwObjects_ColumnClick(3);
    EXPECT_EQ(Column(3).first(), QStringLiteral("Check Constraint"));
    EXPECT_EQ(List()->Header()->ColumnImage(3), 0);
    // -1 is "no picture": the arrow has to leave the old sort column when it appears on the new
    // one, where 0 is ascending and 1 descending.
    EXPECT_EQ(List()->Header()->ColumnImage(1), -1);
    dialog->lvwObjects_ColumnClick(3);
    EXPECT_EQ(Column(3).first(), QStringLiteral("View"));
    EXPECT_EQ(List()->Header()->ColumnImage(3), 1);
}

TEST_F(ManageObjectNamesTest, TheFilterKeepsTheSelectedObjectByID)
{
    Open();
    // OrderList is the second row among the views, so a selection that fell back to the first row
    // would land on HandView and be noticed.
    Select(orderList->lngViewID());
    ChooseFilter(QStringLiteral("Views"));
    EXPECT_EQ(Column(1), QStringList({"HandView", "OrderList"}));
    EXPECT_EQ(SelectedID(), orderList->lngViewID());
    ChooseFilter(QStringLiteral("Tables"));
    EXPECT_EQ(List()->ItemCount(), 3);
    // The selected view is not among the tables, so the selection falls to the first row. value(0)
    // gives null for an empty selection, for which indexOfTopLevelItem() returns -1, so that case
    // fails the check without a crash.
    EXPECT_EQ(List()->indexOfTopLevelItem(List()->selectedItems().value(0)), 0);
}

TEST_F(ManageObjectNamesTest, EditingKeepsTheRenamedObjectSelectedAndMarksTheDialog)
{
    // Plays the table editor: it renames the table inside the document, reports the change through
    // dirty and returns 1, the answer for OK. The properties are read as a record, changed and set
    // back as a whole. "Zulu" sorts far from the old name, so a selection kept by position would
    // probably end on another object.
    editors.onTable = [&](bool, CDatabaseSchema* document, int32_t tableID, bool& dirty) {
        CTable* table = document->clsTable(document->GetTableIndexFromID(tableID));
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = QStringLiteral("Zulu");
        table->setUdtTableProperties(record);
        dirty = true;
        return 1;
    };
    Open();
    Select(customers->lngTableID());
    QTest::keyClick(List(), Qt::Key_E, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(SelectedID(), customers->lngTableID());
    EXPECT_EQ(List()->selectedItems().value(0)->text(1), QStringLiteral("Zulu"));
    EXPECT_TRUE(dialog->blnDirty());

    // A cancelled editor changes nothing; without a selection Edit refuses.
    editors.onTable = nullptr;
    Select(products->lngTableID());
    // The first edit left the mark set, so it is cleared to show what the cancelled edit does by
    // itself.
    dialog->setBlnDirty(false);
    dialog->EditObject();
    EXPECT_FALSE(dialog->blnDirty());
    List()->clearSelection();
    ui().Clear();
    dialog->EditObject();
    // ASSERT and not EXPECT, since the next lines index the first box and must not run on an empty
    // list.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select an object to edit"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Edit Root Name Error"));
}

TEST_F(ManageObjectNamesTest, TheMouseSwitchesOnlyOnThePicture)
{
    Open();
    const int32_t key = foreignKey->lngForeignKeyID();
    const QString name = foreignKey->strForeignKeyName();
    Release(OnIcon(key), Qt::RightButton);
    Release(InFullName(key));
    // Makes sure that BesideIcon() really is beside the picture. With a picture 16 wide the column
    // has to be over 32, so the point lies at 31 or further right, well past the picture.
    ASSERT_GT(List()->header()->sectionSize(0), List()->iconSize().width() + 16);
    Release(BesideIcon(key));
    EXPECT_FALSE(foreignKey->udtForeignKeyProperties().blnUseCustomName);
    // Two stray switches would cancel each other out in the property, so the dialog's own mark is
    // checked too.
    EXPECT_FALSE(dialog->blnDirty());

    Release(OnIcon(key));
    EXPECT_TRUE(foreignKey->udtForeignKeyProperties().blnUseCustomName);
    EXPECT_EQ(frmManageObjectNames::RowIcon(*Row(key)), enuCustomIcon::CheckedBold);
    // Turning the custom name on keeps the name the object had until then.
    EXPECT_EQ(Row(key)->text(1), name);
    EXPECT_EQ(SelectedID(), key);
    EXPECT_TRUE(dialog->blnDirty());

    // Space on the selected table switches it the same way.
    Select(products->lngTableID());
    QTest::keyClick(List(), Qt::Key_Space);
    Settle();
    // Tables hold the switch the other way round: a custom name means blnUseNamingConvention is
    // false, while a foreign key has blnUseCustomName true. Both show the same picture.
    EXPECT_FALSE(products->udtTableProperties().blnUseNamingConvention);
    EXPECT_EQ(frmManageObjectNames::RowIcon(*Row(products->lngTableID())), enuCustomIcon::CheckedBold);
}

TEST_F(ManageObjectNamesTest, RowsWithoutTheSwitchRefuseWithTheirTexts)
{
    Open();
    // Comparing the objects' bytes catches a change anywhere in them, not just in the switch.
    const QByteArray before = ObjectBytes();
    struct Case {
        int32_t id;
        const char* prompt;
    };
    // The first two refuse because of their kind, and the text names it. The view refuses for
    // itself, because it is edited by hand.
    const Case cases[] = {
        {procedure->lngStoredProcedureID(), "This object does not support the Custom Name Property: Stored Procedure"},
        {type->lngTypeID(), "This object does not support the Custom Name Property: Type"},
        {handView->lngViewID(), "This View uses Manual Edit and does not support the Custom Name Property"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one and the index 0 below belong to this
        // click.
        ui().Clear();
        Release(OnIcon(c.id));
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QString::fromLatin1(c.prompt));
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Custom Name Error"));
        // A refused click still selects the row it hit.
        EXPECT_EQ(SelectedID(), c.id);
    }
    EXPECT_EQ(ObjectBytes(), before);
    EXPECT_FALSE(dialog->blnDirty());
}

// The box is a summary of the rows on show, so changing the filter alone must change it. The
// tables are mixed: products still follows the naming convention while another table does not.
// Functions have no switch and leave the box unchecked.
TEST_F(ManageObjectNamesTest, CheckAllFollowsTheListedPictures)
{
    Open();
    struct Case {
        const char* filter;
        Qt::CheckState state;
    };
    const Case cases[] = {
        {"Tables", Qt::PartiallyChecked}, {"Views", Qt::Checked}, {"Functions", Qt::Unchecked},
        {"Foreign Key Constraints", Qt::Unchecked}};
    for (const Case& c : cases) {
        ChooseFilter(QString::fromLatin1(c.filter));
        EXPECT_EQ(Form().chkCheckAll->checkState(), c.state) << c.filter;
    }
}

TEST_F(ManageObjectNamesTest, AFinishedRunIsKept)
{
    Open();
    ChooseFilter(QStringLiteral("Tables"));
    const QByteArray before = ObjectBytes();
    // Partly checked: a click checks every listed table.
    QTest::mouseClick(Form().chkCheckAll, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(products->udtTableProperties().blnUseNamingConvention);
    EXPECT_EQ(Form().chkCheckAll->checkState(), Qt::Checked);
    // isHidden() asks whether the control itself was hidden, whatever the state of its parents, so
    // it shows that the run put its controls away again.
    EXPECT_TRUE(Form().pbProgress->isHidden());
    EXPECT_TRUE(Form().btnCancelCheckAll->isHidden());
    EXPECT_TRUE(Form().btnOK->isEnabled());
    EXPECT_TRUE(dialog->blnDirty());
    // Other kinds are not touched.
    EXPECT_FALSE(foreignKey->udtForeignKeyProperties().blnUseCustomName);

    // Checked: a click unchecks them all.
    QTest::mouseClick(Form().chkCheckAll, Qt::LeftButton);
    Settle();
    // For a table, unchecking means going back to the naming convention, so the flag becomes true.
    EXPECT_TRUE(customers->udtTableProperties().blnUseNamingConvention);
    EXPECT_EQ(Form().chkCheckAll->checkState(), Qt::Unchecked);
    // The tables began mixed and now are uniformly unchecked, so two opposite runs do not lead
    // back to the start.
    EXPECT_NE(ObjectBytes(), before);

    // Only pictures without the switch: an empty pass.
    ChooseFilter(QStringLiteral("Functions"));
    // A new snapshot, because the two runs above have already changed the document and were kept.
    const QByteArray functions = ObjectBytes();
    QTest::mouseClick(Form().chkCheckAll, Qt::LeftButton);
    Settle();
    EXPECT_EQ(ObjectBytes(), functions);
    EXPECT_EQ(Form().chkCheckAll->checkState(), Qt::Unchecked);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ManageObjectNamesTest, AStoppedOrFailingRunIsPutBack)
{
    Open();
    // Bytes and document mark are both noted, since a stopped run has to restore the mark along
    // with the objects.
    const QByteArray before = ObjectBytes();
    const bool dirtyDocument = dbs->blnDirty();

    // Yes to the run's "Cancel?" after its first item.
    ui().queuedAnswers = {vbYes};
    // Queued before the click that starts the run, so it fires at the next turn of the event loop,
    // while the run is under way. With the dialog as context the call is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, dialog.get(), [this] { Form().btnCancelCheckAll->click(); });
    QTest::mouseClick(Form().chkCheckAll, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Cancel?"));
    EXPECT_EQ(ui().messageBoxes.back().title, QStringLiteral("Cancel?"));
    EXPECT_EQ(ui().messageBoxes.back().buttons, vbYesNo | vbQuestion | vbDefaultButton1);
    EXPECT_EQ(ObjectBytes(), before);
    EXPECT_EQ(dbs->blnDirty(), dirtyDocument);
    EXPECT_TRUE(Form().lvwObjects->isEnabled());

    // No keeps the run going.
    ui().Clear();
    ui().queuedAnswers = {vbNo};
    QTimer::singleShot(0, dialog.get(), [this] { Form().btnCancelCheckAll->click(); });
    QTest::mouseClick(Form().chkCheckAll, Qt::LeftButton);
    Settle();
    // Checked on two kinds whose flags have opposite senses: true for the foreign key, false for
    // the table.
    EXPECT_TRUE(foreignKey->udtForeignKeyProperties().blnUseCustomName);
    EXPECT_TRUE(products->udtTableProperties().blnUseNamingConvention == false);
    // This run was kept, so its outcome is the state that the two undone runs below have to return
    // to.
    const QByteArray checked = ObjectBytes();

    // Yes during the pause after the last item takes the whole run back.
    SetWaitCeiling(200);
    ui().Clear();
    ui().queuedAnswers = {vbYes};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, dialog.get(), [&] {
        if (dialog->blnRunPausing()) {
            // Stopped before the click, because the click raises a question, and a further tick
            // during it could press Cancel a second time. The count of one box below relies on
            // this.
            poll.stop();
            Form().btnCancelCheckAll->click();
        }
    });
    poll.start(1);
    QTest::mouseClick(Form().chkCheckAll, Qt::LeftButton);   // checked: Uncheck All
    Settle();
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ObjectBytes(), checked);

    // A failure inside the run puts it back as well.
    SetWaitCeiling(5);
    const int32_t count = List()->ItemCount();
    // RunBulk() is called directly with its own step, which gets positions counted from 1. The
    // throw comes after the third row was handled, so there is work to take back. The exception
    // does not reach the test; the result true reports that the run was undone.
    const bool restored = dialog->RunBulk(count, [&](int32_t position) {
        dialog->ToggleListItemCheckedState(List()->Item(position), false);
        if (position == 3)
            throw std::runtime_error("injected");
    });
    EXPECT_TRUE(restored);
    EXPECT_EQ(ObjectBytes(), checked);
    EXPECT_TRUE(Form().btnOK->isEnabled());
}

TEST_F(ManageObjectNamesTest, TheCloseBoxDuringARunStopsItAndEndsTheDialog)
{
    Open();
    ChooseFilter(QStringLiteral("Foreign Key Constraints"));
    const QByteArray before = ObjectBytes();
    // Set by hand so that closing has something to ask about; an unchanged dialog closes without a
    // question.
    dialog->setBlnDirty(true);
    ui().queuedAnswers = {vbYes};
    // The close arrives while the run started by the click below is still going. The run has to be
    // undone and the dialog hidden, with the answer for Cancel. The object itself stays alive,
    // since the fixture holds it.
    QTimer::singleShot(0, dialog.get(), [this] { dialog->close(); });
    QTest::mouseClick(Form().chkCheckAll, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Manage Object Names?"));
    EXPECT_EQ(dialog->GetResult(), 2);
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(ObjectBytes(), before);
}

TEST_F(ManageObjectNamesTest, AFilterThatEmptiesTheListDoesNotEndTheDialog)
{
    // Deleted before the dialog opens, so that the "Rules" filter has nothing left to show.
    ASSERT_TRUE(dbs->DeleteRule(rule->lngRuleID(), false));
    Open();
    ChooseFilter(QStringLiteral("Rules"));
    EXPECT_EQ(List()->ItemCount(), 0);
    dialog->EditObject();   // a message box, then the dialog is active again
    // Called directly to stand for the activation after the message box. Only a document without
    // objects ends the manager; a filter that shows nothing must leave it open.
    dialog->Form_Activate();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("You must select an object to edit"));
    // An empty list with Check/Uncheck All runs nothing.
    QTest::mouseClick(Form().chkCheckAll, Qt::LeftButton);
    // The click on its own would tick the box, so it has to come back to unchecked when there are
    // no rows.
    EXPECT_EQ(Form().chkCheckAll->checkState(), Qt::Unchecked);
}

TEST_F(ManageObjectNamesTest, OkAndCancelAnswers)
{
    Open();
    Form().btnOK->click();
    // OK without a change gives the same answer as Cancel, so the opener sees nothing to keep.
    EXPECT_EQ(dialog->GetResult(), 2);

    Open();
    ui().Clear();
    Form().btnCancel->click();
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(dialog->isHidden());

    Open();
    // One change is enough to make Cancel ask. No keeps the dialog open with that change, and OK
    // then answers 1.
    dialog->ToggleListItemCheckedState(Row(index->lngIndexID()), true);
    ui().Clear();
    ui().queuedAnswers = {vbNo};
    Form().btnCancel->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Manage Object Names?"));
    // No is the default button here, while the "Cancel?" of a run defaults to Yes.
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_TRUE(dialog->isVisible());
    Form().btnOK->click();
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(ManageObjectNamesTest, KeepsItsMinimumSizeAndMaximizesWithAltEnter)
{
    Open();
    const QSize minimum = dialog->minimumSize();
    EXPECT_GE(minimum.width(), 400);
    // Far below the minimum, so Qt holds the window at its minimum size and the growth measured
    // below starts from there.
    dialog->resize(100, 100);
    Settle();
    EXPECT_GE(dialog->width(), minimum.width());
    EXPECT_GE(dialog->height(), minimum.height());
    const int listHeight = List()->height();
    dialog->resize(minimum.width() + 200, minimum.height() + 300);
    Settle();
    // The window grew by 300, and the list must get more than 250 of that; the rest is slack for
    // the layout.
    EXPECT_GT(List()->height(), listHeight + 250);

    QTest::keyClick(List(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
    QTest::keyClick(List(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(dialog->windowState() & Qt::WindowMaximized);
    // Alt+Enter must not count as the Enter that presses OK, which would have closed the dialog.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ManageObjectNamesTest, ThroughTheDocumentTheSnapshotKeepsOrDropsTheDialogsWork)
{
    CDocumentDialogs factory;
    InstallDocumentDialogs(&factory);
    const QByteArray before = ObjectBytes();
    // Once the manager has filled its list: switch the index, then OK or
    // Cancel (answered Yes).
    QTimer poll;
    bool ok = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* manager = qobject_cast<frmManageObjectNames*>(QApplication::activeModalWidget());
        // Null while no modal window is up or a different one is; an empty list means the manager
        // is not filled yet. In both cases the next tick tries again.
        if (manager == nullptr || manager->List()->ItemCount() == 0)
            return;
        poll.stop();
        CListView* list = manager->List();
        for (int32_t row = 1; row <= list->ItemCount(); ++row) {
            if (list->Item(row)->text(3) == QStringLiteral("Index"))
                manager->ToggleListItemCheckedState(list->Item(row), true);
        }
        // Answers the question that Cancel asks, because the switched index has marked the dialog
        // as changed.
        HeadlessUI().queuedAnswers = {vbYes};
        const NameManagerControls controls(manager);
        (ok ? controls.btnOK : controls.btnCancel)->click();
    });
    const auto toggleThen = [&](bool okThen) {
        // The timer's function reads this variable by reference, so it is set before the timer
        // starts.
        ok = okThen;
        poll.start(1);
    };
    toggleThen(false);
    EXPECT_FALSE(dbs->ManageObjectNames());
    EXPECT_EQ(ObjectBytes(), before);

    toggleThen(true);
    EXPECT_TRUE(dbs->ManageObjectNames());
    // The restore of the first showing put new objects in place.
    EXPECT_TRUE(dbs->clsIndex(1)->udtIndexProperties().blnUseCustomName);
    EXPECT_TRUE(dbs->blnDirty());
}

TEST_F(ManageObjectNamesTest, ADocumentWithoutObjectsEndsAtOnce)
{
    CDocumentDialogs factory;
    InstallDocumentDialogs(&factory);
    setBlnGlobalUseCustomNames(true);
    auto empty = std::make_unique<CDatabaseSchema>();
    ui().Clear();
    // No timer is needed to close a dialog here: the call must return by itself after the message,
    // and a manager that did open would leave the test waiting.
    EXPECT_FALSE(empty->ManageObjectNames());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("This Schema does not have any Objects to manage."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("No Objects"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbInformation);
}
