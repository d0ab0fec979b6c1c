// Manage Rules and Manage Types driven headless on a real document: one set
// of cases run for both twins, the editors answered by the shared fakes.

#include "frmManageRuleTypeList.h"

#include "CListView.h"
#include "CRowListPart.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "model/RuleTypeTestFixture.h"
#include "modXMLUtilities.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// What a case needs to know of one twin.
struct ListTwin {
    // Serves both as the object name the dialog must have and as the suffix of the test names.
    const char* form;
    QString kind;          // "Rule"
    QString caption;
    QString label;         // objectName of the label
    QString list;          // objectName of the list
    QString header;
    // Decides through Rules() which document calls, fake editor and dialog class a case uses.
    enuManageDialog manage;
};

// Each parameterized test runs once per row. The texts are spelled out here rather than read from
// the dialogs, so that a wrong caption or object name makes a test fail.
const ListTwin kListTwins[] = {
    {"frmManageRules", QStringLiteral("Rule"), QStringLiteral("Manage Rules"), QStringLiteral("lblRules"),
     QStringLiteral("lvwRules"), QStringLiteral("Rule Name"), enuManageDialog::Rules},
    {"frmManageTypes", QStringLiteral("Type"), QStringLiteral("Manage Types"), QStringLiteral("lblTypes"),
     QStringLiteral("lvwTypes"), QStringLiteral("Type Name"), enuManageDialog::Types},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListTwin. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ListTwin& twin, std::ostream* os)
{
    *os << twin.form;
}

// The real list dialogs behind the manage seam.
class RealRuleTypeLists : public HeadlessManageDialogs {
public:
    // Serves both twins, so one installed object does for either parameter. Other kinds get
    // nullptr.
    std::unique_ptr<IManageDialog> NewManageDialog(enuManageDialog kind) override
    {
        if (kind == enuManageDialog::Rules)
            return std::make_unique<frmManageRules>();
        if (kind == enuManageDialog::Types)
            return std::make_unique<frmManageTypes>();
        return nullptr;
    }
};

// RuleTypeTest is already a test fixture, so the parameter is added through WithParamInterface.
// The helpers below hide the difference between rules and types, which lets the test bodies be
// written once.
class ManageRuleTypeListTest : public RuleTypeTest, public ::testing::WithParamInterface<ListTwin> {
protected:
    void SetUp() override
    {
        RuleTypeTest::SetUp();
        // Messages from the base setup must not count in a test.
        ui().Clear();
    }
    void TearDown() override
    {
        // Goes first because the dialog works on the document that the base is about to tear down.
        // The seam is then cleared, since a test may have installed a local that is already gone.
        dialog.reset();
        InstallManageDialogs(nullptr);
        RuleTypeTest::TearDown();
    }
    bool Rules() const { return GetParam().manage == enuManageDialog::Rules; }
    // An object of the twin's kind with the name.
    int32_t Add(const QString& name)
    {
        // Goes straight to the document, past dialog and editor, so a test must add its objects
        // before Open for the list to show them.
        return Rules() ? NewRule(name)->lngRuleID() : NewType(name)->lngTypeID();
    }
    int32_t Count() const { return Rules() ? dbs->lngRuleCount() : dbs->lngTypeCount(); }
    // The editor the document opens answers OK and names the object.
    void EditorNames(const QString& name)
    {
        // The fakes work differently: the rule editor's is a callback that changes the rule
        // itself, the type editor's is a filled record. The callback captures the name by value
        // because it runs after this function has returned.
        if (Rules()) {
            objectDialogs.addEditRule.result = 1;
            objectDialogs.addEditRule.edit = [name](CRule& rule) {
                rule.setStrRuleName(name);
                rule.setStrRuleSQL(QStringLiteral("@v > 0"));
            };
        } else {
            objectDialogs.addEditType.result = 1;
            udtTypeProperties values;
            values.strRootName = name;
            values.strPhysicalStorageType = QStringLiteral("Int");
            objectDialogs.addEditType.values = values;
        }
    }
    void EditorCancels()
    {
        // Both fakes are set, although a case uses just one of them, so no branch on the twin is
        // needed.
        objectDialogs.addEditRule.result = 2;
        objectDialogs.addEditType.result = 2;
    }
    std::unique_ptr<frmManageRuleTypeList> Make() const
    {
        if (Rules())
            return std::make_unique<frmManageRules>();
        return std::make_unique<frmManageTypes>();
    }
    frmManageRuleTypeList& Open()
    {
        // A dialog from an earlier call is destroyed here, and references to it go with it. The
        // document must be handed over before the dialog opens, since the list is filled from it.
        dialog = Make();
        dialog->SetFormValues(dbs.get());
        OpenDialog(*dialog);
        return *dialog;
    }
    CListView* List() const { return dialog->List(); }
    QPushButton* Button(const char* name) const
    {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int32_t i = 1; i <= List()->ItemCount(); ++i)
            rows.append(List()->Item(i)->text(0));
        return rows;
    }
    // Counts from 1 like Item, with 0 for no selection, so the result can be passed back to Select
    // or Item unless it is 0.
    int Selected() const
    {
        const auto items = List()->selectedItems();
        return items.isEmpty() ? 0 : List()->indexOfTopLevelItem(items.first()) + 1;
    }
    void Select(int row) { SelectListViewItem(List(), row, 1, true); }
    // The whole set of schema objects as XML, for showing that a cancelled dialog left no trace at
    // all.
    QByteArray ObjectBytes() const
    {
        XMLDocument xml;
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        EXPECT_TRUE(dbs->SaveDatabaseSchemaObjects(xml.doc().document_element(), QString()));
        return xml.ToBytes();
    }
    // Blocks until the modal dialog closes, so the steps that close it must be queued before the
    // call.
    bool Manage() { return Rules() ? dbs->ManageRules() : dbs->ManageTypes(); }

    std::unique_ptr<frmManageRuleTypeList> dialog;
};

TEST_P(ManageRuleTypeListTest, NamesItsControlsAndOpensSortedOnTheFirstRow)
{
    const ListTwin& twin = GetParam();
    for (const char* name : {"delta", "Alpha", "charlie", "Bravo"})
        Add(QString::fromLatin1(name));
    Open();
    EXPECT_EQ(dialog->objectName(), QString::fromLatin1(twin.form));
    EXPECT_EQ(dialog->windowTitle(), twin.caption);
    EXPECT_NE(dialog->findChild<QLabel*>(twin.label), nullptr);
    EXPECT_EQ(List()->objectName(), twin.list);
    EXPECT_EQ(List()->headerItem()->text(0), twin.header);
    EXPECT_TRUE(List()->isColumnHidden(1));
    // The objects were created as delta, Alpha, charlie, Bravo, so this order must come from the
    // list's own sorting.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("charlie"),
                                   QStringLiteral("delta")}));
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(Button("btnEdit")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), List());
    // OK without a change answers 2.
    dialog->btnOK_Click();
    EXPECT_FALSE(dialog->isVisible());
    // 2 is the answer for no change, even though OK was the button pressed.
    EXPECT_EQ(dialog->GetResult(), 2);
}

TEST_P(ManageRuleTypeListTest, AnEmptyDocumentDisablesEditAndDeleteAndTheirKeysOnlyFocus)
{
    Open();
    EXPECT_EQ(List()->ItemCount(), 0);
    EXPECT_FALSE(Button("btnEdit")->isEnabled());
    EXPECT_FALSE(Button("btnDelete")->isEnabled());
    // Add needs no selection, so it stays on while Edit and Delete are off.
    EXPECT_TRUE(Button("btnAdd")->isEnabled());
    for (const auto& key : {std::pair{Qt::Key_E, Qt::ControlModifier}, std::pair{Qt::Key_D, Qt::ControlModifier},
                            std::pair{Qt::Key_Delete, Qt::NoModifier}}) {
        // Focus is moved away before each key; otherwise the list might have it already and the
        // focus check below would prove nothing. keyClick sends to the list whichever widget has
        // the focus.
        Button("btnAdd")->setFocus();
        QTest::keyClick(List(), key.first, key.second);
        // The keys stay silent here, whereas calling Edit or Remove directly without a selection
        // shows a warning.
        EXPECT_TRUE(ui().messageBoxes.empty());
        EXPECT_EQ(QApplication::focusWidget(), List());
    }
    EXPECT_FALSE(dialog->blnDirty());
    // Add works.
    EditorNames(QStringLiteral("First"));
    QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("First")});
    // The first row gets selected as it is added, which is what turns Edit on.
    EXPECT_TRUE(Button("btnEdit")->isEnabled());
    EXPECT_TRUE(dialog->blnDirty());
}

TEST_P(ManageRuleTypeListTest, AnAddSelectsTheNewRowWhereverItSortsAndWidensTheColumn)
{
    for (const char* name : {"Alpha", "Charlie", "Echo"})
        Add(QString::fromLatin1(name));
    Open();
    const int narrow = List()->columnWidth(0);
    // The column fills the list's width to begin with, give or take a pixel, so a short name could
    // not show any widening.
    EXPECT_GE(narrow, List()->viewport()->width() - 1);
    // 95 characters, meant to be wider than the list, and starting with Delta so that it sorts
    // between Charlie and Echo.
    const QString wide = QStringLiteral("Delta") + QString(90, QLatin1Char('x'));
    EditorNames(wide);
    Button("btnAdd")->click();
    // Index 2 here counts from 0 and is the same row as the 3 that Selected gives below.
    EXPECT_EQ(Rows().at(2), wide);
    EXPECT_EQ(Selected(), 3);
    EXPECT_GT(List()->columnWidth(0), narrow);
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_EQ(QApplication::focusWidget(), List());
    // A cancelled editor leaves the list, the selection and the flag.
    dialog->setBlnDirty(false);
    // The flag was reset just above, so a true value at the end could only come from the cancelled
    // add.
    EditorCancels();
    // Row 2 differs both from row 3, selected by the add, and from row 1, where a refilled list
    // would start.
    Select(2);
    Button("btnAdd")->click();
    EXPECT_EQ(List()->ItemCount(), 4);
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(dialog->blnDirty());
}

TEST_P(ManageRuleTypeListTest, DeletesSelectTheFollowerAndTheLastDeleteEmptiesTheList)
{
    for (const char* name : {"Alpha", "Bravo", "Charlie"})
        Add(QString::fromLatin1(name));
    Open();
    // The last row: the new last row is selected.
    Select(3);
    // Queued before the click, because the question is answered while the click is still being
    // handled.
    ui().queuedAnswers.push_back(vbYes);
    Button("btnDelete")->click();
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("Delete ") + GetParam().kind + QStringLiteral(": Charlie\r\nAre you sure?"));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo")}));
    // Row 3 is gone and nothing follows it, so the selection falls back to the new last row.
    EXPECT_EQ(Selected(), 2);
    // Declined: nothing changes.
    ui().queuedAnswers.push_back(vbNo);
    Button("btnDelete")->click();
    EXPECT_EQ(Count(), 2);
    // Ctrl+Shift+A, E and D do nothing; Shift+Delete deletes.
    EditorNames(QStringLiteral("Zulu"));
    // Empties the record so that the check after the three keys sees just their messages.
    ui().Clear();
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_E, Qt::Key_D})
        QTest::keyClick(List(), key, Qt::ControlModifier | Qt::ShiftModifier);
    // The fake editor is ready to accept Zulu, so had Ctrl+Shift+A been taken as an add, the count
    // would be 3.
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(ui().messageBoxes.empty());
    Select(1);
    ui().queuedAnswers.push_back(vbYes);
    QTest::keyClick(List(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Bravo")});
    ui().queuedAnswers.push_back(vbYes);
    // No Select is needed: deleting Alpha at row 1 left its follower Bravo selected, and that is
    // what Ctrl+D deletes.
    QTest::keyClick(List(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(List()->ItemCount(), 0);
    EXPECT_FALSE(Button("btnEdit")->isEnabled());
    EXPECT_FALSE(Button("btnDelete")->isEnabled());
    // An empty list is still a change that has to be kept or cancelled.
    EXPECT_TRUE(dialog->blnDirty());
}

TEST_P(ManageRuleTypeListTest, WithoutASelectionEditAndDeleteRefuse)
{
    const QString kind = GetParam().kind;
    Add(QStringLiteral("Alpha"));
    Open();
    // The dialog opens with row 1 selected, so the selection has to be taken away first.
    List()->clearSelection();
    // Called on the row part itself, past the buttons and keys, to reach the refusal inside Edit
    // and Remove.
    dialog->Rows().Edit();
    dialog->Rows().Remove();
    // One box per call: Remove refuses before it gets to its delete question. It is an ASSERT
    // because the lines below index into the boxes.
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select an ") + kind + QStringLiteral(" to edit."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Edit ") + kind + QStringLiteral(" Error"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);
    EXPECT_EQ(ui().messageBoxes[1].prompt, QStringLiteral("You must select an ") + kind + QStringLiteral(" to delete."));
    EXPECT_EQ(ui().messageBoxes[1].title, QStringLiteral("Delete ") + kind + QStringLiteral(" Error"));
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(dialog->blnDirty());
}

TEST_P(ManageRuleTypeListTest, ARenameResortsAndSelectsTheRowAtTheOldPosition)
{
    for (const char* name : {"Alpha", "Bravo", "Charlie"})
        Add(QString::fromLatin1(name));
    Open();
    Select(1);
    // For a rule the name alone is changed; EditorNames would set its SQL as well.
    if (Rules()) {
        objectDialogs.addEditRule.result = 1;
        objectDialogs.addEditRule.edit = [](CRule& rule) { rule.setStrRuleName(QStringLiteral("Zulu")); };
    } else {
        EditorNames(QStringLiteral("Zulu"));
    }
    // Worked out before the edit, while Alpha is still in row 1. The clicks go to the viewport
    // because that is where an item view receives its mouse events.
    const QPoint row = List()->visualItemRect(List()->Item(1)).center();
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Bravo"), QStringLiteral("Charlie"), QStringLiteral("Zulu")}));
    // The selection stays at the position and does not follow the object: Zulu sank to row 3, and
    // row 1 now holds Bravo. An add differs, as it selects the new row wherever it lands.
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(dialog->blnDirty());
}

TEST_P(ManageRuleTypeListTest, CancelAfterAChangeAsksAndYesPutsTheDocumentBack)
{
    RealRuleTypeLists lists;
    InstallManageDialogs(&lists);
    for (const char* name : {"Alpha", "Bravo"})
        Add(QString::fromLatin1(name));
    // Taken after the two objects were added, since this is the state that a cancel must return
    // to.
    const QByteArray before = ObjectBytes();
    const QString caption = GetParam().caption;
    struct Case {
        const char* what;
        bool change;
        int answer;   // to the Cancel question, when asked
        bool kept;
    };
    // The order matters: the last case keeps its deletion, so after it the document no longer
    // matches the bytes taken above. A case that expects them has to stand before it.
    const Case cases[] = {
        {"cancel without a change", false, 0, false},
        {"cancel answered No, then Yes", true, vbNo, false},
        {"OK after a change", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int asked = 0;
        bool stayedOpen = false;
        // Queued twice so that the steps run inside the modal loop, one turn after the first timer
        // fires there. Capturing by reference works because Manage, called below, does not return
        // before the dialog closes.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                auto* form = qobject_cast<frmManageRuleTypeList*>(QApplication::activeModalWidget());
                ASSERT_NE(form, nullptr);
                if (c.change) {
                    SelectListViewItem(form->List(), 1, 1, true);
                    // Answers the delete question, which belongs to the change and not to the
                    // Cancel being tested.
                    ui().queuedAnswers.push_back(vbYes);
                    form->Rows().Remove();
                }
                // Forgets the delete question, so that the boxes counted later come from Cancel
                // alone.
                ui().Clear();
                if (c.kept) {
                    form->btnOK_Click();
                    return;
                }
                // The No has to leave the dialog open with the change still pending; the second
                // Cancel below then ends it with Yes.
                if (c.answer == vbNo) {
                    ui().queuedAnswers.push_back(vbNo);
                    form->btnCancel_Click();
                    stayedOpen = form->isVisible();
                }
                ui().queuedAnswers.push_back(vbYes);
                form->btnCancel_Click();
                // Still readable after Cancel because the boxes are kept in the shared fake and
                // not in the dialog.
                asked = static_cast<int>(ui().messageBoxes.size());
                if (asked > 0) {
                    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Cancel ") + caption + QStringLiteral("?"));
                }
            });
        });
        // The steps queued above run within this call, so asked and stayedOpen have their final
        // values once it returns.
        EXPECT_EQ(Manage(), c.kept);
        if (c.kept) {
            // Two objects less the one deleted.
            EXPECT_EQ(Count(), 1);
        } else {
            // A changed dialog asks twice, once answered No and once Yes; an unchanged one closes
            // without a question.
            EXPECT_EQ(asked, c.change ? 2 : 0);
            EXPECT_EQ(stayedOpen, c.answer == vbNo);
            EXPECT_EQ(ObjectBytes(), before);
        }
        ui().Clear();
    }
}

// The lambda names each instance after its form, such as frmManageRules, in place of a bare index.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Twins, ManageRuleTypeListTest, ::testing::ValuesIn(kListTwins),
                         [](const ::testing::TestParamInfo<ListTwin>& info) { return std::string(info.param.form); });

// ---- the cases of one twin ------------------------------------------------------------------

class ManageRulesOnlyTest : public RuleTypeTest {
protected:
    void TearDown() override
    {
        // The dialog points into the document, so it must go before the base teardown.
        dialog.reset();
        RuleTypeTest::TearDown();
    }
    std::unique_ptr<frmManageRules> dialog;
};

TEST_F(ManageRulesOnlyTest, TheDocumentRefusesA301stRuleAndTheListStays)
{
    // Fills the document exactly to its limit. The numbers are padded to three digits, Rule001 and
    // so on, so that sorting by name gives the order of creation.
    for (int i = 1; i <= CDatabaseSchema::MaximumRuleCount; ++i)
        NewRule(QStringLiteral("Rule%1").arg(i, 3, 10, QLatin1Char('0')));
    dialog = std::make_unique<frmManageRules>();
    dialog->SetFormValues(dbs.get());
    dialog->show();
    QApplication::processEvents();
    QApplication::processEvents();
    // A row away from the top, so that a list which was refilled and reset to row 1 would be
    // noticed.
    SelectListViewItem(dialog->List(), 5, 1, true);
    ui().Clear();
    // The editor would accept if it were opened, so the refusal below can't be put down to a
    // cancelled editor.
    objectDialogs.addEditRule.result = 1;
    dialog->Rows().Insert(true);
    EXPECT_EQ(dbs->lngRuleCount(), CDatabaseSchema::MaximumRuleCount);
    // The limit is checked before the editor opens, so the user does not fill in a rule that can't
    // be added.
    EXPECT_EQ(objectDialogs.addEditRule.shown, 0);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(dialog->List()->ItemCount(), CDatabaseSchema::MaximumRuleCount);
    EXPECT_EQ(dialog->List()->selectedItems().value(0), dialog->List()->Item(5));
    EXPECT_FALSE(dialog->blnDirty());
}

class ManageTypesOnlyTest : public RuleTypeTest {
protected:
    void TearDown() override
    {
        // As with the rules, the dialog has to go before the document it was given.
        dialog.reset();
        RuleTypeTest::TearDown();
    }
    std::unique_ptr<frmManageTypes> dialog;
};

TEST_F(ManageTypesOnlyTest, DeletingATypeThatColumnsUseOffersDeleteOrConvert)
{
    CType* code = NewType(QStringLiteral("Code"), QStringLiteral("Int"));
    // OrderCode is declared with the user's type Code, and that reference is what makes the delete
    // ask a second question.
    AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderID"), QStringLiteral("Int")},
                                        {QStringLiteral("OrderCode"), QStringLiteral("Code")}});
    dialog = std::make_unique<frmManageTypes>();
    dialog->SetFormValues(dbs.get());
    dialog->show();
    QApplication::processEvents();
    QApplication::processEvents();
    ui().Clear();
    // Used in order: Yes confirms the delete, then Cancel answers the question about the columns.
    ui().queuedAnswers = {vbYes, vbCancel};
    dialog->Rows().Remove();
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[1].title, QStringLiteral("Delete or Convert Column References"));
    // Cancel keeps the type and the row.
    EXPECT_EQ(dbs->lngTypeCount(), 1);
    EXPECT_EQ(dialog->List()->ItemCount(), 1);
    // Confirming the first question alone must not set the flag; the type is still there.
    EXPECT_FALSE(dialog->blnDirty());
    // No converts the columns and deletes the type.
    ui().queuedAnswers = {vbYes, vbNo};
    // Row 1 is still selected after the cancelled attempt, so Remove can be called again without
    // selecting.
    dialog->Rows().Remove();
    EXPECT_EQ(dbs->lngTypeCount(), 0);
    EXPECT_EQ(dialog->List()->ItemCount(), 0);
    // Column 2 is OrderCode. Its type Code was built on Int, so the conversion leaves it with that
    // storage type; lower case keeps the spelling out of the comparison.
    EXPECT_EQ(dbs->clsTable(1)->clsColumn(2)->strDataType().toLower(), QStringLiteral("int"));
    EXPECT_TRUE(dialog->blnDirty());
    (void)code;
}

} // namespace
