#include "load_transfer.h"

#include "axial_stiffness.h"
#include "pile_elements.h"
#include "soil_profiles.h"

#include <cmath>

namespace engine {

namespace {

constexpr float PerimeterPi = 3.1416f;
// A tip movement above this is a compression pass; zero and below are uplift.
constexpr float CompressionThreshold = 1e-10f;
// The soil moving at least as much as the pile drags it down: the load transfer turns negative.
constexpr float DowndragThreshold = 1e-08f;

// Load transfer on one curve at a relative movement r. Beyond the last point t keeps its value;
// below the first point it follows the line from the origin to that point. Every interpolation is
// over an interval where r lies, so its width is never zero.
float loadTransferOnCurve(const float* t, const float* z, int points, float r)
{
    if (r < z[1]) {
        if (z[1] <= 0.0f)
            return t[1];
        return r > 0.0f ? t[1] * r / z[1] : 0.0f;
    }
    for (int j = 2; j <= points; ++j) {
        if (r < z[j])
            return t[j - 1] + (t[j] - t[j - 1]) * (r - z[j - 1]) / (z[j] - z[j - 1]);
        if (r == z[j])
            return t[j];
    }
    return t[points];
}

float loadTransferAt(const EngineState& s, const ElementSetup& element, float r)
{
    const int first = element.firstCurve;
    const float t1 = loadTransferOnCurve(s.TVAL[first], s.ZVAL[first], s.NPT[first], r);
    if (element.secondCurve == first)
        return t1;
    const int second = element.secondCurve;
    const float t2 = loadTransferOnCurve(s.TVAL[second], s.ZVAL[second], s.NPT[second], r);
    // In this order of operations, so that the results agree with the method's to the last digit.
    return t1 + element.depthBelowFirstCurve * (t2 - t1) / element.curveSpacing;
}

// The curves around a depth: the pair above and below it, or one curve alone at its own depth,
// below the last curve, or above the first.
void findCurves(const EngineState& s, float depth, ElementSetup& element)
{
    for (int i = 1; i <= s.NTZ; ++i) {
        if (depth < s.TZDEPTH[i] && i > 1) {
            // The previous curve lies above the depth, so the interval is not empty.
            element.firstCurve = i - 1;
            element.secondCurve = i;
            element.depthBelowFirstCurve = depth - s.TZDEPTH[i - 1];
            element.curveSpacing = s.TZDEPTH[i] - s.TZDEPTH[i - 1];
            return;
        }
        if (depth <= s.TZDEPTH[i] || i == s.NTZ) {
            element.firstCurve = element.secondCurve = i;
            element.depthBelowFirstCurve = 0.0f;
            element.curveSpacing = 0.0f;
            return;
        }
    }
}

}  // namespace

void PrepareElements(EngineState& s)
{
    s.elementLength = ElementLength(s);
    s.perimeterFactor = PerimeterPi * s.OD * s.elementLength;
    for (int e = 1; e <= s.NINC; ++e) {
        ElementSetup& element = s.elementSetup[e];
        element.midpointDistance = MidpointDistance(s, e, s.elementLength);
        element.midpointDepth = s.HEAD + element.midpointDistance;
        element.soilSettlement = s.NSETT > 0 ? SoilSettlementAt(s, element.midpointDepth) : 0.0f;
        element.axialStiffness = AxialStiffnessAt(s, element.midpointDistance);
        findCurves(s, element.midpointDepth, element);
    }
}

float TipLoadAt(const EngineState& s, float w)
{
    const int points = s.NQW;
    if (points < 1)
        return 0.0f;
    if (w < s.WVAL[1] || w > s.WVAL[points]) {
        const int through = w < s.WVAL[1] ? 1 : points;
        return s.QVAL[through] * w / s.WVAL[through];
    }
    // The first point from the second on that the movement reaches; at the point itself too the
    // load comes from the interpolation, whose rounding the reported tip loads carry.
    for (int j = 2; j <= points; ++j) {
        if (w > s.WVAL[j])
            continue;
        if (s.WVAL[j] == s.WVAL[j - 1])
            return s.QVAL[j];
        return s.QVAL[j - 1] + (s.QVAL[j] - s.QVAL[j - 1]) * (w - s.WVAL[j - 1]) / (s.WVAL[j] - s.WVAL[j - 1]);
    }
    return s.QVAL[1];
}

PassOutcome SolveTipMovement(EngineState& s, float tipMovement)
{
    PassOutcome outcome{};
    outcome.uplift = !(tipMovement > CompressionThreshold);
    const float wt = std::fabs(tipMovement);
    outcome.tipLoad = outcome.uplift ? 0.0f : TipLoadAt(s, wt);
    s.PNODE[1] = outcome.tipLoad;
    s.WNODE[1] = wt;

    const bool downdrag = s.NSETT > 0;
    const float settlementSign = outcome.uplift ? 1.0f : -1.0f;
    const float dz = s.elementLength;
    for (int e = 1; e <= s.NINC; ++e) {
        const ElementSetup& element = s.elementSetup[e];
        const float pb = s.PNODE[e];
        const float wb = s.WNODE[e];
        const float relativeShift = settlementSign * element.soilSettlement;
        float v = wb;
        ElementResult result{};
        for (int pass = 1;; ++pass) {
            const float relative = v + relativeShift;
            float t = loadTransferAt(s, element, downdrag ? std::fabs(relative) : v);
            if (downdrag && relative < DowndragThreshold)
                t = -t;
            const float dq = s.perimeterFactor * t;
            const float pavg = pb + 0.5f * dq;
            const float next = wb + (pavg + pb) * 0.25f * dz / element.axialStiffness;
            result = {t, dq, pavg, dz * pavg / element.axialStiffness, next};
            if (std::fabs(next - v) <= s.TOL)
                break;
            if (pass == MaxElementPasses) {
                ++outcome.unconvergedElements;
                break;
            }
            v = next;
        }
        s.elementResult[e] = result;
        s.PNODE[e + 1] = pb + result.loadIncrement;
        s.WNODE[e + 1] = wb + result.shortening;
    }
    return outcome;
}

}  // namespace engine
