#pragma once
// A plot window on screen, offscreen, with a plot of known ranges: x 0 .. 8 and depth 0 .. 13
// (the curves reach 7.3 and 12.6), and helpers that press, drag and release the mouse on its
// picture at logical points.

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include "graph_plot.h"
#include "next_modal_dialog.h"
#include "plot_form.h"
#include "plot_transform.h"
#include "plot_windows.h"
#include "recording_prompter.h"

// Texts in test messages as they read.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class PlotWindowFixture : public testing::Test {
protected:
    PlotWindowFixture() { InstallPlotWindows(nullptr); }
    ~PlotWindowFixture() override
    {
        plot.Hide();
        // A window the test closed is freed now, while its plot still lives, not in a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstallPlotWindowHost(nullptr);
    }

    // curves curves of 10 points each, then the window, 1000 by 700.
    void Open(int curves = 3)
    {
        plot.Caption = "Load Distribution";
        plot.SetLineCount(curves);
        plot.SetCount(10);
        for (int i = 0; i < curves; ++i)
            for (int j = 0; j < 10; ++j)
                plot.GetData(i, j) = {7.3L * j / 9 * (i + 1) / curves, 12.6L * j / 9};
        plot.Show();
        form = dynamic_cast<TPlotForm*>(plot.Form());
        ASSERT_NE(form, nullptr);
        form->showNormal();
        form->resize(1000, 700);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        QApplication::processEvents();
        ASSERT_EQ(form->MaxLogicBounds, (TFloatRect{0, 8, 0, 13}));
    }

    const TPixelRect& Graph() const { return form->DrawWindow.GraphArea; }

    // The pixel of a logical point on the current ranges.
    QPoint PixelOf(long double x, long double y) const
    {
        const TPixelPoint p = LogicToScreen(Graph(), form->LogicBounds, plot.XOnTop, x, y);
        return {p.x, p.y};
    }
    // The logical point of a pixel on the current ranges.
    TFloatPoint LogicOf(QPoint p) const { return ScreenToLogic(Graph(), form->LogicBounds, plot.XOnTop, {p.x(), p.y()}); }

    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(form->PaintBox, button, {}, p);
    }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(form->PaintBox, button, {}, p);
    }
    // A move of the pointer over widget, with the buttons held.
    static void MoveOver(QWidget* widget, QPoint p, Qt::MouseButtons held)
    {
        QMouseEvent move(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, held, {});
        QApplication::sendEvent(widget, &move);
    }
    void Move(QPoint p, Qt::MouseButtons held = Qt::NoButton) { MoveOver(form->PaintBox, p, held); }
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        Move((from + to) / 2, Qt::LeftButton);
        Move(to, Qt::LeftButton);
        Release(to);
    }

    ScopedRecordingPrompter prompter;
    TGraphPlot plot;
    TPlotForm* form = nullptr;
};
