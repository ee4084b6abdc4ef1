/*
 * Builds the list TIPMV[1..NTIPMV] that the solution works through. It either sorts the user's
 * movements ascending or fills the list from built-in inch tables chosen by the signs of the head
 * loads.
 */
#include "tip_movements.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int DefaultCount = 9;
constexpr float CompressionDefaults[DefaultCount] = {0.0001f, 0.001f, 0.01f, 0.03f, 0.07f, 0.1f, 0.2f, 0.5f, 5.0f};
constexpr float UpliftDefaults[DefaultCount] = {-5.0f, -0.5f, -0.2f, -0.1f, -0.07f, -0.03f, -0.01f, -0.001f, -0.0001f};
constexpr float MetresPerInch = 0.0254f;

// Pre-increment keeps the list 1-based and appends after any entries already counted.
void append(EngineState& s, const float (&movements)[DefaultCount])
{
    for (float movement : movements)
        s.TIPMV[++s.NTIPMV] = s.IUNIT == 2 ? movement * MetresPerInch : movement;
}

}  // namespace

void SortTipMovements(EngineState& s)
{
    // Selection of the smallest remaining value into each position; the list is short.
    for (int position = 1; position < s.NTIPMV; ++position) {
        int smallest = position;
        for (int other = position + 1; other <= s.NTIPMV; ++other)
            if (s.TIPMV[other] < s.TIPMV[smallest])
                smallest = other;
        std::swap(s.TIPMV[position], s.TIPMV[smallest]);
    }
}

void SupplyDefaultTipMovements(EngineState& s)
{
    bool anyCompression = false;
    bool anyUplift = false;
    for (int load = 1; load <= s.NLOAD; ++load) {
        anyCompression = anyCompression || s.HEADLOAD[load] > 0.0f;
        anyUplift = anyUplift || s.HEADLOAD[load] < 0.0f;
    }
    s.NTIPMV = 0;
    if (anyUplift)
        append(s, UpliftDefaults);
    // No loads, or only zero loads, still give the compression list. Mixed signs give 18
    // movements, uplift first, already ascending from -5 to 5.
    if (anyCompression || !anyUplift)
        append(s, CompressionDefaults);
}

}  // namespace engine
