// The naming-convention editor and its two item dialogs driven headless through the real
// CNamingConvention: cell texts, keys, Add / Edit / Delete with the working copy, the item
// limit, the item dialogs' key filters and checks, and the Database Objects list.
#include "frmAddEditNamingConvention.h"
#include "frmAddEditNamingConventionDataType.h"
#include "frmEditNamingConventionDefaultObject.h"

#include "CApplicationDialogs.h"
#include "CDocumentDialogs.h"
#include "CListView.h"
#include "CNamingConventionDialogs.h"
#include "CNamingConvention.h"
#include "TestSupport.h"
#include "modInputCodes.h"
#include "modListViewUtilities.h"
#include "modNamingConventionEditorRules.h"
#include "modSchemaPropertiesRules.h"
#include "modUtilities.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace namingconventioneditor;
using textconstants::CRLF;

namespace {

// A missing control is reported by name and null is returned. EXPECT is used because gtest's
// ASSERT macros work just in functions that return void.
template <typename T>
T* NamingControl(QWidget* form, const char* name)
{
    T* control = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Acts on the next modal dialog once it is up (and its first activation ran).
void WhenModal(std::function<void(QWidget*)> act)
{
    // Has to be called before the dialog is opened, since opening blocks and the timer fires
    // inside that dialog's event loop. The action is copied into the lambda because WhenModal has
    // returned by then.
    QTimer::singleShot(0, [act] {
        // Gives the dialog up to 50 rounds of event processing to appear. If none does, the action
        // is skipped, and the caller sees that from the results it checks.
        for (int i = 0; i < 50 && !QApplication::activeModalWidget(); ++i)
            QApplication::processEvents();
        QWidget* modal = QApplication::activeModalWidget();
        Settle();
        if (modal)
            act(modal);
    });
}

class NamingConventionEditorTest : public UiTest {
protected:
    void TearDown() override { editor.reset(); }

    // The editor gets the address of the fixture's convention. Comparing GetFormValues() with
    // &convention later tells whether it still holds that one or has gone over to a copy.
    frmAddEditNamingConvention& Open(bool add)
    {
        editor = std::make_unique<frmAddEditNamingConvention>();
        editor->SetFormValues(&convention, add);
        OpenDialog(*editor);
        ui().Clear();
        return *editor;
    }
    // Rows count from 1, columns from 0.
    QStringList Column(CListView* list, int column) const
    {
        QStringList texts;
        for (int32_t row = 1; row <= list->ItemCount(); ++row)
            texts.append(list->Item(row)->text(column));
        return texts;
    }
    // Returns the position of the new item, above 0 when it was added. The defaults give an item
    // without a size, shown as NA; size 1 with length "10" is shown as L: 10.
    int32_t AddItem(const char* type, const char* prefix, int32_t size = 0, const char* length = "0")
    {
        return convention.AddItem(QString::fromLatin1(type), QString::fromLatin1(prefix), QString(), size,
                                  QString::fromLatin1(length), 0, 0, false, false, 1, 1);
    }

    // Declared before the editor, so it is destroyed after it and the editor's pointer to it stays
    // valid.
    CNamingConvention convention;
    std::unique_ptr<frmAddEditNamingConvention> editor;
};

TEST_F(NamingConventionEditorTest, DataTypeCellsAndListKeys)
{
    udtNamingConventionItem item;
    const struct {
        // Chooses which of the other fields make up the size cell: 0 uses none and gives NA, 1
        // uses the length, 2 the precision and scale. The length is text because it can be MAX; as
        // a number it loses leading zeros, so "0050" is shown as L: 50.
        int32_t size;
        const char* length;
        int32_t precision;
        int32_t scale;
        bool nullable;
        bool identity;
        const char* sizeText;
    } cases[] = {{0, "0", 0, 0, false, false, "NA"},     {1, "0050", 0, 0, true, false, "L: 50"},
                 {1, "MAX", 0, 0, false, true, "L: MAX"}, {2, "0", 18, 2, false, false, "P: 18 / S: 2"},
                 {2, "0", 18, 0, true, true, "P: 18 / S: 0"}};
    for (const auto& c : cases) {
        // Type and prefix are given with blanks around them, and the cells are expected without: "
        // VarChar " becomes "VarChar".
        item = {QStringLiteral(" VarChar "), QStringLiteral(" s "), QString(), c.size, QString::fromLatin1(c.length),
                c.precision, c.scale, c.nullable, c.identity, 1, 1};
        EXPECT_EQ(DataTypeRowTexts(item),
                  (QStringList{QStringLiteral("VarChar"), QStringLiteral("s"), QString::fromLatin1(c.sizeText),
                               c.nullable ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                               c.identity ? QStringLiteral("TRUE") : QStringLiteral("FALSE")}))
            << c.sizeText;
    }

    // The letters need Ctrl and nothing else, so Ctrl+Shift+A does nothing. Insert and Delete are
    // the reverse: they work bare, Insert also with Shift and Delete with Alt, but Ctrl turns both
    // off.
    const struct {
        int16_t key;
        int16_t shift;
        ListKeyAction action;
    } keys[] = {
        {'A', vbCtrlMask, ListKeyAction::Add},          {'E', vbCtrlMask, ListKeyAction::Edit},
        {'D', vbCtrlMask, ListKeyAction::Delete},       {vbKeyDelete, vbCtrlMask, ListKeyAction::None},
        {vbKeyInsert, vbCtrlMask, ListKeyAction::None}, {vbKeyDelete, 0, ListKeyAction::Delete},
        {vbKeyInsert, 0, ListKeyAction::Add},           {vbKeyInsert, vbShiftMask, ListKeyAction::Add},
        {vbKeyDelete, vbAltMask, ListKeyAction::Delete}, {'A', vbCtrlMask | vbShiftMask, ListKeyAction::None},
        {'A', 0, ListKeyAction::None},
    };
    for (const auto& k : keys)
        EXPECT_EQ(DataTypeListKey(k.key, k.shift), k.action) << k.key << " " << k.shift;
    // The modifiers are compared as a whole: Ctrl+E edits, while Ctrl+Shift+E and a bare E do not.
    EXPECT_TRUE(ObjectListEditKey('E', vbCtrlMask));
    EXPECT_FALSE(ObjectListEditKey('E', vbCtrlMask | vbShiftMask));
    EXPECT_FALSE(ObjectListEditKey('E', 0));
}

TEST_F(NamingConventionEditorTest, FirstShowListsBothKindsSortedWithTheFirstRowsSelected)
{
    // A new convention counts as changed, as the second half of this test shows. Without this
    // reset the first Cancel would ask its question and not close at once.
    convention.setBlnDirty(false);
    const int32_t before = convention.lngNamingConventionItemsCount();
    Open(false);
    CListView* objects = editor->lvwObjects();
    EXPECT_EQ(objects->ItemCount(), CNamingConvention::ReservedItemCount);
    EXPECT_EQ(Column(objects, 0).first(), QStringLiteral("CheckConstraint"));
    ASSERT_FALSE(objects->selectedItems().isEmpty());
    EXPECT_EQ(objects->indexOfTopLevelItem(objects->selectedItems().first()), 0);
    // The two lists divide the convention between them: the reserved items go to the objects, and
    // the remaining ones to the data types.
    EXPECT_EQ(editor->lvwDataTypes()->ItemCount(), before - CNamingConvention::ReservedItemCount);
    EXPECT_FALSE(editor->blnDirty());
    // Unchanged and loaded from nothing new: Cancel closes at once.
    NamingControl<QPushButton>(editor.get(), "btnCancel")->click();
    EXPECT_TRUE(ui().messageBoxes.empty());
    // The editor reports 2 when it was left by Cancel and 1 after an OK.
    EXPECT_EQ(editor->GetResult(), 2);

    // A new convention is already changed, so cancelling an Add asks.
    CNamingConvention fresh;
    // Built by hand, because Open would pass the fixture's convention, whose changed mark was
    // cleared above.
    editor = std::make_unique<frmAddEditNamingConvention>();
    editor->SetFormValues(&fresh, true);
    editor->show();
    Settle();
    ui().Clear();
    // The question is whether to cancel, so No means to go on editing, and the editor must still
    // be visible afterwards.
    ui().queuedAnswers = {vbNo};
    NamingControl<QPushButton>(editor.get(), "btnCancel")->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Cancel ") + editor->windowTitle() + QStringLiteral("?"));
    EXPECT_FALSE(editor->isHidden());
}

TEST_F(NamingConventionEditorTest, NameAndDescriptionGoIntoTheConventionTrimmed)
{
    convention.setStrNamingConventionName(QStringLiteral("Team"));
    Open(false);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit Naming Convention: Team"));
    // setText sends the change signal, so the name reaches the convention and the title before OK
    // is pressed. Both get the trimmed text: "  House  " becomes "House".
    NamingControl<QLineEdit>(editor.get(), "txtName")->setText(QStringLiteral("  House  "));
    EXPECT_EQ(convention.strNamingConventionName(), QStringLiteral("House"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit Naming Convention: House"));
    // btnOK_Click is called directly and moves no focus, so the focus is put on the button first.
    NamingControl<QPushButton>(editor.get(), "btnOK")->setFocus();
    editor->btnOK_Click();
    EXPECT_EQ(editor->GetResult(), 1);
    // No data type was added, so the editor still holds the convention it was given.
    EXPECT_EQ(editor->GetFormValues(), &convention);
}

TEST_F(NamingConventionEditorTest, AddWorksOnACopyThatOnlyAnOKAdopts)
{
    const int32_t before = convention.lngNamingConventionItemsCount();
    Open(false);
    // Cancelled: the convention handed in is untouched and stays the one held.
    WhenModal([](QWidget* modal) { static_cast<frmAddEditNamingConventionDataType*>(modal)->btnCancel_Click(); });
    // Returns when the item dialog has closed, so the checks below see the finished outcome.
    editor->AddDataType();
    EXPECT_EQ(convention.lngNamingConventionItemsCount(), before);
    EXPECT_EQ(editor->GetFormValues(), &convention);

    WhenModal([](QWidget* modal) {
        NamingControl<QLineEdit>(modal, "txtName")->setText(QStringLiteral("Money"));
        NamingControl<QLineEdit>(modal, "txtPrefix")->setText(QStringLiteral("mny"));
        static_cast<frmAddEditNamingConventionDataType*>(modal)->btnOK_Click();
    });
    editor->AddDataType();
    EXPECT_EQ(convention.lngNamingConventionItemsCount(), before);
    // After an OK the editor holds the copy, one item longer, while the fixture's convention keeps
    // its old count. A caller therefore has to take the result from GetFormValues() and not rely
    // on the object it passed in.
    CNamingConvention* held = editor->GetFormValues();
    ASSERT_NE(held, &convention);
    EXPECT_EQ(held->lngNamingConventionItemsCount(), before + 1);
    // Positions count from 1 and a new item goes to the end, so it is found at before + 1.
    EXPECT_EQ(held->udtNamingConventionItems(before + 1).strType, QStringLiteral("Money"));
    EXPECT_TRUE(editor->blnDirty());
    CListView* types = editor->lvwDataTypes();
    ASSERT_FALSE(types->selectedItems().isEmpty());
    EXPECT_EQ(types->selectedItems().first()->text(0), QStringLiteral("Money"));
    // The list is sorted, so a row number says nothing about the place in the convention. The row
    // carries that position itself, and the selection is checked through it.
    EXPECT_EQ(types->selectedItems().first()->data(0, frmAddEditNamingConvention::kItemPositionRole).toInt(), before + 1);
}

TEST_F(NamingConventionEditorTest, EditAndDeleteFindTheItemByItsPositionWhateverTheSort)
{
    // Zeta is added before Alpha but sorts after it, so positions and rows run in opposite order.
    // An edit that took the row number for the position would reach another item.
    const int32_t zeta = AddItem("Zeta", "zz");
    const int32_t alpha = AddItem("Alpha", "aa");
    Open(false);
    CListView* types = editor->lvwDataTypes();
    for (int32_t row = 1; row <= types->ItemCount(); ++row)
        if (types->Item(row)->text(0) == QStringLiteral("Zeta"))
            SelectListViewItem(types, row, 1, true);
    WhenModal([](QWidget* modal) {
        NamingControl<QLineEdit>(modal, "txtPrefix")->setText(QStringLiteral("zed"));
        static_cast<frmAddEditNamingConventionDataType*>(modal)->btnOK_Click();
    });
    editor->EditDataType();
    // Unlike an Add, an Edit writes into the convention the editor already holds, so the new
    // prefix is visible through the fixture's own object.
    EXPECT_EQ(convention.udtNamingConventionItems(zeta).strPrefix, QStringLiteral("zed"));
    EXPECT_EQ(types->selectedItems().first()->text(1), QStringLiteral("zed"));

    // Delete asks; No keeps everything.
    const int32_t count = convention.lngNamingConventionItemsCount();
    ui().queuedAnswers = {vbNo};
    editor->setFocus();
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Delete);
    EXPECT_EQ(convention.lngNamingConventionItemsCount(), count);
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Delete: \"Zeta\"") + CRLF + QStringLiteral("Are you sure?"));
    ui().queuedAnswers = {vbYes};
    // After the No the row is still selected, so Ctrl+D acts on Zeta again, this time with a Yes.
    // Alpha must survive, which would fail if the delete went by row.
    QTest::keyClick(types, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(convention.lngNamingConventionItemsCount(), count - 1);
    EXPECT_FALSE(Column(types, 0).contains(QStringLiteral("Zeta")));
    EXPECT_TRUE(Column(types, 0).contains(QStringLiteral("Alpha")));
    EXPECT_GE(alpha, 1);
}

TEST_F(NamingConventionEditorTest, AtTheItemLimitAddShowsBothErrorsAndChangesNothing)
{
    // A refused AddItem does not return a position above 0. The assertion then leaves the test,
    // where the loop would otherwise go on without the count growing.
    while (convention.lngNamingConventionItemsCount() < CNamingConvention::MaximumItems)
        ASSERT_GT(AddItem("Filler", "f"), 0);
    Open(false);
    // No WhenModal is needed. Two errors are expected: the convention's own about the maximum, and
    // "Invalid Index", with which the item dialog turns down a position outside the list and hides
    // by itself.
    editor->AddDataType();
    Settle();
    EXPECT_EQ(convention.lngNamingConventionItemsCount(), CNamingConvention::MaximumItems);
    EXPECT_EQ(editor->GetFormValues(), &convention);
    // The prompts are joined into one text, so the checks do not depend on the order or the number
    // of the boxes.
    QStringList prompts;
    for (const RecordedMessageBox& box : ui().messageBoxes)
        prompts.append(box.prompt);
    EXPECT_TRUE(prompts.join(QLatin1Char('|')).contains(QStringLiteral("maximum of 100 items"))) << prompts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompts.join(QLatin1Char('|')).contains(QStringLiteral("Invalid Index"))) << prompts.join(QLatin1Char('|')).toStdString();
}

TEST_F(NamingConventionEditorTest, ItemDialogKeyFilters)
{
    // The keys are character codes. Name takes letters and the underscore but no digit, Number
    // takes digits but no minus sign. The codes 8 and 22 are control characters and not printable
    // text, and they pass.
    const struct {
        DataTypeBox box;
        char key;
        bool passes;
    } dataTypeKeys[] = {{DataTypeBox::Name, 'a', true},    {DataTypeBox::Name, '_', true},
                        {DataTypeBox::Name, '5', false},   {DataTypeBox::Prefix, 'Q', true},
                        {DataTypeBox::Prefix, ' ', false}, {DataTypeBox::Number, '7', true},
                        {DataTypeBox::Number, 'x', false}, {DataTypeBox::Number, 8, true},
                        {DataTypeBox::Number, '-', false}, {DataTypeBox::Name, 22, true}};
    for (const auto& k : dataTypeKeys)
        EXPECT_EQ(DataTypeBoxTakes(k.box, int16_t(k.key)), k.passes) << int(k.box) << " " << k.key;

    // Whether # passes depends on the item: Trigger takes it in the prefix, Table does not. Item
    // names are compared with case, so "trigger" is refused in the suffix. The % sign passes in
    // the suffix but not in the prefix, and a digit is refused in the prefix.
    const struct {
        bool suffix;
        const char* item;
        char key;
        bool passes;
    } objectKeys[] = {{false, "Table", '#', false},  {false, "Trigger", '#', true},
                      {true, "ForeignKeyConstraint", '#', true}, {true, "trigger", '#', false},
                      {true, "Table", '%', true},     {false, "Table", '%', false},
                      {false, "View", '1', false},    {true, "View", ' ', false},
                      {true, "View", '_', true},      {false, "View", 'x', true}};
    for (const auto& k : objectKeys)
        EXPECT_EQ(DefaultObjectBoxTakes(k.suffix, QString::fromLatin1(k.item), int16_t(k.key)), k.passes)
            << k.item << " " << k.key << " suffix " << k.suffix;
}

TEST_F(NamingConventionEditorTest, DataTypeDialogChecksThroughTheConventionAndStoresCleanedValues)
{
    const struct {
        // The name is checked against the reserved ones without regard to case: "table" in small
        // letters is turned down as well.
        const char* name;
        const char* prefix;
        // Index of the size option to check: 0 for no size, 1 for the length, 2 for precision and
        // scale. It also decides which numbers are checked: the first case leaves them blank with
        // option 0 and gets no error about them.
        int option;
        // Text, because the field can hold letters too. Lower-case "max" brings the same error as
        // an empty field.
        const char* length;
        const char* precision;
        const char* scale;
        // VarChar with identity is refused for its type. The bigint case passes that check and
        // fails just on the increment of 0; its seed of 0 brings no error.
        bool identity;
        const char* seed;
        const char* increment;
        // The expected lines in the order of the checks, joined into one box. Precision must be
        // strictly larger than scale, so 5 and 5 fail. Two empty fields count as 0 and 0, which
        // fails twice: 0 is not larger than zero, and not larger than the scale.
        QString lines;
    } cases[] = {
        {"", "", 0, "", "", "", false, "1", "1",
         QStringLiteral(" - The Datatype cannot be blank.") + CRLF + QStringLiteral(" - Prefix cannot be blank.") + CRLF},
        {"Numeric", "n", 2, "", "5", "5", false, "1", "1", QStringLiteral(" - The Precision must be larger than Scale.") + CRLF},
        {"Numeric", "n", 2, "", "", "", false, "1", "1",
         QStringLiteral(" - The Precision must be larger than zero.") + CRLF +
             QStringLiteral(" - The Precision must be larger than Scale.") + CRLF},
        {"VarChar", "v", 1, "", "", "", false, "1", "1", QStringLiteral(" - The Length must be larger than zero.") + CRLF},
        {"VarChar", "v", 1, "max", "", "", false, "1", "1", QStringLiteral(" - The Length must be larger than zero.") + CRLF},
        {"VarChar", "v", 0, "", "", "", true, "1", "1",
         QStringLiteral(" - Only Decimal, Numeric, and Integer derived Datatypes can use Identity.") + CRLF},
        {"bigint", "b", 0, "", "", "", true, "0", "0", QStringLiteral(" - The Increment must be at least 1.") + CRLF},
        {"table", "t_", 0, "", "", "", false, "1", "1",
         QStringLiteral(" - The Datatype cannot be a reserved Object/Constraint name.") + CRLF +
             QStringLiteral(" - Prefix must contain lower case letters only.") + CRLF},
    };
    for (const auto& c : cases) {
        CNamingConvention working;
        // The dialog fills a position that already exists and does not append one, so an empty
        // item is made for it first.
        const int32_t position = working.AddItem(QString(), QString(), QString(), 0, QStringLiteral("0"), 0, 0, false,
                                                 false, 1, 1);
        frmAddEditNamingConventionDataType dialog;
        dialog.SetFormValues(true, &working, position);
        dialog.show();
        Settle();
        ui().Clear();
        // setText sends no key presses, so the key filters do not see this text and the checks
        // behind OK have to judge it.
        NamingControl<QLineEdit>(&dialog, "txtName")->setText(QString::fromLatin1(c.name));
        NamingControl<QLineEdit>(&dialog, "txtPrefix")->setText(QString::fromLatin1(c.prefix));
        const char* options[] = {"optSize_0", "optSize_1", "optSize_2"};
        NamingControl<QRadioButton>(&dialog, options[c.option])->setChecked(true);
        NamingControl<QLineEdit>(&dialog, "txtLength")->setText(QString::fromLatin1(c.length));
        NamingControl<QLineEdit>(&dialog, "txtPrecision")->setText(QString::fromLatin1(c.precision));
        NamingControl<QLineEdit>(&dialog, "txtScale")->setText(QString::fromLatin1(c.scale));
        NamingControl<QCheckBox>(&dialog, "chkIdentity")->setChecked(c.identity);
        NamingControl<QLineEdit>(&dialog, "txtSeed")->setText(QString::fromLatin1(c.seed));
        NamingControl<QLineEdit>(&dialog, "txtIncrement")->setText(QString::fromLatin1(c.increment));
        dialog.btnOK_Click();
        EXPECT_EQ(dialog.GetResult(), 2) << c.name;
        ASSERT_EQ(ui().messageBoxes.size(), 1u) << c.name;
        EXPECT_EQ(ui().messageBoxes.back().prompt, CorrectionBoxText(c.lines)) << c.name;
        EXPECT_EQ(ui().messageBoxes.back().title, QStringLiteral("Data Type Naming Convention  Error"));
        // The refused values did not reach the convention: the item still has the empty type it
        // was made with.
        EXPECT_EQ(working.udtNamingConventionItems(position).strType, QString()) << c.name;
    }

    // Accepted: cleaned numbers, a lower-case prefix, stored at the position.
    CNamingConvention working;
    const int32_t position = working.AddItem(QString(), QString(), QString(), 0, QStringLiteral("0"), 0, 0, false,
                                             false, 1, 1);
    frmAddEditNamingConventionDataType dialog;
    dialog.SetFormValues(true, &working, position);
    dialog.show();
    Settle();
    NamingControl<QLineEdit>(&dialog, "txtName")->setText(QStringLiteral("Text"));
    NamingControl<QLineEdit>(&dialog, "txtPrefix")->setText(QStringLiteral("Txt"));
    NamingControl<QRadioButton>(&dialog, "optSize_1")->setChecked(true);
    NamingControl<QLineEdit>(&dialog, "txtLength")->setText(QStringLiteral("007"));
    NamingControl<QCheckBox>(&dialog, "chkNullable")->setChecked(true);
    dialog.btnOK_Click();
    ASSERT_EQ(dialog.GetResult(), 1);
    const udtNamingConventionItem stored = working.udtNamingConventionItems(position);
    EXPECT_EQ(stored.strType, QStringLiteral("Text"));
    // Capital letters are lowered and not refused: "Txt" is stored as "txt", while "t_" in the
    // cases above was an error.
    EXPECT_EQ(stored.strPrefix, QStringLiteral("txt"));
    EXPECT_EQ(stored.enuSize, 1);
    // The length is kept as text, so "007" is compared with "7" after cleaning. The last check of
    // the test shows that the cleaned value is also written back into the field.
    EXPECT_EQ(stored.lngLength, QStringLiteral("7"));
    EXPECT_TRUE(stored.blnNullable);
    EXPECT_EQ(NamingControl<QLineEdit>(&dialog, "txtLength")->text(), QStringLiteral("7"));
}

TEST_F(NamingConventionEditorTest, DataTypeDialogRefusesAPositionOutsideTheList)
{
    CNamingConvention working;
    frmAddEditNamingConventionDataType dialog;
    // Positions count from 1, so 0 lies outside the list whatever it holds. The dialog turns it
    // down while being shown: it hides again, keeps the result 2 and gives an error.
    dialog.SetFormValues(true, &working, 0);
    dialog.show();
    Settle();
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.GetResult(), 2);
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_TRUE(ui().messageBoxes.back().prompt.contains(QStringLiteral("Invalid Index.")));
}

TEST_F(NamingConventionEditorTest, DefaultObjectDialogChecksAndTheEditorStoresKeepingSuffixDigits)
{
    const struct {
        const char* item;
        const char* prefix;
        const char* suffix;
        // Empty for input that must be accepted; otherwise the lines of the error box. A suffix
        // with % has to be exactly "%s", so "%x" fails. "_FK#" is fine for a foreign key but not
        // for a clustered index, and "_#F#" has one # too many.
        QString lines;
    } cases[] = {
        {"Table", "T", "%s", QString()},
        {"ForeignKeyConstraint", "", "_FK#", QString()},
        {"ClusteredIndex", "", "_FK#",
         QStringLiteral(" - Only Foreign Key Constraints, Triggers, and Check Constraints can use the # operator in the Suffix.") + CRLF},
        {"ForeignKeyConstraint", "", "_#F#", QStringLiteral(" - There can be only one # operator in the Suffix.") + CRLF},
        {"Trigger", "#t", "", QStringLiteral(" - The # operator cannot be the first character in the Prefix.") + CRLF},
        {"View", "V", "%x", QStringLiteral(" - The Suffix must be '%s' only when using the % operator.") + CRLF},
        {"View", "V1", "a b",
         QStringLiteral(" - Prefix must contain Letters, Underscore, and # characters only.  (A-Z_#)") + CRLF +
             QStringLiteral(" - Suffix must contain Alpha-Numeric, Underscore, #, and % characters only.  (A-Z0-9_#%)") + CRLF},
        {"View", "", "_v2", QString()},
    };
    for (const auto& c : cases) {
        udtNamingConventionItem item;
        item.strType = QString::fromLatin1(c.item);
        frmEditNamingConventionDefaultObject dialog;
        dialog.SetFormValues(item);
        dialog.show();
        Settle();
        ui().Clear();
        // The added blank must be trimmed before the checks run. " #t" is expected to fail because
        // # comes first, which is true just once the blank is gone, and an accepted prefix is
        // compared without it.
        NamingControl<QLineEdit>(&dialog, "txtPrefix")->setText(QStringLiteral(" ") + QString::fromLatin1(c.prefix));
        NamingControl<QLineEdit>(&dialog, "txtSuffix")->setText(QString::fromLatin1(c.suffix));
        dialog.btnOK_Click();
        if (c.lines.isEmpty()) {
            EXPECT_EQ(dialog.GetResult(), 1) << c.item << c.suffix;
            // The dialog was given an item and no convention, so its values have to be fetched
            // from it. Storing them is the editor's part, tested further down.
            EXPECT_EQ(dialog.GetFormValues().strPrefix, QString::fromLatin1(c.prefix));
            EXPECT_TRUE(ui().messageBoxes.empty()) << c.item << c.suffix;
        } else {
            EXPECT_EQ(dialog.GetResult(), 2) << c.item << c.suffix;
            ASSERT_EQ(ui().messageBoxes.size(), 1u) << c.item << c.suffix;
            EXPECT_EQ(ui().messageBoxes.back().prompt, CorrectionBoxText(c.lines)) << c.item << c.suffix;
        }
    }

    // Through the editor: the stored suffix keeps its digit, the row stays selected by position.
    Open(false);
    CListView* objects = editor->lvwObjects();
    // Rows count from 1, so 0 means that no row was found. The row is kept to check the selection
    // after the edit.
    int32_t viewRow = 0;
    for (int32_t row = 1; row <= objects->ItemCount(); ++row)
        if (objects->Item(row)->text(0) == QStringLiteral("View"))
            viewRow = row;
    ASSERT_GT(viewRow, 0);
    SelectListViewItem(objects, viewRow, 1, true);
    // Set up before the key press, because Ctrl+E does not return until the item dialog is closed.
    // The label inside it shows that the dialog was opened for the selected row.
    WhenModal([](QWidget* modal) {
        EXPECT_EQ(NamingControl<QLabel>(modal, "lblNameValue")->text(), QStringLiteral("View"));
        NamingControl<QLineEdit>(modal, "txtSuffix")->setText(QStringLiteral("_v2"));
        static_cast<frmEditNamingConventionDefaultObject*>(modal)->btnOK_Click();
    });
    objects->setFocus();
    QTest::keyClick(objects, Qt::Key_E, Qt::ControlModifier);
    int32_t index = 0;
    // Gives the position of the reserved item through index. The new suffix is found in the
    // fixture's own convention, so editing an object, like editing a data type, makes no copy.
    ASSERT_TRUE(convention.IsReservedItemName(QStringLiteral("View"), index));
    EXPECT_EQ(convention.udtNamingConventionItems(index).strSuffix, QStringLiteral("_v2"));
    ASSERT_FALSE(objects->selectedItems().isEmpty());
    EXPECT_EQ(objects->indexOfTopLevelItem(objects->selectedItems().first()) + 1, viewRow);
    EXPECT_TRUE(editor->blnDirty());

    // Sorting: the first click on the first column reverses it.
    const QStringList ascending = Column(objects, 0);
    // Sends the header's click signal directly, so no mouse position has to be worked out.
    objects->header()->sectionClicked(0);
    QStringList reversed = ascending;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Column(objects, 0), reversed);
}

TEST_F(NamingConventionEditorTest, SizeSortsAsTextAndEnterInTheDescriptionDoesNotClose)
{
    // Lengths 8 and 10 sort differently as numbers and as text, which makes the rule visible.
    AddItem("Short", "sh", 1, "8");
    AddItem("Long", "lo", 1, "10");
    Open(false);
    CListView* types = editor->lvwDataTypes();
    types->header()->sectionClicked(2);
    const QStringList sizes = Column(types, 2);
    const qsizetype ten = sizes.indexOf(QStringLiteral("L: 10"));
    const qsizetype eight = sizes.indexOf(QStringLiteral("L: 8"));
    // indexOf gives -1 for a missing text, which would pass as the smaller place. Both cells must
    // therefore be present before they are compared.
    ASSERT_GE(ten, 0);
    ASSERT_GE(eight, 0);
    // As text "L: 10" comes before "L: 8", because the character 1 is less than 8. As numbers 8
    // would come first. The second click on the same column turns the order round.
    EXPECT_LT(ten, eight);
    types->header()->sectionClicked(2);
    EXPECT_GT(Column(types, 2).indexOf(QStringLiteral("L: 10")), Column(types, 2).indexOf(QStringLiteral("L: 8")));

    QPlainTextEdit* description = NamingControl<QPlainTextEdit>(editor.get(), "txtDescription");
    description->setFocus();
    Settle();
    // In the description Return belongs to the text and must not reach the OK button. The result 2
    // checked below is the value the editor has while it is still open.
    QTest::keyClick(description, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(editor->isHidden());
    EXPECT_EQ(editor->GetResult(), 2);
    NamingControl<QLineEdit>(editor.get(), "txtName")->setFocus();
    Settle();
    // In the one-line name field the same key confirms the dialog, so the result changes from 2 to
    // 1.
    QTest::keyClick(NamingControl<QLineEdit>(editor.get(), "txtName"), Qt::Key_Return);
    Settle();
    EXPECT_EQ(editor->GetResult(), 1);
}

TEST(DialogFactoriesTest, ThisLayersFactoriesAnswerTheirDialogs)
{
    // Checks just that a dialog is made for each request; none is given values or shown.
    CDocumentDialogs documentDialogs;
    CApplicationDialogs applicationDialogs;
    CNamingConventionDialogs namingConventionDialogs;
    EXPECT_NE(documentDialogs.NewAddEditDatabaseSchema(), nullptr);
    EXPECT_NE(applicationDialogs.NewManageDatabaseSchemaDefaults(), nullptr);
    EXPECT_NE(namingConventionDialogs.NewAddEditNamingConvention(), nullptr);
}

} // namespace
