// The schema properties dialog driven headless: values in and out, the checks at OK, the
// naming-convention list, the four tabs' edits and Resets, and the round trip through the document.
#include "frmAddEditDatabaseSchema.h"

#include "CAppearancePage.h"
#include "CDatabaseSchema.h"
#include "CDocumentDialogs.h"
#include "CNamingConvention.h"
#include "TestSupport.h"
#include "modApplicationSettings.h"
#include "modSchemaPropertiesRules.h"
#include "modUtilities.h"
#include "support/FakeCommonDialogControl.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

using textconstants::CRLF;

namespace {

// Serves the test that meets the form through the application's modal widget and not through the
// fixture; it returns null when no child has that name and type.
template <typename T>
T* FindIn(QWidget* form, const char* name)
{
    return form->findChild<T*>(QString::fromLatin1(name));
}

// A record with a value in every field, the ones the dialog never shows included.
udtDatabaseSchemaProperties SampleSchemaProperties()
{
    udtDatabaseSchemaProperties properties;
    properties.strPathAndFileName = QStringLiteral("/somewhere/Sales.xtwr");
    properties.strName = QStringLiteral("Sales");
    properties.strDescription = QStringLiteral("Orders and\r\ninvoices");
    properties.strAuthor = QStringLiteral("Ann");
    // The milliseconds are set on purpose, so that a date cut to whole seconds on its way through
    // the dialog would no longer compare equal.
    properties.dtmCreated = QDateTime(QDate(2024, 3, 1), QTime(9, 30, 15, 250), QTimeZone::utc());
    properties.dtmLastModified = QDateTime(QDate(2025, 7, 4), QTime(17, 5, 0), QTimeZone::utc());
    properties.strVersion.setStrMajor(QStringLiteral("2"));
    properties.strVersion.setStrMinor(QStringLiteral("10"));
    properties.strVersion.setStrRevision(QStringLiteral("b"));
    properties.udtDatabase.lngType = 1;
    properties.udtDatabase.strServer = QStringLiteral("db01");
    properties.udtDatabase.strName = QStringLiteral("sales");
    properties.udtDatabase.strLogin = QStringLiteral("sa");
    ::udtPageSetup& page = properties.udtPageSetup;
    page.lngHeightInPages = 12;
    page.lngWidthInPages = 1;
    page.sngPageHeight = 11.0f;
    page.sngPageWidth = 8.333f;   // more decimals than the box shows
    page.sngMargin = 0.4f;
    page.blnShowPageNumbers = true;
    page.blnShowPageLines = false;
    page.blnPrintHeaderAndFooter = true;
    page.strPrintHeader = QStringLiteral("<Filename>");
    page.strPrintFooter = QStringLiteral("<PageNumber>");
    page.lngPageOrientation = 2;
    properties.strBeforeScripts[1] = QStringLiteral("PRINT 'before'");
    properties.strAfterScripts[10] = QStringLiteral("PRINT 'after'");
    properties.udtCommentAppearance = {QStringLiteral("Arial"), 8.25f, 1, 2, true, false};
    // An empty font name and a size of 0 go in here, so the dialog must hand back even an
    // appearance without a usable font unchanged.
    properties.udtSchemaForeignKeyAppearance = {QString(), 0, 0, 255, false, false};
    properties.udtSchemaTableAppearance = {QStringLiteral("Courier New"), 10, 3, 4, true, true};
    properties.udtSchemaViewAppearance = {QStringLiteral("Tahoma"), 9, 5, 6, false, false};
    properties.lngUndoRedoLimit = 12;
    properties.blnDisplayApplicationWarnings = true;
    properties.blnUseCustomNames = false;
    properties.blnUsePrimaryKeyPrefix = true;
    properties.blnAutoAddPrimaryKeyColumn = true;
    properties.blnMakeIdentityColumn = true;
    properties.blnAutoAddStringColumn = false;
    properties.blnSchemaResetForeignKeysOnTableDrag = true;
    return properties;
}

// Owns the dialog under test, the convention it is given and the files written for it. A test
// calls Open, works on the controls by name, presses OK and reads the values back.
class SchemaPropertiesDialogTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        InstallCommonDialogControl(&common);
        // The convention files go into the folder the application itself reads, because the dialog
        // fills its list from there. The folder may not exist yet, so it is created.
        folder = GetNamingConventionDirectory();
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        // The dialog goes first, while the fake common dialogs it may call are still installed.
        dialog.reset();
        // Only files noted by WriteConvention are removed, so other conventions in the folder
        // stay. A file the test has already deleted does no harm, since remove then just returns
        // false.
        for (const QString& name : written)
            QFile::remove(folder + name);
        InstallCommonDialogControl(nullptr);
    }

    // Writes a valid convention file of the given name into the conventions folder.
    void WriteConvention(const QString& fileName, const QString& name)
    {
        CNamingConvention convention;
        convention.setStrNamingConventionName(name);
        convention.setStrFilename(fileName);
        QByteArray bytes;
        // A failed ASSERT leaves this helper but not the calling test, which goes on without the
        // file.
        ASSERT_TRUE(convention.GetNamingConventionFileBytes(bytes));
        ASSERT_TRUE(testsupport::WriteFile(folder + fileName, bytes));
        // Noted only once the file has been written, so TearDown has nothing to remove for a
        // failed write.
        written.append(fileName);
    }

    // Opens a fresh dialog, replacing one from an earlier call, so a test can go through several
    // cases in turn. The convention handed over carries just a file name, and whether the
    // conventions folder has a file of that name decides what the list selects.
    frmAddEditDatabaseSchema& Open(bool add, const udtDatabaseSchemaProperties& properties, const QString& conventionFile)
    {
        held.setStrFilename(conventionFile);
        dialog = std::make_unique<frmAddEditDatabaseSchema>();
        // The values have to be in place before the dialog is shown.
        dialog->SetFormValues(add, properties, held);
        OpenDialog(*dialog);
        // Messages and beeps from the opening are discarded, so the counts in a test start at
        // zero. A test that is interested in the opening itself must show the dialog on its own.
        ui().Clear();
        return *dialog;
    }
    template <typename T>
    T* Find(const char* name) const
    {
        // A missing control is reported by name, but the null is still returned, and a caller that
        // uses it at once will crash after the message.
        T* control = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString LastPrompt() const { return ui_().messageBoxes.empty() ? QString() : ui_().messageBoxes.back().prompt; }
    static HeadlessUserInterface& ui_() { return HeadlessUI(); }
    // Moves the focus to the button before calling its handler, as a real click would. The handler
    // goes by the focus: with the cursor in the description it does not accept the dialog.
    void PressOK()
    {
        Find<QPushButton>("btnOK")->setFocus();
        dialog->btnOK_Click();
    }

    // Declared before the dialog and therefore destroyed after it, as is the convention below.
    testsupport::FakeCommonDialogControl common;
    CNamingConvention held;
    QString folder;
    QStringList written;
    std::unique_ptr<frmAddEditDatabaseSchema> dialog;
};

TEST_F(SchemaPropertiesDialogTest, OKWithoutEditsHandsBackEveryFieldAsHanded)
{
    const udtDatabaseSchemaProperties handed = SampleSchemaProperties();
    // No file of this name is written by the tests, so the held convention counts as unsaved and
    // OK has no file to load.
    Open(false, handed, QStringLiteral("Missing.xnc"));
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_EQ(Find<QComboBox>("cmbPagesWide")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Find<QComboBox>("cmbPagesTall")->currentText(), QStringLiteral("12"));
    // The box shows 8.333 rounded to 8.33. This is what makes the width check further down
    // meaningful.
    EXPECT_EQ(Find<QLineEdit>("txtWidth")->text(), QStringLiteral("8.33"));
    // The buttons count from 0 and the orientation from 1, so orientation 2 is button 1.
    EXPECT_TRUE(Find<QRadioButton>("optOrientation_1")->isChecked());
    PressOK();
    ASSERT_EQ(dialog->GetResult(), 1);
    EXPECT_TRUE(dialog->isHidden());
    udtDatabaseSchemaProperties back;
    CNamingConvention convention;
    // Both flags start as true, so finding them false below proves that GetFormValues has written
    // them.
    bool appearance = true;
    bool pageSetup = true;
    dialog->GetFormValues(back, convention, appearance, pageSetup);
    EXPECT_TRUE(back == handed);
    // The comparison of the whole record says only that something differs; these checks on single
    // fields name the one that does.
    EXPECT_EQ(back.strPathAndFileName, handed.strPathAndFileName);
    EXPECT_EQ(back.udtDatabase, handed.udtDatabase);
    EXPECT_EQ(back.strBeforeScripts, handed.strBeforeScripts);
    // An untouched box must not be read back, or the width would return as 8.33 and the record
    // would change without an edit.
    EXPECT_EQ(back.udtPageSetup.sngPageWidth, 8.333f);
    EXPECT_EQ(back.dtmCreated, handed.dtmCreated);
    EXPECT_EQ(back.udtSchemaTableAppearance, handed.udtSchemaTableAppearance);
    EXPECT_EQ(convention.strFilename(), QStringLiteral("Missing.xnc"));
    EXPECT_FALSE(appearance);
    EXPECT_FALSE(pageSetup);
}

TEST_F(SchemaPropertiesDialogTest, EditsComeBackTrimmedAndThroughTheVersionSetters)
{
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    // Blanks at both ends check the trimming, while the blank inside the name has to stay.
    Find<QLineEdit>("txtSchemaName")->setText(QStringLiteral("  Sales 2  "));
    Find<QLineEdit>("txtSchemaAuthor")->setText(QStringLiteral(" Bob"));
    // Only the major number is edited. The expected 3.10.b shows that the minor 10 and the
    // revision b of the sample are kept.
    Find<QLineEdit>("txtMajor")->setText(QStringLiteral("3"));
    Find<QLineEdit>("txtWidth")->setText(QStringLiteral("9"));
    // The list starts at one page, so index 2 stands for three pages.
    Find<QComboBox>("cmbPagesWide")->setCurrentIndex(2);
    PressOK();
    ASSERT_EQ(dialog->GetResult(), 1);
    // The trimmed name is also written back into the box, not just into the result.
    EXPECT_EQ(Find<QLineEdit>("txtSchemaName")->text(), QStringLiteral("Sales 2"));
    udtDatabaseSchemaProperties back;
    CNamingConvention convention;
    bool appearance = false;
    bool pageSetup = false;
    dialog->GetFormValues(back, convention, appearance, pageSetup);
    EXPECT_EQ(back.strName, QStringLiteral("Sales 2"));
    EXPECT_EQ(back.strAuthor, QStringLiteral("Bob"));
    EXPECT_EQ(back.strVersion.GetVersionString(), QStringLiteral("3.10.b"));
    EXPECT_EQ(back.udtPageSetup.sngPageWidth, 9.0f);
    EXPECT_EQ(back.udtPageSetup.lngWidthInPages, 3);
    EXPECT_FALSE(appearance);
    // The new width and page count set this flag, while the appearance was not touched and stays
    // unmarked.
    EXPECT_TRUE(pageSetup);
}

TEST_F(SchemaPropertiesDialogTest, OKCollectsEveryProblemInOneBoxInItsOrder)
{
    const QString margin = QStringLiteral(" - Margin must be between 0 and 1/3 of the page height/width") + CRLF;
    // The rows also fix which checks depend on others. In the first one both sides are wrong, so
    // the margin of 9 is not judged. In the second the sides are fine, and the margin line comes
    // before the three version lines. In the last the blanks around 8.5 do no harm: the width is
    // valid, and 2.84 is more than its third of 2.833.
    const struct {
        const char* width;
        const char* height;
        const char* margin;
        const char* major;
        const char* minor;
        const char* revision;
        QString lines;
    } cases[] = {
        {"", "30", "9", "1", "0", "0",
         QStringLiteral(" - Page width must be numeric") + CRLF +
             QStringLiteral(" - Page height must not be more than 24 inches") + CRLF},
        {"8.5", "11", "4", "1.2", "", "abc",
         margin + QStringLiteral(" - Major Version is invalid") + CRLF + QStringLiteral(" - Minor Version is invalid") +
             CRLF + QStringLiteral(" - Revision Version is invalid") + CRLF},
        {"0.5", "11", "0.1", "1", "0", "0", QStringLiteral(" - Page width must be at least 1 inch") + CRLF},
        {" 8.5 ", "11", "2.84", "1", "0", "0", margin},
    };
    for (const auto& c : cases) {
        // Each row gets a new dialog and a cleared message list, so the count of one box below
        // belongs to this row alone.
        Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
        Find<QLineEdit>("txtWidth")->setText(QString::fromLatin1(c.width));
        Find<QLineEdit>("txtHeight")->setText(QString::fromLatin1(c.height));
        Find<QLineEdit>("txtMargin")->setText(QString::fromLatin1(c.margin));
        Find<QLineEdit>("txtMajor")->setText(QString::fromLatin1(c.major));
        Find<QLineEdit>("txtMinor")->setText(QString::fromLatin1(c.minor));
        Find<QLineEdit>("txtRevision")->setText(QString::fromLatin1(c.revision));
        PressOK();
        // After a failed check the result is 2, the same as after Cancel, and the dialog stays
        // open for the correction.
        EXPECT_EQ(dialog->GetResult(), 2) << c.width;
        ASSERT_EQ(ui().messageBoxes.size(), 1u) << c.width;
        // The lines are joined in one text and wrapped by the same function the dialog uses, so
        // this compares the lines and their order and not the wording around them.
        EXPECT_EQ(LastPrompt(), CorrectionBoxText(c.lines)) << c.width;
        // The caption of the dialog, with the schema's name in it, forms the start of the box's
        // title.
        EXPECT_EQ(ui().messageBoxes.back().title, QStringLiteral("Edit Database Schema: Sales Error"));
        EXPECT_EQ(ui().messageBoxes.back().buttons, vbOKOnly | vbExclamation);
        EXPECT_FALSE(dialog->isHidden());
    }
}

TEST_F(SchemaPropertiesDialogTest, NamingConventionListChoosesLoadsAndRefills)
{
    // Both files must exist before the dialog is opened, since the list is filled at that point.
    WriteConvention(QStringLiteral("Team.xnc"), QStringLiteral("Team rules"));
    WriteConvention(QStringLiteral("Gone.xnc"), QStringLiteral("Soon gone"));

    // Without a file of its name, the held convention is the unsaved entry and stays.
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    EXPECT_EQ(Find<QComboBox>("cmbNamingConventions")->currentText(), frmAddEditDatabaseSchema::UnsavedNamingConvention);
    PressOK();
    ASSERT_EQ(dialog->GetResult(), 1);
    // With the unsaved entry selected OK loads nothing and keeps the convention it was handed.
    EXPECT_EQ(dialog->HeldNamingConvention()->strFilename(), QStringLiteral("Missing.xnc"));

    // A name matching only without regard to case is selected and loaded by OK.
    Open(false, SampleSchemaProperties(), QStringLiteral("team.xnc"));
    EXPECT_EQ(Find<QComboBox>("cmbNamingConventions")->currentText(), QStringLiteral("Team.xnc"));
    PressOK();
    ASSERT_EQ(dialog->GetResult(), 1);
    udtDatabaseSchemaProperties back;
    CNamingConvention convention;
    bool appearance = false;
    bool pageSetup = false;
    dialog->GetFormValues(back, convention, appearance, pageSetup);
    // The spelling of the file in the folder wins over the one handed in, which was team.xnc.
    EXPECT_EQ(convention.strFilename(), QStringLiteral("Team.xnc"));
    // This name was written only into the file, so finding it proves that OK has read the file and
    // did not just take over its name.
    EXPECT_EQ(convention.strNamingConventionName(), QStringLiteral("Team rules"));

    // A file deleted after the list was filled: the invalid line, and the list loses it.
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    Find<QComboBox>("cmbNamingConventions")->setCurrentText(QStringLiteral("Gone.xnc"));
    // The order matters: the entry is chosen while the file still exists, and the file vanishes
    // before OK tries to load it.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("Gone.xnc")));
    PressOK();
    EXPECT_EQ(dialog->GetResult(), 2);
    EXPECT_EQ(LastPrompt(), CorrectionBoxText(QStringLiteral(" - The chosen Naming Convention is invalid") + CRLF));
    // The failed load also refills the list, and with its entry gone the selection falls back to
    // the unsaved one.
    EXPECT_EQ(Find<QComboBox>("cmbNamingConventions")->findText(QStringLiteral("Gone.xnc")), -1);
    EXPECT_EQ(Find<QComboBox>("cmbNamingConventions")->currentText(), frmAddEditDatabaseSchema::UnsavedNamingConvention);

    // Add mode without a match selects nothing, and OK asks for a choice.
    Open(true, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    // An existing schema may keep a convention without a file, but a new one has to start from a
    // listed file, so the unsaved entry is not preselected.
    EXPECT_EQ(Find<QComboBox>("cmbNamingConventions")->currentIndex(), -1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Database Schema: Sales"));
    PressOK();
    EXPECT_EQ(LastPrompt(), CorrectionBoxText(QStringLiteral(" - You must choose a valid Naming Convention") + CRLF));
}

TEST_F(SchemaPropertiesDialogTest, CaptionFollowsTheNameAndCancelAsksOnlyAfterAChange)
{
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Database Schema: Sales"));
    // Unchanged: closes at once.
    Find<QPushButton>("btnCancel")->click();
    // An unchanged dialog asks nothing, so no answer is queued here.
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(dialog->GetResult(), 2);

    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    // The typed text replaces Sales, since the caption then shows X alone. The two blanks after it
    // are left out of the caption.
    QTest::keyClicks(Find<QLineEdit>("txtSchemaName"), QStringLiteral("X  "));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Database Schema: X"));
    // Answering No keeps the dialog and the typed text, so the same dialog can go on to the close
    // box test below.
    ui().queuedAnswers = {vbNo};
    Find<QPushButton>("btnCancel")->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    // The question is built from the current caption and thus names the edited schema, not the
    // original one.
    EXPECT_EQ(LastPrompt(), QStringLiteral("Cancel Edit Database Schema: X?"));
    EXPECT_FALSE(dialog->isHidden());
    // The close box takes the same path.
    ui().queuedAnswers = {vbYes};
    dialog->close();
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(dialog->GetResult(), 2);
}

TEST_F(SchemaPropertiesDialogTest, EnterInTheDescriptionDoesNotCloseButInTheNameBoxItIsOK)
{
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    // The focus is given and the events are processed before the key is sent, as the outcome
    // depends on which control has the focus.
    Find<QPlainTextEdit>("txtSchemaDescription")->setFocus();
    Settle();
    QTest::keyClick(Find<QPlainTextEdit>("txtSchemaDescription"), Qt::Key_Return);
    Settle();
    EXPECT_FALSE(dialog->isHidden());
    // Calling the handler directly shows that it checks the focus itself: the cursor is still in
    // the description, so nothing is accepted and the result stays 2.
    dialog->btnOK_Click();
    EXPECT_EQ(dialog->GetResult(), 2);
    Find<QLineEdit>("txtSchemaName")->setFocus();
    Settle();
    // Same data, other focus: Enter in a single-line box now reaches OK and is accepted.
    QTest::keyClick(Find<QLineEdit>("txtSchemaName"), Qt::Key_Return);
    Settle();
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(SchemaPropertiesDialogTest, PageSetupEditsMarkTheirFlagsAndResetRestoresOnlyThePrinting)
{
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    Find<QTabWidget>("tabSchemaProperties")->setCurrentIndex(1);
    // The frame of the chosen tab is enabled and that of the first one disabled, so the controls
    // of a hidden tab cannot be reached.
    EXPECT_TRUE(dialog->fraSchemaEdit(1)->isEnabled());
    EXPECT_FALSE(dialog->fraSchemaEdit(0)->isEnabled());
    // Showing the page lines is an edit of the schema but no change of the page setup, so only the
    // first flag is set.
    Find<QCheckBox>("chkShowPageLines")->click();
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_FALSE(dialog->blnPageSetupChanged());
    // A key the margin box drops still marks the page setup; one the width box drops does not.
    QTest::keyClick(Find<QLineEdit>("txtWidth"), Qt::Key_A);
    EXPECT_FALSE(dialog->blnPageSetupChanged());
    // The text proves that the key was dropped, so the flag comes from the key press and not from
    // a change of the value.
    QTest::keyClick(Find<QLineEdit>("txtMargin"), Qt::Key_A);
    EXPECT_TRUE(dialog->blnPageSetupChanged());
    EXPECT_EQ(Find<QLineEdit>("txtMargin")->text(), QStringLiteral("0.4"));

    // Opened again because both flags are already set; the reset below has to be judged from a
    // clean state.
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    Find<QTabWidget>("tabSchemaProperties")->setCurrentIndex(1);
    // Switching off the header and footer disables their boxes but keeps their text, which the
    // check after the refused reset still finds.
    Find<QCheckBox>("chkPrintHeaderFooter")->click();
    EXPECT_FALSE(Find<QLineEdit>("txtHeader")->isEnabled());
    ui().queuedAnswers = {vbNo};
    dialog->btnResetPrinting_Click();
    EXPECT_EQ(Find<QLineEdit>("txtHeader")->text(), QStringLiteral("<Filename>"));
    ui().queuedAnswers = {vbYes};
    dialog->btnResetPrinting_Click();
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Are you sure you want to reset the Printing Properties?"));
    // The reset fills in the default header and footer and switches them on again, which enables
    // the boxes.
    EXPECT_EQ(Find<QLineEdit>("txtHeader")->text(), QStringLiteral("<Filename>     <Version>     <PrintDate>"));
    EXPECT_EQ(Find<QLineEdit>("txtFooter")->text(), QStringLiteral("<PageNumber> of <PageCount>"));
    EXPECT_TRUE(Find<QCheckBox>("chkPrintHeaderFooter")->isChecked());
    EXPECT_TRUE(Find<QLineEdit>("txtHeader")->isEnabled());
    // The page size is not part of this reset and keeps its value. For the same reason the schema
    // is marked as changed, but the page setup is not.
    EXPECT_EQ(Find<QLineEdit>("txtWidth")->text(), QStringLiteral("8.33"));
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_FALSE(dialog->blnPageSetupChanged());
}

TEST_F(SchemaPropertiesDialogTest, AppearanceEditsAndResetTakeTheApplicationValues)
{
    // The table default is changed further down and is shared by the whole test program. The guard
    // puts it back even when a failed ASSERT leaves the test early.
    const udtObjectAppearance globalTable = udtGlobalTableAppearance();
    const auto restore = qScopeGuard([globalTable] { setUdtGlobalTableAppearance(globalTable); });
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    EXPECT_EQ(Find<QLineEdit>("txtCommentFontSize")->text(), CAppearancePage::FontSizeText(8.25f));
    EXPECT_EQ(Find<QLineEdit>("txtTableFontName")->font().family(), QStringLiteral("Courier New"));
    // The button found through the dialog has to be the one the appearance page owns, which shows
    // that the page is really built into the tab.
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("btnResetAppearanceTab")), dialog->AppearancePage()->ResetButton());
    Find<QTabWidget>("tabSchemaProperties")->setCurrentIndex(2);
    // Cancel in the colour dialog still counts as an edit.
    Find<QPushButton>("btnEditTableBackColor")->click();
    // The colour dialog was opened with the current back colour, which is 4 in the sample record.
    // No colour is queued in the fake, so it answers as if cancelled and the 4 remains.
    EXPECT_EQ(common.seenColors, std::vector<int32_t>{4});
    EXPECT_EQ(dialog->WorkingProperties().udtSchemaTableAppearance.lngBackColor, 4);
    EXPECT_TRUE(dialog->blnAppearanceChanged());
    EXPECT_TRUE(dialog->blnDirty());
    // With a colour queued the fake answers as if the user had chosen it, and the value must
    // arrive in the record unchanged.
    common.colors = {0x00FF8040};
    Find<QPushButton>("btnEditForeignKeyColor")->click();
    // The foreign key colour is kept in the back colour field of its appearance.
    EXPECT_EQ(dialog->WorkingProperties().udtSchemaForeignKeyAppearance.lngBackColor, 0x00FF8040);
    common.fonts = {QFont(QStringLiteral("Tahoma"), 12)};
    Find<QPushButton>("btnEditViewFont")->click();
    EXPECT_EQ(dialog->WorkingProperties().udtSchemaViewAppearance.strFontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(dialog->WorkingProperties().udtSchemaViewAppearance.sngFontSize, 12.0f);
    // A whole size is shown without decimals, so 12.0 reads as 12.
    EXPECT_EQ(Find<QLineEdit>("txtViewFontSize")->text(), QStringLiteral("12"));

    // Reset takes the application's current defaults, not the built-in ones.
    udtObjectAppearance changed = globalTable;
    changed.lngBackColor = 0x00123456;
    setUdtGlobalTableAppearance(changed);
    // The dialog is opened after the default has been changed, and with fresh flags, so that the
    // refused reset can be seen to leave them unset.
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    ui().queuedAnswers = {vbNo};
    dialog->AppearancePage()->btnReset_Click();
    EXPECT_FALSE(dialog->blnAppearanceChanged());
    ui().queuedAnswers = {vbYes};
    dialog->AppearancePage()->btnReset_Click();
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Are you sure you want reset the Appearance Properties?"));
    // The comparison covers the whole appearance, so the font and the other fields of the default
    // have to arrive along with the changed colour.
    EXPECT_EQ(dialog->WorkingProperties().udtSchemaTableAppearance, changed);
    EXPECT_EQ(dialog->WorkingProperties().udtCommentAppearance, udtGlobalCommentAppearance());
    EXPECT_TRUE(dialog->blnAppearanceChanged());
    EXPECT_TRUE(dialog->blnDirty());
}

TEST_F(SchemaPropertiesDialogTest, SettingsTabHoldsTheLimitAndTheIdentityRuleAndResetsFromTheApplication)
{
    udtDatabaseSchemaProperties handed = SampleSchemaProperties();
    // The record breaks two rules at once: a limit above 50, and an identity column without the
    // primary key column it depends on. The dialog has to correct both while it takes the values
    // in.
    handed.lngUndoRedoLimit = 60;
    handed.blnAutoAddPrimaryKeyColumn = false;
    handed.blnMakeIdentityColumn = true;
    // The dialog is opened by hand here, because Open would clear the beep that the correction of
    // the limit is expected to give.
    HeadlessUI().beepCount = 0;
    held.setStrFilename(QStringLiteral("Missing.xnc"));
    dialog = std::make_unique<frmAddEditDatabaseSchema>();
    dialog->SetFormValues(false, handed, held);
    dialog->show();
    Settle();
    EXPECT_EQ(ui().beepCount, 1);
    // The correction reaches both the box and the working record, so OK cannot hand back the 60.
    EXPECT_EQ(Find<QSpinBox>("nudUndoRedo")->text(), QStringLiteral("50"));
    EXPECT_EQ(dialog->WorkingProperties().lngUndoRedoLimit, 50);
    EXPECT_FALSE(Find<QCheckBox>("chkMakeIdentityColumn")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>("chkMakeIdentityColumn")->isChecked());
    EXPECT_FALSE(dialog->WorkingProperties().blnMakeIdentityColumn);
    // Corrections made while opening are no edits by the user, so Cancel would not have to ask.
    EXPECT_FALSE(dialog->blnDirty());

    Find<QTabWidget>("tabSchemaProperties")->setCurrentIndex(3);
    Find<QCheckBox>("chkAutoAddPrimaryKeyColumn")->click();
    EXPECT_TRUE(Find<QCheckBox>("chkMakeIdentityColumn")->isEnabled());
    // Allowing the primary key column makes the identity box available again but does not bring
    // back its old check mark.
    EXPECT_FALSE(Find<QCheckBox>("chkMakeIdentityColumn")->isChecked());
    EXPECT_TRUE(dialog->blnDirty());

    // Both values are shared by the whole test program, so they are saved before they are changed
    // and restored on every way out.
    const int32_t limit = lngGlobalUndoRedoLimit();
    const bool primaryKey = blnGlobalAutoAddPrimaryKeyColumn();
    const auto restore = qScopeGuard([limit, primaryKey] {
        setLngGlobalUndoRedoLimit(limit);
        setBlnGlobalAutoAddPrimaryKeyColumn(primaryKey);
    });
    // A limit of 7 differs from the 50 now in the box, so the check after the reset can only pass
    // when the value is really taken from the application.
    setLngGlobalUndoRedoLimit(7);
    setBlnGlobalAutoAddPrimaryKeyColumn(false);
    ui().queuedAnswers = {vbYes};
    dialog->btnResetSettingsTab_Click();
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Are you sure you want to reset the Schema Settings?"));
    EXPECT_EQ(Find<QSpinBox>("nudUndoRedo")->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog->WorkingProperties().lngUndoRedoLimit, 7);
    // The primary key setting just reset to false disables the identity box again, so the reset
    // follows the same rule as a click.
    EXPECT_FALSE(Find<QCheckBox>("chkMakeIdentityColumn")->isEnabled());
    EXPECT_FALSE(dialog->WorkingProperties().blnAutoAddPrimaryKeyColumn);
}

TEST_F(SchemaPropertiesDialogTest, UndoLimitBoxFollowsItsRulesWhileTyping)
{
    Open(false, SampleSchemaProperties(), QStringLiteral("Missing.xnc"));
    Find<QTabWidget>("tabSchemaProperties")->setCurrentIndex(3);
    QLineEdit* box = dialog->findChild<QLineEdit*>(QStringLiteral("txtUndoRedoLimit"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    // Deleting the whole text counts as an empty limit, which becomes 0 without a beep.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(ui().beepCount, 0);
    box->selectAll();
    // Each key is judged as it is typed: the first 9 replaces the selected text and is within the
    // range, and the second makes 99, which is cut to 50.
    QTest::keyClicks(box, QStringLiteral("99"));
    EXPECT_EQ(box->text(), QStringLiteral("50"));
    EXPECT_GE(ui().beepCount, 1);
    EXPECT_EQ(dialog->WorkingProperties().lngUndoRedoLimit, 50);
    // Up at the top is swallowed quietly; Down steps.
    ui().beepCount = 0;
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->text(), QStringLiteral("50"));
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), QStringLiteral("49"));
    EXPECT_EQ(dialog->WorkingProperties().lngUndoRedoLimit, 49);
    // The letter is dropped with a beep. The counter was reset before the arrow keys, so a count
    // of one also proves that those two were silent.
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(box->text(), QStringLiteral("49"));
    EXPECT_EQ(ui().beepCount, 1);
}

TEST_F(SchemaPropertiesDialogTest, TheDocumentTakesTheRecordAndTheFlags)
{
    CDocumentDialogs dialogs;
    InstallDocumentDialogs(&dialogs);
    // Declared after the dialogs, so it runs before they are destroyed and no pointer to them
    // stays installed.
    const auto uninstall = qScopeGuard([] { InstallDocumentDialogs(nullptr); });
    CDatabaseSchema document;
    // The page count of a new document comes from its defaults, so it is read here and not
    // assumed.
    const int32_t wide = document.lngWidthInPages();
    bool seen = false;
    // EditSchemaProperties does not return until its modal dialog is closed, so the work on the
    // form is queued beforehand and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&seen, wide] {
        // The form may not be active yet when the timer fires, so events are processed for up to
        // 20 rounds until a modal widget appears.
        for (int i = 0; i < 20 && !QApplication::activeModalWidget(); ++i)
            QApplication::processEvents();
        auto* form = qobject_cast<frmAddEditDatabaseSchema*>(QApplication::activeModalWidget());
        if (!form)
            return;
        Settle();
        // Set only after the form has been found, so the test cannot pass without having driven
        // it.
        seen = true;
        FindIn<QLineEdit>(form, "txtSchemaName")->setText(QStringLiteral("Billing"));
        // The choice has to differ from the present value to count as an edit. A document with 3
        // pages gets index 4, which is 5 pages; otherwise index 2 gives 3 pages.
        FindIn<QComboBox>(form, "cmbPagesWide")->setCurrentIndex(wide == 3 ? 4 : 2);
        // The focus must be on the button, since the handler does not accept the dialog while the
        // description has it.
        FindIn<QPushButton>(form, "btnOK")->setFocus();
        form->btnOK_Click();
    });
    EXPECT_TRUE(document.EditSchemaProperties(false));
    EXPECT_TRUE(seen);
    EXPECT_EQ(document.udtDatabaseSchemaProperties().strName, QStringLiteral("Billing"));
    EXPECT_EQ(document.lngWidthInPages(), wide == 3 ? 5 : 3);
    EXPECT_TRUE(document.blnDirty());
}

} // namespace
