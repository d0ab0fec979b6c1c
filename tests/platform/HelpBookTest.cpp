// The help book that ships with the program, and its window: every page in
// the contents, every link resolving, the search, the index, the navigation,
// and a book placed in the program folder replacing the shipped one.

#include "CHelpBook.h"
#include "CFindReplaceDialog.h"
#include "CHelpWindow.h"

#include "App.h"
#include "modUtilities.h"

#include "TestSupport.h"
#include "support/OutsideFileChanges.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Serves as the key of a page in the anchor map: topics that differ only in the part after # share
// one entry.
QString PagePath(const QUrl& page)
{
    return page.adjusted(QUrl::RemoveFragment).toString();
}

// Leaves out the folder and the anchor, so one expected name fits both a page in the resources and
// one on disk.
QString FileName(const QUrl& page)
{
    return page.adjusted(QUrl::RemoveFragment).fileName();
}

// Going through a document drops tags and attributes and decodes entities, so checks see the words
// a reader sees and not the markup.
QString PlainText(const QUrl& page)
{
    QTextDocument document;
    document.setHtml(CHelpBook::PageHtml(page));
    return document.toPlainText();
}

// The anchors a page defines (<a name="...">).
QSet<QString> Anchors(const QString& html)
{
    // The pattern wants name as the first attribute, in double quotes. An anchor written in
    // another way, such as with id, is not collected, and links to it would be reported as broken.
    static const QRegularExpression name(QStringLiteral("<a\\s+name=\"([^\"]+)\""));
    QSet<QString> anchors;
    for (auto match = name.globalMatch(html); match.hasNext();)
        anchors.insert(match.next().captured(1));
    return anchors;
}

// Loads the shipped book afresh for each test. The ASSERT in SetUp keeps the test body from
// running when the load fails, so the tests can take a loaded book for granted.
class HelpBook : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(book.Load(CHelpBook::ShippedBook()));
    }
    CHelpBook book;
};

TEST_F(HelpBook, EveryPageIsInTheContentsAndEveryLinkAndAnchorResolves)
{
    // Every page the book ships is a topic of the contents, and the contents
    // name no page the book lacks.
    QSet<QString> shipped;
    // The folder listing is a source independent of the book's own contents, so a page added to
    // the resources but left out of the contents is noticed.
    for (const QString& file : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}))
        shipped.insert(file);
    // Several topics may point into the same page by anchor; the set reduces them to one name.
    QSet<QString> inContents;
    for (const QUrl& page : book.Pages())
        inContents.insert(FileName(page));
    EXPECT_EQ(inContents, shipped);
    // Without a lower bound two empty sets would be equal and the test would pass with no pages at
    // all.
    EXPECT_GE(shipped.size(), 30);

    // Every topic's page (and its anchor) and every link of every page
    // leads to a page of the book and an anchor that page defines.
    QMap<QString, QSet<QString>> anchors;
    // All anchors are collected before any link is checked, since a link may lead to a page that
    // comes later in this loop.
    for (const QUrl& page : book.Pages()) {
        const QString html = CHelpBook::PageHtml(page);
        // An empty page has no links to fail on and would otherwise go through the link check
        // unnoticed.
        ASSERT_FALSE(html.isEmpty()) << PagePath(page).toStdString();
        anchors.insert(PagePath(page), Anchors(html));
        EXPECT_FALSE(book.TitleOfPage(page).isEmpty());
    }
    // A target such as qrc:/help/search-replace.html#find passes when the part before # is a known
    // page and "find" is one of its anchors. A link without an anchor needs only the page, and a
    // link with another scheme, such as a web address, fails.
    const auto resolves = [&](const QUrl& target) {
        if (target.scheme() != QLatin1String("qrc") || !anchors.contains(PagePath(target)))
            return false;
        return !target.hasFragment() || anchors.value(PagePath(target)).contains(target.fragment());
    };
    for (const udtHelpTopic& topic : book.Topics())
        EXPECT_TRUE(resolves(topic.urlPage)) << topic.strTitle.toStdString();
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    int links = 0;
    for (const QUrl& page : book.Pages()) {
        for (auto match = href.globalMatch(CHelpBook::PageHtml(page)); match.hasNext();) {
            const QString link = match.next().captured(1);
            // Links are relative, so each is resolved against the page it stands on: "#find" alone
            // means an anchor of that same page.
            EXPECT_TRUE(resolves(page.resolved(QUrl(link)))) << FileName(page).toStdString() << " -> " << link.toStdString();
            ++links;
        }
    }
    // Shows that the pattern matched something; with no links found the loop above would check
    // nothing.
    EXPECT_GT(links, 0);
    // The index leads to the same pages, each entry once.
    QSet<QString> entries;
    for (const auto& [entry, page] : book.IndexEntries()) {
        EXPECT_TRUE(resolves(page)) << entry.toStdString();
        // Compared in lower case, so two entries that differ only in case count as a repetition.
        EXPECT_FALSE(entries.contains(entry.toLower())) << entry.toStdString();
        entries.insert(entry.toLower());
    }
}

TEST_F(HelpBook, TheNumbersTheProgramAsksForHaveTheirTopics)
{
    const struct {
        int32_t context;
        const char* file;
        const char* heading;
    } cases[] = {
        {HelpContextQuickTips, "quick-tips.html", "Quick Tips"},
        {HelpContextTutorial, "tutorial.html", "Tutorial: a small order schema"},
        {HelpContextQuickColumnEntry, "quick-column-entry.html", "Column name formats"},
    };
    for (const auto& c : cases) {
        const QUrl page = book.PageOfContext(c.context);
        EXPECT_EQ(FileName(page), QLatin1String(c.file)) << c.context;
        // The heading is looked up in the shown text, which proves that the page holds the topic
        // and not just that the file has the right name.
        EXPECT_TRUE(PlainText(page).contains(QLatin1String(c.heading))) << c.context;
    }
    // For an unknown number the book returns an empty URL and no substitute page.
    EXPECT_TRUE(book.PageOfContext(99).isEmpty());
}

TEST_F(HelpBook, SearchFindsEveryPageThatHoldsAllTheWordsAndNoOther)
{
    // The loop further down works out its expectation from the page texts. The named page adds a
    // fixed point: if those texts came out empty, both sides could agree on finding nothing.
    const struct {
        const char* text;
        const char* mustFind;   // a page that holds the words
    } cases[] = {
        {"FreeTDS", "reverse-engineering.html"},
        {"osql", "generate-sql.html"},
        {"nstr", "quick-column-entry.html"},
        {"Kerberos ticket", "dlg-server-login.html"},
        {"ALT+Shift+double-click", "diagram.html"},
    };
    for (const auto& c : cases) {
        const std::vector<QUrl> found = book.Search(QLatin1String(c.text));
        QStringList files;
        for (const QUrl& page : found)
            files.append(FileName(page));
        EXPECT_TRUE(files.contains(QLatin1String(c.mustFind))) << c.text;
        // Each page found holds every word as a word; each page not found lacks one.
        const QStringList words = QString::fromLatin1(c.text).split(QRegularExpression(QStringLiteral("[^\\w]+")),
                                                                   Qt::SkipEmptyParts);
        // "ALT+Shift+double-click" is split into ALT, Shift, double and click. A page counts when
        // it holds all four, in any order and at any distance.
        for (const QUrl& page : book.Pages()) {
            const QString text = PlainText(page);
            bool holdsAll = true;
            for (const QString& word : words) {
                // The word boundaries keep "nstr" from being found inside "construct".
                const QRegularExpression whole(QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
                holdsAll = holdsAll && whole.match(text).hasMatch();
            }
            // Comparing the two truth values catches both a page the search missed and one it
            // should not have listed.
            EXPECT_EQ(files.contains(FileName(page)), holdsAll) << c.text << " on " << FileName(page).toStdString();
        }
    }
    EXPECT_TRUE(book.Search(QStringLiteral("zyxwvut")).empty());
    // Only separators leave no word to look for. Every page holds all of zero words, so this case
    // needs its own answer, which is an empty result.
    EXPECT_TRUE(book.Search(QStringLiteral("  ;; ")).empty());
}

// ---- the window -------------------------------------------------------------

class HelpWindowTest : public UiTest {
protected:
    void TearDown() override
    {
        // A book left in this folder would replace the shipped one in the tests that follow.
        QDir(App::JoinPath(testsupport::HomeFolder(), QStringLiteral("help"))).removeRecursively();
        UiTest::TearDown();
    }
    // Only a path: unless a test writes the file, there is no book at it and the viewer falls back
    // to the shipped one.
    QString PlacedBook() const { return App::JoinPath(testsupport::HomeFolder(), QStringLiteral("help/TablewrightHelp.xml")); }
    CHelpViewer viewer;
};

TEST_F(HelpWindowTest, ContentsIndexSearchAndTopicsOpenAtTheirPlace)
{
    // The rows run in order on one viewer, and each builds on the tab and page the row before
    // left. A context other than 0 opens its page and leaves the tab alone, whatever the command,
    // so the second row stays on the contents tab. With context 0 the index and search commands
    // change only the tab, which is why tutorial.html remains. The unknown command 9 opens the
    // first page.
    const struct {
        int32_t context;
        int32_t command;
        int tab;
        const char* file;   // empty: the page stays as it was
    } cases[] = {
        {0, HelpDisplayContents, CHelpWindow::ContentsTab, "welcome.html"},
        {HelpContextTutorial, HelpDisplaySearch, CHelpWindow::ContentsTab, "tutorial.html"},
        {0, HelpDisplayIndex, CHelpWindow::IndexTab, "tutorial.html"},
        {0, HelpDisplaySearch, CHelpWindow::SearchTab, "tutorial.html"},
        {HelpContextQuickTips, HelpDisplayContents, CHelpWindow::SearchTab, "quick-tips.html"},
        {0, 9, CHelpWindow::SearchTab, "welcome.html"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(viewer.ShowHelp(PlacedBook(), c.context, c.command));
        CHelpWindow* window = viewer.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->Tabs()->currentIndex(), c.tab) << c.context << "," << c.command;
        EXPECT_EQ(FileName(window->CurrentPage()), QLatin1String(c.file)) << c.context << "," << c.command;
    }
    // The contents follow the page shown.
    ASSERT_NE(viewer.Window()->ContentsTree()->currentItem(), nullptr);
    // The last row above ended on the first page, so its topic must be the current item, although
    // the search tab is in front.
    EXPECT_EQ(viewer.Window()->ContentsTree()->currentItem()->text(0), QStringLiteral("Welcome to Tablewright"));
    // A dialog's form leads to its topic, an unknown one to the first page.
    ASSERT_TRUE(viewer.ShowFormHelp(PlacedBook(), QStringLiteral("frmServerLogin")));
    EXPECT_EQ(FileName(viewer.Window()->CurrentPage()), QStringLiteral("dlg-server-login.html"));
    ASSERT_TRUE(viewer.ShowFormHelp(PlacedBook(), QStringLiteral("frmNoSuchDialog")));
    EXPECT_EQ(FileName(viewer.Window()->CurrentPage()), QStringLiteral("welcome.html"));
}

TEST_F(HelpWindowTest, TheContentsTreeTheIndexAndBackAndForwardNavigate)
{
    // An empty path names no placed book, so the shipped one is shown.
    ASSERT_TRUE(viewer.ShowHelp(QString(), 0, HelpDisplayContents));
    CHelpWindow* window = viewer.Window();
    QTreeWidget* tree = window->ContentsTree();
    // Every topic is in the tree, nested as the book nests it.
    int items = 0;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        ++items;
    // The iterator visits nested items too, so the count is compared with the flat list of all
    // topics.
    EXPECT_EQ(items, static_cast<int>(window->Book().Topics().size()));
    const QList<QTreeWidgetItem*> printing = tree->findItems(QStringLiteral("Printing"), Qt::MatchExactly);
    ASSERT_EQ(printing.size(), 1);
    ASSERT_GT(printing[0]->childCount(), 0);
    // Making an item current is enough to open its page; no click is sent.
    tree->setCurrentItem(printing[0]);
    EXPECT_EQ(FileName(window->CurrentPage()), QStringLiteral("printing.html"));
    tree->setCurrentItem(printing[0]->child(1));   // Print Preview
    // This topic has an anchor in its address. The steps back further down use it to tell the two
    // printing entries apart.
    EXPECT_EQ(window->CurrentPage().fragment(), QStringLiteral("preview"));

    // The index: typing selects the first entry that begins with the text, Enter opens it.
    window->ShowIndex();
    // The typed text is in lower case while the entry is "FreeTDS", so the match has to ignore
    // case.
    QTest::keyClicks(window->IndexBox(), QStringLiteral("freet"));
    ASSERT_NE(window->IndexList()->currentItem(), nullptr);
    EXPECT_EQ(window->IndexList()->currentItem()->text(), QStringLiteral("FreeTDS"));
    QTest::keyClick(window->IndexBox(), Qt::Key_Return);
    EXPECT_EQ(FileName(window->CurrentPage()), QStringLiteral("reverse-engineering.html"));

    // Back and forward walk the pages read.
    ASSERT_TRUE(window->BackButton()->isEnabled());
    // The pages read last are printing.html, the preview anchor and reverse-engineering.html. One
    // step back returns to the anchor, the next to the page without it, so a move to an anchor
    // counts as a step of its own.
    window->BackButton()->click();
    EXPECT_EQ(window->CurrentPage().fragment(), QStringLiteral("preview"));
    window->BackButton()->click();
    EXPECT_EQ(FileName(window->CurrentPage()), QStringLiteral("printing.html"));
    EXPECT_FALSE(window->CurrentPage().hasFragment());
    ASSERT_TRUE(window->ForwardButton()->isEnabled());
    window->ForwardButton()->click();
    window->ForwardButton()->click();
    EXPECT_EQ(FileName(window->CurrentPage()), QStringLiteral("reverse-engineering.html"));
    // Two steps forward undo the two steps back and reach the newest page, so nothing is left to
    // go forward to.
    EXPECT_FALSE(window->ForwardButton()->isEnabled());
}

TEST_F(HelpWindowTest, ASearchListsThePagesOpensTheFirstAndMarksTheWord)
{
    ASSERT_TRUE(viewer.ShowHelp(QString(), 0, HelpDisplaySearch));
    CHelpWindow* window = viewer.Window();
    QTest::keyClicks(window->SearchBox(), QStringLiteral("odbcinst"));
    QTest::keyClick(window->SearchBox(), Qt::Key_Return);
    // ASSERT, because the next line reads the first item and would otherwise use a null pointer
    // when the list is empty.
    ASSERT_EQ(window->SearchResults()->count(), 1);
    EXPECT_EQ(window->SearchResults()->item(0)->text(), QStringLiteral("Reverse engineering"));
    // Nothing was chosen in the list: the search itself opened the first hit.
    EXPECT_EQ(FileName(window->CurrentPage()), QStringLiteral("reverse-engineering.html"));
    // Extra selections are drawn over the text without changing the document or the reader's own
    // selection.
    const QList<QTextEdit::ExtraSelection> marks = window->Browser()->extraSelections();
    ASSERT_FALSE(marks.isEmpty());
    EXPECT_EQ(marks.front().cursor.selectedText(), QStringLiteral("odbcinst"));

    window->SearchFor(QStringLiteral("zyxwvut"));
    // A search without hits puts one line of text into the list, so a count of 1 alone does not
    // mean that a page was found. The page shown before stays.
    ASSERT_EQ(window->SearchResults()->count(), 1);
    EXPECT_EQ(window->SearchResults()->item(0)->text(), QStringLiteral("No topics found."));
    EXPECT_EQ(FileName(window->CurrentPage()), QStringLiteral("reverse-engineering.html"));
}

TEST_F(HelpWindowTest, ABookPlacedInTheProgramFolderReplacesTheShippedOneAtTheNextCall)
{
    // No file has been written yet, so this call opens the shipped book, and the same viewer has
    // to change over later.
    ASSERT_TRUE(viewer.ShowHelp(PlacedBook(), HelpContextQuickTips, HelpDisplayContents));
    EXPECT_EQ(FileName(viewer.Window()->CurrentPage()), QStringLiteral("quick-tips.html"));

    // The context attribute ties the number asked for below to tips.html, and the forms attribute
    // does the same for frmAbout. Both pages are named relative to the folder of the book.
    ASSERT_TRUE(testsupport::WriteFile(PlacedBook(),
                                       "<helpbook title=\"Site Help\" home=\"start.html\">"
                                       "<topic title=\"Start\" page=\"start.html\"/>"
                                       "<topic title=\"Our tips\" page=\"tips.html\" context=\"3\" forms=\"frmAbout\"/>"
                                       "</helpbook>"));
    const QString folder = QFileInfo(PlacedBook()).absolutePath();
    ASSERT_TRUE(testsupport::WriteFile(folder + QStringLiteral("/start.html"), "<h1>Start</h1>"));
    ASSERT_TRUE(testsupport::WriteFile(folder + QStringLiteral("/tips.html"), "<h1>Our tips</h1>"));
    ASSERT_TRUE(viewer.ShowHelp(PlacedBook(), HelpContextQuickTips, HelpDisplayContents));
    // The whole address is compared, since it shows that the page comes from the program folder
    // and not from the resources.
    EXPECT_EQ(viewer.Window()->CurrentPage(), QUrl::fromLocalFile(folder + QStringLiteral("/tips.html")));
    EXPECT_EQ(viewer.Window()->windowTitle(), QStringLiteral("Site Help"));
    EXPECT_EQ(viewer.Window()->ContentsTree()->topLevelItemCount(), 2);
    ASSERT_TRUE(viewer.ShowFormHelp(PlacedBook(), QStringLiteral("frmAbout")));
    EXPECT_EQ(FileName(viewer.Window()->CurrentPage()), QStringLiteral("tips.html"));

    // A book that cannot be read, or none, gives the shipped one back.
    for (const QByteArray& broken : {QByteArray("<helpbook><topic"), QByteArray()}) {
        // The empty entry stands for no book at all, so the file is removed and not written empty.
        // The entry before it is XML that breaks off inside a tag.
        if (broken.isEmpty())
            QFile::remove(PlacedBook());
        else
            ASSERT_TRUE(testsupport::WriteFile(PlacedBook(), broken));
        ASSERT_TRUE(viewer.ShowHelp(PlacedBook(), HelpContextQuickTips, HelpDisplayContents));
        // The scheme tells the two books apart: pages of the shipped one come from the resources,
        // those of a placed one from disk.
        EXPECT_EQ(viewer.Window()->CurrentPage().scheme(), QStringLiteral("qrc"));
        EXPECT_EQ(FileName(viewer.Window()->CurrentPage()), QStringLiteral("quick-tips.html"));
    }
}

// A book changed behind the window's back is read again even when it keeps
// its size and its modification time.
TEST_F(HelpWindowTest, ABookReplacedWithTheSameSizeAndTimeIsReadAgain)
{
    const QString folder = QFileInfo(PlacedBook()).absolutePath();
    ASSERT_TRUE(testsupport::WriteFile(folder + QStringLiteral("/start.html"), "<h1>Start</h1>"));
    // Builds books that differ in one character of the title, so every version has the same size
    // and the size cannot give the change away.
    const auto bookTitled = [](char last) {
        return QByteArray("<helpbook title=\"Site Help ") + last
               + "\" home=\"start.html\"><topic title=\"Start\" page=\"start.html\"/></helpbook>";
    };
    char last = 'A';
    ASSERT_TRUE(testsupport::WriteFile(PlacedBook(), bookTitled(last)));
    // This book has no topic for the number asked for, but the call still succeeds. Only the
    // window title matters here, as it shows which version was read.
    ASSERT_TRUE(viewer.ShowHelp(PlacedBook(), HelpContextQuickTips, HelpDisplayContents));
    ASSERT_EQ(viewer.Window()->windowTitle(), QStringLiteral("Site Help A"));
    for (const testsupport::OutsideChangeCase& c : testsupport::kOutsideChanges) {
        if (c.change == testsupport::OutsideChange::ChangeMode)
            continue;   // the same book: nothing to see
        SCOPED_TRACE(c.what);
        // Counted up only for changes that are carried out, so each written version has a title
        // not used before, and an old book still in memory cannot pass.
        ++last;
        ASSERT_TRUE(testsupport::ChangeFromOutside(c.change, PlacedBook(), bookTitled(last)));
        ASSERT_TRUE(viewer.ShowHelp(PlacedBook(), HelpContextQuickTips, HelpDisplayContents));
        // Converted to std::string so that a failure prints both titles in readable form.
        EXPECT_EQ(viewer.Window()->windowTitle().toStdString(), std::string("Site Help ") + last);
    }
}

TEST_F(HelpWindowTest, F1InTheFindAndReplaceBoxesOfASqlTextOpensTheirTopic)
{
    InstallHelpViewer(&viewer);
    // The installed pointer is global, but the viewer belongs to this fixture. The guard removes
    // it on every way out, including a failed ASSERT, so no later test meets a pointer to a
    // destroyed viewer.
    const auto uninstall = qScopeGuard([] { InstallHelpViewer(nullptr); });
    // Declared outside the loop, so the text outlives each finder that works on it.
    QPlainTextEdit edit(QStringLiteral("SELECT a FROM b"));
    edit.show();
    // One pass for the find dialog and one for the replace dialog; both must lead to the same
    // topic. The finder is new in each pass, while the help window is shared.
    for (const bool findDialog : {true, false}) {
        CFindReplaceDialog finder;
        ASSERT_TRUE(finder.ShowDialog(&edit, findDialog));
        QDialog* dialog = finder.Dialog();
        ASSERT_NE(dialog, nullptr);
        dialog->activateWindow();
        // Qt reports a focus widget only for an active window, and the key press below goes to
        // that widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The key goes to the box with the focus, as it would for a user, or to the dialog itself
        // if nothing has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_F1);
        ASSERT_NE(viewer.Window(), nullptr);
        EXPECT_EQ(viewer.Window()->CurrentPage().toString(), QStringLiteral("qrc:/help/search-replace.html#find"))
            << findDialog;
        viewer.Window()->ShowContents();
        finder.CloseDialog();
    }
}

} // namespace
