#pragma once
// Precondition checks that raise an exception of the caller's class, and the integer and real
// helpers that the table code shares.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exceptions.h"
#include "text_format.h"

// Raises ExceptClass(message) when cond is false.
template <class ExceptClass = EAssertionFailed>
void Require(bool cond, const std::string& message)
{
    if (!cond)
        throw ExceptClass(message);
}

// The message is formatted only when cond fails: these checks guard every cell access of the
// tables. A format that does not fit its arguments is found when the program is built.
template <class ExceptClass = EAssertionFailed, class... Args>
void RequireFmt(bool cond, FormatFor<Args...> format, const Args&... args)
{
    if (!cond)
        throw ExceptClass(Format(format.Text(), args...));
}

template <class ExceptClass = EAssertionFailed>
void Prohibit(bool cond, const std::string& message)
{
    if (cond)
        throw ExceptClass(message);
}

template <class ExceptClass = EAssertionFailed, class... Args>
void ProhibitFmt(bool cond, FormatFor<Args...> format, const Args&... args)
{
    if (cond)
        throw ExceptClass(Format(format.Text(), args...));
}

namespace DaxConst {

long double Abs(long double x);
// x minus x truncated toward zero; keeps the sign of x.
long double Frac(long double x);
// Nearest integer, halves to the even neighbour. A value outside the 32-bit range (or not a
// number) raises ERangeError rather than wrapping silently.
std::int32_t Round(long double x);

int IfThen(bool cond, int a, int b);
int Max(int a, int b);
int Min(int a, int b);
bool InRange(int v, int lo, int hi);

// Folds values left to right; one value is returned without calling func. Needs a value.
template <class Func>
int Reduce(Func func, std::initializer_list<int> values)
{
    Require(values.size() > 0, "Reduce needs at least one value");
    auto it = values.begin();
    int result = *it;
    for (++it; it != values.end(); ++it)
        result = func(result, *it);
    return result;
}

int MinOf(std::initializer_list<int> values);

// Frees the objects from the last to the first, then empties the list.
template <class T>
void FreeObjects(std::vector<std::unique_ptr<T>>& list)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        it->reset();
    list.clear();
}

}  // namespace DaxConst

// The same integer helpers under the name the page-setup code uses.
namespace MiscMath {
using DaxConst::IfThen;
using DaxConst::Max;
using DaxConst::Min;
}  // namespace MiscMath
