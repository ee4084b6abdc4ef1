/*
 * Generates the ten-point tip load-movement curve for a pile tip. Every generator first requires a
 * positive OD. The clay and sand capacity helpers find Qmax from the soil lookups at the tip depth
 * and return false once a lookup has set a positive status. Types 3 to 6 apply paired tables of OD
 * fractions and Qmax ratios. Types 1 and 2 compute their shapes directly. storeTipCurve is the
 * only writer of QVAL, WVAL and NQW, so any stop before it leaves the existing curve in place.
 */
#include "qw_curves.h"

#include "blow_count_correlation.h"
#include "iquarvo.h"
#include "report_messages.h"
#include "soil_profiles.h"

#include <cmath>

namespace engine {

namespace {

// Every generated curve has this many points; storeTipCurve sets NQW to it.
constexpr int N = 10;
using Points = float[N];

constexpr float Pi = 3.1416f;
constexpr float MetresPerInch = 0.0254f;
constexpr float KilonewtonsPerKip = 4.448f;

// The fraction tables are paired index by index with the ratio tables below. Each starts at 0, so
// point 1 is (0, 0).
constexpr Points DrilledShaftDiameterFractions = {0.0f,   0.005f, 0.01f, 0.015f, 0.025f,
                                                  0.03f,  0.04f,  0.05f, 0.07f,  0.1f};
constexpr Points DrilledClayRatios = {0.0f, 0.395f, 0.56f, 0.70f, 0.865f, 0.90f, 0.95f, 0.97f, 0.98f, 0.99f};
constexpr Points DrilledSandRatios = {0.0f, 0.2f, 0.345f, 0.485f, 0.64f, 0.73f, 0.83f, 1.015f, 1.195f, 1.46f};

constexpr Points ApiDiameterFractions = {0.0f, 0.0005f, 0.001f, 0.002f, 0.013f, 0.042f, 0.073f, 0.1f, 0.15f, 0.2f};
constexpr Points ApiRatios = {0.0f, 0.0625f, 0.125f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f, 1.0f, 1.0f};

constexpr Points DrivenSandMovementsInInches = {0.0f, 0.0001f, 0.005f, 0.01f, 0.05f,
                                                0.1f, 0.2f,    0.5f,   0.75f, 1.0f};

struct TipCurve {
    Points load{};
    Points movement{};
};

float tipDepth(const EngineState& s) { return s.PLEN + s.HEAD; }

// Always returns false, so a caller can return its result directly as a failed check.
bool refuse(std::FILE* report, const char* text, std::int32_t& status)
{
    WriteDataError(report, text);
    status = QuarvoStatusDataError;
    return false;
}

// The movements of every tip curve scale with the outer diameter: the clay and sand curves divide
// by it, and the fixed-ratio curves would end at zero movement, through which the solution
// continues the curve by a division. A tip area of 0 is a pile without end bearing (Qmax = 0).
bool pileHasTipDiameter(const EngineState& s, std::FILE* report, std::int32_t& status)
{
    if (!(s.OD > 0.0f))
        return refuse(report, "THE OUTER DIAMETER OF THE PILE IS NOT POSITIVE; NO Q-W CURVE CAN BE GENERATED", status);
    return true;
}

// Ultimate tip load in clay; false when a lookup has stopped the run.
bool clayTipCapacity(const EngineState& s, std::FILE* report, std::int32_t& status, float& qmax)
{
    const float x = tipDepth(s);
    const float strength = UndrainedStrengthAt(s, report, x, status);
    // The lookups report a stop through status, not through their return value.
    if (status > 0)
        return false;
    float unitTip = UnitTipResistanceAt(s, report, x, status);
    if (status > 0)
        return false;
    // With no unit tip resistance in the layer, 9 Cu is used. For example, Cu = 50 gives 450, and
    // with AREA 0.5 that makes Qmax 225.
    if (unitTip <= 0.00001f)
        unitTip = 9.0f * strength;
    qmax = unitTip * s.AREA;
    return true;
}

// Ultimate tip load in sand; false when a lookup has stopped the run.
bool sandTipCapacity(const EngineState& s, std::FILE* report, std::int32_t& status, float& qmax)
{
    const float x = tipDepth(s);
    float phi = FrictionAngleAt(s, report, x, status);
    if (status > 0)
        return false;
    // A friction angle of about zero is replaced by the one correlated from the blow count, or by
    // 0 when there is no blow count either.
    if (phi < 1e-10f) {
        const float blowCount = BlowCountAt(s, report, x, status);
        if (status > 0)
            return false;
        phi = blowCount > 0.0f ? BlowCountToFrictionAngle(blowCount, s.PHIBLEND) : 0.0f;
    }
    const float passive = std::tan((45.0f + phi / 2.0f) * Pi / 180.0f);
    const float unitWeight = MeanUnitWeightAbove(s, report, x, status);
    if (status > 0)
        return false;
    float unitTip = UnitTipResistanceAt(s, report, x, status);
    if (status > 0)
        return false;
    // This is Nq = e^(pi tan phi) tan^2(45 + phi/2), with degrees converted to radians. For phi =
    // 30, e^(1.81) is about 6.13 and tan^2 60 is 3, so Nq is about 18.4.
    const float bearingFactor = std::exp(Pi * std::tan(phi * Pi / 180.0f)) * passive * passive;
    // The fallback is depth times the mean unit weight above times Nq. It is computed only when
    // the layer gives no unit tip resistance.
    if (unitTip <= 0.0001f)
        unitTip = x * unitWeight * bearingFactor;
    qmax = unitTip * s.AREA;
    return true;
}

TipCurve fixedRatioCurve(const EngineState& s, float qmax, const Points& diameterFractions, const Points& ratios)
{
    TipCurve curve;
    for (int i = 0; i < N; ++i) {
        curve.movement[i] = diameterFractions[i] * s.OD;
        curve.load[i] = ratios[i] * qmax;
    }
    return curve;
}

// Stores a finished curve; a curve that overflowed on extreme soil values never reaches a file.
void storeTipCurve(EngineState& s, const TipCurve& curve, std::FILE* report, std::int32_t& status)
{
    // Every point is checked before anything is written, so a rejected curve leaves QVAL, WVAL and
    // NQW untouched.
    for (int i = 0; i < N; ++i)
        if (!std::isfinite(curve.load[i]) || !std::isfinite(curve.movement[i])) {
            refuse(report, "THE SOIL DATA AT THE PILE TIP GIVE NO FINITE TIP LOAD; NO Q-W CURVE CAN BE GENERATED",
                   status);
            return;
        }
    // The curve's 0-based points go into the 1-based tables.
    for (int i = 1; i <= N; ++i) {
        s.QVAL[i] = curve.load[i - 1];
        s.WVAL[i] = curve.movement[i - 1];
    }
    s.NQW = N;
}

void fixedRatioClayCurve(EngineState& s, std::FILE* report, std::int32_t& status, const Points& diameterFractions,
                         const Points& ratios)
{
    float qmax = 0.0f;
    if (pileHasTipDiameter(s, report, status) && clayTipCapacity(s, report, status, qmax))
        storeTipCurve(s, fixedRatioCurve(s, qmax, diameterFractions, ratios), report, status);
}

void fixedRatioSandCurve(EngineState& s, std::FILE* report, std::int32_t& status, const Points& diameterFractions,
                         const Points& ratios)
{
    float qmax = 0.0f;
    if (pileHasTipDiameter(s, report, status) && sandTipCapacity(s, report, status, qmax))
        storeTipCurve(s, fixedRatioCurve(s, qmax, diameterFractions, ratios), report, status);
}

}  // namespace

void QwCurveDrivenClay(EngineState& s, std::FILE* report, std::int32_t& status)
{
    if (!pileHasTipDiameter(s, report, status))
        return;
    // The checks run in this order: diameter, then capacity and its lookups, then e50. A lookup
    // stop therefore takes precedence over a bad e50.
    const float e50 = E50At(s, tipDepth(s));
    float qmax = 0.0f;
    if (!clayTipCapacity(s, report, status, qmax))
        return;
    if (!(e50 > 0.0f)) {
        refuse(report, "THE STRAIN E50 AT THE PILE TIP IS NOT POSITIVE; NO Q-W CURVE CAN BE GENERATED", status);
        return;
    }
    // Q = Qmax/2 * sqrt(w/B) up to w = 4 B, where it meets Qmax; the tip then carries Qmax.
    const float halfStrengthMovement = 2.0f * e50 * s.OD;
    TipCurve curve;
    for (int i = 1; i < 8; ++i) {
        const float movementRatio = 0.5f * static_cast<float>(i);  // w / B
        curve.movement[i] = movementRatio * halfStrengthMovement;
        curve.load[i] = 0.5f * qmax * std::sqrt(movementRatio);
    }
    // At a ratio of 4, 0.5 sqrt(4) = 1, so points 9 and 10 hold Qmax. The last point lies at ten
    // times that movement.
    curve.movement[8] = 4.0f * halfStrengthMovement;
    curve.movement[9] = 40.0f * halfStrengthMovement;
    curve.load[8] = qmax;
    curve.load[9] = qmax;
    storeTipCurve(s, curve, report, status);
}

void QwCurveDrivenSand(EngineState& s, std::FILE* report, std::int32_t& status)
{
    float qmax = 0.0f;
    if (!pileHasTipDiameter(s, report, status) || !sandTipCapacity(s, report, status, qmax))
        return;
    // The power curve is written in inches; the load follows (w / wc)^n with wc at 5 % of OD.
    const bool english = s.IUNIT == 1;
    // The reference movement is in inches. In SI runs OD is taken as metres, so OD = 0.5 m gives
    // 19.7 in and a reference of 0.98 in.
    const float referenceMovement = english ? 0.05f * s.OD : 0.05f * s.OD / MetresPerInch;
    const bool hasCurves = s.NTZ >= 1 && s.NTZ <= MaxCurves;
    // Without a curve in the table the angle is 0, which selects the 0.5 exponent.
    const double lastCurveAngle = hasCurves ? s.TZPHI[s.NTZ] : 0.0f;
    // Denser sand mobilises its tip resistance faster: a smaller exponent.
    const auto powerOf = [lastCurveAngle](float ratio) {
        if (lastCurveAngle <= 31.0)
            return std::pow(ratio, 0.5f);
        if (lastCurveAngle <= 38.0)
            return std::pow(ratio, 0.333f);
        return std::sqrt(std::sqrt(ratio));
    };
    // For SI runs the load is worked in kips and the movement in inches, and both are converted
    // back when stored.
    const float workingQmax = english ? qmax : qmax / KilonewtonsPerKip;
    TipCurve curve;
    // The loop starts at 1, so point 1 stays (0, 0). For example, a movement of 0.1 in over a 1 in
    // reference with the 0.5 exponent gives 0.316 Qmax.
    for (int i = 1; i < N; ++i) {
        const float movement = DrivenSandMovementsInInches[i];
        const float load = workingQmax * powerOf(movement / referenceMovement);
        curve.load[i] = english ? load : load * KilonewtonsPerKip;
        curve.movement[i] = english ? movement : movement * MetresPerInch;
    }
    storeTipCurve(s, curve, report, status);
}

void QwCurveDrilledClay(EngineState& s, std::FILE* report, std::int32_t& status)
{
    fixedRatioClayCurve(s, report, status, DrilledShaftDiameterFractions, DrilledClayRatios);
}

void QwCurveDrilledSand(EngineState& s, std::FILE* report, std::int32_t& status)
{
    fixedRatioSandCurve(s, report, status, DrilledShaftDiameterFractions, DrilledSandRatios);
}

void QwCurveDrivenClayApi(EngineState& s, std::FILE* report, std::int32_t& status)
{
    fixedRatioClayCurve(s, report, status, ApiDiameterFractions, ApiRatios);
}

void QwCurveDrivenSandApi(EngineState& s, std::FILE* report, std::int32_t& status)
{
    fixedRatioSandCurve(s, report, status, ApiDiameterFractions, ApiRatios);
}

}  // namespace engine
