/*
 * Converts a long double to and from the ten bytes of the 80-bit extended real using arithmetic
 * only. EncodeExtended splits the value with frexp and ldexp into a sign, a biased exponent and a
 * 64-bit significand whose top bit is the explicit integer bit. DecodeExtended rebuilds the value
 * with ldexp. Both functions keep the significand in bytes 0 to 7, least significant first, and
 * the sign and exponent in bytes 8 and 9.
 */
#include "extended_real.h"

#include <cmath>
#include <limits>

namespace {

constexpr int Bias = 16383;
constexpr int MaxExponent = 0x7FFF;
constexpr std::uint64_t IntegerBit = 0x8000000000000000ULL;

}  // namespace

ExtendedBytes EncodeExtended(long double value)
{
    int exponent = 0;
    std::uint64_t significand = 0;
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    if (std::isnan(value)) {
        exponent = MaxExponent;
        // A NaN is written with the integer bit and the highest fraction bit set. Its sign is kept
        // and its payload is not.
        significand = IntegerBit | (IntegerBit >> 1);
    } else if (std::isinf(value)) {
        exponent = MaxExponent;
        significand = IntegerBit;
    } else if (magnitude != 0) {
        int binaryExponent = 0;
        (void)std::frexp(magnitude, &binaryExponent);  // magnitude = m * 2^binaryExponent, 0.5 <= m < 1
        // frexp gives a mantissa in [0.5, 1), so the leading bit has weight 2^(binaryExponent -
        // 1). For example, 1.0 gives binaryExponent 1 and so exponent 16383, the Bias.
        exponent = binaryExponent - 1 + Bias;
        if (exponent >= MaxExponent) {
            // Only a wider long double can exceed the format: the nearest value is infinity.
            exponent = MaxExponent;
            significand = IntegerBit;
        } else if (exponent <= 0) {
            exponent = 0;  // subnormal: value = significand * 2^(1 - Bias - 63)
            significand = static_cast<std::uint64_t>(std::ldexp(magnitude, Bias - 1 + 63));
        } else {
            // Scales the magnitude so the leading bit lands on bit 63. For 1.0 at exponent 16383
            // this is ldexp(1, 63) = 2^63, which is exactly IntegerBit.
            significand = static_cast<std::uint64_t>(std::ldexp(magnitude, Bias + 63 - exponent));
        }
    }
    ExtendedBytes bytes{};
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    // The sign takes bit 15 of the top 16 bits, above the 15-bit exponent.
    const unsigned top = static_cast<unsigned>(exponent) | (negative ? 0x8000u : 0u);
    bytes[8] = static_cast<std::uint8_t>(top);
    bytes[9] = static_cast<std::uint8_t>(top >> 8);
    return bytes;
}

long double DecodeExtended(const ExtendedBytes& bytes)
{
    std::uint64_t significand = 0;
    for (int i = 0; i < 8; ++i)
        significand |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    const unsigned top = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
    const bool negative = (top & 0x8000u) != 0;
    const int exponent = static_cast<int>(top & 0x7FFFu);
    long double magnitude;
    if (exponent == MaxExponent)
        magnitude = (significand << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                            : std::numeric_limits<long double>::quiet_NaN();
    else if (exponent == 0)
        magnitude = std::ldexp(static_cast<long double>(significand), 1 - Bias - 63);
    else
        magnitude = std::ldexp(static_cast<long double>(significand), exponent - Bias - 63);
    return negative ? -magnitude : magnitude;
}
