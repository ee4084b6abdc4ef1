/*
 * Looks up soil properties by depth in the project's tables. The layer properties share the depths
 * XSTR, unit weights use XG1 and GAM1, and settlements and multipliers have tables of their own.
 * Each count comes from the project file and is clamped to its storage before use. Values are
 * interpolated on straight lines between the rows on each side of the depth. A depth below a
 * table's last row writes a warning and sets status to the lookup's code, and a table of fewer
 * than two rows is a data error. Either way the lookup returns 0 and status carries the cause.
 */
#include "soil_profiles.h"

#include "blow_count_correlation.h"
#include "iquarvo.h"
#include "line_format.h"
#include "report_messages.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// Counts come from the project file; never read past the storage, whatever they say.
int rowCount(std::int32_t count, int extent) { return std::clamp<std::int32_t>(count, 0, extent); }

// K: the first row from 2 on that lies strictly deeper than x. When none does, the last row if x
// lies at its depth (or extendBelow is set), else 0: x is below the rows.
int propertyInterval(const EngineState& s, int rows, float x, bool extendBelow)
{
    // Row 1 is never tested, so a depth above it gets k = 2 and is extrapolated from rows 1 and 2.
    // With XSTR 0, 5, 10: x = 5 gives k = 3 (strictly deeper), x = 10 gives the last row, and x =
    // 12 gives 0.
    for (int k = 2; k <= rows; ++k)
        if (s.XSTR[k] > x)
            return k;
    return extendBelow || !(x > s.XSTR[rows]) ? rows : 0;
}

// The value on the straight line between rows k-1 and k; rows at one depth (or out of depth
// order) give their mean instead of dividing by nothing.
float propertyValue(const EngineState& s, const float* values, int k, float x)
{
    const float interval = s.XSTR[k] - s.XSTR[k - 1];
    // The zero test catches equal depths even when DXMIN is not positive.
    if (interval < s.DXMIN || interval == 0.0f)
        return 0.5f * (values[k - 1] + values[k]);
    return values[k - 1] + (x - s.XSTR[k - 1]) * (values[k] - values[k - 1]) / interval;
}

// The data error sets status and returns 0, so the caller gets no value from a one-row table.
float refuseShortTable(std::FILE* report, float x, std::int32_t code, std::int32_t& status)
{
    const std::string text = Line()
                                 .text(PropertyTableText(code))
                                 .text(" HAS FEWER THAN TWO ROWS; NO VALUE AT X =")
                                 .exponent(x, 9, 2)
                                 .str();
    WriteDataError(report, text);
    status = QuarvoStatusDataError;
    return 0.0f;
}

enum class BelowRows { Warn, ListLastRowAndWarn };

float layerProperty(const EngineState& s, const float* values, std::FILE* report, float x, std::int32_t code,
                    std::int32_t& status, BelowRows below = BelowRows::Warn)
{
    const int rows = rowCount(s.NSTR, MaxPropertyRows);
    if (rows < 2)
        return refuseShortTable(report, x, code, status);
    const int k = propertyInterval(s, rows, x, false);
    // With ListLastRowAndWarn, the row count and the last depth are written just above the
    // warning.
    if (k == 0) {
        if (below == BelowRows::ListLastRowAndWarn)
            writeLine(report, Line().integer(rows, 12).scientific(s.XSTR[rows], 16, 7));
        WriteBeyondTableWarning(report, x, code);
        status = code;
        return 0.0f;
    }
    return propertyValue(s, values, k, x);
}

// Shared by the settlement profile and the multiplier table: the first row from 2 on whose depth
// is at or below x, or 0 when there is none.
int firstRowAtOrBelow(const float* depths, int rows, float x)
{
    // Unlike propertyInterval, a row exactly at x counts: with depths 0, 5, 10 and x = 5 this
    // gives k = 2.
    for (int k = 2; k <= rows; ++k)
        if (depths[k] >= x)
            return k;
    return 0;
}

// Straight line between rows k-1 and k. With d(k-1) <= x < d(k) the interval is never empty.
float lineBetweenRows(const float* depths, const float* values, int k, float x)
{
    // The division has no guard, so callers must exclude x == d(k) first, as multiplierAt and
    // SoilSettlementAt do.
    return values[k - 1] + (x - depths[k - 1]) * (values[k] - values[k - 1]) / (depths[k] - depths[k - 1]);
}

float multiplierAt(const EngineState& s, const float* multipliers, float x)
{
    const int rows = rowCount(s.NMULT, MaxFactorRows);
    const float* depths = s.MDEPTH;
    // A multiplier of 1 leaves the value unscaled: this is what a missing table or a depth outside
    // it gives.
    if (rows < 2 || x < depths[1])
        return 1.0f;
    const int k = firstRowAtOrBelow(depths, rows, x);
    if (k == 0)
        return 1.0f;
    // k is the first row at the last depth, so of two rows at that depth the upper one's
    // multiplier is used.
    if (x == depths[rows])
        return multipliers[k];
    // k+1 never passes the rows here: k == rows would mean x is the last depth, which the step
    // above returns. At a depth shared by two rows, the lower row's multiplier applies.
    if (x == depths[k])
        return depths[k + 1] == depths[k] ? multipliers[k + 1] : multipliers[k];
    return lineBetweenRows(depths, multipliers, k, x);
}

}  // namespace

float FrictionAngleAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status)
{
    return layerProperty(s, s.PHI1, report, depth, QuarvoStatusOtherPropertyBeyondTable, status);
}

float BlowCountAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status)
{
    return layerProperty(s, s.NBLOW, report, depth, QuarvoStatusOtherPropertyBeyondTable, status);
}

float UndrainedStrengthAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status)
{
    return layerProperty(s, s.C1, report, depth, QuarvoStatusStrengthBeyondTable, status);
}

float UnitSideResistanceAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status)
{
    return layerProperty(s, s.USIDE, report, depth, QuarvoStatusSideResistanceBeyondTable, status,
                         BelowRows::ListLastRowAndWarn);
}

float UnitTipResistanceAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status)
{
    return layerProperty(s, s.UTIP, report, depth, QuarvoStatusTipResistanceBeyondTable, status);
}

float ResidualRatioAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status)
{
    return layerProperty(s, s.TRES, report, depth, QuarvoStatusOtherPropertyBeyondTable, status);
}

float PeakMovementAt(const EngineState& s, std::FILE* report, float depth, std::int32_t& status)
{
    return layerProperty(s, s.ZPEAK, report, depth, QuarvoStatusOtherPropertyBeyondTable, status);
}

float FrictionAngleFromBlowCount(const EngineState& s, std::FILE* report, float depth, std::int32_t& status)
{
    // A lookup that already failed keeps its status and gives 0.
    if (status > 0)
        return 0.0f;
    const float blowCount = BlowCountAt(s, report, depth, status);
    // A blow count of 0 or less gives no friction angle instead of passing it to the correlation.
    return blowCount > 0.0f ? BlowCountToFrictionAngle(blowCount, s.PHIBLEND) : 0.0f;
}

float E50At(const EngineState& s, float depth)
{
    const int rows = rowCount(s.NSTR, MaxPropertyRows);
    if (rows < 2)
        return 0.0f;
    // extendBelow makes a depth below the last row use rows rows-1 and rows, extrapolated with no
    // warning and no status.
    return propertyValue(s, s.EE50, propertyInterval(s, rows, depth, true), depth);
}

float MeanUnitWeightAbove(const EngineState& s, std::FILE* report, float depth, std::int32_t& status)
{
    const float top = s.XTOP[1];
    if (depth < top)
        return 0.0f;
    const int rows = rowCount(s.NG, MaxPropertyRows);
    if (rows < 2)
        return refuseShortTable(report, depth, QuarvoStatusUnitWeightBeyondTable, status);
    const float* depths = s.XG1;
    const float* weights = s.GAM1;

    const float height = depth - top;
    // With no height to average over, the first positive weight stands in, or the last weight when
    // none is positive.
    if (height < s.DXMIN || height == 0.0f) {
        for (int i = 1; i <= rows; ++i)
            if (weights[i] > 0.0f)
                return weights[i];
        return weights[rows];
    }

    float mean = 0.0f;
    // Adds the trapezoid area of each interval divided by the height. For example, with depths 0,
    // 10, 20, weights 100, 120, 140, top 0 and depth 15: the first interval adds 0.5·220·10/15 =
    // 73.3, and the part interval adds 0.5·5/15·(240 + 10) = 41.7, giving 115.
    for (int i = 2; i <= rows; ++i) {
        if (depths[i] <= depth) {
            mean += 0.5f * (weights[i - 1] + weights[i]) * (depths[i] - depths[i - 1]) / height;
            continue;
        }
        // The part of the interval above the depth, with the unit weight linear across it.
        const float interval = depths[i] - depths[i - 1];
        if (!(interval < s.DXMIN) && interval != 0.0f) {
            const float part = depth - depths[i - 1];
            mean += 0.5f * part / height * (2.0f * weights[i - 1] + part * (weights[i] - weights[i - 1]) / interval);
        }
        return mean;
    }
    // The warning sets status, yet the mean up to the last row is still returned.
    if (depth > depths[rows]) {
        WriteBeyondTableWarning(report, depth, QuarvoStatusUnitWeightBeyondTable);
        status = QuarvoStatusUnitWeightBeyondTable;
    }
    return mean;
}

float OverburdenAt(const EngineState& s, float depth)
{
    const int rows = rowCount(s.NG, MaxPropertyRows);
    if (depth < s.XTOP[1] || rows < 2)
        return 0.0f;
    float stress = 0.0f;
    // Rows are taken in pairs (1–2, 3–4, ...), each pair one layer at the mean of its two weights.
    // With an odd count the last row is unused, and a depth past all pairs gets the full sum.
    for (int upper = 1; upper + 1 <= rows; upper += 2) {
        const int lower = upper + 1;
        const float layerWeight = 0.5f * (s.GAM1[upper] + s.GAM1[lower]);
        if (s.XG1[lower] > depth)
            return stress + layerWeight * (depth - s.XG1[upper]);
        stress += layerWeight * (s.XG1[lower] - s.XG1[upper]);
    }
    return stress;
}

float SoilSettlementAt(const EngineState& s, float depth)
{
    const int rows = rowCount(s.NSETT, MaxSettlementRows);
    const float* depths = s.SDEPTH;
    const float* settlements = s.SETTLE;
    // Outside the table there is no settlement; a single row applies at its own depth only.
    if (rows == 0 || depth < depths[1] || depth > depths[rows])
        return 0.0f;
    if (rows == 1)
        return settlements[1];
    // Never 0: the last row lies at or below the depth.
    const int k = firstRowAtOrBelow(depths, rows, depth);
    if (depth == depths[rows])
        return settlements[k];
    // Where two rows share a depth, their mean is used, unlike multiplierAt, which takes the lower
    // row.
    if (depth == depths[k])
        return depths[k + 1] == depths[k] ? 0.5f * (settlements[k] + settlements[k + 1]) : settlements[k];
    return lineBetweenRows(depths, settlements, k, depth);
}

float TMultiplierAt(const EngineState& s, float depth) { return multiplierAt(s, s.TMULT, depth); }

float ZMultiplierAt(const EngineState& s, float depth) { return multiplierAt(s, s.ZMULT, depth); }

}  // namespace engine
