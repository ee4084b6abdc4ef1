// The example projects of examples/: each is written here by the program's own project-file
// writer, must equal the file in examples/ byte for byte, and must run through the computation
// library without error, giving plot data that the program reads completely.
//
// To write the examples anew after a change of the writer, run this test with
// QUARVO_WRITE_EXAMPLES set to the examples folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "input_tables.h"
#include "iquarvo.h"
#include "plot_data_reader.h"
#include "program_data.h"
#include "project_test_support.h"
#include "result_plots.h"
#include "run_folder.h"

namespace {

namespace fs = std::filesystem;

struct LayerData {
    int soilType;
    long double bottom;
    // The values of the top and the bottom of the layer, by column of the layer-data table.
    std::vector<std::pair<int, std::pair<long double, long double>>> columns;
};

void SetLayers(TInputTables& tables, const std::vector<LayerData>& layers)
{
    tables.D2.SetRowCount(static_cast<int>(layers.size()));
    for (int row = 0; row < static_cast<int>(layers.size()); ++row) {
        const LayerData& layer = layers[static_cast<std::size_t>(row)];
        tables.D2.SetIntValue(0, row, layer.soilType);
        tables.D2.SetFloatValue(1, row, layer.bottom);
        TGridTableChart& data = *tables.D2.GetDataValue(2, row);
        for (const auto& [column, values] : layer.columns) {
            data.SetFloatValue(column, 0, values.first);
            data.SetFloatValue(column, 1, values.second);
        }
    }
}

// Axial stiffness from the head to the tip.
void SetStiffness(TInputTables& tables, long double length, long double stiffness)
{
    tables.TblAE2.SetRowCount(2);
    tables.TblAE2.SetFloatValue(0, 0, 0);
    tables.TblAE2.SetFloatValue(1, 0, stiffness);
    tables.TblAE2.SetFloatValue(0, 1, length);
    tables.TblAE2.SetFloatValue(1, 1, stiffness);
}

template <class Table>
void SetColumn(Table& table, int column, const std::vector<long double>& values)
{
    table.SetRowCount(static_cast<int>(values.size()));
    for (int row = 0; row < static_cast<int>(values.size()); ++row)
        table.SetFloatValue(column, row, values[static_cast<std::size_t>(row)]);
}

// Columns of the layer data: 0 effective unit weight, 1 undrained shear strength, 2 e50,
// 3 friction angle, 4 blow count, 5 z peak, 6 tres/tmax, 7 unit side friction, 8 unit tip resistance.

// A closed-end steel pipe pile, 16 in by 0.5 in wall, 60 ft long, through soft to stiff clay into
// medium dense to dense sand; English units, curves generated from the layers, tip movements
// chosen by the library.
void DrivenPileClayOverSand(TProgramData& data, TInputTables& tables)
{
    data.Title = "Driven pipe pile 16 in, clay over sand";
    data.NINC = 50;
    data.PLength = 720;
    data.OD = 16;
    data.Tiparea = 201.06L;
    SetLayers(tables, {{1, 360, {{0, {0.033L, 0.034L}}, {1, {6, 10}}, {2, {0.01L, 0.007L}}, {7, {4, 6.5L}}, {8, {54, 90}}}},
                       {2, 840, {{0, {0.036L, 0.037L}}, {3, {32, 35}}, {4, {20, 30}}, {7, {8, 12}}, {8, {800, 1200}}}}});
    SetStiffness(tables, 720, 7.06e8L);
}

// A bored concrete shaft of 0.9 m diameter and 15 m length in stiff clay over dense sand; SI
// units, curves generated from the layers, five tip movements given by the user.
void DrilledShaftSI(TProgramData& data, TInputTables& tables)
{
    data.SetUnits(2);
    data.Title = "Drilled shaft 0.9 m, stiff clay over dense sand";
    data.NINC = 40;
    data.Tolerance = 1e-6L;
    data.PLength = 15;
    data.OD = 0.9L;
    data.Tiparea = 0.6362L;
    SetLayers(tables, {{3, 8, {{0, {9, 9.5L}}, {1, {50, 75}}, {2, {0.007L, 0.005L}}, {7, {27.5L, 41}}, {8, {450, 675}}}},
                       {4, 18, {{0, {10, 10.5L}}, {3, {34, 36}}, {4, {25, 35}}, {7, {60, 90}}, {8, {1500, 2500}}}}});
    SetStiffness(tables, 15, 1.59e7L);
    data.Nloadmethod = 1;
    SetColumn(tables.TblTipMove, 0, {0.002L, 0.005L, 0.01L, 0.02L, 0.04L});
}

// A 14 in square prestressed concrete pile, 40 ft long, with t-z curves from a load test at three
// depths and a measured tip curve; English units, tip movements given by the user. The library
// takes the shaft's perimeter as pi times the diameter, so the square's four 14 in sides are
// entered as the diameter of equal perimeter, 4 x 14 / pi; the tip keeps the square's real area.
void UserCurves(TProgramData& data, TInputTables& tables)
{
    data.Title = "Square concrete pile 14 in, user t-z and Q-w curves";
    data.NINC = 40;
    data.PLength = 480;
    data.OD = 17.825L;
    data.Tiparea = 196;
    data.UserTz = true;
    data.UserQw = true;
    const std::vector<long double> movements{0, 0.05L, 0.1L, 0.2L, 0.4L, 1.0L};
    const std::vector<long double> mobilised{0, 0.5L, 0.75L, 0.9L, 1.0L, 1.0L};
    const long double depths[] = {0, 240, 480};
    const long double ultimate[] = {2, 5, 8};
    tables.TblTZDepth2.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        tables.TblTZDepth2.SetFloatValue(0, row, depths[row]);
        TGridTableChart& curve = *tables.TblTZDepth2.GetDataValue(1, row);
        curve.SetRowCount(static_cast<int>(movements.size()));
        for (int point = 0; point < curve.RowCount(); ++point) {
            curve.SetFloatValue(0, point, ultimate[row] * mobilised[static_cast<std::size_t>(point)]);
            curve.SetFloatValue(1, point, movements[static_cast<std::size_t>(point)]);
        }
    }
    SetColumn(tables.TblQwcurve2, 0, {0, 20000, 40000, 55000, 60000, 60000});
    SetColumn(tables.TblQwcurve2, 1, {0, 0.1L, 0.3L, 0.7L, 1.2L, 2.0L});
    SetStiffness(tables, 480, 9.8e8L);
    data.Nloadmethod = 1;
    SetColumn(tables.TblTipMove, 0, {0.05L, 0.1L, 0.2L, 0.4L, 0.8L, 1.2L});
}

// A closed-end pipe pile, 14 in, 80 ft long, through soft clay that settles under a new fill,
// into sand; API curves, downdrag from the soil-settlement profile; English units.
void DowndragAndSettlement(TProgramData& data, TInputTables& tables)
{
    data.Title = "Pipe pile 14 in with downdrag from fill settlement";
    data.NINC = 60;
    data.PLength = 960;
    data.OD = 14;
    data.Tiparea = 153.94L;
    SetLayers(tables, {{5, 600, {{0, {0.03L, 0.032L}}, {1, {3, 6}}, {2, {0.02L, 0.01L}}, {7, {3, 5.5L}}, {8, {27, 54}}}},
                       {6, 1080, {{0, {0.037L, 0.038L}}, {3, {30, 34}}, {4, {15, 30}}, {7, {6, 10}}, {8, {600, 1000}}}}});
    SetStiffness(tables, 960, 4.65e8L);
    data.downdrag = 1;
    SetColumn(tables.TblSettlement2, 0, {0, 300, 600, 720});
    SetColumn(tables.TblSettlement2, 1, {6, 3, 0.5L, 0});
}

// A round spun precast concrete pile of 0.4 m diameter, 12 m long, in sand; SI units, four
// compression loads and one uplift load applied at the pile head.
void HeadLoads(TProgramData& data, TInputTables& tables)
{
    data.SetUnits(2);
    data.Title = "Round precast pile 0.4 m in sand under head loads";
    data.NINC = 30;
    data.Tolerance = 1e-6L;
    data.PLength = 12;
    data.OD = 0.4L;
    data.Tiparea = 0.12566L;
    SetLayers(tables, {{2, 6, {{0, {17, 10}}, {3, {30, 32}}, {4, {12, 18}}, {7, {20, 35}}, {8, {2000, 3000}}}},
                       {6, 15, {{0, {10, 10.5L}}, {3, {34, 35}}, {4, {30, 40}}, {7, {50, 70}}, {8, {4000, 5000}}}}});
    SetStiffness(tables, 12, 3.77e6L);
    data.Nloadmethod = 2;
    SetColumn(tables.TblTopload, 0, {200, 400, 600, 800, -150});
}

enum class Section { Round, Square };

struct Example {
    const char* file;
    void (*fill)(TProgramData&, TInputTables&);
    Section section;
};

const Example Examples[] = {
    {"driven_pile_clay_over_sand.qv4d", DrivenPileClayOverSand, Section::Round},
    {"drilled_shaft_si.qv4d", DrilledShaftSI, Section::Round},
    {"user_tz_and_qw_curves.qv4d", UserCurves, Section::Square},
    {"downdrag_and_soil_settlement.qv4d", DowndragAndSettlement, Section::Round},
    {"head_loads_si.qv4d", HeadLoads, Section::Round},
};

// The tip area that belongs to the shaft the library sees: a perimeter of pi x OD is a circle of
// diameter OD, or a square of side pi x OD / 4.
long double TipAreaOfSection(Section section, long double od)
{
    constexpr long double pi = 3.14159265358979323846L;
    const long double across = section == Section::Round ? od : pi * od / 4;
    return section == Section::Round ? pi * across * across / 4 : across * across;
}

const fs::path ExamplesFolder = fs::path(QUARVO_SOURCE_DIR) / "examples";

// An example teaches how a pile is entered: its diameter and tip area must describe one section,
// or its side resistance belongs to another pile than the one it names.
TEST(ExampleProjects, DiameterAndTipAreaDescribeTheSameSection)
{
    for (const Example& example : Examples) {
        SCOPED_TRACE(example.file);
        TInputTables tables;
        TProgramData data(tables, nullptr);
        example.fill(data, tables);
        const long double expected = TipAreaOfSection(example.section, data.OD);
        EXPECT_NEAR(static_cast<double>(data.Tiparea), static_cast<double>(expected), 1e-3 * static_cast<double>(expected));
    }
}

TEST(ExampleProjects, AreWrittenByTheProgramAndRunThroughTheLibrary)
{
    for (const Example& example : Examples) {
        SCOPED_TRACE(example.file);
        TInputTables tables;
        TProgramData data(tables, nullptr);
        example.fill(data, tables);
        RunFolder folder;
        data.SetFileName(folder.file(".qv4d").string());
        data.Save();
        const std::string written = ReadWholeFile(data.FileName());
        if (const char* target = std::getenv("QUARVO_WRITE_EXAMPLES"))
            WriteWholeFile((fs::path(target) / example.file).string(), written);
        EXPECT_EQ(ReadWholeFile((ExamplesFolder / example.file).string()), written);

        folder.writeStandardNamesFile();
        ASSERT_EQ(folder.run(QuarvoGuardValue), QuarvoStatusSound);
        const std::string report = folder.read(".qv4o");
        EXPECT_EQ(report.find("ERROR"), std::string::npos) << report;
        EXPECT_EQ(report.find("WARNING"), std::string::npos) << report;
        TResultPlots plots;
        std::string error;
        EXPECT_TRUE(ReadPlotData(folder.file(".qv4p").string(), plots, data, tables, &error)) << error;
        EXPECT_GT(plots.pltLoad.LineCount(), 0);
    }
}

}  // namespace
