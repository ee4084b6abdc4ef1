/*
 * The dialog of the Q and w multipliers: two unbounded numeric fields, each starting at 1, set
 * with their labels in a grid on a white background. Load shows the project's QFactor and wFactor.
 * WriteBack reads both through ValueOf before writing either, and marks the project changed only
 * when a value differs. Both return at once while no project is open.
 */
#include "qw_factors_dialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QSpacerItem>

#include "data_edit_field.h"
#include "program_data.h"

namespace {

// No limit on either side of a multiplier.
constexpr long double NoLimit = 1.18973149535723176E+4932L;

DataEditField* MakeFactorField(const char* caption)
{
    auto* field = new DataEditField;
    field->SetCaption(caption);
    field->SetMinVal(-NoLimit);
    field->SetMaxVal(NoLimit);
    field->SetNumber(1);
    field->SetEditLabel(new QLabel);
    // Wide enough for the sample text of a long scientific number, with 12 pixels to spare.
    field->setFixedWidth(QFontMetrics(field->font()).horizontalAdvance("-1.2345679E-10") + 12);
    return field;
}

}  // namespace

TfrmQwFactors::TfrmQwFactors(IProjectDialogHost& host)
    : ProjectDialog(host, ProjectDialogKind::QwFactors),
      DataQfactor(MakeFactorField("Q-multiplier")),
      Datawfactor(MakeFactorField("w-multiplier"))
{
    setWindowTitle("Enter Modifications Factors for Tip Resistance");
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    int row = 0;
    for (DataEditField* field : {DataQfactor, Datawfactor}) {
        grid->addWidget(field->EditLabel(), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    // Wide enough for the caption beside the icon and buttons of the title bar.
    const int captionWidth = QFontMetrics(font()).horizontalAdvance(windowTitle()) + 100;
    // The spacer spans both columns below the fields and holds the dialog at least that wide. A
    // title 300 pixels wide gives a 400-pixel spacer.
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), row, 0, 1, 2);
}

void TfrmQwFactors::Load()
{
    TProgramData* data = Project();
    if (data == nullptr)
        return;
    DataQfactor->ShowValue(data->QFactor);
    Datawfactor->ShowValue(data->wFactor);
}

void TfrmQwFactors::WriteBack()
{
    TProgramData* data = Project();
    if (data == nullptr)
        return;
    const long double qFactor = ValueOf(*DataQfactor, data->QFactor);
    const long double wFactor = ValueOf(*Datawfactor, data->wFactor);
    // Compared before writing, so an untouched dialog never marks the project changed.
    const bool changed = qFactor != data->QFactor || wFactor != data->wFactor;
    data->QFactor = qFactor;
    data->wFactor = wFactor;
    if (changed)
        Host().SetDataChanged(true);
}
