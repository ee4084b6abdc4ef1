/*
 * Installs one static host that opens each plot as a TPlotForm over the given parent, then the
 * print, page-setup and save commands.
 */
#include "plot_windows.h"

#include <QPointer>
#include <QWidget>

#include "plot_form.h"
#include "plot_output_passes.h"

namespace {

class PlotWindowHost : public TPlotWindowHost {
public:
    // A QPointer reads as null once the parent is destroyed, so later windows then get no parent.
    QPointer<QWidget> parent;
    TPlotWindow* CreatePlotWindow(TGraphPlot& plot) override { return new TPlotForm(plot, parent.data()); }
};

}  // namespace

void InstallPlotWindows(QWidget* parent)
{
    static PlotWindowHost host;
    host.parent = parent;
    InstallPlotWindowHost(&host);
    InstallPlotOutputPasses();
}
