// Rows that a table read from a file gets only to reach its minimum row count are shown for entry
// but are no data: saving writes the rows the file had, until the user fills them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "input_tables.h"
#include "program_data.h"
#include "project_test_support.h"

namespace {

// User curves, and a one-row table wherever a table takes rows: t-z depths, the Q-w curve, AE,
// tip movements, the settlement profile and the t-z factors, each with a minimum of two rows.
const char* const OneRowTables = "One row in every table\r\n"
                                 "10 0 1\r\n"
                                 "2 2 \r\n"
                                 "1\r\n"
                                 "1 0 2\r\n"
                                 "0 0\r\n"
                                 "2 0.1\r\n"
                                 "1\r\n"
                                 "5000 0.5\r\n"
                                 "1\r\n"
                                 "1E9 0\r\n"
                                 "1E-5 120 0 12 113.1\r\n"
                                 "1\r\n"
                                 "0.05\r\n"
                                 " 0\r\n"
                                 "1\r\n"
                                 "0 0.2\r\n"
                                 " 1\r\n"
                                 "1\r\n"
                                 "0 1 1\r\n"
                                 " 0\r\n";

class FillerRowsTest : public testing::Test {
protected:
    FillerRowsTest()
    {
        WriteWholeFile(file, OneRowTables);
        Open();
    }

    void Open() { project = TProgramData::CreateFromFile(tables, &hooks, file, 1); }
    std::string SavedAndOpenedAgain()
    {
        project->Save();
        const std::string saved = ReadWholeFile(file);
        Open();
        return saved;
    }

    TempFolder folder;
    std::string file = folder.File("pile.qv4d");
    TInputTables tables;
    RecordingHooks hooks;
    std::unique_ptr<TProgramData> project;
};

TEST_F(FillerRowsTest, AreShownButNotSaved)
{
    ASSERT_TRUE(hooks.readErrors.empty());
    for (int rows : {tables.TblTZDepth2.RowCount(), tables.TblQwcurve2.RowCount(), tables.TblAE2.RowCount(),
                     tables.TblTipMove.RowCount(), tables.TblSettlement2.RowCount(), tables.TblTZFactors2.RowCount()})
        EXPECT_EQ(rows, 2);
    EXPECT_EQ(SavedAndOpenedAgain(), OneRowTables);
    // A unit switch converts every cell, but the user has entered nothing.
    project->SetUnits(2);
    project->SetUnits(1);
    EXPECT_EQ(SavedAndOpenedAgain(), OneRowTables);
}

TEST_F(FillerRowsTest, AFilledRowIsSaved)
{
    const struct {
        const char* table;
        std::function<void(TInputTables&)> fill;
        std::function<int(const TInputTables&)> dataRows;
    } cases[] = {
        {"t-z depths, through the curve of the depth",
         [](TInputTables& t) { t.TblTZDepth2.GetDataValue(1, 1)->SetFloatValue(0, 1, 3); },
         [](const TInputTables& t) { return t.TblTZDepth2.DataRowCount(); }},
        {"Q-w curve", [](TInputTables& t) { t.TblQwcurve2.SetFloatValue(0, 1, 8000); },
         [](const TInputTables& t) { return t.TblQwcurve2.DataRowCount(); }},
        {"axial stiffness", [](TInputTables& t) { t.TblAE2.SetFloatValue(0, 1, 120); },
         [](const TInputTables& t) { return t.TblAE2.DataRowCount(); }},
        {"tip movements", [](TInputTables& t) { t.TblTipMove.SetFloatValue(0, 1, 0); },
         [](const TInputTables& t) { return t.TblTipMove.DataRowCount(); }},
        {"settlement profile", [](TInputTables& t) { t.TblSettlement2.SetFloatValue(0, 1, 120); },
         [](const TInputTables& t) { return t.TblSettlement2.DataRowCount(); }},
        {"t-z factors", [](TInputTables& t) { t.TblTZFactors2.SetFloatValue(2, 1, 2); },
         [](const TInputTables& t) { return t.TblTZFactors2.DataRowCount(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        WriteWholeFile(file, OneRowTables);
        Open();
        c.fill(tables);
        EXPECT_NE(SavedAndOpenedAgain(), OneRowTables);
        EXPECT_EQ(c.dataRows(tables), 2);
    }
}

}  // namespace
