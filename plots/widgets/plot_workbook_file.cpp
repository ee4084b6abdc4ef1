#include "plot_workbook_file.h"

#include "plot_workbook.h"
#include "xlsx_workbook_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

QString PlotWorkbookFileName(const QString& projectFileName)
{
    QString project = QFileInfo(projectFileName).completeBaseName();
    if (project.isEmpty())
        project = QStringLiteral("QUARVO");
    return project + QStringLiteral("-plots.xlsx");
}

QString WritePlotWorkbook(const std::vector<const TGraphPlot*>& plots, const QString& projectFileName)
{
    const WorkbookPlan plan = PlanPlotWorkbook(plots);
    // The system's temporary folder comes back empty when it does not exist; a relative template
    // would then put the workbook in whatever the current folder is.
    const QString root = QDir::tempPath();
    if (root.isEmpty() || QDir::isRelativePath(root))
        throw WorkbookWriteError("there is no temporary folder to write the workbook into");
    // A temporary folder is made with owner-only access under a name no one can predict.
    QTemporaryDir folder(QDir(root).filePath(QStringLiteral("quarvo-plots-XXXXXX")));
    if (!folder.isValid())
        throw WorkbookWriteError("no private folder could be made for the workbook: " + folder.errorString().toStdString());
    const QString fileName = folder.filePath(PlotWorkbookFileName(projectFileName));
    // A failed write leaves nothing behind: the folder removes itself until the file is complete.
    WriteXlsxWorkbook(plan, QFile::encodeName(fileName).toStdString());
    folder.setAutoRemove(false);
    return fileName;
}
