#include "run_files.h"

namespace engine {

namespace {
void closeFile(std::FILE*& file)
{
    if (file)
        std::fclose(file);
    file = nullptr;
}
}  // namespace

void UseLargeBuffers(RunFiles& files)
{
    // Static, like the rest of the engine's storage: nothing is allocated while a run goes on.
    static char reportBuffer[1 << 20];
    static char plotBuffer[1 << 18];
    if (files.report)
        std::setvbuf(files.report, reportBuffer, _IOFBF, sizeof reportBuffer);
    if (files.plot)
        std::setvbuf(files.plot, plotBuffer, _IOFBF, sizeof plotBuffer);
}

RunFiles::~RunFiles()
{
    closeFile(project);
    closeFile(report);
    closeFile(notes);
    closeFile(plot);
}

}  // namespace engine
