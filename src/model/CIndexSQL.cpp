// CREATE INDEX text of an index.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CTable.h"
#include "CView.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

QString CIndex::GenerateSQL()
{
    QString sql;
    try {
        sql = m_properties.enuIndexType == 0 ? QStringLiteral("CREATE CLUSTERED INDEX ")
                                             : QStringLiteral("CREATE NONCLUSTERED INDEX ");
        sql += SQLIdentifier(strIndexName());
        // An index of a view names the view.
        QString parentName;
        if (CView* view = vewParentView()) {
            parentName = view->SQLViewNameWithOwner();
        } else {
            CTable* table = tblParentTable();
            if (!table)
                RaiseObjectNotSet();
            parentName = table->SQLTableNameWithOwner();
        }
        sql += CRLF + QStringLiteral("ON ") + parentName + QStringLiteral(" ( ");
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            sql += SQLIdentifier(m_columns[i].strColumnName) + QLatin1Char(' ')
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
