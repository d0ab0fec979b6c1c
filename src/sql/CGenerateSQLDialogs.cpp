// The generate options dialog and drop confirmation factory.
#include "CGenerateSQLDialogs.h"

#include "frmConfirmDropDatabaseObjects.h"
#include "frmGenerateSQL.h"

std::unique_ptr<IGenerateSQLDialog> CGenerateSQLDialogs::NewGenerateSQL()
{
    return std::make_unique<frmGenerateSQL>();
}

std::unique_ptr<IConfirmDropDatabaseObjectsDialog> CGenerateSQLDialogs::NewConfirmDropDatabaseObjects()
{
    return NewConfirmDropDatabaseObjectsDialog();
}
