/*
 * Runs small pile projects through the engine and checks where soil curves are placed: five echo
 * curves per layer, plot data carrying thirty of thirty-five curves, the tip curve when the tip
 * lies below the layers, has zero area or no layers exist, elements above the ground, and solution
 * curves at increment midpoints. Projects are built as CRLF text by generatedProject and passed to
 * runProject, whose status, report text, plot text and parsed plot data the tests inspect. One
 * test instead fills engine state by hand and calls PlaceSolutionCurves alone.
 */
#include "curve_placement.h"
#include "iquarvo.h"
#include "project_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One soil layer of a generated project: its type code and its top and bottom depths, written in
// that order on the layer's line.
struct Layer {
    int type;
    float top, bottom;
};

// A project with generated curves: every layer gets the same soil values at its top and bottom.
std::string generatedProject(const std::vector<Layer>& layers, float length, float head, int increments = 4)
{
    // The increment count goes on the second line; tests that give none use four.
    std::string text = "Generated curves\r\n" + std::to_string(increments) + " 1 1\r\n1 1 \r\n";
    text += std::to_string(layers.size()) + "\r\n";
    // Layers are numbered from one, and std::to_string writes each depth with six decimals, such
    // as 10.000000.
    for (std::size_t i = 0; i < layers.size(); ++i)
        text += std::to_string(i + 1) + " " + std::to_string(layers[i].type) + " " + std::to_string(layers[i].top) + " "
                + std::to_string(layers[i].bottom) + "\r\n";
    // Two rows per layer, all of them alike.
    for (std::size_t i = 0; i < 2 * layers.size(); ++i)
        text += "0.04 5 30 0.01 10 0 0 5 45\r\n";
    text += "1\r\n4E9 0\r\n";
    // Pile length and head depth share this line; a negative head, as in the head-above-ground
    // test, lifts the head above the ground.
    text += "1E-5 " + std::to_string(length) + " " + std::to_string(head) + " 12 113.1\r\n";
    text += "1\r\n0.1\r\n 0\r\n 0\r\n 0\r\n 0\r\n";
    return text;
}

// Depths of the plot curves, in the order the plot data lists them.
std::vector<float> curveDepths(const PlotData& plot)
{
    std::vector<float> depths;
    for (const PlotData::Curve& curve : plot.curves)
        depths.push_back(curve.depth);
    return depths;
}

}  // namespace

TEST(CurveGeneration, FiveEchoCurvesPerLayerFromTopToJustAboveTheBottom)
{
    const ProjectRun result = runProject(generatedProject({{1, 0.0f, 10.0f}, {2, 10.0f, 30.0f}}, 25.0f, 0.0f));
    ASSERT_EQ(result.status, QuarvoStatusSound);
    // The layer from 10 to 30 shows the pattern: the top at 10, then 15 and 20 at the quarter and
    // half points, 24.995 just above the three-quarter point, and 29.99, which is 0.01 above the
    // bottom.
    const std::vector<float> expected = {0.0f, 2.5f, 5.0f, 7.495f, 9.99f, 10.0f, 15.0f, 20.0f, 24.995f, 29.99f};
    const std::vector<float> depths = curveDepths(result.plot);
    ASSERT_EQ(depths.size(), expected.size());
    // The plot data gives depths to four digits.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(depths[i], expected[i], 6e-3f) << i;
    // Every curve carries ten points, whatever its layer type.
    for (const PlotData::Curve& curve : result.plot.curves)
        EXPECT_EQ(curve.points.size(), 10u);
}

TEST(CurveGeneration, PlotDataCarriesThirtyEchoCurvesWhileTheReportListsAll)
{
    std::vector<Layer> layers;
    // Seven layers of 10 in each from 0 to 70, with types cycling 1, 2, 3, 4, 1, 2, 3, which gives
    // 35 echo curves in all.
    for (int i = 0; i < 7; ++i)
        layers.push_back({1 + i % 4, 10.0f * i, 10.0f * (i + 1)});
    const ProjectRun result = runProject(generatedProject(layers, 65.0f, 0.0f));
    ASSERT_EQ(result.status, QuarvoStatusSound);

    // The plot text opens with the curve count right-aligned in twelve columns, and only 30 of the
    // 35 curves are carried.
    EXPECT_EQ(result.plotText.substr(0, 14), "          30\r\n");
    EXPECT_EQ(result.plot.curves.size(), 30u);
    EXPECT_EQ(result.plot.curves.back().number, 30);
    // The report still lists curve 35, the last one of the seventh layer, at 69.99, which is 0.01
    // above that layer's bottom of 70.
    EXPECT_NE(result.report.find("\r\n     35         10      0.6999E+02\r\n"), std::string::npos);
}

TEST(CurveGeneration, TipBelowTheLastLayerHasNoTipCurve)
{
    // The single layer ends at 40, while the tip, with head 0 and length 40.5, lies at 40.5, so no
    // layer can give a tip curve.
    const ProjectRun result = runProject(generatedProject({{1, 0.0f, 40.0f}}, 40.5f, 0.0f));
    ASSERT_EQ(result.status, QuarvoStatusSound);
    EXPECT_TRUE(result.plot.tipCurve.empty());
    EXPECT_EQ(result.plot.summary[0].tipLoad, 0.0f);
    EXPECT_NE(result.report.find("     INTERNALLY GENERATED Q-W CURVE\r\n\r\n\r\n        TIP   LOAD        TIP MOVEMENT\r\n"
                                 "            LBS               IN.\r\n\r\n     NO Q-W CURVE AT THE PILE TIP"),
              std::string::npos);
}

TEST(CurveGeneration, ZeroTipAreaGivesATipCurveWithoutLoadAndTheRunGoesOn)
{
    std::string project = generatedProject({{1, 0.0f, 60.0f}}, 40.0f, 0.0f);
    // Sets the value after 12 on the pile line to 0, the zero tip area this test is named for; the
    // layer's bottom at 60 still lies below the 40 in tip.
    project.replace(project.find(" 12 113.1"), 9, " 12 0");
    const ProjectRun result = runProject(project);
    ASSERT_EQ(result.status, QuarvoStatusSound);
    ASSERT_EQ(result.plot.tipCurve.size(), 10u);
    for (const auto& [q, w] : result.plot.tipCurve)
        EXPECT_EQ(q, 0.0f);
    // The tip still moves although it carries no load.
    EXPECT_GT(result.plot.tipCurve.back().second, 0.0f);
    ASSERT_EQ(result.plot.summary.size(), 1u);
    EXPECT_EQ(result.plot.summary[0].tipLoad, 0.0f);
    EXPECT_GT(result.plot.summary[0].headLoad, 0.0f);
}

TEST(CurveGeneration, UserTzCurvesWithoutSoilLayersHaveNoTipCurveAndNoTipLoad)
{
    // Built by hand rather than with generatedProject, since the layer count is zero and a single
    // t-z curve takes the place of the layers.
    const std::string project = "User t-z curves, tip curve from no layers\r\n4 1 1\r\n2 1 \r\n"
                                "1\r\n1 0 2\r\n0 0\r\n5 0.1\r\n"  // one t-z curve
                                "0\r\n"                               // no soil layers
                                "1\r\n4E9 0\r\n1E-5 40 0 12 113.1\r\n1\r\n0.1\r\n 0\r\n 0\r\n 0\r\n 0\r\n";
    const ProjectRun result = runProject(project);
    ASSERT_EQ(result.status, QuarvoStatusSound);
    EXPECT_TRUE(result.plot.tipCurve.empty());
    ASSERT_EQ(result.plot.summary.size(), 1u);
    EXPECT_EQ(result.plot.summary[0].tipLoad, 0.0f);
    // Side resistance from the t-z curve alone still loads the head.
    EXPECT_GT(result.plot.summary[0].headLoad, 0.0f);
    EXPECT_NE(result.report.find("     NO Q-W CURVE AT THE PILE TIP: THE TIP LOAD IS TAKEN AS ZERO.\r\n"),
              std::string::npos);
}

TEST(CurveGeneration, PileHeadAboveTheGroundCarriesNoSideLoadThere)
{
    // Head 20 in above the ground: the two upper increments lie in the air.
    const ProjectRun result = runProject(generatedProject({{1, 0.0f, 60.0f}}, 40.0f, -20.0f));
    ASSERT_EQ(result.status, QuarvoStatusSound);
    const auto& rows = result.plot.elementRows;
    ASSERT_EQ(rows.size(), 4u);
    // Elements from the tip up: midpoints at 15, 5, -5 and -15 in below the ground.
    EXPECT_FLOAT_EQ(rows[2].load, rows[3].load);
    EXPECT_LT(rows[1].load, rows[2].load);
}

TEST(CurveGeneration, SolutionCurvesLieAtTheMiddleOfEachIncrementWithTheTypeOfTheirLayer)
{
    // The layer arrays are indexed from 1: layer 1 runs to 20 with type 3, and layer 2 runs from
    // 20 to 50 with type 6.
    auto s = std::make_unique<engine::EngineState>();
    s->NINC = 4;
    s->PLEN = 40.0f;
    s->NLAYER = 2;
    s->LTYPE[1] = 3;
    s->XBOT[1] = 20.0f;
    s->XTOP[2] = 20.0f;
    s->LTYPE[2] = 6;
    s->XBOT[2] = 50.0f;
    engine::PlaceSolutionCurves(*s);
    ASSERT_EQ(s->NTZ, 4);
    // Four increments of a 40 in pile are each 10 in long, so curve k lies at (k - 0.5) * 10; the
    // curve at 25 falls in layer 2 and so takes type 6.
    const float depths[] = {5.0f, 15.0f, 25.0f, 35.0f};
    const int types[] = {3, 3, 6, 6};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(s->TZDEPTH[k], depths[k - 1]);
        EXPECT_EQ(s->TZTYPE[k], types[k - 1]);
    }
}

TEST(CurveGeneration, PropertyDepthBeyondTheLayersStopsWithTheLookupStatus)
{
    // The echo curves lie within the layers; the solution curves run deeper than the rows.
    const ProjectRun result = runProject(generatedProject({{1, 0.0f, 20.0f}}, 40.0f, 0.0f));
    // The solution curves at 25 and 35 lie below the single layer's bottom of 20; this ends the
    // run with this status, and no tip-movement results are written.
    EXPECT_EQ(result.status, QuarvoStatusSideResistanceBeyondTable);
    EXPECT_NE(result.report.find("**** WARNING ****"), std::string::npos);
    EXPECT_EQ(result.report.find("RESULTS DUE TO TIP MOVEMENTS"), std::string::npos);
}
