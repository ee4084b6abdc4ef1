#pragma once
// The date and time of an analysis: read once at the start of a run, printed in the report header
// and at the head of every line the run adds to the run notes, so that both tell the same moment.

#include <cstdio>
#include <string>

namespace engine {

// Local date and time as the computer's clock gives it.
struct LocalDateTime {
    int year, month, day, hour, minute, second;
};

// Reads the clock (or the fixed moment, when one is set).
LocalDateTime ReadAnalysisDateTime();

// Appends the date and time block to the report. A month outside 1 to 12 leaves out the line with
// the date and the time.
void WriteAnalysisDateTime(std::FILE* report, const LocalDateTime& moment);

// The moment as a line of the run notes starts with it, in the words of the report's block:
// "March 05, 2021  09:07:03". Empty for a month outside 1 to 12.
std::string AnalysisDateTimeText(const LocalDateTime& moment);

// Makes every later run print the given moment instead of the clock's; for reproducible reports.
void useFixedAnalysisDateTime(const LocalDateTime& moment);
// Returns to the computer's clock.
void useClockForAnalysisDateTime();

}  // namespace engine
