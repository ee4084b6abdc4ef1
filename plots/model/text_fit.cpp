#include "text_fit.h"

#include <algorithm>

int LegibleFontHeight(int pixelsPerInch)
{
    return std::max(1, 6 * pixelsPerInch / 72);
}

int FittedFontHeight(int fontHeight, int smallest, int room, const std::function<int(int fontHeight)>& widthAt)
{
    const int lowest = std::max(1, std::min(smallest, fontHeight));
    const int width = widthAt(fontHeight);
    if (width <= room || fontHeight <= lowest)
        return fontHeight;
    // Text widths grow about in proportion to the type: start there and step to what the face
    // really measures, which hinting makes a little wider or narrower.
    int height = std::clamp(static_cast<int>(static_cast<long long>(fontHeight) * std::max(room, 0) / width), lowest,
                            fontHeight - 1);
    while (height > lowest && widthAt(height) > room)
        --height;
    while (height + 1 < fontHeight && widthAt(height + 1) <= room)
        ++height;
    return height;
}

int CentredRoom(int centre, int first, int end)
{
    return 2 * std::max(0, std::min(centre - first, end - centre));
}

int KeptWithin(int start, int length, int first, int end)
{
    return std::max(first, std::min(start, end - length));
}
