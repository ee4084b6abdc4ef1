#pragma once
// TPlotForm: the window of one plot. A top-level window over the main window, made by the plot's
// Show and freed when the user closes it. It owns the picture's layout and the graphs' current
// ranges, and repaints the whole picture on every resize.
//
// The ranges are computed from the curves when the window opens and kept as the limits of
// zooming: zooming sets LogicBounds within MaxLogicBounds and repaints. Printing and saving lay
// the picture out for their surface and draw it with CurrentPass().

#include <QImage>
#include <QWidget>

#include "plot_drawing.h"
#include "plot_geometry.h"
#include "plot_window_host.h"

class TGraphPlot;
class TPlotLegend;

class TPlotForm : public QWidget, public TPlotWindow {
    Q_OBJECT

public:
    // Opens on plot, maximized at its first showing. Every curve becomes active again (the first
    // 20 only of a plot with LimitActive and more), the legend lists the active ones.
    explicit TPlotForm(TGraphPlot& plot, QWidget* parent = nullptr);
    // Tells the plot that its window is gone (closing tells it already: the window is freed
    // later, and the next Show must make a new one).
    ~TPlotForm() override;

    void ShowNormal() override;

    TGraphPlot& Data;
    TFloatRect LogicBounds;   // current ranges of the single graph, graph 1 of three
    TFloatRect LogicBounds2;  // of graphs 2 and 3
    TFloatRect LogicBounds3;
    TFloatRect MaxLogicBounds;  // the ranges at opening: the limits of zooming
    TFloatRect MaxLogicBounds2;
    TFloatRect MaxLogicBounds3;
    TDrawArea DrawWindow;  // the layout of the screen pass
    TPlotLegend* const Legend;
    // The legend list stands in the graph's lower right corner and follows it when the window
    // is resized; false once the user has put it elsewhere, where a resize then leaves it (only
    // moving it back into the window).
    bool LegendInCorner = true;

    // The screen layout for the client area, the legend list placed, and a repaint. newLayout
    // (after the plot's layout options changed) puts the legend back in the graph's corner.
    void FormResize(bool newLayout);
    // The text height h of the screen layout.
    int TextHeight() const;
    // The screen's base font height.
    int BaseFontHeight() const;
    // A drawing pass with the window's layout, ranges and legend.
    TPlotPass CurrentPass() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage fPicture;  // the picture of the last paint
};
