#include "plot_drawing.h"

#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "format_settings.h"
#include "general_format.h"
#include "graph_plot.h"
#include "layer_bands.h"
#include "legend_box.h"
#include "legend_fit.h"
#include "line_colors.h"
#include "mark_spacing.h"
#include "marker_shapes.h"
#include "marker_stamp.h"
#include "picture_room.h"
#include "picture_text.h"
#include "plot_fonts.h"
#include "plot_transform.h"
#include "plot_units_label.h"
#include "soil_brushes.h"
#include "text_boxes.h"
#include "text_fit.h"

namespace {

constexpr int NormalWeight = 400;
constexpr int BoldWeight = 700;

QColor ColorOf(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// A plot font as the painter's text hint asks for it: the raster engine smooths glyphs whatever
// that hint says, only the font's own strategy turns smoothing off. Glyphs in whole pixels are
// fitted to the pixel grid by the font's own instructions: an outline laid on the pixels unfitted
// loses what is thinner than a pixel, such as the decimal point of a small tick label.
QFont HintedFont(QFont font, const QPainter& painter)
{
    if (!painter.testRenderHint(QPainter::TextAntialiasing)) {
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    return font;
}

// The pixels Left .. Right - 1 and Top .. Bottom - 1 of a rectangle, for clipping and filling.
QRect PixelsOf(const TPixelRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// Whether the curve of a legend row is shown.
bool RowIsVisible(const TGraphPlot& plot, const TLegendRow& row)
{
    return row.Curve >= 0 && row.Curve < plot.LineCount() && plot.GetLines(row.Curve)->Visible;
}

// The texts of the legend rows whose curves are shown.
std::vector<QString> VisibleRowTexts(const TGraphPlot& plot, std::span<const TLegendRow> rows)
{
    std::vector<QString> texts;
    for (const TLegendRow& row : rows)
        if (RowIsVisible(plot, row))
            texts.push_back(QString::fromStdString(row.Text));
    return texts;
}

// The widest of texts and the height of a line in font on device.
TLegendText MeasureTexts(const std::vector<QString>& texts, const QFont& font, QPaintDevice* device)
{
    const QFontMetrics metrics(font, device);
    TLegendText measures{0, metrics.height()};
    for (const QString& text : texts)
        measures.WidestText = std::max(measures.WidestText, metrics.horizontalAdvance(text));
    return measures;
}

// An axis caption with the unit label of its units string, when it has one.
QString AxisCaption(const std::string& caption, const std::string& units, int unitSystem)
{
    std::string text = caption;
    if (!units.empty())
        text += " (" + PlotUnitsLabel(units, unitSystem) + ")";
    return QString::fromStdString(text);
}

class PlotPainter {
public:
    PlotPainter(QPainter& painter, const TGraphPlot& plot, const TPlotPass& pass)
        : painter_(painter),
          plot_(plot),
          pass_(pass),
          area_(pass.DrawWindow),
          px_(area_.PixelsPerInch.x),
          py_(area_.PixelsPerInch.y),
          h_(area_.TextHeight),
          smallest_(LegibleFontHeight(py_)),
          penWidth_((static_cast<int>(std::nearbyint(px_ / 300.0)) + 1) * plot.WidthLine),
          normal_(HintedFont(PlotFont(h_, NormalWeight), painter)),
          bold_(HintedFont(PlotFont(h_, BoldWeight), painter)),
          picture_(area_.Bounds),
          inside_{picture_.Left + 1, picture_.Top + 1, picture_.Right - 1, picture_.Bottom - 1},
          raster_(RasterTarget(painter))
    {
    }

    void DrawPlot()
    {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.fillRect(PixelsOf(area_.Bounds), Qt::white);
        const TPixelRect& bounds = area_.Bounds;
        if (!BoundsHoldPicture(area_)) {
            painter_.restore();
            return;
        }
        if (plot_.ShowThree) {
            DrawCaptions3();
            DrawAxesOf(area_.GraphArea1, pass_.LogicBounds, 4);
            DrawAxesOf(area_.GraphArea2, pass_.LogicBounds2, 4);
            DrawAxesOf(area_.GraphArea3, pass_.LogicBounds3, 4);
        } else {
            DrawCaptions();
            DrawAxesOf(area_.GraphArea, pass_.LogicBounds, 6);
        }
        painter_.setClipRect(PixelsOf(bounds));
        if (plot_.ShowThree)
            DrawCurves3();
        else
            DrawCurves();
        if (area_.PrintLegend)
            DrawLegendBox();
        if (plot_.ShowLayers)
            DrawLayers();
        if (plot_.ShowThree) {
            DrawFrame(area_.GraphArea1);
            DrawFrame(area_.GraphArea2);
            DrawFrame(area_.GraphArea3);
        } else {
            DrawFrame(area_.GraphArea);
        }
        painter_.restore();
    }

private:
    // Text with its top left corner at (x, y); turned by 90 degrees it reads upward and that
    // corner becomes its bottom left one.
    void DrawText(const QString& text, int x, int y, bool upward)
    {
        const int ascent = painter_.fontMetrics().ascent();
        if (!upward) {
            painter_.drawText(x, y + ascent, text);
            return;
        }
        painter_.save();
        painter_.translate(x, y);
        painter_.rotate(-90);
        painter_.drawText(0, ascent, text);
        painter_.restore();
    }

    // The box of the ink of text in the current font drawn as DrawText draws it.
    TPixelRect InkBox(const QString& text, int x, int y, bool upward) const
    {
        const QFontMetrics metrics = painter_.fontMetrics();
        const QRect ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
        if (!upward)
            return {x + ink.left(), y + ink.top(), x + ink.left() + ink.width(), y + ink.top() + ink.height()};
        // Turned upward, the text's x runs up from y and its y runs right from x.
        return {x + ink.top(), y - ink.left() - ink.width(), x + ink.top() + ink.height(), y - ink.left()};
    }

    // Text drawn and its ink remembered, so that no later text is drawn over it.
    void DrawPlacedText(const QString& text, int x, int y, bool upward)
    {
        DrawText(text, x, y, upward);
        if (!text.isEmpty())
            texts_.push_back(InkBox(text, x, y, upward));
    }

    // A tick label whose top left corner (bottom left, read upward) wants to be at (x, y), drawn
    // there when it meets no text drawn before, else moved along its axis by no more than half its
    // length, so that it still reaches its tick, just clear of them; left out where that does not
    // clear it.
    void DrawTickLabel(const QString& label, int x, int y, bool upward)
    {
        const TPixelRect wanted = InkBox(label, x, y, upward);
        const int length = painter_.fontMetrics().horizontalAdvance(label);
        const TAxis axis = upward ? TAxis::Y : TAxis::X;
        const std::optional<TPixelRect> placed = ClearPlace(wanted, texts_, axis, length / 2, inside_);
        if (!placed)
            return;
        DrawPlacedText(label, x + placed->Left - wanted.Left, y + placed->Top - wanted.Top, upward);
    }

    bool TitleOnTop() const { return !plot_.UserCaption.empty() && plot_.UserCaptionOnTop; }
    bool TitleBelow() const { return !plot_.UserCaption.empty() && !plot_.UserCaptionOnTop; }

    QFont PlotFontOf(int height, int weight) const { return HintedFont(PlotFont(height, weight), painter_); }

    // Pixels from the start of text to the far edge of its ink or of its advance, whichever is
    // further: a serif or a bold stroke may stand out over the advance.
    int TextExtent(const QFont& font, const QString& text) const
    {
        const QFontMetrics metrics(font, painter_.device());
        const QRect ink = metrics.boundingRect(text);
        return std::max(metrics.horizontalAdvance(text), ink.right() + 1) - std::min(0, ink.left());
    }

    // The plot's bold font, or a smaller one where text is longer than room: a caption or title
    // is set smaller rather than cut at the picture's edge, but not below the smallest legible
    // type.
    QFont FittedBold(const QString& text, int room) const
    {
        const auto widthAt = [&](int size) { return TextExtent(PlotFontOf(size, BoldWeight), text); };
        const int height = FittedFontHeight(h_, smallest_, room, widthAt);
        return height == h_ ? bold_ : PlotFontOf(height, BoldWeight);
    }

    // Text in the current font, or, where even the smallest legible type is wider than room, as
    // much of it as room holds followed by "…".
    QString Shortened(const QString& text, int room) const
    {
        const QFont font = painter_.font();
        if (TextExtent(font, text) <= room)
            return text;
        const QFontMetrics metrics(font, painter_.device());
        QString shortened;
        for (int width = std::max(room, 0); width >= 0; --width) {
            shortened = metrics.elidedText(text, Qt::ElideRight, width);
            if (TextExtent(font, shortened) <= room)
                break;
        }
        return shortened;
    }

    // The room of a text centred between first and end, a pixel of paper kept at either edge of
    // the picture.
    int CentredTextRoom(int first, int end) const
    {
        return CentredRoom((first + end) / 2, picture_.Left + 1, picture_.Right - 1);
    }

    // Bold text centred on the width of first .. end and no wider than room, its top at edge, or
    // with fromBottom its bottom: set smaller, it keeps the edge that the full size has.
    void DrawCentredLine(const QString& text, int first, int end, int room, int edge, bool fromBottom)
    {
        painter_.setFont(FittedBold(text, room));
        const QString shown = Shortened(text, room);
        const QFontMetrics metrics = painter_.fontMetrics();
        const int top = InkKeptInside(shown, fromBottom ? edge - metrics.height() : edge, picture_.Top, picture_.Bottom);
        DrawPlacedText(shown, (first + end - metrics.horizontalAdvance(shown)) / 2, top, false);
        painter_.setFont(bold_);
    }

    // The top of a line of text in the current font, moved from top as far as needed to keep its
    // ink a pixel of paper inside the picture's edges first .. end - 1 across the line: a comma
    // or a parenthesis reaches below the font's descent and would be cut at the picture's edge.
    int InkKeptInside(const QString& text, int top, int first, int end) const
    {
        const QFontMetrics metrics = painter_.fontMetrics();
        const QRect ink = metrics.tightBoundingRect(text);
        const int inkTop = metrics.ascent() + ink.top();
        const int inkHeight = ink.height();
        return KeptWithin(top + inkTop, inkHeight, first + 1, end - 1) - inkTop;
    }

    void DrawTitle()
    {
        if (plot_.UserCaption.empty())
            return;
        const TPixelRect& bounds = area_.Bounds;
        DrawCentredLine(QString::fromStdString(plot_.UserCaption), bounds.Left, bounds.Right,
                        CentredTextRoom(bounds.Left, bounds.Right), plot_.UserCaptionOnTop ? bounds.Top : bounds.Bottom,
                        !plot_.UserCaptionOnTop);
    }

    // A text fitted to its room, ready to be drawn: its font, its top left corner (bottom left,
    // read upward) and the box of its ink there.
    struct TFittedText {
        QString Text;
        QFont Font;
        int X = 0;
        int Y = 0;
        TPixelRect Ink;
    };

    // The y caption, upward, centred on the height of Bounds (or of the graph in a saved bitmap
    // of the three-graph layout). Where it would meet the title or the x caption reaching into
    // its column, it keeps between their lines.
    void DrawYCaption(const QString& caption, int x, bool centreOnGraph)
    {
        const TPixelRect& graph = area_.GraphArea;
        // Centred on the graph, the caption starts half a text height below its middle and reads
        // up from there.
        const int start = (graph.Top + graph.Bottom + QFontMetrics(bold_, painter_.device()).height()) / 2;
        const int centre = centreOnGraph ? start - 1 : (area_.Bounds.Top + area_.Bounds.Bottom) / 2;
        const auto roomBeside = [&](const std::vector<TPixelRect>& placed, const TPixelRect& column) {
            const TSpan span = FreeSpan(TAxis::Y, centre, picture_.Top + 1, picture_.Bottom - 1, column, placed);
            return centreOnGraph ? start - span.First : CentredRoom(centre, span.First, span.End);
        };
        TFittedText fitted = FittedYCaption(caption, x, roomBeside({}, {}), centreOnGraph);
        if (std::any_of(texts_.begin(), texts_.end(),
                        [&](const TPixelRect& box) { return TextBoxesMeet(fitted.Ink, box); }))
            fitted = FittedYCaption(caption, x, roomBeside(texts_, fitted.Ink), centreOnGraph);
        painter_.setFont(fitted.Font);
        DrawPlacedText(fitted.Text, fitted.X, fitted.Y, true);
        painter_.setFont(bold_);
    }

    // The y caption set in the largest type that fits room, shortened where even the smallest
    // legible type does not, its top edge at x.
    TFittedText FittedYCaption(const QString& caption, int x, int room, bool centreOnGraph)
    {
        TFittedText fitted;
        fitted.Font = FittedBold(caption, room);
        painter_.setFont(fitted.Font);
        const QFontMetrics metrics = painter_.fontMetrics();
        fitted.Text = Shortened(caption, room);
        const int width = metrics.horizontalAdvance(fitted.Text);
        fitted.Y = centreOnGraph ? (area_.GraphArea.Top + area_.GraphArea.Bottom + metrics.height()) / 2
                                 : (area_.Bounds.Top + area_.Bounds.Bottom + width) / 2;
        // Turned upward, the line's top is its left edge.
        fitted.X = InkKeptInside(fitted.Text, x, picture_.Left, picture_.Right);
        fitted.Ink = InkBox(fitted.Text, fitted.X, fitted.Y, true);
        return fitted;
    }

    void DrawCaptions()
    {
        painter_.setFont(bold_);
        painter_.setPen(Qt::black);
        const TPixelRect& bounds = area_.Bounds;
        const QString xCaption = AxisCaption(plot_.XCaption, plot_.XUnits, plot_.Units());
        const int titleRoom = h_ / 8 + h_;
        const int edge = plot_.XOnTop ? bounds.Top + (TitleOnTop() ? titleRoom : 0)
                                      : bounds.Bottom - (TitleBelow() ? titleRoom : 0);
        DrawCentredLine(xCaption, bounds.Left, bounds.Right, CentredTextRoom(bounds.Left, bounds.Right), edge,
                        !plot_.XOnTop);
        DrawTitle();
        DrawYCaption(AxisCaption(plot_.YCaption, plot_.YUnits, plot_.Units()), bounds.Left, false);
    }

    void DrawCaptions3()
    {
        painter_.setFont(bold_);
        painter_.setPen(Qt::black);
        DrawTitle();
        const TPixelRect& bounds = area_.Bounds;
        const TPixelRect* areas[] = {&area_.GraphArea1, &area_.GraphArea2, &area_.GraphArea3};
        const QString xCaptions[] = {AxisCaption(plot_.XCaption, plot_.XUnits, plot_.Units()),
                                     AxisCaption(plot_.XCaption2, plot_.XUnits2, plot_.Units()),
                                     AxisCaption(plot_.XCaption3, plot_.XUnits3, plot_.Units())};
        const QString yCaptions[] = {AxisCaption(plot_.YCaption, plot_.YUnits, plot_.Units()),
                                     AxisCaption(plot_.YCaption2, plot_.YUnits2, plot_.Units()),
                                     AxisCaption(plot_.YCaption3, plot_.YUnits3, plot_.Units())};
        const int edge = plot_.XOnTop ? bounds.Top + py_ / 16 + (TitleOnTop() ? py_ / 4 : 0)
                                      : bounds.Bottom - py_ / 16 - (TitleBelow() ? py_ / 4 : 0);
        // Each x caption keeps to its graph and half the gaps beside it.
        for (int k = 0; k < 3; ++k) {
            const int first = k == 0 ? picture_.Left + 1 : (areas[k - 1]->Right + areas[k]->Left) / 2 + 1;
            const int end = k == 2 ? picture_.Right - 1 : (areas[k]->Right + areas[k + 1]->Left) / 2;
            const int room = CentredRoom((areas[k]->Left + areas[k]->Right) / 2, first, end);
            DrawCentredLine(xCaptions[k], areas[k]->Left, areas[k]->Right, room, edge, !plot_.XOnTop);
        }
        for (int k = 0; k < 3; ++k)
            DrawYCaption(yCaptions[k], areas[k]->Left - px_ / 8 - 2 * h_, area_.MessedUp);
    }

    // Grid, ticks and tick labels of one graph, when it has room for them.
    void DrawAxesOf(const TPixelRect& graph, const TFloatRect& bounds, int textHeightsPerStep)
    {
        const std::optional<TMarkSpacing> spacing = GetMarkSpacing(graph, bounds, textHeightsPerStep * h_, plot_.Yreversed);
        if (spacing)
            DrawAxes(graph, bounds, *spacing);
    }

    void DrawAxes(const TPixelRect& graph, const TFloatRect& bounds, const TMarkSpacing& spacing)
    {
        const TGraphTransform toPixels(graph, bounds, plot_.XOnTop);
        const QPen tickPen(Qt::black, 1);
        const QPen gridPen(Qt::black, 1, Qt::DotLine);
        painter_.setFont(normal_);
        const QFontMetrics metrics = painter_.fontMetrics();
        const char separator = DecimalSeparator();

        if (spacing.Start.x != spacing.Finish.x) {
            for (long long i = spacing.Start.x; i <= spacing.Finish.x; ++i) {
                const long double value = i * spacing.MarkSpacing.x;
                const int x = toPixels(value, bounds.Top).x;
                if (x < graph.Left || x > graph.Right)
                    continue;
                if (i % 5 == 0) {
                    painter_.setPen(gridPen);
                    painter_.drawLine(x, graph.Top, x, graph.Bottom);
                    painter_.setPen(tickPen);
                    const QString label = QString::fromStdString(FormatGeneralPlot(value, 4, 2, separator));
                    const int top = plot_.XOnTop ? graph.Top - metrics.height() - py_ / 32 : graph.Bottom + py_ / 16;
                    const int width = metrics.horizontalAdvance(label);
                    // The labels of the last ticks are centred on them unless that cuts them at
                    // the picture's edge: then they stand just inside it.
                    DrawTickLabel(label, KeptWithin(x - width / 2, width, picture_.Left + 1, picture_.Right - 1), top,
                                  false);
                }
                painter_.setPen(tickPen);
                const int tick = py_ / 16;
                if (plot_.XOnTop)
                    painter_.drawLine(x, graph.Top, x, graph.Top + tick - 1);
                else
                    painter_.drawLine(x, graph.Bottom, x, graph.Bottom - tick + 1);
            }
        }

        if (spacing.Start.y != spacing.Finish.y) {
            for (long long i = spacing.Start.y; i <= spacing.Finish.y; ++i) {
                const long double value = i * spacing.MarkSpacing.y;
                const int y = toPixels(bounds.Left, value).y;
                if (y < graph.Top || y > graph.Bottom)
                    continue;
                if (i % 5 == 0) {
                    painter_.setPen(gridPen);
                    painter_.drawLine(graph.Left, y, graph.Right, y);
                    painter_.setPen(tickPen);
                    const QString label = QString::fromStdString(FormatGeneralPlot(value, 4, 2, separator));
                    const int width = metrics.horizontalAdvance(label);
                    // Read upward, the label ends half its width above the tick.
                    const int top = KeptWithin(y + width / 2 - width, width, picture_.Top + 1, picture_.Bottom - 1);
                    DrawTickLabel(label, graph.Left - metrics.height() - px_ / 32, top + width, true);
                }
                painter_.setPen(tickPen);
                painter_.drawLine(graph.Left, y, graph.Left + px_ / 16 - 1, y);
            }
        }
    }

    TLine* CurveOf(int graph, int index) const
    {
        switch (graph) {
        case 2: return plot_.GetLines2(index);
        case 3: return plot_.GetLines3(index);
        default: return plot_.GetLines(index);
        }
    }

    int CurveCountOf(int graph) const
    {
        switch (graph) {
        case 2: return plot_.LineCount2();
        case 3: return plot_.LineCount3();
        default: return plot_.LineCount();
        }
    }

    // The curves of one graph, each walked by its own length. Colours follow the legend's rows:
    // every active curve takes the next colour, a hidden one too, so that the curves after it
    // keep theirs. Curves of graphs 2 and 3 take their flags from graph 1's curve of the same
    // index; one without such a curve is not drawn.
    void DrawGraphCurves(int graph, const TPixelRect& rect, const TFloatRect& bounds)
    {
        const int curves = CurveCountOf(graph);
        if (curves == 0 || CurveOf(graph, 0)->Count() < 1)
            return;
        painter_.setClipRect(PixelsOf(rect));
        const TGraphTransform toPixels(rect, bounds, plot_.XOnTop);
        int colorSlot = 0;
        for (int i = 0; i < curves && i < plot_.LineCount(); ++i) {
            const TLine* flags = plot_.GetLines(i);
            if (!flags->Active)
                continue;
            if (flags->Visible)
                DrawCurve(*CurveOf(graph, i), i, toPixels, ColorOf(LineColor(colorSlot)), PixelsOf(rect));
            ++colorSlot;
        }
        painter_.setClipRect(PixelsOf(area_.Bounds));
    }

    void DrawCurve(const TLine& curve, int index, const TGraphTransform& toPixels, const QColor& color,
                   const QRect& clip)
    {
        const std::vector<TFloatPoint>& points = curve.Points();
        if (points.empty())
            return;
        const QPen pen(color, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter_.setPen(pen);
        polygon_.resize(static_cast<qsizetype>(points.size()));
        for (std::size_t j = 0; j < points.size(); ++j) {
            const TPixelPoint pixel = toPixels(points[j]);
            polygon_[static_cast<qsizetype>(j)] = QPoint(pixel.x, pixel.y);
        }
        painter_.drawPolyline(polygon_);
        // A lone point has no line to show it: its marker does, even with markers off.
        const bool lonePoint = polygon_.size() == 1;
        if (plot_.Markers <= 0 && !lonePoint)
            return;
        const int step = lonePoint ? 1 : plot_.Markers;
        const std::vector<TPixelPoint> outline = MarkerOutline(index, area_.PixelsPerInch);
        if (raster_ != nullptr) {
            StampOf(index, outline, pen).Apply(*raster_, polygon_, step, color.rgb(), clip);
            return;
        }
        markerLines_.clear();
        for (qsizetype j = 0; j < polygon_.size(); j += step)
            AddMarker(polygon_[j], outline);
        painter_.drawLines(markerLines_);
    }

    // The stamp of a marker shape; the ten shapes are made once per pass (their pen differs
    // between curves only in colour).
    const TMarkerStamp& StampOf(int index, const std::vector<TPixelPoint>& outline, const QPen& pen)
    {
        std::optional<TMarkerStamp>& stamp = stamps_[static_cast<std::size_t>(index % 10)];
        if (!stamp)
            stamp.emplace(outline, pen);
        return *stamp;
    }

    void AddMarker(const QPoint& centre, const std::vector<TPixelPoint>& outline)
    {
        for (std::size_t k = 1; k < outline.size(); ++k)
            markerLines_.append(QLine(centre.x() + outline[k - 1].x, centre.y() + outline[k - 1].y,
                                      centre.x() + outline[k].x, centre.y() + outline[k].y));
    }

    void DrawMarker(const QPoint& centre, int index)
    {
        markerLines_.clear();
        AddMarker(centre, MarkerOutline(index, area_.PixelsPerInch));
        painter_.drawLines(markerLines_);
    }

    void DrawCurves() { DrawGraphCurves(1, area_.GraphArea, pass_.LogicBounds); }

    void DrawCurves3()
    {
        DrawGraphCurves(1, area_.GraphArea1, pass_.LogicBounds);
        DrawGraphCurves(2, area_.GraphArea2, pass_.LogicBounds2);
        DrawGraphCurves(3, area_.GraphArea3, pass_.LogicBounds3);
    }

    // The legend as a box in the picture: the visible curves' rows, each with its curve's marker
    // and its name in the row's colour, in as many columns and as small a type as the plotting
    // rectangle needs to hold them all. Where not even the smallest legible type holds them, the
    // box shows the rows it holds and ends in a row "…" for the others.
    void DrawLegendBox()
    {
        const std::vector<QString> texts = VisibleRowTexts(plot_, pass_.LegendRows);
        const int rows = static_cast<int>(texts.size());
        const auto measure = [&](int fontHeight) {
            return MeasureTexts(texts, fontHeight == h_ ? normal_ : PlotFontOf(fontHeight, NormalWeight),
                                painter_.device());
        };
        const TLegendFit fit = FitLegend(area_, rows, h_, measure);
        if (fit.Rows < 1 && rows > 0)
            return;
        painter_.setFont(fit.FontHeight == h_ ? normal_ : PlotFontOf(fit.FontHeight, NormalWeight));
        const QFontMetrics metrics = painter_.fontMetrics();
        const TLegendBox legend = LegendBoxLayout(area_, pass_.LegendPosition, pass_.WindowSize, fit.Text.WidestText,
                                                  fit.Text.TextHeight, fit.Rows, fit.Columns);
        const QPen outlinePen(Qt::black, penWidth_);
        painter_.setPen(outlinePen);
        painter_.setBrush(Qt::white);
        painter_.drawRect(legend.Box.Left, legend.Box.Top, legend.Box.Right - legend.Box.Left - 1,
                          legend.Box.Bottom - legend.Box.Top - 1);
        const int shownCurves = fit.Rows < rows ? fit.Rows - 1 : fit.Rows;
        int shown = 0;
        for (std::size_t r = 0; r < pass_.LegendRows.size() && shown < shownCurves; ++r) {
            const TLegendRow& row = pass_.LegendRows[r];
            if (!RowIsVisible(plot_, row))
                continue;
            const int x = legend.FirstRow.x + shown / legend.RowsPerColumn * legend.ColumnStep;
            const int y = legend.FirstRow.y + shown % legend.RowsPerColumn * legend.RowStep;
            painter_.setPen(outlinePen);
            DrawMarker(QPoint(x, y + metrics.height() / 2), row.Curve);
            painter_.setPen(ColorOf(LineColor(static_cast<int>(r))));
            const QString text = QString::fromStdString(row.Text);
            DrawText(metrics.horizontalAdvance(text) <= fit.Text.WidestText
                         ? text
                         : metrics.elidedText(text, Qt::ElideRight, fit.Text.WidestText),
                     x + px_ / 16, y, false);
            ++shown;
        }
        if (shownCurves < rows) {
            const int x = legend.FirstRow.x + shown / legend.RowsPerColumn * legend.ColumnStep;
            const int y = legend.FirstRow.y + shown % legend.RowsPerColumn * legend.RowStep;
            painter_.setPen(Qt::black);
            DrawText(QStringLiteral("…"), x + px_ / 16, y, false);
        }
        painter_.setPen(Qt::black);
    }

    void DrawLayers()
    {
        painter_.setClipRect(PixelsOf(area_.LayersArea));
        const std::vector<TLayerBand> bands =
            LayerBands(plot_, area_, TGraphTransform(area_.GraphArea, pass_.LogicBounds, plot_.XOnTop));
        const bool printing = area_.PrintLegend && !area_.MessedUp;
        const QFont nameFont = HintedFont(SelectPlotFont(pass_.BaseFontHeight, NormalWeight, 10), painter_);
        painter_.setBackgroundMode(Qt::OpaqueMode);
        painter_.setBackground(Qt::white);
        for (const TLayerBand& band : bands) {
            const int left = std::min(band.Rect.Left, band.Rect.Right);
            const int right = std::max(band.Rect.Left, band.Rect.Right);
            const int top = std::min(band.Rect.Top, band.Rect.Bottom);
            const int bottom = std::max(band.Rect.Top, band.Rect.Bottom);
            if (right - left < 1 || bottom - top < 1)
                continue;
            painter_.setPen(QPen(Qt::black, penWidth_));
            painter_.setBrush(band.Wall ? QBrush(QColor(128, 128, 128)) : SoilLayerBrush(band.Pattern, printing));
            painter_.drawRect(left, top, right - left - 1, bottom - top - 1);
            if (band.Name.empty())
                continue;
            painter_.setFont(nameFont);
            const QFontMetrics metrics = painter_.fontMetrics();
            const QString name = QString::fromStdString(band.Name);
            const int width = metrics.horizontalAdvance(name);
            const TPixelRect& strip = area_.LayersArea;
            const QRect textRect(strip.Left + (strip.Right - strip.Left - width) / 2,
                                 band.Rect.Top + (band.NameBottom - band.Rect.Top - metrics.height()) / 2, width,
                                 metrics.height());
            painter_.fillRect(textRect, Qt::white);
            painter_.setPen(Qt::black);
            DrawText(name, textRect.left(), textRect.top(), false);
        }
        painter_.setBackgroundMode(Qt::TransparentMode);
        painter_.setPen(Qt::black);
        painter_.setBrush(Qt::white);
        painter_.setClipRect(PixelsOf(area_.Bounds));
    }

    // The frame covers the rectangle's edge rows and columns, Right and Bottom included. It is
    // not clipped: on a printed page the graph reaches the right and bottom edges of Bounds, and
    // the frame's last column and row lie just beyond them.
    void DrawFrame(const TPixelRect& rect)
    {
        painter_.setClipping(false);
        painter_.setPen(QPen(Qt::black, 1));
        painter_.setBrush(Qt::NoBrush);
        const QPoint corners[] = {{rect.Left, rect.Top}, {rect.Right, rect.Top}, {rect.Right, rect.Bottom},
                                  {rect.Left, rect.Bottom}};
        painter_.drawPolygon(corners, 4);
    }

    QPainter& painter_;
    const TGraphPlot& plot_;
    const TPlotPass& pass_;
    const TDrawArea& area_;
    const int px_;
    const int py_;
    const int h_;
    const int smallest_;  // the smallest legible font height
    const int penWidth_;
    const QFont normal_;
    const QFont bold_;
    const TPixelRect picture_;  // the edges no text may cross: Bounds
    const TPixelRect inside_;   // where a text's ink may lie: a pixel of paper inside picture_
    // The ink of every caption, title and tick label drawn so far.
    std::vector<TPixelRect> texts_;
    // The image drawn on, when markers can be written into its pixels.
    QImage* const raster_;
    std::array<std::optional<TMarkerStamp>, 10> stamps_;
    QPolygon polygon_;
    QList<QLine> markerLines_;
};

}  // namespace

void DrawPlot(QPainter& painter, const TGraphPlot& plot, const TPlotPass& pass)
{
    PlotPainter(painter, plot, pass).DrawPlot();
}

TDrawArea FittedPictureLayout(const QPainter& painter, const TGraphPlot& plot, const TPlotPass& pass, int h,
                              const std::function<TDrawArea(int height)>& layoutAt)
{
    const int smallest = LegibleFontHeight(layoutAt(h).PixelsPerInch.y);
    const std::vector<QString> texts = VisibleRowTexts(plot, pass.LegendRows);
    const int rows = static_cast<int>(texts.size());
    // The legend at its smallest type: a legend that even the largest plotting rectangle cannot
    // hold is cut anyway, and sets no text smaller.
    const TLegendText legend =
        MeasureTexts(texts, HintedFont(PlotFont(smallest, NormalWeight), painter), painter.device());
    const auto legendFits = [&](const TDrawArea& area) { return rows == 0 || LegendFits(area, rows, legend); };
    const bool legendCounts = legendFits(layoutAt(smallest));
    const auto holds = [&](int height) {
        const TDrawArea area = layoutAt(height);
        return GraphsHoldHalf(area, plot.ShowThree) && (!legendCounts || legendFits(area));
    };
    return layoutAt(PictureTextHeight(h, smallest, holds));
}
