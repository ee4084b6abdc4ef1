/*
 * Checks AxialStiffnessAt against small AE tables. stiffnessTable fills the engine state's NAE,
 * AEDEPTH and AEVAL row by row, and each case reads one distance from a freshly built state.
 */
#include "axial_stiffness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

std::unique_ptr<EngineState> stiffnessTable(const std::vector<std::pair<float, float>>& rows)
{
    auto s = std::make_unique<EngineState>();
    for (const auto& [depth, stiffness] : rows) {
        // NAE is raised before each write, so the first row lands at index 1 and NAE ends equal to
        // the row count.
        ++s->NAE;
        s->AEDEPTH[s->NAE] = depth;
        s->AEVAL[s->NAE] = stiffness;
    }
    return s;
}

}  // namespace

TEST(AxialStiffness, StraightLinesBetweenRowsWithStepsAndEnds)
{
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> rows;  // (distance below the head, AE)
        float distance;
        float expected;
    };
    // In the third case the line through (5, 10) and (10, 20) has slope 2, so at 0 it gives 10 - 2
    // × 5 = 0. In the step cases, 12 lies past the step on the flat 30 rows.
    const Case cases[] = {
        {"one row holds everywhere", {{0.0f, 5.0f}}, 30.0f, 5.0f},
        {"between rows", {{0.0f, 10.0f}, {10.0f, 20.0f}, {20.0f, 40.0f}}, 15.0f, 30.0f},
        {"above the second row the first two rows extend", {{5.0f, 10.0f}, {10.0f, 20.0f}, {20.0f, 40.0f}}, 0.0f, 0.0f},
        {"below the last row its value holds", {{0.0f, 10.0f}, {10.0f, 20.0f}}, 25.0f, 20.0f},
        {"at a step the upper row applies", {{0.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, 30.0f}, {20.0f, 30.0f}}, 10.0f, 10.0f},
        {"below a step the lower row applies", {{0.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, 30.0f}, {20.0f, 30.0f}}, 12.0f, 30.0f},
        {"two first rows at one depth", {{0.0f, 10.0f}, {0.0f, 30.0f}, {20.0f, 30.0f}}, 0.0f, 10.0f},
    };
    for (const Case& c : cases) {
        auto s = stiffnessTable(c.rows);
        EXPECT_FLOAT_EQ(AxialStiffnessAt(*s, c.distance), c.expected) << c.name;
    }
}
