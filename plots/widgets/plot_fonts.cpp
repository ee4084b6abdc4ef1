/*
 * Turns a surface's resolution and a size factor in tenths into a pixel height, then builds the
 * serif plot face at that height and weight.
 */
#include "plot_fonts.h"

#include <QStringList>

#include <cstdlib>

QFont PlotFont(int pixelHeight, int weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    return font;
}

int BaseFontHeight(int pixelsPerInchY)
{
    return 14 * pixelsPerInchY / 96;
}

int ScaledFontHeight(int baseHeight, int factor)
{
    // For example, base 14 and factor 15 give 210 / 10 = 21 pixels; a negative product comes out
    // positive.
    return std::abs(baseHeight * factor / 10);
}

QFont SelectPlotFont(int baseHeight, int weight, int factor)
{
    return PlotFont(ScaledFontHeight(baseHeight, factor), weight);
}
