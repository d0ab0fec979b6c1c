#include "ISQLGenerator.h"

namespace {

HeadlessSQLGeneratorFactory g_default;
ISQLGeneratorFactory* g_installed = nullptr;

} // namespace

std::unique_ptr<ISQLGenerator> HeadlessSQLGeneratorFactory::NewSQLGenerator()
{
    ++requestCount;
    return nullptr;
}

ISQLGeneratorFactory& SQLGeneratorFactory()
{
    return g_installed ? *g_installed : g_default;
}

void InstallSQLGeneratorFactory(ISQLGeneratorFactory* factory)
{
    g_installed = factory;
}

HeadlessSQLGeneratorFactory& DefaultSQLGeneratorFactory()
{
    return g_default;
}
