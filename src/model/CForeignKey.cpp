#include "CForeignKey.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CForeignKeyDrawing.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "IKeyEditors.h"
#include "enuSchemaObjectType.h"
#include "modApplicationSettings.h"
#include "modKeyUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <algorithm>

using keyutil::CRLF;
using keyutil::NamePattern;

const QString CForeignKey::PrimaryKeyConstraint = QStringLiteral("PrimaryKeyConstraint");

namespace {

const QString kForeignKeyConstraint = QStringLiteral("ForeignKeyConstraint");
constexpr int32_t kMaximumNameLength = keyutil::MaximumNameLength;

[[noreturn]] void RaiseObjectNotSet()
{
    RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
}

// Reads a flag attribute; a text that is no flag fails the caller.
bool ReadFlag(const pugi::xml_node& element, const QString& name, const QString& defaultText)
{
    bool value = false;
    if (!keyutil::ReadFlagAttribute(element, name, defaultText, value))
        RaiseError(13, QStringLiteral("Type mismatch"));
    return value;
}

} // namespace

// ---- model ---------------------------------------------------------------

CForeignKey::CForeignKey()
{
    Clear();
    m_blnDirty = true;
}

CForeignKey::~CForeignKey()
{
    Clear();
}

void CForeignKey::Clear()
{
    try {
        m_lngParentTableID = 0;
        m_lngChildTableID = 0;
        m_lngConstraintID = 0;
        m_udtColumns.assign(1, ::udtForeignKeyColumn());
        if (m_clsForeignKeyDrawing) {
            m_clsForeignKeyDrawing->Clear();
            m_clsForeignKeyDrawing.reset();
        }
        m_udtProperties.blnDeleteCascade = false;
        m_udtProperties.blnUpdateCascade = false;
        m_udtProperties.blnUseCustomName = false;
        m_udtProperties.lngReferenceCount = 0;
        m_udtProperties.strRootName.clear();
        m_blnUpdatingName = false;
        m_strLastParentTableRootName.clear();
        m_strLastConstraintRootName.clear();
        m_blnDirty = false;
        m_dbsParent = nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::Clear"));
    }
}

void CForeignKey::CopyForeignKey(const CForeignKey* source, CDatabaseSchema* document)
{
    try {
        if (!source)
            RaiseObjectNotSet();
        SetDatabaseSchema(document, source->m_lngForeignKeyID, true);
        m_lngParentTableID = source->m_lngParentTableID;
        m_lngChildTableID = source->m_lngChildTableID;
        m_lngConstraintID = source->m_lngConstraintID;
        m_udtProperties = source->m_udtProperties;
        m_udtColumns = source->m_udtColumns;
        if (m_udtColumns.empty())
            m_udtColumns.resize(1);
        if (m_clsForeignKeyDrawing && source->m_clsForeignKeyDrawing)
            m_clsForeignKeyDrawing->Copy(source->m_clsForeignKeyDrawing.get(), document, m_lngForeignKeyID);
        m_blnBeingEdited = source->m_blnBeingEdited;
        m_blnDirty = source->m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::CopyForeignKey"));
    }
}

void CForeignKey::SetDatabaseSchema(CDatabaseSchema* document, int32_t id, bool useCustomNameDefault)
{
    try {
        m_dbsParent = document;
        m_lngForeignKeyID = id;
        if (!m_clsForeignKeyDrawing)
            m_clsForeignKeyDrawing = std::make_unique<CForeignKeyDrawing>();
        m_clsForeignKeyDrawing->Initialize(document, id);
        if (useCustomNameDefault && document)
            m_udtProperties.blnUseCustomName = document->blnSchemaUseCustomNames();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SetDatabaseSchema"));
    }
}

::udtForeignKeyProperties CForeignKey::udtForeignKeyProperties() const
{
    return m_udtProperties;
}

void CForeignKey::setUdtForeignKeyProperties(const ::udtForeignKeyProperties& properties)
{
    try {
        const ::udtForeignKeyProperties old = m_udtProperties;
        m_udtProperties = ScrubProperties(properties);
        const bool nameAffected =
            keyutil::NamePartsDiffer(old.blnUseCustomName, old.strRootName, old.udtNamingItem,
                                     m_udtProperties.blnUseCustomName, m_udtProperties.strRootName,
                                     m_udtProperties.udtNamingItem)
            || old.lngReferenceCount != m_udtProperties.lngReferenceCount;
        if (nameAffected)
            UpdateForeignKeyName(false);
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::udtForeignKeyProperties::Let"));
    }
}

::udtForeignKeyProperties CForeignKey::ScrubProperties(const ::udtForeignKeyProperties& properties) const
{
    ::udtForeignKeyProperties copy = properties;
    try {
        keyutil::ScrubNamingItem(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr, kForeignKeyConstraint,
                                 copy.blnUseCustomName && !m_udtProperties.blnUseCustomName, copy.udtNamingItem);
        copy.strRootName = CleanString(copy.strRootName, NamePattern);
        if (copy.lngReferenceCount < 1)
            copy.lngReferenceCount = 1;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ScrubProperties"));
    }
    return copy;
}

::udtForeignKeyColumn CForeignKey::udtForeignKeyColumn(int32_t index) const
{
    try {
        if (index < 0 || index > lngColumnCount())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        return m_udtColumns[size_t(index)];
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::udtForeignKeyColumn::Get"));
        return ::udtForeignKeyColumn();
    }
}

bool CForeignKey::blnDirty() const { return m_blnDirty; }
void CForeignKey::setBlnDirty(bool value) { m_blnDirty = value; }
bool CForeignKey::blnBeingEdited() const { return m_blnBeingEdited; }
void CForeignKey::setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
int32_t CForeignKey::lngForeignKeyID() const { return m_lngForeignKeyID; }
CDatabaseSchema* CForeignKey::dbsParent() const { return m_dbsParent; }
int32_t CForeignKey::lngReferenceCount() const { return m_udtProperties.lngReferenceCount; }
int32_t CForeignKey::lngChildTableID() const { return m_lngChildTableID; }
int32_t CForeignKey::lngParentTableID() const { return m_lngParentTableID; }
int32_t CForeignKey::lngConstraintID() const { return m_lngConstraintID; }
int32_t CForeignKey::lngColumnCount() const { return int32_t(m_udtColumns.size()) - 1; }
CForeignKeyDrawing* CForeignKey::clsForeignKeyDrawing() const { return m_clsForeignKeyDrawing.get(); }

QString CForeignKey::RootNameForLog() const
{
    return m_udtProperties.strRootName + QStringLiteral(" ).  ");
}

QString CForeignKey::strParentTableRootName() const
{
    try {
        if (m_lngParentTableID <= 0 || !m_dbsParent)
            return m_strLastParentTableRootName;
        int32_t index = 0;
        // A parent the document no longer holds keeps its last known name.
        if (!m_dbsParent->IsValidTableID(m_lngParentTableID, index))
            return m_strLastParentTableRootName;
        const QString rootName = m_dbsParent->clsTable(index)->strRootName();
        if (!rootName.isEmpty()) {
            m_strLastParentTableRootName = rootName;
            return rootName;
        }
        return m_strLastParentTableRootName;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CForeignKey::strParentTableRootName::Get(") + RootNameForLog());
        return QString();
    }
}

QString CForeignKey::strConstraintRootName() const
{
    try {
        if (m_lngConstraintID <= 0 || !m_dbsParent)
            return m_strLastConstraintRootName;
        for (int32_t i = 1; i <= m_dbsParent->lngUniqueConstraintCount(); ++i) {
            CUniqueConstraint* constraint = m_dbsParent->clsUniqueConstraint(i);
            if (constraint && constraint->lngUniqueConstraintID() == m_lngConstraintID) {
                const QString rootName = constraint->udtUniqueConstraintProperties().strRootName;
                if (!rootName.isEmpty()) {
                    m_strLastConstraintRootName = rootName;
                    return rootName;
                }
                break;
            }
        }
        return m_strLastConstraintRootName;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CForeignKey::strConstraintRootName::Get(") + RootNameForLog());
        return QString();
    }
}

CTable* CForeignKey::tblParent() const
{
    try {
        if (!m_dbsParent)
            return nullptr;
        const int32_t index = m_dbsParent->GetTableIndexFromID(m_lngParentTableID);
        return index > 0 ? m_dbsParent->clsTable(index) : nullptr;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CForeignKey::tblParent::Get(") + RootNameForLog());
        return nullptr;
    }
}

CTable* CForeignKey::tblChild() const
{
    try {
        if (!m_dbsParent)
            return nullptr;
        const int32_t index = m_dbsParent->GetTableIndexFromID(m_lngChildTableID);
        return index > 0 ? m_dbsParent->clsTable(index) : nullptr;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CForeignKey::tblChild::Get(") + RootNameForLog());
        return nullptr;
    }
}

CUniqueConstraint* CForeignKey::clsUniqueConstraint() const
{
    try {
        if (m_lngConstraintID <= 0 || !m_dbsParent)
            return nullptr;
        const int32_t index = m_dbsParent->GetUniqueConstraintIndexFromID(m_lngConstraintID);
        return index > 0 ? m_dbsParent->clsUniqueConstraint(index) : nullptr;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CForeignKey::clsUniqueConstraint::Get(") + RootNameForLog());
        return nullptr;
    }
}

bool CForeignKey::IsPrimaryKeyReferenced() const
{
    return m_lngConstraintID == -1;
}

// ---- names ----------------------------------------------------------------

QString CForeignKey::strForeignKeyName() const
{
    return BuildForeignKeyName(m_udtProperties.strRootName, m_udtProperties.blnUseCustomName,
                               m_udtProperties.udtNamingItem, m_udtProperties.lngReferenceCount);
}

QString CForeignKey::BuildForeignKeyName(const QString& rootName, bool useCustomName,
                                         const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        udtNamingConventionItem item = namingItem;
        QString fullName;
        if (!keyutil::BuildConstraintName(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr,
                                          kForeignKeyConstraint, rootName, useCustomName, item, ordinal, fullName))
            RaiseObjectNotSet();
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::BuildForeignKeyName"));
        return rootName;
    }
}

QString CForeignKey::PrefixInUse(bool useCustomName, const udtNamingConventionItem& namingItem) const
{
    return keyutil::PrefixInUse(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr, kForeignKeyConstraint,
                                useCustomName, namingItem);
}

bool CForeignKey::IsValidForeignKeyRootName(const QString& rootName, bool useCustomName,
                                            const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        if (rootName.isEmpty())
            return false;
        const QString fullName = BuildForeignKeyName(rootName, useCustomName, namingItem, ordinal);
        if (fullName.size() > kMaximumNameLength)
            return false;
        if (!fullName.isEmpty() && fullName.at(0).isDigit())
            return false;
        if (!IsSameText(rootName, CleanString(rootName, NamePattern), 0))
            return false;
        if (!m_dbsParent || m_dbsParent->IsDuplicateObjectName(fullName, m_lngForeignKeyID))
            return false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::IsValidForeignKeyRootName"));
        return false;
    }
}

QString CForeignKey::RepairInvalidForeignKeyRootName(const QString& rootName, bool useCustomName,
                                                     const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        if (IsValidForeignKeyRootName(rootName, useCustomName, namingItem, ordinal))
            return rootName;
        QString result =
            keyutil::CleanRootName(rootName, PrefixInUse(useCustomName, namingItem).isEmpty());
        result = LimitForeignKeyRootNameLength(result, useCustomName, namingItem, ordinal);
        return RepairDuplicateForeignKeyRootName(result, useCustomName, namingItem, ordinal);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::RepairInvalidForeignKeyRootName"));
        return rootName;
    }
}

QString CForeignKey::LimitForeignKeyRootNameLength(const QString& rootName, bool useCustomName,
                                                   const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        QString result;
        if (!keyutil::LimitRootNameLength(rootName, FullNameOf(useCustomName, namingItem, ordinal), result))
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LimitForeignKeyRootNameLength"));
        return rootName;
    }
}

QString CForeignKey::RepairDuplicateForeignKeyRootName(const QString& rootName, bool useCustomName,
                                                       const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        if (!m_dbsParent)
            return rootName;
        QString result;
        const auto isTaken = [this](const QString& fullName) {
            return m_dbsParent->IsDuplicateObjectName(fullName, m_lngForeignKeyID);
        };
        if (!keyutil::RepairDuplicateRootName(rootName, FullNameOf(useCustomName, namingItem, ordinal), isTaken,
                                              result))
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::RepairDuplicateForeignKeyRootName"));
        return rootName;
    }
}

std::function<QString(const QString&)> CForeignKey::FullNameOf(bool useCustomName, const udtNamingConventionItem& namingItem,
                                            int32_t ordinal) const
{
    return [this, useCustomName, namingItem, ordinal](const QString& rootName) {
        return BuildForeignKeyName(rootName, useCustomName, namingItem, ordinal);
    };
}

QString CForeignKey::BuildForeignKeyRootName()
{
    QString result;
    try {
        if (!m_dbsParent)
            return QString();
        if (m_lngParentTableID > 0) {
            CTable* parent = tblParent();
            CTable* child = tblChild();
            if (parent && child) {
                result = child->strTableName() + QStringLiteral("_") + parent->strTableName();
                m_strLastParentTableRootName = parent->strRootName();
            }
        } else if (CTable* child = tblChild()) {
            CNamingConvention* convention = m_dbsParent->clsNamingConvention();
            result = child->strTableName() + QStringLiteral("_")
                     + (convention ? convention->Namize(QStringLiteral("Table"), strParentTableRootName(), 1)
                                   : strParentTableRootName());
        }
        result = LimitForeignKeyRootNameLength(result, m_udtProperties.blnUseCustomName, m_udtProperties.udtNamingItem,
                                               m_udtProperties.lngReferenceCount);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::BuildForeignKeyRootName"));
    }
    return result;
}

void CForeignKey::setLngReferenceCount(int32_t value)
{
    try {
        if (value < 1)
            value = 1;
        if (value == m_udtProperties.lngReferenceCount)
            return;
        m_udtProperties.lngReferenceCount = value;
        ReportName();
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::lngReferenceCount::Let"));
    }
}

void CForeignKey::ReportName()
{
    if (m_dbsParent)
        m_dbsParent->SyncronizeObjectName(enuSchemaObjectForeignKey, m_lngForeignKeyID, strForeignKeyName(), QString(),
                                          m_blnBeingEdited);
}

void CForeignKey::UpdateForeignKeyName(bool force)
{
    if (m_blnUpdatingName)
        return;
    m_blnUpdatingName = true;
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        setLngReferenceCount(
            m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, m_lngForeignKeyID));
        if (m_udtProperties.blnUseCustomName) {
            if (!m_blnBeingEdited || force)
                m_udtProperties.strRootName = RepairInvalidForeignKeyRootName(
                    m_udtProperties.strRootName, true, m_udtProperties.udtNamingItem, m_udtProperties.lngReferenceCount);
        } else {
            const QString defaultRoot = BuildForeignKeyRootName();
            if (!IsSameText(defaultRoot, m_udtProperties.strRootName, 0) || force)
                m_udtProperties.strRootName = RepairInvalidForeignKeyRootName(
                    defaultRoot, false, m_udtProperties.udtNamingItem, m_udtProperties.lngReferenceCount);
        }
        if (m_lngParentTableID > 0)
            if (CTable* parent = tblParent())
                m_strLastParentTableRootName = parent->strRootName();
        ReportName();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateForeignKeyName"));
    }
    m_blnUpdatingName = false;
}

void CForeignKey::UpdateConstraintName(int32_t constraintID, const QString& oldRootName, const QString& newRootName)
{
    try {
        if (m_lngConstraintID == constraintID)
            m_strLastConstraintRootName = newRootName;
        else if (m_lngConstraintID == 0 && IsSameText(strConstraintRootName(), oldRootName, 1))
            m_strLastConstraintRootName = newRootName;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateConstraintName"));
    }
}

// ---- document element -------------------------------------------------------

bool CForeignKey::LoadForeignKeyFromXMLNode(const pugi::xml_node& element)
{
    bool result = false;
    try {
        m_udtProperties.strRootName = GetAttribute(element, QStringLiteral("strRootName"), QString(), true);
        if (LoadForeignKeyAttributes(element))
            result = LoadForeignKeyProperties(element);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadForeignKeyFromXMLNode"));
        result = false;
    }
    m_blnDirty = false;
    return result;
}

bool CForeignKey::LoadForeignKeyAttributes(const pugi::xml_node& element)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        QString errorText;
        if (!LoadTablesAndConstraintReference(element, errorText)) {
            if (!errorText.isEmpty())
                WriteLog(QStringLiteral("CForeignKey::LoadForeignKeyAttributes(") + strForeignKeyName()
                             + QStringLiteral(").") + CRLF + QStringLiteral("The following errors have occured: ") + CRLF
                             + errorText + CRLF + QStringLiteral("This Foreign Key will be dropped."),
                         true);
            return false;
        }
        ::udtForeignKeyProperties record = m_udtProperties;
        record.blnUseCustomName = ReadFlag(element, QStringLiteral("blnUseCustomName"),
                                           blnGlobalUseCustomNames() ? QStringLiteral("True") : QStringLiteral("False"));
        if (record.blnUseCustomName) {
            record.udtNamingItem.strPrefix = GetAttribute(element, QStringLiteral("strPrefix"), QString(), false);
            record.strRootName = GetAttribute(element, QStringLiteral("strRootName"), m_udtProperties.strRootName, true);
            record.udtNamingItem.strSuffix = GetAttribute(element, QStringLiteral("strSuffix"), QString(), false);
            record.udtNamingItem.strType = kForeignKeyConstraint;
            m_udtProperties.blnUseCustomName = true;
        } else {
            CTable* child = tblChild();
            CTable* parent = tblParent();
            if (!child || !parent)
                RaiseObjectNotSet();
            record.strRootName = child->strTableName() + QStringLiteral("_") + parent->strTableName();
        }
        record.lngReferenceCount =
            m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, 0);
        record.strRootName = LimitForeignKeyRootNameLength(record.strRootName, record.blnUseCustomName,
                                                           record.udtNamingItem, record.lngReferenceCount);
        record.blnUpdateCascade = ReadFlag(element, QStringLiteral("blnUpdateCascade"), QStringLiteral("False"));
        record.blnDeleteCascade = ReadFlag(element, QStringLiteral("blnDeleteCascade"), QStringLiteral("False"));
        m_udtProperties.strRootName.clear();
        setUdtForeignKeyProperties(ScrubProperties(record));
        return true;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CForeignKey::LoadForeignKeyAttributes(") + strForeignKeyName()
                                    + QStringLiteral(" ).  "));
        return false;
    }
}

bool CForeignKey::LoadTablesAndConstraintReference(const pugi::xml_node& element, QString& errorText)
{
    try {
        if (!LoadTables(element, errorText, false))
            return false;
        const QString constraint =
            GetAttribute(element, QStringLiteral("strConstraint"), PrimaryKeyConstraint, true);
        m_strLastConstraintRootName = constraint;
        if (IsSameText(constraint, PrimaryKeyConstraint, 0)) {
            CTable* parent = tblParent();
            int32_t count = 0;
            if (parent && parent->HasPrimaryKeyColumns(count))
                m_lngConstraintID = -1;
            else
                errorText = QStringLiteral(" - Parent Table has no Primary Key columns") + CRLF;
        } else {
            // Only a constraint of the parent table can be referenced.
            int32_t found = 0;
            for (int32_t i = 1; i <= m_dbsParent->lngUniqueConstraintCount() && found == 0; ++i) {
                CUniqueConstraint* candidate = m_dbsParent->clsUniqueConstraint(i);
                if (candidate && candidate->lngParentTableID() == m_lngParentTableID
                    && IsSameText(candidate->udtUniqueConstraintProperties().strRootName, constraint, 1))
                    found = candidate->lngUniqueConstraintID();
            }
            if (found > 0)
                m_lngConstraintID = found;
            else
                errorText = QStringLiteral(" - Invalid Unique Constraint reference: ") + constraint + CRLF;
        }
        return errorText.isEmpty();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadTablesAndConstraintReference"));
        return false;
    }
}

bool CForeignKey::LoadTables(const pugi::xml_node& element, QString& errorText, bool parentMayBeMissing)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        errorText.clear();
        const QString parentName = GetAttribute(element, QStringLiteral("strParentTableRootName"), QString(), true);
        CTable* parent = m_dbsParent->GetTableFromName(parentName, false, 0);
        m_strLastParentTableRootName = parentName;
        if (!parent) {
            if (!parentMayBeMissing) {
                errorText = QStringLiteral(" - Parent Table not found: ") + parentName + CRLF;
                return false;
            }
            m_lngParentTableID = 0;
        } else {
            m_lngParentTableID = parent->lngTableID();
        }
        const QString childName = GetAttribute(element, QStringLiteral("strChildTableRootName"), QString(), true);
        CTable* child = m_dbsParent->GetTableFromName(childName, false, 0);
        if (!child) {
            errorText = QStringLiteral(" - Child Table not found: ") + childName + CRLF;
            return false;
        }
        m_lngChildTableID = child->lngTableID();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadTables"));
        return false;
    }
}

bool CForeignKey::LoadForeignKeyProperties(const pugi::xml_node& element)
{
    if (!LoadKeyChildren(element, false))
        return false;
    // An element without a readable Columns child gets the same column check
    // as an empty one: a key without pairs is refused, not kept.
    if (lngColumnCount() == 0)
        return ValidateLoadedForeignKeyColumns();
    return true;
}

// The children of a ForeignKey element, in order: Columns to the document or
// paste reader of the pairs, Display to the connector; the walk stops at the
// first reader that fails.
bool CForeignKey::LoadKeyChildren(const pugi::xml_node& element, bool pasted)
{
    const QString procedure = pasted ? QStringLiteral("CForeignKey::LoadPastedForeignKeyProperties")
                                     : QStringLiteral("CForeignKey::LoadForeignKeyProperties");
    try {
        bool result = true;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNamed(child, QStringLiteral("Columns")))
                result = pasted ? LoadAllPastedColumns(child) : LoadAllColumns(child);
            else if (IsNodeNamed(child, QStringLiteral("Display")))
                result = LoadDisplayProperties(child);
            else
                keyutil::ReportUnknownNode(procedure, strForeignKeyName(), child);
            if (!result)
                break;
        }
        return result;
    } catch (...) {
        if (pasted)
            ReportFailure(procedure);
        else
            keyutil::ReportNamedFailure(procedure + QStringLiteral("( ") + strForeignKeyName() + QStringLiteral(" ).  "));
        return false;
    }
}

bool CForeignKey::LoadDisplayProperties(const pugi::xml_node& displayElement)
{
    try {
        if (!m_clsForeignKeyDrawing)
            m_clsForeignKeyDrawing = std::make_unique<CForeignKeyDrawing>();
        if (!m_clsForeignKeyDrawing->Initialize(m_dbsParent, m_lngForeignKeyID))
            return false;
        return m_clsForeignKeyDrawing->LoadFromXMLNode(displayElement);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadDisplayProperties"));
        return false;
    }
}

bool CForeignKey::LoadAllColumns(const pugi::xml_node& columnsElement)
{
    try {
        m_udtColumns.assign(1, ::udtForeignKeyColumn());
        for (pugi::xml_node child = columnsElement.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNamed(child, QStringLiteral("Column"))) {
                ::udtForeignKeyColumn pair;
                pair.strChildTableColumnName =
                    GetAttribute(child, QStringLiteral("strChildTableColumnName"), QString(), true);
                pair.strParentTableColumnName =
                    GetAttribute(child, QStringLiteral("strParentTableColumnName"), QString(), true);
                m_udtColumns.push_back(pair);
            } else {
                keyutil::ReportUnknownNode(QStringLiteral("CForeignKey::LoadAllColumns"), strForeignKeyName(), child);
            }
        }
        return ValidateLoadedForeignKeyColumns();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadAllColumns"));
        return false;
    }
}

bool CForeignKey::ValidateLoadedForeignKeyColumns()
{
    try {
        QString errorText;
        if (lngColumnCount() == 0)
            errorText = QStringLiteral(" - No columns loaded") + CRLF;
        else if (ValidateLoadedParentColumns(errorText))
            ValidateLoadedChildColumns(errorText);
        if (!errorText.isEmpty()) {
            const QString name = strForeignKeyName();
            WriteLog(QStringLiteral("CForeignKey::ValidateLoadedForeignKeyColumns(") + name + QStringLiteral(").  Error.")
                         + CRLF + QStringLiteral("The following error(s) have occured: ") + CRLF + errorText + CRLF
                         + name + QStringLiteral(" will be deleted."),
                     true);
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedForeignKeyColumns"));
        return false;
    }
}

bool CForeignKey::ValidateLoadedParentColumns(QString& errorText)
{
    try {
        const QString mismatch = QStringLiteral(" - The number of Foreign Key columns does not ");
        if (IsPrimaryKeyReferenced()) {
            CTable* parent = tblParent();
            if (!parent)
                RaiseObjectNotSet();
            int32_t count = 0;
            parent->HasPrimaryKeyColumns(count);
            if (count == lngColumnCount())
                return ValidateLoadedForeignKeyColumns_PrimaryKey(errorText);
            errorText += mismatch + QStringLiteral("match the number of Primary Key Columns in the Parent Table") + CRLF;
            return false;
        }
        CUniqueConstraint* constraint = clsUniqueConstraint();
        if (!constraint)
            RaiseObjectNotSet();
        if (constraint->lngColumnCount() == lngColumnCount())
            return ValidateLoadedForeignKeyColumns_UniqueConstraint(errorText);
        errorText += mismatch + QStringLiteral("match the number of Unique Constraint Columns in the Parent Table") + CRLF;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedParentColumns"));
        return false;
    }
}

bool CForeignKey::ValidateLoadedForeignKeyColumns_PrimaryKey(QString& errorText)
{
    try {
        CTable* parent = tblParent();
        if (!parent)
            RaiseObjectNotSet();
        bool result = true;
        int32_t k = 0;
        for (int32_t p = 1; p <= parent->lngColumnCount(); ++p) {
            CColumn* column = parent->clsColumn(p);
            if (!column || !column->blnPrimaryKey())
                continue;
            ++k;
            if (k > lngColumnCount())
                break;
            ::udtForeignKeyColumn& pair = m_udtColumns[size_t(k)];
            if (IsSameText(column->strColumnName(), pair.strParentTableColumnName, 1)) {
                pair.strParentTableColumnDataType = column->strDataType();
            } else {
                errorText += QStringLiteral(" - Foreign Key Parent Column '") + pair.strParentTableColumnName
                             + QStringLiteral("' does not match Primary Key Column '") + column->strColumnName()
                             + QStringLiteral("'") + CRLF;
                result = false;
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedForeignKeyColumns_PrimaryKey"));
        return false;
    }
}

bool CForeignKey::ValidateLoadedForeignKeyColumns_UniqueConstraint(QString& errorText)
{
    try {
        CUniqueConstraint* constraint = clsUniqueConstraint();
        if (!constraint)
            RaiseObjectNotSet();
        bool result = true;
        for (int32_t i = 1; i <= constraint->lngColumnCount() && i <= lngColumnCount(); ++i) {
            const ::udtUniqueConstraintColumn column = constraint->udtUniqueConstraintColumn(i);
            ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
            if (IsSameText(column.strColumnName, pair.strParentTableColumnName, 1)) {
                pair.strParentTableColumnDataType = column.strDataType;
            } else {
                errorText += QStringLiteral(" - Foreign Key Parent Column '") + pair.strParentTableColumnName
                             + QStringLiteral("' does not match Unique Constraint Column '") + column.strColumnName
                             + QStringLiteral("'") + CRLF;
                result = false;
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedForeignKeyColumns_UniqueConstraint"));
        return false;
    }
}

bool CForeignKey::ValidateLoadedChildColumns(QString& errorText)
{
    try {
        CTable* child = tblChild();
        if (!child)
            RaiseObjectNotSet();
        bool result = true;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            const ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
            const int32_t position = child->IsColumnInTable(pair.strChildTableColumnName);
            if (position == 0) {
                errorText += QStringLiteral(" - The column '") + pair.strChildTableColumnName
                             + QStringLiteral("' does not exist in Table '") + child->strTableName() + QStringLiteral("'")
                             + CRLF;
                result = false;
                continue;
            }
            const QString dataType = child->clsColumn(position)->strDataType();
            if (!IsSameText(dataType, pair.strParentTableColumnDataType, 1)) {
                errorText += QStringLiteral(" - The Child Table's data type '") + dataType
                             + QStringLiteral("' does not match the Parent data type: ")
                             + pair.strParentTableColumnDataType + CRLF;
                result = false;
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedChildColumns"));
        return false;
    }
}

bool CForeignKey::LoadPastedForeignKeyFromXMLNode(const pugi::xml_node& element)
{
    bool result = false;
    try {
        if (LoadPastedForeignKeyAttributes(element))
            result = LoadPastedForeignKeyProperties(element);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadPastedForeignKeyFromXMLNode"));
        result = false;
    }
    m_blnDirty = false;
    return result;
}

bool CForeignKey::LoadPastedForeignKeyAttributes(const pugi::xml_node& element)
{
    QString rootName;
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        rootName = GetAttribute(element, QStringLiteral("strRootName"), QString(), true);
        QString errorText;
        if (!LoadTables(element, errorText, true)) {
            WriteLog(QStringLiteral("CForeignKey::LoadPastedForeignKeyAttributes( ") + rootName + QStringLiteral(" ).")
                         + CRLF + QStringLiteral("The following errors have occured: ") + CRLF + errorText,
                     true);
            return false;
        }
        m_strLastConstraintRootName =
            GetAttribute(element, QStringLiteral("strConstraint"), PrimaryKeyConstraint, true);
        m_udtProperties.blnUseCustomName = ReadFlag(element, QStringLiteral("blnUseCustomName"), QStringLiteral("False"));
        m_udtProperties.strRootName = rootName.left(kMaximumNameLength);
        if (m_udtProperties.blnUseCustomName) {
            // A pasted custom-named key keeps its own prefix and suffix.
            m_udtProperties.udtNamingItem.strType = kForeignKeyConstraint;
            m_udtProperties.udtNamingItem.strPrefix = GetAttribute(element, QStringLiteral("strPrefix"), QString(), false);
            m_udtProperties.udtNamingItem.strSuffix = GetAttribute(element, QStringLiteral("strSuffix"), QString(), false);
            if (CNamingConvention* convention = m_dbsParent->clsNamingConvention())
                convention->EnsureItemIsValid(m_udtProperties.udtNamingItem);
        }
        m_udtProperties.blnUpdateCascade = ReadFlag(element, QStringLiteral("blnUpdateCascade"), QStringLiteral("False"));
        m_udtProperties.blnDeleteCascade = ReadFlag(element, QStringLiteral("blnDeleteCascade"), QStringLiteral("False"));
        m_udtProperties.lngReferenceCount =
            m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, 0);
        return true;
    } catch (...) {
        keyutil::ReportNamedFailure(QStringLiteral("CForeignKey::LoadPastedForeignKeyAttributes(") + rootName
                                    + QStringLiteral(" ).  "));
        return false;
    }
}

bool CForeignKey::LoadPastedForeignKeyProperties(const pugi::xml_node& element)
{
    return LoadKeyChildren(element, true);
}

bool CForeignKey::LoadAllPastedColumns(const pugi::xml_node& columnsElement)
{
    try {
        for (pugi::xml_node child = columnsElement.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNamed(child, QStringLiteral("Column"))) {
                if (!LoadPastedColumn(child))
                    return false;
            } else {
                keyutil::ReportUnknownNode(QStringLiteral("CForeignKey::LoadAllPastedColumns"), strForeignKeyName(), child);
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadAllPastedColumns"));
        return false;
    }
}

bool CForeignKey::LoadPastedColumn(const pugi::xml_node& columnElement)
{
    try {
        ::udtForeignKeyColumn pair;
        pair.strChildTableColumnName =
            GetAttribute(columnElement, QStringLiteral("strChildTableColumnName"), QString(), true);
        pair.strParentTableColumnName =
            GetAttribute(columnElement, QStringLiteral("strParentTableColumnName"), QString(), true);
        CTable* child = tblChild();
        if (!child)
            RaiseObjectNotSet();
        const int32_t position = child->IsColumnInTable(pair.strChildTableColumnName);
        if (position == 0) {
            WriteLog(QStringLiteral("CForeignKey::LoadPastedColumn(") + m_udtProperties.strRootName
                         + QStringLiteral("). Error.") + CRLF + QStringLiteral("Column not found in Child TABLE: ")
                         + pair.strChildTableColumnName + CRLF + QStringLiteral("Foreign Key will be dropped."),
                     true);
            return false;
        }
        pair.strParentTableColumnDataType = child->clsColumn(position)->udtColumnProperties().strDataType;
        m_udtColumns.push_back(pair);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadPastedColumn"));
        return false;
    }
}

void CForeignKey::SaveForeignKey(XMLDocument& document, pugi::xml_node container, const QString& indent)
{
    try {
        const QString k = indent + QStringLiteral("\t");
        AppendText(container, k + CRLF);
        AppendCommentNode(container, strForeignKeyName(), k);
        pugi::xml_node element = AppendNode(container, QStringLiteral("ForeignKey"), QString(), k, true);
        if (!element)
            RaiseObjectNotSet();
        SaveForeignKeyAttributes(element);
        SaveAllColumns(document, element, k);
        if (m_clsForeignKeyDrawing)
            m_clsForeignKeyDrawing->SaveDisplayProperties(document, element, k);
        AppendText(element, k + CRLF);
        AppendText(element, k);
        m_blnDirty = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SaveForeignKey"));
    }
}

void CForeignKey::SaveForeignKeyAttributes(pugi::xml_node element)
{
    try {
        CTable* child = tblChild();
        CTable* parent = tblParent();
        SetAttribute(element, QStringLiteral("strChildTableRootName"), child ? child->strRootName() : QString());
        SetAttribute(element, QStringLiteral("strParentTableRootName"),
                     parent ? parent->strRootName() : strParentTableRootName());
        QString constraint = PrimaryKeyConstraint;
        if (m_lngConstraintID > 0) {
            CUniqueConstraint* referenced = clsUniqueConstraint();
            constraint = referenced ? referenced->udtUniqueConstraintProperties().strRootName : strConstraintRootName();
        }
        SetAttribute(element, QStringLiteral("strConstraint"), constraint);
        if (m_udtProperties.blnUseCustomName) {
            SetAttribute(element, QStringLiteral("blnUseCustomName"), QStringLiteral("True"));
            SetAttribute(element, QStringLiteral("strPrefix"), m_udtProperties.udtNamingItem.strPrefix);
            SetAttribute(element, QStringLiteral("strSuffix"), m_udtProperties.udtNamingItem.strSuffix);
        }
        SetAttribute(element, QStringLiteral("strRootName"), m_udtProperties.strRootName);
        if (m_udtProperties.blnUpdateCascade)
            SetAttribute(element, QStringLiteral("blnUpdateCascade"), QStringLiteral("True"));
        if (m_udtProperties.blnDeleteCascade)
            SetAttribute(element, QStringLiteral("blnDeleteCascade"), QStringLiteral("True"));
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SaveForeignKeyAttributes"));
    }
}

void CForeignKey::SaveAllColumns(XMLDocument& /*document*/, pugi::xml_node element, const QString& indent)
{
    try {
        const QString columnsIndent = indent + QStringLiteral("\t");
        const QString columnIndent = columnsIndent + QStringLiteral("\t");
        AppendText(element, columnsIndent + CRLF);
        pugi::xml_node columns = AppendNode(element, QStringLiteral("Columns"), QString(), columnsIndent, true);
        if (!columns)
            RaiseObjectNotSet();
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            AppendText(columns, columnIndent + CRLF);
            pugi::xml_node column = AppendNode(columns, QStringLiteral("Column"), QString(), columnIndent, false);
            SetAttribute(column, QStringLiteral("strChildTableColumnName"), m_udtColumns[size_t(i)].strChildTableColumnName);
            SetAttribute(column, QStringLiteral("strParentTableColumnName"),
                         m_udtColumns[size_t(i)].strParentTableColumnName);
        }
        AppendText(columns, columnsIndent + CRLF);
        AppendText(columns, columnsIndent);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SaveAllColumns"));
    }
}

// ---- SQL and reverse engineering ---------------------------------------------

QString CForeignKey::GenerateSQL() const
{
    QString sql;
    try {
        QStringList childColumns;
        QStringList parentColumns;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            childColumns.append(m_udtColumns[size_t(i)].strChildTableColumnName);
            parentColumns.append(m_udtColumns[size_t(i)].strParentTableColumnName);
        }
        CTable* child = tblChild();
        if (!child)
            RaiseObjectNotSet();
        sql = QStringLiteral("ALTER TABLE ") + child->strTableNameWithOwner() + QStringLiteral(" ADD CONSTRAINT ")
              + strForeignKeyName() + CRLF;
        CTable* parent = tblParent();
        if (!parent)
            RaiseObjectNotSet();
        sql += QStringLiteral("FOREIGN KEY( ") + childColumns.join(QStringLiteral(", ")) + QStringLiteral(" )")
               + QStringLiteral(" REFERENCES ") + parent->strTableNameWithOwner() + QStringLiteral(" ( ")
               + parentColumns.join(QStringLiteral(", ")) + QStringLiteral(" )");
        if (m_udtProperties.blnUpdateCascade)
            sql += CRLF + QStringLiteral("ON UPDATE CASCADE");
        if (m_udtProperties.blnDeleteCascade)
            sql += CRLF + QStringLiteral("ON DELETE CASCADE");
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::GenerateSQL"));
    }
    return sql;
}

bool CForeignKey::ReverseEngineerForeignKey(const QString& childTableName, const QString& parentTableName,
                                            ::udtForeignKeyProperties& properties, ForeignKeyColumnList& columns,
                                            const QString& referencedKeyName)
{
    bool result = false;
    m_blnBeingEdited = true;
    const QString catalogName = properties.strRootName;
    QString errorText;
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        CTable* child = m_dbsParent->GetTableFromName(childTableName, true, 0);
        CTable* parent = child ? m_dbsParent->GetTableFromName(parentTableName, true, 0) : nullptr;
        if (!child) {
            errorText = QStringLiteral("Child Table not found: ") + childTableName;
        } else if (!parent) {
            errorText = QStringLiteral("Parent Table not found: ") + parentTableName;
        } else {
            m_lngParentTableID = parent->lngTableID();
            m_lngChildTableID = child->lngTableID();
            properties.blnUseCustomName = true;
            properties.lngReferenceCount =
                m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, 0);
            if (ReverseEngineerForeignKeyConstraint(referencedKeyName, errorText)
                && ReverseEngineerForeignKeyColumns(columns, errorText)) {
                setUdtForeignKeyProperties(properties);
                if (!m_clsForeignKeyDrawing)
                    m_clsForeignKeyDrawing = std::make_unique<CForeignKeyDrawing>();
                m_clsForeignKeyDrawing->Initialize(m_dbsParent, m_lngForeignKeyID);
                m_clsForeignKeyDrawing->InitializeForeignKeyDisplayProperties();
                result = true;
            }
        }
        if (!errorText.isEmpty())
            keyutil::ReportReverseEngineeringErrors(QStringLiteral("CForeignKey::ReverseEngineerForeignKey"),
                                                    catalogName, errorText);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ReverseEngineerForeignKey"));
        result = false;
    }
    m_blnBeingEdited = false;
    // A catalog name gets the same repair as a typed one once the operation is over.
    if (result)
        UpdateForeignKeyName(false);
    return result;
}

bool CForeignKey::ReverseEngineerForeignKeyColumns(ForeignKeyColumnList& columns, QString& errorText)
{
    try {
        const int32_t upper = int32_t(columns.size()) - 1;
        if (upper <= 0) {
            errorText += QStringLiteral(" - No columns found.") + CRLF;
            return false;
        }
        for (int32_t i = 1; i <= upper; ++i)
            if (!ReverseEngineerForeignKeyColumn(columns[size_t(i)], errorText))
                return false;
        // The catalog may list the pairs in another order than the referenced
        // key: put them into the key's column order first.
        QStringList keyColumns;
        if (IsPrimaryKeyReferenced()) {
            if (CTable* parent = tblParent())
                for (int32_t p = 1; p <= parent->lngColumnCount(); ++p)
                    if (parent->clsColumn(p)->blnPrimaryKey())
                        keyColumns.append(parent->clsColumn(p)->strColumnName());
        } else if (CUniqueConstraint* constraint = clsUniqueConstraint()) {
            for (int32_t i = 1; i <= constraint->lngColumnCount(); ++i)
                keyColumns.append(constraint->udtUniqueConstraintColumn(i).strColumnName);
        }
        auto keyPosition = [&keyColumns](const QString& name) {
            for (int32_t i = 0; i < keyColumns.size(); ++i)
                if (IsSameText(keyColumns.at(i), name, 1))
                    return i;
            return int32_t(keyColumns.size());
        };
        std::stable_sort(m_udtColumns.begin() + 1, m_udtColumns.end(),
                         [&keyPosition](const ::udtForeignKeyColumn& a, const ::udtForeignKeyColumn& b) {
                             return keyPosition(a.strParentTableColumnName) < keyPosition(b.strParentTableColumnName);
                         });
        return ValidateLoadedForeignKeyColumns();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ReverseEngineerForeignKeyColumns"));
        return false;
    }
}

bool CForeignKey::ReverseEngineerForeignKeyColumn(::udtForeignKeyColumn& column, QString& errorText)
{
    try {
        CTable* child = tblChild();
        CTable* parent = tblParent();
        if (!child || !parent)
            RaiseObjectNotSet();
        if (child->IsColumnInTable(column.strChildTableColumnName) == 0) {
            errorText += QStringLiteral(" - Child Column not found: ") + child->strTableName() + QStringLiteral(".")
                         + column.strChildTableColumnName + CRLF;
            return false;
        }
        const int32_t parentPosition = parent->IsColumnInTable(column.strParentTableColumnName);
        if (parentPosition == 0) {
            errorText += QStringLiteral(" - Parent Column not found: ") + parent->strTableName() + QStringLiteral(".")
                         + column.strParentTableColumnName + CRLF;
            return false;
        }
        column.strParentTableColumnDataType = parent->clsColumn(parentPosition)->strDataType();
        m_udtColumns.push_back(column);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ReverseEngineerForeignKeyColumn"));
        return false;
    }
}

bool CForeignKey::ReverseEngineerForeignKeyConstraint(const QString& referencedKeyName, QString& errorText)
{
    try {
        CTable* parent = tblParent();
        if (!parent || !m_dbsParent)
            RaiseObjectNotSet();
        if (IsSameText(referencedKeyName, PrimaryKeyConstraint, 1)) {
            int32_t count = 0;
            if (parent->HasPrimaryKeyColumns(count)) {
                m_lngConstraintID = -1;
                return true;
            }
            errorText += QStringLiteral(" - Primary Key cannot be found for Table: ") + parent->strTableName();
            return false;
        }
        // Among the parent table's constraints: the full name first, else the
        // root name as the catalog name cleans to.
        const QString cleaned = CleanString(referencedKeyName, NamePattern);
        int32_t byRoot = 0;
        for (int32_t i = 1; i <= m_dbsParent->lngUniqueConstraintCount(); ++i) {
            CUniqueConstraint* constraint = m_dbsParent->clsUniqueConstraint(i);
            if (!constraint || constraint->lngParentTableID() != m_lngParentTableID)
                continue;
            if (IsSameText(constraint->strUniqueConstraintName(), referencedKeyName, 1)) {
                m_lngConstraintID = constraint->lngUniqueConstraintID();
                return true;
            }
            if (byRoot == 0 && IsSameText(constraint->udtUniqueConstraintProperties().strRootName, cleaned, 1))
                byRoot = constraint->lngUniqueConstraintID();
        }
        if (byRoot > 0) {
            m_lngConstraintID = byRoot;
            return true;
        }
        errorText += QStringLiteral(" - Reference Unique Constraint not found: ") + referencedKeyName;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ReverseEngineerForeignKeyConstraint"));
        return false;
    }
}

// ---- editing -------------------------------------------------------------------

bool CForeignKey::AddForeignKey(int32_t childTableID, int32_t parentTableID, bool childLock)
{
    bool result = false;
    m_blnBeingEdited = true;
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        ::udtForeignKeyProperties record = m_udtProperties;
        record.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        if (RunEditor(true, childTableID, parentTableID, -1, record, childLock)) {
            if (m_clsForeignKeyDrawing && m_clsForeignKeyDrawing->Initialize(m_dbsParent, m_lngForeignKeyID))
                m_clsForeignKeyDrawing->InitializeForeignKeyDisplayProperties();
            m_blnDirty = true;
            setLngReferenceCount(
                m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, 0));
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::AddForeignKey"));
        result = false;
    }
    m_blnBeingEdited = false;
    return result;
}

bool CForeignKey::EditForeignKey()
{
    bool result = false;
    m_blnBeingEdited = true;
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        if (RunEditor(false, m_lngChildTableID, m_lngParentTableID, m_lngConstraintID, m_udtProperties, false)) {
            m_blnDirty = true;
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::EditForeignKey"));
        result = false;
    }
    m_blnBeingEdited = false;
    return result;
}

bool CForeignKey::RunEditor(bool add, int32_t childTableID, int32_t parentTableID, int32_t constraintID,
                            const ::udtForeignKeyProperties& record, bool childLock)
{
    try {
        IKeyDialogFactory* factory = KeyDialogFactory();
        // Destroying the editor unloads it, also when a step fails.
        std::unique_ptr<IForeignKeyEditor> editor = factory ? factory->NewForeignKeyEditor() : nullptr;
        if (!editor)
            return false;
        editor->SetFormValues(add, m_dbsParent, m_lngForeignKeyID, childTableID, parentTableID, constraintID, record,
                              m_udtColumns, childLock);
        editor->Show();
        keyutil::LetPendingEventsRun();
        if (editor->GetResult() != 1)
            return false;

        const int32_t oldChildTableID = m_lngChildTableID;
        const int32_t oldParentTableID = m_lngParentTableID;
        const int32_t oldConstraintID = m_lngConstraintID;
        const ::udtForeignKeyProperties oldRecord = m_udtProperties;
        const ForeignKeyColumnList oldPairs = m_udtColumns;
        int32_t newChildTableID = 0;
        int32_t newParentTableID = 0;
        ::udtForeignKeyProperties newRecord;
        ForeignKeyColumnList pairs;
        editor->GetFormValues(newChildTableID, newParentTableID, m_lngConstraintID, newRecord, pairs);
        // The tables of an existing key do not change.
        if (add) {
            m_lngChildTableID = newChildTableID;
            m_lngParentTableID = newParentTableID;
        }
        // Column names reach the child table and SQL: they keep to the name characters.
        for (size_t i = 1; i < pairs.size(); ++i) {
            pairs[i].strChildTableColumnName = CleanString(pairs[i].strChildTableColumnName, NamePattern);
            pairs[i].strParentTableColumnName = CleanString(pairs[i].strParentTableColumnName, NamePattern);
        }
        m_udtColumns = pairs.empty() ? ForeignKeyColumnList(1) : pairs;
        setUdtForeignKeyProperties(newRecord);
        if (!UpdateChildTableColumns()) {
            // The child table could not take the columns: the key stays as it was.
            m_lngChildTableID = oldChildTableID;
            m_lngParentTableID = oldParentTableID;
            m_lngConstraintID = oldConstraintID;
            m_udtProperties = oldRecord;
            m_udtColumns = oldPairs;
            return false;
        }
        if (IsPrimaryKeyReferenced()) {
            m_strLastConstraintRootName = PrimaryKeyConstraint;
        } else if (CUniqueConstraint* constraint = clsUniqueConstraint()) {
            m_strLastConstraintRootName = constraint->udtUniqueConstraintProperties().strRootName;
        }
        return true;
    } catch (...) {
        ReportFailure(add ? QStringLiteral("CForeignKey::AddForeignKey") : QStringLiteral("CForeignKey::EditForeignKey"));
        return false;
    }
}

bool CForeignKey::AddForeignKeySilently(int32_t childTableID, int32_t parentTableID)
{
    const bool wasBeingEdited = m_blnBeingEdited;
    bool result = false;
    m_blnBeingEdited = true;
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        m_lngChildTableID = childTableID;
        m_lngParentTableID = parentTableID;
        AddForeignKeyColumnsSilently();
        if (!m_clsForeignKeyDrawing)
            m_clsForeignKeyDrawing = std::make_unique<CForeignKeyDrawing>();
        if (m_clsForeignKeyDrawing->Initialize(m_dbsParent, m_lngForeignKeyID))
            m_clsForeignKeyDrawing->InitializeForeignKeyDisplayProperties();
        m_udtProperties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        if (m_udtProperties.blnUseCustomName)
            m_udtProperties.strRootName = BuildForeignKeyRootName();
        UpdateForeignKeyName(true);
        m_blnDirty = true;
        result = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::AddForeignKeySilently"));
        result = false;
    }
    m_blnBeingEdited = wasBeingEdited;
    return result;
}

bool CForeignKey::AddForeignKeyColumnsSilently()
{
    bool result = false;
    try {
        m_udtColumns.assign(1, ::udtForeignKeyColumn());
        CTable* parent = tblParent();
        if (!parent || !m_dbsParent)
            RaiseObjectNotSet();
        int32_t count = 0;
        int32_t constraintIndex = 0;
        if (parent->HasPrimaryKeyColumns(count)) {
            m_lngConstraintID = -1;
            for (int32_t p = 1; p <= parent->lngColumnCount(); ++p) {
                if (!parent->clsColumn(p)->blnPrimaryKey())
                    continue;
                QString childName;
                result = AddColumn(m_lngParentTableID, p, childName);
                if (!result)
                    break;
            }
        } else if (m_dbsParent->DoesTableHaveAUniqueColumn(m_lngParentTableID, constraintIndex)) {
            CUniqueConstraint* constraint = m_dbsParent->clsUniqueConstraint(constraintIndex);
            m_lngConstraintID = constraint->lngUniqueConstraintID();
            for (int32_t i = 1; i <= constraint->lngColumnCount(); ++i) {
                // The column's place is found by its name: a constraint read
                // from a file holds no table positions.
                QString childName;
                result = AddColumn(m_lngParentTableID,
                                   parent->IsColumnInTable(constraint->udtUniqueConstraintColumn(i).strColumnName),
                                   childName);
                if (!result)
                    break;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::AddForeignKeyColumnsSilently"));
    }
    return result;
}

// ---- column maintenance -----------------------------------------------------------

bool CForeignKey::ChildTableCanTakeMissingColumns()
{
    CTable* child = tblChild();
    if (!child)
        RaiseObjectNotSet();
    QStringList missing;
    for (int32_t i = 1; i <= lngColumnCount(); ++i) {
        const QString& name = m_udtColumns[size_t(i)].strChildTableColumnName;
        if (child->IsColumnInTable(name) == 0 && !missing.contains(name, Qt::CaseInsensitive))
            missing.append(name);
    }
    if (child->lngColumnCount() + int32_t(missing.size()) <= CTable::MaximumColumns)
        return true;
    WriteLog(QStringLiteral("CTable::AddColumnSilently(") + child->strTableName() + QStringLiteral(").") + CRLF
                 + QStringLiteral(" - A Table can contain a maximum of ") + QString::number(CTable::MaximumColumns)
                 + QStringLiteral(" columns."),
             true);
    return false;
}

bool CForeignKey::UpdateChildTableColumns()
{
    bool result = true;
    try {
        CTable* child = tblChild();
        CTable* parent = tblParent();
        if (!child || !parent)
            RaiseObjectNotSet();
        // Nothing is created unless the child table can take every missing column.
        if (!ChildTableCanTakeMissingColumns())
            return false;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            const ::udtForeignKeyColumn pair = m_udtColumns[size_t(i)];
            if (child->IsColumnInTable(pair.strChildTableColumnName) != 0)
                continue;
            QString neighbour;
            bool insertAfter = false;
            FindNextClosestColumn(i, neighbour, insertAfter);
            const int32_t parentPosition = parent->IsColumnInTable(pair.strParentTableColumnName);
            if (parentPosition == 0)
                RaiseError(9, QStringLiteral("Subscript out of range"));
            ::udtColumnProperties record = keyutil::ChildColumnFromParent(
                parent->clsColumn(parentPosition)->udtColumnProperties(), pair.strChildTableColumnName);
            result = child->AddColumnSilently(record, neighbour, insertAfter, true);
            if (!result)
                break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateChildTableColumns"));
        result = false;
    }
    return result;
}

void CForeignKey::FindNextClosestColumn(int32_t pairIndex, QString& neighbourName, bool& insertAfter) const
{
    try {
        if (pairIndex >= 2) {
            neighbourName = m_udtColumns[size_t(pairIndex - 1)].strChildTableColumnName;
            insertAfter = true;
            return;
        }
        for (int32_t i = std::max(pairIndex, 0) + 1; i <= lngColumnCount(); ++i) {
            if (!m_udtColumns[size_t(i)].strChildTableColumnName.isEmpty()) {
                neighbourName = m_udtColumns[size_t(i)].strChildTableColumnName;
                insertAfter = false;
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::FindNextClosestColumn"));
    }
}

bool CForeignKey::UpdateColumnDataTypeByTableID(int32_t tableID, const QString& columnName, const QString& dataType)
{
    try {
        CTable* parent = tblParent();
        CTable* child = tblChild();
        if (parent && tableID == parent->lngTableID())
            return UpdateParentTableColumnDataType(columnName, dataType);
        // A pair records no data type of its child column.
        if (child && tableID == child->lngTableID() && FindPair(columnName, false) > 0) {
            m_blnDirty = true;
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateColumnDataTypeByTableID"));
        return false;
    }
}

bool CForeignKey::UpdateParentTableColumnDataType(const QString& parentColumnName, const QString& dataType)
{
    try {
        const int32_t i = FindPair(parentColumnName, true);
        if (i == 0)
            return false;
        m_udtColumns[size_t(i)].strParentTableColumnDataType = dataType;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateParentTableColumnDataType"));
        return false;
    }
}

bool CForeignKey::UpdateColumnName(int32_t tableID, const QString& oldName, const QString& newName)
{
    try {
        if (tableID == m_lngParentTableID) {
            bool result = UpdateParentTableColumnName(oldName, newName);
            if (result && m_lngChildTableID == m_lngParentTableID)
                result = UpdateChildTableColumnName(oldName, newName);
            return result;
        }
        if (tableID == m_lngChildTableID)
            return UpdateChildTableColumnName(oldName, newName);
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateColumnName"));
        return false;
    }
}

bool CForeignKey::UpdateParentTableColumnName(const QString& oldName, const QString& newName)
{
    try {
        if (const int32_t i = FindPair(oldName, true)) {
            m_udtColumns[size_t(i)].strParentTableColumnName = newName.trimmed();
            m_blnDirty = true;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateParentTableColumnName"));
        return false;
    }
}

bool CForeignKey::UpdateChildTableColumnName(const QString& oldName, const QString& newName)
{
    try {
        if (const int32_t i = FindPair(oldName, false))
            m_udtColumns[size_t(i)].strChildTableColumnName = newName.trimmed();
        if (UpdateChildTableColumns()) {
            if (CTable* child = tblChild())
                child->ResetColumnReferenceCounts();
            m_blnDirty = true;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateChildTableColumnName"));
        return false;
    }
}

int32_t CForeignKey::FindPair(const QString& columnName, bool parentSide) const
{
    for (int32_t i = 1; i <= lngColumnCount(); ++i) {
        const ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
        if (IsSameText(parentSide ? pair.strParentTableColumnName : pair.strChildTableColumnName, columnName, 1))
            return i;
    }
    return 0;
}

bool CForeignKey::IsTableColumnReferencedInParent(int32_t tableID, const QString& columnName, int32_t& pairIndex) const
{
    try {
        CTable* parent = tblParent();
        if (!parent || parent->lngTableID() != tableID)
            return false;
        const int32_t i = FindPair(columnName, true);
        if (i > 0)
            pairIndex = i;
        return i > 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::IsTableColumnReferencedInParent"));
        return false;
    }
}

bool CForeignKey::IsTableColumnReferencedInChild(int32_t tableID, const QString& columnName, int32_t& pairIndex) const
{
    try {
        CTable* child = tblChild();
        if (!child || child->lngTableID() != tableID)
            return false;
        const int32_t i = FindPair(columnName, false);
        if (i > 0)
            pairIndex = i;
        return i > 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::IsTableColumnReferencedInChild"));
        return false;
    }
}

bool CForeignKey::IsTableColumnReferenced(int32_t tableID, const QString& columnName, int32_t& pairIndex) const
{
    const bool inParent = IsTableColumnReferencedInParent(tableID, columnName, pairIndex);
    const bool inChild = IsTableColumnReferencedInChild(tableID, columnName, pairIndex);
    return inParent || inChild;
}

bool CForeignKey::DeleteColumn(int32_t tableID, const QString& columnName)
{
    try {
        int32_t pairIndex = 0;
        if (!IsTableColumnReferenced(tableID, columnName, pairIndex))
            return true;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            const ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
            if (!IsSameText(pair.strChildTableColumnName, columnName, 1)
                && !IsSameText(pair.strParentTableColumnName, columnName, 1))
                continue;
            if (lngColumnCount() == 1 || tableID == m_lngChildTableID) {
                // The document deletes this object: nothing of it is touched afterwards.
                CDatabaseSchema* document = m_dbsParent;
                bool confirm = false;
                return document && document->DeleteForeignKey(m_lngForeignKeyID, confirm, true, true);
            }
            m_udtColumns.erase(m_udtColumns.begin() + i);
            break;
        }
        if (CTable* parent = tblParent())
            parent->ResetColumnReferenceCounts();
        if (CTable* child = tblChild())
            child->ResetColumnReferenceCounts();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::DeleteColumn"));
        return false;
    }
}

bool CForeignKey::AddColumn(int32_t tableID, int32_t position, QString& childColumnName)
{
    const bool wasBeingEdited = m_blnBeingEdited;
    bool result = false;
    try {
        CTable* parent = tblParent();
        if (parent && tableID == parent->lngTableID() && position >= 1 && position <= parent->lngColumnCount()) {
            m_blnBeingEdited = true;
            CColumn* column = parent->clsColumn(position);
            ::udtForeignKeyColumn pair;
            pair.strParentTableColumnName = column->strColumnName();
            pair.strParentTableColumnDataType = column->strDataType();
            if (childColumnName.trimmed().isEmpty())
                childColumnName = column->strColumnName();
            pair.strChildTableColumnName = childColumnName;
            m_udtColumns.push_back(pair);
            if (UpdateChildTableColumns()) {
                parent->ResetColumnReferenceCounts();
                if (CTable* child = tblChild())
                    child->ResetColumnReferenceCounts();
                m_blnDirty = true;
                result = true;
            } else {
                // A pair whose child column could not be made is taken back.
                m_udtColumns.pop_back();
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::AddColumn"));
        result = false;
    }
    m_blnBeingEdited = wasBeingEdited;
    return result;
}

void CForeignKey::ProcessColumnOrderChange()
{
    try {
        CTable* parent = tblParent();
        if (!parent)
            return;
        const int32_t tableCount = parent->lngColumnCount();
        QStringList tableNames;
        for (int32_t p = 1; p <= tableCount; ++p)
            tableNames.append(parent->clsColumn(p)->udtColumnProperties().strColumnName);
        // Exact names place a pair; a name that differs only in letter case
        // takes that column's place; a pair whose column is gone goes last.
        auto target = [&](const QString& name) {
            for (int32_t p = 0; p < tableNames.size(); ++p)
                if (IsSameText(tableNames.at(p), name, 0))
                    return p + 1;
            const int32_t position = parent->IsColumnInTable(name);
            return position > 0 ? position : tableCount + 1;
        };
        std::vector<std::pair<int32_t, ::udtForeignKeyColumn>> keyed;
        for (int32_t i = 1; i <= lngColumnCount(); ++i)
            keyed.emplace_back(target(m_udtColumns[size_t(i)].strParentTableColumnName), m_udtColumns[size_t(i)]);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        ForeignKeyColumnList ordered(1);
        for (const auto& entry : keyed)
            ordered.push_back(entry.second);
        m_udtColumns = ordered;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ProcessColumnOrderChange"));
    }
}

bool CForeignKey::SubstituteColumn(int32_t tableID, int32_t replacedPosition, int32_t substitutePosition)
{
    bool result = true;
    try {
        CTable* parent = tblParent();
        CTable* child = tblChild();
        if (parent && tableID == parent->lngTableID()) {
            CColumn* replaced = parent->clsColumn(replacedPosition);
            CColumn* substitute = parent->clsColumn(substitutePosition);
            if (!replaced || !substitute)
                RaiseError(9, QStringLiteral("Subscript out of range"));
            if (const int32_t i = FindPair(replaced->strColumnName(), true)) {
                ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
                if (IsSameText(pair.strParentTableColumnDataType, substitute->strDataType(), 1))
                    pair.strParentTableColumnName = substitute->strColumnName();
                else
                    result = false;
            }
        } else if (child && tableID == child->lngTableID()) {
            CColumn* replaced = child->clsColumn(replacedPosition);
            CColumn* substitute = child->clsColumn(substitutePosition);
            if (!replaced || !substitute)
                RaiseError(9, QStringLiteral("Subscript out of range"));
            const QString substituteName = substitute->strColumnName();
            const bool replacedPrimaryKey = replaced->blnPrimaryKey();
            if (const int32_t i = FindPair(replaced->strColumnName(), false)) {
                ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
                if (IsSameText(pair.strParentTableColumnDataType, substitute->strDataType(), 1)) {
                    pair.strChildTableColumnName = substituteName;
                    ::udtColumnProperties record = substitute->udtColumnProperties();
                    record.blnPrimaryKey = replacedPrimaryKey;
                    child->UpdateColumn(substituteName, record, true);
                } else {
                    result = false;
                }
            }
        }
        if (CTable* p = tblParent())
            p->ResetColumnReferenceCounts();
        if (CTable* c = tblChild())
            c->ResetColumnReferenceCounts();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SubstituteColumn"));
        result = false;
    }
    return result;
}

// ---- connector and paste --------------------------------------------------------------

bool CForeignKey::InitializeForeignKeyDisplayProperties()
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        return m_clsForeignKeyDrawing->InitializeForeignKeyDisplayProperties();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::InitializeForeignKeyDisplayProperties"));
        return false;
    }
}

bool CForeignKey::StraightenLineSegments()
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        return m_clsForeignKeyDrawing->AddForeignKeyLineSegments();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::StraightenLineSegments"));
        return false;
    }
}

bool CForeignKey::PasteForeignKey(const CForeignKey* source, CDatabaseSchema* document, int32_t parentTableID,
                                  int32_t childTableID, int32_t constraintID)
{
    bool result = false;
    try {
        if (!source || !document)
            return false;
        if (document->GetTableIndexFromID(parentTableID) <= 0 || document->GetTableIndexFromID(childTableID) <= 0)
            return false;
        // A referenced unique constraint must belong to the parent table.
        if (constraintID > 0) {
            int32_t index = 0;
            if (!document->IsValidUniqueConstraintID(constraintID, index)
                || document->clsUniqueConstraint(index)->lngParentTableID() != parentTableID)
                return false;
        } else if (constraintID != -1) {
            return false;
        }
        SetDatabaseSchema(document, document->lngNewSchemaObjectIndex(), true);
        m_lngParentTableID = parentTableID;
        m_lngChildTableID = childTableID;
        m_lngConstraintID = constraintID;
        m_udtProperties = source->m_udtProperties;
        m_udtProperties.lngReferenceCount = document->GetTableForeignKeyReferenceCount(childTableID, parentTableID, 0);
        m_udtColumns = source->m_udtColumns;
        if (m_udtColumns.empty())
            m_udtColumns.resize(1);
        m_blnBeingEdited = false;
        m_blnDirty = true;
        if (m_clsForeignKeyDrawing && m_clsForeignKeyDrawing->PasteForeignKeyDrawing(source->m_clsForeignKeyDrawing.get()))
            result = ValidateLoadedForeignKeyColumns();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::PasteForeignKey"));
        result = false;
    }
    return result;
}
