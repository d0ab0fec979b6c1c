// The installed print-controller factory and its headless default.
#include "IDatabaseSchemaPrinting.h"
#include "IDialog.h"

namespace {

HeadlessDatabaseSchemaPrintingFactory g_defaultPrintingFactory;
IDatabaseSchemaPrintingFactory* g_installedPrintingFactory = nullptr;

} // namespace

std::unique_ptr<IDatabaseSchemaPrinting> HeadlessDatabaseSchemaPrintingFactory::NewDatabaseSchemaPrinting()
{
    ++requestCount;
    return nullptr;
}

IDatabaseSchemaPrintingFactory& DatabaseSchemaPrintingFactory()
{
    return g_installedPrintingFactory ? *g_installedPrintingFactory : g_defaultPrintingFactory;
}

void InstallDatabaseSchemaPrintingFactory(IDatabaseSchemaPrintingFactory* factory)
{
    g_installedPrintingFactory = factory;
    NoteDialogFactoryInstalled();
}

HeadlessDatabaseSchemaPrintingFactory& DefaultDatabaseSchemaPrintingFactory()
{
    return g_defaultPrintingFactory;
}
