#pragma once
// A column has just joined a table's primary key that foreign keys
// reference: every such key is resolved before the change goes on.
// SetFormValues takes the document, the table ID and the new key column's
// 1-based position in the table.

#include "frmKeyColumnResolution.h"

class frmAddPrimaryKeyColumnToForeignKeys : public frmKeyColumnResolution {
    Q_OBJECT
public:
    explicit frmAddPrimaryKeyColumnToForeignKeys(QWidget* parent = nullptr);
    static Variant FormVariant();
};
