// The permission row dialog driven headless: filling per kind, the grantee
// key filter, ValidData, the results and Cancel; and the store's add and
// edit run through the real dialog with pasted grantees.

#include "frmEditObjectPermission.h"

#include "document/PermissionTestSupport.h"
#include "enuSchemaObjectType.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace permissiontest;

// The row dialog's controls, found by name.
struct RowControls {
    explicit RowControls(const QWidget* form)
    {
        const auto box = [form](const char* name) { return form->findChild<QCheckBox*>(QString::fromLatin1(name)); };
        const auto button = [form](const char* name) { return form->findChild<QPushButton*>(QString::fromLatin1(name)); };
        lblObjectType = form->findChild<QLabel*>(QStringLiteral("lblObjectType"));
        chkSelect = box("chkSelect");
        chkInsert = box("chkInsert");
        chkUpdate = box("chkUpdate");
        chkDelete = box("chkDelete");
        chkExecute = box("chkExecute");
        txtTo = form->findChild<QLineEdit*>(QStringLiteral("txtTo"));
        btnOK = button("btnOK");
        btnCancel = button("btnCancel");
    }
    QLabel* lblObjectType;
    QCheckBox* chkSelect;
    QCheckBox* chkInsert;
    QCheckBox* chkUpdate;
    QCheckBox* chkDelete;
    QCheckBox* chkExecute;
    QLineEdit* txtTo;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

namespace {

udtObjectPermission frmEditObjectPermissionRow(int32_t code, const QString& rights, const QString& grantee)
{
    udtObjectPermission row;
    row.lngObjectType = code;
    row.blnDelete = rights.contains(QLatin1Char('D'));
    row.blnExecute = rights.contains(QLatin1Char('E'));
    row.blnInsert = rights.contains(QLatin1Char('I'));
    row.blnSelect = rights.contains(QLatin1Char('S'));
    row.blnUpdate = rights.contains(QLatin1Char('U'));
    row.strTo = grantee;
    return row;
}

// The five boxes in the order Select, Insert, Update, Delete, Execute.
std::vector<QCheckBox*> RightBoxes(const RowControls& ui)
{
    return {ui.chkSelect, ui.chkInsert, ui.chkUpdate, ui.chkDelete, ui.chkExecute};
}

// "SIUDE" letters of the ticked boxes, and of the enabled ones.
QString Ticked(const RowControls& ui)
{
    QString letters;
    const QString names = QStringLiteral("SIUDE");
    const auto boxes = RightBoxes(ui);
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            letters += names[int(i)];
    return letters;
}

QString Enabled(const RowControls& ui)
{
    QString letters;
    const QString names = QStringLiteral("SIUDE");
    const auto boxes = RightBoxes(ui);
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isEnabled())
            letters += names[int(i)];
    return letters;
}

// The row dialog behind the document seam.
class RealRowDialog : public HeadlessDocumentDialogs {
public:
    std::unique_ptr<IEditObjectPermissionDialog> NewEditObjectPermission() override
    {
        return std::make_unique<frmEditObjectPermission>();
    }
};

} // namespace

class EditObjectPermissionTest : public PermissionTest {
protected:
    void TearDown() override
    {
        dialog.reset();
        PermissionTest::TearDown();
    }
    frmEditObjectPermission& Open(const udtObjectPermission& row, bool add)
    {
        dialog = std::make_unique<frmEditObjectPermission>();
        dialog->SetFormValues(row, add);
        OpenDialog(*dialog);
        ui().Clear();
        return *dialog;
    }
    RowControls Form() const { return RowControls(dialog.get()); }

    std::unique_ptr<frmEditObjectPermission> dialog;
};

TEST_F(EditObjectPermissionTest, FillsCaptionKindRightsAndGranteePerKind)
{
    struct Case {
        int32_t code;
        const char* label;
        const char* addRights;      // the store's preset for a new row
        const char* addTicked;
        const char* editTicked;     // of a stored row holding every right
        const char* enabled;
    } cases[] = {
        {enuSchemaObjectFunction, "Object Type: Function", "E", "E", "E", "E"},
        {enuSchemaObjectStoredProcedure, "Object Type: Stored Procedure", "E", "E", "E", "E"},
        {enuSchemaObjectTable, "Object Type: Table", "ISU", "SIU", "SIUD", "SIUD"},
        {enuSchemaObjectView, "Object Type: View", "ISU", "SIU", "SIUD", "SIUD"},
        {99, "Object Type: ", "ISU", "SIU", "SIUD", "SIUD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Open(frmEditObjectPermissionRow(c.code, QString::fromLatin1(c.addRights), QString()), true);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Permission"));
        EXPECT_EQ(Form().lblObjectType->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(Ticked(Form()), QString::fromLatin1(c.addTicked));
        EXPECT_EQ(Enabled(Form()), QString::fromLatin1(c.enabled));
        EXPECT_TRUE(Form().txtTo->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), Form().txtTo);
        EXPECT_FALSE(dialog->blnDirty());

        // A stored grantee is shown cleaned; rights the kind cannot carry are cleared.
        Open(frmEditObjectPermissionRow(c.code, QStringLiteral("DEISU"), QStringLiteral(" sales team-1 ")), false);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Permission"));
        EXPECT_EQ(Ticked(Form()), QString::fromLatin1(c.editTicked));
        EXPECT_EQ(Enabled(Form()), QString::fromLatin1(c.enabled));
        EXPECT_EQ(Form().txtTo->text(), QStringLiteral("salesteam1"));
        EXPECT_FALSE(dialog->blnDirty());
    }
}

TEST_F(EditObjectPermissionTest, TypedGranteeTakesLettersDigitsAndUnderscoreUpTo128)
{
    Open(frmEditObjectPermissionRow(enuSchemaObjectTable, QStringLiteral("ISU"), QString()), true);
    QLineEdit* box = Form().txtTo;
    QTest::keyClicks(box, QStringLiteral("aZ_9"));
    EXPECT_EQ(box->text(), QStringLiteral("aZ_9"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("aZ_"));
    EXPECT_EQ(ui().beepCount, 0);
    for (const char* refused : {" ", "-", "."}) {
        SCOPED_TRACE(refused);
        const int beeps = ui().beepCount;
        QTest::keyClicks(box, QString::fromLatin1(refused));
        EXPECT_EQ(box->text(), QStringLiteral("aZ_"));
        EXPECT_EQ(ui().beepCount, beeps + 1);
    }
    box->clear();
    QTest::keyClicks(box, QString(130, QLatin1Char('x')));
    EXPECT_EQ(box->text().size(), 128);
}

TEST_F(EditObjectPermissionTest, ValidDataListsEveryProblemAndKeepsTheDialogOpen)
{
    const QString noRight = QStringLiteral(" - You must select at least 1 GRANT option");
    const QString noGrantee = QStringLiteral(" - You must supply a Group or User name in the 'To' field");
    const QString invalid = QStringLiteral(" - There are invalid characters in the 'To' field");
    struct Case {
        int32_t code;
        bool untickAll;
        const char* pasted;
        QStringList problems;
        const char* textAfter;
    } cases[] = {
        {enuSchemaObjectTable, true, "", {noRight, noGrantee}, ""},
        {enuSchemaObjectTable, false, "   ", {noGrantee}, ""},
        {enuSchemaObjectFunction, false, "  public  ", {}, "public"},
        {enuSchemaObjectTable, false, " db o ", {invalid}, "db o"},
        {enuSchemaObjectView, false, "sales-team", {invalid}, "sales-team"},
        {enuSchemaObjectTable, true, "x';[y]", {noRight, invalid}, "x';[y]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        Open(frmEditObjectPermissionRow(c.code, QStringLiteral("EISU"), QString()), true);
        if (c.untickAll)
            for (QCheckBox* box : RightBoxes(Form()))
                box->setChecked(false);
        Form().txtTo->setText(QString::fromLatin1(c.pasted));
        QTest::mouseClick(Form().btnOK, Qt::LeftButton);
        EXPECT_EQ(Form().txtTo->text(), QString::fromLatin1(c.textAfter));
        if (c.problems.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->GetResult(), 1);
            continue;
        }
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        QString expected = QStringLiteral("Please correct the following error(s):\r\n\r\n");
        for (const QString& problem : c.problems)
            expected += problem + QStringLiteral("\r\n");
        EXPECT_EQ(ui().messageBoxes[0].prompt, expected);
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Add Permission Error"));
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->GetResult(), 2);
    }
    // An edited row's box is titled after its caption.
    Open(frmEditObjectPermissionRow(enuSchemaObjectTable, QStringLiteral("S"), QStringLiteral("x")), false);
    Form().txtTo->clear();
    QTest::mouseClick(Form().btnOK, Qt::LeftButton);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Edit Permission Error"));
}

TEST_F(EditObjectPermissionTest, OKAnswersOneOnlyAfterAChangeAndHandsBackTheCleanedRow)
{
    const udtObjectPermission stored = frmEditObjectPermissionRow(enuSchemaObjectView, QStringLiteral("S"), QStringLiteral("readers"));
    Open(stored, false);
    QTest::mouseClick(Form().btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);

    // Unticking and ticking again is a change.
    Open(stored, false);
    QTest::mouseClick(Form().chkSelect, Qt::LeftButton);
    QTest::mouseClick(Form().chkSelect, Qt::LeftButton);
    EXPECT_TRUE(Form().chkSelect->isChecked());
    QTest::mouseClick(Form().btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog->GetResult(), 1);

    Open(stored, false);
    QTest::mouseClick(Form().chkDelete, Qt::LeftButton);
    Form().txtTo->setText(QStringLiteral(" re'ad [ers]; "));
    udtObjectPermission back;
    dialog->GetFormValues(back);
    EXPECT_EQ(back, frmEditObjectPermissionRow(enuSchemaObjectView, QStringLiteral("DS"), QStringLiteral("readers")));
}

TEST_F(EditObjectPermissionTest, CancelEscAndCloseBoxAskOnlyOnAChangedDialog)
{
    const udtObjectPermission stored = frmEditObjectPermissionRow(enuSchemaObjectTable, QStringLiteral("S"), QStringLiteral("readers"));
    const std::function<void(QDialog&)> ways[] = {
        [this](QDialog&) { QTest::mouseClick(Form().btnCancel, Qt::LeftButton); },
        [](QDialog& form) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Escape); },
        [](QDialog& form) { form.close(); },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(way);
        // Unchanged: closes at once.
        Open(stored, false);
        ways[way](*dialog);
        EXPECT_TRUE(ui().messageBoxes.empty());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->GetResult(), 2);

        // Changed: No keeps the entries, Yes closes with 2.
        Open(stored, false);
        // Focus selected the whole grantee; typing goes after it.
        EXPECT_EQ(Form().txtTo->selectedText(), QStringLiteral("readers"));
        QTest::keyClick(Form().txtTo, Qt::Key_End);
        QTest::keyClicks(Form().txtTo, QStringLiteral("2"));
        ui().queuedAnswers = {vbNo};
        ways[way](*dialog);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit Permission?"));
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?"));
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Form().txtTo->text(), QStringLiteral("readers2"));
        ui().queuedAnswers = {vbYes};
        ways[way](*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->GetResult(), 2);
    }
}

// A grantee pasted with blanks, quotes, brackets or semicolons never reaches
// the set raw, through Add and through Edit.
TEST_F(EditObjectPermissionTest, PastedGranteesReachTheSetOnlyCleanedThroughAddAndEdit)
{
    RealRowDialog rowDialogs;
    InstallDocumentDialogs(&rowDialogs);
    CDatabaseSchemaPermissions set;
    const auto pasteAndOK = [](const QString& pasted) {
        return [pasted](frmEditObjectPermission& form) {
            QApplication::clipboard()->setText(pasted);
            RowControls(&form).txtTo->selectAll();
            RowControls(&form).txtTo->paste();
            QTest::mouseClick(RowControls(&form).btnOK, Qt::LeftButton);
            // Refused: give up the row.
            if (form.isVisible()) {
                HeadlessUI().queuedAnswers.push_back(vbYes);
                QTest::mouseClick(RowControls(&form).btnCancel, Qt::LeftButton);
            }
        };
    };
    int32_t position = 0;
    for (const char* raw : {"sales team", "x'; DROP TABLE t; --", "[dbo]", "\"quoted\""}) {
        SCOPED_TRACE(raw);
        ui().Clear();
        WhenModalLoaded<frmEditObjectPermission>(pasteAndOK(QString::fromLatin1(raw)));
        EXPECT_FALSE(set.AddPermission(PermissionKind::Table, position));
        EXPECT_EQ(set.lngTablePermissionsCount(), 0);
        ASSERT_FALSE(ui().messageBoxes.empty());
        EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral("invalid characters")));
    }
    // Blanks around a valid name are trimmed and the row is stored.
    WhenModalLoaded<frmEditObjectPermission>(pasteAndOK(QStringLiteral("  newrole  ")));
    ASSERT_TRUE(set.AddPermission(PermissionKind::Table, position));
    EXPECT_EQ(set.udtTablePermission(position).strTo, QStringLiteral("newrole"));

    for (const char* raw : {"new role", "a;b", "[x]"}) {
        SCOPED_TRACE(raw);
        WhenModalLoaded<frmEditObjectPermission>(pasteAndOK(QString::fromLatin1(raw)));
        EXPECT_FALSE(set.EditTablePermission(1));
        EXPECT_EQ(set.udtTablePermission(1).strTo, QStringLiteral("newrole"));
    }
    WhenModalLoaded<frmEditObjectPermission>(pasteAndOK(QStringLiteral(" other_2 ")));
    ASSERT_TRUE(set.EditTablePermission(1));
    EXPECT_EQ(Describe(set), QStringList{QStringLiteral("Table other_2 ISU")});
    InstallDocumentDialogs(nullptr);
}
