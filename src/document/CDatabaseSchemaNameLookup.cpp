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
        // The maps always answer as RebuildMaps would from the entries held;
        // with every ID held once, the same entries in the same order give
        // the same maps (a restore of an unchanged document). The entries
        // are written over the ones held, position by position, so an
        // unchanged document allocates nothing.
        if (m_udtNameObjects.empty())
            m_udtNameObjects.resize(1);
        const size_t heldCount = m_udtNameObjects.size();
        bool sameEntries = m_positionOfID.size() == qsizetype(lngObjectNameCount());
        size_t position = 1;
        // Kind by kind in the order of the document's list of kinds, each in
        // collection order; reading by position gives the sorted order.
        SchemaObjectKinds::ForEach([&](auto kind) {
            if constexpr (InNameIndex<decltype(kind)>) {
                for (const auto* object : kind.Objects(document)) {
                    udtNameObject entry = kind.NameEntry(*object);
                    if (position < heldCount) {
                        udtNameObject& held = m_udtNameObjects[position];
                        if (!IsSameEntry(held, entry)) {
                            sameEntries = false;
                            held = std::move(entry);
                        }
                    } else {
                        sameEntries = false;
                        m_udtNameObjects.push_back(std::move(entry));
                    }
                    CatchUp(int32_t(position), 25);
                    ++position;
                }
            }
        });
        if (position < heldCount) {
            sameEntries = false;
            m_udtNameObjects.resize(position);
        }
        m_blnSorted = lngObjectNameCount() < 2;
        if (!sameEntries)
            RebuildMaps();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::BuildNameLookup"));
        // Entries written before the failure: the maps follow them.
        try {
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
