#pragma once
// The sections of the objects text that Copy and Cut put on the clipboard: the
// selected tables, views and comments, the rules and types their columns use,
// and what belongs to the selected tables; the whole text, and whether the
// clipboard holds one to paste. A friend of the document: the sections read
// its collections.

#include <QString>

#include <cstdint>
#include <vector>

class CDatabaseSchema;
class CType;
namespace pugi { class xml_node; }

struct DocumentClipboard {
    // Every section in turn with its status and progress; a section that
    // fails is logged and the next one still runs.
    static void SaveSelectedObjectsXML(CDatabaseSchema& document, pugi::xml_node objects,
                                       const QString& indentation);
    static bool SaveSelectedRulesAndTypes(CDatabaseSchema& document, pugi::xml_node objects,
                                          const QString& indentation);
    // The type's ID once, and its bound rule's once when the rule exists.
    static void SaveTableRuleAndTypeIDs(CDatabaseSchema& document, const CType& type, std::vector<int32_t>& ruleIDs,
                                        std::vector<int32_t>& typeIDs);
    static bool SaveSelectedRules(CDatabaseSchema& document, pugi::xml_node objects, QString indentation,
                                  const std::vector<int32_t>& ruleIDs);
    static bool SaveSelectedTypes(CDatabaseSchema& document, pugi::xml_node objects, QString indentation,
                                  const std::vector<int32_t>& typeIDs);
    // The selected boxes, the most recently selected first.
    static bool SaveSelectedTables(CDatabaseSchema& document, pugi::xml_node objects, QString indentation);
    static bool SaveSelectedViews(CDatabaseSchema& document, pugi::xml_node objects, QString indentation);
    static bool SaveSelectedComments(CDatabaseSchema& document, pugi::xml_node objects, QString indentation);
    // What belongs to a selected table (a key: to its selected child table;
    // a trigger: to a selected table or view), in collection order.
    static bool SaveSelectedTableCheckConstraints(CDatabaseSchema& document, pugi::xml_node objects,
                                                  QString indentation);
    static bool SaveSelectedTableUniqueConstraints(CDatabaseSchema& document, pugi::xml_node objects,
                                                   QString indentation);
    static bool SaveSelectedTableIndexes(CDatabaseSchema& document, pugi::xml_node objects, QString indentation);
    static bool SaveSelectedTableForeignKeys(CDatabaseSchema& document, pugi::xml_node objects, QString indentation);
    static bool SaveSelectedTableAndViewTriggers(CDatabaseSchema& document, pugi::xml_node objects,
                                                 QString indentation);
    static bool IsClipboardTextPastable();
    // The objects text of the selection, as the file writes them; empty without one.
    static QString GetSelectedObjectsXMLForCopy(CDatabaseSchema& document);
    // Pasted objects from clipboard text (CDatabaseSchemaClipboard.cpp).
    // Reads a clipboard text's objects into this fresh document; false when
    // the text is not XML or its root is refused.
    static bool LoadDatabaseSchemaFromClipboardText(CDatabaseSchema& document, const QString& text,
                                                    const CDatabaseSchema* receiving = nullptr);
    // Neither enters the name index; a key's missing parent keeps ID 0.
    static void LoadAllPastedTypes(CDatabaseSchema& document, const pugi::xml_node& container);
    static void LoadAllPastedForeignKeys(CDatabaseSchema& document, const pugi::xml_node& container);
};
