#pragma once
// What the elevation view shows of the open project: the soil layers of the layer table as bands
// from the ground surface down, and the pile by its diameter, length and head coordinate. The
// view reads it afresh each time it becomes active and never changes the project.

#include <string>
#include <vector>

class TInputTables;
class TProgramData;

// One soil layer: from the bottom of the layer above (the ground surface for the first layer)
// down to its own bottom. Depths in the project's length unit, positive below the ground.
struct TSoilBand {
    long double Top = 0;
    long double Bottom = 0;
    int SoilType = 0;
};

struct TSideViewProfile {
    std::vector<TSoilBand> Bands;
    long double OD = 0;
    long double PLength = 0;
    long double HeadCoord = 0;
    // The soil-layer method is in use: the screen labels the bands (paper always does).
    bool CircPile = true;
};

// The layers of the layer table and the pile of the project. Before the first project exists
// there is no pile: every pile dimension reads 0.
TSideViewProfile ReadSideViewProfile(const TInputTables& tables, const TProgramData* project);

enum class TSoilClass { Sand, Clay };
// The sand types 2, 4 and 6 are drawn as sand, every other type as clay.
TSoilClass SoilClassOf(int soilType);

// "depth= 0 - 10; Clay": the band's depths in the general format with up to 15 significant digits
// and the kind of soil of its type; empty for a type outside 1 to 6.
std::string LayerLabel(const TSoilBand& band, char decimalSeparator);

// "  Depth: 12.5": the view's caption for the depth under the pointer, one decimal and at most six
// significant digits; beyond six whole digits the depth is shown in scientific notation.
std::string DepthCaption(long double depth, char decimalSeparator);
