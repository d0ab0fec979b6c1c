// The schema-wide name index: building, sorting, adding, deleting and duplicate-name checks.
#include "CDatabaseSchemaNameLookup.h"

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaKinds.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <cmath>
#include <utility>

namespace {

// Ordinal comparison: UTF-16 code units one by one, case counts, a text that
// begins a longer one sorts first.
bool SortsBefore(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// True when both entries hold the same ID and names.
bool IsSameEntry(const udtNameObject& first, const udtNameObject& second)
{
    return first.lngSchemaObjectID == second.lngSchemaObjectID
           && first.strSchemaObjectName == second.strSchemaObjectName
           && first.strSecondaryName == second.strSecondaryName;
}

} // namespace

CDatabaseSchemaNameLookup::CDatabaseSchemaNameLookup()
{
    Clear();
}

CDatabaseSchemaNameLookup::~CDatabaseSchemaNameLookup()
{
    Clear();
}

void CDatabaseSchemaNameLookup::Clear()
{
    m_udtNameObjects.assign(1, udtNameObject());
    m_blnSorted = true;
    m_positionOfID.clear();
    m_names.Clear();
}

void CDatabaseSchemaNameLookup::CopyNameLookup(const CDatabaseSchemaNameLookup& other)
{
    try {
        const int32_t count = other.lngObjectNameCount();
        m_udtNameObjects.assign(size_t(count) + 1, udtNameObject());
        for (int32_t i = 1; i <= count; ++i)
            m_udtNameObjects[size_t(i)] = other.GetNameObject(i);
        m_blnSorted = true;
        RebuildMaps();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::CopyNameLookup"));
    }
}

int32_t CDatabaseSchemaNameLookup::lngObjectNameCount() const
{
    return int32_t(m_udtNameObjects.size()) - 1;
}

udtNameObject CDatabaseSchemaNameLookup::GetNameObject(int32_t position) const
{
    try {
        if (!IsSubscriptInRange(position, 0, lngObjectNameCount(),
                                QStringLiteral("CDatabaseSchemaNameLookup::udtNameObject::Get")))
            return udtNameObject();
        EnsureSorted();
        return m_udtNameObjects[size_t(position)];
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::udtNameObject::Get"));
        return udtNameObject();
    }
}

void CDatabaseSchemaNameLookup::BuildNameLookup(CDatabaseSchema& document)
{
    try {
        // The maps always answer as RebuildMaps would from the entries held.
        // With every ID held once, only the IDs whose names changed, and the
        // IDs no longer held, need telling to the name map; the IDs' places
        // are refiled when an entry moved. Entries are written in the
        // document's order, whatever order the held ones stood in.
        if (m_udtNameObjects.empty())
            m_udtNameObjects.resize(1);
        const bool heldOnce = m_positionOfID.size() == qsizetype(lngObjectNameCount());
        std::vector<udtNameObject> previous;
        previous.swap(m_udtNameObjects);
        m_udtNameObjects.reserve(previous.size());
        m_udtNameObjects.emplace_back();
        // The positions whose entry differs from the one held there.
        std::vector<int32_t> changed;
        // Kind by kind in the order of the document's list of kinds, each in
        // collection order; reading by position gives the sorted order.
        SchemaObjectKinds::ForEach([&](auto kind) {
            if constexpr (InNameIndex<decltype(kind)>) {
                for (const auto* object : kind.Objects(document)) {
                    const size_t position = m_udtNameObjects.size();
                    m_udtNameObjects.push_back(kind.NameEntry(*object));
                    if (position >= previous.size() || !IsSameEntry(previous[position], m_udtNameObjects.back()))
                        changed.push_back(int32_t(position));
                    CatchUpAtMostEvery(int32_t(position), 25);
                }
            }
        });
        m_blnSorted = lngObjectNameCount() < 2;
        if (!heldOnce) {
            RebuildMaps();
            return;
        }
        const size_t count = m_udtNameObjects.size();
        if (changed.empty() && count == previous.size())
            return;
        // The places of the IDs held now; the first entry of an ID answers.
        QHash<int32_t, int32_t> positionOfID;
        positionOfID.reserve(qsizetype(count));
        for (size_t i = 1; i < count; ++i)
            positionOfID.insert(m_udtNameObjects[i].lngSchemaObjectID, int32_t(i));
        // IDs that left: those held at a changed position or past the end.
        auto forgetIfGone = [&](int32_t id) {
            if (!positionOfID.contains(id))
                m_names.Remove(id);
        };
        for (const int32_t position : changed) {
            if (size_t(position) < previous.size())
                forgetIfGone(previous[size_t(position)].lngSchemaObjectID);
        }
        for (size_t i = count; i < previous.size(); ++i)
            forgetIfGone(previous[i].lngSchemaObjectID);
        // IDs whose first entry now carries other names than it carried.
        for (const int32_t position : changed) {
            const udtNameObject& entry = m_udtNameObjects[size_t(position)];
            if (positionOfID.value(entry.lngSchemaObjectID) != position)
                continue;
            const int32_t heldAt = m_positionOfID.value(entry.lngSchemaObjectID, 0);
            if (heldAt > 0 && size_t(heldAt) < previous.size()) {
                const udtNameObject& held = previous[size_t(heldAt)];
                if (held.strSchemaObjectName == entry.strSchemaObjectName
                    && held.strSecondaryName == entry.strSecondaryName)
                    continue;
            }
            m_names.Set(entry.lngSchemaObjectID, entry.strSchemaObjectName, entry.strSecondaryName);
        }
        m_positionOfID.swap(positionOfID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::BuildNameLookup"));
        // Entries written before the failure: the maps follow them.
        try {
            if (m_udtNameObjects.empty())
                m_udtNameObjects.resize(1);
            m_blnSorted = lngObjectNameCount() < 2;
            RebuildMaps();
        } catch (...) {
        }
    }
}

void CDatabaseSchemaNameLookup::SortNameLookup()
{
    try {
        QuickSortNameLookup(1, lngObjectNameCount());
        m_blnSorted = true;
        m_positionOfID.clear();
        for (int32_t i = lngObjectNameCount(); i >= 1; --i)
            m_positionOfID.insert(m_udtNameObjects[size_t(i)].lngSchemaObjectID, i);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::SortNameLookup"));
    }
}

void CDatabaseSchemaNameLookup::EnsureSorted() const
{
    if (m_blnSorted)
        return;
    const_cast<CDatabaseSchemaNameLookup*>(this)->SortNameLookup();
}

void CDatabaseSchemaNameLookup::QuickSortNameLookup(int32_t first, int32_t last) const
{
    if (lngObjectNameCount() < 2)
        return;
    int32_t low = first;
    int32_t high = last;
    // The middle position, an exact half rounded to the even neighbour.
    const int32_t middle = int32_t(std::nearbyint((double(first) + double(last)) / 2.0));
    const QString key = m_udtNameObjects[size_t(middle)].strSchemaObjectName;
    while (low <= high) {
        while (SortsBefore(m_udtNameObjects[size_t(low)].strSchemaObjectName, key) && low < last)
            ++low;
        while (SortsBefore(key, m_udtNameObjects[size_t(high)].strSchemaObjectName) && high > first)
            --high;
        if (low <= high) {
            std::swap(m_udtNameObjects[size_t(low)], m_udtNameObjects[size_t(high)]);
            ++low;
            --high;
        }
    }
    if (first < high)
        QuickSortNameLookup(first, high);
    if (low < last)
        QuickSortNameLookup(low, last);
}

void CDatabaseSchemaNameLookup::RebuildMaps()
{
    m_positionOfID.clear();
    m_names.Clear();
    for (int32_t i = 1; i <= lngObjectNameCount(); ++i) {
        const udtNameObject& entry = m_udtNameObjects[size_t(i)];
        // The first entry of an ID answers for it, as a scan would find it.
        if (m_positionOfID.contains(entry.lngSchemaObjectID))
            continue;
        m_positionOfID.insert(entry.lngSchemaObjectID, i);
        m_names.Set(entry.lngSchemaObjectID, entry.strSchemaObjectName, entry.strSecondaryName);
    }
}

bool CDatabaseSchemaNameLookup::AddToNameLookup(int32_t objectID, const QString& name,
                                                const QString& secondName)
{
    try {
        if (objectID <= 0)
            return false;
        const auto found = m_positionOfID.constFind(objectID);
        if (found != m_positionOfID.constEnd()) {
            udtNameObject& entry = m_udtNameObjects[size_t(found.value())];
            entry.strSchemaObjectName = name;
            entry.strSecondaryName = secondName;
        } else {
            m_udtNameObjects.push_back(udtNameObject{objectID, name, secondName});
            m_positionOfID.insert(objectID, lngObjectNameCount());
        }
        m_names.Set(objectID, name, secondName);
        m_blnSorted = lngObjectNameCount() < 2;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::AddToNameLookup"));
        return false;
    }
}

void CDatabaseSchemaNameLookup::DeleteNameLookupObject(int32_t objectID)
{
    try {
        const auto found = m_positionOfID.find(objectID);
        if (found == m_positionOfID.end())
            return;
        // The last entry takes the freed place; the order comes back when the
        // entries are next read by position.
        const int32_t position = found.value();
        m_positionOfID.erase(found);
        m_names.Remove(objectID);
        const int32_t last = lngObjectNameCount();
        if (position != last) {
            m_udtNameObjects[size_t(position)] = std::move(m_udtNameObjects[size_t(last)]);
            m_positionOfID.insert(m_udtNameObjects[size_t(position)].lngSchemaObjectID, position);
            m_blnSorted = false;
        }
        m_udtNameObjects.pop_back();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::DeleteNameLookupObject"));
    }
}

bool CDatabaseSchemaNameLookup::IsDuplicateObjectName(const QString& name, int32_t objectID) const
{
    try {
        return m_names.IsCarriedByAnotherID(name, objectID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::IsDuplicateObjectName"));
        return false;
    }
}

int32_t CDatabaseSchemaNameLookup::FirstNumberToTry(const QString& family, int32_t objectID) const
{
    try {
        return m_names.FirstNumberToTry(family, objectID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::FirstNumberToTry"));
        return 1;
    }
}

void CDatabaseSchemaNameLookup::NoteNumberTaken(const QString& family, int32_t number, const QString& fullName)
{
    try {
        m_names.NoteNumberTaken(family, number, fullName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::NoteNumberTaken"));
    }
}
