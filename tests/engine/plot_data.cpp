/*
 * Reads plot-data text as one stream of whitespace-separated numbers in a fixed order: the t-z
 * curves, the Q-w points, the three counts, then tipMovements × increments element rows, one
 * summary row per tip movement, and finally head-load rows until the text runs out.
 */
#include "plot_data.h"

#include <sstream>
#include <stdexcept>

namespace {

template <typename T>
T next(std::istringstream& in)
{
    T value{};
    // Any failed extraction throws, whether the text has ended or the next word is not a number,
    // so a block cut short never yields a partly filled PlotData.
    if (!(in >> value))
        throw std::runtime_error("plot data ends early or holds a word that is not a number");
    return value;
}

}  // namespace

PlotData parsePlotData(const std::string& text)
{
    std::istringstream in(text);
    PlotData data;
    const int curves = next<int>(in);
    for (int i = 0; i < curves; ++i) {
        PlotData::Curve curve;
        curve.number = next<int>(in);
        const int points = next<int>(in);
        curve.depth = next<float>(in);
        for (int j = 0; j < points; ++j) {
            // t is read in its own statement before z because the order in which function
            // arguments are evaluated is unspecified; reading both inside emplace_back could swap
            // the pair.
            const float t = next<float>(in);
            curve.points.emplace_back(t, next<float>(in));
        }
        data.curves.push_back(curve);
    }
    const int tipPoints = next<int>(in);
    for (int i = 0; i < tipPoints; ++i) {
        const float q = next<float>(in);
        data.tipCurve.emplace_back(q, next<float>(in));
    }
    data.tipMovements = next<int>(in);
    data.increments = next<int>(in);
    data.unitSystem = next<int>(in);
    // When either count is zero, this loop reads nothing and elementRows stays empty.
    for (int i = 0; i < data.tipMovements * data.increments; ++i) {
        const float depth = next<float>(in);
        const float load = next<float>(in);
        data.elementRows.push_back({depth, load, next<float>(in)});
    }
    // Each field is read into a named local first, in file order, for the same argument-order
    // reason as the curve points.
    auto row = [&] {
        const float headLoad = next<float>(in);
        const float headMovement = next<float>(in);
        const float tipMovement = next<float>(in);
        return PlotData::SummaryRow{headLoad, headMovement, tipMovement, next<float>(in)};
    };
    for (int i = 0; i < data.tipMovements; ++i)
        data.summary.push_back(row());
    // Trailing whitespace is skipped first so that a final line break does not look like another
    // row; anything left over must make up whole four-number rows, or next throws.
    while (in >> std::ws, !in.eof())
        data.headLoadRows.push_back(row());
    return data;
}
