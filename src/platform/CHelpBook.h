#pragma once
// The help book: HTML pages and one small index file that lists them.
//
//   <helpbook title="Tablewright Help" home="welcome.html">
//     <topic title="Getting started" page="getting-started.html"
//            context="3" forms="frmA frmB" keywords="first; second">
//       <topic .../>            (nested topics: the contents tree)
//     </topic>
//   </helpbook>
//
// Pages are named relative to the index file's folder (a page may carry a
// "#anchor"). The contents tree is the topics in order; the index is every
// topic's title and keywords; a context number or a dialog's form name
// leads to its topic's page. The program ships a book in its resources
// (ShippedBook); a book on disk in the same form replaces it.

#include <QHash>
#include <QStringList>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <utility>
#include <vector>

struct udtHelpTopic {
    QString strTitle;
    QUrl urlPage;
    int32_t lngLevel = 0;        // 0 for a top-level topic
    int32_t lngContext = 0;      // 0: none
    QStringList forms;
    QStringList keywords;
};

class CHelpBook {
public:
    // The index file of the book in the program's resources.
    static QString ShippedBook();

    // Reads the index file; false (and an empty book) when it cannot be read
    // or lists no topic.
    bool Load(const QString& indexFile);
    bool IsLoaded() const { return !m_topics.empty(); }
    const QString& IndexFile() const { return m_indexFile; }

    const QString& Title() const { return m_title; }
    const QUrl& Home() const { return m_home; }
    const std::vector<udtHelpTopic>& Topics() const { return m_topics; }

    // The page of a context number or a form; empty when the book has none.
    QUrl PageOfContext(int32_t contextNumber) const;
    QUrl PageOfForm(const QString& formName) const;
    // Every index entry (a title or a keyword) with its page, sorted without
    // regard to case, each text once per page; a text on several pages
    // carries each page's topic title in brackets.
    std::vector<std::pair<QString, QUrl>> IndexEntries() const;
    // The distinct pages of the contents, without anchors, in order.
    std::vector<QUrl> Pages() const;

    // The HTML of a page of this book (a file or a resource); empty when it
    // cannot be read.
    static QString PageHtml(const QUrl& page);
    // The pages that hold every word of the text (letter case ignored), the
    // page holding them most often first. Empty for a text without words.
    std::vector<QUrl> Search(const QString& text) const;
    // A page's title as the contents name it (the first topic of the page).
    QString TitleOfPage(const QUrl& page) const;

private:
    QString m_indexFile;
    QString m_title;
    QUrl m_home;
    std::vector<udtHelpTopic> m_topics;
    QHash<int32_t, QUrl> m_contexts;
    QHash<QString, QUrl> m_forms;
    mutable std::vector<std::pair<QUrl, QString>> m_pageTexts;   // lower-case plain text, read at the first search
};
