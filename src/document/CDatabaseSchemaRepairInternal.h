#pragma once
// The repairs that only the document's own passes take: every box pulled
// back onto the pages, one by one, the keys whose connector left
// them, and the end points kept apart on every key. A friend of the document.

#include "udtDatabaseSchemaProperties.h"

#include <QString>

#include <cstdint>

class CDatabaseSchema;
struct udtRectangle;

struct DocumentRepair {
    // The box at a 1-based position moved back inside the page area; a table
    // comes back together with the end-point boxes its keys have on it.
    static void RepairDisconnectedTable(CDatabaseSchema& document, int32_t tableIndex, const udtRectangle& page);
    static void RepairDisconnectedView(CDatabaseSchema& document, int32_t viewIndex, const udtRectangle& page);
    static void RepairDisconnectedComment(CDatabaseSchema& document, int32_t commentIndex, const udtRectangle& page);
    // Keys whose connector leaves the area get a fresh chain (and are marked
    // changed when it differs).
    static void StraightenDisconnectedForeignKeys(CDatabaseSchema& document, const udtRectangle& area);
    // Every table, view and comment outside the page setup (less the border)
    // moved back onto it, with the status; nothing without a window.
    static void RepairDisconnectedSchemaObjects(CDatabaseSchema& document, udtPageSetup setup, bool showStatus,
                                                const QString& statusText);
};
