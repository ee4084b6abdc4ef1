#include "result_plots.h"

#include <gtest/gtest.h>

#include <string>

#include "plot_units_label.h"

namespace {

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

}  // namespace

TEST(ResultPlots, EachPlotAsDefined)
{
    TResultPlots plots;
    for (const Expected& e : Definitions) {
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

TEST(ResultPlots, SharedSettingsAndNoCurves)
{
    TResultPlots plots;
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
        EXPECT_TRUE(plot->XCaption2.empty() && plot->YUnits2.empty() && plot->XCaption3.empty() && plot->YUnits3.empty());
        EXPECT_FALSE(plot->onGetCaption);
        EXPECT_TRUE(plot->DefLineNames().empty());
        EXPECT_EQ(plot->LineCount(), 0);
        EXPECT_EQ(plot->LayerLineCount(), 0);
    }
}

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
        const auto axes = [&](int units) {
            return PlotUnitsLabel(plot.XUnits, units) + " " + PlotUnitsLabel(plot.YUnits, units);
        };
        EXPECT_EQ(axes(1), c.english) << plot.Caption;
        EXPECT_EQ(axes(2), c.si) << plot.Caption;
    }
}
