#include "line_names_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "line_colors.h"
#include "prompter.h"

namespace {
constexpr int LeastClientWidth = 195;
constexpr int LeastClientHeight = 167;
}  // namespace

TfrmLineNames::TfrmLineNames(QWidget* owner, std::vector<std::string>& lineNamesList)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      Label1(new QLabel("Select line to modify:", this)),
      lbLines(new QListWidget(this)),
      Label2(new QLabel("Type new legend below:", this)),
      edLine(new EntryField(this)),
      btnOK(new QPushButton("&OK", this)),
      btnCancel(new QPushButton("&Cancel", this)),
      fLineNamesList(lineNamesList)
{
    setWindowTitle("Legend");
    setMinimumSize(LeastClientWidth, LeastClientHeight);
    resize(300, 320);
    // Enter in the edit names the row; it must not close the dialog as well.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    // The user opens the dialog to type a new legend: the name field has the keys from the start,
    // with the first row's name selected for the first key to replace.
    edLine->setFocus();
    for (const std::string& name : fLineNamesList)
        lbLines->addItem(QString::fromStdString(name));

    connect(lbLines, &QListWidget::currentRowChanged, this, [this] { ShowSelectedRow(); });
    connect(lbLines, &QListWidget::itemClicked, this, [this] { ShowSelectedRow(); });
    connect(edLine, &QLineEdit::returnPressed, this, [this] { CommitEdit(); });
    edLine->installEventFilter(this);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmLineNames::done(int result)
{
    // OK through its access key leaves the edit without a focus change: its text still counts.
    if (result == QDialog::Accepted && lbLines->currentRow() >= 0 &&
        edLine->text() != lbLines->currentItem()->text())
        CommitEdit();
    for (int i = 0; i < lbLines->count() && i < static_cast<int>(fLineNamesList.size()); ++i)
        fLineNamesList[static_cast<std::size_t>(i)] = lbLines->item(i)->text().toStdString();
    QDialog::done(result);
}

void TfrmLineNames::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LayOut();
    if (lbLines->count() > 0)
        lbLines->setCurrentRow(0);
    ShowSelectedRow();
}

void TfrmLineNames::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOut();
}

bool TfrmLineNames::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the edit for another control of the dialog names the row; the dialog losing the
    // activation to a message box or another program is no leaving.
    if (watched == edLine && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            CommitEdit();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLineNames::LayOut()
{
    const int cw = std::max(width(), LeastClientWidth);
    const int ch = std::max(height(), LeastClientHeight);
    const int labelHeight1 = Label1->sizeHint().height();
    const int labelHeight2 = Label2->sizeHint().height();
    const int editHeight = edLine->sizeHint().height();
    const QSize okSize = btnOK->sizeHint();
    const QSize cancelSize = btnCancel->sizeHint();

    Label1->setGeometry(10, 10, cw - 20, labelHeight1);
    const int listTop = Label1->geometry().bottom() + 1 + 5;
    const int listHeight = ch - 40 - labelHeight1 - labelHeight2 - editHeight - okSize.height();
    lbLines->setGeometry(10, listTop, cw - 20, listHeight);
    Label2->setGeometry(10, listTop + listHeight + 5, cw - 20, labelHeight2);
    edLine->setGeometry(10, Label2->geometry().bottom() + 1 + 5, cw - 20, editHeight);
    const int buttonTop = edLine->geometry().bottom() + 1 + 5;
    btnOK->setGeometry(20, buttonTop, okSize.width(), okSize.height());
    btnCancel->setGeometry(cw - 20 - cancelSize.width(), buttonTop, cancelSize.width(), cancelSize.height());
}

void TfrmLineNames::ShowSelectedRow()
{
    const int row = lbLines->currentRow();
    if (row < 0)
        return;
    edLine->setText(lbLines->item(row)->text());
    QPalette palette = edLine->palette();
    palette.setColor(QPalette::Text, QColor(QRgb(LineColor(row))));
    edLine->setPalette(palette);
}

void TfrmLineNames::CommitEdit()
{
    const int row = lbLines->currentRow();
    if (row < 0)
        return;
    if (edLine->text().isEmpty()) {
        prompter().plain("The line must have a name!");
        edLine->setText(lbLines->item(row)->text());
        return;
    }
    lbLines->item(row)->setText(edLine->text());
}
