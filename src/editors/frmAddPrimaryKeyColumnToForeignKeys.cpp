// The dialog that resolves the referencing foreign keys when a column joins a primary key.
#include "frmAddPrimaryKeyColumnToForeignKeys.h"

frmAddPrimaryKeyColumnToForeignKeys::frmAddPrimaryKeyColumnToForeignKeys(QWidget* parent)
    : frmKeyColumnResolution(FormVariant(), parent)
{
}

frmKeyColumnResolution::Variant frmAddPrimaryKeyColumnToForeignKeys::FormVariant()
{
    Variant variant;
    variant.kind = Kind::PrimaryKey;
    variant.formName = QStringLiteral("frmAddPrimaryKeyColumnToForeignKeys");
    variant.caption = QStringLiteral("Add Primary Key Column To Foreign Keys");
    variant.message = QStringLiteral(
        "A new Primary Key column affects the following Foreign Key Constraints.  You must add a matching "
        "column, select a substitute column, or delete the constraint.");
    return variant;
}
