/*
 * Checks the result plots a TResultPlots holds, both when newly made and after one project's use
 * followed by Reset. A table holds each plot's own captions, unit codes and flags, and each row
 * reaches its plot through a member pointer. Separate tests check the settings every plot shares,
 * the names and flags of new curves, the order of Results, and the axis labels in both unit
 * systems. A parameter runs the same checks on plots that were used and then reset.
 */
#include "result_plots.h"

#include <gtest/gtest.h>

#include <string>

#include "plot_units_label.h"

namespace {

// One plot's definition. The member pointer picks the plot out of a TResultPlots, and name serves
// only to label failures.
struct Expected {
    const char* name;
    TGraphPlot TResultPlots::*plot;
    const char* caption;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
    bool xOnTop;
    bool showLayers;
};

// Captions are compared as exact strings, so the trailing spaces and spellings here must match the
// plots letter for letter. xUnits and yUnits are the unit codes that PlotUnitsLabel turns into
// axis units.
const Expected Definitions[] = {
    {"pltLoad", &TResultPlots::pltLoad, "Load Distribution", "Total Capacity ", "F1", "Depth ", "L2", true, false},
    {"pltDisp", &TResultPlots::pltDisp, "Displacement Distribution", "Axial Displacement", "L1", "Depth ", "L2", true, true},
    {"pltDispDown", &TResultPlots::pltDispDown, "Displacement/Soil Settlement", "Axial Displacement", "L1", "Depth ", "L2", true, true},
    {"pltAxial", &TResultPlots::pltAxial, "Axial Load vs Settlement", "Axial Load ", "F1", "Settlement ", "L", true, false},
    {"pltTZcurves", &TResultPlots::pltTZcurves, "t-z Curves", "Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", false, false},
    {"PltQW", &TResultPlots::PltQW, "Tip Resistance Curve", "Q", "F", "w", "L", true, false},
    {"pltSkin", &TResultPlots::pltSkin, "Acculumated Skin Friction vs Depth", "Accumulated Skin Friction ", "F1", "Depth ", "L2", true, false},
    {"pltUSkin", &TResultPlots::pltUSkin, "Unit Skin Friction vs Depth", "Unit Skin Friction", "F1/L2^2", "Depth", "L2", true, false},
    {"pltTip", &TResultPlots::pltTip, "Tip Resistance vs Depth", "Tip Resistance ", "F1", "Depth ", "L2", true, false},
    {"pltTotal", &TResultPlots::pltTotal, "Total Capacity vs Depth", "Total Capacity ", "F1", "Depth ", "L2", true, true},
    {"pltCombine", &TResultPlots::pltCombine, "Axial Capacity vs Depth", "Axial Capacity", "F1", "Depth", "L2", false, false},
    {"PltExtraTZ", &TResultPlots::PltExtraTZ, "Extra t-z Curves", "Displacement, z", "L2", "Unit Load Transfer, t", "F1/L2^2", false, false},
};

// A project's use of the plots: results read into every list, and in the windows curves renamed,
// hidden and made inactive, a graph title typed and the display options changed.
void UseForAProject(TResultPlots& plots)
{
    // Changes every setting the later checks look at, so a Reset that missed one shows up in the
    // AfterAProject cases. ShowLayers is flipped rather than set because its starting value
    // differs between plots.
    for (TGraphPlot* plot : plots.All()) {
        plot->SetLineCount(3);
        plot->SetCount(4);
        plot->SetLayerLineCount(2);
        plot->SetLineCount2(1);
        plot->SetLineCount3(1);
        // Renames curve 0, hides curve 1 and deactivates curve 2. A curve left behind by Reset
        // would then fail NewCurvesAreNamedAndShownByDefault.
        plot->GetLines(0)->SetLineName("Top of shaft");
        plot->GetLines(1)->Visible = false;
        plot->GetLines(2)->Active = false;
        plot->UserCaption = "Pile P-3";
        plot->UserCaptionOnTop = true;
        plot->ShowLegend = false;
        plot->ShowLayers = !plot->ShowLayers;
        plot->ShowWall = true;
        plot->Markers = 5;
        plot->SizeFont = 20;
        plot->LegendFont = 16;
        plot->WidthLine = 4;
        plot->SetUnits(2);
        plot->LimitActive = false;
    }
}

// The plots as made with the main window, and the same plots used for a project and then reset
// for the next one: both as their definitions give them.
class ResultPlotsAsDefined : public ::testing::TestWithParam<bool> {
protected:
    // GetParam can be called in the constructor of a value-parameterized fixture. With true, the
    // plots are used and then reset before each test body runs.
    ResultPlotsAsDefined()
    {
        if (GetParam()) {
            UseForAProject(plots);
            plots.Reset();
        }
    }

    TResultPlots plots;
};

}  // namespace

TEST_P(ResultPlotsAsDefined, EachPlotAsDefined)
{
    for (const Expected& e : Definitions) {
        // plots.*e.plot reads the member that the table row names, so one loop covers all twelve
        // plots.
        const TGraphPlot& plot = plots.*e.plot;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(plot.Caption, e.caption);
        EXPECT_EQ(plot.XCaption, e.xCaption);
        EXPECT_EQ(plot.XUnits, e.xUnits);
        EXPECT_EQ(plot.YCaption, e.yCaption);
        EXPECT_EQ(plot.YUnits, e.yUnits);
        EXPECT_EQ(plot.XOnTop, e.xOnTop);
        EXPECT_EQ(plot.ShowLayers, e.showLayers);
    }
}

// Settings that every plot must have in common, whatever its definition, and no curve of any kind.
TEST_P(ResultPlotsAsDefined, SharedSettingsAndNoCurves)
{
    for (const TGraphPlot* plot : plots.All()) {
        SCOPED_TRACE(plot->Caption);
        EXPECT_EQ(plot->CurveName, "Curve #");
        EXPECT_TRUE(plot->ShowLegend);
        EXPECT_FALSE(plot->ShowWall);
        EXPECT_FALSE(plot->ShowThree);
        EXPECT_TRUE(plot->ShowFontWidth);
        EXPECT_EQ(plot->WallLineCount, 0);
        EXPECT_EQ(plot->Markers, 1);
        EXPECT_EQ(plot->SizeFont, 10);
        EXPECT_EQ(plot->LegendFont, 11);
        EXPECT_EQ(plot->WidthLine, 1);
        EXPECT_EQ(plot->Units(), 1);
        EXPECT_TRUE(plot->LimitActive);
        EXPECT_TRUE(plot->UserCaption.empty());
        EXPECT_FALSE(plot->UserCaptionOnTop);
        EXPECT_TRUE(plot->XCaption2.empty() && plot->YUnits2.empty() && plot->XCaption3.empty() && plot->YUnits3.empty());
        // onGetCaption is tested through its conversion to bool, so it must hold no callback.
        EXPECT_FALSE(plot->onGetCaption);
        EXPECT_TRUE(plot->DefLineNames().empty());
        EXPECT_EQ(plot->LineCount(), 0);
        EXPECT_EQ(plot->LayerLineCount(), 0);
        EXPECT_EQ(plot->LineCount2(), 0);
        EXPECT_EQ(plot->LineCount3(), 0);
    }
}

// The curves that the next read makes carry default names and flags.
TEST_P(ResultPlotsAsDefined, NewCurvesAreNamedAndShownByDefault)
{
    // After construction or Reset, SetLineCount(3) must give the curves Curve #1 to Curve #3,
    // counted from one, each visible and active.
    for (TGraphPlot* plot : plots.All()) {
        SCOPED_TRACE(plot->Caption);
        plot->SetLineCount(3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(plot->GetLines(i)->LineName(), "Curve #" + std::to_string(i + 1));
            EXPECT_TRUE(plot->GetLines(i)->Visible);
            EXPECT_TRUE(plot->GetLines(i)->Active);
        }
    }
}

// false runs each test on fresh plots and true on plots used and then reset; the lambda names the
// two runs AsMade and AfterAProject.
INSTANTIATE_TEST_SUITE_P(MadeAndReset, ResultPlotsAsDefined, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterAProject" : "AsMade"; });

// Results must hold the six result plots in the order of this array, from pltLoad to PltQW.
TEST(ResultPlots, ResultsInMenuOrder)
{
    TResultPlots plots;
    const auto results = plots.Results();
    const TGraphPlot* expected[] = {&plots.pltLoad, &plots.pltDisp, &plots.pltDispDown,
                                    &plots.pltAxial, &plots.pltTZcurves, &plots.PltQW};
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], expected[i]) << i;
}

// The axes as a user reads them (x against y), in English and SI units.
TEST(ResultPlots, AxisLabelsInBothSystems)
{
    // Each case gives one plot's x and y units as text, in English units and in SI units.
    struct Case {
        TGraphPlot TResultPlots::*plot;
        const char* english;
        const char* si;
    };
    const Case cases[] = {
        {&TResultPlots::pltLoad, "kips ft", "kN m"},
        {&TResultPlots::pltDisp, "in ft", "mm m"},
        {&TResultPlots::pltDispDown, "in ft", "mm m"},
        {&TResultPlots::pltAxial, "kips in", "kN m"},
        {&TResultPlots::pltTZcurves, "in lbs/in^2", "m kN/m^2"},
        {&TResultPlots::PltQW, "lbs in", "kN m"},
    };
    TResultPlots plots;
    for (const Case& c : cases) {
        const TGraphPlot& plot = plots.*c.plot;
        // Joins the x and y unit labels for a unit system, 1 for English and 2 for SI. For
        // example, pltLoad's F1 and L2 give "kips ft" and "kN m".
        const auto axes = [&](int units) {
            return PlotUnitsLabel(plot.XUnits, units) + " " + PlotUnitsLabel(plot.YUnits, units);
        };
        EXPECT_EQ(axes(1), c.english) << plot.Caption;
        EXPECT_EQ(axes(2), c.si) << plot.Caption;
    }
}
