#pragma once
// The parts of the document file's properties section that only its writer
// calls: the items with the script pages, the target database, the page
// setup, and the appearances with the application settings. A friend of the
// document: the parts read its properties record and generation target.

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
};
