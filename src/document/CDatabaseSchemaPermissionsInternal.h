#pragma once
// What the parts of CDatabaseSchemaPermissions share: the names and texts of
// each kind of permission row.

#include "CDatabaseSchemaPermissions.h"

#include <QString>

namespace permissionkinds {

// The names and texts of one kind. The operation names go into log entries.
struct KindTexts {
    int32_t objectType;             // enuSchemaObjectType code
    bool executeOnly;               // functions and stored procedures
    const char16_t* word;           // "Function", "Procedure", "Table", "View"
    const char16_t* limitEnding;    // end of the limit message
    // Document file.
    const char16_t* container;      // "FunctionPermissions"
    const char16_t* row;            // "FunctionPermission"
    const char16_t* containerLoader;   // "LoadAllFunctionPermissionsFromXMLNode"
    const char16_t* rowLoader;         // "LoadFunctionPermissionFromXMLNode"
    // Settings file.
    const char16_t* iniLoader;      // "LoadFunctionPermissionsFromINIFile"
    const char16_t* defaultLoader;  // "LoadDefaultFunctionPermissions"
    // GRANT text.
    const char16_t* generator;      // "GenerateFunctionPermissionSQL"
};

const KindTexts& Texts(PermissionKind kind);

// The kind's word ("Function", "Procedure", "Table", "View") and a text of
// the table above as a QString.
inline QString Word(PermissionKind kind) { return QString::fromUtf16(Texts(kind).word); }
inline QString Text(const char16_t* text) { return QString::fromUtf16(text); }

// The opening of every log entry of the class.
inline QString ClassName() { return QStringLiteral("CDatabaseSchemaPermissions::"); }

// A row of the kind with every right the kind has: EXECUTE for functions and
// procedures, DELETE, INSERT, SELECT and UPDATE for tables and views (the
// built-in rows, and where a file row starts before its own values).
udtObjectPermission FullRightsRow(PermissionKind kind);

} // namespace permissionkinds
