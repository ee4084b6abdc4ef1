/*
 * These tests save projects with TProgramData::Save and compare the bytes written. They cover the
 * record layout, the fields written for each soil type, number formatting whatever the user's
 * separator, titles, the companion .gwi file and what a failed save leaves behind. The fixture
 * points the project at pile.qv4d in a TempFolder, and Saved() saves it and reads it back. Every
 * line of a project file ends in CR LF, which Lines reproduces for the expected text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "file_size_limit.h"
#include "format_settings.h"
#include "in_out_error.h"
#include "input_tables.h"
#include "program_data.h"
#include "project_test_support.h"
#include "sample_projects.h"

namespace fs = std::filesystem;

namespace {

std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text = text + line + "\r\n";
    return text;
}

class ProjectFileWriterTest : public ::testing::Test {
protected:
    // The constructor names the file with the current extension, so every Save in these tests
    // writes without asking for a name.
    ProjectFileWriterTest() : data(tables, &hooks) { data.SetFileName(folder.File("pile.qv4d")); }

    std::string Saved()
    {
        data.Save();
        return ReadWholeFile(data.FileName());
    }

    TempFolder folder;
    TInputTables tables;
    RecordingHooks hooks;
    // Members are built in declaration order, so the tables and hooks exist before data takes
    // them. Destruction runs in reverse, so data goes first.
    TProgramData data;
};

}  // namespace

TEST_F(ProjectFileWriterTest, ANewProjectIsWrittenByteForByte)
{
    // Blanks matter here: the third line ends in a space, and "0.0" fields are followed by two
    // spaces.
    EXPECT_EQ(Saved(), Lines({"New Pile", "50 0 1", "1 1 ", "1", "1 1 0.0  0.00000000000000E+0000",
                              "0 0 0.0  0 0 0.0  0.0  0 0", "0 0 0.0  0 0 0.0  0.0  0 0", "2", "0 0", "0 0",
                              "1E-5 0 0 0 0", " 0", " 0", " 0", " 0", " 0"}));
}

TEST_F(ProjectFileWriterTest, BothUserCurvesLeaveOutTheSoilLayersAndEmptyTablesGiveCountZero)
{
    data.UserTz = true;
    data.UserQw = true;
    data.Nloadmethod = 2;
    data.downdrag = 1;
    data.ModTZ = 1;
    data.ModQw = 1;
    data.QFactor = 2;
    data.wFactor = 0.5L;
    tables.D2.SetRowCount(3);
    tables.TblTZDepth2.SetRowCount(1);
    tables.TblTZDepth2.SetFloatValue(0, 0, 12);
    TGridTableChart& curve = *tables.TblTZDepth2.GetDataValue(1, 0);
    curve.SetRowCount(3);
    curve.SetFloatValue(0, 2, 1.5L);
    curve.SetFloatValue(1, 2, 0.1L);
    tables.TblQwcurve2.SetRowCount(0);
    tables.TblAE2.SetRowCount(0);
    tables.TblTopload.SetRowCount(0);
    tables.TblSettlement2.SetRowCount(0);
    tables.TblTZFactors2.SetRowCount(1);

    // With both user curves, no layer records are written although D2 has three rows, and each
    // empty table is written with a count of 0.
    EXPECT_EQ(Saved(), Lines({"New Pile", "50 0 1", "2 2 ", "1", "1 12 3", "0 0", "0 0", "1.5 0.1", "0", "0",
                              "1E-5 0 0 0 0", " 0", "0", "0", " 1", "1", "0 1 1", " 1", "2 0.5"}));
    // Save also derives these fields from the choices and the tables.
    EXPECT_EQ(data.METHOD, 1);
    EXPECT_EQ(data.METHODTZ, 2);
    EXPECT_EQ(data.Ntopload, 1);
    EXPECT_EQ(data.Ntipmove, 0);
}

TEST_F(ProjectFileWriterTest, LayerLinesCarryLongDepthsAndEachSoilTypeItsOwnFields)
{
    tables.D2.SetRowCount(6);
    for (int row = 0; row < 6; ++row) {
        tables.D2.SetIntValue(0, row, row + 1);
        // The first layer's bottom is 10 and each later layer's is -0.5 × row. Each top is the
        // previous layer's bottom, written in the long exponent form.
        tables.D2.SetFloatValue(1, row, row == 0 ? 10 : -0.5L * row);
        TGridTableChart& layer = *tables.D2.GetDataValue(2, row);
        // Every column of row 1, the bottom row, holds its number + 1, so the written line shows
        // which columns each type writes and which it replaces with 0.0.
        for (int column = 0; column < 10; ++column)
            layer.SetFloatValue(column, 1, column + 1);
    }
    const std::string text = Saved();
    const std::string expected =
        Lines({"6", "1 1 0.0  1.00000000000000E+0001", "2 2  1.00000000000000E+0001 -5.00000000000000E-0001",
               "3 3 -5.00000000000000E-0001 -1.00000000000000E+0000",
               "4 4 -1.00000000000000E+0000 -1.50000000000000E+0000",
               "5 5 -1.50000000000000E+0000 -2.00000000000000E+0000",
               "6 6 -2.00000000000000E+0000 -2.50000000000000E+0000"});
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    // The rows of the bottoms of the layers, types 1 to 6 in turn.
    const char* bottoms[] = {"1 2 0.0  3 5 0.0  0.0  8 9", "1 0.0  4 3 5 0.0  0.0  8 9",
                             "1 2 0.0  3 5 0.0  0.0  8 9", "1 0.0  4 3 5 0.0  0.0  8 9",
                             "1 2 0.0  3 5 6 7 8 9",       "1 0.0  4 3 5 6 0.0  8 9"};
    for (const char* bottom : bottoms)
        EXPECT_NE(text.find(std::string("\r\n") + bottom + "\r\n"), std::string::npos) << bottom;
}

TEST_F(ProjectFileWriterTest, LayerTablesAreTrimmedToTopAndBottomAndNumberedAsTheirLayer)
{
    tables.D2.SetRowCount(2);
    TGridTableChart& layer = *tables.D2.GetDataValue(2, 1);
    layer.SetRowCount(4);
    layer.SetID(9);
    // Saving trims each layer table to its top and bottom rows and renumbers it with its 1-based
    // layer row.
    data.Save();
    EXPECT_EQ(layer.RowCount(), 2);
    EXPECT_EQ(layer.ID(), 2);
}

TEST_F(ProjectFileWriterTest, NumbersTakeThePointWhateverTheUsersSeparator)
{
    SetDecimalSeparator(',');
    data.Tolerance = 0.5L;
    data.PLength = 123456789;
    data.HeadCoord = 1.0L / 3;
    const std::string text = Saved();
    SetDecimalSeparator('.');
    // Numbers are written with a point and at most eight significant digits: 123456789 becomes
    // 1.2345679E8 and 1/3 becomes 0.33333333.
    EXPECT_NE(text.find("\r\n0.5 1.2345679E8 0.33333333 0 0\r\n"), std::string::npos) << text;
}

TEST_F(ProjectFileWriterTest, ATitleWithLineBreaksStaysOnItsLine)
{
    data.Title = "Pier 7\r\nnorth abutment\nphase\r2";
    const std::string text = Saved();
    // CR LF, a lone LF and a lone CR each become one space in the file, while the title in memory
    // keeps its line breaks.
    EXPECT_EQ(text.substr(0, text.find("\r\n") + 2), "Pier 7 north abutment phase 2\r\n");
    EXPECT_EQ(data.Title, "Pier 7\r\nnorth abutment\nphase\r2");
}

TEST_F(ProjectFileWriterTest, ATitleIsWrittenInUtf8)
{
    data.Title = "Caf\xC3\xA9 pier \xE2\x82\xAC";
    // The title is 14 UTF-8 bytes, so the 16 bytes taken are the title followed by CR LF.
    EXPECT_EQ(Saved().substr(0, 16), "Caf\xC3\xA9 pier \xE2\x82\xAC\r\n");
}

TEST_F(ProjectFileWriterTest, ASavedProjectIsUnchangedAndHasItsCompanionFile)
{
    tables.SetDataChanged(true);
    data.Save();
    EXPECT_FALSE(tables.DataChanged());
    // Saving also sets GRLfilename to the project's name with .gwi and creates that file empty.
    EXPECT_EQ(data.GRLfilename, folder.File("pile.gwi"));
    EXPECT_TRUE(fs::exists(data.GRLfilename));
    EXPECT_EQ(fs::file_size(data.GRLfilename), 0u);
}

TEST_F(ProjectFileWriterTest, AnExistingCompanionFileIsNeverTruncated)
{
    WriteWholeFile(folder.File("pile.gwi"), "notes kept by the engineer");
    data.Save();
    EXPECT_EQ(ReadWholeFile(folder.File("pile.gwi")), "notes kept by the engineer");
}

TEST_F(ProjectFileWriterTest, AFailedSaveLeavesThePreviousFileWholeAndTheProjectChanged)
{
    WriteWholeFile(data.FileName(), "the previous project, longer than the limit");
    tables.SetDataChanged(true);
    {
        // The limit makes writing fail before the file is complete, and it ends with its scope.
        FileSizeLimit limit(16);
        EXPECT_THROW(data.Save(), EInOutError);
    }
    EXPECT_EQ(ReadWholeFile(data.FileName()), "the previous project, longer than the limit");
    EXPECT_TRUE(tables.DataChanged());
    // Exactly two entries mean that no temporary file is left beside the project and its
    // companion.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2)
        << "only the project and its companion";
}

TEST_F(ProjectFileWriterTest, SavingIntoAMissingFolderNamesTheFileWithTheSystemsText)
{
    data.SetFileName(folder.File("missing/pile.qv4d"));
    tables.SetDataChanged(true);
    try {
        data.Save();
        FAIL() << "saved into a missing folder";
    } catch (const EInOutError& error) {
        // The message names the file and ends with the system's own text and a period.
        EXPECT_EQ(error.what(), "The file " + data.FileName() + " cannot be saved: No such file or directory.");
    }
    EXPECT_TRUE(tables.DataChanged());
}

TEST_F(ProjectFileWriterTest, AFolderInThePlaceOfTheFileIsLeftAlone)
{
    // A folder stands where the project file should go, so saving cannot replace it.
    fs::create_directory(data.FileName());
    EXPECT_THROW(data.Save(), EInOutError);
    EXPECT_TRUE(fs::is_directory(data.FileName()));
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".saving") << "a temporary file is left";
}
