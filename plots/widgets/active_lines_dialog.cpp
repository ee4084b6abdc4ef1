/*
 * Builds the Active Curves dialog by hand, without a layout manager: LayOut places every control
 * from the window size on each show and resize. Each list row shows one curve's code, a fixed gap
 * and its name, and row i stands for entry i of both caller lists. Double-click, the selection
 * button and the two all-buttons change codes in the caller's code list at once, through
 * SetKodeLines or SetAllKodes. Each such change is followed by SetLineNames, so the row shows the
 * new code.
 */
#include "active_lines_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "curve_lists.h"

namespace {
// The least window size; LayOut computes with at least these values, so a window shrunk below them
// clips its controls instead of moving them.
constexpr int LeastClientWidth = 190;
constexpr int LeastClientHeight = 234;
// Between a row's code and its name.
const QString CodeGap = "   ";
}  // namespace

TfrmActiveLines::TfrmActiveLines(QWidget* owner, const std::vector<std::string>& lineNamesList,
                                 std::vector<std::string>& kodeLinesList)
    : QDialog(owner),
      Label1(new QLabel("Select Curve to Active/Desactive", this)),
      Label3(new QLabel("Active :", this)),
      Label2(new QLabel("Curve", this)),
      lbLines(new QListWidget(this)),
      ActivateDesactivateButton(new QPushButton("Activate/Deactivate Selected", this)),
      ActivateButton(new QPushButton("Activate All", this)),
      DesactivateButton(new QPushButton("Deactivate All", this)),
      btnOK(new QPushButton("&OK", this)),
      btnCancel(new QPushButton("&Cancel", this)),
      fLineNamesList(lineNamesList),
      fKodeLinesList(kodeLinesList)
{
    setWindowTitle("Active Curves");
    setMinimumSize(LeastClientWidth, LeastClientHeight);
    resize(300, 380);
    // The codes have one width in a fixed-pitch font, so the names stand in a column.
    lbLines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows are made only for curves that have both a name and a code. Entries beyond the shorter
    // list get no row, and since every later loop runs over the rows, their codes are never
    // changed.
    for (std::size_t i = 0; i < fLineNamesList.size() && i < fKodeLinesList.size(); ++i) {
        lbLines->addItem(QString());
        SetLineNames(static_cast<int>(i));
    }

    // Double-click acts on the current row; with no current row (an empty list) nothing changes.
    connect(lbLines, &QListWidget::itemDoubleClicked, this, [this] {
        const int row = lbLines->currentRow();
        if (row < 0)
            return;
        SetKodeLines(row);
        SetLineNames(row);
    });
    connect(ActivateDesactivateButton, &QPushButton::clicked, this, [this] { ActivateDesactivateButtonClick(); });
    connect(ActivateButton, &QPushButton::clicked, this, [this] { SetAllKodes(ActiveKode); });
    connect(DesactivateButton, &QPushButton::clicked, this, [this] { SetAllKodes(InactiveKode); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmActiveLines::SetKodeLines(int i)
{
    // A reference into the caller's list, so the toggled code lands there at once; at() throws
    // std::out_of_range for a row beyond the codes.
    std::string& kode = fKodeLinesList.at(static_cast<std::size_t>(i));
    kode = ToggledKode(kode);
}

void TfrmActiveLines::SetLineNames(int i)
{
    const auto entry = static_cast<std::size_t>(i);
    // The row text is rebuilt from both lists, so it always shows the code as it stands in the
    // caller's list.
    lbLines->item(i)->setText(QString::fromStdString(fKodeLinesList.at(entry)) + CodeGap +
                              QString::fromStdString(fLineNamesList.at(entry)));
}

void TfrmActiveLines::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LayOut();
    // With rows present, the first row becomes current and the list takes the keys, so keyboard
    // use starts on the list.
    if (lbLines->count() > 0) {
        lbLines->setCurrentRow(0);
        lbLines->setFocus();
    }
}

void TfrmActiveLines::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOut();
}

void TfrmActiveLines::LayOut()
{
    // Each dimension is the window size clamped up to the least size.
    const int cw = std::max(width(), LeastClientWidth);
    const int ch = std::max(height(), LeastClientHeight);
    const int label1Top = 10;
    const int label1Height = Label1->sizeHint().height();
    const int label2Height = Label2->sizeHint().height();
    const QSize toggleSize = ActivateDesactivateButton->sizeHint();
    const QSize activateSize = ActivateButton->sizeHint();
    const QSize deactivateSize = DesactivateButton->sizeHint();
    const QSize okSize = btnOK->sizeHint();
    const QSize cancelSize = btnCancel->sizeHint();

    Label1->setGeometry(10, label1Top, cw - 20, label1Height);
    // The column heads stand over the codes and over the names.
    const int headTop = label1Top + label1Height + 5;
    Label3->setGeometry(12, headTop, Label3->sizeHint().width(), label2Height);
    // The offset of the names within a row: the width of ActiveKode plus the gap in the list's
    // font.
    const int nameColumn = QFontMetrics(lbLines->font()).horizontalAdvance(QString::fromStdString(std::string(ActiveKode)) + CodeGap);
    // The Curve head stands over the names, but moves right to keep 8 pixels after the Active head
    // when that head is wider.
    Label2->setGeometry(std::max(12 + nameColumn, Label3->geometry().right() + 8), headTop, Label2->sizeHint().width(),
                        label2Height);

    const int listTop = headTop + label2Height + 5;
    // The list takes the height the other controls leave; for example, a 380-pixel window with
    // 16-pixel labels and 30-pixel buttons gives 380 − 50 − 10 − 16 − 16 − 30 − 30 − 30 = 198.
    const int listHeight = ch - 50 - label1Top - label1Height - label2Height - activateSize.height() -
                           toggleSize.height() - okSize.height();
    lbLines->setGeometry(10, listTop, cw - 20, listHeight);
    const int toggleTop = listTop + listHeight + 10;
    ActivateDesactivateButton->setGeometry(15, toggleTop, toggleSize.width(), toggleSize.height());
    const int allTop = toggleTop + toggleSize.height() + 10;
    ActivateButton->setGeometry(10, allTop, activateSize.width(), activateSize.height());
    DesactivateButton->setGeometry(cw - 10 - deactivateSize.width(), allTop, deactivateSize.width(),
                                   deactivateSize.height());
    const int okTop = allTop + activateSize.height() + 10;
    btnOK->setGeometry(20, okTop, okSize.width(), okSize.height());
    btnCancel->setGeometry(cw - 20 - cancelSize.width(), okTop, cancelSize.width(), cancelSize.height());
}

void TfrmActiveLines::ActivateDesactivateButtonClick()
{
    // The selected rows, whichever row holds the focus: with a single selected row that row, even
    // when the focus was moved off it.
    for (int row = 0; row < lbLines->count(); ++row) {
        if (!lbLines->item(row)->isSelected())
            continue;
        // Each selected row flips on its own, so a mixed selection stays mixed, with every state
        // reversed.
        SetKodeLines(row);
        SetLineNames(row);
    }
}

void TfrmActiveLines::SetAllKodes(std::string_view kode)
{
    for (int row = 0; row < lbLines->count(); ++row) {
        // row stays below the number of codes because the constructor made no more rows than
        // codes.
        fKodeLinesList[static_cast<std::size_t>(row)] = std::string(kode);
        SetLineNames(row);
    }
}
