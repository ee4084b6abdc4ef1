/*
 * Asks for a bitmap's size in inches, its pixels per inch and a colour depth, and on OK replaces
 * the caller's image with a blank one of the derived pixel size. btnOKClick runs through
 * RunGuarded, commits the three entries, gets the pixel size from BitmapPixelSize and allocates
 * the image. The caller reads the chosen depth afterwards through ColorDepth.
 */
#include "bitmap_format_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>
#include <optional>

#include "data_edit_field.h"
#include "guarded_handler.h"

namespace {

// A numeric entry with its label in the form.
void AddEntry(QFormLayout* form, DataEditField* field, const char* caption)
{
    // The label starts without a parent; addRow places it in the form beside the field, and it
    // becomes the dialog's child once the form is installed.
    auto* label = new QLabel;
    field->SetCaption(caption);
    field->SetEditLabel(label);
    form->addRow(label, field);
}

}  // namespace

TdlgFormat::TdlgFormat(QWidget* owner, QImage& bitmap)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      deHeight(new DataEditField),
      deWidth(new DataEditField),
      dePPI(new DataEditField),
      rbBW(new QRadioButton("Black and White")),
      rb16(new QRadioButton("16 Colors")),
      rb256(new QRadioButton("256 Colors")),
      rbHigh(new QRadioButton("High Color (16 bit)")),
      rbTrue(new QRadioButton("True Color (24 bit)")),
      btnOK(new QPushButton("OK")),
      btnCancel(new QPushButton("Cancel")),
      fBitmap(bitmap)
{
    setWindowTitle("Save Attributes");

    const long double largest = std::numeric_limits<long double>::max();
    for (DataEditField* inches : {deHeight, deWidth}) {
        inches->SetUnitsString("in");
        // Inches have no practical upper bound here: a size too large to hold is caught when
        // BitmapPixelSize yields no size, and OK then ends with Abort.
        inches->SetMaxVal(largest);
        inches->SetMinVal(2.0L);
    }
    deHeight->SetNumber(4.0L);
    deWidth->SetNumber(6.0L);
    dePPI->SetIntegerOnly(true);
    // Whole pixels per inch, from 10 up to the largest 32-bit int.
    dePPI->SetMaxVal(2147483647);
    dePPI->SetMinVal(10);
    dePPI->SetNumber(72);

    auto* entries = new QFormLayout;
    AddEntry(entries, deHeight, "&Height");
    AddEntry(entries, deWidth, "&Width");
    AddEntry(entries, dePPI, "&Pixels Per Inch");

    auto* colors = new QGroupBox("Colors");
    auto* colorsLayout = new QVBoxLayout(colors);
    for (QRadioButton* depth : {rbBW, rb16, rb256, rbHigh, rbTrue})
        colorsLayout->addWidget(depth);
    // 16 colours is preselected, and ColorDepth also answers Colors16 when no button is checked.
    rb16->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entries);
    layout->addWidget(colors);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TColorDepth TdlgFormat::ColorDepth() const
{
    if (rbBW->isChecked())
        return TColorDepth::BlackWhite;
    if (rb256->isChecked())
        return TColorDepth::Colors256;
    if (rbHigh->isChecked())
        return TColorDepth::HighColor;
    if (rbTrue->isChecked())
        return TColorDepth::TrueColor;
    return TColorDepth::Colors16;
}

void TdlgFormat::btnOKClick()
{
    // The first refused entry stops the loop, so later entries are not committed and the dialog
    // stays open.
    for (DataEditField* entry : {deHeight, deWidth, dePPI})
        if (!entry->CloseQuery())
            return;
    // For example, 6 in by 4 in at 72 pixels per inch gives 432 by 288 pixels.
    const std::optional<TPixelPoint> size = BitmapPixelSize(deWidth->Number(), deHeight->Number(), dePPI->Number());
    if (!size) {
        done(Abort);
        return;
    }
    // The picture is drawn in 32-bit colour; the chosen depth is applied when the file is written.
    QImage sized(size->x, size->y, QImage::Format_RGB32);
    // A null image means the pixels could not be allocated.
    if (sized.isNull()) {
        done(Abort);
        return;
    }
    // The caller's image is replaced only here, after both checks pass, so either Abort leaves it
    // untouched.
    fBitmap = std::move(sized);
    accept();
}
