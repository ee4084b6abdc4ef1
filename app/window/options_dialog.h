#pragma once
// The "Control Options" dialog: the program with which report and input files are opened.

#include "project_dialog.h"

class QLineEdit;
class QPushButton;

class TDlgOptions : public ProjectDialog {
public:
    explicit TDlgOptions(IProjectDialogHost& host);

    QLineEdit* const EdtWord;
    QPushButton* const BtnBrowse;

protected:
    void Load() override;
    void WriteBack() override;

private:
    // Puts the current path into the file dialog; a chosen program replaces it.
    void BtnBrowseClick();
};
