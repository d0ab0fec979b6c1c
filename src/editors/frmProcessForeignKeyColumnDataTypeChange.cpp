// The "Data Type Changed" dialog: foreign keys whose column changed its data type, resolved.
#include "frmProcessForeignKeyColumnDataTypeChange.h"

#include <QPushButton>

frmProcessForeignKeyColumnDataTypeChange::frmProcessForeignKeyColumnDataTypeChange(QWidget* parent)
    : frmKeyColumnResolution(FormVariant(), parent)
{
    // Only Delete names its shortcut here; Ctrl+S is Substitute in this list.
    btnAdd->setToolTip(QString());
    btnSubstitute->setToolTip(QString());
    SetOwnedByMainWindow(true);
}

frmKeyColumnResolution::Variant frmProcessForeignKeyColumnDataTypeChange::FormVariant()
{
    Variant variant;
    variant.kind = Kind::DataTypeChange;
    variant.formName = QStringLiteral("frmProcessForeignKeyColumnDataTypeChange");
    variant.caption = QStringLiteral("Data Type Changed");
    variant.message = QStringLiteral(
        "A changed data type affects the following Foreign Key Constraints.  You must add a matching column, "
        "select a substitute column, or delete the constraint.");
    return variant;
}
