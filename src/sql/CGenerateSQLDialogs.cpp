// The generate options dialog factory.
#include "CGenerateSQLDialogs.h"

#include "frmGenerateSQL.h"

std::unique_ptr<IGenerateSQLDialog> CGenerateSQLDialogs::NewGenerateSQL()
{
    return std::make_unique<frmGenerateSQL>();
}
