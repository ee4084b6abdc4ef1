#pragma once
// The rectangles and ranges of one drawing pass of a plot: device pixels for the areas, the
// program's extended reals for the logical ranges of the graphs.

struct TPixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPixelPoint&, const TPixelPoint&) = default;
};

// Device pixels, y growing downward. A rectangle may come out empty or inverted when the surface
// is too small for its margins; everything that reads one allows for that.
struct TPixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TPixelRect&, const TPixelRect&) = default;
};

// The logical ranges of one graph: x from Left to Right, y from Top to Bottom. Top is the smaller
// y value, except for a plot whose y range is reversed, where Top is the larger one.
struct TFloatRect {
    long double Left = 0;
    long double Right = 0;
    long double Top = 0;
    long double Bottom = 0;
    friend bool operator==(const TFloatRect&, const TFloatRect&) = default;
};

// The layout of one drawing pass: on screen, on a printed page or into a bitmap.
struct TDrawArea {
    TPixelRect Bounds;      // what the picture may use: client area, page inside margins, bitmap
    TPixelRect GraphArea;   // the plotting rectangle; with three graphs, the span they share
    TPixelRect GraphArea1;  // the three plotting rectangles of the three-graph layout
    TPixelRect GraphArea2;
    TPixelRect GraphArea3;
    TPixelRect LayersArea;  // the soil-layer strip right of the graph
    TPixelPoint PixelsPerInch{96, 96};  // for every distance given in inches
    int TextHeight = 0;        // h, the height of the text the layout makes room for
    bool MessedUp = false;     // drawing into a bitmap that is to be saved
    bool PrintLegend = false;  // printing or saving: the legend is drawn into the picture
};
