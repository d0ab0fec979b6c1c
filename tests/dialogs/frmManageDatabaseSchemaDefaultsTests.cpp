// The application settings dialog driven headless: loading rules, the limit box, the General
// Reset, the Appearance Reset to built-in values, Manage Permissions and the Cancel question.
#include "frmManageDatabaseSchemaDefaults.h"

#include "CAppearancePage.h"
#include "CDatabaseSchemaPermissions.h"
#include "TestSupport.h"
#include "modApplicationSettings.h"
#include "support/FakeCommonDialogControl.h"
#include "support/FakeDocumentDialogs.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The General values differ from those General Reset sets in all but blnAutoAddPrimaryKeyColumn,
// so the two can be told apart: the limit is 5 here and 20 after a reset. They also obey the
// loading rules, with 5 below the cap of 50 and the identity option backed by its primary key
// column, so loading corrects nothing.
udtApplicationDefaults SampleApplicationDefaults()
{
    udtApplicationDefaults values;
    // The lists are positional and depend on the field order of udtObjectAppearance. The two
    // numbers after the size differ throughout (1 and 2, 4 and 5, 6 and 7, 8 and 9), so a swap or
    // a mix-up of two objects fails the comparison.
    values.udtCommentAppearance = {QStringLiteral("Arial"), 9, 1, 2, true, false};
    values.udtForeignKeyAppearance = {QStringLiteral("x"), 3, 4, 5, true, true};
    values.udtTableAppearance = {QStringLiteral("Arial"), 11, 6, 7, false, true};
    values.udtViewAppearance = {QStringLiteral("Arial"), 12, 8, 9, false, false};
    values.lngUndoRedoLimit = 5;
    values.blnDisplayApplicationWarnings = false;
    values.blnUseCustomNames = true;
    values.blnShowExplorerOnLoad = false;
    values.blnCheckOpensWith = false;
    values.blnAutoAddPrimaryKeyColumn = true;
    values.blnMakeIdentityColumn = true;
    values.blnAutoAddStringColumn = false;
    values.blnUsePrimaryKeyPrefix = false;
    values.blnResetForeignKeysOnTableDrag = false;
    values.enuViewJoinLocation = 0;
    return values;
}

// Compares the fields that SampleApplicationDefaults fills. A field added to
// udtApplicationDefaults must be added here too, or a dialog that loses it would still pass.
bool SameApplicationDefaults(const udtApplicationDefaults& a, const udtApplicationDefaults& b)
{
    return a.udtCommentAppearance == b.udtCommentAppearance && a.udtForeignKeyAppearance == b.udtForeignKeyAppearance &&
           a.udtTableAppearance == b.udtTableAppearance && a.udtViewAppearance == b.udtViewAppearance &&
           a.lngUndoRedoLimit == b.lngUndoRedoLimit &&
           a.blnDisplayApplicationWarnings == b.blnDisplayApplicationWarnings &&
           a.blnUseCustomNames == b.blnUseCustomNames && a.blnShowExplorerOnLoad == b.blnShowExplorerOnLoad &&
           a.blnCheckOpensWith == b.blnCheckOpensWith && a.blnAutoAddPrimaryKeyColumn == b.blnAutoAddPrimaryKeyColumn &&
           a.blnMakeIdentityColumn == b.blnMakeIdentityColumn && a.blnAutoAddStringColumn == b.blnAutoAddStringColumn &&
           a.blnUsePrimaryKeyPrefix == b.blnUsePrimaryKeyPrefix &&
           a.blnResetForeignKeysOnTableDrag == b.blnResetForeignKeysOnTableDrag &&
           a.enuViewJoinLocation == b.enuViewJoinLocation;
}

// Owns the fakes, the permission set and the dialog that uses them. They are handed over as plain
// addresses of members, so the dialog has to go before the things it points to.
class ApplicationSettingsDialogTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        InstallCommonDialogControl(&common);
        InstallDocumentDialogs(&dialogs);
    }
    void TearDown() override
    {
        // The dialog is destroyed while both fakes are still installed. The null calls then drop
        // their addresses, because GoogleTest destroys the fixture with its fakes after TearDown.
        dialog.reset();
        InstallDocumentDialogs(nullptr);
        InstallCommonDialogControl(nullptr);
    }
    // Values go in before the dialog is shown. The final Clear forgets beeps and message boxes
    // from the opening, so tests count from zero. A second call replaces the first dialog, and
    // pointers to its controls become invalid.
    frmManageDatabaseSchemaDefaults& Open(const udtApplicationDefaults& values)
    {
        dialog = std::make_unique<frmManageDatabaseSchemaDefaults>();
        dialog->SetFormValues(values, &permissions);
        OpenDialog(*dialog);
        ui().Clear();
        return *dialog;
    }
    template <typename T>
    T* Find(const char* name) const
    {
        T* control = dialog->findChild<T*>(QString::fromLatin1(name));
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a pointer. The streamed name tells which control was not found.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    udtApplicationDefaults Values() const
    {
        udtApplicationDefaults values;
        dialog->GetFormValues(values);
        return values;
    }

    testsupport::FakeCommonDialogControl common;
    testsupport::FakeDocumentDialogs dialogs;
    CDatabaseSchemaPermissions permissions;
    std::unique_ptr<frmManageDatabaseSchemaDefaults> dialog;
};

TEST_F(ApplicationSettingsDialogTest, LoadingChangesNothingAndOKHandsEverythingBack)
{
    const udtApplicationDefaults handed = SampleApplicationDefaults();
    Open(handed);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tablewright Application Settings"));
    // Setting the controls from the handed values must not count as an edit, or Cancel would ask
    // its question on an untouched dialog.
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_TRUE(Find<QRadioButton>("optJoinIn_0")->isChecked());
    EXPECT_FALSE(dialog->fraSettings(1)->isEnabled());
    EXPECT_TRUE(SameApplicationDefaults(Values(), handed));
    Find<QPushButton>("btnOK")->click();
    // 1 stands for OK and 2 for Cancel. The dialog hides and is not destroyed, so its result can
    // still be read.
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_TRUE(dialog->isHidden());
}

TEST_F(ApplicationSettingsDialogTest, LimitAndIdentityRulesApplyToTheHandedValues)
{
    udtApplicationDefaults handed = SampleApplicationDefaults();
    // Two loading rules are broken on purpose: 60 is over the cap and becomes 50 with one beep,
    // and the identity option is on without its primary key column, so it is cleared and disabled.
    handed.lngUndoRedoLimit = 60;
    handed.blnAutoAddPrimaryKeyColumn = false;
    handed.blnMakeIdentityColumn = true;
    // Open would clear the beep this test counts, so the dialog is built and shown by hand.
    dialog = std::make_unique<frmManageDatabaseSchemaDefaults>();
    dialog->SetFormValues(handed, &permissions);
    dialog->show();
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    EXPECT_EQ(ui().beepCount, 1);
    EXPECT_EQ(Values().lngUndoRedoLimit, 50);
    EXPECT_FALSE(Values().blnMakeIdentityColumn);
    EXPECT_FALSE(Find<QCheckBox>("chkMakeIdentityColumn")->isEnabled());
    EXPECT_FALSE(dialog->blnDirty());
    // Turning the primary key column on frees the identity box but does not bring back the true
    // that loading cleared.
    Find<QCheckBox>("chkAutoAddPrimaryKeyColumn")->click();
    EXPECT_TRUE(Find<QCheckBox>("chkMakeIdentityColumn")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>("chkMakeIdentityColumn")->isChecked());
    // The Tables options and the join location mark nothing.
    Find<QRadioButton>("optJoinIn_1")->click();
    EXPECT_EQ(Values().enuViewJoinLocation, 1);
    EXPECT_FALSE(dialog->blnDirty());
    Find<QPushButton>("btnCancel")->click();
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(dialog->GetResult(), 2);
}

TEST_F(ApplicationSettingsDialogTest, TheLimitBoxPastesTypesAndRefusesEnter)
{
    Open(SampleApplicationDefaults());
    QLineEdit* box = Find<QLineEdit>("txtUndoRedoLimit");
    box->setFocus();
    box->selectAll();
    // insert replaces the selection in one change, so the box gets 75 at once and not 7 first. The
    // box cuts it to 50, beeps and selects the result.
    box->insert(QStringLiteral("75"));   // a paste over the whole text
    EXPECT_EQ(box->text(), QStringLiteral("50"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("50"));
    EXPECT_EQ(ui().beepCount, 1);
    EXPECT_EQ(Values().lngUndoRedoLimit, 50);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(ui().beepCount, 2);
    EXPECT_FALSE(dialog->isHidden());
    box->selectAll();
    // An emptied box turns into 0 without a beep, so there is still a number to hand back. Down at
    // 0 then leaves it at 0 and does not go negative.
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(ui().beepCount, 2);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialog->blnDirty());
    // Cancel asks its own question.
    ui().queuedAnswers = {vbNo};
    Find<QPushButton>("btnCancel")->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Cancel Edit Tablewright Application Settings?"));
    EXPECT_EQ(ui().messageBoxes.back().title, QStringLiteral("Cancel?"));
    EXPECT_FALSE(dialog->isHidden());
}

TEST_F(ApplicationSettingsDialogTest, EscapeIsCancelAndEnterIsNoDefaultButton)
{
    Open(SampleApplicationDefaults());
    QCheckBox* box = Find<QCheckBox>("chkUseCustomNames");
    box->setFocus();
    // Enter on a control presses nothing: the dialog has no default button.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(dialog->isHidden());
    // Unchanged, Escape closes as Cancel without a question.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(dialog->GetResult(), 2);
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Changed, Escape asks the Cancel question, and No keeps the dialog.
    Open(SampleApplicationDefaults());
    // The second Open destroyed the first dialog with its check box, so the pointer has to be
    // fetched again.
    box = Find<QCheckBox>("chkUseCustomNames");
    box->click();
    ASSERT_TRUE(dialog->blnDirty());
    ui().queuedAnswers = {vbNo};
    QTest::keyClick(box, Qt::Key_Escape);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Cancel Edit Tablewright Application Settings?"));
    EXPECT_FALSE(dialog->isHidden());
    ui().queuedAnswers = {vbYes};
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(dialog->GetResult(), 2);
}

TEST_F(ApplicationSettingsDialogTest, GeneralResetRestoresTheGeneralValuesOnly)
{
    const udtApplicationDefaults handed = SampleApplicationDefaults();
    Open(handed);
    ui().queuedAnswers = {vbYes};
    dialog->btnResetGeneral_Click();
    EXPECT_EQ(ui().messageBoxes.back().prompt,
              QStringLiteral("Are you sure you want to reset the General Application Settings?"));
    EXPECT_EQ(ui().messageBoxes.back().title, QStringLiteral("Reset General Applications Settings?"));
    // Starting from the handed values keeps the four appearances in the comparison, so a General
    // Reset that touched them would fail.
    udtApplicationDefaults expected = handed;
    expected.lngUndoRedoLimit = 20;
    expected.blnDisplayApplicationWarnings = true;
    expected.blnUseCustomNames = false;
    expected.blnShowExplorerOnLoad = true;
    expected.blnCheckOpensWith = true;
    expected.blnAutoAddPrimaryKeyColumn = true;
    expected.blnMakeIdentityColumn = false;
    expected.blnAutoAddStringColumn = true;
    expected.blnUsePrimaryKeyPrefix = true;
    expected.blnResetForeignKeysOnTableDrag = true;
    expected.enuViewJoinLocation = 1;
    EXPECT_TRUE(SameApplicationDefaults(Values(), expected));
    EXPECT_TRUE(Find<QRadioButton>("optJoinIn_1")->isChecked());
    EXPECT_EQ(Find<QLineEdit>("txtUndoRedoLimit")->text(), QStringLiteral("20"));
    EXPECT_TRUE(dialog->blnDirty());
}

TEST_F(ApplicationSettingsDialogTest, AppearanceEditsMarkNothingAndResetGivesTheBuiltInLook)
{
    const udtApplicationDefaults handed = SampleApplicationDefaults();
    Open(handed);
    // Tab 1 has to come to the front first: the frame of the other tab is disabled, and click()
    // does nothing on a disabled button.
    Find<QTabWidget>("tabSettings")->setCurrentIndex(1);
    EXPECT_FALSE(dialog->fraSettings(0)->isEnabled());
    common.colors = {0x00AABBCC};
    Find<QPushButton>("btnEditTableBackColor")->click();
    EXPECT_EQ(Values().udtTableAppearance.lngBackColor, 0x00AABBCC);
    // A changed colour reaches the values without marking the dialog, whereas the Appearance Reset
    // further down does mark it.
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("fraAppearanceTables")) != nullptr, true);
    ui().queuedAnswers = {vbYes};
    dialog->AppearancePage()->btnReset_Click();
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Are you sure you want to reset the Appearance Settings?"));
    const udtApplicationDefaults values = Values();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(values.udtCommentAppearance,
              (udtObjectAppearance{QStringLiteral("MS Sans Serif"), 10, 0, 14155775, false, false}));
    EXPECT_EQ(values.udtTableAppearance,
              (udtObjectAppearance{QStringLiteral("MS Sans Serif"), 10, 0, 15724527, true, false}));
    EXPECT_EQ(values.udtViewAppearance,
              (udtObjectAppearance{QStringLiteral("MS Sans Serif"), 10, 0, 16439988, true, false}));
    // Foreign keys get no built-in font but are emptied: the name "x" with size 3 becomes an empty
    // name with size 0.
    EXPECT_EQ(values.udtForeignKeyAppearance, (udtObjectAppearance{QString(), 0, 0, 0, false, false}));
    EXPECT_EQ(values.lngUndoRedoLimit, handed.lngUndoRedoLimit);
    EXPECT_TRUE(dialog->blnDirty());
}

TEST_F(ApplicationSettingsDialogTest, ManagePermissionsWorksOnTheHandedSetAndMarksOnlyAnOK)
{
    Open(SampleApplicationDefaults());
    dialog->btnManagePermissions_Click();
    ASSERT_EQ(dialogs.managePermissions.seenPermissions.size(), 1u);
    // Comparing addresses shows that the dialog passes on the handed set itself and not a copy.
    EXPECT_EQ(dialogs.managePermissions.seenPermissions.front(), &permissions);
    EXPECT_FALSE(dialog->blnDirty());
    // The run before, with the fake's result left as it was, marked nothing; a result of 1,
    // meaning OK, marks the dialog.
    dialogs.managePermissions.result = 1;
    dialog->btnManagePermissions_Click();
    EXPECT_TRUE(dialog->blnDirty());
}

} // namespace
