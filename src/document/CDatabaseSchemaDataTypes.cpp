// Data type names of columns: naming-convention data types, physical storage
// types and user-defined types; a type's rename carried into the columns and
// data-type items as one unit; the column editor's data type list.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CDatabaseSchemaLookups.h"
#include "CNamingConvention.h"
#include "CObjectNameMap.h"
#include "CTable.h"
#include "CType.h"
#include "IDataTypeListTarget.h"
#include "modDataTypes.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <memory>

bool CDatabaseSchema::IsValidDatatype(QString& dataType)
{
    try {
        // A reserved object item ("Table", "View" ...) is no column data
        // type, and the convention finds none for its name.
        const CNamingConvention* convention = m_clsNamingConvention.get();
        if (const udtNamingConventionItem* item = convention ? convention->FindDataTypeItem(dataType) : nullptr) {
            dataType = item->strType;
            return true;
        }
        return IsDuplicateTypeName(dataType, 0, true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsValidDatatype"));
        return false;
    }
}

// True when checkPhysical and the name is a storage type, or when a type
// with another ID bears the name (letter case ignored).
bool CDatabaseSchema::IsDuplicateTypeName(const QString& name, int32_t typeID, bool checkPhysical)
{
    try {
        if (checkPhysical && CType::IsValidPhysicalStorageType(name))
            return true;
        if (!name.isEmpty())
            return DocumentLookups::TypeNames(*this).IsCarriedByAnotherID(name, typeID);
        for (const CType* type : m_clsTypes) {
            if (type->lngTypeID() != typeID && type->strTypeName().isEmpty())
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateTypeName"));
        return false;
    }
}

QString CDatabaseSchema::GetDataTypePhysicalStorageType(const QString& dataType)
{
    try {
        // Only a user-defined type stands for another storage type.
        if (!IsDuplicateTypeName(dataType, 0, false))
            return dataType;
        const CType* type = GetTypeFromName(dataType);
        return type ? type->udtTypeProperties().strPhysicalStorageType : dataType;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetDataTypePhysicalStorageType"));
        return dataType;
    }
}

// A type was renamed: every column and naming-convention data-type item
// whose data type is the old name (letter case ignored) takes the new
// one, as one unit: when a column's propagation refuses, the document is
// put back as before and the answer is false. An empty old name renames
// nothing.
bool CDatabaseSchema::ProcessTypeNameChange(const QString& oldName, const QString& newName)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        // No column or item took the empty name from a type.
        if (oldName.isEmpty())
            return true;
        // One unit: a column whose propagation refuses (its own dialog has
        // said why) puts the whole document back as before the rename.
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        bool accepted = true;
        for (int32_t t = 1; t <= lngTableCount() && accepted; ++t) {
            CTable* table = clsTable(t);
            const int32_t columnCount = table->lngColumnCount();
            for (int32_t c = 1; c <= columnCount && accepted; ++c) {
                const CColumn* column = table->clsColumn(c);
                if (!column || !IsSameText(column->strDataType(), oldName, 1))
                    continue;
                udtColumnProperties record = column->udtColumnProperties();
                record.strDataType = newName;
                accepted = table->UpdateColumn(record.strColumnName, record, false);
            }
        }
        CNamingConvention* convention = m_clsNamingConvention.get();
        for (int32_t i = 1; accepted && convention && i <= convention->lngNamingConventionItemsCount(); ++i) {
            udtNamingConventionItem item = convention->udtNamingConventionItems(i);
            if (convention->IsReservedItemName(item.strType) || !IsSameText(item.strType, oldName, 1))
                continue;
            item.strType = newName;
            convention->UpdateNamingConventionItem(item, i);
        }
        RestoreDatabaseSchema(snapshot.get(), !accepted, true, true, false);
        return accepted;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTypeNameChange"));
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

namespace {

// Passes every call on to the list it wraps, noting how many entries were
// added and whether one was selected.
class WatchedDataTypeList : public IDataTypeListTarget {
public:
    explicit WatchedDataTypeList(IDataTypeListTarget& target) : m_target(target) {}
    void BeginUpdate() override { m_target.BeginUpdate(); }
    void EndUpdate() override { m_target.EndUpdate(); }
    void Clear() override
    {
        m_target.Clear();
        entries = 0;
        selected = false;
    }
    void AddEntry(const QString& text, int32_t itemData) override
    {
        m_target.AddEntry(text, itemData);
        ++entries;
    }
    void Select(int32_t entryIndex) override
    {
        m_target.Select(entryIndex);
        selected = true;
    }

    int32_t entries = 0;
    bool selected = false;

private:
    IDataTypeListTarget& m_target;
};

} // namespace

void CDatabaseSchema::LoadComboBoxWithDataTypes(IDataTypeListTarget* target, const QString& dataType,
                                                const QString& prefix)
{
    try {
        if (!target)
            return;
        // One freeze over both parts, released on every way out.
        target->BeginUpdate();
        const auto freeze = qScopeGuard([target] {
            try {
                target->EndUpdate();
            } catch (...) {
                ReportFailure(QStringLiteral("CDatabaseSchema::LoadComboBoxWithDataTypes"));
            }
        });
        WatchedDataTypeList list(*target);
        if (m_clsNamingConvention)
            m_clsNamingConvention->LoadComboBoxWithDataTypes(&list, dataType, prefix);
        else
            list.Clear();
        int32_t done = 0;
        for (const CType* type : m_clsTypes) {
            list.AddEntry(type->strTypeName() + QStringLiteral(" - User Type"), type->lngTypeID());
            if (!list.selected && IsSameText(type->strTypeName(), dataType, 1))
                list.Select(list.entries - 1);
            CatchUp(++done, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadComboBoxWithDataTypes"));
    }
}
