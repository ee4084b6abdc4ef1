#include "logic_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graph_plot.h"

namespace {

using Points = std::vector<TFloatPoint>;

// A plot whose graph 1 holds one curve per entry, each with its own points.
void SetCurves(TGraphPlot& plot, const std::vector<Points>& curves)
{
    plot.SetLineCount(static_cast<int>(curves.size()));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        TLine* line = plot.GetLines(static_cast<int>(i));
        line->SetCount(static_cast<int>(curves[i].size()));
        for (std::size_t j = 0; j < curves[i].size(); ++j)
            line->GetPoint(static_cast<int>(j)) = curves[i][j];
    }
}

void ExpectBounds(const TFloatRect& actual, const TFloatRect& expected)
{
    const auto near = [](long double a, long double e) { return std::fabs(a - e) <= 1e-15L * (1 + std::fabs(e)); };
    EXPECT_TRUE(near(actual.Left, expected.Left) && near(actual.Right, expected.Right) &&
                near(actual.Top, expected.Top) && near(actual.Bottom, expected.Bottom))
        << "got x " << static_cast<double>(actual.Left) << " .. " << static_cast<double>(actual.Right) << ", y "
        << static_cast<double>(actual.Top) << " .. " << static_cast<double>(actual.Bottom);
}

// Curves of graph 1 and the ranges they give.
struct BoundsCase {
    const char* what;
    std::vector<Points> curves;
    TFloatRect expected;
};

constexpr long double Infinity = std::numeric_limits<long double>::infinity();
constexpr long double NotANumber = std::numeric_limits<long double>::quiet_NaN();

}  // namespace

TEST(LogicBounds, RangesHoldZeroAndEndOnWholeSteps)
{
    const BoundsCase cases[] = {
        {"x 3..5 includes 0", {{{3, 1}, {5, 0.5L}, {4, 1}}}, {0, 5, 0, 1}},
        {"all zero", {{{0, 0}, {0, 0}}}, {-0.01L, 0.01L, -0.01L, 0.01L}},
        {"y -12.5..0, step 1", {{{1, -12.5L}, {0.5L, 0}}}, {0, 1, -13, 0}},
        {"x 0..7.3, step 1", {{{0, 0}, {7.3L, 1}}}, {0, 8, 0, 1}},
        {"x 0..2.37, step 0.1", {{{0, 0}, {2.37L, 1}}}, {0, 2.4L, 0, 1}},
        {"both signs", {{{-0.7L, 250}, {0.7L, 1100}}}, {-0.7L, 0.7L, 0, 1100}},
        {"no points", {{}}, {-0.01L, 0.01L, -0.01L, 0.01L}},
        {"no curves", {}, {-0.01L, 0.01L, -0.01L, 0.01L}},
        // Each curve is walked by its own length: the longer second curve reaches 90.
        {"curves of unequal length", {{{1, 1}, {2, 2}}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {90, 5}}}, {0, 90, 0, 5}},
        {"inactive and hidden curves count", {{{0, 0}, {1, 1}}, {{0, 0}, {30, 7}}}, {0, 30, 0, 7}},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.what);
        TGraphPlot plot;
        SetCurves(plot, c.curves);
        if (plot.LineCount() > 1) {
            plot.GetLines(1)->Active = false;
            plot.GetLines(0)->Visible = false;
        }
        ExpectBounds(GetLogicBounds(plot, 1), c.expected);
    }
}

// Values the file reader may pass on (an overflowed result) widen nothing; a graph of only such
// values gets the range of a graph without points instead of failing.
TEST(LogicBounds, ValuesThatAreNotFiniteAreLeftOut)
{
    TGraphPlot plot;
    SetCurves(plot, {{{Infinity, 4}, {NotANumber, -Infinity}, {2, NotANumber}, {0, 0}}});
    ExpectBounds(GetLogicBounds(plot, 1), {0, 2, 0, 4});

    SetCurves(plot, {{{Infinity, NotANumber}, {-Infinity, Infinity}}});
    ExpectBounds(GetLogicBounds(plot, 1), {-0.01L, 0.01L, -0.01L, 0.01L});
}

TEST(LogicBounds, GraphsTwoAndThreeUseTheirOwnCurves)
{
    TGraphPlot plot;
    SetCurves(plot, {{{1, 1}}});
    plot.SetLineCount2(1);
    plot.GetLines2(0)->SetCount(2);
    plot.GetData2(0, 1) = {40, -3};
    plot.SetLineCount3(1);
    plot.GetLines3(0)->SetCount(2);
    plot.GetData3(0, 1) = {0.37L, 2000};
    ExpectBounds(GetLogicBounds(plot, 2), {0, 40, -3, 0});
    ExpectBounds(GetLogicBounds(plot, 3), {0, 0.4L, 0, 2000});
}

// A reversed graph 1 starts its y range at its first point (0 need not lie inside) and rounds
// that end toward zero; every graph's y ends are exchanged.
TEST(LogicBounds, ReversedYRange)
{
    TGraphPlot plot;
    plot.Yreversed = true;
    SetCurves(plot, {{{1, 2.5L}, {0.5L, 10}, {1, 6}}});
    ExpectBounds(GetLogicBounds(plot, 1), {0, 1, 10, 2});

    plot.SetLineCount2(1);
    plot.GetLines2(0)->SetCount(2);
    plot.GetData2(0, 1) = {1, 7.3L};
    ExpectBounds(GetLogicBounds(plot, 2), {0, 1, 8, 0});
}

// A curve that keeps one value, a lone point or a line along an axis, would lie on the range's
// end, its markers cut by the frame (in a corner to a quarter, under the legend list). The end
// moves out by whole steps until the value lies a tenth of the range inside it. A value a half
// step or more inside already shows whole and leaves the end where it is.
TEST(LogicBounds, ValuesKeptByACurveGetRoomFromTheEnds)
{
    const BoundsCase cases[] = {
        {"a lone point", {{{5, 10}}}, {0, 6, 0, 12}},
        {"a lone point of a fine step", {{{2900, 1}}}, {0, 3300, 0, 1.2L}},
        {"a lone point below zero", {{{-5, -10}}}, {-6, 0, -12, 0}},
        {"a line along the y axis at the x end", {{{8, 0}, {8, 13}}, {{0, 0}, {7.3L, 12.6L}}}, {0, 9, 0, 13}},
        {"a line along the x axis at zero", {{{0, 0}, {5, 0}}, {{0, 1}, {5, 4}}}, {0, 5, -1, 4}},
        {"a lone point well inside", {{{0, 0}, {8, 13}}, {{4, 6}}}, {0, 8, 0, 13}},
        {"a lone point near the ends", {{{0, 0}, {1, 1}}, {{7.3L, 12.4L}}}, {0, 8, 0, 13}},
        {"a line along the y axis a step inside the end", {{{-1.5L, 0}, {-1, 3}}, {{0, 0}, {0, 3}}, {{146, 0}, {145, 3}}},
         {-10, 150, 0, 3}},
        {"a lone point at zero", {{{0, 0}}}, {-0.01L, 0.01L, -0.01L, 0.01L}},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.what);
        TGraphPlot plot;
        SetCurves(plot, c.curves);
        ExpectBounds(GetLogicBounds(plot, 1), c.expected);
    }
}

TEST(LogicBounds, ValuesKeptByACurveGetRoomInEveryGraphAndReversed)
{
    TGraphPlot plot;
    plot.Yreversed = true;
    SetCurves(plot, {{{0, 0}, {4, 10}}, {{5, 10}}});
    ExpectBounds(GetLogicBounds(plot, 1), {0, 6, 12, 0});
    plot.SetLineCount2(1);
    plot.GetLines2(0)->SetCount(1);
    plot.GetData2(0, 0) = {40, -3};
    ExpectBounds(GetLogicBounds(plot, 2), {0, 50, 0, -4});
}

// Room is made within the reals: an end never moves out to infinity.
TEST(LogicBounds, RoomForAValueNearTheLargestRealStaysFinite)
{
    TGraphPlot plot;
    SetCurves(plot, {{{1e4932L, 1}}});
    const TFloatRect bounds = GetLogicBounds(plot, 1);
    EXPECT_TRUE(std::isfinite(bounds.Right));
    EXPECT_GT(bounds.Right, 1e4932L);
}
