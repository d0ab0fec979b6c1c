// The dialog that resolves the referencing foreign keys when a column joins a unique constraint.
#include "frmProcessAddedUniqueConstraintColumnReferences.h"

// FormVariant is static, so it can be called here, before any part of this object has been built.
frmProcessAddedUniqueConstraintColumnReferences::frmProcessAddedUniqueConstraintColumnReferences(QWidget* parent)
    : frmKeyColumnResolution(FormVariant(), parent)
{
}

frmKeyColumnResolution::Variant frmProcessAddedUniqueConstraintColumnReferences::FormVariant()
{
    Variant variant;
    // The kind tells the shared base class which case it resolves; the three texts below only name
    // and word the dialog.
    variant.kind = Kind::UniqueConstraint;
    variant.formName = QStringLiteral("frmProcessAddedUniqueConstraintColumnReferences");
    variant.caption = QStringLiteral("Unique Constraint Column Added");
    variant.message = QStringLiteral(
        "A new Unique column affects the following Foreign Keys.  You must add a matching column, select a "
        "substitute column, or delete the constraint.");
    return variant;
}
