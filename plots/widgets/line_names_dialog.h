#pragma once
// TfrmLineNames, the "Legend" dialog: the user picks a curve in the list and types its new legend
// text below it. The edit shows the text in the curve's colour.
//
// The plot window hands in LineNamesList, one name per curve. Whatever way the dialog closes it
// writes its rows back into that list; the window applies them only when the result is OK.

#include <QDialog>

#include <string>
#include <vector>

#include "entry_field.h"

class QLabel;
class QListWidget;
class QPushButton;

class TfrmLineNames : public QDialog {
public:
    TfrmLineNames(QWidget* owner, std::vector<std::string>& lineNamesList);

    QLabel* const Label1;
    QListWidget* const lbLines;
    QLabel* const Label2;
    EntryField* const edLine;
    QPushButton* const btnOK;
    QPushButton* const btnCancel;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls placed for the client size; below 195 by 167 they are placed as for that size.
    void LayOut();
    // The edit shows the selected row's text in its curve's colour; nothing changes without one.
    void ShowSelectedRow();
    // The edit's text becomes the selected row's name; an empty text is refused with a message and
    // the row's name comes back into the edit.
    void CommitEdit();

    std::vector<std::string>& fLineNamesList;
};
