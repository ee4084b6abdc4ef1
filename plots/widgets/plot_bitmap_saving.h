#pragma once
// A plot's picture saved as a bitmap file: drawn by the same pass that paints the screen, into a
// bitmap of the size the user chose, and written in the colour depth the user chose.

#include "bitmap_format.h"
#include "plot_drawing.h"

class QImage;
class QPainter;
class QString;
class TGraphPlot;

// What the user is told when the bitmap cannot be had at the size asked for.
inline constexpr char NotEnoughMemory[] = "There is not enough memory to complete this task.";

// The save dialog's file types: the device-independent bitmap, and PNG beside it.
inline constexpr char BitmapFileFilter[] = "Bitmap (*.bmp)|*.bmp|PNG Image (*.png)|*.png";

// Draws the picture of pass (the window's ranges and legend; its layout is replaced by the bitmap
// layout) into bitmap, laid out at pixelsPerInch so that margins, ticks, markers, pens and text
// keep their size in inches, and writes it to fileName: as PNG when the name ends in ".png", else
// as BMP, both carrying the resolution. The file appears only when it was written completely, and
// an existing file is replaced only then. Failures raise Exception with the text the user sees.
void SavePlotBitmap(QImage& bitmap, int pixelsPerInch, TColorDepth depth, const QString& fileName,
                    const TGraphPlot& plot, TPlotPass pass);

// The pass of the picture drawn with painter into a bitmap of width by height pixels at
// pixelsPerInch: pass with the bitmap layout, its text set smaller where the picture cannot hold
// it at the plot's size.
TPlotPass SavedPicturePass(const QPainter& painter, const TGraphPlot& plot, TPlotPass pass, int width, int height,
                           int pixelsPerInch);
