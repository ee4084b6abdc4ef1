/*
 * Turns the session's answers into the data file's text, one fixed-column line at a time, each
 * built with Line and ended in CR LF by add. The lines follow the file layout, not the order of
 * the questions: title, control values, curve source, then either the entered curves or the soil
 * block, then the pile line and the tip movements. Integers take five columns, and reals are
 * written in exponent form in the widths of wide and narrow.
 */
#include "data_file_text.h"

#include "line_format.h"
#include "utf8_prefix.h"

namespace engine {

namespace {

constexpr int TitleWidth = 72;

void add(std::string& text, const Line& line)
{
    text += line.str();
    text += "\r\n";
}

// Reals of the curve, pile and tip-movement lines.
Line& wide(Line& line, float value) { return line.exponent(value, 15, 8); }

// Reals of the soil rows, each followed by a blank, the last one of a line too.
Line& narrow(Line& line, float value) { return line.exponent(value, 10, 3).text(" "); }

void addAeRows(std::string& text, const ConsoleData& data)
{
    add(text, Line().integer(static_cast<long long>(data.aeRows.size()), 5));
    for (const ConsoleData::AeRow& row : data.aeRows) {
        Line line;
        // The inner call writes the AE and the outer one the depth, so each line holds AE first
        // and depth second, the reverse of the order in which the question asks for them.
        wide(wide(line, row.ae), row.depth);
        add(text, line);
    }
}

void addEnteredCurves(std::string& text, const ConsoleData& data)
{
    add(text, Line().integer(static_cast<long long>(data.curves.size()), 5));
    int number = 0;
    for (const ConsoleData::UserCurve& curve : data.curves) {
        Line heading;
        heading.integer(++number, 5);
        // The curve heading holds the curve's number, depth and point count; its point lines
        // follow it directly.
        wide(heading, curve.depth).integer(static_cast<long long>(curve.points.size()), 5);
        add(text, heading);
        for (const ConsoleData::CurvePoint& point : curve.points) {
            Line line;
            wide(wide(line, point.loadTransfer), point.movement);
            add(text, line);
        }
    }
    // For entered curves the AE rows come between the t-z curves and the tip curve.
    addAeRows(text, data);
    add(text, Line().integer(static_cast<long long>(data.tipCurve.size()), 5));
    for (const ConsoleData::TipPoint& point : data.tipCurve) {
        Line line;
        wide(wide(line, point.load), point.movement);
        add(text, line);
    }
}

void addGeneratedCurves(std::string& text, const ConsoleData& data)
{
    add(text, Line()
                  .integer(static_cast<long long>(data.layers.size()), 5)
                  .integer(static_cast<long long>(data.unitWeightRows.size()), 5)
                  .integer(static_cast<long long>(data.strengthRows.size()), 5));
    // Layers store only their bottoms, so each line takes its top from the previous bottom:
    // bottoms 5 and 12 are written as 0 to 5 and 5 to 12.
    float top = 0.0f;
    int number = 0;
    for (const ConsoleData::Layer& layer : data.layers) {
        Line line;
        line.integer(++number, 5).blanks(1).integer(layer.soilCode, 4).blanks(1);
        line.exponent(top, 10, 3).blanks(1).exponent(layer.bottom, 10, 3);
        add(text, line);
        top = layer.bottom;
    }
    // Unit weight rows are written before strength rows, in the order of the counts line, although
    // the strength rows are asked first.
    for (const ConsoleData::UnitWeightRow& row : data.unitWeightRows) {
        Line line;
        narrow(narrow(line, row.depth), row.unitWeight);
        add(text, line);
    }
    for (const ConsoleData::StrengthRow& row : data.strengthRows) {
        Line line;
        for (float value : {row.depth, row.strength, row.frictionAngle, row.e50, row.unitSide, row.unitTip})
            narrow(line, value);
        add(text, line);
    }
    addAeRows(text, data);
}

}  // namespace

std::string DataFileText(const ConsoleData& data)
{
    std::string text;
    add(text, Line().paddedText(Utf8Prefix(data.title, TitleWidth), TitleWidth));
    add(text, Line().integer(data.increments, 5).integer(data.printSwitch, 5).integer(data.unitSystem, 5));
    add(text, Line().integer(data.curveSource, 5));
    // Any curve source other than 1 is written as the generated-curve block.
    if (data.curveSource == 1)
        addEnteredCurves(text, data);
    else
        addGeneratedCurves(text, data);

    Line pile;
    // The tolerance leads the pile line, although it is asked last.
    for (float value : {data.tolerance, data.pileLength, data.outerDiameter, data.tipArea})
        wide(pile, value);
    add(text, pile);

    add(text, Line().integer(static_cast<long long>(data.tipMovements.size()), 5));
    for (float movement : data.tipMovements) {
        Line line;
        add(text, wide(line, movement));
    }
    return text;
}

}  // namespace engine
