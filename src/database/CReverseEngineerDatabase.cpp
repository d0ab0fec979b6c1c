// The catalog reader of reverse engineering: the run, the walks and the
// readers of each kind.
#include "CReverseEngineerDatabase.h"

#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CDatabaseSchemaConnection.h"
#include "CColumn.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CStoredProcedure.h"
#include "CIndex.h"
#include "CUniqueConstraint.h"
#include "CRule.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modDatabaseUtilities.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

namespace {

// Prefix of the procedure names given to ReportFailure and to the log. The part appended to it may
// name the step being done, such as the reading of one rule inside a walk, rather than the method
// the code stands in.
const QString kReverseClass = QStringLiteral("CReverseEngineerDatabase::");
// Written for a query that gives sysobjects the alias SO; a query without that alias has to spell
// the condition itself. It keeps the objects that came with the server out of the import.
const QString kReverseNotShipped = QStringLiteral("OBJECTPROPERTY(SO.id, 'IsMSShipped') = 0");
// The reason told when GetDatabaseCommentText comes back empty. Encryption is one cause of that
// and not the only possible one, so the wording leaves it open.
const QString kReverseNoText = QStringLiteral("the catalog holds no text for it (it may be encrypted)");

} // namespace

CReverseEngineerDatabase::CReverseEngineerDatabase()
{
    Clear();
}

// Clear already reports its own failures. The catch here covers a throw from that reporting, since
// an exception that leaves a destructor ends the program.
CReverseEngineerDatabase::~CReverseEngineerDatabase()
{
    try {
        Clear();
    } catch (...) {
    }
}

// Puts the reader back to its state before a run. The ID maps and the lists of tables and views
// tie one catalog to one document, so entries kept from an earlier run would send lookups to the
// wrong objects. The connection is owned and is destroyed here; the document is not owned and is
// only forgotten.
void CReverseEngineerDatabase::Clear()
{
    try {
        if (m_connection) {
            m_connection->Clear();
            m_connection.reset();
        }
        m_dbsSchema = nullptr;
        m_ruleIDs.clear();
        m_typeIDs.clear();
        m_tables.clear();
        m_views.clear();
        m_renames.clear();
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("Clear"));
    }
}

// Takes over the connection, but keeps only a plain pointer to the document, which the caller must
// keep alive as long as the reader uses it. Nothing else is reset: maps and lists filled before
// stay until Clear is called.
void CReverseEngineerDatabase::SetConnection(std::unique_ptr<CDatabaseSchemaConnection> connection,
                                             CDatabaseSchema* document)
{
    m_connection = std::move(connection);
    m_dbsSchema = document;
}

// Runs a whole import on a connection of its own. False covers three cases: no open connection, a
// kind that could not be read, and a failure on the way.
bool CReverseEngineerDatabase::ReverseEngineer(CDatabaseSchema& document)
{
    try {
        // Clear has to come before the document is set, because it sets m_dbsSchema to null. The
        // other way round, the run would start without a document.
        Clear();
        m_dbsSchema = &document;
        bool result = false;
        m_connection = OpenDatabaseConnection(document, true, false);
        if (m_connection && m_connection->IsDatabaseConnectionOpen()) {
            result = ReverseEngineerDatabase();
            m_connection->CloseDatabaseConnection();
        }
        Clear();
        return result;
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineer"));
        return false;
    }
}

// The order of the steps carries data forward. Rules fill m_ruleIDs, which the types read; types
// fill m_typeIDs, which the columns read; tables fill m_tables, which the walks over indexes,
// foreign keys, check constraints and table triggers go through; views fill m_views for the view
// triggers. Indexes come before foreign keys because a key may refer to a unique constraint that
// has to be in the document by then. A step moved ahead of the one it depends on would find its
// lookups empty.
bool CReverseEngineerDatabase::ReverseEngineerDatabase()
{
    try {
        if (!m_dbsSchema || !m_connection)
            RaiseObjectNotSet();
        // A catalog walk names its kind: when its one query cannot be read,
        // the run stops there, since going on would make an empty kind look
        // like a result.
        const struct {
            int32_t progress;
            // A step sets either walk or ownerWalk and leaves the other null. Only walk returns a
            // result, and the steps that use it are the ones that name a kind, so the failure
            // message below does not meet a null kind.
            bool (CReverseEngineerDatabase::*walk)();
            void (CReverseEngineerDatabase::*ownerWalk)();
            const char* kind;
        } steps[] = {
            {8, &CReverseEngineerDatabase::ReverseEngineerDatabaseRules, nullptr, "rules"},
            {16, &CReverseEngineerDatabase::ReverseEngineerDatabaseTypes, nullptr, "types"},
            {24, &CReverseEngineerDatabase::ReverseEngineerDatabaseTables, nullptr, "tables"},
            {32, nullptr, &CReverseEngineerDatabase::ReverseEngineerAllSchemaTableIndexes, nullptr},
            {40, nullptr, &CReverseEngineerDatabase::ReverseEngineerAllSchemaTableForeignKeys, nullptr},
            {48, nullptr, &CReverseEngineerDatabase::ReverseEngineerAllSchemaTableCheckConstraints, nullptr},
            {56, nullptr, &CReverseEngineerDatabase::ReverseEngineerAllSchemaTableTriggers, nullptr},
            {64, &CReverseEngineerDatabase::ReverseEngineerDatabaseViews, nullptr, "views"},
            {72, nullptr, &CReverseEngineerDatabase::ReverseEngineerAllSchemaViewTriggers, nullptr},
            {80, &CReverseEngineerDatabase::ReverseEngineerDatabaseStoredProcedures, nullptr, "stored procedures"},
            {88, &CReverseEngineerDatabase::ReverseEngineerDatabaseFunctions, nullptr, "functions"},
        };
        // Runs ahead of the steps and has no say in the result. It only logs objects that the
        // catalog gives no type, so the run goes on even when its query cannot be read.
        ReverseEngineerUntypedObjects();
        for (const auto& step : steps) {
            // The figure is set before the step runs, so it marks the start of a kind: 24 stands
            // while the tables are read, and 96 is reached only after the last step is through.
            SetProgress(step.progress);
            bool read = true;
            if (step.walk)
                read = (this->*step.walk)();
            else
                (this->*step.ownerWalk)();
            UserInterface().ProcessEvents();
            if (!read) {
                // The objects read so far go with the document's snapshot,
                // so their renames are not told.
                m_renames.clear();
                const QString message = QStringLiteral("The ") + QString::fromLatin1(step.kind)
                                        + QStringLiteral(" could not be read from the database, so nothing was "
                                                         "reverse engineered.");
                WriteLog(kReverseClass + QStringLiteral("ReverseEngineerDatabase().  ") + message, false);
                MsgBox(message, vbOKOnly | vbExclamation, QStringLiteral("Reverse Engineer Error"));
                return false;
            }
        }
        // The renames wait until here because the search for texts that still use an old name
        // needs the views, triggers, stored procedures and functions, and these are read after the
        // tables.
        ReportNotedRenames();
        SetProgress(96);
        return true;
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabase"));
        ReportNotedRenames();
        return false;
    }
}

// The queries built in this class run through here on the one connection. False means that the
// statement could not be opened and that the records must not be read. The walks open further
// records while they are still going through their own, so the connection has to allow that.
bool CReverseEngineerDatabase::Open(const QString& query, CDatabaseRecordset& records)
{
    if (!m_connection)
        RaiseObjectNotSet();
    return m_connection->OpenSQLStatement(query, records);
}

// Runs one query and hands its rows to perRow. The result tells only whether the query could be
// opened: false makes ReverseEngineerDatabase end the run, while a failure among the rows is
// reported and still gives true. An exception that leaves perRow ends the loop, which is why the
// readers of single objects catch their own and let the walk go on with the next row.
bool CReverseEngineerDatabase::CatalogWalk(const QString& procedure, const QString& query, const QString& title,
                                           bool showEmpty,
                                           const std::function<void(const CDatabaseRecordset&, bool&)>& perRow)
{
    CDatabaseRecordset records;
    try {
        if (!Open(query, records))
            return false;
    } catch (...) {
        ReportFailure(kReverseClass + procedure);
        return false;
    }
    try {
        const int32_t total = records.RecordCount();
        // showEmpty decides whether a kind without rows still shows its title as done. The walk
        // over the rules passes true; the other walks pass false and leave the status line as it
        // was.
        if (total == 0) {
            if (showEmpty)
                SetStatus(title + QStringLiteral(" 100%"));
            return true;
        }
        SetStatus(title + QStringLiteral(" 0%"));
        bool stop = false;
        int32_t counter = 0;
        while (!records.IsEOF()) {
            ++counter;
            perRow(records, stop);
            // Going to the last row and then one further puts the records at their end, so the
            // loop finishes by its own condition. The flag is not set back in this method, so a
            // single request from perRow is enough.
            if (stop)
                records.MoveLast();
            records.MoveNext();
            CatchUp(counter, 25);
            SetStatusWithPercentage(title, counter, total);
        }
        records.Close();
        SetStatus(title + QStringLiteral(" 100%"));
    } catch (...) {
        // The query was read: a failure in its rows ends this walk only.
        ReportFailure(kReverseClass + procedure);
    }
    return true;
}

// Calls perOwner for the tables or views imported earlier. stopAll decides how far a stop reaches:
// with true it ends the walk over the owners, with false it is cleared before the next owner and
// so ends only the work on the one that raised it. An empty list returns before the status line is
// touched.
void CReverseEngineerDatabase::OwnerWalk(const QString& procedure, const std::vector<udtImportedObject>& owners,
                                         const QString& title, bool stopAll,
                                         const std::function<void(const udtImportedObject&, bool&)>& perOwner)
{
    try {
        // A copy: the readers add objects to the document, never owners.
        const std::vector<udtImportedObject> list = owners;
        const int32_t total = static_cast<int32_t>(list.size());
        if (total == 0)
            return;
        SetStatus(title + QStringLiteral(" 0%"));
        bool stop = false;
        // i counts from 1 so that it can serve as the number of owners done for the percentage,
        // while the list is read at i - 1. With 8 owners the first round reads list[0] and reports
        // 1 of 8.
        for (int32_t i = 1; i <= total; ++i) {
            if (!stopAll)
                stop = false;
            perOwner(list[static_cast<size_t>(i - 1)], stop);
            if (stop && stopAll)
                break;
            CatchUp(i, 25);
            SetStatusWithPercentage(title, i, total);
        }
        SetStatus(title + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(kReverseClass + procedure);
    }
}

// From major version 9 on, uid in the catalog refers to a schema and no longer to a user. Without
// a connection the answer is false, so the owner helpers then give the form that uses sysusers.
bool CReverseEngineerDatabase::SchemaOwners()
{
    return m_connection && m_connection->GetServerMajorVersion() >= 9;
}

// OwnerColumn, OwnerTables and OwnerJoin belong together: a query uses all three with the same
// alias. For SO on version 8 they give the column SU.name, the tables sysobjects AS SO, sysusers
// AS SU and the condition SO.uid = SU.uid; from version 9 on only SCHEMA_NAME(SO.uid) is left.
// SU.name without the added table is an SQL error, and the table without the join would pair each
// object with each user.
QString CReverseEngineerDatabase::OwnerColumn(const QString& alias)
{
    return SchemaOwners() ? QStringLiteral("SCHEMA_NAME(") + alias + QStringLiteral(".uid)") : QStringLiteral("SU.name");
}

// Adds sysusers under the alias SU, so the list of tables passed in must not use that alias
// itself.
QString CReverseEngineerDatabase::OwnerTables(const QString& tables)
{
    return SchemaOwners() ? tables : tables + QStringLiteral(", sysusers AS SU");
}

// The text begins with AND, so it can only follow a condition that is already there. From version
// 9 on it is empty and the condition stays as it was. Before that, the join also drops a row whose
// uid has no entry in sysusers.
QString CReverseEngineerDatabase::OwnerJoin(const QString& alias)
{
    return SchemaOwners() ? QString() : QStringLiteral(" AND ") + alias + QStringLiteral(".uid = SU.uid");
}

// The entry carries the heading of an error even when it tells of a rename or of a replaced
// storage type. Such entries in the log therefore do not mean that the run failed.
void CReverseEngineerDatabase::ReportReverseEngineering(const QString& procedure, const QString& text)
{
    WriteLog(kReverseClass + procedure + QStringLiteral("().  Error.") + CRLF + text, true);
}

// The reason is put behind a colon and gets its full stop here, so callers pass it as the rest of
// a sentence, in lower case and without a stop.
void CReverseEngineerDatabase::ReportLeftOut(const QString& procedure, const QString& kind, const QString& name,
                                             const QString& reason)
{
    ReportReverseEngineering(procedure, kind + QLatin1Char(' ') + name
                                            + QStringLiteral(" was not reverse engineered: ") + reason + QLatin1Char('.'));
}

// The comparison is exact, so a change of case alone, such as orders to Orders, counts as a
// rename. An empty document name means that there is nothing to compare, and nothing is written.
void CReverseEngineerDatabase::ReportRenamed(const QString& procedure, const QString& kind, const QString& catalogName,
                                             const QString& documentName)
{
    if (documentName.isEmpty() || documentName == catalogName)
        return;
    ReportReverseEngineering(procedure, RenameText(kind, catalogName, documentName));
}

QString CReverseEngineerDatabase::RenameText(const QString& kind, const QString& catalogName,
                                             const QString& documentName)
{
    return kind + QLatin1Char(' ') + catalogName + QStringLiteral(" has been renamed ") + documentName + QLatin1Char('.');
}

// Uses the shortest names that show the change. With the owner unchanged the bare names are
// compared. With a changed owner both sides are qualified, so an object that kept its name but
// came under another owner is told as well. The empty name is tested here because ReportRenamed
// would see only the qualified text, which need not be empty.
void CReverseEngineerDatabase::ReportOwnedRenamed(const QString& procedure, const QString& kind,
                                                  const QString& catalogOwner, const QString& catalogName,
                                                  const QString& documentOwner, const QString& documentName)
{
    if (documentOwner == catalogOwner)
        ReportRenamed(procedure, kind, catalogName, documentName);
    else if (!documentName.isEmpty())
        ReportRenamed(procedure, kind, SQLDelimitedQualifiedIdentifier(catalogOwner, catalogName),
                      SQLDelimitedQualifiedIdentifier(documentOwner, documentName));
}

// Keeps a rename for ReportNotedRenames instead of writing it at once. oldSpellings holds what to
// look for in the SQL texts and can be less than the message shows: a table that changed only its
// owner gives the owner alone. viewID names a view to leave out of that search.
void CReverseEngineerDatabase::NoteRenamed(const QString& procedure, const QString& kind, const QString& catalogName,
                                           const QString& documentName, const QStringList& oldSpellings,
                                           int32_t viewID)
{
    if (documentName.isEmpty() || documentName == catalogName)
        return;
    m_renames.push_back({procedure, RenameText(kind, catalogName, documentName), oldSpellings, viewID});
}

// Completes each noted rename with the objects whose SQL still uses an old spelling. It has to run
// when the kinds are in the document, because TextsNaming searches only what is there at that
// moment. A rename that no text refers to is told in its one sentence.
void CReverseEngineerDatabase::ReportNotedRenames()
{
    try {
        // Taken first: a report that fails leaves none to be told twice.
        const std::vector<udtNotedRename> renames = std::move(m_renames);
        // A moved-from vector is valid, but the language does not fix what it holds, so this makes
        // it surely empty.
        m_renames.clear();
        for (const udtNotedRename& rename : renames) {
            QString text = rename.strMessage;
            QStringList named;
            const QStringList texts = TextsNaming(rename.strOldSpellings, rename.lngViewID, named);
            if (!texts.isEmpty())
                text += CRLF + QStringLiteral("The hand-written SQL of these objects still names ")
                        + named.join(QStringLiteral(", ")) + QStringLiteral(" and was not changed:") + CRLF
                        + texts.join(CRLF);
            ReportReverseEngineering(rename.strProcedure, text);
        }
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("ReportNotedRenames"));
    }
}

// Gives back the labels of the objects whose SQL uses one of the spellings, and fills named with
// the spellings that were really found, so the message does not mention one that no text uses.
// Without a document or without spellings both stay as they are and the result is empty.
QStringList CReverseEngineerDatabase::TextsNaming(const QStringList& spellings, int32_t exceptViewID,
                                                  QStringList& named) const
{
    QStringList texts;
    if (!m_dbsSchema || spellings.isEmpty())
        return texts;
    try {
        const auto consider = [&](const QString& label, const QString& sql) {
            bool names = false;
            // Both parts of a name are compared, because a spelling may be an old object name or
            // an old owner: a former owner Sales is found in a name whose owner part is Sales,
            // although the table itself kept its name. The flag is read only after the loops, so
            // an object is listed once, however often its text uses the old names.
            for (const udtSQLTextName& name : FindSQLTextNames(sql)) {
                for (const QString& spelling : spellings) {
                    if (!IsSameText(name.strName, spelling, 1) && !IsSameText(name.strOwner, spelling, 1))
                        continue;
                    names = true;
                    if (!named.contains(spelling))
                        named.append(spelling);
                }
            }
            if (names)
                texts.append(label);
        };
        // The document counts its objects from 1. Only views whose SQL is kept as edited text are
        // searched. The view with exceptViewID is passed over because its own text can still carry
        // the name it was created under, and it would then be listed against its own rename.
        for (int32_t i = 1; i <= m_dbsSchema->lngViewCount(); ++i) {
            const CView* view = m_dbsSchema->clsView(i);
            if (view && view->lngViewID() != exceptViewID && view->udtViewProperties().blnManualEdit)
                consider(QStringLiteral("View ") + view->strViewName(), view->udtViewProperties().strViewSQL);
        }
        for (int32_t i = 1; i <= m_dbsSchema->lngStoredProcedureCount(); ++i) {
            const CStoredProcedure* procedure = m_dbsSchema->clsStoredProcedure(i);
            if (procedure)
                consider(QStringLiteral("Stored Procedure ") + procedure->strStoredProcedureName(),
                         procedure->udtStoredProcedureProperties().strStoredProcedureSQL);
        }
        for (int32_t i = 1; i <= m_dbsSchema->lngFunctionCount(); ++i) {
            const CFunction* function = m_dbsSchema->clsFunction(i);
            if (function)
                consider(QStringLiteral("Function ") + function->strFunctionName(),
                         function->udtFunctionProperties().strFunctionSQL);
        }
        for (int32_t i = 1; i <= m_dbsSchema->lngTriggerCount(); ++i) {
            const CTrigger* trigger = m_dbsSchema->clsTrigger(i);
            if (trigger)
                consider(QStringLiteral("Trigger ") + trigger->strTriggerName(),
                         trigger->udtTriggerProperties().strTriggerSQL);
        }
        // In the order the spellings were given.
        QStringList ordered;
        for (const QString& spelling : spellings)
            if (named.contains(spelling))
                ordered.append(spelling);
        named = ordered;
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("TextsNaming"));
    }
    return texts;
}

// The other walks pick their objects by comparing type or xtype with a code. In SQL a comparison
// with NULL is not true, so an object with a NULL there can drop out without a word. This walk
// looks for just these and logs them with their id; it adds nothing to the document.
void CReverseEngineerDatabase::ReverseEngineerUntypedObjects()
{
    CatalogWalk(QStringLiteral("ReverseEngineerUntypedObjects"),
                BuildSQLSelectStatement(QStringLiteral("id as lngObjectSQLID, name AS strObjectName"),
                                        QStringLiteral("sysobjects"),
                                        QStringLiteral("(type IS NULL OR xtype IS NULL) AND OBJECTPROPERTY(id, "
                                                       "'IsMSShipped') = 0"),
                                        QStringLiteral("name")),
                QStringLiteral("Reverse Engineering Objects"), false, [this](const CDatabaseRecordset& row, bool&) {
                    ReportLeftOut(QStringLiteral("ReverseEngineerUntypedObjects"), QStringLiteral("The object"),
                                  row.Text(QStringLiteral("strObjectName")) + QStringLiteral(" (id ")
                                      + QString::number(row.Long(QStringLiteral("lngObjectSQLID"))) + QLatin1Char(')'),
                                  QStringLiteral("the catalog gives it no type"));
                });
}

// The catalog cuts a long text into rows and numbers them by colid. Joined in that order they give
// the text again; in another order the SQL would be scrambled. A number of 0 or more narrows the
// search: GetTableColumns passes a column id to get the expression of a single computed column,
// since the texts of a table's computed columns share the table's id. An empty result is what
// callers take to mean that there is no text to read.
QString CReverseEngineerDatabase::GetDatabaseCommentText(int32_t catalogID, int32_t number)
{
    QString text;
    try {
        QString condition = QStringLiteral("SC.id = ") + QString::number(catalogID);
        if (number >= 0)
            condition += QStringLiteral(" AND SC.number = ") + QString::number(number);
        CDatabaseRecordset records;
        if (!Open(BuildSQLSelectStatement(QStringLiteral("SC.text"), QStringLiteral("syscomments AS SC"), condition,
                                          QStringLiteral("colid")),
                  records))
            return text;
        for (; !records.IsEOF(); records.MoveNext())
            text += records.Field(0).toString();
        return text;
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("GetDatabaseCommentText"));
        return text;
    }
}

// Goes from the catalog id to the rule's ID in the document and from there to its present name, so
// a rename made on import is followed. The result is empty when the id has no entry, because no
// rule is bound or because the rule was left out.
QString CReverseEngineerDatabase::DocumentRuleName(int32_t catalogID) const
{
    const auto found = m_ruleIDs.constFind(catalogID);
    if (found == m_ruleIDs.constEnd())
        return QString();
    CRule* rule = m_dbsSchema->clsRule(m_dbsSchema->GetRuleIndexFromID(found.value()));
    return rule ? rule->strRuleName() : QString();
}

// The same path as for rules, but the key is the usertype number and not an object id. An empty
// result tells GetTableColumns to keep the type name from the catalog.
QString CReverseEngineerDatabase::DocumentTypeName(int32_t userType) const
{
    const auto found = m_typeIDs.constFind(userType);
    if (found == m_typeIDs.constEnd())
        return QString();
    CType* type = m_dbsSchema->clsType(m_dbsSchema->GetTypeIndexFromID(found.value()));
    return type ? type->strTypeName() : QString();
}

// ---- Rules and types ----

bool CReverseEngineerDatabase::ReverseEngineerDatabaseRules()
{
    // The list gives name and owner, and the text of a rule comes from a second query for each
    // row. Only after the document has taken the rule does it have an ID there; that ID is stored
    // under the catalog id, where ReverseEngineerDatabaseTypes finds it through DocumentRuleName.
    return CatalogWalk(QStringLiteral("ReverseEngineerDatabaseRules"),
                BuildSQLSelectStatement(QStringLiteral("SO.id as lngRuleSQLID, SO.name AS strRootName, ")
                                            + OwnerColumn(QStringLiteral("SO")) + QStringLiteral(" as strOwner"),
                                        OwnerTables(QStringLiteral("sysobjects AS SO")),
                                        QStringLiteral("SO.type = 'R' AND ") + kReverseNotShipped
                                            + OwnerJoin(QStringLiteral("SO")),
                                        QStringLiteral("SO.name")),
                QStringLiteral("Reverse Engineering Rules"), true, [this](const CDatabaseRecordset& row, bool& stop) {
                    // The try stands inside the callback so that a rule that fails is reported and
                    // the next one is still read. Left to CatalogWalk, the exception would end the
                    // walk. The readers of types, views, stored procedures and functions do the
                    // same.
                    try {
                        const int32_t id = row.Long(QStringLiteral("lngRuleSQLID"));
                        const QString catalogName = row.Text(QStringLiteral("strRootName"));
                        const QString text = GetDatabaseCommentText(id);
                        // A rule left out here gets no entry in m_ruleIDs, so a type bound to it
                        // goes to the document with an empty rule name.
                        if (text.isEmpty()) {
                            ReportLeftOut(QStringLiteral("ReverseEngineerDatabaseRule"), QStringLiteral("Rule"),
                                          catalogName, kReverseNoText);
                            return;
                        }
                        if (m_dbsSchema->ReverseEngineerDatabaseRule(catalogName, row.Text(QStringLiteral("strOwner")),
                                                                     text, stop)) {
                            QString name;
                            int32_t ruleID = 0;
                            // Asks for the rule that was just added, so it has to follow the
                            // successful call directly, before another rule goes in. The same
                            // holds for the other GetNew calls in this class.
                            m_dbsSchema->GetNewRuleInformation(name, ruleID);
                            m_ruleIDs.insert(id, ruleID);
                            // If the rule is not found under its new ID, the catalog's owner
                            // stands in for the document's below. The owners then count as equal,
                            // and only the names are compared.
                            CRule* rule = m_dbsSchema->clsRule(m_dbsSchema->GetRuleIndexFromID(ruleID));
                            const QString owner = row.Text(QStringLiteral("strOwner"));
                            ReportOwnedRenamed(QStringLiteral("ReverseEngineerDatabaseRule"), QStringLiteral("Rule"),
                                               owner, catalogName, rule ? rule->strRuleOwner() : owner, name);
                        }
                    } catch (...) {
                        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabaseRule"));
                    }
                });
}

bool CReverseEngineerDatabase::ReverseEngineerDatabaseTypes()
{
    // The list takes usertype from 257 up, and GetTableColumns uses the same bound to decide
    // whether a column's type is looked up in the document. The two have to stay equal, or
    // imported types would be missed there.
    return CatalogWalk(
        QStringLiteral("ReverseEngineerDatabaseTypes"),
        BuildSQLSelectStatement(QStringLiteral("usertype as lngTypeSQLID, name AS strRootName"), QStringLiteral("systypes"),
                                QStringLiteral("usertype >= 257"), QStringLiteral("name")),
        QStringLiteral("Reverse Engineering Types"), false, [this](const CDatabaseRecordset& row, bool& stop) {
            try {
                const int32_t userType = row.Long(QStringLiteral("lngTypeSQLID"));
                CDatabaseRecordset details;
                // systypes is joined to itself: ST is the type being read and ST2 the base type
                // whose name becomes the storage type. The base may match through either of two
                // pairs of columns, so the query can give no row or more than one, which the count
                // below deals with.
                if (!Open(BuildSQLSelectStatement(
                              QStringLiteral("ST.length as strLength, ST.prec as lngPrecision, ST.scale as lngScale, ")
                                  + OwnerColumn(QStringLiteral("ST"))
                                  + QStringLiteral(" as strOwnerName, ST.allownulls as blnNullable, "
                                                   "ST2.name as strPhysicalStorageType, ST.domain as lngRuleSQLID"),
                              OwnerTables(QStringLiteral("systypes AS ST, systypes AS ST2")),
                              QStringLiteral("ST.usertype = ") + QString::number(userType)
                                  + OwnerJoin(QStringLiteral("ST"))
                                  + QStringLiteral(" AND (ST.type = ST2.usertype OR ST.xtype = ST2.xusertype)"),
                              QString()),
                          details))
                    return;
                // With no row, or with several, the base type is not settled, so the type is told
                // and left out instead of getting an arbitrary one. It then has no entry in
                // m_typeIDs, and columns that use it keep the type name from the catalog.
                if (details.RecordCount() != 1) {
                    ReportLeftOut(QStringLiteral("ReverseEngineerDatabaseType"), QStringLiteral("Type"),
                                  row.Text(QStringLiteral("strRootName")),
                                  QStringLiteral("the catalog gives no single base type for it"));
                    return;
                }
                udtTypeProperties record;
                record.strRootName = row.Text(QStringLiteral("strRootName"));
                record.strOwner = details.Text(QStringLiteral("strOwnerName"));
                record.strPhysicalStorageType = details.Text(QStringLiteral("strPhysicalStorageType"));
                record.enuSize = 0;
                // A NULL length becomes an empty text and not 0, so a missing length can be told
                // from a length of zero.
                record.lngLength = details.IsNull(QStringLiteral("strLength"))
                                       ? QString()
                                       : QString::number(details.Long(QStringLiteral("strLength")));
                record.lngPrecision = details.Long(QStringLiteral("lngPrecision"));
                record.lngScale = details.Long(QStringLiteral("lngScale"));
                record.blnNullable = details.Long(QStringLiteral("blnNullable")) != 0;
                // The document is given the rule by its name there, which may differ from the
                // catalog's. This is why the rules have to be read before the types.
                const QString ruleName = DocumentRuleName(details.Long(QStringLiteral("lngRuleSQLID")));
                // stop is tested along with the result: a type whose call asks to stop gets no
                // entry in m_typeIDs and no message about its name or its storage type.
                if (m_dbsSchema->ReverseEngineerDatabaseType(record, ruleName, stop) && !stop) {
                    QString name;
                    int32_t typeID = 0;
                    m_dbsSchema->GetNewTypeInformation(name, typeID);
                    // One document type is tied to one catalog type. When its ID is in the map
                    // already, or is not above 0, this usertype gets no entry, and columns of it
                    // keep the catalog's type name instead of taking that of a type tied to
                    // another. The search goes through the values, as the map is keyed by
                    // usertype.
                    if (typeID > 0 && !m_typeIDs.values().contains(typeID))
                        m_typeIDs.insert(userType, typeID);
                    // A typeID that is not above 0 gives a null pointer. The rename is then judged
                    // with the catalog's owner, and the check of the storage type is skipped.
                    CType* type = typeID > 0 ? m_dbsSchema->clsType(m_dbsSchema->GetTypeIndexFromID(typeID)) : nullptr;
                    ReportOwnedRenamed(QStringLiteral("ReverseEngineerDatabaseType"), QStringLiteral("Type"),
                                       record.strOwner, record.strRootName,
                                       type ? type->udtTypeProperties().strOwner : record.strOwner, name);
                    // A storage type the document does not hold (datetime2,
                    // xml...) is replaced by the type's own rules: told.
                    if (type
                        && !IsSameText(type->udtTypeProperties().strPhysicalStorageType, record.strPhysicalStorageType, 1))
                        ReportReverseEngineering(QStringLiteral("ReverseEngineerDatabaseType"),
                                                 QStringLiteral("Type ") + name + QStringLiteral(" is based on ")
                                                     + record.strPhysicalStorageType
                                                     + QStringLiteral(", which the document does not hold: it is based "
                                                                      "on ")
                                                     + type->StorageTypeSQL() + QStringLiteral(" instead."));
                }
            } catch (...) {
                ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabaseType"));
            }
        });
}

// ---- Tables ----

bool CReverseEngineerDatabase::ReverseEngineerDatabaseTables()
{
    return CatalogWalk(QStringLiteral("ReverseEngineerDatabaseTables"),
                BuildSQLSelectStatement(QStringLiteral("SO.id as lngTableSQLID, SO.name AS strTableName, ")
                                            + OwnerColumn(QStringLiteral("SO")) + QStringLiteral(" as strOwner"),
                                        OwnerTables(QStringLiteral("sysobjects AS SO")),
                                        QStringLiteral("SO.type = 'U' AND SO.xtype = 'U' AND ") + kReverseNotShipped
                                            + QStringLiteral(" AND OBJECTPROPERTY(SO.id, 'IsSystemTable') = 0")
                                            + OwnerJoin(QStringLiteral("SO")),
                                        QStringLiteral("SO.name")),
                QStringLiteral("Reverse Engineering Tables"), false, [this](const CDatabaseRecordset& row, bool& stop) {
                    // SCHEMA_NAME gives NULL for an id it cannot resolve. A table without owner or
                    // name could not be written as the qualified name that the column query needs,
                    // so it is told with its id and left out. The id is in the message because the
                    // name alone may be empty.
                    if (row.IsNull(QStringLiteral("strTableName")) || row.Text(QStringLiteral("strTableName")).isEmpty()
                        || row.IsNull(QStringLiteral("strOwner"))) {
                        ReportLeftOut(QStringLiteral("ReverseEngineerDatabaseTable"), QStringLiteral("Table"),
                                      row.Text(QStringLiteral("strTableName")) + QStringLiteral(" (id ")
                                          + QString::number(row.Long(QStringLiteral("lngTableSQLID"))) + QLatin1Char(')'),
                                      QStringLiteral("the catalog gives it no name or no owner"));
                        return;
                    }
                    ReverseEngineerDatabaseTable(row.Long(QStringLiteral("lngTableSQLID")),
                                                 row.Text(QStringLiteral("strTableName")),
                                                 row.Text(QStringLiteral("strOwner")), stop);
                });
}

// Reads one table: its columns, its primary key, its filegroups, and then hands all of it to the
// document. The key comes after the columns because its membership is a flag on them, and before
// the call to the document because that call takes the flagged columns. A table for which no
// columns come back is not added, and so nothing that hangs on it is read later.
void CReverseEngineerDatabase::ReverseEngineerDatabaseTable(int32_t catalogID, const QString& name,
                                                            const QString& owner, bool& stop)
{
    try {
        std::vector<udtColumnProperties> columns;
        std::vector<int32_t> columnIDs;
        // Slot 0 is a placeholder, so a list with fewer than two entries holds no real column.
        if (!GetTableColumns(catalogID, owner, name, columns, columnIDs) || columns.size() < 2)
            return;
        // The names are copied as the catalog gives them, before the document sees the columns.
        // The names the document settles on are compared with this list further down. It has no
        // placeholder, so column i of the table is entry i - 1 here.
        QStringList catalogColumns;
        for (size_t i = 1; i < columns.size(); ++i)
            catalogColumns.append(columns[i].strColumnName);
        udtTableProperties record;
        record.blnDisplay = true;
        record.blnUsePrimaryKeyReferencesPrefix = false;
        record.blnUseNamingConvention = false;
        record.strRootName = name;
        record.strOwner = owner;
        record.udtPrimaryKey = ReverseEngineerDatabaseTablePrimaryKey(catalogID, columns, columnIDs);
        // A clustered key holds the rows of the table, so the key's filegroup is the table's as
        // well. When the key is not clustered, or when there is no key and the filegroup is empty,
        // the next test asks GetTableFilegroup for the heap or the clustered index.
        if (record.udtPrimaryKey.enuIndexType == 0)
            record.strCreateOn = record.udtPrimaryKey.strFileGroup;
        if (record.strCreateOn.isEmpty())
            record.strCreateOn = GetTableFilegroup(catalogID, false);
        record.strCreateTextImageOn = GetTableFilegroup(catalogID, true);
        if (m_dbsSchema->ReverseEngineerDatabaseTable(record, columns, stop)) {
            QString documentName;
            int32_t tableID = 0;
            m_dbsSchema->GetNewTableInformation(documentName, tableID);
            // Ties the document's ID to the catalog id and to the catalog's own owner, name and
            // column ids. The walks over indexes, foreign keys, check constraints and table
            // triggers go through this list, so a table that is missing from it is missing for
            // them too.
            m_tables.push_back({tableID, catalogID, owner, name, columnIDs});
            CTable* table = m_dbsSchema->clsTable(m_dbsSchema->GetTableIndexFromID(tableID));
            // The model cleans the owner as it cleans the name.
            const QString documentOwner = table ? table->udtTableProperties().strOwner : owner;
            const QString qualified = SQLDelimitedQualifiedIdentifier(owner, name);
            const QString documentQualified = SQLDelimitedQualifiedIdentifier(documentOwner, documentName);
            // Only the parts that changed are searched for. If the owner dbo stayed and the name
            // changed, the old name is the one spelling; looking for dbo too would list texts that
            // have nothing to do with the rename. When nothing changed the list is empty, and
            // NoteRenamed drops the call as the qualified names are equal.
            QStringList spellings;
            if (documentName != name)
                spellings.append(name);
            if (documentOwner != owner)
                spellings.append(owner);
            NoteRenamed(QStringLiteral("ReverseEngineerDatabaseTable"), QStringLiteral("Table"), qualified,
                        documentQualified, spellings);
            // The columns are paired by position: the table's column 1 with catalogColumns[0], and
            // so on. The loop ends at the shorter of the two lists, so neither is read past its
            // end, and it does not start when the table was not found.
            for (int32_t i = 1; table && i <= table->lngColumnCount() && i <= catalogColumns.size(); ++i) {
                const QString column = table->clsColumn(i)->strColumnName();
                if (column != catalogColumns[i - 1])
                    NoteRenamed(QStringLiteral("ReverseEngineerDatabaseTable"), QStringLiteral("Column"),
                                qualified + QLatin1Char('.') + SQLDelimitedIdentifier(catalogColumns[i - 1]),
                                documentQualified + QLatin1Char('.') + SQLDelimitedIdentifier(column),
                                {catalogColumns[i - 1]});
            }
        }
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabaseTable"));
    }
}

bool CReverseEngineerDatabase::GetTableColumns(int32_t catalogID, const QString& owner, const QString& name,
                                               std::vector<udtColumnProperties>& columns,
                                               std::vector<int32_t>& columnIDs)
{
    // The two lists run in step: columns[i] describes the column whose catalog id is columnIDs[i].
    // Both start with a placeholder at 0, so i matches the document's count from 1. Ids have gaps
    // where columns were dropped: ids 1, 2 and 4 give the list 0, 1, 2, 4, and id 4 is found at
    // position 3. The primary key reader and DocumentColumnName turn ids into positions this way.
    columns.assign(1, udtColumnProperties{});
    columnIDs.assign(1, 0);
    try {
        // IDENT_SEED and IDENT_INCR take the table's name as a string and read it as an
        // identifier. So the name is delimited and qualified first, and the whole is then made a
        // string literal.
        const QString qualified = SQLStringLiteral(SQLDelimitedQualifiedIdentifier(owner, name));
        CDatabaseRecordset records;
        // The three type columns all have to agree. On xtype alone, a column would come back once
        // for each type that shares its base: an nvarchar column would match sysname as well,
        // which has the same xtype, and would appear twice. colorder gives the order in which the
        // columns stand in the table, and the lists keep it.
        if (!Open(BuildSQLSelectStatement(
                      QStringLiteral("SC.name as strColumnName, ST.name as strDataType, SC.colid as lngColumnID, "
                                     "SC.status as lngStatus, SC.length as strLength, SC.prec as lngPrecision, "
                                     "SC.scale as lngScale, SC.isnullable as lngIsNullable, IDENT_SEED(")
                          + qualified + QStringLiteral(") as lngSeed, IDENT_INCR(") + qualified
                          + QStringLiteral(") as lngIncrement, ST.usertype as lngUserType"),
                      QStringLiteral("sysobjects AS SO, syscolumns AS SC, systypes AS ST"),
                      QStringLiteral("SO.id = ") + QString::number(catalogID)
                          + QStringLiteral(" AND SO.id = SC.id AND SC.xtype = ST.xtype AND SC.xusertype = ST.xusertype"
                                           " AND SC.usertype = ST.usertype AND ")
                          + kReverseNotShipped,
                      QStringLiteral("SC.colorder")),
                  records))
            return false;
        if (records.RecordCount() == 0) {
            ReportLeftOut(QStringLiteral("ReverseEngineerDatabaseTable"), QStringLiteral("Table"),
                          SQLDelimitedQualifiedIdentifier(owner, name), QStringLiteral("the catalog gives it no columns"));
            return false;
        }
        int32_t counter = 0;
        for (; !records.IsEOF(); records.MoveNext()) {
            ++counter;
            udtColumnProperties column;
            const int32_t columnID = records.Long(QStringLiteral("lngColumnID"));
            column.strColumnName = records.Text(QStringLiteral("strColumnName"));
            column.strDataType = records.Text(QStringLiteral("strDataType"));
            const int32_t userType = records.Long(QStringLiteral("lngUserType"));
            if (userType >= 257) {
                // A type the document took goes by the document's name.
                const QString documentName = DocumentTypeName(userType);
                if (!documentName.isEmpty())
                    column.strDataType = documentName;
            }
            // The computed text may be kept over several rows.
            column.strComputedValue = GetDatabaseCommentText(catalogID, columnID);
            // A computed column takes its type and nullability from its expression. Its default,
            // identity, length, precision and scale are therefore not read, and these fields keep
            // the values of a new record.
            if (!column.strComputedValue.isEmpty()) {
                column.enuSize = 0;
            } else {
                column.strDefault = GetTableColumnDefaultConstraintText(catalogID, columnID);
                // A NULL here leaves the value of a new record in place instead of being taken as
                // not nullable.
                if (!records.IsNull(QStringLiteral("lngIsNullable")))
                    column.blnNullable = records.Long(QStringLiteral("lngIsNullable")) != 0;
                // Bit 128 of the status marks the identity column: a status of 136 has it, one of
                // 8 has not. Seed and increment belong to the table, so the query repeats them in
                // each row, and only the marked column may take them.
                if ((records.Long(QStringLiteral("lngStatus")) & 128) == 128) {
                    column.blnIdentity = true;
                    column.lngSeed = records.Long(QStringLiteral("lngSeed"));
                    column.lngIncrement = records.Long(QStringLiteral("lngIncrement"));
                    // Only a missing increment becomes 1; a negative one stays.
                    if (column.lngIncrement == 0)
                        column.lngIncrement = 1;
                }
                if (!records.IsNull(QStringLiteral("strLength")))
                    column.lngLength = records.Text(QStringLiteral("strLength"));
                column.lngPrecision = records.Long(QStringLiteral("lngPrecision"));
                column.lngScale = records.Long(QStringLiteral("lngScale"));
            }
            columns.push_back(column);
            columnIDs.push_back(columnID);
            CatchUp(counter, 5);
        }
        UserInterface().ProcessEvents();
        return true;
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("GetTableColumns"));
        return false;
    }
}

// Accepts an answer only when exactly one row comes back. A table has either a heap entry or a
// clustered index, not both, so its data gives one row. A table without text or image data has no
// row with indid 255, and its filegroup for them stays empty.
QString CReverseEngineerDatabase::GetTableFilegroup(int32_t catalogID, bool textImage)
{
    try {
        CDatabaseRecordset records;
        // The data of a table lives with its heap (0) or its clustered index (1).
        const QString indid = textImage ? QStringLiteral(" AND indid = 255") : QStringLiteral(" AND indid IN (0, 1)");
        if (!Open(BuildSQLSelectStatement(QStringLiteral("FILEGROUP_NAME(groupid) AS strFilegroup"),
                                          QStringLiteral("sysindexes"),
                                          QStringLiteral("id = ") + QString::number(catalogID) + indid, QString()),
                  records)
            || records.RecordCount() != 1)
            return QString();
        return records.Text(QStringLiteral("strFilegroup"));
    } catch (...) {
        ReportFailure(kReverseClass + (textImage ? QStringLiteral("GetTableTextImageFilegroup")
                                                 : QStringLiteral("GetTableFilegroup")));
        return QString();
    }
}

// Finds the id of the default constraint and then reads its text like that of other objects. Both
// bits of 5 have to be set: a check constraint, whose low bits are 4, gives 4 in this test and is
// passed over. A column without a default gives an empty text.
QString CReverseEngineerDatabase::GetTableColumnDefaultConstraintText(int32_t catalogID, int32_t columnID)
{
    try {
        CDatabaseRecordset records;
        if (!Open(BuildSQLSelectStatement(QStringLiteral("SC.constid as lngConstraintID"),
                                          QStringLiteral("sysconstraints AS SC"),
                                          QStringLiteral("SC.id = ") + QString::number(catalogID)
                                              + QStringLiteral(" AND SC.colid = ") + QString::number(columnID)
                                              + QStringLiteral(" AND (SC.status & 5) = 5"),
                                          QString()),
                  records)
            || records.RecordCount() == 0)
            return QString();
        return GetDatabaseCommentText(records.Long(QStringLiteral("lngConstraintID")));
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("GetTableColumnDefaultConstraintText"));
        return QString();
    }
}

// Gives back the key's own properties and marks the key's columns in the caller's list. It goes
// from the constraint object to the index of the same name and on to the columns of that index.
// Each early return hands back what was filled up to then, so a table without a primary key gives
// an untouched record and no marked column.
udtPrimaryKeyProperties CReverseEngineerDatabase::ReverseEngineerDatabaseTablePrimaryKey(
    int32_t catalogID, std::vector<udtColumnProperties>& columns, const std::vector<int32_t>& columnIDs)
{
    udtPrimaryKeyProperties key;
    try {
        CDatabaseRecordset keyID;
        if (!Open(BuildSQLSelectStatement(QStringLiteral("id"), QStringLiteral("sysobjects"),
                                          QStringLiteral("xtype = 'PK' AND type = 'K' AND parent_obj = ")
                                              + QString::number(catalogID)
                                              + QStringLiteral(" AND OBJECTPROPERTY(id, 'IsMSShipped') = 0"),
                                          QString()),
                  keyID)
            || keyID.RecordCount() == 0)
            return key;
        // The index behind a key constraint carries the constraint's name. That name is what leads
        // from the object to its row in sysindexes.
        const QString keyName = m_connection->GetSQLServerIDObjectName(keyID.Long(QStringLiteral("id")));
        if (keyName.isEmpty())
            return key;
        CDatabaseRecordset index;
        if (!Open(BuildSQLSelectStatement(QStringLiteral("SI.indid as indid, SI.OrigFillFactor as OrigFillFactor, "
                                                         "SF.groupname as groupname"),
                                          QStringLiteral("sysindexes AS SI, sysfilegroups AS SF"),
                                          QStringLiteral("SI.id = ") + QString::number(catalogID)
                                              + QStringLiteral(" AND SI.name = ") + SQLStringLiteral(keyName)
                                              + QStringLiteral(" AND SI.groupid = SF.groupid"),
                                          QString()),
                  index)
            || index.RecordCount() == 0)
            return key;
        const int32_t indid = index.Long(QStringLiteral("indid"));
        // The clustered index has indid 1 and gives 0; a nonclustered one has 2 to 254 and gives
        // 1. ReverseEngineerDatabaseTable tests for 0 to decide whether the key's filegroup is
        // also the table's.
        key.enuIndexType = indid > 1 && indid < 255 ? 1 : 0;
        key.lngFillFactor = index.Long(QStringLiteral("OrigFillFactor"));
        key.strFileGroup = index.Text(QStringLiteral("groupname"));
        CDatabaseRecordset keyColumns;
        if (!Open(BuildSQLSelectStatement(QStringLiteral("id, indid, colid, keyno"), QStringLiteral("sysindexkeys"),
                                          QStringLiteral("id = ") + QString::number(catalogID)
                                              + QStringLiteral(" AND indid = ") + QString::number(indid),
                                          QStringLiteral("keyno")),
                  keyColumns))
            return key;
        for (; !keyColumns.IsEOF(); keyColumns.MoveNext()) {
            // The key names its columns by colid, which gaps of dropped
            // columns keep apart from positions.
            const int32_t colid = keyColumns.Long(QStringLiteral("colid"));
            // The search begins behind the placeholder at 0. The position found is then used on
            // columns, which is right only as long as both lists have the same order and length.
            const auto found = std::find(columnIDs.begin() + 1, columnIDs.end(), colid);
            if (found == columnIDs.end()) {
                ReportExpectedFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabaseTablePrimaryKey"), 9,
                                      QStringLiteral("Subscript out of range"));
                break;
            }
            columns[static_cast<size_t>(found - columnIDs.begin())].blnPrimaryKey = true;
        }
        return key;
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabaseTablePrimaryKey"));
        return key;
    }
}

// ---- Indexes, unique constraints and foreign keys ----

const CReverseEngineerDatabase::udtImportedObject* CReverseEngineerDatabase::ImportedTable(int32_t catalogID) const
{
    // Null means that the table was not imported. The pointer leads into m_tables and stays valid
    // only while nothing is added there, which holds once the walk over the tables is done.
    for (const udtImportedObject& table : m_tables)
        if (table.lngCatalogID == catalogID)
            return &table;
    return nullptr;
}

// Asks the document by ID, because strName is the name in the catalog and the document may have
// given another. The catalog's name is used only when the ID leads to no table.
QString CReverseEngineerDatabase::DocumentTableName(const udtImportedObject& table) const
{
    CTable* documentTable = m_dbsSchema->clsTable(m_dbsSchema->GetTableIndexFromID(table.lngDocumentID));
    return documentTable ? documentTable->strTableName() : table.strName;
}

// Turns a colid into the document's column name by way of its position in lngColumnIDs, so it
// depends on the document keeping the columns in the order in which they were handed over. Without
// a match the name is empty and the position 0, and callers then use the catalog's name. Only
// tables may be passed: the entries in m_views have no column ids, and the search starts one
// behind the first entry.
QString CReverseEngineerDatabase::DocumentColumnName(const udtImportedObject& table, int32_t colid,
                                                     int32_t* position) const
{
    if (position)
        *position = 0;
    const auto found = std::find(table.lngColumnIDs.begin() + 1, table.lngColumnIDs.end(), colid);
    if (found == table.lngColumnIDs.end())
        return QString();
    const int32_t index = static_cast<int32_t>(found - table.lngColumnIDs.begin());
    CTable* documentTable = m_dbsSchema->clsTable(m_dbsSchema->GetTableIndexFromID(table.lngDocumentID));
    if (!documentTable || index > documentTable->lngColumnCount())
        return QString();
    if (position)
        *position = index;
    return documentTable->clsColumn(index)->strColumnName();
}

void CReverseEngineerDatabase::ReverseEngineerAllSchemaTableIndexes()
{
    // The reader of indexes takes no stop flag, so this walk goes on to the last table whatever
    // the document answers.
    OwnerWalk(QStringLiteral("ReverseEngineerAllSchemaTableIndexes"), m_tables,
              QStringLiteral("Reverse Engineering Indexes"), false,
              [this](const udtImportedObject& table, bool&) { ReverseEngineerDatabaseTableIndexes(table); });
}

// Reads plain indexes and unique constraints in one pass, since the catalog keeps both as rows of
// sysindexes. The primary key is there too, and its name is looked up first to shut it out,
// because ReverseEngineerDatabaseTable has taken it as part of the table.
void CReverseEngineerDatabase::ReverseEngineerDatabaseTableIndexes(const udtImportedObject& table)
{
    try {
        const QString id = QString::number(table.lngCatalogID);
        QString keyName;
        CDatabaseRecordset key;
        if (Open(BuildSQLSelectStatement(QStringLiteral("id"), QStringLiteral("sysobjects"),
                                         QStringLiteral("xtype = 'PK' AND type = 'K' AND parent_obj = ") + id
                                             + QStringLiteral(" AND OBJECTPROPERTY(id, 'IsMSShipped') = 0"),
                                         QString()),
                 key)
            && key.RecordCount() > 0)
            keyName = m_connection->GetSQLServerIDObjectName(key.Long(QStringLiteral("id")));
        // The bounds leave out 0, the heap, and 255, the text and image data, as neither is an
        // index. Statistics have rows in sysindexes as well, and only their property tells them
        // from an index.
        QString condition = QStringLiteral("indid < 255 AND indid > 0 AND id = ") + id
                            + QStringLiteral(" AND INDEXPROPERTY(id, name, 'IsStatistics') = 0");
        if (!keyName.isEmpty())
            condition += QStringLiteral(" AND name <> ") + SQLStringLiteral(keyName);
        CDatabaseRecordset indexes;
        if (!Open(BuildSQLSelectStatement(QStringLiteral("indid AS lngIndexID, name AS strIndexName"),
                                          QStringLiteral("sysindexes"), condition, QStringLiteral("indid")),
                  indexes))
            return;
        int32_t counter = 0;
        for (; !indexes.IsEOF(); indexes.MoveNext()) {
            ++counter;
            const QString indexName = indexes.Text(QStringLiteral("strIndexName"));
            const int32_t indexID = indexes.Long(QStringLiteral("lngIndexID"));
            // A unique constraint is the object of the index's name that is one.
            CDatabaseRecordset constraint;
            // A unique constraint has an object of its own under the table, with the name of its
            // index; a plain index has none. parent_obj is part of the condition so that a
            // constraint of the same name under another table is not taken for this one.
            const bool unique =
                Open(BuildSQLSelectStatement(QStringLiteral("id AS lngUniqueConstraintID"), QStringLiteral("sysobjects"),
                                             QStringLiteral("name = ") + SQLStringLiteral(indexName)
                                                 + QStringLiteral(" AND parent_obj = ") + id
                                                 + QStringLiteral(" AND xtype = 'UQ' AND OBJECTPROPERTY(id, "
                                                                  "'IsMSShipped') = 0"),
                                             QString()),
                     constraint)
                && constraint.RecordCount() > 0;
            CDatabaseRecordset keys;
            // keyno is the place of a column within the index. Its order is part of what the index
            // is, so the rows are read in it. The direction is asked for each keyno, because an
            // index may mix ascending and descending columns.
            if (!Open(BuildSQLSelectStatement(
                          QStringLiteral("SI.colid, SC.name, INDEXKEY_PROPERTY(") + id + QStringLiteral(", ")
                              + QString::number(indexID) + QStringLiteral(", SI.keyno, 'IsDescending') AS IsDescending"),
                          QStringLiteral("sysindexkeys AS SI, syscolumns AS SC"),
                          QStringLiteral("SI.id = ") + id + QStringLiteral(" AND SI.indid = ") + QString::number(indexID)
                              + QStringLiteral(" AND SC.id = ") + id + QStringLiteral(" AND SC.colid = SI.colid"),
                          QStringLiteral("SI.keyno")),
                      keys))
                continue;
            // Without columns there is nothing to build from, so the entry is told under the kind
            // it would have had and the loop goes on with the next index.
            if (keys.RecordCount() == 0) {
                ReportLeftOut(QStringLiteral("ReverseEngineerDatabaseTableIndexes"),
                              unique ? QStringLiteral("Unique Constraint") : QStringLiteral("Index"), indexName,
                              QStringLiteral("the catalog gives none of its columns"));
                continue;
            }
            if (unique) {
                udtUniqueConstraintProperties record;
                record.blnUseCustomName = true;
                record.strRootName = indexName;
                // As for the primary key, the clustered index with indid 1 becomes 0 and a
                // nonclustered one becomes 1.
                record.enuIndexType = indexID == 1 ? 0 : 1;
                // Starts with one empty entry, so the real columns count from 1 as they do in the
                // column list of a table. An index over two columns ends with three entries.
                std::vector<udtUniqueConstraintColumn> columns(1);
                for (; !keys.IsEOF(); keys.MoveNext()) {
                    udtUniqueConstraintColumn column;
                    column.strColumnName = DocumentColumnName(table, keys.Long(QStringLiteral("colid")),
                                                              &column.lngColumnIndex);
                    // A column that cannot be traced in the document goes by its catalog name, and
                    // its index stays 0.
                    if (column.strColumnName.isEmpty())
                        column.strColumnName = keys.Text(QStringLiteral("name"));
                    columns.push_back(column);
                }
                if (m_dbsSchema->ReverseEngineerTableDatabaseUniqueConstraint(table.lngDocumentID, record, columns)) {
                    QString name;
                    int32_t uniqueID = 0;
                    m_dbsSchema->GetNewUniqueConstraintInformation(name, uniqueID);
                    // The rename is judged by the root name, which was set to the catalog's name
                    // above, so a difference means that the document changed it. The name filled
                    // in by the call before is not compared.
                    CUniqueConstraint* unique =
                        m_dbsSchema->clsUniqueConstraint(m_dbsSchema->GetUniqueConstraintIndexFromID(uniqueID));
                    if (unique)
                        ReportRenamed(QStringLiteral("ReverseEngineerDatabaseTableIndexes"),
                                      QStringLiteral("Unique Constraint"), indexName,
                                      unique->udtUniqueConstraintProperties().strRootName);
                }
            } else {
                udtIndexProperties record;
                record.blnUseCustomName = true;
                record.strRootName = indexName;
                record.enuIndexType = indexID == 1 ? 0 : 1;
                std::vector<udtIndexColumn> columns(1);
                for (; !keys.IsEOF(); keys.MoveNext()) {
                    udtIndexColumn column;
                    column.strColumnName = DocumentColumnName(table, keys.Long(QStringLiteral("colid")),
                                                              &column.lngColumnIndex);
                    if (column.strColumnName.isEmpty())
                        column.strColumnName = keys.Text(QStringLiteral("name"));
                    // 1 stands for a descending column and 0 for an ascending one.
                    column.lngSortOrder = keys.Long(QStringLiteral("IsDescending")) != 0 ? 1 : 0;
                    columns.push_back(column);
                }
                if (m_dbsSchema->ReverseEngineerTableDatabaseIndex(table.lngDocumentID, record, columns)) {
                    QString name;
                    int32_t newIndexID = 0;
                    m_dbsSchema->GetNewIndexInformation(name, newIndexID);
                    CIndex* index = m_dbsSchema->clsIndex(m_dbsSchema->GetIndexIndexFromID(newIndexID));
                    if (index)
                        ReportRenamed(QStringLiteral("ReverseEngineerDatabaseTableIndexes"), QStringLiteral("Index"),
                                      indexName, index->udtIndexProperties().strRootName);
                }
            }
            CatchUp(counter, 25);
        }
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabaseTableIndexes"));
    }
}

void CReverseEngineerDatabase::ReverseEngineerAllSchemaTableForeignKeys()
{
    // parent_obj is the table that holds the key, so each key is met once, at its child table. A
    // stop ends the keys of the current table only: the inner loop runs to its end, and OwnerWalk,
    // called with false, clears the flag before the next table.
    OwnerWalk(QStringLiteral("ReverseEngineerAllSchemaTableForeignKeys"), m_tables,
              QStringLiteral("Reverse Engineering Foreign Keys"), false,
              [this](const udtImportedObject& table, bool& stop) {
                  try {
                      CDatabaseRecordset keys;
                      if (!Open(BuildSQLSelectStatement(
                                    QStringLiteral("id as lngForeignKeyID, name as strForeignKeyName, "
                                                   "OBJECTPROPERTY(id, 'CnstIsUpdateCascade') as IsUpdateCascade, "
                                                   "OBJECTPROPERTY(id, 'CnstIsDeleteCascade') as IsDeleteCascade"),
                                    QStringLiteral("sysobjects"),
                                    QStringLiteral("type = 'F' AND xtype = 'F' AND parent_obj = ")
                                        + QString::number(table.lngCatalogID)
                                        + QStringLiteral(" AND OBJECTPROPERTY(id, 'IsMSShipped') = 0"),
                                    QStringLiteral("name")),
                                keys))
                          return;
                      int32_t counter = 0;
                      for (; !keys.IsEOF(); keys.MoveNext()) {
                          ++counter;
                          ReverseEngineerTableDatabaseForeignKey(table, keys.Long(QStringLiteral("lngForeignKeyID")),
                                                                 keys.Text(QStringLiteral("strForeignKeyName")),
                                                                 keys.Long(QStringLiteral("IsUpdateCascade")) != 0,
                                                                 keys.Long(QStringLiteral("IsDeleteCascade")) != 0, stop);
                          // MoveLast here and the MoveNext of the loop head together leave the
                          // records at their end.
                          if (stop)
                              keys.MoveLast();
                          CatchUp(counter, 25);
                      }
                  } catch (...) {
                      ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerSchemaTableForeignKeys"));
                  }
              });
}

// Called when the query for the column pairs gave no row, to tell why. It asks sysforeignkeys
// alone, without the join to syscolumns, so it can still see a key whose columns were lost in that
// join. The cases are tested in turn: no entry at all, a parent that was imported so that only its
// columns are missing, a parent id without a name, and last a parent with a name that was not
// imported.
void CReverseEngineerDatabase::ReportForeignKeyWithoutPairs(int32_t keyID, const QString& name)
{
    try {
        const QString procedure = QStringLiteral("ReverseEngineerTableDatabaseForeignKey");
        CDatabaseRecordset keys;
        if (!Open(BuildSQLSelectStatement(QStringLiteral("SFK.rkeyid AS lngParentTableID, "
                                                         "OBJECT_NAME(SFK.rkeyid) AS strParentTable"),
                                          QStringLiteral("sysforeignkeys AS SFK"),
                                          QStringLiteral("SFK.constid = ") + QString::number(keyID),
                                          QStringLiteral("SFK.keyno")),
                  keys))
            return;
        if (keys.RecordCount() == 0) {
            ReportLeftOut(procedure, QStringLiteral("Foreign Key"), name,
                          QStringLiteral("the catalog gives none of its columns"));
            return;
        }
        const int32_t parentID = keys.Long(QStringLiteral("lngParentTableID"));
        // OBJECT_NAME gives NULL for an id it cannot resolve. The empty name then leads to the
        // message that shows the id instead.
        const QString parentName = keys.IsNull(QStringLiteral("strParentTable"))
                                       ? QString()
                                       : keys.Text(QStringLiteral("strParentTable"));
        if (ImportedTable(parentID)) {
            ReportLeftOut(procedure, QStringLiteral("Foreign Key"), name,
                          QStringLiteral("the catalog does not give its columns"));
        } else if (parentName.isEmpty()) {
            ReportLeftOut(procedure, QStringLiteral("Foreign Key"), name,
                          QStringLiteral("the table it references (id ") + QString::number(parentID)
                              + QStringLiteral(") is not in the catalog"));
        } else {
            ReportLeftOut(procedure, QStringLiteral("Foreign Key"), name,
                          QStringLiteral("its table ") + parentName + QStringLiteral(" is not in the document"));
        }
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("ReportForeignKeyWithoutPairs"));
    }
}

// Builds one foreign key in three steps: the column pairs, the key they refer to on the parent,
// and the call to the document. Both tables have to be in m_tables. The document gets tables and
// columns by name here, not by ID, so the names must be those it uses itself. stop is cleared
// first, so after the call it speaks for this key alone.
void CReverseEngineerDatabase::ReverseEngineerTableDatabaseForeignKey(const udtImportedObject& table, int32_t keyID,
                                                                      const QString& name, bool updateCascade,
                                                                      bool deleteCascade, bool& stop)
{
    try {
        stop = false;
        udtForeignKeyProperties record;
        record.blnUseCustomName = true;
        record.strRootName = name;
        record.blnUpdateCascade = updateCascade;
        record.blnDeleteCascade = deleteCascade;
        // The pairs in key order, the tables and columns under the names the
        // document gave what it imported.
        CDatabaseRecordset pairs;
        // Each row is one pair of columns: rkeyid and rkey give the parent's side, fkeyid and fkey
        // the child's. A key over two columns gives two rows, and columns then holds three entries
        // with its placeholder. Since keyno orders the rows, the first child column stays with the
        // first parent column.
        if (!Open(BuildSQLSelectStatement(
                      QStringLiteral("SFK.rkeyid AS lngParentTableID, SFK.fkeyid AS lngChildTableID, "
                                     "SFK.rkey AS lngParentColumnID, SFK.fkey AS lngChildColumnID, "
                                     "OBJECT_NAME(SFK.rkeyid) AS strParentTable, OBJECT_NAME(SFK.fkeyid) AS strChildTable, "
                                     "SC.name AS strParentColumn, SC2.name AS strChildColumn"),
                      QStringLiteral("syscolumns AS SC, syscolumns AS SC2, sysforeignkeys AS SFK"),
                      QStringLiteral("SC.id = SFK.rkeyid AND SC.colid = SFK.rkey AND SC2.id = SFK.fkeyid "
                                     "AND SC2.colid = SFK.fkey AND SFK.constid = ")
                          + QString::number(keyID),
                      QStringLiteral("SFK.keyno")),
                  pairs))
            return;
        // syscolumns is joined once for each side, so a pair disappears when either of its columns
        // is not found there. No row is therefore not proof that the key has no columns, and the
        // reason is worked out separately.
        if (pairs.RecordCount() == 0) {
            ReportForeignKeyWithoutPairs(keyID, name);
            return;
        }
        const udtImportedObject* child = ImportedTable(pairs.Long(QStringLiteral("lngChildTableID")));
        const udtImportedObject* parent = ImportedTable(pairs.Long(QStringLiteral("lngParentTableID")));
        // A key needs both ends in the document. When both are missing, the parent is the one
        // named. The test comes before the columns are translated, because that needs the column
        // ids of both tables.
        if (!child || !parent) {
            const QString missing = !parent ? pairs.Text(QStringLiteral("strParentTable"))
                                            : pairs.Text(QStringLiteral("strChildTable"));
            ReportLeftOut(QStringLiteral("ReverseEngineerTableDatabaseForeignKey"), QStringLiteral("Foreign Key"), name,
                          QStringLiteral("its table ") + missing + QStringLiteral(" is not in the document"));
            return;
        }
        const QString childName = child ? DocumentTableName(*child) : pairs.Text(QStringLiteral("strChildTable"));
        const QString parentName = parent ? DocumentTableName(*parent) : pairs.Text(QStringLiteral("strParentTable"));
        std::vector<udtForeignKeyColumn> columns(1);
        for (; !pairs.IsEOF(); pairs.MoveNext()) {
            udtForeignKeyColumn column;
            column.strChildTableColumnName =
                child ? DocumentColumnName(*child, pairs.Long(QStringLiteral("lngChildColumnID"))) : QString();
            if (column.strChildTableColumnName.isEmpty())
                column.strChildTableColumnName = pairs.Text(QStringLiteral("strChildColumn"));
            column.strParentTableColumnName =
                parent ? DocumentColumnName(*parent, pairs.Long(QStringLiteral("lngParentColumnID"))) : QString();
            if (column.strParentTableColumnName.isEmpty())
                column.strParentTableColumnName = pairs.Text(QStringLiteral("strParentColumn"));
            columns.push_back(column);
        }
        CDatabaseRecordset referenced;
        // sysreferences gives the index on the parent that the key relies on, and the join to
        // sysobjects by name and parent keeps it only if a constraint stands behind it. A plain
        // unique index has no such object, so no row comes back and the key is told and left out.
        if (!Open(BuildSQLSelectStatement(QStringLiteral("SI.name, SO.xtype"),
                                          QStringLiteral("sysreferences AS SR, sysindexes AS SI, sysobjects AS SO"),
                                          QStringLiteral("SR.constid = ") + QString::number(keyID)
                                              + QStringLiteral(" AND SR.rkeyid = SI.id AND SR.rkeyindid = SI.indid AND "
                                                               "SO.name = SI.name AND SO.parent_obj = SI.id AND "
                                                               "OBJECTPROPERTY(SR.constid, 'IsMSShipped') = 0"),
                                          QString()),
                  referenced))
            return;
        if (referenced.RecordCount() != 1) {
            WriteLog(kReverseClass + QStringLiteral("ReverseEngineerTableDatabaseForeignKeyConstraint().  Error.") + CRLF
                         + QStringLiteral("Foreign Key ") + name
                         + QStringLiteral(" references a unique index that is not a constraint and was not reverse "
                                          "engineered."),
                     true);
            return;
        }
        // xtype may come padded with blanks, so it is trimmed before it is compared.
        QString referencedKey = referenced.Text(QStringLiteral("xtype")).trimmed();
        if (IsSameText(referencedKey, QStringLiteral("PK"), 1)) {
            // A primary key is handed on as this fixed word and not by its name, while a unique
            // constraint is handed on by name.
            referencedKey = QStringLiteral("PrimaryKeyConstraint");
        } else {
            // The catalog's name is the starting value and stays when the search finds nothing.
            // The parent table is compared along with the root name, since constraints of other
            // tables are in the same list. The search can only succeed because the indexes, and
            // with them the unique constraints, were read before the foreign keys.
            referencedKey = referenced.Text(QStringLiteral("name"));
            // A unique constraint the document took goes by its own name.
            for (int32_t i = 1; i <= m_dbsSchema->lngUniqueConstraintCount(); ++i) {
                CUniqueConstraint* unique = m_dbsSchema->clsUniqueConstraint(i);
                if (parent && unique->lngParentTableID() == parent->lngDocumentID
                    && IsSameText(unique->udtUniqueConstraintProperties().strRootName, referencedKey, 1)) {
                    referencedKey = unique->strUniqueConstraintName();
                    break;
                }
            }
        }
        // By now the names of tables, columns and the referenced constraint are those of the
        // document, with the catalog's name left only where a column or constraint could not be
        // traced.
        if (m_dbsSchema->ReverseEngineerTableDatabaseForeignKey(childName, parentName, record, columns, referencedKey,
                                                                stop)) {
            QString documentName;
            int32_t documentKeyID = 0;
            m_dbsSchema->GetNewForeignKeyInformation(documentName, documentKeyID);
            CForeignKey* key = m_dbsSchema->clsForeignKey(m_dbsSchema->GetForeignKeyIndexFromID(documentKeyID));
            if (key)
                ReportRenamed(QStringLiteral("ReverseEngineerTableDatabaseForeignKey"), QStringLiteral("Foreign Key"),
                              name, key->udtForeignKeyProperties().strRootName);
        }
    } catch (...) {
        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerTableDatabaseForeignKey"));
    }
}

// ---- Check constraints and triggers ----

void CReverseEngineerDatabase::ReverseEngineerAllSchemaTableCheckConstraints()
{
    // Checks written on a column and checks written on the table both hang on the table through
    // parent_obj, so one query gives them all. A stop ends the constraints of the current table,
    // and OwnerWalk clears it for the next.
    OwnerWalk(QStringLiteral("ReverseEngineerAllSchemaTableCheckConstraints"), m_tables,
              QStringLiteral("Reverse Engineering Check Constraints"), false,
              [this](const udtImportedObject& table, bool& stop) {
                  try {
                      CDatabaseRecordset records;
                      if (!Open(BuildSQLSelectStatement(
                                    QStringLiteral("id as lngCheckConstraintSQLID, name as strCheckConstraintName"),
                                    QStringLiteral("sysobjects"),
                                    QStringLiteral("type = 'C' AND xtype = 'C' AND parent_obj = ")
                                        + QString::number(table.lngCatalogID)
                                        + QStringLiteral(" AND OBJECTPROPERTY(id, 'IsMSShipped') = 0"),
                                    QStringLiteral("name")),
                                records))
                          return;
                      int32_t counter = 0;
                      for (; !records.IsEOF(); records.MoveNext()) {
                          ++counter;
                          const QString text = GetDatabaseCommentText(records.Long(QStringLiteral("lngCheckConstraintSQLID")));
                          const QString catalogName = records.Text(QStringLiteral("strCheckConstraintName"));
                          if (text.isEmpty()) {
                              ReportLeftOut(QStringLiteral("ReverseEngineerSchemaTableCheckConstraints"),
                                            QStringLiteral("Check Constraint"), catalogName, kReverseNoText);
                          } else {
                              udtCheckConstraintProperties record;
                              record.blnUseCustomName = true;
                              record.strRootName = catalogName;
                              record.strCheckConstraintSQL = text;
                              // The constraint is attached by the table's ID in the document, so a
                              // renamed table makes no difference here. Foreign keys differ in
                              // this: they are handed over by table name.
                              if (m_dbsSchema->ReverseEngineerTableDatabaseCheckConstraint(table.lngDocumentID, record,
                                                                                           stop)) {
                                  QString name;
                                  int32_t checkID = 0;
                                  m_dbsSchema->GetNewCheckConstraintInformation(name, checkID);
                                  CCheckConstraint* check =
                                      m_dbsSchema->clsCheckConstraint(m_dbsSchema->GetCheckConstraintIndexFromID(checkID));
                                  if (check)
                                      ReportRenamed(QStringLiteral("ReverseEngineerSchemaTableCheckConstraints"),
                                                    QStringLiteral("Check Constraint"), catalogName,
                                                    check->udtCheckConstraintProperties().strRootName);
                              }
                          }
                          // Tested for each constraint, also after one without text, so the loop
                          // has a single place where it can be cut short.
                          if (stop)
                              records.MoveLast();
                          CatchUp(counter, 25);
                      }
                  } catch (...) {
                      ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerSchemaTableCheckConstraints"));
                  }
              });
}

// Serves tables and views alike, since a trigger hangs on either through parent_obj. view only
// chooses the call to the document and the name used in the log. The owner's catalog id finds the
// triggers, and its document ID attaches them.
void CReverseEngineerDatabase::ReverseEngineerOwnerTriggers(const udtImportedObject& owner, bool view, bool& stop)
{
    try {
        CDatabaseRecordset records;
        // A trigger has an owner column of its own, so the three owner helpers are used here with
        // the alias SO. The server answers each OBJECTPROPERTY with 1 or 0, which the record turns
        // into its flags.
        if (!Open(BuildSQLSelectStatement(
                      QStringLiteral("SO.id as lngTriggerID, SO.name as strTriggerName, ")
                          + OwnerColumn(QStringLiteral("SO"))
                          + QStringLiteral(" as strOwner, "
                                     "OBJECTPROPERTY(SO.id, 'ExecIsAfterTrigger') as ExecIsAfterTrigger, "
                                     "OBJECTPROPERTY(SO.id, 'ExecIsInsertTrigger') as ExecIsInsertTrigger, "
                                     "OBJECTPROPERTY(SO.id, 'ExecIsUpdateTrigger') as ExecIsUpdateTrigger, "
                                     "OBJECTPROPERTY(SO.id, 'ExecIsDeleteTrigger') as ExecIsDeleteTrigger"),
                      OwnerTables(QStringLiteral("sysobjects AS SO")),
                      QStringLiteral("SO.type = 'TR' AND SO.xtype = 'TR' AND SO.parent_obj = ")
                          + QString::number(owner.lngCatalogID) + QStringLiteral(" AND ") + kReverseNotShipped
                          + OwnerJoin(QStringLiteral("SO")),
                      QStringLiteral("SO.name")),
                  records))
            return;
        int32_t counter = 0;
        for (; !records.IsEOF(); records.MoveNext()) {
            ++counter;
            // The text is read by a further query for each trigger while the list is still open.
            // An empty one is told and not added.
            const QString text = GetDatabaseCommentText(records.Long(QStringLiteral("lngTriggerID")));
            const QString procedure = view ? QStringLiteral("ReverseEngineerSchemaViewTriggers")
                                           : QStringLiteral("ReverseEngineerSchemaTableTriggers");
            if (text.isEmpty())
                ReportLeftOut(procedure, QStringLiteral("Trigger"), records.Text(QStringLiteral("strTriggerName")),
                              kReverseNoText);
            if (!text.isEmpty()) {
                udtTriggerProperties record;
                record.strTriggerSQL = RepairSingleLineFeedCharacters(text);
                record.strRootName = records.Text(QStringLiteral("strTriggerName"));
                record.blnUseCustomName = true;
                record.strOwner = records.Text(QStringLiteral("strOwner"));
                // 0 stands for a trigger that runs after the statement. One that does not becomes
                // 1, which for these triggers means that it runs instead of the statement.
                record.enuActivationType = records.Long(QStringLiteral("ExecIsAfterTrigger")) != 0 ? 0 : 1;
                // The three events are independent of each other, as one trigger may serve
                // several: one for insert and update gives true, true and false.
                record.blnInsert = records.Long(QStringLiteral("ExecIsInsertTrigger")) != 0;
                record.blnUpdate = records.Long(QStringLiteral("ExecIsUpdateTrigger")) != 0;
                record.blnDelete = records.Long(QStringLiteral("ExecIsDeleteTrigger")) != 0;
                const bool added = view ? m_dbsSchema->ReverseEngineerViewDatabaseTrigger(owner.lngDocumentID, record, stop)
                                        : m_dbsSchema->ReverseEngineerTableDatabaseTrigger(owner.lngDocumentID, record, stop);
                if (added) {
                    QString name;
                    int32_t triggerID = 0;
                    m_dbsSchema->GetNewTriggerInformation(name, triggerID);
                    CTrigger* trigger = m_dbsSchema->clsTrigger(m_dbsSchema->GetTriggerIndexFromID(triggerID));
                    // Owner and name are both compared, so a trigger that kept its name but came
                    // under another owner is told as well, then with qualified names. The message
                    // is written at once and not noted, so the SQL texts are not searched for the
                    // old name.
                    if (trigger)
                        ReportOwnedRenamed(procedure, QStringLiteral("Trigger"), records.Text(QStringLiteral("strOwner")),
                                           records.Text(QStringLiteral("strTriggerName")),
                                           trigger->udtTriggerProperties().strOwner,
                                           trigger->udtTriggerProperties().strRootName);
                }
            }
            if (stop)
                records.MoveLast();
            CatchUp(counter, 25);
        }
    } catch (...) {
        ReportFailure(kReverseClass + (view ? QStringLiteral("ReverseEngineerSchemaViewTriggers")
                                            : QStringLiteral("ReverseEngineerSchemaTableTriggers")));
    }
}

void CReverseEngineerDatabase::ReverseEngineerAllSchemaTableTriggers()
{
    // Called with true, unlike the walks over indexes, foreign keys and check constraints: a stop
    // raised at one trigger also ends the triggers of the tables that follow.
    OwnerWalk(QStringLiteral("ReverseEngineerAllSchemaTableTriggers"), m_tables,
              QStringLiteral("Reverse Engineering Table Triggers"), true,
              [this](const udtImportedObject& table, bool& stop) { ReverseEngineerOwnerTriggers(table, false, stop); });
}

void CReverseEngineerDatabase::ReverseEngineerAllSchemaViewTriggers()
{
    // Goes through m_views, which the walk over the views fills. The triggers of a view that was
    // left out there are therefore not read. As with the tables, a stop ends the walk for the
    // remaining views too.
    OwnerWalk(QStringLiteral("ReverseEngineerAllSchemaViewTriggers"), m_views,
              QStringLiteral("Reverse Engineering View Triggers"), true,
              [this](const udtImportedObject& view, bool& stop) { ReverseEngineerOwnerTriggers(view, true, stop); });
}

// ---- Views, stored procedures and functions ----

bool CReverseEngineerDatabase::ReverseEngineerDatabaseViews()
{
    // Two system views are shut out by name in addition to the test for objects that came with the
    // server. The owner is not read for views, so a rename compares the names alone.
    return CatalogWalk(QStringLiteral("ReverseEngineerDatabaseViews"),
                BuildSQLSelectStatement(QStringLiteral("id as lngViewSQLID, name AS strViewName"), QStringLiteral("sysobjects"),
                                        QStringLiteral("type = 'V' AND xtype = 'V' AND name <> 'syssegments' AND "
                                                       "name <> 'sysconstraints' AND OBJECTPROPERTY(id, 'IsMSShipped') = 0"),
                                        QStringLiteral("name")),
                QStringLiteral("Reverse Engineering Views"), false, [this](const CDatabaseRecordset& row, bool& stop) {
                    try {
                        const int32_t id = row.Long(QStringLiteral("lngViewSQLID"));
                        const QString text = GetDatabaseCommentText(id);
                        // Without its text a view cannot be rebuilt, so it is told and left out
                        // before a record is made. It does not get into m_views either.
                        if (text.isEmpty()) {
                            ReportLeftOut(QStringLiteral("ReverseEngineerDatabaseView"), QStringLiteral("View"),
                                          row.Text(QStringLiteral("strViewName")), kReverseNoText);
                            return;
                        }
                        udtViewProperties record;
                        record.strRootName = row.Text(QStringLiteral("strViewName"));
                        // The SQL is taken over as text, and this flag says so. TextsNaming
                        // searches only views that carry it, so the views read here can be found
                        // when they still use the old name of a renamed table.
                        record.blnManualEdit = true;
                        record.strViewSQL = RepairSingleLineFeedCharacters(text);
                        record.blnDisplay = true;
                        if (m_dbsSchema->ReverseEngineerDatabaseView(record, stop)) {
                            QString name;
                            int32_t viewID = 0;
                            m_dbsSchema->GetNewViewInformation(name, viewID);
                            // The catalog id serves to find the view's triggers and the document's
                            // ID to attach them. Owner and column ids stay empty, as the trigger
                            // reader uses neither.
                            m_views.push_back({viewID, id, QString(), record.strRootName, {}});
                            CView* view = m_dbsSchema->clsView(m_dbsSchema->GetViewIndexFromID(viewID));
                            // The rename is noted and not told at once, because triggers, stored
                            // procedures and functions that are read later may still use the old
                            // name. The view's ID goes along so that the view is not listed for
                            // its own text.
                            if (view)
                                NoteRenamed(QStringLiteral("ReverseEngineerDatabaseView"), QStringLiteral("View"),
                                            row.Text(QStringLiteral("strViewName")),
                                            view->udtViewProperties().strRootName,
                                            {row.Text(QStringLiteral("strViewName"))}, viewID);
                        }
                    } catch (...) {
                        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabaseView"));
                    }
                });
}

bool CReverseEngineerDatabase::ReverseEngineerDatabaseStoredProcedures()
{
    // A stored procedure goes to the document as a name and a text, without a record of
    // properties. The outcome is handled in one chain: no text is reported as left out, a refusal
    // by the document adds nothing here, and success leads to the comparison of names.
    return CatalogWalk(QStringLiteral("ReverseEngineerDatabaseStoredProcedures"),
                BuildSQLSelectStatement(QStringLiteral("SO.id as lngStoredProcedureSQLID, SO.name AS strRootName"),
                                        QStringLiteral("sysobjects AS SO"),
                                        QStringLiteral("SO.type = 'P' AND SO.xtype = 'P' AND OBJECTPROPERTY(id, "
                                                       "'IsMSShipped') = 0"),
                                        QStringLiteral("SO.name")),
                QStringLiteral("Reverse Engineering Table Stored Procedures"), false,
                [this](const CDatabaseRecordset& row, bool& stop) {
                    try {
                        const QString text = GetDatabaseCommentText(row.Long(QStringLiteral("lngStoredProcedureSQLID")));
                        const QString catalogName = row.Text(QStringLiteral("strRootName"));
                        const QString procedure = QStringLiteral("ReverseEngineerDatabaseStoredProcedure");
                        if (text.isEmpty()) {
                            ReportLeftOut(procedure, QStringLiteral("Stored Procedure"), catalogName, kReverseNoText);
                        } else if (m_dbsSchema->ReverseEngineerDatabaseStoredProcedure(
                                       catalogName, RepairSingleLineFeedCharacters(text), stop)) {
                            QString name;
                            int32_t procedureID = 0;
                            // Fills in the name the document settled on for the procedure just
                            // added. A difference from the catalog's name is a rename, which is
                            // told at once without a search of the other texts.
                            m_dbsSchema->GetNewStoredProcedureInformation(name, procedureID);
                            ReportRenamed(procedure, QStringLiteral("Stored Procedure"), catalogName, name);
                        }
                    } catch (...) {
                        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabaseStoredProcedure"));
                    }
                });
}

bool CReverseEngineerDatabase::ReverseEngineerDatabaseFunctions()
{
    // The three codes are the kinds of function: FN is scalar, IF an inline table function and TF
    // a table function with several statements. They are read alike, since the text itself shows
    // which kind it is. The brackets around the OR are needed, as AND binds more strongly and
    // would otherwise tie the test for shipped objects to the last code alone.
    return CatalogWalk(QStringLiteral("ReverseEngineerDatabaseFunctions"),
                BuildSQLSelectStatement(QStringLiteral("SO.id as lngFunctionSQLID, SO.name AS strRootName"),
                                        QStringLiteral("sysobjects AS SO"),
                                        QStringLiteral("(SO.type = 'FN' OR SO.type = 'TF' OR SO.type = 'IF') AND "
                                                       "OBJECTPROPERTY(id, 'IsMSShipped') = 0"),
                                        QStringLiteral("SO.name")),
                QStringLiteral("Reverse Engineering Function"), false, [this](const CDatabaseRecordset& row, bool& stop) {
                    try {
                        const QString text = GetDatabaseCommentText(row.Long(QStringLiteral("lngFunctionSQLID")));
                        const QString catalogName = row.Text(QStringLiteral("strRootName"));
                        const QString procedure = QStringLiteral("ReverseEngineerDatabaseFunction");
                        if (text.isEmpty()) {
                            ReportLeftOut(procedure, QStringLiteral("Function"), catalogName, kReverseNoText);
                        } else if (m_dbsSchema->ReverseEngineerDatabaseFunction(catalogName,
                                                                                 RepairSingleLineFeedCharacters(text), stop)) {
                            QString name;
                            int32_t functionID = 0;
                            // As for stored procedures, the name given back is that of the
                            // function just added, and a rename is told at once. The functions are
                            // the last step, so ReportNotedRenames runs next and finds their texts
                            // in the document.
                            m_dbsSchema->GetNewFunctionInformation(name, functionID);
                            ReportRenamed(procedure, QStringLiteral("Function"), catalogName, name);
                        }
                    } catch (...) {
                        ReportFailure(kReverseClass + QStringLiteral("ReverseEngineerDatabaseFunction"));
                    }
                });
}
