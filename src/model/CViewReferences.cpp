// How view columns refer to from-objects: the alias.column parse of a select
// text, the column lookup in a from-object's source, the reference tests,
// following a source column's rename, and resolving a loaded from-object.

#include "CView.h"
#include "CViewInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <memory>
#include <utility>
#include <vector>

void CView::ParseComputedColumnTextForSubColumns(const QString& text, std::vector<udtSubColumn>& references,
                                                 QStringList& unrecognised, bool acceptManualEdit,
                                                 bool validate) const
{
    references.clear();
    unrecognised.clear();
    try {
        // One expression for every text, prepared on first use.
        static const std::unique_ptr<CRegExp> expression = [] {
            std::unique_ptr<CRegExp> prepared;
            InitializeRegularExpression(prepared, QStringLiteral("(\\b[\\w]+)[.]([\\w]+)\\b"), true, true, false,
                                        true, false);
            return prepared;
        }();
        const std::vector<CRegExpMatch> matches = expression->Execute(text);
        for (const CRegExpMatch& match : matches) {
            const qsizetype dot = match.value.indexOf(QLatin1Char('.'));
            const QString alias = match.value.left(dot);
            const QString column = match.value.mid(dot + 1);
            // A number such as 1.5 is no reference, nor is a match inside a
            // string literal or a comment.
            if (objectnames::BeginsWithDigit(alias) || IsIndexInsideSQLStringLiteral(text, match.position + 1)
                || IsIndexInsideSQLComment(text, match.position + 1))
                continue;
            bool recognised = true;
            if (validate) {
                const int32_t position = GetFromObjectIndexByAlias(alias);
                recognised = position > 0 && IsColumnInFromObject(column, position, acceptManualEdit);
            }
            if (recognised)
                references.push_back(udtSubColumn{alias, column});
            else
                unrecognised.append(alias + QLatin1Char('.') + column);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ParseComputedColumnTextForSubColumns"));
    }
}

bool CView::IsColumnInFromObject(const QString& columnName, int32_t index, bool acceptManualEdit) const
{
    try {
        if (index < 1 || index > lngFromObjectCount() || !m_dbsParent)
            return false;
        const ::udtFromObject& source = m_fromObjects[size_t(index - 1)];
        int32_t position = 0;
        if (source.enuFromObjectType == 11) {
            return m_dbsParent->IsValidTableID(source.lngObjectID, position)
                   && m_dbsParent->clsTable(position)->IsColumnInTable(columnName) > 0;
        }
        if (!m_dbsParent->IsValidViewID(source.lngObjectID, position))
            return false;
        const CView* view = m_dbsParent->clsView(position);
        if (view->m_properties.blnManualEdit)
            return acceptManualEdit;
        return view->IsColumnInView(columnName) > 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsColumnInFromObject"));
        return false;
    }
}

bool CView::IsFromObjectReferenced(const QString& alias) const
{
    try {
        const QString trimmed = TrimBlanks(alias);
        if (trimmed.isEmpty())
            return false;
        for (const ::udtFromObject& source : m_fromObjects) {
            if (IsSameText(source.strParentTableAlias, trimmed, 1))
                return true;
        }
        for (const auto& column : Columns()) {
            if (column->IsFromObjectReferenced(trimmed))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsFromObjectReferenced"));
        return true;
    }
}

bool CView::IsFromObjectIDReferenced(int32_t objectID, int32_t& index) const
{
    index = 0;
    try {
        for (size_t i = 0; i < m_fromObjects.size(); ++i) {
            if (m_fromObjects[i].lngObjectID == objectID) {
                index = int32_t(i + 1);
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsFromObjectIDReferenced"));
        return true;
    }
}

bool CView::IsFromObjectColumnReferenced(int32_t objectID, const QString& columnName) const
{
    try {
        for (const ::udtFromObject& source : m_fromObjects) {
            if (source.lngObjectID != objectID)
                continue;
            for (const auto& column : Columns()) {
                if (column->IsFromObjectColumnReferenced(source.strAlias, columnName))
                    return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsFromObjectColumnReferenced"));
        return true;
    }
}

bool CView::IsFromObjectColumnOnlyColumn(int32_t objectID, const QString& columnName) const
{
    try {
        for (const auto& column : Columns()) {
            if (!column->IsFromObjectColumnOnlyColumn(objectID, columnName))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsFromObjectColumnOnlyColumn"));
        return true;
    }
}

bool CView::UpdateFromObjectColumnName(int32_t objectID, const QString& oldColumnName, const QString& newColumnName)
{
    RaiseChangeCounter();
    bool result = true;
    try {
        const QString newName = CleanString(newColumnName, objectnames::NamePattern());
        if (IsSameText(newName, oldColumnName, 1))
            return true;
        for (int32_t f = 1; f <= lngFromObjectCount() && result; ++f) {
            if (m_fromObjects[size_t(f - 1)].lngObjectID != objectID)
                continue;
            const QString alias = m_fromObjects[size_t(f - 1)].strAlias;
            for (int32_t i = 1; i <= lngColumnCount() && result; ++i) {
                CViewColumn* column = Columns()[size_t(i - 1)].get();
                if (!column->IsFromObjectColumnReferenced(alias, oldColumnName))
                    continue;
                if (!column->UpdateFromObjectColumnName(alias, oldColumnName, newName)) {
                    result = false;
                    break;
                }
                setBlnDirty(true);
                result = m_dbsParent
                         && m_dbsParent->ProcessViewColumnNameChange(m_lngViewID, oldColumnName, newName);
            }
        }
        ResetAllColumnNames();
        DeleteDisplayBuffer();
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectColumnName"));
        return false;
    }
}

void CView::UpdateFromObjectID(int32_t index, int32_t objectID)
{
    try {
        RaiseChangeCounter();
        FromObjectOrFailure(index).lngObjectID = objectID;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectID"));
    }
}
