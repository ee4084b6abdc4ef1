/*
 * Writes a run stop into the report and into the run-notes file, throws data stops, and formats
 * numbers for messages. WriteRunStop tells a data error from a file error by status alone.
 */
#include "run_stop.h"

#include "iquarvo.h"
#include "line_format.h"
#include "report_messages.h"

#include <charconv>
#include <utility>

namespace engine {

void stopForData(std::string message) { throw RunStop{QuarvoStatusDataError, std::move(message)}; }

void WriteRunStop(std::FILE* report, const RunStop& stop)
{
    // Any status other than the data error is written under the file-error banner.
    if (stop.status == QuarvoStatusDataError) {
        WriteDataError(report, stop.message);
        return;
    }
    writeEmptyLines(report);
    writeLine(report, Line().blanks(29).text("**** FILE ERROR ****"));
    writeLine(report, Line().blanks(5).text(stop.message));
}

void WriteRunNote(std::FILE* notes, const LocalDateTime& runMoment, const std::string& message)
{
    if (!notes)
        return;
    const std::string moment = AnalysisDateTimeText(runMoment);
    // An empty moment text leaves the note without its time prefix; the message is still written.
    if (!moment.empty())
        std::fputs((moment + "  ").c_str(), notes);
    std::fputs(message.c_str(), notes);
    std::fputs("\r\n", notes);
    // The note is flushed now because the calling program reads the file once the library returns.
    std::fflush(notes);
}

std::string numberText(float value)
{
    char buffer[32];
    // to_chars without a format gives the shortest text that reads back as the same float; 32
    // characters are more than any float needs.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace engine
