#pragma once
// The pieces of the document's SQL text: the permissions of each kind, the
// SQL of one object for a generation run, the statement lists of each kind and
// of what belongs to the listed tables, and the XML nodes of the objects a
// generation run or a copy lists. A friend of the document: the pieces read its
// collections.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class CDatabaseSchema;
class CType;
class XMLDocument;
namespace pugi { class xml_node; }

struct DocumentSQL {
    // GRANTs appended to the output: every ID of the list, or one object.
    static void GetFunctionsPermissionSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                          QStringList& statements);
    static void GetProceduresPermissionSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                           QStringList& statements);
    static void GetTablesPermissionSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                       QStringList& statements);
    static void GetViewsPermissionSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                      QStringList& statements);
    static void GetFunctionPermissionSQL(CDatabaseSchema& document, int32_t functionID,
                                         QStringList& statements);
    static void GetProcedurePermissionSQL(CDatabaseSchema& document, int32_t storedProcedureID,
                                          QStringList& statements);
    static void GetViewPermissionSQL(CDatabaseSchema& document, int32_t viewID, QStringList& statements);
    static void GetSelectedTableSQL(CDatabaseSchema& document, QStringList& tables, QStringList& foreignKeys,
                                    QStringList& uniqueConstraints, QStringList& checkConstraints,
                                    QStringList& indexes, QStringList& rules, QStringList& types);
    static void GetTableRuleAndTypeSQL(CDatabaseSchema& document, const CType& type, QStringList& rules,
                                       QStringList& types, std::vector<int32_t>& emittedRuleIDs,
                                       std::vector<int32_t>& emittedTypeIDs);
    static QString GetCheckConstraintSQL(CDatabaseSchema& document, int32_t checkConstraintID,
                                         bool includeSectionHeader);
    static QString GetForeignKeySQL(CDatabaseSchema& document, int32_t foreignKeyID,
                                    bool includeSectionHeader);
    static QString GetFunctionSQL(CDatabaseSchema& document, int32_t functionID, bool includeSectionHeader);
    static QString GetIndexSQL(CDatabaseSchema& document, int32_t indexID, bool includeSectionHeader);
    static QString GetRuleSQL(CDatabaseSchema& document, int32_t ruleID, bool includeSectionHeader);
    static QString GetStoredProcedureSQL(CDatabaseSchema& document, int32_t storedProcedureID,
                                         bool includeSectionHeader);
    static QString GetTriggerSQL(CDatabaseSchema& document, int32_t triggerID, bool includeSectionHeader);
    static QString GetTypeSQL(CDatabaseSchema& document, int32_t typeID, bool includeSectionHeader);
    static QString GetUniqueConstraintSQL(CDatabaseSchema& document, int32_t uniqueConstraintID,
                                          bool includeSectionHeader);
    static QString GetViewSQL(CDatabaseSchema& document, int32_t viewID, bool includeSectionHeader);
    // The object's section under the objects element; true when written.
    static bool AddSchemaObjectXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects,
                                       int32_t kind, int32_t objectID);
    static bool AddCommentXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects,
                                  int32_t commentID);
    static bool AddFunctionXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects,
                                   int32_t functionID);
    static bool AddIndexXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects,
                                int32_t indexID);
    static bool AddRuleXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects,
                               int32_t ruleID);
    static bool AddStoredProcedureXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects,
                                          int32_t storedProcedureID);
    static bool AddTableXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects,
                                int32_t tableID);
    static bool AddTypeXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects,
                               int32_t typeID);
    static bool AddViewXMLNode(CDatabaseSchema& document, XMLDocument& xml, pugi::xml_node objects,
                               int32_t viewID);
    static void GetCheckConstraintsSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                       QStringList& statements);
    static void GetForeignKeysSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements);
    static void GetFunctionsSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements);
    static void GetIndexesSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements);
    static void GetRulesSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements);
    static void GetStoredProceduresSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                       QStringList& statements);
    static void GetTriggersSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements);
    static void GetTypesSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements);
    static void GetUniqueConstraintsSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids,
                                        QStringList& statements);
    static void GetViewsSQL(CDatabaseSchema& document, const std::vector<int32_t>& ids, QStringList& statements);
    static void GetTablePermissionSQL(CDatabaseSchema& document, int32_t tableID, QStringList& statements);
    static void GetTableForeignKeySQL(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs,
                                      QStringList& statements);
    static void GetTableUniqueConstraintSQL(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs,
                                            QStringList& statements);
    static void GetTableCheckConstraintSQL(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs,
                                           QStringList& statements);
    static void GetTableIndexSQL(CDatabaseSchema& document, const std::vector<int32_t>& tableIDs,
                                 QStringList& statements);
    static void GetTableViewTriggerSQL(CDatabaseSchema& document, const std::vector<int32_t>& objectIDs,
                                       QStringList& statements);
    static void GetSelectedTableRuleAndTypeSQL(CDatabaseSchema& document, QStringList& rules, QStringList& types);
    // One object's SQL by kind code; empty for an unknown code or ID.
    static QString GetSchemaObjectSQL(CDatabaseSchema& document, int32_t kind, int32_t objectID,
                                      bool includeSectionHeader);
    // The table's own column widths.
    static QString GetTableSQL(CDatabaseSchema& document, int32_t tableID, bool includeSectionHeader);
    static QString GetSelectedTableInsertStatements(CDatabaseSchema& document);
};
