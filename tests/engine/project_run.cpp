/*
 * Writes the project into a fresh RunFolder and runs it. It then keeps the status, the report and
 * the plot text, and parses the plot only after a sound run.
 */
#include "project_run.h"

#include "iquarvo.h"
#include "run_folder.h"

ProjectRun runProject(const std::string& projectText)
{
    RunFolder folder;
    folder.writeProject(projectText);
    ProjectRun result;
    result.status = folder.run(QuarvoGuardValue);
    result.report = folder.read(".qv4o");
    result.plotText = folder.read(".qv4p");
    if (result.status == QuarvoStatusSound)
        result.plot = parsePlotData(result.plotText);
    return result;
}
