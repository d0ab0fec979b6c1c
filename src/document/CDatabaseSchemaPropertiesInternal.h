#pragma once
// The parts of the document file's properties section that only its writer
// calls: the items with the script pages, the target database, the page
// setup, and the appearances with the application settings; the defaults of
// a new document, the script pages closed up and the remembered login
// forgotten. A friend of the document: the parts read its properties record
// and generation target.

#include <QString>

class CDatabaseSchema;
struct udtObjectAppearance;
namespace pugi { class xml_node; }

struct DocumentProperties {
    // Each appends its elements to the section at the item indentation;
    // false after a reported failure.
    static bool SaveDatabaseSchemaPropertiesItems(CDatabaseSchema& document, pugi::xml_node section,
                                                  const QString& indentation);
    // Compacts both sets of script pages first.
    static bool SaveBeforeAfterScripts(CDatabaseSchema& document, pugi::xml_node section,
                                       const QString& indentation);
    static bool SaveDatabaseSchemaDatabaseProperties(CDatabaseSchema& document, pugi::xml_node section,
                                                     const QString& indentation);
    static bool SaveDatabaseSchemaPageProperties(CDatabaseSchema& document, pugi::xml_node section,
                                                 const QString& indentation);
    static bool SaveDatabaseSchemaApplicationSettings(CDatabaseSchema& document, pugi::xml_node section,
                                                      const QString& indentation);
    // One appearance element; a failure is reported under procedure.
    static bool SaveObjectAppearance(pugi::xml_node section, const QString& name,
                                     const udtObjectAppearance& appearance, const QString& indentation,
                                     const QString& procedure);
    static void SetDatabaseSchemaDefaults(CDatabaseSchema& document);
    // Trims every page and closes the gaps, keeping the order.
    static void CompactBeforeScripts(CDatabaseSchema& document);
    static void CompactAfterScripts(CDatabaseSchema& document);
    // Wipes the remembered password and sets blnLoginStored false.
    static void ForgetDatabaseLoginPassword(CDatabaseSchema& document);
};
