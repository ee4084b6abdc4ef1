/*
 * The constructor builds the whole plot before any test runs: three curves of 20 points, their
 * captions and names, the second curve hidden, and then a window shown at 900 by 700. The
 * destructor hides the plot and calls InstallPlotWindowHost with null. TempFile gives paths inside
 * a temporary folder that goes away with the fixture.
 */
#pragma once
// A plot window over three load-distribution curves, named, the second one hidden, for the tests
// of printing and saving.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "graph_plot.h"
#include "plot_form.h"
#include "plot_windows.h"
#include "result_plot_data.h"

class PlotWindowOutputTest : public testing::Test {
protected:
    // Entry i names curve i, so a test can look for each curve's name in what was printed or
    // saved.
    static constexpr const char* CurveNames[] = {"Head load alpha", "Head load bravo", "Head load charlie"};

    PlotWindowOutputTest()
    {
        InstallPlotWindows(nullptr);
        FillLoadDistribution(plot, 3, 20);
        plot.Caption = "Axial Load Distribution";
        plot.XCaption = "Axial load";
        plot.YCaption = "Depth";
        for (int i = 0; i < 3; ++i)
            plot.GetLines(i)->SetLineName(CurveNames[i]);
        plot.GetLines(1)->Visible = false;
        plot.Show();
        form = dynamic_cast<TPlotForm*>(plot.Form());
        form->showNormal();
        form->resize(900, 700);
    }
    ~PlotWindowOutputTest() override
    {
        plot.Hide();
        InstallPlotWindowHost(nullptr);
    }

    QString TempFile(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    TGraphPlot plot;
    TPlotForm* form = nullptr;
};
