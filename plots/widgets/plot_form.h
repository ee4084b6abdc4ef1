#pragma once
// TPlotForm: the window of one plot. A top-level window over the main window, made by the plot's
// Show and freed when the user closes it. It owns the picture's layout and the graphs' current
// ranges. It keeps the picture it drew and draws it again after a resize and after every change
// that goes through Repaint; a paint in between, such as one for the rubber band or the legend
// list moving over the picture, copies it.
//
// The ranges are computed from the curves when the window opens and kept as the limits of
// zooming: zooming sets LogicBounds within MaxLogicBounds and repaints. Printing and saving lay
// the picture out for their surface and draw it with CurrentPass().
//
// Below its menu bar the window's client area is the paint box: the picture, the mouse's zoom and
// read-out, and the legend list that the user may drag over it. Zooming: a rubber band dragged
// with the left button narrows the ranges (not in the three-graph layout), a right click widens
// them again. The title, the plot's caption, reads out the pointer's logical coordinates while the
// pointer is over the picture.

#include <QImage>
#include <QWidget>

#include <memory>

#include "page_dialog_setup.h"
#include "plot_drawing.h"
#include "plot_geometry.h"
#include "plot_page_setups.h"
#include "plot_window_host.h"

class QPrinter;
class QRubberBand;
class TGraphPlot;
class TPlotLegend;
class TPlotMenu;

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
    TPlotMenu* const Menu;   // the menu bar with the Plot menu
    QWidget* const PaintBox;  // the client area below the menu bar, in which the picture is drawn
    TPlotLegend* const Legend;
    // The legend list stands in the graph's lower right corner and follows it when the window
    // is resized; false once the user has put it elsewhere, where a resize then leaves it (only
    // moving it back into the window).
    bool LegendInCorner = true;

    // The screen layout for the client area, the legend list placed, and a repaint. newLayout
    // (after the plot's layout options changed) puts the legend back in the graph's corner.
    void FormResize(bool newLayout);
    // The legend list fitted to the layout after its rows or the layout changed: no wider than
    // the plotting rectangle, in the graph's lower right corner while it stands there, and in any
    // case whole inside the client area.
    void PlaceLegendList();
    // The text height h of the screen layout.
    int TextHeight() const;
    // The screen's base font height.
    int BaseFontHeight() const;
    // A drawing pass with the window's layout, ranges and legend.
    TPlotPass CurrentPass() const;

    // The mouse on the paint box, at pixel p of it. A press inside the plotting rectangle (edges
    // included) starts a rubber band (left button) or zooms out around p (right button); others
    // are ignored. A move, held to the rectangle, draws the band and reads out p. The release ends
    // the band and zooms to it unless it lies on the press's row or column. When the pointer
    // leaves the paint box, or moves over the legend list on it, the window's title is the plot's
    // caption again.
    void PaintBoxMouseDown(Qt::MouseButton button, TPixelPoint p);
    void PaintBoxMouseMove(TPixelPoint p);
    void FormMouseUp(TPixelPoint p);
    void PaintBoxMouseLeave();
    // The picture on the paint box, drawn anew when something has changed since it was drawn.
    void FormPaint();

    // The legend list, at pixel p of it. A press selects the row under p and grabs the list; a
    // move drags it inside the paint box (without a press, the title is the plot's caption); the
    // release lets it go. A double click shows or hides
    // the selected row's curve (nothing without a selected row).
    void LegendMouseDown(TPixelPoint p);
    void LegendMouseMove(TPixelPoint p);
    void LegendMouseUp();
    void LegendDblClick();
    // The legend's font size for a font factor in tenths (the font-size menu): the size at
    // opening times the factor, rows one and a half font sizes high, the width fitted anew.
    void SetupLegend(int factor);
    // Picture and legend drawn again: after any change of the plot, its ranges or its options.
    void Repaint();

    bool Zooming = false;     // a rubber band is being dragged
    TPixelPoint ZoomOrigin;   // where it started
    TPixelPoint MovePoint;    // its other corner
    bool DragLegend = false;  // the legend list is being dragged
    TPixelPoint DragPoint;    // where it was grabbed, in its own pixels
    int PictureDraws = 0;     // how often the whole picture was drawn since the window opened

    // The page-setup component of the window's definition: held with the window, never shown.
    TPageDialogSetup PageSetupDialog = DefinedPageSetupDialog();
    // The margins of the next print, as Page Setup leaves them: an inch on each side at first.
    TPageDialogSetup PageSetupDialog1 = DefinedPrintMargins();
    // The printer of the print and page-setup commands, made when first asked for; its paper and
    // orientation live as long as the window.
    QPrinter& Printer();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage fPicture;             // the picture as last drawn
    bool fPictureDrawn = false;  // and still what the plot, its ranges and the layout show
    QRubberBand* const fRubberBand;
    std::unique_ptr<QPrinter> fPrinter;
};
