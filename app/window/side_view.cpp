/*
 * The elevation view: its controls sit along the right edge over the drawing. FormActivate reads
 * the profile from the input tables and the global ProgramData and lays out fGeometry for the
 * current size; paint, mouse read-out and print all work from those two. Activation arrives from
 * the window's own activation when the view is top-level, from its sub-window becoming the area's
 * active child, and from every show. Closing sets NoDraw and empties the profile and geometry,
 * after which drawing, read-out and activation do nothing.
 */
#include "side_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "format_settings.h"
#include "guarded_handler.h"
#include "program_data.h"
#include "prompter.h"
#include "side_view_drawing.h"
#include "side_view_page.h"

namespace {

// This initial size is also what sizeHint returns.
constexpr int InitialWidth = 632;
constexpr int InitialHeight = 422;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
const char* const PrintJobTitle = "Soil-Pile Profile";

bool ShowPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

TDlgSideView::TDlgSideView(const TInputTables& tables, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent),
      PrintDialog1(ShowPrintDialog),
      Label1(new QLabel("Pile Geometry", this)),
      Button1(new QPushButton("Print", this)),
      OmitHatchCheckBox(new QCheckBox("Omit Hatches", this)),
      OK_Button(new QPushButton("Close", this)),
      fTables(tables),
      fOnClose(std::move(onClose))
{
    setWindowTitle("Elevation View");
    // The view frees itself once its close is accepted; closeEvent always accepts.
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    resize(InitialWidth, InitialHeight);

    // The controls sit on the drawing; the label and the check box keep their own background so
    // that their texts stay readable over the hatches.
    const int controlsLeft = InitialWidth - 2 * ButtonWidth;
    Label1->setAutoFillBackground(true);
    // The label stays at 632 - 150 = 482 pixels; unlike the buttons, it does not follow resizes.
    Label1->move(controlsLeft, 8);
    Button1->setFixedSize(ButtonWidth, ButtonHeight);
    OmitHatchCheckBox->setAutoFillBackground(true);
    OmitHatchCheckBox->setToolTip("Click to omit hatches from printing");
    OK_Button->setFixedSize(ButtonWidth, ButtonHeight);
    OK_Button->setToolTip("Press to Close");
    PlaceButtons();

    // The box's state is read on every paint, so a click needs only a repaint.
    connect(OmitHatchCheckBox, &QCheckBox::clicked, this, [this] { update(); });
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
    // Inside a sub-window the frame is closed, taking the view with it; on its own the view closes
    // itself.
    connect(OK_Button, &QPushButton::clicked, this, [this] {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    });
}

QSize TDlgSideView::sizeHint() const
{
    return {InitialWidth, InitialHeight};
}

void TDlgSideView::FormActivate()
{
    if (NoDraw)
        return;
    // Read afresh on each activation, so edits made in other windows show up here.
    fProfile = ReadSideViewProfile(fTables, ProgramData.get());
    fGeometry.Rebuild(fProfile);
    fGeometry.Layout(width(), height());
    update();
}

void TDlgSideView::Button1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    // With no printer installed, the job is aimed at a PDF file beside the project.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(DefaultPdfName());
    }
    // PrintProfile sets landscape again, so a direct call prints landscape too.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (PrintDialog1(printer, this))
        PrintProfile(printer);
}

bool TDlgSideView::PrintProfile(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(PrintJobTitle);
    QPainter painter;
    // The job could not start: nothing is drawn and the caller gets false.
    if (!painter.begin(&printer)) {
        prompter().information(QString("The %1 could not be printed.").arg(PrintJobTitle));
        return false;
    }
    // Laid out for the printer's page in device pixels and its resolution, independent of the
    // screen's size.
    const TSideViewPage page = LayOutSideViewPage(printer.width(), printer.height(), printer.resolution(),
                                                  fProfile.Bands, fGeometry.DataG(), DecimalSeparator());
    DrawSideViewPage(painter, page, Label1->font());
    return painter.end();
}

bool TDlgSideView::event(QEvent* event)
{
    // Only as a top-level window; inside an area, the area's signal does this.
    if (event->type() == QEvent::WindowActivate && isWindow())
        FormActivate();
    return QWidget::event(event);
}

void TDlgSideView::WatchArea()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
    // The same area as before keeps its connection, so repeated shows connect only once.
    if (area == fWatchedArea)
        return;
    disconnect(fAreaActivation);
    fWatchedArea = area;
    if (area == nullptr)
        return;
    // The frame's own change of state comes before the area announces the new active child. The
    // main window hears that announcement first (its connection is older than any view) and has
    // the child left behind write its pending entries back; only then is the project read here.
    fAreaActivation = connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        // A null active child (the whole program inactive) and other children's frames are
        // ignored.
        if (active != nullptr && active == parentWidget())
            FormActivate();
    });
}

void TDlgSideView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Checked on each show, since the view may have been put into a sub-window after it was built.
    WatchArea();
    FormActivate();
}

void TDlgSideView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The geometry follows the new size before the buttons move and the view repaints.
    fGeometry.Layout(width(), height());
    PlaceButtons();
    update();
}

void TDlgSideView::PlaceButtons()
{
    // Pinned to the right edge: at 632 pixels wide, the controls start at x = 482, at heights 32,
    // 64 and 92.
    const int left = width() - 2 * ButtonWidth;
    Button1->move(left, 32);
    OmitHatchCheckBox->move(left, 64);
    OK_Button->move(left, 92);
}

void TDlgSideView::paintEvent(QPaintEvent*)
{
    if (NoDraw)
        return;
    QPainter painter(this);
    DrawSideView(painter, size(), fGeometry, fProfile, OmitHatchCheckBox->isChecked(), palette());
}

void TDlgSideView::mouseMoveEvent(QMouseEvent* event)
{
    if (NoDraw)
        return;
    const QPoint position = event->position().toPoint();
    // A point that maps to no world position leaves the caption's last text.
    if (const auto world = fGeometry.ScreenToWorld(position.x(), position.y()))
        setWindowTitle(QString::fromStdString(DepthCaption(world->Y, DecimalSeparator())));
}

void TDlgSideView::closeEvent(QCloseEvent* event)
{
    // Set first, so that no paint, read-out or activation during the close uses the emptied data.
    NoDraw = true;
    fGeometry.Rebuild({});
    fProfile = {};
    if (fOnClose)
        fOnClose();
    event->accept();
}

QString TDlgSideView::DefaultPdfName() const
{
    // No project or no file name gives "./Soil-Pile Profile.pdf"; a project at /work/a.pile gives
    // "/work/Soil-Pile Profile.pdf".
    const QString project = ProgramData ? QString::fromStdString(ProgramData->FileName()) : QString();
    const QString folder = project.isEmpty() ? QString(".") : QFileInfo(project).absolutePath();
    return folder + "/" + PrintJobTitle + ".pdf";
}
