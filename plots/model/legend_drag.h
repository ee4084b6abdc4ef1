#pragma once
// Dragging the legend list over its plot window: the list follows the pointer from the point where
// it was grabbed and never leaves the window's client area.

#include "plot_geometry.h"

// The list's new top left corner. pointer: the pointer in client coordinates; grab: where the list
// was grabbed, in list coordinates. A list wider (higher) than the client area stands at its left
// (top) edge.
TPixelPoint DraggedLegendPosition(TPixelPoint pointer, TPixelPoint grab, TPixelPoint legendSize,
                                  TPixelPoint clientSize);
