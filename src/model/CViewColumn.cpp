// One view column: its record and sub-columns, the reference tests and
// removals, the rename that the document carries first, and the column name
// rules (derived name, validity, repair).

#include "CViewColumn.h"

#include "CDatabaseSchema.h"
#include "CView.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QRegularExpression>

namespace {

// The list made to hold the given references. Filled in place: the list is
// never assigned from another list by moving (Qt 6.4 loses a heap block a
// list held when one is moved onto it).
void ReplaceSubColumns(CViewColumn::SubColumnList& list, const std::vector<::udtSubColumn>& subColumns)
{
    list.clear();
    list.reserve(qsizetype(subColumns.size()));
    for (const ::udtSubColumn& sub : subColumns)
        list.push_back(sub);
}

} // namespace

CViewColumn::CViewColumn() : m_data(new Data)
{
}

CViewColumn::CViewColumn(const CViewColumn& source, CDatabaseSchema* document, int32_t viewID)
    : m_lngViewID(viewID), m_dbsParent(document), m_data(source.m_data)
{
}

CViewColumn::~CViewColumn() = default;

void CViewColumn::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectView);
}

CViewColumn::Data& CViewColumn::Own()
{
    RaiseChangeCounter();
    return *m_data.data();
}

void CViewColumn::Clear()
{
    RaiseChangeCounter();
    m_dbsParent = nullptr;
    m_lngViewID = 0;
    Data& data = Own();
    data.subColumns.clear();
    data.properties.strColumnName.clear();
    data.properties.strComputedValue.clear();
}

void CViewColumn::Copy(const CViewColumn& source, CDatabaseSchema* document, int32_t viewID)
{
    try {
        SetView(document, viewID);
        m_data = source.m_data;
        RaiseChangeCounter();
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::Copy"));
    }
}

bool CViewColumn::IsSameAs(const CViewColumn& source, const CDatabaseSchema* document, int32_t viewID) const
{
    if (m_dbsParent != document || m_lngViewID != viewID)
        return false;
    // A column sharing the source's block holds what it holds.
    if (m_data == source.m_data)
        return true;
    // Field by field, as the records' == compares them, finding copies of
    // the same texts equal at once.
    const ::udtViewColumnProperties& a = Shared().properties;
    const ::udtViewColumnProperties& b = source.Shared().properties;
    const SubColumnList& mine = Shared().subColumns;
    const SubColumnList& theirs = source.Shared().subColumns;
    if (!IsSameString(a.strColumnName, b.strColumnName) || a.blnUseCustomName != b.blnUseCustomName
        || !IsSameString(a.strComputedValue, b.strComputedValue) || a.blnComputedColumn != b.blnComputedColumn
        || mine.size() != theirs.size())
        return false;
    for (qsizetype i = 0; i < mine.size(); ++i) {
        if (!IsSameString(mine[i].strAlias, theirs[i].strAlias)
            || !IsSameString(mine[i].strSourceColumnName, theirs[i].strSourceColumnName))
            return false;
    }
    return true;
}

void CViewColumn::SetView(CDatabaseSchema* document, int32_t viewID)
{
    m_dbsParent = document;
    m_lngViewID = viewID;
    RaiseChangeCounter();
}

QString CViewColumn::strColumnName() const
{
    return TrimBlanks(Shared().properties.strColumnName);
}

QStringView CViewColumn::TrimmedColumnName() const
{
    QStringView name(Shared().properties.strColumnName);
    while (!name.isEmpty() && name.front() == QLatin1Char(' '))
        name = name.sliced(1);
    while (!name.isEmpty() && name.back() == QLatin1Char(' '))
        name.chop(1);
    return name;
}

bool CViewColumn::HasSameNameAs(const CViewColumn& other) const
{
    // Equal names stay equal once trimmed: only differing ones are trimmed.
    if (m_data == other.m_data || IsSameString(Shared().properties.strColumnName, other.Shared().properties.strColumnName))
        return true;
    return IsSameText(strColumnName(), other.strColumnName(), 0);
}

::udtSubColumn CViewColumn::udtSubColumn(int32_t position) const
{
    if (position < 1 || position > lngSubColumnCount())
        return ::udtSubColumn();
    return Shared().subColumns[qsizetype(position - 1)];
}

CView* CViewColumn::clsParentView() const
{
    try {
        if (!m_dbsParent)
            return nullptr;
        const int32_t position = m_dbsParent->GetViewIndexFromID(m_lngViewID);
        if (position == 0)
            return nullptr;
        return m_dbsParent->clsView(position);
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::clsParentView::Get(") + Shared().properties.strColumnName
                      + QStringLiteral(")"));
        return nullptr;
    }
}

CView& CViewColumn::ParentViewOrFailure() const
{
    CView* view = clsParentView();
    if (!view)
        RaiseObjectNotSet();
    return *view;
}

bool CViewColumn::SetColumnProperties(::udtViewColumnProperties& record)
{
    try {
        if (!IsSameText(record.strColumnName, strColumnName(), 1)
            || record.blnUseCustomName != Own().properties.blnUseCustomName) {
            QString name = record.strColumnName;
            if (!UpdateColumnName(name, record.blnUseCustomName, true))
                return false;
            record.strColumnName = strColumnName();
        }
        Own().properties = record;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::SetColumnProperties"));
        return false;
    }
}

bool CViewColumn::UpdateColumn(const ::udtViewColumnProperties& record,
                               const std::vector<::udtSubColumn>& subColumns)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The document may restore a snapshot while it carries the rename;
        // this column is refilled in place then, never released.
        if (!m_dbsParent->ProcessViewColumnNameChange(m_lngViewID, strColumnName(), record.strColumnName))
            return false;
        Own().properties = record;
        ReplaceSubColumns(Own().subColumns, subColumns);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::UpdateColumn"));
        return false;
    }
}

bool CViewColumn::AddColumnSilently(const ::udtViewColumnProperties& record,
                                    const std::vector<::udtSubColumn>& subColumns)
{
    try {
        if (subColumns.empty() && !record.blnUseCustomName)
            return false;
        Own().properties = record;
        ReplaceSubColumns(Own().subColumns, subColumns);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::AddColumnSilently"));
        return false;
    }
}

// ---- References ---------------------------------------------------------------------

bool CViewColumn::IsFromObjectReferenced(const QString& alias) const
{
    try {
        for (const ::udtSubColumn& sub : Shared().subColumns) {
            if (IsSameText(sub.strAlias, alias, 1))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::IsFromObjectReferenced"));
        return true;
    }
}

bool CViewColumn::IsFromObjectColumnReferenced(const QString& alias, const QString& columnName) const
{
    try {
        for (const ::udtSubColumn& sub : Shared().subColumns) {
            if (IsSameText(sub.strAlias, alias, 1) && IsSameText(sub.strSourceColumnName, columnName, 1))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::IsFromObjectColumnReferenced"));
        return true;
    }
}

bool CViewColumn::IsFromObjectOnlyReference(const QString& alias) const
{
    try {
        if (Shared().subColumns.empty())
            return false;
        for (const ::udtSubColumn& sub : Shared().subColumns) {
            if (!IsSameText(sub.strAlias, alias, 1))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::IsFromObjectOnlyReference"));
        return true;
    }
}

bool CViewColumn::IsFromObjectColumnOnlyColumn(int32_t objectID, const QString& columnName) const
{
    try {
        if (Shared().subColumns.empty())
            return true;
        const CView& view = ParentViewOrFailure();
        for (const ::udtSubColumn& sub : Shared().subColumns) {
            const int32_t position = view.GetFromObjectIndexByAlias(sub.strAlias);
            if (position == 0 || view.udtFromObject(position).lngObjectID != objectID
                || !IsSameText(sub.strSourceColumnName, columnName, 1))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::IsFromObjectColumnOnlyColumn"));
        return false;
    }
}

bool CViewColumn::DeleteSubColumnFromComputedValue(const QString& /*reference*/)
{
    // The select text is left as the user wrote it: the column editor shows
    // it, and a column whose last reference is gone is deleted by its view.
    return true;
}

bool CViewColumn::DeleteSubColumn(int32_t position)
{
    try {
        if (position < 1 || position > lngSubColumnCount())
            return false;
        const ::udtSubColumn& sub = Own().subColumns[qsizetype(position - 1)];
        if (!DeleteSubColumnFromComputedValue(sub.strAlias + QLatin1Char('.') + sub.strSourceColumnName))
            return false;
        Own().subColumns.erase(Own().subColumns.begin() + (position - 1));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::DeleteSubColumn"));
        return false;
    }
}

bool CViewColumn::RemoveFromObjectReference(const QString& alias)
{
    try {
        if (!IsFromObjectReferenced(alias))
            return false;
        bool result = false;
        int32_t position = 0;
        while (position < lngSubColumnCount()) {
            ++position;
            if (!IsSameText(Own().subColumns[qsizetype(position - 1)].strAlias, alias, 1))
                continue;
            result = DeleteSubColumn(position);
            if (!result)
                break;
            --position;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::RemoveFromObjectReference"));
        return false;
    }
}

bool CViewColumn::DeleteFromObjectColumn(const QString& alias, const QString& columnName)
{
    try {
        bool result = true;
        int32_t position = 0;
        while (position < lngSubColumnCount()) {
            ++position;
            const ::udtSubColumn& sub = Own().subColumns[qsizetype(position - 1)];
            if (!IsSameText(sub.strAlias, alias, 1) || !IsSameText(sub.strSourceColumnName, columnName, 1))
                continue;
            result = DeleteSubColumn(position);
            if (!result)
                break;
            --position;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::DeleteFromObjectColumn"));
        return false;
    }
}

bool CViewColumn::UpdateFromObjectColumnName(const QString& alias, const QString& oldColumnName,
                                             const QString& newColumnName)
{
    try {
        const QString oldName = CleanString(oldColumnName, objectnames::NamePattern());
        const QString newName = CleanString(newColumnName, objectnames::NamePattern());
        // The sub-columns name a source column, so they take the cleaned name
        // as it is; the view rebuilds its own column names afterwards.
        if (IsSameText(oldName, newName, 1))
            return true;
        for (::udtSubColumn& sub : Own().subColumns) {
            if (IsSameText(sub.strAlias, alias, 1) && IsSameText(sub.strSourceColumnName, oldName, 1))
                sub.strSourceColumnName = newName;
        }
        // Every whole reference alias.old becomes alias.new; other aliases and
        // all other text stay.
        const QString pattern = QStringLiteral("(?<![A-Za-z0-9_])(") + QRegularExpression::escape(alias)
                                + QStringLiteral(")\\.") + QRegularExpression::escape(oldName)
                                + QStringLiteral("(?![A-Za-z0-9_])");
        const QRegularExpression reference(pattern, QRegularExpression::CaseInsensitiveOption);
        QString text = Own().properties.strComputedValue;
        text.replace(reference, QStringLiteral("\\1.") + newName);
        Own().properties.strComputedValue = text;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::UpdateFromObjectColumnName"));
        return false;
    }
}

// ---- Names ---------------------------------------------------------------------------------

bool CViewColumn::UpdateColumnName(QString& name, bool useCustomName, bool repair)
{
    try {
        const QString newName = repair ? RepairInvalidViewColumnName(name) : name;
        CView& view = ParentViewOrFailure();
        if (!m_dbsParent->ProcessViewColumnNameChange(view.lngViewID(), strColumnName(), newName))
            return false;
        Own().properties.strColumnName = newName;
        Own().properties.blnUseCustomName = useCustomName;
        name = newName;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::UpdateColumnName"));
        return false;
    }
}

QString CViewColumn::CreateColumnNameFromSubColumns() const
{
    try {
        QString name;
        for (const ::udtSubColumn& sub : Shared().subColumns)
            name += TrimBlanks(sub.strSourceColumnName);
        return name;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::CreateColumnNameFromSubColumns"));
        return QString();
    }
}

bool CViewColumn::IsWellFormedColumnName(const QString& name)
{
    return !name.isEmpty() && name.size() <= objectnames::MaximumNameLength && !objectnames::BeginsWithDigit(name)
           && objectnames::IsCleanName(name);
}

bool CViewColumn::IsValidColumnName(const QString& name) const
{
    try {
        if (!IsWellFormedColumnName(name))
            return false;
        return !ParentViewOrFailure().IsDuplicateColumnName(name, 0);
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::IsValidColumnName"));
        return false;
    }
}

bool CViewColumn::TakesColumnName(const QString& name) const
{
    if (IsSameText(name, strColumnName(), 1))
        return IsWellFormedColumnName(name);
    return IsValidColumnName(name);
}

QString CViewColumn::RepairInvalidViewColumnName(const QString& name) const
{
    try {
        if (IsValidColumnName(name))
            return name;
        QString repaired = CleanString(name, objectnames::NamePattern());
        repaired = TrimLeadingNumbers(repaired).left(objectnames::MaximumNameLength);
        return ParentViewOrFailure().RepairDuplicateColumnName(repaired, 0);
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::RepairInvalidViewColumnName"));
        return name;
    }
}

