/*
 * A curve keeps a pointer to its plot and asks it, on each LineName call, for its current
 * position, the default names and the name prefix, so a default name follows the curve's place.
 */
#include "plot_line.h"

#include "exceptions.h"
#include "format_settings.h"
#include "general_format.h"
#include "graph_plot.h"
#include "text_format.h"

// Value is fixed from the owner's curve count at construction; the points are value-initialized to
// (0, 0).
TLine::TLine(TGraphPlot& owner)
    : Value(owner.LineCount() + 1), fOwner(&owner), fData(static_cast<std::size_t>(owner.Count()))
{
}

void TLine::SetCount(int count)
{
    fData.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
}

TFloatPoint& TLine::GetPoint(int index)
{
    // The check uses the current size, so after a shrink by SetCount the higher indices throw.
    if (index < 0 || index >= Count())
        throw EListError(Format("List index out of bounds (%d)", index));
    return fData[static_cast<std::size_t>(index)];
}

const TFloatPoint& TLine::GetPoint(int index) const
{
    // Reuses the checking version; the const_cast only reaches it, nothing is written.
    return const_cast<TLine*>(this)->GetPoint(index);
}

std::string TLine::LineName() const
{
    if (!fValueS.empty())
        return fValueS;
    const int index = fOwner->IndexOfLine(this);
    const std::vector<std::string>& defaults = fOwner->DefLineNames();
    // An index outside the defaults, such as -1, falls through to the numbered name.
    if (index >= 0 && index < static_cast<int>(defaults.size()))
        return defaults[static_cast<std::size_t>(index)];
    return fOwner->CurveName + FormatGeneral(Value, 15, DecimalSeparator());
}
