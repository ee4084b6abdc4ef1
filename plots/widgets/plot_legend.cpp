/*
 * Draws the legend list and keeps its size matched to its rows. SetRows, SetRowHeight and
 * SetWidthLimit each call FitToRows, which sets the height from the row count and grows the width
 * to the widest row, up to the limit. Painting and the tooltip both use ShownText, which compares
 * a row's text with TextRoom and shortens only the name. Whether a curve is shown is read from the
 * plot at each paint, so a repaint is enough after a visibility change.
 */
#include "plot_legend.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "graph_plot.h"
#include "line_colors.h"
#include "plot_fonts.h"

namespace {

// The list's frame adds this to the rows' height.
constexpr int FrameHeight = 3;

}  // namespace

TPlotLegend::TPlotLegend(const TGraphPlot& plot, QWidget* parent) : QWidget(parent), fPlot(plot)
{
    // 15 pixels at 96 dpi, scaled to the screen's dpi: 30 at 192.
    setFont(PlotFont(15 * logicalDpiY() / 96, 400));
    // Only the frame's height until rows arrive.
    resize(InitialWidth, FrameHeight);
}

void TPlotLegend::SetRows(std::vector<TLegendRow> rows)
{
    fRows = std::move(rows);
    // An index still within the new rows is kept, even if that row now belongs to another curve.
    if (ItemIndex >= static_cast<int>(fRows.size()))
        ItemIndex = -1;
    FitToRows();
    update();
}

void TPlotLegend::SetRowHeight(int height)
{
    fRowHeight = height;
    FitToRows();
    update();
}

int TPlotLegend::ItemAtPos(int y) const
{
    // The rows start below the frame's top line.
    const int rows = static_cast<int>(fRows.size());
    if (rows == 0)
        return -1;
    // Example: with rows 16 high, y from 1 to 16 gives row 0 and y = 33 gives row 2. std::max
    // keeps a zero row height from dividing by zero.
    return std::clamp((y - 1) / std::max(fRowHeight, 1), 0, rows - 1);
}

bool TPlotLegend::CurveShown(int row) const
{
    const int curve = fRows[static_cast<std::size_t>(row)].Curve;
    // A row whose curve number is past the plot's line count counts as not shown.
    return curve < fPlot.LineCount() && fPlot.GetLines(curve)->Visible;
}

QString TPlotLegend::RowText(int row) const
{
    const QString text = QString::fromStdString(fRows[static_cast<std::size_t>(row)].Text);
    return CurveShown(row) ? text.trimmed() + " *" : text;
}

QString TPlotLegend::ShownText(int row) const
{
    const QString text = RowText(row);
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(text) <= TextRoom())
        return text;
    const QString mark = CurveShown(row) ? QStringLiteral(" *") : QString();
    const QString name = QString::fromStdString(fRows[static_cast<std::size_t>(row)].Text).trimmed();
    // The name gets the text room less the mark's width, so " *" stays whole when the name is cut.
    return metrics.elidedText(name, Qt::ElideRight, TextRoom() - metrics.horizontalAdvance(mark)) + mark;
}

void TPlotLegend::SetWidthLimit(int width)
{
    fWidthLimit = std::max(width, InitialWidth);
    FitToRows();
}

int TPlotLegend::TextRoom() const
{
    // A quarter inch is 24 pixels at 96 dpi.
    return width() - logicalDpiX() / 4;
}

void TPlotLegend::FitToRows()
{
    const QFontMetrics metrics(font());
    int width = this->width();
    for (const TLegendRow& row : fRows)
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(row.Text) + " *") + logicalDpiX() / 4);
    // Example: three rows 16 high give 3*16 + 3 = 51 pixels.
    resize(std::min(width, fWidthLimit), static_cast<int>(fRows.size()) * fRowHeight + FrameHeight);
}

// A row shown shortened tells its whole text when the pointer rests on it.
bool TPlotLegend::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int row = ItemAtPos(help->pos().y());
    if (row >= 0 && ShownText(row) != RowText(row))
        QToolTip::showText(help->globalPos(), RowText(row), this);
    else
        QToolTip::hideText();
    return true;
}

void TPlotLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // Shrunk by one pixel so the frame's right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    for (int row = 0; row < static_cast<int>(fRows.size()); ++row) {
        const QRect rowRect(1, 1 + row * fRowHeight, width() - 2, fRowHeight);
        painter.save();
        painter.setClipRect(rowRect);
        // The colour comes from the row's position, not from its curve number.
        painter.setPen(QColor::fromRgb(static_cast<QRgb>(LineColor(row))));
        painter.drawText(rowRect.left() + 4, rowRect.top() + metrics.ascent(), ShownText(row));
        painter.restore();
    }
}
