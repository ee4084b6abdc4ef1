#include "run_files.h"

#include "in_out_error.h"
#include "program_version.h"
#include "project_file_names.h"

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
