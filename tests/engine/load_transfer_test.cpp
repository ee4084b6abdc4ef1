#include "load_transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace {

// An elastic pile of constant stiffness in soil whose t-z and Q-w curves are straight lines
// (t = ks z, Q = kb w), far longer than any movement reached here.
struct LinearPile {
    int increments = 10;
    float length = 480.0f;         // in
    float diameter = 12.0f;        // in
    float stiffness = 4.0e8f;      // AE, lb
    float sideStiffness = 200.0f;  // ks, psi per in
    float tipStiffness = 1.0e5f;   // kb, lb per in
    float tolerance = 1e-8f;

    std::unique_ptr<EngineState> state() const
    {
        auto s = std::make_unique<EngineState>();
        s->NINC = increments;
        s->PLEN = length;
        s->OD = diameter;
        s->TOL = tolerance;
        s->NAE = 1;
        s->AEVAL[1] = stiffness;
        s->NTZ = 2;
        for (int curve = 1; curve <= 2; ++curve) {
            s->NPT[curve] = 2;
            s->TZDEPTH[curve] = curve == 1 ? 0.0f : 2.0f * length;
            s->TVAL[curve][2] = sideStiffness * 100.0f;
            s->ZVAL[curve][2] = 100.0f;
        }
        s->NQW = 2;
        s->QVAL[2] = tipStiffness * 100.0f;
        s->WVAL[2] = 100.0f;
        PrepareElements(*s);
        return s;
    }

    // The method's own recurrence, in double precision: in each element the midpoint movement v
    // solves v = wb + (Pb + Pavg) dz / (4 AE) with Pavg = Pb + c ks v / 2, c the element's side area.
    std::pair<double, double> recurrence(double tipMovement) const
    {
        const double dz = static_cast<double>(length) / increments;
        const double side = 3.1416 * diameter * dz * sideStiffness;
        const double ae = stiffness;
        double p = tipStiffness * tipMovement;
        double w = tipMovement;
        for (int e = 0; e < increments; ++e) {
            const double v = (w + 0.5 * p * dz / ae) / (1.0 - 0.125 * side * dz / ae);
            const double dq = side * v;
            w += dz * (p + 0.5 * dq) / ae;
            p += dq;
        }
        return {p, w};
    }

    // The load-transfer equation AE w'' = C ks w solved exactly, x measured up from the tip.
    std::pair<double, double> closedForm(double tipMovement) const
    {
        const double ae = stiffness;
        const double lambda = std::sqrt(3.1416 * diameter * sideStiffness / ae);
        const double x = length;
        const double tipSlope = tipStiffness * tipMovement / ae;
        const double w = tipMovement * std::cosh(lambda * x) + tipSlope / lambda * std::sinh(lambda * x);
        const double p = ae * (tipMovement * lambda * std::sinh(lambda * x) + tipSlope * std::cosh(lambda * x));
        return {p, w};
    }
};

double relativeError(double actual, double expected) { return std::fabs(actual - expected) / std::fabs(expected); }

}  // namespace

TEST(LoadTransfer, LinearCurvesFollowTheExactRecurrenceOfTheMethod)
{
    for (int increments : {1, 10, 57, 500}) {
        LinearPile pile;
        pile.increments = increments;
        auto s = pile.state();
        const PassOutcome outcome = SolveTipMovement(*s, 0.1f);
        const auto [load, movement] = pile.recurrence(0.1f);

        EXPECT_FALSE(outcome.uplift);
        EXPECT_FLOAT_EQ(outcome.tipLoad, 1.0e4f);
        EXPECT_LT(relativeError(s->PNODE[increments + 1], load), 2e-5) << increments;
        EXPECT_LT(relativeError(s->WNODE[increments + 1], movement), 2e-5) << increments;
    }
}

TEST(LoadTransfer, HeadValuesApproachTheClosedFormWithSecondOrderAccuracy)
{
    LinearPile pile;
    const auto [exactLoad, exactMovement] = pile.closedForm(0.1);
    double previousLoadError = 0.0;
    double previousMovementError = 0.0;
    for (int increments : {10, 20, 40}) {
        pile.increments = increments;
        auto s = pile.state();
        SolveTipMovement(*s, 0.1f);
        const double loadError = std::fabs(s->PNODE[increments + 1] - exactLoad);
        const double movementError = std::fabs(s->WNODE[increments + 1] - exactMovement);
        EXPECT_LT(loadError / exactLoad, 2e-3);
        if (previousLoadError > 0.0) {
            EXPECT_NEAR(previousLoadError / loadError, 4.0, 0.4) << increments;
            EXPECT_NEAR(previousMovementError / movementError, 4.0, 0.4) << increments;
        }
        previousLoadError = loadError;
        previousMovementError = movementError;
    }
}

TEST(LoadTransfer, ZeroAndNegativeTipMovementsAreUpliftWithoutTipLoad)
{
    LinearPile pile;
    for (float tipMovement : {0.0f, -0.1f}) {
        auto s = pile.state();
        const PassOutcome outcome = SolveTipMovement(*s, tipMovement);
        EXPECT_TRUE(outcome.uplift);
        EXPECT_EQ(outcome.tipLoad, 0.0f);
        EXPECT_EQ(s->PNODE[1], 0.0f);
        EXPECT_EQ(s->WNODE[1], std::fabs(tipMovement));
    }
    // Upward, the side resistance alone holds the pile: the same recurrence with no tip load.
    pile.tipStiffness = 0.0f;
    auto s = pile.state();
    SolveTipMovement(*s, -0.1f);
    EXPECT_LT(relativeError(s->PNODE[pile.increments + 1], pile.recurrence(0.1).first), 2e-5);
}

TEST(LoadTransfer, TipLoadOnTheTipCurve)
{
    auto s = std::make_unique<EngineState>();
    // Ten points; beyond the last the load follows the line from the origin through it.
    s->NQW = 10;
    for (int i = 1; i <= 10; ++i) {
        s->WVAL[i] = 0.1f * static_cast<float>(i - 1);
        s->QVAL[i] = i == 10 ? 900.0f : 100.0f * static_cast<float>(i - 1);
    }
    s->QVAL[10] = 850.0f;
    EXPECT_FLOAT_EQ(TipLoadAt(*s, 0.05f), 50.0f);
    EXPECT_FLOAT_EQ(TipLoadAt(*s, 0.3f), 300.0f);
    EXPECT_FLOAT_EQ(TipLoadAt(*s, 0.85f), 825.0f);
    EXPECT_FLOAT_EQ(TipLoadAt(*s, 1.8f), 1700.0f);

    // A curve that starts above zero movement runs on the line from the origin to its first point.
    s->NQW = 2;
    s->WVAL[1] = 0.2f;
    s->QVAL[1] = 40.0f;
    s->WVAL[2] = 0.4f;
    s->QVAL[2] = 60.0f;
    EXPECT_FLOAT_EQ(TipLoadAt(*s, 0.1f), 20.0f);
    EXPECT_FLOAT_EQ(TipLoadAt(*s, 0.3f), 50.0f);

    s->NQW = 0;
    EXPECT_EQ(TipLoadAt(*s, 0.3f), 0.0f);
}

TEST(LoadTransfer, LoadTransferAtTheEndsOfACurve)
{
    // One element of zero length in the middle of a rigid pile reads the curve at the tip movement.
    struct Case {
        const char* name;
        float movement;
        float expected;
    };
    const Case cases[] = {
        {"below the first point, on the line from the origin", 0.05f, 5.0f},
        {"at a point", 0.2f, 30.0f},
        {"between points", 0.3f, 35.0f},
        {"beyond the last point", 7.0f, 40.0f},
    };
    for (const Case& c : cases) {
        auto s = std::make_unique<EngineState>();
        s->NINC = 1;
        s->PLEN = 1.0f;
        s->OD = 1.0f / 3.1416f;
        s->TOL = 1.0f;
        s->NAE = 1;
        s->AEVAL[1] = 1.0e20f;
        s->NTZ = 1;
        s->NPT[1] = 3;
        const float z[] = {0.1f, 0.2f, 0.4f};
        const float t[] = {10.0f, 30.0f, 40.0f};
        for (int j = 1; j <= 3; ++j) {
            s->ZVAL[1][j] = z[j - 1];
            s->TVAL[1][j] = t[j - 1];
        }
        PrepareElements(*s);
        SolveTipMovement(*s, c.movement);
        EXPECT_FLOAT_EQ(s->elementResult[1].loadTransfer, c.expected) << c.name;
    }
}

TEST(LoadTransfer, ElementsBetweenCurvesInterpolateByDepthAndAboveTheFirstUseIt)
{
    auto s = std::make_unique<EngineState>();
    s->NINC = 4;
    s->PLEN = 40.0f;
    s->HEAD = -10.0f;  // the top element's midpoint at depth -5 lies above every curve
    s->OD = 1.0f;
    s->NAE = 1;
    s->AEVAL[1] = 1.0e6f;
    s->NTZ = 3;
    const float depths[] = {0.0f, 10.0f, 30.0f};
    for (int curve = 1; curve <= 3; ++curve) {
        s->TZDEPTH[curve] = depths[curve - 1];
        s->NPT[curve] = 2;
        s->ZVAL[curve][2] = 1.0f;
    }
    PrepareElements(*s);

    struct Expected {
        int element;
        float depth;
        int first, second;
        float depthBelowFirst, spacing;
    };
    const Expected expected[] = {
        {1, 25.0f, 2, 3, 15.0f, 20.0f},
        {2, 15.0f, 2, 3, 5.0f, 20.0f},
        {3, 5.0f, 1, 2, 5.0f, 10.0f},
        {4, -5.0f, 1, 1, 0.0f, 0.0f},
    };
    for (const Expected& e : expected) {
        const ElementSetup& element = s->elementSetup[e.element];
        EXPECT_FLOAT_EQ(element.midpointDepth, e.depth) << e.element;
        EXPECT_EQ(element.firstCurve, e.first) << e.element;
        EXPECT_EQ(element.secondCurve, e.second) << e.element;
        EXPECT_FLOAT_EQ(element.depthBelowFirstCurve, e.depthBelowFirst) << e.element;
        EXPECT_FLOAT_EQ(element.curveSpacing, e.spacing) << e.element;
    }
}

TEST(LoadTransfer, ElementThatNeverSettlesKeepsItsLastPassAndIsCounted)
{
    LinearPile pile;
    pile.tolerance = -1.0f;
    auto s = pile.state();
    const PassOutcome outcome = SolveTipMovement(*s, 0.1f);
    EXPECT_EQ(outcome.unconvergedElements, pile.increments);
    EXPECT_LT(relativeError(s->PNODE[pile.increments + 1], pile.recurrence(0.1).first), 2e-5);
}
