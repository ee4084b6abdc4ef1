#include "plot_drawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "draw_layout.h"
#include "graph_plot.h"
#include "legend_box.h"
#include "legend_rows.h"
#include "line_colors.h"
#include "logic_bounds.h"
#include "mark_spacing.h"
#include "plot_bitmap_saving.h"
#include "plot_fonts.h"
#include "plot_transform.h"

namespace {

constexpr int BaseHeight = 14;  // the base font at 96 pixels per inch
const QColor White(Qt::white);
const QColor Black(Qt::black);

QColor SlotColor(int slot)
{
    return QColor::fromRgb(static_cast<QRgb>(LineColor(slot)));
}

// Curve i of graph 1 (or of graph 2 or 3) through the given points.
void SetCurve(TGraphPlot& plot, int i, const std::vector<TFloatPoint>& points, int graph = 1)
{
    const auto count = [&] { return graph == 1 ? plot.LineCount() : graph == 2 ? plot.LineCount2() : plot.LineCount3(); };
    if (count() <= i) {
        if (graph == 1)
            plot.SetLineCount(i + 1);
        else if (graph == 2)
            plot.SetLineCount2(i + 1);
        else
            plot.SetLineCount3(i + 1);
    }
    TLine* line = graph == 1 ? plot.GetLines(i) : graph == 2 ? plot.GetLines2(i) : plot.GetLines3(i);
    line->SetCount(static_cast<int>(points.size()));
    for (int j = 0; j < line->Count(); ++j)
        line->GetPoint(j) = points[static_cast<std::size_t>(j)];
}

// A screen pass at 96 pixels per inch with the ranges the window would compute.
TPlotPass ScreenPass(const TGraphPlot& plot, int width, int height)
{
    TPlotPass pass;
    pass.DrawWindow = ScreenLayout(plot, width, height, ScaledFontHeight(BaseHeight, plot.SizeFont), {96, 96});
    pass.LogicBounds = GetLogicBounds(plot, 1);
    pass.LogicBounds2 = GetLogicBounds(plot, 2);
    pass.LogicBounds3 = GetLogicBounds(plot, 3);
    pass.BaseFontHeight = BaseHeight;
    return pass;
}

// The picture on an image that starts in a colour the plot never uses.
QImage Render(const TGraphPlot& plot, const TPlotPass& pass, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    QPainter painter(&image);
    DrawPlot(painter, plot, pass);
    return image;
}

QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Whether a pixel within one pixel of p has the colour.
bool HasColorNear(const QImage& image, TPixelPoint p, const QColor& color)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(p.x + dx, p.y + dy) && At(image, p.x + dx, p.y + dy) == color)
                return true;
    return false;
}

TPixelPoint PixelOf(const TPlotPass& pass, const TGraphPlot& plot, long double x, long double y)
{
    return LogicToScreen(pass.DrawWindow.GraphArea, pass.LogicBounds, plot.XOnTop, x, y);
}

// Black pixels along a line of pixels strictly between two edges of the graph.
int BlackAlong(const QImage& image, bool vertical, int at, int from, int to)
{
    int count = 0;
    for (int k = from + 1; k < to; ++k)
        count += (vertical ? At(image, at, k) : At(image, k, at)) == Black;
    return count;
}

// A picture drawn with paper all round it: what would be cut at the picture's edge shows on the
// paper. Returns the ink (anything not white) outside the picture or on its outermost pixels.
int InkAtOrBeyondTheEdge(const TGraphPlot& plot, const TPlotPass& pass, QImage* picture = nullptr)
{
    constexpr int Paper = 100;
    const TPixelRect& bounds = pass.DrawWindow.Bounds;
    QImage image(bounds.Right + 2 * Paper, bounds.Bottom + 2 * Paper, QImage::Format_RGB32);
    image.fill(White);
    {
        QPainter painter(&image);
        painter.translate(Paper, Paper);
        DrawPlot(painter, plot, pass);
    }
    const QRect inside(Paper + 1, Paper + 1, bounds.Right - 2, bounds.Bottom - 2);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += !inside.contains(x, y) && At(image, x, y) != White ? 1 : 0;
    if (picture != nullptr)
        *picture = image.copy(Paper, Paper, bounds.Right, bounds.Bottom);
    return ink;
}

// The columns of rows top .. bottom - 1 that hold ink: from the first to the last.
int InkSpan(const QImage& image, int top, int bottom)
{
    int first = image.width();
    int last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) != White) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < first ? 0 : last - first + 1;
}

// A t-z plot saved at 6 by 4 inches and 72 pixels per inch.
TPlotPass SmallBitmapPass(const TGraphPlot& plot)
{
    TPlotPass pass = ScreenPass(plot, 432, 288);
    pass.BaseFontHeight = BaseFontHeight(72);
    pass.DrawWindow = BitmapLayout(plot, 432, 288, ScaledFontHeight(pass.BaseFontHeight, plot.SizeFont), {72, 72});
    return pass;
}

// A plot saved at width by height pixels and pixelsPerInch, as the save lays it out, with the
// legend rows of a window of 900 by 700 whose legend list stands in its lower right corner.
TPlotPass SavedPass(const TGraphPlot& plot, std::span<const TLegendRow> rows, int width, int height, int pixelsPerInch)
{
    TPlotPass pass = ScreenPass(plot, width, height);
    pass.LegendRows = rows;
    pass.LegendPosition = {780, 560};
    pass.WindowSize = {900, 700};
    QImage surface(width, height, QImage::Format_RGB32);
    return SavedPicturePass(QPainter(&surface), plot, pass, width, height, pixelsPerInch);
}

void TzPlot(TGraphPlot& plot)
{
    plot.XOnTop = false;
    plot.XCaption = "Displacement, z";
    plot.XUnits = "L";
    plot.YCaption = "Unit Load Transfer, t";
    plot.YUnits = "F/L^2";
    SetCurve(plot, 0, {{0, 0}, {0.08L, 1.2L}, {0.3L, 1.5L}});
}

constexpr char LongTitle[] =
    "Settlement of test pile 3 at the north abutment of the river bridge, t-z curves by depth below the pile head";

}  // namespace

TEST(PlotDrawing, FrameWhereTheLayoutSays)
{
    TGraphPlot plot;
    SetCurve(plot, 0, {{0, 0}, {8, 12.5L}});
    const TPlotPass pass = ScreenPass(plot, 800, 600);
    const TPixelRect& graph = pass.DrawWindow.GraphArea;
    ASSERT_EQ(graph, (TPixelRect{41, 41, 769, 569}));
    const QImage image = Render(plot, pass, 800, 600);
    // Sampled away from the curve's ends, which touch the frame at two corners.
    EXPECT_EQ(At(image, graph.Left, 300), Black);
    EXPECT_EQ(At(image, graph.Right, 300), Black);
    EXPECT_EQ(At(image, 600, graph.Top), Black);
    EXPECT_EQ(At(image, 200, graph.Bottom), Black);
    EXPECT_EQ(At(image, graph.Right + 1, 300), White);
    EXPECT_EQ(At(image, 200, graph.Bottom + 1), White);
    EXPECT_EQ(At(image, 0, 0), White);
    EXPECT_EQ(At(image, 799, 599), White);
}

// With the x axis on top, ticks point down into the graph from its top; otherwise up from its
// bottom. The tick of x = 4 (a major one, 0.2 apart) is sampled on its second pixel.
TEST(PlotDrawing, TicksPointIntoTheGraphFromTheAxisSide)
{
    for (const bool xOnTop : {true, false}) {
        TGraphPlot plot;
        plot.XOnTop = xOnTop;
        SetCurve(plot, 0, {{0, 0}, {8, 5}});
        const TPlotPass pass = ScreenPass(plot, 800, 600);
        const TPixelRect& graph = pass.DrawWindow.GraphArea;
        const int x = PixelOf(pass, plot, 4.2L, 0).x;  // a minor tick: no grid line through it
        const QImage image = Render(plot, pass, 800, 600);
        const int inside = xOnTop ? graph.Top + 3 : graph.Bottom - 3;
        const int outside = xOnTop ? graph.Bottom - 3 : graph.Top + 3;
        EXPECT_EQ(At(image, x, inside), Black) << xOnTop;
        EXPECT_EQ(At(image, x, outside), White) << xOnTop;
    }
}

// A range far from 0 keeps its ticks a minor step apart along the axis, drawn in no time however
// many steps from 0 it lies: the drawing walks only the tick indices of its graph's spacing, and
// those are few. The curve keeps to the far side of the graph, off the ticks.
TEST(PlotDrawing, TicksOfARangeFarFromZero)
{
    struct Case {
        const char* what;
        bool yReversed;
        bool farOnX;
        long double at;
    };
    const Case cases[] = {
        {"reversed y at 1e12", true, false, 1e12L},
        {"reversed y at 1e6", true, false, 1e6L},
        {"y at 1e12", false, false, 1e12L},
        {"x at 1e12", false, true, 1e12L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGraphPlot plot;
        plot.Yreversed = c.yReversed;
        if (c.farOnX)
            SetCurve(plot, 0, {{c.at, 5}, {c.at + 10, 5}});
        else
            SetCurve(plot, 0, {{5, c.at}, {5, c.at + 10}});
        const TPlotPass pass = ScreenPass(plot, 800, 600);
        const TPixelRect& graph = pass.DrawWindow.GraphArea;
        // The ticks the drawing walks, as it asks for them: checked before anything is drawn, so
        // that a walk from 0 fails here instead of drawing for ever.
        const std::optional<TMarkSpacing> spacing =
            GetMarkSpacing(graph, pass.LogicBounds, 6 * ScaledFontHeight(BaseHeight, plot.SizeFont), plot.Yreversed);
        ASSERT_TRUE(spacing);
        ASSERT_LE(spacing->Finish.x - spacing->Start.x, 100);
        ASSERT_LE(spacing->Finish.y - spacing->Start.y, 100);

        const QImage image = Render(plot, pass, 800, 600);
        // 10 over about 500 pixels: 51 ticks 0.2 apart, a tick mark every ten pixels or so.
        const int ticks = c.farOnX ? BlackAlong(image, false, plot.XOnTop ? graph.Top + 2 : graph.Bottom - 2, graph.Left, graph.Right)
                                   : BlackAlong(image, true, graph.Left + 2, graph.Top, graph.Bottom);
        EXPECT_GE(ticks, 45);
        EXPECT_LE(ticks, 60);
    }
}

TEST(PlotDrawing, CurvesInTheColourOfTheirLegendRow)
{
    struct Case {
        const char* what;
        int hidden;    // curve index or -1
        int inactive;  // curve index or -1
        int slotOfCurve2;
    };
    const Case cases[] = {
        {"all shown", -1, -1, 2},
        {"a hidden curve keeps its slot", 1, -1, 2},
        {"an inactive curve gives its slot up", -1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGraphPlot plot;
        plot.XOnTop = false;
        plot.Markers = 0;
        for (int i = 0; i < 4; ++i)  // the fourth only to keep the third off the frame
            SetCurve(plot, i, {{0, i + 0.5L}, {8, i + 0.5L}});
        if (c.hidden >= 0)
            plot.GetLines(c.hidden)->Visible = false;
        if (c.inactive >= 0)
            plot.GetLines(c.inactive)->Active = false;
        const TPlotPass pass = ScreenPass(plot, 800, 600);
        const QImage image = Render(plot, pass, 800, 600);
        EXPECT_EQ(At(image, PixelOf(pass, plot, 3.9L, 2.5L).x, PixelOf(pass, plot, 3.9L, 2.5L).y),
                  SlotColor(c.slotOfCurve2));
        const TPixelPoint curve1 = PixelOf(pass, plot, 3.9L, 1.5L);
        EXPECT_EQ(At(image, curve1.x, curve1.y), c.hidden == 1 || c.inactive == 1 ? White : SlotColor(1));
    }
}

TEST(PlotDrawing, TheEighteenthActiveCurveHasTheFirstOnesColour)
{
    TGraphPlot plot;
    plot.XOnTop = false;
    plot.Markers = 0;
    for (int i = 0; i < 18; ++i)
        SetCurve(plot, i, {{0, i + 0.5L}, {8, i + 0.5L}});
    plot.GetLines(0)->Visible = false;  // keeps slot 0, so only the 18th curve is black
    const TPlotPass pass = ScreenPass(plot, 800, 600);
    const QImage image = Render(plot, pass, 800, 600);
    const TPixelPoint p = PixelOf(pass, plot, 3.9L, 17.5L);
    EXPECT_EQ(At(image, p.x, p.y), SlotColor(0));
    EXPECT_EQ(SlotColor(17), SlotColor(0));
}

// The marker of point 0, compared by the shape of its non-white pixels.
TEST(PlotDrawing, TheEleventhCurvesMarkerIsTheFirstOnes)
{
    const auto markerMask = [](int shownCurve) {
        TGraphPlot plot;
        plot.XOnTop = false;
        for (int i = 0; i < 11; ++i) {
            SetCurve(plot, i, {{1, 1}, {7, 3}});
            plot.GetLines(i)->Visible = i == shownCurve;
        }
        const TPlotPass pass = ScreenPass(plot, 800, 600);
        const QImage image = Render(plot, pass, 800, 600);
        const TPixelPoint p = PixelOf(pass, plot, 1, 1);
        std::vector<bool> mask;
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx)
                mask.push_back(At(image, p.x + dx, p.y + dy) != White);
        return mask;
    };
    EXPECT_EQ(markerMask(10), markerMask(0));
    EXPECT_NE(markerMask(1), markerMask(0));
}

// On an image the markers are written into its pixels; on other surfaces the painter draws them.
// Both give the same picture.
TEST(PlotDrawing, MarkersAlikeOnEverySurface)
{
    for (const int widthFactor : {1, 3}) {
        TGraphPlot plot;
        plot.WidthLine = widthFactor;
        for (int i = 0; i < 11; ++i)
            SetCurve(plot, i, {{i * 0.5L, 0}, {i * 0.5L + 1, 4}, {i * 0.5L + 2, 5}, {7.95L, 6}});
        const TPlotPass pass = ScreenPass(plot, 800, 600);
        QPixmap pixmap(800, 600);
        {
            QPainter painter(&pixmap);
            DrawPlot(painter, plot, pass);
        }
        const QImage direct = Render(plot, pass, 800, 600);
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_RGB32), direct) << widthFactor;
    }
}

// A curve of a single point has no line to show it: its marker does, markers on or off, on an
// image as on any other surface.
TEST(PlotDrawing, ACurveOfOnePointShowsItsMarker)
{
    for (const int markers : {1, 0}) {
        for (const bool onImage : {true, false}) {
            SCOPED_TRACE(testing::Message() << "markers " << markers << (onImage ? " on an image" : " on a pixmap"));
            TGraphPlot plot;
            plot.Markers = markers;
            SetCurve(plot, 0, {{8, 10}});
            SetCurve(plot, 1, {{4, 6}});
            const TPlotPass pass = ScreenPass(plot, 800, 600);
            QImage image = Render(plot, pass, 800, 600);
            if (!onImage) {
                QPixmap pixmap(800, 600);
                QPainter painter(&pixmap);
                DrawPlot(painter, plot, pass);
                image = pixmap.toImage();
            }
            const TPixelPoint p = PixelOf(pass, plot, 4, 6);
            int marked = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx)
                    marked += At(image, p.x + dx, p.y + dy) == SlotColor(1);
            EXPECT_GE(marked, 6);
        }
    }
}

// A shorter curve ends at its own last point: nothing is drawn on toward where points of the
// first curve's length would lie.
TEST(PlotDrawing, ACurveShorterThanTheFirstIsDrawnWithItsOwnPoints)
{
    TGraphPlot plot;
    plot.XOnTop = false;
    plot.Markers = 0;
    std::vector<TFloatPoint> first;
    for (int j = 0; j < 10; ++j)
        first.push_back({j * 0.8L, 5});
    SetCurve(plot, 0, first);
    SetCurve(plot, 1, {{6, 2}, {7, 3}, {8, 4}});
    const TPlotPass pass = ScreenPass(plot, 800, 600);
    const QImage image = Render(plot, pass, 800, 600);
    EXPECT_TRUE(HasColorNear(image, PixelOf(pass, plot, 7.5L, 3.5L), SlotColor(1)));
    EXPECT_FALSE(HasColorNear(image, PixelOf(pass, plot, 4, 1), SlotColor(1)));
    EXPECT_FALSE(HasColorNear(image, PixelOf(pass, plot, 0.5L, 0.5L), SlotColor(1)));
}

TEST(PlotDrawing, ASurfaceUnderAnInchIsWhite)
{
    TGraphPlot plot;
    SetCurve(plot, 0, {{0, 0}, {8, 12.5L}});
    for (const QSize size : {QSize(95, 400), QSize(400, 95), QSize(0, 0)}) {
        const TPlotPass pass = ScreenPass(plot, size.width(), size.height());
        const QImage image = Render(plot, pass, std::max(size.width(), 1), std::max(size.height(), 1));
        bool white = true;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                white = white && At(image, x, y) == White;
        EXPECT_TRUE(white) << size.width() << " by " << size.height();
    }
}

// Ranges without width and a plotting rectangle turned inside out by a small surface divide by
// nothing: the picture is drawn, values at the start of their range.
TEST(PlotDrawing, DegenerateRangesAndRectanglesAreDrawn)
{
    TGraphPlot plot;
    plot.XOnTop = false;
    SetCurve(plot, 0, {{0, 0}, {8, 5}});
    SetCurve(plot, 1, {{0, 0}, {8, 5}});
    TPlotPass pass = ScreenPass(plot, 800, 600);
    pass.LogicBounds = {2, 2, 3, 3};
    const QImage image = Render(plot, pass, 800, 600);
    EXPECT_TRUE(HasColorNear(image, {pass.DrawWindow.GraphArea.Left + 2, pass.DrawWindow.GraphArea.Bottom - 2},
                             SlotColor(1)));

    plot.SizeFont = 40;  // captions four times as high leave less than nothing of a 100 pixel square
    const TPlotPass small = ScreenPass(plot, 100, 100);
    ASSERT_LT(small.DrawWindow.GraphArea.Right, small.DrawWindow.GraphArea.Left);
    ASSERT_LT(small.DrawWindow.GraphArea.Bottom, small.DrawWindow.GraphArea.Top);
    EXPECT_EQ(At(Render(plot, small, 100, 100), 99, 0), White);
}

TEST(PlotDrawing, LegendBoxListsOnlyVisibleCurves)
{
    TGraphPlot plot;
    for (int i = 0; i < 3; ++i)
        SetCurve(plot, i, {{0, 0}, {8, i + 1.0L}});
    plot.GetLines(2)->SetLineName("Soil Settl.");
    TPlotPass pass = ScreenPass(plot, 800, 600);
    pass.DrawWindow = BitmapLayout(plot, 800, 600, BaseHeight, {96, 96});
    const std::vector<TLegendRow> rows{{0, "Curve #1"}, {1, "Curve #2"}, {2, "Soil Settl."}};
    pass.LegendRows = rows;
    pass.LegendPosition = {560, 420};
    pass.WindowSize = {800, 600};

    const QFontMetrics metrics(SelectPlotFont(BaseHeight, 400, 10));
    const auto boxWith = [&](int visibleRows, const QString& widest) {
        return LegendBoxLayout(pass.DrawWindow, pass.LegendPosition, pass.WindowSize, metrics.horizontalAdvance(widest),
                               metrics.height(), visibleRows)
            .Box;
    };
    const TPixelRect all = boxWith(3, "Soil Settl.");
    plot.GetLines(2)->Visible = false;
    const TPixelRect two = boxWith(2, "Curve #2");
    ASSERT_LT(two.Bottom, all.Bottom);

    const QImage image = Render(plot, pass, 800, 600);
    const int middle = (two.Left + two.Right) / 2;
    EXPECT_EQ(At(image, two.Left, two.Top + 4), Black);
    EXPECT_EQ(At(image, two.Right - 1, two.Top + 4), Black);
    EXPECT_EQ(At(image, middle, two.Bottom - 1), Black);
    EXPECT_EQ(At(image, two.Right, two.Top + 4), White) << "narrower than with the longer hidden name";
    EXPECT_NE(At(image, middle, all.Bottom - 1), Black) << "no third row";

    for (int i = 0; i < 3; ++i)
        plot.GetLines(i)->Visible = false;
    const TPixelRect empty = boxWith(0, "");
    EXPECT_EQ(empty.Bottom - empty.Top, 3);
    const QImage emptyImage = Render(plot, pass, 800, 600);
    EXPECT_EQ(At(emptyImage, empty.Left + 3, empty.Bottom - 1), Black);
}

TEST(PlotDrawing, ThreeGraphsEachWithItsOwnRanges)
{
    TGraphPlot plot;
    plot.ShowThree = true;
    plot.XOnTop = false;
    plot.Markers = 0;
    plot.YUnits = "L2";
    plot.YUnits2 = "F1";
    plot.YUnits3 = "L1";
    for (int graph = 1; graph <= 3; ++graph) {
        SetCurve(plot, 0, {{0, 0}, {graph * 4.0L, graph * 20.0L}}, graph);
        SetCurve(plot, 1, {{0, graph * 10.0L}, {graph * 2.0L, graph * 10.0L}}, graph);
    }
    plot.GetLines(0)->Visible = false;  // curve 1 keeps slot 1 (blue) in all three graphs
    const TPlotPass pass = ScreenPass(plot, 900, 600);
    const QImage image = Render(plot, pass, 900, 600);
    const TPixelRect areas[] = {pass.DrawWindow.GraphArea1, pass.DrawWindow.GraphArea2, pass.DrawWindow.GraphArea3};
    const TFloatRect bounds[] = {pass.LogicBounds, pass.LogicBounds2, pass.LogicBounds3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(At(image, areas[k].Left, 300), Black);
        EXPECT_EQ(At(image, areas[k].Right, 300), Black);
        const TPixelPoint p = LogicToScreen(areas[k], bounds[k], false, (k + 1) * 0.9L, (k + 1) * 10.0L);
        EXPECT_EQ(At(image, p.x, p.y), SlotColor(1));
    }
    EXPECT_EQ(At(image, areas[0].Right + 3, 300), White) << "the gap between graphs 1 and 2";
}

// Bands of pattern 0 are outlined only; pattern 7 fills with dots.
TEST(PlotDrawing, SoilLayerBands)
{
    TGraphPlot plot;
    plot.ShowLayers = true;
    SetCurve(plot, 0, {{0, 0}, {8, 10}});
    plot.SetLayerLineCount(1);
    plot.GetLayerLines(0)->SetCount(2);
    plot.GetLayerData(0, 0) = {0, 4};
    plot.GetLayerData(0, 1) = {7, 9};
    const TPlotPass pass = ScreenPass(plot, 800, 600);
    const QImage image = Render(plot, pass, 800, 600);
    const TPixelRect& strip = pass.DrawWindow.LayersArea;
    const int top = PixelOf(pass, plot, 0, 0).y;
    const int middle = PixelOf(pass, plot, 0, 4).y;
    const int bottom = PixelOf(pass, plot, 0, 9).y;
    EXPECT_EQ(At(image, strip.Left, (top + middle) / 2), Black);
    EXPECT_EQ(At(image, strip.Right - 2, (top + middle) / 2), Black);
    EXPECT_EQ(At(image, strip.Left + 3, top + 3), White);
    int dots = 0;
    for (int y = middle + 2; y < bottom - 1; ++y)
        for (int x = strip.Left + 2; x < strip.Right - 3; ++x)
            dots += At(image, x, y) == Black;
    EXPECT_GT(dots, 20);
    EXPECT_EQ(At(image, strip.Right + 1, (middle + bottom) / 2), White);
}

// A layer's name stands on white, centred between the band's top row and the row of its depth;
// the band itself reaches one row further, into the next band. Blanks as the name leave only its
// white background, which a vertical hatch line shows from top to bottom.
TEST(PlotDrawing, LayerNameCentredDownToItsDepth)
{
    const QFontMetrics metrics(SelectPlotFont(BaseHeight, 400, 10));
    const QString name("      ");
    for (const long double depth : {4.0L, 4.1L, 4.2L, 4.3L}) {
        SCOPED_TRACE(static_cast<double>(depth));
        TGraphPlot plot;
        plot.ShowLayers = true;
        SetCurve(plot, 0, {{0, 0}, {8, 10}});
        plot.SetLayerLineCount(2);
        plot.GetLayerLines(0)->SetCount(1);
        plot.GetLayerData(0, 0) = {6, depth};  // vertical lines
        plot.GetLayerLines(0)->SetLineName(name.toStdString());
        plot.GetLayerLines(1)->SetCount(1);
        plot.GetLayerData(1, 0) = {0, 9};
        const TPlotPass pass = ScreenPass(plot, 800, 600);
        const QImage image = Render(plot, pass, 800, 600);
        const TPixelRect& strip = pass.DrawWindow.LayersArea;
        const int top = PixelOf(pass, plot, 0, 0).y;
        const int bottom = PixelOf(pass, plot, 0, depth).y;
        const int width = metrics.horizontalAdvance(name);
        const int left = strip.Left + (strip.Right - strip.Left - width) / 2;
        int column = -1;
        for (int x = left + 1; x < left + width - 1 && column < 0; ++x)
            if (At(image, x, top + 2) == Black)
                column = x;
        ASSERT_GE(column, 0) << "a hatch line through the name's place";
        int firstWhite = -1;
        for (int y = top + 2; y < bottom && firstWhite < 0; ++y)
            if (At(image, column, y) == White)
                firstWhite = y;
        EXPECT_EQ(firstWhite, top + (bottom - top - metrics.height()) / 2);
    }
}

// On a printed page the graph reaches the right edge of the page's Bounds, its frame on the last
// column inside it; the label of the last x tick stands just inside that edge, not centred on it
// and half in the margin.
TEST(PlotDrawing, PrintedPageKeepsEdgeLabelsAndFrameInsideTheMargins)
{
    TGraphPlot plot;
    SetCurve(plot, 0, {{0, 0}, {8, 12.5L}});
    TPlotPass pass = ScreenPass(plot, 816, 1056);
    pass.DrawWindow = PrinterLayout(plot, 816, 1056, {0, 0}, TPageMargins{}, BaseHeight, {96, 96});
    const TPixelRect& bounds = pass.DrawWindow.Bounds;
    const TPixelRect& graph = pass.DrawWindow.GraphArea;
    ASSERT_EQ(graph.Right, bounds.Right - 1);
    ASSERT_EQ(PixelOf(pass, plot, pass.LogicBounds.Right, 0).x, graph.Right);
    QImage image(816, 1056, QImage::Format_RGB32);
    image.fill(White);  // paper
    {
        QPainter painter(&image);
        DrawPlot(painter, plot, pass);
    }

    int inMargins = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inMargins += (x < bounds.Left || x >= bounds.Right || y < bounds.Top || y >= bounds.Bottom) &&
                                 At(image, x, y) != White
                             ? 1
                             : 0;
    EXPECT_EQ(inMargins, 0);
    const int labelHeight = QFontMetrics(SelectPlotFont(BaseHeight, 400, 10)).height();
    int lastLabel = 0;
    for (int y = graph.Top - labelHeight - 3; y < graph.Top - 3; ++y)
        for (int x = bounds.Right - 10; x < bounds.Right; ++x)
            lastLabel += At(image, x, y) != White;
    EXPECT_GT(lastLabel, 0) << "the last x label, just inside the margin";
    EXPECT_EQ(At(image, graph.Right, (graph.Top + graph.Bottom) / 2), Black);
    EXPECT_EQ(At(image, (graph.Left + graph.Right) / 2, graph.Bottom), Black);
}

// Long titles and captions and type set four times larger are made smaller, shortened or moved
// in until every text lies whole inside a bitmap the format dialog allows, clear of its edge, with
// a legend of every curve.
TEST(PlotDrawing, TextLiesWholeInsideASmallBitmap)
{
    struct Case {
        const char* what;
        int width;
        int height;
        int pixelsPerInch;
        int sizeFont;
        const char* title;
        bool titleOnTop;
        const char* xCaption;
        bool xOnTop;
        int curves;
    };
    const Case cases[] = {
        {"a long title above", 432, 288, 72, 10, LongTitle, true, "Displacement, z", false, 1},
        {"a long title below", 432, 288, 72, 10, LongTitle, false, "Displacement, z", false, 1},
        {"a long x caption", 432, 288, 72, 10, "", true, LongTitle, false, 1},
        {"a long x caption on top", 432, 288, 72, 10, "", true, LongTitle, true, 1},
        {"type four times larger", 432, 288, 72, 40, "", true, "Displacement, z", false, 1},
        {"type four times larger with a title", 432, 288, 72, 40, "Pile 3", true, "Displacement, z", true, 1},
        {"2 by 2 in, type four times larger, 20 curves", 144, 144, 72, 40, "", true, "Displacement, z", false, 20},
        {"2 by 2 in, type 2.5 times larger, 20 curves", 144, 144, 72, 25, "", true, "Displacement, z", false, 20},
        {"2 by 2 in at 300 ppi, type three times larger, 20 curves", 600, 600, 300, 30, "", true, "Displacement, z",
         false, 20},
        {"3 by 3 in, type four times larger, 20 curves", 216, 216, 72, 40, "", true, "Displacement, z", false, 20},
        {"2 by 2 in, a long title", 144, 144, 72, 10, LongTitle, true, "Displacement, z", false, 20},
        {"2 by 2 in, a long x caption, type three times larger", 144, 144, 72, 30, "", true, LongTitle, true, 1},
    };
    for (const Case& c : cases) {
        TGraphPlot plot;
        TzPlot(plot);
        for (int i = 1; i < c.curves; ++i)
            SetCurve(plot, i, {{0, 0}, {0.08L, 1.2L + 0.1L * i}, {0.3L, 1.5L + 0.1L * i}});
        for (int i = 0; i < c.curves; ++i)
            plot.GetLines(i)->SetLineName(std::to_string(36 * (i + 1)) + " in");
        plot.SizeFont = c.sizeFont;
        plot.UserCaption = c.title;
        plot.UserCaptionOnTop = c.titleOnTop;
        plot.XCaption = c.xCaption;
        plot.XOnTop = c.xOnTop;
        const std::vector<TLegendRow> rows = ActivateCurvesForWindow(plot);
        EXPECT_EQ(InkAtOrBeyondTheEdge(plot, SavedPass(plot, rows, c.width, c.height, c.pixelsPerInch)), 0) << c.what;
    }
}

// A title too long for the picture is set smaller, not cut: it still spans nearly its width.
TEST(PlotDrawing, ALongTitleSpansThePicture)
{
    TGraphPlot plot;
    TzPlot(plot);
    plot.UserCaption = LongTitle;
    plot.UserCaptionOnTop = true;
    const TPlotPass pass = SmallBitmapPass(plot);
    QImage picture;
    InkAtOrBeyondTheEdge(plot, pass, &picture);
    EXPECT_GT(InkSpan(picture, 0, pass.DrawWindow.GraphArea.Top - 2), 432 * 9 / 10);
}
