/*
 * Builds the twelve plots from a fixed table of definitions. Define sets all four curve counts to
 * zero and resets every display option the user can change, then copies captions, axis texts,
 * units strings and the two layout flags from one PlotDefinition. The constructor goes through
 * Reset, so a new object and a reset one look the same. Results and All return pointers to the
 * members.
 */
#include "result_plots.h"

namespace {

// One plot's fixed texts and flags, each copied by Define into the plot's field of the same
// meaning.
struct PlotDefinition {
    const char* caption;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
    bool xOnTop;
    bool showLayers;
};

// The texts are the window definition's own, trailing blanks and spelling included. A plot that
// held a project's results gives them up, with everything the user set for them in its window.
void Define(TGraphPlot& plot, const PlotDefinition& definition)
{
    // The curve counts go first, before the options and texts are set.
    plot.SetLineCount(0);
    plot.SetLayerLineCount(0);
    plot.SetLineCount2(0);
    plot.SetLineCount3(0);
    plot.LimitActive = true;
    plot.UserCaption.clear();
    plot.UserCaptionOnTop = false;
    plot.CurveName = "Curve #";
    plot.Caption = definition.caption;
    plot.ShowLegend = true;
    plot.ShowLayers = definition.showLayers;
    plot.ShowWall = false;
    plot.ShowThree = false;
    plot.ShowFontWidth = true;
    plot.WallLineCount = 0;
    plot.Markers = 1;
    plot.SizeFont = 10;
    plot.LegendFont = 11;
    plot.WidthLine = 1;
    plot.SetUnits(1);
    plot.XCaption = definition.xCaption;
    plot.XUnits = definition.xUnits;
    plot.XOnTop = definition.xOnTop;
    plot.YCaption = definition.yCaption;
    plot.YUnits = definition.yUnits;
}

}  // namespace

TResultPlots::TResultPlots()
{
    Reset();
}

void TResultPlots::Reset()
{
    // The first six calls define the plots in the order Results returns them; the units strings
    // are stored as given and not interpreted here.
    Define(pltLoad, {"Load Distribution", "Total Capacity ", "F1", "Depth ", "L2", true, false});
    Define(pltDisp, {"Displacement Distribution", "Axial Displacement", "L1", "Depth ", "L2", true, true});
    Define(pltDispDown, {"Displacement/Soil Settlement", "Axial Displacement", "L1", "Depth ", "L2", true, true});
    Define(pltAxial, {"Axial Load vs Settlement", "Axial Load ", "F1", "Settlement ", "L", true, false});
    // The t-z and tip curves use bare units strings (L, F, F/L^2), unlike the depth plots'
    // numbered ones.
    Define(pltTZcurves, {"t-z Curves", "Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", false, false});
    Define(PltQW, {"Tip Resistance Curve", "Q", "F", "w", "L", true, false});

    Define(pltSkin, {"Acculumated Skin Friction vs Depth", "Accumulated Skin Friction ", "F1", "Depth ", "L2", true, false});
    Define(pltUSkin, {"Unit Skin Friction vs Depth", "Unit Skin Friction", "F1/L2^2", "Depth", "L2", true, false});
    Define(pltTip, {"Tip Resistance vs Depth", "Tip Resistance ", "F1", "Depth ", "L2", true, false});
    Define(pltTotal, {"Total Capacity vs Depth", "Total Capacity ", "F1", "Depth ", "L2", true, true});
    // pltCombine shares xOnTop false with the two t-z plots; every other definition puts the x
    // axis on top.
    Define(pltCombine, {"Axial Capacity vs Depth", "Axial Capacity", "F1", "Depth", "L2", false, false});
    Define(PltExtraTZ, {"Extra t-z Curves", "Displacement, z", "L2", "Unit Load Transfer, t", "F1/L2^2", false, false});
}

std::array<TGraphPlot*, 6> TResultPlots::Results()
{
    // The pointers stay valid only while this object lives.
    return {&pltLoad, &pltDisp, &pltDispDown, &pltAxial, &pltTZcurves, &PltQW};
}

std::array<TGraphPlot*, 12> TResultPlots::All()
{
    return {&pltLoad, &pltDisp, &pltDispDown, &pltAxial, &pltTZcurves, &PltQW,
            &pltSkin, &pltUSkin, &pltTip, &pltTotal, &pltCombine, &PltExtraTZ};
}
