#include "CUniqueConstraint.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "IKeyEditors.h"
#include "modApplicationSettings.h"
#include "modKeyUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <memory>

using keyutil::CRLF;
using keyutil::NamePattern;

namespace {

const QString kUniqueConstraint = QStringLiteral("UniqueConstraint");
constexpr int32_t kMaximumNameLength = keyutil::MaximumNameLength;

} // namespace

// ---- model ---------------------------------------------------------------

CUniqueConstraint::CUniqueConstraint()
{
    Clear();
    m_blnDirty = true;
}

CUniqueConstraint::~CUniqueConstraint()
{
    Clear();
}

void CUniqueConstraint::Clear()
{
    try {
        m_udtColumns.assign(1, ::udtUniqueConstraintColumn());
        m_dbsParent = nullptr;
        m_udtProperties.blnUseCustomName = blnGlobalUseCustomNames();
        m_udtProperties.enuIndexType = 1;
        m_udtProperties.strRootName.clear();
        m_blnBeingEdited = false;
        m_blnUpdatingName = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::Clear"));
    }
}

void CUniqueConstraint::CopyUniqueConstraint(const CUniqueConstraint* source, CDatabaseSchema* document)
{
    try {
        if (!source)
            return;
        m_dbsParent = document;
        m_lngUniqueConstraintID = source->m_lngUniqueConstraintID;
        m_lngParentTableID = source->m_lngParentTableID;
        m_udtProperties = source->m_udtProperties;
        m_udtColumns = source->m_udtColumns;
        if (m_udtColumns.empty())
            m_udtColumns.resize(1);
        m_blnBeingEdited = source->m_blnBeingEdited;
        m_blnDirty = source->m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::CopyUniqueConstraint"));
    }
}

void CUniqueConstraint::SetDatabaseSchema(CDatabaseSchema* document, int32_t id, bool useCustomNameDefault)
{
    try {
        m_dbsParent = document;
        m_lngUniqueConstraintID = id;
        if (useCustomNameDefault && document)
            m_udtProperties.blnUseCustomName = document->blnSchemaUseCustomNames();
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SetDatabaseSchema"));
    }
}

::udtUniqueConstraintProperties CUniqueConstraint::udtUniqueConstraintProperties() const
{
    return m_udtProperties;
}

void CUniqueConstraint::setUdtUniqueConstraintProperties(const ::udtUniqueConstraintProperties& properties)
{
    try {
        const ::udtUniqueConstraintProperties old = m_udtProperties;
        if (!SetIndexType(properties.enuIndexType, true, false))
            return;
        ::udtUniqueConstraintProperties scrubbed = ScrubProperties(properties);
        // Store the type the switch left (a code other than 0 means non-clustered).
        scrubbed.enuIndexType = m_udtProperties.enuIndexType;
        m_udtProperties = scrubbed;
        const bool nameChanged =
            keyutil::NamePartsDiffer(old.blnUseCustomName, old.strRootName, old.udtNamingItem,
                                     m_udtProperties.blnUseCustomName, m_udtProperties.strRootName,
                                     m_udtProperties.udtNamingItem);
        if (nameChanged && m_dbsParent) {
            m_dbsParent->ProcessUniqueConstraintNameChange(this, old.strRootName);
            UpdateUniqueConstraintName(false);
        }
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::udtUniqueConstraintProperties::Let"));
    }
}

::udtUniqueConstraintProperties CUniqueConstraint::ScrubProperties(
    const ::udtUniqueConstraintProperties& properties) const
{
    ::udtUniqueConstraintProperties copy = properties;
    try {
        keyutil::ScrubNamingItem(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr, kUniqueConstraint,
                                 copy.blnUseCustomName && !m_udtProperties.blnUseCustomName, copy.udtNamingItem);
        copy.strRootName = CleanString(copy.strRootName, NamePattern);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::ScrubProperties"));
    }
    return copy;
}

::udtUniqueConstraintColumn CUniqueConstraint::udtUniqueConstraintColumn(int32_t index) const
{
    try {
        if (index < 0 || index > lngColumnCount())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        return m_udtColumns[size_t(index)];
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::udtUniqueConstraintColumn::Get"));
        return ::udtUniqueConstraintColumn();
    }
}

int32_t CUniqueConstraint::lngColumnCount() const
{
    return int32_t(m_udtColumns.size()) - 1;
}

bool CUniqueConstraint::blnDirty() const { return m_blnDirty; }
void CUniqueConstraint::setBlnDirty(bool value) { m_blnDirty = value; }
bool CUniqueConstraint::blnBeingEdited() const { return m_blnBeingEdited; }
void CUniqueConstraint::setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
int32_t CUniqueConstraint::lngUniqueConstraintID() const { return m_lngUniqueConstraintID; }
int32_t CUniqueConstraint::lngParentTableID() const { return m_lngParentTableID; }

CDatabaseSchema* CUniqueConstraint::dbsParent() const
{
    return m_dbsParent;
}

CTable* CUniqueConstraint::tblParentTable() const
{
    try {
        if (!m_dbsParent)
            return nullptr;
        const int32_t index = m_dbsParent->GetTableIndexFromID(m_lngParentTableID);
        return index > 0 ? m_dbsParent->clsTable(index) : nullptr;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CUniqueConstraint::tblParentTable::Get(") + RootNameForLog()
                                    + QStringLiteral(").  "));
        return nullptr;
    }
}

bool CUniqueConstraint::SetParentTable(int32_t tableID)
{
    try {
        if (tableID == m_lngParentTableID)
            return true;
        if (!m_dbsParent || m_dbsParent->GetTableIndexFromID(tableID) <= 0)
            return false;
        m_lngParentTableID = tableID;
        m_udtColumns.assign(1, ::udtUniqueConstraintColumn());
        UpdateUniqueConstraintName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SetParentTable"));
        return false;
    }
}

bool CUniqueConstraint::HasValidParentTable() const
{
    try {
        if (m_lngParentTableID <= 0 || !m_dbsParent)
            return false;
        for (int32_t i = 1; i <= m_dbsParent->lngTableCount(); ++i) {
            CTable* table = m_dbsParent->clsTable(i);
            if (table && table->lngTableID() == m_lngParentTableID)
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::HasValidParentTable"));
        return false;
    }
}

bool CUniqueConstraint::IsTableColumnReferenced(int32_t tableID, const QString& columnName,
                                                int32_t& position) const
{
    try {
        position = 0;
        if (tableID != m_lngParentTableID)
            return false;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            if (IsSameText(m_udtColumns[size_t(i)].strColumnName, columnName, 1)) {
                position = i;
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::IsTableColumnReferenced"));
        return false;
    }
}

// ---- names and index type ---------------------------------------------

QString CUniqueConstraint::strUniqueConstraintName() const
{
    udtNamingConventionItem item = m_udtProperties.udtNamingItem;
    return BuildUniqueConstraintName(m_udtProperties.strRootName, m_udtProperties.blnUseCustomName, item);
}

QString CUniqueConstraint::BuildUniqueConstraintName(const QString& rootName, bool useCustomName,
                                                     udtNamingConventionItem& namingItem) const
{
    try {
        QString fullName;
        if (!keyutil::BuildConstraintName(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr,
                                          kUniqueConstraint, rootName, useCustomName, namingItem, 1, fullName))
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::BuildUniqueConstraintName"));
        return rootName;
    }
}

QString CUniqueConstraint::PrefixInUse(bool useCustomName, const udtNamingConventionItem& namingItem) const
{
    return keyutil::PrefixInUse(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr, kUniqueConstraint,
                                useCustomName, namingItem);
}

bool CUniqueConstraint::IsValidUniqueConstraintRootName(const QString& rootName, bool useCustomName,
                                                        const udtNamingConventionItem& namingItem) const
{
    try {
        if (rootName.isEmpty())
            return false;
        udtNamingConventionItem item = namingItem;
        const QString fullName = BuildUniqueConstraintName(rootName, useCustomName, item);
        if (fullName.size() > kMaximumNameLength)
            return false;
        if (rootName.at(0).isDigit() && PrefixInUse(useCustomName, namingItem).isEmpty())
            return false;
        if (!IsSameText(rootName, CleanString(rootName, NamePattern), 0))
            return false;
        if (!m_dbsParent || m_dbsParent->IsDuplicateObjectName(fullName, m_lngUniqueConstraintID))
            return false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::IsValidUniqueConstraintRootName"));
        return false;
    }
}

QString CUniqueConstraint::RepairInvalidUniqueConstraintRootName(const QString& rootName, bool useCustomName,
                                                                 const udtNamingConventionItem& namingItem) const
{
    QString result = rootName;
    try {
        if (IsValidUniqueConstraintRootName(rootName, useCustomName, namingItem))
            return rootName;
        result = keyutil::CleanRootName(result, PrefixInUse(useCustomName, namingItem).isEmpty());
        result = LimitUniqueConstraintRootNameLength(result, useCustomName, namingItem);
        result = RepairDuplicateUniqueConstraintRootName(result, useCustomName, namingItem);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::RepairInvalidUniqueConstraintRootName"));
    }
    return result;
}

QString CUniqueConstraint::LimitUniqueConstraintRootNameLength(const QString& rootName, bool useCustomName,
                                                               const udtNamingConventionItem& namingItem) const
{
    try {
        QString result;
        if (!keyutil::LimitRootNameLength(rootName, FullNameOf(useCustomName, namingItem), result))
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::LimitUniqueConstraintRootNameLength"));
        return rootName;
    }
}

QString CUniqueConstraint::RepairDuplicateUniqueConstraintRootName(const QString& rootName, bool useCustomName,
                                                                   const udtNamingConventionItem& namingItem) const
{
    try {
        if (!m_dbsParent)
            return rootName;
        QString result;
        const auto isTaken = [this](const QString& fullName) {
            return m_dbsParent->IsDuplicateObjectName(fullName, m_lngUniqueConstraintID);
        };
        if (!keyutil::RepairDuplicateRootName(rootName, FullNameOf(useCustomName, namingItem), isTaken, result))
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::RepairDuplicateUniqueConstraintRootName"));
        return rootName;
    }
}

std::function<QString(const QString&)> CUniqueConstraint::FullNameOf(bool useCustomName,
                                                                    const udtNamingConventionItem& namingItem) const
{
    return [this, useCustomName, namingItem](const QString& rootName) {
        udtNamingConventionItem item = namingItem;
        return BuildUniqueConstraintName(rootName, useCustomName, item);
    };
}

QString CUniqueConstraint::BuildUniqueConstraintRootName() const
{
    QString result;
    try {
        if (!HasValidParentTable())
            return QString();
        CTable* table = tblParentTable();
        if (!table)
            return QString();
        result = table->strTableName();
        for (int32_t i = 1; i <= lngColumnCount(); ++i)
            result += QStringLiteral("_") + m_udtColumns[size_t(i)].strColumnName;
        result = LimitUniqueConstraintRootNameLength(result, m_udtProperties.blnUseCustomName,
                                                     m_udtProperties.udtNamingItem);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::BuildUniqueConstraintRootName"));
    }
    return result;
}

void CUniqueConstraint::UpdateUniqueConstraintName(bool force)
{
    if (m_blnUpdatingName)
        return;
    m_blnUpdatingName = true;
    try {
        const ::udtUniqueConstraintProperties old = m_udtProperties;
        if (m_udtProperties.blnUseCustomName) {
            if (!m_blnBeingEdited || force) {
                m_udtProperties.strRootName =
                    RepairInvalidUniqueConstraintRootName(old.strRootName, true, old.udtNamingItem);
                if (m_dbsParent)
                    m_dbsParent->AddToNameLookup(m_lngUniqueConstraintID, strUniqueConstraintName(), QString());
            }
        } else if (HasValidParentTable()) {
            const QString defaultRoot = BuildUniqueConstraintRootName();
            if (!IsSameText(defaultRoot, old.strRootName, 0) || force) {
                m_udtProperties.strRootName =
                    RepairInvalidUniqueConstraintRootName(defaultRoot, false, old.udtNamingItem);
                if (m_dbsParent)
                    m_dbsParent->AddToNameLookup(m_lngUniqueConstraintID, strUniqueConstraintName(), QString());
            }
        }
        if (!IsSameText(m_udtProperties.strRootName, old.strRootName, 0) && m_dbsParent)
            m_dbsParent->ProcessUniqueConstraintNameChange(this, old.strRootName);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::UpdateUniqueConstraintName"));
    }
    m_blnUpdatingName = false;
}

bool CUniqueConstraint::SetIndexType(int32_t indexType, bool confirm, bool rebuildName)
{
    bool result = false;
    try {
        if (indexType == m_udtProperties.enuIndexType)
            return true;
        if (!m_dbsParent)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        if (indexType == 0) {
            m_udtProperties.enuIndexType = 0;
            // The constraint being made clustered is the one the demotion
            // leaves alone, also when no editor has it open.
            const bool wasBeingEdited = m_blnBeingEdited;
            m_blnBeingEdited = true;
            const bool demoted =
                m_dbsParent->MakeTableIndexesNonClustered(m_lngParentTableID, confirm, true, false, false, true);
            m_blnBeingEdited = wasBeingEdited;
            if (demoted) {
                result = true;
                m_blnDirty = true;
            } else {
                m_udtProperties.enuIndexType = 1;
            }
        } else {
            m_udtProperties.enuIndexType = 1;
            if (m_dbsParent->IsNonClusteredIndexCountAboveMaximum(m_lngParentTableID, true,
                                                                  QStringLiteral("Action Canceled."))) {
                m_udtProperties.enuIndexType = 0;
            } else {
                result = true;
                m_blnDirty = true;
            }
        }
        if (rebuildName)
            UpdateUniqueConstraintName(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SetIndexType"));
        return false;
    }
    return result;
}

// ---- document element and SQL -------------------------------------------

bool CUniqueConstraint::LoadUniqueConstraintFromXMLNode(const pugi::xml_node& element)
{
    try {
        if (!LoadUniqueConstraintAttributes(element))
            return false;
        if (!LoadUniqueConstraintProperties(element))
            return false;
        m_blnDirty = false;
        UpdateUniqueConstraintName(false);
        return true;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintFromXMLNode(")
                                    + strUniqueConstraintName() + QStringLiteral(").  "));
        return false;
    }
}

bool CUniqueConstraint::LoadUniqueConstraintAttributes(const pugi::xml_node& element)
{
    try {
        if (!m_dbsParent)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        m_udtProperties.strRootName =
            GetAttribute(element, QStringLiteral("strRootName"), m_udtProperties.strRootName, true);
        const QString tableRootName = GetAttribute(element, QStringLiteral("strParentTableRootName"), QString(), true);
        CTable* table = m_dbsParent->GetTableFromName(tableRootName, false, 0);
        if (!table) {
            WriteLog(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintAttributes( ") + strUniqueConstraintName()
                         + QStringLiteral(" ).  ") + CRLF + QStringLiteral("TABLE Not Found: ") + tableRootName + CRLF
                         + QStringLiteral("Unique Constraint will be dropped."),
                     true);
            return false;
        }
        m_lngParentTableID = table->lngTableID();
        ::udtUniqueConstraintProperties work = m_udtProperties;
        if (!LoadUniqueConstraintName(element, work))
            return false;
        work.enuIndexType = 1;
        const QString indexType = GetAttribute(element, QStringLiteral("strIndexType"), QStringLiteral("Clustered"), true);
        if (IsSameText(indexType, QStringLiteral("Clustered"), 1)) {
            SetIndexType(0, false, true);
            work.enuIndexType = m_udtProperties.enuIndexType;
        }
        setUdtUniqueConstraintProperties(work);
        return true;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintAttributes(")
                                    + strUniqueConstraintName() + QStringLiteral(" ).  "));
        return false;
    }
}

bool CUniqueConstraint::LoadUniqueConstraintName(const pugi::xml_node& element,
                                                 ::udtUniqueConstraintProperties& properties)
{
    try {
        bool useCustomName = false;
        if (!keyutil::ReadFlagAttribute(element, QStringLiteral("blnUseCustomName"),
                                        blnGlobalUseCustomNames() ? QStringLiteral("True") : QStringLiteral("False"),
                                        useCustomName))
            RaiseError(13, QStringLiteral("Type mismatch"));
        properties.blnUseCustomName = useCustomName;
        if (useCustomName) {
            properties.udtNamingItem.strType = kUniqueConstraint;
            properties.udtNamingItem.strPrefix = GetAttribute(element, QStringLiteral("strPrefix"), QString(), false);
            properties.udtNamingItem.strSuffix = GetAttribute(element, QStringLiteral("strSuffix"), QString(), false);
        }
        properties.strRootName = GetAttribute(element, QStringLiteral("strRootName"), m_udtProperties.strRootName, true);
        return true;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintName(")
                                    + strUniqueConstraintName() + QStringLiteral(" ).  "));
        return false;
    }
}

bool CUniqueConstraint::LoadUniqueConstraintProperties(const pugi::xml_node& element)
{
    bool result = true;
    try {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNamed(child, QStringLiteral("Columns"))) {
                result = LoadAllColumns(child);
            } else {
                keyutil::ReportUnknownNode(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintFromXMLNode"), strUniqueConstraintName(), child);
            }
            if (!result)
                break;
        }
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintProperties(")
                                    + strUniqueConstraintName() + QStringLiteral(").  "));
    }
    return result;
}

bool CUniqueConstraint::LoadAllColumns(const pugi::xml_node& columnsElement)
{
    bool result = true;
    try {
        for (pugi::xml_node child = columnsElement.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNamed(child, QStringLiteral("Column"))) {
                QString message;
                if (!CanIAddAnotherColumn(message)) {
                    WriteLog(QStringLiteral("CUniqueConstraint::LoadAllColumns( ") + strUniqueConstraintName()
                                 + QStringLiteral(" ).") + CRLF + CRLF + QStringLiteral("Error.  ") + message + CRLF
                                 + QStringLiteral("The rest of this Unique Constraints columns will not be loaded."),
                             true);
                    break;
                }
                result = LoadColumn(child);
            } else {
                keyutil::ReportUnknownNode(QStringLiteral("CUniqueConstraint::LoadAllColumns"), strUniqueConstraintName(), child);
            }
            if (!result)
                break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::LoadAllColumns"));
    }
    return result;
}

bool CUniqueConstraint::LoadColumn(const pugi::xml_node& columnElement)
{
    bool result = false;
    try {
        const QString columnName = GetAttribute(columnElement, QStringLiteral("strColumnName"), QString(), true);
        CTable* table = tblParentTable();
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        const int32_t position = table->IsColumnInTable(columnName);
        const QString head = QStringLiteral("CUniqueConstraint::LoadColumn(") + m_udtProperties.strRootName;
        if (position == 0) {
            WriteLog(head + QStringLiteral(").  Error.") + CRLF + QStringLiteral("Table: ") + table->strTableName() + CRLF
                         + QStringLiteral("Column not found: ") + columnName + CRLF
                         + QStringLiteral("Unique Constraint will be dropped."),
                     true);
            return false;
        }
        int32_t place = 0;
        if (IsTableColumnReferenced(m_lngParentTableID, columnName, place)) {
            WriteLog(head + QStringLiteral("). Error.") + CRLF + QStringLiteral("Table: ") + table->strTableName() + CRLF
                         + QStringLiteral("Column already loaded: ") + columnName + CRLF
                         + QStringLiteral("Column will be dropped."),
                     true);
            return true;
        }
        const QString dataType = table->clsColumn(position)->strDataType();
        QString message;
        if (!IsValidUniqueConstraintColumnDatatype(dataType, message)) {
            WriteLog(head + QStringLiteral("). Error.") + CRLF + QStringLiteral("Table: ") + table->strTableName() + CRLF
                         + message + CRLF + QStringLiteral("Unique Constraint will be dropped."),
                     true);
            return false;
        }
        ::udtUniqueConstraintColumn column;
        column.strColumnName = columnName;
        column.strDataType = dataType;
        m_udtColumns.push_back(column);
        result = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::LoadColumn"));
    }
    return result;
}

void CUniqueConstraint::SaveUniqueConstraint(XMLDocument& document, pugi::xml_node container, const QString& indent)
{
    try {
        const QString level1 = indent + QStringLiteral("\t");
        AppendText(container, level1 + CRLF);
        AppendCommentNode(container, strUniqueConstraintName(), level1);
        pugi::xml_node element = AppendNode(container, QStringLiteral("UniqueConstraint"), QString(), level1, true);
        if (!element)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        SaveUniqueConstraintAttributes(element);
        SaveAllColumns(document, element, level1);
        AppendText(element, level1 + CRLF);
        AppendText(element, level1);
        m_blnDirty = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SaveUniqueConstraint"));
    }
}

void CUniqueConstraint::SaveUniqueConstraintAttributes(pugi::xml_node element)
{
    try {
        CTable* table = tblParentTable();
        SetAttribute(element, QStringLiteral("strParentTableRootName"), table ? table->strRootName() : QString());
        if (m_udtProperties.blnUseCustomName) {
            SetAttribute(element, QStringLiteral("blnUseCustomName"), QStringLiteral("True"));
            SetAttribute(element, QStringLiteral("strPrefix"), m_udtProperties.udtNamingItem.strPrefix);
            SetAttribute(element, QStringLiteral("strSuffix"), m_udtProperties.udtNamingItem.strSuffix);
        }
        SetAttribute(element, QStringLiteral("strRootName"), m_udtProperties.strRootName);
        SetAttribute(element, QStringLiteral("strIndexType"),
                     m_udtProperties.enuIndexType == 1 ? QStringLiteral("NonClustered") : QStringLiteral("Clustered"));
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SaveUniqueConstraintAttributes"));
    }
}

void CUniqueConstraint::SaveAllColumns(XMLDocument& /*document*/, pugi::xml_node element, const QString& indent)
{
    try {
        const QString level2 = indent + QStringLiteral("\t");
        const QString level3 = level2 + QStringLiteral("\t");
        AppendText(element, level2 + CRLF);
        pugi::xml_node columns = AppendNode(element, QStringLiteral("Columns"), QString(), level2, true);
        if (!columns)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        AppendText(columns, level3 + CRLF);
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            pugi::xml_node column = AppendNode(columns, QStringLiteral("Column"), QString(), level3, false);
            SetAttribute(column, QStringLiteral("strColumnName"), m_udtColumns[size_t(i)].strColumnName);
        }
        AppendText(columns, level2 + CRLF);
        AppendText(columns, level2);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SaveAllColumns"));
    }
}

QString CUniqueConstraint::GenerateSQL() const
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        QStringList names;
        for (int32_t i = 1; i <= lngColumnCount(); ++i)
            names.append(m_udtColumns[size_t(i)].strColumnName);
        return QStringLiteral("ALTER TABLE ") + table->strTableNameWithOwner() + QStringLiteral(" ADD CONSTRAINT ")
               + strUniqueConstraintName() + CRLF + QStringLiteral("UNIQUE ")
               + (m_udtProperties.enuIndexType == 0 ? QStringLiteral("CLUSTERED") : QStringLiteral("NONCLUSTERED"))
               + QStringLiteral("( ") + names.join(QStringLiteral(", ")) + QStringLiteral(" )");
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::GenerateSQL"));
        return QString();
    }
}

// ---- editing and reverse engineering ------------------------------------

bool CUniqueConstraint::AddUniqueConstraint(int32_t tableID, bool& changed)
{
    bool result = false;
    m_blnBeingEdited = true;
    try {
        if (!m_dbsParent)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        if (tableID <= 0) {
            m_lngParentTableID = 0;
        } else {
            const int32_t index = m_dbsParent->GetTableIndexFromID(tableID);
            if (index > 0) {
                m_lngParentTableID = tableID;
                m_udtProperties.strRootName = m_dbsParent->clsTable(index)->strTableName();
            }
        }
        m_udtProperties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        result = RunEditor(true, changed) == 1;
        if (result)
            m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::AddUniqueConstraint"));
        result = false;
    }
    m_blnBeingEdited = false;
    return result;
}

int32_t CUniqueConstraint::RunEditor(bool add, bool& changed)
{
    changed = false;
    try {
        IKeyDialogFactory* factory = KeyDialogFactory();
        // Destroying the editor unloads it, also when a step fails.
        std::unique_ptr<IUniqueConstraintEditor> editor = factory ? factory->NewUniqueConstraintEditor() : nullptr;
        if (!editor)
            return 2;
        editor->SetFormValues(add, m_dbsParent, m_lngUniqueConstraintID);
        editor->Show();
        keyutil::LetPendingEventsRun();
        changed = editor->blnDirty();
        return editor->GetResult();
    } catch (...) {
        ReportFailure(add ? QStringLiteral("CUniqueConstraint::AddUniqueConstraint")
                          : QStringLiteral("CUniqueConstraint::EditUniqueConstraint"));
        return 2;
    }
}

bool CUniqueConstraint::EditUniqueConstraint(bool& changed)
{
    bool result = false;
    m_blnBeingEdited = true;
    try {
        result = RunEditor(false, changed) == 1;
        if (result)
            m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::EditUniqueConstraint"));
        result = false;
    }
    m_blnBeingEdited = false;
    return result;
}

bool CUniqueConstraint::AddUniqueConstraintSilently(int32_t tableID)
{
    bool result = false;
    m_blnBeingEdited = true;
    try {
        if (!m_dbsParent)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        const int32_t index = m_dbsParent->GetTableIndexFromID(tableID);
        if (index > 0) {
            CTable* table = m_dbsParent->clsTable(index);
            m_lngParentTableID = tableID;
            m_udtProperties.strRootName = table->strTableName();
            m_udtProperties.enuIndexType = 1;
            m_udtProperties.blnUseCustomName = false;
            const int32_t columnCount = table->lngColumnCount();
            for (int32_t i = 1; i <= columnCount; ++i) {
                QString message;
                CColumn* column = table->clsColumn(i);
                if (column && CanIAddAnotherColumn(message)
                    && IsValidUniqueConstraintColumnDatatype(column->strDataType(), message))
                    AddColumn(m_lngParentTableID, column->strColumnName());
            }
            UpdateUniqueConstraintName(false);
            result = lngColumnCount() > 0;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::AddUniqueConstraintSilently"));
        result = false;
    }
    m_blnBeingEdited = false;
    return result;
}

bool CUniqueConstraint::ReverseEngineerUniqueConstraint(int32_t tableID, ::udtUniqueConstraintProperties& properties,
                                                        std::vector<::udtUniqueConstraintColumn>& columns)
{
    bool result = false;
    m_blnBeingEdited = true;
    const QString catalogName = properties.strRootName;
    QString errorText;
    try {
        if (!m_dbsParent)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        int32_t index = 0;
        if (!m_dbsParent->IsValidTableID(tableID, index)) {
            errorText = QStringLiteral("Table ID not found: ") + QString::number(tableID);
        } else {
            m_lngParentTableID = tableID;
            properties.blnUseCustomName = true;
            if (ReverseEngineerUniqueConstraintColumns(columns, errorText)) {
                setUdtUniqueConstraintProperties(properties);
                result = true;
            }
        }
        if (!errorText.isEmpty())
            keyutil::ReportReverseEngineeringErrors(QStringLiteral("CUniqueConstraint::ReverseEngineerUniqueConstraint"),
                                                    catalogName, errorText);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::ReverseEngineerUniqueConstraint"));
        result = false;
    }
    m_blnBeingEdited = false;
    // A catalog name gets the same repair as a typed one once the operation is over.
    if (result)
        UpdateUniqueConstraintName(false);
    return result;
}

bool CUniqueConstraint::ReverseEngineerUniqueConstraintColumns(std::vector<::udtUniqueConstraintColumn>& columns,
                                                               QString& errorText)
{
    bool result = false;
    try {
        const int32_t upper = int32_t(columns.size()) - 1;
        if (upper <= 0) {
            errorText += QStringLiteral(" - No columns found.") + CRLF;
            return false;
        }
        for (int32_t i = 1; i <= upper; ++i) {
            result = ReverseEngineerUniqueConstraintColumn(columns[size_t(i)], errorText);
            if (!result)
                break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::ReverseEngineerUniqueConstraintColumns"));
        result = false;
    }
    return result;
}

bool CUniqueConstraint::ReverseEngineerUniqueConstraintColumn(::udtUniqueConstraintColumn& column, QString& errorText)
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        column.lngColumnIndex = table->IsColumnInTable(column.strColumnName);
        if (column.lngColumnIndex > 0) {
            column.strDataType = table->clsColumn(column.lngColumnIndex)->strDataType();
            m_udtColumns.push_back(column);
            return true;
        }
        errorText += QStringLiteral(" - Column not found: ") + table->strTableName() + QStringLiteral(".")
                     + column.strColumnName + CRLF;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::ReverseEngineerUniqueConstraintColumn"));
        return false;
    }
}

// ---- column maintenance ---------------------------------------------------

void CUniqueConstraint::ProcessColumnOrderChange()
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            return;
        const int32_t count = lngColumnCount();
        const int32_t tableCount = table->lngColumnCount();
        // The table position of each entry: an exact name first, else the
        // column that matches ignoring case (the entry then takes its case);
        // 0 when the table lacks the column.
        std::vector<int32_t> target(size_t(count) + 1, 0);
        std::vector<QString> tableNames(size_t(tableCount) + 1);
        for (int32_t p = 1; p <= tableCount; ++p)
            tableNames[size_t(p)] = table->clsColumn(p)->udtColumnProperties().strColumnName;
        for (int32_t i = 1; i <= count; ++i) {
            const QString& name = m_udtColumns[size_t(i)].strColumnName;
            for (int32_t p = 1; p <= tableCount && target[size_t(i)] == 0; ++p)
                if (IsSameText(tableNames[size_t(p)], name, 0))
                    target[size_t(i)] = p;
            if (target[size_t(i)] == 0)
                target[size_t(i)] = table->IsColumnInTable(name);
        }
        std::vector<::udtUniqueConstraintColumn> ordered(1);
        std::vector<bool> used(size_t(count) + 1, false);
        for (int32_t p = 1; p <= tableCount; ++p) {
            for (int32_t i = 1; i <= count; ++i) {
                if (target[size_t(i)] != p)
                    continue;
                if (!used[size_t(i)]) {
                    ::udtUniqueConstraintColumn entry = m_udtColumns[size_t(i)];
                    entry.strColumnName = tableNames[size_t(p)];
                    entry.lngColumnIndex = p;
                    ordered.push_back(entry);
                }
                // A column standing twice is taken once.
                for (int32_t j = i; j <= count; ++j)
                    if (target[size_t(j)] == p)
                        used[size_t(j)] = true;
                break;
            }
        }
        for (int32_t i = 1; i <= count; ++i)
            if (target[size_t(i)] == 0)
                ordered.push_back(m_udtColumns[size_t(i)]);
        m_udtColumns = ordered;
        UpdateUniqueConstraintName(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::ProcessColumnOrderChange"));
    }
}

bool CUniqueConstraint::SubstituteColumn(int32_t tableID, int32_t replacedPosition, int32_t substitutePosition)
{
    try {
        CTable* table = tblParentTable();
        if (!table || tableID != table->lngTableID())
            return true;
        CColumn* replaced = table->clsColumn(replacedPosition);
        CColumn* substitute = table->clsColumn(substitutePosition);
        if (!replaced || !substitute)
            RaiseError(9, QStringLiteral("Subscript out of range"));
        const QString replacedName = replaced->strColumnName();
        const QString substituteName = substitute->strColumnName();
        int32_t replacedPlace = 0;
        int32_t substitutePlace = 0;
        for (int32_t i = 1; i <= lngColumnCount() && (replacedPlace == 0 || substitutePlace == 0); ++i) {
            const QString& name = m_udtColumns[size_t(i)].strColumnName;
            if (replacedPlace == 0 && IsSameText(name, replacedName, 1))
                replacedPlace = i;
            else if (substitutePlace == 0 && IsSameText(name, substituteName, 1))
                substitutePlace = i;
        }
        if (substitutePlace > 0) {
            if (replacedPlace > 0)
                DeleteColumn(tableID, m_udtColumns[size_t(replacedPlace)].strColumnName);
            return true;
        }
        if (replacedPlace > 0) {
            m_udtColumns[size_t(replacedPlace)].strColumnName = substituteName;
            m_udtColumns[size_t(replacedPlace)].strDataType = substitute->strDataType();
            m_blnDirty = true;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SubstituteColumn"));
        return false;
    }
}

bool CUniqueConstraint::DeleteColumn(int32_t tableID, const QString& columnName)
{
    try {
        int32_t place = 0;
        if (!IsTableColumnReferenced(tableID, columnName, place))
            return true;
        CTable* table = tblParentTable();
        const int32_t position = table ? table->IsColumnInTable(columnName) : 0;
        CDatabaseSchema* document = m_dbsParent;
        const int32_t id = m_lngUniqueConstraintID;
        // The document may put itself back from a snapshot: nothing of this
        // object is touched after a refusal.
        if (!document || !document->ProcessDeletedUniqueConstraintColumn(id, position))
            return false;
        // The resolution may have deleted this constraint with its last column.
        int32_t index = 0;
        if (!document->IsValidUniqueConstraintID(id, index) || document->clsUniqueConstraint(index) != this)
            return true;
        if (!IsTableColumnReferenced(tableID, columnName, place))
            return true;
        if (lngColumnCount() == 1 && !m_blnBeingEdited)
            return document->DeleteUniqueConstraint(id, false, true);
        m_udtColumns.erase(m_udtColumns.begin() + place);
        UpdateUniqueConstraintName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::DeleteColumn"));
        return false;
    }
}

bool CUniqueConstraint::AddColumn(int32_t tableID, const QString& columnName)
{
    try {
        if (tableID != m_lngParentTableID)
            return false;
        QString message;
        if (!CanIAddAnotherColumn(message)) {
            WriteLog(QStringLiteral("CUniqueConstraint::AddColumn().") + CRLF + message, true);
            return false;
        }
        CTable* table = tblParentTable();
        const int32_t position = table ? table->IsColumnInTable(columnName) : 0;
        if (position == 0)
            return false;
        CColumn* column = table->clsColumn(position);
        if (!IsValidUniqueConstraintColumnDatatype(column->strDataType(), message)) {
            WriteLog(QStringLiteral("CUniqueConstraint::AddColumn().") + CRLF + message, true);
            return false;
        }
        // The document may put itself back from a snapshot: nothing of this
        // object is touched after a refusal.
        CDatabaseSchema* document = m_dbsParent;
        const int32_t id = m_lngUniqueConstraintID;
        if (!document->ProcessNewUniqueConstraintColumnReferences(id, position))
            return false;
        int32_t index = 0;
        if (!document->IsValidUniqueConstraintID(id, index) || document->clsUniqueConstraint(index) != this)
            return false;
        int32_t place = 0;
        if (IsTableColumnReferenced(tableID, columnName, place))
            return true;
        // The resolution may have changed the table: take the column again.
        table = tblParentTable();
        column = table ? table->clsColumn(table->IsColumnInTable(columnName)) : nullptr;
        if (!column)
            return false;
        ::udtUniqueConstraintColumn entry;
        entry.strColumnName = column->strColumnName();
        entry.strDataType = column->strDataType();
        entry.lngColumnIndex = lngColumnCount() + 1;
        m_udtColumns.push_back(entry);
        m_blnDirty = true;
        ProcessColumnOrderChange();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::AddColumn"));
        return false;
    }
}

bool CUniqueConstraint::CanIAddAnotherColumn(QString& message) const
{
    message.clear();
    if (lngColumnCount() >= MaximumColumns) {
        message = QStringLiteral("A Unique Constraint can contain a maximum of ") + QString::number(MaximumColumns)
                  + QStringLiteral(" columns.");
        return false;
    }
    return true;
}

bool CUniqueConstraint::IsValidUniqueConstraintColumnDatatype(const QString& dataType, QString& message)
{
    message.clear();
    for (const QString& refused : {QStringLiteral("NTEXT"), QStringLiteral("TEXT"), QStringLiteral("IMAGE")}) {
        if (IsSameText(dataType, refused, 1)) {
            message = QStringLiteral("A Unique Constraint column cannot consist of the ntext, text or image data types.");
            return false;
        }
    }
    return true;
}

bool CUniqueConstraint::UpdateColumnDataTypeByTableID(int32_t tableID, const QString& columnName,
                                                      const QString& dataType)
{
    try {
        if (tableID != m_lngParentTableID)
            return false;
        QString message;
        if (!IsValidUniqueConstraintColumnDatatype(dataType, message)) {
            WriteLog(QStringLiteral("CUniqueConstraint::UpdateColumnDataTypeByTableID(") + strUniqueConstraintName()
                         + QStringLiteral(").") + CRLF + message,
                     true);
            return false;
        }
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            if (IsSameText(m_udtColumns[size_t(i)].strColumnName, columnName, 1)) {
                m_udtColumns[size_t(i)].strDataType = dataType.trimmed();
                m_blnDirty = true;
                break;
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::UpdateColumnDataTypeByTableID"));
        return false;
    }
}

bool CUniqueConstraint::UpdateColumnName(int32_t tableID, const QString& oldName, const QString& newName)
{
    try {
        if (tableID != m_lngParentTableID)
            return false;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            if (IsSameText(m_udtColumns[size_t(i)].strColumnName, oldName, 1)) {
                m_udtColumns[size_t(i)].strColumnName = newName.trimmed();
                break;
            }
        }
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::UpdateColumnName"));
        return false;
    }
}

// ---- paste --------------------------------------------------------------------

bool CUniqueConstraint::PasteUniqueConstraint(const CUniqueConstraint* source, CDatabaseSchema* document,
                                              int32_t tableID)
{
    try {
        if (!source || !document || tableID <= 0)
            return false;
        const int32_t tableIndex = document->GetTableIndexFromID(tableID);
        if (tableIndex <= 0)
            return false;
        CTable* table = document->clsTable(tableIndex);
        // Every column must exist in the target table with a permitted type;
        // each entry takes the target column's name, position and type.
        std::vector<::udtUniqueConstraintColumn> columns(1);
        for (int32_t i = 1; i <= source->lngColumnCount(); ++i) {
            const ::udtUniqueConstraintColumn& sourceColumn = source->m_udtColumns[size_t(i)];
            const int32_t position = table->IsColumnInTable(sourceColumn.strColumnName);
            QString problem;
            QString message;
            if (position == 0)
                problem = QStringLiteral("Column not found: ") + sourceColumn.strColumnName;
            else if (!IsValidUniqueConstraintColumnDatatype(table->clsColumn(position)->strDataType(), message))
                problem = message;
            if (!problem.isEmpty()) {
                WriteLog(QStringLiteral("CUniqueConstraint::PasteUniqueConstraint(") + source->m_udtProperties.strRootName
                             + QStringLiteral(").  Error.") + CRLF + QStringLiteral("Table: ") + table->strTableName()
                             + CRLF + problem + CRLF + QStringLiteral("Unique Constraint will be dropped."),
                         true);
                return false;
            }
            ::udtUniqueConstraintColumn entry;
            entry.strColumnName = table->clsColumn(position)->strColumnName();
            entry.lngColumnIndex = position;
            entry.strDataType = table->clsColumn(position)->strDataType();
            columns.push_back(entry);
        }
        // A clustered source stays clustered only on a table without a
        // clustered structure; this constraint is still non-clustered here.
        const bool tableHasClustered = document->AreReferencesClustered(tableID, true, true, true);
        SetDatabaseSchema(document, document->lngNewSchemaObjectIndex(), true);
        m_lngParentTableID = tableID;
        m_udtProperties = source->m_udtProperties;
        if (m_udtProperties.enuIndexType == 0 && tableHasClustered)
            m_udtProperties.enuIndexType = 1;
        m_udtColumns = columns;
        m_blnDirty = true;
        m_blnBeingEdited = false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::PasteUniqueConstraint"));
        return false;
    }
}

QString CUniqueConstraint::RootNameForLog() const
{
    return m_udtProperties.strRootName;
}
