// The help window and the viewer that shows it.
#include "CHelpWindow.h"
#include "ui_CHelpWindow.h"

#include "modDialogControls.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

namespace {
// The item data role under which entries of the tree and both lists carry the QUrl of their page.
constexpr int UrlRole = Qt::UserRole;

QString PageKey(const QUrl& page)
{
    return page.adjusted(QUrl::RemoveFragment).toString();
}
} // namespace

CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::CHelpWindow>())
{
    m_ui->setupUi(this);
    m_tabs = m_ui->tabNavigation;
    m_contents = m_ui->tvwContents;
    m_indexBox = m_ui->txtIndex;
    m_indexList = m_ui->lstIndex;
    m_searchBox = m_ui->txtSearch;
    m_searchResults = m_ui->lstSearchResults;
    m_browser = m_ui->txtPage;
    m_back = m_ui->btnBack;
    m_forward = m_ui->btnForward;
    m_home = m_ui->btnHome;
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    m_home->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    CloseWithWindowKeys(this);
    m_ui->splHelp->setStretchFactor(1, 1);
    m_ui->splHelp->setSizes({280, 720});
    // Set before any page is loaded, because a default style sheet applies only to HTML set after
    // it.
    m_browser->document()->setDefaultStyleSheet(
        QStringLiteral("h1 { color: #1f4e79; } h2 { color: #1f4e79; margin-top: 14px; }"
                       " th { background-color: #dde7f0; } td, th { padding: 3px; }"));

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QToolButton::clicked, this, [this] { ShowPage(m_book.Home()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    // Links, Back, Forward and ShowPage all change the browser's source, so this one connection
    // keeps the contents in step with each of them.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) { PageShown(page); });
    // The item is null when the tree loses its current entry. m_syncing is set while the code
    // itself moves the selection; without that test, following "a.html#two" to the entry of
    // "a.html" would navigate away from the anchor just reached.
    connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr && !m_syncing)
            ShowPage(item->data(0, UrlRole).toUrl());
    });
    connect(m_indexBox, &QLineEdit::textEdited, this, [this](const QString& text) { IndexTextEdited(text); });
    connect(m_indexBox, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem* item = m_indexList->currentItem())
            ShowPage(item->data(UrlRole).toUrl());
    });
    connect(m_indexList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(UrlRole).toUrl()); });
    // A click and an activation can both arrive for one entry; the second then finds its page
    // already open and ShowPage does not load it again.
    connect(m_indexList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(UrlRole).toUrl()); });
    connect(m_searchBox, &QLineEdit::returnPressed, this, [this] { SearchFor(m_searchBox->text()); });
    connect(m_ui->btnSearch, &QPushButton::clicked, this, [this] { SearchFor(m_searchBox->text()); });
    // The order matters: ShowPage clears the old marks and loads the document that MarkSearchWords
    // then searches.
    const auto openResult = [this](QListWidgetItem* item) {
        ShowPage(item->data(UrlRole).toUrl());
        MarkSearchWords();
    };
    connect(m_searchResults, &QListWidget::itemActivated, this, openResult);
    connect(m_searchResults, &QListWidget::itemClicked, this, openResult);
}

// Defined here, where the included ui header makes Ui::CHelpWindow a complete type, as deleting it
// through a smart pointer requires.
CHelpWindow::~CHelpWindow() = default;

bool CHelpWindow::OpenBook(const QString& indexFile)
{
    // Taken before the file is read, so that a file changed during loading is compared with its
    // earlier stamp on the next call.
    const udtFileStamp stamp = FileStampOf(indexFile);
    // An unchanged book is kept as it is; filling the window again would clear the search results
    // and the browsing history.
    if (m_book.IsLoaded() && m_book.IndexFile() == indexFile && stamp == m_bookStamp)
        return true;
    // Loaded into a local book first, because Load empties its object even when it fails. On
    // failure the window keeps the book it was showing.
    CHelpBook book;
    if (!book.Load(indexFile))
        return false;
    m_book = std::move(book);
    m_bookStamp = stamp;
    FillFromBook();
    return true;
}

void CHelpWindow::FillFromBook()
{
    // Clearing and refilling the tree can change its current entry, which must not open pages
    // meanwhile.
    m_syncing = true;
    setWindowTitle(m_book.Title());
    m_contents->clear();
    std::vector<QTreeWidgetItem*> parents;
    for (const udtHelpTopic& topic : m_book.Topics()) {
        // parents holds the chain of open ancestors, one per level. After topics of levels 0 and 1
        // it has two items; another topic of level 1 cuts it to one, and the level 0 item left at
        // the back becomes the parent. Load raises the level by one at a time, so this resize
        // never adds null items.
        parents.resize(static_cast<size_t>(std::max(0, topic.lngLevel)));
        QTreeWidgetItem* item = parents.empty() ? new QTreeWidgetItem(m_contents)
                                                : new QTreeWidgetItem(parents.back());
        item->setText(0, topic.strTitle);
        item->setData(0, UrlRole, topic.urlPage);
        parents.push_back(item);
    }
    m_indexList->clear();
    for (const auto& [entry, page] : m_book.IndexEntries()) {
        auto* item = new QListWidgetItem(entry, m_indexList);
        item->setData(UrlRole, page);
    }
    m_searchResults->clear();
    // Otherwise Back could lead to pages of the book just replaced.
    m_browser->clearHistory();
    m_syncing = false;
}

void CHelpWindow::ShowContents()
{
    m_tabs->setCurrentIndex(ContentsTab);
    // Goes to the home page each time, unlike ShowIndex and ShowSearch, which leave a page already
    // open where it is.
    ShowPage(m_book.Home());
    m_contents->setFocus();
}

void CHelpWindow::ShowIndex()
{
    m_tabs->setCurrentIndex(IndexTab);
    if (m_browser->source().isEmpty())
        ShowPage(m_book.Home());
    m_indexBox->setFocus();
    // With the old text selected, typing replaces it at once.
    m_indexBox->selectAll();
}

void CHelpWindow::ShowSearch()
{
    m_tabs->setCurrentIndex(SearchTab);
    if (m_browser->source().isEmpty())
        ShowPage(m_book.Home());
    m_searchBox->setFocus();
    m_searchBox->selectAll();
}

void CHelpWindow::ShowPage(const QUrl& page)
{
    if (page.isEmpty())
        return;
    // The marks belong to the last search, so they go with any move to a page; openResult and
    // SearchFor set them again afterwards.
    m_browser->setExtraSelections({});
    // A page already open is not loaded again, so the reader's place in it stays. PageShown is
    // called directly because the contents may have another entry selected. The same page with a
    // different anchor counts as different and goes through setSource.
    if (page == m_browser->source())
        PageShown(page);
    else
        m_browser->setSource(page);
}

QUrl CHelpWindow::CurrentPage() const
{
    return m_browser->source();
}

void CHelpWindow::SearchFor(const QString& text)
{
    m_tabs->setCurrentIndex(SearchTab);
    // The text may come from a caller and not from the box. It has to be in the box, since
    // MarkSearchWords takes its words from there.
    if (m_searchBox->text() != text)
        m_searchBox->setText(text);
    m_searchResults->clear();
    for (const QUrl& page : m_book.Search(text)) {
        auto* item = new QListWidgetItem(m_book.TitleOfPage(page), m_searchResults);
        item->setData(UrlRole, page);
    }
    if (m_searchResults->count() == 0) {
        auto* none = new QListWidgetItem(QStringLiteral("No topics found."), m_searchResults);
        // Without flags the line can be neither selected nor activated, so it does not act as a
        // result.
        none->setFlags(Qt::NoItemFlags);
        return;
    }
    m_searchResults->setCurrentRow(0);
    // Search puts the best match first, and it opens at once. Selecting the row alone would not do
    // this, as only clicks and activation are connected.
    ShowPage(m_searchResults->item(0)->data(UrlRole).toUrl());
    MarkSearchWords();
}

void CHelpWindow::PageShown(const QUrl& page)
{
    // The contents follow the page shown: its own entry (with its anchor)
    // when it has one, else the entry of its page.
    QTreeWidgetItem* exact = nullptr;
    QTreeWidgetItem* samePage = nullptr;
    // Walks the tree in contents order and stops at an exact match. With entries "a.html" and
    // "a.html#two", the page "a.html#two" selects the second, while "a.html#three" falls back to
    // the first. If nothing fits, the selection stays as it was.
    for (QTreeWidgetItemIterator it(m_contents); *it != nullptr && exact == nullptr; ++it) {
        const QUrl url = (*it)->data(0, UrlRole).toUrl();
        if (url == page)
            exact = *it;
        else if (samePage == nullptr && PageKey(url) == PageKey(page))
            samePage = *it;
    }
    QTreeWidgetItem* item = exact != nullptr ? exact : samePage;
    if (item != nullptr && item != m_contents->currentItem()) {
        // Keeps the currentItemChanged handler from treating this selection as a request to open
        // the entry's page.
        m_syncing = true;
        m_contents->setCurrentItem(item);
        m_contents->scrollToItem(item);
        m_syncing = false;
    }
}

void CHelpWindow::MarkSearchWords()
{
    // Splits words by the same pattern as the book's search, so the marks fall on the words that
    // were looked for. The case need not be lowered, since find ignores it by default.
    static const QRegularExpression separators(QStringLiteral("[^\\w]+"));
    const QStringList words = m_searchBox->text().split(separators, Qt::SkipEmptyParts);
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 240, 120));
    for (const QString& word : words) {
        // Starts at the top of the document for each word. Every further find continues behind the
        // last match, and a null cursor ends the loop.
        QTextCursor found(m_browser->document());
        while (true) {
            found = m_browser->document()->find(word, found, QTextDocument::FindWholeWords);
            if (found.isNull())
                break;
            marks.append({found, marked});
        }
    }
    m_browser->setExtraSelections(marks);
    if (!marks.isEmpty()) {
        // Moves to the first match of the first word that has one, which need not be the topmost
        // mark. The selection is cleared so that its colour does not cover the mark.
        QTextCursor first = marks.front().cursor;
        first.clearSelection();
        m_browser->setTextCursor(first);
        m_browser->ensureCursorVisible();
    }
}

void CHelpWindow::IndexTextEdited(const QString& text)
{
    // As in a printed index: the first entry that begins with the text.
    const QString wanted = text.trimmed();
    // The list is sorted without regard to case, so the first hit is also the first in the
    // alphabet. An empty text selects row 0, and a text that fits nothing leaves the selection
    // alone. No page opens here; Enter opens the current row.
    for (int row = 0; row < m_indexList->count(); ++row) {
        if (m_indexList->item(row)->text().startsWith(wanted, Qt::CaseInsensitive)) {
            m_indexList->setCurrentRow(row);
            m_indexList->scrollToItem(m_indexList->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// ---- the viewer ---------------------------------------------------------------

CHelpViewer::CHelpViewer() = default;
CHelpViewer::~CHelpViewer() = default;

bool CHelpViewer::OpenWindow(const QString& bookFile)
{
    if (!m_window)
        m_window = std::make_unique<CHelpWindow>();
    // An empty name, a missing file or a book that fails to load all lead to the shipped book
    // below. The window is created on the first call and reused after that.
    if (!bookFile.isEmpty() && QFileInfo(bookFile).isFile() && m_window->OpenBook(bookFile))
        return true;
    return m_window->OpenBook(CHelpBook::ShippedBook());
}

void CHelpViewer::Present()
{
    // A modal dialog blocks every window but its own transients: the help
    // window becomes one while a dialog asks for help, so it can be read
    // and used beside the dialog. Shown again, it is blocked or not anew.
    QWidget* modal = QApplication::activeModalWidget();
    // Asking for the id forces the native window into being; before its first show the widget may
    // have no window handle to attach.
    m_window->winId();
    QWindow* handle = m_window->windowHandle();
    // Null when no modal dialog is open, which also undoes the tie to an earlier dialog.
    QWindow* owner = modal != nullptr ? modal->window()->windowHandle() : nullptr;
    if (handle != nullptr && handle->transientParent() != owner) {
        const bool shown = m_window->isVisible();
        if (shown)
            m_window->hide();
        handle->setTransientParent(owner);
    }
    if (!m_placed) {
        // The first time on the screen of the window asking: centred, and
        // no larger than that screen leaves free.
        m_placed = true;
        QWidget* asking = modal != nullptr ? modal : QApplication::activeWindow();
        QScreen* screen = asking != nullptr ? asking->screen() : QGuiApplication::primaryScreen();
        if (screen != nullptr) {
            const QRect free = screen->availableGeometry();
            // On a free area of 1920 by 1040 the limit is 1728 by 936, so a window of 1000 by 1200
            // becomes 1000 by 936, and its corner goes 500 left of and 468 above the centre.
            const QSize size = m_window->size().boundedTo(free.size() * 9 / 10);
            m_window->resize(size);
            m_window->move(free.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    // A plain show() would leave a minimized window minimized.
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool CHelpViewer::ShowHelp(const QString& bookFile, int32_t contextNumber, int32_t helpCommand)
{
    try {
        if (!OpenWindow(bookFile))
            return false;
        // A context number takes precedence over the command. A number the book does not know
        // opens the home page, so the reader still gets help.
        if (contextNumber != 0) {
            const QUrl page = m_window->Book().PageOfContext(contextNumber);
            m_window->ShowPage(page.isEmpty() ? m_window->Book().Home() : page);
        } else if (helpCommand == HelpDisplayContents) {
            m_window->ShowContents();
        } else if (helpCommand == HelpDisplayIndex) {
            m_window->ShowIndex();
        } else if (helpCommand == HelpDisplaySearch) {
            m_window->ShowSearch();
        } else {
            m_window->ShowPage(m_window->Book().Home());
        }
        // Comes last, so the window appears with its page already chosen.
        Present();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CHelpViewer::ShowHelp"));
        return false;
    }
}

// Does nothing if the window was never created or is not visible. An exception is reported and
// does not reach the caller.
void CHelpViewer::CloseHelpWindows()
{
    try {
        // Closed, not hidden: the close is what lets the application end
        // once no window is left.
        if (m_window && m_window->isVisible())
            m_window->close();
    } catch (...) {
        ReportFailure(QStringLiteral("CHelpViewer::CloseHelpWindows"));
    }
}

bool CHelpViewer::ShowFormHelp(const QString& bookFile, const QString& formName)
{
    try {
        if (!OpenWindow(bookFile))
            return false;
        const QUrl page = m_window->Book().PageOfForm(formName);
        // A form that no topic names gets the home page; false is returned only when no book could
        // be opened or an exception was caught.
        m_window->ShowPage(page.isEmpty() ? m_window->Book().Home() : page);
        Present();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CHelpViewer::ShowFormHelp"));
        return false;
    }
}
