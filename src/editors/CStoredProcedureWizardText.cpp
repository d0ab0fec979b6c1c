// The stored-procedure wizard's texts: the Add, Edit and Delete procedures of
// one table, built piece by piece from its columns.

#include "CStoredProcedureWizardText.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

using textconstants::CRLF;
using textconstants::TAB;

namespace {

// Prefix for the log entries of this class; ReportWizardFailure puts the failing method's name
// after it.
const QString kWizardForm = QStringLiteral("frmStoredProcedureWizard::");
// Gap between a column's name and its type, shared by the parameter lines and the DECLARE lines.
const QString kTwelveBlanks = QString(12, QLatin1Char(' '));

// Called only from the catch blocks below. The text methods then go on to return what they have,
// so one failing piece does not carry its exception into the method that is joining the pieces.
void ReportWizardFailure(const char* procedure)
{
    ReportFailure(kWizardForm + QLatin1String(procedure));
}

// The longest column name of the whole table.
int32_t LongestColumnName(const CTable& table)
{
    // Starting at 0 makes a table without columns give width 0. Positions run from 1 to the count,
    // and a position that yields no column is passed over.
    int32_t width = 0;
    for (int32_t position = 1; position <= table.lngColumnCount(); ++position) {
        if (const CColumn* column = table.clsColumn(position))
            width = std::max<int32_t>(width, static_cast<int32_t>(column->strColumnName().size()));
    }
    return width;
}

// The type text of a parameter or variable: the data type and its size, a
// computed column's expression left out.
QString WizardTypeText(const CColumn& column)
{
    return column.GenerateDatatypeSQL(true);
}

// Pads the name so that the types line up in one column. With a width of 9, the name "ID" gets 7
// padding blanks and then the fixed 12, so its type starts 21 characters after the name began. A
// name longer than the width gets no padding, only the 12 blanks.
QString Declaration(const CColumn& column, int32_t nameWidth)
{
    const QString name = column.strColumnName();
    return name + QString(std::max<qsizetype>(0, nameWidth - name.size()), QLatin1Char(' ')) + kTwelveBlanks +
           WizardTypeText(column);
}

// The unaligned form, for a DECLARE that stands on its own line: there are no neighbouring
// declarations to line up with, so no width is needed.
QString RawDeclaration(const CColumn& column)
{
    return column.strColumnName() + kTwelveBlanks + WizardTypeText(column) + QStringLiteral("    ");
}

QString ColumnSQL(const CColumn& column)
{
    return SQLIdentifier(column.strColumnName());
}

bool IsIdentityColumn(const CColumn& column)
{
    return column.blnIdentity();
}

} // namespace

// SQL Server fills timestamp columns itself and refuses explicit values, so the INSERT and SET
// lists leave them out. The Edit text still takes their value as a parameter, to compare it in the
// WHERE clause.
bool CStoredProcedureWizardText::IsTimestampColumn(const CColumn& column)
{
    return IsSameText(column.strDataType(), QStringLiteral("TIMESTAMP"), 1);
}

// A column counts as computed as soon as it has an expression text. Such a column cannot be
// written to, so it stays out of the INSERT and SET lists.
bool CStoredProcedureWizardText::IsComputedColumn(const CColumn& column)
{
    return !column.udtColumnProperties().strComputedValue.isEmpty();
}

// Tells whether the table position is among the chosen ID positions. The helper also fills an
// output argument, which is not used here.
bool CStoredProcedureWizardText::IsIDColumn(int32_t position, const Positions& idColumns)
{
    int32_t found = 0;
    return IsLongInArray(position, idColumns, found);
}

// Callers dereference the result at once, so a missing document or an unknown ID has to leave
// through RaiseObjectNotSet and must not come back as null. Table indexes start at 1; an index of
// 0 or less is treated as not found.
CTable* CStoredProcedureWizardText::TableFromID(int32_t tableID) const
{
    if (dbsSourceDatabaseSchema == nullptr)
        RaiseObjectNotSet();
    const int32_t index = dbsSourceDatabaseSchema->GetTableIndexFromID(tableID);
    CTable* table = index > 0 ? dbsSourceDatabaseSchema->clsTable(index) : nullptr;
    if (table == nullptr)
        RaiseObjectNotSet();
    return table;
}

// Ends the parameter part and opens the transaction that each of the three texts closes with its
// own COMMIT TRANSACTION. Whatever has to share that transaction must be appended between the two.
QString CStoredProcedureWizardText::BodyStart()
{
    return QStringLiteral("AS") + CRLF + QStringLiteral("SET NOCOUNT ON") + CRLF + CRLF +
           QStringLiteral("BEGIN TRANSACTION") + CRLF + CRLF;
}

// Lays out one parameter per line with the comma in front: the first line starts with a blank and
// "@", later ones with ",@", so the names stay aligned. The width comes from the whole table, not
// just from the listed columns. An empty list gives an empty text without a line end.
QString CStoredProcedureWizardText::ParameterList(const CTable& table, const std::vector<int32_t>& positions)
{
    const int32_t nameWidth = LongestColumnName(table);
    QString text;
    bool first = true;
    int32_t counter = 0;
    for (const int32_t position : positions) {
        CatchUp(++counter, 25);
        const CColumn* column = table.clsColumn(position);
        if (column == nullptr)
            continue;
        // The separator depends on whether anything has been written yet, not on the loop count,
        // so a skipped first position does not leave a leading comma.
        text += (first ? TAB + QStringLiteral(" @") : CRLF + TAB + QStringLiteral(",@")) +
                Declaration(*column, nameWidth);
        first = false;
    }
    if (!first)
        text += CRLF;
    return text;
}

// Joins the kind word and the root name, for example "Add" and "Customer" to "AddCustomer", and
// passes that through the naming convention if there is one. Without a document or a convention
// the joined name is used as it is. After a failure the name reached so far is returned, which is
// empty if nothing was assigned yet.
QString CStoredProcedureWizardText::BuildProcedureName(const CTable& table, const QString& kindWord)
{
    QString name;
    try {
        const QString root = kindWord + table.strRootName();
        const CNamingConvention* convention =
            dbsSourceDatabaseSchema ? dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        name = convention ? convention->Namize(QStringLiteral("StoredProcedure"), root, 1) : root;
        // A temporary procedure object gives access to the repair rule. It carries the edited
        // procedure's ID, so that the repair can tell that procedure from the others.
        CStoredProcedure scratch;
        scratch.SetDatabaseSchema(dbsSourceDatabaseSchema, lngStoredProcedureID);
        name = scratch.RepairInvalidStoredProcedureRootName(name);
        scratch.Clear();
    } catch (...) {
        ReportWizardFailure("BuildProcedureName");
    }
    return name;
}

// Entry point that picks the builder for the kind. The builders catch their own exceptions and
// return the text made so far, so the catch here covers only what gets past them and gives an
// empty text.
QString CStoredProcedureWizardText::GenerateStoredProcedureText(int32_t tableID, const Positions& idColumns,
                                                                  int32_t wizardOption)
{
    try {
        switch (wizardOption) {
        case enuWizardAdd:
            return GenerateStoredProcedureText_Add(tableID, idColumns);
        case enuWizardEdit:
            return GenerateStoredProcedureText_Edit(tableID, idColumns);
        case enuWizardDelete:
            return GenerateStoredProcedureText_Delete(tableID, idColumns);
        default:
            return QString();
        }
    } catch (...) {
        ReportWizardFailure("GenerateStoredProcedureText");
        return QString();
    }
}

// ---- Add --------------------------------------------------------------------------------------

QString CStoredProcedureWizardText::GenerateStoredProcedureText_Add(int32_t tableID, const Positions& idColumns)
{
    // The order of the pieces is fixed by the SQL: parameters come before AS, the ID variables
    // must be declared and filled before the INSERT uses them, and both statements must sit inside
    // the transaction opened by BodyStart.
    QString text;
    try {
        const CTable& table = *TableFromID(tableID);
        text = QStringLiteral("CREATE PROCEDURE ") + BuildProcedureName(table, QStringLiteral("Add")) + CRLF;
        text += GenerateAddStoredProcedureTextInputVariables(table, idColumns);
        text += BodyStart();
        text += GenerateAddStoredProcedureIDDefinitions(table, idColumns);
        text += GenerateAddStoredProcedureInsertStatement(table);
        text += QStringLiteral("COMMIT TRANSACTION") + CRLF + CRLF;
        // Built before its heading is written, so that a table with no ID to return gets neither
        // the SQL comment nor the SELECT. The variables keep their values after the commit, so
        // they can still be read here.
        const QString returned = GenerateAddStoredProcedureReturnIDs(table, idColumns);
        if (!returned.isEmpty())
            text += QStringLiteral("-- Return ID to calling program") + CRLF + returned;
    } catch (...) {
        ReportWizardFailure("GenerateStoredProcedureText_Add");
    }
    return text;
}

// Lists the columns whose values the caller must supply. Together with the ID definitions this has
// to cover exactly the columns of the INSERT. With a chosen ID column 1, Name as column 2 and a
// timestamp as column 3, only @Name becomes a parameter, @ID is declared in the body, and the
// timestamp appears in neither.
QString CStoredProcedureWizardText::GenerateAddStoredProcedureTextInputVariables(const CTable& table,
                                                                                   const Positions& idColumns)
{
    try {
        std::vector<int32_t> positions;
        for (int32_t position = 1; position <= table.lngColumnCount(); ++position) {
            CatchUp(position, 25);
            const CColumn* column = table.clsColumn(position);
            if (column == nullptr || IsIdentityColumn(*column) || IsComputedColumn(*column) ||
                IsTimestampColumn(*column) || IsIDColumn(position, idColumns))
                continue;
            positions.push_back(position);
        }
        return ParameterList(table, positions);
    } catch (...) {
        ReportWizardFailure("GenerateAddStoredProcedureTextInputVariables");
        return QString();
    }
}

// Writes a variable and its calculation for each chosen ID column that the server does not fill
// itself. The filter is the parameter filter with the ID test turned round, so no name is both a
// parameter and a variable, which SQL Server would reject.
QString CStoredProcedureWizardText::GenerateAddStoredProcedureIDDefinitions(const CTable& table,
                                                                              const Positions& idColumns)
{
    QString text;
    try {
        const QString tableName = table.SQLTableNameWithOwner();
        for (int32_t position = 1; position <= table.lngColumnCount(); ++position) {
            CatchUp(position, 25);
            const CColumn* column = table.clsColumn(position);
            if (column == nullptr || !IsIDColumn(position, idColumns) || IsIdentityColumn(*column) ||
                IsComputedColumn(*column) || IsTimestampColumn(*column))
                continue;
            const QString variable = column->strColumnName();
            const QString name = ColumnSQL(*column);
            text += TAB + QStringLiteral("DECLARE @") + RawDeclaration(*column) + CRLF;
            text += CRLF;
            text += TAB + QStringLiteral("-- Get the highest ID and Lock the Table until the end of the transaction") +
                    CRLF;
            // The exclusive table lock lasts until the transaction ends, so a second caller cannot
            // read the same maximum before this row is inserted. If the highest ID is 41, the
            // variable becomes 42.
            text += TAB + QStringLiteral("SELECT @") + variable + QStringLiteral(" = MAX( ") + name +
                    QStringLiteral(" ) + 1 FROM ") + tableName + QStringLiteral(" (TABLOCKX)") + CRLF;
            text += CRLF;
            text += TAB + QStringLiteral("-- Is the ID null ( i.e the Table is empty )?") + CRLF;
            // MAX over an empty table is NULL, and NULL + 1 is still NULL, so the first row needs
            // a start value of its own.
            text += TAB + QStringLiteral("IF @") + variable + QStringLiteral(" IS NULL") + CRLF;
            text += TAB + TAB + QStringLiteral("-- Default ID to 1") + CRLF;
            text += TAB + TAB + QStringLiteral("SELECT @") + variable + QStringLiteral(" = 1") + CRLF;
            text += CRLF;
        }
    } catch (...) {
        ReportWizardFailure("GenerateAddStoredProcedureIDDefinitions");
    }
    return text;
}

// Chosen ID columns stay in the list here, because their variables were filled by the ID
// definitions. Each "@" name in VALUES therefore needs either a parameter or a DECLARE; a change
// to this filter must be matched in those two methods.
QString CStoredProcedureWizardText::GenerateAddStoredProcedureInsertStatement(const CTable& table)
{
    QString text;
    try {
        const QString tableName = table.SQLTableNameWithOwner();
        QStringList names;
        QStringList values;
        for (int32_t position = 1; position <= table.lngColumnCount(); ++position) {
            CatchUp(position, 25);
            const CColumn* column = table.clsColumn(position);
            if (column == nullptr || IsIdentityColumn(*column) || IsComputedColumn(*column) ||
                IsTimestampColumn(*column))
                continue;
            // Both lists grow in the same step, which keeps each value at the place of its column.
            // Columns ID and Name give the values "@ID, @Name".
            names.append(ColumnSQL(*column));
            values.append(QStringLiteral("@") + column->strColumnName());
        }
        text = TAB + QStringLiteral("-- Create new record") + CRLF;
        // A table with nothing to insert takes its defaults: "( )" is no SQL.
        if (names.isEmpty()) {
            text += TAB + QStringLiteral("INSERT INTO ") + tableName + QStringLiteral(" DEFAULT VALUES") + CRLF + CRLF;
            return text;
        }
        text += TAB + QStringLiteral("INSERT INTO ") + tableName + QStringLiteral("( ") + names.join(QStringLiteral(", ")) +
                QStringLiteral(" )") + CRLF;
        text += TAB + QStringLiteral("VALUES( ") + values.join(QStringLiteral(", ")) + QStringLiteral(" )") + CRLF;
        text += CRLF;
    } catch (...) {
        ReportWizardFailure("GenerateAddStoredProcedureInsertStatement");
    }
    return text;
}

// Builds a single SELECT that returns the new keys as one row. An identity column is returned
// whether or not it was chosen as an ID, since the server assigns its value. Other chosen columns
// return their variable; timestamp and computed columns are left out because no variable was
// declared for them.
QString CStoredProcedureWizardText::GenerateAddStoredProcedureReturnIDs(const CTable& table,
                                                                          const Positions& idColumns)
{
    QString text;
    try {
        for (int32_t position = 1; position <= table.lngColumnCount(); ++position) {
            CatchUp(position, 25);
            const CColumn* column = table.clsColumn(position);
            if (column == nullptr)
                continue;
            const QString alias = ColumnSQL(*column);
            if (IsIdentityColumn(*column)) {
                // An empty text means that this is the first item, so it opens the SELECT; later
                // items add only a comma and their value.
                text += (text.isEmpty() ? QStringLiteral("SELECT @@IDENTITY AS ") : QStringLiteral(", @@IDENTITY AS ")) +
                        alias;
            } else if (IsIDColumn(position, idColumns) && !IsTimestampColumn(*column) && !IsComputedColumn(*column)) {
                text += (text.isEmpty() ? QStringLiteral("SELECT @") : QStringLiteral(", @")) + column->strColumnName() +
                        QStringLiteral(" AS ") + alias;
            }
        }
    } catch (...) {
        ReportWizardFailure("GenerateAddStoredProcedureReturnIDs");
    }
    return text;
}

// ---- Edit -------------------------------------------------------------------------------------

QString CStoredProcedureWizardText::GenerateStoredProcedureText_Edit(int32_t tableID, const Positions& idColumns)
{
    QString text;
    try {
        const CTable& table = *TableFromID(tableID);
        text = QStringLiteral("CREATE PROCEDURE ") + BuildProcedureName(table, QStringLiteral("Edit")) + CRLF;
        // Must run before the UPDATE is built: this pass finds the timestamp column and raises the
        // flag that the WHERE clause and the row check read. Built the other way round, the UPDATE
        // could miss the timestamp comparison.
        text += GenerateEditStoredProcedureTextInputVariables(table, idColumns);
        text += BodyStart();
        text += GenerateEditStoredProcedureUpdateStatement(table, idColumns);
        if (blnHasTimestampColumn)
            text += GenerateEditStoredProcedureTimestampCheck();
        text += QStringLiteral("COMMIT TRANSACTION");
    } catch (...) {
        ReportWizardFailure("GenerateStoredProcedureText_Edit");
    }
    return text;
}

// Takes more columns than the Add text, because an edit must also find its row: identity and
// timestamp columns are included as well as the chosen IDs.
QString CStoredProcedureWizardText::GenerateEditStoredProcedureTextInputVariables(const CTable& table,
                                                                                    const Positions& idColumns)
{
    try {
        std::vector<int32_t> positions;
        for (int32_t position = 1; position <= table.lngColumnCount(); ++position) {
            CatchUp(position, 25);
            const CColumn* column = table.clsColumn(position);
            if (column == nullptr)
                continue;
            if (IsTimestampColumn(*column))
                blnHasTimestampColumn = true;
            // A computed column cannot be set and is normally left out, but as a chosen ID it
            // appears in the WHERE clause and so needs its parameter.
            if (IsIDColumn(position, idColumns) || !IsComputedColumn(*column))
                positions.push_back(position);
        }
        return ParameterList(table, positions);
    } catch (...) {
        ReportWizardFailure("GenerateEditStoredProcedureTextInputVariables");
        return QString();
    }
}

// Puts the UPDATE together from table name, SET list and WHERE clause. The SET list ends without a
// line end, so one is added here before WHERE.
QString CStoredProcedureWizardText::GenerateEditStoredProcedureUpdateStatement(const CTable& table,
                                                                                 const Positions& idColumns)
{
    QString text;
    try {
        if (blnHasTimestampColumn)
            text += TAB + QStringLiteral("SET NOCOUNT ON") + CRLF + CRLF;
        text += TAB + QStringLiteral("-- Update the record") + CRLF;
        text += TAB + QStringLiteral("UPDATE") + CRLF;
        text += TAB + TAB + table.SQLTableNameWithOwner() + CRLF;
        text += TAB + QStringLiteral("SET") + CRLF;
        text += GenerateEditStoredProcedureUpdateStatement_SET(table, idColumns) + CRLF;
        text += GenerateStoredProcedureWhereClause_Edit(table, idColumns);
    } catch (...) {
        ReportWizardFailure("GenerateEditStoredProcedureUpdateStatement");
    }
    return text;
}

// Assigns the plain data columns only. Identity, computed and timestamp columns cannot be updated,
// and the chosen ID columns serve to find the row. The lines read " Name = @Name" and then ",City
// = @City", the blank keeping the names aligned with those after a comma.
QString CStoredProcedureWizardText::GenerateEditStoredProcedureUpdateStatement_SET(const CTable& table,
                                                                                     const Positions& idColumns)
{
    QString text;
    try {
        bool first = true;
        for (int32_t position = 1; position <= table.lngColumnCount(); ++position) {
            CatchUp(position, 25);
            const CColumn* column = table.clsColumn(position);
            if (column == nullptr || IsIdentityColumn(*column) || IsComputedColumn(*column) ||
                IsTimestampColumn(*column) || IsIDColumn(position, idColumns))
                continue;
            text += (first ? TAB + TAB + QStringLiteral(" ") : CRLF + TAB + TAB + QStringLiteral(",")) +
                    ColumnSQL(*column) + QStringLiteral(" = @") + column->strColumnName();
            first = false;
        }
    } catch (...) {
        ReportWizardFailure("GenerateEditStoredProcedureUpdateStatement_SET");
    }
    return text;
}

// Joins the ID comparisons and the timestamp comparison into one clause. With neither kind present
// it returns an empty text, as the word WHERE cannot stand alone.
QString CStoredProcedureWizardText::GenerateStoredProcedureWhereClause_Edit(const CTable& table,
                                                                              const Positions& idColumns)
{
    QString text;
    try {
        if (UBound(idColumns) < 1 && !blnHasTimestampColumn)
            return text;
        // One counter runs through both helpers, so the second knows whether the first wrote
        // anything. With one ID and one timestamp, the ID is equation 0 and the timestamp equation
        // 1, which therefore starts with AND.
        int32_t equationCount = 0;
        text = TAB + QStringLiteral("WHERE") + CRLF;
        text += GenerateEditStoredProcedureWhereClauseIDColumns(table, idColumns, equationCount);
        text += GenerateEditStoredProcedureWhereClauseTimestampColumns(table, idColumns, equationCount);
        text += CRLF + CRLF;
    } catch (...) {
        ReportWizardFailure("GenerateStoredProcedureWhereClause_Edit");
    }
    return text;
}

// Follows the order of the chosen IDs, not that of the table, starting at entry 1. The counter
// moves only when a column is found, so a skipped entry cannot put AND in front of the first
// equation.
QString CStoredProcedureWizardText::GenerateEditStoredProcedureWhereClauseIDColumns(const CTable& table,
                                                                                      const Positions& idColumns,
                                                                                      int32_t& equationCount)
{
    QString text;
    try {
        for (int32_t entry = 1; entry <= UBound(idColumns); ++entry) {
            CatchUp(entry, 25);
            if (const CColumn* column = table.clsColumn(idColumns[static_cast<size_t>(entry)]))
                text += BuildWhereClauseEquation(*column, equationCount++);
        }
    } catch (...) {
        ReportWizardFailure("GenerateEditStoredProcedureWhereClauseIDColumns");
    }
    return text;
}

// Compares the stored timestamp with the one the caller passed in. The server changes it on each
// update of the row, so a row altered since it was read no longer matches and the UPDATE touches
// nothing.
QString CStoredProcedureWizardText::GenerateEditStoredProcedureWhereClauseTimestampColumns(
    const CTable& table, const Positions& idColumns, int32_t& equationCount)
{
    QString text;
    try {
        for (int32_t position = 1; position <= table.lngColumnCount(); ++position) {
            CatchUp(position, 25);
            const CColumn* column = table.clsColumn(position);
            // A timestamp that is itself a chosen ID already has its equation from the ID pass and
            // must not be written twice.
            if (column == nullptr || !IsTimestampColumn(*column) || IsIDColumn(position, idColumns))
                continue;
            text += BuildWhereClauseEquation(*column, equationCount++);
        }
    } catch (...) {
        ReportWizardFailure("GenerateEditStoredProcedureWhereClauseTimestampColumns");
    }
    return text;
}

// Must directly follow the UPDATE, because the next statement would overwrite @@ROWCOUNT; SET
// NOCOUNT ON does not affect that value. If the row was changed or deleted meanwhile, the count is
// 0 and the error is raised. RAISERROR at severity 16 does not end the procedure, so RETURN is
// needed to keep it from reaching COMMIT after the rollback.
QString CStoredProcedureWizardText::GenerateEditStoredProcedureTimestampCheck()
{
    return TAB + QStringLiteral("-- Was the row updated?") + CRLF + TAB + QStringLiteral("IF @@ROWCOUNT <> 1") + CRLF +
           TAB + QStringLiteral("BEGIN") + CRLF + TAB + TAB +
           QStringLiteral("RAISERROR( 'Record has already been updated or was deleted', 16, 1 )") + CRLF + TAB + TAB +
           QStringLiteral("ROLLBACK TRANSACTION") + CRLF + TAB + TAB + QStringLiteral("RETURN") + CRLF + TAB +
           QStringLiteral("END") + CRLF + CRLF;
}

// ---- Delete -----------------------------------------------------------------------------------

QString CStoredProcedureWizardText::GenerateStoredProcedureText_Delete(int32_t tableID, const Positions& idColumns)
{
    QString text;
    try {
        const CTable& table = *TableFromID(tableID);
        text = QStringLiteral("CREATE PROCEDURE ") + BuildProcedureName(table, QStringLiteral("Delete")) + CRLF;
        text += GenerateDeleteStoredProcedureTextInputVariables(table, idColumns);
        text += BodyStart();
        text += GenerateEditStoredProcedureDeleteStatement(table, idColumns);
        text += QStringLiteral("COMMIT TRANSACTION");
    } catch (...) {
        ReportWizardFailure("GenerateStoredProcedureText_Delete");
    }
    return text;
}

// Only the chosen ID columns are parameters, in the order in which they were chosen. Without any,
// a bare line end is returned in place of the list.
QString CStoredProcedureWizardText::GenerateDeleteStoredProcedureTextInputVariables(const CTable& table,
                                                                                      const Positions& idColumns)
{
    try {
        if (UBound(idColumns) < 1)
            return CRLF;
        // Skips the unused element 0. The test above guarantees at least two elements, so begin()
        // + 1 is a valid start.
        return ParameterList(table, std::vector<int32_t>(idColumns.begin() + 1, idColumns.end()));
    } catch (...) {
        ReportWizardFailure("GenerateDeleteStoredProcedureTextInputVariables");
        return QString();
    }
}

// The statement's head is laid out like that of the UPDATE, with the table name indented on its
// own line and the WHERE clause following it.
QString CStoredProcedureWizardText::GenerateEditStoredProcedureDeleteStatement(const CTable& table,
                                                                                 const Positions& idColumns)
{
    QString text;
    try {
        text = TAB + QStringLiteral("-- Delete the record") + CRLF + TAB + QStringLiteral("DELETE FROM") + CRLF + TAB +
               TAB + table.SQLTableNameWithOwner() + CRLF;
        text += GenerateStoredProcedureWhereClause_Delete(table, idColumns);
    } catch (...) {
        ReportWizardFailure("GenerateEditStoredProcedureDeleteStatement");
    }
    return text;
}

// Compares ID columns only; unlike the Edit clause it takes no account of timestamps, whose values
// the Delete procedure does not receive unless they are chosen as IDs.
QString CStoredProcedureWizardText::GenerateStoredProcedureWhereClause_Delete(const CTable& table,
                                                                                const Positions& idColumns)
{
    QString text;
    try {
        if (UBound(idColumns) < 1)
            return text;
        text = TAB + QStringLiteral("WHERE") + CRLF;
        // Counted apart from the entry number, so that AND depends on the equations really written
        // and not on entries without a column.
        int32_t equation = 0;
        for (int32_t entry = 1; entry <= UBound(idColumns); ++entry) {
            CatchUp(entry, 25);
            if (const CColumn* column = table.clsColumn(idColumns[static_cast<size_t>(entry)]))
                text += BuildWhereClauseEquation(*column, equation++);
        }
        text += CRLF + CRLF;
    } catch (...) {
        ReportWizardFailure("GenerateStoredProcedureWhereClause_Delete");
    }
    return text;
}

// The number is zero-based and only decides the joining: 0 gives "ID = @ID", and anything else
// starts a new line with "AND ". The separator comes first, so the last equation has no line end
// and the caller adds it.
QString CStoredProcedureWizardText::BuildWhereClauseEquation(const CColumn& column, int32_t equationNumber)
{
    const QString equation = SQLIdentifier(column.strColumnName()) + QStringLiteral(" = @") + column.strColumnName();
    if (equationNumber == 0)
        return TAB + TAB + equation;
    return CRLF + TAB + TAB + QStringLiteral("AND ") + equation;
}
