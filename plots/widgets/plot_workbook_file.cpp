#include "plot_workbook_file.h"

#include "plot_workbook.h"
#include "xlsx_workbook_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

[[noreturn]] void CannotWrite(const QString& fileName, const QString& reason)
{
    throw WorkbookWriteError(QStringLiteral("the file \"%1\" could not be written: %2")
                                 .arg(QDir::toNativeSeparators(fileName), reason)
                                 .toStdString());
}

}  // namespace

QString PlotWorkbookFileName(const QString& projectFileName)
{
    QString project = QFileInfo(projectFileName).completeBaseName();
    if (project.isEmpty())
        project = QStringLiteral("QUARVO");
    return project + QStringLiteral("-plots.xlsx");
}

QString ProposedPlotWorkbook(const QString& projectFileName)
{
    const QDir folder = projectFileName.isEmpty() ? QDir::home() : QFileInfo(projectFileName).absoluteDir();
    return folder.filePath(PlotWorkbookFileName(projectFileName));
}

void WritePlotWorkbook(const std::vector<const TGraphPlot*>& plots, const QString& fileName)
{
    const WorkbookPlan plan = PlanPlotWorkbook(plots);
    // The writer only writes to a named file, which it truncates first: the workbook is made in a
    // private temporary file and then copied through a save file, which replaces the chosen file
    // in one step and keeps its permissions.
    QTemporaryFile draft(QDir(QDir::tempPath()).filePath(QStringLiteral("quarvo-plots-XXXXXX.xlsx")));
    if (!draft.open())
        throw WorkbookWriteError("no temporary file could be made for the workbook: " + draft.errorString().toStdString());
    draft.close();
    WriteXlsxWorkbook(plan, QFile::encodeName(draft.fileName()).toStdString());
    if (!draft.open())
        CannotWrite(fileName, draft.errorString());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        CannotWrite(fileName, file.errorString());
    if (file.write(draft.readAll()) != draft.size() || !file.commit())
        CannotWrite(fileName, file.errorString());
}
