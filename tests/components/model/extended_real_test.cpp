/*
 * Checks EncodeExtended and DecodeExtended, which turn a long double into a ten-byte ExtendedBytes
 * array and back. Fixed values are compared against literal byte patterns in both directions.
 * Negative zero and NaN are checked by sign and class. A set of finite values, from subnormal to
 * the largest, must decode to exactly the value encoded.
 */
#include "extended_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Positions left unlisted stay zero, because of the value initialisation of bytes.
ExtendedBytes Bytes(std::initializer_list<int> values)
{
    ExtendedBytes bytes{};
    int i = 0;
    for (int v : values)
        bytes[i++] = static_cast<std::uint8_t>(v);
    return bytes;
}

}  // namespace

TEST(ExtendedReal, KnownBitPatterns)
{
    struct Case {
        long double value;
        ExtendedBytes bytes;
    };
    const Case cases[] = {
        {0.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {1.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {-2.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
        {0.9L, Bytes({0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0xE6, 0xFE, 0x3F})},
        {std::numeric_limits<long double>::infinity(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
        {std::numeric_limits<long double>::denorm_min(), Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeExtended(c.value), c.bytes) << static_cast<double>(c.value);
        EXPECT_EQ(DecodeExtended(c.bytes), c.value);
    }
    // Negative zero is checked only in its last byte, and the round trip must keep its sign bit.
    // NaN is checked only as NaN, because its payload is not fixed.
    EXPECT_EQ(EncodeExtended(-0.0L)[9], 0x80);
    EXPECT_TRUE(std::signbit(DecodeExtended(EncodeExtended(-0.0L))));
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(std::numeric_limits<long double>::quiet_NaN()))));
}

TEST(ExtendedReal, EveryFiniteValueSurvivesTheRoundTrip)
{
    const long double values[] = {224.8089237L, 1.0L / 3, -1e-4000L, 1.18973149535723176e4932L,
                                  std::numeric_limits<long double>::min(), 3.36e-4940L, 123456789.0L};
    for (long double v : values)
        EXPECT_EQ(DecodeExtended(EncodeExtended(v)), v) << static_cast<double>(v);
}
