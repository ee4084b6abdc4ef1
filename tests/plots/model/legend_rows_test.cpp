/*
 * Checks ActivateCurvesForWindow. It marks graph 1's curves active, up to twenty when LimitActive
 * is set, and returns one legend row for each active curve. Each row holds the curve's index and
 * its name, passed through the onGetCaption hook.
 */
#include "legend_rows.h"

#include <gtest/gtest.h>

#include "graph_plot.h"

TEST(ActivateCurvesForWindow, AllCurvesActiveAndListed)
{
    TGraphPlot plot;
    plot.SetLineCount(3);
    plot.GetLines(1)->Active = false;
    plot.GetLines(2)->Visible = false;
    plot.GetLines(2)->SetLineName("Soil Settl.");
    const std::vector<TLegendRow> rows = ActivateCurvesForWindow(plot);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(plot.GetLines(1)->Active);
    // Only Active is changed. Visible keeps whatever the plot held.
    EXPECT_FALSE(plot.GetLines(2)->Visible) << "visibility lives in the plot";
    EXPECT_EQ(rows[0].Text, "Curve #1");
    EXPECT_EQ(rows[2].Curve, 2);
    EXPECT_EQ(rows[2].Text, "Soil Settl.");
}

TEST(ActivateCurvesForWindow, MoreThanTwentyCurvesStartWithTwentyActiveUnlessUnlimited)
{
    struct Case {
        int curves;
        bool limit;
        std::size_t rows;
    };
    // 21 curves already exceed the limit, and no curves give no rows.
    const Case cases[] = {{25, true, 20}, {25, false, 25}, {20, true, 20}, {21, true, 20}, {0, true, 0}};
    for (const Case& c : cases) {
        TGraphPlot plot;
        plot.SetLineCount(c.curves);
        plot.LimitActive = c.limit;
        const std::vector<TLegendRow> rows = ActivateCurvesForWindow(plot);
        EXPECT_EQ(rows.size(), c.rows) << c.curves << (c.limit ? " limited" : "");
        if (c.curves > 20) {
            // Index 20 is the twenty-first curve, the first one left inactive when the limit
            // holds.
            EXPECT_EQ(plot.GetLines(20)->Active, !c.limit);
        }
    }
}

TEST(ActivateCurvesForWindow, CaptionHookNamesTheRows)
{
    TGraphPlot plot;
    plot.SetLineCount(2);
    // The hook edits the row's copy of the name, so curve 1's row gets the suffix while the
    // curve's own name stays unchanged.
    plot.onGetCaption = [](int index, std::string& value) { value += index == 1 ? " (last)" : ""; };
    const std::vector<TLegendRow> rows = ActivateCurvesForWindow(plot);
    EXPECT_EQ(rows[0].Text, "Curve #1");
    EXPECT_EQ(rows[1].Text, "Curve #2 (last)");
    EXPECT_EQ(plot.GetLines(1)->LineName(), "Curve #2") << "the curve keeps its name";
}
