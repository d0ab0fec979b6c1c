#include "CIndex.h"
#include "CIndexInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "ITableEditors.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using indexdetail::NamePattern;
using indexdetail::FailureText;

namespace indexdetail {

QString FailureText(std::exception_ptr failure)
{
    int32_t number = 0;
    QString description;
    DescribeException(failure, number, description);
    return QString::number(number) + QStringLiteral(": ") + description;
}

} // namespace indexdetail

namespace {

// The first n characters; nothing for n of 0 or less.
QString Left(const QString& text, int64_t n)
{
    if (n <= 0)
        return QString();
    return text.left(qsizetype(n));
}

// Switches the rename guard off on every way out.
struct GuardReset {
    bool& flag;
    ~GuardReset() { flag = false; }
};

} // namespace

CIndex::CIndex()
{
    Clear();
    m_blnDirty = true;
}

CIndex::~CIndex()
{
    Clear();
}

void CIndex::Clear()
{
    try {
        m_columns.clear();
        m_dbsParent = nullptr;
        m_properties = ::udtIndexProperties();
        m_properties.blnUseCustomName = blnGlobalUseCustomNames();
        m_properties.udtNamingConventionItem.strType = QStringLiteral("NonClusteredIndex");
        m_properties.enuIndexType = 1;
        m_blnUpdatingIndexName = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::Clear"));
    }
}

void CIndex::SetDatabaseSchema(CDatabaseSchema* dbsSchema, int32_t lngIndexID, bool blnTakeDocumentOption)
{
    try {
        Clear();
        m_dbsParent = dbsSchema;
        m_lngIndexID = lngIndexID;
        if (blnTakeDocumentOption && dbsSchema)
            m_properties.blnUseCustomName = dbsSchema->blnSchemaUseCustomNames();
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetDatabaseSchema"));
    }
}

CNamingConvention* CIndex::NamingConvention() const
{
    if (!m_dbsParent || !m_dbsParent->clsNamingConvention())
        RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
    return m_dbsParent->clsNamingConvention();
}

QString CIndex::ColumnStorageType(const QString& strDataType) const
{
    if (!m_dbsParent)
        return strDataType;
    return m_dbsParent->GetDataTypePhysicalStorageType(strDataType);
}

// ---- Name and type ----------------------------------------------------------

QString CIndex::GetIndexTypeString(int32_t enuIndexType)
{
    return enuIndexType == 0 ? QStringLiteral("ClusteredIndex") : QStringLiteral("NonClusteredIndex");
}

QString CIndex::strIndexName()
{
    try {
        return BuildIndexName(m_properties.strRootName, m_properties.enuIndexType,
                              m_properties.blnUseCustomName, m_properties.udtNamingConventionItem);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::strIndexName::Get"));
        return QString();
    }
}

QString CIndex::BuildIndexName(const QString& strRootName, int32_t enuIndexType, bool blnUseCustomName,
                               ::udtNamingConventionItem& udtItem)
{
    try {
        const QString kind = GetIndexTypeString(enuIndexType);
        CNamingConvention* convention = NamingConvention();
        if (blnUseCustomName) {
            udtItem.strType = kind;
            return convention->CustomNamize(strRootName, udtItem, 1);
        }
        return convention->Namize(kind, strRootName, 1);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::BuildIndexName"));
        return QString();
    }
}

QString CIndex::ConventionPrefix(int32_t enuIndexType, bool blnUseCustomName,
                                 const ::udtNamingConventionItem& udtItem) const
{
    if (blnUseCustomName)
        return udtItem.strPrefix;
    return NamingConvention()->GetPrefix(GetIndexTypeString(enuIndexType));
}

QString CIndex::BuildIndexRootName()
{
    try {
        if (!HasValidParentTable())
            return m_properties.strRootName;
        CTable* table = tblParentTable();
        if (!table)
            return m_properties.strRootName;
        QString root = table->strTableName();
        for (const ::udtIndexColumn& column : m_columns)
            root += QLatin1Char('_') + column.strColumnName;
        return LimitIndexRootNameLength(root, m_properties.enuIndexType, m_properties.blnUseCustomName,
                                        m_properties.udtNamingConventionItem);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::BuildIndexRootName"));
        return QString();
    }
}

QString CIndex::LimitIndexRootNameLength(const QString& strRootName, int32_t enuIndexType,
                                         bool blnUseCustomName, ::udtNamingConventionItem& udtItem)
{
    try {
        const int64_t extra = int64_t(BuildIndexName(strRootName, enuIndexType, blnUseCustomName, udtItem).size())
                              - int64_t(strRootName.size());
        if (extra < 1)
            return Left(strRootName, MaximumNameLength);
        if (MaximumNameLength - extra < 0)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        return Left(strRootName, MaximumNameLength - extra);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::LimitIndexRootNameLength"));
        return strRootName;
    }
}

bool CIndex::IsValidIndexRootName(const QString& strRootName, int32_t enuIndexType, bool blnUseCustomName,
                                  ::udtNamingConventionItem& udtItem)
{
    try {
        if (strRootName.isEmpty())
            return false;
        const QString fullName = BuildIndexName(strRootName, enuIndexType, blnUseCustomName, udtItem);
        if (fullName.size() > MaximumNameLength)
            return false;
        if (strRootName.at(0).isDigit() && strRootName.at(0).unicode() < 128
            && ConventionPrefix(enuIndexType, blnUseCustomName, udtItem).isEmpty())
            return false;
        if (CleanString(strRootName, NamePattern) != strRootName)
            return false;
        if (m_dbsParent && m_dbsParent->IsDuplicateIndexName(fullName, m_lngIndexID))
            return false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::IsValidIndexRootName"));
        return false;
    }
}

QString CIndex::RepairInvalidIndexRootName(const QString& strRootName, int32_t enuIndexType,
                                           bool blnUseCustomName, ::udtNamingConventionItem& udtItem)
{
    QString root = strRootName;
    try {
        if (IsValidIndexRootName(root, enuIndexType, blnUseCustomName, udtItem))
            return root;
        root = CleanString(root, NamePattern);
        if (ConventionPrefix(enuIndexType, blnUseCustomName, udtItem).isEmpty())
            root = TrimLeadingNumbers(root);
        root = LimitIndexRootNameLength(root, enuIndexType, blnUseCustomName, udtItem);
        root = RepairDuplicateIndexRootName(root, enuIndexType, blnUseCustomName, udtItem);
        return root;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::RepairInvalidIndexRootName"));
        return root;
    }
}

QString CIndex::RepairDuplicateIndexRootName(const QString& strRootName, int32_t enuIndexType,
                                             bool blnUseCustomName, ::udtNamingConventionItem& udtItem)
{
    try {
        if (!m_dbsParent)
            return strRootName;
        const int64_t extra = int64_t(BuildIndexName(strRootName, enuIndexType, blnUseCustomName, udtItem).size())
                              - int64_t(strRootName.size());
        QString candidate = strRootName;
        int32_t n = 0;
        while (m_dbsParent->IsDuplicateIndexName(
            BuildIndexName(candidate, enuIndexType, blnUseCustomName, udtItem), m_lngIndexID)) {
            ++n;
            const QString number = QString::number(n);
            candidate = Left(strRootName, 126 - int64_t(number.size()) - extra) + QLatin1Char('_') + number;
        }
        return candidate;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::RepairDuplicateIndexRootName"));
        return strRootName;
    }
}

void CIndex::UpdateIndexName(bool blnForce)
{
    if (m_blnUpdatingIndexName)
        return;
    m_blnUpdatingIndexName = true;
    GuardReset reset{m_blnUpdatingIndexName};
    try {
        if (m_properties.blnUseCustomName) {
            if (!m_blnBeingEdited || blnForce)
                m_properties.strRootName = RepairInvalidIndexRootName(
                    m_properties.strRootName, m_properties.enuIndexType, true,
                    m_properties.udtNamingConventionItem);
        } else {
            const QString newRoot = BuildIndexRootName();
            if (newRoot != m_properties.strRootName || blnForce)
                m_properties.strRootName = RepairInvalidIndexRootName(
                    newRoot, m_properties.enuIndexType, false, m_properties.udtNamingConventionItem);
        }
        if (m_dbsParent)
            m_dbsParent->SyncronizeObjectName(enuSchemaObjectIndex, m_lngIndexID, strIndexName(), QString(),
                                              m_blnBeingEdited);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::UpdateIndexName"));
    }
}

::udtIndexProperties CIndex::ScrubProperties(const ::udtIndexProperties& udtProperties)
{
    ::udtIndexProperties record = udtProperties;
    try {
        const QString kind = GetIndexTypeString(record.enuIndexType);
        CNamingConvention* convention = NamingConvention();
        if (record.blnUseCustomName && !m_properties.blnUseCustomName) {
            record.udtNamingConventionItem.strPrefix = convention->GetPrefix(kind);
            record.udtNamingConventionItem.strSuffix = convention->GetSuffix(kind);
        }
        record.udtNamingConventionItem.strType = kind;
        convention->EnsureItemIsValid(record.udtNamingConventionItem);
        record.strRootName = CleanString(record.strRootName, NamePattern);
    } catch (...) {
        WriteLog(QStringLiteral("CIndex::ScrubProperties.  Error#") + FailureText(std::current_exception()), true);
    }
    return record;
}

void CIndex::setUdtIndexProperties(const ::udtIndexProperties& udtProperties)
{
    try {
        const ::udtIndexProperties previous = m_properties;
        if (!SetIndexType(udtProperties.enuIndexType, true, false))
            return;
        m_properties = ScrubProperties(udtProperties);
        const bool rename =
            previous.strRootName != m_properties.strRootName
            || previous.blnUseCustomName != m_properties.blnUseCustomName
            || previous.udtNamingConventionItem.strPrefix != m_properties.udtNamingConventionItem.strPrefix
            || previous.udtNamingConventionItem.strSuffix != m_properties.udtNamingConventionItem.strSuffix
            || previous.enuIndexType != m_properties.enuIndexType;
        if (rename)
            UpdateIndexName(false);
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::udtIndexProperties::Let"));
    }
}

bool CIndex::SetIndexType(int32_t enuNewIndexType, bool blnAskBeforeDemoting, bool blnUpdateName)
{
    try {
        if (enuNewIndexType == m_properties.enuIndexType)
            return true;
        if (!m_dbsParent)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        bool result = false;
        if (enuNewIndexType == 0) {
            m_properties.enuIndexType = 0;
            // While the table's other structures are demoted this index counts
            // as the one being changed: it is neither asked about nor demoted.
            const bool wasBeingEdited = m_blnBeingEdited;
            m_blnBeingEdited = true;
            const bool demoted = m_dbsParent->MakeTableIndexesNonClustered(
                m_lngParentTableID, blnAskBeforeDemoting, true, false, false, true);
            m_blnBeingEdited = wasBeingEdited;
            if (demoted) {
                m_blnDirty = true;
                result = true;
            } else {
                m_properties.enuIndexType = 1;
            }
        } else {
            m_properties.enuIndexType = 1;
            if (m_dbsParent->IsNonClusteredIndexCountAboveMaximum(m_lngParentTableID, true,
                                                                  QStringLiteral("Action Canceled."))) {
                m_properties.enuIndexType = 0;
            } else {
                m_blnDirty = true;
                result = true;
            }
        }
        if (blnUpdateName)
            UpdateIndexName(true);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetIndexType"));
        return false;
    }
}

void CIndex::CopyIndex(const CIndex& clsSource, CDatabaseSchema* dbsSchema)
{
    try {
        m_dbsParent = dbsSchema;
        m_lngIndexID = clsSource.m_lngIndexID;
        m_lngParentTableID = clsSource.m_lngParentTableID;
        m_properties = clsSource.m_properties;
        m_columns = clsSource.m_columns;
        m_blnBeingEdited = clsSource.m_blnBeingEdited;
        m_blnDirty = clsSource.m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::CopyIndex"));
    }
}

// ---- Parent table -------------------------------------------------------------

CTable* CIndex::tblParentTable() const
{
    try {
        const int32_t position = m_dbsParent ? m_dbsParent->GetTableIndexFromID(m_lngParentTableID) : 0;
        if (position <= 0) {
            WriteLog(QStringLiteral("CIndex::tblParentTable::Get(") + m_properties.strRootName
                         + QStringLiteral(").  Error#0: Table Not Found in the schema."),
                     true);
            return nullptr;
        }
        return m_dbsParent->clsTable(position);
    } catch (...) {
        WriteLog(QStringLiteral("CIndex::tblParentTable::Get(") + m_properties.strRootName
                     + QStringLiteral(").  Error#") + FailureText(std::current_exception()),
                 true);
        return nullptr;
    }
}

QString CIndex::strParentTableName() const
{
    try {
        if (!HasValidParentTable())
            return QString();
        CTable* table = tblParentTable();
        return table ? table->strTableName() : QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::strParentTableName::Get"));
        return QString();
    }
}

bool CIndex::SetParentTable(int32_t lngTableID)
{
    try {
        if (lngTableID == m_lngParentTableID)
            return true;
        if (m_dbsParent && m_dbsParent->GetTableIndexFromID(lngTableID) > 0) {
            m_lngParentTableID = lngTableID;
            m_columns.clear();
            UpdateIndexName(false);
            m_blnDirty = true;
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetParentTable"));
        return false;
    }
}

bool CIndex::HasValidParentTable() const
{
    try {
        return m_lngParentTableID > 0 && m_dbsParent && m_dbsParent->IsValidTableID(m_lngParentTableID);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::HasValidParentTable"));
        return false;
    }
}

bool CIndex::PasteIndex(const CIndex* clsSource, CDatabaseSchema* dbsTarget, int32_t lngTableID)
{
    try {
        if (!clsSource || !dbsTarget || lngTableID <= 0 || dbsTarget->GetTableIndexFromID(lngTableID) <= 0)
            return false;
        const int32_t newID = dbsTarget->lngNewSchemaObjectIndex();
        SetDatabaseSchema(dbsTarget, newID, false);
        m_lngParentTableID = lngTableID;
        m_columns = clsSource->m_columns;
        m_properties = clsSource->m_properties;
        m_blnBeingEdited = false;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::PasteIndex"));
        return false;
    }
}
// ---- Editors -------------------------------------------------------------------

bool CIndex::AddIndex(int32_t& lngTableID, bool& blnDialogDirty)
{
    blnDialogDirty = false;
    try {
        m_blnBeingEdited = true;
        if (!m_dbsParent)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        if (!m_dbsParent->IsValidTableID(lngTableID))
            lngTableID = 0;
        if (lngTableID > 0) {
            m_lngParentTableID = lngTableID;
            UpdateIndexName(false);
        } else {
            m_lngParentTableID = 0;
        }
        m_properties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::AddIndex"));
        m_blnBeingEdited = false;
        return false;
    }
    return RunIndexEditor(true, blnDialogDirty, QStringLiteral("CIndex::AddIndex"));
}

bool CIndex::EditIndex(bool& blnDialogDirty)
{
    blnDialogDirty = false;
    return RunIndexEditor(false, blnDialogDirty, QStringLiteral("CIndex::EditIndex"));
}

bool CIndex::RunIndexEditor(bool blnAdd, bool& blnDialogDirty, const QString& strCaller)
{
    try {
        m_blnBeingEdited = true;
        bool dialogDirty = false;
        const int32_t result = ShowAddEditIndex(blnAdd, m_dbsParent, m_lngIndexID, dialogDirty);
        UserInterface().ProcessEvents();
        blnDialogDirty = dialogDirty;
        const bool ok = result == 1;
        if (ok)
            m_blnDirty = true;
        m_blnBeingEdited = false;
        return ok;
    } catch (...) {
        ReportFailure(strCaller);
        m_blnBeingEdited = false;
        return false;
    }
}

bool CIndex::AddIndexSilently(int32_t lngTableID)
{
    try {
        m_blnBeingEdited = true;
        bool result = false;
        if (m_dbsParent && m_dbsParent->IsValidTableID(lngTableID)) {
            m_lngParentTableID = lngTableID;
            m_properties.blnUseCustomName = false;
            m_properties.enuIndexType = 1;
            CTable* table = tblParentTable();
            const int32_t count = table ? table->lngColumnCount() : 0;
            for (int32_t i = 1; i <= count; ++i) {
                QString message;
                if (!CanIAddAnotherColumn(message))
                    continue;
                CColumn* column = table->clsColumn(i);
                if (!IsValidIndexColumnDatatype(ColumnStorageType(column->strDataType()), message))
                    continue;
                AddColumn(lngTableID, column->strColumnName(), i % 2 == 0 ? 1 : 0);
            }
            m_blnDirty = true;
            result = lngColumnCount() > 0;
        }
        m_blnBeingEdited = false;
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::AddIndexSilently"));
        m_blnBeingEdited = false;
        return false;
    }
}
