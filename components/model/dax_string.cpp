/*
 * Implements the 1-based string helpers. PosOrEnd builds on PosOrDefault, which builds on PosFrom,
 * and PosFrom searches the tail that CopyFrom gives.
 */
#include "dax_string.h"

#include <cmath>

#include "dax_const.h"

namespace DaxString {

char CharAt(std::string_view s, int index)
{
    if (index < 1 || index > static_cast<int>(s.size()))
        return '\0';
    return s[index - 1];
}

std::string CopyFrom(std::string_view s, int index)
{
    // An index past the end gives an empty string, and an index below 1 counts as 1, so
    // CopyFrom("abc", 0) gives "abc".
    if (index > static_cast<int>(s.size()))
        return {};
    if (index < 1)
        index = 1;
    return std::string(s.substr(index - 1));
}

bool IsInt32Value(long double x)
{
    if (std::isnan(x))
        return false;
    return x >= -2147483648.0L && x <= 2147483647.0L && DaxConst::Frac(x) == 0;
}

int PosFrom(std::string_view sub, std::string_view s, int index)
{
    const std::string tail = CopyFrom(s, index);
    if (sub.empty())
        return 0;
    const std::size_t found = tail.find(sub);
    // The position counts from the start of the tail, not of s: PosFrom("b", "abcb", 3) searches
    // "cb" and gives 2.
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

int PosOrDefault(std::string_view sub, std::string_view s, int defaultValue)
{
    const int found = PosFrom(sub, s, 1);
    return found == 0 ? defaultValue : found;
}

int PosOrEnd(std::string_view sub, std::string_view s)
{
    return PosOrDefault(sub, s, static_cast<int>(s.size()) + 1);
}

std::string ReplaceAll(std::string_view s, std::string_view oldText, std::string_view newText)
{
    // An empty oldText would match at each position without advancing, so the loop would never
    // end.
    if (oldText.empty())
        return std::string(s);
    std::string result;
    result.reserve(s.size());
    std::size_t from = 0;
    for (std::size_t found = s.find(oldText); found != std::string_view::npos; found = s.find(oldText, from)) {
        result.append(s, from, found - from);
        result += newText;
        // The search resumes after the whole match, so overlapping matches are not counted: "aaa"
        // with "aa" replaced by "x" gives "xa".
        from = found + oldText.size();
    }
    result.append(s, from);
    return result;
}

}  // namespace DaxString
