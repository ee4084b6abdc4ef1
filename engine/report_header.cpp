/*
 * Writes the opening block of the report: a banner with the program version, the folder and file
 * names of the project, report and plot files, and the analysis date and time. The path helpers
 * split each path at its last separator of either kind, and cut the extension to five characters.
 */
#include "report_header.h"

#include "analysis_date_time.h"
#include "line_format.h"

#include <string>
#include <string_view>

namespace engine {

namespace {

// Extensions are shown with at most five characters, the point included.
constexpr std::size_t ShownExtensionLength = 5;

std::string_view withoutTrailingBlanks(std::string_view text)
{
    // A value made only of blanks becomes empty.
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// The folder of a path with its closing separator; both kinds of separator are accepted.
std::string_view folderOf(std::string_view path)
{
    // For example, "data/run.inp" gives "data/". A bare name gives an empty folder.
    const auto separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? std::string_view{} : path.substr(0, separator + 1);
}

std::string fileNameOf(std::string_view path)
{
    const std::string_view name = path.substr(folderOf(path).size());
    // The last point separates the extension, so "a.tar.gz" keeps "a.tar" as its stem and ".gz" as
    // its extension.
    const auto point = name.find_last_of('.');
    if (point == std::string_view::npos)
        return std::string(withoutTrailingBlanks(name));
    // ".input" is shown as ".inpu". Blanks are trimmed from the stem and the extension separately
    // before they are joined.
    const std::string_view extension = name.substr(point).substr(0, ShownExtensionLength);
    return std::string(withoutTrailingBlanks(name.substr(0, point))) + std::string(withoutTrailingBlanks(extension));
}

void writeFileLine(std::FILE* report, std::string_view caption, std::string_view value)
{
    // Every file line is indented by five blanks, and the caption carries its own colon and
    // padding.
    writeLine(report, Line().blanks(5).text(caption).text(value));
}

}  // namespace

void WriteReportHeader(std::FILE* report, const EngineState& s, const ExchangeFile& exchange)
{
    // The rule frames the banner above and below the title lines.
    const std::string rule(73, '=');
    writeLine(report, Line().blanks(5).text(rule));
    writeEmptyLines(report);
    // The version is padded or cut to VersionLength, so the line's width does not depend on it.
    writeLine(report, Line().blanks(20).text("  QUARVO for Windows, Version ").paddedText(s.version, VersionLength));
    writeEmptyLines(report);
    writeLine(report, Line().blanks(20).text("   A Program for Computing Load Vs Settlement "));
    writeLine(report, Line().blanks(20).text("           For an Axially Loaded Pile "));
    writeEmptyLines(report);
    writeLine(report, Line().blanks(5).text(rule));
    writeEmptyLines(report, 2);

    // The folder keeps its closing separator; only trailing blanks are removed.
    writeFileLine(report, "Path to file locations      : ",
                  withoutTrailingBlanks(folderOf(exchange.projectPath)));
    writeFileLine(report, "Name of input data file     : ", fileNameOf(exchange.projectPath));
    writeFileLine(report, "Name of output file         : ", fileNameOf(exchange.reportPath));
    writeFileLine(report, "Name of plot output file    : ", fileNameOf(exchange.plotPath));
    writeEmptyLines(report);
    WriteAnalysisDateTime(report, s.analysisMoment);
}

}  // namespace engine
