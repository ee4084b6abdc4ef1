#include "pile_properties_dialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>

#include "assign_error.h"
#include "data_edit_field.h"
#include "guarded_handler.h"
#include "math_error.h"
#include "program_data.h"

namespace {

// No limit on that side: the extremes of the extended real.
constexpr long double NoLimit = 1.18973149535723176E+4932L;

struct FieldSetup {
    const char* caption;
    const char* units;
    long double minVal;
    long double maxVal;
};

DataEditField* MakeField(const FieldSetup& setup)
{
    auto* field = new DataEditField;
    field->SetCaption(setup.caption);
    field->SetUnitsString(setup.units);
    field->SetMinVal(setup.minVal);
    field->SetMaxVal(setup.maxVal);
    field->SetEditLabel(new QLabel);
    field->setFixedWidth(QFontMetrics(field->font()).horizontalAdvance("-1.2345679E-10") + 12);
    return field;
}

}  // namespace

TfrmMaterial::TfrmMaterial(IProjectDialogHost& host, TGridTableChart& axialStiffness)
    : ProjectDialog(host, ProjectDialogKind::PileProperties),
      // A pile has a length: the smallest positive entry stands for "greater than zero", as for the
      // tolerance.
      DataPL(MakeField({"Total Pile Length", "L", 0.000000001L, 1000000})),
      DataNI(MakeField({"Number of Increments", "", 10, 500})),
      DataOD(MakeField({"Outer Diameter", "L", -NoLimit, 1000000})),
      DataArea(MakeField({"Area of Pile Tip", "L²", -NoLimit, 1000000000})),
      DataTol(MakeField({"Tolerance", "L", 0.000000001L, 1})),
      EditDepths(new QPushButton("Edit AE vs. Depth Data")),
      DataHC(MakeField({"Pile Head Coord.*", "L", -NoLimit, 1000000})),
      DataTC(MakeField({"Pile Tip Coord.", "L", -NoLimit, 1000000})),
      fAxialStiffness(axialStiffness)
{
    setWindowTitle("Pile Properties");
    DataNI->SetIntegerOnly(true);
    DataNI->SetNumber(50);
    DataTol->SetNumber(0.00001L);
    // Display only: the tip lies at the head coordinate plus the pile length.
    DataTC->setEnabled(false);
    EditDepths->setToolTip("Enter pile stiffness versus depth");

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    auto addField = [&](DataEditField* field) {
        grid->addWidget(field->EditLabel(), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    for (DataEditField* field : {DataPL, DataNI, DataOD, DataArea, DataTol})
        addField(field);
    grid->addWidget(EditDepths, row++, 0, 1, 2);
    addField(DataHC);
    addField(DataTC);
    layout->addLayout(grid);

    auto* notesTitle = new QLabel("* Notes for Pile Head Coordinate:");
    QFont underlined = notesTitle->font();
    underlined.setUnderline(true);
    notesTitle->setFont(underlined);
    layout->addWidget(notesTitle);
    for (const char* note : {"- Enter (-) if pile head above ground", "- Enter (0) if pile head on ground",
                             "- Enter (+) if pile head below ground"})
        layout->addWidget(new QLabel(note));

    setTabOrder(DataPL, DataNI);
    setTabOrder(DataNI, DataOD);
    setTabOrder(DataOD, DataArea);
    setTabOrder(DataArea, DataTol);
    setTabOrder(DataTol, EditDepths);
    setTabOrder(EditDepths, DataHC);

    for (DataEditField* term : {DataPL, DataHC})
        connect(term, &QLineEdit::textChanged, this, [this] { ComputeTipCoordinate(); });
    connect(EditDepths, &QPushButton::clicked, this, [this] { RunGuarded([this] { fAxialStiffness.Show(); }); });
}

void TfrmMaterial::Load()
{
    TProgramData* data = Project();
    if (data == nullptr)
        return;
    for (DataEditField* field : {DataPL, DataHC, DataOD, DataArea, DataTol, DataTC})
        field->SetUnits(data->Units());
    {
        // The tip follows once both of its terms are loaded.
        const QSignalBlocker pileLength(DataPL);
        const QSignalBlocker headCoordinate(DataHC);
        DataPL->ShowValue(data->PLength);
        DataHC->ShowValue(data->HeadCoord);
    }
    DataOD->ShowValue(data->OD);
    DataArea->ShowValue(data->Tiparea);
    DataTol->ShowValue(data->Tolerance);
    DataNI->ShowValue(data->NINC);
    ComputeTipCoordinate();
}

void TfrmMaterial::WriteBack()
{
    TProgramData* data = Project();
    if (data == nullptr)
        return;
    // Every value is read before any is written, so that the project takes all or nothing.
    const long double length = ValueOf(*DataPL, data->PLength);
    const long double head = ValueOf(*DataHC, data->HeadCoord);
    const long double diameter = ValueOf(*DataOD, data->OD);
    const long double area = ValueOf(*DataArea, data->Tiparea);
    const long double tolerance = ValueOf(*DataTol, data->Tolerance);
    const auto increments = static_cast<std::int32_t>(std::nearbyint(ValueOf(*DataNI, data->NINC)));

    const bool changed = length != data->PLength || head != data->HeadCoord || diameter != data->OD ||
                         area != data->Tiparea || tolerance != data->Tolerance || increments != data->NINC;
    data->PLength = length;
    data->HeadCoord = head;
    data->OD = diameter;
    data->Tiparea = area;
    data->Tolerance = tolerance;
    data->NINC = increments;
    if (changed)
        Host().SetDataChanged(true);
}

void TfrmMaterial::ComputeTipCoordinate()
{
    // Typing passes through texts that are no expression yet ("2*" on the way to "2*3"); the tip
    // keeps its value then, without a word. Whether an entry is refused is the field's to say,
    // once, when the user leaves it.
    long double tip;
    try {
        tip = DataHC->Number() + DataPL->Number();
    } catch (const EAssignError&) {
        return;
    } catch (const EMathError&) {
        return;
    }
    DataTC->ShowValue(tip);
}
