#pragma once
// TdlgFormat, the "Save Attributes" dialog: the size of a plot saved as a bitmap, in inches, the
// pixels per inch from which its pixel size is made, and the colour depth of the file.
//
// The caller hands in the bitmap. OK sizes it to the width and height in inches times the pixels
// per inch, each rounded once; a size that cannot be held, or whose memory cannot be had, gives
// the result Abort instead, with the bitmap left as it was. Cancel leaves it as it was.

#include <QDialog>

#include "bitmap_format.h"

class DataEditField;
class QImage;
class QLabel;
class QPushButton;
class QRadioButton;

class TdlgFormat : public QDialog {
public:
    // The result when the bitmap cannot be given the chosen size.
    static constexpr int Abort = 3;

    TdlgFormat(QWidget* owner, QImage& bitmap);

    DataEditField* const deHeight;
    DataEditField* const deWidth;
    DataEditField* const dePPI;
    QRadioButton* const rbBW;
    QRadioButton* const rb16;
    QRadioButton* const rb256;
    QRadioButton* const rbHigh;
    QRadioButton* const rbTrue;
    QPushButton* const btnOK;
    QPushButton* const btnCancel;

    // The colour depth chosen in the Colors group.
    TColorDepth ColorDepth() const;

private:
    // Commits the three entries (a refused one keeps the dialog open), then sizes the bitmap.
    void btnOKClick();

    QImage& fBitmap;
};
