#pragma once
// The directed roundings and the powers of ten with which a plot's ranges are widened to whole
// steps and its ticks spaced. Results stay reals, so that a range far from zero cannot overflow
// an integer.

// Ceiling of x when x > 0, else floor of x.
long double RoundAwayFromZero(long double x);
// Floor of x when x > 0, else ceiling of x.
long double RoundTowardZero(long double x);

// 10 to an integral power by repeated multiplication, and its reciprocal for a negative power, so
// that steps such as 0.1 and 0.001 come out as the nearest extended reals to them.
long double PowerOfTen(long double exponent);
