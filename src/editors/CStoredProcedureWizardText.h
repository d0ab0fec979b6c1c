#pragma once
// The texts of the stored-procedure wizard: the whole CREATE PROCEDURE text
// of an Add, Edit or Delete procedure for one table of the document. This is
// the widget-free part of frmStoredProcedureWizard (its log entries name that
// form); its state is the document, the ID of the procedure being edited
// (which the name test does not count as a clash) and blnHasTimestampColumn,
// which the Edit parameter pass sets for the rest of the same text.
//
// Lists of column positions are 1-based with element 0 unused
// (NewLongArray). Table and column names go into the SQL through
// SQLIdentifier; parameters and variables are "@" and the plain name.

#include <QString>

#include <cstdint>
#include <vector>

class CColumn;
class CDatabaseSchema;
class CTable;

enum enuWizardOption : int32_t {
    enuWizardAdd = 0,
    enuWizardEdit = 1,
    enuWizardDelete = 2,
};

class CStoredProcedureWizardText {
public:
    using Positions = std::vector<int32_t>;

    CDatabaseSchema* dbsSourceDatabaseSchema = nullptr;
    int32_t lngStoredProcedureID = 0;
    bool blnHasTimestampColumn = false;

    // The text of the kind (0 Add, 1 Edit, 2 Delete); "" for any other kind.
    QString GenerateStoredProcedureText(int32_t tableID, const Positions& idColumns, int32_t wizardOption);

    QString GenerateStoredProcedureText_Add(int32_t tableID, const Positions& idColumns);
    QString GenerateAddStoredProcedureTextInputVariables(const CTable& table, const Positions& idColumns);
    QString GenerateAddStoredProcedureIDDefinitions(const CTable& table, const Positions& idColumns);
    QString GenerateAddStoredProcedureInsertStatement(const CTable& table);
    QString GenerateAddStoredProcedureReturnIDs(const CTable& table, const Positions& idColumns);

    QString GenerateStoredProcedureText_Edit(int32_t tableID, const Positions& idColumns);
    QString GenerateEditStoredProcedureTextInputVariables(const CTable& table, const Positions& idColumns);
    QString GenerateEditStoredProcedureUpdateStatement(const CTable& table, const Positions& idColumns);
    QString GenerateEditStoredProcedureUpdateStatement_SET(const CTable& table, const Positions& idColumns);
    QString GenerateStoredProcedureWhereClause_Edit(const CTable& table, const Positions& idColumns);
    QString GenerateEditStoredProcedureWhereClauseIDColumns(const CTable& table, const Positions& idColumns,
                                                            int32_t& equationCount);
    QString GenerateEditStoredProcedureWhereClauseTimestampColumns(const CTable& table, const Positions& idColumns,
                                                                   int32_t& equationCount);
    QString GenerateEditStoredProcedureTimestampCheck();

    QString GenerateStoredProcedureText_Delete(int32_t tableID, const Positions& idColumns);
    QString GenerateDeleteStoredProcedureTextInputVariables(const CTable& table, const Positions& idColumns);
    QString GenerateEditStoredProcedureDeleteStatement(const CTable& table, const Positions& idColumns);
    QString GenerateStoredProcedureWhereClause_Delete(const CTable& table, const Positions& idColumns);

    static QString BuildWhereClauseEquation(const CColumn& column, int32_t equationNumber);

    // The procedure's name: kind word and the table's root name through the
    // convention's "StoredProcedure" item, made valid and unique.
    QString BuildProcedureName(const CTable& table, const QString& kindWord);

    // The column classes the texts are built from.
    static bool IsTimestampColumn(const CColumn& column);
    static bool IsComputedColumn(const CColumn& column);
    static bool IsIDColumn(int32_t position, const Positions& idColumns);

private:
    CTable* TableFromID(int32_t tableID) const;
    // The parameter list of the columns at the positions, in that order.
    static QString ParameterList(const CTable& table, const std::vector<int32_t>& positions);
    static QString BodyStart();
};
