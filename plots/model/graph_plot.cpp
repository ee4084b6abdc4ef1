#include "graph_plot.h"

#include <algorithm>
#include <utility>

#include "dax_const.h"
#include "exceptions.h"
#include "plot_window_host.h"
#include "text_format.h"

TGraphPlot::TGraphPlot() = default;

TGraphPlot::~TGraphPlot()
{
    Hide();
}

void TGraphPlot::SetUnits(int units)
{
    fUnits = std::clamp(units, 1, 3);
}

void TGraphPlot::Show()
{
    if (fForm == nullptr) {
        TPlotWindowHost* host = InstalledPlotWindowHost();
        Require(host != nullptr, "No plot window host is installed");
        fForm = host->CreatePlotWindow(*this);
    }
    fForm->ShowNormal();
}

void TGraphPlot::Hide()
{
    // Cleared first: the window's own notice while it is being destroyed finds nothing to clear.
    if (TPlotWindow* window = std::exchange(fForm, nullptr))
        delete window;
}

void TGraphPlot::LineList::SetLineCount(TGraphPlot& owner, int count)
{
    if (count < 0)
        count = 0;
    while (Count() > count)
        fLines.pop_back();
    // Each new line is made before it joins the list, so it takes the number of its position.
    while (Count() < count)
        fLines.push_back(std::make_unique<TLine>(owner));
}

void TGraphPlot::LineList::SetPointCount(int count)
{
    for (const std::unique_ptr<TLine>& line : fLines)
        line->SetCount(count);
}

TLine* TGraphPlot::LineList::Line(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(Format("List index out of bounds (%d)", index));
    return fLines[static_cast<std::size_t>(index)].get();
}

int TGraphPlot::LineList::IndexOf(const TLine* line) const
{
    for (int i = 0; i < Count(); ++i)
        if (fLines[static_cast<std::size_t>(i)].get() == line)
            return i;
    return -1;
}
