// The plot window's mouse: zoom and read-out on the picture, and the legend list's selection,
// dragging and double click.
#include "plot_form.h"

#include <QFont>
#include <QRubberBand>

#include <algorithm>

#include "format_settings.h"
#include "graph_plot.h"
#include "legend_drag.h"
#include "plot_legend.h"
#include "plot_menu.h"
#include "plot_read_out.h"
#include "plot_transform.h"
#include "plot_zoom.h"

namespace {

// Edges count as inside: a press on the Right column or Bottom row still starts a band or zooms
// out.
bool Inside(const TPixelRect& rect, TPixelPoint p)
{
    return p.x >= rect.Left && p.x <= rect.Right && p.y >= rect.Top && p.y <= rect.Bottom;
}

// normalized() turns a band dragged up or left, e.g. from (50,40) back to (10,20), into the
// rectangle (10,20)–(50,40) with a positive width and height.
QRect Band(TPixelPoint a, TPixelPoint b)
{
    return QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized();
}

}  // namespace

void TPlotForm::PaintBoxMouseDown(Qt::MouseButton button, TPixelPoint p)
{
    const TPixelRect& graph = DrawWindow.GraphArea;
    if (!Inside(graph, p))
        return;
    // In the three-graph layout a left press does nothing: only the right-button zoom-out works
    // there.
    if (button == Qt::LeftButton && !Data.ShowThree) {
        Zooming = true;
        // Both corners start at the press, so the band stays empty until the first move.
        ZoomOrigin = MovePoint = p;
        fRubberBand->setGeometry(Band(p, p));
        fRubberBand->show();
    } else if (button == Qt::RightButton) {
        // Graph 1's ranges, in the three-graph layout too.
        const TFloatPoint q = ScreenToLogic(graph, LogicBounds, Data.XOnTop, p);
        // ZoomOut is given the current ranges, the opening ranges as its limits and the logical
        // point under the pointer.
        LogicBounds = ZoomOut(LogicBounds, MaxLogicBounds, q, Data.Yreversed);
        Repaint();
    }
}

void TPlotForm::PaintBoxMouseMove(TPixelPoint p)
{
    // Clamped first, so a band dragged past the plotting rectangle stops at its edge, and the
    // read-out never reports a point outside it.
    p = LimitToRect(p, DrawWindow.GraphArea);
    if (Zooming) {
        fRubberBand->setGeometry(Band(ZoomOrigin, p));
        MovePoint = p;
    }
    // The read-out runs on every move, with or without a band; it is given all three ranges and
    // ShowThree along with the layout.
    const TFloatPoint q =
        ReadOutPoint(DrawWindow, LogicBounds, LogicBounds2, LogicBounds3, Data.ShowThree, Data.XOnTop, p);
    setWindowTitle(QString::fromStdString(ReadOutCaption(Data.Caption, q, DecimalSeparator())));
}

void TPlotForm::FormMouseUp(TPixelPoint p)
{
    // Releases with no band end here, e.g. after a right press or a press outside the rectangle.
    if (!Zooming)
        return;
    Zooming = false;
    fRubberBand->hide();
    // A band without width or height is no zoom.
    if (p.x == ZoomOrigin.x || p.y == ZoomOrigin.y)
        return;
    const TPixelRect& graph = DrawWindow.GraphArea;
    const TFloatPoint p1 = ScreenToLogic(graph, LogicBounds, Data.XOnTop, ZoomOrigin);
    // The release point is clamped as a move's is. The new ranges are built from MaxLogicBounds
    // and the two corners, not from the current LogicBounds.
    const TFloatPoint p2 = ScreenToLogic(graph, LogicBounds, Data.XOnTop, LimitToRect(p, graph));
    LogicBounds = ZoomIn(MaxLogicBounds, p1, p2, Data.Yreversed);
    Repaint();
}

void TPlotForm::PaintBoxMouseLeave()
{
    setWindowTitle(QString::fromStdString(Data.Caption));
}

void TPlotForm::LegendMouseDown(TPixelPoint p)
{
    // ItemAtPos returns -1 only for an empty list; a press below the last row selects the last
    // row.
    Legend->ItemIndex = Legend->ItemAtPos(p.y);
    DragLegend = true;
    // Kept in the list's own pixels, so the grab offset stays the same while dragging.
    DragPoint = p;
}

void TPlotForm::LegendMouseMove(TPixelPoint p)
{
    if (!DragLegend) {
        // The list hides the picture under it: no read-out there.
        PaintBoxMouseLeave();
        return;
    }
    // The legend is a child of the paint box, so adding its position gives the pointer in
    // paint-box pixels.
    const TPixelPoint pointer{p.x + Legend->x(), p.y + Legend->y()};
    const TPixelPoint place = DraggedLegendPosition(pointer, DragPoint, {Legend->width(), Legend->height()},
                                                    {PaintBox->width(), PaintBox->height()});
    Legend->move(place.x, place.y);
    // Put there by the user, the list stays there when the window is resized.
    LegendInCorner = false;
}

void TPlotForm::LegendMouseUp()
{
    DragLegend = false;
}

void TPlotForm::LegendDblClick()
{
    const int row = Legend->ItemIndex;
    // ItemIndex is -1 without a selection, and SetRows drops an index past the end.
    if (row < 0 || row >= static_cast<int>(Legend->Rows().size()))
        return;
    TLine& curve = *Data.GetLines(Legend->Rows()[static_cast<std::size_t>(row)].Curve);
    curve.Visible = !curve.Visible;
    Repaint();
}

void TPlotForm::SetupLegend(int factor)
{
    // Example: LegendFont 9 and factor 15 give 13 points; at 96 dpi (13*96+36)/72 = 17 pixels, the
    // +36 rounding to the nearest pixel. Rows become 13*3/2 = 19 high.
    const int points = Data.LegendFont * factor / 10;
    QFont font = Legend->font();
    font.setPixelSize(std::max(1, (points * logicalDpiY() + 36) / 72));
    Legend->setFont(font);
    // FitToRows only grows from the current width, so the width is reset first; this lets a
    // smaller font narrow the list when SetRowHeight refits it.
    Legend->resize(TPlotLegend::InitialWidth, Legend->height());
    Legend->SetRowHeight(points * 3 / 2);
}
