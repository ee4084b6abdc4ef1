#pragma once
// TLine: one named curve of a plot (or one band of its soil-layer strip): its points in drawing
// order, its number, an optional explicit name and the flags that decide whether it is listed and
// drawn.

#include <span>
#include <string>
#include <vector>

#include "float_point.h"

class TGraphPlot;

class TLine {
public:
    // A new curve of owner: as many (0, 0) points as the owner's first curve has, numbered on from
    // the owner's current curve count (its 1-based position once the owner appends it).
    explicit TLine(TGraphPlot& owner);
    TLine(const TLine&) = delete;
    TLine& operator=(const TLine&) = delete;

    int Count() const { return static_cast<int>(fData.size()); }
    // A negative count counts as 0; points beyond the count are dropped, missing ones are (0, 0).
    // A resize invalidates references to the curve's points.
    void SetCount(int count);

    // Point index, for reading and writing; an index outside the curve raises EListError.
    TFloatPoint& GetPoint(int index);
    const TFloatPoint& GetPoint(int index) const;
    // All points, for walking the curve by its own length.
    const std::vector<TFloatPoint>& Points() const { return fData; }
    // All points, for filling the curve after SetCount without a check of each index.
    std::span<TFloatPoint> WritablePoints() { return fData; }

    // The explicit name; else the owner's default name of this curve's position; else the owner's
    // prefix followed by the curve number.
    std::string LineName() const;
    // An empty name brings the default name back.
    void SetLineName(std::string name) { fValueS = std::move(name); }

    TGraphPlot& Owner() const { return *fOwner; }

    long double Value = 0;  // the curve number
    bool Visible = true;    // drawn (while active)
    bool Active = true;     // listed in the legend and the window's curve menu, and drawable

private:
    TGraphPlot* fOwner;
    std::vector<TFloatPoint> fData;
    std::string fValueS;
};
