#pragma once
// The fills of soil-layer bands by pattern code: black hatches for codes 1 to 6 and black-on-white
// bitmaps for 7 to 12 (dots, dashes, bricks, bricks with strokes, dots with pebbles, pebbles),
// in a screen size and in a larger size for the printed page. Other codes have no fill.

#include <QBrush>

QBrush SoilLayerBrush(int pattern, bool printing);
