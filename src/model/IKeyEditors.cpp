/*
 * Holds one process-wide factory pointer, null until something is installed, which callers must
 * check.
 */
#include "IKeyEditors.h"

namespace {
IKeyDialogFactory* g_keyDialogFactory = nullptr;
}

IKeyDialogFactory* KeyDialogFactory()
{
    return g_keyDialogFactory;
}

void InstallKeyDialogFactory(IKeyDialogFactory* factory)
{
    g_keyDialogFactory = factory;
}
