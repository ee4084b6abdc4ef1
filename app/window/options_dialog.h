#pragma once
// The "Control Options" dialog: the program with which report and input files are opened.

#include "entry_field.h"
#include "project_dialog.h"

class QPushButton;

class TDlgOptions : public ProjectDialog {
public:
    explicit TDlgOptions(IProjectDialogHost& host);

    EntryField* const EdtWord;
    QPushButton* const BtnBrowse;

protected:
    void Load() override;
    void WriteBack() override;

private:
    // Puts the current path into the file dialog; a chosen program replaces it.
    void BtnBrowseClick();
};
