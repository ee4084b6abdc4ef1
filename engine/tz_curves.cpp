#include "tz_curves.h"

namespace engine {

namespace {

constexpr int N = GeneratedCurvePoints;
using Points = float[N];

constexpr float MetresPerInch = 0.0254f;

// Driven piles mobilise their shaft resistance within fixed movements, given in inches.
constexpr Points DrivenPileMovementsInInches = {0.0f, 0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.12f, 0.16f, 0.5f, 10.0f};
constexpr Points DrivenClayRatios = {0.0f, 0.18f, 0.38f, 0.79f, 0.97f, 1.0f, 0.97f, 0.93f, 0.93f, 0.93f};

constexpr Points DrilledShaftDiameterFractions = {0.0f,   0.001f, 0.002f, 0.003f, 0.005f,
                                                  0.006f, 0.008f, 0.012f, 0.016f, 0.1f};
constexpr Points DrilledClayRatios = {0.0f, 0.51f, 0.72f, 0.90f, 0.925f, 0.945f, 0.955f, 0.925f, 0.90f, 0.835f};
constexpr Points DrilledSandRatios = {0.0f, 0.335f, 0.58f, 0.72f, 0.86f, 0.91f, 0.95f, 0.965f, 0.96f, 0.95f};

constexpr Points ApiPeakMovementFactors = {0.0f, 0.16f, 0.31f, 0.57f, 0.80f, 1.0f, 2.0f, 3.0f, 5.0f, 20.0f};
constexpr Points ApiRisingRatios = {0.0f, 0.30f, 0.50f, 0.75f, 0.90f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
constexpr int ApiPeakPoint = 6;  // the point at the peak movement; after it clay softens

// Point i (1-based) of curve k: movement scale * movements[i], tmax * ratios[i].
void writeScaledPoints(EngineState& s, std::int32_t k, const Points& movements, float movementScale,
                       const Points& ratios)
{
    const float tmax = s.TZTMAX[k];
    for (int i = 1; i <= N; ++i) {
        s.ZVAL[k][i] = movements[i - 1] * movementScale;
        s.TVAL[k][i] = ratios[i - 1] * tmax;
    }
}

float drivenPileMovementScale(const EngineState& s) { return s.IUNIT == 1 ? 1.0f : MetresPerInch; }

// Initial stiffness (lb/ft^2 per inch) of the sand hyperbola, rising with the friction angle in
// steps; the comparisons are made in double precision.
float drivenSandStiffness(float frictionAngle)
{
    const double phi = frictionAngle;
    const double slope = 1333.3f;
    double stiffness = 18000.0;
    if (phi <= 28.0)
        stiffness = 6000.0;
    else if (phi <= 31.0)
        stiffness = 6000.0 + slope * (phi - 28.0);
    else if (phi <= 32.0)
        stiffness = 10000.0;
    else if (phi <= 34.0)
        stiffness = 10000.0 + slope * (phi - 32.0);
    else if (phi <= 35.0)
        stiffness = 14000.0;
    else if (phi <= 38.0)
        stiffness = 14000.0 + slope * (phi - 35.0);
    return static_cast<float>(stiffness);
}

float apiPeakMovement(const EngineState& s, float peakMovement)
{
    return peakMovement > 0.0f ? peakMovement : 0.01f * s.OD;
}

}  // namespace

void TzCurveDrivenClay(EngineState& s, std::int32_t k)
{
    writeScaledPoints(s, k, DrivenPileMovementsInInches, drivenPileMovementScale(s), DrivenClayRatios);
}

void TzCurveDrivenSand(EngineState& s, std::int32_t k)
{
    const float tmax = s.TZTMAX[k];
    const float stiffness = drivenSandStiffness(s.TZPHI[k]);
    const bool english = s.IUNIT == 1;
    // The hyperbola works in lb/ft^2 and inches: 144 in^2 per ft^2, 20.88 lb/ft^2 per kPa.
    constexpr float PoundsPerSquareFootPerKilopascal = 20.88f;
    s.ZVAL[k][1] = 0.0f;
    s.TVAL[k][1] = 0.0f;
    for (int i = 2; i <= N; ++i) {
        const float z = DrivenPileMovementsInInches[i - 1];
        float t = 0.0f;  // a layer without shaft resistance carries nothing at any movement
        if (tmax != 0.0f) {
            if (english)
                t = z / (z / tmax + 144.0f / stiffness);
            else
                t = z / (z / (PoundsPerSquareFootPerKilopascal * tmax) + 1.0f / stiffness) /
                    PoundsPerSquareFootPerKilopascal;
        }
        s.TVAL[k][i] = t;
        s.ZVAL[k][i] = english ? z : z * MetresPerInch;
    }
}

void TzCurveDrilledClay(EngineState& s, std::int32_t k)
{
    writeScaledPoints(s, k, DrilledShaftDiameterFractions, s.OD, DrilledClayRatios);
}

void TzCurveDrilledSand(EngineState& s, std::int32_t k)
{
    writeScaledPoints(s, k, DrilledShaftDiameterFractions, s.OD, DrilledSandRatios);
}

void TzCurveDrivenClayApi(EngineState& s, std::int32_t k, float peakMovement, float residualRatio)
{
    Points ratios;
    const float residual = residualRatio > 0.0f ? residualRatio : 0.9f;
    for (int i = 0; i < N; ++i)
        ratios[i] = i < ApiPeakPoint ? ApiRisingRatios[i] : residual;
    writeScaledPoints(s, k, ApiPeakMovementFactors, apiPeakMovement(s, peakMovement), ratios);
}

void TzCurveDrivenSandApi(EngineState& s, std::int32_t k, float peakMovement)
{
    writeScaledPoints(s, k, ApiPeakMovementFactors, apiPeakMovement(s, peakMovement), ApiRisingRatios);
}

}  // namespace engine
