#pragma once
// Object IDs by name, letter case ignored exactly as IsSameText mode 1
// ignores it (keys from SameTextKey): the constant-time side of the name
// tests. An ID carries up to two names; setting its names replaces the ones
// it carried.

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class CObjectNameMap {
public:
    void Clear();
    void Set(int32_t id, const QString& name, const QString& secondName = QString());
    void Remove(int32_t id);
    bool Contains(int32_t id) const { return m_keysOfID.contains(id); }
    // The IDs carrying a name alike to the given one, in no particular order
    // (an ID once for each of its names that is alike).
    std::vector<int32_t> IDsCarrying(const QString& name) const;
    // True when an ID other than the given one carries a name alike to it.
    bool IsCarriedByAnotherID(const QString& name, int32_t id) const;

private:
    void Add(int32_t id, const QString& key);
    void Drop(int32_t id, const QString& key);
    static const QString& EmptyKey();

    QHash<QString, std::vector<int32_t>> m_idsOfKey;
    // The IDs carrying an empty name (every object without a second name),
    // with how many of their names are empty.
    QHash<int32_t, int> m_idsWithEmptyName;
    // The keys each ID was entered under: its name's and its second name's.
    QHash<int32_t, std::array<QString, 2>> m_keysOfID;
};
