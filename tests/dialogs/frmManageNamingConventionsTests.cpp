// Manage Naming Conventions on the test's own program folder: listing,
// Add and Copy through a scripted Save As, Edit writing the file it loaded,
// Delete through a temporary trash with the default file coming back,
// blanks at the ends of names, refusals and the folder box.

#include "frmManageNamingConventions.h"

#include "CNamingConvention.h"
#include "CToolTip.h"
#include "IMainWindowServices.h"
#include "TestSupport.h"
#include "modApplicationSettings.h"
#include "modWindows32API.h"
#include "support/FakeCommonDialogs.h"
#include "support/FakeNamingConventionDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kDefaultFile = QStringLiteral("Default Naming Convention.xnc");

QLineEdit* FolderBox(const QWidget& form)
{
    return form.findChild<QLineEdit*>(QStringLiteral("txtNamingConventionsDirectory"));
}

QPushButton* Button(const QWidget& form, const char* name)
{
    return form.findChild<QPushButton*>(QString::fromLatin1(name));
}

QByteArray ReadConventionFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Works on real files in the naming convention folder, with the editor and Save As faked and the
// trash redirected. The folder's files, XDG_DATA_HOME and the shared main window record outlive a
// single test, so SetUp saves or clears them and TearDown cleans up again.
class ManageNamingConventionsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Asked before the writer is installed, since from then on a missing default file may be
        // created. TearDown uses the answer to keep a file that was there before and to remove one
        // that was not.
        hadDefault = QFile::exists(GetNamingConventionDirectory() + kDefaultFile);
        // As the application does: a missing default file is written anew.
        SetDefaultNamingConventionWriter(WriteDefaultNamingConvention);
        // The path ends in a separator, so file names are appended to it directly.
        folder = GetNamingConventionDirectory();
        InstallNamingConventionDialogs(&editor);
        InstallCommonDialogs(&saveAs);
        DefaultMainWindowServices().Clear();
        // An unset variable reads as an empty array, which TearDown takes as the sign to unset it
        // again.
        savedDataHome = qgetenv("XDG_DATA_HOME");
        ASSERT_TRUE(QDir(trash.path()).mkpath(QStringLiteral("data")));
        // On Linux, Qt moves trashed files below XDG_DATA_HOME, so deletions land in the temporary
        // folder and not in the user's own trash.
        qputenv("XDG_DATA_HOME", trash.filePath(QStringLiteral("data")).toUtf8());
        // Deleting the default file includes a pause before it comes back; a ceiling of 0 keeps
        // the test from sitting through it.
        SetWaitCeiling(0);
        ui().Clear();
    }
    void TearDown() override
    {
        dialog.reset();
        SetWaitCeiling(-1);
        if (savedDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
        // Empties the folder for the next test. With hadDefault true the default file stays; with
        // false it goes like the others. entryList returns a finished list, so removing files does
        // not disturb the loop.
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            if (name != kDefaultFile || !hadDefault)
                QFile::remove(folder + name);
        SetDefaultNamingConventionWriter({});
        InstallCommonDialogs(nullptr);
        InstallNamingConventionDialogs(nullptr);
        DefaultMainWindowServices().Clear();
    }
    // A convention file copied from the default one.
    void CopyOfDefault(const QString& name)
    {
        // The bytes are copied, so the name stored inside is still that of the default convention.
        // QFile::copy does not overwrite, so the target must not exist yet. A failed ASSERT leaves
        // this helper and not the calling test.
        ASSERT_TRUE(QFile::copy(folder + kDefaultFile, folder + name));
    }
    void WriteText(const QString& name)
    {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // The folder text, and with it the list, is loaded when the form is shown, so files must be in
    // place before this call. The event rounds let that loading finish.
    frmManageNamingConventions& Open()
    {
        dialog = std::make_unique<frmManageNamingConventions>();
        dialog->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return *dialog;
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < dialog->List()->count(); ++i)
            rows.append(dialog->List()->item(i)->text());
        return rows;
    }
    QString SelectedText() const
    {
        const auto selected = dialog->List()->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text();
    }
    void Select(const QString& name)
    {
        // An exact match keeps " Spaced.xnc" apart from "Spaced.xnc", which a looser search could
        // confuse.
        const auto found = dialog->List()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog->List()->setCurrentItem(found.first());
    }
    const QStringList& WindowCalls() const { return DefaultMainWindowServices().wrapperCalls; }

    QString folder;
    testsupport::FakeNamingConventionDialogs editor;
    testsupport::FakeCommonDialogs saveAs;
    QTemporaryDir trash;
    QByteArray savedDataHome;
    bool hadDefault = false;
    std::unique_ptr<frmManageNamingConventions> dialog;
};

TEST_F(ManageNamingConventionsTest, ListsExactlyTheXncFilesAndShowsTheFolder)
{
    {
        // This form is never shown, so its box still holds the placeholder text and not the real
        // folder.
        frmManageNamingConventions unshown;
        EXPECT_EQ(FolderBox(unshown)->text(),
                  QStringLiteral("Application Path\\NamingConventions"));
    }
    CopyOfDefault(QStringLiteral("beta.xnc"));
    WriteText(QStringLiteral("Upper.XNC"));
    WriteText(QStringLiteral("Mixed.Xnc"));
    WriteText(QStringLiteral("notes.txt"));
    frmManageNamingConventions& form = Open();
    // Upper.XNC and Mixed.Xnc are left out, so the extension has to be in lower case. The order
    // ignores case: by character code the D of the default file would come before the b of
    // beta.xnc.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("beta.xnc"), kDefaultFile}));
    EXPECT_EQ(SelectedText(), QStringLiteral("beta.xnc"));
    EXPECT_TRUE(Button(form, "btnCopy")->isEnabled());
    EXPECT_EQ(FolderBox(form)->text(), folder);
    EXPECT_TRUE(folder.endsWith(QDir::separator()));
    ASSERT_NE(form.ToolTip(), nullptr);
    EXPECT_EQ(form.ToolTip()->strTipTitle(), QStringLiteral("Naming Convention Directory:"));
    EXPECT_EQ(form.ToolTip()->strTipText(), folder);
    EXPECT_EQ(form.ToolTip()->lngDelayTime(), 500);
    EXPECT_EQ(form.ToolTip()->lngVisibleTime(), 4000);
    // The form's own CToolTip carries the path; with Qt's tool tip empty, Qt does not show a
    // second one.
    EXPECT_TRUE(FolderBox(form)->toolTip().isEmpty());
    // The folder box loses its tab stop once it had the focus.
    QLineEdit* box = FolderBox(form);
    EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
    // Sent straight to the box, the event does not depend on the test window being active.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus);
    // Close only hides; nothing is asked.
    Button(form, "btnClose")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ManageNamingConventionsTest, EditWritesTheFileItLoadedAndReloadsOnlyAfterASave)
{
    // The copy's own attribute names the default file: that file must stay.
    CopyOfDefault(QStringLiteral("Edited.xnc"));
    // Holds the default file's bytes from before the edits. A save that went by the name stored
    // inside Edited.xnc would overwrite the default file, and the later comparison would show it.
    const QByteArray sentinel = ReadConventionFile(folder + kDefaultFile);
    frmManageNamingConventions& form = Open();
    Select(QStringLiteral("Edited.xnc"));
    // 2 is Cancel in the editor and must not cause a reload; 1 further down is OK. The window
    // record therefore ends with one entry for two edits.
    editor.script.result = 2;
    form.EditNamingConvention();
    EXPECT_TRUE(WindowCalls().isEmpty());
    editor.script.result = 1;
    editor.script.newName = QStringLiteral("Changed Convention");
    form.EditNamingConvention();
    EXPECT_EQ(ReadConventionFile(folder + kDefaultFile), sentinel);
    CNamingConvention written;
    ASSERT_TRUE(written.LoadNamingConventionFromFile(QStringLiteral("Edited.xnc")));
    EXPECT_EQ(written.strNamingConventionName(), QStringLiteral("Changed Convention"));
    EXPECT_EQ(WindowCalls(), QStringList{QStringLiteral("ReloadOpenNamingConvention Edited.xnc")});

    // A file gone meanwhile: the box, then the list without it.
    QFile::remove(folder + QStringLiteral("Edited.xnc"));
    ui().Clear();
    form.EditNamingConvention();
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes.front().prompt, QStringLiteral("File not found: Edited.xnc"));
    EXPECT_EQ(Rows(), QStringList{kDefaultFile});
    EXPECT_EQ(SelectedText(), kDefaultFile);
}

TEST_F(ManageNamingConventionsTest, AddAndCopySaveAndSelectTheNewFile)
{
    frmManageNamingConventions& form = Open();
    Select(kDefaultFile);
    saveAs.answers.push_back(folder + QStringLiteral("Copy of ") + kDefaultFile);
    form.CopyNamingConvention();
    ASSERT_EQ(saveAs.calls.size(), 1u);
    EXPECT_EQ(saveAs.calls[0].fileName, QStringLiteral("Copy of ") + kDefaultFile);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Copy of ") + kDefaultFile));
    EXPECT_EQ(SelectedText(), QStringLiteral("Copy of ") + kDefaultFile);
    CNamingConvention copy;
    ASSERT_TRUE(copy.LoadNamingConventionFromFile(QStringLiteral("Copy of ") + kDefaultFile));
    EXPECT_TRUE(copy.strNamingConventionName().startsWith(QStringLiteral("Copy of ")));

    // The script stays set, so the last AddNamingConvention call also gets an OK from the editor.
    // It stops at Save As, which has no answer left and so acts as cancelled.
    editor.script.result = 1;
    editor.script.newName = QStringLiteral("Added");
    saveAs.answers.push_back(folder + QStringLiteral("Added.xnc"));
    form.AddNamingConvention();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Added.xnc")));
    EXPECT_EQ(SelectedText(), QStringLiteral("Added.xnc"));
    // Cancel in Save As writes nothing.
    const QStringList rows = Rows();
    form.AddNamingConvention();
    EXPECT_EQ(Rows(), rows);
}

TEST_F(ManageNamingConventionsTest, DeleteGoesToTheTrashAndTheDefaultComesBack)
{
    CopyOfDefault(QStringLiteral("Spare.xnc"));
    frmManageNamingConventions& form = Open();
    Select(QStringLiteral("Spare.xnc"));
    // No in the trash question: the file stays.
    ui().queuedAnswers = {vbNo};
    QTest::keyClick(form.List(), Qt::Key_Delete);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Spare.xnc")));
    EXPECT_EQ(Rows().size(), 2);
    ui().queuedAnswers = {vbYes};
    QTest::keyClick(form.List(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Spare.xnc")));
    EXPECT_EQ(Rows(), QStringList{kDefaultFile});
    // The attempt refused with No told the main window nothing, so there is one call for one
    // deletion.
    EXPECT_EQ(WindowCalls(), QStringList{QStringLiteral("RemoveDeletedNamingConvention Spare.xnc")});

    // The default file: its own question first, then the trash's; the file
    // comes back after the pause and is selected.
    ui().Clear();
    // The answers are used in order, the first for the default file's own question and the second
    // for the trash.
    ui().queuedAnswers = {vbYes, vbYes};
    form.DeleteSelectedNamingConvention();
    ASSERT_GE(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Delete Default Naming Convention?"));
    EXPECT_EQ(ui().messageBoxes[0].prompt, frmManageNamingConventions::DefaultDeleteQuestion());
    EXPECT_TRUE(QFile::exists(folder + kDefaultFile));
    EXPECT_EQ(Rows(), QStringList{kDefaultFile});
    EXPECT_EQ(SelectedText(), kDefaultFile);
    EXPECT_FALSE(QDir(trash.filePath(QStringLiteral("data/Trash/files"))).isEmpty());
    // No to its own question asks nothing more.
    ui().Clear();
    ui().queuedAnswers = {vbNo};
    form.DeleteSelectedNamingConvention();
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
}

TEST_F(ManageNamingConventionsTest, BlanksAtTheEndsAreKeptAndRefusalsSpeak)
{
    // The two names differ in the leading blank alone. If the row's text were trimmed on the way,
    // Spaced.xnc would be deleted and " Spaced.xnc" would stay.
    CopyOfDefault(QStringLiteral(" Spaced.xnc"));
    CopyOfDefault(QStringLiteral("Spaced.xnc"));
    frmManageNamingConventions& form = Open();
    Select(QStringLiteral(" Spaced.xnc"));
    ui().queuedAnswers = {vbYes};
    form.DeleteSelectedNamingConvention();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral(" Spaced.xnc")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Spaced.xnc")));

    form.List()->clearSelection();
    // Called directly to bring the buttons in line with the now empty selection before btnEdit is
    // checked.
    form.ConfigureFunctionality();
    EXPECT_FALSE(Button(form, "btnEdit")->isEnabled());
    ui().Clear();
    // The keys still act while btnEdit is disabled, so a disabled button is not enough to refuse
    // them. Four key presses give two boxes, one for edit and one for delete; Ctrl+C without a
    // selection shows none and opens no Save As.
    QTest::keyClick(form.List(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(form.List(), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(form.List(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form.List(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select a Naming Convention to edit."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Edit Naming Convention Error"));
    EXPECT_EQ(ui().messageBoxes[1].prompt, QStringLiteral("You must select a Naming Convention to delete."));
    EXPECT_EQ(ui().messageBoxes[1].title, QStringLiteral("Delete Naming Convention Error"));
    EXPECT_TRUE(saveAs.calls.empty());
}

} // namespace
