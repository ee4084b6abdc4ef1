/*
 * Keeps a dragged legend list inside the client area, axis by axis.
 */
#include "legend_drag.h"

#include <algorithm>

namespace {

int Follow(int pointer, int grab, int legendSize, int clientSize)
{
    // The clamp to 0 comes last, so a list larger than the client area stands at 0.
    return std::max(std::min(pointer - grab, clientSize - legendSize), 0);
}

}  // namespace

TPixelPoint DraggedLegendPosition(TPixelPoint pointer, TPixelPoint grab, TPixelPoint legendSize,
                                  TPixelPoint clientSize)
{
    return {Follow(pointer.x, grab.x, legendSize.x, clientSize.x),
            Follow(pointer.y, grab.y, legendSize.y, clientSize.y)};
}
