#include "IPrinterMetrics.h"

namespace {

NoPrinterMetrics g_noPrinter;
IPrinterMetrics* g_installed = nullptr;

} // namespace

IPrinterMetrics& PrinterMetrics()
{
    return g_installed ? *g_installed : g_noPrinter;
}

void InstallPrinterMetrics(IPrinterMetrics* metrics)
{
    g_installed = metrics;
}
