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
    EXPECT_EQ(LineNamesOf(plot), (std::vector<std::string>{"Head", "Curve #2", "Tip"}));
    EXPECT_EQ(KodeLinesOf(plot), (std::vector<std::string>{" yes : ", " no  : ", " yes : "}));
}

TEST(CurveLists, ToggledKode)
{
    EXPECT_EQ(ToggledKode(" yes : "), " no  : ");
    EXPECT_EQ(ToggledKode(" no  : "), " yes : ");
    EXPECT_EQ(ToggledKode("yes"), " yes : ") << "any other text becomes active";
}
