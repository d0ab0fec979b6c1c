#include "CDatabaseSchemaNameLookup.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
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
}

void CDatabaseSchemaNameLookup::CopyNameLookup(const CDatabaseSchemaNameLookup& other)
{
    try {
        const int32_t count = other.lngObjectNameCount();
        m_udtNameObjects.assign(size_t(count) + 1, udtNameObject());
        for (int32_t i = 1; i <= count; ++i)
            m_udtNameObjects[size_t(i)] = other.GetNameObject(i);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::CopyNameLookup"));
    }
}

int32_t CDatabaseSchemaNameLookup::lngObjectNameCount() const
{
    return int32_t(m_udtNameObjects.size()) - 1;
}

udtNameObject CDatabaseSchemaNameLookup::GetNameObject(int32_t lngPosition) const
{
    try {
        if (lngPosition < 0 || lngPosition > lngObjectNameCount())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        return m_udtNameObjects[size_t(lngPosition)];
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::udtNameObject::Get"));
        return udtNameObject();
    }
}

void CDatabaseSchemaNameLookup::BuildNameLookup(CDatabaseSchema& dbsSchema)
{
    try {
        const int32_t total =
            dbsSchema.lngForeignKeyCount() + dbsSchema.lngTableCount() + dbsSchema.lngUniqueConstraintCount();
        m_udtNameObjects.assign(1, udtNameObject());
        m_udtNameObjects.reserve(size_t(total) + 1);
        auto append = [this](int32_t id, const QString& name, const QString& secondName) {
            m_udtNameObjects.push_back(udtNameObject{id, name, secondName});
            CatchUp(lngObjectNameCount(), 25);
        };
        // Kind by kind (foreign keys, tables, unique constraints), each in
        // collection order; the sort below gives the final order.
        for (int32_t i = 1; i <= dbsSchema.lngForeignKeyCount(); ++i) {
            CForeignKey* key = dbsSchema.clsForeignKey(i);
            append(key->lngForeignKeyID(), key->strForeignKeyName(), QString());
        }
        for (int32_t i = 1; i <= dbsSchema.lngTableCount(); ++i) {
            CTable* table = dbsSchema.clsTable(i);
            append(table->lngTableID(), table->strTableName(), table->strTablePrimaryKeyName());
        }
        for (int32_t i = 1; i <= dbsSchema.lngUniqueConstraintCount(); ++i) {
            CUniqueConstraint* constraint = dbsSchema.clsUniqueConstraint(i);
            append(constraint->lngUniqueConstraintID(), constraint->strUniqueConstraintName(), QString());
        }
        SortNameLookup();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::BuildNameLookup"));
    }
}

void CDatabaseSchemaNameLookup::SortNameLookup()
{
    try {
        QuickSortNameLookup(1, lngObjectNameCount());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::SortNameLookup"));
    }
}

void CDatabaseSchemaNameLookup::QuickSortNameLookup(int32_t lngFirst, int32_t lngLast)
{
    if (lngObjectNameCount() < 2)
        return;
    int32_t low = lngFirst;
    int32_t high = lngLast;
    // The middle position, an exact half rounded to the even neighbour.
    const int32_t middle = int32_t(std::nearbyint((double(lngFirst) + double(lngLast)) / 2.0));
    const QString key = m_udtNameObjects[size_t(middle)].strSchemaObjectName;
    while (low <= high) {
        while (SortsBefore(m_udtNameObjects[size_t(low)].strSchemaObjectName, key) && low < lngLast)
            ++low;
        while (SortsBefore(key, m_udtNameObjects[size_t(high)].strSchemaObjectName) && high > lngFirst)
            --high;
        if (low <= high) {
            std::swap(m_udtNameObjects[size_t(low)], m_udtNameObjects[size_t(high)]);
            ++low;
            --high;
        }
    }
    if (lngFirst < high)
        QuickSortNameLookup(lngFirst, high);
    if (low < lngLast)
        QuickSortNameLookup(low, lngLast);
}

bool CDatabaseSchemaNameLookup::AddToNameLookup(int32_t lngObjectID, const QString& strName,
                                                const QString& strSecondName)
{
    try {
        if (lngObjectID <= 0)
            return false;
        bool found = false;
        for (int32_t i = 1; i <= lngObjectNameCount(); ++i) {
            udtNameObject& entry = m_udtNameObjects[size_t(i)];
            if (entry.lngSchemaObjectID == lngObjectID) {
                entry.strSchemaObjectName = strName;
                entry.strSecondaryName = strSecondName;
                found = true;
                break;
            }
        }
        if (!found) {
            udtNameObject entry;
            entry.lngSchemaObjectID = lngObjectID;
            entry.strSchemaObjectName = strName;
            entry.strSecondaryName = strSecondName;
            m_udtNameObjects.insert(m_udtNameObjects.begin() + 1, entry);
        }
        SortNameLookup();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::AddToNameLookup"));
        return false;
    }
}

void CDatabaseSchemaNameLookup::DeleteNameLookupObject(int32_t lngObjectID)
{
    try {
        for (int32_t i = 1; i <= lngObjectNameCount(); ++i) {
            if (m_udtNameObjects[size_t(i)].lngSchemaObjectID == lngObjectID) {
                m_udtNameObjects.erase(m_udtNameObjects.begin() + i);
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::DeleteNameLookupObject"));
    }
}

bool CDatabaseSchemaNameLookup::IsDuplicateObjectName(const QString& strName, int32_t lngObjectID) const
{
    try {
        const int32_t count = lngObjectNameCount();
        const bool downwards = !strName.isEmpty() && strName.at(0).unicode() > 0x5A;
        for (int32_t step = 0; step < count; ++step) {
            const int32_t i = downwards ? count - step : step + 1;
            const udtNameObject& entry = m_udtNameObjects[size_t(i)];
            if (entry.lngSchemaObjectID == lngObjectID)
                continue;
            if (IsSameText(entry.strSchemaObjectName, strName, 1) || IsSameText(entry.strSecondaryName, strName, 1))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaNameLookup::IsDuplicateObjectName"));
        return false;
    }
}
