/*
 * Draws each row as a line segment and writes its number at the middle of a second pair of points.
 * paintSegments finds the bounds of all label points and maps values into the frame through
 * SegmentScale. It then writes the row numbers and draws the segments over them. setRows replaces
 * the rows and asks for a repaint. paintEvent draws into the widget's own rectangle.
 */
#include "segment_view.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Values map onto the frame less 20 pixels all round, y growing upwards.
class SegmentScale {
public:
    // The scale works only for nonzero ranges; paintSegments checks this before building one.
    SegmentScale(const QRect& frame, long double xmin, long double xmax, long double ymin, long double ymax)
        : fFrame(frame), fXmin(xmin), fXmax(xmax), fYmin(ymin), fYmax(ymax)
    {
    }

    // Example: for frame (0,0,200x140) with x from 0 to 10 and y from 0 to 5, (5,5) maps to
    // (20+80, 20+0) = (100,20), and (5,0) maps to (100,120).
    QPoint Pixel(long double x, long double y) const
    {
        const long double px = (x - fXmin) / (fXmax - fXmin) * (fFrame.width() - 40);
        const long double py = (y - fYmax) / (fYmin - fYmax) * (fFrame.height() - 40);
        return {fFrame.left() + 20 + static_cast<int>(std::nearbyint(px)),
                fFrame.top() + 20 + static_cast<int>(std::nearbyint(py))};
    }

private:
    QRect fFrame;
    long double fXmin, fXmax, fYmin, fYmax;
};

}  // namespace

SegmentView::SegmentView(QWidget* parent) : QWidget(parent) {}

void SegmentView::setRows(std::vector<SegmentRow> rows)
{
    fRows = std::move(rows);
    update();
}

void SegmentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSegments(painter, rect());
}

void SegmentView::paintSegments(QPainter& painter, const QRect& frame) const
{
    // Saving and restoring the state keeps the clip, font and pen from leaking into the caller's
    // painter.
    painter.save();
    painter.setClipRect(frame);
    painter.fillRect(frame, palette().base());
    if (fRows.empty()) {
        painter.restore();
        return;
    }
    // The bounds come from the label points only; segment ends outside them are cut off by the
    // clip rectangle.
    long double xmin = fRows.front().labelX1, xmax = xmin, ymin = fRows.front().labelY1, ymax = ymin;
    for (const SegmentRow& row : fRows) {
        xmin = std::min({xmin, row.labelX1, row.labelX2});
        xmax = std::max({xmax, row.labelX1, row.labelX2});
        ymin = std::min({ymin, row.labelY1, row.labelY2});
        ymax = std::max({ymax, row.labelY1, row.labelY2});
    }
    // If all label points share one x or one y, the scale would divide by zero, so only the
    // background is drawn.
    if (xmax != xmin && ymax != ymin) {
        const SegmentScale scale(frame, xmin, xmax, ymin, ymax);
        painter.setFont(font());
        painter.setBrush(Qt::NoBrush);
        painter.setPen(palette().color(QPalette::Text));
        const int textHeight = painter.fontMetrics().height();
        for (std::size_t r = 0; r < fRows.size(); ++r) {
            const SegmentRow& row = fRows[r];
            const QPoint middle = scale.Pixel((row.labelX1 + row.labelX2) / 2, (row.labelY1 + row.labelY2) / 2);
            // The text box starts at the label middle and is vertically centred on it; rows are
            // numbered from 1.
            painter.drawText(QRect(middle.x(), middle.y() - textHeight / 2, frame.width(), textHeight),
                             Qt::AlignLeft | Qt::AlignTop, QString::number(r + 1));
        }
        // Segments are drawn after the numbers, so they lie over the text.
        for (const SegmentRow& row : fRows)
            painter.drawLine(scale.Pixel(row.x1, row.y1), scale.Pixel(row.x2, row.y2));
    }
    painter.restore();
}
