#pragma once
// Arithmetic that raises EMathError ("Division by zero", "Floating point overflow",
// "Invalid floating point operation") where plain floating-point arithmetic would give an infinite
// or not-a-number value, and conversions to integers that check the range first.

#include <cstdint>

// The value itself when finite; otherwise the fault that produced it.
long double CheckedResult(long double value);

long double CheckedDivide(long double dividend, long double divisor);

// Natural and base-10 logarithms: zero is a pole, a negative argument is outside the domain.
long double CheckedLn(long double value);
long double CheckedLog10(long double value);

// base^exponent. An integral exponent within the 32-bit range multiplies (by repeated squaring,
// so any exponent takes at most 64 products), which allows a negative base; any other exponent
// goes through exp(exponent * ln base), and gives 0 for a base of 0.
long double CheckedPower(long double base, long double exponent);

// The value truncated toward zero, as a 64-bit integer.
std::int64_t TruncToInt64(long double value);

// The remainder of the two values each truncated toward zero; the sign follows the dividend.
std::int64_t CheckedRemainder(long double dividend, long double divisor);

// The value, already integral, as a 32-bit or 64-bit integer.
std::int32_t IntegralToInt32(long double value);
std::int64_t IntegralToInt64(long double value);
