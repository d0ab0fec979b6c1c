#pragma once
// The permission templates: the rows of GRANT rights that every generated
// function, stored procedure, table and view receives. One set holds four
// ordered lists, one per object kind (always in the order function, stored
// procedure, table, view), of at most 50 rows each, and a changed flag. A
// document owns one set (written with its file); the application owns the
// default set (kept in the settings file) that every new document copies.
//
// The implementation is split by aspect: CDatabaseSchemaPermissions.cpp (the
// store: rows, limits, validation, add/edit/delete through the row dialog,
// copies, the application's set), CDatabaseSchemaPermissionsElement.cpp (the
// document file's containers), CDatabaseSchemaPermissionsSQL.cpp (GRANT
// statements) and CDatabaseSchemaPermissionsINI.cpp (the settings file).

#include "enuSchemaObjectType.h"
#include "modApplicationSettings.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <vector>

// One permission row. lngObjectType is the kind of the list that holds it:
// 6 function, 10 stored procedure, 11 table, 15 view. After validation the
// grantee holds 1 to 128 of A-Z, a-z, 0-9 and "_". All fields zero or empty
// is the empty row.
struct udtObjectPermission {
    int32_t lngObjectType = 0;
    bool blnExecute = false;
    bool blnInsert = false;
    bool blnDelete = false;
    bool blnSelect = false;
    bool blnUpdate = false;
    QString strTo;

    bool operator==(const udtObjectPermission&) const = default;
};

// The four kinds of rows, in their fixed order.
enum class PermissionKind : int32_t { Function = 0, Procedure = 1, Table = 2, View = 3 };
inline constexpr std::array<PermissionKind, 4> AllPermissionKinds = {
    PermissionKind::Function, PermissionKind::Procedure, PermissionKind::Table, PermissionKind::View};
// The object-kind code of the rows of a kind (6, 10, 11, 15).
int32_t PermissionObjectType(PermissionKind kind);

class CDatabaseSchemaPermissions : public IPermissionTemplatesINI {
public:
    static constexpr int32_t MaximumPermissionCount = 50;
    static constexpr int32_t MaximumGranteeLength = 128;

    // A set comes into being empty and clean.
    CDatabaseSchemaPermissions();
    ~CDatabaseSchemaPermissions() override;
    CDatabaseSchemaPermissions(const CDatabaseSchemaPermissions&) = delete;
    CDatabaseSchemaPermissions& operator=(const CDatabaseSchemaPermissions&) = delete;

    // ---- Store (CDatabaseSchemaPermissions.cpp) ------------------------------
    // Empties the four lists and clears the changed flag.
    void Clear();
    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }

    // Rows by kind, 1-based in the order they were added. Position 0 gives
    // the empty row; any other position outside 1..count the empty row and a
    // logged failure.
    int32_t lngPermissionsCount(PermissionKind kind) const;
    udtObjectPermission udtPermission(PermissionKind kind, int32_t position) const;
    // Adds a row through the row dialog (refused with a message at the
    // limit, before any dialog); true when a row was appended, position then
    // its place (the new count), else 0.
    bool AddPermission(PermissionKind kind, int32_t& position);
    // Edits the row at a position through the row dialog; true when written back.
    bool EditPermission(PermissionKind kind, int32_t position);
    // Removes the row at a position, after a Yes/No question when confirm.
    bool DeletePermission(PermissionKind kind, int32_t position, bool confirm);
    // True while the kind holds fewer than 50 rows; otherwise false with the
    // limit message (always emptied first).
    bool CanIAddAnotherPermission(PermissionKind kind, QString& message) const;

    int32_t lngFunctionPermissionsCount() const { return lngPermissionsCount(PermissionKind::Function); }
    int32_t lngProcedurePermissionsCount() const { return lngPermissionsCount(PermissionKind::Procedure); }
    int32_t lngTablePermissionsCount() const { return lngPermissionsCount(PermissionKind::Table); }
    int32_t lngViewPermissionsCount() const { return lngPermissionsCount(PermissionKind::View); }
    udtObjectPermission udtFunctionPermission(int32_t position) const { return udtPermission(PermissionKind::Function, position); }
    udtObjectPermission udtProcedurePermission(int32_t position) const { return udtPermission(PermissionKind::Procedure, position); }
    udtObjectPermission udtTablePermission(int32_t position) const { return udtPermission(PermissionKind::Table, position); }
    udtObjectPermission udtViewPermission(int32_t position) const { return udtPermission(PermissionKind::View, position); }
    bool AddFunctionPermission(int32_t& position) { return AddPermission(PermissionKind::Function, position); }
    bool AddProcedurePermission(int32_t& position) { return AddPermission(PermissionKind::Procedure, position); }
    bool AddTablePermission(int32_t& position) { return AddPermission(PermissionKind::Table, position); }
    bool AddViewPermission(int32_t& position) { return AddPermission(PermissionKind::View, position); }
    bool EditFunctionPermission(int32_t position) { return EditPermission(PermissionKind::Function, position); }
    bool EditProcedurePermission(int32_t position) { return EditPermission(PermissionKind::Procedure, position); }
    bool EditTablePermission(int32_t position) { return EditPermission(PermissionKind::Table, position); }
    bool EditViewPermission(int32_t position) { return EditPermission(PermissionKind::View, position); }
    bool DeleteFunctionPermission(int32_t position, bool confirm) { return DeletePermission(PermissionKind::Function, position, confirm); }
    bool DeleteProcedurePermission(int32_t position, bool confirm) { return DeletePermission(PermissionKind::Procedure, position, confirm); }
    bool DeleteTablePermission(int32_t position, bool confirm) { return DeletePermission(PermissionKind::Table, position, confirm); }
    bool DeleteViewPermission(int32_t position, bool confirm) { return DeletePermission(PermissionKind::View, position, confirm); }
    bool CanIAddAnotherFunctionPermission(QString& message) const { return CanIAddAnotherPermission(PermissionKind::Function, message); }
    bool CanIAddAnotherProcedurePermission(QString& message) const { return CanIAddAnotherPermission(PermissionKind::Procedure, message); }
    bool CanIAddAnotherTablePermission(QString& message) const { return CanIAddAnotherPermission(PermissionKind::Table, message); }
    bool CanIAddAnotherViewPermission(QString& message) const { return CanIAddAnotherPermission(PermissionKind::View, message); }

    // Normalises a row in place (rights forced by kind: functions and stored
    // procedures execute only, every other code never execute; the grantee
    // cleaned to letters, digits and "_" and cut to 128) and tells whether it
    // may be stored: some right left and a grantee left.
    static bool ValidatePermission(udtObjectPermission& permission);
    // Makes this set an independent copy of the source (rows of any number,
    // and the changed flag).
    void CopyPermissions(const CDatabaseSchemaPermissions& source);

    // ---- Document file (CDatabaseSchemaPermissionsElement.cpp) ----------------
    // Writes the four containers into the DatabaseSchemaPermissions element,
    // one tab deeper than its indentation, and clears the changed flag.
    // False when any container could not be written whole (the others are
    // still written).
    bool SavePermissionsToXML(pugi::xml_node parent, const QString& indentation);
    // One kind's container with its rows, at the container's indentation.
    bool SaveAllPermissionsToXML(PermissionKind kind, pugi::xml_node parent, const QString& indentation);
    bool SaveAllFunctionPermissionToXML(pugi::xml_node parent, const QString& indentation) { return SaveAllPermissionsToXML(PermissionKind::Function, parent, indentation); }
    bool SaveAllProcedurePermissionToXML(pugi::xml_node parent, const QString& indentation) { return SaveAllPermissionsToXML(PermissionKind::Procedure, parent, indentation); }
    bool SaveAllTablePermissionsToXML(pugi::xml_node parent, const QString& indentation) { return SaveAllPermissionsToXML(PermissionKind::Table, parent, indentation); }
    bool SaveAllViewPermissionsToXML(pugi::xml_node parent, const QString& indentation) { return SaveAllPermissionsToXML(PermissionKind::View, parent, indentation); }
    // Replaces the set with what a DatabaseSchemaPermissions element holds.
    // Refused rows and unknown nodes are logged and passed over; false only
    // after a failure of the reader itself.
    bool LoadPermissionsFromXMLNode(pugi::xml_node element);
    // Appends the rows of one container (at most up to the limit of 50).
    void LoadAllPermissionsFromXMLNode(PermissionKind kind, pugi::xml_node container);
    void LoadAllFunctionPermissionsFromXMLNode(pugi::xml_node container) { LoadAllPermissionsFromXMLNode(PermissionKind::Function, container); }
    void LoadAllProcedurePermissionsFromXMLNode(pugi::xml_node container) { LoadAllPermissionsFromXMLNode(PermissionKind::Procedure, container); }
    void LoadAllTablePermissionsFromXMLNode(pugi::xml_node container) { LoadAllPermissionsFromXMLNode(PermissionKind::Table, container); }
    void LoadAllViewPermissionsFromXMLNode(pugi::xml_node container) { LoadAllPermissionsFromXMLNode(PermissionKind::View, container); }

    // ---- GRANT statements (CDatabaseSchemaPermissionsSQL.cpp) -----------------
    // Empties the list (1-based, element 0 unused) and fills it with one
    // GRANT statement per row of the kind for the object's name, which is
    // written as given (the caller passes the owner-qualified SQL name).
    // A row for dbo (letter case ignored) gives no statement: dbo holds every
    // right, and the server refuses a GRANT to it. A table-valued function
    // takes SELECT where every other function takes EXECUTE.
    void GeneratePermissionSQL(PermissionKind kind, const QString& objectName, QStringList& statements,
                               bool tableValuedFunction = false) const;
    void GenerateFunctionPermissionSQL(const QString& objectName, QStringList& statements, bool tableValued = false) const { GeneratePermissionSQL(PermissionKind::Function, objectName, statements, tableValued); }
    void GenerateProcedurePermissionSQL(const QString& objectName, QStringList& statements) const { GeneratePermissionSQL(PermissionKind::Procedure, objectName, statements); }
    void GenerateTablePermissionSQL(const QString& objectName, QStringList& statements) const { GeneratePermissionSQL(PermissionKind::Table, objectName, statements); }
    void GenerateViewPermissionSQL(const QString& objectName, QStringList& statements) const { GeneratePermissionSQL(PermissionKind::View, objectName, statements); }
    // The rights of a table or view row among DELETE, INSERT, SELECT and
    // UPDATE, in that order, joined by ", ".
    static QString PermissionRightsText(const udtObjectPermission& permission);

    // ---- Settings file (CDatabaseSchemaPermissionsINI.cpp) --------------------
    // Replaces the set with the settings file's four sections; a kind whose
    // section holds no key gets its built-in rows. Clean afterwards.
    void LoadPermissionsFromINIFile() override;
    // Writes the four sections whole; an empty kind is written as the single
    // key NoPermissions = "True", so it stays empty at the next load. Clean
    // afterwards.
    void SavePermissionsToINIFile() override;
    // Puts the built-in rows of all four kinds in place (dbo and public) and
    // marks the set changed: the way back to the defaults.
    void LoadDefaultPermissions();
    // Reads one settings value "GRANT <rights> TO <grantee>" into a row
    // (kind 0); false when the value has not that form.
    static bool ParsePermissionString(const QString& value, udtObjectPermission& permission);

private:
    void LoadKindFromINIFile(PermissionKind kind);
    void SaveKindToINIFile(PermissionKind kind);
    void LoadDefaultKindPermissions(PermissionKind kind);
    bool SavePermissionXMLNode(pugi::xml_node container, const QString& indentation,
                               const udtObjectPermission& permission, const QString& elementName);
    void LoadPermissionFromXMLNode(PermissionKind kind, pugi::xml_node element);
    // Runs the row dialog on a row; true when it ended with OK after a
    // change and the row it handed back passed validation.
    bool RunPermissionDialog(PermissionKind kind, udtObjectPermission& permission, bool add);

    std::vector<udtObjectPermission>& Rows(PermissionKind kind) { return m_rows[size_t(kind)]; }
    const std::vector<udtObjectPermission>& Rows(PermissionKind kind) const { return m_rows[size_t(kind)]; }

    std::array<std::vector<udtObjectPermission>, 4> m_rows;
    bool m_blnDirty = false;
};

// The application's default set, which every new document copies. The
// application makes its set reachable here (main.cpp, after the settings are
// loaded); null when none is.
CDatabaseSchemaPermissions* ApplicationPermissions();
// Installing nullptr leaves none; the caller keeps ownership.
void InstallApplicationPermissions(CDatabaseSchemaPermissions* permissions);
// Fills a document's set: a copy of the application's set, or the built-in
// rows (clean) when the application has none.
void InitializePermissions(CDatabaseSchemaPermissions& permissions);
