#pragma once
// How a plot, which knows nothing of windows, gets its window.
//
// The model declares what a plot needs of its window (TPlotWindow) and of the code that makes one
// (TPlotWindowHost). The windows library implements both and installs its host once, at program
// start, with InstallPlotWindowHost; TGraphPlot::Show then asks the installed host for a window.
// Tests install a recording host of their own.
//
// Ownership: the plot holds its window by a plain pointer and the window holds its plot by
// reference. Whichever goes first tells the other:
//  - a window that closes (the user's close frees it, maybe later) or is destroyed in any other
//    way (with its parent) calls TGraphPlot::FormClosed(this), so the next Show makes a new
//    window;
//  - TGraphPlot::Hide and the plot's destructor delete a window that still exists, through the
//    virtual destructor of TPlotWindow; the window's own FormClosed call is then harmless.

class TGraphPlot;

// The plot window as the plot sees it.
class TPlotWindow {
public:
    virtual ~TPlotWindow() = default;
    // Shows the window and brings it to the front; a minimized window is restored to its normal
    // state.
    virtual void ShowNormal() = 0;
};

class TPlotWindowHost {
public:
    virtual ~TPlotWindowHost() = default;
    // A new window that shows plot. It reads the plot while drawing and calls
    // plot.FormClosed(window) when it closes or goes away.
    virtual TPlotWindow* CreatePlotWindow(TGraphPlot& plot) = 0;
};

// The host that Show uses; null removes it. The caller keeps the host alive while it is installed.
// Returns the host installed before.
TPlotWindowHost* InstallPlotWindowHost(TPlotWindowHost* host);
TPlotWindowHost* InstalledPlotWindowHost();
