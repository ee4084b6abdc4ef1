/*
 * Keeps a checkable list of the six result plots in step with the Graphics menu and writes the
 * ticked plots into a workbook file. FormActivate rebuilds the list on each show and activation,
 * one item per row in row order, so list index i is always row i+1; CheckGenerateBtn follows every
 * change of ticks. Button3Click asks for a file name and writes the workbook under a wait cursor.
 * It then hands the file to the desktop's opener and reports, allowing for an opener failure that
 * arrives at once or later from the event loop.
 */
#include "export_dlg.h"

#include "graph_plot.h"
#include "plot_workbook_file.h"
#include "prompter.h"
#include "text_file_opening.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace {

// The wait cursor while the workbook is written, taken back before any message shows.
class WaitCursor {
public:
    // Each instance pushes one override cursor and its destructor pops it, so the cursor comes
    // back even when writing throws.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

const QString WorkbookFileFilter = QStringLiteral("Excel Workbook (*.xlsx)|*.xlsx");

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TDlgExport::TDlgExport(const std::array<ExportPlotRow, RowCount>& rows, std::function<QString()> projectFileName,
                       Prompter& prompter, QWidget* parent)
    : QDialog(parent), rows_(rows), projectFileName_(std::move(projectFileName)), prompter_(prompter)
{
    setWindowTitle(QStringLiteral("Export to Excel"));

    GroupBox1 = new QGroupBox(QStringLiteral("Available Plots"), this);
    CheckListBoxPlots = new QListWidget(GroupBox1);
    CheckListBoxPlots->setObjectName(QStringLiteral("CheckListBoxPlots"));
    Button1 = new QPushButton(QStringLiteral("Select All"), GroupBox1);
    Button2 = new QPushButton(QStringLiteral("Unselect All"), GroupBox1);
    Button3 = new QPushButton(QStringLiteral("Generate Excel File"), this);
    Button4 = new QPushButton(QStringLiteral("Close Window"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    Label1 = wrappedLabel(QStringLiteral("An Excel instance (if available) will open. "), this);
    Label2 = wrappedLabel(QStringLiteral("Please wait until all the data has been exported to Excel."), this);
    Label3 = wrappedLabel(QStringLiteral("You will be asked where to save the excel file."), this);

    auto* selectButtons = new QHBoxLayout;
    selectButtons->addWidget(Button1);
    selectButtons->addWidget(Button2);
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->addWidget(CheckListBoxPlots, 1);
    groupLayout->addLayout(selectButtons);

    auto* actionButtons = new QHBoxLayout;
    actionButtons->addWidget(Button3);
    actionButtons->addWidget(Button4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addLayout(actionButtons);
    resize(334, 406);

    // Only the user's ticks arrive here: the list is rebuilt with its signals blocked.
    connect(CheckListBoxPlots, &QListWidget::itemChanged, this, &TDlgExport::CheckGenerateBtn);
    connect(Button1, &QPushButton::clicked, this, &TDlgExport::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDlgExport::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TDlgExport::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &QDialog::close);

    FormActivate();
}

const TGraphPlot* TDlgExport::GetPlotPt(int row) const
{
    // Row 1 maps to rows_[0] and row 6 to rows_[5]; 0, 7 or a negative number give null.
    return row >= 1 && row <= RowCount ? rows_[static_cast<std::size_t>(row - 1)].plot : nullptr;
}

const QAction* TDlgExport::GetMenuPt(int row) const
{
    return row >= 1 && row <= RowCount ? rows_[static_cast<std::size_t>(row - 1)].menuItem : nullptr;
}

int TDlgExport::GetNPlots() const { return static_cast<int>(CheckedPlots().size()); }

std::vector<const TGraphPlot*> TDlgExport::CheckedPlots() const
{
    std::vector<const TGraphPlot*> plots;
    for (int i = 0; i < CheckListBoxPlots->count(); ++i)
        if (CheckListBoxPlots->item(i)->checkState() == Qt::Checked)
            plots.push_back(GetPlotPt(i + 1));
    return plots;
}

void TDlgExport::FormActivate()
{
    {
        // Blocks itemChanged while items are cleared, added and ticked, so CheckGenerateBtn runs
        // once at the end instead of once per item.
        const QSignalBlocker blocker(CheckListBoxPlots);
        CheckListBoxPlots->clear();
        for (int row = 1; row <= RowCount; ++row) {
            const TGraphPlot* plot = GetPlotPt(row);
            const QAction* menuItem = GetMenuPt(row);
            // Every offered row is ticked again on each rebuild, so ticks the user removed come
            // back whenever the dialog is shown or reactivated.
            const bool offered = plot && menuItem && menuItem->isEnabled();
            auto* item = new QListWidgetItem(plot ? QString::fromStdString(plot->Caption) : QString(), CheckListBoxPlots);
            // A row that is not offered still gets an item, keeping list index and row number
            // aligned, but it cannot be selected or ticked.
            item->setFlags(offered ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                   : Qt::ItemIsUserCheckable);
            item->setCheckState(offered ? Qt::Checked : Qt::Unchecked);
        }
    }
    CheckGenerateBtn();
}

void TDlgExport::CheckGenerateBtn() { Button3->setEnabled(GetNPlots() > 0); }

bool TDlgExport::event(QEvent* event)
{
    // Rebuilt before the base class handles the activation, so the list follows the menu items as
    // they are now.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TDlgExport::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TDlgExport::Button1Click() { setEnabledRowsChecked(true); }

void TDlgExport::Button2Click() { setEnabledRowsChecked(false); }

void TDlgExport::setEnabledRowsChecked(bool checked)
{
    {
        const QSignalBlocker blocker(CheckListBoxPlots);
        for (int i = 0; i < CheckListBoxPlots->count(); ++i) {
            QListWidgetItem* item = CheckListBoxPlots->item(i);
            // Disabled rows keep their state, which the rebuild set to unchecked.
            if (item->flags().testFlag(Qt::ItemIsEnabled))
                item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    CheckGenerateBtn();
}

void TDlgExport::Button3Click()
{
    const std::vector<const TGraphPlot*> plots = CheckedPlots();
    // Generate is disabled with no ticks, but a direct call still returns here.
    if (plots.empty())
        return;
    const QString fileName = prompter_.saveFileName(QStringLiteral("Save Excel File As"), WorkbookFileFilter,
                                                    ProposedPlotWorkbook(projectFileName_ ? projectFileName_() : QString()),
                                                    QStringLiteral("xlsx"));
    // An empty name means the user cancelled the save prompt.
    if (fileName.isEmpty())
        return;
    try {
        const WaitCursor wait;
        // Any std::exception from writing ends the export with its text shown, and no opening is
        // attempted.
        WritePlotWorkbook(plots, fileName);
    } catch (const std::exception& error) {
        prompter_.information(QStringLiteral("The plots could not be exported: %1").arg(QString::fromStdString(error.what())));
        return;
    }
    const QString shownName = QDir::toNativeSeparators(fileName);
    const QString notOpened =
        QStringLiteral("No spreadsheet program could open the exported plots. The workbook is saved as\n%1").arg(shownName);
    // The desktop may tell at once that it cannot open the workbook, or only later, from the event
    // loop, when its opener has ended in failure: maybe while the completion message is still up,
    // and the user then hears of it once that is closed.
    struct Opening {
        bool completionPending = true;
        bool failed = false;
    };
    // The shared state outlives this method for a failure reported later; the QPointer lets a late
    // callback see that the dialog is gone, and then no message is shown.
    const auto opening = std::make_shared<Opening>();
    const QPointer<TDlgExport> dialog(this);
    // A failure reported during this call sets failed, so only the not-opened message shows below.
    // One reported while the completion message is up also sets failed and is shown after it
    // closes. One reported later shows at once.
    OpenWithDesktopProgram(fileName, [opening, dialog, notOpened] {
        if (opening->completionPending)
            opening->failed = true;
        else if (dialog)
            dialog->prompter_.information(notOpened);
    });
    if (!opening->failed)
        prompter_.information(QStringLiteral("Export to Excel Completed\nThe plots are saved in\n%1\n").arg(shownName));
    opening->completionPending = false;
    // Shows a failure that arrived while completionPending was still true.
    if (opening->failed)
        prompter_.information(notOpened);
}
