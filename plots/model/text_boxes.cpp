/*
 * Keeps text boxes apart by comparing their edges along whichever axis a search runs, with First
 * and End reading a box's near and far edge so that each search serves both axes. FreeSpan trims a
 * span around a centre by each placed box that crosses a band. ClearPlace moves a box forward and
 * back with ShiftClear and keeps the shorter move that stays within bounds. Boxes touching edge to
 * edge count as meeting, so every result leaves a pixel between texts.
 */
#include "text_boxes.h"

#include <algorithm>
#include <cstdlib>


namespace {

int First(const TPixelRect& box, TAxis axis)
{
    return axis == TAxis::X ? box.Left : box.Top;
}

int End(const TPixelRect& box, TAxis axis)
{
    return axis == TAxis::X ? box.Right : box.Bottom;
}

TAxis Across(TAxis axis)
{
    return axis == TAxis::X ? TAxis::Y : TAxis::X;
}

TPixelRect Shifted(TPixelRect box, TAxis axis, int shift)
{
    if (axis == TAxis::X) {
        box.Left += shift;
        box.Right += shift;
    } else {
        box.Top += shift;
        box.Bottom += shift;
    }
    return box;
}

bool Inside(const TPixelRect& box, const TPixelRect& within)
{
    return box.Left >= within.Left && box.Top >= within.Top && box.Right <= within.Right &&
           box.Bottom <= within.Bottom;
}

// The shift in direction (+1 or -1) that moves box clear of every box of placed, each met box
// pushing it on past its far edge until none is met; nothing when that takes more than maxShift.
std::optional<int> ShiftClear(const TPixelRect& box, const std::vector<TPixelRect>& placed, TAxis axis, int direction,
                              int maxShift)
{
    int shift = 0;
    // The scan starts over after every push, since the new position may meet a box already passed.
    // Going forward with a box at 0..10 and another at 5..20, the shift is 20 + 1 - 0 = 21, which
    // puts the box at 21..31.
    for (bool moved = true; moved;) {
        moved = false;
        const TPixelRect at = Shifted(box, axis, shift);
        for (const TPixelRect& other : placed) {
            if (!TextBoxesMeet(at, other))
                continue;
            // A pixel of paper beyond the other box's far edge.
            const int needed = direction > 0 ? End(other, axis) + 1 - First(at, axis)
                                             : End(at, axis) + 1 - First(other, axis);
            shift += direction * needed;
            // The shift is compared as a distance, so the limit holds the same way in either
            // direction.
            if (shift * direction > maxShift)
                return std::nullopt;
            moved = true;
            break;
        }
    }
    return shift;
}

}  // namespace

bool TextBoxesMeet(const TPixelRect& a, const TPixelRect& b)
{
    return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

TSpan FreeSpan(TAxis axis, int centre, int first, int end, const TPixelRect& band,
               const std::vector<TPixelRect>& placed)
{
    const TAxis across = Across(axis);
    TSpan span{first, end};
    for (const TPixelRect& box : placed) {
        // Boxes wholly before or after the band, across the axis, never narrow the span.
        if (End(box, across) < First(band, across) || End(band, across) < First(box, across))
            continue;
        // With centre 50, a box ending at 40 raises First to 41, and one starting at 60 lowers End
        // to 59. One spanning 50 ends the search with an empty span.
        if (End(box, axis) <= centre)
            span.First = std::max(span.First, End(box, axis) + 1);
        else if (First(box, axis) > centre)
            span.End = std::min(span.End, First(box, axis) - 1);
        else
            return {centre, centre};
    }
    return span;
}

std::optional<TPixelRect> ClearPlace(const TPixelRect& wanted, const std::vector<TPixelRect>& placed, TAxis axis,
                                     int maxShift, const TPixelRect& within)
{
    // A box that meets nothing is returned as wanted, without testing it against within.
    if (std::none_of(placed.begin(), placed.end(), [&](const TPixelRect& box) { return TextBoxesMeet(wanted, box); }))
        return wanted;
    std::optional<TPixelRect> best;
    int bestShift = 0;
    for (const int direction : {+1, -1}) {
        const std::optional<int> shift = ShiftClear(wanted, placed, axis, direction, maxShift);
        if (!shift)
            continue;
        const TPixelRect box = Shifted(wanted, axis, *shift);
        if (!Inside(box, within))
            continue;
        // The forward shift is tried first, and a backward one replaces it only when strictly
        // shorter, so ties go forward.
        if (!best || std::abs(*shift) < std::abs(bestShift)) {
            best = box;
            bestShift = *shift;
        }
    }
    return best;
}
