#pragma once
// The collection the document keeps for each kind of schema object: the
// objects it owns in creation order, read by 1-based position, and found by
// object ID through a hash from ID to position.
//
// The hash is kept in step by Append and rebuilt after every step that moves
// or removes objects (RemoveAt, Move, Swap, RefillFrom). An object's ID is set
// before it is appended; an object that takes another ID while the collection
// holds it is found again once a look-up meets its old entry (the hash is then
// rebuilt from the objects).
//
// Iteration (range-for) yields the objects (T*) in order. It reads the live
// count and the object at each step, so a loop whose body adds or removes
// objects reads what is there then (as a 1-based loop up to the live count
// does) and never touches a released object.

#include <QHash>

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
        if (m_blnStale)
            RebuildIDMap();
        const auto found = m_positionOfID.constFind(id);
        if (found == m_positionOfID.constEnd())
            return 0;
        if (IDOf(found.value()) == id)
            return found.value() + 1;
        // The object there took another ID: the hash is built again from
        // the objects and asked again.
        RebuildIDMap();
        return int32_t(m_positionOfID.value(id, -1) + 1);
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
        m_objects.push_back(std::move(object));
        if (!m_blnStale && !m_positionOfID.contains(id))
            m_positionOfID.insert(id, int32_t(m_objects.size() - 1));
        return Count();
    }

    // Removes the object at a position and hands it to the caller; the later
    // objects move up one position. Null for a position outside the count.
    std::unique_ptr<T> RemoveAt(int32_t index)
    {
        if (index < 1 || index > Count())
            return nullptr;
        const auto at = m_objects.begin() + std::ptrdiff_t(index - 1);
        std::unique_ptr<T> removed = std::move(*at);
        m_objects.erase(at);
        m_blnStale = true;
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
        m_blnStale = true;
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
        std::swap(m_objects[size_t(first - 1)], m_objects[size_t(second - 1)]);
        m_blnStale = true;
        return true;
    }

    // Has every object clear itself, in order, then releases them all.
    void Clear()
    {
        for (size_t i = 0; i < m_objects.size(); ++i) {
            if (m_objects[i])
                m_objects[i]->Clear();
        }
        m_objects.clear();
        m_positionOfID.clear();
        m_blnStale = false;
    }

    // Makes room for a count of objects in all, appended one by one. A count
    // at or below what there is room for already changes nothing.
    void Reserve(int32_t count)
    {
        if (count <= 0)
            return;
        m_objects.reserve(size_t(count));
        m_positionOfID.reserve(count);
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
    // The hash is built at the first look-up after.
    template <typename MakeCopy>
    void AppendCopiesOf(const CSchemaObjectList& source, MakeCopy&& copy)
    {
        m_blnStale = true;
        m_objects.reserve(m_objects.size() + source.m_objects.size());
        const auto& from = source.m_objects;
        for (size_t i = 0; i < from.size(); ++i) {
            m_objects.push_back(copy(*from[i]));
        }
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
    // While it runs, look-ups walk the objects; the hash stays when every
    // position kept its object and its ID, and is built again otherwise.
    template <typename Refill, typename MakeCopy, typename AfterEach>
    void RefillFrom(const CSchemaObjectList& source, Refill&& refill, MakeCopy&& copy, AfterEach&& afterEach)
    {
        struct RefillScope {
            const CSchemaObjectList& list;
            bool sameIDs = true;
            explicit RefillScope(const CSchemaObjectList& owner) : list(owner) { list.m_blnRefilling = true; }
            ~RefillScope()
            {
                list.m_blnRefilling = false;
                if (!sameIDs)
                    list.m_blnStale = true;
            }
        } scope(*this);
        const size_t wanted = source.m_objects.size();
        while (m_objects.size() > wanted) {
            scope.sameIDs = false;
            m_objects.back()->Clear();
            m_objects.pop_back();
        }
        const size_t kept = m_objects.size();
        for (size_t i = 0; i < wanted; ++i) {
            if (i < kept) {
                // A refill that fails leaves the hash to be built again.
                const int32_t id = SchemaObjectKind<T>::ID(*m_objects[i]);
                const bool sameSoFar = std::exchange(scope.sameIDs, false);
                refill(*m_objects[i], *source.m_objects[i]);
                scope.sameIDs = sameSoFar && SchemaObjectKind<T>::ID(*m_objects[i]) == id;
            } else {
                scope.sameIDs = false;
                m_objects.push_back(copy(*source.m_objects[i]));
            }
            afterEach(int32_t(i + 1));
        }
    }

private:
    int32_t IDOf(int32_t at) const { return SchemaObjectKind<T>::ID(*m_objects[size_t(at)]); }

    int32_t ScanForID(int32_t id) const
    {
        for (size_t i = 0; i < m_objects.size(); ++i) {
            if (SchemaObjectKind<T>::ID(*m_objects[i]) == id)
                return int32_t(i + 1);
        }
        return 0;
    }

    // Maps each ID to the position (0-based) of its first object.
    void RebuildIDMap() const
    {
        m_positionOfID.clear();
        m_positionOfID.reserve(qsizetype(m_objects.size()));
        for (size_t i = 0; i < m_objects.size(); ++i) {
            const int32_t id = SchemaObjectKind<T>::ID(*m_objects[i]);
            if (!m_positionOfID.contains(id))
                m_positionOfID.insert(id, int32_t(i));
        }
        m_blnStale = false;
    }

    std::vector<std::unique_ptr<T>> m_objects;
    // Object ID to the 0-based position of the first object with that ID;
    // built again from the objects at the next look-up once m_blnStale is set.
    mutable QHash<int32_t, int32_t> m_positionOfID;
    mutable bool m_blnStale = false;
    mutable bool m_blnRefilling = false;
};
