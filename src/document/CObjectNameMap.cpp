// CObjectNameMap: object IDs by name, letter case ignored, with the runs of
// numbered names known taken.

#include "CObjectNameMap.h"

#include "modUtilities.h"

#include <algorithm>
#include <utility>

void CObjectNameMap::Clear()
{
    m_idsOfKey.clear();
    m_idsWithEmptyName.clear();
    m_keysOfID.clear();
    m_numberedRuns.clear();
}

void CObjectNameMap::Set(int32_t id, const QString& name, const QString& secondName)
{
    // Most objects carry no second name: its key is the one key held for
    // every empty name.
    const auto keyOf = [](const QString& text) { return text.isEmpty() ? EmptyKey() : SameTextKey(text); };
    std::array<QString, 2> keys{keyOf(name), keyOf(secondName)};
    // The same names again change nothing (and end no run).
    if (const auto found = m_keysOfID.constFind(id); found != m_keysOfID.constEnd() && found.value() == keys)
        return;
    Remove(id);
    Add(id, keys[0]);
    Add(id, keys[1]);
    m_keysOfID.insert(id, std::move(keys));
}

void CObjectNameMap::Remove(int32_t id)
{
    const auto found = m_keysOfID.constFind(id);
    if (found == m_keysOfID.constEnd())
        return;
    Drop(id, found.value()[0]);
    Drop(id, found.value()[1]);
    m_keysOfID.erase(found);
}

CObjectNameMap::IDList CObjectNameMap::IDsCarrying(const QString& name) const
{
    IDList ids;
    if (name.isEmpty()) {
        for (auto it = m_idsWithEmptyName.constBegin(); it != m_idsWithEmptyName.constEnd(); ++it) {
            for (int count = 0; count < it.value(); ++count)
                ids.append(it.key());
        }
        return ids;
    }
    const auto found = m_idsOfKey.constFind(SameTextLookupKey(name).key());
    if (found != m_idsOfKey.constEnd())
        ids.append(found.value().data(), qsizetype(found.value().size()));
    return ids;
}

bool CObjectNameMap::IsCarriedByAnotherID(const QString& name, int32_t id) const
{
    if (name.isEmpty())
        return m_idsWithEmptyName.size() > (m_idsWithEmptyName.contains(id) ? 1 : 0);
    const auto found = m_idsOfKey.constFind(SameTextLookupKey(name).key());
    if (found == m_idsOfKey.constEnd())
        return false;
    // An ID stands at most twice in a list: at most three looks decide.
    return std::any_of(found.value().begin(), found.value().end(), [id](int32_t other) { return other != id; });
}

void CObjectNameMap::Add(int32_t id, const QString& key)
{
    if (key == EmptyKey())
        ++m_idsWithEmptyName[id];
    else
        m_idsOfKey[key].push_back(id);
}

void CObjectNameMap::Drop(int32_t id, const QString& key)
{
    if (key == EmptyKey()) {
        const auto found = m_idsWithEmptyName.find(id);
        if (found != m_idsWithEmptyName.end() && --found.value() <= 0)
            m_idsWithEmptyName.erase(found);
        return;
    }
    const auto found = m_idsOfKey.find(key);
    if (found == m_idsOfKey.end())
        return;
    // The name may be free now: no run can tell.
    ForgetNumberedRuns();
    // Few objects share a name: the list is short.
    std::vector<int32_t>& ids = found.value();
    const auto entry = std::find(ids.begin(), ids.end(), id);
    if (entry != ids.end()) {
        *entry = ids.back();
        ids.pop_back();
    }
    if (ids.empty())
        m_idsOfKey.erase(found);
}

int32_t CObjectNameMap::FirstNumberToTry(const QString& family, int32_t id) const
{
    const auto run = m_numberedRuns.constFind(family);
    if (run == m_numberedRuns.constEnd())
        return 1;
    int32_t first = run.value().lngLast + 1;
    // A number whose name the ID carries is free to it, unless another ID
    // carries that name too: the search goes on from there.
    if (const auto keys = m_keysOfID.constFind(id); keys != m_keysOfID.constEnd()) {
        for (const QString& key : keys.value()) {
            const int32_t number = run.value().numberOfKey.value(key, 0);
            if (number > 0 && number < first)
                first = number;
        }
    }
    return first;
}

void CObjectNameMap::NoteNumberTaken(const QString& family, int32_t number, const QString& fullName)
{
    // An empty name is no name of the map.
    if (fullName.isEmpty())
        return;
    QString key = SameTextKey(fullName);
    if (!m_idsOfKey.contains(key))
        return;
    NumberedRun& run = m_numberedRuns[family];
    if (number != run.lngLast + 1)
        return;
    run.lngLast = number;
    if (!run.numberOfKey.contains(key))
        run.numberOfKey.insert(std::move(key), number);
}

void CObjectNameMap::ForgetNumberedRuns()
{
    if (!m_numberedRuns.isEmpty())
        m_numberedRuns.clear();
}

const QString& CObjectNameMap::EmptyKey()
{
    static const QString key = SameTextKey(QString());
    return key;
}
