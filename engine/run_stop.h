#pragma once
// A condition that ends a run early with a status and a plain message for the report.
//
// Thrown inside the engine only; the run driver catches it, writes the message into the report,
// closes the files and returns the status.

#include "analysis_date_time.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

struct RunStop {
    std::int32_t status;
    std::string message;
};

// Stops the run with status 3 (the project data cannot be analysed).
[[noreturn]] void stopForData(std::string message);

// Ends the report with the message of the stop.
void WriteRunStop(std::FILE* report, const RunStop& stop);

// Adds the message of a stop to the run-notes file (when one is open) as a line of its own, and
// writes it out at once: the program reads it when the library has returned. The line starts with
// the moment of the run, so that a note of an earlier run, still in the file after later runs
// that went through, reads as old.
void WriteRunNote(std::FILE* notes, const LocalDateTime& runMoment, const std::string& message);

// A value as it reads best in a message: the shortest text that gives the value back.
std::string numberText(float value);

}  // namespace engine
