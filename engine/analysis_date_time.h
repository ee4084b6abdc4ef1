#pragma once
// The date and time block of the report header.

#include <cstdio>

namespace engine {

// Local date and time as the computer's clock gives it.
struct LocalDateTime {
    int year, month, day, hour, minute, second;
};

// Reads the clock once and appends the block to the report. A month outside 1 to 12 leaves out the
// line with the date and the time.
void WriteAnalysisDateTime(std::FILE* report);

// Makes every later run print the given moment instead of the clock's; for reproducible reports.
void useFixedAnalysisDateTime(const LocalDateTime& moment);
// Returns to the computer's clock.
void useClockForAnalysisDateTime();

}  // namespace engine
