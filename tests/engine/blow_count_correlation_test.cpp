#include "blow_count_correlation.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(BlowCountToFrictionAngle, BlendsItsThreeTables)
{
    struct Case {
        float blend;
        float blowCount;
        float angle;
    };
    const Case cases[] = {
        // Blend 0: the first table, then 45 up to 55 blows, then 50.
        {0, 1, 16}, {0, 3, 33}, {0, 10, 38}, {0, 12, 39.6f}, {0, 20, 45}, {0, 40, 45}, {0, 55, 45}, {0, 56, 50},
        // Blend 10: half way from the first table toward 30 and toward the second table.
        {10, 4, 32}, {10, 10, 35}, {10, 30, 42},
        // The pieces meet at 6 blows (36 - 0.3 B) and at 20 blows (45 - 0.45 B).
        {10, 6, 36 - 0.5f * 6}, {10, 20, 45 - 4.5f},
        // Blend 30: 30 up to 6 blows, half a degree per blow to 10, then between tables two and three.
        {30, 5, 30}, {30, 8, 31}, {30, 10, 31.5f}, {30, 30, 37.5f}, {30, 60, 42.5f}, {30, 90, 44.5f}, {30, 95, 50},
        // Blend 40 and above: the third table alone.
        {40, 10, 31}, {40, 30, 36}, {40, 90, 44}, {40, 91, 50}, {60, 57.5f, 39.5f},
        // Below 10 blows the third table has no value: the angles of a blend just under 40.
        {40, 4, 30}, {50, 8, 31},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BlowCountToFrictionAngle(c.blowCount, c.blend), c.angle, 1e-5f)
            << "blend " << c.blend << ", blow count " << c.blowCount;
}

TEST(BlowCountToFrictionAngle, SecondCorrelationBlendsItsTwoSets)
{
    struct Case {
        float blend;
        float blowCount;
        float angle;
    };
    const Case cases[] = {
        {0, 2, 30},  {0, 3, 30},  {0, 7, 33.5f}, {0, 20, 37.5f}, {0, 60, 43}, {0, 100, 43}, {-5, 10, 35},
        {40, 2, 25}, {40, 7, 28.5f}, {40, 61, 38}, {70, 30, 35},
        {20, 3, 27.5f}, {20, 45, 39}, {10, 100, 41.75f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BlowCountToFrictionAngleAlt(c.blowCount, c.blend), c.angle, 1e-5f)
            << "blend " << c.blend << ", blow count " << c.blowCount;
}
