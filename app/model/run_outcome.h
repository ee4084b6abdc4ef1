#pragma once
// What the user is told when the computation library returns from a run: its status in words,
// and where the library wrote the details.

#include <cstdint>
#include <string>

// The message after a call of the library that returned status, whose report is reportFile.
// A sound run gives the completion message; any other status says that the computation stopped,
// what the status means, and points to the report.
std::string RunOutcomeMessage(std::int32_t status, const std::string& reportFile);
