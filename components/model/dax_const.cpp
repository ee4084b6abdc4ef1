/*
 * Implements the DaxConst helpers declared in dax_const.h. Round checks the 32-bit range through
 * Require, Max and Min choose through IfThen, and MinOf folds its list with Reduce over Min, so an
 * empty list raises EAssertionFailed.
 */
#include "dax_const.h"

#include <cmath>
#include <limits>

namespace DaxConst {

long double Abs(long double x)
{
    return std::fabs(x);
}

long double Frac(long double x)
{
    return x - std::trunc(x);
}

std::int32_t Round(long double x)
{
    const long double rounded = std::nearbyint(x);
    // Not a number fails both comparisons, so it also raises ERangeError.
    Require<ERangeError>(rounded >= std::numeric_limits<std::int32_t>::min() &&
                             rounded <= std::numeric_limits<std::int32_t>::max(),
                         "Range check error");
    return static_cast<std::int32_t>(rounded);
}

int IfThen(bool cond, int a, int b)
{
    return cond ? a : b;
}

int Max(int a, int b)
{
    return IfThen(a > b, a, b);
}

int Min(int a, int b)
{
    return IfThen(a < b, a, b);
}

bool InRange(int v, int lo, int hi)
{
    return lo <= v && v <= hi;
}

int MinOf(std::initializer_list<int> values)
{
    return Reduce(Min, values);
}

}  // namespace DaxConst
