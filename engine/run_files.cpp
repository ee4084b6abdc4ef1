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

RunFiles::~RunFiles()
{
    closeFile(project);
    closeFile(report);
    closeFile(notes);
    closeFile(plot);
}

}  // namespace engine
