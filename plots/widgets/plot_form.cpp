#include "plot_form.h"

#include <QPainter>

#include "draw_layout.h"
#include "graph_plot.h"
#include "legend_rows.h"
#include "logic_bounds.h"
#include "plot_fonts.h"
#include "plot_legend.h"

TPlotForm::TPlotForm(TGraphPlot& plot, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Data(plot),
      LogicBounds(GetLogicBounds(plot, 1)),
      LogicBounds2(GetLogicBounds(plot, 2)),
      LogicBounds3(GetLogicBounds(plot, 3)),
      MaxLogicBounds(LogicBounds),
      MaxLogicBounds2(LogicBounds2),
      MaxLogicBounds3(LogicBounds3),
      Legend(new TPlotLegend(plot, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("PlotForm"));
    setFont(PlotFont(BaseFontHeight(), 400));
    setWindowState(Qt::WindowMaximized);

    Legend->SetRows(ActivateCurvesForWindow(plot));
    // The legend font's size in points, as the font-size menu scales it.
    plot.LegendFont = (Legend->font().pixelSize() * 72 + logicalDpiY() / 2) / logicalDpiY();
    Legend->setVisible(plot.LineCount() > 0 && plot.ShowLegend);
    FormResize(true);
}

TPlotForm::~TPlotForm()
{
    Data.FormClosed(this);
}

void TPlotForm::closeEvent(QCloseEvent* event)
{
    Data.FormClosed(this);
    QWidget::closeEvent(event);
}

void TPlotForm::ShowNormal()
{
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

int TPlotForm::BaseFontHeight() const
{
    return ::BaseFontHeight(logicalDpiY());
}

int TPlotForm::TextHeight() const
{
    return ScaledFontHeight(BaseFontHeight(), Data.SizeFont);
}

void TPlotForm::FormResize(bool newLayout)
{
    DrawWindow = ScreenLayout(Data, width(), height(), TextHeight(), {logicalDpiX(), logicalDpiY()});
    if (newLayout)
        LegendInCorner = true;
    const QRect legend = Legend->geometry();
    const TPixelPoint place = PlaceLegend({legend.left(), legend.top(), legend.left() + legend.width(),
                                           legend.top() + legend.height()},
                                          DrawWindow, width(), height(), LegendInCorner);
    Legend->move(place.x, place.y);
    update();
}

TPlotPass TPlotForm::CurrentPass() const
{
    TPlotPass pass;
    pass.DrawWindow = DrawWindow;
    pass.LogicBounds = LogicBounds;
    pass.LogicBounds2 = LogicBounds2;
    pass.LogicBounds3 = LogicBounds3;
    pass.LegendRows = Legend->Rows();
    pass.LegendPosition = {Legend->x(), Legend->y()};
    pass.WindowSize = {frameGeometry().width(), frameGeometry().height()};
    pass.BaseFontHeight = BaseFontHeight();
    return pass;
}

// Drawn into an image first: on an image the markers are written straight into its pixels, which
// keeps a redraw of hundreds of curves within a frame.
void TPlotForm::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (fPicture.size() != pixels)
        fPicture = QImage(pixels, QImage::Format_RGB32);
    fPicture.setDevicePixelRatio(ratio);
    {
        QPainter painter(&fPicture);
        DrawPlot(painter, Data, CurrentPass());
    }
    QPainter(this).drawImage(0, 0, fPicture);
}

void TPlotForm::resizeEvent(QResizeEvent*)
{
    FormResize(false);
}
