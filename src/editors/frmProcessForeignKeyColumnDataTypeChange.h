#pragma once
// "Data Type Changed": a column that foreign keys use changed its data type.
// Every such key is resolved (Add, Substitute or Delete) before OK; Cancel
// lets the change propagation put the document back, the type change
// included. SetFormValues takes the document, the table's ID and the
// changed column's 1-based position.

#include "frmKeyColumnResolution.h"

class frmProcessForeignKeyColumnDataTypeChange : public frmKeyColumnResolution {
    Q_OBJECT
public:
    explicit frmProcessForeignKeyColumnDataTypeChange(QWidget* parent = nullptr);
    static Variant FormVariant();
};
