#include "IReverseEngineerReader.h"

namespace {

HeadlessReverseEngineerReaderFactory g_default;
IReverseEngineerReaderFactory* g_installed = nullptr;

} // namespace

std::unique_ptr<IReverseEngineerReader> HeadlessReverseEngineerReaderFactory::NewReverseEngineerReader()
{
    ++requestCount;
    return nullptr;
}

IReverseEngineerReaderFactory& ReverseEngineerReaderFactory()
{
    return g_installed ? *g_installed : g_default;
}

void InstallReverseEngineerReaderFactory(IReverseEngineerReaderFactory* factory)
{
    g_installed = factory;
}

HeadlessReverseEngineerReaderFactory& DefaultReverseEngineerReaderFactory()
{
    return g_default;
}
