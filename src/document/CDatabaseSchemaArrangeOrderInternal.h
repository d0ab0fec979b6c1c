#pragma once
// The steps of the arrangement order: the tables joined by keys brought to
// the front, and a table's children sorted after it; the whole order. A
// friend of the document: the steps reorder its table collection.

#include <QString>

#include <cstdint>

class CDatabaseSchema;

struct DocumentArrangeOrder {
    // The tables that are no key's child first, then those that are a
    // child and no parent, then the rest, each group in the order it stood.
    static bool MoveForeignKeyTablesToFront(CDatabaseSchema& document);
    // The children (by key order) of the table at a position that stand
    // after the next position are pulled in right behind it.
    static bool SortTableForeignKeyChildren(CDatabaseSchema& document, int32_t tablePosition);
    // The order the arrangement places boxes in.
    static void SortObjectsForArrangement(CDatabaseSchema& document, bool showStatus);
    static void SortTablesForArrangement(CDatabaseSchema& document, bool showStatus);
};
