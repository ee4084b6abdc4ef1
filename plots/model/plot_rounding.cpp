/*
 * Directed roundings and powers of ten in extended precision.
 */
#include "plot_rounding.h"

#include <cmath>

long double RoundAwayFromZero(long double x)
{
    return x > 0 ? std::ceil(x) : std::floor(x);
}

long double RoundTowardZero(long double x)
{
    return x > 0 ? std::floor(x) : std::ceil(x);
}

long double PowerOfTen(long double exponent)
{
    long double result = 1;
    // Counts |exponent| down by one: -3 multiplies three times, then takes 1/1000; 0 gives 1.
    for (long double i = std::fabs(exponent); i > 0; --i)
        result *= 10;
    return exponent < 0 ? 1 / result : result;
}
