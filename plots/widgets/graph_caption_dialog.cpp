/*
 * Builds the Graph Caption form: a caption entry, a Top/Bottom choice with Bottom preselected, and
 * an OK button that accepts. The form takes its layout's size and cannot be resized, and it has no
 * Cancel button.
 */
#include "graph_caption_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmGraphCaption::TfrmGraphCaption(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel("Enter Graph Caption")),
      edtCaption(new EntryField),
      rbTop(new QRadioButton("Top")),
      rbBottom(new QRadioButton("Bottom")),
      btnOK(new QPushButton("&OK"))
{
    setWindowTitle("Graph Caption");
    // The entry is at least as wide as 40 'n' characters in its own font.
    edtCaption->setMinimumWidth(QFontMetrics(edtCaption->font()).horizontalAdvance(QString(40, 'n')));
    Label1->setBuddy(edtCaption);

    auto* location = new QGroupBox("Caption Location");
    auto* locationLayout = new QHBoxLayout(location);
    locationLayout->addWidget(rbTop);
    locationLayout->addWidget(rbBottom);
    locationLayout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(edtCaption);
    layout->addWidget(location);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    rbBottom->setChecked(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}
