/*
 * Tests the six Q-w tip-curve generators directly on an EngineState. tipState builds a pile 50
 * long over a single layer of uniform soil. generate runs one generator with a captured report and
 * copies points 1..NQW of QVAL and WVAL into zero-based vectors. The tests check point values,
 * statuses and report text for the expected shapes, for agreement between English and SI units,
 * and for failures.
 */
#include "iquarvo.h"
#include "qw_curves.h"
#include "soil_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Generator = void (*)(EngineState&, std::FILE*, std::int32_t&);

// Ties each generator to its tip-type number and to whether it is a sand type. The sand flag
// decides which status is expected when the tip lies below the property rows.
struct TipType {
    int type;
    Generator generate;
    bool sand;
};

const TipType TipTypes[] = {
    {1, QwCurveDrivenClay, false},    {2, QwCurveDrivenSand, true},    {3, QwCurveDrilledClay, false},
    {4, QwCurveDrilledSand, true},    {5, QwCurveDrivenClayApi, false}, {6, QwCurveDrivenSandApi, true},
};

struct TipCurvePoints {
    std::vector<float> q;
    std::vector<float> w;
};

// The state's curve arrays start at index 1, so point i of the generator lands at index i-1 here.
TipCurvePoints tipCurveOf(const EngineState& s)
{
    TipCurvePoints points;
    for (int i = 1; i <= s.NQW; ++i) {
        points.q.push_back(s.QVAL[i]);
        points.w.push_back(s.WVAL[i]);
    }
    return points;
}

// A pile 50 long with its head at the ground, its tip in one layer from 0 to 100 of uniform soil.
std::unique_ptr<EngineState> tipState(SoilRow soil, int unitSystem = 1, float diameter = 24.0f, float area = 400.0f)
{
    auto s = makeZeroState();
    s->IUNIT = unitSystem;
    s->PLEN = 50.0f;
    s->OD = diameter;
    s->AREA = area;
    // The same soil at depth 0 and at depth 100 puts the tip at 50 between two equal rows.
    SoilRow top = soil;
    SoilRow bottom = soil;
    top.depth = 0.0f;
    bottom.depth = 100.0f;
    setSoilRows(*s, {top, bottom});
    return s;
}

struct Generated {
    TipCurvePoints curve;
    std::int32_t status = 0;
    std::string report;
};

Generated generate(EngineState& s, Generator generator)
{
    // ReportFile captures what the generator writes, so the tests can compare the whole report. An
    // empty report means nothing was written.
    ReportFile report;
    Generated result;
    generator(s, report.file(), result.status);
    result.curve = tipCurveOf(s);
    result.report = report.text();
    return result;
}

// The heading that comes before each data-error message in the report, with CRLF line ends.
const std::string DataErrorHeading = "\r\n                             **** DATA ERROR ****\r\n     ";

}  // namespace

// Qmax = 9 × 10 × 400 = 36000. Point 2 is at 0.005 × 24 = 0.12 with a load of 0.395 × 36000 =
// 14220.
TEST(QwCurves, ClayTipWithoutUnitTipResistanceCarriesNineTimesTheStrength)
{
    auto s = tipState({.strength = 10.0f, .e50 = 0.01f});
    const Generated g = generate(*s, QwCurveDrilledClay);
    ASSERT_EQ(g.status, 0);
    const std::vector<float> fractions = {0, 0.005f, 0.01f, 0.015f, 0.025f, 0.03f, 0.04f, 0.05f, 0.07f, 0.1f};
    const std::vector<float> ratios = {0, 0.395f, 0.56f, 0.70f, 0.865f, 0.90f, 0.95f, 0.97f, 0.98f, 0.99f};
    ASSERT_EQ(g.curve.q.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(g.curve.w[i], fractions[i] * 24.0f);
        EXPECT_FLOAT_EQ(g.curve.q[i], ratios[i] * 90.0f * 400.0f);
    }
    EXPECT_EQ(g.report, "");
}

// Qmax = 150 × 400 = 60000. Index 7 is at 0.1 × 24 = 2.4 and already carries all 60000, which
// holds out to index 9 at 4.8.
TEST(QwCurves, ApiTypesShareOneCurveReachingQmaxAtTenPercentOfTheDiameter)
{
    // A given unit tip resistance is used as it is, in clay and in sand alike.
    auto clay = tipState({.strength = 10.0f, .unitTip = 150.0f});
    auto sand = tipState({.unitWeight = 0.04f, .frictionAngle = 30.0f, .unitTip = 150.0f});
    const Generated c = generate(*clay, QwCurveDrivenClayApi);
    const Generated d = generate(*sand, QwCurveDrivenSandApi);
    ASSERT_EQ(c.status, 0);
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(c.curve.q, d.curve.q);
    EXPECT_EQ(c.curve.w, d.curve.w);
    const float qmax = 150.0f * 400.0f;
    struct Point {
        int index;
        float wOverDiameter;
        float qOverQmax;
    };
    for (const Point& p : {Point{3, 0.002f, 0.25f}, Point{4, 0.013f, 0.5f}, Point{5, 0.042f, 0.75f},
                           Point{6, 0.073f, 0.9f}, Point{7, 0.1f, 1.0f}, Point{9, 0.2f, 1.0f}}) {
        EXPECT_FLOAT_EQ(c.curve.w[p.index] / 24.0f, p.wOverDiameter);
        EXPECT_FLOAT_EQ(c.curve.q[p.index] / qmax, p.qOverQmax);
    }
}

// At index 7, w = 1.2 and Q = 1.015 × 40000 = 40600. At index 9, w = 2.4 and Q = 1.46 × 40000 =
// 58400.
TEST(QwCurves, DrilledSandPassesQmaxAtFivePercentOfTheDiameter)
{
    auto s = tipState({.unitWeight = 0.04f, .frictionAngle = 35.0f, .unitTip = 100.0f});
    const Generated g = generate(*s, QwCurveDrilledSand);
    ASSERT_EQ(g.status, 0);
    const float qmax = 100.0f * 400.0f;
    EXPECT_FLOAT_EQ(g.curve.w[7], 0.05f * 24.0f);
    EXPECT_FLOAT_EQ(g.curve.q[7], 1.015f * qmax);
    EXPECT_FLOAT_EQ(g.curve.w[9], 0.1f * 24.0f);
    EXPECT_FLOAT_EQ(g.curve.q[9], 1.46f * qmax);
}

// The load at index 7 divided by 50 × 0.04 × 400 = 80 gives Nq. At 30 degrees that load is about
// 18.4 × 80 = 1472.
TEST(QwCurves, SandTipWithoutUnitTipResistanceUsesTheBearingFactor)
{
    struct Case {
        float frictionAngle;
        float blowCount;
        float bearingFactor;
        float tolerance;
    };
    const Case cases[] = {
        {30, 0, 18.40f, 0.01f},
        {35, 0, 33.3f, 0.05f},
        {40, 0, 64.2f, 0.05f},
        {0, 0, 1.0f, 1e-5f},      // no angle and no blow count: Kp = 1, Nq = 1
        {0, 10, 48.9f, 0.05f},    // no angle: 38 degrees from 10 blows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frictionAngle);
        auto s = tipState({.unitWeight = 0.04f, .frictionAngle = c.frictionAngle, .blowCount = c.blowCount});
        const Generated g = generate(*s, QwCurveDrivenSandApi);
        ASSERT_EQ(g.status, 0);
        // Qmax = tip depth * mean unit weight above it * Nq * tip area; the API curve reaches it at point 8.
        EXPECT_NEAR(g.curve.q[7] / (50.0f * 0.04f * 400.0f), c.bearingFactor, c.tolerance);
    }
}

// Each load ratio is the square root of w / 0.96. At w = 0.12, sqrt(0.125) = 0.35355. From w =
// 0.96 the load stays exactly at Qmax = 36000, and the last point jumps out to 9.6.
TEST(QwCurves, DrivenClayIsAParabolaUpToFourTimesTheHalfStrengthMovement)
{
    auto s = tipState({.strength = 10.0f, .e50 = 0.01f}, 1, 12.0f);
    const Generated g = generate(*s, QwCurveDrivenClay);
    ASSERT_EQ(g.status, 0);
    const float qmax = 90.0f * 400.0f;
    const std::vector<float> movements = {0, 0.12f, 0.24f, 0.36f, 0.48f, 0.6f, 0.72f, 0.84f, 0.96f, 9.6f};  // B = 0.24
    const std::vector<float> ratios = {0, 0.35355f, 0.5f, 0.61237f, 0.70711f, 0.79057f, 0.86603f, 0.93541f, 1, 1};
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(g.curve.w[i], movements[i], 1e-6f * 9.6f) << "point " << i + 1;
        EXPECT_NEAR(g.curve.q[i] / qmax, ratios[i], 1e-5f) << "point " << i + 1;
    }
    EXPECT_EQ(g.curve.q[8], qmax);
    EXPECT_EQ(g.curve.q[9], qmax);
}

// With zero strength Qmax is 0, so every load is 0, yet each movement must still come out as a
// finite number.
TEST(QwCurves, DrivenClayWithoutStrengthIsAFlatCurveNotADivisionByZero)
{
    auto s = tipState({.e50 = 0.01f});
    const Generated g = generate(*s, QwCurveDrivenClay);
    ASSERT_EQ(g.status, 0);
    ASSERT_EQ(g.curve.q.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(g.curve.q[i], 0.0f);
        EXPECT_TRUE(std::isfinite(g.curve.w[i]));
    }
}

// The exponent follows the angle of curve NTZ. At 30 and 31 it is 0.5, at 31.01 and 38 it is
// 0.333, at 40 it is 0.25, and with no curves it is 0.5. For example, at w = 0.5 with 0.5 the load
// is 40000 × sqrt(0.5 / 1.2) ≈ 25820.
TEST(QwCurves, DrivenSandFollowsAPowerOfTheMovementOverFivePercentOfTheDiameter)
{
    struct Case {
        int curveCount;
        float lastCurveAngle;
        double exponent;
    };
    const Case cases[] = {
        {4, 30, 0.5}, {4, 31, 0.5}, {4, 31.01f, 0.333}, {4, 38, 0.333}, {4, 40, 0.25},
        {0, 0, 0.5},  // no curves yet: no angle
    };
    const std::vector<double> inches = {0, 0.0001, 0.005, 0.01, 0.05, 0.1, 0.2, 0.5, 0.75, 1.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastCurveAngle);
        auto s = tipState({.unitWeight = 0.04f, .frictionAngle = 33.0f, .unitTip = 100.0f});
        s->NTZ = c.curveCount;
        s->TZPHI[4] = c.lastCurveAngle;
        // A different angle at index 3 shows that only the entry at NTZ is read.
        s->TZPHI[3] = 45.0f;  // only the last curve counts
        const Generated g = generate(*s, QwCurveDrivenSand);
        ASSERT_EQ(g.status, 0);
        const double qmax = 100.0 * 400.0;
        const double referenceMovement = 0.05 * 24.0;  // 1.2 in: at it the load would be Qmax
        for (int i = 0; i < 10; ++i) {
            EXPECT_FLOAT_EQ(g.curve.w[i], static_cast<float>(inches[i]));
            EXPECT_NEAR(g.curve.q[i], qmax * std::pow(inches[i] / referenceMovement, c.exponent), 1e-5 * qmax);
        }
    }
}

// The SI pile gets the diameter in metres, 24 × 0.0254 = 0.6096, and the same soil numbers. Point
// 1 is skipped because at zero movement the relative tolerance would demand exact equality.
TEST(QwCurves, EnglishAndSiCurvesAgreeAfterConversion)
{
    const float metresPerInch = 0.0254f;
    for (const TipType& type : TipTypes) {
        SCOPED_TRACE(type.type);
        SoilRow soil{.unitWeight = 0.04f, .strength = 10.0f, .frictionAngle = 36.0f, .e50 = 0.02f, .unitTip = 80.0f};
        auto english = tipState(soil, 1, 24.0f, 400.0f);
        auto si = tipState(soil, 2, 24.0f * metresPerInch, 400.0f);
        english->NTZ = si->NTZ = 1;
        english->TZPHI[1] = si->TZPHI[1] = 36.0f;
        const Generated e = generate(*english, type.generate);
        const Generated m = generate(*si, type.generate);
        ASSERT_EQ(e.status, 0);
        ASSERT_EQ(m.status, 0);
        // The same numbers for the soil give the same Qmax; the shapes must match once movements are converted.
        for (int i = 1; i < 10; ++i) {
            EXPECT_NEAR(m.curve.w[i] / metresPerInch, e.curve.w[i], 2e-6f * e.curve.w[i]) << "point " << i + 1;
            EXPECT_NEAR(m.curve.q[i] / m.curve.q[9], e.curve.q[i] / e.curve.q[9], 2e-6f) << "point " << i + 1;
        }
    }
}

// The tip at 120 lies below the last row at 100. The preset NQW and QVAL[2] show that a failed
// lookup leaves the earlier curve untouched, and the warning carries the tip depth, 120.
TEST(QwCurves, ATipBelowTheRowsStopsWithTheFirstFailingLookupAndKeepsTheCurve)
{
    for (const TipType& type : TipTypes) {
        SCOPED_TRACE(type.type);
        auto s = tipState({.unitWeight = 0.04f, .strength = 10.0f, .frictionAngle = 30.0f, .e50 = 0.01f});
        s->PLEN = 120.0f;
        s->NQW = 3;
        s->QVAL[2] = 7.0f;
        const Generated g = generate(*s, type.generate);
        EXPECT_EQ(g.status, type.sand ? QuarvoStatusOtherPropertyBeyondTable : QuarvoStatusStrengthBeyondTable);
        EXPECT_EQ(g.report, expectedWarning(" 0.12E+03", "THE INPUT STRENGTH CURVE"));
        EXPECT_EQ(s->NQW, 3);
        EXPECT_EQ(s->QVAL[2], 7.0f);
    }
}

// Only the unit-weight lookup fails here, and no curve is written.
TEST(QwCurves, ASandTipBelowTheUnitWeightRowsStopsWithCodeFour)
{
    auto s = tipState({.unitWeight = 0.04f, .frictionAngle = 30.0f});
    s->XG1[2] = 40.0f;  // unit weights end above the tip at 50
    const Generated g = generate(*s, QwCurveDrivenSandApi);
    EXPECT_EQ(g.status, QuarvoStatusUnitWeightBeyondTable);
    EXPECT_EQ(g.report, expectedWarning(" 0.50E+02", "THE INPUT CURVE FOR UNIT WEIGHT"));
    EXPECT_EQ(s->NQW, 0);
}

// Each case spoils one input and runs on the types its predicate picks: zero strain only on type
// 1, the near-90 angle only on the sand types. Every run must give a data error and no points.
// With no layer-property rows the report is only searched for its row-count phrase.
TEST(QwCurves, DataThatLeaveNoCurveAreRefusedWithStatusThree)
{
    struct Case {
        const char* name;
        void (*spoil)(EngineState&);
        bool (*applies)(const TipType&);
        std::string message;
    };
    const auto all = [](const TipType&) { return true; };
    const Case cases[] = {
        {"zero diameter", [](EngineState& s) { s.OD = 0.0f; }, all,
         "THE OUTER DIAMETER OF THE PILE IS NOT POSITIVE; NO Q-W CURVE CAN BE GENERATED"},
        {"negative diameter", [](EngineState& s) { s.OD = -1.0f; }, all,
         "THE OUTER DIAMETER OF THE PILE IS NOT POSITIVE; NO Q-W CURVE CAN BE GENERATED"},
        {"zero strain", [](EngineState& s) { s.EE50[1] = s.EE50[2] = 0.0f; },
         [](const TipType& t) { return t.type == 1; },
         "THE STRAIN E50 AT THE PILE TIP IS NOT POSITIVE; NO Q-W CURVE CAN BE GENERATED"},
        {"friction angle near 90 degrees", [](EngineState& s) { s.PHI1[1] = s.PHI1[2] = 89.5f; },
         [](const TipType& t) { return t.sand; },
         "THE SOIL DATA AT THE PILE TIP GIVE NO FINITE TIP LOAD; NO Q-W CURVE CAN BE GENERATED"},
        {"no layer-property rows", [](EngineState& s) { s.NSTR = s.NG = 0; }, all, ""},
    };
    for (const Case& c : cases) {
        for (const TipType& type : TipTypes) {
            if (!c.applies(type))
                continue;
            SCOPED_TRACE(std::string(c.name) + ", type " + std::to_string(type.type));
            auto s = tipState({.unitWeight = 0.04f, .strength = 10.0f, .frictionAngle = 30.0f, .e50 = 0.01f});
            c.spoil(*s);
            const Generated g = generate(*s, type.generate);
            EXPECT_EQ(g.status, QuarvoStatusDataError);
            EXPECT_EQ(s->NQW, 0);
            if (c.message.empty())
                EXPECT_NE(g.report.find("HAS FEWER THAN TWO ROWS"), std::string::npos) << g.report;
            else
                EXPECT_EQ(g.report, DataErrorHeading + c.message + "\r\n");
        }
    }
}
