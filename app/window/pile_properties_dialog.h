#pragma once
// The "Pile Properties" dialog: pile length, number of increments, outer diameter, tip area,
// tolerance and head coordinate, with the tip coordinate shown as head coordinate plus length
// while either is typed, and the button to the table of axial stiffness against depth.

#include "project_dialog.h"

#include "grid_table_chart.h"

class DataEditField;
class QPushButton;

class TfrmMaterial : public ProjectDialog {
public:
    TfrmMaterial(IProjectDialogHost& host, TGridTableChart& axialStiffness);

    DataEditField* const DataPL;
    DataEditField* const DataNI;
    DataEditField* const DataOD;
    DataEditField* const DataArea;
    DataEditField* const DataTol;
    QPushButton* const EditDepths;
    DataEditField* const DataHC;
    DataEditField* const DataTC;

protected:
    void Load() override;
    void WriteBack() override;

private:
    // DataTC := DataHC + DataPL; an entry that is no expression yet leaves the tip coordinate
    // as it was.
    void ComputeTipCoordinate();

    TGridTableChart& fAxialStiffness;
};
