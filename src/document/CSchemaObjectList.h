#pragma once
// The collection the document keeps for each kind of schema object: the
// objects it owns in creation order, read by 1-based position, and found by
// object ID through a map kept in step with the order.
//
// An object's ID is set before it is appended and stays while the collection
// holds it; only RefillFrom gives objects at their positions other IDs, and it
// brings the map back in step when it ends.
//
// Iteration (range-for) yields the objects (T*) in order. It reads the live
// count and the object at each step, so a loop whose body adds or removes
// objects reads what is there then (as a 1-based loop up to the live count
// does) and never touches a released object.

#include <QList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// What the collection and the document's list of kinds know about one kind:
// the ID of an object, its class copy, its place in clearing, copying,
// restoring, the changed flag and the name index. Each kind the document
// holds specialises it in CDatabaseSchemaKinds.h.
template <typename T>
struct SchemaObjectKind;

// Object ID to a sequence number (never 0), in one flat table probed
// linearly from each ID's home slot. The home keeps eight consecutive IDs in
// eight consecutive slots (one run of eight per group of slots, the group
// picked by a multiplicative hash of the ID's upper bits), so IDs handed out
// one after another are mapped and found in the same few cache lines, while
// IDs a large power of two apart still spread over the table. The table is
// at most half full. It is an implicitly shared list: a copy shares it until
// either side changes it.
class SchemaObjectIDMap {
public:
    // The sequence number mapped to the ID; 0 when the ID has none.
    uint32_t Find(int32_t id) const
    {
        if (m_lngCount == 0)
            return 0;
        const Slot* const table = m_slots.constData();
        for (uint32_t at = Home(id);; at = (at + 1) & m_lngMask) {
            const Slot slot = table[at];
            if (slot.sequence == 0)
                return 0;
            if (slot.id == id)
                return slot.sequence;
        }
    }

    // Maps the ID to the number when it has none yet (true); an ID mapped
    // already keeps its number (false).
    bool InsertNew(int32_t id, uint32_t sequence)
    {
        Slot& slot = SlotForWriting(id);
        if (slot.sequence != 0)
            return false;
        slot = Slot{id, sequence};
        ++m_lngCount;
        return true;
    }

    // Maps the ID to the number, replacing any number it had.
    void Assign(int32_t id, uint32_t sequence)
    {
        Slot& slot = SlotForWriting(id);
        if (slot.sequence == 0)
            ++m_lngCount;
        slot = Slot{id, sequence};
    }

    // Takes the ID out of the map (nothing for an ID it does not hold). The
    // entries after it in its run move back into the gap where their own
    // home allows, so no lookup ever stops short of its entry.
    void Erase(int32_t id)
    {
        if (m_lngCount == 0)
            return;
        Slot* const table = m_slots.data();
        uint32_t hole = Home(id);
        for (;; hole = (hole + 1) & m_lngMask) {
            if (table[hole].sequence == 0)
                return;
            if (table[hole].id == id)
                break;
        }
        for (uint32_t next = (hole + 1) & m_lngMask; table[next].sequence != 0; next = (next + 1) & m_lngMask) {
            const uint32_t home = Home(table[next].id);
            // An entry whose home lies after the hole, up to where it stands
            // (around the end of the table), must stay.
            const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!stays) {
                table[hole] = table[next];
                hole = next;
            }
        }
        table[hole] = Slot{0, 0};
        --m_lngCount;
    }

    // Empties the map and lets its table go.
    void Release()
    {
        m_slots = QList<Slot>();
        m_lngCount = 0;
        m_lngMask = 0;
        m_lngShift = 0;
    }

    // Makes room for a count of IDs in all; no change when there is room.
    void Reserve(size_t count)
    {
        if (Capacity() < count)
            Grow(count);
    }

    // How many IDs fit before the table grows.
    size_t Capacity() const { return size_t(m_slots.size()) / 2; }

    size_t Count() const { return m_lngCount; }

private:
    struct Slot {
        int32_t id;
        // 0 for a free slot.
        uint32_t sequence;
    };

    // The ID's slot, or the free slot where it would go, with room made for
    // one more ID first.
    Slot& SlotForWriting(int32_t id)
    {
        if (2 * (m_lngCount + 1) > size_t(m_slots.size()))
            Grow(m_lngCount + 1);
        Slot* const table = m_slots.data();
        uint32_t at = Home(id);
        while (table[at].sequence != 0 && table[at].id != id)
            at = (at + 1) & m_lngMask;
        return table[at];
    }

    uint32_t Home(int32_t id) const
    {
        const uint32_t key = uint32_t(id);
        return ((((key >> 3) * 0x9E3779B1u) >> m_lngShift) << 3) | (key & 7u);
    }

    // Builds a table of at least 16 slots, a power of two, at least twice the
    // count, and maps every entry into it again.
    void Grow(size_t count)
    {
        size_t size = 16;
        uint32_t bits = 4;
        while (size / 2 < count) {
            size *= 2;
            ++bits;
        }
        QList<Slot> old = std::move(m_slots);
        m_slots = QList<Slot>(qsizetype(size), Slot{0, 0});
        m_lngMask = uint32_t(size - 1);
        // The group is taken from the top bits of the product: one bit per
        // slot bit above the three a run of eight takes.
        m_lngShift = 32u - (bits - 3u);
        Slot* const table = m_slots.data();
        for (const Slot& slot : std::as_const(old)) {
            if (slot.sequence == 0)
                continue;
            uint32_t at = Home(slot.id);
            while (table[at].sequence != 0)
                at = (at + 1) & m_lngMask;
            table[at] = slot;
        }
    }

    QList<Slot> m_slots;
    size_t m_lngCount = 0;
    uint32_t m_lngMask = 0;
    uint32_t m_lngShift = 0;
};

template <typename T>
class CSchemaObjectList {
public:
    // The end of an iteration: reached when the position passes the live count.
    struct End {};

    class Iterator {
    public:
        Iterator(const std::vector<std::unique_ptr<T>>* objects, size_t position)
            : m_objects(objects), m_position(position)
        {
        }
        T* operator*() const { return (*m_objects)[m_position].get(); }
        Iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator==(End) const { return m_position >= m_objects->size(); }

    private:
        const std::vector<std::unique_ptr<T>>* m_objects;
        size_t m_position;
    };

    CSchemaObjectList() = default;
    CSchemaObjectList(const CSchemaObjectList&) = delete;
    CSchemaObjectList& operator=(const CSchemaObjectList&) = delete;
    ~CSchemaObjectList() = default;

    Iterator begin() const { return Iterator(&m_objects, 0); }
    End end() const { return End(); }

    int32_t Count() const { return int32_t(m_objects.size()); }

    // The object at a 1-based position; null outside 1 to the count.
    T* Item(int32_t index) const
    {
        if (index < 1 || index > Count())
            return nullptr;
        return m_objects[size_t(index - 1)].get();
    }

    // The 1-based position of the first object with the ID; 0 when none has it.
    int32_t IndexFromID(int32_t id) const
    {
        if (m_blnRefilling)
            return ScanForID(id);
        if (!m_blnDense && ++m_lngSparseLookups > m_sequences.size())
            RebuildIDMap();
        const uint32_t found = m_sequenceOfID.Find(id);
        if (found == 0)
            return 0;
        const int32_t index = PositionOfSequence(found);
        if (index > 0 && IDOf(index) == id)
            return index;
        // An object took another ID behind the collection's back: the map is
        // rebuilt from the objects and asked again.
        RebuildIDMap();
        const uint32_t again = m_sequenceOfID.Find(id);
        return again == 0 ? 0 : PositionOfSequence(again);
    }

    // True with the position when an object has the ID; the position is left
    // alone otherwise.
    bool IsValidID(int32_t id, int32_t& index) const
    {
        const int32_t found = IndexFromID(id);
        if (found == 0)
            return false;
        index = found;
        return true;
    }

    // Takes an object made by the caller (its ID already set) as the last one;
    // returns its position.
    int32_t Append(std::unique_ptr<T> object)
    {
        const int32_t id = SchemaObjectKind<T>::ID(*object);
        // Sequence number 0 marks a free slot of the map: the numbers start
        // again from 1 before the counter would come round to it.
        if (m_nextSequence == 0)
            RebuildIDMap();
        const uint32_t sequence = m_nextSequence++;
        if (!m_sequences.empty() && sequence != m_sequences.back() + 1)
            m_blnDense = false;
        m_objects.push_back(std::move(object));
        m_sequences.push_back(sequence);
        m_mappedIDs.push_back(id);
        MapFirst(id, sequence);
        return Count();
    }

    // Removes the object at a position and hands it to the caller; the later
    // objects move up one position. Null for a position outside the count.
    std::unique_ptr<T> RemoveAt(int32_t index)
    {
        if (index < 1 || index > Count())
            return nullptr;
        const size_t at = size_t(index - 1);
        const uint32_t sequence = m_sequences[at];
        const int32_t id = m_mappedIDs[at];
        std::unique_ptr<T> removed = std::move(m_objects[at]);
        m_objects.erase(m_objects.begin() + std::ptrdiff_t(at));
        m_sequences.erase(m_sequences.begin() + std::ptrdiff_t(at));
        m_mappedIDs.erase(m_mappedIDs.begin() + std::ptrdiff_t(at));
        if (at < m_sequences.size())
            m_blnDense = false;
        if (m_sequenceOfID.Find(id) == sequence) {
            m_sequenceOfID.Erase(id);
            // Another object with the same ID now answers for it.
            if (m_lngDuplicateIDs > 0) {
                for (size_t i = at; i < m_objects.size(); ++i) {
                    if (m_mappedIDs[i] == id) {
                        m_sequenceOfID.Assign(id, m_sequences[i]);
                        --m_lngDuplicateIDs;
                        break;
                    }
                }
            }
        } else if (m_lngDuplicateIDs > 0) {
            --m_lngDuplicateIDs;
        }
        return removed;
    }

    // Moves the object at one position to another (both 1 to the count); the
    // objects between move one place toward where it came from. False, and
    // nothing moves, for a position outside the count.
    bool Move(int32_t from, int32_t to)
    {
        if (from < 1 || from > Count() || to < 1 || to > Count())
            return false;
        if (from == to)
            return true;
        const auto first = m_objects.begin();
        if (from < to)
            std::rotate(first + (from - 1), first + from, first + to);
        else
            std::rotate(first + (to - 1), first + (from - 1), first + from);
        RebuildIDMap();
        return true;
    }

    // Exchanges the objects at two positions (both 1 to the count); every
    // other object keeps its place. False, and nothing moves, for a position
    // outside the count. The sorts of the box arrays are built on it.
    bool Swap(int32_t first, int32_t second)
    {
        if (first < 1 || first > Count() || second < 1 || second > Count())
            return false;
        if (first == second)
            return true;
        const size_t a = size_t(first - 1);
        const size_t b = size_t(second - 1);
        std::swap(m_objects[a], m_objects[b]);
        std::swap(m_mappedIDs[a], m_mappedIDs[b]);
        if (m_blnRefilling || m_lngDuplicateIDs > 0) {
            RebuildIDMap();
            return true;
        }
        // Each object takes the sequence number of the place it now holds.
        for (const size_t at : {a, b})
            m_sequenceOfID.Assign(m_mappedIDs[at], m_sequences[at]);
        return true;
    }

    // Has every object clear itself, in order, then releases them all.
    void Clear()
    {
        for (const auto& object : m_objects) {
            if (object)
                object->Clear();
        }
        m_objects.clear();
        m_sequences.clear();
        m_mappedIDs.clear();
        m_sequenceOfID.Release();
        m_lngDuplicateIDs = 0;
        m_blnDense = true;
        m_lngSparseLookups = 0;
    }

    // Makes room for a count of objects in all, appended one by one: the
    // objects, their numbers and mapped IDs, and the ID map. A count at or
    // below what there is room for already changes nothing.
    void Reserve(int32_t count)
    {
        if (count <= 0)
            return;
        const size_t wanted = size_t(count);
        m_objects.reserve(wanted);
        m_sequences.reserve(wanted);
        m_mappedIDs.reserve(wanted);
        m_sequenceOfID.Reserve(wanted);
    }

    // True at the first object whose own changed flag is set.
    bool AnyChanged() const
    {
        return std::any_of(m_objects.begin(), m_objects.end(),
                           [](const std::unique_ptr<T>& object) { return object->blnDirty(); });
    }

    // Writes False to every object's own changed flag.
    void ClearChanged() const
    {
        for (const auto& object : m_objects)
            object->setBlnDirty(false);
    }

    // Appends, in order, one new object per object of the source, each made by
    // copy(source object) (the kind's class copy into a new object).
    template <typename MakeCopy>
    void AppendCopiesOf(const CSchemaObjectList& source, MakeCopy&& copy)
    {
        if (!m_objects.empty()) {
            Reserve(Count() + source.Count());
            for (const auto& object : source.m_objects)
                Append(copy(*object));
            return;
        }
        // Only the objects need room: the numbers and the map are the
        // source's, or are built again at their full size.
        m_objects.reserve(source.m_objects.size());
        // Into an empty collection the copies come in the source's order
        // with the source's IDs: the source's numbering and map are taken
        // over (the map is shared until either collection changes it) when
        // they answer for every copy as a new map would, that is when every
        // copy came out with the ID its source is mapped under (checked as
        // each copy is made, while it is at hand).
        bool sameIDs = true;
        try {
            for (size_t i = 0; i < source.m_objects.size(); ++i) {
                m_objects.push_back(copy(*source.m_objects[i]));
                if (SchemaObjectKind<T>::ID(*m_objects.back()) != source.m_mappedIDs[i])
                    sameIDs = false;
            }
        } catch (...) {
            // The copies made so far stay, numbered and mapped.
            RebuildIDMap();
            throw;
        }
        if (!sameIDs) {
            RebuildIDMap();
            return;
        }
        m_sequences = source.m_sequences;
        m_mappedIDs = source.m_mappedIDs;
        m_sequenceOfID = source.m_sequenceOfID;
        m_nextSequence = source.m_nextSequence;
        m_lngDuplicateIDs = source.m_lngDuplicateIDs;
        m_blnDense = source.m_blnDense;
        m_lngSparseLookups = 0;
    }

    // Makes this collection hold as many objects as the source. Surplus
    // objects at the end are cleared and released; the objects at the
    // positions both hold stay where they are and are refilled in place by
    // refill(own object, source object), since one of them may be running one
    // of its own operations when the document is put back; missing positions
    // get new objects made by copy(source object).
    template <typename Refill, typename MakeCopy>
    void RefillFrom(const CSchemaObjectList& source, Refill&& refill, MakeCopy&& copy)
    {
        RefillFrom(source, refill, copy, [](int32_t) {});
    }

    // The same, calling afterEach(position) once each position holds its object.
    template <typename Refill, typename MakeCopy, typename AfterEach>
    void RefillFrom(const CSchemaObjectList& source, Refill&& refill, MakeCopy&& copy, AfterEach&& afterEach)
    {
        // The map stays when the same number of objects came out with the
        // IDs they are mapped under; any other refill maps them anew.
        struct RefillScope {
            const CSchemaObjectList& list;
            bool sameShape = true;
            explicit RefillScope(const CSchemaObjectList& owner) : list(owner) { list.m_blnRefilling = true; }
            ~RefillScope()
            {
                list.m_blnRefilling = false;
                if (!sameShape || !list.IsIDMapInStep())
                    list.RebuildIDMap();
            }
        } scope(*this);
        const size_t wanted = source.m_objects.size();
        while (m_objects.size() > wanted) {
            scope.sameShape = false;
            m_objects.back()->Clear();
            m_objects.pop_back();
            m_sequences.pop_back();
            m_mappedIDs.pop_back();
        }
        const size_t kept = m_objects.size();
        for (size_t i = 0; i < wanted; ++i) {
            if (i < kept) {
                refill(*m_objects[i], *source.m_objects[i]);
            } else {
                scope.sameShape = false;
                m_objects.push_back(copy(*source.m_objects[i]));
                m_sequences.push_back(m_nextSequence++);
                m_mappedIDs.push_back(SchemaObjectKind<T>::ID(*m_objects.back()));
            }
            afterEach(int32_t(i + 1));
        }
    }

private:
    // Maps the ID to the sequence number unless another object holds it
    // already (counted as a duplicate then). One probe: the entry is found or
    // made with the number.
    void MapFirst(int32_t id, uint32_t sequence) const
    {
        if (!m_sequenceOfID.InsertNew(id, sequence))
            ++m_lngDuplicateIDs;
    }

    int32_t IDOf(int32_t index) const { return SchemaObjectKind<T>::ID(*m_objects[size_t(index - 1)]); }

    int32_t ScanForID(int32_t id) const
    {
        for (size_t i = 0; i < m_objects.size(); ++i) {
            if (SchemaObjectKind<T>::ID(*m_objects[i]) == id)
                return int32_t(i + 1);
        }
        return 0;
    }

    // The position of the object holding a sequence number: direct while the
    // numbers are consecutive, by search once an object was taken out from
    // between others. IndexFromID numbers the objects anew after as many
    // searches as there are objects, so a lookup costs a constant on average.
    int32_t PositionOfSequence(uint32_t sequence) const
    {
        if (m_sequences.empty())
            return 0;
        if (m_blnDense) {
            const uint32_t offset = sequence - m_sequences.front();
            return offset < m_sequences.size() ? int32_t(offset + 1) : 0;
        }
        const auto found = std::lower_bound(m_sequences.begin(), m_sequences.end(), sequence);
        if (found == m_sequences.end() || *found != sequence)
            return 0;
        return int32_t(found - m_sequences.begin()) + 1;
    }

    // True when the map already answers for every object: every object
    // still has the ID it is mapped under. The map always holds exactly what
    // mapping m_mappedIDs in order gives (every step that changes the map
    // changes both), so no entry needs looking up.
    bool IsIDMapInStep() const
    {
        if (m_mappedIDs.size() != m_objects.size())
            return false;
        for (size_t i = 0; i < m_objects.size(); ++i) {
            if (SchemaObjectKind<T>::ID(*m_objects[i]) != m_mappedIDs[i])
                return false;
        }
        return true;
    }

    // Numbers the objects 1 to the count and maps each ID to its first object.
    void RebuildIDMap() const
    {
        m_sequenceOfID.Release();
        m_sequenceOfID.Reserve(m_objects.size());
        m_lngDuplicateIDs = 0;
        m_sequences.resize(m_objects.size());
        m_mappedIDs.resize(m_objects.size());
        for (size_t i = 0; i < m_objects.size(); ++i) {
            m_sequences[i] = uint32_t(i + 1);
            m_mappedIDs[i] = SchemaObjectKind<T>::ID(*m_objects[i]);
            MapFirst(m_mappedIDs[i], m_sequences[i]);
        }
        m_nextSequence = uint32_t(m_objects.size() + 1);
        m_blnDense = true;
        m_lngSparseLookups = 0;
    }

    std::vector<std::unique_ptr<T>> m_objects;
    // One sequence number per position, rising with the position; an object
    // keeps its number while others are removed before it.
    mutable std::vector<uint32_t> m_sequences;
    // One ID per position: the ID the object there is mapped under. The map
    // is what mapping these in order gives; an object found with another ID
    // (a refill gave it one) has the map built again.
    mutable std::vector<int32_t> m_mappedIDs;
    // Object ID to the sequence number of the first object with that ID.
    // (Shared with the collection of a copy of the document until either changes.)
    mutable SchemaObjectIDMap m_sequenceOfID;
    mutable uint32_t m_nextSequence = 1;
    // Objects whose ID another object held first when they were mapped.
    mutable size_t m_lngDuplicateIDs = 0;
    // The sequence numbers are consecutive: a position is found by subtraction.
    mutable bool m_blnDense = true;
    mutable size_t m_lngSparseLookups = 0;
    mutable bool m_blnRefilling = false;
};
