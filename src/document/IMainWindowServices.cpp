#include "IMainWindowServices.h"

namespace {

HeadlessMainWindowServices g_defaultMainWindowServices;
IMainWindowServices* g_installedMainWindowServices = nullptr;

} // namespace

void HeadlessMainWindowServices::ConfigureCutCopyPastFunctionality(bool cutAndCopy, bool paste,
                                                                   bool copyInsertStatement, bool copySQL)
{
    cutCopyPasteCalls.push_back({cutAndCopy, paste, copyInsertStatement, copySQL});
}

void HeadlessMainWindowServices::ConfigureAlignmentFunctionality(bool alignAndSpacing, bool centerInPage,
                                                                 bool centerInSchema, bool frontAndBack,
                                                                 bool straightenAll, bool straightenSelected,
                                                                 bool resetAll, bool resetSelected, bool locked,
                                                                 bool deleteObjects)
{
    alignmentCalls.push_back({alignAndSpacing, centerInPage, centerInSchema, frontAndBack, straightenAll,
                              straightenSelected, resetAll, resetSelected, locked, deleteObjects});
}

void HeadlessMainWindowServices::Clear()
{
    *this = HeadlessMainWindowServices();
}

IMainWindowServices& MainWindowServices()
{
    return g_installedMainWindowServices ? *g_installedMainWindowServices : g_defaultMainWindowServices;
}

void InstallMainWindowServices(IMainWindowServices* services)
{
    g_installedMainWindowServices = services;
}

HeadlessMainWindowServices& DefaultMainWindowServices()
{
    return g_defaultMainWindowServices;
}
