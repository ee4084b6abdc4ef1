/*
 * Draws each toolbar picture with QPainter onto a transparent image. ToolbarIconPicture scales the
 * painter, so every drawing step works on a 24-unit grid at any pixel size. Draw builds each icon
 * from shared shapes: a page, axes, ground, a pile, layers, curves, arrows and a cross.
 * ToolbarIconImage bundles 24- and 48-pixel renderings into one QIcon.
 */
#include "toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every picture is drawn on a grid of 24 units.
constexpr int Grid = 24;

const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);
const QColor Steel(150, 155, 165);
const QColor Clay(176, 124, 78);
const QColor Sand(226, 196, 120);
const QColor Rock(160, 160, 150);
const QColor CurveBlue(30, 90, 200);
const QColor CurveRed(200, 40, 40);
const QColor CurveGreen(30, 140, 60);
const QColor Folder(236, 184, 60);

// Widths are in grid units and scale with the picture: 1.2 units is 2.4 pixels at size 48. Round
// caps and joins round off line ends and corners.
QPen Pen(const QColor& color, qreal width = 1.2)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Page(QPainter& p)
{
    QPainterPath page;
    // A 15 by 20 sheet whose top-right corner is cut between (15,2) and (20,7).
    page.moveTo(5, 2);
    page.lineTo(15, 2);
    page.lineTo(20, 7);
    page.lineTo(20, 22);
    page.lineTo(5, 22);
    page.closeSubpath();
    p.setPen(Pen(Ink));
    p.setBrush(Paper);
    p.drawPath(page);
    // The brush is cleared so the folded flap drawn next stays open.
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{15, 2}, {15, 7}, {20, 7}}));
}

void TextLines(QPainter& p, int first, int last)
{
    p.setPen(Pen(Steel, 1.4));
    // Lines fall every 3 units from first up to last. For 9 to 19 that gives 9, 12, 15 and 18.
    for (int y = first; y <= last; y += 3)
        p.drawLine(QLineF(8, y, 17, y));
}

// Axes of a small graph: x along the bottom (or the top when xOnTop), y along the left.
void Axes(QPainter& p, bool xOnTop = false)
{
    p.setPen(Pen(Ink));
    p.setBrush(Paper);
    p.drawRect(QRectF(3, 3, 18, 18));
    p.setPen(Pen(Steel, 0.6));
    // With k = 1 and 2, grid lines fall at 9 and 15, splitting the 18-unit square into thirds.
    for (int k = 1; k < 3; ++k) {
        p.drawLine(QLineF(3 + 6 * k, 3, 3 + 6 * k, 21));
        p.drawLine(QLineF(3, 3 + 6 * k, 21, 3 + 6 * k));
    }
    p.setPen(Pen(Ink, 1.6));
    p.drawLine(QLineF(3, 3, 3, 21));
    const qreal y = xOnTop ? 3 : 21;
    p.drawLine(QLineF(3, y, 21, y));
}

void Curve(QPainter& p, const QColor& color, std::initializer_list<QPointF> points, qreal width = 1.6)
{
    p.setPen(Pen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
    p.setPen(Pen(color, 1.8));
    p.drawLine(from, to);
    // A downward arrow gets dir = -1, which puts the head's base above the tip. From (12,15) to
    // (12,22), the base lies at y = 18.5 and is 6 units wide.
    const qreal dir = to.y() > from.y() ? -1 : 1;
    p.setBrush(color);
    p.drawPolygon(QPolygonF({to, {to.x() - 3, to.y() + 3.5 * dir}, {to.x() + 3, to.y() + 3.5 * dir}}));
}

void Ground(QPainter& p, qreal top)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Sand);
    // The fill runs from top down to y = 23 across x = 1 to 23, and the edge line is drawn over
    // it.
    p.drawRect(QRectF(1, top, 22, 23 - top));
    p.setPen(Pen(Clay, 1.4));
    p.drawLine(QLineF(1, top, 23, top));
}

void Pile(QPainter& p, qreal top, qreal bottom)
{
    p.setPen(Pen(Ink));
    p.setBrush(Steel);
    // The pile is 5 units wide, centred on x = 12.
    p.drawRect(QRectF(9.5, top, 5, bottom - top));
}

void Layers(QPainter& p, qreal left, qreal right)
{
    p.setPen(Qt::NoPen);
    const QColor colors[] = {Sand, Clay, Rock};
    for (int k = 0; k < 3; ++k) {
        p.setBrush(colors[k]);
        // The bands run 3–9.5, 9.5–16 and 16–22.5, and the outline's height of 19.5 covers all
        // three.
        p.drawRect(QRectF(left, 3 + 6.5 * k, right - left, 6.5));
    }
    p.setPen(Pen(Ink, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left, 3, right - left, 19.5));
}

void Cross(QPainter& p)
{
    p.setPen(Pen(CurveRed, 2.0));
    // The two diagonals of a 6-unit square in the lower right, drawn over the curve.
    p.drawLine(QLineF(14, 13, 20, 19));
    p.drawLine(QLineF(20, 13, 14, 19));
}

void TzCurve(QPainter& p, const QColor& color)
{
    // Both curve shapes start at the axes' corner (3,21) and level off at y = 7.
    Curve(p, color, {{3, 21}, {6, 12}, {9, 8}, {13, 7}, {21, 7}});
}

void QwCurveLine(QPainter& p, const QColor& color)
{
    Curve(p, color, {{3, 21}, {7, 14}, {12, 10}, {17, 8}, {21, 7}});
}

void Draw(QPainter& p, ToolbarIcon icon)
{
    switch (icon) {
    case ToolbarIcon::NewFile:
        Page(p);
        p.setPen(Pen(CurveGreen, 2.0));
        p.drawLine(QLineF(8, 15, 14, 15));
        p.drawLine(QLineF(11, 12, 11, 18));
        break;
    case ToolbarIcon::OpenFile: {
        p.setPen(Pen(Ink));
        p.setBrush(Folder.darker(115));
        p.drawPolygon(QPolygonF({{2, 6}, {8, 6}, {10, 8}, {19, 8}, {19, 19}, {2, 19}}));
        p.setBrush(Folder);
        p.drawPolygon(QPolygonF({{5, 11}, {22, 11}, {19, 19}, {2, 19}}));
        break;
    }
    case ToolbarIcon::SaveFile:
        p.setPen(Pen(Ink));
        p.setBrush(CurveBlue);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 1.5, 1.5);
        p.setBrush(Paper);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(Steel);
        p.drawRect(QRectF(6, 13, 12, 8));
        break;
    case ToolbarIcon::Title:
        Page(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawRect(QRectF(7.5, 8, 10, 2.5));
        // The stem is centred at x = 12.5, like the bar from 7.5 to 17.5.
        p.drawRect(QRectF(11.25, 8, 2.5, 11));
        break;
    case ToolbarIcon::PileProperties:
        Ground(p, 7);
        Pile(p, 2, 21);
        p.setPen(Pen(CurveBlue, 1.2));
        // A blue dimension line with end bars at 2 and 21, spanning the pile's full length.
        p.drawLine(QLineF(19, 2, 19, 21));
        p.drawLine(QLineF(17, 2, 21, 2));
        p.drawLine(QLineF(17, 21, 21, 21));
        break;
    case ToolbarIcon::SoilLayers:
        Layers(p, 2, 22);
        break;
    case ToolbarIcon::TzCurves:
        Axes(p);
        TzCurve(p, CurveBlue);
        break;
    case ToolbarIcon::QwCurve:
        Axes(p);
        QwCurveLine(p, CurveRed);
        break;
    case ToolbarIcon::TipMovements:
        Ground(p, 5);
        Pile(p, 1, 14);
        // The arrow starts just below the pile's foot at 14.
        Arrow(p, {12, 15}, {12, 22}, CurveRed);
        break;
    case ToolbarIcon::HeadLoads:
        Ground(p, 11);
        Pile(p, 9, 23);
        // The arrow ends just above the pile's head at 9.
        Arrow(p, {12, 1}, {12, 8}, CurveRed);
        break;
    case ToolbarIcon::Settlement:
        Ground(p, 4);
        Pile(p, 1, 23);
        Arrow(p, {4.5, 7}, {4.5, 15}, CurveBlue);
        Arrow(p, {19.5, 7}, {19.5, 15}, CurveBlue);
        break;
    case ToolbarIcon::TzFactors:
        Axes(p);
        TzCurve(p, CurveBlue);
        Cross(p);
        break;
    case ToolbarIcon::QwFactors:
        Axes(p);
        QwCurveLine(p, CurveBlue);
        Cross(p);
        break;
    case ToolbarIcon::Run:
        p.setPen(Pen(CurveGreen.darker(130)));
        p.setBrush(CurveGreen);
        p.drawPolygon(QPolygonF({{6, 3}, {21, 12}, {6, 21}}));
        break;
    case ToolbarIcon::OutputText:
        Page(p);
        TextLines(p, 9, 19);
        break;
    case ToolbarIcon::SoilProfile:
        Layers(p, 2, 22);
        Pile(p, 1, 18);
        break;
    case ToolbarIcon::LoadPlot:
        Axes(p, true);
        Curve(p, CurveBlue, {{21, 3}, {17, 12}, {14, 21}});
        Curve(p, CurveRed, {{13, 3}, {10, 12}, {8, 21}});
        break;
    case ToolbarIcon::DisplacementPlot:
        Axes(p, true);
        Curve(p, CurveBlue, {{19, 3}, {17, 12}, {16, 21}});
        Curve(p, CurveRed, {{11, 3}, {9, 12}, {8, 21}});
        break;
    case ToolbarIcon::SettlementPlot:
        Axes(p, true);
        Curve(p, CurveBlue, {{17, 3}, {15, 12}, {14, 21}});
        // A plain QPen here, so the dashes keep the default square caps.
        p.setPen(QPen(CurveGreen, 1.6, Qt::DashLine));
        p.drawLine(QLineF(9, 3, 4, 21));
        break;
    case ToolbarIcon::AxialPlot:
        Axes(p, true);
        Curve(p, CurveRed, {{3, 3}, {10, 5}, {15, 9}, {18, 15}, {19, 21}});
        break;
    case ToolbarIcon::TzPlot:
        Axes(p);
        Curve(p, CurveBlue, {{3, 21}, {6, 14}, {9, 11}, {21, 11}});
        Curve(p, CurveRed, {{3, 21}, {7, 9}, {11, 6}, {21, 6}});
        break;
    case ToolbarIcon::QwPlot:
        Axes(p);
        QwCurveLine(p, CurveGreen);
        break;
    }
}

}  // namespace

QImage ToolbarIconPicture(ToolbarIcon icon, int size)
{
    // Filling with transparent leaves every part the drawing misses see-through.
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 48 the factor is 2, so the grid point (12,22) lands on pixel (24,44).
    painter.scale(static_cast<qreal>(size) / Grid, static_cast<qreal>(size) / Grid);
    Draw(painter, icon);
    return picture;
}

QIcon ToolbarIconImage(ToolbarIcon icon)
{
    QIcon result;
    // Each size is painted at its own resolution, not scaled from one pixmap.
    for (const int size : {24, 48})
        result.addPixmap(QPixmap::fromImage(ToolbarIconPicture(icon, size)));
    return result;
}
