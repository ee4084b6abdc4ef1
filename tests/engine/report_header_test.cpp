/*
 * Tests the report's date block, its unit labels and its header file lines by capturing what each
 * writer puts into a file. writtenText gives the whole text. linesOf splits it so that each line
 * keeps its trailing carriage return, as the expected lines show.
 */
#include "analysis_date_time.h"
#include "file_capture.h"
#include "report_header.h"
#include "unit_labels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// A fixed moment keeps the block independent of the clock.
std::string dateBlockAt(const LocalDateTime& moment)
{
    return writtenText([&moment](std::FILE* file) { WriteAnalysisDateTime(file, moment); });
}

}  // namespace

// Single-digit fields print with a leading zero. The date line is index 4, after a rule, the
// heading, a second rule and a blank line, and midnight prints as 00:00:00.
TEST(AnalysisDateTime, BlockWithTwoDigitFields)
{
    const std::string rule = "     " + std::string(73, '-') + "\r\n";
    EXPECT_EQ(dateBlockAt({2021, 3, 5, 9, 7, 3}),
              rule + "                          Time and Date of Analysis\r\n" + rule + "\r\n"
                  + "               Date:  March 05, 2021     Time:  09:07:03\r\n");
    const auto midnight = linesOf(dateBlockAt({2024, 12, 1, 0, 0, 0}));
    EXPECT_EQ(midnight.at(4), "               Date:  December 01, 2024     Time:  00:00:00\r");
}

// Months 0 and 13 leave only the two rules, the heading and the blank line.
TEST(AnalysisDateTime, MonthOutsideTheYearLeavesOutTheDateLine)
{
    for (int month : {0, 13}) {
        const auto lines = linesOf(dateBlockAt({2021, month, 5, 9, 7, 3}));
        EXPECT_EQ(lines.size(), 4u) << month;
    }
}

// Only unit system 1 gives English labels. 2, 3 and 0 all give SI, and the movement label always
// equals the length label.
TEST(UnitLabels, EnglishForOneSiForEveryOtherValue)
{
    struct Case {
        int unitSystem;
        const char* length;
        const char* force;
        const char* stress;
        const char* area;
    };
    const Case cases[] = {
        {1, "IN.", "LBS", "PSI", "SQ IN"},
        {2, " M.", "KN.", "KPA", " SQ M"},
        {3, " M.", "KN.", "KPA", " SQ M"},
        {0, " M.", "KN.", "KPA", " SQ M"},
    };
    for (const Case& c : cases) {
        auto s = std::make_unique<EngineState>();
        SetUnitLabels(*s, c.unitSystem);
        EXPECT_STREQ(s->lengthLabel, c.length) << c.unitSystem;
        EXPECT_STREQ(s->movementLabel, c.length) << c.unitSystem;
        EXPECT_STREQ(s->forceLabel, c.force) << c.unitSystem;
        EXPECT_STREQ(s->stressLabel, c.stress) << c.unitSystem;
        EXPECT_STREQ(s->areaLabel, c.area) << c.unitSystem;
    }
}

TEST(ReportHeader, FileLinesSplitThePathsIntoFolderAndName)
{
    struct Case {
        std::string project, report, plot;
        std::string folder, projectName, reportName, plotName;
    };
    const Case cases[] = {
        {"C:\\Piles\\Job 1\\Test.qv4d", "C:\\Piles\\Job 1\\Test.qv4o", "C:\\Piles\\Job 1\\Test.qv4p",
         "C:\\Piles\\Job 1\\", "Test.qv4d", "Test.qv4o", "Test.qv4p"},
        {"/home/eng/piles/pier 3.qv4d", "/home/eng/piles/pier 3.qv4o", "/home/eng/piles/pier 3.longext",
         "/home/eng/piles/", "pier 3.qv4d", "pier 3.qv4o", "pier 3.long"},
        {"bare", "bare.out", "bare.plt", "", "bare", "bare.out", "bare.plt"},
    };
    for (const Case& c : cases) {
        auto s = std::make_unique<EngineState>();
        ExchangeFile exchange{"2021.4.1", c.project, c.report, c.plot, "notes.qv4r", ""};
        const auto lines =
            linesOf(writtenText([&](std::FILE* file) { WriteReportHeader(file, *s, exchange); }));
        ASSERT_GE(lines.size(), 14u);
        EXPECT_EQ(lines[10], "     Path to file locations      : " + c.folder + "\r");
        EXPECT_EQ(lines[11], "     Name of input data file     : " + c.projectName + "\r");
        EXPECT_EQ(lines[12], "     Name of output file         : " + c.reportName + "\r");
        EXPECT_EQ(lines[13], "     Name of plot output file    : " + c.plotName + "\r");
    }
}
