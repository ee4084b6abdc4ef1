#pragma once
// The dialog of the modification factors of the tip resistance curve: the multipliers of Q and w.

#include "project_dialog.h"

class DataEditField;

class TfrmQwFactors : public ProjectDialog {
public:
    explicit TfrmQwFactors(IProjectDialogHost& host);

    DataEditField* const DataQfactor;
    DataEditField* const Datawfactor;

protected:
    void Load() override;
    void WriteBack() override;
};
