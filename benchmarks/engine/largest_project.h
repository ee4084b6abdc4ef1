#pragma once
// The largest project the program lets a user enter, as a project-file text.

#include <filesystem>
#include <string>

// 500 increments, 100 tip movements, 30 soil layers of all six types with generated curves,
// 50 rows of axial stiffness, 100 settlement rows, 50 t-z factor rows, Q-w factors and the
// given number of head loads. printSwitch 0 prints every element of every tip movement.
std::string largestProjectText(int printSwitch, int headLoads);

// Writes the project as "largest.qv4d" into the folder with a names.dat beside it that names the
// report, plot-data and fourth files of the same base name, as the program does before a run.
// Returns the base path (the folder and "largest", without extension).
std::string writeLargestProject(const std::filesystem::path& folder, int printSwitch, int headLoads);
