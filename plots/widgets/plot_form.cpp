#include "plot_form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>

#include "draw_layout.h"
#include "graph_plot.h"
#include "legend_rows.h"
#include "logic_bounds.h"
#include "plot_fonts.h"
#include "plot_legend.h"
#include "plot_menu.h"
#include "zoom_band.h"

namespace {

TPixelPoint PixelOf(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// The window's client area below its menu bar: it hands its paint, size and mouse events to the
// window.
class TPaintBox : public QWidget {
public:
    explicit TPaintBox(TPlotForm& form) : QWidget(&form), fForm(form)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);  // the read-out follows the pointer without a button
    }

protected:
    void paintEvent(QPaintEvent*) override { fForm.FormPaint(); }
    void resizeEvent(QResizeEvent*) override { fForm.FormResize(false); }
    void mousePressEvent(QMouseEvent* event) override { fForm.PaintBoxMouseDown(event->button(), PixelOf(event)); }
    void mouseMoveEvent(QMouseEvent* event) override { fForm.PaintBoxMouseMove(PixelOf(event)); }
    void mouseReleaseEvent(QMouseEvent* event) override { fForm.FormMouseUp(PixelOf(event)); }
    void leaveEvent(QEvent*) override { fForm.PaintBoxMouseLeave(); }

private:
    TPlotForm& fForm;
};

}  // namespace

TPlotForm::TPlotForm(TGraphPlot& plot, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Data(plot),
      LogicBounds(GetLogicBounds(plot, 1)),
      LogicBounds2(GetLogicBounds(plot, 2)),
      LogicBounds3(GetLogicBounds(plot, 3)),
      MaxLogicBounds(LogicBounds),
      MaxLogicBounds2(LogicBounds2),
      MaxLogicBounds3(LogicBounds3),
      Menu(new TPlotMenu(*this)),
      PaintBox(new TPaintBox(*this)),
      Legend(new TPlotLegend(plot, PaintBox)),
      fRubberBand(new TZoomBand(PaintBox))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(Menu);
    layout->addWidget(PaintBox);
    Legend->installEventFilter(this);
    // The pointer's moves over the legend list are the list's own: they must not reach the
    // picture beneath it as read-outs.
    Legend->setMouseTracking(true);

    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The desktop's window list names the plot from the start.
    setWindowTitle(QString::fromStdString(plot.Caption));
    setFont(PlotFont(BaseFontHeight(), 400));
    // That font is the picture's base font; the menu bar keeps the desktop's menu font, as its
    // drop-down menus do.
    Menu->setFont(QApplication::font(Menu));
    // The size it has when restored, and on a desktop whose window manager does not maximize.
    if (const QScreen* display = screen())
        resize(display->availableGeometry().size() * 3 / 4);
    setWindowState(Qt::WindowMaximized);

    Legend->SetRows(ActivateCurvesForWindow(plot));
    Menu->SetCurveItems(Legend->Rows());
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
    const int width = PaintBox->width();
    const int height = PaintBox->height();
    DrawWindow = ScreenLayout(Data, width, height, TextHeight(), {logicalDpiX(), logicalDpiY()});
    if (newLayout)
        LegendInCorner = true;
    PlaceLegendList();
    fPictureDrawn = false;
    PaintBox->update();
}

void TPlotForm::PlaceLegendList()
{
    const TPixelRect& graph = DrawWindow.GraphArea;
    Legend->SetWidthLimit(graph.Right - graph.Left);
    const QRect legend = Legend->geometry();
    const TPixelPoint place = PlaceLegend({legend.left(), legend.top(), legend.left() + legend.width(),
                                           legend.top() + legend.height()},
                                          DrawWindow, PaintBox->width(), PaintBox->height(), LegendInCorner);
    Legend->move(place.x, place.y);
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
// keeps a redraw of hundreds of curves within a frame. The image is kept: the rubber band and the
// dragged legend list uncover parts of the picture at every mouse move, and those are copied from
// it. It is drawn again only when the plot, its ranges, its options or the window's size change.
void TPlotForm::FormPaint()
{
    const qreal ratio = PaintBox->devicePixelRatioF();
    const QSize pixels = PaintBox->size() * ratio;
    if (fPicture.size() != pixels || fPicture.devicePixelRatio() != ratio) {
        fPicture = QImage(pixels, QImage::Format_RGB32);
        fPicture.setDevicePixelRatio(ratio);
        fPictureDrawn = false;
    }
    if (!fPictureDrawn) {
        QPainter painter(&fPicture);
        DrawPlot(painter, Data, CurrentPass());
        fPictureDrawn = true;
        ++PictureDraws;
    }
    QPainter(PaintBox).drawImage(0, 0, fPicture);
}

void TPlotForm::Repaint()
{
    fPictureDrawn = false;
    PaintBox->update();
    Legend->update();
}

bool TPlotForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Legend)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        LegendMouseDown(PixelOf(static_cast<QMouseEvent*>(event)));
        return true;
    case QEvent::MouseButtonDblClick:
        LegendMouseDown(PixelOf(static_cast<QMouseEvent*>(event)));
        LegendDblClick();
        return true;
    case QEvent::MouseMove:
        LegendMouseMove(PixelOf(static_cast<QMouseEvent*>(event)));
        return true;
    case QEvent::MouseButtonRelease:
        LegendMouseUp();
        return true;
    default:
        return false;
    }
}
