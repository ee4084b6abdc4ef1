#pragma once
// What the Plot menu's "&Print...", "P&age Setup" and "&Save To Disk..." items do. The printing
// and saving code installs them once for every plot window; an item with nothing installed is
// shown disabled.

#include <functional>

class TPlotForm;

struct TPlotOutputCommands {
    std::function<void(TPlotForm&)> PlotPrintClick;
    std::function<void(TPlotForm&)> PlotPageClick;
    std::function<void(TPlotForm&)> PlotSaveClick;
};

// The commands of every plot window's menu.
TPlotOutputCommands& PlotOutputCommands();
