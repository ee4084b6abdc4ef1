/*
 * Refuses a project whose depth lists go back up. Each check walks one list from its first row and
 * calls stopForData with a message that names the table, the offending rows and their depths.
 * CheckLayerDepths compares layer tops and bottoms in turn, and the other four checks share
 * checkRowsRunDown over rows 1 to the list's count. Equal depths pass, because only a strict
 * decrease is caught.
 */
#include "depth_order.h"

#include "run_stop.h"

#include <string>

namespace engine {

namespace {

// Every message starts with this prefix, and the particulars follow after the colon.
std::string goesBackUp(const std::string& list) { return "THE DEPTHS OF " + list + " GO BACK UP: "; }

// Rows 1 to count of a list whose depths must not decrease; the list and its rows are named as
// the report's tables name them.
void checkRowsRunDown(const float* depths, int count, const std::string& list, const std::string& row)
{
    // Starts at row 2 so that each row is compared with the one before it, so a count of 0 or 1
    // checks nothing. With depths 1, 3, 2 the loop stops at i = 3, because 2 < 3.
    for (int i = 2; i <= count; ++i)
        if (depths[i] < depths[i - 1])
            stopForData(goesBackUp(list) + row + " " + std::to_string(i) + " AT "
                        + numberText(depths[i]) + " LIES ABOVE " + row + " " + std::to_string(i - 1) + " AT "
                        + numberText(depths[i - 1]) + "; EACH " + row + " MUST LIE AT OR BELOW THE " + row
                        + " BEFORE IT");
}

}  // namespace

void CheckLayerDepths(const EngineState& s)
{
    const std::string layers = goesBackUp("THE SOIL LAYERS");
    for (int layer = 1; layer <= s.NLAYER; ++layer) {
        const std::string name = "LAYER " + std::to_string(layer);
        // The first layer has no layer above it, so only its own bottom is checked.
        if (layer > 1 && s.XTOP[layer] < s.XBOT[layer - 1])
            stopForData(layers + "THE TOP OF " + name + " AT " + numberText(s.XTOP[layer])
                        + " LIES ABOVE THE BOTTOM OF LAYER " + std::to_string(layer - 1) + " AT "
                        + numberText(s.XBOT[layer - 1])
                        + "; EACH LAYER MUST START AT OR BELOW THE BOTTOM OF THE LAYER BEFORE IT");
        if (s.XBOT[layer] < s.XTOP[layer])
            stopForData(layers + "THE BOTTOM OF " + name + " AT " + numberText(s.XBOT[layer])
                        + " LIES ABOVE ITS TOP AT " + numberText(s.XTOP[layer])
                        + "; EACH LAYER MUST END AT OR BELOW ITS TOP");
    }
}

void CheckAxialStiffnessDepths(const EngineState& s)
{
    checkRowsRunDown(s.AEDEPTH, s.NAE, "THE AE VS. DEPTH TABLE", "ROW");
}

void CheckUserCurveDepths(const EngineState& s)
{
    checkRowsRunDown(s.TZDEPTH, s.NTZ, "THE USER-DEFINED T-Z CURVES", "CURVE");
}

void CheckSettlementDepths(const EngineState& s)
{
    checkRowsRunDown(s.SDEPTH, s.NSETT, "THE SOIL SETTLEMENT PROFILE", "ROW");
}

void CheckModificationFactorDepths(const EngineState& s)
{
    checkRowsRunDown(s.MDEPTH, s.NMULT, "THE T-Z MODIFICATION FACTORS", "ROW");
}

}  // namespace engine
