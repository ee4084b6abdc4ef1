#pragma once
// The plot-data file read back word by word, as the program reads it, block by block.

#include <string>
#include <utility>
#include <vector>

struct PlotData {
    struct Curve {
        int number;
        float depth;
        std::vector<std::pair<float, float>> points;  // (t, z)
    };
    struct ElementRow {
        float depth, load, movement;
    };
    struct SummaryRow {
        float headLoad, headMovement, tipMovement, tipLoad;
    };

    std::vector<Curve> curves;
    std::vector<std::pair<float, float>> tipCurve;  // (Q, w)
    int tipMovements = 0, increments = 0, unitSystem = 0;
    std::vector<ElementRow> elementRows;
    std::vector<SummaryRow> summary;
    std::vector<SummaryRow> headLoadRows;  // the rows after the summary
};

// Throws when the text does not hold the blocks in their order.
PlotData parsePlotData(const std::string& text);
