// The type editor driven headless on a real document: the opening states,
// OK's checks, the values handed back, the size boxes, the keys and the
// ending, and a rename through the document that the columns follow.

#include "frmAddEditType.h"

#include "modInputCodes.h"
#include "model/RuleTypeTestFixture.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using textconstants::CRLF;

// Finds the form's widgets by object name, at run time. findChild gives null when no child of that
// class has the name, so a renamed control shows up as a null pointer in the tests and not as a
// build error. The form owns the widgets; a set of these pointers is good only as long as that
// form lives.
struct TypeEditorControls {
    explicit TypeEditorControls(const QWidget* form)
    {
        const auto box = [form](const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); };
        txtTypeName = box("txtTypeName");
        txtOwner = box("txtOwner");
        txtLength = box("txtLength");
        txtPrecision = box("txtPrecision");
        txtScale = box("txtScale");
        cboDataTypes = form->findChild<QComboBox*>(QStringLiteral("cboDataTypes"));
        cmbRule = form->findChild<QComboBox*>(QStringLiteral("cmbRule"));
        chkNullable = form->findChild<QCheckBox*>(QStringLiteral("chkNullable"));
        chkFutureOnly = form->findChild<QCheckBox*>(QStringLiteral("chkFutureOnly"));
        lblScale = form->findChild<QLabel*>(QStringLiteral("lblScale"));
        // The index is the size kind that the record stores: 0 for Not Applicable, 1 for a length,
        // 2 for precision and scale.
        for (int i = 0; i < 3; ++i)
            optSize[i] = form->findChild<QRadioButton*>(QStringLiteral("optSize_%1").arg(i));
    }
    QLineEdit* txtTypeName;
    QLineEdit* txtOwner;
    QLineEdit* txtLength;
    QLineEdit* txtPrecision;
    QLineEdit* txtScale;
    QComboBox* cboDataTypes;
    QComboBox* cmbRule;
    QCheckBox* chkNullable;
    QCheckBox* chkFutureOnly;
    QLabel* lblScale;
    QRadioButton* optSize[3];
};

// The editor given a record the type itself could never hold.
class TypeEditorOverRecord : public frmAddEditType {
public:
    // Changes the editor's own copy of the record and so goes round the type's setters. Open calls
    // it between SetFormValues and OpenDialog, which is why the controls are then filled from the
    // changed record.
    void Override(const std::function<void(udtTypeProperties&)>& change) { change(m_udtProperties); }
};

// Hands out the real type editor when the document itself asks for one; the other dialogs stay
// those of the base class. The rename test at the end needs it, because there the document opens
// the form and not the test.
class RealTypeEditor : public HeadlessObjectDialogs {
public:
    std::unique_ptr<IAddEditTypeDialog> NewAddEditType() override { return std::make_unique<frmAddEditType>(); }
};

// Each test starts from two rules and the type Code, a VarChar of length 12, and works on one
// editor at a time.
class TypeEditorTest : public RuleTypeTest {
protected:
    void SetUp() override
    {
        RuleTypeTest::SetUp();
        // Made in reverse order and in mixed case on purpose of the list check: creation order
        // would put beta first, and a sort by character code would give Alpha, NONE, beta. The
        // expected Alpha, beta, NONE differs from both.
        beta = NewRule(QStringLiteral("beta"));
        alpha = NewRule(QStringLiteral("Alpha"));
        code = NewType(QStringLiteral("Code"), QStringLiteral("VarChar"));
        Write(code, [](udtTypeProperties& r) {
            r.enuSize = UseLength;
            r.lngLength = QStringLiteral("12");
        });
        // Drops what building the document may have reported, so that the tests count messages
        // from zero.
        ui().Clear();
    }
    void TearDown() override
    {
        // The editor was given a plain pointer to the document, so it goes before the base class
        // takes the document down.
        dialog.reset();
        RuleTypeTest::TearDown();
    }
    // Shows an editor on the given type without blocking, so the test can go on working with it.
    // The optional change is applied to the editor's record before the controls are shown.
    TypeEditorOverRecord& Open(CType* type, bool add = false,
                               const std::function<void(udtTypeProperties&)>& change = nullptr)
    {
        // The assignment destroys the editor of an earlier Open. References to it and controls
        // fetched from it are dead from here on, so a test that reopens must call Form() again.
        dialog = std::make_unique<TypeEditorOverRecord>();
        dialog->SetFormValues(add, dbs.get(), type->lngTypeID());
        if (change)
            dialog->Override(change);
        OpenDialog(*dialog);
        return *dialog;
    }
    // Searches the form afresh on each call, so the result always belongs to the editor that is
    // open now.
    TypeEditorControls Form() const { return TypeEditorControls(dialog.get()); }
    QStringList RuleItems() const
    {
        QStringList items;
        for (int i = 0; i < Form().cmbRule->count(); ++i)
            items.append(Form().cmbRule->itemText(i));
        return items;
    }

    CRule* beta = nullptr;
    CRule* alpha = nullptr;
    CType* code = nullptr;
    std::unique_ptr<TypeEditorOverRecord> dialog;
};

TEST_F(TypeEditorTest, OpeningStates)
{
    // A new type: empty name, Binary, Not Applicable, no rule chosen.
    CType* fresh = NewType();
    // The first argument after the type says that it is being added, which the caption and the
    // focus depend on as little as the record does: an unnamed type gives the plain caption
    // "Type".
    Open(fresh, true);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Type"));
    EXPECT_TRUE(Form().txtTypeName->text().isEmpty());
    EXPECT_EQ(Form().cboDataTypes->currentText(), QStringLiteral("Binary"));
    EXPECT_EQ(Form().cboDataTypes->count(), 25);
    EXPECT_TRUE(Form().optSize[0]->isChecked());
    EXPECT_FALSE(Form().txtLength->isEnabled());
    // Index -1 means that no entry is selected. That is a different state from the entry "NONE",
    // although both give rule 0 when the values are read.
    EXPECT_EQ(Form().cmbRule->currentIndex(), -1);
    // "NONE" takes its sorted place among the rules, letter case ignored.
    EXPECT_EQ(RuleItems(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("NONE")}));
    // Filling the controls sets off their change signals too; this checks that loading does not
    // count as an edit.
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_EQ(QApplication::focusWidget(), Form().txtTypeName);

    // Size kinds 1 and 2 fill their boxes; a bound type shows its rule.
    Write(code, [this](udtTypeProperties& r) { r.lngRuleID = beta->lngRuleID(); });
    // Reopened because the controls are loaded when the editor opens; the editor from before the
    // Write does not show the new rule.
    Open(code);
    EXPECT_TRUE(Form().optSize[1]->isChecked());
    EXPECT_EQ(Form().txtLength->text(), QStringLiteral("12"));
    EXPECT_TRUE(Form().txtLength->isEnabled());
    EXPECT_FALSE(Form().txtPrecision->isEnabled());
    EXPECT_EQ(Form().cmbRule->currentText(), QStringLiteral("beta"));
    // Decimal with precision 9 and scale 2 takes the other branch of the size choice, so the other
    // two boxes must be filled and enabled.
    CType* amount = NewType(QStringLiteral("Amount"), QStringLiteral("Decimal"));
    Write(amount, [](udtTypeProperties& r) {
        r.enuSize = UsePrecision;
        r.lngPrecision = 9;
        r.lngScale = 2;
    });
    Open(amount);
    EXPECT_TRUE(Form().optSize[2]->isChecked());
    EXPECT_EQ(Form().txtPrecision->text(), QStringLiteral("9"));
    EXPECT_EQ(Form().txtScale->text(), QStringLiteral("2"));
    EXPECT_TRUE(Form().txtScale->isEnabled() && Form().lblScale->isEnabled());
    EXPECT_FALSE(dialog->blnDirty());

    // An unknown size kind: logged, Not Applicable.
    ui().Clear();
    // Kind 7 has no radio button. It is put straight into the editor's record, and loading must
    // then fall back to button 0 instead of leaving the choice open.
    Open(amount, false, [](udtTypeProperties& r) { r.enuSize = 7; });
    // ASSERT and not EXPECT, because the next line reads the first element and must not run on an
    // empty list.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("frmAddEditType::LoadTypeProperties().  Unknown Size: 7"));
    EXPECT_TRUE(Form().optSize[0]->isChecked());
}

// Every row starts from the stored Code, VarChar, length 12, and changes just what it names.
// Whatever else the form holds is valid, so the expected lines come from that change alone.
TEST_F(TypeEditorTest, OKChecksAsATable)
{
    const QString heading = QStringLiteral("Please correct the following error(s):") + CRLF + CRLF;
    struct Case {
        const char* what;
        std::function<void(TypeEditorControls&)> input;
        // The lines that follow the heading, each ended by CRLF, in the order in which OK reports
        // them.
        QString lines;       // empty: accepted
    };
    const Case cases[] = {
        {"blank name", [](TypeEditorControls& f) { f.txtTypeName->setText(QStringLiteral("  ")); },
         QStringLiteral(" - Type name cannot be blank.") + CRLF},
        {"leading digit", [](TypeEditorControls& f) { f.txtTypeName->setText(QStringLiteral("9Code")); },
         QStringLiteral(" - Type name cannot begin with a number.") + CRLF},
        {"a storage type's name", [](TypeEditorControls& f) { f.txtTypeName->setText(QStringLiteral("INTEGER")); },
         QStringLiteral(" - Type name must be unique to the Schema.") + CRLF},
        {"its own name in other case", [](TypeEditorControls& f) { f.txtTypeName->setText(QStringLiteral("CODE")); },
         QString()},
        {"MAX", [](TypeEditorControls& f) { f.txtLength->setText(QStringLiteral("MAX")); },
         QStringLiteral(" - Length MAX is not valid for a user-defined type.") + CRLF},
        {"max", [](TypeEditorControls& f) { f.txtLength->setText(QStringLiteral("max")); },
         QStringLiteral(" - Length must be a number or MAX.") + CRLF},
        {"length 0", [](TypeEditorControls& f) { f.txtLength->setText(QStringLiteral("0")); },
         QStringLiteral(" - Length must be a greater than 1.") + CRLF},
        {"length 1", [](TypeEditorControls& f) { f.txtLength->setText(QStringLiteral("1")); }, QString()},
        {"a size the storage type does not take",
         [](TypeEditorControls& f) { f.cboDataTypes->setCurrentText(QStringLiteral("Int")); },
         QStringLiteral(" - Size using 'Length' is not valid for Physical Storage Type: Int.") + CRLF},
        {"switched to precision, boxes empty",
         [](TypeEditorControls& f) {
             // Decimal is chosen first because it takes a precision. With VarChar kept, a
             // complaint about the size kind could join the two about the blank boxes.
             f.cboDataTypes->setCurrentText(QStringLiteral("Decimal"));
             f.optSize[2]->setChecked(true);
         },
         QStringLiteral(" - Precision cannot be blank.") + CRLF + QStringLiteral(" - Scale cannot be blank.") + CRLF},
        {"scale above precision",
         [](TypeEditorControls& f) {
             // Scale 7 against precision 5: both are valid numbers by themselves, so only the
             // comparison between them can fail.
             f.cboDataTypes->setCurrentText(QStringLiteral("Decimal"));
             f.optSize[2]->setChecked(true);
             f.txtPrecision->setText(QStringLiteral("5"));
             f.txtScale->setText(QStringLiteral("7"));
         },
         QStringLiteral(" - Scale cannot be more than Precision.") + CRLF},
        {"several in order",
         [](TypeEditorControls& f) {
             // Two boxes are wrong at once. The name's line must come before the length's, and the
             // first error must not end the checking.
             f.txtTypeName->setText(QStringLiteral("7"));
             f.txtLength->setText(QStringLiteral("x"));
         },
         QStringLiteral(" - Type name cannot begin with a number.") + CRLF +
             QStringLiteral(" - Length must be a number or MAX.") + CRLF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new editor for each row, so no input of the row before is left in the boxes.
        Open(code);
        ui().Clear();
        TypeEditorControls form = Form();
        c.input(form);
        // Read after the input and before OK, so the later comparison shows what OK did to the box
        // and not what setting the text did.
        const QString length = form.txtLength->text();
        dialog->btnOK_Click();
        // An accepted row must differ from the stored type, since OK on an unchanged form gives 2.
        // "CODE" against "Code" therefore shows two things: the name does not clash with itself,
        // and a change of case counts as a change.
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            EXPECT_EQ(dialog->GetResult(), 1);
            EXPECT_FALSE(dialog->isVisible());
            continue;
        }
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, heading + c.lines);
        // The caption follows the typed name, so the expected title is built from the caption as
        // it stands now and not from a fixed text.
        EXPECT_EQ(ui().messageBoxes[0].title, dialog->windowTitle() + QStringLiteral(" Error"));
        EXPECT_TRUE(dialog->isVisible());
        // After a refusal the result is still 2, the same value that Cancel leaves, so a caller
        // can't take a refused form for an accepted one.
        EXPECT_EQ(dialog->GetResult(), 2);
        EXPECT_EQ(form.txtLength->text(), length);   // every input kept
    }
}

TEST_F(TypeEditorTest, ANewTypeRefusedAtOnceAndAPastedNameCleaned)
{
    // A new type is refused for two reasons at once: it has no name, and its default Binary needs
    // a size while Not Applicable is chosen.
    Open(NewType(), true);
    ui().Clear();
    dialog->btnOK_Click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                  QStringLiteral(" - Type name cannot be blank.") + CRLF +
                  QStringLiteral(" - Size of 'Not Applicable' is not valid for Physical Storage Type: Binary.") + CRLF);
    // A pasted name loses its blank and punctuation in the box itself.
    Form().txtTypeName->setText(QStringLiteral("Zip Code!"));
    // The caption still shows the text as it was put in. The blank and the exclamation mark are
    // gone from the box after OK below.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Type: Zip Code!"));
    // Length 10 settles the complaint about Binary's size, so that this time the name alone
    // decides whether OK goes through.
    Form().optSize[1]->setChecked(true);
    Form().txtLength->setText(QStringLiteral("10"));
    dialog->btnOK_Click();
    EXPECT_EQ(Form().txtTypeName->text(), QStringLiteral("ZipCode"));
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(TypeEditorTest, OKWithoutAChangeAnswersCancelAndSingleChangesCount)
{
    Open(code);
    // Nothing was touched, so OK closes the form but answers 2. The caller then has nothing to
    // write.
    dialog->btnOK_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
    struct Case {
        const char* what;
        std::function<void(TypeEditorControls&)> change;
        // Tells whether the one change arrived in the record that the form hands back.
        std::function<bool(const udtTypeProperties&)> carried;
    };
    const Case cases[] = {
        {"only the rule",
         [](TypeEditorControls& f) { f.cmbRule->setCurrentText(QStringLiteral("Alpha")); },
         [this](const udtTypeProperties& r) { return r.lngRuleID == alpha->lngRuleID(); }},
        {"only Future Only", [](TypeEditorControls& f) { f.chkFutureOnly->setChecked(true); },
         [](const udtTypeProperties& r) { return r.blnFutureOnly; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(code);
        TypeEditorControls form = Form();
        c.change(form);
        dialog->btnOK_Click();
        EXPECT_EQ(dialog->GetResult(), 1);
        // The form is hidden by now but not destroyed, so its values can still be read. A caller
        // reads them in the same state.
        EXPECT_TRUE(c.carried(dialog->GetFormValues()));
    }
}

// Compares whole records, so a field that should have stayed at its default is checked as strictly
// as one that was filled.
TEST_F(TypeEditorTest, FormValuesAsATable)
{
    struct Case {
        const char* what;
        std::function<void(TypeEditorControls&)> input;
        // Sets just the fields that differ from an empty record with Code's name and storage type.
        // What a row does not mention is expected to be unset.
        std::function<void(udtTypeProperties&)> expected;   // applied to a cleared record
    };
    const Case cases[] = {
        {"length with leading zeros",
         [](TypeEditorControls& f) { f.txtLength->setText(QStringLiteral("0010")); },
         [](udtTypeProperties& r) {
             // The length is a text in the record, because it can also be MAX. "0010" must
             // therefore be turned into "10" before it is stored, or two equal lengths would
             // compare as different.
             r.enuSize = UseLength;
             r.lngLength = QStringLiteral("10");
         }},
        {"pasted 2.5", [](TypeEditorControls& f) { f.txtLength->setText(QStringLiteral("2.5")); },
         [](udtTypeProperties& r) {
             // The key filter would stop the point, but text set as a whole does not pass it. The
             // fraction is cut off: 2.5 gives 2.
             r.enuSize = UseLength;
             r.lngLength = QStringLiteral("2");
         }},
        {"MAX as typed", [](TypeEditorControls& f) { f.txtLength->setText(QStringLiteral("MAX")); },
         [](udtTypeProperties& r) {
             r.enuSize = UseLength;
             r.lngLength = QStringLiteral("MAX");
         }},
        {"NONE gives rule 0",
         [](TypeEditorControls& f) { f.cmbRule->setCurrentText(QStringLiteral("NONE")); },
         [](udtTypeProperties& r) {
             // The rule is not mentioned here because the empty record already holds 0, which is
             // what NONE must give.
             r.enuSize = UseLength;
             r.lngLength = QStringLiteral("12");
         }},
        {"precision and scale leave the length unwritten",
         [](TypeEditorControls& f) {
             // The stored length 12 must not reach the record once precision is chosen, so the
             // expected record below has no length.
             f.cboDataTypes->setCurrentText(QStringLiteral("Decimal"));
             f.optSize[2]->setChecked(true);
             f.txtPrecision->setText(QStringLiteral("9"));
             f.txtScale->setText(QStringLiteral("3"));
             f.chkNullable->setChecked(true);
             f.txtOwner->setText(QStringLiteral("dbo"));
         },
         [](udtTypeProperties& r) {
             r.strPhysicalStorageType = QStringLiteral("Decimal");
             r.enuSize = UsePrecision;
             r.lngPrecision = 9;
             r.lngScale = 3;
             r.blnNullable = true;
             r.strOwner = QStringLiteral("dbo");
         }},
        {"not applicable leaves every size unwritten",
         [](TypeEditorControls& f) {
             // Int takes no size, and with button 0 chosen the stored length 12 must be left out
             // as well.
             f.cboDataTypes->setCurrentText(QStringLiteral("Int"));
             f.optSize[0]->setChecked(true);
         },
         [](udtTypeProperties& r) { r.strPhysicalStorageType = QStringLiteral("Int"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(code);
        TypeEditorControls form = Form();
        c.input(form);
        udtTypeProperties expected;
        expected.strRootName = QStringLiteral("Code");
        expected.strPhysicalStorageType = QStringLiteral("VarChar");
        c.expected(expected);
        // Read without pressing OK: the values come from the controls as they stand, whether or
        // not the checks would pass.
        EXPECT_EQ(dialog->GetFormValues(), expected);
    }
    // Nothing selected in the rule list is rule 0 as well.
    Write(code, [this](udtTypeProperties& r) { r.lngRuleID = alpha->lngRuleID(); });
    Open(code);
    EXPECT_EQ(dialog->GetFormValues().lngRuleID, alpha->lngRuleID());
    // The type is bound to Alpha here, so a 0 can come only from the cleared selection and not
    // from the stored record.
    Form().cmbRule->setCurrentIndex(-1);
    EXPECT_EQ(dialog->GetFormValues().lngRuleID, 0);
}

TEST_F(TypeEditorTest, PrecisionAndScaleNormaliseOnceLoaded)
{
    CType* amount = NewType(QStringLiteral("Amount"), QStringLiteral("Decimal"));
    Write(amount, [](udtTypeProperties& r) {
        r.enuSize = UsePrecision;
        r.lngPrecision = 9;
        r.lngScale = 2;
    });
    Open(amount);
    // The boxes are fetched once for all rows. That holds because the editor is not reopened
    // inside the loop.
    struct Case {
        QLineEdit* box;
        QString typed;
        QString shown;
    };
    // The rows build on each other, starting from 9 and 2. Precision goes to 1, then 7, then 1
    // again; scale goes to 0, then 5. The lowest precision is 1 and the lowest scale 0. The last
    // row leaves precision 1 beside scale 5, so a box is corrected without regard to the other;
    // comparing them is left to OK.
    const Case cases[] = {
        {Form().txtPrecision, QString(), QStringLiteral("1")},
        {Form().txtScale, QString(), QStringLiteral("0")},
        {Form().txtPrecision, QStringLiteral("07"), QStringLiteral("7")},
        {Form().txtScale, QStringLiteral("05"), QStringLiteral("5")},
        {Form().txtPrecision, QStringLiteral("0"), QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        // The correction happens while the text is being set, so the box can be read straight
        // afterwards.
        c.box->setText(c.typed);
        EXPECT_EQ(c.box->text(), c.shown) << c.typed.toStdString();
    }
    EXPECT_TRUE(dialog->blnDirty());
}

TEST_F(TypeEditorTest, KeyFilterPerBox)
{
    Open(code);
    Form().optSize[2]->setChecked(true);
    struct Case {
        QLineEdit* box;
        QString typed;
        QString shown;
        int beeps;
    };
    // One beep for each character dropped: "aZ_9 -" loses the blank and the hyphen, which makes 2.
    // The name takes letters, digits and the underscore, and the length box takes letters so that
    // MAX can be typed.
    const Case cases[] = {
        {Form().txtTypeName, QStringLiteral("aZ_9 -"), QStringLiteral("aZ_9"), 2},
        {Form().txtOwner, QStringLiteral("db o"), QStringLiteral("dbo"), 1},
        {Form().txtLength, QStringLiteral("MAX.5"), QStringLiteral("MAX5"), 1},
        {Form().txtPrecision, QStringLiteral("a9"), QStringLiteral("9"), 1},
        {Form().txtScale, QStringLiteral("_3"), QStringLiteral("3"), 1},
    };
    Form().optSize[1]->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        // A size box that does not belong to the chosen kind is disabled, and a disabled widget
        // takes neither focus nor keys.
        c.box->setEnabled(true);
        c.box->setFocus();
        c.box->clear();
        // The counter runs on through the whole test, so each row compares against its value just
        // before typing.
        const int beeps = ui().beepCount;
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(c.box->text(), c.shown);
        EXPECT_EQ(ui().beepCount - beeps, c.beeps);
    }
    // Navigation keys pass untouched.
    const int beeps = ui().beepCount;
    // The box holds "aZ_9" from the first row. Home puts the cursor at 0 and Right moves it to 1,
    // which shows that both keys got through the filter.
    QTest::keyClick(Form().txtTypeName, Qt::Key_Home);
    QTest::keyClick(Form().txtTypeName, Qt::Key_Right);
    EXPECT_EQ(Form().txtTypeName->cursorPosition(), 1);
    EXPECT_EQ(ui().beepCount, beeps);
}

TEST_F(TypeEditorTest, CancelEscapeCloseBoxAndEnter)
{
    struct Case {
        const char* what;
        std::function<void(frmAddEditType&)> end;
    };
    // Escape is sent to a text box and not to the form, so the row also covers the key's way up
    // from the box that has the focus.
    const Case cases[] = {
        {"Cancel", [](frmAddEditType& form) { form.btnCancel_Click(); }},
        {"Escape", [](frmAddEditType& form) { QTest::keyClick(TypeEditorControls(&form).txtOwner, Qt::Key_Escape); }},
        {"close box", [](frmAddEditType& form) { form.close(); }},
    };
    // Each way of ending is tried three times: unchanged, where it closes without a question;
    // changed and answered No, where the form and its input stay; and then answered Yes on the
    // same form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(code);
        ui().Clear();
        c.end(*dialog);
        EXPECT_TRUE(ui().messageBoxes.empty());
        EXPECT_FALSE(dialog->isVisible());
        Open(code);
        Form().txtTypeName->setText(QStringLiteral("Other"));
        ui().Clear();
        // The answer has to be queued before the ending starts, because the question is asked and
        // answered inside that call.
        ui().queuedAnswers.push_back(vbNo);
        c.end(*dialog);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit Type: Other?"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Form().txtTypeName->text(), QStringLiteral("Other"));
        ui().queuedAnswers.push_back(vbYes);
        c.end(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->GetResult(), 2);
    }
    // Enter presses OK.
    Open(code);
    // The length is changed from 12 so that OK answers 1. On an unchanged form Enter would give 2,
    // which is also the result of Cancel.
    Form().txtLength->setText(QStringLiteral("20"));
    QTest::keyClick(Form().txtLength, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(TypeEditorTest, RenamingThroughTheDocumentRenamesTheColumnsThatUseIt)
{
    // Installed as a plain pointer, so it has to live until the document has finished with the
    // editor.
    RealTypeEditor editors;
    InstallObjectDialogs(&editors);
    // The column refers to its type by name. Without a rewrite of that text the column would name
    // a type that no longer exists.
    CTable* orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("OrderCode"), QStringLiteral("Code")}});
    // EditType blocks until the form is closed, so the input has to be queued beforehand. The
    // outer timer fires once an event loop runs, and the inner one gives the form another pass of
    // the loop to become the active modal window.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<frmAddEditType*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            TypeEditorControls(form).txtTypeName->setText(QStringLiteral("ItemCode"));
            form->btnOK_Click();
        });
    });
    QString name;
    // Returns once the queued clicks have ended the form. The new name comes back through the
    // second argument.
    EXPECT_TRUE(dbs->EditType(code->lngTypeID(), name));
    EXPECT_EQ(name, QStringLiteral("ItemCode"));
    EXPECT_EQ(code->strTypeName(), QStringLiteral("ItemCode"));
    // Columns are counted from 1, so this is OrderCode, the column declared with the type's old
    // name.
    EXPECT_EQ(orders->clsColumn(1)->udtColumnProperties().strDataType, QStringLiteral("ItemCode"));
}

} // namespace
