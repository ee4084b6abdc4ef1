#pragma once
// The "Project Title" dialog: the one-line project description, and the designer's name and a
// date, which the project keeps while the program runs but does not store in its file.

#include "entry_field.h"
#include "project_dialog.h"

class QPlainTextEdit;

class TdlgTitle : public ProjectDialog {
public:
    explicit TdlgTitle(IProjectDialogHost& host);

    // Wraps like a memo but holds one line of at most 80 characters: Enter starts no new line,
    // and line breaks in pasted text become blanks. Typed and pasted text goes in only as far as
    // the limit leaves room; the text already there is never cut for it. A longer title from a
    // file shows whole and may be shortened, but not lengthened.
    QPlainTextEdit* const TitleMemo;
    EntryField* const DataEdit1;
    EntryField* const DataEdit2;

protected:
    void Load() override;
    void WriteBack() override;
};
