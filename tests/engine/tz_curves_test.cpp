/*
 * Checks the generators of load-transfer curves. Each test builds a zeroed state that holds one
 * curve's maximum, friction angle, diameter and unit system. It runs one generator on curve K and
 * reads back the ten points it writes as two vectors. The expected points come from fixed movement
 * and ratio tables, from a hyperbola whose stiffness steps with the friction angle, or from the
 * diameter or a given peak movement. The SI results are checked against the English ones, and
 * every generator must write only points 1 to 10 of its own curve.
 */
#include "soil_state.h"
#include "tz_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// K + 1 must also be a valid curve, because the first test puts a sentinel in its first point.
constexpr int K = 7;  // any curve of the table

struct CurvePoints {
    std::vector<float> z;
    std::vector<float> t;
};

// Reads table indices 1 through GeneratedCurvePoints, so element 0 of each vector is the table's
// first point, which every generator sets to the origin.
CurvePoints pointsOf(const EngineState& s, int k = K)
{
    CurvePoints points;
    for (int i = 1; i <= GeneratedCurvePoints; ++i) {
        points.z.push_back(s.ZVAL[k][i]);
        points.t.push_back(s.TVAL[k][i]);
    }
    return points;
}

// Starting from makeZeroState leaves every field not set here at zero; tmax, friction angle and
// diameter go into curve K only, and the tests use IUNIT 1 for English and 2 for SI.
std::unique_ptr<EngineState> curveState(int unitSystem, float tmax, float frictionAngle = 0.0f, float diameter = 24.0f)
{
    auto s = makeZeroState();
    s->IUNIT = unitSystem;
    s->OD = diameter;
    s->TZTMAX[K] = tmax;
    s->TZPHI[K] = frictionAngle;
    return s;
}

void expectRelativelyNear(float actual, double expected, double tolerance)
{
    // The tolerance is relative to the expected value, and the 1e-30 floor keeps it from being
    // exactly zero when the expected value is 0; e.g. an expected 5 with tolerance 1e-6 allows
    // plus or minus 5e-6.
    EXPECT_NEAR(actual, expected, tolerance * std::max(1e-30, std::fabs(expected)));
}

}  // namespace

TEST(TzCurves, EveryTypeWritesTenPointsFromTheOriginAndNothingElse)
{
    using Generator = void (*)(EngineState&);
    // Captureless lambdas convert to plain function pointers, so all six generators fit one array,
    // the API ones with their extra arguments fixed; the trace below numbers them 1 to 6.
    const Generator generators[] = {
        [](EngineState& s) { TzCurveDrivenClay(s, K); },
        [](EngineState& s) { TzCurveDrivenSand(s, K); },
        [](EngineState& s) { TzCurveDrilledClay(s, K); },
        [](EngineState& s) { TzCurveDrilledSand(s, K); },
        [](EngineState& s) { TzCurveDrivenClayApi(s, K, 0.3f, 0.8f); },
        [](EngineState& s) { TzCurveDrivenSandApi(s, K, 0.3f); },
    };
    for (int unitSystem : {1, 2}) {
        int type = 0;
        for (Generator generate : generators) {
            SCOPED_TRACE("type " + std::to_string(++type) + ", units " + std::to_string(unitSystem));
            auto s = curveState(unitSystem, 5.0f, 33.0f);
            // Sentinels of 99 mark cells the generator must overwrite (point 1) or leave alone:
            // point 11, one past the ten generated points, and the first point of the next curve.
            s->ZVAL[K][1] = s->TVAL[K][1] = 99.0f;
            s->ZVAL[K][11] = s->TVAL[K][11] = 99.0f;
            s->TVAL[K + 1][1] = 99.0f;
            generate(*s);
            EXPECT_EQ(s->ZVAL[K][1], 0.0f);
            EXPECT_EQ(s->TVAL[K][1], 0.0f);
            for (int i = 2; i <= GeneratedCurvePoints; ++i) {
                EXPECT_GT(s->ZVAL[K][i], s->ZVAL[K][i - 1]) << "point " << i;
                EXPECT_GT(s->TVAL[K][i], 0.0f) << "point " << i;
            }
            EXPECT_EQ(s->ZVAL[K][11], 99.0f);
            EXPECT_EQ(s->TVAL[K][11], 99.0f);
            EXPECT_EQ(s->TVAL[K + 1][1], 99.0f);
            EXPECT_EQ(s->NPT[K], 0);  // the caller's fields stay the caller's
            EXPECT_EQ(s->TZTMAX[K], 5.0f);
        }
    }
}

TEST(TzCurves, DrivenClayTakesFixedRatiosAtFixedMovements)
{
    // Movements are in inches, each paired with the ratio of tmax reached there; the curve peaks
    // at 1.0 at 0.08 in and settles at 0.93 from 0.16 in.
    const std::vector<float> inches = {0, 0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.12f, 0.16f, 0.5f, 10};
    const std::vector<float> ratios = {0, 0.18f, 0.38f, 0.79f, 0.97f, 1.0f, 0.97f, 0.93f, 0.93f, 0.93f};

    auto english = curveState(1, 10.0f);
    TzCurveDrivenClay(*english, K);
    auto si = curveState(2, 10.0f);
    TzCurveDrivenClay(*si, K);
    const CurvePoints e = pointsOf(*english);
    const CurvePoints m = pointsOf(*si);
    // SI movements are the inch values times 0.0254 while the resistances stay identical; e.g.
    // point 10 is 10 in or 0.254 m, with t = 0.93 × 10 = 9.3 in both.
    for (int i = 0; i < GeneratedCurvePoints; ++i) {
        EXPECT_EQ(e.z[i], inches[i]);
        EXPECT_FLOAT_EQ(e.t[i], ratios[i] * 10.0f);
        EXPECT_FLOAT_EQ(m.z[i], inches[i] * 0.0254f);
        EXPECT_EQ(m.t[i], e.t[i]);
    }
    EXPECT_FLOAT_EQ(m.z[9], 0.254f);
    EXPECT_FLOAT_EQ(m.t[9], 9.3f);

    // Every point is a ratio times tmax, so a tmax of zero gives a curve that lies flat at zero.
    auto noShaftResistance = curveState(1, 0.0f);  // the driver's curves above the first layer
    TzCurveDrivenClay(*noShaftResistance, K);
    for (float t : pointsOf(*noShaftResistance).t)
        EXPECT_EQ(t, 0.0f);
}

TEST(TzCurves, DrivenSandStiffnessFollowsTheFrictionAngleInSteps)
{
    struct Case {
        float frictionAngle;
        double stiffness;  // lb/ft^2 per inch
    };
    // The expected stiffness is 6000 up to 28° and rises about 1333.3 per degree, e.g. 30° gives
    // 6000 + 2 × 1333.3 = 8666.6. It holds at 10000 from 31.5° to 32°, rises again to 34° and
    // jumps to 14000 just above 34°. It then climbs to 18000 at 38° and stays there.
    const Case cases[] = {
        {0, 6000},         {28, 6000},    {30, 8666.6},  {31, 9999.9},  {31.5f, 10000}, {32, 10000},
        {33, 11333.3},     {34, 12666.6}, {34.001f, 14000}, {35, 14000}, {36.5f, 15999.95}, {38, 17999.9},
        {38.001f, 18000},  {40, 18000},
    };
    const double tmax = 10.0;
    for (const Case& c : cases) {
        auto s = curveState(1, static_cast<float>(tmax), c.frictionAngle);
        TzCurveDrivenSand(*s, K);
        const CurvePoints points = pointsOf(*s);
        // Checks the second and tenth points against t = z / (z/tmax + 144/k), a hyperbola that
        // starts with slope k/144 and approaches tmax.
        for (int i : {1, 9}) {
            const double z = points.z[i];
            expectRelativelyNear(points.t[i], z / (z / tmax + 144.0 / c.stiffness), 1e-6);
        }
        EXPECT_LT(points.t[9], tmax) << "the hyperbola never reaches tmax";
    }
}

TEST(TzCurves, DrivenSandInSiUnitsIsTheEnglishCurveConverted)
{
    const float psi = 10.0f;
    const float kilopascals = psi * 144.0f / 20.88f;  // the hyperbola's own conversion
    for (float phi : {25.0f, 30.0f, 33.0f, 36.0f, 42.0f}) {
        auto english = curveState(1, psi, phi);
        auto si = curveState(2, kilopascals, phi);
        TzCurveDrivenSand(*english, K);
        TzCurveDrivenSand(*si, K);
        const CurvePoints e = pointsOf(*english);
        const CurvePoints m = pointsOf(*si);
        // Starting at index 1 skips the origin, whose expected value of zero would leave only the
        // 1e-30 floor as tolerance.
        for (int i = 1; i < GeneratedCurvePoints; ++i) {
            expectRelativelyNear(m.z[i] / 0.0254f, e.z[i], 1e-6);
            expectRelativelyNear(m.t[i] * 20.88f / 144.0f, e.t[i], 1e-5);
        }
    }
}

TEST(TzCurves, DrivenSandWithoutShaftResistanceCarriesNothing)
{
    for (int unitSystem : {1, 2}) {
        // A friction angle of 35 gives a nonzero stiffness, so the zero results come from tmax
        // alone, in both unit systems.
        auto s = curveState(unitSystem, 0.0f, 35.0f);
        TzCurveDrivenSand(*s, K);
        for (float t : pointsOf(*s).t)
            EXPECT_EQ(t, 0.0f);
    }
}

TEST(TzCurves, DrilledShaftsScaleWithTheDiameterInBothUnitSystems)
{
    // Movements are fractions of the diameter; with a diameter of 36, point 10 lies at 0.1 × 36 =
    // 3.6 in both unit systems.
    const std::vector<float> fractions = {0, 0.001f, 0.002f, 0.003f, 0.005f, 0.006f, 0.008f, 0.012f, 0.016f, 0.1f};
    // Clay peaks at 0.955 of tmax at 0.008 D and falls to 0.835 at 0.1 D; sand peaks at 0.965 at
    // 0.012 D.
    const std::vector<float> clay = {0, 0.51f, 0.72f, 0.90f, 0.925f, 0.945f, 0.955f, 0.925f, 0.90f, 0.835f};
    const std::vector<float> sand = {0, 0.335f, 0.58f, 0.72f, 0.86f, 0.91f, 0.95f, 0.965f, 0.96f, 0.95f};
    for (int unitSystem : {1, 2}) {
        auto clayState = curveState(unitSystem, 4.0f, 0.0f, 36.0f);
        auto sandState = curveState(unitSystem, 4.0f, 0.0f, 36.0f);
        TzCurveDrilledClay(*clayState, K);
        TzCurveDrilledSand(*sandState, K);
        const CurvePoints c = pointsOf(*clayState);
        const CurvePoints d = pointsOf(*sandState);
        for (int i = 0; i < GeneratedCurvePoints; ++i) {
            EXPECT_FLOAT_EQ(c.z[i], fractions[i] * 36.0f);
            EXPECT_FLOAT_EQ(c.t[i], clay[i] * 4.0f);
            EXPECT_FLOAT_EQ(d.z[i], fractions[i] * 36.0f);
            EXPECT_FLOAT_EQ(d.t[i], sand[i] * 4.0f);
        }
    }
}

TEST(TzCurves, ApiCurvesRiseToTmaxAtThePeakMovement)
{
    // Without a peak movement the peak lies at 1 % of the diameter.
    const std::vector<float> zOverDiameter = {0, 0.0016f, 0.0031f, 0.0057f, 0.008f, 0.01f, 0.02f, 0.03f, 0.05f, 0.2f};
    // The first six points rise to tmax at the peak movement; with a diameter of 24, point 6 lies
    // at 0.01 × 24 = 0.24.
    const std::vector<float> rising = {0, 0.3f, 0.5f, 0.75f, 0.9f, 1.0f};
    struct Case {
        float residualRatio;
        float softened;  // ratio of points 7 to 10 for clay
    };
    // A residual ratio of 0 expects clay to fall to 0.9 of tmax beyond the peak, while a ratio of
    // 0.7 expects 0.7.
    for (const Case& c : {Case{0.0f, 0.9f}, Case{0.7f, 0.7f}}) {
        for (int unitSystem : {1, 2}) {
            auto clay = curveState(unitSystem, 2.0f, 0.0f, 24.0f);
            auto sand = curveState(unitSystem, 2.0f, 0.0f, 24.0f);
            TzCurveDrivenClayApi(*clay, K, 0.0f, c.residualRatio);
            TzCurveDrivenSandApi(*sand, K, 0.0f);
            const CurvePoints cp = pointsOf(*clay);
            const CurvePoints sp = pointsOf(*sand);
            for (int i = 0; i < GeneratedCurvePoints; ++i) {
                EXPECT_FLOAT_EQ(cp.z[i] / 24.0f, zOverDiameter[i]);
                // The sand curve must take exactly the clay curve's movements, hence EXPECT_EQ
                // rather than a float tolerance.
                EXPECT_EQ(sp.z[i], cp.z[i]);
                const float risingRatio = i < 6 ? rising[i] : 1.0f;
                EXPECT_FLOAT_EQ(sp.t[i], risingRatio * 2.0f);  // sand stays at tmax
                EXPECT_FLOAT_EQ(cp.t[i], (i < 6 ? rising[i] : c.softened) * 2.0f);
            }
        }
    }
}

TEST(TzCurves, ApiCurvesScaleWithAGivenPeakMovement)
{
    // The factors are the zOverDiameter table times 100, so a given peak movement replaces 1 % of
    // the diameter: point 10 lies at 20 × 0.5 = 10, where the 24 diameter alone would have put it
    // at 0.2 × 24 = 4.8.
    const std::vector<float> factors = {0, 0.16f, 0.31f, 0.57f, 0.80f, 1.0f, 2.0f, 3.0f, 5.0f, 20.0f};
    auto s = curveState(1, 3.0f, 0.0f, 24.0f);
    TzCurveDrivenSandApi(*s, K, 0.5f);
    const CurvePoints points = pointsOf(*s);
    for (int i = 0; i < GeneratedCurvePoints; ++i)
        EXPECT_FLOAT_EQ(points.z[i], factors[i] * 0.5f);
}
