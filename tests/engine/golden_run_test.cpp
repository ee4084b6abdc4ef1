#include "analysis_date_time.h"
#include "golden_files.h"
#include "iquarvo.h"
#include "run_folder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class GoldenRun : public ::testing::Test {
protected:
    void SetUp() override { useFixedAnalysisDateTime({2021, 3, 5, 9, 7, 3}); }
    void TearDown() override { useClockForAnalysisDateTime(); }
};

}  // namespace

TEST_F(GoldenRun, ReportAndPlotDataOfSmallProjectsMatchTheirGoldenFiles)
{
    // Each project shows one case: every echo table with generated curves, head loads and factors
    // (English); user curves without soil layers (SI); compression and uplift tip movements with
    // every detail table (English); downdrag with generated curves and default tip movements (SI);
    // head loads met, beyond reach and zero (English).
    for (const char* name : {"echo_english", "echo_si", "golden_tip_movements", "golden_downdrag_si",
                             "golden_head_loads"}) {
        SCOPED_TRACE(name);
        RunFolder folder;
        folder.writeProjectFromFixture(std::string(name) + ".qv4d");
        ASSERT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);
        expectMatchesGolden(outputOfRun(folder, ".qv4o"), std::string(name) + ".qv4o");
        expectMatchesGolden(outputOfRun(folder, ".qv4p"), std::string(name) + ".qv4p");
    }
}

TEST_F(GoldenRun, UnitSystemNeitherEnglishNorSiLeavesOutTheUnitHeadingsButKeepsTheRows)
{
    RunFolder folder;
    std::string project = readWholeFile(std::filesystem::path(QUARVO_TEST_DATA_DIR) / "echo_english.qv4d");
    project.replace(project.find("20 0 1"), 6, "20 0 3");
    folder.writeProject(project);
    ASSERT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);

    const std::string report = folder.read(".qv4o");
    for (const char* heading : {"LAYER", "GAM1", "BLOW COUNT", "tres/tmax", "   LOADS", "SOIL SETTLEMENT"})
        EXPECT_EQ(report.find(heading), std::string::npos) << heading;
    for (const char* row : {"              2    Driven Pile in Sand, API   1.200E+02   4.800E+02\r\n",
                            "           4.800E+02   4.000E-02\r\n", "    -50000.000\r\n",
                            "           4.800E+02   0.000E+00\r\n"})
        EXPECT_NE(report.find(row), std::string::npos) << row;
    // Headings built from the unit labels stay, with the SI labels.
    EXPECT_NE(report.find("           DEPTH             AE PILE\r\n             M.                KN.\r\n"),
              std::string::npos);
}
