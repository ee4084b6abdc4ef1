#pragma once
// The plot window's menu bar with its one menu, "&Plot": legend, soil layer and wall geometry
// switches, markers, font size and line width, the graph title, the legend names and the active
// curves, printing and saving, and one item per legend row that shows or hides its curve.
//
// Options set here live in the plot and survive the window; every change ends in a repaint, or a
// new layout where the picture's areas change.

#include <QMenuBar>

#include <vector>

#include "legend_rows.h"

class QAction;
class QMenu;
class TPlotForm;

class TPlotMenu : public QMenuBar {
public:
    explicit TPlotMenu(TPlotForm& form);

    QMenu* const PlotMenu;
    QAction* const PlotLegend;
    QAction* const PlotSoilLayer;
    QAction* const ShowWallGeometry;
    QMenu* const PlotMarkers;
    QMenu* const FontSize;
    QMenu* const LineWidth;
    QAction* const PlotCaption;
    QAction* const mLineName;
    QAction* const ActiveGraphs;
    QAction* const PlotPrint;
    QAction* const PlotPage;
    QAction* const PlotSave;

    // The per-curve items, one per legend row in row order, following the fixed items: the row's
    // text, checked while its curve is shown, the curve's index as data. A text wider than the
    // width limit is cut with "…" and told whole in the item's tooltip.
    void SetCurveItems(const std::vector<TLegendRow>& rows);
    const std::vector<QAction*>& CurveItems() const { return fCurveItems; }

    // The widest a curve item's text may be, in pixels of the menu's font: as many average
    // characters as CurveItemCharacters. Names of the usual length ("Head load 120 kips, second
    // static test, east") stay whole, while a name of a few hundred characters cannot stretch
    // the menu across the screen (and a curve item is still found by its start).
    static constexpr int CurveItemCharacters = 50;
    int CurveItemWidthLimit() const;

    // The handlers.
    void PlotMenuClick();     // the menu opens: visibility, checks and enabling from the plot
    void PlotMarkersClick();  // the markers submenu opens: the plot's marker spacing checked
    void PlotLegendClick();
    void PlotSoilLayerClick();
    void ShowWallGeometryClick();
    void MarkClick(int markers);
    void SizeClick(int sizeFont);
    void WidthClick(int widthLine);
    void PlotCaptionClick();
    void mLineNameClick();
    void ActiveGraphsClick();
    void CurveItemClick(int curve);

private:
    // New legend rows, and the per-curve items with them.
    void ShowRows(std::vector<TLegendRow> rows);

    TPlotForm& fForm;
    std::vector<QAction*> fCurveItems;
};
