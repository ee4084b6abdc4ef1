#pragma once
// What the user is told when the computation library returns from a run: its status in words,
// and where the library wrote the details.

#include <cstdint>
#include <optional>
#include <string>

// The message after a call of the library that returned status, whose report is reportFile.
// A sound run gives the completion message; any other status says that the computation stopped,
// what the status means, and then gives fileFailure, the library's own words on the file that
// failed and why, when it told them; else it points to the report. The report itself may be the
// file that could not be written, so it is not where the user is sent then.
//
// A file that failed without a word in the run notes means that the notes could not be written
// either: the report holds no reason then. The message says so and gives freeSpace, the bytes
// left on the device of the report's folder (when known), with the likely cause when they are
// (near) none: a full disk.
std::string RunOutcomeMessage(std::int32_t status, const std::string& reportFile, const std::string& fileFailure,
                              std::optional<std::uintmax_t> freeSpace);
