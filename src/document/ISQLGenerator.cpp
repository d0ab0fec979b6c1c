// The installed script-generator factory and its headless default.
#include "ISQLGenerator.h"

namespace {

// Hands out the installed generator factory, or the static default while none is installed; the
// default only counts the request and gives null, so callers must test the generator before use.
HeadlessSQLGeneratorFactory g_defaultSQLGenerator;
ISQLGeneratorFactory* g_installedSQLGenerator = nullptr;

} // namespace

std::unique_ptr<ISQLGenerator> HeadlessSQLGeneratorFactory::NewSQLGenerator()
{
    ++requestCount;
    return nullptr;
}

ISQLGeneratorFactory& SQLGeneratorFactory()
{
    return g_installedSQLGenerator ? *g_installedSQLGenerator : g_defaultSQLGenerator;
}

void InstallSQLGeneratorFactory(ISQLGeneratorFactory* factory)
{
    g_installedSQLGenerator = factory;
}

HeadlessSQLGeneratorFactory& DefaultSQLGeneratorFactory()
{
    return g_defaultSQLGenerator;
}
