#pragma once
// TfrmGraphCaption, the "Graph Caption" form: the graph title and whether it stands above or
// below the graph. The plot window fills and reads its controls and takes their values whatever
// way the form was closed, its close box included.

#include <QDialog>

#include "entry_field.h"

class QLabel;
class QPushButton;
class QRadioButton;

class TfrmGraphCaption : public QDialog {
public:
    explicit TfrmGraphCaption(QWidget* owner);

    QLabel* const Label1;
    EntryField* const edtCaption;
    QRadioButton* const rbTop;
    QRadioButton* const rbBottom;
    QPushButton* const btnOK;
};
