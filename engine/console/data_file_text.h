#pragma once
// The data file that a console session writes: fixed-column lines ending in CR LF.

#include "console_data.h"

#include <string>

namespace engine {

std::string DataFileText(const ConsoleData& data);

}  // namespace engine
