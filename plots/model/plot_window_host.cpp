/*
 * Holds the installed window host in one file-wide pointer, which installing swaps and reading
 * returns.
 */
#include "plot_window_host.h"

#include <utility>

namespace {
TPlotWindowHost* CurrentHost = nullptr;
}

TPlotWindowHost* InstallPlotWindowHost(TPlotWindowHost* host)
{
    return std::exchange(CurrentHost, host);
}

TPlotWindowHost* InstalledPlotWindowHost()
{
    return CurrentHost;
}
