// The help book's index file, its pages and the search over them.
#include "CHelpBook.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <algorithm>

namespace {
// The folder of the index file as the base its pages are named against:
// qrc: for a resource, file: for a file on disk.
QUrl BookBase(const QString& indexFile)
{
    // The base keeps the index file's name, because resolving a relative page replaces the last
    // path segment: ":/help/book.xml" gives "qrc:/help/book.xml", and "welcome.html" resolved
    // against that gives "qrc:/help/welcome.html".
    if (indexFile.startsWith(QLatin1Char(':')))
        return QUrl(QStringLiteral("qrc") + indexFile);
    return QUrl::fromLocalFile(QFileInfo(indexFile).absoluteFilePath());
}

// Two topics may point into one page and differ only in their anchor; as keys, both give the same
// text.
QString WithoutFragment(const QUrl& page)
{
    return page.adjusted(QUrl::RemoveFragment).toString();
}

QStringList SearchWords(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[^\\w]+"));
    QStringList words = text.toLower().split(separators, Qt::SkipEmptyParts);
    // A word typed twice must not count its matches twice in Search.
    words.removeDuplicates();
    return words;
}
} // namespace

QString CHelpBook::ShippedBook()
{
    // Registers the resource by hand, which Qt requires when the resource is linked in from a
    // static library; calling it again does no harm.
    Q_INIT_RESOURCE(help);
    return QStringLiteral(":/help/TablewrightHelp.xml");
}

// The book is emptied first, and its members are filled only after the whole file has been read
// without error. A failure at any step therefore leaves an empty book, and a reload also drops the
// page texts cached by Search.
bool CHelpBook::Load(const QString& indexFile)
{
    *this = CHelpBook();
    QFile file(indexFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QUrl base = BookBase(indexFile);
    QXmlStreamReader xml(&file);
    std::vector<udtHelpTopic> topics;
    QString title;
    QUrl home;
    // Starts at -1 because each topic's start tag raises it before use: a top-level topic gets 0,
    // a topic inside it 1, and the end tag takes the step back.
    int32_t level = -1;
    bool inBook = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("helpbook") && !inBook) {
                inBook = true;
                title = attributes.value(QLatin1String("title")).toString();
                home = base.resolved(QUrl(attributes.value(QLatin1String("home")).toString()));
            } else if (xml.name() == QLatin1String("topic") && inBook) {
                ++level;
                udtHelpTopic topic;
                topic.strTitle = attributes.value(QLatin1String("title")).toString().simplified();
                topic.urlPage = base.resolved(QUrl(attributes.value(QLatin1String("page")).toString()));
                topic.lngLevel = level;
                // A missing or non-numeric context reads as 0, the value that means none.
                topic.lngContext = attributes.value(QLatin1String("context")).toInt();
                topic.forms = attributes.value(QLatin1String("forms")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (const QString& keyword : attributes.value(QLatin1String("keywords")).toString().split(QLatin1Char(';'))) {
                    // Skips blank pieces, so "first; second;" gives two keywords and not a third,
                    // empty one.
                    if (!keyword.trimmed().isEmpty())
                        topic.keywords.append(keyword.simplified());
                }
                // Stored at the start tag, so a parent stands before its nested topics. The
                // contents tree is built on this order.
                topics.push_back(topic);
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("topic")) {
            --level;
        }
    }
    // The loop also ends on malformed XML, since atEnd() turns true after an error; only
    // hasError() tells the two endings apart.
    if (xml.hasError() || topics.empty())
        return false;
    m_indexFile = indexFile;
    m_title = title.isEmpty() ? QStringLiteral("Help") : title;
    m_topics = std::move(topics);
    // A missing home attribute resolves to the address of the index file itself, hence the
    // comparison with base. The first topic's page then serves as home; front() is valid because
    // an empty list has returned above.
    m_home = home.path().isEmpty() || home == base ? m_topics.front().urlPage : home;
    for (const udtHelpTopic& topic : m_topics) {
        // When two topics claim the same context number, the first in the book keeps it; forms
        // below follow the same rule.
        if (topic.lngContext != 0 && !m_contexts.contains(topic.lngContext))
            m_contexts.insert(topic.lngContext, topic.urlPage);
        for (const QString& form : topic.forms) {
            if (!m_forms.contains(form))
                m_forms.insert(form, topic.urlPage);
        }
    }
    return true;
}

QUrl CHelpBook::PageOfContext(int32_t contextNumber) const
{
    // An unknown number yields a default, empty QUrl, which callers test with isEmpty(). Number 0
    // is never stored.
    return m_contexts.value(contextNumber);
}

QUrl CHelpBook::PageOfForm(const QString& formName) const
{
    return m_forms.value(formName);
}

std::vector<std::pair<QString, QUrl>> CHelpBook::IndexEntries() const
{
    // One entry per text and page: a keyword that repeats its topic's title
    // goes; the same text on two pages names each page's topic.
    std::vector<std::pair<QString, QUrl>> entries;
    QHash<QString, QList<QUrl>> pagesOfText;
    // Each title comes before its own keywords, so the later pass keeps the title and drops a
    // keyword that repeats it. The pointers stay valid because m_topics does not change here.
    std::vector<std::pair<QString, const udtHelpTopic*>> candidates;
    for (const udtHelpTopic& topic : m_topics) {
        candidates.emplace_back(topic.strTitle, &topic);
        for (const QString& keyword : topic.keywords)
            candidates.emplace_back(keyword, &topic);
    }
    for (const auto& [text, topic] : candidates) {
        // The first pass only collects the distinct pages of each text, since whether a text is
        // shared is known only after all candidates have been seen.
        QList<QUrl>& pages = pagesOfText[text.toLower()];
        if (!pages.contains(topic->urlPage))
            pages.append(topic->urlPage);
    }
    QHash<QString, QList<QUrl>> listed;
    for (const auto& [text, topic] : candidates) {
        QList<QUrl>& done = listed[text.toLower()];
        if (done.contains(topic->urlPage))
            continue;
        done.append(topic->urlPage);
        // With the keyword "rows" on the pages of "Sorting" and "Filtering", the entries become
        // "rows (Sorting)" and "rows (Filtering)". A text equal to its topic's title stays plain,
        // as the bracket would only repeat it.
        const bool shared = pagesOfText.value(text.toLower()).size() > 1;
        entries.emplace_back(shared && text != topic->strTitle ? text + QStringLiteral(" (") + topic->strTitle + QLatin1Char(')')
                                                               : text,
                             topic->urlPage);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

std::vector<QUrl> CHelpBook::Pages() const
{
    std::vector<QUrl> pages;
    QStringList seen;
    for (const udtHelpTopic& topic : m_topics) {
        const QString key = WithoutFragment(topic.urlPage);
        if (seen.contains(key))
            continue;
        seen.append(key);
        pages.push_back(topic.urlPage.adjusted(QUrl::RemoveFragment));
    }
    return pages;
}

QString CHelpBook::PageHtml(const QUrl& page)
{
    QString path;
    if (page.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + page.path();
    else if (page.isLocalFile())
        path = page.toLocalFile();
    else
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

std::vector<QUrl> CHelpBook::Search(const QString& text) const
{
    const QStringList words = SearchWords(text);
    if (words.isEmpty())
        return {};
    // Filled once, by the first search that has words, and reused until Load replaces the book. A
    // page that cannot be read gets an empty text and so matches nothing.
    if (m_pageTexts.empty()) {
        for (const QUrl& page : Pages()) {
            QTextDocument document;
            // Going through a QTextDocument removes tags and decodes entities, so a search for
            // "table" does not hit the markup.
            document.setHtml(PageHtml(page));
            m_pageTexts.emplace_back(page, document.toPlainText().toLower());
        }
    }
    std::vector<std::pair<int, QUrl>> hits;
    for (const auto& [page, pageText] : m_pageTexts) {
        int count = 0;
        for (const QString& word : words) {
            // The lookarounds demand a whole word: "sort" is found in "sort rows" but not in
            // "sorting". Both sides are already lower case.
            const QRegularExpression whole(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(word)
                                           + QStringLiteral("(?!\\w)"));
            int found = 0;
            for (QRegularExpressionMatchIterator match = whole.globalMatch(pageText); match.hasNext(); match.next())
                ++found;
            // One missing word rules the page out, whatever the others scored. For "sort rows", 3
            // and 2 matches give 5, while 7 and 0 give 0.
            if (found == 0) {
                count = 0;
                break;
            }
            count += found;
        }
        if (count > 0)
            hits.emplace_back(count, page);
    }
    // Stable, so pages with equal counts keep the order of the contents.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<QUrl> pages;
    for (const auto& hit : hits)
        pages.push_back(hit.second);
    return pages;
}

QString CHelpBook::TitleOfPage(const QUrl& page) const
{
    const QString key = WithoutFragment(page);
    for (const udtHelpTopic& topic : m_topics) {
        // Search hands over pages without anchors while topics may carry one, so both sides are
        // compared without it.
        if (WithoutFragment(topic.urlPage) == key)
            return topic.strTitle;
    }
    return QString();
}
