#include "plot_output_passes.h"

#include <QDir>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include <memory>

#include "bitmap_format_dialog.h"
#include "data_edit_field.h"
#include "graph_plot.h"
#include "page_setup_execute.h"
#include "page_setup_room.h"
#include "plot_bitmap_saving.h"
#include "plot_form.h"
#include "plot_output_commands.h"
#include "plot_printing.h"
#include "prompter.h"

namespace {

// Printing to a PDF file, the dialog proposes one named after the job, in the home folder. A "/"
// in the title (as in "Displacement/Soil Settlement") would turn the name into a path.
void ProposePdfFile(QPrinter& printer, const QString& title)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
        return;
    QString name = title;
    name.replace('/', '-');
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Plot");
    printer.setOutputFileName(QDir::home().filePath(name + ".pdf"));
}

}  // namespace

QPrinter& TPlotForm::Printer()
{
    if (!fPrinter) {
        fPrinter = NewPlotPrinter();
        // The page setup's paper, not the locale's or the printer's default; what the user then
        // chooses in Page Setup or the print dialog stays with this printer.
        SetPrinterPaper(PageSetupDialog1, *fPrinter);
    }
    return *fPrinter;
}

void PlotPrintClick(TPlotForm& form)
{
    QPrinter& printer = form.Printer();
    const QString title = QString::fromStdString(form.Data.Caption);
    printer.setDocName(title);
    ProposePdfFile(printer, title);
    // The print dialog's page properties edit the same paper and margins as Page Setup: they
    // start from the margins in force, and what the user sets there is what is printed, and kept
    // for the next print.
    SetPrinterMargins(form.PageSetupDialog1, printer);
    QPrintDialog dialog(&printer, &form);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    StorePageLayout(form.PageSetupDialog1, printer.pageLayout());
    PrintPlot(printer, form.Data, form.CurrentPass(), PrintMargins(form.PageSetupDialog1));
}

void PlotPageClick(TPlotForm& form)
{
    // Margins that leave the graph no room on the paper are refused where they are typed.
    ExecutePageSetup(form.PageSetupDialog1, &form.Printer(), &form, [&form](QPageSetupDialog& dialog) {
        return PageSetupLeavesRoom(dialog, form.PageSetupDialog1, form.Data, form.Printer());
    });
}

void PlotSaveClick(TPlotForm& form)
{
    const QString fileName =
        prompter().saveFileName(QStringLiteral("Save As"), BitmapFileFilter, QString(), QStringLiteral("bmp"));
    if (fileName.isEmpty())
        return;
    QImage bitmap;
    TdlgFormat format(&form, bitmap);
    const int result = format.exec();
    if (result == TdlgFormat::Abort) {
        prompter().information(NotEnoughMemory);
        return;
    }
    if (result != QDialog::Accepted)
        return;
    SavePlotBitmap(bitmap, static_cast<int>(format.dePPI->Number()), format.ColorDepth(), fileName, form.Data,
                   form.CurrentPass());
}

void InstallPlotOutputPasses()
{
    PlotOutputCommands() = {PlotPrintClick, PlotPageClick, PlotSaveClick};
}
