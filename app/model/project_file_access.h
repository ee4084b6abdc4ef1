#pragma once
// Whether a project file can be read at all, asked before the open project is given up for it.

#include <optional>
#include <string>

// Nothing when fileName is a regular file that can be opened for reading; else the message that
// tells the user which file could not be opened, and why.
std::optional<std::string> ProjectFileOpenProblem(const std::string& fileName);
