#pragma once
// Comparison of whole output files with golden files kept under tests/data.
//
// Setting QUARVO_UPDATE_GOLDEN=1 rewrites the golden files from the current output instead; every
// rewritten file must be read through before it is committed.

#include <string>

class RunFolder;

// The file written by the run, with the run's temporary folder replaced by "<project folder>/" so
// that the text does not depend on where the test ran.
std::string outputOfRun(const RunFolder& folder, const std::string& extension);

void expectMatchesGolden(const std::string& actual, const std::string& goldenName);
