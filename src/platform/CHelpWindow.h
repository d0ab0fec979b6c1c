#pragma once
// The help book's window: the contents tree, the index and the full-text
// search on the left, the page on the right, with Back, Forward and Home.
// One non-modal window; CHelpViewer shows it for DisplayHelp. While a
// dialog is modal it stays usable: it is shown as that dialog's transient.

#include "CHelpBook.h"
#include "IHelpViewer.h"
#include "modUtilities.h"

#include <QUrl>
#include <QWidget>

#include <memory>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class CHelpWindow;
}

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    enum Tab { ContentsTab = 0, IndexTab = 1, SearchTab = 2 };

    explicit CHelpWindow(QWidget* parent = nullptr);
    ~CHelpWindow() override;

    // Reads the book when it is another file than the one shown or the file
    // changed since; false when it cannot be read (the window keeps what it
    // had).
    bool OpenBook(const QString& indexFile);
    const CHelpBook& Book() const { return m_book; }

    // The contents tab at the book's first page, the index tab, the search
    // tab (its text box ready for typing), or a page (a topic).
    void ShowContents();
    void ShowIndex();
    void ShowSearch();
    void ShowPage(const QUrl& page);
    QUrl CurrentPage() const;
    // Lists the pages that hold the words and opens the first, its words
    // marked.
    void SearchFor(const QString& text);

    QTabWidget* Tabs() const { return m_tabs; }
    QTreeWidget* ContentsTree() const { return m_contents; }
    QLineEdit* IndexBox() const { return m_indexBox; }
    QListWidget* IndexList() const { return m_indexList; }
    QLineEdit* SearchBox() const { return m_searchBox; }
    QListWidget* SearchResults() const { return m_searchResults; }
    QTextBrowser* Browser() const { return m_browser; }
    QToolButton* BackButton() const { return m_back; }
    QToolButton* ForwardButton() const { return m_forward; }

private:
    void FillFromBook();
    void PageShown(const QUrl& page);
    void MarkSearchWords();
    void IndexTextEdited(const QString& text);

    std::unique_ptr<Ui::CHelpWindow> m_ui;
    CHelpBook m_book;
    udtFileStamp m_bookStamp;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_indexBox = nullptr;
    QListWidget* m_indexList = nullptr;
    QLineEdit* m_searchBox = nullptr;
    QListWidget* m_searchResults = nullptr;
    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_home = nullptr;
    bool m_syncing = false;
};

// The real help viewer: one help window, made at the first request, shown
// and raised at every request. The book is the index file the caller names
// when it is a file, else the one the program ships.
class CHelpViewer : public IHelpViewer {
public:
    CHelpViewer();
    ~CHelpViewer() override;
    bool ShowHelp(const QString& bookFile, int32_t contextNumber, int32_t helpCommand) override;
    bool ShowFormHelp(const QString& bookFile, const QString& formName) override;
    void CloseHelpWindows() override;
    // Null until the first request.
    CHelpWindow* Window() const { return m_window.get(); }

private:
    bool OpenWindow(const QString& bookFile);
    void Present();

    std::unique_ptr<CHelpWindow> m_window;
    bool m_placed = false;
};
