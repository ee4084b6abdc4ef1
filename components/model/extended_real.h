#pragma once
// The 80-bit extended real of stored streams (sign, 15-bit biased exponent, 64-bit significand
// with an explicit integer bit, little-endian), built and taken apart arithmetically so that the
// result does not depend on how the compiler lays out long double.

#include <array>
#include <cstdint>

using ExtendedBytes = std::array<std::uint8_t, 10>;

ExtendedBytes EncodeExtended(long double value);
long double DecodeExtended(const ExtendedBytes& bytes);
