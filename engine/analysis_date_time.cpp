#include "analysis_date_time.h"

#include "line_format.h"

#include <ctime>
#include <optional>
#include <string>

namespace engine {

namespace {

std::optional<LocalDateTime> fixedMoment;

LocalDateTime readClock()
{
    if (fixedMoment)
        return *fixedMoment;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

std::string twoDigits(int value)
{
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

void WriteAnalysisDateTime(std::FILE* report)
{
    const LocalDateTime moment = readClock();
    const std::string rule(73, '-');
    writeLine(report, Line().blanks(5).text(rule));
    writeLine(report, Line().blanks(26).text("Time and Date of Analysis"));
    writeLine(report, Line().blanks(5).text(rule));
    writeEmptyLines(report);
    if (moment.month < 1 || moment.month > 12)
        return;
    writeLine(report, Line()
                          .blanks(15)
                          .text("Date:  ")
                          .text(MonthNames[moment.month - 1])
                          .blanks(1)
                          .text(twoDigits(moment.day))
                          .text(", ")
                          .integer(moment.year, 4)
                          .blanks(5)
                          .text("Time:  ")
                          .text(twoDigits(moment.hour) + ":" + twoDigits(moment.minute) + ":"
                                + twoDigits(moment.second)));
}

void useFixedAnalysisDateTime(const LocalDateTime& moment) { fixedMoment = moment; }

void useClockForAnalysisDateTime() { fixedMoment.reset(); }

}  // namespace engine
