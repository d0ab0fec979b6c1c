#pragma once
// The steps only the document's own load passes take: the IDs given back
// by a refused object, the parts of the properties section and of the
// embedded naming convention, the work after loading, view validation with
// its steps and the view joins the keys support. A friend of the document.

#include <cstdint>
#include <vector>

class CDatabaseSchema;
class CNamingConvention;
class CView;
class QString;
struct udtFromObject;
struct udtSubColumn;
namespace pugi { class xml_node; }

struct DocumentLoading {
    // ---- The IDs handed out while objects are read or added.
    // Lowers the counter by one: an add that kept no object gives its ID back.
    static void ReleaseLastSchemaObjectIndex(CDatabaseSchema& document);
    static void ReleaseRefusedSchemaObjectIndex(CDatabaseSchema& document, int32_t objectID);

    // ---- The properties section and the embedded naming convention.
    static void LoadForeignKeyAppearance(CDatabaseSchema& document, const pugi::xml_node& element);
    static bool LoadDatabaseTarget(CDatabaseSchema& document, const pugi::xml_node& element);
    // The document's convention, made when a cleared document has none.
    static CNamingConvention& NamingConventionForLoading(CDatabaseSchema& document);
    static void LoadDatabaseSchemaNamingConvention_FilenamePresent(CDatabaseSchema& document, pugi::xml_node element);
    static void LoadDatabaseSchemaNamingConvention_FilenameAbsent(CDatabaseSchema& document, pugi::xml_node element);
    static void CompareAndSelectNamingConvention(CDatabaseSchema& document, const CNamingConvention& embedded,
                                                 const CNamingConvention& local);
    static void LoadPastedType(CDatabaseSchema& document, const pugi::xml_node& element);

    // ---- After a file or a paste was read (CDatabaseSchemaPostLoad.cpp):
    // counts, names, end points, boxes.
    static void PerformPostLoadInitialization(CDatabaseSchema& document);
    // Puts the foreign-key end points of every table back onto its box.
    static void RepairAllTableEndPointLocations(CDatabaseSchema& document, bool showStatus, const QString& statusText);

    // ---- The steps of view validation (CDatabaseSchemaValidation.cpp).
    static bool ValidateViewFromObjects(CDatabaseSchema& document, CView& view, QString& errors);
    static int32_t GetFromObjectID(CDatabaseSchema& document, const udtFromObject& source, int32_t viewID);
    static bool ValidateViewColumn(CDatabaseSchema& document, CView& view, int32_t columnIndex, QString& errors);
    // The sub-column steps of ValidateViewColumn on records read in place.
    static bool ValidateSubColumnRecord(CDatabaseSchema& document, const CView& view, const udtSubColumn& sub,
                                        QString& errors);
    static bool ValidateSubColumnInTable(CDatabaseSchema& document, const udtSubColumn& sub,
                                         const udtFromObject& source, QString& errors);
    static bool ValidateSubColumnInView(CDatabaseSchema& document, const udtSubColumn& sub, const udtFromObject& source,
                                        QString& errors);
    // The root name of the table or view (by kind) a view source names.
    static bool GetViewSourceRootName(const CDatabaseSchema& document, int32_t objectID, int32_t kind,
                                      QString& rootName);
    // Properties section parts (CDatabaseSchemaPropertiesElement.cpp).
    static void LoadBeforeScriptPages(CDatabaseSchema& document, const pugi::xml_node& container);
    static void LoadAfterScriptPages(CDatabaseSchema& document, const pugi::xml_node& container);
    static void LoadDatabaseSchemaPageSetupProperties(CDatabaseSchema& document, const pugi::xml_node& element);
    static void LoadCommentAppearance(CDatabaseSchema& document, const pugi::xml_node& element);
    static void LoadTableAppearance(CDatabaseSchema& document, const pugi::xml_node& element);
    static void LoadViewAppearance(CDatabaseSchema& document, const pugi::xml_node& element);
    // ---- View validation and the view joins the foreign keys support.
    // Drops the view joins no foreign key supports (all views, or those given).
    static void ValidateAllViewForeignKeyFollows(CDatabaseSchema& document);
    static void ValidateViewForeignKeyFollows(CDatabaseSchema& document, const std::vector<CView*>& views);
    static void ValidateViewForeignKeyFollows(CDatabaseSchema& document, CView& view, QString& report);
    static void ValidateAllViews(CDatabaseSchema& document, const QString& statusText);
    // A view that does not hold together is switched to its hand-written statement.
    static void ValidateView(CDatabaseSchema& document, CView& view);
    static bool ValidateViewColumns(CDatabaseSchema& document, CView& view, QString& errors);
    static bool SubstituteTableColumnInAllViews(CDatabaseSchema& document, int32_t tableIndex, int32_t columnIndex,
                                                int32_t substituteColumnIndex);
};
