#pragma once

#include <cstdint>

namespace engine {

// Runs one analysis from the files named in "names.dat" of the current folder.
// status is 0 on entry and holds the run's result on return.
void RunPileAnalysis(std::int32_t& status);

}  // namespace engine
