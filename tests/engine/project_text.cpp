/*
 * Turns a UserCurveProject into the CRLF-ended lines of a project file, in a fixed order. Each
 * float goes through number, which uses std::to_chars in its shortest form, so the text reads back
 * as the same float. Optional lists are written as a count line followed by their rows, or as a
 * lone " 0" line when empty.
 */
#include "project_text.h"

#include <charconv>

namespace {

std::string number(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Joins the values with single blanks and ends with CRLF. An empty list gives a bare CRLF.
std::string line(std::initializer_list<std::string> values)
{
    std::string text;
    for (const std::string& value : values)
        text += (text.empty() ? "" : " ") + value;
    return text + "\r\n";
}

// An absent list is written as " 0" with a leading blank. A present one is written as its count
// line and then its rows.
std::string countedList(bool present, const std::string& rows, std::size_t count)
{
    if (!present)
        return " 0\r\n";
    return line({std::to_string(count)}) + rows;
}

}  // namespace

std::string UserCurveProject::text() const
{
    std::string text = title + "\r\n";
    text += line({std::to_string(increments), std::to_string(printSwitch), std::to_string(units)});
    text += "2 2 \r\n";
    text += line({std::to_string(tzCurves.size())});
    for (std::size_t i = 0; i < tzCurves.size(); ++i) {
        // Curves are numbered from 1 and followed by their depth and point count, then one (t, z)
        // line per point.
        text += line({std::to_string(i + 1), number(tzCurves[i].depth), std::to_string(tzCurves[i].points.size())});
        for (const auto& [t, z] : tzCurves[i].points)
            text += line({number(t), number(z)});
    }
    text += line({std::to_string(qwCurve.size())});
    for (const auto& [q, w] : qwCurve)
        text += line({number(q), number(w)});
    text += line({std::to_string(stiffness.size())});
    for (const auto& [ae, depth] : stiffness)
        text += line({number(ae), number(depth)});
    text += line({number(tolerance), number(length), number(head), number(diameter), number(tipArea)});

    std::string rows;
    for (float movement : tipMovements)
        rows += line({number(movement)});
    text += countedList(!tipMovements.empty(), rows, tipMovements.size());
    rows.clear();
    for (float load : headLoads)
        rows += line({number(load)});
    text += countedList(!headLoads.empty(), rows, headLoads.size());
    rows.clear();
    for (const auto& [depth, value] : settlement)
        rows += line({number(depth), number(value)});
    text += countedList(!settlement.empty(), rows, settlement.size());
    rows.clear();
    for (const auto& factor : tzFactors)
        rows += line({number(factor[0]), number(factor[1]), number(factor[2])});
    // Each factor list starts with a switch line, " 1" or " 0". The t-z factors then add a counted
    // list, while only the first Q-w pair is written, with no count.
    text += tzFactors.empty() ? " 0\r\n" : " 1\r\n" + countedList(true, rows, tzFactors.size());
    text += qwFactors.empty() ? " 0\r\n" : " 1\r\n" + line({number(qwFactors[0].first), number(qwFactors[0].second)});
    return text;
}

// Three points: the origin, tmax at zPeak, and tmax held out to a movement of 100.
UserTzCurve plateauCurve(float depth, float tmax, float zPeak)
{
    return {depth, {{0.0f, 0.0f}, {tmax, zPeak}, {tmax, 100.0f}}};
}
