#pragma once
// Messages that stop a run, written into the report where the user reads the results.

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace engine {

// The table a soil-property lookup names when a depth lies below its last row, chosen by the
// lookup's status: 4 unit weight, 7 unit tip resistance, 5, 6 and 8 the strength rows.
std::string_view PropertyTableText(std::int32_t status);

// The three-line warning of a lookup below its table: an empty line, "**** WARNING ****" and
// the depth with the table's text.
void WriteBeyondTableWarning(std::FILE* report, float depth, std::int32_t status);

// A data error that leaves nothing sensible to compute (status 3): an empty line,
// "**** DATA ERROR ****" and the text.
void WriteDataError(std::FILE* report, std::string_view text);

}  // namespace engine
