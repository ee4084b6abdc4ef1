#pragma once
// Runs a writer on a temporary file and returns what it wrote; or opens a temporary file holding
// given text for a reader.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

std::string writtenText(const std::function<void(std::FILE*)>& write);

// A temporary file holding the text, positioned at its start; closed by the caller.
std::FILE* fileHolding(const std::string& text);

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);
