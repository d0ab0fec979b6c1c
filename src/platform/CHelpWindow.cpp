// The help window and the viewer that shows it.
#include "CHelpWindow.h"

#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace {
constexpr int UrlRole = Qt::UserRole;

QString PageKey(const QUrl& page)
{
    return page.adjusted(QUrl::RemoveFragment).toString();
}

QToolButton* NavigationButton(QWidget* parent, const QString& caption, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}
} // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Tablewright Help"));

    m_tabs = new QTabWidget(this);
    m_contents = new QTreeWidget(m_tabs);
    m_contents->setHeaderHidden(true);
    m_contents->setObjectName(QStringLiteral("tvwContents"));
    m_tabs->addTab(m_contents, QStringLiteral("&Contents"));

    auto* indexPage = new QWidget(m_tabs);
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* indexLabel = new QLabel(QStringLiteral("&Type the keyword to find:"), indexPage);
    m_indexBox = new QLineEdit(indexPage);
    m_indexBox->setObjectName(QStringLiteral("txtIndex"));
    indexLabel->setBuddy(m_indexBox);
    m_indexList = new QListWidget(indexPage);
    m_indexList->setObjectName(QStringLiteral("lstIndex"));
    indexLayout->addWidget(indexLabel);
    indexLayout->addWidget(m_indexBox);
    indexLayout->addWidget(m_indexList);
    m_tabs->addTab(indexPage, QStringLiteral("&Index"));

    auto* searchPage = new QWidget(m_tabs);
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* searchLabel = new QLabel(QStringLiteral("Type in the &word(s) to search for:"), searchPage);
    auto* searchRow = new QHBoxLayout;
    m_searchBox = new QLineEdit(searchPage);
    m_searchBox->setObjectName(QStringLiteral("txtSearch"));
    searchLabel->setBuddy(m_searchBox);
    auto* searchButton = new QPushButton(QStringLiteral("&List Topics"), searchPage);
    searchButton->setObjectName(QStringLiteral("btnSearch"));
    searchRow->addWidget(m_searchBox);
    searchRow->addWidget(searchButton);
    m_searchResults = new QListWidget(searchPage);
    m_searchResults->setObjectName(QStringLiteral("lstSearchResults"));
    searchLayout->addWidget(searchLabel);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(new QLabel(QStringLiteral("Topics found:"), searchPage));
    searchLayout->addWidget(m_searchResults);
    m_tabs->addTab(searchPage, QStringLiteral("&Search"));

    auto* pagePane = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(pagePane);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    m_back = NavigationButton(pagePane, QStringLiteral("&Back"), QStyle::SP_ArrowBack);
    m_forward = NavigationButton(pagePane, QStringLiteral("&Forward"), QStyle::SP_ArrowForward);
    m_home = NavigationButton(pagePane, QStringLiteral("&Home"), QStyle::SP_DirHomeIcon);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_home);
    buttons->addStretch();
    m_browser = new QTextBrowser(pagePane);
    m_browser->setObjectName(QStringLiteral("txtPage"));
    m_browser->setOpenExternalLinks(false);
    m_browser->document()->setDefaultStyleSheet(
        QStringLiteral("h1 { color: #1f4e79; } h2 { color: #1f4e79; margin-top: 14px; }"
                       " th { background-color: #dde7f0; } td, th { padding: 3px; }"));
    pageLayout->addLayout(buttons);
    pageLayout->addWidget(m_browser);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(pagePane);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 720});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(1000, 700);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QToolButton::clicked, this, [this] { ShowPage(m_book.Home()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) { PageShown(page); });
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
    connect(m_indexList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(UrlRole).toUrl()); });
    connect(m_searchBox, &QLineEdit::returnPressed, this, [this] { SearchFor(m_searchBox->text()); });
    connect(searchButton, &QPushButton::clicked, this, [this] { SearchFor(m_searchBox->text()); });
    const auto openResult = [this](QListWidgetItem* item) {
        ShowPage(item->data(UrlRole).toUrl());
        MarkSearchWords();
    };
    connect(m_searchResults, &QListWidget::itemActivated, this, openResult);
    connect(m_searchResults, &QListWidget::itemClicked, this, openResult);
}

CHelpWindow::~CHelpWindow() = default;

bool CHelpWindow::OpenBook(const QString& indexFile)
{
    const QFileInfo info(indexFile);
    const QDateTime stamp = info.lastModified();
    if (m_book.IsLoaded() && m_book.IndexFile() == indexFile && stamp == m_bookStamp)
        return true;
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
    m_syncing = true;
    setWindowTitle(m_book.Title());
    m_contents->clear();
    std::vector<QTreeWidgetItem*> parents;
    for (const udtHelpTopic& topic : m_book.Topics()) {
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
    m_browser->clearHistory();
    m_syncing = false;
}

void CHelpWindow::ShowContents()
{
    m_tabs->setCurrentIndex(ContentsTab);
    ShowPage(m_book.Home());
    m_contents->setFocus();
}

void CHelpWindow::ShowIndex()
{
    m_tabs->setCurrentIndex(IndexTab);
    if (m_browser->source().isEmpty())
        ShowPage(m_book.Home());
    m_indexBox->setFocus();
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
    m_browser->setExtraSelections({});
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
    if (m_searchBox->text() != text)
        m_searchBox->setText(text);
    m_searchResults->clear();
    for (const QUrl& page : m_book.Search(text)) {
        auto* item = new QListWidgetItem(m_book.TitleOfPage(page), m_searchResults);
        item->setData(UrlRole, page);
    }
    if (m_searchResults->count() == 0) {
        auto* none = new QListWidgetItem(QStringLiteral("No topics found."), m_searchResults);
        none->setFlags(Qt::NoItemFlags);
        return;
    }
    m_searchResults->setCurrentRow(0);
    ShowPage(m_searchResults->item(0)->data(UrlRole).toUrl());
    MarkSearchWords();
}

void CHelpWindow::PageShown(const QUrl& page)
{
    // The contents follow the page shown: its own entry (with its anchor)
    // when it has one, else the entry of its page.
    QTreeWidgetItem* exact = nullptr;
    QTreeWidgetItem* samePage = nullptr;
    for (QTreeWidgetItemIterator it(m_contents); *it != nullptr && exact == nullptr; ++it) {
        const QUrl url = (*it)->data(0, UrlRole).toUrl();
        if (url == page)
            exact = *it;
        else if (samePage == nullptr && PageKey(url) == PageKey(page))
            samePage = *it;
    }
    QTreeWidgetItem* item = exact != nullptr ? exact : samePage;
    if (item != nullptr && item != m_contents->currentItem()) {
        m_syncing = true;
        m_contents->setCurrentItem(item);
        m_contents->scrollToItem(item);
        m_syncing = false;
    }
}

void CHelpWindow::MarkSearchWords()
{
    static const QRegularExpression separators(QStringLiteral("[^\\w]+"));
    const QStringList words = m_searchBox->text().split(separators, Qt::SkipEmptyParts);
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 240, 120));
    for (const QString& word : words) {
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
    m_window->winId();
    QWindow* handle = m_window->windowHandle();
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
            const QSize size = m_window->size().boundedTo(free.size() * 9 / 10);
            m_window->resize(size);
            m_window->move(free.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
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
        Present();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CHelpViewer::ShowHelp"));
        return false;
    }
}

bool CHelpViewer::ShowFormHelp(const QString& bookFile, const QString& formName)
{
    try {
        if (!OpenWindow(bookFile))
            return false;
        const QUrl page = m_window->Book().PageOfForm(formName);
        m_window->ShowPage(page.isEmpty() ? m_window->Book().Home() : page);
        Present();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CHelpViewer::ShowFormHelp"));
        return false;
    }
}
