// The program's writer and the computation library's reader agree on the project file.
#include <gtest/gtest.h>

#include "input_tables.h"
#include "iquarvo.h"
#include "program_data.h"
#include "run_folder.h"
#include "sample_projects.h"

namespace {

// Fills a project in SI units with user t-z curves at depths 0 and 10, each of three points whose
// first point keeps its defaults. It also sets a three-point Q-w curve, a two-row AE table and
// load method 1 with two tip movements.
void UserCurvesInSI(TProgramData& data, TInputTables& tables)
{
    data.Title = "User curves in SI units";
    // The system is chosen before any value is entered, because changing it later would convert
    // the values set below.
    data.SetUnits(2);
    data.NINC = 10;
    data.UserTz = true;
    data.UserQw = true;
    data.PLength = 12;
    data.HeadCoord = 0.5L;
    data.OD = 0.3L;
    data.Tiparea = 0.0707L;
    for (int row = 0; row < 2; ++row) {
        tables.TblTZDepth2.SetFloatValue(0, row, 10.0L * row);
        // Each t-z curve is the table held in column 1 of its depth row.
        TGridTableChart& curve = *tables.TblTZDepth2.GetDataValue(1, row);
        curve.SetRowCount(3);
        curve.SetFloatValue(0, 1, 40);
        curve.SetFloatValue(1, 1, 0.002L);
        curve.SetFloatValue(0, 2, 60);
        curve.SetFloatValue(1, 2, 0.01L);
    }
    tables.TblQwcurve2.SetRowCount(3);
    tables.TblQwcurve2.SetFloatValue(0, 1, 500);
    tables.TblQwcurve2.SetFloatValue(1, 1, 0.01L);
    tables.TblQwcurve2.SetFloatValue(0, 2, 800);
    tables.TblQwcurve2.SetFloatValue(1, 2, 0.05L);
    tables.TblAE2.SetFloatValue(1, 0, 2e6L);
    tables.TblAE2.SetFloatValue(0, 1, 12);
    tables.TblAE2.SetFloatValue(1, 1, 2e6L);
    data.Nloadmethod = 1;
    tables.TblTipMove.SetFloatValue(0, 0, 0.005L);
    tables.TblTipMove.SetFloatValue(0, 1, 0.02L);
}

// Fills an English-unit project with two layers of soil types 2 and 6, whose bottoms lie at 240
// and 480. Columns 0, 3, 7 and 8 of both rows of each layer's own table are set. It adds three
// head loads (one negative), downdrag, a t-z factor row and Q-w factors.
void SandWithLoadsDowndragAndFactors(TProgramData& data, TInputTables& tables)
{
    data.Title = "Driven pile in sand with head loads";
    data.NINC = 20;
    data.PLength = 480;
    data.OD = 16;
    data.Tiparea = 201.06L;
    tables.D2.SetRowCount(2);
    const int soilTypes[] = {2, 6};
    for (int row = 0; row < 2; ++row) {
        tables.D2.SetIntValue(0, row, soilTypes[row]);
        tables.D2.SetFloatValue(1, row, 240.0L * (row + 1));
        TGridTableChart& layer = *tables.D2.GetDataValue(2, row);
        for (int layerRow = 0; layerRow < 2; ++layerRow) {
            layer.SetFloatValue(0, layerRow, 0.04L);
            layer.SetFloatValue(3, layerRow, 30 + 2 * layerRow);
            layer.SetFloatValue(7, layerRow, 1.5L + layerRow);
            layer.SetFloatValue(8, layerRow, 300 + 300 * layerRow);
        }
    }
    tables.TblAE2.SetFloatValue(1, 0, 4e9L);
    tables.TblAE2.SetFloatValue(0, 1, 480);
    tables.TblAE2.SetFloatValue(1, 1, 4e9L);
    data.Nloadmethod = 2;
    tables.TblTopload.SetRowCount(3);
    tables.TblTopload.SetFloatValue(0, 0, 50000);
    tables.TblTopload.SetFloatValue(0, 1, 100000);
    tables.TblTopload.SetFloatValue(0, 2, -20000);
    data.downdrag = 1;
    tables.TblSettlement2.SetFloatValue(1, 0, 0.5L);
    tables.TblSettlement2.SetFloatValue(0, 1, 480);
    data.ModTZ = 1;
    tables.TblTZFactors2.SetFloatValue(0, 1, 480);
    tables.TblTZFactors2.SetFloatValue(1, 1, 0.8L);
    data.ModQw = 1;
    data.QFactor = 0.9L;
    data.wFactor = 1.1L;
}

}  // namespace

TEST(ProjectAndEngine, AProjectWrittenByTheProgramRunsThroughTheLibrary)
{
    const SampleProject projects[] = {
        {"minimal clay", FillMinimalClay},
        {"user curves in SI", UserCurvesInSI},
        {"sand with loads, downdrag and factors", SandWithLoadsDowndragAndFactors},
    };
    for (const SampleProject& project : projects) {
        SCOPED_TRACE(project.name);
        TInputTables tables;
        // Each project gets fresh tables and a project without hooks, so nothing carries over from
        // the previous sample.
        TProgramData data(tables, nullptr);
        project.fill(data, tables);
        RunFolder folder;
        // The run folder gives the name with the current extension, so Save writes without asking
        // for a name.
        data.SetFileName(folder.file(".qv4d").string());
        data.Save();
        folder.writeStandardNamesFile();

        // An ASSERT failure returns from the whole test, so the projects after a failing one are
        // not run.
        ASSERT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);
        const std::string report = folder.read(".qv4o");
        // Surrounding the title with spaces checks that it appears as a whole word sequence in the
        // report.
        EXPECT_NE(report.find(" " + data.Title + " "), std::string::npos) << report;
        EXPECT_EQ(report.find("ERROR"), std::string::npos) << report;
        EXPECT_FALSE(folder.read(".qv4p").empty());
    }
}
