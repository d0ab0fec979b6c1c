#pragma once
// Object IDs by name, letter case ignored exactly as IsSameText mode 1
// ignores it (keys from SameTextKey): the constant-time side of the name
// tests. An ID carries up to two names; setting its names replaces the ones
// it carried.

#include <QHash>
#include <QString>
#include <QVarLengthArray>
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
    // (an ID once for each of its names that is alike). Few IDs share a
    // name: the list is held without a heap block up to four.
    using IDList = QVarLengthArray<int32_t, 4>;
    IDList IDsCarrying(const QString& name) const;
    // True when an ID other than the given one carries a name alike to it.
    bool IsCarriedByAnotherID(const QString& name, int32_t id) const;

    // ---- Numbered names known taken (the repair of a root asked for again) ----
    // A run of a family (objectnames::RepairDuplicateRootName) holds the
    // numbers 1 to its last whose full names some ID carries. Names only
    // added keep every run true; any name an ID stops carrying ends them all.
    // The lowest number whose full name may be free to the ID: one past the
    // run, or the number of a name of the run the ID carries itself.
    int32_t FirstNumberToTry(const QString& family, int32_t id) const;
    // The number's full name is carried: the family's run grows when the
    // number follows it.
    void NoteNumberTaken(const QString& family, int32_t number, const QString& fullName);

private:
    void Add(int32_t id, const QString& key);
    void Drop(int32_t id, const QString& key);
    static const QString& EmptyKey();
    void ForgetNumberedRuns();

    QHash<QString, std::vector<int32_t>> m_idsOfKey;
    // The IDs carrying an empty name (every object without a second name),
    // with how many of their names are empty.
    QHash<int32_t, int> m_idsWithEmptyName;
    // The keys each ID was entered under: its name's and its second name's.
    QHash<int32_t, std::array<QString, 2>> m_keysOfID;
    struct NumberedRun {
        int32_t lngLast = 0;
        // The key of each number's full name to the lowest number giving it.
        QHash<QString, int32_t> numberOfKey;
    };
    QHash<QString, NumberedRun> m_numberedRuns;
};
