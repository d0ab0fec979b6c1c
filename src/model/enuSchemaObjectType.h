#pragma once
// The kind code of everything the user can open, find or go to. The schema
// explorer tags its nodes with it, and objects report their names with it.

#include <cstdint>

enum enuSchemaObjectType : int32_t {
    enuSchemaObjectPage = 0,
    enuSchemaObjectAfterScript = 1,
    enuSchemaObjectBeforeScript = 2,
    enuSchemaObjectCheckConstraint = 3,
    enuSchemaObjectComment = 4,
    enuSchemaObjectForeignKey = 5,
    enuSchemaObjectFunction = 6,
    enuSchemaObjectIndex = 7,
    enuSchemaObjectRule = 8,
    enuSchemaObjectSchemaProperties = 9,
    enuSchemaObjectStoredProcedure = 10,
    enuSchemaObjectTable = 11,
    enuSchemaObjectTrigger = 12,
    enuSchemaObjectUniqueConstraint = 13,
    enuSchemaObjectType = 14,
    enuSchemaObjectView = 15,
};
