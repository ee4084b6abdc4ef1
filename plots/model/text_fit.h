#pragma once
// Text that must lie whole in a picture: set smaller when it is too wide for its room, moved in
// from the edge it would cross. Sizes are font pixel heights on the surface drawn on.

#include <functional>

// The smallest type a picture's text may be set in and still be read: 6 points on a surface of
// the given resolution.
int LegibleFontHeight(int pixelsPerInch);

// The largest font height, fontHeight at most, at which text measuring widthAt(height) pixels is
// no wider than room: fontHeight itself when the text fits. Never below smallest (nor below 1
// pixel): a text still too wide there is for the caller to shorten, since smaller type could no
// longer be read.
int FittedFontHeight(int fontHeight, int smallest, int room, const std::function<int(int fontHeight)>& widthAt);

// The room of a text centred on centre that must stay within first .. end - 1.
int CentredRoom(int centre, int first, int end);

// The start of a run of length that begins at start, moved back as far as needed to end by end,
// but never before first: where the run is longer than first .. end, its start wins.
int KeptWithin(int start, int length, int first, int end);
