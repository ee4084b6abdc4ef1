/*
 * These tests read project files through OpenProgramData, which replaces the global ProgramData,
 * and then check the project and tables. The cases cover round trips of sample projects, the two
 * older formats, damaged and unreadable files, the encoding of the title, running out of memory
 * and row counts beyond what a table takes. Read errors reach RecordingHooks as messages instead
 * of escaping as exceptions. A failed read sets ReadIncomplete, keeps the file name and makes Save
 * refuse to write over the source. Fixtures are copied into the TempFolder before they are opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <vector>

#include "allocation_limit.h"
#include "in_out_error.h"
#include "input_tables.h"
#include "program_data.h"
#include "project_test_support.h"
#include "sample_projects.h"

namespace {

class ProjectFileReaderTest : public ::testing::Test {
protected:
    ~ProjectFileReaderTest() override { ProgramData.reset(); }

    // Opens the file as the Open command does and returns the project.
    TProgramData& Open(const std::string& fileName, int version = 1)
    {
        // The version defaults to 1, the current format, and the returned reference is to the
        // project that the open just made global.
        OpenProgramData(tables, &hooks, fileName, version);
        return *ProgramData;
    }

    TProgramData& OpenFixture(const std::string& name, int version)
    {
        WriteWholeFile(folder.File(name), ReadFixture(name));
        return Open(folder.File(name), version);
    }

    TempFolder folder;
    TInputTables tables;
    RecordingHooks hooks;
};

// Compares exactly, from column 0 on. Columns beyond the listed values are not checked.
void ExpectRow(const TGridTableChart& table, int row, std::initializer_list<long double> values)
{
    int column = 0;
    for (long double value : values) {
        EXPECT_EQ(table.GetFloatValue(column, row), value) << "row " << row << " column " << column;
        ++column;
    }
}

// A soil layer's own table is held in column 2 of its D2 row.
const TGridTableChart& Layer(const TInputTables& tables, int row)
{
    return *tables.D2.GetDataValue(2, row);
}

}  // namespace

TEST_F(ProjectFileReaderTest, SaveOpenSaveGivesTheSameBytes)
{
    // Save, open and save again under a second name; equal bytes show that reading keeps
    // everything the writer produced.
    for (const SampleProject& project : RoundTripProjects()) {
        SCOPED_TRACE(project.name);
        NewProgramData(tables, &hooks);
        project.fill(*ProgramData, tables);
        ProgramData->SetFileName(folder.File("first.qv4d"));
        ProgramData->Save();

        // The flag is set so that the reopen can be seen to clear it.
        tables.SetDataChanged(true);
        TProgramData& reopened = Open(folder.File("first.qv4d"));
        EXPECT_TRUE(hooks.readErrors.empty());
        EXPECT_FALSE(reopened.ReadIncomplete());
        EXPECT_FALSE(tables.DataChanged());
        reopened.SetFileName(folder.File("second.qv4d"));
        reopened.Save();
        EXPECT_EQ(ReadWholeFile(folder.File("second.qv4d")), ReadWholeFile(folder.File("first.qv4d")));
    }
}

TEST_F(ProjectFileReaderTest, ReadingDerivesTheChoicesFromWhatTheFileCarries)
{
    struct Case {
        const char* project;
        bool userTz;
        bool userQw;
        int method;
        int loadMethod;
        int downdrag;
        int units;
    };
    // None of these choices is stored as such in the file; the reader derives each of them from
    // which records and counts are present.
    const Case cases[] = {
        {"each soil type", false, false, 2, 0, 0, 1},     {"user curves", true, true, 1, 0, 0, 1},
        {"user t-z curves only", true, false, 2, 0, 0, 1}, {"tip movements", false, false, 2, 1, 0, 1},
        {"pile-head loads", false, false, 2, 2, 0, 1},     {"downdrag", false, false, 2, 0, 1, 1},
        {"SI units", false, false, 2, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        NewProgramData(tables, &hooks);
        // The sample is picked by name, and if no name matches, the project stays new.
        for (const SampleProject& project : RoundTripProjects())
            if (std::string(project.name) == c.project)
                project.fill(*ProgramData, tables);
        ProgramData->SetFileName(folder.File("pile.qv4d"));
        ProgramData->Save();
        const TProgramData& data = Open(folder.File("pile.qv4d"));
        EXPECT_EQ(data.UserTz, c.userTz);
        EXPECT_EQ(data.UserQw, c.userQw);
        EXPECT_EQ(data.METHOD, c.method);
        // CircPile follows METHOD: it is set only when METHOD is 2.
        EXPECT_EQ(data.CircPile, c.method == 2);
        EXPECT_EQ(data.Nloadmethod, c.loadMethod);
        EXPECT_EQ(data.downdrag, c.downdrag);
        EXPECT_EQ(data.Units(), c.units);
        EXPECT_EQ(tables.D2.Units(), c.units);
    }
}

TEST_F(ProjectFileReaderTest, TheFileLosesOnlyWhatItDoesNotCarry)
{
    NewProgramData(tables, &hooks);
    TProgramData& data = *ProgramData;
    // A CR LF pair in the title comes back as one space, and Name1 and Date1 are not written at
    // all.
    data.Title = "North pier\r\nphase 2";
    data.Name1 = "Designer";
    data.Date1 = "1 May";
    // The value 1/3 is written to eight decimal places, so it reads back as 0.33333333.
    data.HeadCoord = 1.0L / 3;
    data.Nloadmethod = 1;
    // A load method with an empty tip table is read back as method 0, and the tip table returns to
    // two rows. ModTZ survives an empty factor table, but USETZFactor stays false.
    tables.TblTipMove.SetRowCount(0);
    data.ModTZ = 1;
    tables.TblTZFactors2.SetRowCount(0);
    tables.D2.SetRowCount(4);
    for (int row = 0; row < 4; ++row) {
        // The rows get soil types 1, 2, 5 and 6.
        tables.D2.SetIntValue(0, row, row == 0 ? 1 : row == 1 ? 2 : row + 3);
        TGridTableChart& layer = *tables.D2.GetDataValue(2, row);
        for (int column = 0; column < 9; ++column)
            for (int layerRow = 0; layerRow < 2; ++layerRow)
                layer.SetFloatValue(column, layerRow, column + 1);
    }
    TGridTableChart& longLayer = *tables.D2.GetDataValue(2, 0);
    // Only the top and bottom rows of a layer are written, so the third row is lost on reading.
    longLayer.SetRowCount(3);
    longLayer.SetFloatValue(0, 2, 99);
    data.SetFileName(folder.File("pile.qv4d"));
    data.Save();

    const TProgramData& reopened = Open(folder.File("pile.qv4d"));
    EXPECT_EQ(reopened.Title, "North pier phase 2");
    EXPECT_EQ(reopened.Name1, "");
    EXPECT_EQ(reopened.Date1, "");
    EXPECT_EQ(reopened.HeadCoord, 0.33333333L);
    // A load method or factor switch with an empty table does not survive.
    EXPECT_EQ(reopened.Nloadmethod, 0);
    EXPECT_EQ(tables.TblTipMove.RowCount(), 2);
    EXPECT_EQ(reopened.ModTZ, 1);
    EXPECT_FALSE(reopened.USETZFactor);
    // Columns 0 to 8 held their number + 1; what comes back as 0 is lost.
    EXPECT_EQ(Layer(tables, 0).RowCount(), 2);
    ExpectRow(Layer(tables, 0), 1, {1, 2, 3, 0, 0, 0, 0, 8, 9});  // clay
    ExpectRow(Layer(tables, 1), 1, {1, 0, 0, 4, 5, 0, 0, 8, 9});  // sand
    ExpectRow(Layer(tables, 2), 0, {1, 2, 3, 0, 0, 6, 7, 8, 9});  // clay, API
    ExpectRow(Layer(tables, 3), 0, {1, 0, 0, 4, 5, 6, 0, 8, 9});  // sand, API
}

TEST_F(ProjectFileReaderTest, ReadsTheQv3dFormatWithSixValueLayerLines)
{
    // The layer lines have six values; each value lands in its column and the rest read as 0.
    // Because the format is older, the project must be saved under a new name.
    const TProgramData& data = OpenFixture("older_layers.qv3d", 2);
    EXPECT_TRUE(hooks.readErrors.empty());
    EXPECT_EQ(data.Title, "Older project with generated curves");
    EXPECT_EQ(data.NINC, 20);
    EXPECT_EQ(data.METHOD, 2);
    EXPECT_TRUE(data.CircPile);
    EXPECT_FALSE(data.UserTz);
    ASSERT_EQ(tables.D2.RowCount(), 2);
    EXPECT_EQ(tables.D2.GetIntValue(0, 1), 6);
    EXPECT_EQ(tables.D2.GetFloatValue(1, 1), 600);
    EXPECT_EQ(Layer(tables, 1).ID(), 2);
    ExpectRow(Layer(tables, 0), 0, {0.035L, 4, 0.02L, 0, 0, 0, 0, 3, 40});
    ExpectRow(Layer(tables, 0), 1, {0.036L, 6, 0.015L, 0, 0, 0, 0, 5, 60});
    ExpectRow(Layer(tables, 1), 0, {0.04L, 0, 0, 32, 12, 0, 0, 0.8L, 90});
    ExpectRow(Layer(tables, 1), 1, {0.042L, 0, 0, 34, 20, 0, 0, 1.1L, 120});
    EXPECT_EQ(data.HeadCoord, 0);  // a pile line of four values
    EXPECT_EQ(data.OD, 18);
    EXPECT_EQ(data.Tiparea, 254.469L);
    EXPECT_EQ(data.Nloadmethod, 1);
    EXPECT_EQ(tables.TblTipMove.GetFloatValue(0, 2), 0.4L);
    EXPECT_EQ(data.ModTZ, 1);
    EXPECT_TRUE(data.USETZFactor);
    ExpectRow(tables.TblTZFactors2, 1, {300, 0.9L, 1.1L});
    EXPECT_EQ(data.ModQw, 1);
    EXPECT_EQ(data.QFactor, 1.1L);
    EXPECT_EQ(data.wFactor, 0.9L);
    EXPECT_TRUE(data.NeedsSaveAs());
    EXPECT_FALSE(data.ReadIncomplete());
}

TEST_F(ProjectFileReaderTest, ReadsTheQvdFormatWithUserCurvesAndNoFactors)
{
    // This format carries the units and user curves but nothing after record 11, so the factor
    // switches stay 0 and D2 keeps its single minimum row.
    const TProgramData& data = OpenFixture("older_curves.qvd", 3);
    EXPECT_TRUE(hooks.readErrors.empty());
    EXPECT_EQ(data.Units(), 2);
    EXPECT_EQ(data.METHOD, 1);
    EXPECT_FALSE(data.CircPile);
    EXPECT_TRUE(data.UserTz);
    EXPECT_TRUE(data.UserQw);
    EXPECT_EQ(data.METHODTZ, 1);
    ASSERT_EQ(tables.TblTZDepth2.RowCount(), 2);
    EXPECT_EQ(tables.TblTZDepth2.GetFloatValue(0, 1), 6.5L);
    const TGridTableChart& curve = *tables.TblTZDepth2.GetDataValue(1, 1);
    ASSERT_EQ(curve.RowCount(), 3);
    ExpectRow(curve, 2, {80, 0.02L});
    ExpectRow(tables.TblAE2, 1, {10, 1e6L});
    ASSERT_EQ(tables.TblQwcurve2.RowCount(), 3);
    ExpectRow(tables.TblQwcurve2, 2, {900, 0.05L});
    EXPECT_EQ(data.HeadCoord, -0.5L);
    EXPECT_EQ(data.Nloadmethod, 2);
    EXPECT_EQ(tables.TblTopload.GetFloatValue(0, 1), 200);
    EXPECT_EQ(data.downdrag, 0);
    // The words after record 11 are not read.
    EXPECT_EQ(data.ModTZ, 0);
    EXPECT_EQ(data.ModQw, 0);
    EXPECT_EQ(tables.D2.RowCount(), 1);
}

TEST_F(ProjectFileReaderTest, TellsTheEightFieldLayerLineByItsWordCount)
{
    // The layer lines carry eight fields, and the reader tells them from the other lengths by
    // their word count.
    const TProgramData& data = OpenFixture("eight_field_layers.qv4d", 1);
    EXPECT_TRUE(hooks.readErrors.empty());
    ExpectRow(Layer(tables, 0), 0, {0.035L, 4, 0.02L, 0, 0, 0, 0, 3, 40});
    ExpectRow(Layer(tables, 1), 1, {0.042L, 0, 0, 34, 20, 0, 0, 1.1L, 120});
    ExpectRow(Layer(tables, 2), 0, {0.05L, 7, 0.01L, 0, 0, 0.2L, 0.8L, 6, 50});
    ExpectRow(Layer(tables, 2), 1, {0.05L, 9, 0.01L, 0, 0, 0.2L, 0.8L, 8, 70});
    EXPECT_EQ(data.HeadCoord, 0);
    EXPECT_EQ(data.OD, 18);
}

TEST_F(ProjectFileReaderTest, SandApiLayersReadTheirResidualRatio)
{
    // A layer of type 6 with nine fields on its top row and the earlier eight on its bottom row.
    WriteWholeFile(folder.File("api_sand.qv4d"), "API sand\r\n50 0 1\r\n1 1 \r\n1\r\n"
                                                 "1 6 0.0  1.00000000000000E+0002\r\n"
                                                 "0.04 0.0  32 0.0  12 0.1 0.75 0.8 90\r\n"
                                                 "0.042 0.0  34 20 0.15 0.7 1.1 120\r\n"
                                                 "2\r\n4E9 0\r\n4E9 100\r\n1E-5 100 0 18 254.469\r\n"
                                                 " 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n");
    Open(folder.File("api_sand.qv4d"));
    EXPECT_TRUE(hooks.readErrors.empty());
    ExpectRow(Layer(tables, 0), 0, {0.04L, 0, 0, 32, 12, 0.1L, 0.75L, 0.8L, 90});
    ExpectRow(Layer(tables, 0), 1, {0.042L, 0, 0, 34, 20, 0.15L, 0.7L, 1.1L, 120});
}

TEST_F(ProjectFileReaderTest, ADamagedFileKeepsWhatWasReadAndIsNeverSavedOver)
{
    // A sound 23-line file that reads with no error. Each case below changes one line of it.
    const std::vector<std::string> sound = {
        "Damaged project", "10 0 1", "1 1 ", "1", "1 1 0.0  4.80000000000000E+0002",
        "0.04 5 0.0  0.01 0 0.0  0.0  5 45", "0.04 8 0.0  0.01 0 0.0  0.0  8 72", "2", "4000000000 0",
        "4000000000 480", "1E-5 480 0 12 113.1", "2", "0.1", "0.2", " 0", " 0", " 1", "3", "0 1 1",
        "100 0.9 1.1", "200 0.8 1.2", " 1", "1.2 0.8"};
    struct Case {
        const char* name;
        int line;              // from 1
        const char* replaced;  // the line's new text
        bool endsThere;        // the file ends with the replaced text, without a line end
        const char* message;
        std::function<void(const TProgramData&, const TInputTables&)> check;
    };
    const Case cases[] = {
        {"truncated in record 12", 20, "100 0.9", true, "This file either invalid or incomplete.",
         [](const TProgramData& data, const TInputTables& tables) {
             EXPECT_EQ(data.ModTZ, 1);
             EXPECT_EQ(tables.TblTZFactors2.RowCount(), 3);
             ExpectRow(tables.TblTZFactors2, 1, {100, 0.9L, 1});
             EXPECT_EQ(data.Nloadmethod, 1);
             EXPECT_EQ(data.ModQw, 0);
         }},
        {"not a number", 11, "1E-5 48O 0 12 113.1", false,
         "Error on Line 11 Item 2\rA floating point number was expected but not found.",
         [](const TProgramData& data, const TInputTables& tables) {
             EXPECT_EQ(data.Tolerance, 0.00001L);
             EXPECT_EQ(data.PLength, 0);
             ExpectRow(tables.TblAE2, 1, {480, 4e9L});
         }},
        {"not an integer", 2, "10.5 0 1", false, "Error on Line 2 Item 1\rAn integer was expected but not found.",
         [](const TProgramData& data, const TInputTables&) {
             EXPECT_EQ(data.Title, "Damaged project");
             EXPECT_EQ(data.NINC, 50);
         }},
        {"negative count", 8, "-2", false, "Error on Line 8 Item 1\rA row count from 0 to 50 was expected but not found.",
         [](const TProgramData&, const TInputTables& tables) {
             EXPECT_EQ(tables.D2.GetFloatValue(1, 0), 480);
             ExpectRow(Layer(tables, 0), 1, {0.04L, 8, 0.01L, 0, 0, 0, 0, 8, 72});
             EXPECT_EQ(tables.TblAE2.RowCount(), 2);
         }},
        {"more layers than the table takes", 4, "31", false,
         "Error on Line 4 Item 1\rA row count from 0 to 30 was expected but not found.",
         [](const TProgramData&, const TInputTables& tables) { EXPECT_EQ(tables.D2.RowCount(), 1); }},
        {"soil type 7", 5, "1 7 0.0  4.80000000000000E+0002", false,
         "Error on Line 5 Item 2\rA soil type from 1 to 6 was expected but not found.",
         [](const TProgramData&, const TInputTables& tables) { EXPECT_EQ(tables.D2.GetIntValue(0, 0), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        // Lines count from 1. A truncating case ends the text with the replaced line and adds no
        // line end after it.
        for (int line = 1; line <= static_cast<int>(sound.size()); ++line) {
            if (line == c.line && c.endsThere) {
                text += c.replaced;
                break;
            }
            text += (line == c.line ? std::string(c.replaced) : sound[line - 1]) + "\r\n";
        }
        const std::string fileName = folder.File("damaged.qv4d");
        WriteWholeFile(fileName, text);
        hooks.readErrors.clear();
        // The flag is set so that the open can be seen to clear it even when reading fails.
        tables.SetDataChanged(true);

        TProgramData& data = Open(fileName);
        // Each fault gives exactly one message. Where the message names a line, it gives the line,
        // the item and a reason, separated by a lone CR.
        EXPECT_EQ(hooks.readErrors, std::vector<std::string>{c.message});
        c.check(data, tables);
        tables.ForEachTable([](const auto& table) { EXPECT_GE(table.RowCount(), table.MinRows()) << table.Caption; });
        EXPECT_FALSE(tables.DataChanged());
        EXPECT_EQ(data.FileName(), fileName);
        EXPECT_TRUE(data.ReadIncomplete());
        // After a failed read, Save As is needed even though the name has the current extension,
        // and Save throws without touching the source.
        EXPECT_TRUE(data.NeedsSaveAs());
        EXPECT_THROW(data.Save(), EInOutError);
        EXPECT_EQ(ReadWholeFile(fileName), text);

        // Once the project has a new name, it can be saved again.
        data.SetFileName(folder.File("rescued.qv4d"));
        EXPECT_FALSE(data.NeedsSaveAs());
        data.Save();
    }
}

TEST_F(ProjectFileReaderTest, AFileThatCannotBeOpenedGivesTheSystemsTextAndANewProject)
{
    // The extra rows show that a failed open still leaves a new project's tables at their minimum
    // rows.
    tables.TblAE2.SetRowCount(7);
    const TProgramData& data = Open(folder.File("missing.qv4d"));
    EXPECT_EQ(hooks.readErrors, std::vector<std::string>{"No such file or directory"});
    EXPECT_EQ(data.Title, "New Pile");
    EXPECT_EQ(data.FileName(), folder.File("missing.qv4d"));
    EXPECT_EQ(tables.TblAE2.RowCount(), 2);
    EXPECT_TRUE(data.ReadIncomplete());
}

TEST_F(ProjectFileReaderTest, ATitleFromWindowsIsReadAsWindows1252)
{
    NewProgramData(tables, &hooks);
    ProgramData->SetFileName(folder.File("pile.qv4d"));
    ProgramData->Save();
    const std::string saved = ReadWholeFile(folder.File("pile.qv4d"));
    // The saved first line is replaced by a title in Windows-1252 bytes that are not valid UTF-8,
    // and the rest is kept from its line end on.
    WriteWholeFile(folder.File("pile.qv4d"), "Caf\xE9 pier \x80" + saved.substr(saved.find("\r\n")));
    EXPECT_EQ(Open(folder.File("pile.qv4d")).Title, "Caf\xC3\xA9 pier \xE2\x82\xAC");
}

TEST_F(ProjectFileReaderTest, RunningOutOfMemoryIsAReadErrorThatKeepsTheTables)
{
    NewProgramData(tables, &hooks);
    ProgramData->SetFileName(folder.File("pile.qv4d"));
    ProgramData->Save();
    // Blank lines after the project make the file larger than any allocation the limit lets through.
    const std::string text = ReadWholeFile(folder.File("pile.qv4d")) + std::string(20000, '\n');
    WriteWholeFile(folder.File("pile.qv4d"), text);
    bool escaped = false;
    {
        // The limit is scoped, so it is lifted before the checks below run.
        const AllocationLimit limit(10000);
        try {
            Open(folder.File("pile.qv4d"));
        } catch (const std::bad_alloc&) {
            escaped = true;
        }
    }
    // The bad_alloc is caught inside the open and reported as a read error.
    EXPECT_FALSE(escaped);
    EXPECT_EQ(hooks.readErrors, std::vector<std::string>{"There is not enough memory to read this file."});
    EXPECT_TRUE(ProgramData->ReadIncomplete());
    EXPECT_EQ(tables.TblAE2.RowCount(), 2);
}

// A project of user curves: the given number of t-z curves of the given number of points each and
// a Q-w curve of qwPoints points.
std::string ProjectOfUserCurves(int curves, int points, int qwPoints)
{
    std::string text = "User curves\r\n10 0 1\r\n2 2\r\n" + std::to_string(curves) + "\r\n";
    for (int curve = 1; curve <= curves; ++curve) {
        text += std::to_string(curve) + " " + std::to_string(curve * 12) + " " + std::to_string(points) + "\r\n";
        for (int point = 0; point < points; ++point)
            text += std::to_string(point) + " " + std::to_string(point) + "E-3\r\n";
    }
    text += std::to_string(qwPoints) + "\r\n";
    for (int point = 0; point < qwPoints; ++point)
        text += std::to_string(point * 100) + " " + std::to_string(point) + "E-2\r\n";
    return text + "2\r\n4E9 0\r\n4E9 480\r\n1E-5 480 0 12 113.1\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n";
}

// No table takes more rows than it holds when the user enters them, and no more than the
// computation library takes: a larger count is refused where it stands, before any row is made
// for it, so that a small file cannot claim the memory of millions of rows.
TEST_F(ProjectFileReaderTest, CountsBeyondWhatATableTakesAreRefusedBeforeRowsAreMade)
{
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"101 t-z curves", "Curves\r\n10 0 1\r\n2 2\r\n101\r\n",
         "Error on Line 4 Item 1\rA row count from 0 to 100 was expected but not found."},
        {"a t-z curve of ten thousand points", "Curves\r\n10 0 1\r\n2 2\r\n2000\r\n1 0 10000\r\n",
         "Error on Line 4 Item 1\rA row count from 0 to 100 was expected but not found."},
        {"a t-z curve of 101 points", "Curves\r\n10 0 1\r\n2 2\r\n1\r\n1 0 101\r\n",
         "Error on Line 5 Item 3\rA row count from 0 to 100 was expected but not found."},
        {"a Q-w curve of 51 points", ProjectOfUserCurves(1, 2, 51),
         "Error on Line 8 Item 1\rA row count from 0 to 50 was expected but not found."},
        {"31 soil layers", "Layers\r\n10 0 1\r\n1 1\r\n31\r\n",
         "Error on Line 4 Item 1\rA row count from 0 to 30 was expected but not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWholeFile(folder.File("counts.qv4d"), c.text);
        hooks.readErrors.clear();
        const TProgramData& data = Open(folder.File("counts.qv4d"));
        EXPECT_EQ(hooks.readErrors, std::vector<std::string>{c.message});
        EXPECT_TRUE(data.ReadIncomplete());
        // The curve table never grows beyond two rows, so no rows were made for a refused count.
        EXPECT_LE(tables.TblTZDepth2.RowCount(), 2);
    }
}

TEST_F(ProjectFileReaderTest, ReadsTheLargestCurvesTheTablesTake)
{
    // This is the most each table takes: 100 curves of 100 points each and a Q-w curve of 50
    // points.
    WriteWholeFile(folder.File("curves.qv4d"), ProjectOfUserCurves(100, 100, 50));
    const TProgramData& data = Open(folder.File("curves.qv4d"));
    EXPECT_TRUE(hooks.readErrors.empty());
    EXPECT_FALSE(data.ReadIncomplete());
    ASSERT_EQ(tables.TblTZDepth2.RowCount(), 100);
    EXPECT_EQ(tables.TblTZDepth2.GetDataValue(1, 99)->RowCount(), 100);
    // The last point of the last curve is "99 99E-3", so its second column reads 0.099.
    EXPECT_EQ(tables.TblTZDepth2.GetDataValue(1, 99)->GetFloatValue(1, 99), 0.099L);
    EXPECT_EQ(tables.TblQwcurve2.RowCount(), 50);
}
