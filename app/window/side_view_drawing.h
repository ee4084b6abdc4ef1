#pragma once
// Drawing of the elevation view: the profile in true proportion on the screen, and the printed
// page. Both work on any QPainter, so tests draw into an image.

class QFont;
class QPainter;
class QPalette;
class QSize;
class TSideViewGeometry;
struct TSideViewPage;
struct TSideViewProfile;

// The client area of the given size: the window colour; each layer as a band between lines,
// hatched by its soil class in the class colour (solid white with omitHatches) and, while the
// soil-layer method is in use, labelled; the ground line with its ticks; the pile in the
// window-text colour. A profile without depth scale shows only the ground line.
void DrawSideView(QPainter& painter, const QSize& client, const TSideViewGeometry& geometry,
                  const TSideViewProfile& profile, bool omitHatches, const QPalette& palette);

// The printed page in black on the window colour, its labels in the given font.
void DrawSideViewPage(QPainter& painter, const TSideViewPage& page, const QFont& font);
