#include "run_files.h"

#include <filesystem>

#include "in_out_error.h"
#include "program_version.h"

namespace {

std::string WithExtension(const std::string& fileName, const char* extension)
{
    return std::filesystem::path(fileName).replace_extension(extension).string();
}

}  // namespace

std::string ReportFileName(const std::string& projectFile) { return WithExtension(projectFile, ".qv4o"); }

std::string PlotDataFileName(const std::string& projectFile) { return WithExtension(projectFile, ".qv4p"); }

std::string RunNotesFileName(const std::string& projectFile) { return WithExtension(projectFile, ".qv4r"); }

std::string ExchangeFileText(const std::string& projectFile)
{
    if (projectFile.find_first_of("\r\n") != std::string::npos)
        throw EInOutError("The project's file name holds a line break");
    const char* const lineEnd = "\r\n";
    std::string text = GetVersion() + lineEnd + lineEnd + lineEnd + "0" + lineEnd;
    for (const std::string& file :
         {projectFile, ReportFileName(projectFile), PlotDataFileName(projectFile), RunNotesFileName(projectFile)})
        text += file + lineEnd;
    return text;
}
