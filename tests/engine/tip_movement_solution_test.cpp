/*
 * End-to-end tests of the tip-movement solution. Each test builds a UserCurveProject, mostly
 * starting from plateauProject, changes one setting, runs the whole program through runProject,
 * and then checks the returned status, plot summary, element rows or report text. The expected
 * values are worked out by hand from the curves: the mean side resistance times the shaft area,
 * and tip loads interpolated on the q-w curve. Some tests compare against snprintf-formatted text
 * to check the printed digits.
 */
#include "iquarvo.h"
#include "project_run.h"
#include "project_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The value of π used in the expected loads below.
constexpr float Pi = 3.1416f;

// Side resistance rising linearly from 2 psi at the ground to 6 psi at the tip, mobilised at
// 0.01 in; a tip curve with its second point at 0.5 in.
UserCurveProject plateauProject()
{
    UserCurveProject project;
    // With t rising from 2 to 6 over 480, the mean along the shaft is 4, and the small mobilising
    // movement of 0.01 makes both curves fully mobilised at the movements tested.
    project.tzCurves = {plateauCurve(0.0f, 2.0f, 0.01f), plateauCurve(480.0f, 6.0f, 0.01f)};
    project.qwCurve = {{0.0f, 0.0f}, {20000.0f, 0.5f}, {30000.0f, 2.0f}};
    project.stiffness = {{4.0e9f, 0.0f}, {4.0e9f, 480.0f}};
    return project;
}

void expectRelativelyNear(float actual, float expected, float relative)
{
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected));
}

}  // namespace

TEST(TipMovementSolution, FullyMobilisedShaftCarriesItsUltimateSideResistancePlusTheTipLoad)
{
    UserCurveProject project = plateauProject();
    // One uplift movement and one compression movement; the summary lists the uplift row first.
    project.tipMovements = {1.0f, -1.0f};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);

    // The mean of the linear tmax over the shaft is 4 psi; the tip load is read between the points.
    const float side = Pi * 12.0f * 480.0f * 4.0f;
    // Side = 3.1416 × 12 × 480 × 4 ≈ 72382. A tip movement of 1 lies a third of the way from 0.5
    // to 2.0, so the tip load is 20000 + 10000/3 ≈ 23333.
    const float tipLoad = 20000.0f + 10000.0f * (0.5f / 1.5f);
    ASSERT_EQ(result.plot.summary.size(), 2u);
    const PlotData::SummaryRow& uplift = result.plot.summary[0];
    const PlotData::SummaryRow& compression = result.plot.summary[1];

    EXPECT_EQ(compression.tipMovement, 1.0f);
    expectRelativelyNear(compression.tipLoad, tipLoad, 1e-4f);
    expectRelativelyNear(compression.headLoad, side + tipLoad, 1e-4f);
    // The head moves more than the tip because the shaft itself shortens under load.
    EXPECT_GT(compression.headMovement, 1.0f);

    // Pulled upward the pile has no tip load, and the summary holds signed values.
    EXPECT_EQ(uplift.tipMovement, -1.0f);
    EXPECT_EQ(uplift.tipLoad, 0.0f);
    expectRelativelyNear(uplift.headLoad, -side, 1e-4f);
    EXPECT_LT(uplift.headMovement, -1.0f);
}

TEST(TipMovementSolution, UpliftRowsAreNegatedWhileDepthsStayPositive)
{
    UserCurveProject project = plateauProject();
    project.increments = 4;
    project.tipMovements = {-0.1f};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);
    // Four increments with one tip movement give four element rows.
    ASSERT_EQ(result.plot.elementRows.size(), 4u);
    for (const PlotData::ElementRow& row : result.plot.elementRows) {
        EXPECT_GT(row.depth, 0.0f);
        EXPECT_LT(row.load, 0.0f);
        EXPECT_LT(row.movement, 0.0f);
    }
    EXPECT_NE(result.report.find("       -1.0000E-01\r\n"), std::string::npos);
}

TEST(TipMovementSolution, DowndragTurnsTheSkinFrictionNegativeAboveTheNeutralPlane)
{
    // A practically rigid pile moving 0.5 in in soil that settles from 2 in at the ground to 0 at
    // the tip: the soil moves more than the pile above 360 in, the neutral plane.
    UserCurveProject project;
    project.increments = 96;
    project.tzCurves = {plateauCurve(0.0f, 5.0f, 0.001f), plateauCurve(480.0f, 5.0f, 0.001f)};
    project.qwCurve = {{0.0f, 0.0f}, {100000.0f, 1.0f}};
    // A huge stiffness keeps the shortening of the shaft negligible, so every element moves about
    // the 0.5 applied at the tip.
    project.stiffness = {{1.0e12f, 0.0f}};
    project.tipMovements = {0.5f};
    project.settlement = {{0.0f, 2.0f}, {480.0f, 0.0f}};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);

    // The soil settlement 2 × (1 − z/480) equals the pile's 0.5 at z = 360.
    const float neutralPlane = 360.0f;
    const float unitSide = Pi * 12.0f * 5.0f;
    const float tipLoad = 50000.0f;
    const auto& rows = result.plot.elementRows;
    const auto largest = std::max_element(rows.begin(), rows.end(),
                                          [](const auto& a, const auto& b) { return a.load < b.load; });
    EXPECT_NEAR(largest->depth, neutralPlane, 5.0f);
    // The largest load is the tip load plus positive skin friction over the 120 below the plane,
    // about 50000 + 188.5 × 120 less a term of 0.5 × 5 × unitSide.
    expectRelativelyNear(largest->load, tipLoad + unitSide * (480.0f - neutralPlane) - 0.5f * 5.0f * unitSide, 1e-3f);
    // Above the neutral plane the axial load decreases toward the head.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i - 1].depth < neutralPlane) {
            EXPECT_LT(rows[i].load, rows[i - 1].load) << rows[i].depth;
        }
    }
    // At the head, the 360 of negative friction outweighs the 120 of positive friction: 50000 +
    // 188.5 × (480 − 720) ≈ 4761.
    expectRelativelyNear(result.plot.summary[0].headLoad, tipLoad + unitSide * (480.0f - 2.0f * neutralPlane), 1e-3f);
}

TEST(TipMovementSolution, PrintSwitchOneLeavesOutTheDetailTablesButNotThePlotRows)
{
    UserCurveProject project = plateauProject();
    project.increments = 7;
    project.printSwitch = 1;
    project.tipMovements = {0.1f, 0.2f};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);

    // Seven increments times two tip movements give fourteen plot rows, even though the detail
    // tables are left out of the report.
    EXPECT_EQ(result.plot.elementRows.size(), 14u);
    EXPECT_EQ(result.report.find("APPLIED TIP MOVEMENT"), std::string::npos);
    std::size_t headings = 0;
    for (auto at = result.report.find("RESULTS DUE TO TIP MOVEMENTS"); at != std::string::npos;
         at = result.report.find("RESULTS DUE TO TIP MOVEMENTS", at + 1))
        ++headings;
    // One results heading for each tip movement remains in the report.
    EXPECT_EQ(headings, 2u);
}

TEST(TipMovementSolution, NoTipCurveMeansNoTipLoadAndTheReportSaysSo)
{
    UserCurveProject project = plateauProject();
    project.qwCurve.clear();
    project.tipMovements = {1.0f};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);
    EXPECT_EQ(result.plot.summary[0].tipLoad, 0.0f);
    // The head load is the side resistance alone, the same Pi × 12 × 480 × 4 as in the first test.
    expectRelativelyNear(result.plot.summary[0].headLoad, Pi * 12.0f * 480.0f * 4.0f, 1e-4f);
    EXPECT_NE(result.report.find("     NO Q-W CURVE AT THE PILE TIP: THE TIP LOAD IS TAKEN AS ZERO.\r\n"),
              std::string::npos);
}

TEST(TipMovementSolution, ZeroDiameterWithUserCurvesCarriesNoSideLoad)
{
    UserCurveProject project = plateauProject();
    project.diameter = 0.0f;
    project.tipMovements = {0.5f};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);
    ASSERT_EQ(result.plot.summary.size(), 1u);
    // With diameter 0 the side contributes nothing, so the tip load at 0.5, the curve's second
    // point, is 20000 all the way up the shaft.
    EXPECT_EQ(result.plot.summary[0].tipLoad, 20000.0f);
    EXPECT_EQ(result.plot.summary[0].headLoad, 20000.0f);
    for (const PlotData::ElementRow& row : result.plot.elementRows)
        EXPECT_EQ(row.load, 20000.0f);
}

// The report's text of a value in sci(w.d), written by the C library.
std::string scientificText(float value, int width, int decimals)
{
    char text[32];
    // "%*.*E" takes the width and the number of decimals from the arguments, e.g. (17.845, 10, 3)
    // gives " 1.785E+01".
    std::snprintf(text, sizeof text, "%*.*E", width, decimals, static_cast<double>(value));
    return text;
}

TEST(TipMovementSolution, LoadTransferBetweenTwoCurvesFollowsTheInterpolationFormulaDigitForDigit)
{
    // One rigid element whose midpoint at 265 lies between the curves at 111 and 463; both curves
    // are flat at the movement reached, so t1 and t2 are the values given.
    const float t1 = 20.82f, t2 = 14.02f, d1 = 111.0f, d2 = 463.0f, midpoint = 265.0f;
    UserCurveProject project;
    project.increments = 1;
    project.printSwitch = 0;
    project.tzCurves = {plateauCurve(d1, t1, 0.01f), plateauCurve(d2, t2, 0.01f)};
    project.qwCurve = {{0.0f, 0.0f}, {1000.0f, 1.0f}};
    project.stiffness = {{1.0e30f, 0.0f}, {1.0e30f, 178.0f}};
    // A head at 176 and a length of 178 place the single element's midpoint at 176 + 89 = 265.
    project.length = 178.0f;
    project.head = 176.0f;
    project.tipMovements = {0.5f};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);

    // 20.82 + 154 × (−6.80)/352 ≈ 17.845. Computing it in float with this order of operations lets
    // the expected text match the printed digits.
    const float t = t1 + (midpoint - d1) * (t2 - t1) / (d2 - d1);
    EXPECT_NE(result.report.find("\r\n  265.0 " + scientificText(t, 10, 3) + " "), std::string::npos)
        << "t = " << scientificText(t, 10, 3);
}

TEST(TipMovementSolution, TipMovementAtAPointOfTheTipCurveTakesTheInterpolationFormula)
{
    const float q1 = 2676.39f, q2 = 6983.85f, w1 = 1.273f, w2 = 1.899f;
    UserCurveProject project = plateauProject();
    project.qwCurve = {{0.0f, 0.0f}, {q1, w1}, {q2, w2}, {8000.0f, 3.0f}};
    project.tipMovements = {w2};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);

    // The factor (w2 − w1)/(w2 − w1) is kept so the expected value is computed in float through
    // the full interpolation rather than being taken as q2.
    const float tipLoad = q1 + (q2 - q1) * (w2 - w1) / (w2 - w1);
    const std::string summaryEnd = scientificText(w2, 16, 4) + scientificText(tipLoad, 16, 4) + "\r\n";
    EXPECT_NE(result.report.find(summaryEnd), std::string::npos) << summaryEnd;
    EXPECT_NE(result.plotText.find(summaryEnd), std::string::npos) << summaryEnd;
}

TEST(TipMovementSolution, TipCurveEndingAtZeroMovementStopsTheRun)
{
    // Both ways of giving the tip curve, by factors or by points, must stop with the same data
    // error when their last point has zero movement.
    for (bool byFactor : {false, true}) {
        UserCurveProject project = plateauProject();
        if (byFactor)
            project.qwFactors = {{1.0f, 0.0f}};
        else
            project.qwCurve = {{0.0f, 0.0f}, {100.0f, 0.0f}};
        const ProjectRun result = runProject(project.text());
        EXPECT_EQ(result.status, QuarvoStatusDataError);
        EXPECT_NE(result.report.find("Error in the tip curve: its last point has the tip movement 0;"), std::string::npos);
    }
}

TEST(TipMovementSolution, UnsettledElementsAreReportedWithTheirTipMovement)
{
    UserCurveProject project = plateauProject();
    project.increments = 5;
    // No change can meet a negative tolerance, so all 5 elements run the full 100 passes and are
    // reported.
    project.tolerance = -1.0f;
    project.tipMovements = {0.2f};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);
    EXPECT_NE(result.report.find("     AT THE TIP MOVEMENT  2.0000E-01,   5 ELEMENT(S) DID NOT CONVERGE WITHIN 100 "
                                 "PASSES;\r\n     THEIR VALUES ARE THOSE OF THE LAST PASS.\r\n"),
              std::string::npos);
}

TEST(TipMovementSolution, DefaultTipMovementsFollowTheSignsOfTheHeadLoads)
{
    struct Case {
        std::vector<float> loads;
        int units;
        std::vector<float> expected;
    };
    const std::vector<float> compression = {0.0001f, 0.001f, 0.01f, 0.03f, 0.07f, 0.1f, 0.2f, 0.5f, 5.0f};
    std::vector<float> both = {-5.0f, -0.5f, -0.2f, -0.1f, -0.07f, -0.03f, -0.01f, -0.001f, -0.0001f};
    both.insert(both.end(), compression.begin(), compression.end());
    std::vector<float> metres;
    for (float movement : compression)
        metres.push_back(movement * 0.0254f);
    // No loads or a zero load give the nine compression movements. Loads of both signs give nine
    // uplift movements, then nine compression movements. A negative load alone gives the nine
    // uplift movements. Units 2 scales each default by 0.0254.
    const Case cases[] = {
        {{}, 1, compression},
        {{0.0f}, 1, compression},
        {{100.0f, -50.0f}, 1, both},
        {{-50.0f}, 1, std::vector<float>(both.begin(), both.begin() + 9)},
        {{}, 2, metres},
    };
    for (const Case& c : cases) {
        UserCurveProject project = plateauProject();
        project.units = c.units;
        project.headLoads = c.loads;
        const ProjectRun result = runProject(project.text());
        ASSERT_EQ(result.status, QuarvoStatusSound);
        ASSERT_EQ(result.plot.summary.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            expectRelativelyNear(result.plot.summary[i].tipMovement, c.expected[i], 1e-4f);
    }
}
