#pragma once
// The document file's sections of each kind, read and written one object
// after another, the root's check, the objects part of a file and the
// embedded naming convention. A friend of the document: the sections fill
// and read its collections.

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

class CDatabaseSchema;
class CIndex;
namespace pugi { class xml_node; }

struct DocumentFileSections {
    // nonClusteredConstraints: the non-clustered unique constraints of each
    // table ID; filed: the indexes of each parent ID in the collection, kept
    // up to date as indexes are read and dropped.
    static void LoadIndex(CDatabaseSchema& document, const pugi::xml_node& element,
                          const QHash<int32_t, int32_t>& nonClusteredConstraints,
                          QHash<int32_t, std::vector<CIndex*>>& filed);
    static void LoadForeignKey(CDatabaseSchema& document, const pugi::xml_node& element);
    static bool SaveAllForeignKeys(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                                   const QString& statusText);
    // A loaded constraint over the non-clustered index limit is dropped, logged.
    static void LoadAllUniqueConstraints(CDatabaseSchema& document, const pugi::xml_node& container,
                                         const QString& statusText);
    static void LoadUniqueConstraint(CDatabaseSchema& document, const pugi::xml_node& element);
    static bool SaveAllUniqueConstraints(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                                         const QString& statusText);
    static void LoadAllViews(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText);
    static void LoadAllViews(CDatabaseSchema& document, const pugi::xml_node& container, bool validate,
                             const QString& statusText);
    static void LoadView(CDatabaseSchema& document, const pugi::xml_node& element, std::vector<int32_t>& zOrders,
                         bool& stop);
    static bool SaveAllViews(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                             const QString& statusText);
    static void LoadAllTriggers(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText);
    static void LoadTrigger(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop);
    static bool SaveAllTriggers(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                                const QString& statusText);
    static void LoadAllStoredProcedures(CDatabaseSchema& document, const pugi::xml_node& container,
                                        const QString& statusText);
    static void LoadStoredProcedure(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop);
    static bool SaveAllStoredProcedures(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                                        const QString& statusText);
    static void LoadAllFunctions(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText);
    static void LoadFunction(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop);
    static bool SaveAllFunctions(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                                 const QString& statusText);
    static void LoadCheckConstraint(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop);
    static void LoadComment(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop);
    static bool SaveAllComments(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                                const QString& statusText);
    static void LoadAllRules(CDatabaseSchema& document, const pugi::xml_node& container, const QString& statusText);
    // At the capacity, stop is set after the logged refusal.
    static void LoadRule(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop);
    static bool SaveAllRules(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                             const QString& statusText);
    static void LoadType(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop);
    static bool SaveAllTypes(CDatabaseSchema& document, pugi::xml_node parent, QString indentation,
                             const QString& statusText);
    // Reading settles the convention: the local file when it holds the same,
    // else the embedded copy, else the default. False after a logged failure.
    static bool LoadDatabaseSchemaNamingConvention(CDatabaseSchema& document, pugi::xml_node element);
    // The built-in default convention; with ask, offers to save it.
    static void LoadDefaultNamingConvention(CDatabaseSchema& document, bool ask);
    // True for a "DatabaseSchema" root of format "1.0".
    static bool IsDatabaseSchemaNodeOK(const pugi::xml_node& root, bool report);
    static void LoadDatabaseSchemaObjects(CDatabaseSchema& document, const pugi::xml_node& element, bool validate);
};
