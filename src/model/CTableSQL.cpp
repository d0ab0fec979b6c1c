// CREATE TABLE and INSERT text of a table.

#include "CTable.h"

#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {
using textconstants::CRLF;
}

// Builds the SQL text that creates a table and a fill-in INSERT statement for it. For CREATE
// TABLE, GenerateSQL turns away a table without columns and hands the rest to CreateTableText,
// which measures the columns first and then writes their lines, the primary key constraint and the
// storage clauses. The two widths are in-out values: they can only grow, so a caller that passes
// the same pair for several tables carries the widest figures along. The INSERT text is built on
// its own path and uses no widths.
QString CTable::SQLTableNameWithOwner() const
{
    return SQLQualifiedIdentifier(m_properties.strOwner, strTableName());
}

// Raises the caller's two widths to this table's longest column name and data type text and never
// lowers them, so both must hold a value on entry. With nameWidth 12 and a longest name of 9
// characters, 12 stays; with one of 15, it becomes 15.
void CTable::GetColumnMaximumStringLengths(int32_t& nameWidth, int32_t& dataTypeWidth) const
{
    try {
        for (const auto& column : Columns()) {
            // The name as the column line writes it, brackets included.
            const qsizetype nameLength = SQLIdentifier(column->strColumnName()).size();
            const qsizetype typeLength = column->GenerateDatatypeSQL(false).size();
            if (nameWidth < nameLength)
                nameWidth = static_cast<int32_t>(nameLength);
            if (dataTypeWidth < typeLength)
                dataTypeWidth = static_cast<int32_t>(typeLength);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::GetColumnMaximumStringLengths"));
    }
}

// An empty result means there is nothing to run, either because the table has no columns or
// because the check itself failed. The widths are left as they were in both cases.
QString CTable::GenerateSQL(int32_t& nameWidth, int32_t& dataTypeWidth) const
{
    try {
        // SQL Server refuses a table without columns, and one refused
        // statement would undo a whole generation into a database.
        if (m_columnList.empty()) {
            WriteLog(QStringLiteral("CTable::GenerateSQL( ") + strTableName() + QStringLiteral(" ).") + CRLF
                         + QStringLiteral("Error.  A Table must have at least one Column."),
                     true);
            return QString();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::GenerateSQL"));
        return QString();
    }
    return CreateTableText(nameWidth, dataTypeWidth);
}

QString CTable::CreateTableText(int32_t& nameWidth, int32_t& dataTypeWidth) const
{
    QString sql;
    try {
        sql = QStringLiteral("CREATE TABLE ") + SQLTableNameWithOwner();
        sql += CRLF + QStringLiteral("(") + CRLF;

        // This table is measured from zero, then merged into the caller's widths. That must be
        // finished before the column loop, because each column line is written with the same final
        // pair.
        int32_t tableNameWidth = 0;
        int32_t tableDataTypeWidth = 0;
        GetColumnMaximumStringLengths(tableNameWidth, tableDataTypeWidth);
        if (nameWidth < tableNameWidth)
            nameWidth = tableNameWidth;
        if (dataTypeWidth < tableDataTypeWidth)
            dataTypeWidth = tableDataTypeWidth;

        // Gathers the key columns in column order while the column lines are written. It stays
        // empty when no column is in the primary key, and then no constraint is written.
        QString keyList;
        for (const auto& column : Columns()) {
            sql += QStringLiteral("\t") + column->GenerateSQL(nameWidth, dataTypeWidth);
            if (column->blnPrimaryKey())
                keyList += QStringLiteral(", ") + SQLIdentifier(column->strColumnName());
        }
        if (!keyList.isEmpty()) {
            // Each name was added with a leading separator, so the first two characters go: ",
            // [A], [B]" becomes "[A], [B]".
            keyList = keyList.mid(2);
            sql += QStringLiteral("\tCONSTRAINT ") + SQLIdentifier(strTablePrimaryKeyName())
                   + QStringLiteral(" PRIMARY KEY ");
            sql += m_properties.udtPrimaryKey.enuIndexType == enuIndexTypeClustered ? QStringLiteral("CLUSTERED")
                                                                                     : QStringLiteral("NONCLUSTERED");
            sql += QStringLiteral(" ( ") + keyList + QStringLiteral(" )");
            const int32_t fillFactor = m_properties.udtPrimaryKey.lngFillFactor;
            // Outside 1 to 100, a value of 0 for instance, the clause is left out and the server's
            // own default applies.
            if (fillFactor >= 1 && fillFactor <= 100)
                sql += QStringLiteral(" WITH FILLFACTOR = ") + QString::number(fillFactor);
            sql += CRLF;
        }
        sql += QStringLiteral(")");
        // SQL Server expects ON before TEXTIMAGE_ON. An empty name leaves its clause out, and the
        // server chooses the filegroup.
        if (!m_properties.strCreateOn.isEmpty())
            sql += QStringLiteral(" ON [") + m_properties.strCreateOn + QStringLiteral("]");
        if (!m_properties.strCreateTextImageOn.isEmpty())
            sql += QStringLiteral(" TEXTIMAGE_ON [") + m_properties.strCreateTextImageOn + QStringLiteral("]");
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::CreateTableText"));
    }
    return sql;
}

// Writes a template, not a runnable statement: the column list is complete, but the VALUES list
// holds only separators for the user to fill in.
QString CTable::GenerateInsertStatment(bool comment) const
{
    try {
        const QString tableName = strTableName();
        QString sql;
        if (comment)
            sql = QStringLiteral("-- ") + tableName + CRLF;
        // A table of another owner than dbo is named with its owner, so that
        // a user whose default owner differs still finds it.
        const QString& owner = m_properties.strOwner;
        const bool qualified = !owner.isEmpty() && !IsSameText(owner, QStringLiteral("dbo"), 1);
        sql += QStringLiteral("INSERT INTO ")
               + (qualified ? SQLQualifiedIdentifier(owner, tableName) : SQLIdentifier(tableName))
               + QStringLiteral("( ");
        QStringList names;
        int32_t pass = 0;
        for (const auto& column : Columns()) {
            CatchUp(++pass, 25);
            const ::udtColumnProperties record = column->udtColumnProperties();
            // Identity, TimeStamp and computed columns take no value.
            if (record.blnIdentity || IsSameText(record.strDataType, QStringLiteral("TIMESTAMP"), 1)
                || !record.strComputedValue.isEmpty())
                continue;
            names.append(SQLIdentifier(record.strColumnName));
        }
        sql += names.join(QStringLiteral(", ")) + QStringLiteral(" )") + CRLF + QStringLiteral("VALUES(");
        // Starts at 1 because n columns need n - 1 commas: three names give "VALUES( , , )".
        for (qsizetype i = 1; i < names.size(); ++i) {
            CatchUp(static_cast<int32_t>(i), 25);
            sql += QStringLiteral(" ,");
        }
        sql += QStringLiteral(" )");
        return sql;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::GenerateInsertStatment"));
        return QString();
    }
}
