#pragma once
// The texts of a picture kept apart. Each text drawn is remembered as the box of its ink; a text
// drawn after it is given only room that no earlier box takes, with a pixel of paper between
// them, so that no text is drawn over another.

#include <optional>
#include <vector>

#include "plot_geometry.h"

enum class TAxis { X, Y };

// Whether two boxes (Right and Bottom exclusive) overlap or leave no pixel of paper between them.
bool TextBoxesMeet(const TPixelRect& a, const TPixelRect& b);

// A span of pixels along one axis, First .. End - 1.
struct TSpan {
    int First = 0;
    int End = 0;
};

// The part of first .. end - 1 along axis, about centre, that a text covering band across the
// axis (the rows of a line of text, the columns of a text read upward) may take: every box of
// placed that crosses the band ends the span on its own side of centre, with a pixel of paper to
// spare. Empty where such a box covers the centre itself.
TSpan FreeSpan(TAxis axis, int centre, int first, int end, const TPixelRect& band,
               const std::vector<TPixelRect>& placed);

// Where a text whose ink box is wanted goes when it must not meet any box of placed: where it
// wants to be when it meets none; else moved along axis, forward or back, by the smaller shift
// that clears every box and keeps it inside within, at most maxShift pixels; nothing when no
// such shift exists.
std::optional<TPixelRect> ClearPlace(const TPixelRect& wanted, const std::vector<TPixelRect>& placed, TAxis axis,
                                     int maxShift, const TPixelRect& within);
