#pragma once
// What the elevation-view tests share: the main window's tables and a project, an area that
// hosts the views as the main window does, and helpers that fill the soil layers and the pile.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "input_tables.h"
#include "program_data.h"
#include "side_view.h"

class SideViewTest : public ::testing::Test {
protected:
    SideViewTest()
    {
        ProgramData = std::make_unique<TProgramData>(tables, nullptr);
        area.resize(1000, 700);
        area.show();
    }
    ~SideViewTest() override
    {
        // Closed windows free themselves when the event loop next runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramData.reset();
    }

    // Soil layers as (soil type, bottom) from the top down.
    void SetLayers(const std::vector<std::pair<int, long double>>& layers)
    {
        tables.D2.SetRowCount(static_cast<int>(layers.size()));
        for (int row = 0; row < static_cast<int>(layers.size()); ++row) {
            tables.D2.SetIntValue(0, row, layers[row].first);
            tables.D2.SetFloatValue(1, row, layers[row].second);
        }
    }

    static void SetPile(long double od, long double length, long double head)
    {
        ProgramData->OD = od;
        ProgramData->PLength = length;
        ProgramData->HeadCoord = head;
    }

    // A view in its sub-window, its client area of the initial size.
    TDlgSideView* OpenView()
    {
        auto* view = new TDlgSideView(tables, [this] { ++closings; });
        QMdiSubWindow* frame = area.addSubWindow(view);
        frame->show();
        frame->resize(frame->size() + (view->sizeHint() - view->size()));
        return view;
    }

    static QMdiSubWindow* FrameOf(TDlgSideView* view) { return qobject_cast<QMdiSubWindow*>(view->parentWidget()); }

    TInputTables tables;
    QMdiArea area;
    int closings = 0;
};
