// The help book from the program: the Help menu's commands, F1 in the main
// window and in every dialog the factories build, and the table editor's
// "Column Name Formats" link, each opening the help window at its page.

#include "CApplicationDialogs.h"
#include "CCodeObjectDialogs.h"
#include "CDialogForm.h"
#include "CDocumentDialogs.h"
#include "CFrameDiagramDialogs.h"
#include "CGenerateSQLDialogs.h"
#include "CHelpWindow.h"
#include "CKeyDialogs.h"
#include "CManageDialogs.h"
#include "CTextWindows.h"
#include "CNamingConventionDialogs.h"
#include "CObjectDialogs.h"
#include "CTableDialogs.h"
#include "CViewDialogs.h"
#include "FrameTestFixture.h"
#include "IDatabaseDialogs.h"
#include "frmAddEditNamingConventionDataType.h"
#include "frmConfirmFileOverwrite.h"
#include "frmDatabaseSchemaPrinting.h"
#include "frmDatabaseSchemaSearch.h"
#include "frmEditNamingConventionDefaultObject.h"
#include "frmIgnoreIgnoreAllCancel.h"
#include "frmPrintPreview.h"
#include "frmReplaceAllProgress.h"
#include "frmServerLogin.h"
#include "frmStoredProcedureWizard.h"
#include "frmTextWindow.h"
#include "ctlSQLTextBox.h"

#include "App.h"
#include "IHelpViewer.h"
#include "ITextWindows.h"
#include "TestSupport.h"
#include "modUtilities.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace helpprogramtests_ {

// Adds a real help viewer to the started main window, so menu commands and keys go the whole way
// to a help page.
class HelpProgramTest : public frametest::FrameTest {
protected:
    void SetUp() override
    {
        frametest::FrameTest::SetUp();
        InstallHelpViewer(&viewer);
    }
    void TearDown() override
    {
        // The viewer is withdrawn while it still exists. The frame's own unloading in the base
        // TearDown then runs with no viewer installed.
        InstallHelpViewer(nullptr);
        frametest::FrameTest::TearDown();
    }
    // The file name of the current page without its anchor: a page at "a.html#b" gives "a.html".
    // The help window must have been opened once before this is called, because Window() is used
    // unchecked.
    QString PageFile() const { return viewer.Window()->CurrentPage().adjusted(QUrl::RemoveFragment).fileName(); }
    CHelpViewer viewer;
};

TEST_F(HelpProgramTest, EveryHelpCommandOpensTheHelpWindowAtItsPage)
{
    // Start-up names the book's index file in the program folder; without a
    // book there, the shipped one serves.
    EXPECT_EQ(App::HelpFile(), App::JoinPath(App::Path(), QStringLiteral("help/TablewrightHelp.xml")));
    // The order of the rows matters. Tutorials opens tutorial.html, and the Index and Search rows
    // expect that same page because those commands change the tab and leave the page alone. Moving
    // or removing the Tutorials row changes what they must expect.
    const struct {
        const char* item;
        int tab;
        const char* file;
    } cases[] = {
        {"mnuHelpContents", CHelpWindow::ContentsTab, "welcome.html"},
        {"mnuHelpTutorials", CHelpWindow::ContentsTab, "tutorial.html"},
        {"mnuHelpIndex", CHelpWindow::IndexTab, "tutorial.html"},
        {"mnuHelpSearch", CHelpWindow::SearchTab, "tutorial.html"},
        {"mnuHelpQuickTips", CHelpWindow::SearchTab, "quick-tips.html"},
    };
    for (const auto& c : cases) {
        QAction* item = frame->findChild<QAction*>(QLatin1String(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        item->trigger();
        // Stops the test here, since the checks below use the window directly.
        ASSERT_NE(viewer.Window(), nullptr);
        EXPECT_TRUE(viewer.Window()->isVisible()) << c.item;
        EXPECT_EQ(viewer.Window()->Tabs()->currentIndex(), c.tab) << c.item;
        EXPECT_EQ(PageFile(), QLatin1String(c.file)) << c.item;
    }
    EXPECT_TRUE(HeadlessUI().statusTexts.filter(QStringLiteral("Help is not installed.")).isEmpty());

    // F1 in the main window is Help > Search.
    viewer.Window()->hide();
    // The last row left the Search tab current. Going to the contents first means the tab check
    // below can pass only through the key.
    viewer.Window()->ShowContents();
    frame->show();
    frame->activateWindow();
    // A simulated key needs an active window, and activation can arrive later than the request, so
    // the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_F1);
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_EQ(viewer.Window()->Tabs()->currentIndex(), CHelpWindow::SearchTab);
}

TEST_F(HelpProgramTest, F1InEveryDialogAndTheColumnNameFormatsLinkOpenTheirTopic)
{
    CKeyDialogs keys;
    CTableDialogs tables;
    CViewDialogs views;
    CObjectDialogs objects;
    CCodeObjectDialogs codeObjects;
    CManageDialogs manage;
    CDocumentDialogs documents;
    CApplicationDialogs application;
    CNamingConventionDialogs namingConventions;
    CFrameDiagramDialogs diagram(frame.get());
    CDatabaseDialogs database;
    CGenerateSQLDialogs generate;
    // Owns the dialogs. It is declared after the factories and so is destroyed before them, while
    // the factories that made the dialogs still exist.
    std::vector<std::unique_ptr<IDialog>> dialogs;
    // Takes its argument as auto because the factories may return pointers to different dialog
    // types; each is moved into the common IDialog list.
    const auto add = [&dialogs](auto dialog) { dialogs.emplace_back(std::move(dialog)); };
    add(keys.NewAddEditForeignKey());
    add(keys.NewAddEditUniqueConstraint());
    add(keys.NewAddPrimaryKeyColumnToForeignKeys());
    add(keys.NewProcessAddedUniqueConstraintColumnReferences());
    add(keys.NewSelectSubstituteColumnByDataType());
    add(keys.NewProcessForeignKeyColumnDataTypeChange());
    add(tables.NewAddEditTable());
    add(tables.NewAddEditColumn());
    add(tables.NewAddEditIndex());
    add(tables.NewSubstituteDeleteCancel());
    add(tables.NewSelectSubstituteColumn());
    add(tables.NewSelectTableColumn());
    add(tables.NewSelectViewColumn());
    add(views.NewAddEditView());
    add(views.NewAddEditViewColumn());
    add(views.NewAddEditViewFromObject());
    add(views.NewConfirmDeleteViewFromObject());
    add(views.NewConfirmDeleteViewColumn());
    add(views.NewConfirmSetViewManualEditOn());
    add(objects.NewAddEditCheckConstraint());
    add(objects.NewAddEditComment());
    add(objects.NewAddEditRule());
    add(objects.NewAddEditType());
    add(codeObjects.NewAddEditTrigger());
    add(codeObjects.NewAddEditStoredProcedure());
    add(codeObjects.NewAddEditFunction());
    add(documents.NewManagePermissions());
    add(documents.NewEditObjectPermission());
    add(documents.NewEditTargetDatabase());
    add(documents.NewAddEditDatabaseSchema());
    add(documents.NewEditBeforeAfterScripts());
    add(documents.NewManageObjectNames());
    add(documents.NewManageObjectOwners());
    add(application.NewManageDatabaseSchemaDefaults());
    add(application.NewManageNamingConventions());
    add(application.NewAbout());
    add(application.NewReleaseNotes());
    add(namingConventions.NewAddEditNamingConvention());
    add(diagram.NewDatabaseSchemaGoto());
    add(database.NewServerLogin());
    add(generate.NewGenerateSQL());
    add(generate.NewConfirmDropDatabaseObjects());
    // One dialog per kind, twelve in all. They must report different form names, or the count of
    // distinct names at the end comes out too low.
    for (const enuManageDialog kind :
         {enuManageDialog::Tables, enuManageDialog::Views, enuManageDialog::Comments, enuManageDialog::ForeignKeys,
          enuManageDialog::Indexes, enuManageDialog::UniqueConstraints, enuManageDialog::CheckConstraints,
          enuManageDialog::StoredProcedures, enuManageDialog::Functions, enuManageDialog::Triggers,
          enuManageDialog::Rules, enuManageDialog::Types})
        add(manage.NewManageDialog(kind));

    // The forms that no factory answers are built as their openers build them.
    frmPrintPreview preview;
    frmDatabaseSchemaPrinting printing;
    frmReplaceAllProgress replaceAll;
    frmIgnoreIgnoreAllCancel failedStatement;
    frmConfirmFileOverwrite overwrite;
    frmAddEditNamingConventionDataType dataType;
    frmEditNamingConventionDefaultObject defaultObject;
    frmStoredProcedureWizard procedureWizard;
    // Plain pointers that own nothing: the first nine are the search window and the forms on the
    // stack, and the factory dialogs follow. With 42 dialogs added singly and twelve manage
    // dialogs, the list ends at 63.
    std::vector<CDialogForm*> forms = {manage.SearchWindow(), &preview,  &printing, &replaceAll,     &failedStatement,
                                       &overwrite,            &dataType, &defaultObject, &procedureWizard};
    for (const std::unique_ptr<IDialog>& dialog : dialogs) {
        // The list needs the form behind the interface for its name and for the key. A dialog of
        // another class gives null and stops the test. The number printed is its place in the
        // list, so the first factory dialog is 10.
        forms.push_back(dynamic_cast<CDialogForm*>(dialog.get()));
        ASSERT_NE(forms.back(), nullptr) << forms.size();
    }

    // Opens the help window before the loop, because the book and the current page are both read
    // from it.
    ASSERT_TRUE(viewer.ShowHelp(QString(), 0, HelpDisplayContents));
    const CHelpBook& book = viewer.Window()->Book();
    QStringList seen;
    for (CDialogForm* form : forms) {
        ASSERT_NE(form, nullptr);
        const QString name = form->FormName();
        seen.append(name);
        const QUrl expected = book.PageOfForm(name);
        // A form without a topic is reported and the loop goes on, so one run names all such
        // forms.
        EXPECT_FALSE(expected.isEmpty()) << name.toStdString() << " has no topic";
        // Takes the window back to its contents between forms, so a page left from the form before
        // does not pass for an answer to this F1.
        viewer.Window()->ShowContents();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form)) << name.toStdString();
        // The key goes where a user's would: to the control with the focus.
        QWidget* focus = QApplication::focusWidget();
        // The focus may be nowhere or still in another window. In both cases the key goes to the
        // form itself.
        QTest::keyClick(focus != nullptr && focus->window() == form ? focus : form, Qt::Key_F1);
        EXPECT_EQ(viewer.Window()->CurrentPage().toString(), expected.toString()) << name.toStdString();
        // Hidden again so that it does not compete with the next form for activation.
        form->hide();
    }
    seen.removeDuplicates();
    // Two forms with one name would share a topic unnoticed. Removing duplicates must therefore
    // leave as many names as there are forms.
    EXPECT_EQ(seen.size(), static_cast<qsizetype>(forms.size()));

    // The table editor's link opens the quick column entry topic.
    std::unique_ptr<IDialog> table = tables.NewAddEditTable();
    auto* link = dynamic_cast<QWidget*>(table.get())->findChild<QLabel*>(QStringLiteral("lblColumnTip"));
    ASSERT_NE(link, nullptr);
    viewer.Window()->ShowContents();
    // Emitting the signal stands for a click on the link and needs neither a visible dialog nor
    // the position of the text.
    Q_EMIT link->linkActivated(QStringLiteral("help"));
    EXPECT_EQ(PageFile(), QStringLiteral("quick-column-entry.html"));
}

TEST_F(HelpProgramTest, EscapeAndCtrlWCloseTheHelpWindow)
{
    // The first key closes the window, so each pass opens it again through the Index command
    // before sending its own key.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        frame->findChild<QAction*>(QStringLiteral("mnuHelpIndex"))->trigger();
        ASSERT_TRUE(viewer.Window()->isVisible());
        viewer.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.Window()));
        // From the index box, where the user types.
        viewer.Window()->IndexBox()->setFocus();
        // Sent to the box and not to the window, so the shortcut has to work even while a text
        // field has the focus.
        QTest::keySequence(viewer.Window()->IndexBox(), keys);
        EXPECT_FALSE(viewer.Window()->isVisible());
    }
}

TEST_F(HelpProgramTest, ExitClosesTheHelpAndTextWindowsAndEndsTheRunUnlessAnEditedTextIsKept)
{
    CTextWindows texts;
    InstallTextWindows(&texts);
    // Puts the shared test recorder back even when an ASSERT leaves the test early. It is declared
    // after texts, so it runs first and the installed pointer does not outlive the object.
    const auto restore = qScopeGuard([] { InstallTextWindows(&testsupport::TextWindowsShown()); });
    frame->show();
    frame->findChild<QAction*>(QStringLiteral("mnuHelpContents"))->trigger();
    ASSERT_TRUE(viewer.Window()->isVisible());
    ASSERT_TRUE(texts.ShowText(QStringLiteral("SELECT 1"), QStringLiteral("Plain")));
    ASSERT_TRUE(texts.ShowText(QStringLiteral("SELECT 2"), QStringLiteral("Edited")));
    // The second window opened, "Edited". The list follows the order of opening, so swapping the
    // two ShowText calls would pick the other one.
    frmTextWindow* edited = texts.OpenWindows()[1];
    edited->activateWindow();
    edited->rtbText()->hWnd()->setFocus();
    // One typed character makes this text dirty. "Plain" stays unchanged and can close without a
    // question, which is why one message box is expected later.
    QTest::keyClicks(edited->rtbText()->hWnd(), QStringLiteral("x"));
    ASSERT_TRUE(edited->rtbText()->blnDirty());

    // Cancel at the edited text: the program runs on with it and its help.
    HeadlessUI().Clear();
    HeadlessUI().queuedAnswers = {vbCancel};
    frame->MenuItem(QStringLiteral("mnuFileExit"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(viewer.Window()->isVisible());
    // Exit had already closed the unchanged text when the question came. Cancel keeps the edited
    // one but does not bring the other back.
    EXPECT_EQ(texts.OpenWindows(), std::vector<frmTextWindow*>{edited});
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt, QStringLiteral("Do you want to save changes to Edited?"));

    // No: every window goes and the run ends (a run still going ends with 1
    // after a while).
    HeadlessUI().Clear();
    HeadlessUI().queuedAnswers = {vbNo};
    // The exit must happen inside the event loop, since a request to quit made before exec starts
    // has no effect. The zero timer fires once the loop is running.
    QTimer::singleShot(0, frame.get(), [this] { frame->MenuItem(QStringLiteral("mnuFileExit"))->trigger(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // Ten seconds. If Exit fails to end the loop, the watchdog ends it with 1 and the check below
    // fails instead of the test hanging.
    watchdog.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(viewer.Window()->isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(texts.OpenWindows().empty());
    // Looks at every top-level widget of the application, so a window that the checks above do not
    // name is caught too, with its class and title in the message.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className() << " " << window->windowTitle().toStdString();
}

} // namespace helpprogramtests_
