// The constraint text of a foreign key.

#include "CForeignKey.h"
#include "CForeignKeyInternal.h"

#include "CTable.h"
#include "modKeyUtilities.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

// Builds the ALTER TABLE statement that adds this key, with names passed through SQLIdentifier and
// the cascade clauses added only when their flags are set. The text grows inside the try block but
// is declared outside it, so after a reported failure the caller receives what was assembled up to
// that point: nothing if the child table is missing, the first line if the parent is.
QString CForeignKey::GenerateSQL() const
{
    QString sql;
    try {
        QStringList childColumns;
        QStringList parentColumns;
        // Both lists are filled from the same pair in each pass, because SQL matches the columns
        // by position: the second child column refers to the second parent column.
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            childColumns.append(SQLIdentifier(m_udtColumns[size_t(i)].strChildTableColumnName));
            parentColumns.append(SQLIdentifier(m_udtColumns[size_t(i)].strParentTableColumnName));
        }
        CTable* child = tblChild();
        if (!child)
            RaiseObjectNotSet();
        sql = QStringLiteral("ALTER TABLE ") + child->SQLTableNameWithOwner() + QStringLiteral(" ADD CONSTRAINT ")
              + SQLIdentifier(strForeignKeyName()) + CRLF;
        CTable* parent = tblParent();
        if (!parent)
            RaiseObjectNotSet();
        sql += QStringLiteral("FOREIGN KEY( ") + childColumns.join(QStringLiteral(", ")) + QStringLiteral(" )")
               + QStringLiteral(" REFERENCES ") + parent->SQLTableNameWithOwner() + QStringLiteral(" ( ")
               + parentColumns.join(QStringLiteral(", ")) + QStringLiteral(" )");
        // With neither flag set no ON clause is written, which leaves the database's default
        // action in force.
        if (m_udtProperties.blnUpdateCascade)
            sql += CRLF + QStringLiteral("ON UPDATE CASCADE");
        if (m_udtProperties.blnDeleteCascade)
            sql += CRLF + QStringLiteral("ON DELETE CASCADE");
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::GenerateSQL"));
    }
    return sql;
}
