/*
 * Converts a blow count n to a friction angle by straight-line interpolation in tables and
 * blending between them by a second value, blend. The main correlation blends TableA toward TableB
 * for blend up to 20, TableB toward TableC below 40, and uses TableC alone from 40 on. The
 * alternate one moves linearly from AltUpperSet to AltLowerSet as blend goes from 0 to 40.
 */
#include "blow_count_correlation.h"

#include <cstddef>

namespace engine {

namespace {

struct AnglePoint {
    float blowCount;
    float angle;
};

// Straight line between the two table points around n, flat beyond the table's ends.
template <std::size_t Size>
float interpolateAngle(const AnglePoint (&table)[Size], float n)
{
    if (n <= table[0].blowCount)
        return table[0].angle;
    for (std::size_t i = 1; i < Size; ++i) {
        if (n <= table[i].blowCount) {
            const AnglePoint& low = table[i - 1];
            const AnglePoint& high = table[i];
            // Blow counts rise strictly in every table, so the divisor is never zero. TableB at n
            // = 12 lies between {10, 32} and {15, 34}: 32 + 2 * 2 / 5 = 32.8.
            return low.angle + (n - low.blowCount) * (high.angle - low.angle) / (high.blowCount - low.blowCount);
        }
    }
    return table[Size - 1].angle;
}

constexpr AnglePoint TableA[] = {{0, 0}, {2, 32}, {4, 34}, {6, 36}, {10, 38}, {15, 42}, {20, 45}};

constexpr AnglePoint TableB[] = {{6, 30},  {10, 32}, {15, 34}, {20, 36}, {25, 37}, {30, 39},
                                 {35, 40}, {40, 41}, {45, 42}, {50, 44}, {55, 45}};

constexpr AnglePoint TableC[] = {{10, 31}, {15, 32}, {20, 34}, {25, 35}, {30, 36}, {35, 36}, {40, 37},
                                 {45, 38}, {50, 39}, {55, 39}, {60, 40}, {65, 41}, {70, 42}, {75, 42},
                                 {80, 43}, {85, 44}, {90, 44}};

constexpr AnglePoint AltUpperSet[] = {{3, 30}, {4, 32}, {10, 35}, {30, 40}, {60, 43}};
constexpr AnglePoint AltLowerSet[] = {{3, 25}, {4, 27}, {10, 30}, {30, 35}, {60, 38}};

// Very loose sand below the third table's first blow count: the angle of a blend between 20 and 40.
float looseSandAngle(float n) { return n <= 6.0f ? 30.0f : 30.0f + 0.5f * (n - 6.0f); }

}  // namespace

float BlowCountToFrictionAngle(float n, float blend)
{
    if (blend <= 20.0f) {
        if (n < 6.0f) {
            const float a = interpolateAngle(TableA, n);
            // At blend 0 the TableA angle holds, and at blend 20 the angle is 30; n = 4 with blend
            // 10 gives 34 - 0.5 * (34 - 30) = 32.
            return a - (blend / 20.0f) * (a - 30.0f);
        }
        if (n < 20.0f) {
            const float a = interpolateAngle(TableA, n);
            return a - (blend / 20.0f) * (a - interpolateAngle(TableB, n));
        }
        if (n <= 55.0f) {
            const float b = interpolateAngle(TableB, n);
            // Here the weight falls as blend rises: at blend 20 the TableB angle holds, at blend 0
            // the angle is 45; n = 20 with blend 10 gives 36 + 0.5 * 9 = 40.5.
            return b + ((20.0f - blend) / 20.0f) * (45.0f - b);
        }
        // Blow counts above the tables' ends give 50 whatever the blend, here and in the two
        // branches below.
        return 50.0f;
    }
    if (blend < 40.0f) {
        if (n < 10.0f)
            return looseSandAngle(n);
        if (n <= 55.0f) {
            const float b = interpolateAngle(TableB, n);
            return b - ((blend - 20.0f) / 20.0f) * (b - interpolateAngle(TableC, n));
        }
        if (n <= 90.0f) {
            const float c = interpolateAngle(TableC, n);
            return c + ((40.0f - blend) / 20.0f) * (45.0f - c);
        }
        return 50.0f;
    }
    if (n < 10.0f)
        return looseSandAngle(n);
    if (n <= 90.0f)
        return interpolateAngle(TableC, n);
    return 50.0f;
}

float BlowCountToFrictionAngleAlt(float n, float blend)
{
    // interpolateAngle is flat beyond the table ends, so n below 3 gives 30 here and 25 below.
    if (blend <= 0.0f)
        return interpolateAngle(AltUpperSet, n);
    if (blend >= 40.0f)
        return interpolateAngle(AltLowerSet, n);
    const float a = interpolateAngle(AltUpperSet, n);
    const float b = interpolateAngle(AltLowerSet, n);
    // Blend 20 gives the mean of the two sets: at n = 10, 35 + 20 * (30 - 35) / 40 = 32.5.
    return a + blend * (b - a) / 40.0f;
}

}  // namespace engine
