#include "CIndex.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "ITableEditors.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "modElementValues.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString NamePattern = QStringLiteral("[^a-zA-Z_0-9]");

// The first n characters; nothing for n of 0 or less.
QString Left(const QString& text, int64_t n)
{
    if (n <= 0)
        return QString();
    return text.left(qsizetype(n));
}

QString FailureText(std::exception_ptr failure)
{
    int32_t number = 0;
    QString description;
    DescribeException(failure, number, description);
    return QString::number(number) + QStringLiteral(": ") + description;
}

// Switches the rename guard off on every way out.
struct GuardReset {
    bool& flag;
    ~GuardReset() { flag = false; }
};

// Visits the element children of a node in document order, with their names
// upper-cased; text and comment nodes are skipped. The visit returns false to
// end the walk.
template <typename Visit>
void WalkChildElements(const pugi::xml_node& parent, Visit visit)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (IsSkippedNode(child))
            continue;
        if (!visit(NodeName(child).toUpper(), child))
            return;
    }
}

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

// ---- Columns ------------------------------------------------------------------

::udtIndexColumn CIndex::udtIndexColumn(int32_t lngPosition) const
{
    try {
        if (lngPosition < 1 || lngPosition > lngColumnCount())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        return m_columns[size_t(lngPosition - 1)];
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::udtIndexColumn::Get"));
        return ::udtIndexColumn();
    }
}

bool CIndex::SetColumnProperties(int32_t lngPosition, const ::udtIndexColumn& udtColumn)
{
    try {
        if (lngPosition < 1 || lngPosition > lngColumnCount())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        m_columns[size_t(lngPosition - 1)] = udtColumn;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetColumnProperties"));
        return false;
    }
}

bool CIndex::IsColumnReferenced(int32_t lngTableID, const QString& strColumnName, int32_t& lngPosition) const
{
    lngPosition = 0;
    try {
        if (lngTableID != m_lngParentTableID)
            return false;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            if (IsSameText(m_columns[i].strColumnName, strColumnName, 1)) {
                lngPosition = int32_t(i + 1);
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::IsColumnReferenced"));
        return false;
    }
}

bool CIndex::IsColumnReferenced(int32_t lngTableID, const QString& strColumnName) const
{
    int32_t position = 0;
    return IsColumnReferenced(lngTableID, strColumnName, position);
}

bool CIndex::CanIAddAnotherColumn(QString& strMessage) const
{
    strMessage.clear();
    if (lngColumnCount() < MaximumColumns)
        return true;
    strMessage = QStringLiteral("An Index can contain a maximum of ") + QString::number(MaximumColumns)
                 + QStringLiteral(" columns.");
    return false;
}

bool CIndex::IsValidIndexColumnDatatype(const QString& strDataType, QString& strMessage)
{
    strMessage.clear();
    for (const char* refused : {"NTEXT", "TEXT", "IMAGE"}) {
        if (strDataType.compare(QLatin1String(refused), Qt::CaseInsensitive) == 0) {
            strMessage = QStringLiteral("An Index column cannot consist of the ntext, text or image data types.");
            return false;
        }
    }
    return true;
}

bool CIndex::AddColumn(int32_t lngTableID, const QString& strColumnName, int32_t lngSortOrder)
{
    try {
        if (lngTableID != m_lngParentTableID || !HasValidParentTable())
            return false;
        QString message;
        if (!CanIAddAnotherColumn(message)) {
            WriteLog(QStringLiteral("CIndex::AddColumn().") + CRLF + message, true);
            return false;
        }
        CTable* table = tblParentTable();
        if (!table)
            return false;
        const int32_t position = table->IsColumnInTable(strColumnName);
        if (position < 1 || position > table->lngColumnCount())
            return false;
        if (!IsValidIndexColumnDatatype(ColumnStorageType(table->clsColumn(position)->strDataType()), message)) {
            WriteLog(QStringLiteral("CIndex::AddColumn().") + CRLF + message, true);
            return false;
        }
        if (IsColumnReferenced(lngTableID, strColumnName))
            return true;
        ::udtIndexColumn column;
        column.strColumnName = strColumnName;
        column.lngSortOrder = lngSortOrder;
        column.lngColumnIndex = position;
        m_columns.push_back(column);
        m_blnDirty = true;
        table->ResetColumnReferenceCounts();
        UpdateIndexName(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::AddColumn"));
        return false;
    }
}

bool CIndex::DeleteColumn(int32_t lngTableID, const QString& strColumnName)
{
    try {
        int32_t position = 0;
        if (!IsColumnReferenced(lngTableID, strColumnName, position))
            return true;
        if (lngColumnCount() > 1 || m_blnBeingEdited) {
            m_columns.erase(m_columns.begin() + (position - 1));
            if (m_dbsParent && m_dbsParent->IsValidTableID(m_lngParentTableID)) {
                if (CTable* table = tblParentTable())
                    table->ResetColumnReferenceCounts();
            }
            UpdateIndexName(false);
            m_blnDirty = true;
            return true;
        }
        // The only column: the whole index goes. The document releases this
        // object, so nothing of it is touched afterwards.
        CDatabaseSchema* document = m_dbsParent;
        if (!document)
            return false;
        return document->DeleteIndex(m_lngIndexID, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::DeleteColumn"));
        return false;
    }
}

bool CIndex::UpdateColumnName(int32_t lngTableID, const QString& strOldColumnName,
                              const QString& strNewColumnName)
{
    try {
        if (lngTableID != m_lngParentTableID)
            return false;
        for (::udtIndexColumn& column : m_columns) {
            if (IsSameText(column.strColumnName, strOldColumnName, 1)) {
                column.strColumnName = TrimBlanks(strNewColumnName);
                break;
            }
        }
        UpdateIndexName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::UpdateColumnName"));
        return false;
    }
}

bool CIndex::MoveColumn(int32_t lngFrom, int32_t lngTo)
{
    try {
        const int32_t count = lngColumnCount();
        if (lngFrom < 1 || lngFrom > count || lngTo < 1 || lngTo > count)
            return false;
        const int32_t step = lngTo < lngFrom ? -1 : 1;
        for (int32_t i = lngFrom; i != lngTo; i += step) {
            std::swap(m_columns[size_t(i - 1)], m_columns[size_t(i + step - 1)]);
            m_blnDirty = true;
        }
        UpdateIndexName(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::MoveColumn"));
        return false;
    }
}

bool CIndex::SubstituteColumn(int32_t lngTableID, int32_t lngOldColumnIndex, int32_t lngNewColumnIndex)
{
    try {
        if (lngTableID != m_lngParentTableID)
            return true;
        CTable* table = tblParentTable();
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        CColumn* oldColumn = table->clsColumn(lngOldColumnIndex);
        CColumn* newColumn = table->clsColumn(lngNewColumnIndex);
        if (!oldColumn || !newColumn)
            RaiseError(9, QStringLiteral("Subscript out of range"));
        const QString oldName = oldColumn->strColumnName();
        const QString newName = newColumn->strColumnName();
        int32_t oldPosition = 0;
        int32_t newPosition = 0;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            if (oldPosition == 0 && IsSameText(m_columns[i].strColumnName, oldName, 1))
                oldPosition = int32_t(i + 1);
            else if (newPosition == 0 && IsSameText(m_columns[i].strColumnName, newName, 1))
                newPosition = int32_t(i + 1);
            if (oldPosition > 0 && newPosition > 0)
                break;
        }
        if (newPosition > 0) {
            if (oldPosition > 0)
                DeleteColumn(lngTableID, m_columns[size_t(oldPosition - 1)].strColumnName);
        } else if (oldPosition > 0) {
            ::udtIndexColumn& column = m_columns[size_t(oldPosition - 1)];
            column.strColumnName = newName;
            column.lngColumnIndex = lngNewColumnIndex;
            m_blnDirty = true;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SubstituteColumn"));
        return false;
    }
}

void CIndex::ProcessColumnOrderChange()
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            return;
        for (::udtIndexColumn& column : m_columns) {
            for (int32_t j = 1; j <= table->lngColumnCount(); ++j) {
                if (IsSameText(table->clsColumn(j)->strColumnName(), column.strColumnName, 1)) {
                    column.lngColumnIndex = j;
                    break;
                }
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ProcessColumnOrderChange"));
    }
}

void CIndex::SyncronizeColumnIndexToTable()
{
    try {
        if (!HasValidParentTable())
            return;
        CTable* table = tblParentTable();
        if (!table)
            return;
        for (int32_t j = 1; j <= table->lngColumnCount(); ++j) {
            const QString name = table->clsColumn(j)->strColumnName().toLower();
            for (::udtIndexColumn& column : m_columns) {
                if (column.strColumnName.toLower() == name) {
                    column.lngColumnIndex = j;
                    break;
                }
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SyncronizeColumnIndexToTable"));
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

QString CIndex::GenerateSQL()
{
    QString sql;
    try {
        sql = m_properties.enuIndexType == 0 ? QStringLiteral("CREATE CLUSTERED INDEX ")
                                             : QStringLiteral("CREATE NONCLUSTERED INDEX ");
        sql += strIndexName();
        CTable* table = tblParentTable();
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        sql += CRLF + QStringLiteral("ON ") + table->strTableNameWithOwner() + QStringLiteral(" ( ");
        for (size_t i = 0; i < m_columns.size(); ++i) {
            sql += m_columns[i].strColumnName + QLatin1Char(' ')
                   + (m_columns[i].lngSortOrder == 1 ? QStringLiteral("DESC") : QStringLiteral("ASC"));
            if (i + 1 < m_columns.size())
                sql += QStringLiteral(", ");
        }
        sql += QStringLiteral(" )");
        return sql;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::GenerateSQL"));
        return sql;
    }
}

// ---- Document element ----------------------------------------------------------

void CIndex::SaveIndex(pugi::xml_node xmlContainer, const QString& strIndentation)
{
    try {
        if (!HasValidParentTable())
            return;
        const QString indent1 = strIndentation + QLatin1Char('\t');
        AppendText(xmlContainer, indent1 + CRLF);
        AppendCommentNode(xmlContainer, strIndexName(), indent1);
        pugi::xml_node index = AppendNode(xmlContainer, QStringLiteral("Index"), QString(), indent1, true);
        SaveIndexAttributes(index);
        SaveAllColumns(index, indent1);
        AppendText(index, indent1 + CRLF);
        AppendText(index, indent1);
        m_blnDirty = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveIndex"));
    }
}

void CIndex::SaveIndexAttributes(pugi::xml_node xmlIndex)
{
    try {
        if (!HasValidParentTable())
            return;
        CTable* table = tblParentTable();
        if (!table)
            return;
        SetAttribute(xmlIndex, QStringLiteral("strParentObjectRootName"), table->strRootName());
        if (m_properties.blnUseCustomName) {
            SetAttribute(xmlIndex, QStringLiteral("blnUseCustomName"), QStringLiteral("True"));
            // A custom name keeps its own prefix and suffix across a save.
            if (!m_properties.udtNamingConventionItem.strPrefix.isEmpty())
                SetAttribute(xmlIndex, QStringLiteral("strCustomPrefix"),
                             m_properties.udtNamingConventionItem.strPrefix);
            if (!m_properties.udtNamingConventionItem.strSuffix.isEmpty())
                SetAttribute(xmlIndex, QStringLiteral("strCustomSuffix"),
                             m_properties.udtNamingConventionItem.strSuffix);
        }
        SetAttribute(xmlIndex, QStringLiteral("strRootName"), m_properties.strRootName);
        SetAttribute(xmlIndex, QStringLiteral("strIndexType"),
                     m_properties.enuIndexType == 1 ? QStringLiteral("NonClustered")
                                                    : QStringLiteral("Clustered"));
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveIndexAttributes"));
    }
}

void CIndex::SaveAllColumns(pugi::xml_node xmlIndex, const QString& strIndentation)
{
    try {
        const QString indent2 = strIndentation + QLatin1Char('\t');
        AppendText(xmlIndex, indent2 + CRLF);
        pugi::xml_node columns = AppendNode(xmlIndex, QStringLiteral("Columns"), QString(), indent2, true);
        const QString indent3 = indent2 + QLatin1Char('\t');
        AppendText(columns, indent3 + CRLF);
        for (const ::udtIndexColumn& column : m_columns) {
            pugi::xml_node element = AppendNode(columns, QStringLiteral("Column"), QString(), indent3, false);
            SetAttribute(element, QStringLiteral("strColumnName"), column.strColumnName);
            SetAttribute(element, QStringLiteral("lngSortOrder"), QString::number(column.lngSortOrder));
        }
        AppendText(columns, indent2 + CRLF);
        AppendText(columns, indent2);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SaveAllColumns"));
    }
}

void CIndex::LogReaderEntry(const QString& strReader, const QString& strClose, const QString& strText)
{
    WriteLog(strReader + strIndexName() + strClose + strText, true);
}

void CIndex::LogReaderFailure(const QString& strReader, const QString& strClose)
{
    LogReaderEntry(strReader, strClose, QStringLiteral(".  Error#") + FailureText(std::current_exception()));
}

void CIndex::LogUnknownNode(const QString& strReader, const pugi::xml_node& xmlNode)
{
    LogReaderEntry(strReader + QStringLiteral("( "), QStringLiteral(" )."),
                   CRLF + QStringLiteral("Error.  Unknown Node Type: ") + NodeName(xmlNode));
}

void CIndex::LogColumnEntry(const QString& strTableName, const QString& strProblem, const QString& strOutcome)
{
    LogReaderEntry(QStringLiteral("CIndex::LoadColumn("), QStringLiteral("). Error."),
                   CRLF + QStringLiteral("Table: ") + strTableName + CRLF + strProblem + CRLF + strOutcome);
}

bool CIndex::LoadIndexFromXMLNode(const pugi::xml_node& xmlIndex)
{
    try {
        m_properties.strRootName =
            GetAttribute(xmlIndex, QStringLiteral("strRootName"), m_properties.strRootName, true);
        if (LoadIndexAttributes(xmlIndex) && LoadIndexProperties(xmlIndex)) {
            m_blnDirty = false;
            return true;
        }
        return false;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadIndexFromXMLNode("), QStringLiteral(")"));
        return false;
    }
}

bool CIndex::LoadIndexAttributes(const pugi::xml_node& xmlIndex)
{
    try {
        if (!m_dbsParent)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        const QString parent = GetAttribute(xmlIndex, QStringLiteral("strParentObjectRootName"), QString(), true);
        CTable* table = m_dbsParent->GetTableFromName(parent, false, 0);
        if (!table || table->lngTableID() <= 0) {
            LogReaderEntry(QStringLiteral("CIndex::LoadIndexAttributes( "), QStringLiteral(" )."),
                           CRLF + QStringLiteral("TABLE Not Found: ") + parent + CRLF + CRLF
                               + QStringLiteral("Index will be deleted."));
            return false;
        }
        m_lngParentTableID = table->lngTableID();
        // Only an index written with a custom name carries the attribute.
        m_properties.blnUseCustomName =
            ReadElementFlag(GetAttribute(xmlIndex, QStringLiteral("blnUseCustomName"), QStringLiteral("False"), true));
        if (m_properties.blnUseCustomName) {
            ::udtNamingConventionItem& item = m_properties.udtNamingConventionItem;
            item.strPrefix = GetAttribute(xmlIndex, QStringLiteral("strCustomPrefix"), QString(), false);
            item.strSuffix = GetAttribute(xmlIndex, QStringLiteral("strCustomSuffix"), QString(), false);
            item.strType = GetIndexTypeString(1);
            NamingConvention()->EnsureItemIsValid(item);
        }
        m_properties.strRootName =
            GetAttribute(xmlIndex, QStringLiteral("strRootName"), m_properties.strRootName, true);
        m_properties.enuIndexType = 1;
        const QString type = GetAttribute(xmlIndex, QStringLiteral("strIndexType"), QStringLiteral("Clustered"), true);
        if (type == QStringLiteral("Clustered"))
            SetIndexType(0, false, true);
        return true;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadIndexAttributes("), QStringLiteral(" )"));
        return false;
    }
}

bool CIndex::LoadIndexProperties(const pugi::xml_node& xmlIndex)
{
    bool result = true;
    try {
        WalkChildElements(xmlIndex, [&](const QString& name, const pugi::xml_node& child) {
            if (name == QStringLiteral("COLUMNS"))
                result = LoadAllColumns(child);
            else
                LogUnknownNode(QStringLiteral("CIndex::LoadIndexProperties"), child);
            return result;
        });
        return result;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadIndexProperties("), QStringLiteral(")"));
        return result;
    }
}

bool CIndex::LoadAllColumns(const pugi::xml_node& xmlColumns)
{
    bool result = true;
    try {
        WalkChildElements(xmlColumns, [&](const QString& name, const pugi::xml_node& child) {
            if (name != QStringLiteral("COLUMN")) {
                LogUnknownNode(QStringLiteral("CIndex::LoadAllColumns"), child);
                return true;
            }
            QString message;
            if (!CanIAddAnotherColumn(message)) {
                LogReaderEntry(QStringLiteral("CIndex::LoadAllColumns( "), QStringLiteral(" )."),
                               CRLF + CRLF + QStringLiteral("Error.  ") + message + CRLF
                                   + QStringLiteral("The rest of this Indexes columns will not be loaded."));
                return false;
            }
            result = LoadColumn(child);
            return result;
        });
        return result;
    } catch (...) {
        WriteLog(QStringLiteral("CIndex::LoadAllColumns().  Error#") + FailureText(std::current_exception()), true);
        return result;
    }
}

bool CIndex::LoadColumn(const pugi::xml_node& xmlColumn)
{
    try {
        int32_t position = 0;
        QString name;
        CTable* table = nullptr;
        if (HasValidParentTable()) {
            name = GetAttribute(xmlColumn, QStringLiteral("strColumnName"), QString(), true);
            table = tblParentTable();
            if (table)
                position = table->IsColumnInTable(name);
        }
        if (position < 1) {
            LogColumnEntry(strParentTableName(), QStringLiteral("Column not found: ") + name,
                           QStringLiteral("Index will be dropped."));
            return false;
        }
        if (IsColumnReferenced(m_lngParentTableID, name)) {
            LogColumnEntry(table->strTableName(), QStringLiteral("Column already loaded: ") + name,
                           QStringLiteral("Column will be dropped."));
            return true;
        }
        QString message;
        if (!IsValidIndexColumnDatatype(ColumnStorageType(table->clsColumn(position)->strDataType()), message)) {
            LogColumnEntry(table->strTableName(), message, QStringLiteral("Index will be dropped."));
            return false;
        }
        ::udtIndexColumn column;
        column.strColumnName = name;
        column.lngColumnIndex = position;
        column.lngSortOrder =
            ReadStrictInt32(GetAttribute(xmlColumn, QStringLiteral("lngSortOrder"), QStringLiteral("0"), false));
        m_columns.push_back(column);
        return true;
    } catch (...) {
        LogReaderFailure(QStringLiteral("CIndex::LoadColumn("), QStringLiteral(")"));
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

// ---- Reverse engineering ----------------------------------------------------------

bool CIndex::ReverseEngineerIndex(int32_t lngParentTableID, ::udtIndexProperties& udtProperties,
                                  std::vector<::udtIndexColumn>& udtColumns)
{
    const QString rootName = udtProperties.strRootName;
    QString errorText;
    bool result = false;
    try {
        m_blnBeingEdited = true;
        if (m_dbsParent && m_dbsParent->IsValidTableID(lngParentTableID)) {
            m_lngParentTableID = lngParentTableID;
            udtProperties.blnUseCustomName = true;
            if (ReverseEngineerIndexColumns(udtColumns, errorText)) {
                // The catalog's name is made safe like any root name: cleaned,
                // then repaired (leading digits, length, duplicates).
                m_properties.blnUseCustomName = true;
                ::udtIndexProperties record = ScrubProperties(udtProperties);
                record.strRootName = RepairInvalidIndexRootName(record.strRootName, record.enuIndexType, true,
                                                                record.udtNamingConventionItem);
                udtProperties = record;
                m_properties = record;
                result = true;
            }
        } else {
            errorText = QStringLiteral("Table ID not found: ") + QString::number(lngParentTableID);
        }
        if (!errorText.isEmpty())
            WriteLog(QStringLiteral("CIndex::ReverseEngineerIndex().") + CRLF
                         + QStringLiteral("The following error(s) were encountered while reverse engineering ")
                         + rootName + CRLF + errorText,
                     true);
        m_blnBeingEdited = false;
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ReverseEngineerIndex"));
        m_blnBeingEdited = false;
        return false;
    }
}

bool CIndex::ReverseEngineerIndexColumns(std::vector<::udtIndexColumn>& udtColumns, QString& strErrorText)
{
    try {
        if (udtColumns.size() <= 1) {
            strErrorText += QStringLiteral(" - No columns found.") + CRLF;
            return false;
        }
        for (size_t i = 1; i < udtColumns.size(); ++i) {
            if (!ReverseEngineerIndexColumn(udtColumns[i], strErrorText))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ReverseEngineerIndexColumns"));
        return false;
    }
}

bool CIndex::ReverseEngineerIndexColumn(::udtIndexColumn& udtColumn, QString& strErrorText)
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        int32_t position = table->IsColumnInTable(udtColumn.strColumnName);
        if (position <= 0) {
            // The table stored its columns under cleaned names.
            const QString cleaned = TrimLeadingNumbers(CleanString(udtColumn.strColumnName, NamePattern));
            if (!cleaned.isEmpty()) {
                position = table->IsColumnInTable(cleaned);
                if (position > 0)
                    udtColumn.strColumnName = table->clsColumn(position)->strColumnName();
            }
        }
        udtColumn.lngColumnIndex = position;
        if (position <= 0) {
            strErrorText += QStringLiteral(" - Column not found: ") + table->strTableName() + QLatin1Char('.')
                            + udtColumn.strColumnName + CRLF;
            return false;
        }
        m_columns.push_back(udtColumn);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::ReverseEngineerIndexColumn"));
        return false;
    }
}
