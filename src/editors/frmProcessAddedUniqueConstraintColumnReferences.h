#pragma once
// A column is being added to a unique constraint that foreign keys
// reference: every such key is resolved before the column is added.
// SetFormValues takes the document, the unique constraint's ID and the new
// column's 1-based position in the constraint's table.

#include "frmKeyColumnResolution.h"

class frmProcessAddedUniqueConstraintColumnReferences : public frmKeyColumnResolution {
    Q_OBJECT
public:
    explicit frmProcessAddedUniqueConstraintColumnReferences(QWidget* parent = nullptr);
    static Variant FormVariant();
};
