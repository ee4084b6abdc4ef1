#pragma once
// A plot's picture brought to the colour depth chosen for its bitmap file. The picture is drawn in
// 32-bit colour; the file then holds what the user chose: black and white and 16 or 256 colours as
// indexed images (written with 1 and 8 bits per pixel and their colour tables), high colour with
// 5, 6 and 5 bits per channel, true colour with 8.

#include <QImage>

#include "bitmap_format.h"

QImage WithColorDepth(const QImage& picture, TColorDepth depth);
