/*
 * Writes small plans to a temporary folder through WriteXlsxWorkbook. A valid plan gives a zip
 * archive, while duplicated sheets, a bracketed sheet name, an out-of-range row, a missing folder
 * or a number that no double holds each throw WorkbookWriteError, and refused plans leave no file.
 */
#include "xlsx_workbook_writer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// WorkbookCell takes row, column, value, style and a fifth field, with rows and columns counting
// from 1, so {3, 4} is cell D3.
WorkbookPlan smallPlan()
{
    WorkbookPlan plan;
    plan.legend.name = "Legend";
    plan.legend.cells.push_back(WorkbookCell{2, 2, std::string("N"), CellStyle::Header, {}});
    plan.legend.cells.push_back(WorkbookCell{3, 4, std::string("Page_1"), CellStyle::Plain, "Page_1!A1"});
    plan.legend.columnWidths.push_back(ColumnWidth{3, 30.0});
    WorksheetPlan data{"Page_1", {}, {}};
    data.cells.push_back(WorkbookCell{4, 1, std::string("Curve #1"), CellStyle::Plain, {}});
    data.cells.push_back(WorkbookCell{6, 1, 1.5L, CellStyle::Plain, {}});
    data.cells.push_back(WorkbookCell{6, 2, 2.5L, CellStyle::Plain, {}});
    // The one series takes its name from Page_1 cell A4, the "Curve #1" title, and its x and y
    // values from A6 and B6, the 1.5 and 2.5 of row 6.
    ChartSheetPlan chart{"Plot_1", {{CellReference{"Page_1", 4, 1}, "=Page_1!$A$6:$A6", "=Page_1!$B$6:$B6"}}, {"x", false}, {"y", true}};
    plan.plots.push_back(PlotSheetsPlan{data, chart});
    return plan;
}

class XlsxWorkbookWriterTest : public testing::Test {
protected:
    QTemporaryDir folder;
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
};

TEST_F(XlsxWorkbookWriterTest, WritesAZippedWorkbook)
{
    const std::string fileName = path("plots.xlsx");
    WriteXlsxWorkbook(smallPlan(), fileName);
    QFile file(QString::fromStdString(fileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An xlsx file is a zip package, and a zip archive begins with the bytes "PK".
    EXPECT_EQ(file.read(2), QByteArray("PK"));
}

TEST_F(XlsxWorkbookWriterTest, RefusedPlansAndPathsAreReportedWithoutAFile)
{
    WorkbookPlan duplicate = smallPlan();
    // The copied plot repeats the sheet names Page_1 and Plot_1.
    duplicate.plots.push_back(duplicate.plots.front());
    WorkbookPlan badName = smallPlan();
    badName.plots.front().data.name = "Page[1]";
    WorkbookPlan badRow = smallPlan();
    // Row 2,000,000 lies beyond the 1,048,576 rows that a worksheet can hold.
    badRow.plots.front().data.cells.push_back(WorkbookCell{2'000'000, 1, 1.0L, CellStyle::Plain, {}});

    EXPECT_THROW(WriteXlsxWorkbook(duplicate, path("duplicate.xlsx")), WorkbookWriteError);
    EXPECT_THROW(WriteXlsxWorkbook(badName, path("name.xlsx")), WorkbookWriteError);
    EXPECT_THROW(WriteXlsxWorkbook(badRow, path("row.xlsx")), WorkbookWriteError);
    // The folder is not created, so this path is refused as well.
    EXPECT_THROW(WriteXlsxWorkbook(smallPlan(), path("missing/folder/plots.xlsx")), WorkbookWriteError);
    for (const char* name : {"duplicate.xlsx", "name.xlsx", "row.xlsx"})
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path(name)))) << name;
}

// A spreadsheet program refuses a whole workbook for a cell that holds no finite number, so such a
// value stops the export with the cell named, before any file is written.
TEST_F(XlsxWorkbookWriterTest, NumbersThatNoDoubleHoldsAreRefusedWithoutAFile)
{
    // Both ±1.0E+400L exceed the largest double, about 1.8e308, so they are refused even where a
    // long double holds them.
    const struct {
        const char* name;
        long double value;
    } cases[]{
        {"infinite", std::numeric_limits<long double>::infinity()},
        {"minus infinite", -std::numeric_limits<long double>::infinity()},
        {"undefined", std::numeric_limits<long double>::quiet_NaN()},
        {"beyond a double", 1.0E+400L},
        {"below a double", -1.0E+400L},
    };
    for (const auto& [name, value] : cases) {
        WorkbookPlan plan = smallPlan();
        // Row 7, column 28 is cell AB7, as the message names it: A to Z are columns 1 to 26, AA is
        // 27 and AB is 28.
        plan.plots.front().data.cells.push_back(WorkbookCell{7, 28, value, CellStyle::Plain, {}});
        const std::string fileName = path("plots.xlsx");
        try {
            WriteXlsxWorkbook(plan, fileName);
            ADD_FAILURE() << name << " written";
        } catch (const WorkbookWriteError& error) {
            EXPECT_STREQ(error.what(), "sheet \"Page_1\": the value of cell AB7 is no finite number") << name;
        }
        EXPECT_FALSE(QFile::exists(QString::fromStdString(fileName))) << name;
    }
}

}  // namespace
