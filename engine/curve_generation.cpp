/*
 * Builds the t-z curves along the pile and the q-w curve at its tip, and writes them to the report
 * and the plot file. Curves that were entered (METHODTZ or METHODQW of 2) are only written out;
 * otherwise each curve is built from the soil tables. A table lookup can fail and set status above
 * zero, which stops the curves after it. BuildCurves runs the t-z step first and the q-w step only
 * when it succeeded, and both steps pass status back to the caller.
 */
#include "curve_generation.h"

#include "curve_placement.h"
#include "input_echo.h"
#include "line_format.h"
#include "qw_curves.h"
#include "results_report.h"
#include "soil_profiles.h"
#include "tz_curves.h"

#include <algorithm>

namespace engine {

namespace {

// The plots show at most this many t-z curves; the report lists them all.
constexpr int MaxPlottedCurves = 30;
// Each generated t-z curve gets ten points.
constexpr int GeneratedPoints = 10;
// A friction angle below this counts as none given, so a sand curve takes its angle from the blow
// count instead.
constexpr float NoFrictionAngle = 1e-10f;

// Codes 2, 4 and 6 select the sand forms below; 1, 3 and 5 select the clay forms.
bool isSand(int soilType) { return soilType == 2 || soilType == 4 || soilType == 6; }

// Fills curve k at its depth from the soil properties there. Returns false when a lookup met a
// depth beyond its table.
bool generateTzCurve(EngineState& s, std::FILE* report, int k, std::int32_t& status)
{
    const float depth = s.TZDEPTH[k];
    s.CURVENO[k] = k;
    s.NPT[k] = GeneratedPoints;
    // A curve above the top of the first layer gets zero peak resistance and the driven-clay form,
    // whatever its soil type.
    if (depth < s.XTOP[1]) {
        // Above the soil the pile carries no side load.
        s.TZTMAX[k] = 0.0f;
        TzCurveDrivenClay(s, k);
        return true;
    }
    s.TZTMAX[k] = UnitSideResistanceAt(s, report, depth, status);
    if (status > 0)
        return false;
    s.TZPHI[k] = FrictionAngleAt(s, report, depth, status);
    if (status > 0)
        return false;
    if (s.TZPHI[k] < NoFrictionAngle && isSand(s.TZTYPE[k])) {
        s.TZPHI[k] = FrictionAngleFromBlowCount(s, report, depth, status);
        if (status > 0)
            return false;
    }
    // Peak movement and residual ratio are looked up for every type, although only types 5 and 6
    // use them, so a table that ends too soon stops every curve at that depth.
    const float peakMovement = PeakMovementAt(s, report, depth, status);
    if (status > 0)
        return false;
    const float residualRatio = ResidualRatioAt(s, report, depth, status);
    if (status > 0)
        return false;
    switch (s.TZTYPE[k]) {
    case 1: TzCurveDrivenClay(s, k); break;
    case 2: TzCurveDrivenSand(s, k); break;
    case 3: TzCurveDrilledClay(s, k); break;
    case 4: TzCurveDrilledSand(s, k); break;
    case 5: TzCurveDrivenClayApi(s, k, peakMovement, residualRatio); break;
    case 6: TzCurveDrivenSandApi(s, k, peakMovement); break;
    // An unknown type leaves the curve with its number and point count set but its points as they
    // were.
    default: break;
    }
    return true;
}

bool generateTzCurves(EngineState& s, std::FILE* report, std::int32_t& status)
{
    // Stops at the first curve that fails and leaves the curves after it unchanged.
    for (int k = 1; k <= s.NTZ; ++k)
        if (!generateTzCurve(s, report, k, status))
            return false;
    return true;
}

void writeCurveBlock(std::FILE* plot, const EngineState& s, int curves)
{
    WriteCountsLine(plot, {curves});
    for (int k = 1; k <= curves; ++k)
        WriteCurveLines(plot, s, k);
}

bool buildTzCurves(EngineState& s, std::FILE* report, std::FILE* plot, std::int32_t& status)
{
    if (s.METHODTZ == 2) {
        writeCurveBlock(plot, s, s.NTZ);
        return true;
    }
    if (!generateTzCurves(s, report, status))
        return false;
    writeEmptyLines(report, 2);
    writeLine(report, Line().text(" ").text("    INTERNALLY GENERATED T-Z CURVES"));
    WriteCurveHeading(report, s);
    for (int k = 1; k <= s.NTZ; ++k)
        WriteCurveLines(report, s, k);
    // The report lists every curve, while the plot gets at most 30.
    writeCurveBlock(plot, s, std::min(s.NTZ, MaxPlottedCurves));

    PlaceSolutionCurves(s);
    // Every curve is generated again after PlaceSolutionCurves, so the curves used later follow
    // the state it leaves, while the report and plot hold the set made before it.
    return generateTzCurves(s, report, status);
}

// The layer that holds the pile tip; 0 when the tip lies below the last layer.
int tipLayer(const EngineState& s, float tipDepth)
{
    // Both branches test the same thing, the first layer whose bottom is at or below the tip: with
    // bottoms 10 and 25, a tip at 10 is in layer 1, at 10.5 in layer 2, and at 30 in none.
    for (int layer = 1; layer <= s.NLAYER; ++layer)
        if (layer == 1 ? tipDepth <= s.XBOT[1] : s.XBOT[layer] >= tipDepth)
            return layer;
    return 0;
}

void generateQwCurve(EngineState& s, std::FILE* report, std::int32_t& status)
{
    // The tip depth is the depth of the pile head plus the pile length.
    const int layer = tipLayer(s, s.HEAD + s.PLEN);
    if (layer == 0)
        return;
    switch (s.LTYPE[layer]) {
    case 1: QwCurveDrivenClay(s, report, status); break;
    case 2: QwCurveDrivenSand(s, report, status); break;
    case 3: QwCurveDrilledClay(s, report, status); break;
    case 4: QwCurveDrilledSand(s, report, status); break;
    case 5: QwCurveDrivenClayApi(s, report, status); break;
    case 6: QwCurveDrivenSandApi(s, report, status); break;
    default: break;
    }
}

void writeMissingTipCurveNote(std::FILE* report)
{
    writeEmptyLines(report);
    writeLine(report, Line().blanks(5).text("NO Q-W CURVE AT THE PILE TIP: THE TIP LOAD IS TAKEN AS ZERO."));
}

bool buildQwCurve(EngineState& s, std::FILE* report, std::FILE* plot, std::int32_t& status)
{
    if (s.METHODQW != 2) {
        generateQwCurve(s, report, status);
        if (status > 0)
            return false;
        writeEmptyLines(report, 2);
        writeLine(report, Line().text(" ").text("    INTERNALLY GENERATED Q-W CURVE"));
        WriteQwHeading(report, s);
        WriteQwPoints(report, s);
    }
    // This note is written for both entered and generated curves when the curve has no points.
    if (s.NQW == 0)
        writeMissingTipCurveNote(report);
    // The plot always gets the count line, even when the count is 0.
    WriteCountsLine(plot, {s.NQW});
    WriteQwPoints(plot, s);
    return true;
}

}  // namespace

void BuildCurves(EngineState& s, std::FILE* report, std::FILE* plot, std::int32_t& status)
{
    if (buildTzCurves(s, report, plot, status))
        buildQwCurve(s, report, plot, status);
}

}  // namespace engine
