// The object owner manager driven headless on the fixture's document: its
// list and keys, the owner box's key filter (typed against pasted), Apply
// over a multi-selection with the CREATE headers, the run stopped mid-way
// and during its pause, a trigger keeping its activation, and its size.

#include "ObjectManagerTestFixture.h"

#include "CDocumentDialogs.h"
#include "CListView.h"
#include "frmManageObjectOwners.h"
#include "modListViewUtilities.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Like the name manager's set: pointers owned by the form, null for a name that is not found, and
// valid while the form lives. It accepts either the fixture's dialog or one opened by the
// document.
struct OwnerManagerControls {
    explicit OwnerManagerControls(const QWidget* form)
    {
        const auto button = [form](const char* name) { return form->findChild<QPushButton*>(QString::fromLatin1(name)); };
        cmbFilter = form->findChild<QComboBox*>(QStringLiteral("cmbFilter"));
        txtOwner = form->findChild<QLineEdit*>(QStringLiteral("txtOwner"));
        pbProgress = form->findChild<QProgressBar*>(QStringLiteral("pbProgress"));
        fraSetOwner = form->findChild<QGroupBox*>(QStringLiteral("fraSetOwner"));
        btnApply = button("btnApply");
        btnCancelApply = button("btnCancelApply");
        btnOK = button("btnOK");
        btnCancel = button("btnCancel");
    }
    QComboBox* cmbFilter;
    QLineEdit* txtOwner;
    QProgressBar* pbProgress;
    QGroupBox* fraSetOwner;
    QPushButton* btnApply;
    QPushButton* btnCancelApply;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

} // namespace

// The tests select rows by object ID, put an owner into the box and press Apply, then compare the
// list's owner column with the objects in the document. The selection is Apply's input, so
// SelectOnly() comes before Apply(), and a further Apply() works on whatever is still selected.
class ManageObjectOwnersTest : public ObjectManagerTest {
protected:
    // The dialog goes before the document it points to, and an installed factory that was local to
    // the test no longer exists.
    void TearDown() override
    {
        dialog.reset();
        InstallDocumentDialogs(nullptr);
        ObjectManagerTest::TearDown();
    }
    frmManageObjectOwners& Open()
    {
        dialog = std::make_unique<frmManageObjectOwners>();
        dialog->SetFormValues(dbs.get());
        dialog->show();
        Settle();
        return *dialog;
    }
    CListView* List() const { return dialog->List(); }
    OwnerManagerControls Form() const { return OwnerManagerControls(dialog.get()); }
    QTreeWidgetItem* Row(int32_t id) const { return List()->Item(dialog->FindObjectByID(id)); }
    // Needs at least one ID, since the first becomes the current row, and the IDs must be listed
    // under the present filter.
    void SelectOnly(std::initializer_list<int32_t> ids)
    {
        List()->clearSelection();
        for (int32_t id : ids)
            Row(id)->setSelected(true);
        // NoUpdate moves the current row without touching the selection; the plain call would
        // leave just this row selected.
        List()->setCurrentItem(Row(*ids.begin()), 0, QItemSelectionModel::NoUpdate);
    }
    // setText() does not go through key presses, so the owner arrives in the box unfiltered, as
    // with a paste.
    void Apply(const QString& owner)
    {
        Form().txtOwner->setText(owner);
        Form().btnApply->click();
        Settle();
    }
    // The owner as the list shows it; the tests read the stored value from the object separately.
    QString Cell(int32_t id) const { return Row(id)->text(1); }

    std::unique_ptr<frmManageObjectOwners> dialog;
};

TEST_F(ManageObjectOwnersTest, OpensSortedByNameWithTheOwnedKinds)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Manage Object Owners"));
    // Fewer rows than the name manager shows for the same fixture, because kinds without an owner
    // are left out.
    EXPECT_EQ(List()->ItemCount(), 10);
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(List()->Header()->ColumnImage(0), 0);
    EXPECT_EQ(Form().cmbFilter->count(), 8);
    EXPECT_EQ(Form().fraSetOwner->title(), QStringLiteral("Set Owner"));
    EXPECT_EQ(Cell(procedure->lngStoredProcedureID()), QStringLiteral("dbo"));
    // Ctrl+A selects every row and goes on to the list.
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(List()->selectedItems().size(), 10);
    // The "Owner" header sorts ascending, then descending.
    dialog->lvwObjects_ColumnClick(1);
    // Rows without an owner sort first, as an empty text comes before "dbo". Ascending therefore
    // puts "dbo" in the last row and descending puts it in the first.
    EXPECT_EQ(List()->Item(List()->ItemCount())->text(1), QStringLiteral("dbo"));
    dialog->lvwObjects_ColumnClick(1);
    EXPECT_EQ(List()->Item(1)->text(1), QStringLiteral("dbo"));
    EXPECT_EQ(List()->Header()->ColumnImage(1), 1);
    EXPECT_EQ(List()->Header()->ColumnImage(0), -1);
}

TEST_F(ManageObjectOwnersTest, TheOwnerBoxDropsTypedKeysButNotAPaste)
{
    Open();
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Letters, digits and the underscore stay; spaces, dots, brackets and hyphens are dropped.
    const Case cases[] = {{"sales", "sales"}, {"a b", "ab"}, {"dbo.x", "dbox"}, {"[hr]", "hr"},
                          {"a-b_9", "ab_9"}};
    QLineEdit* box = Form().txtOwner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setFocus();
        box->clear();
        ui().beepCount = 0;
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.kept));
        // One beep for each dropped key: "[hr]" has four characters and keeps two, so two beeps;
        // "a-b_9" loses just the hyphen, so one.
        EXPECT_EQ(ui().beepCount, static_cast<int>(strlen(c.typed) - strlen(c.kept)));
    }
    // Enter is not typed into the box: it reaches OK.
    QApplication::clipboard()->setText(QStringLiteral("  sa-les  "));
    box->clear();
    // A paste gets past the key filter and stays in the box as it is. Apply does the cleaning: "
    // sa-les  " loses its blanks and the hyphen, and the table gets "sales".
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), QStringLiteral("  sa-les  "));
    SelectOnly({customers->lngTableID()});
    Form().btnApply->click();
    Settle();
    EXPECT_EQ(customers->udtTableProperties().strOwner, QStringLiteral("sales"));
    EXPECT_EQ(Cell(customers->lngTableID()), QStringLiteral("sales"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(dialog->isHidden());
    // The answer is 1 because the Apply above changed an object.
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(ManageObjectOwnersTest, ApplyGivesTheSelectedObjectsTheOwner)
{
    Open();
    // Noted before the run, to show afterwards that a row outside the selection kept its owner.
    const QString rule0 = rule->strRuleOwner();
    SelectOnly({function->lngFunctionID(), procedure->lngStoredProcedureID(), handView->lngViewID(),
                customers->lngTableID(), type->lngTypeID()});
    Apply(QStringLiteral("sales"));
    for (int32_t id : {function->lngFunctionID(), procedure->lngStoredProcedureID(), handView->lngViewID(),
                       customers->lngTableID(), type->lngTypeID()})
        EXPECT_EQ(Cell(id), QStringLiteral("sales"));
    // These kinds store their CREATE text, so the owner has to change there as well as in the
    // property, or the two would disagree.
    EXPECT_TRUE(function->udtFunctionProperties().strFunctionSQL.startsWith(QStringLiteral("CREATE FUNCTION sales.CountOrders()")));
    EXPECT_EQ(procedure->udtStoredProcedureProperties().strStoredProcedureSQL,
              QStringLiteral("CREATE PROCEDURE sales.GetOrders AS SELECT 1"));
    EXPECT_EQ(handView->udtViewProperties().strViewSQL, QStringLiteral("CREATE VIEW sales.HandView AS SELECT 1 AS One"));
    EXPECT_EQ(type->udtTypeProperties().strOwner, QStringLiteral("sales"));
    // Unselected rows are passed over.
    EXPECT_EQ(rule->strRuleOwner(), rule0);
    EXPECT_EQ(Cell(orders->lngTableID()), QString());
    EXPECT_TRUE(dialog->blnDirty());
    // The rows stay selected after the run, and the second Apply below depends on that.
    EXPECT_EQ(List()->selectedItems().size(), 5);
    EXPECT_EQ(Form().txtOwner->text(), QStringLiteral("sales"));
    EXPECT_TRUE(Form().btnApply->isVisible());
    EXPECT_TRUE(Form().pbProgress->isHidden());

    // An empty owner clears them, the headers' owner part too.
    Apply(QString());
    EXPECT_EQ(Cell(function->lngFunctionID()), QString());
    EXPECT_EQ(procedure->udtStoredProcedureProperties().strStoredProcedureSQL,
              QStringLiteral("CREATE PROCEDURE GetOrders AS SELECT 1"));
}

TEST_F(ManageObjectOwnersTest, ApplyWithoutASelectionRefuses)
{
    Open();
    List()->clearSelection();
    // The refusal must come before anything is written, so the objects' bytes have to stay equal.
    const QByteArray before = ObjectBytes();
    ui().Clear();
    Apply(QStringLiteral("sales"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select at least one object"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Apply Error"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbInformation);
    EXPECT_EQ(ObjectBytes(), before);
    EXPECT_FALSE(dialog->blnDirty());
}

TEST_F(ManageObjectOwnersTest, AStoppedRunTakesBackOnlyItself)
{
    Open();
    SelectOnly({customers->lngTableID()});
    Apply(QStringLiteral("hr"));
    // Taken after a run that was kept. The stopped runs below must return to this state and not to
    // the one the dialog opened with.
    const QByteArray afterFirst = ObjectBytes();

    // Yes to "Cancel?" after the first row.
    SelectListViewItem(List(), 1, 1, true);
    SelectAllListViewItems(List());
    ui().Clear();
    ui().queuedAnswers = {vbYes};
    // Queued before Apply() starts the run, so that it fires during the run and not ahead of it.
    QTimer::singleShot(0, dialog.get(), [this] { Form().btnCancelApply->click(); });
    Apply(QStringLiteral("sales"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel?"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton1);
    EXPECT_EQ(ObjectBytes(), afterFirst);
    EXPECT_EQ(Cell(customers->lngTableID()), QStringLiteral("hr"));
    // The dialog stays marked, because the first Apply is still in the document and Cancel has
    // something to lose.
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_TRUE(Form().btnOK->isEnabled());

    // Yes during the pause after the last row.
    SetWaitCeiling(200);
    SelectAllListViewItems(List());
    ui().queuedAnswers = {vbYes};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, dialog.get(), [&] {
        if (dialog->blnRunPausing()) {
            // Stopped first, so that a tick during the question cannot press the button again.
            poll.stop();
            Form().btnCancelApply->click();
        }
    });
    poll.start(1);
    Apply(QStringLiteral("sales"));
    EXPECT_EQ(ObjectBytes(), afterFirst);
    EXPECT_EQ(Cell(function->lngFunctionID()), QStringLiteral("dbo"));
}

TEST_F(ManageObjectOwnersTest, ACascadedInsteadOfTriggerKeepsItsOwnerAndActivation)
{
    CTrigger* insteadOf = RuledTrigger(orders->lngTableID(), enuActivationInsteadOf, true, true, true);
    udtForeignKeyProperties key = foreignKey->udtForeignKeyProperties();
    // The cascade is turned on after the INSTEAD OF trigger exists, which gives a document that
    // already holds both. The owner run has to leave that trigger as it is.
    key.blnUpdateCascade = true;
    foreignKey->setUdtForeignKeyProperties(key);
    Open();
    // The ordinary trigger is in the same selection to show that passing over one row neither ends
    // the run nor raises a message.
    SelectOnly({insteadOf->lngTriggerID(), trigger->lngTriggerID()});
    ui().Clear();
    Apply(QStringLiteral("sales"));
    EXPECT_EQ(insteadOf->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    EXPECT_EQ(Cell(insteadOf->lngTriggerID()), QString());
    EXPECT_EQ(Cell(trigger->lngTriggerID()), QStringLiteral("sales"));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ManageObjectOwnersTest, EditingNeedsACurrentRow)
{
    Open();
    // Deleted behind the open dialog; the list reflects it once the filter is changed.
    ASSERT_TRUE(dbs->DeleteRule(rule->lngRuleID(), false));
    Form().cmbFilter->setCurrentIndex(Form().cmbFilter->findText(QStringLiteral("Rules")));
    EXPECT_EQ(List()->ItemCount(), 0);
    ui().Clear();
    dialog->EditObject();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select an object to edit"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Edit Error"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ManageObjectOwnersTest, KeepsItsMinimumSizeAndTheListTakesTheRoom)
{
    Open();
    const QSize minimum = dialog->minimumSize();
    EXPECT_GE(minimum.width(), 400);
    EXPECT_GE(minimum.height(), 280);
    // Held at the minimum by Qt, so both measurements below start from a known size.
    dialog->resize(100, 100);
    Settle();
    EXPECT_GE(dialog->width(), minimum.width());
    EXPECT_GE(dialog->height(), minimum.height());
    const QSize list = List()->size();
    const QRect frame = Form().fraSetOwner->geometry();
    dialog->resize(minimum.width() + 300, minimum.height() + 300);
    Settle();
    EXPECT_GT(List()->height(), list.height() + 250);
    EXPECT_GT(List()->width(), list.width() + 250);
    // The owner frame keeps its height, so the added height goes to the list: more than 250 of the
    // 300, with the rest left as slack.
    EXPECT_EQ(Form().fraSetOwner->height(), frame.height());

    // The Enter key of the number pad; the name manager's test sends the main Return key.
    QTest::keyClick(List(), Qt::Key_Enter, Qt::AltModifier);
    EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
    QTest::keyClick(List(), Qt::Key_Enter, Qt::AltModifier);
    EXPECT_FALSE(dialog->windowState() & Qt::WindowMaximized);
}

TEST_F(ManageObjectOwnersTest, ThroughTheDocumentOkKeepsTheOwners)
{
    CDocumentDialogs factory;
    InstallDocumentDialogs(&factory);
    QTimer poll;
    // Runs from a timer because ManageObjectOwners() blocks in its modal dialog. It waits until
    // the manager is up and its list is filled, then stops itself before working the controls.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* manager = qobject_cast<frmManageObjectOwners*>(QApplication::activeModalWidget());
        if (manager == nullptr || manager->List()->ItemCount() == 0)
            return;
        poll.stop();
        SelectAllListViewItems(manager->List());
        const OwnerManagerControls controls(manager);
        controls.txtOwner->setText(QStringLiteral("sales"));
        controls.btnApply->click();
        // Follows Apply directly, which relies on Apply's click returning after its run is over:
        // click() does nothing on a disabled button, and the dialog would then stay open.
        controls.btnOK->click();
    });
    poll.start(1);
    EXPECT_TRUE(dbs->ManageObjectOwners());
    // Read from the document after the dialog has gone, by position from 1, to show that OK kept
    // the owners.
    for (int32_t i = 1; i <= dbs->lngTableCount(); ++i)
        EXPECT_EQ(dbs->clsTable(i)->udtTableProperties().strOwner, QStringLiteral("sales"));
    EXPECT_TRUE(dbs->blnDirty());
}
