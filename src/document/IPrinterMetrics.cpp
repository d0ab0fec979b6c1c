// The installed printer metrics and the no-printer default in force until one is installed.
#include "IPrinterMetrics.h"

namespace {

NoPrinterMetrics g_noPrinter;
IPrinterMetrics* g_installedPrinterMetrics = nullptr;

} // namespace

IPrinterMetrics& PrinterMetrics()
{
    return g_installedPrinterMetrics ? *g_installedPrinterMetrics : g_noPrinter;
}

void InstallPrinterMetrics(IPrinterMetrics* metrics)
{
    g_installedPrinterMetrics = metrics;
}
