/*
 * Supplies the moment of an analysis, from the local clock or from a fixed moment set for
 * reproducible runs, and formats it for the report block and for lines of the run notes. Both
 * outputs build on dateText and timeText, so they print the same words, and both leave out the
 * date and time when the month lies outside 1 to 12.
 */
#include "analysis_date_time.h"

#include "line_format.h"

#include <ctime>
#include <optional>

namespace engine {

namespace {

// While set, ReadAnalysisDateTime returns it instead of reading the clock;
// useClockForAnalysisDateTime clears it.
std::optional<LocalDateTime> fixedMoment;

constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

bool monthIsKnown(const LocalDateTime& moment) { return moment.month >= 1 && moment.month <= 12; }

std::string twoDigits(int value)
{
    const std::string digits = std::to_string(value);
    // Pads a one-digit value with a leading zero: 5 gives "05", 12 stays "12".
    return digits.size() < 2 ? "0" + digits : digits;
}

// "March 05, 2021"; the month must be known.
std::string dateText(const LocalDateTime& moment)
{
    // MonthNames is indexed with the month minus one, so month 3 gives "March"; a month outside 1
    // to 12 would index past the array, which is why callers check monthIsKnown first.
    return Line()
        .text(MonthNames[moment.month - 1])
        .blanks(1)
        .text(twoDigits(moment.day))
        .text(", ")
        .integer(moment.year, 4)
        .str();
}

// "09:07:03".
std::string timeText(const LocalDateTime& moment)
{
    return twoDigits(moment.hour) + ":" + twoDigits(moment.minute) + ":" + twoDigits(moment.second);
}

}  // namespace

LocalDateTime ReadAnalysisDateTime()
{
    if (fixedMoment)
        return *fixedMoment;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct tm instead of shared static storage.
    localtime_r(&now, &local);
    // struct tm counts years from 1900 and months from 0, so the year 2021 and March arrive as 121
    // and 2.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void WriteAnalysisDateTime(std::FILE* report, const LocalDateTime& moment)
{
    const std::string rule(73, '-');
    writeLine(report, Line().blanks(5).text(rule));
    writeLine(report, Line().blanks(26).text("Time and Date of Analysis"));
    writeLine(report, Line().blanks(5).text(rule));
    writeEmptyLines(report);
    // The heading lines and the blank line are written even for an unknown month; only the date
    // and time line is dropped.
    if (!monthIsKnown(moment))
        return;
    writeLine(report, Line()
                          .blanks(15)
                          .text("Date:  ")
                          .text(dateText(moment))
                          .blanks(5)
                          .text("Time:  ")
                          .text(timeText(moment)));
}

std::string AnalysisDateTimeText(const LocalDateTime& moment)
{
    if (!monthIsKnown(moment))
        return {};
    return dateText(moment) + "  " + timeText(moment);
}

void useFixedAnalysisDateTime(const LocalDateTime& moment) { fixedMoment = moment; }

void useClockForAnalysisDateTime() { fixedMoment.reset(); }

}  // namespace engine
