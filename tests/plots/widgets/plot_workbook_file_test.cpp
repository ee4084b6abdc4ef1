/*
 * Checks PlotWorkbookFileName on four project paths: the folder and the last extension are dropped
 * and "-plots.xlsx" is appended, so "bridge.abutment.qv3d" keeps its inner dot, and an empty path
 * gets a fixed default name.
 */
#include "plot_workbook_file.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* projectFile;
    const char* workbook;
};

class PlotWorkbookFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PlotWorkbookFileNameTest, NamesTheWorkbookAfterTheProject)
{
    EXPECT_EQ(PlotWorkbookFileName(GetParam().projectFile), GetParam().workbook);
}

INSTANTIATE_TEST_SUITE_P(Projects, PlotWorkbookFileNameTest,
                         testing::Values(NameCase{"/home/engineer/jobs/pier 7.qv4d", "pier 7-plots.xlsx"},
                                         NameCase{"pile", "pile-plots.xlsx"},
                                         NameCase{"../jobs/bridge.abutment.qv3d", "bridge.abutment-plots.xlsx"},
                                         NameCase{"", "QUARVO-plots.xlsx"}));

}  // namespace
