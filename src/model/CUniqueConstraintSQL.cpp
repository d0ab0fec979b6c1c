// The constraint text of a unique constraint.

#include "CUniqueConstraint.h"

#include "CTable.h"
#include "modKeyUtilities.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

// Builds the ALTER TABLE statement that adds the constraint, from the parent table, the constraint
// name and the columns in stored order. Without a parent table the failure is logged and the
// result is an empty string.
QString CUniqueConstraint::GenerateSQL() const
{
    try {
        CTable* table = tblParentTable();
        if (!table)
            RaiseObjectNotSet();
        QStringList names;
        for (int32_t i = 1; i <= lngColumnCount(); ++i)
            names.append(SQLIdentifier(m_udtColumns[size_t(i)].strColumnName));
        // Index type 0 gives CLUSTERED and other values NONCLUSTERED. Columns A and B with type 1
        // end the statement with "UNIQUE NONCLUSTERED( A, B )", names as SQLIdentifier returns
        // them.
        return QStringLiteral("ALTER TABLE ") + table->SQLTableNameWithOwner() + QStringLiteral(" ADD CONSTRAINT ")
               + SQLIdentifier(strUniqueConstraintName()) + CRLF + QStringLiteral("UNIQUE ")
               + (m_udtProperties.enuIndexType == 0 ? QStringLiteral("CLUSTERED") : QStringLiteral("NONCLUSTERED"))
               + QStringLiteral("( ") + names.join(QStringLiteral(", ")) + QStringLiteral(" )");
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::GenerateSQL"));
        return QString();
    }
}
