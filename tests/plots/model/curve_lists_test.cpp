/*
 * Tests the helpers that present a plot's curves for editing. LineNamesOf and KodeLinesOf give one
 * name and one yes/no code per curve. ApplyLineNames and ApplyKodeLines write edited lists back
 * into the plot and return legend rows, each holding a curve index and its text.
 */
#include "curve_lists.h"

#include <gtest/gtest.h>

#include "graph_plot.h"

TEST(CurveLists, EveryCurveWithItsNameAndCode)
{
    TGraphPlot plot;
    plot.SetLineCount(3);
    plot.DefLineNames() = {"Head"};
    plot.GetLines(2)->SetLineName("Tip");
    plot.GetLines(1)->Active = false;
    plot.GetLines(2)->Visible = false;  // hidden is still active
    // Unnamed curves are called "Curve #n" with n counted from 1. The hidden third curve is still
    // coded yes, since only Active decides the code.
    EXPECT_EQ(LineNamesOf(plot), (std::vector<std::string>{"Head", "Curve #2", "Tip"}));
    EXPECT_EQ(KodeLinesOf(plot), (std::vector<std::string>{" yes : ", " no  : ", " yes : "}));
}

TEST(CurveLists, ToggledKode)
{
    EXPECT_EQ(ToggledKode(" yes : "), " no  : ");
    EXPECT_EQ(ToggledKode(" no  : "), " yes : ");
    EXPECT_EQ(ToggledKode("yes"), " yes : ") << "any other text becomes active";
}

TEST(CurveLists, RenamingWithAnInactiveFirstCurveNamesTheRowsOfTheOthers)
{
    TGraphPlot plot;
    plot.SetLineCount(3);
    plot.GetLines(0)->Active = false;
    const std::vector<TLegendRow> rows{{1, "Curve #2"}, {2, "Curve #3"}};
    // Names are taken by curve index, not by row position: row 0 refers to curve 1 and so gets the
    // second name.
    const std::vector<TLegendRow> renamed = ApplyLineNames(plot, rows, {"First", "Second", "Third"});
    ASSERT_EQ(renamed.size(), 2u);
    EXPECT_EQ(renamed[0].Curve, 1);
    EXPECT_EQ(renamed[0].Text, "Second");
    EXPECT_EQ(renamed[1].Text, "Third");
    EXPECT_EQ(plot.GetLines(0)->LineName(), "First") << "an inactive curve is renamed too";
}

TEST(CurveLists, ActiveCodesGiveTheRowsOfTheActiveCurves)
{
    TGraphPlot plot;
    plot.SetLineCount(25);
    std::vector<std::string> names = LineNamesOf(plot);
    std::vector<std::string> kodes(25, " yes : ");
    EXPECT_EQ(ApplyKodeLines(plot, names, kodes).size(), 25u) << "all 25, no limit of 20";

    kodes[0] = " no  : ";
    kodes[24] = " no  : ";
    // Codes are matched to curves by position; turning off the first and the last leaves 23 rows,
    // the first one for curve index 1.
    const std::vector<TLegendRow> rows = ApplyKodeLines(plot, names, kodes);
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows.front().Curve, 1);
    EXPECT_EQ(rows.front().Text, "Curve #2");
    EXPECT_FALSE(plot.GetLines(0)->Active);
    EXPECT_TRUE(plot.GetLines(1)->Active);

    EXPECT_TRUE(ApplyKodeLines(plot, names, std::vector<std::string>(25, " no  : ")).empty());
    // With every code off, no rows remain and every curve, curve 5 among them, is left inactive.
    EXPECT_FALSE(plot.GetLines(5)->Active);
}
