// The plot-data reader on small files laid out as the computation library writes them, and on the
// library's own files of the test data.
#include "plot_data_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "allocation_limit.h"
#include "format_settings.h"
#include "input_tables.h"
#include "program_data.h"
#include "project_test_support.h"
#include "result_plots.h"

namespace {

struct TzCurveText {
    double depth;
    int points;  // t = 10 (j + 1), z = 0.1 (j + 1) for point j
};

struct ElementRow {
    double depth, load, movement;
};

struct SummaryRow {
    double headLoad, headMovement;
};

// A plot-data file: the t-z curves, a tip curve of two points, then for each tip movement the
// same element rows and one summary row.
std::string PlotDataText(const std::vector<TzCurveText>& curves, const std::vector<ElementRow>& rows,
                         const std::vector<SummaryRow>& summary, int unitFlag)
{
    std::ostringstream text;
    text << curves.size() << "\r\n";
    int number = 1;
    for (const TzCurveText& curve : curves) {
        text << number++ << ' ' << curve.points << ' ' << curve.depth << "\r\n";
        for (int j = 0; j < curve.points; ++j)
            text << 10 * (j + 1) << ' ' << 0.1 * (j + 1) << "\r\n";
    }
    text << "2\r\n0 0\r\n500 0.5\r\n";
    text << summary.size() << ' ' << rows.size() << ' ' << unitFlag << "\r\n";
    for (std::size_t i = 0; i < summary.size(); ++i)
        for (const ElementRow& row : rows)
            text << row.depth << ' ' << row.load * (i + 1) << ' ' << row.movement * (i + 1) << "\r\n";
    for (const SummaryRow& row : summary)
        text << row.headLoad << ' ' << row.headMovement << " 0.1 100\r\n";
    return text.str();
}

class PlotDataReaderTest : public ::testing::Test {
protected:
    PlotDataReaderTest() : project(tables, nullptr) {}
    ~PlotDataReaderTest() override { SetDecimalSeparator('.'); }

    bool Read(const std::string& text, std::string* error = nullptr)
    {
        const std::string file = folder.File("pile.qv4p");
        WriteWholeFile(file, text);
        return ReadPlotData(file, plots, project, tables, error);
    }

    static std::vector<TFloatPoint> Points(const TGraphPlot& plot, int line)
    {
        return plot.GetLines(line)->Points();
    }

    TempFolder folder;
    TInputTables tables;
    TProgramData project;
    TResultPlots plots;
};

const std::vector<ElementRow> TwoRows{{120, 5000, 0.5}, {60, 8000, 0.6}};
const std::vector<SummaryRow> TwoSummaryRows{{10000, 0.7}, {20000, 1.4}};

TEST_F(PlotDataReaderTest, ShortTzCurvesRepeatTheirLastPoint)
{
    ASSERT_TRUE(Read(PlotDataText({{0, 10}, {120, 10}, {240, 4}}, TwoRows, TwoSummaryRows, 1)));
    const TGraphPlot& plot = plots.pltTZcurves;
    ASSERT_EQ(plot.LineCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plot.GetLines(i)->Count(), 10);
    const std::vector<TFloatPoint> third = Points(plot, 2);
    // t goes to y and z to x.
    EXPECT_EQ(third[0].x, 0.1L);
    EXPECT_EQ(third[0].y, 10.0L);
    for (int j = 3; j < 10; ++j)
        EXPECT_EQ(third[static_cast<std::size_t>(j)], third[3]) << j;
    EXPECT_EQ(Points(plot, 1)[9].y, 100.0L);
}

TEST_F(PlotDataReaderTest, CurvesOfOnePointArePaddedToTwo)
{
    ASSERT_TRUE(Read(PlotDataText({{0, 1}}, TwoRows, TwoSummaryRows, 1)));
    EXPECT_EQ(plots.pltTZcurves.Count(), 2);
    EXPECT_EQ(Points(plots.pltTZcurves, 0)[1], Points(plots.pltTZcurves, 0)[0]);
}

TEST_F(PlotDataReaderTest, TzCurvesAreNamedByDepthInTheProjectsUnits)
{
    ASSERT_TRUE(Read(PlotDataText({{12.5, 2}}, TwoRows, TwoSummaryRows, 1)));
    EXPECT_EQ(plots.pltTZcurves.GetLines(0)->LineName(), "12.5 in");

    project.SetUnits(2);
    SetDecimalSeparator(',');
    ASSERT_TRUE(Read(PlotDataText({{3.81, 2}}, TwoRows, TwoSummaryRows, 2)));
    EXPECT_EQ(plots.pltTZcurves.GetLines(0)->LineName(), "3,81 m");
}

TEST_F(PlotDataReaderTest, EnglishDepthsInFeetAndLoadsInKips)
{
    ASSERT_TRUE(Read(PlotDataText({{0, 2}}, TwoRows, TwoSummaryRows, 1)));
    EXPECT_EQ(plots.pltLoad.LineCount(), 2);
    EXPECT_EQ(plots.pltLoad.Count(), 2);
    EXPECT_EQ(plots.pltLoad.GetData(0, 0), (TFloatPoint{5, 10}));
    EXPECT_EQ(plots.pltDisp.GetData(0, 0), (TFloatPoint{0.5L, 10}));
    EXPECT_EQ(plots.pltDispDown.GetData(1, 1), (TFloatPoint{1.2L, 5}));
    EXPECT_EQ(plots.pltAxial.GetData(0, 2), (TFloatPoint{20, 1.4L}));
    // The tip curve and the t-z curves keep the library's units.
    EXPECT_EQ(plots.PltQW.GetData(0, 1), (TFloatPoint{500, 0.5L}));
    for (TGraphPlot* plot : plots.All())
        EXPECT_EQ(plot->Units(), 1);
}

TEST_F(PlotDataReaderTest, SIMovementsOfTheDisplacementPlotsInMillimetres)
{
    project.SetUnits(2);
    ASSERT_TRUE(Read(PlotDataText({{0, 2}}, {{10, 200, 0.0025}}, {{300, 0.004}}, 2)));
    EXPECT_EQ(plots.pltLoad.GetData(0, 0), (TFloatPoint{200, 10}));
    EXPECT_NEAR(static_cast<double>(plots.pltDisp.GetData(0, 0).x), 2.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(plots.pltDispDown.GetData(0, 0).x), 2.5, 1e-12);
    EXPECT_EQ(plots.pltDisp.GetData(0, 0).y, 10.0L);
    // The load-settlement plot shows the head movement in metres, as its axis says.
    EXPECT_EQ(plots.pltAxial.GetData(0, 1), (TFloatPoint{300, 0.004L}));
    for (TGraphPlot* plot : plots.All())
        EXPECT_EQ(plot->Units(), 2);
}

TEST_F(PlotDataReaderTest, DowndragAddsTheSettlementProfileFromTheTable)
{
    project.downdrag = 1;
    tables.TblSettlement2.SetRowCount(3);
    for (int r = 0; r < 3; ++r) {
        tables.TblSettlement2.SetFloatValue(0, r, 120.0L * r);
        tables.TblSettlement2.SetFloatValue(1, r, 0.3L - 0.1L * r);
    }
    ASSERT_TRUE(Read(PlotDataText({{0, 2}}, TwoRows, TwoSummaryRows, 1)));
    EXPECT_EQ(plots.pltDispDown.LineCount(), plots.pltLoad.LineCount() + 1);
    const TLine& settlement = *plots.pltDispDown.GetLines(2);
    EXPECT_EQ(settlement.LineName(), "Soil Settl.");
    ASSERT_EQ(settlement.Count(), 3);
    EXPECT_EQ(settlement.GetPoint(2), (TFloatPoint{0.3L - 0.2L, 20}));
}

TEST_F(PlotDataReaderTest, DowndragSettlementsInSIAreShownInMillimetres)
{
    project.SetUnits(2);
    project.downdrag = 1;
    tables.TblSettlement2.SetFloatValue(0, 1, 12);
    tables.TblSettlement2.SetFloatValue(1, 0, 0.02L);
    ASSERT_TRUE(Read(PlotDataText({{0, 2}}, TwoRows, TwoSummaryRows, 2)));
    const TLine& settlement = *plots.pltDispDown.GetLines(2);
    EXPECT_EQ(settlement.GetPoint(0), (TFloatPoint{20, 0}));
    EXPECT_EQ(settlement.GetPoint(1), (TFloatPoint{0, 12}));
}

TEST_F(PlotDataReaderTest, LoadSettlementCurveStartsAtTheOriginOnlyForAPositiveFirstLoad)
{
    ASSERT_TRUE(Read(PlotDataText({{0, 2}}, TwoRows, {{1000, 0.1}, {2000, 0.2}}, 2)));
    EXPECT_EQ(plots.pltAxial.Count(), 3);
    EXPECT_EQ(plots.pltAxial.GetData(0, 0), (TFloatPoint{0, 0}));

    for (double first : {0.0, -500.0}) {
        ASSERT_TRUE(Read(PlotDataText({{0, 2}}, TwoRows, {{first, -0.1}, {2000, 0.2}}, 2)));
        EXPECT_EQ(plots.pltAxial.GetData(0, 0), plots.pltAxial.GetData(0, 1)) << first;
    }
}

// The project run again: every curve of the tip movements keeps the name and visibility that the
// user gave it in the plot's window, the later curves of a run of many tip movements too.
TEST_F(PlotDataReaderTest, ARunReadAgainKeepsWhatTheUserSetForTheCurves)
{
    const std::vector<SummaryRow> twelve(12, {10000, 0.7});
    ASSERT_TRUE(Read(PlotDataText({{0, 2}}, TwoRows, twelve, 1)));
    for (TGraphPlot* plot : {&plots.pltLoad, &plots.pltDisp, &plots.pltDispDown}) {
        plot->GetLines(0)->SetLineName("First");
        plot->GetLines(11)->SetLineName("Last");
        plot->GetLines(11)->Visible = false;
    }

    ASSERT_TRUE(Read(PlotDataText({{0, 2}}, TwoRows, twelve, 1)));
    for (const TGraphPlot* plot : {&plots.pltLoad, &plots.pltDisp, &plots.pltDispDown}) {
        SCOPED_TRACE(plot->Caption);
        ASSERT_EQ(plot->LineCount(), 12);
        EXPECT_EQ(plot->GetLines(0)->LineName(), "First");
        EXPECT_EQ(plot->GetLines(11)->LineName(), "Last");
        EXPECT_FALSE(plot->GetLines(11)->Visible);
        EXPECT_TRUE(plot->GetLines(10)->Visible);
    }
}

TEST_F(PlotDataReaderTest, PresetsTheCountsOfThePlotsWithoutPoints)
{
    ASSERT_TRUE(Read(PlotDataText({{0, 2}}, TwoRows, TwoSummaryRows, 1)));
    for (const TGraphPlot* plot : {&plots.pltSkin, &plots.pltUSkin, &plots.pltTip, &plots.pltTotal})
        EXPECT_EQ(plot->LineCount(), 9);
    EXPECT_EQ(plots.pltCombine.LineCount(), 3);
    EXPECT_FALSE(plots.pltTZcurves.LimitActive);
    EXPECT_FALSE(plots.pltLoad.LimitActive);
    EXPECT_TRUE(plots.pltAxial.LimitActive);
}

struct DamagedFile {
    const char* name;
    std::string text;
    const char* error;
};

TEST_F(PlotDataReaderTest, DamagedFilesAreReadErrors)
{
    const std::string sound = PlotDataText({{0, 2}}, TwoRows, TwoSummaryRows, 1);
    const std::vector<DamagedFile> cases{
        {"truncated in the summary", sound.substr(0, sound.rfind("20000")), "This file either invalid or incomplete."},
        {"empty", "", "This file either invalid or incomplete."},
        {"curve without points", PlotDataText({{0, 0}}, TwoRows, TwoSummaryRows, 1),
         "A t-z curve of the plot data has no points."},
        {"more curves than written", "101\r\n", "The plot data hold more t-z curves than the computation writes."},
        {"no tip movements", PlotDataText({{0, 2}}, TwoRows, {}, 1), "The plot data hold no tip movements."},
        {"no rows", PlotDataText({{0, 2}}, {}, TwoSummaryRows, 1), "The plot data hold no rows per tip movement."},
        {"not a number", "1\r\n1 2 x\r\n", "Error on Line 2 Item 3\rA floating point number was expected but not found."},
        {"negative curve count", "-1\r\n", "The plot data hold a negative number of t-z curves."},
    };
    for (const DamagedFile& damaged : cases) {
        std::string error;
        EXPECT_FALSE(Read(damaged.text, &error)) << damaged.name;
        EXPECT_EQ(error, damaged.error) << damaged.name;
    }
}

// Counts beyond what the library writes are refused where they stand, before anything is read or
// kept for them: none of these small files holds the values its counts announce.
TEST_F(PlotDataReaderTest, CountsBeyondWhatTheLibraryWritesAreRefusedAtOnce)
{
    const std::vector<DamagedFile> cases{
        {"t-z curve of 101 points", "1\r\n1 101 0\r\n", "A t-z curve of the plot data has more points than the computation writes."},
        {"t-z curve of two thousand million points", "1\r\n1 2000000000 0\r\n1 2\r\n",
         "A t-z curve of the plot data has more points than the computation writes."},
        {"Q-w curve of 51 points", "0\r\n51\r\n", "The plot data hold more Q-w points than the computation writes."},
        {"101 tip movements", "0\r\n0\r\n101 10 1\r\n",
         "The plot data hold more tip movements than the computation writes."},
        {"501 rows per tip movement", "0\r\n0\r\n1 501 1\r\n",
         "The plot data hold more rows per tip movement than the computation writes."},
        {"100 tip movements of two million rows", "0\r\n0\r\n100 2000000 1\r\n",
         "The plot data hold more rows per tip movement than the computation writes."},
    };
    for (const DamagedFile& damaged : cases) {
        std::string error;
        EXPECT_FALSE(Read(damaged.text, &error)) << damaged.name;
        EXPECT_EQ(error, damaged.error) << damaged.name;
    }
}

// Numbers beyond what a double holds are no results of the library, which computes in single
// precision; the plots hand their values on as doubles (to the spreadsheet, for one), so such a
// number is refused wherever it stands, in the millimetres of an SI displacement plot too.
TEST_F(PlotDataReaderTest, NumbersBeyondTheRangeOfADoubleAreRefused)
{
    const std::string sound = PlotDataText({{0, 2}}, TwoRows, TwoSummaryRows, 2);
    const auto replaced = [&sound](const std::string& value, const std::string& by) {
        std::string text = sound;
        text.replace(text.find(value), value.size(), by);
        return text;
    };
    const struct {
        const char* name;
        std::string text;
    } cases[]{
        {"t-z curve depth", replaced("1 2 0", "1 2 1.0000E+400")},
        {"t-z curve point", replaced("10 0.1", "10 -1.0000E+400")},
        {"Q-w point", replaced("500 0.5", "1.0000E+400 0.5")},
        {"element row", replaced("120 5000 0.5", "120 5000 1.0000E+400")},
        {"element row, millimetres beyond a double", replaced("120 5000 0.5", "120 5000 1.0E+306")},
        {"summary row", replaced("20000 1.4", "20000 1.0000E+400")},
    };
    for (const auto& [name, text] : cases) {
        std::string error;
        EXPECT_FALSE(Read(text, &error)) << name;
        EXPECT_EQ(error, "The plot data hold a number beyond the range the computation writes.") << name;
    }
    std::string error;
    EXPECT_TRUE(Read(replaced("120 5000 0.5", "120 5000 3.4028E+38"), &error)) << error;
}

// A file far larger than any the library writes is refused by its size, before any of it is read:
// a sparse file of four thousand million bytes costs neither disk nor time to make, and reading it
// would need that much memory.
TEST_F(PlotDataReaderTest, AFileFarLargerThanTheLibraryWritesIsRefusedUnread)
{
    const std::string file = folder.File("pile.qv4p");
    const int descriptor = ::open(file.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::ftruncate(descriptor, std::int64_t{4} << 30), 0);
    ::close(descriptor);
    std::string error;
    bool read = true;
    {
        const AllocationLimit limit(1 << 20);
        read = ReadPlotData(file, plots, project, tables, &error);
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(error, "The plot data file is larger than any the computation writes.");
}

// A file whose size is not known before it is read (a device, a pipe) is read no further than that
// size either.
TEST_F(PlotDataReaderTest, AnEndlessFileIsRefusedOnceItPassesTheSize)
{
    std::string error;
    bool read = true;
    {
        const AllocationLimit limit(std::size_t{256} << 20);
        read = ReadPlotData("/dev/zero", plots, project, tables, &error);
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(error, "The plot data file is larger than any the computation writes.");
}

// The largest counts the library writes are read.
TEST_F(PlotDataReaderTest, ReadsTheLargestCountsTheLibraryWrites)
{
    const std::vector<TzCurveText> curves(100, TzCurveText{1, 100});
    const std::vector<ElementRow> rows(500, ElementRow{12, 1000, 0.1});
    const std::vector<SummaryRow> summary(100, SummaryRow{1000, 0.1});
    std::string text = PlotDataText(curves, rows, summary, 1);
    std::string qw = "50\r\n";
    for (int j = 0; j < 50; ++j)
        qw += "1 1\r\n";
    const std::string twoPoints = "2\r\n0 0\r\n500 0.5\r\n";
    text.replace(text.find(twoPoints), twoPoints.size(), qw);
    std::string error;
    ASSERT_TRUE(Read(text, &error)) << error;
    EXPECT_EQ(plots.pltTZcurves.LineCount(), 100);
    EXPECT_EQ(plots.pltTZcurves.Count(), 100);
    EXPECT_EQ(plots.PltQW.Count(), 50);
    EXPECT_EQ(plots.pltLoad.LineCount(), 100);
    EXPECT_EQ(plots.pltLoad.Count(), 500);
}

// Memory that runs out while a file is read is a read error like any other, never a failure that
// ends the program.
TEST_F(PlotDataReaderTest, RunningOutOfMemoryIsAReadError)
{
    const std::string text = PlotDataText({{0, 2}}, TwoRows, TwoSummaryRows, 1);
    const std::string file = folder.File("pile.qv4p");
    WriteWholeFile(file, text);
    std::string error;
    bool read = true;
    bool escaped = false;
    {
        const AllocationLimit limit(text.size() / 2);
        try {
            read = ReadPlotData(file, plots, project, tables, &error);
        } catch (const std::bad_alloc&) {
            escaped = true;
        }
    }
    EXPECT_FALSE(escaped);
    EXPECT_FALSE(read);
    EXPECT_EQ(error, "There is not enough memory to read this file.");
}

TEST_F(PlotDataReaderTest, AMissingFileIsAReadError)
{
    EXPECT_FALSE(ReadPlotData(folder.File("none.qv4p"), plots, project, tables));
}

// The library's own files: every curve and row as the report lists them.
TEST_F(PlotDataReaderTest, ReadsTheLibrarysFiles)
{
    project.SetUnits(2);
    ASSERT_TRUE(Read(ReadFixture("echo_si.qv4p")));
    EXPECT_EQ(plots.pltTZcurves.LineCount(), 2);
    EXPECT_EQ(plots.pltTZcurves.Count(), 3);
    EXPECT_EQ(plots.pltTZcurves.GetLines(1)->LineName(), "10 m");
    EXPECT_EQ(plots.PltQW.Count(), 3);
    EXPECT_EQ(plots.pltLoad.LineCount(), 9);
    EXPECT_EQ(plots.pltLoad.Count(), 10);
    EXPECT_EQ(plots.pltLoad.GetData(0, 0), (TFloatPoint{0.1557L, 11.9L}));
    EXPECT_NEAR(static_cast<double>(plots.pltDisp.GetData(0, 0).x), 2.582e-3, 1e-12);
    EXPECT_EQ(plots.pltAxial.Count(), 10);
}

}  // namespace
