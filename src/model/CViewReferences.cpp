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

#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The word characters of a reference: ASCII letters, digits and "_".
bool IsReferenceWordCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// One word.word of a text: its first character, its dot and the end of
// its second word.
struct DottedWordPair {
    qsizetype position = 0;
    qsizetype dot = 0;
    qsizetype end = 0;
};

// Every word, a dot and a word in the text, left to right, each word whole
// (no word character just before or after it); the search goes on after
// the pair found, so "a.b.c" gives "a.b" alone. A column's text holds a
// few as a rule, kept on the stack.
using DottedWordPairs = QVarLengthArray<DottedWordPair, 8>;
DottedWordPairs FindDottedWordPairs(const QString& text)
{
    DottedWordPairs pairs;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    const auto wordEnd = [&](qsizetype i) {
        while (i < size && IsReferenceWordCharacter(units[i]))
            ++i;
        return i;
    };
    qsizetype i = 0;
    while (i < size) {
        if (!IsReferenceWordCharacter(units[i])) {
            ++i;
            continue;
        }
        // A word starts here: the character before, if any, is none.
        const qsizetype dot = wordEnd(i);
        if (dot + 1 < size && units[dot] == u'.' && IsReferenceWordCharacter(units[dot + 1])) {
            const qsizetype end = wordEnd(dot + 1);
            pairs.push_back(DottedWordPair{i, dot, end});
            i = end;
        } else {
            i = dot;
        }
    }
    return pairs;
}

} // namespace

void CView::ParseComputedColumnTextForSubColumns(const QString& text, std::vector<udtSubColumn>& references,
                                                 QStringList& unrecognised, bool acceptManualEdit,
                                                 bool validate) const
{
    references.clear();
    unrecognised.clear();
    try {
        for (const DottedWordPair& pair : FindDottedWordPairs(text)) {
            // An alias written as a from-object's shares that one's text.
            const QStringView written = QStringView(text).mid(pair.position, pair.dot - pair.position);
            const auto source = std::find_if(m_fromObjects.begin(), m_fromObjects.end(),
                                             [written](const ::udtFromObject& from) { return from.strAlias == written; });
            const QString alias = source != m_fromObjects.end() ? source->strAlias : written.toString();
            const QString column = text.mid(pair.dot + 1, pair.end - pair.dot - 1);
            // A number such as 1.5 is no reference, nor is a match inside a
            // string literal or a comment (a word that starts the text is
            // inside neither: both open with a mark before it).
            const auto position = static_cast<int32_t>(pair.position);
            if (objectnames::BeginsWithDigit(alias)
                || (position > 0
                    && (IsIndexInsideSQLStringLiteral(text, position + 1) || IsIndexInsideSQLComment(text, position + 1))))
                continue;
            bool recognised = true;
            if (validate) {
                const int32_t index = GetFromObjectIndexByAlias(alias);
                recognised = index > 0 && IsColumnInFromObject(column, index, acceptManualEdit);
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
            if (column.IsFromObjectReferenced(trimmed))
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
                if (column.IsFromObjectColumnReferenced(source.strAlias, columnName))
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
            if (!column.IsFromObjectColumnOnlyColumn(objectID, columnName))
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
                CViewColumn* column = &m_columns[size_t(i - 1)];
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
