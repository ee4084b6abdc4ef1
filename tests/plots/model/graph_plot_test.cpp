/*
 * Checks TGraphPlot's three curve lists and its layer list. Writing a count clamps negatives to
 * zero. A new line takes curve 0's length and a number from graph 1. Every point is reached
 * through list accessors that throw EListError when an index is out of range. Also checks creation
 * values, unit clamping and how curve names are chosen.
 */
#include "graph_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exceptions.h"
#include "format_settings.h"

namespace {

// A plot whose curves hold the given numbers of points, each point (curve, point index).
void Fill(TGraphPlot& plot, const std::vector<int>& pointCounts)
{
    // New curves take curve 0's length, so the loop sets each curve's own length afterwards.
    plot.SetLineCount(static_cast<int>(pointCounts.size()));
    for (int i = 0; i < plot.LineCount(); ++i) {
        TLine* line = plot.GetLines(i);
        line->SetCount(pointCounts[static_cast<std::size_t>(i)]);
        for (int j = 0; j < line->Count(); ++j)
            line->GetPoint(j) = {static_cast<long double>(i), static_cast<long double>(j)};
    }
}

}  // namespace

TEST(GraphPlotCounts, NegativeCountsClampToNothing)
{
    TGraphPlot plot;
    EXPECT_EQ(plot.Count(), 0) << "no curves";
    Fill(plot, {4, 6});
    // A negative count empties every curve but keeps the curves themselves.
    plot.SetCount(-1);
    EXPECT_EQ(plot.GetLines(0)->Count(), 0);
    EXPECT_EQ(plot.GetLines(1)->Count(), 0);
    plot.SetLineCount(-3);
    EXPECT_EQ(plot.LineCount(), 0);
    EXPECT_FALSE(plot.HasSomethingToDraw());
}

TEST(GraphPlotCounts, NewCurvesTakeCurveZerosLengthAndTheirPosition)
{
    TGraphPlot plot;
    Fill(plot, {5});
    plot.SetLineCount(3);
    for (int i = 1; i < 3; ++i) {
        const TLine* line = plot.GetLines(i);
        // Value is the position plus one, so curve 2 holds 3, and its default name is "Curve #3".
        EXPECT_EQ(line->Value, i + 1);
        ASSERT_EQ(line->Count(), 5);
        for (const TFloatPoint& point : line->Points())
            EXPECT_EQ(point, TFloatPoint{});
        EXPECT_TRUE(line->Visible);
        EXPECT_TRUE(line->Active);
    }
    EXPECT_EQ(plot.GetData(0, 4), (TFloatPoint{0, 4})) << "curve 0 is kept";
}

TEST(GraphPlotCounts, CountIsCurveZerosAndWritingItResizesEveryCurve)
{
    TGraphPlot plot;
    Fill(plot, {3, 7, 1});
    EXPECT_EQ(plot.Count(), 3);
    EXPECT_EQ(plot.GetLines(1)->Count(), 7) << "curves keep their own lengths";

    // Count() reads only curve 0, but writing it resizes every curve to the same length.
    plot.SetCount(4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plot.GetLines(i)->Count(), 4);
    EXPECT_EQ(plot.GetData(1, 3), (TFloatPoint{1, 3})) << "points within the new count are kept";
    EXPECT_EQ(plot.GetData(2, 3), TFloatPoint{}) << "grown points are (0, 0)";
}

TEST(GraphPlotCounts, ShrinkingDropsCurvesFromTheEnd)
{
    TGraphPlot plot;
    Fill(plot, {2, 2, 2});
    const TLine* first = plot.GetLines(0);
    plot.GetLines(1)->SetLineName("second");
    plot.SetLineCount(2);
    // Shrinking keeps the surviving TLine objects at the same addresses.
    EXPECT_EQ(plot.GetLines(0), first);
    EXPECT_EQ(plot.GetLines(1)->LineName(), "second");
    plot.SetLineCount(3);
    EXPECT_EQ(plot.GetLines(2)->Value, 3);
    // Growing again adds a fresh line, so the dropped curve's name does not come back.
    EXPECT_EQ(plot.GetLines(2)->LineName(), "Curve #3") << "a new curve, not the old one";
}

TEST(GraphPlotCounts, OtherListsFollowTheSameRulesButNumberFromGraphOne)
{
    TGraphPlot plot;
    Fill(plot, {6, 6});
    plot.SetLayerLineCount(2);
    plot.SetLineCount2(1);
    plot.SetLineCount3(4);
    EXPECT_EQ(plot.LayerLineCount(), 2);
    EXPECT_EQ(plot.LineCount2(), 1);
    EXPECT_EQ(plot.LineCount3(), 4);
    // New lines of any list ask graph 1's curve count and first curve's length.
    EXPECT_EQ(plot.LayerCount(), 6);
    // The second layer line holds 3, not its index plus one: numbering comes from graph 1, which
    // holds two curves.
    EXPECT_EQ(plot.GetLayerLines(1)->Value, 3);
    EXPECT_EQ(plot.GetLayerLines(1)->LineName(), "Curve #3");
    EXPECT_EQ(plot.Count3(), 6);

    plot.SetLayerCount(2);
    // As in graph 1, a negative count leaves the lines empty.
    plot.SetCount2(-4);
    plot.SetCount3(9);
    EXPECT_EQ(plot.LayerCount(), 2);
    EXPECT_EQ(plot.Count2(), 0);
    EXPECT_EQ(plot.GetLines3(3)->Count(), 9);
    EXPECT_EQ(plot.Count(), 6) << "graph 1 untouched";
    plot.GetLayerData(1, 1).x = 7;
    plot.GetData3(3, 8).y = 2.5L;
    EXPECT_EQ(plot.GetLayerLines(1)->GetPoint(1).x, 7);
    EXPECT_EQ(plot.GetLines3(3)->GetPoint(8).y, 2.5L);
}

TEST(GraphPlotCounts, IndexOutsideAListIsAListError)
{
    TGraphPlot plot;
    Fill(plot, {5, 2});
    // Runs the access and returns the EListError message, or "no error" when nothing is thrown.
    const auto message = [](auto&& access) -> std::string {
        try {
            access();
        } catch (const EListError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([&] { plot.GetLines(2); }), "List index out of bounds (2)");
    EXPECT_EQ(message([&] { plot.GetLines(-1); }), "List index out of bounds (-1)");
    // Point indexes are checked against the chosen curve's own length.
    EXPECT_EQ(message([&] { plot.GetData(1, 2); }), "List index out of bounds (2)")
        << "curve 1 holds 2 points, whatever curve 0 holds";
    // The layer list has no lines yet, so even index 0 fails.
    EXPECT_EQ(message([&] { plot.GetLayerData(0, 0); }), "List index out of bounds (0)");
    EXPECT_EQ(message([&] { plot.GetData2(0, 0); }), "List index out of bounds (0)");
}

TEST(GraphPlot, UnitsAreClampedToTheThreeSystems)
{
    // Values below 1 become 1 and values above 3 become 3.
    const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& [written, expected] : cases) {
        TGraphPlot plot;
        plot.SetUnits(written);
        EXPECT_EQ(plot.Units(), expected) << written;
    }
}

TEST(GraphPlot, CreationValues)
{
    const TGraphPlot plot;
    EXPECT_EQ(plot.CurveName, "Curve #");
    EXPECT_TRUE(plot.ShowLegend);
    EXPECT_FALSE(plot.ShowLayers);
    EXPECT_TRUE(plot.ShowFontWidth);
    EXPECT_EQ(plot.Markers, 1);
    EXPECT_EQ(plot.SizeFont, 10);
    EXPECT_EQ(plot.LegendFont, 11);
    EXPECT_EQ(plot.WidthLine, 1);
    EXPECT_EQ(plot.Units(), 1);
    EXPECT_TRUE(plot.XOnTop);
    EXPECT_TRUE(plot.LimitActive);
    EXPECT_FALSE(plot.Yreversed);
    EXPECT_FALSE(plot.FormExists());
}

TEST(LineName, ExplicitThenDefaultThenPrefixAndNumber)
{
    TGraphPlot plot;
    Fill(plot, {1, 1, 1});
    EXPECT_EQ(plot.GetLines(2)->LineName(), "Curve #3");

    // A default name applies only to curves whose index falls inside this list. Curve 2 still gets
    // prefix and number.
    plot.DefLineNames() = {"first", "second"};
    EXPECT_EQ(plot.GetLines(0)->LineName(), "first");
    EXPECT_EQ(plot.GetLines(1)->LineName(), "second");
    EXPECT_EQ(plot.GetLines(2)->LineName(), "Curve #3");

    plot.GetLines(1)->SetLineName("12.5 in");
    EXPECT_EQ(plot.GetLines(1)->LineName(), "12.5 in");
    // An empty explicit name falls back to the default name.
    plot.GetLines(1)->SetLineName("");
    EXPECT_EQ(plot.GetLines(1)->LineName(), "second");

    // CurveName is the prefix in front of the curve's Value.
    plot.CurveName = "Load ";
    EXPECT_EQ(plot.GetLines(2)->LineName(), "Load 3");
}

TEST(LineName, NumberUsesTheUsersDecimalSeparator)
{
    TGraphPlot plot;
    Fill(plot, {1});
    plot.GetLines(0)->Value = 2.5L;
    // The separator is global state. It is restored before the check so that a failure cannot leak
    // it into later tests.
    const char previous = DecimalSeparator();
    SetDecimalSeparator(',');
    const std::string name = plot.GetLines(0)->LineName();
    SetDecimalSeparator(previous);
    EXPECT_EQ(name, "Curve #2,5");
}
