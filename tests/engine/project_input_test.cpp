#include "analysis_date_time.h"
#include "golden_files.h"
#include "iquarvo.h"
#include "plot_data.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A small generated-curve project, one line per entry (line numbers are the index + 1).
std::vector<std::string> baseProject()
{
    return {
        "Checked counts",
        "10 0 1",
        "1 1 ",
        "1",
        "1 1 0.0  4.80000000000000E+0002",
        "0.04 5 0.0  0.01 0 0.0  0.0  5 45",
        "0.04 8 0.0  0.01 0 0.0  0.0  8 72",
        "2",
        "4000000000 0",
        "4000000000 480",
        "1E-5 480 0 12 113.1",
        " 0",
        " 0",
        " 0",
        " 0",
        " 0",
    };
}

// The same project with user curves of both kinds in place of the soil layers.
std::vector<std::string> userCurveProject()
{
    return {"User curves", "10 0 1", "2 2 ", "1", "1 0 2", "0 0", "5 0.1", "2", "0 0", "1000 0.5", "2",
            "4000000000 0", "4000000000 480", "1E-5 480 0 12 113.1", " 0", " 0", " 0", " 0", " 0"};
}

// Every line, the last included, ends in CRLF, as the expected report text below assumes.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Trailing CR and LF are skipped first, so "a\r\nb\r\n" gives end 3 and begin 2 and returns "b".
// If the text holds no newline, rfind gives npos, begin + 1 wraps to 0, and the whole text is
// returned.
std::string lastLine(const std::string& text)
{
    const auto end = text.find_last_not_of("\r\n");
    const auto begin = text.rfind('\n', end);
    return text.substr(begin + 1, end - begin);
}

}  // namespace

TEST(ProjectInput, CountsAndTypesOutsideTheTablesStopTheRunNamingRecordAndLine)
{
    struct Case {
        const char* name;
        std::vector<std::string> project;
        std::vector<std::pair<int, std::string>> replacedLines;  // 1-based line numbers
        std::string message;
    };
    const Case cases[] = {
        {"no increments", baseProject(), {{2, "0 0 1"}},
         "record 2 (increments, print switch and units), line 2 of the project file: the number of increments is 0; "
         "it must lie between 1 and 500."},
        {"too many increments", baseProject(), {{2, "501 0 1"}},
         "record 2 (increments, print switch and units), line 2 of the project file: the number of increments is "
         "501; it must lie between 1 and 500."},
        {"too many layers", baseProject(), {{4, "31"}},
         "record 6 (soil layers), line 4 of the project file: the number of soil layers is 31; it must lie between 1 "
         "and 30."},
        {"no layers", baseProject(), {{4, "0"}},
         "record 6 (soil layers), line 4 of the project file: the number of soil layers is 0; it must lie between 1 "
         "and 30."},
        {"unknown soil type", baseProject(), {{5, "1 7 0.0 480"}},
         "record 6 (soil layers), line 5 of the project file: layer 1 has the soil type 7; the soil types are 1 to "
         "6."},
        {"too many AE rows", baseProject(), {{8, "51"}},
         "record 7 (axial stiffness), line 8 of the project file: the number of axial stiffness rows is 51; it must "
         "lie between 1 and 50."},
        {"no AE rows", baseProject(), {{8, "0"}},
         "record 7 (axial stiffness), line 8 of the project file: the number of axial stiffness rows is 0; it must "
         "lie between 1 and 50."},
        {"too many tip movements", baseProject(), {{12, "101"}},
         "record 9 (tip movements), line 12 of the project file: the number of tip movements is 101; it must lie "
         "between 0 and 100."},
        {"too many head loads", baseProject(), {{13, "51"}},
         "record 10 (head loads), line 13 of the project file: the number of head loads is 51; it must lie between "
         "0 and 50."},
        {"negative settlement count", baseProject(), {{14, "-2"}},
         "record 11 (soil settlement profile), line 14 of the project file: the number of settlement rows is -2; it "
         "must lie between 0 and 100."},
        {"too many factor rows", baseProject(), {{15, " 1"}, {16, "51"}},
         "record 12 (t-z modification factors), line 16 of the project file: the number of t-z factor rows is 51; "
         "it must lie between 0 and 50."},
        {"too many user curves", userCurveProject(), {{4, "101"}},
         "record 4 (user t-z curves), line 4 of the project file: the number of t-z curves is 101; it must lie "
         "between 1 and 100."},
        {"too many curve points", userCurveProject(), {{5, "1 0 101"}},
         "record 4 (user t-z curves), line 5 of the project file: t-z curve 1 has 101 points; it must have between 1 "
         "and 100."},
        {"too many tip curve points", userCurveProject(), {{8, "51"}},
         "record 5 (user Q-w curve), line 8 of the project file: the number of Q-w points is 51; it must lie "
         "between 0 and 50."},
        {"text for a number", baseProject(), {{6, "0.04 five 0.0  0.01 0 0.0  0.0  5 45"}},
         "record 6 (soil layers), line 6 of the project file: \"five\" is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on its own copy, so the replaced lines never leak into the next case.
        std::vector<std::string> project = c.project;
        for (const auto& [line, text] : c.replacedLines)
            project[line - 1] = text;
        RunFolder folder;
        folder.writeProject(joined(project));

        // The expected message sits after a fixed five-space indent and "Error in", which every
        // case shares.
        EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusDataError);
        EXPECT_EQ(lastLine(folder.read(".qv4o")), "     Error in " + c.message);
        // The plot-data file is still created when the run stops on a data error.
        EXPECT_TRUE(fs::exists(folder.file(".qv4p")));
    }
}

TEST(ProjectInput, NegativeTipMovementCountSolvesNoTipMovementAndReadsTheLaterRecords)
{
    std::vector<std::string> project = baseProject();
    project[11] = "-3";
    project[15] = " 1";
    project.push_back("2 1");  // Q-w modification factors after the tip movements
    RunFolder folder;
    folder.writeProject(joined(project));

    ASSERT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);
    const std::string report = folder.read(".qv4o");
    EXPECT_EQ(report.find("USER-DEFINED TIP MOVEMENTS"), std::string::npos);
    EXPECT_EQ(report.find("APPLIED TIP MOVEMENT"), std::string::npos);
    EXPECT_NE(report.find("Q-Multiplier"), std::string::npos);
    const PlotData plot = parsePlotData(folder.read(".qv4p"));
    // The plot data still carries the ten increments, but with zero tip movements it holds no
    // element rows and no summary rows.
    EXPECT_EQ(plot.tipMovements, 0);
    EXPECT_EQ(plot.increments, 10);
    EXPECT_TRUE(plot.elementRows.empty());
    EXPECT_TRUE(plot.summary.empty());
}

TEST(ProjectInput, TitleIsCutBeforeACharacterThatWouldBeSplit)
{
    // 71 letters, then a two-byte character across the 72nd byte.
    const std::string kept(71, 'A');
    std::vector<std::string> project = baseProject();
    // The two-byte character starts at byte 72, so a byte-wise cut would keep its lead byte alone.
    // The absence of 0xC3 shows the whole character is dropped, leaving exactly the 71 letters
    // padded by one space on each side.
    project[0] = kept + "\xC3\xA9 and more";
    RunFolder folder;
    folder.writeProject(joined(project));

    ASSERT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);
    const std::string report = folder.read(".qv4o");
    EXPECT_EQ(report.find('\xC3'), std::string::npos);
    EXPECT_NE(report.find("\r\n " + kept + " \r\n"), std::string::npos);
}

TEST(ProjectInput, TruncatedFileStopsAtTheRecordItEndsIn)
{
    std::vector<std::string> project = baseProject();
    project.resize(9);
    RunFolder folder;
    folder.writeProject(joined(project));

    EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusDataError);
    const std::string report = folder.read(".qv4o");
    EXPECT_NE(report.find("                             **** DATA ERROR ****\r\n"), std::string::npos);
    EXPECT_EQ(lastLine(report), "     Error in record 7 (axial stiffness), line 10 of the project file: the file ends "
                                "before the record is complete.");
}

TEST(ProjectInput, AxialStiffnessNotPositiveAlongThePileStopsTheRun)
{
    std::vector<std::string> project = baseProject();
    project[9] = "-4000000000 480";
    RunFolder folder;
    folder.writeProject(joined(project));

    EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusDataError);
    EXPECT_EQ(lastLine(folder.read(".qv4o")),
              "     Error in record 7 (axial stiffness) of the project file: the axial stiffness AE at 456 below the "
              "pile head is not greater than zero.");
}

// The pile is divided into increments of its length: a length that is not positive leaves no pile
// to compute, and the run stops at the pile data with a data error naming the length, while the
// shortest pile still runs.
TEST(ProjectInput, PileLengthThatIsNotPositiveStopsTheRun)
{
    struct Case {
        const char* length;
        bool refused;
    };
    const std::string refusal = "     THE PILE LENGTH IS NOT POSITIVE; THE PILE CANNOT BE DIVIDED INTO INCREMENTS";
    for (const Case& c : {Case{"0", true}, Case{"-5", true}, Case{"0.001", false}}) {
        SCOPED_TRACE(c.length);
        std::vector<std::string> project = baseProject();
        project[10] = std::string("1E-5 ") + c.length + " 0 12 113.1";
        RunFolder folder;
        folder.writeProject(joined(project));

        const std::int32_t status = folder.run(QuarvoGuardValue);
        const std::string report = folder.read(".qv4o");
        if (!c.refused) {
            EXPECT_EQ(status, QuarvoStatusSound);
            EXPECT_EQ(report.find("DATA ERROR"), std::string::npos);
            continue;
        }
        EXPECT_EQ(status, QuarvoStatusDataError);
        EXPECT_NE(report.find("                             **** DATA ERROR ****\r\n"), std::string::npos);
        EXPECT_EQ(lastLine(report), refusal);
        // A refused pile leaves the plot-data file empty rather than missing.
        EXPECT_EQ(folder.read(".qv4p"), "") << "no curve of a pile that cannot exist";
    }
}

// The layers, the AE table, the user's t-z curves, the settlement profile and the t-z factors are
// searched from the top down, each row taken to lie at or below the row before it. A list that
// goes back up would be searched all the same and give values of the wrong rows as a completed
// run: the run stops at that list with a data error naming the rows and their depths, and writes
// no result. Rows at one depth make a step and run as before.
TEST(ProjectInput, DepthListsThatGoBackUpStopTheRun)
{
    struct Case {
        const char* name;
        std::vector<std::string> project;
        // From a 1-based line on, so many lines are replaced by the texts.
        struct Replacement {
            int line, count;
            std::vector<std::string> texts;
        } replacement;
        std::string refusal;  // empty: the run goes through
    };
    const std::string rowBeforeIt = "; EACH ROW MUST LIE AT OR BELOW THE ROW BEFORE IT";
    const std::string layersBackUp = "THE DEPTHS OF THE SOIL LAYERS GO BACK UP: ";
    const std::vector<std::string> layerRows = {
        "0.04 5 0.0  0.01 0 0.0  0.0  5 45", "0.04 6 0.0  0.01 0 0.0  0.0  6 54",
        "0.04 6 0.0  0.01 0 0.0  0.0  6 54", "0.04 8 0.0  0.01 0 0.0  0.0  8 72"};
    const auto layers = [&](const char* first, const char* second) {
        std::vector<std::string> lines = {"2", first, second};
        lines.insert(lines.end(), layerRows.begin(), layerRows.end());
        return Case::Replacement{4, 4, lines};
    };
    const auto threeCurves = [](const char* second, const char* third) {
        return Case::Replacement{
            4, 4, {"3", "1 0 2", "0 0", "5 0.1", std::string("2 ") + second + " 2", "0 0", "6 0.1",
                std::string("3 ") + third + " 2", "0 0", "8 0.1"}};
    };
    // Each refusal is paired with a case at equal depths that must run, which shows the check
    // allows steps and refuses only rows that rise.
    const Case cases[] = {
        {"layer ending above its top", baseProject(), layers("1 1 0.0 240", "2 1 240 0.0"),
         layersBackUp
             + "THE BOTTOM OF LAYER 2 AT 0 LIES ABOVE ITS TOP AT 240; EACH LAYER MUST END AT OR BELOW ITS TOP"},
        {"layer of no thickness", baseProject(), layers("1 1 0.0 0.0", "2 1 0.0 480"), ""},
        {"layer starting above the bottom of the one before", baseProject(), layers("1 1 0.0 300", "2 1 200 480"),
         layersBackUp + "THE TOP OF LAYER 2 AT 200 LIES ABOVE THE BOTTOM OF LAYER 1 AT 300; EACH LAYER MUST START AT "
                        "OR BELOW THE BOTTOM OF THE LAYER BEFORE IT"},
        {"layer starting at the bottom of the one before", baseProject(), layers("1 1 0.0 300", "2 1 300 480"), ""},
        {"AE row above the row before", baseProject(),
         {8, 3, {"3", "4000000000 0", "4000000000 300", "2000000000 200"}},
         "THE DEPTHS OF THE AE VS. DEPTH TABLE GO BACK UP: ROW 3 AT 200 LIES ABOVE ROW 2 AT 300" + rowBeforeIt},
        {"AE rows at one depth", baseProject(), {8, 3, {"3", "4000000000 0", "4000000000 240", "2000000000 240"}}, ""},
        {"user t-z curve above the curve before", userCurveProject(), threeCurves("480", "240"),
         "THE DEPTHS OF THE USER-DEFINED T-Z CURVES GO BACK UP: CURVE 3 AT 240 LIES ABOVE CURVE 2 AT 480; EACH "
         "CURVE MUST LIE AT OR BELOW THE CURVE BEFORE IT"},
        {"user t-z curves at one depth", userCurveProject(), threeCurves("240", "240"), ""},
        {"settlement row above the row before", baseProject(), {14, 1, {"3", "0 0.5", "300 0.2", "200 0.1"}},
         "THE DEPTHS OF THE SOIL SETTLEMENT PROFILE GO BACK UP: ROW 3 AT 200 LIES ABOVE ROW 2 AT 300" + rowBeforeIt},
        {"settlement rows at one depth", baseProject(), {14, 1, {"3", "0 0.5", "240 0.2", "240 0.1"}}, ""},
        {"factor row above the row before", baseProject(), {15, 1, {" 1", "3", "0 1 1", "300 0.8 1", "200 0.9 1"}},
         "THE DEPTHS OF THE T-Z MODIFICATION FACTORS GO BACK UP: ROW 3 AT 200 LIES ABOVE ROW 2 AT 300" + rowBeforeIt},
        {"factor rows at one depth", baseProject(), {15, 1, {" 1", "3", "0 1 1", "240 0.8 1", "240 0.9 1"}}, ""},
    };
    // The counts line that starts the results in the plot data: nine default tip movements, ten
    // increments, English units.
    const std::string resultsStart = "           9          10           1\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> project = c.project;
        const auto& [line, count, texts] = c.replacement;
        // erase returns the position where the removed lines were, so the insert puts the
        // replacement texts exactly there, even when their number differs from count.
        const auto at = project.erase(project.begin() + (line - 1), project.begin() + (line - 1 + count));
        project.insert(at, texts.begin(), texts.end());
        RunFolder folder;
        folder.writeProject(joined(project));

        const std::int32_t status = folder.run(QuarvoGuardValue);
        const std::string report = folder.read(".qv4o");
        const std::string plotData = folder.read(".qv4p");
        if (c.refusal.empty()) {
            EXPECT_EQ(status, QuarvoStatusSound);
            EXPECT_EQ(report.find("DATA ERROR"), std::string::npos);
            // An accepted run must reach the results in the plot data, which shows that the
            // ordering check did not stop it quietly.
            EXPECT_NE(plotData.find(resultsStart), std::string::npos);
            continue;
        }
        EXPECT_EQ(status, QuarvoStatusDataError);
        EXPECT_NE(report.find("\r\n                             **** DATA ERROR ****\r\n"), std::string::npos);
        EXPECT_EQ(lastLine(report), "     " + c.refusal);
        // A refused run writes neither the report's result sections nor the results counts line in
        // the plot data.
        EXPECT_EQ(report.find("RESULTS DUE TO"), std::string::npos);
        EXPECT_EQ(plotData.find(resultsStart), std::string::npos);
    }
}

TEST(ProjectInput, UnreadableProjectFileGivesFileError)
{
    RunFolder folder;
    fs::create_directories(folder.file(".qv4d"));
    folder.writeStandardNamesFile();

    EXPECT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusFileError);
    EXPECT_EQ(lastLine(folder.read(".qv4o")), "     The project file cannot be read (line 1).");
}

TEST(ProjectInput, ValuesSpreadOverLinesReadAsTheyAreWrittenOnOneLine)
{
    std::vector<std::string> spread = baseProject();
    spread[8] = "4000000000";
    spread[9] = "0, 4000000000 , 480";
    spread[10] = "1E-5 480";
    spread.insert(spread.begin() + 11, "0 12 113.1 remaining words are skipped");
    std::vector<std::string> oneLine = baseProject();
    oneLine[8] = "4000000000 0 4000000000 480";
    oneLine[9] = "";

    // The analysis time is fixed across both runs so that the two reports can match byte for byte;
    // it is returned to the clock before the comparisons.
    engine::useFixedAnalysisDateTime({2021, 3, 5, 9, 7, 3});
    RunFolder first;
    first.writeProject(joined(spread));
    ASSERT_EQ(first.run(QuarvoGuardValue), QuarvoStatusSound);
    const std::string spreadReport = outputOfRun(first, ".qv4o");
    const std::string spreadPlot = first.read(".qv4p");
    RunFolder second;
    second.writeProject(joined(oneLine));
    ASSERT_EQ(second.run(QuarvoGuardValue), QuarvoStatusSound);
    engine::useClockForAnalysisDateTime();

    // The report echoes the pile data read from the split lines: length 480, 0, diameter 12 and
    // 1E-5, which shows those words reached the right fields.
    EXPECT_NE(spreadReport.find("        4.8000E+02        0.0000E+00         1.2000E+01        1.0000E-05\r\n"),
              std::string::npos);
    EXPECT_EQ(outputOfRun(second, ".qv4o"), spreadReport);
    EXPECT_EQ(second.read(".qv4p"), spreadPlot);
}
