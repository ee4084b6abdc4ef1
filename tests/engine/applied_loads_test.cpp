#include "applied_loads.h"
#include "iquarvo.h"
#include "project_run.h"
#include "project_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace {

// Straight t-z and Q-w curves far longer than any movement reached, on an elastic pile.
UserCurveProject linearProject()
{
    UserCurveProject project;
    project.tzCurves = {{0.0f, {{0.0f, 0.0f}, {2000.0f, 10.0f}}}, {480.0f, {{0.0f, 0.0f}, {4000.0f, 10.0f}}}};
    project.qwCurve = {{0.0f, 0.0f}, {1.0e6f, 10.0f}};
    project.stiffness = {{4.0e8f, 0.0f}};
    project.tipMovements = {-0.2f, -0.05f, 0.02f, 0.05f, 0.1f, 0.2f};
    // Tight enough that each element settles far below the movements compared here.
    project.tolerance = 1e-9f;
    return project;
}

// The side resistance reaches 5 psi at 0.01 in everywhere and stays there; no tip curve.
UserCurveProject boundedProject()
{
    UserCurveProject project;
    project.tzCurves = {plateauCurve(0.0f, 5.0f, 0.01f), plateauCurve(480.0f, 5.0f, 0.01f)};
    project.stiffness = {{4.0e9f, 0.0f}};
    project.tipMovements = {-0.5f, 0.002f, 0.005f, 0.008f, 0.012f, 0.5f};
    return project;
}

constexpr float Capacity = 3.1416f * 12.0f * 480.0f * 5.0f;

std::unique_ptr<EngineState> summary(std::initializer_list<std::array<float, 3>> rows)
{
    auto s = std::make_unique<EngineState>();
    for (const auto& row : rows) {
        ++s->NTIPMV;
        s->SUMTOPLOAD[s->NTIPMV] = row[0];
        s->SUMTOPMOVE[s->NTIPMV] = row[1];
        s->TIPMV[s->NTIPMV] = row[2];
    }
    return s;
}

void expectRelativelyNear(float actual, float expected, float relative)
{
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected));
}

}  // namespace

TEST(AppliedLoads, SummaryInterpolationGivesStartTipMovementAndHeadMovement)
{
    // Head load, head movement, tip movement per row, in order of the tip movement.
    auto s = summary({{-100.0f, -0.3f, -0.2f}, {0.0f, 0.0f, 0.0f}, {100.0f, 0.12f, 0.1f}, {100.0f, 0.16f, 0.2f},
                      {300.0f, 0.5f, 0.4f}});
    struct Case {
        float load, tipMovement, headMovement;
    };
    const Case cases[] = {
        {-150.0f, -0.2f, 0.0f},  // below the first row: its tip movement, no head movement
        {400.0f, 0.4f, 0.0f},    // above the last row
        {-50.0f, -0.1f, -0.15f}, // between rows
        {100.0f, 0.15f, 0.14f},  // at a load given twice: the mean of both rows
        {200.0f, 0.3f, 0.33f},
        {300.0f, 0.4f, 0.5f},
        {0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TipMovementForLoad(*s, c.load), c.tipMovement) << c.load;
        EXPECT_FLOAT_EQ(HeadMovementForLoad(*s, c.load), c.headMovement) << c.load;
    }
    auto one = summary({{50.0f, 0.05f, 0.04f}});
    EXPECT_FLOAT_EQ(TipMovementForLoad(*one, 50.0f), 0.04f);
    EXPECT_FLOAT_EQ(HeadMovementForLoad(*one, 50.0f), 0.05f);
    auto none = summary({});
    EXPECT_EQ(TipMovementForLoad(*none, 50.0f), 0.0f);
}

TEST(AppliedLoads, LoadsFromTheTipMovementSummaryComeBackWithItsHeadMovements)
{
    UserCurveProject project = linearProject();
    const ProjectRun first = runProject(project.text());
    ASSERT_EQ(first.status, QuarvoStatusSound);
    for (const PlotData::SummaryRow& row : first.plot.summary)
        if (row.tipMovement != 0.0f)
            project.headLoads.push_back(row.headLoad);

    const ProjectRun second = runProject(project.text());
    ASSERT_EQ(second.status, QuarvoStatusSound);
    ASSERT_EQ(second.plot.headLoadRows.size(), project.headLoads.size());
    for (std::size_t i = 0; i < project.headLoads.size(); ++i) {
        SCOPED_TRACE(i);
        const PlotData::SummaryRow& expected = first.plot.summary[i];
        const PlotData::SummaryRow& row = second.plot.headLoadRows[i];
        EXPECT_EQ(row.headLoad, expected.headLoad);
        expectRelativelyNear(row.headMovement, expected.headMovement, 1e-3f);
        // Met at the first pass: the row shows the tip movement after that pass's adjustment, a
        // step of 2 % unless the head load was met exactly.
        const float ratio = row.tipMovement / expected.tipMovement;
        EXPECT_TRUE(std::fabs(ratio - 0.98f) < 1e-4f || std::fabs(ratio - 1.0f) < 1e-4f
                    || std::fabs(ratio - 1.02f) < 1e-4f)
            << ratio;
        if (expected.tipMovement < 0.0f)
            EXPECT_EQ(row.tipLoad, 0.0f);
        else
            expectRelativelyNear(row.tipLoad, expected.tipLoad, 1e-3f);
    }
}

TEST(AppliedLoads, LoadsBetweenTheSummaryRowsAreMetWithinTheirTolerance)
{
    UserCurveProject project = linearProject();
    project.headLoads = {30000.0f, -5000.0f};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);
    ASSERT_EQ(result.plot.headLoadRows.size(), 2u);
    EXPECT_EQ(result.report.find("NOT ABLE TO GET CONVERGENCE"), std::string::npos);

    // On linear curves head load and head movement grow in proportion to the tip movement, with
    // one ratio pulling down and another pulling up; the summary rows at 0.1 and -0.2 give them.
    const PlotData::SummaryRow& down = result.plot.summary[4];
    const PlotData::SummaryRow& up = result.plot.summary[0];
    ASSERT_EQ(down.tipMovement, 0.1f);
    ASSERT_EQ(up.tipMovement, -0.2f);
    struct Expected {
        const PlotData::SummaryRow& row;
        const PlotData::SummaryRow& proportion;
        float load;
    };
    for (const Expected& e : {Expected{result.plot.headLoadRows[0], down, 30000.0f},
                              Expected{result.plot.headLoadRows[1], up, -5000.0f}}) {
        SCOPED_TRACE(e.load);
        const float tipMovement = e.proportion.tipMovement * e.load / e.proportion.headLoad;
        EXPECT_EQ(e.row.headLoad, e.load);
        expectRelativelyNear(e.row.headMovement, e.proportion.headMovement * e.load / e.proportion.headLoad, 1e-3f);
        // The row's tip movement is the solving one after its last adjustment of at most 2 %.
        expectRelativelyNear(e.row.tipMovement, tipMovement, 0.021f);
        expectRelativelyNear(e.row.tipLoad, e.proportion.tipLoad * e.load / e.proportion.headLoad, 1e-3f);
    }
    EXPECT_EQ(result.plot.headLoadRows[1].tipLoad, 0.0f);
}

TEST(AppliedLoads, UnreachableAndZeroLoadsAreReportedAsNotSolved)
{
    UserCurveProject project = boundedProject();
    project.headLoads = {-2.0f * Capacity, 2.0f * Capacity, 0.0f, 0.9f * Capacity};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);

    const auto& rows = result.plot.headLoadRows;
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(rows[i].headLoad, project.headLoads[i], 1e-4f * Capacity);
        EXPECT_EQ(rows[i].headMovement, 0.0f);
        EXPECT_EQ(rows[i].tipMovement, 0.0f);
        EXPECT_EQ(rows[i].tipLoad, 0.0f);
    }
    EXPECT_NE(result.report.find("      -1.8096E+05     NOT ABLE TO GET CONVERGENCE\r\n"
                                 "       1.8096E+05     NOT ABLE TO GET CONVERGENCE\r\n"
                                 "       0.0000E+00     NOT ABLE TO GET CONVERGENCE\r\n"),
              std::string::npos);
    EXPECT_GT(rows[3].headMovement, 0.0f);
}

TEST(AppliedLoads, ReportSectionFollowsTheSummary)
{
    UserCurveProject project = linearProject();
    project.headLoads = {30000.0f};
    const ProjectRun result = runProject(project.text());
    ASSERT_EQ(result.status, QuarvoStatusSound);
    const std::string heading = "1\r\n        User curve project" + std::string(72 - 18, ' ')
                                + "\r\n\r\n\r\n        RESULTS DUE TO APPLIED LOADS\r\n        ----------------------------"
                                  "\r\n\r\n\r\n        TOP  LOAD     TOP MOVEMENT     TIP MOVEMENT     TIP  LOAD\r\n"
                                  "           LBS             IN.              IN.            LBS\r\n       3.0000E+04";
    const auto at = result.report.find(heading);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, result.report.rfind("RESULTS DUE TO TIP MOVEMENTS"));
}
