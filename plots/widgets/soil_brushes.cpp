#include "soil_brushes.h"

#include <QImage>
#include <QPainter>

#include <array>

namespace {

// A tile of a brush bitmap: its size on screen and printed, and how its motif is drawn, in black
// on white, in the screen tile's coordinates.
struct Motif {
    int width;
    int height;
    int printWidth;
    int printHeight;
    void (*draw)(QPainter& painter);
};

// A staggered grid of small square dots.
void Dots(QPainter& painter)
{
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            painter.fillRect(column * 10 + (row % 2) * 5, row * 10, 2, 2, Qt::black);
}

// Staggered short horizontal dashes.
void Dashes(QPainter& painter)
{
    for (int row = 0; row < 6; ++row)
        painter.fillRect((row % 2) * 15 + 4, row * 7 + 3, 7, 1, Qt::black);
}

// Courses of bricks 14 high and 30 long, every other course shifted by half a brick.
void Bricks(QPainter& painter)
{
    for (int course = 0; course < 3; ++course) {
        const int top = course * 14;
        const int joint = (course % 2) * 15;
        painter.drawLine(0, top, 29, top);
        painter.drawLine(joint, top, joint, top + 13);
    }
}

// Bricks with a diagonal stroke in each.
void StrokedBricks(QPainter& painter)
{
    Bricks(painter);
    for (int course = 0; course < 3; ++course) {
        const int left = (course % 2) * 15 + 4;
        const int top = course * 14 + 3;
        painter.drawLine(left, top + 7, left + 7, top);
    }
}

// Pebbles: small rounded outlines scattered over the tile.
void Pebbles(QPainter& painter)
{
    static constexpr std::array<std::array<int, 4>, 9> Outlines{{
        {6, 8, 12, 8}, {34, 4, 10, 7}, {58, 14, 14, 9}, {18, 30, 9, 7}, {44, 36, 13, 10},
        {66, 44, 9, 8}, {8, 56, 14, 9}, {36, 62, 10, 8}, {58, 68, 12, 7},
    }};
    for (const auto& pebble : Outlines)
        painter.drawEllipse(pebble[0], pebble[1], pebble[2], pebble[3]);
}

// Small dots between the pebbles.
void DotsAndPebbles(QPainter& painter)
{
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            painter.fillRect(column * 10 + 3 + (row % 2) * 5, row * 10 + 5, 1, 1, Qt::black);
    Pebbles(painter);
}

// Codes 7 to 12 in order.
const std::array<Motif, 6> Motifs{{
    {80, 80, 96, 96, Dots},
    {30, 42, 96, 69, Dashes},
    {30, 42, 96, 69, Bricks},
    {30, 42, 96, 69, StrokedBricks},
    {80, 80, 96, 192, DotsAndPebbles},
    {80, 80, 96, 192, Pebbles},
}};

// The printed tiles stretch the screen motif to their own size, so that they still repeat
// without a seam.
QImage MotifImage(const Motif& motif, bool printing)
{
    const int width = printing ? motif.printWidth : motif.width;
    const int height = printing ? motif.printHeight : motif.height;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(static_cast<double>(width) / motif.width, static_cast<double>(height) / motif.height);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    motif.draw(painter);
    return image;
}

}  // namespace

QBrush SoilLayerBrush(int pattern, bool printing)
{
    switch (pattern) {
    case 1: return QBrush(Qt::black, Qt::BDiagPattern);
    case 2: return QBrush(Qt::black, Qt::FDiagPattern);
    case 3: return QBrush(Qt::black, Qt::CrossPattern);
    case 4: return QBrush(Qt::black, Qt::DiagCrossPattern);
    case 5: return QBrush(Qt::black, Qt::HorPattern);
    case 6: return QBrush(Qt::black, Qt::VerPattern);
    default: break;
    }
    if (pattern < 7 || pattern > 12)
        return QBrush(Qt::NoBrush);
    // Made on first use, then kept: screen and printing tile of each motif.
    static std::array<QImage, 12> tiles;
    const auto motif = static_cast<std::size_t>(pattern - 7);
    QImage& tile = tiles[motif * 2 + (printing ? 1 : 0)];
    if (tile.isNull())
        tile = MotifImage(Motifs[motif], printing);
    return QBrush(tile);
}
