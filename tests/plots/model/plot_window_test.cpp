#include "plot_window_host.h"

#include <gtest/gtest.h>

#include <memory>

#include "exceptions.h"
#include "graph_plot.h"

namespace {

// What the fake windows did, kept after they are gone.
struct WindowLog {
    int created = 0;
    int destroyed = 0;
    int shown = 0;
};

// A window that closes like the real one: it tells its plot and is gone.
class FakeWindow : public TPlotWindow {
public:
    FakeWindow(TGraphPlot& plot, WindowLog& log) : plot_(plot), log_(log) { ++log_.created; }
    ~FakeWindow() override
    {
        ++log_.destroyed;
        plot_.FormClosed(this);
    }
    void ShowNormal() override { ++log_.shown; }

private:
    TGraphPlot& plot_;
    WindowLog& log_;
};

class FakeHost : public TPlotWindowHost {
public:
    WindowLog log;
    TPlotWindow* CreatePlotWindow(TGraphPlot& plot) override { return new FakeWindow(plot, log); }
};

class PlotWindowTest : public testing::Test {
protected:
    PlotWindowTest() { previous_ = InstallPlotWindowHost(&host); }
    ~PlotWindowTest() override { InstallPlotWindowHost(previous_); }

    FakeHost host;

private:
    TPlotWindowHost* previous_;
};

}  // namespace

TEST_F(PlotWindowTest, ShowMakesOneWindowAndShowsItEachTime)
{
    TGraphPlot plot;
    plot.Show();
    plot.Show();
    EXPECT_TRUE(plot.FormExists());
    EXPECT_EQ(host.log.created, 1);
    EXPECT_EQ(host.log.shown, 2);
}

TEST_F(PlotWindowTest, ShowAfterTheWindowClosedMakesAFreshOne)
{
    TGraphPlot plot;
    plot.Show();
    delete plot.Form();  // what the user's close does
    EXPECT_FALSE(plot.FormExists());
    plot.Show();
    EXPECT_EQ(host.log.created, 2);
    EXPECT_TRUE(plot.FormExists());
}

// A closed window is freed later: its late notice must not forget the window made after it.
TEST_F(PlotWindowTest, ALateNoticeOfAnOldWindowKeepsTheNewOne)
{
    TGraphPlot plot;
    plot.Show();
    TPlotWindow* closed = plot.Form();
    plot.FormClosed(closed);  // the user's close
    plot.Show();
    TPlotWindow* fresh = plot.Form();
    delete closed;  // freed afterwards
    EXPECT_EQ(plot.Form(), fresh);
    EXPECT_EQ(host.log.created, 2);
}

TEST_F(PlotWindowTest, HideAndThePlotsEndFreeTheWindow)
{
    {
        TGraphPlot plot;
        plot.Hide();  // nothing to free
        plot.Show();
        plot.Hide();
        EXPECT_FALSE(plot.FormExists());
        EXPECT_EQ(host.log.destroyed, 1);
        plot.Show();
    }
    EXPECT_EQ(host.log.destroyed, 2);
}

TEST(PlotWindow, ShowWithoutAHostIsAProgramError)
{
    TPlotWindowHost* previous = InstallPlotWindowHost(nullptr);
    TGraphPlot plot;
    EXPECT_THROW(plot.Show(), EAssertionFailed);
    EXPECT_FALSE(plot.FormExists());
    InstallPlotWindowHost(previous);
}

// New results replace the curves that a window lists: the window goes before they change.
TEST_F(PlotWindowTest, NewCurvesCloseTheWindow)
{
    TGraphPlot plot;
    plot.SetLineCount(3);
    plot.SetCount(4);
    plot.Show();
    plot.SetCount(5);
    plot.GetData(0, 0) = {1, 2};
    EXPECT_TRUE(plot.FormExists()) << "points alone change nothing the window lists";
    using Setter = void (TGraphPlot::*)(int);
    for (Setter setter : {&TGraphPlot::SetLineCount, &TGraphPlot::SetLayerLineCount, &TGraphPlot::SetLineCount2,
                          &TGraphPlot::SetLineCount3}) {
        plot.Show();
        const int destroyed = host.log.destroyed;
        (plot.*setter)(3);
        EXPECT_FALSE(plot.FormExists());
        EXPECT_EQ(host.log.destroyed, destroyed + 1);
    }
    EXPECT_EQ(plot.LineCount(), 3);
}
