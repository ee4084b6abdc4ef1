/*
 * Lays out and paints the chart from the content last given to setContent. paintChart sizes the
 * margins from the font and the label texts, which gives the plot rectangle. Two AxisScale objects
 * then map values into it, and the grid, axes with ticks and labels, titles, series and legend are
 * painted in that order, each over the one before. paintEvent paints into the whole widget, but
 * paintChart takes any painter and frame and leaves the painter's state as it found it.
 */
#include "preview_chart.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

const QColor PreviewChart::Series1Color(255, 0, 0);
const QColor PreviewChart::Series2Color(0, 128, 0);

namespace {

constexpr int LineWidth = 2;
// Half the width of a point mark.
constexpr int PointRadius = 2;
constexpr int TickLength = 4;
constexpr int Gap = 4;

// Maps values of an axis onto pixels, inverted axes running from the other end.
class AxisScale {
public:
    // A range whose maximum does not exceed its minimum gets a span of 1, so Pixel never divides
    // by zero; inverting swaps the pixel ends, not the values.
    AxisScale(const ChartAxis& axis, double start, double end)
        : fMinimum(static_cast<double>(axis.range.minimum)),
          fSpan(axis.range.maximum > axis.range.minimum ? static_cast<double>(axis.range.maximum - axis.range.minimum)
                                                        : 1.0),
          fStart(axis.inverted ? end : start),
          fEnd(axis.inverted ? start : end)
    {
    }

    // Linear interpolation: for a range 0 to 10 over pixels 50 to 250, value 5 gives 50 + 5/10 ×
    // 200 = 150; inverted, value 2 gives 250 + 0.2 × (−200) = 210.
    double Pixel(long double value) const
    {
        return fStart + (static_cast<double>(value) - fMinimum) / fSpan * (fEnd - fStart);
    }

private:
    double fMinimum;
    double fSpan;
    double fStart;
    double fEnd;
};

struct AxisLabel {
    long double value;
    QString text;
};

std::vector<AxisLabel> Labels(const ChartAxis& axis, int maxLabels, char decimalSeparator,
                              const std::string& thousandsSeparator)
{
    std::vector<AxisLabel> labels;
    for (long double value : AxisLabelValues(axis.range, maxLabels, axis.integerLabels))
        labels.push_back(
            {value, QString::fromStdString(FormatAxisLabel(value, axis.format, decimalSeparator, thousandsSeparator))});
    return labels;
}

int WidestLabel(const std::vector<AxisLabel>& labels, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const AxisLabel& label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label.text));
    return widest;
}

void DrawPointMark(QPainter& painter, QPointF centre, bool diamond)
{
    if (diamond) {
        const QPointF corners[4] = {centre + QPointF(0, -PointRadius), centre + QPointF(PointRadius, 0),
                                    centre + QPointF(0, PointRadius), centre + QPointF(-PointRadius, 0)};
        painter.drawPolygon(corners, 4);
    } else {
        painter.drawRect(QRectF(centre - QPointF(PointRadius, PointRadius), QSizeF(2 * PointRadius, 2 * PointRadius)));
    }
}

void DrawSeries(QPainter& painter, const ChartSeries& series, const QColor& color, bool diamonds,
                const AxisScale& horizontal, const AxisScale& vertical)
{
    if (series.points.empty())
        return;
    std::vector<QPointF> pixels;
    pixels.reserve(series.points.size());
    for (const ChartPoint& point : series.points)
        pixels.emplace_back(horizontal.Pixel(point.x), vertical.Pixel(point.y));
    painter.setPen(QPen(color, LineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
    // The line is drawn first, so that the marks, outlined in black and filled with the series
    // colour, lie over it.
    if (!series.pointsVisible)
        return;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(color);
    for (const QPointF& pixel : pixels)
        DrawPointMark(painter, pixel, diamonds);
}

// Draws a title along an axis, on the line from top to top + height, between low and high:
// centred on the axis's centre where it fits there, else moved along as little as needed to stay
// between low and high, and in a smaller type where even that is too short.
void DrawAxisTitle(QPainter& painter, const QString& title, int centre, int low, int high, int top, int height)
{
    painter.save();
    QFont font = painter.font();
    const int room = high - low;
    auto length = [&] { return QFontMetricsF(font, painter.device()).horizontalAdvance(title); };
    // Each pass scales the font by the share of the room the title takes, less 5%, but never by
    // less than half, until the title fits or the size reaches 1 point: for room 100 and length
    // 150, a 10-point font becomes about 6.3 points.
    while (length() > room && font.pointSizeF() > 1)
        font.setPointSizeF(font.pointSizeF() * std::max(0.5, 0.95 * room / length()));
    painter.setFont(font);
    const int width = static_cast<int>(std::ceil(length()));
    // std::max keeps the upper bound no lower than low, so a title wider than the room starts at
    // low; for centre 200, width 80, low 50 and high 220, 160 is clamped to 140.
    const int start = std::clamp(centre - width / 2, low, std::max(low, high - width));
    painter.drawText(QRect(start, top, width, height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, title);
    painter.restore();
}

// Reads content.series2, so it is called only when a second series exists; each of the two rows
// holds a coloured sample line and that series' title.
void DrawLegend(QPainter& painter, const PreviewChartContent& content, const QRect& plot)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const QString titles[2] = {QString::fromStdString(content.series1.title),
                               QString::fromStdString(content.series2->title)};
    const QColor colors[2] = {PreviewChart::Series1Color, PreviewChart::Series2Color};
    // The sample line is one and a half text heights long, and each row is a text height plus Gap
    // tall.
    const int sample = 3 * metrics.height() / 2;
    const int width = Gap + sample + Gap + std::max(metrics.horizontalAdvance(titles[0]),
                                                   metrics.horizontalAdvance(titles[1])) + Gap;
    const int entry = metrics.height() + Gap;
    // The legend lies over the plot without taking room from it.
    const QRect box(plot.right() - width - Gap, plot.top() + Gap, width, 2 * entry);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    for (int i = 0; i < 2; ++i) {
        const int top = box.top() + i * entry;
        if (i > 0)
            painter.drawLine(box.left(), top, box.right(), top);
        const int middle = top + entry / 2;
        painter.setPen(QPen(colors[i], LineWidth));
        painter.drawLine(box.left() + Gap, middle, box.left() + Gap + sample, middle);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawText(QRect(box.left() + 2 * Gap + sample, top, width, entry), Qt::AlignLeft | Qt::AlignVCenter,
                         titles[i]);
    }
}

}  // namespace

PreviewChart::PreviewChart(QWidget* parent) : QWidget(parent) {}

void PreviewChart::setContent(PreviewChartContent content)
{
    fContent = std::move(content);
    update();
}

void PreviewChart::setSeparators(char decimalSeparator, std::string thousandsSeparator)
{
    fDecimalSeparator = decimalSeparator;
    fThousandsSeparator = std::move(thousandsSeparator);
    update();
}

void PreviewChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintChart(painter, rect());
}

void PreviewChart::paintChart(QPainter& painter, const QRect& frame) const
{
    painter.save();
    // The clip keeps every drawing, the titles included, inside frame, and the fill clears what
    // was there before.
    painter.setClipRect(frame);
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(frame, palette().window());

    const QFontMetrics metrics = painter.fontMetrics();
    const int textHeight = metrics.height();
    const QString bottomTitle = QString::fromStdString(fContent.bottom.title);
    const QString leftTitle = QString::fromStdString(fContent.left.title);

    // Label counts from the room an axis gives, so that labels do not run into each other.
    const int leftLabelCount = std::max(2, (frame.height() - 3 * textHeight) / (2 * textHeight));
    const std::vector<AxisLabel> leftLabels = Labels(fContent.left, leftLabelCount, fDecimalSeparator, fThousandsSeparator);
    const int leftLabelWidth = WidestLabel(leftLabels, metrics);
    // From the frame's left edge: a gap, the title's column when there is a title, the widest left
    // label, a gap and the tick.
    const int left = frame.left() + Gap + (leftTitle.isEmpty() ? 0 : textHeight + Gap) + leftLabelWidth + Gap + TickLength;
    // Upwards from the frame's bottom: a gap, the title's row when there is one, a row of labels
    // and the tick.
    const int bottom = frame.bottom() - Gap - (bottomTitle.isEmpty() ? 0 : textHeight + Gap) - textHeight - TickLength;
    // Each bottom label is given the width of a sample label plus two gaps; 400 pixels at 80 a
    // label give 5 labels.
    const int bottomLabelRoom = metrics.horizontalAdvance(QStringLiteral("-0,000.000")) + 2 * Gap;
    const int bottomLabelCount = std::max(2, (frame.right() - left) / bottomLabelRoom);
    const std::vector<AxisLabel> bottomLabels =
        Labels(fContent.bottom, bottomLabelCount, fDecimalSeparator, fThousandsSeparator);
    // Bottom labels are centred on their values, so half of the widest one must fit right of the
    // plot.
    const int right = frame.right() - Gap - std::max(WidestLabel(bottomLabels, metrics) / 2, Gap);
    // Half a text height above leaves room for the top left label, which is centred on its value.
    const int top = frame.top() + Gap + textHeight / 2;
    // A frame too small for a plot gets only its background; the restore keeps the save above
    // paired.
    if (right <= left || bottom <= top) {
        painter.restore();
        return;
    }
    const QRect plot(QPoint(left, top), QPoint(right, bottom));
    const AxisScale horizontal(fContent.bottom, plot.left(), plot.right());
    // Its start is the plot's bottom, so larger values are drawn higher up.
    const AxisScale vertical(fContent.left, plot.bottom(), plot.top());

    // Grid lines and labels at the label values.
    painter.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
    for (const AxisLabel& label : leftLabels) {
        const int y = qRound(vertical.Pixel(label.value));
        painter.drawLine(plot.left(), y, plot.right(), y);
    }
    for (const AxisLabel& label : bottomLabels) {
        const int x = qRound(horizontal.Pixel(label.value));
        painter.drawLine(x, plot.top(), x, plot.bottom());
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (const AxisLabel& label : leftLabels) {
        const int y = qRound(vertical.Pixel(label.value));
        painter.drawLine(plot.left() - TickLength, y, plot.left(), y);
        painter.drawText(QRect(plot.left() - TickLength - Gap - leftLabelWidth, y - textHeight / 2, leftLabelWidth,
                               textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, label.text);
    }
    for (const AxisLabel& label : bottomLabels) {
        const int x = qRound(horizontal.Pixel(label.value));
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + TickLength);
        const int width = metrics.horizontalAdvance(label.text);
        painter.drawText(QRect(x - width / 2, plot.bottom() + TickLength, width, textHeight), Qt::AlignCenter,
                         label.text);
    }
    // The titles may reach beyond their axes, the bottom one right of the left one's column.
    const int leftTitleRight = frame.left() + Gap + (leftTitle.isEmpty() ? 0 : textHeight);
    if (!bottomTitle.isEmpty())
        DrawAxisTitle(painter, bottomTitle, plot.center().x(), leftTitleRight + Gap, frame.right() - Gap,
                      frame.bottom() - Gap - textHeight, textHeight);
    if (!leftTitle.isEmpty()) {
        painter.save();
        // Turned a quarter left, the chart's y runs along -x.
        painter.translate(frame.left() + Gap, 0);
        painter.rotate(-90);
        DrawAxisTitle(painter, leftTitle, -plot.center().y(), -(frame.bottom() - Gap), -(frame.top() + Gap), 0,
                      textHeight);
        painter.restore();
    }

    // The second series is drawn over the first, with square marks where the first has diamonds.
    DrawSeries(painter, fContent.series1, Series1Color, true, horizontal, vertical);
    if (fContent.series2)
        DrawSeries(painter, *fContent.series2, Series2Color, false, horizontal, vertical);
    if (fContent.legendVisible && fContent.series2)
        DrawLegend(painter, fContent, plot);
    painter.restore();
}
