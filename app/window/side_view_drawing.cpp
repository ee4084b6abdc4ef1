/*
 * Paints the elevation view in two forms. DrawSideView maps layer bounds and pile corners through
 * the geometry's world-to-screen mapping onto the client area. DrawSideViewPage draws a page whose
 * lines, labels and pile rectangles already hold pixel positions. Local helpers give the hatch
 * brush per soil class, text placed by its top, and the ground line with its ticks.
 */
#include "side_view_drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPolygon>

#include "format_settings.h"
#include "side_view_geometry.h"
#include "side_view_page.h"

namespace {

// Sand: vertical silver lines; clay: olive lines falling from left to right ("\").
QBrush HatchOf(int soilType)
{
    if (SoilClassOf(soilType) == TSoilClass::Sand)
        return QBrush(QColor(0xC0, 0xC0, 0xC0), Qt::VerPattern);
    return QBrush(QColor(0x80, 0x80, 0x00), Qt::FDiagPattern);
}

// Text whose top-left corner is at (x, top).
void DrawTextFromTop(QPainter& painter, int x, int top, const QString& text)
{
    // drawText places the baseline, so adding the ascent puts the top of the glyphs at top.
    painter.drawText(x, top + painter.fontMetrics().ascent(), text);
}

void DrawGround(QPainter& painter, int clientWidth, int groundY)
{
    painter.drawLine(0, groundY, clientWidth, groundY);
    // A tick falls every 20 pixels from x = 20, stopping short of the last 25. With a width of
    // 100, ticks start at 20, 40 and 60, since 80 is not below 75. Each tick runs 5 pixels down
    // and to the right.
    for (int x = 20; x < clientWidth - 25; x += 20)
        painter.drawLine(x, groundY, x + 5, groundY + 5);
}

}  // namespace

void DrawSideView(QPainter& painter, const QSize& client, const TSideViewGeometry& geometry,
                  const TSideViewProfile& profile, bool omitHatches, const QPalette& palette)
{
    const int width = client.width();
    painter.fillRect(QRect(QPoint(0, 0), client), palette.color(QPalette::Base));
    const auto ground = geometry.WorldToScreen(0, 0);
    // Without a screen position for the world origin, only the background is painted.
    if (!ground)
        return;
    painter.setPen(QPen(Qt::black, 1));
    if (!geometry.HasDepthScale()) {
        DrawGround(painter, width, ground->Y);
        return;
    }

    const int textHeight = painter.fontMetrics().height();
    for (std::size_t i = 0; i < profile.Bands.size(); ++i) {
        const TSoilBand& band = profile.Bands[i];
        // Band depths map at x = 0, and each band spans the full width between its top and bottom.
        const int top = geometry.WorldToScreen(0, band.Top)->Y;
        const int bottom = geometry.WorldToScreen(0, band.Bottom)->Y;
        painter.drawLine(0, bottom, width, bottom);
        painter.setBrush(omitHatches ? QBrush(Qt::white) : HatchOf(band.SoilType));
        // The polygon is drawn with the black pen, so each band also gets a left, top and right
        // edge.
        painter.drawPolygon(QPolygon({QPoint(0, bottom), QPoint(0, top), QPoint(width, top), QPoint(width, bottom)}));
        if (profile.CircPile)
            DrawTextFromTop(painter, 0, top + textHeight,
                            QString::fromStdString(LayerLabel(band, DecimalSeparator())));
        // The ground line is drawn after the first band is filled, so that fill does not paint
        // over it.
        if (i == 0)
            DrawGround(painter, width, ground->Y);
    }
    // A profile with a depth scale but no bands still gets its ground line.
    if (profile.Bands.empty())
        DrawGround(painter, width, ground->Y);

    // The pen stays black at width 1, so each pile is filled in the text colour with a black
    // outline.
    painter.setBrush(palette.color(QPalette::Text));
    for (const TPileOutline& pile : geometry.DataG()) {
        QPolygon outline;
        for (const TWorldPoint& corner : {pile.TopLeft, pile.TopRight, pile.BottomRight, pile.BottomLeft}) {
            const TScreenPoint point = *geometry.WorldToScreen(corner.X, corner.Y);
            outline << QPoint(point.X, point.Y);
        }
        painter.drawPolygon(outline);
    }
}

void DrawSideViewPage(QPainter& painter, const TSideViewPage& page, const QFont& font)
{
    const auto line = [&](const TPixelLine& l) { painter.drawLine(l.X1, l.Y1, l.X2, l.Y2); };
    const auto rect = [](const TPixelRect& r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)); };

    painter.fillRect(rect(page.Frame), Qt::white);
    painter.setPen(QPen(Qt::black, page.PenWidth));
    line(page.GroundLine);
    for (const TPixelLine& tick : page.GroundTicks)
        line(tick);
    for (const TPixelLine& layer : page.LayerLines)
        line(layer);

    painter.setFont(font);
    // Measuring against the painter's device gives the height at the printer's resolution, not the
    // screen's.
    const int textHeight = QFontMetrics(font, painter.device()).height();
    for (const TPageLabel& label : page.Labels)
        DrawTextFromTop(painter, label.X, label.Y + textHeight, QString::fromStdString(label.Text));

    for (const TPixelRect& pile : page.Piles)
        painter.fillRect(rect(pile), Qt::black);
}
