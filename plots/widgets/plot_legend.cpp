#include "plot_legend.h"

#include <QFontMetrics>
#include <QPainter>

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
    setFont(PlotFont(15 * logicalDpiY() / 96, 400));
    resize(InitialWidth, FrameHeight);
}

void TPlotLegend::SetRows(std::vector<TLegendRow> rows)
{
    fRows = std::move(rows);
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
    return std::clamp((y - 1) / std::max(fRowHeight, 1), 0, rows - 1);
}

QString TPlotLegend::RowText(int row) const
{
    const TLegendRow& legendRow = fRows[static_cast<std::size_t>(row)];
    const QString text = QString::fromStdString(legendRow.Text);
    const bool shown = legendRow.Curve < fPlot.LineCount() && fPlot.GetLines(legendRow.Curve)->Visible;
    return shown ? text.trimmed() + " *" : text;
}

void TPlotLegend::FitToRows()
{
    const QFontMetrics metrics(font());
    int width = this->width();
    for (const TLegendRow& row : fRows)
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(row.Text) + " *") + logicalDpiX() / 4);
    resize(width, static_cast<int>(fRows.size()) * fRowHeight + FrameHeight);
}

void TPlotLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    for (int row = 0; row < static_cast<int>(fRows.size()); ++row) {
        const QRect rowRect(1, 1 + row * fRowHeight, width() - 2, fRowHeight);
        painter.save();
        painter.setClipRect(rowRect);
        painter.setPen(QColor::fromRgb(static_cast<QRgb>(LineColor(row))));
        painter.drawText(rowRect.left() + 4, rowRect.top() + metrics.ascent(), RowText(row));
        painter.restore();
    }
}
