// The installed reverse-engineering reader factory and its headless default.
#include "IReverseEngineerReader.h"
#include "IDialog.h"

namespace {

// Supplies the factory for catalog readers: the installed one, or a static default while the
// pointer is null. That default's NewReverseEngineerReader gives null, so callers must test the
// reader before using it.
HeadlessReverseEngineerReaderFactory g_defaultReverseEngineerReader;
IReverseEngineerReaderFactory* g_installedReverseEngineerReader = nullptr;

} // namespace

std::unique_ptr<IReverseEngineerReader> HeadlessReverseEngineerReaderFactory::NewReverseEngineerReader()
{
    ++requestCount;
    return nullptr;
}

IReverseEngineerReaderFactory& ReverseEngineerReaderFactory()
{
    return g_installedReverseEngineerReader ? *g_installedReverseEngineerReader : g_defaultReverseEngineerReader;
}

void InstallReverseEngineerReaderFactory(IReverseEngineerReaderFactory* factory)
{
    // Not owned here: the factory must outlive its installation.
    g_installedReverseEngineerReader = factory;
    NoteDialogFactoryInstalled();
}

HeadlessReverseEngineerReaderFactory& DefaultReverseEngineerReaderFactory()
{
    return g_defaultReverseEngineerReader;
}
