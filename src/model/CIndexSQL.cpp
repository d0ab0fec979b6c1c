// CREATE INDEX text of an index.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CTable.h"
#include "CView.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

// Builds the two-line CREATE INDEX statement of this index from its stored type, name, parent and
// columns; a failure is reported and whatever text was built by then is returned.
QString CIndex::GenerateSQL()
{
    QString sql;
    try {
        // Only type 0 gives a clustered index; every other value gives a nonclustered one.
        sql = Shared().properties.enuIndexType == 0 ? QStringLiteral("CREATE CLUSTERED INDEX ")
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
        const QList<::udtIndexColumn> columns = Shared().columns;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // Only sort order 1 is descending: column A with 0 and column B with 1 give A ASC, B
            // DESC, with the names written as SQLIdentifier returns them.
            sql += SQLIdentifier(columns[i].strColumnName) + QLatin1Char(' ')
                   + (columns[i].lngSortOrder == 1 ? QStringLiteral("DESC") : QStringLiteral("ASC"));
            if (i + 1 < columns.size())
                sql += QStringLiteral(", ");
        }
        sql += QStringLiteral(" )");
        return sql;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::GenerateSQL"));
        return sql;
    }
}
