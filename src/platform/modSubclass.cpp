// Subclassing through event filters: each watched widget owns one filter,
// which dies with the widget; each client's destructor removes its filters.

#include "modSubclass.h"

#include "modWriteLogUtilities.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <map>

namespace {

// Routes a widget's events to one client through a filter object that is both the widget's child
// and an entry in a shared map. Attaching creates the filter, which registers itself; the filter's
// destructor takes the entry out again, whether the widget dies, the client dies or the caller
// detaches. A client may serve several widgets, so its destructor walks the whole map.
class SubclassFilter;

// Every live filter by its widget.
std::map<const QWidget*, SubclassFilter*>& Filters()
{
    static std::map<const QWidget*, SubclassFilter*> filters;
    return filters;
}

class SubclassFilter : public QObject {
public:
    SubclassFilter(QWidget* window, ISubclass* client) : QObject(window), m_window(window), m_client(client)
    {
        Filters()[window] = this;
        window->installEventFilter(this);
    }
    ~SubclassFilter() override
    {
        auto& filters = Filters();
        // The stored widget pointer serves only as a map key here, because the widget may itself
        // be in the middle of its destruction.
        const auto found = filters.find(m_window);
        if (found != filters.end() && found->second == this)
            filters.erase(found);
    }
    ISubclass* client() const { return m_client; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ISubclass* client = m_client;
        if (!client || watched != m_window)
            return false;
        try {
            // A client that returns true keeps the event from the widget; false lets it go on.
            return client->WindowProc(watched, event);
        } catch (...) {
            int32_t number = 0;
            QString description;
            DescribeException(std::current_exception(), number, description);
            LogError(QStringLiteral("modSubclass"), QStringLiteral("WindowSubclassFunction"), description, number,
                     QString(), true);
            return false;
        }
    }

private:
    const QWidget* m_window;   // the key in Filters(); the filter is its child
    // Not owned; the client's destructor removes the filters that point to it.
    ISubclass* m_client;
};

void RemoveFilter(SubclassFilter* filter)
{
    QObject* window = filter->parent();
    if (window)
        window->removeEventFilter(filter);
    delete filter;
}

} // namespace

ISubclass::~ISubclass()
{
    try {
        auto& filters = Filters();
        for (auto it = filters.begin(); it != filters.end();) {
            SubclassFilter* filter = it->second;
            // The iterator moves on before the removal, because deleting the filter erases its map
            // entry. Erasing from a std::map leaves the other iterators valid.
            ++it;
            if (filter->client() == this)
                RemoveFilter(filter);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("ISubclass::Class_Terminate"));
    }
}

bool SubclassWindow(QWidget* window, ISubclass* client)
{
    try {
        if (!window || !client)
            return false;
        if (Filters().count(window) != 0)
            return false;
        // The pointer is not kept here: the constructor registers the filter and the widget owns
        // it as its parent.
        new SubclassFilter(window, client);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modSubclass::SubclassWindow"));
        return false;
    }
}

void UnSubclassWindow(QWidget* window)
{
    try {
        if (!window)
            return;
        const auto found = Filters().find(window);
        if (found != Filters().end())
            RemoveFilter(found->second);
    } catch (...) {
        ReportFailure(QStringLiteral("modSubclass::UnSubclassWindow"));
    }
}

ISubclass* SubclassClient(const QWidget* window)
{
    const auto found = Filters().find(window);
    return found == Filters().end() ? nullptr : found->second->client();
}

int32_t MakeLong(int16_t high, int16_t low)
{
    // Going through uint16_t stops a negative low half from filling the upper bits: high 1 and low
    // -1 give 0x0001FFFF, which is 131071.
    const uint32_t value = (static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16)
        | static_cast<uint32_t>(static_cast<uint16_t>(low));
    return static_cast<int32_t>(value);
}
