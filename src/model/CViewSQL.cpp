// The CREATE VIEW text of a view: the frame of the statement, the alignment
// width, the column list and the FROM list in its two forms. The joins that
// the FROM list and the WHERE clause write are derived in CViewJoins.cpp.
//
// Layout: lists are comma-first; the AS of the picked columns and of the FROM
// entries stands in one column, W characters after the separator, where W
// counts every name as written (brackets and owner included).

#include "CView.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

using textconstants::CRLF;

namespace {

// The text followed by blanks up to the width; a longer text stays as it is.
QString PadTo(const QString& text, int32_t width)
{
    return text.size() >= width ? text : text.leftJustified(width, QLatin1Char(' '));
}

} // namespace

QString CView::SQLViewNameWithOwner() const
{
    try {
        return SQLQualifiedIdentifier(m_properties.strOwner, strViewName());
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SQLViewNameWithOwner::Get"));
        return QString();
    }
}

QString CView::GenerateSQL(bool appendUserSQL) const
{
    QString text;
    try {
        if (m_properties.blnManualEdit)
            return TrimBlanks(m_properties.strViewSQL);

        // No current server takes the old outer-join operators ("*=", "=*"),
        // and they have no full outer join: a view with any outer join is
        // written with ANSI joins, the whole view, since comma joins mixed
        // with ANSI joins bind wrongly. Its stored join location stays.
        int32_t joinLocation = m_properties.enuJoinLocation;
        bool fullOuter = false;
        if (joinLocation == enuJoinLocationWhereClause && HasOuterWhereClauseJoin(fullOuter)) {
            joinLocation = enuJoinLocationFromClause;
            if (fullOuter)
                WriteLog(QStringLiteral("CView::GenerateSQL( ") + strViewName() + QStringLiteral(" ).") + CRLF
                             + QStringLiteral("Warning.  A Full Outer Join cannot be written in the Where clause; the "
                                              "joins of this View are written in the From clause."),
                         true);
        }

        const int32_t width = CalculateLongestObjectDefinition(true, joinLocation);
        text = QStringLiteral("CREATE VIEW ") + SQLViewNameWithOwner() + CRLF + QStringLiteral("AS") + CRLF
               + QStringLiteral("SELECT") + CRLF;
        GenerateColumnSQL(text, width);
        text += QStringLiteral("FROM") + CRLF;
        GenerateFromObjectSQL(text, width, joinLocation);
        if (joinLocation == enuJoinLocationWhereClause) {
            const QString where = GenerateWhereClauseSQL(width);
            if (!where.isEmpty())
                text += QStringLiteral("WHERE") + CRLF + where;
        }
        // The user SQL is appended as typed: no WHERE or AND is put before it.
        if (appendUserSQL && !m_properties.strUserSQL.isEmpty())
            text += CRLF + TrimBlanks(m_properties.strUserSQL);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateSQL"));
    }
    return text;
}

bool CView::HasOuterWhereClauseJoin(bool& fullOuter) const
{
    fullOuter = false;
    try {
        std::vector<udtViewJoin> joins;
        GenerateJoinArray(joins, 0, true, true);
        bool outer = false;
        for (const udtViewJoin& join : joins) {
            if (join.lngChildIndex < 1 || join.lngChildIndex > lngFromObjectCount())
                continue;
            const int32_t type = m_fromObjects[size_t(join.lngChildIndex - 1)].enuJoinType;
            if (type == enuJoinLeftOuter || type == enuJoinRightOuter || type == enuJoinFullOuter)
                outer = true;
            if (type == enuJoinFullOuter)
                fullOuter = true;
        }
        return outer;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::HasOuterWhereClauseJoin"));
        return false;
    }
}

// ---- Alignment width ------------------------------------------------------------------

int32_t CView::CalculateLongestObjectDefinition(bool skipComputed, int32_t joinLocation) const
{
    int32_t longest = 0;
    try {
        longest = CalculateLongestColumnDefinition(skipComputed);
        if (joinLocation == enuJoinLocationWhereClause)
            longest = std::max(longest, CalculateLongestFromObjectDefinition() + 4);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CalculateLongestObjectDefinition"));
    }
    return longest;
}

int32_t CView::CalculateLongestColumnDefinition(bool skipComputed) const
{
    int32_t longest = 0;
    try {
        for (const auto& column : Columns()) {
            if (skipComputed && column.IsComputed())
                continue;
            longest = std::max(longest, int32_t(SQLSelectText(column).size()));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CalculateLongestColumnDefinition"));
    }
    return longest;
}

int32_t CView::CalculateLongestFromObjectDefinition() const
{
    int32_t longest = 0;
    try {
        for (int32_t i = 1; i <= lngFromObjectCount(); ++i)
            longest = std::max(longest, int32_t(SQLFromObjectName(i).size()));
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CalculateLongestFromObjectDefinition"));
    }
    return longest;
}

// ---- Names as written -------------------------------------------------------------------

QString CView::SQLSelectText(const CViewColumn& column) const
{
    const QString text = TrimBlanks(column.strComputedValue());
    if (column.IsComputed())
        return text;
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return SQLIdentifier(text);
    return SQLIdentifier(text.left(dot)) + QLatin1Char('.') + SQLIdentifier(text.mid(dot + 1));
}

QString CView::SQLFromObjectName(int32_t index) const
{
    try {
        if (index < 1 || index > lngFromObjectCount() || !m_dbsParent)
            return QString();
        const ::udtFromObject& source = m_fromObjects[size_t(index - 1)];
        // A source not resolved yet is known by its root name alone.
        if (source.lngObjectID <= 0)
            return SQLIdentifier(TrimBlanks(source.strObjectRootName));
        int32_t position = 0;
        if (source.enuFromObjectType == 11)
            return m_dbsParent->IsValidTableID(source.lngObjectID, position)
                       ? m_dbsParent->clsTable(position)->SQLTableNameWithOwner()
                       : QString();
        return m_dbsParent->IsValidViewID(source.lngObjectID, position)
                   ? m_dbsParent->clsView(position)->SQLViewNameWithOwner()
                   : QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SQLFromObjectName"));
        return QString();
    }
}

QString CView::GenerateFromObjectDefinition(int32_t index, int32_t width) const
{
    try {
        if (index < 1 || index > lngFromObjectCount())
            return QString();
        const QString alias = m_fromObjects[size_t(index - 1)].strAlias;
        // The source is the one the alias names; an empty alias names none.
        const QString trimmedAlias = TrimBlanks(alias);
        const QString name = trimmedAlias.isEmpty() ? QString()
                                                    : SQLFromObjectName(GetFromObjectIndexByAlias(trimmedAlias));
        return PadTo(name, width) + QStringLiteral("\tAS\t") + SQLIdentifier(alias);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateFromObjectDefinition"));
        return QString();
    }
}

// ---- Column list ---------------------------------------------------------------------------

void CView::GenerateColumnSQL(QString& text, int32_t width) const
{
    try {
        const auto& columns = Columns();
        for (size_t i = 0; i < columns.size(); ++i) {
            const CViewColumn& column = columns[i];
            QString line = (i == 0 ? QStringLiteral(" ") : QStringLiteral(",")) + SQLSelectText(column);
            const QString name = SQLIdentifier(column.strColumnName());
            // A select text that ends in an inline comment would take the
            // column's name with it: the name goes on the next line.
            const QString lineBreak = SQLLineBreakAfterText(line);
            if (column.IsComputed())
                line += lineBreak + QStringLiteral(" AS ") + name;
            else if (!lineBreak.isEmpty())
                line += lineBreak + QStringLiteral("\tAS\t") + name;
            else
                line = PadTo(line, width + 1) + QStringLiteral("\tAS\t") + name;
            text += QLatin1Char('\t') + line + CRLF;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateColumnSQL"));
    }
}

// ---- FROM list ------------------------------------------------------------------------------

void CView::GenerateFromObjectSQL(QString& text, int32_t width, int32_t joinLocation) const
{
    try {
        if (joinLocation == enuJoinLocationFromClause)
            GenerateFromObjectSQLWithJoin(text, width);
        else
            GenerateFromObjectSQLWithoutJoin(text, width);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateFromObjectSQL"));
    }
}

void CView::GenerateFromObjectSQLWithoutJoin(QString& text, int32_t width) const
{
    try {
        for (int32_t i = 1; i <= lngFromObjectCount(); ++i)
            text += QLatin1Char('\t') + (i == 1 ? QStringLiteral(" ") : QStringLiteral(","))
                    + GenerateFromObjectDefinition(i, width) + CRLF;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateFromObjectSQLWithoutJoin"));
    }
}

void CView::GenerateFromObjectSQLWithJoin(QString& text, int32_t width) const
{
    try {
        // Parents are written before their children, whatever the list order.
        const std::vector<int32_t> order = ParentFirstFromObjectOrder();
        std::vector<int32_t> rank(size_t(lngFromObjectCount()) + 1, 0);
        for (size_t k = 0; k < order.size(); ++k)
            rank[size_t(order[k])] = int32_t(k) + 1;

        std::vector<udtViewJoin> joins;
        GenerateJoinArray(joins, width, false, false, rank);
        QString list;
        GenerateUnreferencedFromObjectSQL(list, joins, width, order);
        GenerateFromObjectJoinSQL(list, joins, width);
        text += list;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateFromObjectSQLWithJoin"));
    }
}

void CView::GenerateUnreferencedFromObjectSQL(QString& text, const std::vector<udtViewJoin>& joins, int32_t width,
                                              const std::vector<int32_t>& order) const
{
    try {
        QStringList entries;
        for (const int32_t index : order) {
            int32_t element = 0;
            if (!IsFromObjectReferencedInJoinArray(index, joins, false, false, element))
                entries.append(GenerateFromObjectDefinition(index, width));
        }
        // Without joins the list ends on its last entry, without a line break.
        for (qsizetype k = 0; k < entries.size(); ++k) {
            text += QLatin1Char('\t') + (k == 0 ? QStringLiteral(" ") : QStringLiteral(",")) + entries[k];
            if (k + 1 < entries.size() || !joins.empty())
                text += CRLF;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateUnreferencedFromObjectSQL"));
    }
}
